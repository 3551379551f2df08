#pragma once

#include <QEvent>
#include <atomic>

class QObject;

// A piece of work that a worker thread hands to the GUI thread: posted to the receiver the
// runtime was given, it runs its `executeEvent()` on the receiver's thread. All such events share
// one Qt event type, registered on first use.
class PolimorfEvent : public QEvent {
public:
    PolimorfEvent();
    ~PolimorfEvent() override;

    // The work; runs on the thread that receives the event.
    virtual void executeEvent() = 0;

    // The shared event type, registered exactly once.
    static int registeredType();
    // The object (living on the GUI thread) that receives posted events; null takes it away.
    static void setReceiver(QObject* receiver);
    static QObject* getReceiver();
    // Posts to the receiver, which then owns the event. Without a receiver the event is deleted
    // and the result is false.
    static bool post(PolimorfEvent* event);
    // For a receiver's customEvent(): runs the event if it is one of these. False otherwise.
    static bool dispatch(QEvent* event);

    // An event about to go to another thread's queue, and its receipt there: a release and an
    // acquire that thread checkers see, where Qt's own queue hides its ordering from them. `post`
    // and `dispatch` do both; other events handed to the receiver call `handOver` before posting.
    static void handOver();
    static void takeOver();

    // The registered type, 0 until then.
    static std::atomic<int> polimorfEventType;

private:
    static std::atomic<QObject*> receiver;
    static std::atomic<unsigned> handOvers;
};
