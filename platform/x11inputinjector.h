#pragma once

#include "platform/inputinjector.h"

#include <mutex>

struct _XDisplay;

namespace platform {

// Input played through XTest on a display connection of its own. Keys are placed by position:
// original key code -> Linux evdev code -> X keycode (evdev + 8), which holds for every server
// with the evdev keycodes; on a server whose keycodes differ it looks each key up by its US
// key symbol instead.
//
// X buttons and wheels act where the pointer is, so a button first moves the pointer to its
// point; the wheel leaves it where it is. Modifiers are pressed around each key press that
// asks for them and released right after, so no modifier stays down on the desktop.
class X11InputInjector : public InputInjector {
public:
    // The named display, or DISPLAY's when null.
    explicit X11InputInjector(const char* displayName = nullptr);
    ~X11InputInjector() override;
    X11InputInjector(const X11InputInjector&) = delete;
    X11InputInjector& operator=(const X11InputInjector&) = delete;

    // False when the display or its XTest extension could not be had; nothing is played then.
    bool isValid() const { return m_display != nullptr; }
    // Whether keys go by evdev position (true) or by key symbol lookup.
    bool usesPositionalKeys() const { return m_positional; }

    void moveTo(int x, int y) override;
    void button(MouseButton button, bool down, int x, int y, int clickState) override;
    void wheel(int delta) override;
    void key(int keyCode, bool down, quint32 flags) override;
    void flush() override;
    QPoint pointerPosition() override;

    // Flushes and waits until the server has handled everything played, so a reader on another
    // connection sees its effects.
    void sync();

    // The Linux evdev code of an original key code, -1 when the table has none.
    static int evdevCodeOf(int keyCode);

private:
    unsigned keycodeOf(int keyCode) const;
    bool numLockOn() const;
    void tapKey(unsigned keycode);

    std::mutex m_lock;
    _XDisplay* m_display = nullptr;
    bool m_positional = true;
    WheelNotches m_wheel;
};

}  // namespace platform
