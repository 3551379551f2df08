#pragma once

#include <atomic>
#include <pthread.h>

// The runtime's thread over POSIX threads. A subclass overrides `run()`; the class adds
// interruptible sleeps and waits, a cooperative stop request and a wait for the thread's end.
//
// Lock order: a monitor before the waiting thread's own thread lock, and that before the thread
// registry's lock. Every deadline is measured on the monotonic clock.
class Thread {
public:
    enum State {
        StateNew = 0,
        StateInitialized = 1,
        StateRunning = 2,
        StateInterrupted = 3,
        StateFinished = 4,
        StateWaiting = 5,
        StateSleeping = 6,
    };

    // The time-out of `wait` and `waitUninterruptable` that means "none".
    static constexpr unsigned long long NoTimeout = 4294967295ULL;
    static constexpr int MinStackSize = 8192;

    Thread();
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // The thread's body.
    virtual void run() = 0;
    // Whether the object deletes itself when its OS thread ends.
    virtual bool autoDelete() = 0;

    // Creates the wake conditions; `start` and the attach operations call it themselves.
    void initialize();
    // Starts the OS thread; throws `ThreadCreateException` when the platform refuses.
    void start();
    // Sets the stop request and tells `onStopRequested`. With `wait`, also waits until a started
    // thread has finished. It does not interrupt the thread.
    void stop(bool wait);
    // Wakes an interruptible sleep or wait, or makes the next one return at once. A thread
    // blocked in a socket call or an uninterruptible wait is not woken.
    void interrupt();

    // Sleeps the calling thread; true when interrupted before the time ran out.
    static bool sleep(unsigned long long ms);
    // Interruptible wait of the calling thread, which holds its own thread lock: 0 time-out,
    // 1 interrupted before the wait, 2 woken.
    static int wait(unsigned long long ms);
    // As `wait`, on the uninterruptible condition and without touching the state: 0 or 2.
    static int waitUninterruptable(unsigned long long ms);
    // True when the calling thread was interrupted; the state becomes running in every case.
    static bool testInterrupted();
    // The calling thread's object; an OS thread not started here gets a `DummyThread`.
    static Thread* getCurrentThread();
    // True when the calling thread is a runtime thread whose stop was requested.
    static bool currentStopRequested();

    bool isStopRequested() const { return stopRequested.load(); }
    int getState() const;
    void setPriority(int priority);
    int getPriority() const;
    void setStackSize(int bytes);
    int getStackSize() const;

    // Makes this object stand for the calling OS thread (state running); registers nothing and
    // runs nothing.
    void assignToCurrentThread();
    // Assigns the object to the calling OS thread, runs it there and ends that OS thread.
    [[noreturn]] void attachCurrentThread();

protected:
    // Any thread, right after the stop request is set: a thread whose wait ends only on its own
    // events (a poll on sockets) ends that wait here, so it need not wake on a timer to look.
    virtual void onStopRequested() {}

private:
    friend class Monitor;
    friend class ThreadLocalStorage;
    friend class TLSManager;

    static void* threadControllingFunction(void* thread);
    static void cancellationHandler(void* thread);
    static void runControlled(Thread* thread);
    static void setPriorityPrivate(int& field, int priority);

    // Waits with the thread lock held on `condition` until `woken` is set, the state leaves
    // `leaveState` (when not -1), or `ms` passed. True when the time ran out first.
    bool waitLocked(pthread_cond_t& condition, unsigned long long ms, const bool* woken,
                    int leaveState);

    pthread_cond_t finishedCondition;
    pthread_cond_t wakeCondition;
    pthread_cond_t uninterruptibleWakeCondition;
    mutable pthread_mutex_t threadLock;
    pthread_t threadId{};
    std::atomic<bool> stopRequested{false};
    int state = StateNew;
    int priority = 0;
    int stackSize = 0;
    // Guarded by the thread lock.
    bool conditionsReady = false;
    bool ownsOsThread = false;
    bool joined = false;
};

// Stands for an OS thread that was not started through `Thread` (the GUI thread, Qt's threads).
class DummyThread : public Thread {
public:
    void run() override {}
    bool autoDelete() override { return true; }
};
