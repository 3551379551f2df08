#pragma once

// The driver's check of the windows it draws, for a language's translation files: with
// PANDELLO_DRIVER_CHECK=<the language's general .ts file>, every window saved as a picture is
// looked over first, and each finding is printed as one line starting with "check: ":
// - a text on show that is still the English source of a text the file translates;
// - a label whose text does not show whole in its place (cut at its edge, or wrapped past its
//   height) while its English text does;
// - a label whose English text fits its form's place but which stands elsewhere, in another size
//   or in a smaller font: the forms' places are made for the English texts;
// - a label's text that a control drawn over it covers in part, or that runs past the edge of its
//   window or of a frame it stands in;
// - a box whose shown text is cut at its edge instead of shortened with "…".
// The English text is what the label shows with the translations taken away for a moment: the
// windows set their texts again on the language change. Where a text stands is taken from what
// the widget's painting draws, line by line, not worked out again here.

#include "ui/shell/qcustomcombobox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtMath>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace drivershell {

// The translators main() installed for PANDELLO_DRIVER_LANGUAGE, in the order installed.
inline std::vector<QTranslator*>& languageTranslators() {
    static std::vector<QTranslator*> all;
    return all;
}

// The English sources the checked language's file translates into something else, in any
// context, leaving out those that some context keeps as they are (a name, "OK").
inline const QSet<QString>& translatedSources() {
    static const QSet<QString> sources = [] {
        QSet<QString> translated;
        QSet<QString> kept;
        QFile file(QFile::decodeName(std::getenv("PANDELLO_DRIVER_CHECK")));
        if (!file.open(QIODevice::ReadOnly))
            return translated;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!finished || text.isEmpty())
                    continue;
                (text == source ? kept : translated).insert(source);
            }
        }
        return translated - kept;
    }();
    return sources;
}

inline bool checking() {
    const char* file = std::getenv("PANDELLO_DRIVER_CHECK");
    return file && *file;
}

// A paint engine that keeps where text is drawn and draws nothing: each run of text as the
// rectangle of its line, from its ascent to its descent, in the painted widget's coordinates.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        if (item.text().trimmed().isEmpty())
            return;
        const QRectF line(at.x(), at.y() - item.ascent(), item.width(),
                          item.ascent() + item.descent());
        lines.push_back(transform.mapRect(line));
    }
    Type type() const override { return QPaintEngine::User; }

    QTransform transform;
    std::vector<QRectF> lines;
};

class TextRecording : public QPaintDevice {
public:
    explicit TextRecording(const QWidget& widget)
        : size(widget.size()), dpiX(widget.logicalDpiX()), dpiY(widget.logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    std::vector<QRectF> lines() const { return engine.lines; }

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

// The lines of text the widget's own painting draws (not its children's), in its coordinates.
inline std::vector<QRectF> drawnLines(QWidget& widget) {
    TextRecording recording(widget);
    widget.render(&recording, QPoint(), QRegion(), QWidget::RenderFlags());
    return recording.lines();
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
    for (const QRectF& line : drawnLines(label)) {
        const qreal shownHeight = qMin(line.bottom(), room.bottom()) - qMax(line.top(), room.top());
        if (line.width() > room.width() || shownHeight < line.height() * 3 / 4)
            return false;
    }
    return true;
}

// Whether the label's text fits the size as a form is allowed to design it: a line's height holds
// room above and below its letters (the more so in scripts with marks above and below), so a last
// line of which more than half shows counts as shown. The font is the one the form designed.
inline bool fitsAsDesigned(const QLabel& label, const QSize& size, int pixels) {
    const QString text = label.text();
    if (text.isEmpty())
        return true;
    QFont font = label.font();
    if (pixels > 0)
        font.setPixelSize(pixels);
    const QMargins frame = label.contentsMargins();
    QSize room = size - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) -
                 QSize(2 * label.margin(), 2 * label.margin());
    if (label.indent() > 0)
        room.rwidth() -= label.indent();
    const QFontMetrics metrics(font);
    const int slack = metrics.lineSpacing() / 2;
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    const bool wrap = label.property("pandelloLabelDesignWrap").isValid()
                          ? label.property("pandelloLabelDesignWrap").toBool()
                          : label.wordWrap();
    QSize needed;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setHtml(text);
        document.setTextWidth(wrap ? room.width() : -1);
        needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else {
        needed = metrics
                     .boundingRect(QRect(0, 0, room.width(), 100000),
                                   int(label.alignment()) | (wrap ? Qt::TextWordWrap : 0), text)
                     .size();
    }
    return needed.width() <= room.width() + 1 && needed.height() <= room.height() + slack;
}

// Where the form placed the label and in which font size, as the label-fitting filter keeps them;
// an invalid place for a label the filter has not placed.
inline QRect designPlace(const QLabel& label) {
    return label.property("pandelloLabelDesign").toRect();
}
inline int designPixels(const QLabel& label) {
    return label.property("pandelloLabelDesignPixels").toInt();
}

// Widgets that only hold others and draw nothing over what lies under them.
inline bool onlyHolds(const QWidget& widget) {
    if (widget.autoFillBackground() || !widget.styleSheet().isEmpty())
        return false;
    const QMetaObject* kind = widget.metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
           kind == &QGroupBox::staticMetaObject || kind == &QStackedWidget::staticMetaObject;
}

// What the widget and its children draw, in the window's coordinates: a label its text's lines,
// a holder what its children draw, any other control its whole rectangle.
inline void drawnAreas(QWidget& widget, const QWidget& window, const QRect& clip,
                       std::vector<QRectF>& areas) {
    const QPoint offset = widget.mapTo(&window, QPoint(0, 0));
    const QRect visible = clip & QRect(offset, widget.size());
    if (visible.isEmpty())
        return;
    // A plain label draws its text alone; one with a picture, a frame or a background of its
    // own draws its rectangle.
    auto* label = qobject_cast<QLabel*>(&widget);
    if (label && label->pixmap(Qt::ReturnByValue).isNull() && label->movie() == nullptr &&
        label->frameShape() == QFrame::NoFrame && !label->autoFillBackground() &&
        !label->styleSheet().contains(QLatin1String("background"))) {
        for (const QRectF& line : drawnLines(*label))
            areas.push_back(line.translated(offset) & QRectF(visible));
        return;
    }
    if (!onlyHolds(widget)) {
        areas.push_back(visible);
        return;
    }
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(&window))
            drawnAreas(*child, window, visible, areas);
    }
}

// What is drawn over the widget in its window: the siblings raised above it, and above each of
// its holders.
inline std::vector<QRectF> drawnOver(QWidget& widget, QWidget& window) {
    std::vector<QRectF> areas;
    for (QWidget* level = &widget; level != &window && !level->isWindow();
         level = level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        for (int i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisibleTo(&window))
                drawnAreas(*sibling, window, window.rect(), areas);
        }
    }
    return areas;
}

// The edges a label's text must keep within: each widget it stands in, inside the frame of those
// that draw one, and its window; in the label's coordinates.
inline std::vector<QRectF> edgesAround(const QLabel& label, const QWidget& window) {
    std::vector<QRectF> edges;
    for (const QWidget* holder = label.parentWidget(); holder;
         holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
        QRect room = holder->rect();
        if (auto* frame = qobject_cast<const QFrame*>(holder);
            frame && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0)
            room = frame->contentsRect();
        edges.push_back(QRectF(room.translated(holder->mapTo(&window, QPoint(0, 0)) -
                                               label.mapTo(&window, QPoint(0, 0)))));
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

inline void checkWindow(QWidget& window, const char* picture) {
    if (!checking())
        return;
    window.ensurePolished();
    const QSet<QString>& translated = translatedSources();
    auto report = [picture](const char* what, const QObject* object, const QString& text) {
        std::printf("check: %s: %s %s \"%s\"\n", picture, what,
                    qPrintable(object->objectName().isEmpty()
                                   ? QString::fromLatin1(object->metaObject()->className())
                                   : object->objectName()),
                    qPrintable(text.simplified().left(80)));
    };
    auto shown = [&window](const QWidget* widget) {
        return widget == &window || widget->isVisibleTo(&window);
    };
    auto english = [&translated](const QString& text) { return translated.contains(text); };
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
        const QRectF whole(QRectF(label->rect()).translated(offset));
        std::vector<QRectF> visible;
        for (const QRectF& line : drawnLines(*label))
            if (const QRectF part = line & QRectF(label->rect()); !part.isEmpty())
                visible.push_back(part);
        bool covered = false;
        for (const QRectF& over : drawnOver(*label, own)) {
            // A control over the whole label is an overlay laid over its form on purpose (the
            // busy overlay); a control over part of its text hides that part.
            if (over.contains(whole))
                continue;
            for (const QRectF& line : visible) {
                const QRectF both = line.translated(offset) & over;
                covered = covered || (both.width() > 1 && both.height() > 1);
            }
        }
        if (covered)
            report("covered", label, label->text());
        // A text wholly past an edge is not on show (a part of a form its window is made too
        // short for, on purpose); one that runs across the edge is cut there.
        bool past = false;
        for (const QRectF& edge : edgesAround(*label, own))
            for (const QRectF& line : visible)
                past = past || (!inside(line, edge) && line.intersects(edge));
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
    for (QTranslator* translator : languageTranslators())
        QCoreApplication::removeTranslator(translator);
    settleLanguageChange();
    QSet<QLabel*> wholeInEnglish;
    for (QLabel* label : labels) {
        if (!label)
            continue;
        if (cut.contains(label) && labelShowsWhole(*label))
            wholeInEnglish.insert(label);
        const QRect design = designPlace(*label);
        if (!design.isValid() || !fitsAsDesigned(*label, design.size(), designPixels(*label)))
            continue;
        if (label->geometry() != design)
            report("moved in English", label, label->text());
        else if (QFontInfo(label->font()).pixelSize() < designPixels(*label))
            report("smaller in English", label, label->text());
    }
    for (QTranslator* translator : languageTranslators())
        QCoreApplication::installTranslator(translator);
    settleLanguageChange();
    for (QLabel* label : labels)
        if (label && wholeInEnglish.contains(label))
            report("cut", label, texts.value(label));
}

} // namespace drivershell
