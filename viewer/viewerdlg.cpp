#include "viewer/viewerdlg.h"

#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/thread.h"
#include "viewer/viewerwindowhelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// How often a relay waiting for the GUI thread to take a new screen size looks whether it is
// being stopped meanwhile.
constexpr auto kDimensionRecheck = std::chrono::milliseconds(50);

QImage headerImage(const char* name) {
    return QImage(QStringLiteral(":/images/fullscreen_header/%1.png").arg(QLatin1String(name)));
}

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
    m_systemPauseText = QStringLiteral("Windows UAC is active.\nPlease wait...");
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
    m_header.addButton(BUTTON_ZOOM, headerImage("zoom_small"), headerImage("zoom_big"));
    m_header.addButton(BUTTON_PANEL, headerImage("panel_small"), headerImage("panel_big"));
    m_header.setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    viewerwindow::setCollectionBehaviorActiveSpace(winId(), false);
}

ViewerDlg::~ViewerDlg() {
    m_destroying = true;
    if (m_pauseTimer != -1) {
        killTimer(m_pauseTimer);
        m_pauseTimer = -1;
    }
}

void ViewerDlg::connectSlots() {
    connect(this, &QObject::destroyed, this, &ViewerDlg::onDestroy);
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
    return false;
}

bool ViewerDlg::isSessionConnected() const {
    return false;
}

void ViewerDlg::setSessionStatus(int status) {
    Q_UNUSED(status)
}

bool ViewerDlg::isDebugBoxColouring() const {
    return false;
}

bool ViewerDlg::isScreenRelayStopping() const {
    return Thread::currentStopRequested();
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

// The remote pointer, placement, full screen and the window's input are not built yet: these
// operations and slots are wired and do nothing.
void ViewerDlg::onRemoteControlStarted() {}
void ViewerDlg::onRemoteControlStopped() {}
void ViewerDlg::onMousePos(int, int, unsigned long, bool) {}
void ViewerDlg::onMouseCursor(unsigned long, unsigned char*, int) {}
void ViewerDlg::onPresenterInfo(int, bool) {}
void ViewerDlg::onScreenReset() {}
void ViewerDlg::onButtonClick(int) {}
void ViewerDlg::onDestroy() {}
void ViewerDlg::onRedrawMouse(ViewerDlg::MouseTracker*) {}
void ViewerDlg::onRepositionViewerWindow() {}
void ViewerDlg::onSetWndMouseCursor() {}
void ViewerDlg::onFullscreen() {}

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
    m_disconnectedOverlay = false;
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
    m_bitmapNeedsUpdate = true;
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
}

void ViewerDlg::onUpdateScreen() {
    repaint();
}

// ---- Bitmap to pixmaps ----

void ViewerDlg::copyVideoFrameToBitmap(VideoFrame& frame, QPixmap& pixmap) {
    // A copy: a pixmap made from the pixels wrapped in place would go on reading the bitmap the
    // screen relay writes into.
    const QImage image = copyToImage(frame);
    pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void ViewerDlg::onUpdateBitmap() {
    // While paused the last picture stays; a half-decoded one is never shown.
    if (isSessionPaused())
        return;
    {
        std::lock_guard<std::mutex> lock(m_screenLock);
        if (!isSessionConnected())
            m_screenBitmap.clear(toPixel(m_backgroundColor));
        copyVideoFrameToBitmap(m_screenBitmap, m_screenPixmap);
        m_screenChanged = false;
    }
    if (m_fitMode)
        onUpdateStretchedBitmap();
    emit adjustScrollbars();
    m_bitmapNeedsUpdate = false;
}

void ViewerDlg::onUpdateStretchedBitmap() {
    if (m_stretchedWidth == 0 && m_stretchedHeight == 0)
        return;
    QImage copy;
    {
        std::lock_guard<std::mutex> lock(m_screenLock);
        copy = copyToImage(m_screenBitmap);
    }
    if (!copy.isNull()) {
        m_stretchedPixmap = QPixmap::fromImage(copy.scaled(m_stretchedWidth, m_stretchedHeight,
                                                           Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
    } else {
        m_stretchedPixmap = QPixmap(std::max(1, m_stretchedWidth), std::max(1, m_stretchedHeight));
        m_stretchedPixmap.fill(m_backgroundColor);
    }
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
        m_header.setButtonImage(BUTTON_ZOOM, headerImage("zoom_on_small"), headerImage("zoom_on_big"));
    else
        m_header.setButtonImage(BUTTON_ZOOM, headerImage("zoom_off_small"),
                                headerImage("zoom_off_big"));
    emit zoomChanged(m_fitMode);
}

// ---- Painting ----

void ViewerDlg::resizeEvent(QResizeEvent* e) {
    calcStretchedBitmapDimensions(0);
    onUpdateBitmap();
    redraw();
    onAdjustScrollbars();
    IFrame::resizeEvent(e);
}

void ViewerDlg::paintEvent(QPaintEvent* e) {
    // Cleared first, so a request that comes while this paint runs gets a paint of its own.
    m_updatePending = false;
    if (m_bitmapNeedsUpdate)
        onUpdateBitmap();
    QPainter painter(this);
    const int W = width(), H = height();
    const QRect E = e->rect();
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
    }
    const QRect windowRect(0, 0, W, H);
    if (m_disconnectedOverlay)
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
    painter->setFont(m_pauseFont);
    painter->setPen(m_pauseTextColor);
    const QFontMetrics metrics(m_pauseFont);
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
        const QFontMetrics big(m_pauseFont), small(smallFont);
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
