#pragma once

#include "ui/shell/panel.h"

// What the settings panels share: each remembers the application state (0 no session, 1
// presenting, 2 viewing) it last saw, reloads its page whenever it is shown, and closes an open
// page when the state changes or the panel is no longer offered.
class StateSettingsPanel : public Panel {
    Q_OBJECT
public:
    QString getStyleName() override { return QStringLiteral("settings"); }
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    // Reloads the page; where the panel is not offered now, hides it and refuses.
    bool preshow() override;

    // Reloads the page from the settings, and remembers the state it was reloaded in.
    virtual void updateGuiSettings() = 0;
    // A state other than the remembered one closes the panel.
    void setState(int state);

protected:
    // The application state now, as the settings services report it (0 without them).
    static int currentState();

    int state = 0;
};
