#include "ui/shell/labelfit.h"

#include "ui/shell/fixedforms.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>

#include <array>
#include <optional>

namespace {

// The label's place and wrapping as its form gave them, and the place this filter last gave it
// (with the direction its form stood in then): a place that differs from that one was given by
// someone else since, the form or the mirroring of a right-to-left language.
const char* const kDesign = "pandelloLabelDesign";
const char* const kDesignWrap = "pandelloLabelDesignWrap";
const char* const kApplied = "pandelloLabelApplied";
const char* const kAppliedMirrored = "pandelloLabelAppliedMirrored";
// Its own style sheet as its form gave it, the one this filter last gave it, and the size of the
// font it was designed with, in pixels.
const char* const kDesignSheet = "pandelloLabelDesignSheet";
const char* const kAppliedSheet = "pandelloLabelAppliedSheet";
const char* const kDesignPixels = "pandelloLabelDesignPixels";
// A text that fits nowhere at its design size may take a font this much smaller, no smaller.
constexpr int kSmallerBy = 2;
constexpr int kSmallest = 9;

// How much room the label's text needs, in its font, with or without wrapping at a width.
class TextMeasure {
public:
    TextMeasure(const QLabel& label, const QFont& font)
        : text(label.text()), font(font), alignment(int(label.alignment())),
          rich(label.textFormat() == Qt::RichText ||
               (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        const QRect contents = label.contentsRect();
        padding = QSize(label.width() - contents.width(), label.height() - contents.height()) +
                  QSize(2 * label.margin(), 2 * label.margin());
        if (label.indent() > 0)
            padding.rwidth() += label.indent();
    }

    // Whether the text shows whole in a label of this size. A design place is taken as it is
    // where no more than the room above and below this text's letters is cut off: a label
    // centres a plain text taller than itself, which cuts both its first and its last line a
    // little, and a last line that shows more than half is taken; it sets rich text and a text
    // aligned to an edge from that edge, so all the rest falls at the other, and half of that
    // room is taken there. A place this filter gives holds its lines whole.
    bool fitsIn(const QSize& size, bool wrap, bool design = false) const {
        const QSize room = size - padding;
        const QSize needed = textSize(wrap, room.width());
        const int allowed = design ? designAllowance() : 0;
        return needed.width() <= room.width() + 1 && needed.height() <= room.height() + allowed;
    }
    // The label's width for the text on as few lines as its explicit breaks allow.
    int oneLineWidth() const { return textSize(false, 0).width() + padding.width(); }
    // The label's height for the text wrapped at the label's width.
    int wrappedHeight(int width) const {
        return textSize(true, width - padding.width()).height() + padding.height();
    }
    // How much taller than one line of its font the text is, wrapped at the label's width.
    int heightBeyondOneLine(int width) const {
        return textSize(true, width - padding.width()).height() - QFontMetrics(font).height();
    }

private:
    // How many pixels of the text's height a design place may cut off. A line's height holds
    // room above and below its letters, less what this text's own letters reach into: an accent
    // over a capital above, a descender below.
    int designAllowance() const {
        const int slack = QFontMetrics(font).lineSpacing() / 2;
        QString letters = text;
        if (rich) {
            QTextDocument document;
            document.setHtml(text);
            letters = document.toPlainText();
        }
        letters.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QFontMetricsF metrics(font);
        const QRectF ink = metrics.tightBoundingRect(letters);
        const int freeAbove = qMax(0, qFloor(metrics.ascent() + ink.top()));
        const int freeBelow = qMax(0, qFloor(metrics.descent() - ink.bottom()));
        // Give or take a pixel of rounding at a cut edge.
        if (!rich && (alignment & Qt::AlignVCenter))
            return qMin(slack, 2 * (qMin(freeAbove, freeBelow) + 1));
        return qMin(slack / 2, (alignment & Qt::AlignBottom ? freeAbove : freeBelow) + 1);
    }

    QSize textSize(bool wrap, int width) const {
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(font);
            document.setDocumentMargin(0);
            document.setHtml(text);
            document.setTextWidth(wrap ? width : -1);
            return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
        }
        const int flags = alignment | (wrap ? Qt::TextWordWrap : 0);
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, wrap ? width : 100000, 100000), flags, text)
            .size();
    }

    QString text;
    QFont font;
    int alignment;
    bool rich;
    QSize padding;
};

// What a label may grow into: its form's area inside its frame, as close to the form's edges as it
// already stands or a few pixels, less every other control of the form that does not already
// overlap it (a background, or a control shown in its stead).
class Room {
public:
    Room(const QLabel& label, const QRect& design) {
        const QWidget* form = label.parentWidget();
        const int edge = 4;
        // Inside the form's frame, if it draws one.
        const QRect bounds = form->contentsRect();
        area = QRect(QPoint(qMin(design.left(), bounds.left() + edge),
                            qMin(design.top(), bounds.top() + edge)),
                     QPoint(qMax(design.right(), bounds.right() - edge),
                            qMax(design.bottom(), bounds.bottom() - edge)));
        // A group box's title runs along its top edge.
        if (auto* group = qobject_cast<const QGroupBox*>(form); group && !group->title().isEmpty())
            area.setTop(design.top());
        for (QObject* object : form->children()) {
            auto* other = qobject_cast<QWidget*>(object);
            if (other && other != &label && !other->isWindow() &&
                !other->geometry().intersects(design))
                taken << other->geometry();
        }
    }

    bool holds(const QRect& place) const {
        if (!area.contains(place))
            return false;
        for (const QRect& other : taken)
            if (other.intersects(place))
                return false;
        return true;
    }
    int width() const { return area.width(); }

private:
    QRect area;
    QList<QRect> taken;
};

struct Place {
    QRect rect;
    bool wrap;
    int pixels;
};

// The places of the size that grow the design place, first on the side the text stands on.
std::array<QRect, 9> grown(const QRect& design, const QSize& size, Qt::Alignment visual) {
    const int wider = size.width() - design.width();
    const int taller = size.height() - design.height();
    std::array<int, 3> xs{design.x(), design.x() - wider, design.x() - wider / 2};
    if (visual & Qt::AlignRight)
        std::swap(xs[0], xs[1]);
    else if (visual & Qt::AlignHCenter)
        std::swap(xs[0], xs[2]);
    std::array<int, 3> ys{design.y() - taller / 2, design.y(), design.y() - taller};
    if (visual & Qt::AlignTop)
        std::swap(ys[0], ys[1]);
    else if (visual & Qt::AlignBottom)
        std::swap(ys[0], ys[2]);
    std::array<QRect, 9> places;
    int i = 0;
    for (int y : ys)
        for (int x : xs)
            places[i++] = QRect(QPoint(x, y), size);
    return places;
}

std::optional<Place> placeAtSize(const QLabel& label, const QRect& design, bool designWrap,
                                 int pixels) {
    QFont font = label.font();
    font.setPixelSize(pixels);
    const TextMeasure text(label, font);
    if (text.fitsIn(design.size(), designWrap, true))
        return Place{design, designWrap, pixels};
    const Room room(label, design);
    const Qt::Alignment visual =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    auto firstHeld = [&room](const std::array<QRect, 9>& places) -> std::optional<QRect> {
        for (const QRect& place : places)
            if (room.holds(place))
                return place;
        return std::nullopt;
    };
    // Wider on one line, as designed.
    if (!designWrap) {
        const QSize size(qMax(design.width(), text.oneLineWidth()), design.height());
        if (text.fitsIn(size, false))
            if (auto place = firstHeld(grown(design, size, visual)))
                return Place{*place, false, pixels};
    }
    // Over more lines, as narrow as they fit.
    for (int width = design.width(); width <= room.width(); width = qMin(width + 4, room.width())) {
        const QSize size(width, qMax(design.height(), text.wrappedHeight(width)));
        if (text.fitsIn(size, true))
            if (auto place = firstHeld(grown(design, size, visual)))
                return Place{*place, true, pixels};
        if (width == room.width())
            break;
    }
    return std::nullopt;
}

// At the design size first; then, where that fits nowhere, a little smaller.
std::optional<Place> bestPlace(const QLabel& label, const QRect& design, bool designWrap,
                               int designPixels) {
    const int smallest = qMin(designPixels, qMax(kSmallest, designPixels - kSmallerBy));
    for (int pixels = designPixels; pixels >= smallest; --pixels)
        if (auto place = placeAtSize(label, design, designWrap, pixels))
            return place;
    return std::nullopt;
}

// The label's own style sheet with its font at the size.
QString sheetAtSize(const QString& sheet, int pixels) {
    const QString size = QStringLiteral("font-size: %1px;").arg(pixels);
    if (sheet.contains(QLatin1Char('{')))
        return sheet + QStringLiteral("\n* { ") + size + QStringLiteral(" }");
    const QString rest = sheet.trimmed();
    return rest.isEmpty() || rest.endsWith(QLatin1Char(';')) ? rest + size
                                                             : rest + QLatin1Char(';') + size;
}

bool placedByItsForm(const QLabel* label) {
    const QWidget* form = label->parentWidget();
    return form && !label->isWindow() && !fixedforms::placesItsOwnChildren(form) &&
           fixedforms::placedChildren(form).contains(const_cast<QLabel*>(label));
}

} // namespace

void LabelFit::install() {
    static LabelFit* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new LabelFit(qApp);
    qApp->installEventFilter(installed);
}

bool LabelFit::fitsAsDesigned(const QLabel& label, const QSize& size) {
    label.ensurePolished();
    return TextMeasure(label, label.font()).fitsIn(size, label.wordWrap(), true);
}

int LabelFit::growthToFit(const QLabel& label, int designHeight, int room) {
    if (fitsAsDesigned(label, QSize(label.width(), designHeight)))
        return 0;
    return qBound(0, label.heightForWidth(label.width()) - designHeight, qMax(0, room));
}

int LabelFit::growthBeyondOneLine(const QLabel& label, int width) {
    label.ensurePolished();
    const int beyond = TextMeasure(label, label.font()).heightBeyondOneLine(width);
    return beyond > 1 ? beyond : 0;
}

QRect LabelFit::designPlace(const QLabel& label) {
    const QVariant design = label.property(kDesign);
    return design.isValid() ? design.toRect() : label.geometry();
}

int LabelFit::designPixels(const QLabel& label) {
    const int pixels = label.property(kDesignPixels).toInt();
    return pixels > 0 ? pixels : QFontInfo(label.font()).pixelSize();
}

bool LabelFit::fitsItsDesign(const QLabel& label) {
    label.ensurePolished();
    const QVariant wrap = label.property(kDesignWrap);
    QFont font = label.font();
    font.setPixelSize(designPixels(label));
    return TextMeasure(label, font)
        .fitsIn(designPlace(label).size(), wrap.isValid() ? wrap.toBool() : label.wordWrap(), true);
}

bool LabelFit::fit(QLabel* label) {
    if (label->text().isEmpty() || !placedByItsForm(label))
        return true;
    label->ensurePolished();
    const QWidget* form = label->parentWidget();
    const bool mirrored = form->property(fixedforms::kMirrored).toBool();
    const QRect current = label->geometry();
    QRect design = label->property(kDesign).toRect();
    bool designWrap = label->property(kDesignWrap).toBool();
    const QRect applied = label->property(kApplied).toRect();
    if (!label->property(kDesign).isValid() || current.size() != applied.size()) {
        // Placed by its form (first, or anew): that is its design place.
        design = current;
        designWrap = label->wordWrap();
    } else if (current != applied) {
        if (mirrored != label->property(kAppliedMirrored).toBool()) {
            // Mirrored across its form's width since: so is the design place. A mirror moves
            // nothing up or down; the form may have, in the same language change.
            const int across = current.x() + applied.x() + applied.width();
            design.moveLeft(across - design.x() - design.width());
            design.translate(0, current.y() - applied.y());
        } else {
            design.translate(current.topLeft() - applied.topLeft());
        }
    }
    label->setProperty(kDesign, design);
    label->setProperty(kDesignWrap, designWrap);
    // A style sheet other than the one last given is the form's own, with the font it designs.
    if (!label->property(kDesignSheet).isValid() ||
        label->styleSheet() != label->property(kAppliedSheet).toString()) {
        label->setProperty(kDesignSheet, label->styleSheet());
        label->setProperty(kDesignPixels, QFontInfo(label->font()).pixelSize());
    }
    const QString designSheet = label->property(kDesignSheet).toString();
    const int designPixels = label->property(kDesignPixels).toInt();
    const std::optional<Place> place = bestPlace(*label, design, designWrap, designPixels);
    const Place chosen = place.value_or(Place{design, designWrap, designPixels});
    const QString sheet =
        chosen.pixels == designPixels ? designSheet : sheetAtSize(designSheet, chosen.pixels);
    label->setProperty(kAppliedSheet, sheet);
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
    if (label->wordWrap() != chosen.wrap)
        label->setWordWrap(chosen.wrap);
    if (label->geometry() != chosen.rect)
        label->setGeometry(chosen.rect);
    label->setProperty(kApplied, chosen.rect);
    label->setProperty(kAppliedMirrored, mirrored);
    return place.has_value();
}

bool LabelFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        if (auto* label = qobject_cast<QLabel*>(watched))
            fit(label);
    } else if (type == QEvent::LayoutRequest && watched->isWidgetType()) {
        auto* form = static_cast<QWidget*>(watched);
        if (!fixedforms::placesItsOwnChildren(form))
            for (QWidget* child : fixedforms::placedChildren(form))
                if (auto* label = qobject_cast<QLabel*>(child); label && !label->isHidden())
                    fit(label);
    }
    return QObject::eventFilter(watched, event);
}
