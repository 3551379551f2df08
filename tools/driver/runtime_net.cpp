// Shows the runtime's threads, monitor, sockets and streams: a thread serves one loopback
// connection, reading text lines through a buffered socket stream and answering each.
#include "runtime/bufferedinputstream.h"
#include "runtime/monitor.h"
#include "runtime/sockaddress.h"
#include "runtime/socketinputstream.h"
#include "runtime/socketsystem.h"
#include "runtime/string.h"
#include "runtime/tcpsocket.h"
#include "runtime/thread.h"
#include "tests/support/loopback.h"
#include "tools/driver/driverstep.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Accepts one connection and answers every line with its length, until an empty line.
class LineServer : public Thread {
public:
    // If no client connects within this timeout, accept() fails and run() returns, which ends the
    // thread without serving anything.
    LineServer() { listener.socket.setAcceptTimeout(5000); }

    void run() override {
        TCPSocket client;
        SockAddress peer;
        // Only one connection is ever accepted, and the listener is not asked again.
        if (!listener.socket.accept(client, peer))
            return;
        SocketInputStream socketStream(client);
        BufferedInputStream lines(socketStream);
        lines.timeout = 5000;
        // Lines are read through a buffer over the socket stream, with the same timeout and a cap
        // on line length.
        lines.setMaxLineSize(1000);
        for (;;) {
            String line = lines.readLine();
            // The request ends with a blank line, so only its two text lines are answered before
            // the loop stops.
            if (line.isEmpty())
                break;
            String answer;
            // For "HELLO pandello" the answer is "14 bytes" when readLine leaves out the line end.
            answer.format("%d bytes\n", line.length);
            SocketSystem::send(client.getSocket(), reinterpret_cast<unsigned char*>(answer.data),
                               answer.length, 5000);
            // Hands the line to the waiting main thread.
            received.lock();
            seen.push_back(line);
            received.notify();
            received.unlock();
        }
    }
    // The server is a local variable in run() below, not an object owned by the thread.
    bool autoDelete() override { return false; }

    LoopbackListener listener{1};
    Monitor received;
    std::vector<String> seen;
};

void run() {
    SocketSystem::initialize();
    LineServer server;
    std::printf("  server listens on      %s:%d\n", server.listener.address.getIPString().c_str(),
                server.listener.address.getPort());
    server.start();

    TCPSocket client;
    client.create();
    SocketSystem::connect(client.getSocket(), server.listener.address, 5000);
    std::printf("  client connected to    %s\n", getSocketInfo(client.getSocket()).c_str());
    // Two text lines and a blank line make the server answer twice and then stop reading.
    const char* request = "HELLO pandello\r\nfrom: driver\r\n\r\n";
    SocketSystem::send(client.getSocket(), reinterpret_cast<const unsigned char*>(request),
                       static_cast<int>(std::strlen(request)));

    SocketInputStream replies(client);
    replies.timeout = 5000;
    // For each of the two lines, main waits up to ten times 1000 for the server's i-th line; if it
    // never comes, an empty String is printed.
    for (int i = 0; i < 2; ++i) {
        server.received.lock();
        for (int wait = 0; wait < 10 && static_cast<int>(server.seen.size()) <= i; ++wait)
            server.received.waitPrivate(1000);
        String line = static_cast<int>(server.seen.size()) > i ? server.seen[i] : String();
        // The lock is released before the blocking readLine on the client, so the server can go on
        // pushing lines meanwhile.
        server.received.unlock();
        std::printf("  server read line       \"%s\"\n", line.c_str());
        std::printf("  client read answer     \"%s\"\n", replies.readLine().c_str());
    }
    // stop(true) runs before the state is printed, so the state shown is the one after stopping.
    server.stop(true);
    std::printf("  server thread state    %d (finished)\n", server.getState());
}

DriverStep step("12-runtime-net", run);

} // namespace
