// The waiting lounge on sample session information: its texts (durations, keys, topic, clocks,
// zones), heights with and without the call information, the dial-in list's repetitions, the
// organizer's own call text, closing; the picture cache in a bin folder of the test's own; the
// free-account question.
#include "config/configurationmanager.h"
#include "model/telcolist.h"
#include "runtime/text.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "tests/ui/start/startpagestesting.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/startsession/startfreeaccountsessiondialog.h"
#include "ui/start/join/waitingloungedialog.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Session information with the items given, in the wire forms the session server uses.
QString sessionInfo(const QList<QPair<QString, QString>>& items) {
    // Each item becomes an element named by its key with an escaped value; for example {"key",
    // "123"} gives <session><key>123</key></session>, and an empty list gives an empty session
    // element.
    QString xml = QStringLiteral("<session>");
    for (const auto& item : items)
        xml += QStringLiteral("<%1>%2</%1>").arg(item.first, item.second.toHtmlEscaped());
    return xml + QStringLiteral("</session>");
}

QString wire(const QString& text) {
    // The topic, organizer and call_info items are passed through Text::encode before they go into
    // the session information.
    return Text::encode(text);
}

// A dial-in reply with one number, or with none.
XMLItem dialInReply(bool withNumber, const char* reason = "Success") {
    // The reply has a reason item and a telco_list that holds one DE entry or is empty; the tests
    // pass "Failure" as reason to check that only "Success" replies fill the list.
    XMLItem reply("xml");
    reply.addSubItem("reason", reason);
    XMLItem* list = new XMLItem("telco_list");
    if (withNumber) {
        XMLItem* entry = new XMLItem("entry");
        entry->addSubItem("abb", "DE");
        entry->addSubItem("name", "Germany");
        entry->addSubItem("num", "+49 30 1234567");
        list->subItems.append(entry);
    }
    reply.subItems.append(list);
    return reply;
}

class LoungeTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return &store; };
        MainWindow::setHooks(hooks);
        // The dial-in lists live in the process-wide TelcoList, so they are cleared before and
        // after each test and no numbers carry over between tests.
        TelcoList::Instance()->clearTelcoLists();
        lounge = std::make_unique<WaitingLoungeDialog>();
        // The bin folder lies under the test's temporary home, with a trailing slash so file names
        // can be appended directly.
        bin = store.getBinDir() + QLatin1Char('/');
    }
    void TearDown() override {
        lounge.reset();
        TelcoList::Instance()->clearTelcoLists();
        // The clock format query a test set is dropped so the next lounge uses the default.
        WaitingLoungeDialog::setClockFormatQuery({});
        MainWindow::setHooks({});
    }
    QString shown(const char* name) {
        auto* label = lounge->findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        // A missing label yields an empty string after the failed expectation, so later checks
        // still run.
        return label ? label->text() : QString();
    }
    QString callText() { return lounge->findChild<QTextEdit*>(QStringLiteral("m_editCallInfo"))->toPlainText(); }
    // updateInfo fills the labels from the information just set.
    void show(const QList<QPair<QString, QString>>& items) {
        lounge->setSessionInfo(sessionInfo(items));
        lounge->updateInfo();
    }

    TempHome home;
    RecordingHost host;
    ConfigurationManager store;
    std::unique_ptr<WaitingLoungeDialog> lounge;
    QString bin;
};

TEST_F(LoungeTest, TheTextFunctionsGiveDurationsKeysTopicsAndZones) {
    const struct {
        int minutes;
        const char* text;
    } durations[] = {{0, ""},           {45, "45 min"},           {60, "1 hour"},
                     {61, "1 hour 1 min"}, {90, "1 hour 30 min"}, {120, "2 hours"},
                     {150, "2 hours 30 min"}, {-5, ""}};
    // Zero and negative minutes give an empty text; 60 is the singular "1 hour", 120 the plural,
    // and leftover minutes are appended, as 90 gives "1 hour 30 min".
    for (const auto& d : durations)
        EXPECT_EQ(WaitingLoungeDialog::getDurationStr(d.minutes), QString::fromLatin1(d.text)) << d.minutes;

    const struct {
        const char* key;
        const char* text;
    } keys[] = {{"1234", "1234"},         {"12345", "123-45"},      {"123456789", "123-456-789"},
                {"123-456-789", "123-456-789"}, {"12-34", "12-34"}, {"", " "}};
    // Nine digits get a dash after every three, five give "123-45", four digits and already dashed
    // keys stay as they are, and an empty key gives a single space.
    for (const auto& k : keys)
        EXPECT_EQ(WaitingLoungeDialog::sessionIdText(QString::fromLatin1(k.key)), QString::fromLatin1(k.text)) << k.key;

    // 21 characters are cut to the first 20 plus "..."; exactly 20 stay as they are.
    EXPECT_EQ(WaitingLoungeDialog::shortened(QStringLiteral("A topic of 21 chars!!")),
              QStringLiteral("A topic of 21 chars!..."));
    EXPECT_EQ(WaitingLoungeDialog::shortened(QStringLiteral("Twenty characters ok")),
              QStringLiteral("Twenty characters ok"));

    const struct {
        const char* start;
        const char* zone;
    } zones[] = {
        {"20261214153000 (UTC+01:00)_Berlin+01:00", "Berlin"},
        {"20261214153000 (UTC+00:00)", "(UTC+00:00)"},
        {"20261214153000 (UTC-05:00)_Eastern_Standard_Time_(US_&_Canada)-05:00",
         "Eastern Standard Tim..."},
        {"20261214153000", ""},
    };
    // The zone is the name after the underscore with underscores turned to spaces, or the
    // bracketed offset when there is no name, or empty without either; the long Eastern name is
    // then shortened to 20 characters plus "...".
    for (const auto& z : zones)
        EXPECT_EQ(WaitingLoungeDialog::shortened(
                      WaitingLoungeDialog::parseSessionTimeZone(QString::fromLatin1(z.start))),
                  QString::fromLatin1(z.zone))
            << z.start;
}

TEST_F(LoungeTest, StartTimesFollowTheClockFormat) {
    const struct {
        const char* start;
        bool twelveHour;
        const char* text;
    } rows[] = {
        {"20261214153000 (UTC+00:00)", true, "2026-12-14 03:30 PM"},
        {"20261214153000 (UTC+00:00)", false, "2026-12-14 15:30"},
        {"20261214001000 (UTC+00:00)", true, "2026-12-14 12:10 AM"},
        {"20261214001000 (UTC+00:00)", false, "2026-12-14 00:10"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.start);
        // The query is replaced for each row, and its lambda refers only to the row of this
        // iteration.
        WaitingLoungeDialog::setClockFormatQuery([&] { return row.twelveHour; });
        show({{"start_local_time", QString::fromLatin1(row.start)}});
        // In 12-hour form 15:30 becomes 03:30 PM and 00:10 becomes 12:10 AM.
        EXPECT_EQ(shown("m_lblStartVar"), QString::fromLatin1(row.text));
    }
    // A start that does not match its format leaves the date and time empty.
    show({{"start_local_time", QStringLiteral("tomorrow")}});
    EXPECT_EQ(shown("m_lblStartVar").trimmed(), QString());
}

TEST_F(LoungeTest, TheInformationShowsEveryItemInBoldPlainTextAndBlanksForMissingOnes) {
    show({{"topic", wire(QStringLiteral("<b>Quarterly</b> review of all"))},
          {"organizer", wire(QStringLiteral("Anna Berg"))},
          {"duration", QStringLiteral("90")},
          {"key", QStringLiteral("123456789")}});
    // The topic is shortened before display and shown as plain text, so its tags appear literally:
    // "<b>Quarterly</b> rev" is 20 characters.
    EXPECT_EQ(shown("m_lblTopicVar"), QStringLiteral("<b>Quarterly</b> rev..."));
    EXPECT_EQ(lounge->findChild<QLabel*>(QStringLiteral("m_lblTopicVar"))->textFormat(), Qt::PlainText);
    EXPECT_TRUE(lounge->findChild<QLabel*>(QStringLiteral("m_lblTopicVar"))->font().bold());
    EXPECT_EQ(shown("m_lblOrganizerVar"), QStringLiteral("Anna Berg"));
    // The participant name comes from the host, not from the session information.
    EXPECT_EQ(shown("m_lblParticipantVar"), QStringLiteral("Ann"));
    EXPECT_EQ(shown("m_lblDurationVar"), QStringLiteral("1 hour 30 min"));
    EXPECT_EQ(shown("m_lblSessionIDVar"), QStringLiteral("123-456-789"));
    // The dial-in request uses the key without dashes.
    EXPECT_EQ(lounge->retrieveSessionKeyForTelcoListRequest(), QStringLiteral("123456789"));
    show({});
    // Each missing item shows a single space.
    for (const char* name : {"m_lblTopicVar", "m_lblOrganizerVar", "m_lblDurationVar", "m_lblSessionIDVar"})
        EXPECT_EQ(shown(name), QStringLiteral(" ")) << name;
}

TEST_F(LoungeTest, TheCallSectionShowsOnlyWithADialInListAndTheTemplateNamesThePartnersPage) {
    // 475 is the lounge's height without the call section.
    EXPECT_EQ(lounge->height(), 475);
    show({{"key", QStringLiteral("123456789")}, {"include_call_info", QStringLiteral("yes")}});
    EXPECT_EQ(lounge->height(), 475) << "no dial-in list yet";
    XMLItem reply = dialInReply(true);
    // Response 62 with a successful one-number reply opens the call section, raising the height by
    // 113 to 588.
    lounge->onCommThreadResponse(62, reply);
    EXPECT_EQ(lounge->height(), 588);
    EXPECT_TRUE(lounge->findChild<QTextEdit*>(QStringLiteral("m_editCallInfo"))->isEnabled());
    // The dial-in template names the partners' page address and the key.
    EXPECT_TRUE(callText().contains(QStringLiteral("https://127.0.0.1:9/jump/telco"))) << qPrintable(callText());
    EXPECT_TRUE(callText().contains(QStringLiteral("123456789")));
    // Without include_call_info the section stays hidden whatever the list.
    show({{"key", QStringLiteral("123456789")}, {"include_call_info", QStringLiteral("no")}});
    EXPECT_EQ(lounge->height(), 475);
    // showCallInfo(true) opens the section even though include_call_info was "no".
    lounge->showCallInfo(true);
    EXPECT_EQ(lounge->height(), 588);
}

TEST_F(LoungeTest, TheOrganizersOwnCallTextStaysWhenTheDialInListComes) {
    // "TRUE" and "1" both count as set, and the organizer's text is shown with its <session_key>
    // placeholder replaced by the undashed key.
    show({{"key", QStringLiteral("123456789")},
          {"include_call_info", QStringLiteral("TRUE")},
          {"use_external_call_info", QStringLiteral("1")},
          {"call_info", wire(QStringLiteral("Dial 0800 and enter <session_key>"))}});
    EXPECT_EQ(callText(), QStringLiteral("Dial 0800 and enter 123456789"));
    XMLItem reply = dialInReply(true);
    lounge->onCommThreadResponse(62, reply);
    // The arriving list neither replaces the organizer's text nor keeps the section from opening.
    EXPECT_EQ(callText(), QStringLiteral("Dial 0800 and enter 123456789"));
    EXPECT_EQ(lounge->height(), 588);
}

TEST_F(LoungeTest, AFailedDialInListIsAskedForTenTimesMoreOneSecondApart) {
    show({{"key", QStringLiteral("123456789")}, {"include_call_info", QStringLiteral("yes")}});
    // Starts from zero failed asks.
    lounge->setRetryCount(0);
    for (int retry = 1; retry <= 10; ++retry) {
        QElapsedTimer clock;
        clock.start();
        // Each error raises the count by one and schedules one new telco call on the host.
        lounge->onCommThreadError(1);
        EXPECT_EQ(lounge->getRetryCount(), retry);
        // A second apart; how much later than that is up to a loaded machine.
        EXPECT_TRUE(serveEventsUntil([&] { return host.calls.count(QStringLiteral("telco")) == retry; }, 30000));
        // Leaves 50 ms of slack below the full second.
        EXPECT_GE(clock.elapsed(), 950) << "not before a second";
    }
    // The eleventh error resets the count to 0 instead of asking again, and 1200 ms of serving
    // show no eleventh call.
    lounge->onCommThreadError(1);
    EXPECT_EQ(lounge->getRetryCount(), 0);
    serveEventsUntil([] { return false; }, 1200);
    EXPECT_EQ(host.calls.count(QStringLiteral("telco")), 10);
    // A reply without "Success" changes nothing and is not repeated; a list stops repetitions.
    XMLItem refused = dialInReply(true, "Failure");
    // A "Failure" reason leaves the phone numbers empty.
    lounge->onCommThreadResponse(62, refused);
    EXPECT_TRUE(TelcoList::Instance()->phoneNumbers.isEmpty());
    XMLItem good = dialInReply(true);
    // A successful reply fills the list, after which an error leaves the count at 0.
    lounge->onCommThreadResponse(62, good);
    lounge->onCommThreadError(1);
    EXPECT_EQ(lounge->getRetryCount(), 0);
}

TEST_F(LoungeTest, ClosingLeavesTheSessionAsTheUsersOwnEnd) {
    lounge->show();
    lounge->close();
    // Closing clears the failure first and then leaves, in this order.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("clearFailure"), QStringLiteral("leave")}));
    EXPECT_FALSE(lounge->isVisible());
}

// ---- The picture cache ----

QByteArray picture(int width, int height, const char* format) {
    // A solid image encoded in memory in the given format, so copies of known size can be written
    // into the cache.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The CRC-32 of a PNG chunk's type and data.
quint32 pngCrc(const QByteArray& bytes) {
    // Bitwise CRC over the bytes: 0u - (crc & 1u) is all ones when the low bit is set and zero
    // otherwise, so the constant is xored in only then; the final inversion completes the value.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class PictureCacheTest : public LoungeTest {
protected:
    void showPicture(const QString& url) {
        lounge->setSessionInfo(sessionInfo({{"wl_url", url}}));
        lounge->updateImage();
    }
    QString list() {
        QFile file(bin + QStringLiteral("wlurls.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("<none>");
    }
    void cache(const QString& name, const QByteArray& bytes) {
        // Cached copies are named wl_<name>.bin, where name is the one the list line gives the
        // address, as "a" for a.png.
        QFile file(bin + QStringLiteral("wl_") + name + QStringLiteral(".bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The size of the built-in picture, used to tell it apart from a cached copy.
    QSize builtIn() { return QPixmap(QString::fromLatin1(WaitingLoungeDialog::DEFAULT_PICTURE)).size(); }
};

TEST_F(PictureCacheTest, AddressesAreListedDownloadedAndShownByTheirQuery) {
    const QString active = QStringLiteral("http://pics.example/a.png?1:x");
    // Inactive: listed, never downloaded, built-in picture.
    showPicture(QStringLiteral("http://pics.example/off.png?0:x"));
    EXPECT_TRUE(host.downloads.isEmpty());
    // Each list line is the name, a space and the full address.
    EXPECT_EQ(list(), QStringLiteral("off http://pics.example/off.png?0:x\n"));
    EXPECT_EQ(lounge->picture().size(), builtIn());
    // Active with "?1:": listed and downloaded, built-in until the copy exists.
    showPicture(active);
    // The host records each download as "0 " followed by the address.
    EXPECT_EQ(host.downloads, QStringList{QStringLiteral("0 ") + active});
    EXPECT_EQ(list(), QStringLiteral("off http://pics.example/off.png?0:x\na ") + active + QLatin1Char('\n'));
    EXPECT_TRUE(lounge->usesDefaultPicture());
    cache(QStringLiteral("a"), picture(300, 200, "PNG"));
    // With the copy in place, the next show uses it at its own 300 x 200 size.
    showPicture(active);
    EXPECT_FALSE(lounge->usesDefaultPicture());
    EXPECT_EQ(lounge->picture().size(), QSize(300, 200));
    EXPECT_EQ(host.downloads.size(), 1) << "a listed copy is not asked for again";
    // Active without "?1:": downloaded once, the built-in picture keeps showing.
    host.downloads.clear();
    cache(QStringLiteral("plain"), picture(30, 20, "PNG"));
    // An active address without "?1:" is downloaded on its first show only, and its copy is not
    // displayed.
    showPicture(QStringLiteral("http://pics.example/plain.png"));
    showPicture(QStringLiteral("http://pics.example/plain.png"));
    EXPECT_EQ(host.downloads.size(), 1);
    EXPECT_EQ(lounge->picture().size(), builtIn());
    // A second address for a listed name replaces its line and is asked for.
    host.downloads.clear();
    // The name "a" is already listed with another address, so its line is rewritten, the new
    // address is downloaded, and the old copy no longer shows.
    showPicture(QStringLiteral("http://other.example/a.png?1:y"));
    EXPECT_EQ(host.downloads.size(), 1);
    EXPECT_TRUE(list().contains(QStringLiteral("a http://other.example/a.png?1:y\n")));
    EXPECT_FALSE(list().contains(active));
    EXPECT_TRUE(lounge->usesDefaultPicture());
    // Owner only.
    EXPECT_EQ(QFileInfo(bin + QStringLiteral("wlurls.txt")).permissions() & 0x0FFF,
              QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(PictureCacheTest, BigPicturesFitTheLabelSmallOnesKeepTheirSize) {
    const struct {
        QSize picture;
        QSize shown;
    } rows[] = {{{300, 200}, {300, 200}}, {{1200, 400}, {600, 200}}, {{1200, 588}, {600, 294}}};
    const QString url = QStringLiteral("http://pics.example/fit.png?1:x");
    // The first show lists the address, so the following shows read each new copy from the cache.
    showPicture(url);
    for (const auto& row : rows) {
        cache(QStringLiteral("fit"), picture(row.picture.width(), row.picture.height(), "PNG"));
        showPicture(url);
        EXPECT_EQ(lounge->picture().size(), row.shown) << row.picture.width() << "x" << row.picture.height();
    }
}

TEST_F(PictureCacheTest, UnsafeAddressesAndUnreadableCopiesGiveTheBuiltInPicture) {
    // Addresses that count as none: nothing listed, nothing asked for, no cache path.
    for (const char* url : {"file:///etc/passwd", "ftp://pics.example/a.png?1:x",
                            "http://pics.example/a b.png?1:x", "http://pics.example/a\nb.png",
                            "http://pics.example/../..", "http://pics.example/"}) {
        SCOPED_TRACE(url);
        showPicture(QString::fromLatin1(url));
        EXPECT_TRUE(host.downloads.isEmpty());
        // A null path means no cache file is derived for the address.
        EXPECT_TRUE(lounge->getFilePath().isNull());
        EXPECT_EQ(lounge->picture().size(), builtIn());
    }
    EXPECT_EQ(list(), QStringLiteral("<none>"));
    // A name with other characters stays in the bin folder.
    showPicture(QStringLiteral("http://pics.example/..%2F..%2Fx.png?1:x"));
    EXPECT_EQ(QFileInfo(lounge->getFilePath()).absolutePath(), QDir::cleanPath(bin));
    EXPECT_EQ(QFileInfo(lounge->getFilePath()).fileName(), QStringLiteral("wl_.._2F.._2Fx.bin"));

    // Copies that are not decoded.
    QByteArray huge = picture(8, 8, "PNG");
    // 20 << 20 zero bytes make the file 20 MiB plus the small PNG.
    huge.append(QByteArray(20 << 20, '\0'));
    QByteArray giantHeader = picture(8, 8, "PNG");
    // The IHDR's width and height, at bytes 16 to 23, claim 10000 x 10000; its CRC follows.
    const uchar side[4] = {0, 0, 0x27, 0x10};
    giantHeader.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    giantHeader.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    // The CRC covers the chunk type at bytes 12 to 15 and the 13 data bytes after it, 17 in all,
    // and is written big-endian at bytes 29 to 32, so the header stays consistent and only its
    // claimed size is at issue.
    const quint32 crc = pngCrc(giantHeader.mid(12, 17));
    const uchar crcBytes[4] = {uchar(crc >> 24), uchar(crc >> 16), uchar(crc >> 8), uchar(crc)};
    giantHeader.replace(29, 4, reinterpret_cast<const char*>(crcBytes), 4);
    const struct {
        const char* what;
        QByteArray bytes;
    } copies[] = {{"a 20 MiB file", huge},
                  {"a 10000 x 10000 header", giantHeader},
                  {"a text file", QByteArray("just some text\n")},
                  {"a BMP", picture(8, 8, "BMP")}};
    const QString url = QStringLiteral("http://pics.example/bad.png?1:x");
    showPicture(url);
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.what);
        cache(QStringLiteral("bad"), copy.bytes);
        showPicture(url);
        EXPECT_FALSE(lounge->usesDefaultPicture()) << "the copy was found";
        // In each case the copy is found but not decoded, and the built-in picture is shown.
        EXPECT_EQ(lounge->picture().size(), builtIn());
    }
    // JPEG and GIF copies show (Qt writes no GIF: a 1 x 1 one by hand).
    cache(QStringLiteral("bad"), picture(40, 30, "JPEG"));
    showPicture(url);
    EXPECT_EQ(lounge->picture().size(), QSize(40, 30));
    static const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0, '!',
        0xf9, 4, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    // A GIF copy is decoded as well.
    cache(QStringLiteral("bad"), QByteArray(reinterpret_cast<const char*>(gif), sizeof gif));
    showPicture(url);
    EXPECT_EQ(lounge->picture().size(), QSize(1, 1));
}

TEST_F(PictureCacheTest, AListWithOtherNamesGetsALineAppendedAndAMissingListIsCreatedEmpty) {
    // No list exists before the first show.
    EXPECT_FALSE(QFile::exists(bin + QStringLiteral("wlurls.txt")));
    showPicture(QStringLiteral("http://pics.example/off.png?0:x"));
    EXPECT_TRUE(QFile::exists(bin + QStringLiteral("wlurls.txt")));
    {
        QFile file(bin + QStringLiteral("wlurls.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Lines with other names, including a line with no address, are kept as written.
        file.write("one http://x/one.png\nbroken\ntwo http://x/two.png?0:z\n");
    }
    showPicture(QStringLiteral("http://pics.example/three.png?0:x"));
    // The new address is appended as its own line after the existing ones.
    EXPECT_EQ(list(), QStringLiteral("one http://x/one.png\nbroken\ntwo http://x/two.png?0:z\n"
                                     "three http://pics.example/three.png?0:x\n"));
}

// ---- The free-account question ----

TEST(FreeAccountTest, YesGivesOneNoCloseAndEscapeGiveZero) {
    RecordingHost host;
    const struct {
        const char* action;
        int result;
    } rows[] = {{"yes", 1}, {"no", 0}, {"close", 0}, {"escape", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        // A new dialog for each row, since each action closes the previous one.
        StartFreeAccountSessionDialog dialog(nullptr);
        // The title, the missing help button and the 300 x 130 size are checked before the dialog
        // runs.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pandello+"));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_EQ(dialog.size(), QSize(300, 130));
        // The hook acts on the dialog once it is shown: yes and no click their buttons, close
        // closes the window, and escape presses Escape.
        MessagePrompt::setDialogHook([&](QDialog& shown) {
            const QString action = QString::fromLatin1(row.action);
            if (action == QLatin1String("yes"))
                QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("m_btnYes")), Qt::LeftButton);
            else if (action == QLatin1String("no"))
                QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("m_btnNo")), Qt::LeftButton);
            else if (action == QLatin1String("close"))
                shown.close();
            else
                QTest::keyClick(&shown, Qt::Key_Escape);
        });
        // Only yes returns 1; the other three actions return 0.
        EXPECT_EQ(MessagePrompt::run(dialog), row.result);
    }
    // Each of the four runs asks the host once to center the dialog.
    EXPECT_EQ(host.calls.count(QStringLiteral("center 1 1")), 4) << "centred on the primary screen";
}

} // namespace
