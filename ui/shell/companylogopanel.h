#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

class QLabel;

// The widget of the company-logo panel: the account's logo picture, without a title bar.
class CompanyLogoWidget : public IPanelWidget {
    Q_OBJECT
public:
    // The height of the logo strip before the scale factor.
    static constexpr int LOGO_HEIGHT = 60;

    explicit CompanyLogoWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return nullptr; }
    // Whether a picture is shown.
    bool hasLogo() const;

public slots:
    // The logo file named by "PFN_COMPANY_LOGO" is in place: shows it and its panel; a missing or
    // unreadable file shows nothing.
    void onCompanyLogoReady();
    // A logo received from the organizer: shown like the file's, then the panel.
    void showLogo(const QImage& logo);

private:
    QLabel* picture;
};

// The panel that shows the account's company logo. It has no toolbar button or tray entry; it
// shows when a logo arrives.
class CompanyLogoPanel : public Panel {
    Q_OBJECT
public:
    CompanyLogoPanel();
    PanelID getID() override { return PanelID::CompanyLogo; }
    QString getToolbarTooltip() override { return QString(); }
    QString getStyleName() override { return QStringLiteral("company_logo"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;

private:
    QPointer<CompanyLogoWidget> widget;
};
