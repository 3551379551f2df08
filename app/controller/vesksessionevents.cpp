// The event switch's life-cycle half: what other threads report about the session as a whole
// (created, joined, reconnecting, ended) is handled here on the GUI thread.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/customevent.h"
#include "app/controller/sessioninformationpage.h"
#include "app/controller/vesk.h"
#include "ui/start/account/accountregistrationdialog.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "presenter/desktopmonitor.h"
#include "runtime/log.h"
#include "runtime/polimorfevent.h"
#include "runtime/sessiontools.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/dialogs/sessionpasswordrequestdialog.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/join/waitingloungedialog.h"

#include <QCoreApplication>
#include <QTimer>

using veskpanels::panelOf;
using veskpanels::setPageOf;
using veskpanels::widgetOf;

namespace {

// The viewer communicator's status texts the failures show, as the users have always read them.
// Marked with the controller's context, where tr() looks them up, so the update script collects them.
const char kUnableToConnect[] = QT_TRANSLATE_NOOP("Vesk", "Unable to connect to the serverl");
const char kUnableToCommunicate[] = QT_TRANSLATE_NOOP(
    "Vesk", "Unable to communicate with the server. Channel has been terminated.");
const char kSessionEnded[] = QT_TRANSLATE_NOOP("Vesk", "The session has ended.");
const char kJoinFailed[] = QT_TRANSLATE_NOOP("Vesk", "Failed to join the session.");

int asInt(quint64 value) {
    return int(qint64(value));
}

void hideLoungeWhenVisible(const QSharedPointer<WaitingLoungeDialog>& lounge) {
    if (lounge && lounge->isVisible())
        lounge->hide();
}

} // namespace

bool Vesk::handleSessionEvent(const CustomEvent& event) {
    const quint64 first = event.getValue1();
    const quint64 second = event.getValue2();
    const auto observe = [&] {
        if (sessionEventObserver)
            sessionEventObserver(event);
    };
    const auto record = [&] { return event.getObject().objectCast<ParticipantInfo>(); };
    switch (event.getCode()) {
    case CustomEvent::PROXY_AUTHENTICATION_REQUIRED:
        onProxyAuthenticationRequired(first, second);
        return true;
    case CustomEvent::SESSION_CREATED:
        observe();
        onSessionCreated(event.getText(), asInt(first), asInt(second));
        return true;
    case CustomEvent::SESSION_CREATE_FAILED:
        observe();
        onSessionCreateFailed(first, second);
        return true;
    case CustomEvent::SERVER_UNREACHABLE:
        observe();
        onServerUnreachable(first, second);
        return true;
    case CustomEvent::UNABLE_TO_COMMUNICATE:
        observe();
        onUnableToCommunicate(first, second);
        return true;
    case CustomEvent::VIEWER_JOIN_SUCCESS:
        observe();
        onViewerJoinSuccess(first, second);
        return true;
    case CustomEvent::VIEWER_JOIN_FAILED:
        observe();
        onViewerJoinFailed(first, second);
        return true;
    case CustomEvent::JOIN_CANCELLED:
        observe();
        onJoinCancelled(first, second);
        return true;
    case CustomEvent::CANCEL_JOIN_SESSION:
        observe();
        onCancelJoinSession(first, second);
        return true;
    case CustomEvent::CANCEL_CREATE_SESSION:
        observe();
        onCancelCreateSession(first, second);
        return true;
    case CustomEvent::WAITING_ORGANIZER:
        observe();
        onWaitingOrganizer(QByteArray(event.payload(), asInt(second)));
        return true;
    case CustomEvent::FIRST_SCREEN_RECEIVED:
        observe();
        onFirstScreenReceived(first, second);
        return true;
    case CustomEvent::PRESENTER_INFO:
        observe();
        onPresenterInfo(asInt(first), second != 0);
        return true;
    case CustomEvent::ORGANIZER_INFO:
        observe();
        onOrganizerInfo(asInt(first), second != 0);
        return true;
    case CustomEvent::BECOME_ORGANIZER:
        observe();
        onBecomeOrganizer(first, second);
        return true;
    case CustomEvent::PARTY_JOINED:
        observe();
        if (const QSharedPointer<ParticipantInfo> joined = record())
            onPartyJoined(joined, second != 0);
        return true;
    case CustomEvent::PARTY_LEFT:
        observe();
        if (const QSharedPointer<ParticipantInfo> left = record())
            onPartyLeft(left, second != 0);
        return true;
    case CustomEvent::PARTY_DISCONNECTED:
        observe();
        if (const QSharedPointer<ParticipantInfo> dropped = record())
            onPartyDisconnected(dropped, second != 0);
        return true;
    case CustomEvent::PARTY_RECONNECTED:
        observe();
        if (const QSharedPointer<ParticipantInfo> back = record())
            onPartyReconnected(back, second != 0);
        return true;
    case CustomEvent::CONNECTION_LOST:
        observe();
        onConnectionLost(first, second);
        return true;
    case CustomEvent::SESSION_RECONNECTED:
        observe();
        onSessionReconnected(first, second);
        return true;
    case CustomEvent::RECONNECT_FAILED:
        observe();
        onSessionReconnectFailed(first, second);
        return true;
    case CustomEvent::DISCONNECTED_BY_PRESENTER:
        observe();
        onDisconnectedByPresenter(first, second);
        return true;
    case CustomEvent::SESSION_LEFT:
        observe();
        onSessionLeft(first, second);
        return true;
    case CustomEvent::SESSION_ENDED:
        observe();
        onSessionEnded(first, second);
        return true;
    case CustomEvent::SESSION_EXPIRE_INFO:
        observe();
        onSessionExpireInfo(asInt(first), asInt(second));
        return true;
    case CustomEvent::PASSWORD_PROTECTED_SESSION:
        observe();
        onPasswordProtectedSession(first, second);
        return true;
    case CustomEvent::AUTO_JOIN_SESSION:
        observe();
        onAutoJoinSession(first, second);
        return true;
    case CustomEvent::CONFIRM_CLOSE_VIEWER:
        observe();
        onConfirmCloseViewer(first, second);
        return true;
    default:
        return false;
    }
}

void Vesk::postCustomEvent(CustomEvent* event) {
    postToController(event);
}

void Vesk::setSessionEventObserver(std::function<void(const CustomEvent&)> observer) {
    sessionEventObserver = std::move(observer);
}

void Vesk::disconnectViewer(int id) {
    logDebug(QStringLiteral("disconnectViewer: %1").arg(id));
    sessionCommunicator.disconnectViewer(id);
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::leaveSessionState(bool stopRecording) {
    // A yes to a become-presenter question that has not gone out yet is for a session now over.
    presenterSideDue = 0;
    // A left presenter's relays have stopped already; detaching again only waits for them.
    providerCommunicator.detachSession();
    viewerCommunicator.detachSession();
    if (desktopMonitor)
        desktopMonitor->capturerBase().stopCapturing();
    if (isAccountParked())
        restoreInvalidAccount();
    if (stopRecording)
        stopRecorder();
    cancelAllFileTransfers(-1);
    if (auto toolbar = panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
        toolbar->resetPanel();
    trayManager.onSessionCleared();
    curtainApplied = true;
}

// ---- Creating ----

void showSessionInformation(int state, const QString& sessionKey,
                            const QString& sessionPassword) {
    const auto information = veskpanels::panelOf<SessionInformationPanel>(
        Panel::PanelID::SessionInformation);
    if (!information)
        return;
    information->setWidgetState(state, true);
    if (SessionInformationWidget* widget = information->informationWidget()) {
        widget->setSessionID(sessionKey);
        widget->setSessionPassword(sessionPassword);
    }
}

void Vesk::onSessionCreated(const QString& key, int maxSessionTime, int maxSessionIdleTime) {
    logInfo(QStringLiteral("Vesk::onSessionCreated: %1 (limits %2 s, idle %3 s)")
                .arg(key)
                .arg(maxSessionTime)
                .arg(maxSessionIdleTime));
    sessionCreator = true;
    requestSessionSettingsReload();
    curtainApplied = true;
    // A session started without a key of its own (the tray's Start Session) gets one from the
    // server: the panels and invitations show that one.
    if (!key.isEmpty()) {
        std::lock_guard<std::mutex> hold(sessionTextMutex);
        sessionKey = key;
    }
    configurationManager.setHideAutostartRecFlag(false);
    const int own = sessionCommunicator.partyId.load();
    if (presenting.load()) {
        ApplicationState::Instance()->setState(ApplicationState::Presenting);
        // The server makes the creator presenter only when asked to.
        sessionCommunicator.sendStartPresenterRequest(own);
        if (desktopMonitor)
            desktopMonitor->capturerBase().startCapturing();
    }
    createAndSetUserInfo();
    prepareCurtainAndWelcomeScreen();
    updateMonitorCheckboxesInApplicationSelection();
    createWhiteboardParticipantList();
    initRecorder(key.toLocal8Bit().constData());
    if (ProfileConfigurationPreferences* preferences =
            sessionSettings.getProfileConfigurationPreferences();
        preferences && preferences->isAutomaticallyStartRecordingEnabled()) {
        QString folder =
            configurationManager.getAppSettingString(QStringLiteral("SAVED_REC_LOCATION"), {}, {});
        if (folder.isEmpty()) {
            folder = configurationManager.getRecorderFolder();
            configurationManager.setAppSetting(QStringLiteral("SAVED_REC_LOCATION"), folder,
                                               QString());
        }
        startRecorder(folder);
    }
    if (auto* chat = widgetOf<ChatWidget>(Panel::PanelID::Chat)) {
        chat->setIsGroupChatAllowed(true);
        chat->setUserCanAllowAndDisallowGroupChat(true);
    }
    if (auto toolbar = panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
        toolbar->showPanel();
    // The create hid the join panel, but a profile list that arrived while the create waited for
    // it shows the panel that asked for the list, the join panel at start-up, once more.
    if (const QSharedPointer<Panel> join = panelOf(Panel::PanelID::JoinSession))
        join->hidePanel();
    if (!ApplicationState::Instance()->isStartedAsAutoCreatedSession())
        showSessionInformation(SessionInformationPanel::PresenterState, getCurrentSessionKey(),
                               getCurrentSessionPassword());
    setPageOf(panelOf(Panel::PanelID::StartSession), 3, false);
    askConferenceCredentials();
    trayManager.setAppropriateIconAndTooltip(true);
    // The panels were told "no master" when the session was prepared; the presenter leads the
    // voice conference of every session, however late it was created.
    initializeAudioMasterRole();
}

void Vesk::onSessionCreateFailed(quint64, quint64) {
    QString why = popReason();
    if (why.isEmpty())
        why = tr(kUnableToConnect);
    clearSession(false, &why, false);
    leaveSessionState(false);
}

void Vesk::onServerUnreachable(quint64, quint64) {
    // The join view would otherwise wait for ever: the user is told and gets the form back.
    QString why = tr(kUnableToConnect);
    clearSession(false, &why, false);
    leaveSessionState(false);
}

void Vesk::onUnableToCommunicate(quint64, quint64) {
    QString why = tr(kUnableToCommunicate);
    clearSession(false, &why, false);
    leaveSessionState(false);
}

void Vesk::onCancelCreateSession(quint64, quint64) {
    sessionCommunicator.leaveSession();
    setPageOf(panelOf(Panel::PanelID::StartSession), 3, false);
}

// ---- Joining ----

void Vesk::onViewerJoinSuccess(quint64, quint64) {
    joined = true;
    initializeAudioMasterRole();
    askConferenceCredentials();
    hideLoungeWhenVisible(waitingLoungeDialog);
    if (waitingForPresenter.load())
        stopWaitingPresenter();
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onViewerJoinFailed(quint64, quint64) {
    const QString reason = popReason();
    QString notice = tr(kJoinFailed);
    if (!reason.isEmpty())
        notice += QLatin1Char('\n') + reason;
    clearSession(false, &notice, false);
    emit setPanelJoinStateJoinSession();
    hideLoungeWhenVisible(waitingLoungeDialog);
    leaveSessionState(false);
}

void Vesk::onJoinCancelled(quint64, quint64) {
    clearWhiteboardShowFlag();
    clearSession(false, nullptr, false);
    emit setPanelJoinStateJoinSession();
    leaveSessionState(true);
    clearChatHistory();
    hideLoungeWhenVisible(waitingLoungeDialog);
    if (waitingForPresenter.load())
        stopWaitingPresenter();
    onAudioSessionLeave();
    // Only a cancel the user did not ask for is a failure worth a dialog.
    if (connectionFailureOnCancel.load()) {
        if (MainWindow::exists())
            MainWindow::Instance()->hideAllPanels();
        showConnectionFailureDialog();
    }
    connectionFailureOnCancel = true;
}

void Vesk::onCancelJoinSession(quint64, quint64) {
    sessionCommunicator.leaveSession();
    setPageOf(panelOf(Panel::PanelID::JoinSession), JoinSessionPanel::JoinSession, false);
    viewerCommunicator.detachSession();
}

void Vesk::onWaitingOrganizer(const QByteArray& sessionXml) {
    // The lounge reads the session here, on the GUI thread, from the event's copy.
    if (!waitingLoungeDialog)
        return;
    waitingLoungeDialog->setSessionInfo(sessionXml.constData());
    if (waitingLoungeDialog->isVisible())
        return;
    startWaitingPresenter();
    waitingLoungeDialog->setRetryCount(0);
    onGetTelcoListForWaitingLounge();
    // A join cancelled or answered within the delay shows no lounge.
    QTimer::singleShot(350, this, [this] {
        if (waitingForPresenter.load())
            updateShowWaitingLounge();
    });
}

void Vesk::onFirstScreenReceived(quint64, quint64) {
    logInfo("Vesk::onFirstScreenReceived");
    // Before the state changes: once viewing, the join panel may not be shown, and a panel that
    // may not be shown is not hidden either, so the connecting page would stay.
    if (configurationManager.getAutoJoinSessionTime() == 0)
        setPageOf(panelOf(Panel::PanelID::JoinSession), JoinSessionPanel::JoinSession, false);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int presenterId = sessionCommunicator.presenterId.load();
    if (presenterId > 0) {
        QSharedPointer<ParticipantInfo> presenter = list.getParticipantById(presenterId);
        if (!presenter) {
            presenter = QSharedPointer<ParticipantInfo>::create(presenterId, QString());
            presenter->connected = true;
            presenter->color = colorManager.assignColor(presenterId);
            list.addParticipant(presenter);
        }
        for (int i = 0, n = list.getParticipantsCount(); i < n; ++i)
            if (const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i))
                entry->presenter = entry->id == presenterId;
    }
    if (auto toolbar = panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
        toolbar->showPanel();
    showSessionInformation(SessionInformationPanel::ViewerState, getCurrentSessionKey(),
                           getCurrentSessionPassword());
    setViewerWindowTitle();
    // The main window goes to an edge of the desktop and the viewer window takes the rest; a
    // hidden main window takes no room.
    QWidget* mainWindow = nullptr;
    if (MainWindow::exists() && MainWindow::Instance()->isVisible())
        mainWindow = MainWindow::Instance().data();
    viewerDlg.resetWindowPosition(mainWindow);
    viewerDlg.showFirstScreenReceived();
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onPasswordProtectedSession(quint64, quint64) {
    logDebug("OnViewerAskPassword");
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    SessionPasswordRequestDialog dialog(SessionTools::getGUIKey(getCurrentSessionKey()), parent);
    // Centred and kept above the other windows, as every session question is.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    centerWidget(&dialog, true, true);
    if (MessagePrompt::run(dialog) == QDialog::Accepted) {
        const QString password = dialog.getPassword();
        {
            std::lock_guard<std::mutex> hold(sessionTextMutex);
            sessionPassword = password;
        }
        sessionCommunicator.supplyPassword(password);
        return;
    }
    sessionCommunicator.leaveSession();
    clearSession(false, nullptr, false);
    onMenuExit();
}

void Vesk::onAutoJoinSession(quint64, quint64) {
    emit joinSessionKey(autoJoinParameters.key, autoJoinParameters.password,
                        autoJoinParameters.screenName);
}

// ---- Connection lost and regained ----

void Vesk::onConnectionLost(quint64, quint64) {
    logInfo("Vesk::onConnectionLost");
    trayManager.onConnectionLost();
}

void Vesk::onSessionReconnected(quint64, quint64) {
    logInfo("Vesk::onSessionReconnected");
    trayManager.onConnectionRestored();
    // The server forgot the roles with the old channels.
    if (sessionCommunicator.organizer.load())
        sessionCommunicator.sendInitOrganizerRequest();
    if (presenting.load())
        sessionCommunicator.sendStartPresenterRequest(sessionCommunicator.partyId.load());
    trayManager.setAppropriateIconAndTooltip(true);
}

// ---- Ends ----

void Vesk::onSessionReconnectFailed(quint64, quint64) {
    hideConnectionSplash();
    clearWhiteboardShowFlag();
    QString why = popReason();
    clearSession(false, &why, false);
    leaveSessionState(true);
    clearChatHistory();
    onAudioSessionLeave();
}

void Vesk::onDisconnectedByPresenter(quint64, quint64) {
    QString why = tr(kSessionEnded);
    ApplicationState::Instance()->setEndedByTheOrganizer(true);
    setStartParameters(false);
    clearSession(false, &why, false);
    leaveSessionState(false);
    onAudioSessionLeave();
}

void Vesk::onSessionLeft(quint64, quint64) {
    // The exit's own leave: the program is going, and its windows and tray with it.
    if (exiting.load())
        return;
    // Finishing or closing the sign-up dialog from now on ends the program.
    if (accountRegistrationDialog)
        accountRegistrationDialog->setExitApplication(true);
    clearWhiteboardShowFlag();
    setStartParameters(false);
    {
        // The session communicator went idle before this was handled, so the user may have
        // started the next session meanwhile. Its create or join cleared what this session left
        // as it began, and the flags, panels, parked account and attached communicators are the
        // new session's from then on, also while the session communicator still reads idle.
        std::lock_guard<std::mutex> hold(sessionStartMutex);
        if (sessionStartsUnderWay.load() == 0 &&
            sessionCommunicator.getConnectionState() == SessionCommunicator::CS_IDLE) {
            const bool wasViewing = viewing.load();
            clearSession(false, nullptr, false);
            leaveSessionState(true);
            // A viewer who left can join again at once.
            if (wasViewing)
                emit setPanelJoinStateJoinSession();
        } else {
            // Only this session's screen capture and recording still run: the new session starts
            // its own once it exists, after this.
            if (desktopMonitor)
                desktopMonitor->capturerBase().stopCapturing();
            stopRecorder();
        }
    }
    clearChatHistory();
}

void Vesk::onSessionEnded(quint64, quint64) {
    QString why = tr(kSessionEnded);
    ApplicationState::Instance()->setEndedByTheOrganizer(true);
    setStartParameters(false);
    clearSession(false, &why, false);
    leaveSessionState(false);
    onAudioSessionLeave();
}

void Vesk::onSessionExpireInfo(int type, int seconds) {
    sessionCommunicator.setExpireTime(static_cast<ISession::SessionExpireType>(type), seconds);
    trayManager.setAppropriateIconAndTooltip(true);
}

// ---- The viewer window closed ----

void Vesk::onConfirmCloseViewer(quint64, quint64) {
    if (!sessionCommunicator.organizer.load()) {
        leaveSession();
        return;
    }
    askOrganizerHowToLeave();
}
