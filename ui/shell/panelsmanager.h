#pragma once

#include <QList>
#include <QSharedPointer>

class Panel;

// The main window's registered panels, in the order of registration, and the notices every
// panel receives. Used on the GUI thread.
class PanelsManager {
public:
    void registerPanel(const QSharedPointer<Panel>& panel);
    const QList<QSharedPointer<Panel>>& getPanels() const { return panels; }

    // onProfileListChanged() of every panel, in the order of registration.
    void notifyPanelsProfileListChanged();

private:
    QList<QSharedPointer<Panel>> panels;
};
