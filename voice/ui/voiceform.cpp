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
    // Fixed-size controls would keep their design size against setGeometry.
    if (size && control->minimumSize() == control->maximumSize())
        control->setFixedSize(width, height);
    control->setGeometry(x, y, width, height);
}

void fixSize(QWidget* form, int width, int height) {
    form->setFixedSize(int(width * DPITools::getWScaleFactorDPI()),
                       int(height * DPITools::getHScaleFactorDPI()));
}

} // namespace voiceform
