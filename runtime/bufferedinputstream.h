#pragma once

#include "runtime/array.h"
#include "runtime/inputstream.h"

// Reads ahead from another stream in blocks of up to 10000 bytes and serves reads from its
// buffer. The source is never owned, closed or deleted.
class BufferedInputStream : public InputStream {
public:
    static constexpr int BufferSize = 10000;

    BufferedInputStream();
    explicit BufferedInputStream(InputStream& source);

    // Takes a new source and empties the buffer.
    void attach(InputStream& source);
    // Forgets the source and empties the buffer.
    void detach();
    void close() override { detach(); }

    using InputStream::read;
    int read(int ms) override;
    // At most what is buffered (refilling once when the buffer is used up).
    int read(unsigned char* buffer, int length, int ms) override;
    int64_t available() override;

    // The buffer itself, for readers that take the bytes that already arrived: those between the
    // read position and the filled end are unread.
    const unsigned char* getBufferStart() const { return buffer.items; }
    int getReadPosition() const { return position; }
    int getFilledEnd() const { return filled; }
    // Marks the bytes before `position` as read (kept within the filled part).
    void setReadPosition(int position);
    // Bytes taken from the source since the last attach, whether read from the buffer or not.
    int64_t takenSinceAttach() const { return taken; }

private:
    // Refills when everything buffered was read; false at the end of the source.
    bool fill(int ms);

    InputStream* source = nullptr;
    Array<unsigned char, int> buffer;
    int position = 0;
    int filled = 0;
    int64_t taken = 0;
};
