// The application settings page on a settings file of the test's own: what each control writes,
// what an empty file shows, the language and scale lists, the platform layout, the proxy group's
// layouts and its reachability test against real proxies, the update button and when the panel
// is offered. The controller's side is a recording fake.
#include "config/configurationmanager.h"
#include "model/texttemplates.h"
#include "resources/resources.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/loopback.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/serveevents.h"
#include "tests/ui/settings/languagechange.h"
#include "ui/settings/settingspanel.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/righttoleftmirror.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using AP = ConfigurationManager::ApplicationSettings;
using BT = ConfigurationManager::BalloonTooltips;

// What the page asked of the controller.
struct Calls {
    // Counts the page's calls to the checkForUpdates service; the update test expects exactly one
    // after a single press.
    int updateChecks = 0;
    // Every index the page passed to setLanguage, in call order, so comparing with a one-element
    // list proves the click switched once and only once.
    QList<int> languagesSet;
    // Each value the page handed to createConnectionLog, recorded so a test sees the box's change
    // reach the controller exactly once.
    QList<bool> connectionLogs;
    // Each pause text the page pushed to the controller; the language test clears it and then
    // expects it to stay empty when the user's own text must not be replaced.
    QStringList pauseTexts;
    // Returned by the applicationState service; the offering test treats 0 as no session and shows
    // that 1 and 2 both keep the panel from being offered.
    int state = 0;
};

// Builds n display names, "Language 0" up to "Language n-1"; for n of 0 the list is empty, which
// the empty-table test relies on.
QStringList languageNames(int n) {
    QStringList names;
    for (int i = 0; i < n; ++i)
        names.append(QStringLiteral("Language %1").arg(i));
    return names;
}

// Emits itemClicked on the popup list's row directly, as a mouse click would, without opening the
// popup. A missing row makes ASSERT_TRUE return from this helper only, so the calling test records
// the failure and carries on.
void clickRow(QCustomComboBox* combo, int row) {
    ASSERT_TRUE(combo->listWidget()->item(row)) << row;
    emit combo->listWidget()->itemClicked(combo->listWidget()->item(row));
}

// Sends a synthetic focus-out synchronously; the field need not have held the focus for the page
// to react, and the page commits text fields on this event.
void focusOut(QWidget* field) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &event);
}

// The cast is unchecked, so field must be a QLineEdit or derived from one; setText alone stores
// nothing, the focus-out that follows is what commits the text.
void typeInto(QWidget* field, const QString& text) {
    static_cast<QLineEdit*>(field)->setText(text);
    focusOut(field);
}

// Each test gets its own settings file through home, a fresh ConfigurationManager handed out by
// MainWindow's hook, service fakes that write into calls, names and current, and a SettingsPanel
// registered in the main window; the page is only built when page() is first called.
class SettingsPageTest : public ::testing::Test {
protected:
    // Hooks and services are installed before the window and panel exist, so the page that page()
    // builds later reads this test's store and fakes.
    void SetUp() override {
        // The program's font size, for which the form's places are made.
        qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
        // Created before the hook is set, since the hook's lambda returns store.get() on every
        // call.
        store = std::make_unique<ConfigurationManager>();
        MainWindow::Hooks hooks;
        // The lambda captures this, so it is valid only while the fixture lives; TearDown clears
        // the hooks before resetting the store.
        hooks.settingsStore = [this] { return store.get(); };
        MainWindow::setHooks(hooks);
        SettingsServices services;
        services.checkForUpdates = [this] { ++calls.updateChecks; };
        // Returns names as it is at call time, so a test that clears names before calling page()
        // gets a page with an empty language table.
        services.languageNames = [this] { return names; };
        // Codes follow the names one to one, "c0", "c1" and so on; with three names, index 2 maps
        // to "c2", which the language test expects to be stored.
        services.languageCodes = [this] {
            QStringList codes;
            for (int i = 0; i < names.size(); ++i)
                codes.append(QStringLiteral("c%1").arg(i));
            return codes;
        };
        // current starts at 1, so a fresh page opens on "Language 1".
        services.currentLanguageIndex = [this] { return current; };
        // Records the index and also moves current, so a later currentLanguageIndex call reports
        // the switch as the real controller's would.
        services.setLanguage = [this](int index) {
            calls.languagesSet.append(index);
            current = index;
        };
        services.createConnectionLog = [this](bool on) { calls.connectionLogs.append(on); };
        services.setPauseText = [this](const QString& text) { calls.pauseTexts.append(text); };
        // A fixed build string, which the version label test expects to find filled into its text.
        services.buildVersion = [] { return QStringLiteral("5.3.0.261213"); };
        services.applicationState = [this] { return calls.state; };
        services.isPlausibleIPv4 = [](const QString& text) {
            if (text.isEmpty() || !text.at(0).isDigit())
                return true;
            const QStringList parts = text.split(QLatin1Char('.'));
            if (parts.size() != 4)
                return false;
            for (const QString& part : parts) {
                bool ok = false;
                const int value = part.toInt(&ok);
                if (!ok || value < 0 || value > 255)
                    return false;
            }
            return true;
        };
        // Services are static on SettingsWidget, which is why TearDown installs an empty set
        // again.
        SettingsWidget::setServices(services);
        // The timeout is static too; one test lowers it to 300 ms, so every SetUp restores the
        // page's normal value before anything is built.
        SettingsWidget::setManualTestTimeoutForTests(SettingsWidget::MANUAL_TEST_TIMEOUT_MS);
        window = MainWindow::Instance();
        panel = QSharedPointer<SettingsPanel>::create();
        window->registerPanel(panel);
    }
    // Undoes SetUp roughly in reverse: prompt answerers, services and scale factors first, then
    // the panel and window references before MainWindow::Delete, and the hooks before the store
    // they point at is destroyed.
    void TearDown() override {
        MessagePrompt::setAnswerer({});
        MessagePrompt::setFolderAnswerer({});
        SettingsWidget::setServices(SettingsServices());
        // The layout test sets 1.5, which would otherwise change every later page's geometry.
        DPITools::setScaleFactors(1.0, 1.0);
        panel.clear();
        window.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
        store.reset();
        // The language test stores "c2" in the shared TextTemplates, so it is cleared for the next
        // test.
        TextTemplates::Instance()->setCurrentLanguage(QString());
        qApp->setStyleSheet(QString());
    }

    // The page, built on first use; later calls do not reload it.
    SettingsWidget* page() {
        // Returns the page already built, so all find calls in one test see the same widgets; only
        // the first call creates it inside the main window's central widget.
        if (IPanelWidget* built = panel->getWidget())
            return qobject_cast<SettingsWidget*>(built);
        return qobject_cast<SettingsWidget*>(panel->createWidget(window->centralWidget()));
    }
    // findChild searches recursively by object name; a missing child records a non-fatal failure
    // naming it and yields null.
    template <typename T>
    T* find(const char* name) {
        T* found = page()->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLabel* manualNotice() { return find<QLabel>("m_lblErrManual"); }
    // Uses isHidden rather than isVisible, so it reports the notice's own show or hide state even
    // when the page or window is not on screen.
    bool noticeShown() { return !manualNotice()->isHidden(); }
    // The "<absent>" default tells a missing key apart from one stored as an empty string.
    QString proxySetting(const QString& key) {
        return store->getAppSettingString(key, QStringLiteral("<absent>"),
                                          AP::GROUP_LAST_CONFIG_SETTINGS);
    }
    void storeProxy(const QString& key, const QString& value) {
        store->setAppSetting(key, value, AP::GROUP_LAST_CONFIG_SETTINGS);
    }
    // Source 3 is the value the source-row table shows selecting the "Use a proxy server" row;
    // host and port go in as strings, as a hand-edited file would hold them.
    void storeManual(const QString& host, const QString& port) {
        store->setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, 3, AP::GROUP_LAST_CONFIG_SETTINGS);
        storeProxy(AP::ITEM_WEB_PROXY_HOST, host);
        storeProxy(AP::ITEM_WEB_PROXY_PORT, port);
    }
    // Types the address and port as a user would, each field losing the focus in turn.
    void enterProxy(const QString& host, const QString& port) {
        typeInto(find<QCustomLineEdit>("m_editProxyAddr"), host);
        typeInto(find<QCustomLineEdit>("m_editProxyPort"), port);
    }
    // Edits the settings file directly, bypassing the store, to make a key absent; sync writes it
    // out before the page reloads.
    void removeSetting(const QString& path) {
        QSettings file(home.settingsFile(), QSettings::IniFormat);
        file.remove(path);
        file.sync();
    }
    // True once the page holds no test socket, false if that takes more than 15 seconds.
    bool settled() {
        return serveEventsUntil([this] { return page()->manualTestSocket() == nullptr; }, 15000);
    }

    // Declared first, so the settings file's home is constructed before anything else in the
    // fixture.
    TempHome home;
    std::unique_ptr<ConfigurationManager> store;
    Calls calls;
    // Three names and a current index of 1 are the table every test starts with unless it changes
    // them before page().
    QStringList names = languageNames(3);
    int current = 1;
    QSharedPointer<MainWindow> window;
    QSharedPointer<SettingsPanel> panel;
};

// Preferences.

TEST_F(SettingsPageTest, AnEmptyFileShowsTheDefaults) {
    SettingsWidget* widget = page();
    EXPECT_TRUE(find<QCheckBox>("m_chkPanelAlwaysOnTop")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("m_chkShowBalloons")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("m_chkCreateConnLog")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("m_chkDisableAero")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("m_chkDisableAero")->isEnabled());
    EXPECT_EQ(find<QCustomLineEdit>("m_editPauseText")->text(), QStringLiteral("SESSION PAUSED"));
    EXPECT_EQ(find<QCustomLineEdit>("m_editRecLocation")->text(), QString());
    EXPECT_EQ(widget->zoomPercent(), 100);
    // Row 9 is the last of the ten scale rows, the 100 % row, as the scale test shows.
    EXPECT_EQ(find<QCustomComboBox>("m_comboZoomPercent")->currentIndex(), 9);
    // Loading the always-on-top box put the main window on top.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(store->getAppSettingBool(AP::ITEM_PANELALWAYSONTOP, false, QString()));
    // The proxy group: automatic, no proxy, the script field disabled and empty, no test.
    EXPECT_EQ(find<QCustomComboBox>("m_comboProxySource")->currentIndex(), 0);
    EXPECT_EQ(find<QCustomComboBox>("m_comboProxyType")->currentText(), QStringLiteral("No Proxy"));
    EXPECT_FALSE(find<QCustomLineEdit>("m_editProxyScript")->isEnabled());
    EXPECT_TRUE(find<QCustomLineEdit>("m_editProxyScript")->text().isEmpty());
    EXPECT_EQ(widget->manualTestSocket(), nullptr);
    // 500 is the original height with the automatic source; the manual source makes it 546.
    EXPECT_EQ(widget->getOriginalHeight(), 500);
}

// Controls other than the text fields write their key as soon as their state changes, without any
// save step.
TEST_F(SettingsPageTest, EachControlWritesItsKeyAtOnce) {
    page();
    find<QCheckBox>("m_chkPanelAlwaysOnTop")->setChecked(false);
    EXPECT_FALSE(store->getAppSettingBool(AP::ITEM_PANELALWAYSONTOP, true, QString()));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    find<QCheckBox>("m_chkCreateConnLog")->setChecked(true);
    EXPECT_TRUE(store->getAppSettingBool(AP::ITEM_CREATECONNLOG, false, QString()));
    EXPECT_EQ(calls.connectionLogs, QList<bool>{true});
    find<QCheckBox>("m_chkDisableAero")->setChecked(false);
    EXPECT_FALSE(store->getAppSettingBool(AP::ITEM_DISABLE_AERO_EFFECT, true, QString()));
    // The balloon box answers clicks only.
    find<QCheckBox>("m_chkShowBalloons")->setChecked(false);
    // setChecked alone leaves the balloon key unwritten; the click that follows toggles it back on
    // and is what writes true.
    EXPECT_FALSE(store->containsAppSetting(AP::ITEM_SHOWBALLOONHELP, QString()));
    find<QCheckBox>("m_chkShowBalloons")->click();
    EXPECT_TRUE(store->getAppSettingBool(AP::ITEM_SHOWBALLOONHELP, false, QString()));

    // Row n stores (n + 1) * 10 percent, so row 3 gives 40, as row 6 later gives 70 in the scale
    // test.
    clickRow(find<QCustomComboBox>("m_comboZoomPercent"), 3);
    EXPECT_EQ(store->getAppSettingInt(AP::PRESENTER_SCALE, 0, QString()), 40);

    // Text fields write when they lose the focus, and not before.
    auto* pause = find<QCustomLineEdit>("m_editPauseText");
    pause->setText(QStringLiteral("Back soon"));
    EXPECT_EQ(store->getPauseText(), QStringLiteral("SESSION PAUSED"));
    focusOut(pause);
    EXPECT_EQ(store->getPauseText(), QStringLiteral("Back soon"));
    EXPECT_EQ(calls.pauseTexts.last(), QStringLiteral("Back soon"));
    typeInto(find<QCustomLineEdit>("m_editRecLocation"), QStringLiteral("/no/such/folder"));
    EXPECT_EQ(store->getAppSettingString(AP::ITEM_SAVEDRECLOCATION, QString(), QString()),
              QStringLiteral("/no/such/folder"));
    // An emptied field stores an empty text; it is not turned back into the default.
    typeInto(pause, QString());
    EXPECT_EQ(store->getPauseText(), QString());

    // A reload shows what was stored.
    EXPECT_TRUE(panel->preshow());
    EXPECT_FALSE(find<QCheckBox>("m_chkPanelAlwaysOnTop")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("m_chkCreateConnLog")->isChecked());
    EXPECT_EQ(find<QCustomComboBox>("m_comboZoomPercent")->currentIndex(), 3);
}

// Balloon help is on by default, so the first click turns it off and the second turns it on again.
TEST_F(SettingsPageTest, BalloonHelpSwitchedOnAgainShowsTheElevenBalloonsButNotTheKeyboardOne) {
    const QString* eleven[] = {
        &BT::ITEM_SHOW_ACCOUNT_INFO,   &BT::ITEM_SHOW_APPLICATION_SELECTION,
        &BT::ITEM_SHOW_FILE_TRANSFER,  &BT::ITEM_SHOW_JOIN_SESSION,
        &BT::ITEM_SHOW_PROFILE_MANAGER, &BT::ITEM_SHOW_SCHEDULER,
        &BT::ITEM_SHOW_SESSION_INFO,   &BT::ITEM_SHOW_START_SESSION,
        &BT::ITEM_SHOW_SYSTEM_TRAY,    &BT::ITEM_SHOW_WHITEBOARD,
        &BT::ITEM_SHOW_TELCO_SESSION};
    // All twelve balloons are switched off beforehand, so only the page's own writes can turn any
    // on.
    for (const QString* key : eleven)
        store->setBalloonSetting(*key, false);
    store->setBalloonSetting(BT::ITEM_SHOW_REMOTE_KEYBOARD, false);
    auto* box = find<QCheckBox>("m_chkShowBalloons");
    // Switching off leaves each balloon off; it does not write them.
    box->click();
    EXPECT_FALSE(store->getAppSettingBool(AP::ITEM_SHOWBALLOONHELP, true, QString()));
    for (const QString* key : eleven)
        EXPECT_FALSE(store->getBalloonSetting(*key, true)) << qPrintable(*key);
    // Switching on again sets each of the eleven listed balloons to true, while the remote
    // keyboard balloon stays false.
    box->click();
    EXPECT_TRUE(store->getAppSettingBool(AP::ITEM_SHOWBALLOONHELP, false, QString()));
    for (const QString* key : eleven)
        EXPECT_TRUE(store->getBalloonSetting(*key, false)) << qPrintable(*key);
    EXPECT_FALSE(store->getBalloonSetting(BT::ITEM_SHOW_REMOTE_KEYBOARD, true));
}

// The folder answerer stands in for the folder dialog, recording its title and start folder and
// returning answer.
TEST_F(SettingsPageTest, TheFolderChooserStoresItsFolderAndACancelChangesNothing) {
    QString title;
    QString start;
    QString answer = QStringLiteral("/tmp/recordings here");
    MessagePrompt::setFolderAnswerer([&](const QString& t, const QString& s) {
        title = t;
        start = s;
        return answer;
    });
    auto* browse = find<QPushButton>("m_btnBrowseRecLocation");
    browse->click();
    EXPECT_EQ(title, QStringLiteral("Select where to save recorded sessions"));
    // Nothing stored yet: the store's recordings folder.
    EXPECT_EQ(start, store->getRecorderFolder());
    EXPECT_EQ(find<QCustomLineEdit>("m_editRecLocation")->text(), answer);
    EXPECT_EQ(store->getAppSettingString(AP::ITEM_SAVEDRECLOCATION, QString(), QString()), answer);

    // An empty answer is the dialog's cancel; the second run starts from the folder stored by the
    // first and leaves both field and key as they were.
    answer.clear();
    browse->click();
    EXPECT_EQ(start, QStringLiteral("/tmp/recordings here"));
    EXPECT_EQ(find<QCustomLineEdit>("m_editRecLocation")->text(), QStringLiteral("/tmp/recordings here"));
    EXPECT_EQ(store->getAppSettingString(AP::ITEM_SAVEDRECLOCATION, QString(), QString()),
              QStringLiteral("/tmp/recordings here"));
}

// Language.

TEST_F(SettingsPageTest, TheLanguageListShowsTheTableWithTheCurrentOneAndAClickSwitches) {
    auto* list = find<QCustomComboBox>("m_comboLanguage");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Language 1"));
    // Each row's data is its index in the table, so row 2 holds 2.
    EXPECT_EQ(list->itemData(2).toInt(), 2);
    EXPECT_EQ(page()->languageIndex(), 1);
    clickRow(list, 2);
    EXPECT_EQ(calls.languagesSet, QList<int>{2});
    EXPECT_EQ(store->getAppSettingString(AP::ITEM_LANGUAGE, QString(), QString()),
              QStringLiteral("c2"));
    // The switch reaches the shared TextTemplates as well as the store and the controller.
    EXPECT_EQ(TextTemplates::Instance()->currentLanguage, QStringLiteral("c2"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Language 2"));
    EXPECT_EQ(page()->languageIndex(), 2);
    EXPECT_EQ(page()->findLanguageName(2), QStringLiteral("c2"));
    // Index 3 lies past the three-entry table and falls back to "en".
    EXPECT_EQ(page()->findLanguageName(3), QStringLiteral("en"));
    EXPECT_EQ(page()->findLanguageIndex(QStringLiteral("c1")), 1);
    // Matching is case sensitive: "C1" is not found and gives index 0, the same as an unknown
    // code.
    EXPECT_EQ(page()->findLanguageIndex(QStringLiteral("C1")), 0);
}

// With no names the list stays empty even when rebuilt, index 0 is reported and every lookup falls
// back to "en" or 0.
TEST_F(SettingsPageTest, AnEmptyLanguageTableFillsNothingAndFindsTheFirstOrEnglish) {
    names.clear();
    SettingsWidget* widget = page();
    auto* list = find<QCustomComboBox>("m_comboLanguage");
    EXPECT_EQ(list->count(), 0);
    widget->createLanguageMenu();
    widget->updateLanguageIndex(0);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(widget->languageIndex(), 0);
    EXPECT_EQ(widget->findLanguageName(0), QStringLiteral("en"));
    EXPECT_EQ(widget->findLanguageName(-1), QStringLiteral("en"));
    EXPECT_EQ(widget->findLanguageIndex(QStringLiteral("de")), 0);
}

// Translates the page's texts by marking them, the way a real language would replace them.
class MarkingTranslator : public QTranslator {
public:
    // Wraps the source text in angle brackets for the three contexts the page takes its texts
    // from; an empty result leaves every other text untranslated.
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QByteArray c(context);
        if (c == "SettingsWidget" || c == "ConfigurationManager" || c == "QObject")
            return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
        return QString();
    }
    // Reports itself as not empty, since it loads no file and answers from code.
    bool isEmpty() const override { return false; }
};

TEST_F(SettingsPageTest, ALanguageChangeRetranslatesTheTextsAndTheDefaultPauseText) {
    SettingsWidget* widget = page();
    auto* version = find<QLabel>("m_lblVersion");
    EXPECT_EQ(version->text(), QStringLiteral("Pandello+ version 5.3.0.261213"));
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing a translator makes Qt send the page a language change; the wait ends when the
    // title shows the marked text.
    ASSERT_TRUE(serveEventsUntil(
        [&] { return widget->getWidgetTitle()->titleLabel()->text() == QStringLiteral("<Settings>"); }));
    // The form's text is translated whole, then filled.
    EXPECT_EQ(version->text(), QStringLiteral("<<Pandello+> version 5.3.0.261213>"));
    auto* sources = find<QCustomComboBox>("m_comboProxySource");
    EXPECT_EQ(sources->listWidget()->item(0)->text(), QStringLiteral("<Automatically detect settings>"));
    EXPECT_EQ(sources->listWidget()->item(1)->text(), QStringLiteral("<Use a proxy server>"));
    EXPECT_EQ(sources->currentIndex(), 0);
    auto* kinds = find<QCustomComboBox>("m_comboProxyType");
    EXPECT_EQ(kinds->itemText(0), QStringLiteral("<No Proxy>"));
    // SOCKS4 stays as it is: the kind names other than "No Proxy" are not translated.
    EXPECT_EQ(kinds->itemText(3), QStringLiteral("SOCKS4"));
    EXPECT_EQ(find<QCustomLineEdit>("m_editPauseText")->text(), QStringLiteral("<SESSION PAUSED>"));
    // The default pause text is translated as well and pushed to the controller again.
    EXPECT_EQ(calls.pauseTexts.last(), QStringLiteral("<SESSION PAUSED>"));
    QCoreApplication::removeTranslator(&translator);
    // Runs events for 50 ms with no stop condition, so the change the translator's removal brings
    // is handled before the next step.
    serveEventsUntil([] { return false; }, 50);

    // A text of the user's own stays.
    store->setPauseText(QStringLiteral("Coffee"));
    find<QCustomLineEdit>("m_editPauseText")->setText(QStringLiteral("Coffee"));
    calls.pauseTexts.clear();
    QCoreApplication::installTranslator(&translator);
    serveEventsUntil([] { return false; }, 50);
    EXPECT_EQ(find<QCustomLineEdit>("m_editPauseText")->text(), QStringLiteral("Coffee"));
    EXPECT_TRUE(calls.pauseTexts.isEmpty());
    QCoreApplication::removeTranslator(&translator);
}

// Presenter scale.

TEST_F(SettingsPageTest, AStoredScaleSelectsItsRowAndAnythingElseCountsAsAHundred) {
    struct Case {
        int stored;  // INT_MIN: absent
        int row;
        int percent;
    };
    // Any stored value that is not one of the list's percents, such as 55, 0, 150, -10 or no key
    // at all, selects row 9 and counts as 100; 30 selects row 2, 10 row 0.
    const Case cases[] = {{55, 9, 100}, {0, 9, 100}, {150, 9, 100}, {-10, 9, 100},
                          {INT_MIN, 9, 100}, {30, 2, 30}, {100, 9, 100}, {10, 0, 10}};
    SettingsWidget* widget = page();
    auto* list = find<QCustomComboBox>("m_comboZoomPercent");
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->itemText(0), QStringLiteral("10 %"));
    EXPECT_EQ(list->itemData(9).toInt(), 100);
    // Ten visible items show the whole list without scrolling.
    EXPECT_EQ(list->maxVisibleItems(), 10);
    for (const Case& c : cases) {
        // INT_MIN marks a case with no stored key, made by deleting it from the file.
        if (c.stored == INT_MIN)
            removeSetting(QStringLiteral("APPLICATION_SETTINGS/PRESENTER_SCALE"));
        else
            store->setAppSetting(AP::PRESENTER_SCALE, c.stored, QString());
        widget->loadZoomPercentFromConfig();
        EXPECT_EQ(list->currentIndex(), c.row) << c.stored;
        EXPECT_EQ(widget->zoomIndex(), c.row) << c.stored;
        EXPECT_EQ(widget->zoomPercent(), c.percent) << c.stored;
        // findZoomPercent gives the same row as loading does, also for values no row holds.
        EXPECT_EQ(widget->findZoomPercent(c.stored), c.row) << c.stored;
    }
    clickRow(list, 6);
    EXPECT_EQ(store->getAppSettingInt(AP::PRESENTER_SCALE, 0, QString()), 70);
    EXPECT_EQ(widget->zoomPercent(), 70);
}

// Layout.

TEST_F(SettingsPageTest, ThePlatformDrawerHidesThreeRowsAndClosesTheGaps) {
    struct Case {
        double factor;
    };
    for (const Case& c : {Case{1.0}, Case{1.5}}) {
        DPITools::setScaleFactors(c.factor, c.factor);
        SettingsWidget widget(QSharedPointer<Panel>(), nullptr);
        // The cast truncates, so 45 at 1.5 becomes 67 rather than 68.
        const auto scaled = [&](int v) { return static_cast<int>(v * c.factor); };
        auto child = [&](const char* name) {
            return widget.findChild<QWidget*>(QLatin1String(name));
        };
        EXPECT_TRUE(child("m_chkDisableAero")->isHidden());
        EXPECT_TRUE(child("m_chkAutoStart")->isHidden());
        EXPECT_TRUE(child("m_grpZoomPercent")->isHidden());
        // d is how far rows inside the configuration group move up, r adds a further scaled 50 for
        // groups below it; at 1.0 d is 50 and r 100, at 1.5 d is 105 - 30 = 75 and r 75 + 75 =
        // 150.
        const int d = scaled(70) - scaled(20);
        const int r = d + scaled(50);
        EXPECT_EQ(child("m_chkPanelAlwaysOnTop")->y(), scaled(20) + 3) << c.factor;
        EXPECT_EQ(child("m_lblShowBalloons")->y(), scaled(45) + 3) << c.factor;
        EXPECT_EQ(child("m_chkCreateConnLog")->y(), scaled(70) + 3) << c.factor;
        EXPECT_EQ(child("m_grpConfiguration")->height(), scaled(150) - d) << c.factor;
        EXPECT_EQ(child("m_grpPauseText")->y(), scaled(273) - r) << c.factor;
        EXPECT_EQ(child("m_grpProxyInf")->y(), scaled(383) - r) << c.factor;
        EXPECT_EQ(child("m_grpZoomPercent")->y(), scaled(218) - d) << c.factor;
        // At 1.0 the numbers are stated outright: 20 + 3 = 23, 45 + 3 = 48, 70 + 3 = 73 and a
        // group of 150 - 50 = 100.
        if (c.factor == 1.0) {
            EXPECT_EQ(child("m_chkPanelAlwaysOnTop")->y(), 23);
            EXPECT_EQ(child("m_chkShowBalloons")->y(), 48);
            EXPECT_EQ(child("m_chkCreateConnLog")->y(), 73);
            EXPECT_EQ(child("m_grpConfiguration")->height(), 100);
        }
        // Before the proxy layout the page was the form less the drawer's rows.
        EXPECT_EQ(widget.height(), scaled(688) - r) << c.factor;
        EXPECT_EQ(widget.width(), scaled(250)) << c.factor;
    }
}

TEST_F(SettingsPageTest, TheStoredProxyChoiceSelectsTheSourceAndKindRows) {
    struct Case {
        const char* name;
        int type;    // INT_MIN: absent
        int source;  // INT_MIN: absent
        int sourceRow;
        const char* kind;
    };
    // With no source stored, the type alone picks the row: 0 the automatic row, 2 and 4 the proxy
    // row. Types 0 to 4 show No Proxy, HTTPS, SOCKS4, SOCKS5 and HTTP, while 5 and -1 fall back to
    // No Proxy.
    const Case cases[] = {
        {"empty file", INT_MIN, INT_MIN, 0, "No Proxy"},
        {"type 2 alone", 2, INT_MIN, 1, "SOCKS4"},
        {"type 4 alone", 4, INT_MIN, 1, "HTTP"},
        {"type 0 alone", 0, INT_MIN, 0, "No Proxy"},
        {"script source", 1, 1, 0, "HTTPS"},
        {"manual source", 3, 3, 1, "SOCKS5"},
        {"type 5", 5, 3, 1, "No Proxy"},
        {"type -1", -1, 3, 1, "No Proxy"},
    };
    SettingsWidget* widget = page();
    for (const Case& c : cases) {
        // Deletes the whole group from the file, so each case starts from absent keys.
        removeSetting(QStringLiteral("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS"));
        if (c.type != INT_MIN)
            store->setAppSetting(AP::ITEM_WEB_PROXY_TYPE, c.type, AP::GROUP_LAST_CONFIG_SETTINGS);
        if (c.source != INT_MIN)
            store->setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, c.source,
                                 AP::GROUP_LAST_CONFIG_SETTINGS);
        widget->updateGuiSettings();
        EXPECT_EQ(find<QCustomComboBox>("m_comboProxySource")->currentIndex(), c.sourceRow)
            << c.name;
        EXPECT_EQ(find<QCustomComboBox>("m_comboProxyType")->currentText(),
                  QString::fromLatin1(c.kind))
            << c.name;
        // The proxy row gives the page its taller 546 layout, every other choice 500.
        EXPECT_EQ(widget->getOriginalHeight(), c.sourceRow == 1 ? 546 : 500) << c.name;
    }
}

TEST_F(SettingsPageTest, EachSourceHasItsLayoutAndTheMainWindowFollowsTheHeight) {
    // The host is implausible, so the notice shows without a socket being opened.
    storeManual(QStringLiteral("10.0.0.256"), QStringLiteral("8080"));
    panel->showPanel();
    SettingsWidget* widget = page();
    auto* group = find<QGroupBox>("m_grpProxyInf");
    // Manual: the address where the script field was, the notice under the port.
    EXPECT_EQ(widget->height(), 546);
    EXPECT_EQ(group->height(), 159);
    EXPECT_EQ(find<QCustomLineEdit>("m_editProxyAddr")->y(), 62);
    EXPECT_EQ(find<QCustomLineEdit>("m_editProxyPort")->y(), 104);
    EXPECT_EQ(manualNotice()->y(), 128);
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(find<QCustomLineEdit>("m_editProxyScript")->isHidden());
    EXPECT_EQ(find<QTabWidget>("m_tabWidget")->height(), 511 - 42);

    const int windowHeight = window->height();
    // Going to the automatic source shrinks the page, the group and the notice's place by the same
    // 46 pixels (546 to 500, 159 to 113, 128 to 82), and the main window follows by 46.
    clickRow(find<QCustomComboBox>("m_comboProxySource"), 0);
    EXPECT_EQ(proxySetting(AP::ITEM_WEB_PROXY_SOURCE), QStringLiteral("0"));
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(widget->height(), 500);
    EXPECT_EQ(group->height(), 113);
    EXPECT_EQ(manualNotice()->y(), 82);
    // The script's notice takes the place the manual notice held in this layout.
    EXPECT_EQ(find<QLabel>("m_lblErrPAC")->y(), 82);
    EXPECT_TRUE(find<QCustomLineEdit>("m_editProxyAddr")->isHidden());
    EXPECT_FALSE(find<QCustomLineEdit>("m_editProxyScript")->isHidden());
    EXPECT_EQ(find<QLabel>("m_lblVersion")->y(), 570 - 88);
    EXPECT_EQ(window->height(), windowHeight - 46);

    // Back on the proxy row both heights return, and the notice shows again since the stored host
    // is still implausible.
    clickRow(find<QCustomComboBox>("m_comboProxySource"), 1);
    EXPECT_EQ(widget->height(), 546);
    EXPECT_EQ(window->height(), windowHeight);
    EXPECT_TRUE(noticeShown());
}

// Gives the proxy port's and kind's labels texts that take two lines at their width.
class LongerProxyLabels : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (QByteArray(context) != "SettingsWidget")
            return QString();
        if (QByteArray(source) == "Proxy Port")
            return QStringLiteral("Puhverserveri port");
        if (QByteArray(source) == "Proxy Type")
            return QStringLiteral("Puhverserveri tüüp");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// A two-line label pushes its field down by the same amount grown, and the notice, the group, the
// page and the main window all grow by it too.
TEST_F(SettingsPageTest, APortOrKindLabelOfTwoLinesMovesItsFieldsAndTheRestDown) {
    storeManual(QStringLiteral("10.0.0.256"), QStringLiteral("8080"));
    panel->showPanel();
    SettingsWidget* widget = page();
    auto* port = find<QLabel>("m_lblProxyPort");
    auto* field = find<QCustomLineEdit>("m_editProxyPort");
    auto* kinds = find<QCustomComboBox>("m_comboProxyType");
    auto* group = find<QGroupBox>("m_grpProxyInf");
    ASSERT_EQ(field->y(), 104);
    ASSERT_EQ(widget->height(), 546);
    const int windowHeight = window->height();

    LongerProxyLabels translator;
    QCoreApplication::installTranslator(&translator);
    // The relayout happens on the language change event, so the test waits for the port field to
    // move.
    ASSERT_TRUE(serveEventsUntil([&] { return field->y() > 104; }));
    const int grown = field->y() - 104;
    const struct {
        QLabel* label;
        QWidget* field;
    } rows[] = {{port, field}, {find<QLabel>("m_lblProxyType"), kinds}};
    for (const auto& row : rows) {
        const QString name = row.label->objectName();
        const QFontMetrics metrics(row.label->font());
        // The height of the label's text wrapped at its current width; more than one line height
        // plus a pixel shows the text takes two lines.
        const int lines = metrics
                              .boundingRect(QRect(0, 0, row.label->width(), 1000), Qt::TextWordWrap,
                                            row.label->text())
                              .height();
        EXPECT_GT(lines, metrics.height() + 1) << name.toStdString() << ": two lines";
        // The label takes the height of its lines, whose centre ends above its field, as its one
        // line does in English.
        EXPECT_GE(row.label->height(), lines) << name.toStdString();
        // The middle of the text's lines, placed in the label, must not pass the top of the field
        // below it.
        EXPECT_LE(row.label->y() + (row.label->height() + lines) / 2, row.field->y())
            << name.toStdString();
        EXPECT_EQ(row.field->y(), 104 + grown) << name.toStdString();
    }
    EXPECT_EQ(manualNotice()->y(), 128 + grown);
    EXPECT_EQ(group->height(), 159 + grown);
    EXPECT_EQ(widget->height(), 546 + grown);
    EXPECT_EQ(window->height(), windowHeight + grown);

    QCoreApplication::removeTranslator(&translator);
    // Removing the translator returns the English one-line layout, with the label back at its
    // exact place.
    ASSERT_TRUE(serveEventsUntil([&] { return field->y() == 104; }));
    EXPECT_EQ(port->geometry(), QRect(10, 84, 80, 25));
    EXPECT_EQ(widget->height(), 546);
    EXPECT_EQ(window->height(), windowHeight);
}

// Greek, Bosnian and Estonian give the proxy port's label more lines than Arabic and Maltese
// do, Arabic lays the page out right to left, Maltese has the longest group title. Changed into
// each while it shows with the proxy notice on, the page is the page made in that language: no
// text of the language before, every control in the same place and size, the notice under its
// fields and the version line under the tab widget, starting at the page's leading edge.
TEST_F(SettingsPageTest, APageChangedIntoALanguageWhileItShowsIsThePageMadeInIt) {
    using namespace languagechange;
    // Installs the resources, label fitting and right-to-left mirroring a real program run has, so
    // both pages are laid out as they would be there.
    Resources::init();
    LabelFit::install();
    RightToLeftMirror::install();
    storeManual(QStringLiteral("10.0.0.256"), QStringLiteral("8080"));
    window->show();
    panel->showPanel();
    SettingsWidget* changed = page();
    ASSERT_TRUE(noticeShown());
    std::unique_ptr<ProgramLanguage> language;
    // Each change is from a different language than the one before, Arabic in three places, and
    // the run ends in English.
    for (const char* code : {"el", "ar", "el", "bs", "ar", "mt", "et", "ar", "en"}) {
        SCOPED_TRACE(code);
        // The old language is removed before the new one is made, so only one is installed at a
        // time.
        language.reset();
        language = std::make_unique<ProgramLanguage>(QString::fromLatin1(code));
        settle();
        // A page built fresh in the current language, the reference the changed page must match.
        SettingsWidget made(QSharedPointer<Panel>(), nullptr);
        made.show();
        settle();
        EXPECT_EQ(formShows(*changed), formShows(made));
        EXPECT_EQ(titlesPastTheirFrame(*changed), "");
        EXPECT_TRUE(noticeShown());
        // The version line starts where the other lines start, at the right in Arabic.
        for (SettingsWidget* shown : {changed, &made})
            EXPECT_LE(distanceFromLeadingEdge(
                          *shown->findChild<QLabel*>(QStringLiteral("m_lblVersion"))),
                      3);
    }
    // Removes the last language and lets its change be handled before TearDown.
    language.reset();
    settle();
}

// The page shows the automatic choice while its language changes from Korean to Greek; "Use a
// proxy server" chosen then lays the port's and the kind's rows out as the page made in Greek
// with that choice does, every line of their labels above their fields.
TEST_F(SettingsPageTest, AProxyChosenAfterALanguageChangeIsThePageMadeWithIt) {
    using namespace languagechange;
    Resources::init();
    LabelFit::install();
    RightToLeftMirror::install();
    storeProxy(AP::ITEM_WEB_PROXY_SOURCE, QStringLiteral("1"));
    window->show();
    // The page is first shown with the automatic choice in Korean, then the language changes to
    // Greek before the proxy row is chosen.
    auto language = std::make_unique<ProgramLanguage>(QStringLiteral("ko"));
    settle();
    panel->showPanel();
    SettingsWidget* changed = page();
    settle();
    language.reset();
    language = std::make_unique<ProgramLanguage>(QStringLiteral("el"));
    settle();
    auto* sources = find<QCustomComboBox>("m_comboProxySource");
    // The row is found by its data rather than its place.
    const int manual = sources->findData(SettingsWidget::SOURCE_MANUAL);
    // setCurrentIndex only selects the row; the click that follows is what the page acts on.
    sources->setCurrentIndex(manual);
    clickRow(sources, manual);
    settle();
    SettingsWidget made(QSharedPointer<Panel>(), nullptr);
    made.show();
    settle();
    EXPECT_EQ(formShows(*changed), formShows(made));
    language.reset();
    settle();
}

// Each control of the proxy group writes its key and raises the store's changed flag, which is
// cleared before every case.
TEST_F(SettingsPageTest, WritingAnyProxyKeyRaisesTheChangedFlag) {
    page();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"kind", [&] { clickRow(find<QCustomComboBox>("m_comboProxyType"), 2); }},
        {"source", [&] { clickRow(find<QCustomComboBox>("m_comboProxySource"), 0); }},
        {"address", [&] { typeInto(find<QCustomLineEdit>("m_editProxyAddr"), QStringLiteral("a")); }},
        {"port", [&] { typeInto(find<QCustomLineEdit>("m_editProxyPort"), QString()); }},
        {"script", [&] { typeInto(find<QCustomLineEdit>("m_editProxyScript"), QString()); }},
    };
    for (const Case& c : cases) {
        store->onClearFlagIsProxySettingsChanged();
        ASSERT_FALSE(store->isFlagIsProxySettingsChanged());
        c.act();
        EXPECT_TRUE(store->isFlagIsProxySettingsChanged()) << c.name;
    }
    // Kind row 2 stores type 1; the list's row order is not the stored type's order.
    EXPECT_EQ(proxySetting(AP::ITEM_WEB_PROXY_TYPE), QStringLiteral("1"));
    // Only the address case writes a host, so "a" remains.
    EXPECT_EQ(proxySetting(AP::ITEM_WEB_PROXY_HOST), QStringLiteral("a"));
}

// Reachability.

TEST_F(SettingsPageTest, TheTestConnectsToRealProxiesAndFailsWhereNothingAnswers) {
    // Skipped rather than failed where either proxy program is missing.
    if (!ProxyProcess::haveTinyproxy() || !ProxyProcess::haveSquid())
        GTEST_SKIP() << "tinyproxy or squid is not installed";
    auto tinyproxy = std::make_unique<ProxyProcess>();
    ASSERT_TRUE(tinyproxy->startTinyproxy()) << qPrintable(tinyproxy->diagnostics());
    ProxyProcess squid;
    ASSERT_TRUE(squid.startSquidNtlm()) << qPrintable(squid.diagnostics());
    const QString tinyPort = QString::number(tinyproxy->port());
    storeManual(QStringLiteral("127.0.0.1"), tinyPort);
    page();
    // Loading the page starts a test of the stored tinyproxy address, which must end with no
    // notice.
    ASSERT_TRUE(settled());
    EXPECT_FALSE(noticeShown());

    struct Case {
        const char* name;
        QString host;
        QString port;
        bool notice;
    };
    // A loopback port with nothing listening, for the cases that must show the notice.
    const QString closed = QString::number(closedLoopbackPort().getPort());
    const Case cases[] = {
        {"squid", QStringLiteral("127.0.0.1"), QString::number(squid.port()), false},
        {"closed port", QStringLiteral("127.0.0.1"), closed, true},
        {"localhost", QStringLiteral("localhost"), tinyPort, false},
        {"closed port by name", QStringLiteral("localhost"), closed, true},
        {"tinyproxy", QStringLiteral("127.0.0.1"), tinyPort, false},
    };
    for (const Case& c : cases) {
        // Both fields are stored whatever the outcome; only the notice shows the result.
        enterProxy(c.host, c.port);
        ASSERT_TRUE(settled()) << c.name;
        EXPECT_EQ(noticeShown(), c.notice) << c.name;
        EXPECT_EQ(proxySetting(AP::ITEM_WEB_PROXY_HOST), c.host) << c.name;
        EXPECT_EQ(proxySetting(AP::ITEM_WEB_PROXY_PORT), c.port) << c.name;
    }
    // The proxy ends: the next focus-out finds nothing there.
    tinyproxy.reset();
    focusOut(find<QCustomLineEdit>("m_editProxyPort"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(noticeShown());
}

TEST_F(SettingsPageTest, ImplausibleInputShowsTheNoticeAtOnceWithoutASocket) {
    storeManual(QStringLiteral("127.0.0.1"), QString());
    SettingsWidget* widget = page();
    struct Case {
        const char* host;
        const char* port;
        bool notice;
    };
    // An implausible address and ports 0, 65536 or "80a" show the notice at once; an empty port or
    // an empty host shows none, and no case opens a socket.
    const Case cases[] = {
        {"10.0.0.256", "8080", true}, {"1.2.3", "8080", true},   {"127.0.0.1", "", false},
        {"127.0.0.1", "0", true},     {"127.0.0.1", "65536", true}, {"127.0.0.1", "80a", true},
        {"", "8080", false},
    };
    for (const Case& c : cases) {
        // The notice is first set to the opposite of what is expected, so each case proves the
        // page set it.
        manualNotice()->setVisible(!c.notice);
        // Stored as a hand-edited file would hold them; the page loads and tests them.
        storeProxy(AP::ITEM_WEB_PROXY_HOST, QString::fromLatin1(c.host));
        storeProxy(AP::ITEM_WEB_PROXY_PORT, QString::fromLatin1(c.port));
        widget->updateGuiSettings();
        EXPECT_EQ(widget->manualTestSocket(), nullptr) << c.host << ":" << c.port;
        EXPECT_EQ(noticeShown(), c.notice) << c.host << ":" << c.port;
    }
    // The field itself takes no port outside 1 to 65535.
    auto* port = find<QCustomLineEdit>("m_editProxyPort");
    port->clear();
    port->setFocus();
    // Typed key by key into the focused field, so its validator sees the input as a user would
    // give it.
    QTest::keyClicks(port, QStringLiteral("65536"));
    EXPECT_EQ(port->hasAcceptableInput(), false);
}

// A kind row is stored without a reachability test, so the notice hidden by hand stays hidden
// although the stored host is implausible.
TEST_F(SettingsPageTest, AKindRowIsSavedWithoutATest) {
    storeManual(QStringLiteral("1.2.3"), QStringLiteral("8080"));
    SettingsWidget* widget = page();
    ASSERT_TRUE(noticeShown());
    manualNotice()->hide();
    // Row 4 stores type 3.
    clickRow(find<QCustomComboBox>("m_comboProxyType"), 4);
    EXPECT_EQ(proxySetting(AP::ITEM_WEB_PROXY_TYPE), QStringLiteral("3"));
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(widget->manualTestSocket(), nullptr);
}

TEST_F(SettingsPageTest, ANewTestEndsTheLastOneWhoseAnswerNoLongerCounts) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess tinyproxy;
    ASSERT_TRUE(tinyproxy.startTinyproxy()) << qPrintable(tinyproxy.diagnostics());
    // The first test, started by loading the page, is aimed at a closed port and would show the
    // notice.
    storeManual(QStringLiteral("127.0.0.1"),
                QString::number(closedLoopbackPort().getPort()));
    SettingsWidget* widget = page();
    QPointer<QTcpSocket> first = widget->manualTestSocket();
    ASSERT_TRUE(first);
    enterProxy(QStringLiteral("127.0.0.1"), QString::number(tinyproxy.port()));
    ASSERT_TRUE(settled());
    // A further 100 ms lets any answer from the ended first test arrive; it must not bring the
    // notice back.
    serveEventsUntil([] { return false; }, 100);
    EXPECT_FALSE(noticeShown());
    // Runs the pending deferred deletions, after which the QPointer to the first socket is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the ended test's socket is deleted";
    EXPECT_TRUE(page()->findChildren<QTcpSocket*>().isEmpty());
}

TEST_F(SettingsPageTest, AProxyThatNeverAnswersTimesOut) {
    // A listener whose accept queue is full lets further connection attempts hang.
    LoopbackListener listener(0);
    std::vector<int> fillers;
    // Eight non-blocking connects are made to fill the listener's queue, so the page's own attempt
    // neither connects nor is refused.
    for (int i = 0; i < 8; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(listener.address.getPort());
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
        fillers.push_back(fd);
    }
    // 300 ms instead of the page's normal timeout; SetUp restores the normal value for the next
    // test.
    SettingsWidget::setManualTestTimeoutForTests(300);
    storeManual(QStringLiteral("127.0.0.1"), QString::number(listener.address.getPort()));
    SettingsWidget* widget = page();
    ASSERT_TRUE(widget->manualTestSocket());
    // The test is still pending, so no notice yet.
    EXPECT_FALSE(noticeShown());
    // The socket goes once the timeout fires, and the notice then shows.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(noticeShown());
    for (int fd : fillers)
        ::close(fd);
}

TEST_F(SettingsPageTest, TheScriptTestFetchesWithItsUserAgentAndHidesItsNoticeOnData) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    // Collects the request and, once its header end arrives, answers with a 14-byte body, the
    // length of "function x(){}", and closes.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&request, peer] {
            request += peer->readAll();
            if (request.contains("\r\n\r\n"))
                peer->write("HTTP/1.1 200 OK\r\nContent-Length: 14\r\nConnection: close\r\n\r\n"
                            "function x(){}");
        });
    });
    SettingsWidget* widget = page();
    auto* notice = find<QLabel>("m_lblErrPAC");
    // The notice is shown first, so hiding it can only come from the data that arrives.
    notice->show();
    find<QCustomLineEdit>("m_editProxyScript")
        ->setText(QStringLiteral("http://127.0.0.1:%1/wpad.dat").arg(server.serverPort()));
    // Called directly; it fetches the script field's address.
    widget->checkAccessProxyScript();
    ASSERT_TRUE(serveEventsUntil([&] { return notice->isHidden(); }));
    // The request line holds the path from the script address.
    EXPECT_TRUE(request.startsWith("GET /wpad.dat HTTP/1.1\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("\r\nUser-Agent: TrelioBrowser 1.0\r\n")) << request.constData();
}

// The update button and the build flags.

TEST_F(SettingsPageTest, TheHiddenUpdateButtonsSlotRunsTheCheckAndIsEnabledAgainAfter) {
    // The button and its separator line are hidden; the button also starts disabled until
    // enableCheckForUpdates is called.
    SettingsWidget* widget = page();
    auto* button = find<QPushButton>("m_btnCheckForUpdates");
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(find<QFrame>("m_line")->isHidden());
    EXPECT_TRUE(find<QPushButton>("m_btnBuildFlags")->isHidden());
    widget->enableCheckForUpdates();
    EXPECT_TRUE(button->isEnabled());
    // A press disables the button and calls the update service once; the next
    // enableCheckForUpdates enables it again, while it stays hidden throughout.
    widget->onBtnCheckForUpdates();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(calls.updateChecks, 1);
    widget->enableCheckForUpdates();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isHidden());

    QString text;
    // The answerer captures the message box's text and returns Ok, so no dialog is shown.
    MessagePrompt::setAnswerer([&](QMessageBox& box) {
        text = box.text();
        return QMessageBox::Ok;
    });
    widget->onBtnShowBuildFlags();
    // One build flag per line, each ending in a newline.
    EXPECT_EQ(text, QStringLiteral("VESK_VIEWER\nPARTNER_API\nNO_INVITE_BUTTON\n"));
}

// When the panel is offered.

TEST_F(SettingsPageTest, ThePanelIsOfferedOnlyWithoutASessionAndClosesWhenOneBegins) {
    // Offered in the main window and the tray menu only in state 0.
    for (int state : {0, 1, 2}) {
        calls.state = state;
        EXPECT_EQ(panel->canShowInMainWindow(), state == 0) << state;
        EXPECT_EQ(panel->canShowInTrayMenu(), state == 0) << state;
    }
    calls.state = 0;
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    // A session beginning makes preshow fail, and that also hides the panel already showing.
    calls.state = 1;
    EXPECT_FALSE(panel->preshow());
    EXPECT_FALSE(panel->isVisible());

    calls.state = 0;
    EXPECT_TRUE(panel->preshow());
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    // The list update that comes with the session.
    calls.state = 2;
    window->getPanelsManager()->notifyUpdateParticipantList();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->canShow());
}

} // namespace
