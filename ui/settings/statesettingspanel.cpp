#include "ui/settings/statesettingspanel.h"

#include "ui/settings/settingswidget.h"

int StateSettingsPanel::currentState() {
    const SettingsServices& services = SettingsWidget::services();
    return services.applicationState ? services.applicationState() : 0;
}

bool StateSettingsPanel::preshow() {
    updateGuiSettings();
    if (canShowInMainWindow())
        return true;
    hidePanel();
    return false;
}

void StateSettingsPanel::setState(int newState) {
    const bool changed = newState != state;
    state = newState;
    if (changed)
        hidePanel();
    // Whatever state was remembered, the page never stays open where the panel is no longer
    // offered: the settings page in a session, an in-session page after its session or role.
    closeWhenNoLongerOffered();
}
