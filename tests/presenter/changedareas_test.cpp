// The screen relay compares only the areas the grabber's change notices name, over the real
// desktop monitor and capturer, with a fake grabber whose screen the test paints.
#include "presenter/providerscreenchannel.h"
#include "tests/presenter/capturefixture.h"
#include "tests/presenter/providertesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class ChangedAreasTest : public CaptureFixture {
protected:
    void SetUp() override {
        start({QRect(0, 0, kWidth, kHeight)}, 0);
        screen = patternFrame(kWidth, kHeight);
        aim();
    }

    // The fake grabber reads the test's screen; it hears of changes as the X server's damage
    // reports would give them.
    void aim() {
        grabber->setWatching(true);
        VideoFrame* shown = &screen;
        grabber->setPattern([shown](int x, int y) { return shown->pixels.items[y * shown->width + x]; });
    }

    void fill(const QRect& area, unsigned int colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                screen.pixels.items[y * kWidth + x] = colour;
    }

    // A presenter serving the monitor, with its hold clock in the test's hands; holds are off
    // unless a test turns them on.
    struct Presenter {
        explicit Presenter(ChangedAreasTest& test) : rig(false, false, test.monitor.data()) {
            channel().setHoldClock([this] { return now.load(); });
            channel().setHoldMillis(0);
            rig.comm.attachSession(&rig.presenter.session);
            test.monitor->startCapturing();
        }
        ProviderScreenChannel& channel() { return rig.comm.screenChannel(); }
        QList<QByteArray> pull(unsigned char code, unsigned char seq) {
            rig.viewer.queue(bytes({code, seq}), true);
            return rig.answer(10000, true);
        }
        // A pull whose answer the viewer's picture takes in.
        QList<QByteArray> show(unsigned char code, unsigned char seq) {
            const QList<QByteArray> answer = pull(code, seq);
            for (const QByteArray& packet : answer)
                viewer.feed(packet);
            return answer;
        }
        // The viewer has its first pictures; pulls are held a second, and answered no sooner
        // than 30 ms after the last one, or 40 after a large still picture.
        void showFirstAndHold() {
            show(REQ_FULL_SCREEN, 1);
            show(REQ_SCREEN_UPDATES, 2);
            channel().setHoldMillis(1000);
            channel().setShortestIntervalMillis(30);
            channel().setLargeIntervalMillis(40);
        }
        std::atomic<long long> now{100000};
        PresenterRig rig;
        DecodedPicture viewer;
    };

    VideoFrame screen;
};

// A filter that turns the colours of one area over on every frame and lists nothing, as the
// picture quality's colour reduction paints without listing: painting twice over the same pixels
// would show the original.
class AreaInverter : public ProviderCommunicatorNullEventListener {
public:
    explicit AreaInverter(const QRect& area) : area(area) {}
    bool onFilterScreen(VideoFrame* frame, Array<QRect, int>& changedAreas) override {
        changedAreas.clear();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                frame->pixels.items[y * frame->width + x] ^= 0x00FFFFFFu;
        return true;
    }
    const QRect area;
};

// One step of a scripted session: what is painted, and the areas the notices name for it.
struct Step {
    std::vector<QRect> painted;
    unsigned int colour;
    std::vector<QRect> reported;
};

}  // namespace

TEST_F(ChangedAreasTest, AChangeInsideANamedAreaGivesItsBoxesAndOneOutsideWaitsForTheSweep) {
    Presenter presenter(*this);
    ASSERT_TRUE(presenter.rig.ok);
    presenter.show(REQ_FULL_SCREEN, 1);
    ASSERT_EQ(presenter.viewer.differences(screen), 0);
    const QList<QByteArray> empty = presenter.pull(REQ_SCREEN_UPDATES, 2);
    ASSERT_EQ(PresenterRig::codes(empty), QStringLiteral("235"));

    // Inside the named area: its boxes, at once.
    fill(QRect(40, 30, 50, 20), 0x204080);
    grabber->markChanged(QRect(40, 30, 50, 20));
    QList<QByteArray> answer = presenter.show(REQ_SCREEN_UPDATES, 3);
    ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("235"));
    EXPECT_GT(answer[0].size(), empty[0].size());
    EXPECT_EQ(presenter.viewer.differences(screen), 0);

    // A change the notices missed, while they name another area that did not change: the
    // answer carries no box, since only that area was compared.
    fill(QRect(200, 150, 40, 40), 0x00C000);
    grabber->markChanged(QRect(10, 200, 30, 30));
    answer = presenter.show(REQ_SCREEN_UPDATES, 4);
    EXPECT_EQ(answer.value(0).mid(2), empty.value(0).mid(2));
    EXPECT_GT(presenter.viewer.differences(screen), 0);

    // Short of a second since the full screen, the next pull still compares the named areas
    // only; from then on each pull a second after the last look compares one band of the frame
    // more, never the whole, and the band that holds the missed change finds it.
    presenter.now += 999;
    answer = presenter.show(REQ_SCREEN_UPDATES, 5);
    EXPECT_EQ(answer.value(0).mid(2), empty.value(0).mid(2));
    unsigned char seq = 6;
    int looks = 0;
    for (; looks < 16 && presenter.viewer.differences(screen) > 0; ++looks) {
        presenter.now += looks == 0 ? 1 : 1000;
        presenter.show(REQ_SCREEN_UPDATES, seq++);
        EXPECT_FALSE(grabber->lastGrabWhole());
    }
    EXPECT_EQ(presenter.viewer.differences(screen), 0);
    // The change lies in the fifth and sixth of the eight bands, 32 rows each.
    EXPECT_EQ(looks, 6);

    // A grab that cannot tell its areas (a notice without one) compares the whole frame.
    fill(QRect(100, 100, 20, 20), 0x808000);
    grabber->markChanged();
    presenter.show(REQ_SCREEN_UPDATES, seq++);
    EXPECT_EQ(presenter.viewer.differences(screen), 0);
}

TEST_F(ChangedAreasTest, HeldPullsAnsweredAtTheEndOfTheirHoldsSweepTheFrameBandByBand) {
    Presenter presenter(*this);
    ASSERT_TRUE(presenter.rig.ok);
    presenter.show(REQ_FULL_SCREEN, 1);
    presenter.show(REQ_SCREEN_UPDATES, 2);
    presenter.channel().setHoldMillis(1000);

    // Painted without a notice, over rows 40 to 79, across the second and third bands of 32
    // rows: each pull is held, and its answer at the hold's end reads and compares the band
    // that has come due, never the whole frame. The first finds nothing (rows 0 to 31), the
    // second the rows down to 63, the third the rest.
    fill(QRect(60, 40, 33, 40), 0x4040FF);
    const int left[] = {33 * 40, 33 * 16, 0};
    for (unsigned char seq = 3; seq < 6; ++seq) {
        presenter.rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, seq}), true);
        ASSERT_TRUE(processEventsUntil([&] { return presenter.channel().isHoldingPull(); }));
        presenter.now += 1000;
        for (const QByteArray& packet : presenter.rig.answer(10000, true))
            presenter.viewer.feed(packet);
        EXPECT_FALSE(grabber->lastGrabWhole());
        EXPECT_EQ(presenter.viewer.differences(screen), left[seq - 3]) << "answer " << int(seq);
    }
}

TEST_F(ChangedAreasTest, AScriptedSessionPutsTheSameBytesOnTheWireAsTheWholeCompare) {
    // Each step paints and names its areas: a small change, two far apart, a change across box
    // edges, areas named larger than the change, a named area that did not change, nothing at
    // all, and the old pixels painted back.
    const std::vector<Step> script = {
        {{QRect(20, 20, 40, 30)}, 0x123456, {QRect(20, 20, 40, 30)}},
        {{QRect(200, 100, 30, 30), QRect(10, 200, 100, 16)}, 0xABCDEF,
         {QRect(200, 100, 30, 30), QRect(10, 200, 100, 16)}},
        {{QRect(15, 15, 3, 3)}, 0xFF0000, {QRect(15, 15, 3, 3)}},
        {{QRect(130, 40, 5, 5)}, 0x00FF00, {QRect(100, 0, 120, 120)}},
        {{}, 0, {QRect(0, 0, 64, 64)}},
        {{}, 0, {}},
        {{QRect(300, 220, 20, 20)}, 0x0000FF, {QRect(290, 210, 30, 30)}},
    };
    // With `tellAreas` off the notices name nothing, so every update compares the whole frame.
    auto run = [&](bool tellAreas) {
        screen = patternFrame(kWidth, kHeight);
        const VideoFrame original = patternFrame(kWidth, kHeight);
        QList<QByteArray> wire;
        const auto notice = [&](const QRect& area) {
            if (tellAreas)
                grabber->markChanged(area);
            else
                grabber->markChanged();
        };
        Presenter presenter(*this);
        EXPECT_TRUE(presenter.rig.ok);
        wire += presenter.show(REQ_FULL_SCREEN, 1);
        int seq = 2;
        for (const Step& step : script) {
            for (const QRect& area : step.painted)
                fill(area, step.colour);
            for (const QRect& area : step.reported)
                notice(area);
            wire += presenter.show(REQ_SCREEN_UPDATES, seq++);
            EXPECT_EQ(presenter.viewer.differences(screen), 0) << "step " << seq - 2;
        }
        // The first step's pixels painted back.
        for (int y = 20; y < 50; ++y)
            for (int x = 20; x < 60; ++x)
                screen.pixels.items[y * kWidth + x] = original.pixels.items[y * kWidth + x];
        notice(QRect(20, 20, 40, 30));
        wire += presenter.show(REQ_SCREEN_UPDATES, seq++);
        EXPECT_EQ(presenter.viewer.differences(screen), 0);
        return wire;
    };
    const QList<QByteArray> named = run(true);
    restart({QRect(0, 0, kWidth, kHeight)});
    aim();
    const QList<QByteArray> whole = run(false);
    ASSERT_EQ(named.size(), whole.size());
    for (int i = 0; i < named.size(); ++i)
        EXPECT_EQ(named[i].toHex(), whole[i].toHex()) << "answer packet " << i;
}

TEST_F(ChangedAreasTest, AnUpdateReadsOnlyTheNamedAreasIntoTheFrameAndTheSweepReadsTheRest) {
    Presenter presenter(*this);
    ASSERT_TRUE(presenter.rig.ok);
    presenter.show(REQ_FULL_SCREEN, 1);
    presenter.pull(REQ_SCREEN_UPDATES, 2);
    const VideoFrame before = screen;
    const auto frameAt = [&](int x, int y) {
        const VideoFrame* frame = monitor->getLastScreen();
        return frame->pixels.items[y * frame->width + x];
    };

    // A named change and one the notices missed: the frame takes in only the named one.
    const QRect named(40, 30, 50, 20), missed(200, 150, 40, 40);
    fill(named, 0x204080);
    fill(missed, 0x00C000);
    grabber->markChanged(named);
    presenter.show(REQ_SCREEN_UPDATES, 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const unsigned int expected = named.contains(x, y) ? 0x204080u : before.pixels.items[y * kWidth + x];
            ASSERT_EQ(frameAt(x, y), expected) << "at " << x << "," << y;
        }
    EXPECT_FALSE(grabber->lastGrabWhole());
    EXPECT_GT(presenter.viewer.differences(screen), 0);

    // A second on, and every second after, the update reads one band more into the frame, the
    // missed change with the bands that hold it.
    for (unsigned char seq = 4; seq < 4 + 8; ++seq) {
        presenter.now += 1000;
        presenter.show(REQ_SCREEN_UPDATES, seq);
        EXPECT_FALSE(grabber->lastGrabWhole());
    }
    EXPECT_EQ(frameAt(missed.left(), missed.top()), 0x00C000u);
    EXPECT_EQ(presenter.viewer.differences(screen), 0);
}

TEST_F(ChangedAreasTest, AFrameTheFilterPaintedIntoIsReadWholeSoThatNoPaintOutlivesItsFrame) {
    AreaInverter inverter(QRect(96, 96, 48, 32));
    Presenter presenter(*this);
    ASSERT_TRUE(presenter.rig.ok);
    presenter.rig.comm.setListener(&inverter);
    const auto expected = [&] {
        VideoFrame shown = screen;
        Array<QRect, int> none;
        inverter.onFilterScreen(&shown, none);
        return shown;
    };
    presenter.show(REQ_FULL_SCREEN, 1);
    ASSERT_EQ(presenter.viewer.differences(expected()), 0);
    const QList<QByteArray> empty = presenter.pull(REQ_SCREEN_UPDATES, 2);

    // Named changes that share boxes with the inverted area: every frame is read whole, so the
    // area is the screen's own pixels turned over once, never twice, in the boxes the changes
    // send too.
    for (unsigned char seq = 3; seq < 7; ++seq) {
        const QRect area(84 + 6 * seq, 90 + 5 * seq, 20, 12);
        fill(area, 0x010101u * seq);
        grabber->markChanged(area);
        presenter.show(REQ_SCREEN_UPDATES, seq);
        EXPECT_EQ(presenter.viewer.differences(expected()), 0) << "update " << int(seq);
        EXPECT_TRUE(grabber->lastGrabWhole());
    }
    EXPECT_EQ(presenter.pull(REQ_SCREEN_UPDATES, 7).value(0).mid(2), empty.value(0).mid(2));
}

TEST_F(ChangedAreasTest, ChangesWhereTheLastLargeAnswerWasWaitTheBusyIntervalAndOthersDoNot) {
    Presenter presenter(*this);
    ASSERT_TRUE(presenter.rig.ok);
    ProviderScreenChannel& channel = presenter.channel();
    presenter.showFirstAndHold();
    channel.setBusyIntervalMillis(66);

    // Text in two colours over 160 by 64 pixels (40 boxes, some 1300 stream bytes), new at each
    // step, as a terminal's lines move on; a square elsewhere; a character's cell in the text.
    const QRect text(16, 16, 160, 64), square(240, 160, 32, 32), cell(40, 40, 6, 13);
    int step = 0;
    const auto scroll = [&] {
        ++step;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                screen.pixels.items[y * kWidth + x] =
                    ((x * 7 + y * 3 + step) % 5) < 2 ? 0xFF000000u : 0xFFFFFFFFu;
        grabber->markChanged(text);
    };
    const auto paint = [&](const QRect& area, unsigned int colour) {
        return [this, area, colour] {
            fill(area, colour);
            grabber->markChanged(area);
        };
    };
    // A pull held, `first` made 5 ms after the last answer (and `second`, if any, at 35 ms,
    // once the changes were looked at when the shortest interval ended), and the answer out
    // `wait` ms after the last one, not a millisecond sooner, and by `latest` (on the test's
    // clock; the look may come a few milliseconds late); the viewer then shows the screen
    // exactly.
    const auto answeredAfter = [&](unsigned char seq, const std::function<void()>& first,
                                   const std::function<void()>& second, int wait, int latest) {
        presenter.rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, seq}), true);
        ASSERT_TRUE(processEventsUntil([&] { return channel.isHoldingPull(); }));
        presenter.now += 5;
        first();
        int at = 5;
        const auto nothingYet = [&](int then) {
            presenter.now += then - at;
            at = then;
            EXPECT_TRUE(presenter.rig.answer(300, true).isEmpty())
                << "answer " << int(seq) << " before " << wait << " ms";
        };
        if (second) {
            nothingYet(30);
            presenter.now += 5;
            at = 35;
            second();
        }
        if (wait - 1 > at)
            nothingYet(wait - 1);
        presenter.now += std::max(latest, at) - at;
        const QList<QByteArray> answer = presenter.rig.answer(10000, true);
        ASSERT_EQ(PresenterRig::codes(answer), QStringLiteral("235")) << "answer " << int(seq);
        for (const QByteArray& packet : answer)
            presenter.viewer.feed(packet);
        EXPECT_EQ(presenter.viewer.differences(screen), 0) << "answer " << int(seq);
    };

    // The text's first step follows a small answer: the shortest interval. Its next steps wait
    // the busy interval, however many of them come meanwhile.
    answeredAfter(3, scroll, nullptr, 30, 30);
    answeredAfter(4, scroll, nullptr, 66, 66);
    answeredAfter(5, scroll, scroll, 66, 66);
    // A change elsewhere goes with the text at the next look at the changes, 10 ms after the
    // one that found only the text's.
    answeredAfter(6, scroll, paint(square, 0x3366CC), 40, 45);
    // A character typed into the text still waits as it is among the busy areas; after that
    // small answer, the next character waits the shortest interval only.
    answeredAfter(7, paint(cell, 0x000000), nullptr, 66, 66);
    answeredAfter(8, paint(cell, 0xFFFFFF), nullptr, 30, 30);
}

// An animation seen only through the change notices is a moving picture as it is when the whole
// frame is compared: after one of its frames the next goes once the shorter interval has passed.
TEST_F(ChangedAreasTest, AMovingPictureSeenInTheNamedAreasWaitsTheShorterInterval) {
    Presenter presenter(*this);
    ASSERT_TRUE(presenter.rig.ok);
    ProviderScreenChannel& channel = presenter.channel();
    presenter.showFirstAndHold();
    channel.setMovingIntervalMillis(15);

    // Noise over 160 by 128 pixels, 80 boxes of many colours, new at each frame.
    const QRect picture(16, 16, 160, 128);
    unsigned int seed = 1;
    const auto animate = [&] {
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            for (int x = picture.left(); x <= picture.right(); ++x) {
                seed = seed * 1103515245u + 12345u;
                screen.pixels.items[y * kWidth + x] = 0xFF000000u | (seed >> 8);
            }
        grabber->markChanged(picture);
    };
    const auto answeredAfter = [&](unsigned char seq, int wait) {
        presenter.rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, seq}), true);
        ASSERT_TRUE(processEventsUntil([&] { return channel.isHoldingPull(); }));
        presenter.now += 5;
        animate();
        presenter.now += wait - 6;
        EXPECT_TRUE(presenter.rig.answer(300, true).isEmpty())
            << "answer " << int(seq) << " before " << wait << " ms";
        presenter.now += 1;
        const QList<QByteArray> answer = presenter.rig.answer(10000, true);
        const QString codes = PresenterRig::codes(answer);
        EXPECT_TRUE(codes == QStringLiteral("235") || codes.startsWith(QStringLiteral("234 ")))
            << "answer " << int(seq) << ": " << codes.toStdString();
        for (const QByteArray& packet : answer)
            presenter.viewer.feed(packet);
    };

    // The first frame follows a still picture: the whole interval. The next ones, the shorter.
    answeredAfter(3, 30);
    answeredAfter(4, 15);
    answeredAfter(5, 15);
}
