#include "platform/fakescreengrabber.h"

namespace platform {

unsigned int FakeScreenGrabber::defaultPattern(int x, int y) {
    return 0xFF000000u | (unsigned(x & 0xFF) << 16) | (unsigned(y & 0xFF) << 8) | 0x5Au;
}

FakeScreenGrabber::FakeScreenGrabber() : m_pattern(defaultPattern) {}

bool FakeScreenGrabber::initialize() {
    ++m_initializeCount;
    m_ready = !m_failing;
    return m_ready;
}

void FakeScreenGrabber::setFailing(bool failing) {
    m_failing = failing;
    if (failing)
        m_ready = false;
}

void FakeScreenGrabber::markChanged() {
    ++m_changeCount;
    notifyChange();
}

bool FakeScreenGrabber::grabDisplayRect(const QRect& rect, unsigned int* destination) {
    m_changeCountAtGrab.store(m_changeCount.load());
    ++m_grabCount;
    m_lastRect = rect;
    if (!m_ready || !destination)
        return false;
    // On a double-density screen a pixel is half a point; the pattern is read in pixels from the
    // rectangle's origin, as the real screen would deliver it.
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            destination[y * rect.width() + x] = m_pattern(rect.left() + x, rect.top() + y) & 0x00FFFFFFu;
    return true;
}

}  // namespace platform
