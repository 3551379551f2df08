/*
 * Shows a small frameless, always-on-top preview of the shared picture and reduces incoming
 * curtain frames to fit it. PreviewReducer halves a frame through two reusable buffers, then
 * stretches the result to the exact target size. Frames arrive through onPreviewUpdated on the GUI
 * thread or a capture thread. Either way the reduction runs under reducerLock against the atomic
 * target size, and showPicture, on the GUI thread, refits the window, keeps the pixmap and paints
 * the pause cover when paused. Dragging fades the window and snaps it to edges, and dropped file
 * URLs go to the file-transfer panel's widget.
 */
#include "ui/session/sharedscreen/backmonitordialog.h"

#include "filetransfer/ui/filetransferpanel.h"
#include "presenter/snappingwidget.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/session/sharedscreen/pausecover.h"
#include "ui/shell/mainwindow.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QUrl>

#include <utility>

namespace {
// The opacity while idle; mousePressEvent lowers it to kMovingOpacity and mouseReleaseEvent
// restores this value.
constexpr qreal kRestingOpacity = 0.99;
constexpr qreal kMovingOpacity = 0.5;
} // namespace

QImage PreviewReducer::reduce(const VideoFrame& frame, int width, int height) {
    // The pixel-count check keeps the halving and stretching from reading past the frame's pixels.
    if (width <= 0 || height <= 0 || frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.getCount() < frame.width * frame.height)
        return QImage();
    const unsigned int* source = frame.pixels.items;
    int w = frame.width, h = frame.height;
    int next = 0;
    // Stops once one more halving would undershoot the target in both dimensions. Example: a
    // 1920x1080 frame with a 198x158 target goes 960x540, 480x270, 240x135, then stops (120 and 67
    // are not above 198 and 158), and 240x135 is stretched to 198x158.
    while (w / 2 > width || h / 2 > height) {
        // The buffers alternate, so a halving never writes into the buffer it reads from; the
        // first pass reads the frame itself.
        Array<unsigned int, int>& half = halves[next];
        // Buffers are reallocated only when too small and are never shrunk, so steady frame sizes
        // cause no allocation after the first frame.
        if (half.capacity < (w / 2) * (h / 2)) {
            half.reallocate((w / 2) * (h / 2));
            ++growths;
        }
        half.count = (w / 2) * (h / 2);
        VideoFrame::shrinkHalf(half.items, source, w, h);
        source = half.items;
        // Integer division: an odd dimension loses its remainder, so 1081 rows become 540.
        w /= 2;
        h /= 2;
        next = 1 - next;
    }
    QImage image(width, height, QImage::Format_RGB32);
    auto* target = reinterpret_cast<unsigned int*>(image.bits());
    VideoFrame::stretchPixels(source, w, h, target, width, height);
    // Frames carry a zero top byte; the picture's format wants it set.
    for (int i = 0, n = width * height; i < n; ++i)
        target[i] |= 0xFF000000u;
    return image;
}

BackMonitorDialog::BackMonitorDialog(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("m_backMonitorDialog"));
    // Resizing to 200x160 first gives checkDimension, which reads frameSize, a non-empty window to
    // compare ratios against.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setLineWidth(1);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setWindowOpacity(kRestingOpacity);
    resize(200, 160);
    setAttribute(Qt::WA_MouseTracking, true);
    setAcceptDrops(true);

    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the fallback has the window's own size.
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 200, 160);
    int width = 0, height = 0;
    checkDimension(whole.width(), whole.height(), width, height);
    resize(width, height);
    const QRect available = screen ? screen->availableGeometry() : whole;
    // The offset is the available area's extent less the window size, which puts the window at the
    // lower right when that area starts at the origin.
    move(available.right() - available.left() - width, available.bottom() - available.top() - height);
}

BackMonitorDialog::~BackMonitorDialog() {
    // The curtain would otherwise keep handing pictures to a window that is gone; a capture
    // thread inside onPreviewUpdated is waited for by the removal.
    const auto services = CurtainServices::current();
    // The services may lack a curtainManager accessor, so it is checked before it is called.
    if (CurtainManager* manager = services->curtainManager ? services->curtainManager() : nullptr)
        manager->removeEventListener(this);
}

void BackMonitorDialog::setVisible(bool visible) {
    QFrame::setVisible(visible);
    // The visibility is mirrored into an atomic because the curtain asks isVisible from capture
    // threads.
    shown = QFrame::isVisible();
}

void BackMonitorDialog::checkDimension(int sourceWidth, int sourceHeight, int& width, int& height) {
    const QSize frame = frameSize();
    width = frame.width();
    height = frame.height();
    // With an empty source or a window of zero height, neither the window nor the target size
    // changes.
    if (sourceHeight <= 0 || sourceWidth <= 0 || height <= 0)
        return;
    // Ratios are compared in hundredths. Example: 1920x1080 gives 177, and a 200x160 window gives
    // 125.
    const int sourceRatio = sourceWidth * 100 / sourceHeight;
    const int windowRatio = width * 100 / height;
    if (sourceRatio == windowRatio || sourceRatio <= 0) {
        // The target is two pixels smaller than the window, leaving room for the 1-pixel frame on
        // each side; paintEvent draws at (1,1).
        targetWidth = width - 2;
        targetHeight = height - 2;
        return;
    }
    // Example: a 1920-wide source with ratio 177 gives 1920*100/640 = 300 and 300*100/177 = 169,
    // so the window becomes 300x169 and the target 298x167.
    const int newWidth = sourceWidth * 100 / 640;
    const int newHeight = newWidth * 100 / sourceRatio;
    if (newWidth == width && newHeight == height) {
        targetWidth = width - 2;
        targetHeight = height - 2;
        return;
    }
    QScreen* holder = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect available = holder ? holder->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QRect at = frameGeometry();
    int x = at.left();
    bool moveIt = false;
    // The right and bottom edges are compared with the available area's width and height; past
    // them, the window is shifted back inside before it is resized.
    if (at.left() + newWidth >= available.width()) {
        x = available.width() - newWidth - 1;
        moveIt = true;
    }
    if (at.top() + newHeight >= available.height())
        move(x, available.height() - newHeight - 1);
    else if (moveIt)
        move(x, at.top());
    resize(newWidth, newHeight);
    width = newWidth;
    height = newHeight;
    targetWidth = width - 2;
    targetHeight = height - 2;
}

QImage BackMonitorDialog::reduceToTarget(const VideoFrame& frame) {
    // The reducer's buffers are shared by the GUI thread and capture threads, so only one
    // reduction may run at a time.
    std::lock_guard<std::mutex> hold(reducerLock);
    return reducer.reduce(frame, targetWidth.load(), targetHeight.load());
}

void BackMonitorDialog::onPreviewUpdated(VideoFrame* frame) {
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return;
    // The pause state is read when the frame arrives, so the cover decision belongs to this frame
    // even when it is shown later.
    const bool paused = CurtainServices::current()->isPausedForPreview();
    const int sourceWidth = frame->width, sourceHeight = frame->height;
    // On the GUI thread, the window is fitted first, so this very frame is reduced to the size
    // matching its ratio.
    if (QThread::currentThread() == thread()) {
        int width = 0, height = 0;
        checkDimension(sourceWidth, sourceHeight, width, height);
        showPicture(reduceToTarget(*frame), sourceWidth, sourceHeight, paused);
        return;
    }
    // A capture thread never waits for the GUI thread: it reduces here against the last fitted
    // size and posts the picture. A new source ratio is fitted there, for the next frame.
    const QImage image = reduceToTarget(*frame);
    // Only the reduced image goes into the queued call, because the frame belongs to the caller
    // and is not kept past this call.
    QMetaObject::invokeMethod(
        this,
        [this, image, sourceWidth, sourceHeight, paused] {
            showPicture(image, sourceWidth, sourceHeight, paused);
        },
        Qt::QueuedConnection);
}

void BackMonitorDialog::showPicture(const QImage& image, int sourceWidth, int sourceHeight,
                                    bool paused) {
    int width = 0, height = 0;
    // The window is fitted even when the image is null, so a change of source ratio still takes
    // effect.
    checkDimension(sourceWidth, sourceHeight, width, height);
    if (image.isNull())
        return;
    previewPixmap = QPixmap::fromImage(image);
    if (paused) {
        QPainter painter(&previewPixmap);
        paintPauseCover(painter, previewPixmap.width(), previewPixmap.height());
    }
    // pauseCovered records whether the kept pixmap carries the cover, which lets
    // onPauseResponseSent avoid painting it twice.
    pauseCovered = paused;
    update();
}

void BackMonitorDialog::onPauseResponseSent() {
    if (QThread::currentThread() != thread()) {
        // The call is re-posted to the GUI thread, because previewPixmap and pauseCovered are
        // touched only there.
        QMetaObject::invokeMethod(this, [this] { onPauseResponseSent(); }, Qt::QueuedConnection);
        return;
    }
    if (pauseCovered)
        return;
    // With no picture yet, only the flag is set; the next showPicture sets it again from its own
    // pause state.
    if (!previewPixmap.isNull()) {
        QPainter painter(&previewPixmap);
        paintPauseCover(painter, previewPixmap.width(), previewPixmap.height());
    }
    pauseCovered = true;
    update();
}

void BackMonitorDialog::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (previewPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(1, 1, previewPixmap);
}

void BackMonitorDialog::mousePressEvent(QMouseEvent* event) {
    setWindowOpacity(kMovingOpacity);
    moving = true;
    // The snapping helper records where the drag starts; mouseMoveEvent then asks it for each
    // snapped position.
    SnappingWidget::OnSnapEnterSizeMove(this, event->globalPos());
    event->accept();
}

void BackMonitorDialog::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so moves also arrive with no button held; they are passed on unless a
    // drag started.
    if (!moving) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    QRect frame = frameGeometry();
    // OnSnapMoving rewrites the rectangle in place to the snapped position, and the window follows
    // its top-left corner.
    SnappingWidget::OnSnapMoving(frame, event->globalPos());
    move(frame.topLeft());
    event->accept();
}

void BackMonitorDialog::mouseReleaseEvent(QMouseEvent* event) {
    setWindowOpacity(kRestingOpacity);
    moving = false;
    QWidget::mouseReleaseEvent(event);
}

void BackMonitorDialog::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Drag moves must be accepted as well; otherwise the drop is not offered.
void BackMonitorDialog::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void BackMonitorDialog::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

QStringList BackMonitorDialog::droppedPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        paths << QFileInfo(url.toLocalFile()).absoluteFilePath();
    return paths;
}

void BackMonitorDialog::dropEvent(QDropEvent* event) {
    if (!event->mimeData() || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QStringList paths = droppedPaths(event->mimeData());
    // The drop is accepted before these checks, so with no main window or no file-transfer panel
    // the paths are silently dropped.
    if (!MainWindow::exists())
        return;
    const QSharedPointer<MainWindow> window = MainWindow::Instance();
    auto panel = window->getPanel(Panel::PanelID::FileTransfer).dynamicCast<FileTransferPanel>();
    if (!panel)
        return;
    // Files dropped before the panel made its widget make it now, so none are lost.
    if (!panel->getWidget())
        panel->createWidget(window->centralWidget());
    if (FileTransferWidget* files = panel->fileTransferWidget())
        files->addFilesToSend(paths);
}
