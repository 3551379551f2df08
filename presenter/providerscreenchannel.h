#pragma once

#include "codec/gridencoder.h"
#include "codec/iencoder.h"
#include "codec/videoframe.h"
#include "presenter/providerrelay.h"
#include "runtime/array.h"

#include <QRect>
#include <QSize>

#include <atomic>
#include <chrono>
#include <functional>

class IScreenProducer;

// The presenter's screen relay: answers the viewers' pulls on the session's SCREEN channel. A
// full-screen pull (226) gets the screen information (233) and the whole picture, an update pull
// (227) the boxes that changed; either gets the pause answer (238) while paused. The box-grid
// stream leaves in chunks while it is encoded: 234, 236..., 237, or one 235. Every answer carries
// the sequence byte of its pull and goes to the session recorder before it is queued.
//
// The frame comes from the screen producer, which grabs on the GUI thread for a request placed
// here; the relay waits for it 10 ms at a time while it stays relaying, so a stop never needs
// the GUI thread. A zoom other than 100 % scales into a frame of this relay's own, reused between
// pulls: the producer's frame keeps the captured size.
//
// With a producer that hears of screen changes, an update pull that finds nothing changed since
// the last grab is held: answered as soon as a change is heard of, or after the hold time (1 s)
// with the answer a grab then gives (no boxes when nothing changed, anything the notices missed
// otherwise). A pause, a full-screen request or a new pull end the hold at once; a flush drops
// the held pull, as it drops the pulls still unread; a stop leaves it unanswered.
//
// Two answers are at least the shortest interval (30 ms) apart while pulls may be held: a pull
// that comes, or a change heard of, sooner after the last answer waits out the rest of it, so
// that what changes together (a typed character and its cursor, a few scroll steps) leaves in
// one answer instead of one each. A pause and a full-screen request still answer at once. After
// a large picture of text or windows the interval is longer (40 ms), after one of mostly moving
// pictures shorter (15 ms). While the changes stay where the last answer's were and that answer
// was no small one (a terminal that scrolls, text that floods in), the next answer waits longer
// (66 ms), so that two steps of it share one answer; a change anywhere else still goes after the
// shortest interval. Whether the changes stay there is known from a grab: the held pull's changes
// are grabbed when they are heard of (at most every 10 ms), and the answer takes that frame on.
//
// A producer that tells where the screen changed spares the compare of the rest: an update pull
// then compares only the boxes those areas touch, which gives the same boxes as long as the
// notices missed nothing. So that a miss never lasts, one band of the frame (an eighth of its
// height) is read and compared beside the areas at most once a second (the hold clock), the
// next band each time, so the sweep passes over the whole frame in eight seconds at an eighth
// of a whole compare's cost; a held pull's answer at the end of its hold carries the band that
// is due. The whole frame is compared whenever the areas are not known or the picture may have
// changed apart from the screen (a drawing, a filter's own changes, a zoom, a new size). The
// grab follows the same rules: where only the areas are compared, only they (and the band) are
// read anew into the last frame, as long as the filter painted nothing into it; every compare
// of the whole frame for a miss of the notices has a grab of the whole frame under it.
class ProviderScreenChannel : public ProviderRelay, public IEncoder::IEventListener {
public:
    explicit ProviderScreenChannel(ProviderCommunicator* owner);
    ~ProviderScreenChannel() override;

    // GUI thread. Both return once the relay thread has moved on; neither needs the event loop.
    void startRelay();
    void stopRelay();

    // GUI thread, while the relay idles. Installs this relay's change listener on the producer
    // (and takes it from the one before).
    void setProducer(IScreenProducer* source);
    void setUseBuildupScreen(bool use) { buildupScreen.store(use); }
    // Answer the next pull of either kind with a full screen. Any thread.
    void setFullScreenRequest(bool request) {
        fullScreenRequest.store(request);
        if (request)
            wakeRelay();
    }
    bool isFullScreenRequested() const { return fullScreenRequest.load(); }

    // The encoder's JPEG quality from the next encode on.
    void setJPGQuality(int quality) { requestedQuality.store(quality); }
    void setColorDepth(int) {}
    void setUsableDesktop(unsigned long long) {}
    void setUseVideoMirrorDriver(bool use);

    // The starting reset without the state change.
    void initializeSession();
    // Screen thread. The frame the encoder reads: the producer's at 100 %, else this relay's own
    // frame holding the producer's frame scaled by the zoom percent.
    VideoFrame* filterScreen(VideoFrame* frame);
    static bool checkQuadrantForDifferences(VideoFrame* a, VideoFrame* b, int x, int y, int w,
                                            int h);

    // Screen thread. [code][sequence][data], to the recorder, then queued.
    void sendScreenResponse(unsigned char code, const unsigned char* data, int length);
    void encodeAndSendScreen(VideoFrame* frame, Array<QRect, int>* changes);

    // Seconds of the clock the same-second rule of full-screen pulls reads; tests drive their
    // own. Set before the relay starts.
    using SecondsClock = std::function<long long()>;
    void setClock(SecondsClock clock) { secondsClock = std::move(clock); }
    // Milliseconds of the clock the hold reads; tests drive their own. Set before the relay
    // starts.
    void setHoldClock(SecondsClock clock) { millisClock = std::move(clock); }
    // The longest hold of an update pull; 0 answers every pull at once.
    void setHoldMillis(int ms) { holdMillis.store(ms); }
    // The shortest time between two answers while pulls may be held; 0 answers a change at once.
    void setShortestIntervalMillis(int ms) { shortestIntervalMillis.store(ms); }
    // The same after a picture that was mostly moving pictures (boxes of many colours), which
    // gain nothing from waiting for more changes and lose smoothness.
    void setMovingIntervalMillis(int ms) { movingIntervalMillis.store(ms); }
    // The same after a large picture of text or windows (a flood of text, a window dragged):
    // every answer of such a change carries the whole changed area again, so frames that wait a
    // little longer cost fewer bytes for the same last picture.
    void setLargeIntervalMillis(int ms) { largeIntervalMillis.store(ms); }
    // The same while the changes stay where the last answer's were and that answer was no small
    // one: the areas that keep changing at a high rate show every other step of theirs.
    void setBusyIntervalMillis(int ms) { busyIntervalMillis.store(ms); }
    // Stream bytes that make a picture a large one.
    static constexpr int kLargeAnswerBytes = 8192;
    // Stream bytes from which an answer's areas, when they change again, wait the busy interval:
    // more than a typed character and its cursor (about 100), whose echo the wait would slow.
    static constexpr int kBusyAnswerBytes = 512;
    // Any thread: the pull held now, if any, is dropped unanswered (a flush).
    void dropHeldPull() {
        flushes.fetch_add(1);
        wakeRelay();
    }
    // Any thread: a pull is being held.
    bool isHoldingPull() const { return holding.load(); }
    // Any thread: the picture changed other than on the screen (a drawing laid over it); a held
    // pull is answered now.
    void onPictureChanged();
    void wakeRelay() override;

    GridEncoder& getEncoder() { return encoder; }

    // IEncoder::IEventListener
    void onEncodingStart() override;
    void onDataEncoded(unsigned char* data, int length) override;
    void onEncodingEnd(unsigned char* data, int length) override;

    // One answer, as the relay gives it to a pull of that code and sequence (the relay loop's own
    // step; public for the benchmark, which drives it without a network).
    void answerPull(unsigned char code, unsigned char sequenceByte);

protected:
    void doStarting() override;
    void doRelay() override;
    void doStopping() override;

private:
    void onGetScreen();
    void onGetUpdates();
    void sendPauseResponse();
    void sendExternalCapturerFailed();
    void sendScreenInfo(int width, int height);
    // Capture with retries while relaying; null when given up. `whole`: a frame read in parts
    // is replaced by one read whole.
    VideoFrame* capture(Array<QRect, int>* changes, int value, bool updates, bool whole);
    // Asks the producer for a frame, letting it read only the changed parts unless `whole`.
    VideoFrame* requestFrame(IScreenProducer* source, bool whole, Array<QRect, int>* changes,
                             int value);
    // The encode of the whole frame, against the updates set on the encoder.
    void encodeWholeFrame(VideoFrame* frame);
    long long nowSeconds() const;
    long long nowMillis() const;
    // An update pull finds nothing to send, or comes too soon after the last answer, and may
    // wait.
    bool mayHold();
    // A change was heard of, on the screen or over it, since the frame last encoded.
    bool changeHeard() const;
    // Less than the shortest interval has passed since the last answer left.
    bool answeredTooRecently() const;
    // The shortest time between two answers after the last one.
    int intervalMillis() const;
    void noteWhatWasSent();
    // How long the relay loop waits for the next packet.
    int waitMillis() const;
    // Whatever the relay serves ends its wait (a packet, a change heard of, a request, a pause,
    // a flush, a stop): a quiet relay wakes only for this bound.
    static constexpr int kQuietWaitMillis = 1000;
    // Boxes of many colours that make a picture a moving one: a 128 by 128 area, more than a
    // cursor's or an icon's.
    static constexpr int kMovingBoxesLeast = 64;
    // The shortest time between the looks at two bands of the frame, and the number of bands.
    static constexpr int kSweepMillis = 1000;
    static constexpr int kSweepBands = 8;
    // The band the next look reads and compares, when one is due (empty otherwise).
    QRect sweepBandDue(int width, int height) const;
    // Whether this update may compare only the changed areas (see the class comment).
    bool mayCompareChangedAreasOnly(bool overlayChanged, bool filtered);
    // Whether the next update compares, and so grabs, the whole frame, as far as it is known
    // before the grab (the filter's own changes are known only after it).
    bool wantsWholeFrame(bool overlayChanged);
    void forgetChangedAreas();
    // Asks for the next grab ahead of the next pull.
    void prefetch();
    // Answers the held pull when its time has come.
    void serveHeldPull();
    // Whether the held pull waits on for the busy interval: its changes, grabbed now if they are
    // new, all touch the busy areas, and the interval has not passed.
    bool waitsForBusyAreas(bool changed);
    bool onlyBusyAreasChanged() const;

    std::atomic<IScreenProducer*> producer{nullptr};
    Array<QRect, int> changeList;
    GridEncoder encoder;
    Array<unsigned char, int> answerBuffer{1000};
    Array<unsigned char, int> scratchBuffer{1000};
    // The zoomed picture, reused between pulls.
    VideoFrame zoomFrame;
    std::atomic<bool> buildupScreen{false};
    std::atomic<bool> fullScreenRequest{false};
    std::atomic<int> requestedQuality{GridEncoder::kDefaultQuality};
    bool continuing = false;
    unsigned char sequence = 0;
    Array<QRect, int> filterList;
    long long lastFullScreenSecond = 0;
    // The second the last stream ended in, read before its last packet leaves: whoever holds
    // the whole answer and sees the next second begin is in a later second than its end.
    long long streamEndSecond = -1;
    // The last answer was a pause: viewers keep their cover until a picture comes, so the next
    // pull gets one at once, not held for a change and not kept to the next second.
    bool pauseAnswered = false;
    // A full-screen pull that came in the second of the last full screen waits for the next.
    bool fullScreenPending = false;
    unsigned char pendingSequence = 0;
    SecondsClock secondsClock;
    SecondsClock millisClock;
    std::atomic<int> holdMillis{1000};
    std::atomic<int> shortestIntervalMillis{30};
    std::atomic<int> movingIntervalMillis{15};
    std::atomic<int> largeIntervalMillis{40};
    std::atomic<int> busyIntervalMillis{66};
    // The last picture sent was mostly moving pictures.
    bool sentMoving = false;
    // Stream bytes of the encode under way; whether the last one was a large picture of text or
    // windows (few boxes of many colours).
    long long encodedBytes = 0;
    bool sentLargeStill = false;
    long long lastStreamBytes = 0;
    // The areas the last answer carried, when it compared only changed areas and was no small
    // picture of text or windows; empty otherwise.
    Array<QRect, int> busyAreas;
    // The held pull's changes were grabbed (they are among the changed areas) and wait for the
    // busy interval.
    bool busyChangesGrabbed = false;
    // When those changes were last grabbed; changes heard of since wait for the next look.
    long long lastBusyLookMillis = 0;
    static constexpr int kBusyLookMillis = 10;
    // When the last answer was queued (the hold clock).
    long long lastAnswerMillis = 0;
    // The change count of the frame last encoded; only comparable once a grab gave one.
    unsigned long long encodedChangeCount = 0;
    bool haveEncodedCount = false;
    // The held update pull.
    std::atomic<bool> holding{false};
    unsigned char heldSequence = 0;
    long long heldSince = 0;
    unsigned int heldFlushes = 0;
    std::atomic<unsigned int> flushes{0};
    std::atomic<bool> pictureChanged{false};
    // A frame taken ahead of its pull (producers that hand frames over at once give it here).
    VideoFrame* prefetched = nullptr;
    // A grab was asked for ahead and not taken yet; the next frame must be a fresh grab.
    bool prefetchRequested = false;
    bool wantFresh = false;
    // The frame areas changed since the last encode, valid while changedAreasKnown; when the
    // whole frame was last compared; whether the last update's filter marked changes of its own.
    Array<QRect, int> changedAreas;
    bool changedAreasKnown = false;
    // When a band or the whole frame was last compared; the band that is next.
    long long lastSweep = 0;
    int sweepIndex = 0;
    // The band that is due is among the changed areas taken since the last encode (the grabs
    // that read it tell it among theirs).
    bool bandDueWasRead() const;
    // The size of the producer's frame last taken, which the bands cut.
    QSize grabbedSize;
    bool filteredBefore = true;
    // The filter may have painted into the frame last taken (so the next grab reads it whole).
    bool paintedBefore = true;
    static constexpr int kMostChangedAreas = 256;
};
