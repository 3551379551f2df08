#include "voice/ui/voiceform.h"

#include "ui/shell/dpitools.h"

#include <QWidget>

namespace voiceform {

void scale(QWidget* control, Scale how) {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    const QRect design = control->geometry();
    const bool position = how != Scale::SizeOnly;
    const bool size = how != Scale::PositionOnly;
    const int x = position ? int(design.x() * w) : design.x();
    const int y = position ? int(design.y() * h) : design.y();
    const int width = size ? int(design.width() * w) : design.width();
    const int height = size ? int(design.height() * h) : design.height();
    // A control fixed in a direction would keep its design size there against setGeometry.
    if (size && control->minimumWidth() == control->maximumWidth())
        control->setFixedWidth(width);
    if (size && control->minimumHeight() == control->maximumHeight())
        control->setFixedHeight(height);
    control->setGeometry(x, y, width, height);
}

void fixSize(QWidget* form, int width, int height) {
    form->setFixedSize(int(width * DPITools::getWScaleFactorDPI()),
                       int(height * DPITools::getHScaleFactorDPI()));
}

} // namespace voiceform
