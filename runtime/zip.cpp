/*
 * Wraps zlib's one-shot compress2 and a streaming inflate for whole buffers, plus file helpers
 * that save or load the compressed bytes through File. Compression sizes the output from
 * compressBound and trims it to what compress2 wrote. Decompression keeps doubling the output
 * until the stream ends, because the stream carries no length, and stops at MAX_UNZIPPED_SIZE. The
 * ByteArray overloads and the file helpers all go through the two pointer-based methods, so they
 * follow the same failure rules.
 */
#include "runtime/zip.h"

#include "runtime/file.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

bool Zip::zipBuffer(const unsigned char* data, int length, ByteArray& out, int level) {
    if (!data || length <= 0)
        return false;
    // compressBound gives zlib's worst-case output for this input length, and 100 bytes of margin
    // are added. The INT_MAX check keeps the int cast in setCount from overflowing for inputs near
    // that size.
    const uLong bound = compressBound(static_cast<uLong>(length)) + 100;
    if (bound > static_cast<uLong>(INT_MAX)) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(bound));
    uLongf size = bound;
    // size goes in as the room available and comes back as the bytes written. On any failure out
    // is cleared, so a caller never sees a partial stream.
    if (compress2(out.items, &size, data, static_cast<uLong>(length), level) != Z_OK) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(size));
    return true;
}

// Inflates into `out`, doubling its room whenever it fills, so each byte is inflated once however
// far off the first guess was. Starts from the larger of the array's capacity and 4 x the input.
bool Zip::unzipBuffer(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    if (!data || length <= 0)
        return false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = static_cast<uInt>(length);

    // Example: a 1000-byte input into an empty array starts at 4000 bytes. A 20 MB input would
    // start at 80 MB and is capped at the 64 MB limit.
    long long size = std::max<long long>(out.capacity, 4LL * length);
    size = std::min<long long>(size, MAX_UNZIPPED_SIZE);
    out.setCount(static_cast<int>(size));
    bool ok = false;
    for (;;) {
        // total_out counts every byte inflated so far, so each pass resumes right after them.
        // next_out is rebuilt from items on every pass, after any setCount.
        const uInt produced = static_cast<uInt>(stream.total_out);
        stream.next_out = out.items + produced;
        stream.avail_out = static_cast<uInt>(size) - produced;
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            ok = true;
            break;
        }
        // Z_BUF_ERROR only means no progress was possible; the room checks below decide what
        // follows.
        if (result != Z_OK && result != Z_BUF_ERROR)
            break; // damaged stream, missing dictionary, no memory
        // Room is left but the stream has not ended. With no input left the data is truncated;
        // otherwise inflate runs again.
        if (stream.avail_out > 0) {
            if (stream.avail_in == 0)
                break; // the input ended before the stream did
            continue;
        }
        if (size >= MAX_UNZIPPED_SIZE) {
            // Full at the limit: accept only a stream that ends without another byte.
            unsigned char probe;
            stream.next_out = &probe;
            stream.avail_out = 1;
            ok = inflate(&stream, Z_NO_FLUSH) == Z_STREAM_END && stream.avail_out == 1;
            break;
        }
        // Sizes go 4000, 8000, 16000 and so on until the stream ends or the 64 MB cap is reached.
        size = std::min<long long>(size * 2, MAX_UNZIPPED_SIZE);
        out.setCount(static_cast<int>(size));
    }
    const int produced = static_cast<int>(stream.total_out);
    inflateEnd(&stream);
    // On success the array is trimmed to the bytes actually inflated.
    if (ok)
        out.setCount(std::min(produced, static_cast<int>(size)));
    else
        out.clear();
    return ok;
}

bool Zip::zipBuffer(const ByteArray& in, ByteArray& out, int level) {
    return zipBuffer(in.items, in.getCount(), out, level);
}

bool Zip::unzipBuffer(const ByteArray& in, ByteArray& out) {
    return unzipBuffer(in.items, in.getCount(), out);
}

bool Zip::zipBuffer2File(const ByteArray& in, const char* path, int level) {
    ByteArray packed;
    // The short-circuit skips File::save when compression fails, so no file is written.
    return path && *path && zipBuffer(in, packed, level) &&
           File::save(path, packed.items, packed.getCount());
}

bool Zip::unzipFile2Buffer(const char* path, ByteArray& out) {
    ByteArray packed;
    // out is cleared on any load failure, which matches unzipBuffer's rule for failures.
    if (!path || !*path || !File::load(path, packed)) {
        out.clear();
        return false;
    }
    return unzipBuffer(packed, out);
}
