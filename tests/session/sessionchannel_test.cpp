#include "runtime/socketsystem.h"
#include "runtime/xpacket.h"
#include "runtime/xpacketzipaes.h"
#include "session/sessionchannel.h"
#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

ByteArray channelKey() {
    ByteArray key;
    for (int i = 0; i < 32; ++i)
        key.append(static_cast<unsigned char>(i * 7 + 1));
    return key;
}

// A connected loopback pair whose server end belongs to the channel under test; the client end
// stays with the test as the raw peer.
struct Attached {
    LoopbackPair pair;
    SessionChannel channel;
    ByteArray key = channelKey();
    int peer = pair.client.getSocket();

    explicit Attached(bool reconnected = false) {
        const int socket = pair.server.getSocket();
        pair.server.setSocket(0); // the channel owns it now
        channel.attach(socket, key, reconnected);
    }
};

// The far end's frame codec, keyed like the channel.
struct PeerCodec : XPacketZipAes {
    explicit PeerCodec(int socket) : XPacketZipAes(socket) {
        ByteArray key = channelKey();
        zipAesFilter.aes.makeKey(key.items, key.count, 16);
        zipAesFilter.setCompressionMethod(XPacketFilterZipAes::ZLIB_DEFAULT);
        timeout = 5000;
    }
    ByteArray readPayload() {
        ByteArray payload;
        read(payload);
        return payload;
    }
};

// Bytes zlib cannot shrink.
std::vector<unsigned char> noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(size);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random());
    return bytes;
}

// A frame larger than what the kernel buffers of an unread loopback connection hold, so a
// socket with a small send buffer takes it only in parts. (Small receive buffers are avoided:
// below the segment size they make the kernel trickle data through its persist timer.)
constexpr size_t kBeyondSocketBuffers = 1024 * 1024;

QSharedPointer<PData> packetOf(const std::vector<unsigned char>& bytes) {
    return QSharedPointer<PData>::create(bytes.data(), static_cast<int>(bytes.size()));
}

std::vector<unsigned char> bytesOf(const ByteArray& bytes) {
    return std::vector<unsigned char>(bytes.items, bytes.items + bytes.count);
}

std::vector<unsigned char> bytesOf(const QSharedPointer<PData>& packet) {
    return packet ? bytesOf(packet->data) : std::vector<unsigned char>{};
}

// Reads one packet as the relay loop does: waits for data unless some was received ahead, then
// asks the channel, until a whole packet is there.
QSharedPointer<PData> readPacket(SessionChannel& channel, int ms = 5000) {
    const int64_t deadline = DateTime::monotonicMillis() + ms;
    while (DateTime::monotonicMillis() < deadline) {
        if (!channel.hasReadAhead() && !SocketSystem::canRead(channel.getSocket(), 20))
            continue;
        if (QSharedPointer<PData> packet = channel.readIntoQueue())
            return packet;
    }
    return QSharedPointer<PData>();
}

// Writes until the channel has nothing left, as long as the peer keeps reading.
void sendAll(SessionChannel& channel, int ms = 5000) {
    const int64_t deadline = DateTime::monotonicMillis() + ms;
    while (channel.hasDataToSend() && DateTime::monotonicMillis() < deadline)
        if (channel.sendQueue())
            SocketSystem::canWrite(channel.getSocket(), 10);
}

class SessionChannelTest : public ::testing::Test {
protected:
    void SetUp() override { SocketSystem::initialize(); }
};

} // namespace

TEST_F(SessionChannelTest, FramesAreZlibCompressedAndEncryptedWithTheChannelKey) {
    Attached side;
    std::vector<unsigned char> packet(600, 'a');
    packet[0] = CMD_MODULE_MESSAGE;
    side.channel.send(packetOf(packet));
    EXPECT_TRUE(side.channel.hasDataToSend());
    EXPECT_FALSE(side.channel.sendQueue());
    EXPECT_FALSE(side.channel.hasDataToSend());

    unsigned char header[XPacket::HEADER_SIZE];
    ASSERT_TRUE(SocketSystem::canRead(side.peer, 2000));
    ASSERT_EQ(SocketSystem::receive(side.peer, header, sizeof header, 2000), 8);
    EXPECT_EQ(header[0], '#');
    EXPECT_EQ(header[5] & 0xE0, 0x80 | 0x40) << "zlib, then AES";
    EXPECT_EQ(header[6], 0);
    EXPECT_EQ(header[7], 0) << "the command code is filtered with the rest";
    const int length = (header[1] << 24) | (header[2] << 16) | (header[3] << 8) | header[4];
    EXPECT_LT(length, 600);
    EXPECT_EQ(length % 16, 0);

    ByteArray body;
    body.setCount(length);
    int got = 0;
    while (got < length)
        got += SocketSystem::receive(side.peer, body.items + got, length - got, 2000);
    XPacketFilterZipAes filter;
    ByteArray key = channelKey();
    filter.aes.makeKey(key.items, key.count, 16);
    ByteArray plain;
    ASSERT_TRUE(filter.decode(body.items, length, plain, header[5]));
    EXPECT_EQ(bytesOf(plain), packet);
}

TEST_F(SessionChannelTest, PacketsThatDoNotShrinkAreOnlyEncrypted) {
    Attached side;
    const std::vector<unsigned char> random = noise(300, 3);
    side.channel.send(packetOf(random));
    sendAll(side.channel);
    PeerCodec peer(side.peer);
    EXPECT_EQ(bytesOf(peer.readPayload()), random);
}

TEST_F(SessionChannelTest, ReceivesWhatThePeerFrames) {
    Attached side;
    PeerCodec peer(side.peer);
    const std::vector<unsigned char> ping = {REQ_CONTROL_PING, '2', '0', 0};
    peer.send(ping.data(), static_cast<int>(ping.size()));
    const QSharedPointer<PData> packet = readPacket(side.channel);
    EXPECT_EQ(bytesOf(packet), ping);
}

// Frames that arrive together are taken with one receive call: the first read returns the
// first packet and keeps the rest, which the socket no longer shows; a large frame among them
// still arrives whole, its rest read straight into place.
TEST_F(SessionChannelTest, OneReceiveTakesSmallFramesWholeAndKeepsWhatFollows) {
    Attached side;
    PeerCodec peer(side.peer);
    const std::vector<unsigned char> first = {RESP_SCREEN_DATA_START_END, 1, 'a'};
    const std::vector<unsigned char> second = {RESP_SCREEN_DATA_START_END, 2, 'b', 'c'};
    std::vector<unsigned char> large = noise(200000, 9);
    large[0] = RESP_SCREEN_DATA_START_END;
    const std::vector<unsigned char> last = {RESP_SCREEN_PAUSE, 3};
    ByteArray together;
    const std::vector<unsigned char>* const payloads[] = {&first, &second, &large, &last};
    for (const std::vector<unsigned char>* payload : payloads) {
        ByteArray frame;
        peer.prepareSendBuffer(payload->data(), static_cast<int>(payload->size()), frame);
        together.copy(together.count, frame.items, frame.count);
    }
    std::thread writer([&] {
        EXPECT_EQ(SocketSystem::send(side.peer, together.items, together.count), together.count);
    });
    ASSERT_TRUE(SocketSystem::canRead(side.channel.getSocket(), 5000));
    // The first receive must find the two small frames there together.
    const int64_t deadline = DateTime::monotonicMillis() + 5000;
    while (SocketSystem::availableData(side.channel.getSocket()) < 64 &&
           DateTime::monotonicMillis() < deadline)
        SocketSystem::canRead(side.channel.getSocket(), 5);

    EXPECT_EQ(bytesOf(side.channel.readIntoQueue()), first);
    EXPECT_TRUE(side.channel.hasReadAhead()) << "the frames that followed were received too";
    EXPECT_EQ(bytesOf(side.channel.readIntoQueue()), second);
    EXPECT_EQ(bytesOf(readPacket(side.channel)), large);
    EXPECT_EQ(bytesOf(readPacket(side.channel)), last);
    writer.join();
    EXPECT_FALSE(side.channel.hasReadAhead());
    EXPECT_FALSE(SocketSystem::canRead(side.channel.getSocket(), 0));
}

TEST_F(SessionChannelTest, AFrameArrivingInPiecesIsReturnedByTheReadThatCompletesIt) {
    Attached side;
    PeerCodec peer(side.peer);
    std::vector<unsigned char> packet(5000);
    for (size_t i = 0; i < packet.size(); ++i)
        packet[i] = static_cast<unsigned char>(i * 13);
    ByteArray frame;
    peer.prepareSendBuffer(packet.data(), static_cast<int>(packet.size()), frame);
    ASSERT_GT(frame.count, 100);

    const int cuts[] = {5, 60, frame.count - 1, frame.count};
    int written = 0;
    for (int cut : cuts) {
        SocketSystem::send(side.peer, frame.items + written, cut - written);
        written = cut;
        ASSERT_TRUE(SocketSystem::canRead(side.channel.getSocket(), 2000));
        // Let the piece arrive whole before the channel looks.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QSharedPointer<PData> read = side.channel.readIntoQueue();
        if (cut < frame.count)
            EXPECT_TRUE(read.isNull()) << "after " << cut << " bytes";
        else
            EXPECT_EQ(bytesOf(read), packet);
    }
}

TEST_F(SessionChannelTest, APartlyWrittenFrameIsFinishedBeforeTheNext) {
    Attached side;
    SocketSystem::setSoSendBuffer(side.channel.getSocket(), 4096);
    std::vector<unsigned char> big = noise(kBeyondSocketBuffers, 5);
    const std::vector<unsigned char> small = {CMD_MODULE_MESSAGE, MM_CHAT_DATA_SEND, 'h', 'i'};
    side.channel.send(packetOf(big));
    side.channel.send(packetOf(small));
    EXPECT_TRUE(side.channel.sendQueue()) << "the socket takes only part of the frame";
    EXPECT_TRUE(side.channel.hasDataToSend());

    std::thread reader([&] {
        PeerCodec peer(side.peer);
        EXPECT_EQ(bytesOf(peer.readPayload()), big);
        EXPECT_EQ(bytesOf(peer.readPayload()), small);
    });
    sendAll(side.channel, 20000);
    reader.join();
    EXPECT_FALSE(side.channel.hasDataToSend());
}

// A packet sent at once on an idle channel is on the wire when the call returns: the session
// thread neither writes it nor is woken for it.
TEST_F(SessionChannelTest, APacketSentAtOnceIsWrittenByTheCallerWithoutWakingTheSessionThread) {
    Attached side;
    WakeEvent wake;
    side.channel.setWakeEvent(&wake);
    const std::vector<unsigned char> pull = {REQ_SCREEN_UPDATES, 7};
    side.channel.sendAtOnce(packetOf(pull));
    EXPECT_FALSE(side.channel.hasDataToSend()) << "nothing left for the session thread";
    EXPECT_FALSE(wake.clear()) << "the session thread was not woken";
    PeerCodec peer(side.peer);
    EXPECT_EQ(bytesOf(peer.readPayload()), pull);

    // A plain send still leaves the writing to the session thread, and wakes it.
    side.channel.send(packetOf(pull));
    EXPECT_TRUE(side.channel.hasDataToSend());
    EXPECT_TRUE(wake.clear());
    side.channel.setWakeEvent(nullptr);
}

// Behind a partly written frame, a queued packet or a channel that is down, a packet sent at once
// takes its place in the queue: the order on the wire stays the order of the calls.
TEST_F(SessionChannelTest, APacketSentAtOnceNeverOvertakesWhatIsQueuedOrOnItsWay) {
    Attached side;
    WakeEvent wake;
    side.channel.setWakeEvent(&wake);
    SocketSystem::setSoSendBuffer(side.channel.getSocket(), 4096);
    const std::vector<unsigned char> big = noise(kBeyondSocketBuffers, 8);
    const std::vector<unsigned char> queued = {CMD_MODULE_MESSAGE, MM_CHAT_DATA_SEND, 'q'};
    const std::vector<unsigned char> first = {REQ_SCREEN_UPDATES, 1};
    const std::vector<unsigned char> second = {REQ_SCREEN_UPDATES, 2};
    side.channel.send(packetOf(big));
    ASSERT_TRUE(side.channel.sendQueue()) << "the socket takes only part of the frame";
    wake.clear();
    side.channel.sendAtOnce(packetOf(first));
    EXPECT_TRUE(wake.clear()) << "the session thread is woken to write it after the frame";
    side.channel.send(packetOf(queued));
    side.channel.sendAtOnce(packetOf(second));

    std::thread reader([&] {
        PeerCodec peer(side.peer);
        EXPECT_EQ(bytesOf(peer.readPayload()), big);
        EXPECT_EQ(bytesOf(peer.readPayload()), first);
        EXPECT_EQ(bytesOf(peer.readPayload()), queued);
        EXPECT_EQ(bytesOf(peer.readPayload()), second);
    });
    sendAll(side.channel, 20000);
    reader.join();
    EXPECT_FALSE(side.channel.hasDataToSend());
    side.channel.setWakeEvent(nullptr);

    // Down: kept for the next attach, as a plain send would be.
    SessionChannel channel;
    channel.sendAtOnce(packetOf(first));
    EXPECT_TRUE(channel.hasDataToSend());
    LoopbackPair pair;
    ByteArray key = channelKey();
    const int socket = pair.server.getSocket();
    pair.server.setSocket(0);
    channel.attach(socket, key, false);
    sendAll(channel);
    PeerCodec peer(pair.client.getSocket());
    EXPECT_EQ(bytesOf(peer.readPayload()), first);
}

TEST_F(SessionChannelTest, AnEmptyPacketProducesNoFrame) {
    Attached side;
    LogCapture log;
    EXPECT_FALSE(side.channel.sendQueue()) << "nothing queued, nothing written";
    side.channel.send(QSharedPointer<PData>());
    EXPECT_FALSE(side.channel.hasDataToSend()) << "a null packet is ignored";
    side.channel.send(QSharedPointer<PData>::create());
    side.channel.send(packetOf({REQ_MOUSE_INFO}));
    EXPECT_FALSE(side.channel.sendQueue());
    EXPECT_EQ(log.count(QStringLiteral("SessionChannel::sendBuffer: dataSize <= 0: 0")), 1);
    PeerCodec peer(side.peer);
    EXPECT_EQ(bytesOf(peer.readPayload()), std::vector<unsigned char>{REQ_MOUSE_INFO});
    EXPECT_FALSE(SocketSystem::canRead(side.peer, 50)) << "no frame for the empty packet";
}

TEST_F(SessionChannelTest, ReceiveWaitsAboutTenMillisecondsAtMost) {
    SessionChannel channel;
    Stopwatch watch;
    EXPECT_TRUE(channel.receive().isNull());
    EXPECT_GE(watch.elapsed(), 9);
    // A wait meant in seconds or without a limit stands out; a loaded machine may hold a correct
    // one up for a second or two.
    EXPECT_LT(watch.elapsed(), 5000);

    // A packet put while a receiver waits is taken at once.
    const QSharedPointer<PData> put = packetOf({RESP_SCREEN_INFO});
    std::atomic<bool> waiting{false};
    QSharedPointer<PData> got;
    // The receiver goes on asking until the packet comes, however late a loaded machine lets the
    // putting thread run (for half a minute at most).
    std::thread receiver([&] {
        waiting = true;
        Stopwatch asking;
        while (!got && asking.elapsed() < 30000)
            got = channel.receive();
    });
    while (!waiting)
        std::this_thread::yield();
    channel.putIntoReceiveQueue(put);
    receiver.join();
    EXPECT_EQ(got, put) << "the very object is handed on";
}

// A stop or a change notice that comes while the relay thread is between its look and its wait
// must still end that wait, or the relay sleeps through it for its whole quiet wait.
TEST_F(SessionChannelTest, AWakeWithNoReceiverWaitingEndsTheNextWaitAndOnlyThatOne) {
    SessionChannel channel;
    channel.wakeReceiver();
    Stopwatch watch;
    EXPECT_TRUE(channel.receive(120000).isNull());
    EXPECT_LT(watch.elapsed(), 60000) << "the wait ran out instead of ending at the wake";

    // The wake is used up: the next receive waits again.
    Stopwatch again;
    EXPECT_TRUE(channel.receive(20).isNull());
    EXPECT_GE(again.elapsed(), 19);
}

TEST_F(SessionChannelTest, ReconnectedAttachOffersTheReconnectMarkerFirst) {
    Attached side(true);
    PeerCodec peer(side.peer);
    const std::vector<unsigned char> info = {RESP_SCREEN_INFO, 1, 2};
    peer.send(info.data(), static_cast<int>(info.size()));
    side.channel.putIntoReceiveQueue(readPacket(side.channel));
    EXPECT_EQ(bytesOf(side.channel.receive()), std::vector<unsigned char>{CHANNEL_RECONNECTED});
    EXPECT_EQ(bytesOf(side.channel.receive()), info);

    Attached first(false);
    EXPECT_TRUE(first.channel.receive().isNull()) << "a first connection adds nothing";
}

// A relay that reads the channel itself takes each packet straight off the socket, with no
// session thread to hand it over: in order, each seen first by the received handler, several
// that came in one read all of them. A failed socket is left to the session thread, which is
// woken for it; given back, the channel is the session thread's to read again.
TEST_F(SessionChannelTest, ARelayReadingTheChannelItselfTakesPacketsWithoutTheSessionThread) {
    Attached side;
    WakeEvent wake;
    side.channel.setWakeEvent(&wake);
    std::vector<std::vector<unsigned char>> handled;
    side.channel.setReceivedHandler(
        [&](const QSharedPointer<PData>& packet) { handled.push_back(bytesOf(packet)); });
    PeerCodec peer(side.peer);
    const std::vector<unsigned char> info = {RESP_SCREEN_INFO, 1, 0, 0, 0, 0, 0, 0};
    const std::vector<unsigned char> update = {RESP_SCREEN_DATA_START_END, 2, 9, 9};
    const std::vector<unsigned char> ping = {REQ_SCREEN_PING, '1'};

    EXPECT_TRUE(side.channel.readBySession());
    side.channel.setReceiverReads(true);
    EXPECT_FALSE(side.channel.readBySession());
    EXPECT_TRUE(wake.clear()) << "the session thread looks at its sockets anew";
    EXPECT_EQ(side.channel.readPackets(true), 0) << "the session thread leaves it to the relay";

    peer.send(info.data(), static_cast<int>(info.size()));
    EXPECT_EQ(bytesOf(side.channel.receive(5000)), info);
    const int64_t before = DateTime::monotonicMillis();
    peer.send(update.data(), static_cast<int>(update.size()));
    peer.send(ping.data(), static_cast<int>(ping.size()));
    EXPECT_EQ(bytesOf(side.channel.receive(5000)), update);
    EXPECT_EQ(bytesOf(side.channel.receive(5000)), ping);
    EXPECT_EQ(handled, (std::vector<std::vector<unsigned char>>{info, update, ping}));
    EXPECT_GE(side.channel.lastReceivedMillis(), before);
    EXPECT_TRUE(side.channel.receive(50).isNull()) << "nothing more came";
    EXPECT_FALSE(wake.clear()) << "the packets did not wake the session thread";

    // A wake from another thread ends the relay's wait on the socket at once.
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        side.channel.wakeReceiver();
    });
    const int64_t start = DateTime::monotonicMillis();
    EXPECT_TRUE(side.channel.receive(120000).isNull());
    EXPECT_LT(DateTime::monotonicMillis() - start, 60000)
        << "the wait ran out instead of ending at the wake";
    waker.join();

    // The peer hangs up: the relay reports it to the session thread instead of spinning on it.
    ::shutdown(side.peer, SHUT_RDWR);
    EXPECT_TRUE(side.channel.receive(200).isNull());
    EXPECT_TRUE(side.channel.takeReadFailure());
    EXPECT_FALSE(side.channel.takeReadFailure()) << "told once";
    EXPECT_TRUE(wake.clear());

    // Given back to the session thread, which reads the next connection as before.
    side.channel.setReceiverReads(false);
    EXPECT_TRUE(side.channel.readBySession());
    LoopbackPair second;
    const int socket = second.server.getSocket();
    second.server.setSocket(0);
    side.channel.attach(socket, side.key, true);
    PeerCodec secondPeer(second.client.getSocket());
    secondPeer.send(update.data(), static_cast<int>(update.size()));
    EXPECT_TRUE(SocketSystem::canRead(socket, 5000));
    EXPECT_EQ(bytesOf(side.channel.receive(0)), std::vector<unsigned char>{CHANNEL_RECONNECTED});
    EXPECT_EQ(side.channel.readPackets(true), 1);
    EXPECT_EQ(bytesOf(side.channel.receive(0)), update);
    side.channel.setWakeEvent(nullptr);
}

TEST_F(SessionChannelTest, AttachClosesTheSocketItHeldAndKeepsTheQueue) {
    Attached side;
    side.channel.send(packetOf({REQ_LOCK_SESSION}));
    LoopbackPair second;
    const int socket = second.server.getSocket();
    second.server.setSocket(0);
    side.channel.attach(socket, side.key, false);
    EXPECT_EQ(side.channel.getSocket(), socket);

    unsigned char byte;
    ASSERT_TRUE(SocketSystem::canRead(side.peer, 2000));
    EXPECT_THROW(SocketSystem::receive(side.peer, &byte, 1, 0), NoConnectionException)
        << "the old connection was closed";

    sendAll(side.channel);
    PeerCodec peer(second.client.getSocket());
    EXPECT_EQ(bytesOf(peer.readPayload()), std::vector<unsigned char>{REQ_LOCK_SESSION})
        << "packets queued before the attach go out on the new connection";
}

TEST_F(SessionChannelTest, PacketsQueuedWhileUnattachedWaitForTheAttach) {
    SessionChannel channel;
    channel.send(packetOf({REQ_PARTICIPANT_LEAVE}));
    EXPECT_FALSE(channel.sendQueue()) << "no socket: nothing is written";
    LoopbackPair pair;
    const int socket = pair.server.getSocket();
    pair.server.setSocket(0);
    ByteArray key = channelKey();
    channel.attach(socket, key, false);
    sendAll(channel);
    PeerCodec peer(pair.client.getSocket());
    EXPECT_EQ(bytesOf(peer.readPayload()), std::vector<unsigned char>{REQ_PARTICIPANT_LEAVE});
}

TEST_F(SessionChannelTest, CloseDiscardsEverythingEvenWithoutASocket) {
    SessionChannel unattached;
    unattached.send(packetOf({1}));
    unattached.putIntoReceiveQueue(packetOf({2}));
    unattached.close();
    EXPECT_FALSE(unattached.hasDataToSend());
    EXPECT_TRUE(unattached.receive().isNull());

    Attached side;
    SocketSystem::setSoSendBuffer(side.channel.getSocket(), 4096);
    side.channel.send(packetOf(noise(kBeyondSocketBuffers, 9)));
    ASSERT_TRUE(side.channel.sendQueue());
    side.channel.send(packetOf({3}));
    side.channel.putIntoReceiveQueue(packetOf({4}));
    side.channel.close();
    EXPECT_EQ(side.channel.getSocket(), 0);
    EXPECT_FALSE(side.channel.hasDataToSend()) << "the frame in flight is gone too";
    EXPECT_TRUE(side.channel.receive().isNull());
}

// A packet the channel may refuse is taken while a connection runs or is being made again: from
// an attach, or a suspend, until a close. A suspend discards what was queued, as a close does;
// what comes after it waits for the next attach.
TEST_F(SessionChannelTest, OnlyAnAttachedOrSuspendedChannelTakesWhatItMayRefuse) {
    SessionChannel channel;
    ByteArray key = channelKey();
    const auto attach = [&](LoopbackPair& pair) {
        const int socket = pair.server.getSocket();
        pair.server.setSocket(0);
        channel.attach(socket, key, true);
    };
    EXPECT_FALSE(channel.sendUnlessClosed(packetOf({1}))) << "never attached";
    EXPECT_FALSE(channel.hasDataToSend());

    LoopbackPair first;
    attach(first);
    EXPECT_TRUE(channel.sendUnlessClosed(packetOf({2})));
    channel.suspend();
    EXPECT_EQ(channel.getSocket(), 0);
    EXPECT_FALSE(channel.hasDataToSend()) << "what was queued went with the connection";
    EXPECT_TRUE(channel.sendUnlessClosed(packetOf({3})));

    LoopbackPair second;
    attach(second);
    sendAll(channel);
    PeerCodec peer(second.client.getSocket());
    EXPECT_EQ(bytesOf(peer.readPayload()), std::vector<unsigned char>{3});

    // The connection is not made again after all.
    channel.suspend();
    EXPECT_TRUE(channel.sendUnlessClosed(packetOf({4})));
    channel.close();
    EXPECT_FALSE(channel.hasDataToSend());
    EXPECT_FALSE(channel.sendUnlessClosed(packetOf({5})));
    EXPECT_FALSE(channel.hasDataToSend());
}

TEST_F(SessionChannelTest, DetachForgetsTheSocketWithoutClosingIt) {
    Attached side;
    const int socket = side.channel.getSocket();
    side.channel.detach();
    EXPECT_EQ(side.channel.getSocket(), 0);
    const unsigned char byte = 'x';
    EXPECT_EQ(SocketSystem::send(socket, &byte, 1, 1000), 1) << "still open";
    SocketSystem::close(socket);
}

TEST_F(SessionChannelTest, PeerErrorsReachTheCaller) {
    {
        Attached side;
        const unsigned char garbage[] = {'X', 0, 0, 0, 1, 0, 0, 0, 9};
        SocketSystem::send(side.peer, garbage, sizeof garbage);
        ASSERT_TRUE(SocketSystem::canRead(side.channel.getSocket(), 2000));
        EXPECT_THROW(side.channel.readIntoQueue(), XPacket::FormatException);
    }
    {
        Attached side;
        side.pair.client.close();
        ASSERT_TRUE(SocketSystem::canRead(side.channel.getSocket(), 2000));
        EXPECT_THROW(side.channel.readIntoQueue(), NoConnectionException);
    }
}

TEST_F(SessionChannelTest, AKeyTheCipherRefusesClosesTheChannel) {
    LoopbackPair pair;
    const int socket = pair.server.getSocket();
    pair.server.setSocket(0);
    SessionChannel channel;
    channel.send(packetOf({REQ_CONTROL_PING}));
    ByteArray key;
    key.setCount(7);
    EXPECT_THROW(channel.attach(socket, key, false), SessionChannel::KeyException);
    EXPECT_EQ(channel.getSocket(), 0);
    EXPECT_FALSE(channel.sendQueue()) << "nothing goes out unencrypted";
    EXPECT_TRUE(channel.hasDataToSend()) << "queued packets wait for a proper attach";
    ASSERT_TRUE(SocketSystem::canRead(pair.client.getSocket(), 2000));
    unsigned char byte;
    EXPECT_THROW(SocketSystem::receive(pair.client.getSocket(), &byte, 1, 0),
                 NoConnectionException);
}

TEST_F(SessionChannelTest, PlainFramesAreAcceptedAndNotedOncePerConnection) {
    Attached side;
    XPacket plain(side.peer);
    const std::vector<unsigned char> one = {NOTIFY_PARTICIPANT_JOINED, '7', 0};
    const std::vector<unsigned char> two = {NOTIFY_PARTICIPANT_LEFT, '7', 0};
    LogCapture log;
    plain.send(one.data(), 3);
    EXPECT_EQ(bytesOf(readPacket(side.channel)), one);
    plain.send(two.data(), 3);
    EXPECT_EQ(bytesOf(readPacket(side.channel)), two);
    EXPECT_EQ(log.count(QStringLiteral("without encryption")), 1);

    LoopbackPair next;
    const int socket = next.server.getSocket();
    next.server.setSocket(0);
    side.channel.attach(socket, side.key, false);
    XPacket(next.client.getSocket()).send(one.data(), 3);
    EXPECT_EQ(bytesOf(readPacket(side.channel)), one);
    EXPECT_EQ(log.count(QStringLiteral("without encryption")), 2) << "noted again after attach";
}

namespace {

// A packet of producer `who` with sequence `n`: its own bytes, every tenth one large, some of
// them compressible and some noise.
std::vector<unsigned char> loadPacket(int who, int n) {
    std::mt19937 random(static_cast<unsigned>(who * 100003 + n));
    const int size = n % 10 == 0 ? 20000 + static_cast<int>(random() % 60000)
                                 : 6 + static_cast<int>(random() % 700);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    const bool scrambled = n % 3 == 0;
    for (int i = 0; i < size; ++i)
        bytes[static_cast<size_t>(i)] = scrambled ? static_cast<unsigned char>(random())
                                                  : static_cast<unsigned char>(i / 50 + n);
    bytes[0] = static_cast<unsigned char>(who);
    std::memcpy(bytes.data() + 1, &n, sizeof n);
    return bytes;
}

// The session thread of one channel: reads whole packets onto the receive list and writes what
// the producers queue, never blocking on the socket.
void runSessionThread(SessionChannel& channel, const std::atomic<bool>& stop) {
    SocketSystem::initialize();
    while (!stop.load()) {
        const bool writing = channel.hasDataToSend();
        if (SocketSystem::canRead(channel.getSocket(), writing ? 0 : 5)) {
            do {
                QSharedPointer<PData> packet = channel.readIntoQueue();
                if (!packet)
                    break;
                channel.putIntoReceiveQueue(packet);
            } while (channel.hasReadAhead());
        }
        if (writing && channel.sendQueue())
            SocketSystem::canWrite(channel.getSocket(), 1);
    }
}

} // namespace

namespace {

// Two producers on one side and one on the other queue packets of every size at once through
// small socket buffers; each side's session thread interleaves partial writes with reads, and
// the relay threads receive every packet whole and in each producer's order. With `atOnce` the
// second and third producers write their frames themselves whenever their channel is idle.
void exchangeUnderLoad(bool atOnce) {
    LoopbackPair pair;
    SessionChannel left;
    SessionChannel right;
    ByteArray key = channelKey();
    const int leftSocket = pair.client.getSocket();
    const int rightSocket = pair.server.getSocket();
    pair.client.setSocket(0);
    pair.server.setSocket(0);
    for (int socket : {leftSocket, rightSocket})
        SocketSystem::setSoSendBuffer(socket, 4096);
    left.attach(leftSocket, key, false);
    right.attach(rightSocket, key, false);

    constexpr int kPackets = 150;
    std::atomic<bool> stop{false};
    std::thread leftSession(runSessionThread, std::ref(left), std::cref(stop));
    std::thread rightSession(runSessionThread, std::ref(right), std::cref(stop));
    std::vector<std::thread> producers;
    producers.emplace_back([&] {
        for (int n = 0; n < kPackets; ++n)
            left.send(packetOf(loadPacket(1, n)));
    });
    const auto sendOn = [atOnce](SessionChannel& channel, QSharedPointer<PData> packet) {
        if (atOnce)
            channel.sendAtOnce(std::move(packet));
        else
            channel.send(std::move(packet));
    };
    producers.emplace_back([&] {
        for (int n = 0; n < kPackets; ++n)
            sendOn(left, packetOf(loadPacket(2, n)));
    });
    producers.emplace_back([&] {
        for (int n = 0; n < kPackets; ++n)
            sendOn(right, packetOf(loadPacket(3, n)));
    });

    auto consume = [](SessionChannel& channel, std::vector<int> producersSeen) {
        std::vector<int> next(4, 0);
        int expected = kPackets * static_cast<int>(producersSeen.size());
        const int64_t deadline = DateTime::monotonicMillis() + 60000;
        while (expected > 0 && DateTime::monotonicMillis() < deadline) {
            const QSharedPointer<PData> packet = channel.receive();
            if (!packet)
                continue;
            ASSERT_GE(packet->data.count, 5);
            const int who = packet->data.items[0];
            ASSERT_TRUE(who >= 1 && who <= 3);
            ASSERT_EQ(bytesOf(packet), loadPacket(who, next[static_cast<size_t>(who)]))
                << "producer " << who << " packet " << next[static_cast<size_t>(who)];
            ++next[static_cast<size_t>(who)];
            --expected;
        }
        EXPECT_EQ(expected, 0) << "every packet arrived";
    };
    std::thread rightRelay(consume, std::ref(right), std::vector<int>{1, 2});
    consume(left, {3});
    rightRelay.join();
    for (std::thread& producer : producers)
        producer.join();
    stop.store(true);
    leftSession.join();
    rightSession.join();
}

} // namespace

TEST_F(SessionChannelTest, FramesNeverInterleaveUnderLoad) {
    exchangeUnderLoad(false);
}

TEST_F(SessionChannelTest, FramesWrittenAtOnceByTheSendersNeverInterleaveUnderLoad) {
    exchangeUnderLoad(true);
}

// A relay thread flushes while the session thread is halfway through a frame: the frame still
// arrives whole, the packets queued before the flush never go out, and the answer queued right
// after it does.
TEST_F(SessionChannelTest, FlushFromARelayThreadNeverCutsAFrame) {
    Attached side;
    SocketSystem::setSoSendBuffer(side.channel.getSocket(), 4096);
    std::vector<unsigned char> picture = noise(kBeyondSocketBuffers, 11);
    picture[0] = RESP_SCREEN_DATA_START_END;
    side.channel.send(packetOf(picture));
    for (int i = 0; i < 20; ++i)
        side.channel.send(packetOf({RESP_SCREEN_DATA, static_cast<unsigned char>(i)}));
    side.channel.putIntoReceiveQueue(packetOf({REQ_FULL_SCREEN, 1}));
    ASSERT_TRUE(side.channel.sendQueue()) << "the picture is on its way";

    std::atomic<bool> stop{false};
    std::thread session(runSessionThread, std::ref(side.channel), std::cref(stop));
    std::thread relay([&] {
        side.channel.flush();
        side.channel.send(packetOf({RESP_SCREEN_FLUSH, 9}));
    });
    relay.join();

    PeerCodec peer(side.peer);
    std::vector<std::vector<unsigned char>> received;
    while (received.empty() ||
           received.back() != std::vector<unsigned char>{RESP_SCREEN_FLUSH, 9}) {
        ByteArray payload = peer.readPayload();
        received.push_back(bytesOf(payload));
        ASSERT_LT(received.size(), 30u);
    }
    stop.store(true);
    session.join();

    ASSERT_EQ(received.size(), 2u) << "nothing queued before the flush went out";
    EXPECT_EQ(received[0], picture);
    EXPECT_TRUE(side.channel.receive().isNull()) << "the receive list was flushed";
}
