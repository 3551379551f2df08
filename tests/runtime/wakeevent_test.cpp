// The wake event a relay loop polls beside its sockets: signals from other threads are kept until
// cleared; the named waiter's own signals are dropped, since it looks at its work before waiting.
#include "runtime/wakeevent.h"

#include <poll.h>

#include <thread>

#include <gtest/gtest.h>

namespace {

bool readable(const WakeEvent& event) {
    pollfd entry{event.descriptor(), POLLIN, 0};
    return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN);
}

} // namespace

TEST(WakeEventTest, OnlyOtherThreadsWakeTheNamedWaiter) {
    WakeEvent event;
    ASSERT_GE(event.descriptor(), 0);
    EXPECT_FALSE(readable(event));

    // Unnamed, every signal counts, the waiter's own too; several count as one clear.
    event.signal();
    event.signal();
    EXPECT_TRUE(readable(event));
    EXPECT_TRUE(event.clear());
    EXPECT_FALSE(readable(event));
    EXPECT_FALSE(event.clear());

    event.setWaiter(std::this_thread::get_id());
    event.signal();
    EXPECT_FALSE(readable(event)) << "the waiter woke itself";
    std::thread([&] { event.signal(); }).join();
    EXPECT_TRUE(readable(event)) << "another thread's signal was lost";
    EXPECT_TRUE(event.clear());

    // A thread that is no longer the waiter signals again.
    event.setWaiter(std::thread::id());
    event.signal();
    EXPECT_TRUE(event.clear());
}
