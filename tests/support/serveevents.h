#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Serves the calling thread's events until `done` holds or `limitMs` passed; the result of
// `done`. For tests whose awaited outcome arrives as an event on their own thread. Test policy.
// The default limit is generous: on a loaded machine an event can take many seconds to come.
inline bool serveEventsUntil(const std::function<bool()>& done, int limitMs = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}
