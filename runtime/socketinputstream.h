#pragma once

#include "runtime/inputstream.h"

class TCPSocket;

// Reads from a socket descriptor (0 = none) through the socket layer. It holds the number only
// and never closes the socket. A read that gets nothing within its time-out throws
// `TimeoutException`; a closed peer is the end of the stream.
class SocketInputStream : public InputStream {
public:
    SocketInputStream() = default;
    explicit SocketInputStream(int socket) : socket(socket) {}
    explicit SocketInputStream(TCPSocket* socket) { attach(socket); }
    explicit SocketInputStream(const TCPSocket& socket) { attach(socket); }
    ~SocketInputStream() override { detach(); }

    void attach(int descriptor) { socket = descriptor; }
    void attach(TCPSocket* holder);
    void attach(const TCPSocket& holder);
    void detach() { socket = 0; }
    void close() override { detach(); }
    int getSocket() const { return socket; }

    using InputStream::read;
    int read(int ms) override;
    // One receive: 1 to `length` bytes.
    int read(unsigned char* buffer, int length, int ms) override;
    int64_t available() override;

private:
    int socket = 0;
};
