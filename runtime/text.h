#pragma once

#include "runtime/string.h"

#include <QString>

// The wire form of Unicode text inside XML: four upper-case hexadecimal digits per UTF-16 code
// unit, most significant first, with no separator or terminator, so the XML carries only ASCII.
// A character above U+FFFF takes two groups, one per surrogate.
class Text {
public:
    // An empty text gives a null text.
    static QString encode(const QString& text);
    // The same wire form as bytes (it is ASCII), as XML values carry it.
    static String encodeBytes(const QString& text);
    // Each complete group of four bytes becomes one unit. A length that is not a multiple of four
    // is logged as an error; the bytes after the last complete group are ignored.
    static QString decode(const String& wire);
    // The same for wire text held in a QString: each unit is taken as a byte, a unit above 255
    // counting as byte 0.
    static QString decode(const QString& wire);
    // The unit four digit bytes stand for. Digits a-f count as A-F; other bytes are not refused
    // and spill into the neighbouring digits (c - 55 above '@', c - 48 otherwise, as signed).
    static ushort dehex(const char* digits);

    // `value` in decimal, padded on the left with "0" to `width` characters.
    static QString int2strZeroAlign(int value, int width);
    // Two lower-case hexadecimal digits per byte of the NUL-terminated text.
    static String string2HexString(const char* bytes);
    // The bytes that pairs of hexadecimal digits stand for.
    static String hexString2String(const char* hex);
};
