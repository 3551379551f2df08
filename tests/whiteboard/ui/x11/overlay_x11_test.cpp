// The presenter's overlay on an X server of its own: hidden with one warning without a
// compositing window manager; with one, it covers the desktop, an XTest drag draws into the
// picture handed to the capture, and without a tool clicks reach the window below it.
#include "platform/windowhelpers.h"
#include "tests/support/serveevents.h"
#include "tests/whiteboard/ui/overlaytesting.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

using namespace overlaytest;

namespace {

// Runs xdotool with the arguments and waits for it.
void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// A plain window that counts the presses it gets.
class Target : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class OverlayX11 : public OverlayTest {
protected:
    void TearDown() override {
        OverlayTest::TearDown();
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            compositor.waitForFinished(5000);
        }
    }
    void startCompositor() {
        compositor.start(QStringLiteral("xcompmgr"), QStringList());
        ASSERT_TRUE(compositor.waitForStarted(5000));
        ASSERT_TRUE(serveEventsUntil([] { return platform::translucentWindowsAvailable(); }));
    }
    QProcess compositor;
};

TEST_F(OverlayX11, WithoutACompositingWindowManagerTheOverlayStaysHiddenAndSaysSoOnce) {
    ASSERT_FALSE(platform::translucentWindowsAvailable());
    LayeredWindow& window = make(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    window.setUsedTool(3);
    window.showLayeredWindow();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], QStringLiteral("Drawing on the screen needs a compositing window manager."));
    // Objects received meanwhile still reach the picture.
    receive(window, words({1, 10, 10, 100, 10, 3, 255, 0, 0, 255}));
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back().pixel(50, 10), qRgb(255, 0, 0));
}

TEST_F(OverlayX11, ADragDrawsAndWithoutAToolClicksReachTheWindowBelow) {
    startCompositor();
    Target below;
    below.setGeometry(200, 300, 400, 300);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));

    LayeredWindow& window = make(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->virtualGeometry());
    EXPECT_TRUE(prompts.isEmpty());
    window.setUsedTool(1);
    xdotool({"mousemove", "100", "100", "mousedown", "1", "mousemove", "200", "150", "mousemove",
             "300", "100", "mouseup", "1"});
    ASSERT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(handed.back().pixel(200, 100), qRgb(255, 0, 0));
    EXPECT_EQ(below.presses, 0);

    // The first right click ends the tool: the overlay lets clicks through.
    xdotool({"mousemove", "400", "450", "click", "3"});
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() == nullptr; }));
    EXPECT_EQ(window.getBackgroundOpacity(), 0.0);
    xdotool({"click", "1"});
    EXPECT_TRUE(serveEventsUntil([&] { return below.presses == 1; }));

    // Choosing a tool takes the clicks back.
    window.setUsedTool(2);
    QTest::qWait(200);
    handed.clear();
    xdotool({"click", "1"});
    EXPECT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(below.presses, 1);
}

} // namespace
