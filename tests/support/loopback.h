#pragma once

// Loopback sockets for the tests and tools: listeners on 127.0.0.1 at a port the system picks
// (or a chosen one), and connected pairs.

#include "runtime/datetime.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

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
