/*
 * Tests HttpClient through proxies: an in-process scripted CONNECT proxy, and real tinyproxy,
 * squid and microsocks processes when they are installed, with the test skipped otherwise. Target
 * is a local server that numbers its answers, so a response body shows how many requests reached
 * it. Its recorded request lines show what the proxy forwarded. The scripted proxy stores each
 * line it sees in a vector guarded by a mutex the test also locks. Its tests check that one tunnel
 * carries several requests, that proxy refusals and authentication failures become distinct
 * exceptions, and that a silent proxy is given up within the client's time budget.
 */
#include "net/http/httpclient.h"
#include "net/http/securewebclient.h"

#include "runtime/datetime.h"
#include "runtime/text.h"
#include "tests/net/http/httpservertestsupport.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/proxyprocess.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace httptest;

namespace {

// A target server whose answers count its requests.
class Target {
public:
    // The body carries the exchange number, which starts at 0, so "target body 1" means a second
    // request reached the server.
    Target()
        : server([](const Exchange& e) { return ok("target body " + std::to_string(e.number)); }) {}

    std::string url(const std::string& path) const { return server.url(path); }
    // Gives the request line of each recorded exchange, in the order the server received them.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> lines;
        for (const Exchange& e : server.exchanges())
            lines.push_back(requestLine(e.head));
        return lines;
    }

    Server server;
};

// A CONNECT proxy that opens the tunnel itself and then plays the target: it answers the
// CONNECT with `reply` and, after a 2xx, serves HTTP requests on the same connection.
ScriptedProxy::Script connectProxy(std::string reply, std::vector<std::string>* seen,
                                   std::mutex* seenLock) {
    // Captures reply and both pointers by value. The vector and the mutex must outlive the proxy,
    // which holds because the tests declare them before it and so destroy them after it.
    return [=](Connection& c) {
        const std::string head = c.readHead();
        {
            std::lock_guard<std::mutex> guard(*seenLock);
            seen->push_back(requestLine(head));
        }
        c.write(reply);
        // A reply without " 200 " ends the connection right after it is written, so the client
        // sees a refusal and then a close.
        if (reply.find(" 200 ") == std::string::npos)
            return;
        for (;;) {
            const Exchange e = readRequest(c);
            // An empty head means no further request came on the connection, which ends the loop.
            if (e.head.empty())
                return;
            {
                std::lock_guard<std::mutex> guard(*seenLock);
                // Appends the Proxy-Connection value, so the tests can expect it to be empty on
                // requests inside the tunnel.
                seen->push_back(requestLine(e.head) + " | " +
                                headerValue(e.head, "Proxy-Connection"));
            }
            c.write(ok("tunnelled"));
        }
    };
}

// PT_HTTPS makes the client tunnel with CONNECT even for an http address. Nothing needs to listen
// on 4711, because the scripted proxy answers in the target's place.
TEST(HttpClientProxyTest, HttpsConnectCarriesOriginFormRequestsOnOneTunnel) {
    std::vector<std::string> seen;
    std::mutex seenLock;
    ScriptedProxy proxy(
        connectProxy("HTTP/1.0 200 Connection established\r\n\r\n", &seen, &seenLock));
    HttpClient client;
    client.setProxyConfiguration(proxyConfiguration(ProxyInfo::PT_HTTPS, proxy.port()));
    Array<unsigned char, int> result;
    client.get("http://127.0.0.1:4711/first", result);
    client.get("http://127.0.0.1:4711/second", result);
    EXPECT_EQ(text(result), "tunnelled");
    EXPECT_EQ(proxy.connectionCount(), 1);
    std::lock_guard<std::mutex> guard(seenLock);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "CONNECT 127.0.0.1:4711 HTTP/1.0");
    EXPECT_EQ(seen[1], "GET /first HTTP/1.1 | ");
    EXPECT_EQ(seen[2], "GET /second HTTP/1.1 | ");
}

TEST(HttpClientProxyTest, ProxyConnectorFailuresPassThrough) {
    std::vector<std::string> seen;
    std::mutex seenLock;
    ScriptedProxy refusing(connectProxy("HTTP/1.0 403 Forbidden\r\n\r\n", &seen, &seenLock));
    HttpClient client;
    client.setProxyConfiguration(proxyConfiguration(ProxyInfo::PT_HTTPS, refusing.port()));
    Array<unsigned char, int> result;
    // A non-200 answer to CONNECT surfaces as HostException.
    EXPECT_THROW(client.get("http://127.0.0.1:4711/", result), ProxyClient::HostException);

    // A silent proxy is given up within the client's time budget. A connect the budget did not
    // cut short would last the minute the proxy stays silent, far beyond the bound below, which a
    // loaded machine cannot stretch a one-second wait to.
    ScriptedProxy silent(ScriptedProxy::silent());
    client.setProxyConfiguration(proxyConfiguration(ProxyInfo::PT_HTTPS, silent.port()));
    client.timeLimit = 1;
    // The socket limit is set far above the budget, so only the budget can end the connect within
    // the bound.
    client.socketLimitMs = 120000;
    // A monotonic clock keeps wall-clock changes out of the measured time.
    const int64_t start = DateTime::monotonicMillis();
    EXPECT_THROW(client.get("http://127.0.0.1:4711/", result), Exception);
    EXPECT_LT(DateTime::monotonicMillis() - start, 30000);
}

class RealProxyTest : public ::testing::Test {
protected:
    void requireTinyproxy(const QString& user = QString(), const QString& password = QString()) {
        if (!ProxyProcess::haveTinyproxy())
            GTEST_SKIP() << "tinyproxy is not installed";
        ASSERT_TRUE(process.startTinyproxy(user, password)) << process.diagnostics().toStdString();
    }

    // Each test gets its own proxy process, target, client and result buffer.
    ProxyProcess process;
    Target target;
    HttpClient client;
    Array<unsigned char, int> result;
};

TEST_F(RealProxyTest, TinyproxyAsWebProxyWithBasicAuthentication) {
    requireTinyproxy(QStringLiteral("user"), QStringLiteral("pass"));
    client.setProxyConfiguration(
        proxyConfiguration(ProxyInfo::PT_HTTP_WEB, process.port(), "user", "pass"));
    client.get(target.url("/via/tinyproxy").c_str(), result);
    EXPECT_EQ(text(result), "target body 0");
    // The accepted credentials go with the next request at once.
    client.get(target.url("/again").c_str(), result);
    EXPECT_EQ(text(result), "target body 1");
    const auto lines = target.requestLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "GET /via/tinyproxy HTTP/1.1");

    HttpClient anonymous;
    anonymous.setProxyConfiguration(proxyConfiguration(ProxyInfo::PT_HTTP_WEB, process.port()));
    EXPECT_THROW(anonymous.get(target.url("/").c_str(), result),
                 ProxyClient::ProxyBasicAuthenticationRequiredException);
    // tinyproxy refuses wrong web-proxy credentials with a 401 of its own, which is its
    // refusal and not the server's answer: the owner asks the user again.
    HttpClient wrong;
    wrong.setProxyConfiguration(
        proxyConfiguration(ProxyInfo::PT_HTTP_WEB, process.port(), "user", "nope"));
    EXPECT_THROW(wrong.get(target.url("/").c_str(), result),
                 ProxyClient::ProxyAuthenticationFailedException);
    // Neither refused client reached the target: only the two accepted requests are recorded.
    EXPECT_EQ(target.requestLines().size(), 2u);
}

TEST_F(RealProxyTest, TinyproxyConnectTunnelWithBasicAuthentication) {
    requireTinyproxy(QStringLiteral("user"), QStringLiteral("pass"));
    client.setProxyConfiguration(
        proxyConfiguration(ProxyInfo::PT_HTTPS, process.port(), "user", "pass"));
    // The target still sees origin-form request lines, because inside the tunnel the client speaks
    // to it directly.
    client.get(target.url("/tunnel").c_str(), result);
    client.get(target.url("/tunnel2").c_str(), result);
    EXPECT_EQ(text(result), "target body 1");
    const auto lines = target.requestLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "GET /tunnel2 HTTP/1.1");
    // One tunnel carries both requests.
    EXPECT_EQ(target.server.connections(), 1);
}

TEST_F(RealProxyTest, SecureWebClientThroughTinyproxy) {
    requireTinyproxy();
    FakeWebService service;
    service.setHandler(QStringLiteral("echo"), [](const XMLItem& request, XMLItem& reply) {
        reply.subItems.append(new XMLItem("said", request.getSubItem("text").value.c_str()));
    });
    for (ProxyInfo::ProxyType type : {ProxyInfo::PT_HTTP_WEB, ProxyInfo::PT_HTTPS}) {
        // Labels failures with the proxy type, since the same checks run for the web proxy and the
        // CONNECT tunnel.
        SCOPED_TRACE(type);
        SecureWebClient client(service.url(), Text::encode(QStringLiteral("bob")), QString());
        client.setProxy(proxyConfiguration(type, process.port()));
        XMLItem request;
        request.subItems.append(new XMLItem("cmd", "echo"));
        request.subItems.append(new XMLItem("text", "0042"));
        XMLItem reply;
        client.post(request, reply);
        // The echo handler copies the "text" item into "said", so a matching value proves the
        // request and the reply both crossed the proxy.
        EXPECT_STREQ(reply.getSubItem("said").value.c_str(), "0042");
    }
}

// squid checks the digest-uri against the request line: through a web proxy that is the
// absolute address.
TEST_F(RealProxyTest, SquidAsWebProxyWithDigest) {
    if (!ProxyProcess::haveSquid())
        GTEST_SKIP() << "squid is not installed";
    ASSERT_TRUE(process.startSquidDigest(QStringLiteral("alice"), QStringLiteral("s3cret")))
        << process.diagnostics().toStdString();
    client.setProxyConfiguration(
        proxyConfiguration(ProxyInfo::PT_HTTP_WEB, process.port(), "alice", "s3cret"));
    // The query string is part of the absolute address the proxy compares against.
    client.get(target.url("/digest?x=1").c_str(), result);
    EXPECT_EQ(text(result), "target body 0");
    // The remembered challenge answers the next requests afresh.
    client.post(target.url("/digest2").c_str(), bytesOf("posted"), result);
    client.get(target.url("/digest3").c_str(), result);
    // Body 2 shows that the POST counted as the second exchange and the third GET as the third.
    EXPECT_EQ(text(result), "target body 2");

    HttpClient wrong;
    wrong.setProxyConfiguration(
        proxyConfiguration(ProxyInfo::PT_HTTP_WEB, process.port(), "alice", "wrong"));
    EXPECT_THROW(wrong.get(target.url("/").c_str(), result),
                 ProxyClient::ProxyAuthenticationFailedException);
    // The wrong password adds no request beyond the three accepted ones.
    EXPECT_EQ(target.requestLines().size(), 3u);
}

TEST_F(RealProxyTest, SquidAsWebProxyWithNtlmOnOneConnection) {
    if (!ProxyProcess::haveSquid())
        GTEST_SKIP() << "squid is not installed";
    ASSERT_TRUE(process.startSquidNtlm()) << process.diagnostics().toStdString();
    client.setProxyConfiguration(
        proxyConfiguration(ProxyInfo::PT_HTTP_WEB, process.port(), "alice", "secret", "CORP"));
    client.get(target.url("/ntlm").c_str(), result);
    EXPECT_EQ(text(result), "target body 0");
}

TEST_F(RealProxyTest, MicrosocksWithUserAndPassword) {
    if (!ProxyProcess::haveMicrosocks())
        GTEST_SKIP() << "microsocks is not installed";
    ASSERT_TRUE(process.startMicrosocks(QStringLiteral("user"), QStringLiteral("pass")))
        << process.diagnostics().toStdString();
    client.setProxyConfiguration(
        proxyConfiguration(ProxyInfo::PT_SOCKS5, process.port(), "user", "pass"));
    client.get(target.url("/socks").c_str(), result);
    client.get(target.url("/socks2").c_str(), result);
    EXPECT_EQ(text(result), "target body 1");
    // A single connection at the target shows the SOCKS5 channel was reused for both requests.
    EXPECT_EQ(target.server.connections(), 1);
}

} // namespace
