#pragma once

#include "codec/videoframe.h"
#include "viewer/fullscreenheader.h"
#include "viewer/iframe.h"
#include "viewer/iviewerview.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

class QPainter;
class QScrollBar;

// The window in which a viewer watches the presenter's screen. It is the view the viewer's relays
// drive, the listener the screen relay's decoder writes boxes into, and the listener of its own
// full-screen header.
//
// Threads: the screen relay decodes boxes straight into the screen bitmap under the screen lock
// and asks for repaints at most once per 100 ms while a picture arrives in passes, plus once at
// its end. Everything else (the pixmaps, the geometry, painting, zoom) lives on the GUI thread,
// which alone changes the bitmap's size: a new size is handed over from the relay, which waits
// until the GUI thread has taken it (or until its relay is told to stop).
class ViewerDlg : public IFrame, public IViewerView, public FullScreenHeader::EventListener {
    Q_OBJECT

public:
    // A window that follows the viewer window (the annotation overlay).
    class IWindowEventsListener {
    public:
        virtual ~IWindowEventsListener() = default;
        virtual void onSizeChanged(int width, int height) = 0;
        virtual void onPosChanged(int x, int y) = 0;
        virtual void onShow() = 0;
        virtual void onHide() = 0;
    };

    // One pointer's position and shape on the remote screen, in remote pixels; the previous
    // values are those drawn last.
    class MouseTracker {
    public:
        virtual ~MouseTracker() = default;
        unsigned long cursorId = 0;
        int x = 0, y = 0, prevX = 0, prevY = 0;
        int hotspotX = 0, hotspotY = 0, prevHotspotX = 0, prevHotspotY = 0;
        int width = 0, height = 0, prevWidth = 0, prevHeight = 0;
    };

    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    // Header button ids the window adds.
    enum { BUTTON_PANEL = -5, BUTTON_SEND_FILE = -4, BUTTON_ZOOM = -3 };
    // A picture is paced to at most one update per this many milliseconds while it arrives.
    static constexpr qint64 kUpdateIntervalMs = 100;
    // Screen sizes beyond this many pixels are refused (a bitmap of 256 MiB).
    static constexpr long long kMaxScreenPixels = 64LL * 1024 * 1024;
    static constexpr int kScrollBarThickness = 16;

    ViewerDlg();
    ~ViewerDlg() override;

    // ---- Set by the controller (GUI thread) ----
    void setWindowIcons(QPixmap& first, QPixmap& second);
    // Only the first image given is kept.
    void setMousePointer(const QImage* image, const QPixmap* pixmap);
    void setDisconnectIcon(const QPixmap& icon) { m_disconnectIcon = icon; }
    void enableDisplayRemoteMouse(bool show) { m_showRemotePointer = show; }
    bool isRemoteMouseDisplayEnabled() const { return m_showRemotePointer; }
    void setTitle(const QString& title);
    void setTitleColors(const QColor& text, const QColor& textShadow, const QColor& gradientTop,
                        const QColor& gradientBottom, const QColor& borderLight,
                        const QColor& borderDark);
    void setScreenHeaderText(const QString& text);
    void setVistaPauseText(const QString& text);
    void getScreenDimension(int& width, int& height) const;
    // Written by the tray while the connection is lost: the icon shows from phase 3 on.
    void setDisconnectBlinkPhase(int phase) { m_blinkPhase = phase; }
    int disconnectBlinkPhase() const { return m_blinkPhase; }
    void setDisconnectedOverlay(bool on) { m_disconnectedOverlay = on; }
    bool isDisconnectedOverlay() const { return m_disconnectedOverlay; }
    void onRemoteControlStarted();
    void onRemoteControlStopped();

    // ---- IViewerView (relay threads) ----
    void reset() override;
    void redraw() override;
    void onConnected() override;
    void onDisconnected() override;
    void setPauseText(const QString& text) override;
    void onPause(bool system) override;
    void onMousePos(int x, int y, unsigned long cursorId, bool recentInput) override;
    void onMouseCursor(unsigned long cursorId, unsigned char* shape, int length) override;
    void onPresenterInfo(int presenterId, bool flag) override;
    void onScreenReset() override;
    void onDecodeBegin() override;

    // ---- IDecoderListener (screen relay thread) ----
    void onScreenDimension(int width, int height) override;
    void onBoxDecoded(VideoFrame* box, int x, int y, int width, int height) override;
    void onDecodePassCompleted() override;
    void onDecodeCompleted() override;

    // ---- FullScreenHeader::EventListener ----
    void onButtonClick(int id) override;

    // ---- Zoom and geometry (GUI thread) ----
    // (x, y) is a window point kept in sight; -1 means the centre.
    void zoom(bool fit, int x, int y);
    void calcDrawOffset();
    void calcDrawRect(QRect& r);
    void draw2screenCoords(int& x, int& y);
    void screen2drawCoords(int& x, int& y);
    void screen2drawDimension(int& w, int& h);
    void calcStretchedBitmapDimensions(int mode);
    void repositionScrolls();
    static void copyVideoFrameToBitmap(VideoFrame& frame, QPixmap& pixmap);

    // ---- Drawing steps ----
    void drawAlphaBlendBar(QPainter* painter, const QRect& r, const QColor& color, double opacity);
    void drawPause(QPainter* painter, QRect& r);
    void drawPauseVista(QPainter* painter, QRect& r);
    void drawDisconnectIcon(QPainter* painter);

    // ---- Read by the owner, the driver and the tests ----
    bool isFitMode() const { return m_fitMode; }
    bool isZoomInitialised() const { return m_zoomInitialised; }
    QSize stretchedSize() const { return QSize(m_stretchedWidth, m_stretchedHeight); }
    QPoint drawOffset() const { return QPoint(m_drawOffsetX, m_drawOffsetY); }
    QScrollBar* horizontalBar() const { return m_horizontalBar; }
    QScrollBar* verticalBar() const { return m_verticalBar; }
    const QPixmap& screenPixmap() const { return m_screenPixmap; }
    const QPixmap& stretchedPixmap() const { return m_stretchedPixmap; }
    FullScreenHeader& header() { return m_header; }
    QString pauseText() const;
    QString vistaPauseText() const;
    bool isSystemPause() const { return m_systemPause; }
    bool isUpdatePending() const { return m_updatePending; }
    bool isBitmapUpdateNeeded() const { return m_bitmapNeedsUpdate; }
    QFont pauseFont() const { return m_pauseFont; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor pauseTextColor() const { return m_pauseTextColor; }
    QColor systemPauseColor() const { return m_systemPauseColor; }
    // A copy of the screen bitmap, taken under the screen lock.
    VideoFrame screenBitmapCopy() const;
    // The system-pause text as its four drawn lines.
    static QStringList vistaPauseLines(const QString& text);
    // Tests and benchmarks drive the pacing with a clock of their own.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    IWindowEventsListener* windowEventsListener = nullptr;

signals:
    void toggleZoom();
    void updateBitmap();
    void redrawMouse(ViewerDlg::MouseTracker* tracker);
    void repositionViewerWindow();
    void adjustScrollbars();
    void setWndMouseCursor();
    void sendFileToPresenter();
    void sendAltF4ToPresenter();
    void zoomChanged(bool fit);
    void fullscreen();
    void togglePanel();
    void updateScreen();
    void updateStretchedBitmap();
    void screenDimensionChanged(int width, int height);

public slots:
    void onUpdateBitmap();
    void onUpdateStretchedBitmap();
    void onAdjustScrollbars();

private slots:
    void onDestroy();
    void onRedrawMouse(ViewerDlg::MouseTracker* tracker);
    void onToggleZoom();
    void onRepositionViewerWindow();
    void onVScrollValueChanged(int value);
    void onHScrollValueChanged(int value);
    void onSetWndMouseCursor();
    void onFullscreen();
    void onUpdateScreen();
    void onScreenDimensionChanged(int width, int height);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    // What the window asks of the viewer communicator, in one place: whether the presenter's
    // screen is paused, whether the session is connected, the status to report, whether the
    // decoder marks boxes for debugging, and whether the screen relay (the calling thread) is
    // being stopped. The driver and the tests answer them without a session.
    virtual bool isSessionPaused() const;
    virtual bool isSessionConnected() const;
    virtual void setSessionStatus(int status);
    virtual bool isDebugBoxColouring() const;
    virtual bool isScreenRelayStopping() const;

private:
    void connectSlots();
    bool onGuiThread() const;
    // The bitmap forgotten; GUI thread.
    void clearBitmap();
    qint64 now() const;
    // Fit mode: the picture's rectangle in the window and the scales from remote to window;
    // false without a screen.
    bool fitScale(QRect& r, double& kx, double& ky);
    // Emits a repaint of the whole window with the bitmap copied first.
    void requestScreenUpdate();

    bool m_presenterSwitch = false;
    int m_pauseTimer = -1;
    // Guards the bitmap's pixels and size (the size is written only on the GUI thread, under it).
    mutable std::mutex m_screenLock;
    int m_blinkPhase = 0;
    bool m_disconnectedOverlay = false;
    MouseTracker m_localPointer;
    MouseTracker m_remotePointer;
    std::atomic<bool> m_systemPause{false};
    std::atomic<bool> m_showRemotePointer{true};
    std::atomic<bool> m_updatePending{false};
    std::atomic<bool> m_screenChanged{false};
    VideoFrame m_screenBitmap;
    QPixmap m_screenPixmap;
    QPixmap m_stretchedPixmap;
    int m_drawOffsetX = 0;
    int m_drawOffsetY = 0;
    bool m_fitMode = true;
    bool m_zoomInitialised = false;
    int m_stretchedWidth = 0;
    int m_stretchedHeight = 0;
    QFont m_pauseFont;
    QColor m_backgroundColor{255, 255, 255};
    QColor m_pauseTextColor{132, 2, 4};
    QColor m_systemPauseColor{100, 100, 255};
    QImage m_defaultPointer;
    QPixmap m_disconnectIcon;
    std::atomic<bool> m_destroying{false};
    QRect m_normalRect;
    QString m_title;
    QScrollBar* m_verticalBar = nullptr;
    QScrollBar* m_horizontalBar = nullptr;
    int m_presenterId = 0;
    // The pause texts are written on the screen relay and read while painting.
    mutable std::mutex m_textLock;
    QString m_pauseText;
    QString m_systemPauseText;
    std::atomic<bool> m_passUpdatePending{false};
    std::atomic<qint64> m_nextUpdateTime{0};
    FullScreenHeader m_header;
    bool m_repositionOnShow = true;
    QPixmap m_windowIcon;
    QPixmap m_windowIconSmall;
    QWidget* m_referenceWindow = nullptr;
    std::atomic<bool> m_bitmapNeedsUpdate{false};
    // The size hand-over: each request from the relay gets a ticket; the GUI thread counts the
    // requests it has taken over.
    std::mutex m_dimensionLock;
    std::condition_variable m_dimensionChanged;
    quint64 m_dimensionRequests = 0;
    quint64 m_dimensionsTaken = 0;
    Clock m_clock;
};

Q_DECLARE_METATYPE(ViewerDlg::MouseTracker*)
