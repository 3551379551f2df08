#include "tests/support/x11client.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/Xatom.h>

using namespace platform;

namespace {

bool holds(const std::vector<unsigned long>& windows, Window window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

// What the screen tests ask of the windows of a program, answered for windows made here on a
// connection of the test's own: a top-level window of this process with a frame around it, as a
// window manager reparents it, and a window that is not mapped.
TEST(X11ClientWindows, ShownWindowsOfAProcessAtAnyDepthWithTheirTitlesPlacesAndStates) {
    Display* d = x11::openDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    const Window root = DefaultRootWindow(d);
    const Window frame = XCreateSimpleWindow(d, root, 300, 200, 420, 330, 0, 0, 0);
    const Window client = XCreateSimpleWindow(d, frame, 10, 25, 400, 300, 0, 0, 0);
    const Window hidden = XCreateSimpleWindow(d, root, 0, 0, 50, 50, 0, 0, 0);
    const long pid = long(::getpid());
    for (Window window : {client, hidden})
        XChangeProperty(d, window, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    const QByteArray title = QStringLiteral("Pandello+ - Zoë").toUtf8();
    XChangeProperty(d, client, XInternAtom(d, "_NET_WM_NAME", False),
                    XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.constData()), title.size());
    XStoreName(d, hidden, "Plain name");
    const Atom above = XInternAtom(d, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(d, client, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&above), 1);
    XChangeProperty(d, root, XInternAtom(d, "_PANDELLO_TEST_CHECK", False), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&frame), 1);
    XMapWindow(d, client);
    XMapWindow(d, frame);
    XSync(d, False);

    X11Client screen;
    ASSERT_TRUE(screen.isOpen());
    EXPECT_EQ(screen.rootWindow(), root);
    const std::vector<unsigned long> shown = screen.viewableWindowsOf(pid);
    EXPECT_TRUE(holds(shown, client));
    EXPECT_FALSE(holds(shown, hidden)) << "not mapped";
    EXPECT_FALSE(holds(shown, frame)) << "no process's window";
    // A search from the root meets the frame before the window inside it.
    const std::vector<unsigned long> viewable = screen.windows(true);
    const auto frameAt = std::find(viewable.begin(), viewable.end(), frame);
    ASSERT_NE(frameAt, viewable.end());
    EXPECT_TRUE(std::find(frameAt, viewable.end(), client) != viewable.end());
    EXPECT_FALSE(holds(viewable, hidden));
    EXPECT_TRUE(holds(screen.windows(false), hidden));

    EXPECT_EQ(screen.title(client), QStringLiteral("Pandello+ - Zoë"));
    EXPECT_EQ(screen.title(hidden), QStringLiteral("Plain name"));
    EXPECT_EQ(screen.geometry(client), QRect(310, 225, 400, 300)) << "on the root, inside the frame";
    EXPECT_EQ(screen.atoms(client, "_NET_WM_STATE"), QStringList{QStringLiteral("_NET_WM_STATE_ABOVE")});
    EXPECT_TRUE(screen.atoms(hidden, "_NET_WM_STATE").isEmpty());
    EXPECT_EQ(screen.windowIn(root, "_PANDELLO_TEST_CHECK"), frame);
    EXPECT_EQ(screen.windowIn(root, "_PANDELLO_TEST_NONE"), 0u);

    // Gone windows give empty answers; the client stays usable.
    XDestroyWindow(d, frame);
    XDestroyWindow(d, hidden);
    XDeleteProperty(d, root, XInternAtom(d, "_PANDELLO_TEST_CHECK", False));
    XSync(d, False);
    EXPECT_FALSE(holds(screen.viewableWindowsOf(pid), client));
    EXPECT_TRUE(screen.title(client).isEmpty());
    EXPECT_EQ(screen.geometry(client), QRect());
    EXPECT_TRUE(screen.atoms(client, "_NET_WM_STATE").isEmpty());
    EXPECT_EQ(screen.windowIn(client, "_PANDELLO_TEST_CHECK"), 0u);
    EXPECT_EQ(screen.rootWindow(), root);
    x11::closeDisplay(d);
}
