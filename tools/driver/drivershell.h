#pragma once

// What the driver's window steps share: a home of their own, so the user's settings stay
// untouched, event processing for a while, and pictures of widgets under /tmp.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace drivershell {

// HOME and the XDG folders inside `home`, with the program's organisation and application names.
inline void useOwnHome(const QTemporaryDir& home) {
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QCoreApplication::setOrganizationName(QStringLiteral("Dovix AG"));
    QCoreApplication::setApplicationName(QStringLiteral("Pandello+"));
}

inline void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline void save(QWidget& widget, const char* path) {
    const bool saved = widget.grab().save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

} // namespace drivershell
