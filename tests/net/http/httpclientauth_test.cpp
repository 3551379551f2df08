/*
 * Exercises how HttpClient authenticates to a web proxy, using scripted local servers that record
 * each exchange and answer through a callback. Each test points the client at such a server,
 * issues gets or posts, and then inspects the recorded request heads, mostly the
 * Proxy-Authorization header. The tests cover Basic, Digest and NTLM answers, scheme choice, the
 * exceptions raised on failure, and connection reuse. Helpers rebuild or decode Digest parameters
 * and NTLM security buffers without the client, so its output is checked against values computed
 * here. Within the fixture, startProxy must run before configure, because configure reads the
 * proxy's port.
 */
#include "net/http/httpclient.h"

#include "tests/net/http/httpservertestsupport.h"
#include "tests/support/bytetext.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <vector>

using namespace httptest;

namespace {

// The explicit port and the query must survive unchanged, because the absolute-form request line
// and the Digest uri are compared against this whole string.
const char* const TARGET = "http://origin.test:8080/app/page?x=1";

// Builds the expected Basic credentials without the client, using Qt's standard alphabet with
// padding.
std::string base64(const std::string& text) {
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

// The parameters of a Digest answer: name=token or name="quoted".
std::map<std::string, std::string> digestFields(const std::string& header) {
    std::map<std::string, std::string> fields;
    // EXPECT rather than ASSERT, so a wrong scheme is reported and parsing still continues from
    // the first space.
    EXPECT_EQ(header.rfind("Digest ", 0), 0u) << header;
    // Parsing starts after the first space. For example, with Digest realm="r", nonce="n3" the
    // first name starts at 7 and '=' is at 12. The quoted value runs from 14 to the quote at 15,
    // so next is 16, and skipping ", " puts the next name at 18.
    size_t at = header.find(' ') + 1;
    while (at < header.size()) {
        const size_t equals = header.find('=', at);
        if (equals == std::string::npos)
            break;
        std::string name = header.substr(at, equals - at);
        std::string value;
        size_t next;
        // Quoted values are read up to the closing quote, not up to a comma, since they can hold
        // commas, as in qop="auth,auth-int".
        if (header[equals + 1] == '"') {
            const size_t close = header.find('"', equals + 2);
            value = header.substr(equals + 2, close - equals - 2);
            next = close + 1;
        } else {
            // An unquoted token ends at the next comma or at the end of the header.
            // algorithm=md5-sess at the end gives npos, and the loop stops below.
            next = header.find(',', equals);
            value = header.substr(equals + 1, next == std::string::npos ? std::string::npos
                                                                        : next - equals - 1);
        }
        // A repeated name overwrites the earlier value.
        fields[name] = value;
        if (next == std::string::npos || next >= header.size())
            break;
        at = header.find_first_not_of(", ", next);
        if (at == std::string::npos)
            break;
    }
    return fields;
}

// A web proxy that records every request and answers by script.
class ProxyAuthTest : public ::testing::Test {
protected:
    // Replaces any earlier server, so each loop case starts with a fresh proxy, fresh records and
    // a fresh connection count.
    void startProxy(Server::Respond respond) { proxy = std::make_unique<Server>(respond); }

    // The default type is a web proxy; a domain is given only for NTLM.
    void configure(const QString& user, const QString& password, const QString& domain = QString(),
                   ProxyInfo::ProxyType type = ProxyInfo::PT_HTTP_WEB) {
        client.setProxyConfiguration(
            proxyConfiguration(type, proxy->port(), user, password, domain));
    }

    // Returns a copy of the records, so indexing the temporary is fine, but each call fetches them
    // anew.
    std::vector<Exchange> requests() { return proxy->exchanges(); }

    // at() throws for a request that never arrived. The tests read an empty result as no header
    // sent.
    std::string authorization(int request) {
        return headerValue(requests().at(static_cast<size_t>(request)).head, "Proxy-Authorization");
    }

    std::unique_ptr<Server> proxy;
    HttpClient client;
    // Reused by every fixture request, so it holds only the body of the last successful get.
    Array<unsigned char, int> result;
};

// challenges is raw header lines, each ending in CRLF, or empty for a 407 with no challenge at
// all.
std::string proxyAuthenticationRequired(const std::string& challenges) {
    return answer("407 Proxy Authentication Required", challenges, "denied");
}

// Through a web proxy the request line carries the full URL, and Host comes from the target. A
// second request to another origin still goes to the same proxy socket.
TEST_F(ProxyAuthTest, WebProxyGetsAbsoluteFormAndKeepsOneConnection) {
    startProxy([](const Exchange&) { return ok("through"); });
    configure(QString(), QString());
    client.get(TARGET, result);
    client.get("http://elsewhere.test/other", result);
    EXPECT_EQ(text(result), "through");
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requestLine(requests()[0].head), std::string("GET ") + TARGET + " HTTP/1.1");
    EXPECT_EQ(headerValue(requests()[0].head, "Host"), "origin.test:8080");
    EXPECT_EQ(headerValue(requests()[0].head, "Proxy-Connection"), "Keep-Alive");
    EXPECT_EQ(requestLine(requests()[1].head), "GET http://elsewhere.test/other HTTP/1.1");
    // Both requests lead to the proxy, so its connection carries both.
    EXPECT_EQ(proxy->connections(), 1);
}

// The first get costs two requests: an unauthenticated one answered 407, then the retry. The
// second get sends credentials at once, so three requests are expected in all.
TEST_F(ProxyAuthTest, BasicCredentialsAndTheirReuseOnTheNextRequest) {
    startProxy([](const Exchange& e) {
        if (headerValue(e.head, "Proxy-Authorization").empty())
            return proxyAuthenticationRequired("Proxy-Authenticate: Basic realm=\"proxy\"\r\n");
        return ok("granted");
    });
    // The password holds UTF-8 bytes, and the expected header base64-encodes those same bytes.
    configure(QStringLiteral("user"), QString::fromUtf8("p\xc3\xa4ss"));
    client.get(TARGET, result);
    EXPECT_EQ(text(result), "granted");
    client.get(TARGET, result);

    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(authorization(0), "");
    EXPECT_EQ(authorization(1), "Basic " + base64("user:p\xc3\xa4ss"));
    // The second request carries the accepted credentials from its first sending.
    EXPECT_EQ(authorization(2), authorization(1));
    // Reused credentials must not be added twice.
    EXPECT_EQ(headerCount(requests()[2].head, "Proxy-Authorization"), 1);
}

TEST_F(ProxyAuthTest, BasicWithEmptyPasswordStillSendsTheColon) {
    startProxy([](const Exchange& e) {
        // number 0 is the first exchange. Every later request gets 200 whatever it carries.
        return e.number == 0 ? proxyAuthenticationRequired("Proxy-Authenticate: Basic\r\n")
                             : ok("");
    });
    configure(QStringLiteral("user"), QString());
    client.get(TARGET, result);
    EXPECT_EQ(authorization(1), "Basic " + base64("user:"));
}

// Each refused get costs exactly two requests, and refused credentials are not kept: request 2
// starts again without any.
TEST_F(ProxyAuthTest, RefusedCredentialsFailAndEachRequestTriesAgain) {
    startProxy([](const Exchange&) {
        return proxyAuthenticationRequired("Proxy-Authenticate: Basic\r\n");
    });
    configure(QStringLiteral("user"), QStringLiteral("wrong"));
    EXPECT_THROW(client.get(TARGET, result), ProxyClient::ProxyAuthenticationFailedException);
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_THROW(client.get(TARGET, result), ProxyClient::ProxyAuthenticationFailedException);
    EXPECT_EQ(requests().size(), 4u);
    EXPECT_EQ(authorization(2), "");
    EXPECT_EQ(authorization(3), "Basic " + base64("user:wrong"));
}

TEST_F(ProxyAuthTest, MissingUserNameRaisesTheSchemesRequiredKind) {
    // kind is a default-constructed exception used only as a tag, so decltype(kind) hands its type
    // to EXPECT_THROW from the generic lambda.
    auto expectKind = [](const char* challenge, auto kind) {
        SCOPED_TRACE(challenge);
        Server server([&](const Exchange&) {
            return proxyAuthenticationRequired(std::string("Proxy-Authenticate: ") + challenge +
                                               "\r\n");
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(
            proxyConfiguration(ProxyInfo::PT_HTTP_WEB, server.port(), QString(), "secret"));
        Array<unsigned char, int> out;
        EXPECT_THROW(fresh.get(TARGET, out), decltype(kind));
        // Without a user name the client throws after the first 407 and never retries.
        EXPECT_EQ(server.requests(), 1);
    };
    expectKind("Basic realm=\"r\"", ProxyClient::ProxyBasicAuthenticationRequiredException());
    expectKind("Digest realm=\"r\", nonce=\"n\"",
               ProxyClient::ProxyDigestAuthenticationRequiredException());
    expectKind("NTLM", ProxyClient::ProxyNTLMAuthenticationRequiredException());
    // Negotiate has no kind of its own and maps to the unknown kind.
    expectKind("Negotiate", ProxyClient::ProxyUnknownAuthenticationRequiredException());
}

// Each row fixes which scheme the retry uses for one mix of challenges. Header name and scheme are
// matched without regard to case. Only Negotiate, or no challenge at all, leads to the unknown
// exception.
TEST_F(ProxyAuthTest, SchemeChoiceTable) {
    struct Case {
        const char* headers;
        const char* expectedScheme; // of the second request's authorization; null: unknown
    };
    const Case cases[] = {
        {"Proxy-Authenticate: Negotiate\r\nProxy-Authenticate: Basic realm=\"r\"\r\n"
         "Proxy-Authenticate: NTLM\r\n",
         "Basic "},
        {"Proxy-Authenticate: Basic realm=\"r\"\r\nProxy-Authenticate: Digest realm=\"r\", "
         "nonce=\"abc\"\r\n",
         "Digest "},
        {"Proxy-Authenticate: NTLM\r\nProxy-Authenticate: Digest realm=\"r\", nonce=\"abc\"\r\n"
         "Proxy-Authenticate: Basic realm=\"r\"\r\n",
         "NTLM "},
        {"PROXY-AUTHENTICATE: bAsIc realm=\"r\"\r\n", "Basic "},
        {"Proxy-Authenticate: Negotiate\r\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers);
        Server server([&](const Exchange& e) {
            // Only the first request is challenged, and any retry succeeds.
            return e.number == 0 ? proxyAuthenticationRequired(c.headers) : ok("in");
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(
            proxyConfiguration(ProxyInfo::PT_HTTP_WEB, server.port(), "user", "pass"));
        Array<unsigned char, int> out;
        if (!c.expectedScheme) {
            EXPECT_THROW(fresh.get(TARGET, out),
                         ProxyClient::ProxyUnknownAuthenticationRequiredException);
            continue;
        }
        // The NTLM row throws, because its retry is answered 200 with no type-2 challenge. The row
        // still checks what that retry sent.
        try {
            fresh.get(TARGET, out);
        } catch (Exception&) {
            // NTLM gives up here: the scripted proxy sends no challenge.
        }
        // Skips the first request's head up to its blank line, so the header is read from the
        // retry that follows it in the received text.
        const std::string sent =
            headerValue(server.received(0).substr(server.received(0).find("\r\n\r\n") + 4),
                        "Proxy-Authorization");
        // The prefix includes the trailing space, so for example "Basic" must not run on into the
        // credentials.
        EXPECT_EQ(sent.substr(0, strlen(c.expectedScheme)), c.expectedScheme);
    }
}

// Digest

struct DigestCase {
    const char* name;
    const char* challenge;
    // True when HA1 must be rehashed with the nonce and the cnonce, as md5-sess requires.
    bool session;
    const char* qop; // as answered; empty: none
};

// Rebuilds each response on its own. HA1 is md5(user:realm:password), and HA2 is md5(POST:uri)
// with no body hash. With qop the response is md5(HA1:nonce:nc:cnonce:qop:HA2); without it,
// md5(HA1:nonce:HA2).
TEST_F(ProxyAuthTest, DigestAnswersCheckedWithAnIndependentMd5) {
    const DigestCase cases[] = {
        {"qop auth, no algorithm", "Digest realm=\"proxy realm\", nonce=\"n0nce\", qop=\"auth\"",
         false, "auth"},
        {"qop list", "Digest realm=\"r\", nonce=\"n2\", qop=\"auth,auth-int\", opaque=\"op\"",
         false, "auth"},
        {"no qop", "Digest realm=\"r\", nonce=\"n3\"", false, ""},
        {"md5-sess in lower case",
         "Digest realm=\"r\", nonce=\"n4\", qop=\"auth\", algorithm=md5-sess", true, "auth"},
        {"MD5", "Digest realm=\"r\", nonce=\"n5\", algorithm=MD5", false, ""},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The records belong to this case's server, while the fixture's client stays unused; each
        // case uses its own fresh client.
        startProxy([&](const Exchange& e) {
            return headerValue(e.head, "Proxy-Authorization").empty()
                       ? proxyAuthenticationRequired(std::string("Proxy-Authenticate: ") +
                                                     c.challenge + "\r\n")
                       : ok("digest ok");
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(
            proxyConfiguration(ProxyInfo::PT_HTTP_WEB, proxy->port(), "alice", "s3cret"));
        Array<unsigned char, int> out;
        // A post makes the method in HA2 POST.
        fresh.post(TARGET, bytesOf("body"), out);
        EXPECT_EQ(text(out), "digest ok");
        // The second post reuses the nonce with no new 407, which is why three requests are
        // expected.
        fresh.post(TARGET, bytesOf("body"), out);

        ASSERT_EQ(requests().size(), 3u);
        for (int r : {1, 2}) {
            SCOPED_TRACE(r);
            auto fields = digestFields(authorization(r));
            EXPECT_EQ(fields["username"], "alice");
            // Through a web proxy the digest uri is the absolute target, not just the path.
            EXPECT_EQ(fields["uri"], TARGET);
            std::string ha1 = md5("alice:" + fields["realm"] + ":s3cret");
            if (c.session) {
                EXPECT_EQ(QByteArray::fromStdString(fields["algorithm"]).toLower(), "md5-sess");
                ha1 = md5(ha1 + ":" + fields["nonce"] + ":" + fields["cnonce"]);
            }
            // Even when auth-int is offered, the answer must use qop auth, so no body hash enters
            // HA2.
            const std::string ha2 = md5("POST:" + fields["uri"]);
            std::string expected;
            if (*c.qop) {
                EXPECT_EQ(fields["qop"], c.qop);
                // Each later answer under the same nonce counts on.
                EXPECT_EQ(fields["nc"], r == 1 ? "00000001" : "00000002");
                // The cnonce is checked only for its length of 32 characters.
                EXPECT_EQ(fields["cnonce"].size(), 32u);
                expected = md5(ha1 + ":" + fields["nonce"] + ":" + fields["nc"] + ":" +
                               fields["cnonce"] + ":" + c.qop + ":" + ha2);
            } else {
                EXPECT_EQ(fields.count("qop"), 0u);
                expected = md5(ha1 + ":" + fields["nonce"] + ":" + ha2);
            }
            EXPECT_EQ(fields["response"], expected);
            const std::string challenge = c.challenge;
            // opaque and algorithm must be echoed exactly when the challenge text contains them.
            const bool hasOpaque = challenge.find("opaque") != std::string::npos;
            EXPECT_EQ(fields.count("opaque"), hasOpaque ? 1u : 0u);
            if (hasOpaque) {
                EXPECT_EQ(fields["opaque"], "op");
            }
            const bool hasAlgorithm = challenge.find("algorithm") != std::string::npos;
            EXPECT_EQ(fields.count("algorithm"), hasAlgorithm ? 1u : 0u);
        }
    }
}

// An algorithm the client cannot answer stops after one request. A plain challenge is answered
// once and refused, for two requests. Both raise the DIGEST code with the reason "Digest".
TEST_F(ProxyAuthTest, DigestThatCannotBeAnsweredOrIsRefusedFails) {
    const struct {
        const char* challenge;
        size_t requests;
    } cases[] = {
        // An algorithm the client cannot answer: nothing more is sent.
        {"Digest realm=\"r\", nonce=\"n\", algorithm=SHA-512-256", 1},
        // Answered once, refused again.
        {"Digest realm=\"r\", nonce=\"n\"", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.challenge);
        startProxy([&](const Exchange&) {
            return proxyAuthenticationRequired(std::string("Proxy-Authenticate: ") + c.challenge +
                                               "\r\n");
        });
        configure(QStringLiteral("alice"), QStringLiteral("x"));
        try {
            client.get(TARGET, result);
            // Non-fatal, so the request count is still checked.
            ADD_FAILURE() << "no exception";
        } catch (ProxyClient::ProxyAuthenticationFailedException& e) {
            EXPECT_EQ(e.getCode(), ProxyAuthorization::DIGEST);
            EXPECT_EQ(e.getReason(), QStringLiteral("Digest"));
        }
        EXPECT_EQ(requests().size(), c.requests);
    }
}

// The digest-uri follows every redirect hop.
TEST_F(ProxyAuthTest, DigestIsAnsweredAfreshForARedirectedRequest) {
    // The third request follows a 302 to the relative /moved, resolved against the target's
    // origin. Its nc of 00000002 shows the nonce from the first challenge was reused rather than a
    // new 407 received.
    startProxy([](const Exchange& e) {
        if (headerValue(e.head, "Proxy-Authorization").empty())
            return proxyAuthenticationRequired(
                "Proxy-Authenticate: Digest realm=\"r\", nonce=\"n\", qop=\"auth\"\r\n");
        if (requestLine(e.head).find("/moved") == std::string::npos)
            return answer("302 Found", "Location: /moved\r\n", "");
        return ok("arrived");
    });
    configure(QStringLiteral("alice"), QStringLiteral("x"));
    client.get(TARGET, result);
    EXPECT_EQ(text(result), "arrived");
    ASSERT_EQ(requests().size(), 3u);
    auto fields = digestFields(authorization(2));
    EXPECT_EQ(fields["uri"], "http://origin.test:8080/moved");
    EXPECT_EQ(fields["nc"], "00000002");
}

// NTLM

std::string le16(uint16_t v) {
    // Least significant byte first; for example le32(48) gives 0x30, 0, 0, 0.
    return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}
std::string le32(uint32_t v) {
    return le16(v & 0xffff) + le16(v >> 16);
}

// A type-2 message with the domain "PROXYDOM" in UTF-16 after the 48-byte header.
std::string ntlmChallenge() {
    std::string domain;
    // Each ASCII character is followed by a zero byte, so eight characters fill 16 bytes.
    for (char c : std::string("PROXYDOM"))
        domain += std::string{c, '\0'};
    // The fields are: 8-byte signature, type 2, name length and maximum 16, offset 48, flags, an
    // 8-byte challenge and 16 zero bytes. That makes 48 bytes in all, so the domain starts exactly
    // at offset 48.
    std::string m = std::string("NTLMSSP\0", 8) + le32(2) + le16(16) + le16(16) + le32(48) +
                    le32(0x00000201) + "\x11\x22\x33\x44\x55\x66\x77\x88" + std::string(16, '\0');
    return m + domain;
}

// The text of a security buffer of a message.
std::string ntlmField(const std::string& m, size_t header, bool unicode) {
    // The buffer's length is read from its first two bytes, and its offset from the three low
    // bytes at header + 4.
    const auto* p = reinterpret_cast<const unsigned char*>(m.data());
    const uint32_t length = p[header] | p[header + 1] << 8;
    const uint32_t offset = p[header + 4] | p[header + 5] << 8 | p[header + 6] << 16;
    std::string text;
    // In unicode mode only every second byte is kept, which works for ASCII text. Reading also
    // stops at the end of the message. For example, ntlmChallenge() at header 12 gives PROXYDOM.
    for (uint32_t i = 0; i < length && offset + i < m.size(); i += unicode ? 2 : 1)
        text += m[offset + i];
    return text;
}

std::string ntlmMessage(const std::string& authorization) {
    EXPECT_EQ(authorization.rfind("NTLM ", 0), 0u) << authorization;
    // Strips "NTLM " and decodes the rest.
    return QByteArray::fromBase64(QByteArray::fromStdString(authorization.substr(5))).toStdString();
}

TEST_F(ProxyAuthTest, NtlmExchangeRunsOnOneKeptConnection) {
    // Byte 8 is the message type. Only a type-1 message gets the challenge; any other
    // authorization, such as type 3, is accepted.
    startProxy([](const Exchange& e) {
        const std::string value = headerValue(e.head, "Proxy-Authorization");
        if (value.empty())
            return proxyAuthenticationRequired("Proxy-Authenticate: NTLM\r\n");
        const std::string message = ntlmMessage(value);
        if (message.size() > 8 && message[8] == 1)
            return proxyAuthenticationRequired("Proxy-Authenticate: NTLM " +
                                               base64(ntlmChallenge()) + "\r\n");
        return ok("ntlm ok");
    });
    configure(QStringLiteral("alice"), QStringLiteral("secret"), QStringLiteral("CORP"));
    client.get(TARGET, result);
    EXPECT_EQ(text(result), "ntlm ok");

    ASSERT_EQ(requests().size(), 3u);
    // All three steps must share one connection, and the Keep-Alive headers below are what ask the
    // proxy to keep it.
    EXPECT_EQ(proxy->connections(), 1);
    for (const Exchange& e : requests())
        EXPECT_EQ(e.connection, 0);
    EXPECT_EQ(headerValue(requests()[1].head, "Proxy-Connection"), "Keep-Alive");
    EXPECT_EQ(headerValue(requests()[1].head, "Connection"), "Keep-Alive");

    const std::string negotiate = ntlmMessage(authorization(1));
    // The size checks make sure the security-buffer headers read below lie inside the message.
    ASSERT_GE(negotiate.size(), 32u);
    EXPECT_EQ(negotiate.substr(0, 8), std::string("NTLMSSP\0", 8));
    EXPECT_EQ(negotiate[8], 1);
    // In this client's type-1 message, the buffers at 16 and 24 carry the user and the domain as
    // one-byte text.
    EXPECT_EQ(ntlmField(negotiate, 16, false), "alice");
    EXPECT_EQ(ntlmField(negotiate, 24, false), "CORP");

    const std::string authenticate = ntlmMessage(authorization(2));
    ASSERT_GE(authenticate.size(), 52u);
    EXPECT_EQ(authenticate[8], 3);
    // In type 3 the domain and user are UTF-16, while the NT response at 20 has 24 bytes.
    EXPECT_EQ(ntlmField(authenticate, 28, true), "CORP");
    EXPECT_EQ(ntlmField(authenticate, 36, true), "alice");
    EXPECT_EQ(ntlmField(authenticate, 20, false).size(), 24u); // the NT response
}

TEST_F(ProxyAuthTest, NtlmRefusedAfterTheAuthenticateMessageFails) {
    startProxy([](const Exchange& e) {
        const std::string value = headerValue(e.head, "Proxy-Authorization");
        // Everything except a type-1 message, including the type-3 answer, gets a bare NTLM
        // challenge. The exchange therefore fails after three requests.
        if (!value.empty() && ntlmMessage(value)[8] == 1)
            return proxyAuthenticationRequired("Proxy-Authenticate: NTLM " +
                                               base64(ntlmChallenge()) + "\r\n");
        return proxyAuthenticationRequired("Proxy-Authenticate: NTLM\r\n");
    });
    configure(QStringLiteral("alice"), QStringLiteral("wrong"));
    try {
        client.get(TARGET, result);
        FAIL() << "no exception";
    } catch (ProxyClient::ProxyAuthenticationFailedException& e) {
        EXPECT_EQ(e.getCode(), ProxyAuthorization::NTLM);
        EXPECT_EQ(e.getReason(), QStringLiteral("NTLM"));
    }
    EXPECT_EQ(requests().size(), 3u);
    // Without a domain the type-1 message names none.
    EXPECT_EQ(ntlmField(ntlmMessage(authorization(1)), 24, false), "");
}

TEST_F(ProxyAuthTest, NtlmWithoutAUsableChallengeFails) {
    // Second answers that give the client no type-2 message to work with: a success, a bare
    // challenge, base64 text that is not a message, and a switch to Basic.
    const std::string answers[] = {
        ok("no challenge at all"),
        proxyAuthenticationRequired("Proxy-Authenticate: NTLM\r\n"),
        proxyAuthenticationRequired("Proxy-Authenticate: NTLM " + base64("not a message") + "\r\n"),
        proxyAuthenticationRequired("Proxy-Authenticate: Basic\r\n"),
    };
    for (const std::string& second : answers) {
        SCOPED_TRACE(second);
        startProxy([&](const Exchange& e) {
            return e.number == 0 ? proxyAuthenticationRequired("Proxy-Authenticate: NTLM\r\n")
                                 : second;
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(
            proxyConfiguration(ProxyInfo::PT_HTTP_WEB, proxy->port(), "alice", "pw"));
        Array<unsigned char, int> out;
        EXPECT_THROW(fresh.get(TARGET, out), ProxyClient::ProxyAuthenticationFailedException);
    }
}

// A 407 from a server reached directly runs the same steps.
TEST_F(ProxyAuthTest, DirectServerAnswering407IsAnsweredToo) {
    startProxy([](const Exchange& e) {
        return e.number == 0 ? proxyAuthenticationRequired("Proxy-Authenticate: Basic\r\n")
                             : ok("fine");
    });
    // The fixture server is reached directly as the origin. The configuration sets only a name, so
    // the password is empty.
    ProxyInfo direct = directConfiguration();
    direct.name = QStringLiteral("u");
    client.setProxyConfiguration(direct);
    client.get(proxy->url("/x").c_str(), result);
    EXPECT_EQ(text(result), "fine");
    // Sent directly, the request line uses origin form.
    EXPECT_EQ(requestLine(requests()[1].head), "GET /x HTTP/1.1");
    EXPECT_EQ(authorization(1), "Basic " + base64("u:"));
}

// Another proxy configuration forgets the accepted credentials.
TEST_F(ProxyAuthTest, ChangedConfigurationForgetsTheAcceptedCredentials) {
    startProxy([](const Exchange& e) {
        return headerValue(e.head, "Proxy-Authorization").empty()
                   ? proxyAuthenticationRequired("Proxy-Authenticate: Basic\r\n")
                   : ok("");
    });
    configure(QStringLiteral("user"), QStringLiteral("one"));
    client.get(TARGET, result);
    configure(QStringLiteral("user"), QStringLiteral("two"));
    client.get(TARGET, result);
    ASSERT_EQ(requests().size(), 4u);
    // After reconfiguration the next get starts unauthenticated again and then sends the new
    // password.
    EXPECT_EQ(authorization(2), "");
    EXPECT_EQ(authorization(3), "Basic " + base64("user:two"));
}

} // namespace
