/*
 * Carries the behaviour shared by whiteboard objects: default geometry and painting helpers, and
 * the big-endian record with its writers, readers and checks. A writer sizes the buffer with
 * startRecord and then chains putInt32, putPoint and putColor, each returning the next write
 * position. A reader first validates with holds, pointFits and penWidthFits on unhalved values,
 * assigns fields only after all pass, then reads through byteArrToInt32, halving on request. Every
 * failed check goes through drop, which logs one warning and returns false.
 */
#include "whiteboard/gobject.h"

#include "runtime/log.h"

#include <QPainter>

#include <cstdint>
#include <limits>

// For pen 5 the margin is 3: a spanned (10, 10)-(20, 20) becomes (7, 7)-(23, 23).
QRect GObject::getEnclosingRect(bool) const {
    const int m = penWidth / 2 + 1;
    return spannedRect().adjusted(-m, -m, m, m);
}

void GObject::serialize(ByteArray& out) const {
    // Offsets: type 0, start point 4, end point 12, pen width 20, colour 24 to 39, 4 + 8 + 8 + 4 +
    // 16 = 40 bytes.
    unsigned char* at = startRecord(out, SHAPE_RECORD_SIZE);
    at = putInt32(at, type);
    at = putPoint(at, startPoint);
    at = putPoint(at, endPoint);
    at = putInt32(at, penWidth);
    putColor(at, color);
}

bool GObject::deserialize(const unsigned char* data, int length, bool half) {
    static const char* const operation = "GObject::deserialize";
    if (!holds(operation, data, length, SHAPE_RECORD_SIZE))
        return false;
    // The raw, unhalved values are checked, and all of them before any field is assigned.
    if (!pointFits(operation, data, 4) || !pointFits(operation, data, 12) ||
        !penWidthFits(operation, byteArrToInt32(data, 20, false)))
        return false;
    startPoint = byteArrToPoint(data, 4, half);
    endPoint = byteArrToPoint(data, 12, half);
    penWidth = byteArrToInt32(data, 20, half);
    readColorInto(color, data, 24);
    return true;
}

void GObject::stretchCoords(double fx, double fy, int offX, int offY) {
    startPoint = stretched(startPoint, fx, fy, offX, offY, true);
    endPoint = stretched(endPoint, fx, fy, offX, offY, false);
}

void GObject::offsetCoords(const QPoint& offset) {
    startPoint += offset;
    endPoint += offset;
}

void GObject::correctPresenterScale(int percent) {
    if (!scalesByPercent(percent))
        return;
    startPoint = scaledByPercent(startPoint, percent);
    endPoint = scaledByPercent(endPoint, percent);
}

void GObject::drawEnclosingRectAngles(QPainter* painter) const {
    painter->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // No extra pixel here, so the marks lie one pixel inside getEnclosingRect's rectangle.
    const int m = penWidth / 2;
    const QRect r = spannedRect().adjusted(-m, -m, m, m);
    const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    painter->drawLine(l, t, l + 10, t);
    painter->drawLine(rr, t, rr - 10, t);
    painter->drawLine(rr, b, rr - 10, b);
    painter->drawLine(l, b, l + 10, b);
    painter->drawLine(l, t, l, t + 10);
    painter->drawLine(rr, t, rr, t + 10);
    painter->drawLine(rr, b, rr, b - 10);
    painter->drawLine(l, b, l, b - 10);
}

// For d 4 at (10, 10) the box is (8, 8) with side 3, painted over x 8 to 11; a negative d paints
// nothing as well.
void GObject::drawCircle(QPainter& painter, int x, int y, int d) {
    if (d <= 0)
        return;
    // A one-pixel outline covers its box's right and bottom edges as well, so a box of d - 1
    // gives d pixels across, as wide as a stroke of pen d.
    if (d == 1)
        painter.drawPoint(x, y);
    else
        painter.drawEllipse(QRect(x - d / 2, y - d / 2, d - 1, d - 1));
}

ByteArray GObject::int32ToByteArr(int v) {
    ByteArray bytes;
    putInt32(startRecord(bytes, 4), v);
    return bytes;
}

int GObject::byteArrToInt32(const unsigned char* data, int pos, bool half) {
    const unsigned char* at = data + pos;
    // Assembled unsigned so shifting the top byte is defined; the cast back restores negatives: FF
    // FF FF F9 reads as -7, halved to -3.
    const uint32_t v = uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
    return halved(static_cast<int32_t>(v), half);
}

ByteArray GObject::pointToByteArr(const QPoint& p) {
    ByteArray bytes;
    putPoint(startRecord(bytes, 8), p);
    return bytes;
}

QPoint GObject::byteArrToPoint(const unsigned char* data, int pos, bool half) {
    return QPoint(byteArrToInt32(data, pos, half), byteArrToInt32(data, pos + 4, half));
}

ByteArray GObject::colorToByteArr(const QColor& c) {
    ByteArray bytes;
    putColor(startRecord(bytes, 16), c);
    return bytes;
}

QColor GObject::byteArrToColor(const unsigned char* data, int pos) {
    QColor c;
    readColorInto(c, data, pos);
    return c;
}

QRect GObject::spannedRect() const {
    return QRect(QPoint(qMin(startPoint.x(), endPoint.x()), qMin(startPoint.y(), endPoint.y())),
                 QPoint(qMax(startPoint.x(), endPoint.x()), qMax(startPoint.y(), endPoint.y())));
}

QPen GObject::roundPen() const {
    return QPen(QBrush(color), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void GObject::setErasingMode(QPainter* painter) const {
    if (isErasing())
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
}

unsigned char* GObject::startRecord(ByteArray& out, int size) {
    out.clear();
    out.setCount(size);
    return out.items;
}

unsigned char* GObject::putInt32(unsigned char* at, int v) {
    // Shifting the unsigned value keeps negatives exact: -1 writes FF FF FF FF.
    const uint32_t u = static_cast<uint32_t>(v);
    at[0] = static_cast<unsigned char>(u >> 24);
    at[1] = static_cast<unsigned char>(u >> 16);
    at[2] = static_cast<unsigned char>(u >> 8);
    at[3] = static_cast<unsigned char>(u);
    return at + 4;
}

unsigned char* GObject::putPoint(unsigned char* at, const QPoint& p) {
    return putInt32(putInt32(at, p.x()), p.y());
}

unsigned char* GObject::putColor(unsigned char* at, const QColor& c) {
    at = putInt32(at, c.red());
    at = putInt32(at, c.green());
    at = putInt32(at, c.blue());
    return putInt32(at, c.alpha());
}

void GObject::readColorInto(QColor& target, const unsigned char* data, int pos) {
    // Out-of-range components go to the colour unchanged, which keeps them within 0..255.
    target.setRed(byteArrToInt32(data, pos, false));
    target.setGreen(byteArrToInt32(data, pos + 4, false));
    target.setBlue(byteArrToInt32(data, pos + 8, false));
    target.setAlpha(byteArrToInt32(data, pos + 12, false));
}

bool GObject::holds(const char* operation, const unsigned char* data, int length, int needed) {
    // Null data counts as zero bytes, so it fails every check that needs bytes.
    const int available = data ? length : 0;
    if (available >= needed)
        return true;
    return drop(operation,
                QStringLiteral("%1 bytes, its layout needs %2").arg(available).arg(needed));
}

bool GObject::pointFits(const char* operation, const unsigned char* data, int pos) {
    // Unhalved values: halving only shrinks them, so a raw value in range stays in range after
    // halving.
    for (int v : {byteArrToInt32(data, pos, false), byteArrToInt32(data, pos + 4, false)}) {
        if (v < -MAX_COORDINATE || v > MAX_COORDINATE)
            return drop(operation, QStringLiteral("coordinate %1 is off every screen").arg(v));
    }
    return true;
}

bool GObject::penWidthFits(const char* operation, int w) {
    if (w >= 0 && w <= MAX_PEN_WIDTH)
        return true;
    return drop(operation, QStringLiteral("pen width %1 is out of range").arg(w));
}

// The false return lets each check end with return drop(...), logging operation and reason in one
// line.
bool GObject::drop(const char* operation, const QString& why) {
    logWarning(QStringLiteral("%1: record dropped: %2").arg(QLatin1String(operation), why));
    return false;
}

QPoint GObject::scaledByPercent(const QPoint& p, int percent) {
    // In 64 bits because 100 times a coordinate can pass the int range; the division truncates
    // toward zero: 500 at 50 percent gives 1000, 7 at 30 percent gives 23.
    const auto scale = [percent](int v) {
        const int64_t scaled = int64_t(v) * 100 / percent;
        return static_cast<int>(qBound<int64_t>(std::numeric_limits<int>::min(), scaled,
                                                std::numeric_limits<int>::max()));
    };
    return QPoint(scale(p.x()), scale(p.y()));
}

QPoint GObject::stretched(const QPoint& p, double fx, double fy, int offX, int offY, bool round) {
    // The cast truncates toward zero after adding the half: a product of 2.6 gives 3 rounded and 2
    // truncated.
    const double half = round ? 0.5 : 0.0;
    return QPoint(static_cast<int>((p.x() - offX) * fx + half),
                  static_cast<int>((p.y() - offY) * fy + half));
}
