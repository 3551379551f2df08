// The tray's hooks into the controller and its requests to the session worker.
#include "app/controller/applicationstate.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/sessiontoolbarpanel.h"

#include "model/participantsmanager.h"
#include "runtime/log.h"

void Vesk::installTrayHooks() {
    // Every hook is a lambda that reads or calls the controller when the tray invokes it, so the
    // tray sees values as they are at that moment, not copies taken here.
    TrayManager::Hooks hooks;
    hooks.sessionState = [] { return int(ApplicationState::Instance()->getState()); };
    hooks.isConnecting = [this] {
        // The session only counts as connecting while it is being created or joined; every other
        // connection state gives false.
        const int state = sessionCommunicator.getConnectionState();
        return state == SessionCommunicator::CS_CREATING_SESSION ||
               state == SessionCommunicator::CS_JOINING_SESSION;
    };
    hooks.isWaitingForPresenter = [this] { return isWaitingForPresenter(); };
    hooks.isPresenterRole = [this] { return isSessionCreator(); };
    hooks.isOrganizer = [this] { return sessionCommunicator.organizer.load(); };
    hooks.ownParticipantId = [this] { return sessionCommunicator.partyId.load(); };
    // The tray gets a copy of the user features, not a pointer into the settings.
    hooks.userFeatures = [this] { return *sessionSettings.getUserFeatures(); };
    hooks.notificationsAllowed = [this] {
        // The presenter's rule applies while presenting, otherwise the viewer's; recording below
        // makes the same choice.
        if (isPresenting())
            return sessionSettings.getPresenterFeatures()->areNotificationsAllowed();
        return sessionSettings.getViewerFeatures()->areNotificationsAllowed();
    };
    hooks.recordingAllowed = [this] {
        if (isPresenting())
            return sessionSettings.getPresenterFeatures()->isRecordingAllowed();
        return sessionSettings.getViewerFeatures()->isRecordingAllowed();
    };
    hooks.isLocked = [this] { return sessionCommunicator.sessionLocked.load(); };
    hooks.isPaused = [this] { return providerCommunicator.isPaused(); };
    hooks.isRecording = [this] { return isRecording(); };
    hooks.viewerHoldsControl = [this] { return viewerCommunicator.isRemoteControlActive(); };
    hooks.sessionKey = [this] { return getCurrentSessionKey(); };
    hooks.participants = [] {
        ParticipantsManager& list = ParticipantsManager::participantsManager;
        QList<QSharedPointer<ParticipantInfo>> people;
        const int count = list.getParticipantsCount();
        // Only non-null entries are collected, so the tray never receives an empty slot. The list
        // is rebuilt on each call.
        for (int i = 0; i < count; ++i)
            if (QSharedPointer<ParticipantInfo> participant = list.getParticipant(i))
                people << participant;
        return people;
    };
    // The panels are the main window's (the tray's default).
    hooks.expiryTime = [this] { return sessionCommunicator.getSessionExpireTime(); };

    hooks.exit = [this] { onMenuExit(); };
    hooks.leaveSession = [this] { leaveSession(); };
    // The tray's end always passes false to endSession.
    hooks.endSession = [this] { endSession(false); };
    hooks.lockSession = [this] { lockSession(); };
    hooks.pauseSession = [this] { pauseSession(); };
    hooks.toggleRecording = [this] { toggleRecordingFromTray(); };
    hooks.toggleBackMonitor = [this] { onToggleBackMonitor(); };
    hooks.showViewerWindow = [this] {
        viewerDlg.show();
        viewerDlg.raise();
        viewerDlg.activateWindow();
    };
    hooks.stopViewerRemoteControl = [this] {
        // The viewer window is told first, then the stop is sent, then the menu is rebuilt so the
        // stop entry disappears.
        viewerDlg.onRemoteControlStopped();
        viewerCommunicator.sendStopRemoteControl();
        // No "Stop Remote Control" once given back (after this entry's own signal).
        trayManager.customizeMenu();
    };
    hooks.requestRemoteControl = [this] {
        logInfo("Vesk: remote control requested from the tray");
        viewerCommunicator.sendRequestRemoteControl();
    };
    hooks.switchPresenter = [this](int participantId) { switchPresenter(participantId); };
    hooks.cancelSwitchPresenter = [this] { cancelSwitchPresenter(); };

    hooks.grantRemoteControl = [this](int participantId) {
        // Granting only starts remote control on the provider side; the holder is recorded
        // separately through setRemoteControlStatus.
        providerCommunicator.startRemoteControl(participantId);
    };
    hooks.revokeRemoteControl = [this] { providerCommunicator.stopRemoteControl(); };
    // The tray grants and stops; who holds control is decided in one place for every path.
    hooks.setRemoteControlStatus = [this](int participantId, bool holds) {
        // A false status records 0, meaning nobody holds control. For example, (7, true) records
        // 7, while (7, false) records 0 whatever id is passed.
        setRemoteControlHolder(holds ? participantId : 0);
    };
    hooks.sendRemoteControlStatus = [this](int participantId, bool holds) {
        const int self = sessionCommunicator.partyId.load();
        ParticipantsManager& list = ParticipantsManager::participantsManager;
        // Every participant except this side is told who holds control. The count is re-read on
        // each pass.
        for (int i = 0; i < list.getParticipantsCount(); ++i)
            if (QSharedPointer<ParticipantInfo> participant = list.getParticipant(i))
                if (participant->id != self)
                    sendRemoteStatusToSelectedParticipant(participant->id, participantId, holds);
    };

    hooks.setViewerOverlay = [this](bool on) {
        viewerDlg.setDisconnectedOverlay(on);
        // Each change repaints the viewer window so the overlay or blink phase shows at once.
        viewerDlg.update();
    };
    hooks.setViewerBlinkPhase = [this](int phase) {
        viewerDlg.setDisconnectBlinkPhase(phase);
        viewerDlg.update();
    };

    hooks.autoCreateSession = [this](TrayManager::AutoConnect& wanted) {
        // The wanted parameters are filled only when an automatic create is due; on false they are
        // left untouched.
        if (!autoCreateSession())
            return false;
        wanted = {autoCreateParameters.time, autoCreateParameters.key,
                  autoCreateParameters.password, autoCreateParameters.screenName};
        return true;
    };
    hooks.autoJoinSession = [this](TrayManager::AutoConnect& wanted) {
        // The same pattern applies for joining, using the join parameters instead.
        if (!autoJoinSession())
            return false;
        wanted = {autoJoinParameters.time, autoJoinParameters.key, autoJoinParameters.password,
                  autoJoinParameters.screenName};
        return true;
    };
    hooks.markStartedAsAutoCreated = [] {
        ApplicationState::Instance()->setStartedAsAutoCreatedSession(true);
    };
    hooks.passRecordingState = [this] {
        // The toolbar is updated only if its panel exists.
        if (auto toolbar = veskpanels::panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
            toolbar->updateRecordingState(isRecording());
    };
    hooks.passLockedState = [this] {
        if (auto toolbar = veskpanels::panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
            toolbar->updateLockState(sessionCommunicator.sessionLocked.load());
    };
    // The hooks are handed over as a whole before the icon and tooltip are set, so that call can
    // already use them.
    trayManager.setHooks(hooks);
    trayManager.setAppropriateIconAndTooltip(true);
    logDebug("Vesk: tray hooks installed");
}

void Vesk::connectTrayToSessionWorker() {
    SessionWorkerThread* worker = SessionWorkerThreadController::Instance()->getWorker();
    // The tray's requests reach the session worker queued, so they run on the worker's thread
    // rather than the caller's.
    connect(&trayManager, &TrayManager::startSessionUseProfile, worker,
            &SessionWorkerThread::onStartSessionUseProfile, Qt::QueuedConnection);
    // The key requests are wired only when the tray widget exists; without it, only the profile
    // start is connected.
    if (VESKTray* tray = trayManager.veskTray()) {
        connect(tray, &VESKTray::startSessionKey, worker, &SessionWorkerThread::onStartSessionKey,
                Qt::QueuedConnection);
        connect(tray, &VESKTray::joinSessionKey, worker, &SessionWorkerThread::onJoinSessionKey,
                Qt::QueuedConnection);
    }
}
