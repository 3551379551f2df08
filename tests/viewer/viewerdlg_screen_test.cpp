// The viewer window as it appears on a real X server (each test program has an Xvfb of its own):
// the window is grabbed from the screen and compared with the bitmap it was given, exactly one to
// one and within a tolerance where the picture is smoothly scaled; the overlays and the header are
// looked for where they must be.
#include "resources/resources.h"
#include "session/veskcursor.h"
#include "tests/support/viewerfixture.h"
#include "viewer/picturescaler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using viewertest::StandaloneViewer;

namespace {

class ViewerOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        Resources::init();
        viewertest::drawTestPicture(picture, 1920, 1080);
    }

    void show(const QRect& geometry) {
        viewer.setGeometry(geometry);
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        // The picture arrives as the decoder hands it over, in one box.
        viewer.onScreenDimension(picture.width, picture.height);
        viewer.onDecodeBegin();
        viewer.onBoxDecoded(&picture, 0, 0, picture.width, picture.height);
        viewer.onDecodeCompleted();
        settle();
    }
    // `presenter` in a window of its own of 800x600, one to one, scrolled to (100, 50).
    static void showScrolled(StandaloneViewer& shown, VideoFrame& presenter) {
        shown.setGeometry(QRect(0, 0, 800, 600));
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        shown.onScreenDimension(presenter.width, presenter.height);
        shown.onDecodeBegin();
        shown.onBoxDecoded(&presenter, 0, 0, presenter.width, presenter.height);
        shown.onDecodeCompleted();
        shown.zoom(false, 0, 0);
        shown.horizontalBar()->setValue(100);
        shown.verticalBar()->setValue(50);
        QCoreApplication::processEvents();
    }
    // A box of one colour, as an update carries it.
    struct Box {
        QRect rect;
        QRgb colour;
    };
    // One update of `boxes`, handed over as the decoder does.
    static void decodeBoxes(StandaloneViewer& shown, const std::vector<Box>& boxes) {
        shown.onDecodeBegin();
        for (const Box& b : boxes) {
            VideoFrame box;
            box.pixels.setCount(b.rect.width() * b.rect.height());
            box.width = b.rect.width();
            box.height = b.rect.height();
            box.clear(b.colour);
            shown.onBoxDecoded(&box, b.rect.x(), b.rect.y(), b.rect.width(), b.rect.height());
        }
        shown.onDecodeCompleted();
    }
    // What the presenter's screen shows once `boxes` are drawn on it.
    static void drawBoxes(VideoFrame& presenter, const std::vector<Box>& boxes) {
        for (const Box& b : boxes)
            for (int y = b.rect.top(); y <= b.rect.bottom(); ++y)
                for (int x = b.rect.left(); x <= b.rect.right(); ++x)
                    presenter.pixels[y * presenter.width + x] = b.colour;
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            viewer.repaint();
            QTest::qWait(30);
        }
    }
    QImage grab() {
        settle();
        return QGuiApplication::primaryScreen()
            ->grabWindow(viewer.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QRgb bitmapAt(int x, int y) const { return picture.pixels[y * picture.width + x] & 0xFFFFFF; }
    static int countColour(const QImage& image, const QRect& area, QColor colour, int tolerance) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) <= tolerance &&
                    std::abs(c.green() - colour.green()) <= tolerance &&
                    std::abs(c.blue() - colour.blue()) <= tolerance)
                    ++n;
            }
        return n;
    }

    VideoFrame picture;
    StandaloneViewer viewer;
};

TEST_F(ViewerOnScreen, OneToOneShowsTheBitmapExactlyUnderTheScrollBars) {
    show(QRect(0, 0, 800, 600));
    viewer.zoom(false, 0, 0);
    viewer.horizontalBar()->setValue(300);
    viewer.verticalBar()->setValue(200);
    const QImage shot = grab();
    ASSERT_EQ(shot.size(), QSize(800, 600));
    int differing = 0;
    for (int y = 0; y < 584; ++y)
        for (int x = 0; x < 784; ++x)
            differing += (shot.pixel(x, y) & 0xFFFFFF) != bitmapAt(x + 300, y + 200);
    EXPECT_EQ(differing, 0);
    // The bars are drawn in their strips, not the picture.
    int same = 0;
    for (int y = 0; y < 580; y += 4)
        same += (shot.pixel(790, y) & 0xFFFFFF) == bitmapAt(790 + 300, y + 200);
    EXPECT_LT(same, 100);
}

TEST_F(ViewerOnScreen, FitShowsTheSmoothlyScaledBitmap) {
    show(QRect(0, 0, 960, 540));
    viewer.zoom(true, -1, -1);
    const QImage shot = grab();
    const QSize size = viewer.size();
    ASSERT_EQ(shot.size(), size);
    const QImage reference = viewertest::toImage(picture).scaled(
        viewer.stretchedSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRect r(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
    viewer.calcDrawRect(r);
    int far = 0, total = 0;
    for (int y = r.top(); y <= r.bottom() && y < reference.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < reference.width(); ++x) {
            const QColor a = shot.pixelColor(x, y), b = reference.pixelColor(x - r.left(), y - r.top());
            far += std::abs(a.red() - b.red()) > 8 || std::abs(a.green() - b.green()) > 8 ||
                   std::abs(a.blue() - b.blue()) > 8;
            ++total;
        }
    EXPECT_GT(total, 500000);
    EXPECT_LT(far, total / 100) << "of " << total;
    // The checkerboard is scaled, not shown one to one: no longer pure black and white.
    const QPoint inChecker(120 * size.width() / 1920 + 20, 270 * size.height() / 1080 + 20);
    const QColor grey = shot.pixelColor(inChecker);
    EXPECT_GT(grey.red(), 40);
    EXPECT_LT(grey.red(), 215);
}

// Both ways the picture reaches the X server, the window's own shared-memory surface and the
// toolkit's painting (where the server offers no shared memory), show the presenter's picture
// exactly through partial updates, in fit mode and under a pause. The window is read back from
// the server without asking it to repaint first, so each update shows only what its own paint put.
TEST_F(ViewerOnScreen, EachPaintPathShowsThePresentersPictureThroughUpdatesFitAndPause) {
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own surface" : "toolkit");
        StandaloneViewer shown;
        shown.setOwnPaintPath(own);
        VideoFrame presenter = picture;
        showScrolled(shown, presenter);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(shown.isOwnPaintPathInUse(), own);

        auto windowShot = [&] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(shown.winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // Pixels of the window left of and above the scroll bars that differ from `expected`
        // (window coordinates), waited for until there are none: the surface's requests go
        // through a connection of their own, so the server may take them after the grab's.
        auto differingFrom = [&](const std::function<QRgb(int, int)>& expected, const QRect& area) {
            int differing = -1;
            QElapsedTimer waited;
            waited.start();
            while (differing != 0 && waited.elapsed() < 5000) {
                QCoreApplication::processEvents();
                const QImage shot = windowShot();
                differing = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        differing += (shot.pixel(x, y) & 0xFFFFFF) != (expected(x, y) & 0xFFFFFF);
                if (differing != 0)
                    QTest::qWait(20);
            }
            return differing;
        };
        const QRect inside(0, 0, 800 - ViewerDlg::kScrollBarThickness,
                           600 - ViewerDlg::kScrollBarThickness);
        auto oneToOne = [&](int x, int y) { return presenter.pixels[(y + 50) * presenter.width + x + 100]; };
        EXPECT_EQ(differingFrom(oneToOne, inside), 0) << "first picture";

        // Boxes of several updates: whole, cut by the window's edge and by the scroll bars,
        // and one beside another in the same update.
        const std::vector<std::vector<Box>> updates = {
            {{QRect(200, 100, 64, 64), 0xFF102030u}},
            {{QRect(90, 40, 32, 32), 0xFFFF8000u}, {QRect(600, 300, 16, 48), 0xFF00FF80u}},
            {{QRect(860, 560, 64, 64), 0xFF8000FFu}, {QRect(264, 100, 8, 8), 0xFFFFFFFFu}},
        };
        for (const auto& update : updates) {
            decodeBoxes(shown, update);
            drawBoxes(presenter, update);
            EXPECT_EQ(differingFrom(oneToOne, inside), 0) << "after an update";
        }

        // A pause keeps the picture shown before it, under its cover, whatever arrives.
        shown.setPauseText(QStringLiteral("PAUSE"));
        shown.paused = true;
        shown.redraw();
        const QImage covered = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(differingFrom([&](int x, int y) { return covered.pixel(x, y); }, inside), 0)
            << "pause";
        shown.onDecodeBegin();
        VideoFrame hidden;
        hidden.pixels.setCount(32 * 32);
        hidden.width = hidden.height = 32;
        hidden.clear(0xFF00FF00u);
        shown.onBoxDecoded(&hidden, 300, 200, 32, 32);
        shown.onDecodeCompleted();
        EXPECT_EQ(differingFrom([&](int x, int y) { return covered.pixel(x, y); }, inside), 0)
            << "an update under the pause";
        shown.paused = false;
        shown.redraw();
        for (int y = 200; y < 232; ++y)
            for (int x = 300; x < 332; ++x)
                presenter.pixels[y * presenter.width + x] = 0xFF00FF00u;
        shown.onDecodeBegin();
        shown.onDecodeCompleted();
        EXPECT_EQ(differingFrom(oneToOne, inside), 0) << "after the pause";

        // Fit mode: the fitted picture equals a whole rescale of the presenter's, also after a
        // box changes it: one that one to one would lie beyond the window, and one that would
        // lie inside it, which the relay must leave to the GUI thread's scaling all the same.
        shown.zoom(true, -1, -1);
        QCoreApplication::processEvents();
        auto fitted = [&](QImage& scaled, QRect& drawn) {
            drawn = QRect(QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1));
            shown.calcDrawRect(drawn);
            PictureScaler scaler;
            const QImage source = viewertest::toImage(presenter);
            scaler.setSizes(source.size(), shown.stretchedSize());
            scaled = scaler.scale(source, QRect(QPoint(0, 0), shown.stretchedSize()));
        };
        QImage scaled;
        QRect drawn;
        fitted(scaled, drawn);
        auto fit = [&](int x, int y) { return scaled.pixel(x - drawn.left(), y - drawn.top()); };
        const QRect fitArea = drawn & QRect(QPoint(0, 0), shown.size());
        EXPECT_EQ(differingFrom(fit, fitArea), 0) << "fit";
        const std::vector<Box> fitUpdates = {{QRect(1000, 500, 40, 40), 0xFFFF0000u},
                                             {QRect(200, 100, 40, 40), 0xFF2040E0u}};
        for (const Box& box : fitUpdates) {
            SCOPED_TRACE(box.rect.x());
            // Decoded on a thread of its own, as the relay does.
            std::thread relay([&] { decodeBoxes(shown, {box}); });
            relay.join();
            drawBoxes(presenter, {box});
            fitted(scaled, drawn);
            EXPECT_EQ(differingFrom(fit, fitArea), 0) << "fit after an update";
        }
    }
}

// In the plain case the screen relay shows an update on the window's own surface itself: it
// shows while the GUI thread serves no event at all. What the GUI thread paints afterwards from
// its own copy of the picture (a scroll, a new window size, the header, a pause) agrees with what
// the relay showed, and an update the relay must leave to the GUI thread (under the header, in a
// pause) still comes out right.
TEST_F(ViewerOnScreen, TheRelayShowsPlainUpdatesItselfAndTheWindowAgreesWithThemAfterwards) {
    StandaloneViewer shown;
    VideoFrame presenter = picture;
    showScrolled(shown, presenter);
    ASSERT_FALSE(HasFatalFailure());
    if (!shown.isOwnPaintPathInUse())
        GTEST_SKIP() << "the X server shares no memory with this process";

    // Window pixels inside `area` that differ from `expected`, waited for until there are none.
    // Unless `serve`, the GUI thread serves no event meanwhile (the grab is a plain request of
    // its connection): only what another thread showed can change.
    auto differing = [&](const std::function<QRgb(int, int)>& expected, const QRect& area,
                         bool serve) {
        int n = -1;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (n != 0 && std::chrono::steady_clock::now() < until) {
            if (serve)
                QCoreApplication::processEvents();
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(shown.winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
            n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += (shot.pixel(x, y) & 0xFFFFFF) != (expected(x, y) & 0xFFFFFF);
            if (n != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return n;
    };
    QPoint offset(100, 50);
    auto oneToOne = [&](int x, int y) {
        return presenter.pixels[(y + offset.y()) * presenter.width + x + offset.x()];
    };
    const int bar = ViewerDlg::kScrollBarThickness;
    const QRect inside(0, 0, 800 - bar, 600 - bar);
    ASSERT_EQ(differing(oneToOne, inside, true), 0) << "first picture";

    // One update of boxes, decoded on a thread of its own as the relay does.
    auto relayUpdate = [&](const std::vector<Box>& boxes) {
        std::thread relay([&] { decodeBoxes(shown, boxes); });
        relay.join();
        drawBoxes(presenter, boxes);
    };

    relayUpdate({{QRect(200, 100, 64, 64), 0xFF102030u}});
    relayUpdate({{QRect(120, 60, 8, 8), 0xFFFF8000u}, {QRect(600, 300, 16, 48), 0xFF00FF80u}});
    EXPECT_EQ(differing(oneToOne, inside, false), 0) << "shown by the relay alone";
    // A box partly beyond the window's edge is the GUI thread's, and comes out whole.
    relayUpdate({{QRect(860, 620, 64, 64), 0xFF8000FFu}});
    EXPECT_EQ(differing(oneToOne, inside, true), 0) << "a box cut by the scroll bars";

    // A scroll repaints the window from the GUI thread's copy: the relay's boxes are in it.
    shown.horizontalBar()->setValue(140);
    offset = QPoint(140, 50);
    EXPECT_EQ(differing(oneToOne, inside, true), 0) << "scrolled";
    relayUpdate({{QRect(300, 200, 32, 32), 0xFF4080C0u}});
    EXPECT_EQ(differing(oneToOne, inside, false), 0) << "shown by the relay after a scroll";

    // Full screen: a new size of the surface, no scroll bars, the header over the top middle.
    shown.setWindowState(Qt::WindowFullScreen);
    shown.setGeometry(0, 0, 1920, 1080);  // no window manager here to do it
    shown.zoom(false, -1, -1);
    shown.header().showHeader();
    shown.header().lock(true);
    offset = QPoint(0, 0);
    ASSERT_EQ(shown.header().geometry(), QRect(480, 0, 960, 24));
    EXPECT_EQ(differing(oneToOne, QRect(0, 24, 1920, 1056), true), 0) << "full screen";
    relayUpdate({{QRect(1000, 500, 40, 40), 0xFFFF0000u}});
    EXPECT_EQ(differing(oneToOne, QRect(900, 400, 300, 300), false), 0)
        << "shown by the relay at the new size";
    // A box under the header and beside it: the part beside it shows, and under the see-through
    // header the window shows it as the toolkit paints the header over it.
    relayUpdate({{QRect(440, 4, 80, 40), 0xFF00FF00u}});
    EXPECT_EQ(differing(oneToOne, QRect(400, 24, 200, 40), true), 0) << "a box below the header";
    EXPECT_EQ(differing(oneToOne, QRect(400, 0, 80, 24), true), 0) << "a box beside the header";
    const QImage withHeader = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(differing([&](int x, int y) { return withHeader.pixel(x, y); },
                        QRect(480, 4, 40, 20), true),
              0)
        << "a box under the header";

    // A pause: the relay leaves the cover alone, and after the pause its update shows.
    shown.setPauseText(QStringLiteral("PAUSE"));
    shown.paused = true;
    shown.redraw();
    const QImage covered = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto cover = [&](int x, int y) { return covered.pixel(x, y); };
    const QRect below(0, 100, 1920, 900);
    EXPECT_EQ(differing(cover, below, true), 0) << "pause";
    relayUpdate({{QRect(700, 700, 50, 50), 0xFF0000FFu}});
    EXPECT_EQ(differing(cover, below, true), 0) << "an update under the pause";
    shown.paused = false;
    shown.redraw();
    EXPECT_EQ(differing(oneToOne, below, true), 0) << "after the pause";
    relayUpdate({{QRect(100, 900, 30, 30), 0xFFFFFF00u}});
    EXPECT_EQ(differing(oneToOne, below, false), 0) << "shown by the relay after the pause";
}

// The presenter's pointer is drawn over the picture by the GUI thread: an update the relay
// receives under it is left to the GUI thread, which draws the pointer over the new boxes.
TEST_F(ViewerOnScreen, AnUpdateUnderThePointerKeepsThePointerDrawnOverIt) {
    show(QRect(0, 0, 640, 480));
    viewer.zoom(false, 0, 0);
    if (!viewer.isOwnPaintPathInUse())
        GTEST_SKIP() << "the X server shares no memory with this process";
    QImage shape(16, 16, QImage::Format_ARGB32);
    shape.fill(Qt::red);
    QByteArray bytes;
    VeskCursor(&shape, 0, 0).serialize(bytes);
    viewer.onPresenterInfo(7, false);
    viewer.onMouseCursor(5, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    viewer.onMousePos(100, 100, 5, false);
    const QRect pointer(100, 100, 16, 16), box(90, 90, 40, 40);
    // Red where the pointer is, the box's blue around it, waited for while events are served.
    auto pointerOverBox = [&] {
        for (int i = 0; i < 250; ++i) {
            QCoreApplication::processEvents();
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(viewer.winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
            if (countColour(shot, pointer, Qt::red, 0) == pointer.width() * pointer.height() &&
                countColour(shot, box, Qt::blue, 0) ==
                    box.width() * box.height() - pointer.width() * pointer.height())
                return true;
            QTest::qWait(20);
        }
        return false;
    };
    std::thread relay([&] { decodeBoxes(viewer, {{box, 0xFF0000FFu}}); });
    relay.join();
    EXPECT_TRUE(pointerOverBox());
}

TEST_F(ViewerOnScreen, ThePauseDimsThePictureUnderItsBandAndText) {
    show(QRect(0, 0, 960, 540));
    viewer.zoom(false, 0, 0);
    viewer.setPauseText(QStringLiteral("PAUSE"));
    viewer.paused = true;
    const QImage shot = grab();
    // Above the band: the picture at 40 %.
    const QColor plain(bitmapAt(5, 150)), dim = shot.pixelColor(5, 150);
    EXPECT_NEAR(dim.red(), plain.red() * 0.4, 3);
    EXPECT_NEAR(dim.blue(), plain.blue() * 0.4, 3);
    // The band through the middle and the text in the pause colour on it.
    const int cy = (540 + 1) / 2;
    EXPECT_GT(qGray(shot.pixel(3, cy)), 170);
    EXPECT_GT(countColour(shot, QRect(200, cy - 40, 560, 80), QColor(132, 2, 4), 6), 200);
}

TEST_F(ViewerOnScreen, TheSystemPauseShowsItsLinesInItsColour) {
    show(QRect(0, 0, 960, 540));
    viewer.zoom(false, 0, 0);
    viewer.setVistaPauseText(QStringLiteral("Please wait...\nYou are unable to view the remote computer's screen.\nThe remote computer may require local input in order to continue."));
    viewer.onPause(true);
    viewer.paused = true;
    const QImage shot = grab();
    const int blue = countColour(shot, QRect(0, 0, 960, 540), QColor(100, 100, 255), 6);
    EXPECT_GT(blue, 500);
    EXPECT_LT(qGray(shot.pixel(5, 5)), qGray(bitmapAt(5, 5)) + 1);
    // Every line stays inside the window: nothing of the colour touches its edges.
    EXPECT_EQ(countColour(shot, QRect(0, 0, 2, 540), QColor(100, 100, 255), 6), 0);
    EXPECT_EQ(countColour(shot, QRect(957, 0, 3, 540), QColor(100, 100, 255), 6), 0);
}

TEST_F(ViewerOnScreen, TheDisconnectIconBlinksAtTheTopLeft) {
    show(QRect(0, 0, 640, 480));
    viewer.zoom(false, 0, 0);
    const QImage icon = QImage(QStringLiteral(":/images/disconnected.png"));
    ASSERT_FALSE(icon.isNull());
    viewer.setDisconnectIcon(QPixmap::fromImage(icon));
    auto opaqueMatches = [&](const QImage& shot) {
        int n = 0, opaque = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255) {
                    ++opaque;
                    n += (shot.pixel(x + 10, y + 10) & 0xFFFFFF) == (icon.pixel(x, y) & 0xFFFFFF);
                }
        return std::make_pair(n, opaque);
    };
    viewer.setDisconnectBlinkPhase(2);
    const QImage without = grab();
    int differing = 0;
    for (int y = 0; y < icon.height() + 20; ++y)
        for (int x = 0; x < icon.width() + 20; ++x)
            differing += (without.pixel(x, y) & 0xFFFFFF) != bitmapAt(x, y);
    EXPECT_EQ(differing, 0) << "phase 2 shows the picture";
    viewer.setDisconnectBlinkPhase(3);
    auto shown = opaqueMatches(grab());
    EXPECT_GT(shown.second, 500);
    EXPECT_EQ(shown.first, shown.second);
}

TEST_F(ViewerOnScreen, TheHeaderHangsFromTheTopOfTheFullScreenWindow) {
    show(QRect(0, 0, 1920, 1080));
    viewer.setWindowState(Qt::WindowFullScreen);
    viewer.setGeometry(0, 0, 1920, 1080);  // no window manager here to do it
    viewer.zoom(true, -1, -1);
    viewer.setScreenHeaderText(QStringLiteral("Ann Presenter"));
    viewer.header().showHeader();
    viewer.header().lock(true);  // fully visible at once
    const QImage shot = grab();
    EXPECT_EQ(viewer.header().geometry(), QRect(480, 0, 960, 24));
    // The tab's gradient in a plain part of it, the picture beside it.
    const QColor mid = shot.pixelColor(480 + 300, 12);
    EXPECT_NEAR(mid.red(), (160 + 103) / 2, 12);
    EXPECT_NEAR(mid.blue(), (215 + 178) / 2, 12);
    EXPECT_EQ(shot.pixel(470, 12) & 0xFFFFFF, viewer.stretchedPixmap().toImage().pixel(470, 12) & 0xFFFFFF);
    // White glyphs and text on it.
    EXPECT_GT(countColour(shot, QRect(480 + 960 - 24 - 20, 2, 20, 20), Qt::white, 10), 10) << "close";
    EXPECT_GT(countColour(shot, QRect(480 + 24, 2, 20, 20), Qt::white, 10), 10) << "lock";
    EXPECT_GT(countColour(shot, QRect(480 + 240, 1, 480, 20), Qt::white, 10), 20) << "text";
}

} // namespace
