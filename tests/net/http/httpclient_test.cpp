/*
 * Drives HttpClient against loopback test servers to pin down its HTTP/1.1 behaviour. It checks
 * request lines, headers and bodies for GET and POST, when a connection is kept or replaced, how
 * response bodies are framed, which statuses and malformed answers throw which exceptions, how
 * redirects and cookies are followed, and the time and stall limits. Server answers each request
 * through a callback and records the exchanges and the number of connections. ScriptedProxy runs a
 * script per accepted connection, for answers that arrive in pieces, stall or close early. Table
 * tests build a fresh client per case, so one case's kept connection cannot serve the next.
 */
#include "net/http/httpclient.h"

#include "net/http/httpexception.h"
#include "runtime/datetime.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "tests/net/http/httpservertestsupport.h"
#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace httptest;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // A client needs a proxy configuration before it connects; one without is refused, as
    // NullConfigurationIsRefusedAtConnect shows.
    HttpClientTest() { client.setProxyConfiguration(directConfiguration()); }

    HttpClient client;
    // Serves as the output buffer of every blocking call, and each call's body replaces whatever
    // was there before.
    Array<unsigned char, int> result;
};

// Requests

TEST_F(HttpClientTest, GetSendsOriginFormWithHostAndKeepAliveAndReturnsTheBody) {
    Server server([](const Exchange&) { return ok("hello"); });
    client.get(server.url("/path/page.aspx?x=1").c_str(), result);
    EXPECT_EQ(text(result), "hello");
    EXPECT_EQ(client.response.responseCode, 200);

    const std::string head = server.received(0);
    // The request line carries only the path and query, and Host includes the port. Without a
    // proxy no Proxy-Connection header is sent, and with cookies off no Cookie header either.
    EXPECT_EQ(requestLine(head), "GET /path/page.aspx?x=1 HTTP/1.1");
    EXPECT_EQ(headerValue(head, "Host"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(headerValue(head, "Connection"), "Keep-Alive");
    EXPECT_EQ(headerCount(head, "Proxy-Connection"), 0);
    EXPECT_EQ(headerCount(head, "Cookie"), 0);
}

TEST_F(HttpClientTest, GetWithParametersAppendsTheQueryEvenWhenEmpty) {
    Server server([](const Exchange&) { return ok(""); });
    HttpClient::Parameters none;
    // Even an empty parameter set adds a "?". Values are form-encoded (space becomes "+", "&"
    // becomes %26), and the query is appended after its own "?" whatever the URL already holds.
    client.get(server.url("/a").c_str(), none, result);
    HttpClient::Parameters params;
    params["cmd"] = "GET_RANDOM_KEY";
    params["uid"] = "a b&c";
    client.get(server.url("/a?q=1").c_str(), params, result);

    const auto seen = server.exchanges();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(requestLine(seen[0].head), "GET /a? HTTP/1.1");
    EXPECT_EQ(requestLine(seen[1].head), "GET /a?q=1?cmd=GET_RANDOM_KEY&uid=a+b%26c HTTP/1.1");
}

TEST_F(HttpClientTest, PostsSendBodyWithLengthAndFormsTheirContentType) {
    Server server([](const Exchange&) { return ok("done"); });
    // The 9-byte body contains a NUL byte, so bodies go out by length rather than as C strings.
    // Raw posts carry no Content-Type, while form posts do.
    client.post(server.url("/post").c_str(), bytesOf(std::string("raw\0bytes", 9)), result);
    client.post(server.url("/post").c_str(), Array<unsigned char, int>(), result);
    HttpClient::Parameters params;
    params["a"] = "1";
    params["b"] = "x y";
    client.post(server.url("/form").c_str(), params, result);
    EXPECT_EQ(text(result), "done");

    const auto seen = server.exchanges();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(requestLine(seen[0].head), "POST /post HTTP/1.1");
    EXPECT_EQ(headerValue(seen[0].head, "Content-Length"), "9");
    EXPECT_EQ(seen[0].body, std::string("raw\0bytes", 9));
    EXPECT_EQ(headerCount(seen[0].head, "Content-Type"), 0);
    EXPECT_EQ(headerValue(seen[1].head, "Content-Length"), "0");
    EXPECT_EQ(headerValue(seen[2].head, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(headerValue(seen[2].head, "Content-Length"), "9");
    EXPECT_EQ(seen[2].body, "a=1&b=x+y");
}

TEST_F(HttpClientTest, CustomHeadersFollowTheOwnersEditsOnEveryRequest) {
    Server server([](const Exchange&) { return ok(""); });
    client.addRequestHeader("X-One", "1");
    client.addRequestHeader("X-Two", "2");
    client.addRequestHeader("x-one", "uno"); // replaces, keeps its place
    client.addRequestHeader("", "ignored");
    client.addRequestHeader(nullptr, "ignored");
    client.get(server.url("/").c_str(), result);
    client.addRequestHeader("X-TWO", "");           // removes
    client.addRequestHeader("Connection", "close"); // the keep-alive switch wins
    client.get(server.url("/").c_str(), result);

    std::vector<std::string> heads;
    for (const Exchange& e : server.exchanges())
        heads.push_back(e.head);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(headerValue(heads[0], "X-One"), "uno");
    EXPECT_LT(heads[0].find("X-One"), heads[0].find("X-Two"));
    EXPECT_EQ(headerCount(heads[0], "ignored"), 0);
    EXPECT_EQ(headerCount(heads[1], "X-Two"), 0);
    // The client writes Connection itself, so the custom value is neither sent a second time nor
    // able to turn keep-alive off.
    EXPECT_EQ(headerCount(heads[1], "Connection"), 1);
    EXPECT_EQ(headerValue(heads[1], "Connection"), "Keep-Alive");
}

TEST_F(HttpClientTest, StreamingGetLeavesTheBodyInTheClientsStream) {
    Server server(
        [](const Exchange& e) { return e.number == 0 ? ok("streamed body") : ok("second"); });
    // The streaming get returns once the head has arrived, and the body is read from the stream.
    // The loop stops at the first read that returns 0 or less.
    HttpInputStream* stream = client.get(server.url("/s").c_str());
    ASSERT_NE(stream, nullptr);
    unsigned char buffer[64];
    std::string body;
    for (int n; (n = stream->read(buffer, sizeof buffer, 2000)) > 0;)
        body.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
    EXPECT_EQ(body, "streamed body");
    // The kept connection carries the next request.
    client.get(server.url("/s").c_str(), result);
    EXPECT_EQ(text(result), "second");
    // Reading the body to its end leaves the connection ready for the next request.
    EXPECT_EQ(server.connections(), 1);
}

// Keeping the connection

TEST_F(HttpClientTest, KeepAliveDecisionTable) {
    struct Case {
        const char* version;
        const char* connectionHeader; // null: none
        int connections;              // for two requests
    };
    // HTTP/1.1 keeps the connection unless the answer says close. HTTP/1.0 closes it unless the
    // answer says keep-alive, matched without regard to case.
    const Case cases[] = {
        {"HTTP/1.1", nullptr, 1}, {"HTTP/1.1", "close", 2},      {"HTTP/1.1", "Keep-Alive", 1},
        {"HTTP/1.0", nullptr, 2}, {"HTTP/1.0", "keep-alive", 1}, {"HTTP/1.0", "close", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " +
                     (c.connectionHeader ? c.connectionHeader : "-"));
        const std::string headers =
            c.connectionHeader ? std::string("Connection: ") + c.connectionHeader + "\r\n" : "";
        Server server([&](const Exchange&) {
            return std::string(c.version) + " 200 OK\r\n" + headers + "Content-Length: 2\r\n\r\nok";
        });
        // A fresh client per case, so no connection kept from an earlier case's server takes part.
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        fresh.get(server.url("/1").c_str(), result);
        fresh.get(server.url("/2").c_str(), result);
        EXPECT_EQ(text(result), "ok");
        EXPECT_EQ(server.connections(), c.connections);
    }
}

TEST_F(HttpClientTest, IdleCloseByTheServerIsReplacedWithoutAnError) {
    std::atomic<int> answered{0};
    // The script runs once per accepted connection, and c.index numbers the connections from 0.
    ScriptedProxy server([&](Connection& c) {
        if (readRequest(c).head.empty())
            return;
        c.write(ok(c.index == 0 ? "first" : "second"));
        ++answered;
        if (c.index == 0)
            return; // closes while the client keeps the connection
        while (!readRequest(c).head.empty())
            c.write(ok("more"));
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    client.get(url.c_str(), result);
    EXPECT_EQ(text(result), "first");
    // Waits until the first script has returned, and so closed its connection, so the second get
    // meets an already closed kept connection rather than racing the close.
    ASSERT_TRUE(server.waitForScripts(1, 5000));
    client.get(url.c_str(), result);
    EXPECT_EQ(text(result), "second");
    // Two connections and no exception: the client noticed the close and opened a new connection
    // for the second request.
    EXPECT_EQ(server.connectionCount(), 2);
}

// A proxy that serves one request per connection closes it a moment after its answer, and the
// client's next request can reach the connection just before the close: it ends without an
// answer. Such a request (a POST too: the web service's are) goes out once more on a new
// connection; an answer begun, or a new connection's end, stays a failure.
TEST_F(HttpClientTest, AKeptConnectionThatEndsBeforeTheAnswerCarriesTheRequestOnceMoreOnANewOne) {
    struct Case {
        const char* name;
        bool firstKept; // the first connection answers one request and is kept
        std::string
            onSecondRequest; // what that connection writes to the next request before it closes
        bool resent;
    };
    // Only the first case resends, because the connection had served a request before and no byte
    // of the answer had arrived. A partial head, or a connection never used before, throws
    // instead.
    const std::vector<Case> cases = {
        {"kept, closed without an answer", true, "", true},
        {"kept, answer begun", true, "HTTP/1.1 200 OK\r\nContent-Le", false},
        {"new connection closed without an answer", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> requestsOnFirst{0};
        std::string resentBody;
        std::mutex lock;
        // Connection 0 is the kept connection, or, when firstKept is false, a new one that closes
        // at once. Connection 1 exists only if the client resends.
        ScriptedProxy server([&](Connection& con) {
            if (con.index == 0) {
                if (c.firstKept) {
                    if (readRequest(con).head.empty())
                        return;
                    ++requestsOnFirst;
                    con.write(ok("first"));
                }
                if (readRequest(con).head.empty())
                    return;
                ++requestsOnFirst;
                if (!c.onSecondRequest.empty())
                    con.write(c.onSecondRequest);
                return; // closes
            }
            const Exchange again = readRequest(con);
            if (again.head.empty())
                return;
            {
                std::lock_guard<std::mutex> guard(lock);
                resentBody = again.body;
            }
            con.write(ok("second"));
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
        if (c.firstKept) {
            fresh.get(url.c_str(), result);
            ASSERT_EQ(text(result), "first");
        }
        // A POST, to show that even a body-carrying request is resent in the one case that allows
        // it.
        const auto post = [&] { fresh.post(url.c_str(), bytesOf(std::string("payload")), result); };
        if (c.resent) {
            ASSERT_NO_THROW(post());
            EXPECT_EQ(text(result), "second");
            std::lock_guard<std::mutex> guard(lock);
            EXPECT_EQ(resentBody, "payload");
        } else {
            EXPECT_ANY_THROW(post());
        }
        // The first connection saw the POST once in every case, so a resend shows only as the
        // second connection and the body that connection read.
        EXPECT_EQ(requestsOnFirst.load(), c.firstKept ? 2 : 1);
        EXPECT_EQ(server.connectionCount(), c.resent ? 2 : 1);
    }
}

TEST_F(HttpClientTest, DisconnectAndAnotherHostOpenNewConnections) {
    Server first([](const Exchange&) { return ok("1"); });
    Server second([](const Exchange&) { return ok("2"); });
    client.get(first.url("/").c_str(), result);
    client.get(second.url("/").c_str(), result);
    EXPECT_EQ(text(result), "2");
    client.get(first.url("/").c_str(), result);
    client.disconnect();
    client.get(first.url("/").c_str(), result);
    // One connection for the first get, one after switching back from the other host, and one
    // after disconnect.
    EXPECT_EQ(first.connections(), 3);
    EXPECT_EQ(second.connections(), 1);
}

TEST_F(HttpClientTest, EqualConfigurationKeepsTheConnectionAnotherClosesIt) {
    Server server([](const Exchange&) { return ok("x"); });
    client.get(server.url("/").c_str(), result);
    // Setting an equal configuration leaves the kept connection in place. A configuration that
    // differs only in its name makes the next request reconnect.
    client.setProxyConfiguration(directConfiguration());
    client.get(server.url("/").c_str(), result);
    EXPECT_EQ(server.connections(), 1);
    ProxyInfo other = directConfiguration();
    other.name = QStringLiteral("someone");
    client.setProxyConfiguration(other);
    client.get(server.url("/").c_str(), result);
    EXPECT_EQ(server.connections(), 2);
}

// Body rules

TEST_F(HttpClientTest, BodyFramingTable) {
    const std::string big(300000, 'b');
    struct Case {
        const char* name;
        std::string wire; // written after the request, then the server closes
        std::string body;
    };
    // Bytes beyond Content-Length are dropped. An answer with no length runs until the close, for
    // HTTP/1.0 as well. A chunked body is handed back with its chunk framing still in it.
    const Case cases[] = {
        {"length 0", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabcde", "abcde"},
        {"length with extra bytes", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef", "abc"},
        {"no length to close", "HTTP/1.1 200 OK\r\n\r\nuntil the close", "until the close"},
        {"no length, big", "HTTP/1.0 200 OK\r\n\r\n" + big, big},
        {"length, big", "HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n" + big, big},
        {"chunked taken raw",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         "3\r\nabc\r\n0\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProxy server([&](Connection& conn) {
            if (!readRequest(conn).head.empty())
                conn.write(c.wire);
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        fresh.get(("http://127.0.0.1:" + std::to_string(server.port()) + "/").c_str(), result);
        EXPECT_EQ(text(result), c.body);
    }
}

TEST_F(HttpClientTest, BodyArrivingInPiecesIsJoined) {
    ScriptedProxy server([](Connection& c) {
        if (readRequest(c).head.empty())
            return;
        // The head is split inside a header name, and the body arrives in two writes 30 ms apart.
        // "first-second" is the 12 bytes that Content-Length announces.
        c.write("HTTP/1.1 200 OK\r\nContent-");
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        c.write("Length: 12\r\n\r\nfirst");
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        c.write("-second");
    });
    client.get(("http://127.0.0.1:" + std::to_string(server.port()) + "/").c_str(), result);
    EXPECT_EQ(text(result), "first-second");
}

TEST_F(HttpClientTest, TruncatedBodyWithLengthFails) {
    ScriptedProxy server([](Connection& c) {
        if (!readRequest(c).head.empty())
            c.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(60, 'x'));
    });
    // Sends 60 of the 100 announced bytes and then closes: a short body is an error, not a shorter
    // answer.
    EXPECT_THROW(
        client.get(("http://127.0.0.1:" + std::to_string(server.port()) + "/").c_str(), result),
        NoConnectionException);
}

// A body without length that ends in a reset is an error, not the end of the body.
TEST_F(HttpClientTest, ResetDuringBodyWithoutLengthFails) {
    // A raw listener is used instead of ScriptedProxy, so the socket can be closed with linger 0.
    SocketSystem::initialize();
    LoopbackListener listener(1);
    const int port = listener.address.getPort();
    std::thread peer([&] {
        SockAddress from;
        const int served = SocketSystem::accept(listener.socket.getSocket(), from, 5000);
        unsigned char buffer[4096];
        // Reads the request once, which is enough for this small GET, before answering.
        SocketSystem::receive(served, buffer, sizeof buffer, 5000);
        const std::string wire = "HTTP/1.1 200 OK\r\n\r\npartial";
        SocketSystem::send(served, reinterpret_cast<const unsigned char*>(wire.data()),
                           static_cast<int>(wire.size()));
        // The pause lets the partial body reach the client before the reset.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SocketSystem::setSoLinger(served, true, 0);
        ::close(served); // with linger 0: a reset
    });
    EXPECT_THROW(client.get(("http://127.0.0.1:" + std::to_string(port) + "/").c_str(), result),
                 IOException);
    peer.join();
}

TEST_F(HttpClientTest, StalledBodyFailsAfterTheStallLimitEvenWithoutTimeLimit) {
    for (bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with length" : "without length");
        ScriptedProxy server([&](Connection& c) {
            if (readRequest(c).head.empty())
                return;
            c.write(withLength ? "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"
                               : "HTTP/1.1 200 OK\r\n\r\nabc");
            // A read the stall limit did not end would last until the server gives up here.
            c.waitForClose(120000);
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        // With timeLimit at -1, only the stall limit can end the wait.
        fresh.timeLimit = -1;
        fresh.stallLimitMs = 300;
        const int64_t start = DateTime::monotonicMillis();
        EXPECT_THROW(
            fresh.get(("http://127.0.0.1:" + std::to_string(server.port()) + "/").c_str(), result),
            TimeoutException);
        const int64_t took = DateTime::monotonicMillis() - start;
        // At least 250 ms allows some slack below the 300 ms stall limit, and the upper bound
        // stays far below the two minutes the script would wait.
        EXPECT_GE(took, 250);
        EXPECT_LT(took, 60000);
    }
}

TEST_F(HttpClientTest, SilentServerFailsWithinTheTimeLimit) {
    ScriptedProxy server(ScriptedProxy::silent());
    client.timeLimit = 1;
    // A head wait the time limit did not cut short would last the minute the server stays silent,
    // far beyond the bound below, which a loaded machine cannot stretch a one-second wait to.
    client.socketLimitMs = 120000;
    const int64_t start = DateTime::monotonicMillis();
    EXPECT_THROW(
        client.get(("http://127.0.0.1:" + std::to_string(server.port()) + "/").c_str(), result),
        TimeoutException);
    EXPECT_LT(DateTime::monotonicMillis() - start, 30000);
}

TEST_F(HttpClientTest, MalformedAnswersFailTheRequest) {
    // Each answer is broken in one way: no status line, a header without a colon, a negative
    // length, a length of 2^32 + 1 that a 32-bit reading would wrap to 1, an overlong header line,
    // and a close with no answer at all.
    const std::string cases[] = {
        "garbage\r\n\r\n",
        "HTTP/1.1 200 OK\r\nno colon here\r\n\r\nbody",
        "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 4294967297\r\n\r\n",
        "HTTP/1.1 200 OK\r\nX-Long: " + std::string(2000, 'l') + "\r\n\r\n",
        "", // closed before any answer
    };
    for (const std::string& wire : cases) {
        SCOPED_TRACE(wire.substr(0, 40));
        ScriptedProxy server([&](Connection& c) {
            if (!readRequest(c).head.empty() && !wire.empty())
                c.write(wire);
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        EXPECT_ANY_THROW(
            fresh.get(("http://127.0.0.1:" + std::to_string(server.port()) + "/").c_str(), result));
    }
}

TEST_F(HttpClientTest, ConnectionFailuresComeOutAsSocketExceptions) {
    const int port = closedLoopbackPort().getPort();
    EXPECT_THROW(client.get(("http://127.0.0.1:" + std::to_string(port) + "/").c_str(), result),
                 SocketException);
    // The client stays usable.
    Server server([](const Exchange&) { return ok("fine"); });
    client.get(server.url("/").c_str(), result);
    EXPECT_EQ(text(result), "fine");
}

TEST_F(HttpClientTest, NullConfigurationIsRefusedAtConnect) {
    HttpClient fresh;
    Server server([](const Exchange&) { return ok("x"); });
    // The fresh client has no proxy configuration and throws before any connection is made.
    EXPECT_THROW(fresh.get(server.url("/").c_str(), result), ProxyClient::ProxyException);
    EXPECT_EQ(server.connections(), 0);
}

// Status handling

TEST_F(HttpClientTest, StatusTable) {
    struct Case {
        int status;
        const char* outcome; // "ok", "bad", "auth"
    };
    // Only 200 succeeds. Every other status, other 2xx codes included, throws BadResponseException
    // with code 0, and 401 throws AuthenticationRequiredException instead.
    const Case cases[] = {{200, "ok"},  {201, "bad"},  {204, "bad"}, {206, "bad"}, {304, "bad"},
                          {400, "bad"}, {401, "auth"}, {404, "bad"}, {500, "bad"}, {503, "bad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Server server([&](const Exchange&) {
            return answer(std::to_string(c.status) + " Whatever", "", "body");
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        const std::string url = server.url("/");
        const std::string outcome = c.outcome;
        if (outcome == "ok") {
            fresh.get(url.c_str(), result);
            EXPECT_EQ(text(result), "body");
        } else if (outcome == "auth") {
            EXPECT_THROW(fresh.get(url.c_str(), result),
                         HttpClient::AuthenticationRequiredException);
        } else {
            try {
                fresh.get(url.c_str(), result);
                ADD_FAILURE() << "no exception";
            } catch (HttpClient::AuthenticationRequiredException&) {
                ADD_FAILURE() << "401 kind";
            } catch (HttpClient::BadResponseException& e) {
                EXPECT_EQ(e.getErrorSender(), QStringLiteral("BadResponseException"));
                EXPECT_EQ(e.getCode(), 0);
            }
        }
        // The status is recorded in response even when the call throws.
        EXPECT_EQ(fresh.response.responseCode, c.status);
    }
}

TEST_F(HttpClientTest, ExceptionNamesAndKinds) {
    // AuthenticationRequiredException reports its own class name as both sender and message.
    // ReprocessRequestProxyAuthentication carries code 0 and an empty reason.
    HttpClient::AuthenticationRequiredException auth;
    EXPECT_EQ(auth.getErrorSender(), QStringLiteral("AuthenticationRequiredException"));
    EXPECT_EQ(auth.getErrorMessage(), QStringLiteral("AuthenticationRequiredException"));
    EXPECT_NE(dynamic_cast<HttpClient::BadResponseException*>(&auth), nullptr);
    HttpClient::ReprocessRequestProxyAuthentication again;
    EXPECT_EQ(again.getErrorSender(), QStringLiteral("ReprocessRequestProxyAuthentication"));
    EXPECT_EQ(again.getCode(), 0);
    EXPECT_TRUE(again.getReason().isEmpty());
}

// Redirects

TEST_F(HttpClientTest, RelativeRedirectTable) {
    struct Case {
        const char* path;
        const char* location;
        const char* expected;
    };
    // A relative location replaces the last path segment and drops the query and fragment. A
    // location starting with "/" replaces the whole path.
    const Case cases[] = {
        {"/app/page.aspx?x=1", "next.aspx", "/app/next.aspx"},
        {"/app/page.aspx?x=1", "/root.aspx", "/root.aspx"},
        {"/app/?x=1", "next.aspx", "/app/next.aspx"},
        {"/app/page#frag", "next?y=2", "/app/next?y=2"},
        {"/", "a/b", "/a/b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " + " + c.location);
        Server server([&](const Exchange& e) {
            if (e.number == 0)
                return answer("302 Found", std::string("Location: ") + c.location + "\r\n", "");
            return ok("landed");
        });
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        fresh.get(server.url(c.path).c_str(), result);
        EXPECT_EQ(text(result), "landed");
        const auto seen = server.exchanges();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(requestLine(seen[1].head), std::string("GET ") + c.expected + " HTTP/1.1");
        // A redirect to the same host reuses the connection, and request.url ends up as the final
        // path.
        EXPECT_EQ(server.connections(), 1);
        EXPECT_EQ(std::string(fresh.request.url.c_str()), c.expected);
    }
}

TEST_F(HttpClientTest, AbsoluteRedirectGoesToTheOtherServer) {
    Server target([](const Exchange&) { return ok("over here"); });
    Server origin([&](const Exchange&) {
        // An absolute location on another host is followed on that host, with Host rewritten for
        // it.
        return answer("301 Moved", "Location: " + target.url("/there") + "\r\n", "moved");
    });
    client.get(origin.url("/here").c_str(), result);
    EXPECT_EQ(text(result), "over here");
    EXPECT_EQ(requestLine(target.received(0)), "GET /there HTTP/1.1");
    EXPECT_EQ(headerValue(target.received(0), "Host"),
              "127.0.0.1:" + std::to_string(target.port()));
}

TEST_F(HttpClientTest, PostRedirectedBy303IsSentAgainAsPost) {
    Server server([](const Exchange& e) {
        // The 303 is followed with the same method and body, Content-Length included.
        return e.number == 0 ? answer("303 See Other", "Location: /other\r\n", "") : ok("posted");
    });
    client.post(server.url("/first").c_str(), bytesOf("payload"), result);
    EXPECT_EQ(text(result), "posted");
    const auto seen = server.exchanges();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(requestLine(seen[1].head), "POST /other HTTP/1.1");
    EXPECT_EQ(seen[1].body, "payload");
    EXPECT_EQ(headerValue(seen[1].head, "Content-Length"), "7");
}

TEST_F(HttpClientTest, RedirectsThatCannotBeFollowedFail) {
    // https in either case, any other scheme, a missing Location and an empty one all fail after
    // the single request, without following.
    const char* locations[] = {
        "Location: https://127.0.0.1/secure\r\n",
        "Location: HTTPS://127.0.0.1/secure\r\n",
        "Location: ftp://127.0.0.1/file\r\n",
        "",
        "Location: \r\n",
    };
    for (const char* location : locations) {
        SCOPED_TRACE(location);
        Server server([&](const Exchange&) { return answer("302 Found", location, "body"); });
        HttpClient fresh;
        fresh.setProxyConfiguration(directConfiguration());
        EXPECT_THROW(fresh.get(server.url("/").c_str(), result), HttpClient::BadResponseException);
        EXPECT_EQ(server.requests(), 1);
    }
}

TEST_F(HttpClientTest, RedirectChainStopsAfterTenHops) {
    Server loop([](const Exchange& e) {
        // Every answer points one hop further, so the chain never ends on its own.
        return answer("302 Found", "Location: /hop" + std::to_string(e.number + 1) + "\r\n", "");
    });
    EXPECT_THROW(client.get(loop.url("/hop0").c_str(), result), HttpClient::BadResponseException);
    // The client sends the first request plus one per followed hop, and the redirect after the
    // last allowed hop throws, so MAX_REDIRECTS + 1 requests go out.
    EXPECT_EQ(loop.requests(), HttpClient::MAX_REDIRECTS + 1);

    // Ten hops are followed.
    Server ten([](const Exchange& e) {
        // Exactly ten redirects and then an answer, which must succeed.
        return e.number < 10 ? answer("302 Found",
                                      "Location: /hop" + std::to_string(e.number + 1) + "\r\n", "")
                             : ok("arrived");
    });
    client.get(ten.url("/hop0").c_str(), result);
    EXPECT_EQ(text(result), "arrived");
}

TEST_F(HttpClientTest, CookiesAreCollectedSentAndRebuiltOnEveryRedirectHop) {
    // Exchange 0 sets the cookie, exchanges 1 and 2 redirect to /r1 and /r2, and the next exchange
    // ends the chain.
    Server server([](const Exchange& e) {
        switch (e.number) {
        case 0:
            return ok("", "Set-Cookie: SID=abc; path=/\r\n");
        case 1:
        case 2:
            return answer("302 Found", "Location: /r" + std::to_string(e.number) + "\r\n", "");
        default:
            return ok("end");
        }
    });
    // Cookies are collected only with cookiesEnabled set. The custom Cookie header is still sent
    // as a separate header.
    client.cookiesEnabled = true;
    client.addRequestHeader("Cookie", "custom=1");
    client.get(server.url("/").c_str(), result);
    client.get(server.url("/start").c_str(), result);
    EXPECT_EQ(text(result), "end");

    std::vector<std::string> heads;
    for (const Exchange& e : server.exchanges())
        heads.push_back(e.head);
    ASSERT_EQ(heads.size(), 4u);
    EXPECT_EQ(headerCount(heads[0], "Cookie"), 1);
    EXPECT_EQ(headerValue(heads[0], "Cookie"), "custom=1");
    // From the second request on, both redirect hops included, the stored SID goes out as its own
    // Cookie header next to the custom one.
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(headerCount(heads[i], "Cookie"), 2);
        EXPECT_EQ(headerValue(heads[i], "Cookie"), "SID=abc");
        EXPECT_NE(heads[i].find("Cookie: custom=1\r\n"), std::string::npos);
    }

    // With the switch off nothing is sent or collected.
    HttpClient plain;
    plain.setProxyConfiguration(directConfiguration());
    plain.get(server.url("/").c_str(), result);
    // plain never turns cookiesEnabled on, so its storage stays empty.
    EXPECT_EQ(plain.cookieStorage.lists.getCount(), 0);
}

} // namespace
