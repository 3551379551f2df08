// What the panels show, attention for a panel that changed, the viewer window's title and pause
// text, the back monitor, the presenter-switch splash, the waiting lounge and small window
// helpers. Everything here runs on the GUI thread; the page setters are reached queued from any.
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "runtime/sessiontools.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/dialogs/presenterswitchprogressdialog.h"
#include "ui/start/startpanelshost.h"
#include "ui/start/join/waitingloungedialog.h"
#include "ui/shell/tools.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

// How long the dock entry and a panel's button ask for attention.
constexpr int kAttentionMs = 10000;

} // namespace

using veskpanels::panelOf;
using veskpanels::setPageOf;

// Repeated calls add no duplicate connections: the signature-based connects carry
// Qt::UniqueConnection. A connection to a lambda cannot be made unique, so the clear-panels
// connection is guarded by clearSessionPanelsConnected instead.
void Vesk::connectPanelSlots() {
    constexpr auto queued = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);
    // By signature: a queued call without arguments then hands nothing of ours through Qt's
    // queue, which a thread checker cannot follow.
    const auto self = [this](const char* signal, const char* slot) {
        connect(this, signal, this, slot, queued);
    };
    self(SIGNAL(setPanelStartSessionStarting()), SLOT(onSetPanelStartSessionStarting()));
    self(SIGNAL(setPanelStartStateSessionLoading()), SLOT(onSetPanelStartSessionLoading()));
    self(SIGNAL(setPanelStartStateInstantSessions()), SLOT(onSetPanelStartSessionInstantSessions()));
    self(SIGNAL(setPanelJoinStateConnecting()), SLOT(onSetPanelJoinStateConnecting()));
    self(SIGNAL(setPanelJoinStateJoinSession()), SLOT(onSetPanelJoinStateJoinSession()));
    self(SIGNAL(joinPanelHide()), SLOT(onPanelJoinHide()));
    self(SIGNAL(startPanelHide()), SLOT(onPanelStartHide()));
    // Its argument goes with the work under our own lock; the reset runs later on the GUI thread
    // even when the GUI thread emits, as a queued connection would run it.
    if (!clearSessionPanelsConnected) {
        clearSessionPanelsConnected = true;
        // Direct, so the lambda runs in the emitting thread. It captures the flag by value and
        // posts the reset to the GUI thread, so onClearSessionPanels never runs on the worker.
        connect(this, &Vesk::clearSessionPanels, this,
                [this](bool beforeCreateOrJoin) {
                    postToGuiThread([this, beforeCreateOrJoin] {
                        onClearSessionPanels(beforeCreateOrJoin);
                    });
                },
                Qt::DirectConnection);
    }
    // The provider and viewer listeners drive the same slots as our own signals. Queued, so a
    // listener emitting from another thread still reaches the panels on the GUI thread.
    connect(&g_providerEventListener, SIGNAL(setPanelStartStateInstantSessions()), this,
            SLOT(onSetPanelStartSessionInstantSessions()), queued);
    connect(&g_viewerEventListener, SIGNAL(setPanelJoinStateJoinSession()), this,
            SLOT(onSetPanelJoinStateJoinSession()), queued);
    // Not queued, so the toggle runs on the thread the connection type picks, here the tray
    // manager's click handler.
    connect(&viewerDlg, &ViewerDlg::togglePanel, this, &Vesk::onTogglePanel, Qt::UniqueConnection);
    connect(SessionWorkerThreadController::Instance()->getWorker(),
            SIGNAL(panelStartStateSessionLoading()), this, SLOT(onSetPanelStartSessionLoading()),
            queued);
}

// Page setters and hide slots

void Vesk::onSetPanelJoinStateConnecting() {
    setPageOf(panelOf(Panel::PanelID::JoinSession), JoinSessionPanel::Connecting, true);
}

void Vesk::onSetPanelJoinStateJoinSession() {
    setPageOf(panelOf(Panel::PanelID::JoinSession), JoinSessionPanel::JoinSession, true);
}

// The start panel takes its page as a plain int, which setPageOf hands to
// StartSessionPanel::setWidgetState. Page 3 set below is also the page onClearSessionPanels
// restores after a presenter's session.
void Vesk::onSetPanelStartSessionLoading() {
    setPageOf(panelOf(Panel::PanelID::StartSession), 0, true);
}

void Vesk::onSetPanelStartSessionStarting() {
    setPageOf(panelOf(Panel::PanelID::StartSession), 1, true);
}

void Vesk::onSetPanelStartStateSetPassword() {
    setPageOf(panelOf(Panel::PanelID::StartSession), 2, true);
}

void Vesk::onSetPanelStartSessionInstantSessions() {
    setPageOf(panelOf(Panel::PanelID::StartSession), 3, true);
}

void Vesk::onPanelJoinHide() {
    if (QSharedPointer<Panel> panel = panelOf(Panel::PanelID::JoinSession))
        panel->hidePanel();
}

void Vesk::onPanelStartHide() {
    if (QSharedPointer<Panel> panel = panelOf(Panel::PanelID::StartSession))
        panel->hidePanel();
}

// Unlike the join and start hides, the scheduler is hidden only while it is visible.
void Vesk::onPanelSchedulerHide() {
    if (QSharedPointer<Panel> panel = panelOf(Panel::PanelID::Scheduler))
        if (panel->isVisible())
            panel->hidePanel();
}

// Attention

void Vesk::signalPanelChange(int panelId) {
    // An id with no built panel does nothing.
    QSharedPointer<Panel> panel = panelOf(static_cast<Panel::PanelID>(panelId));
    if (!panel)
        return;
    // panelOf found a panel, so the main window exists here.
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    // A window the user cannot see gets both the taskbar alert and the button blink. A visible
    // window whose panel is hidden or rolled up gets only the button blink. A panel already in
    // view gets neither.
    if (!window->isVisible() || window->isMinimized() || window->isOverlapped()) {
        startTaskBarEntryBlinking();
        startPanelBtnBlink(panelId);
    } else if (!panel->isVisible() || panel->isRolledUp()) {
        startPanelBtnBlink(panelId);
    }
}

// The alert lasts kAttentionMs, 10000 ms or ten seconds.
void Vesk::startTaskBarEntryBlinking() {
    QWidget* window = MainWindow::Instance().data();
    // A hook set through setAlertForTests replaces QApplication::alert. An empty hook falls back
    // to it.
    if (alertTaskBarEntry)
        alertTaskBarEntry(window, kAttentionMs);
    else
        QApplication::alert(window, kAttentionMs);
}

void Vesk::setAlertForTests(std::function<void(QWidget*, int)> alert) {
    alertTaskBarEntry = std::move(alert);
}

// The viewer window

void Vesk::setViewerWindowTitle() {
    // With no presenter the name is empty, so the title reads the application name, then " -  / ",
    // then the session's GUI key.
    QSharedPointer<ParticipantInfo> presenter =
        ParticipantsManager::participantsManager.getPresenter();
    const QString name = presenter ? presenter->name : QString();
    QString title = getApplicationName() + QStringLiteral(" - <presenter_name> / <session_id>");
    title.replace(QLatin1String("<presenter_name>"), name);
    title.replace(QLatin1String("<session_id>"), SessionTools::getGUIKey(getCurrentSessionKey()));
    viewerDlg.setTitle(title);
    viewerDlg.setTitleColors(QColor(255, 255, 255), QColor(98, 117, 142), QColor(160, 183, 215),
                             QColor(103, 136, 178), QColor(174, 194, 220), QColor(80, 105, 138));
    viewerDlg.setScreenHeaderText(name);
}

void Vesk::setViewerWindowVistaPauseText() {
    viewerDlg.setVistaPauseText(
        tr("Please wait...\nYou are unable to view the remote computer's screen.\nThe remote "
           "computer may require local input in order to continue."));
}

QSharedPointer<ParticipantInfo> Vesk::getParticipant(int id) {
    return ParticipantsManager::participantsManager.getParticipantById(id);
}

// Windows of the controller

void Vesk::createSessionDialogs() {
    // Each dialog is created only on the first call; later calls keep the existing ones.
    if (!waitingLoungeDialog)
        waitingLoungeDialog = QSharedPointer<WaitingLoungeDialog>::create();
    if (!backMonitorDialog) {
        // Parentless, as a top-level window of its own.
        backMonitorDialog = QSharedPointer<BackMonitorDialog>::create(nullptr);
        backMonitorDialog->hide();
    }
}

void Vesk::onToggleBackMonitor() {
    if (!backMonitorDialog)
        return;
    // The curtain manager listens to the back monitor only while it is shown, so its listener
    // registration follows the visibility.
    if (backMonitorDialog->isVisible()) {
        backMonitorDialog->hide();
        curtainManager.removeEventListener(backMonitorDialog.data());
    } else {
        backMonitorDialog->show();
        curtainManager.addEventListener(backMonitorDialog.data());
    }
}

// Created on first show, parented to the main window's parent widget. Because hideConnectionSplash
// drops it, each show after a hide builds a new one.
void Vesk::showConnectionSplash() {
    if (!presenterSwitchProgressDialog)
        presenterSwitchProgressDialog = QSharedPointer<PresenterSwitchProgressDialog>::create(
            MainWindow::Instance()->parentWidget());
    presenterSwitchProgressDialog->showNormal();
    presenterSwitchProgressDialog->activateWindow();
    centerWidget(presenterSwitchProgressDialog.data(), true, true);
}

void Vesk::hideConnectionSplash() {
    if (presenterSwitchProgressDialog)
        presenterSwitchProgressDialog->hide();
    // Only our reference goes; a copy handed out by getConnectionSplash keeps the dialog alive.
    presenterSwitchProgressDialog.reset();
}

QSharedPointer<PresenterSwitchProgressDialog> Vesk::getConnectionSplash() const {
    return presenterSwitchProgressDialog;
}

void Vesk::closeHelperDialogs() {
    // The request dialog is finished with result 0 before it is released; onClearSessionPanels
    // calls this when a session's panels are reset.
    if (becomePresenterRequestDialog)
        becomePresenterRequestDialog->done(0);
    becomePresenterRequestDialog.reset();
}

void Vesk::updateMonitorCheckboxesInApplicationSelection() {
    // widgetOf gives null for a missing panel, an unbuilt widget or another widget type, and then
    // nothing is updated.
    if (auto* widget =
            veskpanels::widgetOf<ApplicationSelectionWidget>(Panel::PanelID::ApplicationSelection))
        widget->updateMonitorCheckboxes();
}

// Disabling turns Aero off and stops the curtain from covering layered windows; enabling does the
// reverse.
void Vesk::setIsDisabledAeroEffect(bool disabled) {
    aeroManager.enableAero(!disabled);
    curtainManager.setCoverLayeredWindows(!disabled);
}

void Vesk::centerWidget(QWidget* widget, bool horizontal, bool vertical) {
    if (!widget)
        return;
    // The centred dialogs stay on top; a change of flags would hide a shown window, so only a
    // missing flag is set.
    if (!widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // Qt hides a shown window when its flags change, so a window that was visible is shown
        // again after the flag is added.
        const bool shown = widget->isVisible();
        widget->setWindowFlag(Qt::WindowStaysOnTopHint);
        if (shown)
            widget->show();
    }
    Tools::centerWidget(widget, horizontal, vertical);
}

// The waiting lounge

void Vesk::onGetTelcoListForWaitingLounge() {
    // Without the dialog nothing is requested; the request takes the dialog's session key and
    // retry count.
    if (!waitingLoungeDialog)
        return;
    getCommThread()->requestTelcoListForWaitingLounge(
        waitingLoungeDialog->retrieveSessionKeyForTelcoListRequest(),
        waitingLoungeDialog->getRetryCount());
}

void Vesk::updateShowWaitingLounge() {
    if (!waitingLoungeDialog)
        return;
    // The dialog is refreshed before it is shown, so it never appears with stale content.
    waitingLoungeDialog->update();
    waitingLoungeDialog->show();
}

// The viewer window's togglePanel, connected in connectPanelSlots, acts as a click on the tray
// icon.
void Vesk::onTogglePanel() {
    trayManager.onTrayIconClick();
}
