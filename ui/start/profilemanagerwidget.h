#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QSharedPointer>

class ConfigurationManager;
class Panel;
class QListWidget;

// The profile editor: the list of the account's profiles.
class ProfileManagerWidget : public IPanelWidget {
    Q_OBJECT
public:
    // The settings store whose profile list the widget shows.
    ProfileManagerWidget(QSharedPointer<Panel> panel, ConfigurationManager& configuration,
                         QWidget* parent);
    ~ProfileManagerWidget() override;

    // Rebuilds the list from the store's profiles, sorted ascending by name with the standard
    // profile first; each entry carries the profile's id (Qt::UserRole).
    void updateProfileList();
    QListWidget* profileList() const { return m_Profiles; }
    PanelTitle* getWidgetTitle() override { return nullptr; }

private:
    QSharedPointer<Panel> m_panel;
    ConfigurationManager& configuration;
    QListWidget* m_Profiles;
};
