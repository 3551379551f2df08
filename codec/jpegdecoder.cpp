/*
 * Decodes 8-bit baseline JFIF files with Y, Cb and Cr components, and also bare entropy-coded
 * scans laid out by a preset of quality, size and the standard tables, into 32-bit pixels. Either
 * parseFile or setDecoderParams (for a preset) fills the quantisation tables, Huffman tables and
 * components, and sizes the image buffer to whole MCUs. decodeScan then unstuffs the scan, reads
 * it block by block through a BitReader with decodeUnit, and writes each MCU with storeMCU into
 * the image buffer or the caller's pixels. The inverse transform and colour conversion use their
 * AVX2 forms where the processor has them, picked once at construction. Errors free both buffers
 * and throw a DecoderException that each public entry point catches and logs; a scan that stops
 * making sense leaves the rest of the picture grey.
 */
#include "codec/jpegdecoder.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "codec/jpegblockavx2.h"
#include "codec/jpegtables.h"
#include "codec/jpegtransform.h"
#include "runtime/file.h"
#include "runtime/filesystem.h"
#include "runtime/log.h"

namespace {

// The image buffer and the output hold at most 64 MiB of pixels.
constexpr int64_t kMaxPixels = 16 * 1024 * 1024;
// decode(const char*) refuses a file longer than this before reading it.
constexpr int64_t kMaxFileBytes = 64 * 1024 * 1024;

// Also the message for data that ends before any scan, since running out of segments means no scan
// was found.
const char* const kNoScan = "Invalid JPEG file. No SOS marker found.";

// Two-byte JPEG numbers are big-endian: bytes 0x01 0x2C read as 300.
inline int read16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}

// Plain stores: a compiler turns stores of zeros of this size into a string instruction, whose
// start costs more than the Huffman decoding of a block with little in it. It does not when it
// cannot see that the stored value is zero.
inline void clearCoefficients(int* coefficients) {
#if defined(__SSE2__)
    __m128i zero = _mm_setzero_si128();
    // The empty asm claims to change `zero` in an SSE register, so the compiler has to keep the
    // sixteen 16-byte stores that clear the 64 ints.
    __asm__("" : "+x"(zero));
    for (int i = 0; i < 64; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(coefficients + i), zero);
#else
    std::memset(coefficients, 0, 64 * sizeof(int));
#endif
}

// Sets all 64 samples of a block to one value, for blocks whose only coefficient is the DC, in
// four 16-byte stores.
inline void fillSamples(uint8_t* samples, uint8_t value) {
#if defined(__SSE2__)
    const __m128i all = _mm_set1_epi8(char(value));
    for (int i = 0; i < 64; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + i), all);
#else
    std::memset(samples, value, 64);
#endif
}

} // namespace

// Delivers the bits of an unstuffed interval (JPEGDecoder::unstuff) most significant first, then
// 1-bits for ever: what the scan holds up to its next marker or its end, and then what a reader
// that stays put there delivers. Every refill takes eight bytes at once, with no test for the
// bytes of the scan that need one.
struct JPEGDecoder::BitReader {
    // Where the next refill reads its eight bytes; fill() keeps it at or before `last`, so no read
    // starts past the ones that unstuff writes behind the interval.
    const uint8_t* next;
    // The first of the ones behind the interval: no refill starts further on, so that a scan that
    // breaks the code and keeps on reading ones reads nothing past them.
    const uint8_t* last;
    // The next `bits` bits, left-aligned; below them the bits that follow or zeros.
    uint64_t window = 0;
    // How many bits at the top of `window` are valid; peek and skip may use no more than these.
    int bits = 0;

    // The window starts empty, so callers fill() before the first peek.
    BitReader(const uint8_t* from, const uint8_t* ones) : next(from), last(ones) {}

    // At least 56 bits: enough for one code and its value bits.
    inline void fill() {
        uint64_t chunk;
        std::memcpy(&chunk, next, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        chunk = __builtin_bswap64(chunk);
#endif
        // The bits below `bits` came from the same bytes the last time: ORing them again
        // changes nothing, so the read need not start at a byte boundary of the window.
        window |= chunk >> bits;
        // With bits = 8a + r this takes 7 - a whole bytes, so the count becomes 56 + r, which is
        // exactly what `bits |= 56` gives. From 10 bits, six bytes are taken and 58 bits are
        // valid; from 56 or more, no byte is taken and the count stays.
        next += (63 - bits) >> 3;
        bits |= 56;
        // A reader that reaches the ones stays there, rereading them for as long as it is asked.
        next = next < last ? next : last;
    }

    // The top n bits, for n from 1 to 32, as a number; skip() consumes them.
    inline uint32_t peek(int n) const {
        return uint32_t(window >> (64 - n));
    }
    inline void skip(int n) {
        window <<= n;
        bits -= n;
    }

    // The symbol of the next code, or -1 when the code matches nothing.
    inline int decode(const HuffmanTable& table) {
        // Codes up to kLookupBits long resolve in one look-up: an entry holds length << 8 and the
        // symbol, and zero means the code is longer or matches nothing.
        uint16_t entry = table.lookup[peek(kLookupBits)];
        if (entry) {
            skip(entry >> 8);
            return entry & 0xFF;
        }
        uint32_t next = peek(16);
        // Canonical codes of one length are consecutive, so the first length whose largest code is
        // at least the leading bits is the code's length. The code's rank among codes of that
        // length, added to firstIndex, finds the symbol. A length with no codes has maxCode -1 and
        // never matches.
        for (int length = kLookupBits + 1; length <= 16; ++length) {
            int32_t code = int32_t(next >> (16 - length));
            if (code <= table.maxCode[length]) {
                skip(length);
                return table.symbols[table.firstIndex[length] + code - table.firstCode[length]];
            }
        }
        return -1;
    }

    // A value of `size` bits (at most 16) in the coding of T.81 F.2.2.1.
    inline int receive(int size) {
        int v = int(peek(size));
        skip(size);
        // Values whose top bit is clear are negative: with size 3, bits 010 give 2 - 8 + 1 = -5,
        // and bits 101 give 5.
        return v < (1 << (size - 1)) ? v - (1 << size) + 1 : v;
    }
};

// The AVX2 forms are chosen once, only when the processor has AVX2 and FMA.
JPEGDecoder::JPEGDecoder()
    : inverseTransform(JPEGBlockAvx2::available() ? JPEGBlockAvx2::inverse
                                                  : JPEGTransform::inverse),
      toPixels(JPEGBlockAvx2::available() ? JPEGBlockAvx2::toPixels : JPEGTransform::toPixels) {}

JPEGDecoder::~JPEGDecoder() {
    freeMemUsed();
}

// Both buffers are freed before the throw, so a failed decode leaves no image: exportTo then gives
// nothing, and restoreRawPreset has to rebuild the preset.
void JPEGDecoder::fail(const char* message) {
    freeMemUsed();
    DecoderException failure;
    failure.setErrorMessage(QString::fromLatin1(message));
    throw failure;
}

void JPEGDecoder::logRefusal(const DecoderException& failure) {
    logWarning(QStringLiteral("JPEGDecoder: ") + failure.getErrorMessage());
}

// Also zeroes both capacities, so makeImageBuffer and unstuff allocate afresh on their next use.
void JPEGDecoder::freeMemUsed() {
    delete[] image;
    image = nullptr;
    imageCapacity = 0;
    delete[] entropy;
    entropy = nullptr;
    entropyCapacity = 0;
}

void JPEGDecoder::setRawImageFormat(int quality, int newWidth, int newHeight) {
    // The quality becomes the scale byte through JPEGTables::scaleForQuality.
    setDecoderParams(JPEGTables::scaleForQuality(quality), newWidth, newHeight);
}

void JPEGDecoder::setDecoderParams(int newScale, int newWidth, int newHeight) {
    // Clamping keeps each value in its stored range: a scale of 300 becomes 255 and a negative
    // width becomes 0.
    newScale = std::clamp(newScale, 0, 255);
    // Sizes are 16-bit, as in a JPEG frame.
    newWidth = std::clamp(newWidth, 0, 65535);
    newHeight = std::clamp(newHeight, 0, 65535);
    // When nothing changed and the buffer exists, the tables, components and buffer from the last
    // call still hold, since parseFile clears rawPreset whenever a file has been decoded in
    // between.
    if (rawPreset && image && newScale == presetScale && newWidth == presetWidth &&
        newHeight == presetHeight)
        return;
    presetScale = newScale;
    presetWidth = newWidth;
    presetHeight = newHeight;
    width = newWidth;
    height = newHeight;
    restartInterval = 0;
    // Quantisation tables are rebuilt only for a new scale; parseFile sets scale to -1, so the
    // first preset after a file replaces whatever tables the file loaded.
    if (newScale != scale) {
        scale = newScale;
        uint8_t entries[64];
        for (int n = 0; n < 64; ++n)
            entries[n] =
                uint8_t(JPEGTables::scaledQuantizer(JPEGTables::luminanceQuantization[n], scale));
        setQuantization(0, entries);
        for (int n = 0; n < 64; ++n)
            entries[n] =
                uint8_t(JPEGTables::scaledQuantizer(JPEGTables::chrominanceQuantization[n], scale));
        setQuantization(1, entries);
    }
    const JPEGTables::HuffmanDefinition* definitions[4] = {
        &JPEGTables::dcLuminance, &JPEGTables::acLuminance, &JPEGTables::dcChrominance,
        &JPEGTables::acChrominance};
    // The Huffman tables are reloaded on every call, because a file decode may have replaced any
    // of them.
    loadHuffman(dcTables[0], false, definitions[0]->counts, definitions[0]->symbols);
    loadHuffman(acTables[0], true, definitions[1]->counts, definitions[1]->symbols);
    loadHuffman(dcTables[1], false, definitions[2]->counts, definitions[2]->symbols);
    loadHuffman(acTables[1], true, definitions[3]->counts, definitions[3]->symbols);
    // Every component gets table 0 for Y, or table 1 for Cb and Cr, in all three of its table
    // fields.
    for (int c = 0; c < 3; ++c) {
        int table = c == 0 ? 0 : 1;
        components[c] = Component{1, 1, table, table, table, 0};
    }
    // One 8x8 block per component per MCU, so the padded size is a multiple of 8.
    mcuWidth = mcuHeight = 8;
    // rawPreset stays false until the buffer exists: if makeImageBuffer throws, the next raw
    // decode tries the preset again instead of treating it as ready.
    rawPreset = false;
    makeImageBuffer("Not enough memory for the decoded image");
    rawPreset = true;
}

void JPEGDecoder::setQuantization(int table, const uint8_t* naturalEntries) {
    // Each natural-order entry is multiplied by the AAN scale of its row (n / 8) and of its column
    // (n % 8), so the inverse transform gets dequantised, prescaled coefficients from a single
    // multiply.
    for (int n = 0; n < 64; ++n)
        quantization[table][n] =
            float(naturalEntries[n] * JPEGTables::aanScale(n / 8) * JPEGTables::aanScale(n % 8));
}

void JPEGDecoder::loadHuffman(HuffmanTable& table, bool ac, const uint8_t* counts,
                              const uint8_t* symbols) {
    std::memcpy(table.counts, counts, 16);
    std::memset(table.lookup, 0, sizeof table.lookup);
    // Canonical code assignment: codes of one length are consecutive, and moving to the next
    // length doubles the code. With one code of length 2 and three of length 3, the first is 00
    // and the others are 010, 011 and 100.
    int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        int count = counts[length - 1];
        table.firstIndex[length] = index;
        table.firstCode[length] = code;
        table.maxCode[length] = count ? code + count - 1 : -1;
        for (int i = 0; i < count; ++i, ++code, ++index) {
            table.symbols[index] = symbols[index];
            // Codes that do not fit their length cannot occur in a scan.
            if (length > kLookupBits || code >= (1 << length))
                continue;
            int shift = kLookupBits - length;
            // A code of `length` bits owns every index whose top `length` bits equal it, which is
            // 2^(kLookupBits - length) entries. An entry already set keeps its first code, so
            // overlapping codes of a malformed table cannot overwrite one another.
            for (int fill = code << shift; fill < (code + 1) << shift; ++fill)
                if (!table.lookup[fill])
                    table.lookup[fill] = uint16_t((length << 8) | symbols[index]);
        }
        code <<= 1;
    }
    // withValue extends the look-up with the value bits wherever they fit in the index: value <<
    // 16, run << 8 and the total bits to skip. This lets decodeUnit take a whole DC difference or
    // AC coefficient in one read; an entry of zero means the long way.
    for (int next = 0; next < (1 << kLookupBits); ++next) {
        int entry = table.lookup[next];
        int length = entry >> 8;
        int symbol = entry & 0xFF;
        int size = ac ? symbol & 15 : symbol;
        int run = ac ? symbol >> 4 : 0;
        table.withValue[next] = 0;
        if (!entry)
            continue;
        if (ac && symbol == 0x00) {
            // End of block stores kEndOfBlock as its run, which decodeUnit's step() tells apart
            // from an overrunning run.
            table.withValue[next] = (kEndOfBlock << 8) | length;
            continue;
        }
        // A run of sixteen zeros (and what no coder writes) takes the long way.
        if ((ac && !size) || length + size > kLookupBits)
            continue;
        // The size bits follow the code within the index. With length 3 and size 2, they are the
        // two index bits after the three code bits, decoded as receive() would decode them.
        int bits = (next >> (kLookupBits - length - size)) & ((1 << size) - 1);
        int value = !size ? 0 : bits < (1 << (size - 1)) ? bits - (1 << size) + 1 : bits;
        table.withValue[next] = int32_t(uint32_t(value) << 16) | (run << 8) | (length + size);
    }
}

void JPEGDecoder::makeImageBuffer(const char* failure) {
    // Pads the size up to whole MCUs: a width of 100 with 16-wide MCUs gives 112.
    paddedWidth = (width + mcuWidth - 1) / mcuWidth * mcuWidth;
    paddedHeight = (height + mcuHeight - 1) / mcuHeight * mcuHeight;
    int64_t pixels = int64_t(paddedWidth) * paddedHeight;
    if (pixels > kMaxPixels)
        fail(failure);
    // The buffer is kept only when its capacity equals the padded size exactly; any other size
    // frees both buffers and allocates anew.
    if (image && pixels == imageCapacity)
        return;
    freeMemUsed();
    // A zero width or height leaves no buffer, so decodeScan does nothing and exportTo gives an
    // empty output.
    if (pixels == 0)
        return;
    image = new (std::nothrow) uint32_t[size_t(pixels)];
    if (!image)
        fail(failure);
    imageCapacity = int(pixels);
}

// True when a preset is ready to decode a raw scan.
bool JPEGDecoder::restoreRawPreset() {
    if (rawPreset && image)
        return true;
    // A file decode, a failure or freeMemUsed() took the preset or the buffer: make them anew,
    // or decode nothing before the first preset.
    if (presetScale < 0)
        return false;
    try {
        setDecoderParams(presetScale, presetWidth, presetHeight);
    } catch (const DecoderException& failure) {
        // A preset too large for kMaxPixels is logged and the scan is not decoded.
        logRefusal(failure);
        return false;
    }
    return true;
}

void JPEGDecoder::decodeRaw(const unsigned char* scan, int length, Array<int>& output) {
    // lastOutput lets exportRGB copy the pixels there again later. A null scan or a negative
    // length decodes as an empty scan.
    lastOutput = &output;
    if (!restoreRawPreset()) {
        // Without a preset the output is emptied rather than left holding older pixels.
        output.setCount(0);
        return;
    }
    decodeScan(scan, scan ? std::max(length, 0) : 0);
    exportTo(output);
}

int JPEGDecoder::decodeRawInto(const unsigned char* scan, int length, uint32_t* pixels,
                               int capacity, uint32_t top) {
    // Returns the number of pixels written. It returns 0 when there is no preset, when the pixels
    // are null, or when width times height (computed in 64 bits) exceeds capacity.
    if (!pixels || !restoreRawPreset() || int64_t(width) * height > capacity)
        return 0;
    length = scan ? std::max(length, 0) : 0;
    if (paddedWidth != width || paddedHeight != height) {
        // Padded MCUs need room the caller's pixels do not have: through the image buffer.
        decodeScan(scan, length);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[size_t(y) * width + x] = image[size_t(y) * paddedWidth + x] | top;
        return width * height;
    }
    // Without padding the padded stride equals the width, so storeMCU and fillGrey write rows
    // straight into the caller's pixels; target is cleared afterwards so that later decodes go to
    // the image buffer.
    target = pixels;
    targetTop = top;
    decodeScan(scan, length);
    target = nullptr;
    targetTop = 0;
    return width * height;
}

bool JPEGDecoder::decode(const unsigned char* data, int length, Array<int>& output) {
    lastOutput = &output;
    // On failure the output is left as it was, false is returned, and the exception does not leave
    // the call.
    try {
        parseFile(data, data ? std::max(length, 0) : 0);
    } catch (const DecoderException& failure) {
        logRefusal(failure);
        return false;
    }
    exportTo(output);
    return true;
}

bool JPEGDecoder::decode(const char* inputFile, const char* /*outputFile*/) {
    // Decodes into the image buffer only and does not change lastOutput, so exportRGB copies to
    // whatever array the last decodeRaw or decode(data) call was given. The file length is checked
    // before the file is read.
    ByteArray bytes;
    if (!inputFile || FileSystem::getFileLength(inputFile) > kMaxFileBytes ||
        !File::load(inputFile, bytes))
        return false;
    try {
        parseFile(bytes.items, bytes.count);
    } catch (const DecoderException& failure) {
        logRefusal(failure);
        return false;
    }
    return true;
}

void JPEGDecoder::writeBMPtoFile(const unsigned int*, int, int, const char*) {}

void JPEGDecoder::exportRGB() {
    if (lastOutput)
        exportTo(*lastOutput);
}

void JPEGDecoder::exportTo(Array<int>& output) {
    if (!image) {
        output.setCount(0);
        return;
    }
    output.setCount(width * height);
    // Each row copies width pixels from the padded buffer, dropping the pad columns; each pixel is
    // four bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(output.items + size_t(y) * width, image + size_t(y) * paddedWidth,
                    size_t(width) * 4);
}

void JPEGDecoder::parseFile(const unsigned char* data, int length) {
    rawPreset = false;
    // Setting scale to -1 makes the next setDecoderParams rebuild the quantisation tables, because
    // the file's DQT segments overwrite them.
    scale = -1;
    restartInterval = 0;
    for (Component& c : components)
        c = Component{};

    // The fixed header is SOI followed by an APP0 segment, read at fixed offsets and taken to end
    // at byte 20. It must hold the JFIF identifier, version 1.1, no units, a 1:1 density and no
    // thumbnail.
    if (length < 2 || data[0] != 0xFF || data[1] != 0xD8)
        fail("Not a JPEG format");
    if (length <= 20)
        fail(kNoScan);
    if (data[2] != 0xFF || data[3] != 0xE0)
        fail("Invalid JPEG format");
    if (std::memcmp(data + 6, "JFIF", 5) != 0)
        fail("Invalid JPEG format. Not a JFIF.");
    if (data[11] != 1 || data[12] != 1)
        fail("JFIF version not supported.");
    if (data[13] != 0)
        fail("JPEG format not supported. Units found.");
    if (read16(data + 14) != 1 || read16(data + 16) != 1)
        fail("JPEG format not supported. X and/or m_Y density != 1.");
    if (data[18] != 0 || data[19] != 0)
        fail(" Cannot process JFIF thumbnailed files.");

    bool frameSeen = false;
    int position = 20;
    for (;;) {
        // One 0xFF before the marker byte is skipped if present; the marker, its two-byte length
        // (which counts itself) and the segment follow.
        if (position < length && data[position] == 0xFF)
            ++position;
        if (position + 3 > length)
            fail(kNoScan);
        int marker = data[position];
        int segmentLength = read16(data + position + 1);
        if (segmentLength < 2)
            fail("Invalid segment length");
        const unsigned char* segment = data + position + 3;
        int size = segmentLength - 2;
        // Example: with the 0xFF at p and a length of 31, the segment starts at p + 4 with 29
        // bytes, and the next marker is read at p + 33.
        position += 1 + segmentLength;
        if (position > length)
            fail(kNoScan);

        // Markers not handled here, such as APPn, are skipped by their length. A frame header
        // other than 0xC0 is skipped too, which later makes the scan fail as progressive.
        switch (marker) {
        case 0xC0: {
            // 17 bytes: the length, precision, height, width, component count, and three
            // components of three bytes each.
            if (segmentLength != 17)
                fail("Invalid SOF header size");
            if (segment[0] != 8)
                fail("Only 8 bit precision supported");
            height = read16(segment + 1);
            width = read16(segment + 3);
            if (segment[5] != 3)
                fail("Only truecolor (24 bpp) JPEG supported");
            for (int i = 0; i < 3; ++i) {
                const unsigned char* entry = segment + 6 + 3 * i;
                if (entry[0] < 1 || entry[0] > 3)
                    fail("Only YCbCr format supported");
                if (entry[2] > 3)
                    fail("Invalid quantization table id");
                // Components are indexed by id, so Y, Cb and Cr are ids 1, 2 and 3 whatever their
                // order in the header.
                Component& c = components[entry[0] - 1];
                c.horizontal = entry[1] >> 4;
                c.vertical = entry[1] & 0x0F;
                c.quantTable = entry[2];
            }
            if (width == 0 || height == 0)
                fail("Invalid image size");
            frameSeen = true;
            break;
        }
        case 0xC4:
            // One segment may hold several tables, each made of a class-and-id byte, 16 counts and
            // that many symbols.
            for (int at = 0; at < size;) {
                if (size - at < 17)
                    fail("Invalid DHT header size");
                int classAndId = segment[at];
                const unsigned char* counts = segment + at + 1;
                int total = 0;
                for (int i = 0; i < 16; ++i)
                    total += counts[i];
                if (total > 256)
                    fail("Invalid Huffman table");
                if ((classAndId & 0x0F) > 3)
                    fail("Invalid Huffman table id");
                if (size - at - 17 < total)
                    fail("Invalid DHT header size");
                // Bit 4 of the class-and-id byte picks the AC class; the low four bits pick the
                // table.
                HuffmanTable& table =
                    (classAndId & 0x10) ? acTables[classAndId & 0x0F] : dcTables[classAndId & 0x0F];
                loadHuffman(table, (classAndId & 0x10) != 0, counts, counts + 16);
                at += 17 + total;
            }
            break;
        case 0xDB:
            // Each table is one precision-and-id byte plus 64 entries in zigzag order, which are
            // put into natural order here. A nonzero precision nibble (16-bit entries) is refused.
            for (int at = 0; at < size; at += 65) {
                if (segment[at] > 15)
                    fail("16 bit quantization table not supported.");
                if (segment[at] > 3)
                    fail("Invalid quantization table id");
                if (size - at < 65)
                    fail("Invalid DQT header size");
                uint8_t entries[64];
                for (int k = 0; k < 64; ++k)
                    entries[JPEGTables::zigzag[k]] = segment[at + 1 + k];
                setQuantization(segment[at], entries);
            }
            break;
        case 0xDD:
            if (segmentLength != 4)
                fail("Invalid DRI header size");
            // A restart interval counts MCUs; 0 means there is none.
            restartInterval = read16(segment);
            break;
        case 0xDA: {
            // 12 bytes: the length, the component count, three selector pairs, and three bytes
            // that are not read.
            if (segmentLength != 12)
                fail("Invalid SOS header size");
            if (segment[0] != 3)
                fail("Invalid SOS marker");
            for (int i = 0; i < 3; ++i) {
                const unsigned char* entry = segment + 1 + 2 * i;
                if (entry[0] < 1 || entry[0] > 3)
                    fail("Only YCbCr format supported");
                if ((entry[1] >> 4) > 3 || (entry[1] & 0x0F) > 3)
                    fail("Invalid Huffman table id");
                // The scan's table selections replace the preset's or any earlier ones for each
                // component.
                components[entry[0] - 1].dcTable = entry[1] >> 4;
                components[entry[0] - 1].acTable = entry[1] & 0x0F;
            }
            if (!frameSeen)
                fail("Progressive JPEGs not supported");
            const Component& y = components[0];
            const Component& cb = components[1];
            const Component& cr = components[2];
            if (y.horizontal < cb.horizontal || y.horizontal < cr.horizontal)
                fail("Vertical sampling factor for m_Y should be >= sampling factor for m_Cb, "
                     "m_Cr");
            if (y.vertical < cb.vertical || y.vertical < cr.vertical)
                fail("Horizontal sampling factor for m_Y should be >= sampling factor for m_Cb, "
                     "m_Cr");
            if (cb.horizontal != 1 || cb.vertical != 1)
                fail("m_Cb sampling factors should be = 1");
            if (cr.horizontal != 1 || cr.vertical != 1)
                fail("m_Cr sampling factors should be = 1");
            if (y.horizontal > 2 || y.vertical > 2)
                fail("Sampling factors for m_Y should be 1 or 2");
            // Y sampling factors of 1 or 2 give MCUs 8 or 16 wide and high, each covered by one Cb
            // and one Cr block.
            mcuWidth = 8 * y.horizontal;
            mcuHeight = 8 * y.vertical;
            makeImageBuffer("Not enough memory for the raw decoded image");
            // Only the first scan is decoded. Everything after its header, markers included, is
            // handed on, and unstuff stops at the first marker.
            decodeScan(data + position, length - position);
            return;
        }
        default:
            break;
        }
    }
}

// Decodes MCUs in raster order until the padded picture is full or the scan breaks.
void JPEGDecoder::decodeScan(const unsigned char* scan, int length) {
    if (!image)
        return;
    // Where the rows go: the caller's pixels while decodeRawInto writes there.
    rows = target ? target : image;
    // `stop` is where the unstuffed interval ended: at the 0xFF of a marker, or at the end.
    int stop = unstuff(scan, length, 0);
    BitReader reader(entropyBegin, entropyEnd);
    reader.fill();
    broken = false;
    for (Component& c : components)
        c.prediction = 0;

    const Component& luma = components[0];
    int lumaUnits = luma.horizontal * luma.vertical;
    // Room for up to four Y blocks, for 2x2 sampling.
    uint8_t lumaSamples[4 * 64];
    uint8_t blue[64];
    uint8_t red[64];
    int mcus = 0;
    for (int y = 0; y < paddedHeight; y += mcuHeight) {
        for (int x = 0; x < paddedWidth; x += mcuWidth) {
            // Example: with an interval of 4, restarts come before MCUs 4, 8, 12 and so on.
            if (restartInterval && mcus && mcus % restartInterval == 0) {
                // What is left of the interval (its fill bits, which the look-ahead may or may
                // not have reached) is dropped; the reader passes over the restart marker behind
                // it and starts afresh. Another marker stops it as usual.
                int position = stop;
                // Finds the next marker: an 0xFF followed by neither 0x00 (stuffing) nor 0xFF
                // (fill).
                while (position + 1 < length &&
                       (scan[position] != 0xFF || scan[position + 1] == 0x00 ||
                        scan[position + 1] == 0xFF))
                    ++position;
                // A restart marker D0 to D7 is passed over. Any other marker stays, so unstuff
                // stops on it at once and the interval reads as ones; if no marker is found, the
                // rest of the scan counts as used up.
                if (position + 1 < length && scan[position + 1] >= 0xD0 &&
                    scan[position + 1] <= 0xD7)
                    position += 2;
                else if (position + 1 >= length)
                    position = length;
                stop = unstuff(scan, length, position);
                reader = BitReader(entropyBegin, entropyEnd);
                reader.fill();
                // Each interval starts its DC predictions from zero.
                for (Component& c : components)
                    c.prediction = 0;
            }
            // `broken` is checked after the restart step, which does not clear it, so a restart
            // does not recover a broken scan.
            if (broken) {
                // Nothing of the scan is read any more: every sample is 128, every pixel grey.
                fillGrey(x, y);
                return;
            }
            // The blocks of an MCU come interleaved: every Y block, then one Cb block and one Cr
            // block.
            for (int u = 0; u < lumaUnits; ++u)
                decodeUnit(reader, components[0], lumaSamples + 64 * u);
            decodeUnit(reader, components[1], blue);
            decodeUnit(reader, components[2], red);
            storeMCU(lumaSamples, blue, red, x, y);
            ++mcus;
        }
    }
}

// Copies the entropy-coded bytes from `from` up to the next marker, turning each 0xFF 0x00 into
// 0xFF, then appends kOnes bytes of 0xFF; returns the index where it stopped. Example: 12 FF 00 34
// FF D0 gives 12 FF 34 and returns 4.
int JPEGDecoder::unstuff(const unsigned char* scan, int length, int from) {
    static const uint8_t kOnly[kOnes] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // The output is never longer than the input, so the input length plus the ones always fits.
    const int64_t needed = int64_t(length - from) + kOnes;
    if (needed > entropyCapacity) {
        delete[] entropy;
        // At least 4096 bytes, reused by later calls for as long as it is large enough.
        entropyCapacity = int(std::max<int64_t>(needed, 4096));
        entropy = new (std::nothrow) uint8_t[size_t(entropyCapacity)];
        if (!entropy) {
            // Without room the interval reads as ones, as a scan that ends at once.
            entropyCapacity = 0;
            entropyBegin = kOnly;
            entropyEnd = kOnly;
            return from;
        }
    }
    entropyBegin = entropy;
    uint8_t* out = entropy;
    int at = from;
    while (at < length) {
        const void* mark = std::memchr(scan + at, 0xFF, size_t(length - at));
        const int plain = mark ? int(static_cast<const unsigned char*>(mark) - scan) : length;
        std::memcpy(out, scan + at, size_t(plain - at));
        out += plain - at;
        at = plain;
        // An 0xFF at the very end is left out, as is every 0xFF that starts a marker.
        if (at + 1 >= length || scan[at + 1] != 0x00)
            break;
        *out++ = 0xFF;
        at += 2;
    }
    std::memset(out, 0xFF, kOnes);
    // entropyEnd marks the first of the ones and becomes the BitReader's `last`.
    entropyEnd = out;
    return at;
}

// Greys everything from the MCU at (x, y) to the end: the rest of that MCU row from x, and every
// padded row below it from column 0.
void JPEGDecoder::fillGrey(int x, int y) {
    for (int row = y; row < paddedHeight; ++row) {
        uint32_t* out = rows + size_t(row) * paddedWidth;
        int from = row < y + mcuHeight ? x : 0;
        // targetTop keeps the caller's top byte on pixels written straight into the caller's
        // buffer.
        std::fill(out + from, out + paddedWidth, 0x808080u | targetTop);
    }
}

// Inlined into decodeScan, so that the reader stays in registers from block to block.
__attribute__((always_inline)) inline void
JPEGDecoder::decodeUnit(BitReader& scanReader, Component& component, uint8_t* samples) {
    int coefficients[64];
    // Cleared first, because only the coefficients the scan names get written.
    clearCoefficients(coefficients);
    bool dcOnly = true;
    if (!broken) {
        // A local copy stays in registers.
        BitReader reader = scanReader;
        reader.fill();
        const HuffmanTable& dc = dcTables[component.dcTable];
        // On the fast DC path, withValue holds the difference in its top half, so known >> 16
        // brings back its sign. A category of 0 still has a nonzero entry, from its code length;
        // zero sends the code the long way.
        int32_t known = dc.withValue[reader.peek(kLookupBits)];
        int difference = known >> 16;
        bool ok = true;
        if (known) {
            reader.skip(known & 0xFF);
        } else {
            int category = reader.decode(dc);
            // Categories above 16 cannot be received, so they break the scan.
            ok = category >= 0 && category <= 16;
            difference = ok && category ? reader.receive(category) : 0;
            reader.fill();
        }
        // A broken DC leaves the prediction unchanged and the coefficient at 0, and no AC step
        // runs.
        if (ok) {
            // No 8-bit scan comes near the bound; it only keeps the sum defined.
            component.prediction = std::clamp(component.prediction + difference, -65535, 65535);
            coefficients[0] = component.prediction;
        }
        const HuffmanTable& ac = acTables[component.acTable];
        const int32_t* const withValue = ac.withValue;
        int k = 1;
        // One coefficient or run of zeros; false when the block is done or broken (`ok` false).
        // A code of the look-up table takes at most kLookupBits of the window, so a refill
        // serves four of them (or a DC difference of the table and four); the long way refills
        // before and after itself.
        const auto step = [&]() -> bool {
            // A fast entry whose run takes k past 63 ends the block: cleanly when that run is
            // kEndOfBlock, broken otherwise.
            const int32_t known = withValue[reader.peek(kLookupBits)];
            if (known) {
                reader.skip(known & 0xFF);
                const int run = (known >> 8) & 0xFF;
                k += run;
                if (k > 63) {
                    ok = run == kEndOfBlock;
                    return false;
                }
                coefficients[JPEGTables::zigzag[k]] = known >> 16;
                dcOnly = false;
                return ++k < 64;
            }
            reader.fill();
            const int symbol = reader.decode(ac);
            if (symbol < 0) {
                ok = false;
                return false;
            }
            const int run = symbol >> 4;
            const int size = symbol & 15;
            // Size 0 with run 15 is sixteen zeros; any other run with size 0 ends the block.
            // Sixteen zeros may end exactly at 64: from k = 48 the block is full and fine, while
            // from k = 50 it overruns and breaks.
            if (size == 0) {
                if (run != 15)
                    return false;
                k += 16;
                ok = k <= 64;
                return k < 64;
            }
            k += run;
            if (k > 63) {
                ok = false;
                return false;
            }
            coefficients[JPEGTables::zigzag[k]] = reader.receive(size);
            reader.fill();
            dcOnly = false;
            return ++k < 64;
        };
        if (ok) {
            // Four steps per refill, as allowed above; the loop stops at the first step that ends
            // the block.
            while (step() && step() && step() && step())
                reader.fill();
        }
        // The scan's reader takes up where this block ended.
        scanReader = reader;
        // Once broken, later calls within the MCU skip the scan and give flat blocks with a DC of
        // 0, and decodeScan greys the rest.
        broken = !ok;
    }

    const float* dequantize = quantization[component.quantTable];
    // A block with only its DC has flat samples, so the inverse transform is skipped.
    if (dcOnly)
        fillSamples(samples, JPEGTransform::sample(float(coefficients[0]) * dequantize[0]));
    else
        inverseTransform(coefficients, dequantize, samples);
}

void JPEGDecoder::storeMCU(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, int x,
                           int y) {
    // With one Y block per MCU, toPixels converts the three blocks at once, straight into the
    // rows.
    if (mcuWidth == 8 && mcuHeight == 8) {
        toPixels(luma, blue, red, rows + size_t(y) * paddedWidth + x, paddedWidth, targetTop);
        return;
    }
    // Every chrominance sample serves the luminance samples it covers.
    int hShift = mcuWidth == 16 ? 1 : 0;
    int vShift = mcuHeight == 16 ? 1 : 0;
    for (int py = 0; py < mcuHeight; ++py) {
        uint32_t* out = rows + size_t(y + py) * paddedWidth + x;
        // Y blocks lie in raster order, 64 samples each. Example for a 16 by 16 MCU at py 9, px
        // 12: the row starts 128 + 8 into luma (block 2, row 1), and the pixel adds 64 + 4 (block
        // 3, column 4), while chroma comes from row 4, column 6.
        const uint8_t* lumaRow = luma + (py >> 3) * (mcuWidth * 8) + (py & 7) * 8;
        const uint8_t* blueRow = blue + (py >> vShift) * 8;
        const uint8_t* redRow = red + (py >> vShift) * 8;
        for (int px = 0; px < mcuWidth; ++px)
            out[px] = targetTop | JPEGTransform::pixel(lumaRow[(px >> 3) * 64 + (px & 7)],
                                                       blueRow[px >> hShift], redRow[px >> hShift]);
    }
}
