/*
 * Checks a single header's semicolon-separated sub-values and the HttpHeaders collection that
 * holds headers. A Header built by a local helper is split and looked up by name or by index. An
 * HttpHeaders list is filled, searched case-insensitively, trimmed by remove and written out as
 * wire text. Lookups by name take the first match, the index operator appends a missing header,
 * and at() past the end returns the shared s_nullItem. The last test covers
 * HttpMessage::makeMultyHeader, which turns a comma list into one header line per item.
 */
#include "net/http/httpheaders.h"
#include "net/http/httpmessage.h"

#include "httptestsupport.h"

#include <gtest/gtest.h>

namespace {

// The name is fixed to "X" because only the value matters to sub-value parsing.
HttpHeaders::Header header(const char* value) {
    HttpHeaders::Header h("X");
    h.value = String(value);
    return h;
}

TEST(HttpHeadersTest, SubValueByName) {
    struct Case {
        const char* value;
        const char* subName;
        const char* expected;
    };
    // The rows show that names are trimmed and compared without regard to case, while the returned
    // value keeps its quotes and its inner case. An absent name gives an empty string, not an
    // error.
    const Case cases[] = {
        {"realm=r1; Qop = Auth", "qop", "Auth"},
        {"realm=r1; Qop = Auth", " QOP ", "Auth"},
        {"realm=r1; Qop = Auth", "Realm", "r1"},
        {"realm=r1; Qop = Auth", "nonce", ""},
        {"Digest realm=\"a b\"; nonce=\"x\"", "nonce", "\"x\""},
        {"a; b=; c", "b", ""},
        {"flag; key=1", "flag", ""}, // a part without "=" never matches
        {"=v; k=w", "", "v"},        // an empty name matches an empty key
        {"=v; k=w", "  ", "v"},
        {"k=a=b", "k", "a=b"},  // the first "=" divides
        {"k=1; K=2", "k", "1"}, // the first match counts
        {"", "k", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.subName);
        EXPECT_EQ(text(header(c.value).getSubValue(c.subName)), c.expected);
    }
}

TEST(HttpHeadersTest, SubValueByIndexAndCount) {
    struct Case {
        const char* value;
        int count;
        std::vector<std::string> parts; // getSubValue(0..n), then -1 and n give empty
    };
    // A trailing separator adds an empty last part that getSubValuesCount leaves out, so "a;b;"
    // counts 2 but still reads "" at index 2. Each part is trimmed, so in " a ; ;b " the empty
    // middle part sits at index 1.
    const Case cases[] = {
        {"", 1, {}},
        {"a;b", 2, {"a", "b"}},
        {"a;b;", 2, {"a", "b", ""}},
        {" a ; ;b ", 3, {"a", "", "b"}},
        {";", 1, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        HttpHeaders::Header h = header(c.value);
        EXPECT_EQ(h.getSubValuesCount(), c.count);
        for (size_t i = 0; i < c.parts.size(); ++i)
            EXPECT_EQ(text(h.getSubValue(static_cast<int>(i))), c.parts[i]);
        // Both out-of-range indexes, one past the last listed part and -1, read as empty strings.
        EXPECT_EQ(text(h.getSubValue(static_cast<int>(c.parts.size()))), "");
        EXPECT_EQ(text(h.getSubValue(-1)), "");
    }
}

TEST(HttpHeadersTest, AddAndLookUpIgnoreCaseAndTakeTheFirst) {
    HttpHeaders headers;
    // A new list starts with room for eight entries.
    EXPECT_EQ(headers.items.capacity, 8);
    // A null or empty name is refused with -1. A null value is accepted and stored as empty, and
    // each accepted add returns the new entry's index.
    EXPECT_EQ(headers.add(nullptr, "x"), -1);
    EXPECT_EQ(headers.add("", "x"), -1);
    EXPECT_EQ(headers.add("Accept", nullptr), 0);
    EXPECT_EQ(headers.add("X-Dup", "one"), 1);
    EXPECT_EQ(headers.add("x-dup", "two"), 2);
    EXPECT_EQ(headers.add(" Host", "h"), 3);
    EXPECT_EQ(headers.getCount(), 4);
    EXPECT_EQ(text(headers.at(0).value), "");

    // The start index is inclusive: from 2 the search finds the second duplicate itself, and from
    // 3 it finds nothing.
    EXPECT_EQ(headers.getHeaderIndex("X-DUP", 0), 1);
    EXPECT_EQ(headers.getHeaderIndex("x-dup", 2), 2);
    EXPECT_EQ(headers.getHeaderIndex("x-dup", 3), -1);
    EXPECT_EQ(headers.getHeaderIndex("", 0), -1);
    EXPECT_EQ(headers.getHeaderIndex(nullptr, 0), -1);
    // Names are compared whole: an added leading blank stays part of the name.
    EXPECT_EQ(headers.getHeaderIndex("host", 0), -1);
    EXPECT_EQ(text(headers["x-DUP"].value), "one");

    // remove drops only the first case-insensitive match. The later duplicate then becomes the one
    // that lookups find, and the entries after the removed one shift down by one.
    EXPECT_TRUE(headers.remove("X-DUP"));
    EXPECT_EQ(text(headers["x-dup"].value), "two");
    EXPECT_FALSE(headers.remove("missing"));
    EXPECT_FALSE(headers.remove(""));
    EXPECT_EQ(text(headers.at(0).name), "Accept");
    EXPECT_EQ(text(headers.at(1).name), "x-dup");
    EXPECT_EQ(text(headers.at(2).name), " Host");
    // A position past the end returns the address of the shared static null item; it does not
    // create an entry.
    EXPECT_EQ(&headers.at(7), &HttpHeaders::s_nullItem);
}

TEST(HttpHeadersTest, IndexOperatorAppendsAnEmptyHeaderWhenMissing) {
    HttpHeaders headers;
    // The second assignment finds the existing entry without regard to case. The first spelling of
    // the name is kept and only the value changes.
    headers["Content-Type"].value = String("text/plain");
    headers["content-type"].value = String("text/html");
    EXPECT_EQ(headers.getCount(), 1);
    EXPECT_EQ(text(headers.at(0).name), "Content-Type");
    EXPECT_EQ(text(headers.at(0).value), "text/html");
    // Looking up a missing name is enough to append an entry with an empty value.
    headers["Empty"];
    EXPECT_EQ(headers.getCount(), 2);
    EXPECT_EQ(text(headers.at(1).value), "");
}

TEST(HttpHeadersTest, GrowsBeyondItsFirstRoom) {
    HttpHeaders headers;
    // Thirty entries exceed the first room of eight, so the list must grow at least once. Lookup
    // still finds the last entry without regard to case.
    for (int i = 0; i < 30; ++i) {
        String name;
        name.format("H%d", i);
        headers.add(name.data, name.data);
    }
    ASSERT_EQ(headers.getCount(), 30);
    EXPECT_EQ(text(headers["h29"].value), "H29");
}

TEST(HttpHeadersTest, SubHeaderAccessTakesTheFirstHeader) {
    HttpHeaders headers;
    headers.add("Proxy-Authenticate", "Digest realm=\"r\"; qop=auth");
    headers.add("Proxy-Authenticate", "Basic realm=\"other\"");
    // Both sub-header accessors read only the first header with the given name, so the Basic one
    // is never consulted. Index 1 yields the whole part "qop=auth", not just its value.
    EXPECT_EQ(text(headers.getSubHeaderValue("proxy-authenticate", "QOP")), "auth");
    EXPECT_EQ(text(headers.getSubHeaderValue("proxy-authenticate", 1)), "qop=auth");
    EXPECT_EQ(headers.getSubHeadersCount("PROXY-AUTHENTICATE"), 2);
    EXPECT_EQ(text(headers.getSubHeaderValue("missing", "qop")), "");
    EXPECT_EQ(text(headers.getSubHeaderValue("missing", 0)), "");
    EXPECT_EQ(headers.getSubHeadersCount("missing"), 0);
}

TEST(HttpHeadersTest, BlockTextKeepsOrderAndSpelling) {
    HttpHeaders headers;
    EXPECT_EQ(text(String(headers)), "");
    headers.add("Host", "example.com");
    headers.add("x-empty", "");
    headers.add("Accept", "a, b");
    // Each entry becomes "name: value" plus CR LF, in insertion order and original spelling. An
    // empty list renders as an empty string.
    EXPECT_EQ(text(String(headers)), "Host: example.com\r\nx-empty: \r\nAccept: a, b\r\n");
}

TEST(HttpHeadersTest, MultiHeaderLinesFromACommaList) {
    // Commas split without trimming, so the blank after a comma stays in the value and a trailing
    // comma produces an empty last line. Empty or null input produces no lines at all.
    EXPECT_EQ(text(HttpMessage::makeMultyHeader("Accept", "a,b,")),
              "Accept: a\r\nAccept: b\r\nAccept: \r\n");
    EXPECT_EQ(text(HttpMessage::makeMultyHeader("Accept", "a, b")), "Accept: a\r\nAccept:  b\r\n");
    EXPECT_EQ(text(HttpMessage::makeMultyHeader("Accept", "")), "");
    EXPECT_EQ(text(HttpMessage::makeMultyHeader("Accept", nullptr)), "");
}

} // namespace
