#pragma once

#include "runtime/inputstream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Serves a fuzz input as a peer would send it: in reads of at most `piece` bytes, then the end of
// the stream.
class PiecedSource : public InputStream {
public:
    PiecedSource(const uint8_t* data, size_t size, int piece)
        : data(data), size(size), piece(piece) {}
    using InputStream::read;
    int read(int) override { return at < size ? data[at++] : -1; }
    int read(unsigned char* buffer, int length, int) override {
        if (at >= size)
            return -1;
        const size_t count =
            std::min({static_cast<size_t>(length), static_cast<size_t>(piece), size - at});
        std::memcpy(buffer, data + at, count);
        at += count;
        return static_cast<int>(count);
    }
    int64_t available() override { return static_cast<int64_t>(size - at); }

private:
    const uint8_t* data;
    size_t size;
    int piece;
    size_t at = 0;
};
