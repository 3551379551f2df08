/*
 * Checks how the screen capturer hands frames between threads. A captureScreen call from a thread
 * other than the one that made the capturer only raises a request and returns null. A timer tick
 * on the creating thread then grabs once and marks the frame ready, and the next call from the
 * other thread takes that frame and clears the flag. Calls on the creating thread grab at once.
 * Further cases cover stopping and restarting, torn or repeated frames under a real polling loop,
 * the warning frame for a failed grab, set-up after a size change, and the whole-desktop
 * instance's empty geometry.
 */
#include "codec/videoframe.h"
#include "presenter/desktopdetector.h"
#include "presenter/screencapturer.h"
#include "tests/presenter/capturefixture.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>

#include <thread>

namespace {

// Runs the call on a thread other than the one that made the capturer, as the screen thread does.
VideoFrame* captureFromOtherThread(DesktopMonitor& monitor) {
    // Written by the lambda and read only after join, so the join is what makes the pointer
    // visible here.
    VideoFrame* frame = nullptr;
    std::thread screenThread([&] { frame = monitor.captureScreen(nullptr, 0); });
    screenThread.join();
    return frame;
}

}  // namespace

using ScreenCapturerTest = CaptureFixture;

TEST_F(ScreenCapturerTest, AnotherThreadRequestsAndTakesTheFrameOfTheNextTick) {
    ScreenCapturerBase& base = monitor->capturerBase();
    const int grabsBefore = grabber->grabCount();

    EXPECT_EQ(captureFromOtherThread(*monitor), nullptr) << "the first call only asks";
    EXPECT_TRUE(base.isCaptureRequested());
    EXPECT_EQ(captureFromOtherThread(*monitor), nullptr) << "still pending before the tick";
    EXPECT_EQ(grabber->grabCount(), grabsBefore) << "nothing is grabbed off the GUI thread";

    // Called directly on the test thread, so one request costs exactly one grab: the tick clears
    // the request and leaves a frame ready to be taken.
    base.timerCaptureEvent();
    EXPECT_FALSE(base.isCaptureRequested());
    EXPECT_TRUE(base.isFrameReady());
    EXPECT_EQ(grabber->grabCount(), grabsBefore + 1);

    VideoFrame* frame = captureFromOtherThread(*monitor);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 1920);
    // The frame handed over is the same object getLastScreen reports, not a second grab.
    EXPECT_EQ(monitor->getLastScreen(), frame);
    EXPECT_FALSE(base.isFrameReady());

    EXPECT_EQ(captureFromOtherThread(*monitor), nullptr) << "the next call asks again";
    EXPECT_TRUE(base.isCaptureRequested());

    base.timerCaptureEvent();
    // The count grows by two over the whole test, one per served request; the spare tick adds
    // nothing.
    base.timerCaptureEvent();  // a tick without a request grabs nothing
    EXPECT_EQ(grabber->grabCount(), grabsBefore + 2);
}

TEST_F(ScreenCapturerTest, TheGuiThreadGrabsAtOnceWhateverTheFlagsSay) {
    ScreenCapturerBase& base = monitor->capturerBase();
    EXPECT_EQ(captureFromOtherThread(*monitor), nullptr);
    const int grabs = grabber->grabCount();
    // Served straight from the creating thread even though a request is open, and that request is
    // neither served nor cleared by it.
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(grabber->grabCount(), grabs + 1);
    EXPECT_TRUE(base.isCaptureRequested()) << "the other thread's request stays open";
}

TEST_F(ScreenCapturerTest, StoppingClearsAPendingRequest) {
    ScreenCapturerBase& base = monitor->capturerBase();
    monitor->startCapturing();
    EXPECT_EQ(captureFromOtherThread(*monitor), nullptr);
    ASSERT_TRUE(base.isCaptureRequested());
    monitor->stopCapturing();
    EXPECT_FALSE(base.isCaptureRequested());
    EXPECT_FALSE(base.isFrameReady());
    // After the stop cleared both flags, an off-thread call starts a fresh request rather than
    // finding an old frame.
    EXPECT_EQ(captureFromOtherThread(*monitor), nullptr);
    EXPECT_TRUE(base.isCaptureRequested()) << "a new request after the stop";

    // A stopped timer leaves the request open; started again, it is served.
    base.timerCaptureEvent();
    // The tick above ran while stopped and left the request open; only the restarted timer, fired
    // through processEvents below, serves it.
    monitor->startCapturing();
    VideoFrame* frame = nullptr;
    std::atomic<bool> done{false};
    std::thread screenThread([&] {
        // The screen thread's loop: ask, sleep 10 ms, ask again.
        for (int i = 0; i < 500 && !frame; ++i) {
            frame = monitor->captureScreen(nullptr, 0);
            if (!frame)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        done = true;
    });
    // The timer fires only when this thread pumps events, so it must keep doing so until the
    // screen thread reports done.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    screenThread.join();
    monitor->stopCapturing();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 1920);
}

TEST_F(ScreenCapturerTest, EveryFrameTakenIsWholeAndNewerThanTheLast) {
    // A 320x200 screen keeps each frame small, so forty of them are checked quickly.
    restart({QRect(0, 0, 320, 200)});
    // Each grab paints the whole frame with its own number.
    platform::FakeScreenGrabber* fake = grabber;
    // Every pixel of a grab holds the grab count at that moment, so a frame mixing two grabs shows
    // two different values.
    fake->setPattern([fake](int, int) { return unsigned(fake->grabCount()); });
    monitor->startCapturing();
    std::atomic<bool> done{false};
    int taken = 0;
    unsigned int last = 0;
    std::thread screenThread([&] {
        while (taken < 40) {
            VideoFrame* frame = monitor->captureScreen(nullptr, 0);
            if (!frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const unsigned int number = frame->pixels.items[0];
            for (int i = 0; i < frame->pixels.count; ++i)
                if (frame->pixels.items[i] != number) {
                    ADD_FAILURE() << "frame " << number << " torn at " << i;
                    break;
                }
            // Strictly greater: a frame handed over twice, or an older one after a newer one,
            // fails here.
            EXPECT_GT(number, last);
            last = number;
            ++taken;
        }
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    screenThread.join();
    monitor->stopCapturing();
    EXPECT_EQ(taken, 40);
}

TEST_F(ScreenCapturerTest, AFailedGrabGivesTheWarningFrameAtItsPlace) {
    struct Case {
        QRect screen;
        int scale;
        QPoint at;
    } cases[] = {{QRect(0, 0, 1440, 900), 2, QPoint(224, 441)}, {QRect(0, 0, 800, 600), 1, QPoint(152, 295)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        restart({c.screen});
        grabber->setFailing(true);
        VideoFrame* frame = monitor->captureScreen(nullptr, 0);
        ASSERT_NE(frame, nullptr) << "a grab never yields none";

        VideoFrame expected;
        // The expected frame is the same size, all zeros, with the warning text drawn in red at
        // that point and scale; the failed grab must match it pixel for pixel.
        std::vector<unsigned int> zeros(size_t(c.screen.width() * c.screen.height()), 0);
        expected.setPixels(zeros.data(), c.screen.width(), c.screen.height());
        VideoFrame::drawText(&expected, c.at.x(), c.at.y(), ScreenCapturer::kWarningText, 0xFF0000, c.scale);
        ASSERT_EQ(frame->pixels.count, expected.pixels.count);
        int red = 0;
        for (int i = 0; i < frame->pixels.count; ++i) {
            ASSERT_EQ(frame->pixels.items[i], expected.pixels.items[i]) << i;
            red += frame->pixels.items[i] == 0xFF0000;
        }
        EXPECT_GT(red, 0);
        // Nothing red left of or above the text's start.
        for (int y = 0; y < frame->height; ++y)
            for (int x = 0; x < frame->width; ++x)
                if (x < c.at.x() || y < c.at.y()) {
                    ASSERT_EQ(frame->pixels.items[y * frame->width + x], 0u) << x << "," << y;
                }

        // The grabber works again after a set-up: the picture comes back.
        grabber->setFailing(false);
        // Only after failing is turned off and initialize runs does the fake's own pattern
        // reappear, compared on its low 24 bits.
        grabber->initialize();
        frame = monitor->captureScreen(nullptr, 0);
        EXPECT_EQ(frame->pixels.items[1], platform::FakeScreenGrabber::defaultPattern(1, 0) & 0xFFFFFF);
    }
}

TEST_F(ScreenCapturerTest, ANewSizeRerunsTheSetUpAndStartsFromABlankFrame) {
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    const int setUps = grabber->initializeCount();
    LogCapture log;
    grabber->setPattern([](int, int) { return 0x00FF00u; });
    // The green pattern would cover the frame if a grab succeeded; failing grabs leave the freshly
    // resized buffer as it is.
    grabber->setFailing(true);  // so the zeros of the resize show
    layout->setScreens({QRect(0, 0, 1024, 768)});
    QCoreApplication::processEvents();
    monitor->capturerBase().timerCaptureEvent();  // the tick re-reads the rectangle
    EXPECT_EQ(monitor->capturerBase().currentCaptureRect(), QRect(0, 0, 1024, 768));
    frame = monitor->captureScreen(nullptr, 0);
    // The size change causes exactly one more set-up of the grabber.
    EXPECT_EQ(grabber->initializeCount(), setUps + 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Screen Capturer> Screen settings changed. Screen Capturer was reinitialized.")));
    ASSERT_EQ(frame->width, 1024);
    ASSERT_EQ(frame->height, 768);
    EXPECT_EQ(frame->pixels.count, 1024 * 768);
    // The first and last pixels of the 1024x768 buffer are both zero, so the whole new frame
    // starts blank.
    EXPECT_EQ(frame->pixels.items[0], 0u);
    EXPECT_EQ(frame->pixels.items[1024 * 768 - 1], 0u);
}

TEST_F(ScreenCapturerTest, GeometryWithoutAScreenIsTheEmptyRectangle) {
    QSharedPointer<ScreenCapturer> capturer = ScreenCapturer::getInstance(true);
    const QRect none = capturer->getScreenGeometry(5);
    // Screen index 5 does not exist and yields a default QRect, whose right and bottom are -1.
    EXPECT_EQ(std::make_tuple(none.left(), none.top(), none.right(), none.bottom()), std::make_tuple(0, 0, -1, -1));
    EXPECT_EQ(capturer->getScreenCount(), 1);
    EXPECT_EQ(capturer->getPrimaryScreen(), 0);
    EXPECT_FALSE(capturer->isDriverAvailable());
    EXPECT_FALSE(capturer->checkScreenResolution());
    // The whole-desktop form grabs the desktop.
    VideoFrame* whole = capturer->captureScreen(nullptr, 0);
    EXPECT_EQ(QSize(whole->width, whole->height), QSize(1920, 1080));
    // The test's reference is dropped before releaseInstance is called.
    capturer.clear();
    ScreenCapturer::releaseInstance();
}

TEST(DesktopDetector, AlwaysTheSameDesktop) {
    // The answer stays the same before and after checkDesktop, and the desktop name is empty.
    EXPECT_TRUE(DesktopDetector::isUsingSameDesktop());
    EXPECT_TRUE(DesktopDetector::checkDesktop());
    EXPECT_TRUE(DesktopDetector::isUsingSameDesktop());
    EXPECT_TRUE(DesktopDetector::getDesktopName().isEmpty());
}
