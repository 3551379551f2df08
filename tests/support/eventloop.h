#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// Serves the calling thread's events for about `ms` milliseconds: timers, queued calls and
// posted events run meanwhile.
inline void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
