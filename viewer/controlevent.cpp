/*
 * Converts the viewer's Qt mouse, wheel and key events into four-word control records in Windows
 * message terms, and moves those records to and from their big-endian wire bytes. Key codes come
 * from lookup tables: a Mac-to-Windows list turned at compile time into two direct-index arrays,
 * and an X11 key-symbol list searched after the common ranges are mapped arithmetically. The
 * QEvent constructor picks the message first, then fills the position, modifier, key or wheel word
 * for that kind of message.
 */
#include "viewer/controlevent.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Mac OS X virtual key code -> Windows virtual key, the keys of a US keyboard by position.
constexpr std::pair<int, int> kMacToVirtual[] = {
    // Letters.
    {0, 65}, {1, 83}, {2, 68}, {3, 70}, {4, 72}, {5, 71}, {6, 90}, {7, 88}, {8, 67}, {9, 86},
    {11, 66}, {12, 81}, {13, 87}, {14, 69}, {15, 82}, {16, 89}, {17, 84}, {31, 79}, {32, 85},
    {34, 73}, {35, 80}, {37, 76}, {38, 74}, {40, 75}, {45, 78}, {46, 77},
    // Digits.
    {18, 49}, {19, 50}, {20, 51}, {21, 52}, {22, 54}, {23, 53}, {25, 57}, {26, 55}, {28, 56},
    {29, 48},
    // Punctuation to the OEM codes.
    {24, 187}, {27, 189}, {30, 221}, {33, 219}, {39, 222}, {41, 186}, {42, 220}, {43, 188},
    {44, 191}, {47, 190}, {50, 192},
    // Editing and modifier keys.
    {36, 13}, {48, 9}, {49, 32}, {51, 8}, {53, 27}, {55, 91}, {56, 16}, {57, 20}, {58, 18},
    {59, 17},
    // Keypad.
    {65, 110}, {67, 106}, {69, 107}, {75, 111}, {76, 13}, {78, 109}, {82, 96}, {83, 97},
    {84, 98}, {85, 99}, {86, 100}, {87, 101}, {88, 102}, {89, 103}, {91, 104}, {92, 105},
    // Function keys.
    {122, 112}, {120, 113}, {99, 114}, {118, 115}, {96, 116}, {97, 117}, {98, 118}, {100, 119},
    {101, 120}, {109, 121}, {103, 122}, {111, 123},
    // Navigation.
    {114, 45}, {115, 36}, {116, 33}, {117, 46}, {119, 35}, {121, 34}, {123, 37}, {124, 39},
    {125, 40}, {126, 38}, {110, 93},
};

// Mac codes run 0..126, so the forward array has one slot per code and mac2Mfc checks that range
// before indexing.
constexpr int kMacCodes = 127;
constexpr int kFirstVirtual = 8;
// The reverse array is indexed directly by the virtual key, hence kLastVirtual + 1 slots.
constexpr int kLastVirtual = 222;

struct KeyTables {
    std::array<int, kMacCodes> macToVirtual{};
    std::array<int, kLastVirtual + 1> virtualToMac{};
};

// Every slot starts at -1, the "unmapped" answer of mac2Mfc and mfc2Mac. Since kKeyTables is a
// constant expression, a listed code outside either array stops compilation instead of writing
// past it.
constexpr KeyTables makeKeyTables() {
    KeyTables tables;
    for (int& v : tables.macToVirtual)
        v = -1;
    for (int& m : tables.virtualToMac)
        m = -1;
    for (const auto& [mac, vk] : kMacToVirtual) {
        // Example: the pair {36, 13} sets macToVirtual[36] = 13 and, being listed before {76, 13},
        // makes virtualToMac[13] = 36.
        tables.macToVirtual[mac] = vk;
        // The first key listed wins where two share a virtual key: Return before keypad Enter.
        if (tables.virtualToMac[vk] < 0)
            tables.virtualToMac[vk] = mac;
    }
    // The right Windows key has no key of its own there; it is Command, like the left one.
    tables.virtualToMac[92] = 55;
    return tables;
}

constexpr KeyTables kKeyTables = makeKeyTables();

// X11 key symbols -> Windows virtual keys, beside the ranges handled in linux2Universal.
constexpr std::pair<int, int> kKeysymToVirtual[] = {
    // US punctuation, shifted and unshifted, to the code of its key.
    {33, 49}, {34, 222}, {39, 222}, {35, 51}, {36, 52}, {37, 53}, {38, 55}, {40, 57}, {41, 48},
    {42, 56}, {43, 187}, {61, 187}, {44, 188}, {60, 188}, {45, 189}, {95, 189}, {46, 190},
    {62, 190}, {47, 191}, {63, 191}, {58, 186}, {59, 186}, {64, 50}, {91, 219}, {123, 219},
    {92, 220}, {124, 220}, {93, 221}, {125, 221}, {94, 54}, {96, 192}, {126, 192}, {215, 106},
    // Function, navigation and keypad symbols.
    {65288, 8}, {65289, 9}, {65293, 13}, {65421, 13}, {65307, 27}, {65360, 36}, {65429, 36},
    {65361, 37}, {65430, 37}, {65362, 38}, {65431, 38}, {65363, 39}, {65432, 39}, {65364, 40},
    {65433, 40}, {65365, 33}, {65434, 33}, {65366, 34}, {65435, 34}, {65367, 35}, {65436, 35},
    {65379, 45}, {65438, 45}, {65386, 47}, {65439, 46}, {65535, 46}, {65451, 107}, {65453, 109},
    {65454, 110}, {65455, 111},
    // Modifiers.
    {65505, 16}, {65506, 16}, {65507, 17}, {65508, 17}, {65509, 20}, {65513, 18}, {65514, 18},
    {65515, 91}, {65516, 92}, {65517, 93},
};

// Bit 24, the value linux2UniversalModifiers returns for the key symbols it lists.
constexpr int kExtendedKey = 1 << 24;

int clampToUnsigned16(int value) {
    // Keeps a coordinate inside one 16-bit half of the position word: negatives become 0, and
    // anything above 65535 becomes 65535.
    return std::clamp(value, 0, 0xFFFF);
}

int keyCodeOf(const QKeyEvent* event) {
    // Modifier keys are matched by their Qt key first, so Shift, Ctrl, Meta, Alt and Caps Lock map
    // by role. Every other key goes through its key symbol.
    const int modifier = ControlEvent::linuxModifiers2Mfc(event->key());
    if (modifier >= 0)
        return modifier;
    // On xcb the native virtual key is the key's X key symbol.
    return ControlEvent::linux2Universal(static_cast<int>(event->nativeVirtualKey()));
}

}  // namespace

ControlEvent::ControlEvent(quint32 message, quint32 reserved, quint32 positionOrModifiers,
                           quint32 keyOrWheel)
    : m_message(message), m_reserved(reserved), m_positionOrModifiers(positionOrModifiers),
      m_keyOrWheel(keyOrWheel) {}

ControlEvent::ControlEvent(const QEvent* event) {
    // A null event leaves the default four zero words.
    if (!event)
        return;
    // The button is read only for press, release and double-click events, the types that are
    // QMouseEvents with a button; every other type passes Qt::NoButton.
    const int message = qtEventType2MfcEventType(
        event->type(), event->type() == QEvent::MouseButtonPress ||
                               event->type() == QEvent::MouseButtonRelease ||
                               event->type() == QEvent::MouseButtonDblClick
                           ? static_cast<const QMouseEvent*>(event)->button()
                           : Qt::NoButton);
    // Types without a message return before any word is written, so the record stays all zeros
    // rather than half filled.
    if (message < 0)
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const QPoint pos = static_cast<const QMouseEvent*>(event)->pos();
        // Example: a click at (10, 20) gives the position word 0x0014000A; a point left of or
        // above the window is clamped to 0.
        m_positionOrModifiers = packPosition(pos.x(), pos.y());
        break;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        const QPoint pos = wheel->position().toPoint();
        m_positionOrModifiers = packPosition(pos.x(), pos.y());
        // The delta travels as a signed 16-bit number in the high half.
        const int delta = std::clamp(wheel->angleDelta().y(), -32768, 32767);
        m_keyOrWheel = static_cast<quint32>(static_cast<quint16>(delta)) << 16;
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Key records carry the platform's native modifier bits unchanged in the third word.
        m_positionOrModifiers = key->nativeModifiers();
        // An unmapped key gives -1, which becomes 0xFFFFFFFF here.
        m_keyOrWheel = static_cast<quint32>(keyCodeOf(key));
        break;
    }
    default:
        break;
    }
    // The message is stored last, so every path that returned early leaves it 0.
    m_message = static_cast<quint32>(message);
}

quint32 ControlEvent::readWord(const unsigned char* bytes) {
    // Big-endian: the bytes 00 00 02 01 read as 0x00000201, that is 513, and writeWord(513)
    // produces them again.
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) |
           quint32(bytes[3]);
}

void ControlEvent::writeWord(unsigned char* bytes, quint32 word) {
    bytes[0] = static_cast<unsigned char>(word >> 24);
    bytes[1] = static_cast<unsigned char>(word >> 16);
    bytes[2] = static_cast<unsigned char>(word >> 8);
    bytes[3] = static_cast<unsigned char>(word);
}

void ControlEvent::toWire(unsigned char* bytes) const {
    // Offsets 0, 4, 8 and 12 follow the four-argument constructor's field order, which fromWire
    // uses, so toWire followed by fromWire gives back the same four words.
    writeWord(bytes, m_message);
    writeWord(bytes + 4, m_reserved);
    writeWord(bytes + 8, m_positionOrModifiers);
    writeWord(bytes + 12, m_keyOrWheel);
}

ControlEvent ControlEvent::fromWire(const unsigned char* bytes) {
    return ControlEvent(readWord(bytes), readWord(bytes + 4), readWord(bytes + 8),
                        readWord(bytes + 12));
}

quint32 ControlEvent::packPosition(int x, int y) {
    // Example: packPosition(70000, -5) gives 0x0000FFFF, with y held at 0 and x at 65535.
    return (static_cast<quint32>(clampToUnsigned16(y)) << 16) |
           static_cast<quint32>(clampToUnsigned16(x));
}

int ControlEvent::qtEventType2MfcEventType(QEvent::Type type, Qt::MouseButton button) {
    // Left, right, middle, other: the press message; release and double click follow it.
    auto byButton = [button](int left, int right, int middle) {
        switch (button) {
        case Qt::LeftButton: return left;
        case Qt::RightButton: return right;
        case Qt::MiddleButton: return middle;
        default: return int(WM_MOUSEWHEEL);
        }
    };
    switch (type) {
    case QEvent::MouseButtonPress: return byButton(WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
    case QEvent::MouseButtonRelease: return byButton(WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
    case QEvent::MouseButtonDblClick:
        return byButton(WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::KeyPress: return WM_KEYDOWN;
    case QEvent::KeyRelease: return WM_KEYUP;
    case QEvent::Wheel: return WM_MOUSEWHEEL;
    default: return -1;
    }
}

int ControlEvent::mac2MfcModifiers(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 91;
    case Qt::Key_Meta: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_CapsLock: return 20;
    default: return -1;
    }
}

int ControlEvent::linuxModifiers2Mfc(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Alt: return 18;
    case Qt::Key_CapsLock: return 20;
    default: return -1;
    }
}

int ControlEvent::mac2Mfc(int macKeyCode) {
    // Codes outside 0..126 return -1 before the array is touched.
    if (macKeyCode < 0 || macKeyCode >= kMacCodes)
        return -1;
    return kKeyTables.macToVirtual[macKeyCode];
}

int ControlEvent::mfc2Mac(int virtualKey) {
    // Values below 8 are refused even though the array has slots for them.
    if (virtualKey < kFirstVirtual || virtualKey > kLastVirtual)
        return -1;
    return kKeyTables.virtualToMac[virtualKey];
}

int ControlEvent::linux2Universal(int keysym) {
    // Space, digits and capital letters have key symbols equal to their virtual keys and pass
    // through. Lower-case letters drop by 32 to the same key, so 97 gives 65.
    if (keysym == 32 || (keysym >= 48 && keysym <= 57) || (keysym >= 65 && keysym <= 90))
        return keysym;
    if (keysym >= 97 && keysym <= 122)
        return keysym - 32;
    // Example: keysym 65459 (KP_3) gives 96 + 3 = 99, and 65472 (F3) gives 112 + 2 = 114.
    if (keysym >= 65456 && keysym <= 65465)  // KP_0 .. KP_9
        return 96 + keysym - 65456;
    if (keysym >= 65470 && keysym <= 65481)  // F1 .. F12
        return 112 + keysym - 65470;
    // The remaining symbols are found by a linear search in which the first matching pair decides;
    // a key's shifted and unshifted symbols give the same virtual key.
    for (const auto& [symbol, vk] : kKeysymToVirtual)
        if (symbol == keysym)
            return vk;
    return -1;
}

int ControlEvent::linux2UniversalModifiers(int keysym) {
    // Symbols outside the listed cases, including every letter and digit, give 0.
    switch (keysym) {
    case 65360: case 65361: case 65362: case 65363: case 65364: case 65365: case 65366:
    case 65367:                                   // Home .. End
    case 65379:                                   // Insert
    case 65407:                                   // Num_Lock
    case 65421:                                   // KP_Enter
    case 65455:                                   // KP_Divide
    case 65508:                                   // Control_R
    case 65514:                                   // Alt_R
    case 65535:                                   // Delete
        return kExtendedKey;
    default:
        return 0;
    }
}
