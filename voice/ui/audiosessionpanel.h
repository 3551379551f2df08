#pragma once

#include "ui/shell/panel.h"
#include "voice/ui/audiosessionwidget.h"

#include <QPointer>

// The voice-conference panel in the least form the controller's conference control needs: what
// it knows of the voice and telephone conferences, whether this participant started the
// telephone conference, which page it shows, and its signals and slots. The full panel grows it
// under the same name. GUI thread.
class AudioSessionPanel : public Panel {
    Q_OBJECT
public:
    enum WidgetState : int { JoinState = 0, TelcoInformation = 2 };

    AudioSessionPanel();
    PanelID getID() override { return PanelID::VoiceSession; }
    QString getToolbarTooltip() override { return tr("Voice conference"); }
    QString getStyleName() override { return QStringLiteral("audio_session"); }
    // Offered while a session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    AudioSessionWidget* getAudioSessionWidget() const { return widget.data(); }

    // A telephone conference runs / a voice conference is known to run.
    bool isTelcoSessionStarted() const { return telcoSessionStarted; }
    bool isAudioSessionStarted() const { return audioSessionStarted; }
    // This participant started the running telephone conference.
    bool isTelcoStartedHere() const { return telcoStartedHere; }
    bool isAudioSessionMaster() const { return audioSessionMaster; }
    int getWidgetState() const { return widgetState; }
    // Switches the page, and shows the panel with `show`.
    Q_INVOKABLE void setWidgetState(int state, bool show);
    // Forgets that this participant started the telephone conference.
    void resetTelcoCredentials();

    // The telephone actions: announce a telephone conference, or end it.
    void inviteTelco();
    void endTelco();

signals:
    void audioMicrofoneUnmuted();
    void audioMicrofoneMuted();
    void audioMicrofoneBanned();
    void audioMicrofoneSpeaking();
    void audioMicrofoneNone();
    void audioSessionJoin(QString audioServerAddress, QString audioServerPassword,
                          int audioPortNumber, int audioMaxAllowedParticipants);
    void audioSessionEnd();
    void audioSessionLeave();
    void audioForceExitForAll();
    void audioSessionRemoteQuery();
    void getAudioInitInfo(int retries);
    void updateAudioOptions();
    void telcoSessionInvite();
    void telcoSessionEnd();
    void getTelcoList(int retries);

public slots:
    virtual void onUpdateAudioWidgetData() {}
    virtual void onUpdateAudioChannelData() {}
    virtual void onAudioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    virtual void onJoinAudioSessionModalWindow(bool) {}
    virtual void onJoinAudioSessionFromFAQDialog() {}
    virtual void onAudioMicrofoneMute() {}
    virtual void onAudioMicrofoneUnmute() {}
    virtual void onAudioMicrofoneBan() {}
    virtual void onAudioParticipantUpdate(bool) {}
    virtual void onSoundDeviceListChanged() {}
    virtual void onaudioSessionMaster(bool isAudioSessionMaster);
    virtual void onResetAudioCredentials();
    virtual void onTelcoSessionRemoteStarted(bool isTelcoSessionRemoteStarted);

private:
    QPointer<AudioSessionWidget> widget;
    bool telcoSessionStarted = false;
    bool audioSessionStarted = false;
    bool telcoStartedHere = false;
    bool audioSessionMaster = false;
    int widgetState = JoinState;
};
