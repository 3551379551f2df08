// What lies over a text in its window (the controls raised above it, a pop-up window) and the
// edges it must keep within.
#include "tools/driver/windowcheck_parts.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QWidget>

namespace drivershell {

namespace {

// What the widget and its children draw, in the window's coordinates, within `clip`.
void drawnAreas(QWidget& widget, const QWidget& window, const QRect& clip,
                std::vector<QRectF>& areas, Paintings& paintings) {
    const QPoint offset = widget.mapTo(&window, QPoint(0, 0));
    const QRect visible = clip & QRect(offset, widget.size());
    if (visible.isEmpty())
        return;
    const Painting& painting = paintings.of(widget);
    for (const std::vector<QRectF>* drawn : {&painting.text, &painting.marks})
        for (const QRectF& area : *drawn)
            if (const QRectF part = area.translated(offset) & QRectF(visible); !part.isEmpty())
                areas.push_back(part);
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(&window))
            drawnAreas(*child, window, visible, areas, paintings);
    }
}

bool hides(const QRectF& line, const QRectF& over) {
    const QRectF both = line & over;
    return both.width() > 1 && both.height() > 1;
}

} // namespace

std::vector<QRectF> drawnOver(QWidget& widget, QWidget& window, Paintings& paintings,
                              bool noticesOver) {
    std::vector<QRectF> areas;
    for (QWidget* level = &widget; level != &window && !level->isWindow();
         level = level->parentWidget()) {
        QWidget* holder = level->parentWidget();
        const QObjectList& siblings = holder->children();
        for (int i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
            const bool notice = noticesOver && level != &widget &&
                                level->geometry().contains(sibling ? sibling->geometry() : QRect());
            if (sibling && !sibling->isWindow() && sibling->isVisibleTo(&window) && !notice &&
                !sibling->geometry().contains(holder->rect()))
                drawnAreas(*sibling, window, window.rect(), areas, paintings);
        }
    }
    return areas;
}

std::vector<QRect> windowsOver(const QWidget& window) {
    std::vector<QRect> over;
    const QRect whole(window.mapToGlobal(QPoint(0, 0)), window.size());
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window.window() || !other->isVisible() || other->isAncestorOf(&window))
            continue;
        const Qt::WindowType type = other->windowType();
        const bool onTop = type == Qt::Popup || type == Qt::ToolTip || type == Qt::Tool ||
                           type == Qt::SplashScreen ||
                           other->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        const QRect place(other->mapToGlobal(QPoint(0, 0)), other->size());
        if (onTop && place.intersects(whole) && !place.contains(whole))
            over.push_back(place);
    }
    return over;
}

std::vector<Edge> edgesAround(const QWidget& widget, const QWidget& window) {
    std::vector<Edge> edges;
    for (const QWidget* holder = widget.parentWidget(); holder;
         holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
        QRect room = holder->rect();
        if (qobject_cast<const QGroupBox*>(holder))
            room = holder->contentsRect();
        if (auto* frame = qobject_cast<const QFrame*>(holder);
            frame && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0)
            room = frame->contentsRect();
        const QPoint offset =
            holder->mapTo(&window, QPoint(0, 0)) - widget.mapTo(&window, QPoint(0, 0));
        edges.push_back({QRectF(room.translated(offset)), QRectF(holder->rect().translated(offset))});
    }
    return edges;
}

Placement placementOf(QWidget& widget, const std::vector<QRectF>& lines, Paintings& paintings,
                      bool noticesOver) {
    Placement placement;
    // A text of a window of its own (a balloon) stands in that window.
    QWidget& own = *widget.window();
    // Only what shows within the widget itself.
    std::vector<QRectF> visible;
    for (const QRectF& line : lines)
        if (const QRectF part = line & QRectF(widget.rect()); !part.isEmpty())
            visible.push_back(part);
    if (visible.empty())
        return placement;
    // A pop-up or a menu opens over every other window.
    const QPoint global = widget.mapToGlobal(QPoint(0, 0));
    if (own.windowType() != Qt::Popup && !qobject_cast<QMenu*>(&own))
        for (const QRect& over : windowsOver(own))
        for (const QRectF& line : visible)
            placement.underWindow = placement.underWindow || hides(line.translated(global), over);
    // A window (a menu) has nothing of its own over it or around it.
    if (&widget == &own)
        return placement;
    const QPoint offset = widget.mapTo(&own, QPoint(0, 0));
    for (const QRectF& over : drawnOver(widget, own, paintings, noticesOver))
        for (const QRectF& line : visible)
            placement.covered = placement.covered || hides(line.translated(offset), over);
    // A text wholly outside a widget it stands in is not on show (a part of a form its window is
    // made too short for, on purpose); one that runs across its edge is cut there, and one in its
    // frame or a group box's title lies over them.
    for (const Edge& edge : edgesAround(widget, own))
        for (const QRectF& line : visible)
            placement.pastAnEdge = placement.pastAnEdge ||
                                   (!inside(line, edge.room) && line.intersects(edge.whole));
    return placement;
}

} // namespace drivershell
