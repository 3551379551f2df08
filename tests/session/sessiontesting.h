#pragma once
// Shared pieces of the session connection tests: a listener that records every call, a session
// whose server address comes from a loopback session server, and the process's proxy manager
// with its pool in a temporary folder.

#include "net/proxy/proxymanager.h"
#include "runtime/xpacketzipaes.h"
#include "session/sessioncommunicator.h"
#include "tests/support/calllog.h"
#include "tests/support/loopback.h"
#include "tests/support/sessionserver.h"

#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The configuration a create or a join starts from: straight to the server, no proxy.
inline QSharedPointer<ProxyInfo> directConfiguration() {
    return QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0,
                                             QString(), QString(), QString(), QString());
}

// Records each call as one line, "name arg1 arg2 ...".
class RecordingListener : public ISessionEventListener, public CallLog {
public:
    bool has(const QString& prefix) const { return count(prefix) > 0; }
    // Session steps take longer than a relay's: the wait's default is longer.
    bool waitFor(const QString& prefix, int ms = 10000, int times = 1) const {
        return CallLog::waitFor(prefix, ms, times);
    }
    // The credentials the proxy questions answer with (empty: declined), for as many questions as
    // `answersLeft` says (negative: every one); later questions are declined.
    QByteArray user, password, domain;
    std::atomic<int> answersLeft{-1};

    void onSessionCreated(const QString& key, int a, int b) override {
        add(QStringLiteral("onSessionCreated %1 %2 %3").arg(key).arg(a).arg(b));
    }
    void onSessionCreateFailed(int c, const QString& r) override {
        add(QStringLiteral("onSessionCreateFailed %1 %2").arg(c).arg(r));
    }
    void onJoinSuccess() override { add("onJoinSuccess"); }
    void onJoinFailed(int c, const QString& r) override {
        add(QStringLiteral("onJoinFailed %1 %2").arg(c).arg(r));
    }
    void onJoinCancelled() override { add("onJoinCancelled"); }
    void onServerUnreachable() override { add("onServerUnreachable"); }
    void onUnableToCommunicate() override { add("onUnableToCommunicate"); }
    void onTestingConnection(int a) override {
        add(QStringLiteral("onTestingConnection %1").arg(a));
    }
    void onTestingConnectionCompleted() override { add("onTestingConnectionCompleted"); }
    void onTestingConnectionFailed() override { add("onTestingConnectionFailed"); }
    void onDistributedServersError(int c) override {
        add(QStringLiteral("onDistributedServersError %1").arg(c));
    }
    void onProxyAuthenticationRequired(const QString& host, unsigned short port,
                                       ProxyInfo::ProxyType type, char* u, int us, char* p,
                                       int ps) override {
        add(QStringLiteral("onProxyAuthenticationRequired %1 %2 %3 %4 %5")
                .arg(host)
                .arg(port)
                .arg(int(type))
                .arg(us)
                .arg(ps));
        if (answersLeft == 0)
            return;
        --answersLeft;
        qstrncpy(u, user.constData(), us);
        qstrncpy(p, password.constData(), ps);
    }
    void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port,
                                           ProxyInfo::ProxyType type, char* u, int us, char* p,
                                           int ps, char* d, int ds) override {
        add(QStringLiteral("onProxyNTLMAuthenticationRequired %1 %2 %3")
                .arg(host)
                .arg(port)
                .arg(int(type)));
        if (answersLeft == 0)
            return;
        --answersLeft;
        qstrncpy(u, user.constData(), us);
        qstrncpy(p, password.constData(), ps);
        qstrncpy(d, domain.constData(), ds);
    }
    void onProxyAuthenticationFailed() override { add("onProxyAuthenticationFailed"); }
    void onUnknownProxyAuthenticationRequired(const QString&, unsigned short,
                                              ProxyInfo::ProxyType) override {
        add("onUnknownProxyAuthenticationRequired");
    }
    void onPasswordProtectedSession() override { add("onPasswordProtectedSession"); }
    void onWaitingOrganizer(const char* session) override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            notice = session ? session : "";
        }
        add("onWaitingOrganizer");
    }
    // The session text of the last waiting notice.
    QByteArray waitingNotice() const {
        std::lock_guard<std::mutex> lock(mutex);
        return notice;
    }
    void onConnectionLost() override { add("onConnectionLost"); }
    void onSessionReconnected() override { add("onSessionReconnected"); }
    void onReconnectFailed(int c, const QString& r) override {
        add(QStringLiteral("onReconnectFailed %1 %2").arg(c).arg(r));
    }
    void onDisconnectedByPresenter() override { add("onDisconnectedByPresenter"); }
    void onSessionLeft() override { add("onSessionLeft"); }
    void onSessionEnded() override { add("onSessionEnded"); }
    void onSysModuleMessage(int s, unsigned char c, const unsigned char*, int l) override {
        add(QStringLiteral("onSysModuleMessage %1 %2 %3").arg(s).arg(c).arg(l));
    }
    void onModuleMessage(int s, unsigned char c, const unsigned char*, int l) override {
        add(QStringLiteral("onModuleMessage %1 %2 %3").arg(s).arg(c).arg(l));
    }
    void onPartyJoined(const QString& name, int id, bool flag, const char* features) override {
        add(QStringLiteral("onPartyJoined %1 %2 %3 %4")
                .arg(name)
                .arg(id)
                .arg(flag)
                .arg(features ? QString::fromLatin1(features) : QStringLiteral("(null)")));
    }
    void onPartyLeft(const QString& name, int id, bool flag) override {
        add(QStringLiteral("onPartyLeft %1 %2 %3").arg(name).arg(id).arg(flag));
    }
    void onPartyDisconnected(const QString& name, int id, bool flag) override {
        add(QStringLiteral("onPartyDisconnected %1 %2 %3").arg(name).arg(id).arg(flag));
    }
    void onPartyReconnected(const QString& name, int id, bool flag, const char* features) override {
        add(QStringLiteral("onPartyReconnected %1 %2 %3 %4")
                .arg(name)
                .arg(id)
                .arg(flag)
                .arg(features ? QString::fromLatin1(features) : QStringLiteral("(null)")));
    }
    void onOrganizerInfo(int id, bool flag) override {
        add(QStringLiteral("onOrganizerInfo %1 %2").arg(id).arg(flag));
    }
    void onPresenterInfo(int id, bool flag) override {
        add(QStringLiteral("onPresenterInfo %1 %2").arg(id).arg(flag));
    }
    void onSessionExpireInfo(ISession::SessionExpireType type, int seconds) override {
        add(QStringLiteral("onSessionExpireInfo %1 %2").arg(int(type)).arg(seconds));
    }
    void onBecomeOrganizer() override { add("onBecomeOrganizer"); }
    void onAskBecomePresenter(int id, const QString& name, bool remoteControl) override {
        add(QStringLiteral("onAskBecomePresenter %1 %2 %3").arg(id).arg(name).arg(remoteControl));
    }
    void onCancelBecomePresenter() override { add("onCancelBecomePresenter"); }
    void onBecomePresenterOK() override { add("onBecomePresenterOK"); }
    void onBecomePresenterDenied(int code, const QString& description) override {
        add(QStringLiteral("onBecomePresenterDenied %1 %2").arg(code).arg(description));
    }
    void onReqStopPresenter() override { add("onReqStopPresenter"); }
    void onReqStartPresenter() override { add("onReqStartPresenter"); }
    void onRespStopPresenterOK() override { add("onRespStopPresenterOK"); }
    void onRespStartPresenterOK() override { add("onRespStartPresenterOK"); }
    void onRespStartPresenterFail() override { add("onRespStartPresenterFail"); }

private:
    mutable std::mutex mutex;
    QByteArray notice;
};

// A session whose server lookup answers with a fixed server (the loopback session server).
class LoopbackSession : public SessionCommunicator {
public:
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;
    int id = 0;
    // The lookup reply's maximum reconnect time.
    int reconnectLimit = 120;
    // The lookup reply's tunnel address.
    QString tunnelUrl;
    // What the lookup throws instead of answering (0: nothing; 1: an ordinary failure; 2: the
    // session is reserved and waits for its presenter).
    std::atomic<int> lookupFailure{0};
    std::atomic<int> lookups{0};
    // The attempt number of every lookup, in order.
    std::vector<int> attempts() const {
        std::lock_guard<std::mutex> lock(attemptsMutex);
        return attemptsSeen;
    }

protected:
    void prepareServerAddress(QSharedPointer<ProxyInfo>, int attempt) override {
        ++lookups;
        {
            std::lock_guard<std::mutex> lock(attemptsMutex);
            attemptsSeen.push_back(attempt);
        }
        if (lookupFailure == 1)
            throw IOException();
        if (lookupFailure == 2)
            throw CancelJoinException();
        sessionServerHost = host;
        tcpHttpUrl = tunnelUrl;
        sessionServerPort = port;
        sessionID = id;
        maxReconnectTime = reconnectLimit;
    }

private:
    mutable std::mutex attemptsMutex;
    std::vector<int> attemptsSeen;
};

// The process's proxy manager with an empty pool in a temporary folder.
class ProxyPoolFolder {
public:
    ProxyPoolFolder() {
        ProxyManager::Instance()->initializeProxyConfigurationsPool(
            dir.path(), QStringLiteral("connections.ini"), QString(), QString());
        ProxyManager::Instance()->m_configurationsPool.clear();
    }
    ~ProxyPoolFolder() { ProxyManager::Instance()->m_configurationsPool.clear(); }
    void store(const ProxyInfo& p) {
        ProxyManager::Instance()->m_configurationsPool.add(QSharedPointer<ProxyInfo>::create(p));
    }
    QTemporaryDir dir;
};

// A session channel on one end of a loopback pair, with a fixed key: `peer` reads and writes the
// other end as the session server would. For tests that watch what reaches the wire while the
// session's own thread does not run.
struct ChannelOnLoopback {
    explicit ChannelOnLoopback(SessionChannel& channel) : peer(pair.client.getSocket()) {
        ByteArray key;
        for (int i = 0; i < 32; ++i)
            key.append(static_cast<unsigned char>(i * 5 + 3));
        const int socket = pair.server.getSocket();
        pair.server.setSocket(0); // the channel owns it now
        channel.attach(socket, key, false);
        peer.zipAesFilter.aes.makeKey(key.items, key.count, 16);
        peer.timeout = 5000;
    }
    LoopbackPair pair;
    XPacketZipAes peer;
};

// The session's screen channel on loopback.
struct ScreenChannelOnLoopback : ChannelOnLoopback {
    explicit ScreenChannelOnLoopback(SessionCommunicator& session)
        : ChannelOnLoopback(session.screenChannel) {}
};

// Runs `action` on the thread that closes `channel`, at the moment the close drops what the
// channel had received: its socket is closed by then and what it had queued to send is gone. The
// action rides on a received packet that nobody takes, so the close is what lets it go. Once this
// object is gone the action no longer runs.
class AtClose {
public:
    AtClose(SessionChannel& channel, std::function<void()> action)
        : armed(std::make_shared<std::atomic<bool>>(true)),
          done(std::make_shared<std::atomic<bool>>(false)) {
        auto run = [armed = armed, done = done, action = std::move(action)](PData* packet) {
            delete packet;
            if (armed->exchange(false)) {
                action();
                *done = true;
            }
        };
        channel.putIntoReceiveQueue(QSharedPointer<PData>(new PData(), run));
    }
    ~AtClose() { *armed = false; }
    AtClose(const AtClose&) = delete;
    AtClose& operator=(const AtClose&) = delete;
    bool ran() const { return *done; }

private:
    std::shared_ptr<std::atomic<bool>> armed;
    std::shared_ptr<std::atomic<bool>> done;
};

// One participant: a session with its recording listener, its thread running.
struct Member {
    // `prepare` sets up the session (its file managers, say) before its thread starts.
    explicit Member(const SessionServer& server,
                    const std::function<void(SessionCommunicator&)>& prepare = nullptr) {
        session.port = server.port();
        session.id = server.sessionId();
        session.setEventListener(&listener);
        session.applicationId = "Pandello+ 5.3.0 test";
        if (prepare)
            prepare(session);
        session.initialize();
        session.start();
    }
    ~Member() { session.stop(true); }
    void create(const SessionServer& server) {
        session.screenName = QStringLiteral("Org");
        session.createSession(QStringLiteral("user"), QStringLiteral("pw"), server.sessionKey(),
                              QString(), false, false);
    }
    void join(const SessionServer& server, const QString& name = QStringLiteral("AB")) {
        session.joinSession(QString(), server.sessionKey(), QString(), name, false);
    }
    // Joins and waits until the server holds both channels; the party id, or 0 when that did not
    // happen.
    int joinBound(const SessionServer& server) {
        join(server);
        if (!listener.waitFor("onJoinSuccess"))
            return 0;
        return bound(server) ? session.partyId.load() : 0;
    }
    int id() const { return session.partyId; }
    // Waits until the server holds both channels of this participant.
    bool bound(const SessionServer& server) const {
        const int party = session.partyId;
        return party > 0 && server.waitUntil(
                                [&](const std::map<int, SessionServer::Participant>& all) {
                                    return all.count(party) && all.at(party).connected[0] &&
                                           all.at(party).connected[1];
                                },
                                5000);
    }
    // The next packet on the control (or screen) receive list that begins with `code`; empty
    // when none came within `ms`.
    QByteArray next(unsigned char code, bool screen = false, int ms = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            QSharedPointer<PData> packet;
            const int length =
                screen ? session.receiveScreen(packet) : session.receiveControl(packet);
            if (length > 0 && packet->data.items[0] == code)
                return QByteArray(reinterpret_cast<const char*>(packet->data.items), length);
        }
        return QByteArray();
    }
    // Queues raw bytes as a packet, bypassing the session's own writers.
    void queue(const QByteArray& bytes, bool screen = false) {
        auto packet = QSharedPointer<PData>::create(
            reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        (screen ? session.screenChannel : session.controlChannel).send(packet);
    }
    bool relaying() const {
        return eventually(
            [&] { return session.getConnectionState() == SessionCommunicator::CS_RELAY; });
    }
    RecordingListener listener;
    LoopbackSession session;
};
