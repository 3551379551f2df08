#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

#include <cstdint>
#include <ctime>

// Static conversions between values and their texts. Readers never report malformed input:
// they return what they could read, or 0, false or an empty result. Integers are written in any
// radix from 2 to 36 (digits 0-9 then a-z) but read in decimal only; fixed-point texts are
// truncated, never rounded.
class Convert {
public:
    // Copied unchanged by urlEncode besides ASCII letters and digits.
    static constexpr const char DONT_URL_ENCODE[] = "-._~:/?#[]@!$&'()*,;=";

    // "yes", "true" or "1" in any case of letters; nothing is trimmed.
    static bool str2bool(const String& text);

    // Leading blanks (bytes 1-32 and 128-255), an optional sign, decimal digits; anything after
    // them is ignored. Values too large for the width wrap modulo 2^width. The unsigned readers
    // take no sign (a leading '+' or '-' reads 0).
    static int str2int(const String& text);
    static int32_t str2int32(const String& text);
    static int16_t str2int16(const String& text);
    static int64_t str2int64(const String& text);
    static uint16_t str2uint16(const String& text);
    static uint32_t str2uint32(const String& text);
    static uint64_t str2uint64(const String& text);

    // What atof reads from the text, always with '.' as the decimal point; 0 for an empty text.
    static float str2float(const String& text);
    static double str2double(const String& text);

    // The first 2, 4, 8 or 16 characters as hexadecimal (either case); 0 for a shorter text.
    static unsigned char hexString2byte(const String& text);
    static uint16_t hexString2uint16(const String& text);
    static uint32_t hexString2uint32(const String& text);
    static uint64_t hexString2uint64(const String& text);
    // One byte per pair of hexadecimal digits; a last odd character is ignored.
    static void hexString2array(const String& text, Array<unsigned char, int>& bytes);

    // Percent escapes become their bytes (an escape of 00 included), "++" one '+' and any other
    // '+' a blank; a '%' not followed by two hexadecimal digits stays as it is.
    static String urlDecode(const char* text);

    static String bool2str(bool value);

    static String int2str(int value, int radix = 10);
    static String int322str(int32_t value, int radix = 10);
    static String int642str(int64_t value, int radix = 10);
    static String uint322str(uint32_t value, int radix = 10);
    static String uint642str(uint64_t value, int radix = 10);
    // Digits in groups of three separated by one blank ("-1 000").
    static String int2groupStr(int value, int radix = 10);
    static String int642groupStr(int64_t value, int radix = 10);
    // Grouped decimal digits of a positive value; empty for zero and below.
    static String int2size(int64_t value);

    // Fixed-point text with `precision` fraction digits (-1: six, then trailing zeros dropped,
    // so 1.0 reads "1."); "0" for zero.
    static String float2str(float value, int precision = -1);
    static String double2str(double value, int precision = -1);

    // Fixed-width lower-case hexadecimal, most significant byte first.
    static String byte2hexString(unsigned char value);
    static String uint162hexString(uint16_t value);
    static String uint322hexString(uint32_t value);
    static String uint642hexString(uint64_t value);
    // The 32 bits of the value in two's complement (-1 reads ffffffff).
    static String int2HexStr(int value);
    // Two lower-case digits per byte, replacing the text of `out`.
    static void array2hexString(const Array<unsigned char, int>& bytes, String& out);

    // "%" and two capital hexadecimal digits.
    static String urlEncodeCharacter(unsigned char byte);
    static String urlEncode(const char* text);

    // Time texts. A time value is whole seconds since the epoch; its texts are in local time.
    // 14 digits, "YYYYMMDDhhmmss".
    static String time2str(time_t time);
    // "dd.mm.yyyy hh:mm"
    static String time2UserStr(time_t time);
    // "dd.mm.yyyy"
    static String time2UserDateStr(time_t time);
    // The hour right-aligned in two characters, ":" and the minute: " 9:05".
    static String time2UserHMStr(time_t time);
    // 0 unless the text has exactly 14 characters. A year before 1970 or a field that makes no
    // valid local date and time gives the current time.
    static time_t str2time(const String& text);
};
