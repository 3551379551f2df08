/*
 * Relays the viewer communicator's remote-control notices to its window, runs a close-confirmation
 * handler later on the listener's own thread, and gathers dropped file paths. The handler may be
 * set from any thread under handlerLock. Dropped paths are emitted at once and also kept until
 * takeDroppedFiles empties the list.
 */
#include "app/eventlisteners.h"

#include "runtime/log.h"
#include "viewer/viewercommunicator.h"
#include "viewer/viewerdlg.h"

#include <QMetaObject>

namespace {

// The viewer window behind the communicator, if it is one.
ViewerDlg* viewerWindowOf(ViewerCommunicator* communicator) {
    // Null when the view is not a ViewerDlg, so the notices are then only logged.
    return communicator ? dynamic_cast<ViewerDlg*>(communicator->getView()) : nullptr;
}

} // namespace

void ViewerEventListener::onRemoteControlStarted() {
    logInfo("ViewerEventListener: You have remote keyboard and mouse control.");
    if (ViewerDlg* window = viewerWindowOf(communicator))
        window->onRemoteControlStarted();
}

void ViewerEventListener::onRemoteControlStopped() {
    logInfo("ViewerEventListener: Remote keyboard and mouse control has been disabled.");
    if (ViewerDlg* window = viewerWindowOf(communicator))
        window->onRemoteControlStopped();
}

void ViewerEventListener::setConfirmCloseHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(handlerLock);
    confirmCloseHandler = std::move(handler);
}

void ViewerEventListener::onConfirmCloseViewer() {
    // Queued, so the question is asked after the window's close event has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            std::function<void()> handler;
            {
                std::lock_guard<std::mutex> lock(handlerLock);
                // Copied under the lock and run outside it, so the handler may itself call
                // setConfirmCloseHandler without deadlocking on the mutex.
                handler = confirmCloseHandler;
            }
            if (handler)
                handler();
        },
        Qt::QueuedConnection);
}

void ViewerEventListener::onFilesDropped(Array<QString, int>& paths) {
    QStringList added;
    for (const QString& path : paths)
        added.append(path);
    droppedFiles.append(added);
    emit filesDropped(added);
}

QStringList ViewerEventListener::takeDroppedFiles() {
    QStringList taken;
    // Swapping leaves the kept list empty, so a second call returns nothing until more files are
    // dropped.
    taken.swap(droppedFiles);
    return taken;
}
