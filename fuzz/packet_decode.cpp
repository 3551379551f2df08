// Arbitrary bytes as they could come from a peer: read as a stream of packet frames (with and
// without a key, in pieces of varying size), handed straight to the filter's decode, and decoded
// as Base64 text.
//
// Input: byte 0 chooses the set-up (bit 0: key set; bit 1: no filter; bits 2-4: piece size);
// byte 1 is the filter byte for the direct decode; the rest is the data.
#include "fuzz/piecedsource.h"
#include "runtime/base64.h"
#include "runtime/xpacketzipaes.h"

#include <cstdint>

namespace {

const ByteArray& channelKey() {
    static const ByteArray key = [] {
        ByteArray secret;
        secret.copy(0, reinterpret_cast<const unsigned char*>("fuzz"), 4);
        return XPacketFilterZipAes::makeChannelKey(secret, String("seed"));
    }();
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1 << 20))
        return 0;
    const uint8_t setup = data[0];
    const int filterByte = data[1];
    const uint8_t* body = data + 2;
    const int length = static_cast<int>(size - 2);
    static const int kPieces[] = {1, 2, 3, 7, 8, 64, 4096, 1 << 20};

    XPacketZipAes packet;
    if (setup & 1)
        packet.zipAesFilter.aes.makeKey(channelKey().items, channelKey().getCount(), 16);
    if (setup & 2)
        packet.filter = nullptr;
    PiecedSource source(body, static_cast<size_t>(length), kPieces[(setup >> 2) & 7]);
    packet.inputStream = &source;
    packet.timeout = 0;
    ByteArray out;
    for (int frames = 0; frames < 10000; ++frames) {
        try {
            packet.read(out);
        } catch (const XPacket::FormatException&) {
        } catch (const TimeoutException&) {
        } catch (const IOException&) {
            break; // the end of the input
        }
    }

    packet.zipAesFilter.decode(body, length, out, filterByte);

    Base64::decode(body, length, out);
    return 0;
}
