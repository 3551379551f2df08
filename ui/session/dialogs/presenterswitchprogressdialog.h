#pragma once

#include <QDialog>

class QLabel;
class QMovie;

// The small modeless window shown while the presenter role passes to this participant: an
// animation and "Switching Presenter...". It has no buttons and never closes itself; the
// controller hides it when the switch ends.
class PresenterSwitchProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit PresenterSwitchProgressDialog(QWidget* parent);

    // The form's texts again.
    void retranslate();
    QMovie* movie() const { return animation; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QLabel* m_lblImageLoading;
    QLabel* m_lblConnectingSession;
    QMovie* animation;
};
