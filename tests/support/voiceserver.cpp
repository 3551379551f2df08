#include "tests/support/voiceserver.h"

#include "voicesdk/pvsdk.h"
#include "voicesdk/testtone.h"
#include "voicesdk/voicepacket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

using namespace pvsdk;

namespace {

// Poll timeout of the accept and serving loops: it bounds how long a loop takes to notice
// stopping_.
constexpr int kPollMs = 100;

// Channel variables a client may set; the password travels apart, as its digest.
bool settable(uint32_t flag) {
    // Flag values up to PVSDK_CHANNEL_DESCRIPTION are text variables; the numeric ones run from
    // PVSDK_CHANNEL_CODEC to PVSDK_CHANNEL_FLAG_DEFAULT, with the value 8 excluded.
    return flag <= PVSDK_CHANNEL_DESCRIPTION ||
           (flag >= PVSDK_CHANNEL_CODEC && flag <= PVSDK_CHANNEL_FLAG_DEFAULT && flag != 8);
}

// Returns 0 when every variable may be set, else the first error found: a numeric entry must sit
// in the numeric range, the codec in 0..3, the quality in 0..10 and no value below 0; a text entry
// must sit at or below PVSDK_CHANNEL_DESCRIPTION.
uint32_t checkProps(const Properties& props) {
    for (const auto& [flag, value] : props.ints) {
        // The second test turns away text flags given as numbers, which settable alone would
        // accept.
        if (!settable(flag) || flag <= PVSDK_CHANNEL_DESCRIPTION)
            return PVSDK_ERR_INVALID_VARIABLE;
        // The trailing `value < 0` rejects a negative value for every flag, not only for codec and
        // quality.
        if ((flag == PVSDK_CHANNEL_CODEC && (value < 0 || value > 3)) ||
            (flag == PVSDK_CHANNEL_CODEC_QUALITY && (value < 0 || value > 10)) || value < 0)
            return PVSDK_ERR_INVALID_VALUE;
    }
    for (const auto& entry : props.texts)
        if (entry.first > PVSDK_CHANNEL_DESCRIPTION)
            return PVSDK_ERR_INVALID_VARIABLE;
    return 0;
}

// A channel without a name text yields the empty string, which findChannel never matches.
std::string nameOf(const ChannelRecord& record) {
    auto it = record.props.texts.find(PVSDK_CHANNEL_NAME);
    return it == record.props.texts.end() ? std::string() : it->second;
}

// A flag that is absent counts as unset, the same as one stored as 0.
bool flagSet(const ChannelRecord& record, uint32_t flag) {
    auto it = record.props.ints.find(flag);
    return it != record.props.ints.end() && it->second != 0;
}

} // namespace

// Voice state of one client made to talk: the encoder, the position in the test tone, a packet
// sequence that wraps from 65535 to 0, and whether a zero byte goes in front of each packet.
struct LoopbackVoiceServer::Talker {
    VoiceEncoder encoder;
    uint64_t toneIndex = 0;
    uint16_t sequence = 0;
    bool plain = false;
};

// The default channel is made first, permanent and flagged default, so it exists before any client
// can join.
LoopbackVoiceServer::LoopbackVoiceServer(Options options) : options_(std::move(options)) {
    Properties lobby;
    lobby.texts[PVSDK_CHANNEL_NAME] = kDefaultChannel;
    lobby.ints[PVSDK_CHANNEL_FLAG_PERMANENT] = 1;
    lobby.ints[PVSDK_CHANNEL_FLAG_DEFAULT] = 1;
    defaultChannel_ = nextChannel_++;
    channels_[defaultChannel_] = Channel{ChannelRecord{defaultChannel_, 0, lobby}, {}, 0};

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With port 0 the system picks a free port; getsockname then reads back the one actually
    // bound, and port_ records it.
    address.sin_port = htons(options_.port);
    socklen_t length = sizeof address;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("voice server: cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    // The accept thread starts last, once port_ and the default channel are in place.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LoopbackVoiceServer::~LoopbackVoiceServer() {
    // Set before the locked shutdown below, so acceptLoop, which tests stopping_ under mutex_,
    // either sees it and closes its new socket or registers it in time to be shut down here.
    stopping_ = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Shutting the sockets down makes blocked reads in the serving threads return, so their
        // loops end.
        for (int fd : liveFds_)
            ::shutdown(fd, SHUT_RDWR);
    }
    // Wakes serving threads parked on a hold; every hold predicate also accepts stopping_.
    heldLetGo_.notify_all();
    talkWake_.notify_all();
    if (talkThread_.joinable())
        talkThread_.join();
    // The accept thread is joined before threads_ is walked, so no serving thread can be added
    // during the join loop.
    if (acceptThread_.joinable())
        acceptThread_.join();
    std::lock_guard<std::mutex> lock(threadsMutex_);
    for (std::thread& t : threads_)
        t.join();
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

// Polls with a timeout instead of blocking in accept so the loop sees stopping_ within kPollMs.
void LoopbackVoiceServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) <= 0)
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // A two-second send timeout keeps a client that stops reading from blocking sendTo forever
        // while mutex_ is held.
        timeval limit{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) {
                ::close(fd);
                break;
            }
            liveFds_.insert(fd);
        }
        std::lock_guard<std::mutex> lock(threadsMutex_);
        threads_.emplace_back([this, fd] { serve(fd); });
    }
}

// Serves one connection from hello to close: log-in first, then any number of requests, and
// finally removal of the client if the connection ended without a quit.
void LoopbackVoiceServer::serve(int fd) {
    // A fresh nonce per connection, so a password proof made for one connection fails on any
    // other.
    const Bytes nonce = randomBytes(kDigestSize);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // holdLogIns keeps the hello back, so a connecting client waits before it can log in.
        heldLetGo_.wait(lock, [this] { return !holdLogIns_ || stopping_; });
        const Bytes hello = frame(encode(ServerMessage(Hello{nonce})));
        ::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL);
    }
    FrameDecoder decoder;
    uint16_t id = 0;
    char buffer[4096];
    bool open = true;
    while (open && !stopping_) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, kPollMs);
        // A timeout or an interrupted poll only loops back to check stopping_; a poll error falls
        // through as n = -1 and ends the connection.
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        const ssize_t n = ready < 0 ? -1 : ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // n == 0 is an orderly close by the peer or a shutdown by the server.
        if (n <= 0)
            break;
        decoder.feed(buffer, static_cast<size_t>(n));
        // One read can carry several frames, so all complete ones are handled before reading
        // again.
        while (open) {
            std::optional<Bytes> payload = decoder.next();
            if (!payload)
                break;
            std::optional<ClientMessage> message = decodeClientMessage(*payload);
            if (!message) {
                note("dropping client " + std::to_string(id) + ": malformed frame");
                open = false;
                break;
            }
            // id 0 marks a connection not yet logged in: its first message must be a valid Login,
            // and anything else drops it without an answer.
            if (id == 0) {
                const Login* login = std::get_if<Login>(&*message);
                std::unique_lock<std::mutex> lock(mutex_);
                // holdWelcomes parks the log-in after it was read and before it is judged, with
                // mutex_ released while waiting.
                heldLetGo_.wait(lock, [this] { return !holdWelcomes_ || stopping_; });
                std::optional<Refused> refusal;
                if (!login || login->nickname.empty() || login->identityDigest.size() != kDigestSize) {
                    note("dropping a connection: no valid log-in");
                    open = false;
                    break;
                }
                // A scripted refusal comes before the password check and is used up by this one
                // log-in.
                if (refuseNext_) {
                    refusal = refuseNext_;
                    refuseNext_.reset();
                } else if (!sameBytes(login->proof, hmacSha256(options_.password, nonce))) {
                    refusal = Refused{PVSDK_ERR_BAD_SERVER_PASSWORD, "wrong server password"};
                }
                if (refusal) {
                    const Bytes bytes = frame(encode(ServerMessage(*refusal)));
                    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                    open = false;
                    break;
                }
                // join runs with mutex_ still held by the lock above, as it requires.
                id = join(login->nickname, hex(login->identityDigest), fd);
                // The log-in may name a channel to start in; without one, or when it cannot be
                // entered, the client stays in the default channel.
                const uint64_t wanted = findChannel(login->channelName);
                // doMove with the client as its own actor checks the channel password; on any
                // error its code is dropped and the client stays in the default channel without
                // being told why.
                if (wanted && wanted != defaultChannel_)
                    doMove(id, id, wanted, login->channelPasswordDigest);
                continue;
            }
            if (std::holds_alternative<Login>(*message)) {
                note("dropping client " + std::to_string(id) + ": second log-in");
                open = false;
                break;
            }
            if (const Quit* quit = std::get_if<Quit>(&*message)) {
                // The quit is recorded and the client removed, broadcasting its departure, before
                // the acknowledgement; holdQuitAnswers can then keep the QuitAck back while others
                // already see the client gone.
                std::unique_lock<std::mutex> lock(mutex_);
                quitMessages_[id] = quit->message;
                removeClient(id, MoveReason::Left, quit->message);
                // The socket is listed while held so heldQuitsAwaited can tell whether the
                // quitting peer is still waiting.
                heldQuitFds_.insert(fd);
                heldLetGo_.wait(lock, [this] { return !holdQuits_ || stopping_; });
                heldQuitFds_.erase(fd);
                const Bytes bytes = frame(encode(ServerMessage(QuitAck{})));
                ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                open = false;
                break;
            }
            handle(id, *message);
        }
        // The decoder fails on a frame too large to accept; the connection is dropped then.
        if (decoder.failed()) {
            note("dropping client " + std::to_string(id) + ": oversized frame");
            break;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A client still registered here left without a quit and without a server kick, which both
        // take it out of clients_, so it is removed as timed out.
        if (id && clients_.count(id))
            removeClient(id, MoveReason::TimedOut, "connection lost");
        liveFds_.erase(fd);
    }
    ::close(fd);
}

// Registers a client in the default channel under a new id; a connected client (fd >= 0) first
// gets the welcome, every channel, every client including itself, and Ready unless Ready is held.
uint16_t LoopbackVoiceServer::join(const std::string& nickname, const std::string& uid, int fd) {
    const uint16_t id = nextClient_++;
    Client client;
    client.record = ClientRecord{id, defaultChannel_, nickname, uid, {}};
    client.fd = fd;
    clients_[id] = client;
    if (fd >= 0) {
        sendTo(client, Welcome{id, options_.name, options_.welcome, defaultChannel_});
        for (const auto& entry : channels_)
            sendTo(client, ChannelAnnounce{entry.second.record});
        for (const auto& entry : clients_)
            sendTo(client, ClientAnnounce{entry.second.record});
        if (holdReady_)
            readyHeld_.insert(id);
        else
            sendTo(client, Ready{});
    }
    ClientMoved moved;
    moved.client = client.record;
    moved.from = 0;
    moved.reason = MoveReason::Self;
    // Every other client learns of the newcomer as a move from channel 0; the newcomer itself is
    // left out, having just received its own record.
    broadcast(moved, id);
    if (options_.report)
        options_.report("join " + std::to_string(id) + " " + nickname);
    return id;
}

// Runs one request of a logged-in client and sends a ServerError carrying the request's return
// code when it fails; a client removed meanwhile is ignored.
void LoopbackVoiceServer::handle(uint16_t id, const ClientMessage& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!clients_.count(id))
        return;
    uint32_t code = 0;
    std::string returnCode;
    if (const auto* m = std::get_if<CreateChannel>(&message)) {
        code = doCreate(id, m->parent, m->props, m->passwordDigest);
        returnCode = m->returnCode;
    } else if (const auto* m = std::get_if<EditChannel>(&message)) {
        code = doEdit(id, m->id, m->props, m->passwordSet, m->passwordDigest);
        returnCode = m->returnCode;
    } else if (const auto* m = std::get_if<DeleteChannel>(&message)) {
        code = doDelete(id, m->id, m->force);
        returnCode = m->returnCode;
    } else if (const auto* m = std::get_if<MoveClient>(&message)) {
        code = doMove(id, m->clientId, m->channel, m->passwordDigest);
        returnCode = m->returnCode;
    } else if (const auto* m = std::get_if<Kick>(&message)) {
        code = doKick(id, m->clientId, m->fromServer, m->message);
        returnCode = m->returnCode;
    } else if (const auto* m = std::get_if<VoiceSend>(&message)) {
        relayVoice(id, m->packet);
        return;
    } else if (const auto* m = std::get_if<SelfUpdate>(&message)) {
        Properties vars;
        for (const auto& [flag, value] : m->vars.ints)
            if (flag == PVSDK_CLIENT_OUTPUT_MUTED || flag == PVSDK_CLIENT_OUTPUTONLY_MUTED ||
                flag == PVSDK_CLIENT_OUTPUT_HARDWARE || flag == PVSDK_CLIENT_INPUT_DEACTIVATED)
                vars.ints[flag] = value != 0;
        clients_[id].record.vars.merge(vars);
        broadcast(ClientUpdated{id, vars});
    }
    if (code)
        sendTo(clients_[id], ServerError{code, "request refused: error " + std::to_string(code), returnCode});
}

// An id with no client, such as 0 for server-side removals, is reported as the server with an
// empty uid.
Invoker LoopbackVoiceServer::invoker(uint16_t actor) const {
    auto it = clients_.find(actor);
    if (it == clients_.end())
        return Invoker{0, "server", ""};
    return Invoker{actor, it->second.record.nickname, it->second.record.uid};
}

// Example: a second channel named "A" with the same parent fails with
// PVSDK_ERR_CHANNEL_NAME_IN_USE, while "A" under another parent is accepted; parent 0 means top
// level.
uint32_t LoopbackVoiceServer::doCreate(uint16_t actor, uint64_t parent, Properties props, const Bytes& digest) {
    if (const uint32_t bad = checkProps(props))
        return bad;
    const std::string name = nameOf(ChannelRecord{0, 0, props});
    if (name.empty())
        return PVSDK_ERR_CHANNEL_NAME_EMPTY;
    if (parent && !channels_.count(parent))
        return PVSDK_ERR_INVALID_CHANNEL;
    for (const auto& entry : channels_)
        if (entry.second.record.parent == parent && nameOf(entry.second.record) == name)
            return PVSDK_ERR_CHANNEL_NAME_IN_USE;
    // The password flag follows the digest alone and overrides any value in the request.
    props.ints[PVSDK_CHANNEL_FLAG_PASSWORD] = digest.empty() ? 0 : 1;
    const uint64_t id = nextChannel_++;
    // The creator is remembered: it alone may later delete the channel or move and kick clients
    // out of it.
    channels_[id] = Channel{ChannelRecord{id, parent, props}, digest, actor};
    broadcast(ChannelCreated{channels_[id].record, invoker(actor)});
    return 0;
}

uint32_t LoopbackVoiceServer::doEdit(uint16_t actor, uint64_t id, const Properties& props, bool passwordSet,
                                     const Bytes& digest) {
    auto it = channels_.find(id);
    if (it == channels_.end())
        return PVSDK_ERR_INVALID_CHANNEL;
    if (const uint32_t bad = checkProps(props))
        return bad;
    // A rename must stay unique among siblings, the channel itself excepted.
    auto name = props.texts.find(PVSDK_CHANNEL_NAME);
    if (name != props.texts.end()) {
        if (name->second.empty())
            return PVSDK_ERR_CHANNEL_NAME_EMPTY;
        for (const auto& entry : channels_)
            if (entry.first != id && entry.second.record.parent == it->second.record.parent &&
                nameOf(entry.second.record) == name->second)
                return PVSDK_ERR_CHANNEL_NAME_IN_USE;
    }
    it->second.record.props.merge(props);
    // With passwordSet, an empty digest removes the password; without it the password is left as
    // it was.
    if (passwordSet) {
        it->second.passwordDigest = digest;
        it->second.record.props.ints[PVSDK_CHANNEL_FLAG_PASSWORD] = digest.empty() ? 0 : 1;
    }
    broadcast(ChannelEdited{it->second.record, invoker(actor)});
    return 0;
}

// Deletion needs the creator as actor, never touches the default channel and needs force while
// clients are inside; those clients are moved to the default channel, one broadcast each, before
// the channel goes.
uint32_t LoopbackVoiceServer::doDelete(uint16_t actor, uint64_t id, bool force) {
    auto it = channels_.find(id);
    if (it == channels_.end())
        return PVSDK_ERR_INVALID_CHANNEL;
    if (id == defaultChannel_)
        return PVSDK_ERR_CHANNEL_IS_DEFAULT;
    if (it->second.creator != actor)
        return PVSDK_ERR_PERMISSION;
    if (clientsIn(id) > 0 && !force)
        return PVSDK_ERR_CHANNEL_NOT_EMPTY;
    for (auto& [clientId, client] : clients_) {
        if (client.record.channel != id)
            continue;
        ClientMoved moved;
        moved.from = id;
        client.record.channel = defaultChannel_;
        moved.client = client.record;
        moved.reason = MoveReason::Moved;
        moved.invoker = invoker(actor);
        moved.message = "channel deleted";
        broadcast(moved);
    }
    eraseChannel(id, actor);
    return 0;
}

// Child ids are collected first because the recursive erase changes channels_; children are
// removed, and announced, before their parent.
void LoopbackVoiceServer::eraseChannel(uint64_t id, uint16_t actor) {
    std::vector<uint64_t> children;
    for (const auto& entry : channels_)
        if (entry.second.record.parent == id)
            children.push_back(entry.first);
    for (uint64_t child : children)
        eraseChannel(child, actor);
    channels_.erase(id);
    broadcast(ChannelDeleted{id, invoker(actor)});
}

// A client moving itself must give the channel password if the channel has one; moving someone
// else needs the actor to be creator of the channel that client is in, and then the password is
// not checked.
uint32_t LoopbackVoiceServer::doMove(uint16_t actor, uint16_t target, uint64_t channel, const Bytes& digest) {
    auto who = clients_.find(target);
    if (who == clients_.end())
        return PVSDK_ERR_INVALID_CLIENT;
    auto to = channels_.find(channel);
    if (to == channels_.end())
        return PVSDK_ERR_INVALID_CHANNEL;
    const uint64_t from = who->second.record.channel;
    if (actor != target) {
        auto current = channels_.find(from);
        if (current == channels_.end() || current->second.creator != actor)
            return PVSDK_ERR_PERMISSION;
    } else if (!to->second.passwordDigest.empty() && !sameBytes(to->second.passwordDigest, digest)) {
        return PVSDK_ERR_BAD_CHANNEL_PASSWORD;
    }
    // The password is checked before this test, so a self-move into one's own channel still fails
    // on a wrong password.
    if (from == channel)
        return 0;
    // A maximum above 0 is a limit: with PVSDK_CHANNEL_MAXCLIENTS 2 and two clients inside, a
    // third gets PVSDK_ERR_CHANNEL_FULL; 0 or no value means no limit.
    auto limit = to->second.record.props.ints.find(PVSDK_CHANNEL_MAXCLIENTS);
    if (limit != to->second.record.props.ints.end() && limit->second > 0 &&
        clientsIn(channel) >= static_cast<size_t>(limit->second))
        return PVSDK_ERR_CHANNEL_FULL;
    who->second.record.channel = channel;
    ClientMoved moved;
    moved.client = who->second.record;
    moved.from = from;
    moved.reason = actor == target ? MoveReason::Self : MoveReason::Moved;
    moved.invoker = invoker(actor);
    broadcast(moved);
    dropIfTemporaryAndEmpty(from);
    return 0;
}

// Only the creator of the target's current channel may kick; a server kick removes the client, a
// channel kick sends it to the default channel.
uint32_t LoopbackVoiceServer::doKick(uint16_t actor, uint16_t target, bool fromServer, const std::string& message) {
    auto who = clients_.find(target);
    if (who == clients_.end())
        return PVSDK_ERR_INVALID_CLIENT;
    const uint64_t from = who->second.record.channel;
    auto current = channels_.find(from);
    if (current == channels_.end() || current->second.creator != actor)
        return PVSDK_ERR_PERMISSION;
    ClientMoved moved;
    moved.from = from;
    moved.invoker = invoker(actor);
    moved.message = message;
    if (fromServer) {
        moved.reason = MoveReason::KickServer;
        moved.client = who->second.record;
        moved.client.channel = 0;
        // The kicked client is still in clients_ during this broadcast, so it receives its own
        // kick before its socket is shut down.
        broadcast(moved);
        if (who->second.fd >= 0)
            ::shutdown(who->second.fd, SHUT_RDWR);
        // Erased here, so the serving thread that sees the shutdown finds no client and broadcasts
        // no second departure.
        clients_.erase(who);
    } else {
        moved.reason = MoveReason::KickChannel;
        who->second.record.channel = defaultChannel_;
        moved.client = who->second.record;
        broadcast(moved);
    }
    dropIfTemporaryAndEmpty(from);
    return 0;
}

// The departing client is erased before the broadcast and so gets no copy; its talker and any held
// Ready go with it.
void LoopbackVoiceServer::removeClient(uint16_t id, MoveReason reason, const std::string& message) {
    auto it = clients_.find(id);
    if (it == clients_.end())
        return;
    ClientMoved moved;
    moved.client = it->second.record;
    moved.from = it->second.record.channel;
    moved.client.channel = 0;
    moved.reason = reason;
    moved.invoker = invoker(id);
    moved.message = message;
    if (options_.report)
        options_.report((reason == MoveReason::Left ? "quit " : "gone ") + std::to_string(id) + " " +
                        it->second.record.nickname + ": " + message);
    clients_.erase(it);
    talkers_.erase(id);
    readyHeld_.erase(id);
    broadcast(moved);
    dropIfTemporaryAndEmpty(moved.from);
}

// Only a non-default channel left empty and marked neither permanent nor semi-permanent is erased,
// with actor 0.
void LoopbackVoiceServer::dropIfTemporaryAndEmpty(uint64_t channel) {
    auto it = channels_.find(channel);
    if (it == channels_.end() || channel == defaultChannel_ || clientsIn(channel) > 0)
        return;
    const ChannelRecord& record = it->second.record;
    if (flagSet(record, PVSDK_CHANNEL_FLAG_PERMANENT) || flagSet(record, PVSDK_CHANNEL_FLAG_SEMI_PERMANENT))
        return;
    eraseChannel(channel, 0);
}

// Clients added by addClient have fd -1 and get nothing; the send result is ignored and
// MSG_NOSIGNAL avoids SIGPIPE on a closed peer.
void LoopbackVoiceServer::sendTo(const Client& client, const ServerMessage& message) {
    if (client.fd < 0)
        return;
    const Bytes bytes = frame(encode(message));
    ::send(client.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Every packet is counted, and those whose first byte has its top bit set are counted as filtered
// too; the packet goes to the other clients of the sender's channel only.
void LoopbackVoiceServer::relayVoice(uint16_t from, const Bytes& packet) {
    ++voicePackets_;
    if (!packet.empty() && (packet[0] & 0x80) != 0)
        ++filteredVoicePackets_;
    const uint64_t channel = clients_[from].record.channel;
    const ServerMessage message(VoiceData{from, packet});
    for (const auto& [id, client] : clients_)
        if (id != from && client.record.channel == channel)
            sendTo(client, message);
}

void LoopbackVoiceServer::broadcast(const ServerMessage& message, uint16_t except) {
    for (const auto& entry : clients_)
        if (entry.first != except)
            sendTo(entry.second, message);
}

// An empty name never matches, and 0 is the answer when no channel carries the name.
uint64_t LoopbackVoiceServer::findChannel(const std::string& name) const {
    for (const auto& entry : channels_)
        if (!name.empty() && nameOf(entry.second.record) == name)
            return entry.first;
    return 0;
}

size_t LoopbackVoiceServer::clientsIn(uint64_t channel) const {
    size_t n = 0;
    for (const auto& entry : clients_)
        n += entry.second.record.channel == channel;
    return n;
}

// logMutex_ is separate from mutex_, so note works whether or not the caller holds mutex_.
void LoopbackVoiceServer::note(const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.push_back(line);
}

// Used up by the next log-in, whatever its password.
void LoopbackVoiceServer::refuseNextLogin(uint32_t code, const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuseNext_ = Refused{code, message};
}

// Only shuts the socket down: the serving thread then removes the client as timed out with
// "connection lost"; clients without a socket give false.
bool LoopbackVoiceServer::dropClient(uint16_t client) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = clients_.find(client);
    if (it == clients_.end() || it->second.fd < 0)
        return false;
    ::shutdown(it->second.fd, SHUT_RDWR);
    return true;
}

// Clients are cleared without per-client departure broadcasts, so serving threads ending
// afterwards find nothing to remove; the talk loop notices stopping_ at its next 20 ms tick.
void LoopbackVoiceServer::stop(const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    broadcast(ServerStop{message});
    clients_.clear();
    for (int fd : liveFds_)
        ::shutdown(fd, SHUT_RDWR);
    stopping_ = true;
    heldLetGo_.notify_all();
}

// The flag changes under mutex_ and waiters are woken afterwards; each re-checks its own
// predicate.
void LoopbackVoiceServer::setHold(bool& flag, bool hold) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        flag = hold;
    }
    heldLetGo_.notify_all();
}

void LoopbackVoiceServer::holdQuitAnswers(bool hold) {
    setHold(holdQuits_, hold);
}

void LoopbackVoiceServer::holdLogIns(bool hold) {
    setHold(holdLogIns_, hold);
}

void LoopbackVoiceServer::holdWelcomes(bool hold) {
    setHold(holdWelcomes_, hold);
}

// Releasing sends the Ready held back for each client still present and forgets the rest.
void LoopbackVoiceServer::holdReady(bool hold) {
    std::lock_guard<std::mutex> lock(mutex_);
    holdReady_ = hold;
    if (hold)
        return;
    for (uint16_t id : readyHeld_) {
        auto it = clients_.find(id);
        if (it != clients_.end())
            sendTo(it->second, Ready{});
    }
    readyHeld_.clear();
}

uint16_t LoopbackVoiceServer::addClient(const std::string& nickname) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A client without a connection; its uid comes from a hash of the nickname, so the same
    // nickname always gets the same uid.
    return join(nickname, hex(sha256("scripted " + nickname)), -1);
}

uint32_t LoopbackVoiceServer::leave(uint16_t client, const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!clients_.count(client))
        return PVSDK_ERR_INVALID_CLIENT;
    // The quit message stays readable through quitMessage after the client is gone.
    quitMessages_[client] = message;
    removeClient(client, MoveReason::Left, message);
    return 0;
}

uint32_t LoopbackVoiceServer::kick(uint16_t by, uint16_t target, bool fromServer, const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    return doKick(by, target, fromServer, message);
}

uint32_t LoopbackVoiceServer::createChannel(uint16_t by, const std::string& name, const std::string& password,
                                            int maxClients, bool permanent) {
    Properties props;
    props.texts[PVSDK_CHANNEL_NAME] = name;
    props.ints[PVSDK_CHANNEL_MAXCLIENTS] = maxClients;
    props.ints[PVSDK_CHANNEL_FLAG_PERMANENT] = permanent ? 1 : 0;
    std::lock_guard<std::mutex> lock(mutex_);
    // A scripted channel is always top level.
    return doCreate(by, 0, props, passwordDigest(password));
}

uint32_t LoopbackVoiceServer::editChannel(uint16_t by, const std::string& name, const Properties& changes) {
    std::lock_guard<std::mutex> lock(mutex_);
    // passwordSet is false, so an edit through this path never changes the password.
    return doEdit(by, findChannel(name), changes, false, {});
}

uint32_t LoopbackVoiceServer::move(uint16_t by, uint16_t target, const std::string& channel,
                                   const std::string& password) {
    std::lock_guard<std::mutex> lock(mutex_);
    return doMove(by, target, findChannel(channel), passwordDigest(password));
}

uint32_t LoopbackVoiceServer::deleteChannel(uint16_t by, const std::string& channel, bool force) {
    std::lock_guard<std::mutex> lock(mutex_);
    return doDelete(by, findChannel(channel), force);
}

uint64_t LoopbackVoiceServer::channelId(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return findChannel(name);
}

std::string LoopbackVoiceServer::channelOf(uint16_t client) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = clients_.find(client);
    if (it == clients_.end())
        return {};
    auto channel = channels_.find(it->second.record.channel);
    return channel == channels_.end() ? std::string() : nameOf(channel->second.record);
}

uint16_t LoopbackVoiceServer::clientByNickname(const std::string& nickname) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& entry : clients_)
        if (entry.second.record.nickname == nickname)
            return entry.first;
    return 0;
}

std::vector<uint16_t> LoopbackVoiceServer::clients() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<uint16_t> ids;
    for (const auto& entry : clients_)
        ids.push_back(entry.first);
    return ids;
}

std::map<uint32_t, int64_t> LoopbackVoiceServer::ownVariables(uint16_t client) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = clients_.find(client);
    return it == clients_.end() ? std::map<uint32_t, int64_t>() : it->second.record.vars.ints;
}

// Counts held quits whose peer has not hung up: a zero-timeout poll for POLLRDHUP returning 0
// means no hang-up seen yet.
size_t LoopbackVoiceServer::heldQuitsAwaited() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t open = 0;
    for (int fd : heldQuitFds_) {
        pollfd p{fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) == 0)
            ++open;
    }
    return open;
}

std::optional<std::string> LoopbackVoiceServer::quitMessage(uint16_t client) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = quitMessages_.find(client);
    return it == quitMessages_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string LoopbackVoiceServer::uniqueIdentifier(uint16_t client) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = clients_.find(client);
    return it == clients_.end() ? std::string() : it->second.record.uid;
}

std::vector<std::string> LoopbackVoiceServer::logLines() const {
    std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
}

// Replaces any earlier talker of the client, so the tone and the sequence restart from 0; the talk
// thread starts on the first call only.
uint32_t LoopbackVoiceServer::talk(uint16_t client, bool plainFilterByte) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!clients_.count(client))
        return PVSDK_ERR_INVALID_CLIENT;
    auto talker = std::make_shared<Talker>();
    talker->plain = plainFilterByte;
    talkers_[client] = talker;
    if (!talkThread_.joinable())
        talkThread_ = std::thread([this] { talkLoop(); });
    return 0;
}

void LoopbackVoiceServer::stopTalking(uint16_t client) {
    std::lock_guard<std::mutex> lock(mutex_);
    talkers_.erase(client);
}

// Deadlines advance by a fixed 20 ms from the start time, so a late round makes the next wait
// shorter and the pace does not drift; mutex_ is held except while waiting.
void LoopbackVoiceServer::talkLoop() {
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        next += std::chrono::milliseconds(20);
        if (talkWake_.wait_until(lock, next, [this] { return stopping_.load(); }))
            break;
        for (auto& [id, talker] : talkers_) {
            const ChannelRecord& channel = channels_[clients_[id].record.channel].record;
            auto codec = channel.props.ints.find(PVSDK_CHANNEL_CODEC);
            auto quality = channel.props.ints.find(PVSDK_CHANNEL_CODEC_QUALITY);
            // Each tick reads the codec and quality of the talker's current channel, 2 and 7 when
            // unset, so a channel edit or a move changes the encoding at once.
            talker->encoder.configure(codec == channel.props.ints.end() ? 2 : static_cast<int>(codec->second),
                                      quality == channel.props.ints.end() ? 7 : static_cast<int>(quality->second));
            int16_t frame[kFrameSamples];
            testTone(frame, kFrameSamples, talker->toneIndex);
            talker->toneIndex += kFrameSamples;
            const Bytes opus = talker->encoder.encode(frame);
            // A tick where the encoder returns nothing sends no packet and uses no sequence
            // number.
            if (opus.empty())
                continue;
            Bytes packet = packVoice({talker->sequence++, static_cast<uint8_t>(talker->encoder.codec()), opus});
            // The leading zero byte keeps such packets out of the filtered count in relayVoice.
            if (talker->plain)
                packet.insert(packet.begin(), '\0');
            relayVoice(id, packet);
        }
    }
}
