// JPEGEncoder's block step and JPEGDecoder's inverse transform on eight lanes, for processors with
// AVX2 and FMA; compiled with them on its own and called only after the processor said it has
// them. Everything here but the entry points has internal linkage, so no function built for AVX2
// can stand in for another translation unit's copy of it. The transforms and the quantisation
// fuse no multiply-add (the file is built without contraction): every lane performs the same
// single-precision operations in the same order as the four-lane and the one-lane forms, so the
// coefficients and samples are the same. Only the encoder's colour conversion fuses, where every
// result is exact either way.

#include "codec/jpegblockavx2.h"

#if defined(PANDELLO_JPEG_AVX2)

#include <immintrin.h>

#include "codec/jpegkernels.h"

namespace {

// Eight lanes of single-precision floats.
struct Oct {
    __m256 v;
};
inline Oct operator+(Oct a, Oct b) {
    return {_mm256_add_ps(a.v, b.v)};
}
inline Oct operator-(Oct a, Oct b) {
    return {_mm256_sub_ps(a.v, b.v)};
}
inline Oct operator*(Oct a, Oct b) {
    return {_mm256_mul_ps(a.v, b.v)};
}
inline Oct splat8(float v) {
    return {_mm256_set1_ps(v)};
}

// Rows become columns: lane c of v[r] moves to lane r of v[c].
inline void transpose8(__m256* v) {
    __m256 t[8], u[8];
    for (int i = 0; i < 8; i += 2) {
        t[i] = _mm256_unpacklo_ps(v[i], v[i + 1]);
        t[i + 1] = _mm256_unpackhi_ps(v[i], v[i + 1]);
    }
    for (int i = 0; i < 8; i += 4) {
        u[i] = _mm256_shuffle_ps(t[i], t[i + 2], _MM_SHUFFLE(1, 0, 1, 0));
        u[i + 1] = _mm256_shuffle_ps(t[i], t[i + 2], _MM_SHUFFLE(3, 2, 3, 2));
        u[i + 2] = _mm256_shuffle_ps(t[i + 1], t[i + 3], _MM_SHUFFLE(1, 0, 1, 0));
        u[i + 3] = _mm256_shuffle_ps(t[i + 1], t[i + 3], _MM_SHUFFLE(3, 2, 3, 2));
    }
    for (int i = 0; i < 4; ++i) {
        v[i] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x20);
        v[i + 4] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x31);
    }
}

inline void transpose8(Oct* v) {
    transpose8(reinterpret_cast<__m256*>(v));
}

// Eight quotients as the coder's words (JPEGKernels::acWord). The size is the exponent of the
// magnitude as a float, exact for magnitudes this small; zero's exponent field is 0, which the
// saturating subtraction keeps at 0.
inline __m256i acWords(__m256i q) {
    const __m256i sign = _mm256_srai_epi32(q, 31);
    const __m256i exponent = _mm256_srli_epi32(
        _mm256_castps_si256(_mm256_cvtepi32_ps(_mm256_abs_epi32(q))), 23);
    const __m256i size = _mm256_subs_epu16(exponent, _mm256_set1_epi32(126));
    // The value's low `size` bits, after one is taken off below zero: the bits a decoder reads.
    const __m256i bits = _mm256_andnot_si256(_mm256_sllv_epi32(_mm256_set1_epi32(-1), size),
                                             _mm256_add_epi32(q, sign));
    return _mm256_or_si256(_mm256_slli_epi32(bits, 4), size);
}

// One row of colour components from eight pixels, each multiplier divided by 2^16 beforehand.
// Every product and partial sum is the fixed-point one (an integer below 2^24) times 2^-16, which
// single precision holds exactly, fused or not: rounding down gives the fixed-point result
// shifted right by 16. Y's centring on 0 goes into the first sum, as exact as the rest.
__attribute__((always_inline)) inline void colours(__m256i p, const __m256* m, __m256* out) {
    const __m256i mask = _mm256_set1_epi32(0xFF);
    const __m256 red = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 16), mask));
    const __m256 green = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 8), mask));
    const __m256 blue = _mm256_cvtepi32_ps(_mm256_and_si256(p, mask));
    const __m256 y = _mm256_fmadd_ps(blue, m[2], _mm256_set1_ps(-128.0f));
    const __m256 cb = _mm256_mul_ps(blue, m[5]);
    const __m256 cr = _mm256_mul_ps(blue, m[8]);
    out[0] = _mm256_fmadd_ps(red, m[0], _mm256_fmadd_ps(green, m[1], y));
    out[1] = _mm256_fmadd_ps(red, m[3], _mm256_fmadd_ps(green, m[4], cb));
    out[2] = _mm256_fmadd_ps(red, m[6], _mm256_fmadd_ps(green, m[7], cr));
    for (int c = 0; c < 3; ++c)
        out[c] = _mm256_round_ps(out[c], _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
}

} // namespace

namespace JPEGBlockAvx2 {

bool available() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

void quantize(const unsigned int* pixels, int stride, const int* multipliers,
              const float (*divisors)[64], int16_t (*coefficients)[64], uint64_t* nonZero) {
    const JPEGKernels::Constants<Oct> k = JPEGKernels::constants<Oct>(splat8);
    __m256 m[9];
    for (int i = 0; i < 9; ++i)
        m[i] = _mm256_set1_ps(float(multipliers[i]) * (1.0f / 65536.0f));
    // The pixels are turned over once, before the conversion, so that the components come out
    // as the row transform wants them: lane r of planes[c][column] holds row r.
    __m256 turned[8];
    for (int r = 0; r < 8; ++r)
        turned[r] = _mm256_castsi256_ps(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + long(r) * stride)));
    transpose8(turned);
    Oct planes[3][8];
    for (int column = 0; column < 8; ++column) {
        __m256 out[3];
        colours(_mm256_castps_si256(turned[column]), m, out);
        for (int c = 0; c < 3; ++c)
            planes[c][column].v = out[c];
    }
    // Adding 16384.5 before the cut rounds halves upward for negative quotients too.
    const __m256 half = _mm256_set1_ps(16384.5f);
    const __m256i bias = _mm256_set1_epi32(16384);
    for (int c = 0; c < 3; ++c) {
        Oct* v = planes[c];
        // Rows first, then columns.
        JPEGKernels::forward8(v, k);
        transpose8(v);
        JPEGKernels::forward8(v, k);
        const float* divisor = divisors[c == 0 ? 0 : 1];
        int dc = 0;
        __m256i zero[2];
        for (int r = 0; r < 8; r += 2) {
            __m256i q[2];
            for (int i = 0; i < 2; ++i) {
                __m256 x = _mm256_mul_ps(v[r + i].v, _mm256_loadu_ps(divisor + 8 * (r + i)));
                q[i] = _mm256_sub_epi32(_mm256_cvttps_epi32(_mm256_add_ps(x, half)), bias);
            }
            if (r == 0)
                dc = _mm256_cvtsi256_si32(q[0]);
            // Words of quotients of 8-bit samples stay inside 15 bits. The pack works within
            // each 128-bit half; the permute puts row r before row r + 1.
            __m256i words = _mm256_permute4x64_epi64(
                _mm256_packs_epi32(acWords(q[0]), acWords(q[1])), _MM_SHUFFLE(3, 1, 2, 0));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(coefficients[c] + 8 * r), words);
            zero[(r >> 1) & 1] = _mm256_cmpeq_epi16(words, _mm256_setzero_si256());
            if (r == 2 || r == 6) {
                // Bytes of the pack are in the same half-wise order as the words were.
                const unsigned bits = unsigned(_mm256_movemask_epi8(_mm256_permute4x64_epi64(
                    _mm256_packs_epi16(zero[0], zero[1]), _MM_SHUFFLE(3, 1, 2, 0))));
                if (r == 2)
                    nonZero[c] = ~uint64_t(bits) & 0xFFFFFFFFu;
                else
                    nonZero[c] |= uint64_t(~bits) << 32;
            }
        }
        coefficients[c][0] = int16_t(dc);
        // The DC counts as not zero whatever it is; the coder always codes it.
        nonZero[c] |= 1;
    }
}

void inverse(const int* coefficients, const float* dequantize, uint8_t* samples) {
    const JPEGKernels::Constants<Oct> k = JPEGKernels::constants<Oct>(splat8);
    // Row r in v[r]: the first pass runs down the columns, eight at once.
    Oct v[8];
    for (int r = 0; r < 8; ++r)
        v[r].v = _mm256_mul_ps(
            _mm256_cvtepi32_ps(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(coefficients + 8 * r))),
            _mm256_loadu_ps(dequantize + 8 * r));
    JPEGKernels::inverse8(v, k);
    transpose8(v);
    JPEGKernels::inverse8(v, k);

    // Lane r of v[c] now holds row r of column c. The samples are made column by column and
    // turned into rows as bytes, which takes fewer steps than turning the floats.
    const __m256 low = _mm256_set1_ps(-65536.0f);
    const __m256 high = _mm256_set1_ps(65536.0f);
    const __m256i four = _mm256_set1_epi32(4);
    const __m256i centre = _mm256_set1_epi32(128);
    __m256i columns[8];
    for (int c = 0; c < 8; ++c) {
        const __m256 x = _mm256_min_ps(_mm256_max_ps(v[c].v, low), high);
        columns[c] = _mm256_add_epi32(
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_cvttps_epi32(x), four), 3), centre);
    }
    // The saturating packs clamp to 0..255. They work within each 128-bit half: the low half of
    // `left` holds rows 0-3 of columns 0-3 column by column (byte 4c + r), its high half rows
    // 4-7; `right` the same of columns 4-7.
    const __m256i left = _mm256_packus_epi16(_mm256_packs_epi32(columns[0], columns[1]),
                                             _mm256_packs_epi32(columns[2], columns[3]));
    const __m256i right = _mm256_packus_epi16(_mm256_packs_epi32(columns[4], columns[5]),
                                              _mm256_packs_epi32(columns[6], columns[7]));
    // Each 4x4 of bytes row by row (byte 4r + c), then each row's two halves side by side.
    const __m256i turn = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0,
                                          4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    const __m256i leftRows = _mm256_shuffle_epi8(left, turn);
    const __m256i rightRows = _mm256_shuffle_epi8(right, turn);
    // Rows 0-1 and 4-5, and rows 2-3 and 6-7.
    const __m256i first = _mm256_unpacklo_epi32(leftRows, rightRows);
    const __m256i second = _mm256_unpackhi_epi32(leftRows, rightRows);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(samples),
                        _mm256_permute2x128_si256(first, second, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(samples + 32),
                        _mm256_permute2x128_si256(first, second, 0x31));
}

void toPixels(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, uint32_t* out,
              long stride, uint32_t top) {
    // Single precision reproduces the double-precision cuts: red's and blue's products lie at
    // least 0.002 from an integer (0 aside) and single precision misses them by far less; green's
    // sum times 10^5 is an exact integer below 2^24, and its one rounded product with 10^-5 cuts
    // the same as the double difference for every Cb and Cr (the tests go through them all).
    const __m256i centre = _mm256_set1_epi32(128);
    const __m256 kRed = _mm256_set1_ps(1.402f);
    const __m256 kBlue = _mm256_set1_ps(1.772f);
    const __m256 kGreenBlue = _mm256_set1_ps(-34414.0f);
    const __m256 kGreenRed = _mm256_set1_ps(-71414.0f);
    const __m256 kGreenScale = _mm256_set1_ps(1e-5f);
    const __m256i topLanes = _mm256_set1_epi32(int(top));
    // After the packs each 128-bit half holds its four pixels' blue, green, red and zero bytes,
    // four of each: gathered pixel by pixel. Indices of 12 and up pick the zeros.
    const __m256i order = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0,
                                           4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    const auto load = [](const uint8_t* p) {
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    };
    for (int r = 0; r < 8; ++r) {
        const __m256i y = load(luma + 8 * r);
        const __m256 cb = _mm256_cvtepi32_ps(_mm256_sub_epi32(load(blue + 8 * r), centre));
        const __m256 cr = _mm256_cvtepi32_ps(_mm256_sub_epi32(load(red + 8 * r), centre));
        const __m256i redSum = _mm256_add_epi32(y, _mm256_cvttps_epi32(_mm256_mul_ps(cr, kRed)));
        const __m256i blueSum = _mm256_add_epi32(y, _mm256_cvttps_epi32(_mm256_mul_ps(cb, kBlue)));
        const __m256 green =
            _mm256_add_ps(_mm256_mul_ps(cb, kGreenBlue), _mm256_mul_ps(cr, kGreenRed));
        const __m256i greenSum =
            _mm256_add_epi32(y, _mm256_cvttps_epi32(_mm256_mul_ps(green, kGreenScale)));
        // The saturating packs clamp to 0..255.
        const __m256i bytes =
            _mm256_packus_epi16(_mm256_packs_epi32(blueSum, greenSum),
                                _mm256_packs_epi32(redSum, _mm256_setzero_si256()));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + r * stride),
                            _mm256_or_si256(_mm256_shuffle_epi8(bytes, order), topLanes));
    }
}

} // namespace JPEGBlockAvx2

#else

namespace JPEGBlockAvx2 {

bool available() {
    return false;
}

void quantize(const unsigned int*, int, const int*, const float (*)[64], int16_t (*)[64],
              uint64_t*) {}

void inverse(const int*, const float*, uint8_t*) {}

void toPixels(const uint8_t*, const uint8_t*, const uint8_t*, uint32_t*, long, uint32_t) {}

} // namespace JPEGBlockAvx2

#endif
