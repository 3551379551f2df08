/*
 * Pins the shrink, zoom and stretch routines of VideoFrame to exact pixel values. stretchPixels
 * chooses by width alone between a plain copy, the averaging shrinkPixels and the fixed-point
 * zoom. Both of those routines are checked over awkward sizes against reference versions written
 * out here step by step. The member forms stretchPixels and shrinkHalf are then checked to resize
 * the frame, reuse the tempPixels scratch buffer without letting its old contents show, and keep
 * their storage when nothing needs to grow.
 */
#include "codec/videoframe.h"

#include "tests/codec/framehelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace framehelpers;

namespace {

// Runs a raw scaler into a destination prefilled with 0xDEADBEEF, so any pixel left unwritten
// cannot pass for an average.
std::vector<unsigned int>
scaled(void (*scaler)(const unsigned int*, int, int, unsigned int*, int, int),
       const std::vector<unsigned int>& src, int sw, int sh, int dw, int dh) {
    std::vector<unsigned int> dst(static_cast<size_t>(dw) * dh, 0xDEADBEEF);
    scaler(src.data(), sw, sh, dst.data(), dw, dh);
    return dst;
}

std::vector<unsigned int> smoothZoom(const std::vector<unsigned int>& src, int sw, int sh, int dw,
                                     int dh) {
    std::vector<unsigned int> dst(static_cast<size_t>(dw) * dh, 0xDEADBEEF);
    VideoFrame::zoom(src.data(), sw, sh, dst.data(), dw, dh, true);
    return dst;
}

TEST(Scaling, OnlyTheWidthPercentageChoosesTheRoutine) {
    const std::vector<unsigned int> src = noise(1280, 3);
    // 767 is 59 % of 1280: the averaging shrink. 768 is 60 %: the smooth zoom, as is widening.
    const auto at59 = scaled(VideoFrame::stretchPixels, src, 1280, 3, 767, 2);
    EXPECT_EQ(at59, scaled(VideoFrame::shrinkPixels, src, 1280, 3, 767, 2));
    // The NE checks prove that the two routines differ on this picture, so the EQ checks really
    // tell which one ran.
    EXPECT_NE(at59, smoothZoom(src, 1280, 3, 767, 2));

    const auto at60 = scaled(VideoFrame::stretchPixels, src, 1280, 3, 768, 2);
    EXPECT_EQ(at60, smoothZoom(src, 1280, 3, 768, 2));
    EXPECT_NE(at60, scaled(VideoFrame::shrinkPixels, src, 1280, 3, 768, 2));

    // Heights play no part in the choice: here 3 rows grow to 5, while above they shrink to 2.
    EXPECT_EQ(scaled(VideoFrame::stretchPixels, src, 1280, 3, 1281, 5),
              smoothZoom(src, 1280, 3, 1281, 5));
    // Same size: a plain copy, top bytes included.
    EXPECT_EQ(scaled(VideoFrame::stretchPixels, src, 1280, 3, 1280, 3), src);
}

TEST(Scaling, ShrinkPixelsAveragesBlocksRoundingDown) {
    const std::vector<unsigned int> src = {
        0x000001, 0x000002, 0x100000,   0x300000, //
        0x000002, 0x000002, 0x100000,   0x300001, //
        0x00FF00, 0x00FF00, 0xFF000000, 0,        //
        0x00FF00, 0x00FE00, 0,          0x000003, //
    };
    // Top-left block: blue is 1 + 2 + 2 + 2 = 7, and 7 / 4 = 1. Top-right: red is 0x80 / 4 = 0x20
    // and blue is 1 / 4 = 0. Bottom-left: green is 0x3FB / 4 = 0xFE. Bottom-right: the top byte of
    // 0xFF000000 is ignored, and blue is 3 / 4 = 0.
    EXPECT_EQ(scaled(VideoFrame::shrinkPixels, src, 4, 4, 2, 2),
              (std::vector<unsigned int>{0x000001, 0x200000, 0x00FE00, 0x000000}));
}

// The averaging shrink as its two counters and per-column accumulators describe it: a pixel adds
// to its column's sums when it stays in the column of the pixel before it or when its row belongs
// to the destination row of the row before; otherwise it restarts them. A source row that starts
// a destination row restarts its first column.
std::vector<unsigned int> referenceShrink(const std::vector<unsigned int>& src, int sw, int sh,
                                          int dw, int dh) {
    std::vector<unsigned int> out(static_cast<size_t>(dw) * dh, 0xDEADBEEF);
    // Sums and pixel counts are kept per destination column and carried from one source row to the
    // next.
    std::vector<long long> r(dw, 0), g(dw, 0), b(dw, 0), count(dw, 0);
    auto write = [&](int row) {
        for (int x = 0; x < dw; ++x) {
            // Counts of 0 and 1 both divide by 1, so a column that was never filled writes 0.
            const long long n = count[x] <= 1 ? 1 : count[x];
            out[static_cast<size_t>(row) * dw + x] =
                static_cast<unsigned int>(((r[x] / n) << 16) | ((g[x] / n) << 8) | (b[x] / n));
        }
    };
    // Row counter: a destination row is written once the counter reaches zero. For 4 rows onto 2
    // it reads -2, then 0 (row 0 is written), then -4 and -2. Rows 2-3 are therefore written after
    // the loop.
    long long rows = dh - sh;
    int destRow = 0;
    bool sameRow = false, written = false;
    for (int y = 0; y < sh; ++y) {
        // Column counter in Bresenham form: for 4 columns onto 2, e starts at -2 and the columns
        // map to 0, 0, 1 and 1.
        long long e = 2LL * dw - sw - 2;
        int col = 0, previous = -1;
        written = false;
        for (int x = 0; x < sw; ++x) {
            const unsigned int p = src[static_cast<size_t>(y) * sw + x];
            const long long pr = (p >> 16) & 0xFF, pg = (p >> 8) & 0xFF, pb = p & 0xFF;
            // A pixel adds to the sums when it stays in the column of the pixel before it, or when
            // this source row continues the destination row; otherwise it restarts the sums with
            // itself.
            if (col == previous || sameRow) {
                r[col] += pr, g[col] += pg, b[col] += pb, ++count[col];
            } else {
                r[col] = pr, g[col] = pg, b[col] = pb, count[col] = 1;
            }
            previous = col;
            if (e >= 0) {
                ++col;
                e += 2 - 2LL * sw;
            }
            e += 2LL * dw - 2;
        }
        sameRow = true;
        // Writing a row clears sameRow, so the next source row restarts every column it enters;
        // every other row keeps accumulating.
        if (rows >= 0) {
            write(destRow++);
            written = true;
            sameRow = false;
            rows += 2 - 2LL * sh;
        }
        rows += 2LL * dh - 2;
    }
    // The last source rows may end before the counter reaches zero; their partial block still
    // becomes the next destination row.
    if (!written)
        write(destRow);
    return out;
}

TEST(Scaling, ShrinkPixelsMatchesItsCountersAndAccumulators) {
    const int sizes[][4] = {{1920, 8, 960, 4}, {1280, 7, 767, 5}, {100, 30, 33, 10},
                            {9, 9, 1, 1},      {5, 9, 1, 3},      {640, 3, 37, 2},
                            {7, 5, 3, 2},      {50, 50, 29, 29},  {100, 30, 5, 1},
                            {300, 300, 1, 1}}; // blocks of 600 and 90000 pixels
    for (const auto& z : sizes) {
        // Seeding the noise from the two widths gives each case a different picture.
        const std::vector<unsigned int> src =
            noise(z[0], z[1], static_cast<unsigned int>(z[0] + z[2]));
        EXPECT_EQ(scaled(VideoFrame::shrinkPixels, src, z[0], z[1], z[2], z[3]),
                  referenceShrink(src, z[0], z[1], z[2], z[3]))
            << z[0] << "x" << z[1] << " -> " << z[2] << "x" << z[3];
    }
}

TEST(Scaling, ShrinkPixelsToOneColumnAveragesEachRowBlockOnItsOwn) {
    // Two rows of 0x10 above two rows of 0x30: each output row is the mean of its own block only.
    const std::vector<unsigned int> src = {0x10, 0x10, 0x10, 0x10, 0x30, 0x30, 0x30, 0x30};
    EXPECT_EQ(scaled(VideoFrame::shrinkPixels, src, 2, 4, 1, 2),
              (std::vector<unsigned int>{0x10, 0x30}));
}

TEST(Scaling, ShrinkPixelsMatchesTheBlockMeanForUnevenSizes) {
    // 7 columns onto 3 and 5 rows onto 2: every source pixel falls in exactly one block, so the
    // mean of a uniform picture is that colour everywhere.
    const std::vector<unsigned int> uniform(35, 0x7F3A11);
    EXPECT_EQ(scaled(VideoFrame::shrinkPixels, uniform, 7, 5, 3, 2),
              std::vector<unsigned int>(6, 0x7F3A11));
}

TEST(Scaling, NearestZoomRepeatsPixelsAndKeepsTheTopByte) {
    const std::vector<unsigned int> src = {0xFF000001, 2, 3, 4};
    std::vector<unsigned int> dst(16);
    // Without smoothing the step is 2 * 65536 / 4, so the walk advances one source pixel every
    // second output and each pixel is taken twice.
    VideoFrame::zoom(src.data(), 2, 2, dst.data(), 4, 4, false);
    EXPECT_EQ(dst, (std::vector<unsigned int>{0xFF000001, 0xFF000001, 2, 2, 0xFF000001, 0xFF000001,
                                              2, 2, //
                                              3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST(Scaling, SmoothZoomInterpolatesInFixedPoint) {
    // Steps of 65536 / 3: the middle pixels are 255 * 21845 / 65536 and 255 * 43690 / 65536,
    // rounded down.
    const std::vector<unsigned int> src = {0xFF000000, 0xFF0000FF};
    // The step is (2 - 1) * 65536 / 3 = 21845, so the weights are 0, 21845 and 43690, giving blue
    // values of 0, 84 and 169. The 0xFF top bytes do not reach the smoothed pixels.
    EXPECT_EQ(smoothZoom(src, 2, 1, 3, 1), (std::vector<unsigned int>{0x00, 0x54, 0xA9}));
}

// The fixed-point walk written out pixel by pixel: step tables of 16.16 entries, and per
// channel a = c00 + (c01 - c00) * fx / 65536, b likewise below, result a + (b - a) * fy / 65536,
// each division rounding down. Neighbours beyond a one-pixel source are the pixel itself.
std::vector<unsigned int> referenceZoom(const std::vector<unsigned int>& src, int sw, int sh,
                                        int dw, int dh, bool smooth) {
    auto table = [smooth](int s, int d) {
        // This is the 16.16 step per destination pixel. A smooth walk covers s - 1 intervals, so
        // it never passes the last source pixel. Both operands go through float before the
        // division, so the step is truncated from float-rounded values.
        const long long step =
            static_cast<long long>(static_cast<double>(static_cast<float>(smooth ? s - 1 : s)) *
                                   65536.0 / static_cast<double>(static_cast<float>(d)));
        std::vector<long long> t(static_cast<size_t>(d) + 1, 0);
        for (int k = 0; k < d; ++k)
            t[k + 1] = (t[k] & 0xFFFF) + step;
        return t;
    };
    const auto tx = table(sw, dw), ty = table(sh, dh);
    // Division that rounds toward minus infinity, which C++ does not do for negatives:
    // floorDiv(-255 * 21845) is -85, where plain division gives -84.
    auto floorDiv = [](long long v) { return v >= 0 ? v / 65536 : -((-v + 65535) / 65536); };
    std::vector<unsigned int> out(static_cast<size_t>(dw) * dh);
    long long sy = 0;
    for (int i = 0; i < dh; ++i) {
        long long sx = 0;
        const long long fy = ty[i] & 0xFFFF;
        for (int k = 0; k < dw; ++k) {
            const long long fx = tx[k] & 0xFFFF;
            // Right and lower neighbours clamp to the last column and row, so a one-pixel side
            // reads its own pixel and never leaves the source.
            const long long x1 = std::min<long long>(sx + 1, sw - 1),
                            y1 = std::min<long long>(sy + 1, sh - 1);
            const unsigned int c00 = src[sy * sw + sx], c01 = src[sy * sw + x1],
                               c10 = src[y1 * sw + sx], c11 = src[y1 * sw + x1];
            if (!smooth) {
                out[i * dw + k] = c00;
            } else {
                unsigned int p = 0;
                for (int shift : {0, 8, 16}) {
                    auto ch = [shift](unsigned int v) {
                        return static_cast<long long>((v >> shift) & 0xFF);
                    };
                    // Blends along x in the top and the bottom row, then between those two along
                    // y, one 8-bit channel at a time; the top byte stays zero.
                    const long long a = ch(c00) + floorDiv((ch(c01) - ch(c00)) * fx);
                    const long long b = ch(c10) + floorDiv((ch(c11) - ch(c10)) * fx);
                    p |= static_cast<unsigned int>(a + floorDiv((b - a) * fy)) << shift;
                }
                out[i * dw + k] = p;
            }
            // Advances by the integer part of the next entry. A one-pixel smooth source has a step
            // of 0, so sx stays 0.
            sx += tx[k + 1] >> 16;
        }
        sy += ty[i + 1] >> 16;
    }
    return out;
}

TEST(Scaling, ZoomMatchesThePixelByPixelWalk) {
    const int sizes[][4] = {{1920, 9, 1440, 7}, {1280, 6, 768, 4}, {7, 5, 13, 11}, {10, 10, 6, 9},
                            {3, 2, 3, 5},       {2, 2, 4, 4},      {5, 1, 9, 3},   {1, 4, 6, 2},
                            {33, 17, 20, 31},   {4, 4, 3, 3}};
    for (const auto& z : sizes) {
        const std::vector<unsigned int> src = noise(z[0], z[1], static_cast<unsigned int>(z[2]));
        for (bool smooth : {false, true}) {
            std::vector<unsigned int> dst(static_cast<size_t>(z[2]) * z[3]);
            VideoFrame::zoom(src.data(), z[0], z[1], dst.data(), z[2], z[3], smooth);
            EXPECT_EQ(dst, referenceZoom(src, z[0], z[1], z[2], z[3], smooth))
                << z[0] << "x" << z[1] << " -> " << z[2] << "x" << z[3]
                << (smooth ? " smooth" : "");
        }
    }
}

TEST(Scaling, SmoothZoomFromOnePixelWideOrHighStaysInside) {
    // A one-pixel-wide source is its own right neighbour: it zooms as the same column twice.
    const std::vector<unsigned int> column = {0x102030, 0x405060, 0x708090};
    const std::vector<unsigned int> doubled = {0x102030, 0x102030, 0x405060,
                                               0x405060, 0x708090, 0x708090};
    // One column has a step of 0 and clamps to itself, and two equal columns blend a colour with
    // itself, so both give the same output.
    EXPECT_EQ(smoothZoom(column, 1, 3, 4, 5), smoothZoom(doubled, 2, 3, 4, 5));

    const std::vector<unsigned int> row = {0x000010, 0x000090};
    const auto tall = smoothZoom(row, 2, 1, 2, 3);
    // 2 onto 2 with smoothing steps half a pixel. Column 0 has weight 0 and gives 0x10, and column
    // 1 has weight 32768 and gives 0x10 + 0x80 / 2 = 0x50. The walk never reaches 0x90.
    EXPECT_EQ(tall, (std::vector<unsigned int>{0x10, 0x50, 0x10, 0x50, 0x10, 0x50}));

    EXPECT_EQ(smoothZoom({0xAB00CD}, 1, 1, 3, 2), std::vector<unsigned int>(6, 0xAB00CD));
}

TEST(Scaling, MemberStretchToTheSameSizeChangesNothing) {
    VideoFrame f = frameOf(3, 2, noise(3, 2));
    const auto before = pixelsOf(f);
    const unsigned int* storage = f.pixels.items;
    f.stretchPixels(3, 2);
    EXPECT_EQ(pixelsOf(f), before);
    // At the same size the storage must not be reallocated.
    EXPECT_EQ(f.pixels.items, storage);
}

TEST(Scaling, MemberStretchResizesAndReusesItsScratchBuffer) {
    VideoFrame f = frameOf(8, 6, noise(8, 6));
    std::vector<unsigned int> expected(4 * 3);
    VideoFrame::stretchPixels(f.pixels.items, 8, 6, expected.data(), 4, 3);
    f.stretchPixels(4, 3);
    EXPECT_EQ(f.width, 4);
    EXPECT_EQ(f.height, 3);
    EXPECT_EQ(pixelsOf(f), expected);

    // Once the scratch buffer has held the larger size, a stream of frames allocates nothing.
    f.stretchPixels(8, 6);
    const unsigned int* scratch = f.tempPixels.items;
    f.stretchPixels(4, 3);
    f.stretchPixels(8, 6);
    EXPECT_EQ(f.tempPixels.items, scratch);
}

TEST(Scaling, MemberStretchLeavesBlackWhereTheScalerWritesNothing) {
    // Dirty the scratch buffer first, so that leftovers would show.
    VideoFrame f = filledFrame(10, 4, 0xFFFFFF);
    // 5 of 10 columns is 50 %, which takes the averaging shrink and leaves the scratch buffer
    // white at full height.
    f.stretchPixels(5, 4);
    f.setPixels(std::vector<unsigned int>(20, 0xFFFFFF).data(), 10, 2);
    // Half the width and twice the height: the averaging shrink fills only two rows.
    f.stretchPixels(5, 4);
    EXPECT_EQ(art(f), lines({"#####", "#####", ".....", "....."}));

    VideoFrame empty;
    empty.tempPixels.setCount(6);
    for (int i = 0; i < 6; ++i)
        empty.tempPixels.items[i] = 0xFFFFFF;
    // A frame with no pixels, stretched to 3 x 2, still gets six black pixels, whatever the
    // scratch buffer held.
    empty.stretchPixels(3, 2);
    EXPECT_EQ(pixelsOf(empty), std::vector<unsigned int>(6, 0));
}

TEST(Scaling, MemberStretchFromAnOutsidePictureUsesTheFrameSize) {
    VideoFrame f = filledFrame(2, 2);
    const std::vector<unsigned int> src(16, 0x333333);
    // The destination size is the frame's own 2 x 2, so a uniform 4 x 4 source averages to its
    // single colour.
    f.stretchPixels(src.data(), 4, 4);
    EXPECT_EQ(pixelsOf(f), std::vector<unsigned int>(4, 0x333333));
}

TEST(Scaling, ShrinkHalfAveragesTwoByTwoBlocks) {
    const std::vector<unsigned int> src = {
        0x0000FF, 0x000001, 0x7, //
        0x0000FF, 0x000001, 0x7, //
        0x9,      0x9,      0x9,
    };
    std::vector<unsigned int> dst(1);
    VideoFrame::shrinkHalf(dst.data(), src.data(), 3, 3);
    EXPECT_EQ(dst[0], 0x000080u); // only the top-left block; the odd row and column are dropped

    // Channels never carry into each other, and the top byte is cleared.
    const std::vector<unsigned int> carry = {0xFF01FF01, 0xFF000100, 0xFF01FF01, 0xFF000100};
    // Green is (0xFF + 0x01) / 2 for both pairs, which gives 0x80. Red and blue are (1 + 0) / 2 =
    // 0, so no halving spills into a neighbouring channel.
    VideoFrame::shrinkHalf(dst.data(), carry.data(), 2, 2);
    EXPECT_EQ(dst[0], 0x008000u);
}

TEST(Scaling, MemberShrinkHalfTakesTheHalvedSize) {
    VideoFrame f = frameOf(5, 3, noise(5, 3));
    std::vector<unsigned int> expected(2);
    VideoFrame::shrinkHalf(expected.data(), f.pixels.items, 5, 3);
    f.shrinkHalf();
    // Sizes halve and round down: 5 x 3 becomes 2 x 1.
    EXPECT_EQ(f.width, 2);
    EXPECT_EQ(f.height, 1);
    EXPECT_EQ(pixelsOf(f), expected);

    VideoFrame flat = filledFrame(6, 1, 5);
    flat.shrinkHalf();
    EXPECT_EQ(flat.width, 3);
    // A one-row frame halves to zero rows and holds no pixels, although its width still halves.
    EXPECT_EQ(flat.height, 0);
    EXPECT_EQ(flat.pixels.count, 0);
}

TEST(Scaling, ShrinkHalfOfALargePictureMatchesThePixelRule) {
    const int w = 37, h = 21;
    const std::vector<unsigned int> src = noise(w, h);
    std::vector<unsigned int> dst((w / 2) * (h / 2));
    VideoFrame::shrinkHalf(dst.data(), src.data(), w, h);
    auto channel = [](unsigned int p, int s) { return (p >> s) & 0xFF; };
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) {
            const unsigned int a = src[2 * y * w + 2 * x], b = src[2 * y * w + 2 * x + 1];
            const unsigned int c = src[(2 * y + 1) * w + 2 * x],
                               d = src[(2 * y + 1) * w + 2 * x + 1];
            unsigned int expected = 0;
            // Per channel: average the top pair, average the bottom pair, then average those two,
            // rounding down at each step.
            for (int s : {0, 8, 16})
                expected |=
                    (((channel(a, s) + channel(b, s)) / 2 + (channel(c, s) + channel(d, s)) / 2) /
                     2)
                    << s;
            ASSERT_EQ(dst[y * (w / 2) + x], expected) << x << "," << y;
        }
}

} // namespace
