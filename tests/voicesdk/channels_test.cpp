// Channels: creation, names, passwords, limits, edits and deletes.
#include "tests/voicesdk/voicesdktesting.h"

using VoiceChannels = VoiceLibraryTest;

namespace {

// Reads a string variable into a std::string and frees the library's copy; a failing call records
// a failure and yields an empty string, as a null text does.
std::string channelText(uint64 h, uint64 channel, unsigned long flag) {
    char* text = nullptr;
    EXPECT_EQ(ts3client_getChannelVariableAsString(h, channel, flag, &text), 0u);
    std::string s = text ? text : "";
    ts3client_freeMemory(text);
    return s;
}

int channelInt(uint64 h, uint64 channel, unsigned long flag) {
    // Starts at -1 so that a failed read shows as -1 rather than as a plausible value.
    int value = -1;
    EXPECT_EQ(ts3client_getChannelVariableAsInt(h, channel, flag, &value), 0u);
    return value;
}

// Event arguments arrive as text, so error codes are compared in their decimal form.
std::string code(unsigned c) { return std::to_string(c); }

} // namespace

TEST_F(VoiceChannels, CreationFillsARecordAndAnnouncesTheChannelToAll) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    // Channel 0 addresses the record being prepared for creation; the topic set here ends up on
    // the new channel, as the reads below show.
    ASSERT_EQ(ts3client_setChannelVariableAsString(a, 0, PVSDK_CHANNEL_TOPIC, "topic"), 0u);
    ASSERT_EQ(createChannel(a, "123456789", "pw", 5), 0u);
    // Empty expected arguments match any channel-created event for a.
    ASSERT_TRUE(recorder.waitFor(kChannelCreated, a, {}));
    const std::string id = std::to_string(server.channelId("123456789"));
    ASSERT_NE(id, "0");
    for (uint64 h : {a, b})
        EXPECT_TRUE(recorder.waitFor(kChannelCreated, h, {id, "0", std::to_string(ownId(a)), "a"}));
    const uint64 channel = channelOf(b, "123456789");
    EXPECT_EQ(std::to_string(channel), id);
    EXPECT_EQ(channelText(b, channel, PVSDK_CHANNEL_NAME), "123456789");
    EXPECT_EQ(channelText(b, channel, PVSDK_CHANNEL_TOPIC), "topic");
    // The password is never read back, though the password flag below shows that one is set.
    EXPECT_EQ(channelText(b, channel, PVSDK_CHANNEL_PASSWORD), "");  // reads empty
    EXPECT_EQ(channelInt(b, channel, PVSDK_CHANNEL_FLAG_PASSWORD), 1);
    // Codec 2 and quality 7 are not set by this test; they come with the created record.
    EXPECT_EQ(channelInt(b, channel, PVSDK_CHANNEL_CODEC), 2);
    EXPECT_EQ(channelInt(b, channel, PVSDK_CHANNEL_CODEC_QUALITY), 7);
    EXPECT_EQ(channelInt(b, channel, PVSDK_CHANNEL_MAXCLIENTS), 5);

    uint64* list = nullptr;
    ASSERT_EQ(ts3client_getChannelList(b, &list), 0u);
    std::vector<uint64> ids;
    // The list ends with a 0 id, so the loop stops there; Lobby comes first, then the new channel.
    for (uint64* p = list; *p; ++p)
        ids.push_back(*p);
    ts3client_freeMemory(list);
    EXPECT_EQ(ids, (std::vector<uint64>{server.channelId("Lobby"), channel}));
}

TEST_F(VoiceChannels, CreationRefusesEmptyAndDuplicateNamesAndBadValues) {
    LoopbackVoiceServer server;
    const uint64 h = connect(server, "a");
    ASSERT_NE(h, 0u);
    // A flush with nothing prepared has no name, so it is refused as empty.
    EXPECT_EQ(ts3client_flushChannelCreation(h, 0), static_cast<unsigned>(PVSDK_ERR_CHANNEL_NAME_EMPTY));
    EXPECT_EQ(createChannel(h, ""), static_cast<unsigned>(PVSDK_ERR_CHANNEL_NAME_EMPTY));
    // Names are unique, and Lobby already exists.
    EXPECT_EQ(createChannel(h, "Lobby"), static_cast<unsigned>(PVSDK_ERR_CHANNEL_NAME_IN_USE));
    struct Case {
        unsigned long flag;
        int value;
        unsigned code;
    } cases[] = {
        {PVSDK_CHANNEL_CODEC, 4, PVSDK_ERR_INVALID_VALUE},         {PVSDK_CHANNEL_CODEC, -1, PVSDK_ERR_INVALID_VALUE},
        {PVSDK_CHANNEL_CODEC_QUALITY, 11, PVSDK_ERR_INVALID_VALUE}, {PVSDK_CHANNEL_CODEC_QUALITY, 10, 0},
        {PVSDK_CHANNEL_MAXCLIENTS, -1, PVSDK_ERR_INVALID_VALUE},   {PVSDK_CHANNEL_FLAG_PASSWORD, 1, PVSDK_ERR_READ_ONLY},
        {8, 0, PVSDK_ERR_INVALID_VARIABLE},                          {99, 0, PVSDK_ERR_INVALID_VARIABLE},
    };
    // Each case sets a value on the creation record: quality 10 is accepted while 11 is not, codec
    // values 4 and -1 are out of range, the password flag is read-only and flags 8 and 99 are
    // refused as unknown variables.
    for (const Case& c : cases)
        EXPECT_EQ(ts3client_setChannelVariableAsInt(h, 0, c.flag, c.value), c.code) << c.flag << "=" << c.value;
    // The codec can be set only as an integer, not as text.
    EXPECT_EQ(ts3client_setChannelVariableAsString(h, 0, PVSDK_CHANNEL_CODEC, "2"),
              static_cast<unsigned>(PVSDK_ERR_INVALID_VARIABLE));
    // 999 is not a channel of this connection.
    EXPECT_EQ(ts3client_setChannelVariableAsInt(h, 999, PVSDK_CHANNEL_CODEC, 1),
              static_cast<unsigned>(PVSDK_ERR_INVALID_CHANNEL));
    // A refused flush leaves no record behind for the next creation.
    EXPECT_EQ(createChannel(h, "fresh"), 0u);
    ASSERT_TRUE(recorder.waitFor(kChannelCreated, h, {}));
    EXPECT_NE(channelOf(h, "fresh"), 0u);
}

TEST_F(VoiceChannels, LookUpsByNameAndTheZeroAnswerHook) {
    LoopbackVoiceServer server;
    const uint64 h = connect(server, "a");
    ASSERT_NE(h, 0u);
    EXPECT_EQ(channelOf(h, "Lobby"), server.channelId("Lobby"));
    std::string unknown = "nowhere", end;
    // The name path ends with a null pointer; an unknown name fails and leaves the out-value at
    // 77.
    char* path[] = {unknown.data(), end.data(), nullptr};
    uint64 id = 77;
    EXPECT_EQ(ts3client_getChannelIDFromChannelNames(h, path, &id), static_cast<unsigned>(PVSDK_ERR_INVALID_CHANNEL));
    EXPECT_EQ(id, 77u);
    // The hook makes only the next call of the named function answer success with 0, so the lookup
    // after it answers normally again.
    pvsdk_test_answerZeroNext("getChannelIDFromChannelNames");
    EXPECT_EQ(channelOf(h, "Lobby"), 0u);  // success with 0
    EXPECT_EQ(channelOf(h, "Lobby"), server.channelId("Lobby"));
    pvsdk_test_answerZeroNext("getChannelOfClient");
    uint64 channel = 5;
    EXPECT_EQ(ts3client_getChannelOfClient(h, ownId(h), &channel), 0u);
    EXPECT_EQ(channel, 0u);
}

TEST_F(VoiceChannels, MovesCheckThePasswordAndTheClientsLimit) {
    LoopbackVoiceServer server;
    const uint16_t owner = server.addClient("owner");
    // These channels are made directly on the server: "locked" needs "pw", "small" allows one
    // client and is filled by the owner moved into it, and "open" has limit 0.
    ASSERT_EQ(server.createChannel(owner, "locked", "pw", 0, true), 0u);
    ASSERT_EQ(server.createChannel(owner, "small", "", 1, true), 0u);
    ASSERT_EQ(server.createChannel(owner, "open", "", 0, true), 0u);
    ASSERT_EQ(server.move(owner, owner, "small"), 0u);
    const uint64 h = connect(server, "a");
    ASSERT_NE(h, 0u);
    const anyID me = ownId(h);

    struct Case {
        const char* channel;
        const char* password;
        unsigned code;
        const char* returnCode;
    } cases[] = {
        {"locked", "wrong", PVSDK_ERR_BAD_CHANNEL_PASSWORD, "rc1"},
        {"locked", "", PVSDK_ERR_BAD_CHANNEL_PASSWORD, "rc2"},
        {"small", "", PVSDK_ERR_CHANNEL_FULL, "rc3"},
    };
    for (const Case& c : cases) {
        // The request itself is accepted; the refusal arrives later as a server-error event.
        ASSERT_EQ(ts3client_requestClientMove(h, me, channelOf(h, c.channel), c.password, c.returnCode), 0u);
        // The refusal comes back with the request's return code.
        EXPECT_TRUE(recorder.waitFor([&](const VoiceEvent& e) {
            // The error event carries the code first and the request's return code third.
            return e.slot == kServerError && e.handler == h && e.args[0] == code(c.code) && e.args[2] == c.returnCode;
        })) << c.returnCode;
        // After each refusal the client is still in Lobby.
        EXPECT_EQ(server.channelOf(me), "Lobby");
    }
    // The right password, and a limit of 0 means none.
    ASSERT_EQ(ts3client_requestClientMove(h, me, channelOf(h, "locked"), "pw", nullptr), 0u);
    // The move event lists the client, the channel it left, the one it entered, and "1".
    EXPECT_TRUE(recorder.waitFor(kClientMove, h, {std::to_string(me), std::to_string(server.channelId("Lobby")),
                                                  std::to_string(server.channelId("locked")), "1"}));
    ASSERT_EQ(ts3client_requestClientMove(h, me, channelOf(h, "open"), "", nullptr), 0u);
    EXPECT_TRUE(recorder.waitFor(kClientMove, h, {std::to_string(me), std::to_string(server.channelId("locked")),
                                                  std::to_string(server.channelId("open"))}));
    EXPECT_EQ(server.channelOf(me), "open");

    anyID* clients = nullptr;
    // The client list ends with 0; only this client is in "open".
    ASSERT_EQ(ts3client_getChannelClientList(h, channelOf(h, "open"), &clients), 0u);
    EXPECT_EQ(clients[0], me);
    EXPECT_EQ(clients[1], 0);
    ts3client_freeMemory(clients);
}

TEST_F(VoiceChannels, EditsWaitForTheFlush) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(createChannel(a, "room", "", 0), 0u);
    for (uint64 h : {a, b})
        ASSERT_TRUE(recorder.waitFor(kChannelCreated, h, {}));
    const uint64 room = channelOf(a, "room");
    ASSERT_EQ(ts3client_setChannelVariableAsInt(a, room, PVSDK_CHANNEL_CODEC_QUALITY, 3), 0u);
    ASSERT_EQ(ts3client_setChannelVariableAsString(a, room, PVSDK_CHANNEL_PASSWORD, "new"), 0u);
    // Pending edits are not visible locally either: the quality still reads 7.
    EXPECT_EQ(channelInt(a, room, PVSDK_CHANNEL_CODEC_QUALITY), 7);  // not before the flush
    ASSERT_EQ(ts3client_flushChannelUpdates(a, room), 0u);
    const std::string id = std::to_string(room);
    for (uint64 h : {a, b}) {
        // Both handlers get an updated and an edited event, the latter naming the editor a.
        EXPECT_TRUE(recorder.waitFor(kChannelUpdated, h, {id}));
        EXPECT_TRUE(recorder.waitFor(kChannelEdited, h, {id, std::to_string(ownId(a)), "a"}));
    }
    EXPECT_EQ(channelInt(b, room, PVSDK_CHANNEL_CODEC_QUALITY), 3);
    // The new password shows only through the flag.
    EXPECT_EQ(channelInt(b, room, PVSDK_CHANNEL_FLAG_PASSWORD), 1);
    // A rename onto another channel's name is refused before it leaves.
    ASSERT_EQ(ts3client_setChannelVariableAsString(a, room, PVSDK_CHANNEL_NAME, "Lobby"), 0u);
    EXPECT_EQ(ts3client_flushChannelUpdates(a, room), static_cast<unsigned>(PVSDK_ERR_CHANNEL_NAME_IN_USE));
    // The refused flush dropped the pending rename, so a second flush publishes nothing and
    // succeeds.
    EXPECT_EQ(ts3client_flushChannelUpdates(a, room), 0u);  // nothing left to publish
}

TEST_F(VoiceChannels, DeletesBelongToTheCreatorAndNeedForceWithClients) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(createChannel(a, "room"), 0u);
    for (uint64 h : {a, b})
        ASSERT_TRUE(recorder.waitFor(kChannelCreated, h, {}));
    const uint64 room = channelOf(a, "room");
    // A server-side guest in the room makes it non-empty.
    const uint16_t guest = server.addClient("guest");
    ASSERT_EQ(server.move(guest, guest, "room"), 0u);

    // b did not create the room, so even a forced delete is refused.
    ASSERT_EQ(ts3client_requestChannelDelete(b, room, 1, "by-b"), 0u);
    EXPECT_TRUE(recorder.waitFor(kServerError, b, {code(PVSDK_ERR_PERMISSION)}));
    // Without force, a channel with clients is refused.
    ASSERT_EQ(ts3client_requestChannelDelete(a, room, 0, nullptr), 0u);
    EXPECT_TRUE(recorder.waitFor(kServerError, a, {code(PVSDK_ERR_CHANNEL_NOT_EMPTY)}));
    // The default channel can't be deleted, even with force.
    ASSERT_EQ(ts3client_requestChannelDelete(a, channelOf(a, "Lobby"), 1, nullptr), 0u);
    EXPECT_TRUE(recorder.waitFor(kServerError, a, {code(PVSDK_ERR_CHANNEL_IS_DEFAULT)}));

    ASSERT_EQ(ts3client_requestChannelDelete(a, room, 1, nullptr), 0u);
    for (uint64 h : {a, b})
        EXPECT_TRUE(recorder.waitFor(kChannelDeleted, h, {std::to_string(room), std::to_string(ownId(a))}));
    // Clients of a deleted channel end up in Lobby, and b no longer finds the name.
    EXPECT_EQ(server.channelOf(guest), "Lobby");
    EXPECT_EQ(channelOf(b, "room"), 0u);
}

TEST_F(VoiceChannels, TemporaryChannelsGoWithTheirLastClient) {
    LoopbackVoiceServer server;
    const uint64 h = connect(server, "a");
    ASSERT_NE(h, 0u);
    const uint16_t guest = server.addClient("guest");
    // Unlike the channels made with a trailing true above, this one is created with the default
    // arguments and is deleted when its last client leaves.
    ASSERT_EQ(server.createChannel(guest, "temp"), 0u);
    ASSERT_EQ(server.move(guest, guest, "temp"), 0u);
    const uint64 temp = server.channelId("temp");
    ASSERT_TRUE(recorder.waitFor(kClientMove, h, {std::to_string(guest), "1", std::to_string(temp)}));
    ASSERT_EQ(server.leave(guest, "bye"), 0u);
    // The deletion names "0" and "server" as the one who deleted it.
    EXPECT_TRUE(recorder.waitFor(kChannelDeleted, h, {std::to_string(temp), "0", "server"}));
    // channelId answers 0 for a name that is no longer present.
    EXPECT_EQ(server.channelId("temp"), 0u);
}
