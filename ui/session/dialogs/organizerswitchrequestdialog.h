#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QRect>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// Asked of the organizer who leaves a running session: go back to it, end it for everybody, or
// hand the organizer role to a listed participant and leave. OK carries out the chosen action
// and accepts (going back rejects); a double click on a participant hands over and leaves at
// once. The list offers the presenter first, then everybody allowed to organize, never this
// participant itself: handing the role to oneself and leaving would leave no organizer.
class OrganizerSwitchRequestDialog : public QDialog {
    Q_OBJECT
public:
    // What the choices do and who asks; the controller fills them in.
    struct Actions {
        // Ends the session for everybody.
        std::function<void()> endSessionForAll;
        // Names the new organizer to the session server.
        std::function<void(int participantId)> switchOrganizer;
        // Leaves the session after a hand-over.
        std::function<void()> leave;
        // This participant's id, never offered.
        int ownId = 0;
    };
    enum Choice { BackToSession = 0, EndForAll = 1, SwitchAndLeave = 2 };

    OrganizerSwitchRequestDialog(Actions actions, QWidget* parent);

    void setupObjectsWithScaleFactorDPI();
    // Fills the list from the session's participants.
    void initParticipantList();
    // Names the current list item's participant the new organizer (nothing without one).
    void switchOrganizer();
    int choice() const { return chosen; }
    QListWidget* participantList() const { return m_listParticipants; }

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onRadio1();
    void onRadio2();
    void onRadio3();
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onItemSelectionChanged();
    void onItemDoubleClicked(QListWidgetItem* item);
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    // The choices' texts whole, what stands below each moved down by its growth.
    void placeChoices();
    void chooseSwitch();
    void switchAndLeave();

    Actions actions;
    int chosen = BackToSession;
    QLabel* label;
    QLabel* label_2;
    QListWidget* m_listParticipants;
    QPushButton* m_btnCancel;
    QPushButton* m_btnOk;
    QRadioButton* m_radioButton3;
    QRadioButton* m_radioButton1;
    QRadioButton* m_radioButton2;
    // The places and the form's height as designed, before any choice grew.
    QList<QPair<QWidget*, QRect>> designs;
    int designHeight = 0;
};
