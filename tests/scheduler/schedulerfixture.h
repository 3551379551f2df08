/*
 * Builds a googletest fixture around the scheduler panel, plus helpers that make session records
 * and the XML replies the panel reads. SetUp pins TZ and the default locale and installs recording
 * scheduler services before it creates the main window, the panel and its session list. The
 * services write what the panel asks for into fields (requests, trays, timers, boxes) and read
 * their answers from fields (userName, granted, now, seconds, answer), so a test sets inputs,
 * acts, then checks the recordings. Queued timers run only through fireTimers. TearDown undoes the
 * setup in reverse and restores the caller's TZ.
 */
#pragma once

// The scheduler panel (10) registered in a main window, in Europe/Berlin on a 24-hour clock, with
// its controller services recorded: the requests, the tray notices, the boxes, and the timers,
// which run only when a test fires them. "Now" is Monday 14 December 2026, 12:00.
#include "config/permissions.h"
#include "model/reservationdata.h"
#include "model/telcolist.h"
#include "resources/resources.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "tests/support/fakepanel.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ctime>

// A clock reading, as the records carry it.
inline QDateTime reading(int y, int mo, int d, int h, int mi) {
    // Marking the reading as UTC keeps the given fields unchanged whatever TZ is set, so
    // reading(2026, 7, 9, 14, 30) always holds 14:30.
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// A scheduled session of Berlin's zone at that clock time (offset in hours from UTC).
inline ReservationData* session(const QString& key, const QDateTime& local, int recurrence = 0,
                                int offsetHours = 1) {
    auto* record = new ReservationData;
    record->key = key;
    record->startLocal = local;
    // The UTC start is the local reading minus the offset: 13:00 with the default offset of 1
    // gives 12:00.
    record->startUtc = local.addSecs(-3600 * offsetHours);
    // Only an offset of 2 writes "(UTC+02:00)"; every other value writes "(UTC+01:00)".
    record->utcDelay = offsetHours == 2 ? QStringLiteral("(UTC+02:00)") : QStringLiteral("(UTC+01:00)");
    record->timeZone = QStringLiteral("Europe/Berlin");
    // Topic and password take the key's last character, so key "s2" gives "Topic 2" and "pw2"; an
    // empty key gives "Topic " and "pw".
    record->topic = QStringLiteral("Topic ") + key.right(1);
    record->organizer = QStringLiteral("Olga");
    record->password = QStringLiteral("pw") + key.right(1);
    record->recurrence = recurrence;
    record->duration = 30;
    return record;
}

// The reply element of one session, as the web service writes it.
inline XMLItem* sessionElement(const ReservationData& record) {
    // Text fields pass through Text::encode before Latin-1, while the start times come from the
    // record's own formatting methods, so the element matches whatever the record itself would
    // write.
    auto* entry = new XMLItem("reservation");
    entry->addSubItem("active", record.active ? "yes" : "no");
    entry->addSubItem("key", record.key.toLatin1().constData());
    entry->addSubItem("pass", Text::encode(record.password).toLatin1().constData());
    entry->addSubItem("topic", Text::encode(record.topic).toLatin1().constData());
    entry->addSubItem("organizer", Text::encode(record.organizer).toLatin1().constData());
    entry->addSubItem("start_local_time", record.makeTimeString());
    const QString utc = QString::fromLatin1(record.getUTCstarttime().c_str());
    // The UTC start always carries a zero-offset suffix, whatever the record's own offset.
    entry->addSubItem("start_time", (utc + QStringLiteral(" (UTC+00:00)")).toLatin1().constData());
    entry->addSubItem("duration", String(QByteArray::number(record.duration).constData()));
    entry->addSubItem("recurrence", String(QByteArray::number(record.recurrence).constData()));
    entry->addSubItem("call_info", Text::encode(record.callInfo).toLatin1().constData());
    entry->addSubItem("include_call_info", record.includeCallInfo ? "yes" : "no");
    entry->addSubItem("use_external_call_info", record.useExternalCallInfo ? "yes" : "no");
    entry->addSubItem("profile", String(QByteArray::number(record.profile).constData()));
    entry->addSubItem("remind_me", record.remindMe ? "yes" : "no");
    entry->addSubItem("remind_email", record.remindEmail.toLatin1().constData());
    return entry;
}

// A list reply of these sessions; the records are the caller's to free.
inline XMLItem listReply(const QList<ReservationData*>& sessions, const char* errCode = "-1") {
    // A null errCode leaves out the err_code element entirely; the list element always follows it.
    XMLItem reply("xml");
    if (errCode)
        reply.addSubItem("err_code", errCode);
    auto* list = new XMLItem("list");
    for (const ReservationData* record : sessions)
        list->subItems.append(sessionElement(*record));
    reply.subItems.append(list);
    return reply;
}

// The same reply without a list element, for answers that carry only a code; a null code gives a
// bare "xml" element.
inline XMLItem codeReply(const char* errCode) {
    XMLItem reply("xml");
    if (errCode)
        reply.addSubItem("err_code", errCode);
    return reply;
}

// The account panel stand-in: remembers the panel it is to come back to.
class AccountStandIn : public FakePanel {
public:
    AccountStandIn() : FakePanel(PanelID::AccountInformation, QStringLiteral("Account"), 200, 24) {}
    // Records the panel instead of switching to it, so a test can check which panel the account
    // panel would return to.
    void setCallbackPanel(QSharedPointer<Panel> panel) override { callback = panel; }
    QSharedPointer<Panel> callback;
};

class SchedulerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        // A null result means TZ was unset, which TearDown uses to unset it again rather than set
        // it empty.
        savedZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C time functions read the new TZ, which setting the variable alone does
        // not.
        tzset();
        QLocale::setDefault(QLocale::c());
        now = QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::LocalTime);
        // services.now returns this counter, not wall time, so a test advances it by hand.
        seconds = 1000000;
        // Telco lists are process-wide; clearing them keeps one test's phone numbers out of the
        // next.
        TelcoList::Instance()->clearTelcoLists();
        // Services go in before the window and panel exist, so any call made while they are
        // created already reaches the recorders.
        installServices();
        // No box is ever shown: the answerer records its text, icon and default button (NoButton
        // when none is set) and returns answer.
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes << box.text();
            boxIcons << box.icon();
            defaults << (box.defaultButton() ? box.standardButton(box.defaultButton())
                                             : QMessageBox::NoButton);
            return answer;
        });
        MainWindow::setHooks({});
        window = MainWindow::Instance();
        window->initMainWindow();
        panel = QSharedPointer<SchedulerPanel>::create();
        window->registerPanel(panel);
        // The static_cast relies on createWidget returning a SchedulerSessionsList.
        list = static_cast<SchedulerSessionsList*>(panel->createWidget(window->centralWidget()));
        window->show();
    }
    void TearDown() override {
        // The answerer goes first so nothing torn down afterwards can reach this fixture's
        // lambdas.
        MessagePrompt::setAnswerer({});
        panel.clear();
        window.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
        // Installing a default-constructed set drops every lambda that captures this fixture.
        SchedulerServices::install(SchedulerServices());
        TelcoList::Instance()->clearTelcoLists();
        QLocale::setDefault(QLocale::c());
        if (savedZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedZone);
        tzset();
    }
    // Derived fixtures call this first, then copy SchedulerServices::current(), change single
    // members and install the copy again.
    virtual void installServices() {
        SchedulerServices services;
        services.accountUserName = [this] { return userName; };
        services.hasAccountInformation = [this] { return accountStored; };
        services.featureGranted = [this](int feature) { return granted.contains(feature); };
        services.applicationState = [this] { return state; };
        services.notify = [this](const QString& text) { trays << text; };
        services.accountDisplayName = [this] { return displayName; };
        services.schedulerRemindEmail = [this] { return storedRemindEmail; };
        services.setSchedulerRemindEmail = [this](const QString& address) {
            storedRemindEmail = address;
            ++remindEmailStores;
        };
        services.requestList = [this] { ++listRequests; };
        // Each request is recorded as a verb plus the key, such as "new s1", in call order.
        services.requestNew = [this](ReservationData* r) { requests << QStringLiteral("new ") + r->key; };
        services.requestUpdate = [this](ReservationData* r) {
            requests << QStringLiteral("update ") + r->key;
        };
        services.requestDelete = [this](ReservationData* r) {
            requests << QStringLiteral("delete ") + r->key;
        };
        services.requestTelcoListOffline = [this](int retry) { telcoRetries << retry; };
        services.now = [this] { return seconds; };
        services.currentDateTime = [this] { return now; };
        // Delay and callback are queued instead of starting a timer; the QObject context is
        // ignored, so a callback runs whenever fireTimers is called.
        services.singleShot = [this](int ms, QObject*, std::function<void()> call) {
            timers.push_back({ms, std::move(call)});
        };
        // Forwards only when a test has set connectWorker; otherwise the call does nothing.
        services.connectSessionWorker = [this](SchedulerSessionsList& shown) {
            if (connectWorker)
                connectWorker(shown);
        };
        SchedulerServices::install(std::move(services));
    }
    // Runs the timers pending now (not those they start); their delays.
    QList<int> fireTimers() {
        // Moving the queue out first means timers that the callbacks start land in the fresh queue
        // and wait for the next call; clear puts the moved-from vector into a known empty state.
        auto pending = std::move(timers);
        timers.clear();
        QList<int> delays;
        for (auto& timer : pending) {
            delays << timer.first;
            timer.second();
        }
        return delays;
    }
    QStringList keys() const {
        QStringList found;
        for (int row = 0; row < list->rowCount(); ++row)
            found << list->getItemData(row)->key;
        return found;
    }
    QString currentKey() const {
        // An empty string when no record comes back for the selected index.
        const ReservationData* record = list->getItemData(list->getSelectedItemIndex());
        return record ? record->key : QString();
    }
    void load(const QList<ReservationData*>& sessions) {
        // The reply is built before the records are freed, because listReply reads them; the panel
        // receives only the XML.
        XMLItem reply = listReply(sessions);
        qDeleteAll(sessions);
        list->onCommThreadResponse(0, reply, nullptr);
    }
    // Reads column 0 of a top-level row for the given item data role.
    QVariant role(int row, int r) const {
        return list->tree()->topLevelItem(row)->data(0, r);
    }
    template <typename T> T* child(const char* name) const {
        // Looks the child up by object name.
        return list->findChild<T*>(QLatin1String(name));
    }

    QByteArray savedZone;
    QDateTime now;
    qint64 seconds = 0;
    QString userName = QStringLiteral("olga");
    QString displayName = QStringLiteral("Olga Berg");
    QString storedRemindEmail = QStringLiteral("olga@example.org");
    int remindEmailStores = 0;
    bool accountStored = true;
    // By default only the scheduler permission is granted; tests replace the list to grant or
    // withhold others.
    QList<int> granted = {Permissions::SCHEDULER};
    int state = 0;
    int listRequests = 0;
    QStringList requests;
    QStringList trays;
    QList<int> telcoRetries;
    // Pairs of requested delay in milliseconds and callback, in the order singleShot was called.
    std::vector<std::pair<int, std::function<void()>>> timers;
    std::function<void(SchedulerSessionsList&)> connectWorker;
    QStringList boxes;
    QList<QMessageBox::Icon> boxIcons;
    QList<QMessageBox::StandardButton> defaults;
    // The button every recorded box answers with, Ok unless a test changes it.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QSharedPointer<MainWindow> window;
    QSharedPointer<SchedulerPanel> panel;
    // Points into the widget built in SetUp; the fixture never deletes it.
    SchedulerSessionsList* list = nullptr;
};
