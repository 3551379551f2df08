/*
 * Checks that PolimorfEvent hands an event posted from a worker thread to one registered receiver,
 * which runs it on the receiver's own thread. Receiver passes every custom event to
 * PolimorfEvent::dispatch and counts the ones dispatch turns down. RecordingEvent writes the
 * thread it ran on into an atomic the test shares, and Poster posts one such event from a Thread.
 * The receiver is registered with setReceiver before posting and cleared again before the
 * stack-held receiver goes away.
 */
#include "runtime/polimorfevent.h"
#include "runtime/thread.h"

#include "tests/support/loopback.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <atomic>

namespace {

// Stands in for the controller: runs the hand-over events it receives.
class Receiver : public QObject {
protected:
    void customEvent(QEvent* event) override {
        // dispatch returns false for events that are not PolimorfEvents; those are counted, so a
        // test can see a plain User event take the receiver's own path.
        if (!PolimorfEvent::dispatch(event))
            ++others;
    }

public:
    int others = 0;
};

class RecordingEvent : public PolimorfEvent {
public:
    explicit RecordingEvent(std::atomic<QThread*>& ranOn) : ranOn(ranOn) {}
    void executeEvent() override { ranOn = QThread::currentThread(); }
    std::atomic<QThread*>& ranOn;
};

class Poster : public Thread {
public:
    explicit Poster(std::atomic<QThread*>& ranOn) : ranOn(ranOn) {}
    // The result of post is kept, so the test can tell a refused post apart from an event that was
    // posted but never ran.
    void run() override { posted = PolimorfEvent::post(new RecordingEvent(ranOn)); }
    // Returning false because the Poster lives on the test's stack, not on the heap.
    bool autoDelete() override { return false; }
    std::atomic<QThread*>& ranOn;
    std::atomic<bool> posted{false};
};

TEST(PolimorfEvent, RunsOnTheReceiversThread) {
    Receiver receiver;
    PolimorfEvent::setReceiver(&receiver);
    std::atomic<QThread*> ranOn{nullptr};
    Poster poster(ranOn);
    poster.start();
    // The test reads posted right after this call, so stop(true) is relied on to wait until run
    // has ended.
    poster.stop(true);
    EXPECT_TRUE(poster.posted);

    Stopwatch watch;
    // post only queues the event. processEvents on the main thread delivers it, and the loop polls
    // for up to 5 s until the event has run.
    while (!ranOn && watch.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(ranOn.load(), QCoreApplication::instance()->thread());
    PolimorfEvent::setReceiver(nullptr);
}

TEST(PolimorfEvent, OneRegisteredTypeForAll) {
    std::atomic<QThread*> ranOn{nullptr};
    RecordingEvent a(ranOn), b(ranOn);
    EXPECT_EQ(a.type(), b.type());
    EXPECT_EQ(static_cast<int>(a.type()), PolimorfEvent::registeredType());
    // The type is registered once and shared by every subclass. It lies at or above QEvent::User,
    // so it cannot clash with Qt's own event types.
    EXPECT_EQ(PolimorfEvent::polimorfEventType.load(), PolimorfEvent::registeredType());
    EXPECT_GE(PolimorfEvent::registeredType(), static_cast<int>(QEvent::User));

    // Other events take the receiver's own path.
    Receiver receiver;
    QEvent other(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &other);
    EXPECT_EQ(receiver.others, 1);
}

TEST(PolimorfEvent, PostWithoutReceiverDropsTheEvent) {
    std::atomic<QThread*> ranOn{nullptr};
    PolimorfEvent::setReceiver(nullptr);
    // With no receiver, post returns false and the event never runs, even after pending events are
    // processed.
    EXPECT_FALSE(PolimorfEvent::post(new RecordingEvent(ranOn)));
    QCoreApplication::processEvents();
    EXPECT_EQ(ranOn.load(), nullptr);
}

} // namespace
