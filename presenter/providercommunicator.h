#pragma once

#include "presenter/hotkeyhandler.h"
#include "presenter/providercontrolchannel.h"
#include "presenter/providerhotkeylistener.h"
#include "presenter/providerscreenchannel.h"
#include "session/isessioneventlistener.h"

#include <mutex>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <memory>

class IProviderEventListener;
class IScreenProducer;
class SessionCommunicator;

namespace platform {
class HotkeyBackend;
}

// The presenter's side of a session. While the user presents it is the session's listener: it
// passes every session event on to the controller's presenter listener, acting on a few first,
// and owns the two relay threads that serve the viewers (screen pulls; mouse information, remote
// control and click notices) and the global hot keys that take remote control back.
//
// The controller builds it once, sets the listener, starts both relay threads, and attaches and
// detaches it as presenting starts and ends; the threads idle in between.
class ProviderCommunicator : public ISessionEventListener {
    Q_OBJECT

public:
    // On this desktop: its hot keys, input injection, pointer and shared desktop monitor.
    explicit ProviderCommunicator(QObject* parent = nullptr);
    // With the given hot-key backend (null: this desktop's) and playback devices.
    ProviderCommunicator(std::unique_ptr<platform::HotkeyBackend> hotkeys,
                         ProviderControlChannel::Desktop desktop, QObject* parent = nullptr);
    ~ProviderCommunicator() override;

    // GUI thread. Both block until the relay threads have changed state.
    void attachSession(SessionCommunicator* session);
    void detachSession();

    // [code][1] on the control channel; a packet goes to the recorder first, then is queued.
    void sendCommand(unsigned char code);
    void sendCommand(QSharedPointer<PData> packet);
    void sendModuleMessage(unsigned char code, int participantId, const unsigned char* data,
                           int length);
    void sendModuleMessage(unsigned char code, const Array<int, int>& participantIds,
                           const unsigned char* data, int length);

    // Remote control (GUI thread).
    void startRemoteControl(int participantId);
    void stopRemoteControl();
    void denyRemoteControl(int participantId);
    void hotKeyStopRemoteControl();
    // Control relay thread only, when it serves a hot-key request.
    void enableHotkeys();
    void disableHotkeys();

    void setZoomPercent(int percent);
    int getZoomPercent() const { return zoomPercent.load(std::memory_order_relaxed); }
    // Both relays see the change at once.
    void setPaused(bool paused);
    bool isPaused() const { return pausedFlag.load(std::memory_order_relaxed); }
    void setViewerPointers(bool show) { viewerPointers.store(show, std::memory_order_relaxed); }
    bool isViewerPointers() const { return viewerPointers.load(std::memory_order_relaxed); }
    void setPauseText(const QString& text);
    QString getPauseText() const;
    // Null restores the shared do-nothing listener.
    void setListener(IProviderEventListener* listener);
    IProviderEventListener* getListener() const { return listener.load(); }
    SessionCommunicator* getSession() const { return session.load(); }

    void setScreenProducer(IScreenProducer* producer);
    void setUseBuildupScreen(bool use);
    void setUseVideoMirrorDriver(bool) {}

    ProviderScreenChannel& screenChannel() { return screen; }
    ProviderControlChannel& controlChannel() { return control; }
    HotkeyHandler& hotkeyHandler() { return hotkeys; }

    // GUI thread: the end of the listener's onPassGUIEvent hand-over. Kind 1 shows a viewer's
    // click (a ViewerClickInfo), kind 2 hides a retired pointer (a ViewerClickPointer).
    void onGUIEvent(int kind, QSharedPointer<QObject> object);

    // ISessionEventListener
    void onSessionCreated(const QString& key, int maxTime, int maxIdle) override;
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

public slots:
    void onHotkey(uint kbMod, uint kbKey);
    void forceScreenInit();

private:
    void registerHotkeys();
    static bool isStopCombination(uint modifiers, uint key);

    std::atomic<bool> viewerPointers{true};
    std::atomic<bool> pausedFlag{false};
    std::atomic<IProviderEventListener*> listener;
    std::atomic<SessionCommunicator*> session{nullptr};
    ProviderControlChannel control;
    ProviderScreenChannel screen;
    std::atomic<int> zoomPercent{100};
    HotkeyHandler hotkeys;
    ProviderHotkeyListener hotkeyListener;
    mutable std::mutex pauseTextLock;
    QString pauseText;
};
