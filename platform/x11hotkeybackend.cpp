#include "platform/hotkeybackend.h"

#include "runtime/log.h"

#include <QSocketNotifier>
#include <QString>

#include <map>
#include <utility>

// X11 headers last: their macros clash with Qt's names.
#include "platform/x11display.h"

#include <X11/keysym.h>

namespace platform {
namespace {

// The presenter's key codes this backend knows, as the keys they name.
KeySym keysymOfKey(unsigned int key) {
    static const std::map<unsigned int, KeySym> keys = {
        {53, XK_Escape}, {122, XK_F1}, {120, XK_F2}, {99, XK_F3},  {118, XK_F4},
        {96, XK_F5},     {97, XK_F6},  {98, XK_F7},  {100, XK_F8}, {101, XK_F9},
        {109, XK_F10},   {103, XK_F11}, {111, XK_F12}};
    auto found = keys.find(key);
    return found == keys.end() ? NoSymbol : found->second;
}

// The keysym of a character as the presenter's keyboard types it: control characters and the
// function-key values of its keyboard name keys, everything else is the Unicode character.
KeySym keysymOfCharacter(unsigned int character) {
    static const std::map<unsigned int, KeySym> special = {
        {27, XK_Escape},      {9, XK_Tab},          {13, XK_Return},      {3, XK_KP_Enter},
        {0xF727, XK_Insert},  {0xF728, XK_Delete},  {0xF730, XK_Pause},   {0xF72E, XK_Print},
        {0xF731, XK_Sys_Req}, {0xF729, XK_Home},    {0xF72B, XK_End},     {0xF72C, XK_Prior},
        {0xF72D, XK_Next},    {0xF702, XK_Left},    {0xF700, XK_Up},      {0xF703, XK_Right},
        {0xF701, XK_Down},    {0xF72F, XK_Scroll_Lock}, {0xF735, XK_Menu}, {0xF746, XK_Help},
        {0xF734, XK_Cancel},  {0xF747, XK_Redo},    {0xF741, XK_Select},  {0xF742, XK_Execute}};
    auto found = special.find(character);
    if (found != special.end())
        return found->second;
    if (character >= 0xF704 && character <= 0xF726)
        return XK_F1 + (character - 0xF704);
    if ((character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF))
        return character;
    return character > 0xFF && character <= 0x10FFFF ? 0x01000000 | character : NoSymbol;
}

unsigned int xModifiers(unsigned int modifiers) {
    unsigned int mask = 0;
    if (modifiers & HotkeyBackend::CONTROL)
        mask |= ControlMask;
    if (modifiers & HotkeyBackend::OPTION)
        mask |= Mod1Mask;
    if (modifiers & HotkeyBackend::COMMAND)
        mask |= Mod4Mask;
    if (modifiers & HotkeyBackend::SHIFT)
        mask |= ShiftMask;
    return mask;
}

class X11HotkeyBackend : public HotkeyBackend {
public:
    explicit X11HotkeyBackend(const char* displayName) : display(x11::openDisplay(displayName)) {
        if (!display)
            return;
        root = DefaultRootWindow(display);
        numLockMask = findNumLockMask();
    }

    ~X11HotkeyBackend() override {
        stopDelivery();
        notifier.reset();
        for (const auto& [id, combination] : grabbed)
            ungrabVariants(combination.first, combination.second);
        grabbed.clear();
        x11::closeDisplay(display);
    }

    bool probe(unsigned int modifiers, unsigned int key) override {
        unsigned int mask = 0;
        KeyCode code = 0;
        if (!resolve(modifiers, key, mask, code))
            return false;
        const bool free = grabVariants(mask, code);
        ungrabVariants(mask, code);
        x11::syncAndTakeError(display);
        drain();
        return free;
    }

    bool grab(unsigned int id, unsigned int modifiers, unsigned int key) override {
        unsigned int mask = 0;
        KeyCode code = 0;
        if (!resolve(modifiers, key, mask, code))
            return false;
        ungrab(id);
        if (!grabVariants(mask, code)) {
            // Whichever variants did go through are let go again: another program holds the
            // combination, and half a grab would take its keys for nothing.
            ungrabVariants(mask, code);
            x11::syncAndTakeError(display);
            drain();
            return false;
        }
        grabbed[id] = {mask, code};
        return true;
    }

    void ungrab(unsigned int id) override {
        auto found = grabbed.find(id);
        if (found == grabbed.end() || !display)
            return;
        ungrabVariants(found->second.first, found->second.second);
        grabbed.erase(found);
        x11::syncAndTakeError(display);
        drain();
    }

    bool startDelivery(PressHandler newHandler) override {
        if (!display)
            return false;
        handler = std::move(newHandler);
        if (!notifier) {
            notifier.reset(new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read));
            QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
        }
        notifier->setEnabled(true);
        // Presses read into Xlib's queue before now would never wake the notifier.
        drain();
        return true;
    }

    // The notifier is only paused: this may run inside its own activation.
    void stopDelivery() override {
        handler = nullptr;
        if (notifier)
            notifier->setEnabled(false);
    }

    unsigned int keycodeForCharacter(unsigned int character) override {
        const KeySym symbol = keysymOfCharacter(character);
        if (!display || symbol == NoSymbol)
            return 0;
        return XKeysymToKeycode(display, symbol);
    }

private:
    bool resolve(unsigned int modifiers, unsigned int key, unsigned int& mask, KeyCode& code) {
        const KeySym symbol = keysymOfKey(key);
        if (!display || symbol == NoSymbol) {
            logWarning(QStringLiteral("Hot key %1 with modifiers 0x%2 cannot be grabbed: %3")
                           .arg(key)
                           .arg(modifiers, 0, 16)
                           .arg(display ? QStringLiteral("unknown key") : QStringLiteral("no display")));
            return false;
        }
        code = XKeysymToKeycode(display, symbol);
        mask = xModifiers(modifiers);
        return code != 0;
    }

    // The four states a combination arrives in: with and without Caps Lock and Num Lock.
    template <typename Call>
    void forEachVariant(unsigned int mask, Call call) const {
        const unsigned int extras[] = {0, LockMask, numLockMask, LockMask | numLockMask};
        for (unsigned int extra : extras)
            call(mask | extra);
    }

    // True when the server took every variant; a BadAccess means another client holds one.
    bool grabVariants(unsigned int mask, KeyCode code) {
        x11::clearError(display);
        forEachVariant(mask, [&](unsigned int variant) {
            XGrabKey(display, code, variant, root, False, GrabModeAsync, GrabModeAsync);
        });
        const bool taken = x11::syncAndTakeError(display) == 0;
        drain();
        return taken;
    }

    void ungrabVariants(unsigned int mask, KeyCode code) {
        forEachVariant(mask, [&](unsigned int variant) { XUngrabKey(display, code, variant, root); });
    }

    unsigned int findNumLockMask() {
        const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
        unsigned int mask = 0;
        XModifierKeymap* map = XGetModifierMapping(display);
        if (!map)
            return Mod2Mask;
        for (int modifier = 0; modifier < 8 && numLock != 0; ++modifier)
            for (int i = 0; i < map->max_keypermod; ++i)
                if (map->modifiermap[modifier * map->max_keypermod + i] == numLock)
                    mask = 1u << modifier;
        XFreeModifiermap(map);
        return mask ? mask : Mod2Mask;
    }

    // Hands every queued event on: the notifier wakes only for bytes still on the socket, not
    // for events an XSync or another call has already read into Xlib's queue.
    void drain() {
        if (!display)
            return;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != KeyPress || !handler)
                continue;
            const unsigned int state = event.xkey.state & ~(LockMask | numLockMask);
            unsigned int id = 0;
            for (const auto& [candidate, combination] : grabbed)
                if (combination.second == event.xkey.keycode && combination.first == state)
                    id = candidate;
            // The handler may stop delivery; keep it alive through the call.
            PressHandler call = handler;
            call(id);
        }
    }

    Display* display = nullptr;
    Window root = 0;
    unsigned int numLockMask = Mod2Mask;
    std::map<unsigned int, std::pair<unsigned int, KeyCode>> grabbed;
    PressHandler handler;
    std::unique_ptr<QSocketNotifier> notifier;
};

}  // namespace

std::unique_ptr<HotkeyBackend> HotkeyBackend::createX11(const char* displayName) {
    return std::make_unique<X11HotkeyBackend>(displayName);
}

}  // namespace platform
