#pragma once

// The loopback voice protocol, shared by the library and the loopback voice server.
//
// A connection carries frames: a 32-bit big-endian payload length, then the payload, at most
// 64 KiB. A payload is one message: a type byte and its fields. Integers are big-endian, texts
// and byte strings a 16-bit length and the bytes. Everything read from a peer goes through
// Reader, which checks each field against the end of its buffer.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pvsdk {

constexpr size_t kMaxFramePayload = 64 * 1024;
constexpr size_t kDigestSize = 32;

using Bytes = std::string;

// Writes fields into a payload.
class Writer {
public:
    void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    void i64(int64_t v) { u64(static_cast<uint64_t>(v)); }
    void text(const std::string& s);  // cut at 65535 bytes
    const Bytes& bytes() const { return out_; }

private:
    Bytes out_;
};

// Reads fields from a payload; a read past the end marks the reader failed and yields zeros.
class Reader {
public:
    Reader(const void* data, size_t size) : p_(static_cast<const uint8_t*>(data)), n_(size) {}
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    int64_t i64() { return static_cast<int64_t>(u64()); }
    std::string text();
    bool ok() const { return ok_; }
    bool atEnd() const { return ok_ && pos_ == n_; }
    void fail() { ok_ = false; }

private:
    bool take(size_t count);
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Collects frames out of a byte stream that arrives in pieces.
class FrameDecoder {
public:
    // Appends received bytes; false when a frame announces more than the cap (the stream is then
    // unusable and the peer is dropped).
    bool feed(const void* data, size_t size);
    // The next complete payload, if any.
    std::optional<Bytes> next();
    bool failed() const { return failed_; }

private:
    Bytes buffer_;
    size_t offset_ = 0;
    bool failed_ = false;
};

Bytes frame(const Bytes& payload);

// Variables of a channel or a client, by number: integers and texts.
struct Properties {
    std::map<uint32_t, int64_t> ints;
    std::map<uint32_t, std::string> texts;
    void merge(const Properties& other);
    bool empty() const { return ints.empty() && texts.empty(); }
};

struct Invoker {
    uint16_t id = 0;
    std::string name;
    std::string uid;
};

struct ChannelRecord {
    uint64_t id = 0;
    uint64_t parent = 0;
    Properties props;  // never holds the password, only the password flag
};

struct ClientRecord {
    uint16_t id = 0;
    uint64_t channel = 0;
    std::string nickname;
    std::string uid;
    Properties vars;
};

// Why a client moved.
enum class MoveReason : uint8_t { Self = 0, Moved = 1, KickChannel = 2, KickServer = 3, Left = 4, TimedOut = 5 };

// Server to client.
struct Hello { Bytes nonce; };
struct Welcome { uint16_t clientId = 0; std::string serverName; std::string welcome; uint64_t defaultChannel = 0; };
struct Refused { uint32_t code = 0; std::string message; };
struct ChannelAnnounce { ChannelRecord channel; };
struct ClientAnnounce { ClientRecord client; };
struct Ready {};
struct ChannelCreated { ChannelRecord channel; Invoker invoker; };
struct ChannelEdited { ChannelRecord channel; Invoker invoker; };
struct ChannelDeleted { uint64_t id = 0; Invoker invoker; };
struct ClientMoved {
    ClientRecord client;  // channel is the new one; 0 when it left the server
    uint64_t from = 0;
    MoveReason reason = MoveReason::Self;
    Invoker invoker;
    std::string message;
};
struct ClientUpdated { uint16_t clientId = 0; Properties vars; };
struct ServerError { uint32_t code = 0; std::string message; std::string returnCode; };
struct ServerStop { std::string message; };
struct QuitAck {};
// A voice packet of another client in the channel, as opaque bytes.
struct VoiceData { uint16_t from = 0; Bytes packet; };

// Client to server.
struct Login {
    std::string nickname;
    Bytes identityDigest;  // SHA-256 of the client's secret
    Bytes proof;           // HMAC-SHA-256 of the nonce, keyed by the server password
    std::string channelName;
    Bytes channelPasswordDigest;
};
struct CreateChannel { uint64_t parent = 0; Properties props; Bytes passwordDigest; std::string returnCode; };
struct EditChannel { uint64_t id = 0; Properties props; bool passwordSet = false; Bytes passwordDigest; std::string returnCode; };
struct DeleteChannel { uint64_t id = 0; bool force = false; std::string returnCode; };
struct MoveClient { uint16_t clientId = 0; uint64_t channel = 0; Bytes passwordDigest; std::string returnCode; };
struct Kick { uint16_t clientId = 0; bool fromServer = false; std::string message; std::string returnCode; };
struct SelfUpdate { Properties vars; };
struct Quit { std::string message; };
struct VoiceSend { Bytes packet; };  // relayed to the others in the sender's channel

using ServerMessage = std::variant<Hello, Welcome, Refused, ChannelAnnounce, ClientAnnounce, Ready, ChannelCreated,
                                   ChannelEdited, ChannelDeleted, ClientMoved, ClientUpdated, ServerError, ServerStop,
                                   QuitAck, VoiceData>;
using ClientMessage =
    std::variant<Login, CreateChannel, EditChannel, DeleteChannel, MoveClient, Kick, SelfUpdate, Quit, VoiceSend>;

Bytes encode(const ServerMessage& message);
Bytes encode(const ClientMessage& message);
// Empty when the payload is not exactly one well-formed message of that direction.
std::optional<ServerMessage> decodeServerMessage(const Bytes& payload);
std::optional<ClientMessage> decodeClientMessage(const Bytes& payload);

// Digests for the log-in and the passwords.
Bytes sha256(const Bytes& data);
Bytes hmacSha256(const Bytes& key, const Bytes& data);
Bytes randomBytes(size_t count);
std::string hex(const Bytes& data);
// The digest of a password as it crosses the socket; an empty password stays empty.
Bytes passwordDigest(const std::string& password);
bool sameBytes(const Bytes& a, const Bytes& b);  // constant time for equal lengths

} // namespace pvsdk
