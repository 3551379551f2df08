/*
 * Tests the AES class with key and block sizes of 16, 24 and 32 bytes, against published vectors
 * in both directions. makeKey takes the key, the block size and, for chained modes, an initial
 * vector, and the mode field is set before it. encrypt and decrypt fill a ByteArray, padding the
 * input to whole blocks with zeros, while encryptBlock, decryptBlock and the raw encryptBlocks and
 * decryptBlocks work on blocks alone. resetChain restarts a CBC or CFB chain, which otherwise
 * carries on across calls. Further tests cover refused sizes, round trips, copies and the constant
 * tables.
 */
#include "runtime/aes.h"

#include "tests/runtime/bytes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Hex strings, with the block size taken from the length of plain.
struct BlockVector {
    const char* name;
    std::string key;
    std::string plain;
    std::string cipher;
};

// FIPS-197 appendices (16-byte blocks), then the Rijndael reference vectors for the wider blocks:
// key = leading bytes of e, plain text = leading bytes of pi.
const std::string kE = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
// Each hex byte is two digits, so substr(0, 32) takes 16 bytes and substr(0, 48) takes 24.
const std::string kPi = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";

// In the names, bNN is the block size and kNN the key size, in bytes.
const BlockVector kVectors[] = {
    {"fips-128", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"fips-192", "000102030405060708090a0b0c0d0e0f1011121314151617",
     "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"fips-256", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    {"b16-k16", kE.substr(0, 32), kPi.substr(0, 32), "3925841d02dc09fbdc118597196a0b32"},
    {"b16-k24", kE.substr(0, 48), kPi.substr(0, 32), "f9fb29aefc384a250340d833b87ebc00"},
    {"b16-k32", kE, kPi.substr(0, 32), "1a6e6c2c662e7da6501ffb62bc9e93f3"},
    {"b24-k16", kE.substr(0, 32), kPi.substr(0, 48),
     "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
    {"b24-k24", kE.substr(0, 48), kPi.substr(0, 48),
     "725ae43b5f3161de806a7c93e0bca93c967ec1ae1b71e1cf"},
    {"b24-k32", kE, kPi.substr(0, 48), "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
    {"b32-k16", kE.substr(0, 32), kPi,
     "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    {"b32-k24", kE.substr(0, 48), kPi,
     "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
    {"b32-k32", kE, kPi, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

TEST(AES, BlockVectorsBothWays) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.name);
        ByteArray key = fromHex(v.key), plain = fromHex(v.plain);
        AES aes;
        ASSERT_TRUE(aes.makeKey(key.items, key.getCount(), plain.getCount()));
        // For example, a 24-byte key with a 16-byte block gives 6 + 24/4 = 12 rounds, 16/16 gives
        // 10, and any 32-byte size gives 14.
        EXPECT_EQ(aes.getRounds(), 6 + std::max(key.getCount(), plain.getCount()) / 4);

        // 32 bytes holds the widest block.
        unsigned char out[32], back[32];
        aes.encryptBlock(plain.items, out);
        EXPECT_EQ(toHex(out, plain.getCount()), v.cipher);
        aes.decryptBlock(out, back);
        EXPECT_EQ(toHex(back, plain.getCount()), v.plain);

        // The array entry points give the same bytes for whole blocks.
        ByteArray encrypted, decrypted;
        // A whole block needs no padding, so the array form gives exactly the block cipher text.
        aes.encrypt(plain.items, plain.getCount(), encrypted);
        EXPECT_EQ(toHex(encrypted), v.cipher);
        ASSERT_TRUE(aes.decrypt(encrypted.items, encrypted.getCount(), decrypted));
        EXPECT_EQ(toHex(decrypted), v.plain);
    }
}

TEST(AES, RefusesSizesItDoesNotDefine) {
    unsigned char key[40] = {};
    AES aes;
    // 20 and 40 bytes are not among 16, 24 and 32, and a null key is refused too.
    EXPECT_FALSE(aes.makeKey(key, 20, 16));
    EXPECT_FALSE(aes.makeKey(key, 16, 20));
    EXPECT_FALSE(aes.makeKey(key, 40, 16));
    EXPECT_FALSE(aes.makeKey(nullptr, 16, 16));
    // After only failed calls, no key is set and the block size reads -1.
    EXPECT_FALSE(aes.isKeySet());
    EXPECT_EQ(aes.getBlockSize(), -1);

    ByteArray out;
    // Without a key, encrypt gives empty output and decrypt fails.
    aes.encrypt(key, 16, out);
    EXPECT_EQ(out.getCount(), 0);
    EXPECT_FALSE(aes.decrypt(key, 16, out));
}

// NIST SP 800-38A: AES-128 in CBC and in CFB with a whole block as segment.
TEST(AES, ChainedModes) {
    ByteArray key = fromHex("2b7e151628aed2a6abf7158809cf4f3c");
    ByteArray iv = fromHex("000102030405060708090a0b0c0d0e0f");
    ByteArray plain = fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    struct {
        int mode;
        const char* cipher;
    } cases[] = {
        {AES::CBC, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {AES::CFB, "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        AES aes;
        aes.mode = c.mode;
        // The initial vector is given to makeKey together with the key.
        ASSERT_TRUE(aes.makeKey(key.items, 16, 16, iv.items));
        ByteArray encrypted, decrypted;
        aes.encrypt(plain.items, plain.getCount(), encrypted);
        EXPECT_EQ(toHex(encrypted), c.cipher);

        // Consecutive calls continue one chain until it is reset.
        ByteArray first, second;
        // After a reset, two 16-byte calls give the same bytes as one 32-byte call.
        aes.resetChain();
        aes.encrypt(plain.items, 16, first);
        aes.encrypt(plain.items + 16, 16, second);
        EXPECT_EQ(toHex(first) + toHex(second), c.cipher);
        // A third call continues from the second block, so the same first block now encrypts
        // differently.
        aes.encrypt(plain.items, 16, second);
        EXPECT_NE(toHex(second), toHex(first));

        aes.resetChain();
        // The encryptions above advanced the chain, so it is reset before decrypting from the
        // start.
        ASSERT_TRUE(aes.decrypt(encrypted.items, encrypted.getCount(), decrypted));
        EXPECT_EQ(toHex(decrypted), toHex(plain));

        // The raw forms: whole blocks only, in place.
        aes.resetChain();
        ByteArray buffer = encrypted;
        // The mode is passed explicitly, and input and output are the same buffer.
        aes.decryptBlocks(buffer.items, buffer.items, buffer.getCount(), c.mode);
        EXPECT_EQ(toHex(buffer), toHex(plain));
    }
}

TEST(AES, ZeroPaddingToWholeBlocks) {
    ByteArray key = fromHex(kE);
    AES aes;
    ASSERT_TRUE(aes.makeKey(key.items, 32, 16));

    ByteArray data = fromHex("000102030405060708090a0b0c0d0e0f10");
    ByteArray out;
    // 0 bytes gives nothing, 16 gives one block, and 17 gives 32: one full block plus one padded
    // block.
    aes.encrypt(data.items, 0, out);
    EXPECT_EQ(out.getCount(), 0);
    aes.encrypt(data.items, 16, out);
    EXPECT_EQ(out.getCount(), 16);
    aes.encrypt(data.items, 17, out);
    ASSERT_EQ(out.getCount(), 32);

    // The second block is the one data byte followed by fifteen zeros.
    unsigned char last[16] = {0x10};
    unsigned char expected[16];
    aes.encryptBlock(last, expected);
    EXPECT_EQ(toHex(out.items + 16, 16), toHex(expected, 16));

    // ECB: the same data gives the same bytes each time.
    ByteArray again;
    aes.encrypt(data.items, 17, again);
    EXPECT_EQ(toHex(again), toHex(out));

    ByteArray back;
    ASSERT_TRUE(aes.decrypt(out.items, out.getCount(), back));
    ASSERT_EQ(back.getCount(), 32);
    EXPECT_EQ(toHex(back.items, 17), toHex(data));
    // decrypt keeps the padding. The 15 zero bytes read as 30 '0' hex digits.
    EXPECT_EQ(toHex(back.items + 17, 15), std::string(30, '0'));
}

TEST(AES, DecryptRefusesPartialBlocks) {
    ByteArray key = fromHex(kE);
    AES aes;
    ASSERT_TRUE(aes.makeKey(key.items, 32, 16));
    unsigned char data[48] = {};
    ByteArray out;
    // Zero, negative and non-multiple lengths are refused. The output, preset to 5, must come back
    // empty.
    for (int length : {0, -16, 1, 15, 17, 47}) {
        SCOPED_TRACE(length);
        out.setCount(5);
        EXPECT_FALSE(aes.decrypt(data, length, out));
        EXPECT_EQ(out.getCount(), 0);
    }
    EXPECT_TRUE(aes.decrypt(data, 48, out));
    EXPECT_EQ(out.getCount(), 48);
}

TEST(AES, RoundTripsEverySizeAndMode) {
    // A fixed seed makes the keys and data the same on each run.
    std::mt19937 random(7);
    for (int keyLength : {16, 24, 32})
        for (int blockSize : {16, 24, 32})
            for (int mode : {AES::ECB, AES::CBC, AES::CFB}) {
                SCOPED_TRACE(testing::Message() << keyLength << "/" << blockSize << "/" << mode);
                unsigned char key[32];
                for (auto& b : key)
                    b = static_cast<unsigned char>(random());
                ByteArray data;
                // 1000 bytes is no multiple of 16, 24 or 32, so each size is padded: to 1008 for
                // 16 and 24, and to 1024 for 32.
                data.setCount(1000);
                for (auto& b : data)
                    b = static_cast<unsigned char>(random());
                AES aes;
                aes.mode = mode;
                ASSERT_TRUE(aes.makeKey(key, keyLength, blockSize));
                ByteArray encrypted, decrypted;
                aes.encrypt(data.items, data.getCount(), encrypted);
                EXPECT_EQ(encrypted.getCount() % blockSize, 0);
                aes.resetChain();
                ASSERT_TRUE(aes.decrypt(encrypted.items, encrypted.getCount(), decrypted));
                // Only the first 1000 bytes are compared, since the padding remains after
                // decryption.
                EXPECT_EQ(toHex(decrypted.items, data.getCount()), toHex(data));
            }
}

// Whole buffers go to the cipher in one call, single blocks one at a time: the same bytes either
// way, and a copy keeps a cipher of its own.
TEST(AES, BufferAndBlocksAgreeAndCopiesStandAlone) {
    ByteArray key = fromHex(kE);
    ByteArray data = randomBytes(1000, 3);
    AES aes;
    ASSERT_TRUE(aes.makeKey(key.items, 32, 16));
    ByteArray whole;
    aes.encrypt(data.items, data.getCount(), whole);
    // 1000 bytes is 62 whole blocks plus 8 bytes, padded to 63 blocks of 16, which is 1008.
    ASSERT_EQ(whole.getCount(), 1008);
    unsigned char block[16];
    // Only the 62 whole blocks, up to byte 992, are compared block by block.
    for (int at = 0; at < 992; at += 16) {
        aes.encryptBlock(data.items + at, block);
        ASSERT_EQ(toHex(block, 16), toHex(whole.items + at, 16)) << at;
    }
    ByteArray raw = data;
    aes.encryptBlocks(raw.items, raw.items, 1000, AES::ECB);
    EXPECT_EQ(toHex(raw.items, 992), toHex(whole.items, 992));
    EXPECT_EQ(toHex(raw.items + 992, 8), toHex(data.items + 992, 8)) << "the remainder is left";

    // Both the copy and the assigned cipher are taken while the 32-byte key is set.
    AES copy(aes);
    AES assigned;
    assigned = aes;
    aes.makeKey(key.items, 16, 16); // the original's new key reaches neither
    for (AES* cipher : {&copy, &assigned}) {
        ByteArray again, back;
        cipher->encrypt(data.items, data.getCount(), again);
        EXPECT_EQ(toHex(again), toHex(whole));
        ASSERT_TRUE(cipher->decrypt(again.items, again.getCount(), back));
        EXPECT_EQ(toHex(back.items, 1000), toHex(data));
    }
    ByteArray other;
    aes.encrypt(data.items, data.getCount(), other);
    // The original now uses its 16-byte key, so its output differs from the earlier one.
    EXPECT_NE(toHex(other), toHex(whole));
}

TEST(AES, TablesMatchTheirDefinition) {
    for (int i = 0; i < 256; ++i) {
        // S and Si must be inverse permutations. log is undefined at zero, so only i > 0 is
        // checked against alog.
        EXPECT_EQ(AES::sm_Si[AES::sm_S[i]], i);
        if (i > 0) {
            EXPECT_EQ(AES::sm_alog[AES::sm_log[i]], i);
        }
    }
    // Checks the round constants at the start of the table and at the two entries after the
    // doubling first wraps in the field.
    EXPECT_EQ(AES::sm_rcon[0], 0x01);
    EXPECT_EQ(AES::sm_rcon[8], 0x1b);
    EXPECT_EQ(AES::sm_rcon[9], 0x36);
}

} // namespace
