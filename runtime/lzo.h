#pragma once

#include "runtime/array.h"

// Whole-buffer LZO1X-1 compression; the compressed form is exactly what lzo1x_1_compress writes.
class LZO {
public:
    // The compressor's dictionary, in bytes (it holds pointers, so it is larger on 64-bit
    // systems).
    static const int WORK_AREA_SIZE;

    virtual ~LZO() = default;

    // All return true on success and leave `out` empty on failure; a length below 1 fails with
    // `out` untouched. Decompression refuses output beyond Zip::MAX_UNZIPPED_SIZE.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out);
    // The same with the caller's work area of WORK_AREA_SIZE bytes, so a steady stream of
    // packets allocates none.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out,
                          unsigned char* workArea);
    static bool unzipBuffer(const unsigned char* data, int length, ByteArray& out);
    static bool zipBuffer(const ByteArray& in, ByteArray& out);
    static bool unzipBuffer(const ByteArray& in, ByteArray& out);

    // The compressed stream as the whole content of a file, nothing else; a null or empty path
    // fails at once.
    static bool zipBuffer2File(const ByteArray& in, const char* path);
    static bool unzipFile2Buffer(const char* path, ByteArray& out);
};
