// The welcome page over captured frames, on a clock the test moves: alone, counting down, the
// end, a large picture, a missing or oversized file, re-arming, and the pixels' top byte.
#include "codec/videoframe.h"
#include "tests/support/logcapture.h"
#include "ui/session/sharedscreen/welcomeinfo.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test frame is filled with kScreen, so a pixel still equal to it was left uncovered.
constexpr unsigned int kWhite = WelcomeInfo::kPageColour;
constexpr unsigned int kDot = WelcomeInfo::kDotColour;
constexpr unsigned int kScreen = 0x00203040u;

// The clock returns now, so a test moves time by assigning it; it starts at 1000.
class WelcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        welcome.setClock([this] { return now; });
    }

    // A picture whose pixel (x, y) tells its place: x in red, y in green, with full alpha.
    QString picture(int w, int h, const QString& name = QStringLiteral("welcome.png")) {
        // Red and green are taken modulo 251 and 241 so each coordinate fits in a byte.
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgba(x % 251, y % 241, 0x7F, 0xFF));
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The frame value expected for source pixel (x, y), with a zero top byte.
    static unsigned int placed(int x, int y) {
        return unsigned(x % 251) << 16 | unsigned(y % 241) << 8 | 0x7Fu;
    }
    VideoFrame screen(int w = 1440, int h = 900) {
        VideoFrame frame;
        frame.ensureSize(w, h, kScreen);
        return frame;
    }
    // Frames are stored row by row, width pixels per row.
    static unsigned int at(const VideoFrame& frame, int x, int y) {
        return frame.pixels.items[y * frame.width + x];
    }
    // Counts dots from (5, 5) in steps of 6 and stops at the first non-dot pixel or at the right
    // edge.
    static int dots(const VideoFrame& frame) {
        int n = 0;
        while (5 + 6 * n < frame.width && at(frame, 5 + 6 * n, 5) == kDot)
            ++n;
        return n;
    }
    // The path and the time are only taken up by initialize.
    void arm(const QString& path, int seconds) {
        welcome.setImage(path);
        welcome.setTimeToShow(seconds);
        welcome.initialize();
    }

    QTemporaryDir folder;
    long long now = 1000;
    WelcomeInfo welcome;
};

TEST_F(WelcomeTest, AloneThePageHoldsThePictureInItsMiddleWithoutDotsForAsLongAsItLasts) {
    arm(picture(400, 300), 10);
    for (long long t : {1000, 1050, 100000}) {
        now = t;
        VideoFrame frame = screen();
        welcome.coverScreen(&frame, false);
        EXPECT_EQ(at(frame, 0, 0), kWhite);
        EXPECT_EQ(at(frame, 1439, 899), kWhite);
        EXPECT_EQ(at(frame, 5, 5), kWhite);
        // The picture is centred: (1440 - 400) / 2 = 520 and (900 - 300) / 2 = 300, so column 519
        // is still page.
        EXPECT_EQ(at(frame, 520, 300), placed(0, 0));
        EXPECT_EQ(at(frame, 919, 599), placed(399, 299));
        EXPECT_EQ(at(frame, 519, 300), kWhite);
    }
    // Frames with no count-down leave it armed however far the clock has moved.
    EXPECT_TRUE(welcome.isArmed());
}

TEST_F(WelcomeTest, TheCountDownShowsOneDotASecondAtMostAHundredThenTheScreen) {
    struct Case {
        int timeToShow;
        long long after;
        int dots;
    };
    // One dot per remaining second, capped at 100: 250 s with 150 elapsed leaves 100 s, giving 100
    // dots; 151 elapsed leaves 99.
    const Case cases[] = {{10, 0, 10}, {10, 3, 7}, {10, 9, 1}, {250, 0, 100},
                          {250, 150, 100}, {250, 151, 99}, {250, 249, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeToShow << " s after " << c.after);
        WelcomeInfo fresh;
        fresh.setClock([this] { return now; });
        fresh.setImage(picture(100, 80));
        fresh.setTimeToShow(c.timeToShow);
        fresh.initialize();
        now = 1000;
        VideoFrame first = screen();
        // The first counting frame, at time 1000, starts the count-down.
        fresh.coverScreen(&first, true);
        now = 1000 + c.after;
        // Frames without another participant still show the running count-down.
        for (bool countDown : {true, false}) {
            VideoFrame frame = screen();
            fresh.coverScreen(&frame, countDown);
            EXPECT_EQ(dots(frame), c.dots);
            // Each dot sits on a white ring.
            EXPECT_EQ(at(frame, 5 + 6 * (c.dots - 1) + 3, 5), kWhite);
        }
    }
    // The time is up: uncovered, and the picture is gone.
    arm(picture(100, 80), 10);
    VideoFrame frame = screen();
    welcome.coverScreen(&frame, true);
    // Ten seconds after the first counting frame, the next counting frame leaves the screen as it
    // was and drops the picture.
    now += 10;
    frame = screen();
    welcome.coverScreen(&frame, true);
    EXPECT_EQ(at(frame, 0, 0), kScreen);
    EXPECT_FALSE(welcome.isArmed());
    EXPECT_FALSE(welcome.hasPicture());
}

TEST_F(WelcomeTest, NoTimeToShowEndsAtTheFirstCountingFrameUncovered) {
    for (int seconds : {0, -5}) {
        // Zero or negative: the first counting frame disarms it, without covering anything.
        arm(picture(100, 80), seconds);
        VideoFrame frame = screen();
        welcome.coverScreen(&frame, true);
        EXPECT_EQ(at(frame, 720, 450), kScreen) << seconds;
        EXPECT_FALSE(welcome.isArmed()) << seconds;
    }
}

TEST_F(WelcomeTest, APictureLargerThanTheFrameShowsItsMiddle) {
    arm(picture(2000, 1500), 10);
    VideoFrame frame = screen();
    welcome.coverScreen(&frame, false);
    // (2000 - 1440) / 2 = 280, (1500 - 900) / 2 = 300.
    for (const QPoint& p : {QPoint(0, 0), QPoint(1439, 899), QPoint(700, 13), QPoint(9, 888)})
        EXPECT_EQ(at(frame, p.x(), p.y()), placed(p.x() + 280, p.y() + 300)) << p.x() << "," << p.y();
}

TEST_F(WelcomeTest, AMissingFileIsLoggedFramesPassAndTheCountDownStillDisarms) {
    LogCapture log;
    const QString missing = folder.filePath(QStringLiteral("nothing.png"));
    // The missing file is logged when armed; frames pass unchanged, yet the count-down runs and
    // disarms after its five seconds.
    arm(missing, 5);
    EXPECT_TRUE(log.contains(QStringLiteral("Welcome screen picture file not found: %1.").arg(missing)));
    VideoFrame frame = screen();
    welcome.coverScreen(&frame, true);
    EXPECT_EQ(at(frame, 0, 0), kScreen);
    EXPECT_TRUE(welcome.isArmed());
    now += 5;
    welcome.coverScreen(&frame, true);
    EXPECT_FALSE(welcome.isArmed());
}

TEST_F(WelcomeTest, AnUnreadableOrOversizedPictureIsRefusedBeforeDecoding) {
    LogCapture log;
    // Text that no image reader knows.
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("just some words");
    notes.close();
    // A header that promises 30000 x 30000 pixels (3.6 GB), with nothing behind it.
    const QString huge = folder.filePath(QStringLiteral("huge.ppm"));
    QFile header(huge);
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    // Only a header with no pixel data, so nothing can be decoded; both files must be logged as
    // invalid and leave no picture.
    header.write("P6\n30000 30000\n255\n");
    header.close();
    for (const QString& path : {text, huge}) {
        arm(path, 10);
        EXPECT_TRUE(log.contains(QStringLiteral("Invalid welcome screen file %1.").arg(path))) << path.toStdString();
        EXPECT_FALSE(welcome.hasPicture()) << path.toStdString();
        VideoFrame frame = screen();
        welcome.coverScreen(&frame, false);
        EXPECT_EQ(at(frame, 0, 0), kScreen);
    }
}

TEST_F(WelcomeTest, ReArmingReloadsAndANewPathWaitsForTheLoadedPictureToGo) {
    const QString first = picture(100, 80, QStringLiteral("first.png"));
    const QString second = picture(60, 40, QStringLiteral("second.png"));
    // One second to show; the 100 x 80 picture sits at ((1440 - 100) / 2, (900 - 80) / 2) = (670,
    // 410).
    arm(first, 1);
    VideoFrame frame = screen();
    welcome.coverScreen(&frame, true);
    // Another path while the first picture is held: still the first.
    welcome.setImage(second);
    welcome.initialize();
    frame = screen();
    welcome.coverScreen(&frame, false);
    EXPECT_EQ(at(frame, 670, 410), placed(0, 0));
    // Dropped at the end, then re-armed for the next viewer: the new picture.
    welcome.coverScreen(&frame, true);
    now += 1;
    welcome.coverScreen(&frame, true);
    ASSERT_FALSE(welcome.hasPicture());
    // With the picture dropped, initialize loads the second path: 60 x 40 at (690, 430).
    welcome.initialize();
    EXPECT_TRUE(welcome.isArmed());
    EXPECT_TRUE(welcome.hasPicture());
    frame = screen();
    welcome.coverScreen(&frame, false);
    EXPECT_EQ(at(frame, 690, 430), placed(0, 0));
    // No counting frame has come since the re-arm, and the test expects remainingSeconds to report
    // 0.
    EXPECT_EQ(welcome.remainingSeconds(), 0);
}

TEST_F(WelcomeTest, NoCoveredPixelHasATopByte) {
    // Half-transparent pixels in the file, the page, the picture and the dots.
    QImage image(50, 40, QImage::Format_ARGB32);
    // Alpha 0x80 everywhere; with 30 seconds and a 320-pixel width, all 30 dots fit, since 5 + 6 *
    // 29 = 179 < 320.
    image.fill(qRgba(0x10, 0x20, 0x30, 0x80));
    const QString path = folder.filePath(QStringLiteral("alpha.png"));
    ASSERT_TRUE(image.save(path));
    arm(path, 30);
    VideoFrame frame = screen(320, 200);
    welcome.coverScreen(&frame, true);
    ASSERT_EQ(dots(frame), 30);
    // Every pixel is checked: the page, the picture, the dots and anything left of the screen.
    for (unsigned int pixel : frame.pixels)
        ASSERT_EQ(pixel >> 24, 0u);
}

} // namespace
