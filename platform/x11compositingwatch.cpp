#include "platform/compositingwatch.h"

#include "platform/windowhelpers.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/extensions/Xfixes.h>

namespace platform {
namespace {

class X11CompositingWatch : public CompositingWatch {
public:
    ~X11CompositingWatch() override {
        notifier.reset();
        x11::closeDisplay(display);
    }

    bool open(const char* displayName) {
        display = x11::openDisplay(displayName);
        if (!display)
            return false;
        int error = 0;
        if (!XFixesQueryExtension(display, &fixesEvents, &error))
            return false;
        int major = 5, minor = 0;
        XFixesQueryVersion(display, &major, &minor);
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
        selection = XInternAtom(display, name.constData(), False);
        x11::clearError(display);
        XFixesSelectSelectionInput(display, DefaultRootWindow(display), selection,
                                   XFixesSetSelectionOwnerNotifyMask |
                                       XFixesSelectionWindowDestroyNotifyMask |
                                       XFixesSelectionClientCloseNotifyMask);
        if (x11::syncAndTakeError(display))
            return false;
        last = owned();
        notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(display),
                                                     QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this] { readNotices(); });
        return true;
    }

    bool composited() const override {
        const bool now = owned();
        // Waiting for the reply may have read notices into Xlib's queue, where the socket no
        // longer shows them.
        if (XEventsQueued(display, QueuedAlready) > 0) {
            auto* self = const_cast<X11CompositingWatch*>(this);
            QTimer::singleShot(0, self, [self] { self->readNotices(); });
        }
        return now;
    }

private:
    bool owned() const { return XGetSelectionOwner(display, selection) != 0; }

    void readNotices() {
        bool heard = false;
        // Xlib may read events into its queue while it waits for a reply, and those never make
        // the socket readable again: the queue is emptied until nothing is left in it.
        bool now = last;
        do {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == fixesEvents + XFixesSelectionNotify)
                    heard = true;
            }
            if (heard) {
                now = owned();
                heard = false;
            }
        } while (XEventsQueued(display, QueuedAlready) > 0);
        // Told after the reading: a handler may serve events meanwhile and come here again.
        if (now != last)
            emit compositingChanged(last = now);
    }

    Display* display = nullptr;
    int fixesEvents = 0;
    Atom selection = 0;
    bool last = false;
    std::unique_ptr<QSocketNotifier> notifier;
};

}  // namespace

std::unique_ptr<CompositingWatch> CompositingWatch::x11(const char* displayName) {
    auto watch = std::make_unique<X11CompositingWatch>();
    if (!watch->open(displayName))
        return nullptr;
    return watch;
}

}  // namespace platform
