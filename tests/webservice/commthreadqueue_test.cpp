// The web-service thread's queue: order, requeue, hold, stop, exceptions and the watchdog.
#include "tests/config/configtestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/webservice/wstestkit.h"
#include "webservice/commthreadcontroller.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace wstest;

// The fixture uses the scripted client, whose during hook runs inside each request and whose
// attempts() records the thread of each send.
class CommThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        client = QSharedPointer<ScriptedCommThread>::create(settings);
        client->setHost(&host);
    }
    void TearDown() override { controller.reset(); }

    void startThread() {
        controller.reset(new CommThreadController(client));
        controller->start();
    }
    // Codes of the outcomes so far, in order.
    QList<int> codesInOrder() {
        QList<int> codes;
        for (const WsHost::Outcome& o : host.taken())
            codes.append(o.request->kind);
        return codes;
    }

    TempHome home;
    ConfigurationManager settings;
    WsHost host;
    QSharedPointer<ScriptedCommThread> client;
    std::unique_ptr<CommThreadController> controller;
};

// fetch_add returns the old count, so a non-zero value means another request was inside the hook
// at the same time; the 5 ms sleep widens that window. The three calls cover the URL-only,
// body-only and URL-with-body overloads.
TEST_F(CommThreadQueueTest, RequestsRunInQueueOrderOneAtATimeOffTheCallingThread) {
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    client->during = [&](const SessionRequest&) {
        if (running.fetch_add(1) != 0)
            overlapped = true;
        QThread::msleep(5);
        running.fetch_sub(1);
    };
    startThread();
    client->sendRequest(1, QStringLiteral("http://a/"), 0, false);
    XMLItem body;
    body.setSubItem("cmd", "b");
    client->sendRequest(2, body, nullptr, false);
    client->sendRequest(3, QStringLiteral("http://127.0.0.1:9/x?q=1"), body, nullptr, false);
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 3; }));
    EXPECT_EQ(codesInOrder(), (QList<int>{1, 2, 3}));
    for (const WsHost::Outcome& o : host.taken())
        EXPECT_EQ(o.code, CommThread::SUCCESS);
    EXPECT_FALSE(overlapped.load());
    for (const ScriptedCommThread::Attempt& a : client->attempts())
        EXPECT_NE(a.thread, QThread::currentThreadId());
}

// No thread runs, so takeNextRequest reads the queue directly. The pointer is widened through
// uintptr_t, and -2 widens by sign extension to ~0ULL - 1.
TEST_F(CommThreadQueueTest, ContextValuesAreWidenedAsTheirKindSays) {
    int marker = 0;
    XMLItem body;
    client->sendRequest(5, body, &marker, true);
    client->sendRequest(6, QStringLiteral("http://x/"), -2, false);
    const QSharedPointer<SessionRequest> pointer = client->takeNextRequest();
    const QSharedPointer<SessionRequest> number = client->takeNextRequest();
    EXPECT_EQ(pointer->value, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&marker)));
    EXPECT_TRUE(pointer->flag);
    EXPECT_EQ(number->value, ~0ULL - 1);
    EXPECT_EQ(number->url, QStringLiteral("http://x/"));
}

// The queue is held, so nothing runs while the requeue happens. The requeued copy goes to the
// front, giving 9, 1, 2, and the null requeue adds nothing, so the count stays 3.
TEST_F(CommThreadQueueTest, RequeuedCopyCarriesEveryFieldAndRunsFirst) {
    client->setQueueHeld(true);
    startThread();
    client->sendRequest(1, QStringLiteral("http://first/"), 1, false);
    client->sendRequest(2, QStringLiteral("http://second/"), 2, false);
    XMLItem body;
    body.setSubItem("cmd", "again");
    auto original = QSharedPointer<SessionRequest>::create(9, QStringLiteral("http://again/"), body,
                                                           77ULL, true);
    const QByteArray bytes("reply so far");
    original->response.copy(0, reinterpret_cast<const unsigned char*>(bytes.constData()),
                            bytes.size());
    client->requeueRequest(original);
    client->requeueRequest(QSharedPointer<SessionRequest>());
    EXPECT_EQ(client->queuedCount(), 3);
    client->setQueueHeld(false);
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 3; }));
    EXPECT_EQ(codesInOrder(), (QList<int>{9, 1, 2}));
    const QSharedPointer<SessionRequest> copy = host.taken().first().request;
    // The copy is a new object with no parent, yet its url, value, flag and body bytes match the
    // original.
    EXPECT_NE(copy.data(), original.data());
    EXPECT_EQ(copy->url, original->url);
    EXPECT_EQ(copy->value, 77ULL);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(copy->body.begin()), copy->body.getCount()),
              QByteArray(reinterpret_cast<const char*>(original->body.begin()),
                         original->body.getCount()));
    EXPECT_EQ(copy->parent(), nullptr);
}

// Emptying an empty queue is a no-op. The 100 ms serve shows a held queue runs nothing, and after
// emptying and releasing it, still no outcome appears for the dropped requests.
TEST_F(CommThreadQueueTest, HoldKeepsRequestsWaitingAndEmptyingDropsThemWithoutOutcome) {
    startThread();
    client->setQueueHeld(true);
    client->emptyRequestQueue(); // empty: nothing happens
    client->sendRequest(1, QStringLiteral("http://a/"), 0, false);
    client->sendRequest(2, QStringLiteral("http://b/"), 0, false);
    serveUntil([] { return false; }, 100);
    EXPECT_EQ(host.outcomeCount(), 0);
    EXPECT_EQ(client->queuedCount(), 2);

    client->emptyRequestQueue();
    client->setQueueHeld(false);
    serveUntil([] { return false; }, 100);
    EXPECT_EQ(host.outcomeCount(), 0);

    client->sendRequest(3, QStringLiteral("http://c/"), 0, false);
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 1; }));
    EXPECT_EQ(codesInOrder(), (QList<int>{3}));
}

// The look-up fails, so the profile load ends with NO_CONNECTION and the queue is held with
// request 2 still waiting.
TEST_F(CommThreadQueueTest, NoConnectionHoldsTheQueueUntilTheOutcomeIsHandled) {
    host.lookUp = [](QSharedPointer<ProxyInfo>, const QString&) { return false; };
    startThread();
    client->sendRequest(CommThread::LOAD_PROFILES, QStringLiteral("http://a/"), 0, false);
    client->sendRequest(2, QStringLiteral("http://b/"), 0, false);
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 1; }));
    EXPECT_EQ(host.taken().first().code, CommThread::NO_CONNECTION);
    EXPECT_TRUE(client->isQueueHeld());
    EXPECT_EQ(client->queuedCount(), 1);
    host.lookUp = [](QSharedPointer<ProxyInfo> p, const QString&) {
        p->type = ProxyInfo::PT_DIRECT;
        return true;
    };
    // The routing releases the hold once it has handled the outcome; the user chose to retry.
    host.windowVisible = true;
    // The dialog answer 1 with a visible window makes the routing run the profile load again
    // before request 2, so LOAD_PROFILES appears twice in the kinds.
    host.dialogAnswers = {1};
    client->onGUIEvent(host.taken().first().request, CommThread::NO_CONNECTION);
    EXPECT_FALSE(client->isQueueHeld());
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 3; }));
    EXPECT_EQ(codesInOrder(), (QList<int>{CommThread::LOAD_PROFILES, CommThread::LOAD_PROFILES, 2}));
    EXPECT_EQ(host.taken().at(1).code, CommThread::SUCCESS);
    EXPECT_EQ(host.taken().at(2).code, CommThread::SUCCESS);
}

// stop(true) must return only after the thread has ended; afterwards the stop flag stays set, so
// checkStopSignal throws.
TEST_F(CommThreadQueueTest, StopWithWaitReturnsOnceTheThreadEnded) {
    startThread();
    ASSERT_TRUE(serveUntil([&] { return controller->isRunning(); }));
    controller->stop(true);
    EXPECT_FALSE(controller->isRunning());
    EXPECT_TRUE(client->isStopRequested());
    EXPECT_THROW(client->checkStopSignal(), ThreadStopException);
}

TEST_F(CommThreadQueueTest, StopWithoutWaitReturnsAtOnceAndTheRequestBeingSentStillEnds) {
    // The request being sent is held until the test lets it go (or for half a minute, so that a
    // stop that waited for it ends): a stop that returned while it is held did not wait.
    std::atomic<bool> inside{false}, release{false}, held{true};
    client->during = [&](const SessionRequest&) {
        inside = true;
        QElapsedTimer holding;
        holding.start();
        // The 30 s cap ends the hold even without a release, so a stop that wrongly waits still
        // returns and the test reports it instead of hanging.
        while (!release && holding.elapsed() < 30000)
            QThread::msleep(1);
        held = false;
    };
    startThread();
    client->sendRequest(1, QStringLiteral("http://slow/"), 0, false);
    client->sendRequest(2, QStringLiteral("http://never/"), 0, false);
    ASSERT_TRUE(serveUntil([&] { return inside.load(); }));
    controller->stop(false);
    // held is still true only if stop(false) returned while the hook was inside the request.
    EXPECT_TRUE(held.load()) << "the stop waited for the request being sent";
    release = true;
    EXPECT_TRUE(controller->wait(60000));
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() >= 1; }));
    // An extra 50 ms gives any late outcome for request 2 a chance to appear before the kinds are
    // checked.
    serveUntil([] { return false; }, 50);
    // The request being sent got its outcome; the one behind it none.
    EXPECT_EQ(codesInOrder(), (QList<int>{1}));
}

// A controller built from settings but never started: both kinds of stop must return, and its
// CommThread still exists.
TEST(CommThreadControllerLife, NeverStartedStopsAndGoesAtOnce) {
    TempHome home;
    ConfigurationManager settings;
    QElapsedTimer clock;
    clock.start();
    {
        CommThreadController controller(settings);
        controller.stop(true);
        controller.stop(false);
        EXPECT_FALSE(controller.isRunning());
        EXPECT_TRUE(controller.getCommThread());
    }
    // A stop that waited for the thread that never ran would not return at all.
    EXPECT_LT(clock.elapsed(), 30000);
}

// Only the first look-up throws, so request 1 ends with no outcome, request 2 runs normally, and
// the exception is written to the log.
TEST_F(CommThreadQueueTest, AnExceptionOfTheLookUpIsLoggedAndTheNextRequestRuns) {
    LogCapture log;
    std::atomic<int> calls{0};
    host.lookUp = [&](QSharedPointer<ProxyInfo> p, const QString&) {
        if (calls.fetch_add(1) == 0)
            throw IOException(5, QStringLiteral("lookup broke"));
        p->type = ProxyInfo::PT_DIRECT;
        return true;
    };
    startThread();
    client->sendRequest(1, QStringLiteral("http://a/"), 0, false);
    client->sendRequest(2, QStringLiteral("http://b/"), 0, false);
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 1; }));
    EXPECT_EQ(codesInOrder(), (QList<int>{2}));
    EXPECT_TRUE(log.contains(QStringLiteral("CommThread::onRun: Exception: IOException")));
}

TEST_F(CommThreadQueueTest, WatchdogTicksBetweenRequestsWhileTheyRun) {
    // With a 20 ms watchdog interval and 30 ms per request, eight back-to-back requests take at
    // least 240 ms, enough for ticks to rise between the samples taken at the start of each hook.
    client->setWatchdogIntervalForTests(20);
    QList<int> ticksSeen;
    std::mutex seenMutex;
    client->during = [&](const SessionRequest&) {
        {
            std::lock_guard<std::mutex> hold(seenMutex);
            ticksSeen.append(client->watchdogTicks());
        }
        QThread::msleep(30);
    };
    startThread();
    for (int i = 0; i < 8; ++i)
        client->sendRequest(i, QStringLiteral("http://tick/"), 0, false);
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 8; }));
    std::lock_guard<std::mutex> hold(seenMutex);
    // The queue stays busy throughout, yet the tick count grows from request to request.
    EXPECT_GT(ticksSeen.last(), ticksSeen.first());
    EXPECT_GE(ticksSeen.last(), 3);
}

} // namespace
