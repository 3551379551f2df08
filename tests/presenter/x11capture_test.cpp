// The whole capture path on real X servers: a pattern on the screen comes back through the
// desktop monitor, asked for from a thread other than the GUI thread.
#include "codec/videoframe.h"
#include "platform/screengrabber.h"
#include "platform/screenlayout.h"
#include "platform/x11screengrabber.h"
#include "presenter/desktopmonitor.h"
#include "tests/support/x11patternwindow.h"
#include "tests/support/xvfbserver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A frameless window painting the same cells as X11PatternWindow.
class PatternWidget : public QWidget {
public:
    // Frameless and bypassing the window manager, the widget is drawn at exactly the geometry it
    // is given, with no decoration, which expectPatternAt relies on when it compares screen pixels
    // against window-relative colours.
    PatternWidget() { setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint); }

protected:
    // The colour is taken at each cell's top-left corner, in widget coordinates. expectPatternAt
    // asks colourAt at arbitrary pixels, so the two agree only while colourAt gives one colour per
    // cell. QColor(QRgb) makes the colour opaque, and fillRect is clipped at the right and bottom
    // edges.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int cell = X11PatternWindow::kCell;
        for (int y = 0; y < height(); y += cell)
            for (int x = 0; x < width(); x += cell)
                painter.fillRect(x, y, cell, cell, QColor(QRgb(X11PatternWindow::colourAt(x, y))));
    }
};

// Runs the event loop for about ms milliseconds, so that show, map and paint have reached the X
// server before anything is captured. Each processEvents call waits at most 10 ms.
void pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The screen thread's loop: ask, and on none sleep 10 ms and ask again; the GUI thread keeps
// serving its capture timer meanwhile. The patience is for sanitizer builds, where a
// full-screen conversion takes seconds.
VideoFrame* captureLikeTheScreenThread(DesktopMonitor& monitor) {
    // frame is written only by the screen thread and read only after join, which orders the two.
    // done is atomic because the GUI loop below polls it while the thread runs.
    VideoFrame* frame = nullptr;
    std::atomic<bool> done{false};
    QElapsedTimer patience;
    patience.start();
    // The lambda captures these locals by reference. That holds only because join happens before
    // they go out of scope.
    std::thread screenThread([&] {
        // After 60000 ms without a frame the loop stops and nullptr is returned.
        while (!frame && patience.elapsed() < 60000) {
            frame = monitor.captureScreen(nullptr, 0);
            if (!frame)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        done = true;
    });
    // The GUI thread must keep processing events while it waits. Joining at once would stop it
    // serving the capture timer that the thread is waiting on.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    screenThread.join();
    return frame;
}

// Samples every fifth column and every third row, right and bottom included. For example, with
// window (200,120,512,320), pixel (205,123) must equal colourAt(5,3), read at index y*width+x, so
// rows are taken as exactly width pixels apart. A failing ASSERT returns from this helper only.
void expectPatternAt(const VideoFrame* frame, const QRect& window) {
    for (int y = window.top(); y <= window.bottom(); y += 3)
        for (int x = window.left(); x <= window.right(); x += 5) {
            const unsigned int got = frame->pixels.items[y * frame->width + x];
            ASSERT_EQ(got, X11PatternWindow::colourAt(x - window.x(), y - window.y())) << x << "," << y;
        }
    // Every pixel of the whole frame, not only the window, must have its top byte zero.
    for (int i = 0; i < frame->pixels.count; ++i)
        ASSERT_EQ(frame->pixels.items[i] >> 24, 0u) << i;
}

class X11CaptureTest : public ::testing::Test {
protected:
    // Skips the test when Qt is not on its xcb platform.
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
    }
    // The monitor is stopped, this reference is dropped and the instance is released, so the next
    // getInstance builds a fresh one. The grabber factory goes back to empty. The loop below also
    // calls this per case; on the later automatic call monitor is null, so only the factory reset
    // runs.
    void TearDown() override {
        if (monitor) {
            monitor->stopCapturing();
            monitor.clear();
            DesktopMonitor::releaseInstance();
        }
        platform::ScreenGrabber::setFactory({});
    }
    QSharedPointer<DesktopMonitor> monitor;
};

}  // namespace

TEST_F(X11CaptureTest, AWindowsPatternComesBackThroughTheHandOver) {
    const QRect window(200, 120, 512, 320);
    PatternWidget widget;
    widget.setGeometry(window);
    widget.show();
    pump(300);

    monitor = DesktopMonitor::getInstance(true);
    // The monitor is expected to cover the geometry ScreenLayout gives for -1.
    EXPECT_EQ(monitor->getCaptureRect(), platform::ScreenLayout::instance()->screenGeometry(-1));
    monitor->startCapturing();
    VideoFrame* frame = captureLikeTheScreenThread(*monitor);
    ASSERT_NE(frame, nullptr);
    // The test's display is expected to be 1920x1080.
    ASSERT_EQ(QSize(frame->width, frame->height), QSize(1920, 1080));
    expectPatternAt(frame, window);
}

TEST_F(X11CaptureTest, OtherServersWithoutSharedMemoryAndAtDepth16) {
    if (!XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    struct Case {
        const char* name;
        QString screen;
        QStringList arguments;
    } cases[] = {
        {"without MIT-SHM", QStringLiteral("1920x1080x24"), {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")}},
        {"depth 16", QStringLiteral("1920x1080x16"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Same size as the test's own screen, whose layout the monitor reads.
        XvfbServer server(c.screen, c.arguments);
        ASSERT_TRUE(server.isRunning());
        const QRect window(64, 32, 700, 400);
        X11PatternWindow pattern(server.displayName(), window);
        ASSERT_TRUE(pattern.isShown());
        const QString name = server.displayName();
        // The name is captured by value, so the factory builds an X11ScreenGrabber for this
        // server's display each time it is called.
        platform::ScreenGrabber::setFactory([name] { return std::make_unique<platform::X11ScreenGrabber>(name); });

        monitor = DesktopMonitor::getInstance(true);
        monitor->startCapturing();
        VideoFrame* frame = captureLikeTheScreenThread(*monitor);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(QSize(frame->width, frame->height), QSize(1920, 1080));
        expectPatternAt(frame, window);
        // Tearing down inside the loop gives the next case a fresh monitor and factory. The server
        // and the pattern window are destroyed only after this, at the end of the iteration.
        TearDown();
    }
}

TEST_F(X11CaptureTest, WithoutTheDisplayEveryGrabIsTheWarningFrame) {
    platform::ScreenGrabber::setFactory([] { return std::make_unique<platform::X11ScreenGrabber>(QStringLiteral(":4093")); });
    monitor = DesktopMonitor::getInstance(true);
    // captureScreen is called without startCapturing, and a frame is still expected at once.
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    ASSERT_NE(frame, nullptr);
    int red = 0;
    // Counts pixels exactly equal to 0xFF0000, with the top byte zero; at least one must be found.
    for (int i = 0; i < frame->pixels.count; ++i)
        red += frame->pixels.items[i] == 0xFF0000;
    EXPECT_GT(red, 0);
}
