/*
 * Keeps the instant-sessions page's list of today's scheduled sessions in step with the
 * scheduler's replies. onCommThreadResponse turns each reply into row changes through
 * addNewSession, removeRow and sortList. sortList resizes the strip through updateWidgetHeight,
 * which also asks the page to lay itself out again. It then reorders the records held as each
 * row's user-role data and renders every row again through renderRow. showEvent decides whether to
 * ask the host for sessions, using m_nextRefreshTime, set by each list reply, and m_lastTimeZone.
 * A double click emits startTodaySession with the clicked row's record and the page's current
 * profile.
 */
#include "ui/start/startsession/sstodaywidget.h"

#include "runtime/convert.h"
#include "runtime/xmlitem.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/tools.h"
#include "ui/start/startpanelshost.h"
#include "ui/start/startsession/startsessioninstantsessionswidget.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTreeWidget>
#include <QVariant>

const char* const SSTodayWidget::TODAY_ICON = ":/images/scheduler/today_session.png";

namespace {

// One query is shared by every instance of the widget. While it is empty, twelveHourClock falls
// back to the system's clock format.
std::function<bool()>& todayClockFormatQuery() {
    static std::function<bool()> query;
    return query;
}

// Null when startPanel finds no start-session panel, or when that panel has no instant-sessions
// page; callers then skip their work.
StartSessionInstantSessionsWidget* instantPage(const QSharedPointer<Panel>& panel) {
    StartSessionPanel* start = startPanel(panel);
    return start ? start->instantSessionsPage() : nullptr;
}

// The reply's "err_code" as a number; only -1 is success, a reply without it is a failure.
bool succeeded(const XMLItem& reply) {
    return Convert::str2int(reply.getSubItem("err_code").value) == -1;
}

// Always the 24-hour two-digit form. renderRow builds the 12-hour text from this form.
QString hourMinute(const QTime& time) {
    return time.toString(QStringLiteral("hh:mm"));
}

} // namespace

// Builds an empty list of four columns with a hidden header. The strip starts 0 high and only
// grows once updateWidgetHeight finds rows.
SSTodayWidget::SSTodayWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : QWidget(parent), m_panel(std::move(panel)), m_lblTodaySessions(new QLabel(this)),
      m_lstSessions(new QTreeWidget(this)) {
    // Registers the shared record type at run time as well, beyond the header's declaration, so it
    // can travel as a row's QVariant data.
    qRegisterMetaType<QSharedPointer<ReservationData>>();
    setObjectName(QStringLiteral("SsTodayWidget"));
    m_lblTodaySessions->setObjectName(QStringLiteral("m_lblTodaySessions"));
    m_lblTodaySessions->setWordWrap(true);
    m_lstSessions->setObjectName(QStringLiteral("m_lstSessions"));
    m_lstSessions->setStyleSheet(
        QStringLiteral("QTreeWidget\n{\n\tborder: none;\n\tbackground: #ffffff;\n}"));
    m_lstSessions->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstSessions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstSessions->setAutoScroll(false);
    m_lstSessions->setAutoScrollMargin(0);
    m_lstSessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstSessions->setIconSize(QSize(20, 20));
    m_lstSessions->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstSessions->setRootIsDecorated(false);
    m_lstSessions->setHeaderHidden(true);
    m_lstSessions->setColumnCount(4);
    m_lstSessions->setHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4")});

    const FormScale scale;
    setFixedWidth(scale.x(FORM_WIDTH));
    scale.place(m_lblTodaySessions, 2, 0, 245, 27);
    scale.place(m_lstSessions, 0, 27, 250, 53);
    // Column widths follow the scaled list width. For a list 250 wide, integer division gives 65,
    // 92 and 92.
    const int width = m_lstSessions->width();
    m_lstSessions->setColumnWidth(0, width * 26 / 100);
    m_lstSessions->setColumnWidth(1, width * 37 / 100);
    m_lstSessions->setColumnWidth(2, width * 37 / 100);
    // 0 lies before any monotonic time, so the first show with a scheduler may ask for the
    // sessions.
    m_nextRefreshTime = 0;
    m_lastTimeZone.clear();
    retranslate();
    m_lblTodaySessions->setProperty("class", QStringLiteral("subtitle label"));
    m_lstSessions->setProperty("class", QStringLiteral("sessions list"));
    connect(m_lstSessions, &QTreeWidget::doubleClicked, this, &SSTodayWidget::onTodaySessionClicked);
    // No height until updateWidgetHeight finds rows to show.
    setFixedHeight(0);
}

SSTodayWidget::~SSTodayWidget() = default;

void SSTodayWidget::setClockFormatQuery(std::function<bool()> query) {
    todayClockFormatQuery() = std::move(query);
}

bool SSTodayWidget::twelveHourClock() {
    // The seam's query decides when it is set; otherwise the system's AM/PM setting decides.
    return todayClockFormatQuery() ? todayClockFormatQuery()() : Tools::isAMPMClockFormatInUse();
}

void SSTodayWidget::retranslate() {
    setWindowTitle(QString());
    m_lblTodaySessions->setText(tr("Today's Scheduled Sessions"));
}

void SSTodayWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SSTodayWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Sorting on every show also renders each row again and recomputes the height, so local starts
    // and the clock format follow any change since the last show.
    sortList();
    // Without the scheduler panel, no request is made and the list keeps what it has.
    if (!StartPanelsHost::schedulerExists())
        return;
    // A new zone moves every listed start: asked at once, past the refresh's spacing.
    const QString zone = Tools::getLocalTimeZoneFromOS();
    if (zone != m_lastTimeZone) {
        m_lastTimeZone = zone;
        StartPanelsHost::askSchedulerList();
        // Returns after asking, so the spaced request below is not sent as well.
        return;
    }
    // Otherwise the request waits for REFRESH_SECONDS after the last list reply. A reply at 1000
    // sets 1600, so a show at 1599 asks nothing and a show at 1600 asks.
    if (StartPanelsHost::monotonicNow() >= m_nextRefreshTime)
        StartPanelsHost::askScheduledSessions();
}

int SSTodayWidget::rowCount() const {
    return m_lstSessions->topLevelItemCount();
}

// Null for a row out of range or a row that holds no record.
QSharedPointer<ReservationData> SSTodayWidget::getItemData(int row) const {
    QTreeWidgetItem* item = m_lstSessions->topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).value<QSharedPointer<ReservationData>>()
                : QSharedPointer<ReservationData>();
}

void SSTodayWidget::setItemData(int row, const QSharedPointer<ReservationData>& record) {
    // Rows out of range are ignored. Only the data changes; the texts stay until the row is
    // rendered again.
    if (QTreeWidgetItem* item = m_lstSessions->topLevelItem(row))
        item->setData(0, Qt::UserRole, QVariant::fromValue(record));
}

int SSTodayWidget::findReservation(const QString& key) const {
    // A linear scan returning the first row with that key, or -1. A row without a record never
    // matches.
    for (int row = 0; row < rowCount(); ++row) {
        const QSharedPointer<ReservationData> record = getItemData(row);
        if (record && record->key == key)
            return row;
    }
    return -1;
}

int SSTodayWidget::getSelectedItemIndex() const {
    const QModelIndex current = m_lstSessions->currentIndex();
    // The current index can be set with no visible selection; -1 when there is none.
    return current.isValid() ? current.row() : -1;
}

void SSTodayWidget::clearList() {
    m_lstSessions->clear();
}

void SSTodayWidget::clearSessionsList() {
    clearList();
    // The reset makes the next show ask again, even within the refresh spacing.
    m_nextRefreshTime = 0;
}

void SSTodayWidget::onProfileListChanged() {
    setFixedHeight(0);
}

void SSTodayWidget::removeRow(int row) {
    // takeTopLevelItem hands the item back unowned, so it is deleted here. A row out of range
    // yields null, and deleting null does nothing.
    delete m_lstSessions->takeTopLevelItem(row);
}

void SSTodayWidget::onCommThreadResponse(int code, XMLItem& reply, ReservationData* record) {
    // Success is read once for every code. Each case except the list ignores a failed reply.
    const bool ok = succeeded(reply);
    switch (code) {
    case 0: {
        // A list reply replaces all rows, so the list is emptied even when the reply failed.
        clearList();
        if (ok) {
            const XMLItem& list = reply.getSubItem("list");
            for (int i = 0; i < list.subItems.getCount(); ++i) {
                auto listed = QSharedPointer<ReservationData>::create();
                // Each listed item becomes a fresh record; addNewSession drops records not of
                // today and keys already listed.
                listed->load(*list.subItems[i]);
                addNewSession(listed);
                sortList();
            }
        }
        // An emptied list gives its height back rather than leave a blank strip.
        if (rowCount() == 0)
            updateWidgetHeight();
        // The spacing counts from this reply, whether it succeeded or not.
        m_nextRefreshTime = StartPanelsHost::monotonicNow() + REFRESH_SECONDS;
        enableStartSessionButton();
        break;
    }
    case 1:
        if (ok && record) {
            // The row keeps its own copy. The requesting view's record receives the same key from
            // the reply, read as Latin-1 from the session item.
            auto created = QSharedPointer<ReservationData>::create(*record);
            created->key = QString::fromLatin1(
                reply.getSubItem("session").getSubItem("key").value.c_str());
            record->key = created->key;
            // A key that is already listed is not added twice.
            if (findReservation(created->key) < 0) {
                addNewSession(created);
                sortList();
            }
        }
        break;
    case 2:
        if (ok && record) {
            // An edit replaces the row: the old row is dropped by key and a copy of the edited
            // record is added. addNewSession refuses the copy if the session is no longer today.
            const int row = findReservation(record->key);
            if (row >= 0)
                removeRow(row);
            addNewSession(QSharedPointer<ReservationData>::create(*record));
            sortList();
        }
        break;
    case 3:
        if (ok && record) {
            const int row = findReservation(record->key);
            // Only a listed key is removed. sortList then shrinks the strip and renders the rows
            // again.
            if (row >= 0) {
                removeRow(row);
                sortList();
            }
        }
        break;
    default:
        break;
    }
}

void SSTodayWidget::onCommThreadError(int, XMLItem&, ReservationData*, int) {
    enableStartSessionButton();
}

void SSTodayWidget::enableStartSessionButton() {
    // Nothing to do before the main window exists, or when its start-session panel is not a
    // StartSessionPanel.
    if (!MainWindow::exists())
        return;
    if (auto* start = qobject_cast<StartSessionPanel*>(
            MainWindow::Instance()->getPanel(Panel::PanelID::StartSession).data()))
        start->enableStartButton();
}

void SSTodayWidget::addNewSession(const QSharedPointer<ReservationData>& record) {
    // Three refusals: a null record, a key already listed, and a record not of today by the host's
    // current time.
    if (!record || findReservation(record->key) >= 0 ||
        !record->isToday(StartPanelsHost::currentDateTime()))
        return;
    appendRow(record);
}

void SSTodayWidget::appendRow(const QSharedPointer<ReservationData>& record) {
    // Giving the list as parent appends the item as the last top-level row, which the rowCount() -
    // 1 below relies on.
    auto* item = new QTreeWidgetItem(m_lstSessions);
    // Each row is 24 units high after scaling; updateWidgetHeight measures the first row to size
    // the list.
    item->setSizeHint(0, QSize(0, FormScale().y(24)));
    item->setData(0, Qt::UserRole, QVariant::fromValue(record));
    renderRow(rowCount() - 1, true);
}

void SSTodayWidget::updateRow(int row) {
    renderRow(row, false);
}

void SSTodayWidget::renderRow(int row, bool newRow) {
    QTreeWidgetItem* item = m_lstSessions->topLevelItem(row);
    const QSharedPointer<ReservationData> record = getItemData(row);
    if (!item || !record)
        return;
    const QDateTime now = StartPanelsHost::currentDateTime();
    // Only a session of another zone under another offset is shown in this machine's time.
    const bool convert = Tools::createUTCdelayString(now) != record->utcDelay &&
                         Tools::getLocalTimeZoneFromOS() != record->timeZone;
    // The start in the session's own zone; it goes into the tool tip with that zone's name.
    const QTime own = record->startLocal.time();
    const QTime shown = convert ? record->startUtc.toLocalTime().time() : own;
    QString ownText = hourMinute(own);
    QString localText = hourMinute(shown);
    // The icon shows only with the 24-hour clock, because the 12-hour branch clears it.
    QIcon icon{QString::fromLatin1(TODAY_ICON)};
    if (twelveHourClock()) {
        const auto half = [](const QTime& time) {
            return Tools::getAMPMIndexFrom24hTime(time) ? QStringLiteral(" PM")
                                                        : QStringLiteral(" AM");
        };
        ownText = hourMinute(Tools::getAMPMTimeFrom24hTime(own)) + half(own);
        // The list text has two spaces before AM or PM, one from here and one from half; the tool
        // tip has one.
        localText = hourMinute(Tools::getAMPMTimeFrom24hTime(shown)) + QStringLiteral(" ") +
                    half(shown);
        icon = QIcon();
    }
    // The tool tip always ends with the session's own zone name.
    ownText += QStringLiteral(" ") + record->timeZone;
    item->setIcon(0, icon);
    item->setText(0, localText);
    item->setToolTip(0, ownText);
    // When an existing row is rendered again, an empty topic is written as a single space; a new
    // row takes the topic as it is.
    item->setText(1, newRow || !record->topic.isEmpty() ? record->topic : QStringLiteral(" "));
    item->setText(2, QStringLiteral("(%1)").arg(record->getGUIKey()));
}

void SSTodayWidget::adjustWeeklyDate(QDateTime& dt) const {
    const QDateTime now = StartPanelsHost::currentDateTime();
    // dayOfWeek runs from 1 to 7, so k lies between -6 and 6. For a Monday start and a Wednesday
    // now, k is -2, giving this week's Monday, which has passed, so next Monday.
    const int k = dt.date().dayOfWeek() - now.date().dayOfWeek();
    // The time of day is kept; only the date is taken from now.
    dt.setDate(now.date());
    // Whole days on the calendar, compared as signed times: no 32-bit seconds to wrap.
    const QDateTime moved = dt.addDays(k);
    // A start earlier today also moves to the same day next week.
    if (moved < now)
        dt = moved.addDays(7);
}

void SSTodayWidget::sortList() {
    // The height depends only on the row count, which sorting does not change.
    updateWidgetHeight();
    const QDate today = StartPanelsHost::currentDateTime().date();
    const QDateTime now = StartPanelsHost::currentDateTime();
    // The sort key is the local start. A weekly session moves to its next occurrence, and any
    // session of today takes today's date.
    auto startOf = [this, &today, &now](const ReservationData& record) {
        QDateTime start = record.startUtc.toLocalTime();
        if (record.isWeekly())
            adjustWeeklyDate(start);
        if (record.isToday(now))
            start.setDate(today);
        return start;
    };
    // A bubble sort that swaps only the records, never the items. Each pass settles the latest
    // remaining start at the end of the unsorted part.
    const int n = rowCount();
    for (int pass = 0; pass < n; ++pass) {
        for (int e = 0; e + 1 < n - pass; ++e) {
            const QSharedPointer<ReservationData> a = getItemData(e);
            const QSharedPointer<ReservationData> b = getItemData(e + 1);
            // A row without a record is never swapped.
            if (a && b && startOf(*b) < startOf(*a)) {
                setItemData(e, b);
                setItemData(e + 1, a);
            }
        }
    }
    // Every row is rendered again, because any row's record may have moved.
    for (int row = 0; row < n; ++row)
        updateRow(row);
}

void SSTodayWidget::updateWidgetHeight() {
    StartSessionInstantSessionsWidget* page = instantPage(m_panel);
    // Without the instant-sessions page, no height changes.
    if (!page)
        return;
    const int n = rowCount();
    if (n > 0) {
        m_lblTodaySessions->show();
        // All rows are taken to be as high as the first. Three rows of 24 give 72, and more than
        // VISIBLE_ROWS rows are capped at that many and scroll.
        const int rowHeight = m_lstSessions->visualItemRect(m_lstSessions->topLevelItem(0)).height();
        m_lstSessions->setFixedHeight(qMin(n, VISIBLE_ROWS) * rowHeight);
        setFixedHeight(m_lstSessions->height() + m_lblTodaySessions->height());
    } else {
        m_lblTodaySessions->hide();
        m_lstSessions->setFixedHeight(0);
        setFixedHeight(0);
    }
    // The page lays itself out again for the strip's new height.
    page->updatePanelHeight();
}

void SSTodayWidget::onTodaySessionClicked(const QModelIndex&) {
    const int row = getSelectedItemIndex();
    const QSharedPointer<ReservationData> record = row >= 0 ? getItemData(row) : nullptr;
    // A click with no current row, or on an active session, starts nothing.
    if (!record || record->active)
        return;
    StartSessionInstantSessionsWidget* page = instantPage(m_panel);
    if (!page)
        return;
    // The record's organizer is passed as the signal's screen name.
    emit startTodaySession(page->getCurrentProfileId(), record->key, record->password,
                           record->organizer, record->callInfo, record->includeCallInfo);
}

void SSTodayWidget::onShowMessage(const QString& message) {
    // The prompt is parented to the main window when it exists, otherwise to no window.
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance().data() : nullptr;
    MessagePrompt::ask(parent, QObject::tr("Pandello+"), message, QMessageBox::Information,
                       QMessageBox::Ok);
}
