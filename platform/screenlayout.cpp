#include "platform/screenlayout.h"

#include "platform/qtscreenlayout.h"

#include <QMutex>

namespace platform {
namespace {

QMutex instanceLock;
QSharedPointer<ScreenLayout>& current() {
    static QSharedPointer<ScreenLayout> layout;
    return layout;
}

}  // namespace

QSharedPointer<ScreenLayout> ScreenLayout::instance() {
    QMutexLocker guard(&instanceLock);
    if (!current())
        current() = QSharedPointer<ScreenLayout>(new QtScreenLayout());
    return current();
}

void ScreenLayout::setInstance(QSharedPointer<ScreenLayout> layout) {
    QMutexLocker guard(&instanceLock);
    current() = std::move(layout);
}

}  // namespace platform
