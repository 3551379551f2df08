#include "ui/settings/settingspanel.h"

#include "ui/shell/mainwindow.h"

SettingsPanel::SettingsPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSettings"));
    initializeToolbarButton();
}

int SettingsPanel::currentState() {
    const SettingsServices& services = SettingsWidget::services();
    return services.applicationState ? services.applicationState() : 0;
}

bool SettingsPanel::canShowInMainWindow() {
    state = currentState();
    return state == 0;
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

bool SettingsPanel::preshow() {
    updateGuiSettings();
    if (canShowInMainWindow())
        return true;
    hidePanel();
    return false;
}

void SettingsPanel::onUpdateParticipantList() {
    setState(currentState());
}

void SettingsPanel::setState(int newState) {
    if (newState == state)
        return;
    hidePanel();
    state = newState;
}
