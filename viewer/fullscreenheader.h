#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// The tab that hangs from the top edge of the viewer window while it is full screen: a trapezoid
// with a vertical gradient, the presenter's name in the middle and icon buttons at both ends
// (lock, zoom, panel on the left; minimise, restore, close on the right). It fades in when shown
// or entered and fades out three seconds after the mouse left it, unless it is locked. It knows
// nothing of sessions: it reports button ids to its listener. GUI thread.
class FullScreenHeader : public QWidget {
    Q_OBJECT

public:
    class EventListener {
    public:
        virtual ~EventListener() = default;
        virtual void onButtonClick(int id) = 0;
    };

    struct HeaderButton {
        QRect rect;  // header coordinates
        QImage smallImage;
        QImage bigImage;  // drawn while the mouse is over the button
        int id = 0;       // 0 is never used
    };

    // Animation states.
    enum { HIDDEN = 0, FADING_IN = 1, FADING_OUT = 2, SHOWN = 3 };
    // Ids of the built-in buttons; the owner adds its own negative ids (-3 zoom, -5 panel).
    enum { BUTTON_LOCK = -1, BUTTON_CLOSE = 1, BUTTON_RESTORE = 2, BUTTON_MINIMIZE = 3 };
    static constexpr int kHeight = 24;
    static constexpr int kButtonSize = 20;
    static constexpr int kSlant = 24;
    static constexpr int kTickMs = 50;
    static constexpr int kAutoHideMs = 3000;
    static constexpr int kNoButton = -1024;

    explicit FullScreenHeader(QWidget* parent = nullptr);
    ~FullScreenHeader() override;

    // The window whose top the header decorates; the header becomes its child.
    void setHeaderParent(QWidget* parent);
    void setEventListener(EventListener* listener) { m_listener = listener; }
    void setAnimationSpeed(int showMs, int hideMs);

    // Id 0 is ignored; an existing id only gets the new images.
    void addButton(int id, const QImage& smallImage, const QImage& bigImage);
    void removeButton(int id);
    // Replaces the images of the first button with the id; no repaint.
    void setButtonImage(int id, const QImage& smallImage, const QImage& bigImage);

    // Stored; no repaint.
    void setText(const QString& text) { m_text = text; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    void setTextShadowColor(const QColor& color) { m_textShadowColor = color; }
    void setGradientColors(const QColor& top, const QColor& bottom);
    void setBorderColors(const QColor& light, const QColor& dark);

    bool isLocked() const { return m_locked; }
    void lock(bool locked);

    void showHeader();
    void hideHeader();
    // The outline of the tab at the header's current width.
    void createPolygon(QPolygon& polygon) const;

    // What the owner and the tests read.
    QString text() const { return m_text; }
    QRect textRect() const { return m_textRect; }
    const QList<HeaderButton>& buttons() const { return m_buttons; }
    QPolygon shape() const { return m_shape; }
    double visibility() const { return m_visibility; }
    void setVisibility(double visibility) { m_visibility = visibility; }
    int animationState() const { return m_animationState; }
    int animationTimerId() const { return m_animationTimer; }
    int hoveredButton() const { return m_hoveredButton; }
    const QTimer& autoHideTimer() const { return m_autoHideTimer; }
    QColor textColor() const { return m_textColor; }
    QColor textShadowColor() const { return m_textShadowColor; }
    QColor gradientTop() const { return m_gradientTop; }
    QColor gradientBottom() const { return m_gradientBottom; }
    QColor borderLight() const { return m_borderLight; }
    QColor borderDark() const { return m_borderDark; }
    // The lock button's built-in images (small, big) in each state.
    static QImage lockedImage(bool big);
    static QImage unlockedImage(bool big);
    // The header's picture of that name, :/images/fullscreen_header/<name>.png; the names are
    // those of pictureNames().
    static QImage picture(const char* name);
    static QStringList pictureNames();

public slots:
    void reposition();
    void autohide();
    void onShowHeader() { showHeader(); }

protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QRect buttonRect(int id) const;
    void startAnimation();
    void stopAnimation();
    // Hiding, the auto-hide and a leave while a fade runs share this: a fade in goes on, a header
    // already transparent hides, anything else fades out.
    void beginHiding();
    int buttonAt(const QPoint& point) const;

    QWidget* m_headerParent = nullptr;
    QString m_text;
    QRect m_textRect;
    QList<HeaderButton> m_buttons;
    QColor m_textColor{255, 255, 255};
    QColor m_textShadowColor{85, 85, 85};
    QColor m_gradientTop{160, 183, 215};
    QColor m_gradientBottom{103, 136, 178};
    QColor m_borderLight{174, 194, 220};
    QColor m_borderDark{80, 105, 138};
    EventListener* m_listener = nullptr;
    int m_showDuration = 1000;
    int m_hideDuration = 1500;
    int m_animationTimer = -1;
    QPolygon m_shape;
    bool m_locked = true;
    int m_animationState = HIDDEN;
    QTimer m_autoHideTimer;
    QImage m_lockedSmall, m_lockedBig, m_unlockedSmall, m_unlockedBig;
    double m_visibility = 0.0;
    int m_hoveredButton = kNoButton;
};
