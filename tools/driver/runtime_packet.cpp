// Shows the packet frame of the session channels: one payload of each kind crosses a loopback
// connection with each compression method, with and without the channel key, and comes back
// unchanged; the sizes show what the filter saved and what the cipher added.
#include "runtime/xpacketzipaes.h"
#include "tests/support/loopback.h"
#include "tools/driver/driverstep.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

namespace {

// In each run of 48 bytes, the first 40 are 0xF1 and the last 8 are taken from the text cycled by
// i mod 14; for example i = 40 gives index 12, the 'x' of "box", so the data compresses well.
ByteArray screenLike(int length) {
    ByteArray data;
    data.setCount(length);
    for (int i = 0; i < length; ++i)
        data[i] = static_cast<unsigned char>((i % 48 < 40) ? 0xF1 : "text in a box "[i % 14]);
    return data;
}

ByteArray noise(int length) {
    // The fixed seed gives the same noise on every run, so the frame sizes can be compared between
    // runs; random bytes hardly compress.
    std::mt19937 random(5);
    ByteArray data;
    data.setCount(length);
    for (auto& byte : data)
        byte = static_cast<unsigned char>(random());
    return data;
}

void run() {
    LoopbackPair pair;
    // A socket of 0 means the loopback pair could not connect.
    if (pair.server.getSocket() == 0) {
        std::printf("  no loopback connection\n");
        return;
    }

    XPacketZipAes sender(pair.client), receiver(pair.server);
    receiver.timeout = 5000;
    ByteArray secret;
    // The count 13 is the exact length of "driver secret", without the terminating zero.
    secret.copy(0, reinterpret_cast<const unsigned char*>("driver secret"), 13);
    const ByteArray key = XPacketFilterZipAes::makeChannelKey(secret, String("123456789"));

    const struct {
        const char* name;
        ByteArray data;
    } payloads[] = {{"screen 64 KiB", screenLike(65536)},
                    {"noise 64 KiB", noise(65536)},
                    {"17 bytes", screenLike(17)}};
    // These are printing labels only, indexed by the same number that is given to
    // setCompressionMethod.
    const char* methods[] = {"zlib 0", "zlib 1", "zlib 9", "zlib default", "LZO1X-1"};

    std::printf("  %-14s %-13s %-4s %9s %9s %6s %s\n", "payload", "method", "key", "bytes", "frame",
                "filter", "round trip");
    for (const auto& payload : payloads)
        for (int method = 0; method <= 4; method += (payload.data.getCount() < 100 ? 4 : 1))
            for (bool keyed : {false, true}) {
                sender.zipAesFilter.setCompressionMethod(method);
                // Both ciphers are reset on every pass, so a key made in a keyed pass does not
                // carry over into the next unkeyed one.
                sender.zipAesFilter.aes = AES();
                receiver.zipAesFilter.aes = AES();
                if (keyed) {
                    sender.zipAesFilter.aes.makeKey(key.items, key.getCount(), 16);
                    receiver.zipAesFilter.aes.makeKey(key.items, key.getCount(), 16);
                }
                ByteArray frame, received;
                // prepareSendBuffer builds the frame only to measure its size; the payload itself
                // is sent by the writer thread below.
                sender.prepareSendBuffer(payload.data.items, payload.data.getCount(), frame);
                // Writing on a second thread while this one reads keeps a frame larger than the
                // socket buffer from blocking send with no reader.
                std::thread writer(
                    [&] { sender.send(payload.data.items, payload.data.getCount()); });
                bool same = false;
                try {
                    receiver.read(received);
                    same = received.getCount() == payload.data.getCount() &&
                           std::memcmp(received.items, payload.data.items,
                                       static_cast<size_t>(received.getCount())) == 0;
                } catch (const Exception& e) {
                    std::printf("  %s\n", e.getErrorMessage().toUtf8().constData());
                }
                // The writer is joined before the next pass changes the sender's filter.
                writer.join();
                // The frame byte at offset 5 is printed under the "filter" heading.
                std::printf("  %-14s %-13s %-4s %9d %9d   0x%02X %s\n", payload.name,
                            methods[method], keyed ? "yes" : "no", payload.data.getCount(),
                            frame.getCount(), frame[5], same ? "same" : "DIFFERENT");
            }
}

DriverStep step("13-runtime-packet", run);

} // namespace
