// The controller's in-session commands against the loopback session server, with peers joined
// as sessions of the test: lock, pause, the presenter and organizer switches and the answers to a
// remote-control request, and the pause cover reaching the previews from the screen thread.
#include "app/sessionevents/eventlisteners.h"
#include "session/sessioncommands.h"
#include "tests/app/sessionrig.h"
#include "tests/support/logcapture.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "codec/videoframe.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

namespace {

// Each test starts with a session and one joined peer, V1, whose listener and session state show
// what reached it.
class SessionControlTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        v1 = join(QStringLiteral("V1"));
        ASSERT_NE(v1, nullptr);
    }
    // The presenter's strip in a main window that reports a running session.
    QSharedPointer<SessionToolbarPanel> presenterToolbar() {
        auto toolbar = QSharedPointer<SessionToolbarPanel>::create();
        sessionWindow({toolbar});
        // Pause, lock and recording are enabled before the participant-list refresh, so the strip
        // is rebuilt with actions at 0 (pause), 1 (recording) and 2 (lock).
        UserFeatures* features = controller->getSessionSettings().getUserFeatures();
        features->setPauseEnabled(true);
        features->setLockSessionEnabled(true);
        features->setRecordingEnabled(true);
        toolbar->onUpdateParticipantList();
        return toolbar;
    }
    // Gives an empty string when there is no toolbar widget or no action at that index, so a
    // failed lookup fails the comparison instead of dereferencing null.
    static QString tooltip(const QSharedPointer<SessionToolbarPanel>& toolbar, int id) {
        QAction* action = toolbar->toolbarWidget() ? toolbar->toolbarWidget()->getActionByIndex(id)
                                                   : nullptr;
        return action ? action->toolTip() : QString();
    }
    // Whether the tray menu's checkable entry of that name is checked (it must exist).
    bool trayEntryChecked(const char* name) {
        // A missing entry records a failure and counts as unchecked.
        QAction* entry = trayEntry(name);
        EXPECT_NE(entry, nullptr) << name;
        return entry && entry->isChecked();
    }
    Peer* v1 = nullptr;
};

// Each lockSession call flips the state. Waiting for the server's packet makes the toolbar, tray
// and peer checks run after the request went out.
TEST_F(SessionControlTest, LockPressedTwiceSendsLockThenUnlockAndTheToolbarFollows) {
    auto toolbar = presenterToolbar();
    ASSERT_EQ(tooltip(toolbar, 2), QStringLiteral("Lock Session"));
    trayAsPresenterWithRights();
    EXPECT_FALSE(trayEntryChecked("m_actionLockSession"));
    controller->lockSession();
    ASSERT_TRUE(server.waitForPacket(own, SessionServer::CONTROL, REQ_LOCK_SESSION, 10000));
    EXPECT_EQ(tooltip(toolbar, 2), QStringLiteral("Unlock Session"));
    EXPECT_TRUE(trayEntryChecked("m_actionLockSession"));
    EXPECT_TRUE(eventually([&] { return v1->session.sessionLocked.load(); }));
    EXPECT_TRUE(server.isLocked());

    controller->lockSession();
    ASSERT_TRUE(server.waitForPacket(own, SessionServer::CONTROL, REQ_UNLOCK_SESSION, 10000));
    EXPECT_EQ(tooltip(toolbar, 2), QStringLiteral("Lock Session"));
    EXPECT_FALSE(trayEntryChecked("m_actionLockSession"));
    EXPECT_TRUE(eventually([&] { return !v1->session.sessionLocked.load(); }));
    EXPECT_FALSE(server.isLocked());

    // Without a toolbar the command still goes out; a reported status only sets the flag.
    MainWindow::Delete();
    controller->lockSession();
    EXPECT_TRUE(eventually([&] { return v1->session.sessionLocked.load(); }));
    serveEventsUntil([] { return false; }, 50);
    EXPECT_TRUE(trayEntryChecked("m_actionLockSession"));
    // A status from the server sets only the flag and the tray's entry; no packet is sent.
    controller->onSessionStatusReceived(false);
    EXPECT_FALSE(controller->getSessionCommunicator().sessionLocked);
    EXPECT_FALSE(trayEntryChecked("m_actionLockSession"));
}

// Pausing changes only local state; the refresh count grows by one per call and the log shows one
// OnMenuPauseSession line for each of the two calls.
TEST_F(SessionControlTest, PauseTogglesThePausedFlagTheToolbarAndTheTrayAndSendsNothing) {
    LogCapture log;
    auto toolbar = presenterToolbar();
    QSignalSpy refreshed(&controller->getTrayManager(), &TrayManager::iconAndTooltipRefreshed);
    controller->pauseSession();
    EXPECT_TRUE(controller->getProviderCommunicator().isPaused());
    EXPECT_EQ(tooltip(toolbar, 0), QStringLiteral("Resume Screen Sharing"));
    EXPECT_TRUE(serveEventsUntil([&] { return refreshed.count() >= 1; }));
    controller->pauseSession();
    EXPECT_FALSE(controller->getProviderCommunicator().isPaused());
    EXPECT_EQ(tooltip(toolbar, 0), QStringLiteral("Pause Screen Sharing"));
    EXPECT_TRUE(serveEventsUntil([&] { return refreshed.count() >= 2; }));
    EXPECT_EQ(log.count(QStringLiteral("OnMenuPauseSession")), 2);
}

TEST_F(SessionControlTest, TheTraysRecordingAndLockUpdatesReachTheStrip) {
    auto toolbar = presenterToolbar();
    // The lock changed elsewhere (a server notice): the tray's refresh, which the notice runs,
    // passes it on.
    controller->onSessionStatusReceived(true);
    EXPECT_EQ(tooltip(toolbar, 2), QStringLiteral("Unlock Session"));
    // So does panel 0's list refresh, to a strip that shows an older state.
    toolbar->updateLockState(false);
    auto information = QSharedPointer<SessionInformationPanel>::create();
    MainWindow::Instance()->registerPanel(information);
    information->createWidget(MainWindow::Instance()->centralWidget());
    information->onUpdateParticipantList();
    EXPECT_EQ(tooltip(toolbar, 2), QStringLiteral("Unlock Session"));
    controller->onSessionStatusReceived(false);
    EXPECT_EQ(tooltip(toolbar, 2), QStringLiteral("Lock Session"));

    ASSERT_EQ(tooltip(toolbar, 1), QStringLiteral("Start Recording"));
    // With no recording running, the tray's update leaves the action at Start Recording.
    controller->getTrayManager().updateRecordingState();
    EXPECT_EQ(tooltip(toolbar, 1), QStringLiteral("Start Recording"));
    // Recording into a folder of the test: the click starts it and the action follows.
    QTemporaryDir folder;
    // The folder prompt answers with the test's folder, so the click starts a recording without a
    // dialog.
    MessagePrompt::setFolderAnswerer([&](const QString&, const QString&) { return folder.path(); });
    toolbar->onButtonClick(SessionToolbarPanel::RecordAction);
    ASSERT_TRUE(controller->isRecording());
    EXPECT_EQ(tooltip(toolbar, 1), QStringLiteral("Stop Recording"));
    toolbar->onButtonClick(SessionToolbarPanel::RecordAction);
    EXPECT_FALSE(controller->isRecording());
    EXPECT_EQ(tooltip(toolbar, 1), QStringLiteral("Start Recording"));
}

TEST_F(SessionControlTest, PauseAnswersFromTheScreenThreadCoverEachPreviewOnceOnTheGuiThread) {
    auto selection = QSharedPointer<ApplicationSelectionPanel>::create();
    sessionWindow({selection});
    auto* widget = static_cast<ApplicationSelectionWidget*>(
        selection->createWidget(MainWindow::Instance()->centralWidget()));
    // The pixmap's grey of 100 per channel gives 50 after one darkening and 25 after two, which
    // the pixel check below tells apart.
    QPixmap grey(400, 300);
    grey.fill(QColor(100, 100, 100));
    widget->updatePreview(&grey);
    // The controller's back monitor, with a grey frame from the curtain.
    controller->createSessionDialogs();
    BackMonitorDialog* monitor = controller->getBackMonitorDialog();
    ASSERT_TRUE(monitor);
    VideoFrame greyFrame;
    greyFrame.ensureSize(1280, 800, 0x00646464u);
    monitor->onPreviewUpdated(&greyFrame);
    ASSERT_FALSE(monitor->isPauseCovered());
    // Both answers come from another thread, as the screen channel sends them.
    std::thread screen([] {
        // Two pause answers are sent from a thread other than the GUI thread, as the screen
        // channel sends them.
        g_providerEventListener.onPauseResponseSent();
        g_providerEventListener.onPauseResponseSent();
    });
    screen.join();
    // Right after the join nothing is covered yet: the cover is applied on the GUI thread only
    // once events are served.
    EXPECT_FALSE(widget->isPauseCovered());
    EXPECT_FALSE(monitor->isPauseCovered());
    ASSERT_TRUE(serveEventsUntil([&] { return widget->isPauseCovered() && monitor->isPauseCovered(); }));
    // Serving events 200 ms more gives a second cover time to land if the two answers were not
    // collapsed into one.
    serveEventsUntil([] { return false; }, 200);
    // Covered once: the darkened grey is 50, not 25.
    for (const QPixmap& preview : {widget->preview(), monitor->preview()}) {
        EXPECT_EQ(qRed(preview.toImage().pixel(0, 0)), 50);
    }
    EXPECT_EQ(qRed(widget->preview().toImage().pixel(170, 120)) / 10, 15);
}

// The switch request goes to V1 as the Org asker, the candidate is stored with V1's id and name,
// and the tray shows the wait.
TEST_F(SessionControlTest, SwitchRequestCarriesIdAndNameWithoutControlAndACancelFollows) {
    auto information = QSharedPointer<SessionInformationPanel>::create();
    sessionWindow({information});
    auto* widget = static_cast<SessionInformationWidget*>(
        information->createWidget(MainWindow::Instance()->centralWidget()));
    trayAsPresenterWithRights();
    TrayManager& tray = controller->getTrayManager();
    QSignalSpy refreshed(&tray, &TrayManager::iconAndTooltipRefreshed);
    // Asked outside the tray's own menu, the tray still shows the wait.
    controller->switchPresenter(v1->id());
    ASSERT_TRUE(v1->listener.waitFor(QStringLiteral("onAskBecomePresenter %1 Org 0").arg(own)));
    const ParticipantInfo& candidate = list().presenterCandidate;
    EXPECT_EQ(candidate.id, v1->id());
    EXPECT_EQ(candidate.name, QStringLiteral("V1"));
    EXPECT_TRUE(serveEventsUntil([&] { return refreshed.count() >= 1; }));
    EXPECT_TRUE(tray.isSwitchPending());
    EXPECT_EQ(tray.currentIconName(), QStringLiteral("ti_switching_presenter"));
    EXPECT_TRUE(tray.currentToolTip().endsWith(QStringLiteral("Switching the presenter to V1")));

    // Stale edit text in the combo lets the final check show that the cancel refreshed the panel's
    // presenter choice.
    widget->presenterCombo()->setEditText(QStringLiteral("stale"));
    controller->cancelSwitchPresenter();
    ASSERT_TRUE(v1->listener.waitFor("onCancelBecomePresenter"));
    // A cancel keeps the candidate, ends the wait and refreshes the panel's presenter choice.
    EXPECT_EQ(list().presenterCandidate.id, v1->id());
    EXPECT_FALSE(tray.isSwitchPending());
    EXPECT_FALSE(tray.currentToolTip().contains(QStringLiteral("Switching")));
    const QSharedPointer<ParticipantInfo> shown = widget->getPresenterFromParticipantsList();
    EXPECT_EQ(widget->presenterCombo()->currentText(), shown ? shown->name : QString());

    // An id nobody has sends nothing and keeps the candidate.
    controller->switchPresenter(9999);
    EXPECT_EQ(controller->getSessionCommunicator().becomePresenterTargetId, 0);
    EXPECT_EQ(list().presenterCandidate.id, v1->id());
}

// The first refusal uses V1's name and then blanks the candidate; the second finds the name empty,
// so its text is only the tail starting with the newline.
TEST_F(SessionControlTest, NotSupportedNamesTheCandidateOnceAndBlanksIt) {
    QSignalSpy notices(&controller->getTrayManager(), &TrayManager::notificatorShown);
    controller->switchPresenter(v1->id());
    EXPECT_TRUE(controller->getTrayManager().isSwitchPending());
    controller->onSwitchPresenterNotSupported(0, 0);
    EXPECT_FALSE(controller->getTrayManager().isSwitchPending());
    EXPECT_EQ(list().presenterCandidate.id, 0);
    EXPECT_TRUE(list().presenterCandidate.name.isEmpty());
    // Without a request the blank candidate's empty name stands in the text.
    controller->onSwitchPresenterNotSupported(0, 0);
    ASSERT_TRUE(serveEventsUntil([&] { return notices.count() == 2; }));
    const QString tail = QStringLiteral(
        "\n cannot become the presenter. This participant can only view the presenter's screen.");
    EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("V1") + tail);
    EXPECT_EQ(notices.at(1).at(0).toString(), tail);
}

// The organizer switch reaches V1, whose session then shows it as organizer.
TEST_F(SessionControlTest, OrganizerRoleGoesToTheNamedParticipant) {
    controller->sendSwitchOrganizer(v1->id());
    ASSERT_TRUE(v1->listener.waitFor("onBecomeOrganizer"));
    EXPECT_TRUE(v1->session.organizer);
}

// The remote mouse display is switched off first so the check can show that the denial switches it
// back on.
TEST_F(SessionControlTest, GrantGoesThroughTheTrayAndARefusalReachesTheViewer) {
    LogCapture log;
    controller->getViewerDlg().enableDisplayRemoteMouse(false);
    controller->denyRemoteControl(v1->id());
    // The denial packet is the code byte, the viewer id written as decimal text, and a trailing
    // zero byte.
    EXPECT_EQ(v1->next(RESP_REMOTE_CONTROL_DENIED),
              QByteArray(1, char(RESP_REMOTE_CONTROL_DENIED)) + QByteArray::number(v1->id()) +
                  QByteArray(1, '\0'));
    EXPECT_TRUE(controller->getViewerDlg().isRemoteMouseDisplayEnabled());
    EXPECT_TRUE(log.contains(QStringLiteral("denyRemoteControl, viewer_id: %1").arg(v1->id())));

    // Nobody with that id: no grant.
    controller->startRemoteControl(9999);
    EXPECT_EQ(controller->getProviderCommunicator().controlChannel().getRemoteControlParticipant(), 0);
    controller->startRemoteControl(v1->id());
    EXPECT_EQ(v1->next(REQ_START_REMOTE_CONTROL),
              QByteArray(1, char(REQ_START_REMOTE_CONTROL)) + QByteArray::number(v1->id()) +
                  QByteArray(1, '\0'));
    EXPECT_EQ(controller->getProviderCommunicator().controlChannel().getRemoteControlParticipant(),
              v1->id());
    EXPECT_TRUE(log.contains(QStringLiteral("startRemoteControl, viewer_id: %1").arg(v1->id())));
    EXPECT_FALSE(log.contains(QStringLiteral("startRemoteControl, viewer_id: 9999")));
}

} // namespace
