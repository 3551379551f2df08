// The connection-failure dialog: what the stored proxy settings show, what OK writes back, the
// port field's range, the help links in the interface language and a language change.
#include "ui/session/dialogs/connectionfailurenotificationdialog.h"

#include "model/texttemplates.h"
#include "ui/shell/labelfit.h"
#include "tests/config/configtestsupport.h"
#include "ui/shell/messageprompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

using AP = ConfigurationManager::ApplicationSettings;

// The settings of the group the dialog reads and writes; a null value is not stored.
struct Stored {
    // An invalid QVariant or a null QString means the key is not written, so a case can leave out
    // any of the five; `{}` in a case gives exactly that.
    QVariant type = {};
    QVariant source = {};
    QString host = {};
    QString port = {};
    QString script = {};
};

// Each test gets its own temporary home and a ConfigurationManager on it. Cases that need clean
// settings for every case create their own pair inside their loop.
class FailureDialogTest : public ::testing::Test {
protected:
    // The dialog hook and the interface language are process-wide, so each test resets them to
    // keep later tests from inheriting them.
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        TextTemplates::Instance()->setCurrentLanguage(QString());
    }
    // Writes only the values a case gives, then clears the proxy-changed flag. A test can then see
    // that OK sets the flag and that cancelling leaves it cleared.
    static void store(ConfigurationManager& settings, const Stored& s) {
        const QString& g = AP::GROUP_LAST_CONFIG_SETTINGS;
        if (s.type.isValid())
            settings.setAppSetting(AP::ITEM_WEB_PROXY_TYPE, s.type.toInt(), g);
        if (s.source.isValid())
            settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, s.source.toInt(), g);
        if (!s.host.isNull())
            settings.setAppSetting(AP::ITEM_WEB_PROXY_HOST, s.host, g);
        if (!s.port.isNull())
            settings.setAppSetting(AP::ITEM_WEB_PROXY_PORT, s.port, g);
        if (!s.script.isNull())
            settings.setAppSetting(AP::ITEM_WEB_PROXY_SCRIPT, s.script, g);
        settings.onClearFlagIsProxySettingsChanged();
    }
    // The group's keys and values as the file holds them, "KEY=value" in key order.
    static QStringList writtenIn(ConfigurationManager& settings) {
        // The keys are listed alphabetically, so the expected lists in the cases follow that fixed
        // order. A key that was never stored is left out rather than shown as empty.
        QStringList lines;
        for (const QString& key :
             {AP::ITEM_WEB_PROXY_HOST, AP::ITEM_WEB_PROXY_PORT, AP::ITEM_WEB_PROXY_SCRIPT,
              AP::ITEM_WEB_PROXY_SOURCE, AP::ITEM_WEB_PROXY_TYPE})
            if (settings.containsAppSetting(key, AP::GROUP_LAST_CONFIG_SETTINGS))
                lines << key + QLatin1Char('=') +
                             settings.getAppSettingString(key, QString(),
                                                          AP::GROUP_LAST_CONFIG_SETTINGS);
        return lines;
    }
    template <typename T> static T* child(QWidget& dialog, const char* name) {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        // A missing widget fails the current test and names the widget; the lookup's result is
        // returned either way.
        EXPECT_TRUE(found) << name;
        return found;
    }
    static void press(QWidget& dialog, const char* name) {
        child<QPushButton>(dialog, name)->click();
    }

    TempHome home;
    ConfigurationManager settings;
};

// Which option a dialog shows checked: "manual", "automatic", or "" for neither visible one.
QString checkedOption(QWidget& d) {
    if (d.findChild<QRadioButton*>(QStringLiteral("m_radioButtonUseManualProxy"))->isChecked())
        return QStringLiteral("manual");
    if (d.findChild<QRadioButton*>(QStringLiteral("m_radioButtonUseAutomaticProxy"))->isChecked())
        return QStringLiteral("automatic");
    return QString();
}

// The failure marks shown: the options whose "!" and red line are both visible.
QStringList marksShown(QWidget& d) {
    QStringList shown;
    const struct {
        const char* option;
        const char* exclamation;
        const char* failure;
    } marks[] = {
        {"automatic", "m_lblExlamationUseAutomaticProxy", "m_lblErrUseAutomaticProxy"},
        {"script", "m_lblExlamationUseScriptProxy", "m_lblErrUseScriptProxy"},
        {"manual", "m_lblExlamationUseManualProxy", "m_lblErrUseManualProxy"},
    };
    // The "!" and the red line of an option must show together, and a mismatch is reported under
    // the option's name. The result follows the order of `marks`: automatic, script, manual.
    for (const auto& m : marks) {
        const bool exclamation =
            d.findChild<QLabel*>(QLatin1String(m.exclamation))->isVisibleTo(&d);
        const bool failure = d.findChild<QLabel*>(QLatin1String(m.failure))->isVisibleTo(&d);
        EXPECT_EQ(exclamation, failure) << m.option;
        if (exclamation)
            shown << QLatin1String(m.option);
    }
    return shown;
}

// Each case checks, from its own stored settings, the checked option, the failure marks, whether
// the manual fields are enabled and what they show. The stored type picks the combo item by the
// values listed in the next test (0 No Proxy, 4 HTTP, 1 HTTPS, 2 SOCKS4, 3 SOCKS5); a type with no
// item, 5 or 6 here, shows No Proxy. The case names treat source 0 as automatic, 1 as script, 2 as
// the operating system's settings and 3 as manual.
TEST_F(FailureDialogTest, TheStoredSettingsChooseOptionMarksFieldsAndType) {
    const struct {
        const char* name;
        // The braces fill type, source, host, port and script in that order, so {4, {},
        // "web.test", "8080"} stores type 4, a host and a port, but no source.
        Stored stored;
        const char* option;
        QStringList marks;
        // One flag covers the address, port and type labels together with their editors.
        bool fieldsEnabled;
        const char* combo;
        const char* address;
        const char* port;
    } cases[] = {
        {"nothing stored", {}, "automatic", {"automatic"}, false, "No Proxy", "", ""},
        {"web proxy type without a source",
         {4, {}, "web.test", "8080"},
         "manual",
         {"manual"},
         true,
         "HTTP",
         "web.test",
         "8080"},
        {"direct type without a source",
         {0, {}},
         "automatic",
         {"automatic"},
         false,
         "No Proxy",
         "",
         ""},
        {"socks5 type without a source", {3, {}}, "manual", {"manual"}, true, "SOCKS5", "", ""},
        {"automatic source",
         {1, 0, "kept.test", "1"},
         "automatic",
         {"automatic"},
         false,
         "HTTPS",
         "kept.test",
         "1"},
        {"operating system's settings",
         {{}, 2},
         "automatic",
         {"automatic"},
         false,
         "No Proxy",
         "",
         ""},
        // The hidden script option is checked: neither visible one, the manual fields stay off,
        // and no mark stands beside an option that did not fail.
        {"script source",
         {{}, 1, {}, {}, "http://pac.test/p.pac"},
         "",
         {},
         false,
         "No Proxy",
         "",
         ""},
        {"manual https",
         {1, 3, "p.test", "3128"},
         "manual",
         {"manual"},
         true,
         "HTTPS",
         "p.test",
         "3128"},
        {"manual socks4", {2, 3}, "manual", {"manual"}, true, "SOCKS4", "", ""},
        {"manual tunnel type",
         {5, 3, "t.test", "80"},
         "manual",
         {"manual"},
         true,
         "No Proxy",
         "t.test",
         "80"},
        {"manual automatic type", {6, 3}, "manual", {"manual"}, true, "No Proxy", "", ""},
        {"unknown source", {1, 9}, "manual", {"manual"}, true, "HTTPS", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A home and a ConfigurationManager per case keep one case's stored values from reaching
        // the next.
        TempHome own;
        ConfigurationManager fresh;
        store(fresh, c.stored);
        ConnectionFailureNotificationDialog d(fresh, nullptr);
        EXPECT_EQ(checkedOption(d), QLatin1String(c.option));
        EXPECT_EQ(marksShown(d), c.marks);
        for (const char* field : {"m_lblProxyAddress", "m_editProxyAddress", "m_lblProxyPort",
                                  "m_editProxyPort", "m_lblProxyType", "m_comboProxyType"})
            EXPECT_EQ(d.findChild<QWidget*>(QLatin1String(field))->isEnabled(), c.fieldsEnabled)
                << field;
        EXPECT_EQ(child<QComboBox>(d, "m_comboProxyType")->currentText(), QLatin1String(c.combo));
        // Address and port show the stored values even while the fields are disabled, as in the
        // "automatic source" case with kept.test and 1.
        EXPECT_EQ(child<QLineEdit>(d, "m_editProxyAddress")->text(), QLatin1String(c.address));
        EXPECT_EQ(child<QLineEdit>(d, "m_editProxyPort")->text(), QLatin1String(c.port));
        // The script option never shows.
        EXPECT_FALSE(child<QRadioButton>(d, "m_radioButtonUseScriptProxy")->isVisibleTo(&d));
        EXPECT_FALSE(child<QLineEdit>(d, "m_editScript")->isVisibleTo(&d));
    }
}

TEST_F(FailureDialogTest, TheFormHasItsFixedSizeAndTheManualOptionInTheScriptsPlace) {
    ConnectionFailureNotificationDialog d(settings, nullptr);
    EXPECT_EQ(d.size(), QSize(298, 660));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    // The title grows as far as its text needs, into the free band at the form's bottom (77
    // pixels), and what lies below it moves down by as much.
    QLabel* title = child<QLabel>(d, "m_lblTitle");
    // growth must equal the height the title needs at width 281, less 221, held within 0..77. A
    // title needing 250 pixels grows by 29, and one needing 400 grows by the cap of 77.
    const int growth = title->height() - 221;
    EXPECT_EQ(growth, qBound(0, title->heightForWidth(281) - 221, 77));
    EXPECT_EQ(title->geometry(), QRect(10, 10, 281, 221 + growth));
    EXPECT_EQ(child<QRadioButton>(d, "m_radioButtonUseAutomaticProxy")->geometry(),
              QRect(10, 233 + growth, 271, 18));
    EXPECT_EQ(child<QRadioButton>(d, "m_radioButtonUseManualProxy")->geometry(),
              QRect(10, 273 + growth, 271, 18));
    EXPECT_EQ(child<QPushButton>(d, "m_btnOk")->geometry(), QRect(60, 402 + growth, 101, 25));
    QLabel* description = child<QLabel>(d, "m_lblDescription");
    // With the largest growth of 77, the description's last row is 432+77+151-1 = 659, the final
    // row of the 660-pixel form.
    EXPECT_EQ(description->geometry(), QRect(10, 432 + growth, 271, 151));
    EXPECT_LE(description->geometry().bottom(), 660);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pandello+"));
    // The combo's items and the type each stands for.
    QComboBox* types = child<QComboBox>(d, "m_comboProxyType");
    QStringList items;
    // Lists each item as text=data, so the check covers both the order and the type value behind
    // each item.
    for (int i = 0; i < types->count(); ++i)
        items << QStringLiteral("%1=%2").arg(types->itemText(i)).arg(types->itemData(i).toInt());
    EXPECT_EQ(items, QStringList({"No Proxy=0", "HTTP=4", "HTTPS=1", "SOCKS4=2", "SOCKS5=3"}));
}

TEST_F(FailureDialogTest, OkWritesTheChosenOptionAndAnnouncesIt) {
    // What the user changes before OK: the option's radio button, the combo's item, the address
    // and the port; null (or -1) leaves it as the stored settings filled it.
    const struct {
        const char* name;
        Stored stored;
        const char* option;
        // An index into the list checked at the end of the previous test: 1 is HTTP (type 4), 2 is
        // HTTPS (1) and 4 is SOCKS5 (3).
        int combo;
        const char* address;
        const char* port;
        // The whole group after OK, in writtenIn's key order. The address is written as typed,
        // spaces included; an untouched empty port is written as an empty value; a stored type 5
        // is written back as 0. The automatic option writes source 0 and keeps type, host and
        // port, and a stored script leaves only script and source in the group.
        QStringList expected;
    } cases[] = {
        {"manual without a proxy",
         {},
         "m_radioButtonUseManualProxy",
         -1,
         " typed.test ",
         "81",
         {"WEB_PROXY_HOST= typed.test ", "WEB_PROXY_PORT=81", "WEB_PROXY_SOURCE=3",
          "WEB_PROXY_TYPE=0"}},
        {"manual http with an empty port",
         {},
         "m_radioButtonUseManualProxy",
         1,
         "h",
         nullptr,
         {"WEB_PROXY_HOST=h", "WEB_PROXY_PORT=", "WEB_PROXY_SOURCE=3", "WEB_PROXY_TYPE=4"}},
        {"manual https",
         {},
         "m_radioButtonUseManualProxy",
         2,
         nullptr,
         nullptr,
         {"WEB_PROXY_HOST=", "WEB_PROXY_PORT=", "WEB_PROXY_SOURCE=3", "WEB_PROXY_TYPE=1"}},
        {"manual socks4 over a stored one",
         {2, 3, "s.test", "1080"},
         nullptr,
         -1,
         nullptr,
         nullptr,
         {"WEB_PROXY_HOST=s.test", "WEB_PROXY_PORT=1080", "WEB_PROXY_SOURCE=3",
          "WEB_PROXY_TYPE=2"}},
        {"manual socks5",
         {},
         "m_radioButtonUseManualProxy",
         4,
         nullptr,
         nullptr,
         {"WEB_PROXY_HOST=", "WEB_PROXY_PORT=", "WEB_PROXY_SOURCE=3", "WEB_PROXY_TYPE=3"}},
        {"a stored tunnel type becomes no proxy",
         {5, 3, "t.test", "80"},
         nullptr,
         -1,
         nullptr,
         nullptr,
         {"WEB_PROXY_HOST=t.test", "WEB_PROXY_PORT=80", "WEB_PROXY_SOURCE=3", "WEB_PROXY_TYPE=0"}},
        {"automatic keeps type, host and port",
         {1, 3, "kept.test", "3128"},
         "m_radioButtonUseAutomaticProxy",
         -1,
         nullptr,
         nullptr,
         {"WEB_PROXY_HOST=kept.test", "WEB_PROXY_PORT=3128", "WEB_PROXY_SOURCE=0",
          "WEB_PROXY_TYPE=1"}},
        {"a stored script stays the choice",
         {{}, 1, {}, {}, "http://pac.test/p.pac"},
         nullptr,
         -1,
         nullptr,
         nullptr,
         {"WEB_PROXY_SCRIPT=http://pac.test/p.pac", "WEB_PROXY_SOURCE=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome own;
        ConfigurationManager fresh;
        store(fresh, c.stored);
        int announced = 0;
        bool flagAtAnnouncement = false;
        ConnectionFailureNotificationDialog dialog(fresh, nullptr);
        // Records how often the signal fires and the changed flag at that moment, which shows the
        // flag is already set when the dialog announces the store.
        QObject::connect(&dialog, &ConnectionFailureNotificationDialog::proxySettingsStored, [&] {
            ++announced;
            flagAtAnnouncement = fresh.isFlagIsProxySettingsChanged();
        });
        // Runs when MessagePrompt::run shows the dialog. It applies the case's changes and presses
        // OK, so run returns Accepted.
        MessagePrompt::setDialogHook([&](QDialog& shown) {
            if (c.option)
                child<QRadioButton>(shown, c.option)->setChecked(true);
            if (c.combo >= 0)
                child<QComboBox>(shown, "m_comboProxyType")->setCurrentIndex(c.combo);
            if (c.address)
                child<QLineEdit>(shown, "m_editProxyAddress")->setText(QLatin1String(c.address));
            if (c.port)
                child<QLineEdit>(shown, "m_editProxyPort")->setText(QLatin1String(c.port));
            press(shown, "m_btnOk");
        });
        EXPECT_EQ(MessagePrompt::run(dialog), QDialog::Accepted);
        EXPECT_EQ(announced, 1);
        EXPECT_TRUE(flagAtAnnouncement);
        EXPECT_EQ(writtenIn(fresh), c.expected);
    }
}

TEST_F(FailureDialogTest, CancelEscapeAndClosingWriteNothing) {
    // A manual HTTPS proxy is stored, so checking the automatic option in the hook would change
    // the source if anything were written.
    store(settings, {1, 3, "p.test", "3128"});
    const QStringList before = writtenIn(settings);
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) { press(d, "m_btnCancel"); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d) { d.close(); },
    };
    // All three ways share one settings object, and each is compared with the same `before`, since
    // none may change it.
    for (const auto& way : ways) {
        ConnectionFailureNotificationDialog dialog(settings, nullptr);
        QSignalSpy announced(&dialog, &ConnectionFailureNotificationDialog::proxySettingsStored);
        MessagePrompt::setDialogHook([&](QDialog& shown) {
            child<QRadioButton>(shown, "m_radioButtonUseAutomaticProxy")->setChecked(true);
            way(shown);
        });
        EXPECT_EQ(MessagePrompt::run(dialog), QDialog::Rejected);
        EXPECT_EQ(announced.count(), 0);
        // store cleared the flag, and rejecting must leave it cleared.
        EXPECT_FALSE(settings.isFlagIsProxySettingsChanged());
        EXPECT_EQ(writtenIn(settings), before);
    }
}

TEST_F(FailureDialogTest, ThePortFieldTakesOneTo65535OrNothing) {
    ConnectionFailureNotificationDialog d(settings, nullptr);
    QLineEdit* port = child<QLineEdit>(d, "m_editProxyPort");
    // Enabled by hand, because with nothing stored the manual fields start disabled (the first
    // case of the first test).
    port->setEnabled(true);
    // Typed one key at a time; a character that would make the text invalid is refused. "0" alone
    // is refused, the final 6 of 65536 would pass 65535, the minus and the letter are refused, and
    // the leading 0 of 080 is refused, leaving 80.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"0", ""},   {"65536", "6553"}, {"65535", "65535"}, {"1", "1"},
        {"-1", "1"}, {"8a0", "80"},     {"080", "80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        port->clear();
        QTest::keyClicks(port, QLatin1String(c.typed));
        EXPECT_EQ(port->text(), QLatin1String(c.kept));
    }
    port->setText(QStringLiteral("3128"));
    // Select all, then Delete: an empty field is accepted, so a port can be removed entirely.
    QTest::keyClick(port, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(port, Qt::Key_Delete);
    EXPECT_EQ(port->text(), QString());
}

// A translation that knows the title and description as one language has them, with the link
// right after the line breaks, as the shorter layouts of some languages put it.
class LinkTranslator : public QTranslator {
public:
    // Returning false makes Qt consult this translator; the empty string it gives for any other
    // text keeps the source text in use.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Only the dialog's context is translated. The placeholders [app_name], [url_firewalls]
        // and [url_help] stay for the dialog to fill in.
        if (qstrcmp(context, "ConnectionFailureNotificationDialog") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        // The title has two <br> before the firewalls link and a second link after two <br/>. The
        // short layout expected below turns only the first pair into a single <br/>.
        if (text.contains(QLatin1String("[url_firewalls]")))
            return QStringLiteral("[app_name] T.<br><br><a href=\"[url_firewalls]\">"
                                  "[url_firewalls]</a><br/><br/><a href=\"x\">x</a>");
        if (text.contains(QLatin1String("[url_help]")))
            return QStringLiteral("[app_name] D.<br/><br/><a href=\"[url_help]\">[url_help]</a>");
        if (text == QLatin1String("Proxy Port"))
            return QStringLiteral("Proxy-Port");
        if (text == QLatin1String("No Proxy"))
            return QStringLiteral("Kein Proxy");
        return QString();
    }
};

TEST_F(FailureDialogTest, TheLinksCarryTheLanguageAndTheShortLayoutOnlyWhereNamed) {
    TempHome own;
    {
        // The settings file is written before `pointed` reads it, so every link is built from this
        // help address plus /jump/... with the language as uilang.
        QFile file(own.settingsFile());
        QDir().mkpath(own.configDir());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nAddressOfSignUp=http://help.test\n");
    }
    ConfigurationManager pointed;
    LinkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const struct {
        const char* language;
        bool shortTitle;
        bool shortDescription;
    } cases[] = {
        {"en", false, false}, {"ru", true, true},  {"da", true, false},  {"nl", true, false},
        {"de", true, false},  {"el", true, false}, {"fr", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Languages with shortTitle (ru, da, nl, de, el) expect the pair of breaks before the
        // firewalls link to become one <br/>; only ru also drops the two breaks before the support
        // link.
        TextTemplates::Instance()->setCurrentLanguage(QLatin1String(c.language));
        ConnectionFailureNotificationDialog d(pointed, nullptr);
        const QString title = child<QLabel>(d, "m_lblTitle")->text();
        const QString description = child<QLabel>(d, "m_lblDescription")->text();
        const QString firewalls =
            QStringLiteral("http://help.test/jump/firewalls?uilang=%1").arg(c.language);
        const QString support =
            QStringLiteral("http://help.test/jump/support?uilang=%1").arg(c.language);
        const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(firewalls);
        EXPECT_EQ(
            title,
            c.shortTitle
                ? QStringLiteral("Pandello+ T.<br/>%1<br/><a href=\"x\">x</a>").arg(link)
                : QStringLiteral("Pandello+ T.<br><br>%1<br/><br/><a href=\"x\">x</a>").arg(link));
        EXPECT_TRUE(description.contains(QStringLiteral("<a href=\"%1\">%1</a>").arg(support)));
        EXPECT_TRUE(description.startsWith(QStringLiteral("Pandello+ D.")));
        EXPECT_EQ(description.contains(QLatin1String("<br/><br/><a")), !c.shortDescription);
    }
    // Removed at the end, so this stack-held translator does not stay installed for later tests.
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(FailureDialogTest, ALanguageChangeRefillsEveryTextAndKeepsTheChoice) {
    // SOCKS5 is stored with the manual source, so the manual option and the combo's fifth item
    // (index 4) are chosen.
    store(settings, {3, 3, "s.test", "1080"});
    ConnectionFailureNotificationDialog d(settings, nullptr);
    const QString englishTitle = child<QLabel>(d, "m_lblTitle")->text();
    EXPECT_TRUE(englishTitle.contains(QLatin1String("Pandello+ could not connect.")));
    EXPECT_FALSE(englishTitle.contains(QLatin1String("[app_name]")));
    // With no language set, uilang has an empty value, which is why the quote closes straight
    // after `uilang=`.
    EXPECT_TRUE(englishTitle.contains(QLatin1String("/jump/firewalls?uilang=\">")));
    child<QLineEdit>(d, "m_editProxyAddress")->setText(QStringLiteral("typed.test"));

    LinkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts a language change; processEvents delivers it, so the dialog
    // has refilled its texts before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(child<QLabel>(d, "m_lblTitle")->text().startsWith(QStringLiteral("Pandello+ T.")));
    EXPECT_TRUE(
        child<QLabel>(d, "m_lblDescription")->text().startsWith(QStringLiteral("Pandello+ D.")));
    EXPECT_EQ(child<QLabel>(d, "m_lblProxyPort")->text(), QStringLiteral("Proxy-Port"));
    EXPECT_EQ(child<QComboBox>(d, "m_comboProxyType")->itemText(0), QStringLiteral("Kein Proxy"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pandello+"));
    // What the user chose and typed, and the marks, stay.
    EXPECT_EQ(checkedOption(d), QStringLiteral("manual"));
    EXPECT_EQ(marksShown(d), QStringList({"manual"}));
    EXPECT_TRUE(child<QLineEdit>(d, "m_editProxyAddress")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(d, "m_editProxyAddress")->text(), QStringLiteral("typed.test"));
    EXPECT_EQ(child<QComboBox>(d, "m_comboProxyType")->currentIndex(), 4);

    QCoreApplication::removeTranslator(&translator);
    // Removing the translator sends another language change, and the title returns exactly to the
    // English text.
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QLabel>(d, "m_lblTitle")->text(), englishTitle);
    EXPECT_EQ(child<QComboBox>(d, "m_comboProxyType")->itemText(0), QStringLiteral("No Proxy"));
}

} // namespace

namespace {

// Gives the description a text of its own, and the title a short one that leaves the free band at
// the form's bottom to the description, in the dialog's context.
class DescriptionText : public QTranslator {
public:
    // Returning false makes Qt consult this translator. The title's translation has no links, so
    // it stays short and leaves the free band to the description.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "ConnectionFailureNotificationDialog") != 0)
            return QString();
        const QString english = QString::fromUtf8(source);
        if (english.contains(QLatin1String("[url_firewalls]")))
            return QStringLiteral("[app_name] could not connect.");
        return english.contains(QLatin1String("[url_help]")) ? text : QString();
    }
    // The description text the test swaps in through give().
    QString text;
};

} // namespace

TEST_F(FailureDialogTest, TheDescriptionGrowsIntoTheRoomBelowItAsFarAsItsTextNeedsNeverPastTheForm) {
    DescriptionText text;
    // A one-sentence description that fits its designed place, so `design` is the unchanged
    // layout.
    text.text = QStringLiteral("[app_name] D.");
    QCoreApplication::installTranslator(&text);
    ConnectionFailureNotificationDialog d(settings, nullptr);
    QLabel* description = child<QLabel>(d, "m_lblDescription");
    const QRect design = description->geometry();
    ASSERT_EQ(design.height(), 151);
    // The band between the description's bottom and the form's bottom. With the 660-pixel form and
    // the 432+151 layout it is 77 while the title has not grown.
    const int room = d.height() - (design.y() + design.height());
    const QString word = QStringLiteral("support ");
    // A new text reaches the dialog through a language change.
    auto give = [&text](const QString& description) {
        // Removing and reinstalling the translator makes the dialog ask for its texts again, and
        // processEvents delivers that change at once.
        QCoreApplication::removeTranslator(&text);
        text.text = description;
        QCoreApplication::installTranslator(&text);
        QCoreApplication::processEvents();
    };
    auto neededFor = [&](int words) {
        give(word.repeated(words));
        return description->heightForWidth(description->width());
    };
    // The fewest words that no longer fit the place as designed, and that need more than the
    // place and the room below it together.
    int longer = 1;
    // The comma operator sets the text through neededFor before fitsAsDesigned judges it. The loop
    // stops at the first word count that no longer fits, or at 600.
    while (longer < 600 &&
           (neededFor(longer), LabelFit::fitsAsDesigned(*description, design.size())))
        ++longer;
    int longest = longer;
    // Counts on until the needed height passes the designed height plus the room; the text at that
    // count is the case whose height is capped at that sum.
    while (longest < 600 && neededFor(longest) <= design.height() + room)
        ++longest;
    // If the first text that no longer fits already needed the whole room, there would be no case
    // between fitting and capping.
    ASSERT_LT(neededFor(longer), design.height() + room) << "no room below to grow into";
    // The top left and the width never change. The height stays as designed, becomes exactly what
    // the text needs, or is capped at the designed height plus the room.
    const struct {
        const char* name;
        int words;
        int height;
    } cases[] = {
        {"a text its place holds", 10, design.height()},
        {"a text its place no longer holds", longer, neededFor(longer)},
        {"a text longer than the place and the room below", longest, design.height() + room},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        give(word.repeated(c.words));
        EXPECT_EQ(description->geometry(),
                  QRect(design.topLeft(), QSize(design.width(), c.height)));
        // bottom() is y + height - 1, so height - 1 is the form's last row.
        EXPECT_LE(description->geometry().bottom(), d.height() - 1);
    }
    QCoreApplication::removeTranslator(&text);
}
