#include "platform/x11support.h"
#include "tests/support/xvfbserver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/Xproto.h>

using namespace platform;

TEST(X11Support, AnErrorIsRecordedForItsDisplayAndNeverEndsTheProcess) {
    Display* display = x11::openDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Display* other = x11::openDisplay(nullptr);
    ASSERT_NE(other, nullptr);

    // Mapping a window that does not exist is a BadWindow error; Xlib's default handler would exit.
    XMapWindow(display, 0x7fffffff);
    EXPECT_EQ(x11::syncAndTakeError(display), BadWindow);
    EXPECT_EQ(x11::syncAndTakeError(display), 0) << "taking the error clears it";
    EXPECT_EQ(x11::lastError(other), 0) << "errors are kept per display";

    XMapWindow(display, 0x7fffffff);
    XSync(display, False);
    EXPECT_EQ(x11::lastError(display), BadWindow);
    x11::clearError(display);
    EXPECT_EQ(x11::lastError(display), 0);

    x11::closeDisplay(other);
    x11::closeDisplay(display);
}

TEST(X11Support, QtsOwnHandlerIsReplacedAgainWhenAStandInOpensItsDisplay) {
    // Qt's xcb plugin installs an error-ignoring handler; a stand-in opening its display puts
    // ours back, whatever ran in between.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* display = x11::openDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XMapWindow(display, 0x7fffffff);
    EXPECT_EQ(x11::syncAndTakeError(display), BadWindow);
    x11::closeDisplay(display);
}

TEST(X11Support, AMissingDisplayGivesNullInsteadOfAborting) {
    EXPECT_EQ(x11::openDisplay(":4093"), nullptr);
}

TEST(X11Support, OwnServersOfOtherDepthsAndWithoutSharedMemoryStart) {
    if (!XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer deep16(QStringLiteral("640x480x16"));
    XvfbServer noShm(QStringLiteral("640x480x24"), {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")});
    ASSERT_TRUE(deep16.isRunning());
    ASSERT_TRUE(noShm.isRunning());
    EXPECT_NE(deep16.displayName(), noShm.displayName());

    Display* d16 = x11::openDisplay(deep16.displayName().toLocal8Bit().constData());
    ASSERT_NE(d16, nullptr);
    EXPECT_EQ(DefaultDepth(d16, DefaultScreen(d16)), 16);
    x11::closeDisplay(d16);

    Display* plain = x11::openDisplay(noShm.displayName().toLocal8Bit().constData());
    ASSERT_NE(plain, nullptr);
    int opcode, event, error;
    EXPECT_FALSE(XQueryExtension(plain, "MIT-SHM", &opcode, &event, &error));
    x11::closeDisplay(plain);
}

// Xlib's answer to a lost X server, and Qt's, is exit() on the thread that noticed it, with the
// exit handlers running beside the other threads: the loss goes to the program's handler instead,
// whatever thread made the call.
TEST(X11Support, ALostServerOnAnotherThreadReachesTheDisplayLostHandler) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setDisplayLostHandler([] {
                std::fputs("display lost\n", stderr);
                std::_Exit(3);
            });
            auto server = std::make_unique<XvfbServer>();
            Display* display = x11::openDisplay(server->displayName().toLocal8Bit().constData());
            if (!display)
                std::_Exit(4);
            server.reset();
            std::thread([display] {
                for (;;)
                    XSync(display, False);
            }).join();
        },
        ::testing::ExitedWithCode(3), "display lost");
}
