#pragma once

#include <QDialog>

// The account sign-up dialog.
class AccountRegistrationDialog : public QDialog {
    Q_OBJECT
public:
    explicit AccountRegistrationDialog(QWidget* parent);
};
