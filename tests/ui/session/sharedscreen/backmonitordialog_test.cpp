// The back monitor: its window, the fitting to a source's ratio, the reduced picture on either
// thread, the half-transparent drag, and files dropped on it.
#include "codec/videoframe.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "filetransfer/ui/filetransferservices.h"
#include "tests/support/serveevents.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/shell/mainwindow.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Builds a frame of the given size whose every pixel is the given colour, so tests can control
// exactly what the monitor reduces.
VideoFrame filled(int w, int h, unsigned int colour) {
    VideoFrame frame;
    frame.ensureSize(w, h, colour);
    return frame;
}

// Returns the primary screen's usable area, which leaves out reserved regions such as a task bar,
// against which placement and edge pulling are checked.
QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(BackMonitorTest, AFramelessTopWindowInTheLowerRightFittedToTheScreen) {
    BackMonitorDialog monitor(nullptr);
    EXPECT_EQ(int(monitor.windowFlags()), 0x40801);
    EXPECT_EQ(monitor.frameShape(), QFrame::Box);
    EXPECT_EQ(monitor.lineWidth(), 1);
    EXPECT_NEAR(monitor.windowOpacity(), 0.99, 0.01);
    EXPECT_TRUE(monitor.acceptDrops());
    EXPECT_TRUE(monitor.hasMouseTracking());
    EXPECT_FALSE(monitor.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The default width is the screen width scaled by 100/640 in integer steps, so a
    // 1920-pixel-wide screen gives 300.
    const int width = screen.width() * 100 / 640;
    EXPECT_EQ(monitor.width(), width);
    // The height comes from an integer ratio kept in hundredths: for 1920x1080 the ratio is 177,
    // and 300*100/177 gives 169.
    EXPECT_EQ(monitor.height(), width * 100 / (screen.width() * 100 / screen.height()));
    const QRect area = available();
    // Only the available area's size is used here, so the expected corner assumes the area starts
    // at the origin.
    EXPECT_EQ(monitor.pos(), QPoint(area.right() - area.left() - monitor.width(),
                                    area.bottom() - area.top() - monitor.height()));
}

TEST(BackMonitorTest, CheckDimensionFitsTheWindowToTheSourcesRatio) {
    struct Case {
        QSize source;
        QSize window;
        QSize result;
    };
    // The expected sizes follow width = source width*100/640 and height = width*100/(source
    // width*100/source height), all integer: 1440x900 gives width 225, ratio 160, and 225*100/160
    // = 140. A window whose own ratio already equals the source's keeps its size, as 300x187 does
    // for 2560x1600.
    const Case cases[] = {
        {{1440, 900}, {200, 160}, {225, 140}},
        {{1280, 800}, {200, 160}, {200, 125}},
        // The same ratio changes nothing.
        {{1280, 800}, {200, 125}, {200, 125}},
        {{2560, 1600}, {300, 187}, {300, 187}},
        {{1920, 1080}, {200, 160}, {300, 169}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height());
        BackMonitorDialog monitor(nullptr);
        monitor.resize(c.window);
        // A position well inside the screen, so the check that the window does not move is not
        // disturbed by edge pulling.
        monitor.move(10, 10);
        int width = 0, height = 0;
        monitor.checkDimension(c.source.width(), c.source.height(), width, height);
        EXPECT_EQ(QSize(width, height), c.result);
        EXPECT_EQ(monitor.size(), c.result);
        EXPECT_EQ(monitor.pos(), QPoint(10, 10));
        // The target is one pixel smaller on every side, leaving room for the one-pixel box frame.
        EXPECT_EQ(monitor.targetSize(), c.result - QSize(2, 2));
    }
}

TEST(BackMonitorTest, ANewRatioAtTheRightOrBottomEdgePullsTheWindowBack) {
    const QRect area = available();
    BackMonitorDialog monitor(nullptr);
    monitor.resize(200, 160);
    // Ten pixels from the right edge; the 225-wide window that 1440x900 calls for would cross that
    // edge unless it is moved.
    monitor.move(area.width() - 210, 20);
    int width = 0, height = 0;
    monitor.checkDimension(1440, 900, width, height);
    // The window is pulled back so that it ends one pixel short of the edge, and its vertical
    // position is kept.
    EXPECT_EQ(monitor.pos(), QPoint(area.width() - 225 - 1, 20));
    monitor.resize(200, 160);
    monitor.move(30, area.height() - 100);
    monitor.checkDimension(1440, 900, width, height);
    // For the bottom edge the new height of 140 decides the pull, and the horizontal position is
    // kept.
    EXPECT_EQ(monitor.pos(), QPoint(30, area.height() - 140 - 1));
}

TEST(BackMonitorTest, AFrameIsHalvedAndStretchedInsideTheOnePixelBox) {
    BackMonitorDialog monitor(nullptr);
    monitor.resize(200, 160);
    // Left half red, right half blue.
    VideoFrame frame = filled(1280, 800, 0x000000FFu);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 640; ++x)
            frame.pixels.items[y * 1280 + x] = 0x00FF0000u;
    monitor.onPreviewUpdated(&frame);
    // A 1280x800 frame has ratio 160, so the 200x160 window is refitted to 200x125 before the
    // picture is scaled.
    EXPECT_EQ(monitor.size(), QSize(200, 125));
    const QImage shown = monitor.preview().toImage();
    // The picture is scaled to the target size, 200x125 less the 2-pixel box, so its halves map to
    // columns below and above 99.
    ASSERT_EQ(shown.size(), QSize(198, 123));
    EXPECT_EQ(shown.pixel(10, 60) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(shown.pixel(190, 60) & 0xFFFFFFu, 0x0000FFu);
    // The window draws it at (1, 1), inside its box.
    monitor.show();
    const QImage window = monitor.grab().toImage();
    EXPECT_EQ(window.pixel(5, 60) & 0xFFFFFFu, 0xFF0000u);
    // Column 0 holds the box line, so the red half must not reach it.
    EXPECT_NE(window.pixel(0, 60) & 0xFFFFFFu, 0xFF0000u);
    monitor.hide();
    // Empty frames are ignored.
    VideoFrame empty;
    monitor.onPreviewUpdated(&empty);
    monitor.onPreviewUpdated(nullptr);
    // The earlier picture stays, because neither the empty frame nor the null pointer replaces it.
    EXPECT_EQ(monitor.preview().size(), QSize(198, 123));
}

TEST(BackMonitorTest, AFrameFromAnotherThreadArrivesReducedWithThePauseDecision) {
    bool paused = true;
    CurtainServices services;
    services.isSessionCreator = [] { return true; };
    services.isSessionPaused = [&] { return paused; };
    // Being the session creator while the session is paused makes the monitor cover the picture
    // for the pause.
    CurtainServices::install(services);
    BackMonitorDialog monitor(nullptr);
    monitor.resize(200, 125);
    int w = 0, h = 0;
    // Fitting the window first makes the 1280x800 frame match, so the only change to check is the
    // pause handling.
    monitor.checkDimension(1280, 800, w, h);
    VideoFrame grey = filled(1280, 800, 0x00646464u);
    std::thread capture([&] { monitor.onPreviewUpdated(&grey); });
    capture.join();
    // A frame from another thread is not applied at once; the picture appears only after the main
    // thread serves its events.
    EXPECT_TRUE(monitor.preview().isNull());
    ASSERT_TRUE(serveEventsUntil([&] { return !monitor.preview().isNull(); }));
    EXPECT_TRUE(monitor.isPauseCovered());
    // The grey channel of 100 reads 50, while the unpaused frames in the other test keep their
    // full colour.
    EXPECT_EQ(qRed(monitor.preview().toImage().pixel(0, 0)), 50);
    // The pause answer, from the screen thread: covered once already.
    std::thread answer([&] { monitor.onPauseResponseSent(); });
    answer.join();
    // Serves events for a short while with no stop condition, so that any queued work from the
    // answer gets to run.
    serveEventsUntil([] { return false; }, 50);
    // The value stays at 50, so a picture that is already covered is not darkened a second time.
    EXPECT_EQ(qRed(monitor.preview().toImage().pixel(0, 0)), 50);
    // Clearing the services keeps the pause and creator answers from leaking into later tests.
    CurtainServices::install({});
}

TEST(BackMonitorTest, AMonitorThatGoesLeavesTheCurtainsListeners) {
    CurtainManager curtain;
    CurtainServices services;
    services.curtainManager = [&] { return &curtain; };
    CurtainServices::install(services);
    // Only the address is kept after the scope ends; it is compared and never dereferenced.
    BackMonitorDialog* gone = nullptr;
    {
        BackMonitorDialog monitor(nullptr);
        curtain.addEventListener(&monitor);
        gone = &monitor;
        ASSERT_TRUE(curtain.hasEventListener(gone));
    }
    // The monitor's destruction removes it from the curtain manager reached through the installed
    // services.
    EXPECT_FALSE(curtain.hasEventListener(gone));
    CurtainServices::install({});
}

// The window system keeps the opacity in steps of 1/255.
TEST(BackMonitorTest, AnyButtonMakesItHalfTransparentUntilReleased) {
    BackMonitorDialog monitor(nullptr);
    monitor.show();
    // All three buttons go through the same press and release path.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), monitor.mapToGlobal(QPoint(5, 5)),
                          button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&monitor, &press);
        EXPECT_NEAR(monitor.windowOpacity(), 0.5, 0.01);
        // Moving starts on press, and the release both ends it and restores the 0.99 opacity.
        EXPECT_TRUE(monitor.isMoving());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                            monitor.mapToGlobal(QPoint(5, 5)), button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&monitor, &release);
        EXPECT_NEAR(monitor.windowOpacity(), 0.99, 0.01);
        EXPECT_FALSE(monitor.isMoving());
    }
    monitor.hide();
}

TEST(BackMonitorTest, DroppedFilesGoInOrderToTheFileTransferWidgetAndTextIsRefused) {
    QTemporaryDir folder;
    // The names sort in the opposite order to the drag, so the check below proves that dragged
    // order is kept and no sorting takes place.
    const QString a = folder.filePath(QStringLiteral("b-first.txt"));
    const QString b = folder.filePath(QStringLiteral("a-second.txt"));
    for (const QString& path : {a, b}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileTransferServices services;
    services.applicationState = [] { return 1; };
    FileTransferServices::install(services);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    auto panel = QSharedPointer<FileTransferPanel>::create();
    // The panel is registered on the main window singleton, which is where the drop looks for the
    // file transfer widget.
    window->registerPanel(panel);
    BackMonitorDialog monitor(nullptr);

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&monitor, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent textDrop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&monitor, &textDrop);
    EXPECT_FALSE(textDrop.isAccepted());
    // A refused text drop leaves the panel without a widget, so nothing is made for it.
    EXPECT_EQ(panel->getWidget(), nullptr);

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    QDragEnterEvent fileEnter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&monitor, &fileEnter);
    EXPECT_TRUE(fileEnter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&monitor, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The panel had no widget yet: it is made, and holds both files in the dragged order.
    FileTransferWidget* widget = panel->fileTransferWidget();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->filesList()->topLevelItemCount(), 2);
    EXPECT_EQ(widget->filesList()->topLevelItem(0)->toolTip(0), a);
    EXPECT_EQ(widget->filesList()->topLevelItem(1)->toolTip(0), b);
    // The main window singleton is removed and the services cleared so that later tests start
    // without them.
    MainWindow::Delete();
    FileTransferServices::install({});
}

} // namespace
