#pragma once

#include <QRect>
#include <QString>

// A window on a named X display (the default display for an empty name) whose background is a
// known pattern of coloured cells, shown above everything else until the object goes. Lets the
// capture tests draw on a server of their own without a toolkit connected to it.
class X11PatternWindow {
public:
    X11PatternWindow(const QString& display, const QRect& area);
    ~X11PatternWindow();
    X11PatternWindow(const X11PatternWindow&) = delete;
    X11PatternWindow& operator=(const X11PatternWindow&) = delete;

    bool isShown() const { return shown; }
    // Moves the window's top-left corner there and waits until the server has done it.
    void move(const QPoint& topLeft);

    // The pattern's colour (0x00RRGGBB) at (x, y) relative to the window. Every colour has
    // channels of 0 or 255 only, so any true-colour depth shows it exactly.
    static unsigned int colourAt(int x, int y);
    static constexpr int kCell = 64;

private:
    void* display = nullptr;
    unsigned long window = 0;
    unsigned long pixmap = 0;
    bool shown = false;
};
