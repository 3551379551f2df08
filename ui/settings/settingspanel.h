#pragma once

#include "ui/settings/settingswidget.h"
#include "ui/settings/statesettingspanel.h"

#include <QPointer>

// The application settings panel (id 5): offered, in the main window and the tray menu alike,
// only while no session runs; an open page closes when a session begins.
class SettingsPanel : public StateSettingsPanel {
    Q_OBJECT
public:
    SettingsPanel();
    PanelID getID() override { return PanelID::Settings; }
    QString getToolbarTooltip() override { return tr("Settings"); }
    // True only without a session.
    bool canShowInMainWindow() override;
    IPanelWidget* getWidget() override { return widget.data(); }
    // Builds the page on first use; reloads it from the settings every time.
    IPanelWidget* createWidget(QWidget* parent) override;
    // A state other than the remembered one closes the page, and so does any session.
    void onUpdateParticipantList() override;

    void updateGuiSettings() override;

private:
    QPointer<SettingsWidget> widget;
};
