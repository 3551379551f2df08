/*
 * Filters that work in place on row-major buffers of w x h packed pixels, plus rotation. Per-pixel
 * maps go through forEachPixel or forEachChannel, and the ordered dithers pick one bit of a 4 x 4
 * pattern through ditherRow and ditherWhite from the pixel position and a brightness level. The
 * error-diffusion dithers share diffuseErrors and differ only in their read, quantise and write
 * lambdas. blur averages weighted neighbours in place, and the fixed rotations permute the buffer.
 * The angle rotation resamples into a destination frame sized by calcRotationDestSize; the member
 * rotate first copies pixels into tempPixels so that source and destination differ.
 */
#include "codec/videoframe.h"

#include "codec/pixelmath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using pixelmath::area;
using pixelmath::blue;
using pixelmath::clampChannel;
using pixelmath::green;
using pixelmath::red;
using pixelmath::rgb;

// Four output levels for make6bppColor, indexed by channel >> 6 (0..3 for channels 0..255): a
// channel of 150 gives index 2 and becomes 190.
const int VideoFrame::VALUES_6BPP[4] = {0, 85, 190, 255};
// Eight output levels, indexed by channel >> 5 in make9bppColor and by value / 36 in
// make9bppFSDither; a channel of 150 gives index 4 and becomes 144.
const int VideoFrame::VALUES_9BPP[8] = {0, 36, 72, 108, 144, 180, 216, 255};

// Ordered-dither patterns, one table per row position y mod 4, one entry per column position
// x mod 4; 1 is white.
// clang-format off
const unsigned char VideoFrame::DITHERS_UP[16][4] = {
    {0,0,0,0}, {0,0,0,0}, {0,0,0,0}, {0,0,1,0}, {0,0,1,0}, {0,1,0,0}, {0,1,0,1}, {0,1,0,1},
    {0,1,0,1}, {0,1,1,1}, {1,1,0,1}, {1,0,1,1}, {1,1,1,1}, {1,1,1,1}, {1,1,1,1}, {1,1,1,1}};
// In each table the first index is the brightness level 0..15 that ditherWhite passes in, so one
// table holds all sixteen patterns for its row position.
const unsigned char VideoFrame::DITHERS_UM[16][4] = {
    {0,0,0,0}, {1,0,0,0}, {1,0,0,0}, {1,0,0,0}, {1,0,0,0}, {1,0,1,0}, {1,0,0,0}, {1,0,1,0},
    {1,0,1,0}, {1,0,1,0}, {0,1,1,1}, {1,1,1,0}, {1,1,1,0}, {1,1,1,0}, {1,1,0,1}, {1,1,1,1}};
const unsigned char VideoFrame::DITHERS_DM[16][4] = {
    {0,0,0,0}, {0,0,0,0}, {0,0,0,0}, {0,0,0,0}, {0,0,0,1}, {0,0,0,1}, {0,1,0,1}, {0,1,0,1},
    {1,1,0,1}, {1,1,0,1}, {1,1,0,1}, {0,1,1,1}, {0,1,1,1}, {1,1,1,1}, {1,1,1,1}, {1,1,1,1}};
const unsigned char VideoFrame::DITHERS_DN[16][4] = {
    {0,0,0,0}, {0,0,0,0}, {0,0,1,0}, {0,1,0,0}, {0,1,0,0}, {1,0,1,0}, {1,0,1,0}, {1,0,1,0},
    {1,0,1,0}, {1,0,1,0}, {1,0,1,0}, {1,1,0,1}, {1,1,0,1}, {1,0,1,1}, {1,1,1,1}, {1,1,1,1}};
// clang-format on

namespace {

// Applies f to every pixel; the filters are all single passes over w x h pixels.
template <class F> void forEachPixel(unsigned int* buffer, int w, int h, F f) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    const size_t n = area(w, h);
    for (size_t i = 0; i < n; ++i)
        buffer[i] = f(buffer[i]);
}

// Applies a channel map to the three channels of every pixel.
template <class F> void forEachChannel(unsigned int* buffer, int w, int h, F f) {
    // The maps used with it index tables by c >> 6, c >> 5 or c itself, so they rely on red, green
    // and blue yielding values 0..255.
    forEachPixel(buffer, w, h,
                 [&f](unsigned int p) { return rgb(f(red(p)), f(green(p)), f(blue(p))); });
}

// Ranges over 0..765 for channels 0..255; the gray and dither filters divide it by 3, 48, 96 or
// 192, or compare it with 384.
int channelSum(unsigned int p) {
    return red(p) + green(p) + blue(p);
}

// In C++ y % 4 is negative for a negative y, so such rows reach the default case and ditherWhite
// then reports black.
const unsigned char (*ditherRow(int y))[4] {
    switch (y % 4) {
    case 0:
        return VideoFrame::DITHERS_UP;
    case 1:
        return VideoFrame::DITHERS_UM;
    case 2:
        return VideoFrame::DITHERS_DM;
    case 3:
        return VideoFrame::DITHERS_DN;
    default:
        return nullptr; // negative rows
    }
}

bool ditherWhite(int x, int y, int level) {
    const unsigned char(*table)[4] = ditherRow(y);
    if (!table || x < 0)
        return false;
    // The level is clamped to the 16 table entries and x % 4 picks the column. Example: a pixel
    // with channel sum 384 gets level 384 / 48 = 8 in ditherPixel, and at y = 0 DITHERS_UP[8] is
    // {0,1,0,1}, so it turns white at odd x and black at even x.
    return table[std::clamp(level, 0, 15)][x % 4] != 0;
}

// Floyd-Steinberg walk over `channels` values per pixel. read(p, c) gives the input of channel c,
// quantise(v) its output level, write(levels) builds the pixel. Errors go to the right neighbour
// and to three neighbours on the next row, so two rows of errors suffice.
template <int Channels, class Read, class Quantise, class Write>
void diffuseErrors(unsigned int* buffer, int w, int h, Read read, Quantise quantise, Write write) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    // One error slot per channel per pixel; channel c of column x sits at index x * Channels + c.
    const size_t rowSize = static_cast<size_t>(w) * Channels;
    // current holds the error owed to the row being walked, next the error for the row below.
    std::vector<int> current(rowSize, 0), next(rowSize, 0);
    for (int y = 0; y < h; ++y) {
        const bool below = y + 1 < h;
        unsigned int* row = buffer + area(y, w);
        for (int x = 0; x < w; ++x) {
            int levels[Channels];
            for (int c = 0; c < Channels; ++c) {
                // With errors added, v can fall below 0 or rise above 255, so each quantise must
                // map the whole int range.
                const int v = read(row[x], c) + current[static_cast<size_t>(x) * Channels + c];
                const int q = quantise(v);
                levels[c] = q;
                // Weights are 7/16 right, 3/16 down-left, 5/16 down and 1/16 down-right, each
                // truncated toward zero. Example: v = 100 quantised to 0 sends 43 right and 18, 31
                // and 6 down, 98 in all; the 2 lost to truncation are not carried on.
                const double e = v - q;
                if (x + 1 < w)
                    current[static_cast<size_t>(x + 1) * Channels + c] +=
                        static_cast<int>(e * 0.4375);
                // below is false on the last row, where the three downward shares are dropped.
                if (below) {
                    if (x >= 1)
                        next[static_cast<size_t>(x - 1) * Channels + c] +=
                            static_cast<int>(e * 0.1875);
                    next[static_cast<size_t>(x) * Channels + c] += static_cast<int>(e * 0.3125);
                    if (x + 1 < w)
                        next[static_cast<size_t>(x + 1) * Channels + c] +=
                            static_cast<int>(e * 0.0625);
                }
            }
            // The pixel is written only after all its channels are quantised; read never meets a
            // written pixel, since errors only move right and down.
            row[x] = write(levels);
        }
        // The next row's errors become current and the old buffer is zeroed; without the fill,
        // errors from two rows back would be added again.
        current.swap(next);
        std::fill(next.begin(), next.end(), 0);
    }
}

// Channel index 0 is red, 1 green and any other value blue, the order in which the write lambdas
// pass levels to rgb.
int channelOf(unsigned int p, int c) {
    return c == 0 ? red(p) : (c == 1 ? green(p) : blue(p));
}

} // namespace

// ---- Per-pixel filters ----

void VideoFrame::makeGray(unsigned int* buffer, int w, int h) {
    // Multiplying the mean by 0x010101 copies it into all three bytes: a channel sum of 300 gives
    // 100, so 0x646464.
    forEachPixel(buffer, w, h, [](unsigned int p) { return (channelSum(p) / 3) * 0x010101u; });
}

void VideoFrame::makeGray4Levels(unsigned int* buffer, int w, int h) {
    // The sum divided by 192 is 0..3, and times 0x555555 gives 0x000000, 0x555555, 0xAAAAAA or
    // 0xFFFFFF; a sum of 400 gives 2, so 0xAAAAAA.
    forEachPixel(buffer, w, h, [](unsigned int p) { return (channelSum(p) / 192) * 0x555555u; });
}

void VideoFrame::makeGray8Levels(unsigned int* buffer, int w, int h) {
    forEachPixel(buffer, w, h, [](unsigned int p) {
        const int s = channelSum(p);
        // The upper four levels end in binary 11, so the brightest one is 255.
        const unsigned int v = 36u * static_cast<unsigned int>(s / 96) | (s >= 384 ? 3u : 0u);
        return v * 0x010101u;
    });
}

void VideoFrame::makeSepia(unsigned int* buffer, int w, int h) {
    forEachPixel(buffer, w, h, [](unsigned int p) {
        // Red is the mean plus 51 and green the mean plus 38, both capped at 255, blue the mean
        // itself; green is 0 below a mean of 28. Example: mean 100 gives (151, 138, 100), mean 20
        // gives (71, 0, 20).
        const int g = channelSum(p) / 3;
        return rgb(std::min(g + 51, 255), g < 28 ? 0 : std::min(g + 38, 255), g);
    });
}

void VideoFrame::makeColorSepia(unsigned int* buffer, int w, int h) {
    forEachPixel(buffer, w, h, [](unsigned int p) {
        const double r = red(p), g = green(p), b = blue(p);
        // The coefficients are non-negative, so only the upper bound needs a cap; white sums to
        // about 344 in the first row and becomes 255.
        auto level = [](double v) { return std::min(static_cast<int>(v), 255); };
        return rgb(level(0.393 * r + 0.769 * g + 0.189 * b),
                   level(0.349 * r + 0.686 * g + 0.168 * b),
                   level(0.272 * r + 0.534 * g + 0.131 * b));
    });
}

void VideoFrame::makeLineArt(unsigned int* buffer, int w, int h) {
    // 384 is three times 128, so a pixel turns white exactly when its channels average 128 or
    // more.
    forEachPixel(buffer, w, h,
                 [](unsigned int p) { return channelSum(p) >= 384 ? 0xFFFFFFu : 0u; });
}

// Example: channels (200, 100, 130) keep top bits 1, 0, 1 and become (255, 0, 255).
void VideoFrame::make3bppColor(unsigned int* buffer, int w, int h) {
    // The top bit of each channel spreads over the whole channel.
    forEachPixel(buffer, w, h, [](unsigned int p) { return ((p & 0x808080u) >> 7) * 0xFFu; });
}

void VideoFrame::make6bppColor(unsigned int* buffer, int w, int h) {
    forEachChannel(buffer, w, h, [](int c) { return VALUES_6BPP[c >> 6]; });
}

void VideoFrame::make9bppColor(unsigned int* buffer, int w, int h) {
    forEachChannel(buffer, w, h, [](int c) { return VALUES_9BPP[c >> 5]; });
}

void VideoFrame::makeBrightness(unsigned int* buffer, int w, int h, int delta) {
    // Clamping first keeps c + delta within int for any delta.
    delta = std::clamp(delta, -256, 256);
    forEachChannel(buffer, w, h, [delta](int c) { return clampChannel(c + delta); });
}

void VideoFrame::makeContrast(unsigned int* buffer, int w, int h, int percent) {
    forEachChannel(buffer, w, h, [percent](int c) {
        // The distance from 128 is scaled by percent / 100 in 64-bit arithmetic, so a large
        // percent cannot overflow, and then clamped. Example: percent 150 and c = 200 give 150 *
        // 72 / 100 + 128 = 236; percent 0 makes every channel 128, and a negative percent mirrors
        // channels about 128.
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(percent) * (c - 128) / 100 + 128, 0, 255));
    });
}

void VideoFrame::makeGamma(unsigned int* buffer, int w, int h, double gamma) {
    // A 256-entry lookup table, so pow runs 256 times per call rather than three times per pixel.
    int table[256];
    for (int c = 0; c < 256; ++c) {
        // Adding 0.5 makes the truncation below round. Example: gamma 2 and c = 64 give sqrt(64 /
        // 255) * 255 = 127.75, plus 0.5, so 128.
        const double v = std::pow(c / 255.0, 1.0 / gamma) * 255 + 0.5;
        // Clamped before the conversion, so that odd gammas (0, negative, NaN) stay defined.
        table[c] = v >= 0 ? (v < 255 ? static_cast<int>(v) : 255) : 0;
    }
    forEachChannel(buffer, w, h, [&table](int c) { return table[c]; });
}

void VideoFrame::discretize(unsigned int* buffer, int w, int h, int step) {
    // A step of 0 would divide by zero in c % step.
    if (step == 0)
        return;
    // Rounds each channel down to a multiple of step: step 32 and c = 100 give 96. As c is not
    // negative and % takes its sign, a negative step acts like its absolute value.
    forEachChannel(buffer, w, h, [step](int c) { return c - c % step; });
}

// ---- Dithers ----

unsigned int VideoFrame::ditherPixel(int x, int y, unsigned int pixel) {
    // The channel sum divided by 48 gives levels 0..15 for sums 0..765.
    return ditherWhite(x, y, channelSum(pixel) / 48) ? 0xFFFFFFu : 0u;
}

int VideoFrame::ditherGrayValue(int x, int y, int grey) {
    // A gray value 0..255 divided by 16 gives levels 0..15.
    return ditherWhite(x, y, grey / 16) ? 255 : 0;
}

void VideoFrame::makeDither(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        unsigned int* row = buffer + area(y, w);
        for (int x = 0; x < w; ++x)
            row[x] = ditherPixel(x, y, row[x]);
    }
}

void VideoFrame::makeRGBDither(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        unsigned int* row = buffer + area(y, w);
        for (int x = 0; x < w; ++x) {
            const unsigned int p = row[x];
            // Each channel gets its own level c >> 4 (0..15) at the same pattern position, so each
            // becomes 0 or 255 independently of the others.
            auto level = [x, y](int c) { return ditherWhite(x, y, c >> 4) ? 255 : 0; };
            row[x] = rgb(level(red(p)), level(green(p)), level(blue(p)));
        }
    }
}

void VideoFrame::makeFSDither(unsigned int* buffer, int w, int h) {
    // One channel: the channel mean is thresholded at 128, and write turns level 255 into white
    // and 0 into black.
    diffuseErrors<1>(
        buffer, w, h, [](unsigned int p, int) { return channelSum(p) / 3; },
        [](int v) { return v >= 128 ? 255 : 0; },
        [](const int* q) { return q[0] ? 0xFFFFFFu : 0u; });
}

void VideoFrame::make6bppFSDither(unsigned int* buffer, int w, int h) {
    diffuseErrors<3>(
        buffer, w, h, channelOf,
        [](int v) { return v < 64 ? 0 : (v < 128 ? 96 : (v < 192 ? 160 : 255)); },
        [](const int* q) { return rgb(q[0], q[1], q[2]); });
}

void VideoFrame::make9bppFSDither(unsigned int* buffer, int w, int h) {
    diffuseErrors<3>(
        buffer, w, h, channelOf,
        [](int v) {
            // v / 36 is 0..7 for v from 0 to 255 and indexes VALUES_9BPP; negatives are raised to
            // 0 first, and larger values give 255. Example: v = 100 gives index 2, so 72.
            v = std::max(v, 0);
            return v < 256 ? VALUES_9BPP[v / 36] : 255;
        },
        [](const int* q) { return rgb(q[0], q[1], q[2]); });
}

void VideoFrame::makeFSRGBDither(unsigned int* buffer, int w, int h) {
    // Each of the three channels is thresholded at 128 on its own, giving eight colours.
    diffuseErrors<3>(
        buffer, w, h, channelOf, [](int v) { return v >= 128 ? 255 : 0; },
        [](const int* q) { return rgb(q[0], q[1], q[2]); });
}

// ---- Blur ----

void VideoFrame::blur(unsigned int* buffer, int w, int h, int centreWeight) {
    // A negative centre weight is refused because it can cancel the tap weights and make the
    // divisor zero: -12 does so for an interior pixel, whose taps add up to 12.
    if (!buffer || w <= 0 || h <= 0 || centreWeight < 0)
        return;
    const int c = centreWeight;
    auto at = [buffer, w](int x, int y) -> unsigned int& { return buffer[area(y, w) + x]; };
    // Weighted mean of the listed neighbours (offset and weight) around (x, y); the passes work
    // in place, so neighbours treated before contribute their new values.
    struct Tap {
        int dx, dy, weight;
    };
    // at does no bounds check, so each call lists only taps that lie inside the frame at its
    // position.
    auto mean = [&](int x, int y, std::initializer_list<Tap> taps) {
        int r = c * red(at(x, y)), g = c * green(at(x, y)), b = c * blue(at(x, y)), sum = c;
        for (const Tap& t : taps) {
            const unsigned int p = at(x + t.dx, y + t.dy);
            r += t.weight * red(p);
            g += t.weight * green(p);
            b += t.weight * blue(p);
            sum += t.weight;
        }
        // Integer division truncates; with centreWeight 4 an interior pixel divides by 16, and an
        // area of one colour keeps that colour.
        at(x, y) = rgb(r / sum, g / sum, b / sum);
    };
    // Interior pixels first, then edges, then corners, so the edges and corners average an
    // interior that is already blurred.
    if (h > 2)
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                mean(x, y,
                     {{-1, 0, 2},
                      {1, 0, 2},
                      {0, -1, 2},
                      {0, 1, 2},
                      {-1, -1, 1},
                      {1, -1, 1},
                      {-1, 1, 1},
                      {1, 1, 1}});
    // Left and right columns without corners; w >= 2 keeps the x + 1 and x - 1 taps inside the
    // frame.
    if (h > 2 && w >= 2)
        for (int y = 1; y < h - 1; ++y) {
            mean(0, y, {{1, 0, 2}, {0, -1, 2}, {0, 1, 2}, {1, -1, 1}, {1, 1, 1}});
            mean(w - 1, y, {{-1, 0, 2}, {0, -1, 2}, {0, 1, 2}, {-1, -1, 1}, {-1, 1, 1}});
        }
    // Top and bottom rows without corners; their taps stay within rows 0..1 and h - 2..h - 1.
    if (w > 2 && h >= 2)
        for (int x = 1; x < w - 1; ++x) {
            mean(x, 0, {{-1, 0, 2}, {1, 0, 2}, {-1, 1, 2}, {0, 1, 2}, {1, 1, 1}});
            mean(x, h - 1, {{-1, 0, 2}, {1, 0, 2}, {-1, -1, 2}, {0, -1, 2}, {1, -1, 1}});
        }
    // Corners last. A frame only one pixel wide or high fails every condition and is left
    // unchanged.
    if (w >= 2 && h >= 2) {
        mean(0, 0, {{1, 0, 2}, {0, 1, 2}, {1, 1, 1}});
        mean(w - 1, 0, {{-1, 0, 2}, {0, 1, 2}, {-1, 1, 1}});
        mean(0, h - 1, {{1, 0, 2}, {0, -1, 2}, {1, -1, 1}});
        mean(w - 1, h - 1, {{-1, 0, 2}, {0, -1, 2}, {-1, -1, 1}});
    }
}

// ---- Rotation ----

void VideoFrame::rotate90(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    // A copy of the frame, as the in-place permutation overwrites pixels that are not yet read.
    const std::vector<unsigned int> old(buffer, buffer + area(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            buffer[area(x, h) + (h - 1 - y)] = old[area(y, w) + x];
}

void VideoFrame::rotate180(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    // Reversing the whole run moves (x, y) to (w - 1 - x, h - 1 - y), a half turn that keeps w and
    // h.
    std::reverse(buffer, buffer + area(w, h));
}

void VideoFrame::rotate270(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    const std::vector<unsigned int> old(buffer, buffer + area(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            buffer[area(w - 1 - x, h) + y] = old[area(y, w) + x];
}

float VideoFrame::max4(float a, float b, float c, float d) {
    return std::max(std::max(a, b), std::max(c, d));
}

// Rotates the four corners about the centre, truncates them and doubles the largest distance on
// each axis, adding 2. Example: 100 x 50 gives 102 x 52 at angle 0 and 52 x 102 at pi/2. With w or
// h 0 the outputs keep their old values.
void VideoFrame::calcRotationDestSize(int w, int h, float angle, int& widthOut, int& heightOut) {
    if (w == 0 || h == 0)
        return;
    const double cs = std::cos(static_cast<double>(angle)),
                 sn = std::sin(static_cast<double>(angle));
    const double hx = w / 2.0, hy = h / 2.0;
    const double corners[4][2] = {{-hx, -hy}, {hx, -hy}, {-hx, hy}, {hx, hy}};
    long long mx = 0, my = 0;
    for (const auto& corner : corners) {
        const long long x = static_cast<long long>(corner[0] * cs - corner[1] * sn);
        const long long y = static_cast<long long>(corner[0] * sn + corner[1] * cs);
        mx = std::max(mx, x < 0 ? -x : x);
        my = std::max(my, y < 0 ? -y : y);
    }
    widthOut = static_cast<int>(2 * mx + 2);
    heightOut = static_cast<int>(2 * my + 2);
}

void VideoFrame::rotate(const unsigned int* src, int w, int h, VideoFrame* destination, float angle,
                        int background, bool smooth) {
    // A null src is accepted only for an empty source.
    if (!destination || (!src && w > 0 && h > 0))
        return;
    int dw = 0, dh = 0;
    // dw and dh start at 0 because calcRotationDestSize leaves them unset for an empty source; the
    // destination is sized before the early return either way.
    calcRotationDestSize(w, h, angle, dw, dh);
    destination->ensureSize(dw, dh, 0);
    if (w <= 0 || h <= 0)
        return;
    const double cs = std::cos(static_cast<double>(angle)),
                 sn = std::sin(static_cast<double>(angle));
    // Half sizes rounded up serve as centres: w = 5 gives hw = 3.
    const int hw = w / 2 + w % 2, hh = h / 2 + h % 2;
    const int cw = dw / 2 + dw % 2, ch = dh / 2 + dh % 2;
    const unsigned int bg = static_cast<unsigned int>(background);
    auto at = [src, w](int x, int y) { return src[area(y, w) + x]; };
    for (int i = 0; i < dh; ++i) {
        unsigned int* d = destination->pixels.items + area(i, dw);
        const double Y = i - ch;
        for (int k = 0; k < dw; ++k) {
            const double X = k + 1 - cw;
            // Each destination pixel is rotated back by the angle about the centre to find its
            // source offset, so the whole destination is filled without holes.
            const double fx = X * cs + Y * sn, fy = Y * cs - X * sn;
            const long long ix = static_cast<long long>(fx), iy = static_cast<long long>(fy);
            // Truncation toward zero puts offsets in (-1, 1) on the centre. The source column ix +
            // hw must lie in 0..w - 1: with w = 5 and hw = 3, ix may be -3..1; anything outside
            // gets the background.
            if (ix < -hw || ix > w - 1 - hw || iy < -hh || iy > h - 1 - hh) {
                d[k] = bg;
            } else if (!smooth) {
                d[k] = at(static_cast<int>(ix + hw), static_cast<int>(iy + hh));
            } else {
                const double gx = hw + fx, gy = hh + fy;
                // The range test truncates toward zero, so fx a little below -hw still passes: hw
                // = 3 and fx = -3.5 give ix = -3 but gx = -0.5, which is read from column 0 here
                // without interpolation.
                if (gx < 0 || gy < 0) {
                    d[k] = at(std::max(static_cast<int>(gx), 0), std::max(static_cast<int>(gy), 0));
                    continue;
                }
                const int x0 = static_cast<int>(gx), y0 = static_cast<int>(gy);
                const double ax = gx - x0, ay = gy - y0;
                // The right and lower neighbours are clamped to the last column and row.
                const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
                const unsigned int p00 = at(x0, y0), p01 = at(x1, y0), p10 = at(x0, y1);
                // The mean of the vertical and the horizontal interpolation from p00.
                auto channel = [&](int shift) {
                    const double c00 = (p00 >> shift) & 0xFF, c01 = (p01 >> shift) & 0xFF,
                                 c10 = (p10 >> shift) & 0xFF;
                    // The weights sum to 1, so the truncated result stays within 0..255.
                    return static_cast<int>(
                        ((c10 * ay + c00 * (1 - ay)) + (c01 * ax + c00 * (1 - ax))) * 0.5);
                };
                // Channels taken from bits 16, 8 and 0 go to rgb in that order.
                d[k] = rgb(channel(16), channel(8), channel(0));
            }
        }
    }
}

void VideoFrame::rotate(float angle, int background, bool smooth) {
    // The frame's own pixels are the source, and rotate writes this frame's pixels through
    // destination, so they are copied to tempPixels first.
    tempPixels.setCount(pixels.count);
    if (pixels.count > 0)
        std::memcpy(tempPixels.items, pixels.items,
                    static_cast<size_t>(pixels.count) * sizeof(unsigned int));
    rotate(tempPixels.items, width, height, this, angle, background, smooth);
}
