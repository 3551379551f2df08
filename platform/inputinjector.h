#pragma once

#include <QPoint>
#include <QtGlobal>

#include <memory>

namespace platform {

// Plays mouse and keyboard input into the desktop, in the terms of the remote-control playback:
// pointer positions in global screen points, keys as Mac OS X virtual key codes (those the
// playback's key table produces) and modifier flags in Mac OS X's event-flag bits.
class InputInjector {
public:
    enum class MouseButton { Left, Right, Other };

    // Event-flag bits of the modifier mask a key is played with.
    enum ModifierFlag : quint32 {
        CapsLockFlag = 0x10000,
        ShiftFlag = 0x20000,
        ControlFlag = 0x40000,
        OptionFlag = 0x80000,
        CommandFlag = 0x100000,
    };
    static constexpr quint32 HeldModifierFlags = ShiftFlag | ControlFlag | OptionFlag | CommandFlag;

    // Original key codes with a meaning of their own to the injectors.
    enum KeyCode : int {
        KeyCapsLock = 57,
    };

    virtual ~InputInjector() = default;

    // The injector of this desktop: XTest on the default display. When no display or no XTest
    // can be had, it says so once in the log and plays nothing.
    static std::unique_ptr<InputInjector> createDefault();

    virtual void moveTo(int x, int y) = 0;
    // A press or release at (x, y); clickState is 1 for a single click and 2 for each half of a
    // double click.
    virtual void button(MouseButton button, bool down, int x, int y, int clickState) = 0;
    // A wheel movement by the viewer's delta (120 a notch; positive away from the user). It
    // acts at the pointer and does not move it.
    virtual void wheel(int delta) = 0;
    // A key press or release of an original key code with the modifier flags of the moment.
    // Caps Lock's press toggles it; its release is never played.
    virtual void key(int keyCode, bool down, quint32 flags) = 0;
    // Where the pointer is now, in global screen points.
    virtual QPoint pointerPosition() = 0;
    // Hands what was played to the desktop now.
    virtual void flush() = 0;
};

// Turns wheel deltas into whole notches of 120, keeping what is left of smaller steps per
// direction so fine wheels and touchpads lose nothing; a change of direction forgets the other
// direction's remainder.
class WheelNotches {
public:
    // Notches to play for this delta: positive up, negative down.
    int take(int delta);

private:
    int m_up = 0;
    int m_down = 0;
};

}  // namespace platform
