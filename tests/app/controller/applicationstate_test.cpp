// The application state singletons: the session state with its remarks, the removal switch and
// the service hooks.
#include "app/controller/applicationstate.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Records on which thread the main window's panels hear of participant-list changes.
class ListeningPanel : public Panel {
public:
    // Apart from onUpdateParticipantList, each override returns nothing, false or null, so the
    // main window holds this panel without showing it anywhere.
    PanelID getID() override { return PanelID::Chat; }
    QString getToolbarTooltip() override { return QString(); }
    QString getStyleName() override { return QString(); }
    bool canShowInMainWindow() override { return false; }
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return nullptr; }
    IPanelWidget* createWidget(QWidget*) override { return nullptr; }
    // Each notification appends the thread it ran on, so the tests can count the calls and check
    // which thread made them.
    void onUpdateParticipantList() override { heardOn.append(QThread::currentThread()); }
    QList<QThread*> heardOn;
};

// SetUp registers a new listening panel. TearDown deletes both singletons, so the next test gets
// fresh instances.
class ApplicationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = QSharedPointer<ListeningPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
    }
    void TearDown() override {
        ApplicationState::Delete();
        MainWindow::Delete();
    }
    QSharedPointer<ListeningPanel> panel;
};

TEST_F(ApplicationStateTest, StateChangesTellTheMainWindowAndClearTheRemarks) {
    // to is the state that is set. changes says whether it differs from the state before, which is
    // the case where panels are notified. The other fields are the expected tray setting and the
    // two remarks afterwards.
    struct Step {
        ApplicationState::State to;
        bool changes;
        bool trayShown;
        bool endedAfter;
        bool autoStartedAfter;
    };
    // Both remarks are set before each step.
    const Step steps[] = {
        {ApplicationState::Presenting, true, true, false, true},
        {ApplicationState::Presenting, false, true, true, true},
        {ApplicationState::Viewing, true, true, false, true},
        {ApplicationState::NoSession, true, false, true, false},
        {ApplicationState::NoSession, false, false, true, true},
    };
    QSharedPointer<ApplicationState> state = ApplicationState::Instance();
    EXPECT_EQ(state->getState(), ApplicationState::NoSession);
    // updateActionButtons is emitted once for every setState call, including one that repeats the
    // current state.
    QSignalSpy refreshes(state.data(), &ApplicationState::updateActionButtons);
    int heard = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to);
        state->setEndedByTheOrganizer(true);
        state->setStartedAsAutoCreatedSession(true);
        refreshes.clear();
        state->setState(step.to);
        EXPECT_EQ(state->getState(), step.to);
        EXPECT_EQ(refreshes.count(), 1);
        // heard is cumulative, because heardOn is never cleared between steps.
        heard += step.changes ? 1 : 0;
        EXPECT_EQ(panel->heardOn.size(), heard);
        EXPECT_EQ(MainWindow::Instance()->isShowInSystemTrayEnabled(), step.trayShown);
        EXPECT_EQ(state->isEndedByTheOrganizer(), step.endedAfter);
        EXPECT_EQ(state->isStartedAsAutoCreatedSession(), step.autoStartedAfter);
    }
}

// The signal is emitted straight away on the worker, so the spy counts it after the join. The main
// window's reaction runs only once the GUI thread processes its queued events.
TEST_F(ApplicationStateTest, ChangeOnAWorkerThreadReachesTheMainWindowOnTheGuiThread) {
    QSharedPointer<ApplicationState> state = ApplicationState::Instance();
    QSignalSpy refreshes(state.data(), &ApplicationState::updateActionButtons);
    std::thread worker([&] { state->setState(ApplicationState::Presenting); });
    worker.join();
    EXPECT_EQ(state->getState(), ApplicationState::Presenting);
    EXPECT_EQ(refreshes.count(), 1);
    // Nothing of the main window has run on the worker.
    EXPECT_TRUE(panel->heardOn.isEmpty());
    EXPECT_FALSE(MainWindow::Instance()->isShowInSystemTrayEnabled());
    QCoreApplication::processEvents();
    ASSERT_EQ(panel->heardOn.size(), 1);
    EXPECT_EQ(panel->heardOn[0], QThread::currentThread());
    EXPECT_TRUE(MainWindow::Instance()->isShowInSystemTrayEnabled());
}

TEST(ApplicationSingletons, DefaultsAndFreshInstancesAfterDelete) {
    QSharedPointer<ApplicationSettings> settings = ApplicationSettings::Instance();
    EXPECT_FALSE(settings->isAutoDeleteOnQuit());
    EXPECT_FALSE(settings->property("autoDeleteOnQuit").toBool());
    settings->setProperty("autoDeleteOnQuit", true);
    EXPECT_TRUE(settings->isAutoDeleteOnQuit());
    EXPECT_EQ(ApplicationSettings::Instance(), settings);
    // The local reference is released before Delete. Afterwards Instance returns an object with
    // the default setting again.
    settings.clear();
    ApplicationSettings::Delete();
    EXPECT_FALSE(ApplicationSettings::Instance()->isAutoDeleteOnQuit());
    ApplicationSettings::Delete();

    // The id is 38 characters long and begins with an opening brace.
    EXPECT_EQ(qstrlen(ApplicationSettings::getId()), 38u);
    EXPECT_EQ(ApplicationSettings::getId()[0], '{');
    EXPECT_EQ(ApplicationSettings::message_ActivateActivationWindow(),
              QStringLiteral("ActivateActivationWindow"));

    // In this test environment startService(true) returns false.
    EXPECT_FALSE(ApplicationService::Instance()->startService(true));
    ApplicationService::Delete();
}

} // namespace
