#pragma once

#include "ui/shell/panel.h"

#include <QPointer>

class ProfileManagerWidget;

// The panel of the profile manager; its list follows every profile-list notice.
class ProfileManagerPanel : public Panel {
    Q_OBJECT
public:
    ProfileManagerPanel();
    ~ProfileManagerPanel() override;

    PanelID getID() override { return PanelID::ProfileManager; }
    QString getToolbarTooltip() override { return QObject::tr("Profile Manager"); }
    QString getStyleName() override { return QStringLiteral("profile_manager"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return true; }
    IPanelWidget* getWidget() override;
    // The existing widget, or a new one under the main window's central widget, on the main
    // window's settings store.
    IPanelWidget* createWidget(QWidget* parent) override;
    void onProfileListChanged() override;
    ProfileManagerWidget* managerWidget() const;

private:
    QPointer<ProfileManagerWidget> widget;
};
