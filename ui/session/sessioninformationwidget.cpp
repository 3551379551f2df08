/*
 * Shows the session participants as a list and the possible presenters as a combo box, both filled
 * from the ParticipantsManager singleton when asked. Each list row keeps the participant id under
 * kIdRole, so a later colour change can find its row; each combo item keeps the id as its data.
 * Nothing refreshes on its own: callers rebuild or clear the views.
 */
#include "ui/session/sessioninformationwidget.h"

#include "model/participantsmanager.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// The item-data role that holds a row's participant id.
constexpr int kIdRole = Qt::UserRole;
} // namespace

SessionInformationWidget::SessionInformationWidget(QWidget* parent)
    : IPanelWidget(parent), participants(new QListWidget(this)), presenters(new QComboBox(this)) {
    participants->setObjectName(QStringLiteral("m_listParticipants"));
    presenters->setObjectName(QStringLiteral("m_comboSwitchPresenter"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(participants);
    layout->addWidget(presenters);
}

void SessionInformationWidget::refreshParticipantsList() {
    participants->clear();
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        // Null entries are skipped, so the list can hold fewer rows than the manager's count.
        if (!entry)
            continue;
        auto* row = new QListWidgetItem(entry->name, participants);
        row->setData(kIdRole, entry->id);
        // An invalid colour leaves the row in the view's default text colour.
        if (entry->color.isValid())
            row->setForeground(entry->color);
    }
}

void SessionInformationWidget::updateParticipantColor(int id, const QColor& color) {
    // Every row carrying that id is repainted, not only the first one found.
    for (int i = 0; i < participants->count(); ++i) {
        QListWidgetItem* row = participants->item(i);
        if (row->data(kIdRole).toInt() == id)
            row->setForeground(color);
    }
}

void SessionInformationWidget::clearParticipantsList() {
    participants->clear();
}

void SessionInformationWidget::updateSwitchPresenterName() {
    presenters->clear();
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        // The presenter is left out, and each item's data is the participant id, ready for a
        // switch request.
        if (entry && !entry->presenter)
            presenters->addItem(entry->name, entry->id);
    }
}
