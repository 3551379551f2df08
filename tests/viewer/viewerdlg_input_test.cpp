// The viewer window's input on a real X server (each test program has an Xvfb of its own, with no
// window manager: the window takes the focus itself before XTest input can reach it). Keys,
// buttons and the wheel come through XTest as a user's would; what the window hands the viewer
// communicator is read back as the remote-control records the control relay would send.
// Drops and the close question need no server and are given to the window directly.
#include "resources/resources.h"
#include "tests/support/serveevents.h"
#include "tests/support/viewerfixture.h"
#include "tests/support/x11client.h"
#include "viewer/nulleventlistener.h"
#include "viewer/viewercommunicator.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hears the window's own news.
class WindowListener : public NullEventListener {
public:
    int closeQuestions = 0;
    QStringList dropped;
    int drops = 0;
    void onConfirmCloseViewer() override { ++closeQuestions; }
    void onFilesDropped(Array<QString, int>& paths) override {
        ++drops;
        for (const QString& path : paths)
            dropped << path;
    }
};

// The window, with the keys that reach its own key handler kept.
class InputViewer : public viewertest::StandaloneViewer {
public:
    QStringList localKeys;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        localKeys << QKeySequence(static_cast<int>(e->modifiers()) | e->key()).toString();
        StandaloneViewer::keyPressEvent(e);
    }
};

// A record as one line: "513 10,20" (mouse), "522 wheel 120", "256 vk65 mods 1" (keys).
QString describe(const ControlEvent& r) {
    const quint32 m = r.message();
    if (m == ControlEvent::WM_MOUSEWHEEL)
        return QStringLiteral("522 wheel %1").arg(static_cast<qint16>(r.keyOrWheel() >> 16));
    if (m >= ControlEvent::WM_MOUSEMOVE && m < ControlEvent::WM_MOUSEWHEEL)
        return QStringLiteral("%1 %2,%3")
            .arg(m)
            .arg(r.positionOrModifiers() & 0xFFFF)
            .arg(r.positionOrModifiers() >> 16);
    return QStringLiteral("%1 vk%2").arg(m).arg(r.keyOrWheel());
}

class ViewerInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        Resources::init();
        communicator.setEventListener(&listener);
        communicator.setView(&viewer);
        ASSERT_TRUE(desktop.isOpen());
    }
    void TearDown() override { viewer.communicator = nullptr; }

    // The window at its place with a screen in the given mode, active and with the focus.
    void showActive(const QRect& geometry, QSize screen, bool fit) {
        viewer.show();  // no screen yet: the placement on show leaves the window alone
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        VideoFrame frame;
        frame.pixels.setCount(screen.width() * screen.height());
        frame.width = screen.width();
        frame.height = screen.height();
        frame.clear(0x336699);
        viewer.onScreenDimension(screen.width(), screen.height());
        viewer.onBoxDecoded(&frame, 0, 0, screen.width(), screen.height());
        viewer.onUpdateBitmap();
        viewer.zoom(fit, -1, -1);
        viewer.setGeometry(geometry);
        ASSERT_TRUE(serveEventsUntil([&] { return viewer.geometry() == geometry; }));
        viewer.activateWindow();
        ASSERT_TRUE(serveEventsUntil(
            [&] { return QGuiApplication::focusWindow() == viewer.windowHandle(); }));
        viewer.setFocus();
    }
    // The pointer to a point of the window, waiting until the window knows it is there.
    void pointAt(int x, int y) {
        const QPoint global = viewer.mapToGlobal(QPoint(x, y));
        desktop.movePointer(global.x(), global.y());
        serveEventsUntil([&] { return QCursor::pos() == global; });
    }
    // Everything queued for the presenter since the last look.
    void take() {
        QQueue<QSharedPointer<ControlEvent>> out;
        communicator.popControlEvents(out, 1 << 20);
        for (const auto& record : out)
            records << describe(*record);
    }
    // Serves events until `n` records were queued; the records.
    QStringList waitRecords(int n) {
        serveEventsUntil([&] {
            take();
            return records.size() >= n;
        }, 20000);
        return records;
    }
    bool waitRecord(const QString& record) {
        return serveEventsUntil([&] {
            take();
            return records.contains(record);
        }, 20000);
    }
    // Without remote control: activates the window and types a probe key until the window
    // hears it, since only then does XTest typing reach it (a window mapped again may still
    // count as the focus window before the server has given it the focus).
    bool ensureKeyboard() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            viewer.activateWindow();
            serveEventsUntil(
                [&] { return QGuiApplication::focusWindow() == viewer.windowHandle(); }, 2000);
            const int heard = viewer.localKeys.count(QStringLiteral("Q"));
            desktop.type({}, QStringLiteral("q"));
            if (serveEventsUntil([&] { return viewer.localKeys.count(QStringLiteral("Q")) > heard; },
                                 1000))
                return true;
        }
        return false;
    }
    bool waitLocalKey(const QString& key) {
        return serveEventsUntil([&] { return viewer.localKeys.contains(key); }, 20000);
    }

    WindowListener listener;
    ViewerCommunicator communicator;
    InputViewer viewer;
    X11Client desktop;
    QStringList records;
};

// ---- Keys ----

TEST_F(ViewerInput, KeysBecomeRecordsOfTheLinuxKeyPathWhileRemoteControlIsOn) {
    communicator.setRemoteControlActive(true);
    showActive(QRect(200, 150, 640, 400), QSize(320, 200), false);
    desktop.type({}, QStringLiteral("a"));
    desktop.type({QStringLiteral("Shift_L")}, QStringLiteral("1"));
    desktop.type({}, QStringLiteral("7"));
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("x"));
    desktop.type({}, QStringLiteral("Super_L"));
    desktop.type({}, QStringLiteral("Left"));
    EXPECT_EQ(waitRecords(16), QStringList({
                                   "256 vk65", "257 vk65",                          // a
                                   "256 vk16", "256 vk49", "257 vk49", "257 vk16",  // Shift+1 = !
                                   "256 vk55", "257 vk55",                          // 7
                                   "256 vk17", "256 vk88", "257 vk88", "257 vk17",  // Ctrl+x
                                   "256 vk91", "257 vk91",                          // Super
                                   "256 vk37", "257 vk37",                          // Left
                               }));
}

TEST_F(ViewerInput, WithoutRemoteControlKeysStayLocal) {
    showActive(QRect(200, 150, 640, 400), QSize(320, 200), false);
    desktop.type({}, QStringLiteral("a"));
    ASSERT_TRUE(waitLocalKey("A"));
    take();
    EXPECT_TRUE(records.isEmpty());
}

TEST_F(ViewerInput, CtrlShortcutsSwitchFullScreenAndZoomLocally) {
    showActive(QRect(200, 150, 640, 400), QSize(1280, 800), true);
    const QRect normal = viewer.geometry();
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("f"));
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.isFullScreen(); }));
    EXPECT_TRUE(viewer.header().isVisible());
    ASSERT_TRUE(ensureKeyboard());
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("f"));
    ASSERT_TRUE(serveEventsUntil([&] { return !viewer.isFullScreen(); }));
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.geometry() == normal; }));

    // Back to normal, the window was shown afresh.
    ASSERT_TRUE(ensureKeyboard());
    EXPECT_TRUE(viewer.isFitMode());
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("g"));
    EXPECT_TRUE(serveEventsUntil([&] { return !viewer.isFitMode(); }));
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("F9"));
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.isFitMode(); }));
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("F11"));
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.isFullScreen(); }));
    take();
    EXPECT_TRUE(records.isEmpty()) << "nothing goes to the presenter";
}

TEST_F(ViewerInput, ShortcutsNeedTheConnectionAndExactlyCtrl) {
    viewer.connected = false;
    showActive(QRect(200, 150, 640, 400), QSize(1280, 800), true);
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("f"));
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("g"));
    ASSERT_TRUE(waitLocalKey("Ctrl+G"));
    viewer.connected = true;
    desktop.type({QStringLiteral("Control_L"), QStringLiteral("Shift_L")}, QStringLiteral("g"));
    desktop.type({}, QStringLiteral("z"));  // the last one: everything before it was handled
    ASSERT_TRUE(waitLocalKey("Z"));
    EXPECT_TRUE(viewer.localKeys.contains("Ctrl+F"));
    EXPECT_TRUE(viewer.localKeys.contains("Ctrl+Shift+G"));
    EXPECT_FALSE(viewer.isFullScreen());
    EXPECT_TRUE(viewer.isFitMode());
}

// Decided: under remote control a Ctrl shortcut goes to the presenter and acts here as well.
TEST_F(ViewerInput, UnderRemoteControlACtrlShortcutIsForwardedAndAlsoActsLocally) {
    communicator.setRemoteControlActive(true);
    showActive(QRect(200, 150, 640, 400), QSize(1280, 800), true);
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("g"));
    EXPECT_EQ(waitRecords(4), QStringList({"256 vk17", "256 vk71", "257 vk71", "257 vk17"}));
    EXPECT_TRUE(serveEventsUntil([&] { return !viewer.isFitMode(); }));
    desktop.type({QStringLiteral("Control_L")}, QStringLiteral("f"));
    EXPECT_EQ(waitRecords(8).mid(4), QStringList({"256 vk17", "256 vk70", "257 vk70", "257 vk17"}));
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.isFullScreen(); }));
}

TEST_F(ViewerInput, AltF4GoesToThePresenterOnlyUnderRemoteControl) {
    communicator.setRemoteControlActive(true);
    showActive(QRect(200, 150, 640, 400), QSize(320, 200), false);
    desktop.type({QStringLiteral("Alt_L")}, QStringLiteral("F4"));
    EXPECT_EQ(waitRecords(4), QStringList({"256 vk18", "256 vk115", "257 vk115", "257 vk18"}));
    EXPECT_FALSE(viewer.localKeys.contains("Alt+F4")) << "the window does not see it";
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(listener.closeQuestions, 0);

    communicator.setRemoteControlActive(false);
    desktop.type({QStringLiteral("Alt_L")}, QStringLiteral("F4"));
    ASSERT_TRUE(waitLocalKey("Alt+F4")) << "an ordinary local key";
    take();
    EXPECT_EQ(records.size(), 4);
    EXPECT_TRUE(viewer.isVisible());
}

TEST_F(ViewerInput, LosingTheFocusReleasesTheHeldModifiersOnThePresentersSide) {
    communicator.setRemoteControlActive(true);
    showActive(QRect(200, 150, 640, 400), QSize(320, 200), false);
    // Ctrl+Shift+A, and the modifiers still held when the user turns to another window.
    desktop.pressKey(QStringLiteral("Control_L"));
    desktop.pressKey(QStringLiteral("Shift_L"));
    desktop.type({}, QStringLiteral("a"));
    ASSERT_EQ(waitRecords(4), QStringList({"256 vk17", "256 vk16", "256 vk65", "257 vk65"}));

    QWidget other;
    other.setGeometry(900, 150, 200, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    ASSERT_TRUE(serveEventsUntil([&] { return QGuiApplication::focusWindow() == other.windowHandle(); }));
    // Control, then Shift, released on the presenter's side while both are still held here.
    EXPECT_EQ(waitRecords(6).mid(4), QStringList({"257 vk17", "257 vk16"}));
    desktop.releaseKey(QStringLiteral("Shift_L"));
    desktop.releaseKey(QStringLiteral("Control_L"));
    serveEventsUntil([] { return QGuiApplication::keyboardModifiers() == Qt::NoModifier; }, 2000);
    take();
    EXPECT_EQ(records.size(), 6) << "the real releases went to the other window";
}

// ---- Mouse ----

TEST_F(ViewerInput, MouseEventsOnThePictureBecomeRecordsAtTheRemotePoint) {
    communicator.setRemoteControlActive(true);
    // One to one, the 320 x 200 screen centred in the window: remote = window - (160, 100).
    showActive(QRect(200, 150, 640, 400), QSize(320, 200), false);
    ASSERT_EQ(viewer.drawOffset(), QPoint(-160, -100));
    // Moves without a button reach the window once the pause timer has seen remote control.
    ASSERT_TRUE(serveEventsUntil([&] { return viewer.testAttribute(Qt::WA_MouseTracking); }));

    pointAt(170, 120);
    ASSERT_TRUE(waitRecord("512 10,20"));
    EXPECT_EQ(QPoint(viewer.localPointer().x, viewer.localPointer().y), QPoint(10, 20));
    desktop.click(1);
    desktop.click(3);
    desktop.click(4);
    ASSERT_TRUE(waitRecord("522 wheel 120"));
    EXPECT_FALSE(viewer.isFitMode()) << "a forwarded right click does not zoom";

    // A point in the margin sends nothing but moves the local tracker.
    pointAt(20, 30);
    EXPECT_TRUE(serveEventsUntil([&] {
        return QPoint(viewer.localPointer().x, viewer.localPointer().y) == QPoint(-140, -70);
    }));
    pointAt(479, 299);
    ASSERT_TRUE(waitRecord("512 319,199"));
    pointAt(480, 299);
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.localPointer().x == 320; }));
    take();
    // Moves may come more than once where the pointer stands; they come from nowhere else.
    QStringList moves, others;
    for (const QString& r : records) {
        if (!r.startsWith("512 "))
            others << r;
        else if (moves.isEmpty() || moves.last() != r)
            moves << r;
    }
    EXPECT_EQ(moves, QStringList({"512 10,20", "512 319,199"})) << records.join(", ").toStdString();
    EXPECT_EQ(others, QStringList({"513 10,20", "514 10,20", "516 10,20", "517 10,20",
                                   "522 wheel 120"}));

    // Control ends: moves without a button no longer reach the window.
    communicator.setRemoteControlActive(false);
    EXPECT_TRUE(serveEventsUntil([&] { return !viewer.testAttribute(Qt::WA_MouseTracking); }));
}

TEST_F(ViewerInput, ARightClickSwapsFitAndOneToOneAroundItsPoint) {
    showActive(QRect(200, 150, 640, 400), QSize(1280, 800), true);
    ASSERT_TRUE(viewer.isFitMode());
    pointAt(160, 100);
    desktop.click(3);
    ASSERT_TRUE(serveEventsUntil([&] { return !viewer.isFitMode(); }));
    // The clicked point, a quarter into the picture each way, stays under the mouse.
    EXPECT_EQ(viewer.horizontalBar()->value(), (1280 - 640) / 4);
    EXPECT_EQ(viewer.verticalBar()->value(), (800 - 400) / 4);
    desktop.click(3);
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.isFitMode(); }));
    take();
    EXPECT_TRUE(records.isEmpty());
    // A release whose press another window took (the whiteboard overlay ending its tool)
    // swaps nothing.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(160, 100), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &release);
    EXPECT_TRUE(viewer.isFitMode());
}

TEST_F(ViewerInput, TheWheelScrollsFifteenPixelsPerNotchInOneToOne) {
    showActive(QRect(200, 150, 640, 400), QSize(1280, 800), false);
    ASSERT_TRUE(viewer.verticalBar()->isVisible());
    viewer.verticalBar()->setValue(100);
    pointAt(300, 200);
    desktop.click(4);
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.verticalBar()->value() == 85; }));
    desktop.click(5);
    desktop.click(5);
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.verticalBar()->value() == 115; }));

    // Forwarded under remote control, and scrolled here as well.
    communicator.setRemoteControlActive(true);
    desktop.click(4);
    EXPECT_EQ(waitRecords(1), QStringList({"522 wheel 120"}));
    EXPECT_TRUE(serveEventsUntil([&] { return viewer.verticalBar()->value() == 100; }));
    communicator.setRemoteControlActive(false);

    // In fit mode the wheel does nothing here.
    viewer.zoom(true, -1, -1);
    viewer.setGeometry(QRect(200, 150, 640, 400));
    const int before = viewer.verticalBar()->value();
    desktop.click(5);
    desktop.type({}, QStringLiteral("z"));
    ASSERT_TRUE(waitLocalKey("Z"));
    EXPECT_EQ(viewer.verticalBar()->value(), before);
    EXPECT_TRUE(viewer.isFitMode());
}

// ---- Drops and closing (no server needed) ----

class ViewerDropsAndClose : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        communicator.setEventListener(&listener);
        communicator.setView(&viewer);
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkdir(QStringLiteral("sub"));
        for (const char* name : {"a.txt", "b.bin"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }
    void TearDown() override { viewer.communicator = nullptr; }

    // A drop whose drag offers these actions (and so proposes the first of copy, move, link);
    // whether the window accepted it.
    bool drop(const QList<QUrl>& urls, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
        QMimeData data;
        data.setUrls(urls);
        // A drop goes to the widget that welcomed the drag.
        QDragEnterEvent enter(QPoint(10, 10), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&viewer, &enter);
        QDropEvent event(QPointF(10, 10), actions, &data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(&viewer, &event);
        return event.isAccepted();
    }
    QUrl local(const QString& name) const { return QUrl::fromLocalFile(folder.filePath(name)); }

    WindowListener listener;
    ViewerCommunicator communicator;
    viewertest::StandaloneViewer viewer;
    QTemporaryDir folder;
};

TEST_F(ViewerDropsAndClose, OnlyExistingRegularFilesAreHandedOnInOrder) {
    EXPECT_TRUE(drop({local("sub"), local("b.bin"), local("gone.txt"),
                      QUrl(QStringLiteral("https://example.org/c.txt")), local("a.txt")}));
    EXPECT_EQ(listener.drops, 1);
    EXPECT_EQ(listener.dropped, QStringList({folder.filePath("b.bin"), folder.filePath("a.txt")}));

    // A folder alone is accepted but hands nothing on.
    EXPECT_TRUE(drop({local("sub")}));
    EXPECT_EQ(listener.drops, 1);
    // A link is no copy or move.
    EXPECT_FALSE(drop({local("a.txt")}, Qt::LinkAction));
    EXPECT_EQ(listener.drops, 1);
    // A move is as good as a copy.
    EXPECT_TRUE(drop({local("a.txt")}, Qt::MoveAction | Qt::LinkAction));
    EXPECT_EQ(listener.drops, 2);
}

TEST_F(ViewerDropsAndClose, OnlyAFileListIsWelcomeAsADrag) {
    QMimeData files;
    files.setUrls({local("a.txt")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(&viewer, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent plain(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    plain.ignore();
    QCoreApplication::sendEvent(&viewer, &plain);
    EXPECT_FALSE(plain.isAccepted());
}

TEST_F(ViewerDropsAndClose, ClosingAsksTheListenerAndNeverClosesTheWindow) {
    viewer.show();
    EXPECT_FALSE(viewer.close());
    EXPECT_EQ(listener.closeQuestions, 1);
    EXPECT_TRUE(viewer.isVisible());
    // Without a connection nobody is asked, and still nothing closes.
    viewer.connected = false;
    EXPECT_FALSE(viewer.close());
    EXPECT_EQ(listener.closeQuestions, 1);
    EXPECT_TRUE(viewer.isVisible());
}

// A double click comes as one event of its own; XTest cannot promise two clicks close enough in
// time on a loaded machine, so it is given to the window directly.
TEST_F(ViewerDropsAndClose, ADoubleClickOnThePictureIsForwardedAsOneRecord) {
    VideoFrame frame;
    frame.pixels.setCount(320 * 200);
    frame.width = 320;
    frame.height = 200;
    frame.clear(0x336699);
    viewer.onScreenDimension(320, 200);
    viewer.onBoxDecoded(&frame, 0, 0, 320, 200);
    viewer.onUpdateBitmap();
    viewer.zoom(false, -1, -1);
    viewer.resize(640, 400);  // the screen centred: remote = window - (160, 100)
    communicator.setRemoteControlActive(true);
    for (QPoint at : {QPoint(200, 130), QPoint(20, 20)}) {
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&viewer, &twice);
    }
    QQueue<QSharedPointer<ControlEvent>> out;
    communicator.popControlEvents(out, 100);
    ASSERT_EQ(out.size(), 1) << "the one in the margin is not sent";
    EXPECT_EQ(describe(*out.front()), QStringLiteral("515 40,30"));
}

} // namespace
