#pragma once

#include "net/http/httpmessage.h"

// An HTTP request. The target is kept as scheme, host, port and path; the request line carries
// either the path (direct) or the absolute URL (through a web proxy), and composing the request
// writes the Host header from host and port.
class HttpRequest : public HttpMessage {
public:
    HttpRequest() = default;

    void setMethod(const char* text) { method = String(text); }
    void setScheme(const char* text) { scheme = String(text); }
    void setURL(const char* text) { url = String(text); }
    void setVersion(const char* text) { version = String(text); }
    // Host and, after a ":", the port (not range-checked; an empty port is 0). Without ":" the
    // port stays as it was.
    void setHost(const char* hostPort);
    // The host; when empty, first taken from the Host header (an empty one is added if absent).
    String getHost();
    // The host field followed by ":port" unless the port is 80: the Host header's form.
    String getHostPort() const;
    // Splits an absolute URL into scheme, host, port and path; a text without "://" is a path.
    // A port is taken only from the URL itself: "https" does not imply 443.
    void setAbsURL(const char* text);
    // scheme://host[:port]path, the port left out when it is 0 or 80.
    String getAbsURL() const;

    // Also takes host and port from a Host header.
    int addHeader(const char* name, const char* value) override;
    void onHeadersParsed() override;
    // Composes the Host header and the request line.
    void setStartLineData() override;
    // Parses "method target version"; CONNECT takes host:port as its target.
    void getStartLineData() override;

    String method;
    String scheme;
    String host;
    int port = 80;
    // Path from its first "/" on, query included.
    String url;
    String version;
    // The request line carries getAbsURL() instead of `url`.
    bool useAbsURL = false;
};
