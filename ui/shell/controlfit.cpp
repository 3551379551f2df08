#include "ui/shell/controlfit.h"

#include "ui/shell/fixedforms.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>

namespace {

// The text as translated, and as last shown with the breaks put into it.
const char* const kWholeText = "pandelloWholeText";
const char* const kShownText = "pandelloShownText";
// The room a control leaves at its form's edges, as a growing label does.
constexpr int kEdge = 4;

// The text's words, a word wider than `width` broken where its script allows a line to break (a
// script written without spaces, between most of its letters) into pieces that fit as far as
// they can.
QStringList wordsWithin(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList words;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) <= width) {
            words << word;
            continue;
        }
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
        QString piece;
        int start = 0;
        for (int at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
            const QString part = word.mid(start, at - start);
            start = at;
            if (!piece.isEmpty() && metrics.horizontalAdvance(piece + part) > width) {
                words << piece;
                piece.clear();
            }
            piece += part;
        }
        if (!piece.isEmpty())
            words << piece;
    }
    return words;
}

// The words of the text on as few lines no wider than `width` as may be; the pieces of one word
// join again without a space.
QString brokenInto(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    const QStringList whole = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int wholeIndex = 0;
    QString rest = whole.value(0);
    for (const QString& word : wordsWithin(text, metrics, width)) {
        // Whether the piece starts a word of the text, or goes on with one.
        const bool startsWord = rest == whole.value(wholeIndex);
        rest = rest.mid(word.size());
        if (rest.isEmpty())
            rest = whole.value(++wholeIndex);
        const QString joiner = startsWord ? QStringLiteral(" ") : QString();
        const QString longer = line.isEmpty() ? word : line + joiner + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

// What the control takes beside its text's letters in its style: its frame and margins, a
// choice's indicator. A push button paints its text inside its contents' rectangle, whatever the
// smallest width its size hint holds to.
int padding(const QAbstractButton& control) {
    const auto* button = qobject_cast<const QPushButton*>(&control);
    if (!button) {
        const QRect text = control.style()->itemTextRect(control.fontMetrics(), QRect(),
                                                         Qt::TextShowMnemonic, false,
                                                         control.text());
        return control.sizeHint().width() - text.width();
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->width() - contents.width();
}

bool elidedOnPurpose(const QString& text) {
    return text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1String("..."));
}

} // namespace

namespace ControlFit {

int neededWidth(const QAbstractButton& control) {
    control.ensurePolished();
    if (!qobject_cast<const QPushButton*>(&control))
        return control.sizeHint().width();
    const QFontMetrics metrics(control.font());
    int widest = 0;
    for (const QString& line : control.text().split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.size(Qt::TextShowMnemonic, line).width());
    return widest + padding(control);
}

int showTextWhole(QAbstractButton* control, int designWidth, int designHeight, Room given) {
    const QWidget* form = control->parentWidget();
    if (!form)
        return 0;
    QString text = control->text();
    if (text == control->property(kShownText).toString())
        text = control->property(kWholeText).toString();
    control->setText(text);
    control->ensurePolished();
    const QRect place = control->geometry();
    const bool pushButton = qobject_cast<QPushButton*>(control);
    // Standing by the end its text starts from: mirrored right to left, by its right edge.
    const bool mirrored = form->property(fixedforms::kMirrored).toBool();
    const int designX = pushButton ? place.x() + (place.width() - designWidth) / 2
                        : mirrored ? place.x() + place.width() - designWidth
                                   : place.x();
    int left = qMin(qMax(kEdge, given.left), designX);
    int right = qMax(qMin(form->width() - kEdge, given.right), designX + designWidth);
    if (!pushButton && mirrored)
        right = designX + designWidth;
    else if (!pushButton)
        left = designX;
    const int room = qMax(designWidth, right - left);
    int width = designWidth;
    int growth = 0;
    if (!elidedOnPurpose(text)) {
        width = qMax(designWidth, neededWidth(*control));
        if (width > room) {
            const QFontMetrics metrics(control->font());
            const QString lines = brokenInto(text, metrics, room - padding(*control));
            control->setText(lines);
            growth = metrics.lineSpacing() * lines.count(QLatin1Char('\n'));
            width = qMin(room, qMax(designWidth, neededWidth(*control)));
        }
    }
    control->setProperty(kWholeText, text);
    control->setProperty(kShownText, control->text());
    int x = designX;
    if (pushButton)
        x = qBound(left, designX + (designWidth - width) / 2, qMax(left, right - width));
    else if (mirrored)
        x = designX + designWidth - width;
    // A control fixed in a direction would keep its old size there against setGeometry.
    if (control->minimumWidth() == control->maximumWidth())
        control->setFixedWidth(width);
    if (control->minimumHeight() == control->maximumHeight())
        control->setFixedHeight(designHeight + growth);
    control->setGeometry(x, place.y(), width, designHeight + growth);
    return growth;
}

int placeColumn(const QList<QPair<QWidget*, QRect>>& column) {
    int growth = 0;
    for (const auto& [control, design] : column) {
        const QRect place = design.translated(0, growth);
        control->setGeometry(place);
        if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control))
            growth += showTextWhole(static_cast<QAbstractButton*>(control), place.width(),
                                    place.height());
    }
    return growth;
}

} // namespace ControlFit
