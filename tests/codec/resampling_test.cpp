/*
 * Checks the nearest-pixel step tables of ImageShrinker and ImageEnlarger and several VideoFrame
 * pixel scalers against small pictures traced by hand. Most sources are numbered pictures, whose
 * pixels hold their own index, so an output names the source pixel it came from. The averaging
 * scalers get single-channel values whose means can be worked out by hand. Every raw scaler goes
 * through run, which prefills the destination so that skipped pixels stay visible. The shrinker
 * test relies on shrink reusing stepsX and stepsY until a size changes, and shows this by editing
 * a table between calls.
 */
#include "codec/imageenlarger.h"
#include "codec/imageshrinker.h"
#include "codec/videoframe.h"

#include "tests/codec/framehelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace framehelpers;

namespace {

// Copies the table into a vector so EXPECT_EQ can compare it with a literal and print it on
// failure.
std::vector<int> tableOf(const Array<int, int>& a) {
    return std::vector<int>(a.begin(), a.end());
}

// Source pixels numbered by position, so a result shows which source pixel it took.
std::vector<unsigned int> numbered(int w, int h) {
    std::vector<unsigned int> v(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<unsigned int>(i);
    return v;
}

using Scaler = void (*)(const unsigned int*, int, int, unsigned int*, int, int);

// ScaleRect takes its destination first.
void scaleRect(const unsigned int* src, int sw, int sh, unsigned int* dst, int dw, int dh) {
    VideoFrame::ScaleRect(dst, src, sw, sh, dw, dh);
}

// Prefills the destination with fill, so any pixel the scaler leaves unwritten still reads 0xDEAD;
// the tests for refused sizes depend on this.
std::vector<unsigned int> run(Scaler scaler, const std::vector<unsigned int>& src, int sw, int sh,
                              int dw, int dh, unsigned int fill = 0xDEAD) {
    std::vector<unsigned int> dst(static_cast<size_t>(dw) * dh, fill);
    scaler(src.data(), sw, sh, dst.data(), dw, dh);
    return dst;
}

// Each fillSteps call refills the same table, so each expectation sees only its own size pair;
// equal sizes give the identity in both classes, and 2 onto 4 repeats each index twice.
TEST(StepTables, CountersPickTheDocumentedIndices) {
    Array<int, int> t;
    ImageShrinker::fillSteps(4, 2, t);
    EXPECT_EQ(tableOf(t), (std::vector<int>{0, 2}));
    ImageShrinker::fillSteps(5, 2, t);
    EXPECT_EQ(tableOf(t), (std::vector<int>{0, 3}));
    ImageShrinker::fillSteps(3, 3, t);
    EXPECT_EQ(tableOf(t), (std::vector<int>{0, 1, 2}));
    ImageEnlarger::fillSteps(2, 4, t);
    EXPECT_EQ(tableOf(t), (std::vector<int>{0, 0, 1, 1}));
    ImageEnlarger::fillSteps(3, 3, t);
    EXPECT_EQ(tableOf(t), (std::vector<int>{0, 1, 2}));
}

// Both classes are given every pair up to 40, including pairs in the direction opposite to their
// names, and every entry must be a valid source index below n.
TEST(StepTables, TablesStayInsideTheSourceForEverySizePair) {
    Array<int, int> t;
    for (int n = 1; n <= 40; ++n)
        for (int m = 1; m <= 40; ++m) {
            ImageShrinker::fillSteps(n, m, t);
            for (int v : t)
                ASSERT_TRUE(v >= 0 && v < n) << n << "->" << m;
            ImageEnlarger::fillSteps(n, m, t);
            for (int v : t)
                ASSERT_TRUE(v >= 0 && v < n) << n << "->" << m;
        }
}

TEST(StepTables, ShrinkerKeepsItsTablesWhileTheSizesStay) {
    const std::vector<unsigned int> src = numbered(4, 4);
    std::vector<unsigned int> dst(4);
    ImageShrinker shrinker;
    // A srcWidth of -1 marks a shrinker that has built no tables yet, so the first shrink must
    // build them.
    EXPECT_EQ(shrinker.srcWidth, -1);
    shrinker.shrink(src.data(), 4, 4, dst.data(), 2, 2);
    EXPECT_EQ(dst, (std::vector<unsigned int>{0, 2, 8, 10})); // (0,0), (2,0), (0,2), (2,2)

    // Same sizes: the tables are used as they stand (here altered by hand to show it).
    shrinker.stepsX[1] = 1;
    // The sizes are unchanged, so shrink reuses stepsX, and the edited entry makes the second
    // column take source column 1 instead of 2.
    shrinker.shrink(src.data(), 4, 4, dst.data(), 2, 2);
    EXPECT_EQ(dst, (std::vector<unsigned int>{0, 1, 8, 9}));

    // A new destination size rebuilds them.
    std::vector<unsigned int> small(2);
    // Only the destination height changes, yet the result is {0, 2}: the rebuild restores stepsX
    // as well, which undoes the hand edit.
    shrinker.shrink(src.data(), 4, 4, small.data(), 2, 1);
    EXPECT_EQ(small, (std::vector<unsigned int>{0, 2}));
    EXPECT_EQ(shrinker.dstHeight, 1);
    EXPECT_EQ(tableOf(shrinker.stepsY), (std::vector<int>{0}));
}

TEST(StepTables, FramesAndRawBuffersScaleAlike) {
    const VideoFrame source = frameOf(9, 7, noise(9, 7));
    VideoFrame shrunk = filledFrame(4, 3), enlarged = filledFrame(20, 15);
    ImageShrinker shrinker;
    ImageEnlarger enlarger;
    shrinker.shrink(&source, &shrunk);
    enlarger.enlarge(&source, &enlarged);
    EXPECT_EQ(pixelsOf(shrunk), run(VideoFrame::shrinkPixelsF, pixelsOf(source), 9, 7, 4, 3));
    EXPECT_EQ(pixelsOf(enlarged), run(VideoFrame::enlargePixels, pixelsOf(source), 9, 7, 20, 15));
    // Enlarging 7 rows to 15: destination rows 1 and 2 start at source offsets 0 and 9, and 9 is
    // one row of the 9-pixel-wide source.
    EXPECT_EQ(enlarger.stepsY[1], 0);
    EXPECT_EQ(enlarger.stepsY[2], 9); // row starts, not row numbers

    // With a null frame on either side the call must return without writing; the test passes when
    // neither call crashes.
    shrinker.shrink(nullptr, &shrunk);
    enlarger.enlarge(&source, nullptr);
}

TEST(StepTables, EnlargerRepeatsPixels) {
    const std::vector<unsigned int> src = {0xFF000001, 2, 3, 4};
    std::vector<unsigned int> dst(16);
    ImageEnlarger enlarger;
    // 2 x 2 onto 4 x 4: each source pixel becomes a 2 x 2 block, copied whole, so the top byte of
    // 0xFF000001 survives.
    enlarger.enlarge(src.data(), 2, 2, dst.data(), 4, 4);
    EXPECT_EQ(dst, (std::vector<unsigned int>{0xFF000001, 0xFF000001, 2, 2, 0xFF000001, 0xFF000001,
                                              2, 2, //
                                              3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST(Resampling, ShrinkFastResizesTheFrame) {
    VideoFrame f = frameOf(4, 4, numbered(4, 4));
    f.shrinkFast(2, 2);
    EXPECT_EQ(f.width, 2);
    EXPECT_EQ(f.height, 2);
    EXPECT_EQ(pixelsOf(f), (std::vector<unsigned int>{0, 2, 8, 10}));
    // A zero target width is not applied, and the frame keeps its width of 2.
    f.shrinkFast(0, 1);
    EXPECT_EQ(f.width, 2);
}

TEST(Resampling, FloatingPointCells) {
    // The first pixel of each cell, or the running average of the cell.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsQF, numbered(4, 4), 4, 4, 2, 2),
              (std::vector<unsigned int>{0, 2, 8, 10}));
    EXPECT_EQ(run(VideoFrame::shrinkPixelsM, {0x000000, 0x0000FF}, 2, 1, 1, 1),
              (std::vector<unsigned int>{0x7F}));
    // Later pixels weigh more: ((0 + 0x40) / 2 + 0x80) / 2.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsM, {0x00, 0x40, 0x80}, 3, 1, 1, 1),
              (std::vector<unsigned int>{0x50}));
    // The cell is read row by row: (0x10 + 0x30) / 2 = 0x20, then (0x20 + 0x50) / 2 = 0x38, then
    // (0x38 + 0x70) / 2 = 0x54, not the true mean of 0x40.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsM, {0x10, 0x30, 0x50, 0x70}, 2, 2, 1, 1),
              (std::vector<unsigned int>{0x54}));
    // A zero source width writes nothing, so the destination keeps its fill.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsQF, {1}, 0, 1, 1, 1),
              (std::vector<unsigned int>{0xDEAD}));
}

TEST(Resampling, OneColumnCellsStartAfreshOnEveryDestinationRow) {
    // One source column onto one destination column: each destination row has a cell of its own.
    const std::vector<unsigned int> column = {0x10, 0x10, 0x30, 0x30};
    // Source rows 0-1 form the first cell and rows 2-3 the second; the second result is 0x30 only
    // if nothing from the first cell carries over.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsQF, column, 1, 4, 1, 2),
              (std::vector<unsigned int>{0x10, 0x30}));
    EXPECT_EQ(run(VideoFrame::shrinkPixelsM, column, 1, 4, 1, 2),
              (std::vector<unsigned int>{0x10, 0x30}));
    EXPECT_EQ(run(VideoFrame::shrinkPixelsMediumQ, column, 1, 4, 1, 2),
              (std::vector<unsigned int>{0x10, 0x30}));
    const std::vector<unsigned int> wide = {0x10, 0x10, 0x10, 0x10, 0x30, 0x30, 0x30, 0x30};
    EXPECT_EQ(run(VideoFrame::shrinkPixelsMediumQ, wide, 2, 4, 1, 2),
              (std::vector<unsigned int>{0x10, 0x30}));
}

TEST(Resampling, CounterDrivenRunningAverage) {
    EXPECT_EQ(run(VideoFrame::shrinkPixelsMediumQ, {0x000000, 0x0000FF}, 2, 1, 1, 1),
              (std::vector<unsigned int>{0x7F}));
    // 4 x 2 onto 2 x 1: cells of two columns and two rows; within a cell later pixels weigh more.
    const std::vector<unsigned int> src = {0x00, 0x20, 0x40, 0x40, 0x40, 0x60, 0x80, 0x80};
    // The left cell reads 0x00 and 0x20, then 0x40 and 0x60 from the second row, giving 0x10, 0x28
    // and then 0x44. The right cell reads 0x40, 0x40, 0x80 and 0x80, giving 0x40, 0x60 and then
    // 0x70.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsMediumQ, src, 4, 2, 2, 1),
              (std::vector<unsigned int>{0x44, 0x70}));
}

TEST(Resampling, BoxFilterWithFloatingPointBounds) {
    // Step 2 with a half-step offset: the first block takes source columns and rows 0 to 2, the
    // second column 3 (and row 3).
    std::vector<unsigned int> src(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src[y * 4 + x] = static_cast<unsigned int>(x * 0x10 + y * 0x1000);
    // Blue holds x * 0x10 and green holds y * 0x10, and each channel averages on its own. The
    // first block gives (0 + 0x10 + 0x20) / 3 = 0x10 in both channels. The second block holds only
    // column or row 3, which gives 0x30.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsQ, src, 4, 4, 2, 2),
              (std::vector<unsigned int>{0x1010, 0x1030, 0x3010, 0x3030}));
    // Only shrinking widths are served.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsQ, src, 4, 4, 4, 4),
              std::vector<unsigned int>(16, 0xDEAD));
    EXPECT_EQ(run(VideoFrame::shrinkPixelsQ, src, 4, 4, 5, 2),
              std::vector<unsigned int>(10, 0xDEAD));
}

TEST(Resampling, LineAndRectangleScalers) {
    const std::vector<unsigned int> five = {10, 11, 12, 13, 14};
    std::vector<unsigned int> two(2), four(4);
    // ScaleLine takes the destination, the source, the source length and the destination length; 5
    // onto 2 picks entries 0 and 2.
    VideoFrame::ScaleLine(two.data(), five.data(), 5, 2);
    EXPECT_EQ(two, (std::vector<unsigned int>{10, 12}));
    // With a source length of 2, only the first two entries are read, and each is repeated twice.
    VideoFrame::ScaleLine(four.data(), five.data(), 2, 4);
    EXPECT_EQ(four, (std::vector<unsigned int>{10, 10, 11, 11}));

    // Enlarging two rows to four: rows 1 and 3 are whole copies of rows 0 and 2.
    const std::vector<unsigned int> rect = {1, 2, 3, 4};
    EXPECT_EQ(run(scaleRect, rect, 2, 2, 3, 4),
              (std::vector<unsigned int>{1, 1, 2, 1, 1, 2, 3, 3, 4, 3, 3, 4}));
    EXPECT_EQ(run(scaleRect, numbered(5, 5), 5, 5, 2, 2),
              (std::vector<unsigned int>{0, 2, 10, 12}));
}

TEST(Resampling, SmoothedLineAndRectangleScalers) {
    const std::vector<unsigned int> pair = {0x000000, 0x0000FF};
    std::vector<unsigned int> four(4);
    VideoFrame::ScaleLineAvg(pair.data(), 2, four.data(), 4);
    // The tail copies the last pixel reached instead of blending beyond it.
    EXPECT_EQ(four, (std::vector<unsigned int>{0x00, 0x7F, 0xFF, 0xFF}));

    const std::vector<unsigned int> rows = {0x000000, 0x0000FF, 0xFF0000, 0xFF00FF};
    const std::vector<unsigned int> line0 = {0x00, 0x7F, 0xFF, 0xFF},
                                    line1 = {0xFF0000, 0xFF007F, 0xFF00FF, 0xFF00FF};
    std::vector<unsigned int> blended(4);
    // This is the per-channel mean, rounded down, with no carry between channels. Each channel
    // drops its low bit and is halved, and 1 is added back when both low bits were set.
    for (int i = 0; i < 4; ++i)
        blended[i] = ((line0[i] & 0xFEFEFE) >> 1) + ((line1[i] & 0xFEFEFE) >> 1) +
                     (line0[i] & line1[i] & 0x010101);
    std::vector<unsigned int> expected;
    // Vertically the rows follow the horizontal pattern: the first row, then a blend, then the
    // last row twice.
    const std::vector<unsigned int>* order[] = {&line0, &blended, &line1, &line1};
    for (const std::vector<unsigned int>* line : order)
        expected.insert(expected.end(), line->begin(), line->end());
    EXPECT_EQ(run(VideoFrame::ScaleRectAvg, rows, 2, 2, 4, 4), expected);

    // Shrinking blends neighbours and never reads past the source.
    // Copied pixels keep their top byte, blended ones have none.
    const std::vector<unsigned int> source = noise(9, 9);
    const auto shrunk = run(VideoFrame::ScaleRectAvg, source, 9, 9, 4, 4);
    for (unsigned int p : shrunk)
        EXPECT_TRUE(p >> 24 == 0 || std::find(source.begin(), source.end(), p) != source.end())
            << std::hex << p;
    const auto same = run(VideoFrame::ScaleRectAvg, noise(3, 1), 3, 1, 1, 1);
    EXPECT_EQ(same.size(), 1u);
}

TEST(Resampling, NearestSampleHelpersAgreeWithTheLineScaler) {
    // Shrinking and enlarging by whole factors pick the same pixels either way.
    const std::vector<unsigned int> src = numbered(6, 1);
    std::vector<unsigned int> byLine(3);
    VideoFrame::ScaleLine(byLine.data(), src.data(), 6, 3);
    // Whole factors, 6 onto 3 and 6 onto 12, leave no rounding choices, so shrinkPixelsF and
    // enlargePixels must pick the same source pixels as ScaleLine.
    EXPECT_EQ(run(VideoFrame::shrinkPixelsF, src, 6, 1, 3, 1), byLine);
    std::vector<unsigned int> wide(12);
    VideoFrame::ScaleLine(wide.data(), src.data(), 6, 12);
    EXPECT_EQ(run(VideoFrame::enlargePixels, src, 6, 1, 12, 1), wide);
}

} // namespace
