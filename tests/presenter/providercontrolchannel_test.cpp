/*
 * Tests of the presenter's control channel and its communicator, each built on a PresenterRig
 * whose viewer queues control packets and reads back the presenter's answers by response code.
 * Results are checked three ways: through the recorder's log of sent control packets, the
 * listener's log of calls, and the fake injector's log of played input. Several tests swap in an
 * atomic counter as the channel's clock or hold clock, so the test alone decides when a
 * recent-input window closes or a held poll's wait ends. The last group drives session, GUI and
 * hotkey events straight into the communicator and checks what it does besides passing them on.
 */
#include "presenter/providercontrolchannel.h"
#include "presenter/viewerclicksthread.h"
#include "runtime/text.h"
#include "session/icursorcapturer.h"
#include "session/veskcursor.h"
#include "tests/presenter/providertesting.h"
#include "tests/support/loopback.h"
#include "tests/support/x11client.h"
#include "viewer/controlevent.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

namespace {

// The control packets the presenter sent with one of these codes, in order.
QList<QByteArray> sentWith(const PresenterRig& rig, std::initializer_list<int> codes) {
    // Walks packets in the outer loop so the result keeps send order. A packet is appended once
    // for each listed code it matches, so a code listed twice doubles its packets. Each recorded
    // packet must be non-empty, as packet[0] is read unchecked.
    QList<QByteArray> out;
    for (const QByteArray& packet : rig.recorder.controlPackets())
        for (int code : codes)
            if (static_cast<unsigned char>(packet[0]) == code)
                out.append(packet);
    return out;
}

// One code byte, the id in decimal ASCII, then a NUL; idText(22, 3) is three bytes long.
QByteArray idText(unsigned char code, int id) {
    return QByteArray(1, char(code)) + QByteArray::number(id) + QByteArray(1, '\0');
}

QByteArray batch(const std::vector<ControlEvent>& events) { return remoteControlBatch(events); }

// Knows one pointer shape, id 7.
class OneShapeCapturer : public ICursorCapturer {
public:
    // Any id other than 7 makes capture return false, so only id 7 ever produces a shape, a 2 by 2
    // ARGB image of one colour.
    explicit OneShapeCapturer(VeskCursor* cursor) : cursor(cursor) {}
    void initialize() override {}
    void cleanUp() override {}
    unsigned int getCurrentCursorID() override { return 7; }
    bool capture(unsigned int id) override {
        if (id != 7)
            return false;
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(0xFF102030);
        cursor->setShape(VeskCursor::KIND_ARGB, 2, 2, 1, 0, image);
        return true;
    }
    VeskCursor* cursor;
};

}  // namespace

TEST(ProviderControlChannel, MouseInformationReportsThePointerInZoomedPictureCoordinates) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.pointerX = 400;
    rig.pointerY = 300;
    rig.comm.setZoomPercent(50);
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    // Layout: code 11, x as a big-endian 16-bit value, y likewise, then five more bytes. A pointer
    // at 400,300 under 50 % zoom becomes 200,150, which is 0,200 and 0,150.
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO), bytes({11, 0, 200, 0, 150, 0, 0, 0, 0, 0}));

    // A picture shifted against the screen: negative picture coordinates stay two's complement.
    rig.shift = 500;
    // With shift 500 at 100 %: x is 400 - 500 = -100, sent as 0xFF9C, and y is 300 - 500 = -200,
    // sent as 0xFF38.
    rig.comm.setZoomPercent(100);
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO), bytes({11, 0xFF, 0x9C, 0xFF, 0x38, 0, 0, 0, 0, 0}));
}

TEST(ProviderControlChannel, WhilePausedTheStoredPositionOrTheOriginIsReportedLate) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.pointerX = 400;
    rig.pointerY = 300;
    rig.shift = 10;
    rig.comm.setZoomPercent(50);
    rig.comm.setPaused(true);
    Stopwatch watch;
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    // Paused with no stored position: the origin minus shift 10 is -10, halved by the zoom to -5,
    // sent as 0xFFFB for both axes.
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO), bytes({11, 0xFF, 0xFB, 0xFF, 0xFB, 0, 0, 0, 0, 0}))
        << "the origin mapped into the picture and zoomed";
    // The paused answer is not immediate; at least about 290 ms pass before it arrives.
    EXPECT_GE(watch.elapsed(), 290);

    // Stored position 110,50 minus shift 10 gives 100,40, halved to 50,20.
    rig.comm.controlChannel().setPausePosition(110, 50);
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO), bytes({11, 0, 50, 0, 20, 0, 0, 0, 0, 0}));

    // A relay start forgets the stored position.
    rig.comm.detachSession();
    rig.comm.attachSession(&rig.presenter.session);
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO), bytes({11, 0xFF, 0xFB, 0xFF, 0xFB, 0, 0, 0, 0, 0}));
}

TEST(ProviderControlChannel, BatchesArePlayedOnlyUnderRemoteControlAndAlwaysAcknowledged) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    std::atomic<qint64> now{1000};
    // Batch times come from this counter, which starts at 1000, so the recent-input window below
    // is measured on it.
    rig.comm.controlChannel().getPlayer().setClock([&now] { return now.load(); });
    const ControlEvent move(ControlEvent::WM_MOUSEMOVE, 0, ControlEvent::packPosition(10, 20), 0);
    const ControlEvent down(ControlEvent::WM_LBUTTONDOWN, 0, ControlEvent::packPosition(10, 20), 0);

    // Nobody holds control: straight to the presenter (the server would not forward it).
    rig.server.inject(rig.presenter.id(), SessionServer::CONTROL, batch({move, down}));
    ASSERT_TRUE(eventually([&] { return sentWith(rig, {25}).size() == 1; }));
    EXPECT_TRUE(rig.injector->log().empty());

    rig.comm.startRemoteControl(rig.viewerId);
    EXPECT_EQ(rig.viewer.next(REQ_START_REMOTE_CONTROL), idText(22, rig.viewerId));
    // An empty batch is acknowledged with 25,1 like any other.
    rig.viewer.queue(batch({}));
    EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK), bytes({25, 1}));
    EXPECT_EQ(rig.comm.controlChannel().getPlayer().remoteControlDeadline(), 0u)
        << "an empty batch sets no deadline";

    std::vector<ControlEvent> many;
    // Event i moves to i,2i, so the last of the 300 plays as "move 299,598".
    for (int i = 0; i < 300; ++i)
        many.push_back(ControlEvent(ControlEvent::WM_MOUSEMOVE, 0, ControlEvent::packPosition(i, 2 * i), 0));
    rig.viewer.queue(batch(many));
    EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK), bytes({25, 1}));
    const std::vector<QString> played = rig.injector->log();
    ASSERT_EQ(played.size(), 300u);
    EXPECT_EQ(played.front(), QStringLiteral("move 0,0"));
    EXPECT_EQ(played.back(), QStringLiteral("move 299,598"));

    // Recent input: 1 until 600 ms after a batch, 0 from then on.
    now += 599;
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    EXPECT_EQ(static_cast<unsigned char>(rig.viewer.next(RESP_MOUSE_INFO).at(9)), 1);
    now += 1;
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    EXPECT_EQ(static_cast<unsigned char>(rig.viewer.next(RESP_MOUSE_INFO).at(9)), 0);

    // Paused: acknowledged, not played.
    rig.injector->clear();
    // The injector log is cleared first, so the emptiness below speaks only of the paused batch.
    rig.comm.setPaused(true);
    rig.viewer.queue(batch({move, down}));
    EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK), bytes({25, 1}));
    EXPECT_TRUE(rig.injector->log().empty());

    // A batch whose count runs past its end plays only the whole records it holds.
    rig.comm.setPaused(false);
    QByteArray cut = batch({down});
    // Byte 2 is overwritten with a record count of 9 while the batch carries one record: one event
    // is played and the batch is still acknowledged.
    cut[2] = char(9);
    rig.viewer.queue(cut);
    EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK), bytes({25, 1}));
    EXPECT_EQ(rig.injector->log().size(), 1u);
    // The played button-down at 10,20 also reaches the listener's click filter.
    EXPECT_TRUE(rig.listener.count("onFilterRemoteControlClicks 10 20") >= 1);
}

TEST(ProviderControlChannel, RequestsStopsAndRefusalsOfRemoteControl) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.viewer.queue(bytes({REQ_ASK_REMOTE_CONTROL, 1}));
    EXPECT_TRUE(rig.listener.waitFor(QStringLiteral("onRequestRemoteControl %1").arg(rig.viewerId)))
        << rig.listener.calls().join(QLatin1Char('\n')).toStdString();

    // A refusal sends 27 with the asker's id and leaves the control holder at 0.
    rig.comm.denyRemoteControl(rig.viewerId);
    EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_DENIED), idText(27, rig.viewerId));
    EXPECT_EQ(rig.comm.controlChannel().getRemoteControlParticipant(), 0);

    // Handing control to 5 while 3 holds it: 23 for the old one first.
    rig.comm.startRemoteControl(3);
    rig.comm.startRemoteControl(5);
    const QList<QByteArray> sent = sentWith(rig, {22, 23});
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], idText(22, 3));
    EXPECT_EQ(sent[1], bytes({23}));
    EXPECT_EQ(sent[2], idText(22, 5));

    // The viewer holding control gives it back: the listener hears it, nothing is sent.
    rig.comm.startRemoteControl(rig.viewerId);
    ASSERT_FALSE(rig.viewer.next(REQ_START_REMOTE_CONTROL).isEmpty());
    // The viewer's own stop notice clears the holder in the channel and on the server without the
    // presenter sending another 23.
    rig.viewer.queue(bytes({NOTIFY_REMOTE_CONTROL_STOPPED, 1}));
    ASSERT_TRUE(rig.listener.waitFor("onRemoteControlStopped"));
    EXPECT_EQ(rig.comm.controlChannel().getRemoteControlParticipant(), 0);
    EXPECT_EQ(sentWith(rig, {23}).size(), 2) << "only the hand-over to 5 sent one";
    EXPECT_EQ(rig.server.remoteControlHolder(), 0);

    // With nobody holding control, a stop sends nothing, so the count of 23s stays at the one from
    // the hand-over.
    rig.comm.stopRemoteControl();
    EXPECT_EQ(sentWith(rig, {23}).size(), 2) << "nobody held control";
}

TEST(ProviderControlChannel, AnUnmovedPointerHoldsThePollWhileBatchesArePlayed) {
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    std::atomic<long long> now{0};
    ProviderControlChannel& channel = rig.comm.controlChannel();
    // The hold clock is replaced before the session is attached, so every held poll measures its
    // wait on the test's counter.
    channel.setHoldClock([&] { return now.load(); });
    rig.comm.attachSession(&rig.presenter.session);
    rig.pointerX = 100;
    rig.pointerY = 50;
    // The first poll is answered at once; it sets the position later polls are compared with.
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO), bytes({11, 0, 100, 0, 50, 0, 0, 0, 0, 0}));

    // The same pointer: the poll waits, while batches are played and acknowledged at once.
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    // The same position again: the poll is held, and the count of held polls shows it before
    // control starts.
    ASSERT_TRUE(eventually([&] { return channel.heldPollCount() == 1; }));
    rig.comm.startRemoteControl(rig.viewerId);
    EXPECT_EQ(rig.viewer.next(REQ_START_REMOTE_CONTROL), idText(22, rig.viewerId));
    const ControlEvent move(ControlEvent::WM_MOUSEMOVE, 0, ControlEvent::packPosition(7, 8), 0);
    for (int i = 0; i < 3; ++i) {
        rig.viewer.queue(batch({move}));
        EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK), bytes({25, 1}));
    }
    EXPECT_EQ(rig.injector->log().size(), 3u);
    // Waits 300 ms for an answer that must not come: played batches turn the recent-input flag on,
    // but that alone does not release the held poll.
    EXPECT_TRUE(rig.viewer.next(RESP_MOUSE_INFO, false, 300).isEmpty())
        << "the recent-input flag alone is no news";
    EXPECT_EQ(channel.heldPollCount(), 1);

    // The pointer moves: answered at the next look.
    rig.pointerX = 120;
    now += 30;
    // Only the first nine bytes are compared, since the recent-input flag in byte 9 may still be
    // set by the batches.
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO).left(9), bytes({11, 0, 120, 0, 50, 0, 0, 0, 0}));
    // The count falls once the answer has left, which its receiver may see first: a count of one
    // read before that would be this poll's, not the next one's, whose hold would then start at a
    // later time than the test's.
    ASSERT_TRUE(eventually([&] { return channel.heldPollCount() == 0; }));

    // Nothing moves: one answer when the hold is over, a second before the session would ping
    // for want of packets, the same position.
    rig.comm.stopRemoteControl();
    channel.setHoldMillis(ProviderControlChannel::kIdleHold);
    rig.presenter.session.setPingTimeout(4);
    // With the idle hold set, a held poll with nothing moving is answered exactly when the hold
    // clock reaches 3000 ms past its start, not at 2990.
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    ASSERT_TRUE(eventually([&] { return channel.heldPollCount() == 1; }));
    now += 2990;
    EXPECT_TRUE(rig.viewer.next(RESP_MOUSE_INFO, false, 300).isEmpty());
    now += 10;
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO).mid(0, 5), bytes({11, 0, 120, 0, 50}));
    // The count falls once the answer has left, which its receiver may see first.
    EXPECT_TRUE(eventually([&] { return channel.heldPollCount() == 0; }));

    // A pause answers a held poll at once.
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    ASSERT_TRUE(eventually([&] { return channel.heldPollCount() == 1; }));
    // The pause answers the held poll at once with the origin; with no shift and no stored
    // position that is 0,0.
    rig.comm.setPaused(true);
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO), bytes({11, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ProviderControlChannel, WithAWatchAHeldPollLooksAtThePointerOnlyAfterAMoveIsHeardOf) {
    // Built with the fourth argument true, which gives the rig the pointerWatch used below, and
    // pointerLooks counting reads of the pointer.
    PresenterRig rig(false, false, nullptr, true);
    ASSERT_TRUE(rig.ok);
    std::atomic<long long> now{0};
    ProviderControlChannel& channel = rig.comm.controlChannel();
    channel.setHoldClock([&] { return now.load(); });
    rig.comm.attachSession(&rig.presenter.session);
    rig.pointerX = 100;
    rig.pointerY = 50;
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO).left(5), bytes({11, 0, 100, 0, 50}));

    // Held, and many sample times pass with no move heard of: nobody looks at the pointer.
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    ASSERT_TRUE(eventually([&] { return channel.heldPollCount() == 1; }));
    const int looks = rig.pointerLooks.load();
    // 300 ms on the hold clock with no notice: the look count is unchanged, so the held poll reads
    // the pointer only when told of a move.
    now += 300;
    EXPECT_TRUE(rig.viewer.next(RESP_MOUSE_INFO, false, 300).isEmpty());
    EXPECT_EQ(rig.pointerLooks.load(), looks);

    // A notice without a move (a shape notice, say): one look, and the poll stays held.
    rig.pointerWatch->move();
    ASSERT_TRUE(eventually([&] { return rig.pointerLooks.load() > looks; }));
    EXPECT_TRUE(rig.viewer.next(RESP_MOUSE_INFO, false, 100).isEmpty());
    EXPECT_EQ(channel.heldPollCount(), 1);

    // A move heard of: answered at once, the sample interval since the last look being over.
    rig.pointerX = 120;
    now += 30;
    // Moved and noticed after 30 ms on the hold clock: answered at once with the new position.
    rig.pointerWatch->move();
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO).left(5), bytes({11, 0, 120, 0, 50}));
    // The count falls once the answer has left, which its receiver may see first: a count of one
    // read before that would be this poll's, and the next hold would start after the clock moved.
    ASSERT_TRUE(eventually([&] { return channel.heldPollCount() == 0; }));

    // Nothing heard of: one answer at the hold's end.
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    ASSERT_TRUE(eventually([&] { return channel.heldPollCount() == 1; }));
    // With no notice at all, advancing the hold clock by 1000 ms ends the hold with the unchanged
    // position.
    now += 1000;
    EXPECT_EQ(rig.viewer.next(RESP_MOUSE_INFO).left(5), bytes({11, 0, 120, 0, 50}));
}

TEST(ProviderControlChannel, AViewersStopLetsGoOfTheModifiersItHeld) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    // Key events carry no position; the virtual key goes in the last field.
    const auto keyEvent = [](quint32 message, quint32 virtualKey) {
        return ControlEvent(message, 0, 0, virtualKey);
    };
    const ControlEvent cDown = keyEvent(ControlEvent::WM_KEYDOWN, 'C');
    const ControlEvent cUp = keyEvent(ControlEvent::WM_KEYUP, 'C');
    rig.comm.startRemoteControl(rig.viewerId);
    ASSERT_FALSE(rig.viewer.next(REQ_START_REMOTE_CONTROL).isEmpty());
    // Ctrl and Shift pressed and never released: the viewer stops control in between.
    rig.viewer.queue(batch({keyEvent(ControlEvent::WM_KEYDOWN, 17),
                            keyEvent(ControlEvent::WM_KEYDOWN, 16), cDown, cUp}));
    EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK), bytes({25, 1}));
    // The two modifiers are not played as events of their own; they show up only as the mask
    // 0x60000 on the events for C.
    EXPECT_EQ(rig.injector->log(), (std::vector<QString>{"key 8 down 0x60000", "key 8 up 0x60000"}));
    rig.viewer.queue(bytes({NOTIFY_REMOTE_CONTROL_STOPPED, 1}));
    ASSERT_TRUE(rig.listener.waitFor("onRemoteControlStopped"));

    // Control again: a key alone plays plain.
    rig.injector->clear();
    // After the viewer's stop and a new start, C alone plays with mask 0x0, so the stop let go of
    // the Ctrl and Shift that were still down.
    rig.comm.startRemoteControl(rig.viewerId);
    ASSERT_FALSE(rig.viewer.next(REQ_START_REMOTE_CONTROL).isEmpty());
    rig.viewer.queue(batch({cDown, cUp}));
    EXPECT_EQ(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK), bytes({25, 1}));
    EXPECT_EQ(rig.injector->log(), (std::vector<QString>{"key 8 down 0x0", "key 8 up 0x0"}));
}

TEST(ProviderControlChannel, ViewerClicksReachTheGuiThreadUnzoomedUnlessPointersAreOff) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.comm.setZoomPercent(50);
    // Fields after the code are NUL-terminated: x, y, participant id, then the encoded name.
    QByteArray click = QByteArray(1, char(NOTIFY_VIEWER_CLICK)) + "100" + QByteArray(1, '\0') +
                       "40" + QByteArray(1, '\0') + QByteArray::number(rig.viewerId) +
                       QByteArray(1, '\0') + Text::encode(QStringLiteral("Ann")).toLatin1() +
                       QByteArray(1, '\0');
    rig.viewer.queue(click);
    ASSERT_TRUE(rig.listener.waitFor("onPassGUIEvent 1"));
    auto* info = qobject_cast<ViewerClickInfo*>(rig.listener.guiObjects().value(0).data());
    ASSERT_NE(info, nullptr);
    // Under 50 % zoom the clicked 100,40 is doubled to 200,80, back in screen coordinates.
    EXPECT_EQ(info->x, 200);
    EXPECT_EQ(info->y, 80);
    EXPECT_EQ(info->participantId, rig.viewerId);
    EXPECT_EQ(info->name, QStringLiteral("Ann"));

    // Cut short, the fields that are there are read and nothing past the end.
    rig.viewer.queue(QByteArray(1, char(NOTIFY_VIEWER_CLICK)) + "12");
    ASSERT_TRUE(rig.listener.waitFor("onPassGUIEvent 1", 5000, 2));
    info = qobject_cast<ViewerClickInfo*>(rig.listener.guiObjects().value(1).data());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->x, 24);
    EXPECT_EQ(info->participantId, 0);

    rig.comm.setViewerPointers(false);
    rig.viewer.queue(click);
    // The mouse-info answer, queued after the click, shows the click has been handled before the
    // count is taken, and with pointers off it added no GUI event.
    rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
    ASSERT_FALSE(rig.viewer.next(RESP_MOUSE_INFO).isEmpty());
    EXPECT_EQ(rig.listener.count("onPassGUIEvent"), 2);
}

TEST(ProviderControlChannel, AFlushIsAnsweredOnBothChannelsWithItsSequence) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    // A flush without its sequence byte is dropped, which the single 82 counted below confirms.
    rig.viewer.queue(bytes({REQ_FLUSH}));  // no sequence byte: dropped
    rig.viewer.queue(bytes({REQ_FLUSH, 7}));
    EXPECT_EQ(rig.viewer.next(RESP_FLUSH), bytes({82, 7}));
    // The flush is answered on both channels with the same sequence: 82 on control, 241 on screen.
    EXPECT_EQ(rig.viewer.next(RESP_SCREEN_FLUSH, true), bytes({241, 7}));
    EXPECT_EQ(sentWith(rig, {82}).size(), 1);
}

TEST(ProviderControlChannel, PointerShapesGoToTheAskerOnly) {
    // The capturer factory is set before the rig is built and cleared only after the inner scope
    // ends, so the rig is gone before the factory is reset.
    ICursorCapturer::setFactory(
        [](VeskCursor* cursor) { return std::make_unique<OneShapeCapturer>(cursor); });
    {
        PresenterRig rig;
        ASSERT_TRUE(rig.ok);
        Member third(rig.server);
        ASSERT_GT(third.joinBound(rig.server), 0);
        const int presenterId = rig.presenter.id();
        // Ids travel as four big-endian bytes: id 8 is unknown to the capturer, a two-byte payload
        // is too short, and only id 7 gets a shape.
        const unsigned char unknown[4] = {0, 0, 0, 8};
        const unsigned char shortPayload[2] = {0, 7};
        const unsigned char known[4] = {0, 0, 0, 7};
        rig.viewer.session.sendModuleMessage(REQ_MOUSE_CURSOR, presenterId, unknown, 4);
        rig.viewer.session.sendModuleMessage(REQ_MOUSE_CURSOR, presenterId, shortPayload, 2);
        rig.viewer.session.sendModuleMessage(REQ_MOUSE_CURSOR, presenterId, known, 4);
        ASSERT_TRUE(rig.viewer.listener.waitFor("onSysModuleMessage", 5000));
        // Exactly one reply reaches the viewer, for id 7.
        EXPECT_EQ(rig.viewer.listener.count("onSysModuleMessage"), 1);
        const QStringList calls = rig.viewer.listener.calls();
        VeskCursor expected;
        // The expected length is computed by capturing and serializing shape 7 locally; the reply
        // is code 225, four bytes plus that serialized shape.
        expected.capture(7);
        QByteArray wire;
        expected.serialize(wire);
        EXPECT_TRUE(calls.contains(QStringLiteral("onSysModuleMessage %1 225 %2")
                                       .arg(presenterId)
                                       .arg(4 + wire.size())));
        // The presenter's listener hears all three requests, including the two that got no answer.
        EXPECT_EQ(rig.listener.count("onSysModuleMessage"), 3) << "the listener hears each";
        // The 200 ms wait gives a stray broadcast time to arrive before the third member's count
        // is checked.
        QThread::msleep(200);
        EXPECT_EQ(third.listener.count("onSysModuleMessage"), 0);
    }
    ICursorCapturer::setFactory(nullptr);
}

TEST(ProviderCommunicator, BecomePresenterIsRefusedAndStartPresenterConfirmed) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.viewer.session.sendBecomePresenterRequest(rig.presenter.id(), false);
    // An existing presenter refuses with the reason text, and its listener is still told who
    // asked.
    EXPECT_TRUE(rig.viewer.listener.waitFor("onBecomePresenterDenied 1 Already presenter"))
        << rig.viewer.listener.calls().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rig.listener.waitFor(QStringLiteral("onAskBecomePresenter %1").arg(rig.viewerId)));

    rig.viewer.session.sendStartPresenterRequest(rig.presenter.id());
    EXPECT_TRUE(rig.listener.waitFor("onReqStartPresenter"));
    // A start request is confirmed with 77,1, and exactly one 77 goes out.
    EXPECT_EQ(rig.viewer.next(RESP_START_PRESENTER_OK), bytes({77, 1}));
    const QList<QByteArray> sent = sentWith(rig, {77});
    ASSERT_EQ(sent.size(), 1);
}

// Hears whether the full-screen request was already set when the lost connection was passed on.
class LossListener : public PresenterCallRecorder {
public:
    // Must be set before onConnectionLost is called, since the override reads it without a check.
    ProviderCommunicator* comm = nullptr;
    std::atomic<int> requestAtLoss{-1};
    void onConnectionLost() override {
        // Records whether the full-screen request was already set at the moment the listener is
        // told, before passing the call on.
        requestAtLoss = comm->screenChannel().isFullScreenRequested() ? 1 : 0;
        PresenterCallRecorder::onConnectionLost();
    }
};

// What the presenter's communicator does itself on a session event, besides passing it on.
TEST(ProviderCommunicator, SessionEventsActOnTheRelaysTheKeysAndTheClickPointers) {
    const ControlEvent shiftDown(ControlEvent::WM_KEYDOWN, 0, 0, 16);
    const ControlEvent aDown(ControlEvent::WM_KEYDOWN, 0, 0, 65);
    // Each case runs its event and then its check on a fresh rig.
    struct Case {
        const char* name;
        std::function<void(PresenterRig&)> event;
        std::function<void(PresenterRig&)> check;
    } cases[] = {
        {"a lost connection asks for a full screen once the listener heard of it",
         [](PresenterRig& rig) {
             // The listener lives on this lambda's stack, so the rig's listener is restored before
             // returning; otherwise the communicator would keep a pointer to it after it is gone.
             LossListener loss;
             loss.comm = &rig.comm;
             rig.comm.setListener(&loss);
             rig.comm.screenChannel().setFullScreenRequest(false);
             rig.comm.onConnectionLost();
             rig.comm.setListener(&rig.listener);
             // Zero here and a set request in the check mean the listener heard of the loss before
             // the full screen was requested.
             EXPECT_EQ(loss.requestAtLoss.load(), 0);
         },
         [](PresenterRig& rig) { EXPECT_TRUE(rig.comm.screenChannel().isFullScreenRequested()); }},
        {"leaving idles both relays",
         [](PresenterRig& rig) { rig.comm.onSessionLeft(); },
         [](PresenterRig& rig) {
             // Polled with eventually, as the relays may reach IDLE only some time after
             // onSessionLeft returns.
             EXPECT_TRUE(eventually([&] {
                 return rig.comm.controlChannel().getRelayState() == ProviderRelay::IDLE &&
                        rig.comm.screenChannel().getRelayState() == ProviderRelay::IDLE;
             }));
         }},
        {"the end lets go of the modifiers remote control held",
         [&](PresenterRig& rig) {
             rig.comm.startRemoteControl(rig.viewerId);
             ASSERT_FALSE(rig.viewer.next(REQ_START_REMOTE_CONTROL).isEmpty());
             // Shift goes down and is never released before the session ends.
             rig.viewer.queue(remoteControlBatch({shiftDown}));
             ASSERT_FALSE(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK).isEmpty());
             rig.comm.onSessionEnded();
         },
         [&](PresenterRig& rig) {
             rig.injector->clear();
             rig.viewer.queue(remoteControlBatch({aDown}));
             ASSERT_FALSE(rig.viewer.next(RESP_REMOTE_CONTROL_INFO_OK).isEmpty());
             // After the end, A plays with mask 0x0, so the held Shift no longer applies.
             EXPECT_EQ(rig.injector->log(), std::vector<QString>({QStringLiteral("key 0 down 0x0")}));
         }},
        {"a viewer who left takes only its own click pointers along",
         [](PresenterRig& rig) {
             ViewerClicksThread& pointers = *rig.comm.controlChannel().pointerWorker();
             pointers.onViewerClicked(10, 10, 7, QStringLiteral("Ann"));
             pointers.onViewerClicked(50, 50, 8, QStringLiteral("Bo"));
             // The pointers are added through the event loop, so it is pumped until both are
             // there.
             ASSERT_TRUE(processEventsUntil([&] { return pointers.pointerCount() == 2; }));
             // Only the pointer with id 7 is removed; the one with id 8 stays.
             rig.comm.onPartyLeft(QStringLiteral("Ann"), 7, false);
         },
         [](PresenterRig& rig) {
             ViewerClicksThread& pointers = *rig.comm.controlChannel().pointerWorker();
             EXPECT_EQ(pointers.pointerCount(), 1);
             EXPECT_TRUE(pointers.checkForViewerPointer(8, QStringLiteral("Bo")));
             EXPECT_FALSE(pointers.checkForViewerPointer(7, QStringLiteral("Ann")));
         }},
    };
    for (const Case& c : cases) {
        // Names the failing case in any assertion message from its event or check.
        SCOPED_TRACE(c.name);
        PresenterRig rig;
        ASSERT_TRUE(rig.ok);
        c.event(rig);
        c.check(rig);
    }
}

TEST(ProviderCommunicator, GuiEventsOfTheWrongKindOrClassAreIgnored) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    // None of these four calls adds a pointer: wrong class, wrong kinds 3 and 2, and a null
    // object.
    rig.comm.onGUIEvent(1, QSharedPointer<QObject>(new QObject));
    rig.comm.onGUIEvent(3, QSharedPointer<QObject>(new ViewerClickInfo(1, 2, 3, "x")));
    rig.comm.onGUIEvent(2, QSharedPointer<QObject>(new ViewerClickInfo(1, 2, 3, "x")));
    rig.comm.onGUIEvent(1, QSharedPointer<QObject>());
    EXPECT_EQ(rig.comm.controlChannel().pointerWorker()->pointerCount(), 0);
    const int before = rig.recorder.controlPackets().size();
    // A null packet leaves the recorder's count unchanged.
    rig.comm.sendCommand(QSharedPointer<PData>());
    EXPECT_EQ(rig.recorder.controlPackets().size(), before) << "a null packet is not recorded";
}

TEST(ProviderCommunicator, AHotKeyDuringRemoteControlStopsItOnceAndLetsTheKeysGo) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    auto& keys = *rig.hotkeyBackend;
    // Before remote control starts no hotkey is grabbed, so a press is not taken.
    EXPECT_FALSE(keys.press(0x1000, platform::HotkeyBackend::ESCAPE)) << "not grabbed yet";

    rig.comm.startRemoteControl(rig.viewerId);
    // Starting control grabs three keys; the grab happens through the event loop.
    ASSERT_TRUE(processEventsUntil([&] { return keys.grabbed.size() == 3; }));
    // F12 stops control once: the listener hears it, the holder becomes 0, a bare 23 goes out and
    // the keys are released.
    EXPECT_TRUE(keys.press(0x1000, platform::HotkeyBackend::F12));
    EXPECT_EQ(rig.listener.count("onRemoteControlStopped"), 1);
    EXPECT_EQ(rig.comm.controlChannel().getRemoteControlParticipant(), 0);
    EXPECT_EQ(rig.viewer.next(REQ_STOP_REMOTE_CONTROL), bytes({23}));
    ASSERT_TRUE(processEventsUntil([&] { return keys.grabbed.empty(); }));
    EXPECT_FALSE(keys.press(0x1000, platform::HotkeyBackend::F12));
    // With nobody holding control the hotkey causes no second stop.
    rig.comm.onHotkey(0x10000000, platform::HotkeyBackend::ESCAPE);
    EXPECT_EQ(rig.listener.count("onRemoteControlStopped"), 1) << "nobody holds control now";

    // A viewer's 28 and a relay stop let the keys go as well.
    rig.comm.startRemoteControl(rig.viewerId);
    ASSERT_TRUE(processEventsUntil([&] { return keys.grabbed.size() == 3; }));
    // The server forwards 28 only from the holder its last 22 named.
    ASSERT_FALSE(rig.viewer.next(REQ_START_REMOTE_CONTROL).isEmpty());
    // The viewer's stop notice releases the grabbed keys as well.
    rig.viewer.queue(bytes({NOTIFY_REMOTE_CONTROL_STOPPED, 1}));
    ASSERT_TRUE(processEventsUntil([&] { return keys.grabbed.empty(); }));
    rig.comm.startRemoteControl(rig.viewerId);
    ASSERT_TRUE(processEventsUntil([&] { return keys.grabbed.size() == 3; }));
    // Detaching the session releases the keys too.
    rig.comm.detachSession();
    ASSERT_TRUE(processEventsUntil([&] { return keys.grabbed.empty(); }));
}
