/*
 * Collects one proxied HTTP request from raw reads. addData buffers the head until a blank line
 * ends it. parseHeaders takes the request line, the Content-Length and the Proxy-Authorization
 * from it, and takeBody then gathers exactly contentLength body bytes. The state moves from
 * RS_HEAD to RS_BODY or RS_COMPLETE, or to RS_REFUSED on an oversized head or a bad length. Bytes
 * past the request wait in rest for takeRest, and reset prepares the object for the next request.
 */
#include "net/proxy/httptreq.h"

#include "net/http/httptext.h"
#include "runtime/array.h"

#include <algorithm>
#include <cstring>

namespace {

// A Content-Length value: decimal digits only, at most `limit`; -1 for anything else.
int plainLength(const String& value, int limit) {
    // For example, "120" gives 120, while "+5", "1 2" and "" give -1. The check after each digit
    // keeps the running value from ever exceeding the limit by more than one digit.
    if (value.isEmpty())
        return -1;
    long long length = 0;
    for (int i = 0; i < value.length; ++i) {
        const char c = value.data[i];
        if (c < '0' || c > '9')
            return -1;
        length = length * 10 + (c - '0');
        if (length > limit)
            return -1;
    }
    return static_cast<int>(length);
}

} // namespace

int HttpTReq::find(const unsigned char* bytes, int n, unsigned char ch) {
    if (!bytes || n < 1)
        return -1;
    const void* at = memchr(bytes, ch, static_cast<size_t>(n));
    return at ? static_cast<int>(static_cast<const unsigned char*>(at) - bytes) : -1;
}

int HttpTReq::findEOH(const unsigned char* bytes, int n, int* end) {
    int from = 0;
    for (;;) {
        const int lf = find(bytes + from, n - from, '\n');
        if (lf < 0)
            return -1;
        const int at = from + lf;
        int past = -1;
        // An LF followed by LF or by CR LF is the blank line. The returned index drops a CR just
        // before that first LF, so the head excludes its last line's CR.
        if (at + 1 < n && bytes[at + 1] == '\n')
            past = at + 2;
        else if (at + 2 < n && bytes[at + 1] == '\r' && bytes[at + 2] == '\n')
            past = at + 3;
        if (past >= 0) {
            if (end)
                *end = past;
            return at > 0 && bytes[at - 1] == '\r' ? at - 1 : at;
        }
        from = at + 1;
    }
}

int HttpTReq::addData(const unsigned char* bytes, int n) {
    if (state == RS_COMPLETE || state == RS_REFUSED || !bytes || n < 1)
        return 0;
    const char* text = reinterpret_cast<const char*>(bytes);
    if (state == RS_BODY) {
        takeBody(text, n);
        return n;
    }

    // The end of the head may straddle two reads: search again from the last few old bytes.
    const int old = buffer.size();
    buffer.append(text, n);
    // For example, if old data ends in "\r\n\r" and the new read starts with "\n", starting three
    // bytes back finds the terminator across the join.
    const int from = std::max(0, old - 3);
    int past = 0;
    int end = findEOH(reinterpret_cast<const unsigned char*>(buffer.constData()) + from,
                      buffer.size() - from, &past);
    if (end < 0) {
        if (buffer.size() > MAX_HEAD_SIZE) {
            state = RS_REFUSED;
            buffer.clear();
        }
        return n;
    }
    // findEOH worked on a slice, so both offsets are moved back to buffer positions.
    end += from;
    past += from;
    if (end > MAX_HEAD_SIZE) {
        state = RS_REFUSED;
        buffer.clear();
        return n;
    }
    // The bytes after the blank line are saved before the buffer is cut down to the head, since
    // they belong to the body or to the next request.
    const QByteArray after = buffer.mid(past);
    buffer.truncate(end);
    parseHeaders();
    buffer.clear();
    if (state == RS_REFUSED)
        return n;
    // Without a Content-Length, contentLength stays 0, so the request completes at once and any
    // extra bytes go to rest.
    state = contentLength == 0 ? RS_COMPLETE : RS_BODY;
    if (state == RS_BODY)
        takeBody(after.constData(), after.size());
    else
        rest = after;
    return n;
}

void HttpTReq::takeBody(const char* bytes, int n) {
    // Only the missing part of the body is taken; the surplus of a read that overshoots goes to
    // rest.
    const int taken = std::min(n, contentLength - bodyReceived);
    buffer.append(bytes, taken);
    bodyReceived += taken;
    if (bodyReceived < contentLength)
        return;
    state = RS_COMPLETE;
    rest.append(bytes + taken, n - taken);
}

void HttpTReq::parseHeaders() {
    const String head(buffer.constData(), buffer.size());
    Array<String, int> lines;
    head.split('\n', lines, true);
    if (lines.getCount() < 1)
        return;
    requestLine = lines[0];
    Array<String, int> parts;
    requestLine.split(' ', parts, true);
    if (parts.getCount() == 3) {
        method = parts[0];
        target = parts[1];
        version = parts[2];
    }
    for (int i = 1; i < lines.getCount(); ++i) {
        const String& line = lines[i];
        const int colon = line.find(":");
        if (colon <= 0)
            continue;
        const String name = HttpText::lowered(HttpText::trimmed(line.data, colon));
        const String value = HttpText::trimmed(line.data + colon + 1, line.length - colon - 1);
        if (name == "content-length") {
            contentLength = plainLength(value, MAX_CONTENT_LENGTH);
            if (contentLength < 0) {
                // contentLength is reset from -1 to 0 so that no later step computes with a
                // negative length.
                contentLength = 0;
                state = RS_REFUSED;
            }
        } else if (name == "proxy-authorization") {
            proxyAuthorization = value;
        }
    }
}

void HttpTReq::reset() {
    state = RS_HEAD;
    buffer.clear();
    requestLine.clear();
    method.clear();
    target.clear();
    version.clear();
    contentLength = 0;
    bodyReceived = 0;
    proxyAuthorization.clear();
    rest.clear();
}

int HttpTReq::getBodySizeBuffer() const {
    return std::min(contentLength, static_cast<int>(buffer.size()));
}

QByteArray HttpTReq::takeRest() {
    QByteArray bytes;
    bytes.swap(rest);
    return bytes;
}
