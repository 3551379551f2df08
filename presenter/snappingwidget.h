#pragma once

#include "runtime/array.h"

#include <QPoint>
#include <QRect>

class QWidget;

// Makes a window that the user drags by hand stick to the screens' edges and to any other line
// added: when an edge of the dragged frame comes closer to a line than the margin, the frame
// jumps onto it. One set of lines and one drag for the whole process, on the GUI thread.
// Coordinates are global; edges are QRect's (right = left + width - 1).
class SnappingWidget {
public:
    // Margin 10 and the screens' lines.
    SnappingWidget();
    virtual ~SnappingWidget() = default;

    // Adds the edges of every screen's available area (without panels and docks).
    static void addDefaultScreenAxes();
    static void addXAxis(int x);
    static void addYAxis(int y);
    static void removeXAxis(int x);
    static void removeYAxis(int y);
    static void clearAxes();
    static void setSnapMargin(int margin);
    // The distance is less than the margin.
    static bool isSnapClose(int a, int b);

    // Start of a drag: the window's frame and where the pointer holds it. Null changes nothing.
    static void OnSnapEnterSizeMove(QWidget* window, const QPoint& pointer);
    // One step of the drag: the frame follows the pointer, then snaps.
    static void OnSnapMoving(QRect& frame, const QPoint& pointer);
    static void OnSnapEnterSizeMove(const QRect& frame, const QPoint& pointer);

    static const Array<int, int>& xAxes() { return m_xAxes; }
    static const Array<int, int>& yAxes() { return m_yAxes; }
    static int snapMargin() { return m_margin; }

private:
    static Array<int, int> m_xAxes;
    static Array<int, int> m_yAxes;
    static int m_margin;
    static QPoint m_currentPos;
    static QRect m_windowRect;
    static int m_dX;
    static int m_dY;
    static QRect m_workingArea;
};
