/*
 * Draws lines, rectangles, bars, circles, ellipses, flood fills and bitmap text into a row-major
 * 32-bit pixel buffer given with its width and height, or into a frame's pixel array. Most shapes
 * go through the local Pen, whose points refuse coordinates outside the buffer and whose spans are
 * clipped to it. Outline shapes stop at their first point off the buffer, while filled ones keep
 * drawing clipped spans. Text and numbers turn each lit glyph cell into a bar of scale by scale
 * pixels, or a single pixel for unscaled digits. The member overloads without a frame argument
 * pass this to the static ones.
 */
#include "codec/videoframe.h"

#include "runtime/string.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Draws into one buffer: points that stop a shape at the first one outside, and spans that are
// clipped to the buffer.
struct Pen {
    // Row-major with w pixels per row, so (x, y) lives at y * w + x; point computes that index in
    // long long.
    unsigned int* buffer;
    int w;
    int h;
    unsigned int colour;

    // Takes long long so callers such as line and ellipse can pass their widened coordinates
    // unchanged.
    bool inside(long long x, long long y) const { return x >= 0 && y >= 0 && x < w && y < h; }

    // False, and nothing written, when the point lies outside.
    bool point(long long x, long long y) const {
        if (!inside(x, y))
            return false;
        buffer[y * w + x] = colour;
        return true;
    }

    // Both ends are inclusive. With w = 10, span(-3, 4, y) fills columns 0 to 4, while span(12,
    // 15, y) clamps to x0 = 12 and x1 = 9 and writes nothing.
    void span(long long x0, long long x1, long long y) const {
        if (y < 0 || y >= h)
            return;
        x0 = std::max<long long>(x0, 0);
        x1 = std::min<long long>(x1, w - 1);
        if (x0 <= x1)
            std::fill_n(buffer + y * w + x0, x1 - x0 + 1, colour);
    }

    // The eight symmetric points of the midpoint circle, in its drawing order.
    bool octants(int cx, int cy, int x, int y) const {
        // The && chain short-circuits, so the first point outside leaves the rest unwritten and
        // the false return ends the caller's whole circle.
        return point(cx - x, cy - y) && point(cx + x, cy - y) && point(cx - x, cy + y) &&
               point(cx + x, cy + y) && point(cx - y, cy - x) && point(cx - y, cy + x) &&
               point(cx + y, cy - x) && point(cx + y, cy + x);
    }

    // Joins each mirrored pair with a clipped span, filling rows cy - y, cy + y, cy - x and cy +
    // x; rows repeated across steps are just painted again in the same colour.
    void octantSpans(int cx, int cy, int x, int y) const {
        span(cx - x, cx + x, cy - y);
        span(cx - x, cx + x, cy + y);
        span(cx - y, cx + y, cy - x);
        span(cx - y, cx + y, cy + x);
    }
};

// The eight neighbours around a text's position, in the order the outlines are drawn.
constexpr int kOutlineOffsets[8][2] = {{-1, -1}, {-1, 1}, {1, 1},  {1, -1},
                                       {-1, 0},  {1, 0},  {0, -1}, {0, 1}};

// Used by drawNumberOutline for its outline whatever colour the caller passes.
constexpr unsigned int kWhite = 0xFFFFFF;

} // namespace

// ---- Shapes ----

void VideoFrame::hLine(unsigned int* buffer, int w, int h, int x0, int x1, int y,
                       unsigned int colour) {
    // Orders the ends because span draws nothing when x0 > x1.
    if (buffer)
        Pen{buffer, w, h, colour}.span(std::min(x0, x1), std::max(x0, x1), y);
}

void VideoFrame::vLine(unsigned int* buffer, int w, int h, int y0, int y1, int x,
                       unsigned int colour) {
    if (!buffer || x < 0 || x >= w)
        return;
    // A range wholly outside leaves top > bottom and nothing is drawn; with h = 10, y0 = -5 and y1
    // = 3 give rows 0 to 3.
    const int top = std::max(std::min(y0, y1), 0), bottom = std::min(std::max(y0, y1), h - 1);
    for (int y = top; y <= bottom; ++y)
        buffer[static_cast<size_t>(y) * w + x] = colour;
}

void VideoFrame::line(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                      unsigned int colour) {
    if (!buffer)
        return;
    const Pen pen{buffer, w, h, colour};
    // Differences are taken in long long so endpoints far apart cannot overflow int.
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    long long x = x0, y = y0;
    // The steep case steps y each pass and x whenever e >= 0. For (0,0) to (1,3): dx = 1, dy = 3,
    // e starts at -1 and the points are (0,0), (0,1), (1,2), (1,3).
    if (dy >= dx) {
        long long e = 2 * dx - dy;
        for (long long i = 0; i <= dy; ++i) {
            // The result is ignored: unlike the circles, a line skips points outside and keeps
            // going.
            pen.point(x, y);
            y += sy;
            if (e >= 0) {
                x += sx;
                e -= 2 * dy;
            }
            e += 2 * dx;
        }
    } else {
        long long e = 2 * dy - dx;
        for (long long i = 0; i <= dx; ++i) {
            pen.point(x, y);
            if (e >= 0) {
                y += sy;
                e -= 2 * dx;
            }
            e += 2 * dy;
            x += sx;
        }
    }
}

void VideoFrame::rectangle(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                           unsigned int colour) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    const Pen pen{buffer, w, h, colour};
    const int xmin = std::min(x0, x1), xmax = std::max(x0, x1);
    const int ymin = std::min(y0, y1), ymax = std::max(y0, y1);
    pen.span(xmin, xmax, ymin);
    pen.span(xmin, xmax, ymax);
    // The sides run between the edges, clamped into the buffer; a rectangle one row high thus
    // paints its sides one row above and below it as well.
    const long long a = std::min<long long>(ymin + 1LL, ymax - 1LL);
    const long long b = std::max<long long>(ymin + 1LL, ymax - 1LL);
    // Clamping keeps vLine inside the buffer; for ymin = 2 and ymax = 8 the sides cover rows 3 to
    // 7, between the two spans.
    const int top = static_cast<int>(std::clamp<long long>(a, 0, h - 1));
    const int bottom = static_cast<int>(std::clamp<long long>(b, 0, h - 1));
    // A side is drawn only when its column lies in the buffer; the top and bottom spans are
    // clipped separately.
    if (xmin >= 0 && xmin < w)
        vLine(buffer, w, h, top, bottom, xmin, colour);
    if (xmax >= 0 && xmax < w)
        vLine(buffer, w, h, top, bottom, xmax, colour);
}

void VideoFrame::bar(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                     unsigned int colour) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    // Corners are clamped, not the bar clipped, so with w = 10 a bar from x = 12 to 15 still
    // paints column 9.
    x0 = std::clamp(x0, 0, w - 1);
    x1 = std::clamp(x1, 0, w - 1);
    y0 = std::clamp(y0, 0, h - 1);
    y1 = std::clamp(y1, 0, h - 1);
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    // Both corners are inclusive, so x0 = x1 and y0 = y1 paints one pixel.
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        std::fill_n(buffer + static_cast<size_t>(y) * w + left, right - left + 1, colour);
}

void VideoFrame::circle(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                        unsigned int colour, bool filled) {
    // A radius of zero or less draws nothing here, unlike _circle, which draws the centre for r =
    // 0.
    if (!buffer || r <= 0)
        return;
    const Pen pen{buffer, w, h, colour};
    // Midpoint walk over one octant while x < y. For r = 3: d = -3, offsets (0,3) then (1,3) are
    // drawn, d becomes 5 with y = 2, and the loop ends at x = y = 2.
    int x = 0, y = r;
    long long d = 3 - 2LL * r;
    while (x < y) {
        if (filled)
            pen.octantSpans(cx, cy, x, y);
        else if (!pen.octants(cx, cy, x, y))
            return;
        if (d < 0) {
            d += 4LL * x + 6;
        } else {
            d += 4LL * (x - y) + 10;
            --y;
        }
        ++x;
    }
}

void VideoFrame::_circle(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                         unsigned int colour, bool filled) {
    if (!buffer || r < 0)
        return;
    const Pen pen{buffer, w, h, colour};
    // Radius 0 is the centre pixel alone.
    if (r == 0) {
        pen.point(cx, cy);
        return;
    }
    const double r2 = static_cast<double>(r) * r;
    // Half-width of the circle at row offset i, truncated; r = 2 gives 2 at i = 0 and 1 at i = 1.
    auto reach = [r2](int i) {
        return static_cast<int>(std::sqrt(r2 - static_cast<double>(i) * i));
    };
    if (filled) {
        // Rows cy + i and cy - i for i below r; at i = 0 both spans fill the centre row.
        for (int i = 0; i < r; ++i) {
            const int half = reach(i);
            pen.span(cx - half, cx + half, cy + i);
            pen.span(cx - half, cx + half, cy - i);
        }
        return;
    }
    // Plots each offset i with its reach f and its transposed pair, ending after the pass where i
    // >= f; r = 2 plots i = 0 (f = 2) and i = 1 (f = 1).
    for (int i = 0;; ++i) {
        const int f = reach(i);
        if (!(pen.point(cx + f, cy + i) && pen.point(cx + f, cy - i) && pen.point(cx - f, cy + i) &&
              pen.point(cx - f, cy - i) && pen.point(cx + i, cy + f) && pen.point(cx + i, cy - f) &&
              pen.point(cx - i, cy + f) && pen.point(cx - i, cy - f)))
            return;
        if (i >= f)
            return;
    }
}

void VideoFrame::rasterCircle(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                              unsigned int colour, bool filled) {
    // Requires the centre column inside the buffer; otherwise nothing is drawn.
    if (!buffer || cx < 0 || cx >= w)
        return;
    const Pen pen{buffer, w, h, colour};
    // The four axis points come first, and any of them outside ends the drawing, filled or not.
    if (!(pen.point(cx, cy + static_cast<long long>(r)) &&
          pen.point(cx, cy - static_cast<long long>(r)) &&
          pen.point(cx + static_cast<long long>(r), cy) &&
          pen.point(cx - static_cast<long long>(r), cy)))
        return;
    // f is the midpoint decision and ddx, ddy its running increments. The step runs before
    // drawing, so the first octant call is at x = 1; r = 2 draws (1,2) then (2,1).
    long long f = 1 - static_cast<long long>(r), ddx = 1, ddy = -2LL * r;
    int x = 0, y = r;
    while (x < y) {
        if (f >= 0) {
            --y;
            ddy += 2;
            f += ddy;
        }
        ++x;
        ddx += 2;
        f += ddx;
        if (filled)
            pen.octantSpans(cx, cy, x, y);
        else if (!pen.octants(cx, cy, x, y))
            return;
    }
}

void VideoFrame::rasterCircle2(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                               unsigned int colour, bool filled) {
    if (!buffer)
        return;
    const Pen pen{buffer, w, h, colour};
    // err starts at -r and grows by 2x + 1 per column; once it reaches zero, y drops and err falls
    // by 2y - 2. For r = 2 the offsets drawn are (0,2) and (1,2).
    long long err = -static_cast<long long>(r);
    int x = 0, y = r;
    while (x < y) {
        if (filled) {
            pen.octantSpans(cx, cy, x, y);
        } else if (!(pen.point(cx - y, cy - x) && pen.point(cx + y, cy - x) &&
                     pen.point(cx - y, cy + x) && pen.point(cx + y, cy + x) &&
                     pen.point(cx - x, cy - y) && pen.point(cx - x, cy + y) &&
                     pen.point(cx + x, cy - y) && pen.point(cx + x, cy + y))) {
            return;
        }
        err += 2LL * x + 1;
        ++x;
        if (err >= 0) {
            err += 2 - 2LL * y;
            --y;
        }
    }
}

void VideoFrame::ellipse(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                         unsigned int colour, bool filled) {
    if (!buffer)
        return;
    const Pen pen{buffer, w, h, colour};
    // Half-axes use integer division: x0 = 0, x1 = 5 give a = 2 and cx = 2, so points span columns
    // 0 to 4.
    const long long a = std::llabs(static_cast<long long>(x1) - x0) / 2;
    const long long b = std::llabs(static_cast<long long>(y1) - y0) / 2;
    const long long cx = std::min(x0, x1) + a, cy = std::min(y0, y1) + b;
    // Outline points stop the whole drawing at the first one outside.
    auto plot = [&](long long X, long long Y) {
        // Filled mode always reports success, so only the outline can stop early.
        if (filled) {
            pen.span(cx - X, cx + X, cy - Y);
            pen.span(cx - X, cx + X, cy + Y);
            return true;
        }
        return pen.point(cx - X, cy - Y) && pen.point(cx + X, cy - Y) &&
               pen.point(cx - X, cy + Y) && pen.point(cx + X, cy + Y);
    };
    // Both half-axes 0: the region walks below would never advance; the ellipse is its centre.
    if (a == 0 && b == 0) {
        plot(0, 0);
        return;
    }
    // The two regions are one walk with the axes' roles swapped: along the half-axis p from
    // its end (u = p, v = 0) while the curve is steeper than 45 degrees the other way.
    auto region = [](long long p, long long q, auto put) {
        // su and sv track Q * u and P * v; the region ends when sv passes su. err accumulates the
        // error, vc and uc are its change for the next v and u step. For a = 2, b = 1 the first
        // region plots (2,0), the second (0,1) and (1,1).
        const long long P = 2 * p * p, Q = 2 * q * q;
        long long u = p, v = 0, uc = q * q * (1 - 2 * p), vc = p * p, err = 0, su = Q * p, sv = 0;
        while (su >= sv) {
            if (!put(u, v))
                return false;
            ++v;
            sv += P;
            err += vc;
            vc += P;
            if (2 * err + uc > 0) {
                --u;
                su -= Q;
                err += uc;
                uc += Q;
            }
        }
        return true;
    };
    // The second region runs only if the first was not stopped by a point off the buffer; its put
    // swaps the arguments back.
    if (region(a, b, [&](long long u, long long v) { return plot(u, v); }))
        region(b, a, [&](long long u, long long v) { return plot(v, u); });
}

// ---- Flood fill ----

void VideoFrame::fill(unsigned int* buffer, int w, int h, int x, int y, unsigned int colour) {
    if (!buffer || x < 0 || y < 0 || x >= w || y >= h)
        return;
    const unsigned int old = buffer[static_cast<size_t>(y) * w + x];
    // Filling with the colour already there would never change a pixel, so it returns first.
    if (old == colour)
        return;
    // A fresh stack of kFloodFillStackSize seeds per call; it is freed when fill returns.
    std::unique_ptr<FillPoint[]> stack(new FillPoint[kFloodFillStackSize]);
    int top = 0;
    scanLineFloodFill(buffer, w, h, stack.get(), top, x, y, colour, old);
}

bool VideoFrame::floodFillPush(FillPoint* stack, int& top, int x, int y) {
    // Pre-increments, so slot 0 stays unused and top counts the entries; floodFillPop matches
    // this, while scanLineFloodFill's own push writes at top itself.
    if (top > kFloodFillStackSize - 2)
        return false;
    stack[++top] = FillPoint{x, y};
    return true;
}

bool VideoFrame::floodFillPop(FillPoint* stack, int& top, int& x, int& y) {
    if (top < 1)
        return false;
    x = stack[top].x;
    y = stack[top].y;
    --top;
    return true;
}

void VideoFrame::scanLineFloodFill(unsigned int* buffer, int w, int h, FillPoint* stack, int& top,
                                   int x, int y, unsigned int newColour, unsigned int oldColour) {
    if (!buffer || !stack || newColour == oldColour || x < 0 || y < 0 || x >= w || y >= h ||
        top < 0)
        return;
    // Only seeds pushed by this call are popped, so entries below the caller's top stay untouched.
    const int bottom = top;
    // A full stack ends the whole fill; the area stays partly filled.
    auto push = [&](int px, int py) {
        // Refuses at size - 1 entries, so the stack never reaches its last slot.
        if (top >= kFloodFillStackSize - 1)
            return false;
        stack[top++] = FillPoint{px, py};
        return true;
    };
    if (!push(x, y))
        return;
    // Works a column at a time: each seed climbs to the top of its run of oldColour, then paints
    // downward. It pushes one seed per new run of oldColour in each neighbouring column; the left
    // and right flags mark that the current run already has its seed.
    while (top > bottom) {
        const FillPoint p = stack[--top];
        // Up to the top of the run in this column, then down along it.
        unsigned int* q = buffer + static_cast<size_t>(p.y) * w + p.x;
        int row = p.y;
        // row is checked first, so no pixel above row 0 is read.
        while (row >= 0 && *q == oldColour) {
            --row;
            q -= w;
        }
        ++row;
        q += w;
        bool left = false, right = false;
        for (; row < h && *q == oldColour; ++row, q += w) {
            *q = newColour;
            // Column 0 has no left neighbour to look at; the next check does the same for the last
            // column.
            if (p.x > 0) {
                const bool open = q[-1] == oldColour;
                if (!left && open) {
                    if (!push(p.x - 1, row))
                        return;
                    left = true;
                } else if (left && !open) {
                    left = false;
                }
            }
            if (p.x + 1 < w) {
                const bool open = q[1] == oldColour;
                if (!right && open) {
                    if (!push(p.x + 1, row))
                        return;
                    right = true;
                } else if (right && !open) {
                    right = false;
                }
            }
        }
    }
}

// ---- Bitmap text ----

void VideoFrame::drawChar(VideoFrame* frame, int x, int y, char ch, unsigned int colour,
                          int scale) {
    // Read as signed char, so bytes above 127 come out negative and fail the code < 32 test; the
    // font table starts at the space character.
    const int code = static_cast<signed char>(ch);
    if (!frame || code < 32 || scale <= 0 || frame->width <= 0 || frame->height <= 0)
        return;
    const char(*glyph)[9] = s_font[code - 32];
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 8; ++c)
            if (glyph[r][c] == '#') {
                const int left = x + c * scale, top = y + r * scale;
                bar(frame->pixels.items, frame->width, frame->height, left, top, left + scale - 1,
                    top + scale - 1, colour);
            }
}

void VideoFrame::drawText(VideoFrame* frame, int x, int y, const char* text, unsigned int colour,
                          int scale) {
    if (!frame || !text)
        return;
    int penX = x, penY = y;
    // Unsigned bytes: newline returns to x and moves down 9 * scale, codes 32 to 127 draw and
    // advance 8 * scale, and all others are skipped without advancing.
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(text); *s; ++s) {
        if (*s == '\n') {
            penX = x;
            penY += 9 * scale;
        } else if (*s >= 32 && *s <= 127) {
            drawChar(frame, penX, penY, static_cast<char>(*s), colour, scale);
            penX += 8 * scale;
        }
    }
}

void VideoFrame::drawTextOutline(VideoFrame* frame, int x, int y, const char* text,
                                 unsigned int colour, unsigned int outlineColour, int scale) {
    // Eight copies shifted by one pixel, whatever the scale, then the text in its own colour on
    // top covers their inner parts.
    for (const auto& o : kOutlineOffsets)
        drawText(frame, x + o[0], y + o[1], text, outlineColour, scale);
    drawText(frame, x, y, text, colour, scale);
}

void VideoFrame::drawNumber(VideoFrame* frame, int x, int y, int value, unsigned int colour,
                            int scale) {
    if (!frame)
        return;
    String digits;
    digits.format("%d", value);
    // The digit font has no minus sign: a sign takes its place but draws nothing.
    for (int i = 0; i < digits.length; ++i) {
        // For -42 the sign gives -3, which drawSingleNumber rejects, so at scale 1 the 4 lands at
        // x + 6 and the 2 at x + 12.
        const int digit = digits.data[i] - '0';
        // Scales of 1 or less draw single pixels at a 6-pixel pitch; larger ones draw bars at 6 *
        // scale.
        if (scale > 1)
            drawSingleNumber2(frame, x + i * 6 * scale, y, digit, colour, scale);
        else
            drawSingleNumber(frame, x + i * 6, y, digit, colour);
    }
}

void VideoFrame::drawNumberOutline(VideoFrame* frame, int x, int y, int value, unsigned int colour,
                                   int scale) {
    // The outline is always white here; the colour argument only applies to the number on top.
    for (const auto& o : kOutlineOffsets)
        drawNumber(frame, x + o[0], y + o[1], value, kWhite, scale);
    drawNumber(frame, x, y, value, colour, scale);
}

void VideoFrame::drawSingleNumber(VideoFrame* frame, int x, int y, int digit, unsigned int colour) {
    if (!frame || digit < 0 || digit > 9)
        return;
    // Each digit has 35 cells, 7 rows of 5, and any nonzero cell is lit.
    const unsigned char* cells = NUMBERS + digit * 35;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            if (cells[r * 5 + c])
                setPixel(frame->pixels.items, frame->width, frame->height, x + c, y + r, colour);
}

void VideoFrame::drawSingleNumber2(VideoFrame* frame, int x, int y, int digit, unsigned int colour,
                                   int scale) {
    if (!frame || digit < 0 || digit > 9 || scale < 1)
        return;
    const unsigned char* cells = NUMBERS + digit * 35;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            if (cells[r * 5 + c]) {
                const int left = x + c * scale, top = y + r * scale;
                bar(frame->pixels.items, frame->width, frame->height, left, top, left + scale - 1,
                    top + scale - 1, colour);
            }
}

// The member overloads below draw into this frame through the static versions.
void VideoFrame::drawChar(int x, int y, char ch, unsigned int colour, int scale) {
    drawChar(this, x, y, ch, colour, scale);
}

void VideoFrame::drawText(int x, int y, const char* text, unsigned int colour, int scale) {
    drawText(this, x, y, text, colour, scale);
}

void VideoFrame::drawTextOutline(int x, int y, const char* text, unsigned int colour,
                                 unsigned int outlineColour, int scale) {
    drawTextOutline(this, x, y, text, colour, outlineColour, scale);
}

void VideoFrame::drawNumber(int x, int y, int value, unsigned int colour, int scale) {
    drawNumber(this, x, y, value, colour, scale);
}

void VideoFrame::drawNumberOutline(int x, int y, int value, unsigned int colour) {
    // Always at scale 1, so the number and its white outline are drawn pixel by pixel.
    drawNumberOutline(this, x, y, value, colour, 1);
}
