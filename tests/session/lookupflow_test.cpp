// Creating and joining sessions end to end: the lookup through the fake web service, then the
// channels to the loopback session server, each participant on its own session thread.
#include "tests/session/sessiontesting.h"

#include "runtime/text.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/recordingvalidator.h"
#include "tests/support/scriptedproxy.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture registers this account with the fake web service, and create() logs in with it.
const QString ACCOUNT = QStringLiteral("anna");
// Not 8-bit ASCII: the withdrawal must key its request exactly as the create did.
const QString ACCOUNT_PASSWORD = QStringLiteral("pässwort€");

// A listener that leaves the session the first time the web service has answered.
class LeavingListener : public RecordingListener {
public:
    // The test must set this before create(); the handler calls through it without a null check.
    SessionCommunicator* session = nullptr;
    void onTestingConnectionCompleted() override {
        RecordingListener::onTestingConnectionCompleted();
        // exchange returns the old value, so only the first call sees false and leaves; later
        // calls do nothing.
        if (!left.exchange(true))
            session->leaveSession();
    }
    // Atomic because the flag is touched from the session thread that delivers the callback.
    std::atomic<bool> left{false};
};

// A listener that types the session password when it is asked for.
class PasswordListener : public RecordingListener {
public:
    // Set before join; supplyPassword is called through it from the answering thread.
    SessionCommunicator* session = nullptr;
    // The password handed over when asked; the test sets it before join.
    QString typed;
    void onPasswordProtectedSession() override {
        RecordingListener::onPasswordProtectedSession();
        // The controller answers on the GUI thread, after the ask has returned.
        answering = std::thread([this] {
            // The delay lets the listener call return before the answer arrives, so the join
            // really has to wait for supplyPassword.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            session->supplyPassword(typed);
        });
    }
    // A joinable std::thread that is destroyed calls std::terminate, so the answering thread is
    // joined before the listener goes.
    ~PasswordListener() override {
        if (answering.joinable())
            answering.join();
    }
    std::thread answering;
};

// One participant with its session thread running.
template <typename Listener = RecordingListener> struct Peer {
    // The listener is set before initialize and start, so no early event is missed. The
    // application id and the 1920x1080 screen size show up in the create request, where the first
    // test checks them.
    explicit Peer(const QString& url) {
        session.setEventListener(&listener);
        session.applicationId = "Pandello+ 5.3.0 MAC [261212]";
        session.setScreenSizeProvider([] { return QSize(1920, 1080); });
        session.addServerUrl(url);
        session.initialize();
        session.start();
    }
    // Stops and joins the session thread before the members are destroyed.
    ~Peer() { session.stop(true); }
    bool relaying() const {
        // Polls through eventually until the state is CS_RELAY, and reports whether that happened
        // in time.
        return eventually(
            [&] { return session.getConnectionState() == SessionCommunicator::CS_RELAY; });
    }
    Listener listener;
    SessionCommunicator session;
};

class LookupFlowTest : public ::testing::Test {
protected:
    LookupFlowTest() {
        // ProxyManager is process-wide: it is pointed at this test's temporary folder and web
        // service, and its pool is emptied so nothing stored by an earlier test is used. The
        // destructor empties it again.
        ProxyManager::Instance()->initializeProxyConfigurationsPool(
            dir.path(), QStringLiteral("connections.ini"), web.url(), QString());
        ProxyManager::Instance()->m_configurationsPool.clear();
        web.addAccount(ACCOUNT, ACCOUNT_PASSWORD);
    }
    ~LookupFlowTest() override { ProxyManager::Instance()->m_configurationsPool.clear(); }

    template <typename L>
    void create(Peer<L>& presenter, const QString& key = QString(),
                const QString& password = QString()) {
        presenter.session.screenName = QStringLiteral("Anna");
        presenter.session.createSession(ACCOUNT, ACCOUNT_PASSWORD, key, password, false, false);
    }
    template <typename L>
    void join(Peer<L>& viewer, const QString& key, const QString& password = QString()) {
        // Joins with an empty account and the screen name "Bo".
        viewer.session.joinSession(QString(), key, password, QStringLiteral("Bo"), false);
    }
    // The commands the service received, in order.
    std::vector<std::string> commands() const {
        // The command names in the order the lookup service recorded the requests.
        std::vector<std::string> result;
        for (const auto& r : lookup.requests())
            result.push_back(r.cmd);
        return result;
    }
    // How many participants the loopback session server holds right now.
    int participants() const { return static_cast<int>(server.participantIds().size()); }
    // A viewer whose join waits for the presenter of the reserved session.
    std::unique_ptr<Peer<>> waitingViewer() {
        // Reserving the key makes the viewer's join answer "wait for the organizer". EXPECT, not
        // ASSERT, lets the viewer be returned even if that answer never comes.
        lookup.reserve(RESERVED);
        auto viewer = std::make_unique<Peer<>>(web.url());
        join(*viewer, RESERVED);
        EXPECT_TRUE(viewer->listener.waitFor("onWaitingOrganizer"));
        return viewer;
    }
    // Stops the peer's thread; whether that took less than a few seconds.
    static bool stopsPromptly(Peer<>& peer) {
        // Timed with steady_clock, so changes to the wall clock cannot affect the three-second
        // bound.
        const auto before = std::chrono::steady_clock::now();
        peer.session.stop(true);
        return std::chrono::steady_clock::now() - before < std::chrono::seconds(3);
    }

    // Nine digits, the same length as the keys of created sessions (checked in the first test).
    const QString RESERVED = QStringLiteral("555444333");

    QTemporaryDir dir;
    FakeWebService web;
    SessionServer server;
    // Declared after web and server because it is built from both. Members are constructed in
    // declaration order, so those two exist first and are destroyed after it.
    LookupService lookup{web, server};
};

TEST_F(LookupFlowTest, CreateAndJoinThroughTheWebService) {
    Peer<> presenter(web.url());
    create(presenter);
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated"));
    EXPECT_TRUE(presenter.relaying());
    ASSERT_EQ(lookup.sessions().size(), 1u);
    const LookupService::Session made = lookup.sessions()[0];
    // Created keys have nine characters.
    EXPECT_EQ(made.key.size(), 9);
    EXPECT_EQ(presenter.session.sessionKey, made.key);
    EXPECT_EQ(presenter.session.sessionID, made.id);
    EXPECT_EQ(presenter.session.maxReconnectTime, 60);
    EXPECT_EQ(presenter.listener.calls().filter("onSessionCreated").value(0),
              QStringLiteral("onSessionCreated %1 7200 1800").arg(made.key));
    // The create is the first request recorded; its fields come from applicationId and the screen
    // size provider.
    const auto create = lookup.requests()[0];
    EXPECT_EQ(create.field("application_id"), "Pandello+ 5.3.0 MAC [261212]");
    EXPECT_EQ(create.field("screen_width"), "1920");

    Peer<> viewer(web.url());
    // Entered with its dashes, as people read it out.
    join(viewer, made.key.left(3) + '-' + made.key.mid(3, 3) + '-' + made.key.mid(6));
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    EXPECT_TRUE(viewer.relaying());
    EXPECT_EQ(viewer.session.sessionID, made.id);
    EXPECT_EQ(participants(), 2);
    // Exactly two lookup commands: neither peer needed another server.
    EXPECT_EQ(commands(), (std::vector<std::string>{"CREATE_SESSION", "JOIN_SESSION"}));
    // The configuration that reached the service is remembered.
    EXPECT_FALSE(ProxyManager::Instance()->m_configurationsPool.isEmpty());
}

TEST_F(LookupFlowTest, PasswordProtectedJoin) {
    Peer<> presenter(web.url());
    create(presenter, QString(), QStringLiteral("geheim"));
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated"));
    const QString key = presenter.session.sessionKey;
    // Kept in its wire-text form.
    EXPECT_EQ(lookup.sessions()[0].passwordWire, Text::encode(QStringLiteral("geheim")).toLatin1());

    // Given up front: nobody is asked.
    Peer<> upFront(web.url());
    // With the right password given at join, the listener is never asked for one.
    join(upFront, key, QStringLiteral("geheim"));
    ASSERT_TRUE(upFront.listener.waitFor("onJoinSuccess"));
    EXPECT_FALSE(upFront.listener.has("onPasswordProtectedSession"));

    // Asked for: the join waits until the password is typed.
    Peer<PasswordListener> asked(web.url());
    // The pointer and the password must be set before join, because the ask can come at any time
    // after it.
    asked.listener.session = &asked.session;
    asked.listener.typed = QStringLiteral("geheim");
    join(asked, key);
    ASSERT_TRUE(asked.listener.waitFor("onJoinSuccess"));
    EXPECT_TRUE(asked.listener.has("onPasswordProtectedSession"));
    // Three participants: the presenter, upFront and asked.
    EXPECT_EQ(participants(), 3);
}

TEST_F(LookupFlowTest, PasswordWaitEndsOnStop) {
    Peer<> presenter(web.url());
    create(presenter, QString(), QStringLiteral("geheim"));
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated"));
    Peer<> viewer(web.url());
    join(viewer, presenter.session.sessionKey);
    // The viewer is now blocked waiting for a password that never comes. Stopping must end that
    // wait within three seconds, without a join.
    ASSERT_TRUE(viewer.listener.waitFor("onPasswordProtectedSession"));
    EXPECT_TRUE(stopsPromptly(viewer));
    EXPECT_FALSE(viewer.listener.has("onJoinSuccess"));
}

TEST_F(LookupFlowTest, ReservedSessionIsPolledUntilItsPresenterCreatesIt) {
    auto viewer = waitingViewer();
    // While it polls, the viewer stays in CS_JOINING_SESSION.
    EXPECT_EQ(viewer->session.getConnectionState(), SessionCommunicator::CS_JOINING_SESSION);

    Peer<> presenter(web.url());
    create(presenter, RESERVED);
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated " + RESERVED));
    // The next poll, ten seconds after the first, finds the session.
    ASSERT_TRUE(viewer->listener.waitFor("onJoinSuccess", 20000));
    // The wait is reported once although the join was polled twice: the first poll and the one
    // that found the session.
    EXPECT_EQ(viewer->listener.count("onWaitingOrganizer"), 1);
    EXPECT_EQ(lookup.count("JOIN_SESSION"), 2);
    EXPECT_EQ(participants(), 2);
}

TEST_F(LookupFlowTest, ReservedSessionPollEndsOnLeaveAndOnStop) {
    auto leaving = waitingViewer();
    leaving->session.leaveSession();
    // A leave during the wait ends it with onJoinCancelled within two seconds.
    EXPECT_TRUE(leaving->listener.waitFor("onJoinCancelled", 2000));

    auto stopping = waitingViewer();
    EXPECT_TRUE(stopsPromptly(*stopping));
    // One JOIN_SESSION from each waiting viewer: neither polled again after the leave or the stop.
    EXPECT_EQ(lookup.count("JOIN_SESSION"), 2);
}

TEST_F(LookupFlowTest, CancelDuringTheLookupWithdrawsTheSession) {
    Peer<LeavingListener> presenter(web.url());
    // The listener leaves as soon as the web service has answered the create, before the session
    // server is joined.
    presenter.listener.session = &presenter.session;
    create(presenter);
    ASSERT_TRUE(presenter.listener.waitFor("onJoinCancelled"));
    // The withdrawal arrives asynchronously, so the count is polled.
    ASSERT_TRUE(eventually([&] { return lookup.count("CLEAR_SESSION") == 1; }));
    const auto clear = lookup.requests().back();
    ASSERT_EQ(lookup.sessions().size(), 1u);
    // The CLEAR_SESSION names the id the service gave the withdrawn session.
    EXPECT_EQ(clear.field("session_id"), std::to_string(lookup.sessions()[0].id));
    EXPECT_EQ(clear.field("protocol_version"), "4.0");
    EXPECT_TRUE(lookup.sessions()[0].cleared);
    EXPECT_FALSE(presenter.listener.has("onSessionCreated"));
    // No participant ever reached the session server.
    EXPECT_EQ(participants(), 0);
}

TEST_F(LookupFlowTest, RefusedServerIsReportedWhenAskingForAnother) {
    // The server is set to refuse, so the presenter must ask the service for another server. The
    // longer wait below leaves time for that retry.
    server.refuseNext(1, 103, QStringLiteral("server full"));
    Peer<> presenter(web.url());
    create(presenter);
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated", 20000));
    ASSERT_EQ(commands(), (std::vector<std::string>{"CREATE_SESSION", "GET_ANOTHER_SERVER"}));
    const auto retry = lookup.requests()[1];
    EXPECT_EQ(retry.field("retry_number"), "1");
    // failed_server names the refused host and port exactly as the client tried them.
    EXPECT_EQ(retry.field("failed_server"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(retry.field("proxy_info"), ":0 0");
    EXPECT_EQ(retry.field("proxy_authentication"), "no authentication");
    // The retry stands for the same creation: one session.
    EXPECT_EQ(lookup.sessions().size(), 1u);
}

TEST_F(LookupFlowTest, DeadServerIsReportedWhenAskingForAnother) {
    quint16 dead = 0;
    {
        // gone listens only inside this block. Its destructor leaves dead holding a port that it
        // no longer serves.
        ScriptedProxy gone(ScriptedProxy::silent());
        dead = gone.port();
    }
    // The service's next answer sends the presenter to the dead port, so the connection fails
    // before a retry.
    lookup.pointNextAt(QStringLiteral("127.0.0.1"), dead);
    Peer<> presenter(web.url());
    create(presenter);
    // The long timeout covers the failed connection attempts before the retry succeeds.
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated", 60000));
    ASSERT_GE(lookup.requests().size(), 2u);
    const auto retry = lookup.requests()[1];
    EXPECT_EQ(retry.cmd, "GET_ANOTHER_SERVER");
    EXPECT_EQ(retry.field("retry_number"), "1");
    EXPECT_EQ(retry.field("failed_server"), "127.0.0.1:" + std::to_string(dead));
    // The proxy fields are only checked to be non-empty here.
    EXPECT_FALSE(retry.field("proxy_info").empty());
    EXPECT_FALSE(retry.field("proxy_authentication").empty());
}

// A session whose lookup a test runs itself.
class LookupSession : public SessionCommunicator {
public:
    using SessionCommunicator::prepareServerAddress;
};

// The lookup through a real proxy that asks for credentials: the user is asked through the
// listener, and the configuration that then reached the service is stored with them.
TEST_F(LookupFlowTest, ProxyCredentialsAreAskedForAndKept) {
    // name labels the trace; ntlm chooses squid with NTLM over tinyproxy with Basic; ask is the
    // listener call the proxy's challenge must cause.
    struct Case {
        const char* name;
        bool ntlm;
        const char* ask;
    };
    for (const Case& c : {Case{"tinyproxy, Basic", false, "onProxyAuthenticationRequired"},
                          Case{"squid, NTLM", true, "onProxyNTLMAuthenticationRequired"}}) {
        SCOPED_TRACE(c.name);
        ProxyProcess proxy;
        // GTEST_SKIP returns from the whole test, so a missing proxy also skips any case after it.
        if (c.ntlm ? !ProxyProcess::haveSquid() : !ProxyProcess::haveTinyproxy())
            GTEST_SKIP() << "proxy not installed";
        ASSERT_TRUE(c.ntlm ? proxy.startSquidNtlm()
                           : proxy.startTinyproxy(QStringLiteral("user"), QStringLiteral("pass")))
            << proxy.diagnostics().toStdString();
        // The stored proxy, without credentials, is taken as it is.
        RecordingValidator validator;
        // The validator accepts every proxy, so the stored entry is used as it is.
        validator.works = [](const ProxyInfo&) { return true; };
        ProxyManager::Instance()->setValidatorForTests(&validator);
        ProxyManager::Instance()->m_configurationsPool.clear();
        // The pool holds a single HTTP proxy at the started proxy's port, with empty credentials,
        // so the first request meets the authentication challenge.
        ProxyManager::Instance()->m_configurationsPool.add(QSharedPointer<ProxyInfo>::create(
            ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_AUTO, QStringLiteral("127.0.0.1"), proxy.port(),
            QString(), QString(), QString(), QString()));

        RecordingListener listener;
        // The credentials the listener hands out when asked; the domain is expected to be kept
        // only in the NTLM case.
        listener.user = "user";
        listener.password = "pass";
        listener.domain = "CORP";
        LookupSession session;
        session.setEventListener(&listener);
        session.addServerUrl(web.url());
        session.setScreenSizeProvider([] { return QSize(800, 600); });
        // The session is never started, so the test runs the lookup itself on a worker thread.
        session.createSession(ACCOUNT, ACCOUNT_PASSWORD, QString(), QString(), false, false);
        auto configuration = QSharedPointer<ProxyInfo>::create();
        QString outcome;
        std::thread worker([&] {
            try {
                session.prepareServerAddress(configuration, 0);
            } catch (Exception& e) {
                // A caught Exception leaves its sender in outcome, so an empty outcome means
                // nothing was thrown.
                outcome = e.getErrorSender();
            }
        });
        worker.join();
        // Reset before the assertions: a failing ASSERT would return while ProxyManager still
        // pointed at this local validator.
        ProxyManager::Instance()->setValidatorForTests(nullptr);

        EXPECT_EQ(outcome, QString());
        EXPECT_EQ(listener.count(c.ask), 1) << listener.calls().join('\n').toStdString();
        // The session server port from the service's answer reached the session.
        EXPECT_EQ(session.sessionServerPort, server.port());
        EXPECT_EQ(configuration->name, QStringLiteral("user"));
        EXPECT_EQ(configuration->domain, c.ntlm ? QStringLiteral("CORP") : QString());
        const QSharedPointer<ProxyInfo> newest =
            ProxyManager::Instance()->m_configurationsPool.first();
        ASSERT_TRUE(newest);
        EXPECT_EQ(newest->name, QStringLiteral("user"));
        EXPECT_EQ(newest->port, proxy.port());
    }
}

} // namespace
