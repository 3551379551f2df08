#pragma once

#include "codec/videoframe.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Builders and views shared by the codec tests.
namespace framehelpers {

inline VideoFrame frameOf(int w, int h, const std::vector<unsigned int>& values) {
    VideoFrame f;
    f.setPixels(values.data(), w, h);
    return f;
}

inline VideoFrame filledFrame(int w, int h, unsigned int colour = 0) {
    return frameOf(w, h, std::vector<unsigned int>(static_cast<size_t>(w) * h, colour));
}

inline std::vector<unsigned int> pixelsOf(const VideoFrame& f) {
    return std::vector<unsigned int>(f.pixels.items, f.pixels.items + f.pixels.count);
}

// Deterministic pseudo-random pixels with all four bytes in use.
inline std::vector<unsigned int> noise(int w, int h, unsigned int seed = 1) {
    std::vector<unsigned int> v(static_cast<size_t>(w) * h);
    unsigned int x = seed * 2654435761u + 1;
    for (auto& p : v) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        p = x;
    }
    return v;
}

// The picture as text, one line per row: '.' for 0, the legend's letter for a listed value and
// '#' for any other value.
inline std::string art(const unsigned int* p, int w, int h,
                       const std::map<unsigned int, char>& legend = {}) {
    std::string s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned int v = p[y * w + x];
            auto it = legend.find(v);
            s += it != legend.end() ? it->second : (v == 0 ? '.' : '#');
        }
        s += '\n';
    }
    return s;
}

inline std::string art(const VideoFrame& f, const std::map<unsigned int, char>& legend = {}) {
    return art(f.pixels.items, f.width, f.height, legend);
}

// Lines of a picture given as text (as art() writes it), joined for comparison.
inline std::string lines(std::initializer_list<const char*> rows) {
    std::string s;
    for (const char* r : rows)
        s += std::string(r) + "\n";
    return s;
}

} // namespace framehelpers
