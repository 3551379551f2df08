#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

// The widget of the company-logo panel.
class CompanyLogoWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit CompanyLogoWidget(QWidget* parent);

public slots:
    // A new logo picture was downloaded.
    void onCompanyLogoReady();
};

// The panel that shows the account's company logo.
class CompanyLogoPanel : public Panel {
    Q_OBJECT
public:
    PanelID getID() override { return PanelID::CompanyLogo; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;

private:
    QPointer<CompanyLogoWidget> widget;
};
