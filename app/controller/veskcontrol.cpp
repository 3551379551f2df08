// The in-session commands of the presenter and the organizer: lock, pause with its cover on the
// previews, the presenter switch, the organizer switch and the answers to a remote-control
// request. The wire messages are the session's and the presenter communicator's; this file
// decides which goes out and what follows it on the screen.
#include "app/controller/vesk.h"
#include "config/permissions.h"
#include "config/registrationdata.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "presenter/desktopmonitor.h"
#include "runtime/log.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "app/controller/veskscheduler.h"
#include "scheduler/schedulersessionslist.h"
#include "ui/session/dialogs/becomepresenterrequestdialog.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/start/startpanelshost.h"
#include "voice/ui/audiosessionpanel.h"
#include "app/controller/applicationstate.h"
#include "app/sessionevents/customevent.h"
#include "webservice/commthread.h"
#include "whiteboard/ui/whiteboardservices.h"

#include <QCursor>

// Each call flips the lock: a locked session is asked to unlock and an unlocked one to lock. The
// toolbar and the tray then show whatever sessionLocked holds right after the request. The
// session's own answer later overwrites it in onSessionStatusReceived.
void Vesk::lockSession() {
    if (sessionCommunicator.sessionLocked)
        sessionCommunicator.unlockSession();
    else
        sessionCommunicator.lockSession();
    // The toolbar panel may not exist, for example outside a session view, so the refresh is
    // skipped when panelOf finds nothing.
    if (auto toolbar = veskpanels::panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
        toolbar->updateLockState(sessionCommunicator.sessionLocked);
    trayManager.updateLockedState();
}

// The session's report is final and replaces the local flag. Only the tray is refreshed here; the
// toolbar keeps the state it was given in lockSession until that is called again.
void Vesk::onSessionStatusReceived(bool locked) {
    sessionCommunicator.sessionLocked = locked;
    trayManager.updateLockedState();
}

void Vesk::pauseSession() {
    logInfo("OnMenuPauseSession");
    // The new state is the opposite of the current one, so each call toggles the pause. A paused
    // session resumes and a running one pauses.
    const bool pausing = !providerCommunicator.isPaused();
    // The position goes in first, so no pointer report of the pause can carry the live one.
    if (pausing) {
        // QCursor::pos gives global screen coordinates, so the pause position is where the pointer
        // stands on the desktop at the moment of the command.
        const QPoint at = QCursor::pos();
        providerCommunicator.controlChannel().setPausePosition(at.x(), at.y());
    }
    // This follows setPausePosition, so the control channel already holds the frozen position when
    // the pause takes effect.
    providerCommunicator.setPaused(pausing);
    trayManager.setAppropriateIconAndTooltip(true);
    // The toolbar gets the local value pausing rather than a fresh read of the communicator, so it
    // shows the state this call asked for.
    if (auto toolbar = veskpanels::panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
        toolbar->updatePauseState(pausing);
}

// With Qt::AutoConnection the lambda runs at once when the caller is already on this object's
// thread, and is queued to that thread otherwise. The preview widgets are therefore touched only
// on the GUI side.
void Vesk::onPauseResponseSent() {
    // Called for every answer on the presenter's screen thread; the previews are widgets.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Both the application selection preview and the back monitor dialog are told. Each
            // one is optional, and a missing one is skipped.
            auto selection = veskpanels::panelOf<Panel>(Panel::PanelID::ApplicationSelection);
            if (auto* widget = veskpanels::widgetOf<ApplicationSelectionWidget>(selection))
                widget->onPauseResponseSent();
            // backMonitorDialog is tested at run time, inside the lambda, so a dialog closed
            // between the call and the queued run is not touched.
            if (backMonitorDialog)
                backMonitorDialog->onPauseResponseSent();
        },
        Qt::AutoConnection);
}

void Vesk::switchPresenter(int participantId) {
    const QSharedPointer<ParticipantInfo> participant =
        ParticipantsManager::participantsManager.getParticipantById(participantId);
    // An id that the participants manager does not know sends no request and leaves the tray
    // unchanged.
    if (!participant)
        return;
    // The candidate is stored as a copy of the id and name. cancelSwitchPresenter and
    // onSwitchPresenterNotSupported read it later, after the participant entry itself may have
    // changed.
    ParticipantsManager::participantsManager.presenterCandidate =
        ParticipantInfo(participant->id, participant->name);
    sessionCommunicator.sendBecomePresenterRequest(participantId, false);
    // Whoever asked (the tray, the session information panel), the tray shows the wait.
    trayManager.onSwitchPresenterAsked(participant->name);
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::cancelSwitchPresenter() {
    sessionCommunicator.cancelBecomePresenterRequest();
    // An organizer's pick of itself ends here at once: its question closes, its splash goes and
    // a stop confirmation still on its way starts nobody.
    ParticipantInfo& candidate = ParticipantsManager::participantsManager.presenterCandidate;
    // A candidate id of zero or less never counts as one's own pick. Only a pick of this
    // participant's own party id runs the local teardown. A pick of anyone else keeps the
    // candidate and waits for the session's answer.
    if (candidate.id > 0 && candidate.id == sessionCommunicator.partyId.load()) {
        logInfo("Vesk::cancelSwitchPresenter: its own pick withdrawn");
        switchPresenterPending = false;
        // The candidate is reset before onCancelBecomePresenterRequest runs, so that handler
        // already sees no pending candidate.
        candidate = ParticipantInfo();
        onCancelBecomePresenterRequest();
    }
    // The tray's wait ends for every cancel, whether or not the pick was this participant's own.
    trayManager.onSwitchPresenterFinished();
    trayManager.setAppropriateIconAndTooltip(true);
    // The session information panel re-reads the candidate's name. After a withdrawn own pick it
    // reads the reset, empty candidate.
    if (auto* information =
            veskpanels::widgetOf<SessionInformationWidget>(Panel::PanelID::SessionInformation))
        information->updateSwitchPresenterName();
}

// Both quint64 arguments are ignored; the message is built from the stored candidate alone.
void Vesk::onSwitchPresenterNotSupported(quint64, quint64) {
    logInfo("OnSwitchPresenterNotSupported");
    ParticipantInfo& candidate = ParticipantsManager::participantsManager.presenterCandidate;
    QString text = tr("<screen_name>\n cannot become the presenter. This participant can only "
                      "view the presenter's screen.");
    // The name is taken before the reset on the next line. If the order were swapped, the notice
    // would show an empty name in place of <screen_name>.
    text.replace(QStringLiteral("<screen_name>"), candidate.name);
    candidate = ParticipantInfo();
    trayManager.onSwitchPresenterFinished();
    trayManager.setAppropriateIconAndTooltip(true);
    trayManager.showNotificator(text);
}

void Vesk::sendSwitchOrganizer(int participantId) {
    sessionCommunicator.sendSwitchOrganizer(participantId);
}

// An unknown id does nothing. A known one is handed to the overload that takes the participant.
void Vesk::startRemoteControl(int participantId) {
    if (const QSharedPointer<ParticipantInfo> participant =
            ParticipantsManager::participantsManager.getParticipantById(participantId))
        startRemoteControl(participant);
}

void Vesk::startRemoteControl(QSharedPointer<ParticipantInfo> participant) {
    trayManager.startRemoteControl(participant);
}

void Vesk::denyRemoteControl(int viewerId) {
    logInfo(QStringLiteral("denyRemoteControl, viewer_id: %1").arg(viewerId));
    // The refusal goes to the presenter side first. The viewer dialog then shows the remote mouse
    // again.
    providerCommunicator.denyRemoteControl(viewerId);
    viewerDlg.enableDisplayRemoteMouse(true);
}

// Fills four service tables with callbacks and installs each one. Every lambda that captures this
// calls into this controller, so the installed tables are only usable while it lives.
void Vesk::installSessionPanelServices() {
    SessionPanelsHost host;
    // Atomic fields are read with load() each time the callback runs, so panels always see the
    // current value, not a copy made at install time.
    host.ownId = [this] { return sessionCommunicator.partyId.load(); };
    host.sessionSettings = [this] { return &sessionSettings; };
    host.isPresenterRole = [this] { return isPresenting(); };
    host.isViewerRole = [this] { return isViewing(); };
    host.isOrganizer = [this] { return sessionCommunicator.organizer.load(); };
    host.settingsConfirmed = [this] { return isSettingsConfirmed(); };
    host.groupChatEnabled = [this] { return groupChatEnabled.load(); };
    host.storeGroupChatEnabled = [this](bool allowed) { groupChatEnabled = allowed; };
    host.isRecording = [this] { return isRecording(); };
    host.isPaused = [this] { return providerCommunicator.isPaused(); };
    host.isSessionLocked = [this] { return sessionCommunicator.sessionLocked.load(); };
    host.isFitMode = [this] { return viewerDlg.isFitMode(); };
    host.zoom = [this](bool fit, int x, int y) { viewerDlg.zoom(fit, x, y); };
    host.zoomSource = [this]() -> QObject* { return &viewerDlg; };
    host.participantColor = [this](int id) { return colorManager.getParticipantColor(id); };
    host.sendModuleMessage = [this](unsigned char code, int recipient, const unsigned char* bytes,
                                    int length) {
        sendModuleMessage(code, recipient, bytes, length);
    };
    host.pauseSession = [this] { pauseSession(); };
    host.doRecording = [this] { doRecording(); };
    host.lockSession = [this] { lockSession(); };
    host.endSession = [this] { endSession(false); };
    host.leaveSession = [this] { leaveSession(); };
    host.updateLockedState = [this] { trayManager.updateLockedState(); };
    host.colorManager = [this] { return &colorManager; };
    // Gives 0 unless this participant is presenting and a holder exists. For example, a viewer
    // whose presenter granted control to someone still gets 0 here.
    host.remoteControlHolderId = [this] {
        const QSharedPointer<ParticipantInfo> holder =
            ParticipantsManager::participantsManager.getParticipantRemoteControl();
        return presenting.load() && holder ? holder->id : 0;
    };
    host.viewingDirection = [this] { return getViewingDirection(); };
    // Nothing sets a session-login address in this configuration.
    host.sessionLoginAddress = [] { return QString(); };
    host.partnerBaseAddress = [this] { return configurationManager.getAddressOfSignUp(); };
    host.applicationState = [] { return int(ApplicationState::Instance()->getState()); };
    host.startedAsAutoCreatedSession = [] {
        return ApplicationState::Instance()->isStartedAsAutoCreatedSession();
    };
    host.switchPresenterMenu = [this] { return trayManager.getSwitchPresenterMenu(); };
    host.remoteControlMenu = [this] { return trayManager.getRemoteControlMenu(); };
    host.trayIcon = [this] { return trayManager.veskTray(); };
    host.sessionKey = [this] { return getCurrentSessionKey(); };
    host.sessionPassword = [this] { return getCurrentSessionPassword(); };
    host.conferenceCallInfo = [this] { return getConferenceCallInfo(); };
    // This reads the permission's data entry, not its granted flag, so the address is whatever
    // value the permissions carry for that feature.
    host.accountLoginAddress = [this] {
        return configurationManager.getPermissions()
            .data[Permissions::ALLOW_SESSION_LOGIN_URL_CUSTOMIZATION];
    };
    // True only when the voice panel exists and its widget is in the TelcoInformation state; any
    // other state or a missing panel gives false.
    host.telephoneConferenceShown = [] {
        const QSharedPointer<AudioSessionPanel> voice =
            veskpanels::panelOf<AudioSessionPanel>(Panel::PanelID::VoiceSession);
        return voice && voice->getWidgetState() == AudioSessionPanel::TelcoInformation;
    };
    host.sendEmotionStatus = [this](int recipient, int id, int value) {
        sendEmotionStatusToSelectedParticipant(recipient, id, value, true);
    };
    host.sendRename = [this](int recipient, int id, const QString& name) {
        sendRenameToSelectedParticipant(recipient, id, name, true);
    };
    host.sendAudioStatus = [this](int recipient, int id, int value) {
        sendAudioStatusToSelectedParticipant(recipient, id, value, true);
    };
    host.sendAudioCommand = [this](int recipient, int id, int command) {
        sendAudioCommandToSelectedParticipant(recipient, id, command, true);
    };
    host.renameInChat = [this](int id, const QString& name) {
        renameInChatParticipantsList(id, name);
    };
    host.renameInFileTransfer = [this](const QString& oldName, const QString& newName) {
        renameInFileTransferParticipantsList(oldName, newName);
    };
    host.renameInWhiteboard = [this](QSharedPointer<ParticipantInfo> participant) {
        renameInWhiteboardParticipantsList(std::move(participant));
    };
    host.renameDisplayName = [this](const QString& oldName, const QString& newName) {
        renameDisplayName(oldName, newName);
    };
    host.updateParticipantColor = [this](const QColor& colour, int id) {
        updateParticipantColor(colour, id);
    };
    host.disconnectViewer = [this](int id) { disconnectViewer(id); };
    // The table is moved into the install, so host must not be used after this line.
    SessionPanelsHost::install(std::move(host));

    WhiteboardServices whiteboard;
    whiteboard.ownId = [this] { return sessionCommunicator.partyId.load(); };
    whiteboard.presenterZoomPercent = [this] { return providerCommunicator.getZoomPercent(); };
    whiteboard.receivedZoomPercent = [this] { return viewerCommunicator.getZoomPercent(); };
    whiteboard.viewerWindow = [this] { return &viewerDlg; };
    whiteboard.captureIndex = [this] {
        DesktopMonitor* monitor = getDesktopMonitor();
        // Without a desktop monitor the capture index is -1, and usingRetina below is false.
        return monitor ? monitor->determineCaptureIndex() : -1;
    };
    whiteboard.usingRetina = [this] {
        DesktopMonitor* monitor = getDesktopMonitor();
        return monitor && monitor->isUsingRetina();
    };
    whiteboard.setWhiteboardImage = [this](const QImage& image) { setWhiteboardImage(image); };
    whiteboard.calcWhiteboardCoordsOffset = [this](int screen, QPoint& offset) {
        return calcWhiteboardCoordsOffset(screen, offset);
    };
    whiteboard.sendModuleMessage = [this](unsigned char code, int recipient,
                                          const unsigned char* bytes, int length) {
        sendModuleMessage(code, recipient, bytes, length);
    };
    whiteboard.configuration = [this] { return &configurationManager; };
    whiteboard.isPresenter = [this] { return isPresenting(); };
    whiteboard.applicationState = [] { return int(ApplicationState::Instance()->getState()); };
    // The own colour is looked up in the same colour manager as every other participant's, keyed
    // by this participant's party id.
    whiteboard.ownColour = [this] {
        return colorManager.getParticipantColor(sessionCommunicator.partyId.load());
    };
    whiteboard.whiteboardEnabled = [this] {
        return sessionSettings.getUserFeatures()->isWhiteboardEnabled();
    };
    whiteboard.whiteboardAllowed = [this] {
        return sessionSettings.getPresenterFeatures()->isWhiteboardAllowed();
    };
    whiteboard.curtain = [this] { return &curtainManager; };
    WhiteboardServices::install(std::move(whiteboard));

    StartPanelsHost start;
    start.screenName = [this] {
        const QString current = getCurrentScreenName();
        // The name stored for the current session wins; an empty one falls back to getScreenName.
        return current.isEmpty() ? getScreenName() : current;
    };
    start.sessionPassword = [this] { return getCurrentSessionPassword(); };
    start.applicationState = [] { return int(ApplicationState::Instance()->getState()); };
    start.leaveSession = [this] { leaveSession(); };
    start.clearConnectionFailure = [this] { setConnectionFailureOnCancel(false); };
    start.requestTelcoList = [this] { onGetTelcoListForWaitingLounge(); };
    start.requestDownload = [this](const QString& url, int kind) {
        getCommThread()->requestDownload(url, kind);
    };
    start.partnerBaseAddress = [this] { return configurationManager.getAddressOfSignUp(); };
    start.centerWidget = [](QWidget* widget, bool horizontal, bool vertical) {
        centerWidget(widget, horizontal, vertical);
    };
    start.accountUserName = [this] { return getAccountUserName(); };
    start.accountPassword = [this] { return getAccountPassword(); };
    start.accountDisplayName = [this] { return getDisplayName(); };
    start.setAccount = [this](const QString& userName, const QString& password,
                              const QString& displayName) {
        setAccount(userName, password);
        setDisplayName(displayName);
    };
    start.usesFreeAccount = [this] { return haveToUseFreeAccount(); };
    start.registrationHiddenByPermission = [this] {
        return configurationManager.getPermissions()
            .granted[Permissions::HIDE_ACCOUNT_REGISTRATION_WINDOW];
    };
    start.registrationHiddenByPresenter = [this] { return isAccountRegistrationHidden(); };
    start.requestRegisterUser = [this](RegistrationData& data) {
        // Passes the address of the caller's RegistrationData object, not a copy of it.
        getCommThread()->requestRegisterUser(&data);
    };
    start.exitProgram = [this] { onMenuExit(); };
    start.sessionArguments = [this](QString& key, QString& password, QString& screenName) {
        getSessionArguments(key, password, screenName);
    };
    start.cancelCreateSession = [this] { postEvent(CustomEvent::CANCEL_CREATE_SESSION, 0, 0); };
    start.hasScheduler = [] {
        // True whenever a scheduler panel object exists, whether or not its list widget is built.
        return !veskpanels::panelOf(Panel::PanelID::Scheduler).isNull();
    };
    start.requestSchedulerList = [this] { getCommThread()->requestSchedulerList(); };
    // Through the scheduler's list when it is built, so its 600-second spacing holds for both.
    start.requestScheduledSessions = [this] {
        // A built list asks for reservations itself; without one the request goes straight to the
        // comm thread.
        if (auto* list = veskpanels::widgetOf<SchedulerSessionsList>(Panel::PanelID::Scheduler))
            list->getReservations();
        else
            getCommThread()->requestSchedulerList();
    };
    // The start host is handed over with set, while the other tables use install; the file
    // transfer and scheduler services are set up right after.
    StartPanelsHost::set(std::move(start));
    installFileTransferServices();
    installSchedulerServices(*this);

    CurtainServices curtain;
    curtain.isSessionCreator = [this] { return isSessionCreator(); };
    curtain.isLinkUp = [this] { return isSessionLinkUp(); };
    curtain.isSessionPaused = [this] { return providerCommunicator.isPaused(); };
    curtain.isViewerPaused = [this] { return viewerCommunicator.isPaused(); };
    curtain.areOwnWindowsHidden = [this] { return isCurtainFlagSet(CurtainManager::OwnWindows); };
    // Always false in this controller.
    curtain.isSASMode = [] { return false; };
    curtain.filterScreen = [this](VideoFrame* frame, Array<QRect, int>& changed) {
        filterScreen(frame, changed);
    };
    curtain.curtainManager = [this] { return &curtainManager; };
    curtain.desktopMonitor = [this] { return desktopMonitor.data(); };
    // Only indices 0 to 4 are stored. For example, index 5 or -1 is dropped without effect, which
    // keeps writes inside the five flags.
    curtain.setCurtainFlag = [this](int index, bool on) {
        if (index >= 0 && index < 5)
            curtainFlags[index] = on;
    };
    curtain.curtainColor = [this] { return curtainColor; };
    curtain.setCurtainColor = [this](const QColor& colour) { curtainColor = colour; };
    curtain.isPresenterConnected = [this] { return isPresenterConnected(); };
    // Returns whether a dialog of the right type existed. qobject_cast gives null for any other
    // dialog, and then nothing is resized.
    curtain.resizeBecomePresenterDialog = [this](int oldHeight, int newHeight) {
        auto* dialog =
            qobject_cast<BecomePresenterRequestDialog*>(getBecomePresenterRequestDialog().data());
        if (dialog)
            dialog->updateToNewHeight(oldHeight, newHeight);
        return dialog != nullptr;
    };
    // The raw pointer is wrapped in a unique_ptr, so the event takes ownership. Callers must pass
    // a heap image and must not delete it themselves.
    curtain.postPreview = [this](QImage* picture) {
        postToController(CustomEvent::withImage(CustomEvent::APPLICATION_SELECTION_PIXMAP,
                                                std::unique_ptr<QImage>(picture)));
    };
    CurtainServices::install(std::move(curtain));
}

// The link counts as up only in the relay state and while leaving the session; every other
// connection state gives false.
bool Vesk::isSessionLinkUp() const {
    const int state = sessionCommunicator.getConnectionState();
    return state == SessionCommunicator::CS_RELAY || state == SessionCommunicator::CS_LEAVING_SESSION;
}
