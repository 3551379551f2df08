#pragma once

// How well received sound matches the test tone: the best normalised cross-correlation over lags
// up to 200 ms, and the frequency measured from the zero crossings.

#include "voicesdk/testtone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct ToneFit {
    double correlation = 0;
    double lagMs = 0;
    double hz = 0;
};

inline std::vector<short> leftChannel(const std::vector<short>& stereo) {
    std::vector<short> left;
    for (size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

// The 16-bit native-order samples of a raw recording or tap file; empty when it cannot be read.
inline std::vector<short> readRawSamples(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<short> samples(bytes.size() / sizeof(short));
    std::copy_n(bytes.data(), samples.size() * sizeof(short), reinterpret_cast<char*>(samples.data()));
    return samples;
}

inline std::vector<short> tail(const std::vector<short>& samples, size_t count) {
    return std::vector<short>(samples.end() - static_cast<long>(std::min(count, samples.size())), samples.end());
}

inline short peakOf(const std::vector<short>& samples) {
    int peak = 0;
    for (short s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<short>(std::min(peak, 32767));
}

// Looks at 200 ms from 100 ms after the sound begins; a fit of zero when there is too little.
inline ToneFit fitTestTone(const std::vector<short>& samples) {
    ToneFit fit;
    const size_t window = 9600;
    size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) < 1000)
        ++first;
    const size_t start = first + 4800;
    if (start + 2 * window > samples.size())
        return fit;
    double energy = 0;
    for (size_t i = 0; i < window; ++i)
        energy += static_cast<double>(samples[start + i]) * samples[start + i];
    for (size_t lag = 0; lag < 9600; ++lag) {
        double cross = 0, reference = 0;
        for (size_t i = 0; i < window; ++i) {
            const double r = pvsdk::testToneSample(lag + i);
            cross += r * samples[start + i];
            reference += r * r;
        }
        const double c = cross / std::sqrt(energy * reference + 1e-9);
        if (c > fit.correlation) {
            fit.correlation = c;
            fit.lagMs = lag / 48.0;
        }
        if (lag >= 1200 && fit.correlation > 0.99)
            break;  // the tone repeats every 1200 samples: later lags find nothing better
    }
    // Rising zero crossings, placed between samples by linear interpolation.
    std::vector<double> crossings;
    for (size_t i = start + 1; i < start + 2 * window; ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            crossings.push_back(static_cast<double>(i - 1) +
                                samples[i - 1] / static_cast<double>(samples[i - 1] - samples[i]));
    if (crossings.size() >= 2)
        fit.hz = (crossings.size() - 1) * 48000.0 / (crossings.back() - crossings.front());
    return fit;
}
