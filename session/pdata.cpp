/*
 * Builds packets by appending single bytes, raw byte runs, zero-terminated texts or another
 * packet's bytes; each constructor goes through append.
 */
#include "session/pdata.h"

#include "runtime/string.h"

#include <cstring>

PData::PData(unsigned char code) {
    data.append(code);
}

PData::PData(const unsigned char* bytes, int length) {
    append(bytes, length);
}

// The self check matters only for the pointer form, since the copy constructor always receives
// another object.
PData::PData(const PData* other) {
    if (other && other != this)
        append(other->data.items, other->data.count);
}

PData::PData(const PData& other) : PData(&other) {}

void PData::append(unsigned char byte) {
    data.append(byte);
}

void PData::append(const String& text) {
    if (text.length < 0)
        return;
    append(reinterpret_cast<const unsigned char*>(text.data), text.length);
    // The zero is added even for an empty text, so a reader still finds a terminator.
    data.append(0);
}

void PData::append(const char* text) {
    if (text)
        append(reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
    data.append(0);
}

void PData::append(const unsigned char* bytes, int length) {
    if (!bytes || length <= 0)
        return;
    // Writes at index data.count, after the bytes already there.
    data.copy(data.count, bytes, length);
}

PData* PData::empty() {
    data.clear();
    return this;
}
