#include "runtime/xpacketfilterzipaes.h"

#include "runtime/lzo.h"
#include "runtime/md5.h"
#include "runtime/zip.h"

#include <libdeflate.h>

#include <cmath>
#include <cstring>
#include <new>

namespace {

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

XPacketFilterZipAes::~XPacketFilterZipAes() {
    libdeflate_free_compressor(deflater);
    libdeflate_free_compressor(smallDeflater);
}

bool XPacketFilterZipAes::looksIncompressible(const unsigned char* data, int length) {
    if (!data || length < SAMPLED_LENGTH)
        return false;
    // Four slices spread over the payload, so a noisy head alone does not decide.
    constexpr int kSlices = 4, kSlice = SAMPLED_LENGTH / kSlices;
    int counts[256] = {};
    for (int slice = 0; slice < kSlices; ++slice) {
        const unsigned char* at =
            data + static_cast<long long>(length - kSlice) * slice / (kSlices - 1);
        for (int i = 0; i < kSlice; ++i)
            ++counts[at[i]];
    }
    // The sample's order-0 entropy in bits. Noise comes out near 8 bits a byte (a little less,
    // as a small sample never fills all 256 values evenly); a screen answer or a text file far
    // below.
    double bits = 0;
    for (int count : counts)
        if (count > 0)
            bits -= count * std::log2(static_cast<double>(count) / SAMPLED_LENGTH);
    return bits >= 0.96 * 8 * SAMPLED_LENGTH;
}

int XPacketFilterZipAes::deflate(int level, const unsigned char* data, int length,
                                 ByteArray& out) {
    libdeflate_compressor* compressor;
    if (level == MAX_LEVEL && length <= SMALL_LENGTH) {
        if (!smallDeflater)
            smallDeflater = libdeflate_alloc_compressor(MAX_LEVEL);
        compressor = smallDeflater;
    } else {
        if (!deflater || deflaterLevel != level) {
            libdeflate_free_compressor(deflater);
            deflater = libdeflate_alloc_compressor(level);
            deflaterLevel = deflater ? level : 0;
        }
        compressor = deflater;
    }
    if (!compressor)
        return 0;
    // Room for one byte less than the data: a form that is not smaller does not fit, and
    // libdeflate then gives up (0) instead of finishing it.
    out.setCount(length - 1);
    const size_t size = libdeflate_zlib_compress(compressor, data, static_cast<size_t>(length),
                                                 out.items, static_cast<size_t>(length - 1));
    out.setCount(static_cast<int>(size));
    return size > 0 ? ZLIB_FLAG : 0;
}

int XPacketFilterZipAes::compress(const unsigned char* data, int length, ByteArray& out) {
    // A stored zlib stream is never smaller than its data, so method 0 sends the data as it is.
    if (length < 2 || compressionMethod < ZLIB_FAST || compressionMethod > LZO1X ||
        looksIncompressible(data, length))
        return 0;
    switch (compressionMethod) {
    case ZLIB_FAST:
        return deflate(FAST_LEVEL, data, length, out);
    case ZLIB_MAX:
        return deflate(MAX_LEVEL, data, length, out);
    case ZLIB_DEFAULT:
        return deflate(length <= SMALL_LENGTH ? MAX_LEVEL : DEFAULT_LEVEL, data, length, out);
    default:
        if (!lzoWorkArea)
            lzoWorkArea.reset(new (std::nothrow) unsigned char[LZO::WORK_AREA_SIZE]);
        if (!lzoWorkArea || !LZO::zipBuffer(data, length, out, lzoWorkArea.get()) ||
            out.getCount() >= length)
            return 0;
        return LZO_FLAG;
    }
}

int XPacketFilterZipAes::encode(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    if (!data || length <= 0)
        return 0;
    const bool encrypting = enabled && aes.isKeySet();
    // Compress into the buffer that the next step reads: the scratch when the cipher follows.
    ByteArray& packed = encrypting ? scratch : out;
    int result = compress(data, length, packed);
    if (result == 0) {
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
