/*
 * Wraps the scheduler list as a main-window panel. It builds the list on the first request and
 * decides from permission and service state whether the panel is offered. When no account
 * information is stored, it redirects to the account panel before showing.
 */
#include "scheduler/schedulerpanel.h"

#include "config/permissions.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "ui/shell/mainwindow.h"

SchedulerPanel::SchedulerPanel() {
    initializeToolbarButton();
}

SchedulerPanel::~SchedulerPanel() = default;

bool SchedulerPanel::canShowInMainWindow() {
    // The panel is offered only with the scheduler permission and a service state other than 1 or
    // 2.
    const int state = SchedulerServices::state();
    return SchedulerServices::granted(Permissions::SCHEDULER) && state != 1 && state != 2;
}

bool SchedulerPanel::hasButton() const {
    // The const_cast is needed because canShowInMainWindow is not const.
    return const_cast<SchedulerPanel*>(this)->canShowInMainWindow();
}

IPanelWidget* SchedulerPanel::getWidget() {
    return list.data();
}

IPanelWidget* SchedulerPanel::createWidget(QWidget* parent) {
    // The list is built once. The QPointer turns null if the list is destroyed, and the next call
    // then builds a new one. Without a main window the list gets a null panel.
    if (!list) {
        QSharedPointer<Panel> self;
        if (MainWindow::exists())
            self = MainWindow::Instance()->getPanel(getID());
        list = new SchedulerSessionsList(self, parent);
    }
    return list.data();
}

bool SchedulerPanel::preshow() {
    // Returning false stops the panel from showing. The account panel is opened with this panel as
    // its callback, and this panel is hidden.
    if (SchedulerServices::accountInformationStored())
        return true;
    QSharedPointer<MainWindow> window =
        MainWindow::exists() ? MainWindow::Instance() : QSharedPointer<MainWindow>();
    QSharedPointer<Panel> account =
        window ? window->getPanel(PanelID::AccountInformation) : QSharedPointer<Panel>();
    if (account) {
        if (SchedulerServices::state() == 0)
            window->hideAllPanels();
        if (!account->isVisible())
            account->showPanel();
        account->setCallbackPanel(window->getPanel(getID()));
    }
    hidePanel();
    return false;
}

bool SchedulerPanel::containSession(const QString& key) const {
    // A missing list counts as having no such session.
    return list && list->findReservation(key) >= 0;
}
