#pragma once

#include "runtime/array.h"
#include "runtime/exception.h"
#include "runtime/inputstream.h"
#include "runtime/monitor.h"
#include "runtime/tcpsocket.h"
#include "runtime/wakeevent.h"
#include "runtime/xpacketzipaes.h"
#include "session/packetpool.h"
#include "session/pdata.h"

#include <QList>
#include <QSharedPointer>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// One of the two connections of a session (control or screen). Every packet travels as one
// frame, zlib-compressed when that makes it smaller and AES-encrypted with the channel key.
//
// Threads: the session thread reads the socket, and nothing blocks on it (reads take what has
// arrived, writes what the socket accepts); any thread may queue a packet with `send`, or write it
// itself with `sendAtOnce`; the presenter's or viewer's relay threads take received packets with
// `receive` and may `flush`. A relay may read the socket itself while it receives
// (`setReceiverReads`): the session thread then leaves the socket to it, and each packet costs one
// thread's wake-up instead of two. The reading side (the receive codec, the read-ahead, the packet
// being read and the descriptor read from) is under the read lock, whoever reads; packets go to
// the receive list under it, so they keep their order whichever thread read them. The sending side
// (the send list, the send codec, the frame in flight and the descriptor it is written to) is
// under the send lock, whoever writes; the receive list is under its own.
class SessionChannel {
public:
    // The channel key could not key the cipher; the channel would otherwise send in the clear.
    PANDELLO_EXCEPTION(KeyException, Exception);

    SessionChannel();
    SessionChannel(const SessionChannel&) = delete;
    SessionChannel& operator=(const SessionChannel&) = delete;
    // Drops both lists and the frame in flight; closes the socket.
    virtual ~SessionChannel();

    // Session thread. Binds the channel to a connected socket (closing one it still holds),
    // keys the cipher with the channel key and keeps the send list, so packets queued while the
    // channel was down go out on the new connection. With `reconnected` the relay threads
    // receive [CHANNEL_RECONNECTED] before anything read from the new socket. Throws
    // KeyException, with the new socket closed and the lists kept, for a key the cipher refuses.
    void attach(int socket, ByteArray& key, bool reconnected);
    // Any thread. Queues a packet; a null one is ignored. The wake event, when set, is signalled,
    // so that the session thread writes the packet at once instead of at the end of its wait.
    void send(QSharedPointer<PData> packet);
    // Any thread. As `send` while a socket is attached or the channel is suspended (it waits for
    // the next attach); otherwise, never attached or closed since, the packet is not queued and
    // false comes back. `taken`, when given, sees a packet the channel takes before the session
    // thread can write it, so nothing that answers the packet can be seen before it.
    bool sendUnlessClosed(QSharedPointer<PData> packet,
                          const std::function<void(const PData&)>& taken = {});
    // Any thread. As `send`, but with nothing queued or part-way on the wire the frame is written
    // here and now, so the session thread is not woken for it; it is woken only for the part the
    // socket did not take (or for a socket error, which it meets and handles itself).
    void sendAtOnce(QSharedPointer<PData> packet);
    // Set before the session thread starts; not owned.
    void setWakeEvent(WakeEvent* event) { wakeEvent = event; }

    // Session thread. True while a frame is partly written or packets are queued.
    bool hasDataToSend();
    // Session thread. Writes frames until the socket takes no more or the list is empty; true
    // while a frame remains partly written. A frame once begun is finished before the next.
    bool sendQueue();
    // Session thread. Writes what the socket accepts of the frame in flight, without waiting.
    void sendBuffer();
    // Session thread, on a channel no relay reads. The next complete packet, or null while its
    // frame is still arriving. Socket errors and broken frames pass to the caller. One receive
    // call takes what has arrived, up to a small frame's worth: a small frame comes whole in one
    // call, and what follows it waits in the channel for the next read.
    QSharedPointer<PData> readIntoQueue();
    // Session thread, or the receiving relay through `receive`. Reads every packet that has come
    // whole, hands each to the received handler and then to the receive list, unless another
    // thread is the channel's reader now (`bySession` tells which one calls): then nothing is
    // read. Socket errors and broken frames pass to the caller. The number of packets read.
    int readPackets(bool bySession);
    // Set before the session thread starts. Sees every packet `readPackets` reads, on the
    // reading thread, before a relay can take it: the session's pings, records and idle clock.
    void setReceivedHandler(std::function<void(const QSharedPointer<PData>&)> handler) {
        receivedHandler = std::move(handler);
    }
    // The receiving relay thread, as it starts and stops taking packets: with `on` its `receive`
    // reads the socket itself and the session thread leaves it alone. The session thread is woken
    // to look at its sockets anew.
    void setReceiverReads(bool on);
    // Whether the session thread reads the socket (no relay does).
    bool readBySession() const { return !receiverReads.load(std::memory_order_acquire); }
    // Session thread. True once after the receiving relay met a socket error or a broken frame:
    // the session thread handles it as its own.
    bool takeReadFailure() { return readFailed.exchange(false, std::memory_order_acq_rel); }
    // The monotonic millisecond of the last packet read; 0 before any.
    int64_t lastReceivedMillis() const { return lastReceived.load(std::memory_order_acquire); }
    // Session thread. Bytes received past the last packet read wait in the channel: the socket
    // may show nothing more to read while whole packets are already here, so they are read
    // before the next wait.
    bool hasReadAhead() const { return readAhead.start < readAhead.end; }
    // Offers a received packet to the relay threads and wakes one waiting receiver.
    void putIntoReceiveQueue(QSharedPointer<PData> packet);

    // Relay threads. The oldest received packet, waiting at most `ms` for one; null when none.
    QSharedPointer<PData> receive(int ms = 10);
    // Any thread. Ends the wait of a receiver now, without a packet, so that it looks at what
    // else it waits for (a change on the screen, a stop). A wake that finds no receiver waiting
    // ends the next receive's wait instead, so none is lost between a look and a wait.
    void wakeReceiver();
    // Any thread. How many received packets wait to be taken.
    int receivedCount();
    // Relay threads. Drops every queued and every received packet, also those a relay that
    // reads the channel itself has not read yet. A frame already partly on the wire is finished
    // by the session thread, so the peer never gets a cut frame; a packet queued after the flush
    // is sent.
    void flush();
    // Empties the send list.
    void emptySendQueue();
    // Empties the receive list and wakes one waiting receiver.
    void emptyReceiveQueue();

    // Session thread. Closes and forgets the socket and discards everything queued, in flight or
    // partly read. The key and the compression method stay until the next attach.
    void close();
    // Session thread. As close, for a connection that is made again: what is queued from now on,
    // by `sendUnlessClosed` too, waits for the next attach.
    void suspend();
    // As close, but the socket is only forgotten, not closed.
    void detach();

    // The socket descriptor, 0 when unattached; the relay loop waits on it.
    int getSocket() const { return socket.getSocket(); }

private:
    // Queues a packet (false for a null one, or, when `unlessClosed`, on a closed channel).
    bool enqueue(QSharedPointer<PData> packet, bool unlessClosed,
                 const std::function<void(const PData&)>& taken = {});
    // Passes every frame to the cipher filter and notes whether the last frame read was filtered
    // at all.
    class FrameFilter : public XPacket::IFilter {
    public:
        explicit FrameFilter(XPacket::IFilter& inner) : inner(inner) {}
        int encode(const unsigned char* data, int length, ByteArray& out) override {
            return inner.encode(data, length, out);
        }
        bool decode(const unsigned char* data, int length, ByteArray& out,
                    int filterByte) override {
            decoded = true;
            return inner.decode(data, length, out, filterByte);
        }
        bool decoded = false;

    private:
        XPacket::IFilter& inner;
    };

    // The socket as the receive codec reads it: each receive call takes up to kCapacity bytes,
    // and a read of kCapacity bytes or more (the rest of a large frame) goes straight to its
    // place. Errors and the end of the connection are thrown as a socket read throws them.
    class ReadAhead : public InputStream {
    public:
        static constexpr int kCapacity = 16 * 1024;
        int read(int ms) override;
        int read(unsigned char* buffer, int length, int ms) override;
        int64_t available() override { return end - start; }
        void reset(int descriptor);

        int socket = 0;
        std::unique_ptr<unsigned char[]> bytes{new unsigned char[kCapacity]};
        int start = 0;
        int end = 0;
    };

    void release(bool closeSocket, bool suspending);
    // The relay's receive while it reads the socket itself.
    QSharedPointer<PData> receiveReading(int ms);
    // The receiving relay's read; a failure is left to the session thread.
    void readAsReceiver();
    // Under receiveMonitor: the oldest received packet, or null; a pending wake ends the look.
    QSharedPointer<PData> takeReceivedLocked(bool& woken);
    // Under the send lock. The frame of one packet into the frame buffer (none for an empty
    // packet); false for a packet too large to send, which is dropped.
    bool frameLocked(const PData& packet);
    void sendBufferLocked();
    void dropFrameLocked();

    // Guards the reading side: socket, codec, readAhead, frameFilter, packetBeingRead,
    // plainFrameLogged.
    std::mutex readLock;
    TCPSocket socket;
    // The descriptor the receiving relay polls, 0 while unattached.
    std::atomic<int> readSocket{0};
    std::atomic<bool> receiverReads{false};
    std::atomic<bool> readFailed{false};
    std::atomic<int64_t> lastReceived{0};
    // Ends the receiving relay's poll: a packet queued by another thread, a wake, a new socket.
    WakeEvent receiveWake;
    std::function<void(const QSharedPointer<PData>&)> receivedHandler;
    XPacketZipAes codec;
    ReadAhead readAhead;
    FrameFilter frameFilter;
    std::mutex sendLock;
    WakeEvent* wakeEvent = nullptr;
    // Under sendLock: the codec frames from any thread while the session thread decodes with
    // its own, since a filter's cipher and compressor serve one thread at a time.
    XPacketZipAes sendCodec;
    // Under sendLock: the descriptor frames are written to, 0 while unattached. Cleared before
    // the socket closes, so no thread writes to a descriptor number the system has reused.
    int sendSocket = 0;
    // Under sendLock: unattached but waiting for the next attach (`suspend`).
    bool suspended = false;
    // Deques, not QLists: a QList allocates a node for every shared pointer it holds.
    std::deque<QSharedPointer<PData>> sendList;
    Monitor receiveMonitor{false};
    // Guarded by receiveMonitor.
    bool wakePending = false;
    std::deque<QSharedPointer<PData>> receiveList;
    QSharedPointer<PData> packetBeingRead;
    // Received packets come back here once the relay threads let go of them.
    PacketPool receivedPackets;
    // Under sendLock: the frame in flight and how much of it is written.
    ByteArray frameBuffer;
    int bytesWritten = 0;
    // Under sendLock: the sequence byte of the update whose last chunk is in flight, or -1.
    int tracedSequence = -1;
    // A plain frame after the handshake is accepted but noted once per connection.
    bool plainFrameLogged = false;
};
