// What a widget's painting draws and where, read from the painting itself rather than worked out
// again here; and whether a text shows whole in its place.
#include "tools/driver/windowcheck_parts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>

#include <climits>

namespace drivershell {

namespace {

// A paint engine that keeps where things are drawn and draws nothing, in the painted widget's
// coordinates: each run of text as the rectangle of its line, from its ascent to its descent; and
// apart from text, what is filled and pictures as their rectangles, lines as thin rectangles
// along them.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
    }
    void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override { mark(rect); }
    void drawPath(const QPainterPath& path) override {
        if (brush.style() != Qt::NoBrush)
            mark(path.boundingRect());
        if (pen.style() != Qt::NoPen)
            for (const QPolygonF& polygon : path.toSubpathPolygons())
                stroke(polygon, false);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        if (mode != PolylineMode && brush.style() != Qt::NoBrush)
            mark(polygon.boundingRect());
        if (pen.style() != Qt::NoPen)
            stroke(polygon, mode != PolylineMode);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        std::vector<QPointF> exact(points, points + count);
        drawPolygon(exact.data(), count, mode);
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        if (item.text().trimmed().isEmpty())
            return;
        const QRectF line(at.x(), at.y() - item.ascent(), item.width(),
                          item.ascent() + item.descent());
        painting.text.push_back(transform.mapRect(line));
        painting.runs.push_back(item.text());
        painting.inks.push_back(transform.mapRect(
            QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at)));
    }
    Type type() const override { return QPaintEngine::User; }

    Painting painting;

private:
    void mark(const QRectF& rect) {
        if (!rect.isEmpty())
            painting.marks.push_back(transform.mapRect(rect));
    }
    // A line is as thick as its pen, and at least a pixel either side of its middle.
    void stroke(const QPolygonF& polygon, bool closed) {
        const qreal half = qMax<qreal>(1, pen.widthF() / 2);
        for (int i = 0; i + 1 < polygon.size() + (closed ? 1 : 0); ++i) {
            const QPointF a = polygon.at(i);
            const QPointF b = polygon.at((i + 1) % polygon.size());
            painting.marks.push_back(transform.mapRect(
                QRectF(a, b).normalized().adjusted(-half, -half, half, half)));
        }
    }

    QTransform transform;
    QPen pen;
    QBrush brush;
};

class TextRecording : public QPaintDevice {
public:
    explicit TextRecording(const QWidget& widget)
        : size(widget.size()), dpiX(widget.logicalDpiX()), dpiY(widget.logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    Painting painting() const { return engine.painting; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return size.width() * 254 / (dpiX * 10);
        case PdmHeightMM:
            return size.height() * 254 / (dpiY * 10);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpiY;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size;
    int dpiX;
    int dpiY;
    mutable TextRecorder engine;
};

int letters(const QString& text) {
    int count = 0;
    for (const QChar c : text)
        count += c.isSpace() ? 0 : 1;
    return count;
}

} // namespace

Painting paintingOf(QWidget& widget) {
    TextRecording recording(widget);
    widget.render(&recording, QPoint(), QRegion(), QWidget::RenderFlags());
    return recording.painting();
}

const Painting& Paintings::of(QWidget& widget) {
    auto found = held.find(&widget);
    if (found == held.end())
        found = held.insert(&widget, paintingOf(widget));
    return *found;
}

bool inside(const QRectF& line, const QRectF& room) {
    return room.adjusted(-1, -1, 1, 1).contains(line);
}

int firstCutLine(const Painting& painting, const TextRooms& places) {
    // The room a line stands in: the first it lies across, else the first at all.
    auto roomOf = [&places](const QRectF& line) -> QRectF {
        for (const QRectF& room : places.rooms)
            if (line.intersects(room))
                return room.adjusted(-1, -1, 1, 1);
        return places.rooms.empty() ? QRectF() : places.rooms.front().adjusted(-1, -1, 1, 1);
    };
    for (size_t i = 0; i < painting.text.size(); ++i) {
        const QRectF& line = painting.text[i];
        const QRectF room = roomOf(line);
        const bool across = places.widthOnly
                                ? line.width() <= room.width()
                                : line.left() >= room.left() && line.right() <= room.right();
        if (!across)
            return int(i);
        if (places.acrossOnly)
            continue;
        const qreal shownHeight = qMin(line.bottom(), room.bottom()) - qMax(line.top(), room.top());
        // The room over and under the letters is only room where no letter reaches into it: a
        // descender or an accent there is cut.
        const QRectF& ink = painting.inks[i];
        if (shownHeight < line.height() * 3 / 4 || ink.top() < room.top() ||
            ink.bottom() > room.bottom())
            return int(i);
    }
    return -1;
}

bool labelShowsWhole(QLabel& label) {
    if (label.text().isEmpty())
        return true;
    TextRooms rooms;
    rooms.rooms = {QRectF(label.contentsRect())};
    rooms.widthOnly = true;
    return showsWhole(paintingOf(label), rooms);
}

bool losesLetters(const Painting& painting, const QString& text) {
    int drawn = 0;
    for (const QString& run : painting.runs) {
        if (run.contains(QChar(0x2026)))
            return false;
        drawn += letters(run);
    }
    QString shown = text;
    shown.replace(QLatin1String("&&"), QString(QChar(1)));
    shown.remove(QLatin1Char('&'));
    return drawn > 0 && drawn < letters(shown);
}

} // namespace drivershell
