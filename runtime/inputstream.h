#pragma once

#include "runtime/array.h"
#include "runtime/exception.h"
#include "runtime/string.h"

#include <cstdint>

// A source of bytes whose reads wait at most a time-out in milliseconds (-1: no limit) and
// return -1 at the end of the stream. It also reads text lines, with an optional length limit.
class InputStream {
public:
    PANDELLO_EXCEPTION(LineSizeLimitExceeded, IOException);

    // Even without a limit of its own, no line may grow past this many bytes.
    static constexpr int LineSizeCap = 64 * 1024 * 1024;

    InputStream() = default;
    virtual ~InputStream() = default;

    virtual int read() { return read(timeout); }
    // One byte (0 to 255) within `ms`, -1 at the end of the stream.
    virtual int read(int ms) = 0;
    virtual int read(unsigned char* buffer, int length) { return read(buffer, length, timeout); }
    // Up to `length` bytes within `ms`: the count, -1 at the end of the stream.
    virtual int read(unsigned char* buffer, int length, int ms) = 0;
    // Bytes that can be read without waiting.
    virtual int64_t available() = 0;
    virtual void close() {}
    // The next line without its line feed (and without a carriage return just before it). The
    // whole line must arrive within one time-out. A line cut short by an exception is continued
    // by the next call.
    virtual String readLine();
    virtual void setMaxLineSize(int size) { maxLineSize = size; }
    virtual int getMaxLineSize() const { return maxLineSize; }

    // Time-out of the reads that take none; users set it directly.
    int timeout = -1;

private:
    int maxLineSize = 0;
    // The line read so far; kept across calls that end in an exception.
    String lineBuffer;
};
