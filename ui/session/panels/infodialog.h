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
    // Grows the popup until its text fits: before it is placed, so that it is placed at the height
    // it shows with.
    void fitText();

protected:
    void changeEvent(QEvent* event) override;
    // Fits the text again once the style sheet has given it its font.
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();

    QLabel* m_label;
    // The scaled sizes of the form, which fit the English paragraph.
    int m_baseHeight = 0;
    int m_baseLabelHeight = 0;
    int m_maxHeight = 0;
};
