#pragma once

#include <cstdint>

#include "runtime/array.h"
#include "runtime/exception.h"

// Baseline JPEG decoder (Huffman coding, 8-bit samples) into 32-bit pixels 0x00RRGGBB.
//
// Raw mode decodes the bare scans that JPEGEncoder::encodeRaw writes: the caller presets what a
// file's headers would say (size, scale byte; the example Huffman tables and 4:4:4 are implied)
// and hands over nothing but the scan. Full-file mode reads JFIF files with a restricted set of
// headers: 8-bit YCbCr, one scan, luminance sampling 1 or 2 in each direction and chrominance 1.
//
// Scans come from other participants: decoding never reads past the input, and a scan that
// breaks the code (a code that matches nothing, a run past the last coefficient) leaves the rest
// of the image flat grey instead of stopping, so every pixel of the image is written.
//
// One decoder serves one thread at a time.
class JPEGDecoder {
public:
    PANDELLO_EXCEPTION(DecoderException, Exception);

    JPEGDecoder();
    ~JPEGDecoder();
    JPEGDecoder(const JPEGDecoder&) = delete;
    JPEGDecoder& operator=(const JPEGDecoder&) = delete;

    // Raw mode at the scale byte of the quality (JPEGTables::scaleForQuality).
    void setRawImageFormat(int quality, int width, int height);
    // Presets raw mode; does nothing when the same preset is still in place. Throws
    // DecoderException when the image buffer cannot be had.
    void setDecoderParams(int scale, int width, int height);
    // Decodes a bare scan with the preset parameters into `output` (width * height pixels).
    void decodeRaw(const unsigned char* scan, int length, Array<int>& output);
    // As decodeRaw, but each pixel ORed with `top` and written straight into `pixels`, row by
    // row, without passing through the decoder's own image; returns the pixels written:
    // width * height, or 0 (nothing written) without a preset or when they exceed `capacity`.
    int decodeRawInto(const unsigned char* scan, int length, uint32_t* pixels, int capacity,
                      uint32_t top);

    // Decodes a complete JFIF file into `output`. On a file it refuses it logs the reason and
    // returns false, leaving `output` unchanged.
    bool decode(const unsigned char* data, int length, Array<int>& output);

    // Loads the file (at most 64 MiB) and decodes it as decode() does, into the decoder's own
    // image only. The output file name is not used: nothing is written.
    bool decode(const char* inputFile, const char* outputFile);

    // Copies the decoded image into the output array of the last decode.
    void exportRGB();
    // Releases the image buffer and the copy of the last scan.
    void freeMemUsed();
    // Writes nothing: decoded images are only handed on in memory.
    void writeBMPtoFile(const unsigned int* pixels, int width, int height, const char* fileName);

    int getWidth() const { return width; }
    int getHeight() const { return height; }

private:
    // The bits the Huffman tables look a code up by at once: wide enough that most codes of a
    // fine scan come with their value bits in one look, narrow enough that the tables of a scan
    // stay in the first-level cache.
    static constexpr int kLookupBits = 11;
    // The run of an end of block in HuffmanTable::withValue: it carries the position past the
    // last coefficient from anywhere in the block, into the check that a run has to pass anyway.
    static constexpr int kEndOfBlock = 64;
    struct HuffmanTable {
        uint8_t counts[16];
        // Per code length 1 to 16: the largest code (-1 when there is none), the first code and
        // the index of its symbol.
        int32_t maxCode[17];
        int32_t firstCode[17];
        int32_t firstIndex[17];
        uint8_t symbols[256];
        // Codes of up to kLookupBits bits by their next kLookupBits bits: length << 8 | symbol,
        // 0 when longer.
        uint16_t lookup[1 << kLookupBits];
        // Codes whose value bits follow within the same kLookupBits bits, by those bits:
        // value << 16 | run << 8 | code and value length together (a DC difference has run 0);
        // an AC table's end of block has run kEndOfBlock and no value bits. 0 for all others.
        int32_t withValue[1 << kLookupBits];
    };
    struct Component {
        int horizontal = 1;
        int vertical = 1;
        int quantTable = 0;
        int dcTable = 0;
        int acTable = 0;
        int prediction = 0;
    };
    struct BitReader;

    [[noreturn]] void fail(const char* message);
    // Raw mode: the last preset back in place after a file decode, a failure or freeMemUsed();
    // false when there is none or its buffer cannot be had.
    bool restoreRawPreset();
    static void logRefusal(const DecoderException& failure);
    void parseFile(const unsigned char* data, int length);
    void loadHuffman(HuffmanTable& table, bool ac, const uint8_t* counts, const uint8_t* symbols);
    void setQuantization(int table, const uint8_t* naturalEntries);
    void makeImageBuffer(const char* failure);
    void decodeScan(const unsigned char* scan, int length);
    // Copies the entropy-coded bytes of the scan from `from` up to its next marker or its end
    // into `entropy`, a stuffed FF 00 as FF, and kOnes bytes of ones behind them, where
    // `entropyEnd` points; returns where in the scan it stopped. The interval starts at
    // `entropyBegin`: `entropy`, or the ones alone when there was no room for a copy.
    int unstuff(const unsigned char* scan, int length, int from);
    void decodeUnit(BitReader& reader, Component& component, uint8_t* samples);
    // From the MCU at (x, y) to the end of the image.
    void fillGrey(int x, int y);
    void storeMCU(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, int x, int y);
    void exportTo(Array<int>& output);

    int width = 0;
    int height = 0;
    int paddedWidth = 0;
    int paddedHeight = 0;
    int mcuWidth = 8;
    int mcuHeight = 8;
    int restartInterval = 0;
    Component components[3];
    float quantization[4][64] = {};
    HuffmanTable dcTables[4] = {};
    HuffmanTable acTables[4] = {};

    // The scale byte that quantisation tables 0 and 1 were built for (-1: none, or replaced by a
    // file's own), the last raw preset (scale -1: none yet) and whether it is still in place: a
    // full-file decode replaces tables, size and sampling.
    int scale = -1;
    int presetScale = -1;
    int presetWidth = 0;
    int presetHeight = 0;
    bool rawPreset = false;

    uint32_t* image = nullptr;
    int imageCapacity = 0;
    // The pixels decodeRawInto writes to, with what it ORs into each; null and 0 otherwise.
    uint32_t* target = nullptr;
    uint32_t targetTop = 0;
    // Where the scan being decoded writes its rows, paddedWidth apart: target or image.
    uint32_t* rows = nullptr;
    Array<int>* lastOutput = nullptr;

    // The interval being decoded without its stuffed bytes, and the ones behind it (the most one
    // refill reads past its end).
    static constexpr int kOnes = 16;
    uint8_t* entropy = nullptr;
    int entropyCapacity = 0;
    const uint8_t* entropyBegin = nullptr;
    const uint8_t* entropyEnd = nullptr;

    // Whether the scan broke: every coefficient after the break counts as zero.
    bool broken = false;

    // JPEGTransform::inverse, or its eight-lane form where the processor has it: the same samples.
    void (*const inverseTransform)(const int*, const float*, uint8_t*);
    // JPEGTransform::toPixels, or its eight-lane form where the processor has it: the same pixels.
    void (*const toPixels)(const uint8_t*, const uint8_t*, const uint8_t*, uint32_t*, long,
                           uint32_t);
};
