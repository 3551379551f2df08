#include "ui/settings/settingspanel.h"

#include "ui/shell/mainwindow.h"

SettingsPanel::SettingsPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSettings"));
    initializeToolbarButton();
}

bool SettingsPanel::canShowInMainWindow() {
    // Only a question: asked by the tray's menu and the toolbar between a session's start and
    // the participant-list notice, a remembered answer would make the notice see no change and
    // leave the page open in the session.
    return currentState() == 0;
}

IPanelWidget* SettingsPanel::createWidget(QWidget* parent) {
    if (!widget) {
        QSharedPointer<Panel> self;
        if (MainWindow::exists())
            self = MainWindow::Instance()->getPanel(getID());
        widget = new SettingsWidget(self, parent);
    }
    updateGuiSettings();
    return widget.data();
}

void SettingsPanel::updateGuiSettings() {
    state = currentState();
    if (state == 0 && widget)
        widget->updateGuiSettings();
}

void SettingsPanel::onUpdateParticipantList() {
    setState(currentState());
}
