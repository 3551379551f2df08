// Joining a session through the session worker, the web service's lookup and the loopback
// session server, with a presenter in a process of its own; leaving and ending at the server;
// ending and leaving by connection state; the waiting lounge's dial-in request.
#include "app/application/appexitthread.h"
#include "app/controller/applicationstate.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "net/proxy/proxymanager.h"
#include "runtime/sessiontools.h"
#include "runtime/text.h"
#include "tests/app/threadprobe.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/logcapture.h"
#include "tests/support/lookupservice.h"
#include "tests/support/recordingvalidator.h"
#include "tests/support/serveevents.h"
#include "tests/support/sessionserver.h"
#include "tests/support/toolprocess.h"
#include "ui/session/dialogs/organizerswitchrequestdialog.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/join/waitingloungedialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace {

// The session's packets as the recorder is offered them: the first byte of each control packet.
class CodeRecorder : public NullSessionRecorder {
public:
    // Packets of length zero are skipped so data[0] is never read from an empty buffer. Only the
    // first byte of each control packet is kept, and the return value is always true.
    bool onControlData(const unsigned char* data, int length, unsigned short) override {
        if (length > 0) {
            std::lock_guard<std::mutex> hold(mutex);
            codes.append(data[0]);
        }
        return true;
    }
    // Swaps the list out under the lock, so each call returns only the codes recorded since the
    // previous call and leaves the list empty. Tests call it once before acting to throw away
    // earlier codes.
    QList<int> taken() {
        std::lock_guard<std::mutex> hold(mutex);
        QList<int> all;
        all.swap(codes);
        return all;
    }

private:
    // Guards codes, because onControlData may append from a thread other than the one that calls
    // taken.
    std::mutex mutex;
    QList<int> codes;
};

// Leave and end without a server: what the session is asked to send, by connection state.
class LeaveEndTest : public WebServiceRig {
protected:
    // Every control packet the session is asked to send lands in codes. The dialog hook counts and
    // rejects every dialog, so a test can assert that no prompt appeared (dialogsRun 0) or that
    // the organizer dialog was answered with back.
    void SetUp() override {
        WebServiceRig::SetUp();
        controller->getSessionCommunicator().setRecorder(&codes);
        MessagePrompt::setDialogHook([this](QDialog& dialog) {
            ++dialogsRun;
            dialog.reject();
        });
    }
    // The session's connection state, organizer flag and recorder are put back before the rig
    // tears down. ApplicationState::Delete then drops the singleton so the next test starts from a
    // fresh state.
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        SessionCommunicator& session = controller->getSessionCommunicator();
        session.setConnectionStateForTests(0);
        session.organizer = false;
        session.setRecorder(nullptr);
        WebServiceRig::TearDown();
        ApplicationState::Delete();
    }

    // Receives the first byte of every control packet the session is asked to send during a test.
    CodeRecorder codes;
    // Counts the dialogs the prompt hook saw; each one was rejected.
    int dialogsRun = 0;
    // Collects log lines for the count and contains checks.
    LogCapture log;
};

// Runs 14 cases: leaveOnly 0 and 1, each crossed with states 0 to 6. With leaveOnly 0 and any
// state other than 0, exactly code 8 is expected. In every other case code 6 is expected only for
// states 1 to 4. For example, leaveOnly 1 with state 5 expects nothing, and leaveOnly 0 with state
// 0 also expects nothing. Every case must end in NoSession with one language reset, one
// audioSessionMaster(false) and one credentials reset.
TEST_F(LeaveEndTest, EndSendsTheEndRequestInStatesOneToSixAndOnlyLeavesOtherwise) {
    SessionCommunicator& session = controller->getSessionCommunicator();
    for (int leaveOnly = 0; leaveOnly < 2; ++leaveOnly) {
        for (int state = 0; state <= 6; ++state) {
            SCOPED_TRACE(testing::Message() << "leaveOnly " << leaveOnly << " state " << state);
            session.setConnectionStateForTests(state);
            // Set again each round, because the previous endSession dropped the state to
            // NoSession.
            ApplicationState::Instance()->setState(ApplicationState::Presenting);
            // The spies are made inside the loop so that their counts cover this round only.
            QSignalSpy language(controller.data(), &Vesk::setDefaultLanguage);
            QSignalSpy master(controller.data(), &Vesk::audioSessionMaster);
            QSignalSpy credentials(controller.data(), &Vesk::resetAudioCredentials);
            // Discards anything recorded before this round's call.
            codes.taken();
            controller->endSession(leaveOnly);
            QList<int> expected;
            if (!leaveOnly && state != 0)
                expected = {8};
            // The session's own leave sends only while it is connected or connecting.
            else if (state >= 1 && state <= 4)
                expected = {6};
            EXPECT_EQ(codes.taken(), expected);
            EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::NoSession);
            EXPECT_EQ(language.count(), 1);
            ASSERT_EQ(master.count(), 1);
            EXPECT_FALSE(master.at(0).at(0).toBool());
            EXPECT_EQ(credentials.count(), 1);
        }
    }
    EXPECT_EQ(dialogsRun, 0);
}

// States 1 and 6 are left out here because they raise the organizer dialog (see the back-answer
// test). In the listed states an organizer's leave sends nothing and keeps the connection state.
// It still restores the parked account, resets audio credentials once and logs one detach.
TEST_F(LeaveEndTest, AnOrganizerWhoseLinkIsIdleOrConnectingSendsNothingButCleansUp) {
    SessionCommunicator& session = controller->getSessionCommunicator();
    for (int state : {0, 2, 3, 4, 5}) {
        SCOPED_TRACE(state);
        session.setConnectionStateForTests(state);
        session.organizer = true;
        // getValidTempAccount parks the account set just before; the assert makes parking a
        // precondition of the leave.
        controller->setAccount(QStringLiteral("alice"), QStringLiteral("secret"));
        controller->getValidTempAccount();
        ASSERT_TRUE(controller->isAccountParked());
        ApplicationState::Instance()->setState(ApplicationState::Presenting);
        QSignalSpy language(controller.data(), &Vesk::setDefaultLanguage);
        QSignalSpy credentials(controller.data(), &Vesk::resetAudioCredentials);
        // The log accumulates across rounds, so the detach count is taken before the leave and
        // compared against it plus one.
        const int detaches = log.count(QStringLiteral("ViewerCommunicator::detachSession"));
        controller->leaveSession();
        EXPECT_TRUE(codes.taken().isEmpty());
        EXPECT_EQ(session.getConnectionState(), state);
        EXPECT_FALSE(controller->isAccountParked());
        EXPECT_EQ(controller->getAccountUserName(), QStringLiteral("alice"));
        EXPECT_EQ(credentials.count(), 1);
        EXPECT_EQ(log.count(QStringLiteral("ViewerCommunicator::detachSession")), detaches + 1);
        // The organizer path leaves the application state and the language alone.
        EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::Presenting);
        EXPECT_EQ(language.count(), 0);
    }
    EXPECT_EQ(dialogsRun, 0);
}

// A viewer relaying sends exactly code 6 and returns to NoSession. It emits one language reset and
// logs leaveSession once.
TEST_F(LeaveEndTest, AViewersLeaveSendsTheLeaveAndResetsTheState) {
    SessionCommunicator& session = controller->getSessionCommunicator();
    session.setConnectionStateForTests(SessionCommunicator::CS_RELAY);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    QSignalSpy language(controller.data(), &Vesk::setDefaultLanguage);
    controller->leaveSession();
    EXPECT_EQ(codes.taken(), QList<int>({6}));
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::NoSession);
    EXPECT_EQ(language.count(), 1);
    EXPECT_EQ(log.count(QStringLiteral("leaveSession")), 1);
}

// In states 1 and 6 an organizer's leave raises exactly one dialog. The hook rejects it, which is
// the back answer, so nothing is sent, the state is kept, credentials are not reset and no detach
// is logged.
TEST_F(LeaveEndTest, ABackAtTheOrganizerDialogChangesNothing) {
    SessionCommunicator& session = controller->getSessionCommunicator();
    for (int state : {1, 6}) {
        SCOPED_TRACE(state);
        session.setConnectionStateForTests(state);
        session.organizer = true;
        ApplicationState::Instance()->setState(ApplicationState::Presenting);
        QSignalSpy credentials(controller.data(), &Vesk::resetAudioCredentials);
        // Reset each round so the check counts only this round's dialog.
        dialogsRun = 0;
        controller->leaveSession();
        EXPECT_EQ(dialogsRun, 1);
        EXPECT_TRUE(codes.taken().isEmpty());
        EXPECT_EQ(session.getConnectionState(), state);
        EXPECT_EQ(credentials.count(), 0);
        EXPECT_FALSE(log.contains(QStringLiteral("ViewerCommunicator::detachSession")));
        EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::Presenting);
    }
}

TEST_F(LeaveEndTest, TheWaitingLoungeAsksForItsDialInListWithItsKeyAndRetryCount) {
    // Records the catalogue requests made against the rig's service.
    CatalogueService catalogue(service);
    rememberDirect();
    start(service.url(), service.url(), controller.data());
    controller->createSessionDialogs();
    QSharedPointer<WaitingLoungeDialog> lounge = controller->getWaitingLoungeDialog();
    // The key in the session info carries dashes; the request must carry it without them, as
    // 123456789.
    lounge->setSessionInfo("<session key=\"123-456-789\"/>");
    // Forwarded as the string "3" in the request's retry field.
    lounge->setRetryCount(3);
    controller->onGetTelcoListForWaitingLounge();
    // Serves events for up to 30000 ms until exactly one telco waitingLoungeList request has
    // arrived.
    ASSERT_TRUE(serveEventsUntil([&] { return catalogue.count("telco", "waitingLoungeList") == 1; },
                                 30000));
    // Checks every telco request, not only the first one.
    for (const CatalogueService::Request& r : catalogue.requests())
        if (r.cmd == "telco") {
            EXPECT_EQ(r.field("session_key"), "123456789");
            EXPECT_EQ(r.field("retry"), "3");
        }
    controller->updateShowWaitingLounge();
    EXPECT_TRUE(lounge->isVisible());
    // Hidden again so the visible dialog does not outlive the test.
    lounge->hide();
}

// One pandello-sessionpeer process and the lines it printed.
class PeerProcess : public ToolProcess {
public:
    // Runs the tool with the given arguments; waitForLine, lines and finish come from ToolProcess.
    explicit PeerProcess(const QStringList& arguments)
        : ToolProcess(QStringLiteral("pandello-sessionpeer"), arguments) {}
};

// The controller with its session worker against the fake web service, its lookup and the
// loopback session server; the other participant runs in a process of its own.
class JoinTest : public WebServiceRig {
protected:
    // The validator accepts only direct proxies. The controller is started against the fake
    // service with the account anna is given, and the profile wait limit is lowered. The worker's
    // thread gets a probe, and signals are connected before the join panel is created and
    // registered. The prompt hook rejects every dialog, and the session thread and viewer
    // communicator start last.
    void SetUp() override {
        WebServiceRig::SetUp();
        ProxyManager::Instance()->setValidatorForTests(&validator);
        validator.works = [](const ProxyInfo& p) { return p.type == ProxyInfo::PT_DIRECT; };
        start(service.url(), service.url(), controller.data());
        service.addAccount(QStringLiteral("anna"), QStringLiteral("konto"));
        controller->getTrayManager().createTrayManager();
        // Lowered for these tests; TearDown puts back 30000.
        Vesk::setProfileWaitLimit(300);
        workers = SessionWorkerThreadController::Instance();
        probe.reset(new ThreadProbe(workers->getThread()));
        controller->connectSessionWorker();
        controller->connectPanelSlots();
        controller->createSessionDialogs();
        join = QSharedPointer<JoinSessionPanel>::create();
        MainWindow::Instance()->registerPanel(join);
        MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
        startSessionThread();
        controller->getViewerCommunicator().start();
        rememberDirect();
    }
    // Undoes SetUp roughly in reverse. The prompt hook is cleared first. The probe is disposed
    // while the worker thread it was given still exists. Then the workers, the session
    // communicator and the viewer communicator stop. The participant list is cleared so an entry
    // added by createWithAViewer does not reach the next test.
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        ThreadProbe::dispose(probe.release(), workers->getThread());
        workers->stop(true);
        AppExitThread::stopWithin(controller->getSessionCommunicator(), "SessionCommunicator");
        controller->getViewerCommunicator().stop(true);
        workers.clear();
        SessionWorkerThreadController::Delete();
        ParticipantsManager::participantsManager.clear();
        join.clear();
        Vesk::setProfileWaitLimit(30000);
        ProxyManager::Instance()->setValidatorForTests(nullptr);
        WebServiceRig::TearDown();
        ApplicationState::Delete();
    }
    // Waits until the probe reports the worker's queue empty. The GUI queue is then processed
    // twice, which gives events the worker posted, and any events those post in turn, a chance to
    // run.
    void drain() {
        ASSERT_TRUE(probe->drain());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Polls for up to 30000 ms until the session reaches CS_RELAY.
    bool relaying() {
        return serveEventsUntil(
            [this] {
                return controller->getSessionCommunicator().getConnectionState() ==
                       SessionCommunicator::CS_RELAY;
            },
            30000);
    }
    // Profile loading is asynchronous, so the helper waits up to 30000 ms for it to finish.
    void loadProfiles() {
        store().loadProfiles();
        ASSERT_TRUE(serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000));
    }
    // A presenter in a process of its own; the key of its session.
    QString presenterCreates() {
        // Creates a session on the fake service with the account added in SetUp and the session
        // password geheim. The process uses peerPool as its pool directory.
        presenter.reset(new PeerProcess(
            {QStringLiteral("create"), QStringLiteral("--url"), service.url(),
             QStringLiteral("--pool"), peerPool.path(), QStringLiteral("--user"),
             QStringLiteral("anna"), QStringLiteral("--user-password"), QStringLiteral("konto"),
             QStringLiteral("--password"), QStringLiteral("geheim"), QStringLiteral("--name"),
             QStringLiteral("Anna")}));
        // An empty result means no such line arrived; the peer's output is then printed with the
        // failure.
        const QString created = presenter->waitForLine(QStringLiteral("CREATED "));
        EXPECT_FALSE(created.isEmpty()) << presenter->lines.join('\n').toStdString();
        // Takes the second space-separated field: "CREATED 123456789" yields "123456789".
        return created.section(QLatin1Char(' '), 1);
    }
    // Posts onJoinSessionKey through the probe so that it runs on the worker thread, as a request
    // from the join form would. drain then waits until it and the events it posted have been
    // handled.
    void joinThroughTheWorker(const QString& key, const QString& password) {
        workers->start();
        // As the join form's request reaches the worker, in the worker's queue.
        SessionWorkerThread* worker = workers->getWorker();
        probe->post([worker, key, password] {
            worker->onJoinSessionKey(key, password, QStringLiteral("Bo"));
        });
        drain();
    }
    // Returns the first recorded lookup request with that command. If there is none it returns a
    // default request whose empty cmd makes the callers' checks fail.
    LookupService::Request lookupRequest(const char* cmd) const {
        for (const auto& r : lookup.requests())
            if (r.cmd == cmd)
                return r;
        return {};
    }
    // The party id this session holds, read atomically because another thread may write it.
    int ownParty() const { return controller->getSessionCommunicator().partyId.load(); }
    // The first bytes of the control packets the server received from us, in order.
    QList<int> controlCodesFromUs() const {
        // The cast to unsigned char keeps codes above 127 positive in the list.
        QList<int> seen;
        for (const SessionServer::Packet& p : server.participant(ownParty()).received)
            if (p.channel == SessionServer::CONTROL && !p.bytes.isEmpty())
                seen << static_cast<unsigned char>(p.bytes[0]);
        return seen;
    }

    // Records the validation calls and decides which proxies work (see SetUp).
    RecordingValidator validator;
    CatalogueService catalogue{service};
    SessionServer server;
    // Declared after service and server, so both are already constructed when it takes them.
    LookupService lookup{service, server};
    QSharedPointer<SessionWorkerThreadController> workers;
    // Runs tasks on the worker thread and reports when its queue is empty.
    std::unique_ptr<ThreadProbe> probe;
    QSharedPointer<JoinSessionPanel> join;
    // A fresh directory handed to each peer process as its pool.
    QTemporaryDir peerPool;
    std::unique_ptr<PeerProcess> presenter;
    LogCapture log;
};

// The presenter's raw key must have 9 characters; its shown form from getGUIKey is what the worker
// joins with. The checks cover the join log line, the username in the lookup request, the viewer
// roles, the listener, the key and password, the panel's connecting page, the recorder wiring and
// the validation calls. Leaving must then reach the server as code 6 and let the presenter exit
// with 0.
TEST_F(JoinTest, AJoinReachesRelayingUnderThePartnerIdWithTheRecorderAndTheConnectingPage) {
    const QString key = presenterCreates();
    ASSERT_EQ(key.size(), 9);
    loadProfiles();
    controller->setLastConnectionValid(false);
    // Cleared so that the loop below sees only validation calls made during this join.
    validator.clear();
    const QString shown = SessionTools::getGUIKey(key);
    joinThroughTheWorker(shown, QStringLiteral("geheim"));
    ASSERT_TRUE(relaying());
    EXPECT_EQ(log.count(QStringLiteral("-------- JOIN SESSION: ") + shown), 1);
    const LookupService::Request joined = lookupRequest("JOIN_SESSION");
    ASSERT_EQ(joined.cmd, "JOIN_SESSION");
    EXPECT_EQ(Text::decode(QString::fromStdString(joined.field("username"))),
              QStringLiteral("dovix"));
    EXPECT_TRUE(controller->isViewing());
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_TRUE(controller->isJoined());
    EXPECT_FALSE(controller->isSessionCreator());
    EXPECT_FALSE(controller->isAccountParked());
    EXPECT_GT(controller->getJoinStartTime(), 0);
    SessionCommunicator& session = controller->getSessionCommunicator();
    EXPECT_EQ(session.getEventListener(),
              static_cast<ISessionEventListener*>(&controller->getViewerCommunicator()));
    EXPECT_EQ(controller->getCurrentSessionKey(), shown);
    EXPECT_EQ(controller->getCurrentSessionPassword(), QStringLiteral("geheim"));

    // The join panel turned to its connecting page, on the GUI thread.
    ASSERT_TRUE(serveEventsUntil([this] { return join->getWidgetState() == JoinSessionPanel::Connecting; }));
    EXPECT_TRUE(join->isVisible());
    // None of the panel's calls may have come from a thread other than the GUI thread.
    EXPECT_EQ(join->offThreadCalls(), 0);

    // The recorder: the key without "-", the session's recorder, its screen requests heard by
    // both sides (each connection made once).
    SessionRecorder& recorder = controller->getSessionRecorder();
    // The recorder holds the raw key, while the controller holds the shown one (see the check
    // above).
    EXPECT_EQ(recorder.getSessionKey(), key);
    EXPECT_EQ(session.getRecorder(), static_cast<ISessionRecorder*>(&recorder));
    // The flag is reset first, so its being set afterwards proves the recorder's signal reaches
    // the provider's screen channel.
    controller->getProviderCommunicator().screenChannel().setFullScreenRequest(false);
    emit recorder.forceScreenInit();
    EXPECT_TRUE(controller->getProviderCommunicator().screenChannel().isFullScreenRequested());
    // disconnect returns true only if this connection exists, so the viewer communicator was
    // connected to the recorder's signal.
    EXPECT_TRUE(QObject::disconnect(&recorder, &ISessionRecorder::forceScreenInit,
                                    &controller->getViewerCommunicator(),
                                    &ViewerCommunicator::forceScreenInit));

    // Validation went out with the account's own password, never the session's.
    bool validated = false;
    // No validation call may carry the session password. The call made for the partner's account
    // must carry the partner password.
    for (const RecordingValidator::Call& call : validator.calls()) {
        EXPECT_NE(call.accountPassword, QStringLiteral("geheim"));
        if (call.accountUser == Text::encode(QStringLiteral("dovix"))) {
            validated = true;
            EXPECT_EQ(call.accountPassword, controller->getPartnerPassword());
        }
    }
    EXPECT_TRUE(validated);
    EXPECT_EQ(session.userPassword, controller->getPartnerPassword());

    // A viewer's leave reaches the server as 6.
    controller->leaveSession();
    EXPECT_TRUE(server.waitForPacket(ownParty(), SessionServer::CONTROL, 6, 10000));
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::NoSession);
    EXPECT_EQ(presenter->finish(), 0);
}

// With an auto-join time of 30 set, a join reaches relaying without emitting
// setPanelJoinStateConnecting, and the panel stays on its JoinSession page.
TEST_F(JoinTest, WithAnAutoJoinTimeThePanelKeepsItsPage) {
    const QString key = presenterCreates();
    loadProfiles();
    store().setAppSetting(QStringLiteral("TIME"), 30, QStringLiteral("AUTO_JOIN_SESSION"));
    ASSERT_EQ(store().getAutoJoinSessionTime(), 30);
    QSignalSpy connecting(controller.data(), &Vesk::setPanelJoinStateConnecting);
    joinThroughTheWorker(key, QStringLiteral("geheim"));
    ASSERT_TRUE(relaying());
    // The predicate is never true, so this just serves events for 200 ms, giving a late signal
    // time to arrive before the counts are checked.
    serveEventsUntil([] { return false; }, 200);
    EXPECT_EQ(connecting.count(), 0);
    EXPECT_EQ(join->getWidgetState(), JoinSessionPanel::JoinSession);
    controller->leaveSession();
    EXPECT_EQ(presenter->finish(), 0);
}

// Without a loaded profile list the joined session runs with the account set here parked and the
// user name empty. The lookup uses the partner's name. Leaving restores the name and password and
// emits one credentials reset and one audioSessionMaster(false), then logs one detach.
TEST_F(JoinTest, BeforeTheProfileListTheAccountIsParkedAndLeavingRestoresIt) {
    const QString key = presenterCreates();
    controller->setAccount(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_FALSE(store().isProfileLoaded());
    joinThroughTheWorker(key, QStringLiteral("geheim"));
    ASSERT_TRUE(relaying());
    EXPECT_TRUE(controller->isAccountParked());
    EXPECT_TRUE(controller->getAccountUserName().isEmpty());
    EXPECT_EQ(Text::decode(QString::fromStdString(lookupRequest("JOIN_SESSION").field("username"))),
              QStringLiteral("dovix"));
    QSignalSpy credentials(controller.data(), &Vesk::resetAudioCredentials);
    QSignalSpy master(controller.data(), &Vesk::audioSessionMaster);
    controller->leaveSession();
    EXPECT_TRUE(server.waitForPacket(ownParty(), SessionServer::CONTROL, 6, 10000));
    EXPECT_FALSE(controller->isAccountParked());
    EXPECT_EQ(controller->getAccountUserName(), QStringLiteral("alice"));
    EXPECT_EQ(controller->getAccountPassword(), QStringLiteral("secret"));
    EXPECT_EQ(credentials.count(), 1);
    ASSERT_EQ(master.count(), 1);
    EXPECT_FALSE(master.at(0).at(0).toBool());
    EXPECT_EQ(log.count(QStringLiteral("ViewerCommunicator::detachSession")), 1);
    EXPECT_EQ(presenter->finish(), 0);
}

// A second join started while the first is still at the lookup must not park the account, log a
// join or clear the session.
TEST_F(JoinTest, AJoinWhileBusyParksNothingAndSendsNothing) {
    controller->setAccount(QStringLiteral("alice"), QStringLiteral("secret"));
    // The first join waits at the service's lookup until the test lets it go: a join that ended
    // first, on a fast machine, would leave nothing for the second to find under way.
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::atomic<bool> asked{false};
    // The handler marks that it was reached, then blocks until open is set under the gate.
    service.setHandler(QStringLiteral("JOIN_SESSION"), [&](const XMLItem&, XMLItem&) {
        asked = true;
        std::unique_lock<std::mutex> hold(gate);
        opened.wait(hold, [&] { return open; });
    });
    // However the test ends, the held lookup answers and the handler is gone (which waits for
    // that answer) before the gate goes out of scope.
    struct LetGo {
        std::function<void()> run;
        ~LetGo() { run(); }
    } letGo{[&] {
        {
            std::lock_guard<std::mutex> hold(gate);
            open = true;
        }
        opened.notify_all();
        service.setHandler(QStringLiteral("JOIN_SESSION"), nullptr);
    }};
    SessionCommunicator& session = controller->getSessionCommunicator();
    // Joins directly on the session communicator with a different key, so the worker and the
    // controller's join path are not involved in the first join.
    session.addServerUrl(service.url());
    session.joinSession(QString(), QStringLiteral("555666777"), QString(), QStringLiteral("A"),
                        false);
    // Waits until the first join is held inside the handler; the log is printed if it never gets
    // there.
    ASSERT_TRUE(serveEventsUntil([&] { return asked.load(); }, 30000))
        << log.messages().join(QLatin1Char('\n')).toStdString();
    QString key = QStringLiteral("123456789");
    QString password;
    QString name = QStringLiteral("Bo");
    controller->joinSessionStrictKey(key, password, name);
    EXPECT_FALSE(controller->isAccountParked());
    EXPECT_EQ(controller->getAccountUserName(), QStringLiteral("alice"));
    EXPECT_FALSE(log.contains(QStringLiteral("JOIN SESSION")));
    EXPECT_FALSE(log.contains(QStringLiteral("clearSession")));
    // Ends the first join; letGo then releases the held lookup as the test returns.
    session.leaveSession();
}

// The controller creates the session as its organizer; the peer joins it.
class OrganizerLeaveTest : public JoinTest {
protected:
    // Loads profiles and starts a session as organizer through the worker, then waits for relaying
    // and the organizer flag. It runs a peer that joins with the server's key and waits for it to
    // print RELAY. The viewer's id is whichever participant id is not our own, and 0 means none
    // was found.
    void createWithAViewer() {
        loadProfiles();
        workers->start();
        SessionWorkerThread* worker = workers->getWorker();
        probe->post([worker] {
            worker->onStartSessionKey(QString(), QString(), QStringLiteral("Org"), false);
        });
        drain();
        ASSERT_TRUE(relaying());
        ASSERT_TRUE(controller->getSessionCommunicator().organizer.load());
        viewer.reset(new PeerProcess({QStringLiteral("join"), QStringLiteral("--url"),
                                      service.url(), QStringLiteral("--pool"), peerPool.path(),
                                      QStringLiteral("--key"), server.sessionKey(),
                                      QStringLiteral("--name"), QStringLiteral("Bo")}));
        ASSERT_FALSE(viewer->waitForLine(QStringLiteral("RELAY")).isEmpty())
            << viewer->lines.join('\n').toStdString();
        for (int id : server.participantIds())
            if (id != ownParty())
                viewerId = id;
        ASSERT_NE(viewerId, 0);
        // As the join handling lists a newcomer.
        auto bo = QSharedPointer<ParticipantInfo>::create(viewerId, QStringLiteral("Bo"));
        // Only those allowed to organize are offered the role.
        bo->canOrganizer = true;
        // The dialog's list reads the participants manager, so without this entry the list would
        // be empty.
        ParticipantsManager::participantsManager.addParticipant(bo);
    }
    // The organizer dialog answered as a user would: the viewer is offered; `choice` is checked
    // (for the hand-over the viewer's row is clicked instead), then OK.
    void answerWith(const char* choice) {
        // The list must hold exactly one row, Bo. For m_radioButton3 that row is selected; any
        // other choice clicks the named radio button. OK is clicked next, and a dialog still
        // visible afterwards is rejected so the hook never returns with it open.
        MessagePrompt::setDialogHook([this, choice](QDialog& dialog) {
            ++dialogsRun;
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_listParticipants"));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 1);
            EXPECT_EQ(list->item(0)->text(), QStringLiteral("Bo"));
            if (qstrcmp(choice, "m_radioButton3") == 0)
                list->setCurrentRow(0);
            else
                dialog.findChild<QRadioButton*>(QLatin1String(choice))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
            if (dialog.isVisible())
                dialog.reject();
        });
    }

    // The peer process that joined the organizer's session.
    std::unique_ptr<PeerProcess> viewer;
    int viewerId = 0;
    int dialogsRun = 0;
};

// The first choice acts like back: nothing is sent, the link stays CS_RELAY and no detach is
// logged. The second choice ends the session for everyone: code 8 is sent, the viewer prints
// ENDED, and the state returns to NoSession.
TEST_F(OrganizerLeaveTest, BackChangesNothingThenEndForEverybodyReachesTheViewer) {
    createWithAViewer();
    answerWith("m_radioButton1");
    controller->leaveSession();
    EXPECT_EQ(dialogsRun, 1);
    // Serves events for 300 ms so that any packet the first answer caused can arrive before its
    // absence is checked.
    serveEventsUntil([] { return false; }, 300);
    QList<int> codes = controlCodesFromUs();
    EXPECT_FALSE(codes.contains(6));
    EXPECT_FALSE(codes.contains(8));
    EXPECT_EQ(controller->getSessionCommunicator().getConnectionState(),
              SessionCommunicator::CS_RELAY);
    EXPECT_FALSE(log.contains(QStringLiteral("ViewerCommunicator::detachSession")));

    answerWith("m_radioButton2");
    controller->leaveSession();
    EXPECT_EQ(dialogsRun, 2);
    EXPECT_FALSE(viewer->waitForLine(QStringLiteral("ENDED")).isEmpty())
        << viewer->lines.join('\n').toStdString();
    EXPECT_TRUE(controlCodesFromUs().contains(8));
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::NoSession);
    viewer->finish();
}

// The hand-over sends two control packets, code 67 and then code 6, leaving the rest aside. The
// server must then mark the viewer as organizer, and one detach is logged.
TEST_F(OrganizerLeaveTest, AHandOverNamesTheViewerThenLeaves) {
    createWithAViewer();
    answerWith("m_radioButton3");
    controller->leaveSession();
    EXPECT_EQ(dialogsRun, 1);
    ASSERT_TRUE(server.waitForPacket(ownParty(), SessionServer::CONTROL, 6, 10000));
    QList<QByteArray> sent;
    // Keeps only the control packets whose first byte is 67 or 6, in the order the server received
    // them.
    for (const SessionServer::Packet& p : server.participant(ownParty()).received)
        if (p.channel == SessionServer::CONTROL && !p.bytes.isEmpty() &&
            (p.bytes[0] == char(67) || p.bytes[0] == char(6)))
            sent << p.bytes;
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).at(0), char(67));
    // After the code byte the packet must begin with the viewer's id in decimal digits; any bytes
    // after the id are not checked.
    EXPECT_TRUE(sent.at(0).mid(1).startsWith(QByteArray::number(viewerId)));
    // The leave is the single byte 6 and comes after the hand-over.
    EXPECT_EQ(sent.at(1), QByteArray(1, char(6)));
    // Polls the server's participant map for up to 10000 ms until the viewer's entry is marked
    // organizer.
    EXPECT_TRUE(server.waitUntil(
        [this](const std::map<int, SessionServer::Participant>& all) {
            auto found = all.find(viewerId);
            return found != all.end() && found->second.organizer;
        },
        10000));
    EXPECT_EQ(log.count(QStringLiteral("ViewerCommunicator::detachSession")), 1);
    viewer->finish();
}

} // namespace
