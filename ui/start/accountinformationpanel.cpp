/*
 * Builds the account panel's widget on first request and passes the failed-sign-in flag to it only
 * while one exists.
 */
#include "ui/start/accountinformationpanel.h"

#include "ui/shell/mainwindow.h"
#include "ui/start/accountinformationwidget.h"

AccountInformationPanel::AccountInformationPanel() {
    initializeToolbarButton();
}

AccountInformationPanel::~AccountInformationPanel() = default;

IPanelWidget* AccountInformationPanel::getWidget() {
    return widget.data();
}

IPanelWidget* AccountInformationPanel::createWidget(QWidget*) {
    // The QPointer becomes null once the widget is destroyed, so a later call builds a fresh one;
    // the parent argument is not used.
    if (!widget) {
        QSharedPointer<MainWindow> window = MainWindow::Instance();
        widget = new AccountInformationWidget(window->getPanel(getID()), window->centralWidget());
    }
    return widget.data();
}

void AccountInformationPanel::setShowErrorMessage(bool show) {
    if (widget)
        widget->setShowErrorMessage(show);
}
