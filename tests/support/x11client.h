#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Another client of an X display, for tests of the X11 stand-ins: what another program or the
// user does on the desktop (typing through XTest, holding a key grab, a window with a cursor of
// its own, moving the pointer). Its header names no X11 type, so tests outside platform/ stay
// free of X11 headers. Every call waits until the server has handled it. Test policy only.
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

private:
    void* display = nullptr;
};
