// The viewer window's place on the desktop and its states on a real X server (each test program
// has an Xvfb of its own, 1920 x 1080, with no window manager: nothing frames, moves or resizes a
// window but the program itself, so a test stands in for the manager where one would act).
#include "resources/resources.h"
#include "tests/support/serveevents.h"
#include "tests/support/viewerfixture.h"
#include "tests/support/windowmanager.h"
#include "tests/support/x11client.h"
#include "viewer/nulleventlistener.h"
#include "viewer/viewercommunicator.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using viewertest::PaintRecorder;
using viewertest::StandaloneViewer;

namespace {

class CloseListener : public NullEventListener {
public:
    int questions = 0;
    void onConfirmCloseViewer() override { ++questions; }
};

// Every notice the window gives the window that follows it.
class FollowerRecorder : public ViewerDlg::IWindowEventsListener {
public:
    QStringList calls;
    void onSizeChanged(int w, int h) override { calls << QStringLiteral("size %1x%2").arg(w).arg(h); }
    void onPosChanged(int x, int y) override { calls << QStringLiteral("pos %1,%2").arg(x).arg(y); }
    void onShow() override { calls << QStringLiteral("show"); }
    void onHide() override { calls << QStringLiteral("hide"); }
};

// A plain screen of the size, taken on the GUI thread as the decoder's hand-over does.
void giveScreen(ViewerDlg& viewer, int w, int h) {
    viewer.onScreenDimension(w, h);
    VideoFrame frame;
    frame.pixels.setCount(w * h);
    frame.width = w;
    frame.height = h;
    frame.clear(0x336699);
    viewer.onBoxDecoded(&frame, 0, 0, w, h);
    viewer.onUpdateBitmap();
}

class WindowStates : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        Resources::init();
    }
    // A window with a screen, shown at a place of its own.
    void showAt(StandaloneViewer& viewer, const QRect& geometry, QSize screen) {
        viewer.show();  // no screen yet: the placement on show leaves it alone
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        viewer.setGeometry(geometry);
        giveScreen(viewer, screen.width(), screen.height());
        viewer.setGeometry(geometry);
        ASSERT_TRUE(serveEventsUntil([&] { return viewer.geometry() == geometry; }));
        viewer.keepNormalScreenRect();
    }
    static bool serveUntilFullScreen(ViewerDlg& viewer, bool fullScreen) {
        return serveEventsUntil([&] { return viewer.isFullScreen() == fullScreen; });
    }
};

TEST(WindowPlacement, TheScreenFitsOneToOneOrIsScaledIntoTheAvailableArea) {
    const QRect area(0, 22, 1440, 878);
    const QSize frame(0, 22);
    struct Case {
        const char* name;
        QSize screen;
        QRect reference;  // null: no reference window
        QPoint windowPos;
        QSize client;
        bool fit;
        QPoint referencePos;
    } cases[] = {
        {"wide, scaled to the width", {1920, 1080}, {}, {0, 22 + 34}, {1440, 810}, true, {}},
        {"fits one to one", {1024, 768}, {}, {208, 44}, {1024, 768}, false, {}},
        {"tall, scaled to the height", {1080, 1920}, {}, {479, 22}, {481, 856}, true, {}},
        // The reference window goes to the nearer side and the area loses its width there; the
        // one-to-one x still counts from the desktop's left edge.
        {"reference on the left", {1024, 768}, {100, 40, 300, 600}, {58, 44}, {1024, 768}, false,
         {0, 40}},
        {"reference on the right", {1920, 1080}, {1200, 40, 300, 600}, {0, 140}, {1140, 641},
         true, {1140, 40}},
    };
    for (const Case& c : cases) {
        const ViewerDlg::Placement p = ViewerDlg::placeWindow(
            area, frame, c.screen, c.reference.isNull() ? nullptr : &c.reference);
        EXPECT_EQ(p.windowPos, c.windowPos) << c.name;
        EXPECT_EQ(p.clientSize, c.client) << c.name;
        EXPECT_EQ(p.fit, c.fit) << c.name;
        if (!c.reference.isNull()) {
            EXPECT_EQ(p.referencePos, c.referencePos) << c.name;
        }
    }
}

TEST_F(WindowStates, TheFirstScreenPlacesTheWindowBesideTheMainWindowAndShowsIt) {
    StandaloneViewer viewer(true);
    QWidget mainWindow;
    mainWindow.setGeometry(1500, 100, 300, 400);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    ASSERT_TRUE(serveEventsUntil([&] { return mainWindow.geometry() == QRect(1500, 100, 300, 400); }));

    giveScreen(viewer, 1800, 1000);
    viewer.resetWindowPosition(&mainWindow);
    EXPECT_EQ(viewer.referenceWindow(), &mainWindow);
    // The main window is right of the desktop's centre: it goes to the right edge, and the
    // screen, too wide for what is left, is scaled to the rest.
    EXPECT_TRUE(serveEventsUntil([&] { return mainWindow.pos() == QPoint(1620, 100); }));
    EXPECT_EQ(viewer.geometry(), QRect(0, 90, 1620, 900));
    EXPECT_TRUE(viewer.isFitMode());
    EXPECT_EQ(viewer.normalScreenRect(), QRect(0, 90, 1620, 900));
    EXPECT_TRUE(viewer.isHidden()) << "placed before it shows";

    viewer.showFirstScreenReceived();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(viewer.geometry(), QRect(0, 90, 1620, 900));
    EXPECT_TRUE(viewer.header().isHidden());

    // Alone, a screen that fits is centred one to one.
    giveScreen(viewer, 1024, 768);
    viewer.resetWindowPosition(nullptr);
    EXPECT_EQ(viewer.geometry(), QRect(448, 156, 1024, 768));
    EXPECT_FALSE(viewer.isFitMode());
}

TEST_F(WindowStates, FullScreenShowsTheHeaderAndNormalRestoresTheNormalRectangle) {
    StandaloneViewer viewer(true);
    const QRect normal(100, 100, 800, 450);
    showAt(viewer, normal, QSize(1600, 900));
    const Qt::WindowFlags flagsBefore = viewer.windowFlags();

    viewer.goFullScreen();
    EXPECT_FALSE(viewer.isFullScreen()) << "queued, after the caller's event";
    ASSERT_TRUE(serveUntilFullScreen(viewer, true));
    EXPECT_TRUE(viewer.header().isVisible());
    EXPECT_NE(viewer.header().animationState(), FullScreenHeader::HIDDEN);
    EXPECT_EQ(viewer.normalScreenRect(), normal);
    EXPECT_EQ(viewer.focusWidget(), &viewer);
    // What a window manager would do (through the native window: the widget's own setGeometry
    // would end the full-screen state); a full-screen size is not kept as the normal one.
    viewer.windowHandle()->resize(1920, 1080);
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.width() == 1920; }));
    EXPECT_EQ(viewer.normalScreenRect(), normal);
    EXPECT_EQ(viewer.header().geometry(), QRect(480, 0, 960, 24)) << "the header follows the size";
    // Placement leaves a full-screen window alone.
    emit viewer.repositionViewerWindow();
    EXPECT_EQ(viewer.size(), QSize(1920, 1080));

    viewer.goNormalScreen();
    EXPECT_FALSE(viewer.isFullScreen());
    EXPECT_TRUE(viewer.isVisible()) << "shown again after its flags changed";
    EXPECT_TRUE(viewer.header().isHidden());
    EXPECT_EQ(viewer.header().visibility(), 0.0);
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.geometry() == normal; }))
        << viewer.geometry().x() << "," << viewer.geometry().y() << " "
        << viewer.geometry().width() << "x" << viewer.geometry().height();
    EXPECT_NE(viewer.windowFlags() & Qt::CustomizeWindowHint, flagsBefore & Qt::CustomizeWindowHint)
        << "the customize hint is swapped";

    // A normal window only loses the header.
    viewer.header().showHeader();
    viewer.goNormalScreen();
    EXPECT_TRUE(viewer.header().isHidden());
    EXPECT_EQ(viewer.geometry(), normal);

    // The toggle goes there and back.
    viewer.toggleFullScreen();
    ASSERT_TRUE(serveUntilFullScreen(viewer, true));
    viewer.toggleFullScreen();
    EXPECT_FALSE(viewer.isFullScreen());
}

TEST_F(WindowStates, MaximisingTurnsTheWindowFullScreenWithItsHeader) {
    StandaloneViewer viewer;
    showAt(viewer, QRect(50, 60, 640, 360), QSize(1280, 720));
    viewer.showMaximized();
    ASSERT_TRUE(serveUntilFullScreen(viewer, true));
    EXPECT_TRUE(viewer.header().isVisible());
    EXPECT_NE(viewer.header().animationState(), FullScreenHeader::HIDDEN);
    EXPECT_EQ(viewer.normalScreenRect(), QRect(50, 60, 640, 360));
    viewer.goNormalScreen();
    EXPECT_FALSE(viewer.isFullScreen());
    EXPECT_FALSE(viewer.isMaximized());
}

// Leaving full screen returns to the rectangle the window had before it: after a move alone, and
// after a window manager maximised it, which may give the size before it tells the state.
TEST_F(WindowStates, LeavingFullScreenReturnsToTheRectangleBeforeItAfterAMoveOrAMaximise) {
    StandaloneViewer viewer;
    qint64 clock = 10000;
    viewer.setClock([&clock] { return clock; });
    showAt(viewer, QRect(100, 100, 640, 360), QSize(1280, 720));
    viewer.move(300, 200);
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.pos() == QPoint(300, 200); }));
    viewer.goFullScreen();
    ASSERT_TRUE(serveUntilFullScreen(viewer, true));
    viewer.goNormalScreen();
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.geometry() == QRect(300, 200, 640, 360); }));

    clock += 5000;
    // The manager's place and size come first, through the native window as a manager's would,
    // then the state.
    viewer.windowHandle()->setGeometry(QRect(0, 0, 1920, 1080));
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.geometry() == QRect(0, 0, 1920, 1080); }));
    X11Client manager;
    ASSERT_TRUE(manager.isOpen());
    manager.setWindowStates(viewer.winId(), {QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"),
                                             QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")});
    ASSERT_TRUE(serveUntilFullScreen(viewer, true));
    EXPECT_EQ(viewer.normalScreenRect(), QRect(300, 200, 640, 360));
    // Without a manager to carry the place out after a maximise, the size shows the rectangle.
    manager.setWindowStates(viewer.winId(), {});
    viewer.goNormalScreen();
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.size() == QSize(640, 360); }));
}

// Under a window manager (openbox), which frames the window, carries out the full-screen state
// and places windows it maps: back from full screen the window is where it was, framed.
TEST_F(WindowStates, OnAWindowManagerLeavingFullScreenReturnsToTheSamePlace) {
    QProcess openbox;
    ASSERT_NO_FATAL_FAILURE(windowmanager::start(openbox));
    {
        StandaloneViewer viewer;
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        giveScreen(viewer, 1280, 720);
        viewer.move(300, 200);
        viewer.resize(640, 360);
        ASSERT_TRUE(serveEventsUntil([&] {
            return viewer.pos() == QPoint(300, 200) && viewer.size() == QSize(640, 360) &&
                   viewer.frameGeometry() != viewer.geometry();
        }));
        const QRect frame = viewer.frameGeometry();
        viewer.goFullScreen();
        ASSERT_TRUE(serveUntilFullScreen(viewer, true));
        ASSERT_TRUE(serveEventsUntil([&] { return viewer.width() == 1920; }));
        viewer.goNormalScreen();
        // Mapped again by the manager, with the frame where it was.
        EXPECT_TRUE(serveEventsUntil([&] {
            return viewer.isVisible() && !viewer.isFullScreen() &&
                   windowmanager::stackingOrder().contains(viewer.winId()) &&
                   viewer.frameGeometry() == frame;
        })) << "frame at " << viewer.frameGeometry().x() << "," << viewer.frameGeometry().y()
            << " " << viewer.frameGeometry().width() << "x" << viewer.frameGeometry().height()
            << ", was " << frame.x() << "," << frame.y();
        EXPECT_EQ(viewer.normalScreenRect(), QRect(300, 200, 640, 360));
    }
    windowmanager::stop(openbox);
}

// The restore button places the window afresh when its normal shape is not the screen's.
TEST_F(WindowStates, TheRestoreButtonRepositionsOnlyAWindowOfAnotherShape) {
    struct Case {
        QRect normal;
        bool repositioned;
    } cases[] = {{{100, 100, 801, 451}, false}, {{100, 100, 800, 600}, true}};
    for (const Case& c : cases) {
        StandaloneViewer viewer;
        showAt(viewer, c.normal, QSize(1600, 900));
        viewer.setGeometry(c.normal);  // a fit screen would have set the height by its ratio
        ASSERT_TRUE(serveEventsUntil([&] { return viewer.geometry() == c.normal; }));
        viewer.keepNormalScreenRect();
        viewer.goFullScreen();
        ASSERT_TRUE(serveUntilFullScreen(viewer, true));
        QSignalSpy repositions(&viewer, &ViewerDlg::repositionViewerWindow);
        viewer.onButtonClick(FullScreenHeader::BUTTON_RESTORE);
        EXPECT_FALSE(viewer.isFullScreen());
        EXPECT_EQ(repositions.count(), c.repositioned ? 1 : 0) << c.normal.width() << "x" << c.normal.height();
    }
}

TEST_F(WindowStates, TheWindowTimerRunsOnlyWhileAPauseOrRemoteControlNeedsIt) {
    ViewerCommunicator communicator;
    StandaloneViewer viewer;
    communicator.setView(&viewer);
    // Shown without a screen: the show arms the timer once, and with nothing to watch it stops.
    viewer.resize(400, 300);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.pauseTimerId() == -1; }));
    PaintRecorder recorder(&viewer);

    // A pause notice from the screen relay arms it, and while the pause lasts it repaints the
    // window, which draws the pause text, with nothing else asking for a paint.
    viewer.setPauseText(QStringLiteral("PAUSE"));
    std::thread relay([&] {
        viewer.onPause(false);
        viewer.paused = true;
    });
    relay.join();
    ASSERT_TRUE(serveEventsUntil([&] { return recorder.paints.size() >= 2; }));
    EXPECT_NE(viewer.pauseTimerId(), -1);
    // The pause over, it stops again.
    viewer.paused = false;
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.pauseTimerId() == -1; }));

    // Remote control granted on the control relay: moves without a button reach the window, and
    // once control ends they no longer do and the timer stops.
    communicator.setRemoteControlActive(true);
    std::thread control([&] { viewer.onRemoteControlStarted(); });
    control.join();
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.testAttribute(Qt::WA_MouseTracking); }));
    EXPECT_NE(viewer.pauseTimerId(), -1);
    communicator.setRemoteControlActive(false);
    ASSERT_TRUE(serveEventsUntil([&] {
        return !viewer.testAttribute(Qt::WA_MouseTracking) && viewer.pauseTimerId() == -1;
    }));
    viewer.communicator = nullptr;
}

TEST_F(WindowStates, HeaderButtonsReachTheirActions) {
    ViewerCommunicator communicator;
    CloseListener listener;
    communicator.setEventListener(&listener);
    StandaloneViewer viewer;
    communicator.setView(&viewer);
    showAt(viewer, QRect(100, 100, 800, 450), QSize(1600, 900));
    QSignalSpy panel(&viewer, &ViewerDlg::togglePanel);
    QSignalSpy sendFile(&viewer, &ViewerDlg::sendFileToPresenter);
    QSignalSpy zoom(&viewer, &ViewerDlg::toggleZoom);

    viewer.onButtonClick(ViewerDlg::BUTTON_PANEL);
    viewer.onButtonClick(ViewerDlg::BUTTON_SEND_FILE);
    EXPECT_EQ(panel.count(), 1);
    EXPECT_EQ(sendFile.count(), 1);
    const bool fit = viewer.isFitMode();
    viewer.onButtonClick(ViewerDlg::BUTTON_ZOOM);
    EXPECT_EQ(zoom.count(), 1);
    EXPECT_NE(viewer.isFitMode(), fit);
    const bool locked = viewer.header().isLocked();
    viewer.onButtonClick(FullScreenHeader::BUTTON_LOCK);
    EXPECT_NE(viewer.header().isLocked(), locked);
    viewer.onButtonClick(FullScreenHeader::BUTTON_CLOSE);
    EXPECT_EQ(listener.questions, 1);
    EXPECT_TRUE(viewer.isVisible()) << "the window never closes itself";
    for (int id : {0, 4, -2, 99})
        viewer.onButtonClick(id);
    EXPECT_EQ(panel.count() + sendFile.count() + zoom.count() + listener.questions, 4);
    viewer.onButtonClick(FullScreenHeader::BUTTON_MINIMIZE);
    EXPECT_TRUE(viewer.isMinimized());
    viewer.communicator = nullptr;
}

TEST_F(WindowStates, TheFollowingWindowHearsSizesPlacesShowsAndHides) {
    StandaloneViewer viewer;
    FollowerRecorder follower;
    viewer.windowEventsListener = &follower;
    showAt(viewer, QRect(100, 100, 640, 360), QSize(1280, 720));
    follower.calls.clear();

    viewer.resize(700, 394);
    viewer.move(120, 130);
    ASSERT_TRUE(serveEventsUntil([&] { return follower.calls.contains("pos 120,130"); }));
    EXPECT_TRUE(follower.calls.contains("size 700x394"));

    follower.calls.clear();
    viewer.showMinimized();
    EXPECT_TRUE(follower.calls.contains("hide"));
    EXPECT_FALSE(follower.calls.contains("show"));
    follower.calls.clear();
    viewer.showNormal();
    EXPECT_TRUE(follower.calls.contains("show"));

    // While the program turns into the presenter the window hides without the follower showing.
    follower.calls.clear();
    viewer.setPresenterSwitch(true);
    viewer.showMinimized();
    viewer.showNormal();
    EXPECT_FALSE(follower.calls.contains("show"));
    viewer.setPresenterSwitch(false);
    viewer.windowEventsListener = nullptr;
}

TEST(WindowSizes, AProposedSizeKeepsTheScreensAspectRatio) {
    Resources::init();
    StandaloneViewer viewer;
    QSize result(-1, -1);
    EXPECT_FALSE(viewer.calculteNewSizeLinux(QSize(10, 10), QSize(5, 5), result)) << "no screen";
    giveScreen(viewer, 1600, 900);
    struct Case {
        QSize newSize, oldSize;
        bool proposed;
        QSize result;
    } cases[] = {
        {{1200, 500}, {800, 450}, true, {1200, 675}},  // wider
        {{800, 600}, {800, 450}, true, {1067, 600}},   // taller
        {{800, 450}, {800, 450}, false, {-1, -1}},     // unchanged
        {{700, 300}, {800, 450}, true, {533, 300}},    // both smaller, height the tighter
        {{700, 450}, {800, 450}, true, {700, 394}},    // narrower, width the tighter
        {{800, 450}, {1600, 900}, true, {800, 450}},   // smaller in the screen's own ratio
    };
    for (const Case& c : cases) {
        result = QSize(-1, -1);
        EXPECT_EQ(viewer.calculteNewSizeLinux(c.newSize, c.oldSize, result), c.proposed)
            << c.newSize.width() << "x" << c.newSize.height();
        EXPECT_EQ(result, c.result) << c.newSize.width() << "x" << c.newSize.height();
    }
    viewer.zoom(true, -1, -1);
    viewer.resize(800, 600);
    viewer.fixDimensions();
    EXPECT_EQ(viewer.size(), QSize(800, 451));
}

} // namespace
