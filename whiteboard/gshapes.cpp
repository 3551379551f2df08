/*
 * Draws the shapes that need only their two corners with QPainter. Lines and ellipses use the
 * round pen, rectangles are four separate edges, and filled rectangles fill the spanned rectangle.
 * The filled ellipse reuses the outline ellipse's routine with a colour brush instead of none. The
 * erasing mode is set after the pen, so it applies to the stroke that follows.
 */
#include "whiteboard/gshapes.h"

#include <QPainter>

void GLine::draw(QPainter* painter, bool) {
    painter->setPen(roundPen());
    setErasingMode(painter);
    painter->drawLine(startPoint, endPoint);
}

void GRectangle::draw(QPainter* painter, bool) {
    painter->setPen(QPen(QBrush(color), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    setErasingMode(painter);
    const QPoint& s = startPoint;
    const QPoint& e = endPoint;
    painter->drawLine(s.x(), s.y(), s.x(), e.y());
    painter->drawLine(s.x(), e.y(), e.x(), e.y());
    painter->drawLine(e.x(), e.y(), e.x(), s.y());
    painter->drawLine(e.x(), s.y(), s.x(), s.y());
}

void GFilledRectangle::draw(QPainter* painter, bool) {
    setErasingMode(painter);
    painter->fillRect(spannedRect(), QBrush(color));
}

void GEllipse::draw(QPainter* painter, bool preview) {
    drawEllipse(painter, preview, Qt::NoBrush);
}

QRect GEllipse::getEnclosingRect(bool whole) const {
    const QRect r = GObject::getEnclosingRect(whole);
    const QRect spanned = spannedRect();
    if (spanned.right() - spanned.left() < 10 || spanned.bottom() - spanned.top() < 10)
        return r.adjusted(-10, -10, 10, 10);
    return r;
}

void GEllipse::drawEllipse(QPainter* painter, bool preview, const QBrush& brush) const {
    painter->setPen(roundPen());
    // An outline ellipse sets no brush of its own: a painter that filled before would fill it.
    painter->setBrush(brush);
    const QRect r = spannedRect();
    setErasingMode(painter);
    const int w = r.right() - r.left();
    const int h = r.bottom() - r.top();
    // A side of 0 or 1 pixel draws nothing, and the preview's corner marks are skipped too.
    if (w <= 1 || h <= 1)
        return;
    // Sides are rounded down to even: a span of 7 x 12 draws in a 6 x 12 box at the spanned
    // top-left.
    painter->drawEllipse(QRect(r.left(), r.top(), 2 * (w / 2), 2 * (h / 2)));
    if (preview)
        drawEnclosingRectAngles(painter);
}

void GFilledEllipse::draw(QPainter* painter, bool preview) {
    drawEllipse(painter, preview, QBrush(color));
}
