#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Asked of the organizer who leaves a running session: end it for everybody, hand the organizer
// role to another participant and leave (the button with a chosen participant, or a double click
// on one), or go back. Run modally; accepted after either of the first two (the dialog has
// carried it out), rejected by going back.
class OrganizerSwitchRequestDialog : public QDialog {
    Q_OBJECT
public:
    // What the choices do; the controller fills them in.
    struct Actions {
        // Ends the session for everybody.
        std::function<void()> endSessionForAll;
        // Names the new organizer to the session server.
        std::function<void(int participantId)> switchOrganizer;
        // Leaves the session after a hand-over.
        std::function<void()> leave;
    };
    // One participant who can take the role: id and screen name.
    using Candidate = QPair<int, QString>;

    OrganizerSwitchRequestDialog(Actions actions, const QList<Candidate>& candidates,
                                 QWidget* parent);

    QListWidget* participantList() const { return list; }

private:
    void onEndSession();
    void onSwitchOrganizer();
    void handOver(QListWidgetItem* item);
    int chosenId(QListWidgetItem* item) const;

    Actions actions;
    QLabel* labelQuestion;
    QListWidget* list;
    QPushButton* buttonEnd;
    QPushButton* buttonSwitch;
    QPushButton* buttonBack;
};
