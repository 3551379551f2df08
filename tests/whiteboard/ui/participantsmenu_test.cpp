// The whiteboard's participants menu over recording services: which clicks send the drawing right
// (71) or withdraw it (72) to whom, how a newcomer, a departure and a rename change the menu, and
// who the presenter's overlay then takes drawings from.
#include "model/participantinfo.h"
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/whiteboardpanel.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// kOwnId is the id the installed ownId service reports for the local user; the menu has no entry
// for it, and the first test checks this.
constexpr int kOwnId = 3;
constexpr int kA = 11;
constexpr int kB = 12;
constexpr int kC = 13; // without the multi-user whiteboard right
// Each message the hook below records is a pair of one of these codes and a recipient id, and
// every expectation compares such pairs in the order they were sent.
constexpr unsigned char kEnable = 71;
constexpr unsigned char kDisable = 72;

using Sent = std::vector<std::pair<unsigned char, int>>;

// The flag defaults to true, so only kC is built without the right; such a participant gets a
// disabled menu entry.
QSharedPointer<ParticipantInfo> participant(int id, const QString& name, bool right = true) {
    auto info = QSharedPointer<ParticipantInfo>::create(id, name);
    info->canMultiUserWhiteboard = right;
    return info;
}

// Each test starts with self, Ann and Bob in the shared participant list. The local user is a
// presenter with the whiteboard on. The panel's toolbar owns the participants menu under test.
class ParticipantsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        // Every message box is answered with Ok, so a prompt never waits for input during a test.
        MessagePrompt::setAnswerer([](QMessageBox&) { return QMessageBox::Ok; });
        WhiteboardServices services;
        services.ownId = [] { return kOwnId; };
        services.isPresenter = [] { return true; };
        services.applicationState = [] { return 1; };
        services.whiteboardEnabled = [] { return true; };
        services.whiteboardAllowed = [] { return true; };
        // Each send is appended to sent as (code, recipient) and must carry no payload, so a test
        // can compare the whole sequence, order included.
        services.sendModuleMessage = [this](unsigned char code, int to, const unsigned char*,
                                            int length) {
            EXPECT_EQ(length, 0);
            sent.push_back({code, to});
        };
        // The services are installed before the participants are added and the panel is built
        // below, so those steps see these answers.
        WhiteboardServices::install(services);
        ParticipantsManager& list = ParticipantsManager::participantsManager;
        // The manager is a single static instance, so it is emptied here and again in TearDown to
        // keep one test's participants out of the next.
        list.clear();
        for (const auto& info : {participant(kOwnId, QStringLiteral("Me")),
                                 participant(kA, QStringLiteral("Ann")),
                                 participant(kB, QStringLiteral("Bob"))})
            list.addParticipant(info);
        // widget and toolbar are borrowed from the panel and are only valid until TearDown clears
        // it.
        panel = QSharedPointer<WhiteboardPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
        panel->createWidget(&parent);
        widget = panel->whiteboardWidget();
        toolbar = widget->getToolbar();
    }

    void TearDown() override {
        // The panel and main window go first, and posted deferred deletions are flushed before the
        // participant list and services are reset to empty.
        panel.clear();
        MainWindow::Delete();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ParticipantsManager::participantsManager.clear();
        WhiteboardServices::install({});
        MessagePrompt::setAnswerer({});
    }

    // Id 0 stands for the All users entry. Any other id is looked up on the toolbar, which gives
    // null for the own id or for a removed participant.
    QAction* entry(int id) {
        return id == 0 ? toolbar->getAllUsersAction() : toolbar->participantAction(id);
    }

    // A click as the menu gives it: Qt toggles the mark, then reports the entry.
    void click(int id) {
        // On failure the ASSERT returns from click only; the id is streamed into the message so a
        // failure can be traced to its click.
        QAction* action = entry(id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
    }

    // Only entries that exist get a key, so kC is absent unless a test added it, and most expected
    // maps have three keys.
    std::map<int, bool> marks() {
        std::map<int, bool> result;
        for (int id : {0, kA, kB, kC})
            if (QAction* action = entry(id))
                result[id] = action->isChecked();
        return result;
    }

    // sent is cleared by each test right before the action whose messages it checks.
    Sent sent;
    QWidget parent;
    QSharedPointer<WhiteboardPanel> panel;
    WhiteboardWidget* widget = nullptr;
    HighlightToolbar* toolbar = nullptr;
};

TEST_F(ParticipantsMenuTest, ListsAllUsersAndTheOtherParticipantsButNotThisOne) {
    QMenu* menu = toolbar->getParticipantsMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Entries follow the list order after a separator; "Me" is left out.
    EXPECT_EQ(texts, QStringList({"All users", "-", "Ann", "Bob"}));
    EXPECT_FALSE(toolbar->participantAction(kOwnId));
    EXPECT_TRUE(toolbar->form().m_btnParticipants->isEnabled()) << "a presenter's";
    EXPECT_NEAR(menu->windowOpacity(), 0.99, 1.0 / 255);
    EXPECT_TRUE(menu->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A rebuild forgets the marks and sends nothing.
    click(kA);
    sent.clear();
    // The rebuild unchecks Ann's entry without withdrawing anything, so a rebuild alone never
    // sends a message.
    toolbar->createParticipantList();
    EXPECT_FALSE(entry(kA)->isChecked());
    EXPECT_TRUE(sent.empty());
}

// Only the last click's messages count, because sent is cleared before every click. In "All users
// with A checked", A already holds the right, so All users grants it to B alone and turns A's
// single mark off. In "A while All users is checked", clicking A clears All users and withdraws
// from B only.
TEST_F(ParticipantsMenuTest, ClicksSendTheRightAsTheMarksSay) {
    struct Case {
        const char* name;
        std::vector<int> clicks; // the last one's messages are checked
        Sent expected;
        std::map<int, bool> marksAfter;
    };
    const Case cases[] = {
        {"checking A", {kA}, {{kEnable, kA}}, {{0, false}, {kA, true}, {kB, false}}},
        {"unchecking A", {kA, kA}, {{kDisable, kA}}, {{0, false}, {kA, false}, {kB, false}}},
        {"All users with A checked", {kA, 0}, {{kEnable, kB}},
         {{0, true}, {kA, false}, {kB, false}}},
        {"A while All users is checked", {0, kA}, {{kDisable, kB}},
         {{0, false}, {kA, true}, {kB, false}}},
        {"unchecking All users", {0, 0}, {{kDisable, kA}, {kDisable, kB}},
         {{0, false}, {kA, false}, {kB, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rebuild at the start of each case clears the marks left by the previous case.
        toolbar->createParticipantList();
        for (size_t at = 0; at < c.clicks.size(); ++at) {
            sent.clear();
            click(c.clicks[at]);
        }
        EXPECT_EQ(sent, c.expected);
        EXPECT_EQ(marks(), c.marksAfter);
    }
}

// Cy lacks the right, so the entry is disabled and All users grants only Ann and Bob. Unchecking
// All users still withdraws from all three, in list order.
TEST_F(ParticipantsMenuTest, AParticipantWithoutTheRightGetsTheWithdrawalButNeverTheGrant) {
    widget->onParticipantAdded(participant(kC, QStringLiteral("Cy"), false));
    ASSERT_NE(entry(kC), nullptr);
    EXPECT_FALSE(entry(kC)->isEnabled());
    click(0);
    EXPECT_EQ(sent, Sent({{kEnable, kA}, {kEnable, kB}}));
    EXPECT_TRUE(widget->isDrawingAllowed(kA));
    EXPECT_FALSE(widget->isDrawingAllowed(kC)) << "All users does not reach past the right";
    sent.clear();
    click(0);
    EXPECT_EQ(sent, Sent({{kDisable, kA}, {kDisable, kB}, {kDisable, kC}}));
}

// All users is checked while Cy, without the right, is listed. The newcomer then turns it into
// single marks for Ann and Bob, who had the grant. Cy and the newcomer stay unmarked and without
// the right, and nothing is sent.
TEST_F(ParticipantsMenuTest, ANewcomerWhileAllUsersIsCheckedTurnsItIntoSingleMarks) {
    widget->onParticipantAdded(participant(kC, QStringLiteral("Cy"), false));
    click(0);
    sent.clear();
    widget->onParticipantAdded(participant(20, QStringLiteral("Newt")));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(marks(), (std::map<int, bool>{{0, false}, {kA, true}, {kB, true}, {kC, false}}));
    ASSERT_NE(entry(20), nullptr);
    EXPECT_FALSE(entry(20)->isChecked());
    EXPECT_FALSE(widget->isDrawingAllowed(20));
    EXPECT_TRUE(widget->isDrawingAllowed(kA));
    EXPECT_FALSE(widget->isDrawingAllowed(kC)) << "it never got the grant";
}

TEST_F(ParticipantsMenuTest, ARemovalSendsNothingAndTakesTheRightAndThePointer) {
    click(kA);
    sent.clear();
    LayeredWindow* overlay = widget->getLayeredWindow();
    ASSERT_TRUE(widget->isDrawingAllowed(kA));
    std::vector<int> withdrawn;
    QObject::connect(toolbar, &HighlightToolbar::drawingRightWithdrawn,
                     [&](int id) { withdrawn.push_back(id); });
    // A departure sends no withdrawal. It drops the entry and the drawing right and emits
    // drawingRightWithdrawn with Ann's id.
    widget->onParticipantRemoved(participant(kA, QStringLiteral("Ann")));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(entry(kA));
    EXPECT_FALSE(widget->isDrawingAllowed(kA));
    EXPECT_EQ(withdrawn, std::vector<int>({kA}));
    // The same overlay object is still in place after the removal.
    EXPECT_EQ(overlay, widget->getLayeredWindow());
    // Unchecking takes the right at once too.
    click(kB);
    click(kB);
    EXPECT_FALSE(widget->isDrawingAllowed(kB));
    EXPECT_EQ(withdrawn, std::vector<int>({kA, kB}));
}

TEST_F(ParticipantsMenuTest, ARenameChangesOnlyThatEntry) {
    click(kB);
    auto renamed = participant(kA, QStringLiteral("Annie"));
    // An unknown id (99) and a null pointer change nothing. Bob keeps his mark and the menu keeps
    // its four actions: All users, separator, Ann, Bob.
    toolbar->renameParticipant(renamed);
    toolbar->renameParticipant(participant(99, QStringLiteral("Nobody")));
    toolbar->renameParticipant({});
    EXPECT_EQ(entry(kA)->text(), QStringLiteral("Annie"));
    EXPECT_EQ(entry(kB)->text(), QStringLiteral("Bob"));
    EXPECT_TRUE(entry(kB)->isChecked());
    EXPECT_EQ(toolbar->getParticipantsMenu()->actions().size(), 4);
}

// A menu that would pass the screen's right edge is moved so its x is the screen's right minus its
// width. For example, 1300 plus 200 passes 1439, so x becomes 1439 − 200 = 1239. On the second
// screen the right is 2879, giving 2679. A menu that fits keeps its x.
TEST_F(ParticipantsMenuTest, TheMenuIsPulledLeftAtTheScreensRightEdge) {
    const QRect screen(0, 0, 1440, 900); // right edge 1439
    EXPECT_EQ(HighlightToolbar::menuPosition({1300, 40}, 200, screen), QPoint(1239, 40));
    EXPECT_EQ(HighlightToolbar::menuPosition({1239, 40}, 200, screen), QPoint(1239, 40));
    EXPECT_EQ(HighlightToolbar::menuPosition({100, 40}, 200, screen), QPoint(100, 40));
    // A second screen to the right.
    EXPECT_EQ(HighlightToolbar::menuPosition({2800, 5}, 200, QRect(1440, 0, 1440, 900)),
              QPoint(2679, 5));
}

TEST_F(ParticipantsMenuTest, TheButtonOpensTheMenuAndClosesTheOtherPopups) {
    // The tools popup is opened first, so the test can check that the participants button closes
    // it.
    toolbar->onBtnToolsClicked();
    ASSERT_TRUE(toolbar->getToolsPopup()->isVisible());
    toolbar->form().m_btnParticipants->click();
    EXPECT_TRUE(toolbar->getParticipantsMenu()->isVisible());
    EXPECT_FALSE(toolbar->getToolsPopup()->isVisible());
    // The menu is hidden again before teardown.
    toolbar->getParticipantsMenu()->hide();
}

// Switching the whiteboard off withdraws the right from whoever holds it. All users gives messages
// to Ann and Bob, a single mark to Bob only, and nobody none. Every entry ends unchecked and no
// one may draw.
TEST_F(ParticipantsMenuTest, SwitchingOffAsPresenterWithdrawsTheRightAsTheMarksSay) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        Sent expected;
        std::map<int, bool> marksAfter;
    };
    const Case cases[] = {
        // Participant marks are kept; only "All users" is cleared.
        {"All users", {0}, {{kDisable, kA}, {kDisable, kB}},
         {{0, false}, {kA, false}, {kB, false}}},
        {"single marks", {kB}, {{kDisable, kB}}, {{0, false}, {kA, false}, {kB, false}}},
        {"nobody", {}, {}, {{0, false}, {kA, false}, {kB, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbar->createParticipantList();
        // The button is checked first, so that unchecking it below is a real switch-off.
        panel->getToolbarButton()->setChecked(true);
        for (int id : c.clicks)
            click(id);
        // Only the switch-off's messages are compared, not those of the clicks before it.
        sent.clear();
        panel->getToolbarButton()->setChecked(false);
        EXPECT_EQ(sent, c.expected);
        EXPECT_EQ(marks(), c.marksAfter);
        EXPECT_FALSE(widget->isDrawingAllowed(kA));
        EXPECT_FALSE(widget->isDrawingAllowed(kB));
    }
}

} // namespace
