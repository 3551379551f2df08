/*
 * Exercises HotkeyHandler, which turns Qt modifier and key values into native ones, records
 * combinations with addHotkey, grabs them on start and lets them go on stop, and hands each caught
 * press to a ProviderHotkeyListener as the Qt pair it was registered with. The first tests drive
 * it over FakeHotkeyBackend, whose public fields model the desktop and record what the handler
 * asked of it. The X11Hotkeys tests run the same handler against an X server, with X11Client as a
 * second connection that types keys and grabs combinations as another program would. Presses
 * records each listener signal together with its thread, and runEventsUntil turns the Qt event
 * loop so that queued calls and delivered presses can land.
 */
#include "presenter/hotkeyhandler.h"
#include "platform/fakes/fakehotkeybackend.h"
#include "platform/hotkeybackend.h"
#include "presenter/providerhotkeylistener.h"
#include "tests/support/x11client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <thread>
#include <utility>
#include <vector>

namespace {

// The Qt values the presenter registers; the table in the first test shows what each modifier
// becomes natively, for example META turns into the mask 0x1000 that the fake backend checks.
constexpr unsigned int META = 0x10000000;
constexpr unsigned int ALT = 0x08000000;
constexpr unsigned int ESCAPE = 53;
constexpr unsigned int F12 = 111;
constexpr unsigned int F10 = 109;

// The presenter's listener, keeping every press with the thread it arrived on.
struct Presses {
    ProviderHotkeyListener listener;
    std::vector<std::pair<unsigned int, unsigned int>> pairs;
    std::vector<QThread*> threads;
    Presses() {
        // The lambda runs on whichever thread emits hotkey, so threads shows where each press was
        // delivered; it captures this, so the Presses must outlive every emission.
        QObject::connect(&listener, &ProviderHotkeyListener::hotkey, [this](uint mod, uint key) {
            pairs.emplace_back(mod, key);
            threads.push_back(QThread::currentThread());
        });
    }
};

// Runs the event loop until `done` or five seconds have passed.
template <typename Condition>
bool runEventsUntil(Condition done) {
    QElapsedTimer timer;
    timer.start();
    // Polls in 20 ms slices with a short sleep, so queued cross-thread calls and backend events
    // get processed; the closing done() lets a condition met on the last pass still count.
    while (!done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// A handler on the in-memory desktop, with the presenter's three combinations.
struct FakeHandler {
    // The raw pointer stays for inspection while the handler owns the backend through the
    // unique_ptr; backend is declared before handler, so it is already set when handler is built.
    platform::FakeHotkeyBackend* backend = new platform::FakeHotkeyBackend;
    HotkeyHandler handler{std::unique_ptr<platform::HotkeyBackend>(backend)};
    Presses presses;
    FakeHandler() { handler.setListener(&presses.listener); }
    void addThree() {
        handler.addHotkey(META, ESCAPE);
        handler.addHotkey(META, F12);
        handler.addHotkey(ALT, F10);
    }
};

}  // namespace

TEST(HotkeyHandler, QtModifiersBecomeNativeMasks) {
    // Bits map one by one and combined bits OR together: 0x1E000000 holds the bits of the first
    // four rows, so it becomes 0x0200|0x0100|0x0800|0x1000 = 0x1B00, while a bit with no entry,
    // such as 0x40000000, adds nothing.
    const std::pair<unsigned int, unsigned int> cases[] = {
        {0x02000000, 0x0200},  {0x04000000, 0x0100}, {0x08000000, 0x0800},
        {0x10000000, 0x1000},  {0x20000000, 0x10000}, {0x0A000000, 0x0A00},
        {0x1E000000, 0x1B00},  {0, 0},               {0x40000000, 0}};
    for (const auto& [qt, native] : cases)
        EXPECT_EQ(HotkeyHandler::nativeModifiers(qt), native) << std::hex << qt;
}

TEST(HotkeyHandler, QtKeysAreLookedUpByTheCharacterTheyType) {
    FakeHandler fake;
    // The fake keyboard maps a typed character to a keycode; nativeKeycode looks up the character
    // a Qt key types, so a key with no entry gives 0.
    fake.backend->keyboard = {{27, 9}, {0xF70F, 96}, {0xF704, 67}, {0xF728, 119}, {'A', 38}};
    EXPECT_EQ(fake.handler.nativeKeycode(Qt::Key_Escape), 9u);
    EXPECT_EQ(fake.handler.nativeKeycode(Qt::Key_F12), 96u);
    EXPECT_EQ(fake.handler.nativeKeycode(Qt::Key_F1), 67u);
    EXPECT_EQ(fake.handler.nativeKeycode(Qt::Key_Delete), 119u);
    EXPECT_EQ(fake.handler.nativeKeycode(Qt::Key_A), 38u);
    EXPECT_EQ(fake.handler.nativeKeycode(Qt::Key_F35), 0u) << "no key types it";
}

TEST(HotkeyHandler, ARefusedCombinationRecordsNothingButUsesUpItsId) {
    FakeHandler fake;
    // The native pair for META+ESCAPE is taken by someone else, so the probe made at registration
    // fails.
    fake.backend->heldElsewhere.insert({0x1000, ESCAPE});
    EXPECT_FALSE(fake.handler.addHotkey(META, ESCAPE));
    EXPECT_TRUE(fake.handler.addHotkey(META, F12));
    EXPECT_TRUE(fake.backend->grabbed.empty()) << "registering only probes";
    fake.handler.start();
    ASSERT_TRUE(fake.handler.isInstalled());
    ASSERT_EQ(fake.backend->grabbed.size(), 1u);
    // Ids are handed out in registration order starting at 1, refused combinations included, so
    // F12 is grabbed under id 2.
    EXPECT_EQ(fake.backend->grabbed.begin()->first, 2u) << "the refused one had id 1";
    EXPECT_EQ(fake.backend->grabbed.begin()->second, std::make_pair(0x1000u, F12));
    // Removing a combination that was never recorded reports false.
    EXPECT_FALSE(fake.handler.removeHotkey(META, ESCAPE));
    EXPECT_TRUE(fake.handler.removeHotkey(META, F12));
    EXPECT_TRUE(fake.backend->grabbed.empty()) << "a removed combination is let go";
}

TEST(HotkeyHandler, PressesReachTheListenerOnlyWhileStarted) {
    FakeHandler fake;
    fake.addThree();
    // press returns whether a grab caught the pair.
    EXPECT_FALSE(fake.backend->press(0x1000, F12)) << "not grabbed before start";
    fake.handler.start();
    EXPECT_TRUE(fake.backend->press(0x1000, F12));
    EXPECT_TRUE(fake.backend->press(0x0800, F10));
    // An id the handler never handed out.
    fake.backend->pressId(77);
    fake.handler.stop();
    EXPECT_FALSE(fake.backend->press(0x1000, F12));
    EXPECT_FALSE(fake.backend->delivering);
    const std::vector<std::pair<unsigned int, unsigned int>> expected = {
        {META, F12}, {ALT, F10}, {0, 0}};
    EXPECT_EQ(fake.presses.pairs, expected) << "an unknown id arrives as (0, 0)";
}

TEST(HotkeyHandler, StartTwiceInstallsOnceAndStopWithoutStartDoesNothing) {
    FakeHandler fake;
    fake.addThree();
    fake.handler.stop();
    EXPECT_FALSE(fake.handler.isInstalled());
    fake.handler.start();
    fake.handler.start();
    EXPECT_TRUE(fake.handler.isInstalled());
    // A second start while installed neither begins delivery again nor grabs twice.
    EXPECT_EQ(fake.backend->deliveryStarts, 1);
    EXPECT_EQ(fake.backend->grabbed.size(), 3u);
    fake.backend->press(0x1000, ESCAPE);
    EXPECT_EQ(fake.presses.pairs.size(), 1u);
}

TEST(HotkeyHandler, AFailedGrabLeavesItUninstalledAndStopLetsTheOthersGo) {
    FakeHandler fake;
    fake.addThree();
    // Another program takes Option+F10 between registration and start.
    fake.backend->heldElsewhere.insert({0x0800, F10});
    fake.handler.start();
    EXPECT_FALSE(fake.handler.isInstalled());
    // The two free combinations were grabbed before the held one failed.
    EXPECT_EQ(fake.backend->grabbed.size(), 2u);
    fake.handler.stop();
    EXPECT_TRUE(fake.backend->grabbed.empty());
    EXPECT_FALSE(fake.backend->delivering);

    // Once the other program lets go, the next start installs.
    fake.handler.start();
    EXPECT_FALSE(fake.handler.isInstalled());
    fake.backend->heldElsewhere.clear();
    fake.handler.start();
    EXPECT_TRUE(fake.handler.isInstalled());
    EXPECT_EQ(fake.backend->grabbed.size(), 3u);
    EXPECT_EQ(fake.backend->deliveryStarts, 2);
}

TEST(HotkeyHandler, WithoutDeliveryItIsNotInstalled) {
    FakeHandler fake;
    fake.addThree();
    // Delivery fails although grabbing works, so stop must still let go of those grabs.
    fake.backend->deliveryFails = true;
    fake.handler.start();
    EXPECT_FALSE(fake.handler.isInstalled());
    fake.handler.stop();
    EXPECT_TRUE(fake.backend->grabbed.empty());
}

TEST(HotkeyHandler, StartAndStopFromAnotherThreadAreQueuedToTheGuiThread) {
    FakeHandler fake;
    fake.addThree();
    // The caller never waits for the GUI thread, which here is busy joining it.
    std::thread control([&] { fake.handler.start(); });
    // join returns before the GUI thread has run anything, so start can only have been queued.
    control.join();
    EXPECT_FALSE(fake.handler.isInstalled()) << "nothing happens off the GUI thread";
    ASSERT_TRUE(runEventsUntil([&] { return fake.handler.isInstalled(); }));
    fake.backend->press(0x1000, F12);
    ASSERT_EQ(fake.presses.threads.size(), 1u);
    // The press arrives on the GUI thread, where the queued start ran.
    EXPECT_EQ(fake.presses.threads[0], QCoreApplication::instance()->thread());

    std::thread stopper([&] { fake.handler.stop(); });
    stopper.join();
    // Still installed, because the queued stop has not run yet.
    EXPECT_TRUE(fake.handler.isInstalled());
    ASSERT_TRUE(runEventsUntil([&] { return !fake.handler.isInstalled(); }));
    EXPECT_TRUE(fake.backend->grabbed.empty());
}

TEST(HotkeyHandler, AQueuedCallDiesWithTheHandler) {
    auto* fake = new FakeHandler;
    fake->addThree();
    std::thread control([&] { fake->handler.start(); });
    control.join();
    // The handler is destroyed with its queued start pending; the events processed next must not
    // reach it.
    delete fake;
    QCoreApplication::processEvents();
    SUCCEED() << "the queued start did not run on a destroyed handler";
}

// On a real X server (each test program has one of its own).
class X11Hotkeys : public ::testing::Test {
protected:
    void SetUp() override {
        if (!other.isOpen())
            GTEST_SKIP() << "no X display";
        handler.setListener(&presses.listener);
    }
    void addThree() {
        ASSERT_TRUE(handler.addHotkey(META, ESCAPE));
        ASSERT_TRUE(handler.addHotkey(META, F12));
        ASSERT_TRUE(handler.addHotkey(ALT, F10));
    }
    // Ctrl+F12 typed by the user (another connection), then the event loop run until `count`
    // presses have arrived.
    bool typeControlF12Until(size_t count) {
        // Typed over the other connection, as a user would type it, so only a grab held by the
        // handler can catch it.
        other.type({QStringLiteral("Control_L")}, QStringLiteral("F12"));
        return runEventsUntil([&] { return presses.pairs.size() >= count; });
    }

    X11Client other;
    HotkeyHandler handler;
    Presses presses;
};

TEST_F(X11Hotkeys, ControlF12ReachesTheListenerOnTheGuiThreadOnlyBetweenStartAndStop) {
    addThree();
    other.type({QStringLiteral("Control_L")}, QStringLiteral("F12"));  // before start: lost
    handler.start();
    handler.start();
    ASSERT_TRUE(handler.isInstalled());
    ASSERT_TRUE(typeControlF12Until(1));
    handler.stop();
    other.type({QStringLiteral("Control_L")}, QStringLiteral("F12"));  // after stop: lost
    // The presses typed while stopped would arrive first if they had been grabbed at all.
    handler.start();
    ASSERT_TRUE(typeControlF12Until(2));
    other.type({QStringLiteral("Alt_L")}, QStringLiteral("F10"));
    ASSERT_TRUE(runEventsUntil([&] { return presses.pairs.size() >= 3; }));
    handler.stop();
    // Flushes events, so a press delivered late would show up in the comparison below.
    QCoreApplication::processEvents();

    const std::vector<std::pair<unsigned int, unsigned int>> expected = {
        {META, F12}, {META, F12}, {ALT, F10}};
    // Ctrl+F12 is reported as the registered pair (META, F12), not as the X modifiers that were
    // typed.
    EXPECT_EQ(presses.pairs, expected);
    for (QThread* thread : presses.threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST_F(X11Hotkeys, CapsLockDoesNotHideAPress) {
    addThree();
    handler.start();
    // Caps Lock adds a lock modifier to the next presses, and the grab must still match them.
    other.type({}, QStringLiteral("Caps_Lock"));  // Caps Lock on
    ASSERT_TRUE(typeControlF12Until(1));
    other.type({}, QStringLiteral("Caps_Lock"));
    EXPECT_EQ(presses.pairs.back(), std::make_pair(META, F12));
    handler.stop();
}

TEST_F(X11Hotkeys, ACombinationHeldByAnotherClientIsRefused) {
    // The other client holding Control+Escape makes the probe for META+ESCAPE fail, so on X the
    // META value grabs Control.
    ASSERT_TRUE(other.grabKey(X11Client::CONTROL, QStringLiteral("Escape")));
    EXPECT_FALSE(handler.addHotkey(META, ESCAPE));
    EXPECT_TRUE(handler.addHotkey(META, F12));
    // A key code the keyboard lacks fails the probe as well.
    EXPECT_FALSE(handler.addHotkey(META, 1234)) << "a key code this keyboard has not";
}

TEST_F(X11Hotkeys, TheDesktopHasTheKeysExceptBetweenStartAndStop) {
    addThree();
    {
        // Each third client lives only in its block, so its grab is released before the next
        // check.
        X11Client third;
        EXPECT_TRUE(third.grabKey(X11Client::CONTROL, QStringLiteral("F12")))
            << "registering grabs nothing";
    }
    handler.start();
    {
        X11Client third;
        // While started, the handler holds Control+F12, so a third client's grab fails.
        EXPECT_FALSE(third.grabKey(X11Client::CONTROL, QStringLiteral("F12")));
    }
    handler.stop();
    X11Client third;
    EXPECT_TRUE(third.grabKey(X11Client::CONTROL, QStringLiteral("Escape")));
    EXPECT_TRUE(third.grabKey(X11Client::CONTROL, QStringLiteral("F12")));
    EXPECT_TRUE(third.grabKey(X11Client::ALT, QStringLiteral("F10")));
}

TEST_F(X11Hotkeys, AfterAStartWithAFailedGrabStopStillLetsEveryKeyGo) {
    addThree();
    {
        X11Client squatter;
        ASSERT_TRUE(squatter.grabKey(X11Client::ALT, QStringLiteral("F10")));
        handler.start();
        // Alt+F10 is held by the squatter, so start leaves the handler uninstalled.
        EXPECT_FALSE(handler.isInstalled());
        handler.stop();
    }
    // The squatter has closed; all three grabs succeeding shows that stop released the two that
    // start had taken.
    X11Client third;
    EXPECT_TRUE(third.grabKey(X11Client::CONTROL, QStringLiteral("Escape")));
    EXPECT_TRUE(third.grabKey(X11Client::CONTROL, QStringLiteral("F12")));
    EXPECT_TRUE(third.grabKey(X11Client::ALT, QStringLiteral("F10")));
}

TEST_F(X11Hotkeys, NativeKeycodeFindsTheKeyOfTheCharacter) {
    EXPECT_NE(handler.nativeKeycode(Qt::Key_Escape), 0u);
    EXPECT_NE(handler.nativeKeycode(Qt::Key_F12), handler.nativeKeycode(Qt::Key_F10));
    EXPECT_NE(handler.nativeKeycode(Qt::Key_A), 0u);
    // 0x1FFFF is a character no key types, so the lookup gives 0.
    EXPECT_EQ(handler.nativeKeycode(0x1FFFF), 0u) << "a character no key types";
}
