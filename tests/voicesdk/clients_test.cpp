// Clients: kicks, mutes and the own variables, with one and with two handlers.
#include "tests/voicesdk/voicesdktesting.h"

using VoiceClients = VoiceLibraryTest;

namespace {

// Events carry their arguments as text, so ids and codes are compared in decimal form.
std::string id(uint64 value) { return std::to_string(value); }

} // namespace

TEST_F(VoiceClients, KicksByTheCreatorReachEverybodyAndOthersAreRefused) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    const anyID idA = ownId(a), idB = ownId(b);
    ASSERT_EQ(createChannel(a, "room"), 0u);
    for (uint64 h : {a, b})
        ASSERT_TRUE(recorder.waitFor(kChannelCreated, h, {}));
    const uint64 room = channelOf(a, "room"), lobby = channelOf(a, "Lobby");
    ASSERT_EQ(ts3client_requestClientMove(a, idA, room, "", nullptr), 0u);
    ASSERT_EQ(ts3client_requestClientMove(b, idB, room, "", nullptr), 0u);
    // The two moves reach the server on two sockets, in either order: both must be through.
    ASSERT_TRUE(recorder.waitFor(kClientMove, a, {id(idA), id(lobby), id(room)}));
    ASSERT_TRUE(recorder.waitFor(kClientMove, a, {id(idB), id(lobby), id(room)}));

    // b did not create the room: refused.
    ASSERT_EQ(ts3client_requestClientKickFromChannel(b, idA, "out", "k1"), 0u);
    // The refusal arrives as a server-error event on b carrying the permission code.
    EXPECT_TRUE(recorder.waitFor(kServerError, b, {id(PVSDK_ERR_PERMISSION)}));
    EXPECT_EQ(server.channelOf(idA), "room");

    ASSERT_EQ(ts3client_requestClientKickFromChannel(a, idB, "out", nullptr), 0u);
    for (uint64 h : {a, b})
        EXPECT_TRUE(recorder.waitFor(kKickChannel, h, {id(idB), id(room), id(lobby), "1", id(idA), "a"}));
    EXPECT_EQ(server.channelOf(idB), "Lobby");

    // The creator moves b back; b hears that somebody else moved it.
    recorder.clear();
    ASSERT_EQ(ts3client_requestClientMove(b, idB, room, "", nullptr), 0u);
    // Waits until b is back in the room before the creator moves it, so the server sees the moves
    // in this order.
    ASSERT_TRUE(recorder.waitFor(kClientMove, a, {id(idB), id(lobby), id(room)}));
    ASSERT_EQ(ts3client_requestClientMove(a, idB, lobby, "", nullptr), 0u);
    // b's event is the moved-by-another kind, naming a as the one who moved it.
    EXPECT_TRUE(recorder.waitFor(kClientMoved, b, {id(idB), id(room), id(lobby), "1", id(idA), "a"}));

    // And from the server: b goes, with status 0 and its code.
    recorder.clear();
    ASSERT_EQ(ts3client_requestClientMove(b, idB, room, "", nullptr), 0u);
    ASSERT_TRUE(recorder.waitFor(kClientMove, a, {id(idB), id(lobby), id(room)}));
    ASSERT_EQ(ts3client_requestClientKickFromServer(a, idB, "gone", nullptr), 0u);
    // A server kick reaches both handlers with "0" and "2" after the channel, and b's connection
    // status drops to 0 with the kicked code.
    EXPECT_TRUE(recorder.waitFor(kKickServer, a, {id(idB), id(room), "0", "2", id(idA), "a"}));
    EXPECT_TRUE(recorder.waitFor(kKickServer, b, {id(idB), id(room), "0", "2", id(idA), "a"}));
    EXPECT_TRUE(recorder.waitFor(kStatus, b, {"0", id(PVSDK_ERR_KICKED)}));
    // An unknown client is refused at once by the call itself, not by a later event.
    EXPECT_EQ(ts3client_requestClientKickFromChannel(a, 999, "x", nullptr), static_cast<unsigned>(PVSDK_ERR_INVALID_CLIENT));
}

TEST_F(VoiceClients, TwoHandlersSeeEachOthersMovesAndScriptedClients) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    const anyID idA = ownId(a), idB = ownId(b);
    EXPECT_NE(idA, idB);
    // a sees b arrive as a move from channel "0" into Lobby.
    EXPECT_TRUE(recorder.waitFor(kClientMove, a, {id(idB), "0", id(channelOf(a, "Lobby")), "0"}));

    // A scripted client made through the server's own API; both handlers see its channel and its
    // move like any other.
    const uint16_t script = server.addClient("script");
    ASSERT_EQ(server.createChannel(script, "theirs", "", 0, true), 0u);
    ASSERT_EQ(server.move(script, script, "theirs"), 0u);
    const uint64 theirs = server.channelId("theirs");
    for (uint64 h : {a, b}) {
        EXPECT_TRUE(recorder.waitFor(kChannelCreated, h, {id(theirs), "0", id(script), "script"}));
        EXPECT_TRUE(recorder.waitFor(kClientMove, h, {id(script), id(channelOf(h, "Lobby")), id(theirs)}));
    }
    ASSERT_EQ(ts3client_requestClientMove(b, idB, theirs, "", nullptr), 0u);
    EXPECT_TRUE(recorder.waitFor(kClientMove, a, {id(idB), id(channelOf(a, "Lobby")), id(theirs)}));
    ASSERT_EQ(server.kick(script, idB, false, "not you"), 0u);
    // The scripted kick reaches both handlers.
    EXPECT_TRUE(recorder.waitFor(kKickChannel, a, {id(idB), id(theirs)}));
    EXPECT_TRUE(recorder.waitFor(kKickChannel, b, {id(idB), id(theirs)}));
    // a did not create "theirs", so the server refuses a's kick of the script client.
    EXPECT_EQ(server.kick(idA, script, false, "no"), static_cast<uint32_t>(PVSDK_ERR_PERMISSION));
}

TEST_F(VoiceClients, MuteIsLocalToTheClientThatMutes) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    const anyID idA = ownId(a), idB = ownId(b);
    ASSERT_TRUE(recorder.waitFor(kClientMove, a, {id(idB)}));
    // Lists of client ids end with 0, and a may list its own id too.
    const anyID both[] = {idA, idB, 0};
    ASSERT_EQ(ts3client_requestMuteClients(a, both, nullptr), 0u);
    int muted = -1;
    ASSERT_EQ(ts3client_getClientVariableAsInt(a, idB, PVSDK_CLIENT_IS_MUTED, &muted), 0u);
    EXPECT_EQ(muted, 1);
    ASSERT_EQ(ts3client_getClientVariableAsInt(b, idB, PVSDK_CLIENT_IS_MUTED, &muted), 0u);
    EXPECT_EQ(muted, 0);  // b knows nothing of it
    // a's handler announces the change for b.
    EXPECT_TRUE(recorder.waitFor(kClientUpdated, a, {id(idB)}));
    const anyID one[] = {idB, 0};
    ASSERT_EQ(ts3client_requestUnmuteClients(a, one, nullptr), 0u);
    ASSERT_EQ(ts3client_getClientVariableAsInt(a, idB, PVSDK_CLIENT_IS_MUTED, &muted), 0u);
    EXPECT_EQ(muted, 0);
    const anyID unknown[] = {idB, 999, 0};
    // One unknown id refuses the whole list.
    EXPECT_EQ(ts3client_requestMuteClients(a, unknown, nullptr), static_cast<unsigned>(PVSDK_ERR_INVALID_CLIENT));
    ASSERT_EQ(ts3client_getClientVariableAsInt(a, idB, PVSDK_CLIENT_IS_MUTED, &muted), 0u);
    EXPECT_EQ(muted, 0);  // nothing of a refused list applies
}

TEST_F(VoiceClients, OwnVariablesActWhenSetAndTheFlushPublishesThem) {
    LoopbackVoiceServer server;
    const uint64 a = connect(server, "a");
    const uint64 b = connect(server, "b");
    ASSERT_TRUE(a && b);
    const anyID idA = ownId(a);
    ASSERT_TRUE(recorder.waitFor(kClientMove, b, {id(idA)}));
    for (unsigned long flag : {PVSDK_CLIENT_OUTPUT_MUTED, PVSDK_CLIENT_OUTPUTONLY_MUTED, PVSDK_CLIENT_OUTPUT_HARDWARE,
                               PVSDK_CLIENT_INPUT_DEACTIVATED}) {
        // Each own variable acts at once: current holds 1 while published stays 0 until the flush.
        ASSERT_EQ(ts3client_setClientSelfVariableAsInt(a, flag, 1), 0u) << flag;
        int current = -1, published = -1, read = -1;
        ASSERT_EQ(pvsdk_test_ownVariable(a, flag, &current, &published), 0u);
        EXPECT_EQ(current, 1);
        EXPECT_EQ(published, 0);
        ASSERT_EQ(ts3client_getClientSelfVariableAsInt(a, flag, &read), 0u);
        EXPECT_EQ(read, 1);
    }
    // Nothing has reached the server yet.
    EXPECT_TRUE(server.ownVariables(idA).empty());
    ASSERT_EQ(ts3client_flushClientSelfUpdates(a), 0u);
    EXPECT_TRUE(recorder.waitFor(kClientUpdated, b, {id(idA)}));
    // After the flush the server holds all four values, each 1, and b reads the new value.
    EXPECT_EQ(server.ownVariables(idA), (std::map<uint32_t, int64_t>{{6, 1}, {7, 1}, {9, 1}, {10, 1}}));
    int current = -1, published = -1, seen = -1;
    ASSERT_EQ(pvsdk_test_ownVariable(a, PVSDK_CLIENT_INPUT_DEACTIVATED, &current, &published), 0u);
    EXPECT_EQ(published, 1);
    ASSERT_EQ(ts3client_getClientVariableAsInt(b, idA, PVSDK_CLIENT_INPUT_DEACTIVATED, &seen), 0u);
    EXPECT_EQ(seen, 1);

    // Only 0 and 1 are accepted; the muted flag can't be set on oneself, and 42 is no variable.
    EXPECT_EQ(ts3client_setClientSelfVariableAsInt(a, PVSDK_CLIENT_INPUT_DEACTIVATED, 2),
              static_cast<unsigned>(PVSDK_ERR_INVALID_VALUE));
    EXPECT_EQ(ts3client_setClientSelfVariableAsInt(a, PVSDK_CLIENT_IS_MUTED, 1), static_cast<unsigned>(PVSDK_ERR_READ_ONLY));
    EXPECT_EQ(ts3client_setClientSelfVariableAsInt(a, 42, 1), static_cast<unsigned>(PVSDK_ERR_INVALID_VARIABLE));
}

TEST_F(VoiceClients, EveryStringAndListIsItsOwnAllocation) {
    LoopbackVoiceServer server;
    const uint64 h = connect(server, "a");
    ASSERT_NE(h, 0u);
    // Freed one by one, in an order unrelated to how they were handed out (ASan checks each).
    std::vector<void*> pieces;
    char* text = nullptr;
    ASSERT_EQ(ts3client_getServerVariableAsString(h, PVSDK_SERVER_NAME, &text), 0u);
    pieces.push_back(text);
    uint64* channels = nullptr;
    ASSERT_EQ(ts3client_getChannelList(h, &channels), 0u);
    pieces.push_back(channels);
    anyID* clients = nullptr;
    ASSERT_EQ(ts3client_getChannelClientList(h, channels[0], &clients), 0u);
    pieces.push_back(clients);
    ASSERT_EQ(ts3client_getChannelVariableAsString(h, channels[0], PVSDK_CHANNEL_NAME, &text), 0u);
    EXPECT_STREQ(text, "Lobby");
    pieces.push_back(text);
    ASSERT_EQ(ts3client_getErrorMessage(PVSDK_ERR_KICKED, &text), 0u);
    pieces.push_back(text);
    char** modes = nullptr;
    ASSERT_EQ(ts3client_getCaptureModeList(&modes), 0u);
    // The mode list ends with a null pointer; each string and the array holding them are separate
    // pieces.
    for (char** mode = modes; *mode; ++mode)
        pieces.push_back(*mode);
    pieces.push_back(modes);
    // Even indices are freed on a second thread while odd ones are freed here, so the array of
    // modes and its strings are freed independently and across threads.
    std::thread other([&] {
        for (size_t i = 0; i < pieces.size(); i += 2)
            EXPECT_EQ(ts3client_freeMemory(pieces[i]), 0u);
    });
    for (size_t i = 1; i < pieces.size(); i += 2)
        EXPECT_EQ(ts3client_freeMemory(pieces[i]), 0u);
    other.join();
}
