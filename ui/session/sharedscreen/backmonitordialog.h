#pragma once

#include "codec/videoframe.h"
#include "ui/session/sharedscreen/curtainmanager.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>

#include <atomic>
#include <mutex>

// Reduces a shared frame to a preview: halved exactly (2 x 2 averages) while half of it still
// exceeds the target in either dimension, then stretched to the target. The halving buffers are
// kept for the next frame and only grow.
class PreviewReducer {
public:
    // An RGB32 picture of width x height; null for an empty frame or target.
    QImage reduce(const VideoFrame& frame, int width, int height);
    // How often a halving buffer had to grow, over the reducer's life.
    int bufferGrowths() const { return growths; }

private:
    Array<unsigned int, int> halves[2];
    int growths = 0;
};

// The presenter's floating miniature of the picture the viewers get (the captured screen after
// the curtain, the welcome screen and the drawing), in the lower right corner, always on top and
// nearly opaque; dragged anywhere, it sticks to the screens' edges. Files dropped on it are
// offered through file transfer. It listens to the screen curtain for its pictures and takes
// the pause sign while the session is paused.
class BackMonitorDialog : public QFrame, public CurtainManager::EventListener {
    Q_OBJECT
public:
    explicit BackMonitorDialog(QWidget* parent);
    ~BackMonitorDialog() override;

    // Fits the window to a source of width x height; the picture's size comes back in the two
    // references. GUI thread.
    void checkDimension(int sourceWidth, int sourceHeight, int& width, int& height);
    // Any thread: a pause answer went to a viewer; the shown picture takes the pause cover once.
    void onPauseResponseSent();

    // The curtain's listener: only pictures matter here.
    bool isVisible() override { return shown.load(); }
    void lockGUI() override {}
    void unlockGUI() override {}
    void onItemAdded(int, const QString&, const QString&, QIcon, bool) override {}
    void onItemRemoved(int) override {}
    void onItemChanged(int, const QString&, const QString&, const QIcon&) override {}
    void onItemStateChanged(int, bool) override {}
    void onListStateChanged(bool) override {}
    void onListCleared() override {}
    // Any thread: the frame is reduced where it comes and shown on the GUI thread.
    void onPreviewUpdated(VideoFrame* frame) override;
    void onPropertiesUpdated() override {}
    void onColorChanged(int) override {}

    void setVisible(bool visible) override;

    QPixmap preview() const { return previewPixmap; }
    bool isPauseCovered() const { return pauseCovered; }
    bool isMoving() const { return moving; }
    // The size the next reduced picture gets, as last fitted on the GUI thread.
    QSize targetSize() const { return QSize(targetWidth.load(), targetHeight.load()); }

    // The dropped files' absolute paths in their order, or nothing without URLs.
    static QStringList droppedPaths(const class QMimeData* data);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // GUI thread.
    void showPicture(const QImage& image, int sourceWidth, int sourceHeight, bool paused);
    QImage reduceToTarget(const VideoFrame& frame);

    QPixmap previewPixmap;
    bool moving = false;
    bool pauseCovered = false;
    std::atomic<bool> shown{false};
    std::atomic<int> targetWidth{0};
    std::atomic<int> targetHeight{0};
    std::mutex reducerLock;
    PreviewReducer reducer;
};
