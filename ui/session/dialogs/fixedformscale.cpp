/*
 * Scales a design-pixel form and its listed children by the display's horizontal and vertical
 * factors.
 */
#include "ui/session/dialogs/fixedformscale.h"

#include "ui/shell/dpitools.h"

#include <QWidget>

void scaleFixedForm(QWidget* form, const QList<QWidget*>& widgets) {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    // A second call would scale the already scaled size again.
    form->setFixedHeight(int(form->height() * h));
    form->setFixedWidth(int(form->width() * w));
    for (QWidget* widget : widgets) {
        const QRect r = widget->geometry();
        widget->setGeometry(int(widget->x() * w), int(widget->y() * h), int(r.width() * w),
                            int(r.height() * h));
    }
}
