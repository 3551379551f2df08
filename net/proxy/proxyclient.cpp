/*
 * Connects a TCPSocket to a target host and port directly, through an HTTPS CONNECT proxy,
 * SOCKS4/4a, SOCKS5, a local tunnel listener or automatic tries, and answers an HTTP proxy's 407
 * with Basic, Digest or NTLM. connect resets lastError, sets one deadline from connectTimeout that
 * bounds every later send and receive through remainingTime, and copies target and proxy into
 * members the kind's routine reads. The tunnel and automatic kinds call connect again with another
 * entry, restarting the deadline and replacing proxyInfo. An accepted authorization stays in
 * proxyAuthorization across connects to the same proxy.
 */
#include "net/proxy/proxyclient.h"

#include "net/http/httpexception.h"
#include "net/http/httpresponse.h"
#include "net/http/httptext.h"
#include "net/proxy/digestchallenge.h"
#include "net/proxy/ntlmauth.h"
#include "net/proxy/proxyauthscheme.h"
#include "runtime/convert.h"
#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

#include <QVector>

#include <algorithm>
#include <atomic>
#include <climits>

namespace {

// Process-wide hooks shared by every client; atomic so that one thread can set them while another
// connects.
std::atomic<TunnelListenerFactory> s_tunnelListenerFactory{nullptr};
std::atomic<ProxyClient::Resolver> s_resolver{nullptr};

// A proxy's answer head is a few hundred bytes; anything near this is not a proxy.
constexpr int kMaxHeadSize = 64 * 1024;
// The cap on any HTTP body; a refusal page beyond it is not read to keep the connection.
constexpr int64_t kMaxRefusalBody = 64LL * 1024 * 1024;
// The longest chunk-size or trailer line skipBody reads before giving up.
constexpr int kMaxChunkLine = 4096;

unsigned long resolve(const char* host) {
    // An empty name fails before any lookup; an installed resolver replaces SocketSystem's lookup
    // for every client.
    if (!host || !*host)
        throw UnknownHostException();
    const ProxyClient::Resolver hook = s_resolver.load();
    return hook ? hook(host) : SocketSystem::getAddressByHost(host);
}

bool containsToken(const String& value, const char* token) {
    Array<String, int> parts;
    // A comma-separated value matches when one of its items equals the token, letter case ignored:
    // "Keep-Alive" matches "keep-alive".
    value.split(',', parts, true);
    for (const String& part : parts)
        if (HttpText::equalsNoCase(part, token))
            return true;
    return false;
}

// Host names go into request lines and length-prefixed fields as they are; a blank or control
// byte in one could only smuggle something else into the request.
bool isPlainHostName(const QByteArray& host) {
    for (const char c : host)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

// The proxy's answer to credentials it refuses. Some proxies (tinyproxy) say 401 rather than
// 407; a CONNECT never reaches the target, so either comes from the proxy itself.
bool isRefusal(int status) {
    return status == 407 || status == 401;
}

QString decimal(int value) {
    return QString::number(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and the kinds

ProxyClient::ProxyClient(QObject* parent) : QObject(parent) {}

ProxyClient::~ProxyClient() {
    // A destructor that throws would end the program, so anything the listener's teardown throws
    // is swallowed.
    try {
        tcpHttpProxy.reset();
    } catch (...) {
    }
}

void ProxyClient::setTunnelListenerFactory(TunnelListenerFactory factory) {
    s_tunnelListenerFactory.store(factory);
}

void ProxyClient::setResolver(Resolver resolver) {
    s_resolver.store(resolver);
}

int ProxyClient::remainingTime() const {
    // Clamped to 0..INT_MAX: a passed deadline gives 0, a very distant one INT_MAX.
    const int64_t left = deadline - DateTime::monotonicMillis();
    if (left <= 0)
        return 0;
    return static_cast<int>(std::min<int64_t>(left, INT_MAX));
}

void ProxyClient::connect(TCPSocket& socket, const QString& host, int port, const ProxyInfo& info) {
    // The port must be 1 to 65535 and the name non-empty and free of blanks and control bytes,
    // checked before any member changes.
    if (host.isEmpty() || port <= 0 || port > 0xFFFF || !isPlainHostName(host.toLocal8Bit()))
        throw UnknownHostException();

    lastError = QString();
    deadline = DateTime::monotonicMillis() + connectTimeout;
    // What a proxy accepted is never offered to another one, nor with other credentials.
    if (!info.isEqual(proxyInfo))
        proxyAuthorization.clear();
    // From here on every routine reads the proxy and the target from these members, not from the
    // arguments.
    proxyInfo.copyInfo(info);
    targetHost = host;
    targetPort = static_cast<quint16>(port);

    switch (proxyInfo.type) {
    case ProxyInfo::PT_DIRECT:
        noProxyConnect(socket);
        return;
    case ProxyInfo::PT_HTTPS:
        httpsConnect(socket);
        return;
    case ProxyInfo::PT_SOCKS4:
        socks4Connect(socket);
        return;
    case ProxyInfo::PT_SOCKS5:
        socks5Connect(socket);
        return;
    case ProxyInfo::PT_HTTP_WEB:
        httpConnect(socket);
        return;
    case ProxyInfo::PT_HTTP_TUNNEL:
        webProxyConnect(socket);
        return;
    case ProxyInfo::PT_AUTO:
        autoProxyConnect(socket);
        return;
    default:
        lastError = QString("Failed: Unknown proxy type #%1").arg(static_cast<int>(proxyInfo.type));
        throw ProxyException();
    }
}

void ProxyClient::noProxyConnect(TCPSocket& socket) {
    // All four signals go out even without a proxy, so that listeners see the same sequence for
    // every kind.
    emit proxyConnecting();
    emit proxyConnected();
    emit hostConnecting();
    connectToServer(socket, targetHost, targetPort);
    emit hostConnected();
}

void ProxyClient::connectToServer(TCPSocket& socket, const QString& host, int port) {
    const QByteArray name = host.toLocal8Bit();
    SockAddress address;
    address.setAddress(resolve(name.constData()));
    address.setPort(port);
    // A handle of 0 means no socket was created yet; an existing one is reused.
    if (socket.getSocket() == 0)
        socket.create();
    SocketSystem::connect(socket.getSocket(), address, remainingTime());
}

void ProxyClient::reconnectToProxy(TCPSocket& socket) {
    // A new socket for the next request to the proxy, where the previous connection was refused or
    // could not be kept.
    socket.close();
    socket.create();
    connectToServer(socket, proxyInfo.host, proxyInfo.port);
}

void ProxyClient::sendBytes(TCPSocket& socket, const String& bytes) {
    // The socket's own send time-out, but never beyond the connect's deadline.
    int ms = socket.getSendTimeout();
    const int left = remainingTime();
    // A negative send time-out counts as none. With a 30000 ms time-out and 5000 ms left, 5000 is
    // used.
    if (ms < 0 || ms > left)
        ms = left;
    const int sent =
        SocketSystem::send(socket.getSocket(),
                           reinterpret_cast<const unsigned char*>(bytes.c_str()), bytes.length, ms);
    // A short send counts as a time-out.
    if (sent < bytes.length)
        throw TimeoutException();
}

unsigned char ProxyClient::readByte(TCPSocket& socket) {
    unsigned char byte = 0;
    // A receive that returns 0 bytes is reported as a time-out, with lastError set.
    if (SocketSystem::receive(socket.getSocket(), &byte, 1, remainingTime()) == 0) {
        lastError = "Timeout expired while reading data from proxy.";
        throw TimeoutException();
    }
    return byte;
}

void ProxyClient::receiveExactly(TCPSocket& socket, unsigned char* buffer, int count) {
    int got = 0;
    while (got < count) {
        const int n =
            SocketSystem::receive(socket.getSocket(), buffer + got, count - got, remainingTime());
        // Same rule as readByte, but lastError is left as it is.
        if (n == 0)
            throw TimeoutException();
        got += n;
    }
}

String ProxyClient::readLine(TCPSocket& socket, int limit) {
    String line;
    for (;;) {
        unsigned char byte = 0;
        receiveExactly(socket, &byte, 1);
        if (byte == '\n')
            break;
        // The limit counts the bytes before the line feed, carriage return included; with limit
        // 4096 a 4097th byte throws HttpException.
        if (line.length >= limit)
            throw HttpException();
        line += static_cast<char>(byte);
    }
    // Only one trailing carriage return is dropped, so CR LF and bare LF endings give the same
    // text.
    if (line.length > 0 && line.data[line.length - 1] == '\r')
        line.remove(line.length - 1, 1);
    return line;
}

String ProxyClient::authority() const {
    // Host "h" and port 443 give "h:443", used as both the CONNECT target and the Host value.
    String text(targetHost.toLocal8Bit().constData());
    text += ':';
    text += Convert::int2str(targetPort);
    return text;
}

// ---------------------------------------------------------------------------------------------
// HTTPS and web proxies

void ProxyClient::sendHttpsProxyRequest(TCPSocket& socket, const char* authorization) {
    const String target = authority();
    String value;
    // An explicit value (the listener's token or credentials being tried) replaces what
    // proxyAuthorization remembers for this proxy; with neither, the request goes without the
    // header.
    if (authorization)
        value = authorization;
    else
        value = proxyAuthorization.valueFor(proxyInfo, "CONNECT", target.c_str());

    String request;
    request.format("CONNECT %s HTTP/1.0\r\nHost: %s\r\n", target.c_str(), target.c_str());
    if (!value.isEmpty()) {
        request += "Proxy-Authorization: ";
        request += value;
        request += "\r\n";
        // A handshake goes on over this connection.
        if (authorization)
            request += "Proxy-Connection: Keep-Alive\r\n";
    }
    request += "\r\n";
    sendBytes(socket, request);
}

void ProxyClient::sendHttpProxyRequest(TCPSocket& socket, const char* authorization) {
    sendHttpsProxyRequest(socket, authorization);
}

void ProxyClient::readHttpsProxyResponse(TCPSocket& socket, HttpResponse& response) {
    response.clear();
    // Byte by byte, so that nothing of what follows the head is taken from the socket.
    String head;
    for (;;) {
        unsigned char byte = 0;
        receiveExactly(socket, &byte, 1);
        head += static_cast<char>(byte);
        // Two line feeds as the very first bytes do not end the head, since its length must exceed
        // 2.
        if (byte == '\n' && (head.endsWith("\r\n\r\n") || head.endsWith("\n\n")) && head.length > 2)
            break;
        // 64 KiB without an empty line throws HttpException.
        if (head.length >= kMaxHeadSize)
            throw HttpException();
    }
    // The parser judges a line end by the byte after it: a head that ends in bare line feeds
    // gets the carriage return that closes its empty line.
    if (!head.endsWith("\r\n\r\n"))
        head += '\r';
    response.addData(reinterpret_cast<const unsigned char*>(head.c_str()), head.length);
    // A head the parser does not take as complete leaves it short of PS_BODY and is thrown as
    // HttpException.
    if (response.parseState < HttpMessage::PS_BODY)
        throw HttpException();
}

void ProxyClient::readHttpProxyResponse(TCPSocket& socket, HttpResponse& response) {
    readHttpsProxyResponse(socket, response);
}

void ProxyClient::httpsConnect(TCPSocket& socket) {
    connectThroughHttpProxy(socket, false);
}

void ProxyClient::httpConnect(TCPSocket& socket) {
    connectThroughHttpProxy(socket, true);
}

void ProxyClient::connectThroughHttpProxy(TCPSocket& socket, bool webProxy) {
    const QString step = webProxy ? "ProxyClient::httpConnect:" : "ProxyClient::httpsConnect:";
    const QString kind = webProxy ? "HTTP" : "HTTPS";
    const QString reader = webProxy ? "readHttpProxyResponse" : "readHttpsProxyResponse";

    emit proxyConnecting();
    try {
        // Each phase turns failures into a ProxyException with its own log line and lastError; a
        // ProxyException thrown inside passes as it is.
        connectToServer(socket, proxyInfo.host, proxyInfo.port);
    } catch (const ProxyException&) {
        throw;
    } catch (const Exception& e) {
        logError(step + "connectToServer Exception " + e.getErrorMessage());
        lastError = "Cannot connect " + kind + " Proxy";
        throw ProxyException();
    } catch (...) {
        logError(step + "connectToServer Unhandled C Exception");
        lastError = "Cannot connect " + kind + " Proxy";
        throw ProxyException();
    }
    emit proxyConnected();

    emit hostConnecting();
    try {
        // The local tunnel's token goes with its one request; everything else carries what
        // this proxy accepted before.
        const char* authorization =
            tunnelAuthorization.isEmpty() ? nullptr : tunnelAuthorization.c_str();
        if (webProxy)
            sendHttpProxyRequest(socket, authorization);
        else
            sendHttpsProxyRequest(socket, authorization);
    } catch (const ProxyException&) {
        throw;
    } catch (const Exception& e) {
        logError(step + "sendHttpsProxyRequest Exception " + e.getErrorMessage());
        lastError = "Exception while sending " + kind + " Proxy request";
        throw ProxyException();
    } catch (...) {
        logError(step + "sendHttpsProxyRequest Unhandled C Exception");
        lastError = "Exception while sending " + kind + " Proxy request";
        throw ProxyException();
    }

    HttpResponse response;
    try {
        if (webProxy)
            readHttpProxyResponse(socket, response);
        else
            readHttpsProxyResponse(socket, response);
    } catch (const ProxyException&) {
        throw;
    } catch (const HttpException& e) {
        logError(step + reader + " Exception " + e.getErrorMessage());
        lastError = "HttpException while reading " + kind + " Proxy response";
        throw;
    } catch (const Exception& e) {
        logError(step + reader + " Exception " + e.getErrorMessage());
        lastError = "Exception while reading " + kind + " Proxy response";
        throw ProxyException();
    } catch (...) {
        logError(step + reader + " Unhandled C Exception");
        lastError = "Exception while reading " + kind + " Proxy response";
        throw ProxyException();
    }

    const int status = response.responseCode;
    // Only 407 goes to the authentication routines; one that returns has left the tunnel open on
    // the socket, and their exceptions pass out unchanged because no handler surrounds the call.
    if (status == 407) {
        onHttpsProxyAuthenticationRequired(socket, response);
        emit hostConnected();
        return;
    }
    if (isSuccess(status)) {
        emit hostConnected();
        return;
    }
    // Any other status, 401 included, means the tunnel was not opened and ends as HostException.
    lastError = "Bad HTTP Proxy response code: " + decimal(status);
    throw HostException();
}

// ---------------------------------------------------------------------------------------------
// SOCKS

const char* getSOCKSReplyName(unsigned char code) {
    // Codes 0 to 9 are SOCKS5 replies and 90 to 93 SOCKS4 replies; one table serves both.
    switch (code) {
    case 0:
        return "Success";
    case 1:
        return "General SOCKS Server failure";
    case 2:
        return "Can't connect to the destination host";
    case 3:
        return "Network Unreachable";
    case 4:
        return "Host Unreachable";
    case 5:
        return "Connection Refused";
    case 6:
        return "TTL Expired";
    case 7:
        return "Command not supported";
    case 8:
        return "Address Type not Supported";
    case 9:
        return "to 0xFF UnAssigned";
    case 90:
        return "Request GRANTED";
    case 91:
        return "Request REJECTED or FAILED";
    case 92:
        return "Request REJECTED - SOCKS server can't connect to Identd on the client";
    case 93:
        return "Request REJECTED - Client and Identd report diff user-ID";
    default:
        return "Unknown Command";
    }
}

namespace {

QString replyText(unsigned char code) {
    return QString("Failed: Reply code: %1 - %2").arg(code).arg(getSOCKSReplyName(code));
}

QString versionText(unsigned char version) {
    return QString("Failed: The proxy server replyed with incorrect SOCKS version: %1")
        .arg(version);
}

// The SOCKS translation of a failure inside a phase: the log line and `lastError` of the
// exception caught; the caller throws its phase's exception.
struct SocksFailure {
    const char* step;      // "socks4Connect" or "socks5Connect"
    const char* operation; // what the phase was doing
    // The lastError texts for a TimeoutException, a SocketException, another Exception and
    // anything else, in that order.
    const char* timeoutText;
    const char* socketText;
    const char* otherText;
    const char* unhandledText;
    const char* unhandledLog; // " unhandled C Exception" or " Unhandled C Exception"
};

} // namespace

// Runs the body and lets ProxyException and HostException out as thrown, so the lastError set by
// the SOCKS exchange survives; every other failure is logged (a time-out as a warning), gets the
// failure's text in lastError and is rethrown as exceptionType.
#define PANDELLO_SOCKS_PHASE(failure, exceptionType, body)                                         \
    try {                                                                                          \
        body;                                                                                      \
    } catch (const ProxyException&) {                                                              \
        throw;                                                                                     \
    } catch (const HostException&) {                                                               \
        throw;                                                                                     \
    } catch (const TimeoutException& e) {                                                          \
        logWarning(QString("ProxyClient::%1:SocketException %2, %3")                               \
                       .arg((failure).step, e.getErrorMessage(), (failure).operation));            \
        lastError = (failure).timeoutText;                                                         \
        throw exceptionType();                                                                     \
    } catch (const SocketException& e) {                                                           \
        logError(QString("ProxyClient::%1:SocketException %2, %3")                                 \
                     .arg((failure).step, e.getErrorMessage(), (failure).operation));              \
        lastError = (failure).socketText;                                                          \
        throw exceptionType();                                                                     \
    } catch (const Exception& e) {                                                                 \
        logError(QString("ProxyClient::%1:Exception %2, %3")                                       \
                     .arg((failure).step, e.getErrorMessage(), (failure).operation));              \
        lastError = (failure).otherText;                                                           \
        throw exceptionType();                                                                     \
    } catch (...) {                                                                                \
        logError(QString("ProxyClient::%1:%2, %3")                                                 \
                     .arg((failure).step, (failure).unhandledLog, (failure).operation));           \
        lastError = (failure).unhandledText;                                                       \
        throw exceptionType();                                                                     \
    }

void ProxyClient::socks4Connect(TCPSocket& socket) {
    static const SocksFailure connecting{"socks4Connect",
                                         "connectToServer",
                                         "Failed: Timeout expired while connecting to proxy.",
                                         "Failed: Socket exception while connecting to proxy.",
                                         "Failed: Exception while connecting to proxy.",
                                         "Failed: Unhandled C Exception while connecting to proxy.",
                                         " unhandled C Exception"};
    static const SocksFailure requesting{"socks4Connect",
                                         "socks4sendCmdConnect",
                                         "Failed: Timeout expired.",
                                         "Failed: Socket exception.",
                                         "Failed: Exception.",
                                         "Failed: Unhandled C Exception.",
                                         " Unhandled C Exception"};
    // A failure reaching the proxy is a ProxyException, a failure of the request a HostException;
    // a ProxyException the request throws itself, such as for reply 91, stays one.
    PANDELLO_SOCKS_PHASE(connecting, ProxyException, {
        emit proxyConnecting();
        connectToServer(socket, proxyInfo.host, proxyInfo.port);
        emit proxyConnected();
    })
    PANDELLO_SOCKS_PHASE(requesting, HostException, {
        emit hostConnecting();
        socks4sendCmdConnect(socket, targetHost, targetPort);
        emit hostConnected();
    })
}

void ProxyClient::socks4sendCmdConnect(TCPSocket& socket, const QString& host, quint16 port) {
    const QByteArray name = host.toLocal8Bit();
    unsigned long address = 0;
    bool byName = false;
    try {
        address = resolve(name.constData());
    } catch (const UnknownHostException&) {
        // SOCKS4a: the proxy resolves the name.
        byName = true;
        address = SocketSystem::hostToNetworkOrder(0x000000FF);
    }
    const auto* addressBytes = reinterpret_cast<const unsigned char*>(&address);
    String request;
    request += '\x04';
    request += '\x01';
    // Port 443 goes as 0x01 0xBB, high byte first.
    request += static_cast<char>(port >> 8);
    request += static_cast<char>(port & 0xFF);
    for (int i = 0; i < 4; ++i)
        request += static_cast<char>(addressBytes[i]);
    const QByteArray user = proxyInfo.name.toLocal8Bit();
    // The user id stops at its first zero byte and is closed by one terminator.
    request.append(user.constData(), static_cast<int>(qstrnlen(user.constData(), user.size())));
    request += '\0';
    if (byName) {
        request.append(name.constData(), name.size());
        request += '\0';
    }
    sendBytes(socket, request);

    // The reply read is 8 bytes: a version byte that must be 0, the code, then port and address
    // that are not used.
    unsigned char reply[8];
    for (unsigned char& byte : reply)
        byte = readByte(socket);
    if (reply[0] != 0) {
        lastError = versionText(reply[0]);
        throw ProxyException();
    }
    if (reply[1] == 90)
        return;
    lastError = replyText(reply[1]);
    // Only code 92 is thrown as HostException; any other refusal is a ProxyException.
    if (reply[1] == 92)
        throw HostException();
    throw ProxyException();
}

void ProxyClient::socks5Connect(TCPSocket& socket) {
    static const SocksFailure negotiating{"socks5Connect",
                                          "socks5sendAuthMethodRequest",
                                          "Failed: Timeout expired.",
                                          "Failed: Socket exception.",
                                          "Failed: Socket exception.",
                                          "Failed: Socket exception.",
                                          " Unhandled C Exception"};
    static const SocksFailure requesting{"socks5Connect",
                                         "socks5sendCmdConnect",
                                         "Failed: Timeout expired.",
                                         "Failed: Socket exception.",
                                         "Failed: Socket exception.",
                                         "Failed: Socket exception.",
                                         " Unhandled C Exception"};
    // Method negotiation counts as reaching the proxy, so its failures are ProxyExceptions.
    PANDELLO_SOCKS_PHASE(negotiating, ProxyException, {
        emit proxyConnecting();
        connectToServer(socket, proxyInfo.host, proxyInfo.port);
        emit proxyConnected();
        socks5sendAuthMethodRequest(socket);
    })
    PANDELLO_SOCKS_PHASE(requesting, HostException, {
        emit hostConnecting();
        socks5sendCmdConnect(socket, targetHost, targetPort);
        emit hostConnected();
    })
}

#undef PANDELLO_SOCKS_PHASE

void ProxyClient::socks5sendAuthMethodRequest(TCPSocket& socket) {
    const QByteArray user = proxyInfo.name.toLocal8Bit();
    const QByteArray password = proxyInfo.password.toLocal8Bit();
    // Each goes out behind a one-byte length.
    if (user.size() > 255 || password.size() > 255) {
        lastError = "Failed: User name or password longer than 255 bytes.";
        throw ProxyException();
    }
    String greeting;
    // Without a user only method 0 (no authentication) is offered; with one, methods 0 and 2 (user
    // name and password).
    if (user.isEmpty())
        greeting.assign("\x05\x01\x00", 3);
    else
        greeting.assign("\x05\x02\x00\x02", 4);
    sendBytes(socket, greeting);

    const unsigned char version = readByte(socket);
    const unsigned char method = readByte(socket);
    // Both bytes are read before the version check, so the reply is consumed either way.
    if (version != 5) {
        lastError = versionText(version);
        throw ProxyException();
    }
    switch (method) {
    case 0x00:
        return;
    case 0x02: {
        // Method 2 without a user name is a method that was not offered; the owner is asked for
        // credentials.
        if (user.isEmpty())
            throw ProxyAuthenticationRequiredException();
        String request;
        // Sub-negotiation: version 1, then user and password, each behind its length byte; a
        // second reply byte of 0 means accepted.
        request += '\x01';
        request += static_cast<char>(user.size());
        request.append(user.constData(), user.size());
        request += static_cast<char>(password.size());
        request.append(password.constData(), password.size());
        sendBytes(socket, request);
        readByte(socket); // the sub-negotiation's version
        if (readByte(socket) != 0) {
            lastError = "Invalid Username/Password authentication.";
            throw ProxyException();
        }
        return;
    }
    case 0xFF:
        // 0xFF after credentials were offered means they were not enough; without any, the owner
        // is asked to supply some.
        if (!user.isEmpty()) {
            lastError = "Proxy server responded with: No acceptable authentication methods.";
            throw ProxyException();
        }
        lastError = "Proxy server requires authentication.";
        throw ProxyAuthenticationRequiredException();
    default:
        lastError = "Proxy requires unsupported authentication method.";
        throw ProxyException();
    }
}

void ProxyClient::socks5sendCmdConnect(TCPSocket& socket, const QString& host, quint16 port) {
    const QByteArray name = host.toLocal8Bit();
    if (name.size() > 255) {
        lastError = "Failed: Host name longer than 255 bytes.";
        throw ProxyException();
    }
    String request;
    // The target always goes by name (address type 3), so the proxy resolves it: "h" port 443
    // gives 05 01 00 03 01 'h' 01 BB.
    request.assign("\x05\x01\x00\x03", 4);
    request += static_cast<char>(name.size());
    request.append(name.constData(), name.size());
    request += static_cast<char>(port >> 8);
    request += static_cast<char>(port & 0xFF);
    sendBytes(socket, request);

    const unsigned char version = readByte(socket);
    const unsigned char reply = readByte(socket);
    readByte(socket); // reserved
    const unsigned char addressType = readByte(socket);
    int addressLength = 0;
    // The bound address is read to its end before the checks: 4 bytes for IPv4, a length byte and
    // that many bytes for a name; IPv6 and unknown types fail without reading further.
    switch (addressType) {
    case 1:
        addressLength = 4;
        break;
    case 3:
        addressLength = readByte(socket);
        if (addressLength == 0) {
            lastError = "Failed: Proxy returned an invalid host name length";
            throw ProxyException();
        }
        break;
    case 4:
        lastError = "Failed: Unsupported address type - IP v.6";
        throw ProxyException();
    default:
        lastError = QString("Failed: Unsupported address type #%1").arg(addressType);
        throw ProxyException();
    }
    for (int i = 0; i < addressLength + 2; ++i) // the bound address and port, not used
        readByte(socket);
    if (version != 5) {
        lastError = versionText(version);
        throw ProxyException();
    }
    if (reply == 0)
        return;
    lastError = replyText(reply);
    // Replies 3, 4 and 6 (network or host unreachable, TTL expired) concern the target and are
    // thrown as HostException; the rest as ProxyException.
    if (reply == 3 || reply == 4 || reply == 6)
        throw HostException();
    throw ProxyException();
}

// ---------------------------------------------------------------------------------------------
// The local tunnel and the automatic kind

void ProxyClient::startTcpHttpProxy() {
    if (!tcpHttpProxy) {
        const TunnelListenerFactory factory = s_tunnelListenerFactory.load();
        // Without a tunnel address or a registered factory no listener is made, and
        // webProxyConnect reports which is missing.
        if (tcpHttpUrl.isEmpty() || !factory)
            return;
        std::unique_ptr<ITunnelListener> listener = factory();
        if (!listener)
            return;
        // The values are handed over before start, so the listener's thread begins with them.
        listener->setProxyConfiguration(proxyInfo);
        listener->setTunnelUrl(tcpHttpUrl);
        listener->setAllowedTarget(targetHost, targetPort);
        listener->start();
        tcpHttpProxy = std::move(listener);
        return;
    }
    // Later calls refresh the configuration and address of the running listener too.
    tcpHttpProxy->setProxyConfiguration(proxyInfo);
    tcpHttpProxy->setTunnelUrl(tcpHttpUrl);
    // A server switch or a reconnect may name another target.
    tcpHttpProxy->setAllowedTarget(targetHost, targetPort);
}

void ProxyClient::webProxyConnect(TCPSocket& socket) {
    startTcpHttpProxy();
    if (!tcpHttpProxy) {
        lastError = tcpHttpUrl.isEmpty() ? "Failed: No HTTP tunnel address."
                                         : "Failed: No HTTP tunnel available.";
        throw ProxyException();
    }
    // A manual HTTPS entry for the loopback port, without credentials; connecting through it
    // reenters connect, which restarts the deadline, clears the remembered authorization unless
    // the entries compare equal and leaves proxyInfo as this entry.
    const ProxyInfo local(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "127.0.0.1",
                          tcpHttpProxy->getPort(), QString(), QString(), QString(), QString());
    // Set only for the inner connect, which sends it with its one CONNECT; cleared on both
    // outcomes so that no later connect sends it to another proxy.
    tunnelAuthorization = tcpHttpProxy->getAuthorization();
    try {
        connect(socket, targetHost, targetPort, local);
    } catch (...) {
        tunnelAuthorization.clear();
        throw;
    }
    tunnelAuthorization.clear();
}

void ProxyClient::autoProxyConnect(TCPSocket& socket) {
    struct Attempt {
        ProxyInfo::ProxyType type;
        const char* name;
    };
    // Tried in this order with the configured host, port and credentials; the PT_HTTP_WEB try is
    // added only when a tunnel address is set.
    QVector<Attempt> attempts{{ProxyInfo::PT_HTTPS, "PT_HTTPS"},
                              {ProxyInfo::PT_SOCKS5, "PT_SOCKS5"},
                              {ProxyInfo::PT_SOCKS4, "PT_SOCKS4"}};
    if (!tcpHttpUrl.isEmpty())
        attempts.append({ProxyInfo::PT_HTTP_WEB, "PT_HTTP_WEB"});

    // Copies, so each try starts from the configured entry and target even though connect
    // overwrites proxyInfo, targetHost and targetPort.
    ProxyInfo trial(proxyInfo);
    const QString host = targetHost;
    const quint16 port = targetPort;
    for (const Attempt& attempt : attempts) {
        trial.type = attempt.type;
        try {
            // Each try gets a fresh deadline, and on success proxyInfo keeps the kind that worked.
            connect(socket, host, port, trial);
            return;
        } catch (const Exception& e) {
            logError(QString("ProxyClient::autoProxyConnect:%1 Exception %2")
                         .arg(attempt.name, e.getErrorMessage()));
        } catch (...) {
            logError(QString("ProxyClient::autoProxyConnect:%1 Unhandled C Exception")
                         .arg(attempt.name));
        }
        // Every failure, a request for credentials included, is logged and swallowed, and the next
        // kind starts on a new socket.
        socket.close();
        socket.create();
    }
    lastError = "Unknown proxy type";
    throw ProxyException();
}

// ---------------------------------------------------------------------------------------------
// Proxy address texts

String cutWord(String& text) {
    // Splits at the first ':', blank or tab and drops the run of separators after it, so "h:8080"
    // and "h  8080" split alike; an empty field cannot be written, as "h:8080::bob" makes "bob"
    // the kind word.
    const int at = text.findOneOf(": \t");
    String word;
    if (at < 0) {
        word = text;
        text.clear();
    } else {
        word.assign(text.c_str(), at);
        text.remove(0, at + 1);
        while (text.length > 0 &&
               (text.data[0] == ':' || text.data[0] == ' ' || text.data[0] == '\t'))
            text.remove(0, 1);
    }
    text = HttpText::trimmed(text);
    return HttpText::trimmed(word);
}

bool ProxyClient::parseProxyAddress(const QString& text, ProxyInfo::ProxyType defaultType) {
    const QByteArray bytes = text.toLocal8Bit();
    // Blanks and control bytes at both ends go before the words are cut.
    String rest = HttpText::trimmed(bytes.constData(), bytes.size());
    const String host = cutWord(rest);
    const String portWord = cutWord(rest);
    const String kindWord = HttpText::lowered(cutWord(rest));
    const String user = cutWord(rest);
    const String password = cutWord(rest);
    const String domain = cutWord(rest);

    // For "proxy:3128:h:bob:pw" the words are host "proxy", port "3128", kind "h" (PT_HTTPS), user
    // "bob", password "pw" and no domain.
    const int portNumber = Convert::str2int(portWord);
    // A missing or unknown kind word leaves defaultType.
    ProxyInfo::ProxyType kind = defaultType;
    if (kindWord == "h" || kindWord == "https")
        kind = ProxyInfo::PT_HTTPS;
    else if (kindWord == "w" || kindWord == "http_web" || kindWord == "web")
        kind = ProxyInfo::PT_HTTP_WEB;
    else if (kindWord == "4" || kindWord == "s4" || kindWord == "socks4")
        kind = ProxyInfo::PT_SOCKS4;
    else if (kindWord == "5" || kindWord == "s5" || kindWord == "socks5")
        kind = ProxyInfo::PT_SOCKS5;

    const auto toText = [](const String& s) { return QString::fromLocal8Bit(s.c_str(), s.length); };
    // proxyInfo is replaced even when the text is refused; its source and script stay as they
    // were.
    proxyInfo.set(kind, proxyInfo.source, toText(host), static_cast<quint16>(portNumber),
                  toText(user), toText(password), toText(domain), proxyInfo.script);
    // Accepted only with a host, a port other than 0 and a kind other than PT_DIRECT.
    return kind != ProxyInfo::PT_DIRECT && portNumber != 0 && !host.isEmpty();
}

// ---------------------------------------------------------------------------------------------
// Authentication after a 407

namespace {

void headerValues(const HttpResponse& response, const char* name, Array<String, int>& values) {
    const HttpHeaders& headers = response.headers;
    for (int i = headers.getHeaderIndex(name, 0); i >= 0; i = headers.getHeaderIndex(name, i + 1))
        values.append(headers.at(i).value);
}

bool headerHasToken(const HttpResponse& response, const char* name, const char* token) {
    Array<String, int> values;
    headerValues(response, name, values);
    for (const String& value : values)
        if (containsToken(value, token))
            return true;
    return false;
}

} // namespace

bool ProxyClient::finishRefusal(TCPSocket& socket, const HttpResponse& response) {
    // Our requests are HTTP/1.0: only a proxy that says so keeps the connection.
    const bool keepAlive = (headerHasToken(response, "Connection", "keep-alive") ||
                            headerHasToken(response, "Proxy-Connection", "keep-alive")) &&
                           !headerHasToken(response, "Connection", "close") &&
                           !headerHasToken(response, "Proxy-Connection", "close");
    // Kept only with a keep-alive token in either header, no close token in either, and the whole
    // body read off; a read failure counts as not kept, and the socket is then closed.
    bool kept = false;
    try {
        kept = keepAlive && skipBody(socket, response);
    } catch (const TimeoutException&) {
    } catch (const SocketException&) {
    } catch (const HttpException&) {
    }
    if (!kept)
        socket.close();
    return kept;
}

bool ProxyClient::skipBody(TCPSocket& socket, const HttpResponse& response) {
    unsigned char scratch[4096];
    // Reads and drops count bytes in pieces of at most 4096: 10000 goes as 4096, 4096 and 1808.
    const auto discard = [&](int64_t count) {
        while (count > 0) {
            const int piece = static_cast<int>(std::min<int64_t>(count, sizeof scratch));
            receiveExactly(socket, scratch, piece);
            count -= piece;
        }
    };

    // Chunked framing is read first; a Content-Length alongside it is ignored.
    if (headerHasToken(response, "Transfer-Encoding", "chunked")) {
        int64_t total = 0;
        for (;;) {
            String line = readLine(socket, kMaxChunkLine);
            // Extensions after ';', a blank or a tab are cut; at most 15 hex digits keep the size
            // below 2^60, so it cannot overflow.
            const int extension = line.findOneOf("; \t");
            if (extension >= 0)
                line.remove(extension, -1);
            if (line.isEmpty() || line.length > 15 ||
                line.findOneOf("ghijklmnopqrstuvwxyzGHIJKLMNOPQRSTUVWXYZ-+") >= 0)
                return false;
            int64_t size = 0;
            for (int i = 0; i < line.length; ++i) {
                const char c = line.data[i];
                // Letters are lowered by setting bit 0x20, so 'A' and 'a' both give 10 and "1A"
                // gives 26; anything outside 0-9 and a-f gives a digit out of range.
                const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                if (digit < 0 || digit > 15)
                    return false;
                size = size * 16 + digit;
            }
            total += size;
            if (total > kMaxRefusalBody)
                return false;
            // The zero chunk ends the body after any trailer lines, up to the empty line.
            if (size == 0) {
                while (!readLine(socket, kMaxChunkLine).isEmpty()) {
                }
                return true;
            }
            discard(size);
            // Each chunk's data must be followed by an empty line.
            if (!readLine(socket, kMaxChunkLine).isEmpty())
                return false;
        }
    }

    Array<String, int> lengths;
    headerValues(response, "Content-Length", lengths);
    // Exactly one Content-Length is required; none or several leave the framing unknown and the
    // connection is not kept.
    if (lengths.getCount() != 1)
        return false;
    const String& text = lengths[0];
    // At most 18 decimal digits, so the value cannot overflow 64 bits before the cap is checked.
    if (text.isEmpty() || text.length > 18)
        return false;
    int64_t length = 0;
    for (int i = 0; i < text.length; ++i) {
        if (text.data[i] < '0' || text.data[i] > '9')
            return false;
        length = length * 10 + (text.data[i] - '0');
    }
    if (length > kMaxRefusalBody)
        return false;
    discard(length);
    return true;
}

void ProxyClient::onHttpsProxyAuthenticationRequired(TCPSocket& socket, HttpResponse& response) {
    // The value that went with the refused request is of no further use.
    proxyAuthorization.clear();

    // Each routine either returns with the tunnel open on the socket or throws; NONE ends as
    // ProxyUnknownAuthenticationRequiredException.
    const ProxyAuthorization::Scheme chosen = ProxyAuthScheme::choose(response);
    switch (chosen) {
    case ProxyAuthorization::NTLM:
        authenticateNTLM(socket);
        return;
    case ProxyAuthorization::BASIC:
        authenticateBasic(socket);
        return;
    case ProxyAuthorization::DIGEST:
        authenticateDigest(socket, response);
        return;
    default:
        throw ProxyUnknownAuthenticationRequiredException();
    }
}

void ProxyClient::authenticateBasic(TCPSocket& socket) {
    // Without a user name the owner is asked for Basic credentials before anything is sent.
    if (proxyInfo.name.isEmpty())
        throw ProxyBasicAuthenticationRequiredException();
    // The refused connection is not reused and its body is not read; a new connection carries the
    // request.
    reconnectToProxy(socket);
    const String value = ProxyAuthorization::basicValue(proxyInfo.name, proxyInfo.password);
    sendHttpsProxyRequest(socket, value.c_str());
    HttpResponse answer;
    readHttpsProxyResponse(socket, answer);
    const int status = answer.responseCode;
    // 401 as well as 407 counts as a refusal of these credentials; any other status outside 2xx is
    // a ProxyException.
    if (isRefusal(status))
        throw ProxyAuthScheme::refused(ProxyAuthorization::BASIC);
    if (!isSuccess(status)) {
        lastError = "Basic HTTP Proxy Authentication response code: " + decimal(status);
        throw ProxyException();
    }
    // Remembered only after success, so later connects to this proxy send it unasked.
    proxyAuthorization.remember(proxyInfo, ProxyAuthorization::BASIC, value);
}

void ProxyClient::authenticateDigest(TCPSocket& socket, HttpResponse& response) {
    if (proxyInfo.name.isEmpty())
        throw ProxyDigestAuthenticationRequiredException();
    DigestChallenge challenge;
    if (!ProxyAuthScheme::findDigestChallenge(response, challenge))
        throw ProxyAuthScheme::refused(ProxyAuthorization::DIGEST);

    const String user(proxyInfo.name.toLocal8Bit().constData());
    const String password(proxyInfo.password.toLocal8Bit().constData());
    const String target = authority();
    // Whether the refused connection can carry the answer; when not, the loop reconnects first.
    bool open = finishRefusal(socket, response);
    // One more round for a proxy that closes a kept connection after all, or that only finds
    // our nonce stale.
    for (int round = 0;; ++round) {
        if (!open)
            reconnectToProxy(socket);
        // Answered afresh in each round from the challenge as it then stands.
        const String value = challenge.authorize("CONNECT", target.c_str(), user, password);
        HttpResponse answer;
        try {
            sendHttpsProxyRequest(socket, value.c_str());
            readHttpsProxyResponse(socket, answer);
        } catch (const TimeoutException&) {
            throw;
        } catch (const SocketException&) {
            // A socket failure on a kept connection in round 0 leads to round 1 on a new
            // connection; time-outs, and socket failures in round 1 or on a new connection, are
            // thrown.
            if (!open || round > 0)
                throw;
            open = false;
            continue;
        }
        const int status = answer.responseCode;
        if (isSuccess(status)) {
            // The challenge is kept so that later connects to this proxy answer it again.
            proxyAuthorization.remember(proxyInfo, challenge);
            return;
        }
        if (isRefusal(status)) {
            DigestChallenge renewed;
            // Only a stale-nonce refusal in round 0 earns another round with the renewed
            // challenge, so at most two answers are sent.
            if (round == 0 && ProxyAuthScheme::findDigestChallenge(answer, renewed) &&
                renewed.stale) {
                challenge = renewed;
                open = finishRefusal(socket, answer);
                continue;
            }
            throw ProxyAuthScheme::refused(ProxyAuthorization::DIGEST);
        }
        lastError = "Digest HTTP Proxy Authentication response code: " + decimal(status);
        throw ProxyException();
    }
}

void ProxyClient::authenticateNTLM(TCPSocket& socket) {
    if (proxyInfo.name.isEmpty())
        throw ProxyNTLMAuthenticationRequiredException();
    const QByteArray user = proxyInfo.name.toLocal8Bit();
    const QByteArray domain = proxyInfo.domain.toLocal8Bit();
    const QByteArray password = proxyInfo.password.toLocal8Bit();
    // libntlm takes the domain of the type-3 message from "user@domain".
    const QByteArray account = domain.isEmpty() ? user : user + '@' + domain;
    const auto failed = [] { return ProxyAuthScheme::refused(ProxyAuthorization::NTLM); };

    // The three messages share one connection; a proxy that closes it after its challenge gets
    // one more try from the start.
    for (int attempt = 0;; ++attempt) {
        const bool lastAttempt = attempt > 0;
        // Each attempt starts on a new connection, and type 1 and type 3 must travel on that same
        // one, since NTLM authenticates the connection.
        reconnectToProxy(socket);

        NTLMAuthRequest request;
        // A user or domain over MAX_NAME_LENGTH bytes fails here.
        if (!request.create(user.constData(), domain.constData()))
            throw failed();
        String negotiate("NTLM ");
        negotiate += request.getString();
        sendHttpsProxyRequest(socket, negotiate.c_str());
        HttpResponse challengeAnswer;
        readHttpsProxyResponse(socket, challengeAnswer);
        // Anything but a 407 carrying an NTLM token at this point ends as a refusal.
        if (challengeAnswer.responseCode != 407)
            throw failed();

        const String challengeText = ProxyAuthScheme::ntlmChallenge(challengeAnswer);
        if (challengeText.isEmpty())
            throw failed();
        // The challenge's body must be read off and the connection kept; otherwise the first
        // attempt starts over and the second fails.
        if (!finishRefusal(socket, challengeAnswer)) {
            if (lastAttempt)
                throw failed();
            continue;
        }

        NTLMAuthChallenge challenge;
        NTLMAuthResponse response;
        // The type-3 message takes user and domain together as account, while the type-1 message
        // took them apart.
        if (!challenge.create(challengeText) ||
            !response.create(&challenge, account.constData(), password.constData()))
            throw failed();
        String authenticate("NTLM ");
        authenticate += response.getString();
        HttpResponse answer;
        try {
            sendHttpsProxyRequest(socket, authenticate.c_str());
            readHttpsProxyResponse(socket, answer);
        } catch (const TimeoutException&) {
            throw;
        } catch (const SocketException&) {
            // A socket failure after the type-3 message restarts once; time-outs go out as they
            // are.
            if (lastAttempt)
                throw failed();
            continue;
        }
        const int status = answer.responseCode;
        if (isSuccess(status)) {
            // The whole "NTLM <type-3>" value is remembered and sent unasked on later connects to
            // this proxy.
            proxyAuthorization.remember(proxyInfo, ProxyAuthorization::NTLM, authenticate);
            return;
        }
        lastError = "NTLM HTTP Proxy Authentication code: " + decimal(status);
        // lastError names the status even when the exception thrown is a refusal.
        if (status == 407)
            throw failed();
        throw ProxyException();
    }
}
