#pragma once

#include "net/http/httpheaders.h"
#include "runtime/array.h"
#include "runtime/string.h"

class InputStream;
class OutputStream;

// An HTTP/1.1 message: start line, headers and a body framed by Content-Length (no chunked
// coding, no folded header lines). It parses incrementally from bytes handed to addData, or
// from a stream, and composes itself for sending. Subclasses own the start line.
//
// Everything read from a peer is bounded: the head (start line and headers) to 64 KiB and 100
// header lines, the body to 64 MiB, with or without Content-Length.
class HttpMessage {
public:
    enum ParseState : unsigned char {
        PS_START_LINE = 0, // the start line is awaited
        PS_HEADERS = 1,    // header lines are being read
        PS_BODY = 2,       // the empty line was seen; body bytes are taken
        PS_COMPLETE = 3,   // the body reached its length, or the owner ended the message
    };

    static constexpr int MAX_HEAD_SIZE = 64 * 1024;
    static constexpr int MAX_HEADER_LINES = 100;
    static constexpr int MAX_BODY_SIZE = 64 * 1024 * 1024;
    // Read size for a body without Content-Length.
    static constexpr int UNKNOWN_LENGTH_READ = 10000;

    HttpMessage();
    HttpMessage(const HttpMessage&) = default;
    HttpMessage& operator=(const HttpMessage&) = default;
    virtual ~HttpMessage() = default;

    // Appends a header (HttpHeaders::add); subclasses also read fields from it.
    virtual int addHeader(const char* name, const char* value);
    // Called once, when the empty line that ends the headers has been parsed.
    virtual void onHeadersParsed() {}
    // Parses `startLine` into the subclass's fields; throws HttpException when malformed.
    virtual void getStartLineData() = 0;
    // Composes `startLine` (and any header it implies) from the subclass's fields.
    virtual void setStartLineData() = 0;

    // Empties start line, headers, body and parser state for the next exchange; `timeout` stays.
    void clear();

    // Feeds received bytes to the parser. Lines end with LF, CR, CR LF or LF CR; a terminator
    // at the last byte held waits for the next byte. Body bytes in the same call are taken up
    // to Content-Length. The result does not depend on how the bytes are split into calls:
    // bytes past a complete message are not taken, and a line among them is an HttpException.
    void addData(const unsigned char* data, int length);
    // Appends body bytes, at most up to Content-Length.
    void addBody(const unsigned char* data, int length);
    // Takes the next complete line of `rawData`, trimmed.
    bool getLine(String& line);

    // Reads the start line and headers line by line; TimeoutException past `timeout`.
    void readHeaders(InputStream& in);
    // Reads the head and then the body: Content-Length bytes, or to the clean end of the stream.
    void readMessage(InputStream& in);
    // The body becomes everything `in` delivers; Content-Length is set to its size.
    void setBody(InputStream& in);

    // Start line, header lines and the empty line. Throws HttpException rather than compose a
    // line break, NUL, or a malformed header name into the head.
    String getHeader();
    // `out` becomes the head followed by the body.
    void getBufferToSend(Array<unsigned char, int>& out);
    // One "name: part" line per comma-separated part of `value`; empty for an empty value.
    static String makeMultyHeader(const char* name, const char* value);

    // Messages are sent as the bytes of getBufferToSend; these write nothing.
    void writeHeaders(OutputStream&) {}
    void writeMessage(OutputStream&) {}

    HttpHeaders headers;
    Array<unsigned char, int> body;
    // Bytes handed to the parser while the head is read.
    Array<unsigned char, int> rawData;
    String startLine;
    // Bytes taken by the parser: each line with its terminator, then each body byte.
    int parsePos = 0;
    unsigned char parseState = PS_START_LINE;
    // From the first Content-Length header; -1 until determined.
    int contentLength = -1;
    // -1 until determined, then 0 or 1.
    int hasContentLength = -1;
    // Milliseconds for readHeaders and readMessage, on the monotonic clock; -1 is none.
    int timeout = -1;

protected:
    // Sets contentLength and hasContentLength from the headers unless already determined.
    void determineContentLength();

private:
    void takeHeaderLine(const String& line);
    void checkTail();

    // Where the search for the next line terminator resumes, so bytes fed one at a time are
    // not scanned again and again.
    int scanPos = 0;
    // Start of the bytes in `rawData` that came after the complete message; -1 before.
    int tailPos = -1;
    int headerLines = 0;
};
