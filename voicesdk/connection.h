#pragma once

// One connection handler: its socket and reading thread, and the client's picture of the server
// (channels, clients, own variables) that the look-ups read.

#include "voicesdk/protocol.h"
#include "voicesdk/pvsdk.h"
#include "voicesdk/sound.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace pvsdk {

struct StartParams {
    std::string identitySecret;  // never sent, never logged
    std::string host;
    unsigned port = 0;
    std::string nickname;
    std::string channelName;
    std::string channelPassword;
    std::string serverPassword;
};

// Channel variables set but not yet flushed.
struct ChannelDraft {
    Properties props;
    bool passwordSet = false;
    std::string password;
};

class Connection {
public:
    explicit Connection(uint64_t handler);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    uint64_t handler() const { return handler_; }
    // Begins connecting on the connection's thread; false when a connection is already running.
    bool start(StartParams params);
    // Ends the connection for the caller at once: the quit message is written when the log-in
    // has gone out, the status becomes disconnected and is reported, and nothing more of the
    // server is taken in. The server's answer to the quit is awaited on the connection's own
    // thread (at most a few seconds), which then closes the socket; the caller never waits for it.
    void stop(const std::string& quitMessage);
    // Ends the thread without a quit message (one already written stays written) and joins it.
    void abort();
    unsigned send(const ClientMessage& message);
    // The codec and quality of the own channel; false when not in one.
    bool voiceCodec(int& codec, int& quality) const;

    // The picture of the server, guarded by mutex.
    mutable std::mutex mutex;
    int status = PVSDK_STATUS_DISCONNECTED;
    uint16_t clientId = 0;
    std::string serverName;
    std::string welcome;
    uint64_t defaultChannel = 0;
    std::map<uint64_t, ChannelRecord> channels;
    std::map<uint16_t, ClientRecord> clients;
    std::set<uint16_t> muted;  // local to this client
    ChannelDraft creation;
    std::map<uint64_t, ChannelDraft> edits;
    std::map<uint32_t, int> ownVariables;
    std::map<uint32_t, int> publishedVariables;
    std::map<std::string, std::string> settings;  // preprocessor and playback, by key
    SoundSession sound;  // its own lock; never called with `mutex` held

    bool established() const { return status >= PVSDK_STATUS_ESTABLISHING; }

private:
    void run(StartParams params);
    bool connectSocket(const StartParams& params);
    // Handles one message; false ends the connection with `endCode_`.
    bool handle(ServerMessage& message, const StartParams& params);
    // Records and reports a step of the connection, unless the caller has stopped it.
    void setStatus(int newStatus, unsigned error);
    // Empties the picture of the server; the caller holds `mutex`.
    void clearPictureLocked();
    void finish();
    // Makes the reading thread end at its next look and wakes it; the caller holds threadMutex_.
    void cut();
    void joinThread();

    const uint64_t handler_;
    std::thread thread_;
    std::mutex threadMutex_;  // start, stop and abort one at a time
    std::mutex writeMutex_;   // guards fd_ and the writes
    int fd_ = -1;
    std::atomic<bool> stopping_{false};
    // Set by stop: what the server says from then on is not taken in, and its closing is no loss.
    std::atomic<bool> left_{false};
    // While the server's answer to a written quit is awaited: the moment the wait gives up.
    std::atomic<bool> awaitingQuitAnswer_{false};
    std::atomic<std::chrono::steady_clock::rep> quitAnswerDeadline_{0};
    unsigned endCode_ = 0;  // the reading thread's own
    // Guarded by `mutex`: the caller stopped the connection (its end is reported then), and the
    // reading thread has finished.
    bool stopped_ = false;
    bool ended_ = false;
};

} // namespace pvsdk
