#pragma once

// What the program's initialisation does before its controller starts, on the driver's
// application object and in a home of the step's own: resources, style, the shell's hooks, the
// main window and its style sheet.

#include "app/application/application.h"
#include "resources/resources.h"
#include "tools/driver/drivershell.h"
#include "ui/shell/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QSharedPointer>
#include <QTemporaryDir>

namespace drivershell {

// The language the driver draws in (PANDELLO_DRIVER_LANGUAGE), empty for none.
inline QString driverLanguage() {
    return QString::fromLatin1(qgetenv("PANDELLO_DRIVER_LANGUAGE"));
}

inline QSharedPointer<MainWindow> startProgramShell(const QTemporaryDir& home) {
    useOwnHome(home);
    Resources::init();
    Application::applyStyle();
    Application::installShellHooks();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));
    return window;
}

} // namespace drivershell
