/*
 * Runs the viewer's control relay: a thread that waits on the attached session's control channel,
 * dispatches each packet by its first byte, and sends the viewer's commands back through the
 * communicator. Mouse information goes back and forth: doRelay sends the first REQ_MOUSE_INFO and
 * each answer sends the next, with a pause when nothing moved. Remote control works the same way:
 * a grant naming this viewer sends a batch of queued input records, and each acknowledgement sends
 * the next batch, empty or not. Pointer shapes arrive as module messages and are accepted from the
 * presenter only. Extended-viewer and flush requests are parsed and then either passed to the
 * listener or answered on both channels.
 */
#include "viewer/viewercontrolchannel.h"

#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/string.h"
#include "runtime/text.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include "viewer/iviewereventlistener.h"
#include "viewer/iviewerview.h"
#include "viewer/viewercommunicator.h"

#include <QByteArray>

namespace {

// RESP_MOUSE_INFO: code, x and y (2 bytes each), cursor id (4), recent-input flag (1).
constexpr int kMouseInfoLength = 10;
// A pointer shape's module payload starts with its 4-byte id.
constexpr int kCursorIdLength = 4;
// The most input records one batch takes from the communicator's queue; popControlEvents gets it
// as its limit.
constexpr int kBatchTake = 1500;
// A packet, a stop or a detach ends the relay's wait at once (each wakes it), so a quiet channel
// leaves the thread asleep; the bound only guards against a wake that never came.
constexpr int kQuietWaitMillis = 60000;

// Reads the zero-ended texts of a packet after its code without passing its end; `ended` tells
// whether the last text read had its zero byte inside the packet.
class PacketTexts {
public:
    explicit PacketTexts(const PData& packet)
        : bytes(packet.data.items), count(packet.data.getCount()) {}
    // Scans from the current position to the next zero byte or the packet's end. For bytes
    // code,'1','2',0,'7' the first call returns "12" with ended true and stops at index 4; the
    // second returns "7" with ended false and leaves the reader at its end.
    String next() {
        const int start = position;
        while (position < count && bytes[position] != 0)
            ++position;
        String text(reinterpret_cast<const char*>(bytes + start), position - start);
        ended = position < count;
        if (ended)
            ++position;
        return text;
    }
    bool atEnd() const { return position >= count; }
    // Reads one byte with no bounds check of its own, so callers check atEnd first, as
    // onExtendedViewerJoinDeny does.
    unsigned char byte() { return bytes[position++]; }
    bool ended = false;

private:
    const unsigned char* bytes;
    int count;
    // Starts at 1 so the packet's code byte is never read as text.
    int position = 1;
};

// Most significant byte first: 00 00 01 02 gives 258.
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Two bytes, most significant first, read as a signed value: FF FE gives -2 and 01 2C gives 300.
int signed16(const unsigned char* p) { return int16_t(uint16_t((p[0] << 8) | p[1])); }

} // namespace

ViewerControlChannel::ViewerControlChannel()
    : ViewerRelay("ViewerControlChannel", "Unknown C Exception") {
    batch.reserve(200);
}

// Ends the relay's wait in receiveControl by waking the session's control receiver; with no
// communicator or no attached session there is nothing to wake.
void ViewerControlChannel::wakeWait() {
    if (SessionCommunicator* session = communicator ? communicator->getSession() : nullptr)
        session->controlChannel.wakeReceiver();
}

void ViewerControlChannel::startRelay() {
    logInfo("ViewerControlChannel::startRelay");
    enterStarting();
    logInfo("ViewerControlChannel::startRelay completed");
}

void ViewerControlChannel::stopRelay(bool wait) {
    logInfo("ViewerControlChannel::stopRelay");
    // enterStopping returns false when the relay is already stopped, so a second stop only logs.
    if (!enterStopping(wait)) {
        logInfo("ViewerControlChannel::stopRelay: Already stopped");
        return;
    }
    logInfo("ViewerControlChannel::stopRelay completed");
}

void ViewerControlChannel::doStarting() {
    logInfo("ViewerControlChannel::doStarting");
    ViewerRelay::doStarting();
}

void ViewerControlChannel::doStopping() {
    logInfo("ViewerControlChannel::doStopping");
    ViewerRelay::doStopping();
}

// A one-command packet: the code followed by a single byte 1.
void ViewerControlChannel::sendCommand(unsigned char code) {
    auto packet = QSharedPointer<PData>::create(code);
    packet->append(static_cast<unsigned char>(1));
    sendCommand(packet);
}

void ViewerControlChannel::sendCommand(QSharedPointer<PData> packet) {
    communicator->sendCommand(packet);
}

// Unlike sendCommand(code), this screen packet carries the code alone.
void ViewerControlChannel::sendScreenCommand(unsigned char code) {
    sendScreenCommand(QSharedPointer<PData>::create(code));
}

void ViewerControlChannel::sendScreenCommand(QSharedPointer<PData> packet) {
    communicator->sendScreenPacket(packet);
}

void ViewerControlChannel::sendRequestRemoteControl() { sendCommand(REQ_ASK_REMOTE_CONTROL); }

void ViewerControlChannel::sendStopRemoteControl() {
    // The flag drops before the notice is sent, so the CHANNEL_RECONNECTED case in onPacket, which
    // restarts batches only while the flag is set, stops doing so at once.
    communicator->setRemoteControlActive(false);
    sendCommand(NOTIFY_REMOTE_CONTROL_STOPPED);
}

void ViewerControlChannel::sendNotificationMouseClicked(QPoint& point, int id) {
    // Nothing is sent while the relay is not running or the viewer is paused. A participant id of
    // 0 means the data was not synced yet, so it is pulled once here; an id argument of -1 stands
    // for the own participant.
    if (!isRelaying() || communicator->isPaused())
        return;
    if (communicator->getParticipantId() == 0)
        communicator->syncParticipantData();
    if (id == -1)
        id = communicator->getParticipantId();
    // Fields in order: x, y and participant id as Convert::int2str text, then the screen name as
    // encoded bytes.
    auto packet = QSharedPointer<PData>::create(static_cast<unsigned char>(NOTIFY_VIEWER_CLICK));
    packet->append(Convert::int2str(point.x()));
    packet->append(Convert::int2str(point.y()));
    packet->append(Convert::int2str(id));
    packet->append(Text::encodeBytes(communicator->getScreenName()));
    sendCommand(packet);
}

void ViewerControlChannel::sendNewExtendedViewerJoined(int id, const QString& name,
                                                       const char* first, const char* second) {
    logInfo(QStringLiteral("ViewerControlChannel::sendNewExtendedViewerJoined: viewer_id %1")
                .arg(id));
    // Fields in order: id, name, first, this viewer's application id, second.
    auto packet = QSharedPointer<PData>::create(static_cast<unsigned char>(REQ_EXT_VIEWER_JOIN));
    packet->append(Convert::int2str(id));
    packet->append(Text::encodeBytes(name));
    packet->append(first);
    packet->append(communicator->getApplicationId());
    packet->append(second);
    sendCommand(packet);
}

void ViewerControlChannel::sendExtendedViewerLeft(int id) {
    logInfo(QStringLiteral("ViewerControlChannel::sendExtendedViewerLeft: viewer_id %1").arg(id));
    auto packet =
        QSharedPointer<PData>::create(static_cast<unsigned char>(NOTIFY_EXT_VIEWER_LEFT));
    packet->append(Convert::int2str(id));
    sendCommand(packet);
}

void ViewerControlChannel::sendModuleMessage(unsigned char code, int recipient,
                                             unsigned char* data, int length) {
    // Without an attached session the message is dropped without a log.
    if (SessionCommunicator* session = communicator->getSession())
        session->sendModuleMessage(code, recipient, data, length);
}

void ViewerControlChannel::sendModuleMessage(unsigned char code, Array<int, int>& recipients,
                                             unsigned char* data, int length) {
    if (SessionCommunicator* session = communicator->getSession())
        session->sendModuleMessage(code, recipients, data, length);
}

void ViewerControlChannel::onSysModuleMessage(int sender, unsigned char code,
                                              const unsigned char* data, int length) {
    // Only pointer shapes are handled here; every other system module code is ignored.
    if (code != RESP_MOUSE_CURSOR)
        return;
    SessionCommunicator* session = communicator->getSession();
    const int presenter = session ? session->presenterId.load() : 0;
    // Accepted only from the current presenter. A presenter id of 0 or less, which is also what no
    // attached session gives, means every shape is dropped.
    if (presenter <= 0 || sender != presenter) {
        logWarning(QStringLiteral("ViewerControlChannel: pointer shape from participant %1, "
                                  "who does not present, dropped")
                       .arg(sender));
        return;
    }
    onMouseCursorReceived(data, length);
}

void ViewerControlChannel::onMouseCursorReceived(const unsigned char* data, int length) {
    // The first 4 bytes are the shape's id, so a payload of exactly 4 bytes still passes, with an
    // empty shape.
    if (!data || length < kCursorIdLength) {
        logWarning(QStringLiteral("ViewerControlChannel: pointer shape of %1 bytes dropped")
                       .arg(length));
        return;
    }
    IViewerView* view = communicator->getView();
    // Without a view the shape is dropped, not kept for a later one.
    if (!view)
        return;
    // The view's interface takes writable bytes; it gets a copy that lives through the call.
    QByteArray shape(reinterpret_cast<const char*>(data + kCursorIdLength),
                     length - kCursorIdLength);
    view->onMouseCursor(bigEndian32(data), reinterpret_cast<unsigned char*>(shape.data()),
                        shape.size());
}

void ViewerControlChannel::doSwitchingPresenter() {
    logInfo("ViewerControlChannel::doSwitchingPresenter");
}

void ViewerControlChannel::onMouseInfoReceived(QSharedPointer<PData> packet) {
    if (!packet || packet->data.getCount() < kMouseInfoLength) {
        logWarning(QStringLiteral("ViewerControlChannel: mouse info of %1 bytes dropped")
                       .arg(packet ? packet->data.getCount() : 0));
        // Polled again like an unchanged pointer, so a broken presenter cannot make it spin.
        if (timing.unchangedMouseMs > 0)
            Thread::sleep(timing.unchangedMouseMs);
        return;
    }
    const unsigned char* bytes = packet->data.items;
    // With bytes 01 2C at index 1, x is 300; the cursor id comes from bytes 5 to 8 and the
    // recent-input flag from byte 9.
    const int x = signed16(bytes + 1);
    const int y = signed16(bytes + 3);
    const uint32_t cursorId = bigEndian32(bytes + 5);
    const bool recentInput = bytes[9] != 0;
    // Only position and cursor id are compared, so a change of the recent-input flag alone is not
    // forwarded. The sleep delays onPacket's next REQ_MOUSE_INFO, and this is what paces the
    // polling of a still pointer.
    if (x == lastMouseX && y == lastMouseY && cursorId == lastCursorId) {
        if (timing.unchangedMouseMs > 0)
            Thread::sleep(timing.unchangedMouseMs);
        return;
    }
    lastMouseX = x;
    lastMouseY = y;
    lastCursorId = cursorId;
    if (IViewerView* view = communicator->getView())
        view->onMousePos(x, y, cursorId, recentInput);
}

int ViewerControlChannel::onRequestRemoteControl() {
    // The 16-bit count always fits: the input queue holds at most 10000 records.
    const int n = communicator->popControlEvents(batch, kBatchTake);
    auto packet =
        QSharedPointer<PData>::create(static_cast<unsigned char>(REQ_REMOTE_CONTROL_INFO));
    // Room for the code, the two-byte count and n records; 300 records give the count bytes 01 2C.
    packet->data.reallocate(3 + n * ControlEvent::WireSize);
    packet->append(static_cast<unsigned char>(n >> 8));
    packet->append(static_cast<unsigned char>(n & 0xFF));
    unsigned char record[ControlEvent::WireSize];
    for (const QSharedPointer<ControlEvent>& event : batch) {
        event->toWire(record);
        packet->append(record, ControlEvent::WireSize);
    }
    batch.clear();
    sendCommand(packet);
    // A batch of zero records is still sent, which keeps the acknowledgement cycle going; the
    // caller uses n to decide whether to pause.
    return n;
}

void ViewerControlChannel::onNotificationSwitchOrganizer() {
    communicator->getEventListener()->onBecomeOrganizer();
}

void ViewerControlChannel::onExtendedViewerJoinOK(QSharedPointer<PData> packet) {
    PacketTexts texts(*packet);
    const int first = Convert::str2int(texts.next());
    const int second = Convert::str2int(texts.next());
    communicator->getEventListener()->onExtendedViewerJoinOK(first, second);
}

void ViewerControlChannel::onExtendedViewerJoinDeny(QSharedPointer<PData> packet) {
    PacketTexts texts(*packet);
    const int id = Convert::str2int(texts.next());
    // The id text must have ended with its zero byte inside the packet, and a code byte must
    // follow it; otherwise the deny is dropped.
    if (!texts.ended || texts.atEnd()) {
        logWarning("ViewerControlChannel: RESP_EXT_VIEWER_JOIN_DENIED without its code, dropped");
        return;
    }
    // Read as signed: a byte FE gives code -2.
    const int code = static_cast<signed char>(texts.byte());
    // The reason is the rest of the packet up to its zero byte or its end, taken as local 8-bit
    // text.
    const QString reason = QString::fromLocal8Bit(texts.next().c_str());
    communicator->getEventListener()->onExtendedViewerJoinDeny(id, code, reason);
}

void ViewerControlChannel::onDisconnectExtendedViewer(QSharedPointer<PData> packet) {
    PacketTexts texts(*packet);
    const int id = Convert::str2int(texts.next());
    logInfo(QStringLiteral("ViewerControlChannel::onDisconnectExtendedViewer: viewer_id %1")
                .arg(id));
    communicator->getEventListener()->onDisconnectExtendedViewer(id);
}

bool ViewerControlChannel::namesThisViewer(const PData& packet) {
    PacketTexts texts(packet);
    // Only the first text, the participant id, is looked at.
    const String idText = texts.next();
    if (communicator->getParticipantId() == 0)
        communicator->syncParticipantData();
    const int own = communicator->getParticipantId();
    // Compared as text against the own id; a viewer whose id is still 0 or less after the sync
    // matches nothing.
    return own > 0 && idText == Convert::int2str(own);
}

void ViewerControlChannel::doRelay() {
    logEvent(LOG_LEVEL_INFO, "ViewerControlChannel::doRelay");
    // Cleared each time doRelay runs, so a pause does not carry over into a new run.
    communicator->setPause(false);
    // Starts the mouse-information exchange; from here on, each RESP_MOUSE_INFO handled in
    // onPacket sends the next request.
    sendCommand(REQ_MOUSE_INFO);
    while (isRelaying()) {
        // Checked on each turn, so a stop request leaves the loop at the latest when the bounded
        // wait returns.
        throwIfStopRequested();
        SessionCommunicator* session = communicator->getSession();
        QSharedPointer<PData> packet;
        if (!session) {
            // With no session attached, the loop checks again every 10 ms instead of waiting on a
            // channel.
            Thread::sleep(10);
            continue;
        }
        // Only a positive result carries a packet; any other result just goes round the loop
        // again.
        if (session->receiveControl(packet, kQuietWaitMillis) > 0)
            onPacket(packet);
    }
}

void ViewerControlChannel::onPacket(QSharedPointer<PData> packet) {
    // Packets without even a code byte are ignored.
    if (!packet || packet->data.getCount() == 0)
        return;
    // Taken once for the whole switch, so a listener must be set while the relay runs.
    IViewerEventListener& listener = *communicator->getEventListener();
    switch (packet->data.items[0]) {
    case RESP_MOUSE_INFO:
        // Handled first, then the next poll is sent, so an unchanged pointer's sleep falls between
        // the two polls.
        onMouseInfoReceived(packet);
        sendCommand(REQ_MOUSE_INFO);
        break;
    case REQ_START_REMOTE_CONTROL:
        // Only the viewer named by the packet's first text acts on the grant.
        if (!namesThisViewer(*packet))
            break;
        // Input queued before the grant is discarded so the presenter gets none of it. The flag is
        // set before the listener hears of the grant, and the first batch is then sent at once to
        // open the acknowledgement cycle.
        communicator->clearControlEvents();
        communicator->setRemoteControlActive(true);
        listener.onRemoteControlStarted();
        onRequestRemoteControl();
        break;
    case REQ_STOP_REMOTE_CONTROL:
        // The listener is told once the communicator shows the end, as it is told of a grant
        // once it shows the grant: what it rebuilds from that state is then up to date.
        communicator->setRemoteControlActive(false);
        communicator->clearControlEvents();
        listener.onRemoteControlStopped();
        break;
    case RESP_REMOTE_CONTROL_INFO_OK:
        // Each acknowledgement sends the next batch; after an empty one the relay sleeps
        // emptyBatchMs so an idle holder does not make the exchange spin.
        if (onRequestRemoteControl() == 0 && timing.emptyBatchMs > 0)
            Thread::sleep(timing.emptyBatchMs);
        break;
    case RESP_REMOTE_CONTROL_DENIED:
        // As with a grant, only the named viewer drops its remote-control state.
        if (!namesThisViewer(*packet))
            break;
        communicator->setRemoteControlActive(false);
        communicator->clearControlEvents();
        listener.onRemoteControlDenied();
        break;
    case RESP_EXT_VIEWER_JOIN_OK:
        onExtendedViewerJoinOK(packet);
        break;
    case RESP_EXT_VIEWER_JOIN_DENIED:
        onExtendedViewerJoinDeny(packet);
        break;
    case REQ_DISCONNECT_EXT_VIEWER:
        onDisconnectExtendedViewer(packet);
        break;
    case REQ_FLUSH: {
        // Needs the code and one sequence byte.
        if (packet->data.getCount() < 2) {
            logWarning("ViewerControlChannel: REQ_FLUSH without its sequence byte, dropped");
            break;
        }
        logInfo("REQ_FLUSH Received. Send RESP_FLUSH through CONTROL channel.");
        const unsigned char seq = packet->data.items[1];
        // The session's screen channel is flushed before either answer leaves; both answers carry
        // the same sequence byte, one on the control channel and one on the screen channel.
        if (SessionCommunicator* session = communicator->getSession())
            session->screenChannel.flush();
        auto answer = QSharedPointer<PData>::create(static_cast<unsigned char>(RESP_FLUSH));
        answer->append(seq);
        sendCommand(answer);
        auto screenAnswer =
            QSharedPointer<PData>::create(static_cast<unsigned char>(RESP_SCREEN_FLUSH));
        screenAnswer->append(seq);
        sendScreenCommand(screenAnswer);
        break;
    }
    case CHANNEL_RECONNECTED:
        logInfo("Control Channel reconnected. Force new REQ_MOUSE_INFO");
        sendCommand(REQ_MOUSE_INFO);
        // The batches go on only from an acknowledgement, and the one owed to the batch in
        // flight may have gone with the old connection: a holder's input would wait for it for
        // good while every program names him. A new batch restarts the exchange, as the poll
        // above restarts the mouse information.
        if (communicator->isRemoteControlActive())
            onRequestRemoteControl();
        break;
    default:
        // 67 among them: the session reports the organizer hand-over itself.
        break;
    }
}
