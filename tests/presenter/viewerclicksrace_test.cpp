// The worker's 100 ms check racing the retiring of pointers from two other threads, as the
// session thread (a viewer leaving) and the control thread (killing all) do. Run under the
// thread checker by scripts/tsan '^presenter\.ViewerClicksRace'.
#include "presenter/viewerclicksthreadcontroller.h"

#include "presenter/colormanager.h"
#include "presenter/iprovidereventlistener.h"
#include "resources/resources.h"
#include "tests/presenter/capturefixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Keeps what it is told under a plain mutex; the test's GUI loop hides the handed-over pointers,
// as the presenter communicator does on the GUI thread.
class QueueingListener : public ProviderCommunicatorNullEventListener {
public:
    void onViewerClickPointerCreated(unsigned long id) override {
        std::lock_guard<std::mutex> guard(lock);
        created.push_back(id);
    }
    void onViewerClickPointerDeleted(unsigned long id) override {
        std::lock_guard<std::mutex> guard(lock);
        deleted.push_back(id);
    }
    void onPassGUIEvent(int kind, QSharedPointer<QObject> object) override {
        std::lock_guard<std::mutex> guard(lock);
        if (kind == 2)
            toHide.push_back(object);
    }
    // GUI thread.
    void hidePending() {
        std::vector<QSharedPointer<QObject>> taken;
        {
            std::lock_guard<std::mutex> guard(lock);
            taken.swap(toHide);
        }
        for (const QSharedPointer<QObject>& object : taken) {
            if (auto* pointer = qobject_cast<ViewerClickPointer*>(object.data()))
                pointer->setVisible(false);
        }
    }

    std::mutex lock;
    std::vector<unsigned long> created;
    std::vector<unsigned long> deleted;
    std::vector<QSharedPointer<QObject>> toHide;
};

using ViewerClicksRace = CaptureFixture;

} // namespace

TEST_F(ViewerClicksRace, TheCheckAndKillsFromTwoThreadsRetireEachPointerOnce) {
    Resources::init();
    QPixmap bitmap(QStringLiteral(":/images/viewer_arrow.png"));
    ColorManager colors;
    QueueingListener listener;
    std::atomic<qint64> time{0};
    {
        ViewerClicksThreadController controller;
        QSharedPointer<ViewerClicksThread> worker = controller.worker();
        worker->setPointerBitmap(&bitmap);
        worker->setColorManager(&colors);
        worker->setListener(&listener);
        worker->setClock([&time] { return time.load(); });
        controller.start();
        // The first pointer loads the fonts, which may take long; the race starts after it.
        worker->onViewerClicked(0, 0, 9, QStringLiteral("Warm-up"));
        worker->killAllPointers();

        std::atomic<bool> running{true};
        std::thread session([&] {
            for (int id = 1; running.load(); id = id % 5 + 1) {
                worker->killViewerPointers(id, QString());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        std::thread control([&] {
            while (running.load()) {
                worker->killAllPointers();
                std::this_thread::sleep_for(std::chrono::milliseconds(7));
            }
        });

        // The GUI thread clicks for five viewers while the test clock runs fast, so the check
        // finds pointers whose time has passed as often as the other threads kill them.
        QElapsedTimer elapsed;
        elapsed.start();
        for (int click = 0; click < 300 || elapsed.elapsed() < 1000; ++click) {
            worker->onViewerClicked(10 * (click % 50), 300, click % 5 + 1, QStringLiteral("Viewer"));
            time += 400;
            listener.hidePending();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        running.store(false);
        session.join();
        control.join();
        controller.stop(true);
        worker->killAllPointers();
        EXPECT_EQ(worker->pointerCount(), 0);
        listener.hidePending();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::vector<unsigned long> created = listener.created, deleted = listener.deleted;
    ASSERT_GT(created.size(), 10u);
    std::sort(created.begin(), created.end());
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, created) << "each pointer retired exactly once";
}
