// The web-service replies through the program's receivers, and the step after a missing
// connection end to end: the controller, its web-service thread and the catalogue service, the
// main window shown or hidden, the connection-failure dialog answered as a user would.
#include "tests/app/dialoguser.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/loopback.h"
#include "app/application/application.h"
#include "app/controller/webservicereceivers.h"
#include "runtime/xmlitem.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/startsession/sstodaywidget.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QPushButton>

namespace {

using dialoguser::DialogUser;
using dialoguser::press;
using dialoguser::serveUntil;

// The controller as the web-service client's host, with the outcomes counted by code on their
// way to the controller's routing; it may quit just before an outcome is routed.
class CountingHost : public ControllerHost {
public:
    using ControllerHost::ControllerHost;
    // Records each outcome as a pair of request kind and code before routing it, so tests can
    // check both order and codes. With quitBeforeRouting set, onMenuExit runs first, so the
    // controller routes the outcome while quitting.
    void onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int code) override {
        outcomes.append(qMakePair(request->kind, code));
        if (quitBeforeRouting)
            controller.onMenuExit();
        ControllerHost::onCommThreadWebResponse(request, code);
    }

    // Joins the outcomes as "kind:code " with a trailing space; for example, outcomes (10,0) then
    // (61,0) give "10:0 61:0 ". The serveUntil assertions print it when they time out.
    std::string text() const {
        std::string all;
        for (const auto& outcome : outcomes)
            all += std::to_string(outcome.first) + ":" + std::to_string(outcome.second) + " ";
        return all;
    }
    // Counts the outcomes of one kind whatever their code; for example, two failed tries and one
    // success of kind 10 give count(10) == 3.
    int count(int kind) const {
        int n = 0;
        for (const auto& outcome : outcomes)
            n += outcome.first == kind;
        return n;
    }

    // Kept in arrival order, because tests compare whole lists and the position of the last two
    // entries.
    QList<QPair<int, int>> outcomes;
    bool quitBeforeRouting = false;
};

// A loopback address on the port closedLoopbackPort gives, which the tests below expect to end in
// NO_CONNECTION.
QString closedAddress() {
    return QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(closedLoopbackPort().getPort());
}

class WebServiceRoutingTest : public WebServiceRig {
protected:
    // The host wraps the controller the rig's SetUp makes, so it must come after that call. The
    // join panel is registered on the main window so its join-button state follows the routed
    // outcomes.
    void SetUp() override {
        WebServiceRig::SetUp();
        host.reset(new CountingHost(*controller));
        window = MainWindow::Instance();
        join = QSharedPointer<JoinSessionPanel>::create();
        window->registerPanel(join);
    }
    // Releases the panel and the window before the rig's own teardown runs.
    void TearDown() override {
        window->hide();
        join.clear();
        window.clear();
        WebServiceRig::TearDown();
    }
    // Passes the counting host to the rig, so every outcome goes through it.
    void start(const QString& primary, const QString& mirror) {
        WebServiceRig::start(primary, mirror, host.get());
    }
    // Both addresses to the running service, as a user fixing the settings would; the proxy
    // manager validates against them too.
    void pointAtService() {
        // The settings are synced to disk before the proxy pool is rebuilt against the same two
        // addresses.
        QSettings file(home.settingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), service.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), service.url());
        file.sync();
        ProxyManager::Instance()->initializeProxyConfigurationsPool(
            store().getConnectionsDir(), QStringLiteral("connections.ini"), service.url(),
            service.url());
    }
    CommThread& web() { return *controller->getCommThread(); }

    // Answers the catalogue commands on the rig's service and keeps the requests it saw.
    CatalogueService catalogue{service};
    std::unique_ptr<CountingHost> host;
    QSharedPointer<MainWindow> window;
    QSharedPointer<JoinSessionPanel> join;
};

TEST_F(WebServiceRoutingTest, TheProfileListReachesTheSettingsStoreAndEnablesJoining) {
    QSharedPointer<StartSessionPanel> startPanel = Application::registerStartSessionPanel(*window);
    rememberDirect();
    start(service.url(), service.url());
    // Sent straight to the web-service thread; the routing alone must carry the reply to the store
    // and the panels.
    web().requestLoadProfiles();
    ASSERT_TRUE(serveUntil([&] { return store().isProfileLoaded(); }, 20000));
    const QSharedPointer<Profile> standard = store().findStandardProfile();
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->getID(), 1);
    EXPECT_EQ(standard->getInitialViewingDirection(), 0);
    EXPECT_EQ(store().getSelectedProfileID(), 1);
    EXPECT_TRUE(store().getPermissions().granted[Permissions::REMOTE_CONTROL]);
    EXPECT_TRUE(join->isJoinButtonEnabled());
    // The widget is built only after loading, so the button taken from it must still show the
    // enabled state.
    join->createWidget(window->centralWidget());
    auto* button = window->findChild<QPushButton*>(QStringLiteral("m_btnJoinSession"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    // Exactly one load: the reply was routed once and not asked for again.
    EXPECT_EQ(catalogue.count("PROFILES", "load"), 1);
    EXPECT_TRUE(startPanel->isStartButtonEnabled());
}

// Calls the receivers directly with a reply built by hand, so no web-service thread is involved.
TEST_F(WebServiceRoutingTest, TheScheduledListRepliesReachTheStartPagesTodayList) {
    QSharedPointer<StartSessionPanel> startPanel = Application::registerStartSessionPanel(*window);
    WebServiceReceivers receivers(*controller);
    XMLItem reply("xml");
    reply.addSubItem("err_code", "-1");
    auto* list = new XMLItem("list");
    auto* entry = new XMLItem("session");
    entry->addSubItem("key", "123456789");
    // The session starts now in the yyyyMMddHHmmss form with an offset suffix, so it falls on
    // today's list.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    entry->addSubItem("start_local_time", (now + QStringLiteral(" (UTC+00:00)")).toLatin1().constData());
    entry->addSubItem("start_time", (now + QStringLiteral(" (UTC+00:00)")).toLatin1().constData());
    list->subItems.append(entry);
    reply.subItems.append(list);
    // Before the page exists nothing takes the list.
    receivers.todayListResponse(0, reply, nullptr);
    EXPECT_FALSE(startPanel->isStartButtonEnabled());

    // Once the page widget exists, the same reply fills one row of the today strip and enables
    // Start.
    startPanel->setWidgetState(StartSessionPanel::InstantSessions, false);
    startPanel->createWidget(window->centralWidget());
    receivers.todayListResponse(0, reply, nullptr);
    SSTodayWidget* today = startPanel->instantSessionsPage()->todayStrip();
    EXPECT_EQ(today->rowCount(), 1);
    EXPECT_TRUE(startPanel->isStartButtonEnabled());
    // Start is disabled before each step, so each check shows that this step alone enabled it
    // again.
    startPanel->disableStartButton();
    receivers.todayListError(0, reply, nullptr, 1);
    EXPECT_TRUE(startPanel->isStartButtonEnabled());
    startPanel->disableStartButton();
    receivers.enableStartButton();
    EXPECT_TRUE(startPanel->isStartButtonEnabled());
}

TEST_F(WebServiceRoutingTest, AcceptedTheFailedRequestRunsOnceAndBeforeThoseQueuedAfterIt) {
    window->show();
    // The handler points the settings at the running service before pressing OK, so the retry
    // after OK can reach it.
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"), [&](QDialog& d) {
        pointAtService();
        press(d, "m_btnOk");
    });
    rememberDirect();
    start(closedAddress(), closedAddress());
    // Kind 10 (profile list) is queued first, then kind 61 (telco list).
    web().requestLoadProfiles();
    web().requestTelcoListOffline(0);
    ASSERT_TRUE(serveUntil([&] { return host->count(61) == 1; }, 60000)) << host->text();
    EXPECT_EQ(user.shown(), 1);
    // The profile request fails once, succeeds on its retry, and only then does the telco request
    // finish. The telco request never reports NO_CONNECTION, so it waited rather than trying the
    // closed address.
    EXPECT_EQ(host->outcomes,
              (QList<QPair<int, int>>{{10, CommThread::NO_CONNECTION}, {10, 0}, {61, 0}}));
    EXPECT_EQ(catalogue.count("PROFILES", "load"), 1);
    const auto requests = catalogue.requests();
    std::vector<std::string> order;
    for (const auto& r : requests)
        if (r.cmd == "PROFILES" || r.cmd == "telco")
            order.push_back(r.cmd);
    // PROFILES reached the catalogue before telco: the retried request ran ahead of the one queued
    // behind it.
    EXPECT_EQ(order, (std::vector<std::string>{"PROFILES", "telco"}));
    EXPECT_TRUE(store().isProfileLoaded());
}

// Cancel with the service down: the user is not asked again, the failed request is tried again
// after the pause and those behind it wait, so once the service answers the profiles enable
// joining and the rest of the queue runs, as after OK.
TEST_F(WebServiceRoutingTest, CancelledTheProgramRecoversOnceTheServiceAnswers) {
    // The window is shown, so the failure raises the dialog once; the hidden case below expects
    // none.
    window->show();
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"),
                    [&](QDialog& d) { press(d, "m_btnCancel"); });
    // Shortens the retry pauses so several tries fit within the wait.
    web().setRetryPauseForTests(100, 400);
    const uint16_t port = static_cast<uint16_t>(closedLoopbackPort().getPort());
    const QString address = QStringLiteral("http://127.0.0.1:%1/service.aspx").arg(port);
    rememberDirect();
    start(address, address);
    web().requestLoadProfiles();
    web().requestTelcoListOffline(0);
    // Three kind-10 outcomes mean at least two tries after the cancel, with still only the first
    // dialog shown.
    ASSERT_TRUE(serveUntil([&] { return host->count(10) >= 3; }, 60000)) << host->text();
    EXPECT_EQ(user.shown(), 1);
    EXPECT_FALSE(join->isJoinButtonEnabled());
    EXPECT_EQ(host->count(61), 0);
    // The service now starts on the port that was closed, with an account for the controller's
    // partner password.
    FakeWebService later(port);
    later.addAccount(QStringLiteral("dovix"), controller->getPartnerPassword());
    CatalogueService laterCatalogue(later);
    // The waiting telco request completes only after the profile request succeeds, giving 10:0
    // then 61:0 as the last two outcomes.
    ASSERT_TRUE(serveUntil([&] { return host->count(61) == 1; }, 60000)) << host->text();
    EXPECT_EQ(user.shown(), 1);
    EXPECT_EQ(host->outcomes.at(host->outcomes.size() - 2), qMakePair(10, 0));
    EXPECT_EQ(host->outcomes.last(), qMakePair(61, 0));
    EXPECT_TRUE(store().isProfileLoaded());
    EXPECT_TRUE(join->isJoinButtonEnabled());
}

// The window is never shown, so no failure here may raise the dialog.
TEST_F(WebServiceRoutingTest, HiddenNoDialogAndTheRequestSucceedsOnceTheServiceAnswers) {
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"),
                    [&](QDialog& d) { press(d, "m_btnCancel"); });
    web().setRetryPauseForTests(100, 400);
    // The service comes up later on this port.
    const uint16_t port = static_cast<uint16_t>(closedLoopbackPort().getPort());
    const QString address = QStringLiteral("http://127.0.0.1:%1/service.aspx").arg(port);
    rememberDirect();
    start(address, address);
    web().requestLoadProfiles();
    web().requestTelcoListOffline(0);
    // Two kind-10 outcomes mean at least one retry has already happened.
    ASSERT_TRUE(serveUntil([&] { return host->count(10) >= 2; }, 60000)) << host->text();
    // Tried again after the pause, with nobody asked and the request behind it waiting.
    EXPECT_EQ(host->count(61), 0);
    FakeWebService later(port);
    later.addAccount(QStringLiteral("dovix"), controller->getPartnerPassword());
    CatalogueService laterCatalogue(later);
    ASSERT_TRUE(serveUntil([&] { return host->count(61) == 1; }, 60000)) << host->text();
    EXPECT_EQ(user.shown(), 0);
    // The bound i + 2 < size skips the last two outcomes; every earlier one is a failed profile
    // try.
    for (int i = 0; i + 2 < host->outcomes.size(); ++i)
        EXPECT_EQ(host->outcomes.at(i), qMakePair(10, int(CommThread::NO_CONNECTION)));
    EXPECT_EQ(host->outcomes.last(), qMakePair(61, 0));
    EXPECT_EQ(host->outcomes.at(host->outcomes.size() - 2), qMakePair(10, 0));
    // Counted on the later catalogue: one load reached the service once it answered.
    EXPECT_EQ(laterCatalogue.count("PROFILES", "load"), 1);
    EXPECT_TRUE(store().isProfileLoaded());
}

TEST_F(WebServiceRoutingTest, PicturesAndTheUpdateCheckRaiseNoDialogAndAreNotTriedAgain) {
    window->show();
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"),
                    [&](QDialog& d) { press(d, "m_btnCancel"); });
    // The update check is pointed at a closed loopback port, so it fails like the download.
    QSettings file(home.settingsFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("AddressOfUpdates"),
                  QStringLiteral("http://127.0.0.1:%1").arg(closedLoopbackPort().getPort()));
    file.sync();
    rememberDirect();
    start(service.url(), service.url());
    // A download (kind 20) from a closed port, then the update check (kind 40), both ahead of the
    // telco request.
    web().requestDownload(QStringLiteral("http://127.0.0.1:%1/logo.png")
                              .arg(closedLoopbackPort().getPort()),
                          2);
    web().requestCheckForUpdates();
    web().requestTelcoListOffline(0);
    ASSERT_TRUE(serveUntil([&] { return host->count(61) == 1; }, 60000)) << host->text();
    EXPECT_EQ(user.shown(), 0);
    // Each fails once with NO_CONNECTION and is not retried; neither holds the telco request
    // queued behind it.
    EXPECT_EQ(host->outcomes, (QList<QPair<int, int>>{{20, CommThread::NO_CONNECTION},
                                                      {40, CommThread::NO_CONNECTION},
                                                      {61, 0}}));
}

TEST_F(WebServiceRoutingTest, WhileQuittingNoDialog) {
    window->show();
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"),
                    [&](QDialog& d) { press(d, "m_btnOk"); });
    // The host starts the exit before the first outcome is routed.
    host->quitBeforeRouting = true;
    rememberDirect();
    start(closedAddress(), closedAddress());
    web().requestLoadProfiles();
    ASSERT_TRUE(serveUntil([&] { return host->count(10) == 1; }, 60000));
    // Turns the event loop for 300 ms more, so a dialog raised late would still be counted.
    serveUntil([] { return false; }, 300);
    EXPECT_EQ(user.shown(), 0);
    // The failed request leaves the queue released even though nothing was asked.
    EXPECT_FALSE(web().isQueueHeld());
    // One outcome only: nothing was retried while quitting.
    EXPECT_EQ(host->outcomes.size(), 1);
}

} // namespace
