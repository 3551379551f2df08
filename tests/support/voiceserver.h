#pragma once

// A voice server on 127.0.0.1 for the tests of our voice library, speaking its protocol
// (voicesdk/protocol.h) over plain POSIX sockets, one thread per connection. Besides the clients
// that connect, the test can run scripted clients inside the server, which join, leave, kick,
// create, edit, move, delete and talk like any other.

#include "voicesdk/protocol.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

class LoopbackVoiceServer {
public:
    struct Options {
        std::string password;
        std::string welcome = "Welcome to the loopback voice server";
        std::string name = "Pandello loopback voice server";
        uint16_t port = 0;  // 0: any free port
        // Told "join <id> <nickname>" and "quit <id> <nickname>: <message>" (or "gone" for a
        // client that did not say goodbye), with the server's lock held.
        std::function<void(const std::string&)> report;
    };

    explicit LoopbackVoiceServer(Options options);
    LoopbackVoiceServer() : LoopbackVoiceServer(Options()) {}
    ~LoopbackVoiceServer();
    LoopbackVoiceServer(const LoopbackVoiceServer&) = delete;
    LoopbackVoiceServer& operator=(const LoopbackVoiceServer&) = delete;

    uint16_t port() const { return port_; }
    static constexpr const char* kDefaultChannel = "Lobby";

    // Scripting.
    void refuseNextLogin(uint32_t code, const std::string& message);
    bool dropClient(uint16_t client);  // closes its socket without a word
    void stop(const std::string& message);  // the stop message to everybody, then every socket closes
    // While held, a client's quit is taken (it leaves, and is reported) but its acknowledgement
    // waits until the answers are let go, or the server ends; the client meanwhile waits for it.
    void holdQuitAnswers(bool hold);
    // While held, a client that connects is not yet greeted, so its log-in waits (as with a
    // server that is slow to answer) until the log-ins are let go, or the server ends.
    void holdLogIns(bool hold);
    // While held, a log-in is read but not answered: the client waits for its welcome (its
    // library says "connected") until the welcomes are let go, or the server ends; nothing more
    // is read from it meanwhile.
    void holdWelcomes(bool hold);
    // While held, a welcomed client is told the channels and clients but not that it is ready
    // (its library says "establishing", not "established"); what it sends meanwhile is served,
    // its quit included. Letting go tells every client still waiting.
    void holdReady(bool hold);

    // Scripted clients; each operation answers 0 or the error code a connected client would get.
    uint16_t addClient(const std::string& nickname);
    uint32_t leave(uint16_t client, const std::string& message);
    uint32_t kick(uint16_t by, uint16_t target, bool fromServer, const std::string& message);
    uint32_t createChannel(uint16_t by, const std::string& name, const std::string& password = "",
                           int maxClients = 0, bool permanent = false);
    uint32_t editChannel(uint16_t by, const std::string& name, const pvsdk::Properties& changes);
    uint32_t move(uint16_t by, uint16_t target, const std::string& channel, const std::string& password = "");
    uint32_t deleteChannel(uint16_t by, const std::string& channel, bool force);
    // The client sends the test tone as voice packets every 20 ms at its channel's codec, as raw
    // packets or behind the plain filter byte 0x00, until it stops or leaves.
    uint32_t talk(uint16_t client, bool plainFilterByte = false);
    void stopTalking(uint16_t client);

    // Reports.
    uint64_t channelId(const std::string& name) const;  // 0 when there is none
    std::string channelOf(uint16_t client) const;        // empty when the client is gone
    uint16_t clientByNickname(const std::string& nickname) const;
    std::vector<uint16_t> clients() const;
    std::map<uint32_t, int64_t> ownVariables(uint16_t client) const;
    std::optional<std::string> quitMessage(uint16_t client) const;
    // Quits whose answer is held while their client still waits for it (its socket still open).
    size_t heldQuitsAwaited() const;
    std::string uniqueIdentifier(uint16_t client) const;
    std::vector<std::string> logLines() const;
    // Voice packets relayed so far, and how many of them came through a packet filter (the
    // first byte's 0x80 bit set, as the encrypting filter marks its packets).
    uint64_t voicePackets() const { return voicePackets_.load(); }
    uint64_t filteredVoicePackets() const { return filteredVoicePackets_.load(); }

private:
    // Sets one of the holds under the lock and wakes whatever waits on it.
    void setHold(bool& flag, bool hold);
    struct Channel {
        pvsdk::ChannelRecord record;
        pvsdk::Bytes passwordDigest;
        uint16_t creator = 0;
    };
    struct Client {
        pvsdk::ClientRecord record;
        int fd = -1;  // -1 for a scripted client
    };

    struct Talker;
    void acceptLoop();
    void talkLoop();
    void serve(int fd);
    void handle(uint16_t id, const pvsdk::ClientMessage& message);
    // Voice packets go to the others in the sender's channel, never back; the caller holds mutex_.
    void relayVoice(uint16_t from, const pvsdk::Bytes& packet);
    // The rules, shared by connected and scripted clients; the caller holds mutex_.
    uint32_t doCreate(uint16_t actor, uint64_t parent, pvsdk::Properties props, const pvsdk::Bytes& digest);
    uint32_t doEdit(uint16_t actor, uint64_t id, const pvsdk::Properties& props, bool passwordSet,
                    const pvsdk::Bytes& digest);
    uint32_t doDelete(uint16_t actor, uint64_t id, bool force);
    uint32_t doMove(uint16_t actor, uint16_t target, uint64_t channel, const pvsdk::Bytes& digest);
    uint32_t doKick(uint16_t actor, uint16_t target, bool fromServer, const std::string& message);
    void removeClient(uint16_t id, pvsdk::MoveReason reason, const std::string& message);
    void dropIfTemporaryAndEmpty(uint64_t channel);
    void eraseChannel(uint64_t id, uint16_t actor);
    uint16_t join(const std::string& nickname, const std::string& uid, int fd);
    pvsdk::Invoker invoker(uint16_t actor) const;
    void sendTo(const Client& client, const pvsdk::ServerMessage& message);
    void broadcast(const pvsdk::ServerMessage& message, uint16_t except = 0);
    uint64_t findChannel(const std::string& name) const;
    size_t clientsIn(uint64_t channel) const;
    void note(const std::string& line);

    Options options_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<uint64_t> voicePackets_{0};
    std::atomic<uint64_t> filteredVoicePackets_{0};
    std::thread acceptThread_;
    std::mutex threadsMutex_;
    std::vector<std::thread> threads_;

    mutable std::mutex mutex_;
    std::set<int> liveFds_;
    std::map<uint64_t, Channel> channels_;
    std::map<uint16_t, Client> clients_;
    std::map<uint16_t, std::string> quitMessages_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    uint64_t defaultChannel_ = 0;
    uint64_t nextChannel_ = 1;
    uint16_t nextClient_ = 1;
    std::optional<pvsdk::Refused> refuseNext_;
    bool holdQuits_ = false;
    bool holdLogIns_ = false;
    bool holdWelcomes_ = false;
    bool holdReady_ = false;
    std::set<uint16_t> readyHeld_;
    std::set<int> heldQuitFds_;  // connected clients not yet told they are ready
    std::condition_variable heldLetGo_;
    std::map<uint16_t, std::shared_ptr<Talker>> talkers_;
    std::condition_variable talkWake_;
    std::thread talkThread_;
};
