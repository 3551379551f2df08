// A help balloon over the viewer window on a desktop without a compositor (openbox on the test's
// own X server): whatever the viewer window paints under it, its pause cover coming and going
// and the presenter's picture after a resume, the screen shows the balloon's own pixels.
#include "tests/support/viewerfixture.h"
#include "tests/support/windowmanager.h"
#include "tests/ui/session/sessionpanelsfixture.h"

#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/shell/balloontooltip.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>
#include <thread>

namespace {

class BalloonOverViewerX11 : public SessionPanelsFixture {
protected:
    void SetUp() override {
        SessionPanelsFixture::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        ASSERT_NO_FATAL_FAILURE(windowmanager::start(openbox));
    }
    void TearDown() override {
        keyboard.reset();
        viewer.reset();
        main.reset();
        SessionPanelsFixture::TearDown();
        windowmanager::stop(openbox);
    }
    // The balloon's pixels on the screen that differ from its own picture.
    static int differingPixels(BalloonTooltip* balloon) {
        const QImage own = balloon->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, balloon->x(), balloon->y(), balloon->width(),
                                              balloon->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (own.size() != shown.size())
            return own.width() * own.height();
        int differing = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                differing += own.pixel(x, y) != shown.pixel(x, y);
        return differing;
    }

    QProcess openbox;
    QSharedPointer<MainWindow> main;
    std::unique_ptr<viewertest::StandaloneViewer> viewer;
    std::unique_ptr<RemoteKeyboardWidget> keyboard;
};

TEST_F(BalloonOverViewerX11, TheBalloonShowsItsOwnPixelsWhileTheViewerWindowPausesAndResumes) {
    VideoFrame picture;
    viewertest::drawTestPicture(picture, 1280, 800);
    viewer = std::make_unique<viewertest::StandaloneViewer>();
    viewer->setGeometry(0, 0, 1280, 800);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    viewer->onScreenDimension(picture.width, picture.height);
    viewer->onDecodeBegin();
    viewer->onBoxDecoded(&picture, 0, 0, picture.width, picture.height);
    viewer->onDecodeCompleted();

    // Bob's keyboard for a Linux presenter, its balloon beside the main window over the viewer.
    main = MainWindow::Instance();
    main->setGeometry(20, 60, 250, 300);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.data()));
    keyboard =
        std::make_unique<RemoteKeyboardWidget>(QSharedPointer<Panel>(), main->centralWidget());
    keyboard->setRemotePlatform(QStringLiteral("l"));
    keyboard->show();
    keyboard->offerBalloon();
    BalloonTooltip* balloon = keyboard->getBalloon();
    ASSERT_TRUE(balloon);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(balloon));
    ASSERT_TRUE(viewer->geometry().contains(balloon->geometry()));
    ASSERT_TRUE(serveEventsUntil([&] { return differingPixels(balloon) == 0; }, 10000))
        << differingPixels(balloon) << " pixels differ before the pause";

    viewertest::PaintRecorder paints(viewer.get());
    viewer->setPauseText(QStringLiteral("PAUSE"));
    for (int round = 0; round < 5; ++round) {
        for (const bool paused : {true, false}) {
            SCOPED_TRACE(testing::Message() << "round " << round << (paused ? " paused" : " resumed"));
            paints.paints.clear();
            viewer->paused = paused;
            viewer->onPause(false);
            viewer->redraw();
            if (!paused) {
                // The presenter's picture after the resume, shown by the relay's own thread.
                std::thread relay([&] {
                    viewer->onDecodeBegin();
                    viewer->onBoxDecoded(&picture, 0, 0, picture.width, picture.height);
                    viewer->onDecodeCompleted();
                });
                relay.join();
            }
            // Once the viewer window painted its change, the balloon above it is whole.
            ASSERT_TRUE(serveEventsUntil([&] { return !paints.paints.isEmpty(); }, 10000));
            EXPECT_EQ(differingPixels(balloon), 0);
        }
    }
}

} // namespace
