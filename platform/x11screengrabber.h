#pragma once

#include "platform/screengrabber.h"

#include <QByteArray>

#include <memory>

namespace platform {

// Grabs from an X server's root window: through a shared-memory image (MIT-SHM) when the server
// offers it, else through plain image requests. Pixels of any true-colour format are turned into
// 0x00RRGGBB from the visual's masks. Opens its own connection to the named display (the default
// display for an empty name); without one, set-up fails and every grab fails.
class X11ScreenGrabber : public ScreenGrabber {
public:
    explicit X11ScreenGrabber(const QString& displayName = QString());
    ~X11ScreenGrabber() override;
    X11ScreenGrabber(const X11ScreenGrabber&) = delete;
    X11ScreenGrabber& operator=(const X11ScreenGrabber&) = delete;

    bool initialize() override;
    bool grabDisplayRect(const QRect& rect, unsigned int* destination) override;
    bool isUsingRetina() const override { return false; }
    bool isReady() const override { return m_ready; }

    // True while grabs go through shared memory.
    bool isUsingSharedMemory() const;
    // Turns shared memory off for this grabber (benchmarks compare both paths).
    void setSharedMemoryAllowed(bool allowed);

private:
    struct State;
    std::unique_ptr<State> m_state;
    QByteArray m_displayName;
    bool m_ready = false;
};

}  // namespace platform
