/*
 * Chat panel that builds its ChatWidget on first request and refills the recipients whenever the
 * participant list changes.
 */
#include "ui/session/chatpanel.h"

#include "ui/shell/mainwindow.h"

#include <QPushButton>

ChatPanel::ChatPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelChat"));
    initializeToolbarButton();
}

bool ChatPanel::canShowInMainWindow() {
    if (!MainWindow::isSessionRunning())
        return false;
    // With no chatAllowed callback set, chat counts as allowed.
    return !ChatWidget::services().chatAllowed || ChatWidget::services().chatAllowed();
}

IPanelWidget* ChatPanel::createWidget(QWidget* parent) {
    if (!widget) {
        widget = new ChatWidget(parent);
        connectTitle(widget->getWidgetTitle());
        onUpdateParticipantList();
    }
    return widget.data();
}

void ChatPanel::onUpdateParticipantList() {
    // Without an ownId callback, id 0 is treated as this participant.
    if (widget)
        widget->updateRecipients(ChatWidget::services().ownId ? ChatWidget::services().ownId() : 0);
}
