#pragma once

#include "runtime/thread.h"

#include <atomic>

class ViewerCommunicator;

// What the viewer's two relay threads share: a thread started once for the life of the program
// that idles until the communicator attaches to a session, relays until it is told to stop, and
// idles again. Other threads move it only through the relay state, which they set and then poll
// until the relay thread has moved on.
class ViewerRelay : public Thread {
public:
    enum RelayState { IDLE = 0, STARTING = 1, RELAYING = 2, STOPPING = 3 };

    ~ViewerRelay() override = default;

    void run() override;
    bool autoDelete() override { return false; }

    void setCommunicator(ViewerCommunicator* owner) { communicator = owner; }
    // Asks the thread to end and wakes its packet wait, so that it ends without waiting that
    // out; with `wait`, also waits until it has ended.
    void stopAndWake(bool wait);
    int getRelayState() const { return relayState.load(); }

protected:
    // `name` prefixes the log lines; `unhandledText` is what the run loop logs for an exception
    // outside the runtime's family.
    ViewerRelay(const char* name, const char* unhandledText);

    virtual void onIdle();
    virtual void doStarting();
    virtual void doRelay() = 0;
    virtual void doStopping();
    // Ends the relay loop's packet wait now, so that it looks at its state.
    virtual void wakeWait() {}

    // Caller's thread: the state set and polled every 300 ms until the relay thread left it.
    void enterStarting();
    // False when the relay was idle already (nothing set).
    bool enterStopping(bool wait);
    // Relay thread, at every turn of the relay loop.
    void throwIfStopRequested() const;
    bool isRelaying() const { return relayState.load() == RELAYING; }

    std::atomic<int> relayState{IDLE};
    ViewerCommunicator* communicator = nullptr;
    const char* const name;

private:
    void waitWhileState(int state) const;
    const char* const unhandledText;
};
