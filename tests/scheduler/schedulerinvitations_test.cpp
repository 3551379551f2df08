// Invitations of a scheduled session: the invitation text against golden texts, the e-mail
// address read back by Python's urllib.parse, the clipboard, and the calendar file read back by
// python3-icalendar.
#include "tests/scheduler/schedulerfixture.h"
#include "tests/support/logcapture.h"

#include "model/texttemplates.h"
#include "ui/shell/tools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

namespace {

// The invitation of the session below: one-time, with the password "secret", on a 24-hour
// clock, without call information. The other cases change single lines of it.
const QString kIntro = QStringLiteral("You have been invited to a Pandello+ session.\n"
                                      "\n"
                                      "Topic: Budget review\n");
// The one line the date and clock cases swap: a one-time session shows the ISO date, the 24-hour
// time and the zone name.
const QString kDateLine =
    QStringLiteral("Date & Time: 2026-07-09 at 14:30 Europe/Berlin\n");
const QString kSteps = QStringLiteral(
    "Duration: 1 hour 30 min\n"
    "\n"
    "Please click on the link below to join my Pandello+ session\n"
    "https://join.pandello.example/?sp=secret&sid=123456789\n"
    "\n"
    "If the above link does not work, you can follow these steps instead to join a session:\n"
    "1. Go to https://join.pandello.example\n"
    "2. Enter the Session ID: 123-456-789\n"
    "3. Enter your name\n"
    "4. Click \"Join Session\"\n");
// These two steps appear only when the session has a password.
const QString kPasswordSteps = QStringLiteral("5. Enter the Session Password: secret\n"
                                              "6. Click \"Join Session\"\n");
const QString kClosing = QStringLiteral(
    "\n"
    "Click on the following link to download a quick reference guide for participants:\n"
    "https://www.pandello.example/jump/quickguide?uilang=en\n"
    "\n"
    "Find out more about Pandello+ at https://www.pandello.example .");
// Without call information, two line breaks separate the password steps from the closing; the call
// information case uses one on either side of its block instead.
const QString kGolden = kIntro + kDateLine + kSteps + kPasswordSteps + "\n\n" + kClosing;

// Day names of a translation that gives only two.
class InvitationDayNames : public QTranslator {
public:
    // Returns "Mo Di" for any day-name source in the SchedulerSessionsList context and an empty
    // string elsewhere, which Qt treats as untranslated; two names instead of seven lets a test
    // check the fallback for a missing weekday.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) == QLatin1String("SchedulerSessionsList") &&
            QLatin1String(source).startsWith(QLatin1String("Monday ")))
            return QStringLiteral("Mo Di");
        return QString();
    }
    // Reporting itself not empty makes Qt consult the translator at all.
    bool isEmpty() const override { return false; }
};

class SchedulerInvitationsTest : public SchedulerFixture {
protected:
    void SetUp() override {
        SchedulerFixture::SetUp();
        // The template language is saved so TearDown can restore it after the tests force English.
        language = TextTemplates::Instance()->currentLanguage;
        TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("en"));
        // Links are recorded instead of opened, so tests can inspect every address the panel hands
        // on.
        Tools::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        Tools::setCalendarFolder(scratch.path());
    }
    void TearDown() override {
        Tools::setCalendarFolder({});
        Tools::setUrlOpener({});
        TextTemplates::Instance()->setCurrentLanguage(language);
        SchedulerFixture::TearDown();
    }
    // The base recorders stay; only the three address services are added. With login left empty,
    // step 1 uses the join address; a test that sets login sees it there instead.
    void installServices() override {
        SchedulerFixture::installServices();
        SchedulerServices services = SchedulerServices::current();
        services.partnerBaseAddress = [] { return QStringLiteral("https://www.pandello.example"); };
        // Entered without encryption and with a closing "/": the invitation still uses HTTPS.
        services.joinBaseAddress = [] { return QStringLiteral("http://join.pandello.example/"); };
        services.sessionLoginAddress = [this] { return login; };
        SchedulerServices::install(services);
    }

    // The session of the golden text, listed and selected; the list owns it.
    ReservationData* select(const std::function<void(ReservationData&)>& change = {}) {
        auto* record = new ReservationData;
        record->key = QStringLiteral("123456789");
        record->password = QStringLiteral("secret");
        record->topic = QStringLiteral("Budget review");
        record->organizer = QStringLiteral("Olga");
        record->startLocal = reading(2026, 7, 9, 14, 30);
        record->startUtc = reading(2026, 7, 9, 12, 30);
        record->utcDelay = QStringLiteral("(UTC+02:00)");
        record->timeZone = QStringLiteral("Europe/Berlin");
        record->duration = 90;
        if (change)
            change(*record);
        const int row = list->addListItem(record);
        list->tree()->setCurrentItem(list->tree()->topLevelItem(row));
        return record;
    }

    QString invitation(const std::function<void(ReservationData&)>& change = {}) {
        return list->prepareEmailInfo(select(change), true);
    }

    // What Debian's Python makes of the arguments with the script, as JSON.
    static QJsonObject python(const char* script, const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    }

    // The event's properties as python3-icalendar reads them: texts unescaped, times and rules
    // as written, the duration also in minutes.
    static QJsonObject readCalendar(const QString& path) {
        // Counts every VEVENT but reads the first. The five named properties keep their iCalendar
        // form; the rest go through str(), which gives unescaped text. PT90M is 5400 seconds, so
        // minutes comes out as 90.0.
        return python(R"(
import icalendar, json, sys
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = list(cal.walk('VEVENT'))
event = events[0]
out = {'events': len(events)}
for name, value in event.items():
    out[name] = value.to_ical().decode() if name in ('DTSTART', 'RRULE', 'CREATED', 'DTSTAMP', 'DURATION') else str(value)
if 'DURATION' in event:
    out['minutes'] = event.decoded('DURATION').total_seconds() / 60
print(json.dumps(out))
)",
                      {path});
    }

    // Every calendar entry is written to this one path inside the scratch folder, so each write
    // replaces the last.
    QString calendarPath() const { return scratch.path() + QStringLiteral("/Session.ics"); }

    QString language;
    QString login;
    QList<QUrl> opened;
    QTemporaryDir scratch;
};

TEST_F(SchedulerInvitationsTest, OneTimeWithPasswordOnA24HourClock) {
    EXPECT_EQ(invitation(), kGolden);
}

TEST_F(SchedulerInvitationsTest, WithoutPasswordThePasswordLinesVanish) {
    // With an empty password the "sp=" parameter stays, without a value, and both password steps
    // drop out.
    const QString want = kIntro + kDateLine +
                         QString(kSteps).replace("sp=secret&", "sp=&") + "\n\n" + kClosing;
    EXPECT_EQ(invitation([](ReservationData& r) { r.password.clear(); }), want);
}

TEST_F(SchedulerInvitationsTest, DatesAndClockTimesByRecurrenceClockAndZone) {
    // The US locale gives the 12-hour clock; the C locale gives the 24-hour one.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const struct Case {
        const char* name;
        int recurrence;
        QTime start;
        const char* zone;
        bool twelveHour;
        const char* dateLine;
    } cases[] = {
        {"weekly: the weekday of the first date", 2, QTime(14, 30), "Europe/Berlin", false,
         "Date & Time: Thursday at 14:30 Europe/Berlin\n"},
        {"daily", 1, QTime(14, 30), "Europe/Berlin", false,
         "Date & Time: daily at 14:30 Europe/Berlin\n"},
        {"12-hour clock in the afternoon", 0, QTime(19, 5), "Europe/Berlin", true,
         "Date & Time: 2026-07-09 at 07:05 PM Europe/Berlin\n"},
        {"12-hour clock after midnight", 0, QTime(0, 30), "Europe/Berlin", true,
         "Date & Time: 2026-07-09 at 12:30 AM Europe/Berlin\n"},
        {"12-hour clock at noon, weekly", 2, QTime(12, 15), "Europe/Berlin", true,
         "Date & Time: Thursday at 12:15 PM Europe/Berlin\n"},
        {"no zone name: the offset", 0, QTime(9, 0), "", false,
         "Date & Time: 2026-07-09 at 09:00 (UTC+02:00)\n"},
    };
    // All cases share one list: each adds a row, and select makes that row current.
    for (const Case& c : cases) {
        // The default locale picks the clock format; TearDown resets it to C.
        QLocale::setDefault(c.twelveHour ? us : QLocale::c());
        const QString text = invitation([&c](ReservationData& r) {
            r.recurrence = c.recurrence;
            r.startLocal = reading(2026, 7, 9, c.start.hour(), c.start.minute());
            r.timeZone = QLatin1String(c.zone);
        });
        EXPECT_EQ(text, kIntro + QLatin1String(c.dateLine) + kSteps + kPasswordSteps + "\n\n" +
                            kClosing)
            << c.name;
    }
}

TEST_F(SchedulerInvitationsTest, AWeeklySessionKeepsItsDateWhenATranslationLacksDayNames) {
    // The translator is installed only around the one invitation, so its two day names reach
    // nothing else.
    InvitationDayNames translator;
    QCoreApplication::installTranslator(&translator);
    const QString text = invitation([](ReservationData& r) { r.recurrence = 2; });
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(text.contains("\nDate & Time: 2026-07-09 at 14:30 Europe/Berlin\n"))
        << text.toStdString();
}

TEST_F(SchedulerInvitationsTest, APasswordWithBlankAndAmpersandIsEncodedOnlyInTheJoinAddress) {
    // The password is percent-encoded only inside the link: "a b&c" becomes "a%20b%26c", while
    // step 5 shows it as entered.
    const QString text = invitation([](ReservationData& r) { r.password = "a b&c"; });
    EXPECT_EQ(text, kIntro + kDateLine + QString(kSteps).replace("sp=secret", "sp=a%20b%26c") +
                        QString(kPasswordSteps).replace("secret", "a b&c") + "\n\n" + kClosing);
}

TEST_F(SchedulerInvitationsTest, TheAccountsOwnLoginAddressAndLineEndsOfTheTopic) {
    login = QStringLiteral("https://login.example.org/acme");
    // A CR LF in the topic comes out as LF alone. The dashed key still gives the link id 123456789
    // and the shown id 123-456-789, so only step 1 changes.
    const QString text = invitation([](ReservationData& r) {
        r.topic = QStringLiteral("Budget\r\nreview");
        r.key = QStringLiteral("123-456-789");
    });
    EXPECT_EQ(text, QString(kIntro).replace("Budget review", "Budget\nreview") + kDateLine +
                        QString(kSteps).replace("1. Go to https://join.pandello.example",
                                                "1. Go to https://login.example.org/acme") +
                        kPasswordSteps + "\n\n" + kClosing);
    EXPECT_FALSE(text.contains('\r'));
}

TEST_F(SchedulerInvitationsTest, CallInformationOnlyWhenIncludedAndPermitted) {
    TelcoList& telco = *TelcoList::Instance();
    // The local country names are kept apart from the received ones, so the check shows which list
    // the English text uses.
    telco.countryNames = {QStringLiteral("Deutschland"), QStringLiteral("Österreich")};
    // The English invitation names the countries as the service sent them.
    telco.receivedCountryNames = {QStringLiteral("Germany"), QStringLiteral("Austria")};
    telco.phoneNumbers = {QStringLiteral("+49 30 1234567"), QStringLiteral("+43 1 7654321")};
    const QString callInfo = QStringLiteral(
        "To join the conference call, dial one of the phone numbers below and enter the "
        "following access code when prompted:\n"
        "123-456-789\n"
        "\n"
        "Germany +49 30 1234567\n"
        "Austria +43 1 7654321\n"
        "\n"
        "Additional dial-in numbers and more information about the audio conferencing service "
        "can be found at \n"
        "https://www.pandello.example/jump/telco?uilang=en");
    const QString without = kGolden;
    // A single line break sits on either side of the call information block.
    const QString with = kIntro + kDateLine + kSteps + kPasswordSteps + "\n" + callInfo + "\n" +
                         kClosing;
    // In the session's own text, <session_key> becomes 123-456-789 and <session_id> becomes
    // 123456789. The whole date and time group becomes the weekly phrase, and the closing CR LF
    // becomes LF.
    const QString own = kIntro + kDateLine + kSteps + kPasswordSteps + "\n" +
                        "Dial 123-456-789 (123456789) for Budget review on Thursday at 14:30 "
                        "Europe/Berlin, password secret\n" +
                        "\n" + kClosing;

    const struct Case {
        const char* name;
        bool include;
        bool permitted;
        bool external;
        const QString& want;
    } cases[] = {
        {"included and permitted", true, true, false, with},
        {"not included", false, true, false, without},
        {"without the telephone permission", true, false, false, without},
        {"the session's own text, filled", true, true, true, own},
    };
    for (const Case& c : cases) {
        // The telephone permission is added to or withheld from the scheduler permission per case.
        granted = c.permitted ? QList<int>{Permissions::SCHEDULER,
                                           Permissions::INTEGRATION_PHONE_SERVICE}
                              : QList<int>{Permissions::SCHEDULER};
        const QString text = invitation([&c](ReservationData& r) {
            r.includeCallInfo = c.include;
            r.useExternalCallInfo = c.external;
            // The external case is weekly, which is why its expected date line is swapped below.
            r.recurrence = c.external ? 2 : 0;
            r.callInfo = QStringLiteral("Dial <session_key> (<session_id>) for <topic> on "
                                        "<year>-<month>-<day> at <hour>:<minute>, password "
                                        "<session_password>\r\n");
        });
        QString want = c.want;
        if (c.external)
            want.replace(kDateLine, "Date & Time: Thursday at 14:30 Europe/Berlin\n");
        EXPECT_EQ(text, want) << c.name;
    }
}

TEST_F(SchedulerInvitationsTest, TheMailAddressIsAsciiAndDecodesBackToTheInvitation) {
    ReservationData* record = select([](ReservationData& r) {
        r.topic = QString::fromUtf8("Grüße & 100% + more = ok?");
        r.password = QStringLiteral("a b&c");
    });
    const QString text = list->prepareEmailInfo(record, true);
    // Menu index 0 sends the email, 1 copies and 2 adds to the calendar, the order the menu test
    // checks.
    list->onMenuInvitationChange(0);
    ASSERT_EQ(opened.size(), 1);
    const QByteArray address = opened.first().toEncoded();
    // Every byte of the encoded address must be below 0x80, so the umlauts must have been
    // percent-encoded.
    for (char byte : address)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << address.toStdString();
    EXPECT_TRUE(address.startsWith("mailto:?body=")) << address.toStdString();

    // strict_parsing makes a malformed query raise, so the script exits non-zero and the test
    // fails with its error.
    const QJsonObject parsed = python(R"(
import json, sys, urllib.parse
parts = urllib.parse.urlsplit(sys.argv[1])
fields = urllib.parse.parse_qs(parts.query, keep_blank_values=True, strict_parsing=True)
print(json.dumps({'scheme': parts.scheme, 'path': parts.path, 'body': fields['body'],
                  'subject': fields['subject'], 'names': sorted(fields)}))
)",
                                      {QString::fromLatin1(address)});
    EXPECT_EQ(parsed["scheme"].toString(), "mailto");
    EXPECT_EQ(parsed["path"].toString(), "");
    EXPECT_EQ(parsed["names"].toArray(), QJsonArray({"body", "subject"}));
    EXPECT_EQ(parsed["body"].toArray(), QJsonArray({text}));
    EXPECT_EQ(parsed["subject"].toArray(),
              QJsonArray({"You have been invited to a Pandello+ session"}));
}

TEST_F(SchedulerInvitationsTest, CopyPutsTheInvitationOnTheClipboard) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"), QClipboard::Clipboard);
    ReservationData* record = select();
    list->onMenuInvitationChange(1);
    EXPECT_EQ(clipboard->text(QClipboard::Clipboard), list->prepareEmailInfo(record, true));
    EXPECT_EQ(clipboard->text(QClipboard::Clipboard), kGolden);
}

TEST_F(SchedulerInvitationsTest, TheMenuOffersTheThreeActionsInOrder) {
    QMenu* menu = list->invitationMenu();
    ASSERT_NE(menu, nullptr);
    // Kept in eight bits.
    EXPECT_NEAR(menu->windowOpacity(), 0.99, 1.0 / 255);
    QStringList captions;
    for (QAction* action : menu->actions()) {
        captions << action->text();
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    EXPECT_EQ(captions, QStringList({"Email Invitation", "Copy Invitation", "Add to Calendar"}));

    select();
    // The calendar action writes the file and opens it through the URL opener; the email action
    // then opens a mailto address.
    menu->actions().at(2)->trigger();
    EXPECT_TRUE(QFile::exists(calendarPath()));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(calendarPath()));
    menu->actions().at(0)->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last().scheme(), "mailto");
}

TEST_F(SchedulerInvitationsTest, WithoutASelectedSessionNoActionDoesAnything) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"), QClipboard::Clipboard);
    select();
    // Clearing the current item leaves nothing selected; indices 3 and -1 lie outside the menu.
    list->tree()->setCurrentItem(nullptr);
    for (int index : {0, 1, 2, 3, -1})
        list->onMenuInvitationChange(index);
    // A row without a record.
    list->tree()->addTopLevelItem(new QTreeWidgetItem);
    list->tree()->setCurrentItem(list->tree()->topLevelItem(list->rowCount() - 1));
    for (int index : {0, 1, 2})
        list->onMenuInvitationChange(index);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(clipboard->text(QClipboard::Clipboard), "before");
    EXPECT_FALSE(QFile::exists(calendarPath()));
    // A null record gives an empty invitation.
    EXPECT_TRUE(list->prepareEmailInfo(nullptr, true).isEmpty());
}

TEST_F(SchedulerInvitationsTest, TheCalendarEntryReadsBackWithTheRecordsValues) {
    // A line break, ";", "," and a backslash: passed once, escaped once.
    const QString topic = QStringLiteral("Plan\nA; B, C\\D");
    ReservationData* record = select([&topic](ReservationData& r) {
        r.topic = topic;
        r.recurrence = 1;
    });
    const QString description = list->prepareEmailInfo(record, true);
    list->onBtnAddToCalendar();
    ASSERT_TRUE(QFile::exists(calendarPath()));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(calendarPath())});

    QFile file(calendarPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The duration is checked in the raw file, since the reader's value could come from another
    // form.
    EXPECT_TRUE(file.readAll().contains("\nDURATION:PT90M\r\n")) << "minutes, as written";

    const QJsonObject event = readCalendar(calendarPath());
    EXPECT_EQ(event["events"].toInt(), 1);
    EXPECT_EQ(event["SUMMARY"].toString(), topic);
    EXPECT_EQ(event["LOCATION"].toString(), "Pandello+ - Session ID 123-456-789");
    // The description equals the invitation once any CR is dropped, and the escaped characters of
    // the topic come back unchanged.
    EXPECT_EQ(event["DESCRIPTION"].toString(), QString(description).remove('\r'));
    EXPECT_TRUE(description.contains("Topic: Plan\nA; B, C\\D\n"));
    // The UID is the account user name "olga", an underscore and the CREATED stamp.
    EXPECT_EQ(event["UID"].toString(), "olga_" + event["CREATED"].toString());
    // A Berlin session starts at local time with no trailing Z, and a daily recurrence of 1 gives
    // FREQ=DAILY.
    EXPECT_EQ(event["DTSTART"].toString(), "20260709T143000");
    EXPECT_EQ(event["RRULE"].toString(), "FREQ=DAILY;INTERVAL=1");
    EXPECT_EQ(event["minutes"].toDouble(), 90.0);
}

TEST_F(SchedulerInvitationsTest, StartZoneAndRuleOfTheCalendarEntry) {
    // A Berlin session keeps its local start without Z, whether its offset string is July's +02:00
    // or today's offset. A session in another zone is written in UTC with Z, and only recurring
    // sessions get an RRULE.
    const struct Case {
        const char* name;
        int recurrence;
        const char* key;
        const char* offset;
        const char* zone;
        QDateTime local;
        QDateTime utc;
        const char* start;
        const char* rule;
        const char* location;
    } cases[] = {
        {"one-time here, whatever today's offset", 0, "123456789", "(UTC+02:00)", "Europe/Berlin",
         reading(2026, 7, 9, 14, 30), reading(2026, 7, 9, 12, 30), "20260709T143000", nullptr,
         "Pandello+ - Session ID 123-456-789"},
        {"weekly here at today's offset, without zone name", 2, "123-456-789", nullptr, "",
         reading(2027, 1, 14, 8, 5), reading(2027, 1, 14, 7, 5), "20270114T080500",
         "FREQ=WEEKLY;INTERVAL=1", "Pandello+ - Session ID 123-456-789"},
        {"another zone: UTC", 0, "987654321", "(UTC-05:00)", "America/New York",
         reading(2026, 7, 9, 9, 30), reading(2026, 7, 9, 14, 30), "20260709T143000Z", nullptr,
         "Pandello+ - Session ID 987-654-321"},
    };
    for (const Case& c : cases) {
        // Clearing the list leaves the case's session the only row, and each write replaces the
        // file at the same path.
        list->clearList();
        select([&c](ReservationData& r) {
            r.recurrence = c.recurrence;
            r.key = QLatin1String(c.key);
            r.utcDelay = c.offset ? QLatin1String(c.offset) : Tools::createUTCdelayString();
            r.timeZone = QLatin1String(c.zone);
            r.startLocal = c.local;
            r.startUtc = c.utc;
        });
        list->onBtnAddToCalendar();
        const QJsonObject event = readCalendar(calendarPath());
        EXPECT_EQ(event["DTSTART"].toString(), c.start) << c.name;
        EXPECT_EQ(event.contains("RRULE"), c.rule != nullptr) << c.name;
        if (c.rule) {
            EXPECT_EQ(event["RRULE"].toString(), c.rule) << c.name;
        }
        EXPECT_EQ(event["LOCATION"].toString(), c.location) << c.name;
    }
}

TEST_F(SchedulerInvitationsTest, ACalendarEntryThatCannotBeWrittenIsReportedAndNotOpened) {
    // Tests run as root, who may write anywhere: a folder below a plain file cannot exist.
    const QString plain = scratch.path() + QStringLiteral("/plain");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The folder lies below a plain file, so it cannot be created and the write fails.
    Tools::setCalendarFolder(plain + QStringLiteral("/calendar"));
    LogCapture log;
    select();
    list->onBtnAddToCalendar();
    EXPECT_TRUE(opened.isEmpty());
    // A failed write shows exactly one warning box with this text and opens nothing.
    EXPECT_EQ(boxes, QStringList{"The calendar entry could not be written."});
    EXPECT_EQ(boxIcons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    EXPECT_TRUE(log.contains("SchedulerSessionsList: the calendar entry could not be written"));
}

} // namespace
