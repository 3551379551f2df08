/*
 * Sends HTTP/1.1 requests over one reusable socket, either opened to a web proxy by the client
 * itself or set up through proxyClient for every other configuration. It hands the answer back as
 * a filled byte array or as a stream over the open connection. Every public request goes through
 * execute, which builds the request in prepareRequest and runs processRequest: send on a kept or
 * new connection, read the head, settle keep-alive, then dispatch on the status. A 407 re-sends
 * with Basic, Digest or NTLM proxy credentials, a 301 to 303 follows the Location in a nested
 * call, and other codes throw. The request, response, socket, stream chain, credentials and
 * deadline are members shared by all steps, so requests on one client must not overlap.
 */
#include "net/http/httpclient.h"

#include "net/http/httpexception.h"
#include "net/http/httptext.h"
#include "net/proxy/digestchallenge.h"
#include "net/proxy/ntlmauth.h"
#include "net/proxy/proxyauthscheme.h"
#include "runtime/convert.h"
#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "net/exceptionsender.h"

#include <QByteArray>

#include <algorithm>

using namespace HttpText;

namespace {

using net::senderOf;

// Default read time-out of the socket stream under the head reader.
constexpr int SOCKET_STREAM_TIMEOUT_MS = 100;
// Longest status or header line the client reads.
constexpr int MAX_HEADER_LINE = 1000;

// Converts through the locale's 8-bit encoding for host names and proxy credentials; the byte
// count comes from the array, not from a terminator.
String local8Bit(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    return String(bytes.constData(), bytes.size());
}

// The lowered scheme of an absolute address ("http" of "HTTP://host/"); empty for a path.
String schemeOf(const String& address) {
    const int separator = address.find("://", 0);
    if (separator <= 0)
        return String();
    for (int i = 0; i < separator; ++i) {
        const char c = address.data[i];
        const bool schemeCharacter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                     (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!schemeCharacter)
            return String();
    }
    return lowered(slice(address, 0, separator));
}

// The address of a GET with parameters: "?" follows even when there are none.
String withQuery(const char* url, const HttpClient::Parameters& params) {
    String address(url);
    address += "?";
    address += params.getHttpParams();
    return address;
}

} // namespace

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

HttpClient::~HttpClient() {
    // Closing here keeps a kept-alive connection from outliving the client.
    closeSocket();
}

// Request operations

void HttpClient::get(const char* url, Array<unsigned char, int>& result) {
    execute("GET", String(url), nullptr, nullptr, &result);
}

void HttpClient::get(const char* url, const Parameters& params, Array<unsigned char, int>& result) {
    execute("GET", withQuery(url, params), nullptr, nullptr, &result);
}

void HttpClient::post(const char* url, const Array<unsigned char, int>& data,
                      Array<unsigned char, int>& result) {
    execute("POST", String(url), &data, nullptr, &result);
}

void HttpClient::post(const char* url, const Parameters& params,
                      Array<unsigned char, int>& result) {
    const String form = params.getHttpParams();
    execute("POST", String(url), nullptr, &form, &result);
}

HttpInputStream* HttpClient::get(const char* url) {
    return execute("GET", String(url), nullptr, nullptr, nullptr);
}

HttpInputStream* HttpClient::get(const char* url, const Parameters& params) {
    return execute("GET", withQuery(url, params), nullptr, nullptr, nullptr);
}

HttpInputStream* HttpClient::post(const char* url, const Array<unsigned char, int>& data) {
    return execute("POST", String(url), &data, nullptr, nullptr);
}

HttpInputStream* HttpClient::post(const char* url, const Parameters& params) {
    const String form = params.getHttpParams();
    return execute("POST", String(url), nullptr, &form, nullptr);
}

HttpInputStream* HttpClient::execute(const char* method, const String& url,
                                     const Array<unsigned char, int>* data, const String* form,
                                     Array<unsigned char, int>* result) {
    // The array overloads store their `result` here for readResponse to fill; the stream overloads
    // store null.
    resultBuffer = result;
    prepareRequest(method, url.c_str());
    // A form takes the place of raw data and adds its own Content-Type. Content-Length is set from
    // the copied body, so the form "a=1&b=2" gives "7".
    if (data || form) {
        request.body.clear();
        if (form) {
            request.headers.add("Content-Type", "application/x-www-form-urlencoded");
            request.body.copy(0, reinterpret_cast<const unsigned char*>(form->c_str()),
                              form->length);
        } else {
            request.body.copy(0, data->items, data->getCount());
        }
        request.headers["Content-Length"].value = Convert::int2str(request.body.getCount(), 10);
    }
    processRequest();
    return streaming() ? &bodyStream : nullptr;
}

// Other operations

void HttpClient::addRequestHeader(const char* name, const char* value) {
    // An empty name is ignored and an empty value deletes the header. Otherwise the first header
    // of that name is replaced or a new one is added. setCustomHeaders copies this list into every
    // later request.
    if (!name || !*name)
        return;
    if (!value || !*value) {
        customHeaders.remove(name);
        return;
    }
    int index = customHeaders.getHeaderIndex(name, 0);
    if (index >= 0)
        customHeaders.items[index].value = String(value);
    else
        customHeaders.add(name, value);
}

void HttpClient::disconnect() {
    closeSocket();
}

void HttpClient::setProxyConfiguration(const ProxyInfo& info) {
    // An unchanged configuration keeps the connection and any remembered credentials. A new one
    // drops all three credential slots, which were made for the old proxy, and closes the socket,
    // which may lead to that proxy.
    if (configuration().isEqual(info))
        return;
    configuration().copyInfo(info);
    proxyClient.proxyAuthorization.clear();
    pendingAuthorization.clear();
    requestAuthorization.clear();
    disconnect();
}

const ProxyInfo& HttpClient::getProxyConfiguration() const {
    return configuration();
}

// Steps of a request

void HttpClient::prepareRequest(const char* method, const char* url) {
    // The authentication step, NTLM phase and redirect count start over for each public call, so
    // refusals and the redirect limit apply per request.
    request.clear();
    authenticationStep = AS_NONE;
    ntlmPhase = NP_NONE;
    redirects = 0;
    request.setMethod(method);
    request.setAbsURL(url);
    request.setVersion("HTTP/1.1");
    // Through either proxy type that throughWebProxy accepts, the request line carries the
    // absolute address.
    request.useAbsURL = throughWebProxy();

    // Credentials a proxy accepted for the previous request go out unasked, once more.
    requestAuthorization = pendingAuthorization;
    pendingAuthorization.clear();
    // Remembered credentials count only for the proxy configuration they were made for; for any
    // other configuration they are dropped.
    if (requestAuthorization.isFor(configuration()))
        request.headers.add("Proxy-Authorization", ""); // the value is written at each sending
    else
        requestAuthorization.clear();

    setCookie();
    setCustomHeaders();
    if (keepAlive) {
        request.headers["Connection"].value = String("Keep-Alive");
        if (throughWebProxy())
            request.headers["Proxy-Connection"].value = String("Keep-Alive");
    }
    // Starts this request's overall time budget; onProxyAuthenticationRequired renews it for each
    // credential round.
    renewDeadline();
}

void HttpClient::setCookie() {
    cookieStorage.setCookie(request, cookiesEnabled);
}

void HttpClient::setCustomHeaders() {
    for (const HttpHeaders::Header& header : customHeaders.items)
        request.addHeader(header.name.c_str(), header.value.c_str());
}

void HttpClient::collectCookies() {
    if (cookiesEnabled)
        cookieStorage.collectCookies(request, response);
}

void HttpClient::processRequest() {
    // Each pass sends once and reads one answer. Only a ReprocessRequestProxyAuthentication from
    // the 407 handler loops back, to send the same request with new credentials.
    for (;;) {
        const bool sentOnKeptConnection = sendRequest();
        readResponseResendingOnce(sentOnKeptConnection);

        // HTTP/1.1 keeps the connection by default. A Connection value overrides that, and through
        // a web proxy a Proxy-Connection value is checked after it, so the proxy's word counts
        // last. Other values leave the choice unchanged.
        bool keep = response.version == "HTTP/1.1";
        auto follow = [&](const char* name) {
            String value = lowered(trimmed(responseHeader(name)));
            if (value == "keep-alive")
                keep = true;
            else if (value == "close")
                keep = false;
        };
        follow("Connection");
        if (throughWebProxy())
            follow("Proxy-Connection");
        // A streamed 200 body still lies on the socket for the caller, so the socket is not closed
        // here even when the connection is not kept.
        const bool bodyHandedOut = streaming() && response.responseCode == 200;
        bodyStream.setKeepAlive(keep, &socket);
        if (!keep && !bodyHandedOut)
            closeSocket();
        collectCookies();

        const int code = response.responseCode;
        if (code == 200) {
            // Credentials that led to a 200 are saved, and prepareRequest sends them unasked with
            // the next request.
            if (request.headers.getHeaderIndex("Proxy-Authorization", 0) >= 0)
                pendingAuthorization = requestAuthorization;
            return;
        }
        switch (code) {
        case 401:
            // The web proxy has just asked for credentials and been given them: a 401 now is its
            // refusal (tinyproxy answers so), not the server's, which the service never sends.
            if (throughWebProxy() && authenticationStep != AS_NONE)
                throw ProxyAuthScheme::refused(
                    static_cast<ProxyAuthorization::Scheme>(authenticationStep));
            throw AuthenticationRequiredException();
        case 407:
            // The handler either returns after a finished nested NTLM exchange or throws
            // ReprocessRequestProxyAuthentication to resend here. Its other exceptions, such as a
            // refusal, leave processRequest.
            try {
                onProxyAuthenticationRequired();
                return;
            } catch (ReprocessRequestProxyAuthentication&) {
                continue;
            }
        case 301:
        case 302:
        case 303:
            // Follows the Location in a nested processRequest, whose outcome ends this one.
            onMovedTemporarily();
            return;
        default:
            throw BadResponseException();
        }
    }
}

bool HttpClient::sendRequest() {
    bool kept = false;
    if (socket.getSocket() != 0) {
        // A zero-byte receive that finds the socket readable means the peer closed it, or left
        // bytes nobody asked for: either way the connection cannot carry this request.
        bool usable = false;
        try {
            unsigned char none = 0;
            SocketSystem::receive(socket.getSocket(), &none, 0, 0);
            usable = true;
        } catch (NoConnectionException&) {
        } catch (Exception& e) {
            logError1("HttpClient::sendRequest:Exception: %1 receive", senderOf(e).constData());
        } catch (...) {
            logError("HttpClient::sendRequest: Unhandled C Exception receive");
        }
        // A usable socket is still replaced when it leads to another host or port, for example
        // after a redirect. Only a reused connection returns true, which readResponseResendingOnce
        // depends on.
        String host;
        int port = 0;
        connectionTarget(host, port);
        if (!usable || host != connectedHost || port != connectedPort)
            connect();
        else
            kept = true;
    } else {
        connect();
    }
    attachReadChain();

    // The value is computed for each sending. Digest signs the method, the target as the request
    // line shows it, and the body; the other schemes get an empty body. An empty value removes the
    // header.
    if (!requestAuthorization.isEmpty()) {
        const String target = request.useAbsURL ? request.getAbsURL() : request.url;
        String body;
        if (requestAuthorization.getScheme() == ProxyAuthorization::DIGEST)
            body.assign(reinterpret_cast<const char*>(request.body.items), request.body.getCount());
        const String value = requestAuthorization.valueFor(configuration(), request.method.c_str(),
                                                           target.c_str(), body);
        if (value.isEmpty())
            request.headers.remove("Proxy-Authorization");
        else
            request.headers["Proxy-Authorization"].value = value;
    }
    request.getBufferToSend(sendBuffer);

    // A send that fails with a known error is retried once on a new connection, which reports
    // false; a failure there propagates.
    try {
        sendAll();
    } catch (NoConnectionException&) {
        sendOnNewConnection();
        return false;
    } catch (Exception& e) {
        logError1("HttpClient::sendRequest:Exception: %1 send", senderOf(e).constData());
        sendOnNewConnection();
        return false;
    } catch (...) {
        logError("HttpClient::sendRequest: Unhandled C Exception receive");
        throw BadResponseException();
    }
    return kept;
}

void HttpClient::sendOnNewConnection() {
    connect();
    attachReadChain();
    sendAll();
}

void HttpClient::sendAll() {
    int sent = 0;
    // Loops because one send may take only part of the buffer. Each call waits at most
    // stallLimitMs, and a result of zero or fewer bytes counts as a stall.
    while (sent < sendBuffer.getCount()) {
        int count = SocketSystem::send(socket.getSocket(), sendBuffer.items + sent,
                                       sendBuffer.getCount() - sent, stallLimitMs);
        if (count <= 0)
            throw TimeoutException();
        sent += count;
    }
}

void HttpClient::attachReadChain() {
    // Chains socket to socketStream to bufferedStream to bodyStream after each connect. The count
    // of bytes taken since this attach, which readResponseResendingOnce reads, starts here, and
    // the body stream starts with nothing remaining.
    socketStream.attach(socket);
    socketStream.timeout = SOCKET_STREAM_TIMEOUT_MS;
    bufferedStream.attach(socketStream);
    bufferedStream.setMaxLineSize(MAX_HEADER_LINE);
    bodyStream.attach(bufferedStream);
    bodyStream.remaining = 0;
    // A streamed body may not stall without end either.
    bodyStream.timeout = stallLimitMs;
}

void HttpClient::connect() {
    // The old socket is closed and the remembered target cleared first, so a failed connect leaves
    // nothing that sendRequest could take for a reusable connection.
    closeSocket();
    connectedHost.clear();
    connectedPort = 0;
    String host;
    int port = 0;
    connectionTarget(host, port);
    // For a web proxy the client opens the TCP connection to the proxy itself. Every other
    // configuration goes to proxyClient, which gets the real host and port.
    const bool ownConnect = throughWebProxy();
    try {
        socket.create();
        const int timeout = socketTimeout();
        if (ownConnect) {
            SockAddress address;
            address.setHostName(host.c_str(), port);
            SocketSystem::connect(socket.getSocket(), address, timeout);
        } else {
            proxyClient.connectTimeout = timeout;
            proxyClient.connect(socket, QString::fromLocal8Bit(host.c_str(), host.length), port,
                                configuration());
        }
    } catch (ProxyClient::ProxyBasicAuthenticationRequiredException& e) {
        failConnect("HttpClient::connect:ProxyBasicAuthenticationRequiredException %1", e);
        throw;
    } catch (SocketException& e) {
        failConnect(ownConnect ? "HttpClient::connect:SocketException %1 IF"
                               : "HttpClient::connect:SocketException %1 ELSE",
                    e);
        throw;
    } catch (Exception& e) {
        failConnect(ownConnect ? "HttpClient::connect:Exception %1 if"
                               : "HttpClient::connect:Exception %1 else",
                    e);
        throw;
    } catch (...) {
        // An unknown exception closes the socket and becomes BadResponseException; the known kinds
        // are logged, closed and rethrown as they are.
        logError("HttpClient::connect: Unhandled C Exception");
        socket.close();
        throw BadResponseException();
    }
    // Recorded only after a successful connect; sendRequest compares against these to decide
    // whether to reuse the connection.
    connectedHost = host;
    connectedPort = port;
}

void HttpClient::failConnect(const char* pattern, const Exception& e) {
    logError1(pattern, senderOf(e).constData());
    socket.close();
}

void HttpClient::readResponse() {
    response.clear();
    // The head is read within socketTimeout and the body within bodyReadTimeout. With no overall
    // limit (timeLimit below 0), the body timeout is set to -1 instead.
    const int headerTimeout = socketTimeout();
    bufferedStream.timeout = headerTimeout;
    response.timeout = headerTimeout;
    try {
        response.readHeaders(bufferedStream);
        const int bodyTimeout = timeLimit < 0 ? -1 : bodyReadTimeout();
        bufferedStream.timeout = bodyTimeout;
        response.timeout = bodyTimeout;
        // A streamed 200 stops after the head: remaining is the Content-Length, or -1 when none
        // was sent, and the caller reads the body. Any other answer's body is read here, into
        // `discardedBody` when streaming, so the connection ends up past this answer.
        if (streaming() && response.responseCode == 200) {
            bodyStream.remaining = response.hasContentLength == 1 ? response.contentLength : -1;
            return;
        }
        readBody(streaming() ? discardedBody : *resultBuffer);
    } catch (TimeoutException&) {
        closeSocket();
        throw;
    } catch (Exception& e) {
        logError1("HttpClient::readResponse:Exception: %1", senderOf(e).constData());
        closeSocket();
        throw;
    } catch (...) {
        logError("HttpClient::readResponse: Unhandled C Exception");
        closeSocket();
        throw BadResponseException();
    }
}

// The far end may close a kept connection (a proxy that serves one request per connection, an
// idle limit) after the check in sendRequest found it open, and before the request reached it.
// A request whose connection then ends before one byte of an answer came was not taken in: it
// goes out once more on a new connection, as one whose send fails does. A timeout, an answer
// begun, or a new connection's end stays a failure.
void HttpClient::readResponseResendingOnce(bool sentOnKeptConnection) {
    try {
        readResponse();
        return;
    } catch (TimeoutException&) {
        throw;
    } catch (Exception&) {
        if (!sentOnKeptConnection || bufferedStream.takenSinceAttach() > 0)
            throw;
    }
    logInfo("HttpClient: the kept connection ended before the answer; sending again on a new one");
    // Neither the resend nor the second read is guarded, so a failure of either propagates out of
    // processRequest.
    sendOnNewConnection();
    readResponse();
}

void HttpClient::readBody(Array<unsigned char, int>& out) {
    // With a Content-Length the array is sized once up front; without one it grows in the loop.
    out.clear();
    const bool hasLength = response.hasContentLength == 1;
    const int length = hasLength ? response.contentLength : 0;
    if (hasLength && out.capacity < length)
        out.reallocate(length);

    // Body bytes that came with the head are already in the buffered stream.
    const int position = bufferedStream.getReadPosition();
    // Bytes that reading the head already pulled in are taken first, no more than the announced
    // length. The read position then moves to the end of the filled buffer, so later reads go
    // straight to socketStream and no byte is taken twice.
    int ahead = bufferedStream.getFilledEnd() - position;
    if (hasLength)
        ahead = std::min(ahead, length);
    out.copy(0, bufferedStream.getBufferStart() + position, ahead);
    bufferedStream.setReadPosition(bufferedStream.getFilledEnd());

    for (;;) {
        const int held = out.getCount();
        // A known length ends the body exactly, and setCount trims the array to it.
        if (hasLength && held >= length) {
            out.setCount(length);
            return;
        }
        int ask;
        if (hasLength) {
            ask = length - held;
        } else {
            // Without a length, the body is read in chunks of at most UNKNOWN_LENGTH_READ until
            // the socket closes. Reaching MAX_BODY_SIZE throws instead of growing further.
            if (held >= HttpMessage::MAX_BODY_SIZE)
                throw BadResponseException(0, QStringLiteral("answer body above its size limit"));
            ask = std::min(HttpMessage::UNKNOWN_LENGTH_READ, HttpMessage::MAX_BODY_SIZE - held);
        }
        if (out.capacity - held < ask) {
            // Capacity doubles what is needed, capped at MAX_BODY_SIZE but never below held plus
            // ask: 1000 held and 4000 asked give 10000. The 64-bit arithmetic keeps the doubling
            // from overflowing.
            long long grown = 2LL * (static_cast<long long>(held) + ask);
            grown = std::max<long long>(held + ask,
                                        std::min<long long>(grown, HttpMessage::MAX_BODY_SIZE));
            out.reallocate(static_cast<int>(grown));
        }
        const int count = socketStream.read(out.items + held, ask, bodyReadTimeout());
        if (count < 0) {
            if (hasLength)
                throw NoConnectionException(
                    SocketSystem::getLastError(),
                    QStringLiteral("connection closed before the announced length"));
            // Only a clean close ends a body without length.
            return;
        }
        out.setCount(held + count);
    }
}

// Redirects

void HttpClient::onMovedTemporarily() {
    // An empty Location throws, and so does going past MAX_REDIRECTS redirects. The count is reset
    // only in prepareRequest, so nested redirects share it.
    const String location = trimmed(responseHeader("Location"));
    if (location.isEmpty())
        throw BadResponseException(0, QStringLiteral("redirect without a Location"));
    if (++redirects > MAX_REDIRECTS)
        throw BadResponseException(0, QStringLiteral("too many redirects"));

    const String scheme = schemeOf(location);
    String address;
    if (scheme == "http") {
        address = "http";
        address += slice(location, 4);
    } else if (!scheme.isEmpty()) {
        // https and every other scheme: this client speaks plain HTTP only.
        throw BadResponseException(0, QStringLiteral("redirect to a scheme other than http"));
    } else {
        // A relative Location resolves against the current path, cut before any query or fragment
        // and after its last slash. With url "/a/b?x=1" and Location "c" the path is "/a/c". The
        // host and port stay those of the current request.
        String path;
        if (location.startsWith("/")) {
            path = location;
        } else {
            path = request.url;
            int end = path.findOneOf("?#", 0);
            if (end >= 0)
                path = slice(path, 0, end);
            int slash = path.findBack("/");
            if (slash >= 0)
                path = slice(path, 0, slash + 1);
            path += location;
        }
        request.getHost(); // fills the host from a Host header when it has none
        address = "http://";
        address += request.getHostPort();
        address += path;
    }

    request.setAbsURL(address.c_str());
    // Through a web proxy the new address goes whole into the request line again.
    request.useAbsURL = throughWebProxy();
    // Cookies are applied for the new address, and the custom Cookie headers are added once more.
    setCookie();
    for (const HttpHeaders::Header& header : customHeaders.items)
        if (equalsNoCase(header.name, "cookie"))
            request.addHeader(header.name.c_str(), header.value.c_str());
    processRequest();
}

// Proxy authentication

void HttpClient::onProxyAuthenticationRequired() {
    // Each credential round gets a fresh time budget.
    renewDeadline();
    const int chosen = ProxyAuthScheme::choose(response);
    // authenticateBasic and authenticateDigest throw on every path, so neither case runs into the
    // next one. Only the NTLM case can return, after its nested exchange.
    switch (chosen) {
    case AS_NTLM:
        authenticateNTLM();
        return;
    case AS_BASIC:
        authenticateBasic();
    case AS_DIGEST:
        authenticateDigest();
    default:
        throw ProxyClient::ProxyUnknownAuthenticationRequiredException();
    }
}

void HttpClient::authenticateBasic() {
    // A second 407 after Basic was sent means the proxy refused it. Without a user name there is
    // nothing to send.
    if (authenticationStep == AS_BASIC)
        throw ProxyAuthScheme::refused(ProxyAuthorization::BASIC);
    authenticationStep = AS_BASIC;
    if (configuration().name.isEmpty())
        throw ProxyClient::ProxyBasicAuthenticationRequiredException();
    requestAuthorization.remember(
        configuration(), ProxyAuthorization::BASIC,
        ProxyAuthorization::basicValue(configuration().name, configuration().password));
    // operator[] creates the empty header, and sendRequest fills it from requestAuthorization.
    request.headers["Proxy-Authorization"];
    throw ReprocessRequestProxyAuthentication();
}

void HttpClient::authenticateDigest() {
    if (authenticationStep == AS_DIGEST)
        throw ProxyAuthScheme::refused(ProxyAuthorization::DIGEST);
    authenticationStep = AS_DIGEST;
    if (configuration().name.isEmpty())
        throw ProxyClient::ProxyDigestAuthenticationRequiredException();
    DigestChallenge challenge;
    // The Digest value needs the challenge in this 407; without one the attempt counts as refused.
    if (!ProxyAuthScheme::findDigestChallenge(response, challenge))
        throw ProxyAuthScheme::refused(ProxyAuthorization::DIGEST);
    requestAuthorization.remember(configuration(), challenge);
    request.headers["Proxy-Authorization"];
    throw ReprocessRequestProxyAuthentication();
}

void HttpClient::authenticateNTLM() {
    // Re-entered from the nested processRequest. After the negotiate message, the 407 carries the
    // challenge, and returning lets that nested call hand it back here. After the authenticate
    // message, another 407 is a refusal.
    if (authenticationStep == AS_NTLM) {
        if (ntlmPhase == NP_AUTHENTICATE_SENT)
            throw ProxyAuthScheme::refused(ProxyAuthorization::NTLM);
        return; // the challenge: the nested exchange below ends with it
    }
    authenticationStep = AS_NTLM;
    if (configuration().name.isEmpty())
        throw ProxyClient::ProxyNTLMAuthenticationRequiredException();
    const String user = local8Bit(configuration().name);
    const String domain = local8Bit(configuration().domain);
    const String password = local8Bit(configuration().password);

    // The three messages must share one connection.
    request.headers["Proxy-Connection"].value = String("Keep-Alive");
    request.headers["Connection"].value = String("Keep-Alive");
    NTLMAuthRequest negotiate;
    if (!negotiate.create(user.c_str(), domain.c_str()))
        throw ProxyAuthScheme::refused(ProxyAuthorization::NTLM);
    String value("NTLM ");
    value += negotiate.getString();
    requestAuthorization.remember(configuration(), ProxyAuthorization::NTLM, value);
    request.headers["Proxy-Authorization"];
    ntlmPhase = NP_NEGOTIATE_SENT;
    // Sends the negotiate message with the same request; the nested loop returns once the proxy
    // answers with its 407 challenge.
    processRequest();

    // Any other answer to the negotiate message, 200 included, ends the attempt as refused.
    if (response.responseCode != 407)
        throw ProxyAuthScheme::refused(ProxyAuthorization::NTLM);
    const String challengeText = ProxyAuthScheme::ntlmChallenge(response);
    if (challengeText.isEmpty())
        throw ProxyAuthScheme::refused(ProxyAuthorization::NTLM);
    NTLMAuthChallenge challenge;
    if (!challenge.create(challengeText) || !challenge.isUsable())
        throw ProxyAuthScheme::refused(ProxyAuthorization::NTLM);
    // libntlm takes the domain from "user@domain".
    String account = user;
    if (!domain.isEmpty()) {
        account += "@";
        account += domain;
    }
    NTLMAuthResponse authenticate;
    if (!authenticate.create(&challenge, account.c_str(), password.c_str()))
        throw ProxyAuthScheme::refused(ProxyAuthorization::NTLM);
    value = "NTLM ";
    value += authenticate.getString();
    // The final message replaces the negotiate value. The outer processRequest's 407 case catches
    // the throw below and sends the request once more with this value.
    requestAuthorization.remember(configuration(), ProxyAuthorization::NTLM, value);
    ntlmPhase = NP_AUTHENTICATE_SENT;
    throw ReprocessRequestProxyAuthentication();
}

// Helpers

bool HttpClient::throughWebProxy() const {
    // With either HTTP proxy type the client connects to the proxy itself and puts absolute
    // addresses in the request line.
    return configuration().type == ProxyInfo::PT_HTTP_WEB ||
           configuration().type == ProxyInfo::PT_HTTP_TUNNEL;
}

void HttpClient::connectionTarget(String& host, int& port) const {
    // The proxy is the target only when it has a host and a nonzero port; otherwise the request's
    // own host and port are used.
    if (throughWebProxy() && !configuration().host.isEmpty() && configuration().port != 0) {
        host = local8Bit(configuration().host);
        port = configuration().port;
    } else {
        host = request.host;
        port = request.port;
    }
}

void HttpClient::closeSocket() {
    socket.close();
}

int HttpClient::socketTimeout() const {
    // Without a limit this is the full socketLimitMs. Otherwise it is the time left until the
    // deadline, clamped to 0 through socketLimitMs: with a limit of 30000 and 5000 ms left it
    // gives 5000, and past the deadline it gives 0.
    if (timeLimit < 0)
        return socketLimitMs;
    const long long left = deadline - DateTime::monotonicMillis();
    return static_cast<int>(std::clamp<long long>(left, 0, socketLimitMs));
}

int HttpClient::bodyReadTimeout() const {
    // The same clamp as socketTimeout, against stallLimitMs, for reads of the body.
    if (timeLimit < 0)
        return stallLimitMs;
    const long long left = deadline - DateTime::monotonicMillis();
    return static_cast<int>(std::clamp<long long>(left, 0, stallLimitMs));
}

void HttpClient::renewDeadline() {
    // timeLimit is in seconds. A negative timeLimit means no deadline and leaves `deadline`
    // unchanged.
    if (timeLimit >= 0)
        deadline = DateTime::monotonicMillis() + 1000LL * timeLimit;
}

String HttpClient::responseHeader(const char* name) const {
    // Takes the first header of that name; an empty string when there is none.
    const int index = response.headers.getHeaderIndex(name, 0);
    return index < 0 ? String() : response.headers.at(index).value;
}
