/*
 * Holds one pointer shape and fills it from an image, from the platform capturer through setShape,
 * or from its wire form; it then writes the shape back to that form or draws it. Every way in sets
 * width, height, hot spot, kind and image together, while clear() alone leaves the image in place.
 * serialize shrinks a shape with wireSize until it fits the 16-bit byte count and scales the hot
 * spot to match. deserialize checks a header in full before it changes anything. The capturer is
 * made and initialized in the constructor and cleaned up in the destructor.
 */
#include "session/veskcursor.h"

#include "runtime/log.h"
#include "session/icursorcapturer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Big-endian: the bytes 0x01, 0x02 give 258.
int readWord(const unsigned char* bytes) {
    return (bytes[0] << 8) | bytes[1];
}

// Big-endian, keeping only the low 16 bits of value.
void writeWord(unsigned char* bytes, int value) {
    bytes[0] = static_cast<unsigned char>(value >> 8);
    bytes[1] = static_cast<unsigned char>(value);
}

// The size a shape is sent at: each side at most MAX_SIDE and the pixel bytes within the 16-bit
// count, the aspect ratio kept as far as whole pixels allow.
QSize wireSize(int width, int height) {
    // Computed in 64 bits, so a large width times height cannot overflow.
    const int64_t pixels = static_cast<int64_t>(width) * height;
    if (width <= VeskCursor::MAX_SIDE && height <= VeskCursor::MAX_SIDE &&
        pixels <= VeskCursor::MAX_WIRE_PIXELS)
        return QSize(width, height);
    // The side limit comes first, then the pixel limit through a square root, so both sides shrink
    // by the same factor.
    double scale = std::min(
        1.0, std::min(double(VeskCursor::MAX_SIDE) / width, double(VeskCursor::MAX_SIDE) / height));
    scale = std::min(scale, std::sqrt(double(VeskCursor::MAX_WIRE_PIXELS) / double(pixels)));
    // At least one pixel per side, even for a very thin shape.
    int w = std::max(1, static_cast<int>(width * scale));
    int h = std::max(1, static_cast<int>(height * scale));
    // Truncation can leave the product slightly over the limit, so the longer side is trimmed one
    // pixel at a time. For 256 x 256, sqrt(16383 / 65536) is about 0.49998, which gives 127 x 127
    // = 16129 pixels and 64516 bytes.
    while (w * h > VeskCursor::MAX_WIRE_PIXELS) {
        if (w >= h)
            --w;
        else
            --h;
    }
    return QSize(w, h);
}

} // namespace

// The capturer is given this cursor and fills it through setShape.
VeskCursor::VeskCursor() : capturer(ICursorCapturer::create(this)) {
    capturer->initialize();
}

VeskCursor::VeskCursor(QImage* source, int x, int y) : VeskCursor() {
    create(source, x, y);
}

VeskCursor::~VeskCursor() {
    reset();
    capturer->cleanUp();
}

void VeskCursor::reset() {
    clear();
    image = QImage();
}

bool VeskCursor::create(QImage* source, int x, int y) {
    reset();
    hotX = x;
    hotY = y;
    // A null source leaves the image empty, so width and height become 0.
    if (source)
        image = *source;
    width = image.width();
    height = image.height();
    kind = KIND_ARGB;
    return true;
}

void VeskCursor::clear() {
    width = 0;
    height = 0;
    hotX = 0;
    hotY = 0;
    kind = KIND_ARGB;
}

bool VeskCursor::capture(unsigned int id) {
    // The old image survives clear until the capturer sets a new shape.
    clear();
    return capturer->capture(id);
}

unsigned int VeskCursor::getActiveCursor() {
    return capturer->getCurrentCursorID();
}

void VeskCursor::setShape(int newKind, int newWidth, int newHeight, int newHotX, int newHotY,
                          const QImage& newImage) {
    kind = newKind;
    width = newWidth;
    height = newHeight;
    hotX = newHotX;
    hotY = newHotY;
    image = newImage;
}

void VeskCursor::draw(QPainter* painter, int x, int y) const {
    if (image.isNull() || !painter)
        return;
    // The painter's composition mode is saved and restored, so drawing leaves the painter as it
    // was.
    const QPainter::CompositionMode mode = painter->compositionMode();
    if (kind == KIND_ARGB) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Subtracting the hot spot puts the hot spot, not the corner, at (x, y).
        painter->drawImage(x - hotX, y - hotY, image);
    }
    painter->setCompositionMode(mode);
}

void VeskCursor::stretch(QPainter* painter, int x, int y, int w, int h) const {
    if (image.isNull() || !painter)
        return;
    const QPainter::CompositionMode mode = painter->compositionMode();
    if (kind == KIND_ARGB) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The hot spot scales with w / width: a hot x of 16 on a 32-pixel shape stretched to 64
        // lands 32 pixels right of the corner.
        const QImage scaled = image.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Fields of 0 beside an image give no hot-spot offset rather than a division by zero.
        const int offsetX = width > 0 ? static_cast<int>(hotX * static_cast<double>(w) / width) : 0;
        const int offsetY =
            height > 0 ? static_cast<int>(hotY * static_cast<double>(h) / height) : 0;
        painter->drawImage(x - offsetX, y - offsetY, scaled);
    }
    painter->setCompositionMode(mode);
}

void VeskCursor::drawCursor(QPainter& painter, int x, int y, const QImage& source) const {
    painter.drawImage(x, y, source);
}

void VeskCursor::serialize(QByteArray& out) const {
    QImage pixels = image;
    int spotX = hotX;
    int spotY = hotY;
    const QSize size = wireSize(pixels.width(), pixels.height());
    if (!pixels.isNull() && size != pixels.size()) {
        // The hot spot shrinks with the image: a hot x of 100 on a 256-pixel side sent at 127
        // becomes 100 * 127 / 256 = 49.
        spotX = static_cast<int>(static_cast<int64_t>(hotX) * size.width() / pixels.width());
        spotY = static_cast<int>(static_cast<int64_t>(hotY) * size.height() / pixels.height());
        pixels = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Other formats become ARGB32, so each scan line can be read as a row of 32-bit QRgb values.
    if (!pixels.isNull() && pixels.format() != QImage::Format_ARGB32 &&
        pixels.format() != QImage::Format_RGB32)
        pixels = pixels.convertToFormat(QImage::Format_ARGB32);

    // A null image sends a bare 11-byte header with every size at 0.
    const int w = pixels.isNull() ? 0 : pixels.width();
    const int h = pixels.isNull() ? 0 : pixels.height();
    const int count = w * h * 4;
    out.resize(HEADER_SIZE + count);
    unsigned char* bytes = reinterpret_cast<unsigned char*>(out.data());
    bytes[0] = static_cast<unsigned char>(kind);
    writeWord(bytes + 1, w);
    writeWord(bytes + 3, h);
    writeWord(bytes + 5, spotX);
    writeWord(bytes + 7, spotY);
    writeWord(bytes + 9, count);
    unsigned char* target = bytes + HEADER_SIZE;
    for (int row = 0; row < h; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (int column = 0; column < w; ++column) {
            // Stored as blue, green, red, alpha: 0xAARRGGBB with its least significant byte first.
            const QRgb pixel = line[column];
            *target++ = static_cast<unsigned char>(qBlue(pixel));
            *target++ = static_cast<unsigned char>(qGreen(pixel));
            *target++ = static_cast<unsigned char>(qRed(pixel));
            *target++ = static_cast<unsigned char>(qAlpha(pixel));
        }
    }
}

int VeskCursor::deserialize(const unsigned char* data, int length) {
    if (!data || length < HEADER_SIZE) {
        logWarning(QStringLiteral("VeskCursor::deserialize: shape dropped: %1 bytes are no header")
                       .arg(data ? length : 0));
        return 0;
    }
    const int newKind = data[0];
    const int w = readWord(data + 1);
    const int h = readWord(data + 3);
    const int count = readWord(data + 9);
    // Every check comes before any state changes, so a dropped shape leaves the cursor untouched.
    // A 127 x 127 shape needs a count of exactly 64516 and at least 64527 bytes in all.
    if (w > MAX_SIDE || h > MAX_SIDE || count != w * h * 4 || count > length - HEADER_SIZE) {
        logWarning(QStringLiteral("VeskCursor::deserialize: shape dropped: %1 x %2 with %3 pixel "
                                  "bytes in %4 bytes")
                       .arg(w)
                       .arg(h)
                       .arg(count)
                       .arg(length));
        return 0;
    }

    // Only KIND_ARGB keeps the alpha that was sent; every other kind is made opaque with 0xFF.
    const bool alpha = newKind == KIND_ARGB;
    QImage pixels;
    if (w > 0 && h > 0) {
        pixels = QImage(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // A failed allocation throws here, also before the cursor has changed.
        if (pixels.isNull())
            throw std::bad_alloc();
        const unsigned char* source = data + HEADER_SIZE;
        for (int row = 0; row < h; ++row) {
            QRgb* line = reinterpret_cast<QRgb*>(pixels.scanLine(row));
            for (int column = 0; column < w; ++column, source += 4)
                line[column] = qRgba(source[2], source[1], source[0], alpha ? source[3] : 0xFF);
        }
    }
    // The new shape is taken over only now that it is fully built.
    reset();
    kind = newKind;
    width = w;
    height = h;
    hotX = readWord(data + 5);
    hotY = readWord(data + 7);
    image = pixels;
    // Bytes past the shape are not read, and the caller continues from this count.
    return HEADER_SIZE + count;
}
