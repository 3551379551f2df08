#pragma once

#include <QObject>

// Receives the presses of the global hot keys, on the GUI thread.
class HotkeyListener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The combination pressed, as it was registered (Qt modifiers, key code); (0, 0) for a press
    // the handler cannot name.
    virtual void onHotkey(unsigned int modifiers, unsigned int key) = 0;
};
