#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <initializer_list>
#include <string>

// Byte and text conversions for the tests' comparisons: runtime texts and byte arrays as
// std::string and back, and the MD5 of a text as Digest authentication writes it.

inline std::string text(const String& s) {
    return std::string(s.c_str(), static_cast<size_t>(s.length));
}

inline std::string text(const ByteArray& bytes) {
    return bytes.getCount() > 0 ? std::string(reinterpret_cast<const char*>(bytes.items),
                                              static_cast<size_t>(bytes.getCount()))
                                : std::string();
}

// A packet written out byte by byte, as the relay tests script their peers.
inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

inline ByteArray bytesOf(const std::string& text) {
    ByteArray bytes;
    bytes.copy(0, reinterpret_cast<const unsigned char*>(text.data()),
               static_cast<int>(text.size()));
    return bytes;
}

// Lower-case hexadecimal.
inline std::string md5(const std::string& text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}
