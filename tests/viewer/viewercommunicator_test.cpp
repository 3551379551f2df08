// The viewer communicator on its own (no session or relay running): status texts, the input
// queue and its threads, the session events it adds to, and the refused module message; then
// attach, detach and leave against the loopback session server.
#include "tests/viewer/viewertesting.h"

#include "runtime/socketsystem.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopback.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Builds a pointer move with no buttons at (x, 0) and hands it to the communicator; the tests use
// x as a marker, so queue order shows up in the packed positions.
void move(ViewerCommunicator& communicator, int x) {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, 0), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    communicator.onControlEvent(&event);
}

TEST(ViewerCommunicator, StatusTextsAndOutOfRangeNumbers) {
    ViewerCommunicator communicator;
    EXPECT_EQ(communicator.getStatus(), -1);
    EXPECT_EQ(communicator.getStatusText(0), "Connecting...");
    EXPECT_EQ(communicator.getStatusText(2), "Unable to connect to the serverl");
    EXPECT_EQ(communicator.getStatusText(12),
              "The Proxy is unable to connect to the server. Channel has been terminated.");
    EXPECT_EQ(communicator.getStatusText(13), "???");
    EXPECT_EQ(communicator.getStatusText(-1), "???");
}

// Before any listener is set, these session events go to the shared null listener, so they need no
// guard for a missing listener.
TEST(ViewerCommunicator, UntilAListenerIsSetEventsReachTheNullListener) {
    ViewerCommunicator communicator;
    EXPECT_EQ(communicator.getEventListener(), &NullEventListener::shared());
    communicator.onJoinSuccess();
    communicator.onPresenterInfo(3, true);
    communicator.onSessionLeft();
    communicator.onSysModuleMessage(3, RESP_MOUSE_CURSOR, nullptr, 0);
    communicator.onReqStopPresenter();

    RecordingViewerListener listener;
    // Setting a listener also tells it its communicator; setting nullptr puts the shared null
    // listener back rather than storing a null pointer.
    communicator.setEventListener(&listener);
    EXPECT_EQ(listener.communicator, &communicator);
    communicator.setEventListener(nullptr);
    EXPECT_EQ(communicator.getEventListener(), &NullEventListener::shared());
}

// Events are queued only while remote control is active and pause is off.
TEST(ViewerCommunicator, InputQueuesOnlyDuringRemoteControlAndWithoutPause) {
    ViewerCommunicator communicator;
    move(communicator, 1);
    EXPECT_EQ(communicator.queuedControlEvents(), 0) << "before the grant";

    communicator.setRemoteControlActive(true);
    communicator.setPause(true);
    move(communicator, 2);
    EXPECT_EQ(communicator.queuedControlEvents(), 0) << "while paused";

    communicator.setPause(false);
    // Five moves past the cap: the queue keeps its oldest entries and drops the newest, so the
    // batch runs from x 0 to x 9999.
    for (int i = 0; i < ViewerCommunicator::MAX_QUEUED_EVENTS + 5; ++i)
        move(communicator, i);
    EXPECT_EQ(communicator.queuedControlEvents(), ViewerCommunicator::MAX_QUEUED_EVENTS);

    // A batch takes the whole queue, oldest first, whatever the take says.
    QQueue<QSharedPointer<ControlEvent>> out;
    out.append(QSharedPointer<ControlEvent>::create());
    // The return value is the number of events taken, here the full cap even though the take asks
    // for only 1500.
    EXPECT_EQ(communicator.popControlEvents(out, 1500), ViewerCommunicator::MAX_QUEUED_EVENTS);
    EXPECT_EQ(out.first()->positionOrModifiers(), ControlEvent::packPosition(0, 0));
    EXPECT_EQ(out.last()->positionOrModifiers(), ControlEvent::packPosition(9999, 0));
    EXPECT_EQ(communicator.queuedControlEvents(), 0);
    move(communicator, 1);
    EXPECT_EQ(communicator.queuedControlEvents(), 1) << "room again after the batch";
}

// One thread queues 20000 moves while a relay thread drains and three threads clear at the same
// time; the test checks that nothing deadlocks, that a final clear leaves the queue empty and that
// no more events come out than went in.
TEST(ViewerCommunicator, InputQueueServesTheGuiTheRelayAndThreeClearersAtOnce) {
    ViewerCommunicator communicator;
    communicator.setRemoteControlActive(true);
    std::atomic<bool> done{false};
    std::atomic<int> popped{0};
    std::thread gui([&] {
        for (int i = 0; i < 20000; ++i)
            move(communicator, i % 1000);
        done = true;
    });
    std::thread relay([&] {
        QQueue<QSharedPointer<ControlEvent>> out;
        while (!done)
            popped += communicator.popControlEvents(out, 1500);
    });
    std::vector<std::thread> clearers;
    for (int t = 0; t < 3; ++t)
        clearers.emplace_back([&] {
            while (!done)
                communicator.clearControlEvents();
        });
    gui.join();
    relay.join();
    for (std::thread& t : clearers)
        t.join();
    communicator.clearControlEvents();
    EXPECT_EQ(communicator.queuedControlEvents(), 0);
    EXPECT_LE(popped.load(), 20000);
}

// A presenter notice with its flag false leaves remote control on; with the flag true, control is
// turned off and the queue emptied before the listener runs, as its recorded "queued 0 active 0"
// shows, while the view still gets both notices.
TEST(ViewerCommunicator, PresenterNoticeWithItsFlagEndsRemoteControlBeforeTheListenerHears) {
    ViewerCommunicator communicator;
    RecordingViewerListener listener;
    RecordingView view;
    communicator.setEventListener(&listener);
    communicator.setView(&view);
    EXPECT_EQ(view.communicator, &communicator);
    communicator.setRemoteControlActive(true);
    move(communicator, 1);

    communicator.onPresenterInfo(4, false);
    EXPECT_TRUE(communicator.isRemoteControlActive());
    communicator.onPresenterInfo(5, true);
    EXPECT_EQ(listener.calls(), QStringList({"onPresenterInfo 4 0 queued 1 active 1",
                                             "onPresenterInfo 5 1 queued 0 active 0"}));
    EXPECT_EQ(view.calls(), QStringList({"onPresenterInfo 4 0", "onPresenterInfo 5 1"}));
}

// The relays' packets leave from the thread that sends them: with the session's own thread not
// running at all, the screen relay's pull and the control relay's pointer poll (the packets of
// every quiet second) still reach the server, and nothing is left for the session thread.
TEST(ViewerCommunicator, RelayPacketsLeaveFromTheSendingThreadWithoutTheSessionThread) {
    // The socket layer is set up before any loopback connection is opened.
    SocketSystem::initialize();
    // Each case pairs a channel accessor and a sender with the exact bytes that must appear on
    // that channel's wire.
    struct Case {
        const char* name;
        SessionChannel& (*channel)(SessionCommunicator&);
        void (*send)(ViewerCommunicator&);
        QByteArray expected;
    };
    const Case cases[] = {
        {"screen pull", [](SessionCommunicator& s) -> SessionChannel& { return s.screenChannel; },
         [](ViewerCommunicator& c) { c.getScreenRelay().sendRequest(REQ_SCREEN_UPDATES); },
         bytes({REQ_SCREEN_UPDATES, 1})},
        {"pointer poll", [](SessionCommunicator& s) -> SessionChannel& { return s.controlChannel; },
         [](ViewerCommunicator& c) { c.sendCommand(REQ_MOUSE_INFO); },
         bytes({REQ_MOUSE_INFO, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionCommunicator session;
        // Connects the chosen session channel to a loopback peer, whose reads let the test see
        // what was written.
        ChannelOnLoopback wire(c.channel(session));
        ViewerCommunicator communicator;
        // With false, the communicator does not take its own participant data from the session at
        // attach time.
        communicator.attachSession(&session, false);

        c.send(communicator);
        ByteArray packet;
        ASSERT_NO_THROW(wire.peer.read(packet)) << "the packet is on the wire";
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(packet.items), packet.count), c.expected);
        // Nothing is left buffered on the channel, so the sending thread wrote the packet itself.
        EXPECT_FALSE(c.channel(session).hasDataToSend());
        communicator.detachSession();
    }
}

// A recipient id of 0 is refused with a log line and nothing is sent.
TEST(ViewerCommunicator, ModuleMessageToNoRecipientIsRefusedWithALogLine) {
    ViewerFixture f;
    LogCapture log;
    unsigned char id[] = {0, 0, 0, 1};
    f.communicator.sendModuleMessage(REQ_MOUSE_CURSOR, 0, id, 4);
    EXPECT_TRUE(log.contains("ViewerCommunicator::sendModuleMessage: null recipient ID"));
    // Exactly one module message reaches the server, so the refused one was not sent later either.
    f.communicator.sendModuleMessage(REQ_MOUSE_CURSOR, f.presenterId, id, 4);
    ASSERT_TRUE(f.waitSent(SessionServer::CONTROL, CMD_MODULE_MESSAGE));
    EXPECT_EQ(f.sent(SessionServer::CONTROL, CMD_MODULE_MESSAGE).size(), 1u);
}

// The stop-presenter request reaches the listener and is answered with the bytes 75, 1 while the
// connection stays up.
TEST(ViewerCommunicator, StopPresenterRequestIsAnsweredAndLeaveStopsRemoteControl) {
    ViewerFixture f;
    ASSERT_TRUE(f.inject(SessionServer::CONTROL, bytes({REQ_STOP_PRESENTER})));
    ASSERT_TRUE(f.listener.waitFor("onReqStopPresenter"));
    ASSERT_TRUE(f.waitSent(SessionServer::CONTROL, RESP_STOP_PRESENTER_OK));
    EXPECT_EQ(f.sent(SessionServer::CONTROL, RESP_STOP_PRESENTER_OK).front(), bytes({75, 1}));
    EXPECT_TRUE(f.communicator.isConnected());

    f.communicator.setRemoteControlActive(true);
    // Leaving turns remote control off at once, before the server has answered.
    f.communicator.leaveSession();
    EXPECT_FALSE(f.communicator.isRemoteControlActive());
    // The server answers the leave; the session reports it and both relays go idle.
    ASSERT_TRUE(f.listener.waitFor("onSessionLeft", 10000));
    EXPECT_EQ(f.sent(SessionServer::CONTROL, REQ_PARTICIPANT_LEAVE).front(), bytes({6, 1}));
    EXPECT_TRUE(eventually([&] {
        return f.communicator.getControlRelay().getRelayState() == ViewerRelay::IDLE &&
               f.communicator.getScreenRelay().getRelayState() == ViewerRelay::IDLE;
    }));
}

// After the first pull, detaching idles both relays, ends remote control and empties the queue,
// but keeps the session pointer so that a later attach can reuse it.
TEST(ViewerCommunicator, DetachIdlesBothRelaysAndAReattachStartsAFreshRun) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    f.communicator.setRemoteControlActive(true);
    move(f.communicator, 3);
    f.communicator.detachSession();
    EXPECT_EQ(f.communicator.getControlRelay().getRelayState(), ViewerRelay::IDLE);
    EXPECT_EQ(f.communicator.getScreenRelay().getRelayState(), ViewerRelay::IDLE);
    EXPECT_FALSE(f.communicator.isRemoteControlActive());
    EXPECT_EQ(f.communicator.queuedControlEvents(), 0);
    EXPECT_EQ(f.communicator.getSession(), &f.viewer.session) << "kept after detach";

    // Switching back from presenting: the own data is known at once.
    f.communicator.attachSession(&f.viewer.session, true);
    EXPECT_EQ(f.communicator.getParticipantId(), f.viewerId);
    EXPECT_EQ(f.communicator.getApplicationId(), String("Pandello+ 5.3.0 test"));
    ASSERT_TRUE(f.waitPulls(2));
    // The second run's first pull is again numbered 1, and the view counts one reset and one
    // onConnected for each run.
    EXPECT_EQ(f.pulls()[1], "226 1") << "each run numbers its pulls from 1";
    EXPECT_EQ(f.view.count("reset"), 2);
    EXPECT_EQ(f.view.count("onConnected"), 2);
}

} // namespace
