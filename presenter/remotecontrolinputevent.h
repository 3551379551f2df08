#pragma once

#include "platform/inputinjector.h"

#include <atomic>
#include <memory>

// Plays remote-control input into the desktop: pointer and buttons at screen points, the
// wheel, and keys given as Windows virtual keys, translated back to Mac OS X virtual key
// codes through the record's key table. Modifier keys are not played as keys of their own: they
// build this instance's modifier mask, which every later key is played with.
class RemoteControlInputEvent {
public:
    // The modifier mask, in the injector's event-flag bits. Atomic: a release from the GUI
    // thread can meet playback on the control thread.
    class KeyModifiers {
    public:
        void onCmd(bool down) { set(platform::InputInjector::CommandFlag, down); }
        void onShift(bool down) { set(platform::InputInjector::ShiftFlag, down); }
        void onAlt(bool down) { set(platform::InputInjector::OptionFlag, down); }
        void onCtrl(bool down) { set(platform::InputInjector::ControlFlag, down); }
        void onCapsLock() { m_mask.fetch_xor(platform::InputInjector::CapsLockFlag); }
        // Shift, Control, Option and Command up; Caps Lock stays as it is.
        void releaseHeld() { m_mask.fetch_and(~platform::InputInjector::HeldModifierFlags); }
        quint32 mask() const { return m_mask.load(); }

    private:
        void set(quint32 flag, bool down) {
            if (down)
                m_mask.fetch_or(flag);
            else
                m_mask.fetch_and(~flag);
        }
        std::atomic<quint32> m_mask{0};
    };

    enum class Flushing { PerBatch, AfterEachKey };

    // Plays through the given injector, or this desktop's when none is given. The controller's
    // own instance, which types single keys, flushes after each key.
    explicit RemoteControlInputEvent(std::unique_ptr<platform::InputInjector> injector = nullptr,
                                     Flushing flushing = Flushing::PerBatch);
    virtual ~RemoteControlInputEvent() = default;

    void onRCMouseMove(int x, int y);
    void onRCLButtonDown(int x, int y);
    void onRCRButtonDown(int x, int y);
    void onRCMButtonDown(int x, int y);
    void onRCLButtonUp(int x, int y);
    void onRCRButtonUp(int x, int y);
    void onRCMButtonUp(int x, int y);
    void onRCLButtonDblClk(int x, int y);
    void onRCRButtonDblClk(int x, int y);
    void onRCMButtonDblClk(int x, int y);
    // Word 3 of a wheel record: the delta as a signed 16-bit number in the high half. A delta
    // of 0 (another mouse button's record) plays nothing.
    void onRCMouseWheel(unsigned long keyOrWheel);
    void onRCKeyDown(unsigned long, unsigned long virtualKey);
    void onRCKeyUp(unsigned long, unsigned long virtualKey);

    // The Mac OS X virtual key code of a Windows virtual key; -1 outside 8..222 or unmapped.
    static int mfc2Mac(int virtualKey);
    // Playback applies its own mapping before; nothing is left to do here.
    void modifyMouseCoords(int&, int&) {}

    KeyModifiers& keyModifiers() { return m_modifiers; }
    platform::InputInjector& injector() { return *m_injector; }
    void flush() { m_injector->flush(); }

private:
    using Button = platform::InputInjector::MouseButton;
    void click(Button button, bool down, int x, int y);
    void doubleClick(Button button, int x, int y);
    void key(unsigned long virtualKey, bool down);

    std::unique_ptr<platform::InputInjector> m_injector;
    Flushing m_flushing;
    KeyModifiers m_modifiers;
    // 1, or 2 while a double click plays its press and release.
    int m_clickState = 1;
};
