/*
 * Exercises HttpMessage parsing and composing through HttpResponse and HttpRequest. Incoming bytes
 * are held in rawData, parsePos counts what has been consumed, and parseState moves from the start
 * line through headers and body to completion. Content-Length is settled only when the empty line
 * ends the head. readHeaders and readMessage pull bytes from an InputStream and pass its failures
 * to the caller, while getHeader and getBufferToSend build outgoing messages and refuse line
 * breaks and bad header names. Most parse cases run both whole and byte by byte, and the two feeds
 * must reach the same result.
 */
#include "net/http/httpexception.h"
#include "net/http/httpmessage.h"
#include "net/http/httprequest.h"
#include "net/http/httpresponse.h"
#include "runtime/datetime.h"

#include "httptestsupport.h"

#include <gtest/gtest.h>

namespace {

// Flattens the headers into "name=value" pairs joined by "|" in list order, the form used by the
// table's headers column.
std::string headerList(const HttpHeaders& headers) {
    std::string list;
    for (const HttpHeaders::Header& h : headers.items)
        list += (list.empty() ? "" : "|") + text(h.name) + "=" + text(h.value);
    return list;
}

// One wire message and what parsing it must leave behind. A state of -1 expects an HttpException,
// and headers and body are still compared in that case, which shows what was kept before the
// refusal.
struct FramingCase {
    const char* name;
    std::string wire;
    int state;           // parse state after feeding; -1: HttpException
    const char* headers; // name=value|...
    std::string body;
};

// Each case is fed whole and one byte at a time; both must end the same way.
const FramingCase FRAMING[] = {
    {"length frames the body", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 3,
     "Content-Length=5", "hello"},
    {"lone line feeds", "HTTP/1.1 200 OK\nContent-Length: 2\n\nab", 3, "Content-Length=2", "ab"},
    {"lone carriage returns", "HTTP/1.1 200 OK\rContent-Length: 2\r\rab", 3, "Content-Length=2",
     "ab"},
    {"LF CR pairs", "HTTP/1.1 200 OK\n\rContent-Length: 2\n\r\n\rab", 3, "Content-Length=2", "ab"},
    {"a final line feed waits for one more byte", "HTTP/1.1 200 OK\nA: 1\n\n", 1, "A=1", ""},
    {"a final CR LF completes its line", "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", 3,
     "Content-Length=0", ""},
    {"names and values are trimmed", "HTTP/1.1 200 OK\r\n  Host :  x y \t\r\n\r\n", 2, "Host=x y",
     ""},
    {"an indented line is a header of its own", "HTTP/1.1 200 OK\r\nX: a\r\n\tY: b\r\n\r\n", 2,
     "X=a|Y=b", ""},
    {"a continuation line without colon is refused", "HTTP/1.1 200 OK\r\nX: a\r\n  more\r\n\r\n",
     -1, "X=a", ""},
    {"an empty header name is refused", "HTTP/1.1 200 OK\r\n : v\r\n\r\n", -1, "", ""},
    {"duplicates are kept in order",
     "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nset-cookie: b=2\r\n\r\n", 2,
     "Set-Cookie=a=1|set-cookie=b=2", ""},
    {"the first Content-Length counts",
     "HTTP/1.1 200 OK\r\nContent-Length: 5\r\ncontent-length: 7\r\n\r\n1234567", 3,
     "Content-Length=5|content-length=7", "12345"},
    {"an empty value", "HTTP/1.1 200 OK\r\nX:\r\n\r\n", 2, "X=", ""},
    {"a line of blanks ends the headers", "HTTP/1.1 200 OK\r\nA: 1\r\n \t \r\nrest", 2, "A=1",
     "rest"},
    {"without length every later byte is body", "HTTP/1.1 200 OK\r\n\r\nab\r\ncd\n", 2, "",
     "ab\r\ncd\n"},
    {"bytes past the length are not taken", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef", 3,
     "Content-Length=3", "abc"},
    {"a line past the complete message is refused",
     "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc\r\nX: 1\r\n", -1, "Content-Length=3", "abc"},
    {"a second message right after a complete one is refused",
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nHTTP/1.1 200 OK\r\n", -1, "Content-Length=0", ""},
    {"the empty start line is refused", "\r\nHTTP/1.1 200 OK\r\n\r\n", -1, "", ""},
    {"a status line without code is refused", "HTTP/1.1\r\n\r\n", -1, "", ""},
    {"Content-Length must be digits", "HTTP/1.1 200 OK\r\nContent-Length: 12abc\r\n\r\n", -1,
     "Content-Length=12abc", ""},
    {"a negative Content-Length is refused", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", -1,
     "Content-Length=-1", ""},
    {"a signed Content-Length is refused", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\n", -1,
     "Content-Length=+5", ""},
    {"an empty Content-Length is refused", "HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\n", -1,
     "Content-Length=", ""},
    {"a length that wraps in 32 bits is refused",
     "HTTP/1.1 200 OK\r\nContent-Length: 4294967297\r\n\r\n", -1, "Content-Length=4294967297", ""},
    {"a length past 64 MiB is refused", "HTTP/1.1 200 OK\r\nContent-Length: 67108865\r\n\r\n", -1,
     "Content-Length=67108865", ""},
    {"a huge length is refused",
     "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999999\r\n\r\n", -1,
     "Content-Length=99999999999999999999999999", ""},
    {"a bad second Content-Length does not count",
     "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: x\r\n\r\nz", 3,
     "Content-Length=1|Content-Length=x", "z"},
};

// Each case gets a fresh response per feed mode. A refusal is detected by catching HttpException,
// and parseState is compared only when parsing was meant to succeed.
TEST(HttpMessageTest, FramingFedWholeAndByteByByte) {
    for (const FramingCase& c : FRAMING) {
        for (Feed how : FEEDS) {
            SCOPED_TRACE(std::string(c.name) + ", " + feedName(how));
            HttpResponse response;
            bool refused = false;
            try {
                feed(response, c.wire, how);
            } catch (HttpException&) {
                refused = true;
            }
            EXPECT_EQ(refused, c.state == -1);
            if (c.state >= 0) {
                EXPECT_EQ(response.parseState, c.state);
            }
            EXPECT_EQ(headerList(response.headers), c.headers);
            EXPECT_EQ(text(response.body), c.body);
        }
    }
}

// Content-Length is stored as soon as its line is parsed, but hasContentLength keeps -1, the value
// clear also sets, until the empty line turns it to 1. A head without the header ends with length
// 0 and hasContentLength 0.
TEST(HttpMessageTest, LengthIsDeterminedAtTheEmptyLine) {
    HttpResponse response;
    feed(response, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n", Feed::Whole);
    EXPECT_EQ(response.contentLength, 4);
    EXPECT_EQ(response.hasContentLength, -1);
    feed(response, "\r\n", Feed::Whole);
    EXPECT_EQ(response.hasContentLength, 1);
    EXPECT_EQ(response.parseState, HttpMessage::PS_BODY);

    HttpResponse without;
    feed(without, "HTTP/1.1 200 OK\r\n\r\n", Feed::Whole);
    EXPECT_EQ(without.contentLength, 0);
    EXPECT_EQ(without.hasContentLength, 0);
}

// parsePos counts every head byte plus the body bytes taken. After "ab" it is head + 2; from
// "cdef" only one more byte fits the length of 3, so it stops at head + 3.
TEST(HttpMessageTest, ParsePositionCountsLinesAndBodyBytes) {
    HttpResponse response;
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n";
    feed(response, head + "ab", Feed::Whole);
    EXPECT_EQ(response.parsePos, static_cast<int>(head.size()) + 2);
    feed(response, "cdef", Feed::Whole);
    EXPECT_EQ(response.parsePos, static_cast<int>(head.size()) + 3);
    EXPECT_EQ(text(response.body), "abc");
    EXPECT_EQ(response.parseState, HttpMessage::PS_COMPLETE);
}

TEST(HttpMessageTest, NothingHappensForNoData) {
    HttpResponse response;
    // A null pointer or a count of zero or below leaves both addData and addBody without effect.
    response.addData(nullptr, 5);
    unsigned char byte = 'H';
    response.addData(&byte, 0);
    response.addData(&byte, -3);
    EXPECT_EQ(response.rawData.getCount(), 0);
    response.addBody(nullptr, 1);
    response.addBody(&byte, -1);
    EXPECT_EQ(response.body.getCount(), 0);
}

// clear returns every parse field to a fresh message's values but leaves timeout alone. rawData
// and body keep at least 500 bytes of room.
TEST(HttpMessageTest, ClearResetsParserButKeepsTimeout) {
    HttpResponse response;
    response.timeout = 1234;
    feed(response, "HTTP/1.1 404 Not Found\r\nA: b\r\nContent-Length: 1\r\n\r\nx", Feed::Whole);
    ASSERT_EQ(response.parseState, HttpMessage::PS_COMPLETE);
    response.clear();
    EXPECT_EQ(response.parseState, HttpMessage::PS_START_LINE);
    EXPECT_EQ(response.parsePos, 0);
    EXPECT_EQ(response.contentLength, -1);
    EXPECT_EQ(response.hasContentLength, -1);
    EXPECT_EQ(response.headers.getCount(), 0);
    EXPECT_EQ(response.body.getCount(), 0);
    EXPECT_EQ(response.rawData.getCount(), 0);
    EXPECT_EQ(text(response.startLine), "");
    EXPECT_EQ(response.responseCode, 0);
    EXPECT_EQ(response.timeout, 1234);
    EXPECT_GE(response.rawData.capacity, 500);
    EXPECT_GE(response.body.capacity, 500);
    // And it parses the next message from scratch.
    feed(response, "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", Feed::ByteByByte);
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(text(response.body), "ok");
}

// The head is limited to 100 header lines and 64 KiB of head.
TEST(HttpMessageTest, HeadAndHeaderLineLimits) {
    for (Feed how : FEEDS) {
        SCOPED_TRACE(feedName(how));
        // 100 header lines pass, the 101st is refused.
        std::string hundred = "HTTP/1.1 200 OK\r\n";
        for (int i = 0; i < 100; ++i)
            hundred += "H" + std::to_string(i) + ": v\r\n";
        HttpResponse ok;
        feed(ok, hundred + "\r\n", how);
        EXPECT_EQ(ok.headers.getCount(), 100);
        EXPECT_EQ(ok.parseState, HttpMessage::PS_BODY);
        HttpResponse tooMany;
        EXPECT_THROW(feed(tooMany, hundred + "H100: v\r\n\r\n", how), HttpException);

        // A head just under 64 KiB passes; one line past it is refused, complete or not.
        std::string big =
            "HTTP/1.1 200 OK\r\nBig: " + std::string(64 * 1024 - 60, 'x') + "\r\n\r\n";
        HttpResponse fits;
        feed(fits, big, how);
        EXPECT_EQ(fits.parseState, HttpMessage::PS_BODY);
        HttpResponse tooLong;
        // No line end follows the 64 KiB value, so the refusal must come while the line is still
        // open. rawData may hold at most one byte past the limit when fed byte by byte, or 64 more
        // when fed whole.
        std::string longLine = "HTTP/1.1 200 OK\r\nBig: " + std::string(64 * 1024, 'x');
        EXPECT_THROW(feed(tooLong, longLine, how), HttpException);
        EXPECT_LE(tooLong.rawData.getCount(), 64 * 1024 + 1 + (how == Feed::Whole ? 64 : 0));
    }
}

// Without a length the body takes everything up to exactly 64 MiB: 64 chunks of 1 MiB fill it, and
// one more byte is refused and not stored.
TEST(HttpMessageTest, BodyWithoutLengthStopsAt64MiB) {
    HttpResponse response;
    feed(response, "HTTP/1.1 200 OK\r\n\r\n", Feed::Whole);
    std::vector<unsigned char> chunk(1024 * 1024, 'b');
    for (int i = 0; i < 64; ++i)
        response.addData(chunk.data(), static_cast<int>(chunk.size()));
    EXPECT_EQ(response.body.getCount(), 64 * 1024 * 1024);
    EXPECT_THROW(response.addData(chunk.data(), 1), HttpException);
    EXPECT_EQ(response.body.getCount(), 64 * 1024 * 1024);
}

// A CR at the end of the held data may be the first half of CR LF, so getLine returns false until
// the next byte shows which it is. Given "\n", it takes "ab" and parsePos moves past both
// terminator bytes to 4.
TEST(HttpMessageTest, GetLineWaitsForTheByteAfterATerminator) {
    HttpResponse response;
    response.rawData.copy(0, reinterpret_cast<const unsigned char*>("ab\r"), 3);
    String line;
    EXPECT_FALSE(response.getLine(line));
    response.rawData.copy(3, reinterpret_cast<const unsigned char*>("\nc\n"), 3);
    ASSERT_TRUE(response.getLine(line));
    EXPECT_EQ(text(line), "ab");
    EXPECT_EQ(response.parsePos, 4);
    EXPECT_FALSE(response.getLine(line)); // "c\n": the LF is the last byte held
}

// For chunks of one byte, seven bytes and more than the whole message, readHeaders must stop at
// the empty line without taking any body byte from the stream.
TEST(HttpMessageTest, ReadHeadersFromAStream) {
    for (int chunk : {1, 7, 1 << 20}) {
        SCOPED_TRACE(chunk);
        MemoryInputStream in("HTTP/1.1 200 OK\r\nA: 1\r\nContent-Length: 3\r\n\r\nabc", chunk);
        HttpResponse response;
        response.readHeaders(in);
        EXPECT_EQ(response.parseState, HttpMessage::PS_BODY);
        EXPECT_EQ(headerList(response.headers), "A=1|Content-Length=3");
        EXPECT_EQ(response.body.getCount(), 0);
        // The body is left in the stream.
        EXPECT_EQ(in.bytes.substr(in.position), "abc");
        response.readHeaders(in); // nothing more to read once the head is complete
        EXPECT_EQ(in.bytes.substr(in.position), "abc");
    }
}

// timeoutsAt makes the stream time out at the listed points. readHeaders keeps reading after each
// timeout and still completes the head.
TEST(HttpMessageTest, ReadHeadersGoesOnAfterAStreamTimeOut) {
    MemoryInputStream in("HTTP/1.1 200 OK\r\nA: 1\r\n\r\n");
    in.timeoutsAt = {3, 20};
    HttpResponse response;
    response.readHeaders(in);
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(headerList(response.headers), "A=1");
}

// An end of stream in the middle of a line ends the head: "A: 1" is still taken as a header and
// the state moves to body. A stream with no bytes at all is refused.
TEST(HttpMessageTest, ReadHeadersEndsAtTheEndOfTheStream) {
    MemoryInputStream partial("HTTP/1.1 200 OK\r\nA: 1");
    HttpResponse response;
    response.readHeaders(partial);
    EXPECT_EQ(response.parseState, HttpMessage::PS_BODY);
    EXPECT_EQ(headerList(response.headers), "A=1");

    MemoryInputStream empty("");
    HttpResponse nothing;
    EXPECT_THROW(nothing.readHeaders(empty), HttpException);
}

// A stream that never delivers: every read times out.
class SilentStream : public InputStream {
public:
    int read(int) override { throw TimeoutException(); }
    int read(unsigned char*, int, int) override { throw TimeoutException(); }
    int64_t available() override { return 0; }
};

// Every read times out, so only the message's own 50 ms timeout can stop readHeaders. The
// monotonic clock shows it waited at least that long before throwing.
TEST(HttpMessageTest, ReadHeadersGivesUpAtItsDeadline) {
    SilentStream in;
    HttpResponse response;
    response.timeout = 50;
    long long start = DateTime::monotonicMillis();
    EXPECT_THROW(response.readHeaders(in), TimeoutException);
    EXPECT_GE(DateTime::monotonicMillis() - start, 50);
}

// readMessage takes exactly Content-Length bytes for every chunk size and leaves "EXTRA" in the
// stream.
TEST(HttpMessageTest, ReadMessageWithLength) {
    for (int chunk : {1, 3, 1 << 20}) {
        SCOPED_TRACE(chunk);
        MemoryInputStream in("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA", chunk);
        HttpResponse response;
        response.readMessage(in);
        EXPECT_EQ(response.parseState, HttpMessage::PS_COMPLETE);
        EXPECT_EQ(text(response.body), "hello");
        EXPECT_EQ(in.bytes.substr(in.position), "EXTRA");
    }
}

TEST(HttpMessageTest, ReadMessageWithZeroLengthReadsNoBody) {
    MemoryInputStream in("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nnext");
    HttpResponse response;
    response.readMessage(in);
    EXPECT_EQ(response.parseState, HttpMessage::PS_COMPLETE);
    EXPECT_EQ(in.bytes.substr(in.position), "next");
}

// Without a length the body is read up to the stream's end. The largestAsk bound requires that no
// single request to the stream exceeds 10000 bytes.
TEST(HttpMessageTest, ReadMessageWithoutLengthRunsToTheCleanEnd) {
    MemoryInputStream in("HTTP/1.0 200 OK\r\n\r\n" + std::string(25000, 'z'), 4096);
    HttpResponse response;
    response.readMessage(in);
    EXPECT_EQ(response.parseState, HttpMessage::PS_COMPLETE);
    EXPECT_EQ(response.body.getCount(), 25000);
    EXPECT_LE(in.largestAsk, 10000);
}

TEST(HttpMessageTest, ReadMessageFailuresReachTheCaller) {
    // A failure of the connection is not the end of a body without length.
    MemoryInputStream reset("HTTP/1.0 200 OK\r\n\r\npartial");
    reset.failAtEnd = [] { throw IOException(); };
    HttpResponse withoutLength;
    EXPECT_THROW(withoutLength.readMessage(reset), IOException);
    EXPECT_EQ(withoutLength.parseState, HttpMessage::PS_BODY);
    EXPECT_EQ(text(withoutLength.body), "partial");

    // Nor is a stream that ends before the announced length.
    MemoryInputStream cut("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort");
    HttpResponse truncated;
    // A stream that ends before the announced 10 bytes raises NoConnectionException and leaves the
    // message in the body state.
    EXPECT_THROW(truncated.readMessage(cut), NoConnectionException);
    EXPECT_EQ(truncated.parseState, HttpMessage::PS_BODY);

    MemoryInputStream timeout("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort");
    timeout.timeoutsAt = {timeout.bytes.size()};
    HttpResponse late;
    // A timeout at the end of the data comes through as TimeoutException, not as a short body.
    EXPECT_THROW(late.readMessage(timeout), TimeoutException);

    MemoryInputStream foreign("HTTP/1.0 200 OK\r\n\r\nx");
    foreign.failAtEnd = [] { throw 42; };
    HttpResponse strange;
    // A thrown value that is not an exception is reported as HttpException.
    EXPECT_THROW(strange.readMessage(foreign), HttpException);
}

// 4294967297 is 2^32 + 1, which would become 1 in 32 bits. It is refused at the empty line, so no
// body byte is stored.
TEST(HttpMessageTest, ReadMessageRefusesALengthBeforeAllocating) {
    MemoryInputStream in("HTTP/1.1 200 OK\r\nContent-Length: 4294967297\r\n\r\nx");
    HttpResponse response;
    EXPECT_THROW(response.readMessage(in), HttpException);
    EXPECT_EQ(response.body.getCount(), 0);
}

// setBody reads the stream to its end, sets contentLength and hasContentLength, and adds exactly
// one content-length header. On a stream failure the exception propagates, while the bytes read so
// far stay in the body.
TEST(HttpMessageTest, SetBodyFromAStream) {
    MemoryInputStream in(std::string(5000, 'q'), 700);
    HttpRequest request;
    request.setBody(in);
    EXPECT_EQ(request.body.getCount(), 5000);
    EXPECT_EQ(request.contentLength, 5000);
    EXPECT_EQ(request.hasContentLength, 1);
    EXPECT_EQ(text(request.headers["content-length"].value), "5000");
    EXPECT_EQ(request.headers.getCount(), 1);

    MemoryInputStream failing("abc");
    failing.failAtEnd = [] { throw IOException(); };
    HttpRequest partial;
    EXPECT_THROW(partial.setBody(failing), IOException);
    EXPECT_EQ(text(partial.body), "abc");
}

// Without headers the head is just the status line and the empty line. getBufferToSend replaces
// out's old contents and adds Content-Length; the expected 56 bytes are 17 + 14 + 19 + 2 head
// bytes plus the 4 body bytes, including the NUL.
TEST(HttpMessageTest, ComposedHeadAndBuffer) {
    HttpResponse response;
    response.version = String("HTTP/1.1");
    response.setResponseCode(200);
    EXPECT_EQ(text(response.getHeader()), "HTTP/1.1 200 OK\r\n\r\n");
    response.headers.add("Server", "test");
    const unsigned char body[] = {'h', 'i', 0, '!'};
    response.setBody(body, 4);
    Array<unsigned char, int> out;
    out.copy(0, reinterpret_cast<const unsigned char*>("old content"), 11);
    response.getBufferToSend(out);
    EXPECT_EQ(text(out),
              std::string("HTTP/1.1 200 OK\r\nServer: test\r\nContent-Length: 4\r\n\r\nhi\0!", 56));
}

// Each bad header is appended straight to items, bypassing add, and both getHeader and
// getBufferToSend must refuse it. Values may not carry CR, LF or NUL, and names may not carry a
// colon, blank, tab or line feed.
TEST(HttpMessageTest, ComposingRefusesLineBreaksAndBadNames) {
    struct Case {
        const char* name;
        std::string headerName;
        std::string value;
    };
    const Case cases[] = {
        {"CR LF in a value", "X-A", "a\r\nInjected: 1"},
        {"lone LF in a value", "X-A", "a\nb"},
        {"lone CR in a value", "X-A", "a\rb"},
        {"NUL in a value", "X-A", std::string("a\0b", 3)},
        {"colon in a name", "X:A", "v"},
        {"blank in a name", "X A", "v"},
        {"tab in a name", "X\tA", "v"},
        {"line feed in a name", "X\nA", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.setMethod("GET");
        request.setAbsURL("http://example.com/");
        request.setVersion("HTTP/1.1");
        HttpHeaders::Header header;
        header.name = String(c.headerName.data(), static_cast<int>(c.headerName.size()));
        header.value = String(c.value.data(), static_cast<int>(c.value.size()));
        request.headers.items.append(header);
        EXPECT_THROW(request.getHeader(), HttpException);
        Array<unsigned char, int> out;
        EXPECT_THROW(request.getBufferToSend(out), HttpException);
    }

    HttpRequest badTarget;
    badTarget.setMethod("GET");
    // A request target holding CR LF is refused as well.
    badTarget.setAbsURL("/a\r\nX: 1");
    badTarget.setVersion("HTTP/1.1");
    EXPECT_THROW(badTarget.getHeader(), HttpException);

    HttpRequest emptyName;
    emptyName.setMethod("GET");
    emptyName.setURL("/");
    emptyName.setVersion("HTTP/1.1");
    // The index operator accepts an empty name that add would refuse, so composing has to catch
    // it.
    emptyName.headers[""].value = String("v");
    EXPECT_THROW(emptyName.getHeader(), HttpException);
}

// Round trip: a fresh HttpRequest parses the composed buffer. The absolute target splits back into
// host, port 8080 and a path-only url, and the Content-Length written from setBody lets parsing
// reach completion.
TEST(HttpMessageTest, ComposedMessageParsesBack) {
    HttpRequest request;
    request.setMethod("POST");
    request.setAbsURL("http://example.com:8080/a?b=c");
    request.setVersion("HTTP/1.1");
    request.headers.add("Content-Type", "text/xml");
    MemoryInputStream in("<xml/>");
    request.setBody(in);
    Array<unsigned char, int> out;
    request.getBufferToSend(out);
    for (Feed how : FEEDS) {
        SCOPED_TRACE(feedName(how));
        HttpRequest parsed;
        feed(parsed, text(out), how);
        EXPECT_EQ(parsed.parseState, HttpMessage::PS_COMPLETE);
        EXPECT_EQ(text(parsed.method), "POST");
        EXPECT_EQ(text(parsed.url), "/a?b=c");
        EXPECT_EQ(text(parsed.host), "example.com");
        EXPECT_EQ(parsed.port, 8080);
        EXPECT_EQ(text(parsed.body), "<xml/>");
    }
}

} // namespace
