/*
 * Tests SecureWebClient against a fake web service and against a scripted server. Each post first
 * sends a GET for a random key with the user's uid, then POSTs a body made of a four-byte
 * big-endian length followed by whole encrypted blocks. The vector fixture fixes the key and the
 * post answer so the exact bytes can be compared with ciphertexts made independently. Other tests
 * cover plain mode when the key answer is empty, a key of the wrong length, malformed answers, a
 * retry after a closed connection, connection reuse across proxy settings and the length-prefix
 * helpers.
 */
#include "net/http/securewebclient.h"

#include "net/http/httpexception.h"
#include "runtime/text.h"
#include "tests/net/http/httpservertestsupport.h"
#include "tests/support/fakewebservice.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace httptest;

namespace {

// Independent vectors, made with
//   python3: R = bytes(range(32)); P = "pässwort".encode()
//            key = md5(R[:16] + b":" + P) + md5(R[16:] + b":" + P)
//   openssl enc -aes-256-ecb -nopad -K <key hex> over each text padded with zero bytes to 16.
const char* const VECTOR_KEY_BASE64 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
// The password as UTF-8 bytes; the fake service account and both fixtures use it, so client and
// server derive the same key the vectors were made with.
const char* const VECTOR_PASSWORD = "p\xc3\xa4sswort";
struct Vector {
    const char* plain;
    const char* ciphertextHex;
};
// Ciphertext length follows the plain length rounded up to 16 bytes: 5 and 16 bytes give one
// block, 17 give two. The first block of the 17-byte case equals the 16-byte one because each
// block is coded on its own.
const Vector VECTORS[] = {
    {"hello", "84404d778f6ab243570ade4622b61e10"},
    {"0123456789abcdef", "5c27f1972b153d02f925cd3ba177e49b"},
    {"0123456789abcdefg", "5c27f1972b153d02f925cd3ba177e49b324f80c9dc8fbb086cacb0c3c07756b5"},
};
// One encrypted block used as the post answer; behind a prefix announcing 3, the client must cut
// the decrypted block to its first three bytes.
const char* const ANSWER_ABC_HEX = "48cf84dfbdc0cd3b86628772aa4ae2e7";

std::string hex(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toHex().toStdString();
}

std::string unhex(const char* text) {
    return QByteArray::fromHex(text).toStdString();
}

// The user name in its Text::encode form, as it appears in the uid of the key request.
QString userText(const char* user) {
    return Text::encode(QString::fromUtf8(user));
}

XMLItem requestWith(const char* cmd, const char* extraName = nullptr,
                    const char* extraValue = nullptr) {
    XMLItem request;
    request.subItems.append(new XMLItem("cmd", cmd));
    if (extraName)
        request.subItems.append(new XMLItem(extraName, extraValue));
    return request;
}

std::string value(const XMLItem& item, const char* name) {
    return item.getSubItem(name).value.c_str();
}

class SecureWebClientTest : public ::testing::Test {
protected:
    // The service knows alice with the same password the client is given, so both derive one key.
    // The echo handler copies the request's text into said and adds status 1.
    SecureWebClientTest() {
        service.addAccount(QStringLiteral("alice"), QString::fromUtf8(VECTOR_PASSWORD));
        service.setHandler(QStringLiteral("echo"), [](const XMLItem& request, XMLItem& reply) {
            reply.subItems.append(new XMLItem("said", request.getSubItem("text").value.c_str()));
            reply.subItems.append(new XMLItem("status", "1"));
        });
        client.setServerUrl(service.url());
        client.setUsername(userText("alice"));
        client.setUserPassword(QString::fromUtf8(VECTOR_PASSWORD));
        client.setProxy(directConfiguration());
    }

    FakeWebService service;
    SecureWebClient client;
};

TEST_F(SecureWebClientTest, EncryptedRoundTripThroughTheService) {
    XMLItem request = requestWith("echo", "text", "0048006900");
    request.subItems.append(new XMLItem("group", ""));
    XMLItem reply;
    client.post(request, reply);
    EXPECT_EQ(value(reply, "said"), "0048006900");
    EXPECT_EQ(value(reply, "status"), "1");

    const auto requests = service.requests();
    // Every post costs exactly two requests: the key GET first, then the encrypted POST.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target,
              "/service.aspx?cmd=GET_RANDOM_KEY&uid=" + userText("alice").toStdString());
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(headerValue(requests[1].head, "Content-Type"), "application/octet-stream");
    // The POST must carry the FWSSESSION cookie, so the client keeps the cookie between the key
    // request and the post.
    EXPECT_NE(headerValue(requests[1].head, "Cookie").find("FWSSESSION="), std::string::npos);
    // The request travels in its indented form, an empty element in the short form; the body is
    // its length and whole blocks.
    const std::string indented =
        "<xml>\n\t<cmd>echo</cmd>\n\t<text>0048006900</text>\n\t<group/>\n</xml>\n";
    EXPECT_EQ(requests[1].requestText, indented);
    // Worked numbers: the indented text is 6+17+25+10+7 = 65 bytes, which rounds up to 80, so the
    // body is 84 bytes. Since 65 fits one byte, the prefix is three zero bytes and then 65.
    EXPECT_EQ(requests[1].body.size(), 4 + (indented.size() + 15) / 16 * 16);
    EXPECT_EQ(requests[1].body.substr(0, 4),
              std::string("\0\0\0", 3) + static_cast<char>(indented.size()));
    // The plain text must not appear anywhere in the body, which shows it was encrypted and not
    // merely framed.
    EXPECT_EQ(requests[1].body.find(indented), std::string::npos);
}

TEST_F(SecureWebClientTest, RequestWithoutElementsIsOneEmptyElementInTheShortForm) {
    XMLItem reply;
    // An XMLItem with no sub items travels as the single short-form element.
    client.post(XMLItem(), reply);
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].requestText, "<xml/>\n");
}

TEST_F(SecureWebClientTest, EveryPostFetchesItsOwnKeyOnTheKeptConnection) {
    // With persistent connections both posts share one connection, yet each does its own key
    // request, so the same plain text gives different bodies.
    client.setPersistentConnections(true);
    XMLItem reply;
    client.post(requestWith("echo", "text", "41"), reply);
    const QByteArray firstKey = service.lastRandomKey();
    client.post(requestWith("echo", "text", "41"), reply);
    EXPECT_EQ(value(reply, "said"), "41");
    EXPECT_NE(service.lastRandomKey(), firstKey);
    EXPECT_EQ(service.keyRequestCount(), 2);
    EXPECT_EQ(service.postCount(), 2);
    EXPECT_EQ(service.connectionCount(), 1);
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 4u);
    // Same plain text, different request keys.
    EXPECT_EQ(requests[1].requestText, requests[3].requestText);
    EXPECT_NE(requests[1].body, requests[3].body);
}

TEST_F(SecureWebClientTest, PlainModeWhenTheKeyAnswerIsEmpty) {
    // An empty key answer switches the client to plain mode: the body is the indented XML itself
    // and no Content-Type header is sent.
    service.useFixedKey(QByteArray());
    XMLItem reply;
    client.post(requestWith("echo", "text", "42"), reply);
    EXPECT_EQ(value(reply, "said"), "42");
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    const String indented = requestWith("echo", "text", "42").generate(0, true);
    EXPECT_EQ(requests[1].body, std::string(indented.c_str(), indented.length));
    EXPECT_EQ(headerCount(requests[1].head, "Content-Type"), 0);
}

TEST_F(SecureWebClientTest, PlainReplyToAnEncryptedPostIsTakenAsItIs) {
    // The service answers an encrypted post in plain XML; a reply starting with '<' shows the
    // client passes it on unchanged instead of decrypting it.
    service.setPlainReplies(true);
    Array<unsigned char, int> request =
        bytesOf(requestWith("echo", "text", "43").generate(0, true).c_str());
    Array<unsigned char, int> reply;
    client.post(request, reply);
    ASSERT_GT(reply.getCount(), 0);
    EXPECT_EQ(reply[0], '<');
    XMLItem parsed;
    ASSERT_TRUE(parsed.parse(text(reply).c_str()));
    EXPECT_EQ(value(parsed, "said"), "43");
}

TEST_F(SecureWebClientTest, KeyOfTheWrongLengthPostsNothing) {
    // A 16-byte key is refused before any POST goes out. The exception carries the message
    // "IOException", the sender name and code 0, and the reply stays empty.
    service.useFixedKey(QByteArray(16, 'k'));
    XMLItem reply;
    try {
        client.post(requestWith("echo", "text", "44"), reply);
        FAIL() << "no exception";
    } catch (SecureWebClientException& e) {
        EXPECT_EQ(e.getErrorMessage(), QStringLiteral("IOException"));
        EXPECT_EQ(e.getErrorSender(), QStringLiteral("SecureWebClientException"));
        EXPECT_EQ(e.getCode(), 0);
    }
    EXPECT_EQ(service.postCount(), 0);
    EXPECT_EQ(reply.subItems.getCount(), 0);
}

TEST_F(SecureWebClientTest, UnknownOrEmptyUserHasTheEmptyPassword) {
    // Both the empty user and an unknown user are served with the empty password, so a client
    // built with an empty password still gets its echo.
    for (const char* user : {"", "nobody"}) {
        SCOPED_TRACE(user);
        SecureWebClient other(service.url(), userText(user), QString());
        other.setProxy(directConfiguration());
        XMLItem reply;
        other.post(requestWith("echo", "text", "45"), reply);
        EXPECT_EQ(value(reply, "said"), "45");
    }
    // A wrong password gives an answer that does not read as the reply.
    client.setUserPassword(QStringLiteral("wrong"));
    XMLItem reply;
    // With the wrong password the post may throw or return something unreadable; the test only
    // asserts that the echo is missing, so either outcome passes.
    try {
        client.post(requestWith("echo", "text", "46"), reply);
    } catch (SecureWebClientException&) {
    }
    EXPECT_NE(value(reply, "said"), "46");
}

TEST_F(SecureWebClientTest, ValidatorTestRequestIsAnsweredByDefault) {
    // The fake service answers this reservations list request by default, without a handler being
    // set.
    XMLItem request = requestWith("reservations", "rcmd", "list");
    request.subItems.append(new XMLItem("uid", "alice"));
    XMLItem reply;
    client.post(request, reply);
    EXPECT_EQ(reply.getSubItemIndex("error"), -1);
    EXPECT_GE(reply.getSubItemIndex("reservations"), 0);
}

TEST_F(SecureWebClientTest, ScriptedFailuresReachTheCaller) {
    XMLItem reply;
    // failNext scripts a fault at one stage; a 500 on the key request stops the post before any
    // POST is sent.
    service.failNext(FakeWebService::Stage::KeyRequest, FakeWebService::Fault::Http500);
    EXPECT_THROW(client.post(requestWith("echo"), reply), HttpClient::BadResponseException);
    EXPECT_EQ(service.postCount(), 0);

    service.failNext(FakeWebService::Stage::Post, FakeWebService::Fault::Http500);
    EXPECT_THROW(client.post(requestWith("echo"), reply), HttpClient::BadResponseException);

    // A post whose kept connection closes before the answer goes out once more on a new one,
    // as when the close came first; a second close reaches the caller.
    const int posts = service.postCount();
    // One close makes the client resend the post on a new connection, so the service counts two
    // posts for it. Scripting two closes fails both the first attempt and the resend, and the
    // HttpException then reaches the caller.
    service.failNext(FakeWebService::Stage::Post, FakeWebService::Fault::Close);
    client.post(requestWith("echo", "text", "46"), reply);
    EXPECT_EQ(value(reply, "said"), "46");
    EXPECT_EQ(service.postCount(), posts + 2);
    service.failNext(FakeWebService::Stage::Post, FakeWebService::Fault::Close, 2);
    EXPECT_THROW(client.post(requestWith("echo"), reply), HttpException);

    // The client recovers on the next post.
    client.post(requestWith("echo", "text", "47"), reply);
    EXPECT_EQ(value(reply, "said"), "47");

    // Replies without status are still accepted; the client does not require that field.
    service.dropReplyField(QStringLiteral("status"));
    client.post(requestWith("echo", "text", "48"), reply);
    EXPECT_EQ(value(reply, "said"), "48");
    EXPECT_EQ(reply.getSubItemIndex("status"), -1);
}

TEST_F(SecureWebClientTest, EqualProxyKeepsTheConnectionAnotherClosesIt) {
    XMLItem reply;
    client.post(requestWith("echo"), reply);
    // Neither a shared pointer to an equal configuration nor a null pointer closes the connection,
    // so one connection serves both posts. Changing only the source to PS_AUTO counts as another
    // proxy and forces a second connection.
    client.setProxy(QSharedPointer<ProxyInfo>(new ProxyInfo(directConfiguration())));
    client.setProxy(QSharedPointer<ProxyInfo>());
    client.post(requestWith("echo"), reply);
    EXPECT_EQ(service.connectionCount(), 1);
    ProxyInfo other = directConfiguration();
    other.source = ProxyInfo::PS_AUTO;
    client.setProxy(other);
    client.post(requestWith("echo"), reply);
    EXPECT_EQ(service.connectionCount(), 2);
}

// The local tunnel kind without a proxy host goes straight to the service in absolute form.
TEST_F(SecureWebClientTest, TunnelKindWithoutProxyHostSpeaksAbsoluteFormToTheService) {
    ProxyInfo tunnel;
    tunnel.set(ProxyInfo::PT_HTTP_TUNNEL, ProxyInfo::PS_MANUAL, QString(), 0, QString(), QString(),
               QString(), QString());
    client.setProxy(tunnel);
    XMLItem reply;
    client.post(requestWith("echo", "text", "49"), reply);
    EXPECT_EQ(value(reply, "said"), "49");
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The request line carries the full service URL together with a Proxy-Connection header, the
    // form used toward an HTTP proxy.
    EXPECT_EQ(requestLine(requests[1].head), "POST " + service.url().toStdString() + " HTTP/1.1");
    EXPECT_EQ(headerValue(requests[1].head, "Proxy-Connection"), "Keep-Alive");
}

// Exact bytes against a scripted service with a known random key.
class SecureWebClientVectorTest : public ::testing::Test {
protected:
    // Answers the key request with the vector key and each post with `postAnswer`.
    void serve(std::string postAnswer) {
        // The key request is told from the post by a GET prefix on the request line, since rfind
        // at position 0 tests for a prefix.
        server = std::make_unique<Server>([postAnswer](const Exchange& e) {
            if (requestLine(e.head).rfind("GET ", 0) == 0)
                return ok(VECTOR_KEY_BASE64);
            return answer("200 OK", "", postAnswer);
        });
        // serve can run more than once per test, replacing the server, so the client is pointed at
        // the new server's URL each time.
        client.setServerUrl(QString::fromStdString(server->url("/ws")));
        client.setUsername(userText("alice"));
        client.setUserPassword(QString::fromUtf8(VECTOR_PASSWORD));
        client.setProxy(directConfiguration());
    }

    // Only the POSTs are kept, in the order they were read, so back() is the latest post.
    std::vector<Exchange> posts() {
        std::vector<Exchange> result;
        for (const Exchange& e : server->exchanges())
            if (requestLine(e.head).rfind("POST ", 0) == 0)
                result.push_back(e);
        return result;
    }

    std::unique_ptr<Server> server;
    SecureWebClient client;
};

TEST_F(SecureWebClientVectorTest, PostBodiesMatchIndependentVectorsAndTheAnswerIsCut) {
    // The answer is a prefix announcing 3 followed by one encrypted block.
    serve(std::string("\0\0\0\x03", 4) + unhex(ANSWER_ABC_HEX));
    for (const Vector& v : VECTORS) {
        SCOPED_TRACE(v.plain);
        Array<unsigned char, int> request = bytesOf(v.plain);
        Array<unsigned char, int> reply;
        client.post(request, reply);
        EXPECT_EQ(text(reply), "abc");
        const std::string body = posts().back().body;
        // Three zero bytes and one length byte are enough here because every vector's plain text
        // is shorter than 256 bytes.
        const std::string length = std::string(3, '\0') + static_cast<char>(strlen(v.plain));
        EXPECT_EQ(hex(body), hex(length) + v.ciphertextHex);
    }
    ASSERT_EQ(posts().size(), 3u);
    EXPECT_EQ(posts()[0].body.size(), 4u + 16);
    EXPECT_EQ(posts()[1].body.size(), 4u + 16);
    EXPECT_EQ(posts()[2].body.size(), 4u + 32);
}

TEST_F(SecureWebClientVectorTest, EmptyRequestAndEmptyEncryptedAnswer) {
    // An answer that is only a zero prefix decrypts to nothing. The reply was preset to "stale",
    // so an empty result shows the client clears it. The empty request is sent as the zero prefix
    // alone.
    serve(std::string(4, '\0'));
    Array<unsigned char, int> request;
    Array<unsigned char, int> reply = bytesOf("stale");
    client.post(request, reply);
    EXPECT_EQ(reply.getCount(), 0);
    EXPECT_EQ(posts().back().body, std::string(4, '\0'));
}

TEST_F(SecureWebClientVectorTest, MalformedEncryptedAnswersAreErrors) {
    // Each case must throw: no bytes, a prefix cut short, a length that is not whole blocks, an
    // announced length larger than the decrypted text, and a prefix reading as -1.
    const std::string cases[] = {
        std::string(),                                        // nothing at all
        std::string("\0\0", 2),                               // shorter than the prefix
        std::string("\0\0\0\x03", 4) + std::string(10, 'x'),  // not whole blocks
        std::string("\0\0\0\x11", 4) + unhex(ANSWER_ABC_HEX), // 17 announced, 16 decrypted
        std::string("\xff\xff\xff\xff", 4) + unhex(ANSWER_ABC_HEX),
    };
    for (const std::string& wire : cases) {
        SCOPED_TRACE(hex(wire));
        // A new server for each case, so every post meets exactly one malformed answer.
        serve(wire);
        Array<unsigned char, int> request = bytesOf("hello");
        Array<unsigned char, int> reply;
        EXPECT_THROW(client.post(request, reply), SecureWebClientException);
    }
}

TEST(SecureWebClientHelpersTest, BigEndianLengthPrefix) {
    unsigned char bytes[4];
    // int2bytes writes the most significant byte first. -2 becomes ff ff ff fe and reads back as
    // -2, so the prefix round-trips as a signed two's-complement value.
    int2bytes(0x01020304, bytes);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[3], 4);
    EXPECT_EQ(bytes2int(bytes), 0x01020304);
    int2bytes(-2, bytes);
    EXPECT_EQ(bytes[0], 0xff);
    EXPECT_EQ(bytes[3], 0xfe);
    EXPECT_EQ(bytes2int(bytes), -2);
}

} // namespace
