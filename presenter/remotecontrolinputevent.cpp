#include "presenter/remotecontrolinputevent.h"

#include "viewer/controlevent.h"

namespace {

// Original key codes of the modifier keys.
constexpr int kCommand = 55;
constexpr int kShift = 56;
constexpr int kOption = 58;
constexpr int kControl = 59;

}  // namespace

RemoteControlInputEvent::RemoteControlInputEvent(std::unique_ptr<platform::InputInjector> injector,
                                                 Flushing flushing)
    : m_injector(injector ? std::move(injector) : platform::InputInjector::createDefault()),
      m_flushing(flushing) {}

int RemoteControlInputEvent::mfc2Mac(int virtualKey) {
    return ControlEvent::mfc2Mac(virtualKey);
}

void RemoteControlInputEvent::onRCMouseMove(int x, int y) {
    m_injector->moveTo(x, y);
}

void RemoteControlInputEvent::click(Button button, bool down, int x, int y) {
    m_injector->button(button, down, x, y, m_clickState);
}

void RemoteControlInputEvent::doubleClick(Button button, int x, int y) {
    m_clickState = 2;
    click(button, true, x, y);
    click(button, false, x, y);
    m_clickState = 1;
}

void RemoteControlInputEvent::onRCLButtonDown(int x, int y) { click(Button::Left, true, x, y); }
void RemoteControlInputEvent::onRCRButtonDown(int x, int y) { click(Button::Right, true, x, y); }
void RemoteControlInputEvent::onRCMButtonDown(int x, int y) { click(Button::Other, true, x, y); }
void RemoteControlInputEvent::onRCLButtonUp(int x, int y) { click(Button::Left, false, x, y); }
void RemoteControlInputEvent::onRCRButtonUp(int x, int y) { click(Button::Right, false, x, y); }
void RemoteControlInputEvent::onRCMButtonUp(int x, int y) { click(Button::Other, false, x, y); }
void RemoteControlInputEvent::onRCLButtonDblClk(int x, int y) { doubleClick(Button::Left, x, y); }
void RemoteControlInputEvent::onRCRButtonDblClk(int x, int y) { doubleClick(Button::Right, x, y); }
void RemoteControlInputEvent::onRCMButtonDblClk(int x, int y) { doubleClick(Button::Other, x, y); }

void RemoteControlInputEvent::onRCMouseWheel(unsigned long keyOrWheel) {
    const int delta = static_cast<qint16>(static_cast<quint16>(keyOrWheel >> 16));
    if (delta != 0)
        m_injector->wheel(delta);
}

void RemoteControlInputEvent::onRCKeyDown(unsigned long, unsigned long virtualKey) {
    key(virtualKey, true);
}

void RemoteControlInputEvent::onRCKeyUp(unsigned long, unsigned long virtualKey) {
    key(virtualKey, false);
}

void RemoteControlInputEvent::key(unsigned long virtualKey, bool down) {
    if (virtualKey < 8 || virtualKey > 222)
        return;
    const int code = mfc2Mac(int(virtualKey));
    switch (code) {
    case -1:
        return;
    case kCommand: m_modifiers.onCmd(down); return;
    case kShift: m_modifiers.onShift(down); return;
    case kOption: m_modifiers.onAlt(down); return;
    case kControl: m_modifiers.onCtrl(down); return;
    case platform::InputInjector::KeyCapsLock:
        // The mask follows the toggle; the desktop's own Caps Lock is toggled by a tap of the key.
        if (!down)
            return;
        m_modifiers.onCapsLock();
        break;
    default:
        break;
    }
    m_injector->key(code, down, m_modifiers.mask());
    if (m_flushing == Flushing::AfterEachKey)
        m_injector->flush();
}
