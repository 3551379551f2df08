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

IPanelWidget* AudioSessionPanel::getWidget() {
    switch (widgetState) {
    case JoinState:
        return joinWidget.data();
    case TelcoInformation:
        return telcoWidget.data();
    default:
        return nullptr;
    }
}

QSharedPointer<Panel> AudioSessionPanel::registered() {
    return MainWindow::exists() ? MainWindow::Instance()->getPanel(getID()) : QSharedPointer<Panel>();
}

IPanelWidget* AudioSessionPanel::createWidget(QWidget* parent) {
    if (IPanelWidget* existing = getWidget())
        return existing;
    switch (widgetState) {
    case JoinState:
        return buildJoinWidget(parent);
    case TelcoInformation:
        return buildTelcoWidget(parent);
    default:
        return nullptr;
    }
}

AudioSessionWidget* AudioSessionPanel::buildJoinWidget(QWidget* parent) {
    using W = AudioSessionWidget;
    using P = AudioSessionPanel;
    auto* widget = new W(registered(), parent);
    joinWidget = widget;
    // The widget's requests pass through as the panel's own.
    connect(widget, &W::audioSessionJoin, this, &P::audioSessionJoin);
    connect(widget, &W::audioSessionEnd, this, &P::audioSessionEnd);
    connect(widget, &W::audioSessionLeave, this, &P::audioSessionLeave);
    connect(widget, &W::telcoSessionInvite, this, &P::onTelcoSessionInvite);
    connect(widget, &W::audioSessionRemoteQuery, this, &P::audioSessionRemoteQuery);
    connect(widget, &W::getAudioInitInfo, this, &P::getAudioInitInfo);
    connect(widget, &W::getTelcoList, this, &P::getTelcoList);
    connect(widget, &W::updateAudioOptions, this, &P::updateAudioOptions);
    connect(this, &P::audioSessionMaster, widget, &W::onaudioSessionMaster);
    connect(this, &P::audioSessionRemoteStarted, widget, &W::onAudioSessionRemoteStarted);
    connect(this, &P::joinAudioSessionModalWindow, widget, &W::onJoinAudioSessionModalWindow);
    connect(this, &P::joinAudioSessionFromFAQDialog, widget, &W::onJoinAudioSessionFromFAQDialog);
    connect(this, &P::resetAudioCredentials, widget, &W::onResetAudioCredentials);
    connect(this, &P::soundDeviceListChangedForJoinDialog, widget, &W::onSoundDeviceListChanged);
    connect(this, &P::resetTelcoLists, widget, &W::onResetTelcoLists);
    if (MainWindow::exists())
        connect(widget, &W::updateActionButtons, MainWindow::Instance().data(),
                &MainWindow::onUpdateActionButtons, Qt::QueuedConnection);
    // The new widget catches up with what the panel already knows.
    emit audioSessionMaster(audioMaster);
    emit audioSessionRemoteStarted(audioSessionStarted);
    if (telcoSessionStarted) {
        setWidgetState(TelcoInformation, true);
        emit telcoWidgetUpdate(telcoStartedHere);
    }
    emit updateAudioOptions();
    return widget;
}

TelcoSessionToolsWidget* AudioSessionPanel::buildTelcoWidget(QWidget* parent) {
    auto* widget = new TelcoSessionToolsWidget(registered(), telcoStartedHere, parent);
    telcoWidget = widget;
    connect(widget, &TelcoSessionToolsWidget::telcoSessionEnd, this,
            &AudioSessionPanel::onTelcoSessionEnd);
    connect(this, &AudioSessionPanel::telcoWidgetUpdate, widget,
            &TelcoSessionToolsWidget::onUpdateTelcoWidgetDisplay);
    return widget;
}

void AudioSessionPanel::setWidgetState(int state, bool show) {
    IPanelWidget* current = getWidget();
    const int index = current && MainWindow::exists() ? MainWindow::Instance()->indexOf(current) : -1;
    if (isVisible() && canShow())
        hidePanel();
    widgetState = state;
    // Before the page is built: a join page built by the show below must not take the
    // telephone conference just left for a running one.
    if (state == TelcoInformation || state == JoinState)
        telcoSessionStarted = state == TelcoInformation;
    if (show) {
        setLastShowIndex(index);
        showPanel();
    }
    emit audioMicrofoneNone();
}

void AudioSessionPanel::resetTelcoCredentials() {
    telcoStartedHere = false;
    emit resetTelcoLists();
}

void AudioSessionPanel::onTelcoSessionInvite() {
    telcoStartedHere = true;
    emit telcoSessionInvite();
}

void AudioSessionPanel::onTelcoSessionEnd() {
    telcoStartedHere = false;
    emit telcoSessionEnd();
}

void AudioSessionPanel::onAudioSessionRemoteStarted(bool started) {
    audioSessionStarted = started;
    emit audioSessionRemoteStarted(started);
}

void AudioSessionPanel::onJoinAudioSessionModalWindow(bool show) {
    emit joinAudioSessionModalWindow(show);
}

void AudioSessionPanel::onJoinAudioSessionFromFAQDialog() {
    emit joinAudioSessionFromFAQDialog();
}

void AudioSessionPanel::onSoundDeviceListChanged() {
    emit soundDeviceListChangedForJoinDialog();
}

void AudioSessionPanel::onaudioSessionMaster(bool master) {
    audioMaster = master;
    emit audioSessionMaster(master);
}

void AudioSessionPanel::onResetAudioCredentials() {
    emit resetAudioCredentials();
}

void AudioSessionPanel::onTelcoSessionRemoteStarted(bool started) {
    telcoSessionStarted = started;
    if (!started)
        return;
    setWidgetState(TelcoInformation, true);
    emit telcoWidgetUpdate(telcoStartedHere);
}
