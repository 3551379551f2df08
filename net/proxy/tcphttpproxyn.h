#pragma once

#include "net/http/httpclient.h"
#include "net/proxy/itunnellistener.h"
#include "net/proxy/proxyinfo.h"
#include "net/proxy/sockettunnel.h"
#include "net/proxy/tdata.h"
#include "runtime/array.h"
#include "runtime/sockaddress.h"
#include "runtime/string.h"
#include "runtime/tcpsocket.h"
#include "runtime/thread.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

// The local HTTP tunnel: a thread listening on 127.0.0.1 at a port the system chooses, which the
// proxy client speaks to as to an HTTPS CONNECT proxy. Each local connection becomes a
// SocketTunnel; for each CONNECT the listener opens a tunnel at the server's tunnel address with
// one POST ("?host=...&port=..."), and every 50 ms it sends one relay POST whose body holds the
// frames of all tunnels and hands the frames of the answer to the local connections. One kept-
// alive HTTP client carries all requests, directly or through the web proxy the configuration
// names.
//
// Only its owner may use it: a CONNECT is admitted for the target the owner last named and only
// with the listener's own random token in "Proxy-Authorization".
//
// Tunnels, frames and the HTTP client live on the listener's thread. The tunnel address, the
// configuration and the admitted target come from the owner's thread under `settingsLock`; the
// listener takes them up before each request it sends.
class TcpHttpProxyN : public Thread, public ITunnelListener {
public:
    static constexpr int PASS_INTERVAL_MS = 50;
    static constexpr int REQUEST_TIME_LIMIT_S = 30;
    static constexpr int LISTEN_BACKLOG = 128;
    enum RequestKind { RK_CREATE = 0, RK_RELAY = 1 };

    // Binds and listens; throws the socket exception of a failure.
    TcpHttpProxyN();
    // Stops the thread and waits for it; local connections still listed are closed.
    ~TcpHttpProxyN() override;

    void run() override;
    bool autoDelete() override { return false; }

    void setProxyConfiguration(const ProxyInfo& info) override;
    void setTunnelUrl(const QString& url) override;
    void setAllowedTarget(const QString& host, quint16 port) override;
    String getAuthorization() const override { return authorization; }
    void start() override { Thread::start(); }
    quint16 getPort() const override;

    QString getTunnelUrl() const;

    // Makes a listener for the proxy client.
    static std::unique_ptr<ITunnelListener> create();
    // Lets every proxy client open its tunnel through this listener; called once at start-up.
    static void registerFactory();

    // The tunnel address with "?host=" and "&port=" for a create request (host percent-encoded;
    // an empty host or port 0 leaves its part out), or the bare address for a relay.
    static QString generateRequestUrl(const QString& url, const QString& host, quint16 port);
    // The id of a create answer: a positive decimal number, blanks around it allowed.
    static bool parseTunnelId(const Array<unsigned char, int>& body, int& id);

private:
    void createListenerSocket();
    void doListening();
    void onClientConnection(int descriptor);
    void doTransmission();
    bool admits(const SocketTunnel& tunnel) const;
    void sendRequestCreateTunnel(const QSharedPointer<SocketTunnel>& tunnel);
    void relayQueue();
    void deliverAnswer();
    void cleanStoppedTunnels();
    // The open tunnel of that id, or null; drops null entries on the way.
    QSharedPointer<SocketTunnel> getTunnelByID(int id);
    // The answer's status, or 0 when no answer came.
    int sendRequest(int kind, SocketTunnel* tunnel, const Array<unsigned char, int>& body);
    void sendResponse(SocketTunnel* tunnel, int code, const QString& text);
    // Takes up what the owner handed over since the last request.
    void takeSettings();

    std::atomic<bool> running{true};
    const QString listenHost = QStringLiteral("127.0.0.1");
    const quint16 listenPort = 0;
    QList<QSharedPointer<SocketTunnel>> tunnels;
    QSharedPointer<TDataQueue> frameQueue;
    Array<unsigned char, int> relayBody;
    Array<unsigned char, int> answerBody;
    TCPSocket listeningSocket;
    SockAddress boundAddress;
    HttpClient httpClient;
    const String authorization;

    // Listener thread's copies of the handed-over values.
    QString requestUrl;
    ProxyInfo takenConfiguration;

    mutable std::mutex settingsLock;
    QString tunnelUrl;
    ProxyInfo configuration;
    bool configurationChanged = false;
    QString allowedHost;
    quint16 allowedPort = 0;
};
