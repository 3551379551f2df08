// Renders the main window's panel framework with two fake panels, one of them rolled up, the
// help balloon of the other and then the busy overlay over both, then the lower one alone once
// the upper one closed, to PNG files under /tmp.
#include "tests/support/eventloop.h"
#include "app/application/application.h"
#include "resources/resources.h"
#include "tests/support/fakepanel.h"
#include "tools/driver/driverstep.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/waitingdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>

#include <cstdio>

namespace {

// The window and its balloon as they stand on the desktop.
void saveScene(MainWindow& window, QWidget* balloon, const char* path) {
    QRect area = window.geometry();
    if (balloon && balloon->isVisible())
        area |= balloon->geometry();
    QImage scene(area.size() + QSize(16, 16), QImage::Format_ARGB32);
    scene.fill(QColor(0x3b, 0x4a, 0x5a));
    QPainter painter(&scene);
    const QPoint origin = area.topLeft() - QPoint(8, 8);
    painter.drawPixmap(window.geometry().topLeft() - origin, window.grab());
    if (balloon && balloon->isVisible())
        painter.drawPixmap(balloon->geometry().topLeft() - origin, balloon->grab());
    painter.end();
    const bool saved = scene.save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

void run() {
    Resources::init();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    const QString savedSheet = qApp->styleSheet();
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));

    using ID = Panel::PanelID;
    auto chat = QSharedPointer<FakePanel>::create(ID::Chat, QStringLiteral("Chat"), 110, 24,
                                                  QStringLiteral("chat"));
    chat->balloonKey = QStringLiteral("SHOW_SESSION_INFO");
    auto files = QSharedPointer<FakePanel>::create(ID::FileTransfer, QStringLiteral("File transfer"),
                                                   110, 24, QStringLiteral("file_transfer"));
    auto keys = QSharedPointer<FakePanel>::create(ID::RemoteKeyboard, QStringLiteral("Keys"), 80,
                                                  24, QStringLiteral("remote_keyboard"));
    MainWindow::Hooks hooks;
    hooks.panelFactories[ID::Chat] = [&] { return chat; };
    hooks.panelFactories[ID::FileTransfer] = [&] { return files; };
    hooks.panelFactories[ID::RemoteKeyboard] = [&] { return keys; };
    // In a session, so that the panels stay side by side.
    hooks.isSessionRunning = [] { return true; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->move(40, 40);
    window->show();
    files->showPanel();
    files->rollUpPanel();
    chat->showPanel();
    runEventsFor(200);
    saveScene(*window, chat->getPanelBaloonTooltip(), "/tmp/pandello-shell-panels.png");

    // Owned by the central widget, as the controller's is.
    auto* overlay = new WaitingDialog(window->centralWidget());
    overlay->showDialog(WaitingText::translatable("SessionWorkerThread", "Joining session..."),
                        QStringLiteral("driver"));
    runEventsFor(WaitingDialog::SHOW_DELAY_MS + 200);
    saveScene(*window, chat->getPanelBaloonTooltip(), "/tmp/pandello-shell-busy.png");
    overlay->hideDialog(QStringLiteral("driver"));

    // The panel above closes: the chat panel moves up, and its balloon with it.
    files->hidePanel();
    runEventsFor(200);
    saveScene(*window, chat->getPanelBaloonTooltip(), "/tmp/pandello-shell-panel-above-closed.png");

    window.clear();
    MainWindow::setHooks({});
    MainWindow::Delete();
    qApp->setStyleSheet(savedSheet);
}

DriverStep step("91-shell-main-window", run);

} // namespace
