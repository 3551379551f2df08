#pragma once

// Voice packets: one Opus frame of 20 ms mono at 48 kHz with a small header and a checksum.
//
//   offset 0  version (1)
//          1  sequence, 16-bit big-endian
//          3  codec 0 to 3 (narrow, wide, super-wide or full band)
//          4  the Opus frame
//   size - 4  zlib CRC-32 of everything before it, big-endian

#include "voicesdk/protocol.h"

#include <cstdint>
#include <optional>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace pvsdk {

constexpr uint8_t kVoicePacketVersion = 1;
constexpr int kFrameSamples = 960;  // 20 ms

struct VoicePacket {
    uint16_t sequence = 0;
    uint8_t codec = 0;
    Bytes opus;
};

Bytes packVoice(const VoicePacket& packet);
// Empty when the bytes are not a well-formed packet whose checksum holds.
std::optional<VoicePacket> unpackVoice(const void* data, size_t size);

// The bitrate of a channel's codec quality 0 to 10: about 8 to 40 kbit/s.
int voiceBitrate(int quality);

class VoiceEncoder {
public:
    VoiceEncoder();
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder&) = delete;
    VoiceEncoder& operator=(const VoiceEncoder&) = delete;
    // Takes effect from the next frame; values outside 0 to 3 and 0 to 10 are clamped.
    void configure(int codec, int quality);
    int codec() const { return codec_; }
    // One frame of kFrameSamples samples; empty on failure.
    Bytes encode(const int16_t* samples);

private:
    OpusEncoder* encoder_ = nullptr;
    int codec_ = -1;
    int quality_ = -1;
};

class VoiceDecoder {
public:
    VoiceDecoder();
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder&) = delete;
    VoiceDecoder& operator=(const VoiceDecoder&) = delete;
    // kFrameSamples samples, or empty when the frame does not decode to exactly one 20 ms frame.
    std::vector<int16_t> decode(const Bytes& opus);

private:
    OpusDecoder* decoder_ = nullptr;
};

} // namespace pvsdk
