#pragma once

#include "runtime/array.h"

#include <array>
#include <cstdint>

// Rijndael block cipher with keys and blocks of 16, 24 or 32 bytes. With 16-byte blocks this is
// AES; every channel of the program uses it that way, in ECB mode, with zero padding up to whole
// blocks (the pad count travels in the packet's filter byte, not in the data).
//
// The 16-byte block has its own unrolled rounds; the wider blocks go through the general loop.
class AES {
public:
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };
    static constexpr int MAX_BLOCK_SIZE = 32;
    static constexpr int MAX_ROUNDS = 14;

    AES();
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
    int getKeyLength() const { return keyLength; }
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

    uint32_t encryptKeys[MAX_ROUNDS + 1][8] = {};
    uint32_t decryptKeys[MAX_ROUNDS + 1][8] = {};
    int keyLength = -1;
    int blockSize = -1;
    int rounds = -1;
    unsigned char lastBlock[MAX_BLOCK_SIZE] = {};
    unsigned char initialChain[MAX_BLOCK_SIZE] = {};
    unsigned char chain[MAX_BLOCK_SIZE] = {};
};
