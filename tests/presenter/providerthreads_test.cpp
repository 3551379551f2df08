// The presenter's relays under threads at once (run under ThreadSanitizer by scripts/tsan):
// attach and detach while the screen relay waits for a frame, and mouse information served on
// the control relay while pointer shapes are served on the session thread.
#include "session/icursorcapturer.h"
#include "session/veskcursor.h"
#include "tests/presenter/providertesting.h"

#include <gtest/gtest.h>

#include <QImage>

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

}  // namespace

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
