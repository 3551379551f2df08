#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <atomic>
#include <functional>

// The window that shows, on the presenter's screen, where a viewer clicked: the arrow in the
// viewer's colour with the viewer's name in a box under it. A small frameless, always-on-top
// tool window that never takes the focus; its transparent parts are cut away by its mask.
//
// It belongs to the GUI thread: showing is always queued there (emitShowUp), whichever thread
// asks. Its hide time is read by the click-pointer worker's check on another thread.
class ViewerClickPointer : public QLabel {
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    // The name box and text area inside the picture, and the picture's size, for a bitmap of the
    // given size and a name measured `text` (an empty size: no name).
    struct FaceLayout {
        QRect nameRect;
        QRect textRect;
        QSize picture;
    };

    // Without a clock the monotonic clock of the process is used.
    ViewerClickPointer(int participantId, const QString& name, Clock clock = Clock());

    int participantId() const { return m_participantId; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // The native window id, fixed at construction (the worker reads it on its own thread).
    unsigned long windowId() const { return m_windowId; }
    void setColors(const QColor& text, const QColor& frame, const QColor& gradientEnd,
                   const QColor& gradientStart);

    // Moves the pointer to (x, y) (-1 keeps a coordinate) and shows it for ms milliseconds. The
    // hide time is set at once, so a check running before the GUI thread gets to the showing
    // does not retire the pointer on its old time.
    void emitShowUp(int x, int y, qint64 ms);

    // Makes the picture: the bitmap blended with the colour (0xRRGGBB), the name box under it.
    void createFace(const QPixmap& bitmap, int rgb);

    qint64 hideTime() const { return m_hideTime.load(); }
    void setHideTime(qint64 time) { m_hideTime.store(time); }
    void setScaleFactorDPI() { m_scaleFactor = 1.0; }
    // One step of a blink cycle: shown, hidden, shown.
    void animate();
    // Every pixel of the picture whose value is `from` becomes `to`.
    void replaceColor(int from, int to);

    const QPixmap& picture() const { return m_picture; }
    QRect nameRect() const { return m_nameRect; }
    QRect textRect() const { return m_textRect; }
    QPoint target() const { return QPoint(m_x, m_y); }

    // The process's monotonic clock in milliseconds, used when no clock is given.
    static qint64 monotonicNow();
    // The font of the name; its metrics size the box.
    static QFont nameFont();
    static FaceLayout layoutFace(const QSize& bitmap, const QSize& text, double scale);
    // Each visible pixel keeps its alpha and takes the mean of its colour and the given one;
    // fully transparent pixels become transparent black.
    static QImage colorize(const QImage& bitmap, QRgb color);

signals:
    void showUp(int x, int y, qint64 ms);

public slots:
    void onShowUp(int x, int y, qint64 ms);

private:
    void drawName();
    qint64 now() const;

    int m_participantId;
    QString m_name;
    Clock m_clock;
    unsigned long m_windowId = 0;
    QColor m_textColor{46, 91, 148};
    QColor m_frameColor{80, 105, 138};
    QColor m_gradientEndColor{250, 252, 253};
    QColor m_gradientStartColor{239, 243, 249};
    QPixmap m_picture;
    int m_x = 0;
    int m_y = 0;
    std::atomic<qint64> m_hideTime{0};
    int m_blinkStep = 0;
    double m_scaleFactor = 1.0;
    QRect m_nameRect;
    QRect m_textRect;
};
