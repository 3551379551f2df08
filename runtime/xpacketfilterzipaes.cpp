#include "runtime/xpacketfilterzipaes.h"

#include "runtime/lzo.h"
#include "runtime/md5.h"
#include "runtime/zip.h"

#include <cstring>

namespace {

// Returns the filter flag of the compressor used, or 0 when the method compresses nothing or the
// compressor failed.
int compress(int method, const unsigned char* data, int length, ByteArray& out) {
    static const int kLevels[] = {Zip::COMPRESSION_NONE, Zip::COMPRESSION_FAST,
                                  Zip::COMPRESSION_MAX, Zip::COMPRESSION_DEFAULT};
    if (method >= XPacketFilterZipAes::ZLIB_NONE && method <= XPacketFilterZipAes::ZLIB_DEFAULT)
        return Zip::zipBuffer(data, length, out, kLevels[method]) ? XPacketFilterZipAes::ZLIB_FLAG
                                                                  : 0;
    if (method == XPacketFilterZipAes::LZO1X)
        return LZO::zipBuffer(data, length, out) ? XPacketFilterZipAes::LZO_FLAG : 0;
    return 0;
}

// Undoes the cipher into `out` and cuts the `pad` zero bytes it appended. A partial block or more
// padding than data is a broken frame, not a short payload: false, `out` empty.
bool decryptUnpadded(AES& aes, const unsigned char* data, int length, int pad, ByteArray& out) {
    if (!aes.isKeySet() || !aes.decrypt(data, length, out) || pad > out.getCount()) {
        out.clear();
        return false;
    }
    out.setCount(out.getCount() - pad);
    return true;
}

void copyInto(ByteArray& out, const unsigned char* data, int length) {
    out.setCount(length);
    if (length > 0)
        std::memcpy(out.items, data, static_cast<size_t>(length));
}

} // namespace

XPacketFilterZipAes::XPacketFilterZipAes() = default;

XPacketFilterZipAes::~XPacketFilterZipAes() = default;

int XPacketFilterZipAes::encode(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    if (!data || length <= 0)
        return 0;
    const bool encrypting = enabled && aes.isKeySet();
    // Compress into the buffer that the next step reads: the scratch when the cipher follows.
    ByteArray& packed = encrypting ? scratch : out;
    int result = compress(compressionMethod, data, length, packed);
    if (result == 0 || packed.getCount() >= length) {
        // Not smaller (random or already packed bytes): send them as they are.
        if (encrypting) {
            aes.encrypt(data, length, out);
            return AES_FLAG | ((out.getCount() - length) & PAD_MASK);
        }
        copyInto(out, data, length);
        return 0;
    }
    if (encrypting) {
        aes.encrypt(packed.items, packed.getCount(), out);
        result |= AES_FLAG | ((out.getCount() - packed.getCount()) & PAD_MASK);
    }
    return result;
}

bool XPacketFilterZipAes::decode(const unsigned char* data, int length, ByteArray& out,
                                 int filterByte) {
    if (!data || length < 1)
        return false;
    out.clear();
    const int kind = filterByte & KIND_MASK;
    const int pad = filterByte & PAD_MASK;
    switch (kind) {
    case 0:
        copyInto(out, data, length);
        return true;
    case LZO_FLAG:
        return LZO::unzipBuffer(data, length, out);
    case ZLIB_FLAG:
        return Zip::unzipBuffer(data, length, out);
    case AES_FLAG:
        return decryptUnpadded(aes, data, length, pad, out);
    case AES_FLAG | LZO_FLAG:
    case AES_FLAG | ZLIB_FLAG:
        if (!decryptUnpadded(aes, data, length, pad, scratch))
            return false;
        return kind == (AES_FLAG | LZO_FLAG) ? LZO::unzipBuffer(scratch, out)
                                             : Zip::unzipBuffer(scratch, out);
    default: // 0x60 and 0xE0: both compressors at once is no valid frame
        return false;
    }
}

ByteArray XPacketFilterZipAes::makeChannelKey(const ByteArray& secret, const String& text) {
    const int length = secret.items ? secret.getCount() : 0;
    unsigned char padded[32] = {};
    if (length > 0)
        std::memcpy(padded, secret.items, static_cast<size_t>(length < 32 ? length : 32));

    ByteArray key;
    key.setCount(32);
    MD5 first;
    first.update(padded, 16);
    first.update(":", 1);
    first.update(text.data, text.length);
    first.finalize();
    std::memcpy(key.items, first.digest, 16);

    // A secret longer than 32 bytes goes into the second digest whole, so no byte is lost.
    MD5 second;
    if (length > 32)
        second.update(secret.items + 16, length - 16);
    else
        second.update(padded + 16, 16);
    second.update(":", 1);
    second.update(text.data, text.length);
    second.finalize();
    std::memcpy(key.items + 16, second.digest, 16);
    return key;
}
