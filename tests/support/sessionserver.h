#pragma once

#include "runtime/xpacketzipaes.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

struct LoopbackListener;

// A session server on 127.0.0.1 (a port the system chooses) for the tests of the session
// connection, built on the runtime's sockets, framed packets, XML, Text and Base64. It serves
// the check service and session channels on one port, binds a participant's CONTROL and SCREEN
// channels, answers pings, tells participants about each other and can be scripted to refuse,
// drop a channel, go silent or inject any packet. README.md says which is protocol and which is
// test policy.
class SessionServer {
public:
    static constexpr int CONTROL = 0;
    // The reason codes of the refusals that follow from the session's state (our choice).
    static constexpr int kWrongPassword = 102;
    static constexpr int kLocked = 103;
    static constexpr int SCREEN = 1;

    struct Packet {
        int channel;
        QByteArray bytes;
        // Set once the server has acted on it (relayed, answered or held it).
        bool handled = false;
        uint64_t serial = 0;
    };

    // What the server knows of one participant.
    struct Participant {
        int id = 0;
        QString screenName;
        bool organizer = false;
        bool connected[2] = {false, false};
        // Handshakes that arrived with "reconnecting" "yes", per channel.
        int reconnects[2] = {0, 0};
        // The "proxy_type" of the last handshake, per channel.
        int proxyType[2] = {-1, -1};
        // The payload of the first request of the last handshake, per channel, as it came.
        QByteArray firstRequest[2];
        // The rights its CONTROL handshake announced, as XML text, passed on to the others.
        QByteArray features;
        std::vector<Packet> received;
    };

    // Listens on `port` of 127.0.0.1; 0 lets the system choose.
    explicit SessionServer(uint16_t port = 0);
    ~SessionServer();
    SessionServer(const SessionServer&) = delete;
    SessionServer& operator=(const SessionServer&) = delete;

    uint16_t port() const;
    const QString& sessionKey() const { return key; }
    int sessionId() const { return id; }
    void setSessionPassword(const QString& password);
    // Serves this session (key, id and password) from now on instead of the one it knew. A new
    // key or id ends the last session: its participants are told the end (9), their channels
    // close and they are forgotten, with the roles, lock and pulls of that session.
    void setSession(const QString& sessionKey, int sessionId, const QString& password);

    // Scripting.
    // The next handshake (answer 1 or 2) is refused with status 0, `code` and `reason`.
    void refuseNext(int stage, int code, const QString& reason);
    // Accepts connections and reads, but never answers (for time-outs).
    void setSilent(bool silent) { silentMode = silent; }
    // Pings are not answered (for idle give-up).
    void setAnswerPings(bool answer) { answerPings = answer; }
    // Leave requests are kept but neither answered nor acted on (a server that never confirms a
    // leave).
    void setAnswerLeaves(bool answer) { answerLeaves = answer; }
    // Confirms a leave kept that way, now, and lets the participant go; false when its CONTROL
    // channel is not bound.
    bool answerLeave(int party);
    // The next second answer carries this key text instead of a fresh 32-byte key.
    void setNextSessionKeyText(const QByteArray& text);
    // Answers end with their zero byte (the default) or without.
    void setTrailingZero(bool zero) { trailingZero = zero; }
    // Seconds a dropped participant is kept for its reconnection (62 at the drop, 61 after).
    void setReconnectWindow(int seconds) { reconnectWindow = seconds; }
    // Closes one channel of a participant from the server's side.
    void dropChannel(int party, int channel);
    // While held, a relay whose channel has ended waits before it unbinds that channel, as a
    // loaded server notices a loss late (after the participant may have come back).
    void holdChannelLosses(bool hold);
    // Sends any packet on one channel of a participant; false when that channel is not bound.
    bool inject(int party, int channel, const QByteArray& packet);

    // For a long-running service: what participants send is kept in `received` (the default,
    // for the tests' assertions) or only served and forgotten.
    void setKeepPackets(bool keep) { keepPackets = keep; }
    // Told on the server's threads when a participant joins the session ("join") and when it is
    // gone ("leave": it left, or its reconnect window ran out). Set it before the first
    // connection; it must not call back into the server.
    using Observer = std::function<void(const char* event, int party, const QString& screenName)>;
    void setObserver(Observer callback) { observer = std::move(callback); }

    // Observations.
    int probesAnswered() const { return probes.load(); }
    // Handshakes answered with an admission, each counted before its answer goes out.
    int handshakes() const { return handshakeCount.load(); }
    // Handshakes refused as scripted by `refuseNext`.
    int refusals() const { return refusalCount.load(); }
    // First handshake requests refused because their bytes were not of the required form.
    int malformedRequests() const { return malformedCount.load(); }
    // Channel ends the relays have dealt with, of participants present or gone.
    int channelLosses() const { return lossCount.load(); }
    // The participants of the session; one that left, or whose reconnect window ran out, is no
    // longer among them.
    std::vector<int> participantIds() const;
    // A copy, also of one that has gone (with what it sent, unless packets are not kept); an
    // empty record (id 0) for an id never seen.
    Participant participant(int party) const;
    // The screen name a participant joined with, also after it has gone.
    QString screenName(int party) const;
    // Waits until `predicate` holds over the participants (checked on every change); false
    // when it did not within `ms`.
    bool waitUntil(const std::function<bool(const std::map<int, Participant>&)>& predicate,
                   int ms) const;
    // Bytes written to each participant by id (whole frames on both channels, the handshake
    // answers included), also after it has gone.
    std::map<int, int64_t> bytesSent() const;
    // Waits for a packet with first byte `code` on `channel` from `party`; true when one came and
    // the server has acted on it.
    bool waitForPacket(int party, int channel, unsigned char code, int ms) const;

    // Module messages, moderation and the server switch (README: which is protocol, which is
    // test policy).
    // Sends a participant the order to move to the server at `address` ("host:port").
    bool orderServerSwitch(int party, const QByteArray& address);
    // Hands a participant to another instance, which adopts it, and orders it to move there.
    bool moveParticipant(int party, SessionServer& other);
    // Takes over a participant of another instance (id, name, role), so that its reconnection
    // binds here.
    void adopt(const Participant& participant);
    bool isLocked() const { return locked.load(); }
    // The participant that presents: the first organizer until a start-presenter exchange names
    // another.
    int presenter() const;
    // The participant whose start-presenter exchange the server completed last; 0 when none has
    // since the last stop, -1 before any.
    int startedPresenter() const;
    // Module messages dropped because their envelope was malformed.
    int droppedModuleMessages() const { return droppedModules.load(); }
    // Closes `channel` of `party` right after the `n`-th module message of `code` (counted from
    // now, whoever sends it) has been relayed.
    void dropAfterModuleMessage(int party, int channel, unsigned char code, int n);

private:
    struct Channel;
    void acceptLoop();
    void serve(int socket);
    void serveChannel(int socket);
    void relay(const std::shared_ptr<Channel>& channel, XPacketZipAes& reader, int party, int type);
    // False when that channel of the participant is not bound.
    bool sendTo(int party, int channel, const QByteArray& packet);
    void notifyOthers(int party, const QByteArray& packet);
    QByteArray notification(unsigned char code, const Participant& p, bool withFeatures) const;
    void onChannelLost(const std::shared_ptr<Channel>& channel, int party, int type);
    void onLeave(int party);
    // Under `mutex`: removes a participant from the session; false when it was not in it.
    bool takeOutLocked(int party, Participant& out);
    void departLocked(std::map<int, Participant>::iterator found);
    // Under `mutex`: the participant in the session or gone from it; null for an unknown id.
    const Participant* recordLocked(int party) const;
    void changed() const { cond.notify_all(); }
    // Marks the packet recorded as `serial` (0: none) acted on, wherever its sender now is.
    void markHandled(int party, uint64_t serial);
    struct MarkHandled {
        SessionServer& server;
        int party;
        uint64_t serial;
        ~MarkHandled() { server.markHandled(party, serial); }
    };
    void tell(const char* event, const Participant& p) const;

    QString key = QStringLiteral("123456789");
    int id = 4711;
    QString password;
    std::unique_ptr<LoopbackListener> listener;
    std::atomic<bool> stopping{false};
    std::atomic<bool> silentMode{false};
    std::atomic<bool> answerPings{true};
    std::atomic<bool> answerLeaves{true};
    std::atomic<bool> trailingZero{true};
    std::atomic<int> reconnectWindow{30};
    std::atomic<bool> lossesHeld{false};
    std::atomic<int> probes{0};
    std::atomic<int> handshakeCount{0};
    std::atomic<int> refusalCount{0};
    std::atomic<int> malformedCount{0};
    std::atomic<int> lossCount{0};
    std::thread acceptor;
    mutable std::mutex mutex;
    mutable std::condition_variable cond;
    std::vector<std::thread> workers;
    std::map<int, Participant> participants;
    // Participants gone from the session, kept while packets are kept.
    std::map<int, Participant> departed;
    uint64_t packetSerial = 0;
    std::map<int, std::shared_ptr<Channel>> channels[2];
    int nextParty = 1;
    int refuseStage = 0;
    int refuseCode = 0;
    QString refuseReason;
    QByteArray nextKeyText;
    std::atomic<bool> keepPackets{true};
    Observer observer;
    // Guarded by `mutex`: the count of bytes sent to each participant, shared with its channels.
    std::map<int, std::shared_ptr<std::atomic<int64_t>>> sentCounts;
    // Guarded by `mutex`: every participant's screen name, kept after it has gone.
    std::map<int, QString> screenNames;

    // Module messages, moderation and the server switch.
    void serveRequest(int party, int type, const QByteArray& bytes);
    void relayModuleMessage(int party, const QByteArray& bytes);
    bool isOrganizer(int party) const;
    int presenterLocked() const;
    std::atomic<bool> locked{false};
    std::atomic<int> droppedModules{0};
    struct ScriptedDrop {
        int party = 0;
        int channel = 0;
        unsigned char code = 0;
        int remaining = 0;
    };
    std::mutex dropMutex;
    ScriptedDrop scriptedDrop;
    // Guarded by `mutex`: the presenter named by the start and stop exchanges (-1: none yet, the
    // first organizer presents; 0: nobody), who asked to stop the presenter, who asked whom to
    // start, who asked to flush.
    int presenterParty = -1;
    int stopAsker = 0;
    std::map<int, int> startAskers;
    int flushAsker = 0;

    // Control and screen forwarding between the presenter and the viewers.
    void forwardControl(int party, unsigned char code, const QByteArray& bytes);
    void forwardScreen(int party, unsigned char code, const QByteArray& bytes);
    // Under `mutex`: ends the outstanding pull and makes the pending one (of a participant still
    // there) outstanding; returns it (party 0 when none) for the caller to send outside the lock.
    struct Pull {
        int party = 0;
        QByteArray bytes;
    };
    Pull nextPullLocked();
    // Under `mutex`: `party` has just started presenting. The pulls its predecessor left
    // unanswered and the ones that came while nobody could answer are served by it: one
    // full-screen pull on behalf of them all, returned for the caller to send.
    Pull pullForNewPresenterLocked(int party);
    // Under `mutex`: the screen notice that `party`, the presenter, has gone, for every viewer
    // of the screen exchange (the packet and its receivers; none when `party` does not present).
    // With `left` nobody presents from now on and the waiting pulls wait for the next presenter.
    std::pair<QByteArray, std::vector<int>> presenterGoneLocked(int party, bool left);
    void sendPresenterGone(const std::pair<QByteArray, std::vector<int>>& notice);
    // Guarded by `mutex`: who waits for 11 and for 25 (oldest first), who holds remote control
    // (named by the presenter's last 22), the pull being answered and the pulls queued behind it.
    std::vector<int> mouseAskers;
    std::vector<int> batchAskers;
    int controlHolder = 0;
    Pull outstandingPull;
    // The pull that goes out when the outstanding answer has ended (the oldest waiting, or a
    // full-screen pull), and the viewers that take part in the screen exchange.
    Pull pendingPull;
    std::set<int> streamViewers;
    // Pulls nobody can answer yet: made while nobody presents, or by the presenter itself, whose
    // viewer side starts while it hands the role over. The next presenter's start serves them.
    std::map<int, QByteArray> heldPulls;
    std::atomic<int> droppedForwards{0};

public:
    // Viewer packets the forwarding refused (24 and 28 from a participant without control, an
    // answer nobody asked for).
    int droppedForwardCount() const { return droppedForwards.load(); }
    // The participant the presenter's last 22 named (0 after 23 or 28).
    int remoteControlHolder() const;
};
