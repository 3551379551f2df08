// The scheduler panel: when it may be offered and opened, when its list is asked for, its
// notices, the offline dial-in list's retries, starting a session, deleting one, and its texts.
#include "config/permissions.h"
#include "tests/scheduler/schedulerfixture.h"
#include "tests/support/serveevents.h"

#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTranslator>

namespace {

using SchedulerPanelTest = SchedulerFixture;

TEST_F(SchedulerPanelTest, IsOfferedWithTheFeatureOutsideASession) {
    struct Case {
        bool feature;
        int state;
        bool offered;
    };
    granted.clear();
    const Case cases[] = {{true, 0, true},   {true, 1, false},  {true, 2, false},
                          {false, 0, false}, {false, 1, false}, {false, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.feature) + " state " + std::to_string(c.state));
        granted = c.feature ? QList<int>{Permissions::SCHEDULER} : QList<int>{};
        state = c.state;
        EXPECT_EQ(panel->canShowInMainWindow(), c.offered);
        EXPECT_EQ(panel->canShowInTrayMenu(), c.offered);
        EXPECT_EQ(panel->hasButton(), c.offered);
    }
    EXPECT_EQ(panel->getID(), Panel::PanelID::Scheduler);
    EXPECT_EQ(panel->getStyleName(), QStringLiteral("scheduler"));
    EXPECT_EQ(panel->getToolbarTooltip(), QStringLiteral("Scheduler"));
}

// preshow() returns true only when an account is stored; otherwise it returns false, and the
// account panel is shown only if the window has one registered.
TEST_F(SchedulerPanelTest, WithoutStoredAccountTheAccountPanelOpensWithThisPanelAsCallback) {
    accountStored = true;
    EXPECT_TRUE(panel->preshow());

    accountStored = false;
    // No account panel: the scheduler only stays hidden.
    EXPECT_FALSE(panel->preshow());
    EXPECT_FALSE(panel->isVisible());

    // Registering the account panel lets the scheduler find it through the window. The callback is
    // then compared with the pointer the window holds for the Scheduler ID, not with the fixture's
    // own handle.
    auto account = QSharedPointer<AccountStandIn>::create();
    window->registerPanel(account);
    EXPECT_FALSE(panel->preshow());
    EXPECT_TRUE(account->isVisible());
    EXPECT_EQ(account->callback, window->getPanel(Panel::PanelID::Scheduler));
    EXPECT_FALSE(panel->isVisible());
}

// The fixture's seconds counter is the clock the panel reads. From a request at t, t+599 keeps the
// rows and t+600 asks again, so the boundary itself already counts as expired.
TEST_F(SchedulerPanelTest, TheListIsAskedForAtMostOnceInTenMinutes) {
    panel->showPanel();
    EXPECT_EQ(listRequests, 1);
    // While a request is outstanding, the loading notice covers the list and New stays disabled
    // until load() delivers the rows.
    EXPECT_TRUE(list->loadingDialog().isVisibleTo(list));
    EXPECT_FALSE(child<QToolButton>("m_btnNew")->isEnabled());
    load({session("100000001", reading(2026, 12, 20, 9, 0))});
    EXPECT_FALSE(list->loadingDialog().isVisibleTo(list));

    // Shown again within the 600 seconds: the kept rows, nothing asked.
    panel->hidePanel();
    seconds += 599;
    panel->showPanel();
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(list->rowCount(), 1);

    panel->hidePanel();
    seconds += 1;
    panel->showPanel();
    EXPECT_EQ(listRequests, 2);

    // Another clock format asks at once and writes the times in it.
    panel->hidePanel();
    // Switching the default locale to US English asks again at once, although no time has passed
    // since the second request, and the reloaded row's time in role 35 starts with the 12-hour
    // form.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    panel->showPanel();
    EXPECT_EQ(listRequests, 3);
    load({session("100000001", reading(2026, 12, 20, 9, 0))});
    EXPECT_EQ(role(0, 35).toString().left(8), QStringLiteral("09:00 AM"));

    // The controller's clearing makes the next showing ask.
    list->clearSessionsList();
    EXPECT_EQ(list->rowCount(), 0);
    // After clearSessionsList() the throttle no longer holds: getReservations() asks straight
    // away.
    list->getReservations();
    EXPECT_EQ(listRequests, 4);
}

TEST_F(SchedulerPanelTest, NoticesLieOverTheListsMiddleAndTheErrorNoticeGoesWithTheList) {
    panel->showPanel();
    // The loading notice is a child widget carrying the stays-on-top flag, yet not a top-level
    // window. It is centred on the list exactly horizontally and to within one pixel vertically,
    // to allow for rounding.
    SchedulerLoadingDialog& loading = list->loadingDialog();
    EXPECT_EQ(loading.parentWidget(), list);
    EXPECT_TRUE(loading.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(loading.isWindow());
    EXPECT_EQ(loading.geometry().center().x(), list->rect().center().x());
    EXPECT_LE(std::abs(loading.geometry().center().y() - list->rect().center().y()), 1);

    // A list reply (code 0) with err_code "0" shows the error notice with the sign-in failure
    // texts in its two labels.
    XMLItem refused = listReply({}, "0");
    list->onCommThreadResponse(0, refused, nullptr);
    SchedulerErrorDialog& error = list->errorDialog();
    EXPECT_TRUE(error.isVisibleTo(list));
    EXPECT_EQ(error.parentWidget(), list);
    EXPECT_LE(std::abs(error.geometry().center().x() - list->rect().center().x()), 1);
    EXPECT_EQ(error.findChild<QLabel*>(QStringLiteral("lblError"))->text(),
              QStringLiteral("Scheduler failed to establish a connection."));
    EXPECT_EQ(error.findChild<QLabel*>(QStringLiteral("lblErrorReason"))->text(),
              QStringLiteral("Incorrect Username or Password."));
    // Hiding the panel takes the error notice with it.
    panel->hidePanel();
    EXPECT_FALSE(error.isVisibleTo(list));

    // A list no taller than the notice shows none and keeps New.
    list->setFixedHeight(loading.height());
    loading.hide();
    list->onLoadingStart();
    EXPECT_FALSE(loading.isVisibleTo(list));
    EXPECT_TRUE(child<QToolButton>("m_btnNew")->isEnabled());
}

// Every text of these contexts in capitals, as a translation would change it.
class Capitals : public QTranslator {
public:
    // Contexts starting with "Scheduler" come back upper-cased. Any other context gets a null
    // QString, so Qt treats it as untranslated and keeps its source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString name = QLatin1String(context);
        if (name.startsWith(QLatin1String("Scheduler")))
            return QString::fromUtf8(source).toUpper();
        return QString();
    }
    // No catalogue is loaded, so this override is what keeps the translator from reporting itself
    // empty.
    bool isEmpty() const override { return false; }
};

// Installing or removing the translator posts a LanguageChange event, and processEvents() delivers
// it. Both notices and the already built row are then expected to show the new texts without a
// reload.
TEST_F(SchedulerPanelTest, ALanguageChangeRetranslatesTheListAndBothNotices) {
    panel->showPanel();
    list->showErrorDialog();
    // With the extra argument 1, role 33 carries the recurrence word "daily" instead of a date,
    // and role 34 the duration text.
    load({session("100000001", reading(2026, 12, 19, 9, 0), 1)});
    Capitals capitals;
    QCoreApplication::installTranslator(&capitals);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->loadingDialog().findChild<QLabel*>(QStringLiteral("m_Connecting_2"))->text(),
              QStringLiteral("CONNECTING..."));
    EXPECT_EQ(list->errorDialog().findChild<QLabel*>(QStringLiteral("lblError"))->text(),
              QStringLiteral("SCHEDULER FAILED TO ESTABLISH A CONNECTION."));
    EXPECT_EQ(role(0, 33).toString(), QStringLiteral("DAILY"));
    EXPECT_EQ(role(0, 34).toString(), QStringLiteral(" (30 MIN)"));
    QCoreApplication::removeTranslator(&capitals);
    QCoreApplication::processEvents();
    EXPECT_EQ(role(0, 33).toString(), QStringLiteral("daily"));
}

// With the phone-service permission, showing the panel arms a 10 ms timer for the first dial-in
// ask. Each failed code-61 reply arms a 1000 ms timer, so ten asks are made, carrying retry counts
// 0 to 9.
TEST_F(SchedulerPanelTest, TheDialInListIsAskedTenTimesASecondApart) {
    granted << Permissions::INTEGRATION_PHONE_SERVICE;
    panel->showPanel();
    // fireTimers() fires the pending timers and returns their intervals.
    EXPECT_EQ(fireTimers(), QList<int>{10});
    XMLItem failed("xml");
    failed.addSubItem("reason", "Failure");
    for (int i = 1; i < 10; ++i) {
        list->onCommThreadResponse(61, failed, nullptr);
        EXPECT_EQ(fireTimers(), QList<int>{1000});
    }
    EXPECT_EQ(telcoRetries, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The eleventh trigger asks nothing and ends the series; the next one starts anew.
    list->onCommThreadResponse(61, failed, nullptr);
    fireTimers();
    EXPECT_EQ(telcoRetries.size(), 10);
    EXPECT_EQ(list->telcoRetryCount(), 0);
    list->onTimerOfflineTelcoList();
    EXPECT_EQ(telcoRetries.last(), 0);
    EXPECT_EQ(telcoRetries.size(), 11);

    // Nothing without the feature or without an account user.
    telcoRetries.clear();
    granted = {Permissions::SCHEDULER};
    list->onTimerOfflineTelcoList();
    granted << Permissions::INTEGRATION_PHONE_SERVICE;
    userName.clear();
    list->onTimerOfflineTelcoList();
    EXPECT_TRUE(telcoRetries.isEmpty());
}

// The session worker's stand-in: records the starts it receives, on its own thread.
class RecordingWorker : public QObject {
    Q_OBJECT
public:
    QStringList starts;
    QThread* startThread = nullptr;
    QMutex mutex;
signals:
    void closeSchedulerSessionsList();
public slots:
    // All five arguments are joined with '|' into one string, haveCallInfo as yes or no, so a
    // single comparison checks the whole call.
    void onStartSessionScheduled(QString key, QString password, QString screenName,
                                 QString callInfo, bool haveCallInfo) {
        QMutexLocker hold(&mutex);
        startThread = QThread::currentThread();
        starts << QStringList{key, password, screenName, callInfo,
                              haveCallInfo ? QStringLiteral("yes") : QStringLiteral("no")}
                      .join(QLatin1Char('|'));
        // The close signal goes back over a queued connection to the list's onClose, which is what
        // hides the panel in the test below.
        emit closeSchedulerSessionsList();
    }
};

class SchedulerStartTest : public SchedulerFixture {
protected:
    // The worker must live on its thread, and connectWorker must be set, before
    // SchedulerFixture::SetUp() builds the list, since the list runs that hook when it is built.
    void SetUp() override {
        worker.moveToThread(&thread);
        thread.start();
        // The list connects itself when it is built.
        connectWorker = [this](SchedulerSessionsList& shown) {
            QObject::connect(&shown, &SchedulerSessionsList::startSessionScheduled, &worker,
                             &RecordingWorker::onStartSessionScheduled, Qt::QueuedConnection);
            QObject::connect(&worker, &RecordingWorker::closeSchedulerSessionsList, &shown,
                             &SchedulerSessionsList::onClose, Qt::QueuedConnection);
        };
        SchedulerFixture::SetUp();
    }
    // The worker thread is stopped and joined before the fixture's teardown, so it has finished
    // before the objects it signals to are torn down.
    void TearDown() override {
        thread.quit();
        thread.wait();
        SchedulerFixture::TearDown();
    }
    QThread thread;
    RecordingWorker worker;
};

TEST_F(SchedulerStartTest, ADoubleClickStartsTheSessionOnTheWorkerWhichClosesThePanel) {
    panel->showPanel();

    ReservationData* running = session("100000001", reading(2026, 12, 14, 11, 0));
    running->active = true;
    ReservationData* waiting = session("100000002", reading(2026, 12, 20, 9, 0));
    waiting->callInfo = QStringLiteral("Dial +49 30 1234");
    waiting->includeCallInfo = true;
    load({running, waiting});
    ASSERT_EQ(keys(), (QStringList{"100000001", "100000002"}));

    // A running row starts nothing and cannot be changed or deleted.
    list->tree()->setCurrentItem(list->tree()->topLevelItem(0));
    EXPECT_FALSE(child<QToolButton>("m_btnEdit")->isEnabled());
    EXPECT_FALSE(child<QToolButton>("m_btnDelete")->isEnabled());
    // An invalid index is passed, and the assertions show the current row is the one acted on.
    list->startSelectedSession(QModelIndex());

    list->tree()->setCurrentItem(list->tree()->topLevelItem(1));
    EXPECT_TRUE(child<QToolButton>("m_btnEdit")->isEnabled());
    EXPECT_TRUE(child<QToolButton>("m_btnDelete")->isEnabled());
    list->startSelectedSession(QModelIndex());
    // The panel only hides after two queued hops, the start to the worker thread and the close
    // back, so events are served until that happens.
    ASSERT_TRUE(serveEventsUntil([&] { return !panel->isVisible(); }));
    {
        QMutexLocker hold(&worker.mutex);
        EXPECT_EQ(worker.starts, QStringList{QStringLiteral(
                                     "100000002|pw2|Olga|Dial +49 30 1234|yes")});
        // The slot ran on the worker's thread, not the test's.
        EXPECT_EQ(worker.startThread, &thread);
    }
}

TEST_F(SchedulerPanelTest, DeleteAsksFirstWithNoAsTheDefault) {
    load({session("100000001", reading(2026, 12, 20, 9, 0))});
    // With no current row, delete asks no question and sends nothing.
    list->deleteSelectedReservation();
    EXPECT_TRUE(boxes.isEmpty());
    list->tree()->setCurrentItem(list->tree()->topLevelItem(0));
    // Answering No leaves one Question box whose default is No, and sends no request.
    answer = QMessageBox::No;
    list->deleteSelectedReservation();
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Are you sure you want to delete this scheduled session?")});
    EXPECT_EQ(defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
    EXPECT_EQ(boxIcons, QList<QMessageBox::Icon>{QMessageBox::Question});
    EXPECT_TRUE(requests.isEmpty());
    answer = QMessageBox::Yes;
    // Yes sends the delete request, but the row stays listed until the service's reply arrives.
    list->deleteSelectedReservation();
    EXPECT_EQ(requests, QStringList{QStringLiteral("delete 100000001")});
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(panel->containSession(QStringLiteral("100000001")));
    EXPECT_FALSE(panel->containSession(QStringLiteral("100000002")));
}

TEST_F(SchedulerPanelTest, TheFormIsShortenedByAHundredPixels) {
    // The list is 250 wide with an original height of 335. The New button sits at y 275, four
    // pixels below the tree's bottom edge at 6 + 265 = 271.
    EXPECT_EQ(list->width(), 250);
    EXPECT_EQ(list->getOriginalHeight(), 335);
    EXPECT_EQ(child<QTreeWidget>("m_ScheduledSessions")->geometry(), QRect(10, 6, 230, 265));
    EXPECT_EQ(child<QToolButton>("m_btnNew")->geometry(), QRect(10, 275, 22, 22));
    EXPECT_EQ(child<QToolButton>("m_btnNew")->iconSize(), QSize(22, 22));
    EXPECT_FALSE(child<QToolButton>("m_btnInvitation")->isVisibleTo(list));
    EXPECT_EQ(list->getBalloonConfigItem(), QStringLiteral("SHOW_SCHEDULER"));
    // The translated balloon text embeds the New icon as a 22 by 22 image, and no "[newline]"
    // marker is left in it.
    EXPECT_TRUE(list->getTranslatedText().contains(
        QStringLiteral("<img src=\":/images/scheduler/new.png\" height=\"22\" width=\"22\" />")));
    EXPECT_FALSE(list->getTranslatedText().contains(QStringLiteral("[newline]")));
}

} // namespace

#include "schedulerpanel_test.moc"
