#include "tests/session/sessiontesting.h"

#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <memory>
#include <thread>
#include <vector>

namespace {

class SessionCommunicatorTest : public ::testing::Test {
protected:
    ProxyPoolFolder pool;
    SessionServer server;
};

TEST_F(SessionCommunicatorTest, CreateAndJoinReachRelayAndHearOfEachOther) {
    Member organizer(server);
    organizer.create(server);
    ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated 123456789 0 0"));
    EXPECT_TRUE(organizer.relaying());
    EXPECT_TRUE(organizer.session.organizer);
    const int organizerId = organizer.session.partyId;
    EXPECT_GT(organizerId, 0);
    EXPECT_TRUE(
        server.waitForPacket(organizerId, SessionServer::CONTROL, REQ_INIT_ORGANIZER, 5000));

    Member viewer(server);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    EXPECT_TRUE(viewer.relaying());
    EXPECT_FALSE(viewer.session.organizer);
    const int viewerId = viewer.session.partyId;
    EXPECT_NE(viewerId, organizerId);
    // The SCREEN handshake carried the party id the CONTROL answer gave: one participant holds
    // both.
    EXPECT_TRUE(viewer.bound(server));
    EXPECT_EQ(server.participantIds().size(), 2u);

    ASSERT_TRUE(viewer.listener.waitFor(QStringLiteral("onPartyJoined AB %1").arg(viewerId)));
    EXPECT_TRUE(viewer.listener.has(QStringLiteral("onOrganizerInfo %1 1").arg(organizerId)));
    EXPECT_TRUE(viewer.listener.has(QStringLiteral("onPresenterInfo %1 1").arg(organizerId)));
    EXPECT_TRUE(viewer.listener.has(QStringLiteral("onPartyJoined Org %1 1").arg(organizerId)));
    EXPECT_EQ(viewer.session.organizerId, organizerId);
    EXPECT_EQ(viewer.session.presenterId, organizerId);
    EXPECT_TRUE(organizer.listener.waitFor(QStringLiteral("onPartyJoined AB %1 0").arg(viewerId)));
}

TEST_F(SessionCommunicatorTest, RefusalReportsCodeAndReasonWithBothSocketsClosed) {
    server.refuseNext(1, 7, QStringLiteral("x"));
    Member viewer(server);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinFailed 7 x"));
    EXPECT_TRUE(eventually([&] { return viewer.session.getConnectionState() == 0; }));
    EXPECT_EQ(viewer.session.connector.controlSocket.getSocket(), 0);
    EXPECT_EQ(viewer.session.connector.screenSocket.getSocket(), 0);
    EXPECT_EQ(viewer.session.connector.reasonCode, 7);
    EXPECT_EQ(viewer.session.connector.reason, QStringLiteral("x"));
    EXPECT_EQ(viewer.session.controlChannel.getSocket(), 0);
}

TEST_F(SessionCommunicatorTest, RefusalOfTheSecondAnswerAlsoFailsTheJoin) {
    server.refuseNext(2, 104, QStringLiteral("locked"));
    Member viewer(server);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinFailed 104 locked"));
}

// A socket failure closes both channels (a failure that is not an Exception closes only the
// channel in work); both come back announcing the reconnection, with the party id kept.
TEST_F(SessionCommunicatorTest, LostScreenChannelReconnectsTheSession) {
    Member viewer(server);
    viewer.session.reconnectLimit = 9; // attempts every second
    const int id = viewer.joinBound(server);
    ASSERT_NE(id, 0);
    server.dropChannel(id, SessionServer::SCREEN);
    ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected"));
    EXPECT_TRUE(viewer.listener.has("onConnectionLost"));
    EXPECT_TRUE(viewer.relaying());
    const SessionServer::Participant seen = server.participant(id);
    EXPECT_EQ(seen.reconnects[SessionServer::SCREEN], 1);
    EXPECT_EQ(seen.reconnects[SessionServer::CONTROL], 1);
    EXPECT_EQ(viewer.session.partyId, id);
    EXPECT_EQ(server.participantIds().size(), 1u);
    // The pings queued at the loss are the first packets of the new screen connection.
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::SCREEN, REQ_SCREEN_PING, 5000));
}

TEST_F(SessionCommunicatorTest, ServerPingsAreAnsweredAndSilenceSendsPings) {
    Member viewer(server);
    viewer.session.setPingTimeout(1);
    viewer.session.setMaxIdleParticipantTime(30);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    const int id = viewer.session.partyId;
    QByteArray ping(1, char(REQ_CONTROL_PING));
    ping.append("20260101120000").append('\0');
    ASSERT_TRUE(server.inject(id, SessionServer::CONTROL, ping));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::CONTROL, RESP_CONTROL_PONG, 5000));
    QByteArray screenPing(1, char(REQ_SCREEN_PING));
    ASSERT_TRUE(server.inject(id, SessionServer::SCREEN, screenPing));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::SCREEN, RESP_SCREEN_PONG, 5000));
    // Quiet for more than the ping time-out: pings go out on both channels.
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::CONTROL, REQ_CONTROL_PING, 5000));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::SCREEN, REQ_SCREEN_PING, 5000));
    // The relay threads see the answered ping with its rewritten code.
    bool sawPong = false;
    for (int i = 0; i < 100 && !sawPong; ++i) {
        QSharedPointer<PData> packet;
        if (viewer.session.receiveControl(packet) > 0 && packet->data.items[0] == RESP_CONTROL_PONG)
            sawPong = true;
    }
    EXPECT_TRUE(sawPong);
}

TEST_F(SessionCommunicatorTest, QueuedPacketLeavesWithoutWaitingOutTheSelect) {
    Member viewer(server);
    // A wait far longer than the test's patience: only the wake can bring the packet out.
    viewer.session.setRelayWaitForTests(60000);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    const int id = viewer.session.partyId;
    // The join's notices have arrived and been read: the loop waits on quiet sockets.
    ASSERT_TRUE(viewer.listener.waitFor(QStringLiteral("onPartyJoined AB %1").arg(id)));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    QByteArray poll(1, char(REQ_MOUSE_INFO));
    poll.append(char(1));
    viewer.session.controlChannel.send(QSharedPointer<PData>::create(
        reinterpret_cast<const unsigned char*>(poll.constData()), poll.size()));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::CONTROL, REQ_MOUSE_INFO, 20000));
    viewer.session.screenChannel.send(
        QSharedPointer<PData>::create(static_cast<unsigned char>(REQ_SCREEN_PING)));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::SCREEN, REQ_SCREEN_PING, 20000));

    // A state moved by another thread ends the wait as well: the leave is confirmed.
    viewer.session.leaveSession();
    EXPECT_TRUE(viewer.listener.waitFor("onSessionLeft", 20000));
}

// While a relay reads the screen channel itself, the session thread's duties for it stay: a
// server ping is answered, screen packets keep the connection from counting as quiet (no pings
// go out while they come), and a lost screen connection reconnects the session, the relay
// hearing of it first on the new one. Given back, the channel is read by the session thread.
TEST_F(SessionCommunicatorTest, AScreenChannelItsRelayReadsKeepsPingsIdleClockAndReconnects) {
    Member viewer(server);
    viewer.session.setPingTimeout(1);
    viewer.session.setMaxIdleParticipantTime(30);
    viewer.session.reconnectLimit = 9;
    const int id = viewer.joinBound(server);
    ASSERT_NE(id, 0);
    SessionChannel& screen = viewer.session.screenChannel;

    std::mutex lock;
    std::vector<unsigned char> codes;
    std::atomic<bool> stop{false};
    std::thread relay([&] {
        screen.setReceiverReads(true);
        while (!stop.load()) {
            QSharedPointer<PData> packet;
            if (viewer.session.receiveScreen(packet, 100) > 0) {
                std::lock_guard<std::mutex> guard(lock);
                codes.push_back(packet->data.items[0]);
            }
        }
        screen.setReceiverReads(false);
    });
    const auto relayGot = [&](unsigned char code) {
        return eventually([&] {
            std::lock_guard<std::mutex> guard(lock);
            return std::find(codes.begin(), codes.end(), code) != codes.end();
        });
    };
    ASSERT_TRUE(eventually([&] { return !screen.readBySession(); }));

    QByteArray ping(1, char(REQ_SCREEN_PING));
    ping.append("20260101120000").append('\0');
    ASSERT_TRUE(server.inject(id, SessionServer::SCREEN, ping));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::SCREEN, RESP_SCREEN_PONG, 5000));
    EXPECT_TRUE(relayGot(RESP_SCREEN_PONG)) << "the relay sees the answered ping";

    // Screen packets every 300 ms for over two ping time-outs: the connection is not quiet.
    const QByteArray info(8, char(RESP_SCREEN_INFO));
    const auto controlPings = [&] {
        int count = 0;
        for (const SessionServer::Packet& packet : server.participant(id).received)
            if (packet.channel == SessionServer::CONTROL && !packet.bytes.isEmpty() &&
                static_cast<unsigned char>(packet.bytes.at(0)) == REQ_CONTROL_PING)
                ++count;
        return count;
    };
    const int pingsBefore = controlPings();
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(server.inject(id, SessionServer::SCREEN, info));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(controlPings(), pingsBefore) << "a ping went out while screen packets came";
    EXPECT_TRUE(relayGot(RESP_SCREEN_INFO));

    server.dropChannel(id, SessionServer::SCREEN);
    ASSERT_TRUE(viewer.listener.waitFor("onConnectionLost"));
    ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected", 10000));
    EXPECT_TRUE(relayGot(CHANNEL_RECONNECTED));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::SCREEN, REQ_SCREEN_PING, 5000))
        << "the pings queued at the loss went out on the new connection";

    stop = true;
    relay.join();
    EXPECT_TRUE(screen.readBySession());
    ASSERT_TRUE(server.inject(id, SessionServer::SCREEN, ping));
    EXPECT_TRUE(eventually([&] {
        QSharedPointer<PData> packet;
        return viewer.session.receiveScreen(packet, 100) > 0 &&
               packet->data.items[0] == RESP_SCREEN_PONG;
    }));
}

TEST_F(SessionCommunicatorTest, SilenceGivesTheConnectionUpAndReconnects) {
    server.setAnswerPings(false);
    Member viewer(server);
    viewer.session.setPingTimeout(1);
    viewer.session.setMaxIdleParticipantTime(2);
    viewer.session.reconnectLimit = 9;
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    ASSERT_TRUE(viewer.listener.waitFor("onConnectionLost", 10000));
    ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected", 10000));
    const SessionServer::Participant seen = server.participant(viewer.session.partyId);
    EXPECT_EQ(seen.reconnects[SessionServer::CONTROL], 1);
    EXPECT_EQ(seen.reconnects[SessionServer::SCREEN], 1);
}

TEST_F(SessionCommunicatorTest, ReconnectGivesUpWhenTheTimeIsOver) {
    auto gone = std::make_unique<SessionServer>();
    Member viewer(*gone);
    viewer.session.reconnectLimit = 1;
    viewer.join(*gone);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    gone.reset();
    ASSERT_TRUE(viewer.listener.waitFor("onReconnectFailed 151 Max reconnects reached", 15000));
    EXPECT_TRUE(eventually([&] { return viewer.session.getConnectionState() == 0; }));
}

// The pause between reconnect attempts is a tenth of the maximum reconnect time, at least one
// second and at most ten. A refusal the server may lift (101) waits one pause and tries again.
TEST_F(SessionCommunicatorTest, RefusedReconnectWaitsOnePauseAndTriesAgain) {
    struct Case {
        int limit;
        int pauseMs;
    };
    for (const Case& c : {Case{9, 1000}, Case{25, 2000}}) {
        SCOPED_TRACE(c.limit);
        SessionServer local;
        Member viewer(local);
        viewer.session.reconnectLimit = c.limit;
        const int id = viewer.joinBound(local);
        ASSERT_NE(id, 0);
        const int before = local.handshakes();
        local.refuseNext(1, 101, QStringLiteral("later"));
        const int refusals = local.refusals();
        LogCapture log;
        const auto lost = std::chrono::steady_clock::now();
        local.dropChannel(id, SessionServer::SCREEN);
        ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected", 30000));
        const auto waited = std::chrono::steady_clock::now() - lost;
        // The pause the reconnect chose, exactly; the time taken shows it was kept. A loaded
        // machine stretches the connects around the pause, so the upper bound only catches a
        // pause far beyond the one chosen.
        EXPECT_EQ(log.count(QStringLiteral("every %1 millis").arg(c.pauseMs)), 1);
        EXPECT_GE(waited, std::chrono::milliseconds(c.pauseMs));
        EXPECT_LT(waited, std::chrono::milliseconds(c.pauseMs + 8000));
        // One refused attempt, then one retry after the pause, which completes one handshake per
        // channel (the channels connect one after the other, so the refused attempt completes
        // none).
        EXPECT_EQ(local.refusals() - refusals, 1);
        EXPECT_EQ(local.handshakes() - before, 2);
        EXPECT_FALSE(viewer.listener.has("onReconnectFailed"));
        EXPECT_TRUE(viewer.relaying());
    }
}

TEST_F(SessionCommunicatorTest, ReconnectRefusedForGoodEndsAtOnce) {
    Member viewer(server);
    viewer.session.reconnectLimit = 9;
    const int id = viewer.joinBound(server);
    ASSERT_NE(id, 0);
    server.refuseNext(1, 104, QStringLiteral("locked"));
    server.dropChannel(id, SessionServer::SCREEN);
    ASSERT_TRUE(viewer.listener.waitFor("onReconnectFailed 104 locked"));
    EXPECT_TRUE(eventually([&] { return viewer.session.getConnectionState() == 0; }));
    EXPECT_EQ(viewer.session.controlChannel.getSocket(), 0);
    EXPECT_EQ(viewer.session.screenChannel.getSocket(), 0);
    const int handshakes = server.handshakes();
    // Longer than one pause: no further attempt comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(server.handshakes(), handshakes);
    EXPECT_FALSE(viewer.listener.has("onSessionReconnected"));
}

// A participant who leaves while the connection is being won back is idle once told it left, so
// the same communicator can join again.
TEST_F(SessionCommunicatorTest, LeavingWhileReconnectingEndsIdle) {
    Member viewer(server);
    viewer.session.reconnectLimit = 25;
    const int id = viewer.joinBound(server);
    ASSERT_NE(id, 0);
    server.refuseNext(1, 101, QStringLiteral("later"));
    const int refusals = server.refusals();
    server.dropChannel(id, SessionServer::SCREEN);
    ASSERT_TRUE(viewer.listener.waitFor("onConnectionLost"));
    // The refused return has begun its pause.
    ASSERT_TRUE(eventually([&] { return server.refusals() > refusals; }));
    viewer.session.leaveSession();
    ASSERT_TRUE(viewer.listener.waitFor("onSessionLeft", 10000));
    EXPECT_EQ(viewer.session.getConnectionState(), 0);
    EXPECT_EQ(viewer.session.controlChannel.getSocket(), 0);
    EXPECT_EQ(viewer.session.screenChannel.getSocket(), 0);
    EXPECT_FALSE(viewer.listener.has("onSessionReconnected"));
}

TEST_F(SessionCommunicatorTest, RefusedCreateAsksForAnotherServer) {
    server.refuseNext(1, 7, QStringLiteral("busy"));
    Member organizer(server);
    organizer.create(server);
    ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated"));
    EXPECT_EQ(organizer.session.attempts(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(organizer.listener.has("onServerUnreachable"));
    EXPECT_TRUE(organizer.relaying());
}

// Also when the server notices the old connection's end only after the participant is back (as a
// loaded one may): the return is announced all the same.
TEST_F(SessionCommunicatorTest, ReturningParticipantIsAnnouncedToTheOthers) {
    for (const bool noticedLate : {false, true}) {
        SCOPED_TRACE(noticedLate);
        SessionServer local;
        Member organizer(local);
        organizer.create(local);
        ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated"));
        Member viewer(local);
        viewer.session.reconnectLimit = 9;
        const int id = viewer.joinBound(local);
        ASSERT_NE(id, 0);
        local.holdChannelLosses(noticedLate);
        local.dropChannel(id, SessionServer::SCREEN);
        ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected"));
        // With the rights it announced in its handshake.
        EXPECT_TRUE(organizer.listener.waitFor(
            QStringLiteral("onPartyReconnected AB %1 0 <features can_presenter=\"yes\" "
                           "can_organizer=\"yes\" can_remote_control=\"yes\"")
                .arg(id)));
        local.holdChannelLosses(false);
    }
}

// On a loaded server the old relay may see its channel end only after the participant is back:
// what is sent to it then must still reach it, and the others hear of no loss.
TEST_F(SessionCommunicatorTest, ALossTheServerNoticesAfterTheReturnKeepsTheNewChannel) {
    Member organizer(server);
    organizer.create(server);
    ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated"));
    Member viewer(server);
    viewer.session.reconnectLimit = 9;
    const int id = viewer.joinBound(server);
    ASSERT_NE(id, 0);
    const int losses = server.channelLosses();
    server.holdChannelLosses(true);
    server.dropChannel(id, SessionServer::CONTROL);
    ASSERT_TRUE(viewer.listener.waitFor("onSessionReconnected"));
    server.holdChannelLosses(false);
    // Both old channels end: the dropped one, and the screen one the reconnection replaced.
    ASSERT_TRUE(eventually([&] { return server.channelLosses() >= losses + 2; }));
    EXPECT_TRUE(server.participant(id).connected[SessionServer::CONTROL]);
    QByteArray ping(1, char(REQ_CONTROL_PING));
    ping.append("20260101120000").append('\0');
    ASSERT_TRUE(server.inject(id, SessionServer::CONTROL, ping));
    EXPECT_TRUE(server.waitForPacket(id, SessionServer::CONTROL, RESP_CONTROL_PONG, 5000));
    EXPECT_FALSE(organizer.listener.has("onPartyDisconnected"));
}

// A participant's connection can be over before the server ends its channel: the channel is
// ended quietly, whether the server drops it, replaces the session or stops.
TEST_F(SessionCommunicatorTest, AChannelWhoseConnectionIsAlreadyOverEndsWithoutAnError) {
    auto local = std::make_unique<SessionServer>();
    Member viewer(*local);
    viewer.session.reconnectLimit = 9;
    const int id = viewer.joinBound(*local);
    ASSERT_NE(id, 0);
    // The dropped channel stays bound while its loss is held; the refused return waits a pause.
    local->holdChannelLosses(true);
    local->refuseNext(1, 101, QStringLiteral("later"));
    local->dropChannel(id, SessionServer::CONTROL);
    // The refusal came on a new connection, so the viewer has closed the dropped one by then.
    ASSERT_TRUE(eventually([&] { return local->refusals() == 1; }));
    EXPECT_NO_THROW(local->dropChannel(id, SessionServer::CONTROL));
    EXPECT_NO_THROW(local->setSession(QStringLiteral("987654321"), 4712, QString()));
    EXPECT_NO_THROW(local.reset());
}

TEST_F(SessionCommunicatorTest, LeaveCompletesWithTheServersConfirmation) {
    Member organizer(server);
    organizer.create(server);
    ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated"));
    Member viewer(server);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    const int viewerId = viewer.session.partyId;
    viewer.session.leaveSession();
    ASSERT_TRUE(viewer.listener.waitFor("onSessionLeft"));
    EXPECT_EQ(viewer.session.getConnectionState(), 0);
    EXPECT_EQ(viewer.session.controlChannel.getSocket(), 0);
    EXPECT_TRUE(organizer.listener.waitFor(QStringLiteral("onPartyLeft AB %1").arg(viewerId)));
}

TEST_F(SessionCommunicatorTest, EndReachesEveryParticipant) {
    Member organizer(server);
    organizer.create(server);
    ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated"));
    Member viewer(server);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    organizer.session.endSession();
    EXPECT_TRUE(organizer.listener.waitFor("onSessionEnded"));
    EXPECT_TRUE(viewer.listener.waitFor("onSessionEnded"));
    EXPECT_TRUE(organizer.listener.waitFor("onSessionLeft"));
    EXPECT_TRUE(viewer.listener.waitFor("onSessionLeft"));
}

TEST_F(SessionCommunicatorTest, DroppedParticipantIsReportedAndKeptForItsReconnect) {
    server.setReconnectWindow(1);
    Member organizer(server);
    organizer.create(server);
    ASSERT_TRUE(organizer.listener.waitFor("onSessionCreated"));
    auto viewer = std::make_unique<Member>(server);
    viewer->join(server);
    ASSERT_TRUE(viewer->listener.waitFor("onJoinSuccess"));
    const int id = viewer->session.partyId;
    viewer.reset(); // stops the thread: both channels close without a leave
    EXPECT_TRUE(organizer.listener.waitFor(QStringLiteral("onPartyDisconnected AB %1").arg(id)));
    EXPECT_TRUE(organizer.listener.waitFor(QStringLiteral("onPartyLeft AB %1").arg(id), 5000));
}

TEST_F(SessionCommunicatorTest, StoppingTheThreadReturnsWhileConnectedOrReconnecting) {
    {
        Member viewer(server);
        viewer.join(server);
        ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
        const auto start = std::chrono::steady_clock::now();
        viewer.session.stop(true);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(viewer.session.controlChannel.getSocket(), 0);
        EXPECT_EQ(viewer.session.screenChannel.getSocket(), 0);
    }
    // The failed reconnect is logged before the pause between attempts (10 s here); the stop
    // comes after that line, so it meets the pause itself.
    LogCapture log;
    auto gone = std::make_unique<SessionServer>();
    Member viewer(*gone);
    viewer.join(*gone);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    gone.reset();
    ASSERT_TRUE(viewer.listener.waitFor("onConnectionLost"));
    ASSERT_TRUE(eventually(
        [&] { return log.contains("SessionCommunicator::onReconnectSession: Exception"); }));
    EXPECT_EQ(viewer.session.getConnectionState(), SessionCommunicator::CS_RECONNECTING);
    const auto start = std::chrono::steady_clock::now();
    viewer.session.stop(true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(SessionCommunicatorTest, AStopEndsTheRelayLoopsWaitOnQuietSockets) {
    Member viewer(server);
    // A wait far longer than the test's patience, and no keep-alive or idle deadline to end it
    // sooner: only the stop's own wake can end it.
    viewer.session.setRelayWaitForTests(3600 * 1000);
    viewer.session.setMaxIdleParticipantTime(0);
    viewer.join(server);
    ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
    const int id = viewer.session.partyId;
    ASSERT_TRUE(viewer.listener.waitFor(QStringLiteral("onPartyJoined AB %1").arg(id)));
    // The join's packets are read: the loop now waits on quiet sockets.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::thread stopper([&] { viewer.session.stop(true); });
    const bool ended = eventually(
        [&] { return viewer.session.getState() == Thread::StateFinished; }, 30000);
    if (!ended) // a queued packet wakes the loop, so that a failed run still ends
        viewer.session.screenChannel.send(
            QSharedPointer<PData>::create(static_cast<unsigned char>(REQ_SCREEN_PING)));
    stopper.join();
    EXPECT_TRUE(ended);
}

TEST_F(SessionCommunicatorTest, NullListenerIsNeverCalled) {
    Member viewer(server);
    viewer.session.setEventListener(nullptr);
    viewer.join(server);
    EXPECT_TRUE(viewer.relaying());
    viewer.session.leaveSession();
    EXPECT_TRUE(eventually([&] { return viewer.session.getConnectionState() == 0; }));
}

} // namespace
