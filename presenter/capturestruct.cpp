/*
 * Keeps the monitors, primary first, with each one's capture switch and the bounding rectangle of
 * those switched on. Geometry comes from the shared ScreenCapturer instance, which this object
 * holds from construction until its destructor releases it. Every switch change recomputes the
 * stored rectangle under the mutex, so captureRect always matches the switches.
 */
#include "presenter/capturestruct.h"

#include "presenter/screencapturer.h"

CaptureStruct::CaptureStruct() : m_screenCapturer(ScreenCapturer::getInstance(true)) {
    initialize();
}

CaptureStruct::~CaptureStruct() {
    // This object's reference is dropped before releaseInstance is called.
    m_screenCapturer.clear();
    ScreenCapturer::releaseInstance();
}

void CaptureStruct::initialize() {
    std::lock_guard<std::mutex> guard(m_mutex);
    const int n = m_screenCapturer->getScreenCount();
    const int primary = m_screenCapturer->getPrimaryScreen();
    m_monitors.clear();
    m_monitors.reserve(n);
    for (int i = 0; i < n; ++i) {
        MonitorInfo info(i, i == primary, m_screenCapturer->getScreenGeometry(i));
        // The primary goes to position 0 while index keeps its screen number: with three screens
        // and primary 1, the list holds indexes 1, 0, 2.
        if (i == primary)
            m_monitors.prepend(info);
        else
            m_monitors.append(info);
    }
    m_enabledCount = 1;
    updateCaptureRect();
}

void CaptureStruct::updateMonitorsInfo() {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Only the rectangles change; the order and the switches stay.
    for (MonitorInfo& info : m_monitors)
        info.rect = m_screenCapturer->getScreenGeometry(info.index);
    updateCaptureRect();
}

void CaptureStruct::updateCaptureRect() {
    QRect rect;
    // For example, 1920x1080 at (0,0) and 1280x1024 at (1920,0), both on, give 3200x1080 at (0,0).
    for (const MonitorInfo& info : qAsConst(m_monitors))
        if (info.enabled)
            rect |= info.rect;
    // Nothing switched on: the primary monitor, painted over in the fill colour.
    if (rect.isNull() && !m_monitors.isEmpty())
        rect = m_monitors.first().rect;
    m_captureRect = rect;
}

QRect CaptureStruct::captureRect() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_captureRect;
}

void CaptureStruct::setSecondaryMonitorDefault() {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_monitors.size() < 2)
        return;
    // Position 0 is the primary and position 1 the first other monitor; positions after that keep
    // their switches.
    m_monitors[0].enabled = false;
    m_monitors[1].enabled = true;
    m_enabledCount = 1;
    updateCaptureRect();
}

void CaptureStruct::enableCapture(int position, bool on) {
    std::lock_guard<std::mutex> guard(m_mutex);
    // An out-of-range position is ignored, leaving the count and the rectangle as they were.
    if (position < 0 || position >= m_monitors.size())
        return;
    m_monitors[position].enabled = on;
    m_enabledCount += on ? 1 : -1;
    updateCaptureRect();
}

bool CaptureStruct::isEnabled(int position) {
    std::lock_guard<std::mutex> guard(m_mutex);
    return position >= 0 && position < m_monitors.size() && m_monitors.at(position).enabled;
}

int CaptureStruct::getMonitorIndex(int position) {
    std::lock_guard<std::mutex> guard(m_mutex);
    return position >= 0 && position < m_monitors.size() ? m_monitors.at(position).index : -1;
}

int CaptureStruct::count() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_monitors.size();
}

bool CaptureStruct::getMonitorAt(int x, int y, MonitorInfo& found) {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Because of the list order, a point on overlapping monitors resolves to the one nearer the
    // front, the primary first.
    for (const MonitorInfo& info : qAsConst(m_monitors))
        if (info.rect.contains(x, y)) {
            found = info;
            return true;
        }
    return false;
}

int CaptureStruct::getFirstEnabled() {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Returns the screen index, not the list position.
    for (const MonitorInfo& info : qAsConst(m_monitors))
        if (info.enabled)
            return info.index;
    return -1;
}

void CaptureStruct::getCaptureRect(QRect& rect) {
    std::lock_guard<std::mutex> guard(m_mutex);
    QRect all;
    // Recomputed from the rectangles rather than taken from m_captureRect, so there is no fallback
    // to the primary monitor.
    for (const MonitorInfo& info : qAsConst(m_monitors))
        if (info.enabled)
            all |= info.rect;
    if (all.isNull())
        all.setCoords(0, 0, 0, 0);
    rect = all;
}

int CaptureStruct::enabledCount() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_enabledCount;
}

QList<MonitorInfo> CaptureStruct::monitors() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_monitors;
}
