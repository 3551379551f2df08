#pragma once

// How the controller reaches the main window's panels: looked up by id each time (never creating
// the main window), absent panels and widgets skipped. Operations are called typed, so a rename
// breaks the build; only a panel's page, which panels of several kinds take, is set by name, and a
// built panel that lacks it is logged once.
#include "ui/shell/mainwindow.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QMetaObject>
#include <QString>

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

// Whether the object offers the operation of that normalised signature. A null object offers
// nothing, silently; an object without it logs one warning per class and operation, the first
// time it is asked.
bool offers(const QObject* object, const char* signature);

// The panel's setWidgetState(state, show): typed for the join and start panels, by name for the
// others.
inline void setPageOf(const QSharedPointer<Panel>& panel, int state, bool show) {
    if (!panel)
        return;
    if (auto join = panel.objectCast<JoinSessionPanel>()) {
        join->setWidgetState(static_cast<JoinSessionPanel::WidgetState>(state), show);
        return;
    }
    if (auto start = panel.objectCast<StartSessionPanel>()) {
        start->setWidgetState(state, show);
        return;
    }
    if (offers(panel.data(), "setWidgetState(int,bool)"))
        QMetaObject::invokeMethod(panel.data(), "setWidgetState", Qt::DirectConnection,
                                  Q_ARG(int, state), Q_ARG(bool, show));
}

} // namespace veskpanels
