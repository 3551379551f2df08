/*
 * Tests ProxyClient::connect against scripted loopback proxies and a direct target, plus the
 * address parser, cutWord and the SOCKS reply names. Each test starts a ScriptedProxy whose script
 * plays the proxy's side of each accepted connection, then drives a ProxyClient over a TCPSocket.
 * Afterwards it checks the bytes the target sent, the signals emitted, the exception type and the
 * text left in lastError. Where the exact request matters, the test waits for the script to finish
 * before reading what the proxy received.
 */
#include "tests/net/proxy/proxytesting.h"
#include "tests/support/loopback.h"

#include "net/http/httpexception.h"
#include "runtime/datetime.h"

#include <QObject>

using namespace proxytesting;

namespace {

using ConnectRequest = ProxyClientTest;

// The grant carries an extra header, so the client has to read past every header line to the blank
// line before the target's bytes begin.
const char kGrantedWithAgent[] = "HTTP/1.0 200 Connection established\r\nProxy-Agent: test\r\n\r\n";

// A proxy that grants the CONNECT and lets the target's greeting follow in the same write.
ScriptedProxy::Script grantWithGreeting(const std::string& greeting) {
    // Grant and greeting go out in one write, so the client must stop reading at the end of the
    // response head and leave the greeting in the socket; the script then keeps the connection
    // open for up to 5000 ms or until the client closes.
    return [greeting](ScriptedProxy::Connection& c) {
        c.readHead();
        c.write(kGrantedWithAgent + greeting);
        c.waitForClose(5000);
    };
}

TEST_F(ConnectRequest, ExactRequestAndTheTargetsFirstBytes) {
    ScriptedProxy proxy(grantWithGreeting("HELLO FROM TARGET"));
    ProxyClient client;
    std::vector<std::string> emitted;
    // Each signal appends a short tag, so the expected order is proxy connecting, proxy connected,
    // host connecting, host connected.
    QObject::connect(&client, &ProxyClient::proxyConnecting, [&] { emitted.push_back("pc"); });
    QObject::connect(&client, &ProxyClient::proxyConnected, [&] { emitted.push_back("pd"); });
    QObject::connect(&client, &ProxyClient::hostConnecting, [&] { emitted.push_back("hc"); });
    QObject::connect(&client, &ProxyClient::hostConnected, [&] { emitted.push_back("hd"); });

    TCPSocket socket;
    client.connect(socket, "target.test", 443, configuration(ProxyInfo::PT_HTTPS, proxy.port()));
    // 17 is the length of "HELLO FROM TARGET".
    EXPECT_EQ(receive(socket, 17), "HELLO FROM TARGET");
    EXPECT_EQ(emitted, (std::vector<std::string>{"pc", "pd", "hc", "hd"}));
    EXPECT_TRUE(client.lastError.isNull());
    // Closing the socket ends the script's waitForClose, and waitForScripts then ensures the
    // request was fully captured before received(0) is read.
    socket.close();
    ASSERT_TRUE(proxy.waitForScripts(1, 5000));
    EXPECT_EQ(proxy.received(0),
              "CONNECT target.test:443 HTTP/1.0\r\nHost: target.test:443\r\n\r\n");
}

// The web proxy kind builds the same HTTP/1.0 CONNECT with a Host header, here for an IPv4 literal
// and a non-default port.
TEST_F(ConnectRequest, WebProxyKindSendsTheSameBytes) {
    ScriptedProxy proxy(grantWithGreeting("X"));
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "10.1.2.3", 5938, configuration(ProxyInfo::PT_HTTP_WEB, proxy.port()));
    EXPECT_EQ(receive(socket, 1), "X");
    socket.close();
    ASSERT_TRUE(proxy.waitForScripts(1, 5000));
    EXPECT_EQ(proxy.received(0), "CONNECT 10.1.2.3:5938 HTTP/1.0\r\nHost: 10.1.2.3:5938\r\n\r\n");
}

// Any status other than 200, including a 1xx, is a HostException; lastError keeps only the
// three-digit code, so "403 Forbidden" gives "Bad HTTP Proxy response code: 403".
TEST_F(ConnectRequest, RefusalsAreHostFailures) {
    for (const char* status : {"403 Forbidden", "502 Bad Gateway", "101 Switching"}) {
        SCOPED_TRACE(status);
        const std::string answer =
            std::string("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\n\r\n";
        // One scripted proxy serves both proxy kinds in the inner loop, writing the same refusal
        // on each connection.
        ScriptedProxy proxy([answer](ScriptedProxy::Connection& c) {
            c.readHead();
            c.write(answer);
        });
        for (auto type : {ProxyInfo::PT_HTTPS, ProxyInfo::PT_HTTP_WEB}) {
            ProxyClient client;
            TCPSocket socket;
            EXPECT_THROW(
                client.connect(socket, "target.test", 443, configuration(type, proxy.port())),
                ProxyClient::HostException);
            EXPECT_EQ(client.lastError,
                      QString("Bad HTTP Proxy response code: %1").arg(QString(status).left(3)));
        }
    }
}

// The reply never comes, so connect must give up on its own after connectTimeout (400 ms here);
// the bounds allow for timer slack. The message names HTTPS or plain HTTP by kind.
TEST_F(ConnectRequest, SilentProxyTimesOutWithinTheConnectTime) {
    ScriptedProxy proxy(ScriptedProxy::silent());
    const struct {
        ProxyInfo::ProxyType type;
        const char* text;
    } kinds[] = {{ProxyInfo::PT_HTTPS, "Exception while reading HTTPS Proxy response"},
                 {ProxyInfo::PT_HTTP_WEB, "Exception while reading HTTP Proxy response"}};
    for (const auto& kind : kinds) {
        ProxyClient client;
        client.connectTimeout = 400;
        TCPSocket socket;
        const int64_t start = DateTime::monotonicMillis();
        EXPECT_THROW(
            client.connect(socket, "target.test", 443, configuration(kind.type, proxy.port())),
            ProxyClient::ProxyException);
        const int64_t took = DateTime::monotonicMillis() - start;
        EXPECT_GE(took, 350);
        EXPECT_LT(took, 3000);
        EXPECT_EQ(client.lastError, kind.text);
    }
}

// A status line that is not HTTP raises HttpException rather than ProxyException, and lastError
// records that kind.
TEST_F(ConnectRequest, MalformedAnswerIsAnHttpFailure) {
    ScriptedProxy proxy([](ScriptedProxy::Connection& c) {
        c.readHead();
        c.write("SSH-2.0-OpenSSH\r\n\r\n");
    });
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(
        client.connect(socket, "target.test", 22, configuration(ProxyInfo::PT_HTTPS, proxy.port())),
        HttpException);
    EXPECT_EQ(client.lastError, "HttpException while reading HTTPS Proxy response");
}

// The script returns after reading the head, which closes the connection; this yields the same
// ProxyException text as a timeout.
TEST_F(ConnectRequest, ProxyClosingWithoutAnswer) {
    ScriptedProxy proxy([](ScriptedProxy::Connection& c) { c.readHead(); });
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(client.connect(socket, "target.test", 443,
                                configuration(ProxyInfo::PT_HTTPS, proxy.port())),
                 ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Exception while reading HTTPS Proxy response");
}

// Nothing listens on closedPort, so the proxy connect itself fails; the same client is reused to
// show the text follows the kind.
TEST_F(ConnectRequest, UnreachableProxy) {
    const quint16 closedPort = closedLoopbackPort().getPort();
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(
        client.connect(socket, "target.test", 443, configuration(ProxyInfo::PT_HTTPS, closedPort)),
        ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Cannot connect HTTPS Proxy");

    TCPSocket other;
    EXPECT_THROW(client.connect(other, "target.test", 443,
                                configuration(ProxyInfo::PT_HTTP_WEB, closedPort)),
                 ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Cannot connect HTTP Proxy");
}

// Bad targets are rejected as UnknownHostException before the proxy is contacted: an empty host,
// port 0, and port 70000, which is above 65535.
TEST_F(ConnectRequest, BadTargetsAndKindsSendNothing) {
    ScriptedProxy proxy(grantWithGreeting("X"));
    const ProxyInfo https = configuration(ProxyInfo::PT_HTTPS, proxy.port());
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(client.connect(socket, "", 443, https), UnknownHostException);
    EXPECT_THROW(client.connect(socket, "target.test", 0, https), UnknownHostException);
    EXPECT_THROW(client.connect(socket, "target.test", 70000, https), UnknownHostException);
    // A line break in a name would write a header of its own into the request.
    EXPECT_THROW(client.connect(socket, "target.test:1 HTTP/1.0\r\nX-Evil: 1\r\n", 443, https),
                 UnknownHostException);

    // Integers outside the enumeration are cast in, and lastError echoes the raw number.
    for (int type : {-1, 7, 100}) {
        ProxyInfo odd(https);
        odd.type = static_cast<ProxyInfo::ProxyType>(type);
        EXPECT_THROW(client.connect(socket, "target.test", 443, odd), ProxyClient::ProxyException);
        EXPECT_EQ(client.lastError, QString("Failed: Unknown proxy type #%1").arg(type));
    }
    // A default-constructed ProxyInfo reports type -1.
    EXPECT_THROW(client.connect(socket, "target.test", 443, ProxyInfo()),
                 ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Failed: Unknown proxy type #-1");
    // A count of zero shows that none of the rejected calls above opened a connection to the
    // proxy.
    EXPECT_EQ(proxy.connectionCount(), 0);
}

// PT_DIRECT skips the proxy signals and connects straight to the listener, which greets and then
// echoes; a name under the reserved .invalid domain fails as UnknownHostException.
TEST_F(ConnectRequest, DirectConnection) {
    ScriptedProxy target(ScriptedProxy::greetThenEcho("WELCOME"));
    ProxyClient client;
    std::vector<std::string> emitted;
    QObject::connect(&client, &ProxyClient::hostConnecting, [&] { emitted.push_back("hc"); });
    QObject::connect(&client, &ProxyClient::hostConnected, [&] { emitted.push_back("hd"); });
    TCPSocket socket;
    ProxyInfo direct;
    direct.type = ProxyInfo::PT_DIRECT;
    client.connect(socket, "target.test", target.port(), direct);
    EXPECT_EQ(emitted, (std::vector<std::string>{"hc", "hd"}));
    EXPECT_EQ(receive(socket, 7), "WELCOME");
    send(socket, "ping");
    EXPECT_EQ(receive(socket, 4), "ping");

    TCPSocket unknown;
    EXPECT_THROW(client.connect(unknown, "nowhere.invalid", target.port(), direct),
                 UnknownHostException);
}

// Words are split on spaces, tabs and colons, and repeated separators count as one. The third word
// picks the type, case-insensitively, and unrecognised words such as "ftp" fall back to the
// default type passed in. Then come user, password and domain, and anything further is ignored.
// Parsing fails with no port, port 0 or an empty host. The port is kept in 16 bits: 65537 becomes
// 1 and 65536 becomes 0, both reported as success.
TEST(ProxyAddress, ParseAndCutWords) {
    const struct {
        const char* text;
        bool ok;
        ProxyInfo::ProxyType type;
        const char* host;
        int port;
        const char* user;
        const char* password;
        const char* domain;
    } cases[] = {
        {"gate:8080 S5", true, ProxyInfo::PT_SOCKS5, "gate", 8080, "", "", ""},
        {"gate::8080", true, ProxyInfo::PT_HTTPS, "gate", 8080, "", "", ""},
        {"  gate 3128 https alice secret CORP trailing words\r\n", true, ProxyInfo::PT_HTTPS,
         "gate", 3128, "alice", "secret", "CORP"},
        {"gate:1080:socks4:bob", true, ProxyInfo::PT_SOCKS4, "gate", 1080, "bob", "", ""},
        {"gate\t80\tw", true, ProxyInfo::PT_HTTP_WEB, "gate", 80, "", "", ""},
        {"gate 80 Web", true, ProxyInfo::PT_HTTP_WEB, "gate", 80, "", "", ""},
        {"gate 80 HTTP_WEB", true, ProxyInfo::PT_HTTP_WEB, "gate", 80, "", "", ""},
        {"gate 80 4", true, ProxyInfo::PT_SOCKS4, "gate", 80, "", "", ""},
        {"gate 80 5", true, ProxyInfo::PT_SOCKS5, "gate", 80, "", "", ""},
        {"gate 80 h", true, ProxyInfo::PT_HTTPS, "gate", 80, "", "", ""},
        {"gate 80 ftp", true, ProxyInfo::PT_HTTPS, "gate", 80, "", "", ""},
        {"gate", false, ProxyInfo::PT_HTTPS, "gate", 0, "", "", ""},
        {"gate:0", false, ProxyInfo::PT_HTTPS, "gate", 0, "", "", ""},
        {":8080", false, ProxyInfo::PT_HTTPS, "", 8080, "", "", ""},
        {"gate:65537", true, ProxyInfo::PT_HTTPS, "gate", 1, "", "", ""},
        {"gate:65536", true, ProxyInfo::PT_HTTPS, "gate", 0, "", "", ""},
    };
    // Each case uses a fresh client whose source and script must survive parsing; isNull ends
    // false even when parsing fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ProxyClient client;
        client.proxyInfo.source = ProxyInfo::PS_SCRIPT;
        client.proxyInfo.script = "s";
        EXPECT_EQ(client.parseProxyAddress(c.text, ProxyInfo::PT_HTTPS), c.ok);
        EXPECT_EQ(client.proxyInfo.type, c.type);
        EXPECT_EQ(client.proxyInfo.host, c.host);
        EXPECT_EQ(client.proxyInfo.port, c.port);
        EXPECT_EQ(client.proxyInfo.name, c.user);
        EXPECT_EQ(client.proxyInfo.password, c.password);
        EXPECT_EQ(client.proxyInfo.domain, c.domain);
        // requiresDomain is set exactly when a domain word was given.
        EXPECT_EQ(client.proxyInfo.requiresDomain, *c.domain != 0);
        EXPECT_EQ(client.proxyInfo.source, ProxyInfo::PS_SCRIPT);
        EXPECT_EQ(client.proxyInfo.script, "s");
        EXPECT_FALSE(client.proxyInfo.isNull);
    }
    ProxyClient client;
    // With PT_DIRECT as the default and no type word, parsing reports failure even though host and
    // port are valid.
    EXPECT_FALSE(client.parseProxyAddress("gate:80", ProxyInfo::PT_DIRECT));

    // cutWord returns the leading word and strips the separators after it; the trailing space is
    // trimmed, so after "c" the text is empty, and a further cut returns an empty word.
    String text("a :: b\t c ");
    EXPECT_STREQ(cutWord(text).c_str(), "a");
    EXPECT_STREQ(text.c_str(), "b\t c");
    EXPECT_STREQ(cutWord(text).c_str(), "b");
    EXPECT_STREQ(cutWord(text).c_str(), "c");
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(cutWord(text).isEmpty());
}

// Codes 0 to 8 and 90 to 93 have their own names, code 9 names a range, and other values such as
// 10 and 255 give "Unknown Command".
TEST(ProxyAddress, SocksReplyNames) {
    EXPECT_STREQ(getSOCKSReplyName(0), "Success");
    EXPECT_STREQ(getSOCKSReplyName(5), "Connection Refused");
    EXPECT_STREQ(getSOCKSReplyName(9), "to 0xFF UnAssigned");
    EXPECT_STREQ(getSOCKSReplyName(10), "Unknown Command");
    EXPECT_STREQ(getSOCKSReplyName(92),
                 "Request REJECTED - SOCKS server can't connect to Identd on the client");
    EXPECT_STREQ(getSOCKSReplyName(93), "Request REJECTED - Client and Identd report diff user-ID");
    EXPECT_STREQ(getSOCKSReplyName(255), "Unknown Command");
}

} // namespace
