#pragma once

#include "runtime/lock.h"

#include <atomic>

class Thread;

// A recursive lock with an owner and a first-in-first-out wait queue: its owner may wait until
// another thread that took the monitor notifies it. A notify wakes the waiter that has waited
// longest, at most one per notify, and is never spent on a waiter that has already given up.
class Monitor {
public:
    // One waiting thread's queue record; it lives on that thread's stack during its wait.
    struct WaitingThread {
        WaitingThread* next = nullptr;
        WaitingThread* previous = nullptr;
        Thread* thread = nullptr;
        // Both guarded by the waiting thread's own thread lock.
        bool notified = false;
        bool abandoned = false;
    };

    // Results of `waitPrivate`.
    enum { TimedOut = 0, Interrupted = 1, Woken = 2, NotOwner = 3 };

    // An interruptible monitor's waits end on `Thread::interrupt` as well.
    explicit Monitor(bool interruptible = false) : interruptible(interruptible) {}
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    void lock();
    void unlock();
    // Only the owner may notify; from anyone else it does nothing.
    void notify();
    // Releases every level held, waits until notified or `ms` passed (4294967295: no limit),
    // and takes the levels back. 0 time-out, 1 interrupted, 2 woken, 3 not the owner.
    int waitPrivate(unsigned long long ms);

    void addInWaitQueue(WaitingThread* record);
    void removeFromWaitQueue(WaitingThread* record);

    Thread* getOwner() const { return owner.load(); }
    bool isInterruptible() const { return interruptible; }

private:
    void takeLevel(Thread* self);
    void releaseLevel();

    RecursiveLock levels;
    std::atomic<Thread*> owner{nullptr};
    WaitingThread* first = nullptr;
    WaitingThread* last = nullptr;
    const bool interruptible;
};
