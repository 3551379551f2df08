// Module messages, the presenter switch, moderation and the server switch between real sessions
// through the loopback session server.
#include "tests/session/sessiontesting.h"

#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <chrono>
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

    ASSERT_TRUE(server.moveParticipant(v1, second));
    ASSERT_TRUE(viewer1.listener.waitFor("onSessionReconnected"));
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
    const unsigned char x[] = {'x'};
    viewer1.session.sendModuleMessage(MM_CHAT_DATA_SEND, v1, x, 1);
    EXPECT_TRUE(viewer1.listener.waitFor(QStringLiteral("onModuleMessage %1 61 1").arg(v1)));
}

} // namespace
