#include "runtime/xpacket.h"
#include "runtime/xpacketzipaes.h"

#include "runtime/socketsystem.h"

#include "tests/runtime/bytes.h"
#include "tests/support/loopback.h"
#include "tests/runtime/memorypipe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

namespace {

void key(XPacketZipAes& packet, const char* secret = "channel secret") {
    ByteArray k = XPacketFilterZipAes::makeChannelKey(bytesOf(secret), String("1234"));
    ASSERT_TRUE(packet.zipAesFilter.aes.makeKey(k.items, k.getCount(), 16));
}

// A loopback connection with a packet on each end; its client end also writes raw bytes,
// bypassing any frame.
struct Channel : LoopbackPair {
    explicit Channel(bool keyed = false) {
        if (keyed) {
            key(sender);
            key(receiver);
        }
    }
    void write(const unsigned char* data, int length) const { SocketSystem::send(a, data, length); }
    void write(const ByteArray& bytes) const { write(bytes.items, bytes.getCount()); }
    bool readableAtB(int ms = 2000) const { return SocketSystem::canRead(b, ms); }

    int a = client.getSocket();
    int b = server.getSocket();
    XPacketZipAes sender{a};
    XPacketZipAes receiver{b};
};

ByteArray header(unsigned magic, uint32_t length, unsigned filterByte, unsigned prefix) {
    ByteArray h;
    h.setCount(8);
    h[0] = static_cast<unsigned char>(magic);
    h[1] = static_cast<unsigned char>(length >> 24);
    h[2] = static_cast<unsigned char>(length >> 16);
    h[3] = static_cast<unsigned char>(length >> 8);
    h[4] = static_cast<unsigned char>(length);
    h[5] = static_cast<unsigned char>(filterByte);
    h[6] = static_cast<unsigned char>(prefix >> 8);
    h[7] = static_cast<unsigned char>(prefix);
    return h;
}

// Reads one packet, the sender writing on its own thread so large frames cannot fill both socket
// buffers and stall.
ByteArray exchange(XPacket& sender, XPacket& receiver, const ByteArray& data) {
    std::thread writer([&] { sender.send(data.items, data.getCount()); });
    ByteArray out;
    try {
        receiver.read(out);
    } catch (...) {
        writer.join();
        throw;
    }
    writer.join();
    return out;
}

// Every compression method, with and without a key, with and without a clear first byte, on
// sizes around the cipher block and on large compressible and random payloads.
TEST(XPacket, ExchangeTable) {
    const struct {
        const char* name;
        ByteArray data;
        bool shrinks;
    } payloads[] = {
        {"1", randomBytes(1), false},
        {"15", randomBytes(15), false},
        {"16", randomBytes(16), false},
        {"17", randomBytes(17), false},
        {"64K compressible", compressibleBytes(65536), true},
        {"64K random", randomBytes(65536), false},
        {"1M compressible", compressibleBytes(1 << 20), true},
    };
    Channel pair;
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    receiver.timeout = 60000;
    for (int method = 0; method <= 4; ++method)
        for (bool keyed : {false, true})
            for (int prefix : {0, 1})
                for (const auto& payload : payloads) {
                    SCOPED_TRACE(testing::Message() << "method " << method << " key " << keyed
                                                    << " prefix " << prefix << " " << payload.name);
                    sender.zipAesFilter.setCompressionMethod(method);
                    sender.clearPrefix = prefix;
                    sender.zipAesFilter.aes = AES();
                    receiver.zipAesFilter.aes = AES();
                    if (keyed) {
                        key(sender);
                        key(receiver);
                    }

                    ByteArray frame;
                    sender.prepareSendBuffer(payload.data.items, payload.data.getCount(), frame);
                    ASSERT_GE(frame.getCount(), 8);
                    const int filterByte = frame[5];
                    const bool filtered = payload.data.getCount() > prefix;
                    const bool packed = filtered && payload.shrinks && method != 0;
                    const int kind =
                        (packed ? (method == 4 ? 0x20 : 0x40) : 0) | (keyed && filtered ? 0x80 : 0);
                    EXPECT_EQ(filterByte & 0xE0, kind);
                    EXPECT_EQ(frame[6], 0);
                    EXPECT_EQ(frame[7], prefix);
                    const uint32_t n =
                        (uint32_t(frame[1]) << 24) | (frame[2] << 16) | (frame[3] << 8) | frame[4];
                    EXPECT_EQ(static_cast<int>(n), frame.getCount() - 8);
                    if (kind == 0) {
                        EXPECT_EQ(toHex(frame.items + 8, frame.getCount() - 8),
                                  toHex(payload.data));
                    }
                    if (prefix && filtered) {
                        EXPECT_EQ(frame[8], payload.data[0]); // the clear byte
                    }

                    ByteArray out = exchange(sender, receiver, payload.data);
                    EXPECT_TRUE(sameBytes(out, payload.data));
                }
}

TEST(XPacket, FrameLayout) {
    XPacket packet;
    const unsigned char data[] = {0xAB};
    ByteArray frame;
    packet.clearPrefix = 1;
    packet.prepareSendBuffer(data, 1, frame);
    EXPECT_EQ(toHex(frame), "23000000010000"
                            "01"
                            "ab");

    // A filter with nothing left after the prefix is not asked.
    XPacketZipAes filtered;
    key(filtered);
    filtered.clearPrefix = 1;
    filtered.prepareSendBuffer(data, 1, frame);
    EXPECT_EQ(toHex(frame), "2300000001000001ab");

    filtered.magic = 0x42;
    filtered.clearPrefix = 0x1234;
    ByteArray many = randomBytes(0x1240);
    filtered.prepareSendBuffer(many.items, many.getCount(), frame);
    EXPECT_EQ(frame[0], 0x42);
    EXPECT_EQ(frame[5], 0x84); // 12 bytes filtered, 4 zero bytes appended
    EXPECT_EQ(frame[6], 0x12);
    EXPECT_EQ(frame[7], 0x34);
    EXPECT_EQ(frame.getCount(), 8 + 0x1234 + 16);

    // No data, no frame.
    packet.prepareSendBuffer(data, 0, frame);
    EXPECT_EQ(frame.getCount(), 0);
    packet.prepareSendBuffer(nullptr, 5, frame);
    EXPECT_EQ(frame.getCount(), 0);
}

TEST(XPacket, SendWithoutDataWritesNothing) {
    Channel pair;
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    const unsigned char byte = 1;
    EXPECT_EQ(sender.send(&byte, 0), 0);
    EXPECT_EQ(sender.send(nullptr, 10), 0);
    EXPECT_FALSE(pair.readableAtB(50));
    EXPECT_EQ(sender.send(&byte, 1), 9);
    ByteArray out;
    receiver.read(out);
    EXPECT_EQ(toHex(out), "01");
}

// A writer that trickles one byte per call: every read before the last byte times out and keeps
// what it took; the read that takes the last byte delivers the packet.
TEST(XPacket, TrickledFrameWithPollingReads) {
    Channel pair(true);
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    receiver.timeout = 0;
    ByteArray data = compressibleBytes(3000), frame, out;
    sender.prepareSendBuffer(data.items, data.getCount(), frame);
    ASSERT_EQ(frame[5] & 0xE0, 0xA0);
    int timeouts = 0;
    for (int i = 0; i < frame.getCount(); ++i) {
        pair.write(frame.items + i, 1);
        ASSERT_TRUE(pair.readableAtB());
        if (i + 1 < frame.getCount()) {
            EXPECT_THROW(receiver.read(out), TimeoutException) << i;
            ++timeouts;
        } else {
            ASSERT_NO_THROW(receiver.read(out));
        }
    }
    EXPECT_EQ(timeouts, frame.getCount() - 1);
    EXPECT_TRUE(sameBytes(out, data));

    // Nothing pending: a poll times out at once.
    EXPECT_THROW(receiver.read(out), TimeoutException);
    EXPECT_EQ(out.getCount(), 0);
}

TEST(XPacket, BadFramesAndRecovery) {
    Channel pair(true);
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    receiver.timeout = 2000;
    ByteArray good = compressibleBytes(500), frame, out;
    sender.prepareSendBuffer(good.items, good.getCount(), frame);
    ByteArray sixteen = randomBytes(16);

    const struct {
        const char* name;
        ByteArray bytes;
    } cases[] = {
        {"bad magic", header('$', 4, 0, 0)},
        {"oversize length", header('#', 64 * 1024 * 1024 + 1, 0, 0)},
        {"largest length", header('#', 0xFFFFFFFFu, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pair.write(c.bytes);
        EXPECT_THROW(receiver.read(out), XPacket::FormatException);
        // The header is dropped; the next bytes start a new frame.
        pair.write(frame);
        receiver.read(out);
        EXPECT_TRUE(sameBytes(out, good));
    }

    // Frames whose payload cannot be undone: the whole frame is consumed and rejected.
    const struct {
        const char* name;
        int filterByte;
        int prefix;
    } rejected[] = {
        {"both compressors", 0x60, 0},      {"every bit", 0xE0, 0},
        {"prefix equals length", 0x80, 16}, {"prefix beyond length", 0x80, 17},
        {"partial block", 0x80, 1},         {"pad beyond data", 0x80 | 0x1F, 0},
    };
    for (const auto& c : rejected) {
        SCOPED_TRACE(c.name);
        pair.write(header('#', 16, c.filterByte, c.prefix));
        pair.write(sixteen);
        try {
            receiver.read(out);
            ADD_FAILURE() << "accepted";
        } catch (const XPacket::FormatException& e) {
            EXPECT_EQ(e.getErrorMessage(), "FormatException");
            EXPECT_EQ(e.getErrorSender(), "FormatException");
        }
        pair.write(frame);
        receiver.read(out);
        EXPECT_TRUE(sameBytes(out, good));
    }

    // A zero-length frame is an empty packet; the next read starts a new header.
    pair.write(header('#', 0, 0x80, 5));
    receiver.read(out);
    EXPECT_EQ(out.getCount(), 0);
    pair.write(frame);
    receiver.read(out);
    EXPECT_TRUE(sameBytes(out, good));
}

// Filtered frames need a filter on the receiving side; plain ones are always delivered.
TEST(XPacket, FilterAndKeyMismatches) {
    Channel pair;
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    XPacket bare(pair.b);
    // Each frame is written on a thread of its own: on a loaded machine it may come late, and a
    // read that gave up would leave it to spoil the next case.
    receiver.timeout = bare.timeout = 60000;
    ByteArray data = compressibleBytes(4000), out;

    // Plain frame (no key, no compression) to a keyed receiver.
    key(receiver);
    sender.zipAesFilter.setCompressionMethod(-1);
    EXPECT_TRUE(sameBytes(exchange(sender, receiver, data), data));

    // Compressed frame to a receiver without a filter.
    sender.zipAesFilter.setCompressionMethod(4);
    EXPECT_THROW(exchange(sender, bare, data), XPacket::FormatException);

    // Wrong key: encrypted-only frames decode to other bytes, compressed ones fail.
    key(sender, "the other secret");
    sender.zipAesFilter.setCompressionMethod(-1);
    ByteArray random = randomBytes(100);
    out = exchange(sender, receiver, random);
    EXPECT_EQ(out.getCount(), 100);
    EXPECT_FALSE(sameBytes(out, random));
    for (int method : {3, 4}) {
        sender.zipAesFilter.setCompressionMethod(method);
        EXPECT_THROW(exchange(sender, receiver, data), XPacket::FormatException) << method;
    }
    // And the channel goes on once the keys agree.
    key(sender);
    EXPECT_TRUE(sameBytes(exchange(sender, receiver, data), data));
}

TEST(XPacket, NegativeTimeoutWaitsForTheWholePacket) {
    Channel pair;
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    receiver.timeout = -1;
    ByteArray data = randomBytes(1000), frame, out;
    sender.prepareSendBuffer(data.items, data.getCount(), frame);
    std::thread writer([&] {
        pair.write(frame.items, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pair.write(frame.items + 5, frame.getCount() - 5);
    });
    receiver.read(out);
    writer.join();
    EXPECT_TRUE(sameBytes(out, data));
}

TEST(XPacket, TimeoutKeepsThePartialPacket) {
    Channel pair;
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    receiver.timeout = 100;
    ByteArray data = randomBytes(300), frame, out;
    sender.prepareSendBuffer(data.items, data.getCount(), frame);
    pair.write(frame.items, 3);
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(receiver.read(out), TimeoutException);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    pair.write(frame.items + 3, 200);
    EXPECT_THROW(receiver.read(out), TimeoutException);
    pair.write(frame.items + 203, frame.getCount() - 203);
    receiver.read(out);
    EXPECT_TRUE(sameBytes(out, data));
}

// The same frames over a pair of byte streams instead of a socket.
TEST(XPacket, OverStreams) {
    MemoryPipe pipe;
    pipe.ended = false;
    XPacketZipAes sender, receiver;
    sender.outputStream = &pipe;
    receiver.inputStream = &pipe;
    key(sender);
    key(receiver);
    receiver.timeout = 0;

    ByteArray data = compressibleBytes(20000), out;
    const int sent = sender.send(data.items, data.getCount());
    EXPECT_EQ(sent, static_cast<int>(pipe.data.size()));
    EXPECT_EQ(pipe.writes.size(), 1u); // the frame goes out in one write
    receiver.read(out);
    EXPECT_TRUE(sameBytes(out, data));

    // A stream that has nothing yet times out and keeps the partial frame.
    sender.send(data.items, 100);
    std::string whole = pipe.unread();
    pipe.data.resize(pipe.at + 5);
    EXPECT_THROW(receiver.read(out), TimeoutException);
    pipe.data += whole.substr(5);
    receiver.read(out);
    EXPECT_EQ(toHex(out), toHex(data.items, 100));

    // The end of the stream in the middle of a frame is an input error; what came is kept.
    sender.send(data.items, 50);
    whole = pipe.unread();
    pipe.data.resize(pipe.at + 20);
    pipe.ended = true;
    EXPECT_THROW(receiver.read(out), IOException);
    pipe.data += whole.substr(20);
    receiver.read(out);
    EXPECT_EQ(toHex(out), toHex(data.items, 50));

    // readByte takes single bytes under the deadline of the last read.
    pipe.data += "\x07";
    EXPECT_EQ(receiver.readByte(), 7);
    EXPECT_THROW(receiver.readByte(), IOException);
}

TEST(XPacket, NothingToReadFromOrWriteTo) {
    XPacket packet;
    ByteArray out;
    const unsigned char byte = 1;
    EXPECT_THROW(packet.read(out), SocketException);
    EXPECT_THROW(packet.readHeader(), SocketException);
    EXPECT_THROW(packet.readByte(), SocketException);
    EXPECT_THROW(packet.send(&byte, 1), SocketException);
}

TEST(XPacket, ClosedPeer) {
    Channel pair;
    XPacket receiver(pair.server);
    EXPECT_EQ(receiver.socket, pair.b);
    const unsigned char partial[] = {'#', 0, 0};
    pair.write(partial, 3);
    pair.client.close();
    ByteArray out;
    EXPECT_THROW(receiver.read(out), NoConnectionException);
}

// An owner that attaches a new socket drops what the old one left half-read.
TEST(XPacket, ResetReceiveState) {
    Channel pair;
    XPacketZipAes &sender = pair.sender, &receiver = pair.receiver;
    receiver.timeout = 100;
    ByteArray data = randomBytes(40), frame, out;
    sender.prepareSendBuffer(data.items, data.getCount(), frame);
    pair.write(frame.items, 12);
    EXPECT_THROW(receiver.read(out), TimeoutException);
    receiver.resetReceiveState();
    pair.write(frame); // the rest of the old frame never comes; a whole new one does
    receiver.read(out);
    EXPECT_TRUE(sameBytes(out, data));
}

} // namespace
