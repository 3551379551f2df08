#pragma once

#include <QFrame>
#include <QPixmap>
#include <QRgb>

#include <array>

class HighlightToolbar;

// The whiteboard toolbar's two pickers: top-level frames without parent, owned by the toolbar,
// which positions, shows and activates them. A press hands the choice to the toolbar and closes
// the picker; so does losing activation. GUI thread.

// The window flags the toolbar's pop-ups share.
constexpr Qt::WindowFlags WHITEBOARD_POPUP_FLAGS = Qt::SubWindow | Qt::FramelessWindowHint |
                                                   Qt::WindowSystemMenuHint |
                                                   Qt::WindowStaysOnTopHint;

// The drawing colours, six rows of six, row-major. Cell 0 stands for the erasing (transparent)
// colour; its grey only tints the hatch.
extern const std::array<QRgb, 36> g_paletteArray;

// A 6 x 6 palette with a 16-pixel pitch.
class ColorWindow : public QFrame {
public:
    static constexpr int SIDE = 96;
    static constexpr int PITCH = 16;
    static constexpr int CELL = 13;

    ColorWindow(HighlightToolbar* toolbar, QWidget* parent);

    // The colour a left press at the window-local point chooses.
    QColor colorAt(const QPoint& p) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    std::array<QRgb, 36> palette;
    HighlightToolbar* toolbar;
};

// A column of five line samples: the widths 1, 6, 11, 16 and 21.
class PenWidthWindow : public QFrame {
public:
    static constexpr int WIDTH = 31;
    static constexpr int HEIGHT = 155;
    static constexpr int PITCH = 31;

    PenWidthWindow(HighlightToolbar* toolbar, QWidget* parent);

    // The width a press at window-local height y chooses.
    static int widthAt(int y) { return 5 * (y / PITCH) + 1; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    HighlightToolbar* toolbar;
    // btn_width_1.png to btn_width_5.png, loaded once.
    std::array<QPixmap, 5> samples;
};
