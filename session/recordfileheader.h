#pragma once

#include "runtime/array.h"

#include <cstdint>

// The headers of a recording file. All numbers are little-endian.
//
// File header, 32 bytes: magic (4; 0 until the recording is stopped), zero (4), duration in ms
// (8), session key as ASCII text padded with zero bytes (16).
class RecordFileHeader {
public:
    static constexpr int SIZE = 32;
    static constexpr uint32_t MAGIC = 0x77ABCDEF;
    static constexpr int KEY_SIZE = 16;

    void clear();
    // Copies at most KEY_SIZE - 1 characters, so the key always ends with a zero byte.
    void setKey(const char* text, int length);
    // Replaces the content of `out` with the 32 header bytes.
    void composeHeaderData(ByteArray& out) const;

    uint32_t magic = 0;
    uint64_t duration = 0;
    unsigned char key[KEY_SIZE] = {};
};

// Unit header, 24 bytes, in front of every unit's payload: type (1), zero (3), tag (2), zero (2),
// time stamp in ms since the recording's first picture (8), payload length (8).
class RecordUnitHeader {
public:
    static constexpr int SIZE = 24;
    // Unit types; COMPRESSED is added when the payload is a zlib stream.
    enum Type : unsigned char {
        CONTROL = 1,
        SCREEN = 2,
        AUDIO_CAPTURED = 4,
        AUDIO_PLAYED = 5,
        COMPRESSED = 0x10,
    };

    // Replaces the content of `out` with the 24 header bytes.
    void composeHeaderData(ByteArray& out) const;

    unsigned char type = 0;
    unsigned short tag = 0;
    uint64_t timeStamp = 0;
    uint64_t length = 0;
};
