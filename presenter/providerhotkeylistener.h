#pragma once

#include "presenter/hotkeylistener.h"

// The presenter's hot-key listener: hands every press on as a signal, which the presenter
// connects to its own handler.
class ProviderHotkeyListener : public HotkeyListener {
    Q_OBJECT
public:
    using HotkeyListener::HotkeyListener;
    void onHotkey(unsigned int modifiers, unsigned int key) override;

signals:
    void hotkey(uint keyMod, uint key);
};
