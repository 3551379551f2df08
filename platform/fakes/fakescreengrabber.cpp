/*
 * Fakes a screen grabber for tests. Pixels come from the pattern function, and change reports made
 * with markChanged are collected under m_areasLock until a grab takes them. Both grab entry points
 * go through grab, which moves the reported areas to the grabbed set and records the change count
 * the grab started at. It then reads either the whole rectangle or only the reported areas clipped
 * to it. changedAreasOfLastGrab answers from the grabbed set, so it describes the changes between
 * the previous grab and the last one.
 */
#include "platform/fakes/fakescreengrabber.h"

namespace platform {

unsigned int FakeScreenGrabber::defaultPattern(int x, int y) {
    // For (3, 5) this gives 0xFF03055A; x and y wrap at 256, so (259, 5) gives the same pixel.
    return 0xFF000000u | (unsigned(x & 0xFF) << 16) | (unsigned(y & 0xFF) << 8) | 0x5Au;
}

FakeScreenGrabber::FakeScreenGrabber() : m_pattern(defaultPattern) {}

bool FakeScreenGrabber::initialize() {
    ++m_initializeCount;
    // Only a set-up makes the grabber ready again; setFailing(false) on its own leaves it unready.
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
    bool whole = true;
    return grab(rect, destination, false, whole);
}

bool FakeScreenGrabber::grabChangedParts(const QRect& rect, unsigned int* destination, bool& whole,
                                         const QRect& alsoRead) {
    return grab(rect, destination, true, whole, alsoRead);
}

bool FakeScreenGrabber::grab(const QRect& rect, unsigned int* destination, bool changedPartsOnly,
                             bool& whole, const QRect& alsoRead) {
    QVector<QRect> parts;
    whole = true;
    {
        std::lock_guard<std::mutex> guard(m_areasLock);
        m_changeCountAtGrab.store(m_changeCount.load());
        // The swap hands the reported areas to the grabbed set, and the clear drops the previous
        // grabbed set that the swap left in m_markedAreas; this happens even when the grab then
        // fails.
        m_grabbedAreas.swap(m_markedAreas);
        m_markedAreas.clear();
        m_grabbedUnknown = m_markedUnknown;
        m_markedUnknown = false;
        // For example, rect (0,0,100,100) with a reported area (90,90,20,20) reads only
        // (90,90,10,10); areas wholly outside rect are skipped.
        if (changedPartsOnly && m_watching && !m_grabbedUnknown) {
            whole = false;
            for (const QRect& area : m_grabbedAreas)
                if (!(area & rect).isEmpty())
                    parts.append(area & rect);
            if (!(alsoRead & rect).isEmpty())
                parts.append(alsoRead & rect);
        }
    }
    ++m_grabCount;
    m_lastRect = rect;
    m_lastWhole = whole;
    if (!m_ready || !destination)
        return false;
    // Each part is written at its offset inside rect: for a rect at (10,20), 50 wide, pixel
    // (12,21) goes to index 1*50+2 = 52.
    if (whole)
        parts = {rect};
    // On a double-density screen a pixel is half a point; the pattern is read in pixels from the
    // rectangle's origin, as the real screen would deliver it.
    for (const QRect& part : parts)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                destination[(y - rect.top()) * rect.width() + x - rect.left()] = m_pattern(x, y) & 0x00FFFFFFu;
    return true;
}

}  // namespace platform
