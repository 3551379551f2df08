/*
 * Tests how a session connects to a local session server, either directly or through stored proxy
 * configurations, and how it handles module messages around connections. A fixture wires a
 * LoopbackSession to a SessionServer, a RecordingListener and a packet recorder. It runs
 * connectToServer on a worker thread and rethrows any failure, so tests can check the exception
 * type. ProxyPoolFolder holds the stored configurations that the connection walk falls back to
 * when the server stays silent. ScriptedProxy and ProxyProcess supply proxies that are absent,
 * that ask for credentials, or that are real. Most checks read listener call lists, captured log
 * lines and what the server received.
 */
#include "tests/session/moduletesting.h"

#include "session/sessioncommands.h"

#include "tests/support/logcapture.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/scriptedproxy.h"

#include <gtest/gtest.h>

namespace {

// Builds an automatic-setting proxy entry on the loopback address for the given type and port,
// with every text field after the port left empty.
ProxyInfo stored(ProxyInfo::ProxyType type, quint16 port) {
    return ProxyInfo(type, ProxyInfo::PS_AUTO, QStringLiteral("127.0.0.1"), port, QString(),
                     QString(), QString(), QString());
}

// The ScriptedProxy is destroyed when this returns, so the port it listened on is expected to have
// nobody listening when a test later dials it.
quint16 closedPort() {
    ScriptedProxy gone(ScriptedProxy::silent());
    return gone.port();
}

class SessionConnectTest : public ::testing::Test {
protected:
    // Points the session at the fixture's own server, using its id and key, so no other server is
    // involved. The establishment timeout is kept at 1 so tests that wait on a silent server
    // finish quickly.
    SessionConnectTest() {
        session.setEventListener(&listener);
        session.sessionServerHost = QStringLiteral("127.0.0.1");
        session.sessionServerPort = server.port();
        session.sessionID = server.sessionId();
        session.sessionKey = server.sessionKey();
        session.sessionEstablishmentTimeout = 1;
        session.setRecorder(&recorded);
    }
    // Connects as a join would, on a thread of its own (the test's thread is the application's
    // main thread, which the proxy manager serves differently); its failure is rethrown here.
    void connect(QSharedPointer<ProxyInfo> proxy, bool join = true, bool reconnecting = false) {
        if (join)
            session.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("AB"),
                                true);
        // The worker captures by reference, so this pointer and lastFailure must outlive it; the
        // join below guarantees that.
        std::exception_ptr failure;
        std::thread worker([&] {
            try {
                session.connectToServer(proxy, reconnecting);
            } catch (Exception& e) {
                lastFailure = e.getErrorSender();
                failure = std::current_exception();
            } catch (std::exception& e) {
                lastFailure = QString::fromLatin1(e.what());
                failure = std::current_exception();
            } catch (...) {
                lastFailure = QStringLiteral("unknown");
                failure = std::current_exception();
            }
        });
        // The failure is rethrown only after the join, so EXPECT_THROW sees the original exception
        // type. lastFailure only feeds the diagnostic text printed beside a failed expectation.
        worker.join();
        if (failure)
            std::rethrow_exception(failure);
    }
    // Members are destroyed in reverse order, so the session goes first and never outlives the
    // server, listener or recorder it was given.
    ProxyPoolFolder pool;
    SessionServer server;
    QString lastFailure;
    RecordingListener listener;
    SentPackets recorded;
    LoopbackSession session;
};

TEST_F(SessionConnectTest, DirectConnectionAttachesBothChannels) {
    QSharedPointer<ProxyInfo> proxy = directConfiguration();
    EXPECT_NO_THROW(connect(proxy)) << lastFailure.toStdString();
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_RELAY);
    // After a successful connect, both sockets belong to the session's channels and the
    // connector's own sockets read 0. This shows they were handed over, not copied.
    EXPECT_NE(session.controlChannel.getSocket(), 0);
    EXPECT_NE(session.screenChannel.getSocket(), 0);
    EXPECT_EQ(session.connector.controlSocket.getSocket(), 0);
    EXPECT_EQ(session.connector.screenSocket.getSocket(), 0);
    // A configuration that worked directly keeps its direct type; the proxy object passed in is
    // the one that is inspected afterwards.
    EXPECT_EQ(proxy->type, ProxyInfo::PT_DIRECT);
    EXPECT_TRUE(listener.has("onTestingConnectionCompleted"));
    EXPECT_GT(session.partyId, 0);
}

// A module message said while no connection runs waits for none: left over from the session
// left, under the id this participant had there, it would go out on the next session's
// connection. What does not go out is not recorded either.
TEST_F(SessionConnectTest, AModuleMessageWithoutAConnectionIsNeitherKeptNorRecorded) {
    const unsigned char status[] = {'2', 0, ';', 0, '0', 0, ';', 0, '1', 0, 0, 0};
    const auto say = [&] { session.sendModuleMessage(80, 1, status, int(sizeof status)); };
    // The party id is set by hand, so a message could be addressed even though no connection
    // exists. The first message is said while idle, the second while joining, and both must be
    // dropped.
    session.partyId = 2;
    say();
    session.setConnectionStateForTests(SessionCommunicator::CS_JOINING_SESSION);
    say();
    EXPECT_FALSE(session.controlChannel.hasDataToSend());
    EXPECT_TRUE(recorded.packets().isEmpty());

    // The state is set back to idle so that connect starts from a normal beginning.
    session.setConnectionStateForTests(SessionCommunicator::CS_IDLE);
    EXPECT_NO_THROW(connect(directConfiguration())) << lastFailure.toStdString();
    // Connecting does not bring back the two earlier messages; only the one said afterwards is
    // queued and recorded.
    EXPECT_FALSE(session.controlChannel.hasDataToSend());
    say();
    EXPECT_TRUE(session.controlChannel.hasDataToSend());
    EXPECT_EQ(recorded.packets().size(), 1);

    // Once disconnected, the session again neither queues nor records, so the count stays at 1.
    session.disconnect();
    say();
    EXPECT_FALSE(session.controlChannel.hasDataToSend());
    EXPECT_EQ(recorded.packets().size(), 1);
}

// The server's order to move closes the channels, and only then is the session reconnecting: a
// message said in between, with the session still relaying and its channels closed, waits for
// the new connection as one said while reconnecting does, and goes out on it.
TEST_F(SessionConnectTest, AModuleMessageSaidAsTheChannelsCloseForAMoveGoesOutOnTheNextConnection) {
    EXPECT_NO_THROW(connect(directConfiguration())) << lastFailure.toStdString();
    const int party = session.partyId;
    const unsigned char chat[] = {'m', 'o', 'v', 'e'};
    // This is the exact packet the server should get. It is built from the party id assigned by
    // the real connect, so it also checks that the party keeps its id across the move.
    const QByteArray said = QByteArray("\x28\x3d", 2) + QByteArray::number(party) +
                            QByteArray(1, '\0') + QByteArray::number(party) + QByteArray(2, '\0') +
                            "move";
    // Here the session moves to the server it is on, which takes the participant back.
    const QByteArray order = QByteArray(1, char(REQ_RECONNECT_ANOTHER_SERVER)) +
                             "127.0.0.1:" + QByteArray::number(server.port());
    bool relayingWithoutChannels = false;
    {
        // The callback captures the state at the moment the screen channel closes and says a
        // message right then. ran() below proves the callback actually fired inside
        // onRequestChangeServer.
        AtClose closing(session.screenChannel, [&] {
            relayingWithoutChannels =
                session.getConnectionState() == SessionCommunicator::CS_RELAY &&
                session.controlChannel.getSocket() == 0 && session.screenChannel.getSocket() == 0;
            session.sendModuleMessage(MM_CHAT_DATA_SEND, party, chat, int(sizeof chat));
        });
        session.onRequestChangeServer(reinterpret_cast<const unsigned char*>(order.constData()),
                                      order.size());
        ASSERT_TRUE(closing.ran());
    }
    EXPECT_TRUE(relayingWithoutChannels);
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_RECONNECTING);
    // The message said during the close is still queued on the closed control channel, waiting for
    // the reconnect.
    EXPECT_TRUE(session.controlChannel.hasDataToSend());

    // join is false because this is a reconnect of the existing participant, not a new join.
    EXPECT_NO_THROW(connect(directConfiguration(), false, true)) << lastFailure.toStdString();
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_RELAY);
    // Spins until sendQueue reports nothing left to send, so the queued message has left before
    // the server is asked about it.
    while (session.controlChannel.sendQueue())
        std::this_thread::yield();
    ASSERT_TRUE(server.waitForPacket(party, SessionServer::CONTROL, CMD_MODULE_MESSAGE, 10000));
    QList<QByteArray> modules;
    for (const SessionServer::Packet& packet : server.participant(party).received)
        if (packet.channel == SessionServer::CONTROL && packet.bytes.startsWith('\x28'))
            modules.append(packet.bytes);
    EXPECT_EQ(modules, QList<QByteArray>{said});
    EXPECT_EQ(recorded.packets(), QList<QByteArray>{said});
}

TEST_F(SessionConnectTest, NoWorkingConfigurationIsAHostExceptionBeforeAnyQuestion) {
    // Even the direct way is refused, and no stored configurations exist, so the walk has nothing
    // to fall back on.
    session.sessionServerPort = closedPort();
    EXPECT_THROW(connect(directConfiguration()), ProxyClient::HostException);
    // No listener calls means the user was never asked anything before the failure.
    EXPECT_TRUE(listener.calls().isEmpty());
    EXPECT_EQ(session.controlChannel.getSocket(), 0);
}

TEST_F(SessionConnectTest, SilentServerWalksOnToTheStoredConfigurationsAndEndsWithTheTunnel) {
    // Newest first: a SOCKS5 proxy that is gone (validation passes on to the direct way), then
    // an older one the walk still holds once the direct connection has timed out.
    pool.store(stored(ProxyInfo::PT_SOCKS4, closedPort()));
    pool.store(stored(ProxyInfo::PT_SOCKS5, closedPort()));
    server.setSilent(true);
    QSharedPointer<ProxyInfo> proxy = directConfiguration();
    LogCapture log;
    EXPECT_ANY_THROW(connect(proxy));
    EXPECT_EQ(log.count("Original proxy type was NONE"), 1);
    EXPECT_EQ(log.count("Try another old working configuration"), 2);
    // The older stored SOCKS4 proxy was tried (one line of the session, one of the connector).
    EXPECT_EQ(log.count("via 127.0.0.1:"), 2);
    // The configuration object passed in is updated in place, so after the walk fails it reports
    // the last type tried, the HTTP tunnel.
    EXPECT_EQ(proxy->type, ProxyInfo::PT_HTTP_TUNNEL);
    EXPECT_NE(session.getConnectionState(), SessionCommunicator::CS_RELAY);
}

TEST_F(SessionConnectTest, DeclinedCredentialsQuestionCancelsTheConnection) {
    // Each connection to this proxy gets a 407 Basic challenge, however many times it is tried.
    ScriptedProxy asking([](ScriptedProxy::Connection& c) {
        c.readHead();
        c.write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
                "realm=\"r\"\r\nContent-Length: 0\r\n\r\n");
    });
    // HTTPS is stored first and SOCKS5 last, so the absent SOCKS5 proxy is the newest. The walk
    // then reaches the asking proxy after the silent server times out.
    pool.store(stored(ProxyInfo::PT_HTTPS, asking.port()));
    pool.store(stored(ProxyInfo::PT_SOCKS5, closedPort()));
    server.setSilent(true);
    EXPECT_THROW(connect(directConfiguration()), SessionCommunicator::CancelConnectProcessException);
    EXPECT_TRUE(listener.has(
        QStringLiteral("onProxyAuthenticationRequired 127.0.0.1 %1 1 512 512").arg(asking.port())));
}

TEST_F(SessionConnectTest, RefusedCredentialsAreReportedAndAskedForAgain) {
    ScriptedProxy refusing([](ScriptedProxy::Connection& c) {
        c.readHead();
        c.write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
                "realm=\"r\"\r\nContent-Length: 0\r\n\r\n");
    });
    pool.store(stored(ProxyInfo::PT_HTTPS, refusing.port()));
    pool.store(stored(ProxyInfo::PT_SOCKS5, closedPort()));
    server.setSilent(true);
    listener.user = "u";
    listener.password = "secret";
    // Only one answer is given. The first question gets credentials, the proxy refuses them with a
    // new 407, and the second question is declined, which cancels.
    listener.answersLeft = 1;
    LogCapture log;
    EXPECT_THROW(connect(directConfiguration()), SessionCommunicator::CancelConnectProcessException);
    const QStringList asked = listener.calls().filter("onProxyAuthentication");
    ASSERT_EQ(asked.size(), 3);
    EXPECT_TRUE(asked[0].startsWith("onProxyAuthenticationRequired"));
    EXPECT_EQ(asked[1], QStringLiteral("onProxyAuthenticationFailed"));
    EXPECT_TRUE(asked[2].startsWith("onProxyAuthenticationRequired"));
    EXPECT_EQ(log.count("User supplied authentication: [u:*****]"), 1);
    // The password must never appear in the log; the user line masks it with asterisks.
    EXPECT_EQ(log.count("secret"), 0);
}

TEST_F(SessionConnectTest, RefusedNtlmCredentialsAreAskedForAgainWithTheDomain) {
    // Needs a real squid with NTLM, so the test is skipped rather than failed on machines without
    // it.
    if (!ProxyProcess::haveSquid())
        GTEST_SKIP() << "squid is not installed";
    ProxyProcess squid;
    // Squid is started to accept only the named user, so the user "mallory" given below is bound
    // to be refused.
    ASSERT_TRUE(squid.startSquidNtlm(QStringLiteral("alice"))) << squid.diagnostics().toStdString();
    pool.store(stored(ProxyInfo::PT_HTTPS, squid.port()));
    pool.store(stored(ProxyInfo::PT_SOCKS5, closedPort()));
    server.setSilent(true);
    // The first answer names a user squid refuses after a complete exchange; the second
    // question is declined.
    listener.user = "mallory";
    listener.password = "secret";
    listener.domain = "CORP";
    listener.answersLeft = 1;
    LogCapture log;
    EXPECT_THROW(connect(directConfiguration()), SessionCommunicator::CancelConnectProcessException)
        << squid.diagnostics().toStdString();
    const QString ntlmQuestion =
        QStringLiteral("onProxyNTLMAuthenticationRequired 127.0.0.1 %1 1").arg(squid.port());
    const QStringList asked = listener.calls().filter("onProxy");
    ASSERT_EQ(asked.size(), 3) << asked.join('\n').toStdString();
    EXPECT_EQ(asked[0], ntlmQuestion);
    EXPECT_EQ(asked[1], QStringLiteral("onProxyAuthenticationFailed"));
    EXPECT_EQ(asked[2], ntlmQuestion);
    // The domain is appended after a slash in the logged credentials, with the password still
    // masked.
    EXPECT_EQ(log.count("User supplied authentication: [mallory:*****/CORP]"), 1);
    EXPECT_EQ(log.count("secret"), 0);
}

TEST_F(SessionConnectTest, CancelBeforeRelayingIsNeverLost) {
    session.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("AB"), true);
    // Leaving before any connect puts the session into cancelling. The later connect must see this
    // and throw instead of connecting.
    session.leaveSession();
    EXPECT_THROW(connect(directConfiguration(), false), SessionCommunicator::CancelConnectProcessException);
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_CANCELLING);
}

// Runs two real sessions, an organizer and a viewer, through tinyproxy stored as an HTTPS
// configuration. It then checks on the server side which proxy type each channel of each
// participant arrived through.
TEST(SessionThroughProxy, TwoSessionsThroughTinyproxy) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess tinyproxy;
    ASSERT_TRUE(tinyproxy.startTinyproxy()) << tinyproxy.diagnostics().toStdString();
    ProxyPoolFolder pool;
    SessionServer server;
    pool.store(stored(ProxyInfo::PT_HTTPS, tinyproxy.port()));

    RecordingListener organizerListener, viewerListener;
    LoopbackSession organizer, viewer;
    for (LoopbackSession* s : {&organizer, &viewer}) {
        s->port = server.port();
        s->id = server.sessionId();
        s->initialize();
        s->start();
    }
    organizer.setEventListener(&organizerListener);
    viewer.setEventListener(&viewerListener);
    organizer.createSession("u", "p", server.sessionKey(), QString(), false, false);
    ASSERT_TRUE(organizerListener.waitFor("onSessionCreated"));
    viewer.joinSession(QString(), server.sessionKey(), QString(), QStringLiteral("V"), false);
    ASSERT_TRUE(viewerListener.waitFor("onJoinSuccess"));
    EXPECT_TRUE(
        organizerListener.waitFor(QStringLiteral("onPartyJoined V %1").arg(viewer.partyId.load())));
    const int organizerId = organizer.partyId;
    const int viewerId = viewer.partyId;
    // The ids are copied first because the server is asked about each participant only after both
    // sessions have stopped.
    organizer.stop(true);
    viewer.stop(true);
    for (int id : {organizerId, viewerId}) {
        const SessionServer::Participant seen = server.participant(id);
        EXPECT_EQ(seen.proxyType[SessionServer::CONTROL], ProxyInfo::PT_HTTPS);
        EXPECT_EQ(seen.proxyType[SessionServer::SCREEN], ProxyInfo::PT_HTTPS);
    }
}

} // namespace
