/*
 * Holds the session information panel's widget, created lazily, and this participant's own audio
 * status, and turns received audio commands into signals. The audio slots only record the latest
 * status. clear resets both the status and the widget's rows. Participant-list updates are passed
 * to the controller through SessionPanelsHost, but only while a session runs and once the widget
 * exists.
 */
#include "ui/session/sessioninformationpanel.h"

#include "runtime/log.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/mainwindow.h"

#include <QPushButton>

SessionInformationPanel::SessionInformationPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSessionInformation"));
    initializeToolbarButton();
}

bool SessionInformationPanel::canShowInMainWindow() {
    return MainWindow::isSessionRunning();
}

IPanelWidget* SessionInformationPanel::createWidget(QWidget* parent) {
    // Only the first call, or the first after the widget is destroyed (QPointer resets to null),
    // builds it; the parent given to later calls is ignored.
    if (!widget) {
        widget = new SessionInformationWidget(parent);
        widget->refreshParticipantsList();
    }
    return widget.data();
}

void SessionInformationPanel::onUpdateParticipantList() {
    // Without a widget nothing has been shown, so the lock refresh is skipped. An empty
    // updateLockedState entry in the host does nothing.
    if (!MainWindow::isSessionRunning() || !widget)
        return;
    // The lock state may have changed with the list: the session toolbar follows it.
    SessionPanelsHost::run(&SessionPanelsHost::updateLockedState);
}

void SessionInformationPanel::clear() {
    if (widget)
        widget->clearParticipantsList();
    ownAudioStatus = StatusNone;
}

void SessionInformationPanel::onAudioMicrofoneUnmuted() {
    ownAudioStatus = StatusUnmuted;
}

void SessionInformationPanel::onAudioMicrofoneMuted() {
    ownAudioStatus = StatusMuted;
}

void SessionInformationPanel::onAudioMicrofoneSpeaking() {
    ownAudioStatus = StatusSpeaking;
}

void SessionInformationPanel::onAudioMicrofoneNone() {
    ownAudioStatus = StatusNone;
}

void SessionInformationPanel::onAudioMicrofoneBanned() {
    ownAudioStatus = StatusBanned;
}

void SessionInformationPanel::onAudioForceExitForAll() {
    // Everybody leaves, this participant with them.
    ownAudioStatus = StatusNone;
}

void SessionInformationPanel::onAudioMicrofoneCommand(int command) {
    // Value 3 is not a command. Like any other unlisted value, it only logs a warning and emits
    // nothing.
    switch (command) {
    case CommandUnmute:
        emit audioMicrofoneUnmute();
        break;
    case CommandMute:
        emit audioMicrofoneMute();
        break;
    case CommandBan:
        emit audioMicrofoneBan();
        break;
    case CommandExit:
        emit audioForcedExit();
        break;
    default:
        logWarning(QStringLiteral("SessionInformationPanel::onAudioMicrofoneCommand: unknown "
                                  "command %1")
                       .arg(command));
        break;
    }
}

void SessionInformationPanel::onUpdateAudioOptions() {}
