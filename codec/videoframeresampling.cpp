/*
 * Resamples row-major buffers of packed pixels into caller-given buffers of other sizes, and
 * shrinks the frame itself through tempPixels. shrinkPixelsQF and shrinkPixelsM map each source
 * pixel to a destination cell from floating-point positions, while shrinkPixelsMediumQ does the
 * same with integer error counters; all three write through CellWriter. shrinkPixelsQ averages
 * rectangular blocks from boxBlocks. ScaleLine and ScaleRect pick nearest pixels with a Stepper
 * walk, and ScaleLineAvg and ScaleRectAvg blend with the next source pixel or row once the walk is
 * half way to it.
 */
#include "codec/videoframe.h"

#include "codec/imageenlarger.h"
#include "codec/imageshrinker.h"
#include "codec/pixelmath.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using pixelmath::area;
using pixelmath::average;

namespace {

bool usable(const unsigned int* src, int sw, int sh, const unsigned int* dst, int dw, int dh) {
    return src && dst && sw > 0 && sh > 0 && dw > 0 && dh > 0;
}

// A cell's first source pixel is written to it; the later ones either leave it (keepFirst) or
// fold into a running average, in which later pixels weigh more. A cell starts with the first
// source row of its destination row and the first pixel of its column in that row.
class CellWriter {
public:
    CellWriter(unsigned int* dst, int dw, int dh, bool keepFirst)
        : dst(dst), dw(dw), dh(dh), keepFirst(keepFirst) {}

    void startRow(int destRow, bool startsDestRow) {
        // Row indices past the end are clamped to the last destination row.
        row = dst + area(std::min(destRow, dh - 1), dw);
        fresh = startsDestRow;
        previousCol = -1;
    }

    void put(int destCol, unsigned int p) {
        destCol = std::min(destCol, dw - 1);
        unsigned int& cell = row[destCol];
        // Columns must arrive in non-decreasing order within a source row: a pixel overwrites the
        // cell only when it opens a new column in a source row that starts its destination row.
        if (fresh && destCol != previousCol)
            cell = p;
        else if (!keepFirst)
            cell = average(cell, p);
        previousCol = destCol;
    }

private:
    unsigned int* dst;
    int dw;
    int dh;
    bool keepFirst;
    // First pixel of the destination row being written; startRow sets it and must precede put.
    unsigned int* row = nullptr;
    // Whether the current source row is the first one of its destination row.
    bool fresh = false;
    // Column of the last put, so the first pixel of each column can be told apart.
    int previousCol = -1;
};

// Cells from two floating-point positions that grow by dw / sw per source pixel and by dh / sh
// per source row.
void shrinkByCells(const unsigned int* src, int sw, int sh, unsigned int* dst, int dw, int dh,
                   bool keepFirst) {
    if (!usable(src, sw, sh, dst, dw, dh))
        return;
    CellWriter cells(dst, dw, dh, keepFirst);
    // Example: sw = 5 and dw = 2 give xStep 0.4, so fx runs 0, 0.4, 0.8, 1.2, 1.6 and columns 0,
    // 0, 0, 1, 1. When dw > sw columns are skipped, and cells that no source pixel reaches keep
    // their old contents.
    const double xStep = static_cast<double>(dw) / sw, yStep = static_cast<double>(dh) / sh;
    double fy = 0;
    int previousRow = -1;
    for (int y = 0; y < sh; ++y, fy += yStep) {
        const int destRow = static_cast<int>(fy);
        // Only the first source row of each destination row overwrites cells.
        cells.startRow(destRow, destRow != previousRow);
        previousRow = destRow;
        const unsigned int* s = src + area(y, sw);
        double fx = 0;
        for (int x = 0; x < sw; ++x, fx += xStep)
            cells.put(static_cast<int>(fx), s[x]);
    }
}

// Source ranges (first, last) of the box filter's destination indices: index i ends at the
// integer part of (i + 1/2) x step + 1, within the source, and starts after the one before; an
// index with nothing new has last < first.
std::vector<std::pair<int, int>> boxBlocks(double step, int srcCount, int dstCount) {
    std::vector<std::pair<int, int>> blocks(static_cast<size_t>(dstCount));
    // Example: step 2.5 for 10 source and 4 destination pixels gives f = 1.25, 3.75, 6.25, 8.75
    // and blocks (0, 2), (3, 4), (5, 7), (8, 9).
    double f = -step / 2;
    int last = -1;
    for (auto& block : blocks) {
        f += step;
        // Clamped to the last source index, so once the source is used up the later blocks come
        // out empty.
        const int end = std::min(static_cast<int>(f + 1), srcCount - 1);
        block = {last + 1, end};
        last = std::max(last, end);
    }
    return blocks;
}

} // namespace

void VideoFrame::shrinkFast(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1 || width < 1 || height < 1)
        return;
    // The shrunk frame is built in tempPixels while pixels is still the source, and copied back
    // once pixels holds the new count; width and height change last.
    const int n = newWidth * newHeight;
    tempPixels.setCount(n);
    shrinkPixelsF(pixels.items, width, height, tempPixels.items, newWidth, newHeight);
    pixels.setCount(n);
    std::memcpy(pixels.items, tempPixels.items, area(newWidth, newHeight) * sizeof(unsigned int));
    width = newWidth;
    height = newHeight;
}

void VideoFrame::shrinkPixelsF(const unsigned int* src, int srcWidth, int srcHeight,
                               unsigned int* dst, int dstWidth, int dstHeight) {
    ImageShrinker().shrink(src, srcWidth, srcHeight, dst, dstWidth, dstHeight);
}

void VideoFrame::enlargePixels(const unsigned int* src, int srcWidth, int srcHeight,
                               unsigned int* dst, int dstWidth, int dstHeight) {
    ImageEnlarger().enlarge(src, srcWidth, srcHeight, dst, dstWidth, dstHeight);
}

void VideoFrame::shrinkPixelsQF(const unsigned int* src, int srcWidth, int srcHeight,
                                unsigned int* dst, int dstWidth, int dstHeight) {
    shrinkByCells(src, srcWidth, srcHeight, dst, dstWidth, dstHeight, true);
}

void VideoFrame::shrinkPixelsM(const unsigned int* src, int srcWidth, int srcHeight,
                               unsigned int* dst, int dstWidth, int dstHeight) {
    shrinkByCells(src, srcWidth, srcHeight, dst, dstWidth, dstHeight, false);
}

void VideoFrame::shrinkPixelsMediumQ(const unsigned int* src, int srcWidth, int srcHeight,
                                     unsigned int* dst, int dstWidth, int dstHeight) {
    if (!usable(src, srcWidth, srcHeight, dst, dstWidth, dstHeight))
        return;
    CellWriter cells(dst, dstWidth, dstHeight, false);
    // The two counters of shrinkPixels: columns restart at every source row, rows run once.
    long long r = static_cast<long long>(dstHeight) - srcHeight;
    int destRow = 0;
    bool startsDestRow = true;
    for (int y = 0; y < srcHeight && destRow < dstHeight; ++y) {
        cells.startRow(destRow, startsDestRow);
        const unsigned int* s = src + area(y, srcWidth);
        // Example: srcWidth 5 and dstWidth 2 start e at -3, and it runs -3, -1, 1, -5, -3, so the
        // column advances after x = 2 and columns are 0, 0, 0, 1, 1, as in shrinkByCells.
        long long e = 2LL * dstWidth - srcWidth - 2;
        int destCol = 0;
        for (int x = 0; x < srcWidth; ++x) {
            cells.put(destCol, s[x]);
            if (e >= 0) {
                ++destCol;
                e += 2 - 2LL * srcWidth;
            }
            e += 2LL * dstWidth - 2;
        }
        // Decides whether the next source row opens a new destination row. Example: srcHeight 4
        // and dstHeight 2 start r at -2 and give destination rows 0, 0, 1, 1; the loop stops once
        // destRow reaches dstHeight.
        startsDestRow = r >= 0;
        if (startsDestRow) {
            ++destRow;
            r += 2 - 2LL * srcHeight;
        }
        r += 2LL * dstHeight - 2;
    }
}

void VideoFrame::shrinkPixelsQ(const unsigned int* src, int srcWidth, int srcHeight,
                               unsigned int* dst, int dstWidth, int dstHeight) {
    // Returns unless the width shrinks.
    if (!usable(src, srcWidth, srcHeight, dst, dstWidth, dstHeight) || dstWidth >= srcWidth)
        return;
    // One step for both directions; the destination height only limits the rows written.
    const double step = static_cast<double>(srcWidth) / dstWidth;
    const auto cols = boxBlocks(step, srcWidth, dstWidth),
               rows = boxBlocks(step, srcHeight, dstHeight);
    for (int x = 0; x < dstWidth; ++x) {
        const auto [x0, x1] = cols[static_cast<size_t>(x)];
        // An empty column block skips the whole column.
        for (int y = 0; y < dstHeight && x0 <= x1; ++y) {
            const auto [y0, y1] = rows[static_cast<size_t>(y)];
            // Row blocks use the width's step, so when it exceeds srcHeight / dstHeight the source
            // rows run out and the later destination rows are left unwritten.
            if (y1 < y0)
                continue;
            // 64-bit sums; n is at least 1 because both blocks are non-empty here.
            unsigned long long r = 0, g = 0, b = 0;
            for (int sy = y0; sy <= y1; ++sy)
                for (int sx = x0; sx <= x1; ++sx) {
                    const unsigned int p = src[area(sy, srcWidth) + sx];
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                }
            const unsigned long long n =
                static_cast<unsigned long long>(x1 - x0 + 1) * (y1 - y0 + 1);
            dst[area(y, dstWidth) + x] = pixelmath::rgb(
                static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
        }
    }
}

namespace {
// The Bresenham walk of the line and rectangle scalers: `whole` steps plus one more whenever the
// remainder overflows.
struct Stepper {
    int whole, part, length, e = 0, at = 0;
    // Example: from 2 to 5 gives whole 0 and part 2, so at runs 0, 0, 0, 1, 1. After i advances,
    // at is the integer part of i * from / to, which stays below from for i < to.
    Stepper(int from, int to) : whole(from / to), part(from % to), length(to) {}
    void advance() {
        at += whole;
        e += part;
        if (e >= length) {
            e -= length;
            ++at;
        }
    }
};
} // namespace

void VideoFrame::ScaleLine(unsigned int* dst, const unsigned int* src, int srcLength,
                           int dstLength) {
    if (!dst || !src || srcLength <= 0 || dstLength <= 0)
        return;
    Stepper step(srcLength, dstLength);
    for (int i = 0; i < dstLength; ++i, step.advance())
        dst[i] = src[step.at];
}

void VideoFrame::ScaleRect(unsigned int* dst, const unsigned int* src, int srcWidth, int srcHeight,
                           int dstWidth, int dstHeight) {
    if (!usable(src, srcWidth, srcHeight, dst, dstWidth, dstHeight))
        return;
    Stepper step(srcHeight, dstHeight);
    int previous = -1;
    for (int y = 0; y < dstHeight; ++y, step.advance()) {
        unsigned int* d = dst + area(y, dstWidth);
        // A repeated source row is copied from the destination row just written instead of being
        // scaled again.
        if (step.at == previous)
            std::memcpy(d, d - dstWidth, area(dstWidth, 1) * sizeof(unsigned int));
        else
            ScaleLine(d, src + area(step.at, srcWidth), srcWidth, dstWidth);
        previous = step.at;
    }
}

namespace {
// Destination pixels (rows) at the end that copy the last source pixel (row) reached, so that
// enlarging never blends with a neighbour beyond the source.
int tailOf(int srcLength, int dstLength) {
    // Example: 2 source and 5 destination pixels give 5 / 4 + 1 = 2 tail pixels; shrinking gives
    // none.
    return dstLength >= srcLength ? std::min(dstLength / (2 * srcLength) + 1, dstLength) : 0;
}
} // namespace

void VideoFrame::ScaleLineAvg(const unsigned int* src, int srcLength, unsigned int* dst,
                              int dstLength) {
    if (!dst || !src || srcLength <= 0 || dstLength <= 0)
        return;
    Stepper step(srcLength, dstLength);
    const int mid = dstLength / 2, tail = tailOf(srcLength, dstLength);
    int i = 0;
    for (; i < dstLength - tail; ++i, step.advance()) {
        const unsigned int p = src[step.at];
        // Blends with the next pixel once the remainder reaches half the destination length.
        // Example: 2 to 5 pixels gives s0, average, average, then the tail s1, s1.
        dst[i] = step.e >= mid ? average(p, src[std::min(step.at + 1, srcLength - 1)]) : p;
    }
    // The tail copies the pixel the walk reached after the blended part.
    for (; i < dstLength; ++i)
        dst[i] = src[step.at];
}

void VideoFrame::ScaleRectAvg(const unsigned int* src, int srcWidth, int srcHeight,
                              unsigned int* dst, int dstWidth, int dstHeight) {
    if (!usable(src, srcWidth, srcHeight, dst, dstWidth, dstHeight))
        return;
    // current holds the row that is copied out, possibly blended; next holds the scaled row below,
    // so the swap can reuse it when the walk reaches that row.
    std::vector<unsigned int> current(static_cast<size_t>(dstWidth)), next(current.size());
    auto scaleRow = [&](int row, std::vector<unsigned int>& into) {
        ScaleLineAvg(src + area(row, srcWidth), srcWidth, into.data(), dstWidth);
    };
    const size_t rowBytes = current.size() * sizeof(unsigned int);
    Stepper step(srcHeight, dstHeight);
    const int mid = dstHeight / 2, tail = tailOf(srcHeight, dstHeight);
    // Source rows last scaled into each buffer and the row of the previous destination row.
    int currentRow = -1, nextRow = -1, previous = -1;
    int y = 0;
    for (; y < dstHeight - tail; ++y, step.advance()) {
        if (step.at != previous) {
            if (step.at == nextRow) {
                current.swap(next);
                nextRow = -1;
            } else {
                scaleRow(step.at, current);
            }
            currentRow = step.at;
        }
        const int below = std::min(step.at + 1, srcHeight - 1);
        // below != nextRow keeps a row from being scaled and blended in twice while the walk stays
        // on one source row.
        if (step.e >= mid && below != nextRow) {
            scaleRow(below, next);
            nextRow = below;
            for (size_t k = 0; k < current.size(); ++k)
                current[k] = average(current[k], next[k]);
        }
        std::memcpy(dst + area(y, dstWidth), current.data(), rowBytes);
        previous = step.at;
    }
    // The tail needs the row the walk ended on; it is scaled again unless current was last filled
    // from that row.
    if (tail > 0 && step.at != currentRow)
        scaleRow(step.at, current);
    // Example: 2 rows to 5 give r0, average, average, r1, r1, as ScaleLineAvg does along a row.
    for (; y < dstHeight; ++y)
        std::memcpy(dst + area(y, dstWidth), current.data(), rowBytes);
}
