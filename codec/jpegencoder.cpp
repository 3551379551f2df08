#include "codec/jpegencoder.h"

#include "codec/jpegtransform.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Enough room for one 8x8 block of three data units at the worst: 64 codes of at most 27 bits
// each, every byte 0xFF and stuffed, plus the fill bits and EOI after the last block.
constexpr int kBlockRoom = 3 * 2 * ((64 * 27 + 7) / 8) + 8;

// Multipliers of the colour conversion in 16.16 fixed point: Y from R, G, B, then Cb, then Cr.
constexpr int kColourMultipliers[9] = {19595, 38470, 7471,   -11058, -21708,
                                       32768, 32768, -27438, -5328};

} // namespace

// Collects codes most significant bit first and writes whole bytes, each 0xFF followed by a
// stuffed 0x00. Kept in registers across a block; the caller guarantees room for the block.
struct JPEGEncoder::BitWriter {
    uint64_t pending = 0; // the low `count` bits are waiting
    int count = 0;
    unsigned char* out = nullptr;

    inline void put(uint32_t code, int length) {
        pending = (pending << length) | code;
        count += length;
        if (count >= 32)
            flushWord();
    }

    inline void flushWord() {
        count -= 32;
        uint32_t word = uint32_t(pending >> count);
        uint32_t inverted = ~word;
        if (((inverted - 0x01010101u) & ~inverted & 0x80808080u) == 0) {
            out[0] = uint8_t(word >> 24);
            out[1] = uint8_t(word >> 16);
            out[2] = uint8_t(word >> 8);
            out[3] = uint8_t(word);
            out += 4;
            return;
        }
        for (int shift = 24; shift >= 0; shift -= 8)
            putByte(uint8_t(word >> shift));
    }

    inline void putByte(uint8_t byte) {
        *out++ = byte;
        if (byte == 0xFF)
            *out++ = 0x00;
    }

    // Completes the last byte with 1-bits; a byte boundary gets a whole byte of them.
    void finish() {
        while (count >= 8) {
            count -= 8;
            putByte(uint8_t(pending >> count));
        }
        int fill = 8 - count;
        pending = (pending << fill) | ((1u << fill) - 1);
        putByte(uint8_t(pending));
        count = 0;
    }
};

JPEGEncoder::JPEGEncoder() {
    valueCodes = new (std::nothrow) uint32_t[65535];
    if (!valueCodes) {
        EncoderException failure;
        failure.setErrorMessage(QStringLiteral("Not enough memory."));
        throw failure;
    }
    for (int v = -32767; v <= 32767; ++v) {
        int magnitude = v < 0 ? -v : v;
        int category = 0;
        while (magnitude >> category)
            ++category;
        uint32_t code = uint32_t(v >= 0 ? v : v + (1 << category) - 1);
        valueCodes[v + 32767] = (code << 4) | uint32_t(category);
    }
    for (int m = 0; m < 9; ++m)
        for (int i = 0; i < 256; ++i)
            colour[m][i] = i * kColourMultipliers[m];
    buildHuffman(JPEGTables::dcLuminance, dcCodes[0]);
    buildHuffman(JPEGTables::dcChrominance, dcCodes[1]);
    buildHuffman(JPEGTables::acLuminance, acCodes[0]);
    buildHuffman(JPEGTables::acChrominance, acCodes[1]);
    setScaleFactor(26);
}

JPEGEncoder::~JPEGEncoder() {
    delete[] valueCodes;
}

void JPEGEncoder::buildHuffman(const JPEGTables::HuffmanDefinition& table, Code* codes) {
    unsigned code = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.counts[length - 1]; ++i) {
            codes[table.symbols[k++]] = Code{uint16_t(code), uint8_t(length)};
            ++code;
        }
        code <<= 1;
    }
}

void JPEGEncoder::setScaleFactor(int newScale) {
    newScale = std::clamp(newScale, 0, 255);
    if (newScale == scale)
        return;
    scale = newScale;
    const uint8_t* examples[2] = {JPEGTables::luminanceQuantization,
                                  JPEGTables::chrominanceQuantization};
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 64; ++k) {
            int n = JPEGTables::zigzag[k];
            quantization[t][k] = uint8_t(JPEGTables::scaledQuantizer(examples[t][n], scale));
        }
        for (int n = 0; n < 64; ++n) {
            int q = JPEGTables::scaledQuantizer(examples[t][n], scale);
            divisors[t][n] =
                float(1.0 / (q * JPEGTables::aanScale(n / 8) * JPEGTables::aanScale(n % 8) * 8.0));
        }
    }
}

void JPEGEncoder::setSize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0)
        newWidth = newHeight = 0;
    width = uint16_t(std::min(newWidth, 65535));
    height = uint16_t(std::min(newHeight, 65535));
    // The first guess at the output; huge pictures start smaller and grow as they need.
    int least = int(std::min<int64_t>(int64_t(width) * height * 3, 64 * 1024 * 1024));
    if (buffer.capacity < least)
        buffer.reallocate(least);
    growthStep = 3 * int(width);
}

void JPEGEncoder::prepare(int newWidth, int newHeight, ByteArray& output) {
    setSize(newWidth, newHeight);
    if (output.capacity < buffer.capacity)
        output.reallocate(buffer.capacity);
}

void JPEGEncoder::encode(const unsigned int* pixels, int newWidth, int newHeight, ByteArray& output,
                         const char* text) {
    setSize(newWidth, newHeight);
    completeFile = true;
    comment = text;
    run(pixels, output);
    comment = nullptr;
}

void JPEGEncoder::encodeRaw(const unsigned int* pixels, int newWidth, int newHeight,
                            ByteArray& output) {
    setSize(newWidth, newHeight);
    encodeRaw(pixels, output);
}

void JPEGEncoder::encodeRaw(const unsigned int* pixels, ByteArray& output) {
    completeFile = false;
    run(pixels, output);
}

void JPEGEncoder::ensureRoom(int bytes) {
    if (buffer.capacity - position >= bytes)
        return;
    // The array keeps only its counted elements across a reallocation.
    buffer.count = position;
    buffer.reallocate(std::max(buffer.capacity + growthStep, position + bytes));
}

void JPEGEncoder::run(const unsigned int* pixels, ByteArray& output) {
    // No pixels code as an empty picture; the size stays set for the encodes that follow.
    int codedWidth = pixels ? width : 0;
    int codedHeight = pixels ? height : 0;
    position = 0;
    dcPredictions[0] = dcPredictions[1] = dcPredictions[2] = 0;
    if (completeFile)
        writeHeaders(codedWidth, codedHeight);

    BitWriter writer;
    for (int y = 0; y < codedHeight; y += 8) {
        for (int x = 0; x < codedWidth; x += 8) {
            ensureRoom(kBlockRoom);
            writer.out = buffer.items + position;
            encodeBlock(pixels, x, y, writer);
            position = int(writer.out - buffer.items);
        }
    }
    ensureRoom(kBlockRoom);
    writer.out = buffer.items + position;
    writer.finish();
    *writer.out++ = 0xFF;
    *writer.out++ = 0xD9;
    position = int(writer.out - buffer.items);

    output.setCount(position);
    std::memcpy(output.items, buffer.items, size_t(position));
}

void JPEGEncoder::writeHeaders(int codedWidth, int codedHeight) {
    int commentLength = comment ? int(std::strlen(comment)) : 0;
    // Longer comments do not fit a segment; the part that does is kept.
    commentLength = std::min(commentLength, 65533);
    ensureRoom(640 + commentLength);
    unsigned char* p = buffer.items;
    auto put16 = [&p](int v) {
        *p++ = uint8_t(v >> 8);
        *p++ = uint8_t(v);
    };
    const unsigned char start[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F',
                                   0,    1,    1,    0,    0, 1,  0,   1,   0,   0};
    std::memcpy(p, start, sizeof start);
    p += sizeof start;
    if (comment) {
        *p++ = 0xFF;
        *p++ = 0xFE;
        put16(commentLength + 2);
        std::memcpy(p, comment, size_t(commentLength));
        p += commentLength;
    }

    *p++ = 0xFF;
    *p++ = 0xDB;
    put16(132);
    for (int t = 0; t < 2; ++t) {
        *p++ = uint8_t(t);
        std::memcpy(p, quantization[t], 64);
        p += 64;
    }

    const unsigned char frame[] = {0xFF, 0xC0, 0, 17, 8};
    std::memcpy(p, frame, sizeof frame);
    p += sizeof frame;
    put16(codedHeight);
    put16(codedWidth);
    const unsigned char components[] = {3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1};
    std::memcpy(p, components, sizeof components);
    p += sizeof components;

    *p++ = 0xFF;
    *p++ = 0xC4;
    put16(418);
    const JPEGTables::HuffmanDefinition* tables[4] = {
        &JPEGTables::dcLuminance, &JPEGTables::acLuminance, &JPEGTables::dcChrominance,
        &JPEGTables::acChrominance};
    const uint8_t classAndId[4] = {0x00, 0x10, 0x01, 0x11};
    for (int t = 0; t < 4; ++t) {
        *p++ = classAndId[t];
        std::memcpy(p, tables[t]->counts, 16);
        p += 16;
        std::memcpy(p, tables[t]->symbols, size_t(tables[t]->symbolCount));
        p += tables[t]->symbolCount;
    }

    const unsigned char scan[] = {0xFF, 0xDA, 0, 12, 3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
    std::memcpy(p, scan, sizeof scan);
    p += sizeof scan;
    position = int(p - buffer.items);
}

void JPEGEncoder::encodeBlock(const unsigned int* pixels, int blockX, int blockY,
                              BitWriter& writer) {
    float y[64], cb[64], cr[64];
    int lastX = width - 1;
    int lastY = height - 1;
    bool inside = blockX + 8 <= width;
    unsigned int edge[8];
    for (int r = 0; r < 8; ++r) {
        const unsigned int* row = pixels + size_t(std::min(blockY + r, lastY)) * width;
        if (inside) {
            row += blockX;
        } else {
            for (int c = 0; c < 8; ++c)
                edge[c] = row[std::min(blockX + c, lastX)];
            row = edge;
        }
        convertRow(row, y + 8 * r, cb + 8 * r, cr + 8 * r);
    }
    codeUnit(y, 0, dcPredictions[0], writer);
    codeUnit(cb, 1, dcPredictions[1], writer);
    codeUnit(cr, 1, dcPredictions[2], writer);
}

#if defined(__SSE2__)

void JPEGEncoder::convertRow(const unsigned int* row, float* y, float* cb, float* cr) const {
    // Every product and partial sum of the fixed-point conversion is an integer below 2^24, so
    // single precision holds it exactly: the same integers as the colour tables give.
    const __m128i mask = _mm_set1_epi32(0xFF);
    for (int c = 0; c < 8; c += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c));
        __m128 red = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 16), mask));
        __m128 green = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 8), mask));
        __m128 blue = _mm_cvtepi32_ps(_mm_and_si128(p, mask));
        auto shifted = [&](const int* m) {
            __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(red, _mm_set1_ps(float(m[0]))),
                                               _mm_mul_ps(green, _mm_set1_ps(float(m[1])))),
                                    _mm_mul_ps(blue, _mm_set1_ps(float(m[2]))));
            return _mm_srai_epi32(_mm_cvttps_epi32(sum), 16);
        };
        __m128i luma = _mm_sub_epi32(shifted(kColourMultipliers), _mm_set1_epi32(128));
        _mm_storeu_ps(y + c, _mm_cvtepi32_ps(luma));
        _mm_storeu_ps(cb + c, _mm_cvtepi32_ps(shifted(kColourMultipliers + 3)));
        _mm_storeu_ps(cr + c, _mm_cvtepi32_ps(shifted(kColourMultipliers + 6)));
    }
}

#else

void JPEGEncoder::convertRow(const unsigned int* row, float* y, float* cb, float* cr) const {
    for (int c = 0; c < 8; ++c) {
        unsigned int p = row[c];
        int red = (p >> 16) & 0xFF;
        int green = (p >> 8) & 0xFF;
        int blue = p & 0xFF;
        y[c] = float(((colour[0][red] + colour[1][green] + colour[2][blue]) >> 16) - 128);
        cb[c] = float((colour[3][red] + colour[4][green] + colour[5][blue]) >> 16);
        cr[c] = float((colour[6][red] + colour[7][green] + colour[8][blue]) >> 16);
    }
}

#endif

void JPEGEncoder::codeUnit(float* samples, int table, int& prediction, BitWriter& writer) {
    JPEGTransform::forward(samples);

    // Adding 16384.5 before the cut rounds halves upward for negative quotients too.
    const float* divisor = divisors[table];
    int quotient[64];
    int16_t zigzag[64];
    uint64_t nonZero = 0;
#if defined(__SSE2__)
    const __m128 half = _mm_set1_ps(16384.5f);
    const __m128i bias = _mm_set1_epi32(16384);
    for (int n = 0; n < 64; n += 4) {
        __m128 x = _mm_mul_ps(_mm_loadu_ps(samples + n), _mm_loadu_ps(divisor + n));
        __m128i q = _mm_sub_epi32(_mm_cvttps_epi32(_mm_add_ps(x, half)), bias);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(quotient + n), q);
    }
#pragma GCC unroll 64
    for (int k = 0; k < 64; ++k)
        zigzag[k] = int16_t(quotient[JPEGTables::zigzag[k]]);
    for (int k = 0; k < 64; k += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zigzag + k));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zigzag + k + 8));
        __m128i zero = _mm_setzero_si128();
        __m128i isZero = _mm_packs_epi16(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
        nonZero |= uint64_t(uint16_t(~_mm_movemask_epi8(isZero))) << k;
    }
#else
    for (int n = 0; n < 64; ++n)
        quotient[n] = int(samples[n] * divisor[n] + 16384.5f) - 16384;
    for (int k = 0; k < 64; ++k) {
        zigzag[k] = int16_t(quotient[JPEGTables::zigzag[k]]);
        nonZero |= uint64_t(zigzag[k] != 0) << k;
    }
#endif

    int difference = quotient[0] - prediction;
    prediction = quotient[0];
    uint32_t value = valueCodes[difference + 32767];
    int category = int(value & 15);
    const Code& dc = dcCodes[table][category];
    writer.put((uint32_t(dc.bits) << category) | (value >> 4), dc.length + category);

    // The AC coefficients that are not zero, in zigzag order.
    nonZero &= ~uint64_t(1);
    const Code* ac = acCodes[table];
    int last = 0;
    while (nonZero) {
        int k = __builtin_ctzll(nonZero);
        nonZero &= nonZero - 1;
        int zeros = k - last - 1;
        last = k;
        for (; zeros > 15; zeros -= 16)
            writer.put(ac[0xF0].bits, ac[0xF0].length);
        value = valueCodes[zigzag[k] + 32767];
        category = int(value & 15);
        const Code& code = ac[(zeros << 4) + category];
        writer.put((uint32_t(code.bits) << category) | (value >> 4), code.length + category);
    }
    if (last < 63)
        writer.put(ac[0].bits, ac[0].length);
}
