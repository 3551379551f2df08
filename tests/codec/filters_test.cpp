/*
 * Checks VideoFrame's static in-place filters, each given a pixel buffer with its width and
 * height. They cover colour and grey reductions, brightness, contrast, gamma and discretize,
 * ordered and error-diffusion dithers, blur, and quarter-turn and free rotation. Most tests fill a
 * small buffer with one value or helper noise, run one filter and compare every pixel. Filters
 * that take extra arguments are wrapped in lambdas so that all fit the single Filter signature.
 */
#include "codec/videoframe.h"

#include "tests/codec/framehelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace framehelpers;

namespace {

using Filter = std::function<void(unsigned int*, int, int)>;

// A named filter, the one value every input pixel holds, and the value every pixel must hold
// afterwards.
struct FilterCase {
    const char* name;
    Filter filter;
    unsigned int in, out;
};

// Grey gives each channel the average of the three: 0x10, 0x20 and 0x30 give 0x20. 3 bit colour
// sets a channel to 0xFF from 0x80 up and to 0 below, dropping the top byte, and line art switches
// at 0x80 too. Discretize 16 rounds each channel down to a multiple of 16 (0x1F to 0x10), and a
// step of 0 leaves the pixel as it was.
TEST(Filters, DocumentedValues) {
    using V = VideoFrame;
    // Brightness adds its amount to each channel and clamps: +20 takes 0xF0 to 0xFF and 0x0A to
    // 0x1E, and -20 takes 0x0A and 0x14 to 0 and 0x64 to 0x50. Contrast scales each channel's
    // distance from 0x80 by the percentage. At 200, 0x90 becomes 0xA0 and 0x70 becomes 0x60. At 0
    // only 0x80 is left, and at 50, 0x00 becomes 0x40.
    const FilterCase cases[] = {
        {"grey", V::makeGray, 0x102030, 0x202020},
        {"grey drops the top byte", V::makeGray, 0xFF000000, 0},
        {"4 grey levels", V::makeGray4Levels, 0x404040, 0x555555},
        {"4 grey levels, white", V::makeGray4Levels, 0xFFFFFF, 0xFFFFFF},
        {"8 grey levels below half", V::makeGray8Levels, 0x7F7F7F, 0x6C6C6C},
        {"8 grey levels from half", V::makeGray8Levels, 0x808080, 0x939393},
        {"8 grey levels, white", V::makeGray8Levels, 0xFFFFFF, 0xFFFFFF},
        {"line art below half", V::makeLineArt, 0x7F7F7F, 0},
        {"line art from half", V::makeLineArt, 0x808080, 0xFFFFFF},
        {"sepia, dark", V::makeSepia, 0x101010, 0x430010},
        {"sepia, white", V::makeSepia, 0xFFFFFF, 0xFFFFFF},
        {"sepia, green threshold", V::makeSepia, 0x1C1C1C, 0x4F421C},
        {"colour sepia, white", V::makeColorSepia, 0xFFFFFF, 0xFFFFEE},
        {"colour sepia, blue", V::makeColorSepia, 0x0000FF, 0x302A21},
        {"3 bit colour", V::make3bppColor, 0xFF80FF7F, 0xFFFF00},
        {"6 bit colour", V::make6bppColor, 0x40C0FF, 0x55FFFF},
        {"6 bit colour, low", V::make6bppColor, 0x3F8000, 0x00BE00},
        {"9 bit colour", V::make9bppColor, 0x20E0FF, 0x24FFFF},
        {"brighter", [](unsigned int* b, int w, int h) { V::makeBrightness(b, w, h, 20); },
         0xF00A10, 0xFF1E24},
        {"darker", [](unsigned int* b, int w, int h) { V::makeBrightness(b, w, h, -20); }, 0x0A1464,
         0x000050},
        {"contrast 100", [](unsigned int* b, int w, int h) { V::makeContrast(b, w, h, 100); },
         0x12F080, 0x12F080},
        {"contrast 0", [](unsigned int* b, int w, int h) { V::makeContrast(b, w, h, 0); }, 0x12F080,
         0x808080},
        {"contrast 200", [](unsigned int* b, int w, int h) { V::makeContrast(b, w, h, 200); },
         0x9070FF, 0xA060FF},
        // Half of +-1 truncates toward zero on both sides of the middle.
        {"contrast 50", [](unsigned int* b, int w, int h) { V::makeContrast(b, w, h, 50); },
         0x817F00, 0x808040},
        {"gamma 1", [](unsigned int* b, int w, int h) { V::makeGamma(b, w, h, 1.0); }, 0x12F080,
         0x12F080},
        {"gamma 2", [](unsigned int* b, int w, int h) { V::makeGamma(b, w, h, 2.0); }, 0x4000FF,
         0x8000FF},
        {"discretize", [](unsigned int* b, int w, int h) { V::discretize(b, w, h, 16); }, 0x1F2F3F,
         0x102030},
        {"discretize by 0", [](unsigned int* b, int w, int h) { V::discretize(b, w, h, 0); },
         0x1F2F3F, 0x1F2F3F},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned int> b(9, c.in);
        c.filter(b.data(), 3, 3);
        EXPECT_EQ(b, std::vector<unsigned int>(9, c.out));
    }
}

// Every filter listed must clear the top byte of each pixel it computes from noise. Zero width,
// zero height or a null buffer must leave memory alone, which is checked on one pixel that has its
// top byte set.
TEST(Filters, ComputedPixelsHaveNoTopByteAndEmptySizesDoNothing) {
    using V = VideoFrame;
    const Filter filters[] = {V::makeGray,         V::makeGray8Levels,  V::makeSepia,
                              V::makeColorSepia,   V::make6bppColor,    V::make9bppColor,
                              V::makeDither,       V::makeRGBDither,    V::makeFSDither,
                              V::make6bppFSDither, V::make9bppFSDither, V::makeFSRGBDither};
    for (const Filter& f : filters) {
        std::vector<unsigned int> b = noise(5, 4);
        f(b.data(), 5, 4);
        for (unsigned int p : b)
            EXPECT_EQ(p >> 24, 0u);
        unsigned int untouched = 0xFF123456;
        f(&untouched, 0, 1);
        f(&untouched, 1, 0);
        f(nullptr, 2, 2);
        EXPECT_EQ(untouched, 0xFF123456u);
    }
}

// Zero, negative, tiny and huge gammas must not push black, mid grey or white into the top byte.
TEST(Filters, GammaStaysInRangeForOddGammas) {
    for (double gamma : {0.0, -1.0, 1e-9, 1e9}) {
        std::vector<unsigned int> b = {0x000000, 0x808080, 0xFFFFFF};
        VideoFrame::makeGamma(b.data(), 3, 1, gamma);
        for (unsigned int p : b)
            EXPECT_EQ(p >> 24, 0u) << gamma;
    }
}

// ---- Dithers ----

TEST(Dither, LevelsZeroAndFifteenAreSolid) {
    // Across a whole 8x8 tile, level 0 is always black and level 15 always white. ditherGrayValue
    // takes a grey byte, where 15 is still level 0 and 255 is the top level.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(VideoFrame::ditherPixel(x, y, 0x2F0000), 0u); // level 0 (sum 47)
            EXPECT_EQ(VideoFrame::ditherPixel(x, y, 0xFFFFFF), 0xFFFFFFu);
            EXPECT_EQ(VideoFrame::ditherGrayValue(x, y, 15), 0);
            EXPECT_EQ(VideoFrame::ditherGrayValue(x, y, 255), 255);
        }
}

TEST(Dither, PatternRowsFollowTheRowPosition) {
    // Sum 384 is level 8: rows 0101, 1010, 1101, 1010.
    std::vector<unsigned int> b(8 * 5, 0x808080);
    // Eight columns and five rows show the pattern repeating every four pixels in both directions,
    // so row 4 equals row 0.
    VideoFrame::makeDither(b.data(), 8, 5);
    EXPECT_EQ(art(b.data(), 8, 5),
              lines({".#.#.#.#", "#.#.#.#.", "##.###.#", "#.#.#.#.", ".#.#.#.#"}));

    // A channel sum of 48 is already level 1, one step above the 47 that stays at level 0.
    EXPECT_EQ(VideoFrame::ditherPixel(0, 1, 0x101010), 0xFFFFFFu); // level 1, row 1: 1000
    EXPECT_EQ(VideoFrame::ditherPixel(1, 1, 0x101010), 0u);
    // Grey 16 is level 1, and (4, 5) lands on column 0, row 1 of the repeating tile, the set
    // position of 1000.
    EXPECT_EQ(VideoFrame::ditherGrayValue(4, 5, 16), 255);
    EXPECT_EQ(VideoFrame::ditherPixel(0, -1, 0xFFFFFF), 0u); // negative rows are never white
}

TEST(Dither, RgbDitherDecidesEachChannel) {
    std::vector<unsigned int> b(16, 0xF00F80);
    VideoFrame::makeRGBDither(b.data(), 4, 4);
    // Red is level 15 (all set), green level 0 (none), blue level 8 (the pattern).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Blue at level 8 must follow the same tile as a grey pixel whose channel sum is 384.
            const unsigned int expectedBlue = VideoFrame::ditherPixel(x, y, 0x808080) ? 0xFF : 0;
            EXPECT_EQ(b[y * 4 + x], 0xFF0000 | expectedBlue) << x << "," << y;
        }
}

TEST(Dither, ErrorDiffusionCarriesTheErrorOn) {
    std::vector<unsigned int> grey(16 * 16, 0x808080);
    // Mid grey on 16x16 is the only case here with real error to spread.
    VideoFrame::makeFSDither(grey.data(), 16, 16);
    // 128 turns white; its error of -127 pulls the next pixel (128 - 55) to black.
    EXPECT_EQ(grey[0], 0xFFFFFFu);
    EXPECT_EQ(grey[1], 0u);
    // Every pixel ends pure black or pure white, with roughly half white for an input at the
    // middle.
    const auto white = std::count(grey.begin(), grey.end(), 0xFFFFFFu);
    EXPECT_EQ(white + std::count(grey.begin(), grey.end(), 0u), 256);
    EXPECT_NEAR(white, 128, 20);

    // Pure black and pure white leave no error, so they come back unchanged.
    std::vector<unsigned int> black(9, 0), full(9, 0xFFFFFF);
    VideoFrame::makeFSDither(black.data(), 3, 3);
    VideoFrame::makeFSRGBDither(full.data(), 3, 3);
    EXPECT_EQ(black, std::vector<unsigned int>(9, 0));
    EXPECT_EQ(full, std::vector<unsigned int>(9, 0xFFFFFF));
}

TEST(Dither, ErrorDiffusionKeepsExactLevels) {
    // Each of these inputs must come back unchanged on every pixel, so no quantisation error is
    // spread to its neighbours.
    std::vector<unsigned int> six(12, 0x6060A0), nine(12, 0x4824D8), rgb(12, 0xFF00FF);
    VideoFrame::make6bppFSDither(six.data(), 4, 3);
    VideoFrame::make9bppFSDither(nine.data(), 4, 3);
    VideoFrame::makeFSRGBDither(rgb.data(), 4, 3);
    EXPECT_EQ(six, std::vector<unsigned int>(12, 0x6060A0));
    EXPECT_EQ(nine, std::vector<unsigned int>(12, 0x4824D8));
    EXPECT_EQ(rgb, std::vector<unsigned int>(12, 0xFF00FF));
}

TEST(Dither, ErrorDiffusionOnSinglePixelsAndColumns) {
    // One-pixel-wide and one-pixel-high pictures lack neighbours on some sides. Each channel of
    // the column must still end at 0 or 0xFF.
    std::vector<unsigned int> column = noise(1, 7), row = noise(7, 1);
    VideoFrame::makeFSRGBDither(column.data(), 1, 7);
    VideoFrame::make9bppFSDither(row.data(), 7, 1);
    for (unsigned int p : column)
        for (int s : {0, 8, 16})
            EXPECT_TRUE(((p >> s) & 0xFF) == 0 || ((p >> s) & 0xFF) == 0xFF);
}

// ---- Blur ----

TEST(Blur, WeightsAndPassOrder) {
    // A lone bright centre: the interior pass first, then the sides, the top and bottom rows
    // and the corners, each reading the values already blurred.
    std::vector<unsigned int> b = {0, 0, 0, 0, 0xFF, 0, 0, 0, 0};
    // Only the blue channel is set, so the result shows the weights alone. The centre keeps 63,
    // and the pixels above and below (12) differ from those at the sides (10) because of the pass
    // order.
    VideoFrame::blur(b.data(), 3, 3, 4);
    EXPECT_EQ(b, (std::vector<unsigned int>{11, 12, 11, 10, 63, 10, 11, 12, 11}));
}

TEST(Blur, UniformPicturesStayUniform) {
    // Every size from 1x1 to 6x5 must stay uniform, so each pass, edges and corners included, must
    // reproduce a flat colour exactly.
    for (int w : {1, 2, 3, 6})
        for (int h : {1, 2, 3, 5}) {
            std::vector<unsigned int> b(static_cast<size_t>(w) * h, 0x3C7FA0);
            VideoFrame::blur(b.data(), w, h, 1);
            EXPECT_EQ(b, std::vector<unsigned int>(b.size(), 0x3C7FA0)) << w << "x" << h;
        }
    std::vector<unsigned int> b = noise(3, 3), before = b;
    // A negative amount leaves the noise untouched.
    VideoFrame::blur(b.data(), 3, 3, -4);
    EXPECT_EQ(b, before);
}

// ---- Rotation ----

TEST(Rotation, QuarterTurns) {
    std::vector<unsigned int> b = {1, 2, 3, 4, 5, 6};
    // The 3x2 rows {1,2,3} and {4,5,6} become a 2x3 picture. rotate90 turns clockwise, so the old
    // left column, read upwards as 4 then 1, becomes the top row.
    VideoFrame::rotate90(b.data(), 3, 2);
    EXPECT_EQ(b, (std::vector<unsigned int>{4, 1, 5, 2, 6, 3}));
    b = {1, 2, 3, 4, 5, 6};
    // rotate270 turns the other way and puts the old right column, 3 then 6, on top.
    VideoFrame::rotate270(b.data(), 3, 2);
    EXPECT_EQ(b, (std::vector<unsigned int>{3, 6, 2, 5, 1, 4}));
    b = {1, 2, 3, 4, 5, 6};
    VideoFrame::rotate180(b.data(), 3, 2);
    EXPECT_EQ(b, (std::vector<unsigned int>{6, 5, 4, 3, 2, 1}));

    // The sizes swap, so undoing rotate90 on a 4x3 picture needs rotate270 on 3x4.
    std::vector<unsigned int> n = noise(4, 3), once = n;
    VideoFrame::rotate90(once.data(), 4, 3);
    VideoFrame::rotate270(once.data(), 3, 4);
    EXPECT_EQ(once, n);
}

TEST(Rotation, DestinationSizes) {
    struct Case {
        int w, h;
        float angle;
        int width, height;
    };
    const double pi = std::acos(-1.0);
    // Each side is twice the truncated half-extent of the rotated corners plus two. Unrotated,
    // 100x50 gives 102x52. At an eighth turn the half-diagonal of 100x100 (70.7) truncates to 70,
    // giving 142, and 3x3 gives 2*1 + 2 = 4.
    const Case cases[] = {
        {100, 50, 0.0f, 102, 52},
        {100, 50, static_cast<float>(pi / 2), 52, 102},
        {100, 100, static_cast<float>(pi / 4), 142, 142},
        {3, 3, 0.0f, 4, 4},
    };
    for (const Case& c : cases) {
        int w = -1, h = -1;
        VideoFrame::calcRotationDestSize(c.w, c.h, c.angle, w, h);
        EXPECT_EQ(w, c.width) << c.w << "x" << c.h << " " << c.angle;
        EXPECT_EQ(h, c.height) << c.w << "x" << c.h << " " << c.angle;
    }
    // A zero width leaves both outputs as they were.
    int w = 7, h = 8;
    VideoFrame::calcRotationDestSize(0, 50, 1.0f, w, h);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 8);
}

TEST(Rotation, UnrotatedPictureSitsInTheEnlargedFrame) {
    const std::vector<unsigned int> src = {0xFF000001, 2, 3, 4, 5, 6, 7, 8};
    VideoFrame dst;
    // At angle 0 the 4x2 picture fills rows 1 and 2 from column 0 of the 6x4 frame, and every
    // other pixel takes the 0xEE background. Without smoothing, the top byte of the first pixel is
    // copied.
    VideoFrame::rotate(src.data(), 4, 2, &dst, 0.0f, 0xEE, false);
    ASSERT_EQ(dst.width, 6);
    ASSERT_EQ(dst.height, 4);
    EXPECT_EQ(pixelsOf(dst), (std::vector<unsigned int>{0xEE,       0xEE, 0xEE, 0xEE, 0xEE, 0xEE, //
                                                        0xFF000001, 2,    3,    4,    0xEE, 0xEE, //
                                                        5,          6,    7,    8,    0xEE, 0xEE, //
                                                        0xEE,       0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));

    // Smoothing at whole positions reads the same pixels, computed, without the top byte.
    VideoFrame smooth;
    VideoFrame::rotate(src.data(), 4, 2, &smooth, 0.0f, 0xEE, true);
    std::vector<unsigned int> expected = pixelsOf(dst);
    // Index 6 is row 1, column 0, the pixel whose top byte smoothing drops.
    expected[6] = 1;
    EXPECT_EQ(pixelsOf(smooth), expected);
}

TEST(Rotation, MemberRotationTakesTheRotatedSize) {
    VideoFrame f = frameOf(5, 3, noise(5, 3));
    f.rotate(static_cast<float>(std::acos(-1.0) / 2), 0, true);
    // Corners at (+-2.5, +-1.5) turn to (-+1.5, +-2.5): truncated to 1 and 2.
    EXPECT_EQ(f.width, 4);
    EXPECT_EQ(f.height, 6);
    // The pixel array is resized to 4*6 = 24.
    EXPECT_EQ(f.pixels.count, 24);

    // A null source or a null destination leaves the frame at its rotated size.
    VideoFrame::rotate(nullptr, 2, 2, &f, 1.0f, 0, false);
    VideoFrame::rotate(f.pixels.items, 2, 2, nullptr, 1.0f, 0, false);
    EXPECT_EQ(f.width, 4);
}

TEST(Rotation, Max4) {
    // max4 returns the largest of its four values, negatives included.
    EXPECT_EQ(VideoFrame::max4(1, -5, 3.5f, 2), 3.5f);
    EXPECT_EQ(VideoFrame::max4(-1, -5, -3.5f, -2), -1.0f);
}

} // namespace
