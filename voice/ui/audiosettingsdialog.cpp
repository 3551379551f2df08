/*
 * Reads the voice client's voice-activation level, echo cancellation and noise reduction into the
 * controls once the dialog is built, and sends each later change straight to the client. Saving
 * stores the three values as settings. Every client call goes through settingsClient, whose null
 * result makes the caller skip its work, so the dialog still opens and saves without a client.
 * Because initAudioSettings runs after the signal connections, a checkbox it changes emits
 * stateChanged and writes the value it just read back to the client. The slider does not do this,
 * since it is wired only to sliderReleased.
 */
#include "voice/ui/audiosettingsdialog.h"

#include "config/configurationmanager.h"
#include "ui/shell/tools.h"
#include "voice/audioclient.h"
#include "voice/ui/voiceform.h"
#include "voice/ui/voiceservices.h"

#include "ui_audiosettingsdialog.h"

#include <QEvent>

#include <algorithm>

using tools::ts3sdk::AUDIOClient;
using Keys = ConfigurationManager::ApplicationSettings;

namespace {

// Every client access in this file goes through here, and each caller checks the result for null
// before using it.
AUDIOClient* settingsClient() {
    return VoiceServices::readyClient("AudioSettingsDialog");
}

// Echo cancellation and noise reduction are stored in the same "true"/"false" text form that
// initAudioSettings compares the client's values against.
QString switchText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

AudioSettingsDialog::AudioSettingsDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_AudioSettingsDialog>()) {
    ui->setupUi(this);
    setupObjectsWithScaleFactorDPI();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->m_btnYes, &QPushButton::clicked, this,
            &AudioSettingsDialog::onBtnSaveAudioSettings);
    connect(ui->m_btnCancel, &QPushButton::clicked, this, &AudioSettingsDialog::onBtnCancel);
    connect(ui->m_btnPlus, &QPushButton::clicked, this, &AudioSettingsDialog::onBtnPlus);
    connect(ui->m_btnMinus, &QPushButton::clicked, this, &AudioSettingsDialog::onBtnMinus);
    connect(ui->m_sliderVAD, &QSlider::sliderReleased, this, &AudioSettingsDialog::onSliderChange);
    connect(ui->checkBox_EchoCan, &QCheckBox::stateChanged, this,
            &AudioSettingsDialog::updateEchoCan);
    connect(ui->checkBox_Denoise, &QCheckBox::stateChanged, this,
            &AudioSettingsDialog::updateDenoise);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    Tools::centerWidget(this, true, true);
    ui->retranslateUi(this);
    voiceform::fitGroupTitles(this);
    initAudioSettings();
}

AudioSettingsDialog::~AudioSettingsDialog() = default;

void AudioSettingsDialog::setupObjectsWithScaleFactorDPI() {
    // Fixes the dialog at 270 x 325 before scaling its controls.
    voiceform::fixSize(this, 270, 325);
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        voiceform::scale(control);
    // A direct-children search from the dialog does not reach into the two group boxes, so their
    // own direct children are scaled separately.
    for (QWidget* group :
         {static_cast<QWidget*>(ui->VAD_GroupBox), static_cast<QWidget*>(ui->checkGroupBox)})
        for (QWidget* control :
             group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            voiceform::scale(control);
    // This size is taken after the scaling above, so both icons fit the scaled minus button.
    const QSize iconSize = ui->m_btnMinus->size();
    const auto icon = [&iconSize](const char* path) {
        return QIcon(QPixmap(QLatin1String(path))
                         .scaled(iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    ui->m_btnMinus->setIconSize(iconSize);
    ui->m_btnPlus->setIconSize(iconSize);
    ui->m_btnMinus->setIcon(icon(":/images/decoration/circle_minus.png"));
    ui->m_btnPlus->setIcon(icon(":/images/decoration/circle_plus.png"));
}

void AudioSettingsDialog::initAudioSettings() {
    AUDIOClient* client = settingsClient();
    // Without a client, the controls keep the values the form gives them.
    if (!client)
        return;
    const QString level = client->ts3client_getVADLevel();
    const QString echo = client->ts3client_getEchoCan();
    const QString denoise = client->ts3client_getDenoise();
    // "-20.0" is -20; an unreadable text gives 0.
    ui->m_sliderVAD->setValue(level.section(QLatin1Char('.'), 0, 0).toInt());
    ui->checkBox_EchoCan->setChecked(echo == QLatin1String("true"));
    ui->checkBox_Denoise->setChecked(denoise == QLatin1String("true"));
}

void AudioSettingsDialog::updateVADlevel(int value) {
    // The level is sent as integer text, e.g. 15 becomes "15".
    if (AUDIOClient* client = settingsClient())
        client->ts3client_setVADLevel(QString::number(value));
}

void AudioSettingsDialog::onBtnMinus() {
    // The slider is drawn inverted: a higher level is further left, towards "-3".
    const int value = std::min(ui->m_sliderVAD->value() + 5, ui->m_sliderVAD->maximum());
    ui->m_sliderVAD->setValue(value);
    // setValue does not emit sliderReleased, so the new level is sent explicitly.
    updateVADlevel(value);
}

void AudioSettingsDialog::onBtnPlus() {
    // The level falls by 5 and is clamped at the slider's minimum, e.g. -20 becomes -25.
    const int value = std::max(ui->m_sliderVAD->value() - 5, ui->m_sliderVAD->minimum());
    ui->m_sliderVAD->setValue(value);
    updateVADlevel(value);
}

// This runs only when the slider is released, so a drag sends one level rather than one per step.
void AudioSettingsDialog::onSliderChange() {
    updateVADlevel(ui->m_sliderVAD->value());
}

void AudioSettingsDialog::updateEchoCan() {
    if (AUDIOClient* client = settingsClient())
        client->ts3client_setEchoCan(ui->checkBox_EchoCan->isChecked());
}

void AudioSettingsDialog::updateDenoise() {
    if (AUDIOClient* client = settingsClient())
        client->ts3client_setDenoise(ui->checkBox_Denoise->isChecked());
}

void AudioSettingsDialog::onBtnSaveAudioSettings() {
    // The client already holds these values, since every change was sent at once; this only stores
    // them as settings.
    VoiceServices::storeValue(Keys::ITEM_AUDIO_VAD_LEVEL, ui->m_sliderVAD->value());
    VoiceServices::storeValue(Keys::ITEM_AUDIO_ECHOCAN,
                              switchText(ui->checkBox_EchoCan->isChecked()));
    VoiceServices::storeValue(Keys::ITEM_AUDIO_DENOISE,
                              switchText(ui->checkBox_Denoise->isChecked()));
    accept();
}

void AudioSettingsDialog::onBtnCancel() {
    // Nothing here undoes the values already sent to the client.
    reject();
}

void AudioSettingsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Translated group titles can differ in length, so they are fitted again after each
        // retranslation.
        voiceform::fitGroupTitles(this);
    }
    QDialog::changeEvent(event);
}
