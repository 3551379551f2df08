/*
 * Tests a Monitor, a recursive lock with wait and notify over a queue of waiting threads.
 * MonitorWaiter is a thread that locks the monitor a set number of times and then waits. It
 * records the result, the time taken and whether it owned the monitor at each step. The main
 * thread drives lock, notify and interrupt, and reads the waiter's atomics once `becomes` sees a
 * flag set or stop(true) has returned. The cases cover recursive holds across a wait,
 * first-in-first-out waking, timeouts, notify by a non-owner, a notify skipping a waiter whose
 * time ran out, interruptible monitors, and the raw queue links.
 */
#include "runtime/monitor.h"
#include "runtime/thread.h"

#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

class MonitorWaiter : public Thread {
public:
    MonitorWaiter(Monitor& monitor, unsigned long long ms, int levels = 1)
        : monitor(monitor), ms(ms), levels(levels) {}
    // With autoDelete false the test owns the object, and the destructor stops the thread before
    // its members go away.
    ~MonitorWaiter() override { stop(true); }

    void run() override {
        for (int i = 0; i < levels; ++i)
            monitor.lock();
        // Set while the monitor is still held, so a lock taken after seeing it can only succeed
        // once the wait has released the monitor.
        queued = true;
        Stopwatch watch;
        result = monitor.waitPrivate(ms);
        took = watch.elapsed();
        // waitPrivate returns with the monitor held again by this thread.
        ownerAfterWait = monitor.getOwner() == this;
        for (int i = 0; i < levels; ++i) {
            // Only the last pass's value survives, which shows that all levels were restored and
            // the thread owned the monitor up to its final unlock.
            ownedBeforeLastUnlock = monitor.getOwner() == this;
            monitor.unlock();
        }
        // After as many unlocks as locks, the monitor must have no owner left.
        ownedAfterUnlocks = monitor.getOwner() != nullptr;
        done = true;
    }
    bool autoDelete() override { return false; }

    // Starts the waiter and returns once its record is in the queue: it set `queued` while
    // holding the monitor, so the monitor is free again only inside the wait.
    void startQueued() {
        start();
        while (!queued)
            std::this_thread::yield();
        // This lock blocks until the waiter releases every level inside the wait, so on return the
        // waiter is in the queue.
        monitor.lock();
        monitor.unlock();
    }

    Monitor& monitor;
    unsigned long long ms;
    int levels;
    std::atomic<bool> queued{false};
    std::atomic<bool> done{false};
    // The starting values -1, false and true differ from what a finished run records, so a missing
    // write shows up in the checks.
    std::atomic<int> result{-1};
    std::atomic<int64_t> took{-1};
    std::atomic<bool> ownerAfterWait{false};
    std::atomic<bool> ownedBeforeLastUnlock{false};
    std::atomic<bool> ownedAfterUnlocks{true};
};

// Polls every millisecond and gives up after `ms`, so a waiter that never finishes fails the test
// instead of hanging it.
bool becomes(const std::atomic<bool>& flag, int ms = 5000) {
    Stopwatch watch;
    while (!flag) {
        if (watch.elapsed() > ms)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(Monitor, HeldThreeDeepAcrossAWait) {
    Monitor monitor;
    EXPECT_FALSE(monitor.isInterruptible());
    MonitorWaiter waiter(monitor, Thread::NoTimeout, 3);
    waiter.startQueued();

    // The waiter released all three levels: this thread can take the monitor and notify.
    monitor.lock();
    EXPECT_EQ(monitor.getOwner(), Thread::getCurrentThread());
    // Holding the monitor alone does not wake the waiter; only the notify that follows does.
    EXPECT_FALSE(waiter.done);
    monitor.notify();
    monitor.unlock();
    EXPECT_EQ(monitor.getOwner(), nullptr);

    waiter.stop(true);
    EXPECT_EQ(waiter.result, Monitor::Woken);
    EXPECT_TRUE(waiter.ownerAfterWait);
    EXPECT_TRUE(waiter.ownedBeforeLastUnlock);
    EXPECT_FALSE(waiter.ownedAfterUnlocks);
}

TEST(Monitor, NotifyWakesTheLongestWaiterFirst) {
    Monitor monitor;
    MonitorWaiter first(monitor, Thread::NoTimeout);
    MonitorWaiter second(monitor, Thread::NoTimeout);
    first.startQueued();
    second.startQueued();

    monitor.lock();
    monitor.notify();
    monitor.unlock();
    ASSERT_TRUE(becomes(first.done));
    // The 30 ms pause shows that the first notify woke exactly one waiter, and the longest-waiting
    // one.
    Thread::sleep(30);
    EXPECT_FALSE(second.done);

    monitor.lock();
    monitor.notify();
    monitor.unlock();
    ASSERT_TRUE(becomes(second.done));
    EXPECT_EQ(first.result, Monitor::Woken);
    EXPECT_EQ(second.result, Monitor::Woken);
}

TEST(Monitor, WaitWithoutNotifyTimesOut) {
    Monitor monitor;
    monitor.lock();
    // A notify with no waiters is not remembered, so the wait that follows still times out.
    monitor.notify();
    Stopwatch watch;
    EXPECT_EQ(monitor.waitPrivate(10), Monitor::TimedOut);
    // 9 rather than 10 allows one millisecond of timer rounding.
    EXPECT_GE(watch.elapsed(), 9);
    EXPECT_EQ(monitor.getOwner(), Thread::getCurrentThread());
    monitor.unlock();
}

TEST(Monitor, OnlyTheOwnerWaitsOrNotifies) {
    Monitor monitor;
    // Without owning the monitor, waitPrivate returns NotOwner right away.
    EXPECT_EQ(monitor.waitPrivate(10), Monitor::NotOwner);
    MonitorWaiter waiter(monitor, 300);
    waiter.startQueued();
    monitor.notify(); // not the owner: nothing happens
    ASSERT_TRUE(becomes(waiter.done));
    EXPECT_EQ(waiter.result, Monitor::TimedOut);
}

TEST(Monitor, NotifyIsNotSpentOnAWaiterThatTimedOut) {
    Monitor monitor;
    MonitorWaiter impatient(monitor, 100);
    MonitorWaiter patient(monitor, 20000);
    impatient.startQueued();
    patient.startQueued();

    // Held here, the monitor keeps the impatient waiter, whose time ran out, from leaving.
    monitor.lock();
    // After 400 ms the 100 ms waiter has timed out but cannot leave while the monitor is held. The
    // single notify must therefore reach the patient waiter, and took under 10000 shows it was
    // woken long before its own 20000 ms limit.
    Thread::sleep(400);
    monitor.notify();
    monitor.unlock();

    ASSERT_TRUE(becomes(patient.done));
    ASSERT_TRUE(becomes(impatient.done));
    EXPECT_EQ(impatient.result, Monitor::TimedOut);
    EXPECT_EQ(patient.result, Monitor::Woken);
    EXPECT_LT(patient.took, 10000);
}

TEST(Monitor, InterruptibleWaits) {
    Monitor monitor(true);
    EXPECT_TRUE(monitor.isInterruptible());

    // An interrupt during the wait wakes the waiter like a notify.
    MonitorWaiter during(monitor, 20000);
    during.startQueued();
    // On an interruptible monitor an interrupt during the wait ends it with Woken.
    during.interrupt();
    ASSERT_TRUE(becomes(during.done));
    EXPECT_EQ(during.result, Monitor::Woken);
    during.stop(true);

    // An interrupt before the wait is reported as such.
    std::atomic<int> result{-1};
    std::atomic<int> stateAfter{-1};
    std::atomic<bool> interrupted{false};
    class Early : public Thread {
    public:
        explicit Early(std::function<void()> body) : body(std::move(body)) {}
        void run() override { body(); }
        bool autoDelete() override { return false; }
        std::function<void()> body;
    } early([&] {
        // The thread spins until the main thread has called interrupt, so the interrupt is already
        // pending when the wait begins.
        while (!interrupted)
            std::this_thread::yield();
        monitor.lock();
        result = monitor.waitPrivate(20000);
        stateAfter = Thread::getCurrentThread()->getState();
        monitor.unlock();
    });
    early.start();
    early.interrupt();
    interrupted = true;
    early.stop(true);
    EXPECT_EQ(result, Monitor::Interrupted);
    // The interrupted wait reports Interrupted and leaves the thread in the running state.
    EXPECT_EQ(stateAfter, Thread::StateRunning);

    // A notify after an interrupted wait still reaches the next waiter.
    MonitorWaiter next(monitor, 20000);
    next.startQueued();
    monitor.lock();
    monitor.notify();
    monitor.unlock();
    ASSERT_TRUE(becomes(next.done));
    EXPECT_EQ(next.result, Monitor::Woken);
}

TEST(Monitor, QueueLinks) {
    Monitor monitor;
    // Records are linked into a doubly linked queue through next and previous.
    Monitor::WaitingThread a, b, c;
    monitor.addInWaitQueue(&a);
    monitor.addInWaitQueue(&b);
    monitor.addInWaitQueue(&c);
    monitor.removeFromWaitQueue(&b);
    EXPECT_EQ(a.next, &c);
    EXPECT_EQ(c.previous, &a);
    EXPECT_EQ(b.next, nullptr);
    // Removing a record that is in no queue leaves the others' links untouched.
    monitor.removeFromWaitQueue(&b); // in no queue: nothing changes
    EXPECT_EQ(a.next, &c);
    monitor.removeFromWaitQueue(&a);
    monitor.removeFromWaitQueue(&c);
    EXPECT_EQ(c.previous, nullptr);
    // A previous of nullptr shows that b is now alone in the queue, so removing a and c also
    // cleared the head.
    monitor.addInWaitQueue(&b);
    EXPECT_EQ(b.previous, nullptr);
    monitor.removeFromWaitQueue(&b);
}

} // namespace
