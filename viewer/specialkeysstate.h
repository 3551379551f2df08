#pragma once

// The pressed state of the five modifier keys a viewer can hold down on the presenter:
// Control (17), Alt (18), Shift (16), left Windows (91) and right Windows (92). Any other
// virtual key reads as not pressed and is ignored by the setters.
class SpecialKeysState {
public:
    SpecialKeysState() = default;
    virtual ~SpecialKeysState() = default;

    void reset();
    bool isPressed(int virtualKey) const;
    void onKeyPressed(int virtualKey);
    void onKeyReleased(int virtualKey);

private:
    bool* slotOf(int virtualKey);

    bool m_control = false;
    bool m_alt = false;
    bool m_shift = false;
    bool m_leftWindows = false;
    bool m_rightWindows = false;
};
