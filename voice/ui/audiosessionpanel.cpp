#include "voice/ui/audiosessionpanel.h"

#include "ui/shell/mainwindow.h"

#include <QPushButton>

AudioSessionPanel::AudioSessionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelAudio"));
    initializeToolbarButton();
}

bool AudioSessionPanel::canShowInMainWindow() {
    return MainWindow::isSessionRunning();
}

IPanelWidget* AudioSessionPanel::createWidget(QWidget* parent) {
    if (!widget) {
        widget = new AudioSessionWidget(parent);
        widget->showPage(widgetState);
    }
    return widget.data();
}

void AudioSessionPanel::setWidgetState(int state, bool show) {
    widgetState = state;
    if (widget)
        widget->showPage(state);
    if (show)
        showPanel();
}

void AudioSessionPanel::resetTelcoCredentials() {
    telcoStartedHere = false;
}

void AudioSessionPanel::inviteTelco() {
    telcoStartedHere = true;
    emit telcoSessionInvite();
}

void AudioSessionPanel::endTelco() {
    telcoStartedHere = false;
    emit telcoSessionEnd();
}

void AudioSessionPanel::onAudioSessionRemoteStarted(bool started) {
    audioSessionStarted = started;
}

void AudioSessionPanel::onaudioSessionMaster(bool master) {
    audioSessionMaster = master;
}

void AudioSessionPanel::onResetAudioCredentials() {
    if (widget)
        widget->onResetAudioCredentials();
}

void AudioSessionPanel::onTelcoSessionRemoteStarted(bool started) {
    telcoSessionStarted = started;
    if (started)
        setWidgetState(TelcoInformation, false);
}
