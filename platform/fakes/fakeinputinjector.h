#pragma once

#include "platform/inputinjector.h"

#include <QString>

#include <mutex>
#include <vector>

namespace platform {

// Records what it is asked to play, for tests of the playback.
class FakeInputInjector : public InputInjector {
public:
    struct Call {
        enum Kind { Move, Button, Wheel, Key, Flush } kind = Move;
        int x = 0;
        int y = 0;
        MouseButton mouseButton = MouseButton::Left;
        bool down = false;
        int clickState = 0;
        int delta = 0;
        int keyCode = 0;
        quint32 flags = 0;
        // When it was played, in nanoseconds of a monotonic clock.
        qint64 atNs = 0;

        // A short readable form, "move 10,20", "button left down 10,20 x1", "wheel -120",
        // "key 8 down 0x40000", "flush", so tests compare whole sequences.
        QString toString() const;
    };

    void moveTo(int x, int y) override;
    void button(MouseButton button, bool down, int x, int y, int clickState) override;
    void wheel(int delta) override;
    void key(int keyCode, bool down, quint32 flags) override;
    void flush() override;
    // The point of the last move or button, or the one set.
    QPoint pointerPosition() override;
    void setPointerPosition(QPoint point);

    std::vector<Call> calls() const;
    // The calls in their readable form, flushes left out unless asked for.
    std::vector<QString> log(bool withFlushes = false) const;
    void clear();

private:
    void record(const Call& call);

    mutable std::mutex m_lock;
    std::vector<Call> m_calls;
    QPoint m_pointer;
};

}  // namespace platform
