/*
 * Builds the seven-point outline of a left or right block arrow from the spanned rectangle and
 * paints it, outlined with the round pen or filled in the object's colour. Each draw rebuilds the
 * points, so the arrow follows moved start or end points.
 */
#include "whiteboard/garrows.h"

#include <QPainter>

namespace {

// Box edges, size, vertical centre and a fifth of the height; the shaft runs from mid - q to mid +
// q. For (0, 0)-(100, 50): w 100, h 50, mid 25, q 10.
struct ArrowBox {
    int l, t, r, b, w, h, mid, q;
    explicit ArrowBox(const QRect& spanned)
        : l(spanned.left()), t(spanned.top()), r(spanned.right()), b(spanned.bottom()), w(r - l),
          h(b - t), mid(t + static_cast<int>(h * 0.5)), q(h / 5) {}
};

// Each edge is a line of its own, so every corner gets the pen's round cap.
void drawOutline(QPainter* painter, const QVector<QPoint>& points) {
    for (int i = 0; i + 1 < points.size(); ++i)
        painter->drawLine(points[i], points[i + 1]);
    painter->drawLine(points.first(), points.last());
}

// One-pixel outline whatever the pen width, so the arrow covers its box and no more.
void fillPolygon(QPainter* painter, const QColor& color, const QVector<QPoint>& points) {
    painter->setPen(color);
    painter->setBrush(QBrush(color));
    painter->drawPolygon(points.constData(), points.size(), Qt::OddEvenFill);
}

} // namespace

void GLeftArrow::createArrow() {
    const ArrowBox a(spannedRect());
    // Head base just left of the middle: for w 100, g = 0 + 50 - 8 = 42, so the head spans x 0 to
    // 42 and the shaft 42 to 100.
    const int g = a.l + static_cast<int>(a.w * 0.5) - a.w / 12;
    arrowPoints.clear();
    arrowPoints << QPoint(a.l, a.mid) << QPoint(g, a.t) << QPoint(g, a.mid - a.q)
                << QPoint(a.r, a.mid - a.q) << QPoint(a.r, a.mid + a.q) << QPoint(g, a.mid + a.q)
                << QPoint(g, a.b);
}

void GLeftArrow::draw(QPainter* painter, bool) {
    createArrow();
    painter->setPen(roundPen());
    setErasingMode(painter);
    drawOutline(painter, arrowPoints);
}

void GFLeftArrow::draw(QPainter* painter, bool) {
    createArrow();
    setErasingMode(painter);
    fillPolygon(painter, color, arrowPoints);
}

void GRightArrow::createArrow() {
    const ArrowBox a(spannedRect());
    // Mirrors g: for the same box e = 100 + 8 - 50 = 58.
    const int e = a.r + a.w / 12 - static_cast<int>(a.w * 0.5);
    arrowPoints.clear();
    arrowPoints << QPoint(a.l, a.mid - a.q) << QPoint(e, a.mid - a.q) << QPoint(e, a.t)
                << QPoint(a.r, a.mid) << QPoint(e, a.b) << QPoint(e, a.mid + a.q)
                << QPoint(a.l, a.mid + a.q);
}

void GRightArrow::draw(QPainter* painter, bool) {
    createArrow();
    painter->setPen(roundPen());
    setErasingMode(painter);
    drawOutline(painter, arrowPoints);
}

void GFRightArrow::draw(QPainter* painter, bool) {
    createArrow();
    setErasingMode(painter);
    fillPolygon(painter, color, arrowPoints);
}
