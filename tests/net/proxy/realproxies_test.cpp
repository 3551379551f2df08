/*
 * Runs ProxyClient against real proxy programs, started by ProxyProcess on loopback, each
 * forwarding to a ScriptedProxy echo server. A test is skipped when its program is not installed.
 * The tests cover no authentication and basic (tinyproxy), digest and NTLM (squid), and SOCKS5
 * user/password (microsocks). Each checks that bytes come back unchanged, which exception a
 * missing or wrong credential raises, and which scheme proxyAuthorization holds afterwards.
 */
#include "tests/net/proxy/proxytesting.h"

#include "tests/support/proxyprocess.h"

using namespace proxytesting;

namespace {

// Real proxy programs on loopback ports of their own, each carrying bytes to a local echo
// server.
using RealProxies = ProxyClientTest;

// Used as the first statement of a test, so nothing is started when the program is missing.
#define REQUIRE_PROGRAM(available, name)                                                           \
    if (!(available))                                                                              \
    GTEST_SKIP() << name << " is not installed (scripts/setup installs it)"

// The echo peer must return exactly the bytes sent; the receive waits for text.size() of them.
void echoRoundTrip(TCPSocket& socket, const std::string& text) {
    send(socket, text);
    EXPECT_EQ(receive(socket, text.size()), text);
}

TEST_F(RealProxies, TinyproxyConnect) {
    REQUIRE_PROGRAM(ProxyProcess::haveTinyproxy(), "tinyproxy");
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy()) << proxy.diagnostics().toStdString();
    ScriptedProxy echo(ScriptedProxy::echo());
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "127.0.0.1", echo.port(),
                   configuration(ProxyInfo::PT_HTTPS, proxy.port()));
    echoRoundTrip(socket, "through tinyproxy\n");
    // A 100000-byte payload checks a transfer far larger than one small write.
    echoRoundTrip(socket, std::string(100000, 'x'));
}

TEST_F(RealProxies, TinyproxyBasic) {
    REQUIRE_PROGRAM(ProxyProcess::haveTinyproxy(), "tinyproxy");
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startTinyproxy("alice", "s3cret")) << proxy.diagnostics().toStdString();
    ScriptedProxy echo(ScriptedProxy::echo());
    ProxyClient client;
    {
        TCPSocket socket;
        // With no credentials, the basic-auth proxy refuses with BasicAuthenticationRequired.
        EXPECT_THROW(client.connect(socket, "127.0.0.1", echo.port(),
                                    configuration(ProxyInfo::PT_HTTPS, proxy.port())),
                     ProxyClient::ProxyBasicAuthenticationRequiredException);
    }
    {
        TCPSocket socket;
        // tinyproxy refuses credentials with 401, not 407: a refusal all the same.
        EXPECT_THROW(client.connect(socket, "127.0.0.1", echo.port(),
                                    configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice",
                                                  "wrong")),
                     ProxyClient::ProxyAuthenticationFailedException);
    }
    const ProxyInfo good = configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice", "s3cret");
    // Both rounds use the same client, so what proxyAuthorization holds after round 0 is offered
    // in round 1.
    for (int round = 0; round < 2; ++round) { // the second one offers the remembered value
        TCPSocket socket;
        client.connect(socket, "127.0.0.1", echo.port(), good);
        echoRoundTrip(socket, "basic round " + std::to_string(round));
    }
    // After the two rounds the client holds the BASIC scheme.
    EXPECT_EQ(client.proxyAuthorization.getScheme(), ProxyAuthorization::BASIC);
}

TEST_F(RealProxies, SquidDigest) {
    REQUIRE_PROGRAM(ProxyProcess::haveSquid(), "squid");
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startSquidDigest("alice", "s3cret")) << proxy.diagnostics().toStdString();
    ScriptedProxy echo(ScriptedProxy::echo());
    ProxyClient client;
    const ProxyInfo good = configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice", "s3cret");
    for (int round = 0; round < 2; ++round) {
        TCPSocket socket;
        // tryConnect returns an empty string on success, so the digest exchange must complete in
        // both rounds.
        ASSERT_EQ(tryConnect(client, socket, "127.0.0.1", echo.port(), good), "");
        echoRoundTrip(socket, "digest round " + std::to_string(round));
    }
    EXPECT_EQ(client.proxyAuthorization.getScheme(), ProxyAuthorization::DIGEST);

    TCPSocket refused;
    // A wrong password for digest ends in ProxyAuthenticationFailedException.
    EXPECT_THROW(client.connect(refused, "127.0.0.1", echo.port(),
                                configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice", "bad")),
                 ProxyClient::ProxyAuthenticationFailedException);
}

TEST_F(RealProxies, SquidNtlm) {
    REQUIRE_PROGRAM(ProxyProcess::haveSquid(), "squid");
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startSquidNtlm()) << proxy.diagnostics().toStdString();
    ScriptedProxy echo(ScriptedProxy::echo());
    ProxyClient client;
    TCPSocket socket;
    // The NTLM exchange uses user "alice" with domain "CORP".
    ASSERT_EQ(tryConnect(client, socket, "127.0.0.1", echo.port(),
                         configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice", "any", "CORP")),
              "");
    echoRoundTrip(socket, "ntlm exchange");
    EXPECT_EQ(client.proxyAuthorization.getScheme(), ProxyAuthorization::NTLM);
}

TEST_F(RealProxies, MicrosocksWithUserAndPassword) {
    REQUIRE_PROGRAM(ProxyProcess::haveMicrosocks(), "microsocks");
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.startMicrosocks("alice", "s3cret")) << proxy.diagnostics().toStdString();
    ScriptedProxy echo(ScriptedProxy::echo());
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "127.0.0.1", echo.port(),
                   configuration(ProxyInfo::PT_SOCKS5, proxy.port(), "alice", "s3cret"));
    echoRoundTrip(socket, "through microsocks");

    TCPSocket refused;
    // A wrong SOCKS5 password raises the general ProxyException; only missing credentials raise
    // the authentication-required type.
    EXPECT_THROW(client.connect(refused, "127.0.0.1", echo.port(),
                                configuration(ProxyInfo::PT_SOCKS5, proxy.port(), "alice", "bad")),
                 ProxyClient::ProxyException);
    TCPSocket anonymous;
    EXPECT_THROW(client.connect(anonymous, "127.0.0.1", echo.port(),
                                configuration(ProxyInfo::PT_SOCKS5, proxy.port())),
                 ProxyClient::ProxyAuthenticationRequiredException);
    // That case also leaves a readable lastError text.
    EXPECT_EQ(client.lastError, "Proxy server requires authentication.");
}

} // namespace
