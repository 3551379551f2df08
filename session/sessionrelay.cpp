// The relay loop, its keep-alive and idle checks, and the dispatch of received packets.
#include "runtime/convert.h"
#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/socketgroup.h"
#include "runtime/text.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include <algorithm>
#include <cstdint>
#include <ctime>

namespace {

// Reads the zero-ended texts of a notification without passing the packet's end: a text cut
// by the end reads up to there, a missing one as empty.
class NotificationReader {
public:
    // Holds the packet's byte pointer and count, so a reader may be used only while that packet
    // lives; reading starts at offset 0.
    explicit NotificationReader(const PData& packet)
        : bytes(packet.data.items), count(packet.data.getCount()) {}
    // An offset at or past the end reads as 0, so a packet cut short before its flag byte gives a
    // cleared flag instead of a read past the end.
    int byteAt(int offset) const { return offset < count ? bytes[offset] : 0; }
    // Takes the bytes from the current position up to the next zero or the end, then steps over
    // the zero only when one was there. For the three bytes 'A', 0, 'B', three calls give "A", "B"
    // and an empty text, the last leaving the position at the end.
    String text() {
        const int start = position;
        while (position < count && bytes[position] != 0)
            ++position;
        String result(reinterpret_cast<const char*>(bytes + start), position - start);
        if (position < count)
            ++position;
        return result;
    }
    // Clamps to the end, so seeking past a short packet makes each later text() empty.
    void seek(int offset) { position = offset < count ? offset : count; }

private:
    const unsigned char* bytes;
    int count;
    int position = 0;
};

// A file's chunk or its acknowledgement: the file managers on the session thread take them whole.
bool isFileChunkMessage(const PData& packet) {
    // Fewer than two bytes is never a chunk, so a lone CMD_MODULE_MESSAGE byte still reaches the
    // receive queue.
    return packet.data.getCount() >= 2 && packet.data.items[0] == CMD_MODULE_MESSAGE &&
           (packet.data.items[1] == MM_FILE_SEND_DATA || packet.data.items[1] == MM_FILE_SEND_ACK);
}

// The text after the code byte up to its zero, read as Latin-1; for the pings made by makePing
// this is the appended time text.
QString payloadText(const PData& packet) {
    NotificationReader reader(packet);
    reader.seek(1);
    return QString::fromLatin1(reader.text().c_str());
}

} // namespace

// A ping is its code byte followed by the current wall-clock time as text, which payloadText later
// shows in the log lines.
QSharedPointer<PData> SessionCommunicator::makePing(unsigned char code) {
    auto ping = QSharedPointer<PData>::create(code);
    ping->append(Convert::time2str(time(nullptr)));
    return ping;
}

// Only queued; the relay loop's write step sends it on its next turn.
void SessionCommunicator::sendControlPing() {
    logDebug("SessionCommunicator::sendControlPing: Send PING to force receive some data.");
    queueControl(makePing(REQ_CONTROL_PING));
}

// The screen-channel counterpart of sendControlPing.
void SessionCommunicator::sendScreenPing() {
    logDebug("SessionCommunicator::sendScreenPing: Send PING to force receive some data.");
    queueScreen(makePing(REQ_SCREEN_PING));
}

// Pushes both deadlines forward from now. With maxIdleParticipantTime 0 or less both are left
// unchanged, and a deadline of 0 is never checked. With an idle time of 60, a ping timeout of 20
// and a clock at 1000 s, the ping is due after 1020 and the disconnect after 1060.
void SessionCommunicator::updateExpireTime() {
    if (maxIdleParticipantTime <= 0)
        return;
    const int64_t now = monotonicSeconds();
    idleExpireTime = now + maxIdleParticipantTime;
    pingExpireTime = now + pingTimeout;
}

// Carries the screen channel's last receive time over to the deadlines, for packets that this
// thread did not read and so did not pass through updateExpireTime. Only a time newer than the
// last one seen counts, and std::max only ever moves a deadline later.
void SessionCommunicator::followScreenReceive() {
    const int64_t received = screenChannel.lastReceivedMillis();
    if (received <= screenReceiveSeen)
        return;
    screenReceiveSeen = received;
    if (maxIdleParticipantTime <= 0)
        return;
    // Milliseconds become the whole seconds that the deadlines use, rounded down: a receive at
    // 1,005,400 ms gives 1005, so with an idle time of 60 the idle deadline becomes at least 1065.
    const int64_t at = received / 1000;
    idleExpireTime = std::max(idleExpireTime, at + maxIdleParticipantTime);
    pingExpireTime = std::max(pingExpireTime, at + pingTimeout);
}

// A deadline passes only once the clock is beyond it, so a ping deadline of 1020 fires at 1021.
// Pings then go out on both channels to draw an answer. Setting the ping deadline just after the
// idle deadline stops it from firing again on every turn. Unless a packet arrives and resets both
// deadlines, the idle check fires first, and its IdleException ends the relay loop through
// doRelay's handlers.
void SessionCommunicator::checkExpireTime() {
    const int64_t now = monotonicSeconds();
    if (pingExpireTime > 0 && pingExpireTime < now) {
        logDebug("SessionCommunicator::checkExpireTime: Idle time is GOING TO expire. Send PING "
                 "to force receive some data.");
        queueControl(makePing(REQ_CONTROL_PING));
        queueScreen(makePing(REQ_SCREEN_PING));
        pingExpireTime = idleExpireTime + 1;
    }
    if (idleExpireTime > 0 && idleExpireTime < now) {
        logDebug("SessionCommunicator::checkExpireTime: Idle time EXPIRED. Disconnect and try to "
                 "reconnect.");
        throw IdleException();
    }
}

// Returns the milliseconds the next wait may last: up to the earliest deadline's wake time, at
// most the bound, and never negative. With the ping deadline at 1020 and the clock at 1,020,400
// ms, the wake is due at 1,021,000, so 600 is returned. A deadline already behind gives 0, and
// with both deadlines at 0 the bound alone is returned.
int SessionCommunicator::relayWait() const {
    // The deadlines are whole seconds, each passed once the clock's second is past it.
    int64_t due = INT64_MAX;
    for (const int64_t deadline : {pingExpireTime, idleExpireTime})
        if (deadline > 0)
            due = std::min(due, (deadline + 1) * 1000);
    // Without the wake's descriptor only the bound ends a wait for a stop request.
    const int64_t bound = relayWake.descriptor() >= 0 ? relayWaitMillis.load() : 1000;
    const int64_t left = due == INT64_MAX ? bound : due - DateTime::monotonicMillis();
    return static_cast<int>(std::clamp<int64_t>(left, 0, bound));
}

// Tracks the channel being served, so a failure is logged with that channel's name and, in the
// last handler, only that channel is suspended.
void SessionCommunicator::doRelay() {
    bool onControl = true;
    const auto channelName = [&] {
        return onControl ? QStringLiteral("CONTROL") : QStringLiteral("SCREEN");
    };
    try {
        try {
            SocketGroup group;
            // A packet queued by a relay thread, or a new state, ends the wait at once; a quiet
            // connection wakes the thread only at its keep-alive and idle deadlines (a stop
            // request signals the wake too). A screen channel its relay reads itself is left out:
            // a packet there wakes that relay alone.
            const auto watch = [&] {
                // Rebuilt on each turn, since whether this thread reads the screen channel can
                // change between turns.
                group.clear();
                group.add(controlChannel.getSocket());
                if (screenChannel.readBySession())
                    group.add(screenChannel.getSocket());
                if (relayWake.descriptor() >= 0)
                    group.add(relayWake.descriptor());
            };
            // Packets this thread queued before the loop go out at once: its own queueing
            // does not signal the wake.
            group.timeout = controlChannel.hasDataToSend() || screenChannel.hasDataToSend()
                                ? 0
                                : relayWait();
            // Starts both deadlines from now, so time spent before the loop does not count as
            // idleness.
            updateExpireTime();
            // The stop request ends the loop too, so that stopping a connected session returns.
            for (;;) {
                // Any other state, whether set by a handler below such as onSessionLeft or by
                // another thread, leaves the loop without passing through the exception handlers.
                const int state = getConnectionState();
                if ((state != CS_RELAY && state != CS_LEAVING_SESSION) || isStopRequested())
                    break;
                watch();
                // The number of ready descriptors; at 0 or less no socket is read on this turn,
                // and only the deadline checks and writes run.
                int ready = group.selectRead();
                // The relay that reads the screen channel met its failure: handled here, as if
                // this thread had read it, but after what the control channel holds. A server
                // ending the session says so there before it closes both sockets, and the relay
                // may meet the closed screen socket before this thread reads that notice.
                const bool screenFailed = screenChannel.takeReadFailure();
                if (ready > 0 && group.isSetRead(relayWake.descriptor())) {
                    // Cleared before the reads, so the next wait blocks again unless a new signal
                    // comes.
                    relayWake.clear();
                    // The wake alone: nothing to read, only the writes below to do.
                    if (!group.isSetRead(controlChannel.getSocket()) &&
                        !group.isSetRead(screenChannel.getSocket()))
                        ready = 0;
                }
                // Only a readable socket is read: a look at a quiet one is a wasted call.
                // A receive may bring more than one packet: all that came whole are taken
                // before the next wait, since the socket no longer shows them.
                if (ready > 0 && group.isSetRead(controlChannel.getSocket())) {
                    onControl = true;
                    do {
                        // Null once no whole packet is left buffered.
                        const QSharedPointer<PData> packet = controlChannel.readIntoQueue();
                        if (!packet)
                            break;
                        // Handled on this thread first; only after that can a relay thread take
                        // the packet from the receive queue.
                        onControlData(packet);
                        // File chunks and their acknowledgements are this thread's alone: the
                        // relay threads are not woken for them.
                        if (!isFileChunkMessage(*packet))
                            controlChannel.putIntoReceiveQueue(packet);
                        // Each whole packet counts as activity and pushes both deadlines forward.
                        updateExpireTime();
                    } while (controlChannel.hasReadAhead());
                }
                if (screenFailed) {
                    // The control packets just handled may have ended the session. After
                    // RESP_PARTICIPANT_LEAVE, onSessionLeft has set CS_IDLE and the loop simply
                    // ends. Otherwise the failure is thrown as the screen channel's, so the
                    // handlers below name that channel.
                    const int now = getConnectionState();
                    if (now == CS_RELAY || now == CS_LEAVING_SESSION) {
                        onControl = false;
                        throw NoConnectionException();
                    }
                    break;
                }
                if (ready > 0 && group.isSetRead(screenChannel.getSocket())) {
                    onControl = false;
                    // Nothing, when the relay took the channel over since the wait began.
                    if (screenChannel.readPackets(true) > 0)
                        updateExpireTime();
                }
                // Before the writes: the pings it may queue leave in this turn.
                followScreenReceive();
                // May throw IdleException, which leaves the loop through the handlers below.
                checkExpireTime();
                // onControl follows each write, so a write failure is logged with the name of its
                // channel.
                onControl = true;
                // Whenever sendQueue returns true for either channel, the next wait is a poll with
                // timeout 0 instead of one bounded by relayWait.
                bool pending = controlChannel.hasDataToSend() && controlChannel.sendQueue();
                onControl = false;
                if (screenChannel.hasDataToSend() && screenChannel.sendQueue())
                    pending = true;
                group.timeout = pending ? 0 : relayWait();
            }
        } catch (Exception& e) {
            // The state at the moment of the throw decides the recovery; the loop is not
            // re-entered here.
            logDebug(QStringLiteral("SessionCommunicator::doRelay: Exception %1")
                         .arg(e.getErrorSender()));
            const int state = getConnectionState();
            switch (state) {
            case CS_RELAY:
                logDebug(QStringLiteral("SessionCommunicator::doRelay: Exception %1 - CS_RELAY "
                                        "state: Channel: %2")
                             .arg(e.getErrorSender(), channelName()));
                // A lost connection: the state moves to reconnecting and the listener hears of it.
                // Each channel is then suspended and given a ping through send rather than through
                // the queue.
                moveState(CS_RELAY, CS_RECONNECTING);
                listener().onConnectionLost();
                controlChannel.suspend();
                controlChannel.send(makePing(REQ_CONTROL_PING));
                screenChannel.suspend();
                screenChannel.send(makePing(REQ_SCREEN_PING));
                break;
            case CS_LEAVING_SESSION:
                logDebug(QStringLiteral("SessionCommunicator::doRelay: Exception %1 - "
                                        "CS_LEAVING_SESSION state")
                             .arg(e.getErrorSender()));
                // A failure while leaving completes the leave: the channels are closed, the state
                // becomes CS_IDLE, and the listener is told the session was left.
                closeChannels();
                moveState(CS_LEAVING_SESSION, CS_IDLE);
                listener().onSessionLeft();
                break;
            case CS_IDLE:
                logDebug(QStringLiteral("SessionCommunicator::doRelay: Exception %1 - CS_IDLE "
                                        "state")
                             .arg(e.getErrorSender()));
                break;
            // In any other state the failure is only logged.
            default:
                logError(QStringLiteral("SessionCommunicator::doRelay: Exception %1 - Unknown %2 "
                                        "state")
                             .arg(e.getErrorSender())
                             .arg(state));
                break;
            }
        }
    } catch (...) {
        // Reached by throws of any other type, and also by anything thrown inside the handler
        // above, since that handler lies within this try. Unlike that handler, this one suspends
        // only the channel named by onControl and sends no ping.
        const int state = getConnectionState();
        switch (state) {
        case CS_RELAY:
            logDebug(QStringLiteral("SessionCommunicator::doRelay: Unhandled C Exception - "
                                    "CS_RELAY state: Channel: %1")
                         .arg(channelName()));
            moveState(CS_RELAY, CS_RECONNECTING);
            listener().onConnectionLost();
            (onControl ? controlChannel : screenChannel).suspend();
            break;
        case CS_LEAVING_SESSION:
            logError("SessionCommunicator::doRelay: Unhandled C Exception - CS_LEAVING_SESSION "
                     "state");
            closeChannels();
            moveState(CS_LEAVING_SESSION, CS_IDLE);
            listener().onSessionLeft();
            break;
        case CS_IDLE:
            logError("SessionCommunicator::doRelay: Unhandled C Exception - CS_IDLE state");
            break;
        default:
            logError(QStringLiteral("SessionCommunicator::doRelay: Unhandled C Exception - "
                                    "Unknown %1 state")
                         .arg(state));
            break;
        }
    }
}

// Called by the relay loop for each whole control packet. Null is ignored and an empty packet is
// only logged. Every other packet's raw bytes go to rec() before dispatch on the first byte, and
// codes not listed are dropped.
void SessionCommunicator::onControlData(QSharedPointer<PData> packet) {
    if (!packet)
        return;
    if (packet->data.getCount() == 0) {
        logError("SessionCommunicator::onControlData: EMPTY CONTROL DATA RECEIVED!");
        return;
    }
    rec().onControlData(packet->data.items, packet->data.getCount(), 0);
    switch (packet->data.items[0]) {
    case REQ_CONTROL_PING: {
        // The ping's code byte is rewritten in place, and the packet is queued back on the control
        // channel as the pong.
        packet->data.items[0] = RESP_CONTROL_PONG;
        queueControl(QSharedPointer<PData>::create(packet.data()));
        logDebug(QStringLiteral("onControlDataSessionCommunicator::onControlData: "
                                "REQ_CONTROL_PING -> REQ_CONTROL_PONG: %1")
                     .arg(payloadText(*packet)));
        break;
    }
    case RESP_CONTROL_PONG:
        logDebug(QStringLiteral("SessionCommunicator::onControlData: RESP_CONTROL_PONG "
                                "received: %1")
                     .arg(payloadText(*packet)));
        break;
    case RESP_PARTICIPANT_LEAVE:
        onSessionLeft();
        break;
    case RESP_SESSION_END:
        onNotificationSessionEnd();
        break;
    // Only the flag changes here; no listener is told.
    case REQ_LOCK_SESSION:
        sessionLocked = true;
        break;
    case REQ_UNLOCK_SESSION:
        sessionLocked = false;
        break;
    case REQ_DISCONNECT_VIEWER:
        onReqDiconnectViewer();
        break;
    case CMD_MODULE_MESSAGE:
        onRawModuleMessage(packet);
        break;
    case NOTIFY_PARTICIPANT_JOINED:
    case NOTIFY_PARTICIPANT_LEFT:
    case NOTIFY_PARTICIPANT_DISCONNECTED:
    case NOTIFY_PARTICIPANT_RECONNECTED:
        onNotificationParty(*packet);
        break;
    case NOTIFY_ORGANIZER_INFO:
    case NOTIFY_PRESENTER_INFO:
        onNotificationRole(*packet);
        break;
    case NOTIFY_SWITCH_ORGANIZER:
        organizer = true;
        listener().onBecomeOrganizer();
        break;
    case NOTIFY_SESSION_EXPIRE_TIME:
        onSessionExpireInfo(*packet);
        break;
    case REQ_STOP_PRESENTER:
        listener().onReqStopPresenter();
        break;
    case RESP_STOP_PRESENTER_OK:
        listener().onRespStopPresenterOK();
        break;
    case REQ_START_PRESENTER:
        listener().onReqStartPresenter();
        break;
    case RESP_START_PRESENTER_OK:
        listener().onRespStartPresenterOK();
        break;
    case RESP_START_PRESENTER_FAIL:
        listener().onRespStartPresenterFail();
        break;
    case REQ_RECONNECT_ANOTHER_SERVER:
        // Gets the raw bytes and their count, code byte included.
        onRequestChangeServer(packet->data.items, packet->data.getCount());
        break;
    default:
        break;
    }
}

// The screen-channel counterpart of onControlData. Every non-empty packet goes to rec(), and a
// ping is answered in place as a pong queued on the screen channel. Every other code is only
// recorded.
void SessionCommunicator::onScreenData(QSharedPointer<PData> packet) {
    if (!packet)
        return;
    if (packet->data.getCount() == 0) {
        logError("SessionCommunicator::onScreenData: EMPTY SCREEN DATA RECEIVED!");
        return;
    }
    rec().onScreenData(packet->data.items, packet->data.getCount(), 0);
    if (packet->data.items[0] == REQ_SCREEN_PING) {
        packet->data.items[0] = RESP_SCREEN_PONG;
        queueScreen(QSharedPointer<PData>::create(packet.data()));
        logDebug(QStringLiteral("SessionCommunicator::onScreenData: REQ_SCREEN_PING -> "
                                "REQ_SCREEN_PONG: %1")
                     .arg(payloadText(*packet)));
    } else if (packet->data.items[0] == RESP_SCREEN_PONG) {
        logDebug(QStringLiteral("SessionCommunicator::onScreenData: RESP_SCREEN_PONG received: "
                                "%1")
                     .arg(payloadText(*packet)));
    }
}

void SessionCommunicator::onSessionLeft() {
    // The channels are closed before the state turns CS_IDLE, and the listener hears last; the
    // relay loop's state check then ends the loop.
    closeChannels();
    setState(CS_IDLE);
    listener().onSessionLeft();
}

void SessionCommunicator::onNotificationSessionEnd() {
    logInfo("*** SessionCommunicator::onNotificationSessionEnd ***");
    // The leave request goes out before the listener hears that the session ended.
    sendLeaveSession();
    listener().onSessionEnded();
}

void SessionCommunicator::onReqDiconnectViewer() {
    logInfo("*** SessionCommunicator::onReqDiconnectViewer ***");
    // Here the listener hears first, and the leave request follows.
    listener().onDisconnectedByPresenter();
    sendLeaveSession();
}

void SessionCommunicator::onNotificationParty(const PData& packet) {
    // After the code byte comes a flag byte whose top bit (0x80) is read, then zero-ended texts
    // for the id, the encoded name and, only for joined and reconnected, the features. Code JOINED
    // with byte 0x80 and the texts "17", "A", "f" gives id 17, flag true and features "f". Empty
    // features reach the listener as null.
    NotificationReader reader(packet);
    const unsigned char code = packet.data.items[0];
    const bool flag = (reader.byteAt(1) & 0x80) != 0;
    reader.seek(2);
    const int id = Convert::str2int(reader.text());
    const QString name = Text::decode(reader.text());
    String features;
    if (code == NOTIFY_PARTICIPANT_JOINED || code == NOTIFY_PARTICIPANT_RECONNECTED)
        features = reader.text();
    const char* featureText = features.isEmpty() ? nullptr : features.c_str();
    switch (code) {
    case NOTIFY_PARTICIPANT_JOINED:
        listener().onPartyJoined(name, id, flag, featureText);
        // Only joins and leaves change the viewer count, by one each way; disconnects and
        // reconnects leave it as it is.
        rec().onViewersCountChanged(1);
        break;
    case NOTIFY_PARTICIPANT_LEFT:
        // Transfers with the leaving participant are cancelled before the listener hears of the
        // leave.
        cancelAllFileTransfers(id);
        listener().onPartyLeft(name, id, flag);
        rec().onViewersCountChanged(-1);
        break;
    case NOTIFY_PARTICIPANT_DISCONNECTED:
        listener().onPartyDisconnected(name, id, flag);
        break;
    // Only NOTIFY_PARTICIPANT_RECONNECTED reaches this branch, as onControlData routes just four
    // codes to this method.
    default:
        listener().onPartyReconnected(name, id, flag, featureText);
        break;
    }
}

void SessionCommunicator::onNotificationRole(const PData& packet) {
    // The layout matches a party notification up to the id, but the flag is bit 0x01 of byte 1.
    // The id is stored before the listener is told, and the else branch serves
    // NOTIFY_PRESENTER_INFO, the only other code routed here.
    NotificationReader reader(packet);
    const bool flag = (reader.byteAt(1) & 0x01) != 0;
    reader.seek(2);
    const int id = Convert::str2int(reader.text());
    if (packet.data.items[0] == NOTIFY_ORGANIZER_INFO) {
        organizerId = id;
        listener().onOrganizerInfo(id, flag);
    } else {
        presenterId = id;
        listener().onPresenterInfo(id, flag);
    }
}

void SessionCommunicator::onSessionExpireInfo(const PData& packet) {
    NotificationReader reader(packet);
    const int flags = reader.byteAt(1);
    // Bit 0x02 wins over bit 0x01: flags 0x03 and 0x02 give type 2, 0x01 gives 1 and 0x00 gives 0.
    const auto type = static_cast<SessionExpireType>((flags & 0x02) ? 2 : (flags & 0x01));
    reader.seek(2);
    const int seconds = Convert::str2int(reader.text());
    listener().onSessionExpireInfo(type, seconds);
}

namespace {

// Returns the packet's length and sets packet to it. An empty packet returns 0 and resets packet
// to null. A receive that brings nothing within ms also returns 0 but leaves packet as it was, so
// after a 0 the caller should not rely on packet.
int takeReceived(SessionChannel& channel, QSharedPointer<PData>& packet, int ms) {
    QSharedPointer<PData> next = channel.receive(ms);
    if (!next)
        return 0;
    const int length = next->data.getCount();
    packet = length == 0 ? QSharedPointer<PData>() : next;
    return length;
}

} // namespace

int SessionCommunicator::receiveControl(QSharedPointer<PData>& packet, int ms) {
    return takeReceived(controlChannel, packet, ms);
}

int SessionCommunicator::receiveScreen(QSharedPointer<PData>& packet, int ms) {
    return takeReceived(screenChannel, packet, ms);
}
