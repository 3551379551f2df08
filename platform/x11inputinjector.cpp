#include "platform/x11inputinjector.h"

#include "runtime/log.h"

#include <QString>

#include <atomic>
#include <cstdlib>

// Xlib's macros clash with Qt's names: X11 headers come last.
#include "platform/x11display.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform {
namespace {

struct KeyEntry {
    int keyCode;  // Mac OS X virtual key code
    int evdev;    // Linux input event code of the key at that position
    KeySym keysym;  // its US key symbol, for servers without evdev keycodes
};

// Every key code the playback's key table can produce, by position on a US keyboard.
constexpr KeyEntry kKeys[] = {
    // Letters.
    {0, 30, XK_a}, {1, 31, XK_s}, {2, 32, XK_d}, {3, 33, XK_f}, {4, 35, XK_h}, {5, 34, XK_g},
    {6, 44, XK_z}, {7, 45, XK_x}, {8, 46, XK_c}, {9, 47, XK_v}, {11, 48, XK_b}, {12, 16, XK_q},
    {13, 17, XK_w}, {14, 18, XK_e}, {15, 19, XK_r}, {16, 21, XK_y}, {17, 20, XK_t},
    {31, 24, XK_o}, {32, 22, XK_u}, {34, 23, XK_i}, {35, 25, XK_p}, {37, 38, XK_l},
    {38, 36, XK_j}, {40, 37, XK_k}, {45, 49, XK_n}, {46, 50, XK_m},
    // Digits.
    {18, 2, XK_1}, {19, 3, XK_2}, {20, 4, XK_3}, {21, 5, XK_4}, {23, 6, XK_5}, {22, 7, XK_6},
    {26, 8, XK_7}, {28, 9, XK_8}, {25, 10, XK_9}, {29, 11, XK_0},
    // Punctuation.
    {24, 13, XK_equal}, {27, 12, XK_minus}, {30, 27, XK_bracketright}, {33, 26, XK_bracketleft},
    {39, 40, XK_apostrophe}, {41, 39, XK_semicolon}, {42, 43, XK_backslash}, {43, 51, XK_comma},
    {44, 53, XK_slash}, {47, 52, XK_period}, {50, 41, XK_grave},
    // Editing and modifier keys.
    {36, 28, XK_Return}, {48, 15, XK_Tab}, {49, 57, XK_space}, {51, 14, XK_BackSpace},
    {53, 1, XK_Escape}, {55, 125, XK_Super_L}, {56, 42, XK_Shift_L}, {57, 58, XK_Caps_Lock},
    {58, 56, XK_Alt_L}, {59, 29, XK_Control_L},
    // Keypad.
    {65, 83, XK_KP_Decimal}, {67, 55, XK_KP_Multiply}, {69, 78, XK_KP_Add},
    {75, 98, XK_KP_Divide}, {76, 96, XK_KP_Enter}, {78, 74, XK_KP_Subtract}, {82, 82, XK_KP_0},
    {83, 79, XK_KP_1}, {84, 80, XK_KP_2}, {85, 81, XK_KP_3}, {86, 75, XK_KP_4},
    {87, 76, XK_KP_5}, {88, 77, XK_KP_6}, {89, 71, XK_KP_7}, {91, 72, XK_KP_8},
    {92, 73, XK_KP_9},
    // Function keys.
    {122, 59, XK_F1}, {120, 60, XK_F2}, {99, 61, XK_F3}, {118, 62, XK_F4}, {96, 63, XK_F5},
    {97, 64, XK_F6}, {98, 65, XK_F7}, {100, 66, XK_F8}, {101, 67, XK_F9}, {109, 68, XK_F10},
    {103, 87, XK_F11}, {111, 88, XK_F12},
    // Navigation; Help sits where Insert is, and 110 is the menu key.
    {114, 110, XK_Insert}, {115, 102, XK_Home}, {116, 104, XK_Prior}, {117, 111, XK_Delete},
    {119, 107, XK_End}, {121, 109, XK_Next}, {123, 105, XK_Left}, {124, 106, XK_Right},
    {125, 108, XK_Down}, {126, 103, XK_Up}, {110, 127, XK_Menu},
};

constexpr int kEvdevToX = 8;
constexpr int kEvdevA = 30;
constexpr int kEvdevNumLock = 69;

// The modifier flags a key press may ask for, with the key that holds each.
constexpr struct {
    quint32 flag;
    int keyCode;
} kHeldModifiers[] = {
    {InputInjector::ShiftFlag, 56},
    {InputInjector::ControlFlag, 59},
    {InputInjector::OptionFlag, 58},
    {InputInjector::CommandFlag, 55},
};

const KeyEntry* entryOf(int keyCode) {
    for (const KeyEntry& entry : kKeys)
        if (entry.keyCode == keyCode)
            return &entry;
    return nullptr;
}

// Keypad digits and the decimal point: what they type depends on NumLock.
bool dependsOnNumLock(int keyCode) {
    return keyCode == 65 || (keyCode >= 82 && keyCode <= 89) || keyCode == 91 || keyCode == 92;
}

bool isDown(const char keymap[32], unsigned keycode) {
    return keycode < 256 && (keymap[keycode / 8] & (1 << (keycode % 8)));
}

}  // namespace

std::unique_ptr<InputInjector> InputInjector::createDefault() {
    return std::make_unique<X11InputInjector>();
}

X11InputInjector::X11InputInjector(const char* displayName) {
    m_display = x11::openDisplay(displayName);
    if (!m_display) {
        logWarning("X11InputInjector: no display, remote input is not played");
        return;
    }
    int event, error, major, minor;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        logWarning("X11InputInjector: the display has no XTest, remote input is not played");
        x11::closeDisplay(m_display);
        m_display = nullptr;
        return;
    }
    // The positional table assumes the evdev keycodes; say once when a server has others.
    m_positional = XKeysymToKeycode(m_display, XK_a) == kEvdevA + kEvdevToX;
    if (!m_positional) {
        static std::atomic<bool> told{false};
        if (!told.exchange(true))
            logWarning("X11InputInjector: the display's keycodes are not evdev's, keys are "
                       "looked up by their US key symbols");
    }
}

X11InputInjector::~X11InputInjector() {
    if (m_display)
        x11::closeDisplay(m_display);
}

int X11InputInjector::evdevCodeOf(int keyCode) {
    const KeyEntry* entry = entryOf(keyCode);
    return entry ? entry->evdev : -1;
}

unsigned X11InputInjector::keycodeOf(int keyCode) const {
    const KeyEntry* entry = entryOf(keyCode);
    if (!entry)
        return 0;
    if (m_positional)
        return unsigned(entry->evdev + kEvdevToX);
    return XKeysymToKeycode(m_display, entry->keysym);
}

bool X11InputInjector::numLockOn() const {
    XkbStateRec state;
    if (XkbGetState(m_display, XkbUseCoreKbd, &state) != Success)
        return true;  // unknown: leave NumLock alone
    const unsigned mask = XkbKeysymToModifiers(m_display, XK_Num_Lock);
    return mask == 0 || (state.locked_mods & mask) != 0;
}

void X11InputInjector::tapKey(unsigned keycode) {
    XTestFakeKeyEvent(m_display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode, False, CurrentTime);
}

void X11InputInjector::moveTo(int x, int y) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_display)
        return;
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
}

void X11InputInjector::button(MouseButton button, bool down, int x, int y, int) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_display)
        return;
    // The server counts clicks by their timing, so a double click's halves are plain clicks.
    const unsigned number = button == MouseButton::Left ? 1 : button == MouseButton::Right ? 3 : 2;
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(m_display, number, down ? True : False, CurrentTime);
}

void X11InputInjector::wheel(int delta) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_display)
        return;
    const int notches = m_wheel.take(delta);
    const unsigned number = notches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(m_display, number, True, CurrentTime);
        XTestFakeButtonEvent(m_display, number, False, CurrentTime);
    }
}

void X11InputInjector::key(int keyCode, bool down, quint32 flags) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_display)
        return;
    const unsigned keycode = keycodeOf(keyCode);
    if (keycode == 0)
        return;
    if (keyCode == KeyCapsLock) {
        // Caps Lock toggles on its press; its release has nothing left to do.
        if (down)
            tapKey(keycode);
        return;
    }
    // Keypad digits type digits only with NumLock on: turn it on around the key (its release
    // too, so both halves name the same symbol) and restore it after.
    unsigned numLock = 0;
    if (dependsOnNumLock(keyCode) && !numLockOn()) {
        numLock = m_positional ? unsigned(kEvdevNumLock + kEvdevToX)
                               : XKeysymToKeycode(m_display, XK_Num_Lock);
        if (numLock)
            tapKey(numLock);
    }

    unsigned pressed[4];
    int pressedCount = 0;
    if (down) {
        char keymap[32];
        XQueryKeymap(m_display, keymap);
        for (const auto& modifier : kHeldModifiers) {
            if (!(flags & modifier.flag))
                continue;
            const unsigned modifierKeycode = keycodeOf(modifier.keyCode);
            if (modifierKeycode == 0 || modifierKeycode == keycode ||
                isDown(keymap, modifierKeycode))
                continue;
            XTestFakeKeyEvent(m_display, modifierKeycode, True, CurrentTime);
            pressed[pressedCount++] = modifierKeycode;
        }
    }

    XTestFakeKeyEvent(m_display, keycode, down ? True : False, CurrentTime);

    while (pressedCount > 0)
        XTestFakeKeyEvent(m_display, pressed[--pressedCount], False, CurrentTime);
    if (numLock)
        tapKey(numLock);
}

void X11InputInjector::flush() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_display)
        XFlush(m_display);
}

QPoint X11InputInjector::pointerPosition() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_display)
        return QPoint();
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY,
                  &windowX, &windowY, &mask);
    return QPoint(rootX, rootY);
}

void X11InputInjector::sync() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_display)
        XSync(m_display, False);
}

}  // namespace platform
