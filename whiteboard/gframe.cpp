/*
 * Paints the text box's selection frame and maps a point to one of its eight resize handles. Both
 * derive positions from the spanned rectangle alone: draw puts the dashed line three pixels
 * outside it with handles centred on that line, and positionOverRect tests against handle centres
 * computed from the same rectangle, so offsets changed in one need matching in the other.
 */
#include "whiteboard/gframe.h"

#include <QPainter>

#include <cstdlib>

void GFrame::draw(QPainter* painter, bool) {
    const QRect r = spannedRect();
    const int l = r.left() - 3, t = r.top() - 3, rr = r.right() + 3, b = r.bottom() + 3;
    for (const QPen& pen : {QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin),
                            QPen(QBrush(Qt::black), 1, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin)}) {
        painter->setPen(pen);
        painter->drawLine(l, t, l, b);
        painter->drawLine(l, b, rr, b);
        painter->drawLine(rr, b, rr, t);
        painter->drawLine(rr, t, l, t);
    }

    // A 5 x 5 square from x covers x to x + 4, so r.left() - 5 centres it on the line at r.left()
    // - 3, and r.right() + 1 on r.right() + 3.
    const int left = r.left() - 5, top = r.top() - 5;
    const int right = r.right() + 1, bottom = r.bottom() + 1;
    const int middleX = r.left() + (r.right() - r.left() + 7) / 2 - 6;
    const int middleY = r.top() + (r.bottom() - r.top() + 7) / 2 - 6;
    const QBrush black(Qt::black);
    for (const QPoint& corner : {QPoint(left, top), QPoint(right, top), QPoint(left, bottom),
                                 QPoint(right, bottom), QPoint(left, middleY),
                                 QPoint(middleX, top), QPoint(middleX, bottom),
                                 QPoint(right, middleY)})
        painter->fillRect(QRect(corner, QSize(5, 5)), black);
}

int GFrame::positionOverRect(const QPoint& p, int& handle) const {
    handle = HANDLE_NONE;
    const QRect r = spannedRect();
    // For left 0 and right 100: hx = 53, so the columns are -3, 50 and 104.
    const int hx = (r.right() - r.left() + 10) / 2 - 2;
    const int hy = (r.bottom() - r.top() + 10) / 2 - 2;
    const int columns[3] = {r.left() - 3, r.left() - 3 + hx, r.left() - 2 + 2 * hx};
    const int rows[3] = {r.top() - 3, r.top() - 3 + hy, r.top() - 2 + 2 * hy};
    // Column and row of each handle, in the order they are tried.
    static const struct {
        int column, row, code;
    } handles[] = {{0, 0, HANDLE_TOP_LEFT},    {0, 1, HANDLE_LEFT},  {0, 2, HANDLE_BOTTOM_LEFT},
                   {1, 0, HANDLE_TOP},         {1, 2, HANDLE_BOTTOM}, {2, 0, HANDLE_TOP_RIGHT},
                   {2, 1, HANDLE_RIGHT},       {2, 2, HANDLE_BOTTOM_RIGHT}};
    // First match wins: on a small box whose hit squares overlap, the earlier table entries take
    // precedence.
    for (const auto& h : handles) {
        if (std::abs(p.x() - columns[h.column]) <= 2 && std::abs(p.y() - rows[h.row]) <= 2) {
            handle = h.code;
            return OVER_HANDLE;
        }
    }
    return OVER_INSIDE;
}
