// The main window's hooks and window flags, the busy overlay asked for from any thread and the
// tray's notices.
#include "tests/support/eventloop.h"
#include "tests/support/fakepanel.h"
#include "tests/support/logcapture.h"
#include "tests/support/overlayonscreen.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/traymanager.h"
#include "ui/shell/waitingdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Fixture for the shell tests. Each test takes MainWindow::Instance() anew, so TearDown must clear
// the static overlay lookup and window hooks and delete the shared window; otherwise a test's
// lambdas, which capture its locals, would outlive it and reach the next test.
class ShellTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Cleared first, so that no guard built while the window is torn down finds an overlay of
        // a finished test.
        WaitingDialogPrivate::setOverlayLookup({});
        MainWindow::setHooks({});
        MainWindow::Delete();
    }
    // The overlay's show delay on the test's clock: `ms` pass, then the delay is looked at, as
    // its timer would.
    void pass(WaitingDialog& overlay, qint64 ms) {
        // Events run before the clock moves, so a showDialog or hideDialog posted from a worker
        // thread has reached the overlay before its delay is checked.
        runEventsFor(20);
        // Only this line moves the test clock: passing SHOW_DELAY_MS - 1 and then 1 lands exactly
        // on the delay, with no real waiting.
        nowMs += ms;
        // Called directly instead of waiting for the overlay's own timer, so the outcome depends
        // only on nowMs.
        overlay.checkDelay();
    }
    // Atomic because testClock may be read on a worker thread, for example when showDialog runs
    // there, while the test thread writes it.
    std::atomic<qint64> nowMs{0};
    // Handed to each overlay by setClock; it reads nowMs at each call, so later changes made by
    // pass() are seen.
    std::function<qint64()> testClock = [this] { return nowMs.load(); };
};


TEST_F(ShellTest, PanelsComeFromTheHookAndExitRunsTheProgramsQuit) {
    int exits = 0;
    QSharedPointer<FakePanel> join;
    MainWindow::Hooks hooks;
    // The factory keeps the panel it makes in `join`, so the test can inspect the very object the
    // window registered.
    hooks.panelFactories[Panel::PanelID::JoinSession] = [&] {
        join = QSharedPointer<FakePanel>::create(Panel::PanelID::JoinSession, "Join", 120, 24);
        return join;
    };
    // Counts calls, so the test can tell the Exit action and closing the window apart from a real
    // quit.
    hooks.exit = [&] { ++exits; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    // Called twice on purpose: the count of two below shows that the second call builds no second
    // set of panels.
    window->initMainWindow();
    window->initMainWindow();
    ASSERT_TRUE(join);
    // The join panel and the window's own company-logo panel.
    EXPECT_EQ(window->getPanelsManager()->getPanels().size(), 2);

    // Showing the panel must also show its widget; hiding all panels must hide both again, as the
    // four checks that follow trace.
    window->showJoinSessionPanel();
    EXPECT_TRUE(join->isVisible());
    ASSERT_TRUE(join->getWidget());
    EXPECT_FALSE(join->getWidget()->isHidden());
    window->hideAllPanels();
    EXPECT_FALSE(join->isVisible());
    EXPECT_TRUE(join->getWidget()->isHidden());

    // Found by its object name and triggered like a menu click; the exit hook runs once, so exits
    // goes from 0 to 1.
    window->findChild<QAction*>(QStringLiteral("m_actionExit"))->trigger();
    EXPECT_EQ(exits, 1);
    // Without a tray to bring it back, closing the window quits too.
    window->show();
    window->close();
    EXPECT_EQ(exits, 2);
    // The voice panel is not part of the program: nothing to build.
    window->initAudioPanel();
}

// QWidget::setWindowFlags hides a shown window, so after each flag change the test checks the
// window is visible again and has kept its size.
TEST_F(ShellTest, WindowFlagsChangeWithoutLosingVisibilityOrPlace) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->move(100, 120);
    window->show();
    // The window's size is fixed to its panels; the flags keep it.
    const QSize size = window->geometry().size();
    // Stays-on-top is set, and then removed at the end, to show that both directions reach the
    // window's flags.
    window->setMainWndAlwaysOnTop(true);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    // Turning the tray option on also changes how the window behaves, and it must not hide the
    // window or resize it.
    window->setShowInSystemTrayEnabled(true);
    EXPECT_TRUE(window->isShowInSystemTrayEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry().size(), size);
    window->setMainWndAlwaysOnTop(false);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // With the stays-on-top flag gone, the window no longer counts as overlapped.
    EXPECT_FALSE(window->isOverlapped());
}

// A request made on a thread other than the GUI thread must still show the overlay, but only once
// the show delay has passed on the test clock.
TEST_F(ShellTest, OverlayAskedForOnAWorkerThreadShowsAfterItsDelay) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->show();
    WaitingDialog overlay(window->centralWidget());
    overlay.setClock(testClock);
    // Tag "exit" marks who asked; only a hideDialog with that same tag releases the overlay later.
    std::thread worker([&] { overlay.showDialog(QStringLiteral("Exiting..."), QStringLiteral("exit")); });
    worker.join();
    // At SHOW_DELAY_MS - 1 ms the overlay stays hidden, and one more ms makes it show: the delay
    // counts as reached when the time equals it.
    pass(overlay, WaitingDialog::SHOW_DELAY_MS - 1);
    EXPECT_FALSE(overlay.isVisible());
    pass(overlay, 1);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.text(), QStringLiteral("Exiting..."));
    // The overlay covers the whole central widget of its parent.
    EXPECT_EQ(overlay.geometry(), window->centralWidget()->rect());

    // Only the one who asked releases it.
    overlay.hideDialog(QStringLiteral("somebody else"));
    // The wrong tag is ignored: after the events run the overlay is still up.
    runEventsFor(50);
    EXPECT_TRUE(overlay.isVisible());
    // Released from a worker with the right tag; the hide only takes effect once the GUI thread
    // has run its events.
    std::thread releaser([&] { overlay.hideDialog(QStringLiteral("exit")); });
    releaser.join();
    runEventsFor(50);
    EXPECT_FALSE(overlay.isVisible());
}

// The exit hides every panel before its overlay shows: the window opens below its toolbar for
// the overlay and its text, keeps the overlay above a panel made meanwhile, and closes again when
// the wait ends.
TEST_F(ShellTest, WithEveryPanelHiddenTheOverlayAndItsTextAreOnScreen) {
    // Two factories: the join panel is shown and then hidden before the wait, and the settings
    // panel is shown while the overlay is already up.
    QSharedPointer<FakePanel> join;
    QSharedPointer<FakePanel> settings;
    MainWindow::Hooks hooks;
    hooks.panelFactories[Panel::PanelID::JoinSession] = [&] {
        join = QSharedPointer<FakePanel>::create(Panel::PanelID::JoinSession, "Join", 120, 24);
        return join;
    };
    hooks.panelFactories[Panel::PanelID::Settings] = [&] {
        settings = QSharedPointer<FakePanel>::create(Panel::PanelID::Settings, "Settings", 60, 24);
        return settings;
    };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->show();
    window->showJoinSessionPanel();
    // All panels are hidden, as the exit does; the window's height at that point is kept as `bare`
    // so the test can check it is restored later.
    window->hideAllPanels();
    runEventsFor(20);
    const int bare = window->height();

    WaitingDialog overlay(window->centralWidget());
    overlay.setClock(testClock);
    // A translatable text with a context, rather than a fixed one; with no translator installed it
    // shows its source text.
    overlay.showDialog(WaitingText::translatable("AppExitThread", "Exiting..."),
                       QStringLiteral("AppExitThread::run"));
    pass(overlay, WaitingDialog::SHOW_DELAY_MS);
    runEventsFor(20);
    // overlayOnScreen checks, on the window, that the overlay and the given text can be seen after
    // the delay.
    EXPECT_TRUE(overlayOnScreen(*window, overlay, QStringLiteral("Exiting...")));
    EXPECT_EQ(overlay.geometry(), window->centralWidget()->rect());

    // initMainWindow built the settings panel through its factory, so `settings` is set here.
    ASSERT_TRUE(settings);
    settings->showPanel();
    runEventsFor(20);
    // A panel shown while the wait goes on must not cover the overlay.
    EXPECT_TRUE(overlayOnScreen(*window, overlay, QStringLiteral("Exiting...")));
    settings->hidePanel();

    overlay.hideDialog(QStringLiteral("AppExitThread::run"));
    runEventsFor(20);
    EXPECT_FALSE(overlay.isVisible());
    // Once the overlay is released, the window shrinks back to the height it had with all panels
    // hidden.
    EXPECT_EQ(window->height(), bare);
}

TEST_F(ShellTest, NestedWaitsOfOneTagKeepTheOuterOverlay) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->show();
    WaitingDialog overlay(window->centralWidget());
    overlay.setClock(testClock);
    // With this lookup, each WaitingDialogPrivate guard finds this overlay; without it a guard
    // only logs (see GuardWithoutAnOverlayOnlyLogs).
    WaitingDialogPrivate::setOverlayLookup([&] { return &overlay; });
    // The outer guard adds one pending request with tag "worker"; the delay then makes it show.
    auto outer = std::make_unique<WaitingDialogPrivate>(QStringLiteral("Connecting..."),
                                                        QStringLiteral("worker"));
    pass(overlay, WaitingDialog::SHOW_DELAY_MS);
    ASSERT_TRUE(overlay.isVisible());
    {
        // The newest text shows; releasing it goes back to the outer one and keeps the frame.
        std::thread inner([] {
            // A guard made and destroyed inside the thread: it adds one request and removes one,
            // so the count stays at 1.
            WaitingDialogPrivate guard(QStringLiteral("Checking proxy..."), QStringLiteral("worker"));
        });
        inner.join();
        // Count goes from 1 to 2; the newest text replaces the label's text.
        overlay.showDialog(QStringLiteral("Joining session..."), QStringLiteral("worker"));
        runEventsFor(50);
        EXPECT_EQ(overlay.text(), QStringLiteral("Joining session..."));
        EXPECT_EQ(overlay.findChild<QLabel*>(QStringLiteral("m_lblWaitingText"))->text(),
                  QStringLiteral("Joining session..."));
        // Count goes from 2 back to 1: each release of a tag removes one entry, not all entries of
        // the tag, so the outer wait survives.
        overlay.hideDialog(QStringLiteral("worker"));
        runEventsFor(50);
    }
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.pendingCount(), 1);
    // The label falls back to the text of the request still pending.
    EXPECT_EQ(overlay.findChild<QLabel*>(QStringLiteral("m_lblWaitingText"))->text(),
              QStringLiteral("Connecting..."));
    // Releasing the last request, 1 to 0, hides the overlay.
    outer.reset();
    runEventsFor(50);
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(overlay.pendingCount(), 0);
}

// A language file giving the overlay's texts in German.
class GermanWaits : public QTranslator {
public:
    // Answers only for the context and the two source texts below; an empty result makes Qt keep
    // the source text, which is how "Joining session..." given as fixed text stays English.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Vesk") != 0)
            return {};
        if (qstrcmp(source, "Detecting connection...") == 0)
            return QStringLiteral("Verbindung wird erkannt...");
        if (qstrcmp(source, "Joining session...") == 0)
            return QStringLiteral("Beitritt zur Sitzung...");
        return {};
    }
    // A QTranslator with no file loaded reports itself empty; returning false marks this one as
    // holding texts.
    bool isEmpty() const override { return false; }
};

// A wait that began before the language applied shows in that language, and the text on the
// screen follows a later change; a text given as it is stays as it is.
TEST_F(ShellTest, TheOverlaysTextFollowsTheLanguageBeforeAndWhileItShows) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->show();
    WaitingDialog overlay(window->centralWidget());
    overlay.setClock(testClock);
    WaitingDialogPrivate::setOverlayLookup([&] { return &overlay; });
    // The label is read directly, to check what the screen shows and not only overlay.text().
    const QLabel* label = overlay.findChild<QLabel*>(QStringLiteral("m_lblWaitingText"));
    LogCapture log;
    std::unique_ptr<WaitingDialogPrivate> detecting;
    std::thread worker([&] {
        // Created on the worker thread and destroyed later on the test thread by
        // detecting.reset().
        detecting = std::make_unique<WaitingDialogPrivate>(
            WaitingText::translatable("Vesk", "Detecting connection..."), QStringLiteral("a"));
    });
    worker.join();
    // Ten ms is below the delay, so the overlay is hidden yet, but its label already holds the
    // English text.
    pass(overlay, 10);
    EXPECT_EQ(label->text(), QStringLiteral("Detecting connection..."));

    GermanWaits german;
    QCoreApplication::installTranslator(&german);
    // Installing the translator and passing the delay: once the overlay is visible, the label,
    // text() and the log all give the German text.
    pass(overlay, WaitingDialog::SHOW_DELAY_MS);
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Verbindung wird erkannt..."));
    EXPECT_EQ(overlay.text(), QStringLiteral("Verbindung wird erkannt..."));
    EXPECT_TRUE(log.contains(QStringLiteral("WaitingDialog: Text: Verbindung wird erkannt...")));

    {
        // A fixed text with another tag shows over the translated one and is not translated, even
        // though a German entry for it exists.
        WaitingDialogPrivate fixed(QStringLiteral("Joining session..."), QStringLiteral("b"));
        pass(overlay, 10);
        EXPECT_EQ(label->text(), QStringLiteral("Joining session..."));
    }
    // With the fixed guard gone, the label returns to the translated text of request "a".
    pass(overlay, 10);
    EXPECT_EQ(label->text(), QStringLiteral("Verbindung wird erkannt..."));

    // Removing the translator turns the label back to the source text while the overlay stays up.
    QCoreApplication::removeTranslator(&german);
    runEventsFor(50);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Detecting connection..."));
    detecting.reset();
    runEventsFor(50);
    EXPECT_FALSE(overlay.isVisible());
}

TEST_F(ShellTest, AGuardOutlivingItsOverlayLeavesItAlone) {
    // A join still running on the worker when the main window goes: the guard's lookup may
    // still hand it the overlay the GUI thread has just destroyed.
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    // Allocated with new so the test can destroy the overlay while a guard still counts it as
    // pending.
    auto* overlay = new WaitingDialog(window->centralWidget());
    // A copy of the pointer that stays set after the delete, so the lookup goes on returning the
    // destroyed overlay.
    WaitingDialog* stale = overlay;
    WaitingDialogPrivate::setOverlayLookup([&] { return stale; });
    auto guard = std::make_unique<WaitingDialogPrivate>(QStringLiteral("Joining session..."),
                                                        QStringLiteral("worker"));
    // The guard has registered with the overlay before it is destroyed.
    EXPECT_EQ(overlay->pendingCount(), 1);
    delete overlay;
    // The test has no checks after the delete: it passes when the guard's release on a worker and
    // a new guard there both complete while the lookup names the destroyed overlay.
    std::thread worker([&] { guard.reset(); });
    worker.join();
    std::thread late([] {
        WaitingDialogPrivate again(QStringLiteral("Leaving..."), QStringLiteral("worker"));
    });
    late.join();
    // Cleared here, while `stale`, which the lookup captures by reference, still exists.
    WaitingDialogPrivate::setOverlayLookup({});
}

// A new request after a release starts its own delay: time spent before the release does not count
// toward it.
TEST_F(ShellTest, AnOverlayAskedAgainAfterItsReleaseWaitsItsSecondAgain) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->show();
    WaitingDialog overlay(window->centralWidget());
    overlay.setClock(testClock);
    overlay.showDialog(QStringLiteral("One"), QStringLiteral("a"));
    // Half the delay, D/2, passes for "One", which is then released before it could show.
    pass(overlay, WaitingDialog::SHOW_DELAY_MS / 2);
    overlay.hideDialog(QStringLiteral("a"));
    overlay.showDialog(QStringLiteral("Two"), QStringLiteral("b"));
    // Since "Two" was asked, D/2 + 100 ms have passed (D + 100 since "One"), and the overlay is
    // still hidden.
    pass(overlay, WaitingDialog::SHOW_DELAY_MS / 2 + 100);
    EXPECT_FALSE(overlay.isVisible());
    // Another D/2 - 100 ms makes the time since "Two" reach the delay, and the overlay shows.
    pass(overlay, WaitingDialog::SHOW_DELAY_MS / 2 - 100);
    EXPECT_TRUE(overlay.isVisible());
}

TEST_F(ShellTest, ShortWaitsNeverShowTheOverlay) {
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->show();
    WaitingDialog overlay(window->centralWidget());
    overlay.setClock(testClock);
    WaitingDialogPrivate::setOverlayLookup([&] { return &overlay; });
    LogCapture log;
    {
        // The guard lives for SHOW_DELAY_MS - 1 ms, one short of the delay.
        WaitingDialogPrivate guard(QStringLiteral("Working"), QStringLiteral("test"));
        pass(overlay, WaitingDialog::SHOW_DELAY_MS - 1);
    }
    // A full delay more passes after the release, and the overlay still never shows: a released
    // request leaves nothing to show.
    pass(overlay, WaitingDialog::SHOW_DELAY_MS);
    EXPECT_FALSE(overlay.isVisible());
    // Each of the guard's two events is logged exactly once, with its text and its sender tag.
    EXPECT_EQ(log.count(QStringLiteral("WaitingDialogPrivate: Show, Text: Working, Sender test")), 1);
    EXPECT_EQ(log.count(QStringLiteral("WaitingDialogPrivate: Hide, Text: Working, Sender test")), 1);
}

TEST_F(ShellTest, GuardWithoutAnOverlayOnlyLogs) {
    LogCapture log;
    { WaitingDialogPrivate guard(QStringLiteral("Working"), QStringLiteral("test")); }
    // TearDown has cleared the lookup, so the guard finds no overlay: one guard's whole life gives
    // exactly two debug lines and nothing else.
    EXPECT_EQ(log.messages(LOG_LEVEL_DEBUG).size(), 2);
}

TEST(TrayManagerNotices, NoticesFromAnyThreadAreLoggedAndShownOnTheGuiThread) {
    LogCapture log;
    // TrayManager is used alone here, with no main window and no hooks.
    TrayManager tray;
    QList<QThread*> shownOn;
    QObject::connect(&tray, &TrayManager::notificatorShown, &tray,
                     [&](const QString&) { shownOn.append(QThread::currentThread()); });
    // Notices go to the desktop, with or without an icon.
    tray.showNotificator(QStringLiteral("early"));
    // The signal is delivered through the event loop, so the count is checked only after the
    // events run.
    runEventsFor(20);
    EXPECT_EQ(shownOn.size(), 1);
    shownOn.clear();

    // Creating the tray icon after the first notice shows that the icon is not needed for a
    // notice.
    tray.createTrayManager();
    ASSERT_TRUE(tray.hasTrayIcon());
    int exits = 0;
    tray.setExitHandler([&] { ++exits; });
    std::thread worker([&] { tray.showNotificator(QStringLiteral("from a worker")); });
    worker.join();
    // An empty notice: it is neither shown nor logged, as the single delivery and the two log
    // lines below show.
    tray.showNotificator(QString());
    // Nothing arrives before the events run, even for the worker's notice: delivery always goes
    // through the GUI thread's event queue.
    EXPECT_TRUE(shownOn.isEmpty());
    runEventsFor(20);
    ASSERT_EQ(shownOn.size(), 1);
    // The slot runs on the test's thread, which is the GUI thread, not on the worker that asked.
    EXPECT_EQ(shownOn[0], QThread::currentThread());
    EXPECT_EQ(log.messages(LOG_LEVEL_INFO),
              (QStringList{QStringLiteral("TrayManager::showNotificator: early"),
                           QStringLiteral("TrayManager::showNotificator: from a worker")}));

    // The exit entry of the icon's context menu is found by its object name and calls the handler
    // set above.
    QMenu* menu = tray.trayIcon()->contextMenu();
    ASSERT_TRUE(menu);
    QAction* exit = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == QStringLiteral("m_actionTrayExit"))
            exit = action;
    ASSERT_TRUE(exit);
    exit->trigger();
    EXPECT_EQ(exits, 1);
}

} // namespace
