/*
 * Keeps the chat colour and a recipient combo box whose items store participant ids as item data,
 * so renaming finds entries by id.
 */
#include "ui/session/chatwidget.h"

#include "model/participantsmanager.h"

#include <QComboBox>
#include <QVBoxLayout>

ChatWidget::ChatWidget(QWidget* parent) : IPanelWidget(parent), recipients(new QComboBox(this)) {
    recipients->setObjectName(QStringLiteral("m_comboRecipients"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(recipients);
    layout->addStretch();
}

void ChatWidget::updateChatColor(const QColor& color) {
    chatColor = color;
}

void ChatWidget::renameParticipant(int id, const QString& name) {
    const int index = recipients->findData(id);
    if (index >= 0)
        recipients->setItemText(index, name);
}

void ChatWidget::updateRecipients(int ownId) {
    // Clearing first makes each call a full rebuild.
    recipients->clear();
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        // E.g. ids 1, 2, 3 with ownId 2 give items 1 and 3; null entries are skipped.
        if (entry && entry->id != ownId)
            recipients->addItem(entry->name, entry->id);
    }
}
