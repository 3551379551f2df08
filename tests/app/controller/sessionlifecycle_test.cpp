// The session's life cycle end to end: the controller creates or joins through the fake web
// service and the loopback session server, the other participants are sessions of the test's
// own (an in-process presenter with a fake screen, or joined peers), and what the controller's
// handlers did is checked where a user or a peer would see it.
#include "tests/app/sessionrig.h"

#include "app/application/application.h"
#include "app/controller/applicationstate.h"
#include "app/controller/sessionworkerthread.h"
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/participantmessages.h"
#include "presenter/desktopmonitor.h"
#include "presenter/providercommunicator.h"
#include "session/sessioncommands.h"
#include "tests/app/dialoguser.h"
#include "tests/app/fakedesktop.h"
#include "tests/presenter/providertesting.h"
#include "tests/support/eventloop.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopback.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/settings/insessionsettingspanels.h"
#include "ui/settings/settingspanel.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "app/controller/sessioninformationpage.h"
#include "ui/session/sharedscreen/welcomeinfo.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/shell/mainwindow.h"
#include "webservice/downloadmanager.h"
#include "ui/start/join/waitingloungedialog.h"
#include "runtime/sessiontools.h"
#include "runtime/text.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTreeWidgetItem>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

using namespace dialoguser;

namespace {

// A presenter in this process: its own session and presenter communicator, sharing a fake
// screen of 64x48 pixels. It creates the loopback server's session and so is its organizer.
struct PresentingPeer {
    explicit PresentingPeer(const SessionServer& server)
        : comm(std::make_unique<platform::FakeHotkeyBackend>(), desktopPlayingInto(&injector)) {
        VideoFrame picture;
        picture.ensureSize(64, 48, 0x336699);
        producer.setFrame(picture);
        comm.setScreenProducer(&producer);
        comm.controlChannel().initialize();
        comm.screenChannel().initialize();
        comm.controlChannel().start();
        comm.screenChannel().start();
        session.port = server.port();
        session.id = server.sessionId();
        session.applicationId = "Pandello+ 5.3.0 presenter";
        session.screenName = QStringLiteral("Anna");
        session.setEventListener(&comm);
        session.initialize();
        session.start();
        session.createSession(QStringLiteral("user"), QStringLiteral("pw"), server.sessionKey(),
                              QString(), false, false);
    }
    ~PresentingPeer() {
        if (attached)
            comm.detachSession();
        comm.controlChannel().stop(true);
        comm.screenChannel().stop(true);
        session.stop(true);
        session.setEventListener(nullptr);
    }
    // Serves the viewers once its session relays.
    bool present() {
        if (!serveEventsUntil(
                [&] { return session.getConnectionState() == SessionCommunicator::CS_RELAY; },
                20000))
            return false;
        comm.attachSession(&session);
        attached = true;
        return true;
    }
    int id() const { return session.partyId.load(); }
    static ProviderControlChannel::Desktop desktopPlayingInto(platform::FakeInputInjector** kept) {
        ProviderControlChannel::Desktop desktop = fakeDesktop();
        *kept = static_cast<platform::FakeInputInjector*>(desktop.injector.get());
        return desktop;
    }

    // What a viewer holding control played on this desktop; set as `comm` is made, which owns it.
    platform::FakeInputInjector* injector = nullptr;
    FakeProducer producer;
    ProviderCommunicator comm;
    LoopbackSession session;
    bool attached = false;
};

bool capturing() {
    const QSharedPointer<DesktopMonitor> monitor = DesktopMonitor::getInstance(true);
    const bool on = monitor->capturerBase().isCapturing();
    DesktopMonitor::releaseInstance();
    return on;
}

class LifeCycleTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withPresenterEvents = true;
        ControllerSessionRig::SetUp();
        controller->setSessionEventObserver([this](const CustomEvent& event) {
            handled.push_back(event.getCode());
            // What the tray showed just before the reconnection was handled: the lost and the
            // reconnected events can be served in one pass.
            if (event.getCode() == CustomEvent::SESSION_RECONNECTED)
                lostWhenReconnected = controller->getTrayManager().isConnectionLost();
        });
    }
    void TearDown() override {
        finishStart();
        controller->setSessionEventObserver({});
        presenter.reset();
        ControllerSessionRig::TearDown();
        ApplicationState::Delete();
    }
    // The holder of control as this program's list, its rows' marks, its Control row and that
    // row's mark show it, the participants named by id: "list X; rows X; row X; mark green".
    QString shownHolder(const SessionInformationPanel& information,
                        const std::map<int, QString>& names) const {
        SessionInformationWidget* widget = information.informationWidget();
        if (!widget)
            return QStringLiteral("no list");
        const auto* mark = widget->findChild<QLabel*>(QStringLiteral("m_lblImgRemoteCtrl"));
        const auto* row =
            widget->findChild<QCustomComboBox*>(QStringLiteral("m_comboRemoteControl"));
        if (!mark || !row)
            return QStringLiteral("no Control row");
        const QImage green =
            QPixmap(QStringLiteral(":/images/decoration/remote_control_active.png")).toImage();
        QStringList marked;
        for (const auto& entry : names)
            if (QTreeWidgetItem* shown = widget->itemToRenameFound(entry.first);
                shown && !shown->icon(SessionInformationWidget::ColRemote).isNull())
                marked << entry.second;
        const int holder = controller->remoteControlHolder();
        return QStringLiteral("list %1; rows %2; row %3; mark %4")
            .arg(names.count(holder) ? names.at(holder) : QString(), marked.join(','),
                 row->currentText(),
                 mark->pixmap(Qt::ReturnByValue).toImage() == green ? "green" : "grey");
    }
    bool handledEvent(int code, int times = 1, int ms = 20000) {
        return serveEventsUntil(
            [&] { return std::count(handled.begin(), handled.end(), code) >= times; }, ms);
    }
    int state() const { return ApplicationState::Instance()->getState(); }
    SessionCommunicator& session() { return controller->getSessionCommunicator(); }
    // The viewer's relays, as the controller's initialisation starts them.
    void startViewerRelays() {
        ViewerCommunicator& viewer = controller->getViewerCommunicator();
        viewer.setEventListener(&g_viewerEventListener);
        viewer.setView(&controller->getViewerDlg());
        viewer.start();
        viewerStarted = true;
    }
    // The controller joins the loopback server's session, as the session worker would.
    void joinTheSession(const QString& password = QString()) {
        QString key = server.sessionKey();
        QString pw = password;
        QString name = QStringLiteral("Bo");
        controller->joinSession(key, pw, name);
    }
    // An in-process presenter created the session and serves it; the controller joins.
    bool joinAPresentedSession() {
        presenter = std::make_unique<PresentingPeer>(server);
        if (!presenter->present())
            return false;
        lookup.adopt(server.sessionKey(), server.sessionId());
        startViewerRelays();
        joinTheSession();
        return handledEvent(CustomEvent::FIRST_SCREEN_RECEIVED);
    }
    // The events handled so far, for the failure messages.
    std::string story() const {
        QStringList codes;
        for (int code : handled)
            codes << QString::number(code);
        return codes.join(' ').toStdString();
    }
    // The controller creates and presents, as the start page's request would make it.
    bool createTheSession() {
        store().loadProfiles();
        if (!serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000))
            return false;
        QString key = QStringLiteral("123456789");
        QString password;
        QString name;
        controller->createSession(key, password, name, false);
        if (!handledEvent(CustomEvent::SESSION_CREATED))
            return false;
        own = session().partyId;
        return serverHolds(own);
    }
    // A peer joins; null unless the controller's handling listed it.
    Peer* enter(const QString& name) {
        peers.push_back(std::make_unique<Peer>(server, name));
        Peer* peer = peers.back().get();
        if (!peer->listener.waitFor("onJoinSuccess"))
            return nullptr;
        const int id = peer->id();
        return serveEventsUntil([&] { return bool(list().getParticipantById(id)); }, 20000) ? peer
                                                                                          : nullptr;
    }
    int noticesWith(const QString& text) const {
        return log.count(QStringLiteral("TrayManager::showNotificator: ") + text);
    }
    // A viewer leaves and has the join form back, its views told the list is empty. When
    // `movedWhileLeaving`, the server orders a move to a second server of the session after it
    // took the leave and before it confirms it: no connection goes there.
    void leaveToTheJoinForm(bool movedWhileLeaving) {
        controller->connectPanelSlots();
        const auto join = QSharedPointer<JoinSessionPanel>::create();
        MainWindow::Instance()->registerPanel(join);
        QList<int> listed;
        MainWindow::Hooks hooks;
        hooks.participantListUpdated = [&] { listed << list().getParticipantsCount(); };
        MainWindow::setHooks(hooks);
        ASSERT_TRUE(joinAPresentedSession()) << story();
        ASSERT_TRUE(serveEventsUntil([&] { return list().getParticipantsCount() >= 2; }, 10000));
        const int me = session().partyId.load();
        SessionServer second;
        second.setSession(server.sessionKey(), server.sessionId(), QString());
        server.setAnswerLeaves(!movedWhileLeaving);
        listed.clear();
        controller->leaveSession();
        if (movedWhileLeaving) {
            ASSERT_TRUE(server.waitForPacket(me, SessionServer::CONTROL, REQ_PARTICIPANT_LEAVE,
                                             10000));
            ASSERT_TRUE(server.orderServerSwitch(
                me, "127.0.0.1:" + QByteArray::number(second.port())));
            ASSERT_TRUE(server.answerLeave(me));
        }
        ASSERT_TRUE(handledEvent(CustomEvent::SESSION_LEFT)) << story();
        EXPECT_TRUE(serveEventsUntil([&] {
            return join->getWidgetState() == JoinSessionPanel::JoinSession && join->isVisible();
        }));
        EXPECT_EQ(list().getParticipantsCount(), 0);
        // The views hear of the emptied list once the queued clearing has run.
        EXPECT_TRUE(serveEventsUntil([&] { return !listed.isEmpty() && listed.last() == 0; }));
        EXPECT_EQ(second.handshakes(), 0);
        EXPECT_EQ(session().getConnectionState(), SessionCommunicator::CS_IDLE);
    }

    // The user left (or ended) a session and at once starts the next one, while the GUI thread
    // is busy: the server's held confirmation of `party`'s leave goes out, the session thread is
    // idle again and its report waits in this thread's queue, and `start` runs on a thread of its
    // own, as the session worker runs it, until `held` says it waits in its first steps. Only
    // then is the old leave's report handled, with everything it queued.
    bool startWhileTheLeaveIsReported(int party, std::function<void()> start,
                                      const std::function<bool()>& held) {
        if (!server.answerLeave(party) ||
            !eventually(
                [&] { return session().getConnectionState() == SessionCommunicator::CS_IDLE; },
                20000))
            return false;
        starter = std::thread(std::move(start));
        if (!eventually(held, 30000) || !handledEvent(CustomEvent::SESSION_LEFT))
            return false;
        // Queued after all the handling queued, so it runs after it.
        std::atomic<bool> served{false};
        QMetaObject::invokeMethod(
            controller.data(), [&served] { served = true; }, Qt::QueuedConnection);
        return serveEventsUntil([&] { return served.load(); }, 20000);
    }
    // Lets a start held in its first steps go on, and waits until it has returned.
    void finishStart() {
        startGoesOn = true;
        if (!starter.joinable())
            return;
        // A create waiting for the profile list stops waiting for it.
        Vesk::setProfileWaitLimit(0);
        starter.join();
    }

    // See the tests that call it. `ended`: from the tray's End Session; otherwise only this
    // presenter's connection leaves, as after handing the organizer role over.
    void createBegunBeforeTheLeaveIsHandled(bool ended) {
        controller->connectPanelSlots();
        const auto join = QSharedPointer<JoinSessionPanel>::create();
        MainWindow::Instance()->registerPanel(join);
        ASSERT_TRUE(createTheSession()) << story();
        ASSERT_TRUE(capturing());
        const int first = own;
        server.setAnswerLeaves(false);
        if (ended) {
            controller->endSession(false);
            ASSERT_TRUE(handledEvent(CustomEvent::SESSION_ENDED)) << story();
        } else {
            session().leaveSession();
        }
        ASSERT_TRUE(
            server.waitForPacket(first, SessionServer::CONTROL, REQ_PARTICIPANT_LEAVE, 10000));
        Vesk::setProfileWaitLimit(120000);
        store().markProfileListNotLoaded();
        const QString waiting =
            QStringLiteral("Vesk::createSession: Initial Profiles Status: Not Loaded!");
        ASSERT_TRUE(startWhileTheLeaveIsReported(
            first,
            [this] {
                QString key = QStringLiteral("123456789");
                QString password;
                QString name;
                controller->createSession(key, password, name, false);
            },
            [&] { return log.contains(waiting); }))
            << story();
        EXPECT_FALSE(capturing()) << "the old session's capture goes on";
        EXPECT_TRUE(controller->isPresenting());
        EXPECT_FALSE(controller->isViewing());
        EXPECT_TRUE(controller->isSessionCreator());
        EXPECT_FALSE(join->isVisible()) << "the join form is back while the session starts";
        store().loadProfiles();
        ASSERT_TRUE(handledEvent(CustomEvent::SESSION_CREATED, 2, 60000)) << story();
        finishStart();
        own = session().partyId;
        EXPECT_NE(own, first);
        EXPECT_TRUE(serverHolds(own));
        EXPECT_EQ(session().getConnectionState(), SessionCommunicator::CS_RELAY);
        EXPECT_EQ(state(), ApplicationState::Presenting);
        EXPECT_TRUE(controller->isPresenting());
        EXPECT_TRUE(capturing());
        EXPECT_FALSE(join->isVisible());
        EXPECT_TRUE(serveEventsUntil([&] { return server.presenter() == own; }, 10000));
        EXPECT_TRUE(serveEventsUntil([&] {
            return list().getParticipantsCount() == 1 && list().getParticipantById(own);
        }));
    }

    std::vector<int> handled;
    bool lostWhenReconnected = false;
    std::thread starter;
    // A held connection check of the next start has begun; it goes on once this is set.
    std::atomic<bool> checkHeld{false};
    std::atomic<bool> startGoesOn{false};
    std::unique_ptr<PresentingPeer> presenter;
    LogCapture log;
};

// The item states the curtain tells its views, in order.
struct CurtainStates : CurtainManager::EventListener {
    bool isVisible() override { return false; }
    void lockGUI() override {}
    void unlockGUI() override {}
    void onItemAdded(int, const QString&, const QString&, QIcon, bool) override {}
    void onItemRemoved(int) override {}
    void onItemChanged(int, const QString&, const QString&, const QIcon&) override {}
    void onItemStateChanged(int index, bool shown) override { states.append({index, shown}); }
    void onListStateChanged(bool) override {}
    void onListCleared() override {}
    void onPreviewUpdated(VideoFrame*) override {}
    void onPropertiesUpdated() override {}
    void onColorChanged(int) override {}
    QList<QPair<int, bool>> states;
};

} // namespace

TEST_F(LifeCycleTest, ACreatedSessionPresentsListsItselfAndAsksTheServerToMakeItPresenter) {
    auto toolbar = QSharedPointer<SessionToolbarPanel>::create();
    sessionWindow({toolbar});
    ASSERT_TRUE(createTheSession()) << story();
    EXPECT_TRUE(toolbar->isVisible()) << "the session toolbar shows by itself";
    EXPECT_EQ(state(), ApplicationState::Presenting);
    EXPECT_TRUE(capturing());
    EXPECT_TRUE(controller->isSessionCreator());
    // Asked by its own id, and the server names it.
    EXPECT_TRUE(server.waitForPacket(own, SessionServer::CONTROL, REQ_START_PRESENTER, 10000));
    EXPECT_TRUE(serveEventsUntil([&] { return server.presenter() == own; }, 10000));
    const QSharedPointer<ParticipantInfo> self = list().getParticipantById(own);
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->presenter);
    EXPECT_TRUE(self->organizer) << story();
    EXPECT_TRUE(self->color.isValid());
    EXPECT_EQ(list().getParticipantsCount(), 1) << "listed once, its own notice included";
    EXPECT_TRUE(serveEventsUntil(
        [&] { return controller->getTrayManager().currentIconName() == QStringLiteral("ti_active"); },
        5000))
        << controller->getTrayManager().currentIconName().toStdString();
}

// The tray's Start Session asks for no key: the session's panels and invitations show the one
// the server gave.
TEST_F(LifeCycleTest, ASessionCreatedWithoutAKeyTakesTheKeyTheServerGave) {
    store().loadProfiles();
    ASSERT_TRUE(serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000));
    QString key;
    QString password;
    QString name;
    controller->createSession(key, password, name, false);
    ASSERT_TRUE(handledEvent(CustomEvent::SESSION_CREATED)) << story();
    EXPECT_FALSE(server.sessionKey().isEmpty());
    EXPECT_EQ(controller->getCurrentSessionKey(), server.sessionKey());
}

// However the join panel came back while the create ran (a profile list that arrived meanwhile
// shows the panel that asked for it), a created session does not leave it shown.
TEST_F(LifeCycleTest, ACreatedSessionLeavesNoJoinPanelShown) {
    const auto join = QSharedPointer<JoinSessionPanel>::create();
    MainWindow::Instance()->registerPanel(join);
    MainWindow::Instance()->show();
    join->showPanel();
    ASSERT_TRUE(join->isVisible());
    ASSERT_TRUE(createTheSession()) << story();
    EXPECT_FALSE(join->isVisible());
}

// The application settings page, open while the user picks languages in its list, then a session
// begins: created, or joined. The page closes, whatever was picked, however often, and whether a
// session ended before; the window then offers one Settings panel, the session's.
struct SettingsPageRow {
    const char* name;
    std::vector<int> languages;
    bool sessionBefore;
    bool join;
};

class SettingsPageIntoASession : public LifeCycleTest,
                                 public ::testing::WithParamInterface<SettingsPageRow> {
protected:
    void SetUp() override {
        LifeCycleTest::SetUp();
        controller->initializeTranslationData();
        // The program's main window with its panels, toolbar and connections.
        Resources::init();
        Application::installShellHooks();
        MainWindow::Instance()->initMainWindow();
        controller->connectPanelSlots();
        controller->installSessionPanelServices();
        page = MainWindow::Instance()->getPanel(Panel::PanelID::Settings);
        presenterPage = MainWindow::Instance()->getPanel(Panel::PanelID::SessionSettings);
        viewerPage = MainWindow::Instance()->getPanel(Panel::PanelID::ViewerSettings);
        ASSERT_TRUE(page && presenterPage && viewerPage);
        // The tray's Start Session runs on the session worker, as in the program.
        SessionWorkerThreadController::Instance()->start();
        QObject::connect(&controller->getTrayManager(), &TrayManager::startSessionUseProfile,
                         SessionWorkerThreadController::Instance()->getWorker(),
                         &SessionWorkerThread::onStartSessionUseProfile, Qt::QueuedConnection);
        MainWindow::Instance()->show();
    }
    void TearDown() override {
        SessionWorkerThreadController::Instance()->stop(true);
        SessionWorkerThreadController::Delete();
        MainWindow::Instance()->hide();
        controller->setLanguage(8);
        LifeCycleTest::TearDown();
    }
    QList<QSharedPointer<Panel>> settingsPanels() const { return {page, presenterPage, viewerPage}; }
    // Opens the page and picks each language in its list, as the user does.
    void pick(const std::vector<int>& languages) {
        MainWindow::Instance()->updatePanelsDependencyAction(page);
        ASSERT_TRUE(page->isVisible());
        auto* list = page->getWidget()->findChild<QCustomComboBox*>(QStringLiteral("m_comboLanguage"));
        ASSERT_TRUE(list);
        for (int index : languages) {
            emit list->listWidget()->itemClicked(list->listWidget()->item(index));
            runEventsFor(50);
        }
    }
    // The window's Settings panels that may show now.
    QStringList offered() const {
        QStringList names;
        for (const QSharedPointer<Panel>& panel : settingsPanels())
            if (panel->canShow())
                names << QString::number(int(panel->getID()));
        return names;
    }

    QSharedPointer<Panel> page;
    QSharedPointer<Panel> presenterPage;
    QSharedPointer<Panel> viewerPage;
};

TEST_P(SettingsPageIntoASession, ThePageClosesAndTheSessionsSettingsAreTheOnlyOnes) {
    const SettingsPageRow& row = GetParam();
    if (row.sessionBefore) {
        pick({12});
        ASSERT_TRUE(createTheSession()) << story();
        ASSERT_TRUE(serveEventsUntil([&] { return !page->isVisible(); }));
        controller->endSession(false);
        ASSERT_TRUE(serveEventsUntil([&] { return state() == ApplicationState::NoSession; }));
        // Over once the server's confirmation of the leave that follows its end notice has been
        // handled (the state turns at once); the user starts the next session after that.
        ASSERT_TRUE(handledEvent(CustomEvent::SESSION_LEFT)) << story();
    }
    pick(row.languages);
    if (row.join) {
        ASSERT_TRUE(joinAPresentedSession()) << story();
    } else {
        // The tray's Start Session, as the user starts it.
        store().loadProfiles();
        ASSERT_TRUE(serveEventsUntil([this] { return store().isProfileLoaded(); }));
        controller->getTrayManager().customizeMenu();
        QAction* start = trayEntry("m_actionStartSession");
        ASSERT_TRUE(start);
        start->trigger();
        ASSERT_TRUE(handledEvent(CustomEvent::SESSION_CREATED, row.sessionBefore ? 2 : 1))
            << story();
    }
    const QString session = QString::number(int(row.join ? Panel::PanelID::ViewerSettings
                                                         : Panel::PanelID::SessionSettings));
    EXPECT_TRUE(serveEventsUntil([&] { return !page->isVisible() && offered() == QStringList{session}; },
                                 10000))
        << "page " << (page->isVisible() ? "shown" : "hidden") << ", offered "
        << offered().join(' ').toStdString();
    EXPECT_FALSE(page->getWidget()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsPageIntoASession,
    ::testing::Values(SettingsPageRow{"OneChange", {12}, false, false},
                      SettingsPageRow{"ToEnglish", {8}, false, false},
                      SettingsPageRow{"TwoChanges", {12, 17}, false, false},
                      SettingsPageRow{"AfterASessionEnded", {17}, true, false},
                      SettingsPageRow{"TwoChangesJoined", {12, 17}, false, true}),
    [](const ::testing::TestParamInfo<SettingsPageRow>& info) { return info.param.name; });

TEST_F(LifeCycleTest, AJoinedViewerShowsTheFirstScreenWithThePresenterListed) {
    auto toolbar = QSharedPointer<SessionToolbarPanel>::create();
    sessionWindow({toolbar});
    ASSERT_TRUE(joinAPresentedSession()) << story() << "\n"
                                         << log.messages().join('\n').toStdString();
    EXPECT_TRUE(toolbar->isVisible()) << "the session toolbar shows with the first screen";
    EXPECT_TRUE(std::count(handled.begin(), handled.end(), CustomEvent::VIEWER_JOIN_SUCCESS));
    EXPECT_EQ(state(), ApplicationState::Viewing);
    EXPECT_TRUE(controller->isJoined());
    const QSharedPointer<ParticipantInfo> shown = list().getPresenter();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, presenter->id());
    EXPECT_EQ(shown->name, QStringLiteral("Anna"));
    EXPECT_TRUE(shown->organizer);
    EXPECT_TRUE(serveEventsUntil([&] { return controller->getViewerDlg().isVisible(); }, 5000));
    EXPECT_FALSE(capturing()) << "a viewer grabs nothing";
    EXPECT_TRUE(serveEventsUntil(
        [&] { return controller->getTrayManager().currentIconName() == QStringLiteral("ti_viewer"); },
        5000));
    controller->getViewerDlg().hide();
}

TEST_F(LifeCycleTest, ARefusedJoinIsOneNoticeWithTheReasonAndTheReasonIsGone) {
    lookup.adopt(server.sessionKey(), server.sessionId());
    server.refuseNext(1, 104, QStringLiteral("Session locked"));
    startViewerRelays();
    joinTheSession();
    ASSERT_TRUE(handledEvent(CustomEvent::VIEWER_JOIN_FAILED));
    EXPECT_EQ(noticesWith(QStringLiteral("Failed to join the session.")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Session locked")));
    EXPECT_EQ(controller->popReason(), QString());
    EXPECT_EQ(state(), ApplicationState::NoSession);
    EXPECT_FALSE(controller->isViewing());
    EXPECT_FALSE(std::count(handled.begin(), handled.end(), CustomEvent::VIEWER_JOIN_SUCCESS));
}

namespace {

// The codes of the module messages a peer received, in order, from `sender`.
QList<int> codesFrom(const Peer& peer, int sender) {
    QList<int> codes;
    for (const PayloadListener::Message& m : peer.listener.all())
        if (m.sender == sender)
            codes << m.code;
    return codes;
}

// How often the server received a control packet beginning with `code` from `party`.
int controlPackets(const SessionServer& server, int party, unsigned char code) {
    int count = 0;
    for (const SessionServer::Packet& p : server.participant(party).received)
        if (p.channel == SessionServer::CONTROL && !p.bytes.isEmpty() &&
            static_cast<unsigned char>(p.bytes[0]) == code)
            ++count;
    return count;
}

} // namespace

// A created session welcomes its viewers: the welcome page is armed with the stored picture and
// time, the curtain takes the selected profile's items, and an organizer whose last viewer left
// welcomes the next one again.
TEST_F(LifeCycleTest, ACreateArmsTheWelcomePageAndTheProfilesCurtainAndTheOrganizerLeftAloneIsWelcomedAgain) {
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("welcome.png"));
    QImage page(40, 30, QImage::Format_RGB32);
    page.fill(Qt::red);
    ASSERT_TRUE(page.save(path));
    store().setAppSetting(ConfigurationManager::ApplicationSettings::PFN_WELCOME_SCREEN, path,
                          QString());
    store().setAppSetting(ConfigurationManager::ApplicationSettings::TTS_WELCOME_SCREEN, 25,
                          QString());
    store().loadProfiles();
    ASSERT_TRUE(serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000));
    const QSharedPointer<Profile> profile = store().getSelectedProfile();
    ASSERT_TRUE(profile);
    ApplicationSelectionPreferences* selection = profile->getApplicationSelectionPreferences();
    selection->setShowNewApps(false);
    selection->setDesktopIsVisible(true);
    selection->setTaskbarAndSystemAreVisible(false);
    selection->setWallpaperIsVisible(true);
    selection->setCorvantaIsVisible(false);
    WelcomeInfo& welcome = controller->getWelcomeInfo();
    welcome.setClock([] { return 1000LL; });
    CurtainStates curtain;
    controller->getCurtainManager().addEventListener(&curtain);
    const std::shared_ptr<void> stopListening(nullptr, [&](void*) {
        controller->getCurtainManager().removeEventListener(&curtain);
    });

    // Created as createTheSession does, without loading the profiles again.
    QString key = QStringLiteral("123456789");
    QString password;
    QString name;
    controller->createSession(key, password, name, false);
    ASSERT_TRUE(handledEvent(CustomEvent::SESSION_CREATED)) << story();
    own = session().partyId;
    ASSERT_TRUE(serverHolds(own));
    EXPECT_TRUE(welcome.isArmed());
    EXPECT_TRUE(welcome.hasPicture());
    VideoFrame frame;
    frame.ensureSize(320, 200, 0x336699);
    welcome.coverScreen(&frame, true);
    EXPECT_EQ(welcome.remainingSeconds(), 25) << "the stored time counts down";
    const QList<QPair<int, bool>> fromProfile = {
        {0, false}, {1, true}, {2, false}, {3, true}, {4, false}};
    EXPECT_EQ(curtain.states, fromProfile);

    // The page ends; a viewer comes and goes, and the next one is welcomed again.
    welcome.finish();
    ASSERT_FALSE(welcome.isArmed());
    Peer* ann = enter(QStringLiteral("Ann"));
    ASSERT_TRUE(ann) << story();
    EXPECT_FALSE(welcome.isArmed()) << "a viewer beside the organizer re-arms nothing";
    ann->session.leaveSession();
    ASSERT_TRUE(handledEvent(CustomEvent::PARTY_LEFT)) << story();
    EXPECT_TRUE(welcome.isArmed());
}

TEST_F(LifeCycleTest, TheOrganizerTellsANewcomerWhatItNeedsInOrderAndARejoinKeepsItsColour) {
    ASSERT_TRUE(createTheSession()) << story();
    // A company logo the account may show, so the newcomer's first join carries it.
    QTemporaryDir pictures;
    const QString logo = pictures.filePath(QStringLiteral("logo.png"));
    QImage picture(40, 10, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(logo));
    Permissions granted;
    granted.granted[Permissions::ALLOW_COMPANY_LOGO_CUSTOMIZATION] = true;
    store().setPermissionsForTests(granted);
    store().setAppSetting(ConfigurationManager::ApplicationSettings::PFN_COMPANY_LOGO, logo,
                          QString());

    // No resend round in between: what arrives is the join handling's alone.
    controller->setSessionSettingsIntervalsForTests(600000, 600000);
    Peer* ann = enter(QStringLiteral("Ann"));
    ASSERT_TRUE(ann) << story();
    const QList<int> firstJoin = {MM_PARTICIPANT_COLOR, MM_PARTICIPANT_COLOR, MM_EMOTION_STATUS_SEND,
                                  MM_AUDIO_STATUS_SEND, MM_PARTICIPANT_RENAMED, MM_SESSION_SETTINGS,
                                  MM_COMPANY_LOGO};
    ASSERT_TRUE(serveEventsUntil([&] { return codesFrom(*ann, own).size() >= firstJoin.size(); },
                                 20000))
        << story();
    EXPECT_EQ(codesFrom(*ann, own), firstJoin);
    const std::vector<PayloadListener::Message> told = ann->listener.all();
    // Its own colour first, then the organizer's; the state texts carry no change.
    const QSharedPointer<ParticipantInfo> listed = list().getParticipantById(ann->id());
    ASSERT_TRUE(listed);
    EXPECT_EQ(told[0].payload, ParticipantMessages::colorPayload(ann->id(), listed->color));
    EXPECT_EQ(told[1].payload.left(4), ParticipantMessages::colorPayload(own, QColor()).left(4));
    EXPECT_EQ(told[2].payload, ParticipantMessages::utf16Text(QStringLiteral("%1;0;0").arg(own)));
    EXPECT_EQ(told[4].payload,
              ParticipantMessages::utf16Text(QStringLiteral("%1,0,Org").arg(own)));
    EXPECT_TRUE(controller->isSessionSettingsTimerActive());
    EXPECT_FALSE(listed->rejoined);

    // The same participant announced again: it keeps its colour and gets no second logo.
    const QColor colour = listed->color;
    QByteArray notice(1, char(NOTIFY_PARTICIPANT_JOINED));
    notice.append(char(0));
    notice.append(QByteArray::number(ann->id())).append('\0');
    notice.append(Text::encode(QStringLiteral("Ann")).toLatin1()).append('\0');
    notice.append("<features can_chat=\"yes\"/>").append('\0');
    ASSERT_TRUE(server.inject(own, SessionServer::CONTROL, notice));
    const int before = int(firstJoin.size());
    ASSERT_TRUE(serveEventsUntil(
        [&] { return codesFrom(*ann, own).size() >= before + firstJoin.size() - 1; }, 20000));
    // A marker behind the round: whatever came of the rejoin is there once it is.
    controller->sendParticipantColor(ann->id(), 4242, QColor(0, 0, 0));
    ASSERT_TRUE(serveEventsUntil([&] { return codesFrom(*ann, own).size() >= before + firstJoin.size(); },
                                 20000));
    const QList<int> second = codesFrom(*ann, own).mid(before);
    EXPECT_EQ(second, firstJoin.mid(0, firstJoin.size() - 1) + QList<int>{MM_PARTICIPANT_COLOR});
    EXPECT_EQ(ann->listener.all()[before].payload,
              ParticipantMessages::colorPayload(ann->id(), colour));
    const QSharedPointer<ParticipantInfo> again = list().getParticipantById(ann->id());
    EXPECT_TRUE(again->rejoined);
    EXPECT_EQ(again->color, colour);
    EXPECT_EQ(list().getParticipantsCount(), 2);
}

TEST_F(LifeCycleTest, DisconnectingAViewerSends32AndRefreshesTheTray) {
    ASSERT_TRUE(createTheSession()) << story();
    Peer* ann = join(QStringLiteral("Ann"));
    ASSERT_TRUE(ann);
    QSignalSpy refreshed(&controller->getTrayManager(), &TrayManager::iconAndTooltipRefreshed);
    controller->disconnectViewer(ann->id());
    EXPECT_TRUE(server.waitForPacket(own, SessionServer::CONTROL, REQ_DISCONNECT_VIEWER, 10000));
    EXPECT_GE(refreshed.count(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("disconnectViewer: %1").arg(ann->id())));
    EXPECT_TRUE(ann->listener.waitFor("onDisconnectedByPresenter")) << ann->listener.calls().join('\n').toStdString();
}

// A newcomer takes who holds control from the organizer's report, whether the organizer presents
// or not, and every view of its own names the holder; once it has seen the presenter role move,
// the same word from an organizer who presented before comes late and names nobody.
TEST_F(LifeCycleTest, ANewcomerShowsTheHolderTheOrganizerReportsUntilItSeesTheRoleMove) {
    const auto information = QSharedPointer<SessionInformationPanel>::create();
    sessionWindow({information});
    ASSERT_TRUE(joinAPresentedSession()) << story();
    Peer* cy = enter(QStringLiteral("Cy"));
    Peer* dee = enter(QStringLiteral("Dee"));
    ASSERT_TRUE(cy && dee) << story();
    const int me = session().partyId.load();
    showSessionInformation(SessionInformationPanel::ViewerState, controller->getCurrentSessionKey(),
                           QString());
    const auto rowOf = [&](int id) {
        SessionInformationWidget* widget = information->informationWidget();
        return widget ? widget->itemToRenameFound(id) : nullptr;
    };
    ASSERT_TRUE(serveEventsUntil([&] { return rowOf(cy->id()) && rowOf(dee->id()); }));
    const std::map<int, QString> names{
        {presenter->id(), QStringLiteral("Anna")}, {cy->id(), QStringLiteral("Cy")},
        {dee->id(), QStringLiteral("Dee")}};
    const auto seen = [&] { return shownHolder(*information, names); };
    // With nobody holding control the Control row names the presenter.
    const auto expected = [](const QString& holder, const QString& presenting) {
        return QStringLiteral("list %1; rows %1; row %2; mark %3")
            .arg(holder, holder.isEmpty() ? presenting : holder,
                 holder.isEmpty() ? "grey" : "green");
    };
    const auto organizes = [&](int id) {
        server.inject(me, SessionServer::CONTROL,
                      QByteArray(1, char(NOTIFY_ORGANIZER_INFO)) + char(0x01) +
                          QByteArray::number(id) + '\0');
        ASSERT_TRUE(serveEventsUntil([&] { return session().organizerId.load() == id; }));
    };
    // `from` tells this program that `holder` holds control, then its mood, after which the
    // word was handled, whatever became of it.
    int mood = 0;
    const auto tells = [&](LoopbackSession& from, int holder) {
        const QByteArray status = ParticipantMessages::remoteStatusText(holder, true);
        from.sendModuleMessage(MM_REMOTE_CONTROL_SET_ICON, me,
                               reinterpret_cast<const unsigned char*>(status.constData()),
                               status.size());
        mood = mood % 9 + 1;
        const int sender = from.partyId.load();
        const QByteArray marker = ParticipantMessages::statusText(sender, mood, false);
        from.sendModuleMessage(MM_EMOTION_STATUS_SEND, me,
                               reinterpret_cast<const unsigned char*>(marker.constData()),
                               marker.size());
        ASSERT_TRUE(serveEventsUntil([&] {
            const QSharedPointer<ParticipantInfo> entry = list().getParticipantById(sender);
            return entry && entry->emotionStatus == mood;
        }));
    };
    const struct {
        const char* step;
        std::function<void()> act;
        const char* holder;
        const char* presenting;
    } steps[] = {
        {"Cy, who organizes and does not present, reports Dee as the holder",
         [&] {
             organizes(cy->id());
             tells(cy->session, dee->id());
         },
         "Dee", "Anna"},
        {"Anna, who organizes and presents, reports Cy as the holder",
         [&] {
             organizes(presenter->id());
             tells(presenter->session, cy->id());
         },
         "Cy", "Anna"},
        {"the role goes to Dee",
         [&] {
             server.inject(me, SessionServer::CONTROL,
                           QByteArray(1, char(NOTIFY_PRESENTER_INFO)) + char(0x01) +
                               QByteArray::number(dee->id()) + '\0');
         },
         "", "Dee"},
        {"Anna, organizing and presenting before, tells late of Cy",
         [&] { tells(presenter->session, cy->id()); }, "", "Dee"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        const QString want =
            expected(QLatin1String(step.holder), QLatin1String(step.presenting));
        EXPECT_TRUE(serveEventsUntil([&] { return seen() == want; }))
            << "seen:   " << seen().toStdString() << "\nwanted: " << want.toStdString();
    }
}

// The holder of remote control drops and comes back within the reconnect window, seen from each
// program in turn: the presenter's (this program presents and gave control from its tray), the
// holder's own (this program views and holds control of Anna's screen) and another viewer's.
// The session keeps what it knew of him, so before the drop and after his return every view of
// this program names him: the list, the rows' marks, the Control row and its mark, and the tray
// and keyboard panel of this program's side; and he is the one the presenter's side acts on,
// also after the server has announced him as a newcomer once more. The holder's own keys play on
// the presenter's desktop after his return.
struct ReturningHolderRow {
    const char* name;
    enum Side { Presents, Holds, ViewsBeside } side;
};

class ReturningHolder : public LifeCycleTest,
                        public ::testing::WithParamInterface<ReturningHolderRow> {
protected:
    void SetUp() override {
        LifeCycleTest::SetUp();
        sessionWindow({information, keyboard});
    }
    // A participant's grant as the presenter's program gives it: the viewer's control channel
    // is told, then every other participant hears of the holder.
    void annGrants(int holder, const std::vector<int>& told) {
        presenter->comm.startRemoteControl(holder);
        const QByteArray status = ParticipantMessages::remoteStatusText(holder, true);
        for (int to : told)
            presenter->session.sendModuleMessage(
                MM_REMOTE_CONTROL_SET_ICON, to,
                reinterpret_cast<const unsigned char*>(status.constData()), status.size());
    }
    // Who the presenter's side acts on: whose input it plays and the server passes on.
    int actedOn() const {
        const int played =
            presenter ? presenter->comm.controlChannel().getRemoteControlParticipant()
                      : controller->getProviderCommunicator().controlChannel()
                            .getRemoteControlParticipant();
        return played == server.remoteControlHolder() ? played : -1;
    }
    // What this program shows, in the words of `expected`.
    QString seen(const std::map<int, QString>& names) {
        QStringList parts{shownHolder(*information, names)};
        if (controller->isPresenting()) {
            QStringList ticked;
            bool disable = false;
            const std::unique_ptr<QMenu> menu(controller->getTrayManager().getRemoteControlMenu());
            for (QAction* action : menu->actions()) {
                disable = disable ||
                          action->objectName() == QLatin1String("m_actionDisableRemoteControl");
                if (action->isChecked())
                    ticked << action->text();
            }
            parts << QStringLiteral("ticked %1; disable %2").arg(ticked.join(',')).arg(disable);
        } else {
            parts << QStringLiteral("stop %1; request %2; keyboard %3; keys %4")
                         .arg(trayEntry("m_actionStopRemoteControl") != nullptr)
                         .arg(trayEntry("m_actionRequestRemoteControl") != nullptr)
                         .arg(keyboard->isVisible())
                         .arg(controller->getViewerCommunicator().isRemoteControlActive());
        }
        return parts.join(QStringLiteral("; "));
    }
    // What it should show with `holder` in control; `mine` when that is this program.
    QString expected(const QString& holder, bool mine) const {
        QStringList parts;
        parts << QStringLiteral("list %1; rows %1; row %1; mark green").arg(holder);
        if (controller->isPresenting())
            parts << QStringLiteral("ticked %1; disable 1").arg(holder);
        else
            parts << QStringLiteral("stop %1; request 0; keyboard %1; keys %1").arg(mine);
        return parts.join(QStringLiteral("; "));
    }

    QSharedPointer<SessionInformationPanel> information =
        QSharedPointer<SessionInformationPanel>::create();
    QSharedPointer<RemoteKeyboardPanel> keyboard = QSharedPointer<RemoteKeyboardPanel>::create();
};

TEST_P(ReturningHolder, EveryProgramShowsTheHolderThePresenterSideActsOn) {
    const ReturningHolderRow& row = GetParam();
    controller->getSessionSettings().getUserFeatures()->setRemoteControlEnabled(true);
    controller->getSessionSettings().getViewerFeatures()->setRemoteKeysIsAllowed(true);
    std::map<int, QString> names;
    int holder = 0;
    if (row.side == ReturningHolderRow::Presents) {
        ASSERT_TRUE(createTheSession()) << story();
        Peer* bob = enter(QStringLiteral("Bob"));
        ASSERT_TRUE(bob) << story();
        holder = bob->id();
        names = {{own, QStringLiteral("Org")}, {holder, QStringLiteral("Bob")}};
        // Given from the tray, as the user gives it.
        const std::unique_ptr<QMenu> menu(controller->getTrayManager().getRemoteControlMenu());
        QAction* give = nullptr;
        for (QAction* action : menu->actions())
            if (action->objectName() == QStringLiteral("m_actionControlTo%1").arg(holder))
                give = action;
        ASSERT_TRUE(give);
        give->trigger();
    } else {
        ASSERT_TRUE(joinAPresentedSession()) << story();
        const int me = session().partyId.load();
        names = {{me, QStringLiteral("Bo")}, {presenter->id(), QStringLiteral("Anna")}};
        showSessionInformation(SessionInformationPanel::ViewerState,
                               controller->getCurrentSessionKey(), QString());
        if (row.side == ReturningHolderRow::Holds) {
            holder = me;
            annGrants(holder, {me});
        } else {
            Peer* cy = enter(QStringLiteral("Cy"));
            ASSERT_TRUE(cy) << story();
            holder = cy->id();
            names[holder] = QStringLiteral("Cy");
            annGrants(holder, {me, holder});
        }
    }
    const bool mine = row.side == ReturningHolderRow::Holds;
    const QString want = expected(names.at(holder), mine);
    ASSERT_TRUE(serveEventsUntil([&] { return seen(names) == want && actedOn() == holder; }))
        << "seen:   " << seen(names).toStdString() << "\nwanted: " << want.toStdString()
        << "\nacted on " << actedOn();

    // He drops and comes back within the window: this program, as the holder, loses its
    // connection and makes it again; the others hear him back (and lost before, unless the
    // server noticed the loss only once he was back).
    const int back = std::count(handled.begin(), handled.end(),
                                mine ? int(CustomEvent::SESSION_RECONNECTED)
                                     : int(CustomEvent::PARTY_RECONNECTED));
    server.dropChannel(holder, SessionServer::CONTROL);
    ASSERT_TRUE(handledEvent(mine ? CustomEvent::SESSION_RECONNECTED
                                  : CustomEvent::PARTY_RECONNECTED,
                             back + 1))
        << story();
    ASSERT_TRUE(serverHolds(holder));
    EXPECT_TRUE(serveEventsUntil([&] { return seen(names) == want && actedOn() == holder; }))
        << "seen:   " << seen(names).toStdString() << "\nwanted: " << want.toStdString()
        << "\nacted on " << actedOn();
    // A server may announce him as a newcomer besides: the list keeps what it knew of him.
    QByteArray notice(1, char(NOTIFY_PARTICIPANT_JOINED));
    notice.append(char(0));
    notice.append(QByteArray::number(holder)).append('\0');
    notice.append(Text::encode(names.at(holder)).toLatin1()).append('\0');
    notice.append("<features can_chat=\"yes\"/>").append('\0');
    const int joins = std::count(handled.begin(), handled.end(), int(CustomEvent::PARTY_JOINED));
    ASSERT_TRUE(server.inject(session().partyId.load(), SessionServer::CONTROL, notice));
    ASSERT_TRUE(handledEvent(CustomEvent::PARTY_JOINED, joins + 1)) << story();
    EXPECT_TRUE(serveEventsUntil([&] { return seen(names) == want && actedOn() == holder; }))
        << "seen:   " << seen(names).toStdString() << "\nwanted: " << want.toStdString()
        << "\nacted on " << actedOn();
    if (mine) {
        // His input plays on the presenter's desktop again.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        controller->getViewerCommunicator().onControlEvent(&key);
        EXPECT_TRUE(serveEventsUntil([&] { return !presenter->injector->calls().empty(); }));
    }
    controller->getViewerDlg().hide();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReturningHolder,
    ::testing::Values(ReturningHolderRow{"ThisProgramPresents", ReturningHolderRow::Presents},
                      ReturningHolderRow{"ThisProgramHolds", ReturningHolderRow::Holds},
                      ReturningHolderRow{"ThisProgramViewsBeside", ReturningHolderRow::ViewsBeside}),
    [](const ::testing::TestParamInfo<ReturningHolderRow>& info) { return info.param.name; });

// A viewer that announced the rights to present and to take control at its join is offered in
// the tray's "Give Control" and "Switch Presenter"; giving control names it at the server.
TEST_F(LifeCycleTest, TheTrayOffersAJoinedViewerControlAndThePresenterRoleByItsRights) {
    ASSERT_TRUE(createTheSession()) << story();
    Peer* bob = enter(QStringLiteral("Bob"));
    ASSERT_TRUE(bob) << story();
    const QSharedPointer<ParticipantInfo> listed = list().getParticipantById(bob->id());
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->canRemoteControl);
    EXPECT_TRUE(listed->canPresenter);

    TrayManager& tray = controller->getTrayManager();
    // The entry of that name in the menu the tray shows (its actions are the tray's own).
    const auto entry = [](QMenu* shown, const QString& name) -> QAction* {
        const std::unique_ptr<QMenu> menu(shown);
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
        return nullptr;
    };
    QAction* presenterTo =
        entry(tray.getSwitchPresenterMenu(), QStringLiteral("m_actionSwitchTo%1").arg(bob->id()));
    ASSERT_TRUE(presenterTo);
    EXPECT_TRUE(presenterTo->isEnabled());
    QAction* give =
        entry(tray.getRemoteControlMenu(), QStringLiteral("m_actionControlTo%1").arg(bob->id()));
    ASSERT_TRUE(give);
    ASSERT_TRUE(give->isEnabled());
    give->trigger();
    EXPECT_TRUE(serveEventsUntil([&] { return server.remoteControlHolder() == bob->id(); }, 10000));
    EXPECT_FALSE(bob->next(22).isEmpty());
}

TEST_F(LifeCycleTest, ADroppedChannelIsReconnectedAndTheRolesAskedForAgain) {
    ASSERT_TRUE(createTheSession()) << story();
    ASSERT_TRUE(server.waitForPacket(own, SessionServer::CONTROL, REQ_START_PRESENTER, 10000));
    const int organizerAsks = controlPackets(server, own, REQ_INIT_ORGANIZER);
    const int presenterAsks = controlPackets(server, own, REQ_START_PRESENTER);
    server.dropChannel(own, SessionServer::CONTROL);
    ASSERT_TRUE(handledEvent(CustomEvent::CONNECTION_LOST)) << story();
    ASSERT_TRUE(handledEvent(CustomEvent::SESSION_RECONNECTED)) << story();
    EXPECT_TRUE(lostWhenReconnected);
    EXPECT_FALSE(controller->getTrayManager().isConnectionLost());
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return controlPackets(server, own, REQ_INIT_ORGANIZER) == organizerAsks + 1 &&
                   controlPackets(server, own, REQ_START_PRESENTER) == presenterAsks + 1;
        },
        10000))
        << controlPackets(server, own, REQ_INIT_ORGANIZER) << " "
        << controlPackets(server, own, REQ_START_PRESENTER);
    EXPECT_EQ(state(), ApplicationState::Presenting);
}

TEST_F(LifeCycleTest, AViewersLostConnectionShowsTheOverlayAfterTheDelayAndReconnectingClearsIt) {
    ASSERT_TRUE(joinAPresentedSession()) << story();
    const int me = session().partyId;
    // Kept away long enough for the delay to pass: the server answers no pings meanwhile.
    server.dropChannel(me, SessionServer::SCREEN);
    ASSERT_TRUE(handledEvent(CustomEvent::CONNECTION_LOST)) << story();
    EXPECT_FALSE(controller->getViewerDlg().isDisconnectedOverlay()) << "not before the delay";
    const bool reconnectedEarly =
        std::count(handled.begin(), handled.end(), CustomEvent::SESSION_RECONNECTED) > 0;
    if (!reconnectedEarly) {
        // The tray's check, as its timer runs it once the delay has passed.
        EXPECT_TRUE(serveEventsUntil(
            [&] {
                return controller->getViewerDlg().isDisconnectedOverlay() ||
                       std::count(handled.begin(), handled.end(),
                                  CustomEvent::SESSION_RECONNECTED) > 0;
            },
            20000));
    }
    ASSERT_TRUE(handledEvent(CustomEvent::SESSION_RECONNECTED)) << story();
    EXPECT_FALSE(controller->getViewerDlg().isDisconnectedOverlay());
    EXPECT_EQ(state(), ApplicationState::Viewing);
    controller->getViewerDlg().hide();
}

TEST_F(LifeCycleTest, AFailedReconnectionClearsTheSessionWithTheServersReason) {
    ASSERT_TRUE(joinAPresentedSession()) << story();
    const int me = session().partyId;
    server.refuseNext(1, 103, QStringLiteral("Reconnect refused"));
    server.dropChannel(me, SessionServer::CONTROL);
    ASSERT_TRUE(handledEvent(CustomEvent::RECONNECT_FAILED)) << story();
    EXPECT_EQ(noticesWith(QStringLiteral("Reconnect refused")), 1);
    EXPECT_EQ(controller->popReason(), QString());
    EXPECT_EQ(state(), ApplicationState::NoSession);
    EXPECT_FALSE(controller->getViewerDlg().isVisible());
    EXPECT_EQ(list().getParticipantsCount(), 0);
}

TEST_F(LifeCycleTest, AnEndedSessionIsClearedWithItsNoticeAndTheJoinFormBack) {
    controller->connectPanelSlots();
    const auto join = QSharedPointer<JoinSessionPanel>::create();
    MainWindow::Instance()->registerPanel(join);
    ASSERT_TRUE(joinAPresentedSession()) << story();
    ASSERT_FALSE(join->isVisible());
    controller->setStartParameters(true);
    presenter->session.endSession();
    ASSERT_TRUE(handledEvent(CustomEvent::SESSION_ENDED)) << story();
    EXPECT_EQ(noticesWith(QStringLiteral("The session has ended.")), 1);
    EXPECT_EQ(state(), ApplicationState::NoSession);
    EXPECT_TRUE(ApplicationState::Instance()->isEndedByTheOrganizer());
    EXPECT_FALSE(controller->hasStartParameters());
    EXPECT_FALSE(controller->getViewerDlg().isVisible());
    EXPECT_TRUE(serveEventsUntil([&] {
        return join->getWidgetState() == JoinSessionPanel::JoinSession && join->isVisible();
    }));
}

// The creator ends its own session (the tray's End Session): the window offers the join form
// again, and the Back Monitor panel, which only a running session may show, goes with it.
TEST_F(LifeCycleTest, ACreatorWhoEndedHasTheJoinFormBackAndNoBackMonitor) {
    controller->connectPanelSlots();
    controller->installSessionPanelServices();
    const auto join = QSharedPointer<JoinSessionPanel>::create();
    const auto monitor = QSharedPointer<ApplicationSelectionPanel>::create();
    MainWindow::Instance()->registerPanel(join);
    MainWindow::Instance()->registerPanel(monitor);
    // As the program's panel set-up connects them.
    QObject::connect(ApplicationState::Instance().data(), &ApplicationState::updateActionButtons,
                     MainWindow::Instance().data(), &MainWindow::onUpdateActionButtons);
    MainWindow::Instance()->show();
    ASSERT_TRUE(createTheSession()) << story();
    controller->getSessionSettings().getUserFeatures()->setApplicationSelectionEnabled(true);
    ASSERT_TRUE(serveEventsUntil([&] { return monitor->canShowInMainWindow(); }));
    MainWindow::Instance()->updatePanelsDependencyAction(monitor);
    ASSERT_TRUE(monitor->isVisible());
    ASSERT_FALSE(join->isVisible());
    controller->endSession(false);
    ASSERT_TRUE(serveEventsUntil([&] { return state() == ApplicationState::NoSession; }));
    EXPECT_TRUE(serveEventsUntil([&] {
        return join->getWidgetState() == JoinSessionPanel::JoinSession && join->isVisible() &&
               !monitor->isVisible();
    })) << story() << (monitor->isVisible() ? " (Back Monitor still shown)" : "");
}

TEST_F(LifeCycleTest, AViewerTakenOutByThePresenterIsClearedWithTheEndNotice) {
    ASSERT_TRUE(joinAPresentedSession()) << story();
    controller->setStartParameters(true);
    presenter->session.disconnectViewer(session().partyId);
    ASSERT_TRUE(handledEvent(CustomEvent::DISCONNECTED_BY_PRESENTER)) << story();
    EXPECT_EQ(noticesWith(QStringLiteral("The session has ended.")), 1);
    EXPECT_EQ(state(), ApplicationState::NoSession);
    EXPECT_FALSE(controller->hasStartParameters());
    EXPECT_FALSE(controller->isViewing());
}

TEST_F(LifeCycleTest, ClosingTheViewerWindowLeavesAsViewer) {
    ASSERT_TRUE(joinAPresentedSession()) << story();
    const int me = session().partyId;
    ViewerDlg& window = controller->getViewerDlg();
    ASSERT_TRUE(serveEventsUntil([&] { return window.isVisible(); }, 5000));
    window.close();
    ASSERT_TRUE(handledEvent(CustomEvent::CONFIRM_CLOSE_VIEWER)) << story();
    EXPECT_TRUE(server.waitForPacket(me, SessionServer::CONTROL, 6, 10000)) << "the leave";
    EXPECT_TRUE(handledEvent(CustomEvent::SESSION_LEFT)) << story();
    EXPECT_EQ(state(), ApplicationState::NoSession);
}

// After a leave the views that name participants are told the list is empty, and a viewer gets
// the join form back: also when the server orders a move to another server between taking the
// leave and confirming it, an order a leave is not overtaken by.
TEST_F(LifeCycleTest, AViewerWhoLeftHasTheJoinFormBackAndViewsOfAnEmptyList) {
    leaveToTheJoinForm(false);
}

TEST_F(LifeCycleTest, AViewerOrderedToMoveWhileLeavingHasTheJoinFormBackAllTheSame) {
    leaveToTheJoinForm(true);
}

// The presenter ends his session from the tray, or only leaves it, and at once starts the next
// one, whose create waits for the profile list, reloaded meanwhile, before it asks the server for
// anything. The old session's leave is confirmed in that time: handling it stops the old
// session's screen capture and leaves the new create as it was, which comes up presenting, its
// join panel hidden and nothing of the old session listed.
TEST_F(LifeCycleTest, ACreateBegunBeforeTheEndedSessionsLeaveIsHandledKeepsItsStateAndComesUp) {
    createBegunBeforeTheLeaveIsHandled(true);
}

TEST_F(LifeCycleTest, ACreateBegunBeforeAPresentersLeaveIsHandledKeepsItsStateAndComesUp) {
    createBegunBeforeTheLeaveIsHandled(false);
}

// A viewer leaves and at once joins again, after the connection settings were saved: the join
// checks the connection, in its first steps, and the old session's leave is confirmed in that
// time. Handling it leaves the join as it was: its page says it connects, and it views the
// presenter's screen again as a viewer.
TEST_F(LifeCycleTest, ARejoinBegunBeforeTheLeaveIsHandledKeepsItsStateAndComesUp) {
    controller->connectPanelSlots();
    const auto join = QSharedPointer<JoinSessionPanel>::create();
    MainWindow::Instance()->registerPanel(join);
    ASSERT_TRUE(joinAPresentedSession()) << story();
    const int first = session().partyId.load();
    server.setAnswerLeaves(false);
    controller->leaveSession();
    ASSERT_TRUE(server.waitForPacket(first, SessionServer::CONTROL, REQ_PARTICIPANT_LEAVE, 10000));
    using AP = ConfigurationManager::ApplicationSettings;
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    store().setAppSetting(AP::ITEM_WEB_PROXY_SOURCE,
                          store().getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, 0, group), group);
    const Qt::HANDLE gui = QThread::currentThreadId();
    validator.during = [this, gui] {
        if (QThread::currentThreadId() == gui || checkHeld.exchange(true))
            return;
        const QDeadlineTimer cap(120000);
        while (!startGoesOn.load() && !cap.hasExpired())
            QThread::msleep(5);
    };
    ASSERT_TRUE(startWhileTheLeaveIsReported(first, [this] { joinTheSession(); },
                                             [this] { return checkHeld.load(); }))
        << story();
    EXPECT_TRUE(controller->isViewing());
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_EQ(join->getWidgetState(), JoinSessionPanel::Connecting)
        << "the join form is back while the join connects";
    finishStart();
    ASSERT_TRUE(handledEvent(CustomEvent::FIRST_SCREEN_RECEIVED, 2)) << story();
    validator.during = {};
    EXPECT_TRUE(controller->isViewerConnected());
    EXPECT_EQ(state(), ApplicationState::Viewing);
    EXPECT_TRUE(list().getParticipantById(presenter->id()));
    EXPECT_TRUE(serveEventsUntil([&] { return controller->getViewerDlg().isVisible(); }, 10000));
}

TEST_F(LifeCycleTest, ClosingTheViewerWindowAsOrganizerAsksHowToLeave) {
    startViewerRelays();
    // The organizer views a session it made; its window is closed by the user.
    store().loadProfiles();
    ASSERT_TRUE(serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000));
    QString key = QStringLiteral("123456789");
    QString password;
    QString name;
    controller->createSessionViewingDirection(key, password, name, false, 1);
    ASSERT_TRUE(handledEvent(CustomEvent::SESSION_CREATED)) << story();
    DialogUser organizerDialog(QStringLiteral("OrganizerSwitchRequestDialog"),
                               [](QDialog& dialog) { dialog.reject(); });
    controller->getViewerDlg().show();
    controller->getViewerDlg().close();
    ASSERT_TRUE(handledEvent(CustomEvent::CONFIRM_CLOSE_VIEWER)) << story();
    EXPECT_EQ(organizerDialog.shown(), 1);
    // Its answer is not acted on here: the session goes on.
    EXPECT_EQ(session().getConnectionState(), SessionCommunicator::CS_RELAY);
}

namespace {

// The join form the controller turns back to, registered in the main window.
class JoinFormTest : public LifeCycleTest {
protected:
    void SetUp() override {
        LifeCycleTest::SetUp();
        controller->connectPanelSlots();
        join = QSharedPointer<JoinSessionPanel>::create();
        MainWindow::Instance()->registerPanel(join);
        startViewerRelays();
    }
    void TearDown() override {
        join.clear();
        LifeCycleTest::TearDown();
    }
    bool joinFormBack() {
        return serveEventsUntil(
            [&] { return join->getWidgetState() == JoinSessionPanel::JoinSession && join->isVisible(); },
            10000);
    }
    // A join the server never answers, caught while it waits.
    bool joinWaiting() {
        lookup.adopt(server.sessionKey(), server.sessionId());
        server.setSilent(true);
        joinTheSession();
        return serveEventsUntil(
            [&] { return session().getConnectionState() == SessionCommunicator::CS_JOINING_SESSION; },
            10000);
    }
    QSharedPointer<JoinSessionPanel> join;
};

} // namespace

// The connecting page stays while the join runs and goes with the first screen: by then the
// program views a session, in which the join panel may not be shown.
TEST_F(JoinFormTest, TheConnectingPageGoesWithTheFirstScreen) {
    MainWindow::Instance()->show();
    presenter = std::make_unique<PresentingPeer>(server);
    ASSERT_TRUE(presenter->present());
    lookup.adopt(server.sessionKey(), server.sessionId());
    joinTheSession();
    ASSERT_TRUE(serveEventsUntil([&] {
        return join->getWidgetState() == JoinSessionPanel::Connecting && join->isVisible();
    })) << story();
    ASSERT_TRUE(handledEvent(CustomEvent::FIRST_SCREEN_RECEIVED)) << story();
    EXPECT_EQ(state(), ApplicationState::Viewing);
    EXPECT_FALSE(join->isVisible());
    EXPECT_EQ(join->getWidgetState(), JoinSessionPanel::JoinSession);
    controller->getViewerDlg().hide();
}

TEST_F(JoinFormTest, AUsersCancelShowsNoFailureDialogASessionsCancelShowsItOnce) {
    DialogUser failure(QStringLiteral("ConnectionFailureNotificationDialog"),
                       [](QDialog& dialog) { dialog.reject(); });
    ASSERT_TRUE(joinWaiting());
    controller->sendCancelJoinSession();
    EXPECT_FALSE(controller->isConnectionFailureOnCancel());
    ASSERT_TRUE(handledEvent(CustomEvent::CANCEL_JOIN_SESSION)) << story();
    ASSERT_TRUE(handledEvent(CustomEvent::JOIN_CANCELLED)) << story();
    EXPECT_EQ(failure.shown(), 0);
    EXPECT_TRUE(controller->isConnectionFailureOnCancel()) << "set again for the next join";
    EXPECT_EQ(state(), ApplicationState::NoSession);

    // The same join abandoned by the session itself is a failure worth the dialog.
    ASSERT_TRUE(serveEventsUntil(
        [&] { return session().getConnectionState() == SessionCommunicator::CS_IDLE; }, 10000));
    handled.clear();
    ASSERT_TRUE(joinWaiting());
    session().leaveSession();
    ASSERT_TRUE(handledEvent(CustomEvent::JOIN_CANCELLED)) << story();
    EXPECT_EQ(failure.shown(), 1);
    EXPECT_TRUE(controller->isConnectionFailureOnCancel());
    server.setSilent(false);
}

TEST_F(JoinFormTest, ASessionServerThatCannotBeReachedEndsTheJoinWithANoticeAndTheForm) {
    lookup.adopt(server.sessionKey(), server.sessionId());
    const SockAddress closed = closedLoopbackPort();
    lookup.pointNextAt(QStringLiteral("127.0.0.1"), closed.getPort(), 100);
    joinTheSession();
    // A join that cannot talk to its server is told as the viewer's status text has it.
    ASSERT_TRUE(handledEvent(CustomEvent::UNABLE_TO_COMMUNICATE, 1, 60000)) << story();
    EXPECT_EQ(noticesWith(QStringLiteral(
                  "Unable to communicate with the server. Channel has been terminated.")),
              1);
    EXPECT_EQ(state(), ApplicationState::NoSession);
    EXPECT_FALSE(controller->isViewing());
    EXPECT_TRUE(joinFormBack());
}

// A join the session lookup cannot serve ends on the answer itself, long before any time-out: one
// notice, the join form back, the viewer's relays stopped and nothing left waiting for a screen.
TEST_F(JoinFormTest, AJoinTheLookupCannotServeEndsAtOnceWithANoticeAndTheForm) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int event;
        const char* notice;
    } cases[] = {
        {"an unknown key", [] {}, CustomEvent::VIEWER_JOIN_FAILED, "Failed to join the session."},
        {"an error answer",
         [&] { lookup.failNext(7, QStringLiteral("busy")); },
         CustomEvent::VIEWER_JOIN_FAILED, "Failed to join the session."},
        {"a lookup that cannot be reached",
         [&] {
             const SockAddress closed = closedLoopbackPort();
             session().emptyServerUrls();
             session().addServerUrl(
                 QStringLiteral("http://127.0.0.1:%1/service.aspx").arg(closed.getPort()));
         },
         CustomEvent::VIEWER_JOIN_FAILED, "Failed to join the session."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handled.clear();
        log.clear();
        c.arrange();
        QElapsedTimer clock;
        clock.start();
        joinTheSession();
        ASSERT_TRUE(handledEvent(c.event, 1, 30000)) << story();
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_TRUE(joinFormBack());
        EXPECT_EQ(noticesWith(QString::fromLatin1(c.notice)), 1);
        EXPECT_EQ(state(), ApplicationState::NoSession);
        EXPECT_FALSE(controller->isViewing());
        EXPECT_EQ(session().getConnectionState(), SessionCommunicator::CS_IDLE);
        // The viewer's relays are stopped with it.
        EXPECT_TRUE(log.contains(QStringLiteral("ViewerCommunicator::detachSession")));
    }
}

// A session with a password, joined without one: the user is asked, with the session ID shown.
TEST_F(JoinFormTest, ASessionAskingForAPasswordJoinsWithTheTypedOne) {
    server.setSessionPassword(QStringLiteral("geheim"));
    lookup.adopt(server.sessionKey(), server.sessionId(), QByteArray("geheim"));
    QString shownId;
    DialogUser asked(QStringLiteral("SessionPasswordRequestDialog"), [&](QDialog& dialog) {
        shownId = dialog.findChild<QLineEdit*>(QStringLiteral("m_txtSessionID"))->text();
        type(dialog, "m_txtPassword", QStringLiteral("geheim"));
        press(dialog, "m_btnJoinSession");
    });
    joinTheSession();
    ASSERT_TRUE(handledEvent(CustomEvent::PASSWORD_PROTECTED_SESSION)) << story();
    EXPECT_TRUE(log.contains(QStringLiteral("OnViewerAskPassword")));
    EXPECT_EQ(asked.shown(), 1);
    EXPECT_EQ(shownId, SessionTools::getGUIKey(server.sessionKey()));
    EXPECT_TRUE(handledEvent(CustomEvent::VIEWER_JOIN_SUCCESS)) << story();
    EXPECT_TRUE(serveEventsUntil(
        [&] { return session().getConnectionState() == SessionCommunicator::CS_RELAY; }, 20000));
    EXPECT_EQ(controller->getCurrentSessionPassword(), QStringLiteral("geheim"));
    EXPECT_FALSE(controller->isExiting());
}

// Closing the password question leaves the session and ends the program.
TEST_F(JoinFormTest, ClosingThePasswordQuestionLeavesTheSessionAndQuits) {
    lookup.adopt(server.sessionKey(), server.sessionId(), QByteArray("geheim"));
    DialogUser asked(QStringLiteral("SessionPasswordRequestDialog"),
                     [](QDialog& dialog) { dialog.close(); });
    joinTheSession();
    ASSERT_TRUE(handledEvent(CustomEvent::PASSWORD_PROTECTED_SESSION)) << story();
    EXPECT_EQ(asked.shown(), 1);
    EXPECT_TRUE(controller->isExiting());
    EXPECT_TRUE(serveEventsUntil(
        [&] { return session().getConnectionState() == SessionCommunicator::CS_IDLE; }, 20000));
    EXPECT_EQ(state(), ApplicationState::NoSession);
    EXPECT_FALSE(controller->isViewing());
    EXPECT_FALSE(std::count(handled.begin(), handled.end(), CustomEvent::VIEWER_JOIN_SUCCESS));
    // Later tests in this process run dialogs of their own: the application's quit, which would
    // end every later modal loop at once, is taken back.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(LifeCycleTest, ACreateThatReachesNoServerIsReportedAndTheSessionCleared) {
    const SockAddress closed = closedLoopbackPort();
    lookup.pointNextAt(QStringLiteral("127.0.0.1"), closed.getPort(), 100);
    store().loadProfiles();
    ASSERT_TRUE(serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000));
    QSignalSpy startPage(&g_providerEventListener,
                         &ProviderEventListener::setPanelStartStateInstantSessions);
    QString key = QStringLiteral("123456789");
    QString password;
    QString name;
    controller->createSession(key, password, name, false);
    ASSERT_TRUE(handledEvent(CustomEvent::SERVER_UNREACHABLE, 1, 60000)) << story();
    EXPECT_EQ(noticesWith(QStringLiteral("Unable to connect to the serverl")), 1);
    EXPECT_EQ(state(), ApplicationState::NoSession);
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_FALSE(capturing());
    EXPECT_EQ(startPage.count(), 1);
    EXPECT_FALSE(std::count(handled.begin(), handled.end(), CustomEvent::SESSION_CREATED));
}

TEST_F(JoinFormTest, ASessionWaitingForItsOrganizerShowsTheWaitUntilTheUserCancels) {
    controller->createSessionDialogs();
    const QSharedPointer<WaitingLoungeDialog> lounge = controller->getWaitingLoungeDialog();
    ASSERT_TRUE(lounge);
    lounge->setRetryCount(3);
    lookup.reserve(server.sessionKey());
    joinTheSession();
    ASSERT_TRUE(handledEvent(CustomEvent::WAITING_ORGANIZER)) << story();
    EXPECT_TRUE(controller->isWaitingForPresenter());
    EXPECT_TRUE(join->isWaitingPresenter());
    EXPECT_EQ(lounge->getRetryCount(), 0);
    // The join goes on asking; the user gives up.
    controller->sendCancelJoinSession();
    ASSERT_TRUE(handledEvent(CustomEvent::JOIN_CANCELLED, 1, 30000)) << story();
    EXPECT_FALSE(controller->isWaitingForPresenter());
    // Also once the lounge's delay has passed.
    serveEventsUntil([] { return false; }, 600);
    EXPECT_FALSE(lounge->isVisible());
    EXPECT_EQ(state(), ApplicationState::NoSession);
}

TEST_F(JoinFormTest, AReservedSessionShowsItsLoungeWithDialInListAndPictureUntilTheUserCloses) {
    MainWindow::Hooks hooks;
    hooks.settingsStore = [this] { return &store(); };
    MainWindow::setHooks(hooks);
    controller->installSessionPanelServices();
    controller->createSessionDialogs();
    const QSharedPointer<WaitingLoungeDialog> lounge = controller->getWaitingLoungeDialog();
    ASSERT_TRUE(lounge);
    // The download manager's lounge hooks, as the controller's initialisation installs them.
    DownloadManager::Callbacks calls;
    calls.hasWaitingLounge = [] { return true; };
    calls.waitingLoungePath = [lounge] { return lounge->getFilePath(); };
    calls.waitingLoungeSaved = [lounge] {
        lounge->setUseDefaultPicture(false);
        lounge->updateImage();
    };
    controller->getDownloadManager().setCallbacks(calls);
    controller->getDownloadManager().initialize();
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    service.setGetAnswer(QStringLiteral("/lounge.png"), png);
    lookup.reserve(server.sessionKey(), service.address(QStringLiteral("/lounge.png?1:a")));

    join->setWidgetState(JoinSessionPanel::StateConnecting, true);
    joinTheSession();
    ASSERT_TRUE(handledEvent(CustomEvent::WAITING_ORGANIZER)) << story();
    ASSERT_NE(join->connectingView(), nullptr);
    EXPECT_EQ(join->connectingView()->statusText(), QStringLiteral("Awaiting presenter..."));
    ASSERT_TRUE(serveEventsUntil([&] { return lounge->isVisible(); }, 10000));
    auto text = [&](const char* name) { return lounge->findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text("m_lblTopicVar"), QStringLiteral("Quarterly review"));
    EXPECT_EQ(text("m_lblOrganizerVar"), QStringLiteral("Anna Berg"));
    EXPECT_EQ(text("m_lblDurationVar"), QStringLiteral("1 hour 30 min"));
    EXPECT_EQ(text("m_lblTimeZoneVar"), QStringLiteral("Berlin"));
    EXPECT_EQ(text("m_lblSessionIDVar"), WaitingLoungeDialog::sessionIdText(server.sessionKey()));
    // The catalogue's dial-in list opens the call section.
    EXPECT_TRUE(serveEventsUntil([&] { return lounge->height() == 588; }, 30000))
        << catalogue.count("telco", "waitingLoungeList");
    // The picture is downloaded and shown from the next update on.
    ASSERT_TRUE(serveEventsUntil([&] { return !lounge->usesDefaultPicture(); }, 30000));
    EXPECT_EQ(lounge->picture().size(), QSize(64, 32));

    // Closing the lounge leaves: the join form comes back, without a failure dialog.
    DialogUser failure(QStringLiteral("ConnectionFailureNotificationDialog"),
                       [](QDialog& dialog) { dialog.reject(); });
    lounge->close();
    EXPECT_TRUE(joinFormBack());
    EXPECT_EQ(failure.shown(), 0);
    EXPECT_FALSE(lounge->isVisible());
}
