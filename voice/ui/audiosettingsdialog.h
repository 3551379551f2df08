#pragma once

#include <QDialog>

#include <memory>

class Ui_AudioSettingsDialog;

// The advanced audio settings: microphone sensitivity (the voice-activation level), echo
// cancellation and noise reduction. Every change reaches the voice client at once; "Save as
// default" stores the three values and accepts, "Cancel" rejects and its opener puts back what
// was in force before. GUI thread.
class AudioSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AudioSettingsDialog(QWidget* parent);
    ~AudioSettingsDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBtnSaveAudioSettings();
    void onBtnCancel();
    void onBtnPlus();
    void onBtnMinus();
    void onSliderChange();
    void updateEchoCan();
    void updateDenoise();

private:
    void initAudioSettings();
    void updateVADlevel(int value);
    void setupObjectsWithScaleFactorDPI();

    std::unique_ptr<Ui_AudioSettingsDialog> ui;
};
