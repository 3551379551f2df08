/*
 * Drives ViewerClicksThread on the test's own clock over the capture fixture's fake desktop,
 * checking where clicks place pointers, when the periodic check retires them and what the listener
 * is told. Clicks create or move a pointer and queue its showing to the GUI thread;
 * onCheckViewerClicks retires pointers whose hide time has come, and the actual hiding and
 * deletion run only when settle processes events. The last test uses ViewerClicksThreadController
 * on real time to show that the check runs on its own thread until stopped.
 */
#include "presenter/viewerclicksthread.h"
#include "presenter/viewerclicksthreadcontroller.h"

#include "presenter/colormanager.h"
#include "resources/resources.h"
#include "tests/presenter/capturefixture.h"
#include "tests/presenter/recordingproviderlistener.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A worker on the test's clock, with the arrow, colours and a recording listener.
struct Worker {
    // The clock starts well above zero so that hide times, click time + 5000, are distinct from an
    // unset time.
    std::atomic<qint64> time{1000000};
    ColorManager colors;
    RecordingProviderListener listener;
    QPixmap bitmap;
    ViewerClicksThread worker;

    Worker() {
        Resources::init();
        bitmap = QPixmap(QStringLiteral(":/images/viewer_arrow.png"));
        worker.setPointerBitmap(&bitmap);
        worker.setColors(QColor(46, 91, 148), QColor(80, 105, 138), QColor(250, 252, 253),
                         QColor(239, 243, 249));
        worker.setColorManager(&colors);
        worker.setListener(&listener);
        // The worker reads time only through this lambda, so tests move time forward by adding to
        // this field.
        worker.setClock([this] { return time.load(); });
    }
    // Retiring all pointers and settling makes their deletions finish before the bitmap and colour
    // manager they use are destroyed.
    ~Worker() { worker.killAllPointers(); settle(); }

    // Runs what was queued for the GUI thread: showing, hiding and deleting pointers.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// Clicks mapped through a desktop monitor over one fake 1920 x 1080 screen.
class ViewerClicksThreadTest : public CaptureFixture {
protected:
    // Constructed after the fixture's capture setup, so the worker sees the fake monitor the
    // fixture creates.
    Worker w;
};
using ViewerClicksThreadControllerTest = CaptureFixture;

} // namespace

TEST_F(ViewerClicksThreadTest, AClickShowsANamedPointerThatGoesAtItsHideTime) {
    w.worker.onViewerClicked(100, 80, 7, QStringLiteral("Ann"));
    QSharedPointer<ViewerClickPointer> pointer = w.worker.checkForViewerPointer(7, QString());
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->name(), QStringLiteral("Ann"));
    EXPECT_EQ(w.listener.createdIds(), QList<unsigned long>{pointer->windowId()});
    Worker::settle();
    EXPECT_TRUE(pointer->isVisible());
    EXPECT_EQ(pointer->pos(), QPoint(100, 80));
    // The hide time is the click time plus 5000 ms: 1000000 + 5000.
    EXPECT_EQ(pointer->hideTime(), 1000000 + 5000);

    QPointer<ViewerClickPointer> watch(pointer.data());
    QThread* deletedOn = nullptr;
    QObject::connect(pointer.data(), &QObject::destroyed, [&deletedOn] { deletedOn = QThread::currentThread(); });
    const unsigned long id = pointer->windowId();
    // Dropping the test's reference leaves the worker's reference as the only one, so retiring the
    // pointer can delete it.
    pointer.reset();

    w.time += 4999;
    w.worker.onCheckViewerClicks();
    EXPECT_EQ(w.worker.pointerCount(), 1) << "not yet";
    w.time += 1;
    w.worker.onCheckViewerClicks();
    // A check at exactly the hide time retires the pointer, so the comparison includes equality:
    // 4999 ms kept it, 5000 ms does not.
    EXPECT_EQ(w.worker.pointerCount(), 0) << "retired by the first check at its hide time";
    EXPECT_EQ(w.listener.deletedIds(), QList<unsigned long>{id});
    // The retired pointer is passed to the listener once so the GUI thread, not the worker, hides
    // and deletes it.
    EXPECT_EQ(w.listener.handedOverCount(), 1);
    Worker::settle();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(deletedOn, QCoreApplication::instance()->thread());
}

TEST_F(ViewerClicksThreadTest, AClickOnARetinaCaptureIsPlacedAtHalfThePicturePosition) {
    // With the retina flag the monitor is told the screen count again so it re-reads the capture,
    // and picture coordinates are halved: (100, 80) becomes (50, 40).
    grabber->setRetina(true);
    monitor->onScreenCountChanged(1);
    w.worker.onViewerClicked(100, 80, 7, QStringLiteral("Ann"));
    Worker::settle();
    EXPECT_EQ(w.worker.checkForViewerPointer(7, QString())->pos(), QPoint(50, 40));
}

TEST_F(ViewerClicksThreadTest, AClickOnAMonitorRightOfAnotherIsShiftedOntoIt) {
    // The primary monitor, captured alone, lies right of another.
    restart({QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)}, 1);
    w.worker.onViewerClicked(100, 80, 7, QStringLiteral("Ann"));
    Worker::settle();
    EXPECT_EQ(w.worker.checkForViewerPointer(7, QString())->pos(), QPoint(1380, 80));
}

TEST_F(ViewerClicksThreadTest, ASecondClickMovesThePointerAndRestartsItsTime) {
    w.worker.onViewerClicked(100, 80, 7, QStringLiteral("Ann"));
    Worker::settle();
    w.time += 3000;
    // The second click 3000 ms later moves the existing window and sets a new hide time from this
    // moment.
    w.worker.onViewerClicked(300, 200, 7, QStringLiteral("Ann"));
    Worker::settle();
    EXPECT_EQ(w.worker.pointerCount(), 1) << "no second window";
    EXPECT_EQ(w.listener.createdIds().size(), 1);
    QSharedPointer<ViewerClickPointer> pointer = w.worker.checkForViewerPointer(7, QString());
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->pos(), QPoint(300, 200));

    w.time += 4999;
    w.worker.onCheckViewerClicks();
    EXPECT_EQ(w.worker.pointerCount(), 1) << "5000 ms after the second click, not the first";
    w.time += 1;
    w.worker.onCheckViewerClicks();
    EXPECT_EQ(w.worker.pointerCount(), 0);
}

TEST_F(ViewerClicksThreadTest, ACheckBeforeThePointerIsShownKeepsIt) {
    // The showing is queued to the GUI thread; a check in between must not take the new
    // pointer's not-yet-set time for a passed one, nor the old time of a pointer clicked again.
    w.worker.onViewerClicked(10, 10, 7, QStringLiteral("Ann"));
    // This check comes before settle has run the queued showing, so the new pointer must not be
    // retired.
    w.worker.onCheckViewerClicks();
    EXPECT_EQ(w.worker.pointerCount(), 1);
    Worker::settle();

    // The time now equals the first click's hide time exactly; the next click must replace that
    // passed time before the check runs.
    w.time += 5000;
    w.worker.onViewerClicked(20, 20, 7, QStringLiteral("Ann"));
    w.worker.onCheckViewerClicks();
    EXPECT_EQ(w.worker.pointerCount(), 1);
    Worker::settle();
    EXPECT_TRUE(w.worker.checkForViewerPointer(7, QString())->isVisible());
}

TEST_F(ViewerClicksThreadTest, AViewerLeavingRetiresItsPointersOnly) {
    w.worker.onViewerClicked(10, 10, 7, QStringLiteral("Ann"));
    w.worker.onViewerClicked(50, 50, 8, QStringLiteral("Bob"));
    Worker::settle();
    QSharedPointer<ViewerClickPointer> ann = w.worker.checkForViewerPointer(7, QString());
    QSharedPointer<ViewerClickPointer> bob = w.worker.checkForViewerPointer(8, QString());
    ASSERT_TRUE(ann && bob);

    // Only the id selects the pointers to retire: the name passed here matches nobody, yet Ann's
    // pointer goes.
    w.worker.onViewerLeft(7, QStringLiteral("somebody else")); // the name plays no part
    EXPECT_EQ(w.worker.pointerCount(), 1);
    EXPECT_EQ(w.listener.deletedIds(), QList<unsigned long>{ann->windowId()});
    Worker::settle();
    EXPECT_FALSE(ann->isVisible());
    EXPECT_TRUE(bob->isVisible());
    EXPECT_EQ(w.worker.checkForViewerPointer(8, QString()), bob);
}

TEST_F(ViewerClicksThreadTest, PointersAreFoundByIdOrWithoutIdByName) {
    w.worker.onViewerClicked(10, 10, 7, QStringLiteral("Ann"));
    w.worker.onViewerClicked(10, 10, 0, QStringLiteral("Guest"));
    EXPECT_EQ(w.worker.pointerCount(), 2);
    // A non-zero id is matched alone, so the name passed here is ignored and Ann's pointer is
    // found.
    EXPECT_EQ(w.worker.checkForViewerPointer(7, QStringLiteral("Guest"))->name(), QStringLiteral("Ann"));
    EXPECT_EQ(w.worker.checkForViewerPointer(0, QStringLiteral("Guest"))->participantId(), 0);
    // Id 0 falls back to the name, and an empty name finds nothing even though a guest pointer
    // exists.
    EXPECT_FALSE(w.worker.checkForViewerPointer(0, QString()));
    // The name Ann matches a pointer, but with non-zero id 9 the name is not consulted.
    EXPECT_FALSE(w.worker.checkForViewerPointer(9, QStringLiteral("Ann")));
}

TEST_F(ViewerClicksThreadTest, PointersTakeTheParticipantsColours) {
    // Participant 8 is given red explicitly; participant 7 takes blue from the colour manager, and
    // both are compared through colorize at the arrow-body pixel (5, 15).
    w.colors.setParticipantColor(8, QColor(255, 0, 0));
    w.worker.onViewerClicked(10, 10, 7, QString());
    w.worker.onViewerClicked(10, 10, 8, QString());
    const QImage arrow = w.bitmap.toImage();
    const struct {
        int id;
        QRgb color;
    } cases[] = {{7, qRgb(0, 0, 255)}, {8, qRgb(255, 0, 0)}};
    for (const auto& c : cases) {
        const QImage picture = w.worker.checkForViewerPointer(c.id, QString())->picture().toImage();
        EXPECT_EQ(picture.pixel(5, 15), ViewerClickPointer::colorize(arrow, c.color).pixel(5, 15)) << c.id;
    }
}

TEST_F(ViewerClicksThreadTest, ARenamedViewersPointerShowsTheNewNameAtOnce) {
    w.worker.onViewerClicked(10, 10, 7, QStringLiteral("Ann"));
    QSharedPointer<ViewerClickPointer> pointer = w.worker.checkForViewerPointer(7, QString());
    const int narrow = pointer->picture().width();
    w.worker.onViewerNameChanged(7, QStringLiteral("Annabelle Longname"));
    EXPECT_EQ(pointer->name(), QStringLiteral("Annabelle Longname"));
    // A rename redraws the face at once, without a click: the longer name widens the picture and
    // the widget is resized to it.
    EXPECT_GT(pointer->picture().width(), narrow);
    EXPECT_EQ(pointer->size(), pointer->picture().size());
    w.worker.onViewerNameChanged(9, QStringLiteral("Nobody")); // no pointer: nothing
}

TEST_F(ViewerClicksThreadTest, KillingAllRetiresEveryPointerInOrder) {
    for (int id = 1; id <= 3; ++id)
        w.worker.onViewerClicked(10 * id, 10, id, QString());
    const QList<unsigned long> created = w.listener.createdIds();
    w.worker.killAllPointers();
    EXPECT_EQ(w.worker.pointerCount(), 0);
    // Killing all retires pointers in the order they were created, matching the listener's
    // creation record.
    EXPECT_EQ(w.listener.deletedIds(), created);
}

TEST_F(ViewerClicksThreadControllerTest, TheCheckRunsOnItsOwnThreadUntilStopped) {
    RecordingProviderListener listener;
    ColorManager colors;
    QPointer<ViewerClickPointer> left;
    {
        ViewerClicksThreadController controller;
        QSharedPointer<ViewerClicksThread> worker = controller.worker();
        Resources::init();
        QPixmap bitmap(QStringLiteral(":/images/viewer_arrow.png"));
        worker->setPointerBitmap(&bitmap);
        worker->setColorManager(&colors);
        worker->setListener(&listener);
        controller.start();
        // A second start while running has no effect.
        controller.start(); // already running: nothing
        ASSERT_TRUE(controller.isRunning());

        // Real time: the pointer goes about 5 s after the click; allow a generous margin.
        worker->onViewerClicked(10, 10, 7, QStringLiteral("Ann"));
        // On real time the controller's own thread runs the check; the 15 s timeout allows for the
        // 5000 ms life and a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(worker->pointerCount(), 0, 15000);
        EXPECT_EQ(listener.deletedIds().size(), 1);

        controller.stop(true);
        EXPECT_FALSE(controller.isRunning());
        // After stop(true) the thread has finished, so a short wait returns at once.
        EXPECT_TRUE(controller.wait(10));

        // After the stop no check runs: a pointer whose time has passed stays listed.
        worker->setClock([] { return qint64(1) << 50; });
        worker->onViewerClicked(10, 10, 8, QStringLiteral("Bob"));
        worker->setClock([] { return qint64(1) << 52; });
        // 300 ms covers several periods of the check, and the pointer stays listed because the
        // stopped thread no longer runs it.
        QTest::qWait(300);
        EXPECT_EQ(worker->pointerCount(), 1);
        left = worker->checkForViewerPointer(8, QString()).data();
        Worker::settle();
        ASSERT_TRUE(left && left->isVisible());
    }
    // The worker went with its controller: the pointer left over is hidden and dropped without
    // a word to the listener.
    EXPECT_EQ(listener.deletedIds().size(), 1);
    Worker::settle();
    // The leftover window is deleted only once settle delivers its deferred deletion.
    EXPECT_TRUE(left.isNull());
}
