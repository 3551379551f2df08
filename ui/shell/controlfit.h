#pragma once

#include <QList>
#include <QPair>
#include <QRect>

#include <climits>

class QAbstractButton;
class QWidget;

// The buttons and choices of the fixed forms keep the place their form gives them while their
// text fits it, as the forms' labels do (`LabelFit`). A text wider than its place grows the
// control, at most across the room given to it (by default its form less a few pixels at each
// edge): a push button on both sides of its middle, a choice towards the end its text runs to,
// which a form mirrored right to left turns round. A text wider still is broken into lines that
// fit, and the control grows by the lines added; its form moves what stands below by as much. A
// text ended with "…" on purpose is left as it is, in the design place.
namespace ControlFit {

// The span across the form, in its coordinates, a control may grow into.
struct Room {
    int left = INT_MIN;
    int right = INT_MAX;
};

// The width the control needs to show its whole text on one line, in its style, beside any
// smallest width the style gives a button.
int neededWidth(const QAbstractButton& control);

// Fits the control's text, `designWidth` and `designHeight` being its size before any growth;
// the result is how much taller it got. Called again with a new text (a language change), it
// starts again from the design size.
int showTextWhole(QAbstractButton* control, int designWidth, int designHeight, Room room = {});

// A column of a form's controls, each with its design place, from top to bottom: each is put
// back in its place, moved down by what the choices (check and radio boxes) above it grew, and
// a choice's text is shown whole there. The result is how much the column grew.
int placeColumn(const QList<QPair<QWidget*, QRect>>& column);

} // namespace ControlFit
