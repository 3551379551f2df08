#pragma once

class SockAddress;

// Owner of one TCP socket descriptor (0 = none), closed when the holder is destroyed, so a
// holder is never copied. Its two time-outs serve the roles its users give them: the first bounds
// accepting (and, for its users, connecting and receiving), the second sending.
class TCPSocket {
public:
    TCPSocket() = default;
    ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    // A new non-blocking TCP socket; a descriptor already held is closed first.
    void create();
    // Closes the descriptor, if any, and forgets it.
    void close();
    // Waits up to the accept time-out for a connection and hands it to `client` (closing what
    // `client` held). False when none came or on a socket error, which is logged.
    bool accept(TCPSocket& client, SockAddress& peer);

    int getSocket() const { return socket; }
    void setSocket(int descriptor) { socket = descriptor; }
    void setAcceptTimeout(int ms) { acceptTimeout = ms; }
    int getSendTimeout() const { return sendTimeout; }
    void setSendTimeout(int ms) { sendTimeout = ms; }

private:
    int socket = 0;
    int acceptTimeout = 1000;
    int sendTimeout = -1;
};
