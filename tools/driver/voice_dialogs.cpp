// Renders the voice views against a scripted voice client with two devices each way (speakers in
// use, no microphone on the second picture's machine): the device dialog to
// /tmp/pandello-voice-device-dialog.png and with its microphone menu to
// /tmp/pandello-voice-device-menu.png, the end-for-all confirmation to
// /tmp/pandello-voice-confirmation.png, the advanced audio settings to
// /tmp/pandello-voice-audio-settings.png and the VoIP tools as the voice-conference master and as
// another participant to /tmp/pandello-voice-tools-master.png and
// /tmp/pandello-voice-tools-other.png.
#include "config/configurationmanager.h"
#include "tests/support/fakeaudioclient.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/shell/mainwindow.h"
#include "voice/ui/audiosessiontoolswidget.h"
#include "voice/ui/audiosettingsdialog.h"
#include "voice/ui/devicemenu.h"
#include "voice/ui/endvoiceconferencedialog.h"
#include "voice/ui/joinvoiceconferencedialog.h"
#include "voice/ui/voiceservices.h"

namespace {

void script(FakeAudioClient& client) {
    client.playbackNames = QStringList{QStringLiteral("Built-in Audio Analog Stereo"),
                                       QStringLiteral("USB Headset & Microphone")};
    client.playbackDescriptors = QStringList{QStringLiteral("ts3.builtin"), QStringLiteral("usb")};
    client.captureNames = QStringList{QStringLiteral("Built-in Microphone"),
                                      QStringLiteral("USB Headset & Microphone")};
    client.captureDescriptors = QStringList{QStringLiteral("ts3.mic"), QStringLiteral("usb-in")};
    client.defaultPlayback = client.selectedPlayback = QStringLiteral("ts3.builtin");
    client.defaultCapture = client.selectedCapture = QStringLiteral("ts3.mic");
    client.selectedCodec = QStringLiteral("High");
    client.codecQuality = 7;
}

void run() {
    QTemporaryDir home;
    drivershell::useOwnHome(home);
    ConfigurationManager store;
    store.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_AUDIO_VOLUME_MICROPHONE, 70,
                        ConfigurationManager::ApplicationSettings::GROUP_AUDIO_CONFIG_SETTINGS);
    store.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_AUDIO_VOLUME_PLAYBACK, 45,
                        ConfigurationManager::ApplicationSettings::GROUP_AUDIO_CONFIG_SETTINGS);
    MainWindow::Hooks hooks;
    hooks.settingsStore = [&store] { return &store; };
    MainWindow::setHooks(hooks);
    VoiceServices services;
    services.initializeAudioClientLib = [] { return false; };
    services.isSessionCreator = [] { return true; };
    VoiceServices::install(services);
    FakeAudioClient client;
    script(client);
    client.install();
    {
        JoinVoiceConferenceDialog device(nullptr);
        drivershell::showAndSave(device, "/tmp/pandello-voice-device-dialog.png");
        drivershell::saveMenu(device.captureMenu()->menu(), "/tmp/pandello-voice-device-menu.png");
        EndVoiceConferenceDialog confirmation(nullptr);
        drivershell::showAndSave(confirmation, "/tmp/pandello-voice-confirmation.png");
        AudioSettingsDialog settings(nullptr);
        drivershell::showAndSave(settings, "/tmp/pandello-voice-audio-settings.png");
    }
    {
        AudioSessionToolsWidget master(nullptr, nullptr);
        master.onAudioParticipantUpdate(true);
        master.onUpdateAudioWidgetData();
        drivershell::showAndSave(master, "/tmp/pandello-voice-tools-master.png");
        // Another participant on a machine without a microphone.
        client.captureNames.clear();
        client.captureDescriptors.clear();
        AudioSessionToolsWidget other(nullptr, nullptr);
        other.onAudioParticipantUpdate(false);
        other.onUpdateAudioWidgetData();
        other.onSoundDeviceListChanged();
        drivershell::showAndSave(other, "/tmp/pandello-voice-tools-other.png");
    }
    VoiceServices::install(VoiceServices());
    MainWindow::Delete();
    MainWindow::setHooks({});
}

DriverStep step("93-voice-dialogs", run);

} // namespace
