#pragma once

#include "model/reservationdata.h"
#include "scheduler/schedulernotices.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QModelIndex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QSignalMapper;
class QToolButton;
class ScheduledSessionEdit;
class QTreeWidget;
class QTreeWidgetItem;
class XMLItem;

Q_DECLARE_METATYPE(ReservationData*)

// The scheduled sessions of the signed-in account, one row each, in order of their next start.
// It asks the web service for them at most once in 600 seconds, starts a session on a double
// click (through the session worker), deletes one after asking, and fetches the offline dial-in
// list. It owns every record: those of its rows and those travelling with a request, which come
// back with the reply; a record nobody keeps is freed once the reply has been handed round.
// GUI thread.
class SchedulerSessionsList : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 435;
    static constexpr int ROW_HEIGHT = 85;
    static constexpr int LIST_REQUEST_SPACING = 600;
    static constexpr int TELCO_RETRY_MS = 1000;
    static constexpr int TELCO_START_MS = 10;
    // Longer topics show their first TOPIC_KEPT characters and "...".
    static constexpr int TOPIC_KEPT = 25;
    static const QColor EVEN_ROW;
    static const QColor ODD_ROW;
    static const QColor TODAY_ROW;
    static const QColor RUNNING_ROW;
    static const QColor UNDATED_ROW;

    SchedulerSessionsList(QSharedPointer<Panel> panel, QWidget* parent);
    ~SchedulerSessionsList() override;

    // The date and time as fourteen digits, the seconds written "00".
    static QString composeDateTimeStr(const QDateTime& start);
    // The date and time of a start-time text (its part before the last blank).
    static QDateTime parseSessionTime(const QString& text);
    // The key without "-", then grouped 3-3-3 (a "-" after the third and the seventh character
    // as far as the key reaches).
    static QString fixSessionKeyToDisplay(QString key);
    // The weekly start moved to its next occurrence at or after `now`, by calendar days.
    static void adjustWeeklyDate(QDateTime& dateTime, const QDateTime& now);

    // Loading.
    void getReservations();
    void forceGetReservations();
    // The list's own showing and hiding (they leave the widget's visibility alone).
    void showList();
    void hideList();
    void clearSessionsList();
    void clearList();
    void onLoadingStart();
    void onLoadingEnd();
    void showErrorDialog();

    // The web service's answers; `record` is the one that went with the request (null for the
    // list and the dial-in list).
    void onCommThreadResponse(int code, XMLItem& reply, ReservationData* record);
    void onCommThreadError(int code, XMLItem& reply, ReservationData* record, int error);

    void clearTelcoList();

    // The editor, created on the first call (with `parent`) and kept.
    ScheduledSessionEdit* createWidget(QWidget* parent);
    ScheduledSessionEdit* sessionEdit() const { return m_sessionEdit; }
    QFrame* frameScheduler() const { return m_frameScheduler; }

    // The editor's answers: the list takes the record.
    void onAddReservation(ReservationData* record);
    void onEditReservation(ReservationData* record);
    void onDontAddReservation(ReservationData* record);
    void onDontEditReservation(ReservationData* record);

    // Rows.
    int addListItem(ReservationData* record);
    void updateRow(int row);
    void setItemData(int row, ReservationData* record);
    ReservationData* getItemData(int row) const;
    int findReservation(const QString& key) const;
    void sortList();
    void getRowColors(int row, QColor& text, QColor& background,
                      const ReservationData& record) const;
    int rowCount() const;
    int getSelectedItemIndex() const;
    void enableControls(bool);
    void initControls();
    void OnInitDialog();
    void retranslate();
    void retranslateBalloon();
    static void formatBalloonText(QString& text);
    void disableAllExceptMFMessageBox(bool disable);

    // Invitations of the selected session.
    void createInvitationMenuActions();
    // The invitation text of the record, from the invitation template; `withNumbers` lists the
    // dial-in numbers in the call information.
    QString prepareEmailInfo(ReservationData* record, bool withNumbers);
    QMenu* invitationMenu() const { return m_invitationMenu; }

    PanelTitle* getWidgetTitle() override;
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;

    QTreeWidget* tree() const { return m_ScheduledSessions; }
    SchedulerLoadingDialog& loadingDialog() { return m_loadingDialog; }
    SchedulerErrorDialog& errorDialog() { return m_errorDialog; }
    int telcoRetryCount() const { return m_telcoRetryCount; }

signals:
    void startSessionScheduled(QString sessionKey, QString sessionPassword, QString screenName,
                               QString callinfo, bool haveCallInfo);

public slots:
    void enableButtons();
    void startSelectedSession(const QModelIndex& index);
    // New opens the editor on a fresh record, Edit on a copy of the current row's record.
    void createNewReservation();
    void editCurrentReservation();
    void deleteSelectedReservation();
    void onClose();
    void onShowMessage(const QString& message);
    void onTimerOfflineTelcoList();
    void onBtnInvitation();
    void onMenuInvitationChange(int menuIndex);
    // Each acts on the selected session; nothing without one.
    void onBtnEmailInvitation();
    void onBtnCopyInvitation();
    void onBtnAddToCalendar();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setupObjectsWithScaleFactorDPI();
    // Lays a notice over the list's middle, as its child.
    void placeNotice(QFrame& notice);
    void reloadAtOnce();
    void startTelcoTimer(int ms);
    void selectRow(int row);
    void removeRow(int row);
    // Sends a request with the record, which the list keeps until the reply is handed round.
    void send(void (*request)(ReservationData*), ReservationData* record);
    // Frees a record no row holds and no request carries, once the current reply has also
    // reached the other receivers.
    void dispose(ReservationData* record);
    bool inRows(const ReservationData* record) const;
    QDateTime sortTime(const ReservationData& record, const QDateTime& now) const;
    static void showMessageBox(const QString& text, int icon);
    // The start's clock time as the rows and the invitations write it, with the zone.
    QString startTimeText(const ReservationData& record) const;
    ReservationData* selectedRecord() const;
    void retranslateInvitationMenu();

    PanelTitle* m_frTitle = nullptr;
    QFrame* m_frameMFMessageBox = nullptr;
    QLabel* m_MFMessageBox = nullptr;
    QFrame* m_frameScheduler = nullptr;
    QToolButton* m_btnNew = nullptr;
    QToolButton* m_btnDelete = nullptr;
    QToolButton* m_btnEdit = nullptr;
    QTreeWidget* m_ScheduledSessions = nullptr;
    QToolButton* m_btnInvitation = nullptr;
    QMenu* m_invitationMenu = nullptr;
    QSignalMapper* m_invitationMapper = nullptr;
    QAction* m_actionEmailInvitation = nullptr;
    QAction* m_actionCopyInvitation = nullptr;
    QAction* m_actionAddToCalendar = nullptr;
    ScheduledSessionEdit* m_sessionEdit = nullptr;

    SchedulerLoadingDialog m_loadingDialog;
    SchedulerErrorDialog m_errorDialog;
    int m_telcoRetryCount = 0;
    QString m_strMin, m_strHour, m_strHours;
    QString m_strOneTime, m_strDaily, m_strWeekly;
    bool m_isAmPmClock = false;
    bool m_isShown = false;
    QStringList m_dayNames;
    qint64 m_nextListRequestTime = 0;
    QSharedPointer<Panel> m_panel;

    std::set<ReservationData*> m_travelling;
    std::vector<std::unique_ptr<ReservationData>> m_retired;
};
