#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The title bar of a panel widget: its title, a roll button, a close button and a wheel button
// that stays hidden until the owner shows it. The style sheet gives the pictures.
class PanelTitle : public QFrame {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 24;

    explicit PanelTitle(QWidget* parent);

    void setTitle(const QString& text);
    QLabel* titleLabel() const { return label; }
    QPushButton* rollButton() const { return roll; }
    QPushButton* closeButton() const { return close; }
    QPushButton* wheelButton() const { return wheel; }
    // Checked (the rolled-up picture) while the panel is rolled up.
    void setRollBtnState(bool rolledUp);

signals:
    void btnRollPanel();
    void btnClosePanel();
    void btnWheelPanel();

private:
    QLabel* label;
    QPushButton* roll;
    QPushButton* close;
    QPushButton* wheel;
};
