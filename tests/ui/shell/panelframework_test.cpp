// The main window's panel framework with fake panels: heights of show, hide and roll, the steps
// of a roll, the toolbar's click action, its actions across threads and the window's helpers.
#include "tests/support/eventloop.h"
#include "tests/support/fakepanel.h"
#include "model/participantsmanager.h"
#include "platform/windowhelpers.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QToolBar>

#include <gtest/gtest.h>

#include <thread>

namespace {

using ID = Panel::PanelID;

// A main window with the fake panels the test asks for, in the window's own order.
class PanelFrameworkTest : public ::testing::Test {
protected:
    // The hooks are cleared, then the singleton window deleted, so each test builds a fresh window
    // from its own panels.
    void TearDown() override {
        MainWindow::setHooks({});
        MainWindow::Delete();
    }

    // Registers fake panels through the hooks and initialises the window.
    QSharedPointer<MainWindow> windowWith(const QList<QSharedPointer<FakePanel>>& panels) {
        // Each factory hands back the same shared panel, so the test and the window hold one
        // object.
        for (const QSharedPointer<FakePanel>& panel : panels)
            hooks.panelFactories[panel->getID()] = [panel] { return panel; };
        // Set before Instance() and initMainWindow(), so the window built here sees these
        // factories.
        MainWindow::setHooks(hooks);
        QSharedPointer<MainWindow> window = MainWindow::Instance();
        window->initMainWindow();
        // Shown so that heights and widgets are laid out as in use.
        window->show();
        return window;
    }

    // target is the panel's full height and label the height of its title bar, to which a roll
    // shrinks it.
    static QSharedPointer<FakePanel> fake(ID id, const QString& title, int target, int label) {
        return QSharedPointer<FakePanel>::create(id, title, target, label);
    }

    MainWindow::Hooks hooks;
};

TEST_F(PanelFrameworkTest, ShowHideAndRollChangeTheHeightByTheTargetAndLabelHeights) {
    auto chat = fake(ID::Chat, "Chat", 150, 24);
    auto files = fake(ID::FileTransfer, "Files", 97, 30);
    QSharedPointer<MainWindow> window = windowWith({chat, files});
    const int empty = window->height();
    // Minimum and maximum height are equal, so the window's height changes only when the framework
    // sets it.
    EXPECT_EQ(window->minimumHeight(), window->maximumHeight());

    chat->showPanel();
    EXPECT_EQ(window->height(), empty + 150);
    EXPECT_TRUE(chat->getToolbarButton()->isChecked());
    files->showPanel();
    EXPECT_EQ(window->height(), empty + 150 + 97);
    // Shown panels stack in the order they were shown, under the toolbar.
    EXPECT_EQ(window->indexOf(chat->getWidget()), 0);
    EXPECT_EQ(window->indexOf(files->getWidget()), 1);
    EXPECT_EQ(files->getWidget()->height(), 97);

    // Rolling moves in 20-pixel steps and ends on the title bar; 97 - 30 = 67 is 20+20+20+7.
    files->rollUpPanel();
    EXPECT_EQ(window->height(), empty + 150 + 30);
    // Each step is recorded as a signed change of height.
    EXPECT_EQ(files->fakeWidget()->steps, QStringList({"-20", "-20", "-20", "-7"}));
    EXPECT_TRUE(files->isRolledUp());
    // A rolled-up panel has lost its full size and its toolbar check, while its title's roll
    // button shows checked.
    EXPECT_FALSE(files->getFullSizeFlag());
    EXPECT_FALSE(files->isProcessing());
    EXPECT_FALSE(files->getToolbarButton()->isChecked());
    EXPECT_TRUE(files->getPanelTitle()->rollButton()->isChecked());
    files->rollDownPanel();
    EXPECT_EQ(window->height(), empty + 150 + 97);
    EXPECT_FALSE(files->isRolledUp());
    EXPECT_TRUE(files->getToolbarButton()->isChecked());
    EXPECT_FALSE(files->getPanelTitle()->rollButton()->isChecked());

    // The title's roll button rolls, its close button hides.
    files->getPanelTitle()->rollButton()->click();
    EXPECT_EQ(window->height(), empty + 150 + 30);
    files->getPanelTitle()->rollButton()->click();
    EXPECT_EQ(window->height(), empty + 150 + 97);

    // Hiding a rolled-up panel gives back what it still takes: its title bar.
    files->rollUpPanel();
    files->hidePanel();
    // Only the 30 of the title bar went, not the full 97.
    EXPECT_EQ(window->height(), empty + 150);
    EXPECT_EQ(window->indexOf(files->getWidget()), -1);
    EXPECT_TRUE(files->getWidget()->isHidden());
    // The title's close button hides the panel.
    chat->getPanelTitle()->closeButton()->click();
    EXPECT_FALSE(chat->isVisible());
    EXPECT_EQ(window->height(), empty);

    // Shown again, a panel comes back at its full height.
    files->showPanel();
    EXPECT_EQ(window->height(), empty + 97);
    EXPECT_FALSE(files->isRolledUp());
    // The widget is built once and reused on every later show.
    EXPECT_EQ(files->widgetsBuilt, 1);
    // A second show changes nothing.
    files->showPanel();
    EXPECT_EQ(window->height(), empty + 97);
}

TEST_F(PanelFrameworkTest, RollsWhileProcessingOnlyResetTheTitlesButton) {
    auto chat = fake(ID::Chat, "Chat", 100, 24);
    QSharedPointer<MainWindow> window = windowWith({chat});
    chat->showPanel();
    const int shown = window->height();
    chat->setProcessing(true);
    // The roll button is checked first, so its reset by the refused roll can be seen.
    chat->getPanelTitle()->rollButton()->setChecked(true);
    chat->rollUpPanel();
    EXPECT_EQ(window->height(), shown);
    EXPECT_FALSE(chat->getPanelTitle()->rollButton()->isChecked());
    EXPECT_TRUE(chat->getWidget()->isProcessing());
    chat->setProcessing(false);
    EXPECT_FALSE(chat->getWidget()->isProcessing());
}

TEST_F(PanelFrameworkTest, HeightReportsAreIgnoredForNullProcessingAndRolledUpPanels) {
    auto chat = fake(ID::Chat, "Chat", 100, 24);
    QSharedPointer<MainWindow> window = windowWith({chat});
    chat->showPanel();
    const int shown = window->height();
    // A null panel gives no change.
    window->onPanelHeightChanged({}, 100, 140);
    EXPECT_EQ(window->height(), shown);
    chat->setProcessing(true);
    window->onPanelHeightChanged(chat, 100, 140);
    EXPECT_EQ(window->height(), shown);
    chat->setProcessing(false);
    chat->rollUpPanel();
    const int rolled = window->height();
    window->onPanelHeightChanged(chat, 100, 140);
    EXPECT_EQ(window->height(), rolled);
    chat->rollDownPanel();
    window->onPanelHeightChanged(chat, 100, 140);
    // A report of 100 to 140 adds the difference, 40.
    EXPECT_EQ(window->height(), shown + 40);
    window->onPanelHeightChanged(chat, 140, 90);
    // 140 to 90 removes 50, so the window ends 10 below its first height.
    EXPECT_EQ(window->height(), shown - 10);
}

TEST_F(PanelFrameworkTest, WidgetsGoInAndOutOfTheStackWithTheirHeights) {
    auto chat = fake(ID::Chat, "Chat", 100, 24);
    QSharedPointer<MainWindow> window = windowWith({chat});
    chat->showPanel();
    const int shown = window->height();
    QLabel banner(QStringLiteral("banner"));
    banner.setFixedHeight(33);
    EXPECT_EQ(window->indexOf(&banner), -1);
    EXPECT_EQ(window->indexOf(nullptr), -1);

    // true puts the widget in front of the panels at index 0 and adds its 33 pixels.
    window->showWidget(&banner, true);
    EXPECT_EQ(window->indexOf(&banner), 0);
    EXPECT_EQ(window->indexOf(chat->getWidget()), 1);
    EXPECT_EQ(window->height(), shown + 33);
    EXPECT_FALSE(banner.isHidden());
    // Nothing for a widget already there, or for none.
    window->showWidget(&banner, false);
    window->showWidget(nullptr, true);
    EXPECT_EQ(window->height(), shown + 33);

    window->hideWidget(&banner);
    EXPECT_EQ(window->indexOf(&banner), -1);
    EXPECT_EQ(window->height(), shown);
    EXPECT_TRUE(banner.isHidden());
    window->hideWidget(&banner);
    window->hideWidget(nullptr);
    EXPECT_EQ(window->height(), shown);

    // Appended after the panels.
    window->showWidget(&banner, false);
    EXPECT_EQ(window->indexOf(&banner), 1);
    window->hideWidget(&banner);

    // A correction is recorded, and applied with the next change.
    const int recorded = window->recordedHeight();
    window->correctHeight(12);
    EXPECT_EQ(window->recordedHeight(), recorded + 12);
    EXPECT_EQ(window->height(), shown);
    window->showWidget(&banner, true);
    // The recorded 12 comes in only with the next change, added to the banner's 33.
    EXPECT_EQ(window->height(), shown + 12 + 33);
    window->hideWidget(&banner);
}

// incrementHeight() moves up by at most 20 to the target; decrementHeight() moves down by at most
// 20 to the label height for AppearanceLabel and to 0 for any other mode. Each returns the pixels
// moved, fixes minimum and maximum to the new height, and sets the step flag only for a full 20:
// from 87 with target 100 it moves 13, from 30 with label 24 it moves 6.
TEST(PanelWidgetSteps, GrowAndShrinkInStepsOfTwenty) {
    struct Case {
        const char* what;
        int target, label, current;
        bool grow;
        IPanelWidget::AppearanceMode mode;
        int moved, after;
        bool fullStep;
    };
    const Case cases[] = {
        {"full step up", 100, 24, 40, true, IPanelWidget::AppearanceLabel, 20, 60, true},
        {"partial step up", 100, 24, 87, true, IPanelWidget::AppearanceLabel, 13, 100, false},
        {"up at the target", 100, 24, 100, true, IPanelWidget::AppearanceLabel, 0, 100, false},
        {"last whole step up", 100, 24, 80, true, IPanelWidget::AppearanceLabel, 20, 100, true},
        {"full step down to the label", 100, 24, 100, false, IPanelWidget::AppearanceLabel, 20, 80, true},
        {"partial step down to the label", 100, 24, 30, false, IPanelWidget::AppearanceLabel, 6, 24, false},
        {"down at the label", 100, 24, 24, false, IPanelWidget::AppearanceLabel, 0, 24, false},
        {"down to nothing", 100, 24, 30, false, IPanelWidget::AppearanceZero, 20, 10, true},
        {"partial step to nothing", 100, 24, 10, false, IPanelWidget::AppearanceZero, 10, 0, false},
        {"other modes go to nothing", 100, 24, 15, false, IPanelWidget::AppearanceMode(7), 15, 0, false},
    };
    for (const Case& c : cases) {
        FakePanelWidget widget(nullptr, QStringLiteral("w"), c.target, c.label);
        widget.setCurrentHeight(c.current);
        const int moved = c.grow ? widget.incrementHeight() : widget.decrementHeight(c.mode);
        EXPECT_EQ(moved, c.moved) << c.what;
        EXPECT_EQ(widget.getCurrentHeight(), c.after) << c.what;
        EXPECT_EQ(widget.minimumHeight(), c.after) << c.what;
        EXPECT_EQ(widget.maximumHeight(), c.after) << c.what;
        EXPECT_EQ(widget.getStepFlag(), c.fullStep) << c.what;
    }
    FakePanelWidget widget(nullptr, QStringLiteral("w"), 100, 24);
    widget.setCurrentHeight(50);
    // setZeroHeight() goes to 0 whatever the label height.
    widget.setZeroHeight();
    EXPECT_EQ(widget.getCurrentHeight(), 0);
}

TEST_F(PanelFrameworkTest, AToolbarClickStopsTheBlinkAndShowsRollsOrHides) {
    QList<QPushButton*> blinkStopped;
    bool inSession = false;
    // The hook is handed the button of every toolbar click.
    hooks.stopBlinking = [&](QPushButton* button) { blinkStopped << button; };
    hooks.isSessionRunning = [&] { return inSession; };
    auto chat = fake(ID::Chat, "Chat", 100, 24);
    auto files = fake(ID::FileTransfer, "Files", 80, 24);
    auto keys = fake(ID::RemoteKeyboard, "Keys", 60, 24);
    QSharedPointer<MainWindow> window = windowWith({chat, files, keys});
    const int empty = window->height();

    // A click on a hidden panel shows it; its blink stops.
    chat->getToolbarButton()->click();
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(blinkStopped, QList<QPushButton*>{chat->getToolbarButton()});
    // The last shown panel is reported as a raw pointer to the test's panel.
    EXPECT_EQ(window->lastShownPanel(), chat.data());

    // Outside a session the last shown panel makes room first.
    files->getToolbarButton()->click();
    EXPECT_FALSE(chat->isVisible());
    EXPECT_FALSE(chat->getToolbarButton()->isChecked());
    EXPECT_TRUE(files->isVisible());
    // Chat's 100 went back, only Files' 80 remains.
    EXPECT_EQ(window->height(), empty + 80);

    // In a session both stay.
    inSession = true;
    chat->getToolbarButton()->click();
    EXPECT_TRUE(chat->isVisible());
    EXPECT_TRUE(files->isVisible());
    EXPECT_EQ(window->height(), empty + 80 + 100);

    // A shown panel goes up, a rolled-up one comes down.
    files->getToolbarButton()->click();
    EXPECT_TRUE(files->isRolledUp());
    EXPECT_FALSE(files->getToolbarButton()->isChecked());
    // Files is down to its 24-pixel title bar while Chat keeps its 100.
    EXPECT_EQ(window->height(), empty + 24 + 100);
    files->getToolbarButton()->click();
    EXPECT_FALSE(files->isRolledUp());
    EXPECT_TRUE(files->getToolbarButton()->isChecked());
    EXPECT_EQ(window->height(), empty + 80 + 100);

    // A panel whose preshow() refuses stays hidden, its button unchecked.
    keys->agreesToShow = false;
    keys->getToolbarButton()->click();
    EXPECT_FALSE(keys->isVisible());
    EXPECT_FALSE(keys->getToolbarButton()->isChecked());
    // The refusal comes before the widget would be built.
    EXPECT_EQ(keys->widgetsBuilt, 0);
    // Six clicks in all, each stopping the blink, the refused one included.
    EXPECT_EQ(blinkStopped.size(), 6);
}

TEST_F(PanelFrameworkTest, APanelWithoutAWidgetStaysUnmarkedAndShowsLater) {
    auto chat = fake(ID::Chat, "Chat", 100, 24);
    QSharedPointer<MainWindow> window = windowWith({chat});
    const int empty = window->height();
    // The failed build leaves no mark: the next show builds and shows the panel.
    chat->failsToBuild = true;
    chat->showPanel();
    EXPECT_FALSE(chat->isVisible());
    EXPECT_FALSE(chat->getToolbarButton()->isChecked());
    EXPECT_EQ(window->height(), empty);
    chat->failsToBuild = false;
    chat->showPanel();
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(window->height(), empty + 100);
}

TEST_F(PanelFrameworkTest, PanelsThatCannotShowNeitherShowNorKeepTheirActionVisible) {
    auto chat = fake(ID::Chat, "Chat", 100, 24);
    auto files = fake(ID::FileTransfer, "Files", 80, 24);
    QSharedPointer<MainWindow> window = windowWith({chat, files});
    ASSERT_TRUE(chat->getToolbarAction());
    EXPECT_TRUE(chat->getToolbarAction()->isVisible());
    int refreshes = 0;
    QObject::connect(window.data(), &MainWindow::actionButtonsUpdated, window.data(),
                     [&] { ++refreshes; });

    chat->showsInMainWindow = false;
    // Called from another thread; the refresh signal is not emitted there.
    std::thread worker([&] { window->onUpdateActionButtons(); });
    worker.join();
    // Nothing yet: the update waits for the GUI thread's event loop.
    EXPECT_EQ(refreshes, 0);
    runEventsFor(50);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(chat->getToolbarAction()->isVisible());
    // Only the panel that cannot show loses its action.
    EXPECT_TRUE(files->getToolbarAction()->isVisible());

    // Offered in neither place, it does not show at all.
    chat->showPanel();
    EXPECT_FALSE(chat->isVisible());
    chat->showsInTrayMenu = true;
    chat->showPanel();
    EXPECT_TRUE(chat->isVisible());
}

TEST_F(PanelFrameworkTest, EnablingTheButtonsRestoresExactlyTheEarlierSet) {
    auto chat = fake(ID::Chat, "Chat", 100, 24);
    auto files = fake(ID::FileTransfer, "Files", 80, 24);
    auto keys = fake(ID::RemoteKeyboard, "Keys", 60, 24);
    QSharedPointer<MainWindow> window = windowWith({chat, files, keys});
    files->getToolbarAction()->setEnabled(false);
    // The enabled states are noted here, Files' disabled one among them.
    window->disableButtons();
    EXPECT_FALSE(chat->getToolbarAction()->isEnabled());
    EXPECT_FALSE(keys->getToolbarAction()->isEnabled());
    // A second disable forgets nothing.
    window->disableButtons();
    // The second disable did not overwrite the noted states with all-disabled ones.
    window->enableButtons();
    EXPECT_TRUE(chat->getToolbarAction()->isEnabled());
    EXPECT_FALSE(files->getToolbarAction()->isEnabled());
    EXPECT_TRUE(keys->getToolbarAction()->isEnabled());
}

TEST_F(PanelFrameworkTest, TheJoinPanelWaitsForNoPendingStartParameters) {
    bool pending = true;
    hooks.startParametersPending = [&] { return pending; };
    auto join = fake(ID::JoinSession, "Join", 100, 24);
    QSharedPointer<MainWindow> window = windowWith({join});
    // While start parameters are pending nothing happens, not even the widget's build.
    window->showJoinSessionPanel();
    EXPECT_FALSE(join->isVisible());
    EXPECT_EQ(join->widgetsBuilt, 0);
    pending = false;
    // Called again once nothing is pending, the panel shows.
    window->showJoinSessionPanel();
    EXPECT_TRUE(join->isVisible());
}

TEST_F(PanelFrameworkTest, PanelsAreBuiltInTheWindowsOrderAndTheCompanyLogoHasNoButton) {
    auto voice = fake(ID::VoiceSession, "Voice", 50, 24);
    auto chat = fake(ID::Chat, "Chat", 50, 24);
    auto info = fake(ID::SessionInformation, "Info", 50, 24);
    auto join = fake(ID::JoinSession, "Join", 50, 24);
    // Panels this program never has are not built even when offered.
    auto scheduler = fake(ID::Scheduler, "Scheduler", 50, 24);
    // The factories are offered in another order than the window's.
    QSharedPointer<MainWindow> window = windowWith({voice, chat, info, join, scheduler});
    QList<ID> ids;
    for (const QSharedPointer<Panel>& panel : window->getPanelsManager()->getPanels())
        ids << panel->getID();
    // The window's own order, whatever the order of the factories; CompanyLogo is there with no
    // factory from the test, Scheduler is not.
    EXPECT_EQ(ids, QList<ID>({ID::JoinSession, ID::SessionInformation, ID::Chat, ID::CompanyLogo,
                              ID::VoiceSession}));
    auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("m_toolbar"));
    ASSERT_TRUE(toolbar);
    // Four actions: one for each built panel but CompanyLogo.
    EXPECT_EQ(toolbar->actions().size(), 4);
    EXPECT_FALSE(window->getPanel(ID::CompanyLogo)->getToolbarAction());
    EXPECT_FALSE(window->getPanel(ID::Scheduler));

    // The voice panel builds its widget early, without showing.
    window->initAudioPanel();
    EXPECT_EQ(voice->widgetsBuilt, 1);
    EXPECT_FALSE(voice->isVisible());
}

TEST_F(PanelFrameworkTest, ParticipantListNoticesGoToThePanelsThenTheCurtainOnTheGuiThread) {
    QStringList heard;
    QList<QThread*> threads;
    hooks.participantListUpdated = [&] {
        heard << "curtain";
        threads << QThread::currentThread();
    };
    auto join = fake(ID::JoinSession, "Join", 50, 24);
    auto chat = fake(ID::Chat, "Chat", 50, 24);
    join->heard = &heard;
    chat->heard = &heard;
    QSharedPointer<MainWindow> window = windowWith({chat, join});
    // Notified from another thread.
    std::thread worker([&] { window->getPanelsManager()->notifyUpdateParticipantList(); });
    worker.join();
    // Nothing heard until the GUI thread's events run.
    EXPECT_TRUE(heard.isEmpty());
    runEventsFor(50);
    // Join before Chat, the window's order, although the factories came with Chat first; the hook
    // runs last.
    EXPECT_EQ(heard, QStringList({"Join", "Chat", "curtain"}));
    // One entry, so the hook ran once, on the test's main thread.
    EXPECT_EQ(threads, QList<QThread*>{QThread::currentThread()});
}

TEST_F(PanelFrameworkTest, StayOnTopChangesTheWindowOnlyWhenItChanges) {
    QSharedPointer<MainWindow> window = windowWith({});
    struct HideCounter : QObject {
        int hides = 0;
        // Counts Hide events and returns false so none is swallowed.
        bool eventFilter(QObject*, QEvent* event) override {
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } counter;
    window->installEventFilter(&counter);
    window->setMainWndAlwaysOnTop(false);
    EXPECT_EQ(counter.hides, 0);
    window->setMainWndAlwaysOnTop(true);
    // Changing window flags hides a Qt widget; the window is shown again afterwards.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    const int afterChange = counter.hides;
    EXPECT_GE(afterChange, 1);
    window->setMainWndAlwaysOnTop(true);
    // Setting the same value again hides nothing.
    EXPECT_EQ(counter.hides, afterChange);
    window->removeEventFilter(&counter);
}

TEST_F(PanelFrameworkTest, TheFullScreenEventBringsThePolicyUpToDate) {
    bool inSession = true;
    hooks.isSessionRunning = [&] { return inSession; };
    QSharedPointer<MainWindow> window = windowWith({});
    // Regular first, so the change to accessory can be seen.
    platform::setMacActivationPolicy(platform::getMacActivationPolicyRegular());
    QCoreApplication::postEvent(window.data(), new FullScreenStatusEvent());
    runEventsFor(20);
    // In a session the event sets the accessory policy, outside it the regular one.
    EXPECT_EQ(platform::getMacActivationPolicy(), platform::getMacActivationPolicyAccessory());
    inSession = false;
    QCoreApplication::postEvent(window.data(), new FullScreenStatusEvent());
    runEventsFor(20);
    EXPECT_EQ(platform::getMacActivationPolicy(), platform::getMacActivationPolicyRegular());
}

TEST_F(PanelFrameworkTest, ExistsNeverCreatesTheWindow) {
    EXPECT_FALSE(MainWindow::exists());
    // Run outside the window's life: nothing to do.
    FullScreenStatusEvent().executeEvent();
    EXPECT_FALSE(MainWindow::exists());
    MainWindow::Instance();
    EXPECT_TRUE(MainWindow::exists());
}

TEST_F(PanelFrameworkTest, AWindowSetAsideIsOutOfReachAndHearsNoJoinsUntilPutBack) {
    struct Counting : FakePanel {
        using FakePanel::FakePanel;
        void onParticipantAdded(QSharedPointer<ParticipantInfo>) override { ++joins; }
        int joins = 0;
    };
    auto chat = QSharedPointer<Counting>::create(ID::Chat, QStringLiteral("Chat"), 50, 24);
    hooks.panelFactories[ID::Chat] = [chat] { return chat; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    // The participant list is shared by all tests, so it is cleared before and after use.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    list.clear();
    const auto join = [&](int id) {
        list.addParticipant(QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("P")));
    };

    join(1);
    EXPECT_EQ(chat->joins, 1);
    // Takes the current window out and puts none in its place.
    const QSharedPointer<MainWindow> aside = MainWindow::exchangeInstanceForTests(nullptr);
    EXPECT_EQ(aside, window);
    EXPECT_FALSE(MainWindow::exists());
    join(2);
    // Set aside, the window's panels hear nothing of a join.
    EXPECT_EQ(chat->joins, 1);

    // Putting it back returns the empty instance that was in place.
    EXPECT_TRUE(MainWindow::exchangeInstanceForTests(aside).isNull());
    EXPECT_EQ(MainWindow::Instance(), window);
    join(3);
    // Back in place, the panel hears joins again.
    EXPECT_EQ(chat->joins, 2);
    list.clear();
}

TEST_F(PanelFrameworkTest, LanguageChangesRetranslateTooltipsAndReachTheProgram) {
    int programRetranslations = 0;
    hooks.retranslate = [&] { ++programRetranslations; };
    auto chat = fake(ID::Chat, "Chat", 50, 24);
    QSharedPointer<MainWindow> window = windowWith({chat});
    int signals_ = 0;
    QObject::connect(window.data(), &MainWindow::retranslated, window.data(), [&] { ++signals_; });
    // Cleared first, so finding it again shows the language change set it.
    chat->getToolbarButton()->setToolTip(QString());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.data(), &change);
    EXPECT_EQ(chat->getToolbarButton()->toolTip(), QStringLiteral("Chat"));
    EXPECT_EQ(programRetranslations, 1);
    // One LanguageChange gives one call of the retranslate hook and one retranslated signal.
    EXPECT_EQ(signals_, 1);
}

} // namespace
