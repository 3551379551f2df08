#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QColor>

class QComboBox;
class QListWidget;

// The session information panel's participant list and its presenter choice, in the least form
// the controller needs: rows of participant names in their colours, and the names the presenter
// role can pass to. The full panel replaces it under the same name.
class SessionInformationWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit SessionInformationWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return nullptr; }

    // One row per listed participant, in list order, in the participant's colour.
    void refreshParticipantsList();
    // Repaints that participant's row; nothing when it has none.
    void updateParticipantColor(int id, const QColor& color);
    void clearParticipantsList();
    // The presenter choice: every listed participant that is not the presenter.
    void updateSwitchPresenterName();

    QListWidget* participantsView() const { return participants; }
    QComboBox* presenterChoice() const { return presenters; }

private:
    QListWidget* participants;
    QComboBox* presenters;
};
