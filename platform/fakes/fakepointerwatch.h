#pragma once

#include "platform/pointerwatch.h"

namespace platform {

// A watch the test tells of each move.
class FakePointerWatch : public PointerWatch {
public:
    void move() { notice(); }
};

}  // namespace platform
