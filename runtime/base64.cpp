/*
 * Converts between bytes and Base64 text, both for whole buffers and as stream filters. The
 * whole-buffer encoders size their output with encodeSize and fill it group by group with
 * encode3to4. Decoding sizes the output for the most bytes the text could give, fills it with
 * decode4to3 and then trims the count to what was produced. The stream classes keep one group in
 * hand: InputStream pulls a new group from its source once the last one is used up, and
 * OutputStream gathers what is written until a group is full and sends it on the next write or at
 * flush. Both filters choose encoding or decoding at attach and branch on that flag in every call.
 */
#include "runtime/base64.h"

#include <cstring>

namespace {

// Marker values of the decode table, all below 0 so they never collide with the alphabet values
// 0-63; the decoders do not test them but feed them into the bit arithmetic like any other value.
constexpr int kPad = -1;
constexpr int kBlank = -5;
constexpr int kOther = -9;

// Masks the top bit the same way the table lookup does, so the byte 0xBD also counts as padding.
constexpr bool isPad(unsigned char c) {
    return (c & 0x7f) == '=';
}

// Longest input whose text still fits an int.
constexpr int kMaxEncodable = (0x7fffffff / 4) * 3;

} // namespace

const char Base64::s_encodeTable[65] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const int Base64::s_decodeTable[128] = {
    // 0x00
    kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, //
    kOther, kBlank, kBlank, kOther, kOther, kBlank, kOther, kOther, //
    // 0x10
    kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, //
    kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, //
    // 0x20: blank, then "+" = 62 and "/" = 63
    kBlank, kOther, kOther, kOther, kOther, kOther, kOther, kOther, //
    kOther, kOther, kOther, 62, kOther, kOther, kOther, 63,         //
    // 0x30: digits 52-61, "=" padding
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, kOther, kOther, kOther, kPad, kOther, kOther, //
    // 0x40: A-O
    kOther, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, //
    // 0x50: P-Z
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, kOther, kOther, kOther, kOther, kOther, //
    // 0x60: a-o
    kOther, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, //
    // 0x70: p-z
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, kOther, kOther, kOther, kOther, kOther, //
};

// Splits the 24 bits of the group into four 6-bit table indices, with missing bytes counting as
// zero; "Man" (0x4D 0x61 0x6E) gives indices 19, 22, 5, 46, that is "TWFu", and "M" alone gives 19
// and 16, "TQ", followed by "==".
void Base64::encode3to4(const unsigned char* bytes, int count, unsigned char* out) {
    if (count < 1 || count > 3)
        return;
    const unsigned b0 = bytes[0];
    const unsigned b1 = count > 1 ? bytes[1] : 0;
    const unsigned b2 = count > 2 ? bytes[2] : 0;
    out[0] = static_cast<unsigned char>(s_encodeTable[b0 >> 2]);
    out[1] = static_cast<unsigned char>(s_encodeTable[((b0 & 0x03) << 4) | (b1 >> 4)]);
    out[2] =
        count > 1 ? static_cast<unsigned char>(s_encodeTable[((b1 & 0x0f) << 2) | (b2 >> 6)]) : '=';
    out[3] = count > 2 ? static_cast<unsigned char>(s_encodeTable[b2 & 0x3f]) : '=';
}

// Every character takes part with its table value, whatever it is; the arithmetic is unsigned so
// the negative values of characters outside the alphabet give defined bits (the low eight bits
// that two's complement would give).
int Base64::decode4to3(const unsigned char* text, unsigned char* out) {
    const unsigned a = static_cast<unsigned>(s_decodeTable[text[0] & 0x7f]);
    const unsigned b = static_cast<unsigned>(s_decodeTable[text[1] & 0x7f]);
    const unsigned c = static_cast<unsigned>(s_decodeTable[text[2] & 0x7f]);
    const unsigned d = static_cast<unsigned>(s_decodeTable[text[3] & 0x7f]);
    // For "TWFu" the values are 19, 22, 5, 46: out[0] = 76 | 1 = 0x4D, out[1] = 352 | 1 cut to
    // eight bits = 0x61, out[2] = 320 | 46 cut to eight bits = 0x6E.
    out[0] = static_cast<unsigned char>((a << 2) | ((b & 0x3f) >> 4));
    // An "=" in the third place ends the group after one byte whatever the fourth character is;
    // only an "=" in the fourth place yields two bytes.
    if (isPad(text[2]))
        return 1;
    out[1] = static_cast<unsigned char>((b << 4) | ((c & 0x3f) >> 2));
    if (isPad(text[3]))
        return 2;
    out[2] = static_cast<unsigned char>(((c & 0x3f) << 6) | (d & 0x3f));
    return 3;
}

// Each full group of three goes straight to `out`; the remainder of 0, 1 or 2 bytes goes through
// encode3to4 once more, which writes nothing for 0. `out` needs room for encodeSize(length, 0)
// characters, and nothing here checks that.
void Base64::encode(const unsigned char* data, int length, unsigned char* out, int) {
    if (!data || length <= 0 || !out)
        return;
    int i = 0;
    for (; i + 3 <= length; i += 3, out += 4)
        encode3to4(data + i, 3, out);
    encode3to4(data + i, length - i, out);
}

void Base64::encode(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    // Input above kMaxEncodable would need more characters than an int can count, so it leaves
    // `out` empty rather than truncated.
    if (!data || length <= 0 || length > kMaxEncodable)
        return;
    // Without line breaks the size is exactly four characters per started group, e.g. 5 bytes give
    // (5 + 2) / 3 × 4 = 8, so the count needs no trimming afterwards.
    out.setCount(encodeSize(length, 0));
    encode(data, length, out.items, 0);
}

void Base64::encode(const unsigned char* data, int length, String& out) {
    // Goes through a byte array so the String receives the whole text in one assign.
    ByteArray text;
    encode(data, length, text);
    out.assign(reinterpret_cast<const char*>(text.items), text.getCount());
}

void Base64::encode(const ByteArray& data, ByteArray& out) {
    encode(data.items, data.getCount(), out);
}

void Base64::encode(const ByteArray& data, String& out) {
    encode(data.items, data.getCount(), out);
}

void Base64::encode(const char* text, ByteArray& out) {
    encode(reinterpret_cast<const unsigned char*>(text),
           text ? static_cast<int>(std::strlen(text)) : 0, out);
}

void Base64::encode(const char* text, String& out) {
    encode(reinterpret_cast<const unsigned char*>(text),
           text ? static_cast<int>(std::strlen(text)) : 0, out);
}

void Base64::decode(const unsigned char* text, int length, ByteArray& out) {
    out.clear();
    // Fewer than four characters cannot hold one group, so they give an empty result; a null text
    // takes this path too.
    if (!text || length < 4)
        return;
    // Sized for the most bytes the whole groups could give; padding and the trailing partial
    // group, which is never read, leave fewer. E.g. "TWE=" reserves 3, decode4to3 returns 2 ("Ma")
    // and the loop stops at the "=" in the fourth place.
    out.setCount(decodeSize(length, 0));
    int produced = 0;
    for (int i = 0; i + 4 <= length; i += 4) {
        produced += decode4to3(text + i, out.items + produced);
        if (isPad(text[i + 3]))
            break;
    }
    out.setCount(produced);
}

void Base64::decode(const ByteArray& text, ByteArray& out) {
    decode(text.items, text.getCount(), out);
}

void Base64::decode(const char* text, ByteArray& out) {
    decode(reinterpret_cast<const unsigned char*>(text),
           text ? static_cast<int>(std::strlen(text)) : 0, out);
}

void Base64::decode(const unsigned char* text, int length, String& out) {
    ByteArray bytes;
    decode(text, length, bytes);
    out.assign(reinterpret_cast<const char*>(bytes.items), bytes.getCount());
}

void Base64::decode(const ByteArray& text, String& out) {
    decode(text.items, text.getCount(), out);
}

void Base64::decode(const char* text, String& out) {
    decode(reinterpret_cast<const unsigned char*>(text),
           text ? static_cast<int>(std::strlen(text)) : 0, out);
}

int Base64::encodeSize(int length, int lineLength) {
    if (length <= 0)
        return 0;
    // Computed in 64 bits because length + 2 and the product by 4 can leave the int range; the
    // result is then capped at the largest int.
    long long size = (length + 2LL) / 3 * 4;
    // One two-character break per full line of whole-group text: 100 bytes with lineLength 76 give
    // 136 characters plus 2 × (132 / 76) = 2, so 138.
    if (lineLength > 0)
        size += 2 * ((length / 3) * 4LL / lineLength);
    return size > 0x7fffffff ? 0x7fffffff : static_cast<int>(size);
}

int Base64::decodeSize(int length, int) {
    // An upper bound: it assumes every group yields three bytes, gives nothing for a trailing
    // partial group and ignores line breaks.
    return length / 4 * 3;
}

Base64::InputStream::InputStream(::InputStream* source, bool encode) {
    attach(source, encode);
}

// Resets the position and both group buffers, so a reattached filter never serves what was left of
// the previous source's group.
void Base64::InputStream::attach(::InputStream* from, bool encode) {
    source = from;
    encoding = encode;
    position = 0;
    characters.clear();
    bytes.clear();
}

int Base64::InputStream::readSource(unsigned char* buffer, int length, int ms) {
    if (!source)
        return -1;
    // kSourceTimeout selects the source's read without a time-out. A count above what was asked is
    // treated like the end, so the group buffers are never overrun.
    const int count =
        ms == kSourceTimeout ? source->read(buffer, length) : source->read(buffer, length, ms);
    return count > length ? -1 : count;
}

int Base64::InputStream::readEncoding(int ms) {
    if (position >= characters.getCount()) {
        unsigned char group[3];
        const int count = readSource(group, 3, ms);
        if (count <= 0)
            return -1; // end of the source, or nothing came to encode
        // readSource gives 1-3 bytes here, so encode3to4 always fills all four slots; a short read
        // before the end still yields a padded group.
        characters.setCount(4);
        encode3to4(group, count, characters.items);
        position = 0;
    }
    return characters[position++];
}

int Base64::InputStream::readDecoding(int ms) {
    if (position >= bytes.getCount()) {
        unsigned char group[4];
        const int count = readSource(group, 4, ms);
        if (count <= 0)
            return -1;
        // A short group is padded with "=" so decode4to3 yields what it can: one or two characters
        // give one byte, three give two.
        for (int i = count; i < 4; ++i)
            group[i] = '=';
        // The count is first raised to the most a group can give, then cut to what decode4to3
        // produced.
        bytes.setCount(3);
        bytes.setCount(decode4to3(group, bytes.items));
        position = 0;
    }
    return bytes[position++];
}

int Base64::InputStream::read() {
    return encoding ? readEncoding(kSourceTimeout) : readDecoding(kSourceTimeout);
}

int Base64::InputStream::read(int ms) {
    return encoding ? readEncoding(ms) : readDecoding(ms);
}

int Base64::InputStream::read(unsigned char* buffer, int length) {
    return read(buffer, length, kSourceTimeout);
}

int Base64::InputStream::read(unsigned char* buffer, int length, int ms) {
    int count = 0;
    // One character or byte per step; the source is read only when the current group is used up,
    // and the first -1 stops the loop with what was gathered so far.
    while (count < length) {
        const int next = encoding ? readEncoding(ms) : readDecoding(ms);
        if (next < 0)
            break;
        buffer[count++] = static_cast<unsigned char>(next);
    }
    return count;
}

int64_t Base64::InputStream::available() {
    const int64_t a = source ? source->available() : 0;
    // An estimate from the source's count: encoding rounds up to whole groups (5 bytes give 8
    // characters), decoding counts only whole groups at three bytes each without subtracting
    // padding; the unread rest of the current group is added.
    if (encoding)
        return (a + 2) / 3 * 4 + (characters.getCount() - position);
    return a / 4 * 3 + (bytes.getCount() - position);
}

Base64::OutputStream::OutputStream(::OutputStream* target, bool encode) {
    attach(target, encode);
}

Base64::OutputStream::~OutputStream() {
    // A target that fails now has no one left to tell.
    try {
        flush();
    } catch (...) {
    }
}

void Base64::OutputStream::attach(::OutputStream* to, bool encode) {
    target = to;
    encoding = encode;
    // Resetting `pending` discards a partly gathered group without writing it to any target.
    pending = 0;
}

void Base64::OutputStream::write(unsigned char byte) {
    if (encoding)
        writeEncoding(byte);
    else
        writeDecoding(byte);
}

void Base64::OutputStream::write(unsigned char* buffer, int length) {
    for (int i = 0; i < length; ++i)
        write(buffer[i]);
}

void Base64::OutputStream::flush() {
    if (encoding)
        flushEncoding();
    else
        flushDecoding();
}

void Base64::OutputStream::writeEncoding(unsigned char byte) {
    if (pending == 3)
        flushEncoding();
    bytes[pending++] = byte;
}

void Base64::OutputStream::writeDecoding(unsigned char character) {
    if (pending == 4)
        flushDecoding();
    characters[pending++] = character;
}

void Base64::OutputStream::flushEncoding() {
    const int count = pending;
    // `pending` is cleared before the target is called, so a target that throws is not handed the
    // same group again by a later flush or by the destructor.
    pending = 0;
    if (count < 1 || count > 3)
        return;
    encode3to4(bytes, count, characters);
    if (target)
        target->write(characters, 4);
}

void Base64::OutputStream::flushDecoding() {
    const int count = pending;
    pending = 0;
    if (count < 1)
        return;
    // Missing characters become "=" so a partial group still decodes: one or two characters give
    // one byte, three give two.
    for (int i = count; i < 4; ++i)
        characters[i] = '=';
    const int decoded = decode4to3(characters, bytes);
    if (target)
        target->write(bytes, decoded);
}
