#pragma once

#include <QString>

// Whether the presenter still works on the desktop the capture started on. There is one desktop
// per session here, so the answer is always yes. Any thread may ask.
class DesktopDetector {
public:
    virtual ~DesktopDetector() = default;

    static void initialize();
    static bool checkDesktop();
    static bool isUsingSameDesktop();
    static QString getDesktopName();

private:
    static void initializeLocked();

    static QString s_desktopName;
    static bool s_isInitialized;
    static bool s_isUsingSameDesktop;
    static int s_sessionID;
};
