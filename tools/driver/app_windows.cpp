// Initialises the program's controller and main window in a home of their own, renders the main
// window and the busy overlay shown while the program exits to PNG files under /tmp, then stops
// the controller's threads as the exit does.
#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "resources/resources.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/programshell.h"
#include "tools/driver/driverstep.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/waitingdialog.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void run() {
    // The user's own settings stay untouched.
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    // The profile request at start is answered by a local web service, as the program's would be.
    FakeWebService web;
    CatalogueService catalogue{web};
    QSharedPointer<Vesk> controller = Vesk::Instance();
    {
        QSettings file(controller->getConfigurationManager().getSettingsFilePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), web.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), web.url());
    }
    drivershell::storeMadeInLanguage(*controller);
    controller->initialize();
    window->show();
    window->showJoinSessionPanel();
    drivershell::runEventsFor(1000);
    drivershell::save(*window, "/tmp/pandello-main-window.png");

    // A start hides the join form while it waits; the exit hides every panel.
    WaitingDialog* overlay = controller->getWaitingDialog();
    window->getPanel(Panel::PanelID::JoinSession)->hidePanel();
    overlay->showDialog(WaitingText::translatable("SessionWorkerThread", "Starting session..."),
                        QStringLiteral("driver"));
    // The overlay shows after its delay: the picture is taken once it is on show.
    drivershell::serveUntil([&] { return overlay->isVisible(); }, 30000);
    drivershell::runEventsFor(300);
    drivershell::save(*window, "/tmp/pandello-starting.png");
    overlay->hideDialog(QStringLiteral("driver"));
    drivershell::runEventsFor(300);

    window->showJoinSessionPanel();
    drivershell::runEventsFor(300);
    window->hideAllPanels();
    overlay->showDialog(WaitingText::translatable("AppExitThread", "Exiting..."),
                        QStringLiteral("driver"));
    // The overlay shows after its delay: the picture is taken once it is on show.
    drivershell::serveUntil([&] { return overlay->isVisible(); }, 30000);
    drivershell::runEventsFor(300);
    drivershell::save(*window, "/tmp/pandello-exiting.png");
    overlay->hideDialog(QStringLiteral("driver"));

    std::printf("threads stopped: %s\n", controller->stopCommunicatorThreads(true) ? "yes" : "no");
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("90-app-windows", run);

} // namespace
