// Module messages, the presenter switch, moderation and the server switch between real sessions
// through the loopback session server.
#include "tests/session/sessiontesting.h"

#include "runtime/text.h"
#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace {

QByteArray idText(int id) {
    return QByteArray::number(id) + QByteArray(1, '\0');
}

// A presenter (the organizer, "Org") and two viewers ("V1", "V2"), all bound on the server.
class SessionModerationLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        presenter.create(server);
        ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated"));
        ASSERT_TRUE(presenter.bound(server));
        join(viewer1, QStringLiteral("V1"));
        join(viewer2, QStringLiteral("V2"));
        ASSERT_FALSE(HasFailure());
        p = presenter.id();
        v1 = viewer1.id();
        v2 = viewer2.id();
        ASSERT_TRUE(presenter.listener.waitFor(QStringLiteral("onPartyJoined V2 %1").arg(v2)));
        ASSERT_TRUE(viewer1.listener.waitFor(QStringLiteral("onPartyJoined V2 %1").arg(v2)));
    }
    void join(Member& viewer, const QString& name) {
        viewer.join(server, name);
        ASSERT_TRUE(viewer.listener.waitFor("onJoinSuccess"));
        ASSERT_TRUE(viewer.bound(server));
    }

    ProxyPoolFolder pool;
    SessionServer server;
    Member presenter{server};
    Member viewer1{server};
    Member viewer2{server};
    int p = 0, v1 = 0, v2 = 0;
};

TEST_F(SessionModerationLoopbackTest, ModuleMessagesCrossBetweenPresenterAndViewers) {
    Array<int, int> viewers;
    viewers.append(v1);
    viewers.append(v2);
    const unsigned char hi[] = {'h', 'i'};
    presenter.session.sendModuleMessage(MM_CHAT_DATA_SEND, viewers, hi, 2);
    const QByteArray golden = QByteArray("\x28\x3d", 2) + idText(p) + idText(v1) + idText(v2) +
                              QByteArray(1, '\0') + "hi";
    EXPECT_EQ(viewer1.next(CMD_MODULE_MESSAGE), golden);
    EXPECT_EQ(viewer2.next(CMD_MODULE_MESSAGE), golden);
    EXPECT_TRUE(viewer1.listener.has(QStringLiteral("onModuleMessage %1 61 2").arg(p)));
    EXPECT_TRUE(viewer2.listener.has(QStringLiteral("onModuleMessage %1 61 2").arg(p)));

    // Back to the presenter, once from each viewer; a system code reaches the listener too.
    const unsigned char x[] = {'x'};
    viewer2.session.sendModuleMessage(MM_CLIPBOARD_DATA, p, x, 1);
    viewer1.session.sendModuleMessage(REQ_MOUSE_CURSOR, p, x, 1);
    EXPECT_TRUE(presenter.listener.waitFor(QStringLiteral("onModuleMessage %1 20 1").arg(v2)));
    EXPECT_TRUE(presenter.listener.waitFor(QStringLiteral("onSysModuleMessage %1 224 1").arg(v1)));

    // A viewer that writes another's id as sender is stamped with its own by the server.
    viewer1.queue(QByteArray("\x28\x3e", 2) + idText(v2) + idText(p) + QByteArray(1, '\0'));
    EXPECT_TRUE(presenter.listener.waitFor(QStringLiteral("onModuleMessage %1 62 0").arg(v1)));
    EXPECT_FALSE(presenter.listener.has(QStringLiteral("onModuleMessage %1 62").arg(v2)));

    // A malformed envelope goes no further than the server.
    viewer1.queue(QByteArray("\x28\x3d"
                             "12",
                             4));
    EXPECT_TRUE(eventually([&] { return server.droppedModuleMessages() == 1; }));
}

TEST_F(SessionModerationLoopbackTest, PresenterRoleMovesToAViewerThatAccepts) {
    LogCapture log;
    presenter.session.sendBecomePresenterRequest(v1, true);
    ASSERT_TRUE(viewer1.listener.waitFor(QStringLiteral("onAskBecomePresenter %1 Org 1").arg(p)));

    // Another viewer's answer does not count for the one asked.
    viewer2.session.sendModuleMessage(RESP_BECOME_PRESENTER_OK, p, nullptr, 0);
    EXPECT_TRUE(eventually([&] {
        return log.contains(
            QStringLiteral("SessionCommunicator::onBecomePresenterOK: message from %1 dropped")
                .arg(v2));
    }));
    EXPECT_FALSE(presenter.listener.has("onBecomePresenterOK"));
    EXPECT_EQ(presenter.session.becomePresenterTargetId, v1);

    viewer1.session.sendBecomePresenterOK();
    ASSERT_TRUE(presenter.listener.waitFor("onBecomePresenterOK"));
    EXPECT_EQ(presenter.session.becomePresenterTargetId, 0);

    // The role change through the server, as the controllers drive it.
    presenter.session.sendStopPresenterRequest();
    ASSERT_TRUE(presenter.listener.waitFor("onReqStopPresenter"));
    presenter.session.sendStopPresenterOK();
    ASSERT_TRUE(presenter.listener.waitFor("onRespStopPresenterOK"));
    presenter.session.sendStartPresenterRequest(v1);
    ASSERT_TRUE(viewer1.listener.waitFor("onReqStartPresenter"));
    viewer1.session.sendStartPresenterOK();
    ASSERT_TRUE(presenter.listener.waitFor("onRespStartPresenterOK"));
    EXPECT_TRUE(viewer2.listener.waitFor(QStringLiteral("onPresenterInfo %1 1").arg(v1)));
    EXPECT_TRUE(eventually([&] { return viewer2.session.presenterId == v1; }));
    EXPECT_EQ(server.presenter(), v1);
}

// The old presenter never answers the pull it had, the role moves, and every viewer then waits
// for the new presenter: the pulls made meanwhile (the old presenter's own among them, made as
// its viewer side starts) reach it as one full-screen pull, whose answer every waiting viewer gets,
// and the pulls after it flow as before. Then the role goes back the same way.
TEST_F(SessionModerationLoopbackTest, AfterARoleChangeEveryWaitingViewerPullsTheNewPresenter) {
    // The exchange as the controllers drive it.
    const auto moveRole = [&](Member& from, Member& to, int toId,
                              const std::function<void()>& whileNobodyPresents) {
        const int stops = from.listener.count("onReqStopPresenter");
        from.session.sendStopPresenterRequest();
        ASSERT_TRUE(from.listener.waitFor("onReqStopPresenter", 10000, stops + 1));
        const int stopped = from.listener.count("onRespStopPresenterOK");
        from.session.sendStopPresenterOK();
        ASSERT_TRUE(from.listener.waitFor("onRespStopPresenterOK", 10000, stopped + 1));
        ASSERT_TRUE(eventually([&] { return server.presenter() == 0; }));
        whileNobodyPresents();
        const int starts = to.listener.count("onReqStartPresenter");
        from.session.sendStartPresenterRequest(toId);
        ASSERT_TRUE(to.listener.waitFor("onReqStartPresenter", 10000, starts + 1));
        const int started = from.listener.count("onRespStartPresenterOK");
        to.session.sendStartPresenterOK();
        ASSERT_TRUE(from.listener.waitFor("onRespStartPresenterOK", 10000, started + 1));
        ASSERT_TRUE(eventually([&] { return server.presenter() == toId; }));
    };
    // V1 pulls from the organizer, who never answers: it is about to hand the role over.
    viewer1.queue(QByteArray("\xe3\x05", 2), true);
    EXPECT_EQ(presenter.next(REQ_SCREEN_UPDATES, true), QByteArray("\xe3\x05", 2));
    // The organizer's own viewer side starts before its stop: its pull waits.
    presenter.queue(QByteArray("\xe2\x01", 2), true);
    ASSERT_TRUE(server.waitForPacket(p, SessionServer::SCREEN, REQ_FULL_SCREEN, 5000));
    ASSERT_NO_FATAL_FAILURE(moveRole(presenter, viewer1, v1, [&] {
        viewer2.queue(QByteArray("\xe3\x09", 2), true);
        ASSERT_TRUE(server.waitForPacket(v2, SessionServer::SCREEN, REQ_SCREEN_UPDATES, 5000));
    }));
    // One full-screen pull for everybody reaches V1; its answer reaches the organizer and V2,
    // not V1 itself.
    const QByteArray first = viewer1.next(REQ_FULL_SCREEN, true);
    ASSERT_EQ(first.size(), 2);
    const QByteArray info = QByteArray(1, char(RESP_SCREEN_INFO)) + first[1] + QByteArray(6, '\1');
    const QByteArray data = QByteArray(1, char(RESP_SCREEN_DATA_START_END)) + first[1] + "boxes";
    viewer1.queue(info, true);
    viewer1.queue(data, true);
    for (Member* viewer : {&presenter, &viewer2}) {
        EXPECT_EQ(viewer->next(RESP_SCREEN_INFO, true), info);
        EXPECT_EQ(viewer->next(RESP_SCREEN_DATA_START_END, true), data);
    }
    EXPECT_TRUE(viewer1.next(RESP_SCREEN_INFO, true, 300).isEmpty());
    // The next pull goes straight to the new presenter.
    viewer2.queue(QByteArray("\xe3\x0a", 2), true);
    EXPECT_EQ(viewer1.next(REQ_SCREEN_UPDATES, true), QByteArray("\xe3\x0a", 2));

    // And back: the organizer presents again and V1's pull, left unanswered, reaches it.
    viewer2.queue(QByteArray("\xe3\x0b", 2), true);
    ASSERT_NO_FATAL_FAILURE(moveRole(viewer1, presenter, p, [&] {
        viewer1.queue(QByteArray("\xe2\x02", 2), true);
        ASSERT_TRUE(server.waitForPacket(v1, SessionServer::SCREEN, REQ_FULL_SCREEN, 5000));
    }));
    const QByteArray back = presenter.next(REQ_FULL_SCREEN, true);
    ASSERT_EQ(back.size(), 2);
    const QByteArray again = QByteArray(1, char(RESP_SCREEN_DATA_START_END)) + back[1] + "again";
    presenter.queue(again, true);
    for (Member* viewer : {&viewer1, &viewer2})
        EXPECT_EQ(viewer->next(RESP_SCREEN_DATA_START_END, true), again);
}

// A presenter who leaves, or whose control channel drops, leaves its viewers a pause of kind "2"
// (nobody presents) with the server's text; after a leave the viewers' pulls wait for whoever
// presents next.
TEST_F(SessionModerationLoopbackTest, ThePresentersViewersArePausedWithNoPresenterWhenItGoes) {
    const QByteArray notice =
        QByteArray("\xee\x04"
                   "2",
                   3) +
        Text::encode(QStringLiteral("The presenter has left the session.")).toLatin1() +
        QByteArray(1, '\0');
    const struct {
        const char* what;
        bool leaves;
    } cases[] = {{"control channel drops", false}, {"leaves", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer1.queue(QByteArray("\xe3\x04", 2), true);
        ASSERT_EQ(presenter.next(REQ_SCREEN_UPDATES, true), QByteArray("\xe3\x04", 2));
        presenter.session.reconnectLimit = 9; // attempts every second
        if (c.leaves)
            presenter.session.leaveSession();
        else
            server.dropChannel(p, 0);
        EXPECT_EQ(viewer1.next(RESP_SCREEN_PAUSE, true), notice);
        // V2 never pulled: it is not of the screen exchange and hears nothing on its screen.
        EXPECT_TRUE(viewer2.next(RESP_SCREEN_PAUSE, true, 300).isEmpty());
        if (!c.leaves) {
            // Back in time, it presents on; the outstanding pull is its to answer again.
            ASSERT_TRUE(presenter.listener.waitFor("onSessionReconnected"));
            ASSERT_TRUE(presenter.bound(server));
            ASSERT_TRUE(eventually([&] { return server.presenter() == p; }));
            presenter.queue(QByteArray("\xee\x04"
                                       "0\0",
                                       4),
                            true);
            EXPECT_FALSE(viewer1.next(RESP_SCREEN_PAUSE, true).isEmpty());
        }
    }
    ASSERT_TRUE(eventually([&] { return server.presenter() == 0; }));
    // With nobody to stop, the server confirms a stop request itself.
    viewer1.session.sendStopPresenterRequest();
    EXPECT_TRUE(viewer1.listener.waitFor("onRespStopPresenterOK"));
    // V1 takes the role by the start exchange: V2's pull made meanwhile reaches it.
    viewer2.queue(QByteArray("\xe3\x06", 2), true);
    ASSERT_TRUE(server.waitForPacket(v2, SessionServer::SCREEN, REQ_SCREEN_UPDATES, 5000));
    viewer2.session.sendStartPresenterRequest(v1);
    ASSERT_TRUE(viewer1.listener.waitFor("onReqStartPresenter"));
    viewer1.session.sendStartPresenterOK();
    EXPECT_EQ(viewer1.next(REQ_FULL_SCREEN, true), QByteArray("\xe2\x06", 2));
    EXPECT_EQ(server.presenter(), v1);
}

TEST_F(SessionModerationLoopbackTest, ViewerRefusesAndTheAskerWithdrawsAnother) {
    presenter.session.sendBecomePresenterRequest(v1, false);
    ASSERT_TRUE(viewer1.listener.waitFor(QStringLiteral("onAskBecomePresenter %1 Org 0").arg(p)));
    viewer1.session.sendBecomePresenterDenied(2, "Deny");
    ASSERT_TRUE(presenter.listener.waitFor("onBecomePresenterDenied 2 Deny"));

    presenter.session.sendBecomePresenterRequest(v2, false);
    ASSERT_TRUE(viewer2.listener.waitFor("onAskBecomePresenter"));
    presenter.session.cancelBecomePresenterRequest();
    ASSERT_TRUE(viewer2.listener.waitFor("onCancelBecomePresenter"));
    EXPECT_EQ(viewer2.session.becomePresenterSenderId, 0);
}

TEST_F(SessionModerationLoopbackTest, OrganizerLocksAndUnlocksTheSession) {
    presenter.session.lockSession();
    EXPECT_TRUE(presenter.session.sessionLocked);
    EXPECT_TRUE(
        eventually([&] { return viewer1.session.sessionLocked && viewer2.session.sessionLocked; }));
    EXPECT_TRUE(server.isLocked());
    presenter.session.unlockSession();
    EXPECT_TRUE(eventually(
        [&] { return !viewer1.session.sessionLocked && !viewer2.session.sessionLocked; }));
    EXPECT_FALSE(server.isLocked());

    // A viewer's request changes only its own flag.
    viewer1.session.lockSession();
    ASSERT_TRUE(server.waitForPacket(v1, SessionServer::CONTROL, REQ_LOCK_SESSION, 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(server.isLocked());
    EXPECT_FALSE(viewer2.session.sessionLocked);
}

// The server's refusals a joiner reads as the join's failure with the server's reason, before it
// is admitted: nobody hears of a participant that never was.
TEST_F(SessionModerationLoopbackTest, ALockedSessionAndAWrongPasswordRefuseTheJoinBeforeAdmission) {
    const struct {
        const char* what;
        std::function<void()> before;
        QString password;
        QString failure;
    } cases[] = {
        {"locked", [&] { presenter.session.lockSession(); }, QString(),
         QStringLiteral("onJoinFailed %1 The session is locked.").arg(SessionServer::kLocked)},
        {"wrong password",
         [&] {
             presenter.session.unlockSession();
             server.setSessionPassword(QStringLiteral("right"));
         },
         QStringLiteral("wrong"),
         QStringLiteral("onJoinFailed %1 Wrong session password.")
             .arg(SessionServer::kWrongPassword)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        ASSERT_TRUE(
            eventually([&] { return server.isLocked() == (c.failure.contains("locked")); }));
        Member late(server);
        late.session.joinSession(QString(), server.sessionKey(), c.password, QStringLiteral("Late"),
                                 false);
        EXPECT_TRUE(late.listener.waitFor(c.failure))
            << late.listener.calls().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(server.participantIds().size(), 3u);
        EXPECT_FALSE(presenter.listener.has("onPartyJoined Late"));
    }
    // The right password still gets in.
    Member right(server);
    right.session.joinSession(QString(), server.sessionKey(), QStringLiteral("right"),
                              QStringLiteral("Right"), false);
    EXPECT_TRUE(right.listener.waitFor("onJoinSuccess"));
    EXPECT_FALSE(presenter.listener.has("onPartyJoined Late"));
}

TEST_F(SessionModerationLoopbackTest, OrganizerDisconnectsAViewer) {
    // Not a viewer's right.
    viewer2.session.disconnectViewer(v1);
    ASSERT_TRUE(server.waitForPacket(v2, SessionServer::CONTROL, REQ_DISCONNECT_VIEWER, 5000));

    presenter.session.disconnectViewer(v1);
    ASSERT_TRUE(viewer1.listener.waitFor("onDisconnectedByPresenter"));
    ASSERT_TRUE(viewer1.listener.waitFor("onSessionLeft"));
    EXPECT_EQ(viewer1.listener.count("onDisconnectedByPresenter"), 1);
    EXPECT_TRUE(eventually([&] { return viewer1.session.getConnectionState() == 0; }));
    EXPECT_TRUE(presenter.listener.waitFor(QStringLiteral("onPartyLeft V1 %1").arg(v1)));
    EXPECT_TRUE(viewer2.listener.waitFor(QStringLiteral("onPartyLeft V1 %1").arg(v1)));
    EXPECT_EQ(viewer2.session.getConnectionState(), SessionCommunicator::CS_RELAY);
    EXPECT_FALSE(viewer2.listener.has("onDisconnectedByPresenter"));
}

TEST_F(SessionModerationLoopbackTest, OrganizerRoleMovesToAViewer) {
    presenter.session.sendSwitchOrganizer(v1);
    ASSERT_TRUE(viewer1.listener.waitFor("onBecomeOrganizer"));
    EXPECT_TRUE(viewer1.session.organizer);
    EXPECT_TRUE(viewer2.listener.waitFor(QStringLiteral("onOrganizerInfo %1 1").arg(v1)));
    EXPECT_TRUE(eventually([&] { return viewer2.session.organizerId == v1; }));
    EXPECT_FALSE(viewer2.listener.has("onBecomeOrganizer"));

    // The new organizer moderates; the presenter still presents.
    viewer1.session.lockSession();
    EXPECT_TRUE(eventually([&] { return viewer2.session.sessionLocked.load(); }));
    EXPECT_EQ(server.presenter(), p);
}

TEST_F(SessionModerationLoopbackTest, FlushGoesToThePresenterAndItsAnswersBack) {
    viewer1.queue(QByteArray("\x51\x07", 2));
    EXPECT_EQ(presenter.next(REQ_FLUSH), QByteArray("\x51\x07", 2));
    presenter.queue(QByteArray("\x52\x07", 2));
    presenter.queue(QByteArray("\xf1\x07", 2), true);
    EXPECT_EQ(viewer1.next(RESP_FLUSH), QByteArray("\x52\x07", 2));
    EXPECT_EQ(viewer1.next(RESP_SCREEN_FLUSH, true), QByteArray("\xf1\x07", 2));
}

TEST_F(SessionModerationLoopbackTest, ServerSwitchMovesTheSessionToTheSecondServer) {
    LogCapture log;
    SessionServer second;
    // An order the session cannot follow is only logged.
    ASSERT_TRUE(server.orderServerSwitch(v2, "127.0.0.1:0"));
    EXPECT_TRUE(eventually([&] { return log.contains("Invalid Server address: 127.0.0.1:0"); }));
    EXPECT_EQ(viewer2.session.sessionServerPort, server.port());

    // A message said once the channels have closed for the move waits for the second server.
    const unsigned char said[] = {'o', 'n'};
    AtClose closing(viewer1.session.screenChannel, [&] {
        viewer1.session.sendModuleMessage(MM_CHAT_DATA_SEND, v1, said, int(sizeof said));
    });
    ASSERT_TRUE(server.moveParticipant(v1, second));
    ASSERT_TRUE(viewer1.listener.waitFor("onSessionReconnected"));
    EXPECT_TRUE(closing.ran());
    EXPECT_TRUE(eventually(
        [&] { return viewer1.session.getConnectionState() == SessionCommunicator::CS_RELAY; }));
    EXPECT_EQ(viewer1.session.sessionServerHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(viewer1.session.sessionServerPort, second.port());
    EXPECT_EQ(viewer1.session.partyId, v1);
    EXPECT_TRUE(viewer1.bound(second));
    const SessionServer::Participant there = second.participant(v1);
    EXPECT_EQ(there.screenName, QStringLiteral("V1"));
    EXPECT_EQ(there.reconnects[SessionServer::CONTROL], 1);
    EXPECT_EQ(there.reconnects[SessionServer::SCREEN], 1);
    EXPECT_TRUE(eventually([&] {
        const SessionServer::Participant here = server.participant(v1);
        return !here.connected[0] && !here.connected[1];
    }));
    // The move is no drop: the others hear nothing of it, and the new server serves the session.
    EXPECT_FALSE(presenter.listener.has("onPartyDisconnected"));
    EXPECT_FALSE(presenter.listener.has("onPartyLeft"));
    EXPECT_EQ(viewer2.session.getConnectionState(), SessionCommunicator::CS_RELAY);
    EXPECT_TRUE(viewer1.listener.waitFor(QStringLiteral("onModuleMessage %1 61 2").arg(v1)));
    // The servers keep a packet before they relay it.
    const auto modulesFrom = [&](const SessionServer& at) {
        QList<QByteArray> modules;
        for (const SessionServer::Packet& packet : at.participant(v1).received)
            if (packet.bytes.startsWith(char(CMD_MODULE_MESSAGE)))
                modules.append(packet.bytes);
        return modules;
    };
    const QByteArray golden =
        QByteArray("\x28\x3d", 2) + idText(v1) + idText(v1) + QByteArray(1, '\0') + "on";
    EXPECT_EQ(modulesFrom(second), QList<QByteArray>{golden});
    EXPECT_TRUE(modulesFrom(server).isEmpty());
    const unsigned char x[] = {'x'};
    viewer1.session.sendModuleMessage(MM_CHAT_DATA_SEND, v1, x, 1);
    EXPECT_TRUE(viewer1.listener.waitFor(QStringLiteral("onModuleMessage %1 61 1").arg(v1)));
}

// The move order comes after the server took the leave and before it confirmed it: the leave
// is not overtaken. The participant hears the confirmation, goes idle and never turns to the
// new server, and neither server keeps him.
TEST_F(SessionModerationLoopbackTest, AMoveOrderWhileLeavingIsNotFollowed) {
    // The new server serves the session too: a participant turning to it would be admitted.
    SessionServer second;
    second.setSession(server.sessionKey(), server.sessionId(), QString());
    server.setAnswerLeaves(false);
    viewer1.session.leaveSession();
    ASSERT_TRUE(server.waitForPacket(v1, SessionServer::CONTROL, REQ_PARTICIPANT_LEAVE, 5000));
    ASSERT_TRUE(server.orderServerSwitch(v1, "127.0.0.1:" + QByteArray::number(second.port())));
    ASSERT_TRUE(server.answerLeave(v1));
    ASSERT_TRUE(viewer1.listener.waitFor("onSessionLeft"));
    EXPECT_TRUE(eventually([&] { return viewer1.session.getConnectionState() == 0; }));
    EXPECT_FALSE(viewer1.listener.has("onSessionReconnected"));
    EXPECT_EQ(viewer1.session.sessionServerPort, server.port());
    EXPECT_TRUE(presenter.listener.waitFor(QStringLiteral("onPartyLeft V1 %1").arg(v1)));
    const std::vector<int> here = server.participantIds();
    EXPECT_EQ(std::count(here.begin(), here.end(), v1), 0);
    EXPECT_EQ(second.handshakes(), 0);
    EXPECT_TRUE(second.participantIds().empty());
}

} // namespace
