#pragma once

// A kernel event counter that a waiting poll can include among its sockets: any thread signals
// it, the waiting thread sees its descriptor readable and clears it. Signals before the wait are
// not lost; several signals before a clear count as one.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    // Any thread; never blocks.
    void signal();
    // The waiting thread: true when the event was signalled since the last clear.
    bool clear();
    // The descriptor to poll for reading; -1 when the kernel gave none (then nothing wakes early).
    int descriptor() const { return fd; }

private:
    int fd;
};
