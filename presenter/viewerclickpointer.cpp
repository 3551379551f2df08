/*
 * Builds and shows one viewer's click-pointer window. createFace measures the name with nameFont,
 * sizes the picture with layoutFace, and blends the arrow bitmap with the viewer's colour through
 * colorize. It then draws the name box with drawName and sets the result as the label's pixmap and
 * window mask. emitShowUp stores the hide time at once and queues showUp to onShowUp, which moves,
 * shows and raises the window later from the event loop. All times come from the injected clock,
 * or from a steady clock when none is given.
 */
#include "presenter/viewerclickpointer.h"

#include "platform/windowhelpers.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <chrono>

ViewerClickPointer::ViewerClickPointer(int participantId, const QString& name, Clock clock)
    : QLabel(nullptr,
             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_participantId(participantId), m_name(name), m_clock(std::move(clock)) {
    setObjectName(QStringLiteral("viewerClickPointer"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Calling winId() creates the native window if it does not exist yet, so the id is valid
    // before the first show.
    m_windowId = static_cast<unsigned long>(winId());
    platform::set_mac_CollectionBehaviorActiveSpace(m_windowId, false);
    // The connection is queued, so onShowUp never runs inside emitShowUp, even on the window's own
    // thread.
    connect(this, &ViewerClickPointer::showUp, this, &ViewerClickPointer::onShowUp,
            Qt::QueuedConnection);
}

// The steady clock's epoch is arbitrary; only differences and comparisons between its values mean
// anything.
qint64 ViewerClickPointer::monotonicNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 ViewerClickPointer::now() const {
    return m_clock ? m_clock() : monotonicNow();
}

void ViewerClickPointer::setColors(const QColor& text, const QColor& frame,
                                   const QColor& gradientEnd, const QColor& gradientStart) {
    m_textColor = text;
    m_frameColor = frame;
    m_gradientEndColor = gradientEnd;
    m_gradientStartColor = gradientStart;
}

void ViewerClickPointer::emitShowUp(int x, int y, qint64 ms) {
    // onShowUp stores the time again from its own now. If the show is emitted at 1000 with ms
    // 5000, the hide time is 6000; if it is handled at 1040, it becomes 6040.
    m_hideTime.store(now() + ms);
    emit showUp(x, y, ms);
}

void ViewerClickPointer::onShowUp(int x, int y, qint64 ms) {
    // The -1 sentinel lets animate show the pointer again at its last place.
    if (x != -1)
        m_x = x;
    if (y != -1)
        m_y = y;
    m_hideTime.store(now() + ms);
    move(m_x, m_y);
    platform::set_mac_CollectionBehaviorActiveSpace(m_windowId, false);
    // A presentation shown full screen must not lose its place to this program.
    platform::setMacActivationPolicy(platform::mac_detectProhibitedFullScreen()
                                         ? platform::getMacActivationPolicyProhibited()
                                         : platform::getMacActivationPolicyAccessory());
    show();
    // repaint paints at once instead of waiting for a later update event.
    repaint();
    raise();
}

QFont ViewerClickPointer::nameFont() {
    QFont font(QStringLiteral("Lucida Console"));
    // Where that family is missing, another fixed-pitch face stands in; the box is measured from
    // whichever is chosen.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

ViewerClickPointer::FaceLayout ViewerClickPointer::layoutFace(const QSize& bitmap,
                                                              const QSize& text, double scale) {
    // For a 32x32 bitmap and a 100x14 name at scale 1, the box runs from (0,34) to (106,53), the
    // text from (4,37) to (104,51), and the picture is 108x55. With no name the box stays a null
    // QRect (right -1, height term -1), giving 33x35.
    const int pw = bitmap.width(), ph = bitmap.height();
    FaceLayout layout;
    if (!text.isEmpty()) {
        const int w = int(text.width() * scale), h = int(text.height() * scale);
        layout.nameRect = QRect(QPoint(0, ph + 2), QPoint(w + 6, h + ph + 7));
        layout.textRect = QRect(QPoint(4, ph + 5), QPoint(w + 4, h + ph + 5));
    }
    layout.picture = QSize(std::max(pw - 1, layout.nameRect.right()) + 2,
                           ph + (layout.nameRect.bottom() - layout.nameRect.top()) + 4);
    return layout;
}

QImage ViewerClickPointer::colorize(const QImage& bitmap, QRgb color) {
    // After conversion every scanline holds 32-bit QRgb words. For example, a pixel (200,100,0)
    // blended with colour (0,100,200) becomes (100,100,100) and keeps its alpha.
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const int cr = qRed(color), cg = qGreen(color), cb = qBlue(color);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qAlpha(p) == 0 ? 0
                                     : qRgba((qRed(p) + cr) / 2, (qGreen(p) + cg) / 2,
                                             (qBlue(p) + cb) / 2, qAlpha(p));
        }
    }
    return image;
}

void ViewerClickPointer::createFace(const QPixmap& bitmap, int rgb) {
    QSize text;
    if (!m_name.isEmpty()) {
        // The box height follows the font's line height, not the ink of this particular name.
        const QFontMetrics metrics(nameFont());
        text = QSize(metrics.horizontalAdvance(m_name), metrics.height());
    }
    const FaceLayout layout = layoutFace(bitmap.size(), text, m_scaleFactor);
    m_nameRect = layout.nameRect;
    m_textRect = layout.textRect;

    QPixmap picture(layout.picture);
    // Whatever is not painted stays transparent, and the mask later cuts it out of the window.
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        // The painter ends at the brace, before the pixmap is copied into m_picture and painted
        // again by drawName.
        painter.drawImage(0, 0, colorize(bitmap.toImage(), QRgb(rgb)));
    }
    m_picture = picture;
    drawName();
    resize(m_picture.size());
    setPixmap(m_picture);
    // The mask comes from the picture's alpha, so the window takes the shape of the arrow and the
    // name box.
    setMask(m_picture.mask());
}

void ViewerClickPointer::drawName() {
    if (m_name.isEmpty())
        return;
    QPainter painter(&m_picture);
    painter.setBackgroundMode(Qt::OpaqueMode);
    // The box lies below y = 1, so it shows the end colour.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setColorAt(0, m_gradientStartColor);
    gradient.setColorAt(1, m_gradientEndColor);
    painter.setBrush(gradient);
    painter.setPen(m_frameColor);
    painter.drawRect(m_nameRect);

    painter.setBrush(Qt::NoBrush);
    // createFace resets the text rectangle from the layout before every drawName, so this widening
    // by 2 happens once per face.
    m_textRect.setRight(m_textRect.right() + 2);
    painter.setFont(nameFont());
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(m_textColor);
    // QRect edges are inclusive, hence the +1. A text rectangle from (4,37) to (106,51) becomes
    // 103 wide and 15 high.
    painter.drawText(QRectF(m_textRect.left(), m_textRect.top(),
                            m_textRect.right() - m_textRect.left() + 1,
                            m_textRect.bottom() - m_textRect.top() + 1),
                     m_name);
}

void ViewerClickPointer::animate() {
    // Steps run 0, 1, 2 and then back to 0: show, hide, show. Each show lasts 5000 ms at the last
    // place.
    const int step = m_blinkStep;
    m_blinkStep = step >= 2 ? 0 : step + 1;
    if (step == 1)
        hide();
    else
        emitShowUp(-1, -1, 5000);
}

void ViewerClickPointer::replaceColor(int from, int to) {
    QImage image = m_picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels are compared as whole 32-bit ARGB values, so an opaque colour must carry 0xFF
            // in its top byte to match.
            if (line[x] == QRgb(from))
                line[x] = QRgb(to);
        }
    }
    m_picture = QPixmap::fromImage(image);
}
