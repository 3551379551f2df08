#pragma once

#include <QRect>

class QWidget;

// The panels' and dialogs' forms are laid out in design pixels and scaled once by the display factors:
// each product cut to an integer towards zero on its own.
class FormScale {
public:
    // The current factors of DPITools.
    FormScale();
    FormScale(double width, double height) : w(width), h(height) {}

    int x(int design) const { return int(design * w); }
    int y(int design) const { return int(design * h); }
    QRect rect(int x, int y, int width, int height) const;
    // Gives the child its design geometry scaled.
    void place(QWidget* child, int x, int y, int width, int height) const;
    // A title bar keeps its position and is scaled in size only.
    void placeTitle(QWidget* title, int width, int height) const;

private:
    double w;
    double h;
};
