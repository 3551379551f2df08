#include "runtime/base64.h"

#include "runtime/socketinputstream.h"

#include "tests/runtime/bytes.h"
#include "tests/support/loopback.h"
#include "tests/runtime/memorypipe.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <climits>
#include <cstring>
#include <random>

namespace {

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

namespace {

std::string readAll(InputStream& in) {
    std::string result;
    for (int c = in.read(); c >= 0; c = in.read())
        result += static_cast<char>(c);
    return result;
}

TEST(Base64Stream, InputEncodes) {
    MemoryPipe source("foobar");
    Base64::InputStream filter(&source, true);
    EXPECT_EQ(filter.available(), 8);
    EXPECT_EQ(filter.read(), 'Z');
    EXPECT_EQ(filter.available(), 4 + 3); // "bar" still in the source, "m9v" in the group
    EXPECT_EQ(readAll(filter), "m9vYmFy");
    EXPECT_EQ(filter.read(), -1);

    // A source that hands over two bytes at a time puts padding in the middle.
    MemoryPipe pieces("foobar", 2);
    filter.attach(&pieces, true);
    EXPECT_EQ(readAll(filter), "Zm8=b2I=YXI=");

    // Block reads give the count so far and 0 at the end, never -1.
    MemoryPipe seven("1234567");
    filter.attach(&seven, true);
    unsigned char buffer[64];
    EXPECT_EQ(filter.read(buffer, 5), 5);
    EXPECT_EQ(filter.read(buffer + 5, 64), 7);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 12), "MTIzNDU2Nw==");
    EXPECT_EQ(filter.read(buffer, 64), 0);
    EXPECT_EQ(filter.read(buffer, 64, 10), 0);
}

TEST(Base64Stream, InputDecodes) {
    const struct {
        const char* text;
        int chunk;
        std::string expected;
    } cases[] = {
        {"Zm9vYmFy", INT_MAX, "foobar"},
        {"Zm9vYg==", INT_MAX, "foob"},
        {"Zm9vYg", INT_MAX, "foob"},       // missing places count as "="
        {"Zm9vYmFy", 3, "fo\xbd\x89\x17"}, // three characters per read: "Zm9=", "vYm=", "Fy=="
        {"", INT_MAX, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryPipe source(c.text, c.chunk);
        Base64::InputStream filter;
        filter.attach(&source, false);
        EXPECT_EQ(filter.available(), static_cast<int64_t>(strlen(c.text)) / 4 * 3);
        EXPECT_EQ(readAll(filter), c.expected);
    }
    Base64::InputStream detached;
    EXPECT_EQ(detached.read(), -1);
}

// The source's exceptions pass through: a socket that delivers nothing times out.
TEST(Base64Stream, SourceTimeoutPassesThrough) {
    LoopbackPair pair;
    SocketInputStream socketStream(pair.server);
    socketStream.timeout = 50;
    Base64::InputStream filter(&socketStream, false);
    EXPECT_THROW(filter.read(), TimeoutException);
    EXPECT_THROW(filter.read(10), TimeoutException);
    SocketSystem::send(pair.client.getSocket(), reinterpret_cast<const unsigned char*>("Zm9v"), 4);
    EXPECT_EQ(filter.read(), 'f');
}

TEST(Base64Stream, OutputEncodes) {
    MemoryPipe target;
    {
        Base64::OutputStream filter(&target, true);
        unsigned char data[] = {'f', 'o', 'o', 'b', 'a', 'r', 'x'};
        filter.write(data, 3);
        EXPECT_TRUE(target.writes.empty()); // a full group waits for the next byte
        filter.write(data + 3, 4);
        EXPECT_EQ(target.data, "Zm9vYmFy");
        filter.close();
        EXPECT_EQ(target.data, "Zm9vYmFyeA==");
        filter.close();
        EXPECT_EQ(target.data, "Zm9vYmFyeA==");
        filter.write('!');
    } // the destructor flushes
    EXPECT_EQ(target.data, "Zm9vYmFyeA==IQ==");
    EXPECT_EQ(target.writes.size(), 4u);

    // A flush after every byte writes one padded group per byte.
    MemoryPipe each;
    Base64::OutputStream filter(&each, true);
    for (char c : std::string("foo")) {
        filter.write(static_cast<unsigned char>(c));
        filter.flush();
    }
    EXPECT_EQ(each.data, "Zg==bw==bw==");
}

TEST(Base64Stream, OutputDecodes) {
    MemoryPipe target;
    Base64::OutputStream filter(&target, false);
    const std::string text = "Zm9vYmFyYg";
    for (char c : text)
        filter.write(static_cast<unsigned char>(c));
    // Each group goes out when the character after it comes; "Yg" is still pending.
    EXPECT_EQ(target.data, "foobar");
    filter.flush();
    EXPECT_EQ(target.data, "foobarb"); // "Yg" filled up with "=="
    EXPECT_EQ(target.writes, (std::vector<std::string>{"foo", "bar", "b"}));

    // Detached, nothing is written; attaching drops what was pending.
    filter.detach();
    filter.write(reinterpret_cast<unsigned char*>(const_cast<char*>("Zm9v")), 4);
    filter.flush();
    filter.attach(&target, false);
    filter.write('Z');
    filter.attach(&target, true);
    filter.flush();
    EXPECT_EQ(target.data, "foobarb");
}

} // namespace
