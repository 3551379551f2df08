// The program's controller and main window in a fresh home on a German system: the stored
// language becomes German and the main window with the settings page speaks it; the settings
// page's check for a newer version, answered by a local web service with this very version,
// shows the "no new version" box. Both rendered to PNG files under /tmp.
#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "resources/resources.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/programshell.h"
#include "tools/driver/driverstep.h"
#include "ui/settings/settingspanel.h"
#include "ui/shell/mainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QWidget* noNewVersionBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("noNewVersionBox") && widget->isVisible())
            return widget;
    return nullptr;
}

void run() {
    // The user's own settings stay untouched.
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    FakeWebService web;
    CatalogueService catalogue{web};
    web.setGetAnswer(QString::fromLatin1(CatalogueService::UPDATE_PATH),
                     "<update><version>5.3.0</version></update>");
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->setSystemLocaleForTests([] { return QLocale(QLocale::German, QLocale::Germany); });
    {
        QSettings file(controller->getConfigurationManager().getSettingsFilePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), web.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), web.url());
        file.setValue(QStringLiteral("AddressOfUpdates"), web.address(QString()));
    }
    controller->initialize();
    window->show();
    window->showJoinSessionPanel();
    if (QSharedPointer<Panel> settings = window->getPanel(Panel::PanelID::Settings))
        settings->showPanel();
    drivershell::runEventsFor(1500);
    std::printf("stored language: %s\n",
                qPrintable(controller->getConfigurationManager().getAppSettingString(
                    ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE, QString(), QString())));
    drivershell::save(*window, "/tmp/pandello-main-window-de.png");

    // The page's check button is hidden; its slot is what the check runs through.
    if (auto* page = window->findChild<SettingsWidget*>())
        page->onBtnCheckForUpdates();
    for (int i = 0; i < 100 && !noNewVersionBox(); ++i)
        drivershell::runEventsFor(100);
    if (QWidget* box = noNewVersionBox()) {
        drivershell::runEventsFor(300);
        drivershell::save(*box, "/tmp/pandello-no-new-version.png");
        box->close();
    } else {
        std::printf("no \"no new version\" box appeared\n");
    }

    std::printf("threads stopped: %s\n", controller->stopCommunicatorThreads(true) ? "yes" : "no");
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("91-app-languages", run);

} // namespace
