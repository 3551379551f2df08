#pragma once

#include "runtime/inputstream.h"

#include <cstdint>

class BufferedInputStream;
class TCPSocket;

// Delivers the body of one HTTP response from the connection's buffered stream, whose head was
// already read. It stops at Content-Length, and at the end of the body closes the connection
// unless it is kept alive. A body without length runs to the clean end of the connection; a
// reset or any other failure of the connection is an IOException, never a silent end.
class HttpInputStream : public InputStream {
public:
    HttpInputStream() = default;
    explicit HttpInputStream(BufferedInputStream& source) : source(&source) {}
    ~HttpInputStream() override;

    void attach(BufferedInputStream& stream) { source = &stream; }
    void detach() { source = nullptr; }
    // Whether the connection stays open after the body, and the socket to close otherwise.
    void setKeepAlive(bool keep, TCPSocket* connection);

    using InputStream::read;
    // The next body byte, or -1 at the end of the body.
    int read(int timeout) override;
    // Up to `length` body bytes, never past the body; -1 at its end.
    int read(unsigned char* buffer, int length, int timeout) override;
    // Body bytes readable without waiting.
    int64_t available() override;
    // Releases the connection once the body is exhausted or has no length, then forgets the
    // source. With body bytes unread the connection stays as it is.
    void close() override;

    // Not owned.
    BufferedInputStream* source = nullptr;
    // Body bytes still to deliver; 0 exhausted; negative: no length, read to the end.
    int remaining = 0;
    bool keepAlive = true;
    // Closed at the end of the body unless kept alive; not owned.
    TCPSocket* socket = nullptr;

private:
    void release();
    // True at the end of the body (releasing the connection) or without a source.
    bool exhausted();
    void countDelivered(int count);
};
