#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <memory>

class JoinVoiceConferenceDialog;
class Panel;
class VoiceScheduler;
class XMLItem;
namespace Ui {
class AudioSessionWidget;
}

// The voice-conference panel's join page. The voice-conference master starts the session's
// conference call here, over the internet or by telephone, and every other participant joins a
// voice conference once it has started, prompted once per start with the device dialog. It keeps
// the voice-server credentials the web service sends, retries that request and the dial-in list's
// after failures, and asks the master every few seconds whether the conference has started.
// Every delay goes through the installed VoiceScheduler. GUI thread.
class AudioSessionWidget : public IPanelWidget {
    Q_OBJECT
public:
    AudioSessionWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~AudioSessionWidget() override;

    PanelTitle* getWidgetTitle() override;
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;

    QString getServerAddress() const { return serverAddress; }
    QString getServerPassword() const { return serverPassword; }
    int getServerPort() const { return serverPort; }
    int getMaximum() const { return maximum; }
    // The prompt's device dialog while one is open.
    JoinVoiceConferenceDialog* getDeviceDialog() const { return deviceDialog.data(); }

    // The outcome of web-service request 50 (voice credentials) or 60 (dial-in list).
    void onCommThreadResponse(XMLItem& reply, int audioOption);
    void onCommThreadError(int error, int audioOption);

    void retranslate();
    void retranslateBalloon();
    void updatePanelHeight();
    // Lays out the choice of conference mode; true for the compact layout.
    bool updatePanelElements();

    static const char* const BALLOON_TEXT_AUDIO_SESSION_NORMAL_USER;
    static const char* const BALLOON_TEXT_AUDIO_SESSION_AUDIOMASTER;

signals:
    void audioSessionJoin(QString audioServerAddress, QString audioServerPassword,
                          int audioPortNumber, int audioMaxAllowedParticipants);
    void audioSessionEnd();
    void audioSessionLeave();
    void telcoSessionInvite();
    void updateAudioOptions();
    void openJoinVoiceConferenceDialog();
    void audioSessionRemoteQuery();
    void getAudioInitInfo(int retries);
    void getTelcoList(int retries);
    void updateActionButtons();

public slots:
    void onaudioSessionMaster(bool isAudioSessionMaster);
    void onAudioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    void onJoinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    void onJoinAudioSessionFromFAQDialog();
    void onResetAudioCredentials();
    void onSoundDeviceListChanged();
    void onResetTelcoLists();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onBtnClose();
    void onBtnJoinMeeting();
    void onTimerAudioSessionRemoteQuery();
    void onTimerAudioInitInfo();
    void onTimerTelcoList();
    void onOpenJoinVoiceConferenceDialog();
    void onEmitAudioSessionJoinSignal();
    void onEmitTelcoSessionInviteSignal();
    void setAudioJoinButtonProperties();
    void setupObjectsWithScaleFactorDPI();

private:
    void later(int ms, const char* what, void (AudioSessionWidget::*slot)());
    void scheduleRemoteQuery();
    void scheduleAudioRetry();
    void scheduleTelcoRetry();
    // Checks exactly the given radio buttons (both, one or none).
    void setChoice(bool telco, bool voip);
    void closeDeviceDialog();
    // The choices show their whole texts.
    void fitChoices();

    std::unique_ptr<Ui::AudioSessionWidget> ui;
    QSharedPointer<Panel> panel;
    std::shared_ptr<VoiceScheduler> scheduler;
    QString serverAddress;
    QString serverPassword;
    int serverPort = 0;
    int maximum = 0;
    int audioRetries = 0;
    int telcoRetries = 0;
    // Raised by a credentials reset, so a retry still pending from before sends nothing.
    int audioRetryGeneration = 0;
    bool master = false;
    bool started = false;
    bool startSeen = false;
    bool prompted = false;
    QString promptMarker;
    QMutex joinLock;
    QSharedPointer<JoinVoiceConferenceDialog> deviceDialog;
    int compactHeight = 0;
    int fullHeight = 0;
    // The choices' and the join control's size as the form gives them, and how much taller each
    // grew to show its whole text.
    QSize choiceSize;
    int buttonHeight = 0;
    int telcoGrowth = 0;
    int voipGrowth = 0;
    int buttonGrowth = 0;
};
