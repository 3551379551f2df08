// The voice-credential watchdog, its interval shortened: a request 50 left unanswered is
// reported to the voice widget as failed once per tick, until an outcome or a last retry.
#include "tests/config/configtestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/webservice/recordingreceivers.h"
#include "tests/webservice/wstestkit.h"
#include "webservice/commthreadcontroller.h"

#include <gtest/gtest.h>

namespace {

using namespace wstest;

const QString kReport = QStringLiteral("audioWidget.error(-1,50,pending=1)");

class WatchdogTest : public ::testing::Test {
protected:
    void SetUp() override {
        client = QSharedPointer<ScriptedCommThread>::create(settings);
        client->setHost(&host);
        client->setReceivers(&receivers);
        client->setWatchdogIntervalForTests(30);
        receivers.client = client.data();
        controller.reset(new CommThreadController(client));
        controller->start();
    }
    void TearDown() override { controller.reset(); }

    int reports() const { return receivers.calls.count(kReport); }
    // Serves events until the watchdog has ticked `count` more times, and a little beyond, so
    // that what those ticks handed to this thread has arrived.
    void ticksPass(int count) {
        const int until = client->watchdogTicks() + count;
        ASSERT_TRUE(serveUntil([&] { return client->watchdogTicks() >= until; }));
        serveUntil([] { return false; }, 50);
    }
    void ask(int retry) {
        const int before = host.outcomeCount();
        client->requestAudioInitInfo(4711, 3, QStringLiteral("5.3.0"), retry);
        // Answered, but the answer is not routed yet: the request counts as unanswered.
        ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == before + 1; }));
    }

    TempHome home;
    ConfigurationManager settings;
    WsHost host;
    RecordingReceivers receivers;
    QSharedPointer<ScriptedCommThread> client;
    std::unique_ptr<CommThreadController> controller;
};

TEST_F(WatchdogTest, AnUnansweredRequestIsReportedOncePerTickUntilItsReplyArrives) {
    LogCapture log;
    // Counted from before the request: every tick since may have posted a report, and on a
    // loaded machine many of them can still be on their way when the request is answered.
    const int from = client->watchdogTicks();
    ask(0);
    ASSERT_TRUE(serveUntil([&] { return reports() >= 3; }));
    const int ticks = client->watchdogTicks() - from;
    EXPECT_EQ(receivers.calls.count(), reports()) << receivers.calls.join(QLatin1Char(' ')).toStdString();
    EXPECT_LE(reports(), ticks + 1);
    EXPECT_EQ(log.count(QStringLiteral("CommThread::onTimerCheckAudioInitInfo repeat request")),
              reports());

    // The reply clears the flag before the widget hears of it; the ticks then stay quiet.
    client->onGUIEvent(host.taken().last().request, CommThread::SUCCESS);
    EXPECT_EQ(receivers.calls.last(), QStringLiteral("audioWidget.response(reply,50,pending=0)"));
    const int before = reports();
    ticksPass(3);
    EXPECT_EQ(reports(), before);
}

TEST_F(WatchdogTest, AnErrorOrTheLastRetryEndsTheReports) {
    ask(9);
    EXPECT_TRUE(client->isAudioInitInfoPending());
    ASSERT_TRUE(serveUntil([&] { return reports() >= 1; }));
    client->onGUIEvent(host.taken().last().request, CommThread::BAD_RESPONSE);
    EXPECT_EQ(receivers.calls.last(), QStringLiteral("audioWidget.error(2,50,pending=0)"));
    int before = reports();
    ticksPass(3);
    EXPECT_EQ(reports(), before);

    ask(3);
    ASSERT_TRUE(serveUntil([&] { return reports() > before; }));
    // Retry 10 is the chain's last: it leaves the flag clear, also after a pending one.
    ask(10);
    EXPECT_FALSE(client->isAudioInitInfoPending());
    before = reports();
    ticksPass(3);
    EXPECT_EQ(reports(), before);
}

TEST_F(WatchdogTest, NothingWhenTheWidgetHoldsAnAddressOrThereIsNoWidgetOrPanel) {
    receivers.address = true;
    ask(0);
    ticksPass(3);
    receivers.address = false;
    receivers.widget = false;
    ticksPass(3);
    // No voice panel at all: no receivers to ask.
    client->setReceivers(nullptr);
    ticksPass(3);
    EXPECT_TRUE(receivers.calls.isEmpty()) << receivers.calls.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(client->isAudioInitInfoPending());
}

} // namespace
