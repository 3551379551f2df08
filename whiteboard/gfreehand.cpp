/*
 * Keeps a free-hand stroke as a point list for painting, the record and coordinate changes. While
 * drawing, setStartPoint empties the list and each setEndPoint appends a point and shifts the
 * previous end into the start, so the preview can paint just the newest segment; the finished
 * stroke joins consecutive points.
 */
#include "whiteboard/gfreehand.h"

#include <QPainter>

#include <limits>

void GFreeHand::draw(QPainter* painter, bool preview) {
    setErasingMode(painter);
    painter->setPen(roundPen());
    if (preview) {
        // Start equals end right after setStartPoint, or when a move repeats the last point.
        if (startPoint != endPoint)
            painter->drawLine(startPoint, endPoint);
        else
            drawDot(painter, startPoint);
        return;
    }
    // One point has no segment to join; with none, nothing is painted.
    if (points.size() == 1) {
        drawDot(painter, points.first());
        return;
    }
    for (int i = 0; i + 1 < points.size(); ++i)
        painter->drawLine(points[i], points[i + 1]);
}

void GFreeHand::drawDot(QPainter* painter, const QPoint& at) const {
    // Saved and restored so the caller's round pen stays set; the one-pixel pen with a brush lets
    // drawCircle fill a disc the pen's width across.
    painter->save();
    painter->setPen(QPen(QBrush(color), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(QBrush(color));
    drawCircle(*painter, at.x(), at.y(), penWidth);
    painter->restore();
}

QRect GFreeHand::getEnclosingRect(bool whole) const {
    if (!whole)
        return GObject::getEnclosingRect(whole);
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = 0;
    int bottom = 0;
    for (const QPoint& p : points) {
        left = qMin(left, p.x());
        top = qMin(top, p.y());
        right = qMax(right, p.x());
        bottom = qMax(bottom, p.y());
    }
    const int m = penWidth / 2 + 1;
    return QRect(QPoint(left - m, top - m), QPoint(right + m, bottom + m));
}

void GFreeHand::serialize(ByteArray& out) const {
    const int n = points.size();
    // Type, n, pen width and colour take 4 + 4 + 4 + 16 = 28 bytes, each point 8 more: 52 bytes
    // for three points.
    unsigned char* at = startRecord(out, FREEHAND_RECORD_SIZE + 8 * n);
    at = putInt32(at, type);
    at = putInt32(at, n);
    for (const QPoint& p : points)
        at = putPoint(at, p);
    at = putInt32(at, penWidth);
    putColor(at, color);
}

bool GFreeHand::deserialize(const unsigned char* data, int length, bool half) {
    static const char* const operation = "GFreeHand::deserialize";
    if (!holds(operation, data, length, FREEHAND_RECORD_SIZE))
        return false;
    const int n = byteArrToInt32(data, 4, false);
    if (n < 0 || n > MAX_STROKE_POINTS)
        return drop(operation, QStringLiteral("a stroke of %1 points is out of range").arg(n));
    // Compared by division: 60 bytes hold (60 - 28) / 8 = 4 points.
    if (n > (length - FREEHAND_RECORD_SIZE) / 8)
        return drop(operation, QStringLiteral("%1 bytes do not hold a stroke of %2 points")
                                   .arg(length)
                                   .arg(n));
    // Offset of the pen width after type, n and the points; for n = 2 it is 24, and the colour
    // spans 28 to 43.
    const int tail = 8 + 8 * n;
    // Every point and the raw pen width are checked before the first append, so a dropped record
    // leaves the stroke as it was.
    for (int pos = 8; pos < tail; pos += 8) {
        if (!pointFits(operation, data, pos))
            return false;
    }
    if (!penWidthFits(operation, byteArrToInt32(data, tail, false)))
        return false;

    points.reserve(points.size() + n);
    for (int pos = 8; pos < tail; pos += 8)
        points.append(byteArrToPoint(data, pos, half));
    penWidth = byteArrToInt32(data, tail, half);
    readColorInto(color, data, tail + 4);
    return true;
}

void GFreeHand::stretchCoords(double fx, double fy, int offX, int offY) {
    for (QPoint& p : points)
        p = stretched(p, fx, fy, offX, offY, true);
}

void GFreeHand::offsetCoords(const QPoint& offset) {
    for (QPoint& p : points)
        p += offset;
}

void GFreeHand::correctPresenterScale(int percent) {
    if (!scalesByPercent(percent))
        return;
    for (QPoint& p : points)
        p = scaledByPercent(p, percent);
}

void GFreeHand::setStartPoint(const QPoint& point) {
    startPoint = point;
    endPoint = point;
    points.clear();
}

void GFreeHand::setEndPoint(const QPoint& point) {
    startPoint = endPoint;
    endPoint = point;
    points.append(point);
}
