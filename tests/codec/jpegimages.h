#pragma once

// Test pictures and measures shared by the JPEG tests and the JPEG box benchmark.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace jpegtest {

using Pixels = std::vector<unsigned int>;

inline unsigned int rgb(int r, int g, int b) {
    return (unsigned(std::clamp(r, 0, 255)) << 16) | (unsigned(std::clamp(g, 0, 255)) << 8) |
           unsigned(std::clamp(b, 0, 255));
}

// Dark blue strokes with soft edges on white, as anti-aliased text leaves them.
inline Pixels textImage(int width, int height) {
    Pixels p(size_t(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double stem = std::fabs((x % 7) - 2.5);
            double bar = std::fabs((y % 9) - 4.0);
            double ink = std::clamp(2.0 - std::min(stem, bar * 1.5), 0.0, 1.0);
            p[size_t(y * width + x)] =
                rgb(int(255 - ink * 230), int(255 - ink * 215), int(255 - ink * 120));
        }
    }
    return p;
}

inline Pixels gradientImage(int width, int height) {
    Pixels p(size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p[size_t(y * width + x)] = rgb(x * 255 / std::max(width - 1, 1),
                                           y * 255 / std::max(height - 1, 1), 128 + (x - y) * 3);
    return p;
}

// Smooth shapes with fine grain, like a photograph.
inline Pixels photoImage(int width, int height, unsigned seed = 7) {
    Pixels p(size_t(width * height));
    unsigned state = seed;
    auto noise = [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % 17) - 8;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double v = 120 + 60 * std::sin(x * 0.45 + y * 0.1) + 35 * std::cos(y * 0.6 - x * 0.2);
            p[size_t(y * width + x)] =
                rgb(int(v) + noise(), int(v * 0.7 + 40) + noise(), int(220 - v * 0.6) + noise());
        }
    }
    return p;
}

// Peak signal-to-noise ratio over red, green and blue; 99 for identical pictures.
template <class A, class B> double psnr(const A* a, const B* b, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            int d = int((unsigned(a[i]) >> shift) & 255) - int((unsigned(b[i]) >> shift) & 255);
            sum += d * d;
        }
    }
    if (sum == 0)
        return 99;
    return 10 * std::log10(255.0 * 255.0 * 3 * count / sum);
}

// Largest difference of one colour channel between two pictures.
template <class A, class B> int maxDifference(const A* a, const B* b, int count) {
    int most = 0;
    for (int i = 0; i < count; ++i)
        for (int shift = 0; shift < 24; shift += 8)
            most = std::max(most, std::abs(int((unsigned(a[i]) >> shift) & 255) -
                                           int((unsigned(b[i]) >> shift) & 255)));
    return most;
}

} // namespace jpegtest
