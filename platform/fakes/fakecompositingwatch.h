/*
 * A compositing watch the test switches by hand. set stores the new state and emits
 * compositingChanged only when it differs from the old one.
 */
#pragma once

#include "platform/compositingwatch.h"

namespace platform {

// A watch the test switches.
class FakeCompositingWatch : public CompositingWatch {
    Q_OBJECT
public:
    explicit FakeCompositingWatch(bool composited = true) : state(composited) {}
    bool composited() const override { return state; }
    void set(bool composited) {
        if (composited == state)
            return;
        state = composited;
        emit compositingChanged(state);
    }

private:
    bool state;
};

}  // namespace platform
