// Arbitrary bytes as they could come from a peer: read as a stream of packet frames (with and
// without a key, in pieces of varying size), handed straight to the filter's decode, and decoded
// as Base64 text.
//
// Input: byte 0 chooses the set-up (bit 0: key set; bit 1: no filter; bits 2-4: piece size);
// byte 1 is the filter byte for the direct decode; the rest is the data.
#include "runtime/base64.h"
#include "runtime/inputstream.h"
#include "runtime/xpacketzipaes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

class FuzzSource : public InputStream {
public:
    FuzzSource(const uint8_t* data, int size, int piece) : data(data), size(size), piece(piece) {}
    using InputStream::read;
    int read(int) override { return at < size ? data[at++] : -1; }
    int read(unsigned char* buffer, int length, int) override {
        if (at >= size)
            return -1;
        const int count = std::min({length, piece, size - at});
        std::memcpy(buffer, data + at, static_cast<size_t>(count));
        at += count;
        return count;
    }
    int64_t available() override { return size - at; }

private:
    const uint8_t* data;
    int size;
    int piece;
    int at = 0;
};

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
    FuzzSource source(body, length, kPieces[(setup >> 2) & 7]);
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
