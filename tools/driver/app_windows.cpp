// Initialises the program's controller and main window in a home of their own, renders the main
// window and the busy overlay shown while the program exits to PNG files under /tmp, then stops
// the controller's threads as the exit does.
#include "app/appexitthread.h"
#include "app/application.h"
#include "app/vesk.h"
#include "resources/resources.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/waitingdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void save(QWidget& widget, const char* path) {
    const bool saved = widget.grab().save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

void run() {
    // The user's own settings stay untouched.
    QTemporaryDir home;
    drivershell::useOwnHome(home);
    Resources::init();
    Application::applyStyle();
    Application::installShellHooks();

    // What the application's initialisation does, on the driver's application object.
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->initialize();
    window->show();
    // No web service answers here, so the profile request fails at once and its failure closes
    // every panel; the join panel is shown once that outcome is through, as a user would see it
    // after opening it again.
    runEventsFor(1500);
    window->showJoinSessionPanel();
    runEventsFor(300);
    save(*window, "/tmp/pandello-main-window.png");

    WaitingDialog* overlay = controller->getWaitingDialog();
    overlay->showDialog(AppExitThread::tr("Exiting..."), QStringLiteral("driver"));
    runEventsFor(WaitingDialog::SHOW_DELAY_MS + 300);
    save(*window, "/tmp/pandello-exiting.png");
    overlay->hideDialog(QStringLiteral("driver"));

    std::printf("threads stopped: %s\n", controller->stopCommunicatorThreads(true) ? "yes" : "no");
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("90-app-windows", run);

} // namespace
