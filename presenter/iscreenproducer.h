#pragma once

#include "runtime/array.h"

#include <QRect>

class VideoFrame;

// The presenter's screen source as the screen thread sees it: frames on request, their size, and
// whether the picture size changed.
class IScreenProducer {
public:
    virtual ~IScreenProducer() = default;

    virtual bool initialize(bool flag) = 0;
    virtual void cleanup() = 0;
    // True when the picture size changed; a new frame of the new size is then on its way.
    virtual bool checkScreenResolution() = 0;
    virtual void enableLayeredWindows(bool enable) = 0;
    virtual int getScreenWidth() = 0;
    virtual int getScreenHeight() = 0;
    // A frame, or null while a grab asked for from another thread is still pending. The dirty
    // list and the value pass through untouched.
    virtual VideoFrame* captureScreen(Array<QRect, int>* dirty, int value) = 0;
    virtual VideoFrame* getLastScreen() = 0;
    virtual bool isExternalCapturerFailed() = 0;
    virtual bool isExternalCapturerUsed() { return false; }
};
