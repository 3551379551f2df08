/*
 * Builds controller events that own whatever they carry. A shared atomic counts live instances:
 * each constructor raises it and the destructor lowers it.
 */
#include "app/sessionevents/customevent.h"

#include <QImage>

#include <atomic>
#include <cstdint>
#include <cstring>

namespace {
std::atomic<int> live{0};
} // namespace

CustomEvent::CustomEvent(int code, quint64 value1, quint64 value2)
    : QEvent(registeredType()), code(code), value1(value1), value2(value2) {
    live.fetch_add(1);
}

CustomEvent* CustomEvent::withPayload(int code, const char* bytes, int length, int sender) {
    auto* event = new CustomEvent(code, 0, 0);
    event->sender = sender;
    // Null bytes or a length of zero or less leave no copy and both values at 0. Otherwise value1
    // holds the copy's address and value2 its length, so 5 bytes give value2 5.
    if (bytes && length > 0) {
        event->copy.reset(new char[static_cast<size_t>(length)]);
        std::memcpy(event->copy.get(), bytes, static_cast<size_t>(length));
        event->value1 = static_cast<quint64>(reinterpret_cast<uintptr_t>(event->copy.get()));
        event->value2 = static_cast<quint64>(length);
    }
    return event;
}

CustomEvent* CustomEvent::withText(int code, const QString& text, quint64 value1,
                                   quint64 value2) {
    auto* event = new CustomEvent(code, value1, value2);
    event->text = text;
    return event;
}

CustomEvent* CustomEvent::withObject(int code, QSharedPointer<QObject> object, quint64 value1,
                                     quint64 value2) {
    auto* event = new CustomEvent(code, value1, value2);
    event->object = std::move(object);
    return event;
}

CustomEvent* CustomEvent::withImage(int code, std::unique_ptr<QImage> image) {
    // The address is read before ownership moves into the event. The object itself stays put, so
    // value1 remains valid while the event lives.
    auto* event = new CustomEvent(code, quint64(reinterpret_cast<uintptr_t>(image.get())), 0);
    event->image = std::move(image);
    return event;
}

CustomEvent::~CustomEvent() {
    live.fetch_sub(1);
}

QEvent::Type CustomEvent::registeredType() {
    // A function-local static is initialized only once, even under concurrent first calls.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

int CustomEvent::liveCount() {
    return live.load();
}
