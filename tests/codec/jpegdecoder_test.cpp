/*
 * Tests the JPEG decoder from several sides: raw scans decoded at a preset scale and size, whole
 * JFIF files assembled byte by byte, files read from disk, and the eight-lane inverse transform
 * and colour conversion checked against the portable ones. Codes turns the library's Huffman
 * definitions into canonical codes, which ScanWriter uses to emit entropy-coded bits with byte
 * stuffing and markers. FileBuilder appends segments after the start-of-image marker. FlatPicture
 * yields both a scan of flat data units and the exact colour each pixel must decode to. FileParts
 * keeps a valid 16x16 file as separate segment payloads, so a refusal case changes one field and
 * rebuilds. Input bytes go through exactCopy, which puts them in a heap block of exactly their
 * size.
 */
#include "codec/jpegblockavx2.h"
#include "codec/jpegdecoder.h"
#include "codec/jpegencoder.h"
#include "codec/jpegtables.h"
#include "codec/jpegtransform.h"
#include "runtime/file.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "jpegqt.h"

using namespace jpegtest;

namespace {

using Bytes = std::vector<unsigned char>;

// The colour the tests expect wherever a scan breaks off or carries no data: 128 in all three
// channels.
constexpr unsigned int kGrey = 0x808080;

// Canonical codes of one of the example Huffman tables.
struct Codes {
    // Indexed by symbol value; code holds the code bits right-aligned, and length holds their
    // count. Length stays 0 for a symbol the table does not define.
    uint16_t code[256] = {};
    uint8_t length[256] = {};
    explicit Codes(const JPEGTables::HuffmanDefinition& table) {
        // Canonical assignment: next is the code for the next symbol, k the index into symbols,
        // and after each length next doubles, which appends a zero bit. With counts 0, 1, 5:
        // length 1 gives nothing; the length-2 symbol gets 00; the five length-3 symbols get 010
        // through 110.
        int next = 0, k = 0;
        for (int l = 1; l <= 16; ++l, next <<= 1)
            for (int i = 0; i < table.counts[l - 1]; ++i, ++next, ++k) {
                code[table.symbols[k]] = uint16_t(next);
                length[table.symbols[k]] = uint8_t(l);
            }
    }
};

// Each accessor builds its table on the first call, as a function-local static, and returns that
// same object afterwards.
const Codes& dcLuma() {
    static const Codes c(JPEGTables::dcLuminance);
    return c;
}
const Codes& acLuma() {
    static const Codes c(JPEGTables::acLuminance);
    return c;
}
const Codes& dcChroma() {
    static const Codes c(JPEGTables::dcChrominance);
    return c;
}
const Codes& acChroma() {
    static const Codes c(JPEGTables::acChrominance);
    return c;
}

// Writes entropy-coded data the way the standard lays it out, one bit at a time.
struct ScanWriter {
    // Finished output bytes, already stuffed.
    Bytes bytes;
    // pending collects the bits of the byte being filled; count says how many are in it (0 to 7).
    int pending = 0;
    int count = 0;

    // Writes the low `length` bits of value, most significant first, and flushes each byte as soon
    // as eight bits are collected.
    void bits(unsigned value, int length) {
        for (int i = length - 1; i >= 0; --i) {
            pending = (pending << 1) | int((value >> i) & 1);
            if (++count == 8) {
                bytes.push_back(uint8_t(pending));
                // A completed 0xFF data byte is followed by a zero byte so that a decoder does not
                // take it for a marker.
                if (pending == 0xFF)
                    bytes.push_back(0);
                pending = count = 0;
            }
        }
    }
    // Writes the Huffman code of symbol s. A symbol absent from the table has length 0, so nothing
    // is written for it.
    void symbol(const Codes& codes, int s) { bits(codes.code[s], codes.length[s]); }
    // A value after a run of zeros (DC: run 0): the code of run and category, then its bits.
    void value(const Codes& codes, int run, int v) {
        // category is the bit count of |v|: v = 5 and v = -5 both give 3, and v = 0 gives 0.
        int magnitude = std::abs(v), category = 0;
        while (magnitude >> category)
            ++category;
        // The symbol carries the run in its high nibble and the category in its low nibble.
        symbol(codes, (run << 4) | category);
        // A negative value is sent as v + 2^category - 1. For -5 with category 3 that is 2 (binary
        // 010), whose leading zero marks it as negative. Zero sends no extra bits.
        if (category)
            bits(unsigned(v < 0 ? v + (1 << category) - 1 : v), category);
    }
    // The DC difference from the component's prediction is coded like a value after a run of 0.
    void dc(const Codes& codes, int difference) { value(codes, 0, difference); }
    // AC coefficients as (zigzag position, value), positions rising.
    void ac(const Codes& codes, const std::vector<std::pair<int, int>>& coefficients) {
        // last starts at 0, the DC position, so the first AC coefficient at position k gets a run
        // of k - 1.
        int last = 0;
        for (const auto& [k, v] : coefficients) {
            int run = k - last - 1;
            // Each 0xF0 symbol stands for sixteen zeros. A run of 20 becomes one 0xF0 followed by
            // the value with a run of 4.
            for (; run > 15; run -= 16)
                symbol(codes, 0xF0);
            value(codes, run, v);
            last = k;
        }
        // End-of-block is written only when the last coefficient lies before position 63. An empty
        // list leaves last at 0 and writes end-of-block alone.
        if (last < 63)
            symbol(codes, 0x00);
    }
    // Pads a partial byte with 1 bits. When count is 0 nothing is added.
    void align() {
        while (count)
            bits(1, 1);
    }
    // The marker goes out after alignment, at a byte boundary, and bypasses bits() so 0xFF is not
    // stuffed.
    void marker(int m) {
        align();
        bytes.push_back(0xFF);
        bytes.push_back(uint8_t(m));
    }
};

// A JFIF file put together segment by segment.
struct FileBuilder {
    // Pushed one by one: GCC 12 takes a two-byte initializer list here for uninitialised.
    FileBuilder() {
        // The start-of-image marker comes first, before any segment.
        b.push_back(0xFF);
        b.push_back(0xD8);
    }
    Bytes b;

    // Appends bytes unchanged; used for scan data and for deliberately malformed segments.
    FileBuilder& raw(const Bytes& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
    // The length field is big-endian and counts its own two bytes but not the marker: a 14-byte
    // payload gives 16.
    FileBuilder& segment(int marker, const Bytes& payload) {
        int length = int(payload.size()) + 2;
        raw({0xFF, uint8_t(marker), uint8_t(length >> 8), uint8_t(length)});
        return raw(payload);
    }
    FileBuilder& app0() {
        return segment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    }
    // Quantisation tables 0 and 1 of all ones: a DC coefficient of 8k gives the sample 128 + k.
    FileBuilder& unitTables() {
        // Each table is an id byte, whose high nibble is 0 for 8-bit precision, followed by 64
        // entries. That makes 65 bytes per table and 130 for the pair.
        Bytes payload;
        for (int id = 0; id < 2; ++id) {
            payload.push_back(uint8_t(id));
            payload.insert(payload.end(), 64, 1);
        }
        return segment(0xDB, payload);
    }
    // Writes an 8-bit baseline frame with three components numbered 1 to 3. Luminance uses
    // quantisation table 0 and both chrominance components table 1. Each sampling byte has the
    // horizontal factor in its high nibble and the vertical factor in its low nibble.
    FileBuilder& frame(int width, int height, int lumaSampling, int blueSampling = 0x11,
                       int redSampling = 0x11) {
        return segment(0xC0, {8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8),
                              uint8_t(width), 3, 1, uint8_t(lumaSampling), 0, 2,
                              uint8_t(blueSampling), 1, 3, uint8_t(redSampling), 1});
    }
    // Writes all four tables in one segment. For each table: an id (high nibble 0 for DC or 1 for
    // AC, low nibble the destination, 0 for luminance and 1 for chrominance), its 16 counts, then
    // its symbols.
    FileBuilder& huffmanTables() {
        Bytes payload;
        const JPEGTables::HuffmanDefinition* definitions[4] = {
            &JPEGTables::dcLuminance, &JPEGTables::acLuminance, &JPEGTables::dcChrominance,
            &JPEGTables::acChrominance};
        const int ids[4] = {0x00, 0x10, 0x01, 0x11};
        for (int t = 0; t < 4; ++t) {
            payload.push_back(uint8_t(ids[t]));
            payload.insert(payload.end(), definitions[t]->counts, definitions[t]->counts + 16);
            payload.insert(payload.end(), definitions[t]->symbols,
                           definitions[t]->symbols + definitions[t]->symbolCount);
        }
        return segment(0xC4, payload);
    }
    // The interval is written as a big-endian count of MCUs.
    FileBuilder& restartInterval(int mcus) {
        return segment(0xDD, {uint8_t(mcus >> 8), uint8_t(mcus)});
    }
    // A scan of all three components: luminance uses DC and AC tables 0, chrominance tables 1,
    // over coefficients 0 to 63 with no successive approximation.
    FileBuilder& scanHeader() { return segment(0xDA, {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}); }
};

// Sample values of a picture whose data units are all flat: each MCU's luminance units and
// its two chrominance samples, centred on 128.
struct FlatPicture {
    // h and v are the luminance sampling factors; chrominance is 1x1.
    int width, height, h, v;
    // Rounded up, so a partial MCU at the edge counts: width 20 with h = 2 gives (20 + 15) / 16 =
    // 2.
    int mcusAcross, mcusDown;
    std::vector<std::vector<int>> luma; // per MCU, per unit
    std::vector<int> blue, red;         // per MCU

    FlatPicture(int w, int ht, int horizontal, int vertical)
        : width(w), height(ht), h(horizontal), v(vertical) {
        mcusAcross = (w + 8 * h - 1) / (8 * h);
        mcusDown = (ht + 8 * v - 1) / (8 * v);
        // Values come from fixed formulas, so neighbouring MCUs and units differ and a misplaced
        // unit shows up as a wrong colour.
        for (int m = 0; m < mcusAcross * mcusDown; ++m) {
            std::vector<int> units;
            for (int u = 0; u < h * v; ++u)
                units.push_back((m * 7 + u * 13) % 61 - 30);
            luma.push_back(units);
            blue.push_back((m * 11) % 81 - 40);
            red.push_back(40 - (m * 17) % 81);
        }
    }

    // The scan, with a restart marker after every `interval` MCUs when interval > 0.
    Bytes scan(int interval) const {
        // Only DC coefficients are coded; each unit's AC part is a bare end-of-block, so every
        // unit is flat.
        ScanWriter w;
        // One prediction per component, reset to zero after each restart marker, as the decoder
        // expects.
        int prediction[3] = {0, 0, 0};
        int mcus = mcusAcross * mcusDown;
        for (int m = 0; m < mcus; ++m) {
            if (interval && m && m % interval == 0) {
                // Restart markers cycle through D0 to D7. At m = interval the index is 0, giving
                // D0; at m = 9 * interval it wraps back to D0.
                w.marker(0xD0 + (m / interval - 1) % 8);
                prediction[0] = prediction[1] = prediction[2] = 0;
            }
            for (int k : luma[size_t(m)]) {
                // The stored DC is 8k, and only its difference from the previous luminance unit's
                // DC is coded.
                w.dc(dcLuma(), 8 * k - prediction[0]);
                prediction[0] = 8 * k;
                w.symbol(acLuma(), 0x00);
            }
            // Each MCU carries exactly one Cb and one Cr unit, whatever the luminance sampling, so
            // their sample covers the whole MCU.
            w.dc(dcChroma(), 8 * blue[size_t(m)] - prediction[1]);
            prediction[1] = 8 * blue[size_t(m)];
            w.symbol(acChroma(), 0x00);
            w.dc(dcChroma(), 8 * red[size_t(m)] - prediction[2]);
            prediction[2] = 8 * red[size_t(m)];
            w.symbol(acChroma(), 0x00);
        }
        // End-of-image follows the last MCU, after the final byte has been padded.
        w.marker(0xD9);
        return w.bytes;
    }

    // The colour the decoder must give each pixel, by the conversion formulas.
    unsigned int expected(int x, int y) const {
        // m is the MCU index in row order, u the unit within it in row order with h units per row.
        // With h = v = 2, x = 20, y = 10: m = 0 * mcusAcross + 1 = 1 and u = 1 * 2 + 0 = 2.
        int m = (y / (8 * v)) * mcusAcross + x / (8 * h);
        int u = ((y % (8 * v)) / 8) * h + (x % (8 * h)) / 8;
        int luminance = 128 + luma[size_t(m)][size_t(u)];
        int cb = 128 + blue[size_t(m)], cr = 128 + red[size_t(m)];
        // int() truncates toward zero, so the decoder must round the same way. For Cr = 168: 40 *
        // 1.402 = 56.08 gives 56.
        int r = luminance + int((cr - 128) * 1.402);
        int g = luminance + int(-0.34414 * (cb - 128) - 0.71414 * (cr - 128));
        int b = luminance + int((cb - 128) * 1.772);
        return rgb(r, g, b);
    }
};

// A heap copy of exactly the given bytes, so that a read past them is caught.
std::unique_ptr<unsigned char[]> exactCopy(const Bytes& bytes) {
    // An empty input still gets a one-byte block so the pointer is not null; the size passed on
    // stays 0.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return copy;
}

// Decodes a whole file from such a copy; the copy is freed on return, after decode has finished
// with it.
bool decodeBytes(JPEGDecoder& decoder, const Bytes& file, Array<int>& output) {
    auto copy = exactCopy(file);
    return decoder.decode(copy.get(), int(file.size()), output);
}

// A raw-mode decoder at scale s for 16x16 boxes that has already decoded a photograph, so that
// its image buffer holds pixels a later decode must not hand on.
struct UsedDecoder {
    JPEGDecoder decoder;
    // The default of 26 matches the scale the tests preset on their fresh decoders, so outputs can
    // be compared. Encoding and decoding a photograph fills the decoder's buffer with non-grey
    // pixels.
    explicit UsedDecoder(int scale = 26) {
        JPEGEncoder encoder;
        encoder.setScaleFactor(scale);
        Pixels box = photoImage(16, 16);
        ByteArray scan;
        encoder.encodeRaw(box.data(), 16, 16, scan);
        decoder.setDecoderParams(scale, 16, 16);
        Array<int> out;
        decoder.decodeRaw(scan.items, scan.count, out);
    }
};

// The decoder's text in the last message logged since the last look (the reason a file was
// refused), or "" when nothing was logged.
std::string lastReason(LogCapture& capture) {
    // Clearing the capture means the next call sees only messages logged after this one.
    const QStringList messages = capture.messages();
    capture.clear();
    if (messages.isEmpty())
        return "";
    const QString& line = messages.last();
    // 13 is the length of the "JPEGDecoder: " prefix. A line without the prefix is returned whole.
    const int at = line.indexOf(QStringLiteral("JPEGDecoder: "));
    if (at < 0)
        return line.toStdString();
    return line.mid(at + 13).toStdString();
}

// A valid 16x16 file whose segments the refusal cases replace one at a time.
struct FileParts {
    // Payloads match the bytes FileBuilder writes for app0, and frame describes 16x16 pixels with
    // every component 1x1.
    Bytes app0{'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    Bytes quantization;
    Bytes frame{8, 0, 16, 0, 16, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1};
    int frameMarker = 0xC0;
    Bytes huffman;
    Bytes restart;
    Bytes scanHeader{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};

    FileParts() {
        FileBuilder tables;
        tables.unitTables().huffmanTables();
        // Each table segment without its marker and length.
        quantization.assign(tables.b.begin() + 6, tables.b.begin() + 6 + 130);
        huffman.assign(tables.b.begin() + 6 + 130 + 4, tables.b.end());
    }

    // Rebuilds the file in a fixed order. The restart segment is added only when restart is
    // non-empty, and the scan is a 16x16 flat picture without restarts, ending in end-of-image.
    Bytes build() const {
        FileBuilder f;
        f.segment(0xE0, app0).segment(0xDB, quantization).segment(frameMarker, frame);
        f.segment(0xC4, huffman);
        if (!restart.empty())
            f.segment(0xDD, restart);
        f.segment(0xDA, scanHeader).raw(FlatPicture(16, 16, 1, 1).scan(0));
        return f.b;
    }
};

} // namespace

// A flat box has no AC energy, so a raw encode and decode at the same scale returns rgb(100, 100,
// 100) exactly in all 256 pixels.
TEST(JPEGDecoderTest, FlatGreyComesBackExactly) {
    JPEGEncoder encoder;
    JPEGDecoder decoder;
    decoder.setDecoderParams(26, 16, 16);
    Pixels grey(256, rgb(100, 100, 100));
    ByteArray scan;
    encoder.encodeRaw(grey.data(), 16, 16, scan);
    Array<int> out;
    decoder.decodeRaw(scan.items, scan.count, out);
    ASSERT_EQ(out.getCount(), 256);
    for (int p : out)
        ASSERT_EQ(unsigned(p), 0x646464u);
}

// Checks that quality 70 and scale 77 set up the same tables, that a scan read with another
// scale's tables loses accuracy, and that a new size gets an output of that size.
TEST(JPEGDecoderTest, PresetsFollowQualityAndScale) {
    JPEGEncoder encoder;
    Pixels box = photoImage(16, 16);
    ByteArray at77, at26;
    encoder.setScaleFactor(77);
    encoder.encodeRaw(box.data(), 16, 16, at77);
    encoder.setScaleFactor(26);
    encoder.encodeRaw(box.data(), 16, 16, at26);

    JPEGDecoder byQuality, byScale;
    // The quality preset must decode the scale-77 scan pixel for pixel like the scale-77 preset.
    byQuality.setRawImageFormat(70, 16, 16);
    byScale.setDecoderParams(77, 16, 16);
    Array<int> a, b;
    byQuality.decodeRaw(at77.items, at77.count, a);
    byScale.decodeRaw(at77.items, at77.count, b);
    ASSERT_EQ(a.getCount(), 256);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), std::vector<int>(b.begin(), b.end()));
    EXPECT_GE(psnr(box.data(), a.items, 256), 26.0);

    // Read at the wrong scale, the box is off; the preset of scale 26 rebuilds the tables.
    byQuality.decodeRaw(at26.items, at26.count, a);
    // The scale-26 scan is read here with the tables of the earlier preset.
    double wrongScale = psnr(box.data(), a.items, 256);
    byQuality.setDecoderParams(26, 16, 16);
    // Setting the same preset a second time must leave the decoder as the first call did.
    byQuality.setDecoderParams(26, 16, 16);
    byQuality.decodeRaw(at26.items, at26.count, a);
    EXPECT_GE(psnr(box.data(), a.items, 256), 30.0);
    EXPECT_LT(wrongScale, 25.0);

    // Another size takes a new buffer; the output has the size asked for.
    byQuality.setDecoderParams(26, 10, 12);
    JPEGEncoder small;
    ByteArray scan;
    Pixels picture = photoImage(10, 12);
    small.encodeRaw(picture.data(), 10, 12, scan);
    byQuality.decodeRaw(scan.items, scan.count, a);
    ASSERT_EQ(a.getCount(), 120);
    EXPECT_GE(psnr(picture.data(), a.items, 120), 30.0);
}

TEST(JPEGDecoderTest, ShortScansStillWriteEveryPixel) {
    // Fewer than the four bytes the reader primes with: the reader never goes past them, and
    // the box comes out as from a fresh decoder, never with pixels of the box before. Where the
    // first code already matches nothing the whole box is grey.
    struct Case {
        Bytes scan;
        bool grey;
    };
    // Each case pairs a scan with whether its whole box must be grey. The last two scans hold
    // decodable bits, so for them only agreement with a fresh decoder is checked.
    const Case cases[] = {{{}, true},
                          {{0xFF}, true},
                          {{0xFF, 0xD9}, true},
                          {{0xFF, 0x00, 0xFF}, true},
                          {{0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xD9}, true},
                          {{0x12}, false},
                          {{0x00, 0x00, 0x00}, false}};
    // One used decoder serves every case, so each case also checks that pixels of the case before
    // do not carry over.
    UsedDecoder used;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scan.size());
        auto copy = exactCopy(c.scan);
        Array<int> out, fresh;
        used.decoder.decodeRaw(copy.get(), int(c.scan.size()), out);
        JPEGDecoder clean;
        clean.setDecoderParams(26, 16, 16);
        // The fresh decoder reads the same copy, so any difference comes from state left in the
        // used decoder.
        clean.decodeRaw(copy.get(), int(c.scan.size()), fresh);
        ASSERT_EQ(out.getCount(), 256);
        EXPECT_EQ(std::vector<int>(out.begin(), out.end()),
                  std::vector<int>(fresh.begin(), fresh.end()));
        if (c.grey) {
            for (int p : out)
                ASSERT_EQ(unsigned(p), kGrey);
        }
    }
}

// Checks that a scan which stops matching codes, or whose run of zeros passes the last
// coefficient, leaves everything after the break grey.
TEST(JPEGDecoderTest, BrokenCodesLeaveTheRestOfTheBoxGrey) {
    JPEGEncoder encoder;
    Pixels box = photoImage(16, 16);
    ByteArray full;
    encoder.encodeRaw(box.data(), 16, 16, full);
    Array<int> whole;
    {
        JPEGDecoder fresh;
        fresh.setDecoderParams(26, 16, 16);
        fresh.decodeRaw(full.items, full.count, whole);
    }

    // The first quarter of the scan: what follows it reads as 1-bits, which soon match no code.
    UsedDecoder used;
    // The first quarter of an encoded 16x16 photograph; the used decoder would otherwise show its
    // old pixels where the data stops.
    Bytes cut(full.items, full.items + full.count / 4);
    auto copy = exactCopy(cut);
    Array<int> out;
    used.decoder.decodeRaw(copy.get(), int(cut.size()), out);
    ASSERT_EQ(out.getCount(), 256);
    // The lower right 8x8 quarter lies past the break and must be grey, while the first pixel
    // still comes from the data.
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            ASSERT_EQ(unsigned(out[y * 16 + x]), kGrey) << x << "," << y;
    EXPECT_NE(unsigned(out[0]), kGrey);

    // A run that passes coefficient 63: symbol F1 (15 zeros, then 1) four times.
    ScanWriter w;
    w.dc(dcLuma(), 0);
    for (int i = 0; i < 4; ++i) {
        w.symbol(acLuma(), 0xF1);
        // The single 1 bit is the value of category 1, namely +1.
        w.bits(1, 1);
    }
    w.marker(0xD9);
    auto crafted = exactCopy(w.bytes);
    used.decoder.decodeRaw(crafted.get(), int(w.bytes.size()), out);
    ASSERT_EQ(out.getCount(), 256);
    // Only the first 8x8 area, decoded before the bad run, is left unchecked.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (x >= 8 || y >= 8) {
                ASSERT_EQ(unsigned(out[y * 16 + x]), kGrey) << x << "," << y;
            }
}

// Checks that decodeRaw does nothing without a preset, that a preset after freeMemUsed rebuilds
// what it needs, and that a file decode with its own tables does not spoil a later raw preset.
TEST(JPEGDecoderTest, RawModeRecoversFromReleasedBuffersAndFileDecodes) {
    JPEGEncoder encoder;
    Pixels box = gradientImage(16, 16);
    ByteArray scan, file;
    encoder.encodeRaw(box.data(), 16, 16, scan);
    Pixels other = photoImage(16, 16);
    encoder.setScaleFactor(0);
    encoder.encode(other.data(), 16, 16, file);

    JPEGDecoder decoder;
    Array<int> before, out;
    // Without setDecoderParams, decodeRaw gives an empty output.
    decoder.decodeRaw(scan.items, scan.count, out);
    EXPECT_EQ(out.getCount(), 0); // nothing preset yet
    decoder.setDecoderParams(26, 16, 16);
    decoder.decodeRaw(scan.items, scan.count, before);

    // After the buffers are released, the same preset must give pixels equal to those decoded
    // before.
    decoder.freeMemUsed();
    decoder.setDecoderParams(26, 16, 16);
    decoder.decodeRaw(scan.items, scan.count, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()),
              std::vector<int>(before.begin(), before.end()));

    // A file with tables of its own, then the same raw preset: the raw tables come back.
    ASSERT_TRUE(decoder.decode(file.items, file.count, out));
    decoder.setDecoderParams(26, 16, 16);
    decoder.decodeRaw(scan.items, scan.count, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()),
              std::vector<int>(before.begin(), before.end()));
}

// Checks decodeRawInto against decodeRaw, with the top bits ORed into every pixel, and that it
// writes nothing when the room is too small or no preset is set.
TEST(JPEGDecoderTest, DecodingStraightIntoPixelsGivesTheRawPixelsWithTheTopSet) {
    // Whole scans, a broken one (grey from the break) and an empty one, at a size whose MCUs
    // fill it and at one they overhang: the same pixels as decodeRaw, with the top ORed in.
    constexpr uint32_t kTop = 0xFF000000u;
    struct Size {
        int width, height;
    };
    // 12x20 leaves MCUs overhanging the image, while 16x16 and 8x8 fill it.
    for (const Size size : {Size{16, 16}, Size{12, 20}, Size{8, 8}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        JPEGEncoder encoder;
        ByteArray photo, gradient;
        Pixels one = photoImage(size.width, size.height);
        encoder.encodeRaw(one.data(), size.width, size.height, photo);
        Pixels two = gradientImage(size.width, size.height);
        encoder.encodeRaw(two.data(), size.width, size.height, gradient);
        // Scans in order: the photo, the gradient, the first quarter of the photo, and no bytes at
        // all.
        const Bytes scans[] = {Bytes(photo.items, photo.items + photo.count),
                               Bytes(gradient.items, gradient.items + gradient.count),
                               Bytes(photo.items, photo.items + photo.count / 4), Bytes{}};
        const int pixels = size.width * size.height;
        for (const Bytes& scan : scans) {
            SCOPED_TRACE(scan.size());
            auto copy = exactCopy(scan);
            JPEGDecoder reference;
            reference.setDecoderParams(26, size.width, size.height);
            Array<int> expected;
            reference.decodeRaw(copy.get(), int(scan.size()), expected);
            ASSERT_EQ(expected.getCount(), pixels);

            JPEGDecoder decoder;
            decoder.setDecoderParams(26, size.width, size.height);
            // One guard pixel past the image keeps its sentinel unless the decoder writes beyond
            // the count it was given.
            std::vector<uint32_t> out(size_t(pixels) + 1, 0x12345678u);
            // On success decodeRawInto returns the number of pixels written.
            ASSERT_EQ(decoder.decodeRawInto(copy.get(), int(scan.size()), out.data(), pixels, kTop),
                      pixels);
            for (int i = 0; i < pixels; ++i)
                ASSERT_EQ(out[size_t(i)], uint32_t(expected[i]) | kTop) << i;
            EXPECT_EQ(out[size_t(pixels)], 0x12345678u); // nothing past the image
            // The decoder's own image is left as it was: a decodeRaw after it is unchanged.
            Array<int> again;
            decoder.decodeRaw(copy.get(), int(scan.size()), again);
            EXPECT_EQ(std::vector<int>(again.begin(), again.end()),
                      std::vector<int>(expected.begin(), expected.end()));
            // Too little room, or no preset: nothing written.
            std::vector<uint32_t> small(size_t(pixels), 7u);
            // Room for one pixel fewer than the image is refused with 0, and the buffer keeps its
            // sevens.
            EXPECT_EQ(decoder.decodeRawInto(copy.get(), int(scan.size()), small.data(),
                                            pixels - 1, kTop),
                      0);
            EXPECT_EQ(small, std::vector<uint32_t>(size_t(pixels), 7u));
            JPEGDecoder unset;
            EXPECT_EQ(unset.decodeRawInto(copy.get(), int(scan.size()), small.data(), pixels, kTop),
                      0);
            EXPECT_EQ(small, std::vector<uint32_t>(size_t(pixels), 7u));
        }
    }
}

// Compares the portable inverse transform with the eight-lane one on random blocks; the outputs
// must match byte for byte.
TEST(JPEGDecoderTest, EveryInverseTransformGivesTheSameSamples) {
    if (!JPEGBlockAvx2::available())
        GTEST_SKIP() << "this processor or build has no eight-lane inverse transform";
    // Blocks of few and of many coefficients, small and far beyond what an 8-bit scan carries
    // (the outputs' clamps), with the dequantisation of the finest and of a coarse table.
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so every run draws the same blocks; it
    // returns the upper 24 bits of the state.
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    float fine[64], coarse[64];
    for (int i = 0; i < 64; ++i) {
        fine[i] = 0.125f + 0.01f * float(i);
        coarse[i] = 2.5f + 0.37f * float(i);
    }
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        int coefficients[64] = {};
        // Magnitude cycles through 64, 1024 and 200000 as the round goes on.
        const int magnitude = round % 3 == 0 ? 64 : round % 3 == 1 ? 1024 : 200000;
        // One to 64 draws; positions may repeat, so a block can hold fewer distinct non-zero
        // coefficients than draws.
        const int count = 1 + int(next() % 64);
        for (int i = 0; i < count; ++i)
            coefficients[next() % 64] = int(next() % uint32_t(2 * magnitude + 1)) - magnitude;
        // Odd rounds use the coarse table, even rounds the fine one.
        const float* dequantize = round % 2 ? coarse : fine;
        uint8_t narrow[64], wide[64];
        JPEGTransform::inverse(coefficients, dequantize, narrow);
        JPEGBlockAvx2::inverse(coefficients, dequantize, wide);
        ASSERT_EQ(std::vector<uint8_t>(narrow, narrow + 64), std::vector<uint8_t>(wide, wide + 64));
    }
}

// Checks pixel() on hand-worked values, then every pair of chrominance samples with eight
// luminances through the portable and eight-lane block conversions.
TEST(JPEGDecoderTest, EveryColourConversionGivesTheSamePixels) {
    // A few pixels worked out by hand: grey, and the clamps at both ends of every channel.
    EXPECT_EQ(JPEGTransform::pixel(128, 128, 128), 0x808080u);
    EXPECT_EQ(JPEGTransform::pixel(255, 255, 255), 0xFF79FFu);
    EXPECT_EQ(JPEGTransform::pixel(0, 0, 0), 0x008700u);
    EXPECT_EQ(JPEGTransform::pixel(0, 255, 0), 0x002FE1u);
    EXPECT_EQ(JPEGTransform::pixel(255, 0, 255), 0xFFD11Du);

    // Every pair of chrominance samples, each with luminances at the ends (where the channels
    // clamp) and in between, through the block conversions of every width against pixel().
    // The rows go to a wider picture, whose other pixels must stay as they were.
    const uint8_t lumas[] = {0, 1, 40, 127, 128, 200, 254, 255};
    // Rows land 13 pixels apart, so five pixels after each 8-pixel row must keep kUntouched.
    constexpr long kStride = 13;
    constexpr uint32_t kTop = 0xFF000000u;
    constexpr uint32_t kUntouched = 0x12345678u;
    const bool wide = JPEGBlockAvx2::available();
    int triple = 0;
    // 256 * 256 * 8 = 524288 is a multiple of 64, so the loop ends exactly at the end of a block,
    // after 8192 blocks.
    const int triples = 256 * 256 * int(sizeof lumas);
    while (triple < triples) {
        uint8_t luma[64], blue[64], red[64];
        std::vector<uint32_t> expected(8 * kStride, kUntouched);
        for (int i = 0; i < 64; ++i, ++triple) {
            // The luminance index varies fastest, then blue, then red: triple 9 gives lumas[1],
            // blue 1 and red 0.
            luma[i] = lumas[triple % int(sizeof lumas)];
            blue[i] = uint8_t(triple / int(sizeof lumas) % 256);
            red[i] = uint8_t(triple / int(sizeof lumas) / 256);
            expected[size_t(i / 8 * kStride + i % 8)] =
                kTop | JPEGTransform::pixel(luma[i], blue[i], red[i]);
        }
        std::vector<uint32_t> portable(8 * kStride, kUntouched);
        JPEGTransform::toPixels(luma, blue, red, portable.data(), kStride, kTop);
        ASSERT_EQ(portable, expected) << "block ending at " << triple;
        if (wide) {
            std::vector<uint32_t> eight(8 * kStride, kUntouched);
            JPEGBlockAvx2::toPixels(luma, blue, red, eight.data(), kStride, kTop);
            ASSERT_EQ(eight, expected) << "block ending at " << triple;
        }
    }
    // The skip comes after the loop, so the portable checks still run on processors without the
    // eight-lane path.
    if (!wide)
        GTEST_SKIP() << "this processor or build has no eight-lane colour conversion";
}

// A file the encoder writes, with a comment, must decode pixel for pixel like its raw scan at the
// same scale. A 45x29 text image must decode at the full size.
TEST(JPEGDecoderTest, OwnFilesDecodeLikeTheirRawScans) {
    JPEGEncoder encoder;
    JPEGDecoder raw, full;
    Pixels box = photoImage(16, 16);
    ByteArray scan, file;
    encoder.encodeRaw(box.data(), 16, 16, scan);
    encoder.encode(box.data(), 16, 16, file, "comment");
    raw.setDecoderParams(26, 16, 16);
    Array<int> a, b;
    raw.decodeRaw(scan.items, scan.count, a);
    ASSERT_TRUE(full.decode(file.items, file.count, b));
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), std::vector<int>(b.begin(), b.end()));
    EXPECT_EQ(full.getWidth(), 16);

    Pixels large = textImage(45, 29);
    encoder.encode(large.data(), 45, 29, file);
    ASSERT_TRUE(full.decode(file.items, file.count, b));
    ASSERT_EQ(b.getCount(), 45 * 29);
    EXPECT_GE(psnr(large.data(), b.items, 45 * 29), 30.0);

    // exportRGB copies the image into the array of the last decode again.
    b.setCount(3);
    full.exportRGB();
    EXPECT_EQ(b.getCount(), 45 * 29);
}

TEST(JPEGDecoderTest, QtsSubsampledFilesDecode) {
    // Qt writes 4:2:0 with a resolution in dots per inch, which this reader refuses: the test
    // rewrites the density fields. Its reader interpolates the chrominance where this one
    // repeats each sample, so the bounds leave room for that.
    Pixels picture = gradientImage(40, 24);
    QByteArray qt = qtEncode(picture, 40, 24, 90);
    Bytes file(qt.begin(), qt.end());
    ASSERT_GT(file.size(), 20u);
    // Offset 13 is the units byte; it and the two density fields after it are rewritten to no
    // units and densities of 1, which this reader requires.
    ASSERT_EQ(file[13], 1); // dots per inch
    file[13] = 0;
    file[14] = 0;
    file[15] = 1;
    file[16] = 0;
    file[17] = 1;
    // Qt decodes the same rewritten bytes, giving a reference for the interpolated chrominance.
    Pixels reference = qtDecode(file.data(), int(file.size()));
    ASSERT_EQ(reference.size(), picture.size());
    JPEGDecoder decoder;
    Array<int> out;
    ASSERT_TRUE(decodeBytes(decoder, file, out));
    ASSERT_EQ(out.getCount(), 40 * 24);
    EXPECT_GE(psnr(reference.data(), out.items, 40 * 24), 34.0);
    EXPECT_GE(psnr(picture.data(), out.items, 40 * 24), 34.0);
}

// Checks every luminance sampling on full and partial MCUs, with and without restarts, pixel for
// pixel against the formula colours.
TEST(JPEGDecoderTest, EveryLayoutPlacesItsUnitsAndRestarts) {
    struct Layout {
        int sampling, width, height, interval;
    };
    // The sampling byte holds h in the high nibble and v in the low one. 20x10 at 2x2 and 33x9 at
    // 2x1 leave partial MCUs. Over 16 MCUs, intervals 5 and 7 leave a shorter last interval of 1
    // and 2.
    const Layout layouts[] = {{0x11, 24, 16, 0},  {0x21, 40, 16, 0},  {0x12, 24, 32, 0},
                              {0x22, 40, 24, 0},  {0x22, 20, 10, 0},  {0x11, 24, 16, 1},
                              {0x22, 48, 32, 2},  {0x21, 33, 9, 3},   {0x11, 128, 16, 4},
                              {0x11, 128, 16, 5}, {0x11, 128, 16, 7}, {0x12, 64, 32, 6}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE("sampling " + std::to_string(l.sampling) + " size " + std::to_string(l.width) +
                     "x" + std::to_string(l.height) + " interval " + std::to_string(l.interval));
        // The nibbles of the sampling byte give the luminance units across and down per MCU.
        FlatPicture picture(l.width, l.height, l.sampling >> 4, l.sampling & 15);
        FileBuilder file;
        file.app0().unitTables().frame(l.width, l.height, l.sampling).huffmanTables();
        if (l.interval)
            file.restartInterval(l.interval);
        file.scanHeader().raw(picture.scan(l.interval));
        JPEGDecoder decoder;
        Array<int> out;
        ASSERT_TRUE(decodeBytes(decoder, file.b, out));
        ASSERT_EQ(out.getCount(), l.width * l.height);
        for (int y = 0; y < l.height; ++y)
            for (int x = 0; x < l.width; ++x)
                ASSERT_EQ(unsigned(out[y * l.width + x]), picture.expected(x, y)) << x << "," << y;
    }
}

// Checks the colour conversion for all 65536 (Cb, Cr) pairs, one flat 8x8 MCU each, with luminance
// varying across them.
TEST(JPEGDecoderTest, ColourConversionFollowsTheFormulaForEveryChrominance) {
    // One flat 8x8 MCU for every pair (Cb, Cr), luminance from 0 to 255 across them.
    FlatPicture picture(2048, 2048, 1, 1);
    for (int m = 0; m < 65536; ++m) {
        // 37 is odd, so each run of 256 MCUs takes every luminance value from -128 to 127 once.
        picture.luma[size_t(m)] = {(m * 37) % 256 - 128};
        picture.blue[size_t(m)] = m % 256 - 128;
        picture.red[size_t(m)] = m / 256 - 128;
    }
    FileBuilder file;
    file.app0()
        .unitTables()
        .frame(2048, 2048, 0x11)
        .huffmanTables()
        .scanHeader()
        .raw(picture.scan(0));
    JPEGDecoder decoder;
    Array<int> out;
    ASSERT_TRUE(decodeBytes(decoder, file.b, out));
    ASSERT_EQ(out.getCount(), 2048 * 2048);
    // The MCUs are flat, so row 3 of each MCU row covers every MCU.
    for (int y = 3; y < 2048; y += 8)
        for (int x = 0; x < 2048; ++x)
            ASSERT_EQ(unsigned(out[y * 2048 + x]), picture.expected(x, y)) << x << "," << y;
}

// 160x16 at 1x1 gives 20 x 2 = 40 MCUs, so intervals 1 to 9 cut them into many different
// groupings.
TEST(JPEGDecoderTest, RestartsOfEveryIntervalLength) {
    // Intervals of one to nine MCUs over flat MCUs of varied sizes, each picture exact.
    for (int seed = 0; seed < 8; ++seed) {
        for (int interval = 1; interval <= 9; ++interval) {
            FlatPicture picture(160, 16, 1, 1);
            unsigned state = unsigned(seed * 131 + interval);
            for (size_t m = 0; m < picture.luma.size(); ++m) {
                state = state * 1103515245u + 12345u;
                // Luminance lies in -127..127 and blue in -10..10; red keeps its formula value
                // except at every third MCU, where it is 0.
                picture.luma[m] = {int(state >> 16) % 255 - 127};
                picture.blue[m] = int(state >> 8) % 21 - 10;
                picture.red[m] = m % 3 ? picture.red[m] : 0;
            }
            FileBuilder file;
            file.app0().unitTables().frame(160, 16, 0x11).huffmanTables().restartInterval(interval);
            file.scanHeader().raw(picture.scan(interval));
            JPEGDecoder decoder;
            Array<int> out;
            ASSERT_TRUE(decodeBytes(decoder, file.b, out));
            // Rows 0, 5, 10 and 15 are checked, which reaches both MCU rows.
            for (int y = 0; y < 16; y += 5)
                for (int x = 0; x < 160; ++x)
                    ASSERT_EQ(unsigned(out[y * 160 + x]), picture.expected(x, y))
                        << "seed " << seed << " interval " << interval << " at " << x << "," << y;
        }
    }
}

TEST(JPEGDecoderTest, RestartsFindTheirMarkerBehindLongCodes) {
    // Units full of large coefficients, many ending at position 63 without EOB: the look-ahead
    // may stop short of the marker. With restarts the picture must decode exactly as without.
    struct Unit {
        int dc;
        std::vector<std::pair<int, int>> ac;
    };
    // 24 MCUs in one row 8 pixels tall, each with three 1x1 units, taken in order from units.
    const int mcus = 24;
    std::vector<Unit> units;
    unsigned state = 99;
    auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % unsigned(range));
    };
    for (int u = 0; u < 3 * mcus; ++u) {
        Unit unit{next(400) - 200, {}};
        // AC positions rise strictly from 1..8 in steps of 1 to 20, with values of ±1 to ±1000, so
        // codes are long and many categories occur.
        for (int k = 1 + next(8); k < 64; k += 1 + next(20))
            unit.ac.push_back({k, (next(2) ? 1 : -1) * (1 + next(1000))});
        // Some units gain a last coefficient at 63, so ac writes no end-of-block for them.
        if (next(2) && (unit.ac.empty() || unit.ac.back().first != 63))
            unit.ac.push_back({63, 1023});
        units.push_back(unit);
    }
    // Writes the scan as FlatPicture::scan does, but with full AC data, and wraps it in a file
    // with the given restart interval, where 0 means none.
    auto fileWith = [&](int interval) {
        ScanWriter w;
        int prediction[3] = {0, 0, 0};
        for (int m = 0; m < mcus; ++m) {
            if (interval && m && m % interval == 0) {
                w.marker(0xD0 + (m / interval - 1) % 8);
                prediction[0] = prediction[1] = prediction[2] = 0;
            }
            for (int c = 0; c < 3; ++c) {
                const Unit& unit = units[size_t(3 * m + c)];
                w.dc(c ? dcChroma() : dcLuma(), unit.dc - prediction[c]);
                prediction[c] = unit.dc;
                w.ac(c ? acChroma() : acLuma(), unit.ac);
            }
        }
        w.marker(0xD9);
        FileBuilder file;
        file.app0().unitTables().frame(8 * mcus, 8, 0x11).huffmanTables();
        if (interval)
            file.restartInterval(interval);
        file.scanHeader().raw(w.bytes);
        return file.b;
    };
    JPEGDecoder decoder;
    Array<int> plain, restarted;
    // One decoder is reused for every file; without restarts its output is the reference.
    ASSERT_TRUE(decodeBytes(decoder, fileWith(0), plain));
    ASSERT_EQ(plain.getCount(), 8 * mcus * 8);
    for (int interval = 1; interval <= 7; ++interval) {
        SCOPED_TRACE(interval);
        ASSERT_TRUE(decodeBytes(decoder, fileWith(interval), restarted));
        EXPECT_EQ(std::vector<int>(restarted.begin(), restarted.end()),
                  std::vector<int>(plain.begin(), plain.end()));
    }
}

// Checks that a scan cut in half decodes exactly up to the MCU where it breaks and grey after it.
TEST(JPEGDecoderTest, CutFileScansTurnGreyFromTheBreak) {
    // 3 x 2 MCUs of 16x16. Past the cut the reader sees 1-bits, which soon match no code: the
    // MCUs before the one that breaks are exact, all after it grey.
    FlatPicture picture(48, 32, 2, 2);
    Bytes scan = picture.scan(0);
    scan.resize(scan.size() / 2);
    FileBuilder file;
    file.app0().unitTables().frame(48, 32, 0x22).huffmanTables().scanHeader().raw(scan);
    JPEGDecoder decoder;
    Array<int> out;
    ASSERT_TRUE(decodeBytes(decoder, file.b, out));
    ASSERT_EQ(out.getCount(), 48 * 32);
    // True when all 256 pixels of MCU m, in a 3-wide grid, match colour.
    auto mcuIs = [&](int m, std::function<unsigned int(int, int)> colour) {
        for (int y = (m / 3) * 16; y < (m / 3) * 16 + 16; ++y)
            for (int x = (m % 3) * 16; x < (m % 3) * 16 + 16; ++x)
                if (unsigned(out[y * 48 + x]) != colour(x, y))
                    return false;
        return true;
    };
    auto exact = [&](int x, int y) { return picture.expected(x, y); };
    auto grey = [](int, int) { return kGrey; };
    int breaking = 0;
    // breaking ends on the first MCU that is not exact; that MCU may be partly decoded, so it is
    // not checked.
    while (breaking < 6 && mcuIs(breaking, exact))
        ++breaking;
    EXPECT_GT(breaking, 0);
    // Below 5, so at least one MCU after the break is checked for grey.
    EXPECT_LT(breaking, 5);
    for (int m = breaking + 1; m < 6; ++m)
        EXPECT_TRUE(mcuIs(m, grey)) << m;
}

// Checks decoding from a path: width and height come from the file, no file is created under the
// second name, and a missing path, a null path or a file over 64 MiB is refused.
TEST(JPEGDecoderTest, FilesComeFromDisk) {
    QTemporaryDir dir;
    std::string path = dir.path().toStdString() + "/box.jpg";
    JPEGEncoder encoder;
    Pixels picture = gradientImage(24, 8);
    ByteArray file;
    encoder.encode(picture.data(), 24, 8, file);
    ASSERT_TRUE(File::save(path.c_str(), file.items, file.count));

    JPEGDecoder decoder;
    EXPECT_TRUE(decoder.decode(path.c_str(), "unused.bmp"));
    EXPECT_EQ(decoder.getWidth(), 24);
    EXPECT_EQ(decoder.getHeight(), 8);
    EXPECT_FALSE(QFile::exists(dir.path() + "/unused.bmp"));
    EXPECT_FALSE(decoder.decode((dir.path().toStdString() + "/missing.jpg").c_str(), nullptr));
    EXPECT_FALSE(decoder.decode(nullptr, nullptr));

    // A file past 64 MiB is not loaded at all.
    std::string huge = dir.path().toStdString() + "/huge.jpg";
    ASSERT_TRUE(File::save(huge.c_str(), file.items, file.count));
    // truncate extends the file to 65 MiB, so its size is past the limit while its head is still a
    // valid file.
    ASSERT_EQ(::truncate(huge.c_str(), 65 * 1024 * 1024), 0);
    EXPECT_FALSE(decoder.decode(huge.c_str(), nullptr));
}

// Checks that each malformed file is refused with its own logged reason, that the output array is
// left as it was, and that the same decoder then decodes a valid file without logging.
TEST(JPEGDecoderTest, RefusedFilesLogTheirReason) {
    struct Case {
        const char* what;
        std::function<Bytes()> file;
        const char* reason;
    };
    // with builds valid parts, applies one change and rebuilds; cut truncates a built file; patch
    // overwrites one byte of it.
    auto with = [](std::function<void(FileParts&)> change) {
        return [change] {
            FileParts parts;
            change(parts);
            return parts.build();
        };
    };
    auto cut = [](std::function<Bytes()> make, size_t size) {
        return [make, size] {
            Bytes b = make();
            b.resize(size);
            return b;
        };
    };
    auto patch = [](std::function<Bytes()> make, size_t at, unsigned char value) {
        return [make, at, value] {
            Bytes b = make();
            b[at] = value;
            return b;
        };
    };
    auto valid = with([](FileParts&) {});
    const char* noScan = "Invalid JPEG file. No SOS marker found.";
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }, "Not a JPEG format"},
        {"no start", [] { return Bytes(40, 0xFF); }, "Not a JPEG format"},
        {"20 bytes", cut(valid, 20), noScan},
        {"APP1 first", patch(valid, 3, 0xE1), "Invalid JPEG format"},
        {"JFXX", with([](FileParts& p) { p.app0[2] = 'X'; }), "Invalid JPEG format. Not a JFIF."},
        {"no zero after JFIF", with([](FileParts& p) { p.app0[4] = ' '; }),
         "Invalid JPEG format. Not a JFIF."},
        {"version 1.2", with([](FileParts& p) { p.app0[6] = 2; }), "JFIF version not supported."},
        {"version 2.1", with([](FileParts& p) { p.app0[5] = 2; }), "JFIF version not supported."},
        {"dots per inch", with([](FileParts& p) { p.app0[7] = 1; }),
         "JPEG format not supported. Units found."},
        {"density 2", with([](FileParts& p) { p.app0[11] = 2; }),
         "JPEG format not supported. X and/or m_Y density != 1."},
        {"thumbnail", with([](FileParts& p) { p.app0[12] = 1; }),
         " Cannot process JFIF thumbnailed files."},
        {"long frame", with([](FileParts& p) { p.frame.push_back(0); }), "Invalid SOF header size"},
        {"12 bit", with([](FileParts& p) { p.frame[0] = 12; }), "Only 8 bit precision supported"},
        {"grey", with([](FileParts& p) { p.frame[5] = 1; }),
         "Only truecolor (24 bpp) JPEG supported"},
        {"frame component 4", with([](FileParts& p) { p.frame[12] = 4; }),
         "Only YCbCr format supported"},
        {"frame table 4", with([](FileParts& p) { p.frame[8] = 4; }),
         "Invalid quantization table id"},
        {"width 0", with([](FileParts& p) { p.frame[3] = p.frame[4] = 0; }), "Invalid image size"},
        {"65535 square",
         with([](FileParts& p) { p.frame[1] = p.frame[2] = p.frame[3] = p.frame[4] = 0xFF; }),
         "Not enough memory for the raw decoded image"},
        {"16-bit table", with([](FileParts& p) { p.quantization[0] = 0x10; }),
         "16 bit quantization table not supported."},
        {"table 5", with([](FileParts& p) { p.quantization[0] = 5; }),
         "Invalid quantization table id"},
        {"short table", with([](FileParts& p) { p.quantization.resize(65 + 30); }),
         "Invalid DQT header size"},
        {"Huffman id 4", with([](FileParts& p) { p.huffman[0] = 0x04; }),
         "Invalid Huffman table id"},
        {"300 codes", with([](FileParts& p) {
             // Counts of 200 and 100 give 300 codes, more than the 256 symbols a table can hold.
             p.huffman[1] = 200;
             p.huffman[2] = 100;
         }),
         "Invalid Huffman table"},
        {"short Huffman", with([](FileParts& p) { p.huffman.resize(17 + 5); }),
         "Invalid DHT header size"},
        {"long restart", with([](FileParts& p) {
             // A restart payload of three bytes where two are expected.
             p.restart = {0, 1, 0};
         }),
         "Invalid DRI header size"},
        {"long scan header", with([](FileParts& p) { p.scanHeader.push_back(0); }),
         "Invalid SOS header size"},
        {"two scan components", with([](FileParts& p) { p.scanHeader[0] = 2; }),
         "Invalid SOS marker"},
        {"scan component 5", with([](FileParts& p) { p.scanHeader[5] = 5; }),
         "Only YCbCr format supported"},
        {"scan table 4", with([](FileParts& p) { p.scanHeader[4] = 0x41; }),
         "Invalid Huffman table id"},
        {"progressive", with([](FileParts& p) { p.frameMarker = 0xC2; }),
         "Progressive JPEGs not supported"},
        {"wide blue", with([](FileParts& p) { p.frame[10] = 0x21; }),
         "Vertical sampling factor for m_Y should be >= sampling factor for m_Cb, m_Cr"},
        {"tall red", with([](FileParts& p) { p.frame[13] = 0x12; }),
         "Horizontal sampling factor for m_Y should be >= sampling factor for m_Cb, m_Cr"},
        {"blue 2x1", with([](FileParts& p) {
             // Luminance is set to 2x2 so that the vertical and horizontal checks pass and the
             // chrominance sampling check is the one that fires.
             p.frame[7] = 0x22;
             p.frame[10] = 0x21;
         }),
         "m_Cb sampling factors should be = 1"},
        {"red 2x1", with([](FileParts& p) {
             p.frame[7] = 0x22;
             p.frame[13] = 0x21;
         }),
         "m_Cr sampling factors should be = 1"},
        {"luminance 3x3", with([](FileParts& p) { p.frame[7] = 0x33; }),
         "Sampling factors for m_Y should be 1 or 2"},
        {"length 1",
         [] {
             // A comment segment whose length field is 1, less than the two bytes the field itself
             // takes.
             FileBuilder f;
             f.app0().raw({0xFF, 0xFE, 0x00, 0x01}).raw(Bytes(30, 0));
             return f.b;
         },
         "Invalid segment length"},
        {"cut in the tables", cut(valid, 200), noScan},
        {"no scan", cut(valid, 2 + 18 + 134 + 19 + 420), noScan},
    };

    LogCapture capture;
    JPEGDecoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Array<int> out;
        // Two sentinel entries show whether a refused decode touched the output.
        out.append(1);
        out.append(2);
        EXPECT_FALSE(decodeBytes(decoder, c.file(), out));
        EXPECT_EQ(lastReason(capture), c.reason);
        ASSERT_EQ(out.getCount(), 2); // unchanged
        EXPECT_EQ(out[1], 2);
        // The decoder stays usable.
        EXPECT_TRUE(decodeBytes(decoder, valid(), out));
        EXPECT_EQ(out.getCount(), 256);
        EXPECT_EQ(lastReason(capture), "");
    }
}
