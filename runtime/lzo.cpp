/*
 * Wraps LZO1X-1 compression and safe decompression over raw buffers, ByteArrays and files. The
 * library is initialised once, on first use, and every compress or decompress call fails if that
 * failed. Compression writes into a worst-case sized output and trims it to what was produced;
 * decompression guesses a size and doubles it on output overrun, up to Zip::MAX_UNZIPPED_SIZE. The
 * file forms save or load the whole compressed stream through File.
 */
#include "runtime/lzo.h"

#include "runtime/file.h"
#include "runtime/zip.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

bool lzoReady() {
    // A function-local static runs lzo_init a single time, even when several threads call this
    // first.
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

} // namespace

const int LZO::WORK_AREA_SIZE = LZO1X_1_MEM_COMPRESS;

bool LZO::zipBuffer(const unsigned char* data, int length, ByteArray& out) {
    if (!data || length < 1)
        return false;
    // nothrow allocation turns an out-of-memory into a false return with out cleared.
    std::unique_ptr<unsigned char[]> work(new (std::nothrow) unsigned char[WORK_AREA_SIZE]);
    if (!work) {
        out.clear();
        return false;
    }
    return zipBuffer(data, length, out, work.get());
}

bool LZO::zipBuffer(const unsigned char* data, int length, ByteArray& out,
                    unsigned char* workArea) {
    if (!data || length < 1)
        return false;
    // The length bound keeps length + length / 16 + 67 within int.
    if (!lzoReady() || !workArea || length > INT_MAX - INT_MAX / 17 - 67) {
        out.clear();
        return false;
    }
    // Worst-case output size: 1600 input bytes reserve 1600 + 100 + 67 = 1767, later trimmed to
    // the size actually written.
    out.setCount(length + length / 16 + 67);
    lzo_uint size = static_cast<lzo_uint>(out.getCount());
    if (lzo1x_1_compress(data, static_cast<lzo_uint>(length), out.items, &size, workArea) !=
        LZO_E_OK) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(size));
    return true;
}

bool LZO::unzipBuffer(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    if (!data || length < 1 || !lzoReady())
        return false;
    // Starts from four times the input, or out's capacity when that is larger, capped: 1000 input
    // bytes try 4000, then 8000, 16000 and so on.
    long long size = std::max<long long>(out.capacity, 4LL * length);
    size = std::min<long long>(size, Zip::MAX_UNZIPPED_SIZE);
    for (;;) {
        out.setCount(static_cast<int>(size));
        lzo_uint produced = static_cast<lzo_uint>(size);
        const int result = lzo1x_decompress_safe(data, static_cast<lzo_uint>(length), out.items,
                                                 &produced, nullptr);
        if (result == LZO_E_OK) {
            out.setCount(static_cast<int>(produced));
            return true;
        }
        // Only an output too small is retried; corrupt input, or a failure once the size has
        // reached the cap, ends in an empty out.
        if (result != LZO_E_OUTPUT_OVERRUN || size >= Zip::MAX_UNZIPPED_SIZE)
            break;
        size = std::min<long long>(size * 2, Zip::MAX_UNZIPPED_SIZE);
    }
    out.clear();
    return false;
}

bool LZO::zipBuffer(const ByteArray& in, ByteArray& out) {
    return zipBuffer(in.items, in.getCount(), out);
}

bool LZO::unzipBuffer(const ByteArray& in, ByteArray& out) {
    return unzipBuffer(in.items, in.getCount(), out);
}

bool LZO::zipBuffer2File(const ByteArray& in, const char* path) {
    ByteArray packed;
    // Short-circuits, so a null or empty path fails before any compression.
    return path && *path && zipBuffer(in, packed) &&
           File::save(path, packed.items, packed.getCount());
}

bool LZO::unzipFile2Buffer(const char* path, ByteArray& out) {
    ByteArray packed;
    if (!path || !*path || !File::load(path, packed)) {
        out.clear();
        return false;
    }
    return unzipBuffer(packed, out);
}
