/*
 * Fakes a grabber over a pattern function for tests, always reading the whole requested rectangle.
 * Change reports from markChanged are kept under m_areasLock. Each grab moves them to the grabbed
 * set and stores the change count it started at, so changedAreasOfLastGrab tells the changes
 * between the previous grab and the last one.
 */
#include "platform/fakescreengrabber.h"

namespace platform {

unsigned int FakeScreenGrabber::defaultPattern(int x, int y) {
    return 0xFF000000u | (unsigned(x & 0xFF) << 16) | (unsigned(y & 0xFF) << 8) | 0x5Au;
}

FakeScreenGrabber::FakeScreenGrabber() : m_pattern(defaultPattern) {}

bool FakeScreenGrabber::initialize() {
    ++m_initializeCount;
    // Readiness follows the failing flag at each set-up; setFailing(false) alone leaves the
    // grabber unready.
    m_ready = !m_failing;
    return m_ready;
}

void FakeScreenGrabber::setFailing(bool failing) {
    m_failing = failing;
    if (failing)
        m_ready = false;
}

void FakeScreenGrabber::markChanged() {
    {
        std::lock_guard<std::mutex> guard(m_areasLock);
        // A report without an area makes the next grab unable to name changed areas, even if areas
        // were reported as well.
        m_markedUnknown = true;
    }
    ++m_changeCount;
    notifyChange();
}

void FakeScreenGrabber::markChanged(const QRect& area) {
    {
        std::lock_guard<std::mutex> guard(m_areasLock);
        m_markedAreas.append(area);
    }
    ++m_changeCount;
    notifyChange();
}

bool FakeScreenGrabber::changedAreasOfLastGrab(QVector<QRect>& areas) const {
    std::lock_guard<std::mutex> guard(m_areasLock);
    if (!m_watching || m_grabbedUnknown)
        return false;
    areas += m_grabbedAreas;
    return true;
}

bool FakeScreenGrabber::grabDisplayRect(const QRect& rect, unsigned int* destination) {
    {
        std::lock_guard<std::mutex> guard(m_areasLock);
        m_changeCountAtGrab.store(m_changeCount.load());
        // The swap and clear move the reported areas to the grabbed set and drop the previous
        // ones; this runs even when the grab then fails.
        m_grabbedAreas.swap(m_markedAreas);
        m_markedAreas.clear();
        m_grabbedUnknown = m_markedUnknown;
        m_markedUnknown = false;
    }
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
