/*
 * Shows a ConfigurationManager's profiles in one list widget. The constructor leaves the list
 * empty; updateProfileList fills it.
 */
#include "ui/start/profilemanagerwidget.h"

#include "config/configurationmanager.h"
#include "ui/shell/panel.h"

#include <QListWidget>
#include <QVBoxLayout>

ProfileManagerWidget::ProfileManagerWidget(QSharedPointer<Panel> panel,
                                           ConfigurationManager& configuration, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), configuration(configuration),
      m_Profiles(new QListWidget(this)) {
    m_Profiles->setObjectName(QStringLiteral("m_Profiles"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Profiles);
}

ProfileManagerWidget::~ProfileManagerWidget() = default;

void ProfileManagerWidget::updateProfileList() {
    QList<QSharedPointer<Profile>> profiles = configuration.getProfileList();
    Profile::sortProfiles(profiles, true);
    // Clearing first keeps repeated calls from adding duplicate rows; the id under Qt::UserRole
    // maps a chosen row back to its profile.
    m_Profiles->clear();
    for (const QSharedPointer<Profile>& profile : profiles) {
        auto* item = new QListWidgetItem(profile->getName(), m_Profiles);
        item->setData(Qt::UserRole, profile->getID());
    }
}
