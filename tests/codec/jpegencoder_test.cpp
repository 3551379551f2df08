#include "codec/jpegdecoder.h"
#include "codec/jpegencoder.h"
#include "codec/jpegkernels.h"
#include "codec/jpegtables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "jpegqt.h"

using namespace jpegtest;

namespace {

std::vector<unsigned char> bytesOf(const ByteArray& a) {
    return std::vector<unsigned char>(a.items, a.items + a.count);
}

std::vector<unsigned char> hex(std::initializer_list<int> values) {
    return std::vector<unsigned char>(values.begin(), values.end());
}

// The quantisation tables (natural order, 0 luminance, 1 chrominance) of a JPEG file's DQT.
std::vector<std::vector<int>> quantizationTables(const unsigned char* data, int length) {
    std::vector<std::vector<int>> tables(2, std::vector<int>(64));
    int at = 2;
    while (at + 4 <= length && data[at + 1] != 0xDA) {
        int size = (data[at + 2] << 8) | data[at + 3];
        if (data[at + 1] == 0xDB) {
            for (int p = at + 4; p < at + 2 + size; p += 65)
                for (int k = 0; k < 64; ++k)
                    tables[data[p] & 1][JPEGTables::zigzag[k]] = data[p + 1 + k];
        }
        at += 2 + size;
    }
    return tables;
}

// The contents of all DHT segments of a JPEG file, table by table, keyed by class-and-id byte.
std::vector<std::vector<unsigned char>> huffmanTables(const unsigned char* data, int length) {
    std::vector<std::vector<unsigned char>> tables(0x12);
    int at = 2;
    while (at + 4 <= length && data[at + 1] != 0xDA) {
        int size = (data[at + 2] << 8) | data[at + 3];
        if (data[at + 1] == 0xC4) {
            for (int p = at + 4; p < at + 2 + size;) {
                int total = 0;
                for (int i = 0; i < 16; ++i)
                    total += data[p + 1 + i];
                tables[data[p]].assign(data + p + 1, data + p + 17 + total);
                p += 17 + total;
            }
        }
        at += 2 + size;
    }
    return tables;
}

struct Picture {
    const char* name;
    Pixels (*make)(int, int);
};

Pixels photo(int w, int h) {
    return photoImage(w, h);
}

const Picture kPictures[] = {{"text", textImage}, {"gradient", gradientImage}, {"photo", photo}};

} // namespace

TEST(JPEGEncoderTest, ScaleByteGivesQuantisationEntries) {
    // Qt writes the example tables themselves at its quality 50.
    Pixels picture = gradientImage(8, 8);
    QByteArray reference = qtEncode(picture, 8, 8, 50);
    auto examples = quantizationTables(reinterpret_cast<const unsigned char*>(reference.data()),
                                       reference.size());

    JPEGEncoder encoder;
    EXPECT_EQ(encoder.getScaleFactor(), 26);
    ByteArray file;
    auto tablesAt = [&](int scale) {
        encoder.setScaleFactor(scale);
        encoder.encode(picture.data(), 8, 8, file);
        return quantizationTables(file.items, file.count);
    };

    EXPECT_EQ(tablesAt(100), examples);
    for (const auto& table : tablesAt(0))
        for (int q : table)
            EXPECT_EQ(q, 1);
    auto quality90 = tablesAt(26);
    EXPECT_EQ(quality90[0][0], 4);   // (16 * 26 + 50) / 100
    EXPECT_EQ(quality90[1][0], 4);   // (17 * 26 + 50) / 100
    EXPECT_EQ(quality90[1][63], 26); // (99 * 26 + 50) / 100
    auto quality70 = tablesAt(77);
    EXPECT_EQ(quality70[0][0], 12); // (16 * 77 + 50) / 100
    EXPECT_EQ(quality70[0][63], 76);
    auto coarsest = tablesAt(255);
    EXPECT_EQ(coarsest[0][0], 41);   // (16 * 255 + 50) / 100
    EXPECT_EQ(coarsest[0][63], 252); // (99 * 255 + 50) / 100
    EXPECT_EQ(coarsest[0][61], 255); // 121 * 255 / 100 is clamped
    EXPECT_EQ(coarsest[1][63], 252);
}

TEST(JPEGEncoderTest, HuffmanTablesAreTheStandardOnes) {
    // Qt writes the example Huffman tables of the standard when it does not optimise them.
    Pixels picture = gradientImage(8, 8);
    QByteArray reference = qtEncode(picture, 8, 8, 90);
    auto expected =
        huffmanTables(reinterpret_cast<const unsigned char*>(reference.data()), reference.size());
    JPEGEncoder encoder;
    ByteArray file;
    encoder.encode(picture.data(), 8, 8, file);
    auto ours = huffmanTables(file.items, file.count);
    for (int id : {0x00, 0x01, 0x10, 0x11}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(expected[size_t(id)].empty());
        EXPECT_EQ(ours[size_t(id)], expected[size_t(id)]);
    }
}

TEST(JPEGEncoderTest, SettingTheCurrentScaleChangesNothing) {
    JPEGEncoder encoder;
    Pixels box = photoImage(16, 16);
    ByteArray first, second;
    encoder.encodeRaw(box.data(), 16, 16, first);
    encoder.setScaleFactor(26);
    encoder.encodeRaw(box.data(), 16, 16, second);
    EXPECT_EQ(bytesOf(first), bytesOf(second));
    encoder.setScaleFactor(77);
    encoder.encodeRaw(box.data(), 16, 16, second);
    EXPECT_NE(bytesOf(first), bytesOf(second));
}

TEST(JPEGEncoderTest, SolidBoxesCodeDcAndEndOfBlockOnly) {
    // Grey 100 is Y = -28, Cb = Cr = 0. At scale 26 the luminance DC is -28 * 64 / 8 / 4 = -56:
    // category 6 (1110) and bits 000111, then EOB (1010); chrominance DC 0 (00) and EOB (00);
    // the three blocks after it repeat their DC: 00 1010 0000 0000. That is 64 bits, ending on
    // a byte boundary, so the fill is a whole byte FF with its stuffing 00 before EOI.
    JPEGEncoder encoder;
    Pixels grey(256, rgb(100, 100, 100));
    ByteArray scan;
    encoder.encodeRaw(grey.data(), 16, 16, scan);
    EXPECT_EQ(bytesOf(scan),
              hex({0xE1, 0xE8, 0x00, 0xA0, 0x02, 0x80, 0x0A, 0x00, 0xFF, 0x00, 0xFF, 0xD9}));

    // At scale 77 the DC is -224 / 12 = -18.67, rounded to -19: category 5 (110), bits 01100.
    // 62 bits: the last byte is completed with two 1-bits.
    encoder.setScaleFactor(77);
    encoder.encodeRaw(grey.data(), 16, 16, scan);
    EXPECT_EQ(bytesOf(scan), hex({0xCC, 0xA0, 0x02, 0x80, 0x0A, 0x00, 0x28, 0x03, 0xFF, 0xD9}));
}

TEST(JPEGEncoderTest, CompleteFileCarriesTheHeadersInOrder) {
    JPEGEncoder encoder;
    Pixels picture = photoImage(10, 10);
    ByteArray file, scan;
    encoder.encode(picture.data(), 10, 10, file, "hello");
    encoder.encodeRaw(picture.data(), 10, 10, scan);
    std::vector<unsigned char> b = bytesOf(file);

    std::vector<unsigned char> start =
        hex({0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0,   1,    1,    0, 0,   1, 0, 1,
             0,    0,    0xFF, 0xFE, 0, 7,  'h', 'e', 'l', 'l', 'o', 0xFF, 0xDB, 0, 132, 0});
    ASSERT_GT(b.size(), start.size());
    EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + long(start.size())), start);
    size_t at = 29 + 2 + 132;
    EXPECT_EQ(b[29 + 4 + 65], 1); // the chrominance table's id
    // The frame gives the real size, not the padded one.
    std::vector<unsigned char> frame =
        hex({0xFF, 0xC0, 0, 17, 8, 0, 10, 0, 10, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1});
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + long(at), b.begin() + long(at + 19)), frame);
    at += 19;
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + long(at), b.begin() + long(at + 5)),
              hex({0xFF, 0xC4, 0x01, 0xA2, 0x00}));
    EXPECT_EQ(b[at + 4 + 17 + 12], 0x10);
    EXPECT_EQ(b[at + 4 + 17 + 12 + 17 + 162], 0x01);
    EXPECT_EQ(b[at + 4 + 2 * (17 + 12) + 17 + 162], 0x11);
    at += 2 + 418;
    std::vector<unsigned char> scanHeader =
        hex({0xFF, 0xDA, 0, 12, 3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0});
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + long(at), b.begin() + long(at + 14)),
              scanHeader);
    at += 14;
    // The scan itself is the raw form.
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + long(at), b.end()), bytesOf(scan));

    // Without a comment there is no COM segment.
    encoder.encode(picture.data(), 10, 10, file);
    EXPECT_EQ(file[20], 0xFF);
    EXPECT_EQ(file[21], 0xDB);
}

// A COM segment's length field counts itself, so 65533 bytes of comment are the most one segment
// holds: such a comment is written whole, a longer one is cut to that, and the file still reads.
TEST(JPEGEncoderTest, CommentsUpToTheSegmentLimitAreKeptAndLongerOnesCut) {
    JPEGEncoder encoder;
    Pixels picture = photoImage(10, 10);
    ByteArray plain;
    encoder.encode(picture.data(), 10, 10, plain);
    const Pixels plainPixels = qtDecode(plain.items, plain.count);
    ASSERT_FALSE(plainPixels.empty());
    for (int length : {65533, 65534}) {
        SCOPED_TRACE(length);
        // Its last byte differs, so a cut shows.
        std::string comment(size_t(length - 1), 'c');
        comment += 'z';
        ByteArray file;
        encoder.encode(picture.data(), 10, 10, file, comment.c_str());
        std::vector<unsigned char> b = bytesOf(file);
        ASSERT_EQ(b.size(), size_t(plain.count) + 4 + 65533);
        EXPECT_EQ(std::vector<unsigned char>(b.begin() + 20, b.begin() + 24),
                  hex({0xFF, 0xFE, 0xFF, 0xFF}));
        const std::string written(b.begin() + 24, b.begin() + 24 + 65533);
        EXPECT_EQ(written, comment.substr(0, 65533));
        EXPECT_EQ(b[24 + 65533], 0xFF);
        EXPECT_EQ(b[24 + 65533 + 1], 0xDB);
        int width = 0, height = 0;
        EXPECT_EQ(qtDecode(file.items, file.count, &width, &height), plainPixels);
        EXPECT_EQ(width, 10);
        EXPECT_EQ(height, 10);
    }
}

TEST(JPEGEncoderTest, PartialBlocksRepeatTheLastColumnAndRow) {
    JPEGEncoder encoder;
    Pixels picture = photoImage(10, 10);
    Pixels padded(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            padded[size_t(y * 16 + x)] = picture[size_t(std::min(y, 9) * 10 + std::min(x, 9))];
    ByteArray small, large;
    encoder.encodeRaw(picture.data(), 10, 10, small);
    encoder.encodeRaw(padded.data(), 16, 16, large);
    EXPECT_EQ(bytesOf(small), bytesOf(large));
}

TEST(JPEGEncoderTest, PreparedSizeServesTheShortForm) {
    JPEGEncoder encoder;
    Pixels box = textImage(16, 16);
    ByteArray prepared, direct;
    encoder.prepare(16, 16, prepared);
    EXPECT_EQ(prepared.getCount(), 0);
    EXPECT_GE(prepared.capacity, 16 * 16 * 3);
    encoder.encodeRaw(box.data(), prepared);
    encoder.encodeRaw(box.data(), 16, 16, direct);
    EXPECT_EQ(bytesOf(prepared), bytesOf(direct));
    EXPECT_EQ(direct[direct.count - 2], 0xFF);
    EXPECT_EQ(direct[direct.count - 1], 0xD9);
}

TEST(JPEGEncoderTest, EveryBlockStepCodesTheSameBytes) {
    JPEGEncoder wide, narrow;
    wide.setEightLanes(true);
    narrow.setEightLanes(false);
    if (!wide.usesEightLanes())
        GTEST_SKIP() << "this processor or build has no eight-lane block step";
    const int sizes[][2] = {{16, 16}, {40, 24}, {10, 13}};
    for (const Picture& picture : kPictures) {
        for (int scale : {0, 26, 77, 255}) {
            for (const auto& size : sizes) {
                SCOPED_TRACE(std::string(picture.name) + " " + std::to_string(size[0]) + "x" +
                             std::to_string(size[1]) + " at scale " + std::to_string(scale));
                Pixels pixels = picture.make(size[0], size[1]);
                wide.setScaleFactor(scale);
                narrow.setScaleFactor(scale);
                ByteArray a, b;
                wide.encode(pixels.data(), size[0], size[1], a);
                narrow.encode(pixels.data(), size[0], size[1], b);
                EXPECT_EQ(bytesOf(a), bytesOf(b));
            }
        }
    }
}

TEST(JPEGEncoderTest, ColoursAcrossTheWholeCubeCodeTheSameThroughEveryBlockStep) {
    // Each block step converts colours its own way; all of them must agree on every colour.
    // Every 13th colour from black to white, each channel's every value among them, in strips
    // 8 rows high, at the finest quantisation, where a sample one off shows in the coefficients.
    JPEGEncoder wide, narrow;
    wide.setEightLanes(true);
    narrow.setEightLanes(false);
    if (!wide.usesEightLanes())
        GTEST_SKIP() << "this processor or build has no eight-lane block step";
    constexpr int kWidth = 4096;
    constexpr int kHeight = 8;
    constexpr unsigned kStep = 13;
    constexpr unsigned kWhite = 0xFFFFFF;
    static_assert(kWhite % kStep == 0, "white is among the colours");
    wide.setScaleFactor(1);
    narrow.setScaleFactor(1);
    Pixels strip(size_t(kWidth * kHeight));
    ByteArray a, b;
    int differing = 0;
    for (unsigned first = 0; first <= kWhite; first += unsigned(strip.size()) * kStep) {
        for (unsigned i = 0; i < strip.size(); ++i)
            strip[i] = std::min(first + i * kStep, kWhite);
        wide.encodeRaw(strip.data(), kWidth, kHeight, a);
        narrow.encodeRaw(strip.data(), kWidth, kHeight, b);
        if (bytesOf(a) != bytesOf(b) && ++differing <= 3)
            ADD_FAILURE() << "the strip from colour " << first << " codes differently";
    }
    EXPECT_EQ(differing, 0);
}

TEST(JPEGEncoderTest, CoefficientWordsGiveBackEveryValueInItsSmallestSize) {
    // The portable block step's words, which the coder writes without looking at them again:
    // every quotient 8-bit samples can give reads back from its word as a decoder reads it.
    for (int value = -2047; value <= 2047; ++value) {
        SCOPED_TRACE(value);
        const unsigned word = uint16_t(JPEGKernels::acWord(value));
        const int size = int(word & 15);
        const int bits = int(word >> 4);
        const int magnitude = value < 0 ? -value : value;
        EXPECT_LT(bits, 1 << size);
        EXPECT_LT(magnitude, 1 << size);
        EXPECT_EQ(word == 0, value == 0);
        if (size > 0) {
            EXPECT_GE(magnitude, 1 << (size - 1));
        }
        const int decoded = size == 0 || bits >= (1 << (size - 1)) ? bits : bits - (1 << size) + 1;
        EXPECT_EQ(decoded, value);
    }
}

TEST(JPEGEncoderTest, ScansWrittenInPlaceFromAWiderPictureMatchTheCopiedBox) {
    // A box read where it lies in its picture, rows a picture's width apart, codes as the same
    // box copied out first.
    JPEGEncoder encoder;
    Pixels picture = photoImage(48, 32);
    Pixels box(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            box[size_t(y * 16 + x)] = picture[size_t((16 + y) * 48 + 16 + x)];
    ByteArray copied;
    encoder.encodeRaw(box.data(), 16, 16, copied);
    std::vector<unsigned char> inPlace(size_t(encoder.rawRoom()));
    const int length = encoder.encodeRawTo(picture.data() + 16 * 48 + 16, 48, inPlace.data());
    inPlace.resize(size_t(length));
    EXPECT_EQ(bytesOf(copied), inPlace);
}

TEST(JPEGEncoderTest, RawScansOfBoxesRoundTripWithinBounds) {
    struct Bound {
        int scale;
        double minimum;
    };
    const Bound bounds[] = {{26, 30.0}, {77, 25.0}};
    JPEGEncoder encoder;
    JPEGDecoder decoder;
    for (const Picture& picture : kPictures) {
        for (const Bound& bound : bounds) {
            SCOPED_TRACE(std::string(picture.name) + " at scale " + std::to_string(bound.scale));
            Pixels box = picture.make(16, 16);
            encoder.setScaleFactor(bound.scale);
            decoder.setDecoderParams(bound.scale, 16, 16);
            ByteArray scan;
            Array<int> decoded;
            encoder.encodeRaw(box.data(), 16, 16, scan);
            decoder.decodeRaw(scan.items, scan.count, decoded);
            ASSERT_EQ(decoded.getCount(), 256);
            EXPECT_GE(psnr(box.data(), decoded.items, 256), bound.minimum);
        }
    }
}

TEST(JPEGEncoderTest, CompleteFilesDecodeWithQtsReader) {
    struct Case {
        int width, height, scale;
        double minimum;
    };
    // Scale 0 quantises by 1: large coefficients, long zero runs in the checkered corners.
    const Case cases[] = {{16, 16, 26, 30.0},
                          {16, 16, 77, 25.0},
                          {45, 29, 26, 30.0},
                          {45, 29, 0, 40.0},
                          {8, 8, 255, 20.0}};
    JPEGEncoder encoder;
    JPEGDecoder decoder;
    for (const Picture& picture : kPictures) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(picture.name) + " " + std::to_string(c.width) + "x" +
                         std::to_string(c.height) + " at scale " + std::to_string(c.scale));
            Pixels image = picture.make(c.width, c.height);
            int count = c.width * c.height;
            encoder.setScaleFactor(c.scale);
            ByteArray file;
            encoder.encode(image.data(), c.width, c.height, file);
            int width = 0, height = 0;
            Pixels qt = qtDecode(file.items, file.count, &width, &height);
            ASSERT_EQ(width, c.width);
            ASSERT_EQ(height, c.height);
            EXPECT_GE(psnr(image.data(), qt.data(), count), c.minimum);

            Array<int> ours;
            ASSERT_TRUE(decoder.decode(file.items, file.count, ours));
            ASSERT_EQ(ours.getCount(), count);
            EXPECT_GE(psnr(image.data(), ours.items, count), c.minimum);
            // Both read the same coefficients; only their transforms' rounding differs.
            EXPECT_LE(maxDifference(qt.data(), ours.items, count), 4);
        }
    }
}

TEST(JPEGEncoderTest, ExtremeBlocksDecodeWithQtsReader) {
    // Checkers and stripes of black and white put all energy into the highest frequencies;
    // at scale 0 they need the largest value categories and zero runs past 16.
    JPEGEncoder encoder;
    encoder.setScaleFactor(0);
    Pixels image(32 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool on = x < 8 ? ((x + y) & 1) : x < 16 ? (x & 1) : x < 24 ? (y & 1) : (x == 24);
            image[size_t(y * 32 + x)] = on ? 0xFFFFFF : (x >= 16 && y >= 8 ? 0xFF0000 : 0);
        }
    }
    ByteArray file;
    encoder.encode(image.data(), 32, 16, file);
    Pixels qt = qtDecode(file.items, file.count);
    ASSERT_EQ(qt.size(), image.size());
    EXPECT_GE(psnr(image.data(), qt.data(), 32 * 16), 35.0);
    JPEGDecoder decoder;
    Array<int> ours;
    ASSERT_TRUE(decoder.decode(file.items, file.count, ours));
    EXPECT_LE(maxDifference(qt.data(), ours.items, 32 * 16), 4);
}

TEST(JPEGEncoderTest, ColourConversionIsExactOnFlatBlocks) {
    // At scale 0 a flat block's DC is exactly 8 times its sample, so the decoder gives back the
    // encoder's samples: each pixel must be the decoder's formula applied to the encoder's.
    auto floorShift = [](long sum) { return int(sum >= 0 ? sum >> 16 : -((-sum + 65535) >> 16)); };
    auto expected = [&](unsigned int p) {
        long r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        int y = floorShift(19595 * r + 38470 * g + 7471 * b);
        int cb = floorShift(-11058 * r - 21708 * g + 32768 * b) + 128;
        int cr = floorShift(32768 * r - 27438 * g - 5328 * b) + 128;
        return rgb(y + int((cr - 128) * 1.402),
                   y + int(-0.34414 * (cb - 128) - 0.71414 * (cr - 128)),
                   y + int((cb - 128) * 1.772));
    };
    const int blocks = 64;
    Pixels image(size_t(blocks * 8 * blocks * 8));
    // The corners of the colour cube, then pseudo-random colours.
    std::vector<unsigned int> colours = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                         0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
    unsigned state = 12345;
    while (colours.size() < size_t(blocks * blocks)) {
        state = state * 1664525u + 1013904223u;
        colours.push_back(state >> 8);
    }
    for (int y = 0; y < blocks * 8; ++y)
        for (int x = 0; x < blocks * 8; ++x)
            image[size_t(y * blocks * 8 + x)] = colours[size_t((y / 8) * blocks + x / 8)];
    JPEGEncoder encoder;
    encoder.setScaleFactor(0);
    JPEGDecoder decoder;
    decoder.setDecoderParams(0, blocks * 8, blocks * 8);
    ByteArray scan;
    Array<int> out;
    encoder.encodeRaw(image.data(), blocks * 8, blocks * 8, scan);
    decoder.decodeRaw(scan.items, scan.count, out);
    ASSERT_EQ(out.getCount(), blocks * 8 * blocks * 8);
    for (int i = 0; i < blocks * blocks; ++i) {
        int at = (i / blocks) * 8 * blocks * 8 + (i % blocks) * 8;
        ASSERT_EQ(unsigned(out[at]), expected(colours[size_t(i)]))
            << std::hex << colours[size_t(i)];
    }
}

TEST(JPEGEncoderTest, EmptyImagesGiveTheClosingBytesOnly) {
    JPEGEncoder encoder;
    ByteArray scan;
    encoder.encodeRaw(nullptr, 16, 16, scan);
    EXPECT_EQ(bytesOf(scan), hex({0xFF, 0x00, 0xFF, 0xD9}));
    Pixels box = photoImage(16, 16);
    encoder.encodeRaw(box.data(), 0, 16, scan);
    EXPECT_EQ(bytesOf(scan), hex({0xFF, 0x00, 0xFF, 0xD9}));
    // Missing pixels leave the size set for the short form.
    ByteArray expected;
    encoder.encodeRaw(box.data(), 16, 16, expected);
    encoder.encodeRaw(nullptr, scan);
    encoder.encodeRaw(box.data(), scan);
    EXPECT_EQ(bytesOf(scan), bytesOf(expected));
}

TEST(JPEGEncoderTest, EncoderExceptionCarriesItsSenderName) {
    JPEGEncoder::EncoderException failure;
    EXPECT_EQ(failure.getErrorSender(), QStringLiteral("EncoderException"));
    EXPECT_EQ(failure.getErrorMessage(), QStringLiteral("EncoderException"));
    JPEGDecoder::DecoderException decoding;
    EXPECT_EQ(decoding.getErrorSender(), QStringLiteral("DecoderException"));
    EXPECT_EQ(decoding.getErrorMessage(), QStringLiteral("DecoderException"));
}

namespace {

// Every pixel drawn at random: long codes, extreme coefficients and many stuffed 0xFF bytes.
Pixels noise(int width, int height) {
    Pixels p(size_t(width * height));
    unsigned state = 99;
    for (unsigned int& pixel : p) {
        state = state * 1103515245u + 12345u;
        pixel = (state >> 8) & 0xFFFFFF;
    }
    return p;
}

// Smooth ramps with fine grain, from integers alone, so every compiler draws the same picture.
Pixels grain(int width, int height) {
    Pixels p(size_t(width * height));
    unsigned state = 7;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            const int n = int((state >> 16) % 17) - 8;
            p[size_t(y * width + x)] =
                rgb(((x * 9 + y * 5) & 255) + n, (((x * y) / 3) & 127) + 60 + n,
                    200 - ((x + 2 * y) & 127) + n);
        }
    }
    return p;
}

uint64_t digestOf(const unsigned char* data, int length, uint64_t digest) {
    for (int i = 0; i < length; ++i)
        digest = (digest ^ data[i]) * 0x100000001b3ull;
    return digest;
}

} // namespace

TEST(JPEGEncoderTest, OutputBytesStayAsPinned) {
    // The encoder's speed work must leave every byte as it was: files and in-place scans of
    // every kind of picture, at every kind of scale and size, through every block step. The
    // pictures are drawn the same by every compiler.
    const Picture pictures[] = {
        {"text", textImage}, {"gradient", gradientImage}, {"grain", grain}, {"noise", noise}};
    const int sizes[][2] = {{16, 16}, {16, 8}, {40, 24}, {10, 13}, {64, 64}};
    for (bool eightLanes : {true, false}) {
        uint64_t digest = 0xcbf29ce484222325ull;
        for (const Picture& picture : pictures) {
            for (int scale : {0, 1, 26, 77, 255}) {
                for (const auto& size : sizes) {
                    JPEGEncoder encoder;
                    encoder.setEightLanes(eightLanes);
                    encoder.setScaleFactor(scale);
                    Pixels pixels = picture.make(size[0] + 8, size[1]);
                    ByteArray file;
                    encoder.encode(pixels.data(), size[0], size[1], file, "pinned");
                    digest = digestOf(file.items, file.count, digest);
                    std::vector<unsigned char> scan(size_t(encoder.rawRoom()));
                    const int length =
                        encoder.encodeRawTo(pixels.data() + 8, size[0] + 8, scan.data());
                    digest = digestOf(scan.data(), length, digest);
                }
            }
        }
        SCOPED_TRACE(eightLanes ? "eight lanes" : "four lanes");
        EXPECT_EQ(digest, 0x677b40154ea6c1b3ull);
    }
}
