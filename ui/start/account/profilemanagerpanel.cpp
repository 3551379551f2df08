/*
 * Holds the profile manager panel's widget, made on demand by createWidget and refreshed on each
 * profile-list notice.
 */
#include "ui/start/account/profilemanagerpanel.h"

#include "ui/shell/mainwindow.h"
#include "ui/start/account/profilemanagerwidget.h"

ProfileManagerPanel::ProfileManagerPanel() {
    initializeToolbarButton();
}

ProfileManagerPanel::~ProfileManagerPanel() = default;

IPanelWidget* ProfileManagerPanel::getWidget() {
    return widget.data();
}

IPanelWidget* ProfileManagerPanel::createWidget(QWidget*) {
    // widget is a QPointer, so after the widget is destroyed it reads null and the next call
    // builds a new one; the parent argument is not used.
    if (!widget) {
        ConfigurationManager* store = MainWindow::settingsStore();
        if (!store)
            return nullptr;
        QSharedPointer<MainWindow> window = MainWindow::Instance();
        widget =
            new ProfileManagerWidget(window->getPanel(getID()), *store, window->centralWidget());
    }
    return widget.data();
}

void ProfileManagerPanel::onProfileListChanged() {
    if (widget)
        widget->updateProfileList();
}

ProfileManagerWidget* ProfileManagerPanel::managerWidget() const {
    return widget.data();
}
