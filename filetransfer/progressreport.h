#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>

// How much of `total` is done, in whole percent; 0 for nothing to do.
inline int percentOf(int64_t done, int64_t total) {
    if (total <= 0)
        return 0;
    return static_cast<int>(static_cast<uint64_t>(std::clamp<int64_t>(done, 0, total)) * 100 /
                            static_cast<uint64_t>(total));
}

// The last progress told to the listener about one participant's transfers. A report that would
// tell the same again is left out: the percentages move a hundred times per file, while a file
// of thousands of chunks would otherwise send the GUI thread a report for every chunk.
class ProgressReport {
public:
    // True, and remembered, when these figures differ from the last ones told.
    bool changes(int filesCount, const QString& name, int active, int total, int current) {
        if (told && filesCount == lastFiles && active == lastActive && total == lastTotal &&
            current == lastCurrent && name == lastName)
            return false;
        told = true;
        lastFiles = filesCount;
        lastActive = active;
        lastTotal = total;
        lastCurrent = current;
        lastName = name;
        return true;
    }

private:
    bool told = false;
    int lastFiles = 0;
    int lastActive = 0;
    int lastTotal = 0;
    int lastCurrent = 0;
    QString lastName;
};
