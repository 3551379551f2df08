/*
 * Holds the process's single layout behind one mutex. instance() makes a QtScreenLayout on its
 * first call and hands out the shared pointer, and setInstance() swaps in another layout.
 */
#include "platform/screenlayout.h"

#include "platform/qtscreenlayout.h"

#include <mutex>

namespace platform {
namespace {

std::mutex instanceLock;
QSharedPointer<ScreenLayout>& current() {
    static QSharedPointer<ScreenLayout> layout;
    return layout;
}

}  // namespace

QSharedPointer<ScreenLayout> ScreenLayout::instance() {
    std::lock_guard<std::mutex> guard(instanceLock);
    // After setInstance(null) this builds a new Qt layout.
    if (!current())
        current() = QSharedPointer<ScreenLayout>(new QtScreenLayout());
    return current();
}

void ScreenLayout::setInstance(QSharedPointer<ScreenLayout> layout) {
    std::lock_guard<std::mutex> guard(instanceLock);
    current() = std::move(layout);
}

}  // namespace platform
