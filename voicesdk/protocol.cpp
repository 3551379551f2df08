/*
 * Serialises the loopback protocol and its digests. Writer and Reader write and read big-endian
 * integers and 16-bit-length texts, and Reader fails sticky on any overrun. FrameDecoder cuts
 * length-prefixed payloads out of a stream. Each message type has one fields list, which drives
 * both the Out writer and the In reader, so encode and decode share a single wire order. The type
 * byte is a base plus the variant index, and decoding requires the payload to be consumed exactly.
 * The OpenSSL helpers provide SHA-256, HMAC, random bytes and a constant-time comparison.
 */
#include "voicesdk/protocol.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace pvsdk {

// High byte first: 0x1234 becomes 0x12 0x34; u32 and u64 build on this by halves.
void Writer::u16(uint16_t v) {
    u8(static_cast<uint8_t>(v >> 8));
    u8(static_cast<uint8_t>(v));
}

void Writer::u32(uint32_t v) {
    u16(static_cast<uint16_t>(v >> 16));
    u16(static_cast<uint16_t>(v));
}

void Writer::u64(uint64_t v) {
    u32(static_cast<uint32_t>(v >> 32));
    u32(static_cast<uint32_t>(v));
}

// The length prefix is 16 bits, so a 70000-byte string is sent as length 65535 followed by its
// first 65535 bytes.
void Writer::text(const std::string& s) {
    const size_t n = s.size() > 0xFFFF ? 0xFFFF : s.size();
    u16(static_cast<uint16_t>(n));
    out_.append(s, 0, n);
}

// Written as count > n_ - pos_ because pos_ never exceeds n_, so the subtraction cannot wrap while
// pos_ + count could; once ok_ is false every later read fails.
bool Reader::take(size_t count) {
    if (!ok_ || count > n_ - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

uint8_t Reader::u8() {
    if (!take(1))
        return 0;
    return p_[pos_++];
}

uint16_t Reader::u16() {
    // The high byte is read in its own statement because the operands of | have no fixed
    // evaluation order.
    const uint16_t hi = u8();
    return static_cast<uint16_t>(hi << 8 | u8());
}

uint32_t Reader::u32() {
    const uint32_t hi = u16();
    return hi << 16 | u16();
}

uint64_t Reader::u64() {
    const uint64_t hi = u32();
    return hi << 32 | u32();
}

// On a short buffer the reader is marked failed and an empty string is returned, not a partial
// one.
std::string Reader::text() {
    const size_t n = u16();
    if (!take(n))
        return {};
    std::string s(reinterpret_cast<const char*>(p_ + pos_), n);
    pos_ += n;
    return s;
}

// failed_ is sticky: after one oversized header every later feed and next refuses.
bool FrameDecoder::feed(const void* data, size_t size) {
    if (failed_)
        return false;
    // Drop what was consumed before growing, so a long-lived connection keeps a small buffer.
    if (offset_ > 0 && offset_ == buffer_.size()) {
        buffer_.clear();
        offset_ = 0;
    } else if (offset_ > kMaxFramePayload) {
        buffer_.erase(0, offset_);
        offset_ = 0;
    }
    buffer_.append(static_cast<const char*>(data), size);
    // Checking the pending header here rejects an oversized announcement as soon as its four bytes
    // arrive, without buffering the payload.
    if (buffer_.size() - offset_ >= 4) {
        Reader r(buffer_.data() + offset_, 4);
        if (r.u32() > kMaxFramePayload)
            failed_ = true;
    }
    return !failed_;
}

// Returns nothing until the header and the whole payload are buffered: with header 10 and 6
// payload bytes present, it waits for 4 more.
std::optional<Bytes> FrameDecoder::next() {
    if (failed_ || buffer_.size() - offset_ < 4)
        return std::nullopt;
    Reader r(buffer_.data() + offset_, 4);
    const uint32_t length = r.u32();
    if (length > kMaxFramePayload) {
        failed_ = true;
        return std::nullopt;
    }
    if (buffer_.size() - offset_ - 4 < length)
        return std::nullopt;
    Bytes payload = buffer_.substr(offset_ + 4, length);
    // Consumed bytes stay in buffer_; feed trims them later.
    offset_ += 4 + length;
    // The next frame's header may announce too much already.
    if (buffer_.size() - offset_ >= 4) {
        Reader h(buffer_.data() + offset_, 4);
        if (h.u32() > kMaxFramePayload)
            failed_ = true;
    }
    return payload;
}

// Throws rather than truncating, since a longer frame would be rejected by the peer's
// FrameDecoder.
Bytes frame(const Bytes& payload) {
    if (payload.size() > kMaxFramePayload)
        throw std::length_error("voice frame too long");
    Writer w;
    w.u32(static_cast<uint32_t>(payload.size()));
    return w.bytes() + payload;
}

// Keys present in other overwrite this one's values; keys absent from other are kept.
void Properties::merge(const Properties& other) {
    for (const auto& [k, v] : other.ints)
        ints[k] = v;
    for (const auto& [k, v] : other.texts)
        texts[k] = v;
}

namespace {

// Each message lists its fields once; the same list writes and reads it.
struct Out {
    Writer w;
    void operator()(const uint8_t& v) { w.u8(v); }
    void operator()(const bool& v) { w.u8(v ? 1 : 0); }
    void operator()(const uint16_t& v) { w.u16(v); }
    void operator()(const uint32_t& v) { w.u32(v); }
    void operator()(const uint64_t& v) { w.u64(v); }
    void operator()(const std::string& v) { w.text(v); }
    void operator()(const MoveReason& v) { w.u8(static_cast<uint8_t>(v)); }
    // The count covers both maps; integers go first with kind 0, then texts with kind 1.
    void operator()(const Properties& p) {
        w.u16(static_cast<uint16_t>(p.ints.size() + p.texts.size()));
        for (const auto& [k, v] : p.ints) {
            w.u32(k);
            w.u8(0);
            w.i64(v);
        }
        for (const auto& [k, v] : p.texts) {
            w.u32(k);
            w.u8(1);
            w.text(v);
        }
    }
    void operator()(const Invoker& v) { (*this)(v.id), (*this)(v.name), (*this)(v.uid); }
    void operator()(const ChannelRecord& v) { (*this)(v.id), (*this)(v.parent), (*this)(v.props); }
    void operator()(const ClientRecord& v) {
        (*this)(v.id), (*this)(v.channel), (*this)(v.nickname), (*this)(v.uid), (*this)(v.vars);
    }
};

struct In {
    Reader& r;
    void operator()(uint8_t& v) { v = r.u8(); }
    // Only 0 and 1 are accepted, so each bool has one encoding.
    void operator()(bool& v) {
        const uint8_t b = r.u8();
        if (b > 1)
            r.fail();
        v = b == 1;
    }
    void operator()(uint16_t& v) { v = r.u16(); }
    void operator()(uint32_t& v) { v = r.u32(); }
    void operator()(uint64_t& v) { v = r.u64(); }
    void operator()(std::string& v) { v = r.text(); }
    // Bytes past TimedOut fail the read instead of producing an out-of-range enum.
    void operator()(MoveReason& v) {
        const uint8_t b = r.u8();
        if (b > static_cast<uint8_t>(MoveReason::TimedOut))
            r.fail();
        v = static_cast<MoveReason>(b);
    }
    // The loop stops once the reader fails, and an unknown kind fails it; a repeated key keeps the
    // last value read.
    void operator()(Properties& p) {
        const uint16_t count = r.u16();
        for (uint16_t i = 0; i < count && r.ok(); ++i) {
            const uint32_t key = r.u32();
            const uint8_t kind = r.u8();
            if (kind == 0)
                p.ints[key] = r.i64();
            else if (kind == 1)
                p.texts[key] = r.text();
            else
                r.fail();
        }
    }
    void operator()(Invoker& v) { (*this)(v.id), (*this)(v.name), (*this)(v.uid); }
    void operator()(ChannelRecord& v) { (*this)(v.id), (*this)(v.parent), (*this)(v.props); }
    void operator()(ClientRecord& v) {
        (*this)(v.id), (*this)(v.channel), (*this)(v.nickname), (*this)(v.uid), (*this)(v.vars);
    }
};

// Each list is the wire order of its message, used by both Out and In; reordering a list changes
// the format for both sides.
template <class IO> void fields(IO& io, Hello& m) { io(m.nonce); }
template <class IO> void fields(IO& io, Welcome& m) { io(m.clientId), io(m.serverName), io(m.welcome), io(m.defaultChannel); }
template <class IO> void fields(IO& io, Refused& m) { io(m.code), io(m.message); }
template <class IO> void fields(IO& io, ChannelAnnounce& m) { io(m.channel); }
template <class IO> void fields(IO& io, ClientAnnounce& m) { io(m.client); }
template <class IO> void fields(IO&, Ready&) {}
template <class IO> void fields(IO& io, ChannelCreated& m) { io(m.channel), io(m.invoker); }
template <class IO> void fields(IO& io, ChannelEdited& m) { io(m.channel), io(m.invoker); }
template <class IO> void fields(IO& io, ChannelDeleted& m) { io(m.id), io(m.invoker); }
template <class IO> void fields(IO& io, ClientMoved& m) { io(m.client), io(m.from), io(m.reason), io(m.invoker), io(m.message); }
template <class IO> void fields(IO& io, ClientUpdated& m) { io(m.clientId), io(m.vars); }
template <class IO> void fields(IO& io, ServerError& m) { io(m.code), io(m.message), io(m.returnCode); }
template <class IO> void fields(IO& io, ServerStop& m) { io(m.message); }
template <class IO> void fields(IO&, QuitAck&) {}
template <class IO> void fields(IO& io, Login& m) {
    io(m.nickname), io(m.identityDigest), io(m.proof), io(m.channelName), io(m.channelPasswordDigest);
}
template <class IO> void fields(IO& io, CreateChannel& m) { io(m.parent), io(m.props), io(m.passwordDigest), io(m.returnCode); }
template <class IO> void fields(IO& io, EditChannel& m) {
    io(m.id), io(m.props), io(m.passwordSet), io(m.passwordDigest), io(m.returnCode);
}
template <class IO> void fields(IO& io, DeleteChannel& m) { io(m.id), io(m.force), io(m.returnCode); }
template <class IO> void fields(IO& io, MoveClient& m) { io(m.clientId), io(m.channel), io(m.passwordDigest), io(m.returnCode); }
template <class IO> void fields(IO& io, Kick& m) { io(m.clientId), io(m.fromServer), io(m.message), io(m.returnCode); }
template <class IO> void fields(IO& io, SelfUpdate& m) { io(m.vars); }
template <class IO> void fields(IO& io, Quit& m) { io(m.message); }
template <class IO> void fields(IO& io, VoiceData& m) { io(m.from), io(m.packet); }
template <class IO> void fields(IO& io, VoiceSend& m) { io(m.packet); }

// Type bytes: server messages from 1, client messages from 32, in the order of their variants.
constexpr uint8_t kServerBase = 1;
// The 15 server variants take types 1 to 15 and the 9 client variants 32 to 40; inserting a
// variant renumbers every later one.
constexpr uint8_t kClientBase = 32;

// The const_cast lets the const message reach fields, whose shared signature takes a non-const
// reference for In; Out only reads it.
template <class Variant> Bytes encodeVariant(const Variant& message, uint8_t base) {
    Out out;
    out.w.u8(static_cast<uint8_t>(base + message.index()));
    std::visit([&](const auto& m) { fields(out, const_cast<std::decay_t<decltype(m)>&>(m)); }, message);
    return out.w.bytes();
}

// Recurses over the alternatives at compile time; an index past the last one returns false. Type
// byte 35 with base 32 gives index 3, DeleteChannel.
template <class Variant, size_t I = 0> bool decodeAlternative(size_t index, Reader& r, Variant& out) {
    if constexpr (I < std::variant_size_v<Variant>) {
        if (index == I) {
            std::variant_alternative_t<I, Variant> m;
            In in{r};
            fields(in, m);
            out = std::move(m);
            return true;
        }
        return decodeAlternative<Variant, I + 1>(index, r, out);
    } else {
        return false;
    }
}

template <class Variant> std::optional<Variant> decodeVariant(const Bytes& payload, uint8_t base) {
    Reader r(payload.data(), payload.size());
    const uint8_t type = r.u8();
    // type < base is rejected before the subtraction so it cannot wrap; a client type given to the
    // server decoder yields an index past the end and fails.
    if (!r.ok() || type < base)
        return std::nullopt;
    Variant message;
    // atEnd also requires that no field read failed, so trailing bytes or a short payload both
    // reject the message.
    if (!decodeAlternative(type - base, r, message) || !r.atEnd())
        return std::nullopt;
    return message;
}

} // namespace

Bytes encode(const ServerMessage& message) { return encodeVariant(message, kServerBase); }
Bytes encode(const ClientMessage& message) { return encodeVariant(message, kClientBase); }
std::optional<ServerMessage> decodeServerMessage(const Bytes& payload) {
    return decodeVariant<ServerMessage>(payload, kServerBase);
}
std::optional<ClientMessage> decodeClientMessage(const Bytes& payload) {
    return decodeVariant<ClientMessage>(payload, kClientBase);
}

// The OpenSSL helpers throw rather than return an empty digest on failure.
Bytes sha256(const Bytes& data) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), md, &len, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Bytes(reinterpret_cast<char*>(md), len);
}

Bytes hmacSha256(const Bytes& key, const Bytes& data) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), md, &len))
        throw std::runtime_error("HMAC-SHA-256 failed");
    return Bytes(reinterpret_cast<char*>(md), len);
}

Bytes randomBytes(size_t count) {
    Bytes out(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random bytes");
    return out;
}

// Lowercase, high nibble first: byte 0xA5 becomes "a5".
std::string hex(const Bytes& data) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(data.size() * 2);
    for (unsigned char c : data) {
        s.push_back(digits[c >> 4]);
        s.push_back(digits[c & 15]);
    }
    return s;
}

// The fixed prefix is hashed with the password; an empty password maps to empty bytes, not to a
// digest of the prefix.
Bytes passwordDigest(const std::string& password) {
    return password.empty() ? Bytes() : sha256("pvsdk channel password\n" + password);
}

// Lengths are compared directly; only equal-length contents go through CRYPTO_memcmp.
bool sameBytes(const Bytes& a, const Bytes& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace pvsdk
