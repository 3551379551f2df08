/*
 * Declares a pure interface over screen grabbing. It covers setup and teardown, geometry of the
 * screens and the frame, the resolution check, and grabs of the whole screen or of a rectangle.
 */
#pragma once

#include "codec/videoframe.h"
#include "runtime/array.h"

#include <QRect>

// The process-wide grabber of the presenter's screen. It owns the one frame that every grab
// fills.
class IScreenCapturer {
public:
    // Virtual, so an implementation can be deleted through this interface.
    virtual ~IScreenCapturer() = default;

    virtual bool initialize(bool flag) = 0;
    virtual void cleanup() = 0;
    virtual void initializeIPC() = 0;
    virtual bool checkScreenResolution() = 0;
    virtual void enableLayeredWindows(bool enable) = 0;
    virtual int getScreenWidth() = 0;
    virtual int getScreenHeight() = 0;
    virtual int getPrimaryScreen() = 0;
    virtual bool isDriverAvailable() = 0;
    virtual QRect getScreenGeometry(int index) = 0;
    virtual QRect getFrameGeometry() = 0;
    virtual int getScreenCount() = 0;
    virtual VideoFrame* captureScreen(Array<QRect, int>* dirty, int value) = 0;
    virtual VideoFrame* getLastScreen() = 0;
    virtual void captureRect(VideoFrame* frame, int x, int y, int width, int height) = 0;
    virtual void captureRect(VideoFrame* frame, QRect* rect) = 0;
    // An overload taking the area as four ints, alongside the dirty list and value.
    virtual VideoFrame* captureScreen(int x, int y, int width, int height, Array<QRect, int>* dirty,
                                      int value) = 0;
    virtual bool isExternalCapturerFailed() const = 0;
    virtual bool isExternalCapturerUsed() const = 0;
    virtual bool isUsingRetina() const = 0;

protected:
    VideoFrame m_frame;
};
