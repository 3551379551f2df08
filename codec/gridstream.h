#pragma once

// The box-grid picture stream shared by GridEncoder and GridDecoder: op codes, box kinds, the
// packing of palette indices and the six-byte screen-info record.
//
// The screen is cut into 16 by 16 boxes numbered row by row. A stream is the byte 201 with a flags
// byte, then six passes (one per box kind), each starting with 200 and coding the changed boxes of
// its kind in increasing box order, with skip ops over the boxes between them.

namespace GridStream {

constexpr int kBoxSize = 16;
constexpr int kBoxPixels = kBoxSize * kBoxSize;
constexpr int kPaletteSize = 16;

// Top byte of a colour that came off the wire (the reader's own marker, never a frame pixel).
constexpr unsigned int kWireColorTop = 0xFF000000u;
constexpr unsigned int kRgbMask = 0x00FFFFFFu;

// Op codes.
enum : unsigned char {
    OP_SKIP = 0,
    OP_SKIP_MUL = 20,
    OP_SKIP_MUL_EXT = 40,
    OP_1_COLOR = 1,
    OP_1_COLORS_NOPAL = 21,
    OP_1_COLOR_MUL = 41,
    OP_1_COLOR_MUL_NOPAL = 42,
    OP_1_COLOR_MUL_EXT = 43,
    OP_1_COLOR_MUL_EXT_NOPAL = 44,
    OP_2_COLORS = 2,
    OP_2_COLORS_NOPAL = 22,
    OP_4_COLORS = 3,
    OP_4_COLORS_NOPAL = 23,
    OP_8_COLORS = 4,
    OP_8_COLORS_NOPAL = 24,
    OP_16_COLORS = 5,
    OP_16_COLORS_NOPAL = 25,
    OP_X_COLORS_JPEG = 6,
    OP_X_COLORS_RAW = 7,
    OP_RESET = 200,
    OP_STREAM_HEADER = 201,
};

// Bit 0 of the stream header's flags byte: the stream is cut into chunks.
constexpr unsigned char kFlagStreaming = 0x01;

// Ops that extend a run or a skip are only extended when they are the op just written; this
// "last op" value means there is none that may be extended.
constexpr unsigned char kNoLastOp = 255;

// Box kinds: 1 solid, 2 to 5 palettes of 2, 4, 8 and 16 entries, 6 JPEG; 0 = not sent.
constexpr int kKindNone = 0;
constexpr int kKindSolid = 1;
constexpr int kKindJpeg = 6;
constexpr int kKindCount = 6;

// Palette entries carried by a box of the kind (0 for kinds without a palette).
inline int paletteEntries(int kind) {
    switch (kind) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 8;
    case 5:
        return 16;
    default:
        return 0;
    }
}

// Bits per packed index of a palette kind (2 to 5); the packed indices fill this many times 32
// bytes.
inline int indexBits(int kind) {
    return kind >= 2 && kind <= 5 ? kind - 1 : 0;
}
inline int indexBytes(int kind) {
    return indexBits(kind) * kBoxPixels / 8;
}

// The kind of a box with that many distinct colours (more than 16 makes a JPEG box).
inline int kindForColors(int colors) {
    if (colors <= 1)
        return 1;
    if (colors == 2)
        return 2;
    if (colors <= 4)
        return 3;
    if (colors <= 8)
        return 4;
    if (colors <= 16)
        return 5;
    return kKindJpeg;
}

// Index packing. The indices form one bit stream in raster order; each byte fills from bit 0
// upward and each index goes in most significant bit first. Eight indices of b bits thus fill b
// bytes exactly, read as a little-endian number whose b-bit fields, lowest first, hold the
// indices with their bits reversed.
constexpr unsigned int reverseIndexBits(unsigned int value, int bits) {
    unsigned int reversed = 0;
    for (int i = 0; i < bits; ++i)
        reversed |= ((value >> i) & 1u) << (bits - 1 - i);
    return reversed;
}

// reversedIndices.of[bits][value]
struct ReversedIndices {
    unsigned char of[5][16] = {};
    constexpr ReversedIndices() {
        for (int bits = 1; bits <= 4; ++bits)
            for (unsigned int v = 0; v < 16; ++v)
                of[bits][v] =
                    static_cast<unsigned char>(reverseIndexBits(v & ((1u << bits) - 1), bits));
    }
};
inline constexpr ReversedIndices reversedIndices{};

// Packs 256 indices (each below 2^bits) into bits * 32 bytes.
inline void packIndices(const unsigned char* indices, int bits, unsigned char* out) {
    const unsigned char* reversed = reversedIndices.of[bits];
    for (int group = 0; group < kBoxPixels; group += 8) {
        unsigned int word = 0;
        for (int i = 0; i < 8; ++i)
            word |= static_cast<unsigned int>(reversed[indices[group + i] & 15]) << (bits * i);
        for (int b = 0; b < bits; ++b)
            *out++ = static_cast<unsigned char>(word >> (8 * b));
    }
}

// Unpacks bits * 32 bytes into 256 indices.
inline void unpackIndices(const unsigned char* packed, int bits, unsigned char* indices) {
    const unsigned char* reversed = reversedIndices.of[bits];
    const unsigned int mask = (1u << bits) - 1;
    for (int group = 0; group < kBoxPixels; group += 8) {
        unsigned int word = 0;
        for (int b = 0; b < bits; ++b)
            word |= static_cast<unsigned int>(*packed++) << (8 * b);
        for (int i = 0; i < 8; ++i)
            indices[group + i] = reversed[(word >> (bits * i)) & mask];
    }
}

// Two-byte numbers (counts, lengths, sizes) travel high byte first.
inline void putUint16(unsigned char* out, int value) {
    out[0] = static_cast<unsigned char>(value >> 8);
    out[1] = static_cast<unsigned char>(value);
}

inline int getUint16(const unsigned char* in) {
    return (in[0] << 8) | in[1];
}

// Colours travel as red, green, blue.
inline unsigned char* putColor(unsigned char* out, unsigned int color) {
    out[0] = static_cast<unsigned char>(color >> 16);
    out[1] = static_cast<unsigned char>(color >> 8);
    out[2] = static_cast<unsigned char>(color);
    return out + 3;
}

inline unsigned int getColor(const unsigned char* in) {
    return (static_cast<unsigned int>(in[0]) << 16) | (static_cast<unsigned int>(in[1]) << 8) |
           in[2];
}

// The six-byte screen-info record that tells a reader how to lay the stream over the screen.
struct ScreenInfo {
    static constexpr int kSize = 6;

    int width = 0;
    int height = 0;
    int scale = 0;       // JPEG scale byte
    int zoomPercent = 0; // low byte only

    void write(unsigned char* out) const {
        putUint16(out, width);
        putUint16(out + 2, height);
        out[4] = static_cast<unsigned char>(scale);
        out[5] = static_cast<unsigned char>(zoomPercent);
    }

    // False, leaving the record unchanged, when fewer than six bytes are given.
    bool read(const unsigned char* in, int length) {
        if (!in || length < kSize)
            return false;
        width = getUint16(in);
        height = getUint16(in + 2);
        scale = in[4];
        zoomPercent = in[5];
        return true;
    }
};

} // namespace GridStream
