/*
 * Backs the platform window functions on Linux with Qt window calls and, on X11, with EWMH hints
 * sent over a separate Xlib connection. A WId is mapped back to its QWindow by scanning the
 * application's windows. The sticky and above hints are written straight into the window's
 * properties before it is mapped, and are sent as client messages to the root window once it is.
 * The activation policy is only an atomic integer kept for callers. The full-screen check compares
 * each listed window's size with the primary screen's size from ScreenLayout, then looks up the
 * window's owner in the installed WindowList.
 */
#include "platform/windowhelpers.h"

#include "platform/desktopnotifier.h"
#include "platform/screenlayout.h"
#include "runtime/log.h"

#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <vector>

#include <unistd.h>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/Xatom.h>

namespace platform {
namespace {

// Holds 0, 1 or 2 as normalised by setMacActivationPolicy; being atomic, a read never sees a
// half-written store.
std::atomic<int> activationPolicy{0};

// Null gives null. Windows without a platform handle are skipped, because QWindow::winId() would
// create a native window for them.
QWindow* windowOf(WId view) {
    if (!view)
        return nullptr;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle() && window->winId() == view)
            return window;
    }
    return nullptr;
}

// One connection for the hints, opened on first use and kept for the life of the program.
Display* hintsDisplay() {
    // Any other Qt platform gets null before a connection is ever attempted.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    // Opened once; if the open fails, the null stays for the rest of the run and no later call
    // tries again.
    static Display* display = x11::openDisplay(nullptr);
    return display;
}

// Adds the states to the property of a window that is not mapped, keeping those already there.
void addStatesToProperty(Display* display, Window window, Atom property,
                         const std::vector<Atom>& states) {
    std::vector<Atom> all;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Reads up to 1024 items from offset 0. A missing property, or one of another type or format,
    // leaves `all` empty, so only the new states are written.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, XA_ATOM, &type, &format,
                           &count, &remaining, &data) == Success &&
        data) {
        if (type == XA_ATOM && format == 32) {
            // Xlib hands format-32 items back as unsigned long, whatever their wire size.
            const auto* atoms = reinterpret_cast<const unsigned long*>(data);
            all.assign(atoms, atoms + count);
        }
        XFree(data);
    }
    // Duplicates are skipped, so asking for sticky on a window that already has it keeps a single
    // copy.
    for (Atom state : states) {
        if (std::find(all.begin(), all.end(), state) == all.end())
            all.push_back(state);
    }
    // Replaces the whole list with the old states plus the new ones, so states set earlier
    // survive.
    XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(all.data()), int(all.size()));
}

// Asks the window manager to change a mapped window's property (EWMH root-window message).
void askWindowManager(Display* display, Window window, Atom message, long d0, long d1, long d2,
                      long d3) {
    // The window manager redirects the root window's substructure, so a message sent there with
    // these masks reaches it.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    event.xclient.data.l[0] = d0;
    event.xclient.data.l[1] = d1;
    event.xclient.data.l[2] = d2;
    event.xclient.data.l[3] = d3;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// The primary screen's size; a zero size without screens.
QSizeF mainScreenSize() {
    // -1 asks for the primary screen. With no screens the rectangle is invalid and 0x0 is
    // returned, so only zero-sized frames would match it.
    const QRect primary = ScreenLayout::instance()->screenGeometry(-1);
    return primary.isValid() ? QSizeF(primary.size()) : QSizeF(0, 0);
}

// The EWMH _NET_WM_DESKTOP value for every desktop; 1 is _NET_WM_STATE_ADD, and source 1 marks a
// normal application.
constexpr long kAllDesktops = 0xFFFFFFFF;
constexpr long kStateAdd = 1;
constexpr long kSourceApplication = 1;

} // namespace

int getMacActivationPolicyRegular() {
    return 0;
}
int getMacActivationPolicyAccessory() {
    return 1;
}
int getMacActivationPolicyProhibited() {
    return 2;
}

int getMacActivationPolicy() {
    return activationPolicy.load();
}

void setMacActivationPolicy(int policy) {
    // Any other value, for example -1 or 5, is stored as 0 (regular).
    const int wanted = policy == 2 || policy == 1 ? policy : 0;
    if (activationPolicy.load() != wanted)
        activationPolicy.store(wanted);
}

void mac_bringToFront(WId view) {
    if (QWindow* window = windowOf(view)) {
        window->raise();
        window->requestActivate();
    }
}

void mac_orderBack(WId view) {
    if (QWindow* window = windowOf(view))
        window->hide();
}

// Prefers the focus window, otherwise the first visible top-level window in Qt's order; with none
// visible, nothing is activated.
void mac_activateIgnoringOtherApps(bool activate) {
    if (!activate)
        return;
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) {
        for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
            if (candidate->isVisible()) {
                window = candidate;
                break;
            }
        }
    }
    if (window)
        window->requestActivate();
}

void set_mac_CollectionBehaviorActiveSpace(WId view, bool floating) {
    Display* display = view ? hintsDisplay() : nullptr;
    if (!display)
        return;
    const Window window = view;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom sticky = XInternAtom(display, "_NET_WM_STATE_STICKY", False);
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    const Atom desktop = XInternAtom(display, "_NET_WM_DESKTOP", False);

    // Drops errors recorded earlier, so the status checks below reflect only this call.
    x11::clearError(display);
    XWindowAttributes attributes;
    bool known = XGetWindowAttributes(display, window, &attributes);
    if (!known) {
        // A window Qt has just made may still wait in its connection's queue.
        x11::clearError(display);
        // Flushes Qt's own connection, so that a window Qt has just created exists on the server
        // before this second connection asks about it.
        QGuiApplication::sync();
        known = XGetWindowAttributes(display, window, &attributes);
    }
    if (!known) {
        x11::clearError(display);
        logDebug(QStringLiteral("Window hints: no window %1").arg(view));
        return;
    }
    // The window manager reads these properties when it starts managing the window; once the
    // window is mapped, state changes must go to the manager as client messages instead.
    if (attributes.map_state == IsUnmapped) {
        std::vector<Atom> states{sticky};
        if (floating)
            states.push_back(above);
        addStatesToProperty(display, window, state, states);
        // Format-32 data is passed to Xlib as longs, hence the unsigned long.
        const unsigned long all = static_cast<unsigned long>(kAllDesktops);
        XChangeProperty(display, window, desktop, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&all), 1);
    } else {
        // One message carries up to two states, in l[1] and l[2]; without floating, the second is
        // 0, meaning none.
        askWindowManager(display, window, state, kStateAdd, long(sticky),
                         floating ? long(above) : 0, kSourceApplication);
        askWindowManager(display, window, desktop, kAllDesktops, kSourceApplication, 0, 0);
    }
    // Waits for both requests. An X error, such as a window destroyed meanwhile, is only logged.
    if (int error = x11::syncAndTakeError(display))
        logDebug(QStringLiteral("Window hints: X error %1 for window %2").arg(error).arg(view));
}

bool translucentWindowsAvailable() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    Display* display = hintsDisplay();
    if (!display)
        return false;
    // For example, default screen 0 gives _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != 0;
}

bool is_mac_WindowFullScren(WId view) {
    const QWindow* window = windowOf(view);
    // The frame size, decorations included, must equal the primary screen's size exactly; the
    // position is not checked, so a 1920x1080 frame matches a 1920x1080 primary screen even on
    // another monitor.
    return window && QSizeF(window->frameGeometry().size()) == mainScreenSize();
}

void macNotificationMessage(const QString& text, const QString& title) {
    DesktopNotifier::notify(text, title);
}

bool mac_checkVESKPID(const WindowList::Entry& window) {
    return !window.ownerPid || *window.ownerPid == qint64(getpid());
}

bool mac_checkProhibitedPID(const WindowList::Entry& window, const WindowList& list) {
    if (!window.ownerPid)
        return true;
    // A pid found among no running application gives false; every application with that pid is
    // tried.
    for (const WindowList::Application& application : list.runningApplications()) {
        if (application.pid != *window.ownerPid)
            continue;
        const QString name = application.localizedName.toLower();
        // Each name must match whole, ignoring case; a longer name containing it does not match.
        if (name.compare(QLatin1String("keynote"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("microsoft powerpoint"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool mac_detectProhibitedFullScreen(const QSizeF& mainScreen, const WindowList& list) {
    const std::optional<QList<WindowList::Entry>> windows = list.onScreenWindows();
    // An absent list answers false; an empty one does too, through the loop.
    if (!windows)
        return false;
    for (const WindowList::Entry& window : *windows) {
        // Windows without bounds, or whose size differs from the main screen's even slightly, are
        // skipped.
        if (!window.bounds || window.bounds->size() != mainScreen)
            continue;
        // The window name is preferred, then the owner name, then an empty string.
        const QString name = window.windowName ? *window.windowName : window.ownerName.value_or(QString());
        // Windows without an owner pid are skipped here, so mac_checkProhibitedPID's true for
        // unknown owners never decides this result; our own windows and the one compared name are
        // skipped too.
        if (!window.ownerPid || *window.ownerPid == qint64(getpid()) ||
            name == QLatin1String("Dock"))
            continue;
        if (mac_checkProhibitedPID(window, list))
            return true;
    }
    return false;
}

bool mac_detectProhibitedFullScreen() {
    // Reads the installed list, which stays empty unless something else is installed, so this then
    // answers false.
    return mac_detectProhibitedFullScreen(mainScreenSize(), WindowList::installed());
}

} // namespace platform
