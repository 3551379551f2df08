// The voice client's life: initialising with and without an identity, connecting to the loopback
// voice server and away from it, the look-ups of a connection, and the end.
#include "tests/support/logcapture.h"
#include "tests/voice/clienttesting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <atomic>
#include <thread>

using namespace clienttesting;
using namespace voicetesting;

namespace {

// The fixture adds nothing to ClientTest and uses its client, recorder and helpers.
class ClientLifecycle : public ClientTest {};

TEST_F(ClientLifecycle, InitialiseCreatesAnIdentityWhenGivenNoneAndKeepsAGivenOne) {
    bool ok = false;
    // Given an empty identity, initialise creates one, reports success through ok, returns it, and
    // the client keeps it.
    const QString fresh = initialise(QString(), ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(fresh.isEmpty());
    EXPECT_EQ(client->getClientIdentity(), fresh);
    EXPECT_TRUE(client->isInitialised());
    EXPECT_FALSE(client->getClientLibVersion().isEmpty());

    // The next run of the program hands the stored identity back: it is kept, none is made.
    AUDIOClient::Delete();
    recorder.reset();
    client = AUDIOClient::Instance();
    recorder = std::make_unique<Recorder>(client);
    bool keptOk = false;
    QObject context;
    QStringList callsAfterInit;
    // The call record is cleared synchronously once the library reports its initialisation. The
    // check below therefore covers only what happens after that point, where an identity would be
    // created. Every StandIn() reads and clears the same shared record.
    QObject::connect(
        AUDIOPlugin::Instance(), &AUDIOPlugin::libInitStatusChanged, &context,
        [](uint) { StandIn().clearCalls(); }, Qt::DirectConnection);
    EXPECT_EQ(initialise(fresh, keptOk), fresh);
    EXPECT_TRUE(keptOk);
    EXPECT_EQ(client->getClientIdentity(), fresh);
    EXPECT_FALSE(StandIn().calls().contains(QStringLiteral("createIdentity")));
}

TEST_F(ClientLifecycle, ASecondInitialiseNeitherReloadsNorConnectsTwice) {
    LoopbackVoiceServer server;
    bool ok = false;
    const QString identity = initialise(QString(), ok);
    ASSERT_TRUE(ok);
    const QString library = AUDIOPlugin::Instance()->libraryPath();
    const QDateTime written = QFileInfo(library).lastModified();
    // From here on, every library call counts against the second initialise, which must make none
    // and must leave the library file's modification time unchanged.
    StandIn().clearCalls();

    bool again = false;
    EXPECT_EQ(initialise(identity, again), identity);
    EXPECT_TRUE(again);
    EXPECT_TRUE(StandIn().calls().isEmpty()) << StandIn().calls().join(',').toStdString();
    EXPECT_EQ(QFileInfo(library).lastModified(), written);

    ASSERT_TRUE(connectTo(server));
    // Settle: whatever else was on its way has arrived.
    ASSERT_TRUE(waitFor([&] { return recorder->events().size() >= 4; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder->statuses(),
              QStringList({"connecting", "connected", "establishing", "established"}));
}

TEST_F(ClientLifecycle, ConnectBeforeInitialiseFailsAndSpawnsNothing) {
    LogCapture log;
    QString channelPassword;
    // Without initialisation the connect is refused before any handler exists, and the own client
    // id stays 0.
    EXPECT_FALSE(client->connectServer("127.0.0.1", "alice", "", channelPassword, 1));
    EXPECT_FALSE(client->hasServerConnectionHandlerID());
    EXPECT_TRUE(log.contains("AUDIOClient::connectServer: library not initialised!"));
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(client->getClientID(), 0);
}

TEST_F(ClientLifecycle, WithAFailedIdentityAHandlerIsSpawnedAndTheConnectionRefused) {
    QObject context;
    // Right after the library's initialisation, before the identity is asked for.
    QObject::connect(
        AUDIOPlugin::Instance(), &AUDIOPlugin::libInitStatusChanged, &context,
        [](uint status) {
            // The identity creation is made to fail only on status 0, which marks the moment right
            // after library initialisation. The library itself still counts as initialised.
            if (status == 0)
                StandIn().failNext("createIdentity", 0x0005);
        },
        Qt::DirectConnection);
    LogCapture log;
    bool ok = true;
    EXPECT_TRUE(initialise(QString(), ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(client->isInitialised());
    EXPECT_TRUE(log.contains("AUDIOClient::Initialise: Error creating identity: 5"));

    QString channelPassword;
    // Unlike the uninitialised case, a handler is spawned here, and the connect is refused only
    // afterwards for the missing identity.
    EXPECT_FALSE(client->connectServer("127.0.0.1", "alice", "", channelPassword, 1));
    EXPECT_TRUE(client->hasServerConnectionHandlerID());
    EXPECT_TRUE(log.contains("AUDIOClient::connectServer: clientIdentity not initialised!"));
}

TEST_F(ClientLifecycle, StatusesArriveInOrderOnTheClientsThreadAndTheLookUpsAnswer) {
    LoopbackVoiceServer::Options options;
    options.welcome = "Hello from the test";
    LoopbackVoiceServer server(options);
    ASSERT_TRUE(connectTo(server));
    EXPECT_EQ(recorder->statuses(),
              QStringList({"connecting", "connected", "establishing", "established"}));
    // The recorder notes the thread each status reached it on. All four must be the client's own
    // thread.
    const QList<QThread*> threads = recorder->statusThreads();
    ASSERT_EQ(threads.size(), 4);
    for (QThread* thread : threads)
        EXPECT_EQ(thread, client->thread());
    EXPECT_EQ(client->getServerWelcomeMessage(), QStringLiteral("Hello from the test"));
    EXPECT_EQ(client->getClientID(), ownId(server));
    EXPECT_NE(client->getClientID(), 0);
}

TEST_F(ClientLifecycle, AWrongPasswordEndsDisconnected) {
    LoopbackVoiceServer::Options options;
    options.password = "right";
    LoopbackVoiceServer server(options);
    bool ok = false;
    initialise(QString(), ok);
    QString channelPassword;
    // The connect request itself is accepted. The wrong password shows only later as a disconnect
    // with no "established" status.
    ASSERT_TRUE(
        client->connectServer("127.0.0.1", "alice", "wrong", channelPassword, server.port()));
    ASSERT_TRUE(waitFor([&] { return recorder->count("disconnected") > 0; }));
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(recorder->count("established"), 0);
}

TEST_F(ClientLifecycle, DuringASecondConnectTheNewHandlerIsNotConnectedUntilItSaysSo) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    const quint64 first = client->serverConnectionHandler();
    const uint16_t firstId = ownId(server);

    // The second request goes to a server that never answers, so the new handler stays short of
    // status 2 for as long as the test looks.
    SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    recorder->clear();
    QString channelPassword;
    // A second connect gets a new handler id. isConnected follows the new handler, so it is false
    // although the first connection had been established.
    ASSERT_TRUE(client->connectServer("127.0.0.1", "alice", "", channelPassword, silent.port()));
    const quint64 second = client->serverConnectionHandler();
    EXPECT_NE(second, first);
    EXPECT_FALSE(client->isConnected());
    // The first connection went with its handler.
    EXPECT_TRUE(waitFor([&] { return server.channelOf(firstId).empty(); }));
    ASSERT_TRUE(waitFor([&] { return recorder->count("connecting") > 0; }))
        << recorder->events().join(",").toStdString();

    // A late "established" of the first handler, recorded as the loader records every status,
    // neither reads as the new connection's nor reaches the receivers.
    LogCapture log;
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    // The late status is both stored for the first handler and emitted, as the loader does for a
    // real callback. The client must neither count it nor pass it on, and must log it as belonging
    // to an earlier handler.
    loader->recordConnectStatus(first, AUDIOPlugin::STATUS_CONNECTION_ESTABLISHED);
    emit loader->audioplugin_onConnectStatusChangeEvent_Callback(first, 4, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(recorder->count("established"), 0);
    EXPECT_TRUE(log.contains("AUDIOClient::onConnectStatusChange_Event: status 4 of an earlier "
                             "handler"));

    // Once the new handler itself reports status 2, it counts.
    loader->recordConnectStatus(second, AUDIOPlugin::STATUS_CONNECTED);
    EXPECT_TRUE(client->isConnected());
    loader->recordConnectStatus(second, AUDIOPlugin::STATUS_CONNECTING);
    EXPECT_FALSE(client->isConnected());
}

TEST_F(ClientLifecycle, AStatusOfAnEarlierHandlerIsDroppedAndNeverReadsAsConnected) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    const quint64 current = client->serverConnectionHandler();
    recorder->clear();
    LogCapture log;
    // An "established" of some other handler, recorded by the loader as its callback does.
    AUDIOPlugin::Instance()->recordConnectStatus(current + 1, 4);
    emit AUDIOPlugin::Instance()->audioplugin_onConnectStatusChangeEvent_Callback(current + 1, 4,
                                                                                  0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder->events().isEmpty());
    EXPECT_TRUE(log.contains("dropped"));
}

TEST_F(ClientLifecycle, DisconnectWhileNotConnectedLogsAndSucceeds) {
    bool ok = false;
    initialise(QString(), ok);
    LogCapture log;
    // Leaving while not connected still reports success, and it only logs that no server was
    // connected.
    EXPECT_TRUE(client->disconnectServer("bye"));
    EXPECT_TRUE(log.contains("AUDIOClient::disconnectServer: server not connected!"));
}

TEST_F(ClientLifecycle, DisconnectStopsTheConnectionWithItsMessage) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    const uint16_t id = ownId(server);
    EXPECT_TRUE(client->disconnectServer("Leaving"));
    ASSERT_TRUE(waitFor([&] { return server.quitMessage(id).has_value(); }));
    EXPECT_EQ(*server.quitMessage(id), "Leaving");
    ASSERT_TRUE(waitFor([&] { return recorder->count("disconnected") > 0; }));
    EXPECT_FALSE(client->isConnected());
    // The handler id outlives the disconnect. Only the connection ends.
    EXPECT_TRUE(client->hasServerConnectionHandlerID());
}

// A second leave right after the first, before the end of the connection has been reported
// here: the connection is over, which is what the leave asks for, and nothing is critical.
TEST_F(ClientLifecycle, ADisconnectBeforeTheEndOfTheLastOneIsReportedSucceedsQuietly) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    LogCapture log;
    EXPECT_TRUE(client->disconnectServer("Leaving"));
    // The second leave comes before the first end has been reported. It must also return true, and
    // no failure may be logged.
    EXPECT_TRUE(client->disconnectServer("Leaving"));
    EXPECT_FALSE(log.contains("failed to disconnect")) << log.messages().join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return recorder->count("disconnected") > 0; }));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(ClientLifecycle, DestroyingAConnectedClientSaysLeavingAndRemovesTheLibrary) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    const uint16_t id = ownId(server);
    const QString library = AUDIOPlugin::Instance()->libraryPath();
    const QString backend = AUDIOPlugin::Instance()->soundBackendPath();
    ASSERT_TRUE(QFileInfo::exists(library));
    // The recorder goes first because it was made for the client that Delete destroys.
    recorder.reset();
    AUDIOClient::Delete();
    ASSERT_TRUE(waitFor([&] { return server.quitMessage(id).has_value(); }));
    EXPECT_EQ(*server.quitMessage(id), "Leaving");
    // Destroying a connected client sends the quit message "Leaving", clears the loader used for
    // callbacks, and removes both the library file and the sound backend file.
    EXPECT_EQ(AUDIOPlugin::existingForCallbacks(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(library));
    EXPECT_FALSE(QFileInfo::exists(backend));
    // A second Delete does nothing.
    AUDIOClient::Delete();
    // The pointer is cleared because the instance it named is gone.
    client = nullptr;
}

TEST_F(ClientLifecycle, ATestSeamPutsAnotherClientInPlace) {
    AUDIOClient other;
    AUDIOClient* own = client;
    // Instance() returns whatever was put in place, and the fixture's own client is restored
    // before other goes out of scope.
    AUDIOClient::setInstanceForTesting(&other);
    EXPECT_EQ(AUDIOClient::Instance(), &other);
    AUDIOClient::setInstanceForTesting(own);
    EXPECT_EQ(AUDIOClient::Instance(), own);
}

} // namespace

namespace {

TEST_F(ClientLifecycle, AStatusWhileTheLibraryIsNotInitialisedIsOnlyLogged) {
    LogCapture log;
    // The event handler is called directly on a client whose library was never initialised, so
    // nothing reaches the recorder and only a log line results.
    client->ts3client_onConnectStatusChange_Event(0, 2, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder->events().isEmpty());
    EXPECT_TRUE(log.contains("AUDIOClient::onConnectStatusChange_Event: library not initialised!"));
}

TEST_F(ClientLifecycle, ThePlaybackShutdownReportWakesAWaitingClose) {
    std::atomic<bool> waiting{false};
    std::atomic<bool> woke{false};
    // The closer sets waiting while it holds the mutex and releases the mutex only inside wait.
    std::thread closer([&] {
        std::unique_lock<std::mutex> lock(client->playbackShutdownMutex);
        waiting = true;
        client->playbackShutdownDone.wait(lock);
        woke = true;
    });
    ASSERT_TRUE(waitFor([&] { return waiting.load(); }));
    {
        // Once this is ours, the closer is inside its wait.
        std::lock_guard<std::mutex> lock(client->playbackShutdownMutex);
    }
    client->ts3client_onPlaybackShutdownCompleteEvent_Event();
    EXPECT_TRUE(waitFor([&] { return woke.load(); }));
    // If the report did not wake the closer, it is woken here so that join cannot hang.
    if (!woke.load())
        client->playbackShutdownDone.notify_all();
    closer.join();
}

} // namespace
