#pragma once

#include <QList>

class QWidget;

// The session dialogs' forms are laid out in design pixels without layouts and scaled once by
// the display factors: the dialog gets its current size scaled as its fixed size, and each of
// `widgets` its geometry scaled, every product cut to an integer towards zero on its own.
void scaleFixedForm(QWidget* form, const QList<QWidget*>& widgets);
