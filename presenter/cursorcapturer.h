#pragma once

#include "session/icursorcapturer.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace platform {
class CursorSource;
}
class VeskCursor;

// Reads the system pointer's shape for the presenter and numbers every distinct shape.
//
// One process-wide cache holds a copy of each shape seen, under its id; ids start at 1, count
// on across sessions and are never given twice in a process, so an id names the same shape for
// as long as it is cached. Shapes are told apart by their content, whatever the system calls
// them.
//
// Every capturer of the process reads one shared source. getCurrentCursorID runs on the
// presenter's control thread, capture on the session thread, and cursors are made on others:
// the cache and the counters are used under one lock.
class CursorCapturer : public ICursorCapturer {
public:
    CursorCapturer(VeskCursor* cursor, std::shared_ptr<platform::CursorSource> source);
    ~CursorCapturer() override;

    void initialize() override;
    void cleanUp() override;
    // The id of the shape shown now; when the pointer cannot be read, the id of the shape seen
    // last (1 before any).
    unsigned int getCurrentCursorID() override;
    bool capture(unsigned int id) override;

    // Makes every cursor created from now on read `source` (the X display's pointer when null).
    static void install(std::shared_ptr<platform::CursorSource> source = nullptr);
    // Forgets every cached shape; the ids go on counting. Only while no other thread uses a
    // capturer.
    static void cleanCursorCache();

private:
    // Reads the shape shown now into the cache; its id, or 0 when it cannot be read.
    unsigned int getCursorInfo();
    unsigned int lookUpOrAddCursor(unsigned short hotX, unsigned short hotY, unsigned short width,
                                   unsigned short height, const unsigned int* pixels,
                                   unsigned long serial);
    // The cursor takes the cached copy's shape. Under m_lock.
    void takeShape(const VeskCursor& cached);

    VeskCursor* m_cursor;
    std::shared_ptr<platform::CursorSource> source;

    // A standard mutex: ThreadSanitizer sees its ordering, which it cannot in Qt's.
    static std::mutex m_lock;
    static QHash<unsigned int, VeskCursor*> m_cursorCache;
    static unsigned int m_cursorIDCounter;
    static unsigned int m_currentCursorID;
    // The source's serial of the shape last added or found, and its id: while the source says
    // that serial is still shown, the shape need not be read and compared again.
    static unsigned long m_knownSerial;
    static unsigned int m_knownSerialID;
};
