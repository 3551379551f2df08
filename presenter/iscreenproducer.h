#pragma once

#include "runtime/array.h"

#include <QRect>

#include <functional>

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

    // Change notices, from producers that hear of changes on the screen; the others say false and
    // 0, so that every update pull grabs and compares.
    virtual bool watchesChanges() { return false; }
    // Changes heard of so far; the last frame is up to date while this equals its own count.
    virtual unsigned long long changeCount() { return 0; }
    // The change count the last frame taken was grabbed at.
    virtual unsigned long long changeCountOfLastScreen() { return 0; }
    // Appends the frame rectangles that changed over the frames grabbed since the last call, up to
    // the last frame taken, and starts anew; false when that is not known, and then any pixel may
    // have changed. Producers that cannot tell keep the default.
    virtual bool takeChangedAreas(Array<QRect, int>&) { return false; }
    // Whether the next grab may read only the changed areas into the last frame, which the
    // caller vouches it left as grabbed (nothing painted into it); used up by that grab. Where
    // the producer cannot tell, or after a new size, place or monitor selection, the grab is
    // whole all the same. Producers that always grab whole keep the defaults. `alsoRead` (frame
    // pixels) is read anew by that grab and is told among its changed areas.
    virtual void allowPartialGrab(bool, const QRect& alsoRead = QRect()) { (void)alsoRead; }
    // Whether the last frame taken was read whole.
    virtual bool lastScreenGrabbedWhole() { return true; }
    // Called on any thread after a change notice; an empty function removes it. The call has
    // returned once no notice calls the old one any more.
    virtual void setChangeListener(std::function<void()>) {}
    // Waits up to `ms` for a grab asked for from another thread; wakes early when it is ready.
    virtual void waitForScreen(int ms);
};
