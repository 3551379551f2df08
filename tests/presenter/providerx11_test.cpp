// The presenter's relays on a real X server: the screen a scripted viewer decodes is the one the
// desktop monitor captured, and the hot keys go back to the desktop whenever nobody holds control.
#include "presenter/desktopmonitor.h"
#include "tests/presenter/providertesting.h"
#include "tests/support/x11client.h"
#include "tests/support/x11patternwindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

// Every test here is skipped unless Qt runs on the xcb platform, so a run without an X server
// reports skips instead of failures.
class ProviderX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
    }
};

// Every combination of the presenter's three a second client can take.
bool desktopHasTheKeys() {
    // A separate X client tries each grab in turn. The && chain stops at the first grab refused,
    // so the result is true only when all three succeed.
    X11Client other;
    return other.grabKey(X11Client::CONTROL, QStringLiteral("Escape")) &&
           other.grabKey(X11Client::CONTROL, QStringLiteral("F12")) &&
           other.grabKey(X11Client::ALT, QStringLiteral("F10"));
}

}  // namespace

TEST_F(ProviderX11, TheViewerDecodesTheCapturedScreenAlsoZoomed) {
    X11PatternWindow window(QString(), QRect(200, 120, 512, 320));
    ASSERT_TRUE(window.isShown());
    PresenterRig rig(false);
    ASSERT_TRUE(rig.ok);
    QSharedPointer<DesktopMonitor> monitor = DesktopMonitor::getInstance(true);
    monitor->startCapturing();
    rig.comm.setScreenProducer(monitor.data());
    rig.comm.attachSession(&rig.presenter.session);

    rig.viewer.queue(bytes({REQ_FULL_SCREEN, 1}), true);
    QList<QByteArray> answer = rig.answer(60000, true);
    ASSERT_FALSE(answer.isEmpty());
    // The last packet must close the picture: either a plain end packet or one packet that both
    // starts and ends it.
    const unsigned char last = static_cast<unsigned char>(answer.last()[0]);
    EXPECT_TRUE(last == RESP_SCREEN_DATA_END || last == RESP_SCREEN_DATA_START_END) << int(last);
    DecodedPicture viewer;
    for (const QByteArray& packet : answer)
        viewer.feed(packet);
    VideoFrame captured = *monitor->getLastScreen();
    ASSERT_EQ(QSize(captured.width, captured.height), QSize(1920, 1080));
    // The window is placed at (200, 120) on a capture 1920 pixels wide, stored row by row. Its
    // pixel (5, 5) is therefore at index (120 + 5) * 1920 + 200 + 5.
    EXPECT_EQ(captured.pixels.items[(120 + 5) * 1920 + 200 + 5], X11PatternWindow::colourAt(5, 5));
    EXPECT_EQ(viewer.differences(captured), 0);

    // At 50 percent the viewer's picture becomes 960x540, so the first packet of the next answer
    // must announce the new size.
    rig.comm.setZoomPercent(50);
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 2}), true);
    answer = rig.answer(60000, true);
    ASSERT_GE(answer.size(), 2);
    EXPECT_EQ(static_cast<unsigned char>(answer[0][0]), RESP_SCREEN_INFO);
    DecodedPicture zoomed;
    for (const QByteArray& packet : answer)
        zoomed.feed(packet);
    captured = *monitor->getLastScreen();
    EXPECT_EQ(captured.width, 1920) << "the producer's frame keeps the captured size";
    // The producer's frame stays 1920x1080, so the test stretches its own copy to the zoomed size
    // before comparing.
    captured.stretchPixels(960, 540);
    EXPECT_EQ(zoomed.differences(captured), 0);

    // These updates are fed into the same decoder as the zoomed picture, so it must still match
    // the stretched capture afterwards.
    rig.viewer.queue(bytes({REQ_SCREEN_UPDATES, 3}), true);
    answer = rig.answer(60000, true);
    ASSERT_FALSE(answer.isEmpty());
    EXPECT_NE(static_cast<unsigned char>(answer[0][0]), RESP_SCREEN_INFO)
        << "an unchanged zoom keeps updates as updates";
    for (const QByteArray& packet : answer)
        zoomed.feed(packet);
    EXPECT_EQ(zoomed.differences(captured), 0);

    rig.comm.detachSession();
    // As the program does: the channel lets go of the monitor before the monitor goes.
    rig.comm.setScreenProducer(nullptr);
    // The test's own reference is cleared only after capturing stops, and only then is the shared
    // instance released.
    monitor->stopCapturing();
    monitor.clear();
    DesktopMonitor::releaseInstance();
}

TEST_F(ProviderX11, TheHotKeysGoBackToTheDesktopWheneverNobodyHoldsControl) {
    PresenterRig rig(true, true);
    ASSERT_TRUE(rig.ok);
    // This must hold before any control starts, or the later checks that the keys come back would
    // prove nothing.
    ASSERT_TRUE(desktopHasTheKeys());

    rig.comm.startRemoteControl(rig.viewerId);
    // The handler is installed through the event loop, so events are processed until it reports
    // installed. Only then may the second client be refused.
    ASSERT_TRUE(processEventsUntil([&] { return rig.comm.hotkeyHandler().isInstalled(); }));
    EXPECT_FALSE(desktopHasTheKeys());
    ASSERT_FALSE(rig.viewer.next(REQ_START_REMOTE_CONTROL).isEmpty());
    // The viewer announces that control stopped, which is the first of the two ways tested for
    // giving the keys back.
    rig.viewer.queue(bytes({NOTIFY_REMOTE_CONTROL_STOPPED, 1}));
    ASSERT_TRUE(rig.listener.waitFor("onRemoteControlStopped"));
    ASSERT_TRUE(processEventsUntil([&] { return !rig.comm.hotkeyHandler().isInstalled(); }));
    EXPECT_TRUE(desktopHasTheKeys()) << "after a viewer's 28";

    rig.comm.startRemoteControl(rig.viewerId);
    ASSERT_TRUE(processEventsUntil([&] { return rig.comm.hotkeyHandler().isInstalled(); }));
    // The second way is detaching the session while control is held, which must remove the handler
    // as well.
    rig.comm.detachSession();
    ASSERT_TRUE(processEventsUntil([&] { return !rig.comm.hotkeyHandler().isInstalled(); }));
    EXPECT_TRUE(desktopHasTheKeys()) << "after a relay stop";
}
