#pragma once

// How the controller reaches the main window's panels: looked up by id each time (never creating
// the main window), absent panels and widgets skipped. Panels whose classes live in libraries above the controller's (the start page, the
// voice conference, the session information, the file transfer) are reached by the names of
// their operations, so that nothing happens while such a panel is not built.
#include "ui/shell/mainwindow.h"
#include "ui/start/joinsessionpanel.h"

#include <QMetaObject>

namespace veskpanels {

// The registered panel of that id and type, or null.
template <typename P = Panel> QSharedPointer<P> panelOf(Panel::PanelID id) {
    if (!MainWindow::exists())
        return {};
    return MainWindow::Instance()->getPanel(id).template objectCast<P>();
}

// The panel's built widget of that type, or null.
template <typename W = QWidget> W* widgetOf(const QSharedPointer<Panel>& panel) {
    return panel ? qobject_cast<W*>(panel->getWidget()) : nullptr;
}

// The widget of the panel of that id, of that type, or null.
template <typename W = QWidget> W* widgetOf(Panel::PanelID id) {
    return widgetOf<W>(panelOf(id));
}

// The panel's setWidgetState(state, show): typed for the join panel, by name for the others.
inline void setPageOf(const QSharedPointer<Panel>& panel, int state, bool show) {
    if (!panel)
        return;
    if (auto join = panel.objectCast<JoinSessionPanel>()) {
        join->setWidgetState(static_cast<JoinSessionPanel::WidgetState>(state), show);
        return;
    }
    if (panel->metaObject()->indexOfMethod("setWidgetState(int,bool)") >= 0)
        QMetaObject::invokeMethod(panel.data(), "setWidgetState", Qt::DirectConnection,
                                  Q_ARG(int, state), Q_ARG(bool, show));
}

// An operation of an object, called by its normalised signature when the object offers it.
inline bool callIfOffered(QObject* object, const char* signature, const char* name) {
    if (!object || object->metaObject()->indexOfMethod(signature) < 0)
        return false;
    return QMetaObject::invokeMethod(object, name, Qt::DirectConnection);
}

inline bool callIfOffered(QObject* object, const char* signature, const char* name, int argument) {
    if (!object || object->metaObject()->indexOfMethod(signature) < 0)
        return false;
    return QMetaObject::invokeMethod(object, name, Qt::DirectConnection, Q_ARG(int, argument));
}

} // namespace veskpanels
