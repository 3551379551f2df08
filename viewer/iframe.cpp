/*
 * Builds the viewer's frame with no extra window flags; zoom starts one to one.
 */
#include "viewer/iframe.h"

IFrame::IFrame(QWidget* parent) : QFrame(parent, Qt::WindowFlags()) {}
