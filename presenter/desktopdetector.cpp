#include "presenter/desktopdetector.h"

QString DesktopDetector::s_desktopName;
bool DesktopDetector::s_isInitialized = false;
bool DesktopDetector::s_isUsingSameDesktop = true;
int DesktopDetector::s_sessionID = -1;

void DesktopDetector::initialize() {
    s_desktopName.clear();
    s_isInitialized = true;
}

bool DesktopDetector::checkDesktop() {
    if (!s_isInitialized)
        initialize();
    s_isUsingSameDesktop = true;
    return true;
}

bool DesktopDetector::isUsingSameDesktop() {
    if (s_isInitialized)
        return s_isUsingSameDesktop;
    initialize();
    s_isUsingSameDesktop = true;
    return true;
}

QString DesktopDetector::getDesktopName() {
    return s_desktopName;
}
