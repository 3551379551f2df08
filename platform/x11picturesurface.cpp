#include "platform/picturesurface.h"
#include "runtime/log.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QString>

#include "platform/x11display.h"
#include "platform/x11sharedimage.h"
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

#include <mutex>
#include <vector>

namespace platform {

struct PictureSurface::State {
    Display* display = nullptr;
    Window parent = 0;
    Window window = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    QRect geometry;
    bool visible = false;
    x11::SharedImage shared;
    QImage picture;
    // Expose events of the surface's window arrive on its own connection.
    std::unique_ptr<QSocketNotifier> watch;
    // The connection's requests: the expose handling runs on the GUI thread while a call may
    // come from another one.
    std::mutex connection;

    ~State() {
        watch.reset();
        destroyWindow();
        releaseImage();
        x11::closeDisplay(display);
    }

    void destroyWindow() {
        if (gc)
            XFreeGC(display, gc);
        gc = nullptr;
        // A window whose parent the toolkit destroyed went with it; the error that destroying it
        // again gives is only recorded.
        if (window)
            XDestroyWindow(display, window);
        window = 0;
        parent = 0;
        visible = false;
    }

    void releaseImage() {
        picture = QImage();
        shared.release(display);
    }

    bool makeImage(int w, int h) {
        picture = QImage();
        // Only read by the server: it shows the picture, never writes it.
        if (shared.make(display, visual, depth, w, h, true))
            return false;
        const XImage* image = shared.image;
        // The picture is painted as 32-bit 0xffRRGGBB words: the image must take them as they are.
        if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst ||
            image->red_mask != 0xFF0000 || image->green_mask != 0xFF00 || image->blue_mask != 0xFF)
            return false;
        picture = QImage(reinterpret_cast<uchar*>(image->data), w, h, image->bytes_per_line,
                         QImage::Format_RGB32);
        return true;
    }

    bool makeWindow(Window newParent, const QRect& g) {
        destroyWindow();
        XWindowAttributes parentAttributes;
        x11::clearError(display);
        if (!XGetWindowAttributes(display, newParent, &parentAttributes))
            return false;
        visual = parentAttributes.visual;
        depth = parentAttributes.depth;
        if (depth != 24 && depth != 32)
            return false;
        XSetWindowAttributes attributes{};
        // No background: the server leaves uncovered parts as they are until they are shown
        // again, rather than clearing them first.
        attributes.background_pixmap = None;
        attributes.border_pixel = 0;
        attributes.colormap = parentAttributes.colormap;
        // Only exposure: the pointer and the keys go on to the window underneath.
        attributes.event_mask = ExposureMask;
        window = XCreateWindow(display, newParent, g.x(), g.y(), unsigned(g.width()),
                               unsigned(g.height()), 0, depth, InputOutput, visual,
                               CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask, &attributes);
        gc = XCreateGC(display, window, 0, nullptr);
        if (x11::syncAndTakeError(display))
            return false;
        parent = newParent;
        return true;
    }

    void showRegion(const QRegion& region) {
        if (!window || !shared.attached)
            return;
        for (const QRect& r : region & QRegion(0, 0, picture.width(), picture.height()))
            XShmPutImage(display, window, gc, shared.image, r.x(), r.y(), r.x(), r.y(), unsigned(r.width()),
                         unsigned(r.height()), False);
        XFlush(display);
    }

    void readEvents() {
        std::lock_guard<std::mutex> lock(connection);
        handleEvents(QueuedAfterFlush);
    }

    // A flush may read events off the socket into the connection's queue, where the socket's
    // watch no longer sees them: a request's flush hands them on here, on whichever thread.
    void handleEvents(int mode) {
        for (;;) {
            QRegion exposed;
            while (XEventsQueued(display, mode) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == Expose && event.xexpose.window == window)
                    exposed += QRect(event.xexpose.x, event.xexpose.y, event.xexpose.width,
                                     event.xexpose.height);
            }
            if (!visible || exposed.isEmpty())
                return;
            // Its flush may take in more.
            showRegion(exposed);
            mode = QueuedAlready;
        }
    }
};

PictureSurface::PictureSurface() : d(new State) {}

PictureSurface::~PictureSurface() = default;

std::unique_ptr<PictureSurface> PictureSurface::create() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    std::unique_ptr<PictureSurface> surface(new PictureSurface);
    State& s = *surface->d;
    s.display = x11::openDisplay(nullptr);
    if (!s.display)
        return nullptr;
    int major = 0, minor = 0;
    Bool pixmaps = False;
    int shapeEvent = 0, shapeError = 0;
    if (!XShmQueryVersion(s.display, &major, &minor, &pixmaps) ||
        !XShapeQueryExtension(s.display, &shapeEvent, &shapeError))
        return nullptr;
    s.watch.reset(new QSocketNotifier(ConnectionNumber(s.display), QSocketNotifier::Read));
    State* state = &s;
    QObject::connect(s.watch.get(), &QSocketNotifier::activated, [state] { state->readEvents(); });
    return surface;
}

bool PictureSurface::place(unsigned long parent, const QRect& geometry) {
    State& s = *d;
    std::lock_guard<std::mutex> lock(s.connection);
    if (geometry.isEmpty())
        return false;
    const bool newWindow = parent != s.parent || !s.window;
    if (newWindow && !s.makeWindow(parent, geometry)) {
        logWarning(QStringLiteral("PictureSurface: no window inside 0x%1").arg(parent, 0, 16));
        s.destroyWindow();
        return false;
    }
    if (!s.shared.attached || s.picture.size() != geometry.size() || newWindow) {
        if (!s.makeImage(geometry.width(), geometry.height())) {
            logWarning(QStringLiteral("PictureSurface: no shared picture of %1x%2")
                           .arg(geometry.width())
                           .arg(geometry.height()));
            s.releaseImage();
            s.destroyWindow();
            return false;
        }
    }
    if (!newWindow && geometry != s.geometry)
        XMoveResizeWindow(s.display, s.window, geometry.x(), geometry.y(), unsigned(geometry.width()),
                          unsigned(geometry.height()));
    s.geometry = geometry;
    XFlush(s.display);
    return true;
}

void PictureSurface::setShownRegion(const QRegion& region) {
    State& s = *d;
    std::lock_guard<std::mutex> lock(s.connection);
    if (!s.window)
        return;
    std::vector<XRectangle> rects;
    for (const QRect& r : region & QRegion(QRect(QPoint(0, 0), s.geometry.size())))
        rects.push_back(XRectangle{short(r.x()), short(r.y()), static_cast<unsigned short>(r.width()),
                                   static_cast<unsigned short>(r.height())});
    XShapeCombineRectangles(s.display, s.window, ShapeBounding, 0, 0, rects.data(),
                            int(rects.size()), ShapeSet, Unsorted);
    XFlush(s.display);
}

void PictureSurface::setVisible(bool visible) {
    State& s = *d;
    std::lock_guard<std::mutex> lock(s.connection);
    if (!s.window || visible == s.visible)
        return;
    if (visible)
        XMapWindow(s.display, s.window);
    else
        XUnmapWindow(s.display, s.window);
    XFlush(s.display);
    s.visible = visible;
}

bool PictureSurface::isVisible() const {
    return d->visible;
}

QRect PictureSurface::geometry() const {
    return d->geometry;
}

unsigned long PictureSurface::parentWindow() const {
    return d->parent;
}

unsigned long PictureSurface::window() const {
    return d->window;
}

QImage& PictureSurface::picture() {
    return d->picture;
}

void PictureSurface::show(const QRegion& region) {
    std::lock_guard<std::mutex> lock(d->connection);
    d->showRegion(region);
    d->handleEvents(QueuedAlready);
}

}  // namespace platform
