#include "presenter/screencapturerbase.h"

#include "platform/screenlayout.h"
#include "presenter/screencapturer.h"
#include "runtime/log.h"

#include <QThread>
#include <QTimer>

ScreenCapturerBase::ScreenCapturerBase()
    : m_screenCapturer(ScreenCapturer::getInstance(true)),
      m_ownerThread(QThread::currentThread()),
      m_captureIndex(m_screenCapturer->getPrimaryScreen()),
      m_captureTimer(new QTimer(this)) {
    m_captureRect = m_screenCapturer->getScreenGeometry(m_captureIndex);
    connect(m_captureTimer, &QTimer::timeout, this, &ScreenCapturerBase::timerCaptureEvent);
    connect(platform::ScreenLayout::instance().data(), &platform::ScreenLayout::resized, this,
            &ScreenCapturerBase::onResolutionChanged, Qt::QueuedConnection);
    m_screenCapturer->setChangeListener([this] { onScreenChanged(); });
}

ScreenCapturerBase::~ScreenCapturerBase() {
    m_screenCapturer->setChangeListener(nullptr);
    m_captureTimer->stop();
    m_screenCapturer.clear();
    ScreenCapturer::releaseInstance();
}

bool ScreenCapturerBase::initialize(bool flag) {
    return m_screenCapturer->initialize(flag);
}

void ScreenCapturerBase::cleanup() {
    m_screenCapturer->cleanup();
}

void ScreenCapturerBase::setCaptureRectSource(std::function<QRect()> source) {
    m_captureRectSource = std::move(source);
    m_geometryDirty.store(true);
}

void ScreenCapturerBase::refreshCaptureRect() {
    // Another monitor selection may blank other parts of the frame: the next grab reads it whole.
    m_wholeGrabDue = true;
    m_captureRect = m_captureRectSource ? m_captureRectSource()
                                        : m_screenCapturer->getScreenGeometry(m_screenCapturer->getPrimaryScreen());
}

VideoFrame* ScreenCapturerBase::grab() {
    // Whoever takes a frame may paint into it: only its taker's word lets the next grab read no
    // more than the changed parts into it, and every grab uses that word up.
    const bool changedPartsOnly = m_partialGrabAllowed.exchange(false) && !m_wholeGrabDue;
    m_wholeGrabDue = false;
    QRect alsoRead;
    {
        std::lock_guard<std::mutex> guard(m_areasLock);
        alsoRead = m_alsoRead;
        m_alsoRead = QRect();
    }
    VideoFrame* frame = changedPartsOnly
                            ? m_screenCapturer->captureChangedParts(m_captureRect, alsoRead)
                            : m_screenCapturer->captureScreen(m_captureRect.x(), m_captureRect.y(),
                                                              m_captureRect.width(),
                                                              m_captureRect.height(), nullptr, 0);
    m_frameGrabbedWhole.store(m_screenCapturer->lastGrabWasWhole(), std::memory_order_release);
    {
        std::lock_guard<std::mutex> guard(m_areasLock);
        if (!m_screenCapturer->changedAreasOfLastGrab(m_changedAreas) ||
            m_changedAreas.size() > kMostAreas) {
            m_changedAreas.clear();
            m_changedAreasKnown = false;
        } else if (!alsoRead.isEmpty()) {
            // Read anew like the changed areas, so compared like them.
            m_changedAreas.append(alsoRead);
        }
    }
    m_frame.store(frame);
    m_frameChangeCount.store(m_screenCapturer->changeCountAtLastGrab(), std::memory_order_release);
    return frame;
}

bool ScreenCapturerBase::takeChangedAreas(Array<QRect, int>& areas) {
    std::lock_guard<std::mutex> guard(m_areasLock);
    const bool known = m_changedAreasKnown;
    if (known)
        for (const QRect& area : m_changedAreas)
            areas.append(area);
    m_changedAreas.clear();
    m_changedAreasKnown = true;
    return known;
}

bool ScreenCapturerBase::watchesChanges() const {
    return m_screenCapturer->watchesChanges();
}

unsigned long long ScreenCapturerBase::changeCount() const {
    return m_screenCapturer->changeCount();
}

void ScreenCapturerBase::setChangeListener(std::function<void()> listener) {
    std::lock_guard<std::mutex> guard(m_listenerLock);
    m_changeListener = std::move(listener);
}

void ScreenCapturerBase::onScreenChanged() {
    std::lock_guard<std::mutex> guard(m_listenerLock);
    if (m_changeListener)
        m_changeListener();
}

void ScreenCapturerBase::waitForFrame(int ms) {
    std::unique_lock<std::mutex> guard(m_readyLock);
    m_readyCondition.wait_for(guard, std::chrono::milliseconds(ms),
                              [this] { return m_frameReady.load(std::memory_order_acquire); });
}

VideoFrame* ScreenCapturerBase::captureScreen(int index, Array<QRect, int>*, int) {
    if (m_captureIndex.exchange(index) != index)
        m_geometryDirty.store(true);
    if (QThread::currentThread() == m_ownerThread) {
        // A grab right here must not use the rectangle of a monitor selection that has changed.
        if (m_geometryDirty.exchange(false))
            refreshCaptureRect();
        return grab();
    }
    if (m_captureRequested.load(std::memory_order_acquire))
        return nullptr;
    if (m_frameReady.load(std::memory_order_acquire)) {
        m_frameReady.store(false, std::memory_order_release);
        return m_frame.load();
    }
    m_captureRequested.store(true, std::memory_order_release);
    // Grabbed as the GUI thread's next event, not at the timer's next tick.
    if (m_capturing.load())
        QMetaObject::invokeMethod(this, &ScreenCapturerBase::timerCaptureEvent, Qt::QueuedConnection);
    return nullptr;
}

void ScreenCapturerBase::timerCaptureEvent() {
    if (m_geometryDirty.exchange(false))
        refreshCaptureRect();
    if (m_captureRequested.load(std::memory_order_acquire)) {
        grab();
        {
            std::lock_guard<std::mutex> guard(m_readyLock);
            m_frameReady.store(true, std::memory_order_release);
            m_captureRequested.store(false, std::memory_order_release);
        }
        m_readyCondition.notify_all();
    }
    // The timer backs up only the requests placed around the start, which may miss their
    // event: with none left it stops, so that a presenter whose screen is still sleeps.
    if (!m_captureRequested.load(std::memory_order_acquire))
        m_captureTimer->stop();
}

void ScreenCapturerBase::onResolutionChanged(int) {
    m_geometryDirty.store(true);
}

void ScreenCapturerBase::enableLayeredWindows(bool enable) {
    m_screenCapturer->enableLayeredWindows(enable);
    m_layeredWindows = enable;
}

void ScreenCapturerBase::captureRect(VideoFrame* frame, int x, int y, int width, int height) {
    m_screenCapturer->captureRect(frame, x, y, width, height);
}

void ScreenCapturerBase::captureRect(VideoFrame* frame, QRect* rect) {
    m_screenCapturer->captureRect(frame, rect);
}

QRect ScreenCapturerBase::getScreenGeometry(int index) {
    return m_screenCapturer->getScreenGeometry(index);
}

QRect ScreenCapturerBase::getFrameGeometry() {
    return m_screenCapturer->getFrameGeometry();
}

int ScreenCapturerBase::getScreenCount() {
    return m_screenCapturer->getScreenCount();
}

int ScreenCapturerBase::getPrimaryScreen() {
    return m_screenCapturer->getPrimaryScreen();
}

bool ScreenCapturerBase::isUsingRetina() {
    return m_screenCapturer->isUsingRetina();
}

bool ScreenCapturerBase::isExternalCapturerFailed() {
    return m_screenCapturer->isExternalCapturerFailed();
}

void ScreenCapturerBase::startCapturing() {
    // Requests are served as the GUI thread's next event; the timer only backs up a request
    // placed while capturing starts, and stops at its first tick with none left.
    m_capturing.store(true);
    m_captureTimer->start(kBackupMillis);
    if (m_captureRequested.load(std::memory_order_acquire))
        QMetaObject::invokeMethod(this, &ScreenCapturerBase::timerCaptureEvent, Qt::QueuedConnection);
    logEvent("ScreenCapturerBase::startCapturing");
}

void ScreenCapturerBase::stopCapturing() {
    m_capturing.store(false);
    m_captureTimer->stop();
    m_captureRequested.store(false, std::memory_order_release);
    m_frameReady.store(false, std::memory_order_release);
    logEvent("ScreenCapturerBase::stopCapturing");
}

bool ScreenCapturerBase::isCapturing() const {
    return m_capturing.load();
}
