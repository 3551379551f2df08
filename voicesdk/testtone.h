#pragma once

// The capture device "Test tone": a 440 Hz sine at -12 dBFS, mono at 48 kHz. The library and its
// tests both call it, so what a test looks for is what the device sends.

#include <cmath>
#include <cstdint>

namespace pvsdk {

constexpr int kSampleRate = 48000;
constexpr int kBlockSamples = 480;  // 10 ms
constexpr double kTestToneHz = 440.0;
constexpr double kTestToneDbfs = -12.0;

// Sample `index` of the tone, counted from the moment the device began.
inline int16_t testToneSample(uint64_t index) {
    const double amplitude = 32767.0 * std::pow(10.0, kTestToneDbfs / 20.0);
    // The phase is taken modulo one period of 440 Hz at 48 kHz (1200 samples hold 11 periods), so
    // it stays exact however long the device runs.
    const double t = static_cast<double>(index % 1200) / kSampleRate;
    return static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * kTestToneHz * t)));
}

inline void testTone(int16_t* out, int count, uint64_t first) {
    for (int i = 0; i < count; ++i)
        out[i] = testToneSample(first + static_cast<uint64_t>(i));
}

} // namespace pvsdk
