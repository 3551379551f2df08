/*
 * Implements the Rijndael cipher two ways: through libcrypto EVP contexts for 16-byte blocks, and
 * through table-driven rounds built at compile time for every block size. makeKey must run first;
 * it builds the forward and inverse round-key schedules, opens the contexts where it can, and
 * resets the chain. encryptBlock and decryptBlock choose between a context, the unrolled 4-column
 * rounds and the general rounds. The mode wrappers add CBC or CFB chaining around them, and
 * encrypt, decrypt and the raw block forms drive those wrappers over a buffer, sending whole ECB
 * runs straight to a context.
 */
#include "runtime/aes.h"

#include <openssl/evp.h>

#include <climits>
#include <cstring>

namespace {

// The cipher's tables, derived at compile time from arithmetic in GF(2^8) with the Rijndael
// polynomial x^8 + x^4 + x^3 + x + 1, so no hand-typed constant can be wrong.
struct Tables {
    // Forward S-box and its inverse, plus the field's exponent and logarithm tables used to
    // compute inverses.
    std::array<uint8_t, 256> S{}, Si{}, alog{}, log{};
    // T1 to T4 fold SubBytes and MixColumns together for one row position each; T5 to T8 do the
    // same with the inverse S-box and InvMixColumns.
    std::array<uint32_t, 256> T1{}, T2{}, T3{}, T4{}, T5{}, T6{}, T7{}, T8{};
    // U1 to U4 apply InvMixColumns alone, with no substitution, and serve only to transform
    // decryption round keys.
    std::array<uint32_t, 256> U1{}, U2{}, U3{}, U4{};
    // Thirty covers the largest schedule, 4-word keys with 8-word blocks, where i / nk reaches 29
    // and so the index reaches 28.
    std::array<uint8_t, 30> rcon{};
};

// Multiplies by x in the field: shift left and, when the top bit falls off, reduce by the
// polynomial's low byte; xtime(0x80) gives 0x1b.
constexpr uint8_t xtime(uint8_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

// Shift-and-add multiplication: each set bit of b adds (xors) the matching doubling of a, so
// mul(a, 3) is a ^ xtime(a).
constexpr uint8_t mul(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

// Big-endian, b0 in the top byte, matching load32.
constexpr uint32_t pack(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | b3;
}

// n is only 1 to 4 here, so neither shift reaches 8.
constexpr uint8_t rotl8(uint8_t x, int n) {
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr Tables buildTables() {
    Tables t{};
    // 3 generates the multiplicative group, so alog/log turn products into sums.
    uint8_t x = 1;
    // x ^ xtime(x) is x times 3, so alog[i] holds 3 to the power i. After 255 steps it comes back
    // to 1, and alog[255] = 1 is what the inverse below reads for i = 1.
    for (int i = 0; i < 256; ++i) {
        t.alog[i] = x;
        x = static_cast<uint8_t>(x ^ xtime(x));
    }
    // Only 255 entries, since a 256th pass would overwrite log[1] with 255; log[0] stays unused
    // because zero is handled apart.
    for (int i = 0; i < 255; ++i)
        t.log[t.alog[i]] = static_cast<uint8_t>(i);

    for (int i = 0; i < 256; ++i) {
        // The inverse is 3^(255 - log i); zero has none and maps to zero. The affine step that
        // follows xors four rotations and the constant.
        uint8_t inverse = i ? t.alog[255 - t.log[i]] : 0;
        uint8_t s = static_cast<uint8_t>(inverse ^ rotl8(inverse, 1) ^ rotl8(inverse, 2) ^
                                         rotl8(inverse, 3) ^ rotl8(inverse, 4) ^ 0x63);
        t.S[i] = s;
        // Filled by swapping index and value, which undoes S because S is a permutation.
        t.Si[s] = static_cast<uint8_t>(i);
    }

    for (int i = 0; i < 256; ++i) {
        uint8_t s = t.S[i];
        uint8_t s2 = mul(s, 2), s3 = mul(s, 3);
        // Each entry is one MixColumns column applied to a substituted byte: multiples 2, 1, 1, 3,
        // rotated one byte per table, so a round costs four lookups and xors per column.
        t.T1[i] = pack(s2, s, s, s3);
        t.T2[i] = pack(s3, s2, s, s);
        t.T3[i] = pack(s, s3, s2, s);
        t.T4[i] = pack(s, s, s3, s2);

        uint8_t si = t.Si[i];
        // 14, 9, 13 and 11 are InvMixColumns' coefficients, here applied to the inverse S-box
        // value.
        uint8_t e = mul(si, 14), n = mul(si, 9), d = mul(si, 13), b = mul(si, 11);
        t.T5[i] = pack(e, n, d, b);
        t.T6[i] = pack(b, e, n, d);
        t.T7[i] = pack(d, b, e, n);
        t.T8[i] = pack(n, d, b, e);

        // The same coefficients on the raw byte give the U tables, for round keys that need no
        // substitution.
        uint8_t v = static_cast<uint8_t>(i);
        e = mul(v, 14), n = mul(v, 9), d = mul(v, 13), b = mul(v, 11);
        t.U1[i] = pack(e, n, d, b);
        t.U2[i] = pack(b, e, n, d);
        t.U3[i] = pack(d, b, e, n);
        t.U4[i] = pack(n, d, b, e);
    }

    // Successive doublings of 1 in the field.
    uint8_t r = 1;
    for (auto& c : t.rcon) {
        c = r;
        r = xtime(r);
    }
    return t;
}

// Evaluated at compile time; the assertion checks entries of both boxes, so a slip in the
// derivation fails the build.
constexpr Tables kTables = buildTables();
static_assert(kTables.S[0x00] == 0x63 && kTables.S[0x53] == 0xed && kTables.Si[0x63] == 0x00,
              "S-box does not match the cipher's definition");

// The first input byte lands in the top byte, which the tables index with >> 24.
inline uint32_t load32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

inline void store32(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// Substitutes all four bytes of a word, for the key schedule.
inline uint32_t subWord(uint32_t w) {
    const auto& S = kTables.S;
    return pack(S[w >> 24], S[(w >> 16) & 0xff], S[(w >> 8) & 0xff], S[w & 0xff]);
}

// Maps a column count of 6 or 8 to its row of sm_shifts, and 4 to the first row; any other count
// falls to the 8-column row.
inline int shiftRow(int nb) {
    return nb == 4 ? 0 : nb == 6 ? 1 : 2;
}

// Stands in for a null chain in makeKey; MAX_BLOCK_SIZE bytes cover every block size.
const unsigned char kZeroChain[AES::MAX_BLOCK_SIZE] = {};

} // namespace

// The rounds read these class copies of the compile-time tables.
const std::array<uint8_t, 256> AES::sm_S = kTables.S;
const std::array<uint8_t, 256> AES::sm_Si = kTables.Si;
const std::array<uint32_t, 256> AES::sm_T1 = kTables.T1;
const std::array<uint32_t, 256> AES::sm_T2 = kTables.T2;
const std::array<uint32_t, 256> AES::sm_T3 = kTables.T3;
const std::array<uint32_t, 256> AES::sm_T4 = kTables.T4;
const std::array<uint32_t, 256> AES::sm_T5 = kTables.T5;
const std::array<uint32_t, 256> AES::sm_T6 = kTables.T6;
const std::array<uint32_t, 256> AES::sm_T7 = kTables.T7;
const std::array<uint32_t, 256> AES::sm_T8 = kTables.T8;
const std::array<uint32_t, 256> AES::sm_U1 = kTables.U1;
const std::array<uint32_t, 256> AES::sm_U2 = kTables.U2;
const std::array<uint32_t, 256> AES::sm_U3 = kTables.U3;
const std::array<uint32_t, 256> AES::sm_U4 = kTables.U4;
const std::array<uint8_t, 256> AES::sm_alog = kTables.alog;
const std::array<uint8_t, 256> AES::sm_log = kTables.log;
const std::array<uint8_t, 30> AES::sm_rcon = kTables.rcon;
// Row shifts for 4, 6 and 8 columns.
const int AES::sm_shifts[3][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 3, 4}};
const unsigned char* const AES::s_nullChain = kZeroChain;

AES::AES() = default;

// Members start at their defaults, so the assignment's freeContexts finds null contexts and frees
// nothing.
AES::AES(const AES& other) {
    *this = other;
}

AES& AES::operator=(const AES& other) {
    // Self-assignment would free the very contexts it is about to copy.
    if (this == &other)
        return *this;
    keySet = other.keySet;
    mode = other.mode;
    std::memcpy(encryptKeys, other.encryptKeys, sizeof encryptKeys);
    std::memcpy(decryptKeys, other.decryptKeys, sizeof decryptKeys);
    keyLength = other.keyLength;
    blockSize = other.blockSize;
    rounds = other.rounds;
    std::memcpy(lastBlock, other.lastBlock, sizeof lastBlock);
    std::memcpy(initialChain, other.initialChain, sizeof initialChain);
    std::memcpy(chain, other.chain, sizeof chain);
    // Drops this object's own contexts before taking copies, so none leaks.
    freeContexts();
    // Contexts are copied only as a pair; when a copy fails, this object keeps none and runs on
    // the table rounds with the copied schedule.
    if (other.encryptContext && other.decryptContext) {
        encryptContext = EVP_CIPHER_CTX_new();
        decryptContext = EVP_CIPHER_CTX_new();
        if (!encryptContext || !decryptContext ||
            EVP_CIPHER_CTX_copy(encryptContext, other.encryptContext) != 1 ||
            EVP_CIPHER_CTX_copy(decryptContext, other.decryptContext) != 1)
            freeContexts(); // the table rounds give the same bytes
    }
    return *this;
}

AES::~AES() {
    freeContexts();
}

bool AES::makeContexts(const unsigned char* key) {
    freeContexts();
    // makeKey admits only 16, 24 or 32, so the last branch is the 32-byte key.
    const EVP_CIPHER* cipher = keyLength == 16   ? EVP_aes_128_ecb()
                               : keyLength == 24 ? EVP_aes_192_ecb()
                                                 : EVP_aes_256_ecb();
    // One context per direction, keyed once and reused by every later call; no IV is passed
    // because ECB takes none.
    encryptContext = EVP_CIPHER_CTX_new();
    decryptContext = EVP_CIPHER_CTX_new();
    // Padding off: whole blocks only, our own zero padding stays as it is on the wire.
    if (!encryptContext || !decryptContext ||
        EVP_CipherInit_ex(encryptContext, cipher, nullptr, key, nullptr, 1) != 1 ||
        EVP_CipherInit_ex(decryptContext, cipher, nullptr, key, nullptr, 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(encryptContext, 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(decryptContext, 0) != 1) {
        // Any failure frees both, so callers see either two usable contexts or none.
        freeContexts();
        return false;
    }
    return true;
}

void AES::freeContexts() {
    // EVP_CIPHER_CTX_free wipes the key schedule it held.
    EVP_CIPHER_CTX_free(encryptContext);
    EVP_CIPHER_CTX_free(decryptContext);
    // Nulling makes a second call harmless and lets the block functions fall back to the tables.
    encryptContext = nullptr;
    decryptContext = nullptr;
}

void AES::runContext(evp_cipher_ctx_st* context, const unsigned char* in, unsigned char* out,
                     int length) {
    int written = 0;
    // ECB without padding takes whole blocks and cannot fail on them.
    EVP_CipherUpdate(context, out, &written, in, length);
}

bool AES::makeKey(const unsigned char* key, int keyLength, int blockSize,
                  const unsigned char* chain) {
    auto validSize = [](int n) { return n == 16 || n == 24 || n == 32; };
    // A refused call also drops the old key and contexts, so no earlier key stays in use.
    if (!key || !validSize(keyLength) || !validSize(blockSize)) {
        keySet = false;
        freeContexts();
        return false;
    }
    this->keyLength = keyLength;
    this->blockSize = blockSize;
    // Only blockSize bytes of the chain are read.
    std::memcpy(initialChain, chain ? chain : s_nullChain, static_cast<size_t>(blockSize));
    std::memcpy(this->chain, initialChain, static_cast<size_t>(blockSize));

    const int nk = keyLength / 4, nb = blockSize / 4;
    // The larger of key and block words sets the rounds: a 16-byte key and block give 10, and a
    // 32-byte key gives 14, MAX_ROUNDS.
    rounds = 6 + (nk > nb ? nk : nb);
    // Cleared so a shorter schedule keeps no words of an earlier, longer one.
    std::memset(encryptKeys, 0, sizeof encryptKeys);
    std::memset(decryptKeys, 0, sizeof decryptKeys);

    // One key word per column per round plus the initial key: 4 columns and 10 rounds need 44
    // words; w holds the largest case, 8 columns times 15.
    const int total = nb * (rounds + 1);
    uint32_t w[(MAX_ROUNDS + 1) * 8];
    for (int i = 0; i < nk; ++i)
        w[i] = load32(key + 4 * i);
    // Every nk-th word is rotated, substituted and xored with a round constant; keys over six
    // words also substitute the word four past each boundary.
    for (int i = nk; i < total; ++i) {
        uint32_t temp = w[i - 1];
        if (i % nk == 0)
            temp = subWord((temp << 8) | (temp >> 24)) ^ (uint32_t(sm_rcon[i / nk - 1]) << 24);
        else if (nk > 6 && i % nk == 4)
            temp = subWord(temp);
        w[i] = w[i - nk] ^ temp;
    }
    // Round r takes nb consecutive words; any columns beyond nb stay zero.
    for (int r = 0; r <= rounds; ++r)
        for (int j = 0; j < nb; ++j)
            encryptKeys[r][j] = w[r * nb + j];

    // Equivalent inverse cipher: the round keys in reverse order, the inner ones passed through
    // the inverse column mixing so decryption runs with the same table structure.
    for (int r = 0; r <= rounds; ++r) {
        for (int j = 0; j < nb; ++j) {
            // Decryption round r uses encryption round rounds - r; the first and last keys stay as
            // they are, since those rounds have no column mixing to undo.
            uint32_t k = encryptKeys[rounds - r][j];
            if (r > 0 && r < rounds)
                k = sm_U1[k >> 24] ^ sm_U2[(k >> 16) & 0xff] ^ sm_U3[(k >> 8) & 0xff] ^
                    sm_U4[k & 0xff];
            decryptKeys[r][j] = k;
        }
    }
    // A false return from makeContexts leaves no contexts, and the block functions then use the
    // tables. Other block sizes drop any context left from an earlier 16-byte key.
    if (blockSize == 16)
        makeContexts(key);
    else
        freeContexts();
    keySet = true;
    return true;
}

void AES::resetChain() {
    // Before any key blockSize is -1, and there is nothing to copy.
    if (blockSize > 0)
        std::memcpy(chain, initialChain, static_cast<size_t>(blockSize));
}

void AES::encryptBlock(const unsigned char* in, unsigned char* out) {
    // A context exists only after a 16-byte block key, so length 16 is right; without one, 4
    // columns use the unrolled rounds and wider blocks the general rounds.
    if (encryptContext)
        runContext(encryptContext, in, out, 16);
    else if (blockSize == 16)
        DefEncryptBlock(in, out);
    else
        encryptRounds(in, out);
}

void AES::decryptBlock(const unsigned char* in, unsigned char* out) {
    if (decryptContext)
        runContext(decryptContext, in, out, 16);
    else if (blockSize == 16)
        DefDecryptBlock(in, out);
    else
        decryptRounds(in, out);
}

// One output column of a round: each table takes one byte row from a different input column, and
// the round key word is xored in.
#define PANDELLO_AES_ROUND(T1, T2, T3, T4, a, b, c, d, k)                                          \
    (T1[(a) >> 24] ^ T2[((b) >> 16) & 0xff] ^ T3[((c) >> 8) & 0xff] ^ T4[(d)&0xff] ^ (k))

void AES::DefEncryptBlock(const unsigned char* in, unsigned char* out) {
    const auto& T1 = sm_T1;
    const auto& T2 = sm_T2;
    const auto& T3 = sm_T3;
    const auto& T4 = sm_T4;
    const uint32_t(*k)[8] = encryptKeys;
    uint32_t a0 = load32(in) ^ k[0][0];
    uint32_t a1 = load32(in + 4) ^ k[0][1];
    uint32_t a2 = load32(in + 8) ^ k[0][2];
    uint32_t a3 = load32(in + 12) ^ k[0][3];
    // Column j takes rows 1, 2 and 3 from columns j+1, j+2 and j+3, which is ShiftRows for 4
    // columns.
    for (int r = 1; r < rounds; ++r) {
        uint32_t t0 = PANDELLO_AES_ROUND(T1, T2, T3, T4, a0, a1, a2, a3, k[r][0]);
        uint32_t t1 = PANDELLO_AES_ROUND(T1, T2, T3, T4, a1, a2, a3, a0, k[r][1]);
        uint32_t t2 = PANDELLO_AES_ROUND(T1, T2, T3, T4, a2, a3, a0, a1, k[r][2]);
        uint32_t t3 = PANDELLO_AES_ROUND(T1, T2, T3, T4, a3, a0, a1, a2, k[r][3]);
        a0 = t0, a1 = t1, a2 = t2, a3 = t3;
    }
    // The last round has no MixColumns, so bytes go straight through S with the same row shifts
    // and the final key.
    const auto& S = sm_S;
    const uint32_t* last = k[rounds];
    store32(out,
            pack(S[a0 >> 24], S[(a1 >> 16) & 0xff], S[(a2 >> 8) & 0xff], S[a3 & 0xff]) ^ last[0]);
    store32(out + 4,
            pack(S[a1 >> 24], S[(a2 >> 16) & 0xff], S[(a3 >> 8) & 0xff], S[a0 & 0xff]) ^ last[1]);
    store32(out + 8,
            pack(S[a2 >> 24], S[(a3 >> 16) & 0xff], S[(a0 >> 8) & 0xff], S[a1 & 0xff]) ^ last[2]);
    store32(out + 12,
            pack(S[a3 >> 24], S[(a0 >> 16) & 0xff], S[(a1 >> 8) & 0xff], S[a2 & 0xff]) ^ last[3]);
}

void AES::DefDecryptBlock(const unsigned char* in, unsigned char* out) {
    const auto& T5 = sm_T5;
    const auto& T6 = sm_T6;
    const auto& T7 = sm_T7;
    const auto& T8 = sm_T8;
    // The inverse schedule lets decryption run with the same round shape as encryption.
    const uint32_t(*k)[8] = decryptKeys;
    uint32_t a0 = load32(in) ^ k[0][0];
    uint32_t a1 = load32(in + 4) ^ k[0][1];
    uint32_t a2 = load32(in + 8) ^ k[0][2];
    uint32_t a3 = load32(in + 12) ^ k[0][3];
    for (int r = 1; r < rounds; ++r) {
        // Inverse ShiftRows runs the other way: column j takes rows 1, 2 and 3 from columns j-1,
        // j-2 and j-3, so a0 pairs with a3, a2 and a1.
        uint32_t t0 = PANDELLO_AES_ROUND(T5, T6, T7, T8, a0, a3, a2, a1, k[r][0]);
        uint32_t t1 = PANDELLO_AES_ROUND(T5, T6, T7, T8, a1, a0, a3, a2, k[r][1]);
        uint32_t t2 = PANDELLO_AES_ROUND(T5, T6, T7, T8, a2, a1, a0, a3, k[r][2]);
        uint32_t t3 = PANDELLO_AES_ROUND(T5, T6, T7, T8, a3, a2, a1, a0, k[r][3]);
        a0 = t0, a1 = t1, a2 = t2, a3 = t3;
    }
    // The final round goes through the inverse S-box with the same reversed shifts.
    const auto& Si = sm_Si;
    const uint32_t* last = k[rounds];
    store32(out, pack(Si[a0 >> 24], Si[(a3 >> 16) & 0xff], Si[(a2 >> 8) & 0xff], Si[a1 & 0xff]) ^
                     last[0]);
    store32(out + 4,
            pack(Si[a1 >> 24], Si[(a0 >> 16) & 0xff], Si[(a3 >> 8) & 0xff], Si[a2 & 0xff]) ^
                last[1]);
    store32(out + 8,
            pack(Si[a2 >> 24], Si[(a1 >> 16) & 0xff], Si[(a0 >> 8) & 0xff], Si[a3 & 0xff]) ^
                last[2]);
    store32(out + 12,
            pack(Si[a3 >> 24], Si[(a2 >> 16) & 0xff], Si[(a1 >> 8) & 0xff], Si[a0 & 0xff]) ^
                last[3]);
}

// General round loop for 6 and 8 columns (and, equally valid, for 4).
void AES::encryptRounds(const unsigned char* in, unsigned char* out) {
    const int nb = blockSize / 4;
    // Column j reads row k from column (j + shift[k]) mod nb; with 8 columns the shifts 1, 3 and 4
    // make column 0 read rows from columns 1, 3 and 4.
    const int* shift = sm_shifts[shiftRow(nb)];
    const int s1 = shift[1], s2 = shift[2], s3 = shift[3];
    uint32_t a[8], t[8];
    for (int j = 0; j < nb; ++j)
        a[j] = load32(in + 4 * j) ^ encryptKeys[0][j];
    for (int r = 1; r < rounds; ++r) {
        for (int j = 0; j < nb; ++j)
            t[j] = PANDELLO_AES_ROUND(sm_T1, sm_T2, sm_T3, sm_T4, a[j], a[(j + s1) % nb],
                                      a[(j + s2) % nb], a[(j + s3) % nb], encryptKeys[r][j]);
        // t is filled completely before it is copied back, because each output column reads
        // several input columns.
        std::memcpy(a, t, sizeof(uint32_t) * static_cast<size_t>(nb));
    }
    for (int j = 0; j < nb; ++j)
        store32(out + 4 * j,
                pack(sm_S[a[j] >> 24], sm_S[(a[(j + s1) % nb] >> 16) & 0xff],
                     sm_S[(a[(j + s2) % nb] >> 8) & 0xff], sm_S[a[(j + s3) % nb] & 0xff]) ^
                    encryptKeys[rounds][j]);
}

void AES::decryptRounds(const unsigned char* in, unsigned char* out) {
    const int nb = blockSize / 4;
    const int* shift = sm_shifts[shiftRow(nb)];
    // Undoing the row shifts takes the columns from the other side.
    const int s1 = nb - shift[1], s2 = nb - shift[2], s3 = nb - shift[3];
    // With 6 columns the shift 1 becomes 5, so column j reads row 1 from column j - 1 mod 6.
    uint32_t a[8], t[8];
    for (int j = 0; j < nb; ++j)
        a[j] = load32(in + 4 * j) ^ decryptKeys[0][j];
    for (int r = 1; r < rounds; ++r) {
        for (int j = 0; j < nb; ++j)
            t[j] = PANDELLO_AES_ROUND(sm_T5, sm_T6, sm_T7, sm_T8, a[j], a[(j + s1) % nb],
                                      a[(j + s2) % nb], a[(j + s3) % nb], decryptKeys[r][j]);
        std::memcpy(a, t, sizeof(uint32_t) * static_cast<size_t>(nb));
    }
    for (int j = 0; j < nb; ++j)
        store32(out + 4 * j,
                pack(sm_Si[a[j] >> 24], sm_Si[(a[(j + s1) % nb] >> 16) & 0xff],
                     sm_Si[(a[(j + s2) % nb] >> 8) & 0xff], sm_Si[a[(j + s3) % nb] & 0xff]) ^
                    decryptKeys[rounds][j]);
}

#undef PANDELLO_AES_ROUND

// Xors blockSize bytes of the block with the current chain.
void AES::xorChain(const unsigned char* block, unsigned char* out) const {
    for (int i = 0; i < blockSize; ++i)
        out[i] = block[i] ^ chain[i];
}

void AES::encryptBlockMode(const unsigned char*& in, unsigned char*& out, int mode) {
    unsigned char buffer[MAX_BLOCK_SIZE];
    const size_t size = static_cast<size_t>(blockSize);
    switch (mode) {
    // CBC: the plaintext is xored with the chain before encrypting, and the ciphertext becomes the
    // next chain.
    case CBC:
        xorChain(in, buffer);
        encryptBlock(buffer, out);
        std::memcpy(chain, out, size);
        break;
    // CFB: the encrypted chain is xored onto the plaintext, and the ciphertext again carries
    // forward.
    case CFB:
        encryptBlock(chain, buffer);
        for (size_t i = 0; i < size; ++i)
            out[i] = buffer[i] ^ in[i];
        std::memcpy(chain, out, size);
        break;
    // Any other mode value runs as ECB and leaves the chain alone.
    default:
        encryptBlock(in, out);
        break;
    }
    in += blockSize;
    out += blockSize;
}

void AES::decryptBlockMode(const unsigned char*& in, unsigned char*& out, int mode) {
    unsigned char buffer[MAX_BLOCK_SIZE];
    unsigned char input[MAX_BLOCK_SIZE];
    const size_t size = static_cast<size_t>(blockSize);
    switch (mode) {
    case CBC:
        std::memcpy(input, in, size); // in and out may be the same block
        decryptBlock(input, buffer);
        xorChain(buffer, out);
        // The chain takes the saved ciphertext, since out may already have overwritten in.
        std::memcpy(chain, input, size);
        break;
    case CFB:
        std::memcpy(input, in, size);
        // CFB decryption also runs the cipher forward over the chain; only the xor is reversed.
        encryptBlock(chain, buffer);
        for (size_t i = 0; i < size; ++i)
            out[i] = buffer[i] ^ input[i];
        std::memcpy(chain, input, size);
        break;
    default:
        decryptBlock(in, out);
        break;
    }
    in += blockSize;
    out += blockSize;
}

void AES::encrypt(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    // The upper bound keeps whole + blockSize from overflowing when the count is padded up.
    if (!keySet || !data || length <= 0 || length > INT_MAX - MAX_BLOCK_SIZE)
        return;
    // 40 bytes with 16-byte blocks give remainder 8 and whole 32, so out is sized 48.
    const int remainder = length % blockSize;
    const int whole = length - remainder;
    out.setCount(remainder ? whole + blockSize : whole);
    const unsigned char* in = data;
    unsigned char* o = out.items;
    // ECB with a context sends all whole blocks in one call; the chaining modes need each
    // ciphertext before the next block, so they go one block at a time.
    if (encryptContext && mode != CBC && mode != CFB) {
        if (whole > 0)
            runContext(encryptContext, in, o, whole);
        in += whole;
        o += whole;
    } else {
        for (int done = 0; done < whole; done += blockSize)
            encryptBlockMode(in, o, mode);
    }
    if (remainder) {
        // The tail goes into a zeroed block, so the padding is zeros, and is encrypted in the same
        // mode, continuing the chain.
        std::memset(lastBlock, 0, static_cast<size_t>(blockSize));
        std::memcpy(lastBlock, in, static_cast<size_t>(remainder));
        // A local pointer, since encryptBlockMode advances the pointer it is given.
        const unsigned char* padded = lastBlock;
        encryptBlockMode(padded, o, mode);
    }
}

bool AES::decrypt(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    // Checked before setCount, so a refused call leaves out empty.
    if (!keySet || !data || length <= 0 || length % blockSize != 0)
        return false;
    out.setCount(length);
    if (decryptContext && mode != CBC && mode != CFB) {
        runContext(decryptContext, data, out.items, length);
        return true;
    }
    const unsigned char* in = data;
    unsigned char* o = out.items;
    for (int done = 0; done < length; done += blockSize)
        decryptBlockMode(in, o, mode);
    return true;
}

// Uses the mode argument, not the member; the chain carries over between calls until resetChain.
void AES::encryptBlocks(const unsigned char* in, unsigned char* out, int n, int mode) {
    if (!keySet || !in || !out)
        return;
    if (encryptContext && mode != CBC && mode != CFB) {
        // Rounded down to whole 16-byte blocks: 40 bytes encrypt 32, and fewer than 16 encrypt
        // nothing.
        if (n >= 16)
            runContext(encryptContext, in, out, n - n % 16);
        return;
    }
    // With n = 40 and 16-byte blocks the loop runs twice, and the last 8 bytes of out are left as
    // they were.
    for (int left = n; left >= blockSize; left -= blockSize)
        encryptBlockMode(in, out, mode);
}

void AES::decryptBlocks(const unsigned char* in, unsigned char* out, int n, int mode) {
    if (!keySet || !in || !out)
        return;
    if (decryptContext && mode != CBC && mode != CFB) {
        if (n >= 16)
            runContext(decryptContext, in, out, n - n % 16);
        return;
    }
    for (int left = n; left >= blockSize; left -= blockSize)
        decryptBlockMode(in, out, mode);
}
