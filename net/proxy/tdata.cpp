/*
 * Writes and reads relay-body frames. appendTo grows the body by the frame's wire size, then
 * writes the type byte, the tunnel id and the data length as big-endian 32-bit values, then the
 * data. readFrame checks that both header and data fit before it fills a Frame that points into
 * the body.
 */
#include "net/proxy/tdata.h"

#include <cstring>

namespace {

void putBigEndian32(unsigned char* at, quint32 value) {
    at[0] = static_cast<unsigned char>(value >> 24);
    at[1] = static_cast<unsigned char>(value >> 16);
    at[2] = static_cast<unsigned char>(value >> 8);
    at[3] = static_cast<unsigned char>(value);
}

// The inverse of putBigEndian32: the bytes 00 00 01 02 give 258.
quint32 getBigEndian32(const unsigned char* at) {
    return (quint32(at[0]) << 24) | (quint32(at[1]) << 16) | (quint32(at[2]) << 8) | quint32(at[3]);
}

} // namespace

TData::TData(const unsigned char* data, int length, int tunnelId, unsigned char type)
    : bytes(reinterpret_cast<const char*>(data), data && length > 0 ? length : 0),
      tunnelId(tunnelId), type(type) {}

void TData::appendTo(Array<unsigned char, int>& body) const {
    const int start = body.getCount();
    // The write pointer is taken only after the resize, from the body's own items.
    body.setCount(start + wireSize());
    unsigned char* at = body.items + start;
    at[0] = type;
    // A negative id is written as its 32-bit two's-complement pattern.
    putBigEndian32(at + 1, static_cast<quint32>(tunnelId));
    putBigEndian32(at + 5, static_cast<quint32>(bytes.size()));
    if (!bytes.isEmpty())
        memcpy(at + HEADER_SIZE, bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool TData::readFrame(const unsigned char* body, int size, int& offset, Frame& frame) {
    if (!body || offset < 0 || size - offset < HEADER_SIZE)
        return false;
    const unsigned char* at = body + offset;
    const quint32 length = getBigEndian32(at + 5);
    // The comparison is unsigned, so a huge length field cannot wrap into a small int. Example:
    // with size 20 and offset 0 there are 11 bytes of room, so a length of 11 passes and 12 fails.
    if (length > static_cast<quint32>(size - offset - HEADER_SIZE))
        return false;
    frame.type = at[0];
    frame.tunnelId = getBigEndian32(at + 1);
    frame.data = at + HEADER_SIZE;
    frame.length = static_cast<int>(length);
    // A frame with 3 data bytes read at offset 0 moves offset to 12, the start of the next header.
    offset += HEADER_SIZE + frame.length;
    return true;
}
