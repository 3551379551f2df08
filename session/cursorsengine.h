#pragma once

#include "runtime/array.h"

#include <QSharedPointer>
#include <atomic>
#include <cstdint>
#include <mutex>

class VeskCursor;

// The viewer's cache of the presenter's pointer shapes by id, with the id made active last.
//
// The viewer's network threads add shapes and make ids active, the GUI thread looks shapes up
// while painting. A cached shape is never changed: a new shape for an id replaces the entry's
// shape, so a shape handed out stays whole for as long as its holder keeps it.
//
// A shape cached as temporary (a placeholder while the real one is asked for) carries a retry
// deadline on the monotonic clock; requestDue tells the viewer when to ask again.
class CursorsEngine {
public:
    // How long a temporary shape waits before the viewer asks again, in ms.
    static constexpr int64_t RETRY_INTERVAL = 2000;

    struct CursorPair {
        unsigned int id = 0;
        QSharedPointer<VeskCursor> cursor;
        // Monotonic ms; 0 = the shape is final.
        int64_t retryDeadline = 0;
    };

    CursorsEngine() = default;
    CursorsEngine(const CursorsEngine&) = delete;
    CursorsEngine& operator=(const CursorsEngine&) = delete;
    virtual ~CursorsEngine();

    // The shape cached for the id; null when none.
    QSharedPointer<VeskCursor> getCursor(unsigned int id);
    // Reads a shape from its wire form of `length` bytes and caches it for the id. A shape for a
    // known id replaces the old one and is final whatever `temporary` says; a new temporary one
    // is due again after RETRY_INTERVAL. False, with the cache unchanged, for a malformed shape.
    bool cacheCursor(unsigned int id, const unsigned char* data, int length, bool temporary);
    // True when the id's shape is temporary and its deadline has passed at `now` (monotonic ms);
    // the deadline then moves RETRY_INTERVAL on from `now`.
    bool requestDue(unsigned int id, int64_t now);
    void setCursorActive(unsigned int id) { lastActivated.store(id); }
    unsigned int getLastActivatedCursor() const { return lastActivated.load(); }
    // Forgets every shape; the last activated id becomes 0.
    void clear();

private:
    CursorPair* find(unsigned int id) const;

    std::mutex lock;
    std::atomic<unsigned int> lastActivated{0};
    Array<CursorPair*, int> entries;
};
