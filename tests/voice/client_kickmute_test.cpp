// The voice client's clients of a channel on the loopback voice server: the lists of decimal
// names, kicking a scripted client, muting others and the own microphone and loudspeaker.
#include "tests/support/logcapture.h"
#include "tests/voice/clienttesting.h"

using namespace clienttesting;
using namespace voicetesting;

namespace {

class ClientKickMute : public ClientTest {
protected:
    // Connected, in a channel of its own creation, with two scripted clients there.
    void SetUp() override {
        ClientTest::SetUp();
        ASSERT_TRUE(connectTo(server));
        standIn = std::make_unique<StandIn>();
        ASSERT_TRUE(standIn->valid());
        own = ownId(server);
        // The channel gets the password "pw", which the join below and the scripted clients' moves
        // reuse. The loop waits until the name resolves to an id, because the client only knows
        // the new channel once the server's answer has arrived.
        ASSERT_TRUE(client->createChannel(kChannel, "", "", "pw", 2, 7, 8));
        ASSERT_TRUE(waitFor([&] {
            unsigned long long id = 0;
            return client->getChannelIDFromChannelNames(kChannel, id);
        }));
        ASSERT_TRUE(client->channelJoin(kChannel, "pw"));
        // Joining is only settled once the server itself places the own client in the channel. The
        // client's acceptance of the request does not settle it.
        ASSERT_TRUE(waitFor([&] { return server.channelOf(own) == kChannel.toStdString(); }));
        // Each scripted client is added on the server and moved into the channel with the same
        // password. A move result of 0 counts as success. Their ids go into others in loop order,
        // so others[0] is bob and others[1] is carol.
        for (const char* nick : {"bob", "carol"}) {
            const uint16_t id = server.addClient(nick);
            ASSERT_EQ(server.move(id, id, kChannel.toStdString(), "pw"), 0u);
            others.append(id);
        }
        // Every test starts only after the client's own view of the channel shows all three
        // members, so no test races the server's announcements.
        ASSERT_TRUE(
            waitFor([&] { return client->getChannelClientIDsList(channel()).size() == 3; }));
    }
    void TearDown() override {
        // The standIn member is released before the base class tears the client down.
        standIn.reset();
        ClientTest::TearDown();
    }
    // The channel id is asked of the server on every call rather than kept, so it always matches
    // the server's current view.
    unsigned long long channel() { return server.channelId(kChannel.toStdString()); }

    const QString kChannel = QStringLiteral("4711");
    LoopbackVoiceServer server;
    std::unique_ptr<StandIn> standIn;
    uint16_t own = 0;
    QList<uint16_t> others;
};

// Each client's name is its id written in decimal. Ids 1, 5 and 9 give "1", "5" and "9". The names
// list must equal the ID list in the same order, whether the channel is given by id or by name.
TEST_F(ClientKickMute, ClientListsGiveDecimalNamesInOrder) {
    QStringList expected;
    for (unsigned short id : client->getChannelClientIDsList(channel()))
        expected << QString::number(id);
    EXPECT_EQ(expected.size(), 3);
    for (uint16_t id : QList<uint16_t>{own, others[0], others[1]})
        EXPECT_TRUE(expected.contains(QString::number(id)));
    EXPECT_EQ(client->getChannelClientNamesList(channel()), expected);
    EXPECT_EQ(client->getChannelClientNamesList(kChannel), expected);

    LogCapture log;
    // A channel name the server does not know yields an empty list, and the failed id look-up is
    // logged.
    EXPECT_TRUE(client->getChannelClientNamesList(QStringLiteral("no such channel")).isEmpty());
    EXPECT_TRUE(log.contains("AUDIOClient::getChannelClientNamesList: failed to requst channel id "
                             "from server! "));
    // The next library call of that name fails with code 16. The ID list then comes back empty and
    // the log carries the code.
    standIn->failNext("getChannelClientList", 16);
    EXPECT_TRUE(client->getChannelClientIDsList(channel()).isEmpty());
    EXPECT_TRUE(log.contains("AUDIOClient::getChannelClientIDsList: failed to requst channel list "
                             "from server! error 16 = "));
}

TEST_F(ClientKickMute, TheCreatorKicksAScriptedClientFromTheServerWithAMessage) {
    const uint16_t bob = others[0];
    // What the library hears of the kick: the client can only announce kicks to a channel, so
    // the message is taken from the loader's own report.
    std::mutex mutex;
    QStringList heard;
    QObject listener; // ends the connection with the test's locals
    // With a direct connection the slot runs on whatever thread emits the kick event, so heard is
    // guarded by the mutex on both sides.
    QObject::connect(
        AUDIOPlugin::Instance(), &AUDIOPlugin::audioplugin_onClientKickFromServerEvent_Callback,
        &listener,
        [&](quint64, quint16 id, quint64, quint64, int, quint16 kicker, QString, QString,
            QString message) {
            std::lock_guard<std::mutex> lock(mutex);
            heard << QStringLiteral("%1 by %2: %3").arg(id).arg(kicker).arg(message);
        },
        Qt::DirectConnection);
    // The target is named by its decimal id. The last argument true asks for a kick from the
    // server, and false asks for a kick from the channel, as the later failed call's log shows.
    ASSERT_TRUE(client->clientKick(QString::number(bob), QStringLiteral("Bitte gehen Sie"), true));
    // A kick from the server leaves bob in no channel at all.
    ASSERT_TRUE(waitFor([&] { return server.channelOf(bob).empty(); }));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        // Exactly one event must arrive, naming bob as the kicked client and the own client as the
        // kicker, with the message unchanged.
        return heard ==
               QStringList({QStringLiteral("%1 by %2: Bitte gehen Sie").arg(bob).arg(own)});
    }));
    ASSERT_TRUE(waitFor([&] { return client->getChannelClientIDsList(channel()).size() == 2; }));

    LogCapture log;
    standIn->clearCalls();
    // None of these is a decimal id in 1..65535. They are a word, an empty string, a negative
    // number, one above 65535, and two numbers with a space between them. Each must be rejected
    // before any library request, which the cleared call record proves, and each rejection is
    // logged once per method.
    for (const QString& name : {QStringLiteral("bob"), QString(), QStringLiteral("-3"),
                                QStringLiteral("70000"), QStringLiteral("1 2")}) {
        EXPECT_FALSE(client->clientKick(name, QStringLiteral("x"), true)) << name.toStdString();
        EXPECT_FALSE(client->clientUnOrMuteOne(name, true)) << name.toStdString();
    }
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("requestClientKickFromServer")));
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("requestMuteClients")));
    EXPECT_EQ(log.count("AUDIOClient::clientKick: invalid client name!"), 5);
    EXPECT_EQ(log.count("AUDIOClient::clientUnOrMuteOne: invalid client name!"), 5);

    // The library's refusal is logged with its code.
    standIn->failNext("requestClientKickFromChannel", 23);
    // The false flag routes the kick through the channel-kick request, so failing that request
    // makes clientKick return false and log code 23.
    EXPECT_FALSE(client->clientKick(QString::number(others[1]), QStringLiteral("x"), false));
    EXPECT_TRUE(log.contains("AUDIOClient::requestClientKick: failed to request kick user from "
                             "channel! error 23 = "));
}

TEST_F(ClientKickMute, MutingOthersShowsInTheirFlag) {
    // Mute state can be read by decimal name or by numeric id. Muting bob must leave carol's flag
    // untouched.
    const QString bob = QString::number(others[0]);
    EXPECT_FALSE(client->isFlagSetClientIsMuted(bob));
    ASSERT_TRUE(client->clientUnOrMuteOne(bob, true));
    EXPECT_TRUE(client->isFlagSetClientIsMuted(bob));
    EXPECT_TRUE(client->isFlagSetClientIsMuted(others[0]));
    EXPECT_FALSE(client->isFlagSetClientIsMuted(others[1]));
    ASSERT_TRUE(client->clientUnOrMuteOne(bob, false));
    EXPECT_FALSE(client->isFlagSetClientIsMuted(bob));

    LogCapture log;
    // Between them, these four calls must produce four different messages. "0" parses to an
    // invalid id, the empty name is refused outright, "bob" does not parse, and the numeric
    // overload rejects 0 directly.
    EXPECT_FALSE(client->isFlagSetClientIsMuted(QStringLiteral("0")));
    EXPECT_FALSE(client->isFlagSetClientIsMuted(QString()));
    EXPECT_FALSE(client->isFlagSetClientIsMuted(QStringLiteral("bob")));
    EXPECT_FALSE(client->isFlagSetClientIsMuted(static_cast<unsigned short>(0)));
    EXPECT_TRUE(log.contains("AUDIOClient::isFlagSetClientIsMuted: invalid client id from name!"));
    EXPECT_TRUE(log.contains("AUDIOClient::isFlagSetClientIsMuted: empty client name received!"));
    EXPECT_TRUE(
        log.contains("AUDIOClient::isFlagSetClientIsMuted: unable to get client id from name!"));
    EXPECT_TRUE(log.contains("AUDIOClient::isFlagSetClientIsMuted: invalid client id received: 0"));
    // The unmute path logs under requestClientMuteOne with the library's code.
    standIn->failNext("requestUnmuteClients", 22);
    EXPECT_FALSE(client->requestClientUnOrMuteOne(others[0], false));
    EXPECT_TRUE(log.contains("AUDIOClient::requestClientMuteOne: failed to request unmute one "
                             "user! error 22 = "));
}

TEST_F(ClientKickMute, MutingAllHandsTheChannelsIdsWithTheOwnClient) {
    // Muting all covers every id in the channel, the own client included, and unmuting all clears
    // every one of them.
    ASSERT_TRUE(client->clientUnOrMuteAll(true));
    for (uint16_t id : QList<uint16_t>{own, others[0], others[1]})
        EXPECT_TRUE(client->isFlagSetClientIsMuted(id)) << id;
    ASSERT_TRUE(client->clientUnOrMuteAll(false));
    for (uint16_t id : QList<uint16_t>{own, others[0], others[1]})
        EXPECT_FALSE(client->isFlagSetClientIsMuted(id)) << id;

    LogCapture log;
    // A failed mute request makes the whole call fail and logs the code.
    standIn->failNext("requestMuteClients", 22);
    EXPECT_FALSE(client->clientUnOrMuteAll(true));
    EXPECT_TRUE(log.contains("AUDIOClient::clientMuteAll: failed to mute all clients!  error 22"));
}

TEST_F(ClientKickMute, OwnMutesSetTheirVariableAndTheServerSeesIt) {
    // Reads the own client's variable as the server last saw it, or -1 when the server has none
    // under that number.
    auto published = [&](uint32_t variable) {
        const auto vars = server.ownVariables(own);
        auto it = vars.find(variable);
        return it == vars.end() ? int64_t(-1) : it->second;
    };
    client->unOrMuteCaptureDevice(true);
    EXPECT_TRUE(waitFor([&] { return published(10) == 1; }));
    client->unOrMuteCaptureDevice(false);
    EXPECT_TRUE(waitFor([&] { return published(10) == 0; }));
    // Muting the own client publishes the same variable, 10, as muting the capture device. The
    // playback device publishes variable 7.
    client->clientUnOrMuteMe(true);
    EXPECT_TRUE(waitFor([&] { return published(10) == 1; }));
    client->unOrMutePlayBackDevice(true);
    EXPECT_TRUE(waitFor([&] { return published(7) == 1; }));

    // A failed set is not flushed; a failed flush is logged on its own.
    LogCapture log;
    // The call record is cleared first, so the check below only sees calls made by this failing
    // toggle.
    standIn->clearCalls();
    // When setting the variable fails, no flush follows and the set error is logged with its code.
    standIn->failNext("setClientSelfVariableAsInt", 25);
    client->unOrMuteCaptureDevice(false);
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("flushClientSelfUpdates")));
    EXPECT_TRUE(
        log.contains("AUDIOClient::unOrMuteCaptureDevice: Error toggling push-to-talk: 25"));
    // Here the set succeeds and the flush fails. That failure has its own log line carrying the
    // flush's code.
    standIn->failNext("flushClientSelfUpdates", 7);
    client->unOrMuteCaptureDevice(false);
    EXPECT_TRUE(log.contains(
        "AUDIOClient::unOrMuteCaptureDevice: Error flushing after toggling push-to-talk: 7"));
}

} // namespace
