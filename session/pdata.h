#pragma once

#include "runtime/array.h"

class String;

// One session packet in memory: the command code in byte 0, then the command's payload. Packets
// travel between threads as QSharedPointer<PData>; nobody copies one to pass it on.
//
// Readers use the bytes directly (`data.items`, `data.count`). The storage grows to exactly the
// length needed, so a packet holds no slack once built.
class PData {
public:
    PData() = default;
    explicit PData(unsigned char code);
    // Empty when `bytes` is null or `length` is not positive.
    PData(const unsigned char* bytes, int length);
    // Empty when `other` is null, is this packet or holds no bytes.
    explicit PData(const PData* other);
    PData(const PData& other);
    PData& operator=(const PData&) = delete;
    virtual ~PData() = default;

    void append(unsigned char byte);
    // The text's bytes and one zero byte, so an empty text adds the zero alone (an empty String
    // has no storage here); a negative length adds nothing.
    void append(const String& text);
    // The text and its terminating zero; a null pointer adds the zero alone.
    void append(const char* text);
    // Nothing when `bytes` is null or `length` is not positive.
    void append(const unsigned char* bytes, int length);

    // Length 0, storage kept.
    PData* empty();

    ByteArray data;
};
