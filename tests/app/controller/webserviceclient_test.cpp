// The web-service client in the program's controller against the fake web service: the account
// a post goes under, plain GETs, the working configuration remembered, the mirror after a
// failure, bad replies, an unresolvable primary, quitting, and the free account's profiles.
#include "runtime/text.h"
#include "tests/app/dialoguser.h"
#include "tests/app/webservicerig.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopback.h"

#include <memory>
#include <thread>

namespace {

using dialoguser::serveUntil;

// The controller as the client's host, with every outcome recorded on its way to the controller.
class RecordingHost : public ICommThreadHost {
public:
    // Keeps only a reference, so the controller must outlive this host; the fixture builds it
    // after the rig's own setup has made the controller.
    explicit RecordingHost(Vesk& controller) : controller(controller) {}
    bool findConnection(QSharedPointer<ProxyInfo> c, const QString& url,
                        ConfigurationsPool::Walk& walk) override {
        return controller.findConnection(c, url, walk);
    }
    bool isExiting() const override { return controller.isExiting(); }
    void requestAccount(QString& user, QString& password) override {
        controller.requestAccount(user, password);
    }
    // The outcome is stored before the controller handles it, so a test that sees the new entry
    // knows the request has reached this point, whatever the controller then does with it.
    void onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int code) override {
        outcomes.append({request, code});
        controller.onCommThreadWebResponse(request, code);
    }
    // Each finished request with its result code, in the order they arrived; the helpers and tests
    // read the last entry.
    QList<QPair<QSharedPointer<SessionRequest>, int>> outcomes;

private:
    Vesk& controller;
};

class WebServiceClientTest : public WebServiceRig {
protected:
    // The rig's setup comes first because the host needs the controller it creates.
    void SetUp() override {
        WebServiceRig::SetUp();
        host.reset(new RecordingHost(*controller));
    }
    void start(const QString& primary, const QString& mirror) {
        WebServiceRig::start(primary, mirror, host.get());
    }
    // Sends the command as request 77 and waits up to 20 seconds for the count of outcomes to
    // grow. It returns the newest recorded code, or -99 when no outcome exists at all. For
    // example, a first successful post moves the count from 0 to 1 and returns 0.
    int post(const char* command) {
        XMLItem body;
        body.setSubItem("cmd", command);
        const int before = host->outcomes.size();
        controller->getCommThread()->sendRequest(77, body, nullptr, false);
        EXPECT_TRUE(serveUntil([&] { return host->outcomes.size() > before; }, 20000));
        return host->outcomes.isEmpty() ? -99 : host->outcomes.last().second;
    }

    std::unique_ptr<RecordingHost> host;
};

// The account's user name must appear, encoded, as the uid of some request. The direct way that
// worked must then be saved to the pool file as its first entry.
TEST_F(WebServiceClientTest, APostGoesUnderTheAccountAndTheWorkingWayIsRemembered) {
    service.addAccount(QStringLiteral("ann"), QStringLiteral("pw"));
    std::atomic<int> seen{0};
    service.setHandler(QStringLiteral("probe"), [&](const XMLItem&, XMLItem& reply) {
        ++seen;
        reply.setSubItem("answer", "42");
    });
    controller->setAccount(QStringLiteral("ann"), QStringLiteral("pw"));
    start(service.url(), service.url());
    EXPECT_EQ(post("probe"), 0);
    EXPECT_EQ(seen.load(), 1);
    const QSharedPointer<SessionRequest> done = host->outcomes.last().first;
    EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(done->response.begin()),
                           done->response.getCount())
                    .contains("42"));
    bool keyForAnn = false;
    for (const FakeWebService::Request& r : service.requests())
        keyForAnn |= r.target.find("uid=" + Text::encode(QStringLiteral("ann")).toStdString()) !=
                     std::string::npos;
    EXPECT_TRUE(keyForAnn);
    EXPECT_TRUE(ProxyManager::Instance()->configurationsPoolFileExists());
    EXPECT_EQ(ProxyManager::Instance()->m_configurationsPool.first()->type, ProxyInfo::PT_DIRECT);
}

// Only the direct way is remembered and no account is set, so the uid must be the rig's partner id
// instead.
TEST_F(WebServiceClientTest, WithoutAnAccountThePostGoesUnderThePartnerIdAndPassword) {
    std::atomic<int> seen{0};
    service.setHandler(QStringLiteral("probe"), [&](const XMLItem&, XMLItem&) { ++seen; });
    rememberDirect();
    start(service.url(), service.url());
    EXPECT_EQ(post("probe"), 0);
    EXPECT_EQ(seen.load(), 1);
    bool keyForPartner = false;
    for (const FakeWebService::Request& r : service.requests())
        keyForPartner |= r.target.find("uid=" + Text::encode(QStringLiteral("dovix")).toStdString()) !=
                         std::string::npos;
    EXPECT_TRUE(keyForPartner);
}

// The GET carries 5 as its value, which must come back on the finished request. The done line
// shows the address, and no CommThread line may show the query's uid value.
TEST_F(WebServiceClientTest, AGetOfAnAddressLogsItWithoutItsQuery) {
    LogCapture log;
    rememberDirect();
    start(service.url(), service.url());
    controller->getCommThread()->sendRequest(20, service.url() + QStringLiteral("?cmd=GET_RANDOM_KEY&uid=secret"),
                                             5, true);
    ASSERT_TRUE(serveUntil([&] { return !host->outcomes.isEmpty(); }));
    EXPECT_EQ(host->outcomes.last().second, 0);
    EXPECT_GT(host->outcomes.last().first->response.getCount(), 20);
    EXPECT_EQ(host->outcomes.last().first->value, 5u);
    EXPECT_TRUE(log.contains(QStringLiteral("CommThread::executeRequest: done, req: ") + service.url()));
    for (const QString& line : log.messages()) {
        if (line.contains(QStringLiteral("CommThread"))) {
            EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
        }
    }
}

TEST_F(WebServiceClientTest, AClosedPrimaryIsFollowedByTheMirror) {
    // A port on the loopback that nothing listens on, so the primary refuses at once and the
    // mirror has to give the 0.
    const SockAddress closed = closedLoopbackPort();
    start(QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(closed.getPort()), service.url());
    EXPECT_EQ(post("reservations"), 0);
}

// Two HTTP 500 replies mean that both the primary and the mirror were reached and answered badly.
// The result is code 2 after exactly two posts, with no walk through the remembered ways, and the
// queue is released afterwards.
TEST_F(WebServiceClientTest, TwoBadRepliesEndInABadResponseWithoutUsingThePool) {
    LogCapture log;
    start(service.url(), service.url());
    // The pool is filled after the start, so there are entries the client could try; the log check
    // proves it does not.
    remember(ProxyInfo::PT_HTTPS, QStringLiteral("127.0.0.1"), 9);
    rememberDirect();
    service.failNext(FakeWebService::Stage::Post, FakeWebService::Fault::Http500, 2);
    EXPECT_EQ(post("reservations"), 2);
    EXPECT_EQ(service.postCount(), 2);
    EXPECT_FALSE(log.contains(QStringLiteral("Try another old working configuration")));
    EXPECT_FALSE(controller->getCommThread()->isQueueHeld());
}

TEST_F(WebServiceClientTest, AnUnresolvablePrimaryWalksThePoolThenTheMirrorAnswers) {
    LogCapture log;
    // Names under the reserved .invalid domain never resolve, which forces the unknown-host path
    // for the primary.
    start(QStringLiteral("http://primary.invalid/getServer.aspx"), service.url());
    // This remembered proxy points at a closed port, so the pool walk fails on it before the
    // mirror is tried.
    remember(ProxyInfo::PT_HTTP_WEB, QStringLiteral("127.0.0.1"), closedLoopbackPort().getPort());
    rememberDirect();
    EXPECT_EQ(post("reservations"), 0);
    EXPECT_TRUE(log.contains(
        QStringLiteral("CommThread::executeRequest:UnknownHostException: Try another old working "
                       "configuration")));
}

TEST_F(WebServiceClientTest, AQuittingProgramDropsTheRequest) {
    std::atomic<int> seen{0};
    service.setHandler(QStringLiteral("probe"), [&](const XMLItem&, XMLItem&) { ++seen; });
    rememberDirect();
    start(service.url(), service.url());
    // The exit comes before the send: the request must then give no outcome and never reach the
    // handler, even after half a second of events.
    controller->onMenuExit();
    XMLItem body;
    body.setSubItem("cmd", "probe");
    controller->getCommThread()->sendRequest(77, body, nullptr, false);
    serveUntil([] { return false; }, 500);
    EXPECT_TRUE(host->outcomes.isEmpty());
    EXPECT_EQ(seen.load(), 0);
}

TEST_F(WebServiceClientTest, TheFreeAccountsProfilesAreAskedUnderThePartnerIdAndAwaited) {
    // The handler keeps its flag alive itself: the list the program saves after loading is
    // still being answered when this test is over.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    // The 300 ms pause keeps the answer pending long enough for the test to show that
    // prepareFreeAccount waits for it.
    service.setHandler(QStringLiteral("PROFILES"), [answered](const XMLItem&, XMLItem& reply) {
        QThread::msleep(300);
        reply.setSubItem("err_code", "-1");
        *answered = true;
    });
    store().setSaveAccountInfo(true);
    store().setAccountUsername(QStringLiteral("refused"));
    store().setAccountPassword(QStringLiteral("wrong"));
    // Saved credentials that the service does not know; after preparing the free account, the user
    // name must be empty.
    controller->getAccountParametersFromConfig();
    // A list from before is marked loaded; the wait must be for the free account's.
    XMLItem earlier;
    earlier.setSubItem("err_code", "-1");
    // Feeding an earlier profile reply by hand sets the loaded flag ahead of time, so that flag
    // alone cannot prove the wait.
    store().onCommThreadResponse(10, earlier, 0);
    ASSERT_TRUE(store().isProfileLoaded());
    rememberDirect();
    start(service.url(), service.url());

    std::atomic<bool> done{false};
    bool answeredWhenDone = false;
    bool loadedWhenDone = false;
    // prepareFreeAccount blocks, so it runs on its own thread while this thread keeps serving
    // events until it returns.
    std::thread worker([&] {
        controller->prepareFreeAccount();
        // Read right after the call returns: true only if the call waited for the delayed handler.
        answeredWhenDone = answered->load();
        loadedWhenDone = store().isProfileLoaded();
        done = true;
    });
    serveUntil([&] { return done.load(); }, 20000);
    worker.join();
    EXPECT_TRUE(answeredWhenDone);
    EXPECT_TRUE(loadedWhenDone);
    EXPECT_TRUE(store().getAccountUsername().isEmpty());
    EXPECT_TRUE(controller->haveToUseFreeAccount());
    bool keyForPartner = false;
    for (const FakeWebService::Request& r : service.requests())
        keyForPartner |= r.target.find("uid=" + Text::encode(QStringLiteral("dovix")).toStdString()) !=
                         std::string::npos;
    EXPECT_TRUE(keyForPartner);
}

} // namespace
