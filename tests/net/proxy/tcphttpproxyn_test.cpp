/*
 * Tests TcpHttpProxyN, the local listener that ProxyClient starts for the PT_HTTP_TUNNEL kind. The
 * client sends a local CONNECT to the listener, which carries the stream to a TunnelServer over
 * HTTP. A POST to /tcp with host and port creates a tunnel id, and later relay requests carry
 * typed frames (type, id, data) both ways. The fixture registers the listener factory before each
 * test and removes it afterwards. The helpers do raw socket I/O under time limits. The tests cover
 * large transfers, failing creates and relays, frame handling, close frames, the bearer token
 * guarding the local port, polling only while connections are listed, server switches, and the
 * listener's lifetime being tied to its ProxyClient.
 */
#include "net/proxy/proxyclient.h"
#include "net/proxy/tcphttpproxyn.h"
#include "runtime/exception.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/scriptedproxy.h"
#include "tests/support/tunnelserver.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

namespace {

class TunnelListener : public ::testing::Test {
protected:
    void SetUp() override {
        SocketSystem::initialize();
        // Registering the factory lets ProxyClient start a TcpHttpProxyN when it connects with the
        // tunnel kind.
        TcpHttpProxyN::registerFactory();
    }
    // Removing the factory keeps it from leaking into later tests.
    void TearDown() override { ProxyClient::setTunnelListenerFactory(nullptr); }
};

ProxyInfo tunnelKind(const QString& proxyHost = QString(), quint16 proxyPort = 0,
                     const QString& user = QString(), const QString& password = QString()) {
    // With an empty host and port 0 the listener reaches the tunnel server directly; with a proxy
    // given, its requests go through that proxy with the user and password.
    return ProxyInfo(ProxyInfo::PT_HTTP_TUNNEL, ProxyInfo::PS_MANUAL, proxyHost, proxyPort, user,
                     password, QString(), QString());
}

std::string randomBytes(size_t size, quint32 seed) {
    // The generator is seeded, so a given seed always yields the same bytes; any of the 256 byte
    // values can appear, including NUL.
    QRandomGenerator generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

void sendText(TCPSocket& socket, const std::string& bytes) {
    // The send is limited to 5000 ms.
    SocketSystem::send(socket.getSocket(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<int>(bytes.size()), 5000);
}

// Up to `count` bytes, or fewer when the peer closed or `ms` passed without any byte.
std::string receiveText(TCPSocket& socket, size_t count, int ms = 5000) {
    std::string bytes;
    std::string chunk(64 * 1024, '\0');
    try {
        while (bytes.size() < count) {
            // Each read asks for at most the remaining count or the 64 KiB chunk, whichever is
            // smaller.
            const int wanted = static_cast<int>(std::min(count - bytes.size(), chunk.size()));
            const int n = SocketSystem::receive(
                socket.getSocket(), reinterpret_cast<unsigned char*>(&chunk[0]), wanted, ms);
            // A zero or negative result (time limit passed or peer closed) ends the loop with what
            // has arrived so far.
            if (n <= 0)
                break;
            bytes.append(chunk.data(), static_cast<size_t>(n));
        }
    } catch (const NoConnectionException&) {
    }
    return bytes;
}

// Whether the peer closes the connection within `ms`; bytes that still arrive go to `tail`.
bool closedByPeer(TCPSocket& socket, int ms, std::string* tail = nullptr) {
    unsigned char buffer[4096];
    try {
        for (;;) {
            // A zero-byte receive is taken as the time limit passing with the connection still
            // open.
            const int n = SocketSystem::receive(socket.getSocket(), buffer, sizeof buffer, ms);
            if (n == 0)
                return false;
            if (tail)
                tail->append(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
        }
    } catch (const NoConnectionException&) {
        // Only a NoConnectionException counts as the peer having closed.
        return true;
    }
}

// Sends the bytes from a thread of its own while reading here what comes back.
std::string roundTrip(TCPSocket& socket, const std::string& bytes) {
    // Writing from a second thread keeps a 1 MiB send from stalling while the echoed bytes wait
    // unread on this side.
    std::thread writer([&] {
        SocketSystem::send(socket.getSocket(), reinterpret_cast<const unsigned char*>(bytes.data()),
                           static_cast<int>(bytes.size()), 30000);
    });
    // The reader gets 10000 ms per receive, and the writer thread has 30000 ms for the whole send.
    std::string back = receiveText(socket, bytes.size(), 10000);
    writer.join();
    return back;
}

void connectLocal(TCPSocket& socket, quint16 port) {
    socket.create();
    SockAddress address;
    address.setHostName("127.0.0.1", port);
    // This is a plain TCP connection, with no ProxyClient involved, so the test controls every
    // byte of the CONNECT head.
    SocketSystem::connect(socket.getSocket(), address, 5000);
}

std::string connectHead(const std::string& target, const std::string& authorization) {
    std::string head = "CONNECT " + target + " HTTP/1.0\r\nHost: " + target + "\r\n";
    if (!authorization.empty())
        head += "Proxy-Authorization: " + authorization + "\r\n";
    return head + "\r\n";
}

// The listener sends these exact bytes once a CONNECT is granted.
const std::string kGranted = "HTTP/1.1 200 OK\r\n\r\n";

std::string latin1(const String& s) {
    // Copies `length` bytes from c_str, so the result does not stop at an embedded NUL.
    return std::string(s.c_str(), static_cast<size_t>(s.length));
}

// A listener of the test's own, used as a second local process would see it.
struct StartedListener {
    TcpHttpProxyN listener;
    StartedListener(const TunnelServer& server, quint16 allowedPort) {
        listener.setTunnelUrl(server.url());
        listener.setProxyConfiguration(tunnelKind());
        // The allowed target is the only host and port a CONNECT to this listener may name.
        listener.setAllowedTarget("127.0.0.1", allowedPort);
        listener.start();
    }
    // The value a local client must send in Proxy-Authorization.
    std::string token() const { return latin1(listener.getAuthorization()); }
    std::string target(quint16 port) const { return "127.0.0.1:" + std::to_string(port); }
};

// A tunnel server with an echo peer as the target, and a proxy client of the tunnel kind whose
// tunnel address is that server.
struct EchoThroughTunnel {
    TunnelServer server;
    ScriptedProxy echo{ScriptedProxy::echo()};
    ProxyClient client;

    // Pointing the client's tunnel address at the server makes every connect go through this
    // TunnelServer.
    EchoThroughTunnel() { client.tcpHttpUrl = server.url(); }
    void connect(TCPSocket& socket, const ProxyInfo& info = tunnelKind()) {
        client.connect(socket, "127.0.0.1", echo.port(), info);
    }
    // Connects, sees bytes go through, and returns the id of the one open tunnel (0 unless
    // exactly one is open).
    uint32_t open(TCPSocket& socket) {
        connect(socket);
        EXPECT_EQ(roundTrip(socket, "ping"), "ping");
        const auto ids = server.openTunnels();
        // Returns 0 when zero or more than one tunnel is open, so callers assert a nonzero id.
        return ids.size() == 1 ? ids[0] : 0;
    }
};

TEST_F(TunnelListener, CarriesAMebibyteBothWaysIntact) {
    EchoThroughTunnel t;
    // A fixed id for the next create lets the test look up that tunnel's target by id.
    t.server.setNextTunnelId(0x01020304);
    TCPSocket socket;
    t.connect(socket);

    // 1 << 20 is 1048576 random bytes, seed 13.
    const std::string data = randomBytes(1 << 20, 13);
    EXPECT_TRUE(roundTrip(socket, data) == data);
    EXPECT_EQ(t.server.targetOf(0x01020304), "127.0.0.1:" + std::to_string(t.echo.port()));
    // What the owner finds afterwards: the local CONNECT configuration.
    EXPECT_EQ(t.client.proxyInfo.type, ProxyInfo::PT_HTTPS);
    EXPECT_EQ(t.client.proxyInfo.host, QString("127.0.0.1"));

    const auto requests = t.server.requests();
    // The listener polls with relay requests whenever a local connection is listed, so a relay
    // may go out while the CONNECT head is still arriving: the create request need not be first.
    size_t createAt = 0;
    // Relay requests have an empty query, so the first request with a query is the create.
    while (createAt < requests.size() && requests[createAt].query.empty())
        ++createAt;
    ASSERT_LT(createAt, requests.size());
    const TunnelServer::Request& create = requests[createAt];
    EXPECT_EQ(create.method, "POST");
    EXPECT_EQ(create.path, "/tcp");
    EXPECT_EQ(create.query, "host=127.0.0.1&port=" + std::to_string(t.echo.port()));
    EXPECT_EQ(create.target.compare(0, 7, "http://"), 0) << create.target;
    EXPECT_NE(create.head.find("\r\nPragma: no-cache\r\n"), std::string::npos);
    EXPECT_NE(create.head.find("\r\nContent-Type: application/octet-stream\r\n"),
              std::string::npos);
    EXPECT_NE(create.head.find("\r\nProxy-Connection: "), std::string::npos);
    for (size_t i = 0; i < requests.size(); ++i) {
        if (i == createAt)
            continue;
        EXPECT_EQ(requests[i].query, "");
        // One kept-alive connection carries them all.
        EXPECT_EQ(requests[i].connection, create.connection);
    }
}

TEST_F(TunnelListener, CarriesAMebibyteThroughTinyproxy) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    struct Row {
        const char* name;
        QString user;
        QString password;
    };
    // Each row starts its own tinyproxy: first one without credentials, then one requiring
    // "tun"/"nel".
    for (const Row& row : {Row{"open", QString(), QString()}, Row{"basic", "tun", "nel"}}) {
        SCOPED_TRACE(row.name);
        ProxyProcess proxy;
        ASSERT_TRUE(proxy.startTinyproxy(row.user, row.password))
            << proxy.diagnostics().toStdString();
        EchoThroughTunnel t;
        TCPSocket socket;
        // The tunnel kind gets that proxy's address, so the listener's HTTP requests go through
        // it.
        t.connect(socket, tunnelKind("127.0.0.1", proxy.port(), row.user, row.password));

        const std::string data = randomBytes(1 << 20, 17);
        EXPECT_TRUE(roundTrip(socket, data) == data);
        const auto requests = t.server.requests();
        ASSERT_FALSE(requests.empty());
        // The proxy names itself in every request it forwards.
        for (const auto& request : requests)
            EXPECT_NE(request.head.find("\r\nVia: "), std::string::npos) << request.head;
    }
}

TEST_F(TunnelListener, FailedCreateReachesTheLocalClient) {
    struct Row {
        const char* name;
        std::function<void(TunnelServer&)> script;
        const char* lastError;
    };
    // A refusal reports its own status; a create answer that is not a positive number ("abc", "0",
    // "-4") is reported as 502.
    const Row rows[] = {
        {"refused", [](TunnelServer& s) { s.refuseNextCreate(404); },
         "Bad HTTP Proxy response code: 404"},
        {"server error", [](TunnelServer& s) { s.refuseNextCreate(503); },
         "Bad HTTP Proxy response code: 503"},
        {"id not a number", [](TunnelServer& s) { s.answerNextCreate("abc"); },
         "Bad HTTP Proxy response code: 502"},
        {"id zero", [](TunnelServer& s) { s.answerNextCreate("0"); },
         "Bad HTTP Proxy response code: 502"},
        {"negative id", [](TunnelServer& s) { s.answerNextCreate("-4"); },
         "Bad HTTP Proxy response code: 502"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EchoThroughTunnel t;
        row.script(t.server);
        TCPSocket socket;
        EXPECT_THROW(t.connect(socket), ProxyClient::HostException);
        EXPECT_EQ(t.client.lastError, QString(row.lastError));
        // After a failed create the local connection is closed, and the server saw exactly one
        // create.
        EXPECT_TRUE(closedByPeer(socket, 5000));
        EXPECT_EQ(t.server.createCount(), 1);
    }
}

TEST_F(TunnelListener, IdOfAnOpenTunnelIsNotHandedOutTwice) {
    EchoThroughTunnel t;
    TCPSocket first;
    const uint32_t id = t.open(first);
    ASSERT_NE(id, 0u);

    // The server hands out an id that is already open; the client refuses it with a 502.
    t.server.setNextTunnelId(id);
    TCPSocket second;
    EXPECT_THROW(t.connect(second), ProxyClient::HostException);
    EXPECT_EQ(t.client.lastError, QString("Bad HTTP Proxy response code: 502"));
    // The first stream goes on untouched.
    EXPECT_EQ(roundTrip(first, "one"), "one");
}

TEST_F(TunnelListener, UnreachableTunnelAddressIsStatusZero) {
    // A server that is gone: the create request fails before any answer.
    QString url;
    {
        // The server is destroyed at the end of this block, so its address has nothing listening.
        TunnelServer gone;
        url = gone.url();
    }
    ScriptedProxy echo(ScriptedProxy::echo());
    ProxyClient client;
    client.tcpHttpUrl = url;
    TCPSocket socket;
    EXPECT_THROW(client.connect(socket, "127.0.0.1", echo.port(), tunnelKind()),
                 ProxyClient::HostException);
    // With no HTTP answer at all, the status reported is 0.
    EXPECT_EQ(client.lastError, QString("Bad HTTP Proxy response code: 0"));
}

TEST_F(TunnelListener, FailedRelayClosesOnlyTheTunnelsWhoseBytesItCarried) {
    EchoThroughTunnel t;
    TCPSocket quiet;
    TCPSocket talker;
    t.connect(quiet);
    t.connect(talker);

    // A relay that carries nothing may fail: no stream has a gap.
    t.server.failNextRelay(500, false);
    const int relays = t.server.relayCount();
    // Waiting for more than two further relays ensures the failing relay has passed before the
    // talker is checked.
    ASSERT_TRUE(TunnelServer::waitUntil([&] { return t.server.relayCount() > relays + 2; }, 5000));
    EXPECT_EQ(roundTrip(talker, "still here"), "still here");

    // This time the failing relay is expected to carry the talker's bytes.
    t.server.failNextRelay(500, true);
    sendText(talker, "lost bytes");
    std::string tail;
    EXPECT_TRUE(closedByPeer(talker, 5000, &tail));
    // The talker closes with nothing returned, and no frame the server received holds the lost
    // bytes.
    EXPECT_EQ(tail, "");
    for (const auto& frame : t.server.receivedFrames())
        EXPECT_EQ(frame.data.find("lost"), std::string::npos);
    // The quiet tunnel sent nothing in that relay, so it keeps working.
    EXPECT_EQ(roundTrip(quiet, "unaffected"), "unaffected");
}

TEST_F(TunnelListener, ServerCloseFrameDeliversItsDataThenEnds) {
    EchoThroughTunnel t;
    TCPSocket socket;
    const uint32_t id = t.open(socket);
    ASSERT_NE(id, 0u);

    // Data in the server's close frame reaches the local socket before it is closed.
    t.server.closeTunnel(id, "last words");
    std::string tail;
    EXPECT_TRUE(closedByPeer(socket, 5000, &tail));
    EXPECT_EQ(tail, "last words");
}

TEST_F(TunnelListener, LocalCloseSendsOneCloseFrame) {
    EchoThroughTunnel t;
    TCPSocket socket;
    const uint32_t id = t.open(socket);
    ASSERT_NE(id, 0u);

    socket.close();
    auto closeFrames = [&] {
        int count = 0;
        for (const auto& frame : t.server.receivedFrames())
            count += frame.type == 0 && frame.id == id && frame.data.empty();
        return count;
    };
    ASSERT_TRUE(TunnelServer::waitUntil([&] { return closeFrames() == 1; }, 5000));
    ASSERT_TRUE(TunnelServer::waitUntil([&] { return t.server.openTunnels().empty(); }, 5000));
    const int relays = t.server.relayCount();
    // The tunnel is gone with its pass: no relay follows, and no second close frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(t.server.relayCount(), relays);
    EXPECT_EQ(closeFrames(), 1);
}

TEST_F(TunnelListener, AnswerFramesGoOnlyToOpenTunnelsAndStopAtOneThatDoesNotFit) {
    EchoThroughTunnel t;
    TCPSocket socket;
    const uint32_t id = t.open(socket);
    ASSERT_NE(id, 0u);

    // The appended frames are: one for an unopened id, one for id 0, a type-5 frame for the open
    // id carrying "abc", and a data frame for the open id cut to 12 bytes.
    t.server.appendToNextAnswer(
        TunnelServer::frame(1, id + 1000, "other") + TunnelServer::frame(1, 0, "unopened") +
        TunnelServer::frame(5, id, "abc") + TunnelServer::frame(1, id, "cut off").substr(0, 12));
    // Only "abc" reaches the socket.
    EXPECT_EQ(receiveText(socket, 3), "abc");
    // Nothing from the cut-off frame arrives within 300 ms, and the tunnel still carries new data
    // afterwards.
    EXPECT_EQ(receiveText(socket, 1, 300), "");
    EXPECT_EQ(roundTrip(socket, "more"), "more");
}

TEST_F(TunnelListener, ForeignLocalClientsAreRefused) {
    TunnelServer server;
    ScriptedProxy echo(ScriptedProxy::echo());
    ScriptedProxy other(ScriptedProxy::echo());
    StartedListener local(server, echo.port());
    const std::string token = local.token();
    // The token is "Bearer " plus 64 characters, and a second listener gets a different one.
    ASSERT_EQ(token.size(), 7u + 64u);
    EXPECT_EQ(token.compare(0, 7, "Bearer "), 0);
    EXPECT_NE(token, StartedListener(server, echo.port()).token());

    struct Row {
        const char* name;
        std::string head;
    };
    // Flipping the last character gives a wrong token of the same length.
    const std::string wrongToken =
        token.substr(0, token.size() - 1) + (token.back() == '0' ? "1" : "0");
    const Row refused[] = {
        {"no token", connectHead(local.target(echo.port()), "")},
        {"wrong token", connectHead(local.target(echo.port()), wrongToken)},
        {"token for another port", connectHead(local.target(other.port()), token)},
        {"token for another host name",
         connectHead("localhost:" + std::to_string(echo.port()), token)},
        {"not a connect", "GET / HTTP/1.1\r\nProxy-Authorization: " + token + "\r\n\r\n"},
        {"no port", connectHead("127.0.0.1", token)},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        TCPSocket socket;
        connectLocal(socket, local.listener.getPort());
        sendText(socket, row.head);
        std::string answer;
        // Every refused connection is closed with no answer bytes, and none of them reaches the
        // tunnel server.
        EXPECT_TRUE(closedByPeer(socket, 5000, &answer));
        EXPECT_EQ(answer, "");
    }
    EXPECT_EQ(server.createCount(), 0);

    TCPSocket owner;
    connectLocal(owner, local.listener.getPort());
    // The correct token and the allowed target get the granted answer and a working tunnel.
    sendText(owner, connectHead(local.target(echo.port()), token));
    EXPECT_EQ(receiveText(owner, kGranted.size()), kGranted);
    EXPECT_EQ(roundTrip(owner, "mine"), "mine");
    EXPECT_EQ(server.createCount(), 1);
}

TEST_F(TunnelListener, HeadArrivingInPiecesAndBytesBehindIt) {
    TunnelServer server;
    ScriptedProxy echo(ScriptedProxy::echo());
    StartedListener local(server, echo.port());
    const std::string head = connectHead(local.target(echo.port()), local.token());

    TCPSocket split;
    connectLocal(split, local.listener.getPort());
    // All but the last 3 bytes of the head are sent, then the rest after 150 ms; the listener
    // waits for the complete head.
    sendText(split, head.substr(0, head.size() - 3));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    sendText(split, head.substr(head.size() - 3));
    EXPECT_EQ(receiveText(split, kGranted.size()), kGranted);

    TCPSocket eager;
    connectLocal(eager, local.listener.getPort());
    sendText(eager, head + "early bytes");
    // Bytes sent right after the head are forwarded and come back after the granted answer; 11 is
    // the length of "early bytes".
    EXPECT_EQ(receiveText(eager, kGranted.size() + 11), kGranted + "early bytes");
    EXPECT_EQ(roundTrip(eager, " then more"), " then more");
}

TEST_F(TunnelListener, RequestsOnlyWhileTunnelsAreListed) {
    TunnelServer server;
    ScriptedProxy echo(ScriptedProxy::echo());
    StartedListener local(server, echo.port());
    // With no local connection the listener sends no requests.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(server.requests().empty());

    // A connection that has not sent its request yet: empty relays, pass after pass.
    TCPSocket pending;
    connectLocal(pending, local.listener.getPort());
    // A connection that has not sent its head yet makes the listener poll with empty-bodied
    // relays.
    ASSERT_TRUE(TunnelServer::waitUntil([&] { return server.relayCount() >= 3; }, 5000));
    for (const auto& request : server.requests())
        EXPECT_EQ(request.body, "");

    // An open tunnel without local data adds an empty data frame to every relay.
    sendText(pending, connectHead(local.target(echo.port()), local.token()));
    EXPECT_EQ(receiveText(pending, kGranted.size()), kGranted);
    const auto open = server.openTunnels();
    ASSERT_EQ(open.size(), 1u);
    auto emptyDataFrames = [&] {
        int count = 0;
        for (const auto& frame : server.receivedFrames())
            count += frame.type == 1 && frame.id == open[0] && frame.data.empty();
        return count;
    };
    EXPECT_TRUE(TunnelServer::waitUntil([&] { return emptyDataFrames() >= 3; }, 5000));

    pending.close();
    ASSERT_TRUE(TunnelServer::waitUntil([&] { return server.openTunnels().empty(); }, 5000));
    // After the tunnel closes, a 100 ms pause lets in-flight requests finish before counting; the
    // count must not grow over the next 300 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const size_t count = server.requests().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(server.requests().size(), count);
}

TEST_F(TunnelListener, EachConnectNamesItsTargetAndServer) {
    TunnelServer first;
    TunnelServer second;
    ScriptedProxy echoA(ScriptedProxy::echo());
    ScriptedProxy echoB(ScriptedProxy::echo());
    ProxyClient client;
    client.tcpHttpUrl = first.url();
    TCPSocket a;
    client.connect(a, "127.0.0.1", echoA.port(), tunnelKind());
    EXPECT_EQ(roundTrip(a, "a"), "a");

    // A server switch: the running listener takes the new address and the new target. The
    // tunnel opened at the old address ends: the new server would not know its id (here it
    // even hands out the same one).
    client.tcpHttpUrl = second.url();
    TCPSocket b;
    client.connect(b, "127.0.0.1", echoB.port(), tunnelKind());
    EXPECT_EQ(roundTrip(b, "b"), "b");
    // The tunnel opened at the first server is closed by the peer.
    EXPECT_TRUE(closedByPeer(a, 5000));
    // Each server saw exactly one create.
    EXPECT_EQ(first.createCount(), 1);
    EXPECT_EQ(second.createCount(), 1);
    const auto open = second.openTunnels();
    ASSERT_EQ(open.size(), 1u);
    // The single tunnel at the second server targets echoB.
    EXPECT_EQ(second.targetOf(open[0]), "127.0.0.1:" + std::to_string(echoB.port()));
}

TEST_F(TunnelListener, LocalConnectionsEndWithTheirOwner) {
    TunnelServer server;
    ScriptedProxy echo(ScriptedProxy::echo());
    TCPSocket socket;
    {
        ProxyClient client;
        client.tcpHttpUrl = server.url();
        client.connect(socket, "127.0.0.1", echo.port(), tunnelKind());
        EXPECT_EQ(roundTrip(socket, "bye"), "bye");
    }
    // Destroying the ProxyClient at the end of the block closes the local connection it opened
    // through the listener.
    EXPECT_TRUE(closedByPeer(socket, 5000));
}

} // namespace
