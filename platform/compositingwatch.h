#pragma once

#include <QObject>

#include <memory>

namespace platform {

// Tells whether translucent windows show as such, and when that changes: on X11 while a
// compositing window manager owns the _NET_WM_CM_S<screen> selection. A compositor that starts
// takes the selection; one that ends, crashes or gives up lets it go (its window or its
// connection goes with it). Without one, the transparent pixels of a translucent window show
// black. GUI thread.
class CompositingWatch : public QObject {
    Q_OBJECT
public:
    // Whether translucent windows show as such now, asked anew on every call.
    virtual bool composited() const = 0;

    // The watch of the program's own display: the X11 watch on the xcb platform, one that always
    // composes on the others (offscreen); a test's watch while one is installed. Made on first
    // use, it lives as long as the application object.
    static CompositingWatch& installed();
    // Puts a watch in the program's one's place until it is called again with null; the caller
    // keeps it.
    static void install(CompositingWatch* watch);

    // The selection notices of XFixes on a connection of its own to the named display (the
    // DISPLAY variable when null), heard on the calling thread's event loop; null when the
    // display or the extension cannot be had.
    static std::unique_ptr<CompositingWatch> x11(const char* displayName = nullptr);

signals:
    // After every change of composited().
    void compositingChanged(bool composited);
};

}  // namespace platform
