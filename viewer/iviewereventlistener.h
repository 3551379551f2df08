#pragma once

#include "runtime/array.h"
#include "session/isessioneventlistener.h"

#include <QObject>
#include <QString>

class ViewerCommunicator;

// What the viewer's side tells the application: every session event, passed on by the viewer
// communicator, and the viewer's own news from its relay threads and its window. Calls come on
// the session thread, the relay threads and (for the window's) the GUI thread; an implementation
// hands GUI work to the GUI thread itself.
class IViewerEventListener : public ISessionEventListener {
    Q_OBJECT

public:
    explicit IViewerEventListener(QObject* parent = nullptr) : ISessionEventListener(parent) {}
    ~IViewerEventListener() override = default;

    // Screen relay thread: a picture or its first chunk was decoded; `first` only for the first
    // one since the relay started.
    virtual void onScreenReceived(bool first) = 0;
    // GUI thread: the user closes the viewer window.
    virtual void onConfirmCloseViewer() = 0;
    // Control relay thread (or the caller of a stop): remote control granted, ended, refused.
    virtual void onRemoteControlStarted() = 0;
    virtual void onRemoteControlStopped() = 0;
    virtual void onRemoteControlDenied() = 0;
    virtual void onExtendedViewerJoinOK(int id, int flags) {
        Q_UNUSED(id)
        Q_UNUSED(flags)
    }
    virtual void onExtendedViewerJoinDeny(int id, int code, const QString& reason) {
        Q_UNUSED(id)
        Q_UNUSED(code)
        Q_UNUSED(reason)
    }
    virtual void onDisconnectExtendedViewer(int id) { Q_UNUSED(id) }
    // GUI thread: local files dropped on the viewer window, in order.
    virtual void onFilesDropped(Array<QString, int>& paths) { Q_UNUSED(paths) }

    // Set by ViewerCommunicator::setEventListener.
    ViewerCommunicator* communicator = nullptr;
};
