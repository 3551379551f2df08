#pragma once

#include "tests/support/scriptedproxy.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// The server side of the HTTP tunnel on 127.0.0.1 (a port the system chooses), for the tests of
// the tunnel listener and of everything that connects through it.
//
// A POST whose query names "host" and "port" opens a tunnel: the server connects to that target
// (127.0.0.1 or localhost only) and answers 200 with the tunnel's id in decimal. Any other POST
// is a relay: its body is a run of frames (type byte, tunnel id and length as 32-bit big-endian,
// data); data frames are written to the tunnel's target, a close frame (type 0) closes it. The
// relay is answered at once with the frames the server holds: what each target sent since the
// last answer, and a close frame once a target has closed and everything it sent is delivered.
// Each client sees only its own tunnels: a tunnel belongs to the HTTP connection that opened it,
// and passes to the next relaying connection once that one has ended.
//
// HTTP: absolute-form request lines (sent through a web proxy or with "Proxy-Connection") are
// taken like origin-form ones; every answer carries Content-Length; connections are kept alive
// unless the request asks otherwise. Plain POSIX sockets and threads, so the fixture shares no
// code with what it tests.
class TunnelServer {
public:
    // One frame as it lies on the wire.
    struct Frame {
        int type = 0;
        uint32_t id = 0;
        std::string data;
    };

    // One request as received.
    struct Request {
        std::string method;
        // The request target as sent (absolute form included).
        std::string target;
        // Path and query of the target.
        std::string path;
        std::string query;
        std::string head;
        std::string body;
        int connection = -1;
    };

    TunnelServer();
    ~TunnelServer();
    TunnelServer(const TunnelServer&) = delete;
    TunnelServer& operator=(const TunnelServer&) = delete;

    uint16_t port() const { return http->port(); }
    // "http://127.0.0.1:<port>/tcp"
    QString url() const;

    // The id the next opened tunnel gets (1 at first); ids count up from there.
    void setNextTunnelId(uint32_t id);

    // Scripts for the next requests of a kind.
    // The next create is answered with this status and no tunnel is opened.
    void refuseNextCreate(int status = 404);
    // The next create is answered 200 with exactly this body, and no tunnel is opened.
    void answerNextCreate(const std::string& body);
    // The next relay (with `onlyWithData`, the next one that carries data) is answered with
    // this status and an empty body; its frames are not processed.
    void failNextRelay(int status = 500, bool onlyWithData = true);
    // The server closes the tunnel: its target connection is dropped and the next answer
    // carries a close frame with `lastData` (after any data already held for it).
    void closeTunnel(uint32_t id, const std::string& lastData = std::string());
    // Bytes added to the end of the next relay answer, after the regular frames.
    void appendToNextAnswer(const std::string& bytes);

    std::vector<Request> requests() const;
    int createCount() const;
    int relayCount() const;
    // Relays that carried at least one data frame with bytes.
    int dataRelayCount() const;
    // Ids of the tunnels whose target connection is still open, in order.
    std::vector<uint32_t> openTunnels() const;
    // The target host and port the create request of a tunnel named.
    std::string targetOf(uint32_t id) const;
    // Every frame the relays brought, in order of arrival.
    std::vector<Frame> receivedFrames() const;

    // Polls `condition` every 10 ms; false when it did not hold within `ms`.
    static bool waitUntil(const std::function<bool()>& condition, int ms);

    // Frames in wire form, and back; `parse` stops at the first frame that does not fit and
    // says whether the whole text was used.
    static std::string frame(int type, uint32_t id, const std::string& data);
    static bool parse(const std::string& body, std::vector<Frame>& frames);

private:
    struct Tunnel {
        uint32_t id = 0;
        std::string target;
        // The HTTP connection of the client that opened it: relay answers on other open
        // connections leave it out.
        int owner = -1;
        int socket = -1;
        std::thread reader;
        // What the target sent and no answer has carried yet.
        std::string inbound;
        bool targetClosed = false;
        bool closeSent = false;
    };
    struct Answer {
        int status;
        const char* reason;
        std::string body;
    };
    struct RelayFault {
        int status;
        bool onlyWithData;
    };

    void serveConnection(ScriptedProxy::Connection& connection);
    std::string serve(Request& request, bool& keepOpen);
    Answer create(const std::string& host, const std::string& port, int connection);
    Answer relay(const Request& request);
    void readTarget(std::shared_ptr<Tunnel> tunnel);
    void closeTarget(Tunnel& tunnel);

    mutable std::mutex lock;
    std::map<uint32_t, std::shared_ptr<Tunnel>> tunnels;
    std::vector<std::shared_ptr<Tunnel>> hidden;
    std::set<int> openConnections;
    uint32_t nextId = 1;
    std::deque<int> createRefusals;
    std::deque<std::string> createBodies;
    std::deque<RelayFault> relayFaults;
    std::map<uint32_t, std::string> scriptedCloses;
    std::string appended;
    std::vector<Request> received;
    std::vector<Frame> frames;
    int creates = 0;
    int relays = 0;
    int dataRelays = 0;
    std::atomic<bool> stopping{false};

    // Last, so that its connection threads end before the tunnels go.
    std::unique_ptr<ScriptedProxy> http;
};
