// The in-session settings of the session's creator (panel 17, with the feature switches) and of
// a participant who joined (panel 16, with the about box), on a settings file of the test's own.
// The controller's side is a recording fake holding its own session settings and preferences.
#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "config/sessionsettings.h"
#include "model/participantsmanager.h"
#include "model/texttemplates.h"
#include "resources/resources.h"
#include "runtime/xmlitem.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "tests/ui/settings/languagechange.h"
#include "ui/settings/insessionsettingspanels.h"
#include "ui/settings/settingswidget.h"
#include "ui/settings/veskinfodialog.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/righttoleftmirror.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>

namespace {

using AP = ConfigurationManager::ApplicationSettings;
using BT = ConfigurationManager::BalloonTooltips;

// The eleven per-panel balloons that switching help on turns on again (read once the keys exist).
QStringList balloonKeys() {
    // Every test that walks this list expects all eleven keys to move together, so a key left out
    // here would escape both the "nothing written" and the "turned on again" checks.
    return {BT::ITEM_SHOW_ACCOUNT_INFO,   BT::ITEM_SHOW_APPLICATION_SELECTION,
            BT::ITEM_SHOW_FILE_TRANSFER,  BT::ITEM_SHOW_JOIN_SESSION,
            BT::ITEM_SHOW_PROFILE_MANAGER, BT::ITEM_SHOW_SCHEDULER,
            BT::ITEM_SHOW_SESSION_INFO,   BT::ITEM_SHOW_START_SESSION,
            BT::ITEM_SHOW_SYSTEM_TRAY,    BT::ITEM_SHOW_WHITEBOARD,
            BT::ITEM_SHOW_TELCO_SESSION};
}

// How far the platform's own frame margins may put a window from where it was moved.
constexpr int kFrameSlack = 4;

// What the pages asked of the controller.
struct Calls {
    // The indexes passed to setLanguage, in call order.
    QList<int> languagesSet;
    // The values passed to createConnectionLog.
    QList<bool> connectionLogs;
    // The values passed to setUseBuildupScreen.
    QList<bool> buildups;
    // The percentages passed to setZoomPercent.
    QList<int> zooms;
    // The values passed to setViewerPointers.
    QList<bool> pointers;
    // The values passed to setIsDisabledAeroEffect.
    QList<bool> aero;
    // Counts calls to updateRecordingState.
    int recordingRefreshes = 0;
    // Recipient and one-line text of every module message.
    QList<std::pair<int, QString>> sent;
    // Appended in the same call as sent, so codes[i] is the code of sent[i].
    QList<unsigned char> codes;
};

// Marks the texts of the pages, the way a real language would replace them.
class MarkingTranslator : public QTranslator {
public:
    // Returns the source text wrapped in angle brackets for the four contexts, so "Settings" in
    // SessionSettingsWidget becomes "<Settings>", and an empty string for any other context, which
    // Qt takes as no translation and falls back on. A text assembled from another translated text
    // therefore shows nested marks.
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        // Copied to a byte array so the comparisons below are by content, not by pointer.
        const QByteArray c(context);
        if (c == "SessionSettingsWidget" || c == "SessionSettingsViewerWidget" ||
            c == "VESKInfoDialog" || c == "QObject")
            return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
        return QString();
    }
    // A QTranslator with no file loaded reports itself empty, and Qt then sends no language-change
    // event on installing it; reporting non-empty makes the install count as a language change.
    bool isEmpty() const override { return false; }
};

// Each test gets a fresh main window with both panels registered and every controller service
// routed to fields of the fixture. The lambdas read those fields when called, not when installed,
// so a test changes the fake controller's answers by setting a field at any point after SetUp.
class InSessionSettingsTest : public ::testing::Test {
protected:
    // The store exists before the hook that hands it out, and the services are installed before
    // the window and panels are created, so every query those objects make goes to this fixture.
    void SetUp() override {
        store = std::make_unique<ConfigurationManager>();
        MainWindow::Hooks hooks;
        // Captures the fixture, not the pointer, so the hook always returns whatever the store
        // holds at call time.
        hooks.settingsStore = [this] { return store.get(); };
        MainWindow::setHooks(hooks);
        SettingsServices services;
        services.languageNames = [] {
            return QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")};
        };
        services.languageCodes = [] { return QStringList{QStringLiteral("en"), QStringLiteral("de")}; };
        // Reads the same field setLanguage writes, so a page asking after a change sees the new
        // index.
        services.currentLanguageIndex = [this] { return language; };
        services.setLanguage = [this](int index) {
            calls.languagesSet.append(index);
            language = index;
        };
        services.createConnectionLog = [this](bool on) { calls.connectionLogs.append(on); };
        services.buildVersion = [] { return QStringLiteral("5.3.0.261214"); };
        services.applicationState = [this] { return state; };
        services.isAeroAvailable = [] { return false; };
        services.isSessionCreator = [this] { return creator; };
        services.isJoined = [this] { return joined; };
        // A one-shot flag: it reports whether a reload was pending and clears it, so a second
        // update without setting reload again sees false.
        services.takeSessionSettingsReload = [this] {
            const bool was = reload;
            reload = false;
            return was;
        };
        // Shares one value with setPictureQuality, so what the slider writes is what the next read
        // returns.
        services.pictureQuality = [this] { return quality; };
        services.setPictureQuality = [this](int value) { quality = value; };
        services.ownParticipantId = [this] { return ownId; };
        services.isOrganizer = [this] { return organizer; };
        services.setUseBuildupScreen = [this](bool on) { calls.buildups.append(on); };
        services.setZoomPercent = [this](int percent) { calls.zooms.append(percent); };
        services.setViewerPointers = [this](bool on) { calls.pointers.append(on); };
        // Records the code and the item rendered with the same generate arguments the pointer test
        // uses for its expected text, so the two compare as equal strings.
        services.sendModuleMessage = [this](unsigned char code, int id, const XMLItem& item) {
            calls.codes.append(code);
            calls.sent.append({id, QString::fromUtf8(item.generate(-1, true).c_str())});
        };
        services.setIsDisabledAeroEffect = [this](bool on) { calls.aero.append(on); };
        services.updateRecordingState = [this] { ++calls.recordingRefreshes; };
        services.preferences = [this] { return &preferences; };
        // Runs the page's step under the lock on the fixture's own settings, so whatever a page
        // changes is visible directly in settings.
        services.withSessionSettings = [this](const std::function<void(SessionSettings&)>& step) {
            std::lock_guard<std::mutex> hold(settingsLock);
            step(settings);
        };
        // The services are process-wide; TearDown puts back an empty set.
        SettingsWidget::setServices(services);
        // All five features on, so a page built without its own plan shows every switch.
        plan(true, true, true, true, true);
        // The process-wide window; TearDown drops this reference before calling Delete.
        window = MainWindow::Instance();
        presenterPanel = QSharedPointer<SessionSettingsPanel>::create();
        viewerPanel = QSharedPointer<SettingsPanelViewer>::create();
        // Both panels are registered for every test, whichever role the test plays.
        window->registerPanel(presenterPanel);
        window->registerPanel(viewerPanel);
    }
    // Undoes the process-wide state: the services, the scale factors that the scale test changes,
    // the participants added to the shared manager, then the references before MainWindow::Delete,
    // and the hooks before the store they return is freed.
    void TearDown() override {
        SettingsWidget::setServices(SettingsServices());
        // The scale test sets 1.5 and 1.25; without this every later form would be built scaled.
        DPITools::setScaleFactors(1.0, 1.0);
        ParticipantsManager::participantsManager.clear();
        presenterPanel.clear();
        viewerPanel.clear();
        window.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
        store.reset();
    }

    // Writes the user features of the fixture's settings; a page built afterwards, or reloaded
    // with the flag set, shows the matching switches.
    void plan(bool fileTransfer, bool whiteboard, bool recording, bool chat, bool pointer) {
        UserFeatures& features = *settings.getUserFeatures();
        features.setFileTransferEnabled(fileTransfer);
        features.setWhiteboardEnabled(whiteboard);
        features.setRecordingEnabled(recording);
        features.setChatEnabled(chat);
        features.setPointerEnabled(pointer);
    }
    // Builds the page on first use, under the window's central widget, and returns the same page
    // afterwards, so fields set before the first call shape how it is built.
    SessionSettingsWidget* presenterPage() {
        if (IPanelWidget* built = presenterPanel->getWidget())
            return static_cast<SessionSettingsWidget*>(built);
        return static_cast<SessionSettingsWidget*>(
            presenterPanel->createWidget(window->centralWidget()));
    }
    // Same lazy build as presenterPage, for the joined participant's panel.
    SessionSettingsViewerWidget* viewerPage() {
        if (IPanelWidget* built = viewerPanel->getWidget())
            return static_cast<SessionSettingsViewerWidget*>(built);
        return static_cast<SessionSettingsViewerWidget*>(
            viewerPanel->createWidget(window->centralWidget()));
    }
    // Reports a missing child with its object name and still returns it, as null.
    template <typename T>
    T* find(QWidget* page, const char* name) {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The switch of that text in the group, null when it has none.
    static QCheckBox* switchOf(QGroupBox* group, const QString& text) {
        if (!group)
            return nullptr;
        for (QCheckBox* box : group->findChildren<QCheckBox*>())
            if (box->text() == text)
                return box;
        return nullptr;
    }
    // Walks the layout rather than the children, so the list gives the switches in the order they
    // are laid out; items that are not check boxes are skipped. A null group gives an empty list,
    // matching a row's {} for a group that is not built.
    static QStringList switchTexts(QGroupBox* group) {
        QStringList texts;
        if (!group)
            return texts;
        for (int i = 0; i < group->layout()->count(); ++i)
            if (auto* box = qobject_cast<QCheckBox*>(group->layout()->itemAt(i)->widget()))
                texts << box->text();
        return texts;
    }
    // Each participant is named "P" plus its id, so 7 becomes "P7"; they go into the shared
    // manager that TearDown clears.
    void addParticipants(std::initializer_list<int> ids) {
        for (int id : ids)
            ParticipantsManager::participantsManager.addParticipant(
                QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("P%1").arg(id)));
    }
    // Reads the file directly with true as the default, so a key that was never written reads as
    // on; false is only seen where false was written.
    bool balloonKey(const QString& key) {
        QSettings file(home.settingsFile(), QSettings::IniFormat);
        return file.value(BT::GROUP_BALLOON_TOOLTIPS + QLatin1Char('/') + key, true).toBool();
    }
    // Synced so the file already holds the values when the page under test reads it.
    void switchBalloonsOff() {
        QSettings file(home.settingsFile(), QSettings::IniFormat);
        for (const QString& key : balloonKeys())
            file.setValue(BT::GROUP_BALLOON_TOOLTIPS + QLatin1Char('/') + key, false);
        file.sync();
    }
    // Creator and joined are always set opposite here; the two fields can only differ when a test
    // writes them directly.
    void inSession(int newState, bool asCreator) {
        state = newState;
        creator = asCreator;
        joined = !asCreator;
    }

    // Declared first so the settings file outlives every other member.
    TempHome home;
    std::unique_ptr<ConfigurationManager> store;
    Calls calls;
    SessionSettings settings;
    std::mutex settingsLock;
    ConfigurationPreferences preferences;
    // Index 0, the first of the two language names served above.
    int language = 0;
    // State 1 with creator true: the presenter panel is offered from the start.
    int state = 1;
    bool creator = true;
    bool joined = false;
    bool organizer = true;
    bool reload = true;
    // The slider shows 3 when nothing else has been loaded, as the reload test expects.
    int quality = 3;
    // Participant 1 is the one never sent a module message.
    int ownId = 1;
    QSharedPointer<MainWindow> window;
    QSharedPointer<SessionSettingsPanel> presenterPanel;
    QSharedPointer<SettingsPanelViewer> viewerPanel;
};

// Gating.

TEST_F(InSessionSettingsTest, EachPanelIsOfferedToItsRoleWhileASessionRuns) {
    // State 0 offers neither panel; states 1 and 2 offer the presenter panel to the creator only
    // and the viewer panel to a joined participant only, and all three questions give the same
    // answer.
    struct Row {
        int state;
        bool creator;
        bool presenterOffered;
        bool viewerOffered;
    } const rows[] = {
        {0, true, false, false}, {0, false, false, false}, {1, true, true, false},
        {1, false, false, true}, {2, true, true, false},   {2, false, false, true},
    };
    for (const Row& row : rows) {
        // Names the row, so a failure shows which state and role it came from.
        SCOPED_TRACE(testing::Message() << "state " << row.state << (row.creator ? " creator" : " joined"));
        inSession(row.state, row.creator);
        EXPECT_EQ(presenterPanel->canShowInMainWindow(), row.presenterOffered);
        EXPECT_EQ(presenterPanel->canShowInTrayMenu(), row.presenterOffered);
        EXPECT_EQ(presenterPanel->preshow(), row.presenterOffered);
        EXPECT_EQ(viewerPanel->canShowInMainWindow(), row.viewerOffered);
        EXPECT_EQ(viewerPanel->canShowInTrayMenu(), row.viewerOffered);
        EXPECT_EQ(viewerPanel->preshow(), row.viewerOffered);
    }
}

// The role passes: the page closes at the participant-list notice, also when the toolbar or the
// tray, refreshing, asked in between whether it may show (a question leaves nothing remembered).
TEST_F(InSessionSettingsTest, APresenterSwitchKeepsEachPanelAndTheEndOfTheSessionClosesIt) {
    // Each entry is run before the notice, checking that merely asking whether a panel may show
    // does not change what the notice does.
    const struct {
        const char* what;
        std::function<void(InSessionSettingsPanel&)> refresh;
    } refreshes[] = {
        {"no refresh before the notice", [](InSessionSettingsPanel&) {}},
        {"the toolbar asked", [](InSessionSettingsPanel& panel) { panel.canShowInMainWindow(); }},
        {"the tray asked", [](InSessionSettingsPanel& panel) { panel.canShowInTrayMenu(); }},
    };
    // Two roles times three refreshes, six runs on the same window and panels.
    for (bool asCreator : {true, false})
        for (const auto& before : refreshes) {
            SCOPED_TRACE(asCreator ? "creator" : "joined");
            SCOPED_TRACE(before.what);
            QSharedPointer<InSessionSettingsPanel> panel =
                asCreator ? presenterPanel.staticCast<InSessionSettingsPanel>()
                          : viewerPanel.staticCast<InSessionSettingsPanel>();
            // The creator starts in state 1 and a joined participant in 2; the swap below moves
            // each to the other, and both states are running states in the gating table, so the
            // panel is still offered afterwards.
            inSession(asCreator ? 1 : 2, asCreator);
            window->show();
            // Shows the panel, the way the toolbar action would.
            window->updatePanelsDependencyAction(panel);
            ASSERT_TRUE(panel->isVisible());
            // The role passes: the panel closes once at the notice, and is offered still.
            state = asCreator ? 2 : 1;
            before.refresh(*panel);
            // The notice closes the panel whose state changed, even though it is still offered.
            window->getPanelsManager()->notifyUpdateParticipantList();
            EXPECT_FALSE(panel->isVisible());
            EXPECT_TRUE(panel->canShowInMainWindow());
            // Showing it again works without any other step.
            window->updatePanelsDependencyAction(panel);
            EXPECT_TRUE(panel->isVisible());
            // The session ends.
            state = 0;
            // With state 0 the same notice closes the panel, and preshow then refuses it.
            window->getPanelsManager()->notifyUpdateParticipantList();
            EXPECT_FALSE(panel->isVisible());
            EXPECT_FALSE(panel->preshow());
            // Hidden so the next run starts with the window closed.
            window->hide();
        }
}

// Panel 17, Preferences.

TEST_F(InSessionSettingsTest, TheSliderSetsTheQualityAndSendsNothingAndNeedsTheSpeedRight) {
    // Three participants, own id 1 among them, so a message, if any were sent, would have two
    // recipients.
    addParticipants({1, 2, 3});
    // Set before the page is built: the slider and the controller's quality both come to 1, though
    // the fixture started at 3, so building pushed the stored value through setPictureQuality.
    settings.setPictureQualityValue(1);
    SessionSettingsWidget* page = presenterPage();
    auto* slider = find<PictureQualitySlider>(page, "m_sliderQuality");
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(quality, 1);
    // Without the speed-control permission the quality group is disabled.
    EXPECT_FALSE(find<QGroupBox>(page, "m_grpQuality")->isEnabled());
    // Moving the slider updates both the controller's quality and the settings, and sends nothing
    // even with other participants present.
    slider->setValue(4);
    EXPECT_EQ(quality, 4);
    EXPECT_EQ(settings.getPictureQualityValue(), 4);
    EXPECT_TRUE(calls.sent.isEmpty());

    // Granting the permission then reloading with the flag set enables the group.
    Permissions granted;
    granted.granted[Permissions::SPEED_CONTROL] = true;
    store->setPermissionsForTests(granted);
    reload = true;
    presenterPanel->updateGuiSettings();
    EXPECT_TRUE(find<QGroupBox>(page, "m_grpQuality")->isEnabled());
}

TEST_F(InSessionSettingsTest, InstantBuildUpReachesThePresenterAndSetAppliesTheChosenScale) {
    // Both the stored presenter scale and the zoom preference are 55 before the page is built.
    store->setAppSetting(AP::PRESENTER_SCALE, 55, QString());
    preferences.setZoomPercent(55);
    SessionSettingsWidget* page = presenterPage();
    find<QCheckBox>(page, "m_chkInstantScreen")->click();
    // One click gives one call with true, and the profile preference takes it too.
    EXPECT_EQ(calls.buildups, QList<bool>{true});
    EXPECT_TRUE(settings.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled());

    auto* scales = find<QCustomComboBox>(page, "m_comboZoomPercent");
    EXPECT_EQ(scales->currentIndex(), 9);
    // The first Set sends 100, the row click adds nothing, and the second Set sends 50 for row 4;
    // the stored scale stays 55 through both.
    find<QPushButton>(page, "m_btnZoomPercent")->click();
    emit scales->listWidget()->itemClicked(scales->listWidget()->item(4));
    EXPECT_EQ(calls.zooms, QList<int>{100}) << "a click on a row only chooses";
    find<QPushButton>(page, "m_btnZoomPercent")->click();
    EXPECT_EQ(calls.zooms, (QList<int>{100, 50}));
    EXPECT_EQ(store->getAppSettingInt(AP::PRESENTER_SCALE, 0, QString()), 55);
}

// Turning stay-on-top on again within ON_TOP_GUARD_MS of turning it off is refused: the preference
// stays off and the box is unchecked again.
TEST_F(InSessionSettingsTest, ARefusedStayOnTopToggleTakesTheBoxBack) {
    preferences.setPanelAlwaysOnTop(true);
    SessionSettingsWidget* page = presenterPage();
    auto* box = find<QCheckBox>(page, "m_chkPanelAlwaysOnTop");
    ASSERT_TRUE(box->isChecked());
    box->setChecked(false);
    EXPECT_FALSE(preferences.isPanelAlwaysOnTop());
    box->setChecked(true);
    // Within the guard: neither the preference nor the box takes it.
    EXPECT_FALSE(preferences.isPanelAlwaysOnTop());
    EXPECT_FALSE(box->isChecked());
    // The extra 100 ms keeps the second try past the guard's end despite timer granularity.
    QTest::qWait(SessionSettingsWidget::ON_TOP_GUARD_MS + 100);
    box->setChecked(true);
    EXPECT_TRUE(preferences.isPanelAlwaysOnTop());
    EXPECT_TRUE(box->isChecked());
}

// Keys are written false first, so a true read afterwards can only come from the page rewriting
// them.
TEST_F(InSessionSettingsTest, BalloonsConnectionLogAndLanguageChangeTheRunningProgramOnly) {
    switchBalloonsOff();
    store->setAppSetting(AP::ITEM_CREATECONNLOG, false, QString());
    SessionSettingsWidget* page = presenterPage();
    for (const QString& key : balloonKeys())
        EXPECT_FALSE(balloonKey(key)) << "building wrote " << key.toStdString();
    auto* balloons = find<QCheckBox>(page, "m_chkShowBalloons");
    ASSERT_TRUE(balloons->isChecked());
    // Switching help off writes only the main switch; the per-panel keys stay false.
    balloons->click();
    EXPECT_FALSE(store->getAppSettingBool(AP::ITEM_SHOWBALLOONHELP, true, QString()));
    for (const QString& key : balloonKeys())
        EXPECT_FALSE(balloonKey(key)) << "switching off wrote " << key.toStdString();
    // Switching it on again writes every per-panel key back to true.
    balloons->click();
    EXPECT_TRUE(store->getAppSettingBool(AP::ITEM_SHOWBALLOONHELP, false, QString()));
    for (const QString& key : balloonKeys())
        EXPECT_TRUE(balloonKey(key)) << key.toStdString();

    // The connection log reaches the preference and the controller, while the stored application
    // setting stays false.
    find<QCheckBox>(page, "m_chkCreateConnLog")->click();
    EXPECT_TRUE(preferences.canCreateConnectionLog());
    EXPECT_EQ(calls.connectionLogs, QList<bool>{true});
    EXPECT_FALSE(store->getAppSettingBool(AP::ITEM_CREATECONNLOG, true, QString()));

    auto* languages = find<QCustomComboBox>(page, "m_comboLanguage");
    // Row 1 is "Deutsch"; the controller gets index 1, nothing is stored, and the text templates
    // switch to code "de", the second of the served codes.
    emit languages->listWidget()->itemClicked(languages->listWidget()->item(1));
    EXPECT_EQ(calls.languagesSet, QList<int>{1});
    EXPECT_FALSE(store->containsAppSetting(AP::ITEM_LANGUAGE, QString()));
    EXPECT_EQ(TextTemplates::Instance()->currentLanguage, QStringLiteral("de"));
}

// Checks that reloads happen only when the controller flags them and that reloading does not
// duplicate the toggles' handlers.
TEST_F(InSessionSettingsTest, ReloadsFollowTheFlagAndEachToggleRunsItsHandlerOnce) {
    SessionSettingsWidget* page = presenterPage();
    auto* buildup = find<QCheckBox>(page, "m_chkInstantScreen");
    auto* slider = find<PictureQualitySlider>(page, "m_sliderQuality");
    // Without the flag a reload leaves the tabs as they are.
    settings.setPictureQualityValue(0);
    // The slider still shows the fixture's 3 after this update, so the 0 just written to the
    // settings was not read without the flag.
    presenterPanel->updateGuiSettings();
    EXPECT_EQ(slider->value(), 3);
    // Five flagged reloads; each takes the flag, so reload reads false after every one.
    for (int i = 0; i < 5; ++i) {
        reload = true;
        presenterPanel->updateGuiSettings();
        EXPECT_FALSE(reload);
    }
    EXPECT_EQ(slider->value(), 0);
    addParticipants({1, 2});
    // After five reloads one click still gives exactly one call.
    buildup->click();
    EXPECT_EQ(calls.buildups.size(), 1);
    // Two participants with own id 1 leave one recipient, so one message means the handler ran
    // once.
    switchOf(page->presenterGroup(), QStringLiteral("Chat"))->click();
    EXPECT_EQ(calls.sent.size(), 1);
}

// Panel 17, Features.

TEST_F(InSessionSettingsTest, TheSwitchesFollowThePlan) {
    // Which switches each group shows, and in what order, for a given plan; a group whose list is
    // {} is not built at all.
    struct Row {
        const char* name;
        bool fileTransfer, whiteboard, recording, chat, pointer;
        QStringList presenter;
        QStringList viewer;
    } const rows[] = {
        {"file transfer only", true, false, false, false, false,
         {"File Transfer", "Notifications"},
         {"File Transfer", "Participant List", "Notifications"}},
        {"whiteboard and chat", false, true, false, true, false,
         {"Whiteboard", "Notifications", "Chat"}, {}},
        {"none", false, false, false, false, false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        plan(row.fileTransfer, row.whiteboard, row.recording, row.chat, row.pointer);
        // Built directly, without a panel or parent, so each row gets a fresh page reading the
        // current plan.
        SessionSettingsWidget page(QSharedPointer<Panel>(), nullptr);
        EXPECT_EQ(switchTexts(page.presenterGroup()), row.presenter);
        EXPECT_EQ(switchTexts(page.viewerGroup()), row.viewer);
        auto* tab = find<QWidget>(&page, "m_tabFeatures");
        // Whichever group exists comes first in the features tab; with neither, there is nothing
        // to place.
        QGroupBox* first = page.presenterGroup() ? page.presenterGroup() : page.viewerGroup();
        if (first) {
            EXPECT_EQ(tab->layout()->indexOf(first), 0);
        }
    }

    // Recording goes and comes back: both groups shrink by one switch and regrow at their ends.
    plan(true, false, true, false, true);
    reload = true;
    presenterPanel->updateGuiSettings();
    SessionSettingsWidget* page = presenterPage();
    const int presenterHeight = page->presenterGroup()->height();
    const int viewerHeight = page->viewerGroup()->height();
    plan(true, false, false, false, true);
    reload = true;
    presenterPanel->updateGuiSettings();
    // Dropping recording shrinks each group by exactly one switch height and removes its switch.
    EXPECT_EQ(page->presenterGroup()->height(), presenterHeight - SessionSettingsWidget::SWITCH_HEIGHT);
    EXPECT_EQ(page->viewerGroup()->height(), viewerHeight - SessionSettingsWidget::SWITCH_HEIGHT);
    EXPECT_FALSE(switchOf(page->presenterGroup(), QStringLiteral("Recording")));
    // Adding recording back restores the presenter group's height and puts Recording last in both
    // groups.
    plan(true, false, true, false, true);
    reload = true;
    presenterPanel->updateGuiSettings();
    EXPECT_EQ(page->presenterGroup()->height(), presenterHeight);
    EXPECT_EQ(switchTexts(page->presenterGroup()).last(), QStringLiteral("Recording"));
    EXPECT_EQ(switchTexts(page->viewerGroup()).last(), QStringLiteral("Recording"));
    EXPECT_EQ(switchTexts(page->viewerGroup()),
              (QStringList{"File Transfer", "Participant List", "Notifications", "Pointer", "Recording"}));
}

// With neither role the features tab gets no groups and not even a layout.
TEST_F(InSessionSettingsTest, ANeitherCreatorNorOrganizerDoesNotFillTheTab) {
    creator = false;
    organizer = false;
    SessionSettingsWidget* page = presenterPage();
    EXPECT_FALSE(page->getIfTabFeatureIsVisible());
    EXPECT_FALSE(page->presenterGroup());
    EXPECT_FALSE(page->viewerGroup());
    EXPECT_FALSE(find<QWidget>(page, "m_tabFeatures")->layout());
}

TEST_F(InSessionSettingsTest, SwitchesStoreSendToEveryOtherAndActAtOnce) {
    // Four participants with own id 1: messages go to 7, 9 and 12, in the order they were added,
    // skipping the page's own participant.
    addParticipants({7, 1, 9, 12});
    ownId = 1;
    SessionSettingsWidget* page = presenterPage();
    // Counts the page's updateActionButtons signal, which a switch emits once per click.
    QSignalSpy refreshes(page, &SessionSettingsWidget::updateActionButtons);
    ASSERT_TRUE(settings.getViewerFeatures()->isPointerAllowed());
    switchOf(page->viewerGroup(), QStringLiteral("Pointer"))->click();
    EXPECT_EQ(calls.pointers, QList<bool>{false});
    EXPECT_FALSE(settings.getViewerFeatures()->isPointerAllowed());
    EXPECT_EQ(refreshes.count(), 1);
    ASSERT_EQ(calls.sent.size(), 3);
    EXPECT_EQ(calls.sent[0].first, 7);
    EXPECT_EQ(calls.sent[1].first, 9);
    EXPECT_EQ(calls.sent[2].first, 12);
    // Each message carries the same code.
    EXPECT_EQ(calls.codes, (QList<unsigned char>{22, 22, 22}));
    // The whole settings, the change included, as one line.
    const QString expected = QString::fromUtf8(settings.asXmlItem().generate(-1, true).c_str());
    EXPECT_EQ(calls.sent[0].second, expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("Pointer=\"no\""))) << expected.toStdString();
    EXPECT_FALSE(expected.contains(QLatin1Char('\n')));

    // Each recording switch refreshes the recording state once and sends to the three others: 3 +
    // 2 × 3 = 9 messages.
    switchOf(page->presenterGroup(), QStringLiteral("Recording"))->click();
    switchOf(page->viewerGroup(), QStringLiteral("Recording"))->click();
    EXPECT_EQ(calls.recordingRefreshes, 2);
    EXPECT_EQ(calls.sent.size(), 9);
}

// Panel 16.

TEST_F(InSessionSettingsTest, TheViewerPageChangesNothingStoredAndLeavesTheBalloons) {
    // A joined participant in state 2, the role that is offered this panel.
    inSession(2, false);
    switchBalloonsOff();
    SessionSettingsViewerWidget* page = viewerPage();
    for (const QString& key : balloonKeys())
        EXPECT_FALSE(balloonKey(key)) << "building wrote " << key.toStdString();
    auto* languages = find<QCustomComboBox>(page, "m_comboLanguage");
    emit languages->listWidget()->itemClicked(languages->listWidget()->item(1));
    // As on panel 17, the controller gets index 1 and nothing is stored, and the page's own index
    // follows.
    EXPECT_EQ(calls.languagesSet, QList<int>{1});
    EXPECT_FALSE(store->containsAppSetting(AP::ITEM_LANGUAGE, QString()));
    EXPECT_EQ(page->languageIndex(), 1);

    find<QCheckBox>(page, "m_chkCreateConnLog")->click();
    EXPECT_TRUE(preferences.canCreateConnectionLog());
    EXPECT_EQ(calls.connectionLogs, QList<bool>{true});
    // Off then on; the keys were written false above, so reading true shows that turning help on
    // rewrote all of them.
    find<QCheckBox>(page, "m_chkShowBalloons")->click();
    find<QCheckBox>(page, "m_chkShowBalloons")->click();
    for (const QString& key : balloonKeys())
        EXPECT_TRUE(balloonKey(key)) << key.toStdString();
    // The platform layout: no stay-on-top row, the rest closed up.
    EXPECT_TRUE(find<QCheckBox>(page, "m_chkPanelAlwaysOnTop")->isHidden());
    // Hiding the stay-on-top row takes 25 off the form, the same 25 that separates the two rows
    // below it (17 and 42).
    EXPECT_EQ(page->getOriginalHeight(), SessionSettingsViewerWidget::FORM_HEIGHT - 25);
    EXPECT_EQ(find<QCheckBox>(page, "m_chkShowBalloons")->y(), 17);
    EXPECT_EQ(find<QCheckBox>(page, "m_chkCreateConnLog")->y(), 42);
}

TEST_F(InSessionSettingsTest, TheAboutBoxStandsBesideTheButtonAndRetranslates) {
    inSession(2, false);
    window->show();
    window->updatePanelsDependencyAction(viewerPanel);
    SessionSettingsViewerWidget* page = viewerPage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    auto* button = find<QPushButton>(page, "m_btnInfo");
    VESKInfoDialog* about = page->infoDialog();
    button->click();
    ASSERT_TRUE(about->isVisible());
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    // The box is meant to sit to the left of the button by its width plus 4, and above it by its
    // height, each coordinate clamped to at least 1.
    const QPoint wanted(std::max(1, corner.x() - about->width() - 4),
                        std::max(1, corner.y() - about->height()));
    // The offscreen platform adds a frame margin of its own.
    EXPECT_LE((about->pos() - wanted).manhattanLength(), kFrameSlack)
        << about->pos().x() << "," << about->pos().y();
    // A popup, which is why Escape closes it.
    EXPECT_TRUE(about->windowFlags() & Qt::Popup);
    EXPECT_EQ(about->size(), QSize(250, 68));
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    button->click();
    // A second click reuses the same dialog.
    EXPECT_EQ(page->infoDialog(), about);
    EXPECT_TRUE(about->isVisible());
    auto* notice = about->findChild<QLabel*>(QStringLiteral("m_label"));
    EXPECT_EQ(notice->text(), QStringLiteral("Pandello+ is offered to you by"));
    EXPECT_TRUE(about->findChild<QLabel*>(QStringLiteral("m_lblLink"))
                    ->text()
                    .contains(store->getAddressOfSignUp().toHtmlEscaped()));
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Waits for the page to retranslate, since the pages change their texts on the language-change
    // event rather than at install.
    EXPECT_TRUE(serveEventsUntil(
        [&] { return notice->text() == QStringLiteral("<<Pandello+> is offered to you by>"); }));
    // The title is translated under one of the marked contexts too.
    EXPECT_EQ(page->getWidgetTitle()->titleLabel()->text(), QStringLiteral("<Settings>"));
    // Removed before the translator leaves scope, so no later test sees marked texts.
    QCoreApplication::removeTranslator(&translator);
    about->hide();

    // Near the screen's corner the box is kept on it.
    window->move(0, 0);
    // Places the button at the window's origin, so the wanted position is negative on both axes
    // and the clamp gives (1, 1).
    page->move(-button->x(), -button->y());
    button->click();
    EXPECT_LE((about->pos() - QPoint(1, 1)).manhattanLength(), kFrameSlack)
        << about->pos().x() << "," << about->pos().y();
    about->hide();
    window->hide();
}

// Scale.

// A participant changes the language on her in-session settings page, Arabic among them, whose
// layout is right to left, and Maltese, whose group titles are long: each page then shows what
// the same page made in that language shows, no group title runs past its frame, and the version
// line starts at the page's leading edge.
TEST_F(InSessionSettingsTest, APageChangedIntoALanguageWhileItShowsIsThePageMadeInIt) {
    using namespace languagechange;
    // Set up before any page is made, so both the kept page and the fresh ones are built the same
    // way.
    Resources::init();
    LabelFit::install();
    RightToLeftMirror::install();
    // The program's font size, for which the forms' places are made.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
    // Each page type is built once and kept while the languages change, then compared with a fresh
    // page made after each change.
    const std::function<std::unique_ptr<IPanelWidget>()> pages[] = {
        [] { return std::make_unique<SessionSettingsWidget>(QSharedPointer<Panel>(), nullptr); },
        [] {
            return std::make_unique<SessionSettingsViewerWidget>(QSharedPointer<Panel>(), nullptr);
        }};
    for (const auto& make : pages) {
        std::unique_ptr<IPanelWidget> changed = make();
        changed->show();
        settle();
        std::unique_ptr<ProgramLanguage> language;
        // Arabic comes twice so the page is turned right to left, back and again, and the run ends
        // in English.
        for (const char* code : {"el", "ar", "mt", "ar", "en"}) {
            SCOPED_TRACE(code);
            // The old language's translators are removed before the new ones are installed, so
            // only one language is ever loaded.
            language.reset();
            language = std::make_unique<ProgramLanguage>(QString::fromLatin1(code));
            settle();
            std::unique_ptr<IPanelWidget> made = make();
            made->show();
            settle();
            // A fresh page is built for each language; every visible named control must stand and
            // read exactly as on the kept page.
            EXPECT_EQ(formShows(*changed), formShows(*made)) << changed->objectName().toStdString();
            EXPECT_EQ(titlesPastTheirFrame(*changed), "") << changed->objectName().toStdString();
            // The version line starts where the other lines start, at the right in Arabic,
            // though the program's name leads it.
            for (IPanelWidget* page : {changed.get(), made.get()})
                EXPECT_LE(distanceFromLeadingEdge(
                              *page->findChild<QLabel*>(QStringLiteral("m_lblVersion"))),
                          3)
                    << page->objectName().toStdString();
        }
        // Removes the last language and lets the pages answer before the next page type starts.
        language.reset();
        settle();
    }
    // The style sheet is global, so it is cleared for the tests that follow.
    qApp->setStyleSheet(QString());
}

// Width scales by 1.5 and heights by 1.25, each term truncated on its own, so the sums below
// differ from scaling the sums.
TEST_F(InSessionSettingsTest, TheFormsFollowTheScaleFactors) {
    DPITools::setScaleFactors(1.5, 1.25);
    inSession(1, true);
    SessionSettingsWidget* presenter = presenterPage();
    // The Mac layout takes two rows and the button's height off the scaled height.
    const int d = static_cast<int>(20 * 1.25) - static_cast<int>(70 * 1.25);
    // 31.25 truncates to 31.
    const int h = static_cast<int>(25 * 1.25);
    EXPECT_EQ(presenter->width(), static_cast<int>(250 * 1.5));
    // 543 − 62 − 31 = 450.
    EXPECT_EQ(presenter->getOriginalHeight(), static_cast<int>(435 * 1.25) + d - h);
    EXPECT_EQ(find<QWidget>(presenter, "m_grpLanguage")->geometry(),
              QRect(15, 10, static_cast<int>(210 * 1.5), static_cast<int>(50 * 1.25)));
    EXPECT_TRUE(find<PictureQualitySlider>(presenter, "m_sliderQuality")
                    ->styleSheet()
                    .contains(QStringLiteral("width: 30px;")));
    // 375 wide, the scaled page width; the height of 28 is not scaled.
    EXPECT_EQ(presenter->getWidgetTitle()->size(), QSize(375, 28));

    inSession(2, false);
    SessionSettingsViewerWidget* viewer = viewerPage();
    // 50 − 18 (15 × 1.25 = 18.75, truncated) gives a row of 32.
    const int row = static_cast<int>(40 * 1.25) - static_cast<int>(15 * 1.25);
    EXPECT_EQ(viewer->width(), 375);
    // 318 − 32 = 286.
    EXPECT_EQ(viewer->getOriginalHeight(), static_cast<int>(255 * 1.25) - row);
    EXPECT_EQ(find<QWidget>(viewer, "m_btnInfo")->geometry(),
              QRect(315, static_cast<int>(230 * 1.25) - row, 34, 28));
    // The unscaled 250 by 68 of the about box, scaled to 375 by 85.
    EXPECT_EQ(viewer->infoDialog()->size(), QSize(375, 85));
    EXPECT_EQ(viewer->infoDialog()->findChild<QLabel*>(QStringLiteral("m_lblLink"))->geometry(),
              QRect(0, 37, 375, 25));
}

} // namespace
