/*
 * Draws each scheduled-session row as stacked lines of text on top of the standard item painting.
 * The row's texts come from the model index under the delegate's own roles. The duration line
 * moves left when it would not fit.
 */
#include "scheduler/schedulerlistitemdelegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

SchedulerListItemDelegate::SchedulerListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

void SchedulerListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    // The base class paints the standard item first. Everything below is drawn over it, and
    // save/restore keep the painter's pen and font changes from leaking to other rows.
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(Qt::black);
    // A selected row is filled again with the active highlight colour of a default-constructed
    // palette. This covers what the base painted, and its texts switch to the highlighted-text
    // colour.
    if (option.state & QStyle::State_Selected) {
        const QPalette palette;
        painter->fillRect(option.rect, QBrush(palette.color(QPalette::Active, QPalette::Highlight)));
        painter->setPen(palette.color(QPalette::Active, QPalette::HighlightedText));
    }
    const auto text = [&index](int role) { return index.data(role).toString(); };
    const int left = option.rect.left();
    const int top = option.rect.top();
    // u is a fifth of the row height, and line n sits at top + n*u - n. For a row 100 high, u is
    // 20 and the five baselines are at 19, 38, 57, 76 and 95.
    const int u = option.rect.height() / 5;
    painter->drawText(left + 10, top + u - 1, text(DateRole));
    // The duration stands in the row's right half; a longer one (a translation's words) moves
    // left to stay whole, up to the end of the date.
    const QFontMetrics metrics = painter->fontMetrics();
    const QString duration = text(DurationRole);
    const int durationWidth = metrics.horizontalAdvance(duration);
    const int end = option.rect.right() - 4;
    // The duration starts 10 pixels past the row's middle. For a row from 0 to 249, it starts at
    // 135 and must end by 245, so a text 120 wide moves to the larger of 125 and the date's end
    // plus a space.
    int durationAt = left + option.rect.width() / 2 + 10;
    if (durationAt + durationWidth > end)
        durationAt = qMax(left + 10 + metrics.horizontalAdvance(text(DateRole) + QLatin1Char(' ')),
                          end - durationWidth);
    painter->drawText(durationAt, top + u - 1, duration);
    painter->drawText(left + 10, top + 2 * u - 2, text(TimeRole));
    // Only the topic line is bold; the original font is put back for the lines after it.
    const QFont plain = painter->font();
    QFont bold = plain;
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);
    painter->drawText(left + 10, top + 3 * u - 3, text(TopicRole));
    painter->setFont(plain);
    painter->drawText(left + 10, top + 4 * u - 4, text(OrganizerRole));
    painter->drawText(left + 10, top + 5 * u - 5, text(KeyRole));
    // The light grey separator is drawn along the row's bottom edge. restore() then returns the
    // pen and font to what the caller had.
    painter->setPen(Qt::lightGray);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
