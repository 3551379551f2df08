#pragma once

// What the program's initialisation does before its controller starts, on the driver's
// application object and in a home of the step's own: resources, style, the shell's hooks, the
// main window and its style sheet.

#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "resources/resources.h"
#include "tools/driver/drivershell.h"
#include "ui/shell/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QSharedPointer>
#include <QTemporaryDir>

namespace drivershell {

// The language the windows are made in: the one they are turned from, else the one drawn.
inline QString madeInLanguage() {
    return previousLanguage().isEmpty() ? checkedLanguage() : previousLanguage();
}

// Stores the language the windows are made in, so that the controller's start applies it as the
// program's applies the stored one.
inline void storeMadeInLanguage(Vesk& controller) {
    if (!madeInLanguage().isEmpty())
        controller.getConfigurationManager().setAppSetting(
            ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE, madeInLanguage(), QString());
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
