#pragma once

#include <cstdint>

// Digit writers shared by the formatter of String and by Convert. They write into a caller's
// buffer, so formatting a number costs no allocation. Each returns the number of bytes written
// and puts a NUL after them.
namespace NumberText {

// Room for any integer text: a sign, 64 binary digits, 21 group blanks and the NUL.
constexpr int kIntegerBufferSize = 96;
// Room for any fixed-point text: the integer part of the largest double (309 digits), the
// point, at most 18 fraction digits, a sign and the NUL.
constexpr int kFixedBufferSize = 360;

// Digits '0'-'9' then 'a'-'z', most significant first, no leading zeros ("0" for zero). A radix
// outside 2..36 writes decimal.
int writeUnsigned(char* out, uint64_t value, int radix);
// As writeUnsigned for the magnitude, with '-' in front of negative values.
int writeSigned(char* out, int64_t value, int radix);
// The digits of the magnitude in groups of three counted from the last digit, one blank between
// groups, '-' directly before the first digit of a negative value.
int writeGrouped(char* out, int64_t value, int radix);

// Fixed-point text: "0" for zero; otherwise integer part, '.', and exactly n fraction digits
// (n = precision, 6 when precision is -1, one '0' when n <= 0), both parts truncated toward
// zero and never rounded; with precision -1 the trailing '0' digits are then dropped, the point
// stays. Precisions beyond what the scale integer can hold (18 for double, 9 for float) write
// that many digits. Infinities and NaN read "inf", "-inf" and "nan".
int writeFixed(char* out, double value, int precision);
int writeFixed(char* out, float value, int precision);

} // namespace NumberText
