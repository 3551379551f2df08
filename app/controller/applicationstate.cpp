#include "app/controller/applicationstate.h"

#include "app/controller/vesk.h"
#include "net/proxy/applicationthread.h"
#include "ui/shell/mainwindow.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

namespace {

// The usual singleton holder: created without parent on first use, released by Delete(). The
// session's worker and network threads ask for the state as well as the GUI thread, so the
// first use and the release are guarded.
std::mutex holderLock;

template <class T> QSharedPointer<T>& holder() {
    static QSharedPointer<T> object;
    return object;
}

template <class T> QSharedPointer<T> instanceOf() {
    std::lock_guard<std::mutex> hold(holderLock);
    if (!holder<T>())
        holder<T>().reset(new T());
    return holder<T>();
}

template <class T> void release() {
    QSharedPointer<T> last;
    {
        std::lock_guard<std::mutex> hold(holderLock);
        last.swap(holder<T>());
    }
}

} // namespace

QSharedPointer<ApplicationState> ApplicationState::Instance() {
    return instanceOf<ApplicationState>();
}

void ApplicationState::Delete() {
    release<ApplicationState>();
}

void ApplicationState::setState(State newState) {
    if (state.exchange(newState) != newState) {
        if (newState != NoSession)
            endedByTheOrganizer.store(false);
        else
            startedAsAutoCreatedSession.store(false);
        // The main window belongs to the GUI thread; a change made elsewhere reaches it there.
        auto tellMainWindow = [newState] {
            QSharedPointer<MainWindow> window = MainWindow::Instance();
            window->getPanelsManager()->notifyUpdateParticipantList();
            window->setShowInSystemTrayEnabled(newState != NoSession);
        };
        if (onApplicationThread())
            tellMainWindow();
        else if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, tellMainWindow, Qt::QueuedConnection);
    }
    emit updateActionButtons();
}

QSharedPointer<ApplicationSettings> ApplicationSettings::Instance() {
    return instanceOf<ApplicationSettings>();
}

void ApplicationSettings::Delete() {
    release<ApplicationSettings>();
}

const char* ApplicationSettings::getId() {
    return "{6F1D2C3A-8B54-4E0F-9C7A-2D5E81B4A930}";
}

const QString& ApplicationSettings::message_ActivateActivationWindow() {
    static const QString message = QStringLiteral("ActivateActivationWindow");
    return message;
}

QSharedPointer<ApplicationService> ApplicationService::Instance() {
    return instanceOf<ApplicationService>();
}

void ApplicationService::Delete() {
    release<ApplicationService>();
}

void ApplicationService::finalizeCaptureService() {
    QSharedPointer<Vesk> controller = Vesk::Instance();
}
