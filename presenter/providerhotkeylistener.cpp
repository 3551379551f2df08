/*
 * Forwards each hot-key press unchanged as the hotkey signal.
 */
#include "presenter/providerhotkeylistener.h"

void ProviderHotkeyListener::onHotkey(unsigned int modifiers, unsigned int key) {
    emit hotkey(modifiers, key);
}
