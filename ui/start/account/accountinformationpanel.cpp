/*
 * Panel for the account's sign-in data. It makes its AccountInformationWidget lazily, once, under
 * the main window's central widget, and passes the error state and callback panel to it only while
 * the widget exists. The QPointer turns null when the widget is destroyed, so the getters then
 * return null and the next createWidget makes a new one.
 */
#include "ui/start/account/accountinformationpanel.h"

#include "ui/shell/mainwindow.h"
#include "ui/start/account/accountinformationwidget.h"
#include "ui/start/startpanelshost.h"

AccountInformationPanel::AccountInformationPanel() {
    initializeToolbarButton();
}

AccountInformationPanel::~AccountInformationPanel() = default;

IPanelWidget* AccountInformationPanel::getWidget() {
    return widget.data();
}

IPanelWidget* AccountInformationPanel::createWidget(QWidget*) {
    if (!widget) {
        QSharedPointer<MainWindow> window = MainWindow::Instance();
        // The parent argument is ignored. The widget is given the main window's registered panel
        // for this ID, so its title buttons reach that panel.
        widget = new AccountInformationWidget(window->getPanel(getID()), window->centralWidget());
    }
    return widget.data();
}

void AccountInformationPanel::setShowErrorMessage(bool show) {
    if (widget)
        widget->setShowErrorMessage(show);
}

bool AccountInformationPanel::canShowInMainWindow() {
    return StartPanelsHost::currentApplicationState() == 0;
}

void AccountInformationPanel::setCallbackPanel(QSharedPointer<Panel> panel) {
    if (widget)
        widget->setCallbackPanel(std::move(panel));
}

AccountInformationWidget* AccountInformationPanel::accountWidget() const {
    return widget.data();
}
