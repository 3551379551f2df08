// The tray: its menus in every state, the actions' calls through the hooks, the icon and tool
// tip, notices, the remote-control grant, the once-a-second check and the connection-lost blink.
#include "tests/support/eventloop.h"
#include "tests/support/fakepanel.h"
#include "tests/support/logcapture.h"
#include "tests/support/notificationservice.h"

#include "model/participantinfo.h"
#include "platform/desktopnotifier.h"
#include "resources/resources.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/traymanager.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

using Participants = QList<QSharedPointer<ParticipantInfo>>;

// Builds a participant with the given id and name, marked as presenter when asked.
QSharedPointer<ParticipantInfo> person(int id, const char* name, bool presenter = false) {
    auto p = QSharedPointer<ParticipantInfo>::create(id, QString::fromLatin1(name));
    p->presenter = presenter;
    return p;
}

// One line per action: its text, "[x]"/"[ ]" when checkable, "(off)" when disabled, a sub-menu
// in braces, a separator as "|".
QStringList describe(QMenu* menu) {
    QStringList lines;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines << QStringLiteral("|");
            continue;
        }
        QString line = action->text();
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (!action->isEnabled())
            line += QStringLiteral(" (off)");
        if (action->menu())
            line += QStringLiteral(" {") + describe(action->menu()).join(QStringLiteral(", ")) +
                    QLatin1Char('}');
        lines << line;
    }
    return lines;
}

// Depth first: the first action whose text matches, at any level, wins, so a name that is both a
// switch target and a control target is found in the first sub-menu.
QAction* findAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = findAction(action->menu(), text))
                return inner;
    }
    return nullptr;
}

// All five rights on or all off; tests then switch single rights on top.
UserFeatures allRights(bool on) {
    UserFeatures features;
    features.setSwitchPresenterEnabled(on);
    features.setRemoteControlEnabled(on);
    features.setLockSessionEnabled(on);
    features.setPauseEnabled(on);
    features.setRecordingEnabled(on);
    return features;
}

// The picture the icon shows: one of the program's, and drawable at a panel's size.
::testing::AssertionResult showsAPicture(const TrayManager& tray) {
    const QIcon icon = tray.trayIcon()->icon();
    if (icon.isNull() || icon.pixmap(22, 22).isNull())
        return ::testing::AssertionFailure()
               << "no picture behind " << tray.shownIconName().toStdString();
    return ::testing::AssertionSuccess();
}

// The controller's side of the hooks: plain state the tests set, and every call recorded.
class TrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resources are loaded before the tray is made, so its icons have pictures behind them.
        Resources::init();
        TrayManager::Hooks hooks;
        hooks.sessionState = [this] { return state; };
        hooks.isConnecting = [this] { return connecting; };
        hooks.isWaitingForPresenter = [this] { return waiting; };
        hooks.isPresenterRole = [this] { return presenterRole; };
        hooks.isOrganizer = [this] { return organizer; };
        // The own participant is always id 2, which is the id "Become Presenter" passes below.
        hooks.ownParticipantId = [] { return 2; };
        hooks.userFeatures = [this] { return features; };
        hooks.notificationsAllowed = [this] { return notificationsAllowed; };
        hooks.recordingAllowed = [this] { return recordingAllowed; };
        hooks.isLocked = [this] { return locked; };
        hooks.isPaused = [this] { return paused; };
        hooks.isRecording = [this] { return recording; };
        hooks.viewerHoldsControl = [this] { return viewerHolds; };
        hooks.sessionKey = [] { return QStringLiteral("123456789"); };
        hooks.participants = [this] { return people; };
        hooks.panels = [this] { return panels; };
        hooks.expiryTime = [this] { return expiry; };
        // Builds a hook that only appends its name to `calls`, so each test can check which
        // actions ran and in what order.
        const auto record = [this](const char* what) { return [this, what] { calls << what; }; };
        hooks.exit = record("exit");
        hooks.leaveSession = record("leave");
        hooks.endSession = record("end");
        hooks.lockSession = record("lock");
        hooks.pauseSession = record("pause");
        hooks.toggleRecording = record("recording");
        hooks.toggleBackMonitor = record("back monitor");
        hooks.showViewerWindow = record("viewer window");
        hooks.stopViewerRemoteControl = record("viewer stops control");
        hooks.requestRemoteControl = record("viewer asks control");
        hooks.cancelSwitchPresenter = record("cancel switch");
        hooks.switchPresenter = [this](int id) { calls << QStringLiteral("switch %1").arg(id); };
        hooks.grantRemoteControl = [this](int id) { calls << QStringLiteral("grant %1").arg(id); };
        hooks.revokeRemoteControl = record("revoke");
        // Besides recording, it changes the participant's holder flag, so the next menu build sees
        // who holds control.
        hooks.setRemoteControlStatus = [this](int id, bool holds) {
            calls << QStringLiteral("mark %1 %2").arg(id).arg(holds);
            for (const auto& p : people)
                if (p->id == id)
                    p->remoteControlStatus = holds;
        };
        hooks.sendRemoteControlStatus = [this](int id, bool holds) {
            calls << QStringLiteral("tell %1 %2").arg(id).arg(holds);
        };
        hooks.setViewerOverlay = [this](bool on) { calls << QStringLiteral("overlay %1").arg(on); };
        hooks.setViewerBlinkPhase = [this](int p) { phases << p; };
        // Copies the fixture's settings out; the request counts as present only when its time is
        // above 0.
        hooks.autoCreateSession = [this](TrayManager::AutoConnect& a) {
            a = autoCreate;
            return autoCreate.time > 0;
        };
        hooks.autoJoinSession = [this](TrayManager::AutoConnect& a) {
            a = autoJoin;
            return autoJoin.time > 0;
        };
        hooks.markStartedAsAutoCreated = record("started as auto");
        tray.setHooks(hooks);
        // The ms clock drives due times and the connection-lost wait; the seconds clock drives the
        // expiry checks.
        tray.setClock({[this] { return nowMs; }, [this] { return nowSeconds; }});
        // Made last, once the hooks and the clock are in place.
        tray.createTrayManager();
    }
    // A test in this file sets the balloon hook; it is cleared so it does not carry into later
    // tests.
    void TearDown() override { DesktopNotifier::setBalloonHook({}); }

    QStringList menu() {
        // Rebuilds from the current hook values before the menu is read.
        tray.customizeMenu();
        return describe(tray.currentMenu());
    }
    void trigger(const QString& text) {
        // A missing entry fails with the whole menu in the message.
        QAction* action = findAction(tray.currentMenu(), text);
        ASSERT_TRUE(action) << text.toStdString() << " in "
                            << describe(tray.currentMenu()).join(", ").toStdString();
        action->trigger();
        // The menu is rebuilt after the action's own signal.
        QCoreApplication::processEvents();
    }
    // State 1 with the presenter role, which the presenter menus below need.
    void presenting(Participants list) {
        state = 1;
        presenterRole = true;
        people = std::move(list);
    }

    // The tests use 0 for no session, 1 for presenting and 2 for viewing.
    int state = 0;
    bool connecting = false;
    bool waiting = false;
    bool presenterRole = false;
    UserFeatures features = allRights(true);
    bool notificationsAllowed = true;
    bool recordingAllowed = true;
    bool locked = false;
    bool paused = false;
    bool recording = false;
    bool viewerHolds = false;
    bool organizer = false;
    Participants people;
    QList<QSharedPointer<Panel>> panels;
    time_t expiry = 0;
    TrayManager::AutoConnect autoCreate;
    TrayManager::AutoConnect autoJoin;
    // Starts above 0, so due times computed from it stay positive.
    qint64 nowMs = 1000;
    time_t nowSeconds = 1800000000;
    QStringList calls;
    QList<int> phases;
    TrayManager tray;
};

TEST_F(TrayTest, OutsideASessionAndWhileWaiting) {
    // Outside a session, with no panels: join, start, a separator and exit.
    EXPECT_EQ(menu(), QStringList({"Join Session [ ]", "Start Session", "|", "Exit"}));

    // Panels that may show in the tray are listed by their tool tip, checked while shown; the
    // join panel has its entry already and panels for the window only stay out.
    auto join = QSharedPointer<FakePanel>::create(Panel::PanelID::JoinSession, "Join", 100, 20);
    join->showsInTrayMenu = true;
    auto chat = QSharedPointer<FakePanel>::create(Panel::PanelID::Chat, "Chat", 100, 20);
    chat->showsInTrayMenu = true;
    auto settings =
        QSharedPointer<FakePanel>::create(Panel::PanelID::Settings, "Settings", 100, 20);
    // The settings panel is not flagged for the tray, so it stays out; the join panel only keeps
    // its first entry.
    panels = {join, chat, settings};
    EXPECT_EQ(menu(),
              QStringList({"Join Session [ ]", "Start Session", "|", "Chat [ ]", "|", "Exit"}));

    // The window the panels show in is on the screen (a hidden one is shown by the entries).
    MainWindow::Instance()->show();
    QSignalSpy start(&tray, &TrayManager::startSessionUseProfile);
    trigger("Start Session");
    ASSERT_EQ(start.count(), 1);
    // The start entry asks for a session with the profile, passing true.
    EXPECT_EQ(start.at(0).at(0).toBool(), true);
    trigger("Join Session");
    EXPECT_TRUE(join->isVisible());
    // The join entry's tick follows its panel: checked once it shows.
    EXPECT_EQ(menu().first(), QStringLiteral("Join Session [x]"));
    trigger("Join Session");
    EXPECT_FALSE(join->isVisible());
    trigger("Chat");
    EXPECT_TRUE(chat->isVisible());
    EXPECT_TRUE(menu().contains("Chat [x]"));
    trigger("Exit");
    EXPECT_EQ(calls, QStringList({"exit"}));

    // The account and profile entries only with their panels.
    auto account =
        QSharedPointer<FakePanel>::create(Panel::PanelID::AccountInformation, "Account", 100, 20);
    account->showsInTrayMenu = true;
    auto profiles =
        QSharedPointer<FakePanel>::create(Panel::PanelID::ProfileManager, "Profiles", 100, 20);
    profiles->showsInTrayMenu = true;
    panels = {join, chat, settings, account, profiles};
    // The account and profile entries go in the upper group, after start, and not among the panels
    // below the separator.
    EXPECT_EQ(menu(), QStringList({"Join Session [ ]", "Start Session", "Account Information [ ]",
                                   "Profile Manager [ ]", "|", "Chat [x]", "|", "Exit"}));
    trigger("Profile Manager");
    EXPECT_TRUE(profiles->isVisible());
    panels = {join, chat, settings};

    // While waiting for the presenter, only leaving is offered besides the panels and exit.
    waiting = true;
    EXPECT_EQ(menu(), QStringList({"Leave Session", "|", "Chat [x]", "|", "Exit"}));
    trigger("Leave Session");
    EXPECT_EQ(calls.last(), QStringLiteral("leave"));
    // The tray test's TearDown does not delete the window, so the panels and the window are
    // released here.
    panels.clear();
    MainWindow::Delete();
}

// A viewer's menu depends on holding control, the recording right, the role's consent, and whether
// recording is on.
TEST_F(TrayTest, ViewerMenus) {
    state = 2;
    people = {person(1, "Ann", true), person(2, "Me")};
    const struct {
        const char* name;
        bool holds;
        bool rightOn;
        bool roleAllows;
        bool recordingNow;
        QStringList want;
    } cases[] = {
        {"plain",
         false,
         false,
         true,
         false,
         {"Show Viewer Window", "|", "Leave Session", "|", "Exit"}},
        {"holding control, recording",
         true,
         true,
         true,
         true,
         {"Stop Remote Control", "Show Viewer Window", "Recording [x]", "|", "Leave Session", "|",
          "Exit"}},
        {"recording right, role forbids",
         false,
         true,
         false,
         false,
         {"Show Viewer Window", "|", "Leave Session", "|", "Exit"}},
        {"recording allowed",
         false,
         true,
         true,
         false,
         {"Show Viewer Window", "Recording [ ]", "|", "Leave Session", "|", "Exit"}},
    };
    for (const auto& c : cases) {
        viewerHolds = c.holds;
        // All rights go off first so that only the case's recording right counts.
        features = allRights(false);
        features.setRecordingEnabled(c.rightOn);
        recordingAllowed = c.roleAllows;
        recording = c.recordingNow;
        EXPECT_EQ(menu(), c.want) << c.name;
    }
    // With control held, each entry is triggered in menu order and each calls its own hook.
    viewerHolds = true;
    menu();
    for (const char* entry :
         {"Stop Remote Control", "Show Viewer Window", "Recording", "Leave Session"})
        trigger(entry);
    EXPECT_EQ(calls, QStringList({"viewer stops control", "viewer window", "recording", "leave"}));

    // A viewer may ask for control while the right is on and nobody holds it.
    viewerHolds = false;
    recordingAllowed = false;
    features = allRights(false);
    // Only the remote-control right is on; nobody holds control, so the viewer may ask for it.
    features.setRemoteControlEnabled(true);
    const QStringList asking = {
        "Request Remote Control", "Show Viewer Window", "|", "Leave Session", "|", "Exit"};
    EXPECT_EQ(menu(), asking);
    trigger("Request Remote Control");
    EXPECT_EQ(calls.last(), QStringLiteral("viewer asks control"));
    // Once participant 1 holds control, the request entry goes away.
    people.first()->remoteControlStatus = true;
    EXPECT_FALSE(menu().contains("Request Remote Control")) << "Ann holds it";
    people.first()->remoteControlStatus = false;
    features.setRemoteControlEnabled(false);
    EXPECT_FALSE(menu().contains("Request Remote Control")) << "no right";

    // An organizer who views may become presenter with the switch right: it asks itself.
    features.setSwitchPresenterEnabled(true);
    // The switch right alone is not enough; the viewer must also be the organizer.
    EXPECT_FALSE(menu().contains("Become Presenter")) << "not the organizer";
    organizer = true;
    EXPECT_EQ(menu(), QStringList({"Become Presenter", "Show Viewer Window", "|", "Leave Session",
                                   "|", "Exit"}));
    trigger("Become Presenter");
    EXPECT_EQ(calls.last(), QStringLiteral("switch 2"));
    // While its pick is under way it may withdraw it instead.
    tray.onSwitchPresenterAsked(QStringLiteral("Ann"));
    EXPECT_EQ(menu(), QStringList({"Cancel Presenter Switch", "Show Viewer Window", "|",
                                   "Leave Session", "|", "Exit"}));
    trigger("Cancel Presenter Switch");
    EXPECT_EQ(calls.last(), QStringLiteral("cancel switch"));
    // After the cancel, the entry to become presenter is offered again.
    EXPECT_TRUE(menu().contains("Become Presenter"));
    features.setSwitchPresenterEnabled(false);
    EXPECT_FALSE(menu().contains("Become Presenter")) << "no right";
}

TEST_F(TrayTest, PresenterMenusOverParticipantLists) {
    // Participant 2 may present but may not take control.
    const auto bob = [] {
        auto p = person(2, "Bob");
        p->canPresenter = true;
        return p;
    };
    // Participant 3, with the organizer and control flags chosen per case.
    const auto cid = [](bool organizer, bool control) {
        auto p = person(3, "Cid");
        p->organizer = organizer;
        p->canRemoteControl = control;
        return p;
    };
    // Every presenter menu ends with these entries, whatever the participants and rights.
    const QStringList tail = {"Floating Back Monitor", "|", "End Session",
                              "Leave Session",         "|", "Exit"};
    const struct {
        const char* name;
        Participants people;
        bool rights;
        QStringList want;
    } cases[] = {
        {"alone",
         {person(1, "Ann", true)},
         true,
         QStringList{"Switch Presenter {Ann (off)}", "Give Control (off) {}", "Lock Session [ ]",
                     "Pause Session [ ]", "Recording [ ]"} +
             tail},
        {"no participants at all",
         {},
         true,
         QStringList{"Switch Presenter {«no viewers» (off)}", "Give Control (off) {}",
                     "Lock Session [ ]", "Pause Session [ ]", "Recording [ ]"} +
             tail},
        {"two",
         {person(1, "Ann", true), bob()},
         true,
         QStringList{"Switch Presenter {Bob}", "Give Control {Bob [ ] (off)}", "Lock Session [ ]",
                     "Pause Session [ ]", "Recording [ ]"} +
             tail},
        {"three, an organizer without the right to present",
         {person(1, "Ann", true), bob(), cid(true, true)},
         true,
         QStringList{"Switch Presenter {Bob, Cid}", "Give Control {Bob [ ] (off), Cid [ ]}",
                     "Lock Session [ ]", "Pause Session [ ]", "Recording [ ]"} +
             tail},
        {"three, a plain viewer",
         {person(1, "Ann", true), bob(), cid(false, false)},
         true,
         QStringList{"Switch Presenter {Bob, Cid (off)}",
                     "Give Control {Bob [ ] (off), Cid [ ] (off)}", "Lock Session [ ]",
                     "Pause Session [ ]", "Recording [ ]"} +
             tail},
        {"rights off", {person(1, "Ann", true), bob()}, false, tail},
    };
    // Each case resets the participants and rights; lock, pause and recording stay off here.
    for (const auto& c : cases) {
        presenting(c.people);
        features = allRights(c.rights);
        EXPECT_EQ(menu(), c.want) << c.name;
    }

    // Lock, pause and recording show their state; recording also needs the role's consent.
    presenting({person(1, "Ann", true), bob()});
    features = allRights(true);
    locked = paused = recording = true;
    QStringList now = menu();
    EXPECT_TRUE(now.contains("Lock Session [x]") && now.contains("Pause Session [x]") &&
                now.contains("Recording [x]"));
    // With the role's consent withdrawn, the recording entry no longer shows as checked even
    // though recording is on.
    recordingAllowed = false;
    EXPECT_FALSE(menu().contains("Recording [x]"));

    // Each entry calls its hook, in the same order as listed.
    for (const char* entry : {"Lock Session", "Pause Session", "Floating Back Monitor",
                              "End Session", "Leave Session", "Exit"})
        trigger(entry);
    EXPECT_EQ(calls, QStringList({"lock", "pause", "back monitor", "end", "leave", "exit"}));
}

TEST_F(TrayTest, ASwitchIsPendingUntilCancelledAnsweredOrCleared) {
    auto bob = person(2, "Bob");
    bob->canPresenter = true;
    presenting({person(1, "Ann", true), bob});
    menu();
    // The icon before anything happens, read after the first menu build.
    EXPECT_EQ(tray.currentIconName(), QStringLiteral("vesk_icon"));
    // Picking participant 2 in the switch sub-menu asks for the switch and marks it as pending.
    trigger("Bob");
    EXPECT_EQ(calls, QStringList({"switch 2"}));
    EXPECT_TRUE(tray.isSwitchPending());
    EXPECT_EQ(tray.currentIconName(), QStringLiteral("ti_switching_presenter"));
    // The tool tip gains a line naming the target of the switch.
    EXPECT_EQ(tray.currentToolTip(),
              QStringLiteral("Pandello+\nSession ID: 123-456-789\nSwitching the presenter to Bob"));
    // While pending, the sub-menu holds only the cancel entry.
    EXPECT_EQ(menu().first(), QStringLiteral("Switch Presenter {Cancel Presenter Switch}"));

    // The cancel: no longer pending, the participants come back.
    trigger("Cancel Presenter Switch");
    EXPECT_EQ(calls.last(), QStringLiteral("cancel switch"));
    EXPECT_FALSE(tray.isSwitchPending());
    EXPECT_EQ(menu().first(), QStringLiteral("Switch Presenter {Bob}"));
    // With two participants and no switch, the icon is the one for viewers.
    EXPECT_EQ(tray.currentIconName(), QStringLiteral("ti_viewers"));
    EXPECT_EQ(tray.currentToolTip(), QStringLiteral("Pandello+\nSession ID: 123-456-789"));

    // The answer, the not-supported event or the clearing end it the same way.
    trigger("Bob");
    // A finished switch clears the pending state the same way a cancel does.
    tray.onSwitchPresenterFinished();
    EXPECT_FALSE(tray.isSwitchPending());
    EXPECT_EQ(menu().first(), QStringLiteral("Switch Presenter {Bob}"));
}

// The menus handed out for the combo boxes carry participant ids in each action's data and lead to
// the same hooks as the tray's own entries.
TEST_F(TrayTest, TheCombosMenusCarryIdsAndTriggerTheTraysActions) {
    auto bob = person(2, "Bob");
    bob->canPresenter = true;
    bob->canRemoteControl = true;
    auto cid = person(3, "Cid");
    cid->canRemoteControl = true;
    presenting({person(1, "Ann", true), bob, cid});
    // The caller owns the returned menu, so it is kept in a unique_ptr.
    std::unique_ptr<QMenu> switchMenu(tray.getSwitchPresenterMenu());
    ASSERT_EQ(switchMenu->actions().size(), 2);
    EXPECT_EQ(switchMenu->actions().at(0)->data(), QVariant(2));
    EXPECT_EQ(switchMenu->actions().at(1)->data(), QVariant(3));
    // Participant 3 may not present, so its entry is disabled.
    EXPECT_FALSE(switchMenu->actions().at(1)->isEnabled());
    // activate is used instead of a click; the events are run so the tray's slot has handled it
    // before the check.
    switchMenu->actions().at(0)->activate(QAction::Trigger);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, QStringList({"switch 2"}));

    std::unique_ptr<QMenu> controlMenu(tray.getRemoteControlMenu());
    ASSERT_EQ(controlMenu->actions().size(), 2);
    EXPECT_EQ(controlMenu->actions().at(1)->data(), QVariant(3));
    controlMenu->actions().at(1)->activate(QAction::Trigger);
    QCoreApplication::processEvents();
    // Asked for again after participant 3 took control, the menu now starts with the disable
    // entry.
    controlMenu.reset(tray.getRemoteControlMenu());
    // "Disable", a separator, then the participants; the holder checked.
    ASSERT_EQ(controlMenu->actions().size(), 4);
    EXPECT_EQ(controlMenu->actions().at(0)->text(), QStringLiteral("Disable (Ctrl+ESC)"));
    EXPECT_TRUE(controlMenu->actions().at(1)->isSeparator());
    EXPECT_TRUE(controlMenu->actions().at(3)->isChecked());
    EXPECT_FALSE(controlMenu->actions().at(2)->isChecked());
}

// Granting, passing on and taking back control each call the hooks in a fixed order: grant, then
// mark and tell for the new holder.
TEST_F(TrayTest, GrantingPassingAndTakingBackRemoteControl) {
    auto bob = person(2, "Bob");
    bob->canRemoteControl = true;
    auto cid = person(3, "Cid");
    cid->canRemoteControl = true;
    presenting({person(1, "Ann", true), bob, cid});
    // Only the control menu, so that each name is found once.
    features.setSwitchPresenterEnabled(false);
    LogCapture log;
    menu();
    trigger("Cid");
    // Granting to participant 3: grant, then mark 3 as holding, then tell 3.
    EXPECT_EQ(calls, QStringList({"grant 3", "mark 3 1", "tell 3 1"}));
    EXPECT_TRUE(log.messages(LOG_LEVEL_INFO).contains("startRemoteControl, viewer_id: 3"));
    EXPECT_EQ(tray.currentIconName(), QStringLiteral("ti_remote_control"));
    // The holder is ticked, and disabling appears at the top.
    EXPECT_EQ(menu().at(0),
              QStringLiteral("Give Control {Disable (Ctrl+ESC), |, Bob [ ], Cid [x]}"));

    // The holder's entry again changes nothing; another participant takes over.
    calls.clear();
    trigger("Cid");
    // Picking the current holder again calls nothing.
    EXPECT_TRUE(calls.isEmpty());
    trigger("Bob");
    // Passing control: the old holder is unmarked and told first, then participant 2 is granted,
    // marked and told.
    EXPECT_EQ(calls, QStringList({"mark 3 0", "tell 3 0", "grant 2", "mark 2 1", "tell 2 1"}));

    calls.clear();
    trigger("Disable (Ctrl+ESC)");
    // Disabling revokes, then unmarks and tells the last holder; the icon returns to the one for
    // viewers.
    EXPECT_EQ(calls, QStringList({"revoke", "mark 2 0", "tell 2 0"}));
    EXPECT_EQ(tray.currentIconName(), QStringLiteral("ti_viewers"));
    EXPECT_EQ(menu().at(0), QStringLiteral("Give Control {Bob [ ], Cid [ ]}"));
    // A stop event without a holder does nothing.
    calls.clear();
    // With no holder left, a stop event makes no call.
    tray.stopRemoteControl();
    EXPECT_TRUE(calls.isEmpty());
}

// One case per state: the icon chosen, a picture behind it, the signal's flag and the tool tip.
TEST_F(TrayTest, IconsPerState) {
    const struct {
        const char* name;
        int state;
        bool connecting;
        bool paused;
        bool holder;
        int people;
        bool switching;
        const char* icon;
    } cases[] = {
        {"idle", 0, false, false, false, 0, false, "vesk_icon"},
        {"joining", 0, true, false, false, 0, false, "ti_connecting"},
        {"creating", 1, true, false, false, 1, false, "ti_connecting"},
        {"presenting alone", 1, false, false, false, 1, false, "ti_active"},
        {"with viewers", 1, false, false, false, 2, false, "ti_viewers"},
        {"a viewer holds control", 1, false, false, true, 2, false, "ti_remote_control"},
        {"paused", 1, false, true, true, 2, false, "ti_paused"},
        {"switching the presenter", 1, false, true, false, 2, true, "ti_switching_presenter"},
        {"viewing", 2, false, false, false, 2, false, "ti_viewer"},
    };
    for (const auto& c : cases) {
        state = c.state;
        connecting = c.connecting;
        paused = c.paused;
        people.clear();
        // Participant 1 is the presenter; the holder flag, when set, goes on the last participant.
        for (int i = 0; i < c.people; ++i)
            people << person(i + 1, "P", i == 0);
        if (c.holder)
            people.last()->remoteControlStatus = true;
        // The pending switch is set or cleared explicitly in every case, since it persists between
        // cases.
        if (c.switching)
            tray.onSwitchPresenterAsked(QStringLiteral("P"));
        else
            tray.onSwitchPresenterFinished();
        // A new spy per case, so at(0) is this case's signal.
        QSignalSpy refreshed(&tray, &TrayManager::iconAndTooltipRefreshed);
        // From another thread it arrives on the GUI thread.
        std::thread worker([this] { tray.setAppropriateIconAndTooltip(true); });
        worker.join();
        // wait runs the event loop until the queued refresh arrives.
        ASSERT_TRUE(refreshed.wait(10000)) << c.name;
        EXPECT_EQ(tray.currentIconName(), QString::fromLatin1(c.icon)) << c.name;
        EXPECT_TRUE(showsAPicture(tray)) << c.name;
        // The signal's flag is true only inside a session.
        EXPECT_EQ(refreshed.at(0).at(0).toBool(), c.state != 0);
        EXPECT_EQ(tray.trayIcon()->toolTip(),
                  QStringLiteral("Pandello+") +
                      (c.state ? QStringLiteral("\nSession ID: 123-456-789") : QString()) +
                      (c.switching ? QStringLiteral("\nSwitching the presenter to P") : QString()));
    }
}

// A bus address that cannot exist, so the notification service is never reached.
TEST_F(TrayTest, NoticesFollowTheRoleAndGoToTheBalloonWithoutAService) {
    // No bus at all: the balloon seam gets each notice at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pandello-bus");
    QSignalSpy shown(&tray, &TrayManager::notificatorShown);
    QSignalSpy balloons(&tray, &TrayManager::balloonShown);
    LogCapture log;
    const struct {
        int state;
        bool allowed;
        const char* text;
        bool shows;
    } cases[] = {
        {0, false, "outside a session always", true}, {0, true, "", false},
        {1, false, "presenter forbids", false},       {1, true, "presenter allows", true},
        {2, false, "viewer forbids", false},          {2, true, "viewer allows", true},
    };
    // Outside a session a notice shows even when notifications are not allowed; inside, the role's
    // setting decides; an empty text never shows.
    for (const auto& c : cases) {
        state = c.state;
        notificationsAllowed = c.allowed;
        shown.clear();
        balloons.clear();
        tray.showNotificator(QString::fromLatin1(c.text));
        runEventsFor(20);
        EXPECT_EQ(shown.count(), c.shows ? 1 : 0) << c.text;
        EXPECT_EQ(balloons.count(), c.shows ? 1 : 0) << c.text;
    }
    // Every text is logged, the empty one is not.
    EXPECT_EQ(log.messages(LOG_LEVEL_INFO).size(), 5);

    // From a worker thread: once, on the GUI thread.
    state = 0;
    shown.clear();
    QThread* shownOn = nullptr;
    // The slot runs in the tray's thread, so the thread it sees is the one that delivered the
    // signal.
    QObject::connect(&tray, &TrayManager::notificatorShown, &tray,
                     [&] { shownOn = QThread::currentThread(); });
    std::thread worker([this] { tray.showNotificator(QStringLiteral("from a worker")); });
    worker.join();
    // The worker's notice is delivered through the event loop, so the test waits for it.
    ASSERT_TRUE(shown.wait(10000));
    runEventsFor(20);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(shownOn, QThread::currentThread());
}

// A notice given while the program starts, before its icon is made (the settings cannot be kept),
// reaches the icon's balloon once the icon is there: once, and never before it.
TEST(TrayNotices, ANoticeBeforeTheIconIsMadeReachesTheBalloonOnceTheIconIs) {
    // No service can be reached, so the notice must go to the icon's balloon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pandello-bus");
    Resources::init();
    QStringList balloonTexts;
    // The hook records every balloon text, so the test can see that nothing reaches it before the
    // icon exists.
    DesktopNotifier::setBalloonHook(
        [&](const QString& text, const QString&) { balloonTexts << text; });
    {
        TrayManager tray;
        QSignalSpy balloons(&tray, &TrayManager::balloonShown);
        tray.showNotificator(QStringLiteral("Your settings cannot be kept"));
        runEventsFor(50);
        // Even after the events run, no balloon has been shown, since there is no icon yet.
        EXPECT_TRUE(balloonTexts.isEmpty()) << "dropped before the icon was made";
        tray.createTrayManager();
        tray.setTrayVisible(true);
        // The held notice may already have been delivered during setTrayVisible, so a count of 1
        // passes without waiting.
        ASSERT_TRUE(balloons.count() == 1 || balloons.wait(10000));
        runEventsFor(50);
        EXPECT_EQ(balloons.count(), 1);
        EXPECT_EQ(balloons.at(0).at(0).toString(), QStringLiteral("Your settings cannot be kept"));
        // Later notices go out as they come, the held one not again.
        tray.showNotificator(QStringLiteral("later"));
        ASSERT_TRUE(balloons.wait(10000));
        runEventsFor(50);
        // The later notice goes out at once; the held one is not sent a second time, so the count
        // is 2.
        EXPECT_EQ(balloons.count(), 2);
    }
    DesktopNotifier::setBalloonHook({});
}

// A private session bus with a fake notification service; skipped when no bus daemon can be
// started.
TEST_F(TrayTest, TheNotificationServiceGetsTitleAndText) {
    OwnSessionBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toLocal8Bit());
    FakeNotificationService service;
    ASSERT_TRUE(service.serveOn(bus.address));
    QSignalSpy balloons(&tray, &TrayManager::balloonShown);
    tray.showNotificator(QStringLiteral("Bob is recording the session"));
    QTRY_COMPARE_WITH_TIMEOUT(service.received.size(), 1, 10000);
    // The service gets the program's name as title and the notice as text, recorded as
    // "title|text".
    EXPECT_EQ(service.received.first(), QStringLiteral("Pandello+|Bob is recording the session"));
    runEventsFor(50);
    // A notice the service took must not also go to the balloon.
    EXPECT_EQ(balloons.count(), 0);
}

// A bus that works but has no notification service: the notice falls back to the balloon.
TEST_F(TrayTest, ABusWithoutTheServiceFallsBackToTheBalloon) {
    OwnSessionBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toLocal8Bit());
    QSignalSpy balloons(&tray, &TrayManager::balloonShown);
    tray.showNotificator(QStringLiteral("nobody serves"));
    ASSERT_TRUE(balloons.wait(10000));
    EXPECT_EQ(balloons.at(0).at(0).toString(), QStringLiteral("nobody serves"));
}

// Marks at 600, 300 and 60 seconds left, each noticed once when the remaining time first reaches
// or passes it, even if the tick exactly on the mark never came.
TEST_F(TrayTest, ExpiryNoticesOnceEachAlsoAcrossASkippedTick) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pandello-bus");
    QSignalSpy shown(&tray, &TrayManager::notificatorShown);
    // checkExpiredTime carries the seconds left at each tick, which the loop compares below.
    QSignalSpy left(tray.veskTray(), &VESKTray::checkExpiredTime);
    presenting({person(1, "Ann", true)});
    expiry = nowSeconds + 605;
    QStringList notices;
    // Seconds left at each tick: a late tick jumps from 601 to 598 (past the mark), one from
    // 302 straight to 299, and one exactly onto 60.
    for (int secondsLeft : {605, 601, 598, 597, 302, 299, 200, 61, 60, 59, 1, 0, -3}) {
        // Moves the seconds clock so that exactly secondsLeft remain at this tick.
        nowSeconds = expiry - secondsLeft;
        tray.veskTray()->onSecondTick();
        runEventsFor(5);
        // Every tick reports its exact seconds left, including 0 and -3 past the expiry.
        EXPECT_EQ(qvariant_cast<time_t>(left.last().at(0)), time_t(secondsLeft));
    }
    for (const auto& args : shown)
        notices << args.at(0).toString();
    // Ticks at 598, 299 and 60 give the three notices; 597, 200, 59 and the rest give none again.
    EXPECT_EQ(notices, QStringList({"Session will expire in\n10 minutes.",
                                    "Session will expire in\n5 minutes.",
                                    "Session will expire in\none minute."}));

    // Without an expiry the value itself is reported and nothing is noticed.
    shown.clear();
    expiry = 0;
    tray.veskTray()->onSecondTick();
    // With no expiry set, 0 is reported.
    EXPECT_EQ(qvariant_cast<time_t>(left.last().at(0)), time_t(0));
    // Only while presenting.
    presenterRole = false;
    const int before = left.count();
    expiry = nowSeconds + 30;
    tray.veskTray()->onSecondTick();
    runEventsFor(5);
    EXPECT_EQ(left.count(), before);
    EXPECT_EQ(shown.count(), 0);

    // A later expiry (the server extended the session) brings its marks back.
    presenterRole = true;
    // 550 seconds left is past the 600 mark but not the 300 mark, so only the 10-minute notice
    // comes.
    expiry = nowSeconds + 550;
    tray.veskTray()->onSecondTick();
    runEventsFor(5);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Session will expire in\n10 minutes."));
}

// A join set to 5 is due 5000 ms after the clock's first reading of 1000; it fires only while no
// session runs, and only once.
TEST_F(TrayTest, TheAutomaticConnectFiresOnceWhenDueAndIdle) {
    QSignalSpy starts(tray.veskTray(), &VESKTray::startSessionKey);
    QSignalSpy joins(tray.veskTray(), &VESKTray::joinSessionKey);
    autoJoin = {5, "123456789", "pw", "Ann"};
    tray.veskTray()->onSecondTick();
    nowMs += 4999;
    tray.veskTray()->onSecondTick();
    EXPECT_EQ(joins.count(), 0) << "not due yet";
    nowMs += 1;
    // When due during a session the join waits; it fires at the next tick with state 0.
    state = 2; // a session runs: it waits
    tray.veskTray()->onSecondTick();
    EXPECT_EQ(joins.count(), 0);
    state = 0;
    tray.veskTray()->onSecondTick();
    ASSERT_EQ(joins.count(), 1);
    // The key, password and name are passed as given, and the hook marks the start as automatic.
    EXPECT_EQ(joins.at(0), (QVariantList{"123456789", "pw", "Ann"}));
    EXPECT_EQ(calls, QStringList({"started as auto"}));
    nowMs += 10000;
    tray.veskTray()->onSecondTick();
    EXPECT_EQ(joins.count(), 1) << "once";
    EXPECT_EQ(starts.count(), 0);
}

// Both due at the same tick: only the create fires, and the join does not go out with it.
TEST_F(TrayTest, TheAutomaticCreateComesBeforeAJoin) {
    QSignalSpy starts(tray.veskTray(), &VESKTray::startSessionKey);
    QSignalSpy joins(tray.veskTray(), &VESKTray::joinSessionKey);
    autoCreate = {2, "987654321", "", "Bob"};
    autoJoin = {1, "123456789", "", "Ann"};
    nowMs += 2000;
    tray.veskTray()->onSecondTick();
    ASSERT_EQ(starts.count(), 1);
    // The create passes the key, the empty password, the name and false.
    EXPECT_EQ(starts.at(0), (QVariantList{"987654321", "", "Bob", false}));
    EXPECT_EQ(joins.count(), 0);
}

TEST_F(TrayTest, TheConnectionLostSequenceOnTheTestClock) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pandello-bus");
    state = 2;
    people = {person(1, "Ann", true), person(2, "Me")};
    // The viewer icon is set first, which is the one the blink alternates with.
    tray.setAppropriateIconAndTooltip(true);
    QSignalSpy shown(&tray, &TrayManager::notificatorShown);

    // Back within three seconds: nothing at all.
    tray.onConnectionLost();
    // At 2999 ms the lost connection is not yet shown: no blink and no notice.
    nowMs += 2999;
    tray.checkConnectionLost();
    EXPECT_FALSE(tray.isConnectionBlinking());
    // A restore always turns the viewer overlay off, even when it had not been turned on.
    tray.onConnectionRestored();
    EXPECT_EQ(calls, QStringList({"overlay 0"}));
    calls.clear();
    phases.clear();

    tray.onConnectionLost();
    // Exactly 3000 ms starts the blink, the notice and the viewer overlay.
    nowMs += 3000;
    tray.checkConnectionLost();
    ASSERT_TRUE(tray.isConnectionBlinking());
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(shown.at(0).at(0).toString(),
              QStringLiteral("Connection to the session was lost. Reconnecting..."));
    EXPECT_EQ(calls, QStringList({"overlay 1"}));
    QStringList icons{tray.shownIconName()};
    EXPECT_TRUE(showsAPicture(tray));
    for (int i = 0; i < 5; ++i) {
        tray.blinkStep();
        icons << tray.shownIconName();
        EXPECT_TRUE(showsAPicture(tray)) << "blink phase " << i;
    }
    // Phase 1 is sent as the blink starts; then 2, 3, 4 and back to 1 over the steps.
    EXPECT_EQ(phases, (QList<int>{1, 2, 3, 4, 1, 2}));
    // The icon alternates between blank and the viewer icon, starting blank.
    EXPECT_EQ(icons, QStringList({"ti_blank", "ti_viewer", "ti_blank", "ti_viewer", "ti_blank",
                                  "ti_viewer"}));
    // A refresh of the icon ends its blink; the window's phase goes on.
    tray.setAppropriateIconAndTooltip(true);
    tray.blinkStep();
    // After the refresh the icon stays on the viewer icon, while the window's phase still moves on
    // to 3.
    EXPECT_EQ(tray.shownIconName(), QStringLiteral("ti_viewer"));
    EXPECT_EQ(phases.last(), 3);

    calls.clear();
    tray.onConnectionRestored();
    EXPECT_FALSE(tray.isConnectionBlinking());
    // A restore ends the blink and sends phase 0 to the window.
    EXPECT_EQ(tray.blinkPhase(), 0);
    EXPECT_EQ(calls, QStringList({"overlay 0"}));
    EXPECT_EQ(phases.last(), 0);

    // While presenting there is no viewer window to cover.
    state = 1;
    calls.clear();
    tray.onConnectionLost();
    nowMs += 3000;
    tray.checkConnectionLost();
    EXPECT_TRUE(tray.isConnectionBlinking());
    // While presenting, the blink still runs, but no viewer overlay is set.
    EXPECT_FALSE(calls.contains("overlay 1"));
    tray.onConnectionRestored();
}

} // namespace

// The tray beside the program's main window: its entries lead to the window, and their ticks
// follow the panels however they were shown.
class TrayWithWindowTest : public TrayTest {
protected:
    // The tray's entries and ticks follow panels registered with the real main window.
    void SetUp() override {
        // Before the tray, which listens to the window.
        window = MainWindow::Instance();
        TrayTest::SetUp();
        join = QSharedPointer<FakePanel>::create(Panel::PanelID::JoinSession, "Join", 100, 20);
        chat = QSharedPointer<FakePanel>::create(Panel::PanelID::Chat, "Chat", 100, 20);
        for (const auto& panel : {join, chat}) {
            panel->showsInTrayMenu = true;
            // Registered with the window and listed for the panels hook, so the tray and the
            // window see the same panels.
            window->registerPanel(panel);
            panels << panel;
        }
        // Builds the menu once, so shownMenu has something to read from the start.
        tray.customizeMenu();
    }
    void TearDown() override {
        // The shared pointers are dropped before the window is deleted, then the base TearDown
        // runs.
        panels.clear();
        join.clear();
        chat.clear();
        window.clear();
        MainWindow::Delete();
        TrayTest::TearDown();
    }
    // The menu the tray icon opens now, without a rebuild: the one it keeps for good.
    QStringList shownMenu() { return describe(tray.trayIcon()->contextMenu()); }

    QSharedPointer<MainWindow> window;
    QSharedPointer<FakePanel> join;
    QSharedPointer<FakePanel> chat;
};

TEST_F(TrayWithWindowTest, TicksFollowPanelsShownByTheProgramOrTheToolbar) {
    EXPECT_EQ(shownMenu(),
              QStringList({"Join Session [ ]", "Start Session", "|", "Chat [ ]", "|", "Exit"}));
    window->show();
    // The join form as the program shows it at start.
    window->showJoinSessionPanel();
    EXPECT_EQ(shownMenu().first(), QStringLiteral("Join Session [x]"));
    // A toolbar click.
    window->updatePanelsDependencyAction(chat);
    EXPECT_TRUE(shownMenu().contains("Chat [x]"));
    // Rolling the panel up clears its tick and rolling it down sets it again.
    chat->rollUpPanel();
    EXPECT_TRUE(shownMenu().contains("Chat [ ]"));
    chat->rollDownPanel();
    EXPECT_TRUE(shownMenu().contains("Chat [x]"));
    chat->hidePanel();
    EXPECT_TRUE(shownMenu().contains("Chat [ ]"));
    // A menu about to open is brought up to date too.
    join->hidePanel();
    // A menu about to open updates its ticks from the panels even with no rebuild.
    emit tray.trayIcon()->contextMenu()->aboutToShow();
    EXPECT_EQ(shownMenu().first(), QStringLiteral("Join Session [ ]"));
    // Rebuilt menus keep no old entries for a tick to land on.
    for (int i = 0; i < 3; ++i)
        tray.customizeMenu();
    // After three rebuilds only one join action remains among the menu's children.
    EXPECT_EQ(tray.currentMenu()->findChildren<QAction*>(QStringLiteral("m_actionJoinSession")).size(),
              1);
    // A tick after the rebuilds still lands on the menu the icon shows.
    window->showJoinSessionPanel();
    EXPECT_EQ(shownMenu().first(), QStringLiteral("Join Session [x]"));
}

// An entry clicked while the window is hidden brings the window back and shows its panel.
TEST_F(TrayWithWindowTest, AnEntryOfAPanelShownInTheHiddenWindowShowsTheWindow) {
    window->show();
    window->showJoinSessionPanel();
    // Closed by the user with the tray on: hidden, its panels still in it.
    window->hideMainWindow();
    ASSERT_FALSE(window->isVisible());
    // The panel counts as shown already, yet the entry brings the window back rather than hiding
    // the panel.
    trigger("Join Session");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(join->isVisible());
    EXPECT_EQ(shownMenu().first(), QStringLiteral("Join Session [x]"));
    // With the window in view the entry hides the panel again.
    trigger("Join Session");
    EXPECT_FALSE(join->isVisible());
    EXPECT_TRUE(window->isVisible());

    // A panel not shown yet comes with the window as well.
    window->hideMainWindow();
    // A panel that was never shown appears together with the hidden window.
    trigger("Chat");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(chat->isVisible());
}
