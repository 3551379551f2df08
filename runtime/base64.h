#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

// Base64 with the standard alphabet ("+", "/", "=" padding) in one unbroken line.
//
// Decoding is deliberately lenient, as the peers' texts expect: characters are reduced to seven
// bits and taken in groups of four without skipping or checking anything, a group whose fourth
// character is "=" ends the text, and a last group of fewer than four characters is dropped.
class Base64 {
public:
    Base64() = default;
    virtual ~Base64() = default;

    static const char s_encodeTable[65];
    // 0-63 for the alphabet, -1 for "=", -5 for tab, line feed, carriage return and blank, -9 for
    // everything else.
    static const int s_decodeTable[128];

    // Writes 4 x ceil(length / 3) characters, no terminating zero; `lineLength` is not used.
    static void encode(const unsigned char* data, int length, unsigned char* out, int lineLength);
    static void encode(const unsigned char* data, int length, ByteArray& out);
    static void encode(const unsigned char* data, int length, String& out);
    static void encode(const ByteArray& data, ByteArray& out);
    static void encode(const ByteArray& data, String& out);
    // The characters up to the terminating zero; a null text gives an empty result.
    static void encode(const char* text, ByteArray& out);
    static void encode(const char* text, String& out);

    static void decode(const unsigned char* text, int length, ByteArray& out);
    static void decode(const ByteArray& text, ByteArray& out);
    static void decode(const char* text, ByteArray& out);
    static void decode(const unsigned char* text, int length, String& out);
    static void decode(const ByteArray& text, String& out);
    static void decode(const char* text, String& out);

    // Sizes with line breaks of two characters every `lineLength` characters (when above 0).
    static int encodeSize(int length, int lineLength);
    static int decodeSize(int length, int lineLength);

    // One group: 3 bytes give four characters, 2 give three and "=", 1 gives two and "==";
    // any other count writes nothing.
    static void encode3to4(const unsigned char* bytes, int count, unsigned char* out);
    // One group of four characters to 1-3 bytes; returns the count.
    static int decode4to3(const unsigned char* text, unsigned char* out);
};
