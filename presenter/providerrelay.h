#pragma once

#include "runtime/thread.h"

#include <atomic>

class ProviderCommunicator;

// What the presenter's two relay threads share: a thread started once for the life of the
// program that idles until the communicator attaches to a session, relays until it is told to
// stop, and idles again. Other threads move it only through the relay state, which they set and
// then poll until the relay thread has moved on.
class ProviderRelay : public Thread {
public:
    enum RelayState { IDLE = 0, STARTING = 1, RELAYING = 2, STOPPING = 3 };

    ~ProviderRelay() override = default;

    void run() override;
    bool autoDelete() override { return false; }

    int getRelayState() const { return relayState.load(); }
    // Asks the thread to end and ends its wait for the next packet, so that it ends at once;
    // with `wait`, returns once it has.
    void stop(bool wait);
    // Any thread: ends the relay loop's wait for its next packet now, so that it sees what was
    // set for it (a new state, a pause, a request).
    virtual void wakeRelay() {}

protected:
    // `name` prefixes the log lines; `exceptionText` and `unhandledText` are what the run loop
    // logs for an escaping exception (with its sender for %1) and for anything else; the idle
    // state sleeps `idleMillis` per pass.
    ProviderRelay(ProviderCommunicator* owner, const char* name, const char* exceptionText,
                  const char* unhandledText, int idleMillis);

    virtual void onIdle();
    virtual void doStarting() = 0;
    virtual void doRelay() = 0;
    virtual void doStopping() = 0;

    // Caller's thread: sets STARTING, then sleeps 300 ms per check until the thread left it.
    void enterStarting();
    // Caller's thread: false when the relay was idle (nothing set). Otherwise sets STOPPING and,
    // with `pollMillis` above 0, sleeps that long per check until the thread left it.
    bool enterStopping(int pollMillis);
    // Relay thread, at every turn of the relay loop.
    void throwIfStopRequested() const;
    bool isRelaying() const { return relayState.load() == RELAYING; }

    std::atomic<int> relayState{IDLE};
    ProviderCommunicator* const communicator;
    const char* const name;

private:
    void waitWhileState(int state, int pollMillis) const;
    const char* const exceptionText;
    const char* const unhandledText;
    const int idleMillis;
};
