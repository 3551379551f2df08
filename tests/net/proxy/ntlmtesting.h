#pragma once

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Shared by the NTLM tests: the fields of the messages our client sends, and the challenge a
// proxy answers with.
namespace ntlmtesting {

using Message = std::vector<unsigned char>;

inline uint32_t le32(const Message& m, size_t at) {
    return m.at(at) | m.at(at + 1) << 8 | m.at(at + 2) << 16 | uint32_t(m.at(at + 3)) << 24;
}

// The text of a security buffer (length, allocated length, offset), read as 8 or 16 bits.
inline std::string field(const Message& m, size_t header, bool unicode) {
    const uint32_t length = m.at(header) | m.at(header + 1) << 8;
    const uint32_t offset = le32(m, header + 4);
    EXPECT_LE(uint64_t(offset) + length, m.size());
    std::string text;
    for (uint32_t i = 0; i < length && uint64_t(offset) + i < m.size(); i += unicode ? 2 : 1)
        text += static_cast<char>(m[offset + i]);
    return text;
}

// A type-2 message as a proxy sends it: signature, type, domain "PROXYDOM" in UTF-16 after
// the 48-byte header, flags, challenge.
inline Message challengeMessage(uint32_t domainOffset = 48, uint16_t domainLength = 16) {
    Message m(48 + 16, 0);
    memcpy(m.data(), "NTLMSSP", 8);
    m[8] = 2;
    m[12] = domainLength & 0xFF;
    m[13] = domainLength >> 8;
    m[14] = m[12];
    m[15] = m[13];
    for (int i = 0; i < 4; ++i)
        m[16 + i] = (domainOffset >> (8 * i)) & 0xFF;
    m[20] = 0x01; // unicode
    m[22] = 0x02; // NTLM
    for (int i = 0; i < 8; ++i)
        m[24 + i] = static_cast<unsigned char>(0x11 * (i + 1));
    const char* domain = "PROXYDOM";
    for (int i = 0; i < 8; ++i)
        m[48 + 2 * i] = static_cast<unsigned char>(domain[i]);
    return m;
}

// The Base64 text of a message, as it follows "NTLM " in a header, and back.
inline std::string base64(const Message& m) {
    return QByteArray(reinterpret_cast<const char*>(m.data()), static_cast<int>(m.size()))
        .toBase64()
        .toStdString();
}

inline Message fromBase64(const std::string& text) {
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(text));
    return Message(bytes.begin(), bytes.end());
}

} // namespace ntlmtesting
