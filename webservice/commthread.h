#pragma once

#include "net/http/httpclient.h"
#include "net/http/securewebclient.h"
#include "net/proxy/configurationspool.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/polimorfevent.h"
#include "webservice/commthreadreceivers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <mutex>

class ConfigurationManager;
class Profile;
class RegistrationData;
class ReservationData;
class SessionRequest;
class XMLItem;

// What the web-service client needs of the controller. The controller implements it and installs
// itself with CommThread::setHost; without a host every request ends without an outcome.
class ICommThreadHost {
public:
    virtual ~ICommThreadHost() = default;
    // Any thread. Finds a way to `url`: true with `configuration` filled, true with it left unset
    // (type -1: a connection test is due), false when detection failed. Stored configurations it
    // tried are consumed from `walk`, so the caller goes on from there.
    virtual bool findConnection(QSharedPointer<ProxyInfo> configuration, const QString& url,
                                ConfigurationsPool::Walk& walk) = 0;
    // The program is quitting: requests are dropped.
    virtual bool isExiting() const = 0;
    // The account requests go out under: the account in use, or the free account.
    virtual void requestAccount(QString& user, QString& password) = 0;
    // GUI thread: the outcome of one request.
    virtual void onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int errorCode) = 0;

    // What the requests carry, read when a request is queued. The user name of the account in
    // use (the stored one, or the one the controller puts in its place); empty when there is none.
    virtual QString accountInUse() { return QString(); }
    // Whether requests go out under the free account.
    virtual bool usesFreeAccount() { return false; }
    // The screen name under which the user takes part in the current session.
    virtual QString currentScreenName() { return QString(); }

    // GUI thread, for a no-connection outcome: whether the main window shows, and the
    // connection-failure dialog's answer (1 to try again).
    virtual bool isMainWindowVisible() { return false; }
    virtual int showConnectionFailureDialog() { return 0; }
};

// The web-service client. Its request operations build one request each and queue it; the
// web-service thread takes the requests one at a time, first in first out, and sends them with
// connection fallback and credential questions; each outcome comes back on the GUI thread as a
// CommThreadEvent, which hands the reply, or the error, to the part that asked (onGUIEvent).
// Requests may be queued from any thread.
//
// The thread does not poll: queuing, requeuing and releasing the hold post one queued wake-up;
// a cycle takes one request and wakes the next cycle unless the queue is empty or held.
class CommThread : public QObject {
    Q_OBJECT
public:
    // Request codes.
    enum {
        SCHEDULER_LIST = 0,
        SCHEDULER_NEW = 1,
        SCHEDULER_UPDATE = 2,
        SCHEDULER_DELETE = 3,
        LOAD_PROFILES = 10,
        SAVE_PROFILE = 11,
        DELETE_PROFILE = 12,
        DOWNLOAD = 20,
        REGISTER_USER = 30,
        CHECK_FOR_UPDATES = 40,
        AUDIO_INIT_INFO = 50,
        TELCO_LIST = 60,
        TELCO_LIST_OFFLINE = 61,
        TELCO_LIST_WAITING_LOUNGE = 62,
    };
    // The retry counts of request 50 up to which the watchdog looks after it.
    static constexpr int AUDIO_WATCHED_RETRIES = 9;
    // Outcomes of a request.
    enum { SUCCESS = 0, NO_CONNECTION = 1, BAD_RESPONSE = 2, OTHER_FAILURE = 3 };
    // Interval of the voice-credential watchdog.
    static constexpr int AUDIO_WATCHDOG_MS = 15000;
    // With the main window hidden a request that found no connection is tried again after a
    // pause that starts here and doubles, up to the longest, while such outcomes follow each
    // other.
    static constexpr int RETRY_PAUSE_MS = 1000;
    static constexpr int RETRY_PAUSE_LIMIT_MS = 60000;
    // A request falls back to a direct connection at most this many times minus one.
    static constexpr int DIRECT_FALLBACK_LIMIT = 4;

    // The controller's settings store: the account, the addresses, the profiles and their replies.
    explicit CommThread(ConfigurationManager& configuration, QObject* parent = nullptr);
    ~CommThread() override;

    void setHost(ICommThreadHost* host) { this->host.store(host); }
    ICommThreadHost* getHost() const { return host.load(); }
    // Where replies go (GUI thread); without receivers they go nowhere.
    void setReceivers(ICommThreadReceivers* receivers) { this->receivers.store(receivers); }

    // The request catalogue. Each builds one request with the values of the moment and queues
    // it; the outcome comes back through the routing (onGUIEvent).
    // The account's scheduled sessions; the record is the context and stays the caller's until
    // the outcome has been handed back.
    void requestSchedulerList();
    void requestSchedulerNew(ReservationData* record);
    void requestSchedulerUpdate(ReservationData* record);
    void requestSchedulerDelete(ReservationData* record);
    // The account's profiles and features.
    void requestLoadProfiles();
    // The listed profile of that id; nothing is sent when the list has none.
    // The first loaded profile with that id; nothing when none is loaded.
    void requestSaveProfile(int id);
    void requestSaveProfile(const QSharedPointer<Profile>& profile);
    void requestDeleteProfile(int id);
    // A picture; the kind (0 waiting lounge, 1 welcome screen, 2 company logo) is the context.
    void requestDownload(const QString& url, int kind);
    // The account sign-up; the record is read during the call only.
    void requestRegisterUser(RegistrationData* registration);
    void requestCheckForUpdates();
    // Voice-conference credentials; the participant id is not sent.
    void requestAudioInitInfo(int sessionId, int participantId, QString version, int retry);
    void requestTelcoList(int sessionId, int participantId, int retry);
    void requestTelcoListOffline(int retry);
    void requestTelcoListForWaitingLounge(QString sessionKey, int retry);

    // Queues a request at the tail; the context comes back with the outcome.
    void sendRequest(int code, const XMLItem& body, void* context, bool showProgress);
    void sendRequest(int code, const QString& url, int context, bool showProgress);
    void sendRequest(int code, const QString& url, const XMLItem& body, void* context,
                     bool showProgress);
    // Puts a complete copy of the request at the head; null does nothing.
    void requeueRequest(QSharedPointer<SessionRequest> request);
    // Drops every queued request; they get no outcome.
    void emptyRequestQueue();
    // Takes the head of the queue, or null when it is empty.
    QSharedPointer<SessionRequest> takeNextRequest();
    int queuedCount();

    // The hold after a no-connection outcome: while set no request is taken. Releasing it wakes
    // the thread.
    bool isQueueHeld() const { return queueHeld.load(); }
    void setQueueHeld(bool held);

    bool isAudioInitInfoPending() const { return audioInitInfoPending.load(); }
    void setAudioInitInfoPending(bool pending) { audioInitInfoPending.store(pending); }
    // Watchdog ticks so far; a test seam sets the interval, possibly while the thread already runs.
    int watchdogTicks() const { return audioWatchdogTicks.load(); }
    void setWatchdogIntervalForTests(int milliseconds) { watchdogInterval.store(milliseconds); }
    // A test seam: the first and the longest pause before a retry with the main window hidden.
    void setRetryPauseForTests(int firstMs, int limitMs) {
        retryPauseFirst = firstMs;
        retryPauseLimit = limitMs;
        retryPause = firstMs;
    }
    // The pause the next hidden retry waits (GUI thread).
    int nextRetryPause() const { return retryPause; }

    // The stop request: the loop ends at its next cycle.
    void stopSignalled();
    void checkStopSignal();
    bool isStopRequested() const { return stopRequested.load(); }

    // One request from lookup to outcome, on the web-service thread.
    void executeRequest(QSharedPointer<SessionRequest> request);
    // Repairs an unusable configuration in place: a kind out of range, or any kind without host
    // or port, becomes a direct connection.
    static void checkForValidProxyParameters(QSharedPointer<ProxyInfo> configuration);
    // Asks the user through the controller; the answer goes into `configuration`. True when a
    // user name came back.
    bool askProxyAuthenticationInfo(QSharedPointer<ProxyInfo> configuration, bool needDomain);
    // Looks for a working configuration for `url` among the stored ones, then by detection, and
    // remembers it; `code` gets the validation's result (unchanged when nothing was validated).
    // The configuration found is left in `found` when given.
    void testConnection(const QString& url, int& code,
                        QSharedPointer<ProxyInfo> found = QSharedPointer<ProxyInfo>());

    // A request's URL without its query: what logs and the busy overlay show of it.
    static QString shownUrl(const QString& url);

    // The outcome of a request, on the GUI thread: the reply, or the error, goes to the
    // receivers of its code; a no-connection outcome then asks the user (or, with the main
    // window hidden, retries after a pause) and releases the hold.
    void onGUIEvent(const QSharedPointer<SessionRequest>& request, int errorCode);

    // The watchdog's look at the voice widget, on the GUI thread: a request 50 still pending
    // while the voice widget exists without an address is reported to it as failed (-1).
    void checkAudioInitInfo();

signals:
    void doRun();
    void doReleaseHold();
    void askProxyAuthenticationInfo(QString proxyHost, quint16 proxyPort,
                                    ProxyInfo::ProxyType proxyType, char* username,
                                    int maxUsernameSize, char* password, int maxPasswordSize,
                                    char* domain, int maxDomainSize);
    void proxyAuthenticationFailed();

public slots:
    void onStarted();
    void onFinished();

protected slots:
    void onRun();
    void onTimeoutCheckAudioInitInfo();
    void onReleaseHold();

protected:
    // One transport attempt through `configuration`: a plain GET of the request's URL, or the
    // encrypted post to the web service (the mirror when `useAlternate` is not 0). Throws what the
    // transport throws; on success the configuration is remembered as working.
    virtual void processUrl(QSharedPointer<ProxyInfo> configuration,
                            QSharedPointer<SessionRequest> request, int useAlternate);
    // Hands the outcome to the GUI thread.
    void postOutcome(const QSharedPointer<SessionRequest>& request, int errorCode);

private:
    // Request bodies: the two command items, then the account's "uid" in the Text form.
    XMLItem commandBody(const char* command, const char* subName, const char* subCommand,
                        const QString& uid) const;
    void requestScheduler(int code, const char* command, ReservationData* record);
    // The values read from the controller; without one, the stored account and no screen name.
    QString accountUserName() const;
    void enqueue(QSharedPointer<SessionRequest> request, bool atHead);
    // Posts one wake-up unless one is pending.
    void wake();
    // A watchdog tick when one is due.
    void tickIfDue();
    // The receivers' calls of one outcome.
    void routeSuccess(const SessionRequest& request, ICommThreadReceivers* to);
    void routeFailure(const SessionRequest& request, int errorCode, ICommThreadReceivers* to);
    // What follows a no-connection outcome.
    void connectionFailure(const QSharedPointer<SessionRequest>& request);
    // Releases the hold once `milliseconds` have passed, on the web-service thread.
    void releaseHoldAfter(int milliseconds);

    ConfigurationManager& configuration;
    std::atomic<ICommThreadHost*> host{nullptr};
    std::atomic<ICommThreadReceivers*> receivers{nullptr};
    // The hidden retry's pause (GUI thread only).
    int retryPauseFirst = RETRY_PAUSE_MS;
    int retryPauseLimit = RETRY_PAUSE_LIMIT_MS;
    int retryPause = RETRY_PAUSE_MS;
    // GUI thread: the user cancelled the connection-failure dialog, and the service has not
    // answered since.
    bool failureDeclined = false;
    // The pause handed to the web-service thread's timer.
    std::atomic<int> holdReleaseMs{0};
    std::mutex queueMutex;
    QList<QSharedPointer<SessionRequest>> requestQueue;
    // Orders the thread's end before the object's destruction for thread checkers, which do not
    // see QThread::wait().
    std::mutex lifeMutex;
    SecureWebClient secureWebClient;
    HttpClient urlClient;
    std::atomic<bool> queueHeld{false};
    QSharedPointer<QTimer> audioInitInfoTimer;
    std::atomic<bool> audioInitInfoPending{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> wakePending{false};
    std::atomic<int> audioWatchdogTicks{0};
    std::atomic<int> watchdogInterval{AUDIO_WATCHDOG_MS};
    // Since the last watchdog tick; a busy queue keeps the timer from firing, so the cycles
    // tick for it when it is due.
    QElapsedTimer sinceTick;
};

// A watchdog tick's look at the voice widget, run on the GUI thread by the controller's event
// switch.
class AudioWatchdogEvent : public PolimorfEvent {
public:
    explicit AudioWatchdogEvent(CommThread* client);
    void executeEvent() override;

private:
    const QPointer<CommThread> client;
};

// The outcome of one request, run on the GUI thread by the controller's event switch.
class CommThreadEvent : public PolimorfEvent {
public:
    CommThreadEvent(QSharedPointer<QObject> request, int errorCode, ICommThreadHost* host);
    void executeEvent() override;

    const int errorCode;
    const QSharedPointer<QObject> request;

private:
    ICommThreadHost* const host;
};
