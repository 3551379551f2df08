#pragma once

#include <QList>

class QWidget;

// The forms that place their controls at fixed coordinates, as the program's panels and dialogs
// do: what the filters that adapt them to a language (direction, text length) share.
namespace fixedforms {

// The children the form places itself, at fixed coordinates.
QList<QWidget*> placedChildren(const QWidget* form);

// Qt's own composite controls place their parts themselves, already in the right direction; so does
// a scroll area with the viewport's content.
bool placesItsOwnChildren(const QWidget* form);

// Whether the children of a form currently stand mirrored (right to left), and across which width.
extern const char* const kMirrored;
extern const char* const kMirroredWidth;

} // namespace fixedforms
