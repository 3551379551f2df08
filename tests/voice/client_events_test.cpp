// The voice client's signals, from events of the loopback voice server's scripted clients and,
// where the server has no such event, from the loader's signal emitted by the test.
#include "tests/support/logcapture.h"
#include "tests/voice/clienttesting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSet>
#include <QThread>

#include <algorithm>

using namespace clienttesting;
using namespace voicetesting;

namespace {

class ClientEvents : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        ASSERT_TRUE(connectTo(server));
        own = ownId(server);
        ownText = QString::number(own);
        handler = client->serverConnectionHandler();
        recorder->clear();
    }
    // Waits until an event starting with `prefix` has arrived; all of them.
    QStringList await(const QString& prefix, int count = 1) {
        waitFor([&] { return recorder->startingWith(prefix).size() >= count; });
        return recorder->startingWith(prefix);
    }
    LoopbackVoiceServer server;
    uint16_t own = 0;
    QString ownText;
    quint64 handler = 0;
};

TEST_F(ClientEvents, ChannelsCreatedEditedAndDeletedByAnotherClientCarryNames) {
    const uint16_t bob = server.addClient("bob");
    ASSERT_EQ(server.createChannel(bob, "Bobs", "", 0, true), 0u);
    EXPECT_EQ(await("created "), QStringList({"created Bobs||bob"}));

    pvsdk::Properties topic;
    topic.texts[PVSDK_CHANNEL_TOPIC] = "news";
    ASSERT_EQ(server.editChannel(bob, "Bobs", topic), 0u);
    EXPECT_EQ(await("edited "), QStringList({"edited false"}));
    EXPECT_EQ(await("update "), QStringList({"update false"}));

    // The own client joins it: an edit of that channel is an edit of the own channel.
    recorder->clear();
    ASSERT_TRUE(client->channelJoin(QStringLiteral("Bobs"), QString()));
    EXPECT_EQ(await("move "), QStringList({"move " + ownText + "|Lobby|Bobs|true"}));
    pvsdk::Properties more;
    more.texts[PVSDK_CHANNEL_TOPIC] = "more news";
    ASSERT_EQ(server.editChannel(bob, "Bobs", more), 0u);
    EXPECT_EQ(await("edited "), QStringList({"edited true"}));

    // The channel's creator sends the own client back, with the mover's id as text.
    ASSERT_EQ(server.move(bob, own, "Lobby"), 0u);
    EXPECT_EQ(await("moved "),
              QStringList({"moved " + ownText + "|Bobs|Lobby|" + QString::number(bob) + "||true"}));

    // Renamed, then deleted: the announcement carries the name it had last.
    recorder->clear();
    pvsdk::Properties rename;
    rename.texts[PVSDK_CHANNEL_NAME] = "Bobs2";
    ASSERT_EQ(server.editChannel(bob, "Bobs", rename), 0u);
    await("edited ");
    ASSERT_EQ(server.deleteChannel(bob, "Bobs2", false), 0u);
    EXPECT_EQ(await("deleted "), QStringList({"deleted Bobs2|bob"}));
}

TEST_F(ClientEvents, MovesAndKicksCarryDecimalIdsAndTheirMessages) {
    const uint16_t bob = server.addClient("bob");
    const uint16_t carol = server.addClient("carol");
    const QString b = QString::number(bob);
    const QString c = QString::number(carol);
    ASSERT_EQ(server.createChannel(bob, "Room", "", 0, true), 0u);
    await("created ");
    recorder->clear();
    ASSERT_EQ(server.move(carol, carol, "Room"), 0u);
    EXPECT_EQ(await("move "), QStringList({"move " + c + "|Lobby|Room|false"}));
    ASSERT_EQ(server.kick(bob, carol, false, "out you go"), 0u);
    EXPECT_EQ(await("kickChannel "),
              QStringList({"kickChannel " + c + "|Room|Lobby|" + b + "|out you go|false"}));

    // A kick from the server leaves no new channel: nothing is said about it.
    ASSERT_EQ(server.move(carol, carol, "Room"), 0u);
    await("move ", 2);
    ASSERT_EQ(server.kick(bob, carol, true, "gone"), 0u);
    ASSERT_TRUE(waitFor([&] { return server.channelOf(carol).empty(); }));
    // Client 12 sent away by client 3, as the library reports it with a channel to go to.
    const quint64 lobby = server.channelId("Lobby");
    const quint64 room = server.channelId("Room");
    emit AUDIOPlugin::Instance()->audioplugin_onClientKickFromServerEvent_Callback(
        handler, 12, room, lobby, 0, 3, "three", "uid3", "bye");
    EXPECT_EQ(await("kickServer "), QStringList({"kickServer 12|Room|Lobby|3|bye|false"}));

    // A channel moved under another by client 5.
    emit AUDIOPlugin::Instance()->audioplugin_onChannelMoveEvent_Callback(handler, room, lobby, 5,
                                                                          "five", "uid5");
    EXPECT_EQ(await("channelMove "), QStringList({"channelMove Room|Lobby|5"}));
    // A top-level channel's parent is an empty name; an unreadable channel says nothing.
    emit AUDIOPlugin::Instance()->audioplugin_onNewChannelEvent_Callback(handler, room, 0);
    emit AUDIOPlugin::Instance()->audioplugin_onNewChannelEvent_Callback(handler, 999, 0);
    EXPECT_EQ(await("newChannel "), QStringList({"newChannel Room|"}));
}

TEST_F(ClientEvents, ClientsEnteringAndLeavingTheServerComeFromAndGoToNoChannelWithoutAnError) {
    LogCapture log;
    const uint16_t dave = server.addClient("dave");
    const QString d = QString::number(dave);
    EXPECT_EQ(await("move "), QStringList({"move " + d + "||Lobby|false"}));
    ASSERT_EQ(server.leave(dave, "bye"), 0u);
    EXPECT_EQ(await("move ", 2).value(1), "move " + d + "|Lobby||false");
    EXPECT_FALSE(log.contains("channelID is 0")) << log.messages().join('\n').toStdString();
}

TEST_F(ClientEvents, ATalkingClientStartsAndStops) {
    // Voice is heard, and talking seen, through an open playback device.
    ASSERT_EQ(AUDIOPlugin::Instance()->ts3client_openPlaybackDevice(handler, "", "null_output"),
              0u);
    const uint16_t bob = server.addClient("bob");
    const QString b = QString::number(bob);
    // Behind the plain filter byte, as our packet hook expects every voice packet.
    ASSERT_EQ(server.talk(bob, true), 0u);
    EXPECT_EQ(await("talk "), QStringList({"talk " + b + "|true|0|false"}));
    server.stopTalking(bob);
    EXPECT_EQ(await("talk ", 2),
              QStringList({"talk " + b + "|true|0|false", "talk " + b + "|false|0|false"}));
}

TEST_F(ClientEvents, OnlyTheFiveStatusesAndRealTalkStatusesAreSignalled) {
    LogCapture log;
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    emit loader->audioplugin_onConnectStatusChangeEvent_Callback(handler, 5, 0);
    emit loader->audioplugin_onConnectStatusChangeEvent_Callback(handler, -1, 0);
    emit loader->audioplugin_onTalkStatusChangeEvent_Callback(handler, 2, 0, own);
    // A marker that comes after them in the same queue.
    emit loader->audioplugin_onTalkStatusChangeEvent_Callback(handler, 1, 0, own);
    EXPECT_EQ(await("talk "), QStringList({"talk " + ownText + "|true|0|true"}));
    EXPECT_EQ(recorder->events(), QStringList({"talk " + ownText + "|true|0|true"}));
    EXPECT_EQ(log.count("AUDIOClient::onConnectStatusChange_Event: unknown status received! "
                        "errorNumber: 0 Description: "),
              2);
}

TEST_F(ClientEvents, ServerStopWithoutAMessageSaysADash) {
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    emit loader->audioplugin_onServerStopEvent_Callback(handler, QString());
    emit loader->audioplugin_onServerStopEvent_Callback(handler, QStringLiteral("maintenance"));
    EXPECT_EQ(await("stop ", 2), QStringList({"stop -", "stop maintenance"}));

    // The real stop ends the connection.
    server.stop("");
    ASSERT_TRUE(waitFor([&] { return recorder->count("disconnected") > 0; }));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(ClientEvents, AServerStopSentBeforeTheDisconnectArrivesThoughTheConnectionIsGoneByThen) {
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    // As the library reports a stop: the message, then the end of the connection, both handled
    // after the connection is gone.
    emit loader->audioplugin_onServerStopEvent_Callback(handler, QStringLiteral("maintenance"));
    ASSERT_TRUE(client->disconnectServer("bye"));
    ASSERT_TRUE(waitFor([&] { return recorder->count("disconnected") > 0; }));
    EXPECT_EQ(recorder->startingWith("stop "), QStringList({"stop maintenance"}));
}

TEST_F(ClientEvents, OwnEventsSentBeforeTheDisconnectAreStillOwnWithoutAnError) {
    LogCapture log;
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    const quint64 lobby = server.channelId("Lobby");
    // Sent while connected, handled after the library has ended the connection: the client's
    // own id and the channel's name are the ones read while it stood.
    emit loader->audioplugin_onTalkStatusChangeEvent_Callback(handler, 0, 0, own);
    emit loader->audioplugin_onClientMoveEvent_Callback(handler, own, lobby, 0, 0, "leaving");
    ASSERT_TRUE(client->disconnectServer("bye"));
    ASSERT_TRUE(waitFor([&] { return recorder->count("disconnected") > 0; }));
    EXPECT_EQ(recorder->startingWith("talk "), QStringList({"talk " + ownText + "|false|0|true"}));
    EXPECT_EQ(recorder->startingWith("move "), QStringList({"move " + ownText + "|Lobby||true"}));
    EXPECT_FALSE(log.contains("failed to get")) << log.messages().join('\n').toStdString();
}

// The library forgets a channel as soon as the server deletes it, before the client has handled
// the events it queued while the channel stood: such an event names the channel as it was, and
// no error is logged for it.
TEST_F(ClientEvents, AnEventQueuedBeforeItsChannelWasDeletedNamesItWithoutAnError) {
    const uint16_t bob = server.addClient("bob");
    ASSERT_EQ(server.createChannel(bob, "Bobs", "", 0, true), 0u);
    EXPECT_EQ(await("created "), QStringList({"created Bobs||bob"}));
    const quint64 bobs = server.channelId("Bobs");
    const quint64 lobby = server.channelId("Lobby");
    recorder->clear();
    LogCapture log;
    // Bob's move out of the channel, queued while it stood; this thread handles no queued event
    // until the library has forgotten the channel.
    emit AUDIOPlugin::Instance()->audioplugin_onClientMoveEvent_Callback(handler, bob, bobs, lobby,
                                                                         0, "");
    ASSERT_EQ(server.deleteChannel(bob, "Bobs", false), 0u);
    QElapsedTimer clock;
    clock.start();
    while (client->getChannelListAsInt().contains(bobs) && clock.elapsed() < 20000)
        QThread::msleep(10);
    ASSERT_FALSE(client->getChannelListAsInt().contains(bobs));
    EXPECT_EQ(await("move "), QStringList({"move " + QString::number(bob) + "|Bobs|Lobby|false"}));
    EXPECT_EQ(await("deleted "), QStringList({"deleted Bobs|bob"}));
    EXPECT_FALSE(log.contains("failed to get")) << log.messages().join('\n').toStdString();
}

TEST_F(ClientEvents, EventsAfterADisconnectAreDropped) {
    ASSERT_TRUE(client->disconnectServer("bye"));
    ASSERT_TRUE(waitFor([&] { return recorder->count("disconnected") > 0; }));
    recorder->clear();
    LogCapture log;
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    const quint64 lobby = server.channelId("Lobby");
    emit loader->audioplugin_onNewChannelEvent_Callback(handler, lobby, 0);
    emit loader->audioplugin_onClientMoveEvent_Callback(handler, 7, lobby, lobby, 0, "");
    emit loader->audioplugin_onTalkStatusChangeEvent_Callback(handler, 1, 0, 7);
    emit loader->audioplugin_onServerStopEvent_Callback(handler, QString());
    emit loader->audioplugin_onSoundDeviceListChangedEvent_Callback(1);
    EXPECT_EQ(await("devices "), QStringList({"devices 1"}));
    EXPECT_EQ(recorder->events(), QStringList({"devices 1"}));
    EXPECT_TRUE(log.contains("AUDIOClient::onNewChannelEvent_Event: server not connected!"));
    EXPECT_TRUE(log.contains("AUDIOClient::onClientMoveEvent_Callback: server not connected!"));
    EXPECT_TRUE(
        log.contains("AUDIOClient::onTalkStatusChangeEvent_Callback: server not connected!"));
    EXPECT_TRUE(log.contains("AUDIOClient::onServerStopEvent_Callback: server not connected!"));
}

TEST_F(ClientEvents, OwnClientMovedToNoChannelAndMovedEventsWithoutADestination) {
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    const quint64 lobby = server.channelId("Lobby");
    emit loader->audioplugin_onClientMoveMovedEvent_Callback(handler, own, lobby, 0, 0, 3, "x",
                                                             "uid", "nowhere");
    emit loader->audioplugin_onClientKickFromChannelEvent_Callback(handler, own, lobby, 0, 0, 3,
                                                                   "x", "uid", "nowhere");
    emit loader->audioplugin_onClientMoveEvent_Callback(handler, own, lobby, 0, 0, "dropped text");
    EXPECT_EQ(await("move "), QStringList({"move " + ownText + "|Lobby||true"}));
    EXPECT_EQ(recorder->events(), QStringList({"move " + ownText + "|Lobby||true"}));
}

TEST_F(ClientEvents, VoiceBuffersReachADirectReceiverOnTheLibrarysThreadUnchanged) {
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    std::mutex mutex;
    QList<QSharedPointer<QByteArray>> fromLoader;
    QObject context;
    for (auto signal : {&AUDIOPlugin::audioplugincap_signal, &AUDIOPlugin::audiopluginspk_signal})
        QObject::connect(
            loader, signal, &context,
            [&](QSharedPointer<QByteArray> buffer, int, int) {
                // Every buffer, however long a loaded machine takes to play the first: the
                // recorder's may come from any of them.
                std::lock_guard<std::mutex> lock(mutex);
                fromLoader.append(buffer);
            },
            Qt::DirectConnection);
    ASSERT_EQ(loader->ts3client_openPlaybackDevice(handler, "", "null_output"), 0u);
    ASSERT_EQ(loader->ts3client_openCaptureDevice(handler, "", "test_tone"), 0u);
    ASSERT_EQ(loader->ts3client_activateCaptureDevice(handler), 0u);
    ASSERT_TRUE(
        waitFor([&] { return !recorder->captured().isEmpty() && !recorder->played().isEmpty(); }));
    ASSERT_EQ(loader->ts3client_closeCaptureDevice(handler), 0u);
    ASSERT_EQ(loader->ts3client_closePlaybackDevice(handler), 0u);
    // The library's thread hands a buffer to the client's receivers before this one, so the
    // recorder may hold a buffer whose hand-over here is still under way: wait for it.
    const auto handedOverNow = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        QSet<const QByteArray*> buffers;
        for (const QSharedPointer<QByteArray>& buffer : fromLoader)
            buffers.insert(buffer.data());
        return buffers;
    };
    waitFor([&] {
        const QSet<const QByteArray*> buffers = handedOverNow();
        for (const auto& list : {recorder->captured(), recorder->played()})
            for (const Recorder::Voice& voice : list)
                if (!buffers.contains(voice.buffer.data()))
                    return false;
        return true;
    });
    const QSet<const QByteArray*> handedOver = handedOverNow();
    // Counted, so that a fault shows once, not once for each of thousands of buffers.
    int onClientThread = 0, notHandedOver = 0, wrongSize = 0, voices = 0;
    for (const auto& list : {recorder->captured(), recorder->played()}) {
        for (const Recorder::Voice& voice : list) {
            ++voices;
            onClientThread += voice.thread == client->thread();
            notHandedOver += !handedOver.contains(voice.buffer.data());
            wrongSize += voice.buffer->size() != voice.samples * voice.channels * 2;
        }
    }
    EXPECT_EQ(onClientThread, 0) << "of " << voices;
    EXPECT_EQ(notHandedOver, 0) << "of " << voices;
    EXPECT_EQ(wrongSize, 0) << "of " << voices;
}

} // namespace

namespace {

TEST(ClientMetaObject, TwentySignalsThenSeventeenSlotsInTheirOrder) {
    const QMetaObject& meta = tools::ts3sdk::AUDIOClient::staticMetaObject;
    const QStringList expected = {"ts3client_disconnected",
                                  "ts3client_connecting",
                                  "ts3client_connected",
                                  "ts3client_connection_establishing",
                                  "ts3client_connection_established",
                                  "ts3client_onNewChannel_Event",
                                  "ts3client_onNewChannelCreated_Event",
                                  "ts3client_onDelChannel_Event",
                                  "ts3client_onChannelMove_Event",
                                  "ts3client_onClientMove_Event",
                                  "ts3client_onClientMoveMoved_Event",
                                  "ts3client_onClientKickFromChannel_Event",
                                  "ts3client_onClientKickFromServer_Event",
                                  "ts3client_onTalkStatusChange_Event",
                                  "ts3client_onUpdateChannel_Event",
                                  "ts3client_onUpdateChannelEdited_Event",
                                  "ts3client_onServerStop_Event",
                                  "ts3client_onSoundDeviceListChanged_Signal",
                                  "ts3client_onEditCapturedVoiceDataEvent_Signal",
                                  "ts3client_onEditMixedPlaybackVoiceDataEvent_Signal",
                                  "ts3client_onConnectStatusChange_Event",
                                  "ts3client_onNewChannel_Event",
                                  "ts3client_onNewChannelCreated_Event",
                                  "ts3client_onDelChannel_Event",
                                  "ts3client_onChannelMove_Event",
                                  "ts3client_onUpdateChannel_Event",
                                  "ts3client_onUpdateChannelEdited_Event",
                                  "ts3client_onClientMove_Event",
                                  "ts3client_onClientMoveMoved_Event",
                                  "ts3client_onClientKickFromChannel_Event",
                                  "ts3client_onClientKickFromServer_Event",
                                  "ts3client_onServerStop_Event",
                                  "ts3client_onTalkStatusChange_Event",
                                  "ts3client_onSoundDeviceListChanged_Event",
                                  "ts3client_onPlaybackShutdownCompleteEvent_Event",
                                  "ts3client_onEditCapturedVoiceData_Event",
                                  "ts3client_onEditMixedPlaybackVoiceData_Event"};
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(QString::fromLatin1(method.name()), expected[i]) << i;
        EXPECT_EQ(method.methodType(), i < 20 ? QMetaMethod::Signal : QMetaMethod::Slot) << i;
    }
    const int info = meta.indexOfClassInfo("Version");
    ASSERT_GE(info, 0);
    EXPECT_STREQ(meta.classInfo(info).value(), "1.0.0");
}

} // namespace
