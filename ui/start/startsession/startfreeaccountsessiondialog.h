#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The question after the presenter's account was refused at session start: start with the
// built-in free account instead (Yes, result 1), or not (No, closing or Escape, result 0).
class StartFreeAccountSessionDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 300;
    static constexpr int FORM_HEIGHT = 130;

    explicit StartFreeAccountSessionDialog(QWidget* parent);
    void retranslate();

public slots:
    void onBtnYes();
    void onBtnNo();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTitle();

    QLabel* m_lblMessage;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
};
