#include "viewer/viewerrelay.h"

#include "runtime/exception.h"
#include "runtime/log.h"

#include <QString>

ViewerRelay::ViewerRelay(const char* name, const char* unhandledText)
    : name(name), unhandledText(unhandledText) {}

void ViewerRelay::run() {
    while (!isStopRequested()) {
        try {
            switch (relayState.load()) {
            case IDLE:
                onIdle();
                break;
            case STARTING:
                doStarting();
                break;
            case RELAYING:
                doRelay();
                break;
            case STOPPING:
                doStopping();
                break;
            default:
                break;
            }
        } catch (const ThreadStopException& e) {
            // The stop asked for (the program quits): the loop ends, nothing went wrong.
            if (!isStopRequested())
                logError(QStringLiteral("%1::run: Exception: %2")
                             .arg(QLatin1String(name), e.getErrorSender()));
        } catch (const Exception& e) {
            logError(QStringLiteral("%1::run: Exception: %2")
                         .arg(QLatin1String(name), e.getErrorSender()));
        } catch (...) {
            logError(QStringLiteral("%1::run: %2")
                         .arg(QLatin1String(name), QLatin1String(unhandledText)));
        }
    }
}

void ViewerRelay::onIdle() { Thread::sleep(250); }

void ViewerRelay::stopAndWake(bool wait) {
    stop(false);
    // Only a relay that is serving its channel waits on it; an idle one may have had its session
    // detached, and that session may be gone by now.
    if (relayState.load() != IDLE)
        wakeWait();
    if (wait)
        stop(true);
}

// Moved only from the state the handler serves: a stop or start set meanwhile by another
// thread is not overwritten.
void ViewerRelay::doStarting() {
    int expected = STARTING;
    relayState.compare_exchange_strong(expected, RELAYING);
}

void ViewerRelay::doStopping() {
    int expected = STOPPING;
    relayState.compare_exchange_strong(expected, IDLE);
}

void ViewerRelay::enterStarting() {
    relayState = STARTING;
    waitWhileState(STARTING);
}

bool ViewerRelay::enterStopping(bool wait) {
    int expected = relayState.load();
    do {
        if (expected == IDLE)
            return false;
    } while (!relayState.compare_exchange_weak(expected, STOPPING));
    wakeWait();
    if (wait)
        waitWhileState(STOPPING);
    return true;
}

void ViewerRelay::waitWhileState(int state) const {
    // Only a running relay thread takes the step: one asked to stop (the program quits while a
    // join attaches), ended or not started yet would leave the caller waiting for ever.
    const auto serving = [this] {
        const int thread = getState();
        return !isStopRequested() && thread != StateNew && thread != StateInitialized &&
               thread != StateFinished;
    };
    while (relayState.load() == state && serving())
        Thread::sleep(300);
}

void ViewerRelay::throwIfStopRequested() const {
    if (isStopRequested())
        throw ThreadStopException();
}
