/*
 * Checks the window helpers against a scripted window list and a live X server. The full-screen
 * presentation checks read windows and running programs through a WindowList, which the tests
 * replace with FakeWindowList either per call or process-wide through WindowList::install. The X11
 * tests make their own windows and read _NET_WM_STATE and _NET_WM_DESKTOP back with longsOf. For a
 * mapped window, the test plays the window manager to catch the client messages. Tests that need X
 * skip unless Qt runs on the xcb platform.
 */
#include "platform/windowhelpers.h"

#include "platform/fakes/fakescreenlayout.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/Xatom.h>

using namespace platform;

namespace {

bool onXcb() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A list of windows and running programs given by the test.
struct FakeWindowList : WindowList {
    // This starts as an empty list rather than nullopt, so a test that sets nothing sees no
    // windows. Resetting it models a list that cannot be read.
    std::optional<QList<Entry>> windows = QList<Entry>();
    QList<Application> applications;
    std::optional<QList<Entry>> onScreenWindows() const override { return windows; }
    QList<Application> runningApplications() const override { return applications; }
};

// The owner name defaults to none, so a test can identify a window by its title alone.
WindowList::Entry window(QRectF bounds, std::optional<qint64> pid, std::optional<QString> name,
                         std::optional<QString> owner = std::nullopt) {
    WindowList::Entry entry;
    entry.bounds = bounds;
    entry.ownerPid = pid;
    entry.windowName = std::move(name);
    entry.ownerName = std::move(owner);
    return entry;
}

// Reads up to 1024 items of a property of the given type. A failed call, a missing property or a
// format other than 32 gives an empty vector. Xlib hands format-32 items out as unsigned long, one
// per item.
std::vector<unsigned long> longsOf(Display* display, Window window, const char* property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False,
                           type, &actualType, &format, &count, &remaining, &data) == Success &&
        data) {
        if (format == 32) {
            auto* longs = reinterpret_cast<unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        // The buffer Xlib allocated is freed whatever its format.
        XFree(data);
    }
    return values;
}

} // namespace

TEST(WindowHelpers, TheActivationPolicyIsStoredAndAnUnknownValueMeansRegular) {
    EXPECT_EQ(getMacActivationPolicyRegular(), 0);
    EXPECT_EQ(getMacActivationPolicyAccessory(), 1);
    EXPECT_EQ(getMacActivationPolicyProhibited(), 2);
    const struct {
        int set, expected;
    } cases[] = {{1, 1}, {1, 1}, {2, 2}, {0, 0}, {7, 0}, {2, 2}, {-1, 0}};
    for (const auto& c : cases) {
        setMacActivationPolicy(c.set);
        EXPECT_EQ(getMacActivationPolicy(), c.expected) << "after " << c.set;
    }
}

TEST(WindowHelpers, AFullScreenPresentationIsDetectedOverTheWindowList) {
    const QSizeF screen(1440, 900);
    const qint64 keynote = 501, powerpoint = 502, player = 503, own = getpid();
    // Owners are looked up here by pid, so a pid missing from this table, such as 999999, counts
    // as a program that has gone.
    const QList<WindowList::Application> running = {
        {keynote, QStringLiteral("Keynote")},
        {powerpoint, QStringLiteral("Microsoft PowerPoint")},
        {player, QStringLiteral("Video Player")},
    };
    const QRectF full(0, 0, 1440, 900);
    // A window qualifies only if all of these hold: it covers the 1440x900 screen exactly (one
    // pixel less fails), its owner pid is readable and belongs to a listed presentation program,
    // it is not this process, and neither its title nor its owner is named Dock. One qualifying
    // entry anywhere in the list is enough.
    const struct {
        const char* what;
        QList<WindowList::Entry> windows;
        bool expected;
    } cases[] = {
        {"Keynote full screen", {window(full, keynote, QStringLiteral("Slide 1"))}, true},
        {"PowerPoint, named by its owner", {window(full, powerpoint, std::nullopt, QStringLiteral("PowerPoint"))}, true},
        {"PowerPoint one pixel smaller", {window(QRectF(0, 0, 1439, 900), powerpoint, QStringLiteral("Show"))}, false},
        {"another program full screen", {window(full, player, QStringLiteral("Film"))}, false},
        {"this program full screen", {window(full, own, QStringLiteral("Pandello+"))}, false},
        {"a window named Dock", {window(full, keynote, QStringLiteral("Dock"))}, false},
        {"owner named Dock", {window(full, keynote, std::nullopt, QStringLiteral("Dock"))}, false},
        {"no readable owner", {window(full, std::nullopt, QStringLiteral("Unknown"))}, false},
        {"a window without bounds", {WindowList::Entry{std::nullopt, QStringLiteral("x"), std::nullopt, keynote}}, false},
        {"an owner that has gone", {window(full, 999999, QStringLiteral("Gone"))}, false},
        {"second entry qualifies",
         {window(full, player, QStringLiteral("Film")), window(full, keynote, QStringLiteral("Slide"))},
         true},
        {"no windows", {}, false},
    };
    for (const auto& c : cases) {
        FakeWindowList list;
        list.windows = c.windows;
        list.applications = running;
        EXPECT_EQ(mac_detectProhibitedFullScreen(screen, list), c.expected) << c.what;
    }

    FakeWindowList none;
    // A window list that cannot be read at all also gives false.
    none.windows.reset();
    EXPECT_FALSE(mac_detectProhibitedFullScreen(screen, none)) << "no list at all";
}

TEST(WindowHelpers, OwnerChecksAnswerTrueForAnEntryWithoutOwner) {
    FakeWindowList list;
    list.applications = {{77, QStringLiteral("KEYNOTE")}, {78, QStringLiteral("Editor")}};
    // Without an owner pid, both checks answer true. With a pid, the running program's name
    // decides, and the upper-case KEYNOTE still counts.
    EXPECT_TRUE(mac_checkProhibitedPID(window(QRectF(), std::nullopt, std::nullopt), list));
    EXPECT_TRUE(mac_checkProhibitedPID(window(QRectF(), 77, std::nullopt), list));
    EXPECT_FALSE(mac_checkProhibitedPID(window(QRectF(), 78, std::nullopt), list));

    // mac_checkVESKPID answers true for a missing owner or for this process's pid, and false for
    // any other pid.
    EXPECT_TRUE(mac_checkVESKPID(window(QRectF(), std::nullopt, std::nullopt)));
    EXPECT_TRUE(mac_checkVESKPID(window(QRectF(), qint64(getpid()), std::nullopt)));
    EXPECT_FALSE(mac_checkVESKPID(window(QRectF(), 78, std::nullopt)));
}

TEST(WindowHelpers, TheInstalledListIsEmptyOnX11SoNoPresentationIsSeen) {
    // With no list installed, the default finds no windows on X11.
    EXPECT_FALSE(mac_detectProhibitedFullScreen());

    auto list = std::make_shared<FakeWindowList>();
    list->applications = {{42, QStringLiteral("Keynote")}};
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The window is sized to the real primary screen, which the no-argument form compares against.
    list->windows = QList<WindowList::Entry>{window(QRectF(QPointF(0, 0), screen), 42, QStringLiteral("Show"))};
    WindowList::install(list);
    EXPECT_TRUE(mac_detectProhibitedFullScreen());
    // Installing nullptr brings back the default list, so detection is false again.
    WindowList::install(nullptr);
    EXPECT_FALSE(mac_detectProhibitedFullScreen());
}

TEST(WindowHelpers, AnUnmappedWindowIsMadeStickyAndFloatingAndKeepsItsOtherStates) {
    if (!onXcb())
        GTEST_SKIP() << "needs an X server";
    Display* display = x11::openDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // The window is never mapped, so the helper writes the properties itself instead of asking a
    // window manager.
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    // The MODAL state set beforehand must survive, which shows the helper adds to _NET_WM_STATE
    // rather than replacing it.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&modal), 1);
    XSync(display, False);

    set_mac_CollectionBehaviorActiveSpace(window, true);
    set_mac_CollectionBehaviorActiveSpace(window, true); // again: no state twice
    // MODAL stays first, STICKY and ABOVE follow in that order, and the second call added no
    // duplicates.
    const std::vector<unsigned long> expected = {modal, XInternAtom(display, "_NET_WM_STATE_STICKY", False),
                                                 XInternAtom(display, "_NET_WM_STATE_ABOVE", False)};
    EXPECT_EQ(longsOf(display, window, "_NET_WM_STATE", XA_ATOM), expected);
    // Xlib hands 32-bit values out sign-extended in a long.
    const std::vector<unsigned long> desktop = longsOf(display, window, "_NET_WM_DESKTOP", XA_CARDINAL);
    ASSERT_EQ(desktop.size(), 1u);
    // In _NET_WM_DESKTOP, 0xFFFFFFFF asks for every desktop. Masking compares only the 32 bits
    // actually stored.
    EXPECT_EQ(desktop[0] & 0xFFFFFFFFul, 0xFFFFFFFFul) << "all desktops";

    const Window plain = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XSync(display, False);
    // With false, only STICKY is added, not ABOVE.
    set_mac_CollectionBehaviorActiveSpace(plain, false);
    EXPECT_EQ(longsOf(display, plain, "_NET_WM_STATE", XA_ATOM),
              std::vector<unsigned long>{XInternAtom(display, "_NET_WM_STATE_STICKY", False)});

    // Errors for a missing window must not reach Xlib's default handler, which would end the
    // process.
    set_mac_CollectionBehaviorActiveSpace(0x7fffffff, true); // no such window: nothing, no abort
    x11::closeDisplay(display);
}

TEST(WindowHelpers, AMappedWindowAsksTheWindowManager) {
    if (!onXcb())
        GTEST_SKIP() << "needs an X server";
    // The test plays the window manager: it receives what is asked of the root window.
    Display* manager = x11::openDisplay(nullptr);
    ASSERT_NE(manager, nullptr);
    // Selecting SubstructureRedirect on the root makes this connection the window manager, so
    // requests from other clients are redirected to it.
    XSelectInput(manager, DefaultRootWindow(manager), SubstructureRedirectMask);
    const Window window = XCreateSimpleWindow(manager, DefaultRootWindow(manager), 0, 0, 10, 10, 0, 0, 0);
    // Mapping under a redirect comes to the manager as a request; as manager it maps directly.
    XMapWindow(manager, window);
    XSync(manager, False);
    XEvent event;
    // Drains the events caused by its own mapping, so the loop below sees only what the helper
    // sends.
    while (XPending(manager))
        XNextEvent(manager, &event);
    // A nonzero error here would mean the redirect could not be taken, and the rest of the test
    // would be meaningless.
    ASSERT_EQ(x11::syncAndTakeError(manager), 0);

    set_mac_CollectionBehaviorActiveSpace(window, true);

    const Atom state = XInternAtom(manager, "_NET_WM_STATE", False);
    const Atom desktop = XInternAtom(manager, "_NET_WM_DESKTOP", False);
    bool stateAsked = false, desktopAsked = false;
    // The helper's messages arrive asynchronously, so events are polled up to 50 times, 10 ms
    // apart, until both have been seen.
    for (int i = 0; i < 50 && !(stateAsked && desktopAsked); ++i) {
        XSync(manager, False);
        while (XPending(manager)) {
            XNextEvent(manager, &event);
            if (event.type != ClientMessage || event.xclient.window != window)
                continue;
            if (event.xclient.message_type == state) {
                stateAsked = true;
                // Under the EWMH convention, l[0] is the action (1 adds), and l[1] and l[2] are
                // the states to change.
                EXPECT_EQ(event.xclient.data.l[0], 1) << "add";
                EXPECT_EQ(Atom(event.xclient.data.l[1]), XInternAtom(manager, "_NET_WM_STATE_STICKY", False));
                EXPECT_EQ(Atom(event.xclient.data.l[2]), XInternAtom(manager, "_NET_WM_STATE_ABOVE", False));
            } else if (event.xclient.message_type == desktop) {
                desktopAsked = true;
                EXPECT_EQ(static_cast<unsigned long>(event.xclient.data.l[0]) & 0xFFFFFFFFul, 0xFFFFFFFFul);
            }
        }
        QTest::qWait(10);
    }
    EXPECT_TRUE(stateAsked);
    EXPECT_TRUE(desktopAsked);
    // For a mapped window the helper only asks, and no real manager applies the request, so the
    // property stays unset.
    EXPECT_TRUE(longsOf(manager, window, "_NET_WM_STATE", XA_ATOM).empty())
        << "a mapped window's state belongs to the window manager";
    x11::closeDisplay(manager);
}

TEST(WindowHelpers, BringingToFrontRaisesAndFocusesTheWindow) {
    if (!onXcb())
        GTEST_SKIP() << "needs an X server";
    QRasterWindow first, second;
    first.setGeometry(100, 100, 200, 100);
    second.setGeometry(150, 120, 200, 100);
    first.show();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));

    // first is raised after second was shown over it, so both the focus and the stacking order
    // must change.
    mac_bringToFront(first.winId());
    Display* display = x11::openDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window focus = 0;
    int revert = 0;
    // Focus changes asynchronously, so it is polled for up to a second.
    for (int i = 0; i < 100 && focus != first.winId(); ++i) {
        QTest::qWait(10);
        XGetInputFocus(display, &focus, &revert);
    }
    EXPECT_EQ(focus, first.winId());

    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    int firstAt = -1, secondAt = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == first.winId())
            firstAt = int(i);
        if (children[i] == second.winId())
            secondAt = int(i);
    }
    if (children)
        XFree(children);
    EXPECT_GT(firstAt, secondAt) << "the root's children are listed bottom to top";
    x11::closeDisplay(display);

    // A zero window id must be ignored without error.
    mac_bringToFront(0); // no window: nothing
}

TEST(WindowHelpers, AWindowIsFullScreenWhenItHasThePrimaryScreensSize) {
    if (!onXcb())
        GTEST_SKIP() << "needs an X server";
    auto layout = QSharedPointer<FakeScreenLayout>::create();
    // Screen 1 is primary at 1440x900, so only that size counts as full screen, wherever the
    // window sits. The 1920x1080 of the other screen does not count.
    layout->setScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1440, 900)}, 1);
    // The helper reads screens through this shared instance, which is cleared at the end so later
    // tests see the real layout.
    ScreenLayout::setInstance(layout);

    const struct {
        QRect geometry;
        bool expected;
    } cases[] = {
        {QRect(0, 0, 1440, 900), true},
        {QRect(300, 100, 1440, 900), true}, // the size counts, not the place
        {QRect(0, 0, 1439, 900), false},
        {QRect(0, 0, 1920, 1080), false},   // the other screen's size
    };
    for (const auto& c : cases) {
        QRasterWindow window;
        window.setGeometry(c.geometry);
        window.create();
        EXPECT_EQ(is_mac_WindowFullScren(window.winId()), c.expected) << c.geometry.width();
    }
    // Window id 0 is never reported as full screen.
    EXPECT_FALSE(is_mac_WindowFullScren(0));
    ScreenLayout::setInstance({});
}

TEST(WindowHelpers, AQtWindowJustMadeKeepsItsHintsThroughShowing) {
    if (!onXcb())
        GTEST_SKIP() << "needs an X server";
    QRasterWindow window;
    window.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setGeometry(10, 10, 40, 40);
    window.create(); // made on Qt's own connection, perhaps not yet sent
    // Hints set before show must survive mapping. ABOVE is still expected because the stays-on-top
    // flag adds it, even though false was passed here.
    set_mac_CollectionBehaviorActiveSpace(window.winId(), false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Display* display = x11::openDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const std::vector<unsigned long> states = longsOf(display, window.winId(), "_NET_WM_STATE", XA_ATOM);
    const auto has = [&](const char* name) {
        return std::find(states.begin(), states.end(), XInternAtom(display, name, False)) != states.end();
    };
    EXPECT_TRUE(has("_NET_WM_STATE_STICKY"));
    EXPECT_TRUE(has("_NET_WM_STATE_ABOVE")) << "from the stays-on-top flag";
    const std::vector<unsigned long> desktop = longsOf(display, window.winId(), "_NET_WM_DESKTOP", XA_CARDINAL);
    ASSERT_EQ(desktop.size(), 1u);
    EXPECT_EQ(desktop[0] & 0xFFFFFFFFul, 0xFFFFFFFFul);
    x11::closeDisplay(display);
}
