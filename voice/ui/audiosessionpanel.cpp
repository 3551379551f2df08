/*
 * Runs the voice-conference panel, which shows one of three widgets: the join page, the VoIP tools
 * or the telephone tools. Each widget is built on first request for the current widgetState and is
 * held by a QPointer, so getWidget returns null once it is gone. The panel sits between widgets
 * and controller: widget signals reach panel slots that re-emit them as panel signals, and
 * controller calls reach slots that re-emit panel signals connected to the widgets. The panel
 * keeps the master flag and the voice and telephone started flags, so a join page built later
 * catches up, and setWidgetState switches pages by hiding, changing state and showing again.
 */
#include "voice/ui/audiosessionpanel.h"

#include "ui/shell/mainwindow.h"
#include "voice/ui/voiceservices.h"

#include <QPushButton>

AudioSessionPanel::AudioSessionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelAudio"));
    initializeToolbarButton();
}

bool AudioSessionPanel::canShowInMainWindow() {
    // Checks run in order. For example, a master with VoIP off, no server address on the join page
    // and telephone enabled passes only the last check. A participant who is not master, with
    // nothing started, gets false.
    if (!MainWindow::isSessionRunning())
        return false;
    if (audioSessionStarted)
        return true;
    // The join page's address counts only once that page is built; an empty address means it does
    // not.
    if (audioMaster && (VoiceServices::voipEnabled() ||
                        (joinWidget && !joinWidget->getServerAddress().isEmpty())))
        return true;
    if (telcoSessionStarted)
        return true;
    return audioMaster && VoiceServices::telcoEnabled();
}

IPanelWidget* AudioSessionPanel::getWidget() {
    // Any state other than these three, including NoWidget, has no widget.
    switch (widgetState) {
    case JoinState:
        return joinWidget.data();
    case AudioTools:
        return toolsWidget.data();
    case TelcoInformation:
        return telcoWidget.data();
    default:
        return nullptr;
    }
}

QSharedPointer<Panel> AudioSessionPanel::registered() {
    // The panel's own entry in the main window, or null when there is no main window; every widget
    // gets it at construction.
    return MainWindow::exists() ? MainWindow::Instance()->getPanel(getID()) : QSharedPointer<Panel>();
}

IPanelWidget* AudioSessionPanel::createWidget(QWidget* parent) {
    // A widget that is already built is returned unchanged, so repeated calls do not stack a
    // second copy.
    if (IPanelWidget* existing = getWidget())
        return existing;
    switch (widgetState) {
    case JoinState:
        return buildJoinWidget(parent);
    case AudioTools:
        return buildToolsWidget(parent);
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
    // Held weakly, so once the widget is deleted getWidget returns null and the next createWidget
    // builds a fresh one.
    joinWidget = widget;
    // The widget's requests pass through as the panel's own.
    connect(widget, &W::audioSessionJoin, this, &P::onAudioSessionJoin);
    connect(widget, &W::audioSessionEnd, this, &P::onAudioSessionEnd);
    connect(widget, &W::audioSessionLeave, this, &P::onAudioSessionLeave);
    connect(widget, &W::telcoSessionInvite, this, &P::onTelcoSessionInvite);
    connect(widget, &W::audioSessionRemoteQuery, this, &P::onAudioSessionRemoteQuery);
    connect(widget, &W::getAudioInitInfo, this, &P::onGetAudioInitInfo);
    connect(widget, &W::getTelcoList, this, &P::onGetTelcoList);
    connect(widget, &W::updateAudioOptions, this, &P::onUpdateAudioOptions);
    connect(this, &P::audioSessionMaster, widget, &W::onaudioSessionMaster);
    connect(this, &P::audioSessionRemoteStarted, widget, &W::onAudioSessionRemoteStarted);
    connect(this, &P::joinAudioSessionModalWindow, widget, &W::onJoinAudioSessionModalWindow);
    connect(this, &P::joinAudioSessionFromFAQDialog, widget, &W::onJoinAudioSessionFromFAQDialog);
    connect(this, &P::resetAudioCredentials, widget, &W::onResetAudioCredentials);
    connect(this, &P::soundDeviceListChangedForJoinDialog, widget, &W::onSoundDeviceListChanged);
    connect(this, &P::resetTelcoLists, widget, &W::onResetTelcoLists);
    // Only wired if the main window exists at build time, and queued, so the buttons update after
    // the current event.
    if (MainWindow::exists())
        connect(widget, &W::updateActionButtons, MainWindow::Instance().data(),
                &MainWindow::onUpdateActionButtons, Qt::QueuedConnection);
    // The new widget catches up with what the panel already knows.
    emit audioSessionMaster(audioMaster);
    emit audioSessionRemoteStarted(audioSessionStarted);
    // A running telephone conference moves the panel straight off the new join page to the shown
    // telephone page, which gets whether the conference was started here.
    if (telcoSessionStarted) {
        setWidgetState(TelcoInformation, true);
        emit telcoWidgetUpdate(telcoStartedHere);
    }
    // Lets the panel's listeners refresh the audio options for the new page.
    emit updateAudioOptions();
    return widget;
}

AudioSessionToolsWidget* AudioSessionPanel::buildToolsWidget(QWidget* parent) {
    using W = AudioSessionToolsWidget;
    using P = AudioSessionPanel;
    auto* widget = new W(registered(), parent);
    toolsWidget = widget;
    connect(widget, &W::audioSessionEnd, this, &P::onAudioSessionEnd);
    connect(widget, &W::audioSessionLeave, this, &P::onAudioSessionLeave);
    connect(widget, &W::audioForceExitForAll, this, &P::onAudioForceExitForAll);
    connect(widget, &W::audioMicrofoneUnmuted, this, &P::onAudioMicrofoneUnmuted);
    connect(widget, &W::audioMicrofoneMuted, this, &P::onAudioMicrofoneMuted);
    connect(widget, &W::audioMicrofoneBanned, this, &P::onAudioMicrofoneBanned);
    connect(widget, &W::audioMicrofoneSpeaking, this, &P::onAudioMicrofoneSpeaking);
    connect(widget, &W::audioMicrofoneNone, this, &P::onAudioMicrofoneNone);
    connect(this, &P::updateAudioWidgetData, widget, &W::onUpdateAudioWidgetData);
    connect(this, &P::updateAudioChannelData, widget, &W::onUpdateAudioChannelData);
    connect(this, &P::audioMicrofoneMute, widget, &W::onAudioMicrofoneMute);
    connect(this, &P::audioMicrofoneUnmute, widget, &W::onAudioMicrofoneUnmute);
    connect(this, &P::audioMicrofoneBan, widget, &W::onAudioMicrofoneBan);
    connect(this, &P::audioParticipantUpdate, widget, &W::onAudioParticipantUpdate);
    connect(this, &P::soundDeviceListChanged, widget, &W::onSoundDeviceListChanged);
    return widget;
}

TelcoSessionToolsWidget* AudioSessionPanel::buildTelcoWidget(QWidget* parent) {
    // Whether this participant started the telephone conference is fixed at construction; later
    // changes arrive through telcoWidgetUpdate.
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
    // Read before the page is hidden. It is -1 when no page is built or there is no main window,
    // and it becomes the last show index when the panel is shown again.
    const int index = current && MainWindow::exists() ? MainWindow::Instance()->indexOf(current) : -1;
    // The page shown goes whether or not the panel may still be offered: once the conference
    // or the session is over it may not, and a page left standing would stay for good, its close
    // button hiding the new page instead, and the next show would stack a second page under it.
    if (isVisible())
        hidePanel();
    // The state is set even when it does not change, and the signals below still go out.
    widgetState = state;
    // Before the page is built: a join page built by the show below must not take the
    // telephone conference just left for a running one.
    if (state == TelcoInformation || state == JoinState)
        telcoSessionStarted = state == TelcoInformation;
    if (show) {
        setLastShowIndex(index);
        showPanel();
    }
    if (state == AudioTools) {
        // Entering the tools reports an unmuted microphone, marks the voice conference as started
        // and asks for fresh options.
        emit audioMicrofoneUnmuted();
        audioSessionStarted = true;
        emit audioSessionRemoteStarted(true);
        emit updateAudioOptions();
        return;
    }
    // Every other state reports no microphone state.
    emit audioMicrofoneNone();
}

void AudioSessionPanel::resetTelcoCredentials() {
    telcoStartedHere = false;
    emit resetTelcoLists();
}

void AudioSessionPanel::onTelcoSessionInvite() {
    // Set before the signal goes out, so the flag already holds while the controller handles the
    // invite.
    telcoStartedHere = true;
    emit telcoSessionInvite();
}

void AudioSessionPanel::onTelcoSessionEnd() {
    telcoStartedHere = false;
    emit telcoSessionEnd();
}

void AudioSessionPanel::onAudioSessionRemoteStarted(bool started) {
    // Cached so a join page built later receives it when it is built.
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
    // The join page is always told; the tools only while they are the current page. In state 2,
    // for example, only the join page hears of it.
    if (widgetState == AudioTools)
        emit soundDeviceListChanged();
}

void AudioSessionPanel::onaudioSessionMaster(bool master) {
    // Cached for join pages built later and for canShowInMainWindow.
    audioMaster = master;
    emit audioSessionMaster(master);
}

void AudioSessionPanel::onResetAudioCredentials() {
    emit resetAudioCredentials();
}

void AudioSessionPanel::onTelcoSessionRemoteStarted(bool started) {
    telcoSessionStarted = started;
    // An ended telephone conference only clears the flag and does not switch the page back.
    if (!started)
        return;
    setWidgetState(TelcoInformation, true);
    emit telcoWidgetUpdate(telcoStartedHere);
}

void AudioSessionPanel::onUpdateAudioWidgetData() {
    emit updateAudioWidgetData();
}

void AudioSessionPanel::onUpdateAudioChannelData() {
    emit updateAudioChannelData();
}

void AudioSessionPanel::onAudioMicrofoneMute() {
    emit audioMicrofoneMute();
}

void AudioSessionPanel::onAudioMicrofoneUnmute() {
    emit audioMicrofoneUnmute();
}

void AudioSessionPanel::onAudioMicrofoneBan() {
    emit audioMicrofoneBan();
}

void AudioSessionPanel::onAudioParticipantUpdate(bool isAudioMaster) {
    // A participant update also refreshes the cached master flag.
    audioMaster = isAudioMaster;
    emit audioParticipantUpdate(isAudioMaster);
}

void AudioSessionPanel::onUpdateAudioOptions() {
    emit updateAudioOptions();
}

void AudioSessionPanel::onAudioSessionJoin(QString address, QString password, int port,
                                           int maximum) {
    // The join page's server address, password, port and participant limit go out unchanged.
    emit audioSessionJoin(address, password, port, maximum);
}

void AudioSessionPanel::onAudioSessionEnd() {
    emit audioSessionEnd();
}

void AudioSessionPanel::onAudioSessionLeave() {
    emit audioSessionLeave();
}

void AudioSessionPanel::onAudioForceExitForAll() {
    // The tools' request to end the voice conference for everyone, passed on to the controller.
    emit audioForceExitForAll();
}

void AudioSessionPanel::onAudioSessionRemoteQuery() {
    emit audioSessionRemoteQuery();
}

void AudioSessionPanel::onGetAudioInitInfo(int retries) {
    // The retry count is passed on unchanged.
    emit getAudioInitInfo(retries);
}

void AudioSessionPanel::onGetTelcoList(int retries) {
    emit getTelcoList(retries);
}

void AudioSessionPanel::onAudioMicrofoneUnmuted() {
    // The microphone states reported by the tools go out to the controller; setWidgetState also
    // emits unmuted and none itself.
    emit audioMicrofoneUnmuted();
}

void AudioSessionPanel::onAudioMicrofoneMuted() {
    emit audioMicrofoneMuted();
}

void AudioSessionPanel::onAudioMicrofoneBanned() {
    emit audioMicrofoneBanned();
}

void AudioSessionPanel::onAudioMicrofoneSpeaking() {
    emit audioMicrofoneSpeaking();
}

void AudioSessionPanel::onAudioMicrofoneNone() {
    emit audioMicrofoneNone();
}
