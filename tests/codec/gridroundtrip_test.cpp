#include <algorithm>
#include <functional>
#include <string>

#include "tests/codec/gridharness.h"

using namespace gridtest;

namespace {

// Boxes of more than 16 colours travel as JPEG; uniform noise, their worst case, keeps about
// 28 dB at quality 90 and 19 dB at quality 70. A box read with the wrong scale or misplaced
// falls far below.
double minJpegPsnr(int quality) {
    return quality >= 90 ? 26.0 : 17.0;
}

struct Step {
    std::string name;
    bool wholeScreen;
    std::function<void(VideoFrame&)> draw; // changes the frame in place
    int quality = 90;
};

// A desktop-like script for a screen of the given size: a first screen, content drawn into it,
// a window moving over it, an unchanged screen, a forced refresh and a change of quality.
std::vector<Step> script(int width, int height) {
    const int noise = std::min(std::min(width, height), 200);
    const int textW = std::min(width, 600);
    const int textH = std::min(height, 300);
    auto window = [=](int at) {
        return [=](VideoFrame& f) {
            fillRect(f, 0, 0, f.width, f.height, 0x3A6EA5);
            drawGradient(f, 0, std::max(0, height - 40), std::min(width, 300),
                         std::min(height, 40));
            fillRect(f, at, at / 2, std::min(width / 2 + 1, 400), std::min(height / 2 + 1, 250),
                     0xC0C0C0);
            drawText(f, at + 4, at / 2 + 20, std::min(width / 2, 390), std::min(height / 2, 220),
                     99);
        };
    };
    return {
        {"first screen", true,
         [](VideoFrame& f) { fillRect(f, 0, 0, f.width, f.height, 0x3A6EA5); }},
        {"text", false, [=](VideoFrame& f) { drawText(f, 0, 0, textW, textH, 5); }},
        {"gradient", false,
         [=](VideoFrame& f) {
             drawGradient(f, width / 3, height / 3, width / 2 + 1, height / 2 + 1);
         }},
        {"noise", false, [=](VideoFrame& f) { drawNoise(f, width - noise, 0, noise, noise, 17); }},
        {"window", false, window(3)},
        {"window moved", false, window(21)},
        {"unchanged", false, [](VideoFrame&) {}},
        {"forced refresh", true, [](VideoFrame&) {}},
        {"more noise", false, [=](VideoFrame& f) { drawNoise(f, 0, 0, noise, noise, 23); }},
        {"quality 70 with a refresh", true, [](VideoFrame&) {}, 70},
        {"text at quality 70", false, [=](VideoFrame& f) { drawText(f, 5, 7, textW, textH, 6); },
         70},
        // At the quality of the last screen info. Off the grid, so that the edge boxes hold the square's colour and what lies under
        // it in both orders, and their palettes are reused from the solid pass and each other.
        {"square off the grid", false,
         [=](VideoFrame& f) { fillRect(f, width / 3 + 5, height / 3 + 3, 100, 100, 0x000000); },
         70},
        {"square recoloured", false,
         [=](VideoFrame& f) { fillRect(f, width / 3 + 5, height / 3 + 3, 100, 100, 0x1280C0); },
         70},
        {"square over its old place, moved", false,
         [=](VideoFrame& f) { fillRect(f, width / 3 + 9, height / 3 + 12, 100, 100, 0xFFFFFF); },
         70},
    };
}

// Counts the chunks after the first whose first box op reuses the running palette.
struct NoPaletteStarts : IEncoder::IEventListener {
    IEncoder::IEventListener* next;
    int chunk = 0;
    int reusing = 0;
    explicit NoPaletteStarts(IEncoder::IEventListener* forward) : next(forward) {}
    void note(const unsigned char* data, int length) {
        if (chunk++ == 0)
            return;
        int i = 0;
        // Pass over the leading skip and resets.
        while (i < length) {
            const int op = data[i];
            if (op == 0 || op == 200)
                i += 1;
            else if (op == 20)
                i += 2;
            else if (op == 40)
                i += 3;
            else
                break;
        }
        if (i < length &&
            (data[i] == 21 || data[i] == 42 || data[i] == 44 || (data[i] >= 22 && data[i] <= 25)))
            ++reusing;
    }
    void onEncodingStart() override {
        chunk = 0;
        next->onEncodingStart();
    }
    void onDataEncoded(unsigned char* data, int length) override {
        note(data, length);
        next->onDataEncoded(data, length);
    }
    void onEncodingEnd(unsigned char* data, int length) override {
        note(data, length);
        next->onEncodingEnd(data, length);
    }
};

class GridRoundTrip : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GridRoundTrip, ScriptedScreensArriveIntact) {
    const int width = GetParam().first;
    const int height = GetParam().second;
    GridEncoder wholeEncoder;
    Link whole(wholeEncoder);
    GridEncoder streamingEncoder;
    streamingEncoder.setStreaming(true);
    streamingEncoder.setFlushThreshold(100);
    Link streamed(streamingEncoder);
    NoPaletteStarts counter(&streamed);
    streamingEncoder.setEventListener(&counter);

    VideoFrame frame;
    makeFrame(frame, width, height, 0);
    int reusingChunks = 0;
    for (const Step& step : script(width, height)) {
        SCOPED_TRACE(step.name);
        step.draw(frame);
        wholeEncoder.setQuality(step.quality);
        streamingEncoder.setQuality(step.quality);
        whole.chunks = streamed.chunks = 0;
        whole.send(frame, step.wholeScreen);
        streamed.send(frame, step.wholeScreen);
        reusingChunks += counter.reusing;
        counter.reusing = 0;

        EXPECT_EQ(whole.chunks, 1);
        EXPECT_EQ(whole.view.outside, 0);
        EXPECT_EQ(streamed.view.outside, 0);
        const Comparison result = compare(frame, whole.view.screen);
        EXPECT_EQ(result.exactMismatches, 0);
        if (result.jpegBoxes > 0) {
            EXPECT_GT(result.jpegPsnr, minJpegPsnr(step.quality));
        }
        // Chunks give exactly the picture of whole streams.
        ASSERT_EQ(streamed.view.screen.width, whole.view.screen.width);
        ASSERT_EQ(streamed.view.screen.height, whole.view.screen.height);
        EXPECT_TRUE(std::equal(whole.view.screen.pixels.begin(), whole.view.screen.pixels.end(),
                               streamed.view.screen.pixels.begin()));
    }
    if (width >= 1000) {
        EXPECT_GT(reusingChunks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridRoundTrip,
                         ::testing::Values(std::make_pair(1, 1), std::make_pair(16, 16),
                                           std::make_pair(17, 17), std::make_pair(1000, 700),
                                           std::make_pair(8000, 4400)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// Pad bytes of captured pixels never reach the viewer and never make boxes differ.
TEST(GridRoundTripPadBytes, PixelsWithTopBytesArriveAsTheirColours) {
    GridEncoder encoder;
    Link link(encoder);
    VideoFrame frame;
    makeFrame(frame, 100, 60, 0);
    drawText(frame, 0, 0, 100, 60, 4);
    drawNoise(frame, 60, 20, 40, 40, 8);
    Random random(5);
    for (unsigned int& p : frame.pixels)
        p |= (random.next() & 0xFF) << 24;
    link.send(frame, true);
    Comparison result = compare(frame, link.view.screen);
    EXPECT_EQ(result.exactMismatches, 0);
    EXPECT_GT(result.jpegPsnr, minJpegPsnr(90));
    for (unsigned int& p : frame.pixels)
        p = (p & 0xFFFFFF) | ((random.next() & 0xFF) << 24);
    link.view.boxes = 0;
    link.send(frame, false);
    EXPECT_EQ(link.view.boxes, 0);
}

} // namespace
