#pragma once

#include "platform/pointerwatch.h"
#include "presenter/providerrelay.h"
#include "presenter/remotecontrolplayer.h"
#include "presenter/viewerclicksthread.h"
#include "presenter/viewerclicksthreadcontroller.h"
#include "runtime/array.h"
#include "session/veskcursor.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class DesktopMonitor;
class PData;

namespace platform {
class InputInjector;
}

// One viewer's click, carried from the control thread to the GUI thread, where the click-pointer
// worker shows it.
class ViewerClickInfo : public QObject {
    Q_OBJECT
public:
    ViewerClickInfo(int x, int y, int participantId, const QString& name)
        : x(x), y(y), participantId(participantId), name(name) {}
    const int x;
    const int y;
    const int participantId;
    const QString name;
};

// The presenter's control relay: answers the viewers' requests on the session's CONTROL channel
// (mouse information 10, remote-control batches 24 with their acknowledgement 25, requests for
// control 26, control given back 28, click notices 66, the server's flush 81) and the pointer
// shapes asked for by module message 224; sends the presenter's own grant 22, stop 23 and
// refusal 27. Every packet is checked against its length before a field is read.
class ProviderControlChannel : public ProviderRelay, public RemoteControlPlayer::EventListener {
public:
    // Where playback and the pointer come from; each part left empty is this desktop's.
    struct Desktop {
        std::unique_ptr<platform::InputInjector> injector;
        // Picture pixels to a screen point, for playback.
        RemoteControlPlayer::ScreenMapping mapping;
        // The pointer's screen point now.
        std::function<QPoint()> pointer;
        // A screen point to picture pixels.
        std::function<QPoint(QPoint)> unmap;
        // Tells of the pointer's moves; without one a held request looks at the pointer on a
        // clock. This desktop's X11 watch when the pointer is this desktop's too.
        std::unique_ptr<platform::PointerWatch> watch;
    };

    ProviderControlChannel(ProviderCommunicator* owner, Desktop desktop);
    ~ProviderControlChannel() override;

    void run() override;

    // GUI thread.
    void startRelay();
    void stopRelay(bool wait);
    void startRemoteControl(int participantId);
    void stopRemoteControl();
    void denyRemoteControl(int participantId);

    void sendCommand(unsigned char code);
    void sendCommand(QSharedPointer<PData> packet);
    // One-byte packet [code] on the SCREEN channel; a packet goes to the recorder first.
    void sendScreenCommand(unsigned char code);
    void sendScreenCommand(QSharedPointer<PData> packet);
    void sendModuleMessage(unsigned char code, int participantId, const unsigned char* data,
                           int length);

    // Session thread: 224 is answered with the shape asked for, to the asker only.
    void onSysModuleMessage(int senderId, unsigned char code, const unsigned char* data,
                            int length);
    void onModuleMessage(int, unsigned char, const unsigned char*, int) {}

    bool onFilterRemoteControlClicks(int x, int y) override;
    bool isPaused() const;
    void cleanState();
    void setUsableDesktop(unsigned long long) {}

    // 0 none, 1 enable the hot keys, 2 disable them; served by the relay thread.
    void setHotkeyRequest(int request) {
        hotkeyRequest.store(request, std::memory_order_relaxed);
        wakeRelay();
    }
    void wakeRelay() override;
    // The participant who holds remote control; 0 nobody. Any thread.
    int getRemoteControlParticipant() const {
        return remoteControlParticipant.load(std::memory_order_relaxed);
    }
    // The position mouse information reports while paused, as a screen point; the controller
    // stores the pointer's when a pause begins. Reset to 0, 0 at start, stop and clean-up.
    void setPausePosition(int x, int y);

    // The longest hold of a mouse-information request whose answer would repeat the last one;
    // 0 answers every request at once, kIdleHold holds it as long as the session's idle limits
    // allow (the program's choice; 1 s unless set). Tests drive the hold's clock (milliseconds).
    static constexpr int kIdleHold = -1;
    void setHoldMillis(int ms) { holdMillis.store(ms); }
    void setHoldClock(std::function<long long()> clock) { millisClock = std::move(clock); }
    // Any thread: the next request is answered at once (a viewer joined and has no pointer yet).
    void answerNextPollAtOnce() { answerNextPoll.store(true); }
    // Requests held now (relay thread's count, for tests).
    int heldPollCount() const { return heldPolls; }

    RemoteControlPlayer& getPlayer() { return player; }
    // The shape mouse information starts from; the controller builds it before presenting,
    // while the relay idles.
    VeskCursor& getCursor() { return cursor; }
    QSharedPointer<ViewerClicksThread> pointerWorker() const { return worker; }

protected:
    void doStarting() override;
    void doRelay() override;
    void doStopping() override;

private:
    void serveHotkeyRequest();
    void onMouseInfo();
    // The answer to a mouse-information request as it would go out now.
    QByteArray mouseAnswer();
    void sendMouseAnswer(const QByteArray& answer);
    void serveHeldPolls();
    // The hold in milliseconds that kIdleHold stands for, or the one set.
    int holdLimitMillis() const;
    long long nowMillis() const;
    int waitMillis() const;
    // Whatever the relay serves ends its wait (a packet, a move heard of, a request, a pause, a
    // stop): a quiet relay wakes only for this bound.
    static constexpr int kQuietWaitMillis = 1000;
    void onBatch(const QSharedPointer<PData>& packet);
    void onAskRemoteControl(const PData& packet);
    void onRemoteControlStoppedByViewer();
    void onViewerClick(const PData& packet);
    void onFlush(const PData& packet);
    void sendIdCommand(unsigned char code, int participantId);

    std::atomic<int> hotkeyRequest{0};
    ViewerClicksThreadController workerController;
    QSharedPointer<ViewerClicksThread> worker;
    Array<unsigned char, int> answerBuffer{1000};
    // Written by the relay thread on every mouse-information request; module 224 has a cursor of
    // its own on the session thread.
    VeskCursor cursor;
    std::atomic<long long> pausePosition{0};
    std::atomic<int> remoteControlParticipant{0};
    // Held when playback or the pointer is mapped through the shared desktop monitor.
    QSharedPointer<DesktopMonitor> monitor;
    RemoteControlPlayer player;
    std::function<QPoint()> pointer;
    std::function<QPoint(QPoint)> unmap;

    // How often a held request looks at the pointer again: the rate at which a viewer polled an
    // unchanged pointer before (its 30 ms pause). With a watch, only after a notice of a move,
    // and no sooner than this after the last look.
    static constexpr int kSampleMillis = 30;
    // The shortest idle hold, and how long before a ping would fall due an idle hold ends.
    static constexpr int kLeastIdleHoldMillis = 1000;
    static constexpr int kIdleMarginMillis = 1000;
    std::unique_ptr<platform::PointerWatch> watch;
    // The watch's count read before the last look at the pointer.
    unsigned long long lookedAtChanges = 0;
    // A look is due: a move was heard of since the last look, or no watch tells of them.
    bool moveHeard() const;
    std::atomic<int> holdMillis{1000};
    std::function<long long()> millisClock;
    std::atomic<bool> answerNextPoll{true};
    QByteArray lastMouseAnswer;
    std::atomic<int> heldPolls{0};
    long long heldSince = 0;
    long long nextSample = 0;
};
