// The main window's hooks and window flags, the busy overlay asked for from any thread and the
// tray's notices.
#include "tests/support/logcapture.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/traymanager.h"
#include "ui/shell/waitingdialog.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ShellTest : public ::testing::Test {
protected:
    void TearDown() override {
        WaitingDialogPrivate::setOverlayLookup({});
        MainWindow::setHooks({});
        MainWindow::Delete();
    }
};

class PlainPanel : public Panel {
public:
    PanelID getID() override { return PanelID::JoinSession; }
    IPanelWidget* getWidget() override { return widget; }
    IPanelWidget* createWidget(QWidget* parent) override {
        if (!widget)
            widget = new IPanelWidget(parent);
        return widget;
    }
    IPanelWidget* widget = nullptr;
};

TEST_F(ShellTest, PanelsComeFromTheHookAndExitRunsTheProgramsQuit) {
    int exits = 0;
    QSharedPointer<PlainPanel> join;
    MainWindow::Hooks hooks;
    hooks.buildPanels = [&](MainWindow& window) {
        join = QSharedPointer<PlainPanel>::create();
        window.registerPanel(join);
    };
    hooks.exit = [&] { ++exits; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->initMainWindow();
    ASSERT_TRUE(join);
    EXPECT_EQ(window->getPanelsManager()->getPanels().size(), 1);

    window->showJoinSessionPanel();
    EXPECT_TRUE(join->isVisible());
    ASSERT_TRUE(join->widget);
    EXPECT_FALSE(join->widget->isHidden());
    window->hideAllPanels();
    EXPECT_FALSE(join->isVisible());
    EXPECT_TRUE(join->widget->isHidden());

    window->findChild<QAction*>(QStringLiteral("m_actionExit"))->trigger();
    EXPECT_EQ(exits, 1);
    // Without a tray to bring it back, closing the window quits too.
    window->show();
    window->close();
    EXPECT_EQ(exits, 2);
    // The voice panel is not part of the program: nothing to build.
    window->initAudioPanel();
}

TEST_F(ShellTest, WindowFlagsChangeWithoutLosingVisibilityOrPlace) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->setGeometry(100, 120, 400, 300);
    window->show();
    window->setMainWndAlwaysOnTop(true);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    window->setShowInSystemTrayEnabled(true);
    EXPECT_TRUE(window->isShowInSystemTrayEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry().size(), QSize(400, 300));
    window->setMainWndAlwaysOnTop(false);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window->isOverlapped());
}

TEST_F(ShellTest, OverlayAskedForOnAWorkerThreadShowsAfterItsDelay) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->show();
    WaitingDialog overlay(window->centralWidget());
    std::thread worker([&] { overlay.showDialog(QStringLiteral("Exiting..."), QStringLiteral("exit")); });
    worker.join();
    runEventsFor(WaitingDialog::SHOW_DELAY_MS / 2);
    EXPECT_FALSE(overlay.isVisible());
    runEventsFor(WaitingDialog::SHOW_DELAY_MS);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.text(), QStringLiteral("Exiting..."));
    EXPECT_EQ(overlay.geometry(), window->centralWidget()->rect());

    // Only the one who asked releases it.
    overlay.hideDialog(QStringLiteral("somebody else"));
    runEventsFor(50);
    EXPECT_TRUE(overlay.isVisible());
    std::thread releaser([&] { overlay.hideDialog(QStringLiteral("exit")); });
    releaser.join();
    runEventsFor(50);
    EXPECT_FALSE(overlay.isVisible());
}

TEST_F(ShellTest, ShortWaitsNeverShowTheOverlay) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->show();
    WaitingDialog overlay(window->centralWidget());
    WaitingDialogPrivate::setOverlayLookup([&] { return &overlay; });
    LogCapture log;
    {
        WaitingDialogPrivate guard(QStringLiteral("Working"), QStringLiteral("test"));
        runEventsFor(100);
    }
    runEventsFor(WaitingDialog::SHOW_DELAY_MS + 200);
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(log.count(QStringLiteral("WaitingDialogPrivate: Show, Text: Working, Sender test")), 1);
    EXPECT_EQ(log.count(QStringLiteral("WaitingDialogPrivate: Hide, Text: Working, Sender test")), 1);
}

TEST_F(ShellTest, GuardWithoutAnOverlayOnlyLogs) {
    LogCapture log;
    { WaitingDialogPrivate guard(QStringLiteral("Working"), QStringLiteral("test")); }
    EXPECT_EQ(log.messages(LOG_LEVEL_DEBUG).size(), 2);
}

TEST(TrayManagerNotices, NoticesFromAnyThreadAreLoggedAndShownOnTheGuiThread) {
    LogCapture log;
    TrayManager tray;
    QList<QThread*> shownOn;
    QObject::connect(&tray, &TrayManager::notificatorShown, &tray,
                     [&](const QString&) { shownOn.append(QThread::currentThread()); });
    // Before the icon exists a notice is only logged.
    tray.showNotificator(QStringLiteral("early"));
    runEventsFor(20);
    EXPECT_TRUE(shownOn.isEmpty());

    tray.createTrayManager();
    ASSERT_TRUE(tray.hasTrayIcon());
    int exits = 0;
    tray.setExitHandler([&] { ++exits; });
    std::thread worker([&] { tray.showNotificator(QStringLiteral("from a worker")); });
    worker.join();
    tray.showNotificator(QString());
    EXPECT_TRUE(shownOn.isEmpty());
    runEventsFor(20);
    ASSERT_EQ(shownOn.size(), 1);
    EXPECT_EQ(shownOn[0], QThread::currentThread());
    EXPECT_EQ(log.messages(LOG_LEVEL_INFO),
              (QStringList{QStringLiteral("TrayManager::showNotificator: early"),
                           QStringLiteral("TrayManager::showNotificator: from a worker")}));

    QMenu* menu = tray.trayIcon()->contextMenu();
    ASSERT_TRUE(menu);
    menu->findChild<QAction*>(QStringLiteral("m_actionTrayExit"))->trigger();
    EXPECT_EQ(exits, 1);
}

} // namespace
