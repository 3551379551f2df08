/*
 * Tests HttpTReq, a parser that takes a proxy request in pieces. addData consumes bytes and
 * returns how many it took, moving state from RS_HEAD to RS_BODY or RS_COMPLETE, or to RS_REFUSED;
 * takeRest returns bytes it kept past the request. Every table row is fed whole, byte by byte and
 * in 7-byte pieces, and must end the same way each time, so the outcome cannot depend on where
 * reads split. The scanners findEOH and find are also tested on their own.
 */
#include "net/proxy/httptreq.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a fed request ended with, compared field by field against a row's expectation.
struct Fed {
    int state;
    std::string method;
    std::string target;
    std::string version;
    int contentLength;
    std::string body;
    std::string proxyAuthorization;
    // Bytes after the request: those the parser kept, then those it did not take.
    std::string after;
};

// Splits input into pieces of `chunk` bytes and feeds them in order, collecting the part of each
// piece that addData did not take.
Fed feed(const std::string& input, size_t chunk) {
    HttpTReq request;
    std::string untaken;
    for (size_t at = 0; at < input.size(); at += chunk) {
        const std::string piece = input.substr(at, chunk);
        const int taken = request.addData(reinterpret_cast<const unsigned char*>(piece.data()),
                                          static_cast<int>(piece.size()));
        // Once the request is complete addData takes nothing, so every later piece lands whole in
        // `untaken`.
        untaken += piece.substr(static_cast<size_t>(taken));
    }
    const QByteArray rest = request.takeRest();
    // The body comes from the buffer only after the head is done; in RS_HEAD the buffer still
    // holds head bytes.
    Fed fed{request.state,
            text(request.method),
            text(request.target),
            text(request.version),
            request.contentLength,
            request.state == HttpTReq::RS_HEAD
                ? std::string()
                : std::string(request.buffer.constData(),
                              static_cast<size_t>(request.getBodySizeBuffer())),
            text(request.proxyAuthorization),
            rest.toStdString() + untaken};
    return fed;
}

struct Row {
    const char* name;
    std::string input;
    Fed expected;
};

// Short names so the table rows below stay on one line each.
constexpr int HEAD = HttpTReq::RS_HEAD;
constexpr int BODY = HttpTReq::RS_BODY;
constexpr int DONE = HttpTReq::RS_COMPLETE;
constexpr int REFUSED = HttpTReq::RS_REFUSED;

std::vector<Row> rows() {
    // Ten bytes over MAX_HEAD_SIZE, so the head passes its cap whether or not its end ever
    // arrives.
    const std::string big(HttpTReq::MAX_HEAD_SIZE + 10, 'a');
    // Notable rows: a later Content-Length replaces an earlier one and matches in any case;
    // negative, overflowing, over-cap and non-numeric lengths are refused; a doubled blank splits
    // the request line into four parts, which leaves method, target and version empty while the
    // state is still complete; a blank head completes with nothing set; lines without a name or
    // colon are skipped and Proxy-Authorization is trimmed.
    return {
        {"crlf head",
         "CONNECT h:443 HTTP/1.1\r\nHost: h:443\r\n\r\n",
         {DONE, "CONNECT", "h:443", "HTTP/1.1", 0, "", "", ""}},
        {"lf head",
         "CONNECT h:443 HTTP/1.0\n\n",
         {DONE, "CONNECT", "h:443", "HTTP/1.0", 0, "", "", ""}},
        {"mixed line ends",
         "CONNECT h:1 HTTP/1.0\r\nHost: x\n\r\n",
         {DONE, "CONNECT", "h:1", "HTTP/1.0", 0, "", "", ""}},
        {"bytes after the head are kept",
         "CONNECT h:443 HTTP/1.1\r\n\r\nearly data",
         {DONE, "CONNECT", "h:443", "HTTP/1.1", 0, "", "", "early data"}},
        {"body read, bytes after it kept",
         "CONNECT h:1 HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcdeXY",
         {DONE, "CONNECT", "h:1", "HTTP/1.1", 5, "abcde", "", "XY"}},
        {"body still missing",
         "CONNECT h:1 HTTP/1.1\r\nContent-Length: 5\r\n\r\nabc",
         {BODY, "CONNECT", "h:1", "HTTP/1.1", 5, "abc", "", ""}},
        {"a later content length replaces",
         "CONNECT h:1 HTTP/1.1\r\nContent-Length: 3\r\n"
         "content-length: 0\r\n\r\nxyz",
         {DONE, "CONNECT", "h:1", "HTTP/1.1", 0, "", "", "xyz"}},
        {"negative content length",
         "CONNECT h:1 HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
         {REFUSED, "CONNECT", "h:1", "HTTP/1.1", 0, "", "", ""}},
        {"huge content length",
         "CONNECT h:1 HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n",
         {REFUSED, "CONNECT", "h:1", "HTTP/1.1", 0, "", "", ""}},
        {"content length over the cap",
         "CONNECT h:1 HTTP/1.1\r\nContent-Length: 8193\r\n\r\n",
         {REFUSED, "CONNECT", "h:1", "HTTP/1.1", 0, "", "", ""}},
        {"content length with junk",
         "CONNECT h:1 HTTP/1.1\r\nContent-Length: 5x\r\n\r\n",
         {REFUSED, "CONNECT", "h:1", "HTTP/1.1", 0, "", "", ""}},
        {"two blanks make four parts",
         "CONNECT  h:443 HTTP/1.1\r\n\r\n",
         {DONE, "", "", "", 0, "", "", ""}},
        {"other method", "GET / HTTP/1.1\r\n\r\n", {DONE, "GET", "/", "HTTP/1.1", 0, "", "", ""}},
        {"empty head", "\r\n\r\n", {DONE, "", "", "", 0, "", "", ""}},
        {"head not ended yet",
         "CONNECT h:443 HTTP/1.1\r\nHost: h\r\n",
         {HEAD, "", "", "", 0, "", "", ""}},
        {"head over its cap",
         "CONNECT h:1 HTTP/1.1\r\nX: " + big + "\r\n\r\n",
         {REFUSED, "", "", "", 0, "", "", ""}},
        {"head over its cap without an end",
         "CONNECT h:1 HTTP/1.1\r\nX: " + big,
         {REFUSED, "", "", "", 0, "", "", ""}},
        {"authorization kept trimmed, odd lines ignored",
         "CONNECT h:1 HTTP/1.1\r\n:odd\r\nno colon\r\nProxy-Authorization:  Bearer 0a1b \r\n\r\n",
         {DONE, "CONNECT", "h:1", "HTTP/1.1", 0, "", "Bearer 0a1b", ""}},
    };
}

TEST(HttpTReq, HeadsFedWholeAndByteByByte) {
    for (const Row& row : rows()) {
        // Whole, one byte at a time, and 7 bytes at a time, which puts split points inside CR LF
        // pairs and header names.
        for (size_t chunk : {row.input.size(), size_t(1), size_t(7)}) {
            SCOPED_TRACE(std::string(row.name) + ", chunks of " + std::to_string(chunk));
            const Fed fed = feed(row.input, chunk);
            EXPECT_EQ(fed.state, row.expected.state);
            EXPECT_EQ(fed.method, row.expected.method);
            EXPECT_EQ(fed.target, row.expected.target);
            EXPECT_EQ(fed.version, row.expected.version);
            EXPECT_EQ(fed.contentLength, row.expected.contentLength);
            EXPECT_EQ(fed.body, row.expected.body);
            EXPECT_EQ(fed.proxyAuthorization, row.expected.proxyAuthorization);
            // A refused request is dropped with whatever followed it.
            if (row.expected.state != REFUSED) {
                EXPECT_EQ(fed.after, row.expected.after);
            }
        }
    }
}

// Splits at each of the last four bytes, inside the blank-line terminator, so the end has to be
// found across two calls.
TEST(HttpTReq, EndOfHeadSplitAcrossReadsCompletes) {
    const std::string head = "CONNECT h:443 HTTP/1.1\r\nHost: h:443\r\n\r\n";
    // For a head of n bytes, splits run from n - 4 to n - 1, so the first call always ends partway
    // through "\r\n\r\n".
    for (size_t split = head.size() - 4; split < head.size(); ++split) {
        SCOPED_TRACE(split);
        HttpTReq request;
        request.addData(reinterpret_cast<const unsigned char*>(head.data()),
                        static_cast<int>(split));
        EXPECT_EQ(request.state, HttpTReq::RS_HEAD);
        request.addData(reinterpret_cast<const unsigned char*>(head.data()) + split,
                        static_cast<int>(head.size() - split));
        EXPECT_EQ(request.state, HttpTReq::RS_COMPLETE);
        EXPECT_EQ(text(request.target), "h:443");
    }
}

TEST(HttpTReq, NothingTakenWhenCompleteOrGivenNothing) {
    HttpTReq request;
    // A null pointer, a zero length and a negative length each take nothing and leave the request
    // in RS_HEAD.
    EXPECT_EQ(request.addData(nullptr, 5), 0);
    const unsigned char head[] = "CONNECT h:1 HTTP/1.0\n\n";
    EXPECT_EQ(request.addData(head, 0), 0);
    EXPECT_EQ(request.addData(head, -3), 0);
    // sizeof head includes the string's terminating NUL, so 1 is subtracted to feed only the
    // request text.
    EXPECT_EQ(request.addData(head, sizeof head - 1), static_cast<int>(sizeof head - 1));
    // A complete request takes no more bytes.
    EXPECT_EQ(request.addData(head, 4), 0);

    // reset returns to the start: head state, empty fields, empty buffer and nothing kept.
    request.reset();
    EXPECT_EQ(request.state, HttpTReq::RS_HEAD);
    EXPECT_TRUE(request.method.isEmpty());
    EXPECT_TRUE(request.buffer.isEmpty());
    EXPECT_TRUE(request.takeRest().isEmpty());
}

// findEOH returns where the first blank line starts and sets `end` just past it; it accepts CR LF
// or bare LF in any mix and returns -1 without one.
TEST(HttpTReq, FindEndOfHead) {
    struct Case {
        std::string bytes;
        int index;
        int end;
    };
    // "a\nb\n\nc\r\n\r\n" gives 3 with end 5, so the earliest terminator wins over a later CR LF
    // one; "a\r\n\r" lacks its last LF and is not yet an end.
    const Case cases[] = {
        {"a\r\n\r\nb", 1, 5}, {"a\n\nb", 1, 3},      {"a\n\r\n", 1, 4},
        {"a\r\n\nb", 1, 4},   {"a\r\nb\r\n", -1, 0}, {"", -1, 0},
        {"\n\n", 0, 2},       {"a\r\n\r", -1, 0},    {"a\nb\n\nc\r\n\r\n", 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        int end = 0;
        EXPECT_EQ(HttpTReq::findEOH(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                    static_cast<int>(c.bytes.size()), &end),
                  c.index);
        // `end` is checked only when a terminator was found.
        if (c.index >= 0) {
            EXPECT_EQ(end, c.end);
        }
    }
    const unsigned char bytes[] = "abc:d";
    // find searches only the given length: the colon at index 3 is found in 5 bytes but not in 3,
    // and a null buffer gives -1.
    EXPECT_EQ(HttpTReq::find(bytes, 5, ':'), 3);
    EXPECT_EQ(HttpTReq::find(bytes, 3, ':'), -1);
    EXPECT_EQ(HttpTReq::find(nullptr, 3, ':'), -1);
}

} // namespace
