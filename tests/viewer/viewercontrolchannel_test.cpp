// The viewer's control relay against the loopback session server, the presenter played by the
// test: the mouse poll, remote control with its batches, flushes, click notices and pointer
// shapes.
#include "tests/viewer/viewertesting.h"

#include "runtime/datetime.h"
#include "runtime/socketsystem.h"
#include "runtime/text.h"
#include "tests/support/logcapture.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <thread>

namespace {

using SS = SessionServer;

QByteArray idPacket(int code, int id) {
    return bytes({code}) + QByteArray::number(id) + QByteArray(1, '\0');
}

QByteArray mouseInfo(int x, int y, uint32_t cursor, int recent) {
    return bytes({RESP_MOUSE_INFO, (x >> 8) & 0xFF, x & 0xFF, (y >> 8) & 0xFF, y & 0xFF,
                  int(cursor >> 24), int((cursor >> 16) & 0xFF), int((cursor >> 8) & 0xFF),
                  int(cursor & 0xFF), recent});
}

void click(ViewerCommunicator& communicator, int x, int y) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    communicator.onControlEvent(&press);
}

QByteArray recordBytes(int x, int y) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    unsigned char wire[ControlEvent::WireSize];
    ControlEvent(&press).toWire(wire);
    return QByteArray(reinterpret_cast<const char*>(wire), ControlEvent::WireSize);
}

TEST(ViewerControlChannel, MouseIsPolledAndOnlyChangesReachTheView) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_MOUSE_INFO));
    EXPECT_EQ(f.sent(SS::CONTROL).front(), bytes({REQ_MOUSE_INFO, 1}))
        << "the first packet of a relay run";

    // The first answer always counts; coordinates are signed.
    ASSERT_TRUE(f.inject(SS::CONTROL, mouseInfo(300, -5, 0x01020304, 1)));
    ASSERT_TRUE(f.view.waitFor(QStringLiteral("onMousePos 300 -5 %1 1").arg(0x01020304)));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_MOUSE_INFO, 2));

    // The same place and shape with another flag: no news, and the next poll waits 30 ms.
    const int64_t at = DateTime::monotonicMillis();
    ASSERT_TRUE(f.inject(SS::CONTROL, mouseInfo(300, -5, 0x01020304, 0)));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_MOUSE_INFO, 3));
    EXPECT_GE(DateTime::monotonicMillis() - at, 29);
    EXPECT_EQ(f.view.count("onMousePos"), 1);

    // A cut answer is dropped and polled again; a new shape id is news.
    ASSERT_TRUE(f.inject(SS::CONTROL, mouseInfo(1, 2, 3, 0).left(9)));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_MOUSE_INFO, 4));
    ASSERT_TRUE(f.inject(SS::CONTROL, mouseInfo(300, -5, 7, 0)));
    EXPECT_TRUE(f.view.waitFor("onMousePos 300 -5 7 0"));
    EXPECT_EQ(f.view.count("onMousePos"), 2);
}

TEST(ViewerControlChannel, GrantedRemoteControlSendsBatchesOnEveryAcknowledgement) {
    ViewerFixture f;
    click(f.communicator, 1, 1);
    EXPECT_EQ(f.communicator.queuedControlEvents(), 0) << "no input before the grant";

    ASSERT_TRUE(f.inject(SS::CONTROL, idPacket(REQ_START_REMOTE_CONTROL, f.viewerId)));
    ASSERT_TRUE(f.listener.waitFor("onRemoteControlStarted"));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO));
    EXPECT_EQ(f.sent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO).front(), bytes({24, 0, 0}));
    EXPECT_TRUE(f.communicator.isRemoteControlActive());

    // Queued input goes with the next acknowledgement, oldest first.
    click(f.communicator, 10, 20);
    click(f.communicator, 30, 40);
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({RESP_REMOTE_CONTROL_INFO_OK, 1})));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO, 2));
    EXPECT_EQ(f.sent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO)[1],
              bytes({24, 0, 2}) + recordBytes(10, 20) + recordBytes(30, 40));
    EXPECT_EQ(f.communicator.queuedControlEvents(), 0);

    // An empty batch is acknowledged by the presenter as well; the next one waits 20 ms.
    const int64_t at = DateTime::monotonicMillis();
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({RESP_REMOTE_CONTROL_INFO_OK, 1})));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO, 3));
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({RESP_REMOTE_CONTROL_INFO_OK, 1})));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO, 4));
    EXPECT_GE(DateTime::monotonicMillis() - at, 19);
    EXPECT_EQ(f.sent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO)[3], bytes({24, 0, 0}));

    // The presenter takes control back: input stops and what was queued goes.
    click(f.communicator, 5, 5);
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({REQ_STOP_REMOTE_CONTROL})));
    // The listener, told of the end, finds it on the communicator already.
    ASSERT_TRUE(f.listener.waitFor("onRemoteControlStopped active 0"));
    EXPECT_FALSE(f.communicator.isRemoteControlActive());
    EXPECT_EQ(f.communicator.queuedControlEvents(), 0);
    click(f.communicator, 6, 6);
    EXPECT_EQ(f.communicator.queuedControlEvents(), 0);
}

TEST(ViewerControlChannel, ViewerGivingControlBackStopsItsInputButKeepsWhatWasQueued) {
    ViewerFixture f;
    ASSERT_TRUE(f.inject(SS::CONTROL, idPacket(REQ_START_REMOTE_CONTROL, f.viewerId)));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO));
    click(f.communicator, 10, 20);
    f.communicator.sendStopRemoteControl();
    ASSERT_TRUE(f.waitSent(SS::CONTROL, NOTIFY_REMOTE_CONTROL_STOPPED));
    EXPECT_EQ(f.sent(SS::CONTROL, NOTIFY_REMOTE_CONTROL_STOPPED).front(), bytes({28, 1}));
    EXPECT_FALSE(f.communicator.isRemoteControlActive());
    click(f.communicator, 30, 40);
    EXPECT_EQ(f.communicator.queuedControlEvents(), 1);
    EXPECT_EQ(f.listener.count("onRemoteControlStopped"), 0) << "the viewer knows already";
}

TEST(ViewerControlChannel, GrantsAndDenialsForAnotherParticipantAreIgnored) {
    ViewerFixture f;
    f.communicator.sendRequestRemoteControl();
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_ASK_REMOTE_CONTROL));
    EXPECT_EQ(f.sent(SS::CONTROL, REQ_ASK_REMOTE_CONTROL).front(), bytes({26, 1}));

    const int other = f.viewerId + 5;
    ASSERT_TRUE(f.inject(SS::CONTROL, idPacket(REQ_START_REMOTE_CONTROL, other)));
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({REQ_START_REMOTE_CONTROL})));
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({REQ_START_REMOTE_CONTROL, '1', '2'})));
    // The own id with something after it is another text.
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({REQ_START_REMOTE_CONTROL}) +
                                          QByteArray::number(f.viewerId) + QByteArray("x\0", 2)));
    ASSERT_TRUE(f.inject(SS::CONTROL, idPacket(RESP_REMOTE_CONTROL_DENIED, other)));
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({RESP_REMOTE_CONTROL_DENIED})));
    // A mouse answer marks where the relay has got to.
    ASSERT_TRUE(f.inject(SS::CONTROL, mouseInfo(9, 9, 9, 0)));
    ASSERT_TRUE(f.view.waitFor("onMousePos 9 9 9 0"));
    EXPECT_EQ(f.listener.count("onRemoteControl"), 0);
    EXPECT_TRUE(f.sent(SS::CONTROL, REQ_REMOTE_CONTROL_INFO).empty());
    EXPECT_FALSE(f.communicator.isRemoteControlActive());

    // The denial naming this viewer counts.
    ASSERT_TRUE(f.inject(SS::CONTROL, idPacket(RESP_REMOTE_CONTROL_DENIED, f.viewerId)));
    EXPECT_TRUE(f.listener.waitFor("onRemoteControlDenied"));
}

TEST(ViewerControlChannel, GrantBeforeTheOwnIdIsKnownFetchesItFromTheSession) {
    ViewerFixture f;
    // As if the join's news had not reached the communicator yet.
    f.communicator.detachSession();
    f.communicator.attachSession(&f.viewer.session, false);
    ASSERT_EQ(f.communicator.getParticipantId(), 0);
    ASSERT_TRUE(f.inject(SS::CONTROL, idPacket(REQ_START_REMOTE_CONTROL, f.viewerId)));
    ASSERT_TRUE(f.listener.waitFor("onRemoteControlStarted"));
    EXPECT_EQ(f.communicator.getParticipantId(), f.viewerId);
}

TEST(ViewerControlChannel, FlushDropsTheUnreadScreenAnswersAndIsAnsweredOnBothChannels) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    // The screen relay is kept inside the view with a new size, as a window resizing would.
    f.view.holdScreenDimension(true);
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_INFO, 1, 0, 32, 0, 32, 26, 100})));
    ASSERT_TRUE(f.view.waitFor("onScreenDimension 32 32"));
    // This answer waits unread behind it (in the socket the relay reads); the flush drops it.
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    ASSERT_TRUE(eventually([&] {
        return f.viewer.session.screenChannel.receivedCount() == 1 ||
               SocketSystem::canRead(f.viewer.session.screenChannel.getSocket(), 0);
    }));
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({REQ_FLUSH, 7})));
    // The two answers travel on two connections: either may reach the server first.
    ASSERT_TRUE(f.waitSent(SS::SCREEN, RESP_SCREEN_FLUSH));
    ASSERT_TRUE(f.waitSent(SS::CONTROL, RESP_FLUSH));
    EXPECT_EQ(f.sent(SS::CONTROL, RESP_FLUSH), std::vector<QByteArray>({bytes({82, 7})}));
    EXPECT_EQ(f.sent(SS::SCREEN, RESP_SCREEN_FLUSH), std::vector<QByteArray>({bytes({241, 7})}));

    f.view.holdScreenDimension(false);
    // A stray pull marks where the screen relay has got to: the dropped answer asked for nothing.
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({REQ_SCREEN_UPDATES, 3})));
    ASSERT_TRUE(f.waitSent(SS::SCREEN, RESP_SCREEN_PAUSE));
    EXPECT_EQ(f.pulls(), QStringList({"226 1"}));
    EXPECT_EQ(f.view.count("onDecodeBegin"), 0);

    // A flush without its byte is dropped.
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({REQ_FLUSH})));
    ASSERT_TRUE(f.inject(SS::CONTROL, mouseInfo(4, 4, 4, 0)));
    ASSERT_TRUE(f.view.waitFor("onMousePos 4 4 4 0"));
    EXPECT_EQ(f.sent(SS::CONTROL, RESP_FLUSH).size(), 1u);
}

TEST(ViewerControlChannel, ClickNoticesCarryTheOwnIdAndNameAndPauseSilencesThem) {
    ViewerFixture f(false);
    // Attached before the join: the own id and name are not known yet.
    f.communicator.attachSession(&f.viewer.session, false);
    EXPECT_EQ(f.communicator.getParticipantId(), 0);
    EXPECT_TRUE(f.communicator.getScreenName().isEmpty());
    f.viewer.join(f.server, QStringLiteral("Zoë"));
    ASSERT_TRUE(f.listener.waitFor("onJoinSuccess"));
    ASSERT_TRUE(f.viewer.bound(f.server));
    f.viewerId = f.viewer.session.partyId;
    EXPECT_EQ(f.communicator.getParticipantId(), f.viewerId);

    QPoint point(120, 45);
    f.communicator.getControlRelay().sendNotificationMouseClicked(point, -1);
    ASSERT_TRUE(f.waitSent(SS::CONTROL, NOTIFY_VIEWER_CLICK));
    EXPECT_EQ(f.sent(SS::CONTROL, NOTIFY_VIEWER_CLICK).front(),
              bytes({66}) + QByteArray("120\0" "45\0", 7) + QByteArray::number(f.viewerId) +
                  QByteArray(1, '\0') + Text::encode(QStringLiteral("Zoë")).toLatin1() +
                  QByteArray(1, '\0'));

    f.communicator.setPause(true);
    f.communicator.getControlRelay().sendNotificationMouseClicked(point, -1);
    f.communicator.setPause(false);
    f.communicator.detachSession();
    f.communicator.getControlRelay().sendNotificationMouseClicked(point, -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(f.sent(SS::CONTROL, NOTIFY_VIEWER_CLICK).size(), 1u);
}

TEST(ViewerControlChannel, PointerShapesAreTakenOnlyFromThePresenter) {
    ViewerFixture f;
    Member other(f.server);
    ASSERT_GT(other.joinBound(f.server), 0);

    const unsigned char shape[] = {0, 0, 0, 42, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 4, 1, 2, 3, 4};
    other.session.sendModuleMessage(RESP_MOUSE_CURSOR, f.viewerId, shape, sizeof shape);
    // Too short for its id, from the presenter.
    f.presenter.session.sendModuleMessage(RESP_MOUSE_CURSOR, f.viewerId, shape, 3);
    ASSERT_TRUE(f.listener.waitFor("onSysModuleMessage", 5000, 2));
    EXPECT_EQ(f.view.count("onMouseCursor"), 0);

    f.presenter.session.sendModuleMessage(RESP_MOUSE_CURSOR, f.viewerId, shape, sizeof shape);
    ASSERT_TRUE(f.view.waitFor("onMouseCursor 42 15"));
    EXPECT_EQ(f.view.lastShape(), QByteArray(reinterpret_cast<const char*>(shape) + 4, 15));
    // Every one still reaches the listener, right after the view.
    EXPECT_TRUE(f.listener.waitFor("onSysModuleMessage", 5000, 3));
}

TEST(ViewerControlChannel, OrganizerHandOverIsHeardOnceAndExtendedViewerNoticesAreRead) {
    ViewerFixture f;
    // 67 reaches both the session's dispatch and the relay; only the first reports it.
    ASSERT_TRUE(f.inject(SS::CONTROL, bytes({NOTIFY_SWITCH_ORGANIZER}) + QByteArray::number(f.viewerId) + QByteArray(1, '\0')));
    ASSERT_TRUE(f.inject(SS::CONTROL, QByteArray("\x33" "5\0" "-7\0", 6)));
    ASSERT_TRUE(f.inject(SS::CONTROL, QByteArray("\x34" "x9\0" "\xfe" "full\0", 10)));
    ASSERT_TRUE(f.inject(SS::CONTROL, QByteArray("\x34" "4", 2)));
    ASSERT_TRUE(f.inject(SS::CONTROL, QByteArray("\x36" "12", 3)));
    ASSERT_TRUE(f.listener.waitFor("onDisconnectExtendedViewer 12"));
    EXPECT_EQ(f.listener.count("onBecomeOrganizer"), 1);
    EXPECT_EQ(f.listener.calls().filter("Extended"),
              QStringList({"onExtendedViewerJoinOK 5 -7", "onExtendedViewerJoinDeny 0 -2 full",
                           "onDisconnectExtendedViewer 12"}));

    f.communicator.sendExtendedViewerLeft(12);
    f.communicator.sendNewExtendedViewerJoined(13, QStringLiteral("E"), "a", nullptr);
    ASSERT_TRUE(f.waitSent(SS::CONTROL, REQ_EXT_VIEWER_JOIN));
    EXPECT_EQ(f.sent(SS::CONTROL, NOTIFY_EXT_VIEWER_LEFT).front(), QByteArray("\x35" "12\0", 4));
    EXPECT_EQ(f.sent(SS::CONTROL, REQ_EXT_VIEWER_JOIN).front(),
              QByteArray("\x32" "13\0" "0045\0" "a\0", 11) + "Pandello+ 5.3.0 test" +
                  QByteArray(2, '\0'));
}

} // namespace

// A join attaching the viewer side while the program quits: the relay's thread is asked to stop
// (or was never started) and cannot take the start, so the start must not wait for it.
TEST(ViewerControlChannel, StartReturnsWhenNoRelayThreadCanTakeIt) {
    ViewerControlChannel idle;
    idle.startRelay();

    ViewerControlChannel stopping;
    stopping.initialize();
    stopping.start();
    stopping.stop(true);
    stopping.startRelay();
    SUCCEED();
}
