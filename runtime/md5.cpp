/*
 * Computes MD5 digests incrementally: init sets the four state words and clears the counters,
 * update feeds bytes through a 64-byte buffer and runs transform on each full block, and finalize
 * pads the message, appends its bit length and writes the 16-byte digest. After finalize, further
 * updates are ignored until init is called again. The static calculate forms run one object over a
 * whole input and return the digest as 16 bytes, as 32 lower-case hex digits, or as Base64.
 */
#include "runtime/md5.h"

#include "runtime/base64.h"

#include <cstring>

namespace {

// floor(|sin(i + 1)| * 2^32) for i = 0..63.
const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Rotation amounts, indexed by round and by step modulo 4.
const int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n comes only from kShift, between 4 and 23, so neither shift reaches 32.
inline uint32_t rotl(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

// A 0x80 byte followed by zeros; finalize takes between 1 and 64 bytes of it.
const unsigned char kPadding[64] = {0x80};

} // namespace

MD5::MD5() {
    init();
}

// Also makes a finalized object usable again; returns itself so calls can be chained.
MD5& MD5::init() {
    state[0] = 0x67452301;
    state[1] = 0xefcdab89;
    state[2] = 0x98badcfe;
    state[3] = 0x10325476;
    bitCount[0] = bitCount[1] = 0;
    std::memset(buffer, 0, sizeof buffer);
    std::memset(digest, 0, sizeof digest);
    finalized = false;
    return *this;
}

void MD5::update(const unsigned char* data, int length) {
    if (finalized || !data || length <= 0)
        return;
    // The number of bytes already waiting in buffer: the byte count modulo 64.
    unsigned index = (bitCount[0] >> 3) & 0x3f;
    // The 64-bit bit count is held in two words: the low word gets length * 8 with carry, and the
    // high word the bits of length * 8 beyond 32.
    const uint32_t bits = static_cast<uint32_t>(length) << 3;
    bitCount[0] += bits;
    if (bitCount[0] < bits)
        ++bitCount[1];
    bitCount[1] += static_cast<uint32_t>(length) >> 29;

    const unsigned room = 64 - index;
    const unsigned total = static_cast<unsigned>(length);
    unsigned i = 0;
    // With 10 bytes waiting and 100 arriving, 54 complete the buffer and are transformed, no
    // further 64-byte block fits, and the last 46 bytes wait in buffer.
    if (total >= room) {
        std::memcpy(buffer + index, data, room);
        transform(buffer);
        for (i = room; i + 63 < total; i += 64)
            transform(data + i);
        index = 0;
    }
    std::memcpy(buffer + index, data + i, total - i);
}

void MD5::update(const char* text, int length) {
    if (!text)
        return;
    // -1 means the text ends at its first zero byte.
    if (length == -1)
        length = static_cast<int>(std::strlen(text));
    update(reinterpret_cast<const unsigned char*>(text), length);
}

void MD5::update(const ByteArray& data) {
    update(data.items, data.getCount());
}

void MD5::finalize() {
    if (finalized)
        return;
    unsigned char length[8];
    // The length is encoded before padding because the padding updates advance bitCount.
    encode(length, bitCount, 8);
    const unsigned index = (bitCount[0] >> 3) & 0x3f;
    // Brings the byte count to 56 modulo 64 so the 8 length bytes end a block: with 20 bytes
    // pending it adds 36, with 60 pending it adds 60.
    const unsigned padding = index < 56 ? 56 - index : 120 - index;
    update(kPadding, static_cast<int>(padding));
    update(length, 8);
    encode(digest, state, 16);
    // Clears the buffer of message bytes; digest is kept until init.
    std::memset(buffer, 0, sizeof buffer);
    finalized = true;
}

// Runs the 64 steps over one block: step i belongs to round i / 16, which picks the mixing
// function and the word order, so step 16 uses word (5 * 16 + 1) & 15 = 1 and step 32 uses word (3
// * 32 + 5) & 15 = 5.
void MD5::transform(const unsigned char block[64]) {
    uint32_t x[16];
    decode(x, block, 64);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i >> 4;
        uint32_t f;
        int k;
        switch (round) {
        case 0:
            f = (b & c) | (~b & d);
            k = i;
            break;
        case 1:
            f = (b & d) | (c & ~d);
            k = (5 * i + 1) & 15;
            break;
        case 2:
            f = b ^ c ^ d;
            k = (3 * i + 5) & 15;
            break;
        default:
            f = c ^ (b | ~d);
            k = (7 * i) & 15;
            break;
        }
        const uint32_t rotated = b + rotl(a + f + x[k] + kSine[i], kShift[round][i & 3]);
        // The four words shift places each step, so the new value always enters as b.
        a = d;
        d = c;
        c = b;
        b = rotated;
    }
    // The block's result is added into the running state, not assigned, chaining every block into
    // the next.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

// Writes words low byte first; length counts bytes and is a multiple of 4.
void MD5::encode(unsigned char* out, const uint32_t* in, int length) {
    for (int i = 0, j = 0; j < length; ++i, j += 4) {
        out[j] = static_cast<unsigned char>(in[i]);
        out[j + 1] = static_cast<unsigned char>(in[i] >> 8);
        out[j + 2] = static_cast<unsigned char>(in[i] >> 16);
        out[j + 3] = static_cast<unsigned char>(in[i] >> 24);
    }
}

// Reads words low byte first; length counts bytes and is a multiple of 4.
void MD5::decode(uint32_t* out, const unsigned char* in, int length) {
    for (int i = 0, j = 0; j < length; ++i, j += 4)
        out[i] = uint32_t(in[j]) | (uint32_t(in[j + 1]) << 8) | (uint32_t(in[j + 2]) << 16) |
                 (uint32_t(in[j + 3]) << 24);
}

void MD5::calculate(const unsigned char* data, int length, ByteArray& digest) {
    MD5 md5;
    md5.update(data, length);
    md5.finalize();
    // A longer digest array keeps its extra bytes; only the first 16 are overwritten.
    if (digest.getCount() < 16)
        digest.setCount(16);
    std::memcpy(digest.items, md5.digest, 16);
}

void MD5::calculate(const ByteArray& data, ByteArray& digest) {
    calculate(data.items, data.getCount(), digest);
}

void MD5::calculate(const char* text, ByteArray& digest) {
    // A null text hashes as empty input, since update ignores a null pointer.
    calculate(reinterpret_cast<const unsigned char*>(text),
              text ? static_cast<int>(std::strlen(text)) : 0, digest);
}

void MD5::calculate(const unsigned char* data, int length, String& text, bool hex) {
    MD5 md5;
    md5.update(data, length);
    md5.finalize();
    // Without hex, the 16 digest bytes are Base64-encoded into text.
    if (!hex) {
        Base64::encode(md5.digest, 16, text);
        return;
    }
    static const char digits[] = "0123456789abcdef";
    char buffer[32];
    // Each byte becomes two lower-case hex digits, high nibble first, giving 32 characters.
    for (int i = 0; i < 16; ++i) {
        buffer[2 * i] = digits[md5.digest[i] >> 4];
        buffer[2 * i + 1] = digits[md5.digest[i] & 15];
    }
    text.assign(buffer, 32);
}

String MD5::calculate(const unsigned char* data, int length, bool hex) {
    String text;
    calculate(data, length, text, hex);
    return text;
}

void MD5::calculate(const ByteArray& data, String& text, bool hex) {
    calculate(data.items, data.getCount(), text, hex);
}

String MD5::calculate(const ByteArray& data, bool hex) {
    return calculate(data.items, data.getCount(), hex);
}

void MD5::calculate(const char* text, String& out, bool hex) {
    calculate(reinterpret_cast<const unsigned char*>(text),
              text ? static_cast<int>(std::strlen(text)) : 0, out, hex);
}

String MD5::calculate(const char* text, bool hex) {
    String out;
    calculate(text, out, hex);
    return out;
}
