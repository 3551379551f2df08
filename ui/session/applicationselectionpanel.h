#pragma once

#include "ui/session/pausecover.h"

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPixmap>
#include <QPointer>

class QLabel;

// The presenter's choice of what is shared, with the live preview of the shared picture.
class ApplicationSelectionWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit ApplicationSelectionWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return title; }

    // A new preview picture; uncovered until the next pause answer.
    void setPreview(const QPixmap& picture);
    QPixmap preview() const { return view->preview(); }
    bool isPauseCovered() const { return view->isPauseCovered(); }

    // GUI thread: a pause answer went to a viewer. The preview gets the pause cover once.
    void onPauseResponseSent();

private:
    PanelTitle* title;
    PausablePreview* view;
};

class ApplicationSelectionPanel : public Panel {
    Q_OBJECT
public:
    ApplicationSelectionPanel();
    PanelID getID() override { return PanelID::ApplicationSelection; }
    QString getToolbarTooltip() override { return tr("Application selection"); }
    QString getStyleName() override { return QStringLiteral("application_selection"); }
    // Offered while a session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;

private:
    QPointer<ApplicationSelectionWidget> widget;
};
