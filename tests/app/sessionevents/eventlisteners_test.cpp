#include "app/controller/vesk.h"
#include "app/sessionevents/eventlisteners.h"
#include "platform/fakes/fakeinputinjector.h"
#include "presenter/providercommunicator.h"
#include "presenter/remotecontrolplayer.h"
#include "tests/config/configtestsupport.h"
#include "tests/presenter/controlrecords.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "tests/support/viewerfixture.h"
#include "ui/shell/mainwindow.h"
#include "viewer/viewercommunicator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

TEST(ProviderEventListener, ARelayThreadsClickReachesThePresenterThroughTheController) {
    TempHome home;
    QSharedPointer<Vesk> controller = Vesk::Instance();
    ProviderCommunicator& communicator = controller->getProviderCommunicator();
    // A listener of its own, which knows no communicator: the click reaches the presenter through
    // the controller or not at all.
    ProviderEventListener listener;
    communicator.setListener(&listener);

    std::thread relay([&] {
        listener.onPassGUIEvent(
            1, QSharedPointer<QObject>(new ViewerClickInfo(30, 40, 9, QStringLiteral("Ann"))));
    });
    relay.join();
    EXPECT_EQ(communicator.controlChannel().pointerWorker()->pointerCount(), 0)
        << "nothing happens off the GUI thread";
    EXPECT_TRUE(serveEventsUntil(
        [&] { return communicator.controlChannel().pointerWorker()->pointerCount() == 1; }));
    communicator.controlChannel().pointerWorker()->killAllPointers();
    QCoreApplication::processEvents();
    communicator.setListener(&g_nullProviderEventListener);
    controller.clear();
    Vesk::Delete();
    MainWindow::Delete();
}

TEST(ProviderEventListener, ARemoteClickWhereTheControllersCurtainSaysNoIsNotPlayed) {
    TempHome home;
    QSharedPointer<Vesk> controller = Vesk::Instance();
    ProviderCommunicator& communicator = controller->getProviderCommunicator();
    communicator.setListener(&g_providerEventListener);
    std::mutex askedLock;
    std::vector<QPoint> asked;
    // A curtain that keeps the left part of the screen away from the viewers' hands.
    controller->getCurtainManager().setHitTestForTests([&](int x, int y) {
        std::lock_guard<std::mutex> hold(askedLock);
        asked.emplace_back(x, y);
        return x < 100 ? 0 : 1;
    });
    // A player on this test's input, asking the presenter's control channel as the channel's own
    // player does for every click and key.
    auto injector = std::make_unique<platform::FakeInputInjector>();
    platform::FakeInputInjector* played = injector.get();
    RemoteControlPlayer player(std::move(injector), [](int x, int y) { return QPoint(x, y); });
    player.setListener(&communicator.controlChannel());

    std::thread relay([&] {
        player.playEvents(batchOf({at(ControlEvent::WM_LBUTTONDOWN, 30, 40),
                                   at(ControlEvent::WM_LBUTTONUP, 30, 40),
                                   at(ControlEvent::WM_LBUTTONDOWN, 300, 40),
                                   at(ControlEvent::WM_LBUTTONUP, 300, 40)}),
                          100);
    });
    relay.join();
    EXPECT_EQ(played->log(), (std::vector<QString>{QStringLiteral("button left down 300,40 x1"),
                                                   QStringLiteral("button left up 300,40 x1")}));
    {
        std::lock_guard<std::mutex> hold(askedLock);
        EXPECT_EQ(asked, (std::vector<QPoint>{{30, 40}, {30, 40}, {300, 40}, {300, 40}}));
    }

    // The curtain's own answer lets every point through.
    controller->getCurtainManager().setHitTestForTests({});
    played->clear();
    player.playEvents(batchOf({at(ControlEvent::WM_LBUTTONDOWN, 30, 40)}), 100);
    EXPECT_EQ(played->log(), std::vector<QString>{QStringLiteral("button left down 30,40 x1")});

    player.setListener(nullptr);
    communicator.setListener(&g_nullProviderEventListener);
    controller.clear();
    Vesk::Delete();
    MainWindow::Delete();
}

// ---- The viewer's listener ----

TEST(ViewerEventListener, RemoteControlNoticesAreLoggedAndReachTheViewerWindow) {
    LogCapture log;
    ViewerCommunicator communicator;
    viewertest::StandaloneViewer window;
    ViewerEventListener listener;
    communicator.setView(&window);
    communicator.setEventListener(&listener);

    std::thread relay([&] { listener.onRemoteControlStarted(); });
    relay.join();
    EXPECT_FALSE(window.isRemoteMouseDisplayEnabled()) << "the viewer's own pointer is drawn";
    EXPECT_TRUE(log.contains(QStringLiteral("You have remote keyboard and mouse control.")));
    listener.onRemoteControlStopped();
    EXPECT_TRUE(window.isRemoteMouseDisplayEnabled());
    EXPECT_TRUE(log.contains(QStringLiteral("Remote keyboard and mouse control has been disabled.")));
    window.communicator = nullptr;
}

TEST(ViewerEventListener, TheTrayCallsStillQueuedAtTheControllersDeletionLetItGo) {
    // A tray call queued for the controller must not keep it alive past its deletion: the call
    // would end it later, in the middle of whatever came next (taking the process-wide proxy
    // settings of a newer controller with it), or with the application's last events, under the
    // lock of the event list its widgets need on their way out, and the program would hang at exit.
    TempHome home;
    QPointer<Vesk> controller(Vesk::Instance().data());
    ViewerEventListener listener;
    std::thread relay([&] {
        listener.onRemoteControlStarted();
        listener.onRemoteControlStopped();
    });
    relay.join();
    Vesk::Delete();
    EXPECT_TRUE(controller.isNull()) << "the queued tray calls kept the controller";
    QCoreApplication::processEvents();
    Vesk::Delete();
    MainWindow::Delete();
}

TEST(ViewerEventListener, ClosingTheViewerWindowAsksOnTheGuiThreadAfterTheCloseEvent) {
    ViewerCommunicator communicator;
    viewertest::StandaloneViewer window;
    ViewerEventListener listener;
    communicator.setView(&window);
    communicator.setEventListener(&listener);
    int asked = 0;
    bool onGuiThread = false;
    listener.setConfirmCloseHandler([&] {
        ++asked;
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, 0) << "asked once the close event has returned";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(serveEventsUntil([&] { return asked == 1; }));
    EXPECT_TRUE(onGuiThread);
    listener.setConfirmCloseHandler(nullptr);
    window.communicator = nullptr;
}

TEST(ViewerEventListener, DroppedFilesAreKeptInOrderUntilTaken) {
    ViewerEventListener listener;
    QSignalSpy heard(&listener, &ViewerEventListener::filesDropped);
    Array<QString, int> first, second;
    first.append(QStringLiteral("/tmp/a.txt"));
    first.append(QStringLiteral("/tmp/b.txt"));
    second.append(QStringLiteral("/tmp/c.txt"));
    listener.onFilesDropped(first);
    listener.onFilesDropped(second);
    EXPECT_EQ(heard.count(), 2);
    EXPECT_EQ(heard.at(1).at(0).toStringList(), QStringList{"/tmp/c.txt"});
    EXPECT_EQ(listener.takeDroppedFiles(),
              QStringList({"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"}));
    EXPECT_TRUE(listener.takeDroppedFiles().isEmpty());
}
