#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// Another client of an X display, for tests of the X11 stand-ins: what another program or the
// user does on the desktop (typing through XTest, holding a key grab, a window with a cursor of
// its own, moving the pointer), and what a user sees of the windows there (which are shown, their
// titles, places and states). Its header names no X11 type, so tests outside platform/ stay free
// of X11 headers. Every call waits until the server has handled it. Test policy only.
class X11Client {
public:
    // Modifier masks as the X protocol numbers them.
    static constexpr unsigned int SHIFT = 1;
    static constexpr unsigned int CONTROL = 4;
    static constexpr unsigned int ALT = 8;
    // Shapes of the cursor font.
    static constexpr unsigned int X_CURSOR = 0;
    static constexpr unsigned int HAND = 60;
    static constexpr unsigned int WATCH = 150;

    // On the named display; DISPLAY when empty.
    explicit X11Client(const QString& display = QString());
    ~X11Client();
    X11Client(const X11Client&) = delete;
    X11Client& operator=(const X11Client&) = delete;

    bool isOpen() const { return display != nullptr; }

    // Holds the modifier keys, presses and releases the key, lets the modifiers go; keys by
    // their keysym names ("Control_L", "F12").
    void type(const QStringList& modifierKeys, const QString& key);
    // Grabs the combination on the root window with and without Caps Lock and Num Lock, as a
    // program would that wants it; true when the server let it have every variant.
    bool grabKey(unsigned int modifiers, const QString& key);
    // A mapped top-level window with its own cursor from the cursor font.
    void showWindowWithCursor(int x, int y, int width, int height, unsigned int shape);
    void movePointer(int x, int y);
    // Sets a window's _NET_WM_STATE to these states ("_NET_WM_STATE_MAXIMIZED_VERT"), as a
    // window manager tells the window of a state it gave it.
    void setWindowStates(unsigned long window, const QStringList& states);
    // Holds a key down or lets it go, by its keysym name.
    void pressKey(const QString& key);
    void releaseKey(const QString& key);
    // Pointer buttons where the pointer is: 1 left, 2 middle, 3 right; 4 and 5 are the wheel's
    // notches away from and towards the user.
    void pressButton(unsigned int button);
    void releaseButton(unsigned int button);
    void click(unsigned int button);
    // Moves the pointer there, then presses and releases the button (1 left, 3 right).
    void click(int x, int y, unsigned int button = 1);
    // The whole screen as the server holds it (without the pointer), in RGB32.
    QImage grabScreen();

    // Windows by the server's ids. A window can go while it is asked about: it then gives an
    // empty answer (no window, an empty title, a null rectangle), never an error.
    unsigned long rootWindow();
    // The windows at any depth below the root, in the order a search from the root meets them:
    // every child of a window, then the children of each child in turn. With `viewableOnly`, only
    // those the server shows (mapped, as is every window above them).
    std::vector<unsigned long> windows(bool viewableOnly);
    // The viewable windows, in that order, whose _NET_WM_PID is `pid`: the top-level windows of a
    // process, inside a window manager's frames too.
    std::vector<unsigned long> viewableWindowsOf(long long pid);
    // _NET_WM_NAME, else WM_NAME.
    QString title(unsigned long window);
    // The window's size, and its top left corner inside its border on the root window (where a
    // window manager's frame puts it, the frame not counted).
    QRect geometry(unsigned long window);
    // The names of the atoms in the window's property of type ATOM (_NET_WM_STATE); none while
    // it has none.
    QStringList atoms(unsigned long window, const char* property);
    // The window that the window's property of type WINDOW names (_NET_SUPPORTING_WM_CHECK on the
    // root while a window manager runs); 0 while it names none.
    unsigned long windowIn(unsigned long window, const char* property);

private:
    void* display = nullptr;
};
