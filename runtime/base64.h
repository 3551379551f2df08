#pragma once

#include "runtime/array.h"
#include "runtime/inputstream.h"
#include "runtime/outputstream.h"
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

    class InputStream;
    class OutputStream;
};

// Encodes or decodes on the fly what it reads from its source, one group at a time. A source
// that delivers fewer bytes than a group before its end gets padding in the middle of the text.
// The source is never owned or closed; its exceptions pass through.
class Base64::InputStream : public ::InputStream {
public:
    InputStream() = default;
    // encode true: reads bytes and delivers their text; false: reads text and delivers bytes.
    InputStream(::InputStream* source, bool encode);

    void attach(::InputStream* source, bool encode);
    void detach() { source = nullptr; }
    void close() override {}

    // Read the source with its own time-out.
    int read() override;
    // Up to `length` characters or bytes; the count so far at the end of the source, 0 when
    // nothing was left (never -1).
    int read(unsigned char* buffer, int length) override;
    // The same, reading the source with the given time-out.
    int read(int ms) override;
    int read(unsigned char* buffer, int length, int ms) override;
    int64_t available() override;

    int readEncoding() { return readEncoding(kSourceTimeout); }
    int readDecoding() { return readDecoding(kSourceTimeout); }

private:
    static constexpr int kSourceTimeout = -2; // not a time-out: use the source's own
    int readEncoding(int ms);
    int readDecoding(int ms);
    int readSource(unsigned char* buffer, int length, int ms);

    ::InputStream* source = nullptr;
    bool encoding = false;
    int position = 0;
    ByteArray characters; // the current group of text, at most 4
    ByteArray bytes;      // the current group of bytes, at most 3
};

// Encodes or decodes what is written to it and writes the result to its target. A group is
// written once it is complete and the next byte comes, or at flush: flush an encoding filter once,
// at the end, since a flush in the middle writes a padded group there. The target is never owned
// or closed.
class Base64::OutputStream : public ::OutputStream {
public:
    OutputStream() = default;
    // encode true: encodes the bytes written; false: decodes the text written.
    OutputStream(::OutputStream* target, bool encode);
    ~OutputStream() override;

    void attach(::OutputStream* target, bool encode);
    void detach() { target = nullptr; }

    void write(unsigned char byte) override;
    void write(unsigned char* buffer, int length) override;
    void flush();
    void close() override { flush(); }

    void writeEncoding(unsigned char byte);
    void writeDecoding(unsigned char character);
    void flushEncoding();
    void flushDecoding();

private:
    ::OutputStream* target = nullptr;
    bool encoding = false;
    int pending = 0;
    unsigned char characters[4] = {};
    unsigned char bytes[3] = {};
};
