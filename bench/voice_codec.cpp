// Opus voice frames: microseconds per 20 ms frame to encode and to decode the test tone at each
// codec (at the best quality of the quality bar), and the bytes a packet takes. Then the delay in
// one process from a capture block to the playback tap of another handler, through the loopback
// voice server, in null mode.
#include "tests/support/voiceserver.h"
#include "voicesdk/pvsdk.h"
#include "voicesdk/testtone.h"
#include "voicesdk/voicepacket.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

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

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<int> established{0};
std::atomic<int64_t> loudCaptured{0};  // nanoseconds on the steady clock, 0 until it happens
std::atomic<int64_t> loudPlayed{0};

int64_t nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

bool loud(const short* samples, int count) {
    for (int i = 0; i < count; ++i)
        if (std::abs(samples[i]) > 1000)
            return true;
    return false;
}

bool waitUntil(const std::function<bool()>& done, int ms) {
    for (int waited = 0; waited < ms; ++waited) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

uint64 connectedHandler(const LoopbackVoiceServer& server, const char* nickname) {
    uint64 handler = 0;
    char* identity = nullptr;
    ts3client_spawnNewServerConnectionHandler(0, &handler);
    ts3client_createIdentity(&identity);
    const int before = established.load();
    ts3client_startConnection(handler, identity, "127.0.0.1", server.port(), nickname, nullptr, "", "");
    ts3client_freeMemory(identity);
    waitUntil([&] { return established.load() > before; }, 5000);
    return handler;
}

// Each iteration feeds 40 ms of a loud tone to the first handler's capture and times how long it
// takes to reach the second handler's playback tap: one 20 ms frame, the server, the jitter
// margin of the playback and the two 10 ms clocks.
void BM_CaptureToPlaybackDelay(benchmark::State& state) {
    setenv("PVSDK_SOUND_MODES", "null", 1);
    PvsdkCallbacks callbacks{};
    callbacks.onConnectStatusChangeEvent = [](uint64, int status, unsigned) {
        if (status == PVSDK_STATUS_ESTABLISHED)
            ++established;
    };
    callbacks.onEditCapturedVoiceDataEvent = [](uint64, short* samples, int count, int channels, int*) {
        if (!loudCaptured.load() && loud(samples, count * channels))
            loudCaptured = nowNs();
    };
    callbacks.onEditMixedPlaybackVoiceDataEvent = [](uint64, short* samples, int count, int channels,
                                                     const unsigned int*, unsigned int*) {
        if (loudCaptured.load() && !loudPlayed.load() && loud(samples, count * channels))
            loudPlayed = nowNs();
    };
    if (ts3client_initClientLib(&callbacks, nullptr, 0, "log", "") != 0) {
        state.SkipWithError("the voice library does not start");
        return;
    }
    {
        LoopbackVoiceServer server;
        const uint64 alice = connectedHandler(server, "alice");
        const uint64 bob = connectedHandler(server, "bob");
        ts3client_openPlaybackDevice(bob, "", "null_output");
        ts3client_openCaptureDevice(alice, "", "silence");
        ts3client_activateCaptureDevice(alice);
        std::vector<short> burst(4 * pvsdk::kBlockSamples);
        pvsdk::testTone(burst.data(), static_cast<int>(burst.size()), 0);
        for (auto _ : state) {
            loudCaptured = 0;
            loudPlayed = 0;
            pvsdk_test_feedCapture(alice, burst.data(), static_cast<unsigned>(burst.size()));
            if (!waitUntil([] { return loudPlayed.load() != 0; }, 2000)) {
                state.SkipWithError("the tone did not arrive");
                break;
            }
            state.SetIterationTime(static_cast<double>(loudPlayed - loudCaptured) * 1e-9);
            // Silence long enough for the playback to wait for its jitter margin again.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    ts3client_destroyClientLib();
}

} // namespace

BENCHMARK(BM_EncodeFrame)->DenseRange(0, 3)->ArgName("codec");
BENCHMARK(BM_DecodeFrame)->DenseRange(0, 3)->ArgName("codec");
BENCHMARK(BM_CaptureToPlaybackDelay)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
