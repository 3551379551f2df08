#include "codec/jpegencoder.h"

#include "codec/jpegblockavx2.h"
#include "codec/jpegkernels.h"
#include "codec/jpegtransform.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The block's coding is built twice where GCC builds for x86-64: once for the processors that
// have AVX2 and the bit instructions that came with it (shifts by any register, the lowest set
// bit cleared in one step), which take several moves out of every code written, and once for
// the rest; the loader picks one. Both give the same bytes.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PANDELLO_CODER_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define PANDELLO_CODER_CLONES
#endif

namespace {

// Enough room for one 8x8 block of three data units at the worst: 64 codes of at most 27 bits
// each, every byte 0xFF and stuffed, plus the fill bits and EOI after the last block. The bit
// writer's stores and reads past its last byte stay inside it: no code is longer than 26 bits,
// which leaves a block's worst case far below this.
constexpr int kBlockRoom = 3 * 2 * ((64 * 27 + 7) / 8) + 8;
// Scans with at most this worst case are written straight into the caller's array.
constexpr int kDirectRoom = 64 * 1024;

// Multipliers of the colour conversion in 16.16 fixed point: Y from R, G, B, then Cb, then Cr.
constexpr int kColourMultipliers[9] = {19595, 38470, 7471,   -11058, -21708,
                                       32768, 32768, -27438, -5328};

// For each byte of a mask in natural order (by its place) and each of its values: the same bits
// in zigzag order.
struct ZigzagMasks {
    uint64_t of[8][256];
};

const ZigzagMasks& zigzagMasks() {
    static const ZigzagMasks masks = [] {
        ZigzagMasks built{};
        int zigzagOf[64];
        for (int k = 0; k < 64; ++k)
            zigzagOf[JPEGTables::zigzag[k]] = k;
        for (int byte = 0; byte < 8; ++byte)
            for (int value = 0; value < 256; ++value)
                for (int bit = 0; bit < 8; ++bit)
                    if (value & (1 << bit))
                        built.of[byte][value] |= uint64_t(1) << zigzagOf[8 * byte + bit];
        return built;
    }();
    return masks;
}

// The standard Huffman tables (0 luminance, 1 chrominance) as the coder writes them. Each entry is
// one put: the code shifted left by the size of the value bits that follow it, with the code's
// length plus that size in the top byte, where the writer ignores it. An AC entry for a run of 16
// to 47 zeros holds the one or two run-of-16 codes the run needs ahead of its own code, so that
// such runs cost the coder no loop and no branch of their own.
struct HuffmanEntries {
    static constexpr int kLongestRun = 47;
    uint64_t dc[2][16];
    uint64_t ac[2][(kLongestRun + 1) * 16];
    // Three run-of-16 codes, for the rare run of 48 zeros or more.
    uint64_t threeRuns[2];
};

inline uint64_t huffmanEntry(uint64_t code, int length) {
    return (uint64_t(length) << 56) | code;
}

const HuffmanEntries& huffmanEntries() {
    static const HuffmanEntries entries = [] {
        HuffmanEntries built{};
        const JPEGTables::HuffmanDefinition* tables[2][2] = {
            {&JPEGTables::dcLuminance, &JPEGTables::acLuminance},
            {&JPEGTables::dcChrominance, &JPEGTables::acChrominance}};
        for (int t = 0; t < 2; ++t) {
            uint32_t codes[2][256] = {};
            int lengths[2][256] = {};
            for (int kind = 0; kind < 2; ++kind) {
                const JPEGTables::HuffmanDefinition& table = *tables[t][kind];
                uint32_t code = 0;
                int k = 0;
                for (int length = 1; length <= 16; ++length, code <<= 1)
                    for (int i = 0; i < table.counts[length - 1]; ++i, ++code) {
                        codes[kind][table.symbols[k]] = code;
                        lengths[kind][table.symbols[k++]] = length;
                    }
            }
            for (int size = 0; size < 16; ++size)
                built.dc[t][size] =
                    huffmanEntry(uint64_t(codes[0][size]) << size, lengths[0][size] + size);
            const uint64_t run16 = codes[1][0xF0];
            const int run16Length = lengths[1][0xF0];
            for (int run = 0; run <= HuffmanEntries::kLongestRun; ++run) {
                uint64_t prefix = 0;
                int prefixLength = 0;
                for (int r = run; r > 15; r -= 16) {
                    prefix = (prefix << run16Length) | run16;
                    prefixLength += run16Length;
                }
                for (int size = 0; size < 16; ++size) {
                    const int symbol = ((run & 15) << 4) | size;
                    const int length = prefixLength + lengths[1][symbol] + size;
                    built.ac[t][run * 16 + size] = huffmanEntry(
                        ((prefix << lengths[1][symbol]) | codes[1][symbol]) << size, length);
                }
            }
            built.threeRuns[t] = huffmanEntry(
                (((run16 << run16Length) | run16) << run16Length) | run16, 3 * run16Length);
        }
        return built;
    }();
    return entries;
}

// The number of bits of |v|, its category.
inline int valueCategory(int v) {
    unsigned magnitude = unsigned(v < 0 ? -v : v);
    return magnitude ? 32 - __builtin_clz(magnitude) : 0;
}

// The bit code of v in its category's bits: v itself when positive, v + 2^category - 1 below 0.
inline uint32_t valueBits(int v, int category) {
    return uint32_t(v + (v >> 31)) & ((1u << category) - 1);
}

} // namespace

// Collects codes most significant bit first and writes whole bytes. Kept in registers across a
// block; the caller guarantees room for the block and 16 bytes beyond what it writes.
//
// A flush sends the whole bytes waiting at once: one eight-byte store and a pointer step, the
// same work whatever the codes' lengths, so there is no branch on how full the buffer is for the
// processor to guess wrong. Most codes are flushed one by one (put), the AC coefficients two at a
// time. The 0x00 that must follow each 0xFF byte goes in afterwards, by
// stuff(), over a whole block's bytes at a time.
struct JPEGEncoder::BitWriter {
    uint64_t pending = 0; // the low `count` bits are waiting, fewer than 8 after a flush
    unsigned count = 0;
    unsigned char* out = nullptr;

    // `length` is 1 to 48; the bits of `code` from 56 on are ignored.
    inline void put(uint64_t code, unsigned length) {
        add(code, length);
        flush();
    }

    // Takes the code in without writing it. The bits of `code` from 56 on are ignored only while
    // `count` stays at most 56.
    inline void add(uint64_t code, unsigned length) {
        // Bits 56 and up of a code land above the waiting ones, where they never go out.
        pending = (pending << length) | code;
        count += length;
    }

    // Writes the whole bytes of what waits.
    inline void flush() {
        // With nothing waiting the store writes bytes that the next one writes over.
        const uint64_t bigEndian = __builtin_bswap64(pending << ((64 - count) & 63));
        std::memcpy(out, &bigEndian, 8);
        out += count >> 3;
        count &= 7;
    }

    // Puts a 0x00 after each 0xFF among the bytes written from `from` on.
    void stuff(unsigned char* from) {
        const int length = int(out - from);
        int found = 0;
#if defined(__SSE2__)
        // The bytes past the end that the last load reads lie inside the room for the block.
        const __m128i all = _mm_set1_epi8(char(0xFF));
        for (int at = 0; at < length; at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
            unsigned hits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, all)));
            if (length - at < 16)
                hits &= (1u << (length - at)) - 1;
            found += __builtin_popcount(hits);
        }
#else
        for (int at = 0; at < length; ++at)
            found += from[at] == 0xFF;
#endif
        if (found == 0)
            return;
        // From the end back, each byte moves up by the 0xFF bytes before it.
        unsigned char* to = out + found;
        for (unsigned char* at = out; to != at;) {
            const unsigned char byte = *--at;
            if (byte == 0xFF)
                *--to = 0x00;
            *--to = byte;
        }
        out += found;
    }

    inline void putByte(uint8_t byte) {
        *out++ = byte;
        if (byte == 0xFF)
            *out++ = 0x00;
    }

    // Completes the last byte with 1-bits; a byte boundary gets a whole byte of them.
    void finish() {
        int fill = 8 - count;
        putByte(uint8_t((pending << fill) | ((1u << fill) - 1)));
        pending = 0;
        count = 0;
    }
};

JPEGEncoder::JPEGEncoder() : eightLanes(JPEGBlockAvx2::available()) {
    for (int m = 0; m < 9; ++m)
        for (int i = 0; i < 256; ++i)
            colour[m][i] = i * kColourMultipliers[m];
    setScaleFactor(26);
}

void JPEGEncoder::setEightLanes(bool on) {
    eightLanes = on && JPEGBlockAvx2::available();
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
    const int room = rawRoom() <= kDirectRoom ? std::max(rawRoom(), buffer.capacity)
                                              : buffer.capacity;
    if (output.capacity < room)
        output.reallocate(room);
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
    // A scan whose worst case is small goes straight into the output, with no copy.
    const int room = rawRoom();
    if (room <= kDirectRoom) {
        if (output.capacity < room) {
            output.clear();
            output.reallocate(room);
        }
        output.setCount(encodeRawTo(pixels, width, output.items));
        return;
    }
    completeFile = false;
    run(pixels, output);
}

int JPEGEncoder::rawRoom() const {
    return ((width + 7) / 8) * ((height + 7) / 8) * kBlockRoom + kBlockRoom;
}

int JPEGEncoder::encodeRawTo(const unsigned int* pixels, int stride, unsigned char* out) {
    const int codedWidth = pixels ? width : 0;
    const int codedHeight = pixels ? height : 0;
    dcPredictions[0] = dcPredictions[1] = dcPredictions[2] = 0;
    BitWriter writer;
    writer.out = out;
    for (int y = 0; y < codedHeight; y += 8)
        for (int x = 0; x < codedWidth; x += 8)
            encodeBlock(pixels, stride, x, y, writer);
    writer.finish();
    *writer.out++ = 0xFF;
    *writer.out++ = 0xD9;
    return int(writer.out - out);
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
            encodeBlock(pixels, width, x, y, writer);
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

PANDELLO_CODER_CLONES
void JPEGEncoder::encodeBlock(const unsigned int* pixels, int stride, int blockX, int blockY,
                              BitWriter& writer) {
    unsigned char* const start = writer.out;
    const unsigned int* block = pixels + size_t(blockY) * stride + blockX;
    unsigned int edge[64];
    if (blockX + 8 > width || blockY + 8 > height) {
        // The last column and row of the picture repeat into the block's part beyond it.
        int lastX = width - 1;
        int lastY = height - 1;
        for (int r = 0; r < 8; ++r) {
            const unsigned int* row = pixels + size_t(std::min(blockY + r, lastY)) * stride;
            for (int c = 0; c < 8; ++c)
                edge[8 * r + c] = row[std::min(blockX + c, lastX)];
        }
        block = edge;
        stride = 8;
    }
    int16_t coefficients[3][64];
    uint64_t nonZero[3];
    if (eightLanes)
        JPEGBlockAvx2::quantize(block, stride, kColourMultipliers, divisors, coefficients,
                                nonZero);
    else
        quantizeBlock(block, stride, coefficients, nonZero);
    codeUnit(coefficients[0], nonZero[0], 0, dcPredictions[0], writer);
    codeUnit(coefficients[1], nonZero[1], 1, dcPredictions[1], writer);
    codeUnit(coefficients[2], nonZero[2], 1, dcPredictions[2], writer);
    writer.stuff(start);
}

#if defined(__SSE2__)

namespace {

// Four quotients as the coder's words (JPEGKernels::acWord). The size is the exponent of the
// magnitude as a float, exact for magnitudes this small; zero has none.
inline __m128i acWords(__m128i q) {
    const __m128i sign = _mm_srai_epi32(q, 31);
    const __m128i magnitude = _mm_sub_epi32(_mm_xor_si128(q, sign), sign);
    const __m128i exponent = _mm_srli_epi32(_mm_castps_si128(_mm_cvtepi32_ps(magnitude)), 23);
    const __m128i size = _mm_and_si128(_mm_sub_epi32(exponent, _mm_set1_epi32(126)),
                                       _mm_cmpgt_epi32(magnitude, _mm_setzero_si128()));
    // 2^size - 1, through the float whose exponent is the size.
    const __m128i power = _mm_cvttps_epi32(
        _mm_castsi128_ps(_mm_slli_epi32(_mm_add_epi32(size, _mm_set1_epi32(127)), 23)));
    const __m128i mask = _mm_sub_epi32(power, _mm_set1_epi32(1));
    // Below zero the bits are 2^size - 1 - magnitude, the magnitude's bits turned over.
    const __m128i bits = _mm_xor_si128(magnitude, _mm_and_si128(mask, sign));
    return _mm_or_si128(_mm_slli_epi32(bits, 4), size);
}

} // namespace

void JPEGEncoder::quantizeBlock(const unsigned int* pixels, int stride,
                                int16_t (*coefficients)[64], uint64_t* nonZero) const {
    using JPEGKernels::Quad;
    // The block stays in registers (or at worst on the stack) from its pixels to its quotients:
    // row r's columns 0-3 in v[r], columns 4-7 in v[8 + r], for each component.
    Quad planes[3][16];
    // Every product and partial sum of the fixed-point conversion is an integer below 2^24, so
    // single precision holds it exactly: the same integers as the colour tables give.
    const __m128i mask = _mm_set1_epi32(0xFF);
    const __m128i centre = _mm_set1_epi32(128);
    for (int r = 0; r < 8; ++r) {
        for (int half = 0; half < 2; ++half) {
            __m128i p = _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(pixels + size_t(r) * stride + 4 * half));
            __m128 red = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 16), mask));
            __m128 green = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 8), mask));
            __m128 blue = _mm_cvtepi32_ps(_mm_and_si128(p, mask));
            auto shifted = [&](const int* m) {
                __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(red, _mm_set1_ps(float(m[0]))),
                                                   _mm_mul_ps(green, _mm_set1_ps(float(m[1])))),
                                        _mm_mul_ps(blue, _mm_set1_ps(float(m[2]))));
                return _mm_srai_epi32(_mm_cvttps_epi32(sum), 16);
            };
            const int at = 8 * half + r;
            planes[0][at].v = _mm_cvtepi32_ps(_mm_sub_epi32(shifted(kColourMultipliers), centre));
            planes[1][at].v = _mm_cvtepi32_ps(shifted(kColourMultipliers + 3));
            planes[2][at].v = _mm_cvtepi32_ps(shifted(kColourMultipliers + 6));
        }
    }
    // Adding 16384.5 before the cut rounds halves upward for negative quotients too.
    const __m128 half = _mm_set1_ps(16384.5f);
    const __m128i bias = _mm_set1_epi32(16384);
    for (int component = 0; component < 3; ++component) {
        Quad* v = planes[component];
        JPEGKernels::forward(v);
        const float* divisor = divisors[component == 0 ? 0 : 1];
        int dc = 0;
        uint64_t zero = 0;
        for (int r = 0; r < 8; r += 2) {
            __m128i words[2];
            for (int row = 0; row < 2; ++row) {
                __m128i q[2];
                for (int h = 0; h < 2; ++h) {
                    __m128 x = _mm_mul_ps(v[8 * h + r + row].v,
                                          _mm_loadu_ps(divisor + 8 * (r + row) + 4 * h));
                    q[h] = _mm_sub_epi32(_mm_cvttps_epi32(_mm_add_ps(x, half)), bias);
                }
                if (r + row == 0)
                    dc = _mm_cvtsi128_si32(q[0]);
                // Words of quotients of 8-bit samples stay inside 15 bits.
                words[row] = _mm_packs_epi32(acWords(q[0]), acWords(q[1]));
                _mm_storeu_si128(
                    reinterpret_cast<__m128i*>(coefficients[component] + 8 * (r + row)),
                    words[row]);
            }
            const __m128i none = _mm_setzero_si128();
            zero |= uint64_t(unsigned(_mm_movemask_epi8(_mm_packs_epi16(
                        _mm_cmpeq_epi16(words[0], none), _mm_cmpeq_epi16(words[1], none)))))
                    << (8 * r);
        }
        coefficients[component][0] = int16_t(dc);
        // The DC counts as not zero whatever it is; the coder always codes it.
        nonZero[component] = ~zero | 1;
    }
}

#else

void JPEGEncoder::quantizeBlock(const unsigned int* pixels, int stride,
                                int16_t (*coefficients)[64], uint64_t* nonZero) const {
    float planes[3][64];
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            unsigned int p = pixels[size_t(r) * stride + c];
            int red = (p >> 16) & 0xFF;
            int green = (p >> 8) & 0xFF;
            int blue = p & 0xFF;
            int n = 8 * r + c;
            planes[0][n] =
                float(((colour[0][red] + colour[1][green] + colour[2][blue]) >> 16) - 128);
            planes[1][n] = float((colour[3][red] + colour[4][green] + colour[5][blue]) >> 16);
            planes[2][n] = float((colour[6][red] + colour[7][green] + colour[8][blue]) >> 16);
        }
    }
    for (int component = 0; component < 3; ++component) {
        JPEGTransform::forward(planes[component]);
        const float* divisor = divisors[component == 0 ? 0 : 1];
        nonZero[component] = 1;
        // Adding 16384.5 before the cut rounds halves upward for negative quotients too.
        for (int n = 0; n < 64; ++n) {
            const int q = int(planes[component][n] * divisor[n] + 16384.5f) - 16384;
            coefficients[component][n] = n == 0 ? int16_t(q) : JPEGKernels::acWord(q);
            nonZero[component] |= uint64_t(q != 0) << n;
        }
    }
}

#endif

// The length of an entry of HuffmanEntries, read as a byte of its own rather than shifted out.
inline unsigned entryLength(const uint64_t& entry) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return reinterpret_cast<const uint8_t*>(&entry)[7];
#else
    return unsigned(entry >> 56);
#endif
}

// Always inlined, so that it is built into each of encodeBlock()'s builds.
__attribute__((always_inline)) inline void
JPEGEncoder::codeUnit(const int16_t* natural, uint64_t naturalNonZero, int table, int& prediction,
                      BitWriter& writer) {
    // Which coefficients are not zero, carried over to zigzag order a byte of the mask at a time,
    // so that only those coefficients are ever read again.
    const ZigzagMasks& masks = zigzagMasks();
    uint64_t nonZero = 0;
    for (int byte = 0; byte < 8; ++byte)
        nonZero |= masks.of[byte][(naturalNonZero >> (8 * byte)) & 0xFF];

    // The writer's state in locals: its stores through a byte pointer could otherwise change
    // its own fields as far as the compiler knows, which keeps them out of registers.
    BitWriter bits = writer;
    const HuffmanEntries& entries = huffmanEntries();
    int difference = natural[0] - prediction;
    prediction = natural[0];
    int category = valueCategory(difference);
    const uint64_t& dc = entries.dc[table][category];
    bits.put(dc | valueBits(difference, category), entryLength(dc));

    // The AC coefficients that are not zero, in zigzag order: bit i of `rest` stands for the
    // place i + 1 after the last one coded, at `k`. They go out two at a time, one flush for
    // both, unless the second would not fit beside the first.
    uint64_t rest = nonZero >> 1;
    const uint16_t* words = reinterpret_cast<const uint16_t*>(natural);
    const uint64_t* ac = entries.ac[table];
    const uint64_t threeRuns = entries.threeRuns[table];
    unsigned k = 0;
    auto next = [&](bool second) __attribute__((always_inline)) {
        unsigned zeros = unsigned(__builtin_ctzll(rest));
        k += zeros + 1;
        rest = (rest >> zeros) >> 1;
        if (__builtin_expect(zeros > HuffmanEntries::kLongestRun, 0)) {
            bits.flush();
            bits.put(threeRuns, entryLength(threeRuns));
            zeros -= 48;
        }
        const uint64_t word = words[JPEGTables::zigzag[k]];
        const uint64_t& code = ac[(zeros << 4) | (word & 15)];
        const unsigned length = entryLength(code);
        if (second && __builtin_expect(bits.count + length > 56, 0))
            bits.flush();
        bits.add(code | (word >> 4), length);
    };
    while (rest) {
        next(false);
        if (!rest) {
            bits.flush();
            break;
        }
        next(true);
        bits.flush();
    }
    if (k < 63)
        bits.put(ac[0], entryLength(ac[0]));
    writer = bits;
}
