/*
 * Checks that Lock keeps threads from interleaving inside it, and that a RecursiveLock taken three
 * times by one thread keeps other threads out until every level is released. It also checks that
 * StaticAllocator deletes its object and nulls the bound pointer when told not to keep it, both at
 * scope end and at process exit.
 */
#include "runtime/lock.h"
#include "runtime/staticallocator.h"
#include "tests/runtime/childprocess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TEST(Lock, SerialisesThreads) {
    Lock lock;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Four threads each add to a plain long 20000 times, so any increment lost to a race
            // leaves the total below 80000.
            for (int i = 0; i < 20000; ++i) {
                lock.lock();
                ++counter;
                lock.unlock();
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 4 * 20000);
}

TEST(RecursiveLock, OtherThreadWaitsForEveryLevel) {
    RecursiveLock lock;
    for (int i = 0; i < 3; ++i)
        lock.lock();
    EXPECT_EQ(lock.getLevels(), 3);

    std::atomic<bool> acquired{false};
    // This thread blocks in lock until the owner has released all three levels.
    std::thread other([&] {
        lock.lock();
        acquired = true;
        lock.unlock();
    });
    // A short pause cannot make this pass wrongly: the other thread must not get the lock
    // while any level is still held.
    for (int level = 3; level > 0; --level) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(acquired) << "levels held: " << level;
        lock.unlock();
    }
    other.join();
    EXPECT_TRUE(acquired);
    EXPECT_EQ(lock.getLevels(), 0);
}

// Counts destructor calls so a test can see how many held objects were deleted.
struct Probe {
    static int destroyed;
    ~Probe() { ++destroyed; }
};
int Probe::destroyed = 0;

TEST(StaticAllocator, KeepDecidesWhetherTheObjectIsDestroyed) {
    Probe::destroyed = 0;
    Probe* kept = new Probe;
    Probe* dropped = new Probe;
    Probe* neverMade = nullptr;
    {
        // The holders bind the pointer variables themselves: dropped is deleted and set to null
        // when its holder goes, kept stays alive, and the null one deletes nothing, so the count
        // is 1.
        StaticAllocator<Probe> keptHolder(kept, true);
        StaticAllocator<Probe> droppedHolder(dropped, false);
        StaticAllocator<Probe> emptyHolder(neverMade, false);
        EXPECT_EQ(keptHolder.get(), kept);
        EXPECT_TRUE(keptHolder.keepsObject());
        EXPECT_EQ(emptyHolder.get(), nullptr);
    }
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(dropped, nullptr);
    EXPECT_EQ(neverMade, nullptr);
    delete kept;
}

TEST(StaticAllocator, SeesObjectsMadeAfterIt) {
    Probe::destroyed = 0;
    Probe* late = nullptr;
    {
        // The holder is bound before the object exists and still deletes it, so it reads the
        // variable when it is destroyed rather than copying the pointer when it is built.
        StaticAllocator<Probe> holder(late, false);
        late = new Probe;
    }
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(late, nullptr);
}

// Writes its tag into a pipe when destroyed.
struct ExitProbe {
    int fd;
    char tag;
    ~ExitProbe() {
        // Aborting on a short write turns a lost tag into a failed exit instead of a silent miss.
        if (write(fd, &tag, 1) != 1)
            std::abort();
    }
};

TEST(StaticAllocator, ActsAtProcessExit) {
    int exitCode = 0;
    std::string written = outputOfChild(
        [](int fd) {
            // The dropped probe writes its tag when its holder is destroyed with the other statics
            // at exit, and the kept one is never deleted, so the output is d alone.
            static ExitProbe* kept = new ExitProbe{fd, 'k'};
            static ExitProbe* dropped = new ExitProbe{fd, 'd'};
            static StaticAllocator<ExitProbe> keptHolder(kept, true);
            static StaticAllocator<ExitProbe> droppedHolder(dropped, false);
            std::exit(0);
        },
        exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(written, "d");
}

} // namespace
