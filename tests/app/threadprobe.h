#pragma once

// Runs work on another Qt thread in the order of its event queue, and waits until that thread
// has served everything queued for it before now, while the calling thread serves its own
// events. The work goes under a lock of the probe's own and the probe is reached by name with
// nothing to carry, so a thread checker follows the hand-over: no data crosses Qt's
// uninstrumented queue. The probe is made and moved before the thread starts.

#include "tests/support/serveevents.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

class ThreadProbe : public QObject {
    Q_OBJECT
public:
    // Call before `thread` starts; the probe then lives there.
    explicit ThreadProbe(QThread& thread) {
        moveToThread(&thread);
        // The thread's event list gets its storage here, before the thread starts, so that its
        // growth is not first seen in the middle of the thread's own compaction.
        for (int i = 0; i < 8; ++i)
            QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
    }

    // Runs `work` on the probe's thread after everything queued there before.
    void post(std::function<void()> work) {
        std::lock_guard<std::mutex> hold(mutex);
        queue.push_back(std::move(work));
        ++posted;
        // Under the lock, so the thread's next turn comes after everything done here.
        QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
    }
    // True once the thread's event loop reached this point within `ms`.
    bool drain(int ms = 60000) {
        post({});
        int wanted;
        {
            std::lock_guard<std::mutex> hold(mutex);
            wanted = posted;
        }
        return serveEventsUntil([this, wanted] { return ran.load() >= wanted; }, ms);
    }

    Q_INVOKABLE void runNext() {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> hold(mutex);
            if (queue.empty())
                return;
            work = std::move(queue.front());
            queue.pop_front();
        }
        if (work)
            work();
        ++ran;
    }

    // Ends a probe: on its own thread while that runs (deleted there when it finishes), at once
    // when it never ran.
    static void dispose(ThreadProbe* probe, QThread& thread) {
        if (thread.isRunning())
            probe->deleteLater();
        else
            delete probe;
    }

private:
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    int posted = 0;
    std::atomic<int> ran{0};
};
