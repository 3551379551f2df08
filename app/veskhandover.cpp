// The presenter hand-over. The presenting client A asks B (226); B's user says yes (228) or no
// (229). On yes A stops presenting and asks the server to stop it (74), its viewer side confirms
// (75), A asks the server to start B (76), B's presenter side confirms (77) and B starts; the
// server then names B presenter to everybody (65). Each client runs its own half here; the
// communicators answer 75 and 77 themselves.
#include "app/applicationstate.h"
#include "app/sessioninformationpage.h"
#include "app/vesk.h"
#include "app/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "presenter/desktopmonitor.h"
#include "runtime/log.h"
#include "ui/session/applicationselectionpanel.h"
#include "ui/session/becomepresenterrequestdialog.h"
#include "ui/session/sessioninformationpanel.h"
#include "ui/session/sessiontoolbarpanel.h"
#include "ui/shell/messageprompt.h"

namespace {

ParticipantsManager& participants() {
    return ParticipantsManager::participantsManager;
}

// The become-presenter dialog may have borrowed the back monitor widget: it goes back to the
// main window, title shown, whatever the answer was.
void giveBackApplicationSelection() {
    if (!MainWindow::exists())
        return;
    QWidget* central = MainWindow::Instance()->centralWidget();
    auto* widget =
        veskpanels::widgetOf<ApplicationSelectionWidget>(Panel::PanelID::ApplicationSelection);
    if (widget && widget->parentWidget() != central)
        widget->setNewParent(central, true);
}

} // namespace

void Vesk::onRequestBecomePresenter(int askerId, const QString& askerName, bool remoteControl) {
    logInfo(QStringLiteral("Vesk::onRequestBecomePresenter: asked by participant %1").arg(askerId));
    if (presenting.load()) {
        // The presenter side has refused already ("Already presenter"); nobody is asked.
        return;
    }
    clearWhiteboardShowFlag();
    if (const QSharedPointer<QDialog> earlier = std::exchange(becomePresenterRequestDialog, {}))
        earlier->done(0);
    Q_UNUSED(askerName)
    auto dialog = QSharedPointer<BecomePresenterRequestDialog>::create(remoteControl);
    becomePresenterRequestDialog = dialog;
    const int answer = MessagePrompt::run(*dialog);
    giveBackApplicationSelection();
    if (becomePresenterRequestDialog != dialog) {
        // Withdrawn (or replaced) while open: there is nobody to answer.
        return;
    }
    becomePresenterRequestDialog.reset();
    if (answer == QDialog::Accepted) {
        remoteControlAfterSwitch = remoteControl ? askerId : 0;
        sessionCommunicator.sendBecomePresenterOK();
        // The presenter side answers the server's coming start request itself.
        viewerCommunicator.detachSession();
        providerCommunicator.attachSession(&sessionCommunicator);
        showConnectionSplash();
        if (MainWindow::exists())
            if (QSharedPointer<Panel> whiteboard =
                    MainWindow::Instance()->getPanel(Panel::PanelID::Whiteboard))
                whiteboard->hidePanel();
        return;
    }
    sessionCommunicator.sendBecomePresenterDenied(2, "Deny");
    if (!participants().getPresenter())
        startWaitingPresenter();
}

void Vesk::onCancelBecomePresenterRequest() {
    logInfo("Vesk::onCancelBecomePresenterRequest");
    if (const QSharedPointer<QDialog> open = std::exchange(becomePresenterRequestDialog, {}))
        open->done(0);
}

void Vesk::onBecomePresenterAccepted() {
    const int candidate = participants().presenterCandidate.id;
    if (!presenting.load() || candidate <= 0) {
        logError("Vesk::onBecomePresenterAccepted: no hand-over under way, ignored");
        return;
    }
    logInfo(QStringLiteral("Vesk::onBecomePresenterAccepted: participant %1").arg(candidate));
    hideConnectionSplash();
    clearWhiteboardShowFlag();
    setGroupChatStatus(true);
    switchPresenterPending = true;
    // Stop presenting: no more frames, and the viewer side answers the server's stop itself.
    providerCommunicator.stopRemoteControl();
    if (desktopMonitor)
        desktopMonitor->capturerBase().stopCapturing();
    providerCommunicator.detachSession();
    presenting = false;
    viewing = true;
    viewerCommunicator.attachSession(&sessionCommunicator, true);
    setGroupChatMenuStatus(groupChatEnabled.load(), false);
    // The voice conference's lead goes with the presenter role.
    initializeAudioMasterRole();
    sessionCommunicator.sendStopPresenterRequest();
}

void Vesk::onBecomePresenterRefused(int code) {
    logInfo(QStringLiteral("Vesk::onBecomePresenterRefused: code %1").arg(code));
    participants().presenterCandidate = ParticipantInfo();
    switchPresenterPending = false;
    trayManager.onSwitchPresenterFinished();
}

void Vesk::onStopPresenterConfirmed() {
    if (!switchPresenterPending.load())
        return;
    const int candidate = participants().presenterCandidate.id;
    logInfo(
        QStringLiteral("Vesk::onStopPresenterConfirmed: starting participant %1").arg(candidate));
    sessionCommunicator.sendStartPresenterRequest(candidate);
}

void Vesk::onStartPresenter() {
    logInfo("Vesk::onStartPresenter");
    hideConnectionSplash();
    presenting = true;
    viewing = false;
    requestSessionSettingsReload();
    ApplicationState::Instance()->setState(ApplicationState::Presenting);
    createAndSetUserInfo();
    if (desktopMonitor)
        desktopMonitor->capturerBase().startCapturing();
    // Hidden in its normal state, so it comes back as a normal window when this participant
    // views again; the window that follows it hears no show meanwhile.
    viewerDlg.setPresenterSwitch(true);
    viewerDlg.goNormalScreen();
    viewerDlg.setPresenterSwitch(false);
    viewerDlg.hide();
    setGroupChatMenuStatus(groupChatEnabled.load(), true);
    createWhiteboardParticipantList();
    updateMonitorCheckboxesInApplicationSelection();
    if (auto toolbar = veskpanels::panelOf<SessionToolbarPanel>(Panel::PanelID::SessionToolbar))
        toolbar->showPanel();
    showSessionInformation(SessionInformationPanel::PresenterState, getCurrentSessionKey(),
                           getCurrentSessionPassword());
    trayManager.setAppropriateIconAndTooltip(true);
    initializeAudioMasterRole();
    const int controller = remoteControlAfterSwitch.exchange(0);
    if (controller > 0)
        startRemoteControl(controller);
}

void Vesk::onStartPresenterConfirmed() {
    hideConnectionSplash();
    if (!switchPresenterPending.exchange(false))
        return;
    logInfo("Vesk::onStartPresenterConfirmed");
    participants().presenterCandidate = ParticipantInfo();
    trayManager.onSwitchPresenterFinished();
}

void Vesk::onStartPresenterFailed() {
    if (!switchPresenterPending.exchange(false))
        return;
    // The candidate left meanwhile: this client takes the role back instead of leaving the
    // session without a presenter.
    logInfo("Vesk::onStartPresenterFailed: taking the presenter role back");
    participants().presenterCandidate = ParticipantInfo();
    trayManager.onSwitchPresenterFinished();
    viewerCommunicator.detachSession();
    providerCommunicator.attachSession(&sessionCommunicator);
    sessionCommunicator.sendStartPresenterRequest(sessionCommunicator.partyId.load());
}
