#pragma once

#include "presenter/iprovidereventlistener.h"
#include "viewer/nulleventlistener.h"

#include <QSharedPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>

class ProviderCommunicator;

// Receives the presenter side's callbacks on the network threads and hands them to the
// controller on the GUI thread. The objects a relay thread or the click-pointer worker hands over
// (a viewer's click, a pointer to hide) go back to the presenter communicator on the GUI thread;
// every other event is heard and left alone until the controller's event switch takes them.
class ProviderEventListener : public ProviderCommunicatorNullEventListener {
    Q_OBJECT
public:
    explicit ProviderEventListener(ProviderCommunicator* communicator = nullptr,
                                   QObject* parent = nullptr);

    // The communicator whose onGUIEvent receives the hand-overs; set before its threads start.
    void setCommunicator(ProviderCommunicator* communicator);

    // Any thread: posted to the runtime's GUI-thread receiver, where the communicator's
    // onGUIEvent runs with the same kind and object. Without a receiver or a communicator the
    // pair is dropped.
    void onPassGUIEvent(int kind, QSharedPointer<QObject> object) override;
    // Screen thread: a pause answer went out; the controller covers its previews.
    void onPauseResponseSent() override;

    // In-session (insessionlisteners.cpp): module messages are routed on the session thread
    // (moduledispatch.cpp); remote-control requests and stops and the presenter hand-over's
    // answers become controller events.
    void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                         int length) override;
    void onRequestRemoteControl(int participantId) override;
    void onRemoteControlStopped() override;
    void onBecomePresenterOK() override;
    void onBecomePresenterDenied(int code, const QString& description) override;
    void onReqStartPresenter() override;
    void onRespStartPresenterOK() override;
    void onRespStartPresenterFail() override;

signals:
    void setPanelStartStateInstantSessions();
    void providerAuthentificationFailed();

private:
    std::atomic<ProviderCommunicator*> communicator;
};

// The same for the viewer side. What the viewer window asks of the controller is taken here:
// remote control's start and end reach the window (with the tray's notice as a log line until
// the tray shows it), a close of the window reaches the controller's close question, and dropped
// files wait for the file-transfer panel.
class ViewerEventListener : public NullEventListener {
    Q_OBJECT
public:
    int getState() const { return state; }

    // Control relay thread.
    void onRemoteControlStarted() override;
    void onRemoteControlStopped() override;
    // Posted to the GUI thread, where the handler set runs (the controller's event 40).
    void onConfirmCloseViewer() override;
    void setConfirmCloseHandler(std::function<void()> handler);
    // GUI thread: the files are kept, in order, until taken.
    void onFilesDropped(Array<QString, int>& paths) override;
    QStringList takeDroppedFiles();

    // In-session (insessionlisteners.cpp), as on the presenter side.
    void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                         int length) override;
    void onRemoteControlDenied() override;
    void onAskBecomePresenter(int id, const QString& name, bool remoteControl) override;
    void onCancelBecomePresenter() override;
    void onBecomePresenterOK() override;
    void onBecomePresenterDenied(int code, const QString& description) override;
    void onRespStopPresenterOK() override;
    void onRespStartPresenterOK() override;
    void onRespStartPresenterFail() override;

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
