#pragma once

#include <QDialog>

#include <memory>

class DeviceMenu;
class QProgressBar;
class Ui_VoiceConferenceDialog;

namespace tools {
namespace ts3sdk {
class AUDIOClient;
}
} // namespace tools

// The device dialog: before joining the voice conference the participant picks the microphone
// and the speakers and sets their levels. "Join" stores the choice; the dialog itself never
// opens a device or changes a level in the voice client. GUI thread.
class JoinVoiceConferenceDialog : public QDialog {
    Q_OBJECT
public:
    explicit JoinVoiceConferenceDialog(QWidget* parent);
    ~JoinVoiceConferenceDialog() override;

    // The voice library reports a changed device list.
    void soundDeviceListChanged();

    int microphoneLevel() const { return microphoneVolume; }
    int speakerLevel() const { return speakerVolume; }
    QString captureDescriptor() const { return captureDevice; }
    QString playbackDescriptor() const { return playbackDevice; }
    DeviceMenu* playbackMenu() const { return playbackDevices; }
    DeviceMenu* captureMenu() const { return captureDevices; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void comboBoxDevOutput_handler(QString devDescriptor);
    void comboBoxDevInput_handler(QString devDescriptor);

private slots:
    void onBtnJoinAudio();
    void onBtnCancel();

private:
    void getSavedConfiguration();
    void saveConfiguration();
    void createMenuDevActions();
    void updateMenuDevActions();
    void cleanMenuDevActions();
    void setupObjectsWithScaleFactorDPI();
    void retranslate();
    void setLevel(QProgressBar* bar, int& level, int x);
    // The client once its library is initialised; the notice of a missing library once per
    // dialog, however many steps find it missing.
    tools::ts3sdk::AUDIOClient* readyClient();

    std::unique_ptr<Ui_VoiceConferenceDialog> ui;
    DeviceMenu* playbackDevices = nullptr;
    DeviceMenu* captureDevices = nullptr;
    int microphoneVolume = 100;
    int speakerVolume = 100;
    QString captureDevice;
    QString playbackDevice;
    bool libraryNoticeShown = false;
};
