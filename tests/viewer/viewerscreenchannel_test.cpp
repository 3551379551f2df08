// The viewer's screen relay against the loopback session server, the presenter played by the
// test: pulls and their sequence, when the next pull leaves, decoding into the view, pauses, the
// re-asks and the answers to stray pulls.
#include "tests/viewer/viewertesting.h"

#include "codec/gridencoder.h"
#include "runtime/datetime.h"
#include "runtime/text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

namespace {

using SS = SessionServer;

// 233 for a picture of w x h, shared at `zoom` percent.
QByteArray screenInfo(int w, int h, int seq = 1, int zoom = 100) {
    return bytes({RESP_SCREEN_INFO, seq, w >> 8, w & 0xFF, h >> 8, h & 0xFF, 26, zoom});
}

QByteArray pause(char kind, const QString& text, int seq = 1) {
    QByteArray p = bytes({RESP_SCREEN_PAUSE, seq});
    p.append(kind);
    p.append(Text::encode(text).toLatin1());
    p.append('\0');
    return p;
}

// A picture of few colours (lossless boxes only) encoded in chunks of about `threshold` bytes.
class ChunkedPicture : public IEncoder::IEventListener {
public:
    ChunkedPicture(int w, int h, int threshold) {
        frame.ensureSize(w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                frame.pixels.items[y * w + x] =
                    ((x / 7 + y / 5) % 3 == 0) ? 0x00FF8000 : ((x * y) % 11 == 0 ? 0x000040C0 : 0x00FFFFFF);
        GridEncoder encoder;
        encoder.setEventListener(this);
        encoder.setScreenDimension(w, h);
        encoder.setStreaming(true);
        encoder.setFlushThreshold(threshold);
        Array<unsigned char, int> unused;
        encoder.encode(&frame, 0, 0, w, h, unused);
    }
    void onEncodingStart() override {}
    void onDataEncoded(unsigned char* data, int length) override {
        chunks.append(QByteArray(reinterpret_cast<const char*>(data), length));
    }
    void onEncodingEnd(unsigned char* data, int length) override {
        chunks.append(QByteArray(reinterpret_cast<const char*>(data), length));
    }
    // The chunks as the presenter's answers: 234, 236 ..., 237, or one 235.
    QList<QByteArray> answers(int seq) const {
        QList<QByteArray> out;
        for (int i = 0; i < chunks.size(); ++i) {
            int code = RESP_SCREEN_DATA;
            if (chunks.size() == 1)
                code = RESP_SCREEN_DATA_START_END;
            else if (i == 0)
                code = RESP_SCREEN_DATA_START;
            else if (i == chunks.size() - 1)
                code = RESP_SCREEN_DATA_END;
            out.append(bytes({code, seq}) + chunks[i]);
        }
        return out;
    }
    VideoFrame frame;
    QList<QByteArray> chunks;
};

bool sameRgb(const VideoFrame& a, const VideoFrame& b) {
    if (a.width != b.width || a.height != b.height)
        return false;
    for (int i = 0; i < a.width * a.height; ++i)
        if ((a.pixels.items[i] & 0xFFFFFF) != (b.pixels.items[i] & 0xFFFFFF))
            return false;
    return true;
}

TEST(ViewerScreenChannel, FirstPullIsAFullScreenWithSequenceOneAndSequencesWrapToOne) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    EXPECT_EQ(f.pulls().first(), "226 1");
    EXPECT_TRUE(f.view.waitFor("onScreenReset"));
    EXPECT_EQ(f.communicator.getStatus(), 7);

    // Every whole picture is answered by the next pull: 256 pulls in all bring 255 and 1 again.
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1})));
    ASSERT_TRUE(f.waitPulls(257, 15000));
    const QStringList pulls = f.pulls();
    EXPECT_EQ(pulls[1], "227 2");
    EXPECT_EQ(pulls[254], "227 255");
    EXPECT_EQ(pulls[255], "227 1");
    EXPECT_EQ(pulls[256], "227 2");
    for (const QString& pull : pulls)
        EXPECT_FALSE(pull.endsWith(" 0")) << "0 is never a sequence";
}

TEST(ViewerScreenChannel, TheCommunicatorKeepsTheZoomPercentOfTheLastScreenInformation) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    EXPECT_EQ(f.communicator.getZoomPercent(), 100);
    for (int zoom : {50, 100, 75}) {
        ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32, 1, zoom)));
        EXPECT_TRUE(eventually([&] { return f.communicator.getZoomPercent() == zoom; }, 5000))
            << zoom;
    }
}

TEST(ViewerScreenChannel, ChunkedPictureIsPulledAgainOnlyAtItsLastChunkAndDrawnWhole) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    const ChunkedPicture picture(160, 96, 600);
    const QList<QByteArray> answers = picture.answers(1);
    ASSERT_GE(answers.size(), 3) << "the picture must come in several chunks";

    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(160, 96)));
    for (int i = 0; i + 1 < answers.size(); ++i)
        ASSERT_TRUE(f.inject(SS::SCREEN, answers[i]));
    ASSERT_TRUE(f.listener.waitFor("onScreenReceived 1"));
    // Every chunk but the last is in; still only the first pull.
    EXPECT_TRUE(f.view.waitFor("onDecodePassCompleted", 5000, answers.size() - 1));
    EXPECT_EQ(f.pulls().size(), 1);
    EXPECT_EQ(f.view.count("onDecodeCompleted"), 0);

    ASSERT_TRUE(f.inject(SS::SCREEN, answers.last()));
    ASSERT_TRUE(f.waitPulls(2));
    EXPECT_EQ(f.pulls()[1], "227 2");
    ASSERT_TRUE(f.view.waitFor("onDecodeCompleted"));
    EXPECT_TRUE(f.listener.waitFor("onScreenReceived 0"));
    EXPECT_EQ(f.listener.calls().filter("onScreenReceived"),
              QStringList({"onScreenReceived 1", "onScreenReceived 0"}));
    EXPECT_EQ(f.view.count("onScreenDimension 160 96"), 1);
    EXPECT_TRUE(sameRgb(f.view.picture(), picture.frame));
}

// The pull that a last chunk triggers goes out before that chunk is decoded: the recorder, which
// sees every packet before it is queued, hears of it before the view hears of the decode.
class OrderingRecorder : public NullSessionRecorder {
public:
    explicit OrderingRecorder(RecordingView& view) : view(view) {}
    bool onScreenData(const unsigned char* data, int length, unsigned short) override {
        if (length == 2 && (data[0] == REQ_FULL_SCREEN || data[0] == REQ_SCREEN_UPDATES))
            view.note(QStringLiteral("pull %1").arg(data[0]));
        return true;
    }
    RecordingView& view;
};

TEST(ViewerScreenChannel, NextPullLeavesBeforeTheLastChunkIsDecoded) {
    ViewerFixture f;
    OrderingRecorder recorder(f.view);
    f.viewer.session.setRecorder(&recorder);
    ASSERT_TRUE(f.waitPulls(1));
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    ASSERT_TRUE(f.view.waitFor("onDecodeCompleted"));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START, 2, 0})));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_END, 2, 0})));
    ASSERT_TRUE(f.view.waitFor("onDecodeCompleted", 5000, 2));
    f.viewer.session.setRecorder(nullptr);

    QStringList order;
    for (const QString& call : f.view.calls())
        if (call.startsWith("pull 227") || call == "onDecodeBegin" || call == "onDecodeCompleted")
            order.append(call);
    EXPECT_EQ(order, QStringList({"pull 227", "onDecodeBegin", "onDecodeCompleted",
                                  "onDecodeBegin", "pull 227", "onDecodeCompleted"}));
}

TEST(ViewerScreenChannel, DataBeforeAnyScreenInfoAndShortScreenInfoAreDropped) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    // No screen info yet: the picture data is dropped and asks for nothing.
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    // A screen info one byte short is dropped whole: no size, and data after it still dropped.
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32).left(7)));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START, 1, 0})));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_END, 1, 0})));
    // A stray pull marks where the relay has got to.
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({REQ_SCREEN_UPDATES, 9})));
    ASSERT_TRUE(f.waitSent(SS::SCREEN, RESP_SCREEN_PAUSE));
    EXPECT_EQ(f.pulls(), QStringList({"226 1"}));
    EXPECT_EQ(f.view.count("onScreenDimension"), 0);
    EXPECT_EQ(f.view.count("onDecodeBegin"), 0);
    EXPECT_EQ(f.listener.count("onScreenReceived"), 0);

    // The whole record then opens the way.
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    ASSERT_TRUE(f.waitPulls(2));
    EXPECT_EQ(f.view.count("onScreenDimension 32 32"), 1);
}

TEST(ViewerScreenChannel, StrayPullsAreAnsweredWithAnEmptyManualPause) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({REQ_FULL_SCREEN, 77})));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({REQ_SCREEN_UPDATES})));
    ASSERT_TRUE(f.waitSent(SS::SCREEN, RESP_SCREEN_PAUSE, 2));
    const std::vector<QByteArray> answers = f.sent(SS::SCREEN, RESP_SCREEN_PAUSE);
    EXPECT_EQ(answers[0], bytes({238, 77, 48, 0}));
    EXPECT_EQ(answers[1], bytes({238, 0, 48, 0})) << "a pull without its byte counts as 0";
}

TEST(ViewerScreenChannel, PausesOfEveryKindReachTheViewAndThePullFollows300msLater) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    struct Case {
        QByteArray packet;
        QString text;
        bool system;
    };
    const std::vector<Case> cases = {
        {pause('0', QStringLiteral("Kaffeepause \u2615"), 1), QStringLiteral("Kaffeepause \u2615"), false},
        {pause('1', QString(), 2), QString(), true},
        {pause('2', QStringLiteral("gone"), 3), QStringLiteral("gone"), false},
        // Without its kind character: the presenter's own pause with no text.
        {bytes({RESP_SCREEN_PAUSE, 4}), QString(), false},
        // A text without its zero byte ends with the packet.
        {bytes({RESP_SCREEN_PAUSE, 5, '0', '0', '0', '4', '1'}), QStringLiteral("A"), false},
    };
    int pullsBefore = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet.toHex().constData());
        const int64_t sentAt = DateTime::monotonicMillis();
        ASSERT_TRUE(f.inject(SS::SCREEN, c.packet));
        ASSERT_TRUE(f.waitPulls(pullsBefore + 1));
        EXPECT_GE(DateTime::monotonicMillis() - sentAt, 290);
        EXPECT_TRUE(f.communicator.isPaused());
        // No screen info yet: the next pull is a full screen.
        EXPECT_TRUE(f.pulls().last().startsWith("226 "));
        const QStringList calls = f.view.calls();
        EXPECT_EQ(calls.filter("setPauseText").last(), QStringLiteral("setPauseText %1").arg(c.text));
        EXPECT_EQ(calls.filter("onPause").last(), QStringLiteral("onPause %1").arg(c.system));
        ++pullsBefore;
    }

    // After a screen info the pause's pull asks for updates. The picture after a pause clears
    // it and brings the redraw at once, once it is taken in: with a still screen the packet
    // after it may be a second away (the earlier pauses' redraw came with the screen info that
    // ended them).
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    ASSERT_TRUE(f.inject(SS::SCREEN, pause('0', QString(), 6)));
    ASSERT_TRUE(f.waitPulls(pullsBefore + 1));
    EXPECT_TRUE(f.pulls().last().startsWith("227 "));
    const int redraws = f.view.count("redraw");
    EXPECT_EQ(redraws, 1);
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 7, 0})));
    ASSERT_TRUE(f.waitPulls(pullsBefore + 2));
    EXPECT_TRUE(f.view.waitFor("redraw", 5000, redraws + 1));
    const QStringList calls = f.view.calls();
    EXPECT_GT(calls.lastIndexOf("redraw"), calls.lastIndexOf("onDecodeCompleted"))
        << calls.join(' ').toStdString();
    EXPECT_FALSE(f.communicator.isPaused());
}

// A server that hands every viewer the answers to the others' pulls too brings pause answers
// faster than one a wait: those that come during the wait are taken into it, and a picture that
// comes then ends it and the pause, with the picture's own pull the only one. So nothing of the
// pause is left queued to cover the view again after the picture.
TEST(ViewerScreenChannel, PauseAnswersThatComeTogetherAskOnceAndAPictureEndsTheWait) {
    ViewerFixture f(false);
    // A wait no machine outlasts: the answers and the picture come within it however slowly the
    // test sends them, so a third pull could only come from the channel itself.
    ViewerScreenChannel::Timing timing;
    timing.pauseRetryMs = 60000;
    f.communicator.getScreenRelay().setTiming(timing);
    f.joinTheViewer();
    ASSERT_TRUE(f.waitPulls(1));
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    for (int seq = 2; seq <= 5; ++seq)
        ASSERT_TRUE(f.inject(SS::SCREEN, pause('0', QStringLiteral("P%1").arg(seq), seq)));
    ASSERT_TRUE(f.view.waitFor("setPauseText P5"));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 6, 0})));
    ASSERT_TRUE(f.view.waitFor("onDecodeCompleted"));
    ASSERT_TRUE(f.waitPulls(2));
    EXPECT_TRUE(f.view.waitFor("redraw"));
    EXPECT_FALSE(f.communicator.isPaused());
    // The pause answers that would have had pulls of their own: a stray pull's answer is the
    // last thing the relay sends, after whatever it sent before.
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({REQ_FULL_SCREEN, 99})));
    ASSERT_TRUE(f.waitSent(SS::SCREEN, RESP_SCREEN_PAUSE, 1));
    EXPECT_EQ(f.pulls().size(), 2) << f.pulls().join(' ').toStdString();
    EXPECT_FALSE(f.communicator.isPaused());
}

TEST(ViewerScreenChannel, QuietChannelIsAskedForAFullScreenAgain) {
    ViewerFixture f(false);
    ViewerScreenChannel::Timing timing;
    timing.noDataTimeoutMs = 800;
    f.communicator.getScreenRelay().setTiming(timing);
    f.joinTheViewer();
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    // The 227 goes unanswered: a full screen follows, and again while nothing comes. On a slow
    // machine the first full screen may itself be asked again before the injected answer is
    // read; what follows the update pull is the same.
    ASSERT_TRUE(eventually([&] { return f.pulls().filter(QRegularExpression("^227 ")).size() == 1; },
                           10000));
    const int update = f.pulls().indexOf(QRegularExpression("227 \\d+"));
    ASSERT_TRUE(f.waitPulls(update + 3, 10000));
    const QStringList pulls = f.pulls();
    for (int i = 0; i < update; ++i)
        EXPECT_EQ(pulls[i], QStringLiteral("226 %1").arg(i + 1));
    EXPECT_EQ(pulls.mid(update, 3), (QStringList{QStringLiteral("227 %1").arg(update + 1),
                                                 QStringLiteral("226 %1").arg(update + 2),
                                                 QStringLiteral("226 %1").arg(update + 3)}));
}

TEST(ViewerScreenChannel, AnyPacketMovesTheDeadlineSoAStrayPacketKeepsTheReAskAway) {
    ViewerFixture f(false);
    ViewerScreenChannel::Timing timing;
    // Eight strays per time-out, so that a slow machine (the thread checker, two loaded cores)
    // that delays several of them still keeps the deadline away.
    timing.noDataTimeoutMs = 4000;
    f.communicator.getScreenRelay().setTiming(timing);
    f.joinTheViewer();
    ASSERT_TRUE(f.waitPulls(1));
    // A 225 (a screen pong) every eighth of the time-out, for half as long again as it, and no
    // screen answer at all.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_PONG, '1', 0})));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_EQ(f.pulls(), QStringList({"226 1"})) << "no re-ask while strays keep coming";
    // Once they stop, the re-ask comes.
    EXPECT_TRUE(f.waitPulls(2, 60000));
}

TEST(ViewerScreenChannel, ReEstablishedScreenChannelAsksForAFullScreen) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    ASSERT_TRUE(f.waitPulls(2));
    f.server.dropChannel(f.viewerId, SS::SCREEN);
    ASSERT_TRUE(f.waitPulls(3, 20000));
    EXPECT_EQ(f.pulls()[2], "226 3");
}

// While it relays, the screen relay reads its channel itself, so an update wakes it alone; once
// stopped, the session thread reads the channel again.
TEST(ViewerScreenChannel, TheRelayReadsItsChannelItselfWhileItRelays) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    SessionChannel& screen = f.viewer.session.screenChannel;
    EXPECT_FALSE(screen.readBySession());
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    ASSERT_TRUE(f.waitPulls(2));
    f.communicator.getScreenRelay().stopRelay();
    EXPECT_TRUE(screen.readBySession());
}

TEST(ViewerScreenChannel, ForceScreenInitTurnsTheNextUpdatePullIntoAFullScreen) {
    ViewerFixture f;
    ASSERT_TRUE(f.waitPulls(1));
    ASSERT_TRUE(f.inject(SS::SCREEN, screenInfo(32, 32)));
    f.communicator.forceScreenInit();
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 1, 0})));
    ASSERT_TRUE(f.inject(SS::SCREEN, bytes({RESP_SCREEN_DATA_START_END, 2, 0})));
    ASSERT_TRUE(f.waitPulls(3));
    EXPECT_EQ(f.pulls(), QStringList({"226 1", "226 2", "227 3"}));
    EXPECT_FALSE(f.communicator.getScreenRelay().isForcedFullScreen());
}

} // namespace
