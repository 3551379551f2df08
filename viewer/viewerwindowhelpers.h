#pragma once

#include <QWidget>

// The few desktop behaviours the viewer window and its header ask of the platform's window
// helpers, in one place.
namespace viewerwindow {

// Keeps the window on the desktop the user is on.
void setCollectionBehaviorActiveSpace(WId window, bool floating);
// How far below the screen's top edge the full-screen header hangs: the height of a menu bar that
// stays above full-screen windows of an application with a menu bar. There is none here.
int headerTopOffset(QWidget* parent);

} // namespace viewerwindow
