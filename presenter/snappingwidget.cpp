/*
 * Keeps process-wide lists of vertical (x) and horizontal (y) lines, plus the state of one drag,
 * and moves a dragged frame onto a nearby line. A drag starts with OnSnapEnterSizeMove, which
 * records how far the pointer sits from the frame's top-left corner. Each OnSnapMoving step places
 * the frame at the pointer minus that offset, then shifts it along each axis onto the first line
 * within the margin. Lines hold no duplicates and keep the order they were added in, and that
 * order decides which line wins when several are near.
 */
#include "presenter/snappingwidget.h"

#include "platform/screenlayout.h"

#include <QWidget>

#include <cstdlib>

// Shared by every instance; each new SnappingWidget adds the screen edges again, but addOnce keeps
// each value only once.
Array<int, int> SnappingWidget::m_xAxes;
Array<int, int> SnappingWidget::m_yAxes;
// Until a constructor or setSnapMargin runs, the margin is 0, and the strict comparison in
// isSnapClose then never snaps.
int SnappingWidget::m_margin = 0;
QPoint SnappingWidget::m_currentPos;
QRect SnappingWidget::m_windowRect;
int SnappingWidget::m_dX = 0;
int SnappingWidget::m_dY = 0;
QRect SnappingWidget::m_workingArea;

namespace {

int indexOf(const Array<int, int>& axes, int value) {
    for (int i = 0; i < axes.getCount(); ++i) {
        if (axes[i] == value)
            return i;
    }
    return -1;
}

void addOnce(Array<int, int>& axes, int value) {
    if (indexOf(axes, value) < 0)
        axes.append(value);
}

// Lines enter only through addOnce, so at most one entry can match.
void removeIfPresent(Array<int, int>& axes, int value) {
    const int index = indexOf(axes, value);
    if (index >= 0)
        axes.remove(index, 1);
}

// How far the edges [low, high] must move to lie on the first line within the margin, low edge
// tested first for each line; 0 when no line is near.
int snapShift(const Array<int, int>& axes, int low, int high) {
    // With margin 10 and lines {0, 1919}, a frame from 5 to 1004 gets -5 and lands at 0. A frame
    // from 915 to 1914 misses 0 but gets +5 from 1919.
    for (int line : axes) {
        if (SnappingWidget::isSnapClose(low, line))
            return line - low;
        if (SnappingWidget::isSnapClose(high, line))
            return line - high;
    }
    return 0;
}

} // namespace

SnappingWidget::SnappingWidget() {
    setSnapMargin(10);
    addDefaultScreenAxes();
}

void SnappingWidget::addDefaultScreenAxes() {
    const QSharedPointer<platform::ScreenLayout> layout = platform::ScreenLayout::instance();
    for (int i = 0; i < layout->screenCount(); ++i) {
        const QRect area = layout->availableGeometry(i);
        addXAxis(area.left());
        addXAxis(area.right());
        addYAxis(area.top());
        addYAxis(area.bottom());
    }
}

void SnappingWidget::addXAxis(int x) {
    addOnce(m_xAxes, x);
}

void SnappingWidget::addYAxis(int y) {
    addOnce(m_yAxes, y);
}

void SnappingWidget::removeXAxis(int x) {
    removeIfPresent(m_xAxes, x);
}

void SnappingWidget::removeYAxis(int y) {
    removeIfPresent(m_yAxes, y);
}

void SnappingWidget::clearAxes() {
    // Only the lines are emptied; the margin and the drag state stay.
    m_xAxes.setCount(0);
    m_yAxes.setCount(0);
}

void SnappingWidget::setSnapMargin(int margin) {
    m_margin = margin;
}

bool SnappingWidget::isSnapClose(int a, int b) {
    // At margin 10, a distance of 9 snaps and a distance of 10 does not.
    return std::abs(a - b) < m_margin;
}

void SnappingWidget::OnSnapEnterSizeMove(QWidget* window, const QPoint& pointer) {
    if (!window)
        return;
    OnSnapEnterSizeMove(window->frameGeometry(), pointer);
}

void SnappingWidget::OnSnapEnterSizeMove(const QRect& frame, const QPoint& pointer) {
    m_windowRect = frame;
    m_currentPos = pointer;
    // A frame at (100,50) held at (130,60) gives dX 30 and dY 10.
    m_dX = pointer.x() - frame.left();
    m_dY = pointer.y() - frame.top();
}

void SnappingWidget::OnSnapMoving(QRect& frame, const QPoint& pointer) {
    m_windowRect = QRect();
    m_currentPos = pointer;
    // The frame keeps its size. Continuing the example, a pointer at (500,300) puts the top-left
    // corner at (470,290).
    frame.moveTopLeft(QPoint(pointer.x() - m_dX, pointer.y() - m_dY));
    // The two shifts are independent, so a frame can snap into a corner; the whole frame moves,
    // not a single edge.
    frame.translate(snapShift(m_xAxes, frame.left(), frame.right()),
                    snapShift(m_yAxes, frame.top(), frame.bottom()));
}
