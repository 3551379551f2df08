/*
 * Turns pointer shapes read from a CursorSource into small numeric ids and puts each shape on this
 * capturer's VeskCursor. The id cache, the id counter and the last serial are static, shared by
 * every instance under one mutex, so a shape keeps its id across capturers. getCurrentCursorID
 * tries the serial shortcut first, then reads and compares pixels. capture replays a stored shape
 * by id, and cleanCursorCache empties the cache.
 */
#include "presenter/cursorcapturer.h"

#include "platform/cursorsource.h"
#include "runtime/log.h"
#include "session/veskcursor.h"

#include <QImage>

#include <cstring>
#include <vector>

std::mutex CursorCapturer::m_lock;
QHash<unsigned int, VeskCursor*> CursorCapturer::m_cursorCache;
// Starts at 1 so that 0 is left to mean no shape.
unsigned int CursorCapturer::m_cursorIDCounter = 1;
unsigned int CursorCapturer::m_currentCursorID = 1;
unsigned long CursorCapturer::m_knownSerial = 0;
unsigned int CursorCapturer::m_knownSerialID = 0;

CursorCapturer::CursorCapturer(VeskCursor* cursor, std::shared_ptr<platform::CursorSource> source)
    : m_cursor(cursor), source(std::move(source)) {}

CursorCapturer::~CursorCapturer() = default;

// The source is shared and opens its connection on first use: nothing per cursor.
void CursorCapturer::initialize() {}

void CursorCapturer::cleanUp() {}

void CursorCapturer::install(std::shared_ptr<platform::CursorSource> source) {
    if (!source)
        source = platform::CursorSource::x11();
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // A new source may number its serials differently, so the shortcut is reset.
        m_knownSerial = 0;
        m_knownSerialID = 0;
    }
    // Each new VeskCursor gets a capturer that shares this one source.
    ICursorCapturer::setFactory([source](VeskCursor* cursor) {
        return std::unique_ptr<ICursorCapturer>(new CursorCapturer(cursor, source));
    });
    logInfo(QStringLiteral("CursorCapturer::install: pointer shapes from %1")
                .arg(QString::fromStdString(source->name())));
}

unsigned int CursorCapturer::getCurrentCursorID() {
    const unsigned long serial = source->currentSerial();
    if (serial != 0) {
        std::lock_guard<std::mutex> hold(m_lock);
        // The serial matches the last shape looked up, so the cached shape is used without reading
        // pixels.
        if (serial == m_knownSerial) {
            if (const VeskCursor* cached = m_cursorCache.value(m_knownSerialID)) {
                takeShape(*cached);
                m_currentCursorID = m_knownSerialID;
                return m_currentCursorID;
            }
        }
    }
    // 0 means the read failed or the shape was unusable, so the last id stands.
    if (const unsigned int id = getCursorInfo())
        return id;
    std::lock_guard<std::mutex> hold(m_lock);
    return m_currentCursorID;
}

unsigned int CursorCapturer::getCursorInfo() {
    platform::CursorSource::Shape shape;
    if (!source->read(shape))
        return 0;
    // Sizes are narrowed to unsigned short below, so each must be 1 to 65535, and the buffer must
    // hold width times height values: a 32x32 shape needs 1024.
    if (shape.width <= 0 || shape.height <= 0 || shape.width > 0xFFFF || shape.height > 0xFFFF ||
        shape.pixels.size() < size_t(shape.width) * size_t(shape.height))
        return 0;
    return lookUpOrAddCursor(static_cast<unsigned short>(shape.hotX),
                             static_cast<unsigned short>(shape.hotY),
                             static_cast<unsigned short>(shape.width),
                             static_cast<unsigned short>(shape.height), shape.pixels.data(),
                             shape.serial);
}

unsigned int CursorCapturer::lookUpOrAddCursor(unsigned short hotX, unsigned short hotY,
                                               unsigned short width, unsigned short height,
                                               const unsigned int* pixels, unsigned long serial) {
    // ARGB32 rows are 32-bit aligned at 4 bytes per pixel, so width*height*4 bytes cover the image
    // with no padding: 4096 for 32x32.
    const size_t bytes = size_t(width) * height * 4;
    std::lock_guard<std::mutex> hold(m_lock);
    unsigned int id = 0;
    for (auto it = m_cursorCache.constBegin(); it != m_cursorCache.constEnd(); ++it) {
        const VeskCursor& cached = *it.value();
        // The four numbers first: the image is compared only for a shape of the same size.
        if (cached.getHotX() != hotX || cached.getHotY() != hotY || cached.getWidth() != width ||
            cached.getHeight() != height)
            continue;
        // A linear scan over every cached shape; only same-size ones reach this compare.
        if (std::memcmp(cached.getImage().constBits(), pixels, bytes) != 0)
            continue;
        id = it.key();
        takeShape(cached);
        break;
    }
    if (id == 0) {
        QImage image(width, height, QImage::Format_ARGB32);
        // A null image means the allocation failed; nothing is cached or changed.
        if (image.isNull())
            return 0;
        std::memcpy(image.bits(), pixels, bytes);
        // The first new shape gets 1, the next 2.
        id = m_cursorIDCounter++;
        m_cursor->setShape(m_cursor->getKind(), width, height, hotX, hotY, image);
        auto* copy = new VeskCursor();
        // The cache keeps a deep copy, so its pixels share no data with the image held by this
        // capturer's cursor.
        copy->setShape(m_cursor->getKind(), width, height, hotX, hotY, image.copy());
        m_cursorCache.insert(id, copy);
    }
    m_currentCursorID = id;
    // Recording the serial lets the next call with the same serial skip the pixel read.
    m_knownSerial = serial;
    m_knownSerialID = id;
    return id;
}

void CursorCapturer::takeShape(const VeskCursor& cached) {
    m_cursor->setShape(cached.getKind(), cached.getWidth(), cached.getHeight(), cached.getHotX(),
                       cached.getHotY(), cached.getImage());
}

bool CursorCapturer::capture(unsigned int id) {
    if (id == 0)
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    const VeskCursor* cached = m_cursorCache.value(id);
    if (!cached)
        return false;
    takeShape(*cached);
    return true;
}

void CursorCapturer::cleanCursorCache() {
    QHash<unsigned int, VeskCursor*> cache;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // The cache is swapped out under the lock and deleted after it, so the deletes run without
        // the mutex held. The serial is reset so the shortcut cannot name a deleted id.
        cache.swap(m_cursorCache);
        m_knownSerial = 0;
        m_knownSerialID = 0;
    }
    qDeleteAll(cache);
}
