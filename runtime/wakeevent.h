#pragma once

#include <atomic>
#include <thread>

// A kernel event counter that a waiting poll can include among its sockets: any thread signals
// it, the waiting thread sees its descriptor readable and clears it. Signals before the wait are
// not lost; several signals before a clear count as one.
//
// The waiting thread may name itself: its own signals are then dropped, since it looks at its work
// before it waits again, and a wake of itself would only cost it two system calls and one more
// turn of its loop.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    // Any thread; never blocks.
    void signal();
    // The thread that waits on the event, whose own signals are dropped; a default id (no
    // thread) keeps every signal.
    void setWaiter(std::thread::id id) { waiter.store(id, std::memory_order_relaxed); }
    // The waiting thread: true when the event was signalled since the last clear.
    bool clear();
    // The descriptor to poll for reading; -1 when the kernel gave none (then nothing wakes early).
    int descriptor() const { return fd; }

private:
    int fd;
    std::atomic<std::thread::id> waiter{};
};
