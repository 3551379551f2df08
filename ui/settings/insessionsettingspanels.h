#pragma once

#include "ui/settings/sessionsettingsviewerwidget.h"
#include "ui/settings/sessionsettingswidget.h"
#include "ui/settings/statesettingspanel.h"

#include <QPointer>

// What the two in-session settings panels share: they are offered while a session runs, to the
// participant of one role each; a change of the application state closes an open one at the
// next participant-list notice.
class InSessionSettingsPanel : public StateSettingsPanel {
    Q_OBJECT
public:
    QString getToolbarTooltip() override { return QObject::tr("Settings"); }
    // True in a session of this panel's role.
    bool canShowInMainWindow() override;
    // A state other than the remembered one closes the panel; then it reloads.
    void onUpdateParticipantList() override;

protected:
    // This participant's role is this panel's: it created the session, or joined it.
    virtual bool hasRole() const = 0;
};

// The presenter's in-session settings (panel 17): for the participant who created the session,
// whether presenting or viewing after handing the presenter role on.
class SessionSettingsPanel : public InSessionSettingsPanel {
    Q_OBJECT
public:
    SessionSettingsPanel();
    PanelID getID() override { return PanelID::SessionSettings; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    void updateGuiSettings() override;

protected:
    bool hasRole() const override;

private:
    QPointer<SessionSettingsWidget> widget;
};

// The viewer's in-session settings (panel 16): for a participant who joined the session, also
// after the presenter role passed to it.
class SettingsPanelViewer : public InSessionSettingsPanel {
    Q_OBJECT
public:
    SettingsPanelViewer();
    PanelID getID() override { return PanelID::ViewerSettings; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    void updateGuiSettings() override;

protected:
    bool hasRole() const override;

private:
    QPointer<SessionSettingsViewerWidget> widget;
};
