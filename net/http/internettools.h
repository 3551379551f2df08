#pragma once

#include "runtime/convert.h"

#include <QChar>
#include <QString>

// Static helpers for building addresses and for the reversible form in which passwords are kept
// in the settings file and the proxy configuration pool.
//
// Stored passwords are AES-256 (ECB, zero padding) under a key made from two texts, then Base64.
// The settings store hands the two texts over at start-up (setPasswordsKeyTexts); until then the
// program's own texts are used. The key is made once, on first use, and never changes afterwards:
// passwords coded under one key would not read back under another.
class InternetTools {
public:
    // The characters urlEncode escapes.
    static constexpr const char* TOOLS_DONT_URL_ENCODE = Convert::DONT_URL_ENCODE;

    virtual ~InternetTools() = default;

    // The two texts of the passwords key (local 8-bit bytes are hashed). Refused, with a log
    // line, once the key has been made.
    static bool setPasswordsKeyTexts(const QString& first, const QString& second);
    // Makes the passwords key from the texts in force, once per process; safe from any thread.
    static void preparePasswordsKey();

    // The stored form of a password; empty for an empty password.
    static QString encodePassword(const QString& password);
    // The password back from its stored form; empty for an empty text, and for a text that is
    // not whole 16-byte blocks once decoded.
    static QString decodePassword(const QString& stored);

    // "&", CR, LF, tab and blank become %26, %0D, %0A, %09 and %20; a double quote becomes an
    // apostrophe. Nothing else changes.
    static QString str2url(const QString& text);
    // Escapes the characters of TOOLS_DONT_URL_ENCODE with urlEncodeCharacter; everything else,
    // non-ASCII characters included, stays.
    static QString urlEncode(const QString& text);
    // "=%hh" for a code below 256, "=hh=ll" (high and low byte) otherwise; lower-case digits.
    static QString urlEncodeCharacter(QChar c);
};
