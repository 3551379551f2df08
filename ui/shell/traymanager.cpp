#include "ui/shell/traymanager.h"

#include "runtime/log.h"
#include "ui/shell/mainwindow.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

TrayManager::TrayManager(QObject* parent) : QObject(parent) {}

TrayManager::~TrayManager() = default;

void TrayManager::setExitHandler(std::function<void()> handler) {
    exitHandler = std::move(handler);
}

void TrayManager::createTrayManager() {
    if (tray)
        return;
    menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("m_trayMenu"));
    QAction* exit = menu->addAction(QObject::tr("Exit"));
    exit->setObjectName(QStringLiteral("m_actionTrayExit"));
    connect(exit, &QAction::triggered, this, [this] {
        if (exitHandler)
            exitHandler();
    });
    tray = std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/images/tray/vesk_icon.png")));
    tray->setObjectName(QStringLiteral("m_trayIcon"));
    tray->setToolTip(QObject::tr("Pandello+"));
    tray->setContextMenu(menu.get());
}

void TrayManager::setSessionStateSource(std::function<bool()> sessionRunning) {
    sessionState = std::move(sessionRunning);
}

void TrayManager::setAppropriateIconAndTooltip(bool force) {
    Q_UNUSED(force)
    QMetaObject::invokeMethod(this, "refreshIconAndTooltip", Qt::QueuedConnection);
}

void TrayManager::refreshIconAndTooltip() {
    const bool running = sessionState && sessionState();
    if (tray)
        tray->setToolTip(running ? QObject::tr("Pandello+ - session running")
                                 : QObject::tr("Pandello+"));
    emit iconAndTooltipRefreshed(running);
}

void TrayManager::setTrayVisible(bool visible) {
    if (tray)
        tray->setVisible(visible);
}

void TrayManager::showNotificator(QString text) {
    if (text.isEmpty())
        return;
    logInfo(QStringLiteral("TrayManager::showNotificator: %1").arg(text));
    // The icon belongs to the GUI thread: whoever calls, the notice is shown there.
    QMetaObject::invokeMethod(this, [this, text] { showOnGuiThread(text); }, Qt::QueuedConnection);
}

void TrayManager::showOnGuiThread(const QString& text) {
    if (!tray)
        return;
    tray->showMessage(QObject::tr("Pandello+"), text);
    emit notificatorShown(text);
}

void TrayManager::customizeMenu() {
    // The menu holds the entries of every state; what changes with the state comes with the
    // session menus.
    emit menuCustomized();
}

void TrayManager::onTrayIconClick() {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    if (window->isVisible() && !window->isMinimized())
        window->hideMainWindow();
    else
        window->activateMainWindow();
}
