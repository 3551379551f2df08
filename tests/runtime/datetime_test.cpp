#include "runtime/datetime.h"

#include <gtest/gtest.h>

#include <sys/time.h>
#include <thread>

namespace {

TEST(DateTimeClock, MillisAgreeWithTheWallClock) {
    timeval before{};
    gettimeofday(&before, nullptr);
    int64_t millis = DateTime::currentTimeMillis();
    int64_t nanos = DateTime::currentTimeNanos();
    timeval after{};
    gettimeofday(&after, nullptr);
    int64_t low = static_cast<int64_t>(before.tv_sec) * 1000 + before.tv_usec / 1000;
    int64_t high = static_cast<int64_t>(after.tv_sec) * 1000 + after.tv_usec / 1000;
    EXPECT_GE(millis, low);
    EXPECT_LE(millis, high);
    EXPECT_GE(nanos / 1000000, low);
    EXPECT_LE(nanos / 1000000, high);
    EXPECT_EQ(nanos % 1000, 0) << "microsecond resolution";
}

TEST(DateTimeClock, MonotonicClockMovesForward) {
    int64_t start = DateTime::monotonicMillis();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int64_t end = DateTime::monotonicMillis();
    EXPECT_GE(end - start, 20);
    EXPECT_LT(end - start, 10000);
}

} // namespace
