// Opus voice frames: microseconds per 20 ms frame to encode and to decode the test tone at each
// codec (at the best quality of the quality bar), and the bytes a packet takes.
#include "voicesdk/testtone.h"
#include "voicesdk/voicepacket.h"

#include <benchmark/benchmark.h>

using namespace pvsdk;

namespace {

const int kBestQuality[4] = {5, 7, 10, 10};

std::vector<int16_t> toneFrame(uint64_t frame) {
    std::vector<int16_t> samples(kFrameSamples);
    testTone(samples.data(), kFrameSamples, frame * kFrameSamples);
    return samples;
}

void BM_EncodeFrame(benchmark::State& state) {
    const int codec = static_cast<int>(state.range(0));
    VoiceEncoder encoder;
    encoder.configure(codec, kBestQuality[codec]);
    std::vector<std::vector<int16_t>> frames;
    for (uint64_t i = 0; i < 50; ++i)
        frames.push_back(toneFrame(i));
    size_t i = 0, bytes = 0, count = 0;
    for (auto _ : state) {
        const Bytes opus = encoder.encode(frames[i++ % frames.size()].data());
        bytes += packVoice({0, static_cast<uint8_t>(codec), opus}).size();
        ++count;
    }
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(count) * 1e-6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["packet_bytes"] = count ? static_cast<double>(bytes) / count : 0;
}

void BM_DecodeFrame(benchmark::State& state) {
    const int codec = static_cast<int>(state.range(0));
    VoiceEncoder encoder;
    encoder.configure(codec, kBestQuality[codec]);
    std::vector<Bytes> packets;
    for (uint64_t i = 0; i < 50; ++i)
        packets.push_back(packVoice({static_cast<uint16_t>(i), static_cast<uint8_t>(codec),
                                     encoder.encode(toneFrame(i).data())}));
    VoiceDecoder decoder;
    size_t i = 0, count = 0;
    for (auto _ : state) {
        const Bytes& packet = packets[i++ % packets.size()];
        const auto voice = unpackVoice(packet.data(), packet.size());
        benchmark::DoNotOptimize(decoder.decode(voice->opus));
        ++count;
    }
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(count) * 1e-6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_EncodeFrame)->DenseRange(0, 3)->ArgName("codec");
BENCHMARK(BM_DecodeFrame)->DenseRange(0, 3)->ArgName("codec");
