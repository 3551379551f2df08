#pragma once

#include "codec/gridencoder.h"
#include "codec/iencoder.h"
#include "codec/videoframe.h"
#include "presenter/providerrelay.h"
#include "runtime/array.h"

#include <QRect>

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
// here; the relay retries every 10 ms while it stays relaying, so a stop never needs the GUI
// thread. A zoom other than 100 % scales into a frame of this relay's own, reused between pulls:
// the producer's frame keeps the captured size.
class ProviderScreenChannel : public ProviderRelay, public IEncoder::IEventListener {
public:
    explicit ProviderScreenChannel(ProviderCommunicator* owner);
    ~ProviderScreenChannel() override;

    // GUI thread. Both return once the relay thread has moved on; neither needs the event loop.
    void startRelay();
    void stopRelay();

    void setProducer(IScreenProducer* source) { producer.store(source); }
    IScreenProducer* getProducer() const { return producer.load(); }
    void setUseBuildupScreen(bool use) { buildupScreen.store(use); }
    // Answer the next pull of either kind with a full screen. Any thread.
    void setFullScreenRequest(bool request) { fullScreenRequest.store(request); }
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
    // Capture with retries while relaying; null when given up.
    VideoFrame* capture(Array<QRect, int>* changes, int value, bool updates);
    long long nowSeconds() const;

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
    // A full-screen pull that came in the second of the last full screen waits for the next.
    bool fullScreenPending = false;
    unsigned char pendingSequence = 0;
    SecondsClock secondsClock;
};
