#pragma once

#include "runtime/array.h"
#include "runtime/string.h"
#include "session/isessioneventlistener.h"
#include "session/pdata.h"
#include "viewer/controlevent.h"
#include "viewer/specialkeysstate.h"
#include "viewer/viewercontrolchannel.h"
#include "viewer/viewerscreenchannel.h"

#include <QList>
#include <QQueue>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <mutex>

class IViewerEventListener;
class IViewerView;
class QEvent;
class SessionCommunicator;

// The viewer's side of a session. One instance lives as long as the program: the controller
// gives it the viewer window and its listener, starts its two relay threads once, and attaches
// it to the session whenever the program views. While attached it passes the session's events
// on to the listener, pulls and decodes the presenter's screen (screen relay), polls the
// presenter's mouse and carries remote control (control relay), and keeps the viewer's input as
// remote-control records between the GUI thread that queues them and the control relay that
// sends them in batches.
//
// Threads: session events come on the session thread, the relays run on their own, input and
// the attach and detach calls come from the GUI thread. The flags shared between them are
// atomics; the input queue is under its own mutex and the own participant data under another.
class ViewerCommunicator : public ISessionEventListener {
    Q_OBJECT

public:
    static constexpr int MAX_QUEUED_EVENTS = 10000;
    static constexpr int STATUS_COUNT = 13;

    explicit ViewerCommunicator(QObject* parent = nullptr);
    ~ViewerCommunicator() override;

    // Prepares and starts both relay threads (control first), once.
    void start();
    void stop(bool wait);

    void setView(IViewerView* view);
    IViewerView* getView() const { return view.load(); }
    void setEventListener(IViewerEventListener* listener);
    IViewerEventListener* getEventListener() const { return eventListener.load(); }
    void setScreenName(const QString& name);
    QString getScreenName() const;
    int getParticipantId() const { return participantId.load(); }
    String getApplicationId() const;

    // Session role. `known`: the session's own id and name are valid already (the viewer takes
    // the role back inside a running session); otherwise they come with the join.
    void attachSession(SessionCommunicator* session, bool known);
    void detachSession();
    SessionCommunicator* getSession() const { return session.load(); }
    bool isConnected() const;
    void syncParticipantData();
    void leaveSession();
    void endSession();

    void setStatus(int status);
    int getStatus() const { return status.load(); }
    QString getStatusText(int status) const;
    bool isPaused() const { return paused.load(); }
    void setPause(bool pause) { paused = pause; }
    bool isRemoteControlActive() const { return remoteControlActive.load(); }
    void setRemoteControlActive(bool active) { remoteControlActive = active; }

    // Commands on the control channel, each handed to the session recorder first; without an
    // attached session nothing is sent.
    void sendCommand(unsigned char code);
    void sendCommand(QSharedPointer<PData> packet);
    // The same on the screen channel.
    void sendScreenPacket(QSharedPointer<PData> packet);
    void sendRequestRemoteControl();
    void sendStopRemoteControl();
    void sendExtendedViewerLeft(int id);
    void sendNewExtendedViewerJoined(int id, const QString& name, const char* first,
                                     const char* second);
    void sendModuleMessage(unsigned char code, int recipient, unsigned char* data, int length);
    void sendModuleMessage(unsigned char code, Array<int, int>& recipients, unsigned char* data,
                           int length);

    // Input queue. GUI thread: a mouse, wheel or key event of the viewer window.
    void onControlEvent(QEvent* event);
    // Control relay: moves every queued record, oldest first, into `out` (emptied first).
    int popControlEvents(QQueue<QSharedPointer<ControlEvent>>& out, int max);
    void clearControlEvents();
    int queuedControlEvents() const;

    ViewerScreenChannel& getScreenRelay() { return screenRelay; }
    // The zoom percent of the presenter's stream as its last screen information gave it (the
    // screen decoder's, written on the screen relay's thread); 100 until one arrives. Any thread.
    int getZoomPercent() const { return zoomPercent.load(std::memory_order_relaxed); }
    void setZoomPercent(int percent) { zoomPercent.store(percent, std::memory_order_relaxed); }
    ViewerControlChannel& getControlRelay() { return controlRelay; }

    // ISessionEventListener
    void onSessionCreated(const QString& key, int maxTime, int maxIdleTime) override;
    void onSessionCreateFailed(int code, const QString& reason) override;
    void onJoinSuccess() override;
    void onJoinFailed(int code, const QString& reason) override;
    void onJoinCancelled() override;
    void onServerUnreachable() override;
    void onUnableToCommunicate() override;
    void onTestingConnection(int attempt) override;
    void onTestingConnectionCompleted() override;
    void onTestingConnectionFailed() override;
    void onDistributedServersError(int code) override;
    void onProxyAuthenticationRequired(const QString& host, unsigned short port,
                                       ProxyInfo::ProxyType type, char* user, int userSize,
                                       char* password, int passwordSize) override;
    void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port,
                                           ProxyInfo::ProxyType type, char* user, int userSize,
                                           char* password, int passwordSize, char* domain,
                                           int domainSize) override;
    void onProxyAuthenticationFailed() override;
    void onUnknownProxyAuthenticationRequired(const QString& host, unsigned short port,
                                              ProxyInfo::ProxyType type) override;
    void onPasswordProtectedSession() override;
    void onWaitingOrganizer(const char* session) override;
    void onConnectionLost() override;
    void onSessionReconnected() override;
    void onReconnectFailed(int code, const QString& reason) override;
    void onDisconnectedByPresenter() override;
    void onSessionLeft() override;
    void onSessionEnded() override;
    void onSysModuleMessage(int sender, unsigned char code, const unsigned char* data,
                            int length) override;
    void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                         int length) override;
    void onPartyJoined(const QString& name, int id, bool flag, const char* features) override;
    void onPartyLeft(const QString& name, int id, bool flag) override;
    void onPartyDisconnected(const QString& name, int id, bool flag) override;
    void onPartyReconnected(const QString& name, int id, bool flag,
                            const char* features) override;
    void onOrganizerInfo(int id, bool flag) override;
    void onPresenterInfo(int id, bool flag) override;
    void onSessionExpireInfo(ISession::SessionExpireType type, int seconds) override;
    void onBecomeOrganizer() override;
    void onAskBecomePresenter(int id, const QString& name, bool remoteControl) override;
    void onCancelBecomePresenter() override;
    void onBecomePresenterOK() override;
    void onBecomePresenterDenied(int code, const QString& description) override;
    void onReqStopPresenter() override;
    void onReqStartPresenter() override;
    void onRespStopPresenterOK() override;
    void onRespStartPresenterOK() override;
    void onRespStartPresenterFail() override;

public slots:
    // The next pull asks for the whole screen.
    void forceScreenInit();

private:
    IViewerEventListener& listener() const { return *eventListener.load(); }
    // Remote control ends and whatever input was queued for it goes.
    void endRemoteControl();

    Array<String, int> statusTexts;
    std::atomic<SessionCommunicator*> session{nullptr};
    ViewerScreenChannel screenRelay;
    ViewerControlChannel controlRelay;
    std::atomic<bool> paused{false};
    std::atomic<IViewerView*> view{nullptr};
    std::atomic<IViewerEventListener*> eventListener;
    // The own participant's data: screen name and application id under the lock, the id atomic
    // so the relays read it without one.
    mutable std::mutex participantLock;
    QString screenName;
    String applicationId;
    std::atomic<int> participantId{0};
    mutable std::mutex inputLock;
    QList<QSharedPointer<ControlEvent>> inputQueue;
    std::atomic<bool> remoteControlActive{false};
    SpecialKeysState specialKeys;
    std::atomic<int> status{-1};
    std::atomic<int> zoomPercent{100};
};
