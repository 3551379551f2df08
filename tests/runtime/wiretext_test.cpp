/*
 * Checks how SessionTools writes and validates session keys, and how Text writes each UTF-16 unit
 * as four hex digits. Decoding reads groups of four digits in either letter case, from a String or
 * a QString, and drops an incomplete tail.
 */
#include "runtime/sessiontools.h"
#include "runtime/text.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each key is reduced to its nine digits for the system form and regrouped 3-3-3 with dashes for
// the display form, wherever dashes stood in the input. For example, "12-34567-89" becomes
// "123456789" and then "123-456-789".
TEST(SessionTools, KeyForms) {
    struct {
        const char* key;
        const char* gui;
        const char* sys;
    } cases[] = {
        {"123456789", "123-456-789", "123456789"},
        {"123-456-789", "123-456-789", "123456789"},
        {"12-34567-89", "123-456-789", "123456789"},
        {"--123456789--", "123-456-789", "123456789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionTools::getGUIKey(QString::fromLatin1(c.key)), QLatin1String(c.gui))
            << c.key;
        EXPECT_EQ(SessionTools::getSysKey(QString::fromLatin1(c.key)), QLatin1String(c.sys))
            << c.key;
    }
}

// Dashes are not counted, any other non-digit fails the key, and exactly nine digits must remain.
// So "-12345678", with only eight digits, fails.
TEST(SessionTools, ValidKeysAreNineAsciiDigits) {
    struct {
        const char* key;
        bool valid;
    } cases[] = {
        {"123456789", true},  {"123-456-789", true}, {"000000000", true},  {"999-999-999", true},
        {"12345678", false},  {"1234567890", false}, {"12345678x", false}, {"+12345678", false},
        {"1,234,567", false}, {"1 2345678", false},  {"", false},          {"---------", false},
        {"-12345678", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionTools::isValidSessionKey(QString::fromLatin1(c.key)), c.valid) << c.key;
    // Digits of other scripts are not ASCII digits.
    EXPECT_FALSE(SessionTools::isValidSessionKey(QString::fromUtf8("12345678\u0663")));
}

TEST(Text, EncodeAndDecode) {
    // 'A' is U+0041 and é is U+00E9, so the text is "0041" followed by "00E9", written in
    // uppercase.
    EXPECT_EQ(Text::encode(QString::fromUtf8("A\u00e9")), QLatin1String("004100E9"));
    EXPECT_EQ(Text::decode(String("004100e9")), QString::fromUtf8("A\u00e9"));
    EXPECT_EQ(Text::decode(QStringLiteral("004100E9")), QString::fromUtf8("A\u00e9"));
    // A null text and an empty text both encode to a null result.
    EXPECT_TRUE(Text::encode(QString()).isNull());
    EXPECT_TRUE(Text::encode(QStringLiteral("")).isNull());
    EXPECT_TRUE(Text::decode(String()).isEmpty());

    // A character above U+FFFF travels as its two surrogate units.
    QString clef = QString::fromUtf8("\U0001D11E");
    // U+1D11E lies above U+FFFF, so QString holds it as two units, and each unit gets its own four
    // digits.
    ASSERT_EQ(clef.size(), 2);
    EXPECT_EQ(Text::encode(clef), QLatin1String("D834DD1E"));
    EXPECT_EQ(Text::decode(String("D834DD1E")), clef);
    QString mixed = QString::fromUtf8("Gr\u00fc\u00dfe \u4e16\u754c \U0001F600!");
    EXPECT_EQ(Text::decode(Text::encode(mixed)), mixed);
    // The length is four digits per UTF-16 unit, and size() counts the emoji as two units.
    EXPECT_EQ(Text::encode(mixed).size(), mixed.size() * 4);

    // The byte form carries the same digits.
    EXPECT_EQ(text(Text::encodeBytes(mixed)), Text::encode(mixed).toStdString());
    EXPECT_EQ(Text::encodeBytes(QString()).length, 0);
}

TEST(Text, DecodeOfIncompleteGroupsKeepsTheCompleteOnes) {
    EXPECT_EQ(Text::decode(String("004100420043")).size(), 3);
    // "0041004" has seven characters: one whole group, which gives 'A', and a three-digit tail
    // that is dropped.
    EXPECT_EQ(Text::decode(String("0041004")), QLatin1String("A"));
    EXPECT_EQ(Text::decode(String("004")), QString());
    EXPECT_EQ(Text::decode(QStringLiteral("00410042004")), QLatin1String("AB"));
}

TEST(Text, DigitRule) {
    EXPECT_EQ(Text::dehex("00ff"), 0x00FF);
    EXPECT_EQ(Text::dehex("ABCD"), 0xABCD);
    // A letter beyond F carries into the next digit, so "000G" reads as 0x10.
    EXPECT_EQ(Text::dehex("000G"), 0x0010) << "G spills into the next digit";
    // A unit above 255 read from a QString counts as byte 0.
    EXPECT_EQ(Text::decode(QString::fromUtf8("\u0130041")), QString(QChar(0x0041)));
}

TEST(Text, Helpers) {
    // The number is padded with zeros up to the given width and is never cut when it is wider.
    EXPECT_EQ(Text::int2strZeroAlign(7, 3), QLatin1String("007"));
    EXPECT_EQ(Text::int2strZeroAlign(1234, 2), QLatin1String("1234"));
    EXPECT_EQ(text(Text::string2HexString("AZ\x01")), "415a01");
    EXPECT_EQ(text(Text::string2HexString(nullptr)), "");
    EXPECT_EQ(text(Text::hexString2String("415a01")), "AZ\x01");
    // An odd trailing hex digit is dropped, and a null input gives an empty result.
    EXPECT_EQ(text(Text::hexString2String("415")), "A");
    EXPECT_EQ(text(Text::hexString2String(nullptr)), "");
}

} // namespace
