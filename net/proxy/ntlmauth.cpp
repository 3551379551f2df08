/*
 * Holds libntlm's three NTLM message structures, each allocated zero-filled with calloc, freed on
 * destruction and never copied. A message is built by libntlm (type 1 from user and domain, type 3
 * from a challenge and credentials), decoded from Base64, or laid over the structure from raw
 * bytes, and getString encodes its first length bytes back to Base64. A received challenge's
 * domain field is checked against the bytes received when it is taken and again in isUsable, which
 * NTLMAuthResponse::create requires before libntlm reads the challenge.
 */
#include "net/proxy/ntlmauth.h"

#include "runtime/base64.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Zero-filled so that unset fields and buffer bytes read as zero; a failed allocation throws
// rather than leaving the holder with a null structure.
template <class Message> Message* allocateMessage() {
    void* memory = std::calloc(1, sizeof(Message));
    if (!memory)
        throw std::bad_alloc();
    return static_cast<Message*>(memory);
}

// Copies the bytes over the zero-filled message when they fit; the rest stays zero.
template <class Message>
bool copyMessage(Message* message, int& length, const unsigned char* bytes, int count) {
    // Null bytes, a negative count or more bytes than the structure holds fail before anything is
    // written, so the earlier message and length stay; zeroing after the check clears what a
    // longer earlier message left past the new end.
    if (!bytes || count < 0 || static_cast<size_t>(count) > sizeof(Message))
        return false;
    std::memset(message, 0, sizeof(Message));
    if (count > 0)
        std::memcpy(message, bytes, count);
    length = count;
    return true;
}

template <class Message> bool decodeMessage(Message* message, int& length, const String& base64) {
    ByteArray bytes;
    Base64::decode(base64.c_str(), bytes);
    // When decoding yields no item storage, a pointer to an empty literal goes with count zero, so
    // the result is an all-zero message of length 0 rather than a failure.
    return copyMessage(message, length,
                       bytes.items ? bytes.items : reinterpret_cast<const unsigned char*>(""),
                       bytes.getCount());
}

String encodeMessage(const void* message, int length) {
    String text;
    Base64::encode(static_cast<const unsigned char*>(message), length, text);
    return text;
}

bool fitsName(const char* text) {
    return text && std::strlen(text) <= static_cast<size_t>(NTLMAuthRequest::MAX_NAME_LENGTH);
}

uint32_t readLittleEndian32(const unsigned char* p) {
    // The top byte is widened before its shift so that a value of 128 or more does not shift into
    // the sign bit of int; bytes 02 00 00 00 give 2.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t readLittleEndian16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The domain field of a type-2 message: its length at 12, its offset at 16.
constexpr int kDomainField = 12;

// Whether the domain the field names lies inside the first `length` bytes.
bool domainFieldInside(const unsigned char* message, int length) {
    const uint32_t domainLength = readLittleEndian16(message + kDomainField);
    const uint32_t domainOffset = readLittleEndian32(message + kDomainField + 4);
    // The sum is taken in 64 bits so that an offset near 2^32 cannot wrap. With 40 bytes received,
    // offset 32 and length 8 end at 40 and pass; offset 36 ends at 44 and fails.
    return static_cast<uint64_t>(domainOffset) + domainLength <= static_cast<uint64_t>(length);
}

} // namespace

NTLMAuthRequest::NTLMAuthRequest() : request(allocateMessage<tSmbNtlmAuthRequest>()) {}

NTLMAuthRequest::~NTLMAuthRequest() {
    std::free(request);
}

bool NTLMAuthRequest::create(const char* user, const char* domain) {
    if (!fitsName(user) || !fitsName(domain))
        return false;
    std::memset(request, 0, sizeof(*request));
    buildSmbNtlmAuthRequest(request, user, domain);
    length = static_cast<int>(SmbLength(request));
    return true;
}

bool NTLMAuthRequest::create(const String& base64) {
    return decodeMessage(request, length, base64);
}

bool NTLMAuthRequest::create(const unsigned char* bytes, int count) {
    return copyMessage(request, length, bytes, count);
}

String NTLMAuthRequest::getString() const {
    return encodeMessage(request, length);
}

int NTLMAuthRequest::getLength() const {
    return length;
}

NTLMAuthChallenge::NTLMAuthChallenge() : challenge(allocateMessage<tSmbNtlmAuthChallenge>()) {}

NTLMAuthChallenge::~NTLMAuthChallenge() {
    std::free(challenge);
}

bool NTLMAuthChallenge::create(const String& base64) {
    if (!decodeMessage(challenge, length, base64))
        return false;
    dropOutlyingDomain();
    return true;
}

bool NTLMAuthChallenge::create(const unsigned char* bytes, int count) {
    if (!copyMessage(challenge, length, bytes, count))
        return false;
    dropOutlyingDomain();
    return true;
}

// With fewer than 20 bytes the field is incomplete and stays as copied, its missing bytes zero;
// otherwise the whole eight-byte field, offset included, is zeroed when the domain would end past
// the received bytes.
void NTLMAuthChallenge::dropOutlyingDomain() {
    // libntlm reads the domain wherever the proxy's offset points; a field outside the received
    // bytes reads as no domain at all. (Some proxies leave the offset of an unused field
    // uninitialised.)
    if (length < kDomainField + 8)
        return;
    auto* bytes = reinterpret_cast<unsigned char*>(challenge);
    if (!domainFieldInside(bytes, length))
        std::memset(bytes + kDomainField, 0, 8);
}

String NTLMAuthChallenge::getString() const {
    return encodeMessage(challenge, length);
}

bool NTLMAuthChallenge::isUsable() const {
    // Signature, type, domain field and the 8-byte server challenge.
    constexpr int kFixedPart = 32;
    if (length < kFixedPart)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(challenge);
    // The eight compared bytes are the seven letters and the literal's terminating zero; the type
    // word at offset 8 must be 2.
    return std::memcmp(bytes, "NTLMSSP", 8) == 0 && readLittleEndian32(bytes + 8) == 2 &&
           domainFieldInside(bytes, length);
}

NTLMAuthResponse::NTLMAuthResponse() : response(allocateMessage<tSmbNtlmAuthResponse>()) {}

NTLMAuthResponse::~NTLMAuthResponse() {
    std::free(response);
}

bool NTLMAuthResponse::create(NTLMAuthChallenge* challenge, const char* user,
                              const char* password) {
    if (!challenge || !challenge->isUsable() || !password || !user)
        return false;
    // The user text may carry "@domain": each part must fit on its own.
    const char* at = std::strchr(user, '@');
    // For "bob@corp" the name part is 3 bytes and "corp" is checked on its own; without '@' the
    // whole text is the name.
    const size_t userLength = at ? static_cast<size_t>(at - user) : std::strlen(user);
    if (userLength > static_cast<size_t>(NTLMAuthRequest::MAX_NAME_LENGTH) ||
        (at && !fitsName(at + 1)))
        return false;
    // Cleared only after every check passed, so a refused call keeps the previous response.
    std::memset(response, 0, sizeof(*response));
    buildSmbNtlmAuthResponse(challenge->message(), response, user, password);
    length = static_cast<int>(SmbLength(response));
    return true;
}

bool NTLMAuthResponse::create(const String& base64) {
    return decodeMessage(response, length, base64);
}

bool NTLMAuthResponse::create(const unsigned char* bytes, int count) {
    return copyMessage(response, length, bytes, count);
}

String NTLMAuthResponse::getString() const {
    return encodeMessage(response, length);
}

int NTLMAuthResponse::getLength() const {
    return length;
}
