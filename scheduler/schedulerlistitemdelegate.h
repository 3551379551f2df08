#pragma once

#include <QStyledItemDelegate>

// Paints a scheduled session's row as five lines: date and duration, time, topic (bold),
// organizer and session key, each on its own fifth of the row, over a grey bottom line.
class SchedulerListItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The item-data roles of a row's texts: the numbers the rows have always used (Qt 4's first
    // user roles), below Qt 5's Qt::UserRole.
    enum Role : int {
        DateRole = 33,
        DurationRole,
        TimeRole,
        TopicRole,
        OrganizerRole,
        KeyRole,
        PasswordRole,
    };

    explicit SchedulerListItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
