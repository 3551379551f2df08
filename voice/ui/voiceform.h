#pragma once

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// The voice views' forms are laid out in design pixels and scaled once by the display factors of
// DPITools, each product cut to an integer on its own.
namespace voiceform {

enum class Scale { Whole, PositionOnly, SizeOnly };

// Scales the control's current (design) geometry.
void scale(QWidget* control, Scale how = Scale::Whole);
// Fixes the form's size to its design size scaled.
void fixSize(QWidget* form, int width, int height);

// The form's group boxes' titles, as its form's texts just set them, ended with "…" where they
// are longer than the room their frames leave, as every form's group titles are.
void fitGroupTitles(QWidget* form);

// A yes-or-no confirmation of the voice views, built from its form: scaled to its design size,
// "Yes" accepting and "No" rejecting, without the context-help button, centred on the primary
// screen and kept on top.
void setUpConfirmation(QDialog* dialog, int width, int height, QLabel* message, QPushButton* yes,
                       QPushButton* no);

} // namespace voiceform
