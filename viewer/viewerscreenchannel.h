#pragma once

#include "codec/griddecoder.h"
#include "session/pdata.h"
#include "viewer/viewerrelay.h"

#include <QSharedPointer>

#include <atomic>
#include <cstdint>

class IDecoderListener;

// The viewer's screen relay: pulls the presenter's screen over the session's screen channel, one
// pull outstanding at a time, and decodes every answer straight into the view. The next pull
// leaves when the last chunk of a picture arrives, before that chunk is decoded, so the presenter
// encodes while the viewer decodes. Pause answers become the view's pause overlay; a full screen
// is asked for again after a quiet spell or a re-established channel.
class ViewerScreenChannel : public ViewerRelay {
public:
    // The pacing of the relay; tests and the fuzz target shorten it.
    struct Timing {
        // Nothing received for this long: ask for a full screen again.
        int noDataTimeoutMs = 10000;
        // After a pause answer, before the next pull.
        int pauseRetryMs = 300;
    };

    ViewerScreenChannel();

    void startRelay();
    // Always waits until the relay is idle.
    void stopRelay();

    void setDecoderListener(IDecoderListener* listener) { decoder.setListener(listener); }
    GridDecoder& getDecoder() { return decoder; }
    void setTiming(const Timing& timing) { this->timing = timing; }

    // The next pull asks for the whole screen (any thread).
    void setForcedFullScreen() { forcedFullScreen = true; }
    bool isForcedFullScreen() const { return forcedFullScreen.load(); }

    // Sends one pull; a pull for updates becomes a full screen while one is due.
    void sendRequest(unsigned char code, int unused = 0);
    // A pause answer's payload (from the kind character on), `length` bytes at most.
    void onPause(const unsigned char* payload, int length);
    void onScreenInfoReceived(QSharedPointer<PData> packet);
    void onUpdateReceived(QSharedPointer<PData> packet);
    void updateScreenExpireTime();
    void cleanDebugColorization() {}

    // Relay thread: what one received packet does. Public so that a caller without the thread
    // (the fuzz target) can drive it after the relay's start sequence.
    void onPacket(QSharedPointer<PData> packet);

protected:
    void doRelay() override;
    void wakeWait() override;

private:
    // The start of a relay run: the view told, the decoder reset, the first full-screen pull.
    void beginRelay();
    void decodeChunk(const PData& packet);
    void pictureReceived();
    // The view is redrawn once a pause that covered it is over.
    void redrawIfLive();
    // The wait after a pause answer: further pause answers are taken into it; the first other
    // packet ends it and is returned (null when the wait ran out).
    QSharedPointer<PData> waitAfterPause();

    std::atomic<bool> forcedFullScreen{false};
    bool redrawPending = false;
    Timing timing;
    // Monotonic ms; wall-clock seconds would jump with the system time.
    int64_t noDataDeadline = 0;
    unsigned char sequence = 0;
    GridDecoder decoder;
    // Of the current relay run: a screen info arrived, the listener heard of a picture.
    bool screenInfoReceived = false;
    bool firstPictureReported = false;
};
