// The controller's voice client against the loopback voice server: set up with the stored
// identity, and left or ended with the quit message the server records, also when the leave
// comes while the connection is still being made.
#include "tests/app/moduletap.h"

#include "resources/resources.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "tests/support/voiceserver.h"
#include "voice/audioclient.h"
#include "voice/audioplugin.h"
#include "voice/ui/audiosessionpanel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>

#include <cstdlib>
#include <mutex>

namespace {

using tools::ts3sdk::AUDIOClient;
using tools::ts3sdk::AUDIOPlugin;

class VoiceServerControl : public ControllerModules {
protected:
    void SetUp() override {
        // The null devices only: no test depends on a sound server of the machine.
        setenv("PVSDK_SOUND_MODES", "null", 1);
        Resources::init();
        ControllerModules::SetUp();
    }
    void TearDown() override {
        ControllerModules::TearDown();
        AUDIOClient::Delete();
        AUDIOPlugin::Delete();
    }
    QString storedIdentity() {
        using Keys = ConfigurationManager::ApplicationSettings;
        return controller->getConfigurationManager().getAppSettingString(
            Keys::ITEM_AUDIO_CLIENT_IDENTITY, QString(), Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    }
    // The controller's client connected to the server as `nickname`.
    bool connect(LoopbackVoiceServer& server, const char* nickname) {
        AUDIOClient* client = AUDIOClient::Instance();
        QSignalSpy established(client, &AUDIOClient::ts3client_connection_established);
        QString channelPassword;
        if (!client->connectServer(QStringLiteral("127.0.0.1"), QString::fromLatin1(nickname),
                                   QString(), channelPassword, server.port()))
            return false;
        return serveEventsUntil([&] { return established.count() > 0; }, 30000) &&
               client->isConnected();
    }
};

TEST_F(VoiceServerControl, TheIdentityIsStoredOnceAndKept) {
    ASSERT_TRUE(storedIdentity().isEmpty());
    ASSERT_TRUE(controller->initializeAudioClientLib());
    const QString identity = storedIdentity();
    EXPECT_FALSE(identity.isEmpty());
    EXPECT_EQ(AUDIOClient::Instance()->getClientIdentity(), identity);

    // A fresh start with the identity stored: the same one is used and nothing is written.
    AUDIOClient::Delete();
    AUDIOPlugin::Delete();
    const QDateTime written = QFileInfo(home.settingsFile()).lastModified();
    ASSERT_TRUE(controller->initializeAudioClientLib());
    EXPECT_EQ(AUDIOClient::Instance()->getClientIdentity(), identity);
    EXPECT_EQ(storedIdentity(), identity);
    EXPECT_EQ(QFileInfo(home.settingsFile()).lastModified(), written);
}

TEST_F(VoiceServerControl, LeavingAndEndingDisconnectWithTheirQuitMessages) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(controller->initializeAudioClientLib());
    LogCapture log;
    controller->getSessionCommunicator().setSessionID(123456);

    ASSERT_TRUE(connect(server, "leaver"));
    const uint16_t leaver = server.clientByNickname("leaver");
    controller->onAudioSessionLeave();
    ASSERT_TRUE(serveEventsUntil([&] { return server.quitMessage(leaver).has_value(); }, 30000));
    EXPECT_EQ(*server.quitMessage(leaver), "Leaving");
    EXPECT_TRUE(log.contains(QStringLiteral("-------- LEAVE AUDIO SESSION: 123456")));
    // The connection ends on the library's own thread, soon after the server heard the quit.
    EXPECT_TRUE(serveEventsUntil([] { return !AUDIOClient::Instance()->isConnected(); }, 30000));

    ASSERT_TRUE(connect(server, "ender"));
    const uint16_t ender = server.clientByNickname("ender");
    controller->onAudioSessionEnd();
    ASSERT_TRUE(serveEventsUntil([&] { return server.quitMessage(ender).has_value(); }, 30000));
    EXPECT_EQ(*server.quitMessage(ender), "Ending");
    EXPECT_TRUE(log.contains(QStringLiteral("-------- END AUDIO SESSION: 123456")));
    EXPECT_FALSE(log.contains(QStringLiteral("Vesk::audioSessionEnd: Server disconnection error")));
}

// Bob joins while the server is slow to greet him and leaves before his connection is up: the
// leave finds nothing the library can stop, the log-in goes on once the server answers, and the
// connection it makes is ended with the leave's quit. The server keeps nobody.
TEST_F(VoiceServerControl, ALeaveWhileConnectingEndsTheConnectionOnceItIsUp) {
    std::mutex heard;
    std::vector<std::string> reports;
    LoopbackVoiceServer::Options options;
    options.report = [&](const std::string& line) {
        std::lock_guard<std::mutex> hold(heard);
        reports.push_back(line);
    };
    LoopbackVoiceServer server(options);
    const auto reported = [&](const std::string& prefix) {
        std::lock_guard<std::mutex> hold(heard);
        for (const std::string& line : reports)
            if (line.compare(0, prefix.size(), prefix) == 0)
                return line;
        return std::string();
    };
    ASSERT_TRUE(controller->initializeAudioClientLib());
    MainWindow::Instance()->registerPanel(QSharedPointer<AudioSessionPanel>::create());
    identity(7, 7);
    LogCapture log;
    server.holdLogIns(true);
    controller->onAudioSessionJoin(QStringLiteral("127.0.0.1"), QString(), server.port(), 12);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return log.contains(QStringLiteral("Vesk::onAudioServerConnecting")); }, 30000));
    controller->onAudioSessionLeave();
    EXPECT_TRUE(log.contains(QStringLiteral("AUDIOClient::disconnectServer: server not connected!")));

    server.holdLogIns(false);
    ASSERT_TRUE(serveEventsUntil([&] { return !reported("quit ").empty(); }, 30000))
        << reported("join ");
    EXPECT_EQ(reported("quit "), "quit 1 7: Leaving");
    EXPECT_TRUE(server.clients().empty());
    EXPECT_TRUE(serveEventsUntil([] { return !AUDIOClient::Instance()->isConnected(); }, 30000));
}

} // namespace
