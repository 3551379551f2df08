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
    // Only while no session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override;
    // The existing widget, or a new one under the main window's central widget.
    IPanelWidget* createWidget(QWidget* parent) override;
    // The panel the widget shows after a successful save; nothing while there is no widget.
    void setCallbackPanel(QSharedPointer<Panel> panel) override;
    AccountInformationWidget* accountWidget() const;
    // The widget's failed-sign-in state; nothing while there is no widget.
    void setShowErrorMessage(bool show);

private:
    QPointer<AccountInformationWidget> widget;
};
