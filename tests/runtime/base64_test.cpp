#include "runtime/base64.h"

#include "tests/runtime/hex.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <random>

namespace {

std::string text(const String& s) {
    return std::string(s.c_str(), static_cast<size_t>(s.length));
}

std::string text(const ByteArray& a) {
    return std::string(reinterpret_cast<const char*>(a.items), static_cast<size_t>(a.getCount()));
}

// RFC 4648, section 10.
const struct {
    const char* plain;
    const char* encoded;
} kRfc[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, RfcVectorsThroughEveryForm) {
    for (const auto& v : kRfc) {
        SCOPED_TRACE(v.plain);
        String s;
        ByteArray a;
        Base64::encode(v.plain, s);
        EXPECT_EQ(text(s), v.encoded);
        Base64::encode(v.plain, a);
        EXPECT_EQ(text(a), v.encoded);
        Base64::encode(bytesOf(v.plain), s);
        EXPECT_EQ(text(s), v.encoded);
        Base64::encode(bytesOf(v.plain), a);
        EXPECT_EQ(text(a), v.encoded);

        Base64::decode(v.encoded, s);
        EXPECT_EQ(text(s), v.plain);
        Base64::decode(v.encoded, a);
        EXPECT_EQ(text(a), v.plain);
        Base64::decode(bytesOf(v.encoded), s);
        EXPECT_EQ(text(s), v.plain);
    }
}

TEST(Base64, MatchesQtOnBinaryData) {
    std::mt19937 random(4);
    for (int length = 0; length < 200; ++length) {
        ByteArray data;
        data.setCount(length);
        for (auto& b : data)
            b = static_cast<unsigned char>(random());
        QByteArray expected =
            QByteArray(reinterpret_cast<const char*>(data.items), length).toBase64();
        ByteArray encoded, decoded;
        Base64::encode(data, encoded);
        ASSERT_EQ(text(encoded), expected.toStdString()) << length;
        EXPECT_EQ(encoded.getCount(), Base64::encodeSize(length, 0));
        Base64::decode(encoded, decoded);
        EXPECT_EQ(toHex(decoded), toHex(data));

        // Zero bytes stay part of a decoded String.
        String s;
        Base64::decode(encoded, s);
        EXPECT_EQ(s.length, length);
    }
}

TEST(Base64, EmptyAndNullInput) {
    String s("old");
    ByteArray a = bytesOf("old");
    Base64::encode(static_cast<const char*>(nullptr), s);
    Base64::encode(static_cast<const char*>(nullptr), a);
    EXPECT_EQ(s.length, 0);
    EXPECT_EQ(a.getCount(), 0);
    s = "old";
    Base64::decode(static_cast<const char*>(nullptr), s);
    EXPECT_EQ(s.length, 0);
    Base64::encode(reinterpret_cast<const unsigned char*>("x"), 0, s);
    EXPECT_EQ(s.length, 0);
}

// Text that is not clean Base64 still decodes, group by group, from the table values.
TEST(Base64, LenientDecoding) {
    const struct {
        const char* name;
        const char* encoded;
        std::string expected;
    } cases[] = {
        {"unpadded drops the tail", "Zm9vYmE", "foo"},
        {"unpadded single", "Zm9vYg", "foo"},
        {"short text", "Zm9", ""},
        {"stops after padded group", "Zm8=Zm9v", "fo"},
        {"stops after double pad", "Zg==Zm9v", "f"},
        {"third pad alone does not stop", "Zg=AZm9v", "ffoo"},
        // A line break takes a place in the group: the bytes come out different.
        {"line break inside", "Zm9v\nYmFy", std::string("foo") + "\xed\x89\x85"},
        // Characters outside the alphabet take part with -9, blanks with -5, "=" with -1.
        {"outside the alphabet", "!!!!", "\xdf\x7d\xf7"},
        {"blanks", "    ", "\xef\xbe\xfb"},
        {"eighth bit ignored", "\xda\xed\xb9\xf6", "foo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteArray out;
        Base64::decode(c.encoded, out);
        EXPECT_EQ(toHex(out), toHex(reinterpret_cast<const unsigned char*>(c.expected.data()),
                                    static_cast<int>(c.expected.size())));
    }
}

// Every 7-bit character in every place of a group: the result is the low eight bits of the
// formulas over the table values, computed here the plain way with 64-bit signed numbers.
TEST(Base64, EveryCharacterEveryPlace) {
    for (int place = 0; place < 4; ++place)
        for (int ch = 0; ch < 256; ++ch) {
            unsigned char group[4] = {'Q', 'U', 'J', 'D'};
            group[place] = static_cast<unsigned char>(ch);
            long long v[4];
            for (int i = 0; i < 4; ++i)
                v[i] = Base64::s_decodeTable[group[i] & 0x7f];
            unsigned char expected[3] = {
                static_cast<unsigned char>((v[0] * 4) | ((v[1] & 0x3f) >> 4)),
                static_cast<unsigned char>((v[1] * 16) | ((v[2] & 0x3f) >> 2)),
                static_cast<unsigned char>(((v[2] & 0x3f) * 64) | (v[3] & 0x3f)),
            };
            int count = (group[2] & 0x7f) == '=' ? 1 : (group[3] & 0x7f) == '=' ? 2 : 3;
            unsigned char out[3];
            ASSERT_EQ(Base64::decode4to3(group, out), count);
            EXPECT_EQ(toHex(out, count), toHex(expected, count)) << place << " " << ch;
        }
}

TEST(Base64, GroupsAndSizes) {
    unsigned char out[4] = {'.', '.', '.', '.'};
    const unsigned char bytes[3] = {'f', 'o', 'o'};
    Base64::encode3to4(bytes, 1, out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "Zg==");
    Base64::encode3to4(bytes, 2, out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "Zm8=");
    Base64::encode3to4(bytes, 3, out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "Zm9v");
    unsigned char untouched[4] = {'.', '.', '.', '.'};
    Base64::encode3to4(bytes, 4, untouched);
    Base64::encode3to4(bytes, 0, untouched);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(untouched), 4), "....");

    EXPECT_EQ(Base64::encodeSize(0, 0), 0);
    EXPECT_EQ(Base64::encodeSize(4, 0), 8);
    EXPECT_EQ(Base64::encodeSize(57, 76), 76 + 2 * (76 / 76));
    EXPECT_EQ(Base64::encodeSize(60, 76), 80 + 2 * (80 / 76));
    EXPECT_EQ(Base64::decodeSize(8, 0), 6);
    EXPECT_EQ(Base64::decodeSize(7, 0), 3);
}

} // namespace
