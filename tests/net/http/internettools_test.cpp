#include "net/http/internettools.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Expected stored forms: AES-256-ECB over the zero-padded UTF-8 password under the key
// MD5(first text) + MD5(second text), then Base64, made independently with
//   python3 -c 'import hashlib; print((hashlib.md5(A).digest()+hashlib.md5(B).digest()).hex())'
//   printf 'secret\0\0\0\0\0\0\0\0\0\0' | openssl enc -aes-256-ecb -nopad -K <key hex> | base64
// (A and B the texts, the password padded with zero bytes to 16).

namespace {

const char* const OWN_FIRST = "first key text, twenty-eight";
const char* const OWN_SECOND = "and the second one: thirty-one!";

TEST(InternetToolsTest, PasswordsUnderTheBuiltInTextsMatchIndependentVectors) {
    struct Case {
        QString password;
        const char* stored;
    };
    const Case cases[] = {
        {QStringLiteral("secret"), "SaIzHD6QW8YSCy2XUc2FmA=="},
        {QString::fromUtf8("p\xc3\xa4ssw\xc3\xb6rd"), "jhMymqPIs1mYUb2FrkR5Xw=="},
        // 17 bytes take a second block.
        {QStringLiteral("0123456789abcdefg"), "UxDuwx4VfgriSxmc5Lvv16sEYO535dXWCp6/2GFB74c="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        EXPECT_EQ(InternetTools::encodePassword(c.password), QLatin1String(c.stored));
        EXPECT_EQ(InternetTools::decodePassword(QLatin1String(c.stored)), c.password);
    }
}

TEST(InternetToolsTest, RoundTripsAndStoredLengths) {
    const QString passwords[] = {
        QStringLiteral("a"),
        QStringLiteral("exactly16bytes!!"),
        QStringLiteral("seventeen bytes!!"),
        QString::fromUtf8("\xe2\x98\xba smile \xe4\xb8\xad\xe6\x96\x87"),
        QStringLiteral("with \"quotes\" & blanks"),
        QString(200, QLatin1Char('x')),
    };
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        const QString stored = InternetTools::encodePassword(password);
        const int bytes = password.toUtf8().size();
        const int blocks = (bytes + 15) / 16;
        EXPECT_EQ(stored.size(), (blocks * 16 + 2) / 3 * 4);
        if (bytes <= 16) {
            EXPECT_TRUE(stored.endsWith(QLatin1String("==")));
        }
        EXPECT_EQ(InternetTools::decodePassword(stored), password);
    }
}

TEST(InternetToolsTest, EmptyAndMalformedStoredForms) {
    EXPECT_TRUE(InternetTools::encodePassword(QString()).isEmpty());
    EXPECT_TRUE(InternetTools::encodePassword(QStringLiteral("")).isEmpty());
    EXPECT_TRUE(InternetTools::decodePassword(QString()).isEmpty());
    // 20 bytes once decoded: not whole blocks.
    EXPECT_TRUE(
        InternetTools::decodePassword(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=")).isEmpty());
    EXPECT_TRUE(InternetTools::decodePassword(QStringLiteral("====")).isEmpty());
    // Whole blocks under another key read back as some text, never as a failure.
    InternetTools::decodePassword(QStringLiteral("yyzka59+vVqGYh514daf/Q=="));
}

// The key texts are taken once per process, so this runs in a fresh one.
void codeUnderOwnTexts() {
    bool ok =
        InternetTools::setPasswordsKeyTexts(QLatin1String(OWN_FIRST), QLatin1String(OWN_SECOND));
    ok = ok && InternetTools::encodePassword(QStringLiteral("secret")) ==
                   QLatin1String("yyzka59+vVqGYh514daf/Q==");
    ok = ok && InternetTools::decodePassword(QStringLiteral("W82A1IqRXGes0de18l8PjA==")) ==
                   QString::fromUtf8("p\xc3\xa4ssw\xc3\xb6rd");
    ok = ok && InternetTools::encodePassword(QString()).isEmpty();
    // Once passwords were coded the key stays.
    ok = ok && !InternetTools::setPasswordsKeyTexts(QStringLiteral("x"), QStringLiteral("y"));
    ok = ok && InternetTools::encodePassword(QStringLiteral("secret")) ==
                   QLatin1String("yyzka59+vVqGYh514daf/Q==");
    std::exit(ok ? 0 : 1);
}

TEST(InternetToolsDeathTest, TextsSetBeforeFirstUseMakeTheKey) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(codeUnderOwnTexts(), ::testing::ExitedWithCode(0), "");
}

TEST(InternetToolsTest, Str2url) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a b", "a%20b"},
        {"line\r\nnext", "line%0D%0Anext"},
        {"x\ty", "x%09y"},
        {"say \"hi\"", "say%20'hi'"},
        {"a&b=c", "a%26b=c"},
        {"50% done", "50%%20done"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InternetTools::str2url(QLatin1String(c.text)), QLatin1String(c.expected))
            << c.text;
}

TEST(InternetToolsTest, UrlEncode) {
    EXPECT_EQ(InternetTools::urlEncode(QStringLiteral("a-b")), QStringLiteral("a=%2db"));
    EXPECT_EQ(InternetTools::urlEncode(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(InternetTools::urlEncode(QString()), QString());
    EXPECT_EQ(InternetTools::urlEncode(QStringLiteral("a b\xe9")), QStringLiteral("a b\xe9"));
    EXPECT_EQ(InternetTools::urlEncode(QStringLiteral("http://h/?q=1&r")),
              QStringLiteral("http=%3a=%2f=%2fh=%2f=%3fq=%3d1=%26r"));
    // Every listed character is escaped, each as "=%" and its two digits.
    const QString all = QLatin1String(InternetTools::TOOLS_DONT_URL_ENCODE);
    EXPECT_EQ(all.size(), 21);
    EXPECT_EQ(InternetTools::urlEncode(all).size(), 21 * 4);
}

TEST(InternetToolsTest, UrlEncodeCharacter) {
    EXPECT_EQ(InternetTools::urlEncodeCharacter(QChar(0x263A)), QStringLiteral("=26=3a"));
    EXPECT_EQ(InternetTools::urlEncodeCharacter(QChar('~')), QStringLiteral("=%7e"));
    EXPECT_EQ(InternetTools::urlEncodeCharacter(QChar(0x00FF)), QStringLiteral("=%ff"));
    EXPECT_EQ(InternetTools::urlEncodeCharacter(QChar(0x0100)), QStringLiteral("=01=00"));
}

} // namespace
