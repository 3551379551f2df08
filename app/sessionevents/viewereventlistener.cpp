/*
 * Viewer-side listener that hands almost every session notice to the shared sessionevents
 * functions. Create failures, an unreachable server, failed communication and a refused create
 * lookup also emit setPanelJoinStateJoinSession after the post. Diagnostic notices only reach the
 * log. When remote control starts or stops, the viewer window is updated directly, and the tray
 * notice and tray menu are queued to the controller on the GUI thread through onTray. Closing the
 * viewer either posts CONFIRM_CLOSE_VIEWER or queues the handler set through
 * setConfirmCloseHandler, both guarded by handlerLock. Dropped files collect in droppedFiles until
 * takeDroppedFiles hands them out.
 */
#include "app/sessionevents/eventlisteners.h"

#include "app/sessionevents/customevent.h"
#include "app/sessionevents/sessioneventposting.h"
#include "app/controller/vesk.h"
#include "runtime/log.h"
#include "viewer/viewercommunicator.h"
#include "viewer/viewerdlg.h"

#include <QMetaObject>

#include <functional>

namespace {

// The viewer window behind the communicator, if it is one.
ViewerDlg* viewerWindowOf(ViewerCommunicator* communicator) {
    // Null when there is no communicator or its view is some other kind of window.
    return communicator ? dynamic_cast<ViewerDlg*>(communicator->getView()) : nullptr;
}

// Work for the controller's tray on the GUI thread. The queued call holds the controller by its
// plain address, with the controller as its receiver: Qt drops the call when the controller is
// deleted first, while a shared reference in it would keep the controller past its deletion and
// end it wherever the call happened to be served.
void onTray(const std::function<void(TrayManager&)>& work) {
    // With no controller the tray work is dropped, not deferred.
    const QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return;
    Vesk* receiver = controller.data();
    // The lambda holds its own copy of `work`, so the caller's std::function may go before the
    // queued call runs.
    QMetaObject::invokeMethod(
        receiver, [receiver, work] { work(receiver->getTrayManager()); }, Qt::QueuedConnection);
}

// The tray's notice, shown on the GUI thread when the program has its controller.
void trayNotice(const QString& text) {
    // `text` is captured by value, so it outlives this call until the GUI thread shows it.
    onTray([text](TrayManager& tray) { tray.showNotificator(text); });
}

// The tray's menu rebuilt on the GUI thread for the control the communicator shows now.
void trayMenuRebuilt() {
    onTray([](TrayManager& tray) { tray.customizeMenu(); });
}

} // namespace

namespace se = sessionevents;

void ViewerEventListener::onSessionCreated(const QString& key, int maxTime, int maxIdleTime) {
    se::created(key, maxTime, maxIdleTime);
}

// The signal follows the post, so the reason is stored and the event queued before the panel goes
// back to its join state.
void ViewerEventListener::onSessionCreateFailed(int code, const QString& reason) {
    se::createFailed(code, reason);
    emit setPanelJoinStateJoinSession();
}

void ViewerEventListener::onJoinSuccess() {
    se::joinSucceeded();
}

void ViewerEventListener::onJoinFailed(int code, const QString& reason) {
    se::joinFailed(code, reason);
}

void ViewerEventListener::onJoinCancelled() {
    se::joinCancelled();
}

void ViewerEventListener::onServerUnreachable() {
    se::serverUnreachable();
    emit setPanelJoinStateJoinSession();
}

void ViewerEventListener::onUnableToCommunicate() {
    se::unableToCommunicate();
    emit setPanelJoinStateJoinSession();
}

// The connection test's progress and outcome only leave log lines; nothing reaches the GUI.
void ViewerEventListener::onTestingConnection(int attempt) {
    se::logOnly(QStringLiteral("ViewerEventListener::onTestingConnection: %1").arg(attempt));
}

void ViewerEventListener::onTestingConnectionCompleted() {
    se::logOnly(QStringLiteral("ViewerEventListener::onTestingConnectionCompleted"));
}

void ViewerEventListener::onTestingConnectionFailed() {
    se::logOnly(QStringLiteral("ViewerEventListener::onTestingConnectionFailed"));
}

// Only a refused create resets the panel here. A refused join posts its failure only, as
// onJoinFailed does.
void ViewerEventListener::onDistributedServersError(int code) {
    se::logOnly(QStringLiteral("ViewerEventListener::onDistributedServersError: %1").arg(code));
    // The refusal ends the attempt at once, as its failure does.
    if (se::lookupRefused(code) == se::Attempt::Create)
        emit setPanelJoinStateJoinSession();
}

// No domain here: askProxyCredentials defaults it to null with size 0, which is skipped when
// nothing answers.
void ViewerEventListener::onProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                        ProxyInfo::ProxyType type, char* user,
                                                        int userSize, char* password,
                                                        int passwordSize) {
    se::askProxyCredentials(host, port, type, user, userSize, password, passwordSize);
}

void ViewerEventListener::onProxyNTLMAuthenticationRequired(
    const QString& host, unsigned short port, ProxyInfo::ProxyType type, char* user, int userSize,
    char* password, int passwordSize, char* domain, int domainSize) {
    se::askProxyCredentials(host, port, type, user, userSize, password, passwordSize, domain,
                            domainSize);
}

void ViewerEventListener::onProxyAuthenticationFailed() {
    se::proxyCredentialsRefused();
}

void ViewerEventListener::onUnknownProxyAuthenticationRequired(const QString& host,
                                                               unsigned short port,
                                                               ProxyInfo::ProxyType type) {
    // The host, port and type only reach the log; no credentials are asked for.
    se::logOnly(QStringLiteral("ViewerEventListener::onUnknownProxyAuthenticationRequired: "
                               "%1:%2 type %3")
                    .arg(host)
                    .arg(port)
                    .arg(int(type)));
}

void ViewerEventListener::onPasswordProtectedSession() {
    se::passwordWanted();
}

void ViewerEventListener::onWaitingOrganizer(const char* session) {
    se::waitingOrganizer(session);
}

void ViewerEventListener::onConnectionLost() {
    se::connectionLost();
}

void ViewerEventListener::onSessionReconnected() {
    se::reconnected();
}

void ViewerEventListener::onReconnectFailed(int code, const QString& reason) {
    se::reconnectFailed(code, reason);
}

void ViewerEventListener::onDisconnectedByPresenter() {
    se::disconnectedByPresenter();
}

void ViewerEventListener::onSessionLeft() {
    se::left();
}

void ViewerEventListener::onSessionEnded() {
    se::ended();
}

// The message bytes are ignored; only the code, sender and length are logged.
void ViewerEventListener::onSysModuleMessage(int sender, unsigned char code,
                                             const unsigned char*, int length) {
    se::logOnly(QStringLiteral("ViewerEventListener::onSysModuleMessage: %1 from %2, %3 bytes")
                    .arg(code)
                    .arg(sender)
                    .arg(length));
}

void ViewerEventListener::onPartyJoined(const QString& name, int id, bool flag,
                                        const char* features) {
    se::partyJoined(name, id, flag, features);
}

void ViewerEventListener::onPartyLeft(const QString& name, int id, bool flag) {
    se::partyLeft(name, id, flag);
}

void ViewerEventListener::onPartyDisconnected(const QString& name, int id, bool flag) {
    se::partyDisconnected(name, id, flag);
}

void ViewerEventListener::onPartyReconnected(const QString& name, int id, bool flag,
                                             const char* features) {
    se::partyReconnected(name, id, flag, features);
}

void ViewerEventListener::onOrganizerInfo(int id, bool flag) {
    se::organizerInfo(id, flag);
}

void ViewerEventListener::onPresenterInfo(int id, bool flag) {
    se::presenterInfo(id, flag);
}

void ViewerEventListener::onSessionExpireInfo(ISession::SessionExpireType type, int seconds) {
    se::expireInfo(type, seconds);
}

void ViewerEventListener::onBecomeOrganizer() {
    se::becameOrganizer();
}

void ViewerEventListener::onAskBecomePresenter(int id, const QString& name, bool remoteControl) {
    se::askBecomePresenter(id, name, remoteControl);
}

// Each presenter-switch notice maps to its own event code, posted with no values.
void ViewerEventListener::onCancelBecomePresenter() {
    se::presenterSwitch(CustomEvent::CANCEL_BECOME_PRESENTER);
}

void ViewerEventListener::onBecomePresenterOK() {
    se::presenterSwitch(CustomEvent::BECOME_PRESENTER_OK);
}

void ViewerEventListener::onBecomePresenterDenied(int code, const QString& description) {
    se::becomePresenterDenied(code, description);
}

void ViewerEventListener::onReqStopPresenter() {
    se::presenterSwitch(CustomEvent::REQ_STOP_PRESENTER);
}

void ViewerEventListener::onReqStartPresenter() {
    se::presenterSwitch(CustomEvent::REQ_START_PRESENTER);
}

void ViewerEventListener::onRespStopPresenterOK() {
    se::presenterSwitch(CustomEvent::RESP_STOP_PRESENTER_OK);
}

void ViewerEventListener::onRespStartPresenterOK() {
    se::presenterSwitch(CustomEvent::RESP_START_PRESENTER_OK);
}

void ViewerEventListener::onRespStartPresenterFail() {
    se::presenterSwitch(CustomEvent::RESP_START_PRESENTER_FAIL);
}

// Only the first screen of a session posts an event; later screens post nothing.
void ViewerEventListener::onScreenReceived(bool first) {
    if (first)
        se::post(CustomEvent::FIRST_SCREEN_RECEIVED);
}

void ViewerEventListener::onRemoteControlDenied() {
    // The in-session half refreshes the participants list.
    se::post(CustomEvent::REMOTE_CONTROL_DENIED);
}

void ViewerEventListener::onExtendedViewerJoinOK(int first, int second) {
    se::logOnly(QStringLiteral("ViewerEventListener::onExtendedViewerJoinOK: %1 %2")
                    .arg(first)
                    .arg(second));
}

void ViewerEventListener::onExtendedViewerJoinDeny(int first, int second, const QString& reason) {
    se::logOnly(QStringLiteral("ViewerEventListener::onExtendedViewerJoinDeny: %1 %2 %3")
                    .arg(first)
                    .arg(second)
                    .arg(reason));
}

void ViewerEventListener::onDisconnectExtendedViewer(int id) {
    se::logOnly(QStringLiteral("ViewerEventListener::onDisconnectExtendedViewer: %1").arg(id));
}

// The log and the queued tray notice come first, then the window is told directly on the calling
// thread, then the menu rebuild is queued behind the notice.
void ViewerEventListener::onRemoteControlStarted() {
    logInfo("ViewerEventListener: You have remote keyboard and mouse control.");
    trayNotice(QObject::tr("You have remote keyboard and mouse control."));
    if (ViewerDlg* window = viewerWindowOf(communicator))
        window->onRemoteControlStarted();
    trayMenuRebuilt();
}

// Same order as onRemoteControlStarted: log, queued notice, direct window call, queued menu
// rebuild.
void ViewerEventListener::onRemoteControlStopped() {
    logInfo("ViewerEventListener: Remote keyboard and mouse control has been disabled.");
    trayNotice(QObject::tr("Remote keyboard and mouse control has been disabled."));
    if (ViewerDlg* window = viewerWindowOf(communicator))
        window->onRemoteControlStopped();
    trayMenuRebuilt();
}

// The lock keeps the handler from being replaced while onConfirmCloseViewer reads it on another
// thread.
void ViewerEventListener::setConfirmCloseHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(handlerLock);
    confirmCloseHandler = std::move(handler);
}

void ViewerEventListener::onConfirmCloseViewer() {
    // Only whether a handler exists is read under the lock, which is released before anything is
    // posted or queued.
    bool ownHandler = false;
    {
        std::lock_guard<std::mutex> lock(handlerLock);
        ownHandler = bool(confirmCloseHandler);
    }
    // Posted, so the question is asked after the window's close event has returned.
    if (!ownHandler) {
        se::post(CustomEvent::CONFIRM_CLOSE_VIEWER);
        return;
    }
    // The handler is read again when the queued call runs, so a handler replaced in between is the
    // one called.
    QMetaObject::invokeMethod(
        this,
        [this] {
            std::function<void()> handler;
            {
                std::lock_guard<std::mutex> lock(handlerLock);
                // Copied out so it runs outside handlerLock. The std::mutex is not recursive, so a
                // handler that calls setConfirmCloseHandler would otherwise block itself.
                handler = confirmCloseHandler;
            }
            if (handler)
                handler();
        },
        Qt::QueuedConnection);
}

// The caller's Array is copied into a QStringList, so the paths stay valid after the call. The
// same list is both stored and emitted.
void ViewerEventListener::onFilesDropped(Array<QString, int>& paths) {
    QStringList added;
    for (const QString& path : paths)
        added.append(path);
    droppedFiles.append(added);
    emit filesDropped(added);
}

QStringList ViewerEventListener::takeDroppedFiles() {
    // Swapping leaves droppedFiles empty, so each path is returned by one call only.
    QStringList taken;
    taken.swap(droppedFiles);
    return taken;
}
