// Renders the voice panel's join page and the telephone tools against a scripted voice client and
// a dial-in list read from a reply: the join page of the voice-conference master (the choice of
// conference mode) to /tmp/pandello-voice-join-master.png and of another participant once the
// conference started to /tmp/pandello-voice-join-other.png; the telephone tools of the starter
// and of another participant to /tmp/pandello-voice-telco-starter.png and
// /tmp/pandello-voice-telco-other.png; the end confirmation to /tmp/pandello-voice-end-telco.png.
#include "config/configurationmanager.h"
#include "model/telcolist.h"
#include "runtime/xmlitem.h"
#include "tests/support/fakeaudioclient.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/shell/mainwindow.h"
#include "voice/ui/audiosessionwidget.h"
#include "voice/ui/endtelcodialog.h"
#include "voice/ui/telcosessiontoolswidget.h"
#include "voice/ui/voiceservices.h"

namespace {

void run() {
    QTemporaryDir home;
    drivershell::useOwnHome(home);
    ConfigurationManager store;
    store.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_TELCO_COUNTRY,
                        QStringLiteral(":/images/flags/ch.png"),
                        ConfigurationManager::ApplicationSettings::GROUP_AUDIO_CONFIG_SETTINGS);
    MainWindow::Hooks hooks;
    hooks.settingsStore = [&store] { return &store; };
    hooks.isSessionRunning = [] { return true; };
    MainWindow::setHooks(hooks);
    VoiceServices services;
    services.initializeAudioClientLib = [] { return true; };
    services.isVoipEnabled = [] { return true; };
    services.isTelcoEnabled = [] { return true; };
    services.sessionKey = [] { return QStringLiteral("123-456-789"); };
    VoiceServices::install(services);
    FakeAudioClient client;
    client.initialised = true;
    client.install();
    XMLItem dialIn;
    dialIn.parse("<xml><reason>Success</reason>"
                 "<entry><abb>DE</abb><name>Germany</name><num>+49 30 2555 1234</num></entry>"
                 "<entry><abb>CH</abb><name>Switzerland</name><num>+41 44 580 5678</num></entry>"
                 "<entry><abb>AT</abb><name>Austria</name><num>+43 1 253 9999</num></entry></xml>");
    XMLItem credentials;
    credentials.parse("<xml><reason>Success</reason><address>voice.example</address>"
                      "<password>secret</password><port>9987</port><maximum>8</maximum></xml>");
    {
        AudioSessionWidget master(nullptr, nullptr);
        master.setWindowTitle(QStringLiteral("Voice join page"));
        master.onCommThreadResponse(dialIn, 60);
        master.onaudioSessionMaster(true);
        drivershell::showAndSave(master, "/tmp/pandello-voice-join-master.png");
        AudioSessionWidget other(nullptr, nullptr);
        other.setWindowTitle(QStringLiteral("Voice join page"));
        other.onCommThreadResponse(credentials, 50);
        other.onaudioSessionMaster(false);
        // Started, but the prompt is not wanted in the picture.
        other.blockSignals(true);
        other.onAudioSessionRemoteStarted(true);
        other.blockSignals(false);
        drivershell::showAndSave(other, "/tmp/pandello-voice-join-other.png");
    }
    {
        TelcoSessionToolsWidget starter(nullptr, true, nullptr);
        drivershell::showAndSave(starter, "/tmp/pandello-voice-telco-starter.png");
        TelcoSessionToolsWidget other(nullptr, false, nullptr);
        drivershell::showAndSave(other, "/tmp/pandello-voice-telco-other.png");
        EndTelcoDialog confirmation(nullptr);
        drivershell::showAndSave(confirmation, "/tmp/pandello-voice-end-telco.png");
    }
    TelcoList::Instance()->clearTelcoLists();
    VoiceServices::install(VoiceServices());
    MainWindow::Delete();
    MainWindow::setHooks({});
}

DriverStep step("93-voice-join-telco", run);

} // namespace
