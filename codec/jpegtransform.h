#pragma once

#include <cstdint>

// The floating-point Arai-Agui-Nakajima transforms of JPEGEncoder and JPEGDecoder on one 8x8
// block, on four lanes at a time where the processor has them. Every lane performs the same
// single-precision operations in the same order as the one-lane form, so the results do not
// depend on the width: never build this with fast-math, reassociation or fused multiply-add.
struct JPEGTransform {
    // Samples centred on 0, row by row, in place into the outputs row by row; output (v, u)
    // is 8 * f(v) * f(u) times the coefficient, f(0) = 1, f(k) = sqrt(2) * cos(k * pi / 16).
    // Rows are transformed first, then columns.
    static void forward(float* block);

    // Quantised coefficients row by row times `dequantize` (the quantisation entries times
    // f(v) * f(u)) into 64 samples row by row: each transform output x (8 times the sample) is
    // cut toward zero, plus 4, shifted right by 3, plus 128 and clamped to 0..255. Columns are
    // transformed first, then rows. Outputs beyond +-65536, which no 8-bit scan produces, are
    // held there before the cut.
    static void inverse(const int* coefficients, const float* dequantize, uint8_t* samples);

    // The sample of one inverse transform output, by the rule above. A block whose only
    // coefficient is its DC has 64 outputs equal to that DC times its dequantisation factor.
    static uint8_t sample(float x) {
        x = x < -65536.0f ? -65536.0f : (x > 65536.0f ? 65536.0f : x);
        int v = ((int(x) + 4) >> 3) + 128;
        return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
    }

    // One pixel 0x00RRGGBB from its samples: each offset of the chrominance is the product
    // in double precision cut toward zero, green's the difference of its two products, and each
    // channel is clamped to 0..255.
    static uint32_t pixel(int luminance, int cb, int cr);

    // The 8x8 block of samples (rows of eight) as pixels by pixel(), each ORed with `top`, into
    // eight rows `stride` pixels apart; on four lanes where the processor has them.
    static void toPixels(const uint8_t* luma, const uint8_t* blue, const uint8_t* red,
                         uint32_t* out, long stride, uint32_t top);
};
