#pragma once

#include <QByteArray>
#include <QVector>

// One packet kept for a recording that has not reached its first picture yet.
struct CachedData {
    QByteArray data;
    unsigned short tag = 0;
};

// The cursor shapes seen before a recording begins, so the recording can draw the pointer from
// its first picture on. Not thread-safe: its owner guards it.
class RecorderCache {
public:
    // Appends a copy unless the same bytes are already kept (the tag is not compared).
    void addData(const unsigned char* data, int length, unsigned short tag);
    // A copy, in insertion order.
    QVector<CachedData> getData() const { return entries; }
    void clearCache() { entries.clear(); }

private:
    QVector<CachedData> entries;
};
