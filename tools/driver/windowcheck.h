#pragma once

// The driver's check of the windows it draws, for a language's translation files: with
// PANDELLO_DRIVER_CHECK=<the language's general .ts file>, every window saved as a picture is
// looked over first, and each finding is printed as one line starting with "check: ":
// - a text on show that is still the English source of a text the file translates;
// - a label whose text does not show whole in its place (cut at its edge, wrapped past its height,
//   or its letters cut over or under their line) while its English text does;
// - a label whose English text fits its form's place but which stands elsewhere, in another size
//   or in a smaller font: the forms' places are made for the English texts;
// - a label's text that something drawn over it covers (a control, a group box's title or frame, a
//   frame's border, a label's background, a pop-up window), or that runs past the edge of its
//   window, of a group box's inside or of a frame it stands in;
// - a box whose shown text is cut at its edge instead of shortened with "…", and a group box's
//   title cut at its edge.
// With PANDELLO_DRIVER_CHANGE_FROM=<code> besides, every window is made in that language and turned
// into the checked one just before it is looked over, as a user changes the language of an open
// window; each window also lists what it shows ("shows: "), to compare with the window made in the
// checked language.
// The English text is what the label shows with the translations taken away for a moment, as a
// change to English takes them: the windows set their texts again on the language change. Where a text stands, and what a widget
// draws over it, is taken from what the widgets' painting draws, not worked out again here.

#include "model/texttemplates.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPair>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointer>
#include <QPolygonF>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace drivershell {

// The translators main() installed for PANDELLO_DRIVER_LANGUAGE, in the order installed.
inline std::vector<QTranslator*>& languageTranslators() {
    static std::vector<QTranslator*> all;
    return all;
}
// Those of the language the windows are made in before they are turned into the checked one, with
// its code; none without PANDELLO_DRIVER_CHANGE_FROM.
inline std::vector<QTranslator*>& previousTranslators() {
    static std::vector<QTranslator*> all;
    return all;
}
// The code of the language checked and drawn (PANDELLO_DRIVER_LANGUAGE), empty for none.
inline QString checkedLanguage() {
    return QString::fromLatin1(std::getenv("PANDELLO_DRIVER_LANGUAGE"));
}
inline QString& previousLanguage() {
    static QString code;
    return code;
}

// What the checked language's file holds: the English sources it translates into something else,
// in any context, leaving out those that some context keeps as they are (a name, "OK"); and every
// source by context, translated or not.
struct CheckedFile {
    QSet<QString> translated;
    QHash<QString, QSet<QString>> collected;
};
inline const CheckedFile& checkedFile() {
    static const CheckedFile read = [] {
        CheckedFile held;
        QSet<QString> kept;
        QFile file(QFile::decodeName(std::getenv("PANDELLO_DRIVER_CHECK")));
        if (!file.open(QIODevice::ReadOnly))
            return held;
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                held.collected[context].insert(source);
            } else if (xml.name() == QLatin1String("translation")) {
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!finished || text.isEmpty())
                    continue;
                (text == source ? kept : held.translated).insert(source);
            }
        }
        held.translated -= kept;
        return held;
    }();
    return read;
}
inline const QSet<QString>& translatedSources() {
    return checkedFile().translated;
}

// The texts looked up that none of the language's translations answered, with their contexts:
// installed before them, it is asked only when none of them holds a text.
class MissedLookups : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source && *source) {
            QMutexLocker hold(&mutex);
            missed.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        }
        return QString();
    }
    QSet<QPair<QString, QString>> take() {
        QMutexLocker hold(&mutex);
        return std::exchange(missed, {});
    }

private:
    mutable QMutex mutex;
    mutable QSet<QPair<QString, QString>> missed;
};
inline MissedLookups& missedLookups() {
    // Never destroyed: it may be asked until the program's end.
    static MissedLookups* lookups = new MissedLookups;
    return *lookups;
}

inline bool checking() {
    const char* file = std::getenv("PANDELLO_DRIVER_CHECK");
    return file && *file;
}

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
        lines.push_back(transform.mapRect(line));
        inks.push_back(transform.mapRect(
            QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at)));
    }
    Type type() const override { return QPaintEngine::User; }

    QTransform transform;
    QPen pen;
    QBrush brush;
    std::vector<QRectF> lines;
    // Where each run's letters are inked, from the highest to the lowest.
    std::vector<QRectF> inks;
    std::vector<QRectF> marks;

private:
    void mark(const QRectF& rect) {
        if (!rect.isEmpty())
            marks.push_back(transform.mapRect(rect));
    }
    // A line is as thick as its pen, and at least a pixel either side of its middle.
    void stroke(const QPolygonF& polygon, bool closed) {
        const qreal half = qMax<qreal>(1, pen.widthF() / 2);
        for (int i = 0; i + 1 < polygon.size() + (closed ? 1 : 0); ++i) {
            const QPointF a = polygon.at(i);
            const QPointF b = polygon.at((i + 1) % polygon.size());
            marks.push_back(transform.mapRect(
                QRectF(a, b).normalized().adjusted(-half, -half, half, half)));
        }
    }
};

class TextRecording : public QPaintDevice {
public:
    explicit TextRecording(const QWidget& widget)
        : size(widget.size()), dpiX(widget.logicalDpiX()), dpiY(widget.logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    std::vector<QRectF> lines() const { return engine.lines; }
    std::vector<QRectF> inks() const { return engine.inks; }
    std::vector<QRectF> marks() const { return engine.marks; }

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

// What the widget's own painting draws (not its children's), in its coordinates: its lines of
// text, and everything else it draws.
struct Painting {
    std::vector<QRectF> text;
    std::vector<QRectF> inks;
    std::vector<QRectF> marks;
};
inline Painting paintingOf(QWidget& widget) {
    TextRecording recording(widget);
    widget.render(&recording, QPoint(), QRegion(), QWidget::RenderFlags());
    return {recording.lines(), recording.inks(), recording.marks()};
}
inline std::vector<QRectF> drawnLines(QWidget& widget) {
    return paintingOf(widget).text;
}

// Within `room`, give or take a pixel of rounding.
inline bool inside(const QRectF& line, const QRectF& room) {
    return room.adjusted(-1, -1, 1, 1).contains(line);
}

// Whether the label's whole text shows in its place: no line of it wider than the label, and of
// each line's height from its ascent to its descent all but the room over and under its letters,
// which a label's edge may take (a quarter of it). Across, a line is measured by its width only:
// right to left, the toolkit sets a wrapped line a few pixels past where its letters show.
inline bool labelShowsWhole(QLabel& label) {
    if (label.text().isEmpty())
        return true;
    const QRectF room = QRectF(label.contentsRect()).adjusted(-1, -1, 1, 1);
    const Painting painting = paintingOf(label);
    for (const QRectF& line : painting.text) {
        const qreal shownHeight = qMin(line.bottom(), room.bottom()) - qMax(line.top(), room.top());
        if (line.width() > room.width() || shownHeight < line.height() * 3 / 4)
            return false;
    }
    // The room over and under the letters is only room where no letter reaches into it: a
    // descender or an accent there is cut.
    for (const QRectF& ink : painting.inks)
        if (ink.top() < room.top() || ink.bottom() > room.bottom())
            return false;
    return true;
}

// What the widget and its children draw, in the window's coordinates, within `clip`.
inline void drawnAreas(QWidget& widget, const QWidget& window, const QRect& clip,
                       std::vector<QRectF>& areas) {
    const QPoint offset = widget.mapTo(&window, QPoint(0, 0));
    const QRect visible = clip & QRect(offset, widget.size());
    if (visible.isEmpty())
        return;
    const Painting painting = paintingOf(widget);
    for (const std::vector<QRectF>* drawn : {&painting.text, &painting.marks})
        for (const QRectF& area : *drawn)
            if (const QRectF part = area.translated(offset) & QRectF(visible); !part.isEmpty())
                areas.push_back(part);
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(&window))
            drawnAreas(*child, window, visible, areas);
    }
}

// What is drawn over the widget in its window: the siblings raised above it, and above each of
// its holders. A widget laid over the whole of its holder is an overlay over its form on purpose
// (the busy overlay) and leaves the form under it as it was.
inline std::vector<QRectF> drawnOver(QWidget& widget, QWidget& window) {
    std::vector<QRectF> areas;
    for (QWidget* level = &widget; level != &window && !level->isWindow();
         level = level->parentWidget()) {
        QWidget* holder = level->parentWidget();
        const QObjectList& siblings = holder->children();
        for (int i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisibleTo(&window) &&
                !sibling->geometry().contains(holder->rect()))
                drawnAreas(*sibling, window, window.rect(), areas);
        }
    }
    return areas;
}

// The windows of other kinds shown over the window (pop-ups, tool windows, balloons), in global
// coordinates; one laid over the whole window (the drawing overlay) leaves it as it was.
inline std::vector<QRect> windowsOver(const QWidget& window) {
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

// The edges a label's text must keep within: each widget it stands in, inside the frame of those
// that draw one (a group box's title and frame stand around its inside), and its window; each as
// the room inside and the widget's whole rectangle, in the label's coordinates.
struct Edge {
    QRectF room;
    QRectF whole;
};
inline std::vector<Edge> edgesAround(const QLabel& label, const QWidget& window) {
    std::vector<Edge> edges;
    for (const QWidget* holder = label.parentWidget(); holder;
         holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
        QRect room = holder->rect();
        if (qobject_cast<const QGroupBox*>(holder))
            room = holder->contentsRect();
        if (auto* frame = qobject_cast<const QFrame*>(holder);
            frame && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0)
            room = frame->contentsRect();
        const QPoint offset =
            holder->mapTo(&window, QPoint(0, 0)) - label.mapTo(&window, QPoint(0, 0));
        edges.push_back({QRectF(room.translated(offset)), QRectF(holder->rect().translated(offset))});
    }
    return edges;
}

// Lets the windows answer a language change: their new texts ask their forms to lay out again,
// which the label-fitting filter answers in turn.
inline void settleLanguageChange() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What renews itself on a language change beside the widgets, as the program's controller
// renews its tray menu: a step registers such a part, given the new language's code, while the
// part lives.
inline std::vector<const std::function<void(const QString&)>*>& languageFollowers() {
    static std::vector<const std::function<void(const QString&)>*> all;
    return all;
}
class FollowLanguage {
public:
    explicit FollowLanguage(std::function<void(const QString&)> renew) : renew(std::move(renew)) {
        languageFollowers().push_back(&this->renew);
    }
    ~FollowLanguage() {
        auto& all = languageFollowers();
        all.erase(std::remove(all.begin(), all.end(), &renew), all.end());
    }
    FollowLanguage(const FollowLanguage&) = delete;
    FollowLanguage& operator=(const FollowLanguage&) = delete;

private:
    std::function<void(const QString&)> renew;
};

// Turns the open windows from one language's translators to another's, as choosing a language
// does.
inline void changeLanguage(const std::vector<QTranslator*>& from, const std::vector<QTranslator*>& to,
                           const QString& code) {
    for (QTranslator* translator : from)
        QCoreApplication::removeTranslator(translator);
    for (QTranslator* translator : to)
        QCoreApplication::installTranslator(translator);
    TextTemplates::Instance()->setCurrentLanguage(code);
    for (const std::function<void(const QString&)>* renew : languageFollowers())
        (*renew)(code);
    settleLanguageChange();
}

// A widget's name in the findings: its object name, else its class.
inline QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// A message box or a file chooser is modal and made with its texts: no language changes while
// one is open.
inline bool madeWithItsTexts(const QWidget& window) {
    return qobject_cast<const QMessageBox*>(&window) || qobject_cast<const QFileDialog*>(&window);
}

// What the window shows, for the findings of the check and the list of what it shows.
inline QStringList findingsIn(QWidget& window, const char* picture) {
    window.ensurePolished();
    QStringList findings;
    const QSet<QString>& translated = translatedSources();
    auto report = [picture, &findings](const char* what, const QObject* object,
                                       const QString& text) {
        findings << QStringLiteral("check: %1: %2 %3 \"%4\"")
                        .arg(QString::fromLatin1(picture), QString::fromLatin1(what),
                             nameOf(object), text.simplified().left(80));
    };
    auto shown = [&window](const QWidget* widget) {
        return widget == &window || widget->isVisibleTo(&window);
    };
    // A text looked up that the translation files do not hold: no language can translate it.
    // The toolkit's own classes' contexts are its translations' business.
    static QSet<QPair<QString, QString>> reported;
    const QHash<QString, QSet<QString>>& collected = checkedFile().collected;
    for (const QPair<QString, QString>& lookup : missedLookups().take()) {
        const bool toolkits = lookup.first.startsWith(QLatin1Char('Q')) &&
                              lookup.first != QLatin1String("QObject") &&
                              !lookup.first.startsWith(QLatin1String("QCustom"));
        if (!collected.value(lookup.first).contains(lookup.second) && !toolkits &&
            !reported.contains(lookup)) {
            reported.insert(lookup);
            findings << QStringLiteral("check: %1: not collected %2 \"%3\"")
                            .arg(QString::fromLatin1(picture), lookup.first,
                                 lookup.second.simplified().left(80));
        }
    }
    // Made in another language, a box made with its texts keeps that language's.
    const bool keepsItsTexts = !previousTranslators().empty() && madeWithItsTexts(window);
    auto english = [&translated, keepsItsTexts](const QString& text) {
        return !keepsItsTexts && translated.contains(text);
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (shown(label) && english(label->text()))
            report("untranslated", label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (shown(button) && english(button->text()))
            report("untranslated", button, button->text());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        if (shown(group) && english(group->title()))
            report("untranslated", group, group->title());
    for (const QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int i = 0; shown(tabs) && i < tabs->count(); ++i)
            if (english(tabs->tabText(i)))
                report("untranslated", tabs, tabs->tabText(i));
    if (auto* menu = qobject_cast<QMenu*>(&window))
        for (const QAction* action : menu->actions())
            if (action->isVisible() && english(action->text()))
                report("untranslated", action, action->text());

    // A label's text under a control drawn over it, or past an edge it stands within.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!shown(label) || label == &window || label->text().isEmpty())
            continue;
        // A label of a window of its own (a balloon) stands in that window.
        QWidget& own = *label->window();
        const QPoint offset = label->mapTo(&own, QPoint(0, 0));
        std::vector<QRectF> visible;
        for (const QRectF& line : drawnLines(*label))
            if (const QRectF part = line & QRectF(label->rect()); !part.isEmpty())
                visible.push_back(part);
        auto hides = [](const QRectF& line, const QRectF& over) {
            const QRectF both = line & over;
            return both.width() > 1 && both.height() > 1;
        };
        bool covered = false;
        for (const QRectF& over : drawnOver(*label, own))
            for (const QRectF& line : visible)
                covered = covered || hides(line.translated(offset), over);
        if (covered)
            report("covered", label, label->text());
        bool underWindow = false;
        const QPoint global = label->mapToGlobal(QPoint(0, 0));
        for (const QRect& over : windowsOver(own))
            for (const QRectF& line : visible)
                underWindow = underWindow || hides(line.translated(global), over);
        if (underWindow)
            report("under a window", label, label->text());
        // A text wholly outside a widget it stands in is not on show (a part of a form its
        // window is made too short for, on purpose); one that runs across its edge is cut there,
        // and one in its frame or a group box's title lies over them.
        bool past = false;
        for (const Edge& edge : edgesAround(*label, own))
            for (const QRectF& line : visible)
                past = past || (!inside(line, edge.room) && line.intersects(edge.whole));
        if (past)
            report("past an edge", label, label->text());
    }

    // A box's shown text shortened where it does not fit, never cut.
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!shown(box) || box->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = false;
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        bool cut = false;
        for (const QRectF& line : drawnLines(*box))
            cut = cut || line.left() < field.left() - 1 || line.right() > field.right() + 2;
        if (cut) {
            auto* custom = qobject_cast<QCustomComboBox*>(box);
            report("box cut", box, custom ? custom->currentText() : box->currentText());
        }
    }

    // A group box's title shows whole across its box (a script's letters may reach above its
    // top a little: their line's height is its font's, not the letters').
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (!shown(group) || group->title().isEmpty())
            continue;
        bool cut = false;
        for (const QRectF& line : drawnLines(*group))
            cut = cut || line.left() < -1 || line.right() > group->width() + 1;
        if (cut)
            report("group title cut", group, group->title());
    }

    // Labels cut in this language; then, in English, whether their English text shows whole, and
    // whether a label whose English text fits its form's place stands there.
    QList<QPointer<QLabel>> labels;
    QHash<QLabel*, QString> texts;
    QSet<QLabel*> cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!shown(label) || label == &window)
            continue;
        labels << label;
        texts.insert(label, label->text());
        if (!labelShowsWhole(*label))
            cut.insert(label);
    }
    changeLanguage(languageTranslators(), {}, QStringLiteral("en"));
    QSet<QLabel*> wholeInEnglish;
    for (QLabel* label : labels) {
        if (!label)
            continue;
        if (cut.contains(label) && labelShowsWhole(*label))
            wholeInEnglish.insert(label);
        if (!LabelFit::fitsItsDesign(*label))
            continue;
        if (label->geometry() != LabelFit::designPlace(*label))
            report("moved in English", label, label->text());
        else if (QFontInfo(label->font()).pixelSize() < LabelFit::designPixels(*label))
            report("smaller in English", label, label->text());
    }
    changeLanguage({}, languageTranslators(), checkedLanguage());
    for (QLabel* label : labels)
        if (label && wholeInEnglish.contains(label))
            report("cut", label, texts.value(label));
    return findings;
}

// The texts the window shows, one line each, to compare one window with another.
inline QStringList shownTexts(QWidget& window, const char* picture) {
    QStringList texts;
    if (madeWithItsTexts(window))
        return texts;
    auto add = [&texts, picture](const QObject* object, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("shows: %1: %2 \"%3\"")
                         .arg(QString::fromLatin1(picture), nameOf(object), text.simplified());
    };
    auto shown = [&window](const QWidget* widget) {
        return widget == &window || widget->isVisibleTo(&window);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A language list shows the language chosen in it: the driver turns the windows into
        // another without choosing it there.
        if (!shown(widget) || widget->objectName() == QLatin1String("m_comboLanguage"))
            continue;
        if (auto* label = qobject_cast<const QLabel*>(widget))
            add(label, label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, button->text());
        else if (auto* group = qobject_cast<const QGroupBox*>(widget))
            add(group, group->title());
        else if (auto* custom = qobject_cast<const QCustomComboBox*>(widget))
            add(custom, custom->currentText());
        else if (auto* box = qobject_cast<const QComboBox*>(widget))
            add(box, box->currentText());
        else if (auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabText(i));
    }
    texts.sort();
    return texts;
}

// Runs `look` on the windows as they stand in the checked language: made in another one, they
// are turned into it for the while and back after.
template <typename Look> void inCheckedLanguage(Look look) {
    const bool change = !previousTranslators().empty();
    if (change)
        changeLanguage(previousTranslators(), languageTranslators(), checkedLanguage());
    look();
    if (change)
        changeLanguage(languageTranslators(), previousTranslators(), previousLanguage());
}

inline void checkWindow(QWidget& window, const char* picture) {
    if (!checking())
        return;
    inCheckedLanguage([&] {
        for (const QString& line : findingsIn(window, picture) + shownTexts(window, picture))
            std::printf("%s\n", qPrintable(line));
    });
}

} // namespace drivershell
