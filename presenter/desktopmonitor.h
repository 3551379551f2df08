#pragma once

#include "presenter/capturestruct.h"
#include "presenter/iscreenproducer.h"
#include "presenter/screencapturerbase.h"

#include <QObject>
#include <QSharedPointer>

#include <atomic>

// The presenter's screen source: the monitor list with a capture switch per monitor, the grab
// through the capturer's hand-over, blanking of switched-off monitors and the conversion between
// screen points and picture pixels. One shared instance per process, taken with getInstance and
// given back with releaseInstance.
//
// The picture covers the capture rectangle: the single switched-on monitor, the bounding
// rectangle of several, or the primary monitor when none is on. Picture pixel (0, 0) is that
// rectangle's top-left corner.
//
// Screens are read on the GUI thread only (at construction, on Qt's screen notices, on a change of
// the selection and when the capture timer refreshes its rectangle); the screen and control
// relays use the geometry stored then.
class DesktopMonitor : public QObject, public IScreenProducer {
    Q_OBJECT
public:
    ~DesktopMonitor() override;

    static QSharedPointer<DesktopMonitor> getInstance(bool flag);
    static void releaseInstance();

    bool initialize(bool flag) override;
    void cleanup() override;
    bool checkScreenResolution() override;
    void enableLayeredWindows(bool enable) override;
    int getScreenWidth() override;
    int getScreenHeight() override;
    VideoFrame* captureScreen(Array<QRect, int>* dirty, int value) override;
    VideoFrame* getLastScreen() override;
    bool isExternalCapturerFailed() override;
    bool isExternalCapturerUsed() override { return false; }
    bool watchesChanges() override { return m_capturerBase.watchesChanges(); }
    unsigned long long changeCount() override { return m_capturerBase.changeCount(); }
    unsigned long long changeCountOfLastScreen() override { return m_capturerBase.frameChangeCount(); }
    bool takeChangedAreas(Array<QRect, int>& areas) override { return m_capturerBase.takeChangedAreas(areas); }
    // Only while the monitor filter blanks nothing: its blank would stay where a part is not
    // read anew.
    void allowPartialGrab(bool allowed, const QRect& alsoRead = QRect()) override {
        m_capturerBase.allowPartialGrab(allowed && !m_blanked.load(), alsoRead);
    }
    bool lastScreenGrabbedWhole() override { return m_capturerBase.frameGrabbedWhole(); }
    void setChangeListener(std::function<void()> listener) override {
        m_capturerBase.setChangeListener(std::move(listener));
    }
    void waitForScreen(int ms) override { m_capturerBase.waitForFrame(ms); }

    int determineCaptureIndex();
    // Screen points to picture pixels, and back.
    void unmapFromScreenCoords(int& x, int& y);
    void mapToScreenCoords(int& x, int& y);
    bool isUsingRetina();
    void startCapturing();
    void stopCapturing();

    // The rectangle the picture covers, in screen points with its size in pixels, as the GUI
    // thread last read it (any thread).
    QRect getCaptureRect();

    // The colour of switched-off monitors; only the colour bits are kept, since a frame's top
    // byte must stay 0.
    void setFillColor(unsigned int colour);
    unsigned int fillColor() const { return m_fillColor.load(); }

    // The monitor list, for the selection panel and tests.
    CaptureStruct& captureStruct() { return m_captureStruct; }
    ScreenCapturerBase& capturerBase() { return m_capturerBase; }

public slots:
    void onCapturingChanged(int id);
    void onScreenCountChanged(int count);
    void onScreenResized(int index);

private:
    DesktopMonitor();
    void filterMonitors(VideoFrame* frame);
    QRect computeCaptureRect();

    ScreenCapturerBase m_capturerBase;
    std::atomic<VideoFrame*> m_lastScreen{nullptr};
    CaptureStruct m_captureStruct;
    std::atomic<unsigned int> m_fillColor{0x00000000};
    // The last frame taken had switched-off monitors blanked.
    std::atomic<bool> m_blanked{false};
    // The size of the last grab before anyone stretched the frame in place: the resolution check
    // compares with it, so a zoomed picture does not count as a new screen size.
    std::atomic<int> m_capturedWidth{0};
    std::atomic<int> m_capturedHeight{0};

    static QSharedPointer<DesktopMonitor> singleton;
    static int s_instancesCount;
};
