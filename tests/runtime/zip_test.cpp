/*
 * Tests the zlib and LZO buffer helpers, each of which compresses a ByteArray and inflates a
 * pointer and length back into a ByteArray, returning false on failure. A table of codecs runs the
 * same round-trip, expansion, damage and size-limit checks over zlib levels 0, 1, 9 and default,
 * and over LZO. Failures must leave the output empty, and decompression must refuse anything
 * larger than Zip::MAX_UNZIPPED_SIZE. The file forms are checked to write and read the same
 * streams on disk.
 */
#include "runtime/file.h"
#include "runtime/lzo.h"
#include "runtime/zip.h"

#include "tests/runtime/bytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <random>

namespace {

// Cycles through the phrase without its terminating zero, every sizeof words - 1 bytes, so the
// data compresses well at any length.
ByteArray textLike(int length) {
    static const char words[] = "the quick brown fox jumps over the lazy dog; ";
    ByteArray data;
    data.setCount(length);
    for (int i = 0; i < length; ++i)
        data[i] = static_cast<unsigned char>(words[i % (sizeof words - 1)]);
    return data;
}

// Pairs a compressor with its matching decompressor so each test loops over all codecs alike.
struct Codec {
    const char* name;
    std::function<bool(const ByteArray&, ByteArray&)> zip;
    std::function<bool(const unsigned char*, int, ByteArray&)> unzip;
};

using Unzip = bool (*)(const unsigned char*, int, ByteArray&);
// The typed pointers pick the pointer-and-length overload of unzipBuffer, since Zip::unzipBuffer
// also takes a ByteArray.
const Unzip kUnzip = &Zip::unzipBuffer;
const Unzip kUnLzo = &LZO::unzipBuffer;

const Codec kCodecs[] = {
    {"zlib-0", [](auto& in, auto& out) { return Zip::zipBuffer(in, out, Zip::COMPRESSION_NONE); },
     kUnzip},
    {"zlib-1", [](auto& in, auto& out) { return Zip::zipBuffer(in, out, Zip::COMPRESSION_FAST); },
     kUnzip},
    {"zlib-9", [](auto& in, auto& out) { return Zip::zipBuffer(in, out, Zip::COMPRESSION_MAX); },
     kUnzip},
    {"zlib-default", [](auto& in, auto& out) { return Zip::zipBuffer(in, out); }, kUnzip},
    {"lzo", [](auto& in, auto& out) { return LZO::zipBuffer(in, out); }, kUnLzo},
};

TEST(Zip, RoundTripsAtEveryLevelAndSize) {
    for (const auto& codec : kCodecs)
        for (int length : {1, 2, 100, 65536, 1 << 20}) {
            SCOPED_TRACE(testing::Message() << codec.name << " " << length);
            // Runs from 1 byte up to 1 << 20 = 1048576 bytes, with random data included so
            // incompressible input must round-trip too.
            for (const ByteArray& data : {textLike(length), randomBytes(length)}) {
                ByteArray packed, unpacked;
                ASSERT_TRUE(codec.zip(data, packed));
                ASSERT_TRUE(codec.unzip(packed.items, packed.getCount(), unpacked));
                EXPECT_TRUE(sameBytes(unpacked, data));
            }
        }
}

TEST(Zip, CompressedFormIsTheLibrarysOwn) {
    ByteArray data = textLike(5000), packed;
    ASSERT_TRUE(Zip::zipBuffer(data, packed, Zip::COMPRESSION_MAX));
    ASSERT_GE(packed.getCount(), 2);
    EXPECT_EQ(packed[0], 0x78); // zlib header: deflate, 32 KiB window
    // The two header bytes, read as one big-endian number, must be a multiple of 31, which is
    // zlib's header check.
    EXPECT_EQ(((packed[0] << 8) | packed[1]) % 31, 0);

    // Level 0 stores: more bytes come out than went in.
    ASSERT_TRUE(Zip::zipBuffer(data, packed, Zip::COMPRESSION_NONE));
    EXPECT_GT(packed.getCount(), data.getCount());

    // One byte through LZO grows too, and still succeeds.
    ByteArray one = filledBytes(1, 'x');
    ASSERT_TRUE(LZO::zipBuffer(one, packed));
    EXPECT_GT(packed.getCount(), 1);
}

TEST(Zip, NothingToCompressLeavesOutputAlone) {
    ByteArray out = filledBytes(3, 7);
    unsigned char byte = 1;
    // Compressing nothing, with length 0 or negative, fails and keeps the output's 3 bytes; a
    // failed decompression of nothing empties the output instead.
    EXPECT_FALSE(Zip::zipBuffer(&byte, 0, out));
    EXPECT_FALSE(LZO::zipBuffer(&byte, -1, out));
    EXPECT_EQ(out.getCount(), 3);
    EXPECT_FALSE(Zip::unzipBuffer(&byte, 0, out));
    EXPECT_EQ(out.getCount(), 0);
}

// Highly repetitive data expands far beyond the first guess of four times the input.
TEST(Zip, LargeExpansionGrowsTheOutput) {
    // 3 << 20 zero bytes, that is 3 MiB.
    ByteArray data = filledBytes(3 << 20, 0);
    for (const auto& codec : kCodecs) {
        SCOPED_TRACE(codec.name);
        ByteArray packed, unpacked;
        ASSERT_TRUE(codec.zip(data, packed));
        ASSERT_TRUE(codec.unzip(packed.items, packed.getCount(), unpacked));
        EXPECT_TRUE(sameBytes(unpacked, data));

        // A reused output array starts from its own capacity.
        ASSERT_TRUE(codec.unzip(packed.items, packed.getCount(), unpacked));
        // The second unzip reuses unpacked, whose capacity already fits the whole data.
        EXPECT_GE(unpacked.capacity, data.getCount());
    }
}

TEST(Zip, DamagedInputFailsWithEmptyOutput) {
    ByteArray data = textLike(20000);
    for (const auto& codec : kCodecs) {
        SCOPED_TRACE(codec.name);
        ByteArray packed, out;
        ASSERT_TRUE(codec.zip(data, packed));
        // Cuts the stream after one byte, in the middle, and one byte short of its end, and each
        // cut must fail.
        for (int cut : {1, packed.getCount() / 2, packed.getCount() - 1}) {
            // Refilled each time so that a clear on failure is visible.
            out = filledBytes(10, 1);
            EXPECT_FALSE(codec.unzip(packed.items, cut, out)) << cut;
            EXPECT_EQ(out.getCount(), 0);
        }
        ByteArray garbage = randomBytes(1000, 9);
        EXPECT_FALSE(codec.unzip(garbage.items, garbage.getCount(), out));
        EXPECT_EQ(out.getCount(), 0);
    }
}

// A few kilobytes must not unfold into more than the payload limit.
TEST(Zip, DecompressionStopsAtTheLimit) {
    // kCodecs[1] is zlib level 1 and kCodecs[4] is LZO.
    for (const auto& codec : {kCodecs[1], kCodecs[4]}) {
        SCOPED_TRACE(codec.name);
        ByteArray packed, out;
        ByteArray exact = filledBytes(Zip::MAX_UNZIPPED_SIZE, 0);
        ASSERT_TRUE(codec.zip(exact, packed));
        ASSERT_TRUE(codec.unzip(packed.items, packed.getCount(), out));
        EXPECT_EQ(out.getCount(), Zip::MAX_UNZIPPED_SIZE);

        ByteArray over = filledBytes(Zip::MAX_UNZIPPED_SIZE + 1, 0);
        ASSERT_TRUE(codec.zip(over, packed));
        // The over-limit input still packs to under 1 MiB, so the refusal comes from the output
        // size, not the input size.
        EXPECT_LT(packed.getCount(), 1 << 20);
        EXPECT_FALSE(codec.unzip(packed.items, packed.getCount(), out));
        EXPECT_EQ(out.getCount(), 0);
    }
}

} // namespace

namespace {

TEST(Zip, FileForms) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The paths live in a QTemporaryDir, which removes them along with the folder.
    const std::string zipped = folder.filePath("screen.z").toStdString();
    const std::string packed = folder.filePath("screen.lzo").toStdString();
    const std::string missing = folder.filePath("missing").toStdString();
    ByteArray data = textLike(30000), back, raw;

    ASSERT_TRUE(Zip::zipBuffer2File(data, zipped.c_str(), Zip::COMPRESSION_MAX));
    ASSERT_TRUE(Zip::unzipFile2Buffer(zipped.c_str(), back));
    EXPECT_TRUE(sameBytes(back, data));
    // The file is the library's stream and nothing else.
    ASSERT_TRUE(File::load(zipped.c_str(), raw));
    ASSERT_TRUE(Zip::unzipBuffer(raw, back));
    EXPECT_TRUE(sameBytes(back, data));

    ASSERT_TRUE(LZO::zipBuffer2File(data, packed.c_str()));
    ASSERT_TRUE(LZO::unzipFile2Buffer(packed.c_str(), back));
    EXPECT_TRUE(sameBytes(back, data));

    // Missing files, paths and data fail; a zlib file is no LZO stream.
    back = filledBytes(4, 1);
    EXPECT_FALSE(Zip::unzipFile2Buffer(missing.c_str(), back));
    EXPECT_EQ(back.getCount(), 0);
    EXPECT_FALSE(LZO::unzipFile2Buffer(zipped.c_str(), back));
    EXPECT_FALSE(Zip::zipBuffer2File(data, nullptr));
    EXPECT_FALSE(LZO::zipBuffer2File(data, ""));
    EXPECT_FALSE(Zip::unzipFile2Buffer("", back));
    // An empty buffer is not written.
    EXPECT_FALSE(Zip::zipBuffer2File(ByteArray(), zipped.c_str()));
    EXPECT_FALSE(LZO::zipBuffer2File(data, (missing + "/no/such/folder").c_str()));
}

} // namespace
