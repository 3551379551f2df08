/*
 * Checks the MD5 class against the RFC 1321 test vectors and against Qt's QCryptographicHash. It
 * hashes data in one call and also streams it through update and finalize. It then checks how the
 * digest array is sized, how update behaves after finalize, and the hex and base64 text forms.
 * Digests are compared as lowercase hex built with toHex from the test support header.
 */
#include "runtime/md5.h"

#include "tests/runtime/bytes.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <random>

namespace {

// RFC 1321, appendix A.5.
const struct {
    const char* text;
    const char* digest;
} kSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5, RfcSuite) {
    for (const auto& c : kSuite) {
        SCOPED_TRACE(c.text);
        ByteArray digest;
        MD5::calculate(c.text, digest);
        EXPECT_EQ(toHex(digest), c.digest);
    }
}

// Every length around the block and padding boundaries, fed whole and in uneven pieces, against
// Qt's own digest.
TEST(MD5, MatchesQtForEveryLengthAndSplit) {
    // A fixed seed of 1 keeps the random input identical on every run.
    std::mt19937 random(1);
    std::string data(300, '\0');
    for (auto& ch : data)
        ch = static_cast<char>(random());
    // Lengths 0 to 300 span several 64-byte blocks and each point past 55 bytes where MD5 padding
    // needs an extra block.
    for (int length = 0; length <= 300; ++length) {
        SCOPED_TRACE(length);
        QByteArray expected =
            QCryptographicHash::hash(QByteArray(data.data(), length), QCryptographicHash::Md5);
        ByteArray digest;
        MD5::calculate(reinterpret_cast<const unsigned char*>(data.data()), length, digest);
        ASSERT_EQ(toHex(digest), expected.toHex().toStdString());

        MD5 pieces;
        // Piece sizes follow step = step*3 % 71 + 1, giving 1, 4, 13, 40, 50, 9, …; std::min trims
        // the last piece to what is left.
        for (int at = 0, step = 1; at < length; at += step, step = step * 3 % 71 + 1)
            pieces.update(data.data() + at, std::min(step, length - at));
        pieces.finalize();
        EXPECT_EQ(toHex(pieces.digest, 16), expected.toHex().toStdString());
    }
}

TEST(MD5, DigestArraySize) {
    ByteArray empty, longer;
    // The 20 bytes are pre-filled with 0xEE so the test can show calculate writes only the first
    // 16 and keeps the length.
    longer.setCount(20);
    for (auto& b : longer)
        b = 0xEE;
    MD5::calculate("abc", empty);
    MD5::calculate("abc", longer);
    EXPECT_EQ(empty.getCount(), 16);
    ASSERT_EQ(longer.getCount(), 20);
    EXPECT_EQ(toHex(longer.items, 16), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(longer[16], 0xEE);
}

TEST(MD5, UpdateAfterFinalizeChangesNothingUntilInit) {
    MD5 md5;
    // A length of -1 hashes up to the terminator, as the "abc" digest below shows.
    md5.update("abc", -1);
    md5.finalize();
    // After finalize, update has no effect; the digest stays that of "abc".
    md5.update("more", -1);
    md5.finalize();
    EXPECT_EQ(toHex(md5.digest, 16), "900150983cd24fb0d6963f7d28e17f72");

    // init returns the object, so a fresh update can be chained on it.
    md5.init().update(bytesOf("message digest"));
    md5.finalize();
    EXPECT_EQ(toHex(md5.digest, 16), "f96b697d7cb7938d525a2f31aaf161d0");
}

} // namespace

namespace {

TEST(MD5, TextForms) {
    for (const auto& c : kSuite) {
        SCOPED_TRACE(c.text);
        // true asks for lowercase hex, and false gives base64 into the String passed in.
        String hex = MD5::calculate(c.text, true);
        EXPECT_STREQ(hex.c_str(), c.digest);

        String base64("previous text");
        MD5::calculate(bytesOf(c.text), base64, false);
        // 16 digest bytes are five 3-byte groups plus one leftover byte, so base64 gives 5*4+4 =
        // 24 characters with two '=' pads. The earlier "previous text" is fully replaced.
        ASSERT_EQ(base64.length, 24);
        EXPECT_TRUE(base64.endsWith("=="));
        QByteArray expected = QByteArray::fromHex(c.digest).toBase64();
        EXPECT_STREQ(base64.c_str(), expected.constData());

        // The pointer-and-length overload must give the same hex as the C-string overload.
        String fromBytes = MD5::calculate(reinterpret_cast<const unsigned char*>(c.text),
                                          static_cast<int>(strlen(c.text)), true);
        EXPECT_TRUE(fromBytes == hex);
    }
}

} // namespace
