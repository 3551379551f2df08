#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// A plain window on a named X display that takes the keyboard focus and records the clicks and
// the typed text it receives, for tests of input played from elsewhere (remote control). Shown
// above everything else until the object goes. Test policy only.
class X11ProbeWindow {
public:
    struct Click {
        QPoint point;  // relative to the window
        unsigned int button = 0;
    };

    // `colour` is 0x00RRGGBB, painted by the server as the window's background.
    X11ProbeWindow(const QString& display, const QRect& area, unsigned int colour);
    ~X11ProbeWindow();
    X11ProbeWindow(const X11ProbeWindow&) = delete;
    X11ProbeWindow& operator=(const X11ProbeWindow&) = delete;

    bool isShown() const { return shown; }
    // Reads the events that arrived so far; the calls below do it first.
    void poll();
    QList<Click> clicks();
    // The characters of the key presses, as the display's keyboard map turns them into text.
    QString typed();
    // Gives the window the keyboard focus again (after a click elsewhere took it, say).
    void focus();

private:
    void* display = nullptr;
    unsigned long window = 0;
    bool shown = false;
    QList<Click> clicked;
    QString text;
};
