// The HTTP client reads answer bodies straight from the socket into the caller's buffer: sized
// up front with Content-Length, doubled as it goes without one. Both should run at loopback speed.
#include "net/http/httpclient.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

// 4 << 20 is 4,194,304 bytes. SetBytesProcessed multiplies the iteration count by this, so the
// reported rate counts body bytes only, not the head.
constexpr int BODY_SIZE = 4 << 20;

// Answers every request with the same body, with a length on a kept connection or without one
// (then closing after each answer).
class BodyServer {
public:
    // Binding to port 0 on loopback lets the system choose a free port, which is read back into
    // `port` before the worker thread starts. The whole answer is built once here, so serving a
    // request is a single send.
    explicit BodyServer(bool withLength) : withLength(withLength) {
        SocketSystem::initialize();
        listener.create();
        SockAddress address;
        address.setHostName("127.0.0.1", 0);
        SocketSystem::bind(listener.getSocket(), address);
        SocketSystem::listen(listener.getSocket(), 8);
        port = SocketSystem::getLocalPort(listener.getSocket());
        // With a length, the head is HTTP/1.1 with Content-Length, so the client can reuse the
        // connection. Without one, the head is HTTP/1.0 with no length, and the body ends only
        // when the server leaves the connection.
        const std::string head =
            withLength
                ? "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(BODY_SIZE) + "\r\n\r\n"
                : std::string("HTTP/1.0 200 OK\r\n\r\n");
        answer = head + std::string(BODY_SIZE, 'b');
        worker = std::thread([this] { serve(); });
    }
    // Setting `stopping` before join ends the worker, because both of its loops recheck the flag
    // each time an accept or receive call returns.
    ~BodyServer() {
        stopping = true;
        worker.join();
    }

    int port = 0;

private:
    void serve() {
        while (!stopping) {
            SockAddress peer;
            TCPSocket connection;
            connection.setSocket(SocketSystem::accept(listener.getSocket(), peer, 100));
            // A non-positive socket means no connection arrived in this round, so the loop goes
            // back to test `stopping` and accept again.
            if (connection.getSocket() <= 0)
                continue;
            unsigned char buffer[4096];
            std::string pending;
            // Request bytes pile up in `pending` until the blank line ending the head arrives;
            // what the request asks for is ignored. A receive that throws ends this connection and
            // returns to accept.
            while (!stopping) {
                try {
                    int n =
                        SocketSystem::receive(connection.getSocket(), buffer, sizeof buffer, 100);
                    pending.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
                } catch (Exception&) {
                    break;
                }
                if (pending.find("\r\n\r\n") == std::string::npos)
                    continue;
                pending.clear();
                SocketSystem::send(connection.getSocket(),
                                   reinterpret_cast<const unsigned char*>(answer.data()),
                                   static_cast<int>(answer.size()));
                // Without a length, only the end of the connection marks the end of the body, so
                // the server leaves this connection after one answer.
                if (!withLength)
                    break;
            }
        }
    }

    const bool withLength;
    TCPSocket listener;
    std::string answer;
    // Written by the destructor on the main thread and read by the worker, so it is atomic.
    std::atomic<bool> stopping{false};
    std::thread worker;
};

void readBody(benchmark::State& state, bool withLength) {
    BodyServer server(withLength);
    HttpClient client;
    ProxyInfo direct;
    // A direct, manually set proxy configuration, so requests go straight to the loopback server.
    direct.set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_MANUAL, QString(), 0, QString(), QString(),
               QString(), QString());
    client.setProxyConfiguration(direct);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/body";
    Array<unsigned char, int> result;
    for (auto _ : state) {
        client.get(url.c_str(), result);
        benchmark::DoNotOptimize(result.items);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(BODY_SIZE));
}

void bodyWithLength(benchmark::State& state) {
    readBody(state, true);
}
void bodyToClose(benchmark::State& state) {
    readBody(state, false);
}
BENCHMARK(bodyWithLength)->Unit(benchmark::kMillisecond);
BENCHMARK(bodyToClose)->Unit(benchmark::kMillisecond);

} // namespace
