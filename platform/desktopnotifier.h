#pragma once

#include <QString>

#include <functional>

// Desktop notifications: the freedesktop notification service on the session bus when there is
// one, else the balloon of the tray icon (the tray installs it), else nothing at all (a bare X
// server). Sending never waits for the bus: an answer that the service is missing arrives later
// and only then falls back to the balloon. GUI thread.
class DesktopNotifier {
public:
    using BalloonHook = std::function<void(const QString& text, const QString& title)>;

    static void notify(const QString& text, const QString& title);
    // Null removes the hook.
    static void setBalloonHook(BalloonHook hook);
};
