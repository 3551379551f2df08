#pragma once

#include <QEvent>
#include <QtGlobal>

// One remote-control record: a viewer's mouse, wheel or key event in Windows terms, four 32-bit
// words that travel big-endian, 16 bytes a record, inside an acknowledged batch. The viewer
// builds them from its window's Qt events; the presenter plays them back into its desktop.
//
// Words: the Windows input message; a reserved word (0); the position (y high, x low) of mouse
// and wheel events or the native modifier flags of key events; the Windows virtual key of key
// events (all bits set when the key has none) or the wheel delta in the high half.
class ControlEvent {
public:
    // The Windows input message numbers a record carries.
    enum Message : quint32 {
        WM_KEYDOWN = 256,
        WM_KEYUP = 257,
        WM_SYSKEYDOWN = 260,
        WM_SYSKEYUP = 261,
        WM_MOUSEMOVE = 512,
        WM_LBUTTONDOWN = 513,
        WM_LBUTTONUP = 514,
        WM_LBUTTONDBLCLK = 515,
        WM_RBUTTONDOWN = 516,
        WM_RBUTTONUP = 517,
        WM_RBUTTONDBLCLK = 518,
        WM_MBUTTONDOWN = 519,
        WM_MBUTTONUP = 520,
        WM_MBUTTONDBLCLK = 521,
        WM_MOUSEWHEEL = 522,
    };

    static constexpr int WireSize = 16;

    ControlEvent() = default;
    ControlEvent(quint32 message, quint32 reserved, quint32 positionOrModifiers, quint32 keyOrWheel);
    // From a Qt mouse, wheel or key event of the viewer window; any other event (or null) gives
    // four zero words.
    explicit ControlEvent(const QEvent* event);
    virtual ~ControlEvent() = default;

    quint32 message() const { return m_message; }
    quint32 reserved() const { return m_reserved; }
    quint32 positionOrModifiers() const { return m_positionOrModifiers; }
    quint32 keyOrWheel() const { return m_keyOrWheel; }

    // The 16 wire bytes of the record, and the record read back from them; `bytes` must hold
    // WireSize bytes.
    void toWire(unsigned char* bytes) const;
    static ControlEvent fromWire(const unsigned char* bytes);

    // A big-endian 32-bit word at a byte position.
    static quint32 readWord(const unsigned char* bytes);
    static void writeWord(unsigned char* bytes, quint32 word);

    // The position word of (x, y): y in the high half, x in the low; each coordinate is held to
    // 0..65535 so one can never spill into the other.
    static quint32 packPosition(int x, int y);

    // The message number of a Qt event type and the button that caused it; -1 for other types.
    static int qtEventType2MfcEventType(QEvent::Type type, Qt::MouseButton button);
    // The virtual key of a Qt modifier key as Qt reports them on Mac OS X (Command
    // comes as Key_Control and becomes 91, Control as Key_Meta and becomes 17); -1 otherwise.
    static int mac2MfcModifiers(int qtKey);
    // The same for a viewer on Linux, where Qt's Key_Control is Ctrl (17) and Key_Meta is the
    // Super key (91).
    static int linuxModifiers2Mfc(int qtKey);
    // Mac OS X virtual key code (0..126) to Windows virtual key, and back (8..222); -1 unmapped.
    static int mac2Mfc(int macKeyCode);
    static int mfc2Mac(int virtualKey);
    // X11 key symbol to Windows virtual key; -1 unmapped.
    static int linux2Universal(int keysym);
    // The extended-key flag (bit 24) of an X11 key symbol, or 0.
    static int linux2UniversalModifiers(int keysym);

private:
    quint32 m_message = 0;
    quint32 m_reserved = 0;
    quint32 m_positionOrModifiers = 0;
    quint32 m_keyOrWheel = 0;
};
