/*
 * Keeps one Xlib error handler for the process, which records the last error code of each display
 * connection in a map under a mutex. Callers check a request with clearError, the request, then
 * syncAndTakeError, and the process does not end. When a connection loses its server, the handler
 * from setDisplayLostHandler runs, then the process ends at once.
 */
#include "x11support.h"

#include "runtime/log.h"

#include <QString>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

// Xlib's macros (None, Bool, CursorShape...) clash with Qt's names: X11 headers come last.
#include "x11display.h"

namespace platform {
namespace {

std::mutex errorsLock;
// Only the latest code per display is kept: two errors before a read leave the second.
std::unordered_map<Display*, int> lastErrors;

int recordError(Display* display, XErrorEvent* event) {
    {
        std::lock_guard<std::mutex> guard(errorsLock);
        lastErrors[display] = event->error_code;
    }
    // No Xlib call here: the handler runs inside Xlib with the display locked.
    logDebug(QString::asprintf("X11 error %d of request %d.%d", int(event->error_code),
                               int(event->request_code), int(event->minor_code)));
    // Xlib ignores this return value.
    return 0;
}

std::atomic<void (*)()> displayLost{nullptr};

int onConnectionLost(Display*) {
    logWarning("The X server went away");
    if (void (*const handler)() = displayLost.load())
        handler();
    // _Exit skips atexit handlers and static destructors, which other threads may still be using.
    std::_Exit(1);
}

}  // namespace

void setDisplayLostHandler(void (*handler)()) { displayLost.store(handler); }

void initX11Threads() {
    static std::once_flag once;
    std::call_once(once, [] { XInitThreads(); });
}

void installX11ErrorHandler() {
    // XSetErrorHandler is a plain store under Xlib's global lock; setting it again is harmless.
    XErrorHandler previous = XSetErrorHandler(recordError);
    if (previous != recordError && previous != nullptr)
        logDebug("X11 error handler installed");
    // The I/O handler goes in only once a display-lost handler is set; until then Xlib keeps its
    // own.
    if (displayLost.load())
        XSetIOErrorHandler(onConnectionLost);
}

namespace x11 {

Display* openDisplay(const char* name) {
    installX11ErrorHandler();
    // A null name makes Xlib use the DISPLAY environment variable.
    Display* display = XOpenDisplay(name && *name ? name : nullptr);
    if (!display)
        logWarning(QStringLiteral("Cannot open X display \"%1\"")
                       .arg(QString::fromLocal8Bit(name && *name ? name : qgetenv("DISPLAY").constData())));
    return display;
}

void closeDisplay(Display* display) {
    if (!display)
        return;
    // The entry is dropped first, so a later connection given the same address starts with no
    // stale code.
    clearError(display);
    XCloseDisplay(display);
}

int lastError(Display* display) {
    std::lock_guard<std::mutex> guard(errorsLock);
    auto it = lastErrors.find(display);
    return it == lastErrors.end() ? 0 : it->second;
}

void clearError(Display* display) {
    std::lock_guard<std::mutex> guard(errorsLock);
    lastErrors.erase(display);
}

int syncAndTakeError(Display* display) {
    // XSync waits until the server has answered every earlier request, so their errors reach
    // recordError before the lock is taken. A failed XShmAttach is returned once, and a second
    // call then returns 0.
    XSync(display, False);
    std::lock_guard<std::mutex> guard(errorsLock);
    auto it = lastErrors.find(display);
    if (it == lastErrors.end())
        return 0;
    int code = it->second;
    lastErrors.erase(it);
    return code;
}

}  // namespace x11
}  // namespace platform
