/*
 * Tests DesktopMonitor on CaptureFixture's fake screen layout and grabber. It covers how
 * CaptureStruct orders monitors and keeps their switches, which rectangle a capture grabs, and
 * where disabled monitors inside that rectangle are painted with the fill colour. It also checks
 * how points map between screen and picture. The fixture's monitor, grabber, layout and restart
 * are the way in; restart takes a list of monitor rectangles and the primary's index. Each test
 * then drives the monitor through onCapturingChanged, setFillColor, captureScreen and the mapping
 * calls, and checks frame pixels against the fake grabber's pattern.
 */
#include "codec/videoframe.h"
#include "tests/presenter/capturefixture.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>

#include <tuple>

namespace {

// Frames are stored row after row with no padding, width pixels per row.
unsigned int pixel(const VideoFrame* frame, int x, int y) {
    return frame->pixels.items[y * frame->width + x];
}

// Three monitors side by side, the middle one primary.
const QVector<QRect> kThree = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080), QRect(3200, 0, 1024, 768)};

}  // namespace

using DesktopMonitorTest = CaptureFixture;

TEST_F(DesktopMonitorTest, OneMonitorIsCapturedWholeWithoutBlankingOrShift) {
    CaptureStruct& list = monitor->captureStruct();
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(list.isEnabled(0));
    EXPECT_EQ(monitor->determineCaptureIndex(), 0);
    EXPECT_EQ(monitor->getCaptureRect(), QRect(0, 0, 1920, 1080));

    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 1920);
    EXPECT_EQ(frame->height, 1080);
    EXPECT_EQ(monitor->getLastScreen(), frame);
    EXPECT_EQ(monitor->getScreenWidth(), 1920);
    EXPECT_EQ(monitor->getScreenHeight(), 1080);
    // The fake's pattern carries a set top byte: a frame never does.
    EXPECT_EQ(pixel(frame, 0, 0), 0x00005Au);
    EXPECT_EQ(pixel(frame, 17, 3), 0x11035Au);
    for (int i = 0; i < frame->pixels.count; ++i)
        ASSERT_EQ(frame->pixels.items[i] >> 24, 0u) << "pixel " << i;

    // With one monitor at the origin, mapping in either direction leaves the point unchanged.
    int x = 100, y = 50;
    monitor->unmapFromScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(100, 50));
    monitor->mapToScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(100, 50));
    EXPECT_FALSE(monitor->isUsingRetina());
    EXPECT_FALSE(monitor->isExternalCapturerFailed());
    EXPECT_FALSE(monitor->isExternalCapturerUsed());
}

TEST_F(DesktopMonitorTest, TheListPutsThePrimaryFirstAndAnswersNeutrallyOutsideIt) {
    restart(kThree, 1);
    CaptureStruct& list = monitor->captureStruct();
    ASSERT_EQ(list.count(), 3);
    // The primary, index 1, takes list position 0, followed by the others in index order; only the
    // primary starts enabled.
    EXPECT_EQ(list.getMonitorIndex(0), 1);
    EXPECT_EQ(list.getMonitorIndex(1), 0);
    EXPECT_EQ(list.getMonitorIndex(2), 2);
    EXPECT_TRUE(list.isEnabled(0));
    EXPECT_FALSE(list.isEnabled(1));
    EXPECT_EQ(list.enabledCount(), 1);
    EXPECT_EQ(list.getFirstEnabled(), 1);

    // Positions outside 0..2 read as disabled with index -1, and enabling one changes no count.
    for (int position : {-1, 3, 100}) {
        EXPECT_FALSE(list.isEnabled(position));
        EXPECT_EQ(list.getMonitorIndex(position), -1);
        list.enableCapture(position, true);
        EXPECT_EQ(list.enabledCount(), 1) << position;
    }
    MonitorInfo found;
    // (3300,10) lies inside monitor 2, which spans x 3200..4223 and y 0..767. At y 900 the point
    // is below monitor 2's 768 rows, so no monitor is found.
    ASSERT_TRUE(list.getMonitorAt(3300, 10, found));
    EXPECT_EQ(found.index, 2);
    EXPECT_FALSE(list.getMonitorAt(3300, 900, found));

    // The primary is switched off and position 1 on, so the single capture index becomes that
    // monitor's index, 0.
    list.setSecondaryMonitorDefault();
    EXPECT_FALSE(list.isEnabled(0));
    EXPECT_TRUE(list.isEnabled(1));
    EXPECT_EQ(monitor->determineCaptureIndex(), 0);
}

TEST_F(DesktopMonitorTest, ClickingACheckBoxTwiceReturnsTheSwitch) {
    restart(kThree, 1);
    // Checkbox numbers are list positions plus one, so 2 toggles position 1, the left monitor.
    // With two monitors enabled no single index applies, and determineCaptureIndex answers -1.
    monitor->onCapturingChanged(2);
    EXPECT_TRUE(monitor->captureStruct().isEnabled(1));
    EXPECT_EQ(monitor->captureStruct().enabledCount(), 2);
    EXPECT_EQ(monitor->determineCaptureIndex(), -1);
    monitor->onCapturingChanged(2);
    EXPECT_FALSE(monitor->captureStruct().isEnabled(1));
    EXPECT_EQ(monitor->captureStruct().enabledCount(), 1);
    EXPECT_EQ(monitor->determineCaptureIndex(), 1);
    monitor->onCapturingChanged(9);  // no such box: nothing changes
    EXPECT_EQ(monitor->captureStruct().enabledCount(), 1);
}

// Switches given by list position (primary first); what the picture covers, where it is
// blanked, and how points map.
struct SelectionCase {
    const char* name;
    // on holds one switch per list position. captureIndex is the single monitor's index, or -1
    // when the picture spans several monitors or none was switched on.
    QVector<bool> on;
    QRect capture;
    int captureIndex;
    QVector<QRect> blankedInPicture;  // in picture pixels
};

// For "outer two", the bounding box of 0,0 1280x1024 and 3200,0 1024x768 is 0,0 4224x1024. The
// disabled primary's columns 1280..3199 are filled, cut to the picture's 1024 rows. Areas outside
// every monitor, such as below the right one from y 768, are not blanked and still show the
// grabbed pattern. Only disabled monitors get the fill colour.
TEST_F(DesktopMonitorTest, MonitorSelectionDecidesTheGrabRectangleBlankingAndMapping) {
    // List order: index 1 (1280,0 1920x1080), index 0 (0,0 1280x1024), index 2 (3200,0 1024x768).
    const SelectionCase cases[] = {
        {"primary alone", {true, false, false}, QRect(1280, 0, 1920, 1080), 1, {}},
        {"left alone", {false, true, false}, QRect(0, 0, 1280, 1024), 0, {}},
        {"right alone", {false, false, true}, QRect(3200, 0, 1024, 768), 2, {}},
        {"left and primary", {true, true, false}, QRect(0, 0, 3200, 1080), -1, {}},
        {"primary and right", {true, false, true}, QRect(1280, 0, 2944, 1080), -1, {}},
        {"outer two, middle blanked", {false, true, true}, QRect(0, 0, 4224, 1024), -1, {QRect(1280, 0, 1920, 1024)}},
        {"all three", {true, true, true}, QRect(0, 0, 4224, 1080), -1, {}},
        {"none: the primary, all filled", {false, false, false}, QRect(1280, 0, 1920, 1080), -1, {QRect(0, 0, 1920, 1080)}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart(kThree, 1);
        // The alpha byte is set here so the check below also shows that it is stripped: blanked
        // pixels must read 0x123456.
        monitor->setFillColor(0xFF123456);
        for (int position = 0; position < 3; ++position)
            if (monitor->captureStruct().isEnabled(position) != c.on[position])
                monitor->onCapturingChanged(position + 1);
        EXPECT_EQ(monitor->determineCaptureIndex(), c.captureIndex);
        EXPECT_EQ(monitor->getCaptureRect(), c.capture);

        VideoFrame* frame = monitor->captureScreen(nullptr, 0);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(grabber->lastRect(), c.capture);
        ASSERT_EQ(QSize(frame->width, frame->height), c.capture.size());
        // Every pixel is either the fake screen at its place or the masked fill colour.
        for (int y = 0; y < frame->height; y += 7)
            for (int x = 0; x < frame->width; x += 13) {
                bool blanked = false;
                for (const QRect& r : c.blankedInPicture)
                    blanked = blanked || r.contains(x, y);
                const unsigned int expected =
                    blanked ? 0x123456u
                            : platform::FakeScreenGrabber::defaultPattern(c.capture.x() + x, c.capture.y() + y) & 0xFFFFFF;
                ASSERT_EQ(pixel(frame, x, y), expected) << x << "," << y;
            }

        // The picture's origin is the capture rectangle's top-left, both ways.
        int x = c.capture.x() + 10, y = c.capture.y() + 20;
        monitor->unmapFromScreenCoords(x, y);
        EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(10, 20));
        monitor->mapToScreenCoords(x, y);
        EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(c.capture.x() + 10, c.capture.y() + 20));
    }
}

TEST_F(DesktopMonitorTest, AMonitorLeftOfTheOriginShiftsByItsNegativeEdge) {
    // The primary on the right, a second monitor at negative x.
    restart({QRect(0, 0, 1920, 1080), QRect(-1280, -200, 1280, 1024)}, 0);
    monitor->onCapturingChanged(2);
    // The bounding box runs from x -1280 to 1920, which is 3200 wide, and from y -200 to 1080,
    // which is 1280 tall.
    EXPECT_EQ(monitor->getCaptureRect(), QRect(-1280, -200, 3200, 1280));
    // The picture's (0,0) is the screen's (-1280,-200). Mapping the picture point (1280,200) back
    // to the screen therefore gives (0,0).
    int x = -1280, y = -200;
    monitor->unmapFromScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(0, 0));
    x = 1280, y = 200;
    monitor->mapToScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(0, 0));

    // The second alone: its own top-left is the origin.
    monitor->onCapturingChanged(1);
    x = 5, y = 6;
    monitor->mapToScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(-1275, -194));
}

TEST_F(DesktopMonitorTest, AMonitorOutsideThePictureIsNotClampedOntoItsEdge) {
    restart(kThree, 1);
    monitor->setFillColor(0xFFFFFF);
    monitor->onCapturingChanged(2);  // left and primary on, right off and outside the picture
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    // Monitor 2 starts at x 3200, one past the last column 3199. The last column must therefore
    // show the grab and not the white fill.
    ASSERT_EQ(frame->width, 3200);
    for (int y = 0; y < frame->height; ++y)
        ASSERT_NE(pixel(frame, frame->width - 1, y), 0xFFFFFFu) << y;
}

TEST_F(DesktopMonitorTest, FillColourKeepsOnlyTheColourBits) {
    EXPECT_EQ(monitor->fillColor(), 0u);
    // Only the low 24 bits survive, whatever the alpha byte holds.
    const unsigned int cases[][2] = {{0xFF000000, 0}, {0xFF336699, 0x336699}, {0x00ABCDEF, 0xABCDEF}, {0x80FFFFFF, 0xFFFFFF}};
    for (const auto& c : cases) {
        monitor->setFillColor(c[0]);
        EXPECT_EQ(monitor->fillColor(), c[1]);
    }
    // Every switch off: the whole picture is the fill colour.
    monitor->setFillColor(0xFF000000);
    // Toggling position 0 turns off the only enabled monitor. With none enabled, the primary is
    // grabbed and filled entirely, here with 0.
    monitor->onCapturingChanged(1);
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    for (int i = 0; i < frame->pixels.count; ++i)
        ASSERT_EQ(frame->pixels.items[i], 0u) << i;
}

TEST_F(DesktopMonitorTest, RetinaDoublesPointsIntoPixels) {
    grabber->setRetina(true);
    // The monitor rectangle doubles to 3840x2160. Unmapping then doubles points and mapping halves
    // them.
    monitor->onScreenCountChanged(1);  // re-read the geometry with the doubled sizes
    EXPECT_TRUE(monitor->isUsingRetina());
    EXPECT_EQ(monitor->captureStruct().monitors().at(0).rect, QRect(0, 0, 3840, 2160));
    int x = 100, y = 50;
    monitor->unmapFromScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(200, 100));
    monitor->mapToScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(100, 50));
    x = 201, y = 101;  // halving rounds toward zero
    monitor->mapToScreenCoords(x, y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(100, 50));
}

TEST_F(DesktopMonitorTest, ResolutionCheckAsksForAFrameUntilTheSizeMatches) {
    // With no frame yet, the first check reports a mismatch and, on the GUI thread, grabs one at
    // once. The next check finds the sizes equal and returns false.
    EXPECT_TRUE(monitor->checkScreenResolution()) << "before any capture";
    ASSERT_NE(monitor->getLastScreen(), nullptr) << "on the GUI thread the check grabbed at once";
    EXPECT_FALSE(monitor->checkScreenResolution());

    // The layout change is announced by a queued event, so processEvents must run before the check
    // sees 1280x720.
    layout->setScreens({QRect(0, 0, 1280, 720)});
    QCoreApplication::processEvents();  // the queued resize notice
    EXPECT_TRUE(monitor->checkScreenResolution());
    EXPECT_EQ(monitor->getScreenWidth(), 1280);
    EXPECT_EQ(monitor->getScreenHeight(), 720);
    EXPECT_FALSE(monitor->checkScreenResolution());
}

TEST_F(DesktopMonitorTest, AZoomedPictureDoesNotForceAFullScreen) {
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    const int grabs = grabber->grabCount();
    // The screen thread stretches the frame in place for a 50 % zoom.
    frame->stretchPixels(960, 540);
    EXPECT_FALSE(monitor->checkScreenResolution());
    EXPECT_EQ(grabber->grabCount(), grabs) << "no new grab was asked for";
}

TEST_F(DesktopMonitorTest, AScreenCountChangeRebuildsTheListWithThePrimaryAlone) {
    // The primary is disabled beforehand to show that the rebuild resets the switches. Afterwards
    // index 2 is the primary, enabled alone, and the grab is its 1024x768.
    monitor->captureStruct().enableCapture(0, false);
    layout->setScreens(kThree, 2);
    CaptureStruct& list = monitor->captureStruct();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.getMonitorIndex(0), 2);
    EXPECT_TRUE(list.isEnabled(0));
    EXPECT_FALSE(list.isEnabled(1));
    EXPECT_FALSE(list.isEnabled(2));
    EXPECT_EQ(list.enabledCount(), 1);
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(QSize(frame->width, frame->height), QSize(1024, 768));

    // Unlike the resize notice, the count change is seen here without processing events.
    layout->setScreens({QRect(0, 0, 800, 600)});
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.getMonitorIndex(0), 0);
}

TEST_F(DesktopMonitorTest, CapturingStartsAndStopsWithLogLines) {
    LogCapture log;
    monitor->startCapturing();
    EXPECT_TRUE(monitor->capturerBase().isCapturing());
    monitor->stopCapturing();
    EXPECT_FALSE(monitor->capturerBase().isCapturing());
    EXPECT_TRUE(log.contains(QStringLiteral("ScreenCapturerBase::startCapturing")));
    EXPECT_TRUE(log.contains(QStringLiteral("DesktopMonitor::startCapturing")));
    EXPECT_TRUE(log.contains(QStringLiteral("DesktopMonitor::stopCapturing")));
}

TEST_F(DesktopMonitorTest, TheSharedInstanceLivesUntilTheLastRelease) {
    QSharedPointer<DesktopMonitor> second = DesktopMonitor::getInstance(true);
    EXPECT_EQ(second.data(), monitor.data());
    second.clear();
    // The fixture's own take still holds the instance after this release, so the next getInstance
    // returns the same object.
    DesktopMonitor::releaseInstance();
    QSharedPointer<DesktopMonitor> third = DesktopMonitor::getInstance(true);
    EXPECT_EQ(third.data(), monitor.data()) << "one take is still out";
    third.clear();
    DesktopMonitor::releaseInstance();
}
