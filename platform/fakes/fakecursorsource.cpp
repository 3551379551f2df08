/*
 * Serves a shape the test sets, guarded by one mutex. hide makes reads fail but keeps the shape,
 * and show makes it readable again.
 */
#include "platform/fakes/fakecursorsource.h"

namespace platform {

bool FakeCursorSource::read(Shape& shape) {
    // Counted before the lock and before the readable check, so failed reads count too.
    ++reads;
    std::lock_guard<std::mutex> guard(lock);
    if (!readable)
        return false;
    shape = current;
    return true;
}

unsigned long FakeCursorSource::currentSerial() {
    std::lock_guard<std::mutex> guard(lock);
    // 0 means the serial is unknown without a read; it is also 0 while hidden.
    return readable && announced ? current.serial : 0;
}

void FakeCursorSource::show(const Shape& shape, bool announce) {
    std::lock_guard<std::mutex> guard(lock);
    current = shape;
    readable = true;
    announced = announce;
}

void FakeCursorSource::hide() {
    std::lock_guard<std::mutex> guard(lock);
    readable = false;
}

}  // namespace platform
