#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QMutex>
#include <QSharedPointer>

#include <memory>

class DeviceMenu;
class Panel;
class QProgressBar;
namespace Ui {
class AudioSessionToolsWidget;
}
namespace tools {
namespace ts3sdk {
class AUDIOClient;
}
} // namespace tools

// The voice-conference panel's VoIP tools: the loudspeaker and microphone devices and levels,
// the advanced audio settings behind the title's wheel button and, for the voice-conference
// master, the channel's voice quality and ending the conference for everybody. It also carries
// out the mute, unmute and ban requests for the own microphone and follows the computer's sound
// devices. Every voice operation goes to the voice client, every choice into the settings store.
// GUI thread.
class AudioSessionToolsWidget : public IPanelWidget {
    Q_OBJECT
public:
    AudioSessionToolsWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~AudioSessionToolsWidget() override;
    PanelTitle* getWidgetTitle() override;

    int fullHeight() const { return masterHeight; }
    int reducedHeight() const { return otherHeight; }
    int lastCodec() const { return appliedCodec; }
    int lastQuality() const { return appliedQuality; }
    DeviceMenu* playbackMenu() const { return playbackDevices; }
    DeviceMenu* captureMenu() const { return captureDevices; }

signals:
    void audioMicrofoneUnmuted();
    void audioMicrofoneMuted();
    void audioMicrofoneBanned();
    void audioMicrofoneSpeaking();
    void audioMicrofoneNone();
    void audioSessionEnd();
    void audioSessionLeave();
    void audioForceExitForAll();
    void rollPanel();

public slots:
    void onUpdateAudioWidgetData();
    void onUpdateAudioChannelData();
    void onAudioMicrofoneMute();
    void onAudioMicrofoneUnmute();
    void onAudioMicrofoneBan();
    void onAudioParticipantUpdate(bool isAudioMaster);
    void onSoundDeviceListChanged();
    void selectDefaultDeviceIfNecessary(QStringList pDeviceList, QStringList cDeviceList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void comboBoxDevOutput_handler(QString devDescriptor);
    void comboBoxDevInput_handler(QString devDescriptor);
    void progressBar_Microphone_valueChanged(int value);
    void progressBar_Loudspeaker_valueChanged(int value);
    void progressBar_QualityLvl_valueChanged(int value);

private slots:
    void onBtnClose();
    void onBtnForceLeaveMeeting();
    void onBtnAudioSettings();

private:
    void createMenuDevActions();
    void updateMenuDevActions();
    void cleanMenuDevActions();
    void updateProgressBarValues();
    void updateQualityBarValue();
    void updatePanelHeight(bool isAudioMaster);
    void setupObjectsWithScaleFactorDPI();
    void retranslate();
    // Opens `descriptor` as the capture device with the stored preprocessor values.
    bool openCapture(tools::ts3sdk::AUDIOClient* client, const QString& descriptor);
    bool openPlayback(tools::ts3sdk::AUDIOClient* client, const QString& descriptor);

    std::unique_ptr<Ui::AudioSessionToolsWidget> ui;
    QSharedPointer<Panel> panel;
    int masterHeight = 0;
    int otherHeight = 0;
    // The master's page as the form gives it, and the end control's size there.
    int designMasterHeight = 0;
    QSize endButtonSize;
    int appliedCodec = 0;
    int appliedQuality = 0;
    DeviceMenu* playbackDevices = nullptr;
    DeviceMenu* captureDevices = nullptr;
    QMutex endLock;
};
