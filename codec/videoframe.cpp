#include "codec/videoframe.h"

#include "codec/pixelmath.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using pixelmath::area;

namespace {

// Clamps the fixed-point results of the YUY2 conversions, indexed from -320 to 575; the
// conversions' results stay inside that range for every input byte.
struct ClipTable {
    static constexpr int kLow = -320;
    int values[896];
    constexpr ClipTable() : values() {
        for (int i = 0; i < 896; ++i) {
            int v = i + kLow;
            values[i] = v < 0 ? 0 : (v > 255 ? 255 : v);
        }
    }
    int operator[](int i) const { return values[i - kLow]; }
};
constexpr ClipTable clip;

unsigned int yuvPixel(int y, int u, int v) {
    int luma = 76309 * y - 1188176;
    int r = clip[(luma + 104595 * (v - 128)) >> 16];
    int g = clip[(luma - 25625 * (u - 128) - 53281 * (v - 128)) >> 16];
    int b = clip[(luma + 132252 * (u - 128)) >> 16];
    return pixelmath::rgb(r, g, b);
}

// Red and blue spread into the two 32-bit halves of a 64-bit value, so that both channels go
// through one multiplication without carries between them.
constexpr uint64_t kSpreadMask = 0x000000FF000000FFull;
inline uint64_t spreadRB(unsigned int p) {
    return (static_cast<uint64_t>(p & 0xFF0000) << 16) | (p & 0xFF);
}
inline unsigned int joinRB(uint64_t rb) {
    return static_cast<unsigned int>((rb >> 16) & 0xFF0000) | static_cast<unsigned int>(rb & 0xFF);
}

// floor((a * (65536 - f) + b * f) / 65536) per channel, which equals a + floor((b - a) * f /
// 65536).
inline uint64_t lerpRB(uint64_t a, uint64_t b, uint32_t f) {
    return ((a * (65536 - f) + b * f) >> 16) & kSpreadMask;
}
inline uint32_t lerp8(uint32_t a, uint32_t b, uint32_t f) {
    return (a * (65536 - f) + b * f) >> 16;
}

// out = a + floor((b - a) * f / 65536) per channel, for rows of pixels whose top byte is 0.
void blendRows(const unsigned int* a, const unsigned int* b, unsigned int* out, int n, uint32_t f) {
    int k = 0;
#ifdef __SSE2__
    // Signed 16-bit lanes: the high half of d * f is floor(d * f / 65536) when f reads as a
    // signed number; a weight of 32768 or more reads as f - 65536, which takes d off again.
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(static_cast<short>(static_cast<uint16_t>(f)));
    const bool wraps = f >= 32768;
    for (; k + 4 <= n; k += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
        __m128i lo = _mm_unpacklo_epi8(pa, zero), hi = _mm_unpackhi_epi8(pa, zero);
        const __m128i dlo = _mm_sub_epi16(_mm_unpacklo_epi8(pb, zero), lo);
        const __m128i dhi = _mm_sub_epi16(_mm_unpackhi_epi8(pb, zero), hi);
        __m128i plo = _mm_mulhi_epi16(dlo, weight), phi = _mm_mulhi_epi16(dhi, weight);
        if (wraps) {
            plo = _mm_add_epi16(plo, dlo);
            phi = _mm_add_epi16(phi, dhi);
        }
        lo = _mm_add_epi16(lo, plo);
        hi = _mm_add_epi16(hi, phi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; k < n; ++k)
        out[k] = joinRB(lerpRB(spreadRB(a[k]), spreadRB(b[k]), f)) |
                 (lerp8((a[k] >> 8) & 0xFF, (b[k] >> 8) & 0xFF, f) << 8);
}

constexpr uint64_t kMaxReciprocal = 65536;

// Walks the Bresenham counter that shrinks n source indices onto m destination indices and
// records how many source indices each destination index takes.
std::vector<int> shrinkBlockSizes(int n, int m) {
    std::vector<int> sizes(static_cast<size_t>(m), 0);
    int d = 0;
    long long e = 2LL * m - n - 2;
    for (int i = 0; i < n; ++i) {
        if (d < m)
            ++sizes[static_cast<size_t>(d)];
        if (e >= 0) {
            ++d;
            e += 2 - 2LL * n;
        }
        e += 2LL * m - 2;
    }
    return sizes;
}

// Gives out the count of a w x h picture about to be read from data; false when there is
// nothing to read (no data: out is left alone; no pixels: out is emptied).
bool preparePixels(const unsigned char* data, int w, int h, Array<unsigned int, int>& out) {
    if (!data)
        return false;
    if (w <= 0 || h <= 0) {
        out.setCount(0);
        return false;
    }
    out.setCount(w * h);
    return true;
}

// Blocks of up to kMaxPackedBlock pixels keep their sums packed: red and blue in the two 16-bit
// halves of one 32-bit sum, green in bits 8 to 23 of another; no sum can carry into the next.
constexpr int kMaxPackedBlock = 256;

// Adds (or, for the first row of a block, assigns) each destination column's block of one source
// row to its packed sums.
template <int Width>
void addBlocks(const unsigned int* s, uint32_t* rb, uint32_t* g, size_t dw, bool first) {
    for (size_t x = 0; x < dw; ++x, s += Width) {
        uint32_t sumRB = 0, sumG = 0;
        for (int j = 0; j < Width; ++j) {
            sumRB += s[j] & 0xFF00FF;
            sumG += s[j] & 0xFF00;
        }
        rb[x] = first ? sumRB : rb[x] + sumRB;
        g[x] = first ? sumG : g[x] + sumG;
    }
}

void addBlocks(const unsigned int* s, const std::vector<int>& cols, uint32_t* rb, uint32_t* g,
               bool first) {
    for (size_t x = 0; x < cols.size(); ++x) {
        uint32_t sumRB = 0, sumG = 0;
        for (int j = cols[x]; j > 0; --j, ++s) {
            sumRB += *s & 0xFF00FF;
            sumG += *s & 0xFF00;
        }
        rb[x] = first ? sumRB : rb[x] + sumRB;
        g[x] = first ? sumG : g[x] + sumG;
    }
}

// Channel sums below 65536 over n <= kMaxPackedBlock pixels: sum / n == (sum * ceil(2^32 / n))
// >> 32.
void shrinkPacked(const unsigned int* src, int srcWidth, unsigned int* dst, int dstWidth,
                  const std::vector<int>& cols, const std::vector<int>& rows, int maxCount) {
    std::vector<uint64_t> reciprocals(static_cast<size_t>(maxCount) + 1, 0);
    for (size_t n = 1; n < reciprocals.size(); ++n)
        reciprocals[n] = ((uint64_t(1) << 32) + n - 1) / n;
    const size_t dw = static_cast<size_t>(dstWidth);
    const bool pairs = std::all_of(cols.begin(), cols.end(), [](int c) { return c == 2; });
    std::vector<uint32_t> rb(dw), g(dw);
    const unsigned int* row = src;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (int k = 0; k < rows[y]; ++k, row += srcWidth) {
            if (pairs)
                addBlocks<2>(row, rb.data(), g.data(), dw, k == 0);
            else
                addBlocks(row, cols, rb.data(), g.data(), k == 0);
        }
        unsigned int* d = dst + y * dw;
        for (size_t x = 0; x < dw; ++x) {
            const uint64_t m = reciprocals[static_cast<size_t>(cols[x] * rows[y])];
            const uint64_t r = ((rb[x] >> 16) * m) >> 32, b = ((rb[x] & 0xFFFF) * m) >> 32;
            const uint64_t gr = ((g[x] >> 8) * m) >> 32;
            d[x] = static_cast<unsigned int>((r << 16) | (gr << 8) | b);
        }
    }
}

// Blocks of any size: 64-bit sums, divided exactly through a multiplication while the count
// allows (n <= kMaxReciprocal and sums below 256 n: (sum * ceil(2^40 / n)) >> 40 == sum / n).
void shrinkWide(const unsigned int* src, int srcWidth, unsigned int* dst, int dstWidth,
                const std::vector<int>& cols, const std::vector<int>& rows) {
    const size_t dw = static_cast<size_t>(dstWidth);
    std::vector<uint64_t> sumR(dw), sumG(dw), sumB(dw);
    const unsigned int* row = src;
    for (size_t y = 0; y < rows.size(); ++y) {
        std::fill(sumR.begin(), sumR.end(), 0);
        std::fill(sumG.begin(), sumG.end(), 0);
        std::fill(sumB.begin(), sumB.end(), 0);
        for (int k = 0; k < rows[y]; ++k, row += srcWidth) {
            const unsigned int* s = row;
            for (size_t x = 0; x < dw; ++x) {
                uint64_t rb = 0, g = 0;
                for (int j = cols[x]; j > 0; --j, ++s) {
                    rb += spreadRB(*s);
                    g += *s & 0xFF00;
                }
                sumR[x] += rb >> 32;
                sumG[x] += g >> 8;
                sumB[x] += rb & 0xFFFFFFFF;
            }
        }
        unsigned int* d = dst + y * dw;
        for (size_t x = 0; x < dw; ++x) {
            const uint64_t n = static_cast<uint64_t>(cols[x]) * rows[y];
            uint64_t r = sumR[x], g = sumG[x], b = sumB[x];
            if (n == 0) {
                r = g = b = 0;
            } else if (n <= kMaxReciprocal) {
                const uint64_t m = ((uint64_t(1) << 40) + n - 1) / n;
                r = (r * m) >> 40;
                g = (g * m) >> 40;
                b = (b * m) >> 40;
            } else {
                r /= n;
                g /= n;
                b /= n;
            }
            d[x] = pixelmath::rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
        }
    }
}

} // namespace

// ---- Storage ----

void VideoFrame::setPixels(const unsigned int* src, int w, int h) {
    if (!src || w < 0 || h < 0)
        return;
    pixels.setCount(w * h);
    width = w;
    height = h;
    if (w * h > 0)
        std::memmove(pixels.items, src, area(w, h) * sizeof(unsigned int));
}

void VideoFrame::clear(unsigned int colour) {
    if (pixels.count > 0)
        std::fill_n(pixels.items, pixels.count, colour);
}

void VideoFrame::ensureSize(int w, int h, unsigned int colour) {
    if (width == w && height == h && pixels.count == w * h)
        return;
    pixels.setCount(w * h);
    width = w;
    height = h;
    clear(colour);
}

unsigned int VideoFrame::getPixel(const unsigned int* buffer, int w, int h, int x, int y) {
    if (!buffer || x < 0 || y < 0 || x >= w || y >= h)
        return 0;
    return buffer[static_cast<size_t>(y) * w + x];
}

void VideoFrame::setPixel(unsigned int* buffer, int w, int h, int x, int y, unsigned int colour) {
    if (buffer && x >= 0 && y >= 0 && x < w && y < h)
        buffer[static_cast<size_t>(y) * w + x] = colour;
}

void VideoFrame::copy(unsigned int* dst, int dstWidth, int dstHeight, const unsigned int* src,
                      int srcWidth, int srcHeight, int dstX, int dstY, int copyWidth,
                      int copyHeight, int srcX, int srcY) {
    if (!dst || !src || srcWidth == 0 || srcHeight == 0)
        return;
    if (dstX > dstWidth || dstY > dstHeight)
        return;
    // A corner before the start of its buffer moves onto it, taking the other corner and the
    // size along; a block running past the end is cut there.
    auto raise = [](int& corner, int& other, int& size) {
        if (corner < 0) {
            size += corner;
            other -= corner;
            corner = 0;
        }
    };
    auto cut = [](int corner, int& size, int limit) {
        if (corner + size > limit)
            size = limit - corner;
    };
    raise(dstX, srcX, copyWidth);
    raise(dstY, srcY, copyHeight);
    cut(dstX, copyWidth, dstWidth);
    cut(dstY, copyHeight, dstHeight);
    if (srcX >= srcWidth || srcY >= srcHeight)
        return;
    raise(srcX, dstX, copyWidth);
    raise(srcY, dstY, copyHeight);
    cut(srcX, copyWidth, srcWidth);
    cut(srcY, copyHeight, srcHeight);
    if (copyWidth <= 0 || copyHeight <= 0)
        return;
    const size_t rowBytes = static_cast<size_t>(copyWidth) * sizeof(unsigned int);
    for (int k = 0; k < copyHeight; ++k)
        std::memmove(dst + static_cast<size_t>(dstY + k) * dstWidth + dstX,
                     src + static_cast<size_t>(srcY + k) * srcWidth + srcX, rowBytes);
}

void VideoFrame::flipXAxis(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        unsigned int* row = buffer + static_cast<size_t>(y) * w;
        std::reverse(row, row + w);
    }
}

void VideoFrame::flipYAxis(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
        unsigned int* a = buffer + static_cast<size_t>(top) * w;
        std::swap_ranges(a, a + w, buffer + static_cast<size_t>(bottom) * w);
    }
}

// ---- Device bitmaps and YUY2 ----

void VideoFrame::setBitmapPixels(const unsigned char* data, int w, int h,
                                 unsigned char bitsPerPixel, int compression,
                                 Array<unsigned int, int>& out) {
    if (!preparePixels(data, w, h, out))
        return;
    unsigned int* o = out.items;
    if (compression == kCompressionYUY2 && bitsPerPixel == 16) {
        convertYUY2toRGB(data, o, w, h);
        flipYAxis(o, w, h);
        return;
    }
    // Device bitmaps are stored bottom row first: source row y becomes output row h - 1 - y.
    switch (bitsPerPixel) {
    case 16: {
        const size_t stride = (static_cast<size_t>(w) * 2 + 3) & ~size_t(3);
        for (int y = 0; y < h; ++y) {
            const unsigned char* s = data + stride * y;
            unsigned int* d = o + static_cast<size_t>(h - 1 - y) * w;
            for (int x = 0; x < w; ++x, s += 2) {
                unsigned int v = s[0] | (s[1] << 8);
                d[x] = ((v << 8) & 0xF80000) | ((v << 5) & 0xFC00) | ((v & 0x1F) << 3);
            }
        }
        break;
    }
    case 24: {
        const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
        for (int y = 0; y < h; ++y) {
            const unsigned char* s = data + stride * y;
            unsigned int* d = o + static_cast<size_t>(h - 1 - y) * w;
            for (int x = 0; x < w; ++x, s += 3)
                d[x] = (static_cast<unsigned int>(s[2]) << 16) | (s[1] << 8) | s[0];
        }
        break;
    }
    case 32:
        for (int y = 0; y < h; ++y)
            std::memcpy(o + static_cast<size_t>(h - 1 - y) * w, data + area(w, y) * 4,
                        static_cast<size_t>(w) * 4);
        break;
    default:
        // Nothing to convert; the earlier contents are turned over all the same.
        flipYAxis(o, w, h);
        break;
    }
}

void VideoFrame::convertYUY2toRGB(const unsigned char* data, unsigned int* out, int w, int h) {
    if (!data || !out || w <= 0 || h <= 0)
        return;
    const int pairs = w / 2;
    for (int i = 0; i < h; ++i) {
        const unsigned char* s = data + area(h - 1 - i, w) * 2;
        unsigned int* d = out + area(i, w);
        int prevU = 128, prevV = 128;
        for (int k = 0; k < pairs; ++k, s += 4) {
            int u = s[1], v = s[3];
            // The first pixel of a pair sits between the chroma of this pair and the one before.
            int u0 = k == 0 ? u : (prevU + u) >> 1;
            int v0 = k == 0 ? v : (prevV + v) >> 1;
            d[2 * k] = yuvPixel(s[0], u0, v0);
            d[2 * k + 1] = yuvPixel(s[2], u, v);
            prevU = u;
            prevV = v;
        }
        if (w & 1) // a lone last pixel has only its luma; it keeps the chroma before it
            d[w - 1] = yuvPixel(s[0], prevU, prevV);
    }
}

void VideoFrame::convertRGBtoYUY2(const unsigned int* pixels, unsigned char* out, int w, int h) {
    if (!pixels || !out || w <= 0 || h <= 0)
        return;
    auto luma = [](int r, int g, int b) {
        return (16829 * r + 33039 * g + 6416 * b + 0x108000) >> 16;
    };
    for (int i = 0; i < h; ++i) {
        const unsigned int* s = pixels + area(h - 1 - i, w);
        unsigned char* d = out + area(i, w) * 2;
        for (int k = 0; k < w; k += 2) {
            unsigned int p0 = s[k], p1 = k + 1 < w ? s[k + 1] : s[k];
            int r0 = p0 & 0xFF, g0 = (p0 >> 8) & 0xFF, b0 = (p0 >> 16) & 0xFF;
            int r1 = p1 & 0xFF, g1 = (p1 >> 8) & 0xFF, b1 = (p1 >> 16) & 0xFF;
            int y0 = luma(r0, g0, b0), y1 = luma(r1, g1, b1);
            int e = (y0 + y1 - 32) * 38155;
            int u = clip[(((((b0 + b1) << 15) - e) >> 10) * 507 + 0x808000) >> 16];
            int v = clip[(((((r0 + r1) << 15) - e) >> 10) * 642 + 0x808000) >> 16];
            *d++ = static_cast<unsigned char>(y0);
            *d++ = static_cast<unsigned char>(u);
            if (k + 1 < w) {
                *d++ = static_cast<unsigned char>(y1);
                *d++ = static_cast<unsigned char>(v);
            }
        }
    }
}

// ---- Packed three-byte forms ----

namespace {
void packPixels(const unsigned int* pixels, int w, int h, ByteArray& out, bool bgr) {
    if (w <= 0 || h <= 0) {
        out.setCount(0);
        return;
    }
    if (!pixels)
        return;
    const size_t n = area(w, h);
    out.setCount(static_cast<int>(n * 3));
    unsigned char* d = out.items;
    const int first = bgr ? 0 : 16, last = bgr ? 16 : 0;
    for (size_t i = 0; i < n; ++i, d += 3) {
        d[0] = static_cast<unsigned char>(pixels[i] >> first);
        d[1] = static_cast<unsigned char>(pixels[i] >> 8);
        d[2] = static_cast<unsigned char>(pixels[i] >> last);
    }
}

void unpackPixels(const unsigned char* data, size_t n, unsigned int* out) {
    for (size_t i = 0; i < n; ++i, data += 3)
        out[i] = (static_cast<unsigned int>(data[0]) << 16) | (data[1] << 8) | data[2];
}
} // namespace

void VideoFrame::compactFrame(ByteArray& out) const {
    packPixels(pixels.items, width, height, out, false);
}

void VideoFrame::compactFrameBGR(ByteArray& out) const {
    packPixels(pixels.items, width, height, out, true);
}

void VideoFrame::compactFrame(const unsigned int* pixels, int w, int h, ByteArray& out) {
    packPixels(pixels, w, h, out, false);
}

void VideoFrame::compactFrameBGR(const unsigned int* pixels, int w, int h, ByteArray& out) {
    packPixels(pixels, w, h, out, true);
}

void VideoFrame::uncompactFrame(const unsigned char* data, int w, int h,
                                Array<unsigned int, int>& out) {
    if (preparePixels(data, w, h, out))
        unpackPixels(data, area(w, h), out.items);
}

void VideoFrame::uncompactFrame(const unsigned char* data, int w, int h) {
    if (!data || w < 0 || h < 0)
        return;
    width = w;
    height = h;
    pixels.setCount(w * h);
    unpackPixels(data, area(w, h), pixels.items);
}

// ---- Scaling ----

void VideoFrame::stretchPixels(int newWidth, int newHeight) {
    if (newWidth < 0 || newHeight < 0 || (newWidth == width && newHeight == height))
        return;
    const int n = newWidth * newHeight;
    tempPixels.setCount(n);
    // The scalers leave pixels unwritten when the source is empty, and the averaging shrink
    // writes only as many rows as the source has; those pixels must come out black, not as
    // whatever the scratch buffer held.
    if (n > 0 && (width <= 0 || height <= 0 || newHeight > height))
        std::fill_n(tempPixels.items, n, 0u);
    stretchPixels(pixels.items, width, height, tempPixels.items, newWidth, newHeight);
    width = newWidth;
    height = newHeight;
    pixels.setCount(n);
    if (n > 0)
        std::memcpy(pixels.items, tempPixels.items, static_cast<size_t>(n) * sizeof(unsigned int));
}

void VideoFrame::stretchPixels(const unsigned int* src, int w, int h) {
    stretchPixels(src, w, h, pixels.items, width, height);
}

void VideoFrame::stretchPixels(const unsigned int* src, int srcWidth, int srcHeight,
                               unsigned int* dst, int dstWidth, int dstHeight) {
    if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
        return;
    if (srcWidth == dstWidth && srcHeight == dstHeight) {
        std::memcpy(dst, src, area(srcWidth, srcHeight) * sizeof(unsigned int));
        return;
    }
    if (dstWidth > srcWidth || dstWidth * 100 / srcWidth >= 60)
        zoom(src, srcWidth, srcHeight, dst, dstWidth, dstHeight, true);
    else
        shrinkPixels(src, srcWidth, srcHeight, dst, dstWidth, dstHeight);
}

void VideoFrame::zoom(const unsigned int* src, int srcWidth, int srcHeight, unsigned int* dst,
                      int dstWidth, int dstHeight, bool smooth) {
    if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
        return;
    // 16.16 steps; the smooth walk spans one pixel less so that its neighbours stay inside.
    auto stepOf = [smooth](int s, int d) {
        float span = static_cast<float>(smooth ? s - 1 : s);
        return static_cast<long long>(static_cast<double>(span) * 65536.0 /
                                      static_cast<double>(static_cast<float>(d)));
    };
    // For each destination column (row): the source column (row) and the 16-bit fraction that
    // the step table carried into it.
    auto walk = [](int count, long long step, std::vector<int>& position,
                   std::vector<uint32_t>& fraction) {
        position.resize(static_cast<size_t>(count));
        fraction.resize(static_cast<size_t>(count));
        long long entry = 0, pos = 0;
        for (int k = 0; k < count; ++k) {
            position[static_cast<size_t>(k)] = static_cast<int>(pos);
            fraction[static_cast<size_t>(k)] = static_cast<uint32_t>(entry & 0xFFFF);
            entry = (entry & 0xFFFF) + step;
            pos += entry >> 16;
        }
    };
    std::vector<int> colX, rowY;
    std::vector<uint32_t> colF, rowF;
    walk(dstWidth, stepOf(srcWidth, dstWidth), colX, colF);
    walk(dstHeight, stepOf(srcHeight, dstHeight), rowY, rowF);

    if (!smooth) {
        for (int i = 0; i < dstHeight; ++i) {
            const unsigned int* s = src + area(rowY[static_cast<size_t>(i)], srcWidth);
            unsigned int* d = dst + area(i, dstWidth);
            for (int k = 0; k < dstWidth; ++k)
                d[k] = s[colX[static_cast<size_t>(k)]];
        }
        return;
    }

    // The interpolation is separable: each source row is interpolated across once, into a row
    // of the destination's width, and each destination row blends the two rows it lies between.
    // A source one pixel wide (high) is its own right (lower) neighbour.
    std::vector<int> right(static_cast<size_t>(dstWidth));
    for (int k = 0; k < dstWidth; ++k)
        right[static_cast<size_t>(k)] = colX[static_cast<size_t>(k)] + 1 < srcWidth ? 1 : 0;
#ifdef __SSE2__
    // Per destination column, its weight in each of the four 16-bit lanes of a pixel, and a mask
    // over the lanes of weights that read as negative (see blendRows).
    std::vector<uint16_t> weights(4 * static_cast<size_t>(dstWidth)), wraps(weights.size());
    for (size_t k = 0; k < colF.size(); ++k)
        for (size_t lane = 0; lane < 4; ++lane) {
            weights[4 * k + lane] = static_cast<uint16_t>(colF[k]);
            wraps[4 * k + lane] = colF[k] >= 32768 ? 0xFFFF : 0;
        }
#endif
    auto across = [&](int sy, unsigned int* out) {
        const unsigned int* s = src + area(sy, srcWidth);
        int k = 0;
#ifdef __SSE2__
        // With two or more source columns every right neighbour lies inside the row, so a
        // pixel and its neighbour load as one 64-bit read.
        if (srcWidth >= 2) {
            const __m128i zero = _mm_setzero_si128(), colours = _mm_set1_epi32(0xFFFFFF);
            auto pair = [&](int j) {
                const __m128i q0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + colX[j]));
                const __m128i q1 =
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + colX[j + 1]));
                const __m128i both = _mm_unpacklo_epi32(q0, q1); // left j, j + 1, right j, j + 1
                const __m128i a = _mm_unpacklo_epi8(both, zero);
                const __m128i d = _mm_sub_epi16(_mm_unpackhi_epi8(both, zero), a);
                const __m128i w =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weights[4 * j]));
                const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&wraps[4 * j]));
                return _mm_add_epi16(a, _mm_add_epi16(_mm_mulhi_epi16(d, w), _mm_and_si128(d, m)));
            };
            for (; k + 4 <= dstWidth; k += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                                 _mm_and_si128(_mm_packus_epi16(pair(k), pair(k + 2)), colours));
        }
#endif
        for (; k < dstWidth; ++k) {
            const int x = colX[static_cast<size_t>(k)];
            const uint32_t fx = colF[static_cast<size_t>(k)];
            const unsigned int c0 = s[x], c1 = s[x + right[static_cast<size_t>(k)]];
            out[k] = joinRB(lerpRB(spreadRB(c0), spreadRB(c1), fx)) |
                     (lerp8((c0 >> 8) & 0xFF, (c1 >> 8) & 0xFF, fx) << 8);
        }
    };
    std::vector<unsigned int> upper(static_cast<size_t>(dstWidth)), lower(upper.size());
    int upperRow = -1, lowerRow = -1;
    for (int i = 0; i < dstHeight; ++i) {
        const int sy = rowY[static_cast<size_t>(i)];
        const int below = sy + 1 < srcHeight ? sy + 1 : sy;
        if (sy != upperRow) {
            if (sy == lowerRow)
                upper.swap(lower);
            else
                across(sy, upper.data());
            upperRow = sy;
        }
        if (below != lowerRow) {
            if (below == upperRow)
                lower = upper;
            else
                across(below, lower.data());
            lowerRow = below;
        }
        blendRows(upper.data(), lower.data(), dst + area(i, dstWidth), dstWidth,
                  rowF[static_cast<size_t>(i)]);
    }
}

void VideoFrame::shrinkPixels(const unsigned int* src, int srcWidth, int srcHeight,
                              unsigned int* dst, int dstWidth, int dstHeight) {
    if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
        return;
    // Blocks of source columns per destination column, and of source rows per destination row,
    // from the two Bresenham counters.
    const std::vector<int> cols = shrinkBlockSizes(srcWidth, dstWidth);
    std::vector<int> rows;
    {
        long long r = static_cast<long long>(dstHeight) - srcHeight;
        int inBlock = 0;
        for (int y = 0; y < srcHeight; ++y) {
            ++inBlock;
            if (r >= 0) {
                rows.push_back(inBlock);
                inBlock = 0;
                r += 2 - 2LL * srcHeight;
            }
            r += 2LL * dstHeight - 2;
        }
        if (inBlock > 0)
            rows.push_back(inBlock);
        if (rows.size() > static_cast<size_t>(dstHeight))
            rows.resize(static_cast<size_t>(dstHeight));
    }
    const int maxCol = *std::max_element(cols.begin(), cols.end());
    const int maxRow = *std::max_element(rows.begin(), rows.end());
    if (static_cast<long long>(maxCol) * maxRow <= kMaxPackedBlock)
        shrinkPacked(src, srcWidth, dst, dstWidth, cols, rows, maxCol * maxRow);
    else
        shrinkWide(src, srcWidth, dst, dstWidth, cols, rows);
}

void VideoFrame::shrinkHalf() {
    const int hw = width / 2, hh = height / 2;
    if (height >= 2) {
        tempPixels.setCount(hw * hh);
        shrinkHalf(tempPixels.items, pixels.items, width, height);
    }
    pixels.setCount(hw * hh);
    if (hw * hh > 0)
        std::memcpy(pixels.items, tempPixels.items, area(hw, hh) * sizeof(unsigned int));
    width = hw;
    height = hh;
}

void VideoFrame::shrinkHalf(unsigned int* dst, const unsigned int* src, int w, int h) {
    if (!dst || !src || w < 2 || h < 2)
        return;
    const int hw = w / 2, hh = h / 2;
    for (int y = 0; y < hh; ++y) {
        const unsigned int* r0 = src + area(2 * y, w);
        const unsigned int* r1 = r0 + w;
        unsigned int* d = dst + area(y, hw);
        for (int x = 0; x < hw; ++x)
            d[x] = pixelmath::average(pixelmath::average(r0[2 * x], r0[2 * x + 1]),
                                      pixelmath::average(r1[2 * x], r1[2 * x + 1]));
    }
}

// ---- Colour reductions ----

namespace {
template <unsigned int Keep, unsigned int Fill>
void reduceChannels(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    const size_t n = area(w, h);
    for (size_t i = 0; i < n; ++i)
        buffer[i] = (buffer[i] & Keep) | Fill;
}

// (s * 1366) >> 16 equals s / 48 for every channel sum s from 0 to 765.
constexpr bool divisionBy48Holds() {
    for (int s = 0; s <= 765; ++s)
        if (((s * 1366) >> 16) != s / 48)
            return false;
    return true;
}
static_assert(divisionBy48Holds(), "grey level division");
} // namespace

void VideoFrame::decreaseColors15bit(unsigned int* buffer, int w, int h) {
    reduceChannels<0xF8F8F8, 0x070707>(buffer, w, h);
}

void VideoFrame::decreaseColors12bit(unsigned int* buffer, int w, int h) {
    reduceChannels<0xF0F0F0, 0x0F0F0F>(buffer, w, h);
}

void VideoFrame::decreaseColors9bit(unsigned int* buffer, int w, int h) {
    reduceChannels<0xE0E0E0, 0x1F1F1F>(buffer, w, h);
}

void VideoFrame::makeGray16Levels(unsigned int* buffer, int w, int h) {
    if (!buffer || w <= 0 || h <= 0)
        return;
    const size_t n = area(w, h);
    size_t i = 0;
#ifdef __SSE2__
    const __m128i low = _mm_set1_epi32(0xFF), factor = _mm_set1_epi32(1366);
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer + i));
        const __m128i sum = _mm_add_epi32(_mm_and_si128(p, low),
                                          _mm_add_epi32(_mm_and_si128(_mm_srli_epi32(p, 8), low),
                                                        _mm_and_si128(_mm_srli_epi32(p, 16), low)));
        // The sums fit the low 16-bit lane of each 32-bit one, whose high lane is 0: the pairwise
        // multiply-add is a plain 32-bit product.
        const __m128i level = _mm_srli_epi32(_mm_madd_epi16(sum, factor), 16);
        const __m128i twice = _mm_or_si128(level, _mm_slli_epi32(level, 4));
        const __m128i grey =
            _mm_or_si128(twice, _mm_or_si128(_mm_slli_epi32(twice, 8), _mm_slli_epi32(twice, 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + i), grey);
    }
#endif
    for (; i < n; ++i) {
        const unsigned int p = buffer[i];
        const unsigned int s = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        const unsigned int twice = ((s * 1366) >> 16) * 0x11;
        buffer[i] = twice | (twice << 8) | (twice << 16);
    }
}
