/*
 * Keeps one click-pointer window per viewer and retires each one when its time runs out or its
 * viewer leaves. A click is mapped to screen coordinates; then either the viewer's pointer is
 * shown again, or createViewerPointer runs onCreateViewerPointer directly on the emitting thread
 * to build and show a new one. A 100 ms timer, made in onStarted on the thread that runs it,
 * retires pointers whose hide time has passed. One recursive mutex guards the list, so a method
 * holding it may call another that takes it again. Retiring reports the window id and passes the
 * pointer on through the listener.
 */
#include "presenter/viewerclicksthread.h"

#include "presenter/colormanager.h"
#include "presenter/desktopmonitor.h"
#include "presenter/iprovidereventlistener.h"
#include "runtime/log.h"

#include <QMetaObject>
#include <QThread>


namespace {

// The window goes on the thread that owns it, even when a worker or session thread drops the
// last reference.
void deleteOnOwnThread(ViewerClickPointer* pointer) {
    pointer->deleteLater();
}

} // namespace

ViewerClicksThread::ViewerClicksThread() {
    // Because the connection is direct, the slot runs on the emitting thread while onViewerClicked
    // still holds the recursive lock, which onCreateViewerPointer then takes again.
    connect(this, &ViewerClicksThread::createViewerPointer, this,
            &ViewerClicksThread::onCreateViewerPointer, Qt::DirectConnection);
}

ViewerClicksThread::~ViewerClicksThread() {
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    // Hidden directly on the window's own thread; otherwise a queued call to hide is sent to that
    // thread. Clearing the list only drops this object's references.
    for (const QSharedPointer<ViewerClickPointer>& pointer : m_pointers) {
        if (pointer->thread() == QThread::currentThread())
            pointer->hide();
        else
            QMetaObject::invokeMethod(pointer.data(), "hide", Qt::QueuedConnection);
    }
    m_pointers.clear();
}

IProviderEventListener* ViewerClicksThread::listener() const {
    IProviderEventListener* listener = m_listener.load();
    // The null listener lets callers notify without checking for null.
    return listener ? listener : &g_nullProviderEventListener;
}

qint64 ViewerClicksThread::now() const {
    return m_clock ? m_clock() : ViewerClickPointer::monotonicNow();
}

int ViewerClicksThread::participantRgb(int participantId) const {
    const QColor color = m_colorManager ? m_colorManager->getParticipantColor(participantId)
                                        : POINTER_COLORS[0];
    // The mask drops the alpha byte, leaving the 0xRRGGBB value that createFace expects.
    return int(color.rgb() & 0xFFFFFF);
}

int ViewerClicksThread::pointerCount() const {
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    return m_pointers.size();
}

void ViewerClicksThread::onStarted() {
    logInfo("ViewerClicksThread: Started thread");
    // The timer is created with no parent on the running thread, so it fires there; reset replaces
    // any earlier timer.
    m_checkTimer.reset(new QTimer);
    connect(m_checkTimer.data(), &QTimer::timeout, this, &ViewerClicksThread::onCheckViewerClicks,
            Qt::DirectConnection);
    // A pointer can outlive its hide time by up to about one check interval.
    m_checkTimer->start(100);
}

void ViewerClicksThread::onFinished() {
    logInfo("ViewerClicksThread: Finished thread");
    // The timer belongs to the ending thread; it must go there.
    m_checkTimer.reset();
}

void ViewerClicksThread::onViewerClicked(int x, int y, int participantId, const QString& name) {
    // The instance is taken and released around this single mapping call.
    DesktopMonitor::getInstance(true)->mapToScreenCoords(x, y);
    DesktopMonitor::releaseInstance();
    // Held across finding and refreshing, so the check cannot retire the pointer in between.
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    if (QSharedPointer<ViewerClickPointer> pointer = checkForViewerPointer(participantId, name))
        pointer->emitShowUp(x, y, m_displayTime);
    else
        emit createViewerPointer(x, y, participantId, name);
}

void ViewerClicksThread::onCreateViewerPointer(int x, int y, int participantId, QString name) {
    // The deleter defers deletion to the window's thread, whichever thread drops the last
    // reference.
    QSharedPointer<ViewerClickPointer> pointer(new ViewerClickPointer(participantId, name, m_clock),
                                               deleteOnOwnThread);
    pointer->setColors(m_textColor, m_frameColor, m_gradientEndColor, m_gradientStartColor);
    pointer->createFace(m_pointerBitmap, participantRgb(participantId));
    // The face is fully built before the pointer enters the list, so the check never sees a
    // half-made window.
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    m_pointers.append(pointer);
    // The listener learns the window id before the first show.
    listener()->onViewerClickPointerCreated(pointer->windowId());
    pointer->emitShowUp(x, y, m_displayTime);
}

QSharedPointer<ViewerClickPointer> ViewerClicksThread::checkForViewerPointer(int participantId,
                                                                             const QString& name) {
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    for (const QSharedPointer<ViewerClickPointer>& pointer : m_pointers) {
        // A nonzero id matches by id alone. Id 0 matches by name, and id 0 with an empty name
        // matches nothing, so each such click makes a new pointer.
        if (participantId != 0 ? pointer->participantId() == participantId
                               : !name.isEmpty() && pointer->name() == name)
            return pointer;
    }
    return {};
}

void ViewerClicksThread::onViewerNameChanged(int participantId, const QString& name) {
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    // When the id is 0, the lookup uses the new name, so only a pointer that already bears that
    // name is found.
    QSharedPointer<ViewerClickPointer> pointer = checkForViewerPointer(participantId, name);
    if (!pointer)
        return;
    pointer->setName(name);
    pointer->createFace(m_pointerBitmap, participantRgb(participantId));
}

void ViewerClicksThread::onViewerJoined(int participantId, const QString& name) {
    // Joining does nothing; a pointer is made at the viewer's first click.
    Q_UNUSED(participantId)
    Q_UNUSED(name)
}

void ViewerClicksThread::onViewerLeft(int participantId, const QString& name) {
    killViewerPointers(participantId, name);
}

void ViewerClicksThread::killViewerPointers(int participantId, const QString& name) {
    Q_UNUSED(name)
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    for (int i = 0; i < m_pointers.size();) {
        // Only the id is compared, so id 0 retires every pointer that has id 0.
        if (m_pointers[i]->participantId() == participantId)
            retire(i);
        else
            ++i;
    }
}

void ViewerClicksThread::killAllPointers() {
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    while (!m_pointers.isEmpty())
        retire(0);
}

void ViewerClicksThread::onCheckViewerClicks() {
    if (m_stopSignalled.load())
        return;
    std::lock_guard<std::recursive_mutex> locker(m_pointersLock);
    const qint64 time = now();
    for (int i = 0; i < m_pointers.size();) {
        // A hide time equal to now already counts as expired.
        if (m_pointers[i]->hideTime() <= time)
            retire(i);
        else
            ++i;
    }
}

void ViewerClicksThread::retire(int index) {
    // The entry leaves the list before the listener is told; the local reference keeps the window
    // alive until it is passed on.
    QSharedPointer<ViewerClickPointer> pointer = m_pointers.takeAt(index);
    IProviderEventListener* target = listener();
    target->onViewerClickPointerDeleted(pointer->windowId());
    target->onPassGUIEvent(2, pointer);
}

void ViewerClicksThread::setPointerBitmap(QPixmap* bitmap) {
    // A pixmap belongs to the GUI thread; the worker keeps its own copy.
    m_pointerBitmap = bitmap ? *bitmap : QPixmap();
}

void ViewerClicksThread::setColors(const QColor& text, const QColor& frame,
                                   const QColor& gradientEnd, const QColor& gradientStart) {
    // These colours reach only pointers created afterwards. Existing pointers keep theirs, even
    // when a name change rebuilds their face.
    m_textColor = text;
    m_frameColor = frame;
    m_gradientEndColor = gradientEnd;
    m_gradientStartColor = gradientStart;
}
