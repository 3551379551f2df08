/*
 * Test helpers that turn byte arrays to and from lowercase hexadecimal text, build payloads of
 * seeded random bytes, one repeated value or a repeating text pattern, and compare two arrays byte
 * by byte.
 */
#pragma once

#include "runtime/array.h"
#include "tests/support/bytetext.h"

#include <cstring>
#include <random>
#include <string>

// Byte helpers for the tests: hexadecimal vectors, and payloads that compress well or not at all.
inline ByteArray fromHex(const std::string& hex) {
    ByteArray bytes;
    // An odd-length text sizes to half rounded down, and the loop stops before the lone last
    // digit, so "abc" yields one byte.
    bytes.setCount(static_cast<int>(hex.size() / 2));
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes[static_cast<int>(i / 2)] =
            static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

inline std::string toHex(const unsigned char* data, int length) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

inline std::string toHex(const ByteArray& bytes) {
    return toHex(bytes.items, bytes.getCount());
}

inline ByteArray randomBytes(int length, unsigned seed = 5) {
    std::mt19937 random(seed);
    ByteArray data;
    data.setCount(length);
    for (auto& byte : data)
        byte = static_cast<unsigned char>(random());
    return data;
}

inline ByteArray filledBytes(int length, unsigned char value) {
    ByteArray data;
    data.setCount(length);
    // The guard keeps memset off an empty array's storage.
    if (length > 0)
        std::memset(data.items, value, static_cast<size_t>(length));
    return data;
}

// Repetitive like a screen answer, changing every 4 KiB.
inline ByteArray compressibleBytes(int length) {
    ByteArray data;
    data.setCount(length);
    for (int i = 0; i < length; ++i)
        data[i] = static_cast<unsigned char>("screen box grid "[i % 16] ^ ((i >> 12) & 3));
    return data;
}

inline bool sameBytes(const ByteArray& a, const ByteArray& b) {
    // Empty arrays compare equal without calling memcmp.
    return a.getCount() == b.getCount() &&
           (a.getCount() == 0 ||
            std::memcmp(a.items, b.items, static_cast<size_t>(a.getCount())) == 0);
}
