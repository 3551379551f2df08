#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <memory>

namespace platform {

// A window of its own inside a window of the application, showing a picture kept in memory the
// X server shares: showing a changed part is one small request, with no copy of the pixels
// through the connection and no wait for the server. It draws through a connection of its own,
// so the toolkit's painting of the window around it never waits for it, nor it for the toolkit.
// What it shows must be painted into picture() first; parts the server finds uncovered again
// are shown anew from the picture.
//
// Threads: it is made and destroyed on the GUI thread, whose event loop takes its expose events.
// Its calls, and painting into picture(), may come from any thread, one at a time: the owner
// serialises them with a lock of its own and keeps the surface alive while another thread uses
// it (a new size or parent replaces the picture, so nobody may paint into it meanwhile). The
// expose handling shares the connection with those calls and serialises itself with them.
//
// The server may read a part while the next change is painted into it; it then shows the newer
// pixels a moment early, and the show() that follows that change makes them whole.
class PictureSurface {
public:
    // Null where the application does not run on an X server or the server cannot share memory
    // with this process (a remote display).
    static std::unique_ptr<PictureSurface> create();
    ~PictureSurface();
    PictureSurface(const PictureSurface&) = delete;
    PictureSurface& operator=(const PictureSurface&) = delete;

    // Puts the surface at `geometry` inside the native window `parent`; a new parent makes its
    // window anew, a new size its picture (whose pixels are then undefined). False when the
    // server refused: the surface is then of no use.
    bool place(unsigned long parent, const QRect& geometry);
    // The part of the surface that shows (surface coordinates); the window underneath shows
    // through the rest. The whole geometry unless set.
    void setShownRegion(const QRegion& region);
    // Maps or unmaps the surface's window.
    void setVisible(bool visible);
    bool isVisible() const;
    QRect geometry() const;
    unsigned long parentWindow() const;
    // The surface's own window id (0 before the first place).
    unsigned long window() const;

    // The picture in shared memory, the size of the geometry; null before the first place.
    QImage& picture();
    // Sends the region of the picture (surface coordinates) to the window.
    void show(const QRegion& region);

private:
    PictureSurface();
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace platform
