// The chat: the bytes of a line and of the group-chat messages, the colour name, the history's
// markup, the recipients, the input with its placeholder and limit, the group-chat switch and the
// panel that keeps lines arriving before the user opened it.
#include "tests/ui/session/sessionpanelsfixture.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextCursor>

namespace {

// Removes the blanks first, so a hex table can be written in groups of two digits.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Each test starts with participant 1 listed as Ann. listed() takes an id and a name, and
// optionally the chat right and the presenter flag, as the calls below use them.
class ChatTest : public SessionPanelsFixture {
protected:
    void SetUp() override {
        SessionPanelsFixture::SetUp();
        // This participant (1) is Ann, in blue; the others are red.
        listed(1, QStringLiteral("Ann"));
    }
    // A widget of a panel, as the main window makes it.
    ChatWidget* makeWidget() {
        // The panel is kept in the fixture so it outlives the test's calls on the widget it made.
        // The cast relies on createWidget returning a ChatWidget.
        panel = QSharedPointer<ChatPanel>::create();
        return static_cast<ChatWidget*>(panel->createWidget(MainWindow::Instance()->centralWidget()));
    }
    // Focuses the input, then sends each character as a key event, so the text goes through the
    // same handling as typing, including the removal of the placeholder.
    void type(ChatWidget* chat, const QString& text) {
        chat->input()->setFocus();
        QTest::keyClicks(chat->input(), text);
    }
    QSharedPointer<ChatPanel> panel;
};

TEST_F(ChatTest, ALineToAllAndAPrivateLineCarryTheirPayloads) {
    listed(258, QStringLiteral("Bob"));
    ChatWidget* chat = makeWidget();
    // This colour name opens every line Ann sends. The same #0f0fff stands at the head of the
    // payload text below.
    ASSERT_EQ(chat->chatColorName(), QStringLiteral("#0f0fff"));
    type(chat, QStringLiteral("hi"));
    // "All" is chosen and Bob is the only other listed participant, so Return sends one line, code
    // 61, addressed to 258.
    QTest::keyClick(chat->input(), Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].code, 61);
    EXPECT_EQ(sent[0].recipient, 258);
    EXPECT_EQ(sent[0].payload, hex("00 00 01 02 23 00 30 00 66 00 30 00 66 00 66 00 66 00 36 00 "
                                   "5B 00 41 00 6E 00 6E 00 5D 00 20 00 68 00 69 00 00 00"));
    // The own line is shown at once, as the others see it.
    ASSERT_EQ(chat->lines().size(), 1);
    EXPECT_EQ(chat->lines()[0].header, QStringLiteral("[Ann] "));
    // Sending empties the input, so the next type() starts from nothing.
    EXPECT_TRUE(chat->input()->toPlainText().isEmpty());

    // Index 0 is All, so index 1 is Bob. Choosing him makes the line private, and its header names
    // both ends.
    chat->recipients()->setCurrentIndex(1);
    type(chat, QStringLiteral("hi"));
    // The send button, found by its object name, takes the same path as Return.
    chat->findChild<QPushButton*>(QStringLiteral("m_btnSend"))->click();
    ASSERT_EQ(sent.size(), 2);
    const QString privateText = QStringLiteral("#0f0fff11[Ann @Bob] hi");
    // Comparing with the static chatPayload builder avoids a second byte table.
    EXPECT_EQ(sent[1].payload, ChatWidget::chatPayload(258, privateText));
    // Worked size: privateText has 22 characters (7 of colour, the 2 digits of 11, the 11 of "[Ann
    // @Bob] " and the 2 of "hi"). So the payload is 2 * (2 + 22) + 2 = 50 bytes: four before the
    // text, two per character and two after it.
    EXPECT_EQ(sent[1].payload.size(), 2 * (2 + privateText.size()) + 2);
    EXPECT_EQ(chat->lines()[1].header, QStringLiteral("[Ann @Bob] "));

    // The longest line: 2000 characters after a header of 6.
    const QString longest(2000, QLatin1Char('x'));
    // The text is the colour name, the header's length in decimal, the header, then the line. Here
    // 6 is the length of "[Ann] ".
    const QByteArray payload = ChatWidget::chatPayload(258, QStringLiteral("#0f0fff6[Ann] ") + longest);
    // 7 + 1 + 6 + 2000 = 2014 characters, so 2 * 2016 + 2 = 4034 bytes.
    EXPECT_EQ(payload.size(), 2 * (2 + 7 + 1 + 6 + 2000) + 2);
    EXPECT_EQ(payload.left(4), hex("00000102"));
    EXPECT_EQ(payload.right(4), hex("78000000"));
}

TEST_F(ChatTest, ALineGoesToEachListedParticipantAndToNobodyWithOnlyAll) {
    ChatWidget* chat = makeWidget();
    type(chat, QStringLiteral("alone"));
    QTest::keyClick(chat->input(), Qt::Key_Enter);
    // Only Ann is listed, so All has nobody to send to. The line still appears in her own history.
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(chat->lines().size(), 1);

    listed(5, QStringLiteral("Cid"));
    listed(9, QStringLiteral("Dee"));
    // The widget reads the participant list only when told to, so Cid and Dee reach All only after
    // this call.
    chat->updateParticipantList();
    type(chat, QStringLiteral("all"));
    QTest::keyClick(chat->input(), Qt::Key_Return);
    // One copy goes to each listed participant, in list order.
    EXPECT_EQ(recipientsOf(61), (QList<int>{5, 9}));
    // Only the first four bytes differ.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].payload.mid(4), sent[1].payload.mid(4));
    // Those four bytes therefore hold the recipient: the copy to 9 begins 00 00 00 09.
    EXPECT_EQ(sent[1].payload.left(4), hex("00000009"));
}

TEST_F(ChatTest, GroupChatMessagesGoToTheListedAndTheCheckToThePresenter) {
    ChatWidget* chat = makeWidget();
    // Nobody else is listed yet, so switching on sends nothing.
    chat->sendGroupChatAllowed(true);
    EXPECT_TRUE(sent.isEmpty());
    listed(5, QStringLiteral("Cid"));
    // Mute lacks the chat right, so no group-chat message goes to it. Dee has the chat right and
    // presents.
    listed(6, QStringLiteral("Mute"), false);
    listed(9, QStringLiteral("Dee"), true, true);
    chat->updateParticipantList();
    chat->sendGroupChatAllowed(false);
    EXPECT_FALSE(groupChat);
    // Also when the flag does not change.
    chat->sendGroupChatAllowed(false);
    chat->sendGroupChatAllowed(true);
    EXPECT_TRUE(groupChat);
    // Each call reaches 5 and 9: the two offs give four 63s, and the on gives two 62s.
    EXPECT_EQ(codesSent(), (QList<int>{63, 63, 63, 63, 62, 62}));
    EXPECT_EQ(recipientsOf(62), (QList<int>{5, 9}));
    for (const Sent& s : sent)
        EXPECT_TRUE(s.payload.isEmpty());

    sent.clear();
    // While this participant presents, the check sends nothing.
    chat->checkForGroupChatStatus();
    EXPECT_TRUE(sent.isEmpty());
    presenter = false;
    // As a viewer, it asks the presenter, 9, with code 64 and no payload.
    chat->checkForGroupChatStatus();
    EXPECT_EQ(sent, (QList<Sent>{{64, 9, {}}}));
}

// Pure blue gives Ann's #0f0fff. White and black both become #646464, so two colours can share one
// name.
TEST_F(ChatTest, TheColourNameMovesEachColourTowardsAMiddleGrey) {
    const QPair<QColor, const char*> rows[] = {
        {QColor(0, 0, 255), "#0f0fff"},   {QColor(255, 0, 0), "#ff0f0f"},
        {QColor(255, 255, 255), "#646464"}, {QColor(0, 0, 0), "#646464"},
        {QColor(0, 128, 255), "#0065e4"},
    };
    // A failing row prints the name of its input colour.
    for (const auto& row : rows)
        EXPECT_EQ(ChatWidget::chatColorName(row.first), QLatin1String(row.second))
            << row.first.name().toStdString();
}

TEST_F(ChatTest, TheHistoryShowsHeadersAndLinesAsTextInAValidColour) {
    // Each row holds the colour as received, the header, the line, and the exact markup expected.
    const struct {
        const char* colour;
        const char* header;
        const char* line;
        const char* html;
    } rows[] = {
        {"#ff0000", "[Ann] ", "a < b & \"c\" 'd'",
         "<div><span style=\"color:#ff0000;\">[Ann] </span> a &lt; b &amp; &quot;c&quot; 'd'</div>"},
        // A tag in a screen name stays text.
        {"#00ff00", "[<b>Bo</b>] ", "x>y",
         "<div><span style=\"color:#00ff00;\">[&lt;b&gt;Bo&lt;/b&gt;] </span> x&gt;y</div>"},
        // Anything but a colour name shows black.
        {"red;background:url(x)", "[A] ", "hi",
         "<div><span style=\"color:#000000;\">[A] </span> hi</div>"},
        {"#12345", "[A] ", "hi", "<div><span style=\"color:#000000;\">[A] </span> hi</div>"},
        // A screen name holding a place holder's name keeps it.
        {"#0000ff", "[[text]] ", "line",
         "<div><span style=\"color:#0000ff;\">[[text]] </span> line</div>"},
        {"#0000ff", "[A] ", "one\ntwo", "<div><span style=\"color:#0000ff;\">[A] </span> one<br/>two</div>"},
    };
    ChatWidget* chat = makeWidget();
    QStringList plain;
    for (const auto& row : rows) {
        // Tags failures with the expected markup, since all rows have the same shape.
        SCOPED_TRACE(row.html);
        // chatLineHtml is static, so the markup is checked without the widget. Each row is then
        // also appended to the history.
        EXPECT_EQ(ChatWidget::chatLineHtml(QLatin1String(row.colour), QString::fromUtf8(row.header),
                                           QString::fromUtf8(row.line)),
                  QString::fromUtf8(row.html));
        chat->displayChatData(QLatin1String(row.colour), QString::fromUtf8(row.header),
                              QString::fromUtf8(row.line));
    }
    // The markup's blanks may fold into one.
    QString shown = chat->history()->toPlainText();
    // The header's trailing blank and the blank after the span show as two spaces in plain text,
    // hence the folding.
    shown.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Escaped characters come back as themselves, so a tag in a name shows as text.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("[Ann] a < b & \"c\" 'd'\n[<b>Bo</b>] x>y\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("[[text]] line")));
    // The last row's newline shows as a line break.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("[A] one\ntwo")));
    // The header's colour reaches the history.
    QTextCursor first(chat->history()->document());
    // charFormat reports the character before the cursor, so the cursor steps over the first
    // character to read its colour.
    first.movePosition(QTextCursor::NextCharacter);
    // This is the first row's #ff0000.
    EXPECT_EQ(first.charFormat().foreground().color(), QColor(255, 0, 0));

    // Clearing empties both the shown text and the kept lines.
    chat->clearChatHistory();
    EXPECT_TRUE(chat->history()->toPlainText().isEmpty());
    EXPECT_TRUE(chat->lines().isEmpty());
}

TEST_F(ChatTest, RecipientsAreAllThenTheOthersWithTheChatRight) {
    listed(5, QStringLiteral("Cid"));
    listed(6, QStringLiteral("Mute"), false);
    listed(9, QStringLiteral("Dee"));
    ChatWidget* chat = makeWidget();
    QCustomComboBox* combo = chat->recipients();
    // Mute has no chat right, so the entries are All, Cid and Dee.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("All"));
    // Ann is not a recipient, and Mute is left out.
    EXPECT_EQ(chat->listedParticipants(), (QList<int>{5, 9}));
    // Cid's entry carries an icon.
    EXPECT_FALSE(combo->listWidget()->item(1)->icon().isNull());

    chat->renameParticipant(9, QStringLiteral("Zoe"));
    // An unknown id changes nothing, so only Dee's rename shows.
    chat->renameParticipant(7, QStringLiteral("nobody"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Zoe"));
    // The panel looks up the model's participant by id and passes it on. Cid leaves the list.
    panel->onParticipantRemoved(ParticipantsManager::participantsManager.getParticipantById(5));
    EXPECT_EQ(chat->listedParticipants(), (QList<int>{9}));
    // listed() returns the new participant, which is added at the end of the list.
    panel->onParticipantAdded(listed(11, QStringLiteral("Eve")));
    EXPECT_EQ(chat->listedParticipants(), (QList<int>{9, 11}));
}

TEST_F(ChatTest, ReturnSendsShiftReturnBreaksTheLineAndThePlaceholderIsNeverSent) {
    listed(5, QStringLiteral("Cid"));
    ChatWidget* chat = makeWidget();
    // The placeholder is put in once the widget is shown.
    chat->show();
    ASSERT_TRUE(chat->isPlaceholderShown());
    EXPECT_EQ(chat->input()->toPlainText(), QStringLiteral("Click here to chat"));
    // The first key removes the placeholder; Return then has nothing to send.
    QTest::keyClick(chat->input(), Qt::Key_Return);
    EXPECT_FALSE(chat->isPlaceholderShown());
    EXPECT_TRUE(sent.isEmpty());

    QTest::keyClicks(chat->input(), QStringLiteral("one"));
    // Shift+Return adds a line break instead of sending.
    QTest::keyClick(chat->input(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(chat->input(), QStringLiteral("two"));
    EXPECT_TRUE(sent.isEmpty());
    QTest::keyClick(chat->input(), Qt::Key_Return);
    ASSERT_EQ(chat->lines().size(), 1);
    // The break stays inside the message.
    EXPECT_EQ(chat->lines()[0].message, QStringLiteral("one\ntwo"));
    EXPECT_EQ(sent.size(), 1);

    // The placeholder's text itself is not sent either.
    chat->input()->setPlainText(QStringLiteral("Click here to chat"));
    // The text equals the placeholder's, so it counts as nothing and sent stays at one.
    chat->findChild<QPushButton*>(QStringLiteral("m_btnSend"))->click();
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(ChatTest, ThePlaceholderIsGreyLeavesAtTheFirstClickAndComesBackTranslated) {
    // A window of its own, so that hiding and showing it reach the widget.
    ChatWidget window(nullptr, nullptr);
    ChatWidget* chat = &window;
    chat->show();
    ASSERT_TRUE(chat->isPlaceholderShown());
    QTextCursor start(chat->input()->document());
    // As before, the cursor steps past the first character to read its format.
    start.movePosition(QTextCursor::NextCharacter);
    // The placeholder is drawn in grey.
    EXPECT_EQ(start.charFormat().foreground().color(), QColor(Qt::gray));
    // The window's activation gives the input the focus: the placeholder stays.
    QFocusEvent activation(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(chat->input(), &activation);
    EXPECT_TRUE(chat->isPlaceholderShown());
    // A click on the viewport removes the placeholder and leaves the input empty.
    QTest::mouseClick(chat->input()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(chat->isPlaceholderShown());
    EXPECT_TRUE(chat->input()->toPlainText().isEmpty());
    // What the user types is black.
    QTest::keyClicks(chat->input(), QStringLiteral("a"));
    QTextCursor typed(chat->input()->document());
    typed.movePosition(QTextCursor::NextCharacter);
    // Text typed after the placeholder is black, not grey.
    EXPECT_EQ(typed.charFormat().foreground().color(), QColor(Qt::black));

    // With the input empty, hiding and showing the widget brings the placeholder back.
    chat->input()->clear();
    chat->hide();
    chat->show();
    EXPECT_TRUE(chat->isPlaceholderShown());
    // Tabbing into the input removes it, as a click does.
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(chat->input(), &tab);
    EXPECT_FALSE(chat->isPlaceholderShown());
    chat->hide();
    chat->show();
    ASSERT_TRUE(chat->isPlaceholderShown());

    // A language change shows it in the new language.
    const QString saved = initialChatText();
    QEvent change(QEvent::LanguageChange);
    initialChatText() = QStringLiteral("old words");
    // The input now holds what the widget takes for its placeholder, since it matches
    // initialChatText().
    chat->input()->setPlainText(initialChatText());
    // On the language change the widget rewrites the placeholder in the current language, so "old
    // words" gives way to the English text.
    QCoreApplication::sendEvent(chat, &change);
    EXPECT_EQ(chat->input()->toPlainText(), QStringLiteral("Click here to chat"));
    EXPECT_TRUE(chat->isPlaceholderShown());
    initialChatText() = saved;
}

TEST_F(ChatTest, TheInputHoldsAtMostTwoThousandCharacters) {
    ChatWidget* chat = makeWidget();
    // The placeholder goes first, so its characters do not count against the limit.
    chat->deleteInitialChatText();
    chat->input()->insertPlainText(QString(1999, QLatin1Char('a')));
    // At 1999 characters only the b fits; the c is refused.
    QTest::keyClicks(chat->input(), QStringLiteral("bc"));
    EXPECT_EQ(chat->input()->toPlainText(), QString(1999, QLatin1Char('a')) + QLatin1Char('b'));
    chat->input()->clear();
    // Inserted text past the limit is cut: 2500 characters keep their first 2000.
    chat->input()->insertPlainText(QString(2500, QLatin1Char('p')));
    EXPECT_EQ(chat->input()->toPlainText(), QString(2000, QLatin1Char('p')));
}

TEST_F(ChatTest, TheWheelShowsForTheOrganizerWhilePresenting) {
    // Only the row with both flags set shows the wheel.
    const struct {
        bool organizerFlag, presenterFlag, shown;
    } rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    ChatWidget* chat = makeWidget();
    chat->show();
    for (const auto& row : rows) {
        organizer = row.organizerFlag;
        presenter = row.presenterFlag;
        // The rule reads the fixture's organizer and presenter flags each time it is applied.
        chat->applyWheelRule();
        // isVisibleTo judges the title's button relative to the shown chat widget.
        EXPECT_EQ(chat->getWidgetTitle()->wheelButton()->isVisibleTo(chat), row.shown);
    }
}

TEST_F(ChatTest, OnlyTheUsersChoiceSendsTheGroupChatSwitch) {
    listed(5, QStringLiteral("Cid"));
    listed(9, QStringLiteral("Pia"), true, true);
    ChatWidget* chat = makeWidget();
    // The switch starts checked and usable for this presenting participant.
    QAction* groupChatAction = chat->settingsButton()->groupChatAction();
    ASSERT_TRUE(groupChatAction->isChecked());
    ASSERT_TRUE(groupChatAction->isEnabled());
    // The presenter's choice in the menu.
    groupChatAction->trigger();
    EXPECT_FALSE(groupChat);
    EXPECT_EQ(recipientsOf(63), (QList<int>{5, 9}));

    // A viewer hearing 63: nothing goes out, the presenter is chosen and the choice is locked.
    sent.clear();
    presenter = false;
    organizer = false;
    // setChecked is not a user choice. It turns the menu item back on without sending anything.
    groupChatAction->setChecked(true);
    // This is a viewer hearing the switch go off. The widget sends nothing, locks the choice and
    // the recipient box, and points the box at the presenter, 9.
    chat->setIsGroupChatAllowed(false);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(chat->isGroupChatAllowed());
    EXPECT_FALSE(chat->userCanChangeGroupChat());
    EXPECT_FALSE(chat->recipients()->isEnabled());
    EXPECT_EQ(chat->recipients()->itemData(chat->recipients()->currentIndex()).toInt(), 9);
    // A changed list keeps the line going to the presenter only.
    listed(12, QStringLiteral("New"));
    // Refreshing the list keeps the recipient on the presenter rather than on All.
    chat->updateParticipantList();
    EXPECT_EQ(chat->recipients()->itemData(chat->recipients()->currentIndex()).toInt(), 9);
    // The placeholder is removed before the text is set, so the input holds only the line.
    chat->deleteInitialChatText();
    chat->input()->setPlainText(QStringLiteral("to the presenter"));
    chat->findChild<QPushButton*>(QStringLiteral("m_btnSend"))->click();
    EXPECT_EQ(recipientsOf(61), (QList<int>{9}));
    // The private header names the presenter.
    EXPECT_EQ(chat->lines().last().header, QStringLiteral("[Ann @Pia] "));

    // The menu opens from the title's wheel.
    chat->onBtnChatSettings();
    EXPECT_TRUE(chat->settingsButton()->menu()->isVisible());
    chat->settingsButton()->menu()->hide();
}

TEST_F(ChatTest, ThePanelMakesItsWidgetHiddenAtTheFirstNoticeSoNoLineIsLost) {
    // Called only for its effect: the main window exists before the panel hears any notice.
    MainWindow::Instance();
    panel = QSharedPointer<ChatPanel>::create();
    sessionRunning = false;
    // With no session running, the notice makes no widget.
    panel->onUpdateParticipantList();
    EXPECT_EQ(panel->chatWidget(), nullptr);
    sessionRunning = true;
    // With chat off in the user's features, there is no tray entry and still no widget.
    settings.getUserFeatures()->setChatEnabled(false);
    EXPECT_FALSE(panel->canShowInTrayMenu());
    panel->onUpdateParticipantList();
    EXPECT_EQ(panel->chatWidget(), nullptr);
    settings.getUserFeatures()->setChatEnabled(true);
    EXPECT_TRUE(panel->canShowInTrayMenu());
    // With the session running and chat enabled, the widget is made at once. It stays hidden, with
    // its panel closed, so lines arriving before the user opens it are kept.
    panel->onUpdateParticipantList();
    ASSERT_NE(panel->chatWidget(), nullptr);
    EXPECT_FALSE(panel->chatWidget()->isVisible());
    EXPECT_FALSE(panel->isVisible());

    // Also an activation of the main window makes it.
    auto second = QSharedPointer<ChatPanel>::create();
    emit MainWindow::Instance()->activationChanged(true);
    EXPECT_NE(second->chatWidget(), nullptr);

    QPixmap active, inactive;
    // Both icons are filled in through their out parameters.
    panel->getActiveIcon(active);
    panel->getInactiveIcon(inactive);
    EXPECT_FALSE(active.isNull());
    EXPECT_FALSE(inactive.isNull());
    EXPECT_EQ(panel->getToolbarTooltip(), QStringLiteral("Chat"));
}

TEST_F(ChatTest, AnOpenPanelClosesWhenChatIsSwitchedOffAndKeepsItsHistory) {
    panel = QSharedPointer<ChatPanel>::create();
    // The hook makes the window's chat factory return this test's panel, so the window opens and
    // closes the panel the test holds.
    MainWindow::Hooks hooks = MainWindow::hooks();
    hooks.panelFactories[Panel::PanelID::Chat] = [this] { return panel; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->show();
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    // One line is sent before chat goes off, so its survival can be checked later.
    type(panel->chatWidget(), QStringLiteral("before"));
    QTest::keyClick(panel->chatWidget()->input(), Qt::Key_Return);
    ASSERT_EQ(panel->chatWidget()->lines().size(), 1);

    // A refresh that changes nothing leaves the panel open.
    window->onUpdateActionButtons();
    EXPECT_TRUE(panel->isVisible());

    // The organizer's settings arrive with chat off: the button and the open panel go.
    settings.getPresenterFeatures()->setChatIsAllowed(false);
    window->onUpdateActionButtons();
    EXPECT_FALSE(panel->getToolbarAction()->isVisible());
    // Closing hides both the panel and its widget. The widget itself and its lines remain.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->chatWidget()->isVisible());

    // Chat on again brings the button back; the panel opens when the user asks, history intact.
    settings.getPresenterFeatures()->setChatIsAllowed(true);
    window->onUpdateActionButtons();
    EXPECT_TRUE(panel->getToolbarAction()->isVisible());
    // The button comes back, but the panel stays closed until it is asked to open.
    EXPECT_FALSE(panel->isVisible());
    panel->showPanel();
    EXPECT_TRUE(panel->isVisible());
    // The line from before the switch-off is still there.
    EXPECT_EQ(panel->chatWidget()->lines().size(), 1);
}

} // namespace
