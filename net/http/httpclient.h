#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

class HttpRequest;
class HttpResponse;

// The blocking HTTP/1.1 client. Its value types: the parameters of a request and the cookies
// collected from answers.
class HttpClient {
public:
    // Named request parameters in insertion order, form-encoded for a query or a form body.
    class Parameters {
    public:
        // The value of the parameter of exactly that name (byte-exact), appended empty first
        // when there is none.
        String& operator[](const char* name);
        // The value of the parameter of exactly that name, or an empty text; adds nothing.
        const String& operator[](const char* name) const;
        // name=value pairs joined by "&", both sides form-encoded.
        String getHttpParams() const;
        // Letters, digits, "." and "_" stay; a blank becomes "+"; every other byte is %XX.
        static String formEncoding(const char* text);

        Array<String, int> names;
        Array<String, int> values;
    };

    class Cookie {
    public:
        String name;
        String value;
    };

    // The cookies of one domain and path; at most one per name, ASCII case ignored.
    class CookieList {
    public:
        // Replaces the value of the cookie of that name (keeping its first spelling) or appends.
        void set(const char* name, const char* value);

        String domain;
        String path;
        Array<Cookie, int> cookies;
    };

    // Cookies by domain and path in the order first seen. Nothing expires: cookies live as long
    // as the client that owns the storage.
    class CookieStorage {
    public:
        // Finds or appends the list of (domain, path), both lowered, and sets the cookie in it.
        void set(const char* domain, const char* path, const char* name, const char* value);
        // Index of the list of (domain, path) compared lowered; -1 when none.
        int findCookie(const char* domain, const char* path) const;
        // The "Cookie" header text for an address: name=value pairs of every list whose domain
        // matches the address's host part and whose path begins its path, joined by ";".
        String getURLCookies(const String& url) const;
        // Stores the cookies of the answer's "set-cookie" headers. A cookie without Domain
        // belongs to the request's host (with ":port" unless the port is 80); a Domain that is
        // not the request's host or one of its parents drops the cookie.
        void collectCookies(HttpRequest& request, const HttpResponse& response);
        // Replaces the request's "Cookie" header by the stored cookies of its address; with
        // `send` false it only removes the header.
        void setCookie(HttpRequest& request, bool send) const;

        Array<CookieList, int> lists;
    };
};
