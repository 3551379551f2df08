// The X11 pointer watch on the test's X server: a move played through XTest is heard of, and the
// listener is called for it; a watch without a display is not made.
#include "platform/pointerwatch.h"
#include "platform/x11inputinjector.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace platform;

namespace {

// Waits up to ten seconds for the watch's count to pass `than`.
bool countPasses(const PointerWatch& watch, unsigned long long than) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        if (watch.changeCount() > than)
            return true;
        std::this_thread::yield();
    }
    return false;
}

}  // namespace

TEST(X11PointerWatch, WithoutADisplayThereIsNoWatch) {
    LogCapture log;
    EXPECT_EQ(PointerWatch::x11(":4093"), nullptr);
}

TEST(X11PointerWatch, AMovePlayedThroughXTestIsHeardOfAndCallsTheListener) {
    std::unique_ptr<PointerWatch> watch = PointerWatch::x11();
    ASSERT_NE(watch, nullptr) << "Xvfb has XInput 2 and XFixes";
    X11InputInjector injector;
    ASSERT_TRUE(injector.isValid());
    std::mutex lock;
    std::condition_variable called;
    int calls = 0;
    watch->setListener([&] {
        std::lock_guard<std::mutex> guard(lock);
        ++calls;
        called.notify_all();
    });

    for (int step = 1; step <= 3; ++step) {
        const unsigned long long before = watch->changeCount();
        int callsBefore;
        {
            std::lock_guard<std::mutex> guard(lock);
            callsBefore = calls;
        }
        injector.moveTo(100 + 40 * step, 80 + 30 * step);
        injector.sync();
        ASSERT_TRUE(countPasses(*watch, before)) << "move " << step;
        std::unique_lock<std::mutex> guard(lock);
        EXPECT_TRUE(called.wait_for(guard, std::chrono::seconds(10),
                                    [&] { return calls > callsBefore; }))
            << "move " << step;
    }
    watch->setListener(nullptr);
}
