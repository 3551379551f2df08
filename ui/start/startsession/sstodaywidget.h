#pragma once

#include "model/reservationdata.h"
#include "ui/shell/panel.h"

#include <QDateTime>
#include <QMetaType>
#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QTreeWidget;
class XMLItem;

// Each row of today's list owns its own copy of its record.
Q_DECLARE_METATYPE(QSharedPointer<ReservationData>)

// The lowest strip of the instant-sessions page: today's scheduled sessions, one row each with
// its start in this machine's time, its topic and its session id, ordered by start. A double
// click starts that session with the page's profile. The strip is 0 high while it lists
// nothing. It asks for the list on show, at most every 600 seconds and at once after a time-zone
// change, and only while the scheduler panel exists. GUI thread.
class SSTodayWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int REFRESH_SECONDS = 600;
    static constexpr int VISIBLE_ROWS = 8;
    static const char* const TODAY_ICON;

    SSTodayWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~SSTodayWidget() override;

    // A successful scheduler reply (0 list, 1 created, 2 changed, 3 deleted); `record` is the
    // requesting view's record of codes 1 to 3, copied when a row keeps it.
    void onCommThreadResponse(int code, XMLItem& reply, ReservationData* record);
    // A failed scheduler request: only the start button is enabled again.
    void onCommThreadError(int code, XMLItem& reply, ReservationData* record, int error);
    // Empties the list and makes the next show ask for it.
    void clearSessionsList();
    void clearList();
    // 0 high until the next sort.
    void onProfileListChanged();
    int findReservation(const QString& key) const;
    QSharedPointer<ReservationData> getItemData(int row) const;
    void setItemData(int row, const QSharedPointer<ReservationData>& record);
    int getSelectedItemIndex() const;
    int rowCount() const;
    // Adds a row for a record of today whose key is not listed yet.
    void addNewSession(const QSharedPointer<ReservationData>& record);
    void updateRow(int row);
    // Orders the rows by start (equal starts keep their order) and sets the height.
    void sortList();
    void updateWidgetHeight();
    // A weekly start moved to this week's day of it, or the next week's when that has passed.
    void adjustWeeklyDate(QDateTime& dt) const;
    void enableStartSessionButton();
    QTreeWidget* list() const { return m_lstSessions; }
    void retranslate();

    // Test seam: whether a 12-hour clock is in use (unset: the system's locale).
    static void setClockFormatQuery(std::function<bool()> query);

signals:
    void startTodaySession(int profileId, QString sessionKey, QString sessionPassword,
                           QString screenName, QString callInfo, bool haveCallInfo);

private slots:
    void onTodaySessionClicked(const QModelIndex& index);
    void onShowMessage(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static bool twelveHourClock();
    // Column 0's texts and icon, column 1 and 2 from the row's record.
    void renderRow(int row, bool newRow);
    void removeRow(int row);
    // Ends the list with one more row (texts rendered) for the record.
    void appendRow(const QSharedPointer<ReservationData>& record);

    QSharedPointer<Panel> m_panel;
    // On the monotonic clock: the list is asked for again on a show at or after it.
    qint64 m_nextRefreshTime = 0;
    QString m_lastTimeZone;
    QLabel* m_lblTodaySessions;
    QTreeWidget* m_lstSessions;
};
