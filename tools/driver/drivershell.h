#pragma once

// What the driver's window steps share: a home of their own, so the user's settings stay
// untouched, event processing for a while, and pictures of widgets under /tmp.

#include "app/application/application.h"
#include "tools/driver/windowcheck.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace drivershell {

// HOME and the XDG folders inside `home`, with the program's organisation and application names.
inline void useOwnHome(const QTemporaryDir& home) {
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QCoreApplication::setOrganizationName(QStringLiteral("Dovix AG"));
    QCoreApplication::setApplicationName(QStringLiteral("Pandello+"));
}

// The program's style and style sheet, so the pictures show what the program shows; an empty
// sheet puts Qt's look back.
inline void useProgramStyle() {
    Application::applyStyle();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));
}

// Serves events until `done` holds or `ms` have passed, sleeping while there are none: a spinning
// wait took a core of its own for every window drawn, and a check of every language runs many
// drivers at once.
inline bool serveUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    // The wait for more events ends at this timer's tick at the latest.
    QTimer tick;
    tick.start(5);
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

inline void runEventsFor(int ms) {
    // At least one pass: a driver kept off its core for longer than `ms` still runs what was
    // posted before it looks.
    QCoreApplication::processEvents();
    serveUntil([] { return false; }, ms);
}

inline void save(QWidget& widget, const char* path) {
    // A check looks the window over and leaves the pictures of a drawing run alone.
    if (checking()) {
        checkWindow(widget, path);
        std::printf("checked %s\n", path);
        return;
    }
    // Made in another language, the window is drawn as it stands turned into this one.
    bool saved = false;
    inCheckedLanguage([&] { saved = widget.grab().save(QString::fromLatin1(path)); });
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

// Shows the widget, lets it lay out and paint, saves it as a PNG and hides it again.
inline void showAndSave(QWidget& widget, const char* path) {
    widget.show();
    // A check needs the layout, not the paint: the few turns that lay the window out.
    runEventsFor(checking() ? 20 : 200);
    save(widget, path);
    widget.hide();
}

// The window alone on a desktop colour, so its own edges show.
inline void saveOnDesktop(QWidget& widget, const char* path) {
    if (checking()) {
        checkWindow(widget, path);
        std::printf("checked %s\n", path);
        return;
    }
    QPixmap picture;
    inCheckedLanguage([&] { picture = widget.grab(); });
    QImage scene(picture.size() + QSize(16, 16), QImage::Format_ARGB32);
    scene.fill(QColor(0x3b, 0x4a, 0x5a));
    QPainter painter(&scene);
    painter.drawPixmap(8, 8, picture);
    painter.end();
    const bool saved = scene.save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

// The menu alone on a desktop colour, as the tray shows it.
inline void saveMenu(QMenu* menu, const char* path) {
    if (!menu) {
        std::printf("no tray menu for %s\n", path);
        return;
    }
    menu->ensurePolished();
    menu->adjustSize();
    saveOnDesktop(*menu, path);
}

} // namespace drivershell
