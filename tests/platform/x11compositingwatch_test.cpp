// The X11 compositing watch on the test's X server: a compositing manager that starts and one
// that ends are heard of as they happen; a watch without a display is not made.
#include "platform/compositingwatch.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

TEST(X11CompositingWatch, WithoutADisplayThereIsNoWatch) {
    LogCapture log;
    EXPECT_EQ(CompositingWatch::x11(":4093"), nullptr);
}

TEST(X11CompositingWatch, ACompositorThatStartsAndOneThatEndsAreHeardOf) {
    std::unique_ptr<CompositingWatch> watch = CompositingWatch::x11();
    ASSERT_NE(watch, nullptr) << "Xvfb has XFixes";
    std::vector<bool> heard;
    QObject::connect(watch.get(), &CompositingWatch::compositingChanged,
                     [&](bool composited) { heard.push_back(composited); });
    EXPECT_FALSE(watch->composited());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QProcess compositor;
        compositor.start(QStringLiteral("xcompmgr"), QStringList());
        ASSERT_TRUE(compositor.waitForStarted(5000)) << "needs xcompmgr";
        ASSERT_TRUE(serveEventsUntil([&] { return heard.size() == size_t(2 * round + 1); }));
        EXPECT_TRUE(heard.back());
        EXPECT_TRUE(watch->composited());

        compositor.terminate();
        ASSERT_TRUE(compositor.waitForFinished(5000));
        ASSERT_TRUE(serveEventsUntil([&] { return heard.size() == size_t(2 * round + 2); }));
        EXPECT_FALSE(heard.back());
        EXPECT_FALSE(watch->composited());
    }
}
