#pragma once

#include "presenter/iscreencapturer.h"

#include <QSharedPointer>

#include <functional>

#include <memory>

namespace platform {
class ScreenGrabber;
class ScreenLayout;
}  // namespace platform

// Grabs rectangles of the screen into its frame through the platform's grabber and reads the
// monitors from the screen layout. A failed grab still gives a frame: it carries a red warning
// text, so viewers see that something is wrong instead of a frozen picture.
class ScreenCapturer : public IScreenCapturer {
public:
    ~ScreenCapturer() override;

    // A counted shared instance: the first take makes it and runs initialize(flag); the last
    // release lets it go.
    static QSharedPointer<ScreenCapturer> getInstance(bool flag);
    static void releaseInstance();

    bool initialize(bool flag) override;
    void cleanup() override {}
    void initializeIPC() override {}
    bool checkScreenResolution() override;
    void enableLayeredWindows(bool) override {}
    int getScreenWidth() override { return m_screenWidth; }
    int getScreenHeight() override { return m_screenHeight; }
    int getPrimaryScreen() override;
    bool isDriverAvailable() override { return false; }
    QRect getScreenGeometry(int index) override;
    QRect getFrameGeometry() override;
    int getScreenCount() override;
    // The whole desktop.
    VideoFrame* captureScreen(Array<QRect, int>* dirty, int value) override;
    VideoFrame* getLastScreen() override { return &m_frame; }
    void captureRect(VideoFrame*, int, int, int, int) override {}
    void captureRect(VideoFrame*, QRect*) override {}
    VideoFrame* captureScreen(int x, int y, int width, int height, Array<QRect, int>* dirty,
                              int value) override;
    // Like captureScreen of the rectangle, but into a frame that still holds the last grab of
    // the same rectangle, untouched since: only the areas the grabber's notices name are read
    // anew (all of it when they cannot tell, or after anything that makes captureScreen's
    // changed areas unknown). The caller vouches that no one painted into the frame.
    // `alsoRead` (frame pixels) is read anew beside those areas.
    VideoFrame* captureChangedParts(const QRect& rect, const QRect& alsoRead = QRect());
    // Whether the last grab read the whole rectangle.
    bool lastGrabWasWhole() const { return m_lastGrabWhole; }
    bool isExternalCapturerFailed() const override { return false; }
    bool isExternalCapturerUsed() const override { return false; }
    bool isUsingRetina() const override;

    void setUseVideoMirrorDriver(bool flag);

    // The grabber's change notices (see platform::ScreenGrabber); the listener is called on the
    // grabbing thread.
    bool watchesChanges() const;
    unsigned long long changeCount() const;
    unsigned long long changeCountAtLastGrab() const;
    void setChangeListener(std::function<void()> listener);
    // Appends the frame's rectangles that changed between the grab before the last one and the
    // last one (frame coordinates); false when that is not known: a grabber without notices, a
    // failed grab, a new size or a new place of the grabbed rectangle.
    bool changedAreasOfLastGrab(QVector<QRect>& areas) const;

    static constexpr const char* kWarningText =
        "There is an issue with your video system. Contact the support.";
    static constexpr unsigned int kWarningColor = 0xFF0000;

private:
    ScreenCapturer();
    QRect scaled(QRect rect) const;
    VideoFrame* capture(int x, int y, int width, int height, bool changedPartsOnly,
                        const QRect& alsoRead = QRect());
    void drawWarning();

    // Whether the last grab can tell its changed areas, and the rectangle it grabbed.
    bool m_lastGrabComparable = false;
    QRect m_lastGrabRect;
    bool m_lastGrabWhole = true;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    std::unique_ptr<platform::ScreenGrabber> m_grabber;
    QSharedPointer<platform::ScreenLayout> m_layout;

    static QSharedPointer<ScreenCapturer> singleton;
    static int s_instancesCount;
};
