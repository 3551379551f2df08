// The presenter's in-session controls as a reviewer sees them, written to PNGs under /tmp: a
// shared picture with the pause cover, the back monitor showing it, and the main window with the
// session toolbar (locked and paused), the chat with received lines and the application
// selection whose preview is covered.
#include "app/application.h"
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "tests/support/eventloop.h"
#include "tools/driver/driverstep.h"
#include "ui/session/applicationselectionpanel.h"
#include "ui/session/backmonitordialog.h"
#include "ui/session/chatpanel.h"
#include "ui/session/pausecover.h"
#include "ui/session/sessiontoolbarpanel.h"
#include "ui/shell/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace {

void report(bool saved, const char* path) {
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

// A desktop-like picture: a gradient, a window and some text.
QPixmap sharedPicture(int width, int height) {
    QPixmap picture(width, height);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x2e, 0x5b, 0x94));
    sky.setColorAt(1, QColor(0x9f, 0xc3, 0xe8));
    p.fillRect(picture.rect(), sky);
    p.fillRect(QRect(width / 8, height / 6, width / 2, height / 2), QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(QRect(width / 8, height / 6, width / 2, 18), QColor(0x50, 0x69, 0x8a));
    p.setPen(Qt::black);
    p.drawText(QRect(width / 8 + 8, height / 6 + 24, width / 2 - 16, height / 2 - 32),
               Qt::TextWordWrap, QStringLiteral("Quarterly figures\nRevenue 4.2 M\nCosts 3.1 M"));
    return picture;
}

void run() {
    Resources::init();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    const QString savedSheet = qApp->styleSheet();
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));

    QPixmap covered = sharedPicture(400, 300);
    {
        QPainter painter(&covered);
        paintPauseCover(painter, covered.width(), covered.height());
    }
    report(covered.save(QStringLiteral("/tmp/pandello-pause-cover.png")),
           "/tmp/pandello-pause-cover.png");

    BackMonitorDialog monitor(nullptr);
    monitor.setPreview(sharedPicture(320, 200));
    monitor.onPauseResponseSent();
    monitor.show();
    runEventsFor(200);
    report(monitor.grab().save(QStringLiteral("/tmp/pandello-back-monitor-paused.png")),
           "/tmp/pandello-back-monitor-paused.png");
    monitor.hide();

    using ID = Panel::PanelID;
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    list.addParticipant(QSharedPointer<ParticipantInfo>::create(1, QStringLiteral("Org")));
    list.addParticipant(QSharedPointer<ParticipantInfo>::create(2, QStringLiteral("Ann")));
    list.addParticipant(QSharedPointer<ParticipantInfo>::create(3, QStringLiteral("Bob 2")));
    ChatServices chat;
    chat.ownId = [] { return 1; };
    ChatWidget::setServices(chat);

    auto toolbar = QSharedPointer<SessionToolbarPanel>::create();
    auto chatPanel = QSharedPointer<ChatPanel>::create();
    auto selection = QSharedPointer<ApplicationSelectionPanel>::create();
    MainWindow::Hooks hooks;
    hooks.panelFactories[ID::SessionToolbar] = [&] { return toolbar; };
    hooks.panelFactories[ID::Chat] = [&] { return chatPanel; };
    hooks.panelFactories[ID::ApplicationSelection] = [&] { return selection; };
    hooks.isSessionRunning = [] { return true; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->move(40, 40);
    window->show();
    toolbar->updateLockState(true);
    toolbar->updatePauseState(true);
    toolbar->showPanel();
    selection->showPanel();
    chatPanel->showPanel();
    auto* preview = static_cast<ApplicationSelectionWidget*>(selection->getWidget());
    preview->setPreview(sharedPicture(240, 150));
    preview->onPauseResponseSent();
    ChatWidget* widget = chatPanel->chatWidget();
    widget->displayChatData(QStringLiteral("#cc0000"), QStringLiteral("[Ann] "),
                            QStringLiteral("Can you go back one slide?"));
    widget->displayChatData(QStringLiteral("#008000"), QStringLiteral("[Bob 2 @Org] "),
                            QStringLiteral("The figures are from March."));
    widget->displayChatData(QString(), QString(), QStringLiteral("a text without its header"));
    runEventsFor(300);
    report(window->grab().save(QStringLiteral("/tmp/pandello-session-panels.png")),
           "/tmp/pandello-session-panels.png");

    window.clear();
    MainWindow::setHooks({});
    MainWindow::Delete();
    ChatWidget::setServices({});
    list.clear();
    qApp->setStyleSheet(savedSheet);
}

DriverStep step("92-session-controls", run);

} // namespace
