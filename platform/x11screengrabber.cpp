#include "platform/x11screengrabber.h"

#include "runtime/log.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QString>
#include <QThread>

#include <cstring>


// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"
#include "platform/x11sharedimage.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

namespace platform {
namespace {

// Where one colour channel lies in a pixel and how to widen it to 8 bits.
struct Channel {
    int shift = 0;
    int bits = 0;

    explicit Channel(unsigned long mask) {
        if (!mask)
            return;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
    }
    unsigned int to8(unsigned long pixel) const {
        if (!bits)
            return 0;
        unsigned long max = (1ul << bits) - 1;
        unsigned long v = (pixel >> shift) & max;
        return bits == 8 ? unsigned(v) : unsigned((v * 255 + max / 2) / max);
    }
};

bool hostIsLittleEndian() {
    const unsigned int one = 1;
    return *reinterpret_cast<const unsigned char*>(&one) == 1;
}

}  // namespace

struct X11ScreenGrabber::State {
    Display* display = nullptr;
    Window root = 0;
    Visual* visual = nullptr;
    int depth = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    bool shmAllowed = true;
    bool shmAvailable = false;
    // The screen's damage, emptied by every grab, and the event loop's watch on the connection.
    Damage damage = 0;
    int damageEventBase = 0;
    // Where each grab moves the damage it empties, to tell which areas it covered; the areas of
    // the last grab, known from the second grab on.
    XserverRegion parts = 0;
    QVector<QRect> grabbedAreas;
    bool grabbedAreasKnown = false;
    bool grabbedSinceWatch = false;
    std::unique_ptr<QSocketNotifier> watch;

    // The shared image, made for the size of the last rectangle asked for.
    x11::SharedImage shm;

    void releaseSharedImage() { shm.release(display); }

    // A shared image of w x h; on any failure shared memory is given up for this set-up.
    XImage* sharedImage(int w, int h) {
        if (shm.image && shm.image->width == w && shm.image->height == h)
            return shm.image;
        if (const char* failure = shm.make(display, visual, depth, w, h, false))
            return giveUpSharedMemory(failure);
        return shm.image;
    }

    // An image of w x h in the shared segment: the segment's own image at its size, else, for a
    // part of it, an image header of that size over the same segment (released with
    // releaseHeader), so that reading a part neither remakes nor re-attaches the segment.
    XImage* sharedImageFor(int w, int h, bool& header) {
        header = false;
        if (shm.image && shm.attached && (shm.image->width != w || shm.image->height != h)) {
            XImage* part = XShmCreateImage(display, visual, unsigned(depth), ZPixmap, shm.info.shmaddr,
                                           &shm.info, unsigned(w), unsigned(h));
            if (part && size_t(part->bytes_per_line) * size_t(h) <=
                            size_t(shm.image->bytes_per_line) * size_t(shm.image->height)) {
                header = true;
                return part;
            }
            if (part)
                releaseHeader(part);
        }
        return sharedImage(w, h);
    }

    void releaseHeader(XImage* part) {
        part->data = nullptr;
        XDestroyImage(part);
    }

    XImage* giveUpSharedMemory(const char* why) {
        logWarning(QStringLiteral("X11ScreenGrabber: %1, grabbing without shared memory").arg(QLatin1String(why)));
        releaseSharedImage();
        shmAvailable = false;
        return nullptr;
    }

    void close() {
        if (!display)
            return;
        watch.reset();
        if (damage) {
            XDamageDestroy(display, damage);
            damage = 0;
        }
        if (parts) {
            XFixesDestroyRegion(display, parts);
            parts = 0;
        }
        grabbedAreasKnown = false;
        releaseSharedImage();
        x11::closeDisplay(display);
        display = nullptr;
    }
};

X11ScreenGrabber::X11ScreenGrabber(const QString& displayName)
    : m_state(new State), m_displayName(displayName.toLocal8Bit()) {}

X11ScreenGrabber::~X11ScreenGrabber() {
    m_state->close();
}

bool X11ScreenGrabber::isUsingSharedMemory() const {
    return m_ready && m_state->shmAvailable;
}

void X11ScreenGrabber::setSharedMemoryAllowed(bool allowed) {
    m_state->shmAllowed = allowed;
    if (!allowed && m_state->display) {
        m_state->releaseSharedImage();
        m_state->shmAvailable = false;
    }
}

bool X11ScreenGrabber::initialize() {
    State& s = *m_state;
    m_ready = false;
    if (!s.display)
        s.display = x11::openDisplay(m_displayName.constData());
    if (!s.display)
        return false;
    s.releaseSharedImage();
    int screen = DefaultScreen(s.display);
    s.root = RootWindow(s.display, screen);
    s.visual = DefaultVisual(s.display, screen);
    s.depth = DefaultDepth(s.display, screen);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(s.display, s.root, &attributes))
        return false;
    s.screenWidth = attributes.width;
    s.screenHeight = attributes.height;
    if (s.visual->c_class != TrueColor && s.visual->c_class != DirectColor) {
        logWarning(QStringLiteral("X11ScreenGrabber: visual class %1 is not a true-colour visual").arg(s.visual->c_class));
        return false;
    }
    s.shmAvailable = s.shmAllowed && XShmQueryExtension(s.display);
    watchDamage();
    m_ready = true;
    readChangeReports();
    return true;
}

void X11ScreenGrabber::watchDamage() {
    State& s = *m_state;
    if (s.damage)
        return;
    int errorBase = 0;
    if (!XDamageQueryExtension(s.display, &s.damageEventBase, &errorBase))
        return;
    x11::clearError(s.display);
    s.damage = XDamageCreate(s.display, s.root, XDamageReportNonEmpty);
    if (x11::syncAndTakeError(s.display)) {
        s.damage = 0;
        return;
    }
    // DAMAGE stands on XFixes, so the server has its regions; without one the grabs only cannot
    // tell where the screen changed.
    int fixesEvents = 0, fixesErrors = 0;
    if (XFixesQueryExtension(s.display, &fixesEvents, &fixesErrors)) {
        s.parts = XFixesCreateRegion(s.display, nullptr, 0);
        if (x11::syncAndTakeError(s.display))
            s.parts = 0;
    }
    // Until a grab has emptied the damage, it does not tell what changed since an earlier one.
    s.grabbedAreasKnown = false;
    s.grabbedSinceWatch = false;
    // Reports arrive on the connection; a thread with an event loop reads them as they come,
    // any other only after each grab (which then finds every change all the same, later).
    if (QAbstractEventDispatcher::instance(QThread::currentThread())) {
        s.watch = std::make_unique<QSocketNotifier>(ConnectionNumber(s.display), QSocketNotifier::Read);
        QObject::connect(s.watch.get(), &QSocketNotifier::activated, [this] { readChangeReports(); });
    }
}

bool X11ScreenGrabber::changedAreasOfLastGrab(QVector<QRect>& areas) const {
    const State& s = *m_state;
    if (!watchesChanges() || !s.grabbedAreasKnown)
        return false;
    areas += s.grabbedAreas;
    return true;
}

bool X11ScreenGrabber::watchesChanges() const {
    return m_state->damage != 0 && m_state->watch != nullptr;
}

void X11ScreenGrabber::readChangeReports() {
    State& s = *m_state;
    if (!s.display)
        return;
    bool changed = false;
    while (XPending(s.display) > 0) {
        XEvent event;
        XNextEvent(s.display, &event);
        if (s.damage && event.type == s.damageEventBase + XDamageNotify)
            changed = true;
    }
    if (changed) {
        ++m_changeCount;
        notifyChange();
    }
}

bool X11ScreenGrabber::grabDisplayRect(const QRect& rect, unsigned int* destination) {
    bool whole = true;
    return grab(rect, destination, false, whole);
}

bool X11ScreenGrabber::grabChangedParts(const QRect& rect, unsigned int* destination, bool& whole,
                                        const QRect& alsoRead) {
    return grab(rect, destination, true, whole, alsoRead);
}

bool X11ScreenGrabber::grab(const QRect& rect, unsigned int* destination, bool changedPartsOnly,
                            bool& whole, const QRect& alsoRead) {
    State& s = *m_state;
    whole = true;
    if (!m_ready || !destination || rect.width() <= 0 || rect.height() <= 0)
        return false;
    // The root window refuses rectangles that reach beyond it.
    if (!QRect(0, 0, s.screenWidth, s.screenHeight).contains(rect)) {
        logWarning(QStringLiteral("X11ScreenGrabber: %1x%2+%3+%4 lies outside the %5x%6 screen")
                       .arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y())
                       .arg(s.screenWidth).arg(s.screenHeight));
        return false;
    }
    // The count first, then the damage emptied, then the image: every change the image misses
    // comes after the emptying, so it is reported anew and raises the count past this one.
    m_changeCountAtGrab = m_changeCount.load();
    if (s.damage && s.parts) {
        // The damage since the last grab moves into the region, which tells its rectangles.
        XDamageSubtract(s.display, s.damage, None, s.parts);
        int count = -1;
        XRectangle* rectangles = XFixesFetchRegion(s.display, s.parts, &count);
        s.grabbedAreas.clear();
        for (int i = 0; rectangles && i < count; ++i)
            s.grabbedAreas.append(QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height));
        if (rectangles)
            XFree(rectangles);
        s.grabbedAreasKnown = s.grabbedSinceWatch && (rectangles || count == 0);
        s.grabbedSinceWatch = true;
    } else if (s.damage) {
        XDamageSubtract(s.display, s.damage, 0, 0);
    }
    bool ok = true;
    QVector<QRect> parts;
    if (changedPartsOnly && watchesChanges() && s.grabbedAreasKnown) {
        long long partPixels = 0;
        QRect bounds;
        QVector<QRect> areas = s.grabbedAreas;
        areas.append(alsoRead);
        for (const QRect& area : areas) {
            const QRect part = area & rect;
            if (part.isEmpty())
                continue;
            parts.append(part);
            bounds |= part;
            partPixels += static_cast<long long>(part.width()) * part.height();
        }
        // Each part costs a round trip: many small ones are read as their bounding rectangle.
        if (parts.size() > kMostParts) {
            parts = {bounds};
            partPixels = static_cast<long long>(bounds.width()) * bounds.height();
        }
        // Past half the rectangle, one read of the whole is cheaper than the parts.
        whole = 2 * partPixels >= static_cast<long long>(rect.width()) * rect.height();
    }
    if (whole) {
        ok = readImage(rect, destination, rect.width());
    } else {
        for (const QRect& part : parts) {
            unsigned int* out = destination + size_t(part.y() - rect.y()) * size_t(rect.width()) +
                                size_t(part.x() - rect.x());
            if (!(ok = readImage(part, out, rect.width())))
                break;
        }
    }
    // Reports read while waiting for the image would not wake the event loop's watch.
    readChangeReports();
    return ok;
}

bool X11ScreenGrabber::readImage(const QRect& rect, unsigned int* destination, int stride) {
    State& s = *m_state;
    const int w = rect.width();
    const int h = rect.height();
    XImage* image = nullptr;
    bool ownImage = false;
    bool header = false;
    if (s.shmAvailable) {
        XImage* shared = s.sharedImageFor(w, h, header);
        if (shared) {
            x11::clearError(s.display);
            if (XShmGetImage(s.display, s.root, shared, rect.x(), rect.y(), AllPlanes) &&
                !x11::lastError(s.display)) {
                image = shared;
            } else {
                if (header)
                    s.releaseHeader(shared);
                header = false;
                s.giveUpSharedMemory("XShmGetImage failed");
            }
        }
    }
    if (!image) {
        x11::clearError(s.display);
        image = XGetImage(s.display, s.root, rect.x(), rect.y(), unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        x11::clearError(s.display);
        if (!image)
            return false;
        ownImage = true;
    }

    const bool sameOrder = (image->byte_order == LSBFirst) == hostIsLittleEndian();
    if (image->bits_per_pixel == 32 && sameOrder && image->red_mask == 0xFF0000 &&
        image->green_mask == 0xFF00 && image->blue_mask == 0xFF) {
        // The frame's own layout: copy rows, clearing the byte that may carry alpha or garbage.
        for (int y = 0; y < h; ++y) {
            const unsigned int* row = reinterpret_cast<const unsigned int*>(image->data + size_t(y) * image->bytes_per_line);
            unsigned int* out = destination + size_t(y) * size_t(stride);
            for (int x = 0; x < w; ++x)
                out[x] = row[x] & 0x00FFFFFFu;
        }
    } else {
        const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
        const int bpp = image->bits_per_pixel;
        const bool msb = image->byte_order == MSBFirst;
        for (int y = 0; y < h; ++y) {
            const unsigned char* row = reinterpret_cast<const unsigned char*>(image->data) + size_t(y) * image->bytes_per_line;
            unsigned int* out = destination + size_t(y) * size_t(stride);
            for (int x = 0; x < w; ++x) {
                unsigned long pixel;
                if (bpp == 16 || bpp == 15) {
                    const unsigned char* p = row + 2 * x;
                    pixel = msb ? (unsigned(p[0]) << 8 | p[1]) : (unsigned(p[1]) << 8 | p[0]);
                } else if (bpp == 24) {
                    const unsigned char* p = row + 3 * x;
                    pixel = msb ? (unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2])
                                : (unsigned(p[2]) << 16 | unsigned(p[1]) << 8 | p[0]);
                } else if (bpp == 32) {
                    const unsigned char* p = row + 4 * x;
                    pixel = msb ? (unsigned(p[0]) << 24 | unsigned(p[1]) << 16 | unsigned(p[2]) << 8 | p[3])
                                : (unsigned(p[3]) << 24 | unsigned(p[2]) << 16 | unsigned(p[1]) << 8 | p[0]);
                } else {
                    pixel = XGetPixel(image, x, y);
                }
                out[x] = red.to8(pixel) << 16 | green.to8(pixel) << 8 | blue.to8(pixel);
            }
        }
    }
    if (ownImage)
        XDestroyImage(image);
    if (header)
        s.releaseHeader(image);
    return true;
}

}  // namespace platform
