#pragma once

class QWidget;

// The voice views' forms are laid out in design pixels and scaled once by the display factors of
// DPITools, each product cut to an integer on its own.
namespace voiceform {

enum class Scale { Whole, PositionOnly, SizeOnly };

// Scales the control's current (design) geometry.
void scale(QWidget* control, Scale how = Scale::Whole);
// Fixes the form's size to its design size scaled.
void fixSize(QWidget* form, int width, int height);

} // namespace voiceform
