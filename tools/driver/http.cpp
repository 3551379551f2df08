// Shows the HTTP message layer: a request composed for a direct and a proxied send, a response
// parsed from the wire, its cookies sent back, and a form-encoded parameter text.
#include "net/http/httpclient.h"
#include "net/http/httpexception.h"
#include "net/http/httprequest.h"
#include "net/http/httpresponse.h"
#include "runtime/string.h"
#include "tools/driver/driverstep.h"

#include <cstdio>
#include <cstring>

namespace {

// The head line by line, without its closing empty line.
void showLines(const char* label, const String& head) {
    std::printf("  %s\n", label);
    Array<String, int> lines;
    // Lines are split at '\n'. The empty line that ends the head is skipped in the loop below.
    head.split('\n', lines, true);
    for (const String& line : lines)
        if (!line.isEmpty())
            std::printf("    %s\n", line.c_str());
}

void run() {
    HttpRequest request;
    request.setMethod("GET");
    request.setAbsURL("http://service.example.com:8080/app/page.aspx?x=1");
    request.setVersion("HTTP/1.1");
    request.headers.add("Connection", "Keep-Alive");
    // The same request is composed twice, and only useAbsURL changes between the two.
    request.useAbsURL = false;
    showLines("direct request:", request.getHeader());
    request.useAbsURL = true;
    showLines("through a web proxy:", request.getHeader());

    // The body "<xml>ok</xml>" is exactly 13 bytes, matching Content-Length. The second cookie
    // names a domain other than the request's host.
    const char* wire = "HTTP/1.1 200 OK\r\n"
                       "Set-Cookie: SID=31d4d96e; Path=/; HttpOnly\r\n"
                       "Set-Cookie: evil=1; Domain=other.org\r\n"
                       "Content-Length: 13\r\n\r\n<xml>ok</xml>";
    HttpResponse response;
    // The whole message arrives in a single addData call; parseState shows whether the parser took
    // it as complete.
    response.addData(reinterpret_cast<const unsigned char*>(wire),
                     static_cast<int>(std::strlen(wire)));
    String body(reinterpret_cast<const char*>(response.body.items), response.body.count);
    std::printf("  response: %d %s, %d headers, body \"%s\" (complete: %s)\n",
                response.responseCode, response.responseMessage.c_str(),
                response.headers.getCount(), body.c_str(),
                response.parseState == HttpMessage::PS_COMPLETE ? "yes" : "no");

    HttpClient::CookieStorage cookies;
    // The request is passed together with the response, so the cookies are judged against the
    // request's URL.
    cookies.collectCookies(request, response);
    HttpRequest next;
    next.setAbsURL("http://service.example.com:8080/app/next.aspx");
    cookies.setCookie(next, true);
    std::printf("  Cookie for the next request: %s\n", next.headers["Cookie"].value.c_str());

    HttpClient::Parameters params;
    params["cmd"] = "GET_RANDOM_KEY";
    // The spaces, the '&' and the non-ASCII letters all have to be encoded in the form text.
    params["name"] = "Jürg Müller & Co";
    std::printf("  parameters: %s\n", params.getHttpParams().c_str());

    HttpRequest injected;
    injected.setMethod("GET");
    injected.setAbsURL("http://example.com/");
    injected.setVersion("HTTP/1.1");
    // The value holds CR LF. getHeader is expected to throw HttpException, and both outcomes are
    // printed.
    injected.headers.add("X-Note", "a\r\nInjected: 1");
    try {
        injected.getHeader();
        std::printf("  a header value with CR LF was composed (unexpected)\n");
    } catch (HttpException& e) {
        std::printf("  a header value with CR LF is refused: %s\n",
                    e.getReason().toLatin1().constData());
    }
}

DriverStep step("30-http", run);

} // namespace
