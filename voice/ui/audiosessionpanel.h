#pragma once

#include "ui/shell/panel.h"
#include "voice/ui/audiosessiontoolswidget.h"
#include "voice/ui/audiosessionwidget.h"
#include "voice/ui/telcosessiontoolswidget.h"

#include <QPointer>

// The voice-conference panel: the only path between the controller and the voice widgets. It
// shows the join page (state 0), the VoIP tools while this participant is in the voice conference
// (state 1) or, while a telephone conference runs, the telephone tools (state 2), relays each widget's requests to the controller and the controller's news to the
// widgets, and keeps what it knows of the voice and telephone conferences. GUI thread.
class AudioSessionPanel : public Panel {
    Q_OBJECT
public:
    enum WidgetState : int { JoinState = 0, AudioTools = 1, TelcoInformation = 2, NoWidget = 3 };

    AudioSessionPanel();
    PanelID getID() override { return PanelID::VoiceSession; }
    QString getToolbarTooltip() override { return tr("Voice conference"); }
    QString getStyleName() override { return QStringLiteral("audio_session"); }
    // Offered while a session runs and a conference runs or this participant may start one.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    // The widget of the current state; null while it is not built.
    IPanelWidget* getWidget() override;
    // Builds (once), wires and returns the widget of the current state.
    IPanelWidget* createWidget(QWidget* parent) override;
    void setLastShowIndex(int index) override { lastShowIndex = index; }
    int getLastShowIndex() override { return lastShowIndex; }
    AudioSessionWidget* getAudioSessionWidget() const { return joinWidget.data(); }
    TelcoSessionToolsWidget* getTelcoSessionToolsWidget() const { return telcoWidget.data(); }
    AudioSessionToolsWidget* getAudioSessionToolsWidget() const { return toolsWidget.data(); }

    // A telephone conference runs / a voice conference is known to run.
    bool isTelcoSessionStarted() const { return telcoSessionStarted; }
    bool isAudioSessionStarted() const { return audioSessionStarted; }
    // This participant started the running telephone conference.
    bool isTelcoStartedHere() const { return telcoStartedHere; }
    bool isAudioSessionMaster() const { return audioMaster; }
    int getWidgetState() const { return widgetState; }
    // Switches the page: a shown panel is hidden first, and shown again with `show`; then the
    // state's microphone and conference signals go out, also when the state is the same.
    Q_INVOKABLE void setWidgetState(int state, bool show);
    // Forgets that this participant started the telephone conference and empties the dial-in
    // list.
    void resetTelcoCredentials();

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
    void telcoWidgetUpdate(bool isMaster);
    void audioSessionMaster(bool isAudioSessionMaster);
    void audioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    void joinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    void joinAudioSessionFromFAQDialog();
    void resetAudioCredentials();
    void resetTelcoLists();
    void soundDeviceListChangedForJoinDialog();
    void soundDeviceListChanged();
    void updateAudioWidgetData();
    void updateAudioChannelData();
    void audioMicrofoneMute();
    void audioMicrofoneUnmute();
    void audioMicrofoneBan();
    void audioParticipantUpdate(bool isAudioMaster);

public slots:
    virtual void onUpdateAudioWidgetData();
    virtual void onUpdateAudioChannelData();
    virtual void onAudioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    virtual void onJoinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    virtual void onJoinAudioSessionFromFAQDialog();
    virtual void onAudioMicrofoneMute();
    virtual void onAudioMicrofoneUnmute();
    virtual void onAudioMicrofoneBan();
    virtual void onAudioParticipantUpdate(bool isAudioMaster);
    virtual void onSoundDeviceListChanged();
    virtual void onaudioSessionMaster(bool isAudioSessionMaster);
    virtual void onResetAudioCredentials();
    virtual void onTelcoSessionRemoteStarted(bool isTelcoSessionRemoteStarted);
    // The join widget's telephone start, and the telephone tools' end.
    void onTelcoSessionInvite();
    void onTelcoSessionEnd();
    void onUpdateAudioOptions();

protected slots:
    // The widgets' requests, passed on as the panel's signals of the same names.
    void onAudioSessionJoin(QString audioServerAddress, QString audioServerPassword,
                            int audioPortNumber, int audioMaxAllowedParticipants);
    void onAudioSessionEnd();
    void onAudioSessionLeave();
    void onAudioForceExitForAll();
    void onAudioSessionRemoteQuery();
    void onGetAudioInitInfo(int retries);
    void onGetTelcoList(int retries);
    void onAudioMicrofoneUnmuted();
    void onAudioMicrofoneMuted();
    void onAudioMicrofoneBanned();
    void onAudioMicrofoneSpeaking();
    void onAudioMicrofoneNone();

private:
    AudioSessionWidget* buildJoinWidget(QWidget* parent);
    AudioSessionToolsWidget* buildToolsWidget(QWidget* parent);
    TelcoSessionToolsWidget* buildTelcoWidget(QWidget* parent);
    QSharedPointer<Panel> registered();

    QPointer<AudioSessionWidget> joinWidget;
    QPointer<TelcoSessionToolsWidget> telcoWidget;
    QPointer<AudioSessionToolsWidget> toolsWidget;
    bool telcoSessionStarted = false;
    bool audioSessionStarted = false;
    bool telcoStartedHere = false;
    bool audioMaster = false;
    int widgetState = JoinState;
    int lastShowIndex = -1;
};
