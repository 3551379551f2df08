#pragma once

#include <QDialog>
#include <QPointer>
#include <QSharedPointer>

class ApplicationSelectionPanel;
class ApplicationSelectionWidget;
class QLabel;
class QPushButton;

// Asks a viewer whether to take over the presenter role (with remote control for the asker when
// the request says so). Yes accepts, No, Escape or closing reject. With the account's
// application selection, "Back Monitor" unfolds the main window's back monitor widget inside the
// dialog, so the user sees what would be shared before saying yes; the controller gives the
// widget back once the dialog has ended.
class BecomePresenterRequestDialog : public QDialog {
    Q_OBJECT
public:
    explicit BecomePresenterRequestDialog(bool withRemoteControl);
    ~BecomePresenterRequestDialog() override;

    void setupObjectsWithScaleFactorDPI();
    void retranslate();
    // Borrows the back monitor widget into the dialog and grows the dialog to hold it.
    void showApplicationSelection();
    // The borrowed widget changed height from `oldHeight` to `newHeight`: so does the dialog.
    void updateToNewHeight(int oldHeight, int newHeight);

    bool isApplicationSelectionShown() const { return selectionShown; }

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onBtnApplicationSelection();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QLabel* m_lblQuestion;
    QPushButton* m_btnNo;
    QPushButton* m_btnYes;
    QLabel* label_2;
    QPushButton* m_btnApplicationSelection;
    QWidget* m_widgetApplicationSelection;

    QSharedPointer<ApplicationSelectionPanel> applicationSelectionPanel;
    QPointer<ApplicationSelectionWidget> applicationSelectionWidget;
    bool selectionShown = false;
    int expandedHeight = 0;
    int collapsedHeight = 0;
    bool withRemoteControl;
};
