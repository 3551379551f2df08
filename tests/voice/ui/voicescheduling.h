#pragma once

// A voice scheduler for the tests: it keeps every delay the views ask for, with the slot it stands
// for, and runs them only when the test says. No test waits for real time.
#include "voice/ui/voicescheduler.h"

#include <QList>
#include <QString>

#include <vector>

class RecordingScheduler : public VoiceScheduler {
public:
    struct Asked {
        int ms;
        QString what;
        std::function<void()> work;
    };
    void after(int ms, QObject*, const QString& what, std::function<void()> work) override {
        asked.push_back({ms, what, std::move(work)});
    }
    // The delays still pending for `what`, in the order asked.
    QList<int> pending(const QString& what) const {
        QList<int> delays;
        for (const Asked& entry : asked)
            if (entry.what == what)
                delays << entry.ms;
        return delays;
    }
    // Runs the oldest pending `what` and drops it; false when none is pending.
    bool fire(const QString& what) {
        for (auto it = asked.begin(); it != asked.end(); ++it) {
            if (it->what != what)
                continue;
            const std::function<void()> work = std::move(it->work);
            asked.erase(it);
            work();
            return true;
        }
        return false;
    }
    // Forgets everything pending.
    void drop() { asked.clear(); }

    std::vector<Asked> asked;
};
