#pragma once

#include "runtime/thread.h"

// Base of the presenter's and viewer's channel threads: a runtime thread that lives from the
// program's start to its end. Without a session it idles, waking often enough that a stop
// request ends it within a tenth of a second.
class RelayThread : public Thread {
public:
    void run() override {
        while (!isStopRequested())
            Thread::sleep(IDLE_MS);
    }
    bool autoDelete() override { return false; }

private:
    static constexpr unsigned long long IDLE_MS = 50;
};
