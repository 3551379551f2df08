/*
 * Tests for the form parameters and the cookie store of HttpClient. Parameters encodes names and
 * values form-style and joins them into name=value pairs separated by &. CookieList merges cookie
 * names regardless of letter case. CookieStorage keeps one list per lowercased domain and path,
 * matches lists against an address by domain, port and path, reads Set-Cookie headers from a
 * response, and rewrites the Cookie headers of a request. Every round trip is fed in each Feed
 * mode, so the expected parsing cannot depend on how the response bytes arrive.
 */
#include "net/http/httpclient.h"
#include "net/http/httprequest.h"
#include "net/http/httpresponse.h"

#include "httptestsupport.h"

#include <gtest/gtest.h>

namespace {

using Parameters = HttpClient::Parameters;
using CookieStorage = HttpClient::CookieStorage;

// Letters, digits, '.' and '_' stay as they are and a blank becomes '+'. Every other byte, '-'
// included, becomes '%' and two uppercase hex digits. A null pointer gives the same empty text as
// an empty string.
TEST(HttpParametersTest, FormEncoding) {
    struct Case {
        std::string text;
        const char* encoded;
    };
    const Case cases[] = {
        {"a b.c_d-e", "a+b.c_d%2De"},
        {"", ""},
        {"AZaz09", "AZaz09"},
        {"/=&?*~+%", "%2F%3D%26%3F%2A%7E%2B%25"},
        {"\xe4\x01\x7f\xff", "%E4%01%7F%FF"},
        {"  ", "++"},
    };
    for (const Case& c : cases) {
        // Tags each failure with its input, so the failing row can be found.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text(Parameters::formEncoding(c.text.c_str())), c.encoded);
    }
    EXPECT_EQ(text(Parameters::formEncoding(nullptr)), "");
}

TEST(HttpParametersTest, ParameterText) {
    Parameters params;
    EXPECT_EQ(text(params.getHttpParams()), "");
    // The non-const operator[] creates the entry on first use and returns it for assignment.
    params["a"] = String("x y");
    params["b"] = String("1/2");
    EXPECT_EQ(text(params.getHttpParams()), "a=x+y&b=1%2F2");
    // Indexing alone adds the name with an empty value, which is still written out as "empty=".
    params["empty"];
    params["n m"] = String("=");
    // Names go through the same encoding as values, so "n m" becomes "n+m".
    EXPECT_EQ(text(params.getHttpParams()), "a=x+y&b=1%2F2&empty=&n+m=%3D");
}

TEST(HttpParametersTest, NamesAreExact) {
    Parameters params;
    params["uid"] = String("1");
    // Assigning to an existing name overwrites its value instead of adding a second entry.
    params["uid"] = String("2");
    EXPECT_EQ(params.names.getCount(), 1);
    EXPECT_EQ(text(params["uid"]), "2");
    // Name lookup is case-sensitive, so "UID" is a new entry beside "uid".
    params["UID"] = String("3");
    EXPECT_EQ(params.names.getCount(), 2);

    // Lookup through a const reference gives empty text for an unknown name and adds nothing, as
    // the unchanged count of 2 shows.
    const Parameters& readOnly = params;
    EXPECT_EQ(text(readOnly["uid"]), "2");
    EXPECT_EQ(text(readOnly["missing"]), "");
    EXPECT_EQ(params.names.getCount(), 2);
}

// Names match regardless of case: the entry keeps the spelling "SID" from the first set and the
// value "2" from the latest. A null value is stored as empty text.
TEST(HttpCookiesTest, CookieListKeepsTheFirstSpelling) {
    HttpClient::CookieList list;
    list.set("SID", "1");
    list.set("sid", "2");
    list.set("Other", nullptr);
    ASSERT_EQ(list.cookies.getCount(), 2);
    EXPECT_EQ(text(list.cookies[0].name), "SID");
    EXPECT_EQ(text(list.cookies[0].value), "2");
    EXPECT_EQ(text(list.cookies[1].value), "");
}

TEST(HttpCookiesTest, StorageListsByDomainAndPath) {
    CookieStorage storage;
    // Domain and path are stored lowercased and looked up regardless of case. An empty path makes
    // its own list, so findCookie returns index 1 for it, and a null path finds that same list.
    // findCookie returns -1 when no list matches.
    storage.set("Example.COM", "/App", "a", "1");
    storage.set("example.com", "/app", "b", "2");
    storage.set("example.com", "", "c", "3");
    ASSERT_EQ(storage.lists.getCount(), 2);
    EXPECT_EQ(text(storage.lists[0].domain), "example.com");
    EXPECT_EQ(text(storage.lists[0].path), "/app");
    EXPECT_EQ(storage.findCookie("EXAMPLE.com", "/APP"), 0);
    EXPECT_EQ(storage.findCookie("example.com", nullptr), 1);
    EXPECT_EQ(storage.findCookie("example.org", "/app"), -1);
}

TEST(HttpCookiesTest, CookiesForAnAddress) {
    CookieStorage storage;
    storage.set("example.com", "/", "root", "r");
    storage.set("example.com", "/a", "deep", "d");
    storage.set(".example.com", "", "parent", "p");
    storage.set("host:8080", "", "ported", "8");
    struct Case {
        const char* url;
        const char* cookies;
    };
    // The table fixes the matching rules. A host list also matches its subdomains, but only at a
    // dot boundary. A leading-dot domain matches subdomains but not the bare domain. A path
    // matches its prefixes. A port counts only when the list's domain names that exact port. An
    // address without a scheme still resolves. Cookies are joined with ';' and no blank.
    const Case cases[] = {
        {"http://example.com/a/b", "root=r;deep=d"},
        {"http://example.com/b", "root=r"},
        {"http://example.com", ""}, // an empty path matches only an empty list path
        {"http://www.example.com/", "root=r;parent=p"},
        {"http://a.b.example.com/a", "root=r;deep=d;parent=p"},
        {"http://badexample.com/a", ""},
        {"http://example.com.evil.org/a", ""},
        {"http://www.example.com:8080/", ""}, // a written port is part of the host part
        {"http://host:8080/x", "ported=8"},
        {"http://host/x", ""},
        {"http://host:80801/x", ""},
        {"example.com/a", "root=r;deep=d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(text(storage.getURLCookies(String(c.url))), c.cookies);
    }
}

// Pairs the address of a request with the raw text of the response it got.
struct CookieExchange {
    const char* url;
    std::string response;
};

// Runs one request and its answer through the cookie steps of the client.
void collect(CookieStorage& storage, const CookieExchange& exchange, Feed how) {
    // The request carries only its absolute address, because collectCookies takes the host and
    // path from it.
    HttpRequest request;
    request.setAbsURL(exchange.url);
    HttpResponse response;
    // Fills the response in the chosen feed mode before any cookie is read from it.
    feed(response, exchange.response, how);
    storage.collectCookies(request, response);
}

// Returns the Cookie header setCookie leaves on a request to url, or "-" when none is left. This
// tells a removed header apart from an empty one.
std::string sent(const CookieStorage& storage, const char* url) {
    HttpRequest request;
    request.setMethod("GET");
    request.setVersion("HTTP/1.1");
    request.setAbsURL(url);
    // A stale header is planted first to check that setCookie drops it instead of adding beside
    // it.
    request.headers.add("Cookie", "stale=1");
    storage.setCookie(request, true);
    int index = request.headers.getHeaderIndex("Cookie", 0);
    return index < 0 ? "-" : text(request.headers.at(index).value);
}

TEST(HttpCookiesTest, RoundTripsFedWholeAndByteByByte) {
    struct Case {
        const char* name;
        CookieExchange exchange;
        std::vector<std::pair<const char*, const char*>> expected; // url, Cookie header or "-"
    };
    // Case by case: Path=/ from /app/page applies to the whole host and its subdomains. Set-Cookie
    // header names match regardless of case. A second header in another case updates the same
    // cookie in the same list. A port in the address becomes part of the domain. A dotted parent
    // Domain, or the host itself, is kept. Foreign, suffix-only, child and bare-dot Domains drop
    // only their own cookie. An empty Domain means the host. Blanks around names and values are
    // trimmed, the value runs past further '=' signs, and empty or nameless parts are skipped.
    const Case cases[] = {
        {"host cookie with attributes",
         {"http://example.com/app/page",
          "HTTP/1.1 200 OK\r\nSet-Cookie: SID=1; Path=/; HttpOnly; Secure; SameSite=Lax; "
          "Expires=Wed, 21 Oct 2015 07:28:00 GMT; Max-Age=10; Version=1; Comment=c\r\n"
          "Content-Length: 0\r\n\r\n"},
         {{"http://example.com/", "SID=1"},
          {"http://www.example.com/", "SID=1"},
          {"http://badexample.com/", "-"},
          {"http://other.org/", "-"}}},
        {"several cookies in one header, several headers",
         {"http://example.com/",
          "HTTP/1.1 200 OK\r\nSet-Cookie: a=1; b=2;\r\nset-cookie: A=3; path=/x\r\n\r\n"},
         {{"http://example.com/", "a=1;b=2"}, {"http://example.com/x/y", "a=1;b=2;A=3"}}},
        {"a second header in another case replaces the value",
         {"http://example.com/",
          "HTTP/1.1 200 OK\r\nSet-Cookie: Token=old\r\nSET-COOKIE: token=new\r\n\r\n"},
         {{"http://example.com/", "Token=new"}}},
        {"a cookie from port 8080 belongs to host and port",
         {"http://127.0.0.1:8080/key", "HTTP/1.1 200 OK\r\nSet-Cookie: k=v\r\n\r\n"},
         {{"http://127.0.0.1:8080/post", "k=v"},
          {"http://127.0.0.1/post", "-"},
          {"http://127.0.0.1:8081/post", "-"}}},
        {"a parent Domain with a leading dot",
         {"http://www.example.com/",
          "HTTP/1.1 200 OK\r\nSet-Cookie: p=1; Domain=.Example.com; Path=/\r\n\r\n"},
         {{"http://www.example.com/", "p=1"},
          {"http://mail.example.com/", "p=1"},
          {"http://example.com/", "-"},
          {"http://www.example.com:8080/", "-"}}},
        {"the host itself as Domain",
         {"http://example.com/", "HTTP/1.1 200 OK\r\nSet-Cookie: q=2; domain=example.com\r\n\r\n"},
         {{"http://example.com/", "q=2"}, {"http://sub.example.com/", "q=2"}}},
        {"a foreign Domain is dropped",
         {"http://example.com/", "HTTP/1.1 200 OK\r\nSet-Cookie: evil=1; Domain=other.org\r\n"
                                 "Set-Cookie: good=1\r\n\r\n"},
         {{"http://other.org/", "-"}, {"http://example.com/", "good=1"}}},
        {"a Domain that only ends like the host is dropped",
         {"http://badexample.com/",
          "HTTP/1.1 200 OK\r\nSet-Cookie: x=1; Domain=example.com\r\n\r\n"},
         {{"http://example.com/", "-"}, {"http://badexample.com/", "-"}}},
        {"a child Domain of the host is dropped",
         {"http://example.com/",
          "HTTP/1.1 200 OK\r\nSet-Cookie: x=1; Domain=a.example.com\r\n\r\n"},
         {{"http://a.example.com/", "-"}, {"http://example.com/", "-"}}},
        {"a bare dot as Domain is dropped",
         {"http://example.com/", "HTTP/1.1 200 OK\r\nSet-Cookie: x=1; Domain=.\r\n\r\n"},
         {{"http://example.com/", "-"}}},
        {"an empty Domain falls back to the host",
         {"http://example.com/", "HTTP/1.1 200 OK\r\nSet-Cookie: e=1; Domain=\r\n\r\n"},
         {{"http://example.com/", "e=1"}}},
        {"a value with equals signs and blanks",
         {"http://example.com/", "HTTP/1.1 200 OK\r\nSet-Cookie:  data = a=b==  ;  ; =x\r\n\r\n"},
         {{"http://example.com/", "data=a=b=="}}},
    };
    for (const Case& c : cases) {
        for (Feed how : FEEDS) {
            SCOPED_TRACE(std::string(c.name) + ", " + feedName(how));
            // Fresh storage for every feed mode, so cookies collected in one mode cannot satisfy
            // the checks of another.
            CookieStorage storage;
            collect(storage, c.exchange, how);
            for (const auto& [url, cookie] : c.expected)
                EXPECT_EQ(sent(storage, url), cookie) << url;
        }
    }
}

// Attribute names are recognised in any letter case. Only Domain and Path affect where the cookie
// is filed.
TEST(HttpCookiesTest, AttributesAreNeverStoredAsCookies) {
    CookieStorage storage;
    collect(storage,
            {"http://example.com/",
             "HTTP/1.1 200 OK\r\nSet-Cookie: SID=1; PATH=/; HTTPONLY; secure; samesite=None; "
             "expires=x; max-age=1; version=1; comment=c; domain=example.com\r\n\r\n"},
            Feed::Whole);
    ASSERT_EQ(storage.lists.getCount(), 1);
    ASSERT_EQ(storage.lists[0].cookies.getCount(), 1);
    EXPECT_EQ(text(storage.lists[0].cookies[0].name), "SID");
    EXPECT_EQ(text(storage.lists[0].domain), "example.com");
    EXPECT_EQ(text(storage.lists[0].path), "/");
}

// In these checks setCookie always removes every existing Cookie header. With true it adds one
// header of the matching stored cookies; with false it adds none, even when cookies match.
TEST(HttpCookiesTest, CookieHeaderIsReplacedOrRemoved) {
    CookieStorage storage;
    EXPECT_EQ(sent(storage, "http://example.com/"), "-"); // a stale header goes, none is added
    storage.set("example.com", "/", "a", "1");
    EXPECT_EQ(sent(storage, "http://example.com/"), "a=1");

    HttpRequest request;
    request.setAbsURL("http://example.com/");
    request.headers.add("Cookie", "custom=1");
    storage.setCookie(request, false);
    // The header is gone even though a=1 matches this address, because false adds nothing back.
    EXPECT_EQ(request.headers.getHeaderIndex("Cookie", 0), -1);

    // Several Cookie headers all give way to the one of the stored cookies.
    request.headers.add("Cookie", "custom=1");
    request.headers.add("Cookie", "other=2");
    storage.setCookie(request, true);
    const int first = request.headers.getHeaderIndex("Cookie", 0);
    ASSERT_GE(first, 0);
    EXPECT_EQ(text(request.headers.at(first).value), "a=1");
    // No second Cookie header survives after the first.
    EXPECT_EQ(request.headers.getHeaderIndex("Cookie", first + 1), -1);
    request.headers.add("Cookie", "custom=1");
    request.headers.add("Cookie", "other=2");
    storage.setCookie(request, false);
    EXPECT_EQ(request.headers.getHeaderIndex("Cookie", 0), -1);
}

// Lists are visited in creation order, not by path length, so the list for /a, made first, comes
// before the list for /.
TEST(HttpCookiesTest, TwoListsMatchInCreationOrder) {
    CookieStorage storage;
    storage.set("example.com", "/a", "second", "2");
    storage.set("example.com", "/", "first", "1");
    EXPECT_EQ(text(storage.getURLCookies(String("http://example.com/a/b"))), "second=2;first=1");
}

} // namespace
