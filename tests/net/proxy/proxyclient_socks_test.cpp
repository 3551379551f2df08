/*
 * Runs ProxyClient through SOCKS4 and SOCKS5 handshakes against ScriptedProxy instances on
 * loopback, each running one script that plays the server side of the protocol. A test builds a
 * script with socks4 or socks5, starts the proxy and calls connect with a configuration naming the
 * proxy's port. It then either reads through the tunnel the bytes the script wrote after its
 * reply, or checks the exception type and lastError. Closing the socket ends the script's
 * waitForClose, so waitForScripts can see the script finish before received(0) is compared byte
 * for byte with what the client sent.
 */
#include "tests/net/proxy/proxytesting.h"
#include "tests/support/loopback.h"

#include "runtime/datetime.h"

using namespace proxytesting;

namespace {

using Socks = ProxyClientTest;

// SOCKS4 reply: version byte 0, status 90 (request granted), then six bytes of port and address
// that these tests leave zero.
const std::string kSocks4Granted = bytes({0, 90, 0, 0, 0, 0, 0, 0});

// A SOCKS4 proxy: reads the request up to its last zero byte (two for the 4a form), answers
// `reply`, then lets the target's bytes follow.
ScriptedProxy::Script socks4(const std::string& reply, const std::string& greeting = "") {
    return [reply, greeting](ScriptedProxy::Connection& c) {
        std::string request = c.read(8);
        // Bytes 4 to 6 all zero mean the 4a form with address 0.0.0.x, which carries a host name
        // after the user id, so two zero terminators must pass; the plain form has only the user
        // id's one. A read shorter than 8 bytes counts as the plain form.
        int zeros = request.size() == 8 && request.substr(4, 3) == std::string(3, '\0') ? 2 : 1;
        while (zeros > 0) {
            const std::string byte = c.read(1);
            // The client stopped before finishing the request, so the script ends without
            // replying.
            if (byte.empty())
                return;
            if (byte[0] == 0)
                --zeros;
        }
        // The greeting follows the reply at once, so the test reads it through the tunnel as if
        // the target had sent it.
        c.write(reply + greeting);
        c.waitForClose(5000);
    };
}

TEST_F(Socks, Socks4WithAnAddressTheResolverKnows) {
    ScriptedProxy proxy(socks4(kSocks4Granted, "TARGET"));
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "target.test", 0x1F90,
                   configuration(ProxyInfo::PT_SOCKS4, proxy.port(), "ident"));
    EXPECT_EQ(receive(socket, 6), "TARGET");
    socket.close();
    ASSERT_TRUE(proxy.waitForScripts(1, 5000));
    EXPECT_EQ(proxy.received(0),
              bytes({4, 1, 0x1F, 0x90, 127, 0, 0, 1}) + "ident" + std::string(1, '\0'));
}

TEST_F(Socks, Socks4aForNamesTheResolverDoesNotKnow) {
    ScriptedProxy proxy(socks4(kSocks4Granted, "T"));
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "far.example", 443, configuration(ProxyInfo::PT_SOCKS4, proxy.port()));
    EXPECT_EQ(receive(socket, 1), "T");
    socket.close();
    ASSERT_TRUE(proxy.waitForScripts(1, 5000));
    EXPECT_EQ(proxy.received(0),
              bytes({4, 1, 1, 0xBB, 0, 0, 0, 255, 0}) + "far.example" + std::string(1, '\0'));
}

TEST_F(Socks, Socks4Replies) {
    // Each case answers with a version byte and a status. Of the statuses, only 92 raises
    // HostException; the others raise ProxyException. A nonzero version byte is refused even with
    // the granted status 90.
    const struct {
        int version, code;
        bool hostFailure;
        const char* text;
    } cases[] = {
        {0, 91, false, "Failed: Reply code: 91 - Request REJECTED or FAILED"},
        {0, 92, true,
         "Failed: Reply code: 92 - Request REJECTED - SOCKS server can't connect to Identd on the "
         "client"},
        {0, 93, false,
         "Failed: Reply code: 93 - Request REJECTED - Client and Identd report diff user-ID"},
        {0, 1, false, "Failed: Reply code: 1 - General SOCKS Server failure"},
        {4, 90, false, "Failed: The proxy server replyed with incorrect SOCKS version: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedProxy proxy(socks4(bytes({c.version, c.code, 0, 0, 0, 0, 0, 0})));
        ProxyClient client;
        TCPSocket socket;
        const ProxyInfo info = configuration(ProxyInfo::PT_SOCKS4, proxy.port());
        if (c.hostFailure)
            EXPECT_THROW(client.connect(socket, "target.test", 80, info),
                         ProxyClient::HostException);
        else
            EXPECT_THROW(client.connect(socket, "target.test", 80, info),
                         ProxyClient::ProxyException);
        // lastError is read after the throw, so the client keeps the failure text along with
        // throwing.
        EXPECT_EQ(client.lastError, c.text);
    }
}

// The three places a SOCKS4 connect can fail: a proxy that never answers, one that ends without a
// reply, and no proxy at all. Only the last, which never reaches a proxy, raises ProxyException;
// the other two fail after the proxy accepted the connection and raise HostException.
TEST_F(Socks, Socks4FailuresOfEachPhase) {
    {
        ScriptedProxy proxy(ScriptedProxy::silent());
        ProxyClient client;
        // A short time-out bounds the wait for the reply and keeps the silent case quick.
        client.connectTimeout = 300;
        TCPSocket socket;
        EXPECT_THROW(client.connect(socket, "target.test", 80,
                                    configuration(ProxyInfo::PT_SOCKS4, proxy.port())),
                     ProxyClient::HostException);
        EXPECT_EQ(client.lastError, "Failed: Timeout expired.");
    }
    {
        // Reads the whole nine-byte request (eight fixed bytes plus the empty user id's zero) and
        // ends the script without replying.
        ScriptedProxy proxy([](ScriptedProxy::Connection& c) { c.read(9); });
        ProxyClient client;
        TCPSocket socket;
        EXPECT_THROW(client.connect(socket, "target.test", 80,
                                    configuration(ProxyInfo::PT_SOCKS4, proxy.port())),
                     ProxyClient::HostException);
        EXPECT_EQ(client.lastError, "Failed: Socket exception.");
    }
    // A loopback port with nothing listening, so the connect to the proxy itself fails.
    const quint16 closedPort = closedLoopbackPort().getPort();
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(
        client.connect(socket, "target.test", 80, configuration(ProxyInfo::PT_SOCKS4, closedPort)),
        ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Failed: Socket exception while connecting to proxy.");
}

// A SOCKS5 proxy: greeting, method choice, optional credentials and status, the request and
// a reply. Records nothing itself; the test reads what arrived.
struct Socks5Script {
    // The authentication method the proxy picks: 0 none, 2 username/password, 0xFF no acceptable
    // method; any other value goes straight on to the request.
    int method = 0;
    // Status byte of the username/password answer; a nonzero value rejects, and the script stops
    // there.
    int credentialStatus = 0;
    std::string reply = bytes({5, 0, 0, 1, 127, 0, 0, 1, 0x1F, 0x90});
    // Bytes sent right after the reply, which the test reads through the tunnel.
    std::string greeting;
};

ScriptedProxy::Script socks5(const Socks5Script& s) {
    return [s](ScriptedProxy::Connection& c) {
        // Greeting: version and method count, then that many method bytes.
        const std::string hello = c.read(2);
        if (hello.size() < 2)
            return;
        c.read(static_cast<unsigned char>(hello[1]));
        c.write(bytes({5, s.method}));
        // 0xFF refuses every offered method, so the script reads nothing more and waits for the
        // client to hang up.
        if (s.method == 0xFF)
            return c.waitForClose(5000), void();
        if (s.method == 2) {
            // Username/password subnegotiation: version and user length, the user, the password
            // length, then the password.
            const std::string head = c.read(2);
            const std::string user = c.read(static_cast<unsigned char>(head[1]));
            const std::string length = c.read(1);
            c.read(static_cast<unsigned char>(length[0]));
            c.write(bytes({1, s.credentialStatus}));
            if (s.credentialStatus != 0)
                return c.waitForClose(5000), void();
        }
        // Request head: version, command, reserved, address type and one byte read as a name
        // length. The script therefore follows only requests carrying a domain name; the name and
        // two port bytes come next.
        const std::string request = c.read(5);
        if (request.size() < 5)
            return;
        c.read(static_cast<unsigned char>(request[4]) + 2);
        c.write(s.reply + s.greeting);
        c.waitForClose(5000);
    };
}

TEST_F(Socks, Socks5WithoutCredentials) {
    Socks5Script script;
    script.greeting = "TARGET";
    ScriptedProxy proxy(socks5(script));
    ProxyClient client;
    TCPSocket socket;
    // The expected bytes: greeting 5,1,0 offers one method, none. The request uses address type 3
    // with length 11 for target.test, and port 443 as 1, 0xBB.
    client.connect(socket, "target.test", 443, configuration(ProxyInfo::PT_SOCKS5, proxy.port()));
    EXPECT_EQ(receive(socket, 6), "TARGET");
    socket.close();
    ASSERT_TRUE(proxy.waitForScripts(1, 5000));
    // The name goes to the proxy unresolved.
    EXPECT_EQ(proxy.received(0),
              bytes({5, 1, 0}) + bytes({5, 1, 0, 3, 11}) + "target.test" + bytes({1, 0xBB}));
}

TEST_F(Socks, Socks5WithCredentials) {
    Socks5Script script;
    script.method = 2;
    // A reply whose bound address is a four-byte name; the client accepts that form and the tunnel
    // still carries the greeting.
    script.reply = bytes({5, 0, 0, 3, 4}) + "bind" + bytes({0, 1});
    script.greeting = "T";
    ScriptedProxy proxy(socks5(script));
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "target.test", 80,
                   configuration(ProxyInfo::PT_SOCKS5, proxy.port(), "alice", "s3cret"));
    EXPECT_EQ(receive(socket, 1), "T");
    socket.close();
    ASSERT_TRUE(proxy.waitForScripts(1, 5000));
    // With credentials, the greeting offers two methods, none and username/password. The
    // subnegotiation sends version 1, length 5 with alice, length 6 with s3cret, and the request
    // follows it.
    EXPECT_EQ(proxy.received(0), bytes({5, 2, 0, 2}) + bytes({1, 5}) + "alice" + bytes({6}) +
                                     "s3cret" + bytes({5, 1, 0, 3, 11}) + "target.test" +
                                     bytes({0, 80}));

    // A proxy that wants no authentication gets no credentials.
    ScriptedProxy open(socks5(Socks5Script()));
    TCPSocket second;
    // The same client object serves a second connect, here to a proxy that picks method 0.
    client.connect(second, "target.test", 80,
                   configuration(ProxyInfo::PT_SOCKS5, open.port(), "alice", "s3cret"));
    second.close();
    ASSERT_TRUE(open.waitForScripts(1, 5000));
    // Eight bytes: the four-byte greeting, then the request head at once, with no subnegotiation
    // between them.
    EXPECT_EQ(open.received(0).substr(0, 8), bytes({5, 2, 0, 2}) + bytes({5, 1, 0, 3}));
}

TEST_F(Socks, Socks5MethodsAndCredentialFailures) {
    // Per case: the method and status the script uses, the user name given (the password is always
    // pw), and the expected exception and text. ProxyAuthenticationRequiredException is checked by
    // its own type, since a ProxyException check would also accept it.
    const struct {
        int method;
        int status;
        const char* user;
        bool requiresCredentials;
        const char* text;
    } cases[] = {
        {2, 1, "alice", false, "Invalid Username/Password authentication."},
        {2, 0, "", true, ""},
        {0xFF, 0, "", true, "Proxy server requires authentication."},
        {0xFF, 0, "alice", false,
         "Proxy server responded with: No acceptable authentication methods."},
        {1, 0, "", false, "Proxy requires unsupported authentication method."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Socks5Script script;
        script.method = c.method;
        script.credentialStatus = c.status;
        ScriptedProxy proxy(socks5(script));
        ProxyClient client;
        TCPSocket socket;
        const ProxyInfo info = configuration(ProxyInfo::PT_SOCKS5, proxy.port(), c.user, "pw");
        // With no user name, a proxy that chooses username/password or refuses every method leads
        // to a request for credentials instead of a plain failure. The first of these leaves
        // lastError empty.
        if (c.requiresCredentials)
            EXPECT_THROW(client.connect(socket, "target.test", 80, info),
                         ProxyClient::ProxyAuthenticationRequiredException);
        else
            EXPECT_THROW(client.connect(socket, "target.test", 80, info),
                         ProxyClient::ProxyException);
        EXPECT_EQ(client.lastError, c.text);
    }
}

TEST_F(Socks, Socks5EveryReplyCode) {
    // Codes 0 to 10: 0 means success, and each other code's text comes from getSOCKSReplyName,
    // including unassigned codes.
    for (int code = 0; code <= 10; ++code) {
        SCOPED_TRACE(code);
        Socks5Script script;
        // Overwrites only the status byte of the default IPv4 reply.
        script.reply[1] = static_cast<char>(code);
        script.greeting = "T";
        ScriptedProxy proxy(socks5(script));
        ProxyClient client;
        TCPSocket socket;
        const ProxyInfo info = configuration(ProxyInfo::PT_SOCKS5, proxy.port());
        if (code == 0) {
            client.connect(socket, "target.test", 80, info);
            EXPECT_EQ(receive(socket, 1), "T");
            continue;
        }
        const QString text =
            QString("Failed: Reply code: %1 - %2").arg(code).arg(getSOCKSReplyName(code));
        // Codes 3, 4 and 6 are the target-side failures in the SOCKS5 standard (network
        // unreachable, host unreachable, TTL expired) and raise HostException; the rest raise
        // ProxyException.
        if (code == 3 || code == 4 || code == 6) {
            EXPECT_THROW(client.connect(socket, "target.test", 80, info),
                         ProxyClient::HostException);
        } else {
            // Any exception other than ProxyException escapes the loop and fails the test; a
            // normal return adds a failure.
            try {
                client.connect(socket, "target.test", 80, info);
                ADD_FAILURE() << "connected";
            } catch (const ProxyClient::ProxyException&) {
            }
        }
        EXPECT_EQ(client.lastError, text);
    }
}

TEST_F(Socks, Socks5ReplyAddresses) {
    // Replies that pass the status check but carry something the client refuses: IPv6 type 4, a
    // name of length 0, the unknown type 9, or a valid address under version 4.
    const struct {
        std::string reply;
        const char* text;
    } cases[] = {
        {bytes({5, 0, 0, 4}) + std::string(18, '\0'), "Failed: Unsupported address type - IP v.6"},
        {bytes({5, 0, 0, 3, 0, 0, 0}), "Failed: Proxy returned an invalid host name length"},
        {bytes({5, 0, 0, 9, 0, 0, 0, 0, 0, 0}), "Failed: Unsupported address type #9"},
        // The version is checked after the address.
        {bytes({4, 0, 0, 1, 127, 0, 0, 1, 0, 80}),
         "Failed: The proxy server replyed with incorrect SOCKS version: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Socks5Script script;
        script.reply = c.reply;
        ScriptedProxy proxy(socks5(script));
        ProxyClient client;
        TCPSocket socket;
        EXPECT_THROW(client.connect(socket, "target.test", 80,
                                    configuration(ProxyInfo::PT_SOCKS5, proxy.port())),
                     ProxyClient::ProxyException);
        EXPECT_EQ(client.lastError, c.text);
    }
    // A greeting answered with another version.
    ScriptedProxy four([](ScriptedProxy::Connection& c) {
        c.read(3);
        c.write(bytes({4, 0}));
    });
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(
        client.connect(socket, "target.test", 80, configuration(ProxyInfo::PT_SOCKS5, four.port())),
        ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Failed: The proxy server replyed with incorrect SOCKS version: 4");
}

TEST_F(Socks, Socks5SilentProxyAndOverlongFields) {
    ScriptedProxy silent(ScriptedProxy::silent());
    ProxyClient client;
    // For SOCKS5 the time-out raises ProxyException, where SOCKS4 raised HostException.
    client.connectTimeout = 300;
    TCPSocket socket;
    const int64_t start = DateTime::monotonicMillis();
    EXPECT_THROW(client.connect(socket, "target.test", 80,
                                configuration(ProxyInfo::PT_SOCKS5, silent.port())),
                 ProxyClient::ProxyException);
    // A wait the time-out did not bound would last the minute the proxy stays silent.
    EXPECT_LT(DateTime::monotonicMillis() - start, 30000);
    EXPECT_EQ(client.lastError, "Failed: Timeout expired.");

    // Lengths travel in one byte: longer fields are refused, never cut.
    ScriptedProxy proxy(socks5(Socks5Script()));
    client.connectTimeout = 5000;
    // 256 characters, one more than a single length byte can carry.
    const QString longText(256, QChar('x'));
    TCPSocket a;
    EXPECT_THROW(client.connect(a, "target.test", 80,
                                configuration(ProxyInfo::PT_SOCKS5, proxy.port(), longText, "p")),
                 ProxyClient::ProxyException);
    TCPSocket b;
    EXPECT_THROW(client.connect(b, "target.test", 80,
                                configuration(ProxyInfo::PT_SOCKS5, proxy.port(), "u", longText)),
                 ProxyClient::ProxyException);
    TCPSocket c;
    EXPECT_THROW(client.connect(c, longText, 80, configuration(ProxyInfo::PT_SOCKS5, proxy.port())),
                 ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError, "Failed: Host name longer than 255 bytes.");
}

} // namespace
