/*
 * Parses and composes HTTP/1.1 messages. Received bytes go through addData: in the start-line and
 * header states they gather in rawData, and getLine cuts out terminated lines. The first line goes
 * to getStartLineData, the later ones to takeHeaderLine, until the empty line moves the parser to
 * the body state. There addBody copies bytes into body up to Content-Length, and any bytes after
 * the complete message are kept only for checkTail to judge. readHeaders and readMessage drive
 * addData from a stream under a monotonic deadline. getHeader validates the start line and headers
 * before composing the outgoing head. parsePos, scanPos and tailPos are positions in rawData
 * shared by these steps.
 */
#include "net/http/httpmessage.h"

#include "net/http/httpexception.h"
#include "net/http/httptext.h"
#include "runtime/convert.h"
#include "runtime/datetime.h"
#include "runtime/eol.h"
#include "runtime/inputstream.h"

#include <QString>

#include <algorithm>

using namespace HttpText;

namespace {

// Room kept for the head and the body of a reused message, and their growth step.
constexpr int RESERVED_BYTES = 500;
constexpr int GROWTH_STEP = 1000;
// readMessage's largest read with Content-Length.
constexpr int MAX_READ = 64 * 1024;
// The size of each stack-buffer read in setBody.
constexpr int SET_BODY_READ = 2048;

// Every parse or compose error becomes an HttpException carrying the reason text.
[[noreturn]] void refuse(const char* reason) {
    throw HttpException(0, QString::fromLatin1(reason));
}

// Appends, doubling the room when it runs short so byte-wise feeding stays linear; the room
// stops doubling at the body limit, which no parsed part may pass.
void appendBytes(Array<unsigned char, int>& array, const unsigned char* data, int length) {
    if (length <= 0)
        return;
    // The sum is taken in long long, so a count near INT_MAX plus `length` cannot overflow.
    long long needed = static_cast<long long>(array.getCount()) + length;
    if (array.capacity < needed) {
        long long limit = HttpMessage::MAX_BODY_SIZE + HttpMessage::MAX_HEAD_SIZE;
        // Example: with 500 bytes held in room for 500, appending 1 byte gives needed 501 and new
        // room min(1002, limit) = 1002. Near the limit the room is just `needed`.
        array.reallocate(static_cast<int>(std::max(needed, std::min(2 * needed, limit))));
    }
    array.copy(array.getCount(), data, length);
}

// A Content-Length is a plain decimal length; a sign, a blank inside or any other byte, and a
// value past the body limit are refused before anything is sized by it.
int parseContentLength(const String& text) {
    String value = trimmed(text);
    if (size(value) == 0)
        refuse("Content-Length without digits");
    long long result = 0;
    for (int i = 0; i < size(value); ++i) {
        char c = bytes(value)[i];
        if (c < '0' || c > '9')
            refuse("Content-Length is not a decimal number");
        // The limit is checked after each digit, so the value never exceeds 64 MiB and the
        // multiplication cannot overflow. " 12 " is 12 after trimming, "007" is 7, and "+5" or "1
        // 2" is refused.
        result = result * 10 + (c - '0');
        if (result > HttpMessage::MAX_BODY_SIZE)
            refuse("Content-Length above the body limit");
    }
    return static_cast<int>(result);
}

bool containsByte(const String& text, bool (*test)(unsigned char)) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes(text));
    for (int i = 0; i < size(text); ++i)
        if (test(p[i]))
            return true;
    return false;
}

bool isLineBreakOrNul(unsigned char c) {
    return c == '\r' || c == '\n' || c == 0;
}
// Refuses control bytes, the space and ':' in a name. Bytes of 0x7F and above pass.
bool isBadNameByte(unsigned char c) {
    return c <= 0x20 || c == ':';
}

} // namespace

HttpMessage::HttpMessage() {
    // clear sets the reserved room and the starting parser state.
    clear();
}

int HttpMessage::addHeader(const char* name, const char* value) {
    return headers.add(name, value);
}

void HttpMessage::clear() {
    startLine = String();
    headers.clear();
    body.clear();
    rawData.clear();
    // A larger capacity from an earlier exchange is kept, so a reused message does not reallocate.
    for (Array<unsigned char, int>* array : {&body, &rawData}) {
        if (array->capacity < RESERVED_BYTES)
            array->reallocate(RESERVED_BYTES);
        array->growBy = GROWTH_STEP;
    }
    parsePos = 0;
    parseState = PS_START_LINE;
    // The -1 values mark "not yet determined" for the length and "no tail yet".
    contentLength = -1;
    hasContentLength = -1;
    scanPos = 0;
    tailPos = -1;
    headerLines = 0;
}

// The result is cached; a later change to the headers is not seen until clear resets the flag to
// -1.
void HttpMessage::determineContentLength() {
    if (hasContentLength != -1)
        return;
    int index = headers.getHeaderIndex("Content-Length", 0);
    // Without the header the length counts as 0 with hasContentLength 0. The body is then bounded
    // only by MAX_BODY_SIZE and ended by readMessage at the end of the stream.
    if (index < 0) {
        contentLength = 0;
        hasContentLength = 0;
    } else {
        contentLength = parseContentLength(headers.at(index).value);
        hasContentLength = 1;
    }
}

bool HttpMessage::getLine(String& line) {
    int count = rawData.getCount();
    // At least two unparsed bytes are needed, because a terminator is judged only with the byte
    // after it in hand.
    if (parsePos >= count - 1)
        return false;
    const unsigned char* p = rawData.items;
    // The terminator is judged only with the byte after it in hand: CR LF and LF CR are one.
    for (int i = std::max(parsePos, scanPos); i <= count - 2; ++i) {
        unsigned char c = p[i];
        if (c != '\r' && c != '\n')
            continue;
        unsigned char other = c == '\r' ? '\n' : '\r';
        // Example: "a\r\nb" gives "a" and moves past both bytes, "a\n\r" does the same, and
        // "a\n\n" moves one byte so the next line is empty.
        int terminator = p[i + 1] == other ? 2 : 1;
        line = trimmed(reinterpret_cast<const char*>(p) + parsePos, i - parsePos);
        parsePos = i + terminator;
        scanPos = parsePos;
        return true;
    }
    // The last byte is left to be rescanned once a further byte arrives.
    scanPos = count - 1;
    return false;
}

void HttpMessage::addData(const unsigned char* data, int length) {
    if (!data || length <= 0)
        return;
    // In the body state, bytes go straight into body and never into rawData.
    if (parseState == PS_BODY) {
        int before = body.getCount();
        addBody(data, length);
        int taken = body.getCount() - before;
        // Bytes beyond Content-Length in this call become the tail.
        if (parseState >= PS_COMPLETE && taken < length) {
            tailPos = rawData.getCount();
            appendBytes(rawData, data + taken, length - taken);
            checkTail();
        }
        return;
    }
    if (parseState >= PS_COMPLETE) {
        // tailPos is set only on the first call after completion, so the tail gathers across calls
        // and is checked as a whole.
        if (tailPos < 0)
            tailPos = rawData.getCount();
        appendBytes(rawData, data, length);
        checkTail();
        return;
    }
    appendBytes(rawData, data, length);
    String line;
    while (getLine(line)) {
        // Checked per line taken, so a head made of many short lines is stopped as well.
        if (parsePos > MAX_HEAD_SIZE)
            refuse("HTTP head above its size limit");
        if (parseState == PS_START_LINE) {
            startLine = line;
            parseState = PS_HEADERS;
            // The state changes before the subclass parses the start line, so a throw there leaves
            // the parser past the start line.
            getStartLineData();
        } else if (size(line) > 0) {
            takeHeaderLine(line);
        } else {
            onHeadersParsed();
            parseState = PS_BODY;
            determineContentLength();
            // The bytes after the empty line are body bytes. Example: with Content-Length 5 and 8
            // bytes held, 5 are taken, parsePos moves past them, and the last 3 become the tail.
            int held = rawData.getCount() - parsePos;
            if (hasContentLength == 1 && contentLength < held)
                held = contentLength;
            addBody(rawData.items + parsePos, held);
            // A Content-Length of 0 completes here, since addBody with 0 bytes already reaches the
            // length.
            if (parseState >= PS_COMPLETE) {
                tailPos = parsePos;
                checkTail();
            }
            return;
        }
    }
    // An unterminated line longer than the limit is refused before any terminator arrives.
    if (rawData.getCount() > MAX_HEAD_SIZE)
        refuse("HTTP head above its size limit");
}

void HttpMessage::checkTail() {
    // Bytes after a complete message are never taken; a line among them is an error however the
    // bytes were split into calls.
    int count = rawData.getCount();
    // A CR or LF in the tail is refused once another byte follows it. A terminator at the very
    // last byte waits, as in getLine, so the verdict does not depend on how the bytes were split.
    for (int i = std::max(tailPos, scanPos); i <= count - 2; ++i)
        if (rawData[i] == '\r' || rawData[i] == '\n')
            refuse("HTTP data after the complete message");
    scanPos = std::max(scanPos, count - 1);
    // A tail without line breaks is still bounded by the head limit.
    if (count - tailPos > MAX_HEAD_SIZE)
        refuse("HTTP data after the complete message");
}

void HttpMessage::takeHeaderLine(const String& line) {
    // The 101st header line is refused.
    if (++headerLines > MAX_HEADER_LINES)
        refuse("too many HTTP header lines");
    int colon = line.find(":", 0);
    // A line without ':' cannot be a header.
    if (colon < 0)
        refuse("HTTP header line without colon");
    String name = trimmed(bytes(line), colon);
    String value = trimmed(bytes(line) + colon + 1, size(line) - colon - 1);
    if (size(name) == 0)
        refuse("HTTP header line without name");
    addHeader(bytes(name), bytes(value));
    // With several Content-Length headers the first one counts.
    if (equalsNoCase(name, "content-length"))
        contentLength = parseContentLength(headers["content-length"].value);
}

void HttpMessage::addBody(const unsigned char* data, int length) {
    if (!data || length < 0)
        return;
    determineContentLength();
    if (hasContentLength == 1) {
        // Example: with Content-Length 10, 7 bytes held and 5 offered, 3 are taken. Once the body
        // is full, 0 are taken.
        if (contentLength - body.getCount() <= length)
            length = contentLength - body.getCount();
    } else if (length > MAX_BODY_SIZE - body.getCount()) {
        // This limit applies only without Content-Length; parseContentLength already keeps a
        // declared length within it.
        refuse("HTTP body above its size limit");
    }
    appendBytes(body, data, length);
    // parsePos counts only the bytes taken, which lets addData find the tail.
    parsePos += length;
    // Only a declared length completes the message here. Without one, readMessage sets PS_COMPLETE
    // at the end of the stream.
    if (hasContentLength == 1 && body.getCount() >= contentLength) {
        body.setCount(contentLength);
        parseState = PS_COMPLETE;
    }
}

void HttpMessage::readHeaders(InputStream& in) {
    // The deadline is fixed once for all lines; a timeout of -1 disables it.
    const long long deadline = DateTime::monotonicMillis() + timeout;
    while (parseState < PS_BODY) {
        if (timeout >= 0 && DateTime::monotonicMillis() > deadline)
            throw TimeoutException();
        String line;
        try {
            line = in.readLine();
        } catch (TimeoutException&) {
            // The stream keeps the partial line; the deadline above decides when to give up.
            continue;
        }
        // Trimming and adding EOL again hands addData a line that is always terminated, whatever
        // the stream left at its end.
        String text = trimmed(line);
        text += EOL;
        addData(reinterpret_cast<const unsigned char*>(bytes(text)), size(text));
    }
}

void HttpMessage::readMessage(InputStream& in) {
    // readMessage keeps its own deadline for the body, measured from the same start as the one
    // inside readHeaders.
    const long long deadline = DateTime::monotonicMillis() + timeout;
    readHeaders(in);
    determineContentLength();
    // A message already complete, such as one with Content-Length 0, needs no further read.
    if (parseState >= PS_COMPLETE)
        return;
    int left = hasContentLength == 1 ? contentLength - body.getCount() : UNKNOWN_LENGTH_READ;
    if (left < 1)
        return;
    Array<unsigned char, int> buffer;
    // Example: 100000 bytes left gives a 65536-byte buffer, and each read asks for min(left,
    // 65536).
    buffer.setCount(std::min(left, hasContentLength == 1 ? MAX_READ : UNKNOWN_LENGTH_READ));
    try {
        for (;;) {
            if (timeout >= 0 && DateTime::monotonicMillis() > deadline)
                throw TimeoutException();
            int wanted =
                hasContentLength == 1 ? std::min(left, buffer.getCount()) : buffer.getCount();
            int n = in.read(buffer.items, wanted);
            // Without Content-Length the end of the stream is the end of the body. With it, the
            // stream ending early is a NoConnectionException.
            if (n < 0) {
                if (hasContentLength != 1) {
                    parseState = PS_COMPLETE;
                    break;
                }
                // The peer ended the stream before the announced length: not a message.
                throw NoConnectionException();
            }
            // A read of 0 bytes leaves the message unchanged, because addData ignores it.
            addData(buffer.items, n);
            if (hasContentLength == 1) {
                left -= n;
                if (left < 1)
                    break;
            }
        }
    } catch (Exception&) {
        // Exceptions of the runtime pass unchanged; anything else becomes an HttpException.
        throw;
    } catch (...) {
        throw HttpException();
    }
}

void HttpMessage::setBody(InputStream& in) {
    body.clear();
    unsigned char buffer[SET_BODY_READ];
    for (;;) {
        int n = in.read(buffer, SET_BODY_READ);
        if (n < 0)
            break;
        // Bodies over 64 MiB are refused even when sent from a local stream.
        if (n > MAX_BODY_SIZE - body.getCount())
            refuse("HTTP body above its size limit");
        appendBytes(body, buffer, n);
    }
    contentLength = body.getCount();
    // Overwrites the first Content-Length header, or appends one, to match the new body.
    headers["Content-Length"].value = Convert::int2str(body.getCount(), 10);
    hasContentLength = 1;
}

String HttpMessage::getHeader() {
    // The start line is composed first, so the checks below see what will be sent.
    setStartLineData();
    if (containsByte(startLine, isLineBreakOrNul))
        refuse("start line with a line break or NUL");
    for (const HttpHeaders::Header& header : headers.items) {
        if (size(header.name) == 0 || containsByte(header.name, isBadNameByte))
            refuse("malformed header name");
        if (containsByte(header.value, isLineBreakOrNul))
            refuse("header value with a line break or NUL");
    }
    String text = startLine;
    text += EOL;
    text += String(headers);
    // Each header line already ends in EOL, so this adds the empty line that closes the head.
    text += EOL;
    return text;
}

void HttpMessage::getBufferToSend(Array<unsigned char, int>& out) {
    String head = getHeader();
    out.clear();
    // `out` is cleared first, so it holds exactly the head followed by the body.
    out.copy(0, reinterpret_cast<const unsigned char*>(bytes(head)), size(head));
    out.copy(out.getCount(), body.items, body.getCount());
}

String HttpMessage::makeMultyHeader(const char* name, const char* value) {
    String text;
    String list(value);
    // An empty value writes no line, not even an empty header.
    if (size(list) == 0)
        return text;
    String prefix(name);
    prefix += ": ";
    Array<String, int> parts;
    list.split(',', parts, false);
    // Example: name "Accept-Encoding" with value "gzip,br" gives one line for "gzip" and one for
    // "br", each ending in EOL.
    for (const String& part : parts) {
        text += prefix;
        text += part;
        text += EOL;
    }
    return text;
}
