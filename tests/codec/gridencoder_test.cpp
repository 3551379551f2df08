#include <functional>
#include <stdexcept>
#include <string>

#include "tests/codec/gridharness.h"

using namespace gridtest;

namespace {

constexpr unsigned int kRed = 0xFF0000;
constexpr unsigned int kTeal = 0x123456;
constexpr unsigned int kA = 0x0A0B0C;
constexpr unsigned int kB = 0xF0E0D0;
// Uniform noise is the JPEG boxes' worst case; at quality 90 it keeps about 28 dB.
constexpr double kMinNoisePsnr = 26.0;

Bytes encodeOnce(GridEncoder& encoder, VideoFrame& frame) {
    StreamCollector collector;
    encoder.setEventListener(&collector);
    Array<unsigned char, int> unused;
    encoder.encode(&frame, 0, 0, frame.width, frame.height, unused);
    encoder.setEventListener(nullptr);
    EXPECT_EQ(collector.chunks.size(), 1u);
    return collector.last();
}

struct Golden {
    const char* name;
    int width;
    int height;
    std::function<void(VideoFrame&)> prime;     // encoded first when set; its stream is not checked
    std::function<void(VideoFrame&)> frame;     // the frame whose stream is checked
    std::function<void(StreamBuilder&)> passes; // the expected stream after the header
};

void topAndBottom(VideoFrame& f, int bx) {
    fillRect(f, bx, 0, 16, 8, kA);
    fillRect(f, bx, 8, 16, 8, kB);
}

const Golden kGoldens[] = {
    {"unchanged screen", 32, 16, [](VideoFrame& f) { topAndBottom(f, 0); },
     [](VideoFrame& f) { topAndBottom(f, 0); }, [](StreamBuilder& s) { s.resets(6); }},
    {"right box of 32x16 turns red", 32, 16, [](VideoFrame&) {},
     [](VideoFrame& f) { fillRect(f, 16, 0, 16, 16, kRed); },
     [](StreamBuilder& s) {
         s({200, 0, 1}).color(kRed).resets(5);
     }},
    {"first solid box of value 0", 16, 16, nullptr, [](VideoFrame&) {},
     [](StreamBuilder& s) {
         s({200, 21}).resets(5);
     }},
    {"run of 3 solid boxes", 48, 16, nullptr,
     [](VideoFrame& f) { fillRect(f, 0, 0, 48, 16, kTeal); },
     [](StreamBuilder& s) {
         s({200, 41}).color(kTeal)({3}).resets(5);
     }},
    {"run of 256 solid boxes", 256 * 16, 16, nullptr,
     [](VideoFrame& f) { fillRect(f, 0, 0, f.width, 16, kTeal); },
     [](StreamBuilder& s) {
         s({200, 43}).color(kTeal)({1, 0}).resets(5);
     }},
    {"run of 65535 solid boxes", 255 * 16, 257 * 16, nullptr,
     [](VideoFrame& f) { fillRect(f, 0, 0, f.width, f.height, kTeal); },
     [](StreamBuilder& s) {
         s({200, 43}).color(kTeal)({255, 254, 21}).resets(5);
     }},
    {"skip of 300", 301 * 16, 16, [](VideoFrame&) {},
     [](VideoFrame& f) { fillRect(f, 300 * 16, 0, 16, 16, kRed); },
     [](StreamBuilder& s) {
         s({200, 40, 1, 44, 1}).color(kRed).resets(5);
     }},
    {"skips beyond 65535 boxes chain", 256 * 16, 272 * 16, [](VideoFrame&) {},
     [](VideoFrame& f) { fillRect(f, f.width - 16, f.height - 16, 16, 16, kRed); },
     // 69631 boxes before the last one: 65535 + 4096.
     [](StreamBuilder& s) {
         s({200, 40, 255, 255, 40, 16, 0, 1}).color(kRed).resets(5);
     }},
    {"2-colour layout", 16, 16, nullptr, [](VideoFrame& f) { topAndBottom(f, 0); },
     [](StreamBuilder& s) {
         s({200, 200, 2}).color(kA).color(kB).repeat(16, 0).repeat(16, 255).resets(4);
     }},
    {"2-colour palette reused", 32, 16, nullptr,
     [](VideoFrame& f) {
         topAndBottom(f, 0);
         topAndBottom(f, 16);
     },
     [](StreamBuilder& s) {
         s({200, 200, 2}).color(kA).color(kB).repeat(16, 0).repeat(16, 255);
         s({22}).repeat(16, 0).repeat(16, 255).resets(4);
     }},
    {"2-colour palette reused in the other order", 32, 16, nullptr,
     [](VideoFrame& f) {
         topAndBottom(f, 0);
         fillRect(f, 16, 0, 16, 8, kB);
         fillRect(f, 16, 8, 16, 8, kA);
     },
     [](StreamBuilder& s) {
         s({200, 200, 2}).color(kA).color(kB).repeat(16, 0).repeat(16, 255);
         s({22}).repeat(16, 255).repeat(16, 0).resets(4);
     }},
    {"2-colour box reuses the solid pass's colour and the first black", 32, 16, nullptr,
     [](VideoFrame& f) {
         fillRect(f, 0, 0, 16, 16, kTeal);
         fillRect(f, 16, 8, 16, 8, kTeal);
     },
     [](StreamBuilder& s) {
         s({200, 1}).color(kTeal);
         s({200, 0, 22}).repeat(16, 255).repeat(16, 0).resets(4);
     }},
    {"3 colours reuse a 4-colour palette in another order", 32, 16, nullptr,
     [](VideoFrame& f) {
         fillRect(f, 0, 0, 16, 4, kA);
         fillRect(f, 0, 4, 16, 4, kB);
         fillRect(f, 0, 8, 16, 4, kRed);
         fillRect(f, 0, 12, 16, 4, kTeal);
         fillRect(f, 16, 0, 16, 8, kRed);
         fillRect(f, 16, 8, 16, 4, kA);
         fillRect(f, 16, 12, 16, 4, kB);
     },
     [](StreamBuilder& s) {
         // Two-bit indices, high bit first from bit 0 up: entry 1 fills a byte with 0xAA,
         // entry 2 with 0x55, entry 3 with 0xFF.
         s({200, 200, 200, 3}).color(kA).color(kB).color(kRed).color(kTeal);
         s.repeat(16, 0).repeat(16, 0xAA).repeat(16, 0x55).repeat(16, 0xFF);
         s({23}).repeat(32, 0x55).repeat(16, 0).repeat(16, 0xAA).resets(3);
     }},
    {"4-colour box of three colours carries black", 16, 16, nullptr,
     [](VideoFrame& f) {
         fillRect(f, 0, 0, 16, 16, kA);
         fillRect(f, 1, 0, 1, 1, kB);
         fillRect(f, 2, 0, 1, 1, kRed);
     },
     [](StreamBuilder& s) {
         // Pixel 1 (index 1) sets bit 3, pixel 2 (index 2) bit 4 of byte 0.
         s({200, 200, 200, 3}).color(kA).color(kB).color(kRed).color(0);
         s({0x18}).repeat(63, 0).resets(3);
     }},
    {"8-colour layout with a straddling index", 16, 16, nullptr,
     [](VideoFrame& f) {
         for (int i = 0; i < 8; ++i)
             fillRect(f, i, 0, 1, 1, 0x010101u * static_cast<unsigned int>(i + 1));
         fillRect(f, 8, 0, 8, 1, 0x010101u);
         fillRect(f, 0, 1, 16, 15, 0x010101u);
     },
     [](StreamBuilder& s) {
         s({200, 200, 200, 200, 4});
         for (int i = 0; i < 8; ++i)
             s.color(0x010101u * static_cast<unsigned int>(i + 1));
         // Indices 0 to 7 as 3-bit fields, each high bit first, bytes filled from bit 0.
         s({0xA0, 0x9C, 0xEE}).repeat(93, 0).resets(2);
     }},
    {"run broken by a box of another kind", 64, 16, nullptr,
     [](VideoFrame& f) {
         fillRect(f, 0, 0, 64, 16, kTeal);
         topAndBottom(f, 32);
     },
     [](StreamBuilder& s) {
         s({200, 41}).color(kTeal)({2, 0, 21});
         s({200, 20, 2, 2}).color(kA).color(kB).repeat(16, 0).repeat(16, 255).resets(4);
     }},
};

class GridEncoderGolden : public ::testing::TestWithParam<bool> {};

TEST_P(GridEncoderGolden, StreamsAreByteExact) {
    const bool streaming = GetParam();
    for (const Golden& golden : kGoldens) {
        SCOPED_TRACE(golden.name);
        GridEncoder encoder;
        encoder.setStreaming(streaming);
        encoder.setScreenDimension(golden.width, golden.height);
        VideoFrame frame;
        if (golden.prime) {
            makeFrame(frame, golden.width, golden.height, 0);
            golden.prime(frame);
            encodeOnce(encoder, frame);
        }
        makeFrame(frame, golden.width, golden.height, 0);
        golden.frame(frame);
        StreamBuilder expected;
        expected.header(streaming);
        golden.passes(expected);
        EXPECT_EQ(encodeOnce(encoder, frame), expected.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeAndStreaming, GridEncoderGolden, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Streaming" : "Whole"; });

TEST(GridEncoder, WithoutScreenSizeOnlyStarts) {
    GridEncoder encoder;
    StreamCollector collector;
    encoder.setEventListener(&collector);
    VideoFrame frame;
    makeFrame(frame, 32, 32, kRed);
    Array<unsigned char, int> unused;
    encoder.encode(&frame, 0, 0, 32, 32, unused);
    EXPECT_EQ(collector.starts, 1);
    EXPECT_EQ(collector.ends, 0);
    EXPECT_TRUE(encoder.isFirstPass());

    encoder.setScreenDimension(32, 32);
    EXPECT_FALSE(encoder.isFirstPass());
    EXPECT_TRUE(encoder.checkDimension(32, 32));
    EXPECT_FALSE(encoder.checkDimension(32, 31));
    encoder.reset();
    EXPECT_TRUE(encoder.isFirstPass());
    encoder.encode(&frame, 0, 0, 32, 32, unused);
    EXPECT_EQ(collector.starts, 2);
    EXPECT_EQ(collector.ends, 0);
    EXPECT_EQ(encoder.getID(), 3);
}

TEST(GridEncoder, OutputArrayIsLeftAlone) {
    GridEncoder encoder;
    encoder.setScreenDimension(16, 16);
    VideoFrame frame;
    makeFrame(frame, 16, 16, kRed);
    Array<unsigned char, int> output;
    encoder.encode(&frame, 0, 0, 16, 16, output);
    EXPECT_EQ(output.getCount(), 0);
}

// The top byte of frame pixels carries no meaning: it neither makes a box change nor travels.
TEST(GridEncoder, TopByteOfFramePixelsIsIgnored) {
    GridEncoder encoder;
    encoder.setScreenDimension(32, 16);
    VideoFrame frame;
    makeFrame(frame, 32, 16, kTeal);
    encodeOnce(encoder, frame);
    for (unsigned int& p : frame.pixels)
        p |= 0xAB000000u;
    EXPECT_EQ(encodeOnce(encoder, frame), StreamBuilder().header().resets(6).bytes);
}

// Blanked monitors come as 0xFF000000; after a whole-screen clear they must still be sent.
TEST(GridEncoder, ClearSendsBoxesOfTheClearValue) {
    GridEncoder encoder;
    encoder.setScreenDimension(48, 16);
    VideoFrame frame;
    makeFrame(frame, 48, 16, 0xFF000000u);
    encodeOnce(encoder, frame);
    encoder.getScreenMap().clear(0xFF000000u);
    // Black, the colour of the first palette entry, as one run.
    EXPECT_EQ(encodeOnce(encoder, frame), StreamBuilder().header()({200, 42, 3}).resets(5).bytes);

    Link link(encoder);
    link.send(frame, true);
    EXPECT_EQ(link.view.boxes, 3);
    for (unsigned int p : link.view.screen.pixels)
        EXPECT_EQ(p & 0xFFFFFF, 0u);
}

TEST(GridEncoder, NewScreenDimensionKeepsBoxesAsBlack) {
    GridEncoder encoder;
    encoder.setScreenDimension(32, 16);
    VideoFrame frame;
    makeFrame(frame, 32, 16, kRed);
    encodeOnce(encoder, frame);
    encoder.setScreenDimension(32, 16);
    fillRect(frame, 0, 0, 16, 16, 0);
    // The black box equals the boxes the new dimension filled with 0.
    EXPECT_EQ(encodeOnce(encoder, frame),
              StreamBuilder().header()({200, 0, 1}).color(kRed).resets(5).bytes);
}

TEST(GridEncoder, LastColumnIsPaddedWithTheTopLeftPixel) {
    // A 24-pixel-wide area of a wider frame: the last box shows 8 columns, and its columns 8 to
    // 15 repeat its top-left pixel whatever the frame holds there.
    GridEncoder encoder;
    encoder.setScreenDimension(24, 16);
    VideoFrame frame;
    makeFrame(frame, 40, 16, kB);
    fillRect(frame, 0, 0, 16, 16, kTeal);
    fillRect(frame, 16, 0, 1, 1, kA);
    drawNoise(frame, 24, 0, 16, 16, 7);
    StreamCollector collector;
    encoder.setEventListener(&collector);
    Array<unsigned char, int> unused;
    encoder.encode(&frame, 0, 0, 24, 16, unused);
    StreamBuilder expected;
    expected.header()({200, 1}).color(kTeal)({200, 0, 2}).color(kA).color(kB);
    expected({0xFE, 0x00});
    for (int row = 1; row < 16; ++row)
        expected({0xFF, 0x00});
    expected.resets(4);
    EXPECT_EQ(collector.last(), expected.bytes);
}

TEST(GridEncoder, LastRowIsPaddedWithTheTopLeftPixel) {
    GridEncoder encoder;
    encoder.setScreenDimension(16, 20);
    VideoFrame frame;
    makeFrame(frame, 16, 20, kB);
    fillRect(frame, 0, 16, 1, 1, kA);
    // The second row of boxes shows 4 pixel rows; rows 4 to 15 repeat its top-left pixel (kA).
    StreamBuilder expected;
    expected.header()({200, 1}).color(kB)({200, 0, 2}).color(kA).color(kB);
    expected({0xFE, 0xFF}).repeat(6, 0xFF).repeat(24, 0).resets(4);
    EXPECT_EQ(encodeOnce(encoder, frame), expected.bytes);
}

TEST(GridEncoder, BoxOfSeventeenColoursGoesToJpeg) {
    GridEncoder encoder;
    encoder.setScreenDimension(16, 16);
    VideoFrame frame;
    makeFrame(frame, 16, 16, 0);
    for (int i = 0; i < 16; ++i)
        fillRect(frame, 0, i, 16, 1, 0x000010u * static_cast<unsigned int>(i));
    fillRect(frame, 15, 15, 1, 1, kRed);
    const Bytes stream = encodeOnce(encoder, frame);
    ASSERT_GT(stream.size(), 10u);
    const Bytes passes(stream.begin(), stream.begin() + 8);
    EXPECT_EQ(passes, StreamBuilder().header().resets(6).bytes);
    EXPECT_EQ(stream[8], 6);
    const size_t length = (size_t(stream[9]) << 8) | stream[10];
    ASSERT_EQ(stream.size(), 11 + length);
    EXPECT_EQ(stream[stream.size() - 2], 0xFF);
    EXPECT_EQ(stream[stream.size() - 1], 0xD9);
}

TEST(GridEncoder, QualityGivesTheScaleOfTheNextStream) {
    GridEncoder encoder;
    EXPECT_EQ(encoder.getQuality(), 90);
    EXPECT_EQ(encoder.getScale(), 26);
    encoder.setQuality(70);
    EXPECT_EQ(encoder.getScale(), 77);
    encoder.setQuality(100);
    EXPECT_EQ(encoder.getScale(), 0);
    encoder.setQuality(0);
    EXPECT_EQ(encoder.getScale(), 255);
}

// Update rectangles have inclusive edges: one whose right edge is a box's first column touches
// that box; rectangles reaching outside the grid are clipped.
TEST(GridEncoder, UpdateRectanglesMarkTheBoxesTheyTouch) {
    struct Case {
        QRect rect;
        std::vector<int> sent; // boxes of the 4x2 grid that go out
    };
    const Case cases[] = {
        {QRect(QPoint(16, 0), QPoint(16, 0)), {1}},
        {QRect(QPoint(15, 15), QPoint(16, 16)), {0, 1, 4, 5}},
        {QRect(QPoint(0, 0), QPoint(0, 0)), {0}},
        {QRect(QPoint(63, 31), QPoint(63, 31)), {7}},
        {QRect(QPoint(-50, -50), QPoint(2000, 2000)), {0, 1, 2, 3, 4, 5, 6, 7}},
        {QRect(QPoint(-50, -50), QPoint(-1, -1)), {}},
        {QRect(QPoint(5000, 0), QPoint(6000, 10)), {}},
        {QRect(QPoint(40, 10), QPoint(20, 12)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left() << "," << c.rect.top() << " "
                                        << c.rect.right() << "," << c.rect.bottom());
        GridEncoder encoder;
        encoder.setScreenDimension(64, 32);
        VideoFrame frame;
        makeFrame(frame, 64, 32, 0);
        encodeOnce(encoder, frame);
        // Every box changes; only the marked ones are looked at.
        for (int box = 0; box < 8; ++box)
            fillRect(frame, (box % 4) * 16, (box / 4) * 16, 16, 16, 0x100000u * (box + 1));
        Array<QRect, int> updates;
        updates.append(c.rect);
        encoder.setUpdates(&updates);
        Link link(encoder);
        link.decoder.decodeScreen(std::vector<unsigned char>{0, 64, 0, 32, 26, 100}.data(), 6);
        link.send(frame, false);
        std::vector<int> drawn;
        for (int box = 0; box < 8; ++box)
            if (link.view.screen.pixels[(box / 4) * 16 * 64 + (box % 4) * 16] ==
                (0xFF000000u | (0x100000u * (box + 1))))
                drawn.push_back(box);
        EXPECT_EQ(drawn, c.sent);
        EXPECT_EQ(link.view.boxes, static_cast<int>(c.sent.size()));
    }
}

TEST(GridEncoder, ScreenDimensionForgetsUpdates) {
    GridEncoder encoder;
    encoder.setScreenDimension(32, 16);
    Array<QRect, int> updates;
    updates.append(QRect(0, 0, 1, 1));
    encoder.setUpdates(&updates);
    encoder.setScreenDimension(32, 16);
    VideoFrame frame;
    makeFrame(frame, 32, 16, kRed);
    // Both boxes are compared again, not only the marked one.
    EXPECT_EQ(encodeOnce(encoder, frame),
              StreamBuilder().header()({200, 41}).color(kRed)({2}).resets(5).bytes);
}

// Streaming: a chunk is cut once a box takes the output to the threshold; the next chunk starts
// with a skip to the box after it.
TEST(GridEncoder, StreamingCutsAfterTheBoxThatReachesTheThreshold) {
    GridEncoder encoder;
    encoder.setStreaming(true);
    encoder.setScreenDimension(160, 16);
    VideoFrame frame;
    makeFrame(frame, 160, 16, 0);
    // Ten boxes of 2 colours, each op 1 + 6 + 32 bytes (the palette changes every box).
    for (int box = 0; box < 10; ++box) {
        fillRect(frame, box * 16, 0, 16, 8, 0x010000u * (box + 1));
        fillRect(frame, box * 16, 8, 16, 8, 0x000100u * (box + 1));
    }
    encoder.setFlushThreshold(100);
    StreamCollector collector;
    encoder.setEventListener(&collector);
    Array<unsigned char, int> unused;
    encoder.encode(&frame, 0, 0, 160, 16, unused);
    // Header + 200 + 200 = 4 bytes, then 39 per box: the cut falls after boxes 2, 5 and 8
    // (4 + 3 * 39 = 121; then 2 + 3 * 39 = 119 with the skip in front).
    ASSERT_EQ(collector.chunks.size(), 4u);
    EXPECT_EQ(collector.chunks[0].size(), 121u);
    EXPECT_EQ(Bytes(collector.chunks[1].begin(), collector.chunks[1].begin() + 3),
              (Bytes{20, 3, 2}));
    EXPECT_EQ(Bytes(collector.chunks[2].begin(), collector.chunks[2].begin() + 3),
              (Bytes{20, 6, 2}));
    EXPECT_EQ(Bytes(collector.chunks[3].begin(), collector.chunks[3].begin() + 3),
              (Bytes{20, 9, 2}));
    EXPECT_EQ(collector.chunks[3].size(), 2u + 39u + 4u);
    EXPECT_EQ(collector.ends, 1);

    // The default threshold is 20000 bytes.
    EXPECT_EQ(GridEncoder().getFlushThreshold(), 20000);
}

TEST(GridEncoder, StreamingWithoutListenerBuildsAndDrops) {
    GridEncoder encoder;
    encoder.setStreaming(true);
    encoder.setFlushThreshold(1);
    encoder.setScreenDimension(64, 64);
    VideoFrame frame;
    makeFrame(frame, 64, 64, 0);
    drawNoise(frame, 0, 0, 64, 64, 3);
    Array<unsigned char, int> unused;
    encoder.encode(&frame, 0, 0, 64, 64, unused);
    // Nothing to observe but that it ran; the next encode sees an unchanged screen.
    EXPECT_EQ(encodeOnce(encoder, frame), StreamBuilder().header(true).resets(6).bytes);
}

// A test seam: the JPEG write fails after it has appended part of its op.
class FailingJpegEncoder : public GridEncoder {
public:
    int failures = 0;
    bool failNext = true;

protected:
    void encodeBoxXColorsJPG(Box& box) override {
        if (!failNext) {
            GridEncoder::encodeBoxXColorsJPG(box);
            return;
        }
        failNext = false;
        ++failures;
        encodeHeader(); // two stray bytes that must not stay in the stream
        throw std::runtime_error("JPEG write failed");
    }
};

TEST(GridEncoder, FailedBoxIsCutOutAndSentNextTime) {
    FailingJpegEncoder encoder;
    VideoFrame frame;
    makeFrame(frame, 64, 16, kTeal);
    drawNoise(frame, 16, 0, 16, 16, 11); // box 1: JPEG, fails the first time
    drawNoise(frame, 48, 0, 16, 16, 12); // box 3: JPEG
    Link link(encoder);
    link.send(frame, true);
    EXPECT_EQ(encoder.failures, 1);
    EXPECT_EQ(link.view.outside, 0);
    // Boxes 0, 2 and 3 arrived; box 1 still shows the black of a new screen.
    EXPECT_EQ(link.view.boxes, 3);
    EXPECT_EQ(link.view.screen.pixels[16] & 0xFFFFFF, 0u);
    EXPECT_EQ(link.view.screen.pixels[32] & 0xFFFFFF, kTeal);

    // The next update sends the failed box and nothing else.
    link.view.boxes = 0;
    link.send(frame, false);
    EXPECT_EQ(link.view.boxes, 1);
    const Comparison result = compare(frame, link.view.screen);
    EXPECT_EQ(result.exactMismatches, 0);
    EXPECT_GT(result.jpegPsnr, kMinNoisePsnr);
}

TEST(GridEncoder, FailedBoxInStreamingKeepsChunksDecodable) {
    FailingJpegEncoder encoder;
    encoder.setStreaming(true);
    encoder.setFlushThreshold(100);
    VideoFrame frame;
    makeFrame(frame, 128, 32, kTeal);
    drawNoise(frame, 0, 0, 128, 16, 21);
    Link link(encoder);
    link.send(frame, true);
    EXPECT_GT(link.chunks, 2);
    EXPECT_EQ(link.view.boxes, 15);
    link.send(frame, false);
    EXPECT_EQ(link.view.boxes, 16);
    const Comparison result = compare(frame, link.view.screen);
    EXPECT_EQ(result.exactMismatches, 0);
    EXPECT_GT(result.jpegPsnr, kMinNoisePsnr);
}

} // namespace
