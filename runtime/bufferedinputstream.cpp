/*
 * Serves reads from a block buffer that is refilled from the source only after every buffered byte
 * has been read. `position` and `filled` bound the unread part, and `taken` adds up what the
 * source delivered.
 */
#include "runtime/bufferedinputstream.h"

#include <algorithm>
#include <cstring>

BufferedInputStream::BufferedInputStream() {
    // The count is set once to the full size so fill can write straight into the buffer's items.
    buffer.setCount(BufferSize);
}

BufferedInputStream::BufferedInputStream(InputStream& source) : BufferedInputStream() {
    attach(source);
}

void BufferedInputStream::attach(InputStream& from) {
    source = &from;
    position = 0;
    filled = 0;
    taken = 0;
}

void BufferedInputStream::detach() {
    source = nullptr;
    position = 0;
    filled = 0;
    taken = 0;
}

void BufferedInputStream::setReadPosition(int at) {
    position = std::clamp(at, 0, filled);
}

bool BufferedInputStream::fill(int ms) {
    if (position < filled)
        return true;
    position = 0;
    filled = 0;
    if (!source)
        return false;
    int count = source->read(buffer.items, BufferSize, ms);
    if (count < 0)
        return false;
    // min guards against a source that reports more than the buffer holds.
    filled = std::min(count, BufferSize);
    taken += filled;
    return true;
}

int BufferedInputStream::read(int ms) {
    // A source read of 0 bytes still counts as success; this single-byte read then answers -1,
    // while the block read answers 0.
    if (!fill(ms) || position >= filled)
        return -1;
    return buffer[position++];
}

int BufferedInputStream::read(unsigned char* into, int length, int ms) {
    if (!fill(ms))
        return -1;
    int count = std::clamp(filled - position, 0, std::max(length, 0));
    if (count > 0)
        std::memcpy(into, buffer.items + position, static_cast<size_t>(count));
    position += count;
    return count;
}

int64_t BufferedInputStream::available() {
    return (filled - position) + (source ? source->available() : 0);
}
