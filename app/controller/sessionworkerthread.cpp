/*
 * Runs the requests that start and join sessions on one worker thread, and owns that thread
 * through a singleton controller that is made on first use. Each request arrives as a queued slot
 * call. A start or join first shows a busy overlay. It then runs the permission, connection and
 * no-running-session checks in that order. Only when all of them pass does it hand the request to
 * the application controller, and only while that controller still exists. The thread controller
 * moves the worker onto its QThread, starts the thread on request, and on stop sets the worker's
 * flag, quits the loop and drops queued calls.
 */
#include "app/controller/sessionworkerthread.h"

#include "app/controller/vesk.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "ui/shell/waitingdialog.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <mutex>

namespace {

// Function-local statics are built on their first call, so the lock exists before any Instance()
// call, whatever the order of static initialisation.
std::mutex& controllerMutex() {
    static std::mutex lock;
    return lock;
}

// Empty until Instance() first runs, and swapped back to null by Delete(); it is read and written
// only under controllerMutex().
QSharedPointer<SessionWorkerThreadController>& controllerInstance() {
    static QSharedPointer<SessionWorkerThreadController> instance;
    return instance;
}

// The overlay of one slot: shown (after the overlay's own delay) until the slot returns.
QSharedPointer<WaitingDialogPrivate> overlay(const char* text, const char* slot) {
    // Each slot keeps the returned pointer in a local, so the overlay ends when that local is
    // destroyed. The second argument is a key built from the slot's name, such as
    // "SessionWorkerThread::onJoinSessionKey".
    return QSharedPointer<WaitingDialogPrivate>::create(
        WaitingText::translatable("SessionWorkerThread", text),
        QStringLiteral("SessionWorkerThread::%1").arg(QLatin1String(slot)));
}

} // namespace

SessionWorkerThread::SessionWorkerThread() = default;

// Once stopSignalled() has set the flag, every later call unwinds the running slot by exception,
// because nothing in this class clears the flag again.
void SessionWorkerThread::checkStopSignal() {
    if (stopFlag.load())
        throw ThreadStopException();
}

// The argument is a timeout in milliseconds for QWaitCondition::wait. QMutexLocker holds the mutex
// across the call, as the wait requires, and releases it afterwards.
void SessionWorkerThread::usleep(unsigned long ms) {
    QMutexLocker hold(&mutex);
    condition.wait(&mutex, ms);
}

// The slots below take the controller only while it exists: work still queued while the program
// ends starts nothing, and never builds a new controller here, off the GUI thread.

void SessionWorkerThread::notice(const char* source) {
    // Translated when shown, on the GUI thread: a notice of a session started at once may come
    // before the stored language applies.
    if (QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->getTrayManager().showNotificator([source] {
            // The placeholder "<app_name>" in a source text is replaced by the translated
            // application name. For example, "Unable to connect to the <app_name> server." shows
            // with the name filled in.
            return tr(source).replace(QLatin1String("<app_name>"), tr("Pandello+"));
        });
}

// This returns false without a notice when the controller is gone. The account's screen name is
// refreshed first, so canCreateSession() judges the current account.
bool SessionWorkerThread::permissionGranted() {
    QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return false;
    controller->updateAccountScreenname();
    if (controller->canCreateSession())
        return true;
    notice(QT_TR_NOOP("You do not have permission to create a session."));
    return false;
}

// This returns false without a notice when the controller is gone. Otherwise the controller's
// proxy connection check decides.
bool SessionWorkerThread::connectionAvailable() {
    QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return false;
    if (controller->checkProxyConnectionAvailability())
        return true;
    notice(QT_TR_NOOP("Unable to connect to the <app_name> server."));
    return false;
}

// A connection state of 0 is taken to mean no session. Any other value refuses the start with a
// notice.
bool SessionWorkerThread::noSessionRunning() {
    QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return false;
    if (controller->getSessionCommunicator().getConnectionState() == 0)
        return true;
    notice(QT_TR_NOOP("Previous session still connected."));
    return false;
}

// This runs on the worker thread once it has started, through the connection made in the
// controller's constructor. Because the connections are queued, the two panel signals are served
// on the controller's thread. UniqueConnection keeps a second start of the thread from connecting
// them twice.
void SessionWorkerThread::onStarted() {
    logInfo("SessionWorkerThread: Started thread");
    QSharedPointer<Vesk> controller = Vesk::Instance();
    const auto queued = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(this, SIGNAL(panelStartStateSessionSetPassword()), controller.data(),
            SLOT(onSetPanelStartStateSetPassword()), queued);
    connect(this, SIGNAL(panelSchedulerHide()), controller.data(), SLOT(onPanelSchedulerHide()),
            queued);
}

void SessionWorkerThread::onFinished() {
    logInfo("SessionWorkerThread: Finished thread");
}

// The checks stop at the first failure, so at most one notice shows. On success the scheduler's
// list is closed. Then the default profile, or failing that the standard one, becomes the selected
// profile. When neither exists, the selection stays as it was.
void SessionWorkerThread::onStartSessionScheduled(QString sessionKey, QString sessionPassword,
                                                  QString screenName, QString callinfo,
                                                  bool haveCallInfo) {
    auto busy = overlay(QT_TRANSLATE_NOOP("SessionWorkerThread", "Starting session..."),
                        "onStartSessionScheduled");
    if (!permissionGranted() || !connectionAvailable() || !noSessionRunning())
        return;
    emit closeSchedulerSessionsList();
    ConfigurationManager& store = Vesk::existingInstance()->getConfigurationManager();
    QSharedPointer<Profile> profile = store.getDefaultProfile();
    if (!profile)
        profile = store.findStandardProfile();
    if (profile)
        store.setSelectedProfile(profile->getID());
    startScheduled(sessionKey, sessionPassword, screenName, callinfo, haveCallInfo);
}

// Unlike the scheduled start, the caller picks the profile by id. The scheduler panel is hidden
// after the start has been handed on; the list is not closed first.
void SessionWorkerThread::onStartTodaySession(int profileId, QString sessionKey,
                                              QString sessionPassword, QString screenName,
                                              QString callinfo, bool haveCallInfo) {
    auto busy = overlay(QT_TRANSLATE_NOOP("SessionWorkerThread", "Starting session..."),
                        "onStartTodaySession");
    if (!permissionGranted() || !connectionAvailable() || !noSessionRunning())
        return;
    Vesk::existingInstance()->getConfigurationManager().setSelectedProfile(profileId);
    startScheduled(sessionKey, sessionPassword, screenName, callinfo, haveCallInfo);
    emit panelSchedulerHide();
}

// The previous session is cleared before the start. The call info is set only after the start call
// returns, and it is set to empty when haveCallInfo is false, so no earlier value remains.
void SessionWorkerThread::startScheduled(const QString& sessionKey, const QString& sessionPassword,
                                         const QString& screenName, const QString& callinfo,
                                         bool haveCallInfo) {
    QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return;
    controller->clearSession(false, nullptr, false);
    // A scheduled session that carries call information is started under exactly its key.
    onStartSessionKey(sessionKey, sessionPassword, screenName, haveCallInfo);
    controller->setConferenceCallInfo(haveCallInfo ? callinfo : QString());
}

void SessionWorkerThread::onStartSessionKey(QString sessionKey, QString sessionPassword,
                                            QString screenName, bool strictKey) {
    if (QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->startSessionStrictKey(sessionKey, sessionPassword, screenName, strictKey);
}

void SessionWorkerThread::onStartSessionViewingDirection(QString sessionKey,
                                                         QString sessionPassword,
                                                         QString screenName, int viewDirection) {
    if (QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->startSessionViewingDirection(sessionKey, sessionPassword, screenName,
                                                 viewDirection);
}

// With no controller this returns at once and shows no overlay. Otherwise it prepares the free
// account and continues as a start with the standard profile, which brings its own overlay and
// checks.
void SessionWorkerThread::onStartSessionFreeAccount() {
    QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return;
    auto busy = overlay(QT_TRANSLATE_NOOP("SessionWorkerThread", "Starting session..."),
                        "onStartSessionFreeAccount");
    controller->prepareFreeAccount();
    onStartSessionUseProfile(true);
}

// Only the connection and running-session checks apply here; there is no permission check.
void SessionWorkerThread::onStartSessionUseProfile(bool useStandardProfile) {
    auto busy = overlay(QT_TRANSLATE_NOOP("SessionWorkerThread", "Starting session..."),
                        "onStartSessionUseProfile");
    if (!connectionAvailable() || !noSessionRunning())
        return;
    QSharedPointer<Vesk> controller = Vesk::existingInstance();
    ConfigurationManager& store = controller->getConfigurationManager();
    // The standard profile's id is used when asked for, else the selected one. If no profile is
    // found under that id, the start goes on without a password question.
    const int id = useStandardProfile ? store.findStandardProfileID() : store.getSelectedProfileID();
    if (QSharedPointer<Profile> profile = store.findProfile(id)) {
        store.setSelectedProfile(profile->getID());
        if (profile->getProfileConfigurationPreferences()->isSessionPasswordEnabled()) {
            // The start page asks for the password and sends the start itself.
            emit panelStartStateSessionSetPassword();
            return;
        }
    }
    // This is reached when there is no profile or its password is off. The key and password come
    // from the stored preferences, and strictKey is false.
    emit panelStartStateSessionLoading();
    QString key;
    QString password;
    QString name;
    controller->getSessionArguments(key, password, name);
    onStartSessionKey(key, password, name, false);
}

// A join needs no create permission, so only the connection and running-session checks run.
void SessionWorkerThread::onJoinSessionKey(QString sessionKey, QString sessionPassword,
                                           QString screenName) {
    auto busy =
        overlay(QT_TRANSLATE_NOOP("SessionWorkerThread", "Joining session..."), "onJoinSessionKey");
    if (!connectionAvailable() || !noSessionRunning())
        return;
    Vesk::existingInstance()->joinSessionStrictKey(sessionKey, sessionPassword, screenName);
}

// The controller of the thread

QSharedPointer<SessionWorkerThreadController> SessionWorkerThreadController::Instance() {
    // The lock keeps two threads from both making a controller on their first use.
    std::lock_guard<std::mutex> hold(controllerMutex());
    if (!controllerInstance())
        controllerInstance().reset(new SessionWorkerThreadController());
    return controllerInstance();
}

QSharedPointer<SessionWorkerThreadController> SessionWorkerThreadController::existingInstance() {
    std::lock_guard<std::mutex> hold(controllerMutex());
    return controllerInstance();
}

void SessionWorkerThreadController::Delete() {
    // Any caller still holding a pointer keeps the old controller alive. A later Instance() call
    // then builds a new one beside it.
    QSharedPointer<SessionWorkerThreadController> last;
    {
        std::lock_guard<std::mutex> hold(controllerMutex());
        last.swap(controllerInstance());
    }
    // Destroyed here, outside the lock, when this was the last reference.
}

// The worker has no parent, which lets moveToThread take it. From then on its queued slots run on
// this thread. The thread itself starts only in start().
SessionWorkerThreadController::SessionWorkerThreadController()
    : worker(new SessionWorkerThread()) {
    worker->moveToThread(&thread);
    connect(&thread, &QThread::started, worker.data(), &SessionWorkerThread::onStarted);
    connect(&thread, &QThread::finished, worker.data(), &SessionWorkerThread::onFinished);
}

// A running thread is stopped the way stop(true) does it, except that calls still queued are not
// removed. The worker is released only after the thread has ended, so no slot runs on a destroyed
// object.
SessionWorkerThreadController::~SessionWorkerThreadController() {
    if (thread.isRunning()) {
        worker->stopSignalled();
        thread.quit();
        thread.wait();
    }
    worker.reset();
}

// A call while the thread is running does nothing. The new thread takes the priority of the thread
// that starts it.
void SessionWorkerThreadController::start() {
    if (!thread.isRunning())
        thread.start(QThread::InheritPriority);
}

// With wait false the caller returns while a running slot may still be finishing. The flag is set
// first, so a slot that calls checkStopSignal() ends early.
void SessionWorkerThreadController::stop(bool wait) {
    if (!thread.isRunning())
        return;
    worker->stopSignalled();
    thread.quit();
    // Requests still queued are dropped: the event loop would otherwise serve them before it
    // notices the quit.
    QCoreApplication::removePostedEvents(worker.data(), QEvent::MetaCall);
    if (wait)
        thread.wait();
}
