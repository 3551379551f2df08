/*
 * Converts Unicode text to and from the XML wire form of four hexadecimal digits per UTF-16 unit,
 * and converts bytes to and from hex text through Convert. Both decode overloads feed the same
 * group decoder and differ only in how they read a byte. Each group of four bytes goes through
 * dehex and digitValue.
 */
#include "runtime/text.h"

#include "runtime/convert.h"
#include "runtime/log.h"

#include <cstring>
#include <new>

namespace {

// 'F' or 'f' gives 70 - 55 = 15, and '7' gives 55 - 48 = 7; no range is checked.
int digitValue(char byte) {
    if (byte >= 'a' && byte <= 'f')
        byte = static_cast<char>(byte - 'a' + 'A');
    signed char c = static_cast<signed char>(byte);
    return c > '@' ? c - 55 : c - 48;
}

// Decodes the complete groups of `length` bytes read through `byteAt`.
template <class ByteAt> QString decodeGroups(int length, ByteAt byteAt) {
    QString text;
    try {
        // One unit per four bytes: a wire of 10 bytes reserves 2 units and decodes two groups, and
        // the loop bound skips the last 2 bytes.
        text.reserve(length / 4);
        for (int i = 0; i + 4 <= length; i += 4) {
            char group[4] = {byteAt(i), byteAt(i + 1), byteAt(i + 2), byteAt(i + 3)};
            text.append(QChar(Text::dehex(group)));
        }
    } catch (const std::bad_alloc&) {
        logError("Crash in Text::decode");
    }
    return text;
}

} // namespace

QString Text::encode(const QString& text) {
    if (text.isEmpty())
        return QString();
    static const char digits[] = "0123456789ABCDEF";
    // Exactly four units are written per input unit, so the buffer is sized up front: 'A' (U+0041)
    // becomes 0041 and U+00E9 becomes 00E9.
    QString wire(text.size() * 4, Qt::Uninitialized);
    QChar* out = wire.data();
    for (QChar unit : text) {
        ushort u = unit.unicode();
        *out++ = QLatin1Char(digits[(u >> 12) & 0xF]);
        *out++ = QLatin1Char(digits[(u >> 8) & 0xF]);
        *out++ = QLatin1Char(digits[(u >> 4) & 0xF]);
        *out++ = QLatin1Char(digits[u & 0xF]);
    }
    return wire;
}

String Text::encodeBytes(const QString& text) {
    // The wire holds only 0-9 and A-F, so the Latin-1 conversion loses nothing.
    const QByteArray bytes = encode(text).toLatin1();
    return String(bytes.constData(), bytes.size());
}

ushort Text::dehex(const char* digits) {
    unsigned unit = static_cast<unsigned>(digitValue(digits[0])) << 12 |
                    static_cast<unsigned>(digitValue(digits[1])) << 8 |
                    static_cast<unsigned>(digitValue(digits[2])) << 4 |
                    static_cast<unsigned>(digitValue(digits[3]));
    return static_cast<ushort>(unit);
}

QString Text::decode(const String& wire) {
    if (wire.length % 4 != 0)
        logError1("ASSERT activated in Text::decode() - (size % 4) != 0 : size=%1",
                  Convert::int2str(wire.length).c_str());
    return decodeGroups(wire.length, [&wire](int i) { return wire.data[i]; });
}

QString Text::decode(const QString& wire) {
    if (wire.size() % 4 != 0)
        logError(QStringLiteral("ASSERT activated in Text::decode() - (len % 4) != 0 : len=%1")
                     .arg(wire.size()));
    return decodeGroups(wire.size(), [&wire](int i) {
        ushort unit = wire.at(i).unicode();
        return static_cast<char>(unit > 255 ? 0 : unit);
    });
}

QString Text::int2strZeroAlign(int value, int width) {
    // Padding only widens: 7 with width 3 gives 007, while 1234 with width 2 stays 1234.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

String Text::string2HexString(const char* bytes) {
    String hex;
    if (!bytes)
        return hex;
    Array<unsigned char, int> array;
    // The length ends at the first NUL byte, so bytes after an embedded NUL are not converted.
    int length = static_cast<int>(std::strlen(bytes));
    array.copy(0, reinterpret_cast<const unsigned char*>(bytes), length);
    Convert::array2hexString(array, hex);
    return hex;
}

String Text::hexString2String(const char* hex) {
    if (!hex)
        return String();
    Array<unsigned char, int> bytes;
    Convert::hexString2array(String(hex), bytes);
    // The byte count comes from the array, so decoded NUL bytes are kept.
    return String(reinterpret_cast<const char*>(bytes.items), bytes.count);
}
