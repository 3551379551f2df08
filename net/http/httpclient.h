#pragma once

#include "net/http/httpheaders.h"
#include "net/http/httpinputstream.h"
#include "net/http/httprequest.h"
#include "net/http/httpresponse.h"
#include "net/proxy/proxyauthorization.h"
#include "net/proxy/proxyclient.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/array.h"
#include "runtime/bufferedinputstream.h"
#include "runtime/exception.h"
#include "runtime/socketinputstream.h"
#include "runtime/string.h"
#include "runtime/tcpsocket.h"

#include <QObject>

// The blocking HTTP/1.1 client. Each request operation runs a whole exchange on the caller's
// thread: it reuses the kept connection (after a zero-wait probe) or opens one, directly, through
// a web proxy or the local tunnel, or through the proxy connector; sends the request; reads the
// whole answer; follows redirects to plain-HTTP addresses; answers a proxy's 407 with Basic,
// Digest or NTLM; and collects cookies when they are switched on. Failures come out as
// exceptions, never as result codes.
//
// One instance belongs to one thread. Owners write the switches (timeLimit, keepAlive,
// cookiesEnabled) directly between requests.
class HttpClient : public QObject {
    Q_OBJECT
public:
    // An answer the client does not handle, or a failure of no known kind on the connection.
    PANDELLO_EXCEPTION(BadResponseException, Exception);
    // The server answered 401.
    PANDELLO_EXCEPTION(AuthenticationRequiredException, BadResponseException);
    // An authentication step has put proxy credentials on the request; the client sends it again.
    PANDELLO_EXCEPTION(ReprocessRequestProxyAuthentication, Exception);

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
        // Replaces the request's "Cookie" headers, all of them, by one holding the stored
        // cookies of its address; with `send` false it only removes them.
        void setCookie(HttpRequest& request, bool send) const;

        Array<CookieList, int> lists;
    };

    // Redirects followed for one request before it fails.
    static constexpr int MAX_REDIRECTS = 10;
    // A body read that makes no progress for this long fails, whatever the time limit.
    static constexpr int DEFAULT_STALL_LIMIT_MS = 60000;
    // The longest single connect or head wait, also within the time limit when there is one.
    static constexpr int DEFAULT_SOCKET_LIMIT_MS = 10000;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The answer body goes to `result`, which then holds exactly its bytes.
    void get(const char* url, Array<unsigned char, int>& result);
    // GET of url, "?" and the parameter text ("?" also without parameters).
    void get(const char* url, const Parameters& params, Array<unsigned char, int>& result);
    void post(const char* url, const Array<unsigned char, int>& data,
              Array<unsigned char, int>& result);
    // A form post: the parameter text as application/x-www-form-urlencoded.
    void post(const char* url, const Parameters& params, Array<unsigned char, int>& result);
    // Streaming forms: the body of a 200 answer is left for the caller in the returned stream,
    // the client's own.
    HttpInputStream* get(const char* url);
    HttpInputStream* get(const char* url, const Parameters& params);
    HttpInputStream* post(const char* url, const Array<unsigned char, int>& data);
    HttpInputStream* post(const char* url, const Parameters& params);

    // Headers added to every later request in the order added. An empty name does nothing; an
    // empty value removes the first custom header of that name; otherwise the first one of that
    // name gets the value, or a new one is appended. Names compare without ASCII case.
    void addRequestHeader(const char* name, const char* value);
    // Closes the kept connection; the next request connects afresh.
    void disconnect();
    // A configuration equal to the current one changes nothing. Another one is copied in, the
    // remembered proxy authorizations (the client's and its connector's) are forgotten and the
    // connection is closed.
    void setProxyConfiguration(const ProxyInfo& info);
    const ProxyInfo& getProxyConfiguration() const;
    ProxyClient& getProxyClient() { return proxyClient; }

    // Whole-request budget in seconds; negative: none (connect and head keep their own bounds).
    int timeLimit = 60;
    // Asks the server (and a web proxy) to keep the connection.
    bool keepAlive = true;
    // Cookies are sent and collected.
    bool cookiesEnabled = false;
    // Milliseconds a body read or a send may go without progress; tests shorten it.
    int stallLimitMs = DEFAULT_STALL_LIMIT_MS;
    // Milliseconds one connect or head wait may take; tests lengthen it, so that a wait the time
    // limit does not cut short stands apart from one it does.
    int socketLimitMs = DEFAULT_SOCKET_LIMIT_MS;

    // The last exchange: after a request operation, the request as last sent and its answer.
    HttpRequest request;
    HttpResponse response;
    HttpHeaders customHeaders;
    CookieStorage cookieStorage;

private:
    // Which proxy authentication the current request has tried.
    enum AuthenticationStep {
        AS_NONE = ProxyAuthorization::NONE,
        AS_BASIC = ProxyAuthorization::BASIC,
        AS_DIGEST = ProxyAuthorization::DIGEST,
        AS_NTLM = ProxyAuthorization::NTLM,
    };
    // Where the NTLM exchange of the current request stands.
    enum NtlmPhase { NP_NONE, NP_NEGOTIATE_SENT, NP_AUTHENTICATE_SENT };

    HttpInputStream* execute(const char* method, const String& url,
                             const Array<unsigned char, int>* data, const String* form,
                             Array<unsigned char, int>* result);
    void prepareRequest(const char* method, const char* url);
    void processRequest();
    // True when the request went out on a connection kept from an earlier one.
    bool sendRequest();
    // The request, already composed, on a connection of its own.
    void sendOnNewConnection();
    void connect();
    // Logs a failed connect with the exception's sender name and drops the new socket.
    void failConnect(const char* pattern, const Exception& e);
    void readResponse();
    // readResponse, and the one resend that a kept connection ended before the answer calls for.
    void readResponseResendingOnce(bool sentOnKeptConnection);
    void readBody(Array<unsigned char, int>& out);
    void setCookie();
    void setCustomHeaders();
    void collectCookies();
    void onMovedTemporarily();
    void onProxyAuthenticationRequired();
    [[noreturn]] void authenticateBasic();
    [[noreturn]] void authenticateDigest();
    void authenticateNTLM();

    // Types 4 and 5: the request line carries the absolute address and the connection goes to
    // the proxy (or the tunnel) itself.
    bool throughWebProxy() const;
    // Host and port the request's connection must lead to.
    void connectionTarget(String& host, int& port) const;
    void attachReadChain();
    void sendAll();
    void closeSocket();
    // Milliseconds for connecting and for the answer's head: 10 s, or less near the deadline.
    int socketTimeout() const;
    // Milliseconds one body read may wait: the stall limit, or less near the deadline.
    int bodyReadTimeout() const;
    void renewDeadline();
    ProxyInfo& configuration() { return proxyClient.proxyInfo; }
    const ProxyInfo& configuration() const { return proxyClient.proxyInfo; }
    // The first header of the answer with that name, or an empty text.
    String responseHeader(const char* name) const;
    // The current request leaves the body of a 200 answer in bodyStream for its caller.
    bool streaming() const { return resultBuffer == nullptr; }

    // Monotonic milliseconds by which the current request must end; unused without time limit.
    long long deadline = 0;
    TCPSocket socket;
    // Its configuration is the client's.
    ProxyClient proxyClient;
    // What the next prepared request carries unasked: the authorization of the last request
    // that a proxy answered with 200.
    ProxyAuthorization pendingAuthorization;
    // What the current request carries; a Digest value is answered afresh for every sending.
    ProxyAuthorization requestAuthorization;
    int authenticationStep = AS_NONE;
    int ntlmPhase = NP_NONE;
    int redirects = 0;
    String connectedHost;
    int connectedPort = 0;
    // Where the answer body goes; none for the streaming forms.
    Array<unsigned char, int>* resultBuffer = nullptr;
    // Receives the bodies the streaming forms do not hand out: those of answers that are not 200.
    Array<unsigned char, int> discardedBody;
    Array<unsigned char, int> sendBuffer;
    SocketInputStream socketStream;
    BufferedInputStream bufferedStream;
    HttpInputStream bodyStream;
};
