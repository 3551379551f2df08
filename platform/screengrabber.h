#pragma once

#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

namespace platform {

// Reads the screen's pixels. Set up once for the screen, then asked for rectangles: each grab
// fills width x height pixels 0x00RRGGBB, top row first, whatever the display's own pixel format.
// All calls come from one thread (the GUI thread).
class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;

    // (Re)does the set-up for the screen's current size and format; false when grabbing is not
    // possible (no display), after which every grab fails until a later set-up succeeds.
    virtual bool initialize() = 0;
    // Fills destination with the rectangle's pixels (the rectangle in pixels, its origin in
    // screen points); false when it cannot, leaving the destination as it was.
    virtual bool grabDisplayRect(const QRect& rect, unsigned int* destination) = 0;
    // True when the screen has twice as many pixels as points. Never on X11.
    virtual bool isUsingRetina() const = 0;
    virtual bool isReady() const = 0;

    // Change notices, from grabbers that hear of changes on the screen (the X server's damage
    // reports on X11); others say false, and then every grab has to be compared in full.
    virtual bool watchesChanges() const { return false; }
    // Changes heard of so far. A grab made when the count was n shows every change that the
    // count had reached n for; a later change raises the count beyond n.
    virtual unsigned long long changeCount() const { return 0; }
    // The count a grab read right before it started.
    virtual unsigned long long changeCountAtLastGrab() const { return 0; }
    // Appends the screen rectangles the notices said changed between the grab before the last
    // one and the start of the last one; false when the grabber cannot tell (then any pixel may
    // have changed). A grabber that hears of changes can tell from its second grab on.
    virtual bool changedAreasOfLastGrab(QVector<QRect>&) const { return false; }
    // A grab like grabDisplayRect into a destination that still holds this grabber's last grab
    // of the same rectangle: only the areas the notices name since that grab are read anew, and
    // `alsoRead` (screen points, clipped to the rectangle) beside them, so that a caller can look
    // at parts the notices did not name. Where the notices cannot tell, the whole rectangle is
    // read; `whole` says which it was.
    virtual bool grabChangedParts(const QRect& rect, unsigned int* destination, bool& whole,
                                  const QRect& alsoRead = QRect()) {
        (void)alsoRead;
        whole = true;
        return grabDisplayRect(rect, destination);
    }
    // Called after each new change notice, on the grabbing thread; set once after creation.
    void setChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }

    using Factory = std::function<std::unique_ptr<ScreenGrabber>()>;
    // The process's grabber: an X11 grabber on the default display unless a factory was set.
    static std::unique_ptr<ScreenGrabber> create();
    // Makes create() use the factory (tests); an empty factory returns to the X11 grabber.
    static void setFactory(Factory factory);

protected:
    void notifyChange() const {
        if (m_changeListener)
            m_changeListener();
    }

private:
    std::function<void()> m_changeListener;
};

}  // namespace platform
