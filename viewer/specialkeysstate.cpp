/*
 * Tracks five modifier flags; slotOf maps a virtual key to its flag, and every other key maps to
 * null and is ignored.
 */
#include "viewer/specialkeysstate.h"

void SpecialKeysState::reset() {
    m_control = m_alt = m_shift = m_leftWindows = m_rightWindows = false;
}

bool* SpecialKeysState::slotOf(int virtualKey) {
    switch (virtualKey) {
    case 17: return &m_control;
    case 18: return &m_alt;
    case 16: return &m_shift;
    case 91: return &m_leftWindows;
    case 92: return &m_rightWindows;
    default: return nullptr;
    }
}

bool SpecialKeysState::isPressed(int virtualKey) const {
    // slotOf is not const, so the const read borrows it through const_cast and only reads the
    // flag.
    const bool* slot = const_cast<SpecialKeysState*>(this)->slotOf(virtualKey);
    return slot && *slot;
}

void SpecialKeysState::onKeyPressed(int virtualKey) {
    if (bool* slot = slotOf(virtualKey))
        *slot = true;
}

void SpecialKeysState::onKeyReleased(int virtualKey) {
    if (bool* slot = slotOf(virtualKey))
        *slot = false;
}
