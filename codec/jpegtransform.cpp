#include "codec/jpegtransform.h"

#include "codec/jpegkernels.h"

using namespace JPEGKernels;

#if defined(__SSE2__)

void JPEGTransform::forward(float* block) {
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
            v[8 * half + r].v = _mm_mul_ps(_mm_cvtepi32_ps(c), _mm_loadu_ps(dequantize + at));
        }
    }
    inverse8(v, k);
    inverse8(v + 8, k);
    transpose(v);
    inverse8(v, k);
    inverse8(v + 8, k);
    transpose(v);

    const __m128 low = _mm_set1_ps(-65536.0f);
    const __m128 high = _mm_set1_ps(65536.0f);
    const __m128i four = _mm_set1_epi32(4);
    const __m128i centre = _mm_set1_epi32(128);
    for (int r = 0; r < 8; ++r) {
        __m128i part[2];
        for (int half = 0; half < 2; ++half) {
            __m128 x = _mm_min_ps(_mm_max_ps(v[8 * half + r].v, low), high);
            __m128i s = _mm_srai_epi32(_mm_add_epi32(_mm_cvttps_epi32(x), four), 3);
            part[half] = _mm_add_epi32(s, centre);
        }
        // The saturating packs clamp to 0..255.
        __m128i words = _mm_packs_epi32(part[0], part[1]);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(samples + 8 * r),
                         _mm_packus_epi16(words, words));
    }
}

#else

void JPEGTransform::forward(float* block) {
    static const Constants<float> k = constants<float>(splat);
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

#endif
