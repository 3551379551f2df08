/*
 * Frames payloads for sending and reassembles received frames, over a socket handle or a pair of
 * streams. prepareSendBuffer builds the header and body into sendBuffer, passing the bytes after
 * the clear prefix through the filter when one is set, and send writes the frame. On the way in,
 * read has readHeader fill and check the header, and then transfer gathers the body. receiveBuffer
 * and receivedCount persist across a TimeoutException, so a later read resumes where the last one
 * stopped, and resetReceiveState ends each frame.
 */
#include "runtime/xpacket.h"

#include "runtime/datetime.h"
#include "runtime/inputstream.h"
#include "runtime/outputstream.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

constexpr int kMaxClearPrefix = 0xffff;

} // namespace

XPacket::XPacket() {
    receiveBuffer.reallocate(HEADER_SIZE);
}

XPacket::XPacket(const TCPSocket& tcpSocket) : XPacket() {
    socket = tcpSocket.getSocket();
}

XPacket::XPacket(int socketHandle) : XPacket() {
    socket = socketHandle;
}

XPacket::~XPacket() = default;

void XPacket::prepareSendBuffer(const unsigned char* data, int length, ByteArray& out) {
    out.clear();
    if (!data || length <= 0)
        return;
    // The header carries 16 bits of the prefix; a count it cannot carry sends the data unfiltered
    // rather than a frame the receiver would cut in the wrong place.
    const int prefix = clearPrefix;
    int filterCode = 0;
    // Example: 10 bytes, clearPrefix 3, and a filter that turns the last 7 bytes into 5 with code
    // 0x41 give a payload of 8, a header of magic, 0, 0, 0, 8, 0x41, 0, 3, and then the 3 clear
    // bytes and the 5 filtered ones. A code of 0 means the filter declined, and the data goes
    // unfiltered.
    if (filter && prefix >= 0 && prefix <= kMaxClearPrefix && length - prefix > 0)
        filterCode = filter->encode(data + prefix, length - prefix, encodeBuffer) & 0xff;
    const int payload = filterCode ? prefix + encodeBuffer.getCount() : length;

    out.setCount(HEADER_SIZE + payload);
    unsigned char* frame = out.items;
    frame[0] = magic;
    frame[1] = static_cast<unsigned char>(static_cast<unsigned>(payload) >> 24);
    frame[2] = static_cast<unsigned char>(payload >> 16);
    frame[3] = static_cast<unsigned char>(payload >> 8);
    frame[4] = static_cast<unsigned char>(payload);
    // Unfiltered frames still carry the prefix count, which read ignores when the filter byte is
    // 0.
    frame[5] = static_cast<unsigned char>(filterCode);
    frame[6] = static_cast<unsigned char>(clearPrefix >> 8);
    frame[7] = static_cast<unsigned char>(clearPrefix);
    if (filterCode) {
        std::memcpy(frame + HEADER_SIZE, data, static_cast<size_t>(prefix));
        std::memcpy(frame + HEADER_SIZE + prefix, encodeBuffer.items,
                    static_cast<size_t>(encodeBuffer.getCount()));
    } else {
        std::memcpy(frame + HEADER_SIZE, data, static_cast<size_t>(length));
    }
}

int XPacket::send(const unsigned char* data, int length) {
    // A socket handle of 0 means no socket; when both a socket and a stream are set, the socket is
    // used.
    if (socket == 0 && !outputStream)
        throw SocketException();
    prepareSendBuffer(data, length, sendBuffer);
    if (sendBuffer.isEmpty())
        return 0;
    if (socket != 0)
        return SocketSystem::send(socket, sendBuffer.items, sendBuffer.getCount());
    outputStream->write(sendBuffer.items, sendBuffer.getCount());
    return sendBuffer.getCount();
}

void XPacket::read(ByteArray& out) {
    if (socket == 0 && !inputStream)
        throw SocketException();
    out.clear();
    readHeader();
    if (payloadLength == 0)
        return;

    unsigned char* body = receiveBuffer.items + HEADER_SIZE;
    // receivedCount survives a TimeoutException thrown by transfer, so the next read appends where
    // this one stopped.
    while (receivedCount < payloadLength)
        receivedCount += transfer(body + receivedCount, payloadLength - receivedCount);

    if (filterByte == 0) {
        out.copy(0, body, payloadLength);
    } else if (prefixCount == 0) {
        // Nothing passes in the clear: the filter writes straight into the caller's array.
        if (!filter || !filter->decode(body, payloadLength, out, filterByte)) {
            out.clear();
            // reject clears the receive state before throwing FormatException, so the next read
            // starts at a fresh header.
            reject();
        }
    } else {
        // The prefix must leave the filter something to undo.
        if (!filter || prefixCount >= payloadLength ||
            !filter->decode(body + prefixCount, payloadLength - prefixCount, decodeBuffer,
                            filterByte))
            reject();
        out.setCount(prefixCount + decodeBuffer.getCount());
        if (prefixCount > 0)
            std::memcpy(out.items, body, static_cast<size_t>(prefixCount));
        if (decodeBuffer.getCount() > 0)
            std::memcpy(out.items + prefixCount, decodeBuffer.items,
                        static_cast<size_t>(decodeBuffer.getCount()));
    }
    // Emptying the buffer makes the next readHeader read a new header.
    resetReceiveState();
}

void XPacket::readHeader() {
    if (socket == 0 && !inputStream)
        throw SocketException();
    // Each call gets a full timeout of its own, measured from now, which every transfer of this
    // call shares.
    deadline = DateTime::monotonicMillis() + static_cast<int64_t>(timeout);
    if (receiveBuffer.getCount() >= HEADER_SIZE)
        return; // parsed by an earlier call; its body is still arriving
    while (receiveBuffer.getCount() < HEADER_SIZE) {
        const int have = receiveBuffer.getCount();
        const int got = transfer(receiveBuffer.items + have, HEADER_SIZE - have);
        // The count grows with each piece, so a timeout in the middle of the header keeps the
        // bytes already taken, and the next call continues this loop.
        receiveBuffer.setCount(have + got);
    }

    const unsigned char* header = receiveBuffer.items;
    if (header[0] != magic)
        reject();
    const uint32_t length = (uint32_t(header[1]) << 24) | (uint32_t(header[2]) << 16) |
                            (uint32_t(header[3]) << 8) | header[4];
    // The length is compared unsigned, so a length of 2^31 or more is refused rather than turning
    // negative.
    if (length > static_cast<uint32_t>(MAX_PAYLOAD_SIZE))
        reject();
    payloadLength = static_cast<int>(length);
    filterByte = header[5];
    prefixCount = (header[6] << 8) | header[7];
    receivedCount = 0;
    if (payloadLength == 0) {
        resetReceiveState();
        return;
    }
    try {
        // The buffer is sized for header and body; the body's progress is kept in receivedCount,
        // not in the buffer's count.
        receiveBuffer.setCount(HEADER_SIZE + payloadLength);
    } catch (const std::bad_alloc&) {
        resetReceiveState();
        throw MemoryException();
    }
}

int XPacket::readByte() {
    if (socket == 0 && !inputStream)
        throw SocketException();
    unsigned char byte = 0;
    transfer(&byte, 1);
    return byte;
}

void XPacket::resetReceiveState() {
    receiveBuffer.clear();
    receivedCount = 0;
}

void XPacket::reject() {
    resetReceiveState();
    throw FormatException();
}

// One wait for at least one of `wanted` bytes under the deadline of the current call; returns how
// many came (1 to wanted).
int XPacket::transfer(unsigned char* buffer, int wanted) {
    for (;;) {
        int wait = -1;
        if (timeout >= 0) {
            const int64_t left = deadline - DateTime::monotonicMillis();
            // With no limit the wait is -1; otherwise it is the time left, 0 once the deadline has
            // passed and at most INT_MAX. With a timeout of 250 and 100 ms gone, the wait is 150.
            wait = left <= 0 ? 0 : left > INT_MAX ? INT_MAX : static_cast<int>(left);
        }
        int got = 0;
        if (socket != 0) {
            // The rest of a frame whose first bytes came has most likely come too: one receive
            // call takes it, without the wait's poll before it.
            const bool midFrame = receiveBuffer.getCount() > 0;
            // With a wait of 0 the first call would only repeat the second, so it is skipped.
            if (midFrame && wait != 0)
                got = SocketSystem::receive(socket, buffer, wanted, 0);
            if (got == 0)
                got = SocketSystem::receive(socket, buffer, wanted, wait);
        } else {
            got = inputStream->read(buffer, wanted, wait);
            if (got < 0 || got > wanted)
                throw IOException();
        }
        if (got > 0)
            return got;
        // With a timeout of 0 the deadline is already reached after one empty poll, so a poll
        // throws at once; a negative timeout retries until data comes.
        if (timeout >= 0 && DateTime::monotonicMillis() >= deadline)
            throw TimeoutException();
    }
}
