// The ways to the session server beyond the direct one (the validator's channel check, the
// local tunnel), and the steps that end without a server.
#include "tests/session/sessiontesting.h"

#include "net/proxy/proxyclient.h"
#include "net/proxy/proxyvalidate.h"
#include "net/proxy/tcphttpproxyn.h"
#include "runtime/socketsystem.h"
#include "tests/support/logcapture.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/tunnelserver.h"

#include <gtest/gtest.h>

namespace {

QSharedPointer<ProxyInfo> way(ProxyInfo::ProxyType type, quint16 port = 0) {
    return QSharedPointer<ProxyInfo>::create(type, ProxyInfo::PS_AUTO,
                                             port ? QStringLiteral("127.0.0.1") : QString(), port,
                                             QString(), QString(), QString(), QString());
}

class TunnelFactory {
public:
    TunnelFactory() {
        SocketSystem::initialize();
        TcpHttpProxyN::registerFactory();
    }
    ~TunnelFactory() { ProxyClient::setTunnelListenerFactory(nullptr); }
};

TEST(SessionChannelCheck, PassesDirectlyThroughTinyproxyAndThroughTheTunnel) {
    TunnelFactory factory;
    SessionServer server;
    TunnelServer tunnel;
    ProxyValidate validator;
    validator.setSessionServer(QStringLiteral("127.0.0.1"), server.port(), tunnel.url());
    EXPECT_NO_THROW(validator.processChannel(way(ProxyInfo::PT_DIRECT)));
    EXPECT_EQ(server.probesAnswered(), 1);
    EXPECT_NO_THROW(validator.processChannel(way(ProxyInfo::PT_HTTP_TUNNEL)));
    EXPECT_EQ(server.probesAnswered(), 2);
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess tinyproxy;
    ASSERT_TRUE(tinyproxy.startTinyproxy()) << tinyproxy.diagnostics().toStdString();
    EXPECT_NO_THROW(validator.processChannel(way(ProxyInfo::PT_HTTPS, tinyproxy.port())));
    EXPECT_EQ(server.probesAnswered(), 3);
}

TEST(SessionThroughTunnel, SessionThroughTheLocalTunnel) {
    TunnelFactory factory;
    ProxyPoolFolder pool;
    SessionServer server;
    TunnelServer tunnel;
    pool.store(*way(ProxyInfo::PT_HTTP_TUNNEL));

    RecordingListener listener;
    LoopbackSession organizer;
    organizer.port = server.port();
    organizer.id = server.sessionId();
    organizer.tunnelUrl = tunnel.url();
    organizer.setEventListener(&listener);
    organizer.initialize();
    organizer.start();
    organizer.createSession("u", "p", server.sessionKey(), QString(), false, false);
    const bool created = listener.waitFor("onSessionCreated");
    const int id = organizer.partyId;
    organizer.stop(true);
    ASSERT_TRUE(created);
    const SessionServer::Participant seen = server.participant(id);
    EXPECT_EQ(seen.proxyType[SessionServer::CONTROL], ProxyInfo::PT_HTTP_TUNNEL);
    EXPECT_EQ(seen.proxyType[SessionServer::SCREEN], ProxyInfo::PT_HTTP_TUNNEL);
    EXPECT_GE(tunnel.createCount(), 2);
}

// Two participants of one session, each with its own tunnel listener, through one tunnel server.
TEST(SessionThroughTunnel, TwoSessionsThroughTheLocalTunnel) {
    TunnelFactory factory;
    ProxyPoolFolder pool;
    SessionServer server;
    TunnelServer tunnel;
    pool.store(*way(ProxyInfo::PT_HTTP_TUNNEL));

    RecordingListener organizerListener, viewerListener;
    LoopbackSession organizer, viewer;
    for (LoopbackSession* s : {&organizer, &viewer}) {
        s->port = server.port();
        s->id = server.sessionId();
        s->tunnelUrl = tunnel.url();
        s->initialize();
        s->start();
    }
    organizer.setEventListener(&organizerListener);
    viewer.setEventListener(&viewerListener);
    organizer.createSession("u", "p", server.sessionKey(), QString(), false, false);
    const bool created = organizerListener.waitFor("onSessionCreated");
    viewer.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("V"), false);
    const bool joined = created && viewerListener.waitFor("onJoinSuccess");
    const bool heard =
        joined &&
        organizerListener.waitFor(QStringLiteral("onPartyJoined V %1").arg(viewer.partyId.load()));
    const int organizerId = organizer.partyId;
    const int viewerId = viewer.partyId;
    organizer.stop(true);
    viewer.stop(true);
    ASSERT_TRUE(created);
    ASSERT_TRUE(joined) << viewerListener.calls().join('|').toStdString();
    EXPECT_TRUE(heard);
    for (int id : {organizerId, viewerId}) {
        const SessionServer::Participant seen = server.participant(id);
        EXPECT_EQ(seen.proxyType[SessionServer::CONTROL], ProxyInfo::PT_HTTP_TUNNEL);
        EXPECT_EQ(seen.proxyType[SessionServer::SCREEN], ProxyInfo::PT_HTTP_TUNNEL);
    }
    EXPECT_GE(tunnel.createCount(), 4);
}

class SessionStepsTest : public ::testing::Test {
protected:
    SessionStepsTest() {
        session.port = server.port();
        session.id = server.sessionId();
        session.setEventListener(&listener);
        session.initialize();
        session.start();
    }
    ~SessionStepsTest() override { session.stop(true); }
    ProxyPoolFolder pool;
    SessionServer server;
    RecordingListener listener;
    LoopbackSession session;
};

TEST_F(SessionStepsTest, CreateGivesUpAfterFourFailedLookups) {
    session.lookupFailure = 1;
    session.createSession("u", "p", server.sessionKey(), QString(), false, false);
    ASSERT_TRUE(listener.waitFor("onServerUnreachable"));
    EXPECT_EQ(session.lookups, 4);
    EXPECT_EQ(listener.count("onServerUnreachable"), 1);
    EXPECT_TRUE(eventually([&] { return session.getConnectionState() == 0; }));
}

TEST_F(SessionStepsTest, ReservedSessionWaitEndsOnLeaveAndOnStop) {
    // The join step logs the reserved session's exception as it goes into its 10 s wait; the
    // leave and the stop come after that line, so they meet the wait itself.
    const QString waiting = QStringLiteral("onJoinSession:\tException: CancelJoinException");
    LogCapture log;
    session.lookupFailure = 2;
    session.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("V"), false);
    ASSERT_TRUE(eventually([&] { return log.count(waiting) == 1; }));
    session.leaveSession();
    ASSERT_TRUE(listener.waitFor("onJoinCancelled", 2000));
    EXPECT_EQ(session.lookups, 1);
    EXPECT_TRUE(eventually([&] { return session.getConnectionState() == 0; }));

    session.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("V"), false);
    ASSERT_TRUE(eventually([&] { return log.count(waiting) == 2; }));
    EXPECT_EQ(session.lookups, 2);
    const auto start = std::chrono::steady_clock::now();
    session.stop(true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(SessionStepsTest, EndWhileReconnectingIsSentAgainAfterTheReconnect) {
    session.reconnectLimit = 9;
    session.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("V"), false);
    ASSERT_TRUE(listener.waitFor("onJoinSuccess"));
    const int id = session.partyId;
    // The first reconnect is refused, so the channels stay closed for a pause: the end request
    // below is queued while they are down, not just before the loss empties their lists.
    server.refuseNext(1, 101, QStringLiteral("later"));
    server.dropChannel(id, SessionServer::CONTROL);
    ASSERT_TRUE(listener.waitFor("onConnectionLost"));
    // The refused reconnect comes after both channels were closed (the channels themselves
    // belong to the session thread).
    ASSERT_TRUE(eventually([&] { return server.refusals() == 1; }));
    session.endSession();
    ASSERT_TRUE(listener.waitFor("onSessionReconnected"));
    // The end request queued while the channel was down, and the one sent after the reconnect.
    // The second end takes the participant out of the session: read its record, gone or not.
    EXPECT_TRUE(eventually(
        [&] {
            int ends = 0;
            for (const auto& packet : server.participant(id).received)
                ends += packet.channel == 0 && packet.bytes == QByteArray(1, char(8));
            return ends == 2;
        },
        5000));
}

} // namespace
