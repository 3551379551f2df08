#pragma once

// How well received sound matches the test tone: the best normalised cross-correlation over lags
// up to 200 ms, and the frequency measured from the zero crossings; for a tone of any frequency,
// its frequency and its level.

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

// The periods of a tone in `length` samples from `start`, in samples: the spans between its rising
// zero crossings, each placed between two samples by linear interpolation.
inline std::vector<double> crossingPeriods(const std::vector<short>& samples, size_t start, size_t length) {
    std::vector<double> crossings;
    for (size_t i = start + 1; i < std::min(start + length, samples.size()); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            crossings.push_back(static_cast<double>(i - 1) +
                                samples[i - 1] / static_cast<double>(samples[i - 1] - samples[i]));
    std::vector<double> periods;
    for (size_t i = 1; i < crossings.size(); ++i)
        periods.push_back(crossings[i] - crossings[i - 1]);
    return periods;
}

// The frequency of a tone of those periods: the mean period after the shortest and longest tenth,
// so one dropped or doubled sample cannot move it. 0 when there are too few periods.
inline double periodsHz(std::vector<double> periods) {
    std::sort(periods.begin(), periods.end());
    const size_t trim = periods.size() / 10;
    double sum = 0;
    for (size_t i = trim; i + trim < periods.size(); ++i)
        sum += periods[i];
    if (periods.size() > 2 * trim && sum > 0)
        return static_cast<double>(periods.size() - 2 * trim) * 48000.0 / sum;
    return 0;
}

// The frequency of a tone in `length` samples from `start`, from its rising zero crossings.
inline double crossingHz(const std::vector<short>& samples, size_t start, size_t length) {
    return periodsHz(crossingPeriods(samples, start, length));
}

// The energy of `samples` at `hz` (Goertzel), in dB.
inline double levelAt(const std::vector<short>& samples, double hz) {
    const double coeff = 2.0 * std::cos(2.0 * M_PI * hz / pvsdk::kSampleRate);
    double s1 = 0, s2 = 0;
    for (short x : samples) {
        const double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 10.0 * std::log10(s1 * s1 + s2 * s2 - coeff * s1 * s2 + 1e-9);
}

// How much of `samples` is a sine of `hz` at any phase: the normalised cross-correlation with the
// best-fitting one, 1 for a clean tone. `samples` should hold a whole number of its periods.
inline double toneCorrelation(const std::vector<short>& samples, double hz) {
    double inPhase = 0, quadrature = 0, energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2.0 * M_PI * hz * static_cast<double>(i) / pvsdk::kSampleRate;
        inPhase += samples[i] * std::cos(angle);
        quadrature += samples[i] * std::sin(angle);
        energy += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt((inPhase * inPhase + quadrature * quadrature) /
                     (energy * static_cast<double>(samples.size()) / 2.0 + 1e-9));
}

// The best correlation with a sine of `hz` over windows of `window` samples, one every half
// window: a concealed packet or a jitter-buffer step shifts the phase of what follows, which
// lowers the correlation of a long stretch though every part of it is a clean tone.
inline double bestWindowCorrelation(const std::vector<short>& samples, double hz,
                                    size_t window) {
    double best = 0;
    for (size_t at = 0; at + window <= samples.size(); at += window / 2)
        best = std::max(best, toneCorrelation(std::vector<short>(samples.begin() + static_cast<long>(at),
                                                                 samples.begin() + static_cast<long>(at + window)),
                                              hz));
    return best;
}

// Where sound goes on without a silent 10 ms block: the first stretch of at least `needed`
// samples, else the longest; its start and length, both whole blocks.
struct Stretch {
    size_t start = 0;
    size_t length = 0;
};
inline Stretch loudStretch(const std::vector<short>& samples, size_t needed) {
    const size_t block = 480;
    Stretch best;
    size_t runStart = 0, run = 0;
    for (size_t b = 0; b + block <= samples.size() && best.length < needed; b += block) {
        bool loud = false;
        for (size_t i = b; i < b + block && !loud; ++i)
            loud = std::abs(samples[i]) >= 1000;
        if (!loud) {
            run = 0;
            continue;
        }
        if (run == 0)
            runStart = b;
        run += block;
        if (run > best.length)
            best = Stretch{runStart, run};
    }
    return best;
}

// The first `length` samples of the first stretch of sound that long; empty when there is none.
inline std::vector<short> firstLoudStretch(const std::vector<short>& samples, size_t length) {
    const Stretch found = loudStretch(samples, length);
    if (found.length < length)
        return {};
    return std::vector<short>(samples.begin() + static_cast<long>(found.start),
                              samples.begin() + static_cast<long>(found.start + length));
}

// The fit of one 200 ms window at `start`, the frequency from the 400 ms there.
inline ToneFit fitWindow(const std::vector<short>& samples, size_t start) {
    ToneFit fit;
    const size_t window = 9600;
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
    fit.hz = crossingHz(samples, start, 2 * window);
    return fit;
}

// The best of a few 200 ms windows, 100 ms apart, in the first stretch of sound without a silent
// 10 ms block that holds them, from 100 ms after the stretch begins; the longest stretch when none
// does. A loaded machine may stall a sound clock for longer than the playback's margins, which
// leaves a gap or a jump in the sound; that is no part of how the tone was coded, and a window
// clear of it shows the coding. A fault of the coding shows in every window.
inline ToneFit fitTestTone(const std::vector<short>& samples) {
    const size_t skip = 4800, window = 9600, needed = skip + 2 * window + 3 * skip;
    const Stretch stretch = loudStretch(samples, needed);
    const size_t bestStart = stretch.start, bestLength = stretch.length;
    ToneFit best = fitWindow(samples, bestStart + skip);
    for (size_t at = bestStart + 2 * skip; at + 2 * window <= bestStart + bestLength && best.correlation < 0.99;
         at += skip) {
        const ToneFit fit = fitWindow(samples, at);
        if (fit.correlation > best.correlation)
            best = fit;
    }
    return best;
}
