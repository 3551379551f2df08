#pragma once

#include <functional>
#include <memory>

namespace platform {

// System-wide key combinations: grabbed so that their presses reach this program whichever
// window has the focus, and reported on the GUI thread.
//
// Combinations are given in the presenter's native terms: a modifier mask of CONTROL, OPTION,
// COMMAND and SHIFT (NUMERIC_LOCK is accepted and ignored: every Lock and NumLock state is
// grabbed anyway) and a key code of the presenter's keyboard (ESCAPE, F10, F12...).
//
// Every call is made on the GUI thread, the one that runs the event loop the presses are
// delivered on.
class HotkeyBackend {
public:
    static constexpr unsigned int COMMAND = 0x0100;
    static constexpr unsigned int SHIFT = 0x0200;
    static constexpr unsigned int OPTION = 0x0800;
    static constexpr unsigned int CONTROL = 0x1000;
    static constexpr unsigned int NUMERIC_LOCK = 0x10000;

    static constexpr unsigned int ESCAPE = 53;
    static constexpr unsigned int F10 = 109;
    static constexpr unsigned int F12 = 111;

    // Called with the id a combination was grabbed under; 0 for a press of no grabbed one.
    using PressHandler = std::function<void(unsigned int id)>;

    virtual ~HotkeyBackend() = default;

    // Whether the combination can be grabbed now: grabs it and lets it go again at once, so the
    // desktop keeps it until grab.
    virtual bool probe(unsigned int modifiers, unsigned int key) = 0;
    // Grabs the combination; its presses are reported under `id` while delivery runs.
    virtual bool grab(unsigned int id, unsigned int modifiers, unsigned int key) = 0;
    // Lets the combination grabbed under `id` go; an id not grabbed is ignored.
    virtual void ungrab(unsigned int id) = 0;
    // Starts reporting presses to `handler` from the calling thread's event loop; false when
    // presses cannot be received.
    virtual bool startDelivery(PressHandler handler) = 0;
    virtual void stopDelivery() = 0;
    // The key code of the key that types `character` (a Unicode value, or one of the function-key
    // values 0xF700 to 0xF747 of the presenter's keyboard); 0 when no key types it.
    virtual unsigned int keycodeForCharacter(unsigned int character) = 0;

    // The backend on the X display named (DISPLAY when null), on a connection of its own. Without
    // a display it refuses every grab and delivers nothing.
    static std::unique_ptr<HotkeyBackend> createX11(const char* displayName = nullptr);
};

}  // namespace platform
