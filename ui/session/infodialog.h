#pragma once

#include <QFrame>

class QLabel;

// The join-instructions popup: one paragraph on how participants join a session. It closes as
// soon as the user clicks elsewhere.
class InfoDialog : public QFrame {
    Q_OBJECT
public:
    explicit InfoDialog(QWidget* parent);
    void retranslate();

    QLabel* label() const { return m_label; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* m_label;
};
