/*
 * Tests HttpResponse by feeding it raw status lines whole or byte by byte and checking the parsed
 * version, code and reason. They also check the reason text that setResponseCode picks for a code,
 * and the start line composed from the fields. The rest covers both setBody forms with their
 * Content-Length header, and clear(). Each test builds its own response and shares no state with
 * the others.
 */
#include "net/http/httpexception.h"
#include "net/http/httpresponse.h"

#include "httptestsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpResponseTest, StatusLines) {
    // Each case is one status line followed by an empty header block; when refused is set the
    // parse must throw HttpException and the remaining fields go unchecked.
    struct Case {
        const char* line;
        bool refused;
        const char* version;
        int code;
        const char* reason;
    };
    // The expected codes show how the number is read: leading digits count ("20x" gives 20), no
    // digits give 0, a minus sign is kept, and a value past int range is clamped to 2147483647.
    // Blanks around version and reason are dropped. A line with only a version, with or without a
    // trailing blank, is refused, as is an empty line.
    const Case cases[] = {
        {"HTTP/1.1 200 OK", false, "HTTP/1.1", 200, "OK"},
        {"HTTP/1.1 200", false, "HTTP/1.1", 200, ""},
        {"HTTP/1.1 404 Not Found Here", false, "HTTP/1.1", 404, "Not Found Here"},
        {"HTTP/1.0   407   Proxy Authentication Required  ", false, "HTTP/1.0", 407,
         "Proxy Authentication Required"},
        {"HTTP/1.1 abc Weird", false, "HTTP/1.1", 0, "Weird"},
        {"HTTP/1.1 -12 Odd", false, "HTTP/1.1", -12, "Odd"},
        {"HTTP/1.1 20x Mixed", false, "HTTP/1.1", 20, "Mixed"},
        {"HTTP/1.1 99999999999 Big", false, "HTTP/1.1", 2147483647, "Big"},
        {"ICY 200 OK", false, "ICY", 200, "OK"},
        {"HTTP/1.1", true, "", 0, ""},
        {"HTTP/1.1 ", true, "", 0, ""},
        {"", true, "", 0, ""},
    };
    for (const Case& c : cases) {
        // Feeding one byte per addData call checks that the parser keeps partial state between
        // calls, so a line cut anywhere must give the same fields as a single call.
        for (Feed how : FEEDS) {
            SCOPED_TRACE(std::string(c.line) + ", " + feedName(how));
            HttpResponse response;
            // Content-Length 0 and the blank line end the message, so every accepted case must
            // reach PS_COMPLETE with no body.
            std::string wire = std::string(c.line) + "\r\nContent-Length: 0\r\n\r\n";
            if (c.refused) {
                EXPECT_THROW(feed(response, wire, how), HttpException);
                continue;
            }
            feed(response, wire, how);
            EXPECT_EQ(response.parseState, HttpMessage::PS_COMPLETE);
            EXPECT_EQ(text(response.version), c.version);
            EXPECT_EQ(response.responseCode, c.code);
            EXPECT_EQ(text(response.responseMessage), c.reason);
        }
    }
}

TEST(HttpResponseTest, ReasonTexts) {
    struct Case {
        int code;
        const char* text;
    };
    // Exact codes get their own text (204, 304, 404). Other codes fall back to a text per hundred:
    // 201 and 299 give OK, 407 gives Bad Request and 503 gives the server error text. Code 540 has
    // its own message, and codes below 100, from 600 up, or negative give Unknown error.
    const Case cases[] = {
        {100, "Continue"},
        {101, "Continue"},
        {200, "OK"},
        {201, "OK"},
        {204, "No Content"},
        {299, "OK"},
        {302, "Multiple Choices"},
        {304, "Not Modified"},
        {400, "Bad Request"},
        {404, "Not Found"},
        {407, "Bad Request"},
        {500, "Internal Server Error"},
        {503, "Internal Server Error"},
        {540, "Tavlix is being administered by another user. Please try later."},
        {0, "Unknown error"},
        {99, "Unknown error"},
        {600, "Unknown error"},
        {-150, "Unknown error"},
        {-200, "Unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HttpResponse response;
        response.setResponseCode(c.code);
        EXPECT_EQ(response.responseCode, c.code);
        EXPECT_EQ(text(response.responseMessage), c.text);
    }
}

TEST(HttpResponseTest, ComposedStatusLine) {
    HttpResponse response;
    response.version = String("HTTP/1.0");
    response.setResponseCode(404);
    response.setStartLineData();
    EXPECT_EQ(text(response.startLine), "HTTP/1.0 404 Not Found");
    // Setting the fields directly shows the start line is built from version, code and the current
    // message; an empty message leaves a trailing blank after the code.
    response.responseCode = -3;
    response.responseMessage = String();
    response.setStartLineData();
    EXPECT_EQ(text(response.startLine), "HTTP/1.0 -3 ");
}

TEST(HttpResponseTest, SetBodyFromBytes) {
    HttpResponse response;
    // A null pointer with a nonzero length is taken as an empty body, and Content-Length still
    // reads 0.
    response.setBody(nullptr, 5);
    EXPECT_EQ(response.body.getCount(), 0);
    EXPECT_EQ(text(response.headers["Content-Length"].value), "0");
    const unsigned char bytes[] = "abc";
    response.setBody(bytes, 3);
    EXPECT_EQ(text(response.body), "abc");
    // The lower-case lookup finds the same header, so names match ignoring case, and the count of
    // 1 shows setBody replaces the header rather than adding one.
    EXPECT_EQ(text(response.headers["content-length"].value), "3");
    EXPECT_EQ(response.headers.getCount(), 1);
    // The parser's own length fields are left alone.
    EXPECT_EQ(response.contentLength, -1);
    EXPECT_EQ(response.hasContentLength, -1);
    response.setBody(bytes, 0);
    EXPECT_EQ(response.body.getCount(), 0);
    EXPECT_EQ(text(response.headers["Content-Length"].value), "0");
}

TEST(HttpResponseTest, SetBodyFromAStream) {
    // A chunk of 2 makes each block read deliver at most two bytes, so setBody has to keep reading
    // until the stream returns -1 to gather all seven.
    MemoryInputStream in("payload", 2);
    HttpResponse response;
    // A stale header announcing 999 must be replaced by the real length, not kept beside it.
    response.headers.add("Content-Length", "999");
    response.setBody(in);
    EXPECT_EQ(text(response.body), "payload");
    EXPECT_EQ(text(response.headers["Content-Length"].value), "7");
    EXPECT_EQ(response.headers.getCount(), 1);
    // Unlike the byte form, the stream form also sets the parser's length fields.
    EXPECT_EQ(response.contentLength, 7);
    EXPECT_EQ(response.hasContentLength, 1);
}

TEST(HttpResponseTest, ClearResetsTheStatus) {
    HttpResponse response;
    feed(response, "HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\n", Feed::Whole);
    response.clear();
    // clear() resets the status fields and drops the headers as well.
    EXPECT_EQ(response.responseCode, 0);
    EXPECT_EQ(text(response.version), "");
    EXPECT_EQ(text(response.responseMessage), "");
    EXPECT_EQ(response.headers.getCount(), 0);
}

TEST(HttpResponseTest, StartLineIsParsedOnlyByTheParser) {
    HttpResponse response;
    response.startLine = String("HTTP/1.1 200 OK");
    // Assigning startLine by hand does not make it readable; getStartLineData throws
    // HttpException.
    EXPECT_THROW(response.getStartLineData(), HttpException);
}

} // namespace
