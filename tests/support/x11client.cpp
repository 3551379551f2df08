/*
 * Drives an X display the way a separate client would, for tests: it fakes key, button and pointer
 * input through the XTest extension, holds key grabs and maps override-redirect windows, and it
 * reads back the window tree, window properties, geometry and the screen's pixels. Every method
 * works on one connection, which the constructor opens and the destructor closes; the class keeps
 * it as an untyped pointer and asDisplay casts it back. Input and change calls end with XSync, so
 * the server has processed them when the call returns. Query calls share readWindowProperty and
 * collectWindows and clear the connection's recorded error afterwards.
 */
#include "tests/support/x11client.h"

#include "platform/x11display.h"

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XTest.h>

namespace {

// Casts the untyped handle kept in the class back to Xlib's Display; the header stores it as void*
// so that it names no X11 type.
Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

// A window's property as the server holds it: its type, and its bytes (format 8) or its items
// (format 32, which Xlib hands over as longs). Empty when the window or the property is gone.
struct WindowProperty {
    // Atom 0 is None, which is also the type the server reports when the property does not exist.
    Atom type = 0;
    QByteArray bytes;
    std::vector<unsigned long> items;
};

// Asks for at most 1<<16 32-bit units (262144 bytes) from offset 0, of any type, without deleting
// them. A property of format 16 fills neither bytes nor items, so only its type is kept.
WindowProperty readWindowProperty(Display* d, Window window, Atom name) {
    WindowProperty property;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, name, 0, 1 << 16, False, AnyPropertyType, &property.type,
                           &format, &count, &remaining, &data) != Success)
        return WindowProperty();
    if (data) {
        // count is in items of the property's format: for format 8 it is a byte count, and for
        // format 32 it is the number of longs.
        if (format == 8)
            property.bytes = QByteArray(reinterpret_cast<const char*>(data), int(count));
        else if (format == 32)
            property.items.assign(reinterpret_cast<const unsigned long*>(data),
                                  reinterpret_cast<const unsigned long*>(data) + count);
        // Xlib allocates the reply data and leaves freeing it to the caller.
        XFree(data);
    }
    return property;
}

// Every child of `parent` first, then the children of each child in turn. A window that is not
// viewable has none below it that is.
void collectWindows(Display* d, Window parent, bool viewableOnly, std::vector<unsigned long>& found) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // When the window has gone, XQueryTree fails and this branch of the search ends with nothing
    // added.
    if (!XQueryTree(d, parent, &root, &up, &children, &count))
        return;
    std::vector<Window> below;
    // XQueryTree lists children in stacking order, bottom-most first, so `found` keeps that order
    // within each group of siblings.
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Without viewableOnly no attributes are fetched. With it, a child whose attributes cannot
        // be read because it went is left out, together with everything below it.
        if (!viewableOnly ||
            (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable))
            below.push_back(children[i]);
    }
    if (children)
        XFree(children);
    // Siblings are appended before any of their descendants, and then each child's subtree follows
    // in turn. For a root with children A and B, where A has a child A1, the result is A, B, A1.
    found.insert(found.end(), below.begin(), below.end());
    for (Window child : below)
        collectWindows(d, child, viewableOnly, found);
}

}  // namespace

X11Client::X11Client(const QString& name) {
    const QByteArray local = name.toLocal8Bit();
    // An empty name passes nullptr, which makes Xlib use the DISPLAY environment variable.
    display = platform::x11::openDisplay(local.isEmpty() ? nullptr : local.constData());
}

X11Client::~X11Client() {
    platform::x11::closeDisplay(asDisplay(display));
}

void X11Client::type(const QStringList& modifierKeys, const QString& key) {
    Display* d = asDisplay(display);
    auto code = [d](const QString& name) {
        return XKeysymToKeycode(d, XStringToKeysym(name.toLatin1().constData()));
    };
    // Modifiers go down in list order and come up in reverse. For {"Control_L", "Shift_L"} and
    // "a", the server sees Control down, Shift down, a down, a up, Shift up, Control up.
    for (const QString& modifier : modifierKeys)
        XTestFakeKeyEvent(d, code(modifier), True, CurrentTime);
    XTestFakeKeyEvent(d, code(key), True, CurrentTime);
    XTestFakeKeyEvent(d, code(key), False, CurrentTime);
    for (auto it = modifierKeys.crbegin(); it != modifierKeys.crend(); ++it)
        XTestFakeKeyEvent(d, code(*it), False, CurrentTime);
    XSync(d, False);
}

bool X11Client::grabKey(unsigned int modifiers, const QString& key) {
    Display* d = asDisplay(display);
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(key.toLatin1().constData()));
    // The recorded error is cleared first, so syncAndTakeError reports only what these four grabs
    // caused.
    platform::x11::clearError(d);
    // A passive grab matches its modifiers exactly, so each combination with Lock (Caps Lock) and
    // Mod2 (Num Lock) needs a grab of its own.
    for (unsigned int extra : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
        XGrabKey(d, code, modifiers | extra, DefaultRootWindow(d), False, GrabModeAsync,
                 GrabModeAsync);
    // True only when none of the grabs drew an error, such as BadAccess when another client
    // already holds the combination.
    return platform::x11::syncAndTakeError(d) == 0;
}

void X11Client::showWindowWithCursor(int x, int y, int width, int height, unsigned int shape) {
    Display* d = asDisplay(display);
    XSetWindowAttributes attributes{};
    // override_redirect keeps a window manager from reparenting or placing the window, so it
    // appears at x, y exactly as given.
    attributes.override_redirect = True;
    attributes.cursor = XCreateFontCursor(d, shape);
    const Window window =
        XCreateWindow(d, DefaultRootWindow(d), x, y, width, height, 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWCursor, &attributes);
    // Mapped raised so it stacks above the others; the pointer over it then shows the cursor
    // font's `shape`.
    XMapRaised(d, window);
    XSync(d, False);
}

void X11Client::movePointer(int x, int y) {
    Display* d = asDisplay(display);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XSync(d, False);
}

void X11Client::setWindowStates(unsigned long window, const QStringList& states) {
    Display* d = asDisplay(display);
    std::vector<Atom> atoms;
    for (const QString& state : states)
        atoms.push_back(XInternAtom(d, state.toLatin1().constData(), False));
    // PropModeReplace writes the atoms as the whole list, 32 bits each. An empty `states` leaves
    // the property present with no items. XInternAtom with False creates any atom the server does
    // not know yet.
    XChangeProperty(d, static_cast<Window>(window), XInternAtom(d, "_NET_WM_STATE", False),
                    XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
    XSync(d, False);
}

void X11Client::pressKey(const QString& key) {
    Display* d = asDisplay(display);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, XStringToKeysym(key.toLatin1().constData())), True,
                      CurrentTime);
    XSync(d, False);
}

void X11Client::releaseKey(const QString& key) {
    Display* d = asDisplay(display);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, XStringToKeysym(key.toLatin1().constData())), False,
                      CurrentTime);
    XSync(d, False);
}

void X11Client::pressButton(unsigned int button) {
    Display* d = asDisplay(display);
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XSync(d, False);
}

void X11Client::releaseButton(unsigned int button) {
    Display* d = asDisplay(display);
    XTestFakeButtonEvent(d, button, False, CurrentTime);
    XSync(d, False);
}

void X11Client::click(unsigned int button) {
    pressButton(button);
    releaseButton(button);
}

void X11Client::click(int x, int y, unsigned int button) {
    movePointer(x, y);
    click(button);
}

QImage X11Client::grabScreen() {
    Display* d = asDisplay(display);
    const int screen = DefaultScreen(d);
    const int width = DisplayWidth(d, screen);
    const int height = DisplayHeight(d, screen);
    // Reads the whole root window in ZPixmap form; a failed read returns a null QImage.
    XImage* image = XGetImage(d, RootWindow(d, screen), 0, 0, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
    if (!image)
        return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Only the low 24 bits are kept and alpha is forced opaque, so a pixel 0x336699
            // becomes 0xFF336699.
            const unsigned long pixel = XGetPixel(image, x, y);
            // Depth 24: the visual's masks are 0xFF0000, 0xFF00 and 0xFF.
            line[x] = 0xFF000000u | static_cast<QRgb>(pixel & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return picture;
}

// A window that went meanwhile has left the error of each request about it with the display's
// handler; its answer is empty already, so each query below forgets them. Without a display every
// answer is empty.

unsigned long X11Client::rootWindow() {
    if (!display)
        return 0;
    return DefaultRootWindow(asDisplay(display));
}

std::vector<unsigned long> X11Client::windows(bool viewableOnly) {
    if (!display)
        return {};
    Display* d = asDisplay(display);
    std::vector<unsigned long> found;
    collectWindows(d, DefaultRootWindow(d), viewableOnly, found);
    platform::x11::clearError(d);
    return found;
}

std::vector<unsigned long> X11Client::viewableWindowsOf(long long pid) {
    if (!display)
        return {};
    Display* d = asDisplay(display);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    std::vector<unsigned long> found;
    for (unsigned long window : windows(true)) {
        const WindowProperty property = readWindowProperty(d, window, pidAtom);
        // Only the first item counts. A window without the property, or with one that is not
        // format 32, has no items and is skipped.
        if (!property.items.empty() && static_cast<long long>(property.items.front()) == pid)
            found.push_back(window);
    }
    platform::x11::clearError(d);
    return found;
}

QString X11Client::title(unsigned long window) {
    if (!display)
        return QString();
    Display* d = asDisplay(display);
    const WindowProperty wide = readWindowProperty(d, window, XInternAtom(d, "_NET_WM_NAME", False));
    // An empty or missing _NET_WM_NAME falls back to WM_NAME.
    if (!wide.bytes.isEmpty()) {
        platform::x11::clearError(d);
        return QString::fromUtf8(wide.bytes);
    }
    const WindowProperty plain = readWindowProperty(d, window, XA_WM_NAME);
    platform::x11::clearError(d);
    // WM_NAME of type STRING is Latin-1. Any other type, such as UTF8_STRING, is decoded as UTF-8,
    // and a missing property gives an empty string.
    return plain.type == XA_STRING ? QString::fromLatin1(plain.bytes) : QString::fromUtf8(plain.bytes);
}

QRect X11Client::geometry(unsigned long window) {
    if (!display)
        return QRect();
    Display* d = asDisplay(display);
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    // Translating (0, 0) inside the window to the root gives a corner that lies inside the border,
    // and attributes.width and height exclude the border too. If either call fails, the rectangle
    // is null.
    const bool known = XGetWindowAttributes(d, window, &attributes) &&
                       XTranslateCoordinates(d, window, attributes.root, 0, 0, &x, &y, &child);
    platform::x11::clearError(d);
    return known ? QRect(x, y, attributes.width, attributes.height) : QRect();
}

QStringList X11Client::atoms(unsigned long window, const char* property) {
    if (!display)
        return QStringList();
    Display* d = asDisplay(display);
    QStringList names;
    const WindowProperty value = readWindowProperty(d, window, XInternAtom(d, property, False));
    // A property of another type, or a missing one, gives an empty list; the names keep the order
    // of the property's items.
    if (value.type == XA_ATOM) {
        for (unsigned long atom : value.items) {
            if (char* name = XGetAtomName(d, atom)) {
                names << QString::fromLatin1(name);
                XFree(name);
            }
        }
    }
    platform::x11::clearError(d);
    return names;
}

unsigned long X11Client::windowIn(unsigned long window, const char* property) {
    if (!display)
        return 0;
    Display* d = asDisplay(display);
    const WindowProperty value = readWindowProperty(d, window, XInternAtom(d, property, False));
    platform::x11::clearError(d);
    // Only a WINDOW-typed property with at least one item names a window, and its first item is
    // the one returned.
    return value.type == XA_WINDOW && !value.items.empty() ? value.items.front() : 0;
}
