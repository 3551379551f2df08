#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// An Xvfb of the test's own, for the variants the test program's own server does not cover
// (no MIT-SHM, depth 16, a second display). The server picks a free display number itself
// (-displayfd), so parallel tests never race for one; it is stopped by its pid with the object.
class XvfbServer {
public:
    // Screen 0 as "WxHxD", then any further server arguments ("-extension", "MIT-SHM").
    explicit XvfbServer(const QString& screen = QStringLiteral("1920x1080x24"),
                        const QStringList& extraArguments = QStringList());
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    static bool available();
    bool isRunning() const { return pid > 0 && !name.isEmpty(); }
    // ":N", for XOpenDisplay or DISPLAY.
    QString displayName() const { return name; }

private:
    pid_t pid = -1;
    QString name;
};
