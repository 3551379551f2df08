#pragma once

#include "runtime/array.h"

#include <array>
#include <cstdint>

// Rijndael block cipher with keys and blocks of 16, 24 or 32 bytes. With 16-byte blocks this is
// AES; every channel of the program uses it that way, in ECB mode, with zero padding up to whole
// blocks (the pad count travels in the packet's filter byte, not in the data).
//
// 16-byte blocks, the only size the program uses, go through libcrypto's EVP cipher, which runs on
// the processor's AES instructions where it has them: one context per direction, keyed once by
// makeKey and reused for every call. ECB hands all whole blocks to it at once; CBC and CFB chain
// block by block here. Rijndael's 24- and 32-byte blocks, which libcrypto lacks, and a libcrypto
// that refuses the key, use the table-driven rounds below.
//
// An instance is used by one thread at a time.
struct evp_cipher_ctx_st;

class AES {
public:
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };
    static constexpr int MAX_BLOCK_SIZE = 32;
    static constexpr int MAX_ROUNDS = 14;

    AES();
    // Copies carry the key and their own contexts.
    AES(const AES& other);
    AES& operator=(const AES& other);
    virtual ~AES();

    // Sets up both key schedules. Sizes other than 16, 24 and 32 are refused (false, no key).
    // A null chain means a block of zeros.
    bool makeKey(const unsigned char* key, int keyLength, int blockSize = 16,
                 const unsigned char* chain = nullptr);
    void resetChain();

    void encryptBlock(const unsigned char* in, unsigned char* out);
    void decryptBlock(const unsigned char* in, unsigned char* out);
    // One block in the given mode; both pointers move on by one block.
    void encryptBlockMode(const unsigned char*& in, unsigned char*& out, int mode);
    void decryptBlockMode(const unsigned char*& in, unsigned char*& out, int mode);

    // Encrypts `length` bytes into `out`, the last partial block filled up with zero bytes; the
    // number appended is out.getCount() - length. Without a key `out` comes back empty.
    void encrypt(const unsigned char* data, int length, ByteArray& out);
    // Decrypts whole blocks into `out`; appended zeros stay for the caller to cut. Fails (false,
    // `out` empty) without a key or when the length is not a positive multiple of the block size.
    bool decrypt(const unsigned char* data, int length, ByteArray& out);

    // Raw forms: n / blockSize whole blocks, any remainder ignored, nothing padded.
    void encryptBlocks(const unsigned char* in, unsigned char* out, int n, int mode);
    void decryptBlocks(const unsigned char* in, unsigned char* out, int n, int mode);

    bool isKeySet() const { return keySet; }
    int getBlockSize() const { return blockSize; }
    int getRounds() const { return rounds; }

    bool keySet = false;
    int mode = ECB;

    static const std::array<uint8_t, 256> sm_S;
    static const std::array<uint8_t, 256> sm_Si;
    static const std::array<uint32_t, 256> sm_T1, sm_T2, sm_T3, sm_T4;
    static const std::array<uint32_t, 256> sm_T5, sm_T6, sm_T7, sm_T8;
    static const std::array<uint32_t, 256> sm_U1, sm_U2, sm_U3, sm_U4;
    static const std::array<uint8_t, 256> sm_alog;
    static const std::array<uint8_t, 256> sm_log;
    static const std::array<uint8_t, 30> sm_rcon;
    static const int sm_shifts[3][4];
    static const unsigned char* const s_nullChain;

private:
    void DefEncryptBlock(const unsigned char* in, unsigned char* out);
    void DefDecryptBlock(const unsigned char* in, unsigned char* out);
    void encryptRounds(const unsigned char* in, unsigned char* out);
    void decryptRounds(const unsigned char* in, unsigned char* out);
    void xorChain(const unsigned char* block, unsigned char* out) const;
    // Both contexts keyed for 16-byte blocks; false (and none kept) when libcrypto refuses.
    bool makeContexts(const unsigned char* key);
    void freeContexts();
    // Whole 16-byte blocks through one context; `length` a multiple of 16.
    static void runContext(evp_cipher_ctx_st* context, const unsigned char* in, unsigned char* out,
                           int length);

    evp_cipher_ctx_st* encryptContext = nullptr;
    evp_cipher_ctx_st* decryptContext = nullptr;

    uint32_t encryptKeys[MAX_ROUNDS + 1][8] = {};
    uint32_t decryptKeys[MAX_ROUNDS + 1][8] = {};
    int keyLength = -1;
    int blockSize = -1;
    int rounds = -1;
    unsigned char lastBlock[MAX_BLOCK_SIZE] = {};
    unsigned char initialChain[MAX_BLOCK_SIZE] = {};
    unsigned char chain[MAX_BLOCK_SIZE] = {};
};
