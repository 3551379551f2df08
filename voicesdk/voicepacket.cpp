/*
 * Packs and checks voice packets, and wraps one Opus encoder and one Opus decoder, both 48 kHz
 * mono. packVoice writes the header, the frame and a CRC-32 over both. unpackVoice checks the size
 * bounds and the CRC before any header field, then copies out the frame bytes. configure changes
 * bandwidth and bitrate only when they differ from the last call. encode and decode each handle
 * exactly one 960-sample frame.
 */
#include "voicesdk/voicepacket.h"

#include <algorithm>
#include <opus/opus.h>
#include <stdexcept>
#include <zlib.h>

namespace pvsdk {

namespace {

uint32_t crcOf(const void* data, size_t size) {
    // Starting from 0 gives the standard zlib CRC-32 of the buffer.
    return static_cast<uint32_t>(crc32(0L, static_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

// Opus needs no more than this for one 20 ms frame at our highest bitrate.
constexpr int kMaxOpusFrame = 1275;

} // namespace

Bytes packVoice(const VoicePacket& packet) {
    Writer w;
    w.u8(kVoicePacketVersion);
    w.u16(packet.sequence);
    w.u8(packet.codec);
    Bytes out = w.bytes() + packet.opus;
    Writer crc;
    crc.u32(crcOf(out.data(), out.size()));
    return out + crc.bytes();
}

std::optional<VoicePacket> unpackVoice(const void* data, size_t size) {
    // Smallest packet is 4 header bytes, 1 Opus byte and 4 CRC bytes, so 9. Largest is 4 + 1275 +
    // 4 = 1283.
    if (!data || size < 4 + 1 + 4 || size > 4 + kMaxOpusFrame + 4)
        return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    Reader tail(p + size - 4, 4);
    // The CRC is checked before any header field is read, so a corrupted version or codec byte is
    // rejected too.
    if (tail.u32() != crcOf(p, size - 4))
        return std::nullopt;
    Reader r(p, size - 4);
    VoicePacket packet;
    if (r.u8() != kVoicePacketVersion)
        return std::nullopt;
    packet.sequence = r.u16();
    packet.codec = r.u8();
    if (!r.ok() || packet.codec > 3)
        return std::nullopt;
    // The frame is everything between the 4-byte header and the 4-byte CRC: a 100-byte packet
    // gives 92 bytes.
    packet.opus.assign(reinterpret_cast<const char*>(p + 4), size - 8);
    return packet;
}

// Quality 0 gives 8000, 5 gives 24000 and 10 gives 40000 bit/s.
int voiceBitrate(int quality) { return 8000 + 3200 * std::clamp(quality, 0, 10); }

VoiceEncoder::VoiceEncoder() {
    int error = 0;
    encoder_ = opus_encoder_create(48000, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK || !encoder_)
        throw std::runtime_error("no Opus encoder");
}

VoiceEncoder::~VoiceEncoder() { opus_encoder_destroy(encoder_); }

void VoiceEncoder::configure(int codec, int quality) {
    codec = std::clamp(codec, 0, 3);
    quality = std::clamp(quality, 0, 10);
    // codec_ and quality_ start at -1, so the first call always applies its settings.
    if (codec == codec_ && quality == quality_)
        return;
    static const int bandwidths[4] = {OPUS_BANDWIDTH_NARROWBAND, OPUS_BANDWIDTH_WIDEBAND,
                                      OPUS_BANDWIDTH_SUPERWIDEBAND, OPUS_BANDWIDTH_FULLBAND};
    opus_encoder_ctl(encoder_, OPUS_SET_BANDWIDTH(bandwidths[codec]));
    opus_encoder_ctl(encoder_, OPUS_SET_MAX_BANDWIDTH(bandwidths[codec]));
    opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(voiceBitrate(quality)));
    codec_ = codec;
    quality_ = quality;
}

Bytes VoiceEncoder::encode(const int16_t* samples) {
    unsigned char out[kMaxOpusFrame];
    // kFrameSamples is 960 samples, 20 ms at 48 kHz. A zero or negative result is an Opus error
    // and gives empty Bytes.
    const int n = opus_encode(encoder_, samples, kFrameSamples, out, sizeof out);
    return n > 0 ? Bytes(reinterpret_cast<char*>(out), static_cast<size_t>(n)) : Bytes();
}

VoiceDecoder::VoiceDecoder() {
    int error = 0;
    decoder_ = opus_decoder_create(48000, 1, &error);
    if (error != OPUS_OK || !decoder_)
        throw std::runtime_error("no Opus decoder");
}

VoiceDecoder::~VoiceDecoder() { opus_decoder_destroy(decoder_); }

std::vector<int16_t> VoiceDecoder::decode(const Bytes& opus) {
    if (opus.empty())
        return {};
    const auto* data = reinterpret_cast<const unsigned char*>(opus.data());
    // Frames of any other length are refused before opus_decode, so decode never gives back a
    // partial or longer frame.
    if (opus_packet_get_nb_samples(data, static_cast<opus_int32>(opus.size()), 48000) != kFrameSamples)
        return {};
    std::vector<int16_t> pcm(kFrameSamples);
    const int n = opus_decode(decoder_, data, static_cast<opus_int32>(opus.size()), pcm.data(), kFrameSamples, 0);
    if (n != kFrameSamples)
        return {};
    return pcm;
}

} // namespace pvsdk
