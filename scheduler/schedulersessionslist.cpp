/*
 * Shows the account's scheduled sessions as rows of a one-column tree, each row holding a
 * ReservationData pointer under Qt::UserRole. Requests go out through SchedulerServices, and their
 * replies come back in onCommThreadResponse or onCommThreadError with a code naming the request: 0
 * list, 1 new, 2 update, 3 delete, 61 offline dial-in list. A record is held by a row, by
 * m_travelling while its request is out, or by the editor. dispose only retires records that none
 * of these holds, and m_retired releases them on the next event-loop turn. List requests are
 * spaced by m_nextListRequestTime, and forced reloads reset it. sortList moves records between the
 * existing rows and then redraws each row.
 */
#include "scheduler/schedulersessionslist.h"

#include "config/configurationmanager.h"
#include "config/permissions.h"
#include "model/reservationdata.h"
#include "model/telcolist.h"
#include "model/texttemplates.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/xmlitem.h"
#include "scheduler/scheduledsessionedit.h"
#include "scheduler/schedulerlistitemdelegate.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulerservices.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/shell/namedwidget.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

// Background order in getRowColors and updateRow: alternating even/odd, replaced by today's
// colour, then by running, and finally by undated when the start date is invalid.
const QColor SchedulerSessionsList::EVEN_ROW(250, 250, 255);
const QColor SchedulerSessionsList::ODD_ROW(255, 255, 255);
const QColor SchedulerSessionsList::TODAY_ROW(254, 128, 0);
const QColor SchedulerSessionsList::RUNNING_ROW(128, 254, 0);
const QColor SchedulerSessionsList::UNDATED_ROW(QStringLiteral("#5050FF"));

namespace {

// The placeholders [newline], [icon1] and [icon2] survive translation and are replaced in
// formatBalloonText.
const char* const kBalloonText = QT_TRANSLATE_NOOP(
    "SchedulerSessionsList",
    "The Scheduler allows you to organize an upcoming or reoccurring session and send the "
    "details to participants in advance.[newline][newline]To schedule a session, click [icon1], "
    "fill in the required information and click Save. To invite participants click "
    "[icon2].[newline][newline]To start a scheduled session, double-click on the respective "
    "session.");

// The order must match the buttons array in setupObjectsWithScaleFactorDPI: new, delete, edit,
// invitation.
const char* const kButtonIcons[] = {":/images/scheduler/new.png", ":/images/scheduler/delete.png",
                                    ":/images/scheduler/edit.png",
                                    ":/images/scheduler/invitation.png"};

// Null when no main window exists, so the message boxes then open without a parent.
QWidget* mainWindowWidget() {
    return MainWindow::exists() ? MainWindow::Instance().data() : nullptr;
}

QString applicationName() {
    return QObject::tr("Pandello+");
}

} // namespace

// Order matters: buildForm creates the widgets that setupObjectsWithScaleFactorDPI places, and
// OnInitDialog must fill the day names and unit words before retranslate sorts and redraws the
// rows.
SchedulerSessionsList::SchedulerSessionsList(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_errorDialog(nullptr) {
    // Registered by name so the pointer type can cross queued signal-slot connections.
    qRegisterMetaType<ReservationData*>("ReservationData*");
    buildForm();
    setupObjectsWithScaleFactorDPI();
    // Empties the shared TelcoList and resets the retry count, so the first dial-in timer starts a
    // fresh round of up to ten requests.
    clearTelcoList();
    m_panel = std::move(panel);
    initControls();
    createInvitationMenuActions();

    connect(m_btnNew, &QToolButton::clicked, this, &SchedulerSessionsList::createNewReservation);
    connect(m_btnEdit, &QToolButton::clicked, this, &SchedulerSessionsList::editCurrentReservation);
    connect(m_btnDelete, &QToolButton::clicked, this,
            &SchedulerSessionsList::deleteSelectedReservation);
    connect(m_btnInvitation, &QToolButton::clicked, this, &SchedulerSessionsList::onBtnInvitation);
    connect(m_ScheduledSessions, &QTreeWidget::currentItemChanged, this,
            &SchedulerSessionsList::enableButtons);
    connect(m_ScheduledSessions, &QTreeWidget::doubleClicked, this,
            &SchedulerSessionsList::startSelectedSession);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SchedulerSessionsList::onClose);
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);

    m_ScheduledSessions->setRootIsDecorated(false);
    m_ScheduledSessions->setSelectionMode(QAbstractItemView::SingleSelection);
    OnInitDialog();
    m_ScheduledSessions->setFocus(Qt::OtherFocusReason);

    for (QToolButton* button : {m_btnNew, m_btnDelete, m_btnEdit, m_btnInvitation})
        button->setStyleSheet(QStringLiteral("border:none"));
    // The invitation menu is not offered from the list in this configuration.
    m_btnInvitation->setEnabled(false);
    m_btnInvitation->hide();
    m_frameMFMessageBox->hide();

    // The list runs 100 form pixels shorter than its form.
    const int r = int(DPITools::getHScaleFactorDPI() * 100);
    for (QWidget* shorter : std::initializer_list<QWidget*>{m_frameMFMessageBox, m_frameScheduler,
                                                            m_ScheduledSessions})
        shorter->resize(shorter->width(), shorter->height() - r);
    for (QToolButton* button : {m_btnNew, m_btnDelete, m_btnEdit, m_btnInvitation})
        button->move(button->x(), button->y() - r);
    originalHeight -= r;
    setFixedHeight(originalHeight);

    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
    retranslate();
    // Without an installed connector, the startSessionScheduled signal reaches no worker.
    SchedulerServices::connectWorker(*this);
    // No row is selected yet, so only New is enabled.
    enableButtons();
}

// m_travelling is a set, so a record that sits in a row and is also out with a request is deleted
// once. takeRecord hands over the record the editor holds, if it has one.
SchedulerSessionsList::~SchedulerSessionsList() {
    if (m_sessionEdit) {
        // A record still open in the editor goes with the list.
        if (ReservationData* held = m_sessionEdit->takeRecord())
            m_travelling.insert(held);
        delete m_sessionEdit;
        m_sessionEdit = nullptr;
    }
    for (int row = 0; row < rowCount(); ++row)
        m_travelling.insert(getItemData(row));
    for (ReservationData* record : m_travelling)
        delete record;
}

// The object names given here matter: disableAllExceptMFMessageBox picks widgets by the "m_frame"
// part of their names. The raise calls at the end leave the message-box frame on top.
void SchedulerSessionsList::buildForm() {
    setObjectName(QStringLiteral("SchedulerSessionsListClass"));
    setWindowTitle(QString());
    m_frameMFMessageBox = named(new QFrame(this), "m_frameMFMessageBox");
    m_MFMessageBox = named(new QLabel(m_frameMFMessageBox), "m_MFMessageBox");
    m_MFMessageBox->setTextFormat(Qt::RichText);
    m_MFMessageBox->setWordWrap(true);
    prepareMFMessageBox(m_MFMessageBox);
    m_frameScheduler = named(new QFrame(this), "m_frameScheduler");
    m_btnNew = named(new QToolButton(m_frameScheduler), "m_btnNew");
    m_btnDelete = named(new QToolButton(m_frameScheduler), "m_btnDelete");
    m_btnEdit = named(new QToolButton(m_frameScheduler), "m_btnEdit");
    m_ScheduledSessions = named(new QTreeWidget(m_frameScheduler), "m_ScheduledSessions");
    m_btnInvitation = named(new QToolButton(m_frameScheduler), "m_btnInvitation");
    m_frTitle = named(new PanelTitle(this), "m_frTitle");
    // PanelTitle is treated as a QFrame here so all three get the same frame style.
    for (QFrame* frame : {m_frameMFMessageBox, m_frameScheduler, static_cast<QFrame*>(m_frTitle)}) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    }
    m_ScheduledSessions->setMinimumSize(100, 100);
    m_ScheduledSessions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ScheduledSessions->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_ScheduledSessions->setUniformRowHeights(true);
    m_ScheduledSessions->setHeaderHidden(true);
    m_ScheduledSessions->setColumnCount(1);
    m_ScheduledSessions->header()->setDefaultSectionSize(110);
    m_ScheduledSessions->header()->setCascadingSectionResizes(false);
    m_btnInvitation->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_frameScheduler->raise();
    m_frTitle->raise();
    m_frameMFMessageBox->raise();
}

// FormScale turns form pixels into screen pixels. The minimum size stays in form units, while the
// fixed width and height are scaled. All four icons take the delete button's placed size and are
// stretched to it, ignoring aspect ratio.
void SchedulerSessionsList::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    setMinimumSize(FORM_WIDTH, FORM_HEIGHT);
    setFixedWidth(scale.x(FORM_WIDTH));
    originalHeight = scale.y(FORM_HEIGHT);
    setFixedHeight(originalHeight);
    scale.placeTitle(m_frTitle, FORM_WIDTH, 23);
    labelHeight = m_frTitle->height();
    scale.place(m_frameMFMessageBox, 0, 25, 250, 410);
    scale.place(m_MFMessageBox, 20, 80, 211, 51);
    m_MFMessageBox->setMinimumSize(scale.x(211), scale.y(51));
    scale.place(m_frameScheduler, 0, 25, 250, 410);
    scale.place(m_btnNew, 10, 375, 22, 22);
    scale.place(m_btnDelete, 32, 375, 22, 22);
    scale.place(m_btnEdit, 54, 375, 22, 22);
    scale.place(m_ScheduledSessions, 10, 6, 230, 365);
    scale.place(m_btnInvitation, 219, 375, 22, 22);
    const QSize iconSize = m_btnDelete->size();
    const QToolButton* buttons[] = {m_btnNew, m_btnDelete, m_btnEdit, m_btnInvitation};
    // Index i pairs each button with the icon path at the same position in kButtonIcons.
    for (int i = 0; i < 4; ++i) {
        auto* button = const_cast<QToolButton*>(buttons[i]);
        button->setIconSize(iconSize);
        button->setIcon(QIcon(QPixmap(QLatin1String(kButtonIcons[i]))
                                  .scaled(iconSize, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation)));
    }
}

QString SchedulerSessionsList::composeDateTimeStr(const QDateTime& start) {
    // One writer of the digits for the list and the record it shows.
    return ReservationData::composeDateTimeStr(start);
}

QDateTime SchedulerSessionsList::parseSessionTime(const QString& text) {
    return ReservationData::parseSessionTime(text);
}

// Strips existing dashes, then inserts one at 3 and one at 7. For example, "123456789" becomes
// "123-456-789", "12345" becomes "123-45", and "123" is unchanged.
QString SchedulerSessionsList::fixSessionKeyToDisplay(QString key) {
    key.remove(QLatin1Char('-'));
    if (key.size() >= 4)
        key.insert(3, QLatin1Char('-'));
    if (key.size() >= 8)
        key.insert(7, QLatin1Char('-'));
    return key;
}

// Moves the date to the same weekday in the week of `now`, keeping the clock time, and then a week
// on if that is already past. Example: a Monday 10:00 session with now Wednesday 12:00 gives days
// = 1 - 3 = -2, which lands on this Monday 10:00; that is earlier than now, so it becomes next
// Monday.
void SchedulerSessionsList::adjustWeeklyDate(QDateTime& dateTime, const QDateTime& now) {
    const int days = dateTime.date().dayOfWeek() - now.date().dayOfWeek();
    dateTime.setDate(now.date());
    // Calendar days, so the session keeps its clock time across a daylight-saving change.
    dateTime = dateTime.addDays(days);
    if (dateTime < now)
        dateTime = dateTime.addDays(7);
}

// Loading.

void SchedulerSessionsList::getReservations() {
    // Buttons are refreshed even when the request below is skipped by the spacing check.
    enableButtons();
    const qint64 now = SchedulerServices::secondsNow();
    if (now < m_nextListRequestTime)
        return;
    // The next allowed time is set before asking, so a second call while the reply is pending is
    // refused. With now = 1000, the next request may go at 1000 + LIST_REQUEST_SPACING.
    m_nextListRequestTime = now + LIST_REQUEST_SPACING;
    onLoadingStart();
    SchedulerServices::askList();
}

// Zeroing the next allowed time lets the request through regardless of spacing; the dial-in timer
// is restarted as well.
void SchedulerSessionsList::forceGetReservations() {
    m_nextListRequestTime = 0;
    startTelcoTimer(TELCO_START_MS);
    getReservations();
}

// Only the first show after a hide loads; repeated calls just move the focus.
void SchedulerSessionsList::showList() {
    if (!m_isShown) {
        startTelcoTimer(TELCO_START_MS);
        getReservations();
    }
    m_ScheduledSessions->setFocus(Qt::OtherFocusReason);
    m_isShown = true;
}

void SchedulerSessionsList::hideList() {
    clearList();
    m_isShown = false;
}

// Unlike hideList, this also resets the spacing, so the next show asks the service again.
void SchedulerSessionsList::clearSessionsList() {
    clearList();
    m_isShown = false;
    m_nextListRequestTime = 0;
}

// Records are collected before clear() because clear() deletes the items that carry the pointers.
// dispose then finds them in no row, and any record still out with a request stays alive through
// m_travelling.
void SchedulerSessionsList::clearList() {
    std::vector<ReservationData*> records;
    for (int row = 0; row < rowCount(); ++row)
        records.push_back(getItemData(row));
    m_ScheduledSessions->clear();
    for (ReservationData* record : records)
        dispose(record);
}

// Centring example: a 250-wide list and a 100-wide notice put the notice at x = 75.
void SchedulerSessionsList::placeNotice(QFrame& notice) {
    notice.setParent(this, Qt::WindowStaysOnTopHint);
    // The notice is the list's child: the list's middle in the list's own coordinates.
    notice.move((width() - notice.width()) / 2, (height() - notice.height()) / 2);
    notice.showNormal();
}

// Skipped when the list is no taller than the loading notice. New stays disabled until a reply
// path calls enableButtons.
void SchedulerSessionsList::onLoadingStart() {
    if (height() <= m_loadingDialog.height())
        return;
    placeNotice(m_loadingDialog);
    m_btnNew->setEnabled(false);
}

void SchedulerSessionsList::onLoadingEnd() {
    m_loadingDialog.hide();
}

void SchedulerSessionsList::showErrorDialog() {
    placeNotice(m_errorDialog);
}

// A change of clock format forces a reload past the spacing, so every row's time is rewritten;
// otherwise only a show after a hide loads.
void SchedulerSessionsList::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    if (!MainWindow::exists())
        return;
    QSharedPointer<Panel> panel = MainWindow::Instance()->getPanel(Panel::PanelID::Scheduler);
    if (!panel)
        return;
    if (QAbstractButton* button = panel->getToolbarButton())
        if (!button->isChecked())
            button->setChecked(true);
    const bool amPm = Tools::isAMPMClockFormatInUse();
    if (amPm != m_isAmPmClock) {
        // Every row's time is written again in the other format.
        m_isAmPmClock = amPm;
        m_nextListRequestTime = 0;
        startTelcoTimer(TELCO_START_MS);
        getReservations();
    } else if (!m_isShown) {
        startTelcoTimer(TELCO_START_MS);
        getReservations();
    }
    m_isShown = true;
}

// Hides the editor and the error notice, and unchecks the toolbar button, when the scheduler panel
// exists.
void SchedulerSessionsList::hideEvent(QHideEvent* event) {
    IPanelWidget::hideEvent(event);
    if (!MainWindow::exists() || !MainWindow::Instance()->getPanel(Panel::PanelID::Scheduler))
        return;
    if (m_sessionEdit)
        m_sessionEdit->hide();
    if (QAbstractButton* button = m_panel ? m_panel->getToolbarButton() : nullptr)
        if (button->isChecked())
            button->setChecked(false);
    m_isShown = false;
    m_errorDialog.hide();
}

void SchedulerSessionsList::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
}

void SchedulerSessionsList::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
}

// On a language change, every text is reapplied and every row redrawn through retranslate.
void SchedulerSessionsList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// m_isShown is cleared even when there is no main window to hide the panel through.
void SchedulerSessionsList::onClose() {
    m_isShown = false;
    if (!MainWindow::exists())
        return;
    QSharedPointer<Panel> panel = MainWindow::Instance()->getPanel(Panel::PanelID::Scheduler);
    if (auto* scheduler = qobject_cast<SchedulerPanel*>(panel.data()))
        scheduler->hidePanel();
}

// Replies.

void SchedulerSessionsList::reloadAtOnce() {
    forceGetReservations();
}

// The record leaves m_travelling first, so the dispose at the end retires it unless a row took it.
// err_code -1 means success. hasCode separates a missing err_code from one present with a value.
void SchedulerSessionsList::onCommThreadResponse(int code, XMLItem& reply,
                                                 ReservationData* record) {
    m_travelling.erase(record);
    const bool hasCode = reply.getSubItemIndex("err_code") >= 0;
    const int err = Convert::str2int(reply.getSubItem("err_code").value);
    switch (code) {
    case 0:
        if (!hasCode) {
            // Not an answer the service gives: the rows stay as they were.
            logWarning(QStringLiteral("SchedulerSessionsList: list reply without err_code"));
            onLoadingEnd();
            enableButtons();
        } else if (err == -1) {
            clearList();
            const XMLItem& list = reply.getSubItem("list");
            for (int i = 0; i < list.subItems.getCount(); ++i) {
                auto* loaded = new ReservationData;
                loaded->load(*list.subItems[i]);
                addListItem(loaded);
            }
            sortList();
            enableButtons();
            onLoadingEnd();
        } else if (err == 0) {
            onLoadingEnd();
            enableButtons();
            clearList();
            showErrorDialog();
        } else {
            enableButtons();
            onLoadingEnd();
        }
        break;
    case 1:
        // If no row has the returned key, the record becomes a row and the final dispose leaves it
        // alone. Otherwise the existing row is selected and this record is retired at the end.
        if (err == -1 && record) {
            record->key = QString::fromUtf8(
                reply.getSubItem("session").getSubItem("key").value.c_str());
            const int existing = findReservation(record->key);
            if (existing < 0) {
                addListItem(record);
                sortList();
            }
            m_ScheduledSessions->activateWindow();
            m_ScheduledSessions->setFocus(Qt::OtherFocusReason);
            if (existing >= 0)
                selectRow(existing);
        } else if (err == 1 || err == 9) {
            SchedulerServices::trayNotice(tr("Unable to schedule the session. Server error."));
        } else if (err == 5) {
            showMessageBox(tr("You have reached the scheduled sessions limit."),
                           QMessageBox::Question);
        }
        enableButtons();
        break;
    case 2:
        // The copy from the editor replaces the row's record through addListItem, which disposes
        // the former one. The row is then found again by key because the sort may have moved it.
        if (err == -1) {
            if (record && findReservation(record->key) >= 0) {
                const QString key = record->key;
                addListItem(record);
                sortList();
                m_ScheduledSessions->activateWindow();
                // The row that holds the key now, after the sort.
                selectRow(findReservation(key));
            }
        } else if (err == 3) {
            reloadAtOnce();
            showMessageBox(tr("Update failed because the session has been deleted."),
                           QMessageBox::Warning);
        } else if (err == 4) {
            SchedulerServices::trayNotice(
                tr("Unable to schedule the session. This session has already been scheduled."));
        } else if (err == 14) {
            reloadAtOnce();
            showMessageBox(tr("Update failed because the session is running at the moment."),
                           QMessageBox::Warning);
        }
        if (err != 3 && err != 14)
            enableButtons();
        break;
    // On success, removeRow disposes the row's record. The final dispose then finds it already in
    // m_retired and does nothing.
    case 3:
        if (err == -1) {
            const int row = record ? findReservation(record->key) : -1;
            if (row >= 0)
                removeRow(row);
        } else if (err == 3) {
            reloadAtOnce();
        } else if (err == 14) {
            reloadAtOnce();
            showMessageBox(tr("Delete failed because the session is running at the moment."),
                           QMessageBox::Warning);
        }
        if (err != 14)
            enableButtons();
        break;
    // On "Success", the dial-in list is loaded into TelcoList and the retry count reset; any other
    // reason retries after TELCO_RETRY_MS.
    case 61:
        if (reply.getSubItem("reason").value == "Success") {
            TelcoList::Instance()->extractInfoFromXML(reply);
            m_telcoRetryCount = 0;
        } else {
            startTelcoTimer(TELCO_RETRY_MS);
        }
        break;
    default:
        break;
    }
    dispose(record);
}

// Dial-in failures only retry quietly. For every other request the user is asked: Retry reloads
// the list (not the failed request), and Cancel closes the panel.
void SchedulerSessionsList::onCommThreadError(int code, XMLItem&, ReservationData* record, int) {
    m_travelling.erase(record);
    dispose(record);
    if (code == 61) {
        startTelcoTimer(TELCO_RETRY_MS);
        return;
    }
    // The request is over: no notice keeps spinning behind the question.
    onLoadingEnd();
    enableButtons();
    const QMessageBox::StandardButton answer = MessagePrompt::ask(
        mainWindowWidget(), applicationName(), QObject::tr("Unable to communicate with the server."),
        QMessageBox::Warning, QMessageBox::Retry | QMessageBox::Cancel);
    if (answer == QMessageBox::Retry)
        forceGetReservations();
    else
        onClose();
}

// The offline dial-in list.

void SchedulerSessionsList::startTelcoTimer(int ms) {
    // `this` is the timer's context, so the call is dropped if the list is destroyed first.
    SchedulerServices::after(ms, this, [this] { onTimerOfflineTelcoList(); });
}

void SchedulerSessionsList::onTimerOfflineTelcoList() {
    // No request when numbers are already loaded, no account is in use, or the phone-service
    // feature is not granted.
    if (!TelcoList::Instance()->phoneNumbers.isEmpty() || SchedulerServices::userName().isEmpty() ||
        !SchedulerServices::granted(Permissions::INTEGRATION_PHONE_SERVICE))
        return;
    // Requests go out with retry 0 through 9; on the call after the tenth the count resets to 0
    // and the round stops.
    if (m_telcoRetryCount > 9) {
        m_telcoRetryCount = 0;
        return;
    }
    SchedulerServices::askTelcoListOffline(m_telcoRetryCount);
    ++m_telcoRetryCount;
}

void SchedulerSessionsList::clearTelcoList() {
    TelcoList::Instance()->clearTelcoLists();
    m_telcoRetryCount = 0;
}

// The editor's answers.

void SchedulerSessionsList::send(void (*request)(ReservationData*), ReservationData* record) {
    if (!record)
        return;
    m_travelling.insert(record);
    request(record);
}

void SchedulerSessionsList::onAddReservation(ReservationData* record) {
    // The selection is cleared, so Edit and Delete are off while the new session is out.
    m_ScheduledSessions->setCurrentItem(nullptr);
    enableButtons();
    send(&SchedulerServices::askNew, record);
}

void SchedulerSessionsList::onEditReservation(ReservationData* record) {
    enableButtons();
    send(&SchedulerServices::askUpdate, record);
}

// A cancelled editor record is retired unless it still sits in a row or is out with a request.
void SchedulerSessionsList::onDontAddReservation(ReservationData* record) {
    enableButtons();
    dispose(record);
}

void SchedulerSessionsList::onDontEditReservation(ReservationData* record) {
    enableButtons();
    dispose(record);
}

// One editor is kept for the list's life; `parent` only applies when it is first created.
ScheduledSessionEdit* SchedulerSessionsList::createWidget(QWidget* parent) {
    if (!m_sessionEdit) {
        m_sessionEdit = new ScheduledSessionEdit(m_panel, parent);
        m_sessionEdit->setWindowFlags((m_sessionEdit->windowFlags() &
                                       ~Qt::WindowContextHelpButtonHint) |
                                      Qt::WindowStaysOnTopHint);
    }
    return m_sessionEdit;
}

// The editor is created hidden first so the visibility check can refuse a second edit while one is
// open. The new record goes to the editor.
void SchedulerSessionsList::createNewReservation() {
    if (!m_sessionEdit)
        createWidget(this)->hide();
    if (m_sessionEdit->isVisible())
        return;
    m_sessionEdit->createNewReservation(new ReservationData);
    m_frameScheduler->hide();
}

void SchedulerSessionsList::editCurrentReservation() {
    const ReservationData* current = getItemData(getSelectedItemIndex());
    if (!current || (m_sessionEdit && m_sessionEdit->isVisible()))
        return;
    createWidget(this);
    // The row keeps its record until the service has taken the change.
    m_sessionEdit->editReservation(new ReservationData(*current));
    m_sessionEdit->show();
    m_frameScheduler->hide();
}

void SchedulerSessionsList::deleteSelectedReservation() {
    const int row = getSelectedItemIndex();
    ReservationData* record = getItemData(row);
    if (!record)
        return;
    const QMessageBox::StandardButton answer = MessagePrompt::ask(
        this, applicationName(), tr("Are you sure you want to delete this scheduled session?"),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    enableButtons();
    // The row's own record is sent, so it stays in its row and in m_travelling until the reply.
    // The prompt defaults to No.
    send(&SchedulerServices::askDelete, record);
}

// Records.

bool SchedulerSessionsList::inRows(const ReservationData* record) const {
    for (int row = 0; row < rowCount(); ++row)
        if (getItemData(row) == record)
            return true;
    return false;
}

// Records go to m_retired instead of being deleted at once. Only the first retirement of a batch
// schedules a zero-delay clear, so one event-loop turn frees the whole batch.
void SchedulerSessionsList::dispose(ReservationData* record) {
    if (!record || m_travelling.count(record) || inRows(record))
        return;
    for (const auto& retired : m_retired)
        if (retired.get() == record)
            return;
    // The same reply goes on to today's list of the start page, which still reads the record.
    if (m_retired.empty())
        QTimer::singleShot(0, this, [this] { m_retired.clear(); });
    m_retired.emplace_back(record);
}

// Rows.

int SchedulerSessionsList::rowCount() const {
    return m_ScheduledSessions->topLevelItemCount();
}

int SchedulerSessionsList::addListItem(ReservationData* record) {
    // A row with the same key is reused; otherwise an item is appended at the bottom, and callers
    // sort afterwards.
    int row = findReservation(record->key);
    if (row < 0) {
        auto* item = new QTreeWidgetItem(0);
        item->setSizeHint(0, QSize(m_ScheduledSessions->width() - 2,
                                   int(DPITools::getHScaleFactorDPI() * ROW_HEIGHT)));
        m_ScheduledSessions->addTopLevelItem(item);
        row = rowCount() - 1;
    }
    ReservationData* former = getItemData(row);
    setItemData(row, record);
    if (former != record)
        dispose(former);
    updateRow(row);
    return row;
}

void SchedulerSessionsList::setItemData(int row, ReservationData* record) {
    if (QTreeWidgetItem* item = m_ScheduledSessions->topLevelItem(row))
        item->setData(0, Qt::UserRole, QVariant::fromValue(record));
}

ReservationData* SchedulerSessionsList::getItemData(int row) const {
    QTreeWidgetItem* item = m_ScheduledSessions->topLevelItem(row);
    // QTreeWidget::topLevelItem returns null for an out-of-range row, so -1 from "no selection"
    // yields a null record.
    return item ? item->data(0, Qt::UserRole).value<ReservationData*>() : nullptr;
}

int SchedulerSessionsList::findReservation(const QString& key) const {
    for (int row = 0; row < rowCount(); ++row) {
        const ReservationData* record = getItemData(row);
        // The scan stops at the first row without a record and reports -1, even if later rows hold
        // the key.
        if (!record)
            return -1;
        if (record->key == key)
            return row;
    }
    return -1;
}

void SchedulerSessionsList::removeRow(int row) {
    ReservationData* record = getItemData(row);
    // The item is deleted before dispose so inRows no longer finds the record.
    delete m_ScheduledSessions->takeTopLevelItem(row);
    dispose(record);
}

void SchedulerSessionsList::selectRow(int row) {
    if (QTreeWidgetItem* item = m_ScheduledSessions->topLevelItem(row))
        m_ScheduledSessions->setCurrentItem(item);
}

void SchedulerSessionsList::getRowColors(int row, QColor& textColour, QColor& background,
                                         const ReservationData& record) const {
    textColour = QPalette().color(QPalette::Active, QPalette::WindowText);
    // Running overrides today, which overrides the alternating colour. The text colour always
    // comes from the default palette.
    background = row % 2 ? ODD_ROW : EVEN_ROW;
    if (record.isToday(SchedulerServices::dateTimeNow()))
        background = TODAY_ROW;
    if (record.active)
        background = RUNNING_ROW;
}

void SchedulerSessionsList::updateRow(int row) {
    ReservationData* record = getItemData(row);
    if (!record)
        return;
    QColor textColour;
    QColor background;
    getRowColors(row, textColour, background, *record);

    const QDate startDate = record->startLocal.date();
    QString date = startDate.toString(QStringLiteral("yyyy-MM-dd"));
    // An invalid start date yields an empty string, so undated overrides even the running colour.
    if (date.isEmpty())
        background = UNDATED_ROW;
    if (record->isWeekly()) {
        // QDate::dayOfWeek returns 0 for an invalid date, hence the day >= 1 check before
        // indexing.
        const int day = startDate.dayOfWeek();
        // Without all seven day names (a short translation) the date stays in numbers.
        if (day >= 1 && m_dayNames.size() >= 7)
            date = m_dayNames.at(day - 1);
    } else if (record->isDaily()) {
        date = m_strDaily;
    }

    const QString time = startTimeText(*record);

    QString duration = record->getDurationStr(m_strHours, m_strHour, m_strMin);
    if (!duration.isEmpty())
        duration = QStringLiteral(" (") + duration + QLatin1Char(')');

    // An empty topic is drawn as one space; longer ones keep TOPIC_KEPT characters and gain "...".
    QString topic = record->topic.isEmpty() ? QStringLiteral(" ") : record->topic;
    if (topic.size() > TOPIC_KEPT)
        topic = topic.left(TOPIC_KEPT) + QStringLiteral("...");

    QTreeWidgetItem* item = m_ScheduledSessions->topLevelItem(row);
    item->setBackground(0, QBrush(background, Qt::SolidPattern));
    item->setData(0, SchedulerListItemDelegate::DateRole, date);
    item->setData(0, SchedulerListItemDelegate::DurationRole, duration);
    item->setData(0, SchedulerListItemDelegate::TimeRole, time);
    item->setData(0, SchedulerListItemDelegate::TopicRole, topic);
    item->setData(0, SchedulerListItemDelegate::OrganizerRole, record->organizer);
    item->setData(0, SchedulerListItemDelegate::KeyRole, fixSessionKeyToDisplay(record->key));
    item->setData(0, SchedulerListItemDelegate::PasswordRole, record->password);
    QFont font;
    font.setWeight(record->isToday(SchedulerServices::dateTimeNow()) ? QFont::Bold : QFont::Normal);
    item->setData(0, Qt::FontRole, font);
}

QString SchedulerSessionsList::startTimeText(const ReservationData& record) const {
    const QTime start = record.startLocal.time();
    QString time;
    if (Tools::isAMPMClockFormatInUse())
        time = Tools::getAMPMTimeFrom24hTime(start).toString(QStringLiteral("hh:mm")) +
               (Tools::getAMPMIndexFrom24hTime(start) == 1 ? QStringLiteral(" PM")
                                                           : QStringLiteral(" AM"));
    else
        time = start.toString(QStringLiteral("HH:mm"));
    // For example, a 24-hour start of 14:05 in zone "CET" gives "14:05 CET"; without a zone name,
    // utcDelay is appended instead.
    return time + QLatin1Char(' ') + (record.timeZone.isEmpty() ? record.utcDelay : record.timeZone);
}

// Weekly sessions sort by their next occurrence, and sessions that are today sort on today's date
// at their own clock time.
QDateTime SchedulerSessionsList::sortTime(const ReservationData& record,
                                          const QDateTime& now) const {
    QDateTime start = record.startUtc.toLocalTime();
    if (record.isWeekly())
        adjustWeeklyDate(start, now);
    if (record.isToday(now))
        start.setDate(now.date());
    return start;
}

// Records move between existing items instead of items moving, so the current item keeps its
// position and may now show another record.
void SchedulerSessionsList::sortList() {
    const QDateTime now = SchedulerServices::dateTimeNow();
    std::vector<std::pair<QDateTime, ReservationData*>> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (ReservationData* record = getItemData(row))
            rows.emplace_back(sortTime(*record, now), record);
    // Stable: equal times keep their order, as neighbours swapped only on a strictly earlier
    // time would.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int row = 0; row < int(rows.size()); ++row)
        setItemData(row, rows[size_t(row)].second);
    for (int row = 0; row < rowCount(); ++row)
        updateRow(row);
}

// -1 when nothing is current.
int SchedulerSessionsList::getSelectedItemIndex() const {
    QTreeWidgetItem* current = m_ScheduledSessions->currentItem();
    return current ? m_ScheduledSessions->indexOfTopLevelItem(current) : -1;
}

void SchedulerSessionsList::enableControls(bool) {
    enableButtons();
}

// New is always enabled; Edit and Delete need a selected record that is not running.
void SchedulerSessionsList::enableButtons() {
    m_btnNew->setEnabled(true);
    const ReservationData* record = getItemData(getSelectedItemIndex());
    const bool editable = record && !record->active;
    m_btnEdit->setEnabled(editable);
    m_btnDelete->setEnabled(editable);
}

// Running sessions and empty selections start nothing; the signal goes wherever connectWorker
// connected it.
void SchedulerSessionsList::startSelectedSession(const QModelIndex&) {
    const ReservationData* record = getItemData(getSelectedItemIndex());
    if (!record || record->active)
        return;
    enableButtons();
    emit startSessionScheduled(record->key, record->password, record->organizer, record->callInfo,
                               record->includeCallInfo);
}

void SchedulerSessionsList::initControls() {
    m_ScheduledSessions->setItemDelegateForColumn(0, new SchedulerListItemDelegate(this));
}

// Texts.

void SchedulerSessionsList::OnInitDialog() {
    // All seven day names come from one translated string split on spaces; updateRow falls back to
    // digits if fewer than seven come out.
    m_dayNames = tr("Monday Tuesday Wednesday Thursday Friday Saturday Sunday")
                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    m_strMin = tr("min");
    m_strHour = tr("hour");
    m_strHours = tr("hours");
    m_strOneTime = tr("one-time");
    m_strDaily = tr("daily");
    m_strWeekly = tr("weekly");
}

void SchedulerSessionsList::retranslate() {
    m_ScheduledSessions->setHeaderLabels({QCoreApplication::translate("SchedulerSessionsListClass",
                                                                      "Date")});
    m_btnNew->setToolTip(QCoreApplication::translate("SchedulerSessionsListClass", "New"));
    m_btnDelete->setToolTip(QCoreApplication::translate("SchedulerSessionsListClass", "Delete"));
    m_btnEdit->setToolTip(QCoreApplication::translate("SchedulerSessionsListClass", "Edit"));
    m_btnInvitation->setToolTip(
        QCoreApplication::translate("SchedulerSessionsListClass", "Email/Copy Invitation"));
    retranslateBalloon();
    retranslateInvitationMenu();
    m_frTitle->setTitle(tr("Scheduler"));
    TelcoList::Instance()->rebuildCountryListDueToTranslations();
    OnInitDialog();
    // The sort redraws every row with the new words and day names.
    sortList();
}

void SchedulerSessionsList::retranslateBalloon() {
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void SchedulerSessionsList::formatBalloonText(QString& balloon) {
    // The icon side is 22 form pixels scaled and truncated; for example, a factor of 1.25 gives
    // 27.
    const QString side = QString::number(int(DPITools::getHScaleFactorDPI() * 22));
    const auto image = [&side](const char* path) {
        return QStringLiteral("<img src=\"%1\" height=\"%2\" width=\"%2\" />")
            .arg(QLatin1String(path), side);
    };
    balloon.replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
    balloon.replace(QStringLiteral("[icon1]"), image(":/images/scheduler/new.png"));
    balloon.replace(QStringLiteral("[icon2]"), image(":/images/scheduler/invitation.png"));
}

QString SchedulerSessionsList::getTranslatedText() {
    QString balloon = tr(kBalloonText);
    formatBalloonText(balloon);
    return balloon;
}

PanelTitle* SchedulerSessionsList::getWidgetTitle() {
    return m_frTitle;
}

QString SchedulerSessionsList::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_SCHEDULER;
}

void SchedulerSessionsList::disableAllExceptMFMessageBox(bool disable) {
    // Widgets are matched by the "m_frame" part of the names set in buildForm.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->objectName().contains(QLatin1String("m_frame")))
            child->setEnabled(!disable);
    // The pricing link is the partner address plus "/jump/pricing", with the UI language appended
    // by TextTemplates.
    const QString pricing = TextTemplates::Instance()->appendUilangToURL(
        SchedulerServices::partnerAddress() + QStringLiteral("/jump/pricing"));
    m_MFMessageBox->setText(tr("To enable this feature please <a href=\"[url_pricing]\">click "
                               "here</a> to choose a business plan.")
                                .replace(QStringLiteral("[url_pricing]"), pricing));
    m_MFMessageBox->adjustSize();
    handleEnableVisibleFrame(m_frameMFMessageBox, disable);
}

// Boxes.

void SchedulerSessionsList::showMessageBox(const QString& message, int icon) {
    // The icon arrives as an int and is cast back to QMessageBox::Icon. The single Ok answer is
    // not read.
    MessagePrompt::ask(mainWindowWidget(), applicationName(), message, QMessageBox::Icon(icon),
                       QMessageBox::Ok, QMessageBox::Ok);
}

void SchedulerSessionsList::onShowMessage(const QString& message) {
    showMessageBox(message, QMessageBox::Information);
}
