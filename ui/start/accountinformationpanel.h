#pragma once

#include "ui/shell/panel.h"

#include <QPointer>

class AccountInformationWidget;

// The panel of the account's sign-in data.
class AccountInformationPanel : public Panel {
    Q_OBJECT
public:
    AccountInformationPanel();
    ~AccountInformationPanel() override;

    PanelID getID() override { return PanelID::AccountInformation; }
    QString getToolbarTooltip() override { return QObject::tr("Account Information"); }
    QString getStyleName() override { return QStringLiteral("account_information"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return true; }
    IPanelWidget* getWidget() override;
    // The existing widget, or a new one under the main window's central widget.
    IPanelWidget* createWidget(QWidget* parent) override;
    // The widget's failed-sign-in state; nothing while there is no widget.
    void setShowErrorMessage(bool show);

private:
    QPointer<AccountInformationWidget> widget;
};
