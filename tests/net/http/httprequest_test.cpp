/*
 * Tests HttpRequest's URL and host handling and how it writes and parses request lines. setAbsURL
 * splits a URL into scheme, host, port and path and records whether it was absolute. getAbsURL and
 * getHostPort rebuild text from those fields, and getHeader writes either the path or the absolute
 * URL according to useAbsURL and fills in the Host header. Parsing works the other way, taking
 * method, target and version from the start line and host and port from a Host header or from an
 * absolute or CONNECT target.
 */
#include "net/http/httpexception.h"
#include "net/http/httprequest.h"

#include "httptestsupport.h"

#include <gtest/gtest.h>

namespace {

// A fresh request targets port 80, has every text field empty and uses a path-only request line.
TEST(HttpRequestTest, ConstructedEmpty) {
    HttpRequest request;
    EXPECT_EQ(request.port, 80);
    EXPECT_FALSE(request.useAbsURL);
    EXPECT_EQ(text(request.method) + text(request.scheme) + text(request.host) + text(request.url) +
                  text(request.version),
              "");
}

TEST(HttpRequestTest, UrlForms) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
        bool absolute;
        const char* absURL;
    };
    // Port starts at 1234 so that each row shows what setAbsURL puts there: 80 when no port is
    // given, 0 for an empty port, and 99999 kept as is. A missing scheme becomes "http", and a
    // given scheme keeps its case without changing the port. A missing path becomes "/", and
    // without "://" the whole text is the path with no host. getAbsURL leaves out ports 80 and 0.
    const Case cases[] = {
        {"  http://host:8080/a/b?c=d  ", "http", "host", 8080, "/a/b?c=d", true,
         "http://host:8080/a/b?c=d"},
        {"http://host", "http", "host", 80, "/", true, "http://host/"},
        {"http://host/", "http", "host", 80, "/", true, "http://host/"},
        {"http://host:80/x", "http", "host", 80, "/x", true, "http://host/x"},
        {"https://host/x", "https", "host", 80, "/x", true, "https://host/x"},
        {"HTTP://Host/X", "HTTP", "Host", 80, "/X", true, "HTTP://Host/X"},
        {"://host/x", "http", "host", 80, "/x", true, "http://host/x"},
        {"http://host:/x", "http", "host", 0, "/x", true, "http://host/x"},
        {"http://host:99999/x", "http", "host", 99999, "/x", true, "http://host:99999/x"},
        {"http://127.0.0.1:8080", "http", "127.0.0.1", 8080, "/", true, "http://127.0.0.1:8080/"},
        {"/only/path", "http", "", 80, "/only/path", false, "http:///only/path"},
        {"", "http", "", 80, "/", false, "http:///"},
        {"page.aspx?x=1", "http", "", 80, "page.aspx?x=1", false, "http://page.aspx?x=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request;
        request.port = 1234;
        request.setAbsURL(c.url);
        EXPECT_EQ(text(request.scheme), c.scheme);
        EXPECT_EQ(text(request.host), c.host);
        EXPECT_EQ(request.port, c.port);
        EXPECT_EQ(text(request.url), c.path);
        EXPECT_EQ(request.useAbsURL, c.absolute);
        EXPECT_EQ(text(request.getAbsURL()), c.absURL);
    }
}

// setHost takes the text before the first colon as host and the number after it as port. An empty
// port gives 0, and in "a:1:2" the number stops at the second colon.
TEST(HttpRequestTest, SetHost) {
    HttpRequest request;
    request.setHost("host:8080");
    EXPECT_EQ(text(request.host), "host");
    EXPECT_EQ(request.port, 8080);
    request.setHost("other");
    EXPECT_EQ(text(request.host), "other");
    EXPECT_EQ(request.port, 8080); // no port given: the previous one stays
    request.setHost("host:");
    EXPECT_EQ(request.port, 0);
    request.setHost("a:1:2");
    EXPECT_EQ(text(request.host), "a");
    EXPECT_EQ(request.port, 1);
    request.setHost(nullptr);
    EXPECT_EQ(text(request.host), "");
}

std::string composed(HttpRequest& request) {
    return text(request.getHeader());
}

TEST(HttpRequestTest, RequestLineAndHostHeader) {
    HttpRequest request;
    request.setMethod("GET");
    request.setAbsURL("http://host/path?x=1");
    request.setVersion("HTTP/1.1");
    request.useAbsURL = false;
    EXPECT_EQ(composed(request), "GET /path?x=1 HTTP/1.1\r\nHost: host\r\n\r\n");

    request.useAbsURL = true; // through a web proxy
    EXPECT_EQ(composed(request), "GET http://host/path?x=1 HTTP/1.1\r\nHost: host\r\n\r\n");

    request.setAbsURL("http://host:8080/p");
    request.useAbsURL = false;
    EXPECT_EQ(composed(request), "GET /p HTTP/1.1\r\nHost: host:8080\r\n\r\n");

    // Port 0 is written in the Host header but left out of the absolute URL.
    request.port = 0;
    request.useAbsURL = true;
    EXPECT_EQ(composed(request), "GET http://host/p HTTP/1.1\r\nHost: host:0\r\n\r\n");
}

// The existing Host header keeps its position and lowercase spelling; only its value is replaced
// from host.
TEST(HttpRequestTest, ExistingHostHeaderIsReplaced) {
    HttpRequest request;
    request.setMethod("GET");
    request.setVersion("HTTP/1.1");
    request.headers.add("Accept", "*/*");
    request.headers.add("host", "stale");
    request.setAbsURL("http://fresh/");
    request.useAbsURL = false;
    EXPECT_EQ(composed(request), "GET / HTTP/1.1\r\nAccept: */*\r\nhost: fresh\r\n\r\n");

    // Without host and with port 80 no Host header is written.
    HttpRequest bare;
    bare.setMethod("GET");
    bare.setURL("/x");
    bare.setVersion("HTTP/1.0");
    EXPECT_EQ(composed(bare), "GET /x HTTP/1.0\r\n\r\n");
}

TEST(HttpRequestTest, HostHeaderSetsHostAndPort) {
    HttpRequest request;
    // A name equal to Host, ignoring case, also sets host and port. A name that merely contains
    // "Host" only adds the header.
    request.addHeader("HOST", "other:81");
    EXPECT_EQ(text(request.host), "other");
    EXPECT_EQ(request.port, 81);
    request.addHeader("X-Host", "ignored:1");
    EXPECT_EQ(text(request.host), "other");
    EXPECT_EQ(request.headers.getCount(), 2);
}

// With no host set, getHost parses the Host header and sets port as a side effect.
TEST(HttpRequestTest, GetHostFallsBackToTheHostHeader) {
    HttpRequest request;
    request.headers.add("Host", "web:8081");
    EXPECT_EQ(text(request.getHost()), "web");
    EXPECT_EQ(request.port, 8081);

    HttpRequest none;
    EXPECT_EQ(text(none.getHost()), "");
    ASSERT_EQ(none.headers.getCount(), 1); // an empty Host header is added
    EXPECT_EQ(text(none.headers.at(0).name), "Host");
}

TEST(HttpRequestTest, ParsedRequestLines) {
    struct Case {
        const char* wire;
        bool refused;
        const char* method;
        const char* host;
        int port;
        const char* url;
        const char* version;
        bool absolute;
    };
    // Blanks around and between the parts are skipped. An absolute target yields host, port and a
    // path-only url and sets useAbsURL. A CONNECT target is an authority, with or without a
    // scheme, and leaves url empty. An empty Host header leaves host empty and port 80, and a line
    // missing its version or all of its parts is refused.
    const Case cases[] = {
        {"GET /path?x=1 HTTP/1.1\r\n\r\n", false, "GET", "", 80, "/path?x=1", "HTTP/1.1", false},
        {"GET /path HTTP/1.1\r\nHost: h:8080\r\n\r\n", false, "GET", "h", 8080, "/path", "HTTP/1.1",
         false},
        {"GET /path HTTP/1.1\r\nHost:\r\n\r\n", false, "GET", "", 80, "/path", "HTTP/1.1", false},
        {"POST http://h:81/p HTTP/1.0\r\n\r\n", false, "POST", "h", 81, "/p", "HTTP/1.0", true},
        {"  GET   /x   HTTP/1.1  \r\n\r\n", false, "GET", "", 80, "/x", "HTTP/1.1", false},
        {"CONNECT tunnelhost:443 HTTP/1.0\r\n\r\n", false, "CONNECT", "tunnelhost", 443, "",
         "HTTP/1.0", true},
        {"CONNECT https://tunnelhost:443 HTTP/1.0\r\n\r\n", false, "CONNECT", "tunnelhost", 443, "",
         "HTTP/1.0", true},
        {"CONNECT tunnelhost HTTP/1.1\r\n\r\n", false, "CONNECT", "tunnelhost", 80, "", "HTTP/1.1",
         true},
        {"GET /x\r\n\r\n", true, "", "", 80, "", "", false},
        {"GET\r\n\r\n", true, "", "", 80, "", "", false},
        {"  \r\n\r\n", true, "", "", 80, "", "", false},
    };
    for (const Case& c : cases) {
        for (Feed how : FEEDS) {
            SCOPED_TRACE(std::string(c.wire) + ", " + feedName(how));
            HttpRequest request;
            if (c.refused) {
                EXPECT_THROW(feed(request, c.wire, how), HttpException);
                continue;
            }
            feed(request, c.wire, how);
            EXPECT_EQ(request.parseState, HttpMessage::PS_BODY);
            EXPECT_EQ(text(request.method), c.method);
            EXPECT_EQ(text(request.host), c.host);
            EXPECT_EQ(request.port, c.port);
            EXPECT_EQ(text(request.url), c.url);
            EXPECT_EQ(text(request.version), c.version);
            EXPECT_EQ(request.useAbsURL, c.absolute);
        }
    }
}

TEST(HttpRequestTest, HostPortLeavesOutOnlyPort80) {
    struct Case {
        const char* host;
        int port;
        const char* hostPort;
    };
    // Only port 80 is left out. Port 0 and an empty host still give the colon form, and an empty
    // host with port 80 gives empty text.
    const Case cases[] = {
        {"host", 80, "host"},  {"host", 8080, "host:8080"},
        {"host", 0, "host:0"}, {"", 8080, ":8080"},
        {"", 80, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostPort);
        HttpRequest request;
        request.host = String(c.host);
        request.port = c.port;
        EXPECT_EQ(text(request.getHostPort()), c.hostPort);
    }
}

// A startLine assigned by hand is not accepted: getStartLineData throws HttpException on it.
TEST(HttpRequestTest, StartLineIsParsedOnlyByTheParser) {
    HttpRequest request;
    request.startLine = String("GET / HTTP/1.1");
    EXPECT_THROW(request.getStartLineData(), HttpException);
}

} // namespace
