/*
 * Tests automatic proxy-kind detection and the HTTP tunnel path. With PT_AUTO the client tries
 * HTTPS, SOCKS5 and SOCKS4 in turn, each on a new connection to the same proxy, and stores the
 * kind that worked in proxyInfo. A tunnel address adds further attempts. For PT_HTTP_TUNNEL the
 * client asks a registered factory for a listener, passes it the original configuration and tunnel
 * URL, starts it once, and then connects through it as an HTTPS proxy on the loopback address.
 */
#include "tests/net/proxy/proxytesting.h"

#include "tests/support/proxyprocess.h"

#include <atomic>

using namespace proxytesting;

namespace {

using Kinds = ProxyClientTest;


// A proxy that speaks only SOCKS4: anything else is dropped at its first bytes.
ScriptedProxy::Script socks4Only() {
    // Bytes other than a SOCKS4 version byte close the connection. Otherwise the script reads
    // command, port and IPv4 address (7 bytes), then the user ID up to its NUL.
    return [](ScriptedProxy::Connection& c) {
        const std::string first = c.read(1);
        if (first != std::string(1, '\x04'))
            return;
        c.read(7);
        while (!c.read(1).empty() && c.receivedBytes().back() != '\0') {
        }
        // In SOCKS4, reply code 90 grants the request; "T" stands for the target's first byte.
        c.write(proxytesting::bytes({0, 90, 0, 0, 0, 0, 0, 0}) + "T");
        c.waitForClose(5000);
    };
}

TEST_F(Kinds, AutomaticFindsTheKindThatWorks) {
    ScriptedProxy proxy(socks4Only());
    ProxyClient client;
    TCPSocket socket;
    ProxyInfo automatic = configuration(ProxyInfo::PT_AUTO, proxy.port());
    client.connect(socket, "target.test", 80, automatic);
    EXPECT_EQ(receive(socket, 1), "T");
    EXPECT_EQ(proxy.connectionCount(), 3); // HTTPS, SOCKS5, then SOCKS4
    EXPECT_EQ(client.proxyInfo.type, ProxyInfo::PT_SOCKS4);
    EXPECT_EQ(client.proxyInfo.port, proxy.port());
}

TEST_F(Kinds, AutomaticWithNothingWorking) {
    // Reading one byte and returning drops every attempt, so each kind fails and lastError reports
    // that none was found.
    ScriptedProxy proxy([](ScriptedProxy::Connection& c) { c.read(1); });
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(
        client.connect(socket, "target.test", 80, configuration(ProxyInfo::PT_AUTO, proxy.port())),
        ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Unknown proxy type");
    EXPECT_EQ(proxy.connectionCount(), 3);
    EXPECT_NE(socket.getSocket(), 0); // a fresh, unconnected socket

    // With a tunnel address the web proxy is tried as well.
    client.tcpHttpUrl = "http://127.0.0.1:1/tunnel";
    TCPSocket second;
    EXPECT_THROW(
        client.connect(second, "target.test", 80, configuration(ProxyInfo::PT_AUTO, proxy.port())),
        ProxyClient::ProxyException);
    // Setting tcpHttpUrl makes the second call use four connections instead of three (7 - 3).
    EXPECT_EQ(proxy.connectionCount(), 7);
}

TEST_F(Kinds, AutomaticGoesOnPastAProxyThatWantsCredentials) {
    // A CONNECT, recognised by its first letter, gets a 407; auto detection treats this as a
    // reason to try the next kind, not to stop.
    ScriptedProxy proxy([](ScriptedProxy::Connection& c) {
        const std::string first = c.read(1);
        if (first == "C") {
            c.readHead();
            c.write("HTTP/1.0 407 Auth\r\nProxy-Authenticate: Basic realm=\"x\"\r\n\r\n");
            return;
        }
        if (first == std::string(1, '\x05')) {
            c.read(2);
            c.write(proxytesting::bytes({5, 0}));
            // The 18 bytes are the SOCKS5 header (version, command, reserved, address type, name
            // length), the 11 characters of "target.test", and a 2-byte port.
            c.read(5 + 11 + 2);
            c.write(proxytesting::bytes({5, 0, 0, 1, 127, 0, 0, 1, 0, 80}) + "T");
            c.waitForClose(5000);
        }
    });
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "target.test", 80, configuration(ProxyInfo::PT_AUTO, proxy.port()));
    EXPECT_EQ(receive(socket, 1), "T");
    EXPECT_EQ(client.proxyInfo.type, ProxyInfo::PT_SOCKS5);
}

// The tunnel listener stand-in: a loopback CONNECT proxy of its own.
struct FakeTunnel : ITunnelListener {
    // make() is a plain static function with no arguments, so every value the test inspects or
    // supplies is kept in static members.
    static std::atomic<int> created;
    static ScriptedProxy* proxy;
    static ProxyInfo lastConfiguration;
    static QString lastUrl;
    static std::atomic<int> started;

    void setProxyConfiguration(const ProxyInfo& info) override { lastConfiguration.copyInfo(info); }
    void setTunnelUrl(const QString& url) override { lastUrl = url; }
    void start() override { ++started; }
    // Reporting the scripted listener's port sends the client's HTTPS connect to that listener.
    quint16 getPort() const override { return proxy->port(); }

    static std::unique_ptr<ITunnelListener> make() {
        ++created;
        return std::make_unique<FakeTunnel>();
    }
};
std::atomic<int> FakeTunnel::created{0};
std::atomic<int> FakeTunnel::started{0};
ScriptedProxy* FakeTunnel::proxy = nullptr;
ProxyInfo FakeTunnel::lastConfiguration;
QString FakeTunnel::lastUrl;

TEST_F(Kinds, TunnelThroughTheLocalListener) {
    ScriptedProxy listener([](ScriptedProxy::Connection& c) {
        c.readHead();
        c.write(std::string(kGranted) + "T");
        c.waitForClose(5000);
    });
    FakeTunnel::proxy = &listener;
    FakeTunnel::created = 0;
    FakeTunnel::started = 0;

    ProxyClient client;
    TCPSocket socket;
    const ProxyInfo tunnel(ProxyInfo::PT_HTTP_TUNNEL, ProxyInfo::PS_MANUAL, "webproxy.lan", 8080,
                           "u", "p", "", "");
    // Without a registered listener, or without a tunnel address, nothing connects.
    client.tcpHttpUrl = "http://server/tunnel";
    EXPECT_THROW(client.connect(socket, "target.test", 443, tunnel), ProxyClient::ProxyException);
    ProxyClient::setTunnelListenerFactory(&FakeTunnel::make);
    client.tcpHttpUrl.clear();
    EXPECT_THROW(client.connect(socket, "target.test", 443, tunnel), ProxyClient::ProxyException);
    // Without a tunnel address the factory is never called, even once it is registered.
    EXPECT_EQ(FakeTunnel::created, 0);

    client.tcpHttpUrl = "http://server/tunnel";
    client.connect(socket, "target.test", 443, tunnel);
    EXPECT_EQ(receive(socket, 1), "T");
    EXPECT_EQ(FakeTunnel::created, 1);
    EXPECT_EQ(FakeTunnel::started, 1);
    EXPECT_TRUE(FakeTunnel::lastConfiguration.isEqual(tunnel));
    EXPECT_EQ(FakeTunnel::lastUrl, "http://server/tunnel");
    // After a tunnel connect, proxyInfo describes the local listener as an HTTPS proxy instead of
    // the configured web proxy.
    EXPECT_EQ(client.proxyInfo.type, ProxyInfo::PT_HTTPS);
    EXPECT_EQ(client.proxyInfo.host, "127.0.0.1");
    EXPECT_EQ(client.proxyInfo.port, listener.port());

    // A second tunnel connect refreshes the one listener.
    client.tcpHttpUrl = "http://server2/tunnel";
    TCPSocket second;
    client.connect(second, "target.test", 443, tunnel);
    // The second connect reuses the existing listener: nothing new is created or started, only the
    // URL is updated.
    EXPECT_EQ(FakeTunnel::created, 1);
    EXPECT_EQ(FakeTunnel::started, 1);
    EXPECT_EQ(FakeTunnel::lastUrl, "http://server2/tunnel");
    ASSERT_TRUE(listener.waitForScripts(0, 10));
    EXPECT_EQ(listener.connectionCount(), 2);
}

} // namespace
