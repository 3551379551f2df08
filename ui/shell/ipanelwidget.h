#pragma once

#include <QString>
#include <QWidget>

// Base of every panel widget of the main window; built hidden.
class IPanelWidget : public QWidget {
    Q_OBJECT
public:
    explicit IPanelWidget(QWidget* parent);
    ~IPanelWidget() override;

    // The settings key of the widget's help-balloon switch; empty when it has none.
    virtual QString getBalloonConfigItem() { return QString(); }
};
