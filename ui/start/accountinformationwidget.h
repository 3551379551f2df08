#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QSharedPointer>

class Panel;

// The account panel's form: the account's user name, password and display name.
class AccountInformationWidget : public IPanelWidget {
    Q_OBJECT
public:
    AccountInformationWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~AccountInformationWidget() override;

    // The failed-sign-in state: set when the account's profiles could not be loaded with the
    // credentials just saved, so that the next layout update shows the failure line and puts the
    // stored account back.
    void setShowErrorMessage(bool show) { showError = show; }
    bool isShowErrorMessage() const { return showError; }
    PanelTitle* getWidgetTitle() override { return nullptr; }

private:
    QSharedPointer<Panel> ownPanel;
    bool showError = false;
};
