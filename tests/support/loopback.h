#pragma once

// Loopback sockets for the tests and tools: listeners on 127.0.0.1 at a port the system picks
// (or a chosen one), and connected pairs.

#include "runtime/datetime.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

struct LoopbackListener {
    TCPSocket socket;
    SockAddress address;

    // Port 0 lets the system choose. A chosen port is bound with SO_REUSEADDR, so a tool can be
    // started again on it at once while the last run's connections linger in TIME_WAIT; a port
    // another process listens on still fails with a BindException.
    explicit LoopbackListener(int backlog = 16, uint16_t port = 0) {
        socket.create();
        if (port != 0) {
            const int on = 1;
            ::setsockopt(socket.getSocket(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        }
        address.setAddressHostOrder(INADDR_LOOPBACK, port);
        SocketSystem::bind(socket.getSocket(), address);
        SocketSystem::listen(socket.getSocket(), backlog);
        address = SocketSystem::getLocalAddress(socket.getSocket());
    }
};

struct LoopbackPair {
    TCPSocket client;
    TCPSocket server;

    LoopbackPair() {
        LoopbackListener listener;
        client.create();
        SocketSystem::connect(client.getSocket(), listener.address, 5000);
        SockAddress peer;
        listener.socket.setAcceptTimeout(5000);
        listener.socket.accept(server, peer);
    }
};

// Milliseconds since construction, on the monotonic clock.
struct Stopwatch {
    int64_t start = DateTime::monotonicMillis();
    int64_t elapsed() const { return DateTime::monotonicMillis() - start; }
};

// A loopback address on which nothing listens.
inline SockAddress closedLoopbackPort() {
    LoopbackListener listener;
    return listener.address;
}

// Waits until `condition` holds, looking every few milliseconds; false after `ms`. Tests wait for
// what they can observe (a state, a kernel queue, a log line) instead of sleeping and hoping that
// another thread got there meanwhile.
inline bool eventually(const std::function<bool()>& condition, int ms = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The kernel's TCP state of a socket (TCP_SYN_SENT, TCP_ESTABLISHED, TCP_LISTEN ...); -1 when it
// cannot be read.
inline int tcpState(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return -1;
    return info.tcpi_state;
}

// Whether a listening socket's accept queue is full, as the kernel counts it: for a listener the
// kernel reports the queue's length as `tcpi_unacked` and its limit as `tcpi_sacked`, and it drops
// new connection requests once the length exceeds the limit.
inline bool acceptQueueFull(int listening) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(listening, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        info.tcpi_state != TCP_LISTEN)
        return false;
    return info.tcpi_unacked > info.tcpi_sacked;
}

// Whether the kernel takes no more bytes on a connected socket now: its send buffer is full, and
// so is the receive buffer of a peer that does not read.
inline bool sendBufferFull(int socket) {
    pollfd fd{socket, POLLOUT, 0};
    return ::poll(&fd, 1, 0) == 0;
}
