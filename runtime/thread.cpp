/*
 * Runs a Thread's body on a POSIX thread and keeps its state under the object's own thread lock.
 * start creates the OS thread with that lock held; the new thread takes and releases the lock,
 * registers with TLSManager and runs run(). A cleanup handler then marks the thread finished,
 * wakes stop's waiters and may delete the object. Sleeps and waits block in waitLocked on
 * monotonic conditions, which interrupt wakes. stop and the destructor join a finished OS thread
 * at most once, tracked by joined.
 */
#include "runtime/thread.h"

#include "runtime/exception.h"
#include "runtime/socketsystem.h"
#include "runtime/tlsmanager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <cxxabi.h>

namespace {

// The smallest stack an OS thread gets, whatever is asked: the platform's own minimum lies above
// the 8192 bytes a thread may ask for.
constexpr size_t kSmallestOsStack = 64 * 1024;
// Longer waits are cut to a century, which keeps the deadline representable.
constexpr unsigned long long kLongestWait = 100ULL * 365 * 24 * 3600 * 1000;

// Condition variables made here time their waits on CLOCK_MONOTONIC, the clock deadlineAfter
// reads, so changes to the wall clock neither shorten nor stretch a wait.
void initMonotonicCondition(pthread_cond_t& condition) {
    pthread_condattr_t attributes;
    pthread_condattr_init(&attributes);
    pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
    pthread_cond_init(&condition, &attributes);
    pthread_condattr_destroy(&attributes);
}

// Builds an absolute deadline. With the clock at 900,000,000 ns into a second and ms = 1500, nanos
// is 1,400,000,000, the seconds advance by 1 + 1, and tv_nsec becomes 400,000,000.
timespec deadlineAfter(unsigned long long ms) {
    ms = std::min(ms, kLongestWait);
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    long long nanos = at.tv_nsec + static_cast<long long>(ms % 1000) * 1000000;
    at.tv_sec += static_cast<time_t>(ms / 1000 + nanos / 1000000000);
    at.tv_nsec = static_cast<long>(nanos % 1000000000);
    return at;
}

// What a thread prints when an exception reaches its controlling function.
void report(const char* line) {
    std::printf("\n%s\n", line);
    std::fflush(stdout);
}

class ThreadLockGuard {
public:
    explicit ThreadLockGuard(pthread_mutex_t& mutex) : mutex(mutex) { pthread_mutex_lock(&mutex); }
    ~ThreadLockGuard() { pthread_mutex_unlock(&mutex); }
    ThreadLockGuard(const ThreadLockGuard&) = delete;
    ThreadLockGuard& operator=(const ThreadLockGuard&) = delete;

private:
    pthread_mutex_t& mutex;
};

} // namespace

Thread::Thread() {
    pthread_mutex_init(&threadLock, nullptr);
}

// Conditions are destroyed only if initialize made them. Only a finished OS thread is joined here,
// outside the lock; one still running on another thread is left unjoined.
Thread::~Thread() {
    pthread_mutex_lock(&threadLock);
    if (conditionsReady) {
        if (ownsOsThread && !joined) {
            if (pthread_equal(pthread_self(), threadId)) {
                // A thread that deletes itself at its end is never joined.
                joined = true;
                pthread_detach(threadId);
            } else if (state == StateFinished) {
                joined = true;
                pthread_t id = threadId;
                pthread_mutex_unlock(&threadLock);
                pthread_join(id, nullptr);
                pthread_mutex_lock(&threadLock);
            }
        }
        pthread_cond_destroy(&finishedCondition);
        pthread_cond_destroy(&wakeCondition);
        pthread_cond_destroy(&uninterruptibleWakeCondition);
        conditionsReady = false;
    }
    pthread_mutex_unlock(&threadLock);
    pthread_mutex_destroy(&threadLock);
}

void Thread::initialize() {
    ThreadLockGuard guard(threadLock);
    if (!conditionsReady) {
        initMonotonicCondition(finishedCondition);
        initMonotonicCondition(wakeCondition);
        initMonotonicCondition(uninterruptibleWakeCondition);
        conditionsReady = true;
    }
    if (state == StateNew)
        state = StateInitialized;
}

void Thread::start() {
    initialize();
    pthread_mutex_lock(&threadLock);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // A request of 4096 bytes is raised to 8192 and stored that way, while the OS thread gets at
    // least 64 KiB; zero keeps the platform default.
    if (stackSize != 0) {
        stackSize = std::max(stackSize, MinStackSize);
        pthread_attr_setstacksize(&attributes,
                                  std::max(static_cast<size_t>(stackSize), kSmallestOsStack));
    }
    // The lock is held across the creation, so whatever the new thread does under it comes
    // after the state was set to running.
    int created = pthread_create(&threadId, &attributes, threadControllingFunction, this);
    pthread_attr_destroy(&attributes);
    if (created != 0) {
        pthread_mutex_unlock(&threadLock);
        errno = created;
        throw ThreadCreateException();
    }
    ownsOsThread = true;
    joined = false;
    state = StateRunning;
    // Only clamps the stored priority to -20..20, so 30 becomes 20; nothing here applies it to the
    // OS thread.
    setPriorityPrivate(priority, priority);
    pthread_mutex_unlock(&threadLock);
}

void Thread::stop(bool wait) {
    // The flag is set before the hook runs, so a thread woken by the hook already sees the
    // request.
    stopRequested = true;
    onStopRequested();
    if (!wait)
        return;
    pthread_mutex_lock(&threadLock);
    bool started = state != StateNew && state != StateInitialized;
    // A thread cannot wait for its own end.
    bool self = pthread_equal(pthread_self(), threadId) && state != StateFinished;
    if (!started || self) {
        pthread_mutex_unlock(&threadLock);
        return;
    }
    // Looped because a condition wait may wake spuriously; the finishing thread broadcasts after
    // setting StateFinished.
    while (state != StateFinished)
        pthread_cond_wait(&finishedCondition, &threadLock);
    // joined is settled under the lock, so among several stoppers and the destructor only one
    // calls pthread_join.
    bool joinNow = ownsOsThread && !joined;
    joined = joined || joinNow;
    pthread_t id = threadId;
    pthread_mutex_unlock(&threadLock);
    // Once joined, the OS thread has left every use of this object.
    if (joinNow)
        pthread_join(id, nullptr);
}

// Without conditions only the state changes, and the next sleep or wait still sees that change.
void Thread::interrupt() {
    ThreadLockGuard guard(threadLock);
    if (state == StateFinished)
        return;
    if (conditionsReady)
        pthread_cond_signal(&wakeCondition);
    state = StateInterrupted;
}

bool Thread::waitLocked(pthread_cond_t& condition, unsigned long long ms, const bool* woken,
                        int leaveState) {
    const bool unlimited = ms == NoTimeout;
    const timespec deadline = unlimited ? timespec{} : deadlineAfter(ms);
    auto ended = [&] { return (woken && *woken) || (leaveState != -1 && state != leaveState); };
    // With no condition of its own, any wake-up returns false. With one, wake-ups that leave it
    // unmet wait again, and a time-out counts only while the condition is still unmet.
    for (;;) {
        if (ended())
            return false;
        int result = unlimited ? pthread_cond_wait(&condition, &threadLock)
                               : pthread_cond_timedwait(&condition, &threadLock, &deadline);
        if (result == ETIMEDOUT)
            return !ended();
        // Without a condition of its own, any wake-up ends the wait.
        if (!woken && leaveState == -1)
            return false;
    }
}

bool Thread::sleep(unsigned long long ms) {
    Thread* self = getCurrentThread();
    ThreadLockGuard guard(self->threadLock);
    // A pending interrupt is consumed without sleeping.
    if (self->state == StateInterrupted) {
        self->state = StateRunning;
        return true;
    }
    self->state = StateSleeping;
    // `sleep` knows no "no time-out" value: the largest waits are merely very long.
    self->waitLocked(self->wakeCondition, std::min(ms, NoTimeout - 1), nullptr, StateSleeping);
    // Only interrupt moves the state out of StateSleeping, so any other state here means the time
    // ran out.
    bool interrupted = self->state == StateInterrupted;
    self->state = StateRunning;
    return interrupted;
}

// Takes no lock itself: the caller already holds its own thread lock, as the condition wait needs.
// A pending interrupt gives 1 and stays pending; one that arrives during the wait gives 2 and is
// cleared.
int Thread::wait(unsigned long long ms) {
    Thread* self = getCurrentThread();
    if (self->state == StateInterrupted)
        return 1;
    self->state = StateWaiting;
    bool timedOut = self->waitLocked(self->wakeCondition, ms, nullptr, -1);
    self->state = StateRunning;
    return timedOut ? 0 : 2;
}

// interrupt never signals this condition, so only a signal on it or the time-out ends the wait.
int Thread::waitUninterruptable(unsigned long long ms) {
    Thread* self = getCurrentThread();
    return self->waitLocked(self->uninterruptibleWakeCondition, ms, nullptr, -1) ? 0 : 2;
}

// Reads and clears the interrupt in one step under the lock, so each interrupt is reported once.
bool Thread::testInterrupted() {
    Thread* self = getCurrentThread();
    ThreadLockGuard guard(self->threadLock);
    bool interrupted = self->state == StateInterrupted;
    self->state = StateRunning;
    return interrupted;
}

Thread* Thread::getCurrentThread() {
    return TLSManager::getCurrentThread();
}

bool Thread::currentStopRequested() {
    Thread* self = getCurrentThread();
    // A DummyThread never reports a stop, even when stop was called on it.
    return !dynamic_cast<DummyThread*>(self) && self->isStopRequested();
}

int Thread::getState() const {
    ThreadLockGuard guard(threadLock);
    return state;
}

void Thread::setPriorityPrivate(int& field, int value) {
    field = std::clamp(value, -20, 20);
}

void Thread::setPriority(int value) {
    ThreadLockGuard guard(threadLock);
    setPriorityPrivate(priority, value);
}

int Thread::getPriority() const {
    ThreadLockGuard guard(threadLock);
    return priority;
}

void Thread::setStackSize(int bytes) {
    ThreadLockGuard guard(threadLock);
    stackSize = bytes;
}

int Thread::getStackSize() const {
    ThreadLockGuard guard(threadLock);
    return stackSize;
}

void Thread::assignToCurrentThread() {
    initialize();
    ThreadLockGuard guard(threadLock);
    // The id lets lookups by pthread_self find this object once it is registered. ownsOsThread is
    // left as it was, so nothing here makes this OS thread joinable by the object.
    threadId = pthread_self();
    state = StateRunning;
    setPriorityPrivate(priority, priority);
}

void Thread::attachCurrentThread() {
    assignToCurrentThread();
    runControlled(this);
    // runControlled has already run the cleanup handler, which may have deleted this object;
    // pthread_exit then ends the calling OS thread.
    pthread_exit(nullptr);
}

void* Thread::threadControllingFunction(void* thread) {
    if (thread)
        runControlled(static_cast<Thread*>(thread));
    return nullptr;
}

void Thread::runControlled(Thread* thread) {
    // The starter holds the lock until the id and the state are in place.
    pthread_mutex_lock(&thread->threadLock);
    pthread_mutex_unlock(&thread->threadLock);
    TLSManager::addThread(thread);
    // The handler runs on a normal end through pthread_cleanup_pop(1), and also when the thread is
    // cancelled or exits inside run.
    pthread_cleanup_push(cancellationHandler, thread);
    try {
        SocketSystem::initialize();
    } catch (abi::__forced_unwind&) {
        // Cancellation unwinds as an exception that must be rethrown, or the process aborts.
        throw;
    } catch (const Exception&) {
        report("SocketSystem failed to initialize");
    } catch (...) {
        report("Unhandled unknown Exception !");
    }
    try {
        thread->run();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (const ThreadStopException&) {
        report("Unhandled ThreadStopException !");
    } catch (const Exception&) {
        report("Unhandled Exception !");
    } catch (...) {
        report("Unhandled unknown Exception !");
    }
    pthread_cleanup_pop(1);
}

void Thread::cancellationHandler(void* arg) {
    if (!arg)
        return;
    Thread* thread = static_cast<Thread*>(arg);
    try {
        SocketSystem::cleanup();
    } catch (const Exception&) {
        report("SocketSystem failed to deinitialize");
    } catch (...) {
        report("Unhandled unknown Exception !");
    }
    // Asked before the end is announced: from then on the owner may delete the object.
    bool deleteSelf = thread->autoDelete();
    {
        // Setting the state, leaving the registry and waking stop's waiters happen together under
        // the thread lock, with the registry lock taken inside it as the lock order requires. The
        // self-delete comes after the lock is released.
        ThreadLockGuard guard(thread->threadLock);
        thread->state = StateFinished;
        TLSManager::removeThread(thread);
        pthread_cond_broadcast(&thread->finishedCondition);
    }
    if (deleteSelf)
        delete thread;
}
