/*
 * Turns integers and floating values into ASCII digits in a caller's buffer: writeUnsigned makes
 * all integer digits, the signed and grouped forms add a sign or blanks around the magnitude, and
 * writeFixed splits a value into a whole part and a scaled fraction that composeFixed joins.
 */
#include "runtime/numbertext.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace NumberText {

namespace {

const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

int checkedRadix(int radix) {
    return radix < 2 || radix > 36 ? 10 : radix;
}

// The magnitude of a signed value without overflowing on the most negative one.
uint64_t magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Integer part digits, '.', fraction digits zero-padded to `n`, then the trailing-zero rule.
template <class Real>
int composeFixed(char* out, bool negative, Real whole, uint64_t fraction, int n, bool trimZeros) {
    char* p = out;
    if (negative)
        *p++ = '-';
    // 9223372036854775808 is 2^63: wholes below it fit a uint64_t.
    if (whole < static_cast<Real>(9223372036854775808.0))
        p += writeUnsigned(p, static_cast<uint64_t>(whole), 10);
    else
        // Beyond 64 bits a floating value is a whole number; print all its digits.
        p += std::snprintf(p, kFixedBufferSize - 24, "%.0f", static_cast<double>(whole));
    *p++ = '.';
    if (n <= 0) {
        *p++ = '0';
    } else {
        char digits[kIntegerBufferSize];
        int count = writeUnsigned(digits, fraction, 10);
        // These are the leading zeros the fraction text lacks: 1.0625 at precision 6 gives
        // fraction 62500, five digits, so one '0' comes first and the text is "1.062500".
        for (int i = count; i < n; ++i)
            *p++ = '0';
        std::memcpy(p, digits, static_cast<size_t>(count));
        p += count;
    }
    // The point stops the trim, so 2.0 at precision -1 reads "2." and 2.5 reads "2.5".
    if (trimZeros)
        while (p[-1] == '0')
            --p;
    *p = 0;
    return static_cast<int>(p - out);
}

int writeSpecial(char* out, bool isNan, bool negative) {
    const char* text = isNan ? "nan" : negative ? "-inf" : "inf";
    std::strcpy(out, text);
    return static_cast<int>(std::strlen(text));
}

template <class Real, class Scale>
int writeFixedOf(char* out, Real value, int precision, int maxDigits) {
    // Negative zero compares equal to 0 and also writes "0".
    if (value == 0) {
        out[0] = '0';
        out[1] = 0;
        return 1;
    }
    if (std::isnan(value) || std::isinf(value))
        return writeSpecial(out, std::isnan(value), value < 0);
    int n = precision == -1 ? 6 : precision;
    if (n > maxDigits)
        n = maxDigits;
    // Ten to the n fits the scale type only up to the cap: 10^18 is below the int64_t limit, 10^9
    // below the int32_t one.
    Scale scale = 1;
    for (int i = 0; i < n; ++i)
        scale *= 10;
    Real mag = std::fabs(value);
    Real whole = std::trunc(mag);
    uint64_t fraction = 0;
    // At 2^63 and above no fraction is computed, and the n fraction digits are all '0'.
    if (n > 0 && whole < static_cast<Real>(9223372036854775808.0)) {
        Real scaled = (mag - whole) * static_cast<Real>(scale);
        fraction = static_cast<uint64_t>(static_cast<int64_t>(scaled));
    }
    return composeFixed(out, value < 0, whole, fraction, n, precision == -1);
}

} // namespace

int writeUnsigned(char* out, uint64_t value, int radix) {
    const uint64_t base = static_cast<uint64_t>(checkedRadix(radix));
    char reversed[64];
    int n = 0;
    // The do-while writes one digit for zero; 255 in radix 16 comes out as "ff" after reversing.
    do {
        reversed[n++] = kDigits[value % base];
        value /= base;
    } while (value != 0);
    for (int i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    out[n] = 0;
    return n;
}

int writeSigned(char* out, int64_t value, int radix) {
    if (value >= 0)
        return writeUnsigned(out, static_cast<uint64_t>(value), radix);
    out[0] = '-';
    return 1 + writeUnsigned(out + 1, magnitude(value), radix);
}

int writeGrouped(char* out, int64_t value, int radix) {
    char digits[kIntegerBufferSize];
    int count = writeUnsigned(digits, magnitude(value), radix);
    char* p = out;
    if (value < 0)
        *p++ = '-';
    for (int i = 0; i < count; ++i) {
        // A blank goes before each digit that has a multiple of three digits after it: 1234567
        // gives "1 234 567".
        if (i > 0 && (count - i) % 3 == 0)
            *p++ = ' ';
        *p++ = digits[i];
    }
    *p = 0;
    return static_cast<int>(p - out);
}

int writeFixed(char* out, double value, int precision) {
    return writeFixedOf<double, int64_t>(out, value, precision, 18);
}

int writeFixed(char* out, float value, int precision) {
    return writeFixedOf<float, int32_t>(out, value, precision, 9);
}

} // namespace NumberText
