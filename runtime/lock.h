#pragma once

#include <atomic>
#include <pthread.h>

// A plain mutex; a second lock by the thread that holds it is not allowed.
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    void lock();
    void unlock();

private:
    pthread_mutex_t mutex;
};

// A mutex its holder may take again; it counts the levels held, and the holder unlocks once per
// level before another thread gets it.
class RecursiveLock {
public:
    RecursiveLock();
    ~RecursiveLock();
    RecursiveLock(const RecursiveLock&) = delete;
    RecursiveLock& operator=(const RecursiveLock&) = delete;

    void lock();
    void unlock();
    // The number of levels held at this moment (by whichever thread holds the lock).
    int getLevels() const;

private:
    pthread_mutex_t mutex;
    // Changed by the holder only; read by any thread.
    std::atomic<int> levels{0};
};
