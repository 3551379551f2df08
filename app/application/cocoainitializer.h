#pragma once

class QMainWindow;

// Lives for the whole run of main. The desktop needs no per-thread pool on this platform, so it
// only marks the span in which the program's windows exist.
class CocoaInitializer {
public:
    CocoaInitializer() = default;
    ~CocoaInitializer() = default;
    CocoaInitializer(const CocoaInitializer&) = delete;
    CocoaInitializer& operator=(const CocoaInitializer&) = delete;
};

// Desktop notifications about the main window (spaces, full screen); X11 sends the window
// manager's changes to the window itself, so there is nothing to install.
inline void initMacNotificationHandlers(QMainWindow*) {}
