/*
 * Holds the installed list in one shared pointer, starting as an empty base WindowList; install()
 * swaps it, and null restores a fresh empty one.
 */
#include "platform/windowlist.h"

namespace {
std::shared_ptr<const WindowList>& current() {
    static std::shared_ptr<const WindowList> list = std::make_shared<WindowList>();
    return list;
}
} // namespace

const WindowList& WindowList::installed() {
    return *current();
}

void WindowList::install(std::shared_ptr<const WindowList> list) {
    current() = list ? std::move(list) : std::make_shared<WindowList>();
}
