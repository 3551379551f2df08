#pragma once

// Without a session bus in its environment, libdbus "autolaunches" one: it forks and, in the
// child, reads a folder before it runs dbus-launch. In a sanitized process with several threads
// that child can hang for ever on the sanitizer's allocator lock, leaving its parent waiting
// inside Qt's first D-Bus call (the xcb platform's menus and tray). Tests and the processes they
// start therefore get a bus address that fails at once unless they name a bus of their own.
#include <QByteArray>
#include <QtGlobal>

inline QByteArray unreachableSessionBus() {
    return QByteArrayLiteral("unix:path=/nonexistent/pandello-bus");
}

inline void useNoAutolaunchedSessionBus() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", unreachableSessionBus());
}
