#pragma once

#include "ui/session/sessioninformationwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

// The session information panel in the least form the voice conference needs: its participant
// widget, the own audio status it was last told, and its voice signals. A received audio command
// is carried out by asking for the matching change (unmute, mute, ban, leave the conference).
// The full panel replaces it under the same name.
class SessionInformationPanel : public Panel {
    Q_OBJECT
public:
    // Audio commands of the module message that carries them.
    enum AudioCommand : int { CommandUnmute = 1, CommandMute = 2, CommandBan = 4, CommandExit = 5 };
    // Audio statuses: none, unmuted, muted, speaking, banned.
    enum AudioStatus : int { StatusNone = 0, StatusUnmuted = 1, StatusMuted = 2,
                             StatusSpeaking = 3, StatusBanned = 4 };

    SessionInformationPanel();
    PanelID getID() override { return PanelID::SessionInformation; }
    QString getToolbarTooltip() override { return tr("Session information"); }
    QString getStyleName() override { return QStringLiteral("session_information_panel"); }
    // Offered while a session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    // Hands the session's lock state on to the session toolbar.
    void onUpdateParticipantList() override;

    // Empties the session fields: the participant rows and the own audio status.
    Q_INVOKABLE void clear();
    // The own audio status the voice conference last reported.
    int audioStatus() const { return ownAudioStatus; }
    SessionInformationWidget* informationWidget() const { return widget.data(); }

signals:
    void audioMicrofoneMute();
    void audioMicrofoneUnmute();
    void audioMicrofoneBan();
    void audioForcedExit();
    void audioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    void joinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    void updateTelcoSessionForNewcomers();

public slots:
    virtual void onAudioMicrofoneUnmuted();
    virtual void onAudioMicrofoneMuted();
    virtual void onAudioMicrofoneSpeaking();
    virtual void onAudioMicrofoneNone();
    virtual void onAudioMicrofoneBanned();
    virtual void onAudioForceExitForAll();
    // Carries out a received command; an unknown one changes nothing.
    virtual void onAudioMicrofoneCommand(int command);
    virtual void onUpdateAudioOptions();

private:
    QPointer<SessionInformationWidget> widget;
    int ownAudioStatus = StatusNone;
};
