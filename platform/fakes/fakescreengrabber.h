#pragma once

#include "platform/screengrabber.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace platform {

// A grabber over an imagined screen whose pixel at (x, y) comes from a pattern function; for
// tests. It can be told to fail, to act as a double-density screen or to report changes as the
// X server's damage reports would, and counts its calls.
class FakeScreenGrabber : public ScreenGrabber {
public:
    using Pattern = std::function<unsigned int(int x, int y)>;

    // The default pattern puts x in red and y in green, with a set top byte that a grab masks.
    FakeScreenGrabber();

    bool initialize() override;
    bool grabDisplayRect(const QRect& rect, unsigned int* destination) override;
    bool isUsingRetina() const override { return m_retina; }
    bool isReady() const override { return m_ready; }
    bool watchesChanges() const override { return m_watching; }
    unsigned long long changeCount() const override { return m_changeCount.load(); }
    unsigned long long changeCountAtLastGrab() const override { return m_changeCountAtGrab.load(); }

    // Acts as a grabber that hears of changes; each markChanged is one report.
    void setWatching(bool watching) { m_watching = watching; }
    void markChanged();
    // A report that says where: the next grab tells that area as changed. A report without one
    // (markChanged()) leaves the next grab unable to tell.
    void markChanged(const QRect& area);
    bool changedAreasOfLastGrab(QVector<QRect>& areas) const override;
    // Reads only the areas reported since the last grab when it can tell them (no threshold:
    // a test sees exactly which parts were read).
    bool grabChangedParts(const QRect& rect, unsigned int* destination, bool& whole,
                          const QRect& alsoRead = QRect()) override;

    void setPattern(Pattern pattern) { m_pattern = std::move(pattern); }
    // Every set-up fails (and so every grab) while on; the next set-up answers again.
    void setFailing(bool failing);
    void setRetina(bool retina) { m_retina = retina; }

    int initializeCount() const { return m_initializeCount; }
    int grabCount() const { return m_grabCount; }
    QRect lastRect() const { return m_lastRect; }
    // Whether the last grab read its whole rectangle.
    bool lastGrabWhole() const { return m_lastWhole; }

    static unsigned int defaultPattern(int x, int y);

private:
    bool grab(const QRect& rect, unsigned int* destination, bool changedPartsOnly, bool& whole,
              const QRect& alsoRead = QRect());

    Pattern m_pattern;
    bool m_failing = false;
    bool m_ready = true;
    bool m_retina = false;
    std::atomic<int> m_initializeCount{0};
    std::atomic<int> m_grabCount{0};
    QRect m_lastRect;
    bool m_lastWhole = true;
    std::atomic<bool> m_watching{false};
    std::atomic<unsigned long long> m_changeCount{0};
    std::atomic<unsigned long long> m_changeCountAtGrab{0};
    // Areas reported since the last grab, and those the last grab took; a report without an area
    // (or no grab yet) makes them unknown.
    mutable std::mutex m_areasLock;
    QVector<QRect> m_markedAreas;
    bool m_markedUnknown = true;
    QVector<QRect> m_grabbedAreas;
    bool m_grabbedUnknown = true;
};

}  // namespace platform
