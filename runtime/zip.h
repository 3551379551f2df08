#pragma once

#include "runtime/array.h"

// Whole-buffer zlib compression. The compressed form is exactly what zlib's compress2 writes (a
// zlib stream) with nothing of our own around it, so decompression finds the size by growing.
class Zip {
public:
    static constexpr int COMPRESSION_NONE = 0;
    static constexpr int COMPRESSION_FAST = 1;
    static constexpr int COMPRESSION_MAX = 9;
    static constexpr int COMPRESSION_DEFAULT = -1;
    // A decompressed buffer larger than this is refused: a small packet must not expand without
    // bound.
    static constexpr int MAX_UNZIPPED_SIZE = 64 * 1024 * 1024;

    virtual ~Zip() = default;

    // All return true on success and leave `out` empty on failure; a length below 1 fails with
    // `out` untouched.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out,
                          int level = COMPRESSION_DEFAULT);
    static bool unzipBuffer(const unsigned char* data, int length, ByteArray& out);
    static bool zipBuffer(const ByteArray& in, ByteArray& out, int level = COMPRESSION_DEFAULT);
    static bool unzipBuffer(const ByteArray& in, ByteArray& out);

    // The compressed stream as the whole content of a file, nothing else; a null or empty path
    // fails at once.
    static bool zipBuffer2File(const ByteArray& in, const char* path,
                               int level = COMPRESSION_DEFAULT);
    static bool unzipFile2Buffer(const char* path, ByteArray& out);
};
