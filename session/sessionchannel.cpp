#include "session/sessionchannel.h"

#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/stagetrace.h"
#include "runtime/socketsystem.h"
#include "session/sessioncommands.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Session channels compress with zlib at its default level.
constexpr int kCompressionMethod = XPacketFilterZipAes::ZLIB_DEFAULT;
constexpr int kBlockSize = 16;

void setNoDelay(int socket, bool on) {
    try {
        SocketSystem::setTCPNoDelay(socket, on);
    } catch (...) {
        // Only latency depends on it.
    }
}

} // namespace

SessionChannel::SessionChannel() : frameFilter(codec.zipAesFilter) {
    codec.filter = &frameFilter;
}

SessionChannel::~SessionChannel() {
    release(true, false);
}

void SessionChannel::attach(int descriptor, ByteArray& key, bool reconnected) {
    // Held to the end: a receiving relay reads nothing of the new socket before the reconnection
    // notice is in the receive list.
    std::lock_guard<std::mutex> reading(readLock);
    std::lock_guard<std::mutex> guard(sendLock);
    sendSocket = 0;
    readSocket = 0;
    readFailed = false;
    if (socket.getSocket() != 0)
        socket.close();
    socket.setSocket(descriptor);
    if (descriptor != 0)
        setNoDelay(descriptor, true);
    dropFrameLocked();

    // The codec reads through the read-ahead, never from the socket itself.
    codec.socket = 0;
    readAhead.reset(descriptor);
    codec.inputStream = descriptor != 0 ? &readAhead : nullptr;
    codec.outputStream = nullptr;
    codec.timeout = 0;
    codec.resetReceiveState();
    packetBeingRead.reset();
    plainFrameLogged = false;

    // Both codecs take the key: the one that frames and the one that reads.
    for (XPacketFilterZipAes* filter : {&codec.zipAesFilter, &sendCodec.zipAesFilter}) {
        if (!filter->aes.makeKey(key.items, key.count, kBlockSize, nullptr)) {
            logError(QStringLiteral("SessionChannel::attach: a channel key of %1 bytes is refused")
                         .arg(key.count));
            // Never send in the clear: the channel stays unattached, its lists kept for a later
            // attach.
            socket.close();
            readAhead.reset(0);
            codec.inputStream = nullptr;
            throw KeyException();
        }
        filter->enabled = true;
        filter->setCompressionMethod(kCompressionMethod);
    }
    sendSocket = descriptor;
    suspended = false;
    readSocket = descriptor;

    if (reconnected)
        putIntoReceiveQueue(QSharedPointer<PData>::create(CHANNEL_RECONNECTED));
    // A receiving relay polls the new socket from now on.
    receiveWake.signal();
}

void SessionChannel::send(QSharedPointer<PData> packet) {
    enqueue(std::move(packet), false);
}

bool SessionChannel::sendUnlessClosed(QSharedPointer<PData> packet,
                                      const std::function<void(const PData&)>& taken) {
    return enqueue(std::move(packet), true, taken);
}

bool SessionChannel::enqueue(QSharedPointer<PData> packet, bool unlessClosed,
                             const std::function<void(const PData&)>& taken) {
    if (!packet)
        return false;
    {
        std::lock_guard<std::mutex> guard(sendLock);
        // Checked under the lock, so a socket closing meanwhile cannot leave the packet behind.
        if (unlessClosed && sendSocket == 0 && !suspended)
            return false;
        if (taken)
            taken(*packet);
        sendList.push_back(std::move(packet));
    }
    if (wakeEvent)
        wakeEvent->signal();
    return true;
}

void SessionChannel::sendAtOnce(QSharedPointer<PData> packet) {
    if (!packet)
        return;
    bool wake = true;
    {
        std::lock_guard<std::mutex> guard(sendLock);
        if (sendSocket == 0 || !frameBuffer.isEmpty() || !sendList.empty()) {
            // Behind what is queued, in order, as `send` does.
            sendList.push_back(std::move(packet));
        } else if (!frameLocked(*packet)) {
            wake = false;
        } else {
            try {
                sendBufferLocked();
            } catch (const Exception&) {
                // The session thread meets the same error on its next write or read and handles
                // it as its own; the frame stays with it until then.
            }
            wake = !frameBuffer.isEmpty();
        }
    }
    if (wake && wakeEvent)
        wakeEvent->signal();
}

bool SessionChannel::hasDataToSend() {
    std::lock_guard<std::mutex> guard(sendLock);
    return !frameBuffer.isEmpty() || !sendList.empty();
}

bool SessionChannel::sendQueue() {
    // Held across the writes, which never wait, so a flush or another thread's frame falls
    // between frames.
    std::lock_guard<std::mutex> guard(sendLock);
    if (sendSocket == 0)
        return false;
    if (!frameBuffer.isEmpty()) {
        sendBufferLocked();
        if (!frameBuffer.isEmpty())
            return true;
    }
    while (!sendList.empty()) {
        const QSharedPointer<PData> packet = std::move(sendList.front());
        sendList.pop_front();
        if (!packet || !frameLocked(*packet))
            continue;
        sendBufferLocked();
        if (!frameBuffer.isEmpty())
            return true;
    }
    return false;
}

bool SessionChannel::frameLocked(const PData& packet) {
    sendCodec.prepareSendBuffer(packet.data.items, packet.data.count, frameBuffer);
    bytesWritten = 0;
    if (StageTrace::enabled() && packet.data.count > 0)
        StageTrace::count("packet", packet.data.items[0], packet.data.count, frameBuffer.count);
    // The last chunk of a screen update, for the stage table.
    tracedSequence = -1;
    if (packet.data.count >= 2 && (packet.data.items[0] == RESP_SCREEN_DATA_START_END ||
                                   packet.data.items[0] == RESP_SCREEN_DATA_END))
        tracedSequence = packet.data.items[1];
    if (frameBuffer.count - XPacket::HEADER_SIZE > XPacket::MAX_PAYLOAD_SIZE) {
        // The peer would refuse the frame and drop the connection over it.
        logError(QStringLiteral("SessionChannel::sendQueue: a packet of %1 bytes is too "
                                "large to send; dropped")
                     .arg(packet.data.count));
        dropFrameLocked();
        return false;
    }
    return true;
}

void SessionChannel::sendBuffer() {
    std::lock_guard<std::mutex> guard(sendLock);
    sendBufferLocked();
}

void SessionChannel::sendBufferLocked() {
    const int rest = frameBuffer.count - bytesWritten;
    if (rest <= 0) {
        logDebug(QStringLiteral("SessionChannel::sendBuffer: dataSize <= 0: %1").arg(rest));
        dropFrameLocked();
        return;
    }
    bytesWritten += SocketSystem::send(sendSocket, frameBuffer.items + bytesWritten, rest, 0);
    if (bytesWritten >= frameBuffer.count) {
        if (tracedSequence >= 0)
            StageTrace::mark("sent", tracedSequence);
        dropFrameLocked();
    }
}

QSharedPointer<PData> SessionChannel::readIntoQueue() {
    if (!packetBeingRead)
        packetBeingRead = receivedPackets.take(0);
    frameFilter.decoded = false;
    try {
        codec.read(packetBeingRead->data);
    } catch (const TimeoutException&) {
        return QSharedPointer<PData>();
    }
    QSharedPointer<PData> packet;
    packet.swap(packetBeingRead);
    if (!frameFilter.decoded && packet->data.count > 0 && !plainFrameLogged) {
        plainFrameLogged = true;
        logWarning("SessionChannel::readIntoQueue: the peer sends frames without encryption");
    }
    return packet;
}

int SessionChannel::readPackets(bool bySession) {
    std::lock_guard<std::mutex> guard(readLock);
    if (bySession != readBySession() || socket.getSocket() == 0)
        return 0;
    int count = 0;
    do {
        const QSharedPointer<PData> packet = readIntoQueue();
        if (!packet)
            break;
        ++count;
        lastReceived.store(DateTime::monotonicMillis(), std::memory_order_release);
        if (receivedHandler)
            receivedHandler(packet);
        putIntoReceiveQueue(packet);
    } while (hasReadAhead());
    return count;
}

void SessionChannel::setReceiverReads(bool on) {
    if (on)
        receiveWake.setWaiter(std::this_thread::get_id());
    receiverReads.store(on, std::memory_order_release);
    if (!on)
        receiveWake.setWaiter(std::thread::id());
    // The session thread takes the socket into its wait again, or leaves it out.
    if (wakeEvent)
        wakeEvent->signal();
}

void SessionChannel::putIntoReceiveQueue(QSharedPointer<PData> packet) {
    {
        std::lock_guard<Monitor> guard(receiveMonitor);
        receiveList.push_back(std::move(packet));
        receiveMonitor.notify();
    }
    // The receiving relay's own reads are dropped here, since it looks at the list before it
    // waits again.
    if (!readBySession())
        receiveWake.signal();
}

QSharedPointer<PData> SessionChannel::takeReceivedLocked(bool& woken) {
    woken = wakePending;
    wakePending = false;
    if (receiveList.empty())
        return QSharedPointer<PData>();
    QSharedPointer<PData> packet = std::move(receiveList.front());
    receiveList.pop_front();
    return packet;
}

QSharedPointer<PData> SessionChannel::receive(int ms) {
    if (!readBySession())
        return receiveReading(ms);
    std::lock_guard<Monitor> guard(receiveMonitor);
    if (receiveList.empty() && ms > 0 && !wakePending)
        receiveMonitor.waitPrivate(static_cast<unsigned long long>(ms));
    bool woken = false;
    return takeReceivedLocked(woken);
}

QSharedPointer<PData> SessionChannel::receiveReading(int ms) {
    const int64_t deadline = DateTime::monotonicMillis() + std::max(ms, 0);
    for (bool first = true;; first = false) {
        {
            std::lock_guard<Monitor> guard(receiveMonitor);
            bool woken = false;
            QSharedPointer<PData> packet = takeReceivedLocked(woken);
            if (packet || woken)
                return packet;
        }
        const int64_t left = deadline - DateTime::monotonicMillis();
        if (left <= 0 && !first)
            return QSharedPointer<PData>();
        // A socket that failed is not looked at again: it would show readable until the session
        // thread, woken for it, closes it and attaches the next, which wakes this wait.
        const int descriptor = readFailed.load(std::memory_order_acquire) ? 0 : readSocket.load();
        pollfd fds[2] = {{receiveWake.descriptor(), POLLIN, 0}, {descriptor, POLLIN, 0}};
        const nfds_t count = descriptor > 0 ? 2 : 1;
        // Without the wake's descriptor a wake is seen at the next turn, a tenth of a second on.
        const int wait = static_cast<int>(
            std::clamp<int64_t>(left, 0, receiveWake.descriptor() >= 0 ? INT32_MAX : 100));
        const int ready = ::poll(fds[0].fd >= 0 ? fds : fds + 1,
                                 fds[0].fd >= 0 ? count : count - 1, wait);
        if (ready < 0 && errno != EINTR)
            return QSharedPointer<PData>();
        if (fds[0].fd >= 0 && (fds[0].revents & POLLIN))
            receiveWake.clear();
        if (count == 2 && fds[1].revents != 0)
            readAsReceiver();
        if (!readBySession())
            continue;
        // The session thread reads again: the rest of the wait is on the list alone.
        const int64_t rest = deadline - DateTime::monotonicMillis();
        return receive(static_cast<int>(std::max<int64_t>(rest, 0)));
    }
}

void SessionChannel::readAsReceiver() {
    try {
        readPackets(false);
    } catch (const Exception&) {
        // The session thread owns the connection: it meets the failure as its own, closes the
        // channel and reconnects.
        readFailed.store(true, std::memory_order_release);
        if (wakeEvent)
            wakeEvent->signal();
    }
}

int SessionChannel::receivedCount() {
    std::lock_guard<Monitor> guard(receiveMonitor);
    return static_cast<int>(receiveList.size());
}

void SessionChannel::wakeReceiver() {
    {
        std::lock_guard<Monitor> guard(receiveMonitor);
        wakePending = true;
        receiveMonitor.notify();
    }
    receiveWake.signal();
}

void SessionChannel::flush() {
    emptySendQueue();
    // What came before the flush and waits unread in the socket of a relay that reads it itself
    // goes too, as it would have gone from the receive list; its pings are still answered.
    if (!readBySession())
        readAsReceiver();
    emptyReceiveQueue();
}

void SessionChannel::emptySendQueue() {
    std::lock_guard<std::mutex> guard(sendLock);
    sendList.clear();
}

void SessionChannel::emptyReceiveQueue() {
    {
        std::lock_guard<Monitor> guard(receiveMonitor);
        receiveList.clear();
        receiveMonitor.notify();
    }
    if (!readBySession())
        receiveWake.signal();
}

void SessionChannel::close() {
    release(true, false);
}

void SessionChannel::suspend() {
    release(true, true);
}

void SessionChannel::detach() {
    release(false, false);
}

void SessionChannel::release(bool closeSocket, bool suspending) {
    {
        std::lock_guard<std::mutex> guard(sendLock);
        sendSocket = 0;
        suspended = suspending;
        sendList.clear();
        dropFrameLocked();
    }
    std::lock_guard<std::mutex> reading(readLock);
    readSocket = 0;
    readFailed = false;
    const int descriptor = socket.getSocket();
    if (descriptor != 0) {
        setNoDelay(descriptor, false);
        if (closeSocket)
            socket.close();
        else
            socket.setSocket(0);
    }
    codec.socket = 0;
    readAhead.reset(0);
    codec.inputStream = nullptr;
    codec.outputStream = nullptr;
    codec.resetReceiveState();
    packetBeingRead.reset();
    emptyReceiveQueue();
}

void SessionChannel::ReadAhead::reset(int descriptor) {
    socket = descriptor;
    start = end = 0;
}

int SessionChannel::ReadAhead::read(int ms) {
    unsigned char byte = 0;
    read(&byte, 1, ms);
    return byte;
}

int SessionChannel::ReadAhead::read(unsigned char* buffer, int length, int ms) {
    if (length <= 0)
        return 0;
    if (start == end) {
        start = end = 0;
        if (length >= kCapacity)
            return SocketSystem::receive(socket, buffer, length, ms);
        end = SocketSystem::receive(socket, bytes.get(), kCapacity, ms);
        if (end <= 0) {
            end = 0;
            return 0;
        }
    }
    const int taken = std::min(length, end - start);
    std::memcpy(buffer, bytes.get() + start, static_cast<size_t>(taken));
    start += taken;
    return taken;
}

void SessionChannel::dropFrameLocked() {
    frameBuffer.clear();
    bytesWritten = 0;
    tracedSequence = -1;
}
