/*
 * Keeps one lazily created instance each of ApplicationState, ApplicationSettings and
 * ApplicationService, each released by its Delete. setState records the session state. On a real
 * change, it resets the flag that the new state makes stale and tells the main window on the GUI
 * thread.
 */
#include "app/applicationstate.h"

#include "app/vesk.h"
#include "ui/shell/mainwindow.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// The usual singleton holder: created without parent on first use, released by Delete().
template <class T> QSharedPointer<T>& holder() {
    // One static holder per type T, so Instance and Delete of the same class share it.
    static QSharedPointer<T> object;
    return object;
}

template <class T> QSharedPointer<T> instanceOf() {
    if (!holder<T>())
        holder<T>().reset(new T());
    return holder<T>();
}

bool onGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    // False before the application object exists, and on every other thread.
    return app && QThread::currentThread() == app->thread();
}

} // namespace

QSharedPointer<ApplicationState> ApplicationState::Instance() {
    return instanceOf<ApplicationState>();
}

void ApplicationState::Delete() {
    holder<ApplicationState>().reset();
}

void ApplicationState::setState(State newState) {
    // exchange returns the old state, so only an actual change resets flags and notifies the
    // window. updateActionButtons is emitted on every call, changed or not.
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
        if (onGuiThread())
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
    holder<ApplicationSettings>().reset();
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
    holder<ApplicationService>().reset();
}

void ApplicationService::finalizeCaptureService() {
    QSharedPointer<Vesk> controller = Vesk::Instance();
}
