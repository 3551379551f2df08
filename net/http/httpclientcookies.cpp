/*
 * Stores cookies taken from "set-cookie" response headers, grouped into lists by lower-cased
 * domain and path, and writes the matching ones back into a request's Cookie header.
 * collectCookies walks each set-cookie header, checks the domain against the request host, and
 * calls set for every pair that is not an attribute. set finds or appends the list for the domain
 * and path, then replaces or appends the cookie by name. setCookie removes any Cookie headers and
 * builds the new value with getURLCookies, which splits the URL into host and path and joins the
 * cookies of every list that matches both.
 */
#include "net/http/httpclient.h"

#include "net/http/httprequest.h"
#include "net/http/httpresponse.h"
#include "net/http/httptext.h"
#include "runtime/log.h"
#include "runtime/namedarray.h"

#include <QString>

using namespace HttpText;

namespace {

// Attributes of a "set-cookie" header; they describe the cookie and are never cookies themselves.
const char* const ATTRIBUTES[] = {"path",     "domain",   "expires", "max-age", "secure",
                                  "httponly", "samesite", "version", "comment"};

// Case is ignored, so "Path" and "MAX-AGE" are attributes too.
bool isAttribute(const String& name) {
    for (const char* attribute : ATTRIBUTES)
        if (equalsNoCase(name, attribute))
            return true;
    return false;
}

// A stored domain covers a host part equal to it or below it at a label boundary, so
// "example.com" covers "www.example.com" but not "badexample.com".
bool domainMatches(const String& hostPart, const String& domain) {
    return hostPart == domain || endsAtLabel(hostPart, domain);
}

// A server may set a cookie for its own host or a parent of it, never for another site.
bool domainAllowed(const String& requestHost, const String& domain) {
    String wanted = lowered(domain);
    // A leading dot is dropped, so ".example.com" is checked as "example.com". An empty value, or
    // a lone ".", leaves nothing and is refused.
    if (size(wanted) > 0 && bytes(wanted)[0] == '.')
        wanted = slice(wanted, 1);
    if (size(wanted) == 0)
        return false;
    // The host is lowered as well, so case matters on neither side.
    return domainMatches(lowered(requestHost), wanted);
}

} // namespace

// Names are compared ignoring case, so a later "SID" overwrites the value of an earlier "sid", and
// the first spelling is kept. A new name is appended at the end.
void HttpClient::CookieList::set(const char* name, const char* value) {
    for (Cookie& cookie : cookies) {
        if (equalsNoCase(cookie.name, name)) {
            cookie.value = String(value);
            return;
        }
    }
    Cookie cookie;
    cookie.name = String(name);
    cookie.value = String(value);
    cookies.append(cookie);
}

// Paths are lowered like domains, so "/A" and "/a" share a list. Returns -1 when no list has both
// values exactly.
int HttpClient::CookieStorage::findCookie(const char* domain, const char* path) const {
    String wantedDomain = lowered(domain);
    String wantedPath = lowered(path);
    for (int i = 0; i < lists.getCount(); ++i)
        if (lists[i].domain == wantedDomain && lists[i].path == wantedPath)
            return i;
    return -1;
}

void HttpClient::CookieStorage::set(const char* domain, const char* path, const char* name,
                                    const char* value) {
    int index = findCookie(domain, path);
    if (index < 0) {
        CookieList list;
        list.domain = lowered(domain);
        list.path = lowered(path);
        lists.append(list);
        // The list just appended is the last one.
        index = lists.getCount() - 1;
    }
    lists[index].set(name, value);
}

String HttpClient::CookieStorage::getURLCookies(const String& url) const {
    int scheme = url.find("http://", 0);
    String hostPart = scheme < 0 ? url : slice(url, scheme + 7);
    String pathPart;
    int slash = hostPart.find("/", 0);
    if (slash >= 0) {
        pathPart = slice(hostPart, slash);
        hostPart = slice(hostPart, 0, slash);
    }
    // Cookies are joined with ";" and no blank, in list order and then in cookie order within each
    // list.
    String text;
    for (const CookieList& list : lists) {
        if (!domainMatches(hostPart, list.domain) || !pathPart.startsWith(list.path))
            continue;
        for (const Cookie& cookie : list.cookies) {
            if (size(text) > 0)
                text += ";";
            text += cookie.name;
            text += "=";
            text += cookie.value;
        }
    }
    return text;
}

void HttpClient::CookieStorage::collectCookies(HttpRequest& request, const HttpResponse& response) {
    const String requestHost = request.getHost();
    // A cookie without a domain attribute is stored under this host-and-port value, with no check
    // against the host.
    const String defaultDomain = request.getHostPort();
    // Each search starts one past the previous match, so every set-cookie header is visited once,
    // in order.
    for (int i = response.headers.getHeaderIndex("set-cookie", 0); i >= 0;
         i = response.headers.getHeaderIndex("set-cookie", i + 1)) {
        const HttpHeaders::Header& header = response.headers.at(i);
        String domain = header.getSubValue("domain");
        if (size(domain) == 0) {
            domain = defaultDomain;
        } else if (!domainAllowed(requestHost, domain)) {
            // A domain that is neither the host nor a parent of it drops the whole header, with
            // all its pairs.
            logWarning(QStringLiteral("HttpClient::collectCookies: cookie for domain %1 from host "
                                      "%2 dropped")
                           .arg(QString::fromLatin1(bytes(domain), size(domain)),
                                QString::fromLatin1(bytes(requestHost), size(requestHost))));
            continue;
        }
        // An absent path is stored as an empty path.
        String path = header.getSubValue("path");
        NamedArray pairs;
        header.value.split(';', '=', pairs, true);
        // Every pair that is not an attribute becomes a cookie, so one header carrying two
        // name=value pairs stores both.
        for (const NamedArray::Item& pair : pairs.items) {
            if (isAttribute(pair.name))
                continue;
            set(bytes(domain), bytes(path), bytes(pair.name), bytes(pair.value));
        }
    }
}

// With `send` false the request ends up with no Cookie header at all.
void HttpClient::CookieStorage::setCookie(HttpRequest& request, bool send) const {
    // Every Cookie header goes, so that no hop of a redirect chain adds its copy again.
    while (request.headers.remove("Cookie")) {
    }
    if (!send)
        return;
    String text = getURLCookies(request.getAbsURL());
    if (size(text) > 0)
        request.headers["Cookie"].value = text;
}
