/*
 * Runs the voice-conference tools page: it fills the loudspeaker and microphone menus from the
 * voice client, switches devices when one is picked, and turns presses on the level and quality
 * bars into client settings that are also saved to the settings store. Presses on the device boxes
 * and bars arrive through eventFilter, which refreshes and pops up a DeviceMenu or sets a bar's
 * value. The microphone and loudspeaker bars pass new values on through valueChanged, while the
 * quality bar is applied by a direct call. Each client call first passes toolsClient(), and a null
 * result makes it a no-op. The page height switches between masterHeight and otherHeight with the
 * master role and with retranslation.
 */
#include "voice/ui/audiosessiontoolswidget.h"

#include "config/configurationmanager.h"
#include "runtime/log.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "voice/audioclient.h"
#include "voice/ui/audiosettingsdialog.h"
#include "voice/ui/devicemenu.h"
#include "voice/ui/endvoiceconferencedialog.h"
#include "voice/ui/voiceform.h"
#include "voice/ui/voiceservices.h"

#include "ui_audiosessiontoolswidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

using tools::ts3sdk::AUDIOClient;
using Keys = ConfigurationManager::ApplicationSettings;

namespace {

// Descriptor that reopenable refuses, alongside an empty one.
const QString kNoDevice = QStringLiteral("NO_DEVICE");
// Quality bar value used when the stored level is missing or outside 1 to 14.
constexpr int kDefaultQualityLevel = 8;

// Returns the voice client only when VoiceServices reports it ready, tagging the request with this
// widget's name; callers treat null as nothing to do.
AUDIOClient* toolsClient() {
    return VoiceServices::readyClient("AudioSessionToolsWidget");
}

// The playback volume modifier of a loudspeaker level: 100 is 0.0 dB, 0 is -30.0 dB.
float playbackVolume(int level) {
    // Example: level 50 gives 1500 / 100 - 30 = -15.0 dB; each level step is 0.3 dB.
    return float(level * 30) / 100.0f + -30.0f;
}

} // namespace

// Builds the form, scales it and wires the title buttons; the roll connections are made only when
// a panel was given. retranslate comes last because it measures the end control at its scaled
// size.
AudioSessionToolsWidget::AudioSessionToolsWidget(QSharedPointer<Panel> owner, QWidget* parent)
    : IPanelWidget(parent), ui(std::make_unique<Ui::AudioSessionToolsWidget>()),
      panel(std::move(owner)) {
    ui->setupUi(this);
    setupObjectsWithScaleFactorDPI();
    ui->m_progressBar_Microphone->setCustomizedAudioStyle();
    ui->m_progressBar_Loudspeaker->setCustomizedAudioStyle();
    ui->m_progressBar_QualityLvl->setCustomizedAudioStyle();
    ui->m_frTitle->wheelButton()->setVisible(true);
    connect(ui->m_frTitle, &PanelTitle::btnClosePanel, this, &AudioSessionToolsWidget::onBtnClose);
    connect(ui->m_frTitle, &PanelTitle::btnWheelPanel, this,
            &AudioSessionToolsWidget::onBtnAudioSettings);
    if (panel) {
        connect(ui->m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
        connect(this, &AudioSessionToolsWidget::rollPanel, panel.data(), &Panel::onBtnRollPanel);
    }
    connect(ui->m_btnEndSessionForAll, &QPushButton::clicked, this,
            &AudioSessionToolsWidget::onBtnForceLeaveMeeting);
    appliedCodec = 0;
    appliedQuality = 0;
    createMenuDevActions();
    // The device boxes never open a list of their own: their presses go to eventFilter, which
    // shows a DeviceMenu instead.
    for (QWidget* watched : std::initializer_list<QWidget*>{
             ui->m_comboBoxDevOutput, ui->m_comboBoxDevInput, ui->m_progressBar_Microphone,
             ui->m_progressBar_Loudspeaker, ui->m_progressBar_QualityLvl})
        watched->installEventFilter(this);
    updateMenuDevActions();
    // Connected after the first fill, so only later bar changes, from presses or
    // updateProgressBarValues, reach the client and the store.
    connect(ui->m_progressBar_Microphone, &QProgressBar::valueChanged, this,
            &AudioSessionToolsWidget::progressBar_Microphone_valueChanged);
    connect(ui->m_progressBar_Loudspeaker, &QProgressBar::valueChanged, this,
            &AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged);
    retranslate();
}

AudioSessionToolsWidget::~AudioSessionToolsWidget() = default;

PanelTitle* AudioSessionToolsWidget::getWidgetTitle() {
    return ui->m_frTitle;
}

void AudioSessionToolsWidget::setupObjectsWithScaleFactorDPI() {
    // Width and design heights are multiplied by the DPI factors; at a factor of 1.5 the 250 px
    // page becomes 375 px and the 222 px master page 333 px.
    setFixedWidth(int(250 * DPITools::getWScaleFactorDPI()));
    // The title bar fixes its own height; the form's 23 px is the design size that scales.
    ui->m_frTitle->setFixedSize(int(250 * DPITools::getWScaleFactorDPI()),
                                int(23 * DPITools::getHScaleFactorDPI()));
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->m_btnEndSessionForAll, ui->m_lblMicrophoneVol, ui->m_lblLoudspeakerVol,
             ui->m_lblQualityLvl, ui->m_progressBar_Microphone, ui->m_progressBar_Loudspeaker,
             ui->m_progressBar_QualityLvl})
        voiceform::scale(control);
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->RedX_Microphone, ui->RedX_Speakers,
                                         ui->m_comboBoxDevInput, ui->m_comboBoxDevOutput})
        voiceform::scale(control, voiceform::Scale::PositionOnly);
    // The master height from the form, kept apart so retranslate can add the end control's text
    // growth to it each time without the growth piling up.
    designMasterHeight = int(222 * DPITools::getHScaleFactorDPI());
    masterHeight = designMasterHeight;
    // Captured after scaling: retranslate fits each new text into this size, not into the
    // control's grown size.
    endButtonSize = ui->m_btnEndSessionForAll->size();
    setOriginalHeight(masterHeight);
    labelHeight = ui->m_frTitle->height();
    // The non-master page ends at the quality label's lower edge; QRect::bottom() is y + height -
    // 1, so adding 1 gives the first pixel below it.
    otherHeight = ui->m_lblQualityLvl->geometry().bottom() + 1;
}

void AudioSessionToolsWidget::retranslate() {
    ui->retranslateUi(this);
    ui->m_frTitle->setTitle(tr("Voice Conferencing"));
    // The master's page grows by the lines its end control's text takes.
    const int before = masterHeight;
    // showTextWhole gives the height the text needs beyond the given size; with no growth
    // masterHeight equals the design height.
    masterHeight = designMasterHeight + ControlFit::showTextWhole(ui->m_btnEndSessionForAll,
                                                                 endButtonSize.width(),
                                                                 endButtonSize.height());
    // Only a page currently showing the master height is resized; a non-master page keeps
    // otherHeight and uses the new masterHeight on its next role update.
    if (masterHeight != before && originalHeight == before)
        updatePanelHeight(true);
}

void AudioSessionToolsWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
}

void AudioSessionToolsWidget::changeEvent(QEvent* event) {
    // Only language changes are handled here, and they redo the texts and the master height.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AudioSessionToolsWidget::onBtnClose() {
    if (panel)
        panel->hidePanel();
}

// Device menus

void AudioSessionToolsWidget::createMenuDevActions() {
    // Each device box gets a DeviceMenu whose choice calls the matching handler with the picked
    // descriptor.
    DeviceMenu::ensure(playbackDevices, ui->m_comboBoxDevOutput, this,
                       &AudioSessionToolsWidget::comboBoxDevOutput_handler);
    DeviceMenu::ensure(captureDevices, ui->m_comboBoxDevInput, this,
                       &AudioSessionToolsWidget::comboBoxDevInput_handler);
}

void AudioSessionToolsWidget::cleanMenuDevActions() {
    DeviceMenu::clearBoth(playbackDevices, captureDevices);
}

void AudioSessionToolsWidget::updateMenuDevActions() {
    // The menus are emptied first, so any early return below leaves them empty rather than stale.
    cleanMenuDevActions();
    if (!playbackDevices || !captureDevices || !AUDIOClient::Instance())
        return;
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    char defaultMode[] = "";
    const QStringList playback = client->getDevicePlaybackListDescriptors();
    // Playback presence follows the descriptor list, while capture presence below follows the
    // names list; an empty list is passed to markPresence as false for the red mark and its bar.
    DeviceMenu::markPresence(ui->RedX_Speakers, ui->m_progressBar_Loudspeaker, !playback.isEmpty());
    // The selected descriptor lets the menu mark the device in use.
    playbackDevices->fill(client->getDevicePlaybackListNames2(defaultMode), playback,
                          client->getSelectedDevicePlayBackDescriptor());
    const QStringList captureNames = client->getDeviceCaptureListNames();
    DeviceMenu::markPresence(ui->RedX_Microphone, ui->m_progressBar_Microphone,
                             !captureNames.isEmpty());
    captureDevices->fill(captureNames, client->getDeviceCaptureListDescriptors2(defaultMode),
                         client->getSelectedDeviceCaptureDescriptor());
}

// Initialise and open are two steps; a failure of either returns false without marking playback
// open, which lets the output handler fall back to the previous device.
bool AudioSessionToolsWidget::openPlayback(AUDIOClient* client, const QString& descriptor) {
    if (!client->initialiseCustomDevicePlayBack(descriptor)) {
        logDebug("AudioSessionToolsWidget::comboBoxOutputDev_handler: Unable to initialize the "
                 "selected device!");
        return false;
    }
    if (!client->openCustomDevicePlayBack(descriptor)) {
        logError("AudioSessionToolsWidget::comboBoxOutputDev_handler: Unable to open the "
                 "selected device!");
        return false;
    }
    // Recorded as an open playback device so the next switch closes it first.
    VoiceServices::noteDevice(true, true);
    return true;
}

bool AudioSessionToolsWidget::openCapture(AUDIOClient* client, const QString& descriptor) {
    if (!client->initialiseCustomDeviceCapture(descriptor)) {
        logDebug("AudioSessionToolsWidget::comboBoxInputDev_handler: Unable to initialize the "
                 "selected device!");
        return false;
    }
    // The preprocessor values come from the store as text, with these defaults for a missing
    // entry, and go to the client unchanged.
    const QString vad =
        VoiceServices::storedText(Keys::ITEM_AUDIO_VAD_LEVEL, QStringLiteral("-20.0"));
    const QString echo =
        VoiceServices::storedText(Keys::ITEM_AUDIO_ECHOCAN, QStringLiteral("true"));
    const QString denoise =
        VoiceServices::storedText(Keys::ITEM_AUDIO_DENOISE, QStringLiteral("true"));
    if (!client->openCustomDeviceCapture(descriptor, echo, denoise, vad)) {
        logDebug("AudioSessionToolsWidget::comboBoxInputDev_handler: Unable to open the selected "
                 "device!");
        return false;
    }
    VoiceServices::noteDevice(false, true);
    return true;
}

namespace {

// A device the client had selected and so can be opened again.
bool reopenable(const QString& descriptor) {
    return !descriptor.isEmpty() && descriptor != kNoDevice;
}

// A conference left opens no device: its leave closed what was open, and the tools stay on show
// only until the voice client reports the end.
bool stillInConference() {
    if (VoiceServices::inVoiceConference())
        return true;
    logDebug("AudioSessionToolsWidget: the voice conference was left, no device is opened");
    return false;
}

} // namespace

// A pick equal to the current device, or one made after the conference was left, does nothing.
// Otherwise the open device is closed, the new one opened and, on success, stored; on failure the
// previous device is reopened when it names one. The menus are refilled at the end so their mark
// follows what the client now has selected.
void AudioSessionToolsWidget::comboBoxDevOutput_handler(QString devDescriptor) {
    if (!AUDIOClient::Instance() || !playbackDevices)
        return;
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    const QString previous = client->getSelectedDevicePlayBackDescriptor();
    if (devDescriptor == previous || !stillInConference())
        return;
    if (VoiceServices::deviceOpen(true)) {
        // The open flag is cleared right after the close, so a failed open below is not taken for
        // an open device.
        client->closeCustomDevicePlayBackUngracefully(previous);
        VoiceServices::noteDevice(true, false);
    }
    if (openPlayback(client, devDescriptor))
        VoiceServices::storeValue(Keys::ITEM_AUDIO_DEVICE_PLAYBACK,
                                  VoiceServices::descriptorToStore(devDescriptor));
    else if (reopenable(previous))
        // Never leave the user without speakers: the device in use before comes back.
        openPlayback(client, previous);
    updateMenuDevActions();
}

// Same order as the playback handler; the capture device is closed with the plain close call and
// reopened with the stored preprocessor values.
void AudioSessionToolsWidget::comboBoxDevInput_handler(QString devDescriptor) {
    if (!AUDIOClient::Instance() || !captureDevices)
        return;
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    const QString previous = client->getSelectedDeviceCaptureDescriptor();
    if (devDescriptor == previous || !stillInConference())
        return;
    if (VoiceServices::deviceOpen(false)) {
        client->closeCustomDeviceCapture(previous);
        VoiceServices::noteDevice(false, false);
    }
    if (openCapture(client, devDescriptor))
        VoiceServices::storeValue(Keys::ITEM_AUDIO_DEVICE_CAPTURE,
                                  VoiceServices::descriptorToStore(devDescriptor));
    else if (reopenable(previous))
        openCapture(client, previous);
    updateMenuDevActions();
}

// Level and quality bars

bool AudioSessionToolsWidget::eventFilter(QObject* watched, QEvent* event) {
    // Only presses are taken; every other event goes to the base filter.
    if (event->type() != QEvent::MouseButtonPress)
        return IPanelWidget::eventFilter(watched, event);
    const int x = static_cast<QMouseEvent*>(event)->pos().x();
    if (watched == ui->m_comboBoxDevOutput || watched == ui->m_comboBoxDevInput) {
        // Refilled just before showing so the menu lists the devices present at the press; the
        // press is consumed so the box opens nothing of its own.
        updateMenuDevActions();
        DeviceMenu* devices = watched == ui->m_comboBoxDevOutput ? playbackDevices : captureDevices;
        if (devices)
            devices->popUpAtCursor();
        return true;
    }
    if (watched == ui->m_progressBar_Microphone || watched == ui->m_progressBar_Loudspeaker) {
        auto* bar = static_cast<QProgressBar*>(watched);
        // The click's x becomes a level through DeviceMenu::levelAt; setValue then emits
        // valueChanged, whose connected slot applies and stores it, and repaint draws the bar at
        // once.
        bar->setValue(DeviceMenu::levelAt(x, bar->width()));
        bar->repaint();
        return true;
    }
    if (watched == ui->m_progressBar_QualityLvl) {
        const int width = ui->m_progressBar_QualityLvl->width();
        // Only the session creator may change quality, though the press is consumed either way.
        // The bar is split into 14 columns: with width 140, x 0 gives 1, x 70 gives 8 and x 139
        // gives 14, while x 140 gives 15 and is clamped to 14. The width check keeps the division
        // valid.
        if (VoiceServices::sessionCreator() && width > 0)
            progressBar_QualityLvl_valueChanged(std::min(14, std::max(0, x) * 14 / width + 1));
        return true;
    }
    return IPanelWidget::eventFilter(watched, event);
}

// The level goes to the client as it is and is stored even when the client rejects it.
void AudioSessionToolsWidget::progressBar_Microphone_valueChanged(int value) {
    if (!AUDIOClient::Instance()) {
        logCritical("AudioSessionToolsWidget::progressBar_Microphone_valueChanged: libAudio "
                    "Instance returned 0, possible memmory allocation failure!");
        return;
    }
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    if (!client->setMicrophoneConfigValueAsInt(value))
        logDebug("AudioSessionToolsWidget::progressBar_Microphone_valueChanged: Unable to set "
                 "microphone volume!");
    VoiceServices::storeValue(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, value);
}

void AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged(int value) {
    if (!AUDIOClient::Instance()) {
        logCritical("AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged: libAudio "
                    "Instance returned 0, possible memmory allocation failure!");
        return;
    }
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    // The 0 to 100 bar level becomes the dB modifier for the client, while the store keeps the bar
    // level.
    if (!client->setPlaybackConfigValueAsFloat(playbackVolume(value)))
        logDebug("AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged: Unable to set "
                 "playback volume!");
    VoiceServices::storeValue(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, value);
}

void AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged(int value) {
    if (!AUDIOClient::Instance()) {
        logCritical("AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged: libAudio "
                    "Instance returned 0, possible memmory allocation failure!");
        return;
    }
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    // One bar value picks both a codec and a fine-tune level; both are kept for lastCodec and
    // lastQuality even when the client refuses them.
    appliedCodec = AUDIOClient::getCodecFromQualityBarValue(value);
    appliedQuality = AUDIOClient::getFinetuneFromQualityBarValue(value);
    // The codec is set on the channel the client is in.
    if (!client->setChannelCodec(client->getClientChannelID(), appliedCodec))
        logDebug("AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged: Unable to set "
                 "codec!");
    if (!client->setCodecQualityLevel(appliedQuality))
        logDebug("AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged: Unable to set "
                 "codec quality level!");
    // The quality bar has no valueChanged connection, so setting it here cannot loop back into
    // this method.
    ui->m_progressBar_QualityLvl->setValue(value);
    ui->m_progressBar_QualityLvl->repaint();
    VoiceServices::storeValue(Keys::ITEM_AUDIO_QUALITY_LEVEL, value);
}

void AudioSessionToolsWidget::updateProgressBarValues() {
    if (!AUDIOClient::Instance()) {
        logCritical("AudioSessionToolsWidget::updateProgressBarValues: libAudio Instance returned "
                    "0, possible memmory allocation failure!");
        return;
    }
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    // A missing entry gives level 100, which for the loudspeaker is 0.0 dB.
    const int microphone = VoiceServices::storedInt(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, 100);
    const int loudspeaker = VoiceServices::storedInt(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, 100);
    // setValue emits only when the value differs, and the connected slot then applies and stores
    // it too; the client call after it covers an unchanged bar, which emits nothing.
    if (ui->m_progressBar_Microphone->value() != microphone) {
        ui->m_progressBar_Microphone->setValue(microphone);
        ui->m_progressBar_Microphone->repaint();
    }
    if (!client->setMicrophoneConfigValueAsInt(microphone))
        logDebug("AudioSessionToolsWidget::updateProgressBarValues: Unable to set microphone "
                 "volume!");
    if (ui->m_progressBar_Loudspeaker->value() != loudspeaker) {
        ui->m_progressBar_Loudspeaker->setValue(loudspeaker);
        ui->m_progressBar_Loudspeaker->repaint();
    }
    if (!client->setPlaybackConfigValueAsFloat(playbackVolume(loudspeaker)))
        logDebug("AudioSessionToolsWidget::updateProgressBarValues: Unable to set playback "
                 "volume!");
    // A visible bar means the master role, so the stored level is pushed to the channel; otherwise
    // the bar only reflects what the client reports.
    if (ui->m_progressBar_QualityLvl->isVisible()) {
        int level = VoiceServices::storedInt(Keys::ITEM_AUDIO_QUALITY_LEVEL, kDefaultQualityLevel);
        // The file can be edited by hand: a level without a column in the table is the default.
        if (level < 1 || level > 14)
            level = kDefaultQualityLevel;
        progressBar_QualityLvl_valueChanged(level);
    } else {
        updateQualityBarValue();
    }
}

void AudioSessionToolsWidget::updateQualityBarValue() {
    if (!AUDIOClient::Instance())
        return;
    AUDIOClient* client = toolsClient();
    if (!client)
        return;
    const QStringList codecs = client->getCodecList();
    // The codec number counts from the list end: with three codecs, position 0 maps to codec 2 and
    // position 2 to codec 0.
    const int position = codecs.indexOf(client->getSelectedCodec());
    int quality = -1;
    // An unknown codec or a failed quality query leaves the bar as it is.
    if (position < 0 || !client->getCodecQualityLevel(quality))
        return;
    const int codec = codecs.size() - 1 - position;
    // The first bar value from 1 to 14 mapping to this codec and fine-tune wins; if none does, the
    // bar keeps its value. Nothing is written to the client.
    for (int value = 1; value <= 14; ++value)
        if (AUDIOClient::getCodecFromQualityBarValue(value) == codec &&
            AUDIOClient::getFinetuneFromQualityBarValue(value) == quality) {
            ui->m_progressBar_QualityLvl->setValue(value);
            return;
        }
}

// Full refresh: device menus, then levels and quality pushed from the store.
void AudioSessionToolsWidget::onUpdateAudioWidgetData() {
    updateMenuDevActions();
    updateProgressBarValues();
}

// Channel refresh: device menus, then the quality bar read back from the client without writing to
// it.
void AudioSessionToolsWidget::onUpdateAudioChannelData() {
    updateMenuDevActions();
    updateQualityBarValue();
}

// Microphone commands

void AudioSessionToolsWidget::onAudioMicrofoneMute() {
    logWarning("AudioSessionToolsWidget::onAudioMicrofoneMute");
    // The mute is carried out only with a ready client, but the signal is emitted in every case.
    if (AUDIOClient* client = AUDIOClient::Instance() ? toolsClient() : nullptr)
        client->unOrMuteCaptureDevice(true);
    emit audioMicrofoneMuted();
}

void AudioSessionToolsWidget::onAudioMicrofoneUnmute() {
    logWarning("AudioSessionToolsWidget::onAudioMicrofoneUnmute()");
    if (AUDIOClient* client = AUDIOClient::Instance() ? toolsClient() : nullptr)
        client->unOrMuteCaptureDevice(false);
    emit audioMicrofoneUnmuted();
}

void AudioSessionToolsWidget::onAudioMicrofoneBan() {
    logWarning("AudioSessionToolsWidget::onAudioMicrofoneBan()");
    // A ban mutes the capture device the same way as a mute; only the emitted signal differs.
    if (AUDIOClient* client = AUDIOClient::Instance() ? toolsClient() : nullptr)
        client->unOrMuteCaptureDevice(true);
    emit audioMicrofoneBanned();
}

// Ending for all, advanced settings, master role

void AudioSessionToolsWidget::onBtnForceLeaveMeeting() {
    // Tried, never waited for: a second request while the confirmation is open is ignored
    // rather than blocking the GUI thread.
    if (!endLock.tryLock())
        return;
    // Disabled while the confirmation is open; after an accepted request it stays disabled.
    ui->m_btnEndSessionForAll->setEnabled(false);
    EndVoiceConferenceDialog confirmation(this);
    if (MessagePrompt::run(confirmation) == QDialog::Accepted)
        emit audioForceExitForAll();
    else
        ui->m_btnEndSessionForAll->setEnabled(true);
    endLock.unlock();
}

void AudioSessionToolsWidget::onBtnAudioSettings() {
    AUDIOClient* client = AUDIOClient::Instance() ? toolsClient() : nullptr;
    if (!client)
        return;
    // The three preprocessor values as the client reports them before the dialog opens.
    const QString level = client->ts3client_getVADLevel();
    const bool echo = client->ts3client_getEchoCan() == QLatin1String("true");
    const bool denoise = client->ts3client_getDenoise() == QLatin1String("true");
    AudioSettingsDialog settings(this);
    // Any result other than Accepted counts as a cancel.
    if (MessagePrompt::run(settings) == QDialog::Accepted)
        return;
    // The dialog applied its changes at once: a cancel puts back what was in force before.
    client->ts3client_setVADLevel(level);
    client->ts3client_setEchoCan(echo);
    client->ts3client_setDenoise(denoise);
}

void AudioSessionToolsWidget::onAudioParticipantUpdate(bool isAudioMaster) {
    // The end control and the quality bar with its label are for the master only; others neither
    // see nor reach them.
    for (QWidget* part : std::initializer_list<QWidget*>{
             ui->m_btnEndSessionForAll, ui->m_progressBar_QualityLvl, ui->m_lblQualityLvl}) {
        part->setEnabled(isAudioMaster);
        part->setVisible(isAudioMaster);
    }
    updatePanelHeight(isAudioMaster);
}

void AudioSessionToolsWidget::updatePanelHeight(bool isAudioMaster) {
    const int oldHeight = originalHeight;
    // Both originalHeight and currentHeight take the new value, and reportHeightChange gets the
    // old and new heights for the panel.
    const int newHeight = isAudioMaster ? masterHeight : otherHeight;
    originalHeight = newHeight;
    currentHeight = newHeight;
    setFixedHeight(newHeight);
    reportHeightChange(panel, oldHeight, newHeight);
    // Panel::onBtnRollPanel runs once per emission, twice here, through the constructor's
    // connection; with no panel, or a hidden one, nothing is emitted.
    if (panel && panel->isVisible()) {
        emit rollPanel();
        emit rollPanel();
    }
}

// Sound devices coming and going

void AudioSessionToolsWidget::onSoundDeviceListChanged() {
    if (!AUDIOClient::Instance())
        return;
    AUDIOClient* client = toolsClient();
    // The menus are emptied here; they are refilled when a device handler below switches, or on
    // the next press on a device box.
    cleanMenuDevActions();
    QStringList playback;
    QStringList capture;
    if (client) {
        char defaultMode[] = "";
        playback = client->getDevicePlaybackListDescriptors2(defaultMode);
        capture = client->getDeviceCaptureListDescriptors2(defaultMode);
        // Runs before the presence marks are set, so any fallback to a default device has already
        // happened when presence is shown.
        selectDefaultDeviceIfNecessary(playback, capture);
    }
    DeviceMenu::markPresence(ui->RedX_Speakers, ui->m_progressBar_Loudspeaker, !playback.isEmpty());
    // With no devices left, the client's selection is cleared so no gone device stays selected.
    if (playback.isEmpty() && client)
        client->clearSelectedDevicePlayBackDescriptor();
    DeviceMenu::markPresence(ui->RedX_Microphone, ui->m_progressBar_Microphone, !capture.isEmpty());
    if (capture.isEmpty() && client)
        client->clearSelectedDeviceCaptureDescriptor();
}

void AudioSessionToolsWidget::selectDefaultDeviceIfNecessary(QStringList pDeviceList,
                                                             QStringList cDeviceList) {
    AUDIOClient* client = AUDIOClient::Instance() ? toolsClient() : nullptr;
    if (!client)
        return;
    const QString playback = client->getSelectedDevicePlayBackDescriptor();
    // A switch to the default happens when the list is empty or the selected device has left it;
    // an empty selection with devices present is left alone. The handler itself ignores a default
    // equal to the current device and any pick outside a conference.
    if (pDeviceList.isEmpty() || (!playback.isEmpty() && !pDeviceList.contains(playback)))
        comboBoxDevOutput_handler(client->getDefaultDevicePlayBackDescriptor());
    const QString capture = client->getSelectedDeviceCaptureDescriptor();
    if (cDeviceList.isEmpty() || (!capture.isEmpty() && !cDeviceList.contains(capture)))
        comboBoxDevInput_handler(client->getDefaultDeviceCaptureDescriptor());
}
