#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QLabel;
class QPushButton;

// Asks the presenter whether a viewer who asked for it may take keyboard and mouse control.
// Accepted by "Yes, give remote control"; Cancel, Escape or closing the window reject. The form
// has fixed geometry in design pixels, scaled once by the display factors, and the dialog sits
// centred on the primary screen, above other windows.
class RemoteControlRequestDialog : public QDialog {
    Q_OBJECT
public:
    RemoteControlRequestDialog(const QString& requesterName, QWidget* parent);

    void setupObjectsWithScaleFactorDPI();
    // The form's texts again, the participant row asking about the requester as at first.
    void retranslate();
    // Widens the buttons (and the dialog with them) to texts that no longer fit, from the
    // layout recorded at construction.
    void recalculateTextSize();

public slots:
    void onButtonYes();
    void onButtonCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void showRequester();

    QPushButton* m_buttonYes;
    QPushButton* m_buttonCancel;
    QLabel* m_labelAdditionalText;
    QLabel* m_labelMainText;
    QLabel* m_lblImageVESK;
    QLabel* m_lblParticipant;

    QString requesterName;
    int recordedWidth = 0;
    int recordedYesWidth = 0;
    int recordedCancelWidth = 0;
    int recordedNoteWidth = 0;
    QPoint recordedCancelPos;
};
