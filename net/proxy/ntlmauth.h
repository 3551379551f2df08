#pragma once

#include "runtime/string.h"

#include <ntlm.h>

// Holders of the three NTLM messages, built and read by libntlm and carried in Base64: type 1
// (negotiate) and type 3 (authenticate) are ours, type 2 (challenge) is the proxy's. Each owns
// one libntlm message structure, zero-filled at construction and freed at destruction.
//
// A message's length is libntlm's: its fixed header plus the used part of its buffer. Input
// longer than the structure leaves the message unchanged.

class NTLMAuthRequest {
public:
    // libntlm keeps user and domain inside the fixed buffer of the message; longer texts are
    // refused before they reach it.
    static constexpr int MAX_NAME_LENGTH = 256;

    NTLMAuthRequest();
    NTLMAuthRequest(const NTLMAuthRequest&) = delete;
    NTLMAuthRequest& operator=(const NTLMAuthRequest&) = delete;
    virtual ~NTLMAuthRequest();

    // Type 1 for the user and domain (either may be empty; "user@domain" in the user text names
    // the domain too). False, message unchanged, when a text is null or too long.
    bool create(const char* user, const char* domain);
    bool create(const String& base64);
    bool create(const unsigned char* bytes, int length);
    // Base64 of the message.
    String getString() const;

    const tSmbNtlmAuthRequest* message() const { return request; }
    int getLength() const;

private:
    tSmbNtlmAuthRequest* request;
    int length = 0;
};

class NTLMAuthChallenge {
public:
    NTLMAuthChallenge();
    NTLMAuthChallenge(const NTLMAuthChallenge&) = delete;
    NTLMAuthChallenge& operator=(const NTLMAuthChallenge&) = delete;
    ~NTLMAuthChallenge();

    // Takes the proxy's message when it fits the structure (1076 bytes). A domain field that
    // points outside the received bytes is dropped (libntlm would read it unchecked).
    bool create(const String& base64);
    bool create(const unsigned char* bytes, int length);
    String getString() const;

    // The received bytes form a type-2 message with its server challenge, and its domain field
    // lies inside them: only such a challenge is answered.
    bool isUsable() const;

    tSmbNtlmAuthChallenge* message() const { return challenge; }
    int getLength() const { return length; }

private:
    void dropOutlyingDomain();

    tSmbNtlmAuthChallenge* challenge;
    // Bytes taken from the proxy.
    int length = 0;
};

class NTLMAuthResponse {
public:
    NTLMAuthResponse();
    NTLMAuthResponse(const NTLMAuthResponse&) = delete;
    NTLMAuthResponse& operator=(const NTLMAuthResponse&) = delete;
    ~NTLMAuthResponse();

    // Type 3 answering the challenge. The domain comes from "user@domain" in the user text, else
    // from the challenge. False, message unchanged, for a null text, an overlong user name or a
    // challenge that is not usable.
    bool create(NTLMAuthChallenge* challenge, const char* user, const char* password);
    bool create(const String& base64);
    bool create(const unsigned char* bytes, int length);
    String getString() const;

    const tSmbNtlmAuthResponse* message() const { return response; }
    int getLength() const;

private:
    tSmbNtlmAuthResponse* response;
    int length = 0;
};
