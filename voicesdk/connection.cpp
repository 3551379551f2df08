/*
 * Runs one client connection to the voice server on its own reading thread. start resets the flags
 * and launches run, which connects, polls the socket in short slices, decodes frames and passes
 * each message to handle. handle advances the status from connecting through connected and
 * establishing to established and keeps the channels and clients under mutex. stop and abort end
 * the connection from the caller's thread by raising flags and shutting the socket down. On the
 * reading thread, finish closes the socket, clears the picture and reports the end at most once,
 * keyed by stopped_ and ended_.
 */
#include "voicesdk/connection.h"

#include "voicesdk/library.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace pvsdk {

namespace {

// Each address gets at most 5000 / 200 = 25 poll slices to connect; the same 200 ms slice bounds
// how long the reading loop goes without checking stopping_ and the quit deadline.
constexpr int kConnectTimeoutMs = 5000;
constexpr int kPollMs = 200;
constexpr auto kQuitWait = std::chrono::seconds(3);

// Coming from channel 0 is entering and going to channel 0 is leaving; otherwise the client stays
// visible. So 0 → 5 enters, 5 → 0 leaves, 5 → 7 retains, and 0 → 0 counts as entering because the
// first test wins.
int visibilityOf(uint64_t from, uint64_t to) {
    if (from == 0)
        return PVSDK_ENTER_VISIBILITY;
    return to == 0 ? PVSDK_LEAVE_VISIBILITY : PVSDK_RETAIN_VISIBILITY;
}

} // namespace

Connection::Connection(uint64_t handler) : sound(handler, this), handler_(handler) {}

// The reading thread is joined here, so it never outlives the object.
Connection::~Connection() { abort(); }

// A previous thread is joined first. One still running and not stopped makes start refuse, one
// stopped but not ended is cut so its wait for the quit answer ends now, and an ended one is
// simply joined.
bool Connection::start(StartParams params) {
    std::lock_guard<std::mutex> lock(threadMutex_);
    if (thread_.joinable()) {
        bool ended;
        bool stopped;
        {
            std::lock_guard<std::mutex> model(mutex);
            ended = ended_;
            stopped = stopped_;
        }
        if (!ended && !stopped)
            return false;
        // The last connection ended on its own, or was stopped and at most still waits for the
        // answer to its quit, which is written already.
        if (!ended)
            cut();
        thread_.join();
    }
    // These flags are reset only after the join, so no reading thread sees them change; status
    // reads connecting from here, before run reports it.
    stopping_ = false;
    left_ = false;
    awaitingQuitAnswer_ = false;
    endCode_ = 0;
    {
        std::lock_guard<std::mutex> model(mutex);
        stopped_ = false;
        ended_ = false;
        status = PVSDK_STATUS_CONNECTING;
    }
    // params moves into the thread, which keeps it for the whole connection because handle reads
    // it when the server's greeting arrives.
    thread_ = std::thread([this, params = std::move(params)] { run(params); });
    return true;
}

void Connection::stop(const std::string& quitMessage) {
    std::lock_guard<std::mutex> lock(threadMutex_);
    if (!thread_.joinable())
        return;
    bool loggedIn;
    {
        std::lock_guard<std::mutex> model(mutex);
        if (stopped_)
            return;  // stopped before, or ended on its own
        // With stopped_ set, every later setStatus is muted and finish skips its own report, so
        // the caller gets exactly one disconnected status report.
        stopped_ = true;
        left_ = true;
        // From "connected" on the log-in has gone out before this: the server reads the quit
        // after it, whether or not it has answered the log-in yet.
        loggedIn = status >= PVSDK_STATUS_CONNECTED;
        status = PVSDK_STATUS_DISCONNECTED;
        // Cleared at once, so look-ups after stop see nothing of the server while the reading
        // thread still runs; left_ keeps handle from filling it again.
        clearPictureLocked();
        // Reported under the lock, so no step of the reading thread is reported after it.
        emit([h = handler_](const PvsdkCallbacks& cb) {
            if (cb.onConnectStatusChangeEvent)
                cb.onConnectStatusChangeEvent(h, PVSDK_STATUS_DISCONNECTED, 0);
        });
    }
    if (loggedIn) {
        // The deadline is stored before the flag is raised, so a reading thread that sees the flag
        // compares against this deadline, not a stale one.
        quitAnswerDeadline_ = (std::chrono::steady_clock::now() + kQuitWait).time_since_epoch().count();
        awaitingQuitAnswer_ = true;
        if (send(Quit{quitMessage}) == PVSDK_OK)
            return;  // the reading thread ends on the answer, the server's close or the deadline
    }
    // Not logged in yet, or the quit could not be written: the socket is shut down so the reading
    // thread ends at once.
    cut();
}

// Stops the sound first, outside threadMutex_, then cuts and joins; any report finish still makes
// carries code 0 because stopping_ is set.
void Connection::abort() {
    sound.stop();
    std::lock_guard<std::mutex> lock(threadMutex_);
    if (thread_.joinable())
        joinThread();
}

// stopping_ is raised before writeMutex_ is taken. Either this sees the socket and shuts it down,
// waking a blocked poll or recv, or connectSocket stores the socket later under the same lock,
// sees the flag and shuts it down itself. shutdown, not close, leaves closing the descriptor to
// finish.
void Connection::cut() {
    stopping_ = true;
    std::lock_guard<std::mutex> write(writeMutex_);
    if (fd_ >= 0)
        ::shutdown(fd_, SHUT_RDWR);
}

void Connection::joinThread() {
    cut();
    thread_.join();
}

// Looks up the own client first, then its channel; when that channel lacks the codec variables,
// the fixed fallbacks 2 and 7 are given.
bool Connection::voiceCodec(int& codec, int& quality) const {
    std::lock_guard<std::mutex> lock(mutex);
    if (status != PVSDK_STATUS_ESTABLISHED)
        return false;
    auto client = clients.find(clientId);
    if (client == clients.end())
        return false;
    auto channel = channels.find(client->second.channel);
    if (channel == channels.end())
        return false;
    const auto& ints = channel->second.props.ints;
    auto c = ints.find(PVSDK_CHANNEL_CODEC);
    auto q = ints.find(PVSDK_CHANNEL_CODEC_QUALITY);
    codec = c == ints.end() ? 2 : static_cast<int>(c->second);
    quality = q == ints.end() ? 7 : static_cast<int>(q->second);
    return true;
}

// Encoding happens before the lock, and a message too long to frame is refused as an invalid
// parameter without touching the socket.
unsigned Connection::send(const ClientMessage& message) {
    Bytes bytes;
    try {
        bytes = frame(encode(message));
    } catch (const std::length_error&) {
        return PVSDK_ERR_INVALID_PARAMETER;
    }
    // Sends one whole frame under writeMutex_, so frames of concurrent senders never interleave.
    std::lock_guard<std::mutex> lock(writeMutex_);
    if (fd_ < 0)
        return PVSDK_ERR_NOT_CONNECTED;
    size_t done = 0;
    // Partial writes resume from done. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, and
    // the 5 s send timeout set at connect makes a stuck write fail here.
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        // A failed or zero-length write shuts the socket down so the reading thread wakes and ends
        // too; the descriptor stays open until finish closes it.
        if (n <= 0) {
            ::shutdown(fd_, SHUT_RDWR);
            return PVSDK_ERR_CONNECTION_LOST;
        }
        done += static_cast<size_t>(n);
    }
    return PVSDK_OK;
}

// Tries each resolved address in turn until one connects or a stop is asked; connect runs
// non-blocking so the wait can be sliced and interrupted.
bool Connection::connectSocket(const StartParams& params) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(params.port);
    if (getaddrinfo(params.host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        log(LogLevel_WARNING, "cannot resolve the server address", handler_);
        return false;
    }
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0 && !stopping_; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        const int flags = fcntl(fd, F_GETFL);
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        bool ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        // While the connect is in progress, polls for writability in 200 ms slices and reads
        // SO_ERROR for the outcome once the socket is writable. Slices that only time out leave ok
        // false, so after 25 of them the address is given up.
        if (!ok && errno == EINPROGRESS) {
            for (int waited = 0; waited < kConnectTimeoutMs && !stopping_; waited += kPollMs) {
                pollfd p{fd, POLLOUT, 0};
                if (::poll(&p, 1, kPollMs) > 0) {
                    int error = 0;
                    socklen_t len = sizeof error;
                    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
                    ok = error == 0;
                    break;
                }
            }
        }
        if (ok) {
            // The original blocking flags come back for the reading thread's recv and for send.
            fcntl(fd, F_SETFL, flags);
            timeval sendLimit{5, 0};
            setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
        } else {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0)
        return false;
    std::lock_guard<std::mutex> lock(writeMutex_);
    fd_ = fd;
    if (stopping_)
        ::shutdown(fd_, SHUT_RDWR);
    return true;
}

void Connection::run(StartParams params) {
    // The status set by start is reported here as the first step.
    setStatus(PVSDK_STATUS_CONNECTING, 0);
    if (!connectSocket(params)) {
        endCode_ = PVSDK_ERR_CONNECTION_FAILED;
        finish();
        return;
    }
    // The descriptor is copied under the lock and then used without it, since only finish, on this
    // same thread, closes it.
    int fd;
    {
        std::lock_guard<std::mutex> lock(writeMutex_);
        fd = fd_;
    }
    FrameDecoder decoder;
    char buffer[4096];
    while (!stopping_) {
        // Checked before each poll, so the wait for the quit answer lasts at most kQuitWait plus
        // one slice.
        if (awaitingQuitAnswer_ && std::chrono::steady_clock::now().time_since_epoch().count() >=
                                       quitAnswerDeadline_.load()) {
            log(LogLevel_INFO, "the server did not answer the quit in time; the connection is closed", handler_);
            break;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, kPollMs);
        // A poll that times out or is interrupted goes back to the checks at the top.
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        const ssize_t n = ready < 0 ? -1 : ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // recv returning 0 is the server's close. A code already set, such as a server stop or a
        // kick, is kept over the plain loss.
        if (n <= 0) {
            if (!endCode_)
                endCode_ = PVSDK_ERR_CONNECTION_LOST;
            break;
        }
        bool go = decoder.feed(buffer, static_cast<size_t>(n));
        // Every complete frame of the chunk is handled in order; a malformed frame, or a handler
        // that ends the connection, stops the rest.
        while (go) {
            std::optional<Bytes> payload = decoder.next();
            if (!payload)
                break;
            std::optional<ServerMessage> message = decodeServerMessage(*payload);
            if (!message) {
                log(LogLevel_ERROR, "dropping the connection: malformed message from the server", handler_);
                endCode_ = PVSDK_ERR_PROTOCOL;
                go = false;
            } else {
                go = handle(*message, params);
            }
        }
        // The decoder fails on an oversized frame, and that also ends the connection as a protocol
        // error.
        if (decoder.failed()) {
            log(LogLevel_ERROR, "dropping the connection: oversized frame from the server", handler_);
            endCode_ = PVSDK_ERR_PROTOCOL;
        }
        if (!go || decoder.failed())
            break;
    }
    finish();
}

// Status is written and reported under mutex, so these reports stay in order with stop's, and
// nothing is reported after a stop.
void Connection::setStatus(int newStatus, unsigned error) {
    std::lock_guard<std::mutex> lock(mutex);
    if (stopped_)
        return;
    status = newStatus;
    emit([h = handler_, newStatus, error](const PvsdkCallbacks& cb) {
        if (cb.onConnectStatusChangeEvent)
            cb.onConnectStatusChangeEvent(h, newStatus, error);
    });
}

// Leaves serverName, welcome, defaultChannel, ownVariables and settings as they are.
void Connection::clearPictureLocked() {
    clientId = 0;
    channels.clear();
    clients.clear();
    muted.clear();
    creation = ChannelDraft();
    edits.clear();
    publishedVariables.clear();
}

// Status and the own id are read once under mutex, and each message is judged against that
// snapshot. The state in which each message type is accepted sets the protocol's order.
bool Connection::handle(ServerMessage& message, const StartParams& params) {
    const uint64_t h = handler_;
    int current;
    uint16_t own;
    {
        std::lock_guard<std::mutex> lock(mutex);
        current = status;
        own = clientId;
    }
    // Any message out of place ends the connection as a protocol error.
    auto unexpected = [this] {
        log(LogLevel_ERROR, "dropping the connection: unexpected message from the server", handler_);
        endCode_ = PVSDK_ERR_PROTOCOL;
        return false;
    };
    if (left_) {
        // Left: only the answer to the quit matters now, and it ends the connection.
        if (std::holds_alternative<QuitAck>(message)) {
            log(LogLevel_DEBUG, "the server answered the quit", h);
            return false;
        }
        return true;
    }

    // The greeting is answered only while connecting, and its nonce must be the digest size. The
    // log-in carries a SHA-256 of the identity secret and an HMAC of the server password over the
    // nonce, so neither is sent as it is. Connected is reported only after the log-in is written.
    if (auto* hello = std::get_if<Hello>(&message)) {
        if (current != PVSDK_STATUS_CONNECTING || hello->nonce.size() != kDigestSize)
            return unexpected();
        Login login;
        login.nickname = params.nickname;
        login.identityDigest = sha256(params.identitySecret);
        login.proof = hmacSha256(params.serverPassword, hello->nonce);
        login.channelName = params.channelName;
        login.channelPasswordDigest = passwordDigest(params.channelPassword);
        if (send(login) != PVSDK_OK) {
            endCode_ = PVSDK_ERR_CONNECTION_LOST;
            return false;
        }
        setStatus(PVSDK_STATUS_CONNECTED, 0);
        return true;
    }
    if (auto* refused = std::get_if<Refused>(&message)) {
        if (current != PVSDK_STATUS_CONNECTED)
            return unexpected();
        // Codes from 2 up to below PVSDK_ERR_LAST are kept as the end code; any other, such as 0
        // or 1, becomes PVSDK_ERR_LOGIN_REFUSED.
        const bool known = refused->code >= 2 && refused->code < PVSDK_ERR_LAST;
        endCode_ = known ? refused->code : static_cast<unsigned>(PVSDK_ERR_LOGIN_REFUSED);
        log(LogLevel_WARNING, "the server refused the log-in: " + refused->message, h);
        return false;
    }
    if (auto* welcome = std::get_if<Welcome>(&message)) {
        // A welcome with client id 0 is refused, since 0 is the value clientId holds when there is
        // no own client.
        if (current != PVSDK_STATUS_CONNECTED || welcome->clientId == 0)
            return unexpected();
        {
            std::lock_guard<std::mutex> lock(mutex);
            clientId = welcome->clientId;
            serverName = welcome->serverName;
            this->welcome = welcome->welcome;
            defaultChannel = welcome->defaultChannel;
        }
        setStatus(PVSDK_STATUS_ESTABLISHING, 0);
        return true;
    }
    // While establishing, only the channel and client announcements and the closing Ready are
    // accepted. Each announced client is reported as entering from channel 0.
    if (current == PVSDK_STATUS_ESTABLISHING) {
        if (auto* channel = std::get_if<ChannelAnnounce>(&message)) {
            const ChannelRecord& c = channel->channel;
            if (c.id == 0)
                return unexpected();
            {
                std::lock_guard<std::mutex> lock(mutex);
                channels[c.id] = c;
            }
            emit([h, id = c.id, parent = c.parent](const PvsdkCallbacks& cb) {
                if (cb.onNewChannelEvent)
                    cb.onNewChannelEvent(h, id, parent);
            });
            return true;
        }
        if (auto* client = std::get_if<ClientAnnounce>(&message)) {
            const ClientRecord& c = client->client;
            if (c.id == 0)
                return unexpected();
            {
                std::lock_guard<std::mutex> lock(mutex);
                clients[c.id] = c;
            }
            emit([h, id = c.id, to = c.channel](const PvsdkCallbacks& cb) {
                if (cb.onClientMoveEvent)
                    cb.onClientMoveEvent(h, id, 0, to, PVSDK_ENTER_VISIBILITY, "");
            });
            return true;
        }
        if (std::holds_alternative<Ready>(message)) {
            setStatus(PVSDK_STATUS_ESTABLISHED, 0);
            return true;
        }
        return unexpected();
    }
    // Muted senders are dropped under mutex, and the packet goes to sound only after the lock is
    // released, since SoundSession is never called with mutex held.
    if (const auto* voice = std::get_if<VoiceData>(&message)) {
        if (current != PVSDK_STATUS_ESTABLISHED)
            return unexpected();
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (muted.count(voice->from))
                return true;  // muted here: not even decoded
        }
        sound.receive(voice->from, voice->packet);
        return true;
    }
    // Placed before the establishment check, so a quit answer is accepted in any state.
    if (std::holds_alternative<QuitAck>(message))
        return true;  // no quit was sent: nothing to end
    // Every message below needs an established connection.
    if (current != PVSDK_STATUS_ESTABLISHED)
        return unexpected();

    if (auto* created = std::get_if<ChannelCreated>(&message)) {
        const ChannelRecord& c = created->channel;
        if (c.id == 0)
            return unexpected();
        {
            std::lock_guard<std::mutex> lock(mutex);
            channels[c.id] = c;
        }
        emit([h, c, inv = created->invoker](const PvsdkCallbacks& cb) {
            if (cb.onNewChannelCreatedEvent)
                cb.onNewChannelCreatedEvent(h, c.id, c.parent, inv.id, inv.name.c_str(), inv.uid.c_str());
        });
        return true;
    }
    if (auto* edited = std::get_if<ChannelEdited>(&message)) {
        const ChannelRecord& c = edited->channel;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // An edit for a channel no longer known is dropped without a report.
            auto it = channels.find(c.id);
            if (it == channels.end())
                return true;  // deleted meanwhile
            it->second = c;
        }
        emit([h, id = c.id, inv = edited->invoker](const PvsdkCallbacks& cb) {
            if (cb.onUpdateChannelEvent)
                cb.onUpdateChannelEvent(h, id);
            if (cb.onUpdateChannelEditedEvent)
                cb.onUpdateChannelEditedEvent(h, id, inv.id, inv.name.c_str(), inv.uid.c_str());
        });
        return true;
    }
    // The channel's pending edits go with it, and the deletion is reported even for an unknown id.
    if (auto* deleted = std::get_if<ChannelDeleted>(&message)) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            channels.erase(deleted->id);
            edits.erase(deleted->id);
        }
        emit([h, id = deleted->id, inv = deleted->invoker](const PvsdkCallbacks& cb) {
            if (cb.onDelChannelEvent)
                cb.onDelChannelEvent(h, id, inv.id, inv.name.c_str(), inv.uid.c_str());
        });
        return true;
    }
    if (auto* moved = std::get_if<ClientMoved>(&message)) {
        const ClientRecord& c = moved->client;
        if (c.id == 0)
            return unexpected();
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Channel 0 means the client left the server: the client and its mute entry are
            // dropped, and its sound is dropped after the lock is released.
            if (c.channel == 0) {
                clients.erase(c.id);
                muted.erase(c.id);
            } else {
                clients[c.id] = c;
            }
        }
        if (c.channel == 0)
            sound.forget(c.id);  // its decoder and queued sound go with it
        const int visibility = visibilityOf(moved->from, c.channel);
        const uint64_t from = moved->from;
        const MoveReason reason = moved->reason;
        // A server kick of this client only records the end code. The connection goes on until the
        // server closes it, and the read loop keeps this code over the loss.
        if (c.id == own && reason == MoveReason::KickServer)
            endCode_ = PVSDK_ERR_KICKED;
        emit([h, c, from, visibility, reason, inv = moved->invoker, text = moved->message](const PvsdkCallbacks& cb) {
            // The reason picks the callback: Self and Left share the plain move event, and the
            // others carry the invoker.
            switch (reason) {
            case MoveReason::Self:
            case MoveReason::Left:
                if (cb.onClientMoveEvent)
                    cb.onClientMoveEvent(h, c.id, from, c.channel, visibility, text.c_str());
                break;
            case MoveReason::TimedOut:
                if (cb.onClientMoveTimeoutEvent)
                    cb.onClientMoveTimeoutEvent(h, c.id, from, c.channel, visibility, text.c_str());
                break;
            case MoveReason::Moved:
                if (cb.onClientMoveMovedEvent)
                    cb.onClientMoveMovedEvent(h, c.id, from, c.channel, visibility, inv.id, inv.name.c_str(),
                                              inv.uid.c_str(), text.c_str());
                break;
            case MoveReason::KickChannel:
                if (cb.onClientKickFromChannelEvent)
                    cb.onClientKickFromChannelEvent(h, c.id, from, c.channel, visibility, inv.id, inv.name.c_str(),
                                                    inv.uid.c_str(), text.c_str());
                break;
            case MoveReason::KickServer:
                if (cb.onClientKickFromServerEvent)
                    cb.onClientKickFromServerEvent(h, c.id, from, c.channel, visibility, inv.id, inv.name.c_str(),
                                                   inv.uid.c_str(), text.c_str());
                break;
            }
        });
        return true;
    }
    if (auto* updated = std::get_if<ClientUpdated>(&message)) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = clients.find(updated->clientId);
            // Variables of an unknown client are dropped without a report.
            if (it == clients.end())
                return true;
            it->second.vars.merge(updated->vars);
        }
        emit([h, id = updated->clientId](const PvsdkCallbacks& cb) {
            if (cb.onUpdateClientEvent)
                cb.onUpdateClientEvent(h, id);
        });
        return true;
    }
    // A server error is only reported; the connection stays open.
    if (auto* error = std::get_if<ServerError>(&message)) {
        emit([h, e = *error](const PvsdkCallbacks& cb) {
            if (cb.onServerErrorEvent)
                cb.onServerErrorEvent(h, e.message.c_str(), e.code, e.returnCode.c_str(), "");
        });
        return true;
    }
    if (auto* stop = std::get_if<ServerStop>(&message)) {
        // Like a kick, a server stop only sets the end code, and reading goes on until the server
        // closes.
        endCode_ = PVSDK_ERR_SERVER_STOPPED;
        emit([h, text = stop->message](const PvsdkCallbacks& cb) {
            if (cb.onServerStopEvent)
                cb.onServerStopEvent(h, text.c_str());
        });
        return true;
    }
    return unexpected();
}

// Runs on the reading thread as its last step. The descriptor is closed and reset under
// writeMutex_, so any send afterwards answers PVSDK_ERR_NOT_CONNECTED.
void Connection::finish() {
    {
        std::lock_guard<std::mutex> lock(writeMutex_);
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    awaitingQuitAnswer_ = false;
    // An end the caller asked for, by stop or abort, is reported with code 0; otherwise the
    // reading thread's own code goes out, such as a failed connect or a kick.
    const unsigned code = stopping_ || left_ ? 0 : endCode_;
    if (code)
        log(LogLevel_WARNING, "disconnected: error " + std::to_string(code), handler_);
    std::lock_guard<std::mutex> lock(mutex);
    status = PVSDK_STATUS_DISCONNECTED;
    clearPictureLocked();
    // Ended before the report goes out: a caller that reconnects as soon as it hears of the loss
    // must find the handler free.
    ended_ = true;
    if (stopped_)
        return;  // the stop reported the end already
    // With stopped_ set, a later stop returns at once, and start treats the handler as free
    // because ended_ is set too.
    stopped_ = true;
    emit([h = handler_, code](const PvsdkCallbacks& cb) {
        if (cb.onConnectStatusChangeEvent)
            cb.onConnectStatusChangeEvent(h, PVSDK_STATUS_DISCONNECTED, code);
    });
}

} // namespace pvsdk
