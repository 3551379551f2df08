/*
 * Wraps pthread mutexes: Lock with default attributes, RecursiveLock with the recursive type and a
 * level counter.
 */
#include "runtime/lock.h"

Lock::Lock() {
    pthread_mutex_init(&mutex, nullptr);
}

Lock::~Lock() {
    pthread_mutex_destroy(&mutex);
}

void Lock::lock() {
    pthread_mutex_lock(&mutex);
}

void Lock::unlock() {
    pthread_mutex_unlock(&mutex);
}

RecursiveLock::RecursiveLock() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

RecursiveLock::~RecursiveLock() {
    pthread_mutex_destroy(&mutex);
}

void RecursiveLock::lock() {
    pthread_mutex_lock(&mutex);
    // Counted only after the mutex is held and uncounted before it is let go, so only the holder
    // changes it.
    ++levels;
}

void RecursiveLock::unlock() {
    --levels;
    pthread_mutex_unlock(&mutex);
}

int RecursiveLock::getLevels() const {
    return levels.load();
}
