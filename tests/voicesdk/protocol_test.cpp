// The voice protocol's frames and messages, as both ends read them.
#include "voicesdk/protocol.h"

#include "tests/support/voiceserver.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace pvsdk;

namespace {

// One sample of each server message kind. The channel and client records carry non-default props
// and vars so their encoding is exercised. Index 9 is the ClientMoved that
// OutOfRangeFieldsAreRefused takes by position.
std::vector<ServerMessage> serverSamples() {
    ChannelRecord channel{7, 3, {}};
    channel.props.texts[0] = "room";
    channel.props.ints[5] = 7;
    ClientRecord client{12, 7, "nick", "uid", {}};
    client.vars.ints[10] = 1;
    return {Hello{Bytes(32, 'n')},
            Welcome{3, "server", "hello", 1},
            Refused{12, "no"},
            ChannelAnnounce{channel},
            ClientAnnounce{client},
            Ready{},
            ChannelCreated{channel, Invoker{3, "a", "u"}},
            ChannelEdited{channel, Invoker{}},
            ChannelDeleted{7, Invoker{3, "a", "u"}},
            ClientMoved{client, 1, MoveReason::KickChannel, Invoker{3, "a", "u"}, "out"},
            ClientUpdated{12, client.vars},
            ServerError{19, "wrong", "rc"},
            ServerStop{"bye"},
            QuitAck{}};
}

// One sample of each client message kind, mixing empty and 32-byte Bytes fields and empty and
// non-empty texts.
std::vector<ClientMessage> clientSamples() {
    Properties props;
    props.texts[0] = "room";
    props.ints[6] = 4;
    return {Login{"nick", Bytes(32, 'd'), Bytes(32, 'p'), "Lobby", Bytes()},
            CreateChannel{0, props, Bytes(32, 'x'), "rc"},
            EditChannel{7, props, true, Bytes(), ""},
            DeleteChannel{7, true, "rc"},
            MoveClient{12, 7, Bytes(), ""},
            Kick{12, true, "out", ""},
            SelfUpdate{props},
            Quit{"Leaving"}};
}

} // namespace

TEST(VoiceProtocol, EveryMessageRoundTripsAndEveryTruncationIsRefused) {
    for (const ServerMessage& m : serverSamples()) {
        // Comparing the bytes of a re-encoded decode checks the round trip through encode alone.
        const Bytes payload = encode(m);
        const auto back = decodeServerMessage(payload);
        ASSERT_TRUE(back) << m.index();
        EXPECT_EQ(encode(*back), payload);
        // Every proper prefix, the empty one included, must be refused, so the decoder checks each
        // field's length before reading it.
        for (size_t cut = 0; cut < payload.size(); ++cut)
            EXPECT_FALSE(decodeServerMessage(payload.substr(0, cut))) << m.index() << " cut at " << cut;
        EXPECT_FALSE(decodeServerMessage(payload + "x"));  // trailing bytes
        // A payload of one direction must not decode as a message of the other.
        EXPECT_FALSE(decodeClientMessage(payload));        // wrong direction
    }
    // The same checks for client messages, both the prefixes and the wrong direction.
    for (const ClientMessage& m : clientSamples()) {
        const Bytes payload = encode(m);
        const auto back = decodeClientMessage(payload);
        ASSERT_TRUE(back) << m.index();
        EXPECT_EQ(encode(*back), payload);
        for (size_t cut = 0; cut < payload.size(); ++cut)
            EXPECT_FALSE(decodeClientMessage(payload.substr(0, cut)));
        EXPECT_FALSE(decodeServerMessage(payload));
    }
}

TEST(VoiceProtocol, OutOfRangeFieldsAreRefused) {
    Bytes moved = encode(ServerMessage(serverSamples()[9]));
    // The reason byte follows the client record and the old channel; find it by re-encoding with
    // another reason and comparing.
    ClientMoved other = std::get<ClientMoved>(serverSamples()[9]);
    other.reason = MoveReason::Self;
    const Bytes self = encode(ServerMessage(other));
    // The two encodings differ only in the reason, so the first byte where they differ is the
    // reason byte.
    size_t at = 0;
    while (at < moved.size() && moved[at] == self[at])
        ++at;
    // Fails if both reasons encode alike, which would leave no byte to corrupt.
    ASSERT_LT(at, moved.size());
    // The decoder is expected to refuse 9 as a reason.
    moved[at] = 9;
    EXPECT_FALSE(decodeServerMessage(moved));
    // An empty return code keeps the message short, so the force flag sits at a known offset.
    Bytes deleteChannel = encode(ClientMessage(DeleteChannel{7, true, ""}));
    deleteChannel[9] = 2;  // the force flag is 0 or 1
    EXPECT_FALSE(decodeClientMessage(deleteChannel));
    EXPECT_FALSE(decodeServerMessage(Bytes(1, '\x63')));  // unknown type
}

TEST(VoiceProtocol, FramesArriveInPiecesAndOversizedOnesStopTheStream) {
    const Bytes a = frame("first"), b = frame(Bytes(70, 'b'));
    const Bytes stream = a + b;
    FrameDecoder decoder;
    std::vector<Bytes> out;
    // Feeding one byte at a time makes the decoder carry partial length prefixes and payloads
    // across calls. Draining next after each byte hands a frame out as soon as its last byte
    // arrives.
    for (char c : stream) {
        ASSERT_TRUE(decoder.feed(&c, 1));
        while (auto p = decoder.next())
            out.push_back(*p);
    }
    EXPECT_EQ(out, (std::vector<Bytes>{"first", Bytes(70, 'b')}));

    // A payload of exactly kMaxFramePayload bytes passes. A length prefix one larger makes feed
    // fail, and the decoder then stays failed and yields nothing more.
    FrameDecoder capped;
    const Bytes atCap = frame(Bytes(kMaxFramePayload, 'c'));
    ASSERT_TRUE(capped.feed(atCap.data(), atCap.size()));
    EXPECT_EQ(capped.next()->size(), kMaxFramePayload);
    const char tooLong[] = {0, 1, 0, 1};  // 64 KiB + 1
    EXPECT_FALSE(capped.feed(tooLong, sizeof tooLong));
    EXPECT_FALSE(capped.next());
    EXPECT_TRUE(capped.failed());
    // The encoder refuses to build a frame that the decoder would refuse.
    EXPECT_THROW(frame(Bytes(kMaxFramePayload + 1, 'x')), std::length_error);
}

TEST(VoiceProtocol, TheServerDropsAClientSendingAMalformedFrameWithOneLogLine) {
    LoopbackVoiceServer server;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.port());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A well-formed frame around a malformed message, so it is the message decoder that rejects
    // it.
    const Bytes garbage = frame(Bytes("\x20\xff\xff", 3));  // a log-in whose nickname runs past the end
    ASSERT_EQ(::send(fd, garbage.data(), garbage.size(), MSG_NOSIGNAL), static_cast<ssize_t>(garbage.size()));
    char buffer[256];
    ssize_t n;
    // The server greets, then closes.
    do
        n = ::recv(fd, buffer, sizeof buffer, 0);
    while (n > 0);
    EXPECT_EQ(n, 0);
    ::close(fd);
    // The server logs on its own thread, so this polls for up to 50 × 10 ms before comparing.
    for (int i = 0; i < 50 && server.logLines().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Exactly one line: the drop is logged once, under the first client's number, 0.
    EXPECT_EQ(server.logLines(), std::vector<std::string>{"dropping client 0: malformed frame"});
    // The dropped client is also gone from the server's client list.
    EXPECT_TRUE(server.clients().empty());
}
