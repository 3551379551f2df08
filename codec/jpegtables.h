#pragma once

#include <cstdint>

// Constant tables of baseline JPEG shared by JPEGEncoder and JPEGDecoder: the example
// quantisation and Huffman tables of ITU-T T.81 Annex K, the zigzag order and the scale factors
// of the Arai-Agui-Nakajima transform.
struct JPEGTables {
    // A Huffman table as a DHT segment carries it: code counts for lengths 1 to 16, then symbols.
    struct HuffmanSpec {
        uint8_t counts[16];
        const uint8_t* symbols;
        int symbolCount;
    };

    // Quantisation tables K.1 (luminance) and K.2 (chrominance), row by row.
    static const uint8_t luminanceQuantization[64];
    static const uint8_t chrominanceQuantization[64];
    // Natural (row by row) index of each zigzag position.
    static const uint8_t zigzag[64];

    // Tables K.3 to K.6.
    static const HuffmanSpec dcLuminance;
    static const HuffmanSpec acLuminance;
    static const HuffmanSpec dcChrominance;
    static const HuffmanSpec acChrominance;

    // f(0) = 1, f(k) = sqrt(2) * cos(k * pi / 16): the factors the AAN transform leaves in its
    // output (forward) or expects in its input (inverse).
    static double aanScale(int k);

    // One quantisation entry from an Annex K entry and the scale byte: the scale is a percentage
    // of the example tables, so 100 reproduces them.
    static int scaledQuantizer(int tableEntry, int scale) {
        int q = (tableEntry * scale + 50) / 100;
        return q < 1 ? 1 : (q > 255 ? 255 : q);
    }
};
