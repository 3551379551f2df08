/*
 * Connects the chat widget to the main window's panel machinery. The panel decides whether chat
 * may show, makes the single ChatWidget under the main window's central widget when it is first
 * needed, and forwards participant changes to it. The widget can be made from a window activation,
 * from a participant-list update or through createWidget, and the first two go through
 * makeWidgetInWindow, which checks canShow first. Participant notices that arrive before the
 * widget exists are dropped, because the widget's constructor reads the whole list.
 */
#include "ui/session/panels/chatpanel.h"

#include "config/presenterfeatures.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/mainwindow.h"

#include <QPixmap>
#include <QPushButton>

ChatPanel::ChatPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelChat"));
    initializeToolbarButton();
    // Without a main window no activation can arrive, and makeWidgetInWindow would do nothing
    // anyway.
    if (MainWindow::exists())
        connect(MainWindow::Instance().data(), &MainWindow::activationChanged, this,
                &ChatPanel::checkForChatDataReceived);
}

QString ChatPanel::getToolbarTooltip() {
    return QObject::tr("Chat");
}

bool ChatPanel::canShowInMainWindow() {
    // All four conditions must hold: a running session, existing settings, chat enabled in the
    // user's features and chat allowed by the presenter.
    if (!MainWindow::isSessionRunning())
        return false;
    SessionSettings* settings = SessionPanelsHost::settings();
    return settings && settings->getUserFeatures()->isChatEnabled() &&
           settings->getPresenterFeatures()->isChatAllowed();
}

IPanelWidget* ChatPanel::createWidget(QWidget* parent) {
    // The widget is made only once, so later calls return the same widget whatever parent they
    // pass.
    if (!widget) {
        widget = new ChatWidget(this, parent);
        // Chat switched off by the organizer (or the session gone) takes the open panel away
        // with its button; the history stays.
        closeWithItsButton();
    }
    return widget.data();
}

ChatWidget* ChatPanel::makeWidgetInWindow() {
    // Nothing is made while the panel may not show; the existing widget, or null, is returned as
    // it is.
    if (!widget && MainWindow::exists() && canShow())
        createWidget(MainWindow::Instance()->centralWidget());
    return widget.data();
}

void ChatPanel::checkForChatDataReceived() {
    makeWidgetInWindow();
}

void ChatPanel::onUpdateParticipantList() {
    ChatWidget* chat = makeWidgetInWindow();
    if (!chat)
        return;
    chat->updateParticipantList();
    // The wheel button is refreshed only on a shown widget; a hidden one gets the refresh in its
    // next showEvent.
    if (chat->isVisible())
        chat->applyWheelRule();
}

void ChatPanel::followParticipant(QSharedPointer<ParticipantInfo> participant, bool added) {
    // Notices that come before the widget exists are dropped; its constructor reads the whole
    // participant list when it is made.
    if (!widget)
        return;
    // The height is taken before the change so that reportHeightChange gets both the old and the
    // new height.
    const int before = widget->height();
    if (added)
        widget->onParticipantAdded(participant);
    else
        widget->onParticipantRemoved(participant);
    if (MainWindow::exists())
        widget->reportHeightChange(MainWindow::Instance()->getPanel(getID()), before,
                                   widget->height());
}

void ChatPanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    followParticipant(participant, true);
}

void ChatPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    followParticipant(participant, false);
}

void ChatPanel::getActiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/chat_active.png"));
}

void ChatPanel::getInactiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/chat.png"));
}
