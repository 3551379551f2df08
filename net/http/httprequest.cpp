/*
 * Keeps an HTTP request's target as separate scheme, host, port and path fields, and converts
 * between those fields and the wire forms. setHost is where setAbsURL, addHeader, onHeadersParsed
 * and getHost split a "host:port" text, so the Host header and an absolute URL feed the same
 * fields. For sending, setStartLineData first writes the Host header from getHostPort, then the
 * request line with either the path or getAbsURL. For receiving, getStartLineData splits the line
 * and passes any target other than a CONNECT target to setAbsURL.
 */
#include "net/http/httprequest.h"

#include "net/http/httpexception.h"
#include "net/http/httptext.h"
#include "runtime/convert.h"

using namespace HttpText;

void HttpRequest::setHost(const char* hostPort) {
    host = String(hostPort);
    // The first colon splits the text: "srv:8080" gives host "srv" and port 8080.
    int colon = host.find(":", 0);
    if (colon < 0)
        return;
    // The port is read before `host` is cut, because the slice needs the full text.
    port = Convert::str2int(slice(host, colon + 1));
    host = slice(host, 0, colon);
}

String HttpRequest::getHost() {
    if (size(host) == 0) {
        // The parsed host is kept in `host`, so later calls do not read the header again.
        String value = headers["Host"].value;
        setHost(bytes(value));
    }
    return host;
}

String HttpRequest::getHostPort() const {
    String text = host;
    // Unlike getAbsURL, this writes a port of 0 as ":0".
    if (port != 80) {
        text += ":";
        text += Convert::int2str(port, 10);
    }
    return text;
}

void HttpRequest::setAbsURL(const char* text) {
    String whole = trimmed(String(text));
    scheme = String();
    host = String();
    url = String();
    // All target fields are reset first, so nothing of an earlier URL survives, and a URL without
    // a port leaves 80.
    port = 80;
    int separator = whole.find("://", 0);
    if (separator < 0) {
        useAbsURL = false;
        url = whole;
    } else {
        if (separator > 0)
            scheme = slice(whole, 0, separator);
        int authority = separator + 3;
        int slash = whole.find("/", authority);
        setHost(bytes(slice(whole, authority, slash < 0 ? -1 : slash - authority)));
        url = slash < 0 ? String("/") : slice(whole, slash);
        useAbsURL = true;
    }
    // This also covers "://srv", where nothing comes before the separator.
    if (size(scheme) == 0)
        scheme = String("http");
    if (size(url) == 0)
        url = String("/");
}

String HttpRequest::getAbsURL() const {
    String text = scheme;
    text += "://";
    text += host;
    if (port != 0 && port != 80) {
        text += ":";
        text += Convert::int2str(port, 10);
    }
    text += url;
    return text;
}

int HttpRequest::addHeader(const char* name, const char* value) {
    int index = HttpMessage::addHeader(name, value);
    // Only a header that the base class accepted (a non-negative index) changes the host, and the
    // name is compared without regard to case.
    if (index >= 0 && equalsNoCase(String(name), "host"))
        setHost(value);
    return index;
}

void HttpRequest::onHeadersParsed() {
    int index = headers.getHeaderIndex("Host", 0);
    if (index >= 0) {
        String value = headers.at(index).value;
        setHost(bytes(value));
    }
}

void HttpRequest::setStartLineData() {
    // The Host header is set before the line is built. An empty host with port 80 gives an empty
    // text and leaves the header unchanged.
    const String hostText = getHostPort();
    if (size(hostText) > 0)
        headers["Host"].value = hostText;
    startLine = method;
    startLine += " ";
    startLine += useAbsURL ? getAbsURL() : url;
    startLine += " ";
    startLine += version;
}

void HttpRequest::getStartLineData() {
    if (parseState == PS_START_LINE)
        throw HttpException(0, QStringLiteral("request line before parsing"));
    startLine = trimmed(startLine);
    int blank = startLine.find(" ", 0);
    if (blank < 0)
        throw HttpException(0, QStringLiteral("request line without target"));
    // Nothing is assigned until all three parts are found, so a line that throws leaves the fields
    // as they were. "GET /a HTTP/1.1" gives "GET", target "/a" and "HTTP/1.1".
    String newMethod = trimmed(bytes(startLine), blank);
    String rest = trimmed(slice(startLine, blank + 1));
    int second = rest.find(" ", 0);
    if (second < 0)
        throw HttpException(0, QStringLiteral("request line without version"));
    String target = slice(rest, 0, second);
    String newVersion = trimmed(slice(rest, second + 1));
    if (newMethod == "CONNECT") {
        int separator = target.find("://", 0);
        if (separator >= 0)
            target = slice(target, separator + 3);
        // For CONNECT, "srv:443" gives host "srv" and port 443. Without a colon the port is 80,
        // and a leading scheme is dropped.
        host = target;
        port = 80;
        int colon = target.find(":", 0);
        if (colon >= 0) {
            host = slice(target, 0, colon);
            port = Convert::str2int(slice(target, colon + 1));
        }
    } else {
        setAbsURL(bytes(target));
    }
    method = newMethod;
    version = newVersion;
    // This is recomputed from the parsed host, so a path target ends with false and an absolute or
    // CONNECT target ends with true.
    useAbsURL = size(host) > 0;
}
