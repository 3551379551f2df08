/*
 * Drives RemoteControlPlayer over a FakeInputInjector whose log turns each injected call into a
 * readable line. The tests check how a batch is parsed (the announced count, whole records, empty
 * and null input) and how positions are scaled by the zoom and passed through a screen mapping.
 * They also check which message plays which action, how keys build the modifier mask, and how a
 * listener's veto works. PlayerTest maps picture pixels onto a clamped 1920x1080 screen.
 * MappedPlayerTest takes its mapping from the desktop monitor of CaptureFixture, so capture
 * selection and Retina scaling reach the clicks.
 */
#include "platform/fakes/fakeinputinjector.h"
#include "platform/x11inputinjector.h"
#include "presenter/remotecontrolplayer.h"
#include "runtime/datetime.h"
#include "session/pdata.h"
#include "tests/presenter/capturefixture.h"
#include "tests/presenter/controlrecords.h"
#include "tests/support/logcapture.h"
#include "viewer/controlevent.h"

#include <QEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using platform::FakeInputInjector;
using platform::InputInjector;
using Calls = std::vector<QString>;

namespace {

// The default selection's mapping: picture pixels are screen points, held to a 1920x1080 screen.
QPoint onPrimaryScreen(int x, int y) {
    // qBound holds each coordinate to the screen's last pixel, so a far point such as 80000 lands
    // on 1919.
    return QPoint(qBound(0, x, 1919), qBound(0, y, 1079));
}

// Keeps every point offered for the veto, in order, and answers with allow. A test can thus both
// refuse records and see where each would have landed.
struct Listener : RemoteControlPlayer::EventListener {
    bool allow = true;
    std::vector<QPoint> offered;
    bool onFilterRemoteControlClicks(int x, int y) override {
        offered.emplace_back(x, y);
        return allow;
    }
};

class PlayerTest : public ::testing::Test {
protected:
    // The raw pointer is taken before ownership moves into the player. It stays valid for as long
    // as the player member lives.
    PlayerTest() {
        auto injector = std::make_unique<FakeInputInjector>();
        fake = injector.get();
        player = std::make_unique<RemoteControlPlayer>(std::move(injector), onPrimaryScreen);
    }

    Calls play(const std::vector<ControlEvent>& records, int zoom = 100) {
        // The log is cleared first, so the returned calls are only this batch's. The plain log
        // leaves out the flush lines that log(true) shows.
        fake->clear();
        player->playEvents(batchOf(records), zoom);
        return fake->log();
    }

    FakeInputInjector* fake = nullptr;
    std::unique_ptr<RemoteControlPlayer> player;
};

}  // namespace

TEST_F(PlayerTest, EmptyOrShortBatchesChangeNothing) {
    EXPECT_EQ(player->playEvents(batchOf({}), 100), 0);
    // The count in the header wins over the records present: a count of 0 plays nothing even
    // though a record follows.
    EXPECT_EQ(player->playEvents(batchOf({at(513, 1, 1)}, 0), 100), 0) << "count 0 wins";
    EXPECT_EQ(player->remoteControlDeadline(), 0u);
    EXPECT_FALSE(player->hasRecentInput());
    EXPECT_TRUE(fake->calls().empty()) << "not even a flush";

    LogCapture log;
    // Lengths 0, 1 and 2 of these bytes are too short to hold the two-byte count after the first
    // byte. Each is reported once, which makes three messages.
    for (int length : {0, 1, 2}) {
        const unsigned char bytes[] = {24, 0};
        auto batch = QSharedPointer<PData>::create(bytes, length);
        EXPECT_EQ(player->playEvents(batch, 100), 0);
    }
    EXPECT_EQ(log.count(QStringLiteral("holds no count")), 3);
    // A null batch and a null event are ignored without touching the injector or the deadline.
    player->playEvents(QSharedPointer<PData>(), 100);
    player->playEvent(QSharedPointer<RemoteControlEvent>());
    EXPECT_TRUE(fake->calls().empty());
    EXPECT_EQ(player->remoteControlDeadline(), 0u);
}

TEST_F(PlayerTest, ABatchSetsTheDeadlineAndIsFlushedOnce) {
    const quint64 before = quint64(DateTime::monotonicMillis());
    player->playEvents(batchOf({at(512, 1, 2), at(513, 1, 2), at(514, 1, 2)}), 100);
    const quint64 after = quint64(DateTime::monotonicMillis());
    // The deadline is the monotonic clock plus 600 ms at the time of the call, so it must fall
    // between before + 600 and after + 600.
    EXPECT_GE(player->remoteControlDeadline(), before + 600);
    EXPECT_LE(player->remoteControlDeadline(), after + 600);
    EXPECT_TRUE(player->hasRecentInput());
    // Three records end in a single flush for the whole batch, not one per record.
    EXPECT_EQ(fake->log(true), (Calls{"move 1,2", "button left down 1,2 x1",
                                    "button left up 1,2 x1", "flush"}));
    player->cleanState();
    EXPECT_EQ(player->remoteControlDeadline(), 0u);
    EXPECT_FALSE(player->hasRecentInput());
}

TEST_F(PlayerTest, EveryRecordOfALongBatchPlaysInOrder) {
    std::vector<ControlEvent> records;
    Calls expected;
    for (int i = 0; i < 300; ++i) {
        records.push_back(at(512, i, 1000 - i));
        expected.push_back(QStringLiteral("move %1,%2").arg(i).arg(1000 - i));
    }
    const auto batch = batchOf(records);
    // 300 is 0x012C, so the count sits big-endian in bytes 1 and 2.
    ASSERT_EQ(batch->data.items[1], 0x01);
    ASSERT_EQ(batch->data.items[2], 0x2C);
    EXPECT_EQ(player->playEvents(batch, 100), 300);
    EXPECT_EQ(fake->log(), expected);
}

TEST_F(PlayerTest, OnlyWholeRecordsPresentArePlayed) {
    LogCapture log;
    // Five records are announced, but only two are present, followed by 7 bytes too few for a
    // record. The two play and a warning names both numbers.
    auto batch = batchOf({at(512, 1, 1), at(512, 2, 2)}, 5);
    const unsigned char partial[] = {0, 0, 2, 0, 0, 0, 0};
    batch->append(partial, sizeof partial);
    EXPECT_EQ(player->playEvents(batch, 100), 2);
    EXPECT_EQ(fake->log(), (Calls{"move 1,1", "move 2,2"}));
    EXPECT_TRUE(log.contains(QStringLiteral("5 records announced, 2 present")));

    fake->clear();
    EXPECT_EQ(player->playEvents(batchOf({at(512, 1, 1), at(512, 2, 2), at(512, 3, 3)}, 1), 100), 1)
        << "records past the count are not played";
    EXPECT_EQ(fake->log(), (Calls{"move 1,1"}));
}

TEST_F(PlayerTest, PositionsAreScaledByZoomInIntAndHeldToTheScreen) {
    struct Case {
        int zoom, x, y;
        QString expected;
    };
    // The expected points match the position times 100 divided by the zoom, truncated: 300 at 200
    // gives 150, 300 at 50 gives 600, and at 33, 100 gives 303 and 10 gives 30. A zoom of 0 or
    // below leaves the position unchanged. 40000 at 50 gives 80000, which is held to 1919.
    const Case cases[] = {
        {200, 300, 100, "move 150,50"},   {50, 300, 100, "move 600,200"},
        {100, 300, 100, "move 300,100"},  {0, 300, 100, "move 300,100"},
        {-50, 300, 100, "move 300,100"},  {50, 40000, 100, "move 1919,200"},
        {50, 65535, 65535, "move 1919,1079"}, {33, 100, 10, "move 303,30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play({at(512, c.x, c.y)}, c.zoom), Calls{c.expected}) << c.zoom << " " << c.x;
}

TEST(RemoteControlPlayer, PicturePositionsGoThroughTheScreenMappingAndNothingElse) {
    auto injector = std::make_unique<FakeInputInjector>();
    FakeInputInjector* fake = injector.get();
    std::vector<QPoint> mapped;
    RemoteControlPlayer player(std::move(injector), [&mapped](int x, int y) {
        mapped.emplace_back(x, y);
        return QPoint(x / 2 + 1920, y / 2);  // a Retina capture of a second monitor
    });
    // At zoom 200 the mapping already receives the unzoomed points (200, 100) and (5, 10). Its
    // result is played unchanged: (2020, 50) and (1922, 5).
    player.playEvents(batchOf({at(512, 400, 200), at(516, 10, 20), keyRecord(256, 65, 0x00320001),
                               wheelRecord(120, 7, 8)}),
                      200);
    EXPECT_EQ(mapped, (std::vector<QPoint>{{200, 100}, {5, 10}}))
        << "keys and wheels have no picture position";
    EXPECT_EQ(fake->log(), (Calls{"move 2020,50", "button right down 1922,5 x1", "key 0 down 0x0",
                                "wheel 120"}));
}

TEST_F(PlayerTest, EveryMessagePlaysItsAction) {
    struct Case {
        quint32 message;
        Calls expected;
    };
    // The three double messages each play a down and an up with a click count of 2. Anything
    // outside 512 to 521 plays nothing, and so does 522 with a zero delta.
    const Case cases[] = {
        {512, {"move 10,20"}},
        {513, {"button left down 10,20 x1"}},
        {514, {"button left up 10,20 x1"}},
        {515, {"button left down 10,20 x2", "button left up 10,20 x2"}},
        {516, {"button right down 10,20 x1"}},
        {517, {"button right up 10,20 x1"}},
        {518, {"button right down 10,20 x2", "button right up 10,20 x2"}},
        {519, {"button other down 10,20 x1"}},
        {520, {"button other up 10,20 x1"}},
        {521, {"button other down 10,20 x2", "button other up 10,20 x2"}},
        {522, {}},  // another mouse button: a wheel movement of 0 plays nothing
        {0, {}},
        {511, {}},
        {523, {}},
        {258, {}},
        {0xFFFFFFFF, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play({at(c.message, 10, 20)}), c.expected) << c.message;
}

TEST_F(PlayerTest, ADoubleClickPlaysWithClickStateTwoThenSingleClicksWithOne) {
    // The up that follows a double is a plain up with count 1, and the next click starts again at
    // count 1.
    EXPECT_EQ(play({at(513, 5, 5), at(514, 5, 5), at(515, 5, 5), at(514, 5, 5), at(513, 6, 6),
                    at(514, 6, 6)}),
              (Calls{"button left down 5,5 x1", "button left up 5,5 x1", "button left down 5,5 x2",
                   "button left up 5,5 x2", "button left up 5,5 x1", "button left down 6,6 x1",
                   "button left up 6,6 x1"}));
}

TEST_F(PlayerTest, WheelDeltaIsTheSignedHighHalf) {
    // The delta is read as a signed 16-bit number: 0xFF88 is -120, 0x8000 is -32768 and 0x7FFF is
    // 32767.
    EXPECT_EQ(play({wheelRecord(0xFF88)}), (Calls{"wheel -120"}));
    EXPECT_EQ(play({wheelRecord(120)}), (Calls{"wheel 120"}));
    EXPECT_EQ(play({wheelRecord(0x8000), wheelRecord(0x7FFF)}), (Calls{"wheel -32768", "wheel 32767"}));
    EXPECT_EQ(play({ControlEvent(522, 0, 0, 0x0000FFFF)}), Calls{}) << "the low half is not a delta";
    EXPECT_EQ(fake->pointerPosition(), QPoint()) << "a wheel does not move the pointer";
}

TEST_F(PlayerTest, ModifierKeysBuildTheMaskAndPostNothing) {
    // Ctrl+C: the key carries the Control flag; Control itself is never a key event.
    EXPECT_EQ(play({keyRecord(256, 17), keyRecord(256, 67), keyRecord(257, 67), keyRecord(257, 17)}),
              (Calls{"key 8 down 0x40000", "key 8 up 0x40000"}));
    // Control's own down and up post nothing. Only the C key carries the 0x40000 flag, and after
    // Control's up the mask is back to 0.
    EXPECT_EQ(player->input().keyModifiers().mask(), 0u);

    // Both Windows keys are Command, Alt is Option; system keys play like keys.
    EXPECT_EQ(play({keyRecord(256, 92), keyRecord(260, 18), keyRecord(256, 16), keyRecord(256, 65),
                    keyRecord(261, 65), keyRecord(257, 92), keyRecord(257, 18), keyRecord(257, 16),
                    keyRecord(256, 65), keyRecord(257, 65)}),
              (Calls{"key 0 down 0x1a0000", "key 0 up 0x1a0000", "key 0 down 0x0", "key 0 up 0x0"}));

    // Word 2 of a key record (the viewer's native modifiers) plays no part.
    EXPECT_EQ(play({keyRecord(256, 65, 0xFFFFFFFF)}), (Calls{"key 0 down 0x0"}));
}

TEST_F(PlayerTest, KeysOutsideTheTablePostNothing) {
    // Each listed code, including negative ones and codes above 255, posts nothing on either down
    // or up and leaves the mask at 0.
    for (int vk : {-1, 0, 7, 10, 14, 19, 21, 94, 95, 108, 124, 185, 193, 218, 223, 255, 256, 0x10041})
        EXPECT_EQ(play({keyRecord(256, vk), keyRecord(257, vk)}), Calls{}) << vk;
    EXPECT_EQ(player->input().keyModifiers().mask(), 0u);
}

TEST_F(PlayerTest, CapsLockTogglesOnItsKeyDownAndSurvivesARelease) {
    const auto mask = [this] { return player->input().keyModifiers().mask(); };
    EXPECT_EQ(play({keyRecord(256, 20)}), (Calls{"key 57 down 0x10000"}));
    EXPECT_EQ(mask(), 0x10000u);
    EXPECT_EQ(play({keyRecord(257, 20)}), Calls{}) << "a key-up changes nothing";
    EXPECT_EQ(mask(), 0x10000u);

    // 0x130000 is Caps Lock's 0x10000 plus Shift and a Windows key. releaseSpecialKeys clears the
    // held keys but not the toggle.
    play({keyRecord(256, 16), keyRecord(256, 91)});
    EXPECT_EQ(mask(), 0x130000u);
    player->releaseSpecialKeys();
    EXPECT_EQ(mask(), 0x10000u) << "Caps Lock stays";
    EXPECT_EQ(play({keyRecord(256, 65)}), (Calls{"key 0 down 0x10000"}))
        << "the next letter comes without Shift and Command";

    EXPECT_EQ(play({keyRecord(256, 20)}), (Calls{"key 57 down 0x0"}));
    EXPECT_EQ(mask(), 0u) << "twice leaves it off";
}

TEST_F(PlayerTest, TheVetoDropsButtonsAndKeysButNeverMoves) {
    Listener listener;
    listener.allow = false;
    player->setListener(&listener);
    fake->setPointerPosition(QPoint(700, 800));
    // At zoom 50 the move still plays, as (200, 400). Every other record is offered and refused,
    // including the unknown message 700. Wheels and keys are offered where that move left the
    // pointer, not at the (700, 800) set earlier.
    EXPECT_EQ(play({at(512, 100, 200), at(513, 300, 400), at(514, 300, 400), at(515, 1, 2),
                    at(516, 3, 4), at(519, 5, 6), wheelRecord(120, 9, 9), keyRecord(256, 17),
                    keyRecord(256, 65), keyRecord(256, 20), at(700, 11, 12)},
                   50),
              (Calls{"move 200,400"}));
    EXPECT_EQ(player->input().keyModifiers().mask(), 0u) << "a vetoed modifier changes nothing";
    // Pointer records are offered where they would land; wheels and keys where the pointer is.
    EXPECT_EQ(listener.offered,
              (std::vector<QPoint>{{600, 800}, {600, 800}, {2, 4}, {6, 8}, {10, 12}, {200, 400},
                                   {200, 400}, {200, 400}, {200, 400}, {22, 24}}));

    listener.allow = true;
    listener.offered.clear();
    EXPECT_EQ(play({at(513, 1, 1), keyRecord(256, 65)}),
              (Calls{"button left down 1,1 x1", "key 0 down 0x0"}));
    player->setListener(nullptr);
    // With no listener nothing is offered, so offered keeps only the two points from the allowed
    // batch.
    EXPECT_EQ(play({at(514, 1, 1)}), (Calls{"button left up 1,1 x1"}));
    EXPECT_EQ(listener.offered.size(), 2u);
}

TEST(RemoteControlPlayer, MessagesToQtEventTypes) {
    struct Case {
        unsigned long message;
        int type, button;
    };
    const Case cases[] = {
        {256, QEvent::KeyPress, -7},         {260, QEvent::KeyPress, -7},
        {257, QEvent::KeyRelease, -7},       {261, QEvent::KeyRelease, -7},
        {512, QEvent::MouseMove, -7},        {513, QEvent::MouseButtonPress, 1},
        {514, QEvent::MouseButtonRelease, 1}, {515, QEvent::MouseButtonDblClick, 1},
        {516, QEvent::MouseButtonPress, 2},  {517, QEvent::MouseButtonRelease, 2},
        {518, QEvent::MouseButtonDblClick, 2}, {519, QEvent::MouseButtonPress, 4},
        {520, QEvent::MouseButtonRelease, 4}, {521, QEvent::MouseButtonDblClick, 4},
        {522, QEvent::Wheel, -7},            {523, -9, -7},
        {0, -9, -7},                         {258, -9, -7},
    };
    for (const Case& c : cases) {
        // The sentinels -9 and -7 show what the call leaves untouched. Keys, moves and the wheel
        // set only the type, and unknown messages set neither output.
        int type = -9, button = -7;
        RemoteControlPlayer::mfcEventType2QtEventType(c.message, type, button);
        EXPECT_EQ(type, c.type) << c.message;
        EXPECT_EQ(button, c.button) << c.message;
    }
}

TEST(RemoteControlPlayer, WordsAreBigEndian) {
    unsigned char bytes[4];
    placeWord(bytes, 0x01020304ul);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4), (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(extractWord(bytes), 0x01020304ul);
    // Writing all ones and reading them back shows the word comes back whole, with no sign or byte
    // lost.
    placeWord(bytes, 0xFFFFFFFFul);
    EXPECT_EQ(extractWord(bytes), 0xFFFFFFFFul);
}

TEST(RemoteControlInputEvent, TheControllersInjectorFlushesAfterEachKey) {
    auto injector = std::make_unique<FakeInputInjector>();
    FakeInputInjector* fake = injector.get();
    RemoteControlInputEvent keyboard(std::move(injector),
                                     RemoteControlInputEvent::Flushing::AfterEachKey);
    keyboard.onRCKeyDown(0, 17);
    keyboard.onRCKeyDown(0, 86);
    keyboard.onRCKeyUp(0, 86);
    keyboard.onRCKeyUp(0, 17);
    EXPECT_EQ(fake->log(true),
              (Calls{"key 9 down 0x40000", "flush", "key 9 up 0x40000", "flush"}));
    EXPECT_EQ(RemoteControlInputEvent::mfc2Mac(86), 9);
}

TEST(RemoteControlInputEvent, EveryKeyTheTableProducesHasAPlaceOnTheKeyboard) {
    for (int vk = 8; vk <= 222; ++vk) {
        const int code = ControlEvent::mfc2Mac(vk);
        if (code >= 0) {
            // Every code from 8 to 222 that the table maps to a code of 0 or more must have an
            // evdev code, so playback on X is never given a key it cannot place.
            EXPECT_GE(platform::X11InputInjector::evdevCodeOf(code), 0) << vk << " -> " << code;
        }
    }
}

TEST(RemoteControlInputEvent, ModifierMaskIsSafeAcrossThreads) {
    // A release from the GUI thread meets playback on the control thread.
    RemoteControlInputEvent::KeyModifiers modifiers;
    std::atomic<bool> stop{false};
    // This thread keeps calling releaseHeld while the loop below sets Shift and Control and
    // toggles Caps Lock.
    std::thread releaser([&] {
        while (!stop.load())
            modifiers.releaseHeld();
    });
    for (int i = 0; i < 20000; ++i) {
        modifiers.onShift(true);
        modifiers.onCtrl(i % 2 == 0);
        // i is a multiple of 1000 twenty times in 0 to 19999, so Caps Lock is toggled an even
        // number of times and ends up off.
        if (i % 1000 == 0)
            modifiers.onCapsLock();
    }
    stop.store(true);
    releaser.join();
    modifiers.releaseHeld();
    EXPECT_EQ(modifiers.mask(), 0u) << "caps toggled an even number of times";
}

// The player over the shared desktop monitor, itself over a fake screen layout and grabber.
class MappedPlayerTest : public CaptureFixture {
protected:
    Calls play(const std::vector<ControlEvent>& records, int zoom) {
        // Each call builds a new player and injector with the mapping taken from the fixture's
        // monitor, so monitor changes between calls take effect.
        auto injector = std::make_unique<FakeInputInjector>();
        FakeInputInjector* fake = injector.get();
        RemoteControlPlayer player(std::move(injector), RemoteControlPlayer::mappingOf(monitor));
        player.playEvents(batchOf(records), zoom);
        return fake->log();
    }
};

TEST_F(MappedPlayerTest, TheDefaultSelectionMapsPicturePixelsToTheSamePoints) {
    EXPECT_EQ(play({at(512, 300, 100)}, 200), Calls{"move 150,50"});
    EXPECT_EQ(play({at(512, 300, 100)}, 50), Calls{"move 600,200"});
    // 40000 at zoom 50 is 80000, which the screen holds to 1919.
    EXPECT_EQ(play({at(513, 40000, 100)}, 50), Calls{"button left down 1919,200 x1"})
        << "80000 is held to the screen, never cut to 16 bits (14464)";
    EXPECT_EQ(play({at(512, 65535, 65535)}, 100), Calls{"move 1919,1079"});
}

TEST_F(MappedPlayerTest, AnotherCapturedMonitorShiftsTheClicksOntoIt) {
    // Two screens with the primary at the origin. After the two toggles the capture is the second
    // monitor at (1280, 0): 300 becomes 1580, and at zoom 200 it becomes 150 + 1280 = 1430 and 50.
    // 5000 is held to 1280 + 1919 = 3199 and 1079.
    restart({QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)}, 0);
    monitor->onCapturingChanged(2);  // the second monitor on
    monitor->onCapturingChanged(1);  // the primary off
    ASSERT_EQ(monitor->getCaptureRect(), QRect(1280, 0, 1920, 1080));
    EXPECT_EQ(play({at(513, 300, 100)}, 100), Calls{"button left down 1580,100 x1"});
    EXPECT_EQ(play({at(513, 300, 100)}, 200), Calls{"button left down 1430,50 x1"});
    EXPECT_EQ(play({at(513, 5000, 5000)}, 100), Calls{"button left down 3199,1079 x1"});
}

TEST_F(MappedPlayerTest, ARetinaCaptureHalvesTheResult) {
    // With Retina the result is halved after the zoom: 300 at 200 gives 150 and then 75, and 600
    // at 100 gives 300.
    grabber->setRetina(true);
    ASSERT_TRUE(monitor->isUsingRetina());
    EXPECT_EQ(play({at(512, 300, 100)}, 200), Calls{"move 75,25"});
    EXPECT_EQ(play({at(512, 600, 200)}, 100), Calls{"move 300,100"});
}
