#pragma once

// How the controller reaches the main window's panels: looked up by id each time, absent panels
// skipped. Panels whose classes live in libraries above the controller's (the start page, the
// voice conference, the session information, the file transfer) are reached by the names of
// their operations, so that nothing happens while such a panel is not built.
#include "ui/shell/mainwindow.h"
#include "ui/start/joinsessionpanel.h"

#include <QMetaObject>

namespace veskpanels {

inline QSharedPointer<Panel> panelOf(Panel::PanelID id) {
    return MainWindow::Instance()->getPanel(id);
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

// The widget of a panel, null when the panel or its widget does not exist.
inline QObject* widgetOf(Panel::PanelID id) {
    QSharedPointer<Panel> panel = panelOf(id);
    return panel ? panel->getWidget() : nullptr;
}

} // namespace veskpanels
