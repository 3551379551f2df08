#pragma once
#include "net/proxy/proxyinfo.h"
#include "runtime/exception.h"
#include "runtime/string.h"
#include "runtime/thread.h"
#include "session/ifiletransfer.h"
#include "session/isession.h"
#include "session/isessioneventlistener.h"
#include "session/isessionrecorder.h"
#include "session/packetpool.h"
#include "session/pdata.h"
#include "session/serverconnector.h"
#include "session/sessionchannel.h"
#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class ConfigurationsPool;

// The participant's one connection to a session: the session object and its thread. The thread
// alone opens, reads and writes the CONTROL and SCREEN channels; other threads store parameters
// and move the connection state, and the thread does the work at its next turn: create or join
// (server address, connection, handshake), the relay loop with its keep-alive and idle checks,
// reconnection, leaving and ending. Outcomes reach the application through one listener, always
// on the session thread.
//
// The connection state is the hand-over between the threads: an atomic moved by
// compare-exchange, so a cancel written by another thread between a check and the move to
// relaying is never overwritten. Every wait of the thread also ends on its stop request, so
// stopping it while connected, reconnecting or waiting returns within about a second.
class SessionCommunicator : public ISession, public Thread {
    Q_OBJECT
public:
    PANDELLO_EXCEPTION(IdleException, Exception);
    PANDELLO_EXCEPTION(CancelConnectProcessException, Exception);
    PANDELLO_EXCEPTION(CancelJoinException, Exception);
    PANDELLO_EXCEPTION(DistributedServersException, Exception);
    PANDELLO_EXCEPTION(ServerUrlException, Exception);

    enum ConnectionState {
        CS_IDLE = 0,
        CS_RELAY = 1,
        CS_CREATING_SESSION = 2,
        CS_JOINING_SESSION = 3,
        CS_RECONNECTING = 4,
        CS_CANCELLING = 5,
        CS_LEAVING_SESSION = 6,
    };

    // Size of each credentials buffer announced to the listener (one more byte is kept for the
    // terminating zero).
    static constexpr int CREDENTIAL_SIZE = 512;

    explicit SessionCommunicator(QObject* parent = nullptr);
    ~SessionCommunicator() override;

    bool initSession(int sessionId, XMLItem& reply) override;
    void run() override;
    bool autoDelete() override { return false; }

    // A null listener stands for one that ignores everything (and declines every question).
    void setEventListener(ISessionEventListener* listener);
    ISessionEventListener* getEventListener() const { return eventListener.load(); }
    void setFileReceiveListener(IFileReceive* listener);
    void setFileSendListener(IFileSend* listener);
    // Installs the file-transfer managers (owned from here on); until then idle ones serve.
    // Called before the thread starts.
    void setFileManagers(std::unique_ptr<IFileSendManager> send,
                         std::unique_ptr<IFileReceiveManager> receive);
    IFileSendManager& getFileSendManager() { return *fileSendManager; }
    IFileReceiveManager& getFileReceiveManager() { return *fileReceiveManager; }
    void setRecorder(ISessionRecorder* recorder);
    ISessionRecorder* getRecorder() const { return recorder.load(); }
    // A URL already in the list is not added again.
    void addServerUrl(const QString& url);
    void emptyServerUrls() { serverUrls.clear(); }
    QStringList getServerUrls() const { return serverUrls; }

    void createSession(const QString& userName, const QString& userPassword,
                       const QString& sessionKey, const QString& sessionPassword, bool strictKey,
                       bool keepSessionState);
    void joinSession(const QString& userName, const QString& sessionKey,
                     const QString& sessionPassword, const QString& screenName,
                     bool keepSessionState);
    void leaveSession();
    void sendLeaveSession();
    void endSession();
    void disconnect();
    void doCancelConnection();
    void checkCancelConnect() const;
    void onIdle();
    // Writes what the control channel still holds, at the thread's end.
    void flushControl();

    int getConnectionState() const { return connectionState.load(std::memory_order_acquire); }
    // Test seam: puts the communicator into a connection state without a connection.
    void setConnectionStateForTests(int state) { setState(state); }
    // Test seam: the relay loop's longest wait on quiet sockets (a minute, only a guard: the
    // keep-alive and idle deadlines end it when they come first, and a packet to send, a new
    // state or the thread's stop request wakes it), read at every turn.
    void setRelayWaitForTests(int ms) { relayWaitMillis.store(ms); }
    // The session password asked for during a join: the password first, then the flag.
    void supplyPassword(const QString& password);
    bool isPasswordSupplied() const { return passwordSupplied.load(std::memory_order_acquire); }
    bool isEndRequested() const { return endRequested.load(std::memory_order_acquire); }

    // Relay loop and keep-alive.
    void doRelay();
    void updateExpireTime();
    // The deadlines as from the last packet a relay read off the screen channel itself, when
    // that came after the last this thread saw.
    void followScreenReceive();
    void checkExpireTime();
    // The relay loop's wait on quiet sockets: until the next keep-alive or idle deadline, at most
    // the longest wait.
    int relayWait() const;
    void sendControlPing();
    void sendScreenPing();

    // Connection.
    void connectToServer(QSharedPointer<ProxyInfo> proxy, bool reconnecting);
    // Finds and stores a working connection configuration for `url`.
    void testVESKConnection(const QString& url);

    // Server lookup: the walk over the web-service URLs and the connection test.
    void getNextServerUrl();
    void testWebConnection();
    // The size of the primary screen sent with a create. The default reads the primary screen
    // of a GUI application and gives 0x0 without one.
    void setScreenSizeProvider(std::function<QSize()> provider);
    // Told, on the thread that made the change, each time the connection state goes back to idle
    // (a create or join refused or failed, a leave done): views that read the state look again.
    // Set while the session's thread does not run.
    void setIdleObserver(std::function<void()> observer) { idleObserver = std::move(observer); }

    // Dispatch of received packets (session thread) and the relay threads' side.
    void onControlData(QSharedPointer<PData> packet);
    void onScreenData(QSharedPointer<PData> packet);
    // The relay threads' side: the next received packet's length (0 when none came within `ms`;
    // a packet arriving, or a wake of the channel, ends the wait at once).
    int receiveControl(QSharedPointer<PData>& packet, int ms = 10);
    int receiveScreen(QSharedPointer<PData>& packet, int ms = 10);

    // Module messages between participants (any thread), and their reception (session thread).
    void sendModuleMessage(unsigned char code, int recipient, const unsigned char* data,
                           int length);
    void sendModuleMessage(unsigned char code, const Array<int, int>& recipients,
                           const unsigned char* data, int length);
    // A module message to one recipient whose payload of `length` bytes the caller writes in
    // place, from `payload` on, before queueing it with queueModuleMessage; the caller may cut
    // the payload shorter by lowering the packet's count. Saves copying a large payload.
    QSharedPointer<PData> prepareModuleMessage(unsigned char code, int recipient, int length,
                                               unsigned char*& payload);
    void queueModuleMessage(QSharedPointer<PData> packet);
    void onRawModuleMessage(QSharedPointer<PData> packet);
    void onSysModuleMessage(int sender, unsigned char code, const unsigned char* data, int length);
    void onModuleMessage(int sender, unsigned char code, const unsigned char* data, int length);

    // The presenter switch between participants (GUI thread, the refusal also session thread).
    void sendBecomePresenterRequest(int participant, bool remoteControl);
    void cancelBecomePresenterRequest();
    void sendBecomePresenterOK();
    void sendBecomePresenterDenied(int code, const char* description);

    // Role and moderation requests to the server (GUI thread).
    void sendInitOrganizerRequest();
    void lockSession();
    void unlockSession();
    void disconnectViewer(int viewer);
    void sendSwitchOrganizer(int viewer);
    void sendStopPresenterRequest();
    void sendStopPresenterOK();
    void sendStartPresenterRequest(int participant);
    void sendStartPresenterOK();
    void sendStartPresenterFail();

    // The server's order to move to another server: the whole packet, command byte included.
    void onRequestChangeServer(const unsigned char* data, int length);
    // Reads "host:port" (a port of 1 to 65535) from the address text of that order, which ends at
    // `length` or at a zero byte; false for anything else.
    static bool parseServerAddress(const unsigned char* text, int length, QString& host, int& port);

    // Voice captured and played, handed to the recorder (voice engine's thread). `samples` holds
    // sampleCount x channels 16-bit samples.
    void onAudioDataCapture(QSharedPointer<QByteArray> samples, int sampleCount, int channels);
    void onAudioDataSpeaker(QSharedPointer<QByteArray> samples, int sampleCount, int channels);

    // File transfer (GUI thread).
    void sendFilesTo(int participant, const Array<QString, int>& files);
    void sendFilesTo(const Array<int, int>& participants, const Array<QString, int>& files);
    // Answers an offer file by file. An accepted file is saved under `folder` with the offered
    // name reduced to a safe last component; a name that reduces to nothing is refused.
    void acceptFileTransfer(int sender, const QString& screenName, const QString& folder,
                            Array<FileRequestInfo, int>& files, bool accept);
    // The offered name as a file name inside the target folder: its last component, without
    // control characters; empty when nothing safe is left.
    static QString safeFileName(const QString& offered);
    void cancelAllFileTransfers(int participant);
    void cancelAllFileTransfers();

    // Public data the controller reads or writes.
    String applicationId;
    QString userName;
    QString userPassword;
    QString screenName;
    bool hasHtmlPanel = false;
    bool strictKey = false;
    std::atomic<int> partyId{0};
    std::atomic<bool> organizer{false};
    std::atomic<int> presenterId{0};
    std::atomic<int> organizerId{0};
    bool invisible = false;
    QList<QString> serverUrls;
    int urlIndex = 0;
    QString currentServerUrl;
    QString sessionServerHost;
    int sessionServerPort = 0;
    // The session server's tunnel address from the lookup.
    QString tcpHttpUrl;
    int connectionTestAttempt = 0;
    // The participant this side asked to become presenter, and the one whose request to this side
    // awaits an answer (0: none). Written by the GUI thread and the session thread.
    std::atomic<int> becomePresenterTargetId{0};
    std::atomic<int> becomePresenterSenderId{0};
    // The asker this side last said yes to: its withdrawal may cross the yes on the way, and the
    // start this side waits for then never comes.
    std::atomic<int> becomePresenterAcceptedId{0};
    // Seconds allowed for one connection of both channels.
    int sessionEstablishmentTimeout = 40;

    ServerConnector connector;
    SessionChannel controlChannel;
    SessionChannel screenChannel;

protected:
    // The server lookup: fills host, port, session id and limits for this attempt (an attempt of
    // 1 or more asks for another server). Without a lookup there is no server to reach.
    virtual void prepareServerAddress(QSharedPointer<ProxyInfo> proxy, int attempt);
    // Withdraws a half-made session from the web service.
    virtual void clearCreatedSession(QSharedPointer<ProxyInfo> proxy);
    // One exchange with the web service at the current server URL through `proxy`; `uid` and
    // `password` key the encrypted transport.
    virtual void postWebRequest(const QString& uid, const QString& password,
                                QSharedPointer<ProxyInfo> proxy, const XMLItem& request,
                                XMLItem& reply);

    // The listener, or the one that ignores everything.
    ISessionEventListener& listener() const;
    ISessionRecorder& rec() const { return *recorder.load(); }

    void onCreateSession();
    void onJoinSession();
    void onReconnectSession();

protected:
    void onStopRequested() override { relayWake.signal(); }

private:
    void resetSession();
    void setState(int state) {
        const int before = connectionState.exchange(state, std::memory_order_acq_rel);
        relayWake.signal();
        if (state == CS_IDLE && before != CS_IDLE)
            tellIdle();
    }
    void tellIdle() {
        if (idleObserver)
            idleObserver();
    }
    // Moves the state only when it is still `from`.
    bool moveState(int from, int to);
    void closeChannels();
    // Closes both channels for a connection that is made again: what is said meanwhile waits for
    // it.
    void suspendChannels();
    // Records and queues a one-byte control request.
    void sendControlCommand(unsigned char code);
    void queueControl(QSharedPointer<PData> packet);
    void queueScreen(QSharedPointer<PData> packet);
    // Module messages reuse their packets.
    PacketPool modulePackets;
    static QSharedPointer<PData> makePing(unsigned char code);
    void handleRunException(bool isException, const QString& sender);
    void askCredentials(QSharedPointer<ProxyInfo> proxy, bool ntlm, const QString& sender);
    // Reports credentials the proxy refused and asks for them again; `caller` opens the log line.
    void askCredentialsAgain(QSharedPointer<ProxyInfo> proxy,
                             const ProxyClient::ProxyAuthenticationFailedException& refusal,
                             const char* caller);
    // Lookup steps.
    bool composeLookupRequest(const ProxyInfo& proxy, int retry, XMLItem& request, QString& uid,
                              QString& password, int& kind);
    void evaluateLookupReply(QSharedPointer<ProxyInfo> proxy, XMLItem& reply, int kind);
    void awaitSessionPassword();
    void testConnection(const QString& url, bool checkChannel, const char* caller);

    // Dispatch handlers.
    void onSessionLeft();
    void onNotificationSessionEnd();
    void onReqDiconnectViewer();
    void onNotificationParty(const PData& packet);
    void onNotificationRole(const PData& packet);
    void onSessionExpireInfo(const PData& packet);

    // Module message handlers (session thread); each takes the envelope's sender.
    // The become-presenter handlers return false for a message they dropped.
    bool onAskBecomePresenter(int sender, const unsigned char* data, int length);
    bool onCancelBecomePresenter(int sender);
    bool onBecomePresenterOK(int sender);
    bool onBecomePresenterDenied(int sender, const unsigned char* data, int length);
    void onSendFileModuleMessage(int sender, const unsigned char* data, int length);
    void onSendFileAccepted(int sender, const unsigned char* data, int length);
    void onSendFileDeclined(int sender, const unsigned char* data, int length);
    void onFileSendCancel(int sender, const unsigned char* data, int length);
    // Records and queues a control request followed by a participant id text.
    void sendControlRequest(unsigned char code, int participant);

    std::atomic<bool> endRequested{false};
    // Ends the relay loop's wait as soon as a packet is queued, the state changes or the thread
    // is asked to stop.
    WakeEvent relayWake;
    std::atomic<int> relayWaitMillis{60000};
    // The last screen packet's time the deadlines were set from.
    int64_t screenReceiveSeen = 0;
    std::atomic<int> connectionState{CS_IDLE};
    std::function<void()> idleObserver;
    std::atomic<bool> passwordSupplied{false};
    std::atomic<ISessionEventListener*> eventListener{nullptr};
    std::atomic<ISessionRecorder*> recorder;
    std::unique_ptr<IFileSendManager> fileSendManager;
    std::unique_ptr<IFileReceiveManager> fileReceiveManager;
    std::function<QSize()> screenSizeProvider;
};
