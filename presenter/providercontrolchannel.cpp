/*
 * Control relay of the presenter. It receives viewer requests on the session's control channel,
 * acts on or answers them, and sends commands back through the same channel, offering each one to
 * the session recorder first. A mouse poll gets a ten-byte record of position and cursor. A poll
 * whose answer would repeat the last one is held, then answered on a heard move, a sampled change,
 * a pause or the end of the hold. Remote-control input is played only while a participant holds
 * control and nothing is paused. Hot-key requests from the GUI thread are served at the top of
 * every loop. cleanState resets held polls, the last answer, the controller and the pointers on
 * each start and stop.
 */
#include "presenter/providercontrolchannel.h"

#include "presenter/cursorcapturer.h"
#include "presenter/desktopmonitor.h"
#include "presenter/iprovidereventlistener.h"
#include "presenter/providercommunicator.h"
#include "presenter/providerscreenchannel.h"
#include "platform/pointerwatch.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/string.h"
#include "runtime/text.h"
#include "session/pdata.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>

namespace {

// x goes in the high 32 bits and y in the low, so a point fits one atomic long long. Negative
// values survive the round trip: (-1, 5) packs to 0xFFFFFFFF00000005 and unpacks back to (-1, 5).
long long packPoint(int x, int y) {
    return (static_cast<long long>(static_cast<unsigned int>(x)) << 32) |
           static_cast<unsigned int>(y);
}

QPoint unpackPoint(long long packed) {
    return QPoint(static_cast<int>(static_cast<unsigned long long>(packed) >> 32),
                  static_cast<int>(packed & 0xFFFFFFFF));
}

// Position and shape id, as the viewer compares them: the recent-input flag alone is no news.
bool samePointer(const QByteArray& a, const QByteArray& b) {
    // Bytes 1 to 8 hold x, y and the cursor id; byte 9 is left out. An answer that is not ten
    // bytes long never matches, including the empty one after cleanState, so the first poll after
    // a start is answered at once.
    return a.size() == 10 && b.size() == 10 && a.mid(1, 8) == b.mid(1, 8);
}

quint64 steadyMillis() {
    // Uses a steady clock, so hold deadlines do not jump when the wall clock changes.
    return static_cast<quint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
}

// The NUL-ended texts after the command byte, never read past the packet's end: a field cut by
// the end is taken as far as it goes, a missing field is empty.
class TextFields {
public:
    // Starts at index 1 to skip the command byte.
    explicit TextFields(const PData& packet)
        : bytes(packet.data.items), end(packet.data.count), at(1) {}
    String next() {
        if (at >= end)
            return String();
        int stop = at;
        while (stop < end && bytes[stop] != 0)
            ++stop;
        String field(reinterpret_cast<const char*>(bytes + at), stop - at);
        // Steps past the NUL. When a field ran to the end, this moves past end, and every later
        // call returns empty.
        at = stop + 1;
        return field;
    }

private:
    const unsigned char* bytes;
    int end;
    int at;
};

} // namespace

ProviderControlChannel::ProviderControlChannel(ProviderCommunicator* owner, Desktop desktop)
    : ProviderRelay(owner, "ProviderControlChannel", "ProviderControlChannel::run: Exception: %1",
                    "ProviderControlChannel::run: Unhandled C Exception", 300),
      worker(workerController.worker()),
      monitor(desktop.mapping && desktop.unmap ? QSharedPointer<DesktopMonitor>()
                                               : DesktopMonitor::getInstance(true)),
      player(std::move(desktop.injector), desktop.mapping ? std::move(desktop.mapping)
                                                          : RemoteControlPlayer::mappingOf(monitor)),
      pointer(std::move(desktop.pointer)), unmap(std::move(desktop.unmap)) {
    // Mouse answers are built in this buffer, reserved at 1000 bytes and reused for each answer.
    answerBuffer.reallocate(1000);
    player.setListener(this);
    // Reached only when a monitor was taken. The lambda holds its own reference to the monitor, so
    // the monitor lives as long as the function does.
    if (!unmap) {
        QSharedPointer<DesktopMonitor> shared = monitor;
        unmap = [shared](QPoint point) {
            int x = point.x();
            int y = point.y();
            shared->unmapFromScreenCoords(x, y);
            return QPoint(x, y);
        };
    }
    // Asked on this relay: Qt's own answer would read its list of screens off the GUI thread.
    watch = std::move(desktop.watch);
    // Without a pointer source, the position is read from the injector, and an X11 pointer watch
    // is made unless one was given.
    if (!pointer) {
        pointer = [this] { return player.input().injector().pointerPosition(); };
        if (!watch)
            watch = platform::PointerWatch::x11();
    }
    // A move ends the wait of a held request at once; with nothing held it waits for the next.
    if (watch)
        watch->setListener([this] {
            // Runs on the watch's thread and wakes the relay only while a poll is held, so moves
            // cost no wake-ups when nothing waits.
            if (heldPolls.load() > 0)
                wakeRelay();
        });
}

ProviderControlChannel::~ProviderControlChannel() {
    // The watch loses its listener first, so no move calls wakeRelay on a channel being destroyed.
    if (watch)
        watch->setListener(nullptr);
    // The session may be gone by now: the thread is not woken through it.
    Thread::stop(true);
    workerController.stop(true);
    CursorCapturer::cleanCursorCache();
    // Only a channel that took the monitor releases it. unmap is dropped first because its lambda
    // holds a reference to the same monitor.
    if (monitor) {
        unmap = nullptr;
        monitor.clear();
        DesktopMonitor::releaseInstance();
    }
}

void ProviderControlChannel::run() {
    // Runs on the relay thread. The worker gets the listener current at this point and starts
    // before relaying begins.
    worker->setListener(communicator->getListener());
    workerController.start();
    ProviderRelay::run();
}

void ProviderControlChannel::startRelay() {
    logInfo("ProviderControlChannel::startRelay");
    enterStarting();
    logInfo("ProviderControlChannel::startRelay completed");
}

void ProviderControlChannel::stopRelay(bool wait) {
    logInfo("ProviderControlChannel::stopRelay");
    // wait chooses a 300 ms wait or none. A false result is logged as already stopped, and nothing
    // else happens.
    if (!enterStopping(wait ? 300 : 0)) {
        logInfo("ProviderControlChannel::stopRelay: Already stopped");
        return;
    }
    logInfo("ProviderControlChannel::stopRelay: completed");
}

void ProviderControlChannel::cleanState() {
    pausePosition.store(0);
    // Held polls are dropped unanswered, and the last answer is forgotten, so the next poll is
    // answered at once.
    heldPolls = 0;
    lastMouseAnswer.clear();
    // exchange both clears the controller and tells whether one was there, so the hot keys are
    // disabled here only if control was held.
    const bool held = remoteControlParticipant.exchange(0) != 0;
    player.cleanState();
    worker->killAllPointers();
    // The hot keys are grabbed from the whole desktop: once nobody holds control they go back.
    if (held)
        communicator->disableHotkeys();
}

void ProviderControlChannel::doStarting() {
    logInfo("ProviderControlChannel::doStarting");
    // Resets the state and disables the hot keys whether or not control was held, then lets the
    // loop relay.
    cleanState();
    communicator->disableHotkeys();
    relayState.store(RELAYING);
}

void ProviderControlChannel::doStopping() {
    logInfo("ProviderControlChannel::doStopping");
    // The same reset as on starting, after which the loop sees IDLE and leaves.
    cleanState();
    communicator->disableHotkeys();
    relayState.store(IDLE);
}

void ProviderControlChannel::setPausePosition(int x, int y) {
    // Stored packed, so a reader gets x and y of the same point while paused.
    pausePosition.store(packPoint(x, y));
}

bool ProviderControlChannel::isPaused() const {
    return communicator->isPaused();
}

bool ProviderControlChannel::onFilterRemoteControlClicks(int x, int y) {
    return communicator->getListener()->onFilterRemoteControlClicks(x, y);
}

void ProviderControlChannel::serveHotkeyRequest() {
    // exchange takes the request and clears it in one step, so only the latest request is served.
    // 1 enables the hot keys, 2 disables them, and 0 does nothing.
    const int request = hotkeyRequest.exchange(0, std::memory_order_relaxed);
    if (request == 2)
        communicator->disableHotkeys();
    else if (request == 1)
        communicator->enableHotkeys();
}

void ProviderControlChannel::doRelay() {
    logInfo("ProviderControlChannel::doRelay");
    // Each pass serves a hot-key request and waits up to waitMillis for a packet. On a timeout or
    // without a session it serves the held polls; with no session it sleeps 10 ms so the loop does
    // not spin.
    while (isRelaying()) {
        throwIfStopRequested();
        serveHotkeyRequest();
        SessionCommunicator* session = communicator->getSession();
        QSharedPointer<PData> packet;
        const int length = session ? session->receiveControl(packet, waitMillis()) : 0;
        if (length <= 0) {
            if (!session)
                Thread::sleep(10);
            serveHeldPolls();
            continue;
        }
        switch (packet->data.items[0]) {
        case REQ_MOUSE_INFO: onMouseInfo(); break;
        // After the channel reconnects, the next poll is answered at once rather than held.
        case CHANNEL_RECONNECTED: answerNextPoll.store(true); break;
        case REQ_REMOTE_CONTROL_INFO:
            onBatch(packet);
            // The batch is acknowledged even when a pause or the lack of a controller kept it from
            // being played.
            sendCommand(RESP_REMOTE_CONTROL_INFO_OK);
            break;
        case REQ_ASK_REMOTE_CONTROL: onAskRemoteControl(*packet); break;
        case NOTIFY_REMOTE_CONTROL_STOPPED: onRemoteControlStoppedByViewer(); break;
        case NOTIFY_VIEWER_CLICK: onViewerClick(*packet); break;
        case REQ_FLUSH: onFlush(*packet); break;
        default: break;
        }
    }
    logInfo(QStringLiteral("ProviderControlChannel::doRelay: Exit, state: %1").arg(relayState.load()));
}

void ProviderControlChannel::wakeRelay() {
    // Ends the receive in doRelay. With no session nothing is blocked there, and the loop's 10 ms
    // sleep picks up the change.
    if (SessionCommunicator* session = communicator->getSession())
        session->controlChannel.wakeReceiver();
}

bool ProviderControlChannel::moveHeard() const {
    // With no watch, every sample counts as a possible move. Otherwise a move is heard only when
    // the change count differs from the one at the last look.
    return !watch || watch->changeCount() != lookedAtChanges;
}

int ProviderControlChannel::waitMillis() const {
    // Packets and heard moves end the wait at once; a held poll looks at the pointer again at
    // its time, which without a move heard of is the hold's end.
    if (heldPolls == 0)
        return kQuietWaitMillis;
    // Example: held since 1000 with a 5000 ms limit, a move heard, the next sample due at 1100,
    // and now at 1050. The due time is 1100 and the wait 50 ms. The result is kept between 1 and
    // kQuietWaitMillis.
    long long due = heldSince + holdLimitMillis();
    if (moveHeard())
        due = std::min(due, nextSample);
    const long long left = due - nowMillis();
    return static_cast<int>(std::max(1LL, std::min<long long>(left, kQuietWaitMillis)));
}

int ProviderControlChannel::holdLimitMillis() const {
    const int hold = holdMillis.load();
    // kIdleHold in holdMillis means the limit comes from the session's ping timeout.
    if (hold != kIdleHold)
        return hold;
    // An unchanged pointer needs no answer: a held poll is answered when the pointer moves or
    // changes its shape, and otherwise just before either end would ping for want of packets,
    // should the screen channel have been quiet for that long.
    const SessionCommunicator* session = communicator->getSession();
    const int pingMillis = session ? session->getPingTimeout() * 1000 : 0;
    // With a 30 s ping timeout the limit is 30000 minus kIdleMarginMillis, never below
    // kLeastIdleHoldMillis. With no session, the floor applies.
    return std::max(kLeastIdleHoldMillis, pingMillis - kIdleMarginMillis);
}

long long ProviderControlChannel::nowMillis() const {
    // millisClock, when set, replaces the steady clock.
    return millisClock ? millisClock() : static_cast<long long>(steadyMillis());
}

void ProviderControlChannel::onMouseInfo() {
    // Read before the look at the pointer: a move after it raises the count past this.
    const unsigned long long changes = watch ? watch->changeCount() : 0;
    const bool paused = communicator->isPaused();
    const bool atOnce = answerNextPoll.exchange(false);
    // While paused, the relay sleeps 300 ms before answering, which slows the viewer's polling. It
    // then answers with the stored pause position.
    if (paused) {
        Thread::sleep(300);
    } else if (holdLimitMillis() > 0 && !atOnce) {
        // A pointer that stands as last reported: the poll waits for a move, a new shape or the
        // end of the hold, sampled while the relay goes on serving everything else.
        if (heldPolls > 0 || samePointer(mouseAnswer(), lastMouseAnswer)) {
            // The hold's start is set before the poll counts as held: whoever sees the count
            // sees the hold's clock started.
            if (heldPolls == 0) {
                heldSince = nowMillis();
                nextSample = heldSince + kSampleMillis;
                lookedAtChanges = changes;
            }
            ++heldPolls;
            return;
        }
    }
    // Polls waiting before this one are answered first, as their askers came first.
    const QByteArray answer = mouseAnswer();
    for (; heldPolls > 0; --heldPolls)
        sendMouseAnswer(answer);
    sendMouseAnswer(answer);
}

// Called after each receive that brought no packet. It samples no more often than kSampleMillis,
// and only after a move was heard, unless paused or at the end of the hold.
void ProviderControlChannel::serveHeldPolls() {
    if (heldPolls == 0)
        return;
    const long long now = nowMillis();
    const bool paused = communicator->isPaused();
    // The hold's end is due whether or not a sample is.
    const bool holdOver = now - heldSince >= holdLimitMillis();
    if (!paused && !holdOver && (now < nextSample || !moveHeard()))
        return;
    // The next sample is timed from this look, and the changes seen so far count as looked at, so
    // only a later move allows another sample before the hold ends.
    nextSample = now + kSampleMillis;
    if (watch)
        lookedAtChanges = watch->changeCount();
    const QByteArray answer = mouseAnswer();
    // A pointer still unchanged keeps the polls held until the next sample or the hold's end.
    if (!paused && !holdOver && samePointer(answer, lastMouseAnswer))
        return;
    // Each viewer whose poll waited gets its answer.
    for (; heldPolls > 0; --heldPolls)
        sendMouseAnswer(paused ? mouseAnswer() : answer);
}

// Layout: the command byte, x and y as big-endian 16-bit values, the cursor id as big-endian
// 32-bit, then the recent-input flag. Zoom scales after unmapping: x 800 at 150 % becomes 1200,
// sent as 0x04 0xB0.
QByteArray ProviderControlChannel::mouseAnswer() {
    const bool paused = communicator->isPaused();
    const QPoint screenPoint = paused ? unpackPoint(pausePosition.load()) : pointer();
    const unsigned int cursorId = cursor.getActiveCursor();
    QPoint picture = unmap(screenPoint);
    int x = picture.x();
    int y = picture.y();
    const int zoom = communicator->getZoomPercent();
    if (zoom != 100) {
        x = x * zoom / 100;
        y = y * zoom / 100;
    }
    const unsigned char recent = player.hasRecentInput() ? 1 : 0;
    const unsigned char answer[10] = {
        RESP_MOUSE_INFO,
        static_cast<unsigned char>(x >> 8),
        static_cast<unsigned char>(x),
        static_cast<unsigned char>(y >> 8),
        static_cast<unsigned char>(y),
        static_cast<unsigned char>(cursorId >> 24),
        static_cast<unsigned char>(cursorId >> 16),
        static_cast<unsigned char>(cursorId >> 8),
        static_cast<unsigned char>(cursorId),
        recent};
    return QByteArray(reinterpret_cast<const char*>(answer), 10);
}

void ProviderControlChannel::sendMouseAnswer(const QByteArray& answer) {
    // The answer becomes the reference for samePointer before it is sent. The buffer's count is
    // reset to 0 before the copy.
    lastMouseAnswer = answer;
    answerBuffer.setCount(0);
    answerBuffer.copy(0, reinterpret_cast<const unsigned char*>(answer.constData()), answer.size());
    sendCommand(QSharedPointer<PData>::create(answerBuffer.items, answerBuffer.count));
}

void ProviderControlChannel::onBatch(const QSharedPointer<PData>& packet) {
    // Input is dropped while paused or while nobody holds control; otherwise the current zoom is
    // passed to the player with the batch.
    if (communicator->isPaused() || remoteControlParticipant.load() == 0)
        return;
    player.playEvents(packet, communicator->getZoomPercent());
}

void ProviderControlChannel::onAskRemoteControl(const PData& packet) {
    TextFields fields(packet);
    // The first text field is the asker's id. A missing field gives an empty string to str2int.
    const int id = Convert::str2int(fields.next());
    communicator->getListener()->onRequestRemoteControl(id);
}

void ProviderControlChannel::onRemoteControlStoppedByViewer() {
    // The viewer ended control itself. The hot keys are disabled here on the relay thread, without
    // a hot-key request.
    remoteControlParticipant.store(0);
    player.releaseSpecialKeys();
    communicator->disableHotkeys();
    communicator->getListener()->onRemoteControlStopped();
}

void ProviderControlChannel::onViewerClick(const PData& packet) {
    if (!communicator->isViewerPointers())
        return;
    TextFields fields(packet);
    // Fields: x, y, viewer id and name. Coordinates arrive zoomed and are scaled back: x 300 at
    // 150 % gives 200. A zoom of 0 or less leaves them as received.
    int x = Convert::str2int(fields.next());
    int y = Convert::str2int(fields.next());
    const int id = Convert::str2int(fields.next());
    const QString name = Text::decode(fields.next());
    const int zoom = communicator->getZoomPercent();
    if (zoom != 100 && zoom > 0) {
        x = x * 100 / zoom;
        y = y * 100 / zoom;
    }
    // Hands the click to the GUI thread as kind 1 through the listener's onPassGUIEvent.
    communicator->getListener()->onPassGUIEvent(
        1, QSharedPointer<QObject>(new ViewerClickInfo(x, y, id, name)));
}

void ProviderControlChannel::onFlush(const PData& packet) {
    if (packet.data.count < 2) {
        logWarning("ProviderControlChannel: REQ_FLUSH without a sequence byte dropped");
        return;
    }
    logInfo("REQ_FLUSH Received. Send RESP_FLUSH through CONTROL channel.");
    // The sequence byte is echoed on both channels, after the session's screen queue is flushed
    // and any held screen pull is dropped.
    const unsigned char seq = packet.data.items[1];
    SessionCommunicator* session = communicator->getSession();
    session->screenChannel.flush();
    communicator->screenChannel().dropHeldPull();
    auto control = QSharedPointer<PData>::create(RESP_FLUSH);
    control->append(seq);
    sendCommand(control);
    auto screen = QSharedPointer<PData>::create(RESP_SCREEN_FLUSH);
    screen->append(seq);
    sendScreenCommand(screen);
}

void ProviderControlChannel::onSysModuleMessage(int senderId, unsigned char code,
                                                const unsigned char* data, int length) {
    if (code != REQ_MOUSE_CURSOR)
        return;
    if (!data || length < 4) {
        logWarning("ProviderControlChannel: REQ_MOUSE_CURSOR shorter than a cursor id dropped");
        return;
    }
    // The first four bytes are a big-endian cursor id. They are echoed before the serialized shape
    // in the reply, which goes to the sender alone.
    const unsigned int id = (static_cast<unsigned int>(data[0]) << 24) |
                            (static_cast<unsigned int>(data[1]) << 16) |
                            (static_cast<unsigned int>(data[2]) << 8) | data[3];
    // A cursor of its own: the control thread rewrites the channel's on every mouse request.
    VeskCursor shape;
    if (!shape.capture(id))
        return;
    QByteArray wire;
    shape.serialize(wire);
    QByteArray payload(reinterpret_cast<const char*>(data), 4);
    payload.append(wire);
    sendModuleMessage(RESP_MOUSE_CURSOR, senderId,
                      reinterpret_cast<const unsigned char*>(payload.constData()), payload.size());
}

void ProviderControlChannel::sendIdCommand(unsigned char code, int participantId) {
    auto packet = QSharedPointer<PData>::create(code);
    // The participant id travels as text after the command byte.
    packet->append(Convert::int2str(participantId, 10));
    sendCommand(packet);
}

void ProviderControlChannel::startRemoteControl(int participantId) {
    // A controller already present gets its stop before the new start is sent.
    stopRemoteControl();
    remoteControlParticipant.store(participantId);
    sendIdCommand(REQ_START_REMOTE_CONTROL, participantId);
}

void ProviderControlChannel::stopRemoteControl() {
    // exchange makes a repeated stop do nothing: keys are released and the stop is sent only by
    // the call that cleared a participant.
    if (remoteControlParticipant.exchange(0) == 0)
        return;
    player.releaseSpecialKeys();
    sendCommand(QSharedPointer<PData>::create(REQ_STOP_REMOTE_CONTROL));
}

void ProviderControlChannel::denyRemoteControl(int participantId) {
    sendIdCommand(RESP_REMOTE_CONTROL_DENIED, participantId);
}

void ProviderControlChannel::sendCommand(unsigned char code) {
    auto packet = QSharedPointer<PData>::create(code);
    packet->append(static_cast<unsigned char>(1));
    sendCommand(packet);
}

void ProviderControlChannel::sendCommand(QSharedPointer<PData> packet) {
    SessionCommunicator* session = communicator->getSession();
    if (!packet || !session)
        return;
    // Dropped when there is no session. Otherwise the recorder, if any, gets the bytes before the
    // packet is queued.
    if (ISessionRecorder* recorder = session->getRecorder())
        recorder->onControlData(packet->data.items, packet->data.count, 0);
    session->controlChannel.send(packet);
}

void ProviderControlChannel::sendScreenCommand(unsigned char code) {
    // Unlike sendCommand(code), a screen command carries only its code byte.
    sendScreenCommand(QSharedPointer<PData>::create(code));
}

void ProviderControlChannel::sendScreenCommand(QSharedPointer<PData> packet) {
    SessionCommunicator* session = communicator->getSession();
    if (!packet || !session)
        return;
    if (ISessionRecorder* recorder = session->getRecorder())
        recorder->onScreenData(packet->data.items, packet->data.count, 0);
    session->screenChannel.send(packet);
}

void ProviderControlChannel::sendModuleMessage(unsigned char code, int participantId,
                                               const unsigned char* data, int length) {
    // Goes straight to the session and is not recorded.
    if (SessionCommunicator* session = communicator->getSession())
        session->sendModuleMessage(code, participantId, data, length);
}
