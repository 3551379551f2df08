#pragma once

// Loopback sockets for the tests: listeners on 127.0.0.1 with a port the system picks, and
// connected pairs.

#include "runtime/datetime.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

#include <netinet/in.h>

struct LoopbackListener {
    TCPSocket socket;
    SockAddress address;

    explicit LoopbackListener(int backlog = 16) {
        socket.create();
        address.setAddressHostOrder(INADDR_LOOPBACK, 0);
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
