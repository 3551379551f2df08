/*
 * Holds one process-wide capturer factory behind a mutex and builds capturers from it, falling
 * back to a capturer that knows no shape.
 */
#include "session/icursorcapturer.h"

#include <mutex>

namespace {

class NoCursorCapturer : public ICursorCapturer {
public:
    void initialize() override {}
    void cleanUp() override {}
    unsigned int getCurrentCursorID() override { return 0; }
    bool capture(unsigned int) override { return false; }
};

std::mutex& factoryLock() {
    static std::mutex lock;
    return lock;
}

ICursorCapturer::Factory& installedFactory() {
    static ICursorCapturer::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<ICursorCapturer> ICursorCapturer::create(VeskCursor* cursor) {
    // The factory is copied under the lock and called outside it, so a factory that calls
    // setFactory does not deadlock on the mutex.
    Factory factory;
    {
        std::lock_guard<std::mutex> guard(factoryLock());
        factory = installedFactory();
    }
    std::unique_ptr<ICursorCapturer> capturer;
    if (factory)
        capturer = factory(cursor);
    // A factory that returns null, like an empty factory, yields the shapeless capturer, so create
    // never returns null.
    if (!capturer)
        capturer = std::make_unique<NoCursorCapturer>();
    return capturer;
}

void ICursorCapturer::setFactory(Factory factory) {
    std::lock_guard<std::mutex> guard(factoryLock());
    installedFactory() = std::move(factory);
}
