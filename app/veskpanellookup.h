#pragma once
// Finding the main window's panels and their widgets from the controller's operations: each
// looks the panel up afresh and does nothing when the window, the panel or its widget is absent.

#include "ui/shell/mainwindow.h"

#include <QSharedPointer>

namespace panellookup {

// The registered panel of that id and type, or null; never creates the main window.
template <typename P> QSharedPointer<P> find(Panel::PanelID id) {
    if (!MainWindow::exists())
        return {};
    return MainWindow::Instance()->getPanel(id).template objectCast<P>();
}

// The panel's built widget of that type, or null.
template <typename W> W* widgetOf(const QSharedPointer<Panel>& panel) {
    return panel ? qobject_cast<W*>(panel->getWidget()) : nullptr;
}

} // namespace panellookup
