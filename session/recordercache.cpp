/*
 * Stores each distinct byte sequence once, comparing a new one with every kept entry; a zero
 * length stores one empty entry.
 */
#include "session/recordercache.h"

void RecorderCache::addData(const unsigned char* data, int length, unsigned short tag) {
    if (!data || length < 0)
        return;
    const QByteArray bytes(reinterpret_cast<const char*>(data), length);
    for (const CachedData& entry : entries)
        if (entry.data == bytes)
            return;
    entries.append(CachedData{bytes, tag});
}
