/*
 * Tests the NTLM message holders. NTLMAuthRequest builds a type-1 message from a user and domain,
 * NTLMAuthChallenge loads a proxy's type-2 message and says whether it can be answered, and
 * NTLMAuthResponse builds the type-3 answer from a loaded challenge. Messages are Base64 decoded
 * and read back with ntlmtesting's le32 and field at each type's fixed header offsets.
 */
#include "net/proxy/ntlmauth.h"

#include "runtime/base64.h"
#include "tests/net/proxy/ntlmtesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace ntlmtesting;

namespace {

// Base64 text to raw message bytes, so header offsets can be read.
std::vector<unsigned char> decode(const String& base64) {
    ByteArray bytes;
    Base64::decode(base64.c_str(), bytes);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// Raw bytes to Base64, the form the challenge holder's create takes as a String.
String base64Of(const std::vector<unsigned char>& bytes) {
    String text;
    Base64::encode(bytes.data(), static_cast<int>(bytes.size()), text);
    return text;
}

TEST(NTLMAuth, RequestCarriesUserAndDomain) {
    NTLMAuthRequest request;
    ASSERT_TRUE(request.create("alice", "CORP"));
    const auto m = decode(request.getString());
    ASSERT_GE(m.size(), 32u);
    // The 8-byte signature includes the terminating NUL of "NTLMSSP".
    EXPECT_EQ(0, memcmp(m.data(), "NTLMSSP", 8));
    // The message type sits at offset 8; a request is type 1.
    EXPECT_EQ(le32(m, 8), 1u);
    // The request carries user and domain as 8-bit text, in buffers at offsets 16 and 24.
    EXPECT_EQ(field(m, 16, false), "alice");
    EXPECT_EQ(field(m, 24, false), "CORP");
    // getLength equals the decoded size, so it counts raw bytes, not Base64 characters.
    EXPECT_EQ(static_cast<int>(m.size()), request.getLength());

    // An empty domain stays empty; the user name does not stand in for it.
    NTLMAuthRequest noDomain;
    ASSERT_TRUE(noDomain.create("alice", ""));
    EXPECT_EQ(field(decode(noDomain.getString()), 24, false), "");

    // Texts libntlm cannot hold in its message are refused.
    NTLMAuthRequest tooLong;
    // A 300-character user is refused, and the holder's length stays 0.
    EXPECT_FALSE(tooLong.create(std::string(300, 'u').c_str(), "D"));
    EXPECT_EQ(tooLong.getLength(), 0);
}

TEST(NTLMAuth, ResponseAnswersTheChallenge) {
    NTLMAuthChallenge challenge;
    ASSERT_TRUE(challenge.create(base64Of(challengeMessage())));
    ASSERT_TRUE(challenge.isUsable());

    NTLMAuthResponse response;
    ASSERT_TRUE(response.create(&challenge, "alice@CORP", "secret"));
    const auto m = decode(response.getString());
    ASSERT_GE(m.size(), 64u);
    EXPECT_EQ(0, memcmp(m.data(), "NTLMSSP", 8));
    EXPECT_EQ(le32(m, 8), 3u);
    // Type 3 has the LM and NT responses at offsets 12 and 20, each 24 bytes.
    EXPECT_EQ(field(m, 12, false).size(), 24u); // LM response
    EXPECT_EQ(field(m, 20, false).size(), 24u); // NT response
    // Domain and user are read as 16-bit text; "alice@CORP" is split at the '@' into user and
    // domain.
    EXPECT_EQ(field(m, 28, true), "CORP");
    EXPECT_EQ(field(m, 36, true), "alice");

    // Without "@domain" the proxy's domain is taken.
    NTLMAuthResponse plain;
    ASSERT_TRUE(plain.create(&challenge, "alice", "secret"));
    EXPECT_EQ(field(decode(plain.getString()), 28, true), "PROXYDOM");
}

TEST(NTLMAuth, UnusableChallengesAreNotAnswered) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // Each copy breaks one thing: the type byte, the signature, or the length.
    auto wrongType = challengeMessage();
    wrongType[8] = 3;
    auto wrongSignature = challengeMessage();
    wrongSignature[0] = 'X';
    auto shortMessage = challengeMessage();
    shortMessage.resize(20);
    const Case cases[] = {
        {"type 3", wrongType},
        {"signature", wrongSignature},
        {"short", shortMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NTLMAuthChallenge challenge;
        // create still accepts these bytes; only isUsable rejects them, and that keeps
        // response.create from building an answer.
        ASSERT_TRUE(challenge.create(c.bytes.data(), static_cast<int>(c.bytes.size())));
        EXPECT_FALSE(challenge.isUsable());
        NTLMAuthResponse response;
        EXPECT_FALSE(response.create(&challenge, "u", "p"));
        EXPECT_EQ(response.getLength(), 0);
    }
}

// libntlm reads the domain wherever the proxy points; such a field is dropped and the challenge
// is answered without the proxy's domain.
TEST(NTLMAuth, DomainFieldsOutsideTheMessageAreDropped) {
    // Both messages point the domain buffer beyond the 64 bytes built, one just past the end and
    // one far away.
    for (const auto& message : {challengeMessage(48, 200), challengeMessage(0xAAAAAAAEu, 9)}) {
        NTLMAuthChallenge challenge;
        ASSERT_TRUE(challenge.create(base64Of(message)));
        ASSERT_TRUE(challenge.isUsable());
        NTLMAuthResponse response;
        ASSERT_TRUE(response.create(&challenge, "alice", "secret"));
        const auto m = decode(response.getString());
        EXPECT_EQ(field(m, 28, true), "");
        EXPECT_EQ(field(m, 36, true), "alice");
        NTLMAuthResponse withDomain;
        ASSERT_TRUE(withDomain.create(&challenge, "alice@CORP", "secret"));
        // A domain given in the user name is still used when the proxy's domain was dropped.
        EXPECT_EQ(field(decode(withDomain.getString()), 28, true), "CORP");
    }
}

TEST(NTLMAuth, OversizedMessagesLeaveTheHolderUnchanged) {
    NTLMAuthChallenge challenge;
    // One byte more than the challenge structure holds.
    std::vector<unsigned char> huge(sizeof(tSmbNtlmAuthChallenge) + 1, 0x41);
    EXPECT_FALSE(challenge.create(base64Of(huge)));
    EXPECT_EQ(challenge.getLength(), 0);
    // After the refusal the holder's whole structure is still zero, so nothing of the oversized
    // input was copied in.
    const auto* raw = reinterpret_cast<const unsigned char*>(challenge.message());
    for (size_t i = 0; i < sizeof(tSmbNtlmAuthChallenge); ++i)
        ASSERT_EQ(raw[i], 0) << i;

    // Exactly the structure's size is still taken.
    std::vector<unsigned char> full(sizeof(tSmbNtlmAuthChallenge), 0);
    EXPECT_TRUE(challenge.create(full.data(), static_cast<int>(full.size())));

    // Round trip of our own messages through their Base64 forms.
    NTLMAuthRequest request;
    ASSERT_TRUE(request.create("bob", "D"));
    NTLMAuthRequest copy;
    // A request holder also accepts Base64 text and must produce the same text again.
    ASSERT_TRUE(copy.create(request.getString()));
    EXPECT_STREQ(copy.getString().c_str(), request.getString().c_str());
}

} // namespace
