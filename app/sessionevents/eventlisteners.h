#pragma once

#include "app/sessionevents/screenfilter.h"
#include "presenter/iprovidereventlistener.h"
#include "viewer/nulleventlistener.h"

#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <mutex>

// Receives the presenter side's callbacks on the network threads and hands them to the
// controller on the GUI thread. The objects a relay thread or the click-pointer worker hands over
// (a viewer's click, a pointer to hide) reach the controller, which gives them back to its
// presenter communicator on the GUI thread; every other event is heard and left alone until the
// controller's event switch takes them.
class ProviderEventListener : public ProviderCommunicatorNullEventListener {
    Q_OBJECT
public:
    explicit ProviderEventListener(QObject* parent = nullptr);

    // Any thread: posted to the runtime's GUI-thread receiver, where the controller's
    // onProviderGUIEvent runs with the same kind and object. Without a receiver or a controller
    // the pair is dropped.
    void onPassGUIEvent(int kind, QSharedPointer<QObject> object) override;
    // Screen thread: a pause answer went out; the controller covers its previews.
    void onPauseResponseSent() override;
    // Control relay thread, for every remote click or key: the controller's curtain says whether
    // the point may be touched. Without a controller nothing is kept away.
    bool onFilterRemoteControlClicks(int x, int y) override;

    // The presenter's frame filter (screenfilter.cpp). Screen thread for every frame the viewers
    // pull, and whichever thread filters a preview: empties the list, paints the whiteboard
    // drawing over the frame, reduces its colours by the picture quality and adds the areas it
    // changed.
    bool onFilterScreen(VideoFrame* frame, Array<QRect, int>& changedAreas) override;

    // The session's events, each posted to the controller as one event (sessioneventposting.h);
    // join outcomes are taken as the viewer's listener takes them.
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
    void onPartyJoined(const QString& name, int id, bool flag, const char* features) override;
    void onPartyLeft(const QString& name, int id, bool flag) override;
    void onPartyDisconnected(const QString& name, int id, bool flag) override;
    void onPartyReconnected(const QString& name, int id, bool flag, const char* features) override;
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
    // The presenter's own callbacks: remote control asked for (31) and ended (30), a presenter
    // switch the asked participant cannot take (60); dropped files and the click pointers' windows
    // are only logged, the curtain keeps nothing of them on this platform.
    void onSwitchPresenterNotSupported() override;
    void onRemoteControlStopped() override;
    void onRequestRemoteControl(int participantId) override;
    void onFilesDropped(Array<String, int>& paths) override;
    void onViewerClickPointerCreated(unsigned long windowId) override;
    void onViewerClickPointerDeleted(unsigned long windowId) override;

    // In-session (insessionlisteners.cpp): module messages are routed on the session thread
    // (moduledispatch.cpp).
    void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                         int length) override;

signals:
    void setPanelStartStateInstantSessions();
    void providerAuthentificationFailed();

private:
    // The frame filter's prepared drawing and last applied quality, one filtering at a time.
    std::mutex screenFilterLock;
    ScreenFilter screenFilter;
};

// The same for the viewer side. What the viewer window asks of the controller is taken here:
// remote control's start and end reach the window (with the tray's notice as a log line until
// the tray shows it), a close of the window reaches the controller's close question, and dropped
// files wait for the file-transfer panel.
class ViewerEventListener : public NullEventListener {
    Q_OBJECT
public:
    int getState() const { return state; }

    // The session's events, each posted to the controller as one event (sessioneventposting.h);
    // a create or join that cannot reach or talk to the server also puts the join form back.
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
    void onPartyJoined(const QString& name, int id, bool flag, const char* features) override;
    void onPartyLeft(const QString& name, int id, bool flag) override;
    void onPartyDisconnected(const QString& name, int id, bool flag) override;
    void onPartyReconnected(const QString& name, int id, bool flag, const char* features) override;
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
    // Screen relay thread: the first picture since the relay started is the first screen.
    void onScreenReceived(bool first) override;
    void onRemoteControlDenied() override;
    void onExtendedViewerJoinOK(int, int) override;
    void onExtendedViewerJoinDeny(int, int, const QString&) override;
    void onDisconnectExtendedViewer(int) override;

    // Control relay thread.
    void onRemoteControlStarted() override;
    void onRemoteControlStopped() override;
    // The controller's event 40; a program without the controller (a participant tool) sets a
    // handler of its own, which then runs on the GUI thread instead.
    void onConfirmCloseViewer() override;
    void setConfirmCloseHandler(std::function<void()> handler);
    // GUI thread: the files are kept, in order, until taken.
    void onFilesDropped(Array<QString, int>& paths) override;
    QStringList takeDroppedFiles();

    // In-session (insessionlisteners.cpp), as on the presenter side.
    void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                         int length) override;

signals:
    void setPanelJoinStateJoinSession();
    void filesDropped(const QStringList& paths);

private:
    int state = 0;
    std::mutex handlerLock;
    std::function<void()> confirmCloseHandler;
    QStringList droppedFiles;
};

// The two process-wide listeners, made before main.
extern ProviderEventListener g_providerEventListener;
extern ViewerEventListener g_viewerEventListener;
