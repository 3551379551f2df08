#pragma once

#include "codec/videoframe.h"
#include "session/cursorsengine.h"
#include "viewer/fullscreenheader.h"
#include "viewer/iframe.h"
#include "viewer/iviewerview.h"
#include "viewer/picturescaler.h"
#include "platform/picturesurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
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
//
// In the plain case (the window's own surface showing the picture one to one, connected, not
// paused, the change clear of the header, of the pointer and of the scroll bars) the relay shows
// a change itself: it copies the changed part from the bitmap into the surface's picture and
// shows it, with no wake-up of the GUI thread. The surface lock serialises that with everything
// the GUI thread does to the surface (placing it, painting into it, showing it), and the GUI
// thread publishes under it, with each paint of the surface, where the relay may paint and at
// which offset. What the relay showed, the pixmap takes in before the GUI thread next paints
// from it. Lock order: the surface lock before the screen lock.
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
    // values are those drawn last. The control relay writes the presenter's tracker while the
    // GUI thread paints it: each field is a word of its own, and a stale one at worst draws the
    // pointer at its previous place or with its previous shape.
    class MouseTracker {
    public:
        virtual ~MouseTracker() = default;
        std::atomic<unsigned long> cursorId{0};
        std::atomic<int> x{0}, y{0}, prevX{0}, prevY{0};
        std::atomic<int> hotspotX{0}, hotspotY{0}, prevHotspotX{0}, prevHotspotY{0};
        std::atomic<int> width{0}, height{0}, prevWidth{0}, prevHeight{0};

        // What was drawn becomes the previous place and shape.
        void keepPrevious();
    };

    // Where a screen fits on the desktop (see placeWindow).
    struct Placement {
        QPoint windowPos;
        QSize clientSize;
        bool fit = false;
        // Where the reference window goes; only with a reference window.
        QPoint referencePos;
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
    // The window's pause and pointer-tracking timer, armed only while it has something to do.
    static constexpr int kPauseTimerMs = 300;
    // How long leaving the session on destruction waits for the server to confirm.
    static constexpr int kLeaveWaitMs = 5000;
    // Pixels the vertical bar moves per wheel notch (the wheel's 120 per notch, divided by 8).
    static constexpr int kWheelDivisor = 8;
    // The placeholder pointer's hot spot.
    static constexpr int kPlaceholderHotspot = 2;
    // The module message that asks the presenter for a pointer shape.
    static constexpr unsigned char REQ_MOUSE_CURSOR = 224;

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
    // Set by the tray on the GUI thread and cleared by the screen relay when it connects.
    void setDisconnectedOverlay(bool on) { m_disconnectedOverlay.store(on); }
    bool isDisconnectedOverlay() const { return m_disconnectedOverlay.load(); }
    void onRemoteControlStarted();
    void onRemoteControlStopped();

    // ---- Window states (GUI thread); also the entry points of programs that show the window ----
    // Places the window beside the reference window (null: alone) once the screen size is known.
    void resetWindowPosition(QWidget* reference);
    // The first complete screen: the window shows normal and is placed again with real frames.
    void showFirstScreenReceived();
    void goNormalScreen();
    // Full screen comes queued (the signal fullscreen()), after the caller's event returns.
    void goFullScreen();
    void toggleFullScreen();
    void keepNormalScreenRect();
    void restoreNormalScreenRect();
    QRect normalScreenRect() const { return m_normalRect; }
    void fixDimensions();
    // A size of the screen's aspect ratio for a window resized from oldSize to newSize.
    bool calculteNewSizeLinux(const QSize& newSize, const QSize& oldSize, QSize& result);
    void onInitDialog();
    void OnTimerPause();
    // Set by the controller while this program turns into the presenter.
    void setPresenterSwitch(bool on) { m_presenterSwitch = on; }
    bool isPresenterSwitch() const { return m_presenterSwitch; }
    QWidget* referenceWindow() const { return m_referenceWindow; }
    // -1 while the window's timer is not armed.
    int pauseTimerId() const { return m_pauseTimer; }
    // Where a screen of `screen` pixels goes inside the available area, with the frame's extra
    // width and height, beside an optional reference window's frame.
    static Placement placeWindow(QRect available, const QSize& frameExtras, const QSize& screen,
                                 const QRect* referenceFrame);

    // ---- The remote pointer ----
    void setMouseCursor(int cursorId);
    void drawMouse(QPainter* painter, MouseTracker& tracker);
    void checkLocalCursor(int x, int y);
    // The window rectangle repainted around a tracker's previous and current shape.
    QRect mouseRedrawRect(const MouseTracker& tracker);
    MouseTracker& localPointer() { return m_localPointer; }
    MouseTracker& remotePointer() { return m_remotePointer; }
    CursorsEngine& cursors() { return m_cursors; }
    int presenterId() const { return m_presenterId.load(); }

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
    // The window rectangle that shows a rectangle of the screen, with the pixels a smooth
    // scaling blends in around it.
    QRect drawRectOfScreen(const QRect& screenRect);
    // Brings what was decoded since the last time into the pixmap and gives the screen
    // rectangle it took in (empty while paused or when nothing changed).
    QRect takeChangedBitmap();
    // Scales anew only the part of the fitted picture a change of the screen rectangle touches.
    void updateStretchedPart(const QRect& changed);

    // ---- Drawing steps ----
    // Paints the window's picture, pointer and covers inside `area` (the painter clips).
    void paintWindow(QPainter& painter, const QRect& area);
    // Whether the picture goes to the X server through a surface of the window's own, in shared
    // memory, where the server allows (the default), or through the toolkit's painting.
    void setOwnPaintPath(bool on);
    bool isOwnPaintPathInUse() const { return m_surfaceInUse; }
    void drawAlphaBlendBar(QPainter* painter, const QRect& r, const QColor& color, double opacity);
    void drawPause(QPainter* painter, QRect& r);
    void drawPauseVista(QPainter* painter, QRect& r);
    // The pause font, smaller where the line would not fit the window's width.
    QFont pauseFontFitting(const QString& line, int width) const;
    void drawDisconnectIcon(QPainter* painter);

    // ---- Read by the owner, the driver and the tests ----
    bool isFitMode() const { return m_fitMode; }
    bool isZoomInitialised() const { return m_zoomInitialised; }
    // The fit view keeps the picture's proportions once the zoom is initialised (fitScale).
    bool isProportional() const { return m_zoomInitialised; }
    QSize stretchedSize() const { return QSize(m_stretchedWidth, m_stretchedHeight); }
    QPoint drawOffset() const { return QPoint(m_drawOffsetX, m_drawOffsetY); }
    QScrollBar* horizontalBar() const { return m_horizontalBar; }
    QScrollBar* verticalBar() const { return m_verticalBar; }
    const QPixmap& screenPixmap() const { return m_screenPixmap; }
    const QPixmap& stretchedPixmap() const { return m_stretchedPixmap; }
    // The part of the fitted picture the last update scaled anew.
    QRect lastStretchedRect() const { return m_lastStretchedRect; }
    FullScreenHeader& header() { return m_header; }
    QString pauseText() const;
    QString vistaPauseText() const;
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
    // Tests and benchmarks drive the pacing and a placeholder pointer's request time with a
    // clock of their own (the request time counts on the monotonic clock: a test clock runs
    // beside it).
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
    // Leaves the session and waits, bounded, for the leave to complete. Run by the destructor
    // while the window is whole: its destroyed() notice comes after the members are gone.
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
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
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
    bool isRemoteControlActive() const;
    // Paints a window area now: into the surface where it is in use, else through the toolkit.
    void repaintArea(const QRect& area);
    // Shows the surface over the window's area left of and above the scroll bars, less the
    // header's part, or hides it while the window is hidden.
    void placeSurface();
    QRect surfaceArea() const;
    // Where the surface shows: its area less the header's.
    QRegion surfaceRegion() const;
    void paintSurface(const QRegion& region);
    // Paints into the surface with the surface lock held.
    void paintSurfaceLocked(const QRegion& region);
    // Marks a paint of the given update for the sharing benchmark's stage table.
    void tracePaint(int decoded);
    // The relay's own showing of the change (any thread): false when the plain case does not
    // hold and the GUI thread must paint it.
    bool showChangesAtOnce();
    // What the relay may paint, from the window's state now (GUI thread, surface lock held).
    void publishDirectPaint();
    // Copies into the pixmap what the relay showed since it last did (screen lock held).
    void takeShownAhead();
    // Input for the presenter, queued by the communicator while remote control lasts.
    void forwardControlEvent(QEvent* e);
    // Step 3 of a pointer update: makes the id the active shape and asks the presenter for an
    // unknown one; false when the update ends there.
    bool activateShape(unsigned long id);
    // The normal rectangle becomes `rect`; the ones it had before are remembered a while.
    void setNormalRect(const QRect& rect);
    // Keeps the window's place and size as the normal rectangle while it is in the normal state.
    void followNormalRect();
    // On a change to maximised: drops the rectangles that were the maximised place and size.
    void forgetMaximisedRects();
    // The frame's extra width and height; zero until a window manager has framed the window.
    QSize frameExtras() const;
    // Places the window again once its frame is known, when placement ran without it.
    void placeOnceFramed();
    void requestCursor(unsigned long id);
    // The cached shape of the id, if any, becomes the local pointer's shape and gives the
    // presenter's pointer its hot spot.
    QSharedPointer<VeskCursor> followShape(unsigned int id);
    // The active shape is made active again (remote control began or ended).
    void reactivateLastShape();
    // The system pointer over the window for a remote point.
    void chooseWindowCursor(int x, int y);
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
    // Arms the window's timer unless it runs (GUI thread; from a relay, queued there).
    void armPauseTimer();
    // What the timer still watches: a pause, remote control, or a placement that waits for the
    // window's frame.
    bool pauseTimerNeeded();

    bool m_presenterSwitch = false;
    int m_pauseTimer = -1;
    // Pause notices the relay gave, and how many of them the timer has seen: a notice that comes
    // just before the relay marks the communicator paused keeps the timer armed.
    std::atomic<unsigned> m_pauseNotices{0};
    unsigned m_pauseNoticesSeen = 0;
    // Guards the bitmap's pixels and size (the size is written only on the GUI thread, under it).
    mutable std::mutex m_screenLock;
    int m_blinkPhase = 0;
    std::atomic<bool> m_disconnectedOverlay{false};
    MouseTracker m_localPointer;
    MouseTracker m_remotePointer;
    CursorsEngine m_cursors;
    std::atomic<bool> m_systemPause{false};
    std::atomic<bool> m_showRemotePointer{true};
    std::atomic<bool> m_updatePending{false};
    // The last update a paint was traced for.
    std::atomic<int> m_tracedPaint{-1};
    // The relay showed a change of the update it decodes.
    std::atomic<bool> m_shownAtOnce{false};
    std::atomic<bool> m_screenChanged{false};
    VideoFrame m_screenBitmap;
    // The part of the bitmap decoded since the pixmap last took it in (screen coordinates,
    // under the screen lock).
    QRect m_changedRect;
    QPixmap m_screenPixmap;
    QPixmap m_stretchedPixmap;
    // Scales the bitmap for the fit view, the whole picture or the part a change touched.
    PictureScaler m_scaler;
    // The part of the bitmap the relay showed that the pixmap has not taken in yet (screen
    // coordinates, under the screen lock).
    QRect m_shownAhead;
    // The surface: its pointer (written under it, on the GUI thread), its picture and requests,
    // and where the relay may paint (m_direct).
    std::mutex m_surfaceLock;
    struct DirectPaint {
        bool enabled = false;
        // Window point = screen point - offset.
        QPoint offset;
        // Where the surface shows and nothing is drawn over the picture (window coordinates).
        QRegion region;
        // The bitmap's size the pixmap and the offset are of.
        QSize screen;
        // Where the pointer was drawn last into the surface (window coordinates).
        QRect pointer;
    };
    DirectPaint m_direct;
    // While the GUI thread paints into the surface (its pointer's place is then recorded).
    bool m_paintingSurface = false;
    // The window's own surface for the picture; null where the X server offers none.
    std::unique_ptr<platform::PictureSurface> m_surface;
    bool m_surfaceInUse = false;
    QRegion m_surfaceRegion;
    QRect m_lastStretchedRect;
    int m_drawOffsetX = 0;
    int m_drawOffsetY = 0;
    bool m_fitMode = true;
    // A right press reached this window; its release swaps fit and one to one.
    bool m_rightPressed = false;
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
    // When the normal rectangle was kept (now()), and the ones before it, oldest first.
    struct TimedRect {
        QRect rect;
        qint64 time = 0;
    };
    static constexpr int kEarlierNormalRects = 3;
    // How close together a window manager's move, resize and state notices come.
    static constexpr qint64 kWindowManagerBurstMs = 500;
    qint64 m_normalRectTime = 0;
    QList<TimedRect> m_earlierNormalRects;
    bool m_placeWhenFramed = false;
    // While the window is shown again after its flags changed.
    bool m_holdNormalRect = false;
    // Back from full screen: the window manager's first places of the mapped window are put
    // back to the normal rectangle, this many times at most and only for a short while, so that
    // the user's own moves afterwards stay.
    int m_restoresWhenPlaced = 0;
    qint64 m_restoreWhenPlacedUntil = 0;
    static constexpr int kRestoresWhenPlaced = 3;
    static constexpr qint64 kRestoreWhenPlacedMs = 2000;
    QString m_title;
    QScrollBar* m_verticalBar = nullptr;
    QScrollBar* m_horizontalBar = nullptr;
    std::atomic<int> m_presenterId{0};
    // The pause texts are written on the screen relay and read while painting.
    mutable std::mutex m_textLock;
    QString m_pauseText;
    QString m_systemPauseText;
    std::atomic<bool> m_passUpdatePending{false};
    std::atomic<qint64> m_nextUpdateTime{0};
    // An update is asked for and its changes not taken yet.
    std::atomic<bool> m_screenUpdatePosted{false};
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
