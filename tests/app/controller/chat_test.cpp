// The controller's chat operations: received texts split into colour, header and message (also
// texts of another shape), the panel's features, the group-chat messages to the recipients and
// the history.
#include "tests/app/sessionrig.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/qcustomcombobox.h"

#include <QTest>

namespace {

// The expected result of splitting text. For a malformed row, colour and header are empty and
// message holds the whole text.
struct ChatRow {
    const char* text;
    bool wellFormed;
    const char* colour;
    const char* header;
    const char* message;
};

TEST(ChatTextTest, PartsOfWellFormedTextsAndMalformedOnesShownWhole) {
    // The text is a seven-character colour, a decimal header length, then the header starting at
    // "[". "#ff00006[Ann] Hello" gives "#ff0000", 6 and "[Ann] ", leaving "Hello". A length of 0
    // leaves an empty header and the message "[x". A length of 7 fails on "#ff00007[Ann] " because
    // only 6 characters follow.
    const ChatRow rows[] = {
        {"#ff00006[Ann] Hello", true, "#ff0000", "[Ann] ", "Hello"},
        {"#00ff0013[Bob 2 @Ann] Hi [you]", true, "#00ff00", "[Bob 2 @Ann] ", "Hi [you]"},
        {"#0000ff6[Ann] ", true, "#0000ff", "[Ann] ", ""},
        {"#0000ff0[x", true, "#0000ff", "", "[x"},
        // No "[" at all, or one inside the colour.
        {"#ff00006Ann Hello", false, "", "", "#ff00006Ann Hello"},
        {"#ff[0006Ann", false, "", "", "#ff[0006Ann"},
        // Shorter than the colour.
        {"#ff", false, "", "", "#ff"},
        {"", false, "", "", ""},
        // A header length running past the text.
        {"#ff000099[Ann] Hi", false, "", "", "#ff000099[Ann] Hi"},
        {"#ff00007[Ann] ", false, "", "", "#ff00007[Ann] "},
        // No digits, other characters, a sign or a number too large to be a length.
        {"#ff0000[Ann] Hi", false, "", "", "#ff0000[Ann] Hi"},
        {"#ff00006a[Ann] Hi", false, "", "", "#ff00006a[Ann] Hi"},
        {"#ff0000-1[Ann] Hi", false, "", "", "#ff0000-1[Ann] Hi"},
        {"#ff000099999999999[A", false, "", "", "#ff000099999999999[A"},
    };
    for (const ChatRow& row : rows) {
        SCOPED_TRACE(row.text);
        // Colour and header start as "x", so the checks prove that a failed split overwrites them
        // with empty text.
        QString colour = QStringLiteral("x"), header = QStringLiteral("x"), message;
        EXPECT_EQ(Vesk::splitChatText(QString::fromUtf8(row.text), colour, header, message),
                  row.wellFormed);
        EXPECT_EQ(colour, QString::fromUtf8(row.colour));
        EXPECT_EQ(header, QString::fromUtf8(row.header));
        EXPECT_EQ(message, QString::fromUtf8(row.message));
    }
}

class ChatControllerTest : public ControllerSessionRig {
protected:
    void withChatPanel() {
        panel = QSharedPointer<ChatPanel>::create();
        // The window is set up with this one panel, and its widget is created under the central
        // widget so that chatWidget is not null.
        sessionWindow({panel});
        panel->createWidget(MainWindow::Instance()->centralWidget());
    }
    void allowChat(bool allowed) {
        controller->getSessionSettings().getUserFeatures()->setChatEnabled(allowed);
    }
    // Only a test that called listen has switched the listener, so only such a test detaches the
    // session and restores the null listener before the rig tears down.
    void TearDown() override {
        if (listening) {
            controller->getProviderCommunicator().detachSession();
            controller->getProviderCommunicator().setListener(&g_nullProviderEventListener);
        }
        ControllerSessionRig::TearDown();
    }
    // The listener the controller's initialisation gives the presenter side, so that what peers
    // send reaches the controller.
    void listen() {
        controller->getProviderCommunicator().setListener(&g_providerEventListener);
        listening = true;
    }
    // Every listed participant may chat.
    void chatRights() {
        // Each listed participant is marked as able to chat, so that onUpdateParticipantList lists
        // them in the widget.
        for (int i = 0; i < list().getParticipantsCount(); ++i)
            list().getParticipant(i)->canChat = true;
    }
    bool blinking() {
        return controller->getBlinkingManager().isBlinking(panel->getToolbarButton());
    }
    QSharedPointer<ChatPanel> panel;
    bool listening = false;
};

TEST_F(ChatControllerTest, AReceivedTextIsShownInItsPartsAndTheChatButtonBlinks) {
    withChatPanel();
    allowChat(true);
    controller->onChatText(QStringLiteral("#ff00006[Ann] Hello"), 0);
    // Text without the colour and length shape still becomes a line, with its whole text as the
    // message.
    controller->onChatText(QStringLiteral("no header at all"), 0);
    ChatWidget* widget = panel->chatWidget();
    ASSERT_EQ(widget->lines().size(), 2);
    EXPECT_EQ(widget->lines()[0].colour, QStringLiteral("#ff0000"));
    EXPECT_EQ(widget->lines()[0].header, QStringLiteral("[Ann] "));
    EXPECT_EQ(widget->lines()[0].message, QStringLiteral("Hello"));
    EXPECT_TRUE(widget->lines()[1].colour.isEmpty());
    EXPECT_TRUE(widget->lines()[1].header.isEmpty());
    EXPECT_EQ(widget->lines()[1].message, QStringLiteral("no header at all"));
    EXPECT_TRUE(blinking());
}

TEST_F(ChatControllerTest, APanelTheFeaturesHideShowsAndBlinksNothingButItsHistoryIsCleared) {
    withChatPanel();
    allowChat(true);
    controller->onChatText(QStringLiteral("#ff00006[Ann] Hello"), 0);
    controller->getBlinkingManager().stopBlinking(panel->getToolbarButton());
    // With chat turned off, the second text adds no line and no blinking. The group-chat calls
    // below leave the widget allowing group chat, unlike the same menu call in the next test.
    allowChat(false);
    controller->onChatText(QStringLiteral("#ff00006[Ann] again"), 0);
    EXPECT_EQ(panel->chatWidget()->lines().size(), 1);
    EXPECT_FALSE(blinking());
    controller->setGroupChatMenuStatus(false, true);
    controller->onGroupChat(false);
    EXPECT_TRUE(panel->chatWidget()->isGroupChatAllowed());

    // Clearing the history still reaches the widget while chat is turned off.
    controller->clearChatHistory();
    EXPECT_TRUE(panel->chatWidget()->lines().isEmpty());
}

TEST_F(ChatControllerTest, GroupChatDecisionsReachEachRecipientAndTheWidget) {
    ASSERT_TRUE(startSession(0));
    Peer* v1 = join(QStringLiteral("V1"));
    Peer* v2 = join(QStringLiteral("V2"));
    ASSERT_TRUE(v1 && v2);
    withChatPanel();
    allowChat(true);
    chatRights();
    panel->onUpdateParticipantList();
    ASSERT_EQ(panel->chatWidget()->listedParticipants().size(), 2);

    // Turning group chat off and then on each sends a message to every peer. The wait is for the
    // later type-62 message, and by then each peer must hold exactly one type-63 message from the
    // organiser.
    controller->setGroupChatStatus(false);
    EXPECT_FALSE(controller->isGroupChatEnabled());
    controller->setGroupChatStatus(true);
    EXPECT_TRUE(controller->isGroupChatEnabled());
    for (Peer* peer : {v1, v2}) {
        ASSERT_TRUE(peer->listener.waitFor(QStringLiteral("onModuleMessage %1 62 0").arg(own)));
        ASSERT_EQ(peer->listener.received(63).size(), 1u);
        EXPECT_EQ(peer->listener.received(63).at(0).sender, own);
    }

    // This call turns group chat off in the widget but leaves the user able to change it.
    // onGroupChat(true) then turns it back on.
    controller->setGroupChatMenuStatus(false, true);
    EXPECT_FALSE(panel->chatWidget()->isGroupChatAllowed());
    EXPECT_TRUE(panel->chatWidget()->userCanChangeGroupChat());
    controller->onGroupChat(true);
    EXPECT_TRUE(panel->chatWidget()->isGroupChatAllowed());
    EXPECT_TRUE(panel->chatWidget()->userCanChangeGroupChat());
}

TEST_F(ChatControllerTest, LinesTravelBothWaysWithTheirPayloadsAndTheSendersStamp) {
    // The listener must be set before the session starts, so that lines sent by peers reach the
    // controller.
    listen();
    ASSERT_TRUE(startSession(0));
    Peer* ann = join(QStringLiteral("Ann"));
    Peer* bob = join(QStringLiteral("Bob"));
    ASSERT_TRUE(ann && bob);
    withChatPanel();
    allowChat(true);
    chatRights();
    panel->onUpdateParticipantList();
    ChatWidget* chat = panel->chatWidget();
    // The widget's colour is the colour manager's colour for the organiser, and it is the prefix
    // of every line sent.
    const QString colour =
        ChatWidget::chatColorName(controller->getColorManager().getParticipantColor(own));
    ASSERT_EQ(chat->chatColorName(), colour);

    // To all, then privately to Bob.
    chat->deleteInitialChatText();
    chat->input()->setPlainText(QStringLiteral("hello <all>"));
    QTest::keyClick(chat->input(), Qt::Key_Return);
    // Bob is chosen by the id stored as the recipient item's data, so the next line goes to him
    // alone.
    chat->recipients()->setCurrentIndex(chat->recipients()->findData(bob->id()));
    chat->input()->setPlainText(QStringLiteral("just you"));
    QTest::keyClick(chat->input(), Qt::Key_Return);
    // The lengths count the header with its trailing space: "[Org] " is 6 characters and "[Org
    // @Bob] " is 11.
    const QString toAll = colour + QStringLiteral("6[Org] hello <all>");
    const QString toBob = colour + QStringLiteral("11[Org @Bob] just you");
    ASSERT_TRUE(ann->listener.waitFor(QStringLiteral("onModuleMessage %1 61").arg(own)));
    // Bob receives both lines, the one to all and the private one, while Ann receives only the
    // first. Each payload is built for its recipient's id.
    ASSERT_TRUE(eventually([&] { return bob->listener.received(61).size() == 2; }));
    const auto annGot = ann->listener.received(61);
    ASSERT_EQ(annGot.size(), 1u);
    EXPECT_EQ(annGot[0].sender, own);
    EXPECT_EQ(annGot[0].payload, ChatWidget::chatPayload(ann->id(), toAll));
    const auto bobGot = bob->listener.received(61);
    EXPECT_EQ(bobGot[0].payload, ChatWidget::chatPayload(bob->id(), toAll));
    EXPECT_EQ(bobGot[1].payload, ChatWidget::chatPayload(bob->id(), toBob));
    EXPECT_EQ(bobGot[1].sender, own);

    // Ann answers: the line shows in the controller's history in Ann's colour.
    const QByteArray answer = ChatWidget::chatPayload(own, QStringLiteral("#ff0f0f6[Ann] hi Org"));
    // Ann sends a type-61 message to the organiser, and the controller splits it into the widget's
    // third line.
    ann->session.sendModuleMessage(61, own, reinterpret_cast<const unsigned char*>(answer.constData()),
                                   answer.size());
    ASSERT_TRUE(serveEventsUntil([&] { return chat->lines().size() == 3; }));
    EXPECT_EQ(chat->lines()[2].colour, QStringLiteral("#ff0f0f"));
    EXPECT_EQ(chat->lines()[2].header, QStringLiteral("[Ann] "));
    EXPECT_EQ(chat->lines()[2].message, QStringLiteral("hi Org"));
    // The plain-text history holds the header and message but no colour, so only its end is
    // compared.
    EXPECT_TRUE(chat->history()->toPlainText().simplified().endsWith(QStringLiteral("[Ann] hi Org")));
}

TEST_F(ChatControllerTest, ThePresentersMenuChoiceTurnsGroupChatOffForEachPeer) {
    ASSERT_TRUE(startSession(0));
    Peer* v1 = join(QStringLiteral("V1"));
    Peer* v2 = join(QStringLiteral("V2"));
    ASSERT_TRUE(v1 && v2);
    withChatPanel();
    allowChat(true);
    chatRights();
    panel->onUpdateParticipantList();
    ChatWidget* chat = panel->chatWidget();
    // Both flags are set in the widget directly, so the menu action is offered and triggering it
    // turns group chat off.
    chat->setIsGroupChatAllowed(true);
    chat->setUserCanAllowAndDisallowGroupChat(true);
    ASSERT_TRUE(chat->userCanChangeGroupChat());
    chat->settingsButton()->groupChatAction()->trigger();
    EXPECT_FALSE(controller->isGroupChatEnabled());
    for (Peer* peer : {v1, v2}) {
        // Every peer receives the type-63 message and no type-62 message.
        ASSERT_TRUE(peer->listener.waitFor(QStringLiteral("onModuleMessage %1 63 0").arg(own)));
        EXPECT_TRUE(peer->listener.received(62).empty());
    }
}

TEST_F(ChatControllerTest, WithoutAPanelOrItsWidgetNothingHappens) {
    // With no panel registered, these calls change nothing and leave group chat off.
    controller->onChatText(QStringLiteral("#ff00006[Ann] Hello"), 0);
    controller->clearChatHistory();
    controller->setGroupChatStatus(false);
    EXPECT_FALSE(controller->isGroupChatEnabled());
    panel = QSharedPointer<ChatPanel>::create();
    sessionWindow({panel});
    allowChat(true);
    // A registered panel whose widget was never created still has none afterwards, so a received
    // text does not create it.
    controller->onChatText(QStringLiteral("#ff00006[Ann] Hello"), 0);
    EXPECT_EQ(panel->chatWidget(), nullptr);
}

} // namespace
