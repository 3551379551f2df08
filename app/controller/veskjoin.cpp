// Joining a session as a viewer, leaving it and ending it for everybody, with the recorder's
// preparation, the waiting-for-presenter state, the cancel of a join and the reset of the
// session panels. The join runs on the session worker; leave and end on the GUI thread.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/customevent.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "net/proxy/proxymanager.h"
#include "runtime/log.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/dialogs/organizerswitchrequestdialog.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/waitingdialog.h"
#include "ui/start/join/joinsessionpanel.h"
#include "voice/ui/audiosessionpanel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QDateTime>
#include <QDialog>

namespace {

const char kFreeAccountUser[] = "dovix";

bool connectedState(int state) {
    return state == SessionCommunicator::CS_RELAY ||
           state == SessionCommunicator::CS_LEAVING_SESSION;
}

bool connectingState(int state) {
    return state >= SessionCommunicator::CS_CREATING_SESSION &&
           state <= SessionCommunicator::CS_CANCELLING;
}

} // namespace

using veskpanels::panelOf;
using veskpanels::setPageOf;

void Vesk::joinSessionStrictKey(QString& key, QString& password, QString& name) {
    viewing = true;
    presenting = false;
    joinSession(key, password, name);
}

void Vesk::joinSession(QString& key, QString& password, QString& name) {
    const SessionStartUnderWay starting(*this);
    // A join refused because a session runs must leave that session's account alone, so the
    // account is parked only once the join goes ahead.
    if (sessionCommunicator.getConnectionState() != SessionCommunicator::CS_IDLE)
        return;
    getValidTempAccount();
    WaitingDialogPrivate busy(
        WaitingText::translatable("Vesk", QT_TRANSLATE_NOOP("Vesk", "Joining session...")),
        QStringLiteral("Vesk::joinSession"));
    clearSession(false, nullptr, true);
    logInfo(QStringLiteral("-------- JOIN SESSION: %1").arg(key));
    configurationPreferences.load(configurationManager);
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    if (manager->m_configurationsPool.isEmpty())
        logDebug("Need connection test");
    presenting = false;
    viewing = true;
    joined = true;
    sessionCreator = false;
    onGuiThread([] { ParticipantsManager::participantsManager.presenterCandidate = ParticipantInfo(); });
    viewingDirection = 0;
    presenterAnnouncement = false;
    providerCommunicator.setPaused(false);
    // With an automatic join the join panel keeps its state.
    if (configurationManager.getAutoJoinSessionTime() == 0)
        emit setPanelJoinStateConnecting();
    setCurrentSession(key, password, name);
    QString user = getAccountUserName();
    QString userPassword = getAccountPassword();
    if (haveToUseFreeAccount()) {
        user = QString::fromLatin1(kFreeAccountUser);
        userPassword = getPartnerPassword();
    }
    trayManager.setAppropriateIconAndTooltip(true);
    initRecorder(key.toLocal8Bit().constData());
    // The proxy manager validates with the account's own password; the session password is
    // for the session server only.
    manager->setSessionAccountInfo(user, userPassword);
    sessionCommunicator.userPassword = userPassword;
    setProxySettingsForCommunicator();
    logDebug("Joining");
    viewerCommunicator.attachSession(&sessionCommunicator, false);
    sessionCommunicator.joinSession(user, key, password, name, hasStartParameters());
    joinStartTime = QDateTime::currentSecsSinceEpoch();
}

void Vesk::initRecorder(const char* key) {
    sessionRecorder.stop(false);
    sessionRecorder.setSessionKey(key);
    sessionCommunicator.setRecorder(&sessionRecorder);
    sessionRecorder.clearRecorderCache();
    // Once per communicator, however many sessions follow.
    connect(&sessionRecorder, &ISessionRecorder::forceScreenInit, &viewerCommunicator,
            &ViewerCommunicator::forceScreenInit, Qt::UniqueConnection);
    connect(&sessionRecorder, &ISessionRecorder::forceScreenInit, &providerCommunicator,
            &ProviderCommunicator::forceScreenInit, Qt::UniqueConnection);
}

int Vesk::askOrganizerHowToLeave() {
    OrganizerSwitchRequestDialog::Actions actions;
    actions.endSessionForAll = [this] { endSession(false); };
    actions.switchOrganizer = [this](int id) { sendSwitchOrganizer(id); };
    actions.leave = [this] { sessionCommunicator.leaveSession(); };
    actions.ownId = sessionCommunicator.partyId.load();
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    OrganizerSwitchRequestDialog dialog(actions, parent);
    return MessagePrompt::run(dialog);
}

void Vesk::leaveSession() {
    logDebug("leaveSession");
    if (MainWindow::exists() && MainWindow::Instance()->isMinimized())
        MainWindow::Instance()->showNormal();
    if (sessionCommunicator.organizer.load()) {
        if (connectedState(sessionCommunicator.getConnectionState()) &&
            askOrganizerHowToLeave() != QDialog::Accepted)
            return;
    } else {
        sessionCommunicator.leaveSession();
        ApplicationState::Instance()->setState(ApplicationState::NoSession);
        emit setDefaultLanguage();
    }
    if (isAccountParked())
        restoreInvalidAccount();
    emit audioSessionMaster(false);
    emit resetAudioCredentials();
    onAudioSessionLeave();
    resetCredentialsTelco();
    viewerCommunicator.detachSession();
}

void Vesk::leaveSessionForExit(int limitMs) {
    // Only a running session thread writes the leave.
    const int thread = sessionCommunicator.getState();
    if (sessionCommunicator.getConnectionState() == SessionCommunicator::CS_IDLE ||
        thread == Thread::StateNew || thread == Thread::StateInitialized ||
        thread == Thread::StateFinished)
        return;
    logInfo("Vesk::leaveSessionForExit: leaving the session");
    sessionCommunicator.leaveSession();
    // The session thread writes the leave and goes idle on the confirmation (or on the closed
    // link); a server that never answers costs the exit no more than the limit.
    const QDeadlineTimer deadline(limitMs, Qt::PreciseTimer);
    while (sessionCommunicator.getConnectionState() != SessionCommunicator::CS_IDLE) {
        if (deadline.hasExpired()) {
            logInfo("Vesk::leaveSessionForExit: the leave was not confirmed in time");
            return;
        }
        QThread::msleep(10);
    }
    logInfo("Vesk::leaveSessionForExit: left");
}

void Vesk::endSession(bool leaveOnly) {
    logDebug("endSession");
    requestSessionSettingsReload();
    if (leaveOnly) {
        sessionCommunicator.leaveSession();
    } else if (sessionCommunicator.getConnectionState() != SessionCommunicator::CS_IDLE) {
        logDebug(sessionCommunicator.organizer.load() ? "organizer SendEndSession"
                                                      : "presenter SendEndSession");
        sessionCommunicator.endSession();
        trayManager.setAppropriateIconAndTooltip(true);
    } else {
        sessionCommunicator.leaveSession();
    }
    if (isAccountParked())
        restoreInvalidAccount();
    emit audioSessionMaster(false);
    emit resetAudioCredentials();
    onAudioSessionEnd();
    resetCredentialsTelco();
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
    emit setDefaultLanguage();
}

void Vesk::startWaitingPresenter() {
    waitingForPresenter = true;
    MainWindow::Instance()->disableButtons();
    if (auto join = panelOf(Panel::PanelID::JoinSession).objectCast<JoinSessionPanel>())
        join->waitingPresenter(true);
    trayManager.customizeMenu();
}

void Vesk::stopWaitingPresenter() {
    waitingForPresenter = false;
    MainWindow::Instance()->enableButtons();
    if (auto join = panelOf(Panel::PanelID::JoinSession).objectCast<JoinSessionPanel>())
        join->waitingPresenter(false);
}

void Vesk::sendCancelJoinSession() {
    connectionFailureOnCancel = false;
    QCoreApplication::postEvent(this, new CustomEvent(CustomEvent::CANCEL_JOIN_SESSION, 0, 0));
}

void Vesk::onClearSessionPanels(bool beforeCreateOrJoin) {
    // The clearing that emitted this has reset both role flags by now, unless a new create or
    // join set one again. A session that ended, was left or failed leaves the program without
    // one: the join form comes back, or the window would lead nowhere.
    if (presenting.load()) {
        if (!beforeCreateOrJoin)
            setPageOf(panelOf(Panel::PanelID::StartSession), 3, true);
        setPageOf(panelOf(Panel::PanelID::JoinSession), JoinSessionPanel::JoinSession, true);
    } else if (viewing.load() || !beforeCreateOrJoin) {
        setPageOf(panelOf(Panel::PanelID::JoinSession), JoinSessionPanel::JoinSession, true);
    }
    if (auto voice = panelOf<AudioSessionPanel>(Panel::PanelID::VoiceSession))
        voice->setWidgetState(0, false);
    emit audioSessionMaster(false);
    if (auto information = panelOf<SessionInformationPanel>(Panel::PanelID::SessionInformation))
        information->clear();
    // Control ends with the session: the keyboard for it goes too.
    if (const QSharedPointer<Panel> keyboard = panelOf(Panel::PanelID::RemoteKeyboard))
        keyboard->hidePanel();
    closeHelperDialogs();
    cancelAllFileTransfers(-1);
}

void Vesk::hideBackMonitor() {
    if (backMonitorDialog && backMonitorDialog->isVisible())
        backMonitorDialog->hide();
}

bool Vesk::isPresenterConnected() const {
    return presenting.load() && connectedState(sessionCommunicator.getConnectionState());
}

bool Vesk::isPresenterConnecting() const {
    return presenting.load() && connectingState(sessionCommunicator.getConnectionState());
}

bool Vesk::isViewerConnected() const {
    return viewing.load() && connectedState(sessionCommunicator.getConnectionState());
}

bool Vesk::isViewerConnecting() const {
    return viewing.load() && connectingState(sessionCommunicator.getConnectionState());
}

void Vesk::setCurrentSession(const QString& key, const QString& password, const QString& name) {
    std::lock_guard<std::mutex> hold(sessionTextMutex);
    sessionKey = key;
    sessionPassword = password;
    sessionScreenName = name;
}

void Vesk::setBecomePresenterRequestDialog(QSharedPointer<QDialog> dialog) {
    becomePresenterRequestDialog = std::move(dialog);
}

QSharedPointer<QDialog> Vesk::getBecomePresenterRequestDialog() const {
    return becomePresenterRequestDialog;
}
