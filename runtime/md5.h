#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

#include <cstdint>

// MD5 message digest (RFC 1321). The one-call `calculate` forms are what the rest of the program
// uses: the raw 16 bytes for keys, the lower-case hexadecimal text for the web service and the
// Digest authentications.
class MD5 {
public:
    MD5();

    MD5& init();
    void update(const unsigned char* data, int length);
    // A length of -1 takes the text up to its terminating zero.
    void update(const char* text, int length);
    void update(const ByteArray& data);
    void finalize();

    // Raw digest: an array shorter than 16 grows to 16; a longer one keeps its length.
    static void calculate(const unsigned char* data, int length, ByteArray& digest);
    static void calculate(const ByteArray& data, ByteArray& digest);
    static void calculate(const char* text, ByteArray& digest);

    // Text forms: with `hex` the 32 lower-case hexadecimal digits, otherwise the Base64 text of
    // the 16 bytes. The text replaces what `text` held. A null text counts as empty.
    static void calculate(const unsigned char* data, int length, String& text, bool hex);
    static String calculate(const unsigned char* data, int length, bool hex);
    static void calculate(const ByteArray& data, String& text, bool hex);
    static String calculate(const ByteArray& data, bool hex);
    static void calculate(const char* text, String& out, bool hex);
    static String calculate(const char* text, bool hex);

    // Valid after finalize().
    unsigned char digest[16] = {};

private:
    void transform(const unsigned char block[64]);
    static void encode(unsigned char* out, const uint32_t* in, int length);
    static void decode(uint32_t* out, const unsigned char* in, int length);

    uint32_t state[4];
    uint32_t bitCount[2];
    unsigned char buffer[64];
    bool finalized = false;
};
