#include "presenter/remotecontrolplayer.h"

#include "presenter/desktopmonitor.h"

#include "runtime/datetime.h"
#include "runtime/log.h"
#include "session/pdata.h"
#include "viewer/controlevent.h"

#include <QEvent>

#include <algorithm>

namespace {

constexpr int kHeaderSize = 3;  // command, count high, count low

bool isKey(unsigned long message) {
    return message == ControlEvent::WM_KEYDOWN || message == ControlEvent::WM_KEYUP ||
           message == ControlEvent::WM_SYSKEYDOWN || message == ControlEvent::WM_SYSKEYUP;
}

// Records whose word 2 is a position on the shared picture; a wheel's is a position in the
// viewer's window, a key's its modifier flags.
bool hasPicturePosition(unsigned long message) {
    return !isKey(message) && message != ControlEvent::WM_MOUSEWHEEL;
}

}  // namespace

unsigned long extractWord(unsigned char* bytes) {
    return ControlEvent::readWord(bytes);
}

void placeWord(unsigned char* bytes, unsigned long word) {
    ControlEvent::writeWord(bytes, quint32(word));
}

RemoteControlPlayer::RemoteControlPlayer(std::unique_ptr<platform::InputInjector> injector)
    : m_input(std::move(injector)), m_monitor(DesktopMonitor::getInstance(true)),
      m_mapping(mappingOf(m_monitor)) {}

RemoteControlPlayer::RemoteControlPlayer(std::unique_ptr<platform::InputInjector> injector,
                                         ScreenMapping mapping)
    : m_input(std::move(injector)), m_mapping(std::move(mapping)) {}

RemoteControlPlayer::~RemoteControlPlayer() {
    if (m_monitor) {
        m_mapping = nullptr;
        m_monitor.clear();
        DesktopMonitor::releaseInstance();
    }
}

qint64 RemoteControlPlayer::now() const {
    return m_clock ? m_clock() : DateTime::monotonicMillis();
}

RemoteControlPlayer::ScreenMapping RemoteControlPlayer::mappingOf(
    QSharedPointer<DesktopMonitor> monitor) {
    return [monitor](int x, int y) {
        if (!monitor)
            return QPoint(x, y);
        monitor->mapToScreenCoords(x, y);
        // The captured area in screen points: its size is given in picture pixels.
        const QRect capture = monitor->getCaptureRect();
        const int pixelsPerPoint = monitor->isUsingRetina() ? 2 : 1;
        const int right = capture.left() + std::max(1, capture.width() / pixelsPerPoint) - 1;
        const int bottom = capture.top() + std::max(1, capture.height() / pixelsPerPoint) - 1;
        return QPoint(std::clamp(x, capture.left(), right), std::clamp(y, capture.top(), bottom));
    };
}

int RemoteControlPlayer::playEvents(QSharedPointer<PData> batch, int zoomPercent) {
    if (!batch)
        return 0;
    const ByteArray& data = batch->data;
    if (data.count < kHeaderSize) {
        logWarning(QStringLiteral("RemoteControlPlayer::playEvents: a batch of %1 bytes holds no "
                                  "count, dropped")
                       .arg(data.count));
        return 0;
    }
    const int count = (int(data.items[1]) << 8) | int(data.items[2]);
    if (count == 0)
        return 0;
    m_deadline.store(quint64(now()) + RecentInputMillis);

    const int present = (data.count - kHeaderSize) / ControlEvent::WireSize;
    const int played = std::min(count, present);
    if (played < count)
        logWarning(QStringLiteral("RemoteControlPlayer::playEvents: %1 records announced, %2 "
                                  "present")
                       .arg(count)
                       .arg(present));
    const bool zoomed = zoomPercent > 0 && zoomPercent != 100;
    for (int i = 0; i < played; ++i) {
        const ControlEvent record =
            ControlEvent::fromWire(data.items + kHeaderSize + i * ControlEvent::WireSize);
        auto event = QSharedPointer<RemoteControlEvent>::create(
            record.message(), record.reserved(), record.positionOrModifiers(), record.keyOrWheel());
        if (hasPicturePosition(event->message())) {
            // In int: a scaled position can leave 16 bits, and is held to the screen instead.
            int x = event->x();
            int y = event->y();
            if (zoomed) {
                x = x * 100 / zoomPercent;
                y = y * 100 / zoomPercent;
            }
            const QPoint onScreen = m_mapping ? m_mapping(x, y) : QPoint(x, y);
            event->setScreenPosition(onScreen.x(), onScreen.y());
        }
        playEvent(event);
    }
    m_input.flush();
    return played;
}

void RemoteControlPlayer::playEvent(QSharedPointer<RemoteControlEvent> event) {
    if (!event)
        return;
    const unsigned long message = event->message();
    const int x = event->x();
    const int y = event->y();
    if (message == ControlEvent::WM_MOUSEMOVE) {
        m_input.onRCMouseMove(x, y);
        return;
    }
    if (EventListener* listener = m_listener.load()) {
        const QPoint at = hasPicturePosition(message) ? QPoint(x, y)
                                                      : m_input.injector().pointerPosition();
        if (!listener->onFilterRemoteControlClicks(at.x(), at.y()))
            return;
    }
    switch (message) {
    case ControlEvent::WM_KEYDOWN:
    case ControlEvent::WM_SYSKEYDOWN: m_input.onRCKeyDown(event->word(2), event->word(3)); break;
    case ControlEvent::WM_KEYUP:
    case ControlEvent::WM_SYSKEYUP: m_input.onRCKeyUp(event->word(2), event->word(3)); break;
    case ControlEvent::WM_LBUTTONDOWN: m_input.onRCLButtonDown(x, y); break;
    case ControlEvent::WM_LBUTTONUP: m_input.onRCLButtonUp(x, y); break;
    case ControlEvent::WM_LBUTTONDBLCLK: m_input.onRCLButtonDblClk(x, y); break;
    case ControlEvent::WM_RBUTTONDOWN: m_input.onRCRButtonDown(x, y); break;
    case ControlEvent::WM_RBUTTONUP: m_input.onRCRButtonUp(x, y); break;
    case ControlEvent::WM_RBUTTONDBLCLK: m_input.onRCRButtonDblClk(x, y); break;
    case ControlEvent::WM_MBUTTONDOWN: m_input.onRCMButtonDown(x, y); break;
    case ControlEvent::WM_MBUTTONUP: m_input.onRCMButtonUp(x, y); break;
    case ControlEvent::WM_MBUTTONDBLCLK: m_input.onRCMButtonDblClk(x, y); break;
    case ControlEvent::WM_MOUSEWHEEL: m_input.onRCMouseWheel(event->word(3)); break;
    default: break;
    }
}

void RemoteControlPlayer::cleanState() {
    m_deadline.store(0);
}

void RemoteControlPlayer::releaseSpecialKeys() {
    m_input.keyModifiers().releaseHeld();
}

bool RemoteControlPlayer::hasRecentInput() const {
    const quint64 deadline = m_deadline.load();
    return deadline != 0 && quint64(now()) < deadline;
}

void RemoteControlPlayer::mfcEventType2QtEventType(unsigned long message, int& type, int& button) {
    switch (message) {
    case ControlEvent::WM_KEYDOWN:
    case ControlEvent::WM_SYSKEYDOWN: type = QEvent::KeyPress; return;
    case ControlEvent::WM_KEYUP:
    case ControlEvent::WM_SYSKEYUP: type = QEvent::KeyRelease; return;
    case ControlEvent::WM_MOUSEMOVE: type = QEvent::MouseMove; return;
    case ControlEvent::WM_MOUSEWHEEL: type = QEvent::Wheel; return;
    default: break;
    }
    if (message < ControlEvent::WM_LBUTTONDOWN || message > ControlEvent::WM_MBUTTONDBLCLK)
        return;
    // Three messages a button, in the order press, release, double click.
    const int index = int(message - ControlEvent::WM_LBUTTONDOWN);
    const int types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                         QEvent::MouseButtonDblClick};
    const int buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    type = types[index % 3];
    button = buttons[index / 3];
}
