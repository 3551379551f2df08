#include "runtime/wakeevent.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

WakeEvent::WakeEvent() : fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeEvent::~WakeEvent() {
    if (fd >= 0)
        ::close(fd);
}

void WakeEvent::signal() {
    if (fd < 0 || std::this_thread::get_id() == waiter.load(std::memory_order_relaxed))
        return;
    const uint64_t one = 1;
    // A full counter (never reached) or an interrupted write only means a wake is pending.
    ssize_t written = ::write(fd, &one, sizeof one);
    (void)written;
}

bool WakeEvent::clear() {
    if (fd < 0)
        return false;
    uint64_t count = 0;
    return ::read(fd, &count, sizeof count) == static_cast<ssize_t>(sizeof count) && count > 0;
}
