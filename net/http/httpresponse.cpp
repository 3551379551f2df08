/*
 * Builds and parses the status line of an HTTP response and maps codes to reason texts through a
 * fixed table. setResponseCode and setBody prepare a response for sending, setStartLineData builds
 * "version code reason" from the fields, and getStartLineData fills the fields back from a
 * received line.
 */
#include "net/http/httpresponse.h"

#include "net/http/httpexception.h"
#include "net/http/httptext.h"
#include "runtime/convert.h"

#include <climits>
#include <cstdlib>

using namespace HttpText;

namespace {

struct Reason {
    int code;
    const char* text;
};

// Exact codes first; the hundreds stand for every code of their range without its own text.
const Reason REASONS[] = {
    {204, "No Content"},
    {304, "Not Modified"},
    {404, "Not Found"},
    {540, "Tavlix is being administered by another user. Please try later."},
    {100, "Continue"},
    {200, "OK"},
    {300, "Multiple Choices"},
    {400, "Bad Request"},
    {500, "Internal Server Error"},
};

// A linear scan returns the first match, so the exact codes listed first win over their hundred:
// 404 gives "Not Found", not "Bad Request".
const char* findReason(int code) {
    for (const Reason& reason : REASONS)
        if (reason.code == code)
            return reason.text;
    return nullptr;
}

// The number at the start of a text the way atoi reads it, without its undefined overflow.
int leadingNumber(const String& text) {
    if (size(text) == 0)
        return 0;
    // Digits after an optional sign are read and the rest is ignored: "200ok" gives 200 and "abc"
    // gives 0. strtol saturates at the long limits, and the checks below bring that into int
    // range.
    long value = std::strtol(bytes(text), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

void HttpResponse::clear() {
    version = String();
    responseMessage = String();
    responseCode = 0;
    // The base state is cleared after the status fields.
    HttpMessage::clear();
}

void HttpResponse::setResponseCode(int code) {
    responseCode = code;
    const char* text = findReason(code);
    // 418 has no entry of its own, so 418 / 100 * 100 = 400 is looked up and gives "Bad Request".
    // 600 and negative codes find neither entry and fall back.
    if (!text)
        text = findReason(code / 100 * 100);
    responseMessage = String(text ? text : "Unknown error");
}

void HttpResponse::setBody(const unsigned char* data, int length) {
    body.clear();
    if (data && length > 0)
        body.copy(0, data, length);
    // Content-Length comes from the body's count, so a null pointer or a non-positive length gives
    // an empty body and "0".
    headers["Content-Length"].value = Convert::int2str(body.getCount(), 10);
}

void HttpResponse::setStartLineData() {
    startLine = version;
    startLine += " ";
    startLine += Convert::int2str(responseCode, 10);
    startLine += " ";
    startLine += responseMessage;
}

void HttpResponse::getStartLineData() {
    if (parseState == PS_START_LINE)
        throw HttpException(0, QStringLiteral("status line before parsing"));
    startLine = trimmed(startLine);
    int blank = startLine.find(" ", 0);
    if (blank < 0)
        throw HttpException(0, QStringLiteral("status line without code"));
    version = slice(startLine, 0, blank);
    String rest = trimmed(slice(startLine, blank + 1));
    int second = rest.find(" ", 0);
    // With no second blank, as in "HTTP/1.1 200", the whole rest is the code and the reason stays
    // empty.
    responseCode = leadingNumber(second < 0 ? rest : slice(rest, 0, second));
    responseMessage = second < 0 ? String() : trimmed(slice(rest, second + 1));
}
