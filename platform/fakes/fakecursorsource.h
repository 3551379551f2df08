#pragma once

#include "platform/cursorsource.h"

#include <atomic>
#include <mutex>

namespace platform {

// A pointer the test sets; safe to read from several threads while the test changes it.
class FakeCursorSource : public CursorSource {
public:
    bool read(Shape& shape) override;
    unsigned long currentSerial() override;
    std::string name() const override { return "a pointer of the test's"; }

    // The pointer shows `shape` from now on; with `announce` its serial is known without a read.
    void show(const Shape& shape, bool announce = false);
    // The pointer cannot be read from now on.
    void hide();

    std::atomic<int> reads{0};

private:
    std::mutex lock;
    Shape current;
    bool readable = false;
    bool announced = false;
};

}  // namespace platform
