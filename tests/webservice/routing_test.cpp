// The reply routing: which receiver gets what for every request code and outcome, the step after
// a missing connection (dialog, quitting, the hidden window's retry) and the admission of what
// an outcome event carries.
#include "model/reservationdata.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/webservice/recordingreceivers.h"
#include "tests/webservice/wstestkit.h"
#include "webservice/commthreadcontroller.h"

#include <gtest/gtest.h>

namespace {

using namespace wstest;

const QByteArray kReply = QByteArrayLiteral("<xml><ok>1</ok></xml>");
const QByteArray kPicture = QByteArrayLiteral("\x89PNG<");

class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        client = QSharedPointer<ScriptedCommThread>::create(settings);
        client->setHost(&host);
        client->setReceivers(&receivers);
        receivers.record = &record;
        receivers.client = client.data();
        receivers.download = kPicture;
        host.windowVisible = true;
    }
    void TearDown() override { controller.reset(); }

    void startThread() {
        controller.reset(new CommThreadController(client));
        controller->start();
    }
    // Hands the outcomes recorded since the last call to the routing, as the controller does.
    void routeAll() {
        const QList<WsHost::Outcome> outcomes = host.taken();
        for (int i = routedCount; i < outcomes.size(); ++i) {
            routed.append(qMakePair(outcomes[i].request->kind, outcomes[i].code));
            client->onGUIEvent(outcomes[i].request, outcomes[i].code);
        }
        routedCount = outcomes.size();
    }

    // A request of that code as the catalogue queues it, answered with the test's reply.
    QSharedPointer<SessionRequest> answered(int code) {
        XMLItem body;
        body.setSubItem("cmd", "x");
        if (code == CommThread::SAVE_PROFILE)
            body.setSubItem("id", "7");
        if (code == CommThread::DELETE_PROFILE)
            body.setSubItem("id", "3");
        unsigned long long value = 0;
        if (code >= 1 && code <= 3)
            value = static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&record));
        QSharedPointer<SessionRequest> request;
        if (code == CommThread::DOWNLOAD)
            request = QSharedPointer<SessionRequest>::create(code, QStringLiteral("http://p/x.png"),
                                                             2ULL, false);
        else
            request = QSharedPointer<SessionRequest>::create(code, body, value, false);
        const QByteArray& reply = code == CommThread::DOWNLOAD ? kPicture : kReply;
        request->response.copy(0, reinterpret_cast<const unsigned char*>(reply.constData()),
                               reply.size());
        return request;
    }

    TempHome home;
    ConfigurationManager settings;
    WsHost host;
    RecordingReceivers receivers;
    ReservationData record;
    QSharedPointer<ScriptedCommThread> client;
    std::unique_ptr<CommThreadController> controller;
    QList<QPair<int, int>> routed;
    int routedCount = 0;
};

TEST_F(RoutingTest, EveryCodeAndOutcomeReachesItsReceiversInOrder) {
    struct Row {
        int code;
        QStringList success;
        // "E" stands for the error.
        QStringList failure;
    };
    const QList<Row> rows = {
        {0,
         {"schedulerList.response(0,reply,null)", "todayList.response(0,reply,null)"},
         {"schedulerList.error(0,reply,null,E)", "todayList.error(0,reply,null,E)"}},
        {1,
         {"schedulerList.response(1,reply,record)", "todayList.response(1,reply,record)"},
         {"schedulerList.error(1,reply,record,E)", "todayList.error(1,reply,record,E)"}},
        {2,
         {"schedulerList.response(2,reply,record)", "todayList.response(2,reply,record)"},
         {"schedulerList.error(2,reply,record,E)", "todayList.error(2,reply,record,E)"}},
        {3,
         {"schedulerList.response(3,reply,record)", "todayList.response(3,reply,record)"},
         {"schedulerList.error(3,reply,record,E)", "todayList.error(3,reply,record,E)"}},
        // A load names no profile: 0; a save and a delete the "id" of their body.
        {10,
         {"configuration.response(10,reply,0)", "startButton.enable", "joinButton.enable"},
         {"configuration.error(10,reply,E)"}},
        {11,
         {"configuration.response(11,reply,7)", "startButton.enable", "joinButton.enable"},
         {"configuration.error(11,reply,E)"}},
        {12,
         {"configuration.response(12,reply,3)", "startButton.enable", "joinButton.enable"},
         {"configuration.error(12,reply,E)"}},
        // The picture's raw bytes, never parsed.
        {20, {"download.complete(2,raw,5)"}, {"download.error(2,raw,5,5)"}},
        {30, {"registration.response(reply)"}, {"registration.error(E)"}},
        {40, {"updateCheck.response(reply)"}, {"updateCheck.error(E)"}},
        // The watchdog flag is cleared before the voice widget hears of 50, not of 60.
        {50, {"audioWidget.response(reply,50,pending=0)"}, {"audioWidget.error(E,50,pending=0)"}},
        {60, {"audioWidget.response(reply,60,pending=1)"}, {"audioWidget.error(E,60,pending=1)"}},
        // A failed offline list passes an empty item, not the reply.
        {61, {"schedulerList.response(61,reply,null)"}, {"schedulerList.error(61,empty,null,E)"}},
        {62, {"waitingLounge.response(62,reply)"}, {"waitingLounge.error(E)"}},
        {99, {}, {}},
    };
    for (const Row& row : rows) {
        for (int error : {0, 1, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("code %1 error %2").arg(row.code).arg(error).toStdString());
            LogCapture log;
            receivers.calls.clear();
            client->emptyRequestQueue();
            client->setAudioInitInfoPending(true);
            // As execution leaves it after a missing connection.
            client->setQueueHeld(error == CommThread::NO_CONNECTION);
            host.dialogs = 0;
            host.dialogAnswers = {1};
            client->onGUIEvent(answered(row.code), error);

            QStringList expected = error == 0 ? row.success : row.failure;
            expected.replaceInStrings(QStringLiteral("E"), QString::number(error));
            EXPECT_EQ(receivers.calls, expected);
            EXPECT_EQ(log.count(QStringLiteral("CommThread::onGUIEvent: Unhandled command code "
                                               "99! Err code: %1")
                                    .arg(error)),
                      row.code == 99 ? 1 : 0);
            EXPECT_FALSE(client->isQueueHeld());
            // Only a missing connection asks the user, never for pictures or the update check;
            // accepted, the request is back at the head.
            const bool asks = error == CommThread::NO_CONNECTION && row.code != 20 && row.code != 40;
            EXPECT_EQ(host.dialogs.load(), asks ? 1 : 0);
            EXPECT_EQ(client->queuedCount(), asks ? 1 : 0);
            if (asks)
                EXPECT_EQ(client->takeNextRequest()->kind, row.code);
        }
    }
}

TEST_F(RoutingTest, AnAbsentReceiverIsSkippedAndTheOthersStillCalled) {
    receivers.absent = {QStringLiteral("schedulerList"), QStringLiteral("startButton")};
    client->onGUIEvent(answered(0), 0);
    client->onGUIEvent(answered(10), 0);
    client->onGUIEvent(answered(61), 2);
    EXPECT_EQ(receivers.calls, (QStringList{"todayList.response(0,reply,null)",
                                            "configuration.response(10,reply,0)",
                                            "joinButton.enable"}));
    // Without any receivers the outcome still releases the hold.
    client->setReceivers(nullptr);
    client->setQueueHeld(true);
    host.windowVisible = false;
    host.exiting = true;
    client->onGUIEvent(answered(10), CommThread::NO_CONNECTION);
    EXPECT_FALSE(client->isQueueHeld());
}

TEST_F(RoutingTest, AcceptedTheFailedRequestRunsBeforeThoseQueuedAfterItCancelledAllWaitQuietly) {
    client->sendRequest(60, XMLItem(), nullptr, false);
    client->sendRequest(61, XMLItem(), nullptr, false);
    client->setQueueHeld(true);
    host.dialogAnswers = {1};
    const QSharedPointer<SessionRequest> failed = answered(10);
    client->onGUIEvent(failed, CommThread::NO_CONNECTION);
    ASSERT_EQ(client->queuedCount(), 3);
    const QSharedPointer<SessionRequest> copy = client->takeNextRequest();
    EXPECT_EQ(copy->kind, 10);
    EXPECT_NE(copy.data(), failed.data());
    EXPECT_EQ(client->takeNextRequest()->kind, 60);

    // A copy that execution already put back gets a second one in front. Cancel keeps the
    // queue: the failed request is tried again after the pause, as for a hidden window, so the
    // program recovers by itself once the service answers.
    client->setRetryPauseForTests(40, 200);
    client->requeueRequest(failed);
    client->setQueueHeld(true);
    host.dialogAnswers = {0};
    client->onGUIEvent(failed, CommThread::NO_CONNECTION);
    EXPECT_EQ(host.dialogs.load(), 2);
    QList<int> kinds;
    while (const QSharedPointer<SessionRequest> next = client->takeNextRequest())
        kinds << next->kind;
    EXPECT_EQ(kinds, (QList<int>{10, 10, 61}));
    EXPECT_EQ(client->nextRetryPause(), 80);
    EXPECT_TRUE(serveUntil([&] { return !client->isQueueHeld(); }, 5000));

    // Not asked again while the service stays away, nor is the quiet attempt's failure routed
    // (its receivers would close the panels each time) ...
    const QStringList routedBefore = receivers.calls;
    client->setQueueHeld(true);
    client->onGUIEvent(failed, CommThread::NO_CONNECTION);
    EXPECT_EQ(host.dialogs.load(), 2);
    EXPECT_EQ(receivers.calls, routedBefore);
    // ... but once it answered, a new failure asks again.
    client->onGUIEvent(answered(61), CommThread::SUCCESS);
    client->setQueueHeld(true);
    host.dialogAnswers = {1};
    client->onGUIEvent(failed, CommThread::NO_CONNECTION);
    EXPECT_EQ(host.dialogs.load(), 3);
}

TEST_F(RoutingTest, WhileQuittingNoDialogAndTheQueueStaysAsItIs) {
    host.exiting = true;
    client->sendRequest(60, XMLItem(), nullptr, false);
    client->setQueueHeld(true);
    client->onGUIEvent(answered(10), CommThread::NO_CONNECTION);
    EXPECT_EQ(host.dialogs.load(), 0);
    EXPECT_EQ(client->queuedCount(), 1);
    EXPECT_FALSE(client->isQueueHeld());
}

TEST_F(RoutingTest, HiddenTheRequestIsTriedAgainAfterAPauseThatGrowsUntilSomethingElseArrives) {
    host.windowVisible = false;
    client->setRetryPauseForTests(40, 200);
    // Every attempt finds no connection until the test lets it through.
    std::atomic<bool> through{false};
    host.lookUp = [&](QSharedPointer<ProxyInfo> p, const QString&) {
        if (!through.load())
            return false;
        p->type = ProxyInfo::PT_DIRECT;
        return true;
    };
    startThread();
    client->requestLoadProfiles();
    client->sendRequest(61, XMLItem(), nullptr, false);
    QList<int> pauses;
    ASSERT_TRUE(serveUntil(
        [&] {
            routeAll();
            if (pauses.isEmpty() || pauses.last() != client->nextRetryPause())
                pauses.append(client->nextRetryPause());
            return pauses.size() >= 4;
        },
        20000));
    // Doubling up to the limit; the request behind it waits meanwhile.
    EXPECT_EQ(pauses, (QList<int>{40, 80, 160, 200}));
    EXPECT_EQ(host.dialogs.load(), 0);
    through = true;
    ASSERT_TRUE(serveUntil(
        [&] {
            routeAll();
            return routed.contains(qMakePair(10, 0)) && routed.contains(qMakePair(61, 0));
        },
        20000));
    // The profiles once, then what was queued after them; the pause starts over.
    QList<QPair<int, int>> successes;
    for (const auto& outcome : routed)
        if (outcome.second == 0)
            successes.append(outcome);
    EXPECT_EQ(successes, (QList<QPair<int, int>>{{10, 0}, {61, 0}}));
    for (const auto& outcome : routed)
        EXPECT_TRUE(outcome.first == 10 || outcome.second == 0);
    EXPECT_EQ(client->nextRetryPause(), 40);
}

} // namespace
