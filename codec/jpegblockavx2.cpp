// JPEGEncoder's block step on eight lanes, for processors with AVX2; compiled with AVX2 on its
// own and called only after the processor said it has it. Everything here but the one entry point
// has internal linkage, so no function built for AVX2 can stand in for another translation unit's
// copy of it. No fused multiply-add: every lane performs the same single-precision operations in
// the same order as the four-lane and the one-lane forms, so the coefficients are the same.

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
inline void transpose8(Oct* v) {
    __m256 t[8], u[8];
    for (int i = 0; i < 8; i += 2) {
        t[i] = _mm256_unpacklo_ps(v[i].v, v[i + 1].v);
        t[i + 1] = _mm256_unpackhi_ps(v[i].v, v[i + 1].v);
    }
    for (int i = 0; i < 8; i += 4) {
        u[i] = _mm256_shuffle_ps(t[i], t[i + 2], _MM_SHUFFLE(1, 0, 1, 0));
        u[i + 1] = _mm256_shuffle_ps(t[i], t[i + 2], _MM_SHUFFLE(3, 2, 3, 2));
        u[i + 2] = _mm256_shuffle_ps(t[i + 1], t[i + 3], _MM_SHUFFLE(1, 0, 1, 0));
        u[i + 3] = _mm256_shuffle_ps(t[i + 1], t[i + 3], _MM_SHUFFLE(3, 2, 3, 2));
    }
    for (int i = 0; i < 4; ++i) {
        v[i].v = _mm256_permute2f128_ps(u[i], u[i + 4], 0x20);
        v[i + 4].v = _mm256_permute2f128_ps(u[i], u[i + 4], 0x31);
    }
}

// Eight quotients as the coder's words (JPEGKernels::acWord). The size is the exponent of the
// magnitude as a float, exact for magnitudes this small; zero's exponent field is 0, below any
// size.
inline __m256i acWords(__m256i q) {
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i sign = _mm256_srai_epi32(q, 31);
    const __m256i magnitude = _mm256_abs_epi32(q);
    const __m256i exponent =
        _mm256_srli_epi32(_mm256_castps_si256(_mm256_cvtepi32_ps(magnitude)), 23);
    const __m256i size = _mm256_max_epi32(_mm256_sub_epi32(exponent, _mm256_set1_epi32(126)),
                                          _mm256_setzero_si256());
    // Below zero the bits are 2^size - 1 - magnitude, the magnitude's bits turned over.
    const __m256i mask = _mm256_sub_epi32(_mm256_sllv_epi32(one, size), one);
    const __m256i bits = _mm256_xor_si256(magnitude, _mm256_and_si256(mask, sign));
    return _mm256_or_si256(_mm256_slli_epi32(bits, 4), size);
}

} // namespace

namespace JPEGBlockAvx2 {

bool available() {
    return __builtin_cpu_supports("avx2");
}

void quantize(const unsigned int* pixels, int stride, const int* multipliers,
              const float (*divisors)[64], int16_t (*coefficients)[64]) {
    const JPEGKernels::Constants<Oct> k = JPEGKernels::constants<Oct>(splat8);
    // Row r of each component in v[r], one lane per column.
    Oct planes[3][8];
    const __m256i mask = _mm256_set1_epi32(0xFF);
    const __m256i centre = _mm256_set1_epi32(128);
    __m256 m[9];
    for (int i = 0; i < 9; ++i)
        m[i] = _mm256_set1_ps(float(multipliers[i]));
    for (int r = 0; r < 8; ++r) {
        __m256i p =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + long(r) * stride));
        __m256 red = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 16), mask));
        __m256 green = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 8), mask));
        __m256 blue = _mm256_cvtepi32_ps(_mm256_and_si256(p, mask));
        for (int c = 0; c < 3; ++c) {
            __m256 sum = _mm256_add_ps(
                _mm256_add_ps(_mm256_mul_ps(red, m[3 * c]), _mm256_mul_ps(green, m[3 * c + 1])),
                _mm256_mul_ps(blue, m[3 * c + 2]));
            __m256i shifted = _mm256_srai_epi32(_mm256_cvttps_epi32(sum), 16);
            if (c == 0)
                shifted = _mm256_sub_epi32(shifted, centre);
            planes[c][r].v = _mm256_cvtepi32_ps(shifted);
        }
    }
    // Adding 16384.5 before the cut rounds halves upward for negative quotients too.
    const __m256 half = _mm256_set1_ps(16384.5f);
    const __m256i bias = _mm256_set1_epi32(16384);
    for (int c = 0; c < 3; ++c) {
        Oct* v = planes[c];
        // Rows first: lane r of v[column] holds row r.
        transpose8(v);
        JPEGKernels::forward8(v, k);
        transpose8(v);
        JPEGKernels::forward8(v, k);
        const float* divisor = divisors[c == 0 ? 0 : 1];
        int dc = 0;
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
        }
        coefficients[c][0] = int16_t(dc);
    }
}

} // namespace JPEGBlockAvx2

#else

namespace JPEGBlockAvx2 {

bool available() {
    return false;
}

void quantize(const unsigned int*, int, const int*, const float (*)[64], int16_t (*)[64]) {}

} // namespace JPEGBlockAvx2

#endif
