#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Serves the calling thread's events until `done` holds or `limitMs` passed; the result of
// `done`. For tests whose awaited outcome arrives as an event on their own thread. Test policy.
inline bool serveEventsUntil(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}
