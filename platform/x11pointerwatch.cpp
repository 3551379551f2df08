#include "platform/pointerwatch.h"

#include "runtime/log.h"

#include <thread>

#include <cerrno>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xfixes.h>

namespace platform {
namespace {

class X11PointerWatch : public PointerWatch {
public:
    ~X11PointerWatch() override {
        if (m_thread.joinable()) {
            const uint64_t one = 1;
            if (::write(m_stop, &one, sizeof one) < 0)
                logWarning("X11PointerWatch: the stop could not be signalled");
            m_thread.join();
        }
        if (m_stop >= 0)
            ::close(m_stop);
        x11::closeDisplay(m_display);
    }

    bool open(const char* displayName) {
        m_display = x11::openDisplay(displayName);
        if (!m_display)
            return false;
        int event = 0, error = 0;
        if (!XQueryExtension(m_display, "XInputExtension", &m_xiOpcode, &event, &error))
            return false;
        int major = 2, minor = 0;
        if (XIQueryVersion(m_display, &major, &minor) != Success)
            return false;
        if (!XFixesQueryExtension(m_display, &m_fixesEvents, &error))
            return false;
        XFixesQueryVersion(m_display, &major, &minor);
        const Window root = DefaultRootWindow(m_display);
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawMotion);
        XIEventMask mask;
        mask.deviceid = XIAllMasterDevices;
        mask.mask_len = sizeof bits;
        mask.mask = bits;
        x11::clearError(m_display);
        XISelectEvents(m_display, root, &mask, 1);
        XFixesSelectCursorInput(m_display, root, XFixesDisplayCursorNotifyMask);
        if (x11::syncAndTakeError(m_display))
            return false;
        m_stop = eventfd(0, EFD_CLOEXEC);
        if (m_stop < 0)
            return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }

private:
    void run() {
        pollfd fds[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_stop, POLLIN, 0}};
        for (;;) {
            // Events already read into Xlib's queue would not make the socket readable.
            bool moved = false;
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if ((event.type == GenericEvent && event.xcookie.extension == m_xiOpcode) ||
                    event.type == m_fixesEvents + XFixesCursorNotify)
                    moved = true;
            }
            if (moved)
                notice();
            fds[0].revents = fds[1].revents = 0;
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            if (fds[0].revents & (POLLERR | POLLHUP))
                return;
        }
    }

    Display* m_display = nullptr;
    int m_xiOpcode = 0;
    int m_fixesEvents = 0;
    int m_stop = -1;
    std::thread m_thread;
};

}  // namespace

std::unique_ptr<PointerWatch> PointerWatch::x11(const char* displayName) {
    auto watch = std::make_unique<X11PointerWatch>();
    if (!watch->open(displayName)) {
        logWarning("The pointer's moves cannot be heard of: it is looked at on a clock instead");
        return nullptr;
    }
    return watch;
}

}  // namespace platform
