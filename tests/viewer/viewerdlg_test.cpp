// The viewer window's picture: the bitmap the decoder writes, the paced updates, fit and one to one
// geometry, scroll bars, zoom and the overlays, on a hidden window given any size and state.
#include "resources/resources.h"
#include "tests/support/serveevents.h"
#include "tests/support/viewerfixture.h"
#include "viewer/viewerdlg.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <thread>

using viewertest::PaintRecorder;
using viewertest::StandaloneViewer;

namespace {

// A whole frame of one colour, or of a pattern that tells every pixel apart.
VideoFrame patternFrame(int w, int h) {
    VideoFrame frame;
    frame.pixels.setCount(w * h);
    frame.width = w;
    frame.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.pixels[y * w + x] = 0xFF000000u | ((x & 0xFF) << 16) | ((y & 0xFF) << 8) | ((x + y) & 0xFF);
    return frame;
}

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        viewer.setClock([this] { return clock; });
    }

    // A screen of the size, filled from the decoder's side and copied to the pixmaps.
    void giveScreen(int w, int h) {
        viewer.onScreenDimension(w, h);
        VideoFrame frame = patternFrame(w, h);
        viewer.onBoxDecoded(&frame, 0, 0, w, h);
        viewer.onUpdateBitmap();
    }
    void windowOf(int w, int h, bool fullScreen) {
        viewer.resize(w, h);
        viewer.setWindowState(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
        viewer.calcStretchedBitmapDimensions(0);
    }
    QImage rendered() {
        QImage image(viewer.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        viewer.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
    QPoint toScreen(int x, int y) {
        viewer.draw2screenCoords(x, y);
        return QPoint(x, y);
    }
    QPoint toWindow(int x, int y) {
        viewer.screen2drawCoords(x, y);
        return QPoint(x, y);
    }

    qint64 clock = 1000;
    StandaloneViewer viewer;
};

TEST_F(ViewerTest, StartsHiddenInFitModeWithAnEmptyScreenAndItsHeaderButtons) {
    EXPECT_TRUE(viewer.isHidden());
    EXPECT_TRUE(viewer.isFitMode());
    EXPECT_FALSE(viewer.isZoomInitialised());
    int w = -1, h = -1;
    viewer.getScreenDimension(w, h);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    EXPECT_EQ(viewer.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(viewer.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(viewer.acceptDrops());
    EXPECT_EQ(viewer.pauseFont().pixelSize(), 70);
    EXPECT_EQ(viewer.backgroundColor(), QColor(255, 255, 255));
    EXPECT_EQ(viewer.pauseTextColor(), QColor(132, 2, 4));
    EXPECT_EQ(viewer.systemPauseColor(), QColor(100, 100, 255));
    EXPECT_EQ(viewer.vistaPauseText(), QStringLiteral("Windows UAC is active.\nPlease wait..."));
    EXPECT_EQ(viewer.header().parentWidget(), &viewer);
    QList<int> ids;
    for (const auto& b : viewer.header().buttons())
        ids << b.id;
    EXPECT_EQ(ids, (QList<int>{-1, 1, 2, 3, -3, -5}));
    // Zooming an empty screen changes nothing.
    QSignalSpy zoomed(&viewer, &ViewerDlg::zoomChanged);
    viewer.zoom(false, -1, -1);
    EXPECT_TRUE(viewer.isFitMode());
    EXPECT_FALSE(viewer.isZoomFit());
    EXPECT_EQ(zoomed.count(), 0);
}

TEST_F(ViewerTest, FitModeInAFullScreenWindowCentresThePictureAndMapsBothWays) {
    windowOf(1280, 1024, true);
    giveScreen(1000, 500);
    viewer.zoom(true, -1, -1);
    EXPECT_EQ(viewer.size(), QSize(1280, 1024)) << "full screen keeps its size";
    QRect r(QPoint(0, 0), QPoint(1279, 1023));
    viewer.calcDrawRect(r);
    EXPECT_EQ(r, QRect(0, 192, 1280, 640));
    EXPECT_EQ(toScreen(640, 512), QPoint(500, 250));
    EXPECT_EQ(toWindow(500, 250), QPoint(640, 512));
    EXPECT_EQ(toScreen(0, 192), QPoint(0, 0));
    EXPECT_EQ(viewer.stretchedSize(), QSize(1280, 640));
    int w = 100, h = 50;
    viewer.screen2drawDimension(w, h);
    EXPECT_EQ(QSize(w, h), QSize(128, 64));
}

TEST_F(ViewerTest, FitModeInANormalWindowStartsAtTheTopLeftWithBackgroundBelow) {
    windowOf(1000, 600, false);
    giveScreen(1000, 500);
    viewer.zoom(true, -1, -1);
    // The window's height follows the screen's aspect ratio; put it back to see the margin.
    EXPECT_EQ(viewer.size(), QSize(1000, 500));
    windowOf(1000, 600, false);
    QRect r(QPoint(0, 0), QPoint(999, 599));
    viewer.calcDrawRect(r);
    EXPECT_EQ(r, QRect(0, 0, 1000, 500));
    const QImage image = rendered();
    EXPECT_EQ(image.pixelColor(10, 499), QColor(viewer.stretchedPixmap().toImage().pixel(10, 499)));
    for (int y : {500, 550, 599})
        for (int x : {0, 500, 999})
            EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(ViewerTest, OneToOneCentresASmallScreenWithoutBars) {
    windowOf(1000, 700, false);
    giveScreen(800, 600);
    viewer.zoom(false, -1, -1);
    EXPECT_TRUE(viewer.horizontalBar()->isHidden());
    EXPECT_TRUE(viewer.verticalBar()->isHidden());
    viewer.calcDrawOffset();
    EXPECT_EQ(viewer.drawOffset(), QPoint(-100, -50));
    EXPECT_EQ(toWindow(0, 0), QPoint(100, 50));
    EXPECT_EQ(toScreen(100, 50), QPoint(0, 0));
    QRect r;
    viewer.calcDrawRect(r);
    EXPECT_EQ(r, QRect(100, 50, 800, 600));
    // The picture one to one, background around it.
    const QImage image = rendered();
    const VideoFrame bitmap = viewer.screenBitmapCopy();
    for (QPoint p : {QPoint(0, 0), QPoint(799, 599), QPoint(123, 456)})
        EXPECT_EQ(image.pixel(p + QPoint(100, 50)) & 0xFFFFFF, bitmap.pixels[p.y() * 800 + p.x()] & 0xFFFFFF);
    for (QPoint p : {QPoint(99, 300), QPoint(900, 300), QPoint(500, 49), QPoint(500, 650)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST_F(ViewerTest, OneToOneScrollsALargeScreen) {
    windowOf(800, 600, false);
    giveScreen(1920, 1080);
    viewer.zoom(false, 0, 0);
    QScrollBar* hbar = viewer.horizontalBar();
    QScrollBar* vbar = viewer.verticalBar();
    ASSERT_FALSE(hbar->isHidden());
    ASSERT_FALSE(vbar->isHidden());
    EXPECT_EQ(hbar->minimum(), 0);
    EXPECT_EQ(hbar->maximum(), 1136);
    EXPECT_EQ(vbar->minimum(), 0);
    EXPECT_EQ(vbar->maximum(), 496);
    EXPECT_EQ(hbar->pageStep(), 784);
    EXPECT_EQ(vbar->pageStep(), 584);
    EXPECT_EQ(vbar->geometry(), QRect(QPoint(784, 0), QPoint(799, 583)));
    EXPECT_EQ(hbar->geometry(), QRect(QPoint(0, 584), QPoint(783, 599)));
    hbar->setValue(300);
    vbar->setValue(200);
    EXPECT_EQ(toScreen(10, 20), QPoint(310, 220));
    EXPECT_EQ(toWindow(310, 220), QPoint(10, 20));
    const QImage image = rendered();
    const VideoFrame bitmap = viewer.screenBitmapCopy();
    EXPECT_EQ(image.pixel(10, 20) & 0xFFFFFF, bitmap.pixels[220 * 1920 + 310] & 0xFFFFFF);
    // Back to fit: the bars go.
    viewer.zoom(true, -1, -1);
    EXPECT_TRUE(hbar->isHidden());
    EXPECT_TRUE(vbar->isHidden());
}

TEST_F(ViewerTest, SwappingToOneToOneKeepsThePointUnderTheMouse) {
    windowOf(960, 540, false);
    giveScreen(1920, 1080);
    viewer.zoom(true, -1, -1);
    const QPoint points[] = {QPoint(300, 200), QPoint(0, 0), QPoint(959, 539), QPoint(480, 270)};
    for (QPoint p : points) {
        viewer.zoom(true, -1, -1);
        // Fitting rounds the window's height to the ratio's whole percent (542); the point is
        // kept exactly when the picture fills the window.
        windowOf(960, 540, false);
        const QPoint before = toScreen(p.x(), p.y());
        viewer.zoom(false, p.x(), p.y());
        const QPoint after = toScreen(p.x(), p.y());
        EXPECT_LE(std::abs(after.x() - before.x()), 1) << p.x() << "," << p.y();
        EXPECT_LE(std::abs(after.y() - before.y()), 1) << p.x() << "," << p.y();
    }
    // The toggle swaps back and says so.
    QSignalSpy zoomed(&viewer, &ViewerDlg::zoomChanged);
    emit viewer.toggleZoom();
    EXPECT_TRUE(viewer.isFitMode());
    EXPECT_TRUE(viewer.isZoomFit());
    ASSERT_EQ(zoomed.count(), 1);
    EXPECT_EQ(zoomed.at(0).at(0).toBool(), true);
}

TEST_F(ViewerTest, StretchedSizeFollowsTheWindowAndTheScreen) {
    struct Case {
        QSize window, screen;
        bool zoomed;
        QSize stretched;
    } const cases[] = {
        {{1280, 1024}, {1000, 500}, true, {1280, 640}},
        {{1000, 1000}, {500, 1000}, true, {500, 1000}},
        {{800, 450}, {1920, 1080}, true, {800, 450}},   // same ratio: the window's size
        {{1000, 1000}, {1000, 500}, false, {1000, 500}}, // before the first zoom: the screen's
    };
    for (const Case& c : cases) {
        StandaloneViewer v;
        v.resize(c.window);
        v.setWindowState(Qt::WindowFullScreen);  // so zoom leaves the size alone
        v.onScreenDimension(c.screen.width(), c.screen.height());
        VideoFrame frame = patternFrame(c.screen.width(), c.screen.height());
        v.onBoxDecoded(&frame, 0, 0, frame.width, frame.height);
        v.onUpdateBitmap();
        if (c.zoomed)
            v.zoom(true, -1, -1);
        v.calcStretchedBitmapDimensions(0);
        EXPECT_EQ(v.stretchedSize(), c.stretched) << c.window.width() << "x" << c.window.height();
    }
}

// A screen narrower than a hundredth of its height (and its flat twin) in fit mode: no division
// by zero, a picture of at least a pixel, mappings that stay in the window.
TEST_F(ViewerTest, ExtremeAspectRatiosAreGuarded) {
    for (QSize screen : {QSize(1, 2000), QSize(2000, 1), QSize(1, 1)}) {
        StandaloneViewer v;
        v.resize(800, 600);
        v.onScreenDimension(screen.width(), screen.height());
        VideoFrame frame = patternFrame(screen.width(), screen.height());
        v.onBoxDecoded(&frame, 0, 0, frame.width, frame.height);
        v.onUpdateBitmap();
        v.zoom(true, -1, -1);
        EXPECT_GT(v.width(), 0);
        EXPECT_GT(v.height(), 0);
        v.calcStretchedBitmapDimensions(0);
        EXPECT_GE(v.stretchedSize().width(), 1);
        EXPECT_GE(v.stretchedSize().height(), 1);
        QRect r(0, 0, v.width(), v.height());
        v.calcDrawRect(r);
        EXPECT_GE(r.width(), 1);
        EXPECT_GE(r.height(), 1);
        int x = v.width() / 2, y = v.height() / 2;
        v.draw2screenCoords(x, y);
        EXPECT_LE(std::abs(x), 4000);
        EXPECT_LE(std::abs(y), 4000);
        v.onUpdateStretchedBitmap();
        QImage image(v.size(), QImage::Format_RGB32);
        v.render(&image);
        v.zoom(false, -1, -1);
        v.render(&image);
    }
}

TEST_F(ViewerTest, BoxesAreCopiedClippedAndMarkedOnlyWhenDebugging) {
    viewer.onScreenDimension(40, 30);
    VideoFrame box = patternFrame(16, 16);
    viewer.onBoxDecoded(&box, 32, 16, 16, 16);  // half outside on the right
    VideoFrame bitmap = viewer.screenBitmapCopy();
    EXPECT_EQ(bitmap.pixels[16 * 40 + 32], box.pixels[0]);
    EXPECT_EQ(bitmap.pixels[29 * 40 + 39], box.pixels[13 * 16 + 7]);
    EXPECT_EQ(bitmap.pixels[0], 0u);

    viewer.onBoxDecoded(nullptr, 0, 0, 16, 16);
    EXPECT_EQ(viewer.screenBitmapCopy().pixels[3 * 40 + 3], 0u) << "no marks without debugging";
    viewer.debugColouring = true;
    viewer.onBoxDecoded(nullptr, 0, 0, 16, 16);
    viewer.onBoxDecoded(nullptr, 32, 16, 16, 16);  // marks outside the bitmap are skipped
    bitmap = viewer.screenBitmapCopy();
    for (QPoint p : {QPoint(3, 3), QPoint(3, 11), QPoint(11, 3), QPoint(11, 11), QPoint(35, 19), QPoint(35, 27)})
        EXPECT_EQ(bitmap.pixels[p.y() * 40 + p.x()], 0x0000FF00u) << p.x() << "," << p.y();
}

TEST_F(ViewerTest, NewScreenSizesAreTakenAndBadOnesRefused) {
    viewer.onScreenDimension(64, 32);
    int w, h;
    viewer.getScreenDimension(w, h);
    EXPECT_EQ(QSize(w, h), QSize(64, 32));
    for (QSize bad : {QSize(-1, 10), QSize(10, -5), QSize(65535, 65535)}) {
        viewer.onScreenDimension(bad.width(), bad.height());
        viewer.getScreenDimension(w, h);
        EXPECT_EQ(QSize(w, h), QSize(64, 32)) << bad.width() << "x" << bad.height();
    }
    // The same size clears the picture.
    VideoFrame box = patternFrame(16, 16);
    viewer.onBoxDecoded(&box, 0, 0, 16, 16);
    viewer.onScreenDimension(64, 32);
    EXPECT_EQ(viewer.screenBitmapCopy().pixels[17], 0u);
    // A reset on the GUI thread forgets the screen.
    viewer.reset();
    viewer.getScreenDimension(w, h);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
}

// From the relay the reset reaches the bitmap through the GUI thread, in order before the relay's
// next size hand-over.
TEST_F(ViewerTest, AResetFromTheRelayIsCarriedOutOnTheGuiThreadBeforeTheNextSize) {
    viewer.onScreenDimension(64, 32);
    std::atomic<bool> relayDone{false};
    std::thread relay([this, &relayDone] {
        viewer.reset();
        viewer.onScreenDimension(48, 16);  // waits for the GUI thread
        relayDone = true;
    });
    int w = 0, h = 0;
    // The GUI thread keeps serving events until the relay is through its hand-over, which may
    // need one more turn after the size shows; every size seen on the way is one of the three.
    const bool through = serveEventsUntil(
        [&] {
            viewer.getScreenDimension(w, h);
            EXPECT_TRUE(QSize(w, h) == QSize(64, 32) || QSize(w, h) == QSize(0, 0) ||
                        QSize(w, h) == QSize(48, 16));
            return relayDone && QSize(w, h) == QSize(48, 16);
        },
        30000);
    EXPECT_TRUE(through) << "the relay's size hand-over never completed";
    // A relay still waiting is let go, so a failure does not hang the test.
    viewer.relayStopping = true;
    relay.join();
    EXPECT_EQ(QSize(w, h), QSize(48, 16));
}

TEST_F(ViewerTest, PassesArePacedToOneUpdatePer100MsAndTheEndAlwaysShows) {
    viewer.onScreenDimension(32, 32);
    VideoFrame box = patternFrame(16, 16);
    QSignalSpy updates(&viewer, &ViewerDlg::updateScreen);
    struct Step {
        qint64 at;   // clock when the pass ends
        bool box;    // a box arrived during the pass
        int updates; // updates asked for so far
    } const steps[] = {
        {1000, true, 1},  // the first pass of a decode updates at once
        {1040, true, 1},  // 40 ms later: held back
        {1099, true, 1},
        {1101, true, 2},  // past 100 ms
        {1150, false, 2},
        {1300, false, 2}, // nothing new: no update, the next may come 100 ms on
        {1350, true, 2},
        {1401, true, 3},
    };
    viewer.onDecodeBegin();
    for (const Step& s : steps) {
        clock = s.at;
        if (s.box)
            viewer.onBoxDecoded(&box, 0, 0, 16, 16);
        const int before = updates.count();
        viewer.onDecodePassCompleted();
        EXPECT_EQ(updates.count(), s.updates) << "pass at " << s.at;
        if (updates.count() > before)
            viewer.onUpdateBitmap();  // the GUI thread takes it before more boxes come
    }
    // Boxes after the last paced update come with the end of the decode.
    viewer.onBoxDecoded(&box, 16, 16, 16, 16);
    viewer.onDecodeCompleted();
    EXPECT_EQ(updates.count(), 4) << "the end of the decode";
    EXPECT_TRUE(viewer.isBitmapUpdateNeeded());
    viewer.onUpdateBitmap();
    viewer.onDecodeCompleted();
    EXPECT_EQ(updates.count(), 4) << "nothing new";
}

TEST_F(ViewerTest, TwoPassesFortyMsApartGiveOneUpdateAndOneAtTheEnd) {
    viewer.onScreenDimension(32, 32);
    VideoFrame box = patternFrame(16, 16);
    QSignalSpy updates(&viewer, &ViewerDlg::updateScreen);
    viewer.onDecodeBegin();
    viewer.onBoxDecoded(&box, 0, 0, 16, 16);
    viewer.onDecodePassCompleted();
    viewer.onUpdateBitmap();
    clock += 40;
    viewer.onBoxDecoded(&box, 16, 0, 16, 16);
    viewer.onDecodePassCompleted();
    EXPECT_EQ(updates.count(), 1);
    viewer.onDecodeCompleted();
    EXPECT_EQ(updates.count(), 2);
    // A pass held back without new boxes still brings the end on screen.
    viewer.onUpdateBitmap();
    viewer.onDecodeBegin();
    viewer.onDecodePassCompleted();  // nothing changed: no update, not held back either
    clock += 10;
    viewer.onDecodePassCompleted();  // held back
    viewer.onDecodeCompleted();
    EXPECT_EQ(updates.count(), 3);
}

// While an update waits for the GUI thread, later passes and the end of the decode add their
// boxes to it instead of asking again; once it is taken, the next change asks anew.
TEST_F(ViewerTest, AnUpdateWaitingForTheGuiThreadTakesLaterChangesWithoutAnotherRequest) {
    viewer.onScreenDimension(32, 32);
    viewer.onUpdateBitmap();
    VideoFrame first = patternFrame(16, 16);
    first.clear(0xFF102030u);
    VideoFrame second = patternFrame(16, 16);
    second.clear(0xFF405060u);
    QSignalSpy updates(&viewer, &ViewerDlg::updateScreen);
    viewer.onDecodeBegin();
    viewer.onBoxDecoded(&first, 0, 0, 16, 16);
    viewer.onDecodePassCompleted();
    EXPECT_EQ(updates.count(), 1);
    clock += 200;
    viewer.onBoxDecoded(&second, 16, 16, 16, 16);
    viewer.onDecodePassCompleted();
    viewer.onDecodeCompleted();
    EXPECT_EQ(updates.count(), 1) << "the waiting update takes these boxes too";

    viewer.onUpdateBitmap();
    const QImage shown = viewer.screenPixmap().toImage();
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0x102030u);
    EXPECT_EQ(shown.pixel(31, 31) & 0xFFFFFF, 0x405060u);

    viewer.onDecodeBegin();
    viewer.onBoxDecoded(&first, 16, 0, 16, 16);
    viewer.onDecodeCompleted();
    EXPECT_EQ(updates.count(), 2) << "taken: the next change asks again";
}

TEST_F(ViewerTest, AFitUpdateScalesOnlyTheChangedPartAndShowsWhatAWholeRescaleWould) {
    windowOf(960, 540, false);
    viewer.zoom(true, -1, -1);
    giveScreen(1920, 1080);
    ASSERT_TRUE(viewer.isFitMode());
    ASSERT_EQ(viewer.stretchedSize(), QSize(960, 540));
    EXPECT_EQ(viewer.lastStretchedRect(), QRect(0, 0, 960, 540)) << "a new screen is scaled whole";
    // Boxes of new colours, one of them on the picture's edge.
    const struct {
        QRect box;
        QRgb colour;
    } changes[] = {{{501, 301, 100, 100}, 0xFF3366CCu}, {{1850, 0, 70, 33}, 0xFFEE1100u}};
    for (const auto& c : changes) {
        VideoFrame box = patternFrame(c.box.width(), c.box.height());
        for (int i = 0; i < box.pixels.getCount(); i += 3)
            box.pixels[i] = c.colour;
        viewer.onBoxDecoded(&box, c.box.x(), c.box.y(), c.box.width(), c.box.height());
        viewer.onUpdateBitmap();
        const QRect part = viewer.lastStretchedRect();
        EXPECT_LE(part.width(), c.box.width() / 2 + 3);
        EXPECT_LE(part.height(), c.box.height() / 2 + 3);
        EXPECT_TRUE(part.contains(QRect(c.box.x() / 2, c.box.y() / 2, c.box.width() / 2,
                                        c.box.height() / 2)));
        const QImage shown = viewer.stretchedPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        viewer.onUpdateStretchedBitmap();
        ASSERT_EQ(viewer.lastStretchedRect(), QRect(0, 0, 960, 540));
        EXPECT_EQ(shown, viewer.stretchedPixmap().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ViewerTest, PausedKeepsTheLastPictureAndDisconnectedShowsBackground) {
    giveScreen(64, 32);
    const QImage shown = viewer.screenPixmap().toImage();
    viewer.paused = true;
    VideoFrame box = patternFrame(16, 16);
    box.clear(0xFF123456u);
    viewer.onBoxDecoded(&box, 0, 0, 16, 16);
    viewer.onUpdateBitmap();
    EXPECT_EQ(viewer.screenPixmap().toImage(), shown);
    viewer.paused = false;
    viewer.onUpdateBitmap();
    EXPECT_EQ(viewer.screenPixmap().toImage().pixel(0, 0) & 0xFFFFFF, 0x123456u);
    viewer.connected = false;
    viewer.onUpdateBitmap();
    EXPECT_EQ(viewer.screenPixmap().toImage().pixelColor(40, 20), QColor(Qt::white));
    EXPECT_EQ(viewer.screenBitmapCopy().pixels[0] & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ViewerTest, ThePixmapIsACopyNotAViewOfTheBitmap) {
    giveScreen(64, 32);
    const QRgb shown = viewer.screenPixmap().toImage().pixel(5, 5);
    VideoFrame box = patternFrame(16, 16);
    box.clear(0xFF00FF00u);
    viewer.onBoxDecoded(&box, 0, 0, 16, 16);
    EXPECT_EQ(viewer.screenPixmap().toImage().pixel(5, 5), shown);
}

TEST_F(ViewerTest, AnUpdateRepaintsAndCopiesOnlyThePartThatShowsTheChangedBoxes) {
    for (const bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "fit" : "one to one");
        StandaloneViewer shown;
        // The toolkit's paints are what is counted; the window's own surface has its own test.
        shown.setOwnPaintPath(false);
        shown.setClock([this] { return clock; });
        shown.resize(400, 300);
        shown.onScreenDimension(320, 200);
        VideoFrame picture = patternFrame(320, 200);
        shown.onBoxDecoded(&picture, 0, 0, 320, 200);
        shown.onUpdateBitmap();
        shown.zoom(fit, -1, -1);
        PaintRecorder recorder(&shown);
        shown.show();
        // The first paint answers the X server's expose, which can come late under load:
        // only once it is in does a paint show what the update asked for.
        ASSERT_TRUE(serveEventsUntil([&] { return !recorder.paints.isEmpty(); }));
        QCoreApplication::processEvents();
        recorder.paints.clear();

        // Two boxes of one update, far apart: the paint covers both and leaves the rest.
        VideoFrame box = patternFrame(16, 16);
        box.clear(0xFF00FF00u);
        shown.onDecodeBegin();
        shown.onBoxDecoded(&box, 40, 20, 16, 16);
        shown.onBoxDecoded(&box, 100, 60, 16, 16);
        shown.onDecodeCompleted();
        ASSERT_TRUE(serveEventsUntil([&] { return !recorder.paints.isEmpty(); }));
        QCoreApplication::processEvents();
        ASSERT_EQ(recorder.paints.size(), 1);
        const QRect painted = recorder.paints.front().boundingRect();
        int left = 40, top = 20, right = 116, bottom = 76;
        shown.screen2drawCoords(left, top);
        shown.screen2drawCoords(right, bottom);
        EXPECT_TRUE(painted.contains(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))))
            << painted.x() << "," << painted.y() << " " << painted.width() << "x" << painted.height();
        EXPECT_LT(painted.width() * painted.height(), shown.width() * shown.height() / 4);

        // The pixmap took in the boxes and kept the rest of the picture.
        const QImage pixmap = shown.screenPixmap().toImage();
        EXPECT_EQ(pixmap.pixel(45, 25) & 0xFFFFFF, 0x00FF00u);
        EXPECT_EQ(pixmap.pixel(110, 70) & 0xFFFFFF, 0x00FF00u);
        for (QPoint p : {QPoint(0, 0), QPoint(39, 20), QPoint(56, 35), QPoint(319, 199)})
            EXPECT_EQ(pixmap.pixel(p) & 0xFFFFFF, picture.pixels[p.y() * 320 + p.x()] & 0xFFFFFF)
                << p.x() << "," << p.y();

        // No new box: no paint.
        recorder.paints.clear();
        shown.onDecodeBegin();
        shown.onDecodeCompleted();
        QCoreApplication::processEvents();
        EXPECT_TRUE(recorder.paints.isEmpty());
        shown.hide();
    }
}

TEST_F(ViewerTest, RedrawsCoalesceUntilAPaintAndAPaintTakesRequestsMadeDuringIt) {
    viewer.redraw();
    EXPECT_TRUE(viewer.isUpdatePending());
    viewer.redraw();
    QImage image(10, 10, QImage::Format_RGB32);
    viewer.resize(10, 10);
    viewer.render(&image);
    EXPECT_FALSE(viewer.isUpdatePending());
    // A request made while the paint runs (here from the scroll-bar signal the bitmap copy
    // emits) is not swallowed by that paint.
    giveScreen(8, 8);
    VideoFrame box = patternFrame(4, 4);
    viewer.onBoxDecoded(&box, 0, 0, 4, 4);
    viewer.onDecodeCompleted();
    QObject::connect(&viewer, &ViewerDlg::adjustScrollbars, &viewer, [this] { viewer.redraw(); });
    viewer.render(&image);
    EXPECT_TRUE(viewer.isUpdatePending());
}

TEST_F(ViewerTest, SystemPauseTextsAreSplitIntoFourLines) {
    struct Case {
        QString text;
        QStringList lines;
    } const cases[] = {
        {"A\nB\n", {"A", "B", "", ""}},
        {" A \n  B", {"A", "B", "", ""}},
        {"1\n2\n3\n4\n5\n6", {"1", "2", "3", "4"}},
        {"A\n\nC", {"A", "", "C", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewerDlg::vistaPauseLines(c.text), c.lines) << c.text.toStdString();
}

// The columns holding pixels of (close to) the colour, from the leftmost to the rightmost; empty
// when there are none.
static std::pair<int, int> columnsOf(const QImage& image, QColor colour) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <= 30) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return {left, right};
}

TEST_F(ViewerTest, APauseTextWiderThanTheWindowShrinksUntilItIsWhole) {
    // A window narrower than the text at the pause font's size (the presenter's leaving is 1,200
    // pixels wide in it): the text, and the system pause's first line, keep a margin at both
    // edges and still span most of the window; a short text keeps the full size. A window too
    // narrow even for 12 pixels, the smallest size, shows the text at that size across its edges
    // rather than smaller.
    struct Case {
        int width;
        bool system;
        QString text;
        QColor colour;
        bool smallest;
    };
    const QString left = QStringLiteral("The presenter has left the session.");
    const QString system = QStringLiteral("Windows UAC is active.\nPlease wait...");
    const Case cases[] = {
        {400, false, left, viewer.pauseTextColor(), false},
        {900, false, left, viewer.pauseTextColor(), false},
        {400, true, system, viewer.systemPauseColor(), false},
        {120, false, QStringLiteral("SESSIONPAUSEDSESSIONPAUSED"), viewer.pauseTextColor(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        windowOf(c.width, 300, false);
        giveScreen(c.width, 300);
        viewer.paused = true;
        viewer.onPause(c.system);
        viewer.setPauseText(c.text);
        viewer.setVistaPauseText(c.text);
        const auto [first, last] = columnsOf(rendered(), c.colour);
        if (c.smallest) {
            QFont smallest = viewer.pauseFont();
            smallest.setPixelSize(12);
            ASSERT_GT(QFontMetrics(smallest).size(Qt::TextSingleLine, c.text).width(), c.width);
            EXPECT_LT(first, 5) << c.text.toStdString();
            EXPECT_GT(last, c.width - 6);
            continue;
        }
        EXPECT_GE(first, 5) << c.text.toStdString();
        EXPECT_LE(last, c.width - 6);
        EXPECT_GT(last - first, c.width / 2);
    }
    // A text that fits is drawn at the pause font's own size, centred.
    windowOf(900, 300, false);
    viewer.onPause(false);
    viewer.setPauseText(QStringLiteral("PAUSE"));
    const auto [first, last] = columnsOf(rendered(), viewer.pauseTextColor());
    const int width = QFontMetrics(viewer.pauseFont()).size(Qt::TextSingleLine, "PAUSE").width();
    EXPECT_NEAR(last - first, width, width / 8);
    EXPECT_NEAR(first + last, 900, 8);
    viewer.paused = false;
}

TEST_F(ViewerTest, OverlaysDimThePictureOnlyWhenTheyShouldAndThePauseTextsCrossThreads) {
    windowOf(400, 300, false);
    giveScreen(400, 300);
    viewer.zoom(false, -1, -1);
    const QImage plain = rendered();
    // Paused with an empty ordinary text: nothing drawn.
    viewer.paused = true;
    EXPECT_EQ(rendered(), plain);
    // With a text: dimmed, a light band through the middle.
    std::thread relay([this] { viewer.setPauseText(QStringLiteral("PAUSE")); });
    relay.join();
    QImage paused = rendered();
    EXPECT_LT(qGray(paused.pixel(5, 5)), qGray(plain.pixel(5, 5)) + 1);
    EXPECT_GT(qGray(paused.pixel(2, 150)), 150) << "the white band";
    // The system pause dims even with an empty text.
    std::thread relay2([this] {
        viewer.onPause(true);
        viewer.setVistaPauseText(QString());
    });
    relay2.join();
    const QImage system = rendered();
    EXPECT_NE(system, plain);
    EXPECT_LT(qGray(system.pixel(2, 150)), 120) << "no band without a text";
    viewer.setVistaPauseText(QStringLiteral("Please wait...\nline two\nline three"));
    EXPECT_GT(qGray(rendered().pixel(2, 150)), 150);
    viewer.paused = false;
    EXPECT_EQ(rendered(), plain);
    // The disconnected overlay dims without a band.
    viewer.setDisconnectedOverlay(true);
    const QImage dimmed = rendered();
    const QColor before = plain.pixelColor(200, 150), after = dimmed.pixelColor(200, 150);
    EXPECT_NEAR(after.red(), before.red() * 0.4, 2);
    EXPECT_NEAR(after.green(), before.green() * 0.4, 2);
}

TEST_F(ViewerTest, TheDisconnectIconShowsFromBlinkPhaseThree) {
    windowOf(200, 150, false);
    giveScreen(200, 150);
    viewer.zoom(false, -1, -1);
    QPixmap icon(20, 20);
    icon.fill(QColor(255, 0, 0));
    viewer.setDisconnectIcon(icon);
    for (int phase : {0, 1, 2, 3, 4}) {
        viewer.setDisconnectBlinkPhase(phase);
        const QImage image = rendered();
        const bool shown = image.pixelColor(15, 15) == QColor(255, 0, 0) &&
                           image.pixelColor(29, 29) == QColor(255, 0, 0);
        EXPECT_EQ(shown, phase >= 3) << "phase " << phase;
    }
    EXPECT_FALSE(QPixmap(QStringLiteral(":/images/disconnected.png")).isNull());
}

TEST_F(ViewerTest, TheZoomButtonShowsTheModeAndTheSettersReachTheHeader) {
    windowOf(800, 600, true);
    giveScreen(400, 300);
    viewer.zoom(false, -1, -1);
    auto zoomButton = [this] {
        for (const auto& b : viewer.header().buttons())
            if (b.id == ViewerDlg::BUTTON_ZOOM)
                return b;
        return FullScreenHeader::HeaderButton();
    };
    EXPECT_EQ(zoomButton().smallImage, QImage(QStringLiteral(":/images/fullscreen_header/zoom_off_small.png")));
    viewer.zoom(true, -1, -1);
    EXPECT_EQ(zoomButton().bigImage, QImage(QStringLiteral(":/images/fullscreen_header/zoom_on_big.png")));
    EXPECT_FALSE(zoomButton().smallImage.isNull());

    viewer.setTitle(QStringLiteral("Viewing Ann"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Viewing Ann"));
    viewer.setScreenHeaderText(QStringLiteral("Ann"));
    viewer.setTitleColors(Qt::white, QColor(98, 117, 142), QColor(1, 2, 3), QColor(4, 5, 6),
                          QColor(7, 8, 9), QColor(10, 11, 12));
    EXPECT_EQ(viewer.header().text(), QStringLiteral("Ann"));
    EXPECT_EQ(viewer.header().textShadowColor(), QColor(98, 117, 142));
    EXPECT_EQ(viewer.header().gradientBottom(), QColor(4, 5, 6));
    EXPECT_EQ(viewer.header().borderDark(), QColor(10, 11, 12));
}

TEST_F(ViewerTest, ConnectingClearsTheOverlayAndReportsTheStatus) {
    viewer.setDisconnectedOverlay(true);
    viewer.onScreenDimension(10, 10);
    viewer.onConnected();
    EXPECT_FALSE(viewer.isDisconnectedOverlay());
    EXPECT_EQ(viewer.status, 1);
    int w, h;
    viewer.getScreenDimension(w, h);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    viewer.onDisconnected();
    EXPECT_EQ(viewer.status, 9);
}

} // namespace
