// Renders what start parameters show to PNG files under /tmp: the question before a session
// that an address asks to create is started (answered No), and the waiting lounge with its
// cached picture.
#include "app/controller/vesk.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/join/waitingloungedialog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    window->show();
    MessagePrompt::setAnswerer([](QMessageBox& box) {
        box.show();
        drivershell::runEventsFor(300);
        drivershell::save(box, "/tmp/pandello-create-from-address.png");
        return QMessageBox::No;
    });
    controller->loadURL(QUrl(QStringLiteral("pandello://session?sid=123456789/cr=1")));
    MessagePrompt::setAnswerer({});

    const QString bin = controller->getConfigurationManager().getBinDir();
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0x2E, 0x5B, 0x94));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Welcome, please wait"));
    painter.end();
    QDir().mkpath(bin);
    picture.save(bin + QStringLiteral("/wl_lounge.bin"), "PNG");
    // The picture's address is listed with the copy already cached, so the copy shows.
    const QString address = QStringLiteral("http://example.invalid/lounge.png?1:a");
    QFile list(bin + QStringLiteral("/wlurls.txt"));
    if (list.open(QIODevice::WriteOnly))
        list.write("lounge " + address.toLatin1() + "\n");
    list.close();
    WaitingLoungeDialog lounge;
    lounge.setSessionInfo(QStringLiteral("<session><wl_url>%1</wl_url></session>").arg(address));
    lounge.update();
    lounge.show();
    drivershell::runEventsFor(300);
    drivershell::save(lounge, "/tmp/pandello-waiting-lounge-picture.png");
    lounge.hide();

    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("91-app-start-parameters", run);

} // namespace
