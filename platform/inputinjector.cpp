/*
 * Accumulates wheel deltas per direction and pays them out in notches of 120.
 */
#include "platform/inputinjector.h"

namespace platform {

int WheelNotches::take(int delta) {
    constexpr int notch = 120;
    // Deltas of 50 then 80 give 0 then 1 notch, leaving 10; a zero delta keeps both remainders.
    if (delta > 0) {
        m_down = 0;
        m_up += delta;
        const int notches = m_up / notch;
        m_up %= notch;
        return notches;
    }
    if (delta < 0) {
        m_up = 0;
        m_down -= delta;
        const int notches = m_down / notch;
        m_down %= notch;
        return -notches;
    }
    return 0;
}

}  // namespace platform
