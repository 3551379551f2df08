/*
 * Keeps decoded pointer shapes as heap entries in one array guarded by one mutex, found by a
 * linear scan of ids. cacheCursor decodes a shape before taking the lock, then either swaps the
 * shape of an existing entry or appends a new one. requestDue reads and advances the retry
 * deadline of temporary entries, and clear and the destructor delete every entry.
 */
#include "session/cursorsengine.h"

#include "runtime/datetime.h"
#include "session/veskcursor.h"

#include <memory>

CursorsEngine::~CursorsEngine() {
    clear();
    entries.freeAllMemory();
}

// Linear scan without locking, so the caller must hold the lock, as every shown caller does.
CursorsEngine::CursorPair* CursorsEngine::find(unsigned int id) const {
    for (CursorPair* entry : entries)
        if (entry->id == id)
            return entry;
    return nullptr;
}

QSharedPointer<VeskCursor> CursorsEngine::getCursor(unsigned int id) {
    std::lock_guard<std::mutex> guard(lock);
    CursorPair* entry = find(id);
    return entry ? entry->cursor : QSharedPointer<VeskCursor>();
}

bool CursorsEngine::cacheCursor(unsigned int id, const unsigned char* data, int length,
                                bool temporary) {
    // Read outside the lock: painting never waits for a shape being decoded.
    QSharedPointer<VeskCursor> shape(new VeskCursor());
    // A shape that fails to decode returns before the lock is taken, so the cache is left
    // unchanged.
    if (shape->deserialize(data, length) == 0)
        return false;
    const int64_t now = DateTime::monotonicMillis();
    std::lock_guard<std::mutex> guard(lock);
    if (CursorPair* entry = find(id)) {
        entry->cursor = shape;
        entry->retryDeadline = 0;
        return true;
    }
    // The unique_ptr frees the entry if append throws; it is released only after append, when the
    // array owns the pointer.
    auto entry = std::make_unique<CursorPair>();
    entry->id = id;
    entry->cursor = shape;
    entry->retryDeadline = temporary ? now + RETRY_INTERVAL : 0;
    entries.append(entry.get());
    entry.release();
    return true;
}

bool CursorsEngine::requestDue(unsigned int id, int64_t now) {
    std::lock_guard<std::mutex> guard(lock);
    CursorPair* entry = find(id);
    // Example: a temporary shape cached at 5000 ms is due at 7000. At 6999 the answer is false; at
    // 7000 it is true and the next deadline is 9000.
    if (!entry || entry->retryDeadline == 0 || now < entry->retryDeadline)
        return false;
    entry->retryDeadline = now + RETRY_INTERVAL;
    return true;
}

void CursorsEngine::clear() {
    std::lock_guard<std::mutex> guard(lock);
    lastActivated.store(0);
    for (CursorPair* entry : entries)
        delete entry;
    entries.clear();
}
