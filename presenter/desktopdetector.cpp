#include "presenter/desktopdetector.h"

#include <mutex>

QString DesktopDetector::s_desktopName;
bool DesktopDetector::s_isInitialized = false;
bool DesktopDetector::s_isUsingSameDesktop = true;
int DesktopDetector::s_sessionID = -1;

namespace {
// Every capture thread asks before it covers a frame, and the first asks initialise: the state is
// read and written under one lock.
std::mutex& detectorLock() {
    static std::mutex lock;
    return lock;
}
} // namespace

void DesktopDetector::initializeLocked() {
    s_desktopName.clear();
    s_isInitialized = true;
}

void DesktopDetector::initialize() {
    std::lock_guard<std::mutex> hold(detectorLock());
    initializeLocked();
}

bool DesktopDetector::checkDesktop() {
    std::lock_guard<std::mutex> hold(detectorLock());
    if (!s_isInitialized)
        initializeLocked();
    s_isUsingSameDesktop = true;
    return true;
}

bool DesktopDetector::isUsingSameDesktop() {
    std::lock_guard<std::mutex> hold(detectorLock());
    if (s_isInitialized)
        return s_isUsingSameDesktop;
    initializeLocked();
    s_isUsingSameDesktop = true;
    return true;
}

QString DesktopDetector::getDesktopName() {
    std::lock_guard<std::mutex> hold(detectorLock());
    return s_desktopName;
}
