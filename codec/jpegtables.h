#pragma once

#include <cstdint>

// Constant tables of baseline JPEG shared by JPEGEncoder and JPEGDecoder: the example
// quantisation and Huffman tables of ITU-T T.81 Annex K, the zigzag order and the scale factors
// of the Arai-Agui-Nakajima transform.
struct JPEGTables {
    // A Huffman table as a DHT segment carries it: code counts for lengths 1 to 16, then symbols.
    struct HuffmanDefinition {
        uint8_t counts[16];
        const uint8_t* symbols;
        int symbolCount;
    };

    // Quantisation tables K.1 (luminance) and K.2 (chrominance), row by row.
    static const uint8_t luminanceQuantization[64];
    static const uint8_t chrominanceQuantization[64];
    // Natural (row by row) index of each zigzag position; known at compile time, so that
    // unrolled reorderings address fixed slots.
    static constexpr uint8_t zigzag[64] = {
        0,  1,  8,  16, 9,  2,  3,  10, //
        17, 24, 32, 25, 18, 11, 4,  5,  //
        12, 19, 26, 33, 40, 48, 41, 34, //
        27, 20, 13, 6,  7,  14, 21, 28, //
        35, 42, 49, 56, 57, 50, 43, 36, //
        29, 22, 15, 23, 30, 37, 44, 51, //
        58, 59, 52, 45, 38, 31, 39, 46, //
        53, 60, 61, 54, 47, 55, 62, 63,
    };

    // Tables K.3 to K.6.
    static const HuffmanDefinition dcLuminance;
    static const HuffmanDefinition acLuminance;
    static const HuffmanDefinition dcChrominance;
    static const HuffmanDefinition acChrominance;

    // f(0) = 1, f(k) = sqrt(2) * cos(k * pi / 16): the factors the AAN transform leaves in its
    // output (forward) or expects in its input (inverse).
    static double aanScale(int k);

    // The scale byte that goes with a quality in percent: 255 - quality * 255 / 100, within 0..255.
    static int scaleForQuality(int quality) {
        int scale = 255 - quality * 255 / 100;
        return scale < 0 ? 0 : (scale > 255 ? 255 : scale);
    }

    // One quantisation entry from an Annex K entry and the scale byte: the scale is a percentage
    // of the example tables, so 100 reproduces them.
    static int scaledQuantizer(int tableEntry, int scale) {
        int q = (tableEntry * scale + 50) / 100;
        return q < 1 ? 1 : (q > 255 ? 255 : q);
    }
};
