#include "viewer/viewerscreenchannel.h"

#include <algorithm>

#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/stagetrace.h"
#include "runtime/string.h"
#include "runtime/text.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include "viewer/iviewereventlistener.h"
#include "viewer/iviewerview.h"
#include "viewer/viewercommunicator.h"

namespace {

// 233: the code, the sequence byte and the six screen-info bytes.
constexpr int kScreenInfoLength = 8;
// A packet, a stop or a detach ends the relay's wait at once (each wakes it), so a quiet channel
// wakes the thread only at its no-data deadline; the bound only guards against a wake that never
// came.
constexpr long long kQuietWaitMillis = 60000;
// Answers carry the code and the sequence byte before their payload.
constexpr int kAnswerHeader = 2;
constexpr int kRequestingScreenStatus = 7;

} // namespace

ViewerScreenChannel::ViewerScreenChannel()
    : ViewerRelay("ViewerScreenChannel", "Unhandled C Exception") {}

void ViewerScreenChannel::wakeWait() {
    if (SessionCommunicator* session = communicator ? communicator->getSession() : nullptr)
        session->screenChannel.wakeReceiver();
}

void ViewerScreenChannel::startRelay() {
    logInfo("ViewerScreenChannel::startRelay");
    enterStarting();
    logInfo("ViewerScreenChannel::startRelay completed");
}

void ViewerScreenChannel::stopRelay() {
    logInfo("ViewerScreenChannel::stopRelay");
    if (!enterStopping(true)) {
        logInfo("ViewerScreenChannel::stopRelay: Already stopped");
        return;
    }
    logInfo("ViewerScreenChannel::stopRelay: completed");
}

void ViewerScreenChannel::sendRequest(unsigned char code, int) {
    if (forcedFullScreen.load() && code == REQ_SCREEN_UPDATES)
        code = REQ_FULL_SCREEN;
    if (code == REQ_FULL_SCREEN)
        forcedFullScreen = false;
    sequence = sequence == 255 ? 1 : sequence + 1;
    auto packet = QSharedPointer<PData>::create(code);
    packet->append(sequence);
    communicator->sendScreenPacket(packet);
}

void ViewerScreenChannel::updateScreenExpireTime() {
    noDataDeadline = DateTime::monotonicMillis() + timing.noDataTimeoutMs;
}

void ViewerScreenChannel::onPause(const unsigned char* payload, int length) {
    // A pause answer without its kind character is taken as the presenter's own pause.
    const unsigned char kind = length > 0 && payload[0] != 0 ? payload[0] : static_cast<unsigned char>(PAUSE_MANUAL);
    int end = length > 0 && payload[0] != 0 ? 1 : 0;
    const int textStart = end;
    while (end < length && payload[end] != 0)
        ++end;
    const QString text = Text::decode(
        String(reinterpret_cast<const char*>(payload + textStart), end - textStart));
    if (IViewerView* view = communicator->getView()) {
        view->setPauseText(text);
        view->onPause(kind == PAUSE_VISTA);
    }
    communicator->setPause(true);
}

void ViewerScreenChannel::onScreenInfoReceived(QSharedPointer<PData> packet) {
    if (!packet || packet->data.getCount() < kScreenInfoLength)
        return;
    decoder.decodeScreen(packet->data.items + kAnswerHeader,
                         packet->data.getCount() - kAnswerHeader);
    communicator->setZoomPercent(decoder.getZoomPercent());
}

void ViewerScreenChannel::onUpdateReceived(QSharedPointer<PData> packet) {
    updateScreenExpireTime();
    communicator->setPause(false);
    if (packet)
        decodeChunk(*packet);
}

void ViewerScreenChannel::decodeChunk(const PData& packet) {
    if (packet.data.getCount() > kAnswerHeader)
        decoder.decode(packet.data.items + kAnswerHeader, packet.data.getCount() - kAnswerHeader);
}

void ViewerScreenChannel::pictureReceived() {
    communicator->getEventListener()->onScreenReceived(!firstPictureReported);
}

void ViewerScreenChannel::beginRelay() {
    IViewerView* view = communicator->getView();
    if (view)
        view->onConnected();
    decoder.reset();
    logInfo("ViewerScreenChannel::doRelay");
    communicator->setStatus(kRequestingScreenStatus);
    if (view)
        view->onScreenReset();
    screenInfoReceived = false;
    firstPictureReported = false;
    redrawPending = false;
    forcedFullScreen = true;
    sequence = 0;
    sendRequest(REQ_FULL_SCREEN);
    updateScreenExpireTime();
    decoder.setStreaming(true);
}

namespace {

// While the relay receives, it reads the session's screen channel itself: an update then wakes
// this thread alone, not the session thread first to hand it over. Given back on every way out,
// so that the session thread reads it whenever this relay does not.
class ScreenReading {
public:
    ScreenReading() = default;
    ScreenReading(const ScreenReading&) = delete;
    ScreenReading& operator=(const ScreenReading&) = delete;
    ~ScreenReading() { follow(nullptr); }
    void follow(SessionCommunicator* session) {
        if (session == reading)
            return;
        if (reading)
            reading->screenChannel.setReceiverReads(false);
        reading = session;
        if (reading)
            reading->screenChannel.setReceiverReads(true);
    }

private:
    SessionCommunicator* reading = nullptr;
};

} // namespace

void ViewerScreenChannel::doRelay() {
    ScreenReading reading;
    beginRelay();
    while (isRelaying()) {
        throwIfStopRequested();
        if (DateTime::monotonicMillis() > noDataDeadline) {
            logWarning(QStringLiteral("Screen Channel not received any data for %1 seconds. "
                                      "Force new REQ_FULL_SCREEN")
                           .arg(timing.noDataTimeoutMs / 1000));
            sendRequest(REQ_FULL_SCREEN);
            updateScreenExpireTime();
        }
        SessionCommunicator* session = communicator->getSession();
        QSharedPointer<PData> packet;
        reading.follow(session);
        if (!session) {
            Thread::sleep(10);
            continue;
        }
        // The receive waits on the channel, so an answer is taken up as soon as it arrives and a
        // quiet channel costs one turn per deadline.
        const long long untilDeadline = noDataDeadline - DateTime::monotonicMillis() + 1;
        const int waitMillis =
            static_cast<int>(std::max(1LL, std::min(kQuietWaitMillis, untilDeadline)));
        if (session->receiveScreen(packet, waitMillis) <= 0)
            continue;
        onPacket(packet);
    }
}

void ViewerScreenChannel::redrawIfLive() {
    if (communicator->isPaused() || !redrawPending)
        return;
    if (IViewerView* view = communicator->getView())
        view->redraw();
    redrawPending = false;
}

QSharedPointer<PData> ViewerScreenChannel::waitAfterPause() {
    const long long until = DateTime::monotonicMillis() + timing.pauseRetryMs;
    for (;;) {
        const long long left = until - DateTime::monotonicMillis();
        if (left <= 0 || !isRelaying())
            return {};
        throwIfStopRequested();
        SessionCommunicator* session = communicator->getSession();
        QSharedPointer<PData> packet;
        if (!session) {
            Thread::sleep(static_cast<int>(std::min(10LL, left)));
            continue;
        }
        if (session->receiveScreen(packet, static_cast<int>(left)) <= 0 || !packet ||
            packet->data.getCount() == 0)
            continue;
        updateScreenExpireTime();
        const unsigned char* bytes = packet->data.items;
        const int length = packet->data.getCount();
        if (bytes[0] != RESP_SCREEN_PAUSE)
            return packet;
        // A server may hand every viewer the answers to the others' pulls too: a pull for each
        // would outrun the wait, and the answers queued behind it would keep the view covered
        // long after the presenter went on. They all say the same; the newest text stands.
        forcedFullScreen = !screenInfoReceived;
        onPause(bytes + kAnswerHeader, length > kAnswerHeader ? length - kAnswerHeader : 0);
    }
}

void ViewerScreenChannel::onPacket(QSharedPointer<PData> packet) {
    if (!packet || packet->data.getCount() == 0)
        return;
    IViewerView* view = communicator->getView();
    redrawIfLive();
    updateScreenExpireTime();

    const unsigned char* bytes = packet->data.items;
    const int length = packet->data.getCount();
    const unsigned char code = bytes[0];
    // Only data that follows a screen info of this run can be decoded.
    const bool decodable = screenInfoReceived;
    switch (code) {
    case CHANNEL_RECONNECTED:
        logInfo("Screen Channel reconnected. Force new REQ_FULL_SCREEN");
        sendRequest(REQ_FULL_SCREEN);
        updateScreenExpireTime();
        break;
    case REQ_FULL_SCREEN:
    case REQ_SCREEN_UPDATES: {
        // A pull that reached a viewer: the presenter is not here, so the answer is a pause.
        auto answer = QSharedPointer<PData>::create(static_cast<unsigned char>(RESP_SCREEN_PAUSE));
        answer->append(length > 1 ? bytes[1] : static_cast<unsigned char>(0));
        answer->append(static_cast<unsigned char>(PAUSE_MANUAL));
        answer->append(static_cast<unsigned char>(0));
        communicator->sendScreenPacket(answer);
        break;
    }
    case RESP_SCREEN_INFO:
        if (length < kScreenInfoLength) {
            logWarning(QStringLiteral("ViewerScreenChannel: screen info of %1 bytes dropped")
                           .arg(length));
            break;
        }
        communicator->setPause(false);
        onScreenInfoReceived(packet);
        screenInfoReceived = true;
        break;
    case RESP_SCREEN_DATA_START:
        if (!decodable)
            break;
        if (view)
            view->onDecodeBegin();
        onUpdateReceived(packet);
        pictureReceived();
        firstPictureReported = true;
        break;
    case RESP_SCREEN_DATA_START_END:
        if (!decodable)
            break;
        StageTrace::mark("received", length > 1 ? bytes[1] : 0);
        sendRequest(REQ_SCREEN_UPDATES);
        if (view)
            view->onDecodeBegin();
        onUpdateReceived(packet);
        StageTrace::mark("decoded", length > 1 ? bytes[1] : 0);
        if (view)
            view->onDecodeCompleted();
        pictureReceived();
        decoder.setStreaming(false);
        firstPictureReported = true;
        break;
    case RESP_SCREEN_DATA:
        if (decodable)
            onUpdateReceived(packet);
        break;
    case RESP_SCREEN_DATA_END:
        if (!decodable)
            break;
        StageTrace::mark("received", length > 1 ? bytes[1] : 0);
        sendRequest(REQ_SCREEN_UPDATES);
        onUpdateReceived(packet);
        StageTrace::mark("decoded", length > 1 ? bytes[1] : 0);
        if (view)
            view->onDecodeCompleted();
        pictureReceived();
        decoder.setStreaming(false);
        firstPictureReported = true;
        break;
    case RESP_SCREEN_PAUSE: {
        forcedFullScreen = !screenInfoReceived;
        onPause(bytes + kAnswerHeader, length > kAnswerHeader ? length - kAnswerHeader : 0);
        redrawPending = true;
        const QSharedPointer<PData> next = waitAfterPause();
        // A picture that comes meanwhile (another viewer's pull answered) ends the pause and
        // brings its own pull at its end; anything else leaves this pull due.
        const unsigned char nextCode = next ? next->data.items[0] : 0;
        const bool picture = nextCode == RESP_SCREEN_INFO ||
                             (screenInfoReceived && nextCode >= RESP_SCREEN_DATA_START &&
                              nextCode <= RESP_SCREEN_DATA_END);
        if (!picture) {
            sendRequest(REQ_SCREEN_UPDATES);
            updateScreenExpireTime();
        }
        if (next)
            onPacket(next);
        break;
    }
    default:
        break;
    }
    // Without waiting for the packet after: with a still screen that one may be long in coming,
    // and the view would stay covered until then.
    redrawIfLive();
}
