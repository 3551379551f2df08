/*
 * Tests the packet filter that may compress a payload and then encrypt it. The filter reports what
 * it did in a filter byte, which the receiver passes back to decode. The tests read that byte as a
 * kind in the top three bits (0x80 cipher, 0x40 zlib, 0x20 LZO) and a pad count in the low five
 * bits. They check it for each compression method, key state and payload size. Sender and receiver
 * are separate filter objects that share only a key set through the aes member, so each round trip
 * shows that the byte and the encoded bytes are enough to decode. Later cases check the deflate
 * streams against Python's zlib and the channel key derivation against Qt's MD5.
 */
#include "runtime/xpacketfilterzipaes.h"

#include "runtime/lzo.h"
#include "runtime/zip.h"

#include "tests/runtime/bytes.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>

#include <cstring>
#include <random>

namespace {

// Keys the filter with the 32 bytes seed, seed+1, ..., seed+31 and a 16-byte block, so filters
// given the same seed match and different seeds do not. An ASSERT here only returns from this
// helper, so the calling test goes on even if makeKey fails.
void setKey(XPacketFilterZipAes& filter, unsigned char seed = 1) {
    unsigned char key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<unsigned char>(seed + i);
    ASSERT_TRUE(filter.aes.makeKey(key, 32, 16));
}

// A fresh filter has the cipher enabled and no key, and method 4, which the tests below show to be
// LZO (flag 0x20). setCompressionMethod stores a value outside 0..5, such as 17, as given.
TEST(XPacketFilterZipAes, Defaults) {
    XPacketFilterZipAes filter;
    EXPECT_TRUE(filter.enabled);
    EXPECT_EQ(filter.getCompressionMethod(), 4);
    EXPECT_FALSE(filter.aes.isKeySet());
    filter.setCompressionMethod(17);
    EXPECT_EQ(filter.getCompressionMethod(), 17);
}

// The filter byte for each method, with and without a key, on data that shrinks and data that
// does not; every result decodes back to the data.
TEST(XPacketFilterZipAes, FilterBytesAndRoundTrip) {
    // Flag each method sets when its compressed form is kept, indexed by method: 1 to 3 are zlib
    // (0x40) and 4 is LZO (0x20), while 0 and 5 never produce a compressor flag.
    const int kCompressorFlag[] = {0, 0x40, 0x40, 0x40, 0x20, 0};
    // Covers every method, keyed or not, on compressible or random data, at lengths around one
    // 16-byte block and at two large sizes: 15, 16 and 17 bytes encrypt to 16, 16 and 32 bytes.
    for (int method = 0; method <= 5; ++method)
        for (bool keyed : {false, true})
            for (bool shrinks : {false, true})
                for (int length : {1, 15, 16, 17, 4000, 65536}) {
                    SCOPED_TRACE(testing::Message() << "method " << method << " key " << keyed
                                                    << " shrinks " << shrinks << " n " << length);
                    XPacketFilterZipAes filter;
                    filter.setCompressionMethod(method);
                    if (keyed)
                        setKey(filter);
                    ByteArray data = shrinks ? compressibleBytes(length) : randomBytes(length);
                    ByteArray encoded, decoded;
                    // b is the filter byte, which must travel with the encoded bytes for decode to
                    // read them.
                    const int b = filter.encode(data.items, data.getCount(), encoded);

                    // zlib level 0 never shrinks anything; tiny inputs do not shrink either.
                    const bool packed =
                        shrinks && length >= 4000 && kCompressorFlag[method] != 0 && method != 0;
                    // The expected kind is the compressor flag only when the packed form was kept,
                    // plus 0x80 whenever a key is set. For example, LZO on 4000 compressible bytes
                    // with a key gives 0x20 | 0x80 = 0xA0.
                    const int kind = (packed ? kCompressorFlag[method] : 0) | (keyed ? 0x80 : 0);
                    EXPECT_EQ(b & 0xE0, kind);
                    // With a key, the output is whole 16-byte blocks. When nothing was compressed,
                    // the low five bits count the bytes the cipher added: 17 bytes become 32, so b
                    // is 0x80 | 15. After compression the pad refers to the compressed length,
                    // which the test does not know, so it goes unchecked.
                    if (keyed) {
                        EXPECT_EQ(encoded.getCount() % 16, 0);
                        if (!packed) {
                            EXPECT_EQ(b & 0x1F, encoded.getCount() - length);
                        }
                    } else {
                        // Without a key nothing is padded, so the low five bits stay zero.
                        EXPECT_EQ(b & 0x1F, 0);
                    }
                    if (!packed && !keyed) {
                        // Neither compressed nor encrypted, the bytes go out unchanged.
                        EXPECT_TRUE(sameBytes(encoded, data));
                    }
                    if (packed) {
                        // Compressible data of 4000 bytes or more must at least halve.
                        EXPECT_LT(encoded.getCount(), length / 2);
                    }
                    ASSERT_TRUE(filter.decode(encoded.items, encoded.getCount(), decoded, b));
                    EXPECT_TRUE(sameBytes(decoded, data));
                }
}

TEST(XPacketFilterZipAes, TheDefaultMethodPacksSmallAndLargePayloadsInTurnThatAnyPeerReads) {
    // Small payloads go at another level than large ones; one sender switching between them in
    // any order stays readable by a receiver of its own.
    XPacketFilterZipAes sender, receiver;
    sender.setCompressionMethod(XPacketFilterZipAes::ZLIB_DEFAULT);
    setKey(sender);
    setKey(receiver);
    const int small = XPacketFilterZipAes::SMALL_LENGTH;
    // The lengths cross SMALL_LENGTH in both directions and return to each side, so consecutive
    // packets switch levels both ways.
    for (int length : {100, small, small + 1, 60000, 200, small, 70000}) {
        SCOPED_TRACE(length);
        const ByteArray data = compressibleBytes(length);
        ByteArray encoded, decoded;
        const int b = sender.encode(data.items, data.getCount(), encoded);
        // ZLIB_DEFAULT with a key reports zlib under the cipher, 0x40 | 0x80, on both sides of the
        // threshold.
        EXPECT_EQ(b & 0xE0, 0xC0);
        EXPECT_LT(encoded.getCount(), length / 2);
        ASSERT_TRUE(receiver.decode(encoded.items, encoded.getCount(), decoded, b));
        EXPECT_TRUE(sameBytes(decoded, data));
    }
}

TEST(XPacketFilterZipAes, PadCountIsWhatTheCipherAppended) {
    XPacketFilterZipAes filter;
    setKey(filter);
    // -1 selects no compression, so the only bytes added are the cipher's pad.
    filter.setCompressionMethod(-1);
    for (int length = 1; length <= 48; ++length) {
        ByteArray data = randomBytes(length), encoded;
        const int b = filter.encode(data.items, length, encoded);
        // The pad runs down from 15 to 0 within each block: 1 byte encrypts to 16 and b = 0x8F, 16
        // bytes stay 16 and b = 0x80, and 17 bytes become 32 and b = 0x8F.
        EXPECT_EQ(b, 0x80 | (encoded.getCount() - length)) << length;
        EXPECT_EQ(encoded.getCount(), (length + 15) / 16 * 16);
    }
}

// A compressed form that fills whole blocks gets the bare kind, pad 0.
TEST(XPacketFilterZipAes, CompressedWholeBlocksHaveNoPad) {
    // Method 3 is zlib and method 4 is LZO.
    for (int method : {3, 4}) {
        XPacketFilterZipAes filter;
        setKey(filter);
        filter.setCompressionMethod(method);
        bool found = false;
        // The compressed form alone, from the same compressor without the cipher.
        XPacketFilterZipAes compressor;
        compressor.setCompressionMethod(method);
        // Tries lengths until the keyless compressor's form is a multiple of 16 bytes; the final
        // check requires that one turns up in this range.
        for (int length = 2000; length < 4000 && !found; ++length) {
            ByteArray data = compressibleBytes(length), packed, encoded;
            compressor.encode(data.items, length, packed);
            if (packed.getCount() % 16 != 0)
                continue;
            found = true;
            // Encrypting a whole-block form adds no bytes, so b is the bare kind: 0x80 | 0x20 =
            // 0xA0 for LZO, or 0x80 | 0x40 = 0xC0 for zlib.
            EXPECT_EQ(filter.encode(data.items, length, encoded), method == 4 ? 0xA0 : 0xC0);
            // Equal lengths show that the cipher appended nothing to the compressed form.
            EXPECT_EQ(encoded.getCount(), packed.getCount());
        }
        EXPECT_TRUE(found);
    }
}

TEST(XPacketFilterZipAes, DisabledCipherCompressesOnly) {
    XPacketFilterZipAes filter;
    setKey(filter);
    // The key stays set but the cipher is switched off, so the byte carries only the compressor
    // flag and the receiver needs no key.
    filter.enabled = false;
    ByteArray data = compressibleBytes(8000), encoded, decoded;
    for (int method : {0, 3, 4}) {
        filter.setCompressionMethod(method);
        const int b = filter.encode(data.items, data.getCount(), encoded);
        // Method 0 gives 0 because level 0 does not shrink the data; method 3 gives 0x40 and
        // method 4 gives 0x20, all with pad 0.
        EXPECT_EQ(b, method == 0 ? 0 : method == 3 ? 0x40 : 0x20);
        // The receiver needs no key for these.
        XPacketFilterZipAes receiver;
        ASSERT_TRUE(receiver.decode(encoded.items, encoded.getCount(), decoded, b));
        EXPECT_TRUE(sameBytes(decoded, data));
    }
}

TEST(XPacketFilterZipAes, PlainKindIgnoresLowBits) {
    XPacketFilterZipAes filter;
    setKey(filter);
    ByteArray data = randomBytes(10), decoded;
    // Kind 0 means plain, so the low bits (here 5) are not taken as a pad and all 10 bytes come
    // back.
    ASSERT_TRUE(filter.decode(data.items, 10, decoded, 0x05));
    EXPECT_TRUE(sameBytes(decoded, data));
}

TEST(XPacketFilterZipAes, DecodeFailures) {
    XPacketFilterZipAes keyless, keyed;
    setKey(keyed);
    ByteArray block = randomBytes(32), out;
    ByteArray garbage = randomBytes(100, 11);
    // Each row gives decode a filter, data, length and filter byte that it must reject. The rows
    // cover both compressor bits at once, a cipher kind on a keyless filter, lengths that are not
    // whole blocks, bytes that are no compressed stream, and a pad longer than the data.
    const struct {
        const char* name;
        XPacketFilterZipAes* filter;
        const unsigned char* data;
        int length;
        int filterByte;
    } cases[] = {
        {"null", &keyed, nullptr, 10, 0},
        {"empty", &keyed, block.items, 0, 0},
        {"both compressors", &keyed, block.items, 32, 0x60},
        {"all bits", &keyed, block.items, 32, 0xE0},
        {"aes without key", &keyless, block.items, 32, 0x80},
        {"aes+lzo without key", &keyless, block.items, 32, 0xA0},
        {"aes+zlib without key", &keyless, block.items, 32, 0xC0},
        {"zlib garbage", &keyed, garbage.items, 100, 0x40},
        {"lzo garbage", &keyed, garbage.items, 100, 0x20},
        {"aes partial block", &keyed, block.items, 17, 0x80},
        {"aes+zlib partial block", &keyed, block.items, 31, 0xC0},
        {"aes+zlib garbage", &keyed, block.items, 32, 0xC0},
        {"aes+lzo garbage", &keyed, block.items, 32, 0xA0},
        {"pad beyond data", &keyed, block.items, 16, 0x80 | 17},
        {"pad beyond data, zlib", &keyed, block.items, 16, 0xC0 | 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Output is preset to 3 bytes so a decode that clears it on failure can be told apart from
        // one that leaves it alone.
        out.setCount(3);
        EXPECT_FALSE(c.filter->decode(c.data, c.length, out, c.filterByte));
        // The null and empty rows must fail, but they are not required to clear the output.
        if (c.data && c.length > 0) {
            EXPECT_EQ(out.getCount(), 0);
        }
    }
    // A pad of the whole block leaves an empty payload, which is still well formed.
    ASSERT_TRUE(keyed.decode(block.items, 16, out, 0x80 | 16));
    EXPECT_EQ(out.getCount(), 0);
}

// The protocol carries no integrity check: with the wrong key a plain encrypted frame decodes to
// other bytes; compressed ones fail in the decompressor.
TEST(XPacketFilterZipAes, WrongKey) {
    XPacketFilterZipAes sender, receiver;
    setKey(sender, 1);
    setKey(receiver, 2);
    ByteArray data = randomBytes(100), encoded, decoded;
    // No compression, so the frame is cipher only: 100 bytes become 112 with pad 12, and decode
    // strips 12 bytes to give 100 bytes of different content.
    sender.setCompressionMethod(-1);
    int b = sender.encode(data.items, 100, encoded);
    ASSERT_EQ(b & 0xE0, 0x80);
    ASSERT_TRUE(receiver.decode(encoded.items, encoded.getCount(), decoded, b));
    EXPECT_EQ(decoded.getCount(), 100);
    EXPECT_FALSE(sameBytes(decoded, data));

    ByteArray text = compressibleBytes(20000);
    for (int method : {3, 4}) {
        sender.setCompressionMethod(method);
        b = sender.encode(text.items, text.getCount(), encoded);
        // Compressible text under a key reports zlib or LZO under the cipher; the wrong key then
        // leaves the decompressor bytes it rejects.
        ASSERT_EQ(b & 0xE0, method == 3 ? 0xC0 : 0xA0);
        EXPECT_FALSE(receiver.decode(encoded.items, encoded.getCount(), decoded, b));
    }
}

// Python's zlib reads `input` with `script`; its standard output, or empty when it failed.
QByteArray runPython(const char* script, const ByteArray& input) {
    // Runs python3 with the script through -c, writes the input to its standard input and closes
    // it so the script's read ends. Failing to start within 10 s, running past 30 s or exiting
    // non-zero all return an empty array, which no check expects.
    QProcess python;
    python.start("python3", {"-c", script});
    if (!python.waitForStarted(10000))
        return QByteArray();
    python.write(reinterpret_cast<const char*>(input.items), input.getCount());
    python.closeWriteChannel();
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QByteArray();
    return python.readAllStandardOutput();
}

// Screen-answer-like runs with some noise in between, so the deflate levels differ.
ByteArray mixedPayload() {
    ByteArray data = compressibleBytes(40000);
    ByteArray noise = randomBytes(40000, 9);
    // Every 700 bytes, 100 bytes are overwritten with noise: offsets 0, 700, ..., 39900 give 58
    // runs, the last ending exactly at 40000.
    for (int i = 0; i < data.getCount(); i += 700)
        std::memcpy(data.items + i, noise.items + i, 100);
    return data;
}

// The deflate the filter writes is a plain zlib stream at each of its levels: Python's zlib
// inflates it. And the filter inflates what Python's zlib writes at every level, in the clear and
// under the cipher.
TEST(XPacketFilterZipAes, ZlibStreamsMatchPythonBothWays) {
    const ByteArray data = mixedPayload();
    const QByteArray expected(reinterpret_cast<const char*>(data.items), data.getCount());
    // For methods 1 to 3, Python must inflate each stream back to the data, and the same filter
    // must read its own stream.
    for (int method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        XPacketFilterZipAes filter;
        filter.setCompressionMethod(method);
        ByteArray encoded, decoded;
        ASSERT_EQ(filter.encode(data.items, data.getCount(), encoded), 0x40);
        EXPECT_LT(encoded.getCount(), data.getCount() / 2);
        EXPECT_EQ(runPython("import sys, zlib\n"
                            "sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read()))",
                            encoded),
                  expected);
        ASSERT_TRUE(filter.decode(encoded.items, encoded.getCount(), decoded, 0x40));
        EXPECT_TRUE(sameBytes(decoded, data));
    }

    // Python writes a stream per level, each behind its length (4 bytes, big-endian).
    const QByteArray streams = runPython(
        "import sys, zlib\n"
        "data = sys.stdin.buffer.read()\n"
        "for level in range(10):\n"
        "    packed = zlib.compress(data, level)\n"
        "    sys.stdout.buffer.write(len(packed).to_bytes(4, 'big') + packed)",
        data);
    // An empty result means Python could not run or failed.
    ASSERT_FALSE(streams.isEmpty());
    XPacketFilterZipAes receiver, sender;
    setKey(receiver);
    setKey(sender);
    // at is the offset of the next 4-byte length prefix, and levels counts the streams read so
    // far.
    int at = 0, levels = 0;
    while (at + 4 <= streams.size()) {
        SCOPED_TRACE(levels);
        const auto* bytes = reinterpret_cast<const unsigned char*>(streams.constData()) + at;
        // The prefix is read big-endian: bytes 00 00 01 2C give 300.
        const int length = bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
        ASSERT_LE(at + 4 + length, streams.size());
        ByteArray decoded, encrypted;
        ASSERT_TRUE(receiver.decode(bytes + 4, length, decoded, 0x40));
        EXPECT_TRUE(sameBytes(decoded, data));
        // Encrypts Python's stream with the cipher directly, bypassing encode, then decodes it as
        // zlib under the cipher with the pad the cipher added.
        sender.aes.encrypt(bytes + 4, length, encrypted);
        const int pad = encrypted.getCount() - length;
        ASSERT_TRUE(receiver.decode(encrypted.items, encrypted.getCount(), decoded, 0xC0 | pad));
        EXPECT_TRUE(sameBytes(decoded, data));
        at += 4 + length;
        ++levels;
    }
    // Python wrote levels 0 to 9, so ten streams must be found.
    EXPECT_EQ(levels, 10);
}

// Noise is not worth a compressor's time; anything with structure somewhere in it is.
TEST(XPacketFilterZipAes, OnlyNoiseSkipsTheCompressor) {
    ByteArray noise = randomBytes(20000, 4);
    ByteArray headNoise = compressibleBytes(20000);
    // Only the first 5000 of the 20000 bytes are noise; the rest stays structured.
    std::memcpy(headNoise.items, noise.items, 5000);
    // skipped is the answer looksIncompressible must give: true only for the full-length noise
    // buffer. Noise shorter than SAMPLED_LENGTH is answered false.
    const struct {
        const char* name;
        ByteArray data;
        bool skipped;
    } cases[] = {
        {"noise", noise, true},
        {"short noise", randomBytes(XPacketFilterZipAes::SAMPLED_LENGTH - 1, 4), false},
        {"screen-like", compressibleBytes(20000), false},
        {"noisy head, structured rest", headNoise, false},
        {"mixed", mixedPayload(), false},
        {"one byte value", filledBytes(20000, 7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XPacketFilterZipAes::looksIncompressible(c.data.items, c.data.getCount()),
                  c.skipped);
        // Whatever the sample said, the packet comes back whole.
        for (int method : {3, 4}) {
            XPacketFilterZipAes sender, receiver;
            setKey(sender);
            setKey(receiver);
            sender.setCompressionMethod(method);
            ByteArray encoded, decoded;
            const int b = sender.encode(c.data.items, c.data.getCount(), encoded);
            // A skipped payload goes out cipher only, 0x80, for both compressors. The other rows
            // may or may not compress, so only their round trip is checked.
            if (c.skipped) {
                EXPECT_EQ(b & 0xE0, 0x80);
            }
            ASSERT_TRUE(receiver.decode(encoded.items, encoded.getCount(), decoded, b));
            EXPECT_TRUE(sameBytes(decoded, c.data));
        }
    }
}

TEST(XPacketFilterZipAes, KeyMayChangeBetweenPackets) {
    XPacketFilterZipAes sender, receiver;
    ByteArray data = compressibleBytes(5000), encoded, decoded;
    // The same two filter objects are rekeyed before each packet, and each packet must decode
    // under the key set at that moment.
    for (unsigned char seed : {1, 9, 200}) {
        setKey(sender, seed);
        setKey(receiver, seed);
        const int b = sender.encode(data.items, data.getCount(), encoded);
        ASSERT_TRUE(receiver.decode(encoded.items, encoded.getCount(), decoded, b));
        EXPECT_TRUE(sameBytes(decoded, data));
    }
}

} // namespace

namespace {

// Returns the raw 16-byte digest, not hex.
QByteArray md5(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

TEST(XPacketFilterZipAes, ChannelKeyAgainstQtDigests) {
    const QByteArray zeros(16, '\0');
    // The expected key is two MD5 digests. The first covers the secret's first 16 bytes,
    // zero-padded to 16, then ':' and the text. The second covers the secret from byte 16 on,
    // zero-padded to 16 when shorter, then ':' and the text. For the 6-byte secret, the first part
    // is the secret plus 10 zero bytes; for the 40-byte secret, the second part is all 24
    // remaining bytes.
    const struct {
        const char* name;
        QByteArray secret;
        QByteArray text;
        QByteArray expected; // what the key must be, composed with Qt's MD5
    } cases[] = {
        {"empty secret and text", QByteArray(), QByteArray(), md5(zeros + ":") + md5(zeros + ":")},
        {"short secret", "s3cret", "1234567890",
         md5(QByteArray("s3cret") + QByteArray(10, '\0') + ":1234567890") +
             md5(zeros + ":1234567890")},
        {"16 bytes", "0123456789abcdef", "session",
         md5("0123456789abcdef:session") + md5(zeros + ":session")},
        {"17 bytes", "0123456789abcdefX", "t",
         md5("0123456789abcdef:t") + md5(QByteArray("X") + QByteArray(15, '\0') + ":t")},
        {"32 bytes", "0123456789abcdefFEDCBA9876543210", "t",
         md5("0123456789abcdef:t") + md5("FEDCBA9876543210:t")},
        {"40 bytes", "0123456789abcdefFEDCBA9876543210++tail++", "t",
         md5("0123456789abcdef:t") + md5("FEDCBA9876543210++tail++:t")},
        {"binary secret", QByteArray("\x00\xff\x10:", 4), QByteArray("a\0b", 3),
         md5(QByteArray("\x00\xff\x10:", 4) + QByteArray(12, '\0') + ":" + QByteArray("a\0b", 3)) +
             md5(zeros + ":" + QByteArray("a\0b", 3))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteArray secret;
        // Copies every byte, including zero and ':' bytes, so the binary row shows the derivation
        // counts bytes rather than stopping at a terminator.
        secret.copy(0, reinterpret_cast<const unsigned char*>(c.secret.constData()),
                    c.secret.size());
        ByteArray key =
            XPacketFilterZipAes::makeChannelKey(secret, String(c.text.constData(), c.text.size()));
        ASSERT_EQ(key.getCount(), 32);
        // Compared as hex so a mismatch prints readably.
        EXPECT_EQ(toHex(key), c.expected.toHex().toStdString());
    }
}

// The key as the channels use it: AES-256 with 16-byte blocks.
TEST(XPacketFilterZipAes, ChannelKeyKeysTheCipher) {
    ByteArray secret = bytesOf("secret");
    ByteArray key = XPacketFilterZipAes::makeChannelKey(secret, String("text"));
    XPacketFilterZipAes sender, receiver;
    ASSERT_TRUE(sender.aes.makeKey(key.items, key.getCount(), 16));
    ASSERT_TRUE(receiver.aes.makeKey(key.items, key.getCount(), 16));
    // A 32-byte key with 16-byte blocks runs 14 rounds, the AES-256 count.
    EXPECT_EQ(sender.aes.getRounds(), 14);
    ByteArray data = compressibleBytes(3000), encoded, decoded;
    const int b = sender.encode(data.items, data.getCount(), encoded);
    ASSERT_TRUE(receiver.decode(encoded.items, encoded.getCount(), decoded, b));
    EXPECT_TRUE(sameBytes(decoded, data));
}

} // namespace
