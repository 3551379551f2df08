#include "presenter/providerscreenchannel.h"
#include "runtime/text.h"
#include "tests/support/loopback.h"
#include "tests/presenter/providertesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every answer carries its pull's sequence byte.
void expectSequence(const QList<QByteArray>& packets, unsigned char seq) {
    for (const QByteArray& packet : packets) {
        ASSERT_GE(packet.size(), 2);
        EXPECT_EQ(static_cast<unsigned char>(packet[1]), seq)
            << "answer " << static_cast<int>(static_cast<unsigned char>(packet[0]));
    }
}

// An update answer to the pull `seq`, one stream, after which the viewer shows `frame`.
void expectUpdateShown(const QList<QByteArray>& answer, unsigned char seq, DecodedPicture& viewer,
                       const VideoFrame& frame) {
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("235"));
    expectSequence(answer, seq);
    for (const QByteArray& packet : answer)
        viewer.feed(packet);
    EXPECT_EQ(viewer.differences(frame), 0);
}

QByteArray screenInfo(unsigned char seq, int w, int h, int scale, int zoom) {
    return bytes({233, seq, w >> 8, w & 0xFF, h >> 8, h & 0xFF, scale, zoom});
}

// The relay on the test's clock, watching for changes, sharing.
void holdOnTheTestsClock(PresenterRig& rig, std::atomic<long long>& now) {
    rig.comm.screenChannel().setHoldClock([&now] { return now.load(); });
    rig.producer.watching = true;
    rig.comm.attachSession(&rig.presenter.session);
}

// The viewer's first pull, which leaves it showing `frame`.
void showFirstScreen(PresenterRig& rig, const VideoFrame& frame, DecodedPicture& viewer) {
    rig.producer.setFrame(frame);
    for (const QByteArray& packet : rig.pull(REQ_FULL_SCREEN, 1))
        viewer.feed(packet);
}

} // namespace

TEST(ProviderScreenChannel, TheFirstPullGetsTheScreenInfoAndTheWholePicture) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    const VideoFrame frame = patternFrame(100, 60);
    rig.producer.setFrame(frame);
    rig.producer.pendingCalls = 3; // the GUI thread has not grabbed yet

    const QList<QByteArray> answer = rig.pull(REQ_FULL_SCREEN, 1);
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("233 235"));
    EXPECT_EQ(answer[0], screenInfo(1, 100, 60, 26, 100));
    expectSequence(answer, 1);
    DecodedPicture viewer;
    for (const QByteArray& packet : answer)
        viewer.feed(packet);
    EXPECT_EQ(viewer.differences(frame), 0);

    // The recorder saw the answers before they were queued, in the same order.
    const QList<QByteArray> recorded = rig.recorder.screenPackets();
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[0], answer[0]);
    EXPECT_EQ(recorded[1], answer[1]);
}

TEST(ProviderScreenChannel, ALargeScreenLeavesInChunksWhileItIsEncoded) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    const VideoFrame frame = patternFrame(1920, 1080, 5);
    rig.producer.setFrame(frame);

    const QList<QByteArray> answer = rig.pull(REQ_FULL_SCREEN, 200);
    ASSERT_GE(answer.size(), 4);
    EXPECT_EQ(static_cast<unsigned char>(answer[0][0]), RESP_SCREEN_INFO);
    EXPECT_EQ(static_cast<unsigned char>(answer[1][0]), RESP_SCREEN_DATA_START);
    for (int i = 2; i + 1 < answer.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(answer[i][0]), RESP_SCREEN_DATA);
    EXPECT_EQ(static_cast<unsigned char>(answer.last()[0]), RESP_SCREEN_DATA_END);
    for (int i = 1; i + 1 < answer.size(); ++i)
        EXPECT_GE(answer[i].size() - 2, 20000) << "a chunk goes out once the flush size is reached";
    expectSequence(answer, 200);
    DecodedPicture viewer;
    for (const QByteArray& packet : answer)
        viewer.feed(packet);
    EXPECT_EQ(viewer.differences(frame), 0);
}

TEST(ProviderScreenChannel, UpdatesCarryOnlyTheChangeAndASizeChangeBringsAFullScreenNext) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    VideoFrame frame = patternFrame(160, 96);
    DecodedPicture viewer;
    showFirstScreen(rig, frame, viewer);

    // Nothing changed: a complete stream all the same.
    QList<QByteArray> answer = rig.pull(REQ_SCREEN_UPDATES, 2);
    EXPECT_EQ(PresenterRig::codes(answer), QStringLiteral("235"));
    const int emptySize = answer.value(0).size();

    VideoFrame::bar(frame.pixels.items, frame.width, frame.height, 20, 20, 40, 30, 0x123456);
    rig.producer.setFrame(frame);
    answer = rig.pull(REQ_SCREEN_UPDATES, 3);
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("235"));
    EXPECT_GT(answer[0].size(), emptySize);
    expectSequence(answer, 3);
    for (const QByteArray& packet : answer)
        viewer.feed(packet);
    EXPECT_EQ(viewer.differences(frame), 0);

    // A new size met by an update pull: 233 and an update stream, then a full screen.
    const VideoFrame wider = patternFrame(192, 96, 9);
    rig.producer.setFrame(wider);
    answer = rig.pull(REQ_SCREEN_UPDATES, 4);
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("233 235"));
    EXPECT_EQ(answer[0], screenInfo(4, 192, 96, 26, 100));
    answer = rig.pull(REQ_SCREEN_UPDATES, 5);
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("233 235"));
    DecodedPicture fresh;
    for (const QByteArray& packet : answer)
        fresh.feed(packet);
    EXPECT_EQ(fresh.differences(wider), 0) << "the full screen stands on its own";
    EXPECT_FALSE(rig.comm.screenChannel().isFullScreenRequested());

    // The producer reporting a new resolution: the update pull is answered as a full screen.
    rig.producer.resolutionChanged = true;
    answer = rig.pull(REQ_SCREEN_UPDATES, 6);
    EXPECT_EQ(PresenterRig::codes(answer), QStringLiteral("233 235"));
}

TEST(ProviderScreenChannel, WhilePausedEveryPullGetsThePauseWithItsText) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.producer.setFrame(patternFrame(64, 32));
    rig.comm.setPauseText(QStringLiteral("Zu\u00e9"));
    rig.comm.setPaused(true);

    const QByteArray expected = QByteArray("\xEE\x09") + "0" +
                                Text::encode(QStringLiteral("Zu\u00e9")).toLatin1() +
                                QByteArray(1, '\0');
    QList<QByteArray> answer = rig.pull(REQ_SCREEN_UPDATES, 9);
    ASSERT_EQ(answer.size(), 1);
    EXPECT_EQ(answer[0], expected);
    EXPECT_FALSE(rig.comm.screenChannel().isFullScreenRequested()) << "an update pull leaves it";
    answer = rig.pull(REQ_FULL_SCREEN, 10);
    ASSERT_EQ(answer.size(), 1);
    EXPECT_EQ(answer[0].mid(2), expected.mid(2));
    EXPECT_TRUE(rig.comm.screenChannel().isFullScreenRequested());
    // The listener hears of a pause answer once it has left, so a look right after the answer
    // arrived may come first.
    EXPECT_TRUE(eventually([&] { return rig.listener.count("onPauseResponseSent") == 2; }))
        << rig.listener.count("onPauseResponseSent");

    rig.comm.setPauseText(QString());
    answer = rig.pull(REQ_SCREEN_UPDATES, 11);
    EXPECT_EQ(answer.value(0), bytes({238, 11, '0', 0})) << "an empty text";

    // The pause ends: the update pull is answered with a full screen.
    rig.comm.setPaused(false);
    EXPECT_EQ(PresenterRig::codes(rig.pull(REQ_SCREEN_UPDATES, 12)), QStringLiteral("233 235"));

    rig.producer.externalFailed = true;
    EXPECT_EQ(rig.pull(REQ_SCREEN_UPDATES, 13).value(0), bytes({238, 13, '1', 0}));
    EXPECT_EQ(rig.pull(REQ_FULL_SCREEN, 14).value(0), bytes({238, 14, '1', 0}));
    EXPECT_TRUE(rig.comm.screenChannel().isFullScreenRequested());
}

TEST(ProviderScreenChannel, ZoomScalesIntoAFrameOfItsOwnAndUpdatesStayUpdates) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    VideoFrame frame = blockFrame(1440, 900);
    rig.producer.setFrame(frame);
    rig.comm.setZoomPercent(100);
    EXPECT_FALSE(rig.comm.screenChannel().isFullScreenRequested()) << "the same zoom";
    rig.comm.setZoomPercent(50);
    EXPECT_TRUE(rig.comm.screenChannel().isFullScreenRequested());

    QList<QByteArray> answer = rig.pull(REQ_SCREEN_UPDATES, 1);
    ASSERT_GE(answer.size(), 2);
    EXPECT_EQ(answer[0], screenInfo(1, 720, 450, 26, 50));
    DecodedPicture viewer;
    for (const QByteArray& packet : answer)
        viewer.feed(packet);
    VideoFrame zoomed = frame;
    zoomed.stretchPixels(720, 450);
    EXPECT_EQ(viewer.differences(zoomed), 0);
    EXPECT_EQ(rig.producer.frame.width, 1440) << "the producer's frame keeps the captured size";

    VideoFrame::bar(frame.pixels.items, frame.width, frame.height, 100, 100, 300, 200, 0x00FF00);
    rig.producer.setFrame(frame);
    answer = rig.pull(REQ_SCREEN_UPDATES, 2);
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("235")) << "no new size, no full screen";
    for (const QByteArray& packet : answer)
        viewer.feed(packet);
    zoomed = frame;
    zoomed.stretchPixels(720, 450);
    EXPECT_EQ(viewer.differences(zoomed), 0);
}

TEST(ProviderScreenChannel, AFullScreenPullInTheSecondOfTheLastIsAnsweredInTheNext) {
    // Before the rig: the rig's relay thread reads the clock until the rig is gone.
    std::atomic<long long> second{1000};
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    // The viewer may see the next second begin the moment the late answer's last packet is out:
    // the clock moves on to 1002 as soon as the relay has handed it on.
    const auto lateAnswerEnded = [&rig] {
        for (const QByteArray& packet : rig.recorder.screenPackets())
            if (static_cast<unsigned char>(packet[0]) == RESP_SCREEN_DATA_START_END &&
                static_cast<unsigned char>(packet[1]) == 2)
                return true;
        return false;
    };
    rig.comm.screenChannel().setClock([&] {
        const long long now = second.load();
        return now == 1001 && lateAnswerEnded() ? 1002 : now;
    });
    rig.comm.attachSession(&rig.presenter.session);
    rig.producer.setFrame(patternFrame(32, 32));

    EXPECT_EQ(PresenterRig::codes(rig.pull(REQ_FULL_SCREEN, 1)), QStringLiteral("233 235"));
    rig.viewer.queue(bytes({REQ_FULL_SCREEN, 2}), true);
    EXPECT_TRUE(rig.answer(500).isEmpty()) << "held while the second lasts";
    second = 1001;
    const QList<QByteArray> late = rig.answer();
    EXPECT_EQ(PresenterRig::codes(late), QStringLiteral("233 235"));
    expectSequence(late, 2);

    // A pause answer is no full screen: a viewer who joined during the pause asks for a whole
    // screen after the resume and gets it in the second the pause answer went out.
    second = 1002;
    rig.comm.setPaused(true);
    EXPECT_EQ(rig.pull(REQ_FULL_SCREEN, 3).value(0).left(2), bytes({238, 3}));
    rig.comm.setPaused(false);
    const QList<QByteArray> resumed = rig.pull(REQ_FULL_SCREEN, 4, 10000);
    EXPECT_EQ(PresenterRig::codes(resumed), QStringLiteral("233 235"));
    expectSequence(resumed, 4);
}

TEST(ProviderScreenChannel, OtherCodesAndShortPullsAreHandledSafely) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.producer.setFrame(patternFrame(32, 16));
    // Straight to the presenter: a code the channel ignores, then a pull without its sequence.
    rig.server.inject(rig.presenter.id(), SessionServer::SCREEN, bytes({239, 1}));
    rig.server.inject(rig.presenter.id(), SessionServer::SCREEN, bytes({REQ_FULL_SCREEN}));
    ASSERT_TRUE(rig.server.waitForPacket(rig.presenter.id(), SessionServer::SCREEN,
                                         RESP_SCREEN_DATA_START_END, 5000));
    const QList<QByteArray> sent = rig.recorder.screenPackets();
    ASSERT_EQ(PresenterRig::codes(sent), QStringLiteral("233 235"));
    EXPECT_EQ(sent[0].left(2), bytes({233, 0})) << "a pull shorter than two bytes is sequence 0";
}

TEST(ProviderScreenChannel, DetachNeverWaitsForAFrameThatDoesNotCome) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.producer.neverReady = true;
    rig.viewer.queue(bytes({REQ_FULL_SCREEN, 1}), true);
    ASSERT_TRUE(eventually([&] { return rig.producer.captures.load() > 3; }));
    // No event loop turns here: the relay leaves its capture wait on the state change.
    for (int round = 0; round < 3; ++round) {
        rig.comm.detachSession();
        EXPECT_EQ(rig.comm.screenChannel().getRelayState(), ProviderRelay::IDLE);
        rig.comm.attachSession(&rig.presenter.session);
        EXPECT_EQ(rig.comm.screenChannel().getRelayState(), ProviderRelay::RELAYING);
    }
    EXPECT_TRUE(rig.recorder.screenPackets().isEmpty()) << "a pull given up gets no answer";
}

TEST(ProviderScreenChannel, AnUnchangedScreenHoldsTheUpdatePullUntilAChangeOrTheHoldsEnd) {
    std::atomic<long long> now{50000};
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    ProviderScreenChannel& channel = rig.comm.screenChannel();
    holdOnTheTestsClock(rig, now);
    VideoFrame frame = patternFrame(160, 96);
    DecodedPicture viewer;
    showFirstScreen(rig, frame, viewer);

    // Nothing heard of: the pull waits, without a grab.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 2}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    const int grabs = rig.producer.captures.load();
    EXPECT_TRUE(rig.answer(300).isEmpty());
    EXPECT_EQ(rig.producer.captures.load(), grabs);

    // The first change, past the shortest interval after the last answer, is answered at once,
    // with its boxes.
    now += 100;
    VideoFrame::bar(frame.pixels.items, frame.width, frame.height, 10, 10, 50, 40, 0x345678);
    rig.producer.setFrame(frame);
    rig.producer.markChanged();
    expectUpdateShown(rig.answer(), 2, viewer, frame);

    // Nothing changes: one answer once the hold is over, the one a grab gives (no boxes).
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 3}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    now += 999;
    EXPECT_TRUE(rig.answer(300).isEmpty());
    now += 1;
    const QList<QByteArray> answer = rig.answer();
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("235"));
    expectSequence(answer, 3);
    rig.comm.screenChannel().setHoldMillis(0);
    const QList<QByteArray> unchanged = rig.pull(REQ_SCREEN_UPDATES, 4);
    EXPECT_EQ(answer.value(0).mid(2), unchanged.value(0).mid(2))
        << "the held answer is the answer an unheld pull gets";

    // A change the notices missed still reaches the viewer at the hold's end.
    rig.comm.screenChannel().setHoldMillis(1000);
    VideoFrame::bar(frame.pixels.items, frame.width, frame.height, 80, 50, 120, 90, 0x00AA00);
    rig.producer.setFrame(frame);
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 5}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    now += 1000;
    for (const QByteArray& packet : rig.answer())
        viewer.feed(packet);
    EXPECT_EQ(viewer.differences(frame), 0);
}

TEST(ProviderScreenChannel, AGrabAheadOfThePullIsAskedForOnlyOnceAChangeIsHeard) {
    std::atomic<long long> now{50000};
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    ProviderScreenChannel& channel = rig.comm.screenChannel();
    holdOnTheTestsClock(rig, now);
    VideoFrame frame = patternFrame(160, 96);
    DecodedPicture viewer;
    showFirstScreen(rig, frame, viewer);
    const auto change = [&](int x, unsigned int colour) {
        VideoFrame::bar(frame.pixels.items, frame.width, frame.height, x, 10, x + 30, 40, colour);
        rig.producer.setFrame(frame);
        rig.producer.markChanged();
    };
    // A pull held shows the relay idle: whatever it did after the last answer is done.
    const auto holdPull = [&](unsigned char seq) {
        rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, seq}), true);
        ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    };

    // Each frame of an animation comes after the answer to the one before: each answer takes
    // exactly one grab, made for it, and none is asked for ahead, which would only find the
    // picture just sent.
    for (unsigned char seq = 2; seq < 6; ++seq) {
        holdPull(seq);
        const int grabs = rig.producer.captures.load();
        now += 100;
        change(10 * seq, 0x102030u * seq);
        expectUpdateShown(rig.answer(), seq, viewer, frame);
        holdPull(seq + 10);
        EXPECT_EQ(rig.producer.captures.load(), grabs + 1) << "answer " << int(seq);
        // The hold's end answers with a fresh grab: no boxes.
        now += 1000;
        channel.wakeRelay();
        ASSERT_EQ(PresenterRig::codes(rig.answer()), QStringLiteral("235"));
        EXPECT_EQ(rig.producer.captures.load(), grabs + 2);
    }
}

TEST(ProviderScreenChannel, AnswersAreAtLeastTheShortestIntervalApartSoChangesShareOne) {
    std::atomic<long long> now{20000};
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    ProviderScreenChannel& channel = rig.comm.screenChannel();
    channel.setShortestIntervalMillis(30);
    holdOnTheTestsClock(rig, now);
    VideoFrame frame = patternFrame(160, 96);
    DecodedPicture viewer;
    showFirstScreen(rig, frame, viewer);
    const auto change = [&](int x, unsigned int colour) {
        VideoFrame::bar(frame.pixels.items, frame.width, frame.height, x, 10, x + 8, 26, colour);
        rig.producer.setFrame(frame);
        rig.producer.markChanged();
    };
    const auto take = [&](const QList<QByteArray>& answer, unsigned char seq) {
        expectUpdateShown(answer, seq, viewer, frame);
    };

    // A change heard 5 ms after the last answer waits until 30 ms have passed since it.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 2}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    now += 5;
    change(10, 0x345678);
    EXPECT_TRUE(rig.answer(300).isEmpty());
    now += 24;
    EXPECT_TRUE(rig.answer(300).isEmpty());
    now += 1;
    take(rig.answer(), 2);

    // One heard after the interval is answered at once.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 3}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    now += 40;
    change(40, 0x00AA00);
    take(rig.answer(), 3);

    // A pull that comes with changes already heard, too soon after the answer, waits too; the
    // changes made meanwhile (a character and then its cursor) leave in that one answer.
    change(70, 0xAA0000);
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 4}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    now += 10;
    change(80, 0x0000AA);
    EXPECT_TRUE(rig.answer(300).isEmpty());
    now += 20;
    take(rig.answer(), 4);
    EXPECT_TRUE(rig.answer(300).isEmpty()) << "both changes went in one answer";

    // A pause and a full-screen request do not wait for the interval.
    now += 1;
    change(100, 0x777777);
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 5}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    rig.comm.setPaused(true);
    EXPECT_EQ(rig.answer().value(0), bytes({238, 5, '0', 0}));
    rig.comm.setPaused(false);
    // The first pull after a pause answer is not held: the viewers wait under their cover.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 50}), true);
    take(rig.answer(), 50);
    change(110, 0x999999);
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 6}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    rig.comm.forceScreenInit();
    EXPECT_EQ(PresenterRig::codes(rig.answer()), QStringLiteral("233 235"));
}

TEST(ProviderScreenChannel, AMovingPictureWaitsTheShorterIntervalAndALargeStillOneTheLonger) {
    // The clock outlives the rig, whose relay reads it until it stops.
    std::atomic<long long> now{20000};
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    ProviderScreenChannel& channel = rig.comm.screenChannel();
    channel.setShortestIntervalMillis(30);
    channel.setMovingIntervalMillis(15);
    channel.setLargeIntervalMillis(40);
    holdOnTheTestsClock(rig, now);
    VideoFrame frame = patternFrame(640, 320);
    DecodedPicture viewer;
    showFirstScreen(rig, frame, viewer);
    // A new frame of an animation: noise over 160 by 128 pixels, 80 boxes of many colours.
    unsigned int seed = 1;
    const auto animate = [&] {
        for (int y = 16; y < 144; ++y) {
            for (int x = 16; x < 176; ++x) {
                seed = seed * 1103515245u + 12345u;
                frame.pixels[y * frame.width + x] = 0xFF000000u | (seed >> 8);
            }
        }
        rig.producer.setFrame(frame);
        rig.producer.markChanged();
    };
    const auto type = [&](int x) {
        VideoFrame::bar(frame.pixels.items, frame.width, frame.height, x, 148, x + 8, 156,
                        0x345678u + unsigned(x));
        rig.producer.setFrame(frame);
        rig.producer.markChanged();
    };
    // A pull held, `change` made 5 ms after the last answer, and the answer out `wait` ms after
    // the last one, not a millisecond sooner (on the test's clock).
    const auto answeredAfter = [&](unsigned char seq, const std::function<void()>& change,
                                   int wait) {
        rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, seq}), true);
        ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
        now += 5;
        change();
        now += wait - 6;
        EXPECT_TRUE(rig.answer(300).isEmpty()) << "answered before " << wait << " ms";
        now += 1;
        const QList<QByteArray> answer = rig.answer();
        // One stream, whole or (a frame of noise) in chunks.
        const QString codes = PresenterRig::codes(answer);
        EXPECT_TRUE(codes == QStringLiteral("235") || codes.startsWith(QStringLiteral("234 ")))
            << codes.toStdString();
        expectSequence(answer, seq);
        for (const QByteArray& packet : answer)
            viewer.feed(packet);
    };

    // A picture of text waits out the whole interval; the animation's first frame then too.
    answeredAfter(
        2, [&] { type(10); }, 30);
    EXPECT_EQ(viewer.differences(frame), 0);
    answeredAfter(3, animate, 30);
    // After a moving picture, its next frame goes once the shorter interval has passed.
    answeredAfter(4, animate, 15);
    answeredAfter(5, animate, 15);
    // A picture of text after it brings the longer interval back.
    answeredAfter(
        6, [&] { type(40); }, 15);
    answeredAfter(
        7, [&] { type(60); }, 30);

    // A flood of text over 608 by 144 pixels, each box of two colours: the next picture waits
    // the longer interval, and after a small one the shortest applies again.
    int flood = 0;
    const auto floodText = [&] {
        ++flood;
        for (int y = 160; y < 304; ++y)
            for (int x = 16; x < 624; ++x)
                frame.pixels[y * frame.width + x] =
                    ((x * 7 + y * 3 + flood) % 5) < 2 ? 0xFF000000u : 0xFFFFFFFFu;
        rig.producer.setFrame(frame);
        rig.producer.markChanged();
    };
    answeredAfter(8, floodText, 30);
    answeredAfter(9, floodText, 40);
    answeredAfter(
        10, [&] { type(80); }, 40);
    answeredAfter(
        11, [&] { type(100); }, 30);
    // Boxes of two colours travel exactly: only the animation's boxes of many colours differ.
    VideoFrame expected = frame;
    VideoFrame::bar(expected.pixels.items, expected.width, expected.height, 16, 16, 176, 144,
                    0);
    VideoFrame shown = viewer.picture;
    VideoFrame::bar(shown.pixels.items, shown.width, shown.height, 16, 16, 176, 144, 0);
    EXPECT_EQ(rgbDifferences(shown, expected), 0);
}

TEST(ProviderScreenChannel, AHeldPullEndsAtAPauseAFullScreenRequestOrAFlush) {
    std::atomic<long long> now{0};
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    ProviderScreenChannel& channel = rig.comm.screenChannel();
    holdOnTheTestsClock(rig, now);
    rig.producer.setFrame(patternFrame(64, 32));
    rig.pull(REQ_FULL_SCREEN, 1);

    // A pause: the held pull gets the pause answer at once.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 2}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    rig.comm.setPaused(true);
    EXPECT_EQ(rig.answer().value(0), bytes({238, 2, '0', 0}));
    rig.comm.setPaused(false);
    // The next pull gets its picture at once, unchanged or not: a pause answer went before it.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 3}), true);
    EXPECT_EQ(PresenterRig::codes(rig.answer()), QStringLiteral("235"));

    // A full-screen request (a new zoom) answers it with a full screen.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 4}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    rig.comm.forceScreenInit();
    QList<QByteArray> answer = rig.answer();
    EXPECT_EQ(PresenterRig::codes(answer), QStringLiteral("233 235"));
    expectSequence(answer, 4);

    // A flush drops it: no answer even when the hold is over, and the flush answers go out.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 5}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    rig.server.inject(rig.presenter.id(), SessionServer::CONTROL, bytes({REQ_FLUSH, 7}));
    ASSERT_TRUE(rig.server.waitForPacket(rig.presenter.id(), SessionServer::SCREEN,
                                         RESP_SCREEN_FLUSH, 5000));
    ASSERT_TRUE(eventually([&] { return !channel.isHoldingPull(); }));
    now += 5000;
    EXPECT_TRUE(rig.answer(500).isEmpty());
    for (const QByteArray& packet : rig.recorder.screenPackets())
        EXPECT_NE(packet.left(2), bytes({235, 5})) << "the flushed pull got an answer";

    // A stop leaves a held pull unanswered; the next relay starts afresh.
    rig.viewer.queue(bytes({REQ_FULL_SCREEN, 6}), true);
    rig.answer();
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 7}), true);
    ASSERT_TRUE(eventually([&] { return channel.isHoldingPull(); }));
    rig.comm.detachSession();
    EXPECT_FALSE(channel.isHoldingPull());
}

// The relay puts its answers on the wire itself: a picture leaves in several chunks, and the
// session thread is not woken for each. Here that thread never runs, so only the relay can.
TEST(ProviderScreenChannel, TheRelayWritesItsAnswersWithoutTheSessionThread) {
    SessionCommunicator session;
    ScreenChannelOnLoopback wire(session);
    FakeProducer producer;
    const VideoFrame frame = patternFrame(320, 200);
    producer.setFrame(frame);
    ProviderControlChannel::Desktop desktop;
    desktop.injector = std::make_unique<platform::FakeInputInjector>();
    desktop.mapping = [](int x, int y) { return QPoint(x, y); };
    desktop.unmap = [](QPoint point) { return point; };
    desktop.pointer = [] { return QPoint(); };
    ProviderCommunicator comm(std::make_unique<platform::FakeHotkeyBackend>(), std::move(desktop));
    comm.setScreenProducer(&producer);
    comm.attachSession(&session);
    // Small chunks, so that the picture leaves in several.
    comm.screenChannel().getEncoder().setFlushThreshold(256);

    comm.screenChannel().answerPull(REQ_FULL_SCREEN, 1);
    EXPECT_FALSE(session.screenChannel.hasDataToSend()) << "every chunk is on the wire";
    DecodedPicture viewer;
    QStringList codes;
    for (;;) {
        ByteArray payload;
        wire.peer.read(payload);
        ASSERT_GE(payload.count, 2);
        codes.append(QString::number(payload.items[0]));
        EXPECT_EQ(payload.items[1], 1) << "the pull's sequence";
        viewer.feed(QByteArray(reinterpret_cast<const char*>(payload.items), payload.count));
        if (payload.items[0] == RESP_SCREEN_DATA_END || payload.items[0] == RESP_SCREEN_DATA_START_END)
            break;
    }
    EXPECT_TRUE(codes.join(QLatin1Char(' ')).startsWith(QStringLiteral("233 234 236")))
        << codes.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(viewer.differences(frame), 0);
    comm.detachSession();
}

TEST(ProviderScreenChannel, CheckQuadrantFindsARowThatDiffers) {
    VideoFrame a = patternFrame(64, 64);
    VideoFrame b = a;
    EXPECT_FALSE(ProviderScreenChannel::checkQuadrantForDifferences(&a, &b, 0, 0, 64, 64));
    b.pixels.items[40 * 64 + 33] ^= 1;
    EXPECT_TRUE(ProviderScreenChannel::checkQuadrantForDifferences(&a, &b, 32, 32, 16, 16));
    EXPECT_FALSE(ProviderScreenChannel::checkQuadrantForDifferences(&a, &b, 0, 0, 32, 32));
}
