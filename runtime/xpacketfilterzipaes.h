#pragma once

#include "runtime/aes.h"
#include "runtime/string.h"
#include "runtime/xpacket.h"

// The packet filter of the session channels: compresses with zlib or LZO when that makes the
// payload smaller, then encrypts with AES (ECB, zero padding) when a key is set. The filter byte
// records the steps: 0x80 AES, 0x40 zlib, 0x20 LZO, low five bits the number of zero bytes the
// cipher appended. The receiver undoes what the byte names, so a plain frame is always accepted.
//
// One filter serves one thread at a time: encode and decode share the cipher and a scratch buffer.
class XPacketFilterZipAes : public XPacket::IFilter {
public:
    static constexpr int AES_FLAG = 0x80;
    static constexpr int ZLIB_FLAG = 0x40;
    static constexpr int LZO_FLAG = 0x20;
    static constexpr int KIND_MASK = 0xE0;
    static constexpr int PAD_MASK = 0x1F;

    // 0-3: zlib at level 0, 1, 9 and default; 4: LZO1X-1; any other value: no compression.
    enum Method { ZLIB_NONE = 0, ZLIB_FAST = 1, ZLIB_MAX = 2, ZLIB_DEFAULT = 3, LZO1X = 4 };

    XPacketFilterZipAes();
    ~XPacketFilterZipAes() override;

    int getCompressionMethod() const { return compressionMethod; }
    void setCompressionMethod(int method) { compressionMethod = method; }

    int encode(const unsigned char* data, int length, ByteArray& out) override;
    bool decode(const unsigned char* data, int length, ByteArray& out, int filterByte) override;

    // The 32-byte AES key of a channel: MD5 of the secret's first 16 bytes, ":" and the text,
    // followed by MD5 of the rest of the secret (zero-filled to 16 bytes), ":" and the text.
    static ByteArray makeChannelKey(const ByteArray& secret, const String& text);

    // `encode` encrypts only while set (and the cipher has a key); `decode` ignores it.
    bool enabled = true;
    int compressionMethod = LZO1X;
    // Owners set its key directly: makeKey(key, key length, 16).
    AES aes;

private:
    ByteArray scratch;
};
