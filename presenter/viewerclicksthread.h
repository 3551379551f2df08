#pragma once

#include "presenter/viewerclickpointer.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <mutex>

class ColorManager;
class IProviderEventListener;

// Keeps the click pointers of the viewers and retires each when its time is up, when its viewer
// leaves, or when all go at once. Only the 100 ms check runs on the worker's own thread; clicks,
// creation and renaming come on the GUI thread, which owns the pointer windows, a viewer leaving
// on the session thread, and killing all on the presenter's control thread. One recursive lock
// guards the list in all of them.
//
// A retired pointer is handed to the GUI thread through the listener (onPassGUIEvent kind 2),
// where it is hidden; the window itself is always deleted on the GUI thread, whichever thread
// lets go of it last.
class ViewerClicksThread : public QObject {
    Q_OBJECT

public:
    ViewerClicksThread();
    ~ViewerClicksThread() override;

    // Click position in picture coordinates; shows the participant's pointer there.
    void onViewerClicked(int x, int y, int participantId, const QString& name);
    QSharedPointer<ViewerClickPointer> checkForViewerPointer(int participantId, const QString& name);
    void onViewerNameChanged(int participantId, const QString& name);
    void onViewerJoined(int participantId, const QString& name);
    void onViewerLeft(int participantId, const QString& name);
    // Retires every pointer of the participant id; the name plays no part.
    void killViewerPointers(int participantId, const QString& name);
    void killAllPointers();

    void setPointerBitmap(QPixmap* bitmap);
    void setColors(const QColor& text, const QColor& frame, const QColor& gradientEnd,
                   const QColor& gradientStart);
    void setColorManager(ColorManager* colors) { m_colorManager = colors; }
    // The presenter's listener, set by the control channel before it starts the worker; until
    // then the shared do-nothing listener.
    void setListener(IProviderEventListener* listener) { m_listener.store(listener); }
    IProviderEventListener* listener() const;
    // Milliseconds of a monotonic clock, for the hide times; tests drive their own.
    void setClock(ViewerClickPointer::Clock clock) { m_clock = std::move(clock); }
    void stopSignalled() { m_stopSignalled.store(true); }

    int pointerCount() const;
    static constexpr int displayTime = 5000;

signals:
    void createViewerPointer(int x, int y, int participantId, QString name);

public slots:
    void onStarted();
    void onFinished();
    void onCreateViewerPointer(int x, int y, int participantId, QString name);
    void onCheckViewerClicks();

private:
    // Removes the pointer at the index and hands it over to be hidden; under the lock.
    void retire(int index);
    qint64 now() const;
    // The participant's colour as 0xRRGGBB.
    int participantRgb(int participantId) const;

    QPixmap m_pointerBitmap;
    int m_displayTime = displayTime;
    mutable std::recursive_mutex m_pointersLock;
    QList<QSharedPointer<ViewerClickPointer>> m_pointers;
    std::atomic<IProviderEventListener*> m_listener{nullptr};
    ColorManager* m_colorManager = nullptr;
    ViewerClickPointer::Clock m_clock;
    QColor m_textColor{0, 0, 0};
    QColor m_frameColor{0, 0, 0};
    QColor m_gradientEndColor{255, 255, 255};
    QColor m_gradientStartColor{180, 180, 80};
    std::atomic<bool> m_stopSignalled{false};
    QSharedPointer<QTimer> m_checkTimer;
};
