#include "codec/videoframe.h"

#include "tests/codec/framehelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace framehelpers;

namespace {

constexpr unsigned int kInk = 0xFF00FF00; // drawn as given, top byte included

struct Canvas {
    int w, h;
    std::vector<unsigned int> px;
    Canvas(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h, 0) {}
    unsigned int* data() { return px.data(); }
    std::string picture() const { return art(px.data(), w, h); }
};

TEST(Drawing, HorizontalAndVerticalSpansClip) {
    Canvas c(10, 3);
    VideoFrame::hLine(c.data(), 10, 3, -5, 3, -1, kInk); // row outside: nothing
    VideoFrame::hLine(c.data(), 10, 3, 3, -5, 0, kInk);  // ends in either order
    VideoFrame::hLine(c.data(), 10, 3, 8, 20, 2, kInk);
    VideoFrame::vLine(c.data(), 10, 3, -4, 9, 6, kInk);
    VideoFrame::vLine(c.data(), 10, 3, 0, 2, 10, kInk); // column outside: nothing
    EXPECT_EQ(c.picture(), lines({"####..#...", "......#...", "......#.##"}));
    EXPECT_EQ(c.px[0], kInk);
}

TEST(Drawing, BarClampsItsCornersIntoTheBuffer) {
    Canvas c(10, 10);
    VideoFrame::bar(c.data(), 10, 10, -5, -5, -1, -1, kInk);
    EXPECT_EQ(c.px[0], kInk);
    EXPECT_EQ(std::count(c.px.begin(), c.px.end(), kInk), 1);

    Canvas one(4, 3);
    VideoFrame::bar(one.data(), 4, 3, 2, 2, 2, 2, kInk);
    VideoFrame::bar(one.data(), 4, 3, 1, 1, 0, 0, kInk);
    VideoFrame::bar(one.data(), 4, 3, 3, -9, 20, 0, kInk);
    EXPECT_EQ(one.picture(), lines({"##.#", "##..", "..#."}));

    VideoFrame::bar(one.data(), 0, 3, 0, 0, 1, 1, 7); // nothing to clamp to
    EXPECT_EQ(one.picture(), lines({"##.#", "##..", "..#."}));
}

TEST(Drawing, LinesPlotBresenhamPointsAndSkipThoseOutside) {
    Canvas shallow(4, 2);
    VideoFrame::line(shallow.data(), 4, 2, 0, 0, 3, 1, kInk);
    EXPECT_EQ(shallow.picture(), lines({"##..", "..##"}));

    Canvas steep(3, 5);
    VideoFrame::line(steep.data(), 3, 5, 2, 4, 0, 0, kInk);
    EXPECT_EQ(steep.picture(), lines({"#..", "#..", ".#.", ".#.", "..#"}));

    Canvas clipped(4, 4);
    VideoFrame::line(clipped.data(), 4, 4, -2, -2, 5, 5, kInk);
    EXPECT_EQ(clipped.picture(), lines({"#...", ".#..", "..#.", "...#"}));
}

TEST(Drawing, RectangleOutlines) {
    Canvas c(7, 5);
    VideoFrame::rectangle(c.data(), 7, 5, 5, 3, 1, 0, kInk);
    EXPECT_EQ(c.picture(), lines({".#####.", ".#...#.", ".#...#.", ".#####.", "......."}));

    // One row high: the sides reach one row above and one below.
    Canvas flat(6, 5);
    VideoFrame::rectangle(flat.data(), 6, 5, 1, 2, 4, 2, kInk);
    EXPECT_EQ(flat.picture(), lines({"......", ".#..#.", ".####.", ".#..#.", "......"}));

    // Beyond the right and top edges: no right side, no top edge; the rest is clipped.
    Canvas cut(5, 4);
    VideoFrame::rectangle(cut.data(), 5, 4, 2, -1, 9, 2, kInk);
    EXPECT_EQ(cut.picture(), lines({"..#..", "..#..", "..###", "....."}));
}

TEST(Drawing, MidpointCircleOutlineAndFill) {
    Canvas one(3, 3);
    VideoFrame::circle(one.data(), 3, 3, 1, 1, 1, kInk, false);
    EXPECT_EQ(one.picture(), lines({".#.", "#.#", ".#."}));

    Canvas three(7, 7);
    VideoFrame::circle(three.data(), 7, 7, 3, 3, 3, kInk, false);
    EXPECT_EQ(three.picture(),
              lines({"..###..", ".......", "#.....#", "#.....#", "#.....#", ".......", "..###.."}));
    // The points at (+-2, +-2) from the centre are left out.
    EXPECT_EQ(three.px[1 * 7 + 1], 0u);
    EXPECT_EQ(three.px[5 * 7 + 5], 0u);

    Canvas filled(5, 5);
    VideoFrame::circle(filled.data(), 5, 5, 2, 2, 2, kInk, true);
    EXPECT_EQ(filled.picture(), lines({".###.", "#####", "#####", "#####", ".###."}));

    Canvas none(3, 3);
    VideoFrame::circle(none.data(), 3, 3, 1, 1, 0, kInk, false);
    VideoFrame::circle(none.data(), 3, 3, 1, 1, -2, kInk, true);
    EXPECT_EQ(none.picture(), lines({"...", "...", "..."}));
}

TEST(Drawing, CircleOutlinesStopAtTheFirstPointOutside) {
    // Centre one pixel from the left edge: the first four points (two distinct pixels) are
    // written, then (cx - 3, cy) lies outside and ends the drawing.
    Canvas c(10, 10);
    VideoFrame::circle(c.data(), 10, 10, 1, 5, 3, kInk, false);
    std::vector<unsigned int> expected(100, 0);
    expected[2 * 10 + 1] = kInk;
    expected[8 * 10 + 1] = kInk;
    EXPECT_EQ(c.px, expected);

    // Filled circles are clipped instead.
    Canvas f(4, 4);
    VideoFrame::circle(f.data(), 4, 4, 0, 0, 2, kInk, true);
    EXPECT_EQ(f.picture(), lines({"###.", "###.", "##..", "...."}));
}

TEST(Drawing, CircleVariants) {
    struct Case {
        const char* name;
        void (*draw)(unsigned int*, int, int, int, int, int, unsigned int, bool);
        bool filled;
        std::string expected;
    };
    const Case cases[] = {
        {"square roots, outline", VideoFrame::_circle, false,
         lines({"..#..", ".#.#.", "#...#", ".#.#.", "..#.."})},
        {"square roots, filled", VideoFrame::_circle, true,
         lines({".....", ".###.", "#####", ".###.", "....."})},
        {"raster, outline", VideoFrame::rasterCircle, false,
         lines({".###.", "#...#", "#...#", "#...#", ".###."})},
        {"raster, filled", VideoFrame::rasterCircle, true,
         lines({".###.", "#####", "#...#", "#####", ".###."})},
        {"raster 2, outline", VideoFrame::rasterCircle2, false,
         lines({".###.", "#...#", "#...#", "#...#", ".###."})},
        {"raster 2, filled", VideoFrame::rasterCircle2, true,
         lines({".###.", "#####", "#####", "#####", ".###."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(5, 5);
        c.draw(canvas.data(), 5, 5, 2, 2, 2, kInk, c.filled);
        EXPECT_EQ(canvas.picture(), c.expected);
    }
}

TEST(Drawing, CircleVariantsAtTheirLimits) {
    Canvas dot(3, 3);
    VideoFrame::_circle(dot.data(), 3, 3, 1, 1, 0, kInk, false);
    EXPECT_EQ(dot.picture(), lines({"...", ".#.", "..."}));
    VideoFrame::_circle(dot.data(), 3, 3, 0, 0, -1, kInk, true);
    EXPECT_EQ(dot.picture(), lines({"...", ".#.", "..."}));

    // The raster circle needs its centre column inside, and its axis points stop even a fill.
    Canvas raster(5, 5);
    VideoFrame::rasterCircle(raster.data(), 5, 5, -1, 2, 1, kInk, true);
    VideoFrame::rasterCircle(raster.data(), 5, 5, 2, 1, 2, kInk, true);
    EXPECT_EQ(raster.picture(), lines({".....", ".....", ".....", "..#..", "....."}));

    Canvas stopped(5, 5);
    VideoFrame::rasterCircle2(stopped.data(), 5, 5, 3, 2, 2, kInk, false);
    EXPECT_EQ(stopped.picture(), lines({".....", ".....", ".#...", ".....", "....."}));
}

TEST(Drawing, EllipseInscribedInItsRectangle) {
    Canvas c(5, 3);
    VideoFrame::ellipse(c.data(), 5, 3, 4, 2, 0, 0, kInk, false);
    EXPECT_EQ(c.picture(), lines({".###.", "#...#", ".###."}));

    Canvas f(5, 3);
    VideoFrame::ellipse(f.data(), 5, 3, 0, 0, 4, 2, kInk, true);
    EXPECT_EQ(f.picture(), lines({".###.", "#####", ".###."}));

    // Outline points stop at the first one outside.
    Canvas s(3, 3);
    VideoFrame::ellipse(s.data(), 3, 3, -1, 0, 3, 2, kInk, false);
    EXPECT_EQ(s.picture(), lines({"...", "...", "..."}));
}

TEST(Drawing, EllipseOfASinglePointDrawsItsCentre) {
    for (bool filled : {false, true}) {
        Canvas c(4, 4);
        const auto started = std::chrono::steady_clock::now();
        VideoFrame::ellipse(c.data(), 4, 4, 1, 2, 2, 3, kInk, filled);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(c.picture(), lines({"....", "....", ".#..", "...."}));
    }
}

TEST(Drawing, FillPaintsTheFourConnectedArea) {
    Canvas c(6, 5);
    const std::vector<unsigned int> walls = {
        1, 1, 1, 1, 1, 0, //
        1, 0, 0, 0, 1, 0, //
        1, 0, 1, 0, 1, 0, //
        1, 0, 0, 1, 0, 0, //
        1, 1, 1, 1, 1, 0, //
    };
    c.px = walls;
    VideoFrame::fill(c.data(), 6, 5, 1, 1, 2);
    // The inner area fills around the middle wall; the pixel cut off diagonally stays.
    EXPECT_EQ(art(c.px.data(), 6, 5, {{1, '#'}, {2, 'o'}}),
              lines({"#####.", "#ooo#.", "#o#o#.", "#oo#..", "#####."}));

    // Filling the outside reaches the cut-off pixel only through the open right column.
    VideoFrame::fill(c.data(), 6, 5, 5, 0, 3);
    EXPECT_EQ(art(c.px.data(), 6, 5, {{1, '#'}, {2, 'o'}, {3, 'x'}}),
              lines({"#####x", "#ooo#x", "#o#o#x", "#oo#xx", "#####x"}));
}

TEST(Drawing, FillOfOneColourAndItsNoOps) {
    Canvas c(3, 3);
    VideoFrame::fill(c.data(), 3, 3, 1, 1, kInk);
    EXPECT_EQ(c.px, std::vector<unsigned int>(9, kInk));
    VideoFrame::fill(c.data(), 3, 3, 1, 1, kInk); // already the new colour
    VideoFrame::fill(c.data(), 3, 3, 3, 1, 5);    // seed outside
    VideoFrame::fill(nullptr, 3, 3, 1, 1, 5);
    EXPECT_EQ(c.px, std::vector<unsigned int>(9, kInk));
}

TEST(Drawing, FillReachesEveryPixelOfLargePictures) {
    // Wider and taller than 256: every coordinate must survive the work stack whole.
    const int w = 700, h = 300;
    std::vector<unsigned int> px(static_cast<size_t>(w) * h, 0);
    // A wall with a gap, so the fill must travel far to the right and come back.
    VideoFrame::vLine(px.data(), w, h, 0, h - 2, 300, 9);
    VideoFrame::hLine(px.data(), w, h, 400, 699, 280, 9);
    VideoFrame::fill(px.data(), w, h, 650, 290, kInk);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0u), 0);
    EXPECT_EQ(px[static_cast<size_t>(299) * w + 300], kInk);
    EXPECT_EQ(px[static_cast<size_t>(10) * w + 10], kInk);
}

// Two columns, the right one walled off on every odd row: the run down the left column leaves
// one pending point per even row.
std::vector<unsigned int> comb(int h) {
    std::vector<unsigned int> px(static_cast<size_t>(2) * h, 0);
    for (int y = 1; y < h; y += 2)
        px[static_cast<size_t>(y) * 2 + 1] = 9;
    return px;
}

TEST(Drawing, FillEndsWhenItsWorkStackIsFull) {
    // 69999 pending points fit.
    std::vector<unsigned int> fits = comb(2 * 69999);
    VideoFrame::fill(fits.data(), 2, 2 * 69999, 0, 0, kInk);
    EXPECT_EQ(std::count(fits.begin(), fits.end(), 0u), 0);

    // One more ends the whole fill at that point, part done.
    std::vector<unsigned int> full = comb(2 * 70000);
    VideoFrame::fill(full.data(), 2, 2 * 70000, 0, 0, kInk);
    EXPECT_EQ(full[2 * 139998], kInk);
    EXPECT_EQ(full[2 * 139999], 0u);
    EXPECT_EQ(full[1], 0u);
}

TEST(Drawing, FloodFillStackHelpers) {
    std::vector<VideoFrame::FillPoint> stack(VideoFrame::kFloodFillStackSize);
    int top = 0, x = 0, y = 0;
    EXPECT_FALSE(VideoFrame::floodFillPop(stack.data(), top, x, y));
    ASSERT_TRUE(VideoFrame::floodFillPush(stack.data(), top, 1000, 70000));
    EXPECT_EQ(top, 1);
    ASSERT_TRUE(VideoFrame::floodFillPop(stack.data(), top, x, y));
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, 70000);
    EXPECT_EQ(top, 0);

    top = VideoFrame::kFloodFillStackSize - 2;
    EXPECT_TRUE(VideoFrame::floodFillPush(stack.data(), top, 1, 2));
    EXPECT_EQ(top, VideoFrame::kFloodFillStackSize - 1);
    EXPECT_FALSE(VideoFrame::floodFillPush(stack.data(), top, 1, 2));
}

} // namespace
