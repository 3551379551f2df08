#pragma once

#include "platform/windowlist.h"

#include <QSizeF>
#include <QString>
#include <QWindow>

// How the program's windows behave towards the desktop: the application's activation policy,
// bringing a window to the front, keeping small always-on-top windows on the current desktop,
// telling whether a window fills the main screen, desktop notifications and the check for a
// presentation program showing full screen. The names are those the rest of the program calls;
// on Linux they are backed by Qt and the window manager's hints (EWMH). A window is passed as its
// native id (a widget's winId()). GUI thread.
namespace platform {

// Activation policy: whether the application shows in the dock and menu bar. There is no dock
// here, so the policy is only stored and given back (callers decide by it).
int getMacActivationPolicyRegular();    // 0
int getMacActivationPolicyAccessory();  // 1
int getMacActivationPolicyProhibited(); // 2
int getMacActivationPolicy();
// 2 prohibited, 1 accessory, anything else regular.
void setMacActivationPolicy(int policy);

// Raises the window and asks for it to be activated.
void mac_bringToFront(WId view);
// Takes the window off the screen. Nothing calls it.
void mac_orderBack(WId view);
// Asks for the application's focus window (or its first visible window) to be activated.
void mac_activateIgnoringOtherApps(bool activate);
// Keeps the window on whichever desktop the user is on (sticky); with floating also above the
// other windows. Before the window is mapped the hints are set on it; afterwards they are asked
// of the window manager. Nothing happens without an X display.
void set_mac_CollectionBehaviorActiveSpace(WId view, bool floating);
// Whether translucent windows show as such: on X11 only while a compositing window manager owns
// the _NET_WM_CM_S<screen> selection (without one, transparent pixels show black); asked anew on
// every call. Other platforms (offscreen) always compose.
bool translucentWindowsAvailable();
// True when the window has exactly the size of the primary screen.
bool is_mac_WindowFullScren(WId view);

// A desktop notification with a title and a text (DesktopNotifier).
void macNotificationMessage(const QString& text, const QString& title);

// True when the entry belongs to this process, or has no readable owner.
bool mac_checkVESKPID(const WindowList::Entry& window);
// True when the entry's owner is a presentation program (Keynote, Microsoft PowerPoint), or has
// no readable owner.
bool mac_checkProhibitedPID(const WindowList::Entry& window,
                            const WindowList& list = WindowList::installed());
// True when a presentation program shows a window of the primary screen's size, from the
// installed window list.
bool mac_detectProhibitedFullScreen();
// The decision itself, over a given main-screen size and list.
bool mac_detectProhibitedFullScreen(const QSizeF& mainScreen, const WindowList& list);

} // namespace platform
