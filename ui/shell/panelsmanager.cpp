#include "ui/shell/panelsmanager.h"

#include "ui/shell/panel.h"

void PanelsManager::registerPanel(const QSharedPointer<Panel>& panel) {
    if (panel && !panels.contains(panel))
        panels.append(panel);
}

void PanelsManager::notifyPanelsProfileListChanged() {
    // A copy: a panel may register another one while it is told.
    const QList<QSharedPointer<Panel>> told = panels;
    for (const QSharedPointer<Panel>& panel : told)
        panel->onProfileListChanged();
}
