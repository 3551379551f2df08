/*
 * Converts between hexadecimal text and ByteArray for test vectors, and wraps the raw bytes of a
 * string as a ByteArray.
 */
#pragma once

#include "runtime/array.h"

#include <string>

// Hexadecimal helpers for test vectors.
inline ByteArray fromHex(const std::string& hex) {
    ByteArray bytes;
    bytes.setCount(static_cast<int>(hex.size() / 2));
    // Digits are read two at a time, and an odd digit at the end is skipped, so "abc" gives one
    // byte.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes[static_cast<int>(i / 2)] =
            static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

inline std::string toHex(const unsigned char* data, int length) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < length; ++i) {
        // The high nibble comes first, in lowercase: 171 gives a for 10 and b for 11, so "ab".
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

inline std::string toHex(const ByteArray& bytes) {
    return toHex(bytes.items, bytes.getCount());
}

inline ByteArray bytesOf(const std::string& text) {
    ByteArray bytes;
    bytes.copy(0, reinterpret_cast<const unsigned char*>(text.data()),
               static_cast<int>(text.size()));
    return bytes;
}
