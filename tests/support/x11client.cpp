#include "tests/support/x11client.h"

#include "platform/x11display.h"

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XTest.h>

namespace {

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

}  // namespace

X11Client::X11Client(const QString& name) {
    const QByteArray local = name.toLocal8Bit();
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
    platform::x11::clearError(d);
    for (unsigned int extra : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
        XGrabKey(d, code, modifiers | extra, DefaultRootWindow(d), False, GrabModeAsync,
                 GrabModeAsync);
    return platform::x11::syncAndTakeError(d) == 0;
}

void X11Client::showWindowWithCursor(int x, int y, int width, int height, unsigned int shape) {
    Display* d = asDisplay(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.cursor = XCreateFontCursor(d, shape);
    const Window window =
        XCreateWindow(d, DefaultRootWindow(d), x, y, width, height, 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWCursor, &attributes);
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
    XImage* image = XGetImage(d, RootWindow(d, screen), 0, 0, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
    if (!image)
        return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Depth 24: the visual's masks are 0xFF0000, 0xFF00 and 0xFF.
            line[x] = 0xFF000000u | static_cast<QRgb>(pixel & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return picture;
}
