#pragma once

#include "presenter/remotecontrolevent.h"
#include "presenter/remotecontrolinputevent.h"

#include <QPoint>
#include <QSharedPointer>

#include <atomic>
#include <functional>

class DesktopMonitor;
class PData;

// Plays a viewer's remote-control batches into the presenter's desktop: [24][count: 2 bytes,
// big-endian][16-byte records]. Pointer positions arrive in shared-picture pixels, scaled by
// the viewer's zoom; the player scales them back and maps them to the screen. Every record but a
// mouse move is first offered to the listener, which may veto it.
class RemoteControlPlayer {
public:
    class EventListener {
    public:
        virtual ~EventListener() = default;
        // False drops the record. Pointer records are offered at their screen position, wheel and
        // key records at the pointer's.
        virtual bool onFilterRemoteControlClicks(int x, int y) = 0;
    };

    // Picture pixels to a global screen point inside the screen.
    using ScreenMapping = std::function<QPoint(int x, int y)>;

    // Plays through the given injector, or this desktop's, and maps with the shared desktop
    // monitor, which it holds while it lives. Made on the GUI thread, like the monitor.
    explicit RemoteControlPlayer(std::unique_ptr<platform::InputInjector> injector = nullptr);
    // Plays through the given injector with the given mapping.
    RemoteControlPlayer(std::unique_ptr<platform::InputInjector> injector, ScreenMapping mapping);
    virtual ~RemoteControlPlayer();
    RemoteControlPlayer(const RemoteControlPlayer&) = delete;
    RemoteControlPlayer& operator=(const RemoteControlPlayer&) = delete;

    // The monitor's picture-to-screen mapping, held to the captured area: a position the viewer
    // could not have clicked (a zoomed-out picture, a bad record) lands on the nearest edge.
    static ScreenMapping mappingOf(QSharedPointer<DesktopMonitor> monitor);

    // Plays one batch at the viewer's zoom percent; answers how many records were played. A
    // batch too short to hold its count is dropped with a log line; only whole records present
    // are played, whatever the count says.
    int playEvents(QSharedPointer<PData> batch, int zoomPercent);
    // Plays one record whose position is already on the screen. Null does nothing.
    void playEvent(QSharedPointer<RemoteControlEvent> event);

    // Clears the remote-control deadline.
    void cleanState();
    // Shift, Control, Option and Command are no longer applied to later keys; nothing is posted
    // and Caps Lock stays as it is.
    void releaseSpecialKeys();

    // The monotonic time in milliseconds until which the viewer's input counts as recent; 0 when
    // none.
    quint64 remoteControlDeadline() const { return m_deadline.load(); }
    // Whether a batch played within the last RecentInputMillis.
    bool hasRecentInput() const;

    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;
    // Tests drive the recent-input time with a clock of their own; set before batches play.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    void setListener(EventListener* listener) { m_listener.store(listener); }

    // The Qt event type and mouse button that stand for a Windows message; both untouched for a
    // message without one.
    static void mfcEventType2QtEventType(unsigned long message, int& type, int& button);

    RemoteControlInputEvent& input() { return m_input; }

    static constexpr int RecentInputMillis = 600;

private:
    RemoteControlInputEvent m_input;
    // Set when this player took the shared monitor, and given back with it.
    QSharedPointer<DesktopMonitor> m_monitor;
    ScreenMapping m_mapping;
    std::atomic<quint64> m_deadline{0};
    std::atomic<EventListener*> m_listener{nullptr};
    Clock m_clock;

    qint64 now() const;
};

// A 32-bit big-endian word at a byte position.
unsigned long extractWord(unsigned char* bytes);
void placeWord(unsigned char* bytes, unsigned long word);
