/*
 * Checks the bitmap text and digit drawing of VideoFrame against its font tables and against each
 * other. s_font holds one glyph for each character from 32 to 127, in nine rows of eight cells,
 * with '#' marking ink. glyph renders a glyph as art text, so drawn frames can be compared as
 * strings. Strings, outlines and numbers are checked to equal the single-character and
 * single-digit calls they are built from, at the stated spacing. Clipping, skipped bytes and a
 * scale of 0 are covered as well.
 */
#include "codec/videoframe.h"

#include "tests/codec/framehelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace framehelpers;

namespace {

// An ink colour unlike the 0, 0xEEEEEE and 0xFFFFFF used elsewhere, so drawn pixels can be told
// apart.
constexpr unsigned int kInk = 0x123456;

// The glyph of a character as art() would draw it at scale 1.
std::string glyph(char ch) {
    std::string s;
    // The font is indexed from the space character, so code 32 is entry 0.
    for (const char* row : VideoFrame::s_font[ch - 32]) {
        for (int c = 0; c < 8; ++c)
            s += row[c] == '#' ? '#' : '.';
        s += '\n';
    }
    return s;
}

TEST(BitmapText, TheTwoFixedGlyphs) {
    EXPECT_EQ(glyph('0'), lines({"..###...", ".#...#..", ".#.#.#..", ".#.#.#..", ".#.#.#..",
                                 ".#...#..", "..###...", "........", "........"}));
    EXPECT_EQ(glyph('A'), lines({"...##...", "..#..#..", ".#....#.", ".#....#.", ".######.",
                                 ".#....#.", ".#....#.", "........", "........"}));
    for (const char* row : VideoFrame::s_font[0])
        EXPECT_EQ(std::string(row, 8), "        ");
}

TEST(BitmapText, FontMetrics) {
    const std::string descending = "(),/;_gjpqy|";
    for (int code = 32; code < 128; ++code) {
        SCOPED_TRACE(code);
        bool below = false;
        for (int r = 0; r < 9; ++r) {
            const char* row = VideoFrame::s_font[code - 32][r];
            // Column 7 stays blank in every glyph, so neighbouring characters never touch.
            EXPECT_NE(row[7], '#'); // the spacing column
            for (int c = 0; c < 8; ++c)
                below = below || (r >= 7 && row[c] == '#');
        }
        // Rows 7 and 8 carry ink for exactly the descenders listed above and for no other
        // character.
        EXPECT_EQ(below, descending.find(static_cast<char>(code)) != std::string::npos);
    }
}

TEST(BitmapText, DrawCharPaintsCellsAsScaledBlocks) {
    VideoFrame f = filledFrame(8, 9);
    f.drawChar(0, 0, 'A', kInk, 1);
    EXPECT_EQ(art(f), glyph('A'));
    // Row 0 of 'A' inks column 3, so pixel 3 holds the ink colour itself.
    EXPECT_EQ(f.pixels.items[3], kInk);

    VideoFrame big = filledFrame(16, 18);
    VideoFrame::drawChar(&big, 0, 0, '0', kInk, 2);
    // Row 0 of '0' sets cells 2 to 4: pixels 4 to 9 of the first two rows.
    EXPECT_EQ(art(big).substr(0, 34), "....######......\n....######......\n");
}

TEST(BitmapText, DrawCharIgnoresControlBytesHighBytesAndNoScale) {
    VideoFrame f = filledFrame(8, 9);
    // A scale of 0, a tab, the byte 0xC4 (negative as a char) and a null frame each draw nothing.
    f.drawChar(0, 0, 'A', kInk, 0);
    f.drawChar(0, 0, '\t', kInk, 1);
    f.drawChar(0, 0, static_cast<char>(0xC4), kInk, 1);
    VideoFrame::drawChar(nullptr, 0, 0, 'A', kInk, 1);
    EXPECT_EQ(art(f), art(filledFrame(8, 9)));
    // 127 is the last entry in the font, so it is drawn.
    f.drawChar(0, 0, 127, kInk, 1); // the last glyph is drawn
    EXPECT_NE(art(f), art(filledFrame(8, 9)));
}

TEST(BitmapText, CellsBeyondAnEdgeArePaintedOnTheEdge) {
    // '|' sets column 3 of every row: drawn at x = 10 on an 8-pixel-wide frame, it lands on the
    // last column.
    VideoFrame f = filledFrame(8, 9);
    // Cells past the right edge are clamped onto column 7 rather than dropped.
    f.drawChar(10, 0, '|', kInk, 1);
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(f.pixels.items[y * 8 + 7], kInk) << y;

    VideoFrame empty;
    empty.drawText(0, 0, "A", kInk, 1); // nothing to clamp to
    EXPECT_EQ(empty.pixels.count, 0);
}

TEST(BitmapText, DrawTextMovesThePenPerCharacterAndLine) {
    VideoFrame text = filledFrame(16, 36), expected = filledFrame(16, 36);
    // The newline returns to x 0 and moves down one glyph height: 9 rows at scale 2 is 18.
    text.drawText(0, 0, "A\nB", kInk, 2);
    expected.drawChar(0, 0, 'A', kInk, 2);
    expected.drawChar(0, 18, 'B', kInk, 2);
    EXPECT_EQ(pixelsOf(text), pixelsOf(expected));

    // A tab or a byte above 127 draws nothing and leaves the pen where it is.
    VideoFrame odd = filledFrame(24, 9), plain = filledFrame(24, 9);
    odd.drawText(1, 0, "x\t\xE9y", kInk, 1);
    plain.drawText(1, 0, "xy", kInk, 1);
    EXPECT_EQ(pixelsOf(odd), pixelsOf(plain));

    VideoFrame row = filledFrame(24, 9), chars = filledFrame(24, 9);
    // Each character advances the pen by 8 pixels at scale 1.
    row.drawText(0, 0, "ab", kInk, 1);
    chars.drawChar(0, 0, 'a', kInk, 1);
    chars.drawChar(8, 0, 'b', kInk, 1);
    EXPECT_EQ(pixelsOf(row), pixelsOf(chars));

    VideoFrame none = filledFrame(8, 9);
    none.drawText(0, 0, "", kInk, 1);
    none.drawText(0, 0, nullptr, kInk, 1);
    EXPECT_EQ(pixelsOf(none), pixelsOf(filledFrame(8, 9)));
}

TEST(BitmapText, OutlineSurroundsTheText) {
    VideoFrame f = filledFrame(12, 12);
    f.drawTextOutline(2, 1, "!", kInk, 0xEEEEEE, 1);
    VideoFrame glyphOnly = filledFrame(12, 12);
    glyphOnly.drawText(2, 1, "!", kInk, 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // A pixel is near when any of its eight neighbours inside the frame holds ink;
                    // places outside the frame never count.
                    near = near || (nx >= 0 && ny >= 0 && nx < 12 && ny < 12 &&
                                    glyphOnly.pixels.items[ny * 12 + nx] == kInk);
                }
            const unsigned int expected =
                glyphOnly.pixels.items[y * 12 + x] == kInk ? kInk : (near ? 0xEEEEEE : 0);
            EXPECT_EQ(f.pixels.items[y * 12 + x], expected) << x << "," << y;
        }
}

TEST(BitmapText, DigitFont) {
    VideoFrame f = filledFrame(5, 7);
    VideoFrame::drawSingleNumber(&f, 0, 0, 4, kInk);
    EXPECT_EQ(art(f), lines({"##.##", "##.##", "##.##", "#####", "...##", "...##", "...##"}));

    // Clipped at the left edge: only the cells of columns 2 to 4 remain.
    VideoFrame left = filledFrame(5, 7);
    // Unlike drawChar, the digit font drops cells left of the frame instead of clamping them.
    VideoFrame::drawSingleNumber(&left, -2, 0, 8, kInk);
    EXPECT_EQ(art(left), lines({"##...", ".##..", ".##..", "##...", ".##..", ".##..", "##..."}));

    VideoFrame scaled = filledFrame(10, 14), blocks = filledFrame(10, 14);
    VideoFrame::drawSingleNumber2(&scaled, 0, 0, 1, kInk, 2);
    // The 5 x 7 bitmap of digit 1, row by row, with '1' for ink; bar fills the inclusive
    // rectangle, so each set cell becomes a 2 x 2 block.
    const char* one = "00110011100011000110001100011001111";
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            if (one[r * 5 + c] == '1')
                VideoFrame::bar(blocks.pixels.items, 10, 14, 2 * c, 2 * r, 2 * c + 1, 2 * r + 1,
                                kInk);
    EXPECT_EQ(pixelsOf(scaled), pixelsOf(blocks));

    // A scale of 0 and the non-digit 10 must both leave the picture unchanged.
    VideoFrame::drawSingleNumber2(&scaled, 0, 0, 8, kInk, 0);
    VideoFrame::drawSingleNumber(&scaled, 0, 0, 10, kInk);
    EXPECT_EQ(pixelsOf(scaled), pixelsOf(blocks));
}

TEST(BitmapText, NumbersAreSpacedSixCellsApart) {
    VideoFrame number = filledFrame(40, 16), digits = filledFrame(40, 16);
    // At scale 1 the digits sit 6 pixels apart, and at scale 2 they sit 12 apart.
    number.drawNumber(3, 1, 105, kInk, 1);
    for (int i : {0, 1, 2})
        VideoFrame::drawSingleNumber(&digits, 3 + 6 * i, 1, "105"[i] - '0', kInk);
    EXPECT_EQ(pixelsOf(number), pixelsOf(digits));

    VideoFrame big = filledFrame(40, 16), bigDigits = filledFrame(40, 16);
    big.drawNumber(3, 1, 105, kInk, 2);
    for (int i : {0, 1, 2})
        VideoFrame::drawSingleNumber2(&bigDigits, 3 + 12 * i, 1, "105"[i] - '0', kInk, 2);
    EXPECT_EQ(pixelsOf(big), pixelsOf(bigDigits));
}

TEST(BitmapText, NegativeNumbersLeaveTheSignBlank) {
    VideoFrame negative = filledFrame(20, 7), digit = filledFrame(20, 7);
    // -7 draws no sign: the 7 lands in the second slot, 6 pixels in.
    negative.drawNumber(0, 0, -7, kInk, 1);
    VideoFrame::drawSingleNumber(&digit, 6, 0, 7, kInk);
    EXPECT_EQ(pixelsOf(negative), pixelsOf(digit));
}

TEST(BitmapText, NumberOutlineIsWhite) {
    VideoFrame f = filledFrame(10, 10), plain = filledFrame(10, 10);
    f.drawNumberOutline(2, 1, 1, kInk);
    plain.drawNumber(2, 1, 1, kInk, 1);
    int white = 0;
    // Pixels inked by the plain number stay ink; any other changed pixel must be white, and at
    // least one pixel must be white.
    for (int i = 0; i < 100; ++i) {
        if (plain.pixels.items[i] == kInk)
            EXPECT_EQ(f.pixels.items[i], kInk);
        else if (f.pixels.items[i] != 0) {
            EXPECT_EQ(f.pixels.items[i], 0xFFFFFFu);
            ++white;
        }
    }
    EXPECT_GT(white, 0);
}

} // namespace
