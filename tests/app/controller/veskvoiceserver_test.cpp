// The controller's voice client against the loopback voice server: set up with the stored
// identity, and left or ended with the quit message the server records, also when the leave
// comes while the connection is still being made.
#include "tests/app/moduletap.h"

#include "resources/resources.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "tests/support/voiceserver.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/traymanager.h"
#include "voice/audioclient.h"
#include "voice/audioplugin.h"
#include "voice/ui/audiosessionpanel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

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

// Bob joins while the server is slow and leaves before his connection is up: before
// "connected" (no log-in out yet) the leave finds nothing the library can stop and the connection
// is ended with the leave's quit once the library reports it taken in ("establishing"); from
// "connected" on the library sends the quit at once. Either way the quit reaches the server
// while it still holds back the end of the log-in, and the server keeps nobody.
TEST_F(VoiceServerControl, ALeaveWhileTheConnectionIsBeingMadeEndsItWithItsQuit) {
    struct Row {
        const char* name;
        void (LoopbackVoiceServer::*hold)(bool);
        const char* reached;  // the controller's log line of the step the leave comes after
    };
    const Row rows[] = {
        {"connecting", &LoopbackVoiceServer::holdLogIns, "Vesk::onAudioServerConnecting"},
        {"connected", &LoopbackVoiceServer::holdWelcomes, "Vesk::onAudioServerConnected"},
    };
    ASSERT_TRUE(controller->initializeAudioClientLib());
    MainWindow::Instance()->registerPanel(QSharedPointer<AudioSessionPanel>::create());
    // A leave asked for is no lost connection: no help dialog comes up (one that did would be
    // closed, so that the test ends with what it found).
    int dialogs = 0;
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        ++dialogs;
        dialog.reject();
    });
    int nickname = 6;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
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
        identity(++nickname, 7);
        LogCapture log;
        (server.*row.hold)(true);
        // The server also holds back the last step of the log-in, "established".
        server.holdReady(true);
        controller->onAudioSessionJoin(QStringLiteral("127.0.0.1"), QString(), server.port(), 12);
        ASSERT_TRUE(serveEventsUntil(
            [&] { return log.contains(QString::fromLatin1(row.reached)); }, 30000));
        controller->onAudioSessionLeave();
        if (row.hold == &LoopbackVoiceServer::holdLogIns)
            EXPECT_TRUE(
                log.contains(QStringLiteral("AUDIOClient::disconnectServer: server not connected!")));

        (server.*row.hold)(false);
        const std::string quit = "quit 1 " + std::to_string(nickname) + ": Leaving";
        // A few round trips on the loopback: the bound only matters when the quit never comes.
        ASSERT_TRUE(serveEventsUntil([&] { return !reported("quit ").empty(); }, 10000))
            << reported("join ");
        EXPECT_EQ(reported("quit "), quit);
        EXPECT_TRUE(server.clients().empty());
        EXPECT_TRUE(serveEventsUntil([] { return !AUDIOClient::Instance()->isConnected(); }, 30000));
        server.holdReady(false);
        EXPECT_EQ(dialogs, 0) << log.messages().join('\n').toStdString();
    }
    MessagePrompt::setDialogHook({});
}

// Bob leaves the call and joins again before his window has handled the end of the call he
// left, as on a loaded machine: that report comes in while the new connection is still being made
// (the server holds its log-in), and it is the left connection's. No notice and no help dialog
// say the new one was lost.
TEST_F(VoiceServerControl, TheEndOfALeftCallHandledAfterTheNextJoinBeganIsNoLoss) {
    ASSERT_TRUE(controller->initializeAudioClientLib());
    MainWindow::Instance()->registerPanel(QSharedPointer<AudioSessionPanel>::create());
    int dialogs = 0;
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        ++dialogs;
        dialog.reject();
    });
    LoopbackVoiceServer server;
    identity(7, 7);
    LogCapture log;
    const QString connecting = QStringLiteral("Vesk::onAudioServerConnecting");
    controller->onAudioSessionJoin(QStringLiteral("127.0.0.1"), QString(), server.port(), 12);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return log.contains(QStringLiteral("Vesk::onAudioServerConnectionEstablished")); },
        30000));
    // He joins again as the end of the call he left is reported, before his window has handled
    // the report (his click came first), while the server holds the new log-in.
    bool rejoined = false;
    const QMetaObject::Connection rejoin = QObject::connect(
        AUDIOClient::Instance(), &AUDIOClient::ts3client_disconnected, [&] {
            if (std::exchange(rejoined, true))
                return;
            server.holdLogIns(true);
            controller->onAudioSessionJoin(QStringLiteral("127.0.0.1"), QString(), server.port(),
                                           12);
        });
    controller->onAudioSessionLeave();
    ASSERT_TRUE(serveEventsUntil([&] { return log.count(connecting) >= 2; }, 30000));
    QObject::disconnect(rejoin);
    // What the report's handling queued has run too.
    std::atomic<bool> served{false};
    QMetaObject::invokeMethod(
        controller.data(), [&served] { served = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(serveEventsUntil([&] { return served.load(); }, 30000));
    EXPECT_EQ(dialogs, 0) << log.messages().join('\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Unable to connect to the Audio Server")));

    server.holdLogIns(false);
    controller->onAudioSessionLeave();
    EXPECT_TRUE(serveEventsUntil([] { return !AUDIOClient::Instance()->isConnected(); }, 30000));
    MessagePrompt::setDialogHook({});
}

// The voice server slow to answer a quit: every way out of a call returns and the window serves
// its events while the server still holds its answer (the client still waiting for it); the
// server has the quit and keeps nobody. A join right after such a leave brings the new call up
// with neither the help dialog nor the notice of a lost connection.
TEST_F(VoiceServerControl, NoWayOutOfACallWaitsForTheServersAnswerToTheQuit) {
    struct Way {
        const char* name;
        void (*run)(Vesk&);
        const char* quit;
    };
    const Way ways[] = {
        {"leave the voice conference", [](Vesk& c) { c.onAudioSessionLeave(); }, "Leaving"},
        {"end the voice conference", [](Vesk& c) { c.onAudioSessionEnd(); }, "Ending"},
        {"leave the session", [](Vesk& c) { c.leaveSession(); }, "Leaving"},
        {"end the session", [](Vesk& c) { c.endSession(false); }, "Ending"},
    };
    LoopbackVoiceServer server;
    ASSERT_TRUE(controller->initializeAudioClientLib());
    const auto panel = QSharedPointer<AudioSessionPanel>::create();
    MainWindow::Instance()->registerPanel(panel);
    QSignalSpy notices(&controller->getTrayManager(), &TrayManager::notificatorShown);
    int dialogs = 0;
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        ++dialogs;
        dialog.reject();
    });
    int nickname = 20;
    const auto joinCall = [&]() -> uint16_t {
        identity(++nickname, 1);
        LogCapture log;
        controller->onAudioSessionJoin(QStringLiteral("127.0.0.1"), QString(), server.port(), 12);
        const std::string name = std::to_string(nickname);
        if (!serveEventsUntil(
                [&] {
                    return server.clientByNickname(name) != 0 &&
                           log.contains(QStringLiteral("Vesk::onAudioServerConnectionEstablished"));
                },
                30000))
            return 0;
        return server.clientByNickname(name);
    };

    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const uint16_t id = joinCall();
        ASSERT_NE(id, 0);
        server.holdQuitAnswers(true);
        bool served = false;
        QMetaObject::invokeMethod(
            controller.data(), [&] { way.run(*controller); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(qApp, [&] { served = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(serveEventsUntil(
            [&] { return served && server.quitMessage(id).has_value(); }, 30000));
        EXPECT_EQ(server.heldQuitsAwaited(), 1u);
        EXPECT_EQ(*server.quitMessage(id), way.quit);
        server.holdQuitAnswers(false);
        EXPECT_TRUE(serveEventsUntil(
            [&] { return server.heldQuitsAwaited() == 0 && server.clients().empty(); }, 30000));
        EXPECT_TRUE(serveEventsUntil([] { return !AUDIOClient::Instance()->isConnected(); }, 30000));
    }

    const uint16_t left = joinCall();
    ASSERT_NE(left, 0);
    server.holdQuitAnswers(true);
    controller->onAudioSessionLeave();
    const uint16_t again = joinCall();
    ASSERT_NE(again, 0);
    ASSERT_TRUE(serveEventsUntil([&] { return server.quitMessage(left).has_value(); }, 30000));
    EXPECT_EQ(server.clients(), std::vector<uint16_t>{again});
    EXPECT_TRUE(AUDIOClient::Instance()->isConnected());
    EXPECT_EQ(panel->getWidgetState(), AudioSessionPanel::AudioTools);
    server.holdQuitAnswers(false);
    serveEventsUntil([&] { return server.heldQuitsAwaited() == 0; }, 30000);
    EXPECT_EQ(dialogs, 0);
    for (const QList<QVariant>& notice : notices)
        EXPECT_NE(notice.at(0).toString(), QStringLiteral("Unable to connect to the Audio Server."));
    controller->onAudioSessionLeave();
    MessagePrompt::setDialogHook({});
}

} // namespace
