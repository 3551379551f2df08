/*
 * Implements JPEGTransform twice over. With SSE2 the 8x8 block is held as sixteen four-lane
 * registers, v[r] carrying columns 0-3 of row r and v[8 + r] columns 4-7, and these are handed to
 * the JPEGKernels routines. Without SSE2 the same kernels run on single floats, a row or a column
 * at a time. Colour conversion goes through ColourTables in the one-lane build and through
 * double-precision lanes in the SSE2 build; both form the same truncated products, so pixels agree
 * between builds.
 */
#include "codec/jpegtransform.h"

#include <algorithm>

#include "codec/jpegkernels.h"

using namespace JPEGKernels;

namespace {

// Precomputed conversion terms. clamp is indexed by a channel value plus 384: entry i holds i -
// 384 held to 0..255. Its 1024 entries cover every sum pixel() forms, from 0 - 226 + 384 = 158 up
// to 255 + 225 + 384 = 864.
struct ColourTables {
    uint8_t clamp[1024];
    int redFromCr[256];
    int blueFromCb[256];
    // green = trunc(greenFromCb[Cb] - greenFromCr[Cr]): the two products of the conversion kept
    // apart, so that the sum is formed exactly as the formula forms it.
    double greenFromCb[256];
    double greenFromCr[256];

    ColourTables() {
        for (int i = 0; i < 1024; ++i)
            clamp[i] = uint8_t(std::min(std::max(i - 384, 0), 255));
        for (int i = 0; i < 256; ++i) {
            // int() cuts toward zero, so Cr 0 gives int(-179.456) = -179 and Cr 255 gives
            // int(178.054) = 178.
            redFromCr[i] = int((i - 128) * 1.402);
            blueFromCb[i] = int((i - 128) * 1.772);
            greenFromCb[i] = -0.34414 * (i - 128);
            greenFromCr[i] = 0.71414 * (i - 128);
        }
    }
};

// Built on the first call and shared by every later one.
const ColourTables& colourTables() {
    static const ColourTables tables;
    return tables;
}

} // namespace

uint32_t JPEGTransform::pixel(int luminance, int cb, int cr) {
    const ColourTables& t = colourTables();
    // The difference is cut once, not each product: Cb 0 and Cr 0 give int(44.04992 + 91.40992) =
    // 135.
    int green = int(t.greenFromCb[cb] - t.greenFromCr[cr]);
    // Each sum is shifted by 384 into clamp's range; luminance 100 with Cr 255 indexes 100 + 178 +
    // 384 = 662, so red clamps to 255. Red goes to bits 16-23, green to 8-15 and blue to 0-7,
    // leaving the top byte 0.
    return (uint32_t(t.clamp[luminance + t.redFromCr[cr] + 384]) << 16) |
           (uint32_t(t.clamp[luminance + green + 384]) << 8) |
           t.clamp[luminance + t.blueFromCb[cb] + 384];
}

#if defined(__SSE2__)

void JPEGTransform::forward(float* block) {
    // Each row is split into a left and a right four-lane half (v[r] and v[8 + r]), the layout
    // JPEGKernels::forward is given. The results are stored back row by row from the same layout.
    Quad v[16];
    for (int r = 0; r < 8; ++r) {
        v[r].v = _mm_loadu_ps(block + 8 * r);
        v[8 + r].v = _mm_loadu_ps(block + 8 * r + 4);
    }
    JPEGKernels::forward(v);
    for (int r = 0; r < 8; ++r) {
        _mm_storeu_ps(block + 8 * r, v[r].v);
        _mm_storeu_ps(block + 8 * r + 4, v[8 + r].v);
    }
}

void JPEGTransform::inverse(const int* coefficients, const float* dequantize, uint8_t* samples) {
    static const Constants<Quad> k = constants<Quad>(splat);
    Quad v[16];
    for (int r = 0; r < 8; ++r) {
        for (int half = 0; half < 2; ++half) {
            int at = 8 * r + 4 * half;
            __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + at));
            // Dequantisation happens while loading: each coefficient is converted to float and
            // multiplied by the factor in its own slot.
            v[8 * half + r].v = _mm_mul_ps(_mm_cvtepi32_ps(c), _mm_loadu_ps(dequantize + at));
        }
    }
    // Each half goes through inverse8 with the eight rows as its inputs, and again after
    // transpose. The second transpose brings the block back to row order for the stores below.
    inverse8(v, k);
    inverse8(v + 8, k);
    transpose(v);
    inverse8(v, k);
    inverse8(v + 8, k);
    transpose(v);

    // cvttps yields 0x80000000 for values outside the int range; holding lanes at +-65536 first
    // keeps each lane equal to what sample() computes.
    const __m128 low = _mm_set1_ps(-65536.0f);
    const __m128 high = _mm_set1_ps(65536.0f);
    const __m128i four = _mm_set1_epi32(4);
    const __m128i centre = _mm_set1_epi32(128);
    for (int r = 0; r < 8; ++r) {
        __m128i part[2];
        for (int half = 0; half < 2; ++half) {
            __m128 x = _mm_min_ps(_mm_max_ps(v[8 * half + r].v, low), high);
            // The output is truncated, 4 is added and it is shifted arithmetically by 3, then 128
            // is added. An output of 100 gives (100 + 4) >> 3 = 13, sample 141; an output of -5
            // gives -1, sample 127.
            __m128i s = _mm_srai_epi32(_mm_add_epi32(_mm_cvttps_epi32(x), four), 3);
            part[half] = _mm_add_epi32(s, centre);
        }
        // The saturating packs clamp to 0..255.
        __m128i words = _mm_packs_epi32(part[0], part[1]);
        // words holds the row's eight samples twice; only the low eight bytes are stored.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(samples + 8 * r),
                         _mm_packus_epi16(words, words));
    }
}

namespace {

// One row of eight pixels: the same double-precision products and cuts as the colour tables
// hold, two lanes at a time; the saturating packs clamp to 0..255.
inline void rowToPixels(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, uint32_t* out,
                        __m128i top) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i centre = _mm_set1_epi16(128);
    // Bytes are widened to 16 bits with zeros; chroma then has 128 taken off, so its lanes are
    // signed, in -128..127.
    __m128i y = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(luma)), zero);
    __m128i cb = _mm_sub_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blue)), zero), centre);
    __m128i cr = _mm_sub_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(red)), zero), centre);
    // Signed 32-bit lanes: pixels 0-3 and 4-7.
    __m128i cb32[2] = {_mm_srai_epi32(_mm_unpacklo_epi16(cb, cb), 16),
                       _mm_srai_epi32(_mm_unpackhi_epi16(cb, cb), 16)};
    __m128i cr32[2] = {_mm_srai_epi32(_mm_unpacklo_epi16(cr, cr), 16),
                       _mm_srai_epi32(_mm_unpackhi_epi16(cr, cr), 16)};
    const __m128d kRed = _mm_set1_pd(1.402);
    const __m128d kBlue = _mm_set1_pd(1.772);
    const __m128d kGreenBlue = _mm_set1_pd(-0.34414);
    const __m128d kGreenRed = _mm_set1_pd(0.71414);
    __m128i redOffset[2], greenOffset[2], blueOffset[2];
    for (int h = 0; h < 2; ++h) {
        __m128i r2[2], g2[2], b2[2];
        for (int q = 0; q < 2; ++q) {
            // Lanes 2q and 2q + 1 of this half.
            __m128d dcb = _mm_cvtepi32_pd(q ? _mm_srli_si128(cb32[h], 8) : cb32[h]);
            __m128d dcr = _mm_cvtepi32_pd(q ? _mm_srli_si128(cr32[h], 8) : cr32[h]);
            // cvttpd cuts toward zero as int() does in the tables, and green forms both products
            // before its single cut, exactly as pixel() does. Two results land in the low lanes,
            // and the unpacks below join q 0 and q 1 into four.
            r2[q] = _mm_cvttpd_epi32(_mm_mul_pd(dcr, kRed));
            b2[q] = _mm_cvttpd_epi32(_mm_mul_pd(dcb, kBlue));
            g2[q] = _mm_cvttpd_epi32(
                _mm_sub_pd(_mm_mul_pd(dcb, kGreenBlue), _mm_mul_pd(dcr, kGreenRed)));
        }
        redOffset[h] = _mm_unpacklo_epi64(r2[0], r2[1]);
        greenOffset[h] = _mm_unpacklo_epi64(g2[0], g2[1]);
        blueOffset[h] = _mm_unpacklo_epi64(b2[0], b2[1]);
    }
    auto channel = [&](const __m128i* offset) {
        // Offsets lie within -226..225, so packs_epi32 never saturates and the 16-bit add cannot
        // overflow; packus then clamps to 0..255 as clamp[] does.
        __m128i sum = _mm_add_epi16(y, _mm_packs_epi32(offset[0], offset[1]));
        return _mm_packus_epi16(sum, sum);
    };
    __m128i r = channel(redOffset);
    __m128i g = channel(greenOffset);
    __m128i b = channel(blueOffset);
    // Interleaving b with g and r with zero, then joining the two by 16 bits, gives the bytes B G
    // R 0 per pixel, which in little-endian order is 0x00RRGGBB. The low unpack holds pixels 0-3
    // and the high one pixels 4-7.
    __m128i blueGreen = _mm_unpacklo_epi8(b, g);
    __m128i redZero = _mm_unpacklo_epi8(r, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(_mm_unpacklo_epi16(blueGreen, redZero), top));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4),
                     _mm_or_si128(_mm_unpackhi_epi16(blueGreen, redZero), top));
}

} // namespace

void JPEGTransform::toPixels(const uint8_t* luma, const uint8_t* blue, const uint8_t* red,
                             uint32_t* out, long stride, uint32_t top) {
    // top is splat into every lane once for all eight rows.
    const __m128i topLanes = _mm_set1_epi32(int(top));
    for (int r = 0; r < 8; ++r)
        rowToPixels(luma + 8 * r, blue + 8 * r, red + 8 * r, out + r * stride, topLanes);
}

#else

void JPEGTransform::forward(float* block) {
    static const Constants<float> k = constants<float>(splat);
    // Rows are transformed in place first; then each column is gathered into line, transformed and
    // scattered back.
    float line[8];
    for (int r = 0; r < 8; ++r)
        forward8(block + 8 * r, k);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r)
            line[r] = block[8 * r + c];
        forward8(line, k);
        for (int r = 0; r < 8; ++r)
            block[8 * r + c] = line[r];
    }
}

void JPEGTransform::inverse(const int* coefficients, const float* dequantize, uint8_t* samples) {
    static const Constants<float> k = constants<float>(splat);
    // Columns are transformed first, with dequantisation folded into the gather, then rows, then
    // each output goes through sample(). This is the order the four-lane build also uses.
    float block[64];
    float line[8];
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r)
            line[r] = float(coefficients[8 * r + c]) * dequantize[8 * r + c];
        inverse8(line, k);
        for (int r = 0; r < 8; ++r)
            block[8 * r + c] = line[r];
    }
    for (int r = 0; r < 8; ++r) {
        float* row = block + 8 * r;
        inverse8(row, k);
        for (int c = 0; c < 8; ++c)
            samples[8 * r + c] = sample(row[c]);
    }
}

void JPEGTransform::toPixels(const uint8_t* luma, const uint8_t* blue, const uint8_t* red,
                             uint32_t* out, long stride, uint32_t top) {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            out[r * stride + c] = pixel(luma[8 * r + c], blue[8 * r + c], red[8 * r + c]) | top;
}

#endif
