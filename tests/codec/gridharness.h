#pragma once

// Shared by the box-grid tests: synthetic screens, a listener that records what the encoder
// delivers, a listener that pastes decoded boxes into a picture, and a link that carries frames
// from an encoder to a decoder the way the presenter's and the viewer's screen channels do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "codec/griddecoder.h"
#include "codec/gridencoder.h"
#include "codec/gridstream.h"
#include "codec/videoframe.h"

namespace gridtest {

using Bytes = std::vector<unsigned char>;

// Builds expected streams: numbers are bytes, colours go in as red, green, blue.
struct StreamBuilder {
    Bytes bytes;
    StreamBuilder& operator()(std::initializer_list<int> values) {
        for (int v : values)
            bytes.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    StreamBuilder& color(unsigned int c) {
        return (*this)({int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)});
    }
    StreamBuilder& repeat(int n, int value) {
        bytes.insert(bytes.end(), static_cast<size_t>(n), static_cast<unsigned char>(value));
        return *this;
    }
    StreamBuilder& header(bool streaming = false) { return (*this)({201, streaming ? 1 : 0}); }
    StreamBuilder& resets(int n) { return repeat(n, 200); }
};

// The helpers below work on whole rows through plain pointers: the largest test screens have 35
// million pixels, and the tests' own code is not optimised in the sanitizer build, where an
// element access per pixel made the helpers cost more than the code they test.
inline void makeFrame(VideoFrame& frame, int width, int height, unsigned int fill) {
    frame.pixels.setCount(width * height);
    frame.width = width;
    frame.height = height;
    std::fill(frame.pixels.items, frame.pixels.items + frame.pixels.count, fill);
}

// The part of the rectangle inside the frame.
inline void fillRect(VideoFrame& frame, int x, int y, int w, int h, unsigned int color) {
    const int left = std::max(x, 0), right = std::min(x + w, frame.width);
    const int top = std::max(y, 0), bottom = std::min(y + h, frame.height);
    for (int row = top; row < bottom && left < right; ++row) {
        unsigned int* line = frame.pixels.items + static_cast<long>(row) * frame.width;
        std::fill(line + left, line + right, color);
    }
}

// A small deterministic generator, so failures repeat.
struct Random {
    uint32_t state;
    explicit Random(uint32_t seed) : state(seed ? seed : 1) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// Text-like content: dark glyph strokes with a few anti-aliasing greys on a light background.
inline void drawText(VideoFrame& frame, int x, int y, int w, int h, uint32_t seed) {
    static const unsigned int inks[] = {0x202020, 0x606060, 0xA0A0A0, 0xD0D0D0};
    Random random(seed);
    fillRect(frame, x, y, w, h, 0xF8F8F8);
    for (int line = y + 2; line + 9 < y + h; line += 12)
        for (int col = x + 2; col + 6 < x + w; col += 7) {
            if (random.next() % 6 == 0)
                continue; // a blank between words
            const uint32_t glyph = random.next();
            for (int gy = 0; gy < 9; ++gy)
                for (int gx = 0; gx < 5; ++gx)
                    if ((glyph >> ((gy * 5 + gx) % 31)) & 1)
                        fillRect(frame, col + gx, line + gy, 1, 1, inks[(gx + gy + glyph) % 4]);
        }
}

inline void drawGradient(VideoFrame& frame, int x, int y, int w, int h) {
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            const unsigned int r = static_cast<unsigned int>(xx * 255 / (w > 1 ? w - 1 : 1));
            const unsigned int g = static_cast<unsigned int>(yy * 255 / (h > 1 ? h - 1 : 1));
            const unsigned int b = (r + g) / 2;
            fillRect(frame, x + xx, y + yy, 1, 1, (r << 16) | (g << 8) | b);
        }
}

inline void drawNoise(VideoFrame& frame, int x, int y, int w, int h, uint32_t seed) {
    Random random(seed);
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            fillRect(frame, xx, yy, 1, 1, random.next() & 0xFFFFFF);
}

// Records what an encoder hands its listener.
struct StreamCollector : IEncoder::IEventListener {
    int starts = 0;
    int ends = 0;
    std::vector<Bytes> chunks; // onDataEncoded chunks, then the onEncodingEnd rest

    void onEncodingStart() override {
        ++starts;
        chunks.clear();
    }
    void onDataEncoded(unsigned char* data, int length) override {
        chunks.emplace_back(data, data + length);
    }
    void onEncodingEnd(unsigned char* data, int length) override {
        ++ends;
        chunks.emplace_back(data, data + length);
    }
    Bytes last() const { return chunks.empty() ? Bytes() : chunks.back(); }
};

// Pastes every decoded box into its own picture and checks each box lies inside the screen.
struct PastingListener : IDecoderListener {
    VideoFrame screen;
    int dimensions = 0;
    int boxes = 0;
    int passes = 0;
    int outside = 0;
    std::vector<const VideoFrame*> frames;
    bool keepFrames = false;

    void onScreenDimension(int width, int height) override {
        ++dimensions;
        makeFrame(screen, width, height, 0);
    }
    void onBoxDecoded(VideoFrame* box, int x, int y, int w, int h) override {
        ++boxes;
        if (keepFrames)
            frames.push_back(box);
        if (x < 0 || y < 0 || w < 1 || h < 1 || w > 16 || h > 16 || x + w > screen.width ||
            y + h > screen.height || box->width != 16 || box->height != 16) {
            ++outside;
            return;
        }
        for (int yy = 0; yy < h; ++yy)
            std::copy(box->pixels.items + yy * 16, box->pixels.items + yy * 16 + w,
                      screen.pixels.items + static_cast<long>(y + yy) * screen.width + x);
    }
    void onDecodePassCompleted() override { ++passes; }
    void onDecodeCompleted() override {}
};

// An encoder and a decoder joined the way the screen channels join them: the screen-info record
// (built from the encoder's scale) before a whole screen and whenever the size changes, chunks
// decoded as they come, the streaming mark cleared after the last chunk.
class Link : public IEncoder::IEventListener {
public:
    GridEncoder& encoder;
    GridDecoder decoder;
    PastingListener view;
    int chunks = 0;
    size_t bytes = 0;

    explicit Link(GridEncoder& gridEncoder) : encoder(gridEncoder) {
        encoder.setEventListener(this);
        decoder.setListener(&view);
    }

    void send(VideoFrame& frame, bool wholeScreen) {
        const int w = frame.width;
        const int h = frame.height;
        if (!encoder.checkDimension(w, h) || encoder.isFirstPass()) {
            encoder.setScreenDimension(w, h);
            wholeScreen = true;
        }
        if (wholeScreen) {
            unsigned char record[GridStream::ScreenInfo::kSize];
            GridStream::ScreenInfo{w, h, encoder.getScale(), 100}.write(record);
            decoder.decodeScreen(record, sizeof record);
            encoder.getScreenMap().clear(0xFF000000u);
        }
        Array<unsigned char, int> unused;
        encoder.encode(&frame, 0, 0, w, h, unused);
    }

    void onEncodingStart() override {}
    void onDataEncoded(unsigned char* data, int length) override {
        ++chunks;
        bytes += static_cast<size_t>(length);
        decoder.decode(data, length);
    }
    void onEncodingEnd(unsigned char* data, int length) override {
        ++chunks;
        bytes += static_cast<size_t>(length);
        decoder.decode(data, length);
        decoder.setStreaming(false);
    }
};

// Distinct colours of a box's visible pixels (the encoder's padding repeats one of them).
inline int boxColors(const VideoFrame& frame, int bx, int by) {
    unsigned int seen[17];
    int n = 0;
    const int right = std::min(bx + 16, frame.width);
    for (int y = by; y < by + 16 && y < frame.height; ++y) {
        const unsigned int* line = frame.pixels.items + static_cast<long>(y) * frame.width;
        for (int x = bx; x < right; ++x) {
            const unsigned int p = line[x] & 0xFFFFFF;
            int k = 0;
            while (k < n && seen[k] != p)
                ++k;
            if (k == n) {
                if (n == 17)
                    return n;
                seen[n++] = p;
            }
        }
    }
    return n;
}

struct Comparison {
    int exactMismatches = 0; // pixels of boxes of at most 16 colours that differ
    int jpegBoxes = 0;
    double jpegPsnr = INFINITY; // over the pixels of boxes of more than 16 colours
};

// Compares the shown picture with the source: boxes of at most 16 colours exactly (red, green and
// blue), JPEG boxes by their peak signal-to-noise ratio.
inline Comparison compare(const VideoFrame& source, const VideoFrame& shown) {
    Comparison result;
    if (source.width != shown.width || source.height != shown.height) {
        result.exactMismatches = -1;
        return result;
    }
    double squared = 0;
    long samples = 0;
    for (int by = 0; by < source.height; by += 16)
        for (int bx = 0; bx < source.width; bx += 16) {
            const bool jpeg = boxColors(source, bx, by) > 16;
            result.jpegBoxes += jpeg;
            const int right = std::min(bx + 16, source.width);
            for (int y = by; y < by + 16 && y < source.height; ++y) {
                const long row = static_cast<long>(y) * source.width;
                const unsigned int* from = source.pixels.items + row;
                const unsigned int* to = shown.pixels.items + row;
                for (int x = bx; x < right; ++x) {
                    const unsigned int a = from[x] & 0xFFFFFF;
                    const unsigned int b = to[x] & 0xFFFFFF;
                    if (!jpeg) {
                        result.exactMismatches += a != b;
                        continue;
                    }
                    for (int shift = 0; shift <= 16; shift += 8) {
                        const double d = double((a >> shift) & 0xFF) - double((b >> shift) & 0xFF);
                        squared += d * d;
                        ++samples;
                    }
                }
            }
        }
    if (samples > 0 && squared > 0)
        result.jpegPsnr = 10.0 * std::log10(255.0 * 255.0 / (squared / double(samples)));
    return result;
}

} // namespace gridtest
