// Arbitrary bytes as a voice peer could send them: read as a stream of frames, in pieces of
// varying size, by the frame decoder both ends use; each payload decoded as the library reads
// the server's messages and as the loopback server reads a client's. Whatever decodes must
// encode back to a payload that decodes to the same bytes again.
//
// Each payload is also read as a voice packet: its check, then Opus decoding of what passes.
//
// Input: byte 0 chooses the piece size (low four bits, plus one); the rest is the stream.
#include "voicesdk/protocol.h"
#include "voicesdk/voicepacket.h"

#include <cstdint>
#include <cstdlib>

using namespace pvsdk;

namespace {

template <class Message, class Decode> void roundTrip(const std::optional<Message>& message, Decode decode) {
    if (!message)
        return;
    const Bytes once = encode(*message);
    const auto again = decode(once);
    if (!again || encode(*again) != once)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1 << 20))
        return 0;
    const size_t piece = (data[0] & 0x0F) + 1;
    FrameDecoder decoder;
    for (size_t at = 1; at < size; at += piece) {
        const size_t n = at + piece <= size ? piece : size - at;
        if (!decoder.feed(data + at, n))
            break;
        while (std::optional<Bytes> payload = decoder.next()) {
            if (payload->size() > kMaxFramePayload)
                std::abort();
            roundTrip(decodeServerMessage(*payload), decodeServerMessage);
            roundTrip(decodeClientMessage(*payload), decodeClientMessage);
            if (const std::optional<VoicePacket> voice = unpackVoice(payload->data(), payload->size())) {
                if (packVoice(*voice) != *payload)
                    std::abort();
                static VoiceDecoder decoder;
                const std::vector<int16_t> pcm = decoder.decode(voice->opus);
                if (!pcm.empty() && pcm.size() != static_cast<size_t>(kFrameSamples))
                    std::abort();
            }
        }
    }
    return 0;
}
