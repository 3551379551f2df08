// Creating a session as its organizer: the profile, the settings narrowed by the account's
// permissions, the communicators, and the create request to the session. Runs on the session
// worker; everything that touches a widget is handed to the GUI thread.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "net/proxy/applicationthread.h"
#include "model/participantsmanager.h"
#include "net/proxy/proxymanager.h"
#include "runtime/log.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/tools.h"
#include "ui/shell/waitingdialog.h"
#include "ui/start/startsession/startsessionpages.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Used in place of the account's user name whenever haveToUseFreeAccount() asks for it during
// creation.
const char kFreeAccountUser[] = "dovix";

} // namespace

// On the application thread the work runs at once, ahead of any work already queued. From any
// other thread it is queued behind that work.
void Vesk::onGuiThread(std::function<void()> work) {
    if (onApplicationThread()) {
        work();
        return;
    }
    postToGuiThread(std::move(work));
}

void Vesk::postToGuiThread(std::function<void()> work) {
    QSharedPointer<Vesk> controller = existingInstance();
    // Before a controller instance exists, the work is queued on the application object itself.
    if (!controller) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                                  Qt::QueuedConnection);
        return;
    }
    // The work goes under our own lock; Qt's queue carries one wake-up per piece, so the pieces
    // keep their place among the other events queued for the GUI thread.
    std::lock_guard<std::mutex> hold(controller->guiWorkMutex);
    controller->guiWork.push_back(std::move(work));
    QMetaObject::invokeMethod(controller.data(), &Vesk::runGuiWork, Qt::QueuedConnection);
}

// Each wake-up takes exactly one piece, oldest first. An extra wake-up with an empty queue returns
// at once.
void Vesk::runGuiWork() {
    std::function<void()> work;
    {
        std::lock_guard<std::mutex> hold(guiWorkMutex);
        if (guiWork.empty())
            return;
        work = std::move(guiWork.front());
        guiWork.pop_front();
    }
    // The piece runs after the lock is released. Work that posts more work would otherwise
    // deadlock on the non-recursive std::mutex.
    work();
}

// The reason goes only to the log; the user always sees the same general notice.
void Vesk::createCannotGoOn(const char* why) {
    logInfo(QStringLiteral("Vesk: create cancelled: %1").arg(QLatin1String(why)));
    trayManager.showNotificator(tr("The session could not be started."));
}

void Vesk::connectSessionWorker() {
    // Qt::UniqueConnection makes repeated calls harmless by not connecting any signal twice.
    // Queued delivery runs the worker slots on the worker's own thread.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    SessionWorkerThread* worker = SessionWorkerThreadController::Instance()->getWorker();
    connect(this, &Vesk::startSessionKey, worker, &SessionWorkerThread::onStartSessionKey, queued);
    connect(this, &Vesk::joinSessionKey, worker, &SessionWorkerThread::onJoinSessionKey, queued);
    connect(this, &Vesk::startSessionFreeAccount, worker,
            &SessionWorkerThread::onStartSessionFreeAccount, queued);
    // Connected to this controller itself, but queued. The viewing-direction handler therefore
    // runs later from the event loop, not inside the emit in createSession.
    connect(this, &Vesk::startSessionViewingDirectionSetAtSessionStart, this,
            &Vesk::onStartSessionViewingDirectionSetAtSessionStart, queued);
}

void Vesk::connectInitialisationSignals() {
    // Provider authentication failures are delivered queued, so the handler runs on this object's
    // thread and not on the thread that emits the signal.
    connect(&g_providerEventListener, &ProviderEventListener::providerAuthentificationFailed, this,
            &Vesk::onProviderAuthentificationFailed,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Emitted only off the GUI thread: the emitter waits for the user's answer.
    connect(this, &Vesk::connectionFailureDialog, this, &Vesk::onConnectionFailureDialog,
            Qt::ConnectionType(Qt::BlockingQueuedConnection | Qt::UniqueConnection));
    connectSessionWorker();
    connectPanelSlots();
}

// An existing display name is kept. Otherwise the OS logon name is used, and "User" when that is
// empty too.
void Vesk::updateAccountScreenname() {
    if (!getDisplayName().isEmpty())
        return;
    QString name = Tools::getOSLogonName();
    if (name.isEmpty())
        name = QStringLiteral("User");
    setDisplayName(name);
}

void Vesk::setConferenceCallInfo(const QString& info) {
    // The session texts are read from several threads, so every accessor locks sessionTextMutex
    // and returns a copy.
    std::lock_guard<std::mutex> hold(sessionTextMutex);
    conferenceCallInfo = info;
}

QString Vesk::getConferenceCallInfo() const {
    std::lock_guard<std::mutex> hold(sessionTextMutex);
    return conferenceCallInfo;
}

QString Vesk::getCurrentSessionKey() const {
    std::lock_guard<std::mutex> hold(sessionTextMutex);
    return sessionKey;
}

QString Vesk::getCurrentSessionPassword() const {
    std::lock_guard<std::mutex> hold(sessionTextMutex);
    return sessionPassword;
}

QString Vesk::getCurrentScreenName() const {
    std::lock_guard<std::mutex> hold(sessionTextMutex);
    return sessionScreenName;
}

void Vesk::startSessionStrictKey(QString& key, QString& password, QString& name, bool strictKey) {
    createSession(key, password, name, strictKey);
}

void Vesk::createSession(QString& key, QString& password, QString& name, bool strictKey) {
    const SessionStartUnderWay starting(*this);
    // Creation only starts from connection state 0; any other state returns before anything is
    // cleared.
    if (sessionCommunicator.getConnectionState() != 0)
        return;
    // The busy dialog lives for the whole of this call and closes when it returns, on every path.
    WaitingDialogPrivate busy(
        WaitingText::translatable("Vesk", QT_TRANSLATE_NOOP("Vesk", "Starting session...")),
        QStringLiteral("Vesk::createSession"));
    // The previous session is cleared first, with beforeCreateOrJoin set, before the presenter and
    // creator flags are set below.
    clearSession(false, nullptr, true);
    logInfo(QStringLiteral("-------- START SESSION: %1").arg(key));
    presenting = true;
    viewing = false;
    sessionCreator = true;
    joined = false;
    // The candidate belongs to the GUI thread, so it is reset there.
    onGuiThread([] { ParticipantsManager::participantsManager.presenterCandidate = ParticipantInfo(); });
    const auto status = [this] {
        return configurationManager.isProfileLoaded() ? QStringLiteral("Loaded")
                                                      : QStringLiteral("Not Loaded!");
    };
    logDevel(QStringLiteral("Vesk::createSession: Initial Profiles Status: %1").arg(status()));
    emit joinPanelHide();
    waitForProfileLoad();

    // The profile is chosen in order: the selected one, then the default one, then the standard
    // one.
    QSharedPointer<Profile> profile = configurationManager.getSelectedProfile();
    if (!profile)
        profile = configurationManager.getDefaultProfile();
    if (!profile)
        profile = configurationManager.findStandardProfile();
    // With no profile at all, the start panel is hidden and the account panel is shown. Without
    // that panel, the user sees the failure notice instead.
    if (!profile) {
        emit startPanelHide();
        // The user has to sign in before a session can be created.
        onGuiThread([this] {
            QSharedPointer<MainWindow> window = MainWindow::Instance();
            if (window->getPanel(Panel::PanelID::AccountInformation))
                window->activatePanel(Panel::PanelID::AccountInformation);
            else
                createCannotGoOn("no profile and no account panel");
        });
        return;
    }
    configurationManager.setSelectedProfile(profile->getID());
    logDevel(QStringLiteral("Vesk::createSession: setSelectedProfile id: %1").arg(profile->getID()));
    sessionSettings.setProfile(*profile);
    pictureQuality = profile->getPictureQuality();
    viewingDirection = profile->getInitialViewingDirection();
    // A profile direction of 3 stops creation here. The queued signal lets the start page ask for
    // the direction, and creation resumes through startSessionViewingDirection.
    if (viewingDirection == 3) {
        emit startSessionViewingDirectionSetAtSessionStart(key, password, name);
        return;
    }
    colorManager.clear();
    createSessionViewingDirection(key, password, name, strictKey, viewingDirection);
}

void Vesk::startSessionViewingDirection(QString& key, QString& password, QString& name,
                                        int viewDirection) {
    colorManager.clear();
    createSessionViewingDirection(key, password, name, false, viewDirection);
}

void Vesk::createSessionViewingDirection(QString& key, QString& password, QString& name,
                                         bool strictKey, int viewDirection) {
    const SessionStartUnderWay starting(*this);
    viewingDirection = viewDirection;
    logDebug("Vesk::createSessionViewingDirection init");
    // key, password and name are passed by reference, so the values stored and sent below are the
    // ones left after getSessionArguments.
    getSessionArguments(key, password, name);
    // The presenter announcement is set only for direction 0.
    presenterAnnouncement = viewDirection == 0;
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    if (manager->m_configurationsPool.isEmpty())
        logDebug("Need connection test");
    emit setPanelStartSessionStarting();
    // The order matters here. Preferences load first, permissions then narrow the settings, and
    // applySessionSettings finally reads both.
    configurationPreferences.load(configurationManager);
    applyPermissionsToSessionSettings();
    applySessionSettings();
    {
        std::lock_guard<std::mutex> hold(sessionTextMutex);
        sessionKey = key;
        sessionPassword = password;
        sessionScreenName = name;
    }
    sessionCommunicator.setShowParticipants(
        configurationManager.getAppSettingBool(QStringLiteral("SHOW_PARTICIPANTS"), true, QString()));
    sessionCommunicator.screenName = name;
    // Any pause left over from an earlier session is lifted before the new one is attached.
    providerCommunicator.setPaused(false);
    // Any nonzero direction makes this participant a viewer attached through the viewer
    // communicator. Direction 0 makes it the presenter.
    if (viewDirection != 0) {
        viewing = true;
        presenting = false;
        viewerCommunicator.attachSession(&sessionCommunicator, false);
    } else {
        presenting = true;
        viewing = false;
        providerCommunicator.attachSession(&sessionCommunicator);
    }
    logDebug("Vesk::createSessionViewingDirection starting");
    QString user = getAccountUserName();
    QString userPassword = getAccountPassword();
    // With a required free account, both the user and the password are replaced, and the proxy
    // manager and session get the same pair.
    if (haveToUseFreeAccount()) {
        user = QString::fromLatin1(kFreeAccountUser);
        userPassword = getPartnerPassword();
    }
    manager->setSessionAccountInfo(user, userPassword);
    setProxySettingsForCommunicator();
    sessionCommunicator.createSession(user, userPassword, key, password, strictKey,
                                      hasStartParameters());
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onStartSessionViewingDirectionSetAtSessionStart(QString key, QString password,
                                                            QString screenName) {
    // The question is asked only while the profile's direction is still 3; otherwise the queued
    // call is stale and does nothing.
    if (viewingDirection != 3)
        return;
    auto start = veskpanels::panelOf<StartSessionPanel>(Panel::PanelID::StartSession);
    if (!start) {
        // Without the start page nobody can answer the question: say so instead of waiting.
        createCannotGoOn("no start panel to ask for the viewing direction");
        return;
    }
    start->setWidgetState(StartSessionPanel::ViewingDirection, true);
    // The page is built on demand under the main window's central widget and then checked again,
    // so setSessionParameters never runs on a missing page.
    if (!start->viewingDirectionPage())
        start->createWidget(MainWindow::Instance()->centralWidget());
    if (StartSessionViewingDirectionWidget* page = start->viewingDirectionPage())
        page->setSessionParameters(key, password, screenName);
    logDebug("Vesk::onStartSessionViewingDirectionSetAtSessionStart: Viewing direction set at "
             "start session. Create cancelled!");
}

// The first argument is ignored. reason may be null, and a null or empty one shows no notice.
void Vesk::clearSession(bool, QString* reason, bool beforeCreateOrJoin) {
    logDebug("clearSession");
    requestSessionSettingsReload();
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
    onGuiThread([this] { viewerDlg.hide(); });
    emit setDefaultLanguage();
    emit clearSessionPanels(beforeCreateOrJoin);
    // exchange(false) clears the flag and returns its old value at once. stopWaitingPresenter is
    // therefore scheduled only once, even if clearSession runs twice.
    if (waitingForPresenter.exchange(false))
        onGuiThread([this] { stopWaitingPresenter(); });
    // Remote control is stopped both as presenter and as viewer.
    providerCommunicator.stopRemoteControl();
    // Nor does this program control anybody's screen once the session is over.
    endViewerRemoteControl();
    // The list belongs to the GUI thread; its views are told there.
    onGuiThread([this] {
        // Nobody holds control once the session is over, in every view.
        setRemoteControlHolder(0);
        ParticipantsManager::participantsManager.presenterCandidate = ParticipantInfo();
        ParticipantsManager::participantsManager.clear();
        // The next session is found as it stands on arrival.
        namedPresenter = 0;
        presenterMovedSinceArrival = false;
    });
    if (reason && !reason->isEmpty())
        trayManager.showNotificator(*reason);
    setConferenceCallInfo(QString());
    {
        // This clears the member this->reason, not the reason parameter, which the notice above
        // has already used.
        std::lock_guard<std::mutex> hold(reasonMutex);
        this->reason.clear();
    }
    viewing = false;
    presenting = false;
    settingsConfirmed = false;
    {
        std::lock_guard<std::mutex> hold(sessionTextMutex);
        // Only the password is cleared; the session key and screen name stay until the next
        // creation overwrites them.
        sessionPassword.clear();
    }
    resetCredentialsTelco();
    sessionSettings.getFreeVersionPreferences()->setHideFreeVersionNotification(false);
    // A presenter switch or a lost connection of this session ends with it.
    onGuiThread([this] { trayManager.onSessionCleared(); });
    trayManager.setAppropriateIconAndTooltip(true);
    onGuiThread([this] {
        if (backMonitorDialog && backMonitorDialog->isVisible())
            backMonitorDialog->hide();
    });
    emit clearParticipantsList();
    // A presenter switch the session's end interrupted never ends otherwise.
    onGuiThread([this] { hideConnectionSplash(); });
}

void Vesk::applySessionSettings() {
    logDebug("applySessionSettings");
    // Viewer pointers follow the viewer features as already narrowed by
    // applyPermissionsToSessionSettings.
    providerCommunicator.setViewerPointers(sessionSettings.getViewerFeatures()->isPointerAllowed());
    providerCommunicator.setUseBuildupScreen(
        sessionSettings.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled());
    providerCommunicator.setZoomPercent(configurationPreferences.getZoomPercent());
}

// Presenter and viewer features are ANDed with the permission, so a permission can only switch
// them off. For example, whiteboard allowed and permission missing gives off, and not allowed
// stays off either way.
void Vesk::applyPermissionsToSessionSettings() {
    const Permissions& permissions = configurationManager.getPermissions();
    const auto on = [&permissions](Permissions::Feature feature) {
        return permissions.granted[feature];
    };
    PresenterFeatures& presenter = *sessionSettings.getPresenterFeatures();
    ViewerFeatures& viewer = *sessionSettings.getViewerFeatures();
    UserFeatures& user = *sessionSettings.getUserFeatures();
    FreeVersionPreferences& free = *sessionSettings.getFreeVersionPreferences();
    presenter.setFileTransferIsAllowed(presenter.isFileTransferAllowed() && on(Permissions::FILE_TRANSFER));
    presenter.setWhiteboardIsAllowed(presenter.isWhiteboardAllowed() && on(Permissions::WHITEBOARD));
    presenter.setRecordingIsAllowed(presenter.isRecordingAllowed() && on(Permissions::RECORD));
    presenter.setChatIsAllowed(presenter.isChatAllowed() && on(Permissions::CHAT));
    viewer.setFileTransferIsAllowed(viewer.isFileTransferAllowed() && on(Permissions::FILE_TRANSFER));
    viewer.setRecordingIsAllowed(viewer.isRecordingAllowed() && on(Permissions::RECORD));
    viewer.setPointerIsAllowed(viewer.isPointerAllowed() && on(Permissions::POINTER));
    // Remote keys and every user feature below take the permission as it is, replacing whatever
    // the profile had set.
    viewer.setRemoteKeysIsAllowed(on(Permissions::REMOTE_KEYBOARD_COMBINATIONS));
    free.setHideFreeVersionNotification(on(Permissions::HIDE_FREE_VERSION_NOTIFICATION));
    free.setHideAccountRegistrationWindow(on(Permissions::HIDE_ACCOUNT_REGISTRATION_WINDOW));
    user.setRemoteControlEnabled(on(Permissions::REMOTE_CONTROL));
    user.setSwitchPresenterEnabled(on(Permissions::CHANGE_PRESENTER));
    user.setPauseEnabled(on(Permissions::PAUSE));
    user.setLockSessionEnabled(on(Permissions::LOCK));
    user.setURLPushEnabled(on(Permissions::SEND_URL));
    user.setStatusSignalsEnabled(on(Permissions::STATUS_SIGNS));
    user.setFileTransferEnabled(on(Permissions::FILE_TRANSFER));
    user.setWhiteboardEnabled(on(Permissions::WHITEBOARD));
    user.setRecordingEnabled(on(Permissions::RECORD));
    user.setChatEnabled(on(Permissions::CHAT));
    user.setPointerEnabled(on(Permissions::POINTER));
    user.setApplicationSelectionEnabled(on(Permissions::APPLICATION_SELECTION));
    user.setVoipEnabled(on(Permissions::INTEGRATED_VOIP_SERVICE));
    user.setTelcoEnabled(on(Permissions::INTEGRATION_PHONE_SERVICE));
}
