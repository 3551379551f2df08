// Pausing on a real X server: the viewers' pulls are answered with the manual pause, and the
// pointer they are told of stays where it was when the pause began until the resume, however the
// pointer moves (moved with xdotool, as the user would).
#include "session/sessioncommands.h"
#include "tests/app/sessionrig.h"

#include <QCursor>
#include <QProcess>

namespace {

class PausePointerTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = false;
        ControllerSessionRig::SetUp();
        // The presenter's relays, as the controller's initialisation starts them.
        ProviderCommunicator& provider = controller->getProviderCommunicator();
        provider.controlChannel().initialize();
        provider.screenChannel().initialize();
        provider.controlChannel().start();
        provider.screenChannel().start();
        ASSERT_TRUE(startSession(0));
        viewer = join(QStringLiteral("V1"));
        ASSERT_NE(viewer, nullptr);
    }
    void TearDown() override {
        ProviderCommunicator& provider = controller->getProviderCommunicator();
        provider.detachSession();
        provider.controlChannel().stop(true);
        provider.screenChannel().stop(true);
        ControllerSessionRig::TearDown();
    }
    static void moveTo(int x, int y) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(x),
                                     QString::number(y)}),
                  0);
        ASSERT_TRUE(serveEventsUntil([&] { return QCursor::pos() == QPoint(x, y); }));
    }
    // The pointer position of the next mouse-information answer.
    QPoint pointerReported() {
        viewer->queue(QByteArray("\x0a\x01", 2));
        const QByteArray answer = viewer->next(RESP_MOUSE_INFO);
        if (answer.size() < 5)
            return QPoint(-1, -1);
        const auto* b = reinterpret_cast<const unsigned char*>(answer.constData());
        return QPoint(b[1] << 8 | b[2], b[3] << 8 | b[4]);
    }

    Peer* viewer = nullptr;
};

TEST_F(PausePointerTest, PullsGetTheManualPauseAndThePointerStaysWhereThePauseBegan) {
    moveTo(300, 200);
    EXPECT_EQ(pointerReported(), QPoint(300, 200));
    controller->pauseSession();
    moveTo(700, 500);
    EXPECT_EQ(pointerReported(), QPoint(300, 200));
    moveTo(900, 100);
    EXPECT_EQ(pointerReported(), QPoint(300, 200));

    viewer->queue(QByteArray("\xe3\x05", 2), true);
    const QByteArray answer = viewer->next(RESP_SCREEN_PAUSE, 10000, true);
    ASSERT_GE(answer.size(), 3);
    EXPECT_EQ(answer[1], '\x05');
    EXPECT_EQ(answer[2], char(PAUSE_MANUAL));

    controller->pauseSession();
    EXPECT_EQ(pointerReported(), QPoint(900, 100));
}

} // namespace
