/*
 * Scales design-pixel geometry by the display factors captured at construction, applied to a child
 * as a whole or to a title bar's size only.
 */
#include "ui/shell/formscale.h"

#include "ui/shell/dpitools.h"

#include <QWidget>

FormScale::FormScale() : w(DPITools::getWScaleFactorDPI()), h(DPITools::getHScaleFactorDPI()) {}

QRect FormScale::rect(int left, int top, int width, int height) const {
    // Each value is truncated on its own, so at 1.5 a width of 101 gives 151.
    return QRect(x(left), y(top), x(width), y(height));
}

void FormScale::place(QWidget* child, int left, int top, int width, int height) const {
    child->setGeometry(rect(left, top, width, height));
}

void FormScale::placeTitle(QWidget* title, int width, int height) const {
    title->setGeometry(QRect(title->pos(), QSize(x(width), y(height))));
}
