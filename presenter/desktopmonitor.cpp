#include "presenter/desktopmonitor.h"

std::mutex DesktopMonitor::mutex;
QSharedPointer<DesktopMonitor> DesktopMonitor::instance;
int DesktopMonitor::users = 0;

QSharedPointer<DesktopMonitor> DesktopMonitor::getInstance(bool create) {
    std::lock_guard<std::mutex> hold(mutex);
    if (!instance && create)
        instance.reset(new DesktopMonitor());
    if (instance)
        ++users;
    return instance;
}

void DesktopMonitor::releaseInstance() {
    std::lock_guard<std::mutex> hold(mutex);
    if (users > 0 && --users == 0)
        instance.reset();
}

int DesktopMonitor::userCount() {
    std::lock_guard<std::mutex> hold(mutex);
    return users;
}
