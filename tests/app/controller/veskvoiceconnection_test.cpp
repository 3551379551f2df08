// The controller's voice connection against the scripted voice client: the join and its stops,
// the connection states with the channel and the devices, a lost connection and its help dialog,
// kicks and a server stop, the talk status and channel events, the voice for the recorder, the
// telephone update for newcomers and the running-conference query; the desktop link and the main
// window's handle.
#include "tests/app/markingtranslator.h"
#include "tests/app/moduletap.h"

#include "session/sessioncommands.h"
#include "tests/support/eventloop.h"
#include "tests/support/fakeaudioclient.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "voice/ui/audiofaqdialog.h"
#include "voice/ui/audiosessionpanel.h"
#include "voice/ui/audiosessiontoolswidget.h"
#include "voice/ui/devicemenu.h"
#include "voice/ui/voiceservices.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

// The recorder's voice input, kept block by block.
class VoiceTap : public ModuleTap {
public:
    // Samples are 16-bit, so a block is count times channels times 2 bytes: count 1 with 2
    // channels copies 4 bytes. The copy keeps each recorded block independent of the client's
    // buffer.
    bool onAudioDataCap(const unsigned char* samples, int count, int channels,
                        unsigned short) override {
        captured.append(QByteArray(reinterpret_cast<const char*>(samples), count * channels * 2));
        return true;
    }
    // The playback mix is copied the same way, 2 bytes per sample per channel.
    bool onAudioDataSpk(const unsigned char* samples, int count, int channels,
                        unsigned short) override {
        played.append(QByteArray(reinterpret_cast<const char*>(samples), count * channels * 2));
        return true;
    }
    QList<QByteArray> captured, played;
};

// SetUp writes this as the configured password, and join() hashes it, so the digest a join passes
// matches the configuration.
const QString kPassword = QStringLiteral("voice-secret");

// The devices as the client's calls leave them: which are open after the last call, and how
// many closes found their device shut (the library fails those, and the close error is logged).
struct Devices {
    bool playback = false;
    bool capture = false;
    int shutClosed = 0;
};

// Replays the call log in order. An entry containing "PlayBack" acts on the playback flag and any
// other entry on capture; only entries starting with open or close change anything. For the log
// open playback, close playback, close capture, the result is both devices shut and one shut
// close.
Devices devicesAfter(const QStringList& calls) {
    Devices devices;
    for (const QString& call : calls) {
        // Entries such as channelJoin or initialise… bind the capture flag, but neither branch
        // below touches it.
        bool& open =
            call.contains(QLatin1String("PlayBack")) ? devices.playback : devices.capture;
        if (call.startsWith(QLatin1String("open"))) {
            open = true;
        } else if (call.startsWith(QLatin1String("close"))) {
            devices.shutClosed += open ? 0 : 1;
            open = false;
        }
    }
    return devices;
}

// Gives the lower-case hex MD5 of the UTF-8 text.
// ADigestThatIsNotTheConfiguredPasswordsConnectsWithoutPassword shows that the upper-case form is
// refused.
QString digestOf(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

class VoiceConnection : public ControllerModules {
protected:
    void SetUp() override {
        ControllerModules::SetUp();
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [] { return true; };
        MainWindow::setHooks(hooks);
        client.install();
        // The selected devices start at the defaults. The big device test sets them again for each
        // row.
        client.defaultPlayback = QStringLiteral("ts3.spk");
        client.defaultCapture = QStringLiteral("ts3.mic");
        client.selectedPlayback = client.defaultPlayback;
        client.selectedCapture = client.defaultCapture;
        // The session id and password feed the voice channel: its name is the id without dashes,
        // 123456789, and its password is pw, as the createChannel and channelJoin calls show.
        identity(kOwn, kOrganizer);
        controller->setCurrentSession(QStringLiteral("123-456-789"), QStringLiteral("pw"),
                                      QStringLiteral("Me"));
        voice = QSharedPointer<AudioSessionPanel>::create();
        info = QSharedPointer<SessionInformationPanel>::create();
        MainWindow::Instance()->registerPanel(voice);
        MainWindow::Instance()->registerPanel(info);
        controller->initializeAudioClientUI();
        // Every help dialog is counted and answered "Cancel" unless a test says otherwise.
        MessagePrompt::setDialogHook([this](QDialog& dialog) {
            ++helpDialogs;
            if (answer == QDialog::Accepted)
                dialog.accept();
            else if (answer == QDialog::Rejected)
                dialog.reject();
        });
        // join() passes the digest of this value, so the controller can find the plain text to
        // connect with.
        writeGeneral(QStringLiteral("AudioServerPassword"), kPassword);
    }
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        // The controller deletes the voice client it finds installed; this one is the test's.
        tools::ts3sdk::AUDIOClient::setInstanceForTesting(nullptr);
        voice.clear();
        info.clear();
        ControllerModules::TearDown();
    }
    // Writes straight into the settings file and syncs it, so the value is on disk before the
    // controller reads it.
    void writeGeneral(const QString& key, const QString& value) {
        QSettings file(home.settingsFile(), QSettings::IniFormat);
        file.setValue(key, value);
        file.sync();
    }
    QString stored(const QString& key) {
        // The "<absent>" default tells a missing key apart from one stored empty.
        return controller->getConfigurationManager().getAppSettingString(
            key, QStringLiteral("<absent>"), Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    }
    void store(const QString& key, const QString& value) {
        controller->getConfigurationManager().setAppSetting(key, value,
                                                            Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    }
    void join(const QString& address = QStringLiteral("voice.example")) {
        // The 12 passed as max clients reappears as the last createChannel argument.
        controller->onAudioSessionJoin(address, digestOf(kPassword), 9987, 12);
    }
    // Lets queued calls (the help dialog) run.
    void settle() { runEventsFor(20); }
    // The connection reported up to "established", and the delayed channel join served: the
    // channel joined and both devices open.
    void openDevices() {
        // The order matters because the established report schedules the delayed channel join. The
        // wait ends when the widget update that follows that join is emitted. The ASSERT inside
        // means callers must check HasFatalFailure.
        controller->onAUDIOServerConnected();
        controller->onAUDIOServerConnectionEstablishing();
        QSignalSpy data(controller.data(), &Vesk::updateAudioWidgetData);
        controller->onAUDIOServerConnectionEstablished();
        ASSERT_TRUE(serveEventsUntil([&] { return data.count() == 1; }));
    }

    FakeAudioClient client;
    QSharedPointer<AudioSessionPanel> voice;
    QSharedPointer<SessionInformationPanel> info;
    int helpDialogs = 0;
    int answer = QDialog::Rejected;
};

TEST_F(VoiceConnection, WiringTwiceLeavesOneConnectionForTheNewRows) {
    controller->initializeAudioClientUI();
    Vesk* c = controller.data();
    LogCapture log;
    // An empty server name is logged once, and the help dialog comes only after the queued calls
    // run.
    emit voice->audioSessionJoin(QString(), QString(), 1, 1);
    EXPECT_EQ(log.count(QStringLiteral("Null or Empty AUDIO Server Name")), 1);
    settle();
    EXPECT_EQ(helpDialogs, 1);

    // After two wirings, each panel signal must reach its controller signal exactly once.
    const struct {
        const char* name;
        std::function<void()> send;
        void (Vesk::*signal)();
    } rows[] = {
        {"unmuted", [&] { emit voice->audioMicrofoneUnmuted(); }, &Vesk::audioMicrofoneUnmuted},
        {"muted", [&] { emit voice->audioMicrofoneMuted(); }, &Vesk::audioMicrofoneMuted},
        {"banned", [&] { emit voice->audioMicrofoneBanned(); }, &Vesk::audioMicrofoneBanned},
        {"speaking", [&] { emit voice->audioMicrofoneSpeaking(); }, &Vesk::audioMicrofoneSpeaking},
        {"none", [&] { emit voice->audioMicrofoneNone(); }, &Vesk::audioMicrofoneNone},
        {"force exit", [&] { emit voice->audioForceExitForAll(); }, &Vesk::audioForceExitForAll},
        {"mute", [&] { emit info->audioMicrofoneMute(); }, &Vesk::audioMicrofoneMute},
        {"unmute", [&] { emit info->audioMicrofoneUnmute(); }, &Vesk::audioMicrofoneUnmute},
        {"ban", [&] { emit info->audioMicrofoneBan(); }, &Vesk::audioMicrofoneBan},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QSignalSpy spy(c, row.signal);
        row.send();
        EXPECT_EQ(spy.count(), 1);
    }
    QSignalSpy modal(c, &Vesk::joinAudioSessionModalWindow);
    emit info->joinAudioSessionModalWindow(true);
    EXPECT_EQ(modal.count(), 1);

    listTheCast();
    // Drops what listing the cast sent, so only the query is left to check.
    tap.taken();
    emit voice->audioSessionRemoteQuery();
    // The query goes out as kind 82 to participant 4, the voice master of the cast.
    EXPECT_EQ(routes(tap.taken()), QStringList({"82>4"}));
    // The newcomers' update with the starter present starts the resend timer once.
    controller->onTelcoStartedReceived(kPresenter, nullptr, 0);
    emit info->updateTelcoSessionForNewcomers();
    EXPECT_TRUE(controller->isTelcoStartedTimerActive());
}

TEST_F(VoiceConnection, TheJoinStopsAtEachMissingPieceAndStoresAnAcceptedRequest) {
    LogCapture log;
    // The library cannot be made ready: nothing requested, nothing stored.
    client.initialised = false;
    // The services are replaced so that the library setup fails. The log names the audio resource,
    // and neither a connect nor stored credentials follow.
    VoiceServices services = VoiceServices::installed();
    services.initializeAudioClientLib = [] { return false; };
    VoiceServices::install(services);
    join();
    EXPECT_TRUE(client.callsTo(QStringLiteral("connectServer")).isEmpty());
    EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("The audio resource")));
    client.initialised = true;

    // Refused: the notice, the reset and the help dialog.
    client.results[QStringLiteral("connectServer")] = false;
    join();
    EXPECT_TRUE(log.contains(QStringLiteral("Server connection error: voice.example")));
    EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
    EXPECT_FALSE(controller->isVoiceLockHeld());
    settle();
    EXPECT_EQ(helpDialogs, 1);
    client.results.clear();
    client.calls.clear();

    // Accepted: the plain password, the id as nickname, the credentials and the address stored.
    join();
    // The connect gets the configured plain text in place of the digest, with own id 1 as
    // nickname. The controller keeps the digest, as the password getter shows.
    EXPECT_EQ(
        client.callsTo(QStringLiteral("connectServer")),
        QStringList({QStringLiteral("connectServer(voice.example, 1, voice-secret, , 9987)")}));
    EXPECT_EQ(controller->getAudioServerAddress(), QStringLiteral("voice.example"));
    EXPECT_EQ(controller->getAudioServerPassword(), digestOf(kPassword));
    EXPECT_EQ(controller->getAudioServerPort(), 9987);
    EXPECT_EQ(controller->getAudioMaxClients(), 12);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_SERVER_ADDRESS), QStringLiteral("voice.example"));
    // A second join while the first is pending is ignored.
    join(QStringLiteral("other.example"));
    EXPECT_EQ(client.callsTo(QStringLiteral("connectServer")).size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("already connected to audio session")));
    settle();
    EXPECT_EQ(helpDialogs, 1);
    // The plain password never reaches the log.
    EXPECT_FALSE(log.contains(QStringLiteral("voice-secret")));
}

TEST_F(VoiceConnection, WithoutAPanelOrAnAddressNothingIsRequested) {
    LogCapture log;
    // A fresh main window without panels: the join requests nothing and shows no dialog.
    MainWindow::Delete();
    MainWindow::Instance();
    join();
    EXPECT_TRUE(client.callsTo(QStringLiteral("connectServer")).isEmpty());
    settle();
    EXPECT_EQ(helpDialogs, 0);
    MainWindow::Instance()->registerPanel(voice);
    // With the voice panel registered again, an empty address brings the notice and the dialog,
    // still without a connect.
    join(QString());
    EXPECT_TRUE(client.callsTo(QStringLiteral("connectServer")).isEmpty());
    EXPECT_TRUE(
        log.contains(QStringLiteral("TrayManager::showNotificator: Unable to connect to the "
                                    "Audio Server.")));
    settle();
    EXPECT_EQ(helpDialogs, 1);
}

TEST_F(VoiceConnection, ADigestThatIsNotTheConfiguredPasswordsConnectsWithoutPassword) {
    // Each received value fails to match: another text's digest, the right digest in upper case,
    // and nothing at all. The connect then goes out without a password, and the mismatch is
    // logged.
    for (const QString& received :
         {digestOf(QStringLiteral("other")), digestOf(kPassword).toUpper(), QString()}) {
        // Resetting the credentials makes each join count as new rather than as already connected.
        controller->resetCredentialsAudio();
        client.calls.clear();
        LogCapture log;
        controller->onAudioSessionJoin(QStringLiteral("voice.example"), received, 9987, 12);
        EXPECT_EQ(client.callsTo(QStringLiteral("connectServer")),
                  QStringList({QStringLiteral("connectServer(voice.example, 1, , , 9987)")}));
        EXPECT_TRUE(log.contains(QStringLiteral("Audio Server Password not corresponding")));
    }
    // Without the setting no digest matches.
    writeGeneral(QStringLiteral("AudioServerPassword"), QString());
    EXPECT_TRUE(
        controller
            ->CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(digestOf(QString()))
            .isEmpty());
}

TEST_F(VoiceConnection, ConnectedShowsTheToolsAndEstablishingStoresTheDefaultDevices) {
    QSignalSpy participant(controller.data(), &Vesk::audioParticipantUpdate);
    // The presenter leads the voice conference, whoever created the session.
    controller->setSessionCreatorForTests(false);
    controller->setSessionRoleForTests(true, false);
    join();
    controller->onAUDIOServerConnected();
    // The connect report switches the voice panel to its tools page.
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::AudioTools);
    ASSERT_EQ(participant.count(), 1);
    EXPECT_TRUE(participant.at(0).at(0).toBool());

    // A saved device that cannot be selected gives way to the default one, stored as it is kept.
    store(Keys::ITEM_AUDIO_DEVICE_CAPTURE, QStringLiteral("gone"));
    controller->onAUDIOServerConnectionEstablishing();
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK), QStringLiteral("audiodummyspk"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE), QStringLiteral("audiodummymic"));
    EXPECT_EQ(client.callsTo(QStringLiteral("initialise")),
              QStringList({QStringLiteral("initialiseCustomDevicePlayBack()"),
                           QStringLiteral("initialiseDefaultDevicePlayBack()"),
                           QStringLiteral("initialiseCustomDeviceCapture(gone)"),
                           QStringLiteral("initialiseDefaultDeviceCapture()")}));
}

TEST_F(VoiceConnection, EstablishedCreatesAMissingChannelJoinsItLaterAndOpensTheDevices) {
    // An absent quality and the stored values 99 and 0 all give the same createChannel arguments.
    // A channel already listed is not created.
    const struct {
        const char* quality;
        bool exists;
        QString created;
    } rows[] = {
        {nullptr, false, QStringLiteral("createChannel(123456789, , , pw, 2, 7, 12)")},
        {"99", false, QStringLiteral("createChannel(123456789, , , pw, 2, 7, 12)")},
        {"0", false, QStringLiteral("createChannel(123456789, , , pw, 2, 7, 12)")},
        {nullptr, true, QString()},
    };
    // A 30 ms join delay keeps the join pending right after the established report, which the
    // first check needs.
    controller->setAudioDelaysForTests(30, 2000);
    join();
    // One join serves every row; each row reports established again on the same connection.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.quality ? row.quality : "none");
        if (row.quality)
            store(Keys::ITEM_AUDIO_QUALITY_LEVEL, QString::fromLatin1(row.quality));
        client.channels = row.exists ? QStringList{QStringLiteral("123456789")} : QStringList();
        client.calls.clear();
        // A saved playback of audiodummyspk opens the selected device ts3.spk by name. An empty
        // capture opens the default device, with the stored echo cancelling false and level -7.5
        // among its arguments.
        store(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QStringLiteral("audiodummyspk"));
        store(Keys::ITEM_AUDIO_DEVICE_CAPTURE, QString());
        store(Keys::ITEM_AUDIO_VAD_LEVEL, QStringLiteral("-7.5"));
        store(Keys::ITEM_AUDIO_ECHOCAN, QStringLiteral("false"));
        QSignalSpy data(controller.data(), &Vesk::updateAudioWidgetData);
        controller->onAUDIOServerConnectionEstablished();
        EXPECT_EQ(client.callsTo(QStringLiteral("createChannel")),
                  row.created.isEmpty() ? QStringList() : QStringList{row.created});
        // Not yet joined: the join waits, the GUI thread does not.
        EXPECT_TRUE(client.callsTo(QStringLiteral("channelJoin")).isEmpty());
        // The widget update marks the delayed join as done.
        ASSERT_TRUE(serveEventsUntil([&] { return data.count() == 1; }));
        EXPECT_EQ(client.callsTo(QStringLiteral("channelJoin")),
                  QStringList({QStringLiteral("channelJoin(123456789, pw)")}));
        EXPECT_EQ(client.callsTo(QStringLiteral("open")),
                  QStringList({QStringLiteral("openCustomDevicePlayBack(ts3.spk)"),
                               QStringLiteral("openDefaultDeviceCapture(false, true, -7.5)")}));
    }
}

// The connection goes before its delayed channel join: lost (its end reported), or left or ended
// by this participant, whose leave comes before the library's report of the end. Or it goes
// while the join waits for the server to make the channel asked for: the server's notice that
// the channel is made, arriving after the leave, opens nothing either.
TEST_F(VoiceConnection, ADisconnectBeforeTheDelayedJoinOpensNoDevice) {
    const struct {
        const char* what;
        // Null: the connection stays, and the notice joins the channel.
        void (Vesk::*gone)();
        bool channelMadeLate;
    } rows[] = {
        {"lost", &Vesk::onAUDIOServerDisconnected, false},
        {"left", &Vesk::onAudioSessionLeave, false},
        {"ended", &Vesk::onAudioSessionEnd, false},
        {"kept while the channel is made", nullptr, true},
        {"lost while the channel is made", &Vesk::onAUDIOServerDisconnected, true},
        {"left while the channel is made", &Vesk::onAudioSessionLeave, true},
        {"ended while the channel is made", &Vesk::onAudioSessionEnd, true},
    };
    // The delayed join runs at the first events served.
    controller->setAudioDelaysForTests(0, 2000);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        join();
        // No channel is listed, so every row starts with a createChannel.
        client.channels.clear();
        client.calls.clear();
        controller->onAUDIOServerConnectionEstablished();
        ASSERT_EQ(client.callsTo(QStringLiteral("createChannel")).size(), 1);
        if (row.channelMadeLate) {
            // The server has not listed the new channel yet when the delayed join looks.
            client.channels.clear();
            // The delayed join runs and finds no channel, so the join waits for the server's
            // notice.
            runEventsFor(20);
        }
        if (row.gone)
            (controller.data()->*row.gone)();
        if (row.channelMadeLate) {
            // In the rows with a loss, leave or end, this notice arrives afterwards and must
            // neither join nor open anything.
            client.channels << QStringLiteral("123456789");
            controller->onAUDIOClientNewChannelCreatedEvent(QStringLiteral("123456789"), QString(),
                                                            QStringLiteral("1"));
        }
        runEventsFor(100);
        const QStringList joined = client.callsTo(QStringLiteral("channelJoin"));
        const QStringList opened = client.callsTo(QStringLiteral("open"));
        if (row.gone) {
            EXPECT_TRUE(joined.isEmpty()) << joined.join(' ').toStdString();
            EXPECT_TRUE(opened.isEmpty()) << opened.join(' ').toStdString();
        } else {
            EXPECT_EQ(joined, QStringList({QStringLiteral("channelJoin(123456789, pw)")}));
            EXPECT_EQ(opened.size(), 2) << opened.join(' ').toStdString();
        }
        // Drops the connection so the next row's join starts afresh.
        controller->onAUDIOServerDisconnected();
    }
}

// Leaving the voice conference, or the session, or losing the voice server closes every device
// this program opened for the call, in whatever order the leave, the session's clearing (which
// puts the voice panel back on its join page) and the library's reports reach the controller,
// whether the join opened it or the VoIP tools did (a device picked in their menu, or the default
// one they switch to when the device list changes); a report of a connection already left opens
// nothing and joins no channel, and neither do the tools for a conference left. Each device
// closes once, and one that never opened is not closed: the library fails a close of a device
// that is not open. Only a loss without a leave brings the notice and the help dialog.
TEST_F(VoiceConnection, EveryDeviceOpenedClosesWhateverTheOrderOfTheLeaveTheClearingAndTheReports) {
    // How far the call came before the first step; without a microphone, the join's capture
    // open failed (none was plugged in).
    enum Start { Asked, Establishing, InCall, InCallWithoutMicrophone };
    // Clearing calls onClearSessionPanels, Serve serves events for 50 ms, and PickMicrophone
    // chooses the headset from the tools' capture menu.
    enum Step { Leave, End, Kicked, Clearing, Connecting, Connected, Establish, Established,
                Serve, Disconnected, PickMicrophone, DeviceListChange };
    const struct {
        const char* what;
        Start start;
        std::vector<Step> steps;
        bool lost;
    } rows[] = {
        {"left, cleared, then reported", InCall, {Leave, Clearing, Disconnected}, false},
        {"left, reported, then cleared", InCall, {Leave, Disconnected, Clearing}, false},
        {"cleared, left, then reported", InCall, {Clearing, Leave, Disconnected}, false},
        {"left and cleared, never reported", InCall, {Leave, Clearing}, false},
        {"ended, cleared, then reported", InCall, {End, Clearing, Disconnected}, false},
        {"kicked, cleared, then reported", InCall, {Kicked, Clearing, Disconnected}, false},
        {"lost", InCall, {Disconnected}, true},
        {"cleared, then lost", InCall, {Clearing, Disconnected}, true},
        {"left while establishing, established reported late",
         Establishing,
         {Leave, Established, Serve, Clearing, Disconnected},
         false},
        {"left while connecting, every report late",
         Asked,
         {Leave, Connecting, Connected, Establish, Established, Serve, Disconnected},
         false},
        {"left and cleared while connecting, the connection never stopped",
         Asked,
         {Leave, Clearing, Connecting, Connected, Establish, Established, Serve},
         false},
        {"only the speakers opened, left", InCallWithoutMicrophone,
         {Leave, Clearing, Disconnected}, false},
        {"microphone picked after the join could open none, then left",
         InCallWithoutMicrophone,
         {PickMicrophone, Leave, Clearing, Disconnected},
         false},
        {"microphone picked after the join could open none, then lost",
         InCallWithoutMicrophone,
         {PickMicrophone, Disconnected},
         true},
        {"microphone picked in call, then left", InCall, {PickMicrophone, Leave, Disconnected},
         false},
        {"microphone picked after the leave", InCall,
         {Leave, PickMicrophone, Clearing, Disconnected}, false},
        {"device list changed after the leave", InCall,
         {Leave, DeviceListChange, Clearing, Disconnected}, false},
    };
    // With a join delay of 0, Serve or the settling below runs any pending join.
    controller->setAudioDelaysForTests(0, 2000);
    client.playbackNames = QStringList{QStringLiteral("Speakers")};
    client.playbackDescriptors = QStringList{QStringLiteral("ts3.spk")};
    // Two capture devices are listed, so the menu pick can switch to the headset.
    client.captureNames = QStringList{QStringLiteral("Microphone"), QStringLiteral("Headset")};
    client.captureDescriptors = QStringList{QStringLiteral("ts3.mic"), QStringLiteral("ts3.headset")};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row resets the stored devices, the fake's selection, the channel and the call log,
        // so no row affects the next.
        store(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QStringLiteral("audiodummyspk"));
        store(Keys::ITEM_AUDIO_DEVICE_CAPTURE, QStringLiteral("audiodummymic"));
        client.selectedPlayback = QStringLiteral("ts3.spk");
        client.selectedCapture = QStringLiteral("ts3.mic");
        client.channels = QStringList{QStringLiteral("123456789")};
        client.calls.clear();
        helpDialogs = 0;
        LogCapture log;
        join();
        QPointer<AudioSessionToolsWidget> tools;
        if (row.start == Establishing) {
            controller->onAUDIOServerConnected();
            controller->onAUDIOServerConnectionEstablishing();
        } else if (row.start == InCall || row.start == InCallWithoutMicrophone) {
            if (row.start == InCallWithoutMicrophone)
                client.results[QStringLiteral("openCustomDeviceCapture")] = false;
            openDevices();
            ASSERT_FALSE(HasFatalFailure());
            client.results.clear();
            if (row.start == InCallWithoutMicrophone) {
                // The failed open opened nothing.
                client.calls.removeAll(QStringLiteral("openCustomDeviceCapture(ts3.mic, true, "
                                                      "true, -20.0)"));
                ASSERT_TRUE(log.contains(QStringLiteral("Capture device open error")));
            }
            const Devices open = devicesAfter(client.calls);
            ASSERT_TRUE(open.playback) << client.calls.join(' ').toStdString();
            // Playback must be open, and capture only when the row starts InCall.
            ASSERT_EQ(open.capture, row.start == InCall) << client.calls.join(' ').toStdString();
            // The tools widget is created if it is missing, so PickMicrophone has a menu to emit
            // from.
            if (!voice->getAudioSessionToolsWidget())
                voice->createWidget(MainWindow::Instance()->centralWidget());
            tools = voice->getAudioSessionToolsWidget();
            ASSERT_TRUE(tools);
        }
        // From the leave (or the loss) on, nothing opens.
        int gone = -1;
        for (Step step : row.steps) {
            // Marks the call log's length at the first leave, end, kick or loss; a Clearing before
            // it does not count. Every row has one such step.
            if (gone < 0 && (step == Leave || step == End || step == Kicked || step == Disconnected))
                gone = client.calls.size();
            switch (step) {
            case Leave: controller->onAudioSessionLeave(); break;
            case End: controller->onAudioSessionEnd(); break;
            case Kicked:
                controller->onAUDIOClientKickFromServerEvent(QStringLiteral("1"), {}, {}, {}, {},
                                                             true);
                break;
            case Clearing: controller->onClearSessionPanels(false); break;
            case Connecting: controller->onAUDIOServerConnecting(); break;
            case Connected: controller->onAUDIOServerConnected(); break;
            case Establish: controller->onAUDIOServerConnectionEstablishing(); break;
            case Established: controller->onAUDIOServerConnectionEstablished(); break;
            case Serve: runEventsFor(50); break;
            case Disconnected: controller->onAUDIOServerDisconnected(); break;
            case PickMicrophone:
                ASSERT_TRUE(tools);
                emit tools->captureMenu()->chosen(QStringLiteral("ts3.headset"));
                break;
            case DeviceListChange:
                // The microphone in use was unplugged: the tools switch to the default one.
                client.captureNames = QStringList{QStringLiteral("Headset")};
                client.captureDescriptors = QStringList{QStringLiteral("ts3.headset")};
                client.defaultCapture = QStringLiteral("ts3.headset");
                controller->onAUDIOClientSoundDeviceListChangedEvent(1);
                // The lists and the default are restored so the next row sees both microphones
                // again.
                client.captureNames = QStringList{QStringLiteral("Microphone"),
                                                  QStringLiteral("Headset")};
                client.captureDescriptors = QStringList{QStringLiteral("ts3.mic"),
                                                        QStringLiteral("ts3.headset")};
                client.defaultCapture = QStringLiteral("ts3.mic");
                break;
            }
        }
        // What the steps posted runs (a loss's help dialog is one of it), then what their timers
        // due by then do; the loss's dialog is waited for, however long it takes to come.
        QCoreApplication::sendPostedEvents();
        settle();
        EXPECT_TRUE(serveEventsUntil([&] { return helpDialogs == (row.lost ? 1 : 0); }));
        const Devices after = devicesAfter(client.calls);
        EXPECT_FALSE(after.playback) << client.calls.join(' ').toStdString();
        EXPECT_FALSE(after.capture) << client.calls.join(' ').toStdString();
        // A close of a device that never opened would be counted here and would log the close
        // error.
        EXPECT_EQ(after.shutClosed, 0) << client.calls.join(' ').toStdString();
        EXPECT_EQ(log.count(QStringLiteral("device close error")), 0);
        for (const QString& call : client.calls.mid(gone)) {
            EXPECT_FALSE(call.startsWith(QLatin1String("open"))) << call.toStdString();
            EXPECT_FALSE(call.startsWith(QLatin1String("channelJoin"))) << call.toStdString();
            EXPECT_FALSE(call.startsWith(QLatin1String("initialise"))) << call.toStdString();
        }
        // Every row ends on the join page with no server address, and only a lost row shows the
        // notice.
        EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
        EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
        EXPECT_EQ(log.count(QStringLiteral("showNotificator: Unable to connect to the Audio "
                                           "Server.")),
                  row.lost ? 1 : 0);
        EXPECT_EQ(helpDialogs, row.lost ? 1 : 0);
    }
}

TEST_F(VoiceConnection, ALostConnectionShowsTheHelpDialogWhileLeavingDoesNot) {
    store(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QStringLiteral("audiodummyspk"));
    store(Keys::ITEM_AUDIO_DEVICE_CAPTURE, QStringLiteral("audiodummymic"));
    LogCapture log;
    // Lost in conference: the devices close, the join page comes back with the notice and
    // dialog.
    controller->setAudioDelaysForTests(0, 2000);
    join();
    openDevices();
    ASSERT_FALSE(HasFatalFailure());
    client.calls.clear();
    controller->onAUDIOServerDisconnected();
    // A loss closes exactly the two opened devices, playback first.
    EXPECT_EQ(client.callsTo(QStringLiteral("close")),
              QStringList({QStringLiteral("closeCustomDevicePlayBack(ts3.spk)"),
                           QStringLiteral("closeCustomDeviceCapture(ts3.mic)")}));
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
    EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("showNotificator: Unable to connect to the Audio Server.")),
              1);
    settle();
    EXPECT_EQ(helpDialogs, 1);

    // Left or ended: the join page without dialog; a device that was never opened is not
    // closed.
    for (bool end : {false, true}) {
        join();
        // Connected but never established, so no device opened. Neither the leave or end nor a
        // repeated loss report closes anything.
        controller->onAUDIOServerConnected();
        QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);
        end ? controller->onAudioSessionEnd() : controller->onAudioSessionLeave();
        controller->onAUDIOServerDisconnected();
        EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
        // At least two button updates come from the leave or end and the report after it.
        EXPECT_GE(buttons.count(), 2);
        client.calls.clear();
        controller->onAUDIOServerDisconnected();
        EXPECT_TRUE(client.callsTo(QStringLiteral("close")).isEmpty());
    }
    settle();
    // The count stays at the single dialog from the loss.
    EXPECT_EQ(helpDialogs, 1);
}

TEST_F(VoiceConnection, KicksAndAServerStop) {
    QSignalSpy remote(controller.data(), &Vesk::audioSessionRemoteStarted);
    LogCapture log;
    join();
    // Kicks of client 6 without the local flag are only logged with their message, and the
    // credentials stay.
    controller->onAUDIOClientKickFromChannelEvent(QStringLiteral("6"), QStringLiteral("a"),
                                                  QStringLiteral("b"), QStringLiteral("m"),
                                                  QStringLiteral("bye"), false);
    controller->onAUDIOClientKickFromServerEvent(QStringLiteral("6"), QStringLiteral("a"),
                                                 QStringLiteral("b"), QStringLiteral("m"),
                                                 QStringLiteral("bye"), false);
    EXPECT_EQ(remote.count(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("moveMessage: bye localClient: false ")));
    EXPECT_FALSE(controller->getAudioServerAddress().isEmpty());
    for (int kick = 0; kick < 2; ++kick) {
        // Kicks of client 1 with the local flag reset the credentials and emit the started signal
        // once each. That reset is what lets the next join go ahead.
        join();
        if (kick == 0)
            controller->onAUDIOClientKickFromChannelEvent(QStringLiteral("1"), {}, {}, {}, {},
                                                          true);
        else
            controller->onAUDIOClientKickFromServerEvent(QStringLiteral("1"), {}, {}, {}, {}, true);
        EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
        EXPECT_EQ(remote.count(), kick + 1);
    }
    join();
    // A server stop resets the credentials and logs its message and the notice, but shows no help
    // dialog.
    controller->onAUDIOClientServerStopEvent(QStringLiteral("maintenance"));
    EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("shutdownMessage: maintenance")));
    EXPECT_TRUE(log.contains(QStringLiteral("showNotificator: Audio Server was shutdown!")));
    settle();
    EXPECT_EQ(helpDialogs, 0);
}

TEST_F(VoiceConnection, EveryNoticeIsLookedUpWholeAndEveryLanguageHoldsIt) {
    // The translator marks every text it looks up, so a notice pieced together from parts has no
    // context.
    MarkingTranslator marks;
    QCoreApplication::installTranslator(&marks);
    LogCapture log;
    join(QString());
    controller->onAUDIOServerConnecting();
    join();
    controller->onAUDIOClientServerStopEvent(QStringLiteral("maintenance"));
    QCoreApplication::removeTranslator(&marks);
    const QString prefix = QStringLiteral("showNotificator: ");
    QStringList shown;
    for (const QString& line : log.messages())
        if (const int at = line.indexOf(prefix); at >= 0)
            shown << line.mid(at + prefix.size()).trimmed();
    // The missing address, the connecting state and the server's stop.
    EXPECT_EQ(shown.size(), 3) << shown.join(QLatin1Char('\n')).toStdString();
    for (const QString& notice : shown) {
        const QString context = marks.contextOf(notice);
        ASSERT_FALSE(context.isEmpty()) << "not looked up whole: " << notice.toStdString();
        // One character is cut from each end of the notice before the language files are searched
        // for the text.
        const QString source = notice.mid(1, notice.size() - 2);
        const QStringList lacking = filesLacking(
            QStringLiteral(PANDELLO_SOURCE_ROOT "resources/languages"), context, source);
        EXPECT_TRUE(lacking.isEmpty())
            << source.toStdString() << " is not in " << lacking.join(QLatin1String(", ")).toStdString();
    }
}

TEST_F(VoiceConnection, TheTalkStatusOfThisClientFollowsItsMicrophone) {
    const QSharedPointer<ParticipantInfo> self = list(kOwn, QStringLiteral("Me"));
    // Rows: status 1 or 3 with the local client talking emits speaking, and not talking emits
    // unmuted. Statuses 0, 2 and 4, or a report about another client, emit neither.
    const struct {
        int status;
        bool talking, local;
        int speaking, unmuted;
    } rows[] = {
        {1, true, true, 1, 0},  {1, false, true, 0, 1}, {3, true, true, 1, 0},
        {3, false, true, 0, 1}, {2, true, true, 0, 0},  {4, true, true, 0, 0},
        {0, true, true, 0, 0},  {1, true, false, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.status << row.talking << row.local);
        self->audioStatus = row.status;
        QSignalSpy speaking(controller.data(), &Vesk::audioMicrofoneSpeaking);
        QSignalSpy unmuted(controller.data(), &Vesk::audioMicrofoneUnmuted);
        controller->onAUDIOClientTalkStatusChangeEvent(QStringLiteral("1"), row.talking, 0,
                                                       row.local);
        EXPECT_EQ(speaking.count(), row.speaking);
        EXPECT_EQ(unmuted.count(), row.unmuted);
    }
    LogCapture log;
    QSignalSpy channel(controller.data(), &Vesk::updateAudioChannelData);
    // The edited event with true updates the channel data once; the plain update with false does
    // not.
    controller->onAUDIOClientUpdateChannelEditedEvent(true);
    EXPECT_EQ(channel.count(), 1);
    EXPECT_EQ(log.count(QStringLiteral("localChannel: 1")), 2);
    controller->onAUDIOClientUpdateChannelEvent(false);
    EXPECT_EQ(channel.count(), 1);
    QSignalSpy devices(controller.data(), &Vesk::soundDeviceListChanged);
    // A device-list change is passed on as the panels' signal.
    controller->onAUDIOClientSoundDeviceListChangedEvent(1);
    EXPECT_EQ(devices.count(), 1);
}

TEST_F(VoiceConnection, TheRecorderGetsSilenceForAMutedMicrophoneAndThePlaybackUnchanged) {
    VoiceTap voiceTap;
    // The local VoiceTap takes the recorder for this test. The fixture's tap is put back at the
    // end, before voiceTap goes out of scope.
    session().setRecorder(&voiceTap);
    const QByteArray samples("\x01\x02\x03\x04", 4);
    const auto block = [&] { return QSharedPointer<QByteArray>::create(samples); };
    // Missing from the list: dropped.
    controller->onAUDIOClientEditCapturedVoiceDataEvent(block(), 1, 2);
    EXPECT_TRUE(voiceTap.captured.isEmpty());
    const QSharedPointer<ParticipantInfo> self = list(kOwn, QStringLiteral("Me"));
    for (int status : {0, 1, 2, 3, 4}) {
        self->audioStatus = status;
        const QSharedPointer<QByteArray> given = block();
        controller->onAUDIOClientEditCapturedVoiceDataEvent(given, 1, 2);
        ASSERT_FALSE(voiceTap.captured.isEmpty());
        // Statuses 2 and 4 give zero bytes of the same length; 0, 1 and 3 pass the samples on.
        const bool silent = status == 2 || status == 4;
        EXPECT_EQ(voiceTap.captured.takeLast(), silent ? QByteArray(4, '\0') : samples) << status;
        // The voice client's own block is left as it was.
        EXPECT_EQ(*given, samples);
    }
    self->audioStatus = 2;
    // The playback mix reaches the recorder unchanged, even with status 2.
    controller->onAUDIOClientEditMixedPlaybackVoiceDataEvent(block(), 1, 2);
    EXPECT_EQ(voiceTap.played, QList<QByteArray>({samples}));
    session().setRecorder(&tap);
}

TEST_F(VoiceConnection, NewcomersRestartTheResendOrEndTheTelephoneConferenceOfAStarterWhoLeft) {
    listTheCast();
    // Intervals of 60 s keep the telephone timers from firing during the test.
    controller->setTelcoIntervalsForTests(60000, 60000);
    controller->onTelcoStartedReceived(kPresenter, nullptr, 0);
    ASSERT_EQ(voice->getWidgetState(), AudioSessionPanel::TelcoInformation);
    controller->onUpdateTelcoSessionForNewcomers();
    EXPECT_TRUE(controller->isTelcoStartedTimerActive());

    // The starter is gone: the end arrives as if it had sent it.
    ParticipantsManager::participantsManager.removeParticipant(
        ParticipantsManager::participantsManager.getParticipantById(kPresenter));
    tap.taken();
    // With the starter removed, the newcomers' update ends the conference: the starter goes to -1,
    // the panel returns to the join page, and an end message of kind 93 goes to participant 4.
    controller->onUpdateTelcoSessionForNewcomers();
    ASSERT_TRUE(serveEventsUntil([&] { return controller->getTelcoStarterId() == -1; }));
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
    EXPECT_EQ(routes(tap.taken()), QStringList({"93>4"}));
}

TEST_F(VoiceConnection, TheQueryGoesToTheVoiceMasterOnly) {
    // Before the cast is listed there is no voice master and nothing is sent. Afterwards the query
    // goes to 4 with "1;1".
    controller->onAudioSessionRemoteQuery();
    EXPECT_TRUE(tap.taken().empty());
    listTheCast();
    controller->onAudioSessionRemoteQuery();
    const std::vector<SentModule> sent = tap.taken();
    ASSERT_EQ(routes(sent), QStringList({"82>4"}));
    EXPECT_EQ(sent[0].payload, utf16("1;1"));
}

TEST_F(VoiceConnection, TryAgainJoinsAgainLaterAndEndingClosesTheDialog) {
    QSignalSpy retry(controller.data(), &Vesk::joinAudioSessionFromFAQDialog);
    // An accepted help dialog asks for a retry, which is emitted only later as events are served,
    // not while settling.
    answer = QDialog::Accepted;
    join(QString());
    settle();
    ASSERT_EQ(helpDialogs, 1);
    EXPECT_EQ(retry.count(), 0);
    ASSERT_TRUE(serveEventsUntil([&] { return retry.count() == 1; }));

    // The end asked while the dialog is open closes it as rejected, at once.
    int result = -1;
    // In the second round, the end asked inside the dialog closes it as rejected before the hook
    // returns. The help pointer is cleared, and no retry follows within the next 80 ms.
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<AudioFAQDialog*>(&dialog), nullptr);
        controller->onAudioSessionEnd();
        result = dialog.result();
        EXPECT_FALSE(dialog.isVisible());
    });
    join(QString());
    settle();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(controller->getAudioHelpDialog().isNull());
    runEventsFor(80);
    EXPECT_EQ(retry.count(), 1);
}

TEST_F(VoiceConnection, TheDesktopLinkIsWrittenReplacedAndValid) {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ASSERT_TRUE(QDir().mkpath(desktop));
    const QString path = desktop + QStringLiteral("/Pandello+.desktop");
    // Two writes with different sign-up addresses leave only the second in the file, as a link
    // entry.
    writeGeneral(QStringLiteral("AddressOfSignUp"), QStringLiteral("https://first.example"));
    controller->generateUrlOnDesktop();
    writeGeneral(QStringLiteral("AddressOfSignUp"), QStringLiteral("https://second.example"));
    controller->generateUrlOnDesktop();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Desktop Entry]\nType=Link\nName=Pandello+\n"
                                         "URL=https://second.example\n"));
    file.close();
    // The validator runs only where it is installed.
    if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()) {
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {path});
        ASSERT_TRUE(validate.waitForFinished(10000));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().constData();
    }

    // A desktop that is no folder cannot be written, whoever runs the test: the warning only.
    ASSERT_TRUE(QDir(desktop).removeRecursively());
    QFile blocker(desktop);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LogCapture log;
    controller->generateUrlOnDesktop();
    EXPECT_EQ(log.messages(LOG_LEVEL_WARNING).filter(QStringLiteral("generateUrlOnDesktop")).size(),
              1);
}

TEST_F(VoiceConnection, TheMainWindowHandleIsZeroBeforeTheWindowExists) {
    MainWindow::Delete();
    // With the window deleted the handle is 0, and the getter does not create a window; a new
    // window gives a nonzero handle.
    EXPECT_EQ(controller->getMainWindowHandle(), WId(0));
    EXPECT_FALSE(MainWindow::exists());
    MainWindow::Instance();
    EXPECT_NE(controller->getMainWindowHandle(), WId(0));
}

} // namespace
