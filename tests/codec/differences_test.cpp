/*
 * Pins down VideoFrame's difference lists: flat int sequences of runs, each written as a start
 * index, a pixel count and that many new pixel values. calcDifferences compares a fresh frame with
 * a reference, merges nearby runs and rewrites fresh pixels within the threshold to the reference
 * value, while calcDifferencesStrict compares whole values and never merges. mergeDifferences
 * applies a list to a frame, lightenDifferences marks the listed pixels, and compactDifferences
 * and uncompactDifferences turn a list into a byte form and back. Most cases use one row of pixels
 * built with the framehelpers functions.
 */
#include "codec/videoframe.h"

#include "tests/codec/framehelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace framehelpers;

namespace {

// Copies the list's items into a vector so gtest can compare and print whole lists.
std::vector<int> listOf(const Array<int, int>& a) {
    return std::vector<int>(a.begin(), a.end());
}

// One row of seven new pixels checked against a zero reference, the threshold to use, and the list
// expected back.
struct DiffCase {
    std::vector<unsigned int> newPixels;
    int threshold;
    std::vector<int> list;
};

TEST(Differences, RunsAgainstAReferenceOfZeros) {
    // Each changed pixel's run also carries the pixel after it. In the first case the 5 at index 1
    // gives start 1, count 2, then the values 5 and 0.
    const DiffCase cases[] = {
        {{0, 5, 0, 0, 0, 0, 0}, 0, {1, 2, 5, 0}},
        // Gaps of up to two unchanged pixels merge the runs around them.
        {{5, 0, 0, 5, 0, 0, 0}, 0, {0, 5, 5, 0, 0, 5, 0}},
        {{5, 0, 0, 0, 5, 0, 0}, 0, {0, 6, 5, 0, 0, 0, 5, 0}},
        {{5, 0, 0, 0, 0, 5, 0}, 0, {0, 2, 5, 0, 5, 2, 5, 0}},
        // A lone changed pixel at the very end is not listed.
        {{0, 0, 0, 0, 0, 0, 5}, 0, {}},
        {{0, 0, 0, 0, 0, 5, 5}, 0, {5, 2, 5, 5}},
        {{0, 3, 0, 9, 0, 0, 0}, 4, {3, 2, 9, 0}},
        // Only the colour channels count.
        {{0xFF000000, 0, 0, 0, 0, 0, 0}, 0, {}},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.newPixels));
        const VideoFrame reference = filledFrame(7, 1);
        VideoFrame fresh = frameOf(7, 1, c.newPixels);
        Array<int, int> list;
        list.append(99); // the list is emptied first
        // The static form takes the reference first and the fresh frame second, matching the
        // member call on the reference used in the other tests.
        VideoFrame::calcDifferences(&reference, &fresh, list, c.threshold);
        EXPECT_EQ(listOf(list), c.list);
    }
}

TEST(Differences, PixelsWithinTheThresholdTakeTheReferenceValue) {
    const VideoFrame reference = filledFrame(7, 1);
    // Index 1 (3) and index 6 (4) differ from the reference by no more than 4, so both become 0; a
    // difference equal to the threshold still counts as unchanged. Index 6 is reset even though a
    // lone last pixel is never listed.
    VideoFrame fresh = frameOf(7, 1, {0, 3, 0, 9, 0, 0, 4});
    Array<int, int> list;
    reference.calcDifferences(&fresh, list, 4);
    EXPECT_EQ(pixelsOf(fresh), (std::vector<unsigned int>{0, 0, 0, 9, 0, 0, 0}));
}

TEST(Differences, RunsAreCappedAndLongSpansAreNotMerged) {
    const int n = 70000;
    const VideoFrame reference = filledFrame(n, 1);
    VideoFrame fresh = filledFrame(n, 1, 0x010101);
    Array<int, int> list;
    VideoFrame::calcDifferences(&reference, &fresh, list, 0);
    // Every pixel differs, yet the list holds two runs. The first is capped at 65534 pixels and
    // the second starts at 65534 with the remaining 4466. Each run has its own two-int header, and
    // the two runs touch without being merged.
    ASSERT_EQ(list.count, 2 + 65534 + 2 + (n - 65534));
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 65534);
    EXPECT_EQ(list[2 + 65534], 65534);
    EXPECT_EQ(list[3 + 65534], n - 65534);
}

TEST(Differences, ManyCloseRunsGrowIntoOne) {
    // Per five pixels: two changed, one within the threshold that ends the run with its own
    // value, and a gap of two that takes the reference's value.
    const int n = 5000;
    const VideoFrame reference = filledFrame(n, 1);
    std::vector<unsigned int> pixels(n);
    for (int i = 0; i < n; ++i)
        pixels[static_cast<size_t>(i)] = i % 5 < 2 ? 9 : 3;
    VideoFrame fresh = frameOf(n, 1, pixels);
    Array<int, int> list;
    VideoFrame::calcDifferences(&reference, &fresh, list, 4);

    // Every period of five pixels ends with a two-pixel gap. The gap at 4998 and 4999 comes after
    // the last changed pair (4995, 4996) and its following pixel 4997, so the single run covers
    // indexes 0 to 4997, a count of n - 2.
    std::vector<int> expected = {0, n - 2};
    for (int i = 0; i < n - 2; ++i)
        expected.push_back(i % 5 < 2 ? 9 : (i % 5 == 2 ? 3 : 0));
    EXPECT_EQ(listOf(list), expected);
}

TEST(Differences, StrictRunsCompareWholeValues) {
    const VideoFrame reference = filledFrame(7, 1);
    struct Case {
        std::vector<unsigned int> pixels;
        std::vector<int> list;
    };
    // Against zeros, each changed value starts a run of itself plus the next pixel. The exception
    // is the row's last pixel, whose run at 6 has count 1. A change in the top byte alone is
    // listed, and the fresh frame is never rewritten.
    const Case cases[] = {
        {{0, 5, 0, 0, 0, 5, 5}, {1, 2, 5, 0, 5, 2, 5, 5}},
        {{5, 0, 0, 5, 0, 0, 0}, {0, 2, 5, 0, 3, 2, 5, 0}}, // never merged
        {{0, 0, 0, 0, 0, 0, 5}, {6, 1, 5}},
        {{0, 0, 0, 0xFF000000, 0, 0, 0}, {3, 2, static_cast<int>(0xFF000000), 0}},
    };
    for (const Case& c : cases) {
        VideoFrame fresh = frameOf(7, 1, c.pixels);
        Array<int, int> list;
        reference.calcDifferencesStrict(&fresh, list);
        EXPECT_EQ(listOf(list), c.list) << testing::PrintToString(c.pixels);
        EXPECT_EQ(pixelsOf(fresh), c.pixels);
    }
}

TEST(Differences, MergingTheListRebuildsTheNewFrame) {
    // For every threshold, applying the loose list to the reference must give the fresh frame as
    // calcDifferences left it, with pixels within the threshold already reset. Applying the strict
    // list must give the changed pixels exactly.
    for (int threshold : {0, 3, 40}) {
        const std::vector<unsigned int> base = noise(61, 17, 3);
        std::vector<unsigned int> changed = base;
        const std::vector<unsigned int> jitter = noise(61, 17, 4);
        // About one pixel in five has the low six bits of each channel flipped.
        for (size_t i = 0; i < changed.size(); ++i)
            if (jitter[i] % 5 == 0)
                changed[i] ^= jitter[i] & 0x3F3F3F;
        // A change of the last pixel alone is never listed; keep it out of this comparison.
        changed.back() = base.back();
        const VideoFrame reference = frameOf(61, 17, base);
        VideoFrame fresh = frameOf(61, 17, changed);
        Array<int, int> list;
        reference.calcDifferences(&fresh, list, threshold);

        VideoFrame rebuilt = reference;
        rebuilt.mergeDifferences(list.items, list.count);
        EXPECT_EQ(pixelsOf(rebuilt), pixelsOf(fresh)) << threshold;

        Array<int, int> strict;
        VideoFrame exact = frameOf(61, 17, changed), copy = reference;
        reference.calcDifferencesStrict(&exact, strict);
        copy.mergeDifferences(strict.items, strict.count);
        EXPECT_EQ(pixelsOf(copy), changed);
    }
}

TEST(Differences, PackedFormRoundTrip) {
    // The packed form carries colours only.
    std::vector<unsigned int> colours = noise(40, 30, 7);
    for (unsigned int& p : colours)
        p &= 0xFFFFFF;
    const VideoFrame reference = frameOf(40, 30, colours);
    std::vector<unsigned int> changed = pixelsOf(reference);
    for (size_t i = 100; i < 700; i += 7)
        changed[i] = (changed[i] + 0x101010) & 0xFFFFFF;
    VideoFrame fresh = frameOf(40, 30, changed);
    Array<int, int> list, back;
    reference.calcDifferences(&fresh, list, 0);
    // At least one run must exist, so that the round trip carries real data.
    ASSERT_GT(list.count, 0);

    ByteArray packed;
    VideoFrame::compactDifferences(list.items, list.count, packed);
    VideoFrame::uncompactDifferences(packed.items, packed.count, back);
    EXPECT_EQ(listOf(back), listOf(list));
}

TEST(Differences, PackedFormLayout) {
    const int list[] = {0x012345, 2, 0xAABBCC, static_cast<int>(0xFF112233), 7, 1, 0x000001};
    ByteArray packed;
    // Each run packs as a three-byte big-endian start, a two-byte big-endian count, then three
    // bytes per pixel. The top byte of 0xFF112233 is dropped.
    VideoFrame::compactDifferences(list, 7, packed);
    EXPECT_EQ(
        std::vector<unsigned char>(packed.begin(), packed.end()),
        (std::vector<unsigned char>{0x01, 0x23, 0x45, 0x00, 0x02, 0xAA, 0xBB, 0xCC, 0x11, 0x22,
                                    0x33, 0x00, 0x00, 0x07, 0x00, 0x01, 0x00, 0x00, 0x01}));
}

TEST(Differences, CutOffPackedInputKeepsTheWholeRunsOnly) {
    const int list[] = {5, 2, 0x111111, 0x222222, 9, 1, 0x333333};
    ByteArray packed;
    VideoFrame::compactDifferences(list, 7, packed);
    // The first run packs to 5 + 2*3 = 11 bytes and the second to 5 + 3. Any cut below 11 yields
    // nothing, cuts from 11 to 18 yield only the first run, and only all 19 bytes give both.
    ASSERT_EQ(packed.count, 5 + 6 + 5 + 3);
    for (int cut = 0; cut <= packed.count; ++cut) {
        Array<int, int> back;
        VideoFrame::uncompactDifferences(packed.items, cut, back);
        const std::vector<int> expected =
            cut == packed.count
                ? std::vector<int>(list, list + 7)
                : (cut >= 11 ? std::vector<int>(list, list + 4) : std::vector<int>{});
        EXPECT_EQ(listOf(back), expected) << cut;
    }
    Array<int, int> none;
    // A null buffer yields an empty list whatever count is passed.
    VideoFrame::uncompactDifferences(nullptr, 10, none);
    EXPECT_EQ(none.count, 0);
}

TEST(Differences, LightenMarksTheChangedPixels) {
    VideoFrame f = filledFrame(6, 1, 0x000010);
    const int list[] = {1, 2, 0, 0, 4, 1, 0};
    // Indexes 1, 2 and 4 are listed and take the marking colour on top of 0x10, while indexes 0, 3
    // and 5 keep 0x10.
    f.lightenDifferences(list, 7, 0x800000);
    EXPECT_EQ(pixelsOf(f),
              (std::vector<unsigned int>{0x10, 0x800010, 0x800010, 0x10, 0x800010, 0x10}));
}

TEST(Differences, ListsThatDoNotFitTheFrameStopTheWalk) {
    VideoFrame f = filledFrame(4, 1);
    const int beyond[] = {1, 1, 7, 3, 2, 8, 8}; // the second run passes the frame's end
    const int cutShort[] = {0, 1, 5, 2, 3, 9};  // the second run's pixels are missing
    const int negative[] = {0, -1, 5, 5, 5, 5};
    // Each list is applied run by run until one does not fit. So beyond writes 7 at index 1,
    // cutShort writes 5 at index 0, and negative writes nothing.
    f.mergeDifferences(beyond, 7);
    f.mergeDifferences(cutShort, 6);
    f.mergeDifferences(negative, 6);
    // Only beyond's first run is lightened, which turns the 7 at index 1 into 0x107.
    f.lightenDifferences(beyond, 7, 0x100);
    EXPECT_EQ(pixelsOf(f), (std::vector<unsigned int>{5, 0x107, 0, 0}));

    ByteArray packed;
    // Packing stops at the same run, keeping only the first run's five-byte header and its one
    // pixel.
    VideoFrame::compactDifferences(cutShort, 6, packed);
    EXPECT_EQ(packed.count, 5 + 3);
}

} // namespace
