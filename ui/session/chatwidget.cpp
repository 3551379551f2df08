#include "ui/session/chatwidget.h"

#include "model/participantsmanager.h"
#include "ui/shell/paneltitle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
ChatServices& installedServices() {
    static ChatServices services;
    return services;
}
constexpr unsigned char kGroupChatAllowed = 62;
constexpr unsigned char kGroupChatDisallowed = 63;
} // namespace

ChatWidget::ChatWidget(QWidget* parent)
    : IPanelWidget(parent), title(new PanelTitle(this)), history(new QTextEdit(this)),
      recipientView(new QComboBox(this)), groupChat(new QCheckBox(this)) {
    setObjectName(QStringLiteral("m_chatWidget"));
    title->titleLabel()->setObjectName(QStringLiteral("m_lblChatTitle"));
    title->setTitle(tr("Chat"));
    history->setObjectName(QStringLiteral("m_txtChatHistory"));
    history->setReadOnly(true);
    history->setMinimumHeight(140);
    recipientView->setObjectName(QStringLiteral("m_comboRecipients"));
    groupChat->setObjectName(QStringLiteral("m_chkGroupChat"));
    groupChat->setText(tr("Participants may chat with each other"));
    groupChat->setChecked(true);
    groupChat->setEnabled(false);
    connect(groupChat, &QCheckBox::clicked, this, [this](bool on) { sendGroupChatAllowed(on); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addWidget(history);
    body->addWidget(recipientView);
    body->addWidget(groupChat);
    layout->addLayout(body);
    originalHeight = sizeHint().height();
    labelHeight = PanelTitle::HEIGHT;
}

void ChatWidget::setServices(ChatServices services) {
    installedServices() = std::move(services);
}

const ChatServices& ChatWidget::services() {
    return installedServices();
}

void ChatWidget::displayChatData(const QString& colour, const QString& header,
                                 const QString& message) {
    shown.append(Line{colour, header, message});
    QTextCursor cursor(history->document());
    cursor.movePosition(QTextCursor::End);
    if (!history->document()->isEmpty())
        cursor.insertBlock();
    QTextCharFormat headerFormat;
    const QColor headerColour(colour);
    if (headerColour.isValid())
        headerFormat.setForeground(headerColour);
    headerFormat.setFontWeight(QFont::Bold);
    cursor.insertText(header, headerFormat);
    cursor.insertText(message, QTextCharFormat());
    history->setTextCursor(cursor);
    history->ensureCursorVisible();
}

void ChatWidget::clearChatHistory() {
    shown.clear();
    history->clear();
}

void ChatWidget::updateChatColor(const QColor& color) {
    chatColor = color;
}

void ChatWidget::renameParticipant(int id, const QString& name) {
    for (Recipient& recipient : recipientList)
        if (recipient.id == id)
            recipient.name = name;
    const int index = recipientView->findData(id);
    if (index >= 0)
        recipientView->setItemText(index, name);
}

void ChatWidget::updateRecipients(int ownId) {
    recipientList.clear();
    recipientView->clear();
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        if (!entry || entry->id == ownId)
            continue;
        recipientList.append(Recipient{entry->id, entry->name});
        recipientView->addItem(entry->name, entry->id);
    }
}

void ChatWidget::setIsGroupChatAllowed(bool allowed) {
    groupChat->setChecked(allowed);
}

void ChatWidget::setUserCanAllowAndDisallowGroupChat(bool canChange) {
    groupChat->setEnabled(canChange);
}

bool ChatWidget::isGroupChatAllowed() const {
    return groupChat->isChecked();
}

bool ChatWidget::userCanChangeGroupChat() const {
    return groupChat->isEnabled();
}

void ChatWidget::sendGroupChatAllowed(bool allowed) {
    if (!services().sendModuleMessage)
        return;
    const unsigned char code = allowed ? kGroupChatAllowed : kGroupChatDisallowed;
    for (const Recipient& recipient : recipientList)
        services().sendModuleMessage(code, recipient.id);
}
