#include "viewer/viewerdlg.h"

#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/stagetrace.h"
#include "runtime/thread.h"
#include "session/veskcursor.h"
#include "viewer/iviewereventlistener.h"
#include "viewer/viewercommunicator.h"
#include "viewer/viewerwindowhelpers.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// How often a relay waiting for the GUI thread to take a new screen size looks whether it is
// being stopped meanwhile.
constexpr auto kDimensionRecheck = std::chrono::milliseconds(50);

unsigned int toPixel(const QColor& color) {
    return color.rgb() & 0x00FFFFFFu;
}

// A copy of the frame's pixels as an image; the top byte is ignored. The copy is made here rather
// than by QImage, so the thread checker sees every read of the bitmap.
QImage copyToImage(const VideoFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0 || frame.pixels.getCount() < frame.width * frame.height)
        return QImage();
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const size_t row = static_cast<size_t>(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(image.scanLine(y), frame.pixels.begin() + static_cast<size_t>(y) * frame.width, row);
    return image;
}

} // namespace

ViewerDlg::ViewerDlg() : IFrame(nullptr), m_header(this) {
    qRegisterMetaType<ViewerDlg::MouseTracker*>("ViewerDlg::MouseTracker*");
    m_systemPauseText = tr("Windows UAC is active.\nPlease wait...");
    setFocusPolicy(Qt::StrongFocus);
    m_pauseFont = QFont(QStringLiteral("Verdana"));
    m_pauseFont.setPixelSize(70);
    m_verticalBar = new QScrollBar(Qt::Vertical, this);
    m_horizontalBar = new QScrollBar(Qt::Horizontal, this);
    onAdjustScrollbars();
    zoom(m_fitMode, -1, -1);
    setAcceptDrops(true);
    connectSlots();
    m_header.setHeaderParent(this);
    m_header.setEventListener(this);
    m_header.addButton(BUTTON_ZOOM, FullScreenHeader::picture("zoom_small"),
                       FullScreenHeader::picture("zoom_big"));
    m_header.addButton(BUTTON_PANEL, FullScreenHeader::picture("panel_small"),
                       FullScreenHeader::picture("panel_big"));
    m_header.setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_header.installEventFilter(this);
    m_surface = platform::PictureSurface::create();
    hide();
    viewerwindow::setCollectionBehaviorActiveSpace(winId(), false);
}

ViewerDlg::~ViewerDlg() {
    m_destroying = true;
    {
        std::lock_guard<std::mutex> lock(m_surfaceLock);
        m_direct.enabled = false;
    }
    m_header.removeEventFilter(this);
    if (m_pauseTimer != -1) {
        killTimer(m_pauseTimer);
        m_pauseTimer = -1;
    }
    onDestroy();
}

void ViewerDlg::MouseTracker::keepPrevious() {
    prevX = x.load();
    prevY = y.load();
    prevHotspotX = hotspotX.load();
    prevHotspotY = hotspotY.load();
    prevWidth = width.load();
    prevHeight = height.load();
}

void ViewerDlg::connectSlots() {
    connect(this, &ViewerDlg::toggleZoom, this, &ViewerDlg::onToggleZoom);
    connect(this, &ViewerDlg::updateBitmap, this, &ViewerDlg::onUpdateBitmap);
    connect(this, &ViewerDlg::redrawMouse, this, &ViewerDlg::onRedrawMouse);
    connect(this, &ViewerDlg::repositionViewerWindow, this, &ViewerDlg::onRepositionViewerWindow);
    connect(this, &ViewerDlg::adjustScrollbars, this, &ViewerDlg::onAdjustScrollbars);
    connect(this, &ViewerDlg::setWndMouseCursor, this, &ViewerDlg::onSetWndMouseCursor);
    connect(this, &ViewerDlg::fullscreen, this, &ViewerDlg::onFullscreen, Qt::QueuedConnection);
    connect(this, &ViewerDlg::updateScreen, this, &ViewerDlg::onUpdateScreen, Qt::QueuedConnection);
    connect(this, &ViewerDlg::updateStretchedBitmap, this, &ViewerDlg::onUpdateStretchedBitmap,
            Qt::QueuedConnection);
    connect(m_horizontalBar, &QScrollBar::valueChanged, this, &ViewerDlg::onHScrollValueChanged);
    connect(m_verticalBar, &QScrollBar::valueChanged, this, &ViewerDlg::onVScrollValueChanged);
    connect(this, &ViewerDlg::screenDimensionChanged, this, &ViewerDlg::onScreenDimensionChanged,
            Qt::QueuedConnection);
}

bool ViewerDlg::onGuiThread() const {
    return QThread::currentThread() == thread();
}

qint64 ViewerDlg::now() const {
    return m_clock ? m_clock() : DateTime::monotonicMillis();
}

// ---- What the window asks of the viewer communicator ----

bool ViewerDlg::isSessionPaused() const {
    return communicator && communicator->isPaused();
}

bool ViewerDlg::isSessionConnected() const {
    return communicator && communicator->isConnected();
}

void ViewerDlg::setSessionStatus(int status) {
    if (communicator)
        communicator->setStatus(status);
}

bool ViewerDlg::isDebugBoxColouring() const {
    return communicator && communicator->getScreenRelay().getDecoder().isEnabledDebugBoxColorization();
}

bool ViewerDlg::isScreenRelayStopping() const {
    if (Thread::currentStopRequested())
        return true;
    if (!communicator)
        return false;
    ViewerScreenChannel& relay = communicator->getScreenRelay();
    return relay.isStopRequested() || relay.getRelayState() == ViewerRelay::STOPPING;
}

bool ViewerDlg::isRemoteControlActive() const {
    return communicator && communicator->isRemoteControlActive();
}

// ---- Setters ----

void ViewerDlg::setWindowIcons(QPixmap& first, QPixmap& second) {
    if (!first.isNull())
        m_windowIcon = first;
    if (!second.isNull())
        m_windowIconSmall = second;
}

void ViewerDlg::setMousePointer(const QImage* image, const QPixmap* pixmap) {
    Q_UNUSED(pixmap)
    if (image && m_defaultPointer.isNull())
        m_defaultPointer = *image;
}

void ViewerDlg::setTitle(const QString& title) {
    m_title = title;
    setWindowTitle(title);
}

void ViewerDlg::setTitleColors(const QColor& text, const QColor& textShadow,
                               const QColor& gradientTop, const QColor& gradientBottom,
                               const QColor& borderLight, const QColor& borderDark) {
    m_header.setTextColor(text);
    m_header.setTextShadowColor(textShadow);
    m_header.setGradientColors(gradientTop, gradientBottom);
    m_header.setBorderColors(borderLight, borderDark);
}

void ViewerDlg::setScreenHeaderText(const QString& text) {
    m_header.setText(text);
}

void ViewerDlg::setVistaPauseText(const QString& text) {
    std::lock_guard<std::mutex> lock(m_textLock);
    m_systemPauseText = text;
}

QString ViewerDlg::pauseText() const {
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_pauseText;
}

QString ViewerDlg::vistaPauseText() const {
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_systemPauseText;
}

void ViewerDlg::getScreenDimension(int& width, int& height) const {
    width = m_screenBitmap.width;
    height = m_screenBitmap.height;
}

VideoFrame ViewerDlg::screenBitmapCopy() const {
    std::lock_guard<std::mutex> lock(m_screenLock);
    return m_screenBitmap;
}

// ---- View operations ----

void ViewerDlg::reset() {
    m_showRemotePointer = true;
    // The size changes only on the GUI thread; from a relay this is queued, and so ordered before
    // the relay's next size hand-over.
    if (onGuiThread())
        clearBitmap();
    else
        QMetaObject::invokeMethod(this, [this] { clearBitmap(); }, Qt::QueuedConnection);
}

void ViewerDlg::clearBitmap() {
    {
        std::lock_guard<std::mutex> lock(m_screenLock);
        if (m_screenBitmap.width != 0 || m_screenBitmap.height != 0) {
            m_screenBitmap.pixels.setCount(0);
            m_screenBitmap.width = 0;
            m_screenBitmap.height = 0;
        }
    }
    emit updateBitmap();
}

void ViewerDlg::redraw() {
    if (m_destroying || m_updatePending.exchange(true))
        return;
    if (onGuiThread())
        update();
    else
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

void ViewerDlg::onConnected() {
    m_disconnectedOverlay.store(false);
    reset();
    setSessionStatus(1);
    redraw();
}

void ViewerDlg::onDisconnected() {
    reset();
    setSessionStatus(9);
}

void ViewerDlg::setPauseText(const QString& text) {
    std::lock_guard<std::mutex> lock(m_textLock);
    m_pauseText = text;
}

void ViewerDlg::onPause(bool system) {
    m_systemPause = system;
    // The timer draws the pause while it lasts; it sleeps while the picture is live.
    ++m_pauseNotices;
    armPauseTimer();
}

void ViewerDlg::armPauseTimer() {
    if (!onGuiThread()) {
        QMetaObject::invokeMethod(this, [this] { armPauseTimer(); }, Qt::QueuedConnection);
        return;
    }
    if (m_pauseTimer == -1 && !m_destroying)
        m_pauseTimer = startTimer(kPauseTimerMs);
}

bool ViewerDlg::pauseTimerNeeded() {
    const unsigned notices = m_pauseNotices.load();
    const bool noticed = notices != m_pauseNoticesSeen;
    m_pauseNoticesSeen = notices;
    return noticed || m_placeWhenFramed || isSessionPaused() || isRemoteControlActive();
}

// ---- Decoder listener ----

void ViewerDlg::onScreenDimension(int width, int height) {
    if (onGuiThread()) {
        {
            std::lock_guard<std::mutex> lock(m_dimensionLock);
            ++m_dimensionRequests;
        }
        onScreenDimensionChanged(width, height);
        return;
    }
    std::unique_lock<std::mutex> lock(m_dimensionLock);
    const quint64 ticket = ++m_dimensionRequests;
    emit screenDimensionChanged(width, height);
    // A GUI thread that is itself waiting for this relay to stop never takes the size over, so
    // the wait gives up once the relay is told to stop.
    while (!m_dimensionChanged.wait_for(lock, kDimensionRecheck,
                                        [&] { return m_dimensionsTaken >= ticket; })) {
        if (isScreenRelayStopping()) {
            logInfo(QStringLiteral("ViewerDlg::onScreenDimension: relay stopping, %1x%2 left "
                                   "to the GUI thread")
                        .arg(width)
                        .arg(height));
            return;
        }
    }
}

void ViewerDlg::onScreenDimensionChanged(int width, int height) {
    std::lock_guard<std::mutex> dimensionLock(m_dimensionLock);
    const bool differs = width != m_screenBitmap.width || height != m_screenBitmap.height;
    if (differs && width >= 0 && height >= 0) {
        if (static_cast<long long>(width) * height > kMaxScreenPixels) {
            logWarning(QStringLiteral("ViewerDlg::onScreenDimensionChanged: %1x%2 refused")
                           .arg(width)
                           .arg(height));
        } else {
            std::lock_guard<std::mutex> lock(m_screenLock);
            m_screenBitmap.pixels.setCount(width * height);
            m_screenBitmap.width = width;
            m_screenBitmap.height = height;
        }
    }
    if (differs) {
        calcStretchedBitmapDimensions(0);
        onUpdateBitmap();
        onUpdateStretchedBitmap();
    }
    {
        std::lock_guard<std::mutex> lock(m_screenLock);
        m_screenBitmap.clear(0);
        m_changedRect = QRect(0, 0, m_screenBitmap.width, m_screenBitmap.height);
    }
    if (m_fitMode) {
        if (!isFullScreen())
            emit repositionViewerWindow();
    } else {
        emit adjustScrollbars();
    }
    update();
    ++m_dimensionsTaken;
    m_dimensionChanged.notify_all();
}

void ViewerDlg::onDecodeBegin() {
    m_nextUpdateTime = 0;
}

void ViewerDlg::onBoxDecoded(VideoFrame* box, int x, int y, int width, int height) {
    if (box) {
        std::lock_guard<std::mutex> lock(m_screenLock);
        m_screenChanged = true;
        m_changedRect |= QRect(x, y, width, height) &
                         QRect(0, 0, m_screenBitmap.width, m_screenBitmap.height);
        VideoFrame::copy(m_screenBitmap.pixels.begin(), m_screenBitmap.width,
                         m_screenBitmap.height, box->pixels.begin(), box->width, box->height, x, y,
                         width, height, 0, 0);
        return;
    }
    if (!isDebugBoxColouring())
        return;
    const unsigned int green = 0x0000FF00u;
    const int points[4][2] = {{x + width / 4 - 1, y + height / 4 - 1},
                              {x + width / 4 - 1, y + height - 1 - height / 4},
                              {x + width - 1 - width / 4, y + height / 4 - 1},
                              {x + width - 1 - width / 4, y + height - 1 - height / 4}};
    std::lock_guard<std::mutex> lock(m_screenLock);
    for (const auto& p : points)
        VideoFrame::setPixel(m_screenBitmap.pixels.begin(), m_screenBitmap.width,
                             m_screenBitmap.height, p[0], p[1], green);
}

void ViewerDlg::requestScreenUpdate() {
    m_passUpdatePending = false;
    if (showChangesAtOnce())
        return;
    m_bitmapNeedsUpdate = true;
    // One update waits for the GUI thread at a time: it takes every change made before it runs,
    // so a second one would only wake that thread again for nothing.
    if (!m_screenUpdatePosted.exchange(true))
        emit updateScreen();
}

void ViewerDlg::onDecodePassCompleted() {
    const qint64 t = now();
    if (t > m_nextUpdateTime) {
        if (m_screenChanged)
            requestScreenUpdate();
        m_nextUpdateTime = t + kUpdateIntervalMs;
    } else {
        m_passUpdatePending = true;
    }
}

void ViewerDlg::onDecodeCompleted() {
    if (m_screenChanged || m_passUpdatePending)
        requestScreenUpdate();
    // The update is marked decoded only once all of it is in: a pass the relay showed before
    // that is traced as painted here.
    if (m_shownAtOnce.exchange(false))
        tracePaint(StageTrace::lastDecoded());
}

void ViewerDlg::onUpdateScreen() {
    // Only the part of the window that shows what changed is painted: an update of a few boxes
    // costs a few boxes, not the whole window.
    const QRect changed = takeChangedBitmap();
    if (!changed.isEmpty())
        repaintArea(drawRectOfScreen(changed));
}

void ViewerDlg::repaintArea(const QRect& area) {
    if (!m_surfaceInUse || m_destroying) {
        repaint(area);
        return;
    }
    const int decoded = StageTrace::lastDecoded();
    placeSurface();
    if (!m_surfaceInUse) {
        repaint(area);
        return;
    }
    const QRegion inside = QRegion(area) & m_surfaceRegion;
    paintSurface(inside);
    // The strip beside the scroll bars and what lies under the header are the toolkit's to paint.
    const QRegion outside = QRegion(area) - inside;
    if (!outside.isEmpty())
        repaint(outside);
    tracePaint(decoded);
}

void ViewerDlg::setOwnPaintPath(bool on) {
    if (on == static_cast<bool>(m_surface))
        return;
    if (on) {
        {
            std::lock_guard<std::mutex> lock(m_surfaceLock);
            m_surface = platform::PictureSurface::create();
        }
        placeSurface();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_surfaceLock);
        m_surface.reset();
        m_surfaceInUse = false;
        publishDirectPaint();
    }
    update();
}

QRegion ViewerDlg::surfaceRegion() const {
    QRegion region(surfaceArea());
    // The full-screen header is drawn over the picture, see-through: the window shows there,
    // painted by the toolkit.
    if (m_header.isVisible())
        region -= m_header.geometry();
    return region;
}

QRect ViewerDlg::surfaceArea() const {
    const int t = kScrollBarThickness;
    const int w = width() - (m_verticalBar->isVisible() ? t : 0);
    const int h = height() - (m_horizontalBar->isVisible() ? t : 0);
    return QRect(0, 0, std::max(0, w), std::max(0, h));
}

void ViewerDlg::placeSurface() {
    if (!m_surface || m_destroying)
        return;
    std::lock_guard<std::mutex> lock(m_surfaceLock);
    const QRect area = surfaceArea();
    const bool wanted = isVisible() && !area.isEmpty() && testAttribute(Qt::WA_WState_Created);
    if (!wanted) {
        if (m_surfaceInUse) {
            m_surface->setVisible(false);
            m_surfaceInUse = false;
            m_surfaceRegion = QRegion();
            publishDirectPaint();
            // The toolkit's own picture of the window is stale where the surface showed.
            update();
        }
        return;
    }
    const unsigned long parent = static_cast<unsigned long>(winId());
    const bool fresh = !m_surfaceInUse || area != m_surface->geometry() ||
                       parent != m_surface->parentWindow();
    const QRegion region = surfaceRegion();
    if (!fresh) {
        if (region == m_surfaceRegion)
            return;
        // What the surface takes over is painted into it first; what it gives up, the toolkit
        // paints anew, its own picture there being stale.
        const QRegion gained = region - m_surfaceRegion;
        const QRegion given = m_surfaceRegion - region;
        m_surfaceRegion = region;
        paintSurfaceLocked(gained);
        m_surface->setShownRegion(region);
        if (!given.isEmpty())
            update(given);
        return;
    }
    if (!m_surface->place(parent, area)) {
        logWarning(QStringLiteral("ViewerDlg: the picture is painted without shared memory"));
        m_surface.reset();
        m_surfaceInUse = false;
        publishDirectPaint();
        update();
        return;
    }
    m_surfaceInUse = true;
    m_surfaceRegion = region;
    // Painted whole before it shows, so that nothing stale comes up.
    paintSurfaceLocked(QRegion(area));
    m_surface->setShownRegion(region);
    m_surface->setVisible(true);
    update(QRegion(rect()) - region);
}

void ViewerDlg::paintSurface(const QRegion& region) {
    std::lock_guard<std::mutex> lock(m_surfaceLock);
    paintSurfaceLocked(region);
}

void ViewerDlg::paintSurfaceLocked(const QRegion& region) {
    const QRegion part = region & m_surfaceRegion;
    if (!part.isEmpty()) {
        m_paintingSurface = true;
        {
            QPainter painter(&m_surface->picture());
            painter.setClipRegion(part);
            paintWindow(painter, part.boundingRect());
        }
        m_paintingSurface = false;
        m_surface->show(part);
    }
    // What the surface shows now is painted from the window's state now: the relay paints
    // from the same state from here on.
    publishDirectPaint();
}

void ViewerDlg::publishDirectPaint() {
    DirectPaint& d = m_direct;
    d.enabled = m_surface && m_surfaceInUse && !m_destroying && !m_fitMode &&
                !m_screenPixmap.isNull() && !m_disconnectedOverlay.load() && m_blinkPhase < 3 &&
                !isSessionPaused() && isSessionConnected();
    if (!d.enabled)
        return;
    calcDrawOffset();
    d.offset = QPoint(m_drawOffsetX, m_drawOffsetY);
    d.region = m_surfaceRegion;
    d.screen = m_screenPixmap.size();
}

bool ViewerDlg::showChangesAtOnce() {
    if (m_destroying || m_disconnectedOverlay.load() || isSessionPaused() || !isSessionConnected())
        return false;
    std::lock_guard<std::mutex> surfaceLock(m_surfaceLock);
    const DirectPaint& d = m_direct;
    if (!d.enabled || !m_surface)
        return false;
    QRect window;
    {
        std::lock_guard<std::mutex> lock(m_screenLock);
        const QRect whole(0, 0, m_screenBitmap.width, m_screenBitmap.height);
        if (whole.size() != d.screen)
            return false;
        const QRect changed = m_changedRect & whole;
        if (!changed.isEmpty()) {
            window = changed.translated(-d.offset);
            QImage& picture = m_surface->picture();
            // The pointer the GUI thread drew last, and where it goes next, are its to paint.
            const MouseTracker& t = m_showRemotePointer ? m_remotePointer : m_localPointer;
            QRect pointer(t.x - t.hotspotX, t.y - t.hotspotY, t.width, t.height);
            if (!pointer.isEmpty())
                pointer = pointer.translated(-d.offset).adjusted(-2, -2, 2, 2);
            if (!picture.rect().contains(window) || !QRegion(window).subtracted(d.region).isEmpty() ||
                window.intersects(d.pointer) || window.intersects(pointer))
                return false;
            const quint32* source = m_screenBitmap.pixels.begin();
            const size_t rowBytes = static_cast<size_t>(window.width()) * 4;
            for (int row = 0; row < window.height(); ++row)
                std::memcpy(picture.scanLine(window.y() + row) + window.x() * 4,
                            source + static_cast<size_t>(changed.y() + row) * whole.width() +
                                changed.x(),
                            rowBytes);
            m_shownAhead |= changed;
        }
        m_changedRect = QRect();
        m_screenChanged = false;
    }
    if (!window.isEmpty()) {
        m_surface->show(QRegion(window));
        m_shownAtOnce = true;
    }
    return true;
}

void ViewerDlg::takeShownAhead() {
    const QRect whole(0, 0, m_screenBitmap.width, m_screenBitmap.height);
    const QRect ahead = m_shownAhead & whole;
    m_shownAhead = QRect();
    if (ahead.isEmpty() || m_screenPixmap.size() != whole.size())
        return;
    const QImage bitmap(reinterpret_cast<const uchar*>(m_screenBitmap.pixels.begin()),
                        m_screenBitmap.width, m_screenBitmap.height, m_screenBitmap.width * 4,
                        QImage::Format_RGB32);
    QPainter painter(&m_screenPixmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(ahead.topLeft(), bitmap, ahead);
}

bool ViewerDlg::eventFilter(QObject* watched, QEvent* e) {
    if (watched == &m_header && (e->type() == QEvent::Show || e->type() == QEvent::Hide ||
                                 e->type() == QEvent::Move || e->type() == QEvent::Resize))
        placeSurface();
    return IFrame::eventFilter(watched, e);
}

// ---- Bitmap to pixmaps ----

void ViewerDlg::copyVideoFrameToBitmap(VideoFrame& frame, QPixmap& pixmap) {
    // A copy: a pixmap made from the pixels wrapped in place would go on reading the bitmap the
    // screen relay writes into.
    QImage image = copyToImage(frame);
    pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

void ViewerDlg::onUpdateBitmap() {
    takeChangedBitmap();
}

QRect ViewerDlg::takeChangedBitmap() {
    // Cleared before the changes are taken: a change made after this asks for an update of its
    // own.
    m_screenUpdatePosted = false;
    // While paused the last picture stays; a half-decoded one is never shown.
    if (isSessionPaused())
        return QRect();
    QRect changed;
    bool resized = false;
    {
        std::lock_guard<std::mutex> lock(m_screenLock);
        const QRect whole(0, 0, m_screenBitmap.width, m_screenBitmap.height);
        resized = m_screenPixmap.size() != whole.size() || m_screenPixmap.isNull();
        if (!isSessionConnected()) {
            m_screenBitmap.clear(toPixel(m_backgroundColor));
            changed = whole;
        } else if (resized) {
            changed = whole;
        } else {
            changed = m_changedRect & whole;
        }
        if (resized) {
            copyVideoFrameToBitmap(m_screenBitmap, m_screenPixmap);
            m_shownAhead = QRect();
        } else if (!changed.isEmpty()) {
            // The rest of the pixmap already shows the bitmap: only the changed part is copied,
            // straight from the bitmap, which the lock keeps still while it is read.
            const QImage bitmap(reinterpret_cast<const uchar*>(m_screenBitmap.pixels.begin()),
                                m_screenBitmap.width, m_screenBitmap.height,
                                m_screenBitmap.width * 4, QImage::Format_RGB32);
            QPainter painter(&m_screenPixmap);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(changed.topLeft(), bitmap, changed);
        }
        m_changedRect = QRect();
        m_screenChanged = false;
        takeShownAhead();
    }
    const bool stretchedStale =
        m_stretchedPixmap.size() != QSize(m_stretchedWidth, m_stretchedHeight);
    if (m_fitMode && (resized || stretchedStale))
        onUpdateStretchedBitmap();
    else if (m_fitMode && !changed.isEmpty())
        updateStretchedPart(changed);
    emit adjustScrollbars();
    m_bitmapNeedsUpdate = false;
    return changed;
}

QRect ViewerDlg::drawRectOfScreen(const QRect& screenRect) {
    // A smooth scaling blends each window pixel from its neighbours: one screen pixel more on
    // every side, and one window pixel for the rounding.
    const QRect grown = m_fitMode ? screenRect.adjusted(-1, -1, 1, 1) : screenRect;
    int left = grown.left(), top = grown.top();
    int right = grown.right() + 1, bottom = grown.bottom() + 1;
    screen2drawCoords(left, top);
    screen2drawCoords(right, bottom);
    QRect window(QPoint(left, top), QPoint(right, bottom));
    if (m_fitMode)
        window.adjust(-1, -1, 1, 1);
    return window & rect();
}

void ViewerDlg::onUpdateStretchedBitmap() {
    if (m_stretchedWidth == 0 && m_stretchedHeight == 0)
        return;
    QImage copy;
    {
        std::lock_guard<std::mutex> lock(m_screenLock);
        copy = copyToImage(m_screenBitmap);
    }
    const QSize size(std::max(1, m_stretchedWidth), std::max(1, m_stretchedHeight));
    m_lastStretchedRect = QRect(QPoint(0, 0), size);
    if (!copy.isNull()) {
        m_scaler.setSizes(copy.size(), size);
        m_stretchedPixmap = QPixmap::fromImage(m_scaler.scale(copy, m_lastStretchedRect));
    } else {
        m_stretchedPixmap = QPixmap(size);
        m_stretchedPixmap.fill(m_backgroundColor);
    }
}

void ViewerDlg::updateStretchedPart(const QRect& changed) {
    // The pixmap shows the bitmap as of this update (takeChangedBitmap just copied the change
    // into it), so the part is scaled from it without the screen lock. Scoped: a picture still
    // sharing the pixmap's pixels would make the next copy into it duplicate them all.
    QRect part;
    QImage scaled;
    {
        const QImage source = m_screenPixmap.toImage();
        m_scaler.setSizes(source.size(), m_stretchedPixmap.size());
        part = m_scaler.targetRectOf(changed);
        if (part.isEmpty())
            return;
        scaled = m_scaler.scale(source, part);
    }
    if (scaled.isNull()) {
        onUpdateStretchedBitmap();
        return;
    }
    m_lastStretchedRect = part;
    QPainter painter(&m_stretchedPixmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(part.topLeft(), scaled);
}

void ViewerDlg::calcStretchedBitmapDimensions(int mode) {
    const int W = width(), H = height();
    const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
    if (H == 0 || sh == 0)
        return;
    if (W * 100 / H == sw * 100 / sh)
        mode = 1;
    if (mode == 1) {
        m_stretchedWidth = W;
        m_stretchedHeight = H;
    } else if (mode != 0 || !m_zoomInitialised) {
        m_stretchedWidth = sw;
        m_stretchedHeight = sh;
    } else if (W > 0) {
        const double a = static_cast<double>(sw) / sh;
        const double fx = static_cast<double>(sw) / W, fy = static_cast<double>(sh) / H;
        // At least a pixel each way, however narrow or flat the screen.
        if (fx > fy) {
            m_stretchedWidth = W;
            m_stretchedHeight = std::max(1, static_cast<int>(std::floor(W / a + 0.5)));
        } else if (fy > fx) {
            m_stretchedWidth = std::max(1, static_cast<int>(std::floor(H * a + 0.5)));
            m_stretchedHeight = H;
        }
    }
}

// ---- Scroll bars ----

void ViewerDlg::onAdjustScrollbars() {
    if (m_fitMode) {
        m_verticalBar->hide();
        m_horizontalBar->hide();
        placeSurface();
        return;
    }
    const int W = width(), H = height();
    const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
    if (sw > W || sh > H) {
        m_verticalBar->show();
        m_horizontalBar->show();
        repositionScrolls();
        const int vw = W - m_verticalBar->width();
        const int vh = H - m_horizontalBar->height();
        m_verticalBar->setPageStep(vh);
        m_horizontalBar->setPageStep(vw);
        m_horizontalBar->setRange(0, sw - vw);
        m_verticalBar->setRange(0, sh - vh);
    } else {
        m_verticalBar->hide();
        m_horizontalBar->hide();
    }
    placeSurface();
}

void ViewerDlg::repositionScrolls() {
    const int t = kScrollBarThickness;
    if ((m_verticalBar->isHidden() && m_horizontalBar->isHidden()) || t <= 0)
        return;
    const int W = width(), H = height();
    m_verticalBar->setGeometry(QRect(QPoint(W - t, 0), QPoint(W - 1, H - 1 - t)));
    m_horizontalBar->setGeometry(QRect(QPoint(0, H - t), QPoint(W - 1 - t, H - 1)));
}

void ViewerDlg::onVScrollValueChanged(int) {
    redraw();
}

void ViewerDlg::onHScrollValueChanged(int) {
    redraw();
}

// ---- Geometry ----

void ViewerDlg::calcDrawOffset() {
    if (m_fitMode)
        return;
    m_drawOffsetX = m_horizontalBar->isHidden() ? 0 : m_horizontalBar->value();
    m_drawOffsetY = m_verticalBar->isHidden() ? 0 : m_verticalBar->value();
    const int W = width(), H = height();
    if (m_drawOffsetX == 0 && W > m_screenPixmap.width())
        m_drawOffsetX = -((W - m_screenPixmap.width()) / 2);
    if (m_drawOffsetY == 0 && H > m_screenPixmap.height())
        m_drawOffsetY = -((H - m_screenPixmap.height()) / 2);
}

void ViewerDlg::calcDrawRect(QRect& r) {
    const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
    if (!m_fitMode) {
        calcDrawOffset();
        r = QRect(std::abs(m_drawOffsetX), std::abs(m_drawOffsetY), sw, sh);
        return;
    }
    const int rw = r.width(), rh = r.height();
    if (!m_zoomInitialised || sw <= 0 || sh <= 0 || rw <= 0 || rh <= 0)
        return;
    const double fx = static_cast<double>(sw) / rw, fy = static_cast<double>(sh) / rh;
    int w = rw, h = rh;
    if (fx > fy)
        h = static_cast<int>(rw / (static_cast<double>(sw) / sh));
    else if (fy > fx)
        w = static_cast<int>(static_cast<long long>(rh) * sw / sh);
    // A picture of at least one pixel each way keeps the mappings' scales above zero.
    w = std::max(1, w);
    h = std::max(1, h);
    int left = 0, top = 0;
    if (isFullScreen()) {
        if (w < rw)
            left = (rw - w) / 2;
        if (h < rh)
            top = (rh - h) / 2;
    }
    r = QRect(r.left() + left, r.top() + top, w, h);
}

bool ViewerDlg::fitScale(QRect& r, double& kx, double& ky) {
    const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
    if (sw <= 0 || sh <= 0)
        return false;
    r = QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    calcDrawRect(r);
    kx = static_cast<double>(r.width()) / sw;
    ky = static_cast<double>(r.height()) / sh;
    if (m_zoomInitialised)
        kx = ky = std::min(kx, ky);
    return kx > 0 && ky > 0;
}

void ViewerDlg::draw2screenCoords(int& x, int& y) {
    if (!m_fitMode) {
        calcDrawOffset();
        x += m_drawOffsetX;
        y += m_drawOffsetY;
        return;
    }
    QRect r;
    double kx, ky;
    if (!fitScale(r, kx, ky))
        return;
    x = static_cast<int>((x - r.left()) / kx);
    y = static_cast<int>((y - r.top()) / ky);
}

void ViewerDlg::screen2drawCoords(int& x, int& y) {
    if (!m_fitMode) {
        calcDrawOffset();
        x -= m_drawOffsetX;
        y -= m_drawOffsetY;
        return;
    }
    QRect r;
    double kx, ky;
    if (!fitScale(r, kx, ky))
        return;
    x = static_cast<int>(x * kx) + r.left();
    y = static_cast<int>(y * ky) + r.top();
}

void ViewerDlg::screen2drawDimension(int& w, int& h) {
    if (!m_fitMode)
        return;
    QRect r;
    double kx, ky;
    if (!fitScale(r, kx, ky))
        return;
    w = static_cast<int>(w * kx);
    h = static_cast<int>(h * ky);
}

// ---- Zoom ----

void ViewerDlg::onToggleZoom() {
    zoom(!m_fitMode, -1, -1);
}

void ViewerDlg::zoom(bool fit, int x, int y) {
    setZoomFit(fit);
    const int pw = m_screenPixmap.width(), ph = m_screenPixmap.height();
    if (pw == 0 || ph == 0)
        return;
    m_zoomInitialised = true;
    m_fitMode = fit;
    onAdjustScrollbars();
    const int W = width(), H = height();
    const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
    if (m_fitMode) {
        // The height follows the screen's aspect ratio to whole percent; a screen narrower than a
        // hundredth of its height has no such ratio and leaves the window as it is.
        const int percent = sw != 0 && sh != 0 ? sw * 100 / sh : 0;
        // At least a pixel high, however flat the screen.
        if (!isFullScreen() && percent != 0)
            resize(W, std::max(1, W * 100 / percent));
        // A window that keeps its size (full screen) has no resize to fit the picture to it.
        calcStretchedBitmapDimensions(0);
    } else {
        if (x == -1)
            x = W / 2;
        if (y == -1)
            y = H / 2;
        const long long sx = static_cast<long long>(x) * pw / (W != 0 ? W : 1);
        const long long sy = static_cast<long long>(y) * ph / (H != 0 ? H : 1);
        m_horizontalBar->setValue(static_cast<int>((pw - W) * sx / pw));
        m_verticalBar->setValue(static_cast<int>((ph - H) * sy / ph));
    }
    emit updateStretchedBitmap();
    redraw();
    if (m_fitMode)
        m_header.setButtonImage(BUTTON_ZOOM, FullScreenHeader::picture("zoom_on_small"),
                                FullScreenHeader::picture("zoom_on_big"));
    else
        m_header.setButtonImage(BUTTON_ZOOM, FullScreenHeader::picture("zoom_off_small"),
                                FullScreenHeader::picture("zoom_off_big"));
    emit zoomChanged(m_fitMode);
}

// ---- Painting ----

void ViewerDlg::resizeEvent(QResizeEvent* e) {
    followNormalRect();
    placeOnceFramed();
    calcStretchedBitmapDimensions(0);
    onUpdateBitmap();
    redraw();
    onAdjustScrollbars();
    if (windowEventsListener)
        windowEventsListener->onSizeChanged(e->size().width(), e->size().height());
    // A window manager gives a full-screen window its size after the header was placed on it:
    // the header follows (it moves only while the window is full screen).
    m_header.reposition();
    IFrame::resizeEvent(e);
    placeSurface();
}

void ViewerDlg::paintEvent(QPaintEvent* e) {
    // Cleared first, so a request that comes while this paint runs gets a paint of its own.
    m_updatePending = false;
    // The update this paint shows, for the sharing benchmark's stage table.
    const int decoded = StageTrace::lastDecoded();
    if (m_bitmapNeedsUpdate) {
        // What this paint's clip leaves out of a change it took in gets a paint of its own.
        const QRect changed = takeChangedBitmap();
        if (!changed.isEmpty()) {
            const QRect shown = drawRectOfScreen(changed);
            if (!QRegion(shown).subtracted(e->region()).isEmpty())
                update(shown);
        }
    }
    // A paint for a grab of the widget goes where the grab points it, never to the surface.
    QRegion rest = e->region();
    QBackingStore* store = backingStore();
    if (m_surfaceInUse && store && redirected(nullptr) == store->paintDevice()) {
        placeSurface();
        if (m_surfaceInUse) {
            paintSurface(rest);
            rest -= m_surfaceRegion;
        }
    }
    if (!rest.isEmpty()) {
        QPainter painter(this);
        if (rest != e->region())
            painter.setClipRegion(rest);
        paintWindow(painter, rest.boundingRect());
    }
    tracePaint(decoded);
}

void ViewerDlg::tracePaint(int decoded) {
    if (decoded >= 0 && m_tracedPaint.exchange(decoded) != decoded)
        StageTrace::mark("painted", decoded);
}

void ViewerDlg::paintWindow(QPainter& painter, const QRect& E) {
    {
        // The pixmap is at least as new as what the relay showed of its own.
        std::lock_guard<std::mutex> lock(m_screenLock);
        takeShownAhead();
    }
    const int W = width(), H = height();
    if (!E.isEmpty()) {
        const QPixmap& source = m_fitMode ? m_stretchedPixmap : m_screenPixmap;
        QPoint sourcePoint;
        int ox, oy;
        if (m_fitMode) {
            QRect r(QPoint(0, 0), QPoint(W - 1, H - 1));
            calcDrawRect(r);
            sourcePoint = QPoint(E.left() - std::abs(r.left()), E.top() - std::abs(r.top()));
            ox = r.left();
            oy = r.top();
        } else {
            calcDrawOffset();
            sourcePoint = QPoint(E.left() + m_drawOffsetX, E.top() + m_drawOffsetY);
            ox = m_drawOffsetX;
            oy = m_drawOffsetY;
        }
        const int pw = source.width(), ph = source.height();
        const bool centred = !m_fitMode || isFullScreen();
        if (pw < W) {
            if (centred) {
                painter.fillRect(QRect(QPoint(0, 0), QPoint(std::abs(ox), H - 1)), m_backgroundColor);
                painter.fillRect(QRect(QPoint(W - 1 - std::abs(ox), 0), QPoint(W - 1, H - 1)),
                                 m_backgroundColor);
            } else {
                painter.fillRect(QRect(QPoint(pw, 0), QPoint(W, H - 1)), m_backgroundColor);
            }
        }
        if (ph < H) {
            if (centred) {
                painter.fillRect(QRect(QPoint(0, 0), QPoint(W - 1, std::abs(oy))), m_backgroundColor);
                painter.fillRect(QRect(QPoint(0, H - 1 - std::abs(oy)), QPoint(W - 1, H - 1)),
                                 m_backgroundColor);
            } else {
                painter.fillRect(QRect(QPoint(0, ph), QPoint(W - 1, H)), m_backgroundColor);
            }
        }
        if (!source.isNull())
            painter.drawPixmap(E.topLeft(), source, QRect(sourcePoint, E.size()));
        drawMouse(&painter, m_showRemotePointer ? m_remotePointer : m_localPointer);
    }
    const QRect windowRect(0, 0, W, H);
    if (m_disconnectedOverlay.load())
        drawAlphaBlendBar(&painter, windowRect, Qt::black, 0.6);
    QRect pauseRect = windowRect;
    drawPause(&painter, pauseRect);
    if (m_blinkPhase >= 3)
        drawDisconnectIcon(&painter);
}

void ViewerDlg::drawAlphaBlendBar(QPainter* painter, const QRect& r, const QColor& color,
                                  double opacity) {
    const double oldOpacity = painter->opacity();
    const QBrush oldBrush = painter->brush();
    const QPen oldPen = painter->pen();
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    painter->setPen(QPen(QColor(0, 0, 0, 0)));
    painter->setOpacity(opacity);
    painter->drawRect(r);
    painter->setOpacity(oldOpacity);
    painter->setBrush(oldBrush);
    painter->setPen(oldPen);
}

void ViewerDlg::drawDisconnectIcon(QPainter* painter) {
    if (!m_disconnectIcon.isNull())
        painter->drawPixmap(10, 10, m_disconnectIcon);
}

void ViewerDlg::drawPause(QPainter* painter, QRect& r) {
    if (!isSessionPaused())
        return;
    if (m_systemPause) {
        drawPauseVista(painter, r);
        return;
    }
    const QString text = pauseText();
    if (text.isEmpty())
        return;
    const int W = r.width(), H = r.height();
    drawAlphaBlendBar(painter, r, Qt::black, 0.6);
    const QFont oldFont = painter->font();
    const QPen oldPen = painter->pen();
    const QFont font = pauseFontFitting(text, W);
    painter->setFont(font);
    painter->setPen(m_pauseTextColor);
    const QFontMetrics metrics(font);
    const QSize size = metrics.size(Qt::TextSingleLine, text);
    const int w = size.width(), h = size.height();
    const int cy = (H + 1) / 2;
    drawAlphaBlendBar(painter, QRect(QPoint(0, cy - h / 2 - h / 10), QPoint(W + 1, cy + h / 2 + h / 10)),
                      Qt::white, 0.7);
    painter->drawText(QPoint((W + 1) / 2 - w / 2, cy + metrics.ascent() / 2 - metrics.descent() / 2),
                      text);
    painter->setFont(oldFont);
    painter->setPen(oldPen);
}

QFont ViewerDlg::pauseFontFitting(const QString& line, int width) const {
    // The pause font is meant to be read from across the room, but a line wider than the window
    // would lose its start and its end at the window's edges (the server's "The presenter has left
    // the session." needs 1,200 pixels): such a line gets a smaller size, one that leaves a margin.
    constexpr int margin = 10, smallest = 12;
    const int room = width - 2 * margin;
    auto widthIn = [&line](const QFont& font) {
        return QFontMetrics(font).size(Qt::TextSingleLine, line).width();
    };
    const int full = widthIn(m_pauseFont);
    if (full <= room || full <= 0)
        return m_pauseFont;
    QFont font = m_pauseFont;
    int pixels = std::max(smallest, m_pauseFont.pixelSize() * std::max(room, 0) / full);
    font.setPixelSize(pixels);
    // Glyph widths do not scale exactly with the size: step down the last pixel or two.
    while (pixels > smallest && widthIn(font) > room)
        font.setPixelSize(--pixels);
    return font;
}

QStringList ViewerDlg::vistaPauseLines(const QString& text) {
    QStringList parts = text.split(QLatin1Char('\n'));
    QStringList lines;
    for (int i = 0; i < parts.size(); ++i) {
        const QString line = parts[i].trimmed();
        // The part after the last line break counts only when it holds something.
        if (i == parts.size() - 1 && parts.size() > 1 && line.isEmpty())
            break;
        lines << line;
    }
    while (lines.size() < 4)
        lines << QString();
    return lines.mid(0, 4);
}

void ViewerDlg::drawPauseVista(QPainter* painter, QRect& r) {
    if (!isSessionPaused())
        return;
    const int W = r.width(), H = r.height();
    drawAlphaBlendBar(painter, r, Qt::black, 0.6);
    const QFont oldFont = painter->font();
    const QPen oldPen = painter->pen();
    painter->setFont(m_pauseFont);
    painter->setPen(m_systemPauseColor);
    const QString text = vistaPauseText();
    if (!text.isEmpty()) {
        QFont smallFont(QStringLiteral("Verdana"));
        smallFont.setPixelSize(20);
        const QStringList lines = vistaPauseLines(text);
        const QFont bigFont = pauseFontFitting(lines[0], W);
        painter->setFont(bigFont);
        const QFontMetrics big(bigFont), small(smallFont);
        QSize sizes[4];
        sizes[0] = big.size(Qt::TextSingleLine, lines[0]);
        for (int i = 1; i < 4; ++i)
            sizes[i] = small.size(Qt::TextSingleLine, lines[i]);
        const int a1 = big.ascent(), d1 = big.descent(), as = small.ascent();
        const int T = sizes[0].height() + sizes[1].height() + sizes[2].height() + sizes[3].height();
        const int D = H / 2 - (T + 25) / 2;
        drawAlphaBlendBar(painter, QRect(QPoint(0, D - 5), QPoint(W, T + D + 30)), Qt::white, 0.7);
        painter->drawText(QPoint(W / 2 - sizes[0].width() / 2, D + a1 + 5), lines[0]);
        int M = 0;
        for (const QSize& s : sizes)
            M = std::max(M, s.width());
        const int x = W / 2 - M / 2;
        const int y2 = D + a1 + d1 + as + 10;
        const int y3 = y2 + sizes[1].height() + 5;
        const int y4 = y3 + sizes[2].height() + 5;
        painter->setFont(smallFont);
        painter->drawText(QPoint(x, y2), lines[1]);
        painter->drawText(QPoint(x, y3), lines[2]);
        painter->drawText(QPoint(x, y4), lines[3]);
    }
    painter->setFont(oldFont);
    painter->setPen(oldPen);
}

// ---- Input ----

void ViewerDlg::forwardControlEvent(QEvent* e) {
    if (communicator)
        communicator->onControlEvent(e);
}

bool ViewerDlg::event(QEvent* e) {
    const QEvent::Type type = e->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && isSessionConnected()) {
        const auto* key = static_cast<QKeyEvent*>(e);
        // Alt+F4 closes the presenter's window, not this one.
        if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier) &&
            isRemoteControlActive()) {
            forwardControlEvent(e);
            e->accept();
            return true;
        }
    }
    if (type == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
        !isFullScreen()) {
        forgetMaximisedRects();
        emit fullscreen();
    }
    if (isRemoteControlActive()) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(e);
            int x = mouse->pos().x(), y = mouse->pos().y();
            draw2screenCoords(x, y);
            if (type == QEvent::MouseMove) {
                // The previous shape goes with the previous place, so a repaint clears all of it.
                m_localPointer.keepPrevious();
                m_localPointer.x = x;
                m_localPointer.y = y;
                onRedrawMouse(&m_localPointer);
                checkLocalCursor(x, y);
            }
            if (x >= 0 && y >= 0 && x < m_screenBitmap.width && y < m_screenBitmap.height) {
                QMouseEvent remote(type, QPointF(x, y), mouse->globalPos(), mouse->button(),
                                   mouse->buttons(), mouse->modifiers());
                forwardControlEvent(&remote);
                e->accept();
            }
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            forwardControlEvent(e);
            e->accept();
            break;
        default:
            break;
        }
    }
    // The window's own handlers run for forwarded events too: under remote control a Ctrl
    // shortcut goes to the presenter and acts here as well.
    return IFrame::event(e);
}

void ViewerDlg::keyPressEvent(QKeyEvent* e) {
    if (isSessionConnected() && e->modifiers() == Qt::ControlModifier) {
        switch (e->key()) {
        case Qt::Key_F11:
        case Qt::Key_F:
            if (isFullScreen())
                goNormalScreen();
            else
                emit fullscreen();
            e->ignore();
            return;
        case Qt::Key_F9:
        case Qt::Key_G:
            emit toggleZoom();
            e->ignore();
            return;
        default:
            break;
        }
    }
    IFrame::keyPressEvent(e);
}

void ViewerDlg::focusOutEvent(QFocusEvent* e) {
    // A modifier held while the focus goes would stay held on the presenter's side.
    static const struct {
        Qt::KeyboardModifier modifier;
        Qt::Key key;
    } modifierKeys[] = {{Qt::ControlModifier, Qt::Key_Control},
                        {Qt::ShiftModifier, Qt::Key_Shift},
                        {Qt::AltModifier, Qt::Key_Alt},
                        {Qt::MetaModifier, Qt::Key_Meta}};
    const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
    for (const auto& m : modifierKeys) {
        if (!(held & m.modifier))
            continue;
        QKeyEvent release(QEvent::KeyRelease, m.key, m.modifier, QString(), false, 1);
        forwardControlEvent(&release);
    }
    IFrame::focusOutEvent(e);
}

void ViewerDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        m_rightPressed = true;
    if (e->button() == Qt::LeftButton && !isRemoteControlActive() && !m_screenPixmap.isNull() &&
        communicator) {
        int x = e->pos().x(), y = e->pos().y();
        if (m_fitMode) {
            draw2screenCoords(x, y);
        } else {
            x += m_drawOffsetX;
            y += m_drawOffsetY;
        }
        QPoint point(x, y);
        communicator->getControlRelay().sendNotificationMouseClicked(point, -1);
    }
    IFrame::mousePressEvent(e);
}

void ViewerDlg::mouseReleaseEvent(QMouseEvent* e) {
    // Only a right click of this window's own swaps: the whiteboard overlay takes the press that
    // ends a drawing tool and goes, and the release then falls to this window.
    if (e->button() == Qt::RightButton && std::exchange(m_rightPressed, false) &&
        !isRemoteControlActive())
        zoom(!m_fitMode, e->pos().x(), e->pos().y());
    IFrame::mouseReleaseEvent(e);
}

void ViewerDlg::wheelEvent(QWheelEvent* e) {
    if (!m_fitMode)
        m_verticalBar->setValue(m_verticalBar->value() - e->angleDelta().y() / kWheelDivisor);
    e->accept();
}

void ViewerDlg::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        e->acceptProposedAction();
}

void ViewerDlg::dropEvent(QDropEvent* e) {
    if (e->source() == this && (e->possibleActions() & Qt::MoveAction)) {
        e->ignore();
        return;
    }
    if (e->proposedAction() != Qt::CopyAction && e->proposedAction() != Qt::MoveAction) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    Array<QString, int> files;
    for (const QUrl& url : e->mimeData()->urls()) {
        // Only local regular files: a folder, a device or a remote address sends nothing.
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).isFile())
            files.append(path);
    }
    if (files.getCount() > 0 && communicator)
        communicator->getEventListener()->onFilesDropped(files);
}

void ViewerDlg::closeEvent(QCloseEvent* e) {
    // The controller asks the user; the window never closes itself.
    if (isSessionConnected() && communicator)
        communicator->getEventListener()->onConfirmCloseViewer();
    e->ignore();
}

void ViewerDlg::timerEvent(QTimerEvent* e) {
    if (e->timerId() != m_pauseTimer) {
        IFrame::timerEvent(e);
        return;
    }
    // A window manager may tell the frame without moving or resizing the window.
    placeOnceFramed();
    if (communicator) {
        if (isSessionPaused())
            redraw();
        // Moves without a button reach the window only while they go to the presenter.
        setAttribute(Qt::WA_MouseTracking, isRemoteControlActive());
    }
    // An idle window is not woken: a pause notice, remote control or a placement arms the timer
    // again.
    if (!pauseTimerNeeded()) {
        killTimer(m_pauseTimer);
        m_pauseTimer = -1;
    }
}

void ViewerDlg::moveEvent(QMoveEvent* e) {
    followNormalRect();
    placeOnceFramed();
    if (windowEventsListener)
        windowEventsListener->onPosChanged(e->pos().x(), e->pos().y());
    IFrame::moveEvent(e);
}

void ViewerDlg::changeEvent(QEvent* e) {
    IFrame::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !windowEventsListener)
        return;
    if (isMinimized()) {
        windowEventsListener->onHide();
        return;
    }
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    if (old == Qt::WindowMinimized && !m_presenterSwitch)
        windowEventsListener->onShow();
    if (isActiveWindow() && old == Qt::WindowFullScreen)
        windowEventsListener->onPosChanged(geometry().x(), geometry().y());
}

void ViewerDlg::showEvent(QShowEvent* e) {
    IFrame::showEvent(e);
    placeSurface();
    if (m_repositionOnShow) {
        armPauseTimer();
        // Placed again, now that the window has its real frame.
        onRepositionViewerWindow();
        m_repositionOnShow = false;
    }
    if (windowEventsListener && !m_presenterSwitch)
        windowEventsListener->onShow();
}

void ViewerDlg::onDestroy() {
    if (!communicator)
        return;
    communicator->leaveSession();
    // A server that never confirms the leave must not hold the program's exit.
    const int64_t deadline = DateTime::monotonicMillis() + kLeaveWaitMs;
    while (communicator->isConnected()) {
        if (DateTime::monotonicMillis() >= deadline) {
            logWarning("ViewerDlg::onDestroy: the leave was not confirmed in time");
            return;
        }
        Thread::sleep(100);
    }
}

// ---- Window states ----

void ViewerDlg::keepNormalScreenRect() {
    if (isMaximized() || isMinimized() || width() <= 0 || height() <= 0)
        return;
    setNormalRect(QRect(pos(), size()));
}

void ViewerDlg::setNormalRect(const QRect& rect) {
    if (rect == m_normalRect)
        return;
    if (m_normalRect.isValid()) {
        m_earlierNormalRects.append({m_normalRect, m_normalRectTime});
        if (m_earlierNormalRects.size() > kEarlierNormalRects)
            m_earlierNormalRects.removeFirst();
    }
    m_normalRect = rect;
    m_normalRectTime = now();
}

void ViewerDlg::forgetMaximisedRects() {
    // A window manager may move and resize the window to its maximised place before it tells
    // the state; only then does the window fill the available area already.
    const QRect available = QApplication::desktop()->availableGeometry(this);
    const QSize frame = frameGeometry().size();
    if (frame.width() < available.width() || frame.height() < available.height())
        return;
    const qint64 moment = now();
    while (!m_earlierNormalRects.isEmpty()) {
        const bool maximisedSize = m_normalRect.size() == size();
        // Moved there a moment ago, before the new size came.
        const bool maximisedPlace = m_normalRect.topLeft() == pos() &&
                                    moment - m_normalRectTime <= kWindowManagerBurstMs;
        if (!maximisedSize && !maximisedPlace)
            break;
        const TimedRect earlier = m_earlierNormalRects.takeLast();
        m_normalRect = earlier.rect;
        m_normalRectTime = earlier.time;
    }
}

void ViewerDlg::followNormalRect() {
    if (m_restoresWhenPlaced > 0 && now() > m_restoreWhenPlacedUntil)
        m_restoresWhenPlaced = 0;
    if (m_restoresWhenPlaced > 0 && isVisible() && !isFullScreen()) {
        // A window manager that mapped the window again may place it first; the place it had
        // before full screen is the user's.
        if (pos() != m_normalRect.topLeft() || size() != m_normalRect.size()) {
            --m_restoresWhenPlaced;
            QMetaObject::invokeMethod(this, &ViewerDlg::restoreNormalScreenRect,
                                      Qt::QueuedConnection);
            return;
        }
    }
    if (m_holdNormalRect ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    if (width() > 0 && height() > 0)
        setNormalRect(QRect(pos(), size()));
}

QSize ViewerDlg::frameExtras() const {
    return QSize(frameGeometry().width() - geometry().width(),
                 frameGeometry().height() - geometry().height());
}

void ViewerDlg::placeOnceFramed() {
    if (!m_placeWhenFramed || frameExtras().isNull())
        return;
    m_placeWhenFramed = false;
    // After the event that told of the frame: placing moves and resizes the window again.
    QMetaObject::invokeMethod(this, &ViewerDlg::onRepositionViewerWindow, Qt::QueuedConnection);
}

void ViewerDlg::restoreNormalScreenRect() {
    resize(m_normalRect.size());
    move(m_normalRect.topLeft());
}

void ViewerDlg::resetWindowPosition(QWidget* reference) {
    m_referenceWindow = reference;
    emit repositionViewerWindow();
}

void ViewerDlg::showFirstScreenReceived() {
    m_repositionOnShow = true;
    m_header.hide();
    showNormal();
    restoreNormalScreenRect();
}

ViewerDlg::Placement ViewerDlg::placeWindow(QRect A, const QSize& frameExtras, const QSize& screen,
                                            const QRect* referenceFrame) {
    Placement p;
    const int fx = frameExtras.width(), fy = frameExtras.height();
    const int sw = screen.width(), sh = screen.height();
    if (referenceFrame) {
        const QRect& G = *referenceFrame;
        if (G.left() + G.width() / 2 < A.left() + A.width() / 2) {
            p.referencePos = QPoint(A.left(), G.top());
            A.setLeft(A.left() + G.width());
        } else {
            p.referencePos = QPoint(A.right() - G.width() + 1, G.top());
            A.setRight(A.right() - G.width());
        }
    }
    if (sw + fx <= A.width() && sh + fy <= A.height()) {
        // Measured from the desktop's left edge, not from the area's.
        p.windowPos = QPoint((A.width() - sw - fx) / 2, std::max((A.height() - sh - fy) / 2, A.top()));
        p.clientSize = QSize(sw, sh);
        p.fit = false;
        return p;
    }
    int cw, ch;
    if (sh > 0 && A.height() > 0 &&
        static_cast<double>(sw) / sh > static_cast<double>(A.width()) / A.height()) {
        cw = A.width() - fx;
        ch = static_cast<int>(static_cast<double>(sh) * cw / sw);
        p.windowPos = QPoint(A.left(), A.top() + (A.height() - ch) / 2);
    } else {
        ch = A.height() - fy;
        cw = sh > 0 ? static_cast<int>(static_cast<double>(sw) * ch / sh) : A.width() - fx;
        p.windowPos = QPoint(A.left() + (A.width() - cw) / 2, A.top());
    }
    p.clientSize = QSize(std::max(1, cw), std::max(1, ch));
    p.fit = true;
    return p;
}

void ViewerDlg::onRepositionViewerWindow() {
    if (isFullScreen())
        return;
    m_header.hide();
    // Without a screen there is nothing to fit: the window keeps its place and size.
    if (m_screenBitmap.width <= 0 || m_screenBitmap.height <= 0)
        return;
    QDesktopWidget* desktop = QApplication::desktop();
    const QRect available =
        desktop->availableGeometry(m_referenceWindow ? m_referenceWindow : static_cast<QWidget*>(this));
    const QSize extras = frameExtras();
    // A window shown before its window manager framed it is placed again once the frame is
    // known, or it would reach past the available area by the frame.
    m_placeWhenFramed = isVisible() && extras.isNull() &&
                        QGuiApplication::platformName() == QLatin1String("xcb");
    if (m_placeWhenFramed)
        armPauseTimer();
    QRect referenceFrame;
    if (m_referenceWindow)
        referenceFrame = m_referenceWindow->frameGeometry();
    const Placement p =
        placeWindow(available, extras, QSize(m_screenBitmap.width, m_screenBitmap.height),
                    m_referenceWindow ? &referenceFrame : nullptr);
    if (m_referenceWindow)
        m_referenceWindow->move(p.referencePos);
    move(p.windowPos);
    resize(p.clientSize);
    zoom(p.fit, -1, -1);
    emit adjustScrollbars();
    keepNormalScreenRect();
}

void ViewerDlg::onFullscreen() {
    m_placeWhenFramed = false;
    keepNormalScreenRect();
    showFullScreen();
    onAdjustScrollbars();
    redraw();
    setFocus(Qt::OtherFocusReason);
    m_header.showHeader();
}

void ViewerDlg::goFullScreen() {
    if (!isFullScreen())
        emit fullscreen();
}

void ViewerDlg::toggleFullScreen() {
    if (isFullScreen())
        goNormalScreen();
    else
        emit fullscreen();
}

void ViewerDlg::goNormalScreen() {
    m_header.setVisibility(0);
    m_header.hide();
    if (!isFullScreen() && !isMinimized())
        return;
    // Leaving full screen passes through places that are not the user's: the platform's own
    // idea of the normal geometry, then the window manager's.
    m_holdNormalRect = true;
    showNormal();
    restoreNormalScreenRect();
    Qt::WindowFlags flags = windowFlags();
    if (flags & Qt::CustomizeWindowHint)
        flags &= ~Qt::CustomizeWindowHint;
    else
        flags |= Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    // Changing the flags hides the window, and a platform may show it again elsewhere: that
    // place is not the user's either.
    setWindowFlags(flags);
    // The new flags forget that the program placed the window; placed again before it shows,
    // the window manager keeps it there instead of choosing a place of its own.
    restoreNormalScreenRect();
    raise();
    activateWindow();
    redraw();
    show();
    m_holdNormalRect = false;
    m_restoresWhenPlaced = kRestoresWhenPlaced;
    m_restoreWhenPlacedUntil = now() + kRestoreWhenPlacedMs;
    if (pos() != m_normalRect.topLeft() || size() != m_normalRect.size())
        restoreNormalScreenRect();
}

void ViewerDlg::onButtonClick(int id) {
    switch (id) {
    case BUTTON_PANEL:
        emit togglePanel();
        break;
    case BUTTON_SEND_FILE:
        emit sendFileToPresenter();
        break;
    case BUTTON_ZOOM:
        emit toggleZoom();
        break;
    case FullScreenHeader::BUTTON_LOCK:
        m_header.lock(!m_header.isLocked());
        break;
    case FullScreenHeader::BUTTON_CLOSE:
        close();
        break;
    case FullScreenHeader::BUTTON_RESTORE: {
        goNormalScreen();
        const int W = width(), H = height();
        const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
        // A window of another shape than the screen is placed afresh.
        if (H > 1 && sh > 0 &&
            static_cast<int>(100.0 * (W - 1) / (H - 1)) != static_cast<int>(100.0 * sw / sh))
            emit repositionViewerWindow();
        break;
    }
    case FullScreenHeader::BUTTON_MINIMIZE:
        showMinimized();
        break;
    default:
        break;
    }
}

void ViewerDlg::fixDimensions() {
    const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
    if (!m_fitMode || sw <= 0 || sh <= 0)
        return;
    const int percent = sw * 100 / sh;
    if (percent != 0)
        resize(width(), std::max(1, width() * 100 / percent));
}

bool ViewerDlg::calculteNewSizeLinux(const QSize& newSize, const QSize& oldSize, QSize& result) {
    const int sw = m_screenBitmap.width, sh = m_screenBitmap.height;
    if (sw <= 0 || sh <= 0)
        return false;
    const float a = static_cast<float>(sw) / sh;
    const int nw = newSize.width(), nh = newSize.height();
    if (nw > oldSize.width()) {
        result = QSize(nw, static_cast<int>(std::floor(nw / a + 0.5f)));
        return true;
    }
    if (nh > oldSize.height()) {
        result = QSize(static_cast<int>(std::floor(nh * a + 0.5f)), nh);
        return true;
    }
    if (newSize == oldSize || nw <= 0 || nh <= 0)
        return false;
    const int h1 = static_cast<int>(std::floor(nw / a + 0.5f));
    const int w1 = static_cast<int>(std::floor(nh * a + 0.5f));
    const float rx = static_cast<float>(sw) / nw, ry = static_cast<float>(sh) / nh;
    if (rx > ry)
        result = QSize(nw, h1);
    else if (ry > rx)
        result = QSize(w1, nh);
    else
        result = QSize(w1, h1);
    return true;
}

void ViewerDlg::onInitDialog() {
    armPauseTimer();
}

void ViewerDlg::OnTimerPause() {
    if (isSessionPaused())
        redraw();
}

// ---- The remote pointer ----

void ViewerDlg::onPresenterInfo(int presenterId, bool) {
    m_presenterId = presenterId;
}

void ViewerDlg::onScreenReset() {
    m_cursors.clear();
}

void ViewerDlg::requestCursor(unsigned long id) {
    if (!communicator)
        return;
    unsigned char payload[4] = {static_cast<unsigned char>(id >> 24),
                                static_cast<unsigned char>(id >> 16),
                                static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id)};
    communicator->sendModuleMessage(REQ_MOUSE_CURSOR, m_presenterId.load(), payload, 4);
}

bool ViewerDlg::activateShape(unsigned long id) {
    m_cursors.setCursorActive(static_cast<unsigned int>(id));
    emit setWndMouseCursor();
    QSharedPointer<VeskCursor> shape = followShape(static_cast<unsigned int>(id));
    if (id == 0) {
        emit redrawMouse(&m_remotePointer);
        return false;
    }
    if (m_presenterId.load() == 0)
        return false;
    if (shape) {
        m_remotePointer.width = shape->getWidth();
        m_remotePointer.height = shape->getHeight();
        // A placeholder is asked for again once its request time has passed.
        if (m_cursors.requestDue(static_cast<unsigned int>(id), now()))
            requestCursor(id);
        return true;
    }
    QImage image = m_defaultPointer;
    VeskCursor placeholder(&image, kPlaceholderHotspot, kPlaceholderHotspot);
    QByteArray bytes;
    placeholder.serialize(bytes);
    m_cursors.cacheCursor(static_cast<unsigned int>(id),
                          reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(),
                          true);
    m_remotePointer.hotspotX = kPlaceholderHotspot;
    m_remotePointer.hotspotY = kPlaceholderHotspot;
    requestCursor(id);
    return true;
}

QSharedPointer<VeskCursor> ViewerDlg::followShape(unsigned int id) {
    QSharedPointer<VeskCursor> shape = m_cursors.getCursor(id);
    if (shape) {
        m_localPointer.cursorId = id;
        m_remotePointer.hotspotX = shape->getHotX();
        m_remotePointer.hotspotY = shape->getHotY();
    }
    return shape;
}

void ViewerDlg::setMouseCursor(int cursorId) {
    activateShape(static_cast<unsigned long>(static_cast<unsigned int>(cursorId)));
}

void ViewerDlg::onMousePos(int x, int y, unsigned long cursorId, bool recentInput) {
    const unsigned long last = m_cursors.getLastActivatedCursor();
    m_remotePointer.keepPrevious();
    m_remotePointer.x = x;
    m_remotePointer.y = y;
    m_remotePointer.cursorId = cursorId;
    if (cursorId != last && !activateShape(cursorId))
        return;
    if (x != m_remotePointer.prevX || y != m_remotePointer.prevY) {
        m_showRemotePointer = isRemoteControlActive() ? !recentInput : true;
        emit redrawMouse(&m_remotePointer);
    }
}

void ViewerDlg::onMouseCursor(unsigned long cursorId, unsigned char* shape, int length) {
    const auto id = static_cast<unsigned int>(cursorId);
    m_cursors.cacheCursor(id, shape, length, false);
    m_cursors.setCursorActive(id);
    emit setWndMouseCursor();
    followShape(id);
    logDevel(QStringLiteral("Mouse cursor received and cached: %1")
                 .arg(static_cast<qulonglong>(cursorId), 4, 16, QLatin1Char('0')));
    // The shape replaces the placeholder where it stands, not only at the next move.
    redraw();
}

void ViewerDlg::onRemoteControlStarted() {
    m_showRemotePointer = false;
    reactivateLastShape();
    // The timer turns the window's pointer tracking on and, once control ends, off again.
    armPauseTimer();
}

void ViewerDlg::onRemoteControlStopped() {
    m_showRemotePointer = true;
    reactivateLastShape();
}

void ViewerDlg::reactivateLastShape() {
    const unsigned int last = m_cursors.getLastActivatedCursor();
    m_cursors.setCursorActive(last);
    emit setWndMouseCursor();
    followShape(last);
}

void ViewerDlg::drawMouse(QPainter* painter, MouseTracker& tracker) {
    int x = tracker.x, y = tracker.y;
    if (x < 0 || y < 0 || x > m_screenPixmap.width() || y > m_screenPixmap.height())
        return;
    const unsigned int id = m_cursors.getLastActivatedCursor();
    QSharedPointer<VeskCursor> shape = m_cursors.getCursor(id);
    if (!shape)
        return;
    screen2drawCoords(x, y);
    if (m_fitMode) {
        // Scaled from the shape's own size: the tracker has none before its first drawing.
        int w = shape->getWidth(), h = shape->getHeight();
        screen2drawDimension(w, h);
        shape->stretch(painter, x, y, w, h);
    } else {
        shape->draw(painter, x, y);
        if (m_paintingSurface)
            m_direct.pointer = QRect(x - shape->getHotX(), y - shape->getHotY(), shape->getWidth(),
                                     shape->getHeight())
                                   .adjusted(-2, -2, 2, 2);
    }
    tracker.cursorId = id;
    tracker.width = shape->getWidth();
    tracker.height = shape->getHeight();
    tracker.hotspotX = shape->getHotX();
    tracker.hotspotY = shape->getHotY();
}

QRect ViewerDlg::mouseRedrawRect(const MouseTracker& t) {
    const int oldLeft = t.prevX - t.prevHotspotX, oldTop = t.prevY - t.prevHotspotY;
    const int newLeft = t.x - t.hotspotX, newTop = t.y - t.hotspotY;
    int left = std::min(oldLeft, newLeft), top = std::min(oldTop, newTop);
    int right = std::max(oldLeft + t.prevWidth, newLeft + t.width);
    int bottom = std::max(oldTop + t.prevHeight, newTop + t.height);
    screen2drawCoords(left, top);
    screen2drawCoords(right, bottom);
    return QRect(QPoint(left - 10, top - 10), QPoint(right + 1, bottom + 1));
}

void ViewerDlg::onRedrawMouse(ViewerDlg::MouseTracker* tracker) {
    if (!tracker || m_destroying)
        return;
    repaintArea(mouseRedrawRect(*tracker));
}

void ViewerDlg::chooseWindowCursor(int x, int y) {
    QRect r(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    calcDrawRect(r);
    screen2drawCoords(x, y);
    // Over the picture the drawn pointer stands in for the system's.
    const bool overPicture = x >= r.left() && x <= r.right() + 1 && y >= r.top() && y <= r.bottom() + 1;
    setCursor(overPicture && m_cursors.getLastActivatedCursor() != 0 ? Qt::BlankCursor
                                                                      : Qt::ArrowCursor);
}

void ViewerDlg::onSetWndMouseCursor() {
    if (!isRemoteControlActive()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    chooseWindowCursor(m_localPointer.x, m_localPointer.y);
}

void ViewerDlg::checkLocalCursor(int x, int y) {
    if (isRemoteControlActive())
        chooseWindowCursor(x, y);
}
