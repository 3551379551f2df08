/*
 * Checks VideoFrame's pixel-buffer operations with Google Test: sizing and filling a frame,
 * bounded single-pixel access, clipped block copies, in-place flips, turning device bitmaps and
 * YUY2 data into 32-bit pixels and back, three-byte packing, and colour reduction. Buffers are
 * built by hand or through framehelpers' frameOf, filledFrame, pixelsOf and noise. Whole results
 * are compared, so a stray write anywhere shows up. The clipped-copy tests check against
 * referenceCopy, a per-pixel model, so any placement can be verified without hand-worked answers.
 * Odd lengths such as 39 and 37 leave a tail after any loop step size.
 */
#include "codec/videoframe.h"

#include "tests/codec/framehelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace framehelpers;

namespace {

// A default frame has zero size and no pixels, and clearing it must not allocate, so the count is
// still 0 afterwards.
TEST(VideoFrame, NewFrameIsEmptyAndClearLeavesItSo) {
    VideoFrame f;
    EXPECT_EQ(f.width, 0);
    EXPECT_EQ(f.height, 0);
    EXPECT_EQ(f.pixels.count, 0);
    f.clear(0xFF000000);
    EXPECT_EQ(f.pixels.count, 0);
}

TEST(VideoFrame, SetPixelsCopiesAndANullSourceChangesNothing) {
    const std::vector<unsigned int> src = {0xFF000001, 2, 3, 4, 5, 6};
    // frameOf builds a 3 by 2 frame from the six values given.
    VideoFrame f = frameOf(3, 2, src);
    EXPECT_EQ(f.width, 3);
    EXPECT_EQ(f.height, 2);
    EXPECT_EQ(pixelsOf(f), src); // the top byte travels as it is

    // A null source with a new 5 by 5 size is expected to change neither the size nor the pixels
    // held.
    f.setPixels(nullptr, 5, 5);
    EXPECT_EQ(f.width, 3);
    EXPECT_EQ(pixelsOf(f), src);
}

TEST(VideoFrame, ClearWritesTheColourWithItsTopByte) {
    // Every one of the 13 × 3 = 39 pixels must take the full colour, top byte included, so a clear
    // that works a block at a time must also finish the leftover pixels.
    VideoFrame f = filledFrame(13, 3, 7); // an odd count, not a multiple of any step size
    f.clear(0xFF000000);
    EXPECT_EQ(pixelsOf(f), std::vector<unsigned int>(39, 0xFF000000));
}

TEST(VideoFrame, EnsureSizeFillsOnlyWhenTheSizeChanges) {
    VideoFrame f = frameOf(2, 1, {1, 2});
    // Same width and height as the frame already has, so the fill value 7 is not applied and the
    // pixels 1 and 2 survive.
    f.ensureSize(2, 1, 7);
    EXPECT_EQ(pixelsOf(f), (std::vector<unsigned int>{1, 2}));

    // The area changes from 2 pixels to 3, so all three are filled with the given colour, top byte
    // included.
    f.ensureSize(1, 3, 0xCC000000u);
    EXPECT_EQ(f.width, 1);
    EXPECT_EQ(f.height, 3);
    EXPECT_EQ(pixelsOf(f), std::vector<unsigned int>(3, 0xCC000000u));

    // A size without the pixels for it counts as another size.
    VideoFrame bare;
    // Width and height are set directly while pixels.count stays 0, so 2 by 2 differs from the 0
    // pixels held and ensureSize fills four pixels with 5.
    bare.width = 2;
    bare.height = 2;
    bare.ensureSize(2, 2, 5);
    EXPECT_EQ(pixelsOf(bare), std::vector<unsigned int>(4, 5));

    // Shrinking to 0 by 0 must leave no pixels rather than keep the old four.
    bare.ensureSize(0, 0, 5);
    EXPECT_EQ(bare.pixels.count, 0);
}

// getPixel and setPixel take a raw buffer, its width and height, then x and y; a coordinate
// outside 0..width-1 or 0..height-1 reads as 0 and writes nothing.
TEST(VideoFrame, GetAndSetPixelStayInside) {
    std::vector<unsigned int> b = {1, 2, 3, 4};
    // (1, 1) in a 2-wide buffer is index 1 * 2 + 1 = 3, which holds 4.
    EXPECT_EQ(VideoFrame::getPixel(b.data(), 2, 2, 1, 1), 4u);
    EXPECT_EQ(VideoFrame::getPixel(b.data(), 2, 2, -1, 0), 0u);
    EXPECT_EQ(VideoFrame::getPixel(b.data(), 2, 2, 0, 2), 0u);
    // x = 2 equals the width, so it is out of range even though the flat index 0 * 2 + 2 would
    // land inside the buffer; this catches a check made on the index instead of on x.
    VideoFrame::setPixel(b.data(), 2, 2, 2, 0, 9);
    VideoFrame::setPixel(b.data(), 2, 2, 0, -1, 9);
    EXPECT_EQ(b, (std::vector<unsigned int>{1, 2, 3, 4}));
    // (1, 0) is index 1, so only the second value becomes 9.
    VideoFrame::setPixel(b.data(), 2, 2, 1, 0, 9);
    EXPECT_EQ(b, (std::vector<unsigned int>{1, 9, 3, 4}));
}

// ---- Clipped copy ----

// What a clipped copy must produce: every pixel of the requested block that lies inside both
// buffers, and nothing else.
std::vector<unsigned int> referenceCopy(std::vector<unsigned int> dst, int dw, int dh,
                                        const std::vector<unsigned int>& src, int sw, int sh,
                                        int dx, int dy, int cw, int ch, int sx, int sy) {
    // Visits every offset (i, j) of the cw by ch block; a negative cw or ch makes the loops run
    // zero times, so such a block copies nothing.
    for (int j = 0; j < ch; ++j)
        for (int i = 0; i < cw; ++i) {
            // tx, ty is the destination pixel and fx, fy the source pixel for this offset; both
            // move together, so the source corner keeps the same offset as the destination corner.
            const int tx = dx + i, ty = dy + j, fx = sx + i, fy = sy + j;
            // Each coordinate is checked against its own buffer's width and height, so clipping on
            // one side never shifts the pixels taken from the other.
            if (tx >= 0 && ty >= 0 && tx < dw && ty < dh && fx >= 0 && fy >= 0 && fx < sw &&
                fy < sh)
                dst[ty * dw + tx] = src[fy * sw + fx];
        }
    // dst was taken by value, so the caller's buffer is untouched and the expected result comes
    // back as a new vector.
    return dst;
}

// One placement of the block: destination corner dx, dy, size cw by ch, source corner sx, sy, and
// a name for SCOPED_TRACE.
struct CopyCase {
    const char* name;
    int dx, dy, cw, ch, sx, sy;
};

TEST(VideoFrame, CopyClipsAgainstBothBuffersAtEveryEdge) {
    std::vector<unsigned int> src(16);
    for (int i = 0; i < 16; ++i)
        src[i] = 1 + i; // pixel (x, y) holds 1 + 4y + x
    // Each case pushes the 4 by 4 source block past a different edge of the 10 by 10 destination
    // or of the source itself, including corners exactly at a width, where no column is valid, and
    // a negative size.
    const CopyCase cases[] = {
        {"inside", 3, 3, 4, 4, 0, 0},
        {"left and top", -2, -1, 4, 4, 0, 0},
        {"right and bottom", 8, 8, 4, 4, 0, 0},
        {"source corner left", 2, 0, 4, 4, -3, 0},
        {"source corner top", 0, 2, 4, 4, 0, -2},
        {"source right and bottom", 0, 0, 4, 4, 2, 2},
        {"both negative", -1, -2, 5, 5, -2, -1},
        {"at the destination width", 10, 0, 4, 4, 0, 0},
        {"past the destination height", 0, 11, 4, 4, 0, 0},
        {"at the source width", 0, 0, 4, 4, 4, 0},
        {"negative size", 0, 0, -3, 4, 0, 0},
        {"wholly left", -4, 0, 4, 4, 0, 0},
        {"larger than both", -5, -5, 30, 30, 0, 0},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh zeroed destination for each case, so pixels written by an earlier case cannot
        // hide a missing write.
        std::vector<unsigned int> dst(100, 0);
        // The model works on its own copy of dst before copy touches the real one.
        const auto expected =
            referenceCopy(dst, 10, 10, src, 4, 4, c.dx, c.dy, c.cw, c.ch, c.sx, c.sy);
        VideoFrame::copy(dst.data(), 10, 10, src.data(), 4, 4, c.dx, c.dy, c.cw, c.ch, c.sx, c.sy);
        EXPECT_EQ(dst, expected);
    }
}

TEST(VideoFrame, CopyToTheUpperLeftTakesTheLowerRightOfTheSource) {
    std::vector<unsigned int> src(16), dst(100, 0);
    for (int i = 0; i < 16; ++i)
        src[i] = 1 + i;
    // With the destination corner at (-2, -1), only offsets i ≥ 2 and j ≥ 1 land inside, so source
    // pixel (2, 1) = 1 + 4 + 2 = 7 goes to destination index 0.
    VideoFrame::copy(dst.data(), 10, 10, src.data(), 4, 4, -2, -1, 4, 4, 0, 0);
    // Source columns 2 and 3 of rows 1 to 3 land in destination columns 0 and 1 of rows 0 to 2.
    EXPECT_EQ(dst[0], 7u);
    EXPECT_EQ(dst[1], 8u);
    EXPECT_EQ(dst[10], 11u);
    // dst[21] is destination (1, 2), filled from source (3, 3) = 1 + 12 + 3 = 16.
    EXPECT_EQ(dst[21], 16u);
    // Destination column 2 would need source column 4, past the 4-wide source; row 3 would need
    // source row 4, so dst[30] also stays 0.
    EXPECT_EQ(dst[2], 0u);
    EXPECT_EQ(dst[30], 0u);

    // A source corner three columns to the left writes source column 0 three columns further on.
    std::vector<unsigned int> shifted(100, 0);
    // With sx = -3, only offset i = 3 reaches source column 0 and writes destination column 2 + 3
    // = 5; offsets 0 to 2 read left of the source and are skipped.
    VideoFrame::copy(shifted.data(), 10, 10, src.data(), 4, 4, 2, 0, 4, 4, -3, 0);
    EXPECT_EQ(shifted[5], 1u);
    // shifted[35] is destination (5, 3), filled from source (0, 3) = 1 + 12 = 13.
    EXPECT_EQ(shifted[35], 13u);
    // Column 4 would need source column -1, and column 6 would need offset 4, outside the 4-wide
    // block, so both stay 0.
    EXPECT_EQ(shifted[4], 0u);
    EXPECT_EQ(shifted[6], 0u);
}

TEST(VideoFrame, CopyAgreesWithTheClippingModelForManyPlacements) {
    const std::vector<unsigned int> src = noise(5, 3);
    // Sweeps a 4 by 3 block over a 6 by 4 destination from a 5 by 3 source; because the sizes are
    // unequal, a width swapped for a height would fail somewhere.
    for (int dx = -7; dx <= 9; dx += 2)
        for (int sy = -4; sy <= 4; ++sy)
            for (int sx = -6; sx <= 6; sx += 3) {
                std::vector<unsigned int> dst(6 * 4, 0);
                const auto expected = referenceCopy(dst, 6, 4, src, 5, 3, dx, 1, 4, 3, sx, sy);
                VideoFrame::copy(dst.data(), 6, 4, src.data(), 5, 3, dx, 1, 4, 3, sx, sy);
                // ASSERT stops at the first mismatch, and the streamed values name that placement
                // instead of flooding the log with repeated failures.
                ASSERT_EQ(dst, expected) << dx << " " << sx << " " << sy;
            }
}

TEST(VideoFrame, CopyFromAnEmptySourceDoesNothing) {
    std::vector<unsigned int> dst(4, 9), src(4, 1);
    // A source width of 0, then a height of 0: nothing may be written, even though the source
    // vector holds four values.
    VideoFrame::copy(dst.data(), 2, 2, src.data(), 0, 2, 0, 0, 2, 2, 0, 0);
    VideoFrame::copy(dst.data(), 2, 2, src.data(), 2, 0, 0, 0, 2, 2, 0, 0);
    EXPECT_EQ(dst, std::vector<unsigned int>(4, 9));
}

// ---- Flips ----

TEST(VideoFrame, FlipsMirrorRowsAndReverseRowOrder) {
    std::vector<unsigned int> b = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // flipYAxis reverses the order of the rows of the 3 by 3 buffer; flipXAxis then reverses each
    // row, so the two together reverse the whole buffer.
    VideoFrame::flipYAxis(b.data(), 3, 3);
    EXPECT_EQ(b, (std::vector<unsigned int>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
    VideoFrame::flipXAxis(b.data(), 3, 3);
    EXPECT_EQ(b, (std::vector<unsigned int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));

    std::vector<unsigned int> even = {1, 2, 3, 4};
    // A 1-wide, 4-high buffer has four rows and no middle row, so the Y flip swaps both pairs.
    VideoFrame::flipYAxis(even.data(), 1, 4);
    EXPECT_EQ(even, (std::vector<unsigned int>{4, 3, 2, 1}));
    // A width of 0 and a null buffer must both be ignored, leaving the buffer as it was.
    VideoFrame::flipXAxis(even.data(), 0, 4);
    VideoFrame::flipYAxis(nullptr, 2, 2);
    EXPECT_EQ(even, (std::vector<unsigned int>{4, 3, 2, 1}));
}

// ---- Device bitmaps ----

TEST(VideoFrame, Rgb565BitmapRowsArePaddedAndBottomUp) {
    // Three pixels per row: six bytes and two of padding. The first row in memory is the bottom.
    const unsigned char data[] = {
        0xFF, 0xFF, 0x00, 0xF8, 0xE0, 0x07, 0xAB, 0xAB, // bottom: 0xFFFF, 0xF800, 0x07E0
        0x1F, 0x00, 0x00, 0x00, 0x10, 0x84, 0xAB, 0xAB, // top: 0x001F, 0x0000, 0x8410
    };
    Array<unsigned int, int> out;
    // The arguments are source, width, height, bits per pixel, compression and output; the
    // expected list starts with the row stored second, so rows come out in reverse memory order.
    VideoFrame::setBitmapPixels(data, 3, 2, 16, 0, out);
    // Six pixels, so the two padding bytes at the end of each row are skipped rather than read as
    // a pixel.
    ASSERT_EQ(out.count, 6);
    EXPECT_EQ(
        std::vector<unsigned int>(out.begin(), out.end()),
        (std::vector<unsigned int>{0x0000F8, 0x000000, 0x808080, 0xF8FCF8, 0xF80000, 0x00FC00}));
}

TEST(VideoFrame, TwentyFourBitBitmapRowsArePaddedToFourBytes) {
    // Three pixels: nine bytes and three of padding per row; bytes are blue, green, red.
    const unsigned char data[] = {
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0xEE, 0xEE, 0xEE,
        0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0xEE, 0xEE, 0xEE,
    };
    Array<unsigned int, int> out;
    // Each row takes 3 × 3 = 9 bytes, rounded up to 12, the next multiple of four; the row stored
    // second comes out first.
    VideoFrame::setBitmapPixels(data, 3, 2, 24, 0, out);
    EXPECT_EQ(
        std::vector<unsigned int>(out.begin(), out.end()),
        (std::vector<unsigned int>{0x131211, 0x161514, 0x191817, 0x030201, 0x060504, 0x090807}));
}

TEST(VideoFrame, ThirtyTwoBitBitmapKeepsItsValuesAndTurnsOver) {
    const unsigned int values[] = {0xFF000001, 0x02, 0x03, 0xAA000004};
    Array<unsigned int, int> out;
    // 32-bit data keeps each value as stored, top byte included; only the two rows swap places.
    VideoFrame::setBitmapPixels(reinterpret_cast<const unsigned char*>(values), 2, 2, 32, 0, out);
    EXPECT_EQ(std::vector<unsigned int>(out.begin(), out.end()),
              (std::vector<unsigned int>{0x03, 0xAA000004, 0xFF000001, 0x02}));
}

TEST(VideoFrame, UnknownDepthConvertsNothingButTurnsTheOldContentsOver) {
    Array<unsigned int, int> out;
    for (unsigned int v : {1u, 2u, 3u, 4u})
        out.append(v);
    const unsigned char data[16] = {};
    // Depth 8 converts nothing: out keeps its four old values and only its rows swap, so 1 2 / 3 4
    // becomes 3 4 / 1 2.
    VideoFrame::setBitmapPixels(data, 2, 2, 8, 0, out);
    EXPECT_EQ(std::vector<unsigned int>(out.begin(), out.end()),
              (std::vector<unsigned int>{3, 4, 1, 2}));

    // A null source leaves out with its four values.
    VideoFrame::setBitmapPixels(nullptr, 2, 2, 32, 0, out);
    EXPECT_EQ(out.count, 4);
}

// ---- YUY2 ----

std::vector<unsigned char> yuy2Rows(std::initializer_list<std::vector<unsigned char>> rows) {
    // Joins the rows into one contiguous byte buffer, as the converters take it.
    std::vector<unsigned char> v;
    for (const auto& r : rows)
        v.insert(v.end(), r.begin(), r.end());
    return v;
}

TEST(VideoFrame, Yuy2BlackAndWhiteAndRowOrder) {
    // Each row holds one pixel pair as Y0, U, Y1, V; the expected output shows Y 16 with chroma
    // 128 as black and 235 as white.
    const auto data = yuy2Rows({{16, 128, 16, 128}, {235, 128, 235, 128}});
    std::vector<unsigned int> px(4);
    VideoFrame::convertYUY2toRGB(data.data(), px.data(), 2, 2);
    // The conversion turns the picture upside down.
    EXPECT_EQ(px, (std::vector<unsigned int>{0xFFFFFF, 0xFFFFFF, 0, 0}));

    // As a device bitmap the YUY2 picture keeps the row order of its source.
    Array<unsigned int, int> out;
    // Through setBitmapPixels with 16 bits and kCompressionYUY2, the stored first (black) row
    // comes out first, the opposite of convertYUY2toRGB on its own.
    VideoFrame::setBitmapPixels(data.data(), 2, 2, 16, VideoFrame::kCompressionYUY2, out);
    EXPECT_EQ(std::vector<unsigned int>(out.begin(), out.end()),
              (std::vector<unsigned int>{0, 0, 0xFFFFFF, 0xFFFFFF}));
}

TEST(VideoFrame, Yuy2FirstPixelOfAPairTakesTheMeanChromaOfItsNeighbours) {
    const auto pairs = yuy2Rows({{128, 100, 128, 150, 128, 200, 128, 50}});
    // Chroma 150 and 100 are the means of the pairs' U values (100, 200) and V values (150, 50),
    // which the first pixel of the second pair is expected to use.
    const auto between = yuy2Rows({{128, 150, 128, 100}});
    std::vector<unsigned int> px(4), expected(2);
    VideoFrame::convertYUY2toRGB(pairs.data(), px.data(), 4, 1);
    VideoFrame::convertYUY2toRGB(between.data(), expected.data(), 2, 1);
    EXPECT_EQ(px[2], expected[0]);
    // The second pixel of that pair keeps its own chroma, so it must differ.
    EXPECT_NE(px[2], px[3]);
    EXPECT_EQ(px[0], px[1]); // the first pair shares one chroma
}

TEST(VideoFrame, RgbToYuy2BlackAndWhite) {
    const std::vector<unsigned int> px = {0xFFFFFF, 0xFFFFFF, 0, 0};
    std::vector<unsigned char> out(8);
    // Packing also reverses the rows: the white first row is written second, as Y 235.
    VideoFrame::convertRGBtoYUY2(px.data(), out.data(), 2, 2);
    EXPECT_EQ(out, (std::vector<unsigned char>{16, 128, 16, 128, 235, 128, 235, 128}));
}

TEST(VideoFrame, Yuy2RoundTripKeepsGreysClose) {
    const std::vector<unsigned int> px = {0x202020, 0x202020, 0x808080,
                                          0x808080, 0xC0C0C0, 0xC0C0C0};
    std::vector<unsigned char> yuy2(12);
    std::vector<unsigned int> back(6);
    // Both directions reverse the rows, so the round trip returns each pixel to its place; each
    // channel may drift by up to 2 through rounding.
    VideoFrame::convertRGBtoYUY2(px.data(), yuy2.data(), 2, 3);
    VideoFrame::convertYUY2toRGB(yuy2.data(), back.data(), 2, 3);
    for (size_t i = 0; i < px.size(); ++i)
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((back[i] >> shift) & 0xFF),
                        static_cast<int>((px[i] >> shift) & 0xFF), 2)
                << i;
}

// ---- Packed forms ----

TEST(VideoFrame, CompactFrameWritesThreeBytesPerPixel) {
    // The second pixel's top byte 0xFF must be dropped by packing and come back as 0 after
    // unpacking.
    const VideoFrame f = frameOf(2, 1, {0x112233, 0xFF445566});
    ByteArray rgb, bgr;
    // compactFrame writes bits 23..16, 15..8 and 7..0 of each pixel in that order; compactFrameBGR
    // writes them in the reverse order.
    f.compactFrame(rgb);
    f.compactFrameBGR(bgr);
    EXPECT_EQ(std::vector<unsigned char>(rgb.begin(), rgb.end()),
              (std::vector<unsigned char>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));
    EXPECT_EQ(std::vector<unsigned char>(bgr.begin(), bgr.end()),
              (std::vector<unsigned char>{0x33, 0x22, 0x11, 0x66, 0x55, 0x44}));

    VideoFrame back;
    // Reads 2 × 1 × 3 = 6 bytes from the packed buffer and sets the frame's size.
    back.uncompactFrame(rgb.items, 2, 1);
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 1);
    EXPECT_EQ(pixelsOf(back), (std::vector<unsigned int>{0x112233, 0x445566}));

    Array<unsigned int, int> unpacked;
    // The static form with 1 by 2 covers the same six bytes and gives the same two pixels in the
    // same order.
    VideoFrame::uncompactFrame(rgb.items, 1, 2, unpacked);
    EXPECT_EQ(std::vector<unsigned int>(unpacked.begin(), unpacked.end()),
              (std::vector<unsigned int>{0x112233, 0x445566}));
}

TEST(VideoFrame, CompactFrameOfAnEmptyFrameIsEmpty) {
    ByteArray out;
    out.append(1);
    // The byte appended beforehand must be gone, so compactFrame replaces the output instead of
    // appending to it.
    VideoFrame().compactFrame(out);
    EXPECT_EQ(out.count, 0);
}

// ---- Colour reductions ----

struct Reduction {
    // A reduction taking buffer, width and height, an input colour, and the colour every pixel
    // must become.
    const char* name;
    void (*apply)(unsigned int*, int, int);
    unsigned int in, out;
};

TEST(VideoFrame, ColourReductionValues) {
    // Each channel keeps its top bits and gets all lower bits set, and the top byte is cleared:
    // 0x81 becomes 0x87 at 5 bits, 0x8F at 4 and 0x9F at 3. The grey cases fit (r + g + b) / 48
    // times 0x111111; 0xFF0000 gives 255 / 48 = 5.
    const Reduction cases[] = {
        {"15 bit", VideoFrame::decreaseColors15bit, 0x818283, 0x878787},
        {"12 bit", VideoFrame::decreaseColors12bit, 0x818283, 0x8F8F8F},
        {"9 bit", VideoFrame::decreaseColors9bit, 0x818283, 0x9F9F9F},
        {"15 bit drops the top byte", VideoFrame::decreaseColors15bit, 0xFF000000, 0x070707},
        {"12 bit black", VideoFrame::decreaseColors12bit, 0, 0x0F0F0F},
        {"9 bit white", VideoFrame::decreaseColors9bit, 0xFFFFFFFF, 0xFFFFFF},
        {"grey levels", VideoFrame::makeGray16Levels, 0x2F2F2F, 0x222222},
        {"grey white", VideoFrame::makeGray16Levels, 0xFFFFFF, 0xFFFFFF},
        {"grey top byte", VideoFrame::makeGray16Levels, 0xFF000000, 0},
        {"grey mixed", VideoFrame::makeGray16Levels, 0xFF0000, 0x555555},
    };
    for (const Reduction& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned int> b(37, c.in); // a count that leaves a tail after any step size
        c.apply(b.data(), 37, 1);
        EXPECT_EQ(b, std::vector<unsigned int>(37, c.out));
    }
}

TEST(VideoFrame, GreyLevelsCoverSixteenSteps) {
    for (unsigned int s = 0; s <= 255; ++s) {
        unsigned int p = s * 0x010101;
        VideoFrame::makeGray16Levels(&p, 1, 1);
        // For grey s the expected level is 3s / 48 in whole numbers, from 0 to 15, repeated in
        // each channel; s = 255 gives 765 / 48 = 15, white.
        EXPECT_EQ(p, (3 * s / 48) * 0x111111) << s;
    }
}

TEST(VideoFrame, ColourReductionsIgnoreEmptySizes) {
    unsigned int p = 0x818283;
    // Width 0 and height -1 are both ignored, so the pixel keeps its value.
    VideoFrame::decreaseColors15bit(&p, 0, 5);
    VideoFrame::makeGray16Levels(&p, 1, -1);
    EXPECT_EQ(p, 0x818283u);
}

} // namespace
