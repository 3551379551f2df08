/*
 * Runs the relay thread's loop: each pass reads the relay state and calls the subclass's starting,
 * relaying or stopping step, or sleeps while idle, logging any escaping exception so the loop
 * carries on. Other threads move the state through enterStarting and enterStopping, which set it
 * and then poll until the relay thread has left it.
 */
#include "presenter/providerrelay.h"

#include "runtime/exception.h"
#include "runtime/log.h"

ProviderRelay::ProviderRelay(ProviderCommunicator* owner, const char* name,
                             const char* exceptionText, const char* unhandledText, int idleMillis)
    : communicator(owner), name(name), exceptionText(exceptionText), unhandledText(unhandledText),
      idleMillis(idleMillis) {}

void ProviderRelay::run() {
    while (!isStopRequested()) {
        try {
            // The state is read afresh each pass, so a state set by another thread takes effect at
            // the next turn.
            switch (relayState.load()) {
            case IDLE: onIdle(); break;
            case STARTING: doStarting(); break;
            case RELAYING: doRelay(); break;
            case STOPPING: doStopping(); break;
            default: break;
            }
        } catch (ThreadStopException& e) {
            // The stop asked for (the program quits): the loop ends, nothing went wrong.
            if (!isStopRequested())
                logError(QString::fromLatin1(exceptionText).arg(e.getErrorSender()));
        } catch (Exception& e) {
            // The state is left as it was, so the same step runs again on the next pass.
            logError(QString::fromLatin1(exceptionText).arg(e.getErrorSender()));
        } catch (...) {
            logError(QString::fromLatin1(unhandledText));
        }
    }
}

void ProviderRelay::onIdle() {
    Thread::sleep(static_cast<unsigned long long>(idleMillis));
}

void ProviderRelay::enterStarting() {
    relayState.store(STARTING);
    waitWhileState(STARTING, 300);
}

bool ProviderRelay::enterStopping(int pollMillis) {
    if (relayState.load() == IDLE)
        return false;
    relayState.store(STOPPING);
    // Woken so that a relay blocked on its packet wait sees STOPPING at once.
    wakeRelay();
    if (pollMillis > 0)
        waitWhileState(STOPPING, pollMillis);
    return true;
}

void ProviderRelay::waitWhileState(int state, int pollMillis) const {
    // A thread that is not running would never move on; nobody waits for it.
    do {
        // Sleeps before the first check, so every wait lasts at least one poll.
        Thread::sleep(static_cast<unsigned long long>(pollMillis));
    } while (relayState.load() == state && getState() != StateNew &&
             getState() != StateInitialized && getState() != StateFinished);
}

void ProviderRelay::stop(bool wait) {
    // Only the request is set first, so that the wake below can end the packet wait before any
    // waiting for the end.
    Thread::stop(false);
    wakeRelay();
    if (wait)
        Thread::stop(true);
}

void ProviderRelay::throwIfStopRequested() const {
    // Unwinds the relay step to run's handler, after which the loop's condition ends the thread.
    if (isStopRequested())
        throw ThreadStopException();
}
