#pragma once

#include "presenter/iprovidereventlistener.h"
#include "viewer/nulleventlistener.h"

#include <QStringList>

#include <functional>
#include <mutex>

// Receives the presenter side's callbacks on the network threads and hands them to the
// controller on the GUI thread. Until the controller's handlers exist it hears everything and
// does nothing, as the communicators' null listeners do.
class ProviderEventListener : public ProviderCommunicatorNullEventListener {
    Q_OBJECT
signals:
    void setPanelStartStateInstantSessions();
    void providerAuthentificationFailed();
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
