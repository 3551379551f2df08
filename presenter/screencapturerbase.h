#pragma once

#include "runtime/array.h"

#include <QObject>
#include <QRect>
#include <QSharedPointer>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class QThread;
class QTimer;
class ScreenCapturer;
class VideoFrame;

// Grabs on the GUI thread for whichever thread asks. The thread that created it grabs at once;
// any other thread places a request, which the GUI thread fulfils as its next event while
// capturing (a slow timer only backs that up), and takes the frame on a later call, waiting
// for it with waitForFrame. Two flags carry the hand-over: the frame's pixels written before the
// ready mark are seen by the thread that sees the mark. The grabber's change notices pass through
// to one listener, with the change count each frame was grabbed at.
class ScreenCapturerBase : public QObject {
    Q_OBJECT
public:
    ScreenCapturerBase();
    ~ScreenCapturerBase() override;

    bool initialize(bool flag);
    void cleanup();
    // index is the single monitor to grab, -1 for several or none; a change refreshes the
    // capture rectangle before the next grab.
    VideoFrame* captureScreen(int index, Array<QRect, int>* dirty, int value);
    void enableLayeredWindows(bool enable);
    bool layeredWindows() const { return m_layeredWindows; }

    void captureRect(VideoFrame* frame, int x, int y, int width, int height);
    void captureRect(VideoFrame* frame, QRect* rect);
    QRect getScreenGeometry(int index);
    QRect getFrameGeometry();
    int getScreenCount();
    int getPrimaryScreen();
    bool isUsingRetina();
    bool isExternalCapturerFailed();

    // Where the rectangle to grab comes from when it is refreshed; the primary screen without
    // one. The desktop monitor gives the rectangle of its enabled monitors.
    void setCaptureRectSource(std::function<QRect()> source);
    // The rectangle the grabs use (GUI thread).
    QRect currentCaptureRect() const { return m_captureRect; }

    void startCapturing();
    void stopCapturing();
    bool isCapturing() const;
    bool isCaptureRequested() const { return m_captureRequested.load(std::memory_order_acquire); }
    // Another thread: waits up to `ms` until a requested frame is ready.
    void waitForFrame(int ms);

    bool watchesChanges() const;
    unsigned long long changeCount() const;
    // The change count of the frame last grabbed.
    unsigned long long frameChangeCount() const { return m_frameChangeCount.load(std::memory_order_acquire); }
    // Any thread; called on the GUI thread after each change notice.
    void setChangeListener(std::function<void()> listener);
    // Any thread: appends the frame rectangles that changed over the grabs since the last take,
    // up to the frame last grabbed, and starts anew; false when some grab among them could not
    // tell (then any pixel may have changed).
    bool takeChangedAreas(Array<QRect, int>& areas);
    bool isFrameReady() const { return m_frameReady.load(std::memory_order_acquire); }
    // Any thread: whether the next grab may read only the changed parts into the frame, which
    // the caller vouches it left as grabbed. Used up by the next grab, whoever asks for it; a
    // new capture rectangle or monitor selection makes that grab whole all the same.
    // `alsoRead` (frame pixels) is read beside the changed areas by that grab, and counts among
    // the areas it tells.
    void allowPartialGrab(bool allowed, const QRect& alsoRead = QRect()) {
        {
            std::lock_guard<std::mutex> guard(m_areasLock);
            m_alsoRead = alsoRead;
        }
        m_partialGrabAllowed.store(allowed);
    }
    // Whether the frame last grabbed was read whole.
    bool frameGrabbedWhole() const { return m_frameGrabbedWhole.load(std::memory_order_acquire); }

public slots:
    void onResolutionChanged(int screen = 0);
    void timerCaptureEvent();

private:
    void refreshCaptureRect();
    VideoFrame* grab();
    void onScreenChanged();

    QSharedPointer<ScreenCapturer> m_screenCapturer;
    std::atomic<VideoFrame*> m_frame{nullptr};
    QThread* m_ownerThread;
    std::atomic<int> m_captureIndex;
    QTimer* m_captureTimer;
    std::atomic<bool> m_captureRequested{false};
    std::atomic<bool> m_frameReady{false};
    bool m_layeredWindows = false;
    std::atomic<bool> m_geometryDirty{false};
    QRect m_captureRect;
    std::function<QRect()> m_captureRectSource;
    static constexpr int kBackupMillis = 250;
    std::atomic<bool> m_capturing{false};
    std::atomic<unsigned long long> m_frameChangeCount{0};
    std::atomic<bool> m_partialGrabAllowed{false};
    // Under m_areasLock: read beside the changed areas by the next partial grab.
    QRect m_alsoRead;
    std::atomic<bool> m_frameGrabbedWhole{true};
    // GUI thread: the rectangle was refreshed since the last grab.
    bool m_wholeGrabDue = true;
    std::mutex m_readyLock;
    std::condition_variable m_readyCondition;
    std::mutex m_listenerLock;
    // The areas of the grabs not taken yet; past kMostAreas they count as unknown.
    static constexpr int kMostAreas = 256;
    std::mutex m_areasLock;
    QVector<QRect> m_changedAreas;
    bool m_changedAreasKnown = false;
    std::function<void()> m_changeListener;
};
