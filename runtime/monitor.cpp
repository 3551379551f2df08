#include "runtime/monitor.h"

#include "runtime/thread.h"

void Monitor::takeLevel(Thread* self) {
    levels.lock();
    owner = self;
}

void Monitor::releaseLevel() {
    if (levels.getLevels() == 1)
        owner = nullptr;
    levels.unlock();
}

void Monitor::lock() {
    takeLevel(Thread::getCurrentThread());
}

void Monitor::unlock() {
    releaseLevel();
}

void Monitor::notify() {
    if (owner != Thread::getCurrentThread())
        return;
    // Records of waiters that already gave up (timed out or interrupted, and now waiting to take
    // the monitor back) are unlinked and passed by, so the notify reaches a real waiter.
    while (WaitingThread* record = first) {
        Thread* waiter = record->thread;
        pthread_mutex_lock(&waiter->threadLock);
        bool live = !record->abandoned;
        if (live) {
            record->notified = true;
            pthread_cond_signal(interruptible ? &waiter->wakeCondition
                                              : &waiter->uninterruptibleWakeCondition);
        }
        removeFromWaitQueue(record);
        pthread_mutex_unlock(&waiter->threadLock);
        if (live)
            return;
    }
}

int Monitor::waitPrivate(unsigned long long ms) {
    Thread* self = Thread::getCurrentThread();
    if (owner != self)
        return NotOwner;
    WaitingThread record;
    record.thread = self;
    addInWaitQueue(&record);
    const int held = levels.getLevels();

    // The own thread lock is held from before the monitor is released until the condition wait
    // releases it, and a notifier must take it: no notify falls between release and wait.
    pthread_mutex_lock(&self->threadLock);
    for (int i = 0; i < held; ++i)
        releaseLevel();
    int result;
    if (!interruptible) {
        bool timedOut =
            self->waitLocked(self->uninterruptibleWakeCondition, ms, &record.notified, -1);
        result = timedOut ? TimedOut : Woken;
    } else if (self->state == Thread::StateInterrupted) {
        result = Interrupted;
    } else {
        self->state = Thread::StateWaiting;
        bool timedOut =
            self->waitLocked(self->wakeCondition, ms, &record.notified, Thread::StateWaiting);
        // An interrupt during the wait wakes it like a notify.
        self->state = Thread::StateRunning;
        result = timedOut ? TimedOut : Woken;
    }
    if (!record.notified)
        record.abandoned = true;
    pthread_mutex_unlock(&self->threadLock);

    for (int i = 0; i < held; ++i)
        takeLevel(self);
    if (result == Interrupted)
        Thread::testInterrupted();
    removeFromWaitQueue(&record);
    return result;
}

void Monitor::addInWaitQueue(WaitingThread* record) {
    record->next = nullptr;
    record->previous = last;
    if (last)
        last->next = record;
    else
        first = record;
    last = record;
}

void Monitor::removeFromWaitQueue(WaitingThread* record) {
    if (!record || (!record->previous && first != record))
        return;
    if (record->previous)
        record->previous->next = record->next;
    else
        first = record->next;
    if (record->next)
        record->next->previous = record->previous;
    else
        last = record->previous;
    record->next = nullptr;
    record->previous = nullptr;
}
