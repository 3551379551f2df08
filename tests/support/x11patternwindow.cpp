/*
 * Shows an override-redirect window whose background is a pixmap of coloured cells, drawn once
 * from colourAt, so tests can compare captured pixels against colourAt. The constructor opens its
 * own connection, paints the pixmap in the default visual's pixel layout, maps the window and
 * records whether the server reported an error. The destructor destroys the window and the pixmap
 * before it closes the connection.
 */
#include "tests/support/x11patternwindow.h"

#include "platform/x11support.h"

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/Xutil.h>

namespace {

// Scales an 8-bit value to the width of `mask`, rounding to nearest, and shifts it into place. For
// a red mask of 0xF800 the shift is 11 and max is 31, so 255 gives ((255*31+127)/255)<<11 =
// 0xF800, and 0 gives 0.
unsigned long channel(unsigned int value8, unsigned long mask) {
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long max = mask >> shift;
    return ((value8 * max + 127) / 255) << shift;
}

}  // namespace

unsigned int X11PatternWindow::colourAt(int x, int y) {
    static const unsigned int colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                           0xFFFF00, 0x00FFFF, 0xFF00FF, 0x000000};
    // Each row of cells starts three colours further on, so neighbours differ both across and
    // down. For example, (70, 130) is in cell column 1 and row 2, giving index 1+6 = 7, which is
    // black.
    return colours[(x / kCell + 3 * (y / kCell)) % 8];
}

X11PatternWindow::X11PatternWindow(const QString& name, const QRect& area) {
    Display* d = platform::x11::openDisplay(name.toLocal8Bit().constData());
    display = d;
    if (!d)
        return;
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    const unsigned depth = unsigned(DefaultDepth(d, screen));
    const Window root = RootWindow(d, screen);

    pixmap = XCreatePixmap(d, root, unsigned(area.width()), unsigned(area.height()), depth);
    GC gc = XCreateGC(d, pixmap, 0, nullptr);
    for (int y = 0; y < area.height(); y += kCell)
        for (int x = 0; x < area.width(); x += kCell) {
            const unsigned int c = colourAt(x, y);
            XSetForeground(d, gc, channel(c >> 16 & 0xFF, visual->red_mask) | channel(c >> 8 & 0xFF, visual->green_mask) |
                                      channel(c & 0xFF, visual->blue_mask));
            XFillRectangle(d, pixmap, gc, x, y, kCell, kCell);
        }
    XFreeGC(d, gc);

    // The server paints the background itself on every exposure, so nothing has to wait for
    // events before the pattern shows.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixmap = pixmap;
    window = XCreateWindow(d, root, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()), 0,
                           int(depth), InputOutput, visual, CWOverrideRedirect | CWBackPixmap, &attributes);
    XMapRaised(d, window);
    shown = platform::x11::syncAndTakeError(d) == 0;
}

X11PatternWindow::~X11PatternWindow() {
    auto* d = static_cast<Display*>(display);
    if (!d)
        return;
    if (window)
        XDestroyWindow(d, window);
    if (pixmap)
        XFreePixmap(d, pixmap);
    platform::x11::closeDisplay(d);
}

void X11PatternWindow::move(const QPoint& topLeft) {
    auto* d = static_cast<Display*>(display);
    if (!d || !window)
        return;
    XMoveWindow(d, window, topLeft.x(), topLeft.y());
    XSync(d, False);
}
