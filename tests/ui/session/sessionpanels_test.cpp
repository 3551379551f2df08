// The in-session panels' least forms: the toolbar's lock and pause states and its buttons, and
// the chat widget's history, recipients and group-chat messages.
#include "model/participantsmanager.h"
#include "ui/session/chatpanel.h"
#include "ui/session/sessiontoolbarpanel.h"
#include "ui/shell/mainwindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Both states are set before any widget exists, so createWidget has to apply the stored states.
// The lock button names the action rather than the state: locked shows "Unlock".
TEST(SessionToolbarPanelTest, StatesReachTheButtonsAlsoWhenTheWidgetIsBuiltLater) {
    SessionToolbarPanel panel;
    panel.updateLockState(true);
    panel.updatePauseState(true);
    QWidget parent;
    auto* widget = static_cast<SessionToolbarWidget*>(panel.createWidget(&parent));
    EXPECT_TRUE(widget->isLockShown());
    EXPECT_TRUE(widget->isPauseShown());
    auto* lock = widget->findChild<QPushButton*>(QStringLiteral("m_btnLock"));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->text(), QStringLiteral("Unlock"));
    // Once the widget exists, an update reaches it at once, and changing the lock state leaves the
    // stored pause state alone.
    panel.updateLockState(false);
    EXPECT_FALSE(widget->isLockShown());
    EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
    EXPECT_FALSE(panel.lockState());
    EXPECT_TRUE(panel.pauseState());
}

// The actions are static and shared by every panel, so they are installed before the panel is
// built and reset at the end of the test.
TEST(SessionToolbarPanelTest, AClickAsksTheControllerAndTheButtonWaitsForItsAnswer) {
    int locks = 0, pauses = 0, records = 0;
    SessionToolbarActions actions;
    actions.lock = [&] { ++locks; };
    actions.pause = [&] { ++pauses; };
    actions.record = [&] { ++records; };
    SessionToolbarPanel::setActions(actions);
    SessionToolbarPanel panel;
    QWidget parent;
    auto* widget = static_cast<SessionToolbarWidget*>(panel.createWidget(&parent));
    widget->findChild<QPushButton*>(QStringLiteral("m_btnLock"))->click();
    widget->findChild<QPushButton*>(QStringLiteral("m_btnPause"))->click();
    widget->findChild<QPushButton*>(QStringLiteral("m_btnRecord"))->click();
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(records, 1);
    // Nothing was reported back: the buttons still show the old state.
    EXPECT_FALSE(widget->isLockShown());
    EXPECT_FALSE(widget->isPauseShown());
    // Clearing the static actions keeps these lambdas, which capture locals of this test, from
    // being called by a later test.
    SessionToolbarPanel::setActions({});
}

// Each module message is recorded as a (code, recipient id) pair, and ownId reports 1, so
// participant 1 counts as this user.
class ChatWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ChatServices services;
        services.sendModuleMessage = [this](unsigned char code, int id) {
            sent.append(qMakePair(int(code), id));
        };
        services.ownId = [] { return 1; };
        ChatWidget::setServices(services);
    }
    // All three statics are reset: the services, the shared participant list and the MainWindow
    // hooks set by the chat panel test.
    void TearDown() override {
        ChatWidget::setServices({});
        ParticipantsManager::participantsManager.clear();
        MainWindow::setHooks({});
    }
    QList<QPair<int, int>> sent;
};

// displayChatData takes a colour, a prefix and the text. The text is shown as plain text, so the
// bold tags appear literally; lines are joined by a newline; an empty colour and prefix give a
// bare line.
TEST_F(ChatWidgetTest, LinesAreShownAsPlainTextAndClearedTogether) {
    ChatWidget widget(nullptr);
    widget.displayChatData(QStringLiteral("#ff0000"), QStringLiteral("[Ann] "),
                           QStringLiteral("<b>Hello</b>"));
    widget.displayChatData(QString(), QString(), QStringLiteral("second"));
    auto* history = widget.findChild<QTextEdit*>(QStringLiteral("m_txtChatHistory"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->toPlainText(), QStringLiteral("[Ann] <b>Hello</b>\nsecond"));
    ASSERT_EQ(widget.lines().size(), 2);
    EXPECT_EQ(widget.lines()[0].colour, QStringLiteral("#ff0000"));
    widget.clearChatHistory();
    EXPECT_TRUE(widget.lines().isEmpty());
    EXPECT_TRUE(history->toPlainText().isEmpty());
}

// With own id 1, participants 1 to 3 leave recipients 2 and 3 in list order. Renaming the unknown
// id 7 changes nothing.
TEST_F(ChatWidgetTest, RecipientsAreTheOthersAndGroupChatGoesToEachOfThem) {
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    for (int id : {1, 2, 3})
        list.addParticipant(QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("P%1").arg(id)));
    ChatPanel panel;
    QWidget parent;
    auto* widget = static_cast<ChatWidget*>(panel.createWidget(&parent));
    ASSERT_EQ(widget->recipients().size(), 2);
    EXPECT_EQ(widget->recipients()[0].id, 2);
    EXPECT_EQ(widget->recipients()[1].id, 3);
    widget->renameParticipant(3, QStringLiteral("Zoe"));
    widget->renameParticipant(7, QStringLiteral("nobody"));
    EXPECT_EQ(widget->recipients()[1].name, QStringLiteral("Zoe"));
    ASSERT_EQ(widget->recipientsView()->count(), 2);
    EXPECT_EQ(widget->recipientsView()->itemText(1), QStringLiteral("Zoe"));
    EXPECT_EQ(widget->recipientsView()->itemData(1).toInt(), 3);

    // Allowing group chat sends code 62 and disallowing sends 63, each to every recipient in
    // order, and nothing goes to the own id.
    widget->sendGroupChatAllowed(true);
    widget->sendGroupChatAllowed(false);
    EXPECT_EQ(sent, (QList<QPair<int, int>>{{62, 2}, {62, 3}, {63, 2}, {63, 3}}));

    // The two setters change separate flags: allowing group chat and the right to change it.
    widget->setIsGroupChatAllowed(false);
    widget->setUserCanAllowAndDisallowGroupChat(true);
    EXPECT_FALSE(widget->isGroupChatAllowed());
    EXPECT_TRUE(widget->userCanChangeGroupChat());
}

// Without hooks there is no running session and the panel cannot show. With the session running it
// can, even though the services from SetUp set no chatAllowed.
TEST_F(ChatWidgetTest, ThePanelShowsOnlyInASessionWhoseFeaturesAllowChat) {
    ChatPanel panel;
    EXPECT_FALSE(panel.canShow());
    MainWindow::Hooks hooks;
    hooks.isSessionRunning = [] { return true; };
    MainWindow::setHooks(hooks);
    EXPECT_TRUE(panel.canShow());
    // The current services are copied so that the message sender and ownId stay installed while
    // only chatAllowed changes.
    ChatServices services = ChatWidget::services();
    services.chatAllowed = [] { return false; };
    ChatWidget::setServices(services);
    EXPECT_FALSE(panel.canShow());
}

} // namespace
