#pragma once

#include "runtime/aes.h"
#include "runtime/string.h"
#include "runtime/xpacket.h"

#include <memory>

struct libdeflate_compressor;

// The packet filter of the session channels: compresses with zlib or LZO when that makes the
// payload smaller, then encrypts with AES (ECB, zero padding) when a key is set. The filter byte
// records the steps: 0x80 AES, 0x40 zlib, 0x20 LZO, low five bits the number of zero bytes the
// cipher appended. The receiver undoes what the byte names, so a plain frame is always accepted.
//
// Deflate goes through libdeflate's one-shot compressor, which writes the zlib stream format that
// any inflater reads. The zlib methods' levels are libdeflate's. The default one, which the session
// channels use, is its level 4: on screen answers it is three to four times as fast as zlib's
// default level for 1-3 % more bytes, where its level 1 is faster still but sends up to half as
// many bytes again on a flat desktop; module messages come out the same at every level, and text
// file chunks shrink better than with zlib's default. Payloads of at most SMALL_LENGTH bytes (a
// changed area's screen answer, a control packet) go at its best level instead: there it costs
// microseconds and saves some 3-5 % of the bytes, which on an answer of a few cipher blocks
// often spares the last one.
// A payload whose sampled bytes look like noise (JPEG scans, already compressed file data) is not
// compressed at all: deflating it would cost far more than the bytes it could save.
//
// One filter serves one thread at a time: encode and decode share the cipher, the compressor and
// a scratch buffer.
class XPacketFilterZipAes : public XPacket::IFilter {
public:
    static constexpr int AES_FLAG = 0x80;
    static constexpr int ZLIB_FLAG = 0x40;
    static constexpr int LZO_FLAG = 0x20;
    static constexpr int KIND_MASK = 0xE0;
    static constexpr int PAD_MASK = 0x1F;

    // 0-3: zlib stream stored, fast, best and default; 4: LZO1X-1; any other value: no
    // compression.
    enum Method { ZLIB_NONE = 0, ZLIB_FAST = 1, ZLIB_MAX = 2, ZLIB_DEFAULT = 3, LZO1X = 4 };
    // libdeflate's levels for ZLIB_FAST, ZLIB_MAX and ZLIB_DEFAULT.
    static constexpr int FAST_LEVEL = 1;
    static constexpr int MAX_LEVEL = 12;
    static constexpr int DEFAULT_LEVEL = 4;
    // ZLIB_DEFAULT takes MAX_LEVEL for payloads of at most this many bytes.
    static constexpr int SMALL_LENGTH = 4096;
    // Payloads at least this long are sampled before compressing.
    static constexpr int SAMPLED_LENGTH = 2048;

    XPacketFilterZipAes();
    XPacketFilterZipAes(const XPacketFilterZipAes&) = delete;
    XPacketFilterZipAes& operator=(const XPacketFilterZipAes&) = delete;
    ~XPacketFilterZipAes() override;

    int getCompressionMethod() const { return compressionMethod; }
    void setCompressionMethod(int method) { compressionMethod = method; }

    int encode(const unsigned char* data, int length, ByteArray& out) override;
    bool decode(const unsigned char* data, int length, ByteArray& out, int filterByte) override;

    // The 32-byte AES key of a channel: MD5 of the secret's first 16 bytes, ":" and the text,
    // followed by MD5 of the rest of the secret (zero-filled to 16 bytes), ":" and the text.
    static ByteArray makeChannelKey(const ByteArray& secret, const String& text);

    // True when a sample of the bytes is too close to noise for a compressor to gain from them.
    static bool looksIncompressible(const unsigned char* data, int length);

    // `encode` encrypts only while set (and the cipher has a key); `decode` ignores it.
    bool enabled = true;
    int compressionMethod = LZO1X;
    // Owners set its key directly: makeKey(key, key length, 16).
    AES aes;

private:
    // The flag of the compressor whose smaller output is in `out`, or 0 (nothing smaller).
    int compress(const unsigned char* data, int length, ByteArray& out);
    int deflate(int level, const unsigned char* data, int length, ByteArray& out);

    ByteArray scratch;
    // One compressor per level in use: the default method switches between two by length.
    libdeflate_compressor* deflater = nullptr;
    int deflaterLevel = 0;
    libdeflate_compressor* smallDeflater = nullptr;
    std::unique_ptr<unsigned char[]> lzoWorkArea;
};
