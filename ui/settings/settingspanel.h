#pragma once

#include "ui/settings/settingswidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

// The application settings panel (id 5): offered, in the main window and the tray menu alike,
// only while no session runs; an open page closes when a session begins.
class SettingsPanel : public Panel {
    Q_OBJECT
public:
    SettingsPanel();
    PanelID getID() override { return PanelID::Settings; }
    QString getToolbarTooltip() override { return tr("Settings"); }
    QString getStyleName() override { return QStringLiteral("settings"); }
    // True only without a session.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override { return widget.data(); }
    // Builds the page on first use; reloads it from the settings every time.
    IPanelWidget* createWidget(QWidget* parent) override;
    // A state other than the remembered one closes the page, and so does any session.
    void onUpdateParticipantList() override;
    // Reloads the page; outside state 0 hides the panel and refuses.
    bool preshow() override;

    void updateGuiSettings();
    void setState(int state);

private:
    static int currentState();

    int state = 0;
    QPointer<SettingsWidget> widget;
};
