#pragma once

#include <cstdint>

#include "codec/jpegtables.h"
#include "runtime/array.h"
#include "runtime/exception.h"

// Baseline JPEG encoder (Huffman coding, 8-bit samples, 4:4:4) for blocks of 32-bit pixels
// 0x..RRGGBB laid out row by row. It writes either a complete JFIF file or the bare entropy-coded
// scan that the box-grid stream carries for boxes of many colours; the scan of a box costs no
// headers and no allocation once the first box of that size was encoded.
//
// One encoder serves one thread at a time.
class JPEGEncoder {
public:
    PANDELLO_EXCEPTION(EncoderException, Exception);

    // Builds the tables at scale 26 (quality 90).
    JPEGEncoder();
    JPEGEncoder(const JPEGEncoder&) = delete;
    JPEGEncoder& operator=(const JPEGEncoder&) = delete;

    // The scale byte s makes each quantisation entry clamp((t * s + 50) / 100, 1, 255) from the
    // example table entry t. Rebuilds the tables only when s differs from the current scale.
    void setScaleFactor(int scale);
    int getScaleFactor() const { return scale; }

    // A complete JFIF file; `comment`, when given, goes into a COM segment.
    void encode(const unsigned int* pixels, int width, int height, ByteArray& output,
                const char* comment = nullptr);
    // The bare scan: data units, fill bits and EOI, nothing else.
    void encodeRaw(const unsigned int* pixels, int width, int height, ByteArray& output);
    // The bare scan at the size set by prepare() or the last encode.
    void encodeRaw(const unsigned int* pixels, ByteArray& output);
    // The bare scan at the size set, of a picture whose rows lie `stride` pixels apart, written
    // at `out`, which has room for rawRoom() bytes. Returns the scan's length.
    int encodeRawTo(const unsigned int* pixels, int stride, unsigned char* out);
    // The most bytes a scan at the size set can take.
    int rawRoom() const;
    // Whether blocks go through the eight-lane step where the processor has it (the default)
    // or the four-lane or portable one; both give the same bytes, which tests compare.
    void setEightLanes(bool on);
    bool usesEightLanes() const { return eightLanes; }
    // Sets the size and sizes the buffers for it, so that the encodes that follow allocate nothing.
    void prepare(int width, int height, ByteArray& output);

private:
    struct BitWriter;

    void setSize(int width, int height);
    void run(const unsigned int* pixels, ByteArray& output);
    void writeHeaders(int codedWidth, int codedHeight);
    void encodeBlock(const unsigned int* pixels, int stride, int blockX, int blockY,
                     BitWriter& writer);
    // Y (centred on 0), Cb and Cr of the 8x8 block at `pixels`, rows `stride` apart, transformed
    // and quantised into 64 coefficients each in natural order: the DC quotient, then each AC
    // quotient as JPEGKernels::acWord gives it. Bit n of nonZero[c] tells whether
    // coefficients[c][n] is not zero; bit 0 is always set.
    void quantizeBlock(const unsigned int* pixels, int stride, int16_t (*coefficients)[64],
                       uint64_t* nonZero) const;
    void codeUnit(const int16_t* natural, uint64_t naturalNonZero, int table, int& prediction,
                  BitWriter& writer);
    void ensureRoom(int bytes);

    int scale = -1;
    uint16_t width = 0;
    uint16_t height = 0;
    // Quantisation entries in zigzag order, as the DQT segment carries them.
    uint8_t quantization[2][64];
    // 1 / (q * f(row) * f(column) * 8) in natural order: turns a transform output into a
    // quotient by the quantisation entry.
    float divisors[2][64];
    // 16.16 fixed-point products i * m for the nine colour conversion multipliers.
    int colour[9][256];

    // The processor runs the eight-lane block step.
    bool eightLanes = false;
    ByteArray buffer;
    int position = 0;
    int growthStep = 100;
    bool completeFile = false;
    const char* comment = nullptr;
    int dcPredictions[3] = {0, 0, 0};
};
