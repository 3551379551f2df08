// The screen curtain over a desktop monitor with the fake grabber: the list a listener mirrors,
// the fixed answers, the notifications, the preview ticks and a rebuild under covering threads.
#include "codec/videoframe.h"
#include "model/participantsmanager.h"
#include "tests/presenter/capturefixture.h"
#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/session/sharedscreen/curtainservices.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Writes down every call it gets, in order, as short texts.
class RecordingListener : public CurtainManager::EventListener {
public:
    // Returns the atomic flag, so a test can turn the listener off between ticks; with it false, a
    // tick neither grabs nor sends a preview.
    bool isVisible() override { return visible; }
    void lockGUI() override { note(QStringLiteral("lock")); }
    void unlockGUI() override { note(QStringLiteral("unlock")); }
    // Only the id, the shown flag and whether an icon came are recorded, so "added 0 0 icon" means
    // id 0, not shown, with an icon; the item texts arrive afterwards through onItemChanged.
    void onItemAdded(int id, const QString&, const QString&, QIcon icon, bool shown) override {
        note(QStringLiteral("added %1 %2 %3").arg(id).arg(shown).arg(icon.isNull() ? "-" : "icon"));
    }
    void onItemRemoved(int index) override { note(QStringLiteral("removed %1").arg(index)); }
    void onItemChanged(int index, const QString& text, const QString&, const QIcon&) override {
        note(QStringLiteral("changed %1 %2").arg(index).arg(text));
    }
    void onItemStateChanged(int index, bool shown) override {
        note(QStringLiteral("state %1 %2").arg(index).arg(shown));
    }
    void onListStateChanged(bool) override { note(QStringLiteral("list state")); }
    void onListCleared() override { note(QStringLiteral("cleared")); }
    // Previews are counted, not noted, because the capture threads in the rebuild test send them
    // in a tight loop; a null frame records a width of -1.
    void onPreviewUpdated(VideoFrame* frame) override {
        ++previews;
        lastWidth = frame ? frame->width : -1;
    }
    void onPropertiesUpdated() override { note(QStringLiteral("properties")); }
    void onColorChanged(int colour) override { note(QStringLiteral("colour %1").arg(colour)); }

    // Swaps the record out under the lock, so each call returns only what arrived since the
    // previous call; calling it and ignoring the result clears the record.
    QStringList taken() {
        QMutexLocker hold(&lock);
        QStringList out;
        out.swap(calls);
        return out;
    }
    // Reads without clearing, so a count also includes calls that arrived before earlier counts.
    int count(const QString& prefix) {
        QMutexLocker hold(&lock);
        int n = 0;
        for (const QString& call : calls)
            n += call.startsWith(prefix);
        return n;
    }

    // Atomic because the capture threads in the rebuild test write these without taking the mutex.
    std::atomic<bool> visible{true};
    std::atomic<int> previews{0};
    std::atomic<int> lastWidth{0};

private:
    void note(const QString& call) {
        QMutexLocker hold(&lock);
        calls << call;
    }
    // Guards calls against callbacks arriving from several threads at once.
    QMutex lock;
    QStringList calls;
};

class CurtainTest : public CaptureFixture {
protected:
    // The preview timer is stopped so onTimer runs only when a test calls tick(); the services are
    // installed after the manager exists because the filter calls back into it.
    void SetUp() override {
        CaptureFixture::SetUp();
        curtain.reset(new CurtainManager);
        curtain->previewTimer().stop();
        install();
    }
    void TearDown() override {
        // Empty services go in before the manager is destroyed, so no callback can reach the
        // lambdas that capture this fixture once it is gone.
        CurtainServices::install({});
        curtain.reset();
        CaptureFixture::TearDown();
    }
    // The controller's side as the test sets it; the filter hands the frame on as the
    // controller's does.
    void install() {
        // Each query reads the fixture's atomics when it is called, so a test changes an answer by
        // assigning creator, linkUp, paused or ownHidden, with no reinstall.
        CurtainServices services;
        services.isSessionCreator = [this] { return creator.load(); };
        services.isLinkUp = [this] { return linkUp.load(); };
        services.isSessionPaused = [this] { return paused.load(); };
        services.isViewerPaused = [] { return false; };
        services.areOwnWindowsHidden = [this] { return ownHidden.load(); };
        services.isSASMode = [] { return false; };
        // A listener gets a preview through this path only when the manager routes a frame through
        // filterScreen; filtered counts those routings.
        services.filterScreen = [this](VideoFrame* frame, Array<QRect, int>&) {
            ++filtered;
            curtain->notifyPreviewUpdated(frame);
        };
        CurtainServices::install(services);
    }
    // Calls the slot by name on the calling thread, so the tick's grab and notifications finish
    // before the next assertion.
    void tick() { QMetaObject::invokeMethod(curtain.get(), "onTimer", Qt::DirectConnection); }

    std::unique_ptr<CurtainManager> curtain;
    // ownHidden starts true, so OwnWindows comes out hidden from initialize unless a test clears
    // it first.
    std::atomic<bool> creator{false}, linkUp{false}, paused{false}, ownHidden{true};
    std::atomic<int> filtered{0};
};

// The replay of a built list: lock, five items added as id 0, not shown, with an icon, the curtain
// colour -1, then unlock.
const QStringList kReplay = {
    "lock", "added 0 0 icon", "added 0 0 icon", "added 0 0 icon", "added 0 0 icon",
    "added 0 0 icon", "colour -1", "unlock"};

TEST_F(CurtainTest, ANewListenerGetsTheFiveFixedItemsBetweenLockAndUnlockOnce) {
    curtain->initialize();
    RecordingListener listener;
    curtain->addEventListener(&listener);
    EXPECT_EQ(listener.taken(), kReplay);
    // Twice replays once; one removal removes it.
    curtain->addEventListener(&listener);
    // The second add replays nothing, and the single removal below is enough, so the listener was
    // never held twice.
    EXPECT_TRUE(listener.taken().isEmpty());
    curtain->removeEventListener(&listener);
    EXPECT_FALSE(curtain->hasEventListener(&listener));
    // Once removed, the listener hears nothing, not even a colour change.
    curtain->setCurtainColor(0x123456);
    EXPECT_TRUE(listener.taken().isEmpty());
    // Null is only passed through; passing means neither call fails on it.
    curtain->addEventListener(nullptr);
    curtain->removeEventListener(nullptr);
}

TEST_F(CurtainTest, ARebuildClearsAddsFiveAndNamesThemForEveryListener) {
    RecordingListener listener;
    curtain->addEventListener(&listener);
    // With no list built, the replay holds only the lock, the colour and the unlock.
    EXPECT_EQ(listener.taken(), QStringList({"lock", "colour -1", "unlock"}));
    curtain->initialize();
    const QStringList calls = listener.taken();
    // 11 is one clear, five adds and five text changes, in that order.
    ASSERT_EQ(calls.size(), 11);
    EXPECT_EQ(calls[0], "cleared");
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(calls[i], "added 0 0 icon");
    EXPECT_EQ(calls.mid(6), QStringList({"changed 0 New Applications", "changed 1 Desktop",
                                         "changed 2 Taskbar & System Windows",
                                         "changed 3 Wallpaper", "changed 4 Pandello+"}));
    EXPECT_TRUE(curtain->isInitialized());
    // The language changes: the five texts again.
    curtain->retranslate();
    // retranslate sends one change per item, five in all.
    EXPECT_EQ(listener.count("changed"), 5);
    curtain->removeEventListener(&listener);
}

TEST_F(CurtainTest, FixedItemsAnswerTheirStatesWhatEverWasSet) {
    curtain->initialize();
    RecordingListener listener;
    curtain->addEventListener(&listener);
    listener.taken();
    // Pairs the value written to all five items with what each item reports back.
    struct Case {
        bool set;
        bool expected[5];
    };
    // Item 4 follows what was set: the program's own windows.
    for (const Case& c : {Case{true, {false, true, true, false, true}},
                          Case{false, {false, true, true, false, false}}}) {
        for (int i = 0; i < 5; ++i)
            curtain->setItemState(i, c.set);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(curtain->getItemState(i), c.expected[i]) << i << " set " << c.set;
    }
    EXPECT_FALSE(curtain->getItemState(5));
    EXPECT_FALSE(curtain->getItemState(-1));
    // Ten comes from five setItemState calls in each of two cases; each call notifies, even where
    // the reported state stays fixed.
    EXPECT_EQ(listener.count("state"), 10);
    // Outside the list: nothing, and nobody told.
    curtain->setItemState(7, true);
    EXPECT_EQ(listener.count("state"), 10);
    // getCurtainColor stays -1 before and after a set, yet listeners still get the new value, here
    // 0x00FF00 = 65280.
    EXPECT_EQ(curtain->getCurtainColor(), -1);
    curtain->setCurtainColor(0x00FF00);
    EXPECT_EQ(listener.taken().last(), "colour 65280");
    EXPECT_EQ(curtain->getCurtainColor(), -1);
    // Every item hidden, and every click still passes.
    curtain->hideAll();
    EXPECT_FALSE(curtain->areAllShown());
    for (const QPoint& at : {QPoint(0, 0), QPoint(500, 300), QPoint(-4, 9000)})
        EXPECT_EQ(curtain->hitTest(at.x(), at.y()), 1);
    curtain->removeEventListener(&listener);
}

TEST_F(CurtainTest, BeforeTheListIsBuiltStatesAndHidingChangeNothing) {
    RecordingListener listener;
    curtain->addEventListener(&listener);
    listener.taken();
    // With no items yet, the item count is 0, so each of these is dropped without a notification.
    curtain->setItemState(0, true);
    curtain->setHideDesktop(true);
    curtain->setHideTaskbarAndSystem(true);
    curtain->setHideWallpaper(true);
    EXPECT_TRUE(listener.taken().isEmpty());
    EXPECT_EQ(curtain->getItemCount(), 0);
    // Built: each hides its own item.
    curtain->initialize();
    listener.taken();
    curtain->setHideDesktop(true);
    curtain->setHideWallpaper(false);
    // The hide flag arrives inverted as the shown state: hiding the desktop reports item 1 as 0,
    // and not hiding the wallpaper reports item 3 as 1.
    EXPECT_EQ(listener.taken(), QStringList({"state 1 0", "state 3 1"}));
    curtain->setShowNewApps(true);
    curtain->updateProperties();
    // Each call gives exactly one properties notification and no state change.
    EXPECT_EQ(listener.taken(), QStringList({"properties", "properties"}));
    curtain->removeEventListener(&listener);
}

TEST_F(CurtainTest, HidingTheProgramTurnsItsItemAndTheMonitorsLayeredCaptureOff) {
    // Cleared so that initialize starts with OwnWindows shown and the monitor's layered capture
    // on.
    ownHidden = false;
    curtain->initialize();
    EXPECT_TRUE(monitor->capturerBase().layeredWindows());
    EXPECT_TRUE(curtain->getItemState(CurtainManager::OwnWindows));
    // One call switches both the OwnWindows item and the monitor capturer's layered-window flag.
    curtain->setHideLumo2(true);
    EXPECT_FALSE(curtain->getItemState(CurtainManager::OwnWindows));
    EXPECT_FALSE(monitor->capturerBase().layeredWindows());
    curtain->setHideLumo2(false);
    EXPECT_TRUE(monitor->capturerBase().layeredWindows());
    // A rebuild starts from the controller's flag.
    ownHidden = true;
    // initialize asks areOwnWindowsHidden again, so the hidden flag wins over the earlier
    // setHideLumo2(false).
    curtain->initialize();
    EXPECT_FALSE(monitor->capturerBase().layeredWindows());
    EXPECT_FALSE(curtain->getItemState(CurtainManager::OwnWindows));
}

TEST_F(CurtainTest, TicksCaptureOnlyForAVisibleListenerAndNotWhileSharingToViewers) {
    curtain->initialize();
    RecordingListener listener;
    // An invisible listener is the only one, so the tick takes no grab at all.
    listener.visible = false;
    curtain->addEventListener(&listener);
    const int before = grabber->grabCount();
    tick();
    EXPECT_EQ(grabber->grabCount(), before);
    EXPECT_EQ(listener.previews.load(), 0);

    listener.visible = true;
    tick();
    EXPECT_GT(grabber->grabCount(), before);
    EXPECT_EQ(listener.previews.load(), 1);
    // The preview is the grabbed frame, so its width is the one the fixture's grabber produces.
    EXPECT_EQ(listener.lastWidth.load(), 1920);

    // Paused: the last screen again, without a grab.
    creator = true;
    paused = true;
    const int grabs = grabber->grabCount();
    tick();
    EXPECT_EQ(grabber->grabCount(), grabs);
    EXPECT_EQ(listener.previews.load(), 2);

    // Presenting to a viewer over a live link: the pipeline's frames serve the previews.
    paused = false;
    linkUp = true;
    ParticipantsManager::participantsManager.clear();
    for (int id : {1, 2}) {
        auto entry = QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("p%1").arg(id));
        entry->presenter = id == 1;
        ParticipantsManager::participantsManager.addParticipant(entry);
    }
    // Called after each change to the participant list; the manager only picks up the new list
    // here.
    curtain->onUpdateParticipantList();
    const int filteredBefore = filtered.load();
    tick();
    // With another participant on a live link, the tick neither grabs nor filters.
    EXPECT_EQ(grabber->grabCount(), grabs);
    EXPECT_EQ(filtered.load(), filteredBefore);
    ParticipantsManager::participantsManager.clear();
    // With the list emptied, the same tick routes exactly one frame through filterScreen.
    curtain->onUpdateParticipantList();
    tick();
    EXPECT_EQ(filtered.load(), filteredBefore + 1);
    curtain->removeEventListener(&listener);
}

TEST_F(CurtainTest, ARebuildWhileThreadsCoverAndHandOverFramesIsSafe) {
    RecordingListener listener;
    curtain->addEventListener(&listener);
    // Two threads each cover, hand over and hit-test their own 64 x 48 frame while the main thread
    // rebuilds the list 200 times and changes item states.
    std::atomic<bool> stop{false};
    std::vector<std::thread> capture;
    for (int t = 0; t < 2; ++t)
        capture.emplace_back([&] {
            VideoFrame frame;
            frame.pixels.setCount(64 * 48);
            frame.width = 64;
            frame.height = 48;
            while (!stop.load()) {
                curtain->coverScreen(&frame);
                curtain->notifyPreviewUpdated(&frame);
                (void)curtain->hitTest(1, 1);
            }
        });
    // i % 5 cycles through every item, and i % 2 alternates shown and hidden.
    for (int i = 0; i < 200; ++i) {
        curtain->initialize();
        curtain->setItemState(i % 5, i % 2 == 0);
    }
    // Set before the joins; each thread checks it at the top of its loop, so it finishes at most
    // one pass late.
    stop = true;
    for (std::thread& thread : capture)
        thread.join();
    EXPECT_GT(listener.previews.load(), 0);
    // Still five after 200 rebuilds: each rebuild replaces the items instead of adding to them.
    EXPECT_EQ(curtain->getItemCount(), 5);
    curtain->removeEventListener(&listener);
}

TEST(CurtainProcesses, TheLastListedProcessNamesTheFile) {
    Array<ProcessInfo, int> list;
    list.append(ProcessInfo(7, String("first")));
    list.append(ProcessInfo(9, String("nine")));
    list.append(ProcessInfo(7, String("second")));
    EXPECT_STREQ(getProcessFileName(7, list).data, "second");
    EXPECT_STREQ(getProcessFileName(9, list).data, "nine");
    EXPECT_STREQ(getProcessFileName(8, list).data, "???");
}

} // namespace
