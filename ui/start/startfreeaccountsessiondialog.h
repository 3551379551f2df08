#pragma once

#include <QDialog>

// The question after the presenter's account was refused at session start: start with the free
// account's standard profile instead (accept), or not (reject).
class StartFreeAccountSessionDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartFreeAccountSessionDialog(QWidget* parent);
};
