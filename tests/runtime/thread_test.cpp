/*
 * Checks the runtime Thread class through a subclass that runs a given function as its body and
 * waits for it when destroyed. The tests cover the life-cycle states, sleeping and interruption,
 * and stop requests with and without waiting. They also cover exceptions escaping run, substitutes
 * for threads the runtime did not start, attaching to a plain POSIX thread, and limits on stack
 * size and priority. Results that cross threads go through atomics or are read after a join or a
 * waiting stop. Timing checks use wide margins so that a loaded machine does not fail them.
 */
#include "runtime/exception.h"
#include "runtime/thread.h"
#include "runtime/tlsmanager.h"

#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Runs a function as its body.
class FunctionThread : public Thread {
public:
    explicit FunctionThread(std::function<void(FunctionThread&)> body) : body(std::move(body)) {}
    // Waiting here keeps a body that refers to the test's locals from outliving them when a test
    // fails early.
    ~FunctionThread() override { stop(true); }
    void run() override { body(*this); }
    // These objects belong to the tests, which keep them on the stack or delete them.
    bool autoDelete() override { return false; }

    std::function<void(FunctionThread&)> body;
};

TEST(Thread, StartsRunsAndFinishes) {
    std::atomic<Thread*> seen{nullptr};
    FunctionThread thread([&](FunctionThread&) { seen = Thread::getCurrentThread(); });
    EXPECT_EQ(thread.getState(), Thread::StateNew);
    thread.initialize();
    EXPECT_EQ(thread.getState(), Thread::StateInitialized);
    thread.start();
    // stop(true) returns once run has ended, and the stop flag stays set afterwards.
    thread.stop(true);
    EXPECT_EQ(thread.getState(), Thread::StateFinished);
    EXPECT_EQ(seen.load(), &thread);
    EXPECT_TRUE(thread.isStopRequested());
}

TEST(Thread, SleepZeroReturnsAtOnce) {
    Stopwatch watch;
    EXPECT_FALSE(Thread::sleep(0));
    // A zero read as "no limit" would never return; a loaded machine may hold a correct one up for
    // a second or two.
    EXPECT_LT(watch.elapsed(), 30000);
    watch = Stopwatch();
    EXPECT_FALSE(Thread::sleep(30));
    // 29 rather than 30 allows for timer granularity.
    EXPECT_GE(watch.elapsed(), 29);
}

TEST(Thread, InterruptBeforeSleepEndsTheNextSleepOnly) {
    std::atomic<bool> firstInterrupted{false}, secondInterrupted{true};
    std::atomic<int64_t> firstTook{-1}, secondTook{-1};
    std::atomic<bool> interruptSent{false};
    FunctionThread thread([&](FunctionThread&) {
        // Spins until the interrupt has been sent, so that it lands before the first sleep begins.
        while (!interruptSent)
            std::this_thread::yield();
        Stopwatch watch;
        firstInterrupted = Thread::sleep(120000);
        firstTook = watch.elapsed();
        // After the interrupted sleep the state is back to running and no longer interrupted.
        EXPECT_EQ(Thread::getCurrentThread()->getState(), Thread::StateRunning);
        watch = Stopwatch();
        secondInterrupted = Thread::sleep(40);
        secondTook = watch.elapsed();
    });
    thread.start();
    thread.interrupt();
    // An interrupt that comes while the thread is not sleeping shows as this state until a sleep
    // takes it.
    EXPECT_EQ(thread.getState(), Thread::StateInterrupted);
    interruptSent = true;
    thread.stop(true);
    EXPECT_TRUE(firstInterrupted);
    EXPECT_LT(firstTook, 60000) << "the sleep ran out instead of ending at the interrupt";
    // The first sleep used up the interrupt, so the second one runs its full 40 ms.
    EXPECT_FALSE(secondInterrupted);
    EXPECT_GE(secondTook, 39);
}

TEST(Thread, InterruptDuringSleepWakesIt) {
    std::atomic<bool> interrupted{false};
    std::atomic<int64_t> took{-1};
    FunctionThread thread([&](FunctionThread&) {
        Stopwatch watch;
        interrupted = Thread::sleep(120000);
        took = watch.elapsed();
    });
    thread.start();
    // Waits for the sleeping state, so the interrupt hits a sleep already in progress instead of
    // being stored for a later one.
    ASSERT_TRUE(eventually([&] { return thread.getState() == Thread::StateSleeping; }));
    thread.interrupt();
    thread.stop(true);
    EXPECT_TRUE(interrupted);
    EXPECT_LT(took, 60000) << "the sleep ran out instead of ending at the interrupt";
}

TEST(Thread, InterruptOfFinishedThreadChangesNothing) {
    FunctionThread thread([](FunctionThread&) {});
    thread.start();
    thread.stop(true);
    thread.interrupt();
    EXPECT_EQ(thread.getState(), Thread::StateFinished);
}

TEST(Thread, InterruptBeforeStartIsHarmless) {
    std::atomic<bool> ran{false};
    FunctionThread thread([&](FunctionThread&) { ran = true; });
    // An interrupt before start neither blocks the start nor keeps the body from running.
    thread.interrupt();
    thread.start();
    thread.stop(true);
    EXPECT_TRUE(ran);
}

TEST(Thread, TestInterruptedClearsTheState) {
    std::atomic<int> results{0};
    std::atomic<bool> go{false};
    FunctionThread thread([&](FunctionThread&) {
        while (!go)
            std::this_thread::yield();
        // 1 means the first call saw the interrupt and cleared it; a second true would add 10.
        results = (Thread::testInterrupted() ? 1 : 0) + (Thread::testInterrupted() ? 10 : 0);
    });
    thread.start();
    thread.interrupt();
    go = true;
    thread.stop(true);
    EXPECT_EQ(results, 1);
}

TEST(Thread, StopWithoutWaitOnlySetsTheFlag) {
    // The thread runs until released (or for half a minute, so that a stop that waited for it
    // ends): a stop that returned while it still runs did not wait.
    std::atomic<bool> release{false};
    FunctionThread thread([&](FunctionThread& self) {
        Stopwatch held;
        while (!release && held.elapsed() < 30000)
            Thread::sleep(1);
        // The flag set by stop(false) is visible inside the running thread.
        EXPECT_TRUE(self.isStopRequested());
    });
    thread.start();
    thread.stop(false);
    EXPECT_TRUE(thread.isStopRequested());
    EXPECT_NE(thread.getState(), Thread::StateFinished) << "the stop waited for the thread";
    release = true;
    thread.stop(true);
    EXPECT_EQ(thread.getState(), Thread::StateFinished);
}

TEST(Thread, StopWithWaitOnUnstartedThreadsReturnsAtOnce) {
    FunctionThread fresh([](FunctionThread&) {});
    fresh.stop(true);
    EXPECT_EQ(fresh.getState(), Thread::StateNew);
    FunctionThread initialized([](FunctionThread&) {});
    initialized.initialize();
    initialized.stop(true);
    EXPECT_EQ(initialized.getState(), Thread::StateInitialized);
}

TEST(Thread, StopWithWaitReturnsAfterTheEnd) {
    // A polling run loop that leaves on the stop request; stop(true) returns once it has ended,
    // and the owner may destroy the object at once.
    std::atomic<int> rounds{0};
    auto* thread = new FunctionThread([&](FunctionThread& self) {
        while (!self.isStopRequested()) {
            ++rounds;
            Thread::sleep(5);
        }
        // The pause after the loop means a stop that returned before the end would see a state
        // other than finished.
        Thread::sleep(50);
    });
    thread->start();
    ASSERT_TRUE(eventually([&] { return rounds > 2; }));
    thread->stop(true);
    EXPECT_EQ(thread->getState(), Thread::StateFinished);
    // A second waiting stop on a finished thread returns at once, and the object is deleted right
    // after.
    thread->stop(true);
    delete thread;
}

TEST(Thread, ThreadStopExceptionLeavesTheRunLoop) {
    std::atomic<int> state{0};
    std::atomic<int> steps{0};
    std::atomic<bool> caught{false};
    // Ends the loop should the stop request never be seen, so that a failure does not hang.
    std::atomic<bool> giveUp{false};
    FunctionThread thread([&](FunctionThread& self) {
        try {
            while (!giveUp) {
                // A relay loop: each step checks the request and unwinds with an exception.
                if (self.isStopRequested())
                    throw ThreadStopException();
                state = (state + 1) % 3;
                ++steps;
                Thread::sleep(2);
            }
        } catch (const ThreadStopException&) {
            caught = true;
        }
    });
    thread.start();
    // The stop comes while the loop runs, not before its first step.
    ASSERT_TRUE(eventually([&] { return steps >= 3; }));
    thread.stop(false);
    const bool ended =
        eventually([&] { return thread.getState() == Thread::StateFinished; }, 10000);
    giveUp = true;
    thread.stop(true);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(caught);
    EXPECT_EQ(thread.getState(), Thread::StateFinished);
}

TEST(Thread, ExceptionsEscapingRunArePrintedAndTheThreadEnds) {
    struct Case {
        std::function<void()> fail;
        const char* printed;
    };
    // The printed text tells a ThreadStopException apart from other runtime exceptions and from
    // values of any other type.
    const Case cases[] = {
        {[] { throw ThreadStopException(); }, "\nUnhandled ThreadStopException !\n"},
        {[] { throw IOException(); }, "\nUnhandled Exception !\n"},
        {[] { throw 42; }, "\nUnhandled unknown Exception !\n"},
    };
    for (const Case& c : cases) {
        // The message goes to stdout, captured here separately for each case.
        testing::internal::CaptureStdout();
        FunctionThread thread([&](FunctionThread&) { c.fail(); });
        thread.start();
        thread.stop(true);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(thread.getState(), Thread::StateFinished);
    }
}

TEST(Thread, ForeignThreadGetsOneDummyThread) {
    // The substitute lives as long as its OS thread, so it is examined there.
    Thread* main = Thread::getCurrentThread();
    EXPECT_EQ(main, Thread::getCurrentThread());
    bool differsFromMain = false;
    Thread* first = nullptr;
    Thread* second = nullptr;
    bool dummy = false;
    int state = -1;
    bool deletes = false;
    std::thread foreign([&] {
        first = Thread::getCurrentThread();
        second = Thread::getCurrentThread();
        dummy = dynamic_cast<DummyThread*>(first) != nullptr;
        // The substitute reports running and deletes itself, unlike the objects these tests
        // create.
        state = first->getState();
        deletes = first->autoDelete();
        differsFromMain = first != main;
        EXPECT_FALSE(Thread::sleep(1));
    });
    foreign.join();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(dummy);
    EXPECT_EQ(state, Thread::StateRunning);
    EXPECT_TRUE(deletes);
    EXPECT_TRUE(differsFromMain);
}

TEST(Thread, LaterThreadsDoNotInheritAnEndedThreadsSubstitute) {
    // Thread ids are reused; an interrupted foreign thread's substitute must not leak its state
    // into a later thread, and a started thread must find itself.
    const int before = TLSManager::getTLSManager()->getCount();
    for (int i = 0; i < 20; ++i) {
        std::thread foreign([] { Thread::getCurrentThread()->interrupt(); });
        foreign.join();
        bool interrupted = true;
        // sleep(0) returns false, so the interrupt of the earlier foreign thread did not carry
        // over.
        std::thread later([&] { interrupted = Thread::sleep(0); });
        later.join();
        EXPECT_FALSE(interrupted);

        std::atomic<bool> foundItself{false};
        FunctionThread runtime(
            [&](FunctionThread& self) { foundItself = Thread::getCurrentThread() == &self; });
        runtime.start();
        runtime.stop(true);
        EXPECT_TRUE(foundItself);
    }
    EXPECT_LE(TLSManager::getTLSManager()->getCount(), before + 1);
}

TEST(Thread, AttachRunsTheObjectOnAForeignThread) {
    std::atomic<Thread*> seen{nullptr};
    FunctionThread attached([&](FunctionThread&) { seen = Thread::getCurrentThread(); });
    // A plain POSIX thread: attaching ends it through pthread_exit.
    pthread_t foreign;
    // attachCurrentThread runs the object's body on the calling thread, so getCurrentThread there
    // returns the attached object and its state ends as finished.
    ASSERT_EQ(
        pthread_create(
            &foreign, nullptr,
            [](void* thread) -> void* { static_cast<Thread*>(thread)->attachCurrentThread(); },
            &attached),
        0);
    pthread_join(foreign, nullptr);
    EXPECT_EQ(seen.load(), &attached);
    EXPECT_EQ(attached.getState(), Thread::StateFinished);
}

TEST(Thread, StackSizeAndPriority) {
    FunctionThread small([](FunctionThread&) { Thread::sleep(1); });
    small.setStackSize(4000);
    small.start();
    small.stop(true);
    // A stack size below the minimum is raised to MinStackSize, and leaving it unset gives 0.
    EXPECT_EQ(small.getStackSize(), Thread::MinStackSize);

    FunctionThread standard([](FunctionThread&) {});
    standard.start();
    standard.stop(true);
    EXPECT_EQ(standard.getStackSize(), 0);

    standard.setPriority(50);
    // Priorities are clamped to the range -20 to 20; values inside it are kept.
    EXPECT_EQ(standard.getPriority(), 20);
    standard.setPriority(-99);
    EXPECT_EQ(standard.getPriority(), -20);
    standard.setPriority(3);
    EXPECT_EQ(standard.getPriority(), 3);
}

TEST(Thread, StopFromTheThreadItselfDoesNotWaitForItself) {
    // A waiting stop called from the thread itself must not wait for its own end, or the thread
    // would never finish.
    FunctionThread thread([](FunctionThread& self) { self.stop(true); });
    thread.start();
    ASSERT_TRUE(eventually([&] { return thread.getState() == Thread::StateFinished; }));
}

} // namespace
