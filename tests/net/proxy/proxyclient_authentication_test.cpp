/*
 * End-to-end tests of ProxyClient's proxy authentication against ScriptedProxy servers, whose
 * scripts read request heads from a connection and write canned answers. Helpers build 407
 * refusals, Basic, Digest and NTLM proxies, and an independent Digest check. Each test connects
 * through the proxy, then counts connections, reads the request heads and Proxy-Authorization
 * values the proxy received, and checks which exception connect throws. They cover choosing among
 * offered schemes, going on over a kept connection or a new one after a refusal, values remembered
 * per proxy and reused, and failures.
 */
#include "tests/net/proxy/proxytesting.h"

#include "runtime/base64.h"
#include "tests/net/proxy/ntlmtesting.h"
#include "tests/support/bytetext.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <map>

using namespace proxytesting;

namespace {

using Authentication = ProxyClientTest;


// A 407 answer with one Proxy-Authenticate line per challenge, then the framing headers, a blank
// line and the body. The default framing has an empty body and closes the connection.
std::string refusal(const std::vector<std::string>& challenges,
                    const std::string& framing = "Content-Length: 0\r\nConnection: close\r\n",
                    const std::string& body = "") {
    std::string answer = "HTTP/1.1 407 Proxy Authentication Required\r\n";
    for (const std::string& challenge : challenges)
        answer += "Proxy-Authenticate: " + challenge + "\r\n";
    return answer + framing + "\r\n" + body;
}

// Answers the first request of each connection with the refusal, and a request that carries
// `accepted` with the grant and "T".
ScriptedProxy::Script askThenGrant(const std::string& refusalText, const std::string& accepted) {
    // Loops over the requests on one connection: a request carrying exactly `accepted` gets the
    // grant followed by "T", and anything else gets the refusal.
    return [refusalText, accepted](ScriptedProxy::Connection& c) {
        for (;;) {
            const std::string head = c.readHead();
            // An empty head means the client closed or sent nothing more.
            if (head.empty())
                return;
            if (headerValue(head, "Proxy-Authorization") == accepted) {
                c.write(std::string(kGranted) + "T");
                c.waitForClose(5000);
                return;
            }
            c.write(refusalText);
            // After a refusal that closes the connection the script ends, so the client has to
            // reconnect to answer.
            if (refusalText.find("Connection: close") != std::string::npos)
                return;
        }
    };
}

// Collects name=value pairs anywhere in the value. Quoted values cannot hold quotes here, which is
// enough for what ProxyClient sends.
std::map<std::string, std::string> digestFields(const std::string& value) {
    std::map<std::string, std::string> fields;
    static const QRegularExpression field(QStringLiteral("([a-z]+)=(?:\"([^\"]*)\"|([^,\\s]*))"));
    auto it = field.globalMatch(QString::fromStdString(value));
    while (it.hasNext()) {
        const auto m = it.next();
        fields[m.captured(1).toStdString()] =
            (m.capturedStart(2) >= 0 ? m.captured(2) : m.captured(3)).toStdString();
    }
    return fields;
}

// RFC 2617's response for the fields a client sent, with the password the proxy knows.
std::string expectedDigest(std::map<std::string, std::string> f, const std::string& password) {
    // The map's operator[] turns missing fields into empty strings, so a challenge without qop
    // takes the RFC 2069 branch.
    std::string ha1 = md5(f["username"] + ":" + f["realm"] + ":" + password);
    if (QString::fromStdString(f["algorithm"]).compare("md5-sess", Qt::CaseInsensitive) == 0)
        ha1 = md5(ha1 + ":" + f["nonce"] + ":" + f["cnonce"]);
    // The method is fixed to CONNECT and no auth-int body is hashed, because these proxies only
    // see CONNECT requests.
    const std::string ha2 = md5("CONNECT:" + f["uri"]);
    if (f["qop"].empty())
        return md5(ha1 + ":" + f["nonce"] + ":" + ha2);
    return md5(ha1 + ":" + f["nonce"] + ":" + f["nc"] + ":" + f["cnonce"] + ":" + f["qop"] + ":" +
               ha2);
}

// A Digest proxy: challenges the first request, then checks the answer as a server would.
struct DigestProxy {
    // The challenge sent in every refusal.
    std::string challenge;
    // With keep-alive, each refusal has a Content-Length matching its 11-byte body, so the client
    // can reuse the connection. Otherwise the body has no length and the connection closes, so the
    // client must reconnect.
    bool keepAlive = true;
    std::string password = "Circle Of Life";
    // Every Proxy-Authorization value received, guarded by `lock` because the test also reads this
    // list.
    std::vector<std::string> answers;
    std::mutex lock;

    ScriptedProxy::Script script() {
        return [this](ScriptedProxy::Connection& c) {
            for (;;) {
                const std::string head = c.readHead();
                if (head.empty())
                    return;
                const std::string value = headerValue(head, "Proxy-Authorization");
                if (!value.empty()) {
                    {
                        std::lock_guard<std::mutex> guard(lock);
                        answers.push_back(value);
                    }
                    // Grants only a Digest value whose response matches the one recomputed with
                    // this proxy's password.
                    if (value.rfind("Digest ", 0) == 0 &&
                        digestFields(value)["response"] ==
                            expectedDigest(digestFields(value), password)) {
                        c.write(std::string(kGranted) + "T");
                        c.waitForClose(5000);
                        return;
                    }
                }
                if (keepAlive) {
                    c.write(refusal({challenge},
                                    "Content-Type: text/html\r\nContent-Length: 11\r\n"
                                    "Proxy-Connection: keep-alive\r\n",
                                    "<p>auth</p>"));
                } else {
                    c.write(refusal({challenge}, "Connection: close\r\n", "<p>no length</p>"));
                    return;
                }
            }
        };
    }
};

// The first connection is refused and closed, so the value goes out on a second connection; "T"
// arrives through the tunnel after the grant.
TEST_F(Authentication, BasicOverANewConnectionThenRemembered) {
    const std::string basic = "Basic " + QByteArray("alice:s3cret").toBase64().toStdString();
    ScriptedProxy proxy(askThenGrant(refusal({"Basic realm=\"proxy\""}), basic));
    ProxyClient client;
    const ProxyInfo info = configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice", "s3cret");
    TCPSocket socket;
    client.connect(socket, "target.test", 443, info);
    EXPECT_EQ(receive(socket, 1), "T");
    socket.close();
    ASSERT_TRUE(proxy.waitForScripts(2, 5000));
    EXPECT_EQ(proxy.connectionCount(), 2);
    // The handshake's request is HTTP/1.0 with Host, the value, and Proxy-Connection: Keep-Alive,
    // in that order.
    EXPECT_EQ(proxy.received(1), "CONNECT target.test:443 HTTP/1.0\r\nHost: target.test:443\r\n"
                                 "Proxy-Authorization: " +
                                     basic + "\r\nProxy-Connection: Keep-Alive\r\n\r\n");

    // The next connect offers the value at once, without the handshake's keep-alive.
    TCPSocket again;
    client.connect(again, "target.test", 8443, info);
    again.close();
    ASSERT_TRUE(proxy.waitForScripts(3, 5000));
    EXPECT_EQ(proxy.connectionCount(), 3);
    EXPECT_EQ(proxy.received(2), "CONNECT target.test:8443 HTTP/1.0\r\nHost: target.test:8443\r\n"
                                 "Proxy-Authorization: " +
                                     basic + "\r\n\r\n");

    // An emptied value sends no line; another proxy never sees the value.
    ScriptedProxy other(askThenGrant(refusal({"Basic realm=\"other\""}), "nothing"));
    TCPSocket third;
    EXPECT_THROW(
        client.connect(third, "target.test", 443,
                       configuration(ProxyInfo::PT_HTTPS, other.port(), "alice", "s3cret")),
        ProxyClient::ProxyAuthenticationFailedException);
    ASSERT_TRUE(other.waitForScripts(2, 5000));
    // The first request to the other proxy carries no authorization, so the remembered value stays
    // with its own proxy.
    EXPECT_EQ(headerValue(other.received(0), "Proxy-Authorization"), "");

    TCPSocket renewed;
    client.connect(renewed, "target.test", 443, info); // remembered again after a new handshake
    renewed.close();
    client.proxyAuthorization.clear();
    TCPSocket fourth;
    client.connect(fourth, "target.test", 443, info);
    fourth.close();
    // Seven scripts: renewed needs two connections because it starts without a value, and after
    // clear() fourth also starts without one, which makes received(5) its unauthorized first
    // request.
    ASSERT_TRUE(proxy.waitForScripts(7, 5000));
    EXPECT_EQ(proxy.received(5).find("Proxy-Authorization"), std::string::npos);
}

TEST_F(Authentication, BasicMissingOrRefusedCredentials) {
    ScriptedProxy proxy(askThenGrant(refusal({"BASIC realm=\"proxy\""}), "never"));
    ProxyClient client;
    TCPSocket socket;
    // Without credentials connect throws at the first Basic challenge, whose scheme name is
    // upper-case here, instead of trying.
    EXPECT_THROW(client.connect(socket, "target.test", 443,
                                configuration(ProxyInfo::PT_HTTPS, proxy.port())),
                 ProxyClient::ProxyBasicAuthenticationRequiredException);
    try {
        TCPSocket second;
        client.connect(second, "target.test", 443,
                       configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", ""));
        FAIL() << "connected";
    } catch (const ProxyClient::ProxyAuthenticationFailedException& e) {
        // The failure names the scheme in getReason.
        EXPECT_EQ(e.getReason(), "Basic");
        EXPECT_EQ(e.getErrorMessage(), "ProxyAuthenticationFailedException");
    }
    // An empty password still sends the user name and its colon.
    ASSERT_TRUE(proxy.waitForScripts(3, 5000));
    // received(2) is the second connect's retry on a new connection, the one that carries the
    // value.
    EXPECT_EQ(headerValue(proxy.received(2), "Proxy-Authorization"), "Basic dTo=");
}

TEST_F(Authentication, SchemeChoice) {
    const struct {
        std::vector<std::string> challenges;
        // Each proxy refuses every request, so connect always throws; with a prefix, only the
        // scheme of the retried request is checked.
        const char* expectedPrefix; // of the second request's authorization; null: exception
    } cases[] = {
        {{"Basic realm=\"x\"", "NTLM"}, "Basic "},
        {{"NTLM", "Basic realm=\"x\""}, "NTLM "},
        {{"Basic realm=\"x\"", "Digest realm=\"x\", nonce=\"n\""}, "Digest "},
        {{"Digest realm=\"x\", nonce=\"n\", algorithm=SHA-256", "Basic realm=\"x\""}, "Basic "},
        {{"Negotiate"}, nullptr},
        {{}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedPrefix ? c.expectedPrefix : "none");
        ScriptedProxy proxy([&c](ScriptedProxy::Connection& conn) {
            conn.readHead();
            conn.write(refusal(c.challenges));
        });
        ProxyClient client;
        client.connectTimeout = 2000;
        TCPSocket socket;
        const ProxyInfo info = configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p");
        if (!c.expectedPrefix) {
            EXPECT_THROW(client.connect(socket, "target.test", 443, info),
                         ProxyClient::ProxyUnknownAuthenticationRequiredException);
            continue;
        }
        // The proxy refuses again, so connect fails with some Exception; the scheme is read from
        // what the proxy received.
        EXPECT_THROW(client.connect(socket, "target.test", 443, info), Exception);
        socket.close();
        ASSERT_TRUE(proxy.waitForScripts(2, 5000));
        // received(1) is the retry on the second connection, the first request that carries a
        // value.
        EXPECT_EQ(headerValue(proxy.received(1), "Proxy-Authorization").rfind(c.expectedPrefix, 0),
                  0u)
            << proxy.received(1);
    }
}

TEST_F(Authentication, DigestOnTheKeptConnectionOrANewOne) {
    const struct {
        const char* challenge;
        bool keepAlive;
    } cases[] = {
        {"Digest realm=\"R\", nonce=\"abc123\"", true},
        {"Digest realm=\"R\", nonce=\"abc123\", qop=\"auth\"", true},
        {"Digest realm=\"R\", nonce=\"abc123\", qop=\"auth-int,auth\", opaque=\"op\"", false},
        {"Digest realm=\"R\", nonce=\"abc123\", algorithm=MD5-sess, qop=\"auth\"", true},
        {"Digest realm=\"R\", nonce=\"abc123\", algorithm=\"md5-sess\"", false},
        {"Digest realm=\"R\", nonce=\"abc123\", algorithm=MD5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.challenge);
        DigestProxy digest;
        digest.challenge = c.challenge;
        digest.keepAlive = c.keepAlive;
        ScriptedProxy proxy(digest.script());
        ProxyClient client;
        TCPSocket socket;
        client.connect(
            socket, "target.test", 443,
            configuration(ProxyInfo::PT_HTTPS, proxy.port(), "Mufasa", "Circle Of Life"));
        EXPECT_EQ(receive(socket, 1), "T");
        EXPECT_EQ(proxy.connectionCount(), c.keepAlive ? 1 : 2);
        // Exactly one authorized request was needed, so the first Digest answer was accepted.
        ASSERT_EQ(digest.answers.size(), 1u);
        auto fields = digestFields(digest.answers[0]);
        // The Digest uri is the CONNECT target, host and port.
        EXPECT_EQ(fields["uri"], "target.test:443");
        EXPECT_EQ(fields["username"], "Mufasa");
        socket.close();
    }
}

TEST_F(Authentication, DigestRememberedAnswersEachRequestAfresh) {
    DigestProxy digest;
    digest.challenge = "Digest realm=\"R\", nonce=\"n1\", qop=\"auth\"";
    ScriptedProxy proxy(digest.script());
    ProxyClient client;
    const ProxyInfo info =
        configuration(ProxyInfo::PT_HTTPS, proxy.port(), "Mufasa", "Circle Of Life");
    for (int port : {443, 5938}) {
        TCPSocket socket;
        client.connect(socket, "target.test", port, info);
        EXPECT_EQ(receive(socket, 1), "T");
    }
    ASSERT_EQ(digest.answers.size(), 2u);
    auto first = digestFields(digest.answers[0]);
    auto second = digestFields(digest.answers[1]);
    // The second connect answers the remembered challenge at once with nc 2 and a new cnonce,
    // without another refusal.
    EXPECT_EQ(first["nc"], "00000001");
    EXPECT_EQ(second["nc"], "00000002");
    EXPECT_NE(first["cnonce"], second["cnonce"]);
    EXPECT_EQ(second["uri"], "target.test:5938");
    EXPECT_EQ(proxy.connectionCount(), 2); // the second went through at once
}

TEST_F(Authentication, DigestFailures) {
    {
        DigestProxy digest;
        digest.challenge = "Digest realm=\"R\", nonce=\"n\", qop=\"auth\"";
        // The proxy checks with another password, so the only answer sent is refused.
        digest.password = "another password";
        ScriptedProxy proxy(digest.script());
        ProxyClient client;
        TCPSocket socket;
        try {
            client.connect(socket, "target.test", 443,
                           configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p"));
            FAIL() << "connected";
        } catch (const ProxyClient::ProxyAuthenticationFailedException& e) {
            EXPECT_EQ(e.getReason(), "Digest");
        }
        // The client stops after one refused answer instead of trying again with the same
        // challenge.
        EXPECT_EQ(digest.answers.size(), 1u);
    }
    {
        ScriptedProxy proxy(
            askThenGrant(refusal({"Digest realm=\"R\", nonce=\"n\", algorithm=SHA-512"}), "x"));
        ProxyClient client;
        TCPSocket socket;
        EXPECT_THROW(client.connect(socket, "target.test", 443,
                                    configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p")),
                     ProxyClient::ProxyAuthenticationFailedException);
        // A Digest challenge that cannot be answered fails on the first connection, with no retry.
        EXPECT_EQ(proxy.connectionCount(), 1);
    }
    {
        ScriptedProxy proxy(askThenGrant(refusal({"Digest realm=\"R\", nonce=\"n\""}), "x"));
        ProxyClient client;
        TCPSocket socket;
        // Digest offered but no credentials given: a Digest-specific exception is thrown.
        EXPECT_THROW(client.connect(socket, "target.test", 443,
                                    configuration(ProxyInfo::PT_HTTPS, proxy.port())),
                     ProxyClient::ProxyDigestAuthenticationRequiredException);
    }
}

// The proxy refuses the first answer with stale=true and a new nonce; the client must answer again
// on the same connection, and the grant follows.
TEST_F(Authentication, DigestStaleNonceIsAnsweredOnceMore) {
    std::vector<std::string> answers;
    std::mutex lock;
    ScriptedProxy proxy([&](ScriptedProxy::Connection& c) {
        const char* framing = "Content-Length: 0\r\nProxy-Connection: keep-alive\r\n";
        c.readHead();
        c.write(refusal({"Digest realm=\"R\", nonce=\"old\", qop=\"auth\""}, framing));
        std::string head = c.readHead();
        {
            std::lock_guard<std::mutex> guard(lock);
            answers.push_back(headerValue(head, "Proxy-Authorization"));
        }
        c.write(refusal({"Digest realm=\"R\", nonce=\"new\", qop=\"auth\", stale=true"}, framing));
        head = c.readHead();
        {
            std::lock_guard<std::mutex> guard(lock);
            answers.push_back(headerValue(head, "Proxy-Authorization"));
        }
        c.write(std::string(kGranted) + "T");
        c.waitForClose(5000);
    });
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "target.test", 443,
                   configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p"));
    EXPECT_EQ(receive(socket, 1), "T");
    std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(digestFields(answers[0])["nonce"], "old");
    EXPECT_EQ(digestFields(answers[1])["nonce"], "new");
    // The answer to the new nonce counts from 1 again.
    EXPECT_EQ(digestFields(answers[1])["nc"], "00000001");
}

TEST_F(Authentication, RefusalBodiesInChunksKeepTheConnection) {
    ScriptedProxy proxy([&](ScriptedProxy::Connection& c) {
        c.readHead();
        // A chunked body with a chunk extension, a hex size of A for ten bytes, a last chunk and a
        // trailer. The client has to read past all of it to send its answer on the same
        // connection.
        c.write(refusal({"Digest realm=\"R\", nonce=\"n\", qop=\"auth\""},
                        "Transfer-Encoding: chunked\r\nConnection: keep-alive\r\n",
                        "5;x=1\r\nhello\r\nA\r\n0123456789\r\n0\r\nTrailer: t\r\n\r\n"));
        const std::string head = c.readHead();
        const std::string value = headerValue(head, "Proxy-Authorization");
        if (digestFields(value)["response"] == expectedDigest(digestFields(value), "p"))
            c.write(std::string(kGranted) + "T");
        c.waitForClose(5000);
    });
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "target.test", 443,
                   configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p"));
    EXPECT_EQ(receive(socket, 1), "T");
    EXPECT_EQ(proxy.connectionCount(), 1);
}

// ---------------------------------------------------------------------------------------------
// NTLM

ntlmtesting::Message decodeNtlm(const std::string& value) {
    // NTLM values are "NTLM " followed by Base64, so the message starts at character 5.
    EXPECT_EQ(value.rfind("NTLM ", 0), 0u) << value;
    return ntlmtesting::fromBase64(value.substr(5));
}

// Refuses a request without a value, offering NTLM and Basic, and closes; answers type 1 with a
// challenge; answers type 3 with the grant or a refusal.
struct NtlmProxy {
    // What the proxy does after its challenge: 0 keeps the connection, 1 closes it.
    int closeAfterChallenge = 0;
    // 200 grants the type 3 message; any other value refuses it.
    int type3Status = 200;
    // Any value other than 407 answers type 1 with a plain 200 instead of a challenge.
    int type1Status = 407;
    // Every request head received, in order, guarded by `lock`.
    std::vector<std::string> heads;
    std::mutex lock;

    ScriptedProxy::Script script() {
        return [this](ScriptedProxy::Connection& c) {
            for (;;) {
                const std::string head = c.readHead();
                if (head.empty())
                    return;
                {
                    std::lock_guard<std::mutex> guard(lock);
                    heads.push_back(head);
                }
                const std::string value = headerValue(head, "Proxy-Authorization");
                if (value.empty()) {
                    c.write(refusal({"NTLM", "Basic realm=\"x\""}));
                    return;
                }
                const auto message = decodeNtlm(value);
                // The message type is read at offset 8; type 1 gets the challenge, anything else
                // is taken as type 3.
                if (message.size() >= 12 && ntlmtesting::le32(message, 8) == 1) {
                    if (type1Status != 407) {
                        c.write("HTTP/1.0 200 OK\r\n\r\n");
                        return;
                    }
                    c.write(
                        refusal({"NTLM " + ntlmtesting::base64(ntlmtesting::challengeMessage())},
                                closeAfterChallenge
                                    ? "Content-Length: 0\r\nConnection: close\r\n"
                                    : "Content-Length: 0\r\nProxy-Connection: keep-alive\r\n"));
                    if (closeAfterChallenge)
                        return;
                    // Waits for type 3 on this same connection.
                    continue;
                }
                if (type3Status == 200)
                    c.write(std::string(kGranted) + "T");
                else
                    c.write(refusal({"NTLM"}));
                c.waitForClose(5000);
                return;
            }
        };
    }
};

TEST_F(Authentication, NtlmThreeLegsOnOneConnection) {
    NtlmProxy ntlm;
    ScriptedProxy proxy(ntlm.script());
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "target.test", 443,
                   configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice", "secret", "CORP"));
    EXPECT_EQ(receive(socket, 1), "T");
    // Two connections: the plain first request is refused and closed, and the second carries type
    // 1 and then type 3.
    EXPECT_EQ(proxy.connectionCount(), 2);
    std::lock_guard<std::mutex> guard(ntlm.lock);
    ASSERT_EQ(ntlm.heads.size(), 3u);
    // The type 1 request asks for the connection to be kept, since type 3 must follow on it.
    EXPECT_EQ(headerValue(ntlm.heads[1], "Proxy-Connection"), "Keep-Alive");
    const auto type1 = decodeNtlm(headerValue(ntlm.heads[1], "Proxy-Authorization"));
    EXPECT_EQ(ntlmtesting::le32(type1, 8), 1u);
    EXPECT_EQ(ntlmtesting::field(type1, 16, false), "alice");
    EXPECT_EQ(ntlmtesting::field(type1, 24, false), "CORP");
    const auto type3 = decodeNtlm(headerValue(ntlm.heads[2], "Proxy-Authorization"));
    EXPECT_EQ(ntlmtesting::le32(type3, 8), 3u);
    EXPECT_EQ(ntlmtesting::field(type3, 12, false).size(), 24u);
    EXPECT_EQ(ntlmtesting::field(type3, 20, false).size(), 24u);
    EXPECT_EQ(ntlmtesting::field(type3, 28, true), "CORP");
    EXPECT_EQ(ntlmtesting::field(type3, 36, true), "alice");
    // After success the remembered scheme is NTLM.
    EXPECT_EQ(client.proxyAuthorization.getScheme(), ProxyAuthorization::NTLM);
}

TEST_F(Authentication, NtlmWithoutDomainKeepsItEmpty) {
    NtlmProxy ntlm;
    ScriptedProxy proxy(ntlm.script());
    ProxyClient client;
    TCPSocket socket;
    client.connect(socket, "target.test", 443,
                   configuration(ProxyInfo::PT_HTTPS, proxy.port(), "alice", "secret"));
    std::lock_guard<std::mutex> guard(ntlm.lock);
    ASSERT_EQ(ntlm.heads.size(), 3u);
    const auto type1 = decodeNtlm(headerValue(ntlm.heads[1], "Proxy-Authorization"));
    EXPECT_EQ(ntlmtesting::field(type1, 24, false), "");
    const auto type3 = decodeNtlm(headerValue(ntlm.heads[2], "Proxy-Authorization"));
    EXPECT_EQ(ntlmtesting::field(type3, 28, true), "PROXYDOM"); // the proxy's domain
}

TEST_F(Authentication, NtlmFailures) {
    {
        NtlmProxy ntlm;
        // A 200 to type 1 ends the handshake without a challenge, and that counts as a failure.
        ntlm.type1Status = 200;
        ScriptedProxy proxy(ntlm.script());
        ProxyClient client;
        TCPSocket socket;
        EXPECT_THROW(client.connect(socket, "target.test", 443,
                                    configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p")),
                     ProxyClient::ProxyAuthenticationFailedException);
    }
    {
        NtlmProxy ntlm;
        ntlm.type3Status = 407;
        ScriptedProxy proxy(ntlm.script());
        ProxyClient client;
        TCPSocket socket;
        try {
            client.connect(socket, "target.test", 443,
                           configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p"));
            FAIL() << "connected";
        } catch (const ProxyClient::ProxyAuthenticationFailedException& e) {
            EXPECT_EQ(e.getReason(), "NTLM");
            EXPECT_EQ(e.getCode(), ProxyAuthorization::NTLM);
        }
        // lastError records the scheme and the proxy's status.
        EXPECT_EQ(client.lastError, "NTLM HTTP Proxy Authentication code: 407");
    }
    {
        // A proxy that closes after its challenge: once more from type 1, then failure.
        NtlmProxy ntlm;
        ntlm.closeAfterChallenge = 1;
        ScriptedProxy proxy(ntlm.script());
        ProxyClient client;
        TCPSocket socket;
        EXPECT_THROW(client.connect(socket, "target.test", 443,
                                    configuration(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p")),
                     ProxyClient::ProxyAuthenticationFailedException);
        // Three connections: the plain request, type 1 closed after its challenge, and type 1 once
        // more.
        EXPECT_EQ(proxy.connectionCount(), 3);
    }
    {
        NtlmProxy ntlm;
        ScriptedProxy proxy(ntlm.script());
        ProxyClient client;
        TCPSocket socket;
        // NTLM offered but no credentials given: an NTLM-specific exception is thrown.
        EXPECT_THROW(client.connect(socket, "target.test", 443,
                                    configuration(ProxyInfo::PT_HTTPS, proxy.port())),
                     ProxyClient::ProxyNTLMAuthenticationRequiredException);
    }
    {
        // A challenge without its message, or one that points outside itself.
        for (const std::string& challenge :
             {std::string("NTLM"), std::string("NTLM TlRMTVNTUAACAAAA/wD/AP///38=")}) {
            ScriptedProxy second([challenge](ScriptedProxy::Connection& c) {
                // Refuses up to two requests on the connection, so the client gets the same
                // unusable challenge after its type 1 request.
                for (int i = 0; i < 2; ++i) {
                    const std::string head = c.readHead();
                    if (head.empty())
                        return;
                    c.write(refusal({challenge},
                                    "Content-Length: 0\r\nProxy-Connection: keep-alive\r\n"));
                }
            });
            ProxyClient client;
            TCPSocket socket;
            ProxyInfo info = configuration(ProxyInfo::PT_HTTPS, second.port(), "u", "p");
            EXPECT_THROW(client.connect(socket, "target.test", 443, info),
                         ProxyClient::ProxyAuthenticationFailedException)
                << challenge;
        }
    }
}

} // namespace
