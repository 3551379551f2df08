#pragma once

#include "runtime/array.h"
#include "runtime/exception.h"

#include <cstdint>

class InputStream;
class OutputStream;
class TCPSocket;

// Length-framed packets over a socket or a pair of byte streams; the frame of every session
// channel. Header (8 bytes, big-endian): magic, payload length n (32 bits), filter byte, count of
// leading payload bytes sent unfiltered (16 bits); then the n payload bytes.
//
// Reading survives time-outs: a packet that arrives in pieces is assembled across calls, so an
// owner may poll with time-out 0.
class XPacket {
public:
    // A frame that breaks the format: wrong magic, a length beyond the limit, or a payload the
    // filter cannot undo.
    PANDELLO_EXCEPTION(FormatException, Exception);

    // Transforms payloads on the way out and back; the filter byte in the header says which
    // transformation the receiver must undo (0 = none).
    class IFilter {
    public:
        // Returns the filter byte; `out` receives the bytes to send.
        virtual int encode(const unsigned char* data, int length, ByteArray& out) = 0;
        // Returns false when the bytes cannot be undone as `filterByte` says.
        virtual bool decode(const unsigned char* data, int length, ByteArray& out,
                            int filterByte) = 0;
        virtual ~IFilter() = default;
    };

    static constexpr int HEADER_SIZE = 8;
    // The header admits 4 GiB; nothing the program sends comes near this, so a larger length is
    // a broken or hostile peer and is refused before anything is allocated.
    static constexpr int MAX_PAYLOAD_SIZE = 64 * 1024 * 1024;

    XPacket();
    explicit XPacket(const TCPSocket& socket);
    explicit XPacket(int socket);
    virtual ~XPacket();

    // Builds the complete frame for one payload into `out`; no data gives no frame (empty out).
    void prepareSendBuffer(const unsigned char* data, int length, ByteArray& out);
    // Builds and writes one frame; returns the bytes written (0 when there was no data).
    int send(const unsigned char* data, int length);
    // Reads one packet into `out`. Throws TimeoutException when the packet is not complete within
    // `timeout` and keeps what it took, so the next call continues.
    void read(ByteArray& out);
    void readHeader();
    int readByte();
    void resetReceiveState();

    // Set directly by the owners between calls; none of them is owned by the packet.
    int socket = 0;
    InputStream* inputStream = nullptr;
    OutputStream* outputStream = nullptr;
    IFilter* filter = nullptr;
    int timeout = 250; // milliseconds; negative waits without limit, 0 polls
    unsigned char magic = 0x23;
    int clearPrefix = 0; // 0 to 65535

private:
    int transfer(unsigned char* buffer, int wanted);
    [[noreturn]] void reject();

    ByteArray encodeBuffer;
    ByteArray decodeBuffer;
    ByteArray sendBuffer;
    ByteArray receiveBuffer;
    int receivedCount = 0;
    int64_t deadline = 0;
    int payloadLength = 0;
    int filterByte = 0;
    int prefixCount = 0;
};
