#pragma once

#include <QDialog>

class QLabel;

// The small window shown while the presenter role passes to this participant.
class PresenterSwitchProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit PresenterSwitchProgressDialog(QWidget* parent);

private:
    QLabel* labelText;
};
