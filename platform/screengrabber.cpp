/*
 * Chooses the process's grabber: a test factory when one is set, otherwise an X11 grabber.
 */
#include "platform/screengrabber.h"

#include "platform/x11screengrabber.h"

#include <mutex>

namespace platform {
namespace {

std::mutex factoryLock;
ScreenGrabber::Factory& factory() {
    static ScreenGrabber::Factory current;
    return current;
}

}  // namespace

std::unique_ptr<ScreenGrabber> ScreenGrabber::create() {
    ScreenGrabber::Factory make;
    {
        std::lock_guard<std::mutex> guard(factoryLock);
        // The factory is copied under the lock and called outside it, so a factory can call create
        // or setFactory without blocking on the lock.
        make = factory();
    }
    if (make)
        return make();
    return std::make_unique<X11ScreenGrabber>();
}

void ScreenGrabber::setFactory(Factory make) {
    std::lock_guard<std::mutex> guard(factoryLock);
    factory() = std::move(make);
}

}  // namespace platform
