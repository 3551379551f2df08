#pragma once

// Waits until a thread has served everything queued for it before now, while the calling thread
// serves its own events. The probe is reached by name and carries nothing, so the only hand-over
// is Qt's own event and a thread checker sees no data passed through Qt's uninstrumented queue.

#include "tests/support/serveevents.h"

#include <QObject>
#include <QThread>

#include <atomic>

class ThreadProbe : public QObject {
    Q_OBJECT
public:
    std::atomic<bool> reached{false};
    Q_INVOKABLE void reach() { reached = true; }
};

// True once `thread`'s event loop reached the probe within `ms`.
inline bool drainThread(QThread& thread, int ms = 60000) {
    auto* probe = new ThreadProbe;
    probe->moveToThread(&thread);
    QMetaObject::invokeMethod(probe, "reach", Qt::QueuedConnection);
    const bool done = serveEventsUntil([&] { return probe->reached.load(); }, ms);
    // Deleted on its own thread, after the probe's call if that is still queued.
    probe->deleteLater();
    return done;
}
