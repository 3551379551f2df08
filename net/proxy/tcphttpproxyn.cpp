/*
 * Runs a local listening socket and, on its own thread, hands each accepted connection to a
 * SocketTunnel whose traffic travels in HTTP posts to the tunnel URL. Each pass accepts waiting
 * connections and steps every tunnel. A tunnel whose CONNECT head is read has its bearer token and
 * target checked before a create post is made for it. Then every queued frame goes out in one
 * relay post, and the frames in the answer are written back to the tunnels by id. Other threads
 * only set the configuration, URL and allowed target under settingsLock, and takeSettings copies
 * them onto the thread before requests.
 */
#include "net/proxy/tcphttpproxyn.h"

#include "net/http/httptext.h"
#include "net/proxy/proxyclient.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "net/exceptionsender.h"

#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <mutex>

namespace {

using net::senderOf;

// The body of every create post.
const Array<unsigned char, int> kNoBody;

QByteArray decimal(long long value) {
    return QByteArray::number(value);
}

// A fresh random token per listener: 32 bytes from the system's generator, in hexadecimal.
String makeAuthorization() {
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    // Eight 32-bit words give 32 bytes, which become 64 hex characters after "Bearer ". admits
    // compares this token with each CONNECT's proxy authorization.
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
    String value("Bearer ");
    value.append(hex.constData(), hex.size());
    return value;
}

// Compares in time that does not depend on where the texts differ.
bool sameSecret(const String& given, const String& expected) {
    // Only the length can end the comparison early; the contents are always read in full.
    if (given.length != expected.length)
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < given.length; ++i)
        difference |= static_cast<unsigned char>(given.data[i] ^ expected.data[i]);
    return difference == 0;
}

} // namespace

TcpHttpProxyN::TcpHttpProxyN()
    : frameQueue(QSharedPointer<TDataQueue>::create()), authorization(makeAuthorization()),
      tunnelUrl(QStringLiteral("http://127.0.0.1/tcp")) {
    // The relay body grows in 64 KiB steps as frames are packed into it.
    relayBody.growBy = 64 * 1024;
    httpClient.keepAlive = true;
    httpClient.timeLimit = REQUEST_TIME_LIMIT_S;
    // The socket is bound in the constructor, so getPort answers before the thread starts.
    createListenerSocket();
}

TcpHttpProxyN::~TcpHttpProxyN() {
    // The loop flag is cleared before anything else, so a pass that checks it ends the loop
    // instead of starting another.
    running.store(false);
    interrupt();
    stop(true);
    httpClient.disconnect();
    listeningSocket.close();
    tunnels.clear();
    frameQueue.clear();
}

void TcpHttpProxyN::createListenerSocket() {
    listeningSocket.create();
    SockAddress address;
    address.setHostName(listenHost.toLatin1().constData(), listenPort);
    SocketSystem::bind(listeningSocket.getSocket(), address);
    SocketSystem::listen(listeningSocket.getSocket(), LISTEN_BACKLOG);
    // doListening's loop relies on accept returning false when no connection waits.
    listeningSocket.setAcceptTimeout(0);
    // Reading the address back gives the port actually bound, which is the one the system picked
    // when listenPort is 0.
    boundAddress = SocketSystem::getLocalAddress(listeningSocket.getSocket());
}

std::unique_ptr<ITunnelListener> TcpHttpProxyN::create() {
    return std::make_unique<TcpHttpProxyN>();
}

void TcpHttpProxyN::registerFactory() {
    ProxyClient::setTunnelListenerFactory(&TcpHttpProxyN::create);
}

quint16 TcpHttpProxyN::getPort() const {
    return static_cast<quint16>(boundAddress.getPort());
}

// Settings handed over by the owner

void TcpHttpProxyN::setProxyConfiguration(const ProxyInfo& info) {
    std::lock_guard<std::mutex> lock(settingsLock);
    configuration.copyInfo(info);
    // The flag tells takeSettings that a new copy is waiting.
    configurationChanged = true;
}

void TcpHttpProxyN::setTunnelUrl(const QString& url) {
    std::lock_guard<std::mutex> lock(settingsLock);
    tunnelUrl = url;
}

QString TcpHttpProxyN::getTunnelUrl() const {
    std::lock_guard<std::mutex> lock(settingsLock);
    return tunnelUrl;
}

void TcpHttpProxyN::setAllowedTarget(const QString& host, quint16 port) {
    std::lock_guard<std::mutex> lock(settingsLock);
    allowedHost = host;
    allowedPort = port;
}

void TcpHttpProxyN::takeSettings() {
    QString url;
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(settingsLock);
        url = tunnelUrl;
        // Copies are made under the lock and applied after it is released, so the HTTP client is
        // never called while settingsLock is held.
        if (configurationChanged) {
            takenConfiguration.copyInfo(configuration);
            configurationChanged = false;
            changed = true;
        }
    }
    // The client compares, and on a change forgets its proxy credentials and its connection.
    if (changed)
        httpClient.setProxyConfiguration(takenConfiguration);
    if (url == requestUrl)
        return;
    // Tunnels opened at another address cannot reach their server any more, and its ids mean
    // nothing to the new one: they end, with the frames still waiting for them.
    if (!requestUrl.isEmpty()) {
        for (const QSharedPointer<SocketTunnel>& tunnel : qAsConst(tunnels)) {
            if (tunnel && tunnel->getState() == SocketTunnel::TS_RELAYING) {
                tunnel->stop(false);
                logWarning1("TcpHttpProxyN: tunnel %1 was opened at an earlier tunnel address, "
                            "stop the tunnel.",
                            decimal(tunnel->getTunnelId()).constData());
            }
        }
        frameQueue->clear();
    }
    requestUrl = url;
}

bool TcpHttpProxyN::admits(const SocketTunnel& tunnel) const {
    bool target;
    {
        std::lock_guard<std::mutex> lock(settingsLock);
        // An empty allowed host admits no tunnel.
        target = !allowedHost.isEmpty() && tunnel.getTargetHost() == allowedHost &&
                 tunnel.getTargetPort() == allowedPort;
    }
    // The token is compared outside the lock because it is fixed at construction.
    return sameSecret(tunnel.getRequest().proxyAuthorization, authorization) && target;
}

// The thread

void TcpHttpProxyN::run() {
    SocketSystem::initialize();
    // SocketSystem::initialize and cleanup bracket the loop on this same thread.
    while (running.load() && !isStopRequested()) {
        doListening();
        doTransmission();
        Thread::sleep(PASS_INTERVAL_MS);
    }
    SocketSystem::cleanup();
}

void TcpHttpProxyN::doListening() {
    TCPSocket accepted;
    SockAddress peer;
    while (listeningSocket.accept(accepted, peer)) {
        onClientConnection(accepted.getSocket());
        accepted.setSocket(0); // the tunnel owns it now
    }
}

void TcpHttpProxyN::onClientConnection(int descriptor) {
    const auto tunnel = QSharedPointer<SocketTunnel>::create();
    tunnel->attach(descriptor);
    tunnel->setFrameQueue(frameQueue);
    tunnels.append(tunnel);
}

void TcpHttpProxyN::doTransmission() {
    // With no tunnels the keep-alive connection is dropped and no relay poll is made.
    if (tunnels.isEmpty()) {
        httpClient.disconnect();
        return;
    }
    // The index advances by hand because null entries are removed in place.
    for (int i = 0; i < tunnels.size();) {
        const QSharedPointer<SocketTunnel> tunnel = tunnels.at(i);
        if (!tunnel) {
            tunnels.removeAt(i);
            continue;
        }
        tunnel->process();
        // The create post is made inside the pass, so the other tunnels wait until it is answered.
        if (tunnel->getState() == SocketTunnel::TS_REQUEST_READ) {
            if (admits(*tunnel)) {
                sendRequestCreateTunnel(tunnel);
            } else {
                // A refused tunnel gets no HTTP answer; its connection is just closed.
                tunnel->stop(false);
                logWarning("TcpHttpProxyN::doTransmission: CONNECT for a target not asked for "
                           "or without the listener's authorization, stop the tunnel.");
            }
        }
        ++i;
    }
    // The relay post goes out even with an empty queue, so each pass also polls the server for
    // data waiting for tunnels.
    relayQueue();
    cleanStoppedTunnels();
}

void TcpHttpProxyN::sendRequestCreateTunnel(const QSharedPointer<SocketTunnel>& tunnel) {
    const int status = sendRequest(RK_CREATE, tunnel.data(), kNoBody);
    int id = 0;
    // A second tunnel under an id already open would mix two streams.
    if (status == 200 && parseTunnelId(answerBody, id) && !getTunnelByID(id)) {
        tunnel->setTunnelId(id);
        tunnel->setState(SocketTunnel::TS_RELAYING);
        sendResponse(tunnel.data(), 200, QStringLiteral("OK"));
        logInfo("Created tunnel successfully.");
        return;
    }
    // TS_STOPPED leaves the socket open, so the answer below still reaches the client; the socket
    // closes when cleanStoppedTunnels drops the tunnel.
    tunnel->setState(SocketTunnel::TS_STOPPED);
    // A 200 without a usable id is no success for the local client either.
    sendResponse(tunnel.data(), status == 200 ? 502 : status, QStringLiteral("Cannot Connect"));
    logWarning("Bad response in processWaitingAck, stop the tunnel.");
}

void TcpHttpProxyN::relayQueue() {
    // Before the body is packed: a new address drops what was queued for the old one.
    takeSettings();
    relayBody.clear();
    // Tunnels whose bytes ride in this body: if it is lost, their streams have a gap.
    QList<int> carried;
    while (!frameQueue->isEmpty()) {
        const QSharedPointer<TData> frame = frameQueue->takeFirst();
        try {
            // A frame that fails to pack is logged and left out, and packing goes on with the next
            // one.
            frame->appendTo(relayBody);
            // Close frames are not recorded, and an id can appear more than once.
            if (frame->type == TData::TYPE_DATA && !frame->bytes.isEmpty())
                carried.append(frame->tunnelId);
        } catch (const Exception& e) {
            logError2("TcpHttpProxyN::relayQueue:Exception: %1 while trying to build response to "
                      "HTTP Channel, by %2. Closing the connection.",
                      senderOf(e).constData(), getSocketInfo(listeningSocket.getSocket()).c_str());
        } catch (...) {
            logError1("TcpHttpProxyN::relayQueue:Unhandled C Exception while trying to build "
                      "response to HTTP Channel, by %1. Closing the connection.",
                      getSocketInfo(listeningSocket.getSocket()).c_str());
        }
    }

    const int status = sendRequest(RK_RELAY, nullptr, relayBody);
    if (status != 200) {
        logWarning1("Bad response (%1) in RelayQueue.", decimal(status).constData());
        for (const int id : carried) {
            // getTunnelByID finds only relaying tunnels, so a repeated id finds nothing once its
            // tunnel is stopped. stop(true) queues close frames that go with the next relay post.
            const QSharedPointer<SocketTunnel> tunnel = getTunnelByID(id);
            if (!tunnel)
                continue;
            tunnel->stop(true);
            logWarning1("TcpHttpProxyN::relayQueue: data of tunnel %1 lost, stop the tunnel.",
                        decimal(id).constData());
        }
        return;
    }
    deliverAnswer();
}

void TcpHttpProxyN::deliverAnswer() {
    const int size = answerBody.getCount();
    int offset = 0;
    TData::Frame frame;
    while (TData::readFrame(answerBody.items, size, offset, frame)) {
        // Ids that do not fit an int cannot match any tunnel.
        if (frame.tunnelId > static_cast<quint32>(INT_MAX))
            continue;
        const int id = static_cast<int>(frame.tunnelId);
        const QSharedPointer<SocketTunnel> tunnel = getTunnelByID(id);
        if (!tunnel)
            continue;
        if (frame.type == TData::TYPE_CLOSE) {
            // The state change does not close the socket, so data in the same frame is still
            // written; later frames for this id in the answer no longer find the tunnel.
            tunnel->setState(SocketTunnel::TS_STOPPED);
            logWarning1("Server reported that Tunnel %1 is closed.", decimal(id).constData());
        }
        if (frame.length > 0)
            tunnel->send(frame.data, frame.length);
    }
    // offset stops short of size when the trailing bytes do not form a whole frame.
    if (offset < size)
        logWarning1("TcpHttpProxyN::relayQueue: frame at offset %1 runs past the answer, the "
                    "rest is dropped.",
                    decimal(offset).constData());
}

QSharedPointer<SocketTunnel> TcpHttpProxyN::getTunnelByID(int id) {
    for (int i = 0; i < tunnels.size();) {
        const QSharedPointer<SocketTunnel>& tunnel = tunnels.at(i);
        // Null entries met on the way are removed as well.
        if (!tunnel) {
            tunnels.removeAt(i);
            continue;
        }
        if (tunnel->getState() == SocketTunnel::TS_RELAYING && tunnel->getTunnelId() == id)
            return tunnel;
        ++i;
    }
    return QSharedPointer<SocketTunnel>();
}

void TcpHttpProxyN::cleanStoppedTunnels() {
    // Dropping the list's pointer lets SocketTunnel's destructor close the client's socket.
    tunnels.erase(std::remove_if(tunnels.begin(), tunnels.end(),
                                 [](const QSharedPointer<SocketTunnel>& tunnel) {
                                     return !tunnel ||
                                            tunnel->getState() == SocketTunnel::TS_STOPPED;
                                 }),
                  tunnels.end());
}

// Requests

int TcpHttpProxyN::sendRequest(int kind, SocketTunnel* tunnel,
                               const Array<unsigned char, int>& body) {
    // Taking settings here too means create posts use the current URL.
    takeSettings();
    httpClient.addRequestHeader("Pragma", "no-cache");
    httpClient.addRequestHeader("Content-Type", "application/octet-stream");
    QString url;
    if (kind == RK_CREATE && tunnel)
        url = generateRequestUrl(requestUrl, tunnel->getTargetHost(), tunnel->getTargetPort());
    else if (kind == RK_RELAY)
        url = generateRequestUrl(requestUrl, QString(), 0);
    else
        return 0;

    // Both are cleared so that a failed post cannot leave a stale status or body to be read.
    httpClient.response.clear();
    answerBody.clear();
    try {
        httpClient.post(url.toLocal8Bit().constData(), body, answerBody);
        return httpClient.response.responseCode;
    } catch (const HttpClient::BadResponseException& e) {
        // The client refuses every answer but 200: the status is the caller's to judge.
        const int status = httpClient.response.responseCode;
        // A proxy's 407, for instance, is returned as 407 and reaches the create path's answer.
        // Status 0 or 200 here is logged and ends as 0.
        if (status != 0 && status != 200)
            return status;
        logError1("TcpHttpProxyN::sendRequest: Exception %1", senderOf(e).constData());
    } catch (const Exception& e) {
        logError1("TcpHttpProxyN::sendRequest: Exception %1", senderOf(e).constData());
    } catch (...) {
        logError("TcpHttpProxyN::sendRequest: Unhandled C Exception");
    }
    return 0;
}

QString TcpHttpProxyN::generateRequestUrl(const QString& url, const QString& host, quint16 port) {
    QString result = url;
    if (!host.isEmpty())
        result +=
            QStringLiteral("?host=") + QString::fromLatin1(host.toLocal8Bit().toPercentEncoding());
    if (port != 0)
        result += QStringLiteral("&port=") + QString::number(port);
    return result;
}

bool TcpHttpProxyN::parseTunnelId(const Array<unsigned char, int>& body, int& id) {
    const String text =
        HttpText::trimmed(reinterpret_cast<const char*>(body.items), body.getCount());
    if (text.isEmpty())
        return false;
    long long value = 0;
    for (int i = 0; i < text.length; ++i) {
        const char c = text.data[i];
        if (c < '0' || c > '9')
            return false;
        // The check runs after each digit, so value stays far within long long. For example,
        // "2147483648" fails on its last digit, and "42" (after trimming) gives 42.
        value = value * 10 + (c - '0');
        if (value > INT_MAX)
            return false;
    }
    // A text of only zeros is refused, since ids start at 1.
    if (value <= 0)
        return false;
    id = static_cast<int>(value);
    return true;
}

void TcpHttpProxyN::sendResponse(SocketTunnel* tunnel, int code, const QString& text) {
    if (!tunnel)
        return;
    const QByteArray answer =
        QStringLiteral("HTTP/1.1 %1 %2\r\n\r\n").arg(QString::number(code), text).toLatin1();
    tunnel->send(reinterpret_cast<const unsigned char*>(answer.constData()), answer.size());
}
