/*
 * Paints the two pop-up pickers and turns a press in them into a colour or a pen width for the
 * toolbar. Both pickers share one window setup and one near-opaque white ground. Each turns a
 * press position into a choice by dividing it by its pitch, hands the choice to the toolbar when
 * one is set, and hides itself. A picker also hides once it is no longer the active window.
 */
#include "whiteboard/ui/pickers.h"

#include "platform/windowhelpers.h"
#include "whiteboard/ui/highlighttoolbar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

const std::array<QRgb, 36> g_paletteArray = {
    0xFFA0A0A0, 0xFFC0B2FF, 0xFFB2CFFF, 0xFF74FF66, 0xFFFFCCCC, 0xFFFFF799,
    0xFFFFFFFF, 0xFF8E6DAD, 0xFF003B99, 0xFF10B200, 0xFFFF0000, 0xFFFFD800,
    0xFFEBEBEB, 0xFF662D91, 0xFF00FF00, 0xFF0B8000, 0xFF9E0B0F, 0xFFABA000,
    0xFFC2C2C2, 0xFFF49AC1, 0xFF7DDAFF, 0xFFC4DF9B, 0xFFFFA98F, 0xFFFDC689,
    0xFF949494, 0xFFEC008C, 0xFF00AEEF, 0xFF8DC63F, 0xFFDC8286, 0xFFF7941D,
    0xFF030303, 0xFF7B0046, 0xFF0076A3, 0xFF598527, 0xFFAF474C, 0xFF8C6239,
};

namespace {

// The background is translucent so the ground painted at 0.99 opacity shows as drawn. The fixed
// size keeps every press inside the grid that colorAt and widthAt divide up.
void setUpPicker(QFrame& picker, QSize size) {
    picker.setAttribute(Qt::WA_TranslucentBackground);
    picker.setWindowFlags(WHITEBOARD_POPUP_FLAGS);
    picker.setFixedSize(size);
    platform::set_mac_CollectionBehaviorActiveSpace(picker.winId(), false);
}

// The white ground, just short of opaque as the pop-ups are.
void paintGround(QPainter& p, const QRect& exposed) {
    p.save();
    p.setOpacity(0.99);
    p.fillRect(exposed, Qt::white);
    p.restore();
}

} // namespace

ColorWindow::ColorWindow(HighlightToolbar* toolbar, QWidget* parent)
    : QFrame(parent), palette(g_paletteArray), toolbar(toolbar) {
    setObjectName(QStringLiteral("m_colorWindow"));
    setUpPicker(*this, QSize(SIDE, SIDE));
}

// Each 16-pixel pitch holds a 13-pixel cell and a gap, so a press in the gap picks the cell to its
// left or above. For example, (40, 20) gives row 1, column 2, which is entry 8. Within the
// 96-pixel window, row and column stay between 0 and 5.
QColor ColorWindow::colorAt(const QPoint& p) const {
    const int row = p.y() / PITCH;
    const int column = p.x() / PITCH;
    if (row == 0 && column == 0)
        return QColor(Qt::transparent);
    QColor colour = QColor::fromRgb(palette[static_cast<size_t>(row * 6 + column)]);
    colour.setAlpha(255);
    return colour;
}

// Any press closes the picker, but only a left press inside it chooses a colour.
void ColorWindow::mousePressEvent(QMouseEvent* e) {
    if (rect().contains(e->pos()) && e->button() == Qt::LeftButton && toolbar)
        toolbar->newChosenColor(colorAt(e->pos()));
    hide();
    QWidget::mousePressEvent(e);
}

void ColorWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    paintGround(p, e->rect());
    p.setPen(QPen(Qt::black, 1));
    // Cell 0 is hatched in its grey rather than filled, which marks the erasing colour. The other
    // cells are solid squares placed at 1 plus 16 per step.
    p.setBrush(QBrush(QColor::fromRgb(palette[0]), Qt::Dense6Pattern));
    p.drawRect(1, 1, CELL, CELL);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            if (row == 0 && column == 0)
                continue;
            p.setBrush(QColor::fromRgb(palette[static_cast<size_t>(row * 6 + column)]));
            p.drawRect(1 + PITCH * column, 1 + PITCH * row, CELL, CELL);
        }
}

void ColorWindow::changeEvent(QEvent* e) {
    // Any change event that arrives while the picker is not the active window closes it, so
    // clicking elsewhere dismisses it.
    if (!isActiveWindow())
        hide();
    QFrame::changeEvent(e);
}

PenWidthWindow::PenWidthWindow(HighlightToolbar* toolbar, QWidget* parent)
    : QFrame(parent), toolbar(toolbar) {
    setObjectName(QStringLiteral("m_penWidthWindow"));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = QPixmap(QStringLiteral(":/images/whiteboard/btn_width_%1.png").arg(i + 1));
    setUpPicker(*this, QSize(WIDTH, HEIGHT));
}

void PenWidthWindow::mousePressEvent(QMouseEvent* e) {
    // A press inside chooses a width: y / 31 picks sample 0 to 4, and widthAt turns y = 70 into
    // 11. That press is consumed here, while a press outside only closes the picker.
    if (rect().contains(e->pos())) {
        if (toolbar)
            toolbar->newChosenWidth(widthAt(e->pos().y()));
        hide();
        return;
    }
    hide();
    QWidget::mousePressEvent(e);
}

void PenWidthWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    paintGround(p, e->rect());
    for (size_t i = 0; i < samples.size(); ++i)
        p.drawPixmap(0, static_cast<int>(i) * PITCH, samples[i]);
}

void PenWidthWindow::changeEvent(QEvent* e) {
    if (!isActiveWindow())
        hide();
    QFrame::changeEvent(e);
}
