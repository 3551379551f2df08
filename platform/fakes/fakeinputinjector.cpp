/*
 * Records each injected input as a Call stamped with steady-clock nanoseconds. One mutex guards
 * both the call list and the pointer position; moves and button events also set the position that
 * pointerPosition returns. calls copies the list out under the lock, and log turns that copy into
 * text lines, with flushes left out unless asked for.
 */
#include "platform/fakes/fakeinputinjector.h"

#include <chrono>

namespace platform {

QString FakeInputInjector::Call::toString() const {
    switch (kind) {
    case Move:
        return QStringLiteral("move %1,%2").arg(x).arg(y);
    case Button: {
        // Buttons other than left and right print as "other".
        const char* name = mouseButton == MouseButton::Left    ? "left"
                           : mouseButton == MouseButton::Right ? "right"
                                                               : "other";
        // A left press at 10,20 with clickState 2 reads "button left down 10,20 x2".
        return QStringLiteral("button %1 %2 %3,%4 x%5")
            .arg(QLatin1String(name), QLatin1String(down ? "down" : "up"))
            .arg(x)
            .arg(y)
            .arg(clickState);
    }
    case Wheel:
        return QStringLiteral("wheel %1").arg(delta);
    case Key:
        // Flags print in hex without padding: key 38 down with flags 256 reads "key 38 down
        // 0x100".
        return QStringLiteral("key %1 %2 0x%3")
            .arg(keyCode)
            .arg(QLatin1String(down ? "down" : "up"))
            .arg(flags, 0, 16);
    case Flush:
        break;
    }
    // Flush leaves the switch and lands here, as does any kind the switch does not name.
    return QStringLiteral("flush");
}

void FakeInputInjector::record(const Call& call) {
    Call stamped = call;
    // The stamp is taken before the lock, so calls from different threads may be listed out of
    // stamp order.
    stamped.atNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
    std::lock_guard<std::mutex> guard(m_lock);
    m_calls.push_back(stamped);
}

void FakeInputInjector::moveTo(int x, int y) {
    // The position is set under its own lock before the call is recorded, so a reader may see the
    // new position just before the call appears.
    setPointerPosition(QPoint(x, y));
    Call call;
    call.kind = Call::Move;
    call.x = x;
    call.y = y;
    record(call);
}

void FakeInputInjector::button(MouseButton button, bool down, int x, int y, int clickState) {
    setPointerPosition(QPoint(x, y));
    Call call;
    call.kind = Call::Button;
    call.mouseButton = button;
    call.down = down;
    call.x = x;
    call.y = y;
    call.clickState = clickState;
    record(call);
}

void FakeInputInjector::wheel(int delta) {
    Call call;
    call.kind = Call::Wheel;
    call.delta = delta;
    record(call);
}

void FakeInputInjector::key(int keyCode, bool down, quint32 flags) {
    Call call;
    call.kind = Call::Key;
    call.keyCode = keyCode;
    call.down = down;
    call.flags = flags;
    record(call);
}

void FakeInputInjector::flush() {
    Call call;
    call.kind = Call::Flush;
    record(call);
}

QPoint FakeInputInjector::pointerPosition() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pointer;
}

void FakeInputInjector::setPointerPosition(QPoint point) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_pointer = point;
}

std::vector<FakeInputInjector::Call> FakeInputInjector::calls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_calls;
}

std::vector<QString> FakeInputInjector::log(bool withFlushes) const {
    std::vector<QString> lines;
    // Formats the copy that calls returned, so the lock is not held while formatting.
    for (const Call& call : calls())
        if (withFlushes || call.kind != Call::Flush)
            lines.push_back(call.toString());
    return lines;
}

void FakeInputInjector::clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    // Only the recorded calls are cleared; the pointer position stays.
    m_calls.clear();
}

}  // namespace platform
