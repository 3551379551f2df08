/*
 * Helpers shared by the voice forms: they scale designed geometry by the DPI factors, fix a form's
 * size, set up a confirmation dialog, and set group titles again.
 */
#include "voice/ui/voiceform.h"

#include "ui/shell/dpitools.h"
#include "ui/shell/tools.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <QWidget>

namespace voiceform {

// Example with factors 1.5 and 1.25: a design of (10, 20, 100, 30) becomes (15, 25, 150, 37),
// because int() truncates 37.5 to 37. PositionOnly gives (15, 25, 100, 30); SizeOnly keeps the
// position.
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

// The help button is dropped and the window is kept on top. Yes accepts, No rejects, and the
// dialog is centred at its fixed, scaled size.
void setUpConfirmation(QDialog* dialog, int width, int height, QLabel* message, QPushButton* yes,
                       QPushButton* no) {
    fixSize(dialog, width, height);
    for (QWidget* control : {static_cast<QWidget*>(message), static_cast<QWidget*>(yes),
                             static_cast<QWidget*>(no)})
        scale(control);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    Tools::centerWidget(dialog, true, true);
}

// Sets each group box's title again through Tools::setGroupTitle. It runs after retranslateUi, so
// the translated titles pass through it.
void fitGroupTitles(QWidget* form) {
    for (QGroupBox* group : form->findChildren<QGroupBox*>())
        Tools::setGroupTitle(group, group->title());
}

} // namespace voiceform
