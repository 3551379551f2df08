#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback TCP server on 127.0.0.1 (a port the system chooses) that plays a script on every
// connection it accepts, on a thread of its own per connection: proxies that answer with exact
// bytes, targets that greet or echo, peers that stay silent. Plain POSIX sockets, so the fixture
// shares no code with what it tests. Every byte a connection received is kept for the test.
class ScriptedProxy {
public:
    // The server's side of one accepted connection. Reads wait at most `timeoutMs` each.
    class Connection {
    public:
        Connection(int socket, int index) : index(index), socket(socket) {}
        ~Connection();

        // Up to and including the empty line that ends a request head; what arrived when the
        // peer closed or the time ran out.
        std::string readHead();
        // Exactly `count` bytes, or fewer when the peer closed or the time ran out.
        std::string read(size_t count);
        // Whatever arrives until the peer closes or `ms` pass.
        std::string readAll(int ms);
        void write(const std::string& bytes);
        // Waits until the peer closes; false when it did not within `ms`. Bytes that arrive
        // meanwhile are kept for the next read.
        bool waitForClose(int ms);
        // Closes our side.
        void close();
        // Wakes blocked reads at the server's end.
        void abort();

        // 0 for the first connection the server accepted, 1 for the second and so on.
        const int index;
        int timeoutMs = 5000;
        // Everything read so far, in order.
        std::string receivedBytes() const;

    private:
        enum class Arrival { Bytes, Nothing, Closed };
        // Keeps what arrives within `ms` (in `pending` and `received`); Closed at either end.
        Arrival receive(int ms);
        // Fills `pending` with what arrives within `ms`; false at the peer's end or time-out.
        bool fill(int ms);

        int socket;
        std::string pending;
        std::string received;
        mutable std::mutex data;
    };

    using Script = std::function<void(Connection&)>;

    explicit ScriptedProxy(Script script);
    ~ScriptedProxy();
    ScriptedProxy(const ScriptedProxy&) = delete;
    ScriptedProxy& operator=(const ScriptedProxy&) = delete;

    uint16_t port() const { return listenPort; }
    // Connections accepted so far.
    int connectionCount() const { return accepted.load(); }
    // What connection `index` received (the scripts that have ended, and those still running
    // up to now).
    std::string received(int index) const;
    // Waits until `count` scripts have ended; false when they did not within `ms`.
    bool waitForScripts(int count, int ms) const;

    // Scripts for common parts.
    // Sends every byte back until the peer closes.
    static Script echo();
    // Sends `greeting` first, then echoes.
    static Script greetThenEcho(const std::string& greeting);
    // Accepts and never answers, until the peer closes or the server ends.
    static Script silent();

private:
    void acceptLoop();

    Script script;
    int listenSocket = -1;
    uint16_t listenPort = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    std::thread acceptor;

    mutable std::mutex lock;
    mutable std::condition_variable scriptEnded;
    int ended = 0;
    std::vector<std::shared_ptr<Connection>> connections;
    std::vector<std::thread> workers;
};
