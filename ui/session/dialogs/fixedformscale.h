#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

// The session dialogs' forms are laid out in design pixels without layouts and scaled once by
// the display factors: the dialog gets its current size scaled as its fixed size, and each of
// `widgets` its geometry scaled, every product cut to an integer towards zero on its own.
void scaleFixedForm(QWidget* form, const QList<QWidget*>& widgets);

// A new child of `parent` named `name` at its design geometry.
template <typename Widget>
Widget* placeNew(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}
