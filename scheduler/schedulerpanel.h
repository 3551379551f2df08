#pragma once

#include "ui/shell/panel.h"

#include <QPointer>

class SchedulerSessionsList;

// Panel 10: the account's scheduled sessions. Offered while the account has the feature
// "scheduler" and no session runs; without stored account information it sends the user to the
// account panel first.
class SchedulerPanel : public Panel {
    Q_OBJECT
public:
    SchedulerPanel();
    ~SchedulerPanel() override;

    PanelID getID() override { return PanelID::Scheduler; }
    QString getToolbarTooltip() override { return QObject::tr("Scheduler"); }
    QString getStyleName() override { return QStringLiteral("scheduler"); }
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override;
    // The existing list, or a new one under the main window's central widget.
    IPanelWidget* createWidget(QWidget* parent) override;
    bool preshow() override;
    bool hasButton() const override;
    // Whether the list exists and has a row with that key.
    bool containSession(const QString& key) const;
    SchedulerSessionsList* sessionsList() const { return list.data(); }

private:
    QPointer<SchedulerSessionsList> list;
};
