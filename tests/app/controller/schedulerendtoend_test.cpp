// The scheduler panel end to end: the controller's web-service thread against the catalogue
// service, the replies routed back through the receivers. The list follows each reply (list,
// new, update, delete) and the offline dial-in list arrives; the requests carry their items.
#include "app/application/application.h"
#include "model/telcolist.h"
#include "resources/resources.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulersessionslist.h"
#include "tests/app/dialoguser.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/startpanelshost.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

using dialoguser::serveUntil;

class SchedulerEndToEndTest : public ProgramWindowRig {
protected:
    // SetUp's order matters: services and account exist before the client starts against the test
    // service, the same digest is registered there so the account matches, and the panel is
    // registered before the window is shown, so its first request goes to this service.
    void SetUp() override {
        ProgramWindowRig::SetUp();
        controller->installSessionPanelServices();
        const QString digest = StartPanelsHost::passwordDigest(QStringLiteral("s3cret"));
        controller->setAccount(QStringLiteral("olga@example.org"), digest);
        // Every feature permission is granted, so no part of the scheduler is held back by rights.
        std::array<bool, Permissions::FEATURE_COUNT> all;
        all.fill(true);
        store().setPermissionsForTests(Permissions(all));
        // The dial-in lists are emptied first, so the later wait for phone numbers can only be met
        // by what this test's service sends.
        TelcoList::Instance()->clearTelcoLists();
        // Each message box text is recorded and answered Yes when the box offers Yes, otherwise
        // Ok; this accepts the delete confirmation without a user.
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes << box.text();
            return box.standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                    : QMessageBox::Ok;
        });
        rememberDirect();
        service.addAccount(QStringLiteral("olga@example.org"), digest);
        start(service.url(), service.url(), host.get());
        panel = QSharedPointer<SchedulerPanel>::create();
        window->registerPanel(panel);
        window->show();
    }
    // The answerer is reset and the panel and window released before the rig's own teardown; the
    // hooks and dial-in lists are reset after it.
    void TearDown() override {
        MessagePrompt::setAnswerer({});
        panel.clear();
        window.clear();
        ProgramWindowRig::TearDown();
        MainWindow::setHooks({});
        TelcoList::Instance()->clearTelcoLists();
    }
    // Reads the topic kept on the row's top-level tree item, column 0. The row must exist:
    // topLevelItem returns null for a row out of range.
    QString topicOf(int row) {
        return list->tree()->topLevelItem(row)->data(0, 36).toString();
    }

    CatalogueService catalogue{service};
    QSharedPointer<SchedulerPanel> panel;
    // Stays null until the test has shown the panel and taken its list.
    SchedulerSessionsList* list = nullptr;
    QStringList boxes;
};

TEST_F(SchedulerEndToEndTest, TheListFollowsEachReplyOfTheService) {
    panel->showPanel();
    list = panel->sessionsList();
    ASSERT_NE(list, nullptr);
    // The service may see a request twice: the client repeats one whose connection failed.
    ASSERT_TRUE(serveUntil([&] { return catalogue.count("reservations", "list") >= 1; }, 20000));
    // Waiting for the loading dialog to hide means the list reply has been applied, so the row
    // count below is final.
    ASSERT_TRUE(serveUntil([&] { return !list->loadingDialog().isVisibleTo(list); }, 20000));
    EXPECT_EQ(list->rowCount(), 0);
    // The offline dial-in list, asked with retry number 0.
    ASSERT_TRUE(serveUntil([&] { return !TelcoList::Instance()->phoneNumbers.isEmpty(); }, 20000));
    EXPECT_EQ(list->telcoRetryCount(), 0);

    auto* created = new ReservationData;
    // With a (UTC+01:00) delay, the 09:30 start gives a start_time of 08:30 in the request checked
    // below.
    created->startLocal = QDateTime(QDate(2026, 12, 20), QTime(9, 30), Qt::UTC);
    created->utcDelay = QStringLiteral("(UTC+01:00)");
    created->timeZone = QStringLiteral("Europe/Berlin");
    created->topic = QStringLiteral("Quarterly review");
    created->organizer = QStringLiteral("Olga");
    created->duration = 45;
    list->onAddReservation(created);
    ASSERT_TRUE(serveUntil([&] { return list->rowCount() == 1; }, 20000));
    const QString key = list->getItemData(0)->key;
    // The key is the one the catalogue service hands out for its first new reservation, not one
    // the client made.
    EXPECT_EQ(key, QStringLiteral("300000001"));
    EXPECT_EQ(topicOf(0), QStringLiteral("Quarterly review"));
    std::vector<CatalogueService::Request> sent = catalogue.requests();
    const auto newRequest = std::find_if(sent.begin(), sent.end(), [](const auto& r) {
        return r.cmd == "reservations" && r.sub == "new";
    });
    ASSERT_NE(newRequest, sent.end());
    const std::vector<std::string> names = newRequest->names();
    // Each item must appear among the request's field names; streaming the item names the missing
    // one on failure.
    for (const char* item : {"session_key", "session_password", "start_time", "start_local_time",
                             "topic", "organizer", "duration", "recurrence", "profile",
                             "include_call_info", "use_external_call_info", "call_info",
                             "remind_me", "remind_email"})
        EXPECT_NE(std::find(names.begin(), names.end(), item), names.end()) << item;
    EXPECT_EQ(newRequest->field("duration"), "45");
    EXPECT_EQ(newRequest->field("start_time"), "20261220083000");

    // A copy of the row's data with only the topic changed. The check below shows the list then
    // holds this same pointer.
    auto* changed = new ReservationData(*list->getItemData(0));
    changed->topic = QStringLiteral("Annual review");
    list->onEditReservation(changed);
    ASSERT_TRUE(serveUntil([&] { return topicOf(0) == QLatin1String("Annual review"); }, 20000));
    EXPECT_EQ(list->getItemData(0), changed);
    EXPECT_GE(catalogue.count("reservations", "update"), 1);

    // deleteSelectedReservation acts on the current item, so row 0 is selected first; the answerer
    // accepts its confirmation.
    list->tree()->setCurrentItem(list->tree()->topLevelItem(0));
    list->deleteSelectedReservation();
    ASSERT_TRUE(serveUntil([&] { return list->rowCount() == 0; }, 20000));
    EXPECT_TRUE(catalogue.reservations().empty());
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Are you sure you want to delete this scheduled session?")});

    // The list again, within the ten minutes only when forced.
    const int listed = catalogue.count("reservations", "list");
    // The count taken just before lets the wait tell the forced request apart from earlier ones.
    list->forceGetReservations();
    ASSERT_TRUE(serveUntil([&] { return catalogue.count("reservations", "list") > listed; }, 20000));
}

} // namespace
