// Proxy authentication challenges: the Digest parameters of a Proxy-Authenticate header and the
// NTLM type-2 message answered through libntlm.
#include "net/proxy/digestchallenge.h"
#include "net/proxy/ntlmauth.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    DigestChallenge challenge;
    if (challenge.parse(text.c_str()))
        challenge.authorize("CONNECT", "target:443", "user", "password");

    NTLMAuthChallenge ntlm;
    if (ntlm.create(data, static_cast<int>(size)) && ntlm.isUsable()) {
        NTLMAuthResponse response;
        response.create(&ntlm, "user", "password");
        response.getString();
    }
    NTLMAuthChallenge fromText;
    fromText.create(String(text.c_str()));
    return 0;
}
