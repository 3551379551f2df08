/*
 * Serializes the recording's file and unit headers into fixed-size little-endian blocks; each
 * block is zeroed first, so reserved gaps and unused key bytes are zero.
 */
#include "session/recordfileheader.h"

#include <cstring>

namespace {

void putLittleEndian(unsigned char* out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned char* zeroed(ByteArray& out, int size) {
    out.setCount(size);
    std::memset(out.items, 0, static_cast<size_t>(size));
    return out.items;
}

} // namespace

void RecordFileHeader::clear() {
    magic = 0;
    duration = 0;
    std::memset(key, 0, sizeof key);
}

void RecordFileHeader::setKey(const char* text, int length) {
    std::memset(key, 0, sizeof key);
    if (!text || length <= 0)
        return;
    // At most KEY_SIZE - 1 bytes; e.g. a 20-byte key keeps its first 15, and byte 15 stays zero
    // from the memset.
    std::memcpy(key, text, static_cast<size_t>(length < KEY_SIZE ? length : KEY_SIZE - 1));
}

void RecordFileHeader::composeHeaderData(ByteArray& out) const {
    unsigned char* bytes = zeroed(out, SIZE);
    putLittleEndian(bytes, magic, 4);
    putLittleEndian(bytes + 8, duration, 8);
    // The key fills bytes 16 to 31, the last 16 of the 32.
    std::memcpy(bytes + 16, key, KEY_SIZE);
}

void RecordUnitHeader::composeHeaderData(ByteArray& out) const {
    unsigned char* bytes = zeroed(out, SIZE);
    // Bytes 1 to 3 and 6 to 7 stay zero from zeroed.
    bytes[0] = type;
    putLittleEndian(bytes + 4, tag, 2);
    putLittleEndian(bytes + 8, timeStamp, 8);
    putLittleEndian(bytes + 16, length, 8);
}
