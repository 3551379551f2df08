#pragma once

// The one-dimensional kernels of the floating-point Arai-Agui-Nakajima transforms, written once
// for a scalar and for a vector of four lanes, for the translation units that transform blocks
// (JPEGTransform) and those that keep a block in registers from its pixels to its quotients
// (JPEGEncoder). Internal to the codec.

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace JPEGKernels {

// A quantised coefficient as the coder writes it after its Huffman code: its value bits (the
// value itself when positive, the value plus 2^size - 1 below zero) shifted left by 4, with
// their count, the size, in the low 4 bits. Zero is 0. The block steps hand over every AC
// coefficient in this form, so that the coder does no bit arithmetic per coefficient.
inline int16_t acWord(int value) {
    const unsigned magnitude = unsigned(value < 0 ? -value : value);
    const int size = magnitude ? 32 - __builtin_clz(magnitude) : 0;
    const unsigned bits = unsigned(value + (value >> 31)) & ((1u << size) - 1);
    return int16_t((bits << 4) | unsigned(size));
}

// The one-dimensional kernels, written once for a scalar and for a vector of four lanes.

template <class T> struct Constants {
    T halfSqrt2, c0383, c0541, c1306; // forward
    T sqrt2, c1847, c1082, c2613;     // inverse
};

template <class T> Constants<T> constants(T (*splat)(float)) {
    return {splat(0.707106781f), splat(0.382683433f), splat(0.541196100f), splat(1.306562965f),
            splat(1.414213562f), splat(1.847759065f), splat(1.082392200f), splat(2.613125930f)};
}

template <class T> inline void forward8(T* d, const Constants<T>& k) {
    T tmp0 = d[0] + d[7];
    T tmp7 = d[0] - d[7];
    T tmp1 = d[1] + d[6];
    T tmp6 = d[1] - d[6];
    T tmp2 = d[2] + d[5];
    T tmp5 = d[2] - d[5];
    T tmp3 = d[3] + d[4];
    T tmp4 = d[3] - d[4];

    T tmp10 = tmp0 + tmp3;
    T tmp13 = tmp0 - tmp3;
    T tmp11 = tmp1 + tmp2;
    T tmp12 = tmp1 - tmp2;
    d[0] = tmp10 + tmp11;
    d[4] = tmp10 - tmp11;
    T z1 = (tmp12 + tmp13) * k.halfSqrt2;
    d[2] = tmp13 + z1;
    d[6] = tmp13 - z1;

    tmp10 = tmp4 + tmp5;
    tmp11 = tmp5 + tmp6;
    tmp12 = tmp6 + tmp7;
    T z5 = (tmp10 - tmp12) * k.c0383;
    T z2 = k.c0541 * tmp10 + z5;
    T z4 = k.c1306 * tmp12 + z5;
    T z3 = tmp11 * k.halfSqrt2;
    T z11 = tmp7 + z3;
    T z13 = tmp7 - z3;
    d[5] = z13 + z2;
    d[3] = z13 - z2;
    d[1] = z11 + z4;
    d[7] = z11 - z4;
}

template <class T> inline void inverse8(T* d, const Constants<T>& k) {
    T tmp10 = d[0] + d[4];
    T tmp11 = d[0] - d[4];
    T tmp13 = d[2] + d[6];
    T tmp12 = (d[2] - d[6]) * k.sqrt2 - tmp13;
    T tmp0 = tmp10 + tmp13;
    T tmp3 = tmp10 - tmp13;
    T tmp1 = tmp11 + tmp12;
    T tmp2 = tmp11 - tmp12;

    T z13 = d[5] + d[3];
    T z10 = d[5] - d[3];
    T z11 = d[1] + d[7];
    T z12 = d[1] - d[7];
    T tmp7 = z11 + z13;
    tmp11 = (z11 - z13) * k.sqrt2;
    T z5 = (z10 + z12) * k.c1847;
    tmp10 = z5 - z12 * k.c1082;
    tmp12 = z5 - z10 * k.c2613;
    T tmp6 = tmp12 - tmp7;
    T tmp5 = tmp11 - tmp6;
    T tmp4 = tmp10 - tmp5;

    d[0] = tmp0 + tmp7;
    d[7] = tmp0 - tmp7;
    d[1] = tmp1 + tmp6;
    d[6] = tmp1 - tmp6;
    d[2] = tmp2 + tmp5;
    d[5] = tmp2 - tmp5;
    d[3] = tmp3 + tmp4;
    d[4] = tmp3 - tmp4;
}

#if defined(__SSE2__)

// Four lanes of single-precision floats.
struct Quad {
    __m128 v;
};
inline Quad operator+(Quad a, Quad b) {
    return {_mm_add_ps(a.v, b.v)};
}
inline Quad operator-(Quad a, Quad b) {
    return {_mm_sub_ps(a.v, b.v)};
}
inline Quad operator*(Quad a, Quad b) {
    return {_mm_mul_ps(a.v, b.v)};
}
inline Quad splat(float v) {
    return {_mm_set1_ps(v)};
}

// An 8x8 block as 16 vectors: row r, columns 0-3 in v[r], columns 4-7 in v[8 + r].
inline void transpose(Quad* v) {
    _MM_TRANSPOSE4_PS(v[0].v, v[1].v, v[2].v, v[3].v);
    _MM_TRANSPOSE4_PS(v[4].v, v[5].v, v[6].v, v[7].v);
    _MM_TRANSPOSE4_PS(v[8].v, v[9].v, v[10].v, v[11].v);
    _MM_TRANSPOSE4_PS(v[12].v, v[13].v, v[14].v, v[15].v);
    for (int i = 0; i < 4; ++i)
        std::swap(v[4 + i], v[8 + i]);
}

#else

inline float splat(float v) {
    return v;
}

#endif

#if defined(__SSE2__)

// Forward transform of an 8x8 block held as 16 vectors (row r, columns 0-3 in v[r], columns 4-7
// in v[8 + r]), rows first, in place in the same layout.
inline void forward(Quad* v) {
    static const Constants<Quad> k = constants<Quad>(splat);
    // Lane i of v[c] then holds row i (v[8 + c]: row 4 + i) at column c.
    transpose(v);
    forward8(v, k);
    forward8(v + 8, k);
    transpose(v);
    forward8(v, k);
    forward8(v + 8, k);
}

#endif

} // namespace JPEGKernels
