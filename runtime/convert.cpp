/*
 * Converts between text and numbers, booleans, hexadecimal, URL escapes and timestamps. The
 * numeric readers take whatever prefix they can use and give 0 for the rest. The writers that
 * allocate run inside guarded, which on any exception prints a message to standard error and
 * answers a fixed fallback text. The number writers fill a stack buffer through NumberText and
 * build the String from the length it returns. time2str writes the fourteen-digit form that
 * str2time reads back.
 */
#include "runtime/convert.h"

#include "runtime/datetime.h"
#include "runtime/numbertext.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

// Writers run `make`; if it throws (in practice an exhausted heap) they report on standard
// error, without a line end, and answer their preset text.
template <class Make> String guarded(const char* message, const char* preset, Make make) {
    try {
        return make();
    } catch (...) {
        std::fputs(message, stderr);
        return String(preset);
    }
}

// The integer and fixed-point writers: digits into a buffer of `Size` bytes, then the text;
// "0" when that fails.
template <int Size, class Write> String writeNumber(const char* message, Write write) {
    return guarded(message, "0", [&] {
        // The writer returns the number of characters, which becomes the String's length, so no
        // terminating zero is needed.
        char text[Size];
        return String(text, write(text));
    });
}

constexpr int kInteger = NumberText::kIntegerBufferSize;
constexpr int kFixed = NumberText::kFixedBufferSize;

#define CONVERT_FAILURE(name) "Unhandled C Exception in Convert::" name

// A blank for the decimal readers: bytes 1-32, and every byte above 127 (compared signed).
bool isReaderBlank(char c) {
    return c != 0 && static_cast<signed char>(c) < 33;
}

template <class Result> Result readDecimal(const String& text, bool takesSign) {
    if (text.length == 0)
        return 0;
    const char* p = text.data;
    const char* const end = p + text.length;
    // Leading blanks are skipped; reaching a zero byte before any digit ends the text with the
    // value 0.
    while (p < end && isReaderBlank(*p))
        ++p;
    if (p == end || *p == 0)
        return 0;
    bool negative = false;
    // Only the signed readers take a sign; for the unsigned ones a leading "+" or "-" stops the
    // digits at once and gives 0.
    if (takesSign && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    uint64_t value = 0;
    // Digits end at the first other character or at the end of the String. There is no overflow
    // check, so the value wraps modulo 2^64 and is then cut: "70000" read as int16 gives 70000 −
    // 65536 = 4464, and " -12x" gives -12.
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<uint64_t>(*p - '0');
    // Negation in unsigned arithmetic, so the cut value keeps the two's complement pattern of the
    // negative number.
    if (negative)
        value = 0 - value;
    // Cut to the result's width in two's complement.
    return static_cast<Result>(value);
}

// Characters that are not hexadecimal digits count 0.
unsigned hexValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return 0;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

template <class Result> Result readHex(const String& text, int digits) {
    // Reads exactly `digits` leading characters: shorter text gives 0, the rest of longer text is
    // ignored, and a non-digit counts 0, so "1g" read as a byte gives 0x10.
    if (text.length < digits)
        return 0;
    uint64_t value = 0;
    for (int i = 0; i < digits; ++i)
        value = (value << 4) | hexValue(text.data[i]);
    return static_cast<Result>(value);
}

const char kLowerHex[] = "0123456789abcdef";
const char kUpperHex[] = "0123456789ABCDEF";

String fixedHex(uint64_t value, int digits) {
    char text[17];
    // Fills from the right, one low nibble per step, so the text is zero-padded to `digits`: 0xAB
    // with 2 gives "ab". The callers here pass 2, 4, 8 or 16, which fit the 17-byte buffer.
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[i] = kLowerHex[value & 15];
    return String(text, digits);
}

// Numbers on the wire and in records always use '.', whatever locale the program runs in.
double readFloating(const String& text) {
    if (text.length == 0)
        return 0;
    // The C locale is created once and kept for the program's life; if creating it fails, atof is
    // used, which follows the current locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return cLocale ? strtod_l(text.c_str(), nullptr, cLocale) : std::atof(text.c_str());
}

bool keptByUrlEncode(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 && std::strchr(Convert::DONT_URL_ENCODE, c));
}

} // namespace

bool Convert::str2bool(const String& text) {
    // Case is ignored for "yes" and "true", but "1" must match exactly; everything else, the empty
    // text included, is false.
    return text.equalsNoCase("yes") || text.equalsNoCase("true") || text == "1";
}

int Convert::str2int(const String& text) {
    return readDecimal<int32_t>(text, true);
}
int32_t Convert::str2int32(const String& text) {
    return readDecimal<int32_t>(text, true);
}
int16_t Convert::str2int16(const String& text) {
    return readDecimal<int16_t>(text, true);
}
int64_t Convert::str2int64(const String& text) {
    return readDecimal<int64_t>(text, true);
}
uint16_t Convert::str2uint16(const String& text) {
    return readDecimal<uint16_t>(text, false);
}
uint32_t Convert::str2uint32(const String& text) {
    return readDecimal<uint32_t>(text, false);
}
uint64_t Convert::str2uint64(const String& text) {
    return readDecimal<uint64_t>(text, false);
}

float Convert::str2float(const String& text) {
    return static_cast<float>(readFloating(text));
}
double Convert::str2double(const String& text) {
    return readFloating(text);
}

unsigned char Convert::hexString2byte(const String& text) {
    return readHex<unsigned char>(text, 2);
}
uint16_t Convert::hexString2uint16(const String& text) {
    return readHex<uint16_t>(text, 4);
}
uint32_t Convert::hexString2uint32(const String& text) {
    return readHex<uint32_t>(text, 8);
}
uint64_t Convert::hexString2uint64(const String& text) {
    return readHex<uint64_t>(text, 16);
}

void Convert::hexString2array(const String& text, Array<unsigned char, int>& bytes) {
    try {
        // An odd last character is ignored; the array's count becomes the number of pairs and its
        // earlier content is overwritten.
        const int count = text.length / 2;
        bytes.setCount(count);
        for (int i = 0; i < count; ++i)
            bytes[i] = static_cast<unsigned char>(hexValue(text.data[2 * i]) << 4 |
                                                  hexValue(text.data[2 * i + 1]));
    } catch (...) {
        std::fputs(CONVERT_FAILURE("hexString2array"), stderr);
    }
}

String Convert::urlDecode(const char* text) {
    String decoded;
    if (!text || !*text)
        return decoded;
    for (const char* p = text; *p;) {
        // p[1] is tested before p[2] so a "%" near the end never reads past the terminating zero;
        // a "%" not followed by two hexadecimal digits is copied as it stands.
        if (*p == '%' && p[1] && p[2] && isHexDigit(p[1]) && isHexDigit(p[2])) {
            decoded += static_cast<char>(hexValue(p[1]) << 4 | hexValue(p[2]));
            p += 3;
        } else if (*p == '+') {
            // "++" gives one "+" and a single "+" gives a blank: "a++b+c" decodes to "a+b c".
            decoded += p[1] == '+' ? '+' : ' ';
            p += p[1] == '+' ? 2 : 1;
        } else {
            decoded += *p++;
        }
    }
    return decoded;
}

String Convert::bool2str(bool value) {
    return String(value ? "yes" : "no");
}

String Convert::int2str(int value, int radix) {
    // Widened to 64 bits, so it shares int642str's buffer and its failure message.
    return int642str(value, radix);
}

String Convert::int322str(int32_t value, int radix) {
    return writeNumber<kInteger>("Unhandled C exception in Convert::int322str", [&](char* text) {
        return NumberText::writeSigned(text, value, radix);
    });
}

String Convert::int642str(int64_t value, int radix) {
    return writeNumber<kInteger>(CONVERT_FAILURE("int642str"), [&](char* text) {
        return NumberText::writeSigned(text, value, radix);
    });
}

String Convert::uint322str(uint32_t value, int radix) {
    return writeNumber<kInteger>("memory violation error detected!", [&](char* text) {
        return NumberText::writeUnsigned(text, value, radix);
    });
}

String Convert::uint642str(uint64_t value, int radix) {
    return writeNumber<kInteger>(CONVERT_FAILURE("uint642str"), [&](char* text) {
        return NumberText::writeUnsigned(text, value, radix);
    });
}

String Convert::int2groupStr(int value, int radix) {
    return writeNumber<kInteger>("Unhandled C exception in Convert::int2groupStr", [&](char* text) {
        return NumberText::writeGrouped(text, value, radix);
    });
}

String Convert::int642groupStr(int64_t value, int radix) {
    return writeNumber<kInteger>(CONVERT_FAILURE("int642groupStr"), [&](char* text) {
        return NumberText::writeGrouped(text, value, radix);
    });
}

String Convert::int2size(int64_t value) {
    return writeNumber<kInteger>(CONVERT_FAILURE("int2size"), [&](char* text) {
        *text = 0;
        // Zero and negative values give an empty text rather than "0", since the returned length
        // is 0.
        return value > 0 ? NumberText::writeGrouped(text, value, 10) : 0;
    });
}

String Convert::float2str(float value, int precision) {
    return writeNumber<kFixed>(CONVERT_FAILURE("float2str"), [&](char* text) {
        return NumberText::writeFixed(text, value, precision);
    });
}

String Convert::double2str(double value, int precision) {
    return writeNumber<kFixed>(CONVERT_FAILURE("double2str"), [&](char* text) {
        return NumberText::writeFixed(text, value, precision);
    });
}

String Convert::byte2hexString(unsigned char value) {
    // Fixed width, lowercase and zero-padded; the preset has the same width.
    return guarded(CONVERT_FAILURE("byte2hexString"), "00", [&] { return fixedHex(value, 2); });
}

String Convert::uint162hexString(uint16_t value) {
    return guarded(CONVERT_FAILURE("uint162hexString"), "0000", [&] { return fixedHex(value, 4); });
}

String Convert::uint322hexString(uint32_t value) {
    return guarded(CONVERT_FAILURE("uint322hexString"), "00000000",
                   [&] { return fixedHex(value, 8); });
}

String Convert::uint642hexString(uint64_t value) {
    return guarded(CONVERT_FAILURE("uint642hexString"), "0000000000000000",
                   [&] { return fixedHex(value, 16); });
}

String Convert::int2HexStr(int value) {
    // The cast keeps the bit pattern, so negative values print in two's complement: -1 gives
    // "ffffffff".
    return uint322hexString(static_cast<uint32_t>(value));
}

void Convert::array2hexString(const Array<unsigned char, int>& bytes, String& out) {
    try {
        out.clear();
        // Hex text is gathered 256 characters (128 bytes) at a time to keep appends few; the last,
        // possibly empty, chunk is appended after the loop. {0x0A, 0xFF} gives "0aff".
        char chunk[256];
        int used = 0;
        for (int i = 0; i < bytes.count; ++i) {
            chunk[used++] = kLowerHex[bytes[i] >> 4];
            chunk[used++] = kLowerHex[bytes[i] & 15];
            if (used == static_cast<int>(sizeof chunk)) {
                out.append(chunk, used);
                used = 0;
            }
        }
        out.append(chunk, used);
    } catch (...) {
        // On failure `out` keeps the chunks appended so far.
        std::fputs(CONVERT_FAILURE("array2hexString"), stderr);
    }
}

String Convert::urlEncodeCharacter(unsigned char byte) {
    // Always escapes, with uppercase digits, whether or not urlEncode would keep the byte.
    const char text[3] = {'%', kUpperHex[byte >> 4], kUpperHex[byte & 15]};
    return String(text, 3);
}

String Convert::urlEncode(const char* text) {
    String encoded;
    if (!text)
        return encoded;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // Letters, digits and the DONT_URL_ENCODE characters pass; every other byte, blanks and
        // bytes above 127 included, becomes "%" and two uppercase digits, e.g. a blank becomes
        // "%20".
        if (keptByUrlEncode(c)) {
            encoded += *p;
        } else {
            const char escape[3] = {'%', kUpperHex[c >> 4], kUpperHex[c & 15]};
            encoded.append(escape, 3);
        }
    }
    return encoded;
}

String Convert::time2str(time_t time) {
    const DateTime::Fields at = DateTime(time).getFields();
    String text;
    // Fourteen digits, year first, which is the form str2time reads back.
    text.format("%04d%02d%02d%02d%02d%02d", at.year, at.month, at.day, at.hour, at.minute,
                at.second);
    return text;
}

String Convert::time2UserStr(time_t time) {
    const DateTime::Fields at = DateTime(time).getFields();
    String text;
    text.format("%02d.%02d.%04d %02d:%02d", at.day, at.month, at.year, at.hour, at.minute);
    return text;
}

String Convert::time2UserDateStr(time_t time) {
    const DateTime::Fields at = DateTime(time).getFields();
    String text;
    text.format("%02d.%02d.%04d", at.day, at.month, at.year);
    return text;
}

String Convert::time2UserHMStr(time_t time) {
    const DateTime::Fields at = DateTime(time).getFields();
    String text;
    // The hour is padded with a blank, not a zero: 9:05 gives " 9:05".
    text.format("%2d:%02d", at.hour, at.minute);
    return text;
}

time_t Convert::str2time(const String& text) {
    // Only the fourteen-character form of time2str is accepted; any other length gives 0.
    if (text.length != 14)
        return 0;
    auto field = [&text](int start, int width) {
        // Each field goes through str2int, so a non-digit ends it early and a field with no digits
        // counts 0.
        return str2int(String(text.data + start, width));
    };
    int year = field(0, 4);
    DateTime moment;
    // A year before 1970 leaves the default DateTime untouched and answers its seconds; the other
    // fields are not range-checked here.
    if (year >= 1970)
        moment.setDateTime(year, field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2));
    return moment.seconds;
}
