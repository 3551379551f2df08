#pragma once

#include "net/proxy/itunnellistener.h"
#include "net/proxy/proxyauthorization.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/exception.h"
#include "runtime/string.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class DigestChallenge;
class HttpResponse;
class TCPSocket;

// Connects a caller's TCP socket to a target host and port, directly or through a proxy of one
// of the kinds of ProxyInfo::ProxyType: HTTPS and web proxies (a CONNECT request, with Basic,
// Digest or NTLM authentication after a 407), SOCKS4/4a, SOCKS5, the local HTTP tunnel, or an
// automatic choice among them. When `connect` returns, the socket carries the target's byte
// stream; every failure is an exception, with an explanation in `lastError`.
//
// One instance belongs to one thread at a time (the session's channel connector, an HTTP
// client, a proxy validation); there is no lock. Every wait for the proxy is bounded by the
// time left until `deadline`, `connectTimeout` after the start of the connect.
class ProxyClient : public QObject {
    Q_OBJECT
public:
    // The proxy could not be reached or refused to work.
    PANDELLO_EXCEPTION(ProxyException, Exception);
    // The proxy wants credentials that the configuration does not hold.
    PANDELLO_EXCEPTION(ProxyAuthenticationRequiredException, ProxyException);
    PANDELLO_EXCEPTION(ProxyBasicAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    PANDELLO_EXCEPTION(ProxyDigestAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    PANDELLO_EXCEPTION(ProxyNTLMAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    PANDELLO_EXCEPTION(ProxyUnknownAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    // The proxy refused the credentials given. Its code is the refused scheme
    // (ProxyAuthorization::Scheme) and its reason the scheme's name ("Basic", "Digest", "NTLM"),
    // so that a caller can ask again with the fields that scheme needs.
    PANDELLO_EXCEPTION(ProxyAuthenticationFailedException, ProxyException);
    // The proxy works but could not reach the target.
    PANDELLO_EXCEPTION(HostException, Exception);

    // Resolves a host name to an IPv4 address in network order or throws UnknownHostException.
    using Resolver = unsigned long (*)(const char* host);

    // The configuration of the connection being made. An HTTP client keeps its own
    // configuration here and passes it to `connect`.
    ProxyInfo proxyInfo;
    // What the last successful authentication left to send unasked to that proxy. Forgotten
    // when `connect` is given another configuration; owners that change `proxyInfo` themselves
    // clear it.
    ProxyAuthorization proxyAuthorization;
    QString targetHost;
    quint16 targetPort = 0;
    // Why the last connect failed; null while none has.
    QString lastError;
    // Allowed for one whole connect, in milliseconds.
    int connectTimeout = 15000;
    // When the running connect must be finished, on the monotonic clock.
    int64_t deadline = 0;
    // The session server's tunnel address, written by the owner before connecting.
    QString tcpHttpUrl;

    explicit ProxyClient(QObject* parent = nullptr);
    ~ProxyClient() override;

    // Connects `socket` (created here when it has no descriptor) to host:port through the
    // configuration's kind. Throws UnknownHostException for an empty host or a port outside
    // 1-65535, ProxyException and its kinds, HostException, HttpException and the socket
    // exceptions.
    void connect(TCPSocket& socket, const QString& host, int port, const ProxyInfo& info);

    // Reads "host[:port [kind [user [password [domain]]]]]" (separators ':', blank, tab) into
    // `proxyInfo`; the kind word (H, HTTPS, W, WEB, HTTP_WEB, 4, S4, SOCKS4, 5, S5, SOCKS5, any
    // case) falls back to `defaultType`. True for a kind other than direct with host and port.
    bool parseProxyAddress(const QString& text, ProxyInfo::ProxyType defaultType);

    // Creates and starts the tunnel listener when there is a tunnel address and a factory, or
    // gives a running one the current configuration and address.
    void startTcpHttpProxy();

    static void setTunnelListenerFactory(TunnelListenerFactory factory);
    // Replaces the name service for every proxy client; null restores the system's. For tests.
    static void setResolver(Resolver resolver);

signals:
    void proxyConnecting();
    void proxyConnected();
    void hostConnecting();
    void hostConnected();

protected:
    // The steps of `connect`, one per kind.
    void noProxyConnect(TCPSocket& socket);
    void httpsConnect(TCPSocket& socket);
    void httpConnect(TCPSocket& socket);
    void socks4Connect(TCPSocket& socket);
    void socks5Connect(TCPSocket& socket);
    void webProxyConnect(TCPSocket& socket);
    void autoProxyConnect(TCPSocket& socket);

    void connectToServer(TCPSocket& socket, const QString& host, int port);
    // The CONNECT request; a null `authorization` sends what `proxyAuthorization` holds for
    // this proxy. An explicit one belongs to an authentication handshake, which asks the proxy
    // to keep the connection.
    void sendHttpsProxyRequest(TCPSocket& socket, const char* authorization);
    void sendHttpProxyRequest(TCPSocket& socket, const char* authorization);
    // The status line and headers of the proxy's answer, read up to the empty line and not a
    // byte further: what follows a 2xx answer is the target's.
    void readHttpsProxyResponse(TCPSocket& socket, HttpResponse& response);
    void readHttpProxyResponse(TCPSocket& socket, HttpResponse& response);
    void socks4sendCmdConnect(TCPSocket& socket, const QString& host, quint16 port);
    void socks5sendAuthMethodRequest(TCPSocket& socket);
    void socks5sendCmdConnect(TCPSocket& socket, const QString& host, quint16 port);
    unsigned char readByte(TCPSocket& socket);

    // Authentication after a 407: chooses Digest, Basic or NTLM from the answer's
    // "Proxy-Authenticate" headers and leaves the socket connected to the target, or throws.
    void onHttpsProxyAuthenticationRequired(TCPSocket& socket, HttpResponse& response);
    void authenticateBasic(TCPSocket& socket);
    void authenticateDigest(TCPSocket& socket, HttpResponse& response);
    void authenticateNTLM(TCPSocket& socket);

private:
    void connectThroughHttpProxy(TCPSocket& socket, bool webProxy);
    // Milliseconds left until the deadline; 0 once it has passed.
    int remainingTime() const;
    void sendBytes(TCPSocket& socket, const String& bytes);
    void reconnectToProxy(TCPSocket& socket);
    // Reads and drops the body of a refusing answer. True when the proxy keeps the connection
    // for another request; otherwise the socket is closed.
    bool finishRefusal(TCPSocket& socket, const HttpResponse& response);
    // Reads the body by its length or chunks; false when it has neither or is too long.
    bool skipBody(TCPSocket& socket, const HttpResponse& response);
    void receiveExactly(TCPSocket& socket, unsigned char* buffer, int count);
    String readLine(TCPSocket& socket, int limit);
    String authority() const;

    std::unique_ptr<ITunnelListener> tcpHttpProxy;
    // The local tunnel's token while a connect goes to its listener; empty otherwise.
    String tunnelAuthorization;
};

// The text of a SOCKS reply code.
const char* getSOCKSReplyName(unsigned char code);
// The first word of `text` (separators ':', blank and tab, a run counting as one), which loses
// it and the separators after it; both are trimmed of bytes below 0x21.
String cutWord(String& text);
