/*
 * Implements the shared screen source. A counted singleton wraps the screen capturer and the
 * monitor list. Each grabbed frame is handed out after its size is recorded and switched-off
 * monitors are blanked, and points are converted between screen and picture. Qt's screen notices
 * and the selection toggle update the monitor list, then tell the capturer the resolution changed,
 * so its next grab reads the geometry again through computeCaptureRect. checkScreenResolution
 * compares the size stored at the last grab with the capture rectangle and asks for a new grab
 * when they differ.
 */
#include "presenter/desktopmonitor.h"

#include "codec/videoframe.h"
#include "platform/screenlayout.h"
#include "runtime/log.h"

#include <mutex>

QSharedPointer<DesktopMonitor> DesktopMonitor::singleton;
int DesktopMonitor::s_instancesCount = 0;

namespace {
// Guards singleton and s_instancesCount together, so a release running beside a get cannot clear
// an instance that was just handed out.
std::mutex instanceLock;
}  // namespace

DesktopMonitor::DesktopMonitor() {
    m_capturerBase.setCaptureRectSource([this] { return computeCaptureRect(); });
    // Passing this as the receiver ends both connections when the monitor is destroyed.
    connect(platform::ScreenLayout::instance().data(), &platform::ScreenLayout::screenCountChanged, this,
            &DesktopMonitor::onScreenCountChanged);
    connect(platform::ScreenLayout::instance().data(), &platform::ScreenLayout::resized, this,
            &DesktopMonitor::onScreenResized);
}

DesktopMonitor::~DesktopMonitor() = default;

// Every call counts one holder, whatever its flag. The flag reaches initialize only on the call
// that creates the instance, and that result is not checked.
QSharedPointer<DesktopMonitor> DesktopMonitor::getInstance(bool flag) {
    std::lock_guard<std::mutex> guard(instanceLock);
    ++s_instancesCount;
    if (!singleton) {
        singleton = QSharedPointer<DesktopMonitor>(new DesktopMonitor());
        singleton->initialize(flag);
    }
    return singleton;
}

// Releases beyond the count are ignored. The last one drops the static reference, so the instance
// goes once no caller still holds a copy of the pointer.
void DesktopMonitor::releaseInstance() {
    std::lock_guard<std::mutex> guard(instanceLock);
    if (s_instancesCount <= 0)
        return;
    if (--s_instancesCount == 0)
        singleton.clear();
}

bool DesktopMonitor::initialize(bool flag) {
    return m_capturerBase.initialize(flag);
}

void DesktopMonitor::cleanup() {
    m_capturerBase.cleanup();
}

void DesktopMonitor::enableLayeredWindows(bool enable) {
    m_capturerBase.enableLayeredWindows(enable);
}

int DesktopMonitor::getScreenWidth() {
    VideoFrame* frame = m_lastScreen.load();
    // 0 until a frame has been grabbed.
    return frame ? frame->width : 0;
}

int DesktopMonitor::getScreenHeight() {
    VideoFrame* frame = m_lastScreen.load();
    return frame ? frame->height : 0;
}

int DesktopMonitor::determineCaptureIndex() {
    // The index of the single switched-on monitor, or -1 when none or several are on.
    return m_captureStruct.enabledCount() == 1 ? m_captureStruct.getFirstEnabled() : -1;
}

VideoFrame* DesktopMonitor::captureScreen(Array<QRect, int>* dirty, int value) {
    VideoFrame* frame = m_capturerBase.captureScreen(determineCaptureIndex(), dirty, value);
    // A call that only asks for a grab keeps the last frame: the screen thread asks for the next
    // grab ahead of its pull, and the resolution check must not take that for a new screen.
    if (!frame)
        return nullptr;
    m_lastScreen.store(frame);
    m_capturedWidth.store(frame->width);
    m_capturedHeight.store(frame->height);
    // The sizes are stored before filterMonitors paints; it changes pixels but not the frame's
    // size.
    filterMonitors(frame);
    return frame;
}

VideoFrame* DesktopMonitor::getLastScreen() {
    return m_lastScreen.load();
}

bool DesktopMonitor::isExternalCapturerFailed() {
    return m_capturerBase.isExternalCapturerFailed();
}

QRect DesktopMonitor::computeCaptureRect() {
    // The capturer refreshes its rectangle on the GUI thread: the geometry is read afresh there,
    // so a resolution change shows even before Qt tells of it.
    m_captureStruct.updateMonitorsInfo();
    return m_captureStruct.captureRect();
}

QRect DesktopMonitor::getCaptureRect() {
    return m_captureStruct.captureRect();
}

// False while the last grab matches the capture rectangle. Example: switching on a second
// 1920x1080 monitor beside the first grows the rectangle to 3840x1080 against a 1920x1080 grab, so
// this asks for a grab and returns true. It also returns true before any frame exists.
bool DesktopMonitor::checkScreenResolution() {
    const QRect expected = m_captureStruct.captureRect();
    if (m_lastScreen.load() && m_capturedWidth.load() == expected.width() &&
        m_capturedHeight.load() == expected.height())
        return false;
    // The screen thread reads no screen: the capture request has the GUI thread read the
    // geometry again before it grabs.
    m_capturerBase.onResolutionChanged(0);
    static_cast<IScreenProducer*>(this)->captureScreen(nullptr, 0);
    return true;
}

// Nothing is blanked when exactly one valid monitor is on, since the picture is that monitor
// alone. The whole frame is cleared when none is on.
void DesktopMonitor::filterMonitors(VideoFrame* frame) {
    m_blanked.store(false);
    const int enabled = m_captureStruct.enabledCount();
    if (enabled == 1 && m_captureStruct.getFirstEnabled() != -1)
        return;
    const unsigned int colour = m_fillColor.load();
    if (enabled == 0) {
        m_blanked.store(true);
        frame->clear(colour);
        return;
    }
    const QRect picture(0, 0, frame->width, frame->height);
    for (const MonitorInfo& info : m_captureStruct.monitors()) {
        if (info.enabled)
            continue;
        int px = info.rect.left();
        int py = info.rect.top();
        unmapFromScreenCoords(px, py);
        // A monitor outside the picture must not be clamped onto its edge.
        const QRect area = QRect(QPoint(px, py), info.rect.size()) & picture;
        if (area.isEmpty())
            continue;
        m_blanked.store(true);
        // QRect's right() and bottom() are inclusive. Example, without retina: with the capture
        // rectangle at (0,0) 3840x1080, a switched-off monitor at (1920,0) 1920x1080 passes
        // columns 1920 to 3839 and rows 0 to 1079.
        VideoFrame::bar(frame->pixels.items, frame->width, frame->height, area.left(), area.top(), area.right(),
                        area.bottom(), colour);
    }
}

void DesktopMonitor::unmapFromScreenCoords(int& x, int& y) {
    const QRect capture = m_captureStruct.captureRect();
    // Points are doubled before the capture origin is subtracted. Example, without retina: capture
    // left 1920 and x 2000 give 80.
    if (isUsingRetina()) {
        x *= 2;
        y *= 2;
    }
    x -= capture.left();
    y -= capture.top();
}

void DesktopMonitor::mapToScreenCoords(int& x, int& y) {
    const QRect capture = m_captureStruct.captureRect();
    // Halving truncates, so neighbouring pixels share a point: 4 and 5 both become 2.
    if (isUsingRetina()) {
        x /= 2;
        y /= 2;
    }
    x += capture.left();
    y += capture.top();
}

bool DesktopMonitor::isUsingRetina() {
    return m_capturerBase.isUsingRetina();
}

void DesktopMonitor::startCapturing() {
    m_capturerBase.startCapturing();
    logEvent("DesktopMonitor::startCapturing");
}

void DesktopMonitor::stopCapturing() {
    m_capturerBase.stopCapturing();
    logEvent("DesktopMonitor::stopCapturing");
}

void DesktopMonitor::setFillColor(unsigned int colour) {
    // Example: 0xFF102030 is kept as 0x00102030.
    m_fillColor.store(colour & 0x00FFFFFFu);
}

void DesktopMonitor::onCapturingChanged(int id) {
    // Ids count from 1 and indices from 0, so id 2 toggles the second monitor.
    m_captureStruct.enableCapture(id - 1, !m_captureStruct.isEnabled(id - 1));
    // The picture now covers other monitors.
    m_capturerBase.onResolutionChanged(0);
}

void DesktopMonitor::onScreenCountChanged(int) {
    // A changed count re-initialises the monitor list rather than only updating its geometry.
    // Either way, the capturer is told to read the geometry again.
    m_captureStruct.initialize();
    m_capturerBase.onResolutionChanged(0);
}

void DesktopMonitor::onScreenResized(int) {
    m_captureStruct.updateMonitorsInfo();
    m_capturerBase.onResolutionChanged(0);
}
