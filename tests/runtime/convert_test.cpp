/*
 * Checks the Convert string conversions through tables of input and expected result. The readers
 * skip leading whitespace, stop at the first byte that does not fit, wrap overflow to the target
 * width and give 0 on unreadable text. The writers produce lowercase digits in any base,
 * space-grouped thousands, truncated fixed point and fixed-width hexadecimal, and URL encoding
 * round-trips every nonzero byte.
 */
#include "runtime/convert.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <string>

namespace {

// str2bool accepts yes, true or 1 in any letter case but only as the whole text; surrounding
// spaces, extra letters or a leading zero give false.
TEST(Convert, Booleans) {
    EXPECT_EQ(text(Convert::bool2str(true)), "yes");
    EXPECT_EQ(text(Convert::bool2str(false)), "no");
    for (const char* yes : {"yes", "YES", "True", "tRUE", "1"})
        EXPECT_TRUE(Convert::str2bool(yes)) << yes;
    for (const char* no : {" yes", "yes ", "01", "y", "", "no", "false", "0", "yess"})
        EXPECT_FALSE(Convert::str2bool(no)) << no;
    EXPECT_FALSE(Convert::str2bool(String()));
}

struct IntCase {
    String text;
    long long expected;
};

// Both readers must agree on every case: an optional sign directly before the digits, digits up to
// the first non-digit, and 32-bit wrap, so 2^32 gives 0, 2^32 + 1 gives 1 and 2^31 gives INT_MIN.
// A zero byte inside the String ends the text, as the two explicit-length cases show.
TEST(Convert, DecimalReaders) {
    const IntCase cases[] = {
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"12abc", 12},
        {"  -0012", -12},
        {"+7", 7},
        {"- 5", 0},
        {"+ 5", 0},
        {"0x1F", 0},
        {"\t42", 42},
        {"\xc8"
         "42",
         42},
        {"\n\r 99 100", 99},
        {"abc", 0},
        {"--5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"4294967296", 0},
        {"4294967297", 1},
        {"2147483648", INT_MIN},
        {String("\0"
                "12",
                3),
         0},
        {String(" 1\0"
                "2",
                4),
         1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Convert::str2int(c.text), c.expected) << text(c.text);
        EXPECT_EQ(Convert::str2int32(c.text), c.expected) << text(c.text);
    }
}

TEST(Convert, DecimalReadersWrapToTheirWidth) {
    // Each reader wraps to its own width: 65536 is 2^16 and gives 0 for 16 bits, 32768 becomes
    // -32768 and -32769 becomes 32767.
    EXPECT_EQ(Convert::str2int16("65536"), 0);
    EXPECT_EQ(Convert::str2int16("65537"), 1);
    EXPECT_EQ(Convert::str2int16("32768"), -32768);
    EXPECT_EQ(Convert::str2int16("-32769"), 32767);
    EXPECT_EQ(Convert::str2int16(" -12x"), -12);
    EXPECT_EQ(Convert::str2int64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Convert::str2int64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Convert::str2int64("18446744073709551616"), 0);
    EXPECT_EQ(Convert::str2int64("123456789012"), 123456789012LL);
    EXPECT_EQ(Convert::str2uint16("65535"), 65535);
    EXPECT_EQ(Convert::str2uint16("65536"), 0);
    EXPECT_EQ(Convert::str2uint32("4294967295"), 4294967295u);
    EXPECT_EQ(Convert::str2uint64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Convert::str2uint64(" 77 "), 77u);
    // The unsigned readers refuse any sign, plus as well as minus, and give 0.
    for (const char* signed_ : {"+5", "-5"}) {
        EXPECT_EQ(Convert::str2uint16(signed_), 0) << signed_;
        EXPECT_EQ(Convert::str2uint32(signed_), 0u) << signed_;
        EXPECT_EQ(Convert::str2uint64(signed_), 0u) << signed_;
    }
}

TEST(Convert, FloatingReaders) {
    EXPECT_EQ(Convert::str2double(""), 0.0);
    EXPECT_EQ(Convert::str2double("  -2.5e2xyz"), -250.0);
    EXPECT_EQ(Convert::str2double("abc"), 0.0);
    EXPECT_EQ(Convert::str2double("+.5"), 0.5);
    EXPECT_FLOAT_EQ(Convert::str2float("3.25"), 3.25f);
    EXPECT_EQ(Convert::str2float(""), 0.0f);
}

TEST(Convert, FloatingReadersIgnoreTheLocale) {
    // The name is copied at once because the pointer setlocale returns may be overwritten by the
    // next call; the copy restores the previous numeric locale afterwards.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    // If neither comma locale can be set, the locale is unchanged and the test is skipped.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(Convert::str2double("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The base is the second argument, digits run 0-9 then a-z and the minus sign stands before them;
// INT64_MIN prints in full. Grouping puts a space every three digits from the right with the sign
// outside the groups: 4096 in base 2 is 1 followed by twelve zeros, grouped as 1 000 000 000 000.
// int2size gives empty text for zero and negatives.
TEST(Convert, IntegerWriters) {
    struct Case {
        String actual;
        const char* expected;
    };
    const Case cases[] = {
        {Convert::int642str(0, 16), "0"},
        {Convert::int642str(-255, 16), "-ff"},
        {Convert::int642str(-5, 2), "-101"},
        {Convert::int642str(INT64_MIN, 10), "-9223372036854775808"},
        {Convert::int642str(INT64_MAX, 36), "1y2p0ij32e8e7"},
        {Convert::int642str(35, 36), "z"},
        {Convert::int2str(-42), "-42"},
        {Convert::int2str(INT_MIN), "-2147483648"},
        {Convert::int322str(INT_MIN, 16), "-80000000"},
        {Convert::int322str(1234), "1234"},
        {Convert::uint322str(0xffffffffu, 16), "ffffffff"},
        {Convert::uint322str(0), "0"},
        {Convert::uint642str(UINT64_MAX), "18446744073709551615"},
        {Convert::uint642str(8, 8), "10"},
        {Convert::int2groupStr(999), "999"},
        {Convert::int2groupStr(1000), "1 000"},
        {Convert::int2groupStr(-1000), "-1 000"},
        {Convert::int2groupStr(1000000), "1 000 000"},
        {Convert::int2groupStr(0), "0"},
        {Convert::int2groupStr(-12), "-12"},
        {Convert::int2groupStr(4096, 2), "1 000 000 000 000"},
        {Convert::int642groupStr(999), "999"},
        {Convert::int642groupStr(1000), "1 000"},
        {Convert::int642groupStr(-1000), "-1 000"},
        {Convert::int642groupStr(0), "0"},
        {Convert::int642groupStr(INT64_MIN), "-9 223 372 036 854 775 808"},
        {Convert::int2size(0), ""},
        {Convert::int2size(-5), ""},
        {Convert::int2size(1000), "1 000"},
        {Convert::int2size(123456789), "123 456 789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.actual), c.expected);
}

// The digit count truncates instead of rounding (0.999 with 2 gives 0.99, 3.75 with 0 gives 3.0)
// and stops at 18 fraction digits, as the request for 30 shows. With -1 only the needed digits
// appear and a whole number keeps its trailing point; zero prints as 0 in each case shown.
TEST(Convert, FixedPointWriters) {
    struct Case {
        String actual;
        const char* expected;
    };
    const Case cases[] = {
        {Convert::double2str(0.0, 5), "0"},
        {Convert::double2str(-0.0, -1), "0"},
        {Convert::double2str(0.001, 3), "0.001"},
        {Convert::double2str(100.0, -1), "100."},
        {Convert::double2str(1.0, -1), "1."},
        {Convert::double2str(2.5, 2), "2.50"},
        {Convert::double2str(2.5, -1), "2.5"},
        {Convert::double2str(3.75, 0), "3.0"},
        {Convert::double2str(-0.25, 2), "-0.25"},
        {Convert::double2str(0.999, 2), "0.99"},
        {Convert::double2str(-1.5, -1), "-1.5"},
        {Convert::double2str(12.0625, 3), "12.062"},
        {Convert::double2str(0.5, 30), "0.500000000000000000"},
        {Convert::double2str(1e20, 1), "100000000000000000000.0"},
        {Convert::double2str(1.0 / 0.0, 2), "inf"},
        {Convert::float2str(0.5f, 3), "0.500"},
        {Convert::float2str(0.0f, 3), "0"},
        {Convert::float2str(2.25f, -1), "2.25"},
        {Convert::float2str(-3.5f, 1), "-3.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.actual), c.expected);
}

TEST(Convert, HexadecimalWriters) {
    // Each writer has a fixed width with leading zeros; -1 as int gives eight f's, its 32-bit
    // two's complement.
    EXPECT_EQ(text(Convert::byte2hexString(171)), "ab");
    EXPECT_EQ(text(Convert::byte2hexString(0)), "00");
    EXPECT_EQ(text(Convert::uint162hexString(10)), "000a");
    EXPECT_EQ(text(Convert::uint322hexString(0xdeadbeefu)), "deadbeef");
    EXPECT_EQ(text(Convert::uint642hexString(0x0123456789abcdefULL)), "0123456789abcdef");
    EXPECT_EQ(text(Convert::int2HexStr(-1)), "ffffffff");
    EXPECT_EQ(text(Convert::int2HexStr(255)), "000000ff");

    Array<unsigned char, int> bytes;
    for (unsigned char b : {0x00, 0x7f, 0x80, 0xff})
        bytes.append(b);
    String out("stale");
    // array2hexString replaces the earlier content of out, so an empty array leaves it empty.
    Convert::array2hexString(bytes, out);
    EXPECT_EQ(text(out), "007f80ff");
    Array<unsigned char, int> none;
    Convert::array2hexString(none, out);
    EXPECT_EQ(text(out), "");

    Array<unsigned char, int> many;
    for (int i = 0; i < 1000; ++i)
        many.append(static_cast<unsigned char>(i));
    Convert::array2hexString(many, out);
    ASSERT_EQ(out.length, 2000);
    // Byte 998 is 998 mod 256 = 230 = e6, and byte 999 is e7.
    EXPECT_EQ(text(out).substr(1996), "e6e7");
}

TEST(Convert, HexadecimalReaders) {
    // The fixed-width readers need all their digits, in either case: fewer give 0 and text after
    // them is ignored.
    EXPECT_EQ(Convert::hexString2byte("ab"), 171);
    EXPECT_EQ(Convert::hexString2byte("FFxx"), 255);
    EXPECT_EQ(Convert::hexString2byte("f"), 0);
    EXPECT_EQ(Convert::hexString2uint16("0A0B"), 2571);
    EXPECT_EQ(Convert::hexString2uint16("0a0b"), 2571);
    EXPECT_EQ(Convert::hexString2uint16("0a0"), 0);
    EXPECT_EQ(Convert::hexString2uint32("deadbeef99"), 0xdeadbeefu);
    EXPECT_EQ(Convert::hexString2uint32("1234567"), 0u);
    EXPECT_EQ(Convert::hexString2uint64("0123456789ABCDEF"), 0x0123456789abcdefULL);
    EXPECT_EQ(Convert::hexString2uint64("0123456789ABCDE"), 0u);

    Array<unsigned char, int> bytes;
    // Only whole digit pairs are read, so an odd last digit is dropped, and each call replaces the
    // earlier content, leaving count 0 for "a".
    Convert::hexString2array("abc", bytes);
    ASSERT_EQ(bytes.count, 1);
    EXPECT_EQ(bytes[0], 171);
    Convert::hexString2array("00ff7F80", bytes);
    ASSERT_EQ(bytes.count, 4);
    EXPECT_EQ(bytes[1], 255);
    EXPECT_EQ(bytes[2], 127);
    EXPECT_EQ(bytes[3], 128);
    Convert::hexString2array("a", bytes);
    EXPECT_EQ(bytes.count, 0);

    Array<unsigned char, int> stepped(16);
    Convert::hexString2array("0102", stepped);
    // The array's growBy of 16 applies: two bytes allocate 2 + 16 slots.
    EXPECT_EQ(stepped.capacity, 2 + 16);
}

TEST(Convert, UrlEncoding) {
    // Unreserved and reserved URL characters pass through; every other byte, % included, becomes %
    // and two uppercase hex digits.
    EXPECT_EQ(text(Convert::urlEncode("a b+c/d?e=f")), "a%20b%2Bc/d?e=f");
    EXPECT_EQ(text(Convert::urlEncode(nullptr)), "");
    EXPECT_EQ(text(Convert::urlEncode("")), "");
    EXPECT_EQ(text(Convert::urlEncode("-._~:/?#[]@!$&'()*,;=")), "-._~:/?#[]@!$&'()*,;=");
    EXPECT_EQ(text(Convert::urlEncode("100%\"\x01\xe9<>")), "100%25%22%01%E9%3C%3E");
    EXPECT_EQ(text(Convert::urlEncode("AZaz09")), "AZaz09");
    EXPECT_EQ(text(Convert::urlEncodeCharacter(' ')), "%20");
    EXPECT_EQ(text(Convert::urlEncodeCharacter(233)), "%E9");
    EXPECT_EQ(text(Convert::urlEncodeCharacter(0)), "%00");
}

// A run of plus signs is read in pairs, each pair a literal +, with a single leftover as a space:
// +++ gives "+ ". Broken escapes stay as written, lowercase hex is accepted and %00 puts a zero
// byte into the result.
TEST(Convert, UrlDecoding) {
    struct Case {
        const char* encoded;
        std::string expected;
    };
    const Case cases[] = {
        {"a%20b", "a b"},
        {"a+b", "a b"},
        {"a++b", "a+b"},
        {"a+++b", "a+ b"},
        {"%4a", "J"},
        {"%4A%4a", "JJ"},
        {"100%", "100%"},
        {"50%2", "50%2"},
        {"%zz", "%zz"},
        {"%e9", "\xe9"},
        {"a%00b", std::string("a\0b", 3)},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(Convert::urlDecode(c.encoded)), c.expected) << c.encoded;
    EXPECT_EQ(Convert::urlDecode(nullptr).length, 0);
}

TEST(Convert, UrlEncodingRoundTrip) {
    // Byte 0 is left out because c_str ends the text there.
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    String encoded = Convert::urlEncode(all.c_str());
    EXPECT_EQ(text(Convert::urlDecode(encoded.c_str())), all);
}

} // namespace
