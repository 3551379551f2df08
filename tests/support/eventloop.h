#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// Serves the calling thread's events for about `ms` milliseconds: timers, queued calls and
// posted events run meanwhile.
inline void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    // At least one pass: a thread kept off its core for longer than `ms` still runs what was
    // posted before it looks.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (clock.elapsed() < ms);
}
