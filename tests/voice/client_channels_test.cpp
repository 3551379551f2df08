// The voice client's channels on the loopback voice server: the controller's sequence for the
// session's channel, look-ups, passwords, deleting, codec quality and the quality bar.
#include "tests/support/logcapture.h"
#include "tests/voice/clienttesting.h"

#include <QElapsedTimer>

#include <climits>

#include <cstring>
#include <functional>

using namespace clienttesting;
using namespace voicetesting;
using tools::ts3sdk::AudioQualityOptions;

namespace {

class ClientChannels : public ClientTest {};

// Serves events for `ms` milliseconds: the caller's pause, not a condition of the test.
void pause(int ms) {
    // Waits by polling the elapsed time through waitFor, so events keep being served for the whole
    // pause instead of the thread sleeping.
    QElapsedTimer timer;
    timer.start();
    waitFor([&] { return timer.elapsed() >= ms; });
}

// Walks create, join, look-ups, quality and password in this order; each step relies on the
// channel the earlier ones left in place.
TEST_F(ClientChannels, TheSessionChannelIsCreatedJoinedAndTunedAsTheControllerDoes) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    const QString own = QString::number(ownId(server));
    const QString name = QStringLiteral("123456789");
    const QString password = QStringLiteral("session-secret");

    EXPECT_EQ(client->getChannelListAsString(), QStringList({"Lobby"}));
    EXPECT_EQ(client->getClientChannelName(), QStringLiteral("Lobby"));
    // Bar value 8 maps to codec 2 and finetune 7, matching the eighth entries of the tables in the
    // QualityBar test.
    const int bar = 8;
    EXPECT_EQ(AUDIOClient::getCodecFromQualityBarValue(bar), 2);
    EXPECT_EQ(AUDIOClient::getFinetuneFromQualityBarValue(bar), 7);
    // Clearing first means the "created " check below sees only this creation and no events from
    // connecting.
    recorder->clear();
    ASSERT_TRUE(client->createChannel(name, "", "", password,
                                      AUDIOClient::getCodecFromQualityBarValue(bar),
                                      AUDIOClient::getFinetuneFromQualityBarValue(bar), 5));
    // Creation is announced asynchronously, so the test polls the recorder before checking the
    // exact event text.
    ASSERT_TRUE(waitFor([&] { return !recorder->startingWith("created ").isEmpty(); }));
    EXPECT_EQ(recorder->startingWith("created "), QStringList({"created 123456789||alice"}));
    pause(100);
    ASSERT_TRUE(client->channelJoin(name, password));
    // The event text is the client id, old channel, new channel and a final true field; requiring
    // a count of exactly one also rejects a repeated move. On a timeout the stream prints every
    // recorded event.
    const QString moved = "move " + own + "|Lobby|123456789|true";
    ASSERT_TRUE(waitFor([&] { return recorder->count(moved) == 1; }))
        << recorder->events().join(",").toStdString();
    EXPECT_EQ(server.channelOf(ownId(server)), "123456789");

    EXPECT_TRUE(client->getClientChannelID() != 0);
    EXPECT_EQ(client->getClientChannelName(), name);
    EXPECT_EQ(client->getChannelNameOfClient(ownId(server)), name);
    EXPECT_EQ(client->getChannelListAsString(), QStringList({"Lobby", "123456789"}));
    // The name look-up must give the server's own id for the channel, and the same id must come
    // back for the client's current channel.
    unsigned long long id = 0;
    ASSERT_TRUE(client->getChannelIDFromChannelNames(name, id));
    EXPECT_EQ(id, server.channelId("123456789"));
    EXPECT_EQ(client->getChannelIDOfClient(ownId(server)), id);
    EXPECT_EQ(client->getChannelListAsInt().size(), 2);

    // Codec and quality as created, then the quality bar's change.
    int quality = 0;
    // Reads back 7, the finetune passed to createChannel for bar 8.
    ASSERT_TRUE(client->getCodecQualityLevel(quality));
    EXPECT_EQ(quality, 7);
    // The new level is not visible at once, so the read-back is polled until it shows 9; the
    // per-channel getter by id must then agree.
    EXPECT_TRUE(client->setCodecQualityLevel(9));
    ASSERT_TRUE(waitFor([&] {
        int now = 0;
        return client->getCodecQualityLevel(now) && now == 9;
    }));
    ASSERT_TRUE(client->getChannelCodecQualityLevel(id, quality));
    EXPECT_EQ(quality, 9);

    // The password flag, and a new password that others must then give.
    EXPECT_TRUE(client->isFlagSetChannelPassword(name));
    // The Lobby was created without a password, so its flag stays clear while the new channel's is
    // set.
    EXPECT_FALSE(client->isFlagSetChannelPassword(QStringLiteral("Lobby")));
    EXPECT_TRUE(client->setChannelPassword(name, QStringLiteral("changed")));
    const uint16_t bob = server.addClient("bob");
    // Polled because the password change reaches the server later; once bob's move with the old
    // password gives a non-zero error, the change has taken effect and the new password must give
    // 0.
    EXPECT_TRUE(waitFor([&] { return server.move(bob, bob, "123456789", "session-secret") != 0; }));
    EXPECT_EQ(server.move(bob, bob, "123456789", "changed"), 0u);
}

// Both setChannelPassword overloads, by id and by name, must refuse an empty password and make no
// write to the library.
TEST_F(ClientChannels, AnEmptyPasswordIsRefusedWithoutTouchingTheChannel) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    const unsigned long long lobby = server.channelId("Lobby");
    StandIn standIn;
    standIn.clearCalls();
    LogCapture log;
    // The id overload is given the Lobby's real id, so the refusal comes from the empty password
    // and not from a bad id.
    EXPECT_FALSE(client->setChannelPassword(lobby, QString()));
    EXPECT_FALSE(client->setChannelPassword(QStringLiteral("Lobby"), QString()));
    EXPECT_TRUE(log.contains("AUDIOClient::setChannelPassword: empty password detected!"));
    // Any setChannel or flush call would mean the refusal came after the library was already
    // touched.
    for (const QString& call : standIn.calls())
        EXPECT_FALSE(call.startsWith("setChannel") || call.startsWith("flush"))
            << call.toStdString();
    // Unknown names and channel 0 stop with their own lines.
    EXPECT_FALSE(client->setChannelPassword(QStringLiteral("nowhere"), QStringLiteral("x")));
    EXPECT_TRUE(
        log.contains("AUDIOClient::setChannelPassword: unable to get channel id from name!"));
    // Channel id 0 is refused and logged with the id it was given.
    EXPECT_FALSE(client->isFlagSetChannelPassword(0ull));
    EXPECT_TRUE(
        log.contains("AUDIOClient::isFlagSetChannelPassword: invalid channel id received: 0"));
}

TEST_F(ClientChannels, TheCreatorDeletesAChannelAndItIsAnnounced) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    // Empty password and the pair codec 0, finetune 1, the pair for bar value 1.
    ASSERT_TRUE(client->createChannel("Scratch", "topic", "description", "", 0, 1, 0));
    ASSERT_TRUE(waitFor([&] { return !recorder->startingWith("created Scratch").isEmpty(); }));
    EXPECT_NE(server.channelId("Scratch"), 0u);
    recorder->clear();
    EXPECT_TRUE(client->channelDelete(QStringLiteral("Scratch")));
    ASSERT_TRUE(waitFor([&] { return !recorder->startingWith("deleted ").isEmpty(); }));
    EXPECT_EQ(recorder->startingWith("deleted "), QStringList({"deleted Scratch|alice"}));
    EXPECT_EQ(server.channelId("Scratch"), 0u);
    LogCapture log;
    // After the delete the name no longer resolves, so the second delete of Scratch fails at the
    // id look-up, while an empty name is rejected before any look-up.
    EXPECT_FALSE(client->channelDelete(QString()));
    EXPECT_TRUE(log.contains("AUDIOClient::channelDelete: name can't be null or empty!"));
    EXPECT_FALSE(client->channelDelete(QStringLiteral("Scratch")));
    EXPECT_TRUE(log.contains("AUDIOClient::channelDelete: unable to get the channel id!"));
    EXPECT_FALSE(client->channelJoin(QString(), QString()));
    EXPECT_TRUE(log.contains("AUDIOClient::channelJoin: name can't be null or empty!"));
}

TEST_F(ClientChannels, AFailureOnTheCodecLeavesTheLaterVariablesUnsetAndNothingFlushed) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    StandIn standIn;
    standIn.clearCalls();
    // Makes the first integer channel variable set fail with error code 24 while the string sets
    // succeed, so creation stops part way.
    standIn.failNext("setChannelVariableAsInt", 24);
    LogCapture log;
    EXPECT_FALSE(client->createChannel("Broken", "", "", "pw", 2, 7, 5));
    QStringList sdkCalls;
    // Status and error-message queries are left out because the failure path reads them as it
    // reports; only the channel writes are compared.
    for (const QString& call : standIn.calls())
        if (call != "getConnectionStatus" && call != "getErrorMessage")
            sdkCalls.append(call);
    // Four string variables are written, then the codec write fails; no later integer variable and
    // no flush follows, so the server never learns of the channel.
    EXPECT_EQ(sdkCalls, QStringList({"setChannelVariableAsString", "setChannelVariableAsString",
                                     "setChannelVariableAsString", "setChannelVariableAsString",
                                     "setChannelVariableAsInt"}));
    // The codec failure is logged exactly once, with the injected code and the library's message
    // after it.
    EXPECT_EQ(log.count("AUDIOClient::createChannel: Error setting CHANNEL_CODEC! error 24 = "), 1);
    EXPECT_EQ(server.channelId("Broken"), 0u);

    // An empty name makes no library call at all.
    standIn.clearCalls();
    // The empty-name check comes before any library call, so the call list stays empty.
    EXPECT_FALSE(client->createChannel("", "", "", "", 2, 7, 5));
    EXPECT_TRUE(standIn.calls().isEmpty());
    EXPECT_TRUE(log.contains("AUDIOClient::createChannel: channel name null or empty!"));
}

// A channel name look-up that answers an empty name for one channel, as a server may hold one.
unsigned long long emptyNamed = 0;
using PvsdkChannelTextGetter = unsigned int (*)(uint64, uint64, unsigned long, char**);
PvsdkChannelTextGetter realGetter = nullptr;
// Forwards to the saved getter, then blanks the first character of the returned text, only for a
// successful call on channel emptyNamed with flag 0 and a non-null result.
unsigned int emptyNameFor(uint64 handler, uint64 channel, unsigned long flag, char** result) {
    const unsigned int code = realGetter(handler, channel, flag, result);
    if (code == 0 && channel == emptyNamed && flag == 0 && *result)
        (*result)[0] = '\0';
    return code;
}

TEST_F(ClientChannels, TheNameListLeavesOutEmptyNames) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(connectTo(server));
    const uint16_t bob = server.addClient("bob");
    ASSERT_EQ(server.createChannel(bob, "First"), 0u);
    ASSERT_EQ(server.createChannel(bob, "Second"), 0u);
    ASSERT_TRUE(waitFor([&] { return client->getChannelListAsInt().size() == 3; }));
    // Set after both channels exist so the id is known, and before the getter is swapped in.
    emptyNamed = server.channelId("First");
    AUDIOPlugin* loader = AUDIOPlugin::Instance();
    StandIn standIn;
    // The wrapper forwards through realGetter, so it must be resolved and non-null before the slot
    // is replaced, or emptyNameFor would call a null pointer.
    realGetter = reinterpret_cast<PvsdkChannelTextGetter>(
        standIn.symbol("ts3client_getChannelVariableAsString"));
    ASSERT_NE(realGetter, nullptr);
    loader->setFunctionForTesting(tools::ts3sdk::slot_getChannelVariableAsString,
                                  reinterpret_cast<QFunctionPointer>(&emptyNameFor));
    // First now reads as an empty name and is dropped from the name list, while the id list still
    // holds all three channels, so only names are filtered.
    EXPECT_EQ(client->getChannelListAsString(), QStringList({"Lobby", "Second"}));
    EXPECT_EQ(client->getChannelListAsInt().size(), 3);
}

TEST_F(ClientChannels, EveryOperationWhileNotConnectedFailsWithItsLine) {
    bool ok = false;
    // Initialised but never connected, so every call below takes its not-connected path.
    initialise(QString(), ok);
    ASSERT_TRUE(ok);
    struct Row {
        const char* line;
        std::function<bool()> fails;
    };
    unsigned long long id = 0;
    int quality = 0;
    // Each row pairs the expected log line with a check that the call returned its failure value:
    // false, an empty list or string, or 0.
    const std::vector<Row> rows = {
        {"AUDIOClient::getChannelIDFromChannelNames: server not connected!",
         [&] { return !client->getChannelIDFromChannelNames("Lobby", id); }},
        {"AUDIOClient::getChannelListAsString: server not connected!",
         [&] { return client->getChannelListAsString().isEmpty(); }},
        {"AUDIOClient::getChannelListAsInt: server not connected!",
         [&] { return client->getChannelListAsInt().isEmpty(); }},
        {"AUDIOClient::getClientChannelID: server not connected!",
         [&] { return client->getClientChannelID() == 0; }},
        {"AUDIOClient::getClientChannelName: server not connected!",
         [&] { return client->getClientChannelName().isEmpty(); }},
        {"AUDIOClient::createChannel: server not connected!",
         [&] { return !client->createChannel("x", "", "", "", 2, 7, 5); }},
        {"AUDIOClient::channelDelete: server not connected!",
         [&] { return !client->channelDelete("x"); }},
        {"AUDIOClient::channelJoin: server not connected!",
         [&] { return !client->channelJoin("x", ""); }},
        {"AUDIOClient::setChannelPassword: server not connected!",
         [&] { return !client->setChannelPassword(QStringLiteral("x"), QStringLiteral("y")); }},
        {"AUDIOClient::isFlagSetChannelPassword: server not connected!",
         [&] { return !client->isFlagSetChannelPassword(QStringLiteral("x")); }},
        {"AUDIOClient::setCodecQualityLevel: server not connected!",
         [&] { return !client->setCodecQualityLevel(5); }},
        {"AUDIOClient::getCodecQualityLevel: server not connected!",
         [&] { return !client->getCodecQualityLevel(quality); }},
        {"AUDIOClient::getServerWelcomeMessage: server not connected!",
         [&] { return client->getServerWelcomeMessage().isEmpty(); }},
        {"AUDIOClient::getClientID: server not connected!",
         [&] { return client->getClientID() == 0; }},
    };
    // A fresh LogCapture for each row means a row passes only on the line its own call logged, not
    // on one left by an earlier row.
    for (const Row& row : rows) {
        LogCapture log;
        EXPECT_TRUE(row.fails()) << row.line;
        EXPECT_TRUE(log.contains(row.line)) << row.line;
    }
}

TEST(QualityBar, EachValueGivesItsPairAndValuesOutsideClampToTheNearerEnd) {
    // Expected codec and finetune for bar values 1 to 14; for example value 4 gives codec 1 with
    // finetune 4.
    const int codecs[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3};
    const int qualities[] = {1, 3, 5, 4, 7, 3, 5, 7, 8, 9, 10, 6, 8, 10};
    for (int value = 1; value <= 14; ++value) {
        EXPECT_EQ(AUDIOClient::getCodecFromQualityBarValue(value), codecs[value - 1]) << value;
        EXPECT_EQ(AUDIOClient::getFinetuneFromQualityBarValue(value), qualities[value - 1])
            << value;
    }
    // Values below 1, down to INT_MIN, clamp to bar 1's pair (0, 1); those from 15 up to INT_MAX
    // clamp to bar 14's pair (3, 10).
    for (int value : {0, -1, -1000, INT_MIN}) {
        EXPECT_EQ(AUDIOClient::getCodecFromQualityBarValue(value), 0) << value;
        EXPECT_EQ(AUDIOClient::getFinetuneFromQualityBarValue(value), 1) << value;
    }
    for (int value : {15, 16, 1000, INT_MAX}) {
        EXPECT_EQ(AUDIOClient::getCodecFromQualityBarValue(value), 3) << value;
        EXPECT_EQ(AUDIOClient::getFinetuneFromQualityBarValue(value), 10) << value;
    }
    // Each pair maps back to one bar value; a pair not in the table to none.
    const auto barOf = [](int codec, int quality) {
        QList<int> found;
        for (int value = 1; value <= 14; ++value)
            if (AudioQualityOptions[0][value - 1] == codec &&
                AudioQualityOptions[1][value - 1] == quality)
                found.append(value);
        return found;
    };
    for (int value = 1; value <= 14; ++value)
        EXPECT_EQ(barOf(codecs[value - 1], qualities[value - 1]), QList<int>({value}));
    // Codec 1 appears only with finetunes 4 and 7, so the pair (1, 3) belongs to no bar value.
    EXPECT_TRUE(barOf(1, 3).isEmpty());
    // Fixes the display names of the four codec constants, from Low up to Best.
    EXPECT_EQ(tools::ts3sdk::strCODEC_SPEEX_NARROWBAND, QStringLiteral("Low"));
    EXPECT_EQ(tools::ts3sdk::strCODEC_SPEEX_WIDEBAND, QStringLiteral("Medium"));
    EXPECT_EQ(tools::ts3sdk::strCODEC_SPEEX_ULTRAWIDEBAND, QStringLiteral("High"));
    EXPECT_EQ(tools::ts3sdk::strCODEC_CELT_MONO, QStringLiteral("Best"));
}

} // namespace
