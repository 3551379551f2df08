// The presenter's relays under threads at once (run under ThreadSanitizer by scripts/tsan):
// attach and detach while the screen relay waits for a frame, mouse information served on the
// control relay while pointer shapes are served on the session thread, and the relays working
// from the desktop monitor while only the GUI thread reads the screens.
#include "platform/fakes/fakescreengrabber.h"
#include "platform/fakes/fakescreenlayout.h"
#include "presenter/desktopmonitor.h"
#include "session/icursorcapturer.h"
#include "session/veskcursor.h"
#include "tests/presenter/providertesting.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

namespace {

class AnyShapeCapturer : public ICursorCapturer {
public:
    explicit AnyShapeCapturer(VeskCursor* cursor) : cursor(cursor) {}
    void initialize() override {}
    void cleanUp() override {}
    unsigned int getCurrentCursorID() override { return 3; }
    bool capture(unsigned int id) override {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(0xFF000000 | id);
        cursor->setShape(VeskCursor::KIND_ARGB, 4, 4, 0, 0, image);
        return true;
    }
    VeskCursor* cursor;
};

// Screens from a table that count every question asked off the thread that made the layout (the
// GUI thread): Qt changes its screens there, so another thread may read one being deleted.
class GuiThreadOnlyLayout : public platform::FakeScreenLayout {
public:
    int screenCount() const override { return asked(), FakeScreenLayout::screenCount(); }
    int primaryScreen() const override { return asked(), FakeScreenLayout::primaryScreen(); }
    QRect screenGeometry(int index) const override {
        return asked(), FakeScreenLayout::screenGeometry(index);
    }
    QRect availableGeometry(int index) const override {
        return asked(), FakeScreenLayout::availableGeometry(index);
    }
    QRect desktopGeometry() const override { return asked(), FakeScreenLayout::desktopGeometry(); }

    mutable std::atomic<int> offThread{0};

private:
    void asked() const {
        if (QThread::currentThread() != thread())
            ++offThread;
    }
};

}  // namespace

TEST(ProviderThreads, TheRelaysWorkFromTheDesktopMonitorWhileOnlyTheGuiThreadReadsScreens) {
    auto layout = QSharedPointer<GuiThreadOnlyLayout>::create();
    // Three monitors, the middle one primary; the outer two shared, so the middle one is blanked.
    const QVector<QRect> three = {QRect(0, 0, 320, 240), QRect(320, 0, 400, 300),
                                  QRect(720, 0, 200, 150)};
    layout->setScreens(three, 1);
    platform::ScreenLayout::setInstance(layout);
    platform::ScreenGrabber::setFactory(
        [] { return std::unique_ptr<platform::ScreenGrabber>(new platform::FakeScreenGrabber); });
    QSharedPointer<DesktopMonitor> monitor = DesktopMonitor::getInstance(true);
    monitor->onCapturingChanged(1);
    monitor->onCapturingChanged(2);
    monitor->onCapturingChanged(3);
    ASSERT_EQ(monitor->getCaptureRect(), QRect(0, 0, 920, 240));
    {
        PresenterRig rig(true, false, monitor.data());
        ASSERT_TRUE(rig.ok);
        monitor->startCapturing();
        rig.comm.startRemoteControl(rig.viewerId);
        ASSERT_FALSE(rig.viewer.next(REQ_START_REMOTE_CONTROL).isEmpty());
        rig.pointerX = 700;
        rig.pointerY = 20;
        std::vector<ControlEvent> moves;
        for (int i = 0; i < 50; ++i)
            moves.push_back(ControlEvent(ControlEvent::WM_MOUSEMOVE, 0,
                                         ControlEvent::packPosition(i * 14, i * 4), 0));
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            // A monitor comes or goes meanwhile, as Qt tells it on the GUI thread: the list is
            // rebuilt with the primary alone, then both are shared.
            if (round == 2) {
                layout->setScreens({QRect(0, 0, 320, 240), QRect(320, 0, 400, 300)}, 1);
                monitor->onCapturingChanged(2);
            }
            rig.viewer.queue(bytes({REQ_FULL_SCREEN, round + 1}), true);
            rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
            rig.viewer.queue(remoteControlBatch(moves));
            const QList<QByteArray> answer = rig.answer(20000, true);
            ASSERT_FALSE(answer.isEmpty());
            // The batch is acknowledged at once; a poll whose pointer stands still may wait
            // for the end of its hold, so the two come in either order.
            std::set<int> answered;
            for (int turn = 0; turn < 100 && answered.size() < 2; ++turn) {
                QSharedPointer<PData> packet;
                if (rig.viewer.session.receiveControl(packet, 100) > 0 &&
                    (packet->data.items[0] == RESP_MOUSE_INFO ||
                     packet->data.items[0] == RESP_REMOTE_CONTROL_INFO_OK))
                    answered.insert(packet->data.items[0]);
            }
            EXPECT_EQ(answered, (std::set<int>{RESP_MOUSE_INFO, RESP_REMOTE_CONTROL_INFO_OK}));
        }
        // Played through the monitor's mapping: the picture's origin is the left monitor's corner.
        const std::vector<QString> played = rig.injector->log();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back(), QStringLiteral("move 686,196"));
        monitor->stopCapturing();
    }
    EXPECT_EQ(layout->offThread.load(), 0) << "screens read off the GUI thread";
    monitor.clear();
    DesktopMonitor::releaseInstance();
    platform::ScreenGrabber::setFactory({});
    platform::ScreenLayout::setInstance({});
}

TEST(ProviderThreads, AttachAndDetachWhileTheScreenRelayWaitsForAFrame) {
    PresenterRig rig;
    ASSERT_TRUE(rig.ok);
    rig.producer.setFrame(patternFrame(64, 64));
    for (int round = 0; round < 4; ++round) {
        // The grab is late: the pull is still waiting when the relay is told to stop.
        rig.producer.pendingCalls = 1000000;
        // Straight to the presenter: the server keeps one pull outstanding, and a pull given up
        // at a detach is never answered.
        rig.server.inject(rig.presenter.id(), SessionServer::SCREEN,
                          bytes({REQ_SCREEN_UPDATES, round + 1}));
        const int before = rig.producer.captures.load();
        ASSERT_TRUE(eventually([&] { return rig.producer.captures.load() > before + 2; }));
        rig.comm.setZoomPercent(round % 2 ? 100 : 50);
        rig.comm.setPaused(round == 2);
        rig.comm.detachSession();
        rig.comm.attachSession(&rig.presenter.session);
        rig.comm.setPaused(false);
    }
    // Once the grab comes through, the next pull is answered.
    rig.producer.pendingCalls = 0;
    rig.server.inject(rig.presenter.id(), SessionServer::SCREEN, bytes({REQ_FULL_SCREEN, 9}));
    EXPECT_TRUE(rig.server.waitForPacket(rig.presenter.id(), SessionServer::SCREEN,
                                         RESP_SCREEN_DATA_START_END, 10000));
}

TEST(ProviderThreads, MouseInformationAndPointerShapesAreServedAtOnce) {
    ICursorCapturer::setFactory(
        [](VeskCursor* cursor) { return std::make_unique<AnyShapeCapturer>(cursor); });
    {
        PresenterRig rig;
        ASSERT_TRUE(rig.ok);
        const int presenterId = rig.presenter.id();
        constexpr int rounds = 40;
        for (int i = 0; i < rounds; ++i) {
            rig.viewer.queue(bytes({REQ_MOUSE_INFO, 1}));
            const unsigned char id[4] = {0, 0, 0, static_cast<unsigned char>(i + 1)};
            rig.viewer.session.sendModuleMessage(REQ_MOUSE_CURSOR, presenterId, id, 4);
        }
        int answers = 0;
        while (answers < rounds && !rig.viewer.next(RESP_MOUSE_INFO).isEmpty())
            ++answers;
        EXPECT_EQ(answers, rounds);
        EXPECT_TRUE(rig.viewer.listener.waitFor("onSysModuleMessage", 10000, rounds));
    }
    ICursorCapturer::setFactory(nullptr);
}
