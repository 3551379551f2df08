/*
 * Checks ControlEvent, which packs a Qt mouse, wheel or key event into four 32-bit words and
 * writes them most significant byte first. The words are the message, a reserved word, the
 * position or native modifiers, and the key code or wheel delta. Also checked are its static
 * tables between Mac virtual keys, Windows virtual keys and X11 key symbols. The helpers build
 * real Qt events, convert them and slice the wire bytes back into words, and the table tests sweep
 * whole code ranges against expectations written out here. The last test covers SpecialKeysState,
 * which tracks held modifier keys by virtual key number.
 */
#include "viewer/controlevent.h"
#include "viewer/specialkeysstate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// WireSize is sixteen bytes, as the default-record test shows, and toWire fills the whole buffer.
Bytes wireOf(const ControlEvent& record) {
    Bytes bytes(ControlEvent::WireSize);
    record.toWire(bytes.data());
    return bytes;
}

// Index 0 is the message, 1 the reserved word, 2 the position or modifiers and 3 the key or wheel.
// The bytes stay in wire order, most significant first.
Bytes word(const ControlEvent& record, int index) {
    const Bytes all = wireOf(record);
    return Bytes(all.begin() + 4 * index, all.begin() + 4 * index + 4);
}

// The button is given both as the changed button and as the held buttons. Modifiers stay empty, so
// only type, button and position reach the record.
ControlEvent mouse(QEvent::Type type, Qt::MouseButton button, QPoint pos) {
    QMouseEvent event(type, pos, button, button, Qt::NoModifier);
    return ControlEvent(&event);
}

// Only the vertical angle delta is set: the pixel delta is empty, there is no scroll phase, the
// delta is not inverted, and local and global points are the same.
ControlEvent wheel(int delta, QPoint pos) {
    const QPointF at(pos);
    QWheelEvent event(at, at, QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    return ControlEvent(&event);
}

// keysym becomes the native virtual key and nativeModifiers the native modifier mask. The scan
// code is 0 and there is no text.
ControlEvent key(QEvent::Type type, int qtKey, quint32 keysym, quint32 nativeModifiers = 0) {
    QKeyEvent event(type, qtKey, Qt::NoModifier, 0, keysym, nativeModifiers);
    return ControlEvent(&event);
}

// Windows virtual key -> Mac OS X virtual key code, as the presenter's key table lists it.
const std::map<int, int> kPresenterKeyTable = [] {
    // The fixed entries cover the non-alphanumeric keys. The loops then fill contiguous blocks by
    // array position: virtual keys 48–57 from digits, 65–90 from letters, 96–105 from keypad and
    // 112–123 from functions. For example, 65 takes letters[0], which is 0.
    std::map<int, int> table = {
        {8, 51},   {9, 48},   {13, 36},  {16, 56},  {17, 59},  {18, 58},  {20, 57},  {27, 53},
        {32, 49},  {33, 116}, {34, 121}, {35, 119}, {36, 115}, {37, 123}, {38, 126}, {39, 124},
        {40, 125}, {45, 114}, {46, 117}, {91, 55},  {92, 55},  {93, 110}, {106, 67}, {107, 69},
        {109, 78}, {110, 65}, {111, 75}, {186, 41}, {187, 24}, {188, 43}, {189, 27}, {190, 47},
        {191, 44}, {192, 50}, {219, 33}, {220, 42}, {221, 30}, {222, 39},
    };
    const int digits[] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
    const int letters[] = {0,  11, 8,  2,  14, 3,  5,  4, 34, 38, 40, 37, 46,
                           45, 31, 35, 12, 15, 1,  17, 32, 9, 13, 7,  16, 6};
    const int keypad[] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
    const int functions[] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111};
    for (int i = 0; i < 10; ++i) table[48 + i] = digits[i];
    for (int i = 0; i < 26; ++i) table[65 + i] = letters[i];
    for (int i = 0; i < 10; ++i) table[96 + i] = keypad[i];
    for (int i = 0; i < 12; ++i) table[112 + i] = functions[i];
    return table;
}();

}  // namespace

// A default record, a non-input event such as focus-in and a null event all serialize to sixteen
// zero bytes.
TEST(ControlEvent, DefaultRecordIsFourZeroWords) {
    EXPECT_EQ(wireOf(ControlEvent()), Bytes(16, 0));
    QEvent other(QEvent::FocusIn);
    EXPECT_EQ(wireOf(ControlEvent(&other)), Bytes(16, 0));
    EXPECT_EQ(wireOf(ControlEvent(nullptr)), Bytes(16, 0));
}

TEST(ControlEvent, WireBytesAreFourBigEndianWordsAndReadBack) {
    // 0x01020304 comes out as 1, 2, 3, 4 and 0xFFFFFFFF as four 255s. fromWire reads the same
    // three words back.
    const ControlEvent record(0x01020304, 0, 0xA0B0C0D0, 0xFFFFFFFF);
    EXPECT_EQ(wireOf(record), (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 0xA0, 0xB0, 0xC0, 0xD0, 0xFF, 0xFF,
                                     0xFF, 0xFF}));
    const Bytes bytes = wireOf(record);
    const ControlEvent back = ControlEvent::fromWire(bytes.data());
    EXPECT_EQ(back.message(), record.message());
    EXPECT_EQ(back.positionOrModifiers(), record.positionOrModifiers());
    EXPECT_EQ(back.keyOrWheel(), record.keyOrWheel());
}

TEST(ControlEvent, MouseEventsGiveMessageByButtonAndPosition) {
    const ControlEvent press = mouse(QEvent::MouseButtonPress, Qt::LeftButton, {100, 50});
    EXPECT_EQ(press.message(), 513u);
    // The position word holds y in its high half and x in its low half, so (100, 50) gives the
    // bytes 0, 50, 0, 100.
    EXPECT_EQ(word(press, 2), (Bytes{0, 50, 0, 100}));

    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        quint32 message;
    };
    // For the three main buttons, each type and button pair gives its own message. The back and
    // second extra buttons give 522 for any type, the same number a wheel gives, and a move gives
    // 512.
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, 513},   {QEvent::MouseButtonRelease, Qt::LeftButton, 514},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, 515}, {QEvent::MouseButtonPress, Qt::RightButton, 516},
        {QEvent::MouseButtonRelease, Qt::RightButton, 517}, {QEvent::MouseButtonDblClick, Qt::RightButton, 518},
        {QEvent::MouseButtonPress, Qt::MiddleButton, 519}, {QEvent::MouseButtonRelease, Qt::MiddleButton, 520},
        {QEvent::MouseButtonDblClick, Qt::MiddleButton, 521}, {QEvent::MouseButtonPress, Qt::BackButton, 522},
        {QEvent::MouseButtonRelease, Qt::ExtraButton2, 522}, {QEvent::MouseButtonDblClick, Qt::BackButton, 522},
        {QEvent::MouseMove, Qt::NoButton, 512},
    };
    for (const Case& c : cases) {
        const ControlEvent record = mouse(c.type, c.button, {1919, 1079});
        EXPECT_EQ(record.message(), c.message) << c.type << " " << c.button;
        // The static mapping must agree with the message the constructor stored.
        EXPECT_EQ(ControlEvent::qtEventType2MfcEventType(c.type, c.button), int(c.message));
        // 1079 shifted into the high half, plus 1919 in the low half.
        EXPECT_EQ(record.positionOrModifiers(), (1079u << 16) | 1919u);
        EXPECT_EQ(record.reserved(), 0u);
        EXPECT_EQ(record.keyOrWheel(), 0u) << "a fourth button is a wheel movement of 0";
    }
    EXPECT_EQ(ControlEvent::qtEventType2MfcEventType(QEvent::KeyPress, Qt::NoButton), 256);
    EXPECT_EQ(ControlEvent::qtEventType2MfcEventType(QEvent::KeyRelease, Qt::NoButton), 257);
    EXPECT_EQ(ControlEvent::qtEventType2MfcEventType(QEvent::Wheel, Qt::NoButton), 522);
    // A type with no mapping gives -1.
    EXPECT_EQ(ControlEvent::qtEventType2MfcEventType(QEvent::Enter, Qt::LeftButton), -1);
}

TEST(ControlEvent, PositionsStayInsideSixteenBitsEach) {
    // A coordinate out of range must never spill into the other half of the word.
    EXPECT_EQ(ControlEvent::packPosition(-5, 70000), 0xFFFF0000u);
    EXPECT_EQ(ControlEvent::packPosition(65535, 0), 0x0000FFFFu);
    EXPECT_EQ(mouse(QEvent::MouseMove, Qt::NoButton, {-1, -1}).positionOrModifiers(), 0u);
}

TEST(ControlEvent, WheelDeltaTravelsInTheHighHalf) {
    // The wheel delta sits in the high half of word 3 as a signed 16-bit value. 120 gives 0, 120;
    // -120 gives 0xFF88, that is 255, 136; and -100000 is clamped to -32768, that is 0x8000.
    const ControlEvent up = wheel(120, {30, 40});
    EXPECT_EQ(up.message(), 522u);
    EXPECT_EQ(word(up, 2), (Bytes{0, 40, 0, 30}));
    EXPECT_EQ(word(up, 3), (Bytes{0, 120, 0, 0}));
    EXPECT_EQ(word(wheel(-120, {0, 0}), 3), (Bytes{255, 136, 0, 0}));
    EXPECT_EQ(word(wheel(-100000, {0, 0}), 3), (Bytes{0x80, 0, 0, 0})) << "held to 16 bits";
}

TEST(ControlEvent, KeyEventsCarryNativeModifiersAndVirtualKey) {
    // On xcb the native virtual key is the X key symbol.
    const ControlEvent a = key(QEvent::KeyPress, Qt::Key_A, 'a', 0x14);
    EXPECT_EQ(a.message(), 256u);
    EXPECT_EQ(a.reserved(), 0u);
    EXPECT_EQ(a.positionOrModifiers(), 0x14u);
    EXPECT_EQ(a.keyOrWheel(), 65u);
    EXPECT_EQ(key(QEvent::KeyRelease, Qt::Key_A, 'a').message(), 257u);
    EXPECT_EQ(key(QEvent::KeyPress, Qt::Key_F5, 65474).keyOrWheel(), 116u);

    // Modifiers come from the Qt key, so made-up events without a native key work too; Ctrl is
    // Control and Super the left Windows key on this platform.
    EXPECT_EQ(key(QEvent::KeyPress, Qt::Key_Control, 0).keyOrWheel(), 17u);
    EXPECT_EQ(key(QEvent::KeyPress, Qt::Key_Meta, 0).keyOrWheel(), 91u);
    EXPECT_EQ(key(QEvent::KeyPress, Qt::Key_Shift, 0).keyOrWheel(), 16u);
    EXPECT_EQ(key(QEvent::KeyPress, Qt::Key_Alt, 0).keyOrWheel(), 18u);
    EXPECT_EQ(key(QEvent::KeyRelease, Qt::Key_CapsLock, 65509).keyOrWheel(), 20u);
    EXPECT_EQ(key(QEvent::KeyPress, Qt::Key_Super_L, 65515).keyOrWheel(), 91u);

    // An unmapped key is written as -1, which fills the 32-bit word with ones.
    const ControlEvent unknown = key(QEvent::KeyPress, Qt::Key_unknown, 0x1008FF11);
    EXPECT_EQ(word(unknown, 3), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(ControlEvent, ModifierKeysAsQtReportsThemOnMacOsX) {
    // Mac reports Command as Key_Control, which gives 91, and Control as Key_Meta, which gives 17.
    // AltGr gives 18 here but -1 through linuxModifiers2Mfc, and any non-modifier gives -1.
    EXPECT_EQ(ControlEvent::mac2MfcModifiers(Qt::Key_Control), 91) << "Command";
    EXPECT_EQ(ControlEvent::mac2MfcModifiers(Qt::Key_Meta), 17) << "Control";
    EXPECT_EQ(ControlEvent::mac2MfcModifiers(Qt::Key_Shift), 16);
    EXPECT_EQ(ControlEvent::mac2MfcModifiers(Qt::Key_Alt), 18);
    EXPECT_EQ(ControlEvent::mac2MfcModifiers(Qt::Key_AltGr), 18);
    EXPECT_EQ(ControlEvent::mac2MfcModifiers(Qt::Key_CapsLock), 20);
    EXPECT_EQ(ControlEvent::mac2MfcModifiers(Qt::Key_A), -1);
    EXPECT_EQ(ControlEvent::linuxModifiers2Mfc(Qt::Key_AltGr), -1);
}

TEST(ControlEvent, Mac2MfcMapsNinetySixKeysAndTheRestToMinusOne) {
    // These 31 codes in 0–126 have no mapping, leaving 127 − 31 = 96 mapped.
    const std::vector<int> unmapped = {10, 52, 54, 60, 61, 62, 63, 64, 66, 68, 70, 71, 72, 73, 74,
                                       77, 79, 80, 81, 90, 93, 94, 95, 102, 104, 105, 106, 107,
                                       108, 112, 113};
    int mapped = 0;
    for (int code = 0; code < 127; ++code) {
        const bool expectUnmapped =
            std::find(unmapped.begin(), unmapped.end(), code) != unmapped.end();
        EXPECT_EQ(ControlEvent::mac2Mfc(code) == -1, expectUnmapped) << code;
        mapped += ControlEvent::mac2Mfc(code) != -1;
    }
    EXPECT_EQ(mapped, 96);
    // Codes outside 0–126, including negatives and the largest int, give -1 as well.
    for (int code : {-1, 127, 200, 0x7FFFFFFF})
        EXPECT_EQ(ControlEvent::mac2Mfc(code), -1) << code;
    // Spot checks across the groups.
    EXPECT_EQ(ControlEvent::mac2Mfc(8), 67);    // C
    EXPECT_EQ(ControlEvent::mac2Mfc(22), 54);   // digit 6
    EXPECT_EQ(ControlEvent::mac2Mfc(50), 192);  // grave accent
    EXPECT_EQ(ControlEvent::mac2Mfc(76), 13);   // keypad Enter
    EXPECT_EQ(ControlEvent::mac2Mfc(92), 105);  // keypad 9
    EXPECT_EQ(ControlEvent::mac2Mfc(111), 123); // F12
    EXPECT_EQ(ControlEvent::mac2Mfc(110), 93);  // Applications
}

TEST(ControlEvent, Mfc2MacIsThePresentersKeyTableAndInvertsMac2Mfc) {
    // mfc2Mac must equal the presenter table over -2–299, with -1 for every key the table lacks.
    for (int vk = -2; vk < 300; ++vk) {
        const auto it = kPresenterKeyTable.find(vk);
        EXPECT_EQ(ControlEvent::mfc2Mac(vk), it == kPresenterKeyTable.end() ? -1 : it->second)
            << vk;
    }
    // Every mapped Mac code comes back unchanged except 76. It shares virtual key 13 with 36, and
    // mfc2Mac(13) returns 36.
    for (int code = 0; code < 127; ++code) {
        const int vk = ControlEvent::mac2Mfc(code);
        if (vk < 0)
            continue;
        EXPECT_EQ(ControlEvent::mfc2Mac(vk), code == 76 ? 36 : code) << code;
    }
    EXPECT_EQ(ControlEvent::mfc2Mac(13), 36);
    // Both virtual keys 91 and 92 map to 55, so the way back is many-to-one there too.
    EXPECT_EQ(ControlEvent::mfc2Mac(92), 55);
    EXPECT_EQ(ControlEvent::mfc2Mac(7), -1);
    EXPECT_EQ(ControlEvent::mfc2Mac(223), -1);
}

TEST(ControlEvent, Linux2UniversalTable) {
    // Symbols that share a physical key share a virtual key: 33 and 49 both give 49. Lowercase
    // letters drop 32 (97 gives 65), keypad digits 65456+k give 96+k, and function keys 65470+f
    // give 112+f.
    const std::map<int, int> expected = [] {
        std::map<int, int> t = {
            {32, 32},     {33, 49},     {34, 222},    {39, 222},    {35, 51},     {36, 52},
            {37, 53},     {38, 55},     {40, 57},     {41, 48},     {42, 56},     {43, 187},
            {61, 187},    {44, 188},    {60, 188},    {45, 189},    {95, 189},    {46, 190},
            {62, 190},    {47, 191},    {63, 191},    {58, 186},    {59, 186},    {64, 50},
            {91, 219},    {123, 219},   {92, 220},    {124, 220},   {93, 221},    {125, 221},
            {94, 54},     {96, 192},    {126, 192},   {215, 106},   {65288, 8},   {65289, 9},
            {65293, 13},  {65421, 13},  {65307, 27},  {65360, 36},  {65429, 36},  {65361, 37},
            {65430, 37},  {65362, 38},  {65431, 38},  {65363, 39},  {65432, 39},  {65364, 40},
            {65433, 40},  {65365, 33},  {65434, 33},  {65366, 34},  {65435, 34},  {65367, 35},
            {65436, 35},  {65379, 45},  {65438, 45},  {65386, 47},  {65439, 46},  {65535, 46},
            {65451, 107}, {65453, 109}, {65454, 110}, {65455, 111}, {65505, 16},  {65506, 16},
            {65507, 17},  {65508, 17},  {65509, 20},  {65513, 18},  {65514, 18},  {65515, 91},
            {65516, 92},  {65517, 93},
        };
        for (int d = 48; d <= 57; ++d) t[d] = d;
        for (int c = 65; c <= 90; ++c) t[c] = c;
        for (int c = 97; c <= 122; ++c) t[c] = c - 32;
        for (int k = 0; k < 10; ++k) t[65456 + k] = 96 + k;
        for (int f = 0; f < 12; ++f) t[65470 + f] = 112 + f;
        return t;
    }();
    // The sweep from -1 to 66000 uses ASSERT, so the first mismatch ends the test instead of
    // printing thousands of failures.
    for (int sym = -1; sym <= 66000; ++sym) {
        const auto it = expected.find(sym);
        ASSERT_EQ(ControlEvent::linux2Universal(sym), it == expected.end() ? -1 : it->second)
            << sym;
    }
    EXPECT_EQ(ControlEvent::linux2Universal(0x1008FF11), -1);
}

TEST(ControlEvent, ExtendedKeyFlagOfX11Symbols) {
    // 16777216 is 1 << 24. Across 0–65535 exactly these fifteen symbols carry it, and every other
    // symbol gives 0.
    const std::vector<int> extended = {65360, 65361, 65362, 65363, 65364, 65365, 65366, 65367,
                                       65379, 65407, 65421, 65455, 65508, 65514, 65535};
    for (int sym = 0; sym <= 65535; ++sym) {
        const bool isExtended = std::find(extended.begin(), extended.end(), sym) != extended.end();
        ASSERT_EQ(ControlEvent::linux2UniversalModifiers(sym), isExtended ? 16777216 : 0) << sym;
    }
}

// Only virtual keys 16, 17, 18, 91 and 92 are tracked, and a press of 20 or 65 is ignored.
TEST(SpecialKeysState, TracksTheFiveModifierKeysOnly) {
    SpecialKeysState state;
    for (int vk : {16, 17, 18, 91, 92}) {
        EXPECT_FALSE(state.isPressed(vk));
        state.onKeyPressed(vk);
        EXPECT_TRUE(state.isPressed(vk)) << vk;
    }
    state.onKeyPressed(20);
    state.onKeyPressed(65);
    EXPECT_FALSE(state.isPressed(20)) << "Caps Lock is never a held key";
    EXPECT_FALSE(state.isPressed(65));

    state.onKeyReleased(18);
    EXPECT_FALSE(state.isPressed(18));
    EXPECT_TRUE(state.isPressed(17)) << "a release touches its own key only";
    // reset clears all five keys at once.
    state.reset();
    for (int vk : {16, 17, 18, 91, 92})
        EXPECT_FALSE(state.isPressed(vk)) << vk;
}
