// The session toolbar: its action sets by role and rights, the changes updateGUI makes to a shown
// set, the pictures and tooltips of each state, the clicks passed to the controller, the end or
// quit box, the language change and its place in the main window.
#include "tests/ui/session/sessionpanelsfixture.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/panels/sessiontoolbarpanel.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QTranslator>

namespace {

using Panel18 = SessionToolbarPanel;

// Gives each test a panel made while sessionRunning is false, then turns the session on, so no
// test starts with a strip already built. Tests then set the fixture's role, right and state flags
// and call onUpdateParticipantList or showPanel for the panel to read them.
class SessionToolbarTest : public SessionPanelsFixture {
protected:
    void SetUp() override {
        SessionPanelsFixture::SetUp();
        // Made at the program's start, before any session.
        sessionRunning = false;
        panel = QSharedPointer<SessionToolbarPanel>::create();
        sessionRunning = true;
    }
    void TearDown() override {
        // The panel is released before the base teardown runs, so it is gone before the fixture's
        // own state is taken down.
        panel.clear();
        SessionPanelsFixture::TearDown();
    }
    // Sets both role flags together, so the fixture never reports both roles or neither.
    void asViewer() {
        presenter = false;
        viewer = true;
    }
    // Yields an empty list while no widget exists, so a test can compare ids before the strip has
    // ever been built.
    QList<int> ids() const {
        return panel->toolbarWidget() ? panel->toolbarWidget()->actionIds() : QList<int>();
    }
    // Looks an action up by its id, not its position: in the widget test, getActionByIndex(2)
    // finds the action standing second. It needs a widget to exist.
    QAction* action(int id) const { return panel->toolbarWidget()->getActionByIndex(id); }
    // Passes the resource through the panel's own resizing and converts it to ARGB32, so it
    // compares pixel for pixel with an action's icon rendered by the overload below.
    static QImage pictureOf(const char* name) {
        return SessionToolbarPanel::resizeToolbarPixmap(
                   QPixmap(QStringLiteral(":/images/session_toolbar/") + QLatin1String(name)))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
    // Renders at 22 by 22 in the same format as the resource overload, so both sides of a
    // comparison match in size and pixel layout.
    static QImage pictureOf(QAction* action) {
        return action->icon().pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QSharedPointer<SessionToolbarPanel> panel;
};

// One case of the set table: role, organizer and confirmed flags, the three user features, the two
// recording rights, then the action ids expected in strip order.
struct SetRow {
    const char* what;
    bool viewerRole, organizerFlag, confirmedFlag, pauseFeature, lockFeature, recordFeature,
        presenterRecords, viewerRecords;
    QList<int> expected;
};

// The ids are 0 pause, 1 record, 2 lock and 3 zoom. Record needs the organizer role or a
// confirmation, so a plain presenter gets {0, 2}. A viewer's record depends only on the viewer
// right: the "viewer who confirmed" row keeps it although presenters are forbidden. A viewer gets
// the lock only as organizer with the lock feature.
TEST_F(SessionToolbarTest, TheSetFollowsRoleRightsOrganizerAndConfirmedSettings) {
    const SetRow rows[] = {
        {"presenter organizer", false, true, false, true, true, true, true, true, {0, 1, 2}},
        {"presenter neither organizer nor confirmed", false, false, false, true, true, true, true,
         true, {0, 2}},
        {"presenter who confirmed", false, false, true, true, true, true, true, true, {0, 1, 2}},
        {"presenter without pause and lock", false, true, false, false, false, true, true, true,
         {1}},
        {"presenter without the recording feature", false, true, false, true, true, false, true,
         true, {0, 2}},
        {"presenter whose profile forbids recording", false, true, false, true, true, true, false,
         true, {0, 2}},
        {"viewer who confirmed", true, false, true, true, true, true, false, true, {3, 1}},
        {"viewer whose profile forbids recording", true, false, true, true, true, true, true,
         false, {3}},
        {"viewer organizer with the lock feature", true, true, false, true, true, true, true, true,
         {3, 1, 2}},
        {"viewer organizer without the lock feature", true, true, false, true, false, true, true,
         true, {3, 1}},
    };
    for (const SetRow& row : rows) {
        SCOPED_TRACE(row.what);
        presenter = !row.viewerRole;
        viewer = row.viewerRole;
        organizer = row.organizerFlag;
        confirmed = row.confirmedFlag;
        settings.getUserFeatures()->setPauseEnabled(row.pauseFeature);
        settings.getUserFeatures()->setLockSessionEnabled(row.lockFeature);
        settings.getUserFeatures()->setRecordingEnabled(row.recordFeature);
        settings.getPresenterFeatures()->setRecordingIsAllowed(row.presenterRecords);
        settings.getViewerFeatures()->setRecordingIsAllowed(row.viewerRecords);
        // A new panel for each row, so no set or state carries over from the row before.
        panel = QSharedPointer<SessionToolbarPanel>::create();
        panel->onUpdateParticipantList();
        EXPECT_EQ(panel->state(), row.viewerRole ? Panel18::ViewerButtons : Panel18::PresenterButtons);
        EXPECT_EQ(ids(), row.expected);
    }
}

TEST_F(SessionToolbarTest, NoSessionNoSetAndALeftSessionHidesTheStrip) {
    // Without a session, neither the notice nor showPanel builds a widget, and the panel stays
    // hidden.
    sessionRunning = false;
    panel->onUpdateParticipantList();
    panel->showPanel();
    EXPECT_EQ(panel->toolbarWidget(), nullptr);
    EXPECT_FALSE(panel->isVisible());

    sessionRunning = true;
    // With the fixture's defaults, showPanel alone builds the full presenter set and places the
    // widget in the main window.
    panel->showPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(ids(), (QList<int>{0, 1, 2}));
    QWidget* shown = panel->toolbarWidget();
    EXPECT_GE(MainWindow::Instance()->indexOf(shown), 0);

    // resetPanel keeps the widget object but empties it and takes it, and the widget seen before,
    // out of the main window.
    panel->resetPanel();
    EXPECT_EQ(panel->state(), Panel18::NoButtons);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(panel->toolbarWidget(), nullptr);
    EXPECT_TRUE(ids().isEmpty());
    EXPECT_EQ(MainWindow::Instance()->indexOf(panel->toolbarWidget()), -1);
    EXPECT_EQ(MainWindow::Instance()->indexOf(shown), -1);
}

TEST_F(SessionToolbarTest, UpdateGuiAddsAndRemovesActionsWhereTheyBelong) {
    // Record: off, then on while a recording runs (its picture says so), before the lock.
    settings.getUserFeatures()->setRecordingEnabled(false);
    panel->onUpdateParticipantList();
    ASSERT_EQ(ids(), (QList<int>{0, 2}));
    // Turning the feature back on puts the record action between pause and lock. Its picture and
    // tooltip come from the recording flag at that moment.
    settings.getUserFeatures()->setRecordingEnabled(true);
    recording = true;
    panel->onUpdateParticipantList();
    ASSERT_EQ(ids(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(action(1)->toolTip(), QStringLiteral("Stop Recording"));
    EXPECT_EQ(pictureOf(action(1)), pictureOf("recorder_on.png"));
    // Removing the presenter's right takes the record action out at the next notice.
    settings.getPresenterFeatures()->setRecordingIsAllowed(false);
    panel->onUpdateParticipantList();
    EXPECT_EQ(ids(), (QList<int>{0, 2}));

    // Without a lock action the record action is appended, with the state of the moment.
    settings.getUserFeatures()->setLockSessionEnabled(false);
    panel->onUpdateParticipantList();
    ASSERT_EQ(ids(), (QList<int>{0}));
    recording = false;
    settings.getPresenterFeatures()->setRecordingIsAllowed(true);
    panel->onUpdateParticipantList();
    ASSERT_EQ(ids(), (QList<int>{0, 1}));
    EXPECT_EQ(action(1)->toolTip(), QStringLiteral("Start Recording"));

    // A presenter who is not the organizer gets the record action once the settings are
    // confirmed, at the next notice.
    organizer = false;
    // Going back to NoButtons first: with the lock feature off and nothing confirmed, the next
    // notice leaves only pause for a non-organizer.
    panel->setState(Panel18::NoButtons);
    panel->onUpdateParticipantList();
    ASSERT_EQ(ids(), (QList<int>{0}));
    confirmed = true;
    panel->onUpdateParticipantList();
    EXPECT_EQ(ids(), (QList<int>{0, 1}));

    // The viewer's set never gets the pause; the lock comes with the organizer role.
    asViewer();
    settings.getUserFeatures()->setLockSessionEnabled(true);
    panel->onUpdateParticipantList();
    ASSERT_EQ(ids(), (QList<int>{3, 1}));
    organizer = true;
    panel->onUpdateParticipantList();
    EXPECT_EQ(ids(), (QList<int>{3, 1, 2}));
    organizer = false;
    panel->onUpdateParticipantList();
    EXPECT_EQ(ids(), (QList<int>{3, 1}));
}

struct LookRow {
    int id;
    bool state;
    const char* picture;
    const char* tooltip;
};

// For pause and zoom the picture names the opposite of the state: a paused strip shows
// pause_off.png, and zoom true shows zoom_off.png with "Zoom On".
TEST_F(SessionToolbarTest, EachStateHasItsPictureAndTooltip) {
    const LookRow rows[] = {
        {0, false, "pause_on.png", "Pause Screen Sharing"},
        {0, true, "pause_off.png", "Resume Screen Sharing"},
        {1, false, "recorder_off.png", "Start Recording"},
        {1, true, "recorder_on.png", "Stop Recording"},
        {2, false, "lock_off.png", "Lock Session"},
        {2, true, "lock_on.png", "Unlock Session"},
        {3, false, "zoom_on.png", "Zoom Off"},
        {3, true, "zoom_off.png", "Zoom On"},
    };
    for (const LookRow& row : rows) {
        SCOPED_TRACE(row.picture);
        // The zoom action exists only in the viewer set. The zoom rows come last, so the role
        // change does not affect the rows before them.
        if (row.id == 3)
            asViewer();
        // Confirming makes the record action present whatever the organizer flag says.
        confirmed = true;
        panel->onUpdateParticipantList();
        switch (row.id) {
        case 0: panel->updatePauseState(row.state); break;
        case 1: panel->updateRecordingState(row.state); break;
        case 2: panel->updateLockState(row.state); break;
        default: panel->updateZoomState(row.state); break;
        }
        QAction* shown = action(row.id);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->toolTip(), QString::fromLatin1(row.tooltip));
        // Without this check, two failed loads would give two null images that compare equal and
        // pass the test.
        EXPECT_FALSE(pictureOf(row.picture).isNull());
        EXPECT_EQ(pictureOf(shown), pictureOf(row.picture));
    }
    // Without a widget the updates do nothing.
    sessionRunning = false;
    // Made with no session, so it has no widget, and the state updates must not build one.
    SessionToolbarPanel bare;
    bare.updatePauseState(true);
    bare.updateZoomState(true);
    EXPECT_EQ(bare.toolbarWidget(), nullptr);
}

TEST_F(SessionToolbarTest, ActionsAreFoundByTheirIdsWhereverTheyStand) {
    SessionToolbarWidget widget(panel.data(), nullptr);
    const QPixmap picture(22, 22);
    widget.addAction(picture, 2, QStringLiteral("two"));
    // The last argument is the id to insert before: "zero" goes ahead of id 2, giving {0, 2}. Id 7
    // is absent, so "one" is appended, giving {0, 2, 1}.
    widget.insertActionAt(picture, 0, QStringLiteral("zero"), 2);
    widget.insertActionAt(picture, 1, QStringLiteral("one"), 7);
    EXPECT_EQ(widget.actionIds(), (QList<int>{0, 2, 1}));
    EXPECT_EQ(widget.getActionByIndex(2)->toolTip(), QStringLiteral("two"));
    EXPECT_EQ(widget.getActionByIndex(4), nullptr);
    // Whatever setAction does with an id not in the strip, after removing 4 and 2 only 0 and 1 are
    // left.
    widget.setAction(picture, 4, QStringLiteral("nobody"));
    widget.removeAction(4);
    widget.removeAction(2);
    EXPECT_EQ(widget.actionIds(), (QList<int>{0, 1}));
    widget.removeAllActions();
    EXPECT_TRUE(widget.actionIds().isEmpty());
}

TEST_F(SessionToolbarTest, ClicksReachTheControllerAndTheRecordActionFollows) {
    panel->onUpdateParticipantList();
    // The clicks reach the controller in trigger order: pause, record, lock.
    for (int id : {0, 1, 2})
        action(id)->trigger();
    EXPECT_EQ(calls, (QStringList{"pause", "record", "lock"}));
    // The recording started: the action shows it at once.
    EXPECT_EQ(action(1)->toolTip(), QStringLiteral("Stop Recording"));
    // An id with no handler reaches no controller call.
    panel->onButtonClick(9);
    EXPECT_EQ(calls.size(), 3);
}

TEST_F(SessionToolbarTest, ZoomAsksTheViewerWindowAndShowsWhatItDid) {
    asViewer();
    panel->onUpdateParticipantList();
    // The tooltip follows the window's fit flag: fit true shows "Zoom On" and fit false shows
    // "Zoom Off".
    ASSERT_EQ(action(3)->toolTip(), QStringLiteral("Zoom On"));
    // Before a first screen the window does not zoom, and the action stays.
    screenReceived = false;
    // Both clicks send the same zoom request to the controller. Only the second, after a screen
    // has arrived, changes fit and the tooltip.
    action(3)->trigger();
    EXPECT_TRUE(fit);
    EXPECT_EQ(action(3)->toolTip(), QStringLiteral("Zoom On"));
    screenReceived = true;
    action(3)->trigger();
    EXPECT_FALSE(fit);
    EXPECT_EQ(action(3)->toolTip(), QStringLiteral("Zoom Off"));
    EXPECT_EQ(calls, (QStringList{"zoom 0 -1 -1", "zoom 0 -1 -1"}));
    // The window's own zooms reach the action through its signal.
    panel->toolbarWidget()->onZoomChanged(true);
    EXPECT_EQ(action(3)->toolTip(), QStringLiteral("Zoom On"));
}

// A box is shown for each of the four clicks, but only a Yes acts: the presenter's Yes ends the
// session, the viewer's Yes leaves it. The title and wording show which one was asked.
TEST_F(SessionToolbarTest, TheEndBoxEndsForThePresenterLeavesForAViewerAndNoDoesNothing) {
    QStringList texts;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    MessagePrompt::setAnswerer([&](QMessageBox& box) {
        texts << box.windowTitle() + QStringLiteral(": ") + box.text();
        return answer;
    });
    panel->onUpdateParticipantList();
    panel->onButtonClick(Panel18::EndAction);
    answer = QMessageBox::No;
    panel->onButtonClick(Panel18::EndAction);
    asViewer();
    panel->onUpdateParticipantList();
    panel->onButtonClick(Panel18::EndAction);
    answer = QMessageBox::Yes;
    panel->onButtonClick(Panel18::EndAction);
    EXPECT_EQ(calls, (QStringList{"end", "leave"}));
    EXPECT_EQ(texts, (QStringList{
                         "Pandello+: Are you sure you want to end the session?",
                         "Pandello+: Are you sure you want to end the session?",
                         "Pandello+: Are you sure you want to quit the session?",
                         "Pandello+: Are you sure you want to quit the session?",
                     }));
}

// Without a session a language change builds nothing. In a session it replaces the widget, shows
// the strip at the top of the main window, and draws the tooltips from the paused and locked
// flags.
TEST_F(SessionToolbarTest, ALanguageChangeRebuildsAndShowsTheStripOnlyInASession) {
    sessionRunning = false;
    panel->retranslateGUI();
    EXPECT_EQ(panel->toolbarWidget(), nullptr);

    sessionRunning = true;
    paused = true;
    locked = true;
    panel->onUpdateParticipantList();
    // The notice alone builds the set but does not show the strip.
    EXPECT_FALSE(panel->isVisible());
    QWidget* before = panel->toolbarWidget();
    // The main window's signal after a language change.
    QObject::connect(MainWindow::Instance().data(), &MainWindow::retranslated, panel.data(),
            &SessionToolbarPanel::retranslateGUI);
    MainWindow::Instance()->retranslate();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NE(panel->toolbarWidget(), before);
    EXPECT_EQ(MainWindow::Instance()->indexOf(panel->toolbarWidget()), 0);
    EXPECT_EQ(action(0)->toolTip(), QStringLiteral("Resume Screen Sharing"));
    EXPECT_EQ(action(2)->toolTip(), QStringLiteral("Unlock Session"));
}

// Made at the program's start before the main window, as the driver and a new main window make
// it: the strip's tooltips follow each language the program applies, in each state's wording.
TEST_F(SessionToolbarTest, TheTooltipsFollowALanguageAppliedDuringTheSession) {
    paused = true;
    locked = true;
    recording = true;
    panel->onUpdateParticipantList();
    panel->showPanel();
    panel->updatePauseState(true);
    panel->updateRecordingState(true);
    panel->updateLockState(true);
    ASSERT_EQ(action(0)->toolTip(), QStringLiteral("Resume Screen Sharing"));

    // ASSERT so a missing translation file stops the test instead of failing every tooltip check
    // below.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/languages/vesk_de.qm")));
    QApplication::installTranslator(&german);
    // Gives the posted language-change events a turn to be handled before the tooltips are
    // checked.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(ids(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(action(0)->toolTip(), QStringLiteral("Bildschirmfreigabe fortsetzen"));
    // These compare against the translation itself, so they hold whether or not the German file
    // translates these strings. The next check shows the unlock tooltip is translated.
    EXPECT_EQ(action(1)->toolTip(), SessionToolbarPanel::tr("Stop Recording"));
    EXPECT_EQ(action(2)->toolTip(), SessionToolbarPanel::tr("Unlock Session"));
    EXPECT_NE(action(2)->toolTip(), QStringLiteral("Unlock Session"));
    EXPECT_TRUE(panel->isVisible());

    // Removing the translator brings back the English wording, with the states unchanged.
    QApplication::removeTranslator(&german);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(action(0)->toolTip(), QStringLiteral("Resume Screen Sharing"));
    EXPECT_EQ(action(2)->toolTip(), QStringLiteral("Unlock Session"));
}

TEST_F(SessionToolbarTest, TheStripHasNoToolbarButtonAndSitsAtTheTopOfTheStack) {
    auto chat = QSharedPointer<ChatPanel>::create();
    // The factories make the main window use this test's two panels in place of the ones it would
    // make itself.
    MainWindow::Hooks hooks = MainWindow::hooks();
    hooks.panelFactories[Panel::PanelID::SessionToolbar] = [this] { return panel; };
    hooks.panelFactories[Panel::PanelID::Chat] = [chat] { return chat; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    // The toolbar panel adds no button to the main window's toolbar, while the chat panel does.
    EXPECT_EQ(panel->getToolbarAction(), nullptr);
    EXPECT_NE(chat->getToolbarAction(), nullptr);

    chat->showPanel();
    panel->showPanel();
    EXPECT_EQ(window->indexOf(panel->toolbarWidget()), 0);
    EXPECT_EQ(window->indexOf(chat->chatWidget()), 1);
    // Hiding the strip takes its widget out of the stack, and the chat widget moves up to index 0.
    panel->hidePanel();
    EXPECT_EQ(window->indexOf(panel->toolbarWidget()), -1);
    EXPECT_EQ(window->indexOf(chat->chatWidget()), 0);
}

} // namespace
