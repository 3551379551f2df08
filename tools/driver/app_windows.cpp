// Starts the program's application object in a home of its own, renders the main window and the
// busy overlay shown while the program exits to PNG files under /tmp, then quits the way Exit
// does.
#include "app/appexitthread.h"
#include "app/application.h"
#include "app/vesk.h"
#include "resources/resources.h"
#include "tools/driver/driverstep.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/waitingdialog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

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
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own settings stay untouched.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    Resources::init();

    static int argc = 1;
    static char name[] = "pandello";
    static char* argv[] = {name, nullptr};
    Application application(argc, argv);
    Application::applyStyle();
    application.initialize();
    runEventsFor(300);

    QSharedPointer<MainWindow> window = MainWindow::Instance();
    save(*window, "/tmp/pandello-main-window.png");

    WaitingDialog* overlay = Vesk::Instance()->getWaitingDialog();
    overlay->showDialog(AppExitThread::tr("Exiting..."), QStringLiteral("driver"));
    runEventsFor(WaitingDialog::SHOW_DELAY_MS + 300);
    save(*window, "/tmp/pandello-exiting.png");
    overlay->hideDialog(QStringLiteral("driver"));

    QTimer::singleShot(0, [] { Vesk::Instance()->onMenuExit(); });
    std::printf("exit code %d\n", QCoreApplication::exec());
}

DriverStep step("90-app-windows", run);

} // namespace
