#pragma once

#include <cstdint>

// JPEGEncoder's block step (colour conversion, forward transform and quantisation of one 8x8
// block) and JPEGDecoder's inverse transform and colour conversion on eight lanes, where the
// processor and the build have AVX2 and FMA. Internal to the codec.
namespace JPEGBlockAvx2 {

// Whether the functions below may be called: the build has the AVX2 form and the processor runs it.
bool available();

// The 8x8 block at `pixels` (rows `stride` apart) as Y (centred on 0), Cb and Cr, transformed and
// quantised by the luminance and chrominance divisors, into 64 natural-order coefficients each:
// the DC quotient first, then each AC quotient as JPEGKernels::acWord gives it. Bit n of
// nonZero[c] tells whether coefficients[c][n] is not zero; bit 0 is always set.
// `multipliers` are the nine 16.16 fixed-point colour multipliers.
void quantize(const unsigned int* pixels, int stride, const int* multipliers,
              const float (*divisors)[64], int16_t (*coefficients)[64], uint64_t* nonZero);

// JPEGTransform::inverse on eight lanes, with the same single-precision operations in the same
// order in every lane: the same samples. Only where available() says so.
void inverse(const int* coefficients, const float* dequantize, uint8_t* samples);

// JPEGTransform::toPixels on eight lanes: the same pixels. Only where available() says so.
void toPixels(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, uint32_t* out,
              long stride, uint32_t top);

} // namespace JPEGBlockAvx2
