#include "platform/x11screengrabber.h"
#include "tests/support/x11patternwindow.h"
#include "tests/support/xvfbserver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegion>

#include <functional>
#include <memory>
#include <vector>

using namespace platform;

namespace {

struct ServerCase {
    const char* name;
    QString screen;  // empty: the test program's own display
    QStringList arguments;
    bool sharedMemory;
};

// Compares a grab of `rect` (screen coordinates) with the pattern of a window placed at `window`.
void expectPattern(const std::vector<unsigned int>& pixels, const QRect& rect, const QRect& window) {
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x) {
            const unsigned int got = pixels[size_t(y * rect.width() + x)];
            ASSERT_EQ(got, X11PatternWindow::colourAt(rect.x() + x - window.x(), rect.y() + y - window.y()))
                << "at " << x << "," << y;
        }
}

}  // namespace

TEST(X11ScreenGrabber, GrabsAPatternWithSharedMemoryWithoutItAndAtDepth16) {
    const ServerCase cases[] = {
        {"own display, MIT-SHM", QString(), {}, true},
        {"without MIT-SHM", QStringLiteral("1920x1080x24"), {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")}, false},
        {"depth 16", QStringLiteral("1920x1080x16"), {}, true},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<XvfbServer> server;
        QString display;
        if (!c.screen.isEmpty()) {
            if (!XvfbServer::available())
                GTEST_SKIP() << "Xvfb is not installed";
            server = std::make_unique<XvfbServer>(c.screen, c.arguments);
            ASSERT_TRUE(server->isRunning());
            display = server->displayName();
        }
        const QRect window(100, 50, 640, 384);
        X11PatternWindow pattern(display, window);
        ASSERT_TRUE(pattern.isShown());

        X11ScreenGrabber grabber(display);
        ASSERT_TRUE(grabber.initialize());
        EXPECT_TRUE(grabber.isReady());
        EXPECT_EQ(grabber.isUsingSharedMemory(), c.sharedMemory);
        EXPECT_FALSE(grabber.isUsingRetina());

        // The window itself, then a block straddling cells at an odd place, then the window again:
        // the shared image follows the size asked for.
        for (const QRect& rect : {window, QRect(133, 77, 101, 61), window}) {
            std::vector<unsigned int> pixels(size_t(rect.width() * rect.height()), 0xDEADBEEF);
            ASSERT_TRUE(grabber.grabDisplayRect(rect, pixels.data()));
            expectPattern(pixels, rect, window);
        }
        EXPECT_EQ(grabber.isUsingSharedMemory(), c.sharedMemory) << "no fall-back was needed";
    }
}

TEST(X11ScreenGrabber, ThePlainRequestPathGivesTheSamePixels) {
    const QRect window(0, 0, 320, 200);
    X11PatternWindow pattern(QString(), window);
    ASSERT_TRUE(pattern.isShown());
    X11ScreenGrabber grabber;
    grabber.setSharedMemoryAllowed(false);
    ASSERT_TRUE(grabber.initialize());
    EXPECT_FALSE(grabber.isUsingSharedMemory());
    std::vector<unsigned int> pixels(size_t(window.width() * window.height()));
    ASSERT_TRUE(grabber.grabDisplayRect(window, pixels.data()));
    expectPattern(pixels, window, window);
}

TEST(X11ScreenGrabber, RefusesRectanglesBeyondTheScreenWithoutTouchingTheDestination) {
    X11ScreenGrabber grabber;
    ASSERT_TRUE(grabber.initialize());
    for (const QRect& rect : {QRect(1900, 0, 40, 10), QRect(-1, 0, 10, 10), QRect(0, 0, 0, 10)}) {
        std::vector<unsigned int> pixels(400, 7);
        EXPECT_FALSE(grabber.grabDisplayRect(rect, pixels.data()));
        EXPECT_EQ(pixels[0], 7u);
    }
    EXPECT_FALSE(grabber.grabDisplayRect(QRect(0, 0, 10, 10), nullptr));
}

TEST(X11ScreenGrabber, WithoutADisplaySetUpAndEveryGrabFailCleanly) {
    X11ScreenGrabber grabber(QStringLiteral(":4093"));
    EXPECT_FALSE(grabber.initialize());
    EXPECT_FALSE(grabber.isReady());
    std::vector<unsigned int> pixels(100, 7);
    EXPECT_FALSE(grabber.grabDisplayRect(QRect(0, 0, 10, 10), pixels.data()));
    EXPECT_EQ(pixels[0], 7u);
    EXPECT_FALSE(grabber.initialize()) << "a later set-up tries again and fails the same way";
}

TEST(X11ScreenGrabber, HearsOfEveryChangeAfterAGrabAndOfNoneWithout) {
    X11ScreenGrabber grabber;
    ASSERT_TRUE(grabber.initialize());
    // The test program's event loop exists, so the reports are heard as they come.
    ASSERT_TRUE(grabber.watchesChanges());
    std::vector<unsigned int> pixels(64 * 64);
    const auto reportsUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            grabber.readChangeReports();
        }
        return done();
    };

    ASSERT_TRUE(grabber.grabDisplayRect(QRect(0, 0, 64, 64), pixels.data()));
    const unsigned long long quiet = grabber.changeCount();
    EXPECT_EQ(grabber.changeCountAtLastGrab(), quiet);
    EXPECT_FALSE(reportsUntil([&] { return grabber.changeCount() != quiet; }))
        << "nothing drew: no report";

    // A window appears: reported once, however much it draws, until the next grab.
    {
        X11PatternWindow window(QString(), QRect(200, 100, 320, 192));
        ASSERT_TRUE(window.isShown());
        ASSERT_TRUE(reportsUntil([&] { return grabber.changeCount() != quiet; }));
        const unsigned long long seen = grabber.changeCount();
        ASSERT_TRUE(grabber.grabDisplayRect(QRect(0, 0, 64, 64), pixels.data()));
        EXPECT_GE(grabber.changeCountAtLastGrab(), seen);

        // After the grab, a move is a change of its own.
        const unsigned long long grabbed = grabber.changeCount();
        window.move(QPoint(600, 400));
        EXPECT_TRUE(reportsUntil([&] { return grabber.changeCount() > grabbed; }));
    }
}

TEST(X11ScreenGrabber, EachGrabTellsTheAreasThatChangedSinceTheGrabBefore) {
    X11ScreenGrabber grabber;
    ASSERT_TRUE(grabber.initialize());
    ASSERT_TRUE(grabber.watchesChanges());
    std::vector<unsigned int> pixels(64 * 64);
    const QRect corner(0, 0, 64, 64);
    QVector<QRect> areas;

    // The first grab has no grab before it to tell changes from.
    ASSERT_TRUE(grabber.grabDisplayRect(corner, pixels.data()));
    EXPECT_FALSE(grabber.changedAreasOfLastGrab(areas));
    ASSERT_TRUE(grabber.grabDisplayRect(corner, pixels.data()));
    ASSERT_TRUE(grabber.changedAreasOfLastGrab(areas));
    EXPECT_TRUE(areas.isEmpty()) << "nothing drew between the two grabs";

    // A window appears and draws: the grabs that follow name its rectangle. It
    // may draw across a grab, so the areas of a few grabs are joined.
    const QRect placed(200, 100, 320, 192);
    X11PatternWindow window(QString(), placed);
    ASSERT_TRUE(window.isShown());
    QRegion named;
    for (int i = 0; i < 50 && !named.contains(placed); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(grabber.grabDisplayRect(corner, pixels.data()));
        areas.clear();
        ASSERT_TRUE(grabber.changedAreasOfLastGrab(areas));
        for (const QRect& area : areas) {
            EXPECT_FALSE(area.isEmpty());
            named += area;
        }
    }
    EXPECT_EQ(named.intersected(placed), QRegion(placed));

    // A move names where the window went.
    const unsigned long long grabbed = grabber.changeCount();
    window.move(QPoint(600, 400));
    QRegion moved;
    const QRect there(600, 400, 320, 192);
    for (int i = 0; i < 50 && !moved.contains(there); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        grabber.readChangeReports();
        ASSERT_TRUE(grabber.grabDisplayRect(corner, pixels.data()));
        areas.clear();
        ASSERT_TRUE(grabber.changedAreasOfLastGrab(areas));
        for (const QRect& area : areas)
            moved += area;
    }
    EXPECT_GT(grabber.changeCount(), grabbed);
    EXPECT_EQ(moved.intersected(there), QRegion(there));
}

TEST(X11ScreenGrabber, AGrabOfTheChangedPartsEqualsTheSameRectangleOfAWholeGrab) {
    if (!XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    // A server of its own: nothing else draws between the two grabs compared.
    XvfbServer server(QStringLiteral("1280x800x24"));
    ASSERT_TRUE(server.isRunning());
    const QString display = server.displayName();
    const QRect rect(40, 30, 1000, 700);
    const auto differing = [](const std::vector<unsigned int>& a, const std::vector<unsigned int>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i];
        return count;
    };
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared memory" : "image requests");
        X11ScreenGrabber partial(display);
        X11ScreenGrabber whole(display);
        partial.setSharedMemoryAllowed(shared);
        ASSERT_TRUE(partial.initialize());
        ASSERT_TRUE(whole.initialize());
        ASSERT_TRUE(partial.watchesChanges());
        std::vector<unsigned int> kept(size_t(rect.width()) * size_t(rect.height()));
        std::vector<unsigned int> fresh(kept.size());
        bool readWhole = false;

        // The first grab cannot tell what changed, so it reads everything; with nothing drawn
        // since, the next one reads nothing.
        ASSERT_TRUE(partial.grabChangedParts(rect, kept.data(), readWhole));
        EXPECT_TRUE(readWhole);
        ASSERT_TRUE(partial.grabChangedParts(rect, kept.data(), readWhole));
        EXPECT_FALSE(readWhole);
        ASSERT_TRUE(whole.grabDisplayRect(rect, fresh.data()));
        EXPECT_EQ(differing(kept, fresh), 0);

        // A window that reaches past the rectangle's corner appears, then moves inside it: once
        // it has drawn, the parts read anew leave the kept pixels equal to a whole grab.
        X11PatternWindow window(display, QRect(900, 600, 256, 192));
        ASSERT_TRUE(window.isShown());
        for (const QPoint& to : {QPoint(900, 600), QPoint(300, 200)}) {
            window.move(to);
            const QRect placed(to, QSize(256, 192));
            const QPoint probe = (placed & rect).center();
            for (int i = 0; i < 100; ++i) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                ASSERT_TRUE(whole.grabDisplayRect(rect, fresh.data()));
                const size_t at = size_t(probe.y() - rect.y()) * size_t(rect.width()) + size_t(probe.x() - rect.x());
                if (fresh[at] == X11PatternWindow::colourAt(probe.x() - to.x(), probe.y() - to.y()))
                    break;
            }
            ASSERT_TRUE(partial.grabChangedParts(rect, kept.data(), readWhole));
            EXPECT_FALSE(readWhole) << "the window covers much less than half the rectangle";
            ASSERT_TRUE(whole.grabDisplayRect(rect, fresh.data()));
            EXPECT_EQ(differing(kept, fresh), 0) << "window at " << to.x() << "," << to.y();
        }
    }
}
