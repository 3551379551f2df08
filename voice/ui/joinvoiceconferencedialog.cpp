/*
 * Lets the participant pick capture and playback devices and set two levels before joining. The
 * constructor loads the stored levels and descriptors, builds both device menus and installs the
 * dialog as event filter on both combos and both level bars, so presses there open a menu or set a
 * level. Each device pick or combo press rebuilds both menus from the client's current lists, and
 * a device that has vanished gives way to the system default. Join writes all four values to the
 * settings store and accepts; Cancel rejects.
 */
#include "voice/ui/joinvoiceconferencedialog.h"

#include "config/configurationmanager.h"
#include "ui/shell/tools.h"
#include "voice/audioclient.h"
#include "voice/ui/devicemenu.h"
#include "voice/ui/voiceform.h"
#include "voice/ui/voiceservices.h"

#include "ui_joinvoiceconferencedialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

using tools::ts3sdk::AUDIOClient;
using Keys = ConfigurationManager::ApplicationSettings;

// Order matters: the stored values must be loaded before the bars show them, and the menus must
// exist before updateMenuDevActions fills them and before the filters route combo presses to them.
JoinVoiceConferenceDialog::JoinVoiceConferenceDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_VoiceConferenceDialog>()) {
    ui->setupUi(this);
    setupObjectsWithScaleFactorDPI();
    // The drawer type has no meaning on X11: a dialog kept on top.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    ui->m_progressBar_Microphone_dialog->setCustomizedAudioStyle();
    ui->m_progressBar_Loudspeaker_dialog->setCustomizedAudioStyle();
    getSavedConfiguration();
    ui->m_progressBar_Microphone_dialog->setValue(microphoneVolume);
    ui->m_progressBar_Loudspeaker_dialog->setValue(speakerVolume);
    createMenuDevActions();
    for (QWidget* watched : {static_cast<QWidget*>(ui->m_comboBoxDevOutput_dialog),
                             static_cast<QWidget*>(ui->m_comboBoxDevInput_dialog),
                             static_cast<QWidget*>(ui->m_progressBar_Microphone_dialog),
                             static_cast<QWidget*>(ui->m_progressBar_Loudspeaker_dialog)})
        watched->installEventFilter(this);
    updateMenuDevActions();
    soundDeviceListChanged();
    connect(ui->m_btnJoinAudio, &QPushButton::clicked, this,
            &JoinVoiceConferenceDialog::onBtnJoinAudio);
    connect(ui->m_btnCancel, &QPushButton::clicked, this, &JoinVoiceConferenceDialog::onBtnCancel);
    // Application-modal: while it shows, no other window of the program takes input.
    setWindowModality(Qt::ApplicationModal);
    Tools::centerWidget(this, true, true);
    retranslate();
}

JoinVoiceConferenceDialog::~JoinVoiceConferenceDialog() = default;

// The second argument is true only until a notice has become due. The flag is set when the library
// instance exists but no ready client came back, so later calls in the same dialog pass false;
// with no instance at all the flag stays unset.
AUDIOClient* JoinVoiceConferenceDialog::readyClient() {
    AUDIOClient* client = VoiceServices::readyClient("VoiceConferenceDialog", !libraryNoticeShown);
    if (!client && AUDIOClient::Instance())
        libraryNoticeShown = true;
    return client;
}

// 311 by 210 is the design size. Labels, buttons and bars scale in place and size, while both
// combos and the red marks only move and keep their design size.
void JoinVoiceConferenceDialog::setupObjectsWithScaleFactorDPI() {
    voiceform::fixSize(this, 311, 210);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->m_lblJoinMessage, ui->m_btnJoinAudio, ui->m_btnCancel,
             ui->m_lblMicrophoneVol_dialog, ui->m_progressBar_Microphone_dialog,
             ui->m_lblLoudspeakerVol_dialog, ui->m_progressBar_Loudspeaker_dialog})
        voiceform::scale(control);
    for (QWidget* control : std::initializer_list<QWidget*>{ui->m_comboBoxDevInput_dialog,
                                                            ui->m_comboBoxDevOutput_dialog,
                                                            ui->RedX_Microphone, ui->RedX_Speakers})
        voiceform::scale(control, voiceform::Scale::PositionOnly);
}

// Levels default to 100. An empty stored descriptor is replaced by the client's default only when
// a ready client exists; otherwise it stays empty until updateMenuDevActions falls back to the
// default.
void JoinVoiceConferenceDialog::getSavedConfiguration() {
    microphoneVolume = VoiceServices::storedInt(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, 100);
    speakerVolume = VoiceServices::storedInt(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, 100);
    captureDevice = VoiceServices::descriptorFromStore(
        VoiceServices::storedText(Keys::ITEM_AUDIO_DEVICE_CAPTURE, QString()));
    playbackDevice = VoiceServices::descriptorFromStore(
        VoiceServices::storedText(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QString()));
    AUDIOClient* client = readyClient();
    if (!client)
        return;
    if (playbackDevice.isEmpty())
        playbackDevice = client->getDefaultDevicePlayBackDescriptor();
    if (captureDevice.isEmpty())
        captureDevice = client->getDefaultDeviceCaptureDescriptor();
}

// Called only from Join, so the store changes only when the participant joins.
void JoinVoiceConferenceDialog::saveConfiguration() {
    VoiceServices::storeValue(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, microphoneVolume);
    VoiceServices::storeValue(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, speakerVolume);
    VoiceServices::storeValue(Keys::ITEM_AUDIO_DEVICE_CAPTURE,
                              VoiceServices::descriptorToStore(captureDevice));
    VoiceServices::storeValue(Keys::ITEM_AUDIO_DEVICE_PLAYBACK,
                              VoiceServices::descriptorToStore(playbackDevice));
}

// Each menu is tied to its combo and to the handler that receives the descriptor of a picked
// device.
void JoinVoiceConferenceDialog::createMenuDevActions() {
    DeviceMenu::ensure(playbackDevices, ui->m_comboBoxDevOutput_dialog, this,
                       &JoinVoiceConferenceDialog::comboBoxDevOutput_handler);
    DeviceMenu::ensure(captureDevices, ui->m_comboBoxDevInput_dialog, this,
                       &JoinVoiceConferenceDialog::comboBoxDevInput_handler);
}

void JoinVoiceConferenceDialog::cleanMenuDevActions() {
    DeviceMenu::clearBoth(playbackDevices, captureDevices);
}

// Both menus are emptied first, so with no ready client they stay empty. fill gets the names, the
// descriptors and the current choice. Example: a stored headset that has been unplugged makes fill
// return false, so the menu is filled again around the default playback device.
void JoinVoiceConferenceDialog::updateMenuDevActions() {
    cleanMenuDevActions();
    if (!playbackDevices || !captureDevices || !AUDIOClient::Instance())
        return;
    AUDIOClient* client = readyClient();
    if (!client)
        return;
    char defaultMode[] = "";
    const QStringList playback = client->getDevicePlaybackListDescriptors2(defaultMode);
    const QStringList playbackNames = client->getDevicePlaybackListNames2(defaultMode);
    // A chosen device no longer listed gives way to the system's default.
    if (!playbackDevices->fill(playbackNames, playback, playbackDevice)) {
        playbackDevice = client->getDefaultDevicePlayBackDescriptor();
        playbackDevices->fill(playbackNames, playback, playbackDevice);
    }
    const QStringList capture = client->getDeviceCaptureListDescriptors2(defaultMode);
    const QStringList captureNames = client->getDeviceCaptureListNames2(defaultMode);
    if (!captureDevices->fill(captureNames, capture, captureDevice)) {
        captureDevice = client->getDefaultDeviceCaptureDescriptor();
        captureDevices->fill(captureNames, capture, captureDevice);
    }
}

// With no library instance it returns at once and leaves the menus and marks as they were. With an
// instance but no ready client both counts stay zero, so the menus are left empty and markPresence
// gets false for both devices.
void JoinVoiceConferenceDialog::soundDeviceListChanged() {
    if (!AUDIOClient::Instance())
        return;
    AUDIOClient* client = readyClient();
    cleanMenuDevActions();
    int playbackCount = 0;
    int captureCount = 0;
    if (client) {
        char defaultMode[] = "";
        playbackCount = client->getDevicePlaybackListDescriptors2(defaultMode).size();
        captureCount = client->getDeviceCaptureListDescriptors2(defaultMode).size();
        updateMenuDevActions();
    }
    DeviceMenu::markPresence(ui->RedX_Speakers, ui->m_progressBar_Loudspeaker_dialog,
                             playbackCount > 0);
    DeviceMenu::markPresence(ui->RedX_Microphone, ui->m_progressBar_Microphone_dialog,
                             captureCount > 0);
}

// Picking the current device again does nothing. A new pick becomes the choice and the menus are
// rebuilt around it; it is stored only on Join.
void JoinVoiceConferenceDialog::comboBoxDevOutput_handler(QString devDescriptor) {
    if (!playbackDevices || devDescriptor == playbackDevice)
        return;
    playbackDevice = devDescriptor;
    updateMenuDevActions();
}

void JoinVoiceConferenceDialog::comboBoxDevInput_handler(QString devDescriptor) {
    if (!captureDevices || devDescriptor == captureDevice)
        return;
    captureDevice = devDescriptor;
    updateMenuDevActions();
}

// The level is taken from the press position across the bar's width and written through the
// reference into the member that belongs to that bar.
void JoinVoiceConferenceDialog::setLevel(QProgressBar* bar, int& level, int x) {
    level = DeviceMenu::levelAt(x, bar->width());
    bar->setValue(level);
}

// Only mouse presses are handled here; every other event goes to QDialog.
bool JoinVoiceConferenceDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    const int x = static_cast<QMouseEvent*>(event)->pos().x();
    if (watched == ui->m_comboBoxDevOutput_dialog || watched == ui->m_comboBoxDevInput_dialog) {
        // The lists are rebuilt at each press, so the menu shows the devices present now.
        // Returning true keeps the combo from opening its own list.
        updateMenuDevActions();
        DeviceMenu* devices =
            watched == ui->m_comboBoxDevOutput_dialog ? playbackDevices : captureDevices;
        if (devices)
            devices->popUpAtCursor();
        return true;
    }
    if (watched == ui->m_progressBar_Microphone_dialog) {
        setLevel(ui->m_progressBar_Microphone_dialog, microphoneVolume, x);
        return true;
    }
    if (watched == ui->m_progressBar_Loudspeaker_dialog) {
        setLevel(ui->m_progressBar_Loudspeaker_dialog, speakerVolume, x);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// If the frame reaches below the bottom of the screens' combined area, the dialog is centred again
// after it shows. Focus goes to Join on each show.
void JoinVoiceConferenceDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && frameGeometry().bottom() > screen->virtualGeometry().bottom())
        Tools::centerWidget(this, false, true);
    ui->m_btnJoinAudio->setFocus(Qt::OtherFocusReason);
}

void JoinVoiceConferenceDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void JoinVoiceConferenceDialog::onBtnJoinAudio() {
    saveConfiguration();
    accept();
}

// Rejecting stores nothing, so level and device changes made here are lost.
void JoinVoiceConferenceDialog::onBtnCancel() {
    reject();
}

void JoinVoiceConferenceDialog::retranslate() {
    ui->retranslateUi(this);
    setWindowTitle(Tools::withAppName(windowTitle()));
}
