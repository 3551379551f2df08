#include "platform/cursorsource.h"

#include "runtime/log.h"

#include <QColor>
#include <QString>

#include <cstdlib>
#include <mutex>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/extensions/Xfixes.h>

namespace platform {
namespace {

// One connection for every capturer of the process: each cursor object owns a capturer, and the
// viewer's shape cache makes many, so a connection each would use up the server's client slots.
class X11CursorSource : public CursorSource {
public:
    ~X11CursorSource() override { x11::closeDisplay(display); }

    bool read(Shape& shape) override {
        std::lock_guard<std::mutex> guard(lock);
        if (!open())
            return false;
        takeNotices(0);
        // Notices the server sent before it took the image are older than the image: only those
        // after it tell of a newer shape.
        const unsigned long request = NextRequest(display);
        XFixesCursorImage* image = XFixesGetCursorImage(display);
        const unsigned long seen = changes;
        takeNotices(request);
        if (!image)
            return false;
        shape.width = image->width;
        shape.height = image->height;
        shape.hotX = image->xhot;
        shape.hotY = image->yhot;
        shape.serial = seen;
        const size_t count = size_t(image->width) * image->height;
        shape.pixels.resize(count);
        for (size_t i = 0; i < count; ++i)
            shape.pixels[i] = fromXPixel(image->pixels[i]);
        XFree(image);
        return true;
    }

    unsigned long currentSerial() override {
        std::lock_guard<std::mutex> guard(lock);
        if (!display)
            return 0;
        takeNotices(0);
        return changes;
    }

    std::string name() const override {
        const char* display = std::getenv("DISPLAY");
        return std::string("the X display ") + (display && *display ? display : "(none)") +
               " through XFixes";
    }

private:
    // Opens the connection on first use and asks to be told of every change of the shape. A
    // display that cannot be reached is tried once: the pointer is read dozens of times a second.
    bool open() {
        if (display || tried)
            return display != nullptr;
        tried = true;
        display = x11::openDisplay(nullptr);
        if (!display)
            return false;
        int error = 0;
        if (!XFixesQueryExtension(display, &eventBase, &error)) {
            logWarning("The pointer shape cannot be read: the X server has no XFixes extension");
            x11::closeDisplay(display);
            display = nullptr;
            return false;
        }
        int major = 0, minor = 0;
        XFixesQueryVersion(display, &major, &minor);
        XFixesSelectCursorInput(display, DefaultRootWindow(display), XFixesDisplayCursorNotifyMask);
        x11::syncAndTakeError(display);
        return true;
    }

    // Counts the change notices queued so far that the server sent once it had handled request
    // `since`. The count, not the server's cursor serial, names a shape: the server answers a
    // shape shown for the first time with serial 0.
    void takeNotices(unsigned long since) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == eventBase + XFixesCursorNotify && event.xany.serial >= since)
                ++changes;
        }
    }

    std::mutex lock;
    Display* display = nullptr;
    bool tried = false;
    int eventBase = 0;
    // Starts at 1: 0 would mean the source cannot tell.
    unsigned long changes = 1;
};

}  // namespace

std::shared_ptr<CursorSource> CursorSource::x11() {
    static const std::shared_ptr<CursorSource> source = std::make_shared<X11CursorSource>();
    return source;
}

uint32_t CursorSource::fromXPixel(unsigned long pixel) {
    return qUnpremultiply(static_cast<QRgb>(pixel & 0xFFFFFFFFu));
}

}  // namespace platform
