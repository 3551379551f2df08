// The presenter hand-over. The presenting client A asks B (226); B's user says yes (228) or no
// (229). On yes A stops presenting and asks the server to stop it (74), its viewer side confirms
// (75), A asks the server to start B (76), B's presenter side confirms (77) and B starts; the
// server then names B presenter to everybody (65). An asker that does not present (an organizer
// viewing, which may pick itself) asks the same way: its 74 reaches whoever presents, which stops,
// views and confirms with 75 here. Each client runs its own half here; the communicators answer
// a viewer's 75 and a presenter side's 77 themselves. Each side gives a hand-over up when its next
// step does not come within the limit, so no splash and no pending switch is left for ever.
#include "app/controller/applicationstate.h"
#include "app/controller/sessioninformationpage.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "presenter/desktopmonitor.h"
#include "runtime/log.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/dialogs/becomepresenterrequestdialog.h"
#include "ui/session/dialogs/presenterswitchprogressdialog.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/messageprompt.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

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

// Runs `step` on `context`'s thread once `window` has painted its first picture, which the
// window system then has (its backing store is flushed with the paint), so that whatever blocks
// the GUI thread in `step` comes after the user sees the window. A window that goes without a
// picture, or gets none within a second (never exposed), holds the step no longer.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, QObject* context, std::function<void()> step)
        : QObject(window), context(context), step(std::move(step)) {
        window->installEventFilter(this);
        QTimer::singleShot(kLimitMs, this, [this] {
            release();
            deleteLater();
        });
    }
    ~FirstPaintWatch() override { release(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && step) {
            release();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Posted: the paint completes first, and nothing runs inside the window's own handling.
    void release() {
        std::function<void()> due = std::exchange(step, {});
        if (due && context)
            QTimer::singleShot(0, context.data(), std::move(due));
    }

    static constexpr int kLimitMs = 1000;
    QPointer<QObject> context;
    std::function<void()> step;
};

void afterFirstPaint(QWidget* window, QObject* context, std::function<void()> step) {
    if (window)
        new FirstPaintWatch(window, context, std::move(step));
    else
        QTimer::singleShot(0, context, std::move(step));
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
        becomingPresenterFor = askerId;
        armHandOverLimit();
        showConnectionSplash();
        if (MainWindow::exists())
            if (QSharedPointer<Panel> whiteboard =
                    MainWindow::Instance()->getPanel(Panel::PanelID::Whiteboard))
                whiteboard->hidePanel();
        // The question is gone and the progress dialog shows; the rest waits on relay threads.
        const int yes = ++presenterSideYeses;
        presenterSideDue = yes;
        afterFirstPaint(presenterSwitchProgressDialog.data(), this,
                        [this, yes] { takePresenterSide(yes); });
        return;
    }
    sessionCommunicator.sendBecomePresenterDenied(2, "Deny");
    if (!participants().getPresenter())
        startWaitingPresenter();
}

void Vesk::takePresenterSide(int yes) {
    if (presenterSideDue != yes)
        return; // given up (withdrawn, the asker gone, the session over) before it went out
    presenterSideDue = 0;
    sessionCommunicator.sendBecomePresenterOK();
    // The presenter side answers the server's coming start request itself.
    viewerCommunicator.detachSession();
    providerCommunicator.attachSession(&sessionCommunicator);
}

void Vesk::onCancelBecomePresenterRequest() {
    logInfo("Vesk::onCancelBecomePresenterRequest");
    if (const QSharedPointer<QDialog> open = std::exchange(becomePresenterRequestDialog, {}))
        open->done(0);
    // Withdrawn after this client said yes: the start it waits for will not come.
    if (becomingPresenterFor.load() && !presenting.load())
        giveUpBecomingPresenter("the request was withdrawn");
}

void Vesk::stopPresentingForViewing() {
    clearWhiteboardShowFlag();
    // A viewer's question about control goes with the role, as when control stops; its refusal
    // leaves before the control channel does.
    refuseOpenRemoteControlQuestion();
    presenterMovedSinceArrival = true;
    // Stop presenting: no more frames; the viewer side pulls the next presenter's screen.
    providerCommunicator.stopRemoteControl();
    if (desktopMonitor)
        desktopMonitor->capturerBase().stopCapturing();
    providerCommunicator.detachSession();
    presenting = false;
    viewing = true;
    viewerCommunicator.attachSession(&sessionCommunicator, true);
    setGroupChatMenuStatus(groupChatEnabled.load(), false);
    // The voice conference's lead goes with the presenter role.
    announceVoiceRole();
    // The menus follow the role from here on, not from the first screen of the next presenter.
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::armHandOverLimit() {
    const int round = ++handOverRound;
    QTimer::singleShot(handOverLimitMs, this, [this, round] { onHandOverLimit(round); });
}

void Vesk::onHandOverLimit(int round) {
    if (round != handOverRound)
        return;
    if (becomingPresenterFor.load() && !presenting.load())
        giveUpBecomingPresenter("no start came in time");
    if (switchPresenterPending.exchange(false)) {
        logInfo("Vesk::onHandOverTimeOut: the hand-over this client asked for did not end");
        participants().presenterCandidate = ParticipantInfo();
        trayManager.onSwitchPresenterFinished();
        trayManager.setAppropriateIconAndTooltip(true);
    }
}

void Vesk::giveUpBecomingPresenter(const char* why) {
    logInfo(QStringLiteral("Vesk::giveUpBecomingPresenter: %1").arg(QLatin1String(why)));
    becomingPresenterFor = 0;
    remoteControlAfterSwitch = 0;
    // A yes that has not gone out yet left the viewer side as it was.
    const bool sideTaken = std::exchange(presenterSideDue, 0) == 0;
    hideConnectionSplash();
    if (sideTaken) {
        providerCommunicator.detachSession();
        viewerCommunicator.attachSession(&sessionCommunicator, true);
    }
    trayManager.setAppropriateIconAndTooltip(true);
}

void Vesk::onBecomePresenterAccepted() {
    const int candidate = participants().presenterCandidate.id;
    if (candidate <= 0) {
        logError("Vesk::onBecomePresenterAccepted: no hand-over under way, ignored");
        return;
    }
    logInfo(QStringLiteral("Vesk::onBecomePresenterAccepted: participant %1").arg(candidate));
    // An organizer who picked itself keeps its splash until its own start.
    if (candidate != sessionCommunicator.partyId.load())
        hideConnectionSplash();
    switchPresenterPending = true;
    armHandOverLimit();
    if (presenting.load()) {
        // Group chat opens for the viewers. The candidate is left out: it took the presenter
        // side when it said yes, which hears no such notice (a presenter decides group chat
        // itself), so the notice could only reach it there and be dropped.
        setGroupChatStatus(true, candidate);
        // Its own viewer side answers the server's stop.
        stopPresentingForViewing();
    }
    // Whoever presents now is asked to stop, this client or another one.
    sessionCommunicator.sendStopPresenterRequest();
}

void Vesk::onStopPresenterRequested() {
    if (!presenting.load())
        return;
    logInfo("Vesk::onStopPresenterRequested: another participant takes the presenter role");
    stopPresentingForViewing();
    sessionCommunicator.sendStopPresenterOK();
}

void Vesk::onBecomePresenterRefused(int code) {
    logInfo(QStringLiteral("Vesk::onBecomePresenterRefused: code %1").arg(code));
    participants().presenterCandidate = ParticipantInfo();
    switchPresenterPending = false;
    trayManager.onSwitchPresenterFinished();
    trayManager.setAppropriateIconAndTooltip(true);
    if (auto* information =
            veskpanels::widgetOf<SessionInformationWidget>(Panel::PanelID::SessionInformation))
        information->updateSwitchPresenterName();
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
    becomingPresenterFor = 0;
    hideConnectionSplash();
    presenterMovedSinceArrival = true;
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
    announceVoiceRole();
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
