#pragma once
// The lines a test double records, one per call, from whichever thread calls it, and a wait for
// them. Test doubles derive from it and add a line per call they hear.

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>

class CallLog {
public:
    void add(const QString& line) {
        {
            std::lock_guard<std::mutex> lock(logMutex);
            recorded.append(line);
        }
        logChanged.notify_all();
    }
    // Lines recorded so far.
    QStringList calls() const {
        std::lock_guard<std::mutex> lock(logMutex);
        // A list of its own: a shared copy let go after the lock would race with the next call's
        // append, which reuses the list's storage once it looks unshared.
        QStringList copy;
        copy.reserve(recorded.size());
        for (const QString& call : recorded)
            copy.append(call);
        return copy;
    }
    int count(const QString& prefix) const {
        std::lock_guard<std::mutex> lock(logMutex);
        return countLocked(prefix);
    }
    // Waits until a line starting with `prefix` was recorded `times` times.
    bool waitFor(const QString& prefix, int ms = 5000, int times = 1) const {
        std::unique_lock<std::mutex> lock(logMutex);
        return logChanged.wait_for(lock, std::chrono::milliseconds(ms),
                                   [&] { return countLocked(prefix) >= times; });
    }

private:
    int countLocked(const QString& prefix) const {
        int n = 0;
        for (const QString& call : recorded)
            if (call.startsWith(prefix))
                ++n;
        return n;
    }

    mutable std::mutex logMutex;
    mutable std::condition_variable logChanged;
    QStringList recorded;
};
