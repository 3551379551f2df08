#pragma once

#include <QDialog>

// The presenter's small always-on-top preview of what the viewers see.
class BackMonitorDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackMonitorDialog(QWidget* parent);
};
