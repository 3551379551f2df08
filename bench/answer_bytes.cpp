// Framed bytes of the presenter's screen answers for scripted changes like those of the sharing
// scenes, as they leave on the session's screen channel: the box-grid stream behind its code and
// sequence byte, compressed and encrypted by the channel's packet filter, plus the frame's 8-byte
// header. Each answer is compressed and encrypted on its own, so its cost is 8 bytes plus its
// compressed form rounded up to whole 16-byte blocks. Counters per answer: "framed" at the
// channel's level, "best" at the filter's best level (the floor of what this stream can cost),
// "plain" the stream's own bytes, "boxes" the boxes it carries.
//
//   static     a 100x100 square that changes colour, off the box grid at three sides
//   typing     a character typed into a terminal-like area, the cursor block moving on
//   scrolling  a terminal-like area of near-identical lines scrolled by one text line
//   scrolling2 the same scrolled by two lines per answer, as when two steps share one answer
//   flood      the same area filled with new text at every answer

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/smoke.h"
#include "codec/gridencoder.h"
#include "codec/videoframe.h"
#include "runtime/xpacket.h"
#include "runtime/xpacketfilterzipaes.h"
#include "session/sessioncommands.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// A terminal of 100 columns by 30 lines of a 6x13 font at (0, 400), black on white.
constexpr int kTermX = 0, kTermY = 400, kCols = 100, kLines = 30, kGlyphW = 6, kGlyphH = 13;
constexpr unsigned int kPaper = 0xFFFFFF, kInk = 0x000000;

void fill(VideoFrame& f, int x, int y, int w, int h, unsigned int colour) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            f.pixels.items[row * f.width + col] = colour;
}

// A fixed bitmap per character: strokes in a 5x9 cell inside the 6x13 one, none for a space.
void glyph(VideoFrame& f, int x, int y, char c) {
    fill(f, x, y, kGlyphW, kGlyphH, kPaper);
    if (c == ' ')
        return;
    unsigned int bits = static_cast<unsigned char>(c) * 2654435761u;
    for (int row = 2; row < 11; ++row) {
        bits = bits * 1103515245u + 12345u;
        for (int col = 0; col < 5; ++col)
            if ((bits >> (8 + col)) & 1)
                f.pixels.items[(y + row) * f.width + x + col] = kInk;
    }
}

void textLine(VideoFrame& f, int line, const std::string& text) {
    for (int col = 0; col < kCols; ++col)
        glyph(f, kTermX + col * kGlyphW, kTermY + line * kGlyphH,
              col < static_cast<int>(text.size()) ? text[col] : ' ');
}

// Counts what the encoder hands on and frames it as the channel would.
class Framer : public IEncoder::IEventListener {
public:
    explicit Framer(int level) {
        static unsigned char key[32];
        for (int i = 0; i < 32; ++i)
            key[i] = static_cast<unsigned char>(i * 7 + 3);
        filter.aes.makeKey(key, 32, 16);
        filter.setCompressionMethod(level);
    }
    void onEncodingStart() override {}
    void onDataEncoded(unsigned char* data, int length) override { frame(data, length); }
    void onEncodingEnd(unsigned char* data, int length) override { frame(data, length); }
    void frame(const unsigned char* data, int length) {
        payload.setCount(0);
        payload.append(RESP_SCREEN_DATA_START_END);
        payload.append(1);
        payload.copy(2, data, length);
        filter.encode(payload.items, payload.count, out);
        framed += XPacket::HEADER_SIZE + out.getCount();
        plain += length;
    }
    XPacketFilterZipAes filter;
    Array<unsigned char, int> payload;
    ByteArray out;
    long long framed = 0, plain = 0;
};

using Step = void (*)(VideoFrame&, int);

void staticStep(VideoFrame& f, int n) {
    static const unsigned int colours[] = {0xFF2020, 0x20FF20, 0x2020FF, 0xFFFF20, 0x20FFFF};
    fill(f, 1760, 900, 100, 100, colours[n % 5]);
}

void typingStep(VideoFrame& f, int n) {
    const int line = 20, col = 10 + n % 80;
    glyph(f, kTermX + col * kGlyphW, kTermY + line * kGlyphH, static_cast<char>('a' + n % 26));
    fill(f, kTermX + (col + 1) * kGlyphW, kTermY + line * kGlyphH, kGlyphW, kGlyphH, kInk);
}

void scrollingStep(VideoFrame& f, int n) {
    for (int line = 0; line < kLines; ++line)
        textLine(f, line, "line " + std::to_string(n + line) +
                              " of the scrolling scene, with some text to fill it");
}

void scrollingTwoSteps(VideoFrame& f, int n) {
    scrollingStep(f, 2 * n);
}

void floodStep(VideoFrame& f, int n) {
    for (int line = 0; line < kLines; ++line) {
        std::string text;
        unsigned int seed = static_cast<unsigned int>(n * kLines + line) * 2246822519u;
        const int length = 40 + static_cast<int>(seed % 40);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1664525u + 1013904223u;
            text += (seed >> 28) < 3 ? ' ' : static_cast<char>('a' + (seed >> 16) % 26);
        }
        textLine(f, line, text);
    }
}

void answers(benchmark::State& state, Step step) {
    VideoFrame frame;
    frame.ensureSize(kWidth, kHeight, 0);
    fill(frame, kTermX, kTermY, kCols * kGlyphW, kLines * kGlyphH, kPaper);
    step(frame, 0);
    // The same encoder twice, one for each level of the filter.
    GridEncoder encoder, twin;
    Framer channel(XPacketFilterZipAes::ZLIB_DEFAULT), best(XPacketFilterZipAes::ZLIB_MAX);
    Array<unsigned char, int> unused;
    for (GridEncoder* e : {&encoder, &twin}) {
        e->setScreenDimension(kWidth, kHeight);
        e->encode(&frame, 0, 0, kWidth, kHeight, unused);
    }
    encoder.setEventListener(&channel);
    twin.setEventListener(&best);
    long long answersMade = 0, boxes = 0;
    int n = 1;
    for (auto _ : state) {
        step(frame, n++);
        encoder.encode(&frame, 0, 0, kWidth, kHeight, unused);
        twin.encode(&frame, 0, 0, kWidth, kHeight, unused);
        for (int kind = 1; kind <= GridStream::kKindCount; ++kind)
            boxes += encoder.changedBoxes(kind);
        ++answersMade;
    }
    const double count = static_cast<double>(answersMade);
    state.counters["framed"] = static_cast<double>(channel.framed) / count;
    state.counters["best"] = static_cast<double>(best.framed) / count;
    state.counters["plain"] = static_cast<double>(channel.plain) / count;
    state.counters["boxes"] = static_cast<double>(boxes) / count;
}

} // namespace

BENCHMARK_CAPTURE(answers, static, staticStep)->Iterations(benchRepeats(50))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answers, typing, typingStep)->Iterations(benchRepeats(50))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answers, scrolling, scrollingStep)->Iterations(benchRepeats(50))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answers, scrolling2, scrollingTwoSteps)
    ->Iterations(benchRepeats(50))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answers, flood, floodStep)->Iterations(benchRepeats(50))->Unit(benchmark::kMicrosecond);
