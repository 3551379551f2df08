/*
 * Holds the shared event type, the receiver and a hand-over counter as process-wide atomics; post
 * delivers an event to the receiver and dispatch runs its work there.
 */
#include "runtime/polimorfevent.h"

#include <QCoreApplication>
#include <mutex>

std::atomic<int> PolimorfEvent::polimorfEventType{0};
std::atomic<QObject*> PolimorfEvent::receiver{nullptr};
std::atomic<unsigned> PolimorfEvent::handOvers{0};

PolimorfEvent::PolimorfEvent() : QEvent(static_cast<QEvent::Type>(registeredType())) {}

PolimorfEvent::~PolimorfEvent() = default;

int PolimorfEvent::registeredType() {
    static std::once_flag registered;
    // The argument -1 lets Qt choose a free type; call_once makes concurrent first callers agree
    // on it.
    std::call_once(registered, [] { polimorfEventType = QEvent::registerEventType(-1); });
    return polimorfEventType;
}

void PolimorfEvent::setReceiver(QObject* object) {
    receiver = object;
}

QObject* PolimorfEvent::getReceiver() {
    return receiver.load();
}

bool PolimorfEvent::post(PolimorfEvent* event) {
    QObject* target = receiver.load();
    if (!target) {
        delete event;
        return false;
    }
    // The release comes before postEvent, while this thread still owns the event.
    handOver();
    QCoreApplication::postEvent(target, event);
    return true;
}

void PolimorfEvent::handOver() {
    handOvers.fetch_add(1, std::memory_order_release);
}

void PolimorfEvent::takeOver() {
    static_cast<void>(handOvers.load(std::memory_order_acquire));
}

bool PolimorfEvent::dispatch(QEvent* event) {
    takeOver();
    // The type check guards the static_cast below, which is valid only for events made by this
    // class.
    if (!event || event->type() != registeredType())
        return false;
    event->accept();
    static_cast<PolimorfEvent*>(event)->executeEvent();
    return true;
}
