/*
 * Draws a translucent trapezoid header over the middle half of the top of a full-screen viewer
 * window, with picture buttons and a title, and fades it in and out. A visibility value from 0 to
 * 1 sets the painter's opacity. A repeating animation timer moves that value each tick by a step
 * derived from the show and hide durations, and m_animationState decides the direction. Hover
 * events start the fade-in and arm the single-shot auto-hide timer, whose autohide() acts only
 * while unlocked; lock() pins the header fully shown. Button clicks reach m_listener by id.
 * reposition() recomputes geometry, shape, title box and button rects from the parent.
 */
#include "viewer/fullscreenheader.h"

#include "viewer/viewerwindowhelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace {

// Visibility is a sum of fractional steps; these keep twenty steps of 0.05 from stopping just
// short of 1.0.
constexpr double kEpsilon = 1e-9;

} // namespace

QStringList FullScreenHeader::pictureNames() {
    QStringList names;
    // Nine buttons times two sizes give 18 names, for example "close_small" and "close_big".
    for (const char* button : {"close", "locked", "minimize", "panel", "restore", "unlocked",
                               "zoom", "zoom_off", "zoom_on"})
        for (const char* size : {"_small", "_big"})
            names << QLatin1String(button) + QLatin1String(size);
    return names;
}

QImage FullScreenHeader::picture(const char* name) {
    // A name outside the list would have no picture behind it: the list is what the resource
    // test checks.
    Q_ASSERT(pictureNames().contains(QLatin1String(name)));
    // A name with no resource loads as a null QImage; the assertion acts only in debug builds.
    return QImage(QStringLiteral(":/images/fullscreen_header/%1.png").arg(QLatin1String(name)));
}

QImage FullScreenHeader::lockedImage(bool big) {
    return picture(big ? "locked_big" : "locked_small");
}

QImage FullScreenHeader::unlockedImage(bool big) {
    return picture(big ? "unlocked_big" : "unlocked_small");
}

FullScreenHeader::FullScreenHeader(QWidget* parent) : QWidget(parent), m_headerParent(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    connect(&m_autoHideTimer, &QTimer::timeout, this, &FullScreenHeader::autohide);
    // The desktop's size changing moves the header with it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, &FullScreenHeader::reposition);
    m_autoHideTimer.setSingleShot(true);
    m_autoHideTimer.setInterval(kAutoHideMs);
    m_lockedSmall = lockedImage(false);
    m_lockedBig = lockedImage(true);
    m_unlockedSmall = unlockedImage(false);
    m_unlockedBig = unlockedImage(true);

    // Without a primary screen the width is 0, which gives a zero-width header until reposition()
    // sizes it from the parent.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const int screenWidth = primary ? primary->geometry().width() : 0;
    // Example: on a 1920-pixel screen the header is 960 wide at x 480, and the title box runs from
    // 240 to 719, centred in it.
    setGeometry(screenWidth / 4, 0, screenWidth / 2, kHeight);
    setAttribute(Qt::WA_Hover);
    // createPolygon reads width(), so it must come after setGeometry.
    createPolygon(m_shape);
    m_textRect = QRect(QPoint(screenWidth / 8, 1), QPoint(screenWidth / 8 + screenWidth / 4 - 1, 20));

    // The lock button is added first, so it sits at index 0, the slot whose images lock() swaps.
    addButton(BUTTON_LOCK, m_lockedSmall, m_lockedBig);
    addButton(BUTTON_CLOSE, picture("close_small"), picture("close_big"));
    addButton(BUTTON_RESTORE, picture("restore_small"), picture("restore_big"));
    addButton(BUTTON_MINIMIZE, picture("minimize_small"), picture("minimize_big"));
    hide();
    // A child follows its window across desktops; only a header standing alone needs the hint
    // (asking a child for its native id would make it a native window and cost its translucency).
    if (isWindow())
        viewerwindow::setCollectionBehaviorActiveSpace(winId(), false);
}

FullScreenHeader::~FullScreenHeader() {
    stopAnimation();
}

void FullScreenHeader::setHeaderParent(QWidget* parent) {
    m_headerParent = parent;
    setParent(parent);
}

void FullScreenHeader::setAnimationSpeed(int showMs, int hideMs) {
    m_showDuration = showMs;
    m_hideDuration = hideMs;
}

QRect FullScreenHeader::buttonRect(int id) const {
    // Positive ids count slots from the right edge and negative ids from the left, each inset by
    // kSlant. Id 1 ends at width() - kSlant, with id 2 just left of it; id -1 starts at kSlant,
    // with id -2 after it.
    const int left = id > 0 ? width() - kSlant - kButtonSize * id : kSlant + kButtonSize * (-id - 1);
    return QRect(left, 2, kButtonSize, kButtonSize);
}

void FullScreenHeader::addButton(int id, const QImage& smallImage, const QImage& bigImage) {
    // Id 0 is refused, so no stored button ever has id 0.
    if (id == 0)
        return;
    bool found = false;
    // An existing id only gets new images and keeps its rect; a new one is appended with its rect
    // computed from the current width.
    for (HeaderButton& button : m_buttons) {
        if (button.id == id) {
            button.smallImage = smallImage;
            button.bigImage = bigImage;
            found = true;
        }
    }
    if (!found) {
        HeaderButton button;
        button.rect = buttonRect(id);
        button.smallImage = smallImage;
        button.bigImage = bigImage;
        button.id = id;
        m_buttons.append(button);
    }
    update();
}

void FullScreenHeader::removeButton(int id) {
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].id == id) {
            // Only the first button with the id is removed, and the buttons after it move down one
            // index.
            m_buttons.removeAt(i);
            break;
        }
    }
    update();
}

void FullScreenHeader::setButtonImage(int id, const QImage& smallImage, const QImage& bigImage) {
    for (HeaderButton& button : m_buttons) {
        if (button.id == id) {
            button.smallImage = smallImage;
            button.bigImage = bigImage;
            // An unknown id is ignored here, whereas addButton would append it.
            return;
        }
    }
}

void FullScreenHeader::setGradientColors(const QColor& top, const QColor& bottom) {
    m_gradientTop = top;
    m_gradientBottom = bottom;
}

void FullScreenHeader::setBorderColors(const QColor& light, const QColor& dark) {
    m_borderLight = light;
    m_borderDark = dark;
}

void FullScreenHeader::lock(bool locked) {
    m_locked = locked;
    // Index 0 is taken to be the lock button, as the constructor adds it first.
    if (!m_buttons.isEmpty()) {
        m_buttons[0].smallImage = locked ? m_lockedSmall : m_unlockedSmall;
        m_buttons[0].bigImage = locked ? m_lockedBig : m_unlockedBig;
    }
    // Locking shows the header fully at once and stops any fade; unlocking leaves the visibility
    // as it is.
    if (locked) {
        m_visibility = 1.0;
        stopAnimation();
    }
    update();
}

void FullScreenHeader::createPolygon(QPolygon& polygon) const {
    const int w = width();
    polygon.clear();
    // The top edge spans the full width, and the bottom edge, kSlant - 1 lower, is inset at each
    // end, so the sides slant inward.
    polygon << QPoint(0, 0) << QPoint(w - 1, 0) << QPoint(w - kSlant, kSlant - 1)
            << QPoint(kSlant - 1, kSlant - 1);
}

void FullScreenHeader::reposition() {
    // Acts only while the parent is full screen; otherwise the geometry keeps its last values.
    if (!m_headerParent || !m_headerParent->isFullScreen())
        return;
    const int parentWidth = m_headerParent->width();
    const int top = viewerwindow::headerTopOffset(m_headerParent);
    setGeometry(parentWidth / 4, top, parentWidth / 2, kHeight);
    createPolygon(m_shape);
    m_textRect = QRect(QPoint(parentWidth / 8, 1), QPoint(parentWidth / 8 + parentWidth / 4 - 1, 20));
    // Button rects depend on width(), so they are recomputed after setGeometry.
    for (HeaderButton& button : m_buttons)
        button.rect = buttonRect(button.id);
    update();
}

void FullScreenHeader::startAnimation() {
    // One repeating timer serves both fades; a start while it runs does nothing.
    if (m_animationTimer == -1)
        m_animationTimer = startTimer(kTickMs);
}

void FullScreenHeader::stopAnimation() {
    if (m_animationTimer != -1) {
        killTimer(m_animationTimer);
        m_animationTimer = -1;
    }
}

void FullScreenHeader::showHeader() {
    // Repositions first, so a header shown after the parent changed size appears in the right
    // place.
    reposition();
    if (isHidden()) {
        show();
        raise();
    }
    if (m_visibility >= 1.0 - kEpsilon) {
        m_animationState = SHOWN;
    } else {
        m_animationState = FADING_IN;
        startAnimation();
    }
}

void FullScreenHeader::beginHiding() {
    // A hide request during a fade-in is ignored, so the header finishes appearing.
    if (m_animationState == FADING_IN)
        return;
    if (m_visibility <= kEpsilon) {
        m_animationState = HIDDEN;
        hide();
    } else {
        m_animationState = FADING_OUT;
        startAnimation();
    }
}

void FullScreenHeader::hideHeader() {
    beginHiding();
}

// Unlike hideHeader, this timer-driven hide respects the lock.
void FullScreenHeader::autohide() {
    if (!m_locked)
        beginHiding();
}

bool FullScreenHeader::event(QEvent* e) {
    if (e->type() == QEvent::HoverEnter) {
        m_autoHideTimer.stop();
        showHeader();
    } else if (e->type() == QEvent::HoverLeave) {
        m_hoveredButton = kNoButton;
        // With no fade running, the single-shot auto-hide timer is armed and autohide() starts the
        // fade later; during a fade-in nothing changes.
        if (m_animationTimer == -1) {
            m_autoHideTimer.start();
        } else if (m_animationState != FADING_IN) {
            // The timer keeps running; the next tick carries the fade on.
            if (m_visibility <= kEpsilon) {
                m_animationState = HIDDEN;
                hide();
            } else {
                m_animationState = FADING_OUT;
            }
        }
    }
    return QWidget::event(e);
}

void FullScreenHeader::timerEvent(QTimerEvent* e) {
    // Timer events other than the animation timer go to the base class.
    if (e->timerId() != m_animationTimer || m_animationTimer == -1) {
        QWidget::timerEvent(e);
        return;
    }
    int step = 0;
    // The step is in thousandths of visibility per tick: a 1000 ms show gives 50, so visibility
    // rises by 0.05 a tick and reaches 1.0 after twenty ticks. A zero duration gives step 0, and
    // the fade does not move.
    if (m_animationState == FADING_IN && m_showDuration > 0)
        step = 50000 / m_showDuration;
    else if (m_animationState == FADING_OUT && m_hideDuration > 0)
        step = -50000 / m_hideDuration;
    // A tick arriving in SHOWN turns the header toward hiding. The step was computed while SHOWN,
    // so it is 0, and visibility starts falling only on the next tick.
    if (m_animationState == SHOWN) {
        if (m_visibility <= kEpsilon) {
            m_animationState = HIDDEN;
            hide();
        } else {
            m_animationState = FADING_OUT;
        }
    }
    if ((m_animationState == FADING_IN || m_animationState == FADING_OUT) && step != 0) {
        m_visibility += step / 1000.0;
        // Reaching either end snaps visibility to exactly 0 or 1 and stops the timer. HIDDEN here
        // does not call hide(), so the widget stays shown, is drawn fully transparent and still
        // receives HoverEnter.
        if (m_visibility <= kEpsilon) {
            m_visibility = 0.0;
            stopAnimation();
            m_animationState = HIDDEN;
        } else if (m_visibility >= 1.0 - kEpsilon) {
            m_visibility = 1.0;
            stopAnimation();
            m_animationState = SHOWN;
        }
    }
    update();
}

int FullScreenHeader::buttonAt(const QPoint& point) const {
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].rect.contains(point))
            return i;
    }
    return -1;
}

void FullScreenHeader::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && m_listener) {
        const int index = buttonAt(e->pos());
        // Only left clicks on a button are passed on, by the button's id rather than its index.
        if (index >= 0 && m_buttons[index].id != 0)
            m_listener->onButtonClick(m_buttons[index].id);
    }
}

void FullScreenHeader::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click anywhere on the header asks for restore.
    if (m_listener)
        m_listener->onButtonClick(BUTTON_RESTORE);
}

void FullScreenHeader::mouseMoveEvent(QMouseEvent* e) {
    const int index = buttonAt(e->pos());
    // The hovered index into m_buttons, or kNoButton; paintEvent draws that button large.
    m_hoveredButton = index >= 0 ? index : kNoButton;
    update();
}

void FullScreenHeader::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter painter(this);
    // Every stroke below is scaled by visibility, and this opacity is the fade itself.
    painter.setOpacity(m_visibility);

    QLinearGradient gradient(0, 0, 0, kHeight);
    gradient.setColorAt(0, m_gradientTop);
    gradient.setColorAt(1, m_gradientBottom);
    painter.setBrush(gradient);
    painter.setPen(QPen(QBrush(gradient), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolygon(m_shape, Qt::OddEvenFill);

    const int w = width();
    // Light lines on the left slant and top, dark lines on the right slant and bottom.
    painter.setPen(m_borderLight);
    painter.drawLine(0, 0, kSlant - 1, kSlant - 1);
    painter.drawLine(0, 0, w - 1, 0);
    painter.setPen(m_borderDark);
    painter.drawLine(w - 1, 0, w - kSlant, kSlant - 1);
    painter.drawLine(w - kSlant, kSlant - 1, kSlant - 1, kSlant - 1);

    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    const int align = Qt::AlignHCenter | Qt::AlignVCenter;
    painter.setPen(m_borderLight);
    // The title is drawn three times: a light copy one pixel down-right, a shadow one pixel
    // up-left, then the text itself on top.
    painter.drawText(m_textRect.translated(1, 1), align, m_text);
    painter.setPen(m_textShadowColor);
    painter.drawText(m_textRect.translated(-1, -1), align, m_text);
    painter.setPen(m_textColor);
    painter.drawText(m_textRect, align, m_text);

    for (int i = 0; i < m_buttons.size(); ++i) {
        const HeaderButton& button = m_buttons[i];
        if (i == m_hoveredButton) {
            // The hovered button fills its whole rect with the big image, or with the small one
            // stretched when no big image is set. The others draw the small image unscaled, 2
            // pixels in from the rect's corner.
            const QImage& image = button.bigImage.isNull() ? button.smallImage : button.bigImage;
            painter.drawImage(button.rect, image);
        } else {
            painter.drawImage(button.rect.topLeft() + QPoint(2, 2), button.smallImage);
        }
    }
}
