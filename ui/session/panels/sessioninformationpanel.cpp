/*
 * Implements the participant list panel: its toolbar identity and icons, the rule for when it may
 * show, and lazy creation of its SessionInformationWidget. On creation the panel wires the voice
 * conference signals both ways through its relay slots. Participant changes that alter the
 * widget's list height run through reportingHeight. It reads the widget's original height before
 * and after the change and passes both to reportHeightChange, but only while the panel is visible
 * and not processing. Every method that forwards to the widget does nothing while no widget
 * exists.
 */
#include "ui/session/panels/sessioninformationpanel.h"

#include "config/sessionsettings.h"
#include "config/viewerfeatures.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/mainwindow.h"

#include <QPixmap>
#include <QPushButton>

SessionInformationPanel::SessionInformationPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSessionInformation"));
    initializeToolbarButton();
}

QString SessionInformationPanel::getToolbarTooltip() {
    return QObject::tr("Participant List");
}

void SessionInformationPanel::getActiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/participants_active.png"));
}

void SessionInformationPanel::getInactiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/participants.png"));
}

// State 1 always shows the list. In state 2 the presenter always sees it; a viewer sees it only
// when the session allows the list or the viewer is the organizer. Any other state hides it.
bool SessionInformationPanel::canShowInMainWindow() {
    switch (SessionPanelsHost::number(&SessionPanelsHost::applicationState)) {
    case 1:
        return true;
    case 2: {
        if (SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole))
            return true;
        SessionSettings* settings = SessionPanelsHost::settings();
        return (settings && settings->getViewerFeatures()->isParticipantListAllowed()) ||
               SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer);
    }
    default:
        return false;
    }
}

// A panel that is not the one the main window holds for this id gets null, so its widget is built
// with no panel to close or roll.
QSharedPointer<Panel> SessionInformationPanel::registered() {
    if (!MainWindow::exists())
        return {};
    QSharedPointer<Panel> self = MainWindow::Instance()->getPanel(getID());
    return self.data() == this ? self : QSharedPointer<Panel>();
}

IPanelWidget* SessionInformationPanel::createWidget(QWidget* parent) {
    if (m_widget)
        return m_widget.data();
    // registered() is read once, when the widget is built; the widget keeps that pointer.
    m_widget = new SessionInformationWidget(registered(), parent);
    SessionInformationWidget* w = m_widget.data();
    using W = SessionInformationWidget;
    using P = SessionInformationPanel;
    connect(w, &W::audioMicrofoneMute, this, &P::onAudioMicrofoneMute);
    connect(w, &W::audioMicrofoneUnmute, this, &P::onAudioMicrofoneUnmute);
    connect(w, &W::audioMicrofoneBan, this, &P::onAudioMicrofoneBan);
    connect(w, &W::audioForcedExit, this, &P::onAudioForcedExit);
    connect(w, &W::audioSessionRemoteStarted, this, &P::onAudioSessionRemoteStarted);
    connect(w, &W::joinAudioSessionModalWindow, this, &P::onJoinAudioSessionModalWindow);
    connect(this, &P::audioMicrofoneUnmuted, w, &W::onAudioMicrofoneUnmuted);
    connect(this, &P::audioMicrofoneMuted, w, &W::onAudioMicrofoneMuted);
    connect(this, &P::audioMicrofoneSpeaking, w, &W::onAudioMicrofoneSpeaking);
    connect(this, &P::audioMicrofoneNone, w, &W::onAudioMicrofoneNone);
    connect(this, &P::audioMicrofoneBanned, w, &W::onAudioMicrofoneBanned);
    connect(this, &P::audioForceExitForAll, w, &W::onAudioForceExitForAll);
    connect(this, &P::audioMicrofoneCommand, w, &W::onAudioMicrofoneCommand);
    connect(this, &P::updateAudioOptions, w, &W::onUpdateAudioOptions);
    connect(w, &W::updateTelcoSessionForNewcomers, this, &P::onUpdateTelcoSessionForNewcomers);
    // The viewers' participant list switched off by the presenter takes a viewer's open list away
    // with its button.
    closeWithItsButton();
    return w;
}

bool SessionInformationPanel::preshow() {
    // Refreshing before showing means session rows hidden or shown by role are right on the first
    // frame.
    updateGUI();
    return true;
}

void SessionInformationPanel::updateGUI() {
    if (m_widget)
        m_widget->updateGUI();
}

void SessionInformationPanel::setWidgetState(int state, bool reshow) {
    // The widget's index is read before the state changes. It is -1 when there is no main window
    // or no widget yet.
    const int position =
        MainWindow::exists() && m_widget ? MainWindow::Instance()->indexOf(m_widget.data()) : -1;
    m_widgetState = static_cast<WidgetState>(state);
    if (reshow) {
        m_lastShowIndex = position;
        showPanel();
    }
}

void SessionInformationPanel::clear() {
    if (m_widget)
        m_widget->clearFields();
}

template <typename Change> void SessionInformationPanel::reportingHeight(Change change) {
    // While hidden or sliding, the change still runs but nothing is reported.
    if (!isVisible() || isProcessing()) {
        change();
        return;
    }
    const int before = m_widget->getOriginalHeight();
    change();
    const int after = m_widget->getOriginalHeight();
    m_widget->reportHeightChange(registered(), before, after);
}

void SessionInformationPanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    if (!m_widget)
        return;
    reportingHeight([&] { m_widget->onParticipantAdded(participant); });
}

// Removals are ignored when no session is running.
void SessionInformationPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    if (!MainWindow::isSessionRunning() || !m_widget)
        return;
    reportingHeight([&] { m_widget->onParticipantRemoved(participant); });
    // The full resync runs outside reportingHeight, so any height change it makes is not reported
    // here.
    m_widget->updateParticipantList();
}

void SessionInformationPanel::onUpdateParticipantList() {
    if (!MainWindow::isSessionRunning() || !m_widget)
        return;
    reportingHeight([&] { m_widget->updateParticipantList(); });
    // The lock state may have changed with the list: the session toolbar follows it.
    SessionPanelsHost::run(&SessionPanelsHost::updateLockedState);
}
