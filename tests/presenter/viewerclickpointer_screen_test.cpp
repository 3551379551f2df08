// The click pointers as they appear on a real X server (each test program has an Xvfb of its
// own): the screen is grabbed and compared with the picture the pointer was given.
#include "presenter/colormanager.h"
#include "presenter/desktopmonitor.h"
#include "presenter/viewerclicksthread.h"
#include "resources/resources.h"
#include "tests/presenter/recordingproviderlistener.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Colour of the frameless window behind the pointers; a fully transparent pointer pixel must show
// exactly this colour on screen.
const QRgb kBackground = qRgb(40, 160, 60);

class ClickPointerOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen comparisons need an xcb platform; on any other platform the whole fixture
        // skips.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        Resources::init();
        bitmap = QPixmap(QStringLiteral(":/images/viewer_arrow.png"));
        monitor = DesktopMonitor::getInstance(true);
        // The worker is driven directly on the test thread, with no controller, so its queued GUI
        // work runs only when settle processes events.
        worker.setPointerBitmap(&bitmap);
        // These four colours feed the name box; the second is checked below as the frame colour on
        // screen and the third as the fill.
        worker.setColors(QColor(46, 91, 148), QColor(80, 105, 138), QColor(250, 252, 253),
                         QColor(239, 243, 249));
        worker.setColorManager(&colors);
        worker.setListener(&listener);
        // A plain window under the pointers, so what the mask cuts away shows a known colour.
        background.setWindowFlags(Qt::FramelessWindowHint);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(kBackground));
        background.setPalette(palette);
        background.setAutoFillBackground(true);
        background.setGeometry(0, 0, 1000, 700);
        background.show();
        // Grabs before the background is exposed would read whatever was on screen, so setup fails
        // if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&background));
    }
    void TearDown() override {
        // Pointers are retired and then settled so their deferred deletions run before the monitor
        // instance is released.
        worker.killAllPointers();
        settle();
        if (monitor) {
            monitor.clear();
            DesktopMonitor::releaseInstance();
        }
    }

    // processEvents alone does not deliver deferred deletions, so each of the three rounds also
    // sends them; repeating lets work queued while one round is handled run in the next.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Returns the worker's pointer for the participant after its queued showing has run, waiting
    // for the window to be exposed and a further 100 ms before the screen is grabbed.
    QSharedPointer<ViewerClickPointer> shown(int participantId) {
        settle();
        QSharedPointer<ViewerClickPointer> pointer = worker.checkForViewerPointer(participantId, QString());
        if (pointer && !QTest::qWaitForWindowExposed(pointer.data()))
            ADD_FAILURE() << "the pointer was never exposed";
        QTest::qWait(100);
        return pointer;
    }

    static QImage grab(const QRect& area) {
        // Window id 0 grabs from the whole screen at the given rectangle; RGB32 makes pixels
        // comparable with OR-ed alpha below.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Every opaque pixel of the picture is on the screen at the place; every fully transparent
    // one shows the window below. Returns the number of pixels that differ.
    static int mismatches(const QImage& picture, const QPoint& place) {
        const QImage screen = grab(QRect(place, picture.size()));
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // Alpha is forced to 255 so a grabbed pixel compares equal to an opaque picture
                // pixel; partly transparent picture pixels match neither branch and are not
                // checked.
                const QRgb s = screen.pixel(x, y) | 0xFF000000;
                if (qAlpha(p) == 255 && s != p)
                    ++wrong;
                else if (qAlpha(p) == 0 && s != kBackground)
                    ++wrong;
            }
        }
        return wrong;
    }

    QPixmap bitmap;
    QSharedPointer<DesktopMonitor> monitor;
    ColorManager colors;
    RecordingProviderListener listener;
    ViewerClicksThread worker;
    QWidget background;
};

} // namespace

TEST_F(ClickPointerOnScreen, AClickShowsTheNamedColouredPointerAtThePlace) {
    // Taking a colour for participant 3 first means participant 7 receives the next entry of the
    // colour table.
    colors.getParticipantColor(3); // blue goes to somebody else
    worker.onViewerClicked(300, 200, 7, QStringLiteral("Ann"));
    QSharedPointer<ViewerClickPointer> pointer = shown(7);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->pos(), QPoint(300, 200)) << "one monitor: the picture is the screen";
    EXPECT_TRUE(pointer->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(pointer->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_NE(QGuiApplication::focusWindow(), pointer->windowHandle()) << "it never takes the focus";

    const QImage picture = pointer->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, clear = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            // The arrow resource must give enough opaque and fully clear pixels for the mismatch
            // count to test both the drawing and the mask.
            opaque += alpha == 255;
            clear += alpha == 0;
        }
    }
    EXPECT_GT(opaque, 600) << "arrow and name box";
    EXPECT_GT(clear, 300) << "around the arrow";
    EXPECT_EQ(mismatches(picture, QPoint(300, 200)), 0);
    // When the variable names a file, the area around the pointer is saved there for inspection.
    if (const char* dump = getenv("PANDELLO_DUMP_GRAB"))
        grab(QRect(280, 180, 120, 120)).save(QString::fromLocal8Bit(dump));

    // The arrow in the participant's colour (red, the second of the table) and the name box.
    const QImage screen = grab(QRect(300, 200, picture.width(), picture.height()));
    const QImage red = ViewerClickPointer::colorize(bitmap.toImage(), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(5, 15) | 0xFF000000, red.pixel(5, 15));
    // Colouring takes the per-channel mean with the colour, so the white arrow body with red gives
    // (255 + 255) / 2 = 255 and (255 + 0) / 2 = 127.
    EXPECT_EQ(screen.pixel(5, 15) | 0xFF000000, qRgb(255, 127, 127)) << "white arrow body, red blend";
    const QRect box = pointer->nameRect();
    EXPECT_EQ(screen.pixel(box.left(), box.top() + 4) | 0xFF000000, qRgb(80, 105, 138)) << "frame";
    EXPECT_EQ(screen.pixel(box.left() + 1, box.top() + 1) | 0xFF000000, qRgb(250, 252, 253)) << "fill";
}

TEST_F(ClickPointerOnScreen, ASecondClickMovesThePointer) {
    worker.onViewerClicked(100, 100, 7, QStringLiteral("Ann"));
    QSharedPointer<ViewerClickPointer> pointer = shown(7);
    ASSERT_TRUE(pointer);
    // The hide time is read before the second click; the 50 ms wait lets the real clock move so a
    // later hide time is observable.
    const qint64 firstHide = pointer->hideTime();
    QTest::qWait(50);
    worker.onViewerClicked(500, 400, 7, QStringLiteral("Ann"));
    // The second click must reuse the window for participant 7 rather than create another.
    ASSERT_EQ(shown(7), pointer) << "the same window";
    EXPECT_GT(pointer->hideTime(), firstHide) << "its time starts again";

    const QImage picture = pointer->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(mismatches(picture, QPoint(500, 400)), 0);
    const QImage old = grab(QRect(100, 100, 20, 20));
    // The spot that held the arrow body at the first place must show the background again.
    EXPECT_EQ(old.pixel(5, 15) | 0xFF000000, kBackground) << "gone from the first place";
}

TEST_F(ClickPointerOnScreen, AViewerLeavingTakesOnlyItsPointerOffTheScreen) {
    worker.onViewerClicked(100, 100, 7, QStringLiteral("Ann"));
    worker.onViewerClicked(400, 100, 8, QStringLiteral("Bob"));
    QSharedPointer<ViewerClickPointer> bob = shown(8);
    ASSERT_TRUE(bob);
    // Only participant 7's pointer is retired; Bob's picture must still match the screen exactly
    // at its place.
    worker.onViewerLeft(7, QStringLiteral("Ann"));
    settle();
    QTest::qWait(100);
    EXPECT_EQ(grab(QRect(100, 100, 20, 20)).pixel(5, 15) | 0xFF000000, kBackground);
    const QImage picture = bob->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(mismatches(picture, QPoint(400, 100)), 0);
}
