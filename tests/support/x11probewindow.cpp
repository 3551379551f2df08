/*
 * Maps an override-redirect window of one solid colour, gives it the keyboard focus and records
 * the button presses and typed characters it receives. The constructor waits for MapNotify before
 * it sets the focus. poll drains every queued event into `clicked` and `text`, and clicks() and
 * typed() call poll first, so each returns everything received up to that call. The destructor
 * destroys the window and closes the connection.
 */
#include "tests/support/x11probewindow.h"

#include "platform/x11support.h"

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/Xutil.h>

X11ProbeWindow::X11ProbeWindow(const QString& name, const QRect& area, unsigned int colour) {
    Display* d = platform::x11::openDisplay(name.toLocal8Bit().constData());
    display = d;
    if (!d)
        return;
    const int screen = DefaultScreen(d);
    // Depth 24 with the usual masks: the colour is the pixel.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = colour & 0xFFFFFF;
    // StructureNotifyMask serves the MapNotify wait below; ButtonPress and KeyPress feed poll().
    attributes.event_mask = ButtonPressMask | KeyPressMask | StructureNotifyMask;
    window = XCreateWindow(d, RootWindow(d, screen), area.x(), area.y(), unsigned(area.width()),
                           unsigned(area.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                           CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(d, window);
    // Focus needs a viewable window: wait for the map before taking it.
    XEvent event;
    XWindowEvent(d, window, StructureNotifyMask, &event);
    while (event.type != MapNotify)
        XWindowEvent(d, window, StructureNotifyMask, &event);
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    shown = platform::x11::syncAndTakeError(d) == 0;
}

X11ProbeWindow::~X11ProbeWindow() {
    auto* d = static_cast<Display*>(display);
    if (!d)
        return;
    if (window)
        XDestroyWindow(d, window);
    platform::x11::closeDisplay(d);
}

void X11ProbeWindow::focus() {
    auto* d = static_cast<Display*>(display);
    if (!d)
        return;
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    XSync(d, False);
}

void X11ProbeWindow::poll() {
    auto* d = static_cast<Display*>(display);
    if (!d)
        return;
    // XSync first, so events caused by requests already sent are in the queue before XPending
    // counts it.
    XSync(d, False);
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == ButtonPress) {
            Click click;
            click.point = QPoint(event.xbutton.x, event.xbutton.y);
            click.button = event.xbutton.button;
            clicked.append(click);
        } else if (event.type == KeyPress) {
            char buffer[16];
            KeySym symbol;
            // XLookupString turns the press into text with the connection's keyboard map. Keys
            // without text, such as Shift, add nothing because n is 0.
            const int n = XLookupString(&event.xkey, buffer, sizeof buffer, &symbol, nullptr);
            text += QString::fromLatin1(buffer, n);
        }
    }
}

QList<X11ProbeWindow::Click> X11ProbeWindow::clicks() {
    poll();
    return clicked;
}

QString X11ProbeWindow::typed() {
    poll();
    return text;
}
