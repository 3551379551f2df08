#pragma once

#include <functional>
#include <memory>

class VeskCursor;

// Reads the system pointer's shape for the presenter. Every VeskCursor makes one, bound to
// itself; the desktop layer installs the real kind through setFactory at start-up, and until
// then (and in tests that install none) a cursor gets one that knows no shape.
class ICursorCapturer {
public:
    using Factory = std::function<std::unique_ptr<ICursorCapturer>(VeskCursor* cursor)>;

    virtual ~ICursorCapturer() = default;

    // Opens what the capturer needs; a failure leaves it without shapes and reports nothing.
    virtual void initialize() = 0;
    virtual void cleanUp() = 0;
    // The id of the pointer shape shown now, added to the process-wide shape cache under the
    // next free id when new; when it cannot be read, the id of the shape seen last (1 before
    // any). The capturer without shapes answers 0.
    virtual unsigned int getCurrentCursorID() = 0;
    // Copies the cached shape with that id into the bound cursor; false for 0 or an unknown id.
    virtual bool capture(unsigned int id) = 0;

    // A capturer from the installed factory, bound to `cursor`.
    static std::unique_ptr<ICursorCapturer> create(VeskCursor* cursor);
    // An empty factory goes back to capturers without shapes. Safe from any thread.
    static void setFactory(Factory factory);
};
