#include "presenter/screencapturer.h"

#include "platform/screengrabber.h"
#include "platform/screenlayout.h"
#include "runtime/log.h"

#include <mutex>

#include <algorithm>

QSharedPointer<ScreenCapturer> ScreenCapturer::singleton;
int ScreenCapturer::s_instancesCount = 0;

namespace {
std::mutex instanceLock;
// The width of the warning text at scale 1: 62 characters of 8 pixels.
constexpr int kWarningWidth = 496;
}  // namespace

ScreenCapturer::ScreenCapturer()
    : m_grabber(platform::ScreenGrabber::create()), m_layout(platform::ScreenLayout::instance()) {}

ScreenCapturer::~ScreenCapturer() = default;

QSharedPointer<ScreenCapturer> ScreenCapturer::getInstance(bool flag) {
    std::lock_guard<std::mutex> guard(instanceLock);
    ++s_instancesCount;
    if (!singleton) {
        singleton = QSharedPointer<ScreenCapturer>(new ScreenCapturer());
        singleton->initialize(flag);
    }
    return singleton;
}

void ScreenCapturer::releaseInstance() {
    std::lock_guard<std::mutex> guard(instanceLock);
    if (s_instancesCount <= 0)
        return;
    if (--s_instancesCount == 0)
        singleton.clear();
}

bool ScreenCapturer::initialize(bool) {
    cleanup();
    m_lastGrabRect = QRect();
    m_grabber->initialize();
    if (m_screenWidth < 1 || m_screenHeight < 1) {
        const QRect frame = getFrameGeometry();
        m_screenWidth = frame.width();
        m_screenHeight = frame.height();
    }
    return true;
}

void ScreenCapturer::setUseVideoMirrorDriver(bool flag) {
    cleanup();
    initialize(flag);
}

bool ScreenCapturer::watchesChanges() const {
    return m_grabber->watchesChanges();
}

unsigned long long ScreenCapturer::changeCount() const {
    return m_grabber->changeCount();
}

unsigned long long ScreenCapturer::changeCountAtLastGrab() const {
    return m_grabber->changeCountAtLastGrab();
}

void ScreenCapturer::setChangeListener(std::function<void()> listener) {
    m_grabber->setChangeListener(std::move(listener));
}

bool ScreenCapturer::changedAreasOfLastGrab(QVector<QRect>& areas) const {
    if (!m_lastGrabComparable)
        return false;
    QVector<QRect> screenAreas;
    if (!m_grabber->changedAreasOfLastGrab(screenAreas))
        return false;
    for (const QRect& area : screenAreas) {
        const QRect inFrame = area.intersected(m_lastGrabRect).translated(-m_lastGrabRect.topLeft());
        if (!inFrame.isEmpty())
            areas.append(inFrame);
    }
    return true;
}

bool ScreenCapturer::checkScreenResolution() {
    const QRect frame = getFrameGeometry();
    return frame.width() != m_screenWidth || frame.height() != m_screenHeight;
}

int ScreenCapturer::getPrimaryScreen() {
    return m_layout->primaryScreen();
}

int ScreenCapturer::getScreenCount() {
    return m_layout->screenCount();
}

bool ScreenCapturer::isUsingRetina() const {
    return m_grabber->isUsingRetina();
}

QRect ScreenCapturer::scaled(QRect rect) const {
    if (isUsingRetina() && rect.isValid()) {
        rect.setWidth(rect.width() * 2);
        rect.setHeight(rect.height() * 2);
    }
    return rect;
}

QRect ScreenCapturer::getScreenGeometry(int index) {
    return scaled(m_layout->screenGeometry(index));
}

QRect ScreenCapturer::getFrameGeometry() {
    return scaled(m_layout->desktopGeometry());
}

VideoFrame* ScreenCapturer::captureScreen(Array<QRect, int>* dirty, int value) {
    // A size of -1 would leave the frame as it is and grab nothing; the whole desktop is meant.
    const QRect desktop = getFrameGeometry();
    return captureScreen(desktop.x(), desktop.y(), desktop.width(), desktop.height(), dirty, value);
}

VideoFrame* ScreenCapturer::captureScreen(int x, int y, int width, int height, Array<QRect, int>*, int) {
    return capture(x, y, width, height, false);
}

VideoFrame* ScreenCapturer::captureChangedParts(const QRect& rect, const QRect& alsoRead) {
    return capture(rect.x(), rect.y(), rect.width(), rect.height(), true, alsoRead);
}

VideoFrame* ScreenCapturer::capture(int x, int y, int width, int height, bool changedPartsOnly,
                                    const QRect& alsoRead) {
    // Areas are told relative to the rectangle grabbed before; another rectangle, or a grabber
    // set up anew, has nothing to compare them with. The frame holds the last grab only after a
    // grab that succeeded, of the same rectangle, with nothing set up anew in between.
    QRect before = m_lastGrabRect;
    m_lastGrabComparable = false;
    m_lastGrabRect = QRect();
    m_lastGrabWhole = true;
    if (width != m_screenWidth || height != m_screenHeight) {
        m_screenWidth = width;
        m_screenHeight = height;
        before = QRect();
        initialize(true);
        logDebug("Screen Capturer> Screen settings changed. Screen Capturer was reinitialized.");
    }
    if (width >= 0 && height >= 0 && (width != m_frame.width || height != m_frame.height)) {
        m_frame.width = width;
        m_frame.height = height;
        const int needed = width * height;
        if (m_frame.pixels.capacity < needed)
            m_frame.pixels.reallocate(needed + m_frame.pixels.growBy);
        m_frame.pixels.count = needed;
        std::fill_n(m_frame.pixels.items, needed, 0u);
    }
    if (m_frame.width <= 0 || m_frame.height <= 0)
        return &m_frame;
    const QRect rect(x, y, m_frame.width, m_frame.height);
    const bool comparable = rect == before && !isUsingRetina();
    bool whole = true;
    const bool grabbed = changedPartsOnly && comparable
                             ? m_grabber->grabChangedParts(rect, m_frame.pixels.items, whole,
                                                           alsoRead.translated(rect.topLeft()))
                             : m_grabber->grabDisplayRect(rect, m_frame.pixels.items);
    if (!grabbed) {
        drawWarning();
        return &m_frame;
    }
    m_lastGrabWhole = whole;
    m_lastGrabRect = rect;
    m_lastGrabComparable = comparable;
    return &m_frame;
}

void ScreenCapturer::drawWarning() {
    const int scale = std::max(1, m_frame.width / kWarningWidth);
    VideoFrame::drawText(&m_frame, (m_frame.width - kWarningWidth * scale) / 2,
                         (m_frame.height - 9 * scale) / 2, kWarningText, kWarningColor, scale);
}
