#pragma once

#include <QFrame>

class QLabel;

// The small about frame: a notice line naming the program and a link to the partner's home
// page. A pop-up, so a click outside it or Escape closes it.
class VESKInfoDialog : public QFrame {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 68;

    explicit VESKInfoDialog(QWidget* parent = nullptr);

    // Fills the placeholders again, in the language now in force.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* m_label;
    QLabel* m_lblLink;
};
