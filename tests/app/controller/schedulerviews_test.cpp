// The controller's side of the scheduler panel (10): the replies of the web service reach its
// list through the receivers, the two clearing operations empty its lists only when it has one,
// and the account panel's widget is connected to them.
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "app/controller/veskscheduler.h"
#include "app/controller/webservicereceivers.h"
#include "config/configurationmanager.h"
#include "config/permissions.h"
#include "model/telcolist.h"
#include "runtime/xmlitem.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "tests/config/configtestsupport.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/account/accountinformationpanel.h"
#include "ui/start/account/accountinformationwidget.h"

#include <QMetaMethod>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Builds a list reply with one reservation carrying a key and both start times. The list handler
// turns it into a single row, which the test uses to see whether a list received it.
XMLItem oneSessionList() {
    XMLItem reply("xml");
    reply.addSubItem("err_code", "-1");
    auto* list = new XMLItem("list");
    auto* entry = new XMLItem("reservation");
    entry->addSubItem("key", "123456789");
    entry->addSubItem("start_local_time", "20261220090000 (UTC+01:00)_Europe/BerlinUTC+01");
    entry->addSubItem("start_time", "20261220080000 (UTC+00:00)");
    list->subItems.append(entry);
    reply.subItems.append(list);
    return reply;
}

// Order is the point: replies and clearing first run with no panel, then with the panel's list,
// then through the account widget's signals.
TEST(SchedulerViews, RepliesReachThePanelsListAndTheClearingEmptiesItOnlyWhenItExists) {
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    // Installing the services fills both hooks; after the controller is deleted at the end,
    // requestList is empty again.
    ASSERT_TRUE(SchedulerServices::current().requestList);
    ASSERT_TRUE(SchedulerServices::current().connectSessionWorker);
    WebServiceReceivers receivers(*controller);
    QSharedPointer<MainWindow> window = MainWindow::Instance();

    // Without the panel: nothing to hand to, nothing to clear.
    TelcoList::Instance()->phoneNumbers = {QStringLiteral("+49 30 1234")};
    XMLItem reply = oneSessionList();
    // No panel is registered yet, so the reply reaches no list and the clearing calls below change
    // nothing.
    receivers.schedulerListResponse(0, reply, nullptr);
    onClearScheduledSessionsList();
    onClearSchedulerTelcoList();
    EXPECT_EQ(TelcoList::Instance()->phoneNumbers.size(), 1);

    auto panel = QSharedPointer<SchedulerPanel>::create();
    window->registerPanel(panel);
    auto* list = static_cast<SchedulerSessionsList*>(panel->createWidget(window->centralWidget()));
    // The session worker's two connections, made when the list was built.
    SessionWorkerThread* worker = SessionWorkerThreadController::Instance()->getWorker();
    ASSERT_NE(worker, nullptr);
    // disconnect returns true only when that connection existed, so both checks prove the list was
    // wired to the worker; the connections are then removed.
    EXPECT_TRUE(QObject::disconnect(list, &SchedulerSessionsList::startSessionScheduled, worker,
                                    &SessionWorkerThread::onStartSessionScheduled));
    EXPECT_TRUE(QObject::disconnect(worker, &SessionWorkerThread::closeSchedulerSessionsList, list,
                                    &SchedulerSessionsList::onClose));
    // The same reply now reaches the panel's list and gives its one row.
    receivers.schedulerListResponse(0, reply, nullptr);
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(panel->containSession(QStringLiteral("123456789")));

    onClearScheduledSessionsList();
    EXPECT_EQ(list->rowCount(), 0);
    onClearSchedulerTelcoList();
    EXPECT_TRUE(TelcoList::Instance()->phoneNumbers.isEmpty());

    // The account panel's widget, connected as the controller's start-up connects it: a saved
    // account empties both lists.
    auto account = QSharedPointer<AccountInformationPanel>::create();
    window->registerPanel(account);
    account->createWidget(window->centralWidget());
    // The clearing is connected only after the account widget exists, as at start-up; the list and
    // numbers are then filled again so the signals have something to empty.
    connectSchedulerClearing(*controller);
    receivers.schedulerListResponse(0, reply, nullptr);
    TelcoList::Instance()->phoneNumbers = {QStringLiteral("+49 30 1234")};
    ASSERT_EQ(list->rowCount(), 1);
    emit account->accountWidget()->clearScheduledSessionsList();
    emit account->accountWidget()->clearSchedulerTelcoList();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(TelcoList::Instance()->phoneNumbers.isEmpty());
    account.clear();

    // The shared pointers are released before the singletons are deleted.
    panel.clear();
    controller.clear();
    window.clear();
    Vesk::Delete();
    MainWindow::Delete();
    EXPECT_FALSE(SchedulerServices::current().requestList);
}

// The join and partner addresses come from the configuration; the login address is empty without
// the permission and takes the permission's value once granted.
TEST(SchedulerViews, InvitationsReadTheJoinHostAndTheAccountsOwnLoginAddress) {
    QSharedPointer<Vesk> controller = Vesk::Instance();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    controller->installSessionPanelServices();
    ConfigurationManager& settings = controller->getConfigurationManager();
    EXPECT_EQ(SchedulerServices::joinAddress(), settings.getAddressOfJoin());
    EXPECT_FALSE(SchedulerServices::joinAddress().isEmpty());
    EXPECT_EQ(SchedulerServices::partnerAddress(), settings.getAddressOfSignUp());

    settings.setPermissionsForTests(Permissions());
    EXPECT_TRUE(SchedulerServices::loginAddress().isEmpty());
    Permissions granted;
    granted.setItemValue(QStringLiteral("allow_session_login_url_customization"),
                         QStringLiteral("https://login.example.org/acme"));
    settings.setPermissionsForTests(granted);
    EXPECT_EQ(SchedulerServices::loginAddress(), "https://login.example.org/acme");

    // Empty permissions are restored so later tests start without the login address.
    settings.setPermissionsForTests(Permissions());
    controller.clear();
    window.clear();
    Vesk::Delete();
    MainWindow::Delete();
}

// TempHome keeps the settings written here apart from the user's. Account info saving is turned on
// before the display name is set, and the reminder address is written to the configuration and
// read back from it.
TEST(SchedulerViews, TheEditorReadsTheAccountsNameAndKeepsTheReminderAddressInTheSettings) {
    TempHome home;
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    ConfigurationManager& store = controller->getConfigurationManager();
    store.setSaveAccountInfo(true);
    store.setAccountDisplayName(QStringLiteral("Olga Berg"));
    EXPECT_EQ(SchedulerServices::displayName(), QStringLiteral("Olga Berg"));
    EXPECT_TRUE(SchedulerServices::remindEmail().isEmpty());
    SchedulerServices::storeRemindEmail(QStringLiteral("olga@example.org"));
    EXPECT_EQ(store.getSchedulerRemindEmail(), QStringLiteral("olga@example.org"));
    EXPECT_EQ(SchedulerServices::remindEmail(), QStringLiteral("olga@example.org"));
    controller.clear();
    Vesk::Delete();
    MainWindow::Delete();
}

} // namespace
