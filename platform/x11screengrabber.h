#pragma once

#include "platform/screengrabber.h"

#include <QByteArray>

#include <atomic>

#include <memory>

namespace platform {

// Grabs from an X server's root window: through a shared-memory image (MIT-SHM) when the server
// offers it, else through plain image requests. Pixels of any true-colour format are turned into
// 0x00RRGGBB from the visual's masks. Opens its own connection to the named display (the default
// display for an empty name); without one, set-up fails and every grab fails.
//
// Where the server has the DAMAGE extension, the grabber also hears of changes: the server
// reports once when the screen's damage turns from empty to not empty, and every grab empties it
// again, on the same connection right before the image request, so a change after that request
// always brings a new report. Reports are read when the connection turns readable (the grabbing
// thread's event loop watches it) and after every grab.
class X11ScreenGrabber : public ScreenGrabber {
public:
    explicit X11ScreenGrabber(const QString& displayName = QString());
    ~X11ScreenGrabber() override;
    X11ScreenGrabber(const X11ScreenGrabber&) = delete;
    X11ScreenGrabber& operator=(const X11ScreenGrabber&) = delete;

    bool initialize() override;
    bool grabDisplayRect(const QRect& rect, unsigned int* destination) override;
    // Reads the parts the damage names, each through the shared segment of the whole rectangle.
    bool grabChangedParts(const QRect& rect, unsigned int* destination, bool& whole,
                          const QRect& alsoRead = QRect()) override;
    bool isUsingRetina() const override { return false; }
    bool isReady() const override { return m_ready; }
    bool watchesChanges() const override;
    // The damage each grab empties is fetched as rectangles first (one more round trip).
    bool changedAreasOfLastGrab(QVector<QRect>& areas) const override;
    unsigned long long changeCount() const override { return m_changeCount.load(); }
    unsigned long long changeCountAtLastGrab() const override { return m_changeCountAtGrab; }
    // Reads the reports that have arrived; the event loop calls it, tests may too.
    void readChangeReports();

    // True while grabs go through shared memory.
    bool isUsingSharedMemory() const;
    // Turns shared memory off for this grabber (benchmarks compare both paths).
    void setSharedMemoryAllowed(bool allowed);

private:
    struct State;
    void watchDamage();
    bool grab(const QRect& rect, unsigned int* destination, bool changedPartsOnly, bool& whole,
              const QRect& alsoRead = QRect());
    // Reads the screen rectangle into destination, whose rows are `stride` pixels apart.
    bool readImage(const QRect& rect, unsigned int* destination, int stride);
    // More parts than this are read as their bounding rectangle.
    static constexpr int kMostParts = 16;
    std::unique_ptr<State> m_state;
    QByteArray m_displayName;
    bool m_ready = false;
    std::atomic<unsigned long long> m_changeCount{0};
    unsigned long long m_changeCountAtGrab = 0;
};

}  // namespace platform
