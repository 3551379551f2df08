#include "presenter/providerscreenchannel.h"

#include "presenter/iprovidereventlistener.h"
#include "presenter/iscreenproducer.h"
#include "presenter/providercommunicator.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/stagetrace.h"
#include "runtime/text.h"
#include "session/pdata.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

long long monotonicSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString senderOf(const Exception& e) {
    return e.getErrorSender();
}

} // namespace

ProviderScreenChannel::ProviderScreenChannel(ProviderCommunicator* owner)
    : ProviderRelay(owner, "ProviderScreenChannel", "ProviderScreenChannel::run: Exception %1",
                    "ProviderScreenChannel::run: Unhandled C Exception caught", 30) {
    answerBuffer.reallocate(1000);
    scratchBuffer.reallocate(1000);
    encoder.setEventListener(this);
    // Large screens leave in chunks while they are encoded.
    encoder.setStreaming(true);
}

ProviderScreenChannel::~ProviderScreenChannel() {
    // The session may be gone by now: the thread is not woken through it.
    Thread::stop(true);
    setProducer(nullptr);
}

void ProviderScreenChannel::setProducer(IScreenProducer* source) {
    IScreenProducer* before = producer.exchange(source);
    if (before && before != source)
        before->setChangeListener(nullptr);
    if (source)
        source->setChangeListener([this] { wakeRelay(); });
}

void ProviderScreenChannel::wakeRelay() {
    if (SessionCommunicator* session = communicator->getSession())
        session->screenChannel.wakeReceiver();
}

void ProviderScreenChannel::onPictureChanged() {
    pictureChanged.store(true);
    wakeRelay();
}

void ProviderScreenChannel::startRelay() {
    logInfo("ProviderScreenChannel::startRelay");
    enterStarting();
    logInfo("ProviderScreenChannel::startRelay: completed");
}

void ProviderScreenChannel::stopRelay() {
    logInfo("ProviderScreenChannel::stopRelay");
    // The relay leaves a capture wait as soon as the state changes, so this wait needs no turn of
    // the GUI event loop (which would run arbitrary GUI work inside a detach).
    if (!enterStopping(30)) {
        logInfo("ProviderScreenChannel::stopRelay: Already stopped");
        return;
    }
    logInfo("ProviderScreenChannel::stopRelay: completed");
}

void ProviderScreenChannel::setUseVideoMirrorDriver(bool use) {
    if (IScreenProducer* source = producer.load()) {
        source->cleanup();
        source->initialize(use);
    }
}

void ProviderScreenChannel::initializeSession() {
    // The producer's frame belongs to its capture hand-over and is not touched here (a grab for
    // an abandoned pull may still be writing it); forgetting the encoder's picture is what makes
    // the first answer a full screen with its size.
    encoder.reset();
    fullScreenPending = false;
    holding.store(false);
    pauseAnswered = false;
    haveEncodedCount = false;
    prefetched = nullptr;
    prefetchRequested = false;
    wantFresh = false;
    // Between sessions others may have taken the frame (and painted into it).
    paintedBefore = true;
    forgetChangedAreas();
}

void ProviderScreenChannel::forgetChangedAreas() {
    changedAreas.clear();
    changedAreasKnown = false;
}

void ProviderScreenChannel::doStarting() {
    logInfo("ProviderScreenChannel::doStarting");
    initializeSession();
    relayState.store(RELAYING);
}

void ProviderScreenChannel::doStopping() {
    logInfo("ProviderScreenChannel::doStopping");
    holding.store(false);
    relayState.store(IDLE);
}

long long ProviderScreenChannel::nowSeconds() const {
    return secondsClock ? secondsClock() : monotonicSeconds();
}

long long ProviderScreenChannel::nowMillis() const {
    if (millisClock)
        return millisClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int ProviderScreenChannel::waitMillis() const {
    // Packets, change notices, a drawing over the picture, a pause, a full-screen request, a
    // flush and a stop end the wait at once.
    if (fullScreenPending)
        return 10;
    if (holding.load()) {
        long long left = holdMillis.load() - (nowMillis() - heldSince);
        if (changeHeard())
            left = std::min(left, intervalMillis() - (nowMillis() - lastAnswerMillis));
        if (busyChangesGrabbed) {
            left = std::min(left, busyIntervalMillis.load() - (nowMillis() - lastAnswerMillis));
            if (changeHeard())
                left = std::min(left, kBusyLookMillis - (nowMillis() - lastBusyLookMillis));
        }
        return static_cast<int>(std::max(1LL, std::min<long long>(left, kQuietWaitMillis)));
    }
    return kQuietWaitMillis;
}

bool ProviderScreenChannel::mayHold() {
    IScreenProducer* source = producer.load();
    if (!source || holdMillis.load() <= 0 || !haveEncodedCount || encoder.isFirstPass() ||
        fullScreenRequest.load() || communicator->isPaused() || pauseAnswered ||
        pictureChanged.load() || !source->watchesChanges())
        return false;
    return !changeHeard() || answeredTooRecently();
}

bool ProviderScreenChannel::changeHeard() const {
    IScreenProducer* source = producer.load();
    return !source || source->changeCount() != encodedChangeCount || pictureChanged.load();
}

bool ProviderScreenChannel::answeredTooRecently() const {
    return nowMillis() - lastAnswerMillis < intervalMillis();
}

int ProviderScreenChannel::intervalMillis() const {
    const int shortest = shortestIntervalMillis.load();
    if (sentMoving)
        return std::min(shortest, movingIntervalMillis.load());
    if (sentLargeStill && shortest > 0)
        return std::max(shortest, largeIntervalMillis.load());
    return shortest;
}

void ProviderScreenChannel::noteWhatWasSent() {
    // Text and window changes coalesce while the interval runs (a scroll of two lines costs what
    // one costs); a picture of many colours is a video's or an animation's next frame, whose
    // rate the interval would only cap.
    int changed = 0;
    for (int kind = 1; kind <= GridStream::kKindCount; ++kind)
        changed += encoder.changedBoxes(kind);
    const int moving = encoder.changedBoxes(GridStream::kKindJpeg);
    sentMoving = moving >= kMovingBoxesLeast && 2 * moving > changed;
}

void ProviderScreenChannel::serveHeldPull() {
    if (!holding.load())
        return;
    if (flushes.load() != heldFlushes) {
        holding.store(false);
        return;
    }
    const bool changed = changeHeard();
    if (!communicator->isPaused() && !fullScreenRequest.load() &&
        nowMillis() - heldSince < holdMillis.load() &&
        ((!changed && !busyChangesGrabbed) || answeredTooRecently() ||
         waitsForBusyAreas(changed)))
        return;
    holding.store(false);
    wantFresh = !changed && !busyChangesGrabbed;
    sequence = heldSequence;
    encoder.setQuality(requestedQuality.load());
    onGetUpdates();
    lastAnswerMillis = nowMillis();
    prefetch();
}

bool ProviderScreenChannel::waitsForBusyAreas(bool changed) {
    if (busyAreas.getCount() == 0 || nowMillis() - lastAnswerMillis >= busyIntervalMillis.load())
        return false;
    if (changed) {
        // Only a grab of the changed areas tells where the changes are; the answer takes its
        // frame and areas on. A flood of notices is looked at no more often than the look
        // interval: each look is a grab.
        if (busyChangesGrabbed && nowMillis() - lastBusyLookMillis < kBusyLookMillis)
            return true;
        if (pictureChanged.load() || wantsWholeFrame(false))
            return false;
        if (!capture(&changeList, communicator->getZoomPercent(), true, false))
            return false;
        busyChangesGrabbed = true;
        lastBusyLookMillis = nowMillis();
    }
    return changedAreasKnown && onlyBusyAreasChanged();
}

bool ProviderScreenChannel::onlyBusyAreasChanged() const {
    for (const QRect& area : changedAreas) {
        bool busy = false;
        for (int i = 0; i < busyAreas.getCount() && !busy; ++i)
            busy = busyAreas[i].intersects(area);
        if (!busy)
            return false;
    }
    return true;
}

void ProviderScreenChannel::doRelay() {
    logInfo("ProviderScreenChannel::doRelay");
    lastFullScreenSecond = 0;
    fullScreenPending = false;
    while (isRelaying()) {
        throwIfStopRequested();
        SessionCommunicator* session = communicator->getSession();
        QSharedPointer<PData> packet;
        const int length = session ? session->receiveScreen(packet, waitMillis()) : 0;
        if (length <= 0) {
            if (!session)
                Thread::sleep(10);
            // A full-screen pull held back in the second of the last full screen goes out as
            // soon as the next second has begun.
            if (fullScreenPending && nowSeconds() != lastFullScreenSecond) {
                fullScreenPending = false;
                holding.store(false);
                answerPull(REQ_FULL_SCREEN, pendingSequence);
            }
            serveHeldPull();
            continue;
        }
        const unsigned char code = packet->data.items[0];
        const unsigned char seq = length >= 2 ? packet->data.items[1] : 0;
        // A new pull stands for the held one, whose asker no longer waits for it.
        if (code == REQ_FULL_SCREEN || code == REQ_SCREEN_UPDATES)
            holding.store(false);
        if (code == REQ_FULL_SCREEN && nowSeconds() == lastFullScreenSecond) {
            fullScreenPending = true;
            pendingSequence = seq;
            continue;
        }
        if (code == REQ_FULL_SCREEN || code == REQ_SCREEN_UPDATES)
            answerPull(code, seq);
    }
    logInfo(QStringLiteral("ProviderScreenChannel::doRelay: Exit, state: %1").arg(relayState.load()));
}

void ProviderScreenChannel::answerPull(unsigned char code, unsigned char sequenceByte) {
    sequence = sequenceByte;
    encoder.setQuality(requestedQuality.load());
    if (code == REQ_FULL_SCREEN) {
        streamEndSecond = -1;
        onGetScreen();
        // Only a picture counts for the same-second rule: a pause answer costs nothing to repeat.
        if (!pauseAnswered)
            lastFullScreenSecond = streamEndSecond >= 0 ? streamEndSecond : nowSeconds();
    } else if (code == REQ_SCREEN_UPDATES) {
        if (mayHold()) {
            heldSequence = sequenceByte;
            heldSince = nowMillis();
            heldFlushes = flushes.load();
            holding.store(true);
            return;
        }
        onGetUpdates();
    }
    lastAnswerMillis = nowMillis();
    prefetch();
}

void ProviderScreenChannel::prefetch() {
    // While this answer travels and the next pull comes, the GUI thread grabs the next picture,
    // once a change has been heard since the grab this answer carried. Before one, a grab would
    // find the picture just sent, and the next answer could not use it: it comes with a change
    // heard after that grab (an animation's next frame), which makes the grab stale, or at the
    // hold's end, which wants a fresh one.
    IScreenProducer* source = producer.load();
    if (prefetched || !source || !source->watchesChanges() || !isRelaying() ||
        communicator->isPaused() || !changeHeard())
        return;
    prefetched = requestFrame(source, wantsWholeFrame(pictureChanged.load()), &changeList,
                              communicator->getZoomPercent());
    prefetchRequested = prefetched == nullptr;
}

VideoFrame* ProviderScreenChannel::requestFrame(IScreenProducer* source, bool whole,
                                                Array<QRect, int>* changes, int value) {
    // The frame the next grab goes into is the one last taken here: only a frame the filter
    // left as grabbed may have no more than its changed parts read anew, and the band of the
    // sweep that is due beside them.
    const bool partial = !whole && !paintedBefore;
    const QRect band = partial ? sweepBandDue(grabbedSize.width(), grabbedSize.height()) : QRect();
    source->allowPartialGrab(partial, band);
    return source->captureScreen(changes, value);
}

void ProviderScreenChannel::sendPauseResponse() {
    // Kind "0", the pause text in its wire form as 8-bit text, NUL.
    const QByteArray text = Text::encode(communicator->getPauseText()).toLocal8Bit();
    scratchBuffer.setCount(0);
    scratchBuffer.append(static_cast<unsigned char>(PAUSE_MANUAL));
    for (char c : text)
        scratchBuffer.append(static_cast<unsigned char>(c));
    scratchBuffer.append(0);
    sendScreenResponse(RESP_SCREEN_PAUSE, scratchBuffer.items, scratchBuffer.count);
    pauseAnswered = true;
    communicator->getListener()->onPauseResponseSent();
}

void ProviderScreenChannel::sendExternalCapturerFailed() {
    const unsigned char payload[2] = {static_cast<unsigned char>(PAUSE_VISTA), 0};
    sendScreenResponse(RESP_SCREEN_PAUSE, payload, 2);
}

void ProviderScreenChannel::sendScreenInfo(int width, int height) {
    const int zoom = communicator->getZoomPercent();
    const unsigned char info[6] = {
        static_cast<unsigned char>(width >> 8),  static_cast<unsigned char>(width),
        static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
        static_cast<unsigned char>(encoder.getScale()), static_cast<unsigned char>(zoom)};
    answerBuffer.setCount(0);
    answerBuffer.copy(0, info, 6);
    sendScreenResponse(RESP_SCREEN_INFO, answerBuffer.items, answerBuffer.count);
}

VideoFrame* ProviderScreenChannel::capture(Array<QRect, int>* changes, int value, bool updates,
                                           bool whole) {
    IScreenProducer* source = producer.load();
    if (!source)
        return nullptr;
    const char* where = updates ? "ProviderScreenChannel::onGetUpdates: calling captureScreen() : "
                                : "ProviderScreenChannel::onGetScreen: calling captureScreen() : ";
    try {
        // A frame grabbed ahead misses the changes heard of since, and the band of the sweep
        // that has come due since: it is replaced by one fresh grab, as at the end of a hold.
        // So is a frame read in parts when a whole one is wanted.
        bool ahead = prefetched || prefetchRequested;
        prefetchRequested = false;
        for (;;) {
            throwIfStopRequested();
            VideoFrame* frame = prefetched ? prefetched
                                           : requestFrame(source, whole, changes, value);
            prefetched = nullptr;
            if (frame) {
                if ((ahead && (wantFresh ||
                               source->changeCountOfLastScreen() != source->changeCount())) ||
                    (whole && !source->lastScreenGrabbedWhole())) {
                    ahead = false;
                    continue;
                }
                // The areas of every grab since the last encode: a frame grabbed ahead and
                // replaced leaves its areas to the one that replaces it.
                if (!source->takeChangedAreas(changedAreas) ||
                    changedAreas.getCount() > kMostChangedAreas)
                    changedAreasKnown = false;
                // A frame grabbed before the sweep's band came due lacks the band.
                if (ahead && !whole && !bandDueWasRead()) {
                    ahead = false;
                    continue;
                }
                ahead = false;
                wantFresh = false;
                encodedChangeCount = source->changeCountOfLastScreen();
                haveEncodedCount = true;
                grabbedSize = QSize(frame->width, frame->height);
                pictureChanged.store(false);
                return frame;
            }
            if (!isRelaying())
                return nullptr;
            source->waitForScreen(10);
        }
    } catch (ThreadStopException&) {
        throw;
    } catch (Exception& e) {
        logError(QString::fromLatin1(where) +
                 QStringLiteral("Exception %1: %2 %3")
                     .arg(senderOf(e))
                     .arg(0)
                     .arg(changeList.getCount()));
    } catch (...) {
        logError(QString::fromLatin1(where) + QStringLiteral("Unhandled C Exception caught: %1 %2")
                                                  .arg(0)
                                                  .arg(changeList.getCount()));
    }
    return nullptr;
}

VideoFrame* ProviderScreenChannel::filterScreen(VideoFrame* frame) {
    const int zoom = communicator->getZoomPercent();
    if (zoom == 100 || zoom <= 0 || !frame)
        return frame;
    const int w = zoom * frame->width / 100;
    const int h = zoom * frame->height / 100;
    if (zoomFrame.width != w || zoomFrame.height != h || zoomFrame.pixels.count != w * h) {
        zoomFrame.pixels.setCount(w * h);
        zoomFrame.width = w;
        zoomFrame.height = h;
    }
    VideoFrame::stretchPixels(frame->pixels.items, frame->width, frame->height,
                              zoomFrame.pixels.items, w, h);
    return &zoomFrame;
}

void ProviderScreenChannel::onGetScreen() {
    busyChangesGrabbed = false;
    busyAreas.clear();
    // The next pull is marked for a full screen before the answer leaves, so that whoever acts
    // on the answer finds the mark already set.
    if (communicator->isPaused()) {
        fullScreenRequest.store(true);
        sendPauseResponse();
        return;
    }
    VideoFrame* frame = capture(nullptr, 0, false, true);
    if (!frame)
        return;
    IScreenProducer* source = producer.load();
    if (source->isExternalCapturerFailed()) {
        fullScreenRequest.store(true);
        sendExternalCapturerFailed();
        return;
    }
    try {
        // Painted unless the filter says otherwise: it may throw halfway.
        paintedBefore = true;
        paintedBefore = communicator->getListener()->onFilterScreen(frame, filterList);
        frame = filterScreen(frame);
    } catch (Exception& e) {
        logError(QStringLiteral("ProviderScreenChannel::onGetScreen: calling onFilterScreen() : "
                                "Exception %1")
                     .arg(senderOf(e)));
    } catch (...) {
        logError("ProviderScreenChannel::onGetScreen: calling onFilterScreen() : C Exception caught");
    }
    if (!encoder.checkDimension(frame->width, frame->height) || encoder.isFirstPass()) {
        logInfo(QStringLiteral("ProviderScreenChannel::onGetScreen: Encoder screen dimension set: "
                               "%1x%2.")
                    .arg(frame->width)
                    .arg(frame->height));
        encoder.setScreenDimension(frame->width, frame->height);
    }
    try {
        sendScreenInfo(frame->width, frame->height);
        fullScreenRequest.store(false);
    } catch (Exception& e) {
        logError(QStringLiteral("ProviderScreenChannel::onGetScreen: send screen info : Exception %1")
                     .arg(senderOf(e)));
    } catch (...) {
        logError("ProviderScreenChannel::onGetScreen: send screen info : C Exception caught");
    }
    try {
        encoder.getScreenMap().clear(0xFF000000);
        encoder.setUpdates(nullptr);
        // From this picture on, the areas of the grabs that follow tell what changes.
        changedAreas.clear();
        changedAreasKnown = true;
        lastSweep = nowMillis();
        encodeAndSendScreen(frame, nullptr);
        // A whole screen tells nothing of how the screen goes on changing.
        sentLargeStill = false;
    } catch (Exception& e) {
        logError(QStringLiteral("ProviderScreenChannel::onGetScreen: calling encodeAndSendScreen() "
                                ": Exception %1")
                     .arg(senderOf(e)));
    } catch (...) {
        logError("ProviderScreenChannel::onGetScreen() calling encodeAndSendScreen() : C Exception "
                 "caught");
    }
}

void ProviderScreenChannel::onGetUpdates() {
    StageTrace::mark("pull", sequence);
    busyChangesGrabbed = false;
    busyAreas.clear();
    IScreenProducer* source = producer.load();
    if (source && source->checkScreenResolution()) {
        fullScreenRequest.store(true);
        logInfo("ProviderScreenChannel::onGetUpdates: Screen resolution has been changed. Send full "
                "screen update.");
    }
    if (fullScreenRequest.load()) {
        logInfo("ProviderScreenChannel::onGetUpdates -> onGetScreen()");
        onGetScreen();
        return;
    }
    if (communicator->isPaused()) {
        sendPauseResponse();
        return;
    }
    // Read before the capture, which takes the mark.
    const bool overlayChanged = pictureChanged.load();
    // Whatever the compare of the whole frame is for (unknown areas, the filter's or a
    // drawing's changes) needs a grab of the whole frame, decided before it.
    const bool whole = wantsWholeFrame(overlayChanged);
    VideoFrame* frame = capture(&changeList, communicator->getZoomPercent(), true, whole);
    if (!frame)
        return;
    StageTrace::mark("grab", sequence);
    if (source->isExternalCapturerFailed()) {
        sendExternalCapturerFailed();
        return;
    }
    try {
        // As in onGetScreen: painted unless the filter says otherwise.
        paintedBefore = true;
        paintedBefore = communicator->getListener()->onFilterScreen(frame, filterList);
        if (changeList.getCount() > 0 && filterList.getCount() > 0)
            for (const QRect& area : filterList)
                changeList.append(area);
        frame = filterScreen(frame);
    } catch (Exception& e) {
        logError(QStringLiteral("ProviderScreenChannel::onGetUpdates calling onFilterScreen() : "
                                "Exception caught: %1")
                     .arg(senderOf(e)));
    } catch (...) {
        logError("ProviderScreenChannel::onGetUpdates calling onFilterScreen() : C Exception caught");
    }
    const bool filtered = filterList.getCount() > 0;
    bool onlyChangedAreas = !whole && mayCompareChangedAreasOnly(overlayChanged, filtered);
    if (!encoder.checkDimension(frame->width, frame->height)) {
        onlyChangedAreas = false;
        logInfo(QStringLiteral("ProviderScreenChannel::onGetUpdates: Encoder screen dimension set: "
                               "%1x%2")
                    .arg(frame->width)
                    .arg(frame->height));
        encoder.setScreenDimension(frame->width, frame->height);
        try {
            sendScreenInfo(frame->width, frame->height);
            fullScreenRequest.store(true);
        } catch (Exception& e) {
            logError(QStringLiteral("ProviderScreenChannel::onGetUpdates: send screen info : "
                                    "Exception %1")
                         .arg(senderOf(e)));
        } catch (...) {
            logError("ProviderScreenChannel::onGetUpdates: send screen info : C Exception caught");
        }
    }
    filteredBefore = filtered;
    if (onlyChangedAreas && changeList.getCount() == 0) {
        // The band of the sweep, read with the areas, is compared with them: the next is due
        // a sweep interval on.
        const QRect band = sweepBandDue(grabbedSize.width(), grabbedSize.height());
        if (!band.isEmpty() && bandDueWasRead()) {
            sweepIndex = (sweepIndex + 1) % kSweepBands;
            lastSweep = nowMillis();
        }
        encoder.setOnlyUpdates(&changedAreas);
        encodeWholeFrame(frame);
        encoder.setUpdates(nullptr);
        noteWhatWasSent();
        if (lastStreamBytes >= kBusyAnswerBytes &&
            encoder.changedBoxes(GridStream::kKindJpeg) < kMovingBoxesLeast)
            for (const QRect& area : changedAreas)
                if (area != band) // the sweep's look, not a change
                    busyAreas.append(area);
    } else {
        // Only a frame read whole shows what the notices may have missed.
        if (source->lastScreenGrabbedWhole())
            lastSweep = nowMillis();
        encodeAndSendScreen(frame, &changeList);
    }
    changedAreas.clear();
    changedAreasKnown = true;
}

bool ProviderScreenChannel::mayCompareChangedAreasOnly(bool overlayChanged, bool filtered) {
    IScreenProducer* source = producer.load();
    return changedAreasKnown && source && source->watchesChanges() && !overlayChanged &&
           !filtered && !filteredBefore && !encoder.isFirstPass();
}

QRect ProviderScreenChannel::sweepBandDue(int width, int height) const {
    if (width <= 0 || height <= 0 || nowMillis() - lastSweep < kSweepMillis)
        return QRect();
    // Whole rows of boxes, so that no box is compared for two bands.
    const int boxRows = (height + GridStream::kBoxSize - 1) / GridStream::kBoxSize;
    const int bandHeight = (boxRows + kSweepBands - 1) / kSweepBands * GridStream::kBoxSize;
    return QRect(0, sweepIndex * bandHeight, width, bandHeight) & QRect(0, 0, width, height);
}

bool ProviderScreenChannel::bandDueWasRead() const {
    const QRect band = sweepBandDue(grabbedSize.width(), grabbedSize.height());
    if (band.isEmpty() || !changedAreasKnown)
        return true;
    for (const QRect& area : changedAreas)
        if (area == band)
            return true;
    return false;
}

bool ProviderScreenChannel::wantsWholeFrame(bool overlayChanged) {
    return !mayCompareChangedAreasOnly(overlayChanged, false) ||
           communicator->getZoomPercent() != 100;
}

void ProviderScreenChannel::encodeAndSendScreen(VideoFrame* frame, Array<QRect, int>* changes) {
    if (changes && changes->getCount() > 0) {
        encoder.setUpdates(nullptr);
        for (const QRect& area : *changes) {
            scratchBuffer.setCount(0);
            encoder.encode(frame, area.left(), area.top(), area.right() - area.left() + 1,
                           area.bottom() - area.top() + 1, scratchBuffer);
        }
        sentMoving = false;
        return;
    }
    encoder.setUpdates(changes);
    encodeWholeFrame(frame);
    noteWhatWasSent();
}

void ProviderScreenChannel::encodeWholeFrame(VideoFrame* frame) {
    answerBuffer.setCount(0);
    encoder.encode(frame, 0, 0, frame->width, frame->height, answerBuffer);
}

void ProviderScreenChannel::sendScreenResponse(unsigned char code, const unsigned char* data,
                                               int length) {
    SessionCommunicator* session = communicator->getSession();
    if (!session)
        return;
    auto packet = QSharedPointer<PData>::create(code);
    packet->data.reallocate(2 + (length > 0 ? length : 0));
    packet->append(sequence);
    packet->append(data, length);
    if (ISessionRecorder* recorder = session->getRecorder())
        recorder->onScreenData(packet->data.items, packet->data.count, 0);
    // Written here while the socket takes it: a picture leaves in several chunks, and waking the
    // session thread for each would cost more than writing it.
    session->screenChannel.sendAtOnce(packet);
}

void ProviderScreenChannel::onEncodingStart() {
    continuing = false;
    encodedBytes = 0;
}

void ProviderScreenChannel::onDataEncoded(unsigned char* data, int length) {
    sendScreenResponse(continuing ? RESP_SCREEN_DATA : RESP_SCREEN_DATA_START, data, length);
    continuing = true;
    encodedBytes += length;
}

void ProviderScreenChannel::onEncodingEnd(unsigned char* data, int length) {
    // Marked before the last chunk is handed on: the relay may write it to the socket itself.
    StageTrace::mark("queued", sequence);
    streamEndSecond = nowSeconds();
    sendScreenResponse(continuing ? RESP_SCREEN_DATA_END : RESP_SCREEN_DATA_START_END, data,
                       length);
    continuing = true;
    pauseAnswered = false;
    lastStreamBytes = encodedBytes + length;
    sentLargeStill = lastStreamBytes >= kLargeAnswerBytes &&
                     encoder.changedBoxes(GridStream::kKindJpeg) < kMovingBoxesLeast;
}

bool ProviderScreenChannel::checkQuadrantForDifferences(VideoFrame* a, VideoFrame* b, int x, int y,
                                                        int w, int h) {
    if (!a || !b)
        return false;
    const int stride = a->width;
    for (int row = 0; row < h; ++row) {
        const size_t offset = static_cast<size_t>(y + row) * stride + x;
        if (std::memcmp(a->pixels.items + offset, b->pixels.items + offset,
                        static_cast<size_t>(w) * sizeof(unsigned int)) != 0)
            return true;
    }
    return false;
}
