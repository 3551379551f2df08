#include "platform/fakes/fakeinputinjector.h"
#include "platform/x11inputinjector.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

using namespace platform;

namespace {

// A plain X window at the top-left of the screen, focused and with the pointer over it (there
// is no window manager), that collects what the injector plays.
class ProbeWindow {
public:
    ProbeWindow() {
        display = x11::openDisplay(nullptr);
        if (!display)
            return;
        const int screen = DefaultScreen(display);
        window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 800, 600, 0, 0,
                                     WhitePixel(display, screen));
        XSelectInput(display, window,
                     KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                         PointerMotionMask | StructureNotifyMask);
        XMapWindow(display, window);
        XEvent event;
        do
            XWindowEvent(display, window, StructureNotifyMask, &event);
        while (event.type != MapNotify);
        XWarpPointer(display, 0, window, 0, 0, 0, 0, 400, 300);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, True);  // drop the motion of the warp
    }
    ~ProbeWindow() {
        if (display) {
            XDestroyWindow(display, window);
            x11::closeDisplay(display);
        }
    }

    // Every event of the kinds asked for that arrives within the time-out after the last one.
    std::vector<XEvent> collect(int idleMillis = 300) {
        std::vector<XEvent> events;
        XSync(display, False);
        for (;;) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != MapNotify && event.type != ConfigureNotify)
                    events.push_back(event);
            }
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            if (poll(&fd, 1, idleMillis) <= 0)
                break;
        }
        return events;
    }

    // The events in a short readable form: "press 1 10,20", "key c press state 4", "motion 5,6".
    std::vector<std::string> describe(int idleMillis = 300) {
        std::vector<std::string> lines;
        for (XEvent& event : collect(idleMillis)) {
            switch (event.type) {
            case ButtonPress:
            case ButtonRelease:
                lines.push_back(std::string(event.type == ButtonPress ? "press " : "release ") +
                                std::to_string(event.xbutton.button) + " " +
                                std::to_string(event.xbutton.x) + "," +
                                std::to_string(event.xbutton.y));
                break;
            case MotionNotify:
                lines.push_back("motion " + std::to_string(event.xmotion.x) + "," +
                                std::to_string(event.xmotion.y));
                break;
            case KeyPress:
            case KeyRelease: {
                char text[16] = {};
                KeySym keysym = 0;
                XLookupString(&event.xkey, text, sizeof text - 1, &keysym, nullptr);
                const char* name = XKeysymToString(keysym);
                lines.push_back(std::string("key ") + (name ? name : "?") +
                                (event.type == KeyPress ? " press" : " release") + " state " +
                                std::to_string(event.xkey.state & (ShiftMask | ControlMask |
                                                                   Mod1Mask | Mod4Mask)));
                break;
            }
            default:
                break;
            }
        }
        return lines;
    }

    // The lines without motions to the point the last motion reached.
    static std::vector<std::string> withoutRepeatedMotions(const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        std::string lastMotion;
        for (const std::string& line : lines) {
            if (line.rfind("motion ", 0) == 0) {
                if (line == lastMotion)
                    continue;
                lastMotion = line;
            }
            kept.push_back(line);
        }
        return kept;
    }

    // Only the lines of the key presses and releases.
    static std::vector<std::string> keysOnly(const std::vector<std::string>& lines) {
        std::vector<std::string> keys;
        for (const std::string& line : lines)
            if (line.rfind("key ", 0) == 0)
                keys.push_back(line);
        return keys;
    }

    unsigned lockedModifiers() {
        XkbStateRec state;
        XkbGetState(display, XkbUseCoreKbd, &state);
        return state.locked_mods;
    }
    unsigned numLockMask() { return XkbKeysymToModifiers(display, XK_Num_Lock); }

    bool anyModifierDown() {
        char keymap[32];
        XQueryKeymap(display, keymap);
        for (KeySym sym : {XK_Shift_L, XK_Control_L, XK_Alt_L, XK_Super_L, XK_Shift_R,
                           XK_Control_R, XK_Alt_R, XK_Super_R}) {
            const KeyCode code = XKeysymToKeycode(display, sym);
            if (code && (keymap[code / 8] & (1 << (code % 8))))
                return true;
        }
        return false;
    }

    Display* display = nullptr;
    Window window = 0;
};

}  // namespace

TEST(WheelNotches, WholeNotchesPerDirectionWithSmallStepsKept) {
    struct Step {
        int delta;
        int notches;
    };
    const std::vector<std::vector<Step>> cases = {
        {{120, 1}, {-120, -1}, {240, 2}, {-360, -3}},
        {{60, 0}, {60, 1}, {30, 0}, {30, 0}, {30, 0}, {30, 1}},
        {{-40, 0}, {-40, 0}, {-40, -1}},
        {{100, 0}, {-100, 0}, {100, 0}, {20, 1}},  // a turn forgets the other direction's part
        {{0, 0}, {119, 0}, {0, 0}, {1, 1}},
        {{32767, 273}, {-32768, -273}},
    };
    for (const auto& steps : cases) {
        WheelNotches wheel;
        for (const Step& step : steps)
            EXPECT_EQ(wheel.take(step.delta), step.notches) << step.delta;
    }
}

TEST(FakeInputInjector, RecordsEveryCallInOrder) {
    FakeInputInjector fake;
    fake.moveTo(10, 20);
    fake.button(InputInjector::MouseButton::Right, true, 1, 2, 2);
    fake.wheel(-120);
    fake.key(8, false, InputInjector::ControlFlag);
    fake.flush();
    EXPECT_EQ(fake.log(true), (std::vector<QString>{"move 10,20", "button right down 1,2 x2",
                                                    "wheel -120", "key 8 up 0x40000", "flush"}));
    EXPECT_EQ(fake.log().size(), 4u);
    EXPECT_EQ(fake.pointerPosition(), QPoint(1, 2)) << "where the last button left it";
    fake.clear();
    EXPECT_TRUE(fake.calls().empty());
}

TEST(X11InputInjector, WithoutADisplayItPlaysNothingAndSaysSo) {
    X11InputInjector injector(":4093");
    EXPECT_FALSE(injector.isValid());
    injector.moveTo(1, 1);
    injector.key(8, true, 0);
    injector.wheel(120);
    injector.sync();
}

TEST(X11InputInjector, MovesClicksAndWheelsReachTheProbeAtTheirPoints) {
    ProbeWindow probe;
    ASSERT_NE(probe.display, nullptr);
    X11InputInjector injector;
    ASSERT_TRUE(injector.isValid());
    EXPECT_TRUE(injector.usesPositionalKeys()) << "Xvfb has the evdev keycodes";

    injector.moveTo(100, 120);
    injector.sync();
    EXPECT_EQ(probe.describe(), (std::vector<std::string>{"motion 100,120"}));
    EXPECT_EQ(injector.pointerPosition(), QPoint(100, 120));

    // A button first takes the pointer to its point; X buttons act where the pointer is. (The
    // server reports a motion to the point the pointer is already at or not, as it sees fit.)
    injector.button(InputInjector::MouseButton::Left, true, 200, 210, 1);
    injector.button(InputInjector::MouseButton::Left, false, 200, 210, 1);
    injector.button(InputInjector::MouseButton::Right, true, 201, 211, 1);
    injector.button(InputInjector::MouseButton::Right, false, 201, 211, 1);
    injector.button(InputInjector::MouseButton::Other, true, 202, 212, 1);
    injector.button(InputInjector::MouseButton::Other, false, 202, 212, 1);
    injector.sync();
    EXPECT_EQ(ProbeWindow::withoutRepeatedMotions(probe.describe()),
              (std::vector<std::string>{"motion 200,210", "press 1 200,210", "release 1 200,210",
                                        "motion 201,211", "press 3 201,211", "release 3 201,211",
                                        "motion 202,212", "press 2 202,212",
                                        "release 2 202,212"}));

    // A double click's halves are plain presses and releases; the server times them.
    injector.button(InputInjector::MouseButton::Left, true, 300, 310, 1);
    injector.button(InputInjector::MouseButton::Left, false, 300, 310, 1);
    injector.button(InputInjector::MouseButton::Left, true, 300, 310, 2);
    injector.button(InputInjector::MouseButton::Left, false, 300, 310, 2);
    injector.sync();
    EXPECT_EQ(ProbeWindow::withoutRepeatedMotions(probe.describe()),
              (std::vector<std::string>{"motion 300,310", "press 1 300,310", "release 1 300,310",
                                        "press 1 300,310", "release 1 300,310"}));

    // The wheel acts at the pointer and leaves it there.
    injector.wheel(120);
    injector.wheel(-240);
    injector.wheel(60);
    injector.wheel(60);
    injector.sync();
    EXPECT_EQ(probe.describe(),
              (std::vector<std::string>{"press 4 300,310", "release 4 300,310", "press 5 300,310",
                                        "release 5 300,310", "press 5 300,310",
                                        "release 5 300,310", "press 4 300,310",
                                        "release 4 300,310"}));
}

TEST(X11InputInjector, ModifiersAreHeldAroundTheKeyAndNeverLeftDown) {
    ProbeWindow probe;
    ASSERT_NE(probe.display, nullptr);
    X11InputInjector injector;
    ASSERT_TRUE(injector.isValid());

    injector.key(8, true, InputInjector::ControlFlag);
    injector.sync();
    EXPECT_FALSE(probe.anyModifierDown());
    injector.key(8, false, 0);
    injector.sync();
    EXPECT_EQ(ProbeWindow::keysOnly(probe.describe()),
              (std::vector<std::string>{"key Control_L press state 0", "key c press state 4",
                                        "key Control_L release state 4", "key c release state 0"}));

    injector.key(0, true, InputInjector::ShiftFlag | InputInjector::CommandFlag |
                              InputInjector::OptionFlag | InputInjector::CapsLockFlag);
    injector.key(0, false, 0);
    injector.sync();
    const auto keys = ProbeWindow::keysOnly(probe.describe());
    ASSERT_EQ(keys.size(), 8u);
    EXPECT_EQ(keys[3], "key A press state " + std::to_string(ShiftMask | Mod1Mask | Mod4Mask));
    EXPECT_FALSE(probe.anyModifierDown());
    EXPECT_EQ(probe.lockedModifiers() & LockMask, 0u) << "the Caps Lock flag presses nothing";

    // A key without modifiers is the key alone.
    injector.key(49, true, 0);
    injector.key(49, false, 0);
    injector.sync();
    EXPECT_EQ(ProbeWindow::keysOnly(probe.describe()),
              (std::vector<std::string>{"key space press state 0", "key space release state 0"}));
}

TEST(X11InputInjector, KeypadKeysTypeTheirDigitOrSignWithNumLockRestored) {
    ProbeWindow probe;
    ASSERT_NE(probe.display, nullptr);
    const unsigned numLock = probe.numLockMask();
    ASSERT_NE(numLock, 0u);
    ASSERT_EQ(probe.lockedModifiers() & numLock, 0u) << "NumLock starts off";
    X11InputInjector injector;
    // Every keypad key of the table with what it types.
    const std::vector<std::pair<int, std::string>> keys = {
        {82, "0"}, {83, "1"}, {84, "2"}, {85, "3"}, {86, "4"}, {87, "5"}, {88, "6"},
        {89, "7"}, {91, "8"}, {92, "9"}, {65, "."}, {67, "*"}, {69, "+"}, {75, "/"},
        {78, "-"}, {76, "\r"}};
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "NumLock on" : "NumLock off");
        XkbLockModifiers(probe.display, XkbUseCoreKbd, numLock, on ? numLock : 0);
        probe.collect(50);
        ASSERT_EQ(probe.lockedModifiers() & numLock, on ? numLock : 0u);
        std::vector<std::string> expected;
        for (const auto& [code, text] : keys) {
            injector.key(code, true, 0);
            injector.key(code, false, 0);
            injector.sync();
            EXPECT_EQ(probe.lockedModifiers() & numLock, on ? numLock : 0u) << code;
            expected.push_back("press " + text);
            expected.push_back("release " + text);
        }
        std::vector<std::string> typed;
        for (XEvent& event : probe.collect()) {
            if (event.type != KeyPress && event.type != KeyRelease)
                continue;
            char text[8] = {};
            KeySym keysym = 0;
            XLookupString(&event.xkey, text, sizeof text - 1, &keysym, nullptr);
            if (keysym != XK_Num_Lock)
                typed.push_back((event.type == KeyPress ? "press " : "release ") + std::string(text));
        }
        EXPECT_EQ(typed, expected);
    }
    XkbLockModifiers(probe.display, XkbUseCoreKbd, numLock, 0);
    XSync(probe.display, False);
}

TEST(X11InputInjector, CapsLockTogglesOnItsPressOnly) {
    ProbeWindow probe;
    ASSERT_NE(probe.display, nullptr);
    X11InputInjector injector;
    injector.key(InputInjector::KeyCapsLock, true, 0);
    injector.sync();
    EXPECT_NE(probe.lockedModifiers() & LockMask, 0u);
    injector.key(InputInjector::KeyCapsLock, false, 0);
    injector.sync();
    EXPECT_NE(probe.lockedModifiers() & LockMask, 0u) << "a release changes nothing";
    injector.key(InputInjector::KeyCapsLock, true, 0);
    injector.sync();
    EXPECT_EQ(probe.lockedModifiers() & LockMask, 0u);
}

TEST(X11InputInjector, EveryTableKeyHasAKeySymbolOnTheServer) {
    ProbeWindow probe;
    ASSERT_NE(probe.display, nullptr);
    // The positional codes must be the keys the table means: check each one's symbol.
    const std::vector<std::pair<int, KeySym>> keys = {
        {0, XK_a},       {6, XK_z},       {29, XK_0},          {50, XK_grave},   {42, XK_backslash},
        {36, XK_Return}, {55, XK_Super_L}, {59, XK_Control_L}, {58, XK_Alt_L},   {57, XK_Caps_Lock},
        {76, XK_KP_Enter}, {75, XK_KP_Divide}, {122, XK_F1},   {111, XK_F12},    {117, XK_Delete},
        {116, XK_Prior}, {126, XK_Up},    {110, XK_Menu},      {114, XK_Insert}, {67, XK_KP_Multiply},
    };
    for (const auto& [code, keysym] : keys) {
        const int evdev = X11InputInjector::evdevCodeOf(code);
        ASSERT_GE(evdev, 0) << code;
        EXPECT_EQ(XkbKeycodeToKeysym(probe.display, KeyCode(evdev + 8), 0, 0), keysym) << code;
    }
    EXPECT_EQ(X11InputInjector::evdevCodeOf(10), -1);
    EXPECT_EQ(X11InputInjector::evdevCodeOf(-1), -1);
}

TEST(X11InputInjector, ServersWithOtherKeycodesGetKeysByTheirSymbols) {
    ProbeWindow probe;
    ASSERT_NE(probe.display, nullptr);
    // Put "a" where "1" was: the evdev position of "a" no longer holds it.
    const KeyCode one = XKeysymToKeycode(probe.display, XK_1);
    ASSERT_EQ(one, 10);
    KeySym symbols[2] = {XK_a, XK_A};
    XChangeKeyboardMapping(probe.display, one, 2, symbols, 1);
    XSync(probe.display, False);
    probe.collect(100);  // the mapping notice
    ASSERT_EQ(XKeysymToKeycode(probe.display, XK_a), one);

    LogCapture log;
    X11InputInjector injector;
    ASSERT_TRUE(injector.isValid());
    EXPECT_FALSE(injector.usesPositionalKeys());
    X11InputInjector second;
    EXPECT_EQ(log.count(QStringLiteral("looked up by their US key symbols")), 1) << "said once";

    injector.key(0, true, 0);
    injector.key(0, false, 0);
    injector.key(18, true, 0);  // "1" has no key left on this server: nothing
    injector.key(18, false, 0);
    injector.sync();
    EXPECT_EQ(ProbeWindow::keysOnly(probe.describe()),
              (std::vector<std::string>{"key a press state 0", "key a release state 0"}));
}
