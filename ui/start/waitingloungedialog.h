#pragma once

#include <QDialog>

// The waiting lounge shown to viewers before the presenter arrives.
class WaitingLoungeDialog : public QDialog {
    Q_OBJECT
public:
    explicit WaitingLoungeDialog(QWidget* parent = nullptr);
};
