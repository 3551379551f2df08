// The controller's panel state: page setters and hide slots reached from other threads, attention
// for a changed panel, the viewer window's title, the back monitor, the splash, the session panel
// reset, the connection tests and small window helpers.
#include "app/application/application.h"
#include "app/controller/applicationstate.h"
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "filetransfer/ui/filetransferservices.h"
#include "model/participantsmanager.h"
#include "net/proxy/proxymanager.h"
#include "tests/app/dialoguser.h"
#include "tests/app/threadprobe.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/fakepanel.h"
#include "tests/support/serveevents.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/dialogs/presenterswitchprogressdialog.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/startsession/startsessionpanel.h"
#include "voice/ui/audiosessionpanel.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A page-switching panel of a library above the controller (the start page): reached by the
// name of its operation, it records each call with the thread it ran on.
class PagePanel : public FakePanel {
    Q_OBJECT
public:
    // The panel registers under the given id, so the window routes the start page's page switches
    // to this recorder and not to a real start panel.
    explicit PagePanel(PanelID id) : FakePanel(id, QStringLiteral("Pages"), 120, 20) {}
    struct Call {
        int state;
        bool show;
        bool onGuiThread;
    };
    // One entry per received page switch, in arrival order; tests clear it between cases and
    // compare its size and fields.
    QList<Call> calls;
    // Each call records the page, the show flag and whether it ran on the application's thread,
    // which is how the tests tell a queued hand-over from a call made on the emitting thread.
    Q_INVOKABLE void setWidgetState(int state, bool show) {
        calls.append({state, show, QThread::currentThread() == qApp->thread()});
    }
};

// The file-transfer panel of a library above the controller: its widget, built on demand,
// records the cancels it is asked for.
class VeskPanelsTest : public ::testing::Test {
protected:
    // Each test gets the controller and main window singletons and a real join panel registered
    // with the window, so join-page routes have a target in every test.
    void SetUp() override {
        controller = Vesk::Instance();
        window = MainWindow::Instance();
        join = QSharedPointer<JoinSessionPanel>::create();
        window->registerPanel(join);
    }
    // Participants are cleared and the fixture's shared pointers released before the singletons
    // are deleted, so the next test's Instance() calls build fresh objects and no stale
    // participant leaks across tests.
    void TearDown() override {
        ParticipantsManager::participantsManager.clear();
        join.clear();
        window.clear();
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        ApplicationState::Delete();
        SessionWorkerThreadController::Delete();
    }
    // Runs `emitter` on a thread of its own and waits until it has run.
    static void fromAnotherThread(const std::function<void()>& emitter) {
        // Joining at once makes the call synchronous for the test: the emits have all returned,
        // but slots queued to the GUI thread still wait until the test serves events.
        std::thread other(emitter);
        other.join();
    }
    // The returned pointer lets the test show, hide or inspect the fake panel after the window
    // holds it.
    QSharedPointer<FakePanel> addPanel(Panel::PanelID id) {
        auto panel = QSharedPointer<FakePanel>::create(id, QStringLiteral("Panel"), 120, 20);
        window->registerPanel(panel);
        return panel;
    }

    TempHome home;
    QSharedPointer<Vesk> controller;
    QSharedPointer<MainWindow> window;
    QSharedPointer<JoinSessionPanel> join;
};

// Uses the real start panel, so a page counts as reached only when its state, its visibility and
// its widget's place inside the main window all agree.
TEST_F(VeskPanelsTest, TheControllersStartPageSwitchesReachTheRegisteredStartPanel) {
    QSharedPointer<StartSessionPanel> start = Application::registerStartSessionPanel(*window);
    controller->installSessionPanelServices();
    controller->connectPanelSlots();
    controller->getConfigurationManager().createNewProfile(QStringLiteral("Standard"), true);
    // Polls with event serving, because the signals emitted from the other thread reach the panel
    // only through the GUI thread's event queue.
    const auto reaches = [&](int state) {
        return serveEventsUntil([&] {
            return start->getWidgetState() == state && start->isVisible() && start->getWidget() &&
                   window->indexOf(start->getWidget()) >= 0;
        });
    };
    fromAnotherThread([this] { emit controller->setPanelStartStateSessionLoading(); });
    ASSERT_TRUE(reaches(StartSessionPanel::Loading));
    fromAnotherThread([this] { emit controller->setPanelStartStateInstantSessions(); });
    ASSERT_TRUE(reaches(StartSessionPanel::InstantSessions));
    fromAnotherThread([this] { emit controller->setPanelStartSessionStarting(); });
    ASSERT_TRUE(reaches(StartSessionPanel::Starting));

    // The starting page's close: the controller leaves the creation and resets the panel hidden.
    controller->setConnectionFailureOnCancel(true);
    // With the failure-on-cancel flag set beforehand, clicking the starting page's close button
    // must clear it synchronously, while the panel's reset to the instant-sessions page, hidden,
    // needs served events.
    auto* title = start->startingPage()->findChild<PanelTitle*>(QStringLiteral("m_frTitle"));
    ASSERT_TRUE(title);
    title->closeButton()->click();
    EXPECT_FALSE(controller->isConnectionFailureOnCancel());
    ASSERT_TRUE(serveEventsUntil([&] {
        return start->getWidgetState() == StartSessionPanel::InstantSessions && !start->isVisible();
    }));
}

// Routes reached from three senders (the controller, the event listeners and the session worker)
// all have to land on the GUI thread, whichever thread emits.
TEST_F(VeskPanelsTest, PageSettersAndHideSlotsReachedFromOtherThreadsRunOnTheGuiThread) {
    auto start = QSharedPointer<PagePanel>::create(Panel::PanelID::StartSession);
    window->registerPanel(start);
    QSharedPointer<FakePanel> scheduler = addPanel(Panel::PanelID::Scheduler);
    controller->connectPanelSlots();
    QSharedPointer<SessionWorkerThreadController> workers = SessionWorkerThreadController::Instance();
    // The probe is allocated here and released with ThreadProbe::dispose near the end, before the
    // worker thread is stopped.
    auto* probe = new ThreadProbe(workers->getThread());
    workers->start();
    // The worker pointer is taken only once the thread runs, since the route emits below use it.
    ASSERT_TRUE(serveEventsUntil([&] { return workers->getThread().isRunning(); }));
    SessionWorkerThread* worker = workers->getWorker();
    // onStarted made the worker's own two connections on its thread.
    ASSERT_TRUE(probe->drain());

    // Each join route is checked through the join panel's own state, and for the connecting page
    // also through the widget found in the window.
    fromAnotherThread([this] { emit controller->setPanelJoinStateConnecting(); });
    ASSERT_TRUE(serveEventsUntil([this] { return join->getWidgetState() == JoinSessionPanel::Connecting; }));
    EXPECT_TRUE(join->isVisible());
    EXPECT_NE(window->findChild<JoinConnectingWidget*>(QStringLiteral("m_joinConnectingWidget")),
              nullptr);
    fromAnotherThread([] { emit g_viewerEventListener.setPanelJoinStateJoinSession(); });
    ASSERT_TRUE(serveEventsUntil([this] { return join->getWidgetState() == JoinSessionPanel::JoinSession; }));
    EXPECT_TRUE(join->isVisible());
    fromAnotherThread([this] { emit controller->joinPanelHide(); });
    ASSERT_TRUE(serveEventsUntil([this] { return !join->isVisible(); }));

    // The start page's six routes, each with its page.
    fromAnotherThread([this, worker] {
        emit controller->setPanelStartStateSessionLoading();
        emit controller->setPanelStartSessionStarting();
        emit controller->setPanelStartStateInstantSessions();
        emit g_providerEventListener.setPanelStartStateInstantSessions();
        emit worker->panelStartStateSessionLoading();
        emit worker->panelStartStateSessionSetPassword();
    });
    // Six emits from one thread must give exactly six calls, so no route is missing and none is
    // connected twice.
    ASSERT_TRUE(serveEventsUntil([&] { return start->calls.size() == 6; }));
    QList<int> states;
    for (const PagePanel::Call& call : start->calls) {
        states << call.state;
        EXPECT_TRUE(call.show);
        EXPECT_TRUE(call.onGuiThread);
    }
    // Sorting compares which pages arrived, not the order in which the queued calls were
    // delivered.
    std::sort(states.begin(), states.end());
    // The expected list holds two pairs of repeated pages because two routes each share a page
    // with another route; every entry must still carry show=true.
    EXPECT_EQ(states, QList<int>({0, 0, 1, 2, 3, 3}));

    // Both panels are shown first, so the later wait proves the hide slots actually ran.
    start->showPanel();
    scheduler->showPanel();
    fromAnotherThread([this, worker] {
        emit controller->startPanelHide();
        emit worker->panelSchedulerHide();
    });
    ASSERT_TRUE(serveEventsUntil([&] { return !start->isVisible() && !scheduler->isVisible(); }));
    // The join panel counts calls made to it off the GUI thread; zero here means none of the
    // routes above reached it directly from the emitting threads.
    EXPECT_EQ(join->offThreadCalls(), 0);
    // The probe is disposed while the worker thread still runs, and only then is the thread
    // stopped.
    ThreadProbe::dispose(probe, workers->getThread());
    workers->stop(true);
}

// The connections the initialisation makes, one row per kind of hand-over: a queued one runs its
// slot later on the GUI thread whoever emits, a direct one at once on the emitting thread, the
// blocking one holds its emitter until the slot on the GUI thread has returned; a second
// initialisation doubles none of them.
TEST_F(VeskPanelsTest, InitialisationConnectionsHandOverAsTheirKindSays) {
    auto start = QSharedPointer<PagePanel>::create(Panel::PanelID::StartSession);
    window->registerPanel(start);
    SessionWorkerThread* worker = SessionWorkerThreadController::Instance()->getWorker();
    // Initialising twice is deliberate: each queued row below must still deliver exactly one call,
    // which proves the second initialisation doubled no connection.
    controller->connectInitialisationSignals();
    controller->connectInitialisationSignals();
    // Needed for the proxy row, whose slot clears the configuration's proxy-changed flag.
    controller->connectProxyHandling();
    ConfigurationManager& store = controller->getConfigurationManager();
    // Recorded on the test's thread, which is the GUI thread, to check where the blocking row's
    // dialog was shown.
    const Qt::HANDLE gui = QThread::currentThreadId();

    // Each row emits one signal and is checked by the rule of its kind in the switch below.
    enum class Kind { Queued, Direct, Blocking };
    const struct {
        const char* name;
        Kind kind;
        std::function<void()> emitIt;
    } rows[] = {
        {"setPanelStartSessionStarting", Kind::Queued,
         [this] { emit controller->setPanelStartSessionStarting(); }},
        {"setPanelStartStateSessionLoading", Kind::Queued,
         [this] { emit controller->setPanelStartStateSessionLoading(); }},
        {"setPanelStartStateInstantSessions", Kind::Queued,
         [this] { emit controller->setPanelStartStateInstantSessions(); }},
        {"presenter listener's setPanelStartStateInstantSessions", Kind::Queued,
         [] { emit g_providerEventListener.setPanelStartStateInstantSessions(); }},
        {"session worker's panelStartStateSessionLoading", Kind::Queued,
         [worker] { emit worker->panelStartStateSessionLoading(); }},
        {"proxy manager's clearFlagIsProxySettingsChanged", Kind::Direct,
         [] { emit ProxyManager::Instance()->clearFlagIsProxySettingsChanged(); }},
        {"connectionFailureDialog", Kind::Blocking,
         [this] { emit controller->connectionFailureDialog(); }},
    };
    // SCOPED_TRACE labels any failure with the row's name, since all rows share the same
    // assertions.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        switch (row.kind) {
        case Kind::Queued:
            // Queued rows are tried once from the GUI thread and once from another thread, because
            // a queued connection must defer its slot in both cases, unlike an automatic one.
            for (bool fromGui : {true, false}) {
                start->calls.clear();
                if (fromGui)
                    row.emitIt();
                else
                    fromAnotherThread(row.emitIt);
                // Not yet, even when the GUI thread itself emitted.
                EXPECT_TRUE(start->calls.isEmpty());
                // Waits for the first delivery; the following call then keeps serving events for a
                // bounded while so that a doubled connection's second call would arrive before the
                // count is checked.
                ASSERT_TRUE(serveEventsUntil([&] { return !start->calls.isEmpty(); }));
                serveEventsUntil([] { return false; }, 50);
                ASSERT_EQ(start->calls.size(), 1);
                EXPECT_TRUE(start->calls.at(0).onGuiThread);
            }
            break;
        case Kind::Direct: {
            // Changing the proxy host raises the proxy-changed flag, which gives the direct slot
            // something observable to clear.
            store.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_WEB_PROXY_HOST,
                                QStringLiteral("proxy.test"), QString());
            ASSERT_TRUE(store.isFlagIsProxySettingsChanged());
            bool clearedAtReturn = false;
            // The flag is read on the emitting thread right after the emit returns; it can only be
            // clear there if the slot ran synchronously on that thread.
            fromAnotherThread([&] {
                row.emitIt();
                clearedAtReturn = !store.isFlagIsProxySettingsChanged();
            });
            EXPECT_TRUE(clearedAtReturn);
            break;
        }
        case Kind::Blocking: {
            // The dialog handler stores the thread it ran on and presses OK, so the blocking emit
            // can return.
            std::atomic<Qt::HANDLE> askedOn{nullptr};
            dialoguser::DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"),
                                        [&](QDialog& dialog) {
                                            askedOn = QThread::currentThreadId();
                                            dialoguser::press(dialog, "m_btnOk");
                                        });
            // -1 marks "the emit has not returned yet"; after the return it holds the number of
            // dialogs shown.
            std::atomic<int> shownAtReturn{-1};
            // A plain std::thread is used here and not fromAnotherThread: joining at once would
            // stall the GUI thread while the emitter waits on it, so neither could proceed.
            std::thread emitter([&] {
                row.emitIt();
                shownAtReturn = user.shown();
            });
            // The GUI thread has to serve events for the blocked emitter's slot to run; the wait
            // ends when the emitter stores the count.
            ASSERT_TRUE(serveEventsUntil([&] { return shownAtReturn.load() != -1; }));
            emitter.join();
            // A count of 1 at the moment of return shows the emitter was held until the dialog had
            // been shown and closed.
            EXPECT_EQ(shownAtReturn.load(), 1);
            EXPECT_EQ(askedOn.load(), gui);
            break;
        }
        }
    }
}

// Both calls are made off the GUI thread; the panel counts them and leaves its state unchanged.
TEST_F(VeskPanelsTest, TheLeastJoinPanelRefusesCallsOffTheGuiThread) {
    fromAnotherThread([this] {
        join->setWidgetState(JoinSessionPanel::Connecting, true);
        join->waitingPresenter(true);
    });
    EXPECT_EQ(join->offThreadCalls(), 2);
    // The state stays at the join-session page and the waiting flag stays clear, so neither
    // refused call had any effect.
    EXPECT_EQ(join->getWidgetState(), JoinSessionPanel::JoinSession);
    EXPECT_FALSE(join->isWaitingPresenter());
}

TEST_F(VeskPanelsTest, SignalPanelChangeAlertsAndBlinksByWhereTheUserLooks) {
    int alerts = 0;
    // The injected alert replaces the real one; each alert must ask for 10000 ms, and the counter
    // shows whether one happened.
    controller->setAlertForTests([&alerts](QWidget*, int ms) {
        EXPECT_EQ(ms, 10000);
        ++alerts;
    });
    QSharedPointer<FakePanel> chat = addPanel(Panel::PanelID::Chat);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int panelId;
        bool alert;
        bool blink;
    };
    // Alerts occur only when the main window is hidden, minimised or overlapped; a hidden or
    // rolled-up panel in a visible window only blinks its button; a panel in view does neither.
    // The case named unknown panel passes 9, for which nothing happens.
    const QList<Case> cases = {
        {"window hidden", [&] { window->hide(); }, 12, true, true},
        {"window minimised", [&] { window->showMinimized(); }, 12, true, true},
        {"window overlapped", [&] {
             window->showNormal();
             chat->showPanel();
             window->setOverlappedForTests(true);
         }, 12, true, true},
        {"panel hidden", [&] { window->showNormal(); chat->hidePanel(); }, 12, false, true},
        {"panel rolled up", [&] {
             window->showNormal();
             chat->showPanel();
             chat->setRolledUp(true);
         }, 12, false, true},
        {"panel in view", [&] {
             window->showNormal();
             chat->setRolledUp(false);
             chat->showPanel();
         }, 12, false, false},
        {"unknown panel, window hidden", [&] { window->hide(); }, 9, false, false},
    };
    // Each case first resets the overlap flag, the blink and the alert count, so no case inherits
    // state from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->setOverlappedForTests(false);
        controller->stopPanelBtnBlink(12);
        alerts = 0;
        c.arrange();
        controller->signalPanelChange(c.panelId);
        EXPECT_EQ(alerts, c.alert ? 1 : 0);
        // Blinking is checked on the toolbar button of the panel registered with addPanel, while
        // the case's id is passed to signalPanelChange.
        EXPECT_EQ(controller->getBlinkingManager().isBlinking(chat->getToolbarButton()), c.blink);
    }
    controller->stopPanelBtnBlink(12);
}

TEST_F(VeskPanelsTest, ViewerWindowTitleHeaderAndColoursFollowThePresenter) {
    // A nine-digit session number, shown in the title in groups of three separated by dashes.
    controller->setCurrentSession(QStringLiteral("123456789"), QString(), QString());
    auto viewer = QSharedPointer<ParticipantInfo>::create(7, QStringLiteral("Bo"));
    auto presenter = QSharedPointer<ParticipantInfo>::create(3, QStringLiteral("Anna"));
    // Only the participant flagged as presenter supplies the name for the title and the header;
    // the other participant is ignored.
    presenter->presenter = true;
    ParticipantsManager::participantsManager.addParticipant(viewer);
    ParticipantsManager::participantsManager.addParticipant(presenter);
    controller->setViewerWindowTitle();
    ViewerDlg& dlg = controller->getViewerDlg();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pandello+ - Anna / 123-456-789"));
    FullScreenHeader& header = dlg.header();
    EXPECT_EQ(header.text(), QStringLiteral("Anna"));
    // The header's text, shadow, gradient and border colours are fixed values checked one by one.
    EXPECT_EQ(header.textColor(), QColor(255, 255, 255));
    EXPECT_EQ(header.textShadowColor(), QColor(98, 117, 142));
    EXPECT_EQ(header.gradientTop(), QColor(160, 183, 215));
    EXPECT_EQ(header.gradientBottom(), QColor(103, 136, 178));
    EXPECT_EQ(header.borderLight(), QColor(174, 194, 220));
    EXPECT_EQ(header.borderDark(), QColor(80, 105, 138));
    // Participant lookup returns the registered pointer itself for a known id and a null pointer
    // for an id nobody has.
    EXPECT_EQ(controller->getParticipant(3), presenter);
    EXPECT_TRUE(controller->getParticipant(99).isNull());

    // With no participants the name part is empty, leaving two spaces between the separator and
    // the slash, and the header text becomes empty.
    ParticipantsManager::participantsManager.clear();
    controller->setViewerWindowTitle();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pandello+ -  / 123-456-789"));
    EXPECT_TRUE(header.text().isEmpty());

    // The pause text is a fixed three-line message.
    controller->setViewerWindowVistaPauseText();
    EXPECT_EQ(dlg.vistaPauseText(),
              QStringLiteral("Please wait...\nYou are unable to view the remote computer's "
                             "screen.\nThe remote computer may require local input in order to "
                             "continue."));
}

TEST_F(VeskPanelsTest, BackMonitorToggleShowsAndListensThenHidesAndStops) {
    // The back monitor dialog exists only after createSessionDialogs.
    controller->createSessionDialogs();
    BackMonitorDialog* monitor = controller->getBackMonitorDialog();
    ASSERT_TRUE(monitor);
    CurtainManager& curtain = controller->getCurtainManager();
    // Each toggle flips both the dialog's visibility and its registration as a curtain event
    // listener.
    controller->onToggleBackMonitor();
    EXPECT_TRUE(monitor->isVisible());
    EXPECT_TRUE(curtain.hasEventListener(monitor));
    controller->onToggleBackMonitor();
    EXPECT_FALSE(monitor->isVisible());
    EXPECT_FALSE(curtain.hasEventListener(monitor));
    // A third toggle shows it again, so that hideBackMonitor has a visible dialog to hide.
    controller->onToggleBackMonitor();
    controller->hideBackMonitor();
    EXPECT_FALSE(monitor->isVisible());
    // The listener is removed here directly; the test does not check what hideBackMonitor does to
    // it.
    curtain.removeEventListener(monitor);
}

TEST_F(VeskPanelsTest, SplashIsMadeOnceReusedThenHiddenAndDropped) {
    EXPECT_TRUE(controller->getConnectionSplash().isNull());
    // Until the first show no splash exists; a second show must reuse the same dialog and not
    // build another.
    controller->showConnectionSplash();
    QSharedPointer<PresenterSwitchProgressDialog> first = controller->getConnectionSplash();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    // A window of its own: the main window is top-level.
    EXPECT_EQ(first->parentWidget(), nullptr);
    // Centred on the primary screen's available area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centering is allowed one pixel of error on each axis, since halving odd sizes rounds.
    EXPECT_LE(std::abs(first->frameGeometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(first->frameGeometry().center().y() - area.center().y()), 1);
    controller->showConnectionSplash();
    EXPECT_EQ(controller->getConnectionSplash(), first);
    // The QPointer becomes null when the dialog is destroyed; the test's own shared pointer is
    // cleared first so only the controller's reference keeps it alive.
    QPointer<PresenterSwitchProgressDialog> watch = first.data();
    first.clear();
    controller->hideConnectionSplash();
    EXPECT_TRUE(controller->getConnectionSplash().isNull());
    EXPECT_TRUE(watch.isNull());
    // Hiding again when no splash exists must be harmless.
    controller->hideConnectionSplash();
}

// The offset on each axis is origin + (available - size) / 2. Example: available (64, 0, 936, 800)
// with width 200 gives x = 64 + 368 = 432, and height 100 in 800 gives y = 350.
TEST_F(VeskPanelsTest, CenteredPositionCountsFromTheAvailableAreasOrigin) {
    struct Case {
        const char* what;
        QRect available;
        bool horizontal;
        bool vertical;
        QPoint expected;
    };
    const QSize size(200, 100);
    const QPoint current(5, 7);
    // An axis that is not centred keeps the current coordinate: the vertical-only case keeps x = 5
    // and gets y = 30 + (770 - 100) / 2 = 365; the second-monitor case gets x = 1920 + 540 = 2460
    // and keeps y = 7.
    const QList<Case> cases = {
        {"at the origin, both", QRect(0, 0, 1000, 800), true, true, QPoint(400, 350)},
        {"panel on the left, both", QRect(64, 0, 936, 800), true, true, QPoint(432, 350)},
        {"panel on top, vertical only", QRect(0, 30, 1000, 770), false, true, QPoint(5, 365)},
        {"second monitor, horizontal only", QRect(1920, 0, 1280, 1024), true, false,
         QPoint(2460, 7)},
        {"neither axis", QRect(100, 100, 500, 500), false, false, current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Tools::centeredPosition(c.available, size, current, c.horizontal, c.vertical),
                  c.expected);
    }
}

// Across the role flags and the before/after argument, only presenting after a session switches
// the start page; the join panel returns to its form and is shown in every case except "neither,
// before a create or join".
TEST_F(VeskPanelsTest, ClearSessionPanelsOverTheRoleFlags) {
    auto start = QSharedPointer<PagePanel>::create(Panel::PanelID::StartSession);
    window->registerPanel(start);
    struct Case {
        const char* what;
        bool presenting;
        bool viewing;
        bool before;
        QList<int> startPages;
        bool joinShownAtForm;
    };
    const QList<Case> cases = {
        {"presenting after a session", true, false, false, {3}, true},
        {"presenting before a create", true, false, true, {}, true},
        {"viewing", false, true, false, {}, true},
        {"viewing before a join", false, true, true, {}, true},
        // The clearing after an end, a leave or a failure reset both flags before this runs.
        {"neither, after a session", false, false, false, {}, true},
        {"neither, before a create or join", false, false, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start->calls.clear();
        // Each case starts with the join panel on its connecting page and hidden, so the checks
        // below show what the clearing changed.
        join->setWidgetState(JoinSessionPanel::Connecting, false);
        join->hidePanel();
        // A fresh pending presenter-request dialog per case lets the test check that it is closed
        // with result 0 and that the controller drops its pointer.
        auto pending = QSharedPointer<QDialog>::create();
        QSignalSpy finished(pending.data(), &QDialog::finished);
        controller->setBecomePresenterRequestDialog(pending);
        // The master signal must be emitted exactly once per case with false, whatever the roles
        // are.
        QSignalSpy master(controller.data(), &Vesk::audioSessionMaster);
        controller->setSessionRoleForTests(c.presenting, c.viewing);
        controller->onClearSessionPanels(c.before);
        QList<int> pages;
        for (const PagePanel::Call& call : start->calls) {
            pages << call.state;
            EXPECT_TRUE(call.show);
        }
        EXPECT_EQ(pages, c.startPages);
        EXPECT_EQ(join->getWidgetState() == JoinSessionPanel::JoinSession, c.joinShownAtForm);
        EXPECT_EQ(join->isVisible(), c.joinShownAtForm);
        // The pending presenter request is closed with 0 and dropped; no voice panel, no step.
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), 0);
        EXPECT_TRUE(controller->getBecomePresenterRequestDialog().isNull());
        ASSERT_EQ(master.count(), 1);
        EXPECT_FALSE(master.at(0).at(0).toBool());
    }
}

// Clearing the session panels moves the voice panel to its join state without making it visible.
TEST_F(VeskPanelsTest, VoicePanelTakesItsJoinStateWithoutShowingAndTransfersAreCancelled) {
    auto voice = QSharedPointer<AudioSessionPanel>::create();
    window->registerPanel(voice);
    voice->setWidgetState(AudioSessionPanel::TelcoInformation, false);
    controller->onClearSessionPanels(false);
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
    EXPECT_FALSE(voice->isVisible());

    // The file-transfer panel before its widget exists: nothing; then every transfer.
    QStringList cancelled;
    FileTransferServices files;
    files.cancelAllTransfers = [&] { cancelled << QStringLiteral("all"); };
    files.cancelUserTransfers = [&](int id) { cancelled << QString::number(id); };
    FileTransferServices::install(files);
    auto transfers = QSharedPointer<FileTransferPanel>::create();
    window->registerPanel(transfers);
    // Before the transfer panel has built its widget, the cancel reaches neither service callback.
    controller->cancelAllFileTransfers(-1);
    EXPECT_EQ(transfers->fileTransferWidget(), nullptr);
    EXPECT_TRUE(cancelled.isEmpty());
    transfers->createWidget(window->centralWidget());
    // Once the widget exists, clearing the session panels cancels every transfer ("all"), and a
    // cancel for id 42 reaches the per-user callback with 42.
    controller->onClearSessionPanels(true);
    controller->cancelAllFileTransfers(42);
    EXPECT_EQ(cancelled, (QStringList{"all", "42"}));
    // An empty service set is installed again so later code cannot call lambdas that capture this
    // test's local list.
    FileTransferServices::install({});
}

TEST_F(VeskPanelsTest, ConnectionTestsOverRoleFlagsAndStates) {
    SessionCommunicator& session = controller->getSessionCommunicator();
    // Connection states 1 and 6 count as connected and 2 to 5 as connecting; 0 is neither. Bit 0
    // of roles means presenting and bit 1 viewing, so roles 3 with state 6 makes both "connected"
    // tests true.
    for (int state = 0; state <= 6; ++state) {
        const bool connected = state == 1 || state == 6;
        const bool connecting = state >= 2 && state <= 5;
        for (int roles = 0; roles < 4; ++roles) {
            const bool presenting = roles & 1;
            const bool viewing = roles & 2;
            SCOPED_TRACE(testing::Message() << "state " << state << " presenting " << presenting
                                            << " viewing " << viewing);
            session.setConnectionStateForTests(state);
            controller->setSessionRoleForTests(presenting, viewing);
            EXPECT_EQ(controller->isPresenterConnected(), presenting && connected);
            EXPECT_EQ(controller->isPresenterConnecting(), presenting && connecting);
            EXPECT_EQ(controller->isViewerConnected(), viewing && connected);
            EXPECT_EQ(controller->isViewerConnecting(), viewing && connecting);
        }
    }
    // The state is reset to 0 so the communicator leaves no connection state behind for later
    // tests.
    session.setConnectionStateForTests(0);
}

TEST_F(VeskPanelsTest, CancelJoinClearsTheFlagAndPostsEvent92WithZeros) {
    // Seen before the controller's event switch takes it.
    struct Watch : QObject {
        QList<QList<quint64>> seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == CustomEvent::registeredType()) {
                auto* custom = static_cast<CustomEvent*>(event);
                seen.append({quint64(custom->getCode()), custom->getValue1(), custom->getValue2()});
            }
            return false;
        }
    } watch;
    controller->installEventFilter(&watch);
    // The flag starts set; sending the cancel clears it at once, while the event itself only
    // arrives once events are served.
    EXPECT_TRUE(controller->isConnectionFailureOnCancel());
    controller->sendCancelJoinSession();
    EXPECT_FALSE(controller->isConnectionFailureOnCancel());
    // Posted, not run at once.
    EXPECT_TRUE(watch.seen.isEmpty());
    ASSERT_TRUE(serveEventsUntil([&] { return !watch.seen.isEmpty(); }));
    // The posted event must carry code 92 with both values zero.
    EXPECT_EQ(watch.seen.at(0), QList<quint64>({92, 0, 0}));
    controller->removeEventFilter(&watch);
}

TEST_F(VeskPanelsTest, WaitingForThePresenterDisablesTheButtonsAndSwitchesTheText) {
    QSharedPointer<FakePanel> chat = addPanel(Panel::PanelID::Chat);
    // The main window and the tray are initialised so that the toolbar action and the tray menu
    // exist to be checked.
    window->initMainWindow();
    controller->getTrayManager().createTrayManager();
    QSignalSpy menu(&controller->getTrayManager(), &TrayManager::menuRebuilt);
    join->setWidgetState(JoinSessionPanel::Connecting, true);
    auto* page = window->findChild<JoinConnectingWidget*>(QStringLiteral("m_joinConnectingWidget"));
    ASSERT_NE(page, nullptr);
    // The connecting page's own status text is kept so the test can check that stopping the wait
    // restores it.
    const QString connecting = page->statusText();
    QAction* action = join->getToolbarAction();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());

    // Starting the wait disables the join toolbar action, sets the panel's waiting flag, switches
    // the status text and rebuilds the tray menu once.
    controller->startWaitingPresenter();
    EXPECT_TRUE(controller->isWaitingForPresenter());
    EXPECT_FALSE(action->isEnabled());
    EXPECT_TRUE(join->isWaitingPresenter());
    EXPECT_EQ(page->statusText(), QStringLiteral("Awaiting presenter..."));
    EXPECT_EQ(menu.count(), 1);

    // Stopping reverses each of these, apart from the tray menu count, which is not checked again.
    controller->stopWaitingPresenter();
    EXPECT_FALSE(controller->isWaitingForPresenter());
    EXPECT_TRUE(action->isEnabled());
    EXPECT_FALSE(join->isWaitingPresenter());
    EXPECT_EQ(page->statusText(), connecting);
}

TEST_F(VeskPanelsTest, TheViewerWindowsPanelToggleShowsOrHidesTheMainWindow) {
    // The viewer window's togglePanel is connected only by connectPanelSlots; each emit flips the
    // main window between shown and hidden, so that slot runs synchronously on this thread.
    controller->connectPanelSlots();
    window->hide();
    emit controller->getViewerDlg().togglePanel();
    EXPECT_TRUE(window->isVisible());
    emit controller->getViewerDlg().togglePanel();
    EXPECT_FALSE(window->isVisible());
}

} // namespace

#include "veskpanels_test.moc"
