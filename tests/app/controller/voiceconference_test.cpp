// A voice conference from end to end in one process: the presenter's controller in a session of
// the loopback session server with a peer, the web service answering the voice request with the
// loopback voice server's address, port, password digest and maximum, and the real voice client
// over the stand-in library with its null devices.
#include "tests/app/sessionrig.h"

#include "resources/resources.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "tests/session/recordingreader.h"
#include "tests/support/toolprocess.h"
#include "tests/support/voiceserver.h"
#include "tests/voicesdk/toneanalysis.h"
#include "session/recordfileheader.h"
#include "session/sessioncommands.h"
#include "voice/audioclient.h"
#include "voice/audioplugin.h"
#include "voice/ui/audiosessionpanel.h"
#include "voice/ui/audiosessionwidget.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

using tools::ts3sdk::AUDIOClient;
using tools::ts3sdk::AUDIOPlugin;

const char* const kVoicePassword = "loopback-voice-secret";

class VoiceConference : public ControllerSessionRig {
protected:
    void SetUp() override {
        // The null devices only: nothing depends on a sound server of the machine.
        setenv("PVSDK_SOUND_MODES", "null", 1);
        Resources::init();
        {
            // Written before the web-service thread starts, as the rig writes its own entries.
            QSettings file(home.settingsFile(), QSettings::IniFormat);
            file.setValue(QStringLiteral("AudioServerPassword"), QString::fromLatin1(kVoicePassword));
            file.sync();
        }
        catalogue.setVoiceCredentials(
            QStringLiteral("127.0.0.1"),
            QString::fromLatin1(QCryptographicHash::hash(kVoicePassword, QCryptographicHash::Md5).toHex()),
            voiceServer.port(), 32);
        // The session's creation reaches the controller as in the program: it hands the session
        // the controller's recorder.
        withPresenterEvents = true;
        ControllerSessionRig::SetUp();
        // Every dialog shown through the prompt hook is counted and answered as the test says.
        MessagePrompt::setDialogHook([this](QDialog& dialog) {
            ++helpDialogs;
            if (tryAgain)
                dialog.accept();
            else
                dialog.reject();
        });
        ASSERT_TRUE(startSession(0));
        ASSERT_NE(join(QStringLiteral("Anna")), nullptr);
        voice = QSharedPointer<AudioSessionPanel>::create();
        sessionWindow({voice});
        ASSERT_TRUE(controller->initializeAudioClientLib());
        controller->initializeAudioClientUI();
        controller->initializeAudioMasterRole();
        voice->createWidget(MainWindow::Instance()->centralWidget());
        // The session's own request went out before the join page existed: asked again.
        controller->askConferenceCredentials();
    }
    void TearDown() override {
        if (AUDIOClient* client = AUDIOClient::Instance(); client && client->isConnected()) {
            controller->onAudioSessionEnd();
            serveEventsUntil([&] { return !client->isConnected(); }, 30000);
        }
        voice.clear();
        ControllerSessionRig::TearDown();
        AUDIOClient::Delete();
        AUDIOPlugin::Delete();
        unsetenv("PVSDK_SOUND_MODES");
    }

    // The presenter's "Start Voice Conference" with the VoIP choice, once the join page holds the
    // voice server's address; true once the server shows this client in the session's channel.
    ::testing::AssertionResult startVoiceConference() {
        LogCapture log;
        AudioSessionWidget* page = voice->getAudioSessionWidget();
        if (!page || !serveEventsUntil([&] { return !page->getServerAddress().isEmpty(); }, 30000))
            return ::testing::AssertionFailure() << "no voice server address on the join page\n"
                                                 << log.messages().join('\n').toStdString();
        auto* voip = page->findChild<QAbstractButton*>(QStringLiteral("m_radioButtonVOIP"));
        auto* start = page->findChild<QAbstractButton*>(QStringLiteral("m_btnJoinSession"));
        if (!voip || !start || !serveEventsUntil([&] { return start->isEnabled(); }, 30000))
            return ::testing::AssertionFailure() << "no enabled start button";
        voip->click();
        start->click();
        if (!inChannel())
            return ::testing::AssertionFailure() << "not in the channel " << channel() << "\n"
                                                 << log.messages().join('\n').toStdString();
        return ::testing::AssertionSuccess();
    }
    // The channel named by the session key without its dashes.
    std::string channel() const {
        return controller->getCurrentSessionKey().remove(QLatin1Char('-')).toStdString();
    }
    // This client, its party id as nickname, in the session's channel.
    bool inChannel() {
        const std::string nickname = std::to_string(own);
        return serveEventsUntil(
            [&] {
                const uint16_t id = voiceServer.clientByNickname(nickname);
                return id != 0 && voiceServer.channelOf(id) == channel();
            },
            30000);
    }
    uint16_t voiceId() const { return voiceServer.clientByNickname(std::to_string(own)); }

    // The server's join and quit lines, kept for the test to read.
    std::vector<std::string> reports() const {
        std::lock_guard<std::mutex> hold(reportLock);
        return reported;
    }
    mutable std::mutex reportLock;
    std::vector<std::string> reported;
    LoopbackVoiceServer voiceServer{LoopbackVoiceServer::Options{
        kVoicePassword, "welcome", "Pandello loopback voice server", 0, [this](const std::string& line) {
            std::lock_guard<std::mutex> hold(reportLock);
            reported.push_back(line);
        }}};
    QSharedPointer<AudioSessionPanel> voice;
    int helpDialogs = 0;
    bool tryAgain = false;
};

TEST_F(VoiceConference, ThePresenterStartsItInTheSessionsChannelAndHearsATalkersStatus) {
    ASSERT_FALSE(channel().empty());
    ASSERT_EQ(channel().find('-'), std::string::npos);
    LogCapture log;
    ASSERT_TRUE(startVoiceConference());
    EXPECT_TRUE(serveEventsUntil(
        [&] { return voice->getWidgetState() == AudioSessionPanel::AudioTools; }, 30000));
    EXPECT_EQ(controller->getAudioServerAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(helpDialogs, 0);

    // A scripted client in the same channel talks, its packets behind the plain filter byte as the
    // voice client's filter reads them: the controller hears its talk status rise.
    const uint16_t carol = voiceServer.addClient("carol");
    ASSERT_EQ(voiceServer.move(carol, carol, channel()), 0u);
    ASSERT_EQ(voiceServer.talk(carol, true), 0u);
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return log.contains(QStringLiteral("Vesk::onAudioClientTalkStatusChangeEvent: "
                                               "talking: 1 isReceivedWhisper: 0 clientName: ") +
                                QString::number(carol));
        },
        30000))
        << log.messages().filter(QRegularExpression(QStringLiteral("udio|evice|alk"))).join('\n').toStdString();
    voiceServer.stopTalking(carol);
}

// Without the pause before the join, the join comes before the server has made the channel this
// client asked for: it waits for the channel's creation, and the devices open after it.
TEST_F(VoiceConference, AChannelNotYetMadeByTheServerIsJoinedOnceItIs) {
    LogCapture log;
    controller->setAudioDelaysForTests(0, 2000);
    ASSERT_TRUE(startVoiceConference());
    EXPECT_TRUE(serveEventsUntil(
        [&] { return voice->getWidgetState() == AudioSessionPanel::AudioTools; }, 30000));
    EXPECT_FALSE(log.contains(QStringLiteral("room not created")))
        << log.messages().filter(QRegularExpression(QStringLiteral("udio|hannel"))).join('\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("device open error")));
}

TEST_F(VoiceConference, ADropShowsTheHelpWhoseTryAgainConnectsAgainAndAServerStopEndsWithoutIt) {
    ASSERT_TRUE(startVoiceConference());
    const uint16_t first = voiceId();

    // Dropped without a word: the help dialog, answered "Try again", and a new connection.
    tryAgain = true;
    ASSERT_TRUE(voiceServer.dropClient(first));
    ASSERT_TRUE(serveEventsUntil([&] { return helpDialogs == 1; }, 30000));
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            const uint16_t id = voiceId();
            return id != 0 && id != first && voiceServer.channelOf(id) == channel();
        },
        30000));
    EXPECT_TRUE(serveEventsUntil(
        [&] { return voice->getWidgetState() == AudioSessionPanel::AudioTools; }, 30000));

    // The server stops: the conference ends with the notice and the join page, no dialog.
    LogCapture log;
    voiceServer.stop("maintenance");
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            return log.contains(
                QStringLiteral("TrayManager::showNotificator: Audio Server was shutdown!"));
        },
        30000))
        << log.messages().filter(QRegularExpression(QStringLiteral("udio|evice|alk"))).join('\n').toStdString();
    EXPECT_TRUE(serveEventsUntil(
        [&] { return voice->getWidgetState() == AudioSessionPanel::JoinState; }, 30000));
    EXPECT_TRUE(serveEventsUntil([] { return !AUDIOClient::Instance()->isConnected(); }, 30000));
    serveEventsUntil([] { return false; }, 300);
    EXPECT_EQ(helpDialogs, 1);
    EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
}

// A talker's tone (a voice client of its own process in the session's channel) reaches a recording
// the presenter makes with her microphone muted: read back by the file's independent reader, every
// captured block is silence and the played blocks hold the tone.
TEST_F(VoiceConference, ARecordingMadeWhileMutedHoldsSilenceForTheMicrophoneAndTheTalkersTone) {
    LogCapture log;
    ASSERT_TRUE(startVoiceConference());
    ParticipantsManager::participantsManager.setAudioStatusById(own, 2);
    ToolProcess talker(QStringLiteral("pandello-driver"),
                       {QStringLiteral("voice"), QStringLiteral("--port"),
                        QString::number(voiceServer.port()), QStringLiteral("--password"),
                        QString::fromLatin1(kVoicePassword), QStringLiteral("--channel"),
                        QString::fromStdString(channel()), QStringLiteral("--id"),
                        QStringLiteral("4711"), QStringLiteral("--capture"),
                        QStringLiteral("test_tone")});
    ASSERT_FALSE(talker.waitForLine(QStringLiteral("devices ")).isEmpty()) << talker.output().toStdString();

    // The session hands voice and screen to the recorder its creation gave it: the controller's.
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            return controller->getSessionCommunicator().getRecorder() ==
                   &controller->getSessionRecorder();
        },
        30000));
    QTemporaryDir folder;
    controller->startRecorder(folder.path());
    ASSERT_TRUE(controller->isRecording());
    // The recording's time line begins at the shared screen's first picture; this rig shares no
    // screen, so the screen information comes from here.
    const unsigned char screenInfo = RESP_SCREEN_INFO;
    controller->getSessionRecorder().onScreenData(&screenInfo, 1, 0);
    // Once the talker's status has risen here, two and a half seconds of its tone are recorded.
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return log.contains(
                QStringLiteral("Vesk::onAudioClientTalkStatusChangeEvent: talking: 1 "));
        },
        30000))
        << talker.output().toStdString();
    serveEventsUntil([] { return false; }, 2500);
    controller->stopRecorder();
    talker.finish();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
    const Recording recording = Recording::read(folder.filePath(files.at(0)));
    ASSERT_TRUE(recording.ok);
    std::string types;
    for (const Recording::Unit& unit : recording.units)
        types += std::to_string(unit.type) + ' ';

    // Each played block is read on its own: on a loaded machine the playback skips the blocks it
    // was too late for, which steps the tone's phase at the borders of the blocks kept.
    std::vector<double> playedPeriods;
    size_t capturedBlocks = 0, loudBlocks = 0, clean = 0;
    double worst = 1;
    for (const Recording::Unit& unit : recording.units) {
        const int type = unit.type & ~RecordUnitHeader::COMPRESSED;
        if (type != RecordUnitHeader::AUDIO_CAPTURED && type != RecordUnitHeader::AUDIO_PLAYED)
            continue;
        ASSERT_GT(unit.tag, 0);
        std::vector<short> samples(static_cast<size_t>(unit.payload.size()) / sizeof(short));
        if (!samples.empty())
            std::memcpy(samples.data(), unit.payload.constData(), samples.size() * sizeof(short));
        if (type == RecordUnitHeader::AUDIO_CAPTURED) {
            ++capturedBlocks;
            EXPECT_EQ(peakOf(samples), 0) << "a captured block at " << unit.timeStamp << " ms";
            continue;
        }
        std::vector<short> left;
        for (size_t i = 0; i < samples.size(); i += static_cast<size_t>(unit.tag))
            left.push_back(samples[i]);
        // The first block of sound holds the tone's onset.
        if (peakOf(left) < 1000 || ++loudBlocks == 1)
            continue;
        const double correlation = toneCorrelation(left, pvsdk::kTestToneHz);
        worst = std::min(worst, correlation);
        clean += correlation >= 0.9 ? 1 : 0;
        const std::vector<double> periods = crossingPeriods(left, 0, left.size());
        playedPeriods.insert(playedPeriods.end(), periods.begin(), periods.end());
    }
    EXPECT_GT(capturedBlocks, 0u) << "units: " << types << "\n"
                                  << log.messages().join('\n').toStdString();
    // Half a second of the tone at least, every block of it clean, its frequency within 1 Hz.
    EXPECT_GE(loudBlocks, 50u) << "units: " << types;
    EXPECT_EQ(clean, loudBlocks - 1) << "the worst block's correlation with the tone: " << worst;
    EXPECT_NEAR(periodsHz(playedPeriods), pvsdk::kTestToneHz, 1.0);
}

} // namespace
