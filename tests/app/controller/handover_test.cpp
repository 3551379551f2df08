// The presenter hand-over over the loopback session server, the controller on one side and a
// participant of its own on the other, each side's half with real communicators: the controller
// presenting hands the role over (226, 228, 74, 75, 76, 77, then 65), is refused, takes the
// role back when its candidate leaves before the start (78), or gives the candidate up when her
// start never comes; the controller viewing is asked,
// answers and starts presenting, giving remote control to the asker when that was asked.
#include "tests/app/handoverpeer.h"
#include "tests/app/sessionrig.h"

#include "app/controller/applicationstate.h"
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/participantmessages.h"
#include "presenter/providercontrolchannel.h"
#include "session/sessioncommands.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/dialogs/presenterswitchprogressdialog.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "tests/support/logcapture.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/paneltitle.h"
#include "viewer/viewerdlg.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <mutex>

namespace {

class Handover : public ControllerSessionRig {
protected:
    void SetUp() override {
        // The listeners the controller's initialisation gives both communicators.
        withPresenterEvents = true;
        ControllerSessionRig::SetUp();
        controller->getViewerCommunicator().setEventListener(&g_viewerEventListener);
        controller->getViewerCommunicator().setView(&controller->getViewerDlg());
    }
    void TearDown() override {
        other.reset();
        controller->getViewerCommunicator().detachSession();
        controller->getSessionCommunicator().setRecorder(nullptr);
        ControllerSessionRig::TearDown();
    }
    // The controller's session, presenting (0) or viewing (1), and the other participant in it.
    bool withOther(int direction) {
        if (!startSession(direction))
            return false;
        other = std::make_unique<HandoverPeer>(server, QStringLiteral("Bea"));
        if (!other->listener.waitFor("onJoinSuccess") || !serverHolds(other->id()))
            return false;
        // The join's notices reach the controller, which lists the newcomer (after its created
        // session's handling, which gives the session its recorder): what follows is the
        // hand-over. A marker sent now arrives behind everything the join handling sent.
        if (!serveEventsUntil(
                [&] {
                    return controller->isSessionCreator() &&
                           list().getParticipantById(other->id()) != nullptr;
                },
                10000))
            return false;
        controller->notifyNewcomerThatRecordingIsInProgress(other->id());
        if (!other->listener.waitFor(QStringLiteral("onModuleMessage %1 88 0").arg(own), 10000))
            return false;
        controller->getSessionCommunicator().presenterId = server.presenter();
        // After the created session's handling, which gives the session its recorder.
        controller->getSessionCommunicator().setRecorder(&sequence);
        // The controller's own start as presenter ends with the server's notice naming it,
        // which may still be on its way to the controller now. The server sends it before it
        // reads the controller's next packet, so a message of the controller's to itself, sent
        // once the server completed the start, comes back behind it.
        if (direction == 0 &&
            !serveEventsUntil([&] { return server.startedPresenter() == own; }, 10000))
            return false;
        controller->getSessionCommunicator().sendModuleMessage(HandoverSequence::kSettled, own,
                                                               nullptr, 0);
        if (!serveEventsUntil([&] { return sequence.settled.load() >= 2; }, 10000))
            return false;
        sequence.clear();
        return true;
    }
    // The become-presenter question answered with its Yes or its No button.
    void answer(bool yes) {
        MessagePrompt::setDialogHook([yes](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("BecomePresenterRequestDialog"));
            dialog.findChild<QPushButton*>(yes ? QStringLiteral("m_btnYes")
                                               : QStringLiteral("m_btnNo"))
                ->click();
        });
    }
    int holder() {
        return controller->getProviderCommunicator().controlChannel().getRemoteControlParticipant();
    }
    // The other participant starts presenting by the start exchange; the controller hears of it.
    bool otherPresents() {
        const int bea = other->id();
        other->session.sendStartPresenterRequest(bea);
        return serveEventsUntil(
            [&] {
                const QSharedPointer<ParticipantInfo> entry = list().getParticipantById(bea);
                return server.presenter() == bea && entry && entry->presenter;
            },
            20000);
    }
    // The session information panel in the main window, whose presenter combo names the presenter.
    void withInformationPanel() {
        sessionWindow({information});
        information->createWidget(MainWindow::Instance()->centralWidget());
    }
    QString presenterInCombo() {
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
        return information->informationWidget()->presenterCombo()->currentText();
    }
    // The names of the entries of the tray's menu for the controller's state now.
    QStringList trayEntries() {
        QStringList names;
        if (QMenu* menu = controller->getTrayManager().currentMenu())
            for (QAction* action : menu->actions())
                if (!action->objectName().isEmpty())
                    names << action->objectName();
        return names;
    }

    // The tray still shows a presenter switch under way: its flag, the switching icon, or the
    // entry that withdraws it (the viewer's menu holds it, the presenter's "Switch Presenter").
    bool trayWaitsForSwitch() {
        TrayManager& tray = controller->getTrayManager();
        QStringList entries = trayEntries();
        QMenu* shown = tray.currentMenu();
        if (QMenu* switching = tray.switchPresenterMenu())
            if (shown && shown->actions().contains(switching->menuAction()))
                for (QAction* action : switching->actions())
                    entries << action->objectName();
        return tray.isSwitchPending() ||
               tray.currentIconName() == QStringLiteral("ti_switching_presenter") ||
               entries.contains(QStringLiteral("m_actionCancelSwitchPresenter"));
    }

    HandoverSequence sequence;
    std::unique_ptr<HandoverPeer> other;
    QSharedPointer<SessionInformationPanel> information =
        QSharedPointer<SessionInformationPanel>::create();
};

// The voice panel hears who leads the voice conference at every turn of the role.
bool lastMaster(const QSignalSpy& master) {
    return !master.isEmpty() && master.last().at(0).toBool();
}

// Both pages of the voice panel hear the role at a turn: the join page by the master signal, the
// tools of a running call by the participant update. -1 while either has heard nothing.
struct VoiceRole {
    explicit VoiceRole(Vesk* controller)
        : master(controller, &Vesk::audioSessionMaster),
          tools(controller, &Vesk::audioParticipantUpdate) {}
    void clear() {
        master.clear();
        tools.clear();
    }
    int leads() const {
        if (master.isEmpty() || tools.isEmpty())
            return -1;
        const bool joinPage = master.last().at(0).toBool();
        return joinPage == tools.last().at(0).toBool() ? int(joinPage) : -1;
    }
    QSignalSpy master;
    QSignalSpy tools;
};

TEST_F(Handover, ThePresenterHandsTheRoleToTheParticipantWhoAccepts) {
    QSignalSpy master(controller.data(), &Vesk::audioSessionMaster);
    ASSERT_TRUE(withOther(0));
    ASSERT_EQ(server.presenter(), own);
    // The created session made this presenter its voice master.
    EXPECT_TRUE(lastMaster(master));
    const int bea = other->id();
    withInformationPanel();
    VoiceRole voice(controller.data());
    // Bea says yes at once. That the request is recorded before her yes can come every time,
    // not only when the sender outruns the session thread, the session's module tests hold.
    controller->switchPresenter(bea);
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return sequence.last() == 65 && !controller->isSwitchPresenterPending() &&
                   server.presenter() == bea && other->listener.newPresenter == bea;
        },
        20000))
        << sequence.text().toStdString();
    EXPECT_TRUE(serveEventsUntil([&] { return presenterInCombo() == QStringLiteral("Bea"); }))
        << presenterInCombo().toStdString();
    EXPECT_EQ(sequence.handover(), (std::vector<int>{226, 228, 74, 75, 76, 77, 65}))
        << sequence.text().toStdString();
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_TRUE(controller->isViewing());
    EXPECT_EQ(list().presenterCandidate.id, 0);
    // The tray, as the hand-over left it: the viewer's, waiting for nothing.
    EXPECT_TRUE(trayEntries().contains(QStringLiteral("m_actionShowViewerWindow")))
        << trayEntries().join(' ').toStdString();
    EXPECT_FALSE(trayWaitsForSwitch()) << trayEntries().join(' ').toStdString();
    EXPECT_FALSE(lastMaster(master));
    EXPECT_EQ(voice.leads(), 0);
    // Group chat was opened for everybody before the role went.
    EXPECT_TRUE(controller->isGroupChatEnabled());
}

// The hand-over opens group chat for the viewers (62), not for the one taking the role over,
// whose program presents by the time the notice could reach it.
TEST_F(Handover, TheGroupChatNoticeOfAHandOverReachesTheViewersButNotTheNewPresenter) {
    ASSERT_TRUE(withOther(0));
    const int bea = other->id();
    HandoverPeer cleo(server, QStringLiteral("Cleo"));
    ASSERT_TRUE(cleo.listener.waitFor("onJoinSuccess"));
    auto chat = QSharedPointer<ChatPanel>::create();
    sessionWindow({chat});
    chat->createWidget(MainWindow::Instance()->centralWidget());
    controller->getSessionSettings().getUserFeatures()->setChatEnabled(true);
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            if (!list().getParticipantById(cleo.id()))
                return false;
            for (int i = 0; i < list().getParticipantsCount(); ++i)
                list().getParticipant(i)->canChat = true;
            chat->onUpdateParticipantList();
            return chat->chatWidget()->listedParticipants().size() == 2;
        },
        10000));

    controller->switchPresenter(bea);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return sequence.last() == 65 && other->listener.newPresenter == bea; }, 20000))
        << sequence.text().toStdString();
    const QString allowed =
        QStringLiteral("onModuleMessage %1 %2").arg(own).arg(int(MM_GROUP_CHAT_ALLOWED));
    EXPECT_TRUE(cleo.listener.waitFor(allowed));
    // A message sent to Bea now reaches her behind anything sent to her before.
    controller->getSessionCommunicator().sendModuleMessage(HandoverSequence::kSettled, bea,
                                                           nullptr, 0);
    ASSERT_TRUE(other->listener.waitFor(
        QStringLiteral("onModuleMessage %1 %2").arg(own).arg(int(HandoverSequence::kSettled))));
    EXPECT_FALSE(other->listener.has(allowed));
    EXPECT_TRUE(controller->isGroupChatEnabled());
}

// The presenter asks a participant to take the role over and the hand-over ends without her: she
// refuses (the presenter goes on presenting), she accepts and leaves before her start (the role
// comes back), or her start never comes (the asker's time limit gives up the candidate, and the
// asker, who stopped presenting on her yes, views). However it ended, the tray waits for nothing
// any more; after a refusal the information panel's combo names the presenter again.
struct AskerOutcome {
    const char* what;
    // How the candidate answers; then what she does once asked.
    HandoverListener::Answer answer;
    bool confirmsStart;
    bool (*then)(const SessionServer& server, HandoverPeer& candidate);
    std::vector<int> handover;
    bool presents;
    // The asker's time limit, 0 for the program's own.
    int limitMs;
};

class HandoverAsked : public Handover, public ::testing::WithParamInterface<AskerOutcome> {};

TEST_P(HandoverAsked, TheAskerEndsPresentingOrViewingAndWaitsForNothing) {
    const AskerOutcome& c = GetParam();
    ASSERT_TRUE(withOther(0));
    ASSERT_EQ(server.presenter(), own);
    const int bea = other->id();
    withInformationPanel();
    controller->getSessionSettings().getUserFeatures()->setSwitchPresenterEnabled(true);
    if (c.limitMs)
        controller->setHandOverLimitForTests(c.limitMs);
    other->listener.answer = c.answer;
    other->listener.confirmStart = c.confirmsStart;
    QCustomComboBox* combo = information->informationWidget()->presenterCombo();
    // The user's pick shows in the combo while the hand-over is under way.
    combo->setEditText(QStringLiteral("Bea"));
    controller->switchPresenter(bea);
    ASSERT_TRUE(trayWaitsForSwitch()) << trayEntries().join(' ').toStdString();
    if (c.then)
        ASSERT_TRUE(c.then(server, *other));
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return sequence.handover() == c.handover && list().presenterCandidate.id == 0 &&
                   !controller->isSwitchPresenterPending() &&
                   controller->isPresenting() == c.presents;
        },
        20000))
        << sequence.text().toStdString();
    EXPECT_EQ(sequence.handover(), c.handover) << sequence.text().toStdString();
    EXPECT_EQ(controller->isViewing(), !c.presents);
    if (c.presents)
        EXPECT_EQ(server.presenter(), own);
    EXPECT_FALSE(trayWaitsForSwitch()) << trayEntries().join(' ').toStdString();
    if (c.answer == HandoverListener::Answer::No)
        EXPECT_EQ(combo->currentText(), list().getParticipantById(own)->name);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, HandoverAsked,
    ::testing::Values(
        AskerOutcome{"refused", HandoverListener::Answer::No, true, nullptr, {226, 229}, true, 0},
        // 74 and 75 took the role away; 76 for the one who left came back as 78; 76 with its own
        // id, its own 77 and the server's 65 gave it back.
        AskerOutcome{"candidateGone", HandoverListener::Answer::Yes, true,
                     [](const SessionServer& server, HandoverPeer& candidate) {
                         // She accepts and leaves before the asker hears of it.
                         const int bea = candidate.id();
                         if (!candidate.listener.waitFor("onAskBecomePresenter") ||
                             !server.waitForPacket(bea, 0, CMD_MODULE_MESSAGE, 10000))
                             return false;
                         candidate.session.leaveSession();
                         return server.waitUntil(
                             [&](const std::map<int, SessionServer::Participant>& all) {
                                 return !all.count(bea);
                             },
                             10000);
                     },
                     {226, 228, 74, 75, 76, 78, 76, 77, 65}, true, 0},
        AskerOutcome{"noStart", HandoverListener::Answer::Yes, false, nullptr,
                     {226, 228, 74, 75, 76}, false, 4000}),
    [](const ::testing::TestParamInfo<AskerOutcome>& info) {
        return std::string(info.param.what);
    });

TEST_F(Handover, AViewerAskedWithRemoteControlStartsPresentingAndGivesControlToTheAsker) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    controller->setSessionCreatorForTests(true);
    answer(true);
    QSignalSpy master(controller.data(), &Vesk::audioSessionMaster);
    VoiceRole voice(controller.data());
    const int bea = other->id();
    other->session.sendBecomePresenterRequest(own, true);
    ASSERT_TRUE(
        serveEventsUntil([&] { return controller->getRemoteControlAfterSwitch() == bea; }, 20000));
    ASSERT_TRUE(
        serveEventsUntil([&] { return other->listener.has("onBecomePresenterOK"); }, 20000));
    // The splash shows until the switch ends.
    ASSERT_TRUE(controller->getConnectionSplash());
    EXPECT_TRUE(controller->getConnectionSplash()->isVisible());
    other->session.sendStartPresenterRequest(own);
    EXPECT_TRUE(
        serveEventsUntil([&] { return controller->isPresenting() && holder() == bea; }, 20000));
    EXPECT_FALSE(controller->getConnectionSplash());
    EXPECT_TRUE(
        serveEventsUntil([&] { return other->listener.has("onRespStartPresenterOK"); }, 20000));
    EXPECT_EQ(server.presenter(), own);
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::Presenting);
    EXPECT_TRUE(list().getParticipantById(bea)->remoteControlStatus);
    EXPECT_EQ(controller->getRemoteControlAfterSwitch(), 0);
    EXPECT_TRUE(lastMaster(master));
    EXPECT_EQ(voice.leads(), 1);
}

// On the yes the question goes and the progress dialog paints before anything waits for the
// relays: its first picture comes before the yes goes out and before the viewer side stops.
TEST_F(Handover, AViewerWhoSaysYesSeesTheProgressDialogBeforeTheRolesChange) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    LogCapture log;
    struct Watch : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched->objectName() == QLatin1String("BecomePresenterRequestDialog") &&
                event->type() == QEvent::Hide)
                seen << QStringLiteral("question hidden");
            if (watched->objectName() == QLatin1String("PresenterSwitchProgressDialog") &&
                event->type() == QEvent::Paint && !painted) {
                painted = true;
                seen << QStringLiteral("progress painted");
                if (sequence->contains(228))
                    seen << QStringLiteral("yes sent");
                if (log->contains(QStringLiteral("ViewerCommunicator::detachSession")))
                    seen << QStringLiteral("viewer side stopped");
            }
            return false;
        }
        HandoverSequence* sequence = nullptr;
        LogCapture* log = nullptr;
        bool painted = false;
        QStringList seen;
    } watch;
    watch.sequence = &sequence;
    watch.log = &log;
    qApp->installEventFilter(&watch);
    answer(true);
    other->session.sendBecomePresenterRequest(own, false);
    EXPECT_TRUE(
        serveEventsUntil([&] { return other->listener.has("onBecomePresenterOK"); }, 20000));
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.seen, QStringList({QStringLiteral("question hidden"),
                                       QStringLiteral("progress painted")}));
    EXPECT_TRUE(log.contains(QStringLiteral("ViewerCommunicator::detachSession")));
    ASSERT_TRUE(controller->getConnectionSplash());
    EXPECT_TRUE(controller->getConnectionSplash()->isVisible());
}

// The controller asked to present says yes; the splash shows until the hand-over ends, however it
// ends: the asker's start, the asker withdrawing, the asker leaving, or no start in time. Each way
// the server, the asker and the controller name the same presenter afterwards. The time limit is
// reached when the test says so: on a busy machine a short real one ended hand-overs that were
// meant to end otherwise.
struct AcceptedOutcome {
    const char* what;
    // What the asker does after the yes (none: the time limit is reached instead), and whether
    // the controller then presents.
    void (*then)(HandoverPeer& asker, int controllerId);
    bool presents;
};

class HandoverAccepted : public Handover, public ::testing::WithParamInterface<AcceptedOutcome> {};

TEST_P(HandoverAccepted, TheSplashEndsAndBothSidesNameTheSamePresenter) {
    const AcceptedOutcome& c = GetParam();
    LogCapture log;
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    ASSERT_TRUE(otherPresents());
    const int bea = other->id();
    answer(true);
    other->session.sendBecomePresenterRequest(own, false);
    ASSERT_TRUE(
        serveEventsUntil([&] { return other->listener.has("onBecomePresenterOK"); }, 20000));
    ASSERT_TRUE(controller->getConnectionSplash());
    EXPECT_EQ(controller->getBecomingPresenterFor(), bea);
    if (c.then)
        c.then(*other, own);
    else
        controller->reachHandOverLimitForTests();
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return !controller->getConnectionSplash() && controller->isPresenting() == c.presents &&
                   controller->getBecomingPresenterFor() == 0;
        },
        20000))
        << log.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(controller->isViewing(), !c.presents);
    if (c.presents) {
        // The program presents once it has the asker's start; the server learns it from the
        // answer that follows, which may still be on its way.
        EXPECT_TRUE(serveEventsUntil([&] { return server.presenter() == own; }))
            << server.presenter();
        EXPECT_TRUE(serveEventsUntil([&] { return other->listener.newPresenter == own; }));
    } else if (server.participantIds().size() == 2) {
        EXPECT_EQ(server.presenter(), bea);
    }
    // Nothing comes later: the time limit armed for this hand-over finds it over.
    controller->reachHandOverLimitForTests();
    serveEventsUntil([] { return false; }, 200);
    EXPECT_EQ(controller->isPresenting(), c.presents);
    EXPECT_FALSE(controller->getConnectionSplash());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, HandoverAccepted,
    ::testing::Values(
        AcceptedOutcome{
            "started",
            [](HandoverPeer& asker, int id) { asker.session.sendStartPresenterRequest(id); }, true},
        // The asker's withdrawal crossed the yes on the way.
        AcceptedOutcome{"withdrawn",
                        [](HandoverPeer& asker, int id) {
                            asker.session.sendModuleMessage(REQ_CANCEL_BECOME_PRESENTER, id,
                                                            nullptr, 0);
                        },
                        false},
        AcceptedOutcome{"askerGone", [](HandoverPeer& asker, int) { asker.session.leaveSession(); },
                        false},
        AcceptedOutcome{"noStartInTime", nullptr, false}),
    [](const ::testing::TestParamInfo<AcceptedOutcome>& info) {
        return std::string(info.param.what);
    });

// The organizer views while another participant presents and picks itself: its own program asks
// it, and on its yes the presenter is asked to stop (74) and confirms (75), the organizer starts
// itself (76, 77) and everybody hears it named (65). The tray of each side follows its role.
TEST_F(Handover, AnOrganizerWhoViewsPicksItselfAndTakesTheRoleFromThePresenter) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    ASSERT_TRUE(otherPresents());
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    controller->getTrayManager().customizeMenu();
    EXPECT_TRUE(trayEntries().contains(QStringLiteral("m_actionShowViewerWindow")))
        << trayEntries().join(' ').toStdString();
    const int bea = other->id();
    withInformationPanel();
    EXPECT_TRUE(serveEventsUntil([&] { return presenterInCombo() == QStringLiteral("Bea"); }))
        << presenterInCombo().toStdString();
    answer(true);
    sequence.clear();
    VoiceRole voice(controller.data());
    controller->switchPresenter(own);
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return controller->isPresenting() && !controller->isSwitchPresenterPending() &&
                   server.presenter() == own && other->listener.newPresenter == own &&
                   !controller->getConnectionSplash();
        },
        20000))
        << sequence.text().toStdString();
    EXPECT_TRUE(other->listener.has("onReqStopPresenter"));
    EXPECT_EQ(sequence.handover(), (std::vector<int>{226, 228, 74, 75, 76, 77, 65}))
        << sequence.text().toStdString();
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::Presenting);
    EXPECT_EQ(voice.leads(), 1);
    controller->getTrayManager().customizeMenu();
    EXPECT_FALSE(trayEntries().contains(QStringLiteral("m_actionShowViewerWindow")))
        << trayEntries().join(' ').toStdString();
    EXPECT_EQ(list().presenterCandidate.id, 0);
    EXPECT_TRUE(serveEventsUntil([&] {
        return presenterInCombo() == list().getParticipantById(own)->name;
    })) << presenterInCombo().toStdString();
    (void)bea;
}

// The organizer's own pick is withdrawn from its tray while the presenter has not stopped yet:
// the splash goes, it keeps viewing, and its tray offers the role again.
TEST_F(Handover, AnOrganizerWithdrawsItsOwnPickFromTheTrayAndKeepsViewing) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    ASSERT_TRUE(otherPresents());
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    controller->getSessionSettings().getUserFeatures()->setSwitchPresenterEnabled(true);
    controller->getSessionCommunicator().organizer = true;
    const int bea = other->id();
    other->listener.confirmStop = false;
    answer(true);
    controller->switchPresenter(own);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return other->listener.has("onReqStopPresenter") && controller->getConnectionSplash(); },
        20000));
    controller->getTrayManager().customizeMenu();
    ASSERT_FALSE(trayEntries().contains(QStringLiteral("m_actionBecomePresenter")));
    QAction* cancel = controller->getTrayManager().currentMenu()->findChild<QAction*>(
        QStringLiteral("m_actionCancelSwitchPresenter"));
    ASSERT_TRUE(cancel) << trayEntries().join(' ').toStdString();
    cancel->trigger();
    EXPECT_TRUE(serveEventsUntil([&] {
        return !controller->getConnectionSplash() && !controller->isSwitchPresenterPending() &&
               controller->getBecomingPresenterFor() == 0;
    }));
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_TRUE(controller->isViewing());
    EXPECT_EQ(list().presenterCandidate.id, 0);
    EXPECT_EQ(server.presenter(), bea);
    // A stop confirmation that comes late starts nobody.
    other->session.sendStopPresenterOK();
    serveEventsUntil([] { return false; }, 500);
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_FALSE(controller->getConnectionSplash());
    controller->getTrayManager().customizeMenu();
    EXPECT_TRUE(trayEntries().contains(QStringLiteral("m_actionBecomePresenter")))
        << trayEntries().join(' ').toStdString();
}

// The presenter asked by the server to stop (another participant takes the role) stops, views
// and confirms; its tray turns to the viewer's at once.
TEST_F(Handover, APresenterAskedToStopViewsAndConfirms) {
    ASSERT_TRUE(withOther(0));
    ASSERT_EQ(server.presenter(), own);
    VoiceRole voice(controller.data());
    other->session.sendStopPresenterRequest();
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return !controller->isPresenting() && controller->isViewing() &&
                   other->listener.has("onRespStopPresenterOK");
        },
        20000));
    EXPECT_EQ(server.presenter(), 0);
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::Viewing);
    EXPECT_EQ(voice.leads(), 0);
    // The stop itself rebuilt the tray.
    EXPECT_TRUE(trayEntries().contains(QStringLiteral("m_actionShowViewerWindow")))
        << trayEntries().join(' ').toStdString();
}

// Counts the shows the window that follows the viewer window hears.
class ShowCounter : public ViewerDlg::IWindowEventsListener {
public:
    void onSizeChanged(int, int) override {}
    void onPosChanged(int, int) override {}
    void onShow() override { ++shows; }
    void onHide() override {}
    int shows = 0;
};

TEST_F(Handover, AFullScreenViewerMadePresenterEndsHiddenInItsNormalState) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    answer(true);
    ViewerDlg& window = controller->getViewerDlg();
    window.onScreenDimension(800, 600);
    controller->onFirstScreenReceived(0, 0);
    ASSERT_TRUE(serveEventsUntil([&] { return window.isVisible(); }));
    const QRect normal = window.normalScreenRect();
    ASSERT_FALSE(normal.isEmpty());
    window.goFullScreen();
    ASSERT_TRUE(serveEventsUntil([&] { return window.isFullScreen(); }));
    ShowCounter follower;
    ViewerDlg::IWindowEventsListener* const followedBy = window.windowEventsListener;
    window.windowEventsListener = &follower;

    other->session.sendBecomePresenterRequest(own, false);
    ASSERT_TRUE(
        serveEventsUntil([&] { return other->listener.has("onBecomePresenterOK"); }, 20000));
    other->session.sendStartPresenterRequest(own);
    ASSERT_TRUE(serveEventsUntil([&] { return controller->isPresenting(); }, 20000));
    serveEventsUntil([] { return false; }, 300);
    window.windowEventsListener = followedBy;

    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(int(window.windowState() &
                  (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)),
              int(Qt::WindowNoState));
    // The offscreen platform may shift a window shown again; the size is the normal one.
    EXPECT_EQ(window.normalScreenRect().size(), normal.size());
    EXPECT_EQ(window.geometry().size(), normal.size());
    EXPECT_TRUE(window.header().isHidden());
    EXPECT_FALSE(window.isPresenterSwitch());
    EXPECT_EQ(follower.shows, 0);
}

// The viewer looks at what it would share before it answers: the back monitor unfolds inside the
// question and is back in the main window, title shown, however the question ended.
TEST_F(Handover, TheBackMonitorLentToTheQuestionReturnsToTheMainWindowAfterEveryAnswer) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    controller->getSessionSettings().getUserFeatures()->setApplicationSelectionEnabled(true);
    auto panel = QSharedPointer<ApplicationSelectionPanel>::create();
    sessionWindow({panel});
    QWidget* central = MainWindow::Instance()->centralWidget();
    const auto lendThen = [&](const std::function<void(QDialog&)>& end) {
        MessagePrompt::setDialogHook([&, end](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("m_btnApplicationSelection"))->click();
            auto* widget = qobject_cast<ApplicationSelectionWidget*>(panel->getWidget());
            EXPECT_TRUE(widget && dialog.isAncestorOf(widget) && widget->isVisible());
            EXPECT_FALSE(widget && widget->getWidgetTitle()->isVisible());
            end(dialog);
        });
    };
    const auto givenBack = [&] {
        auto* widget = qobject_cast<ApplicationSelectionWidget*>(panel->getWidget());
        return widget && widget->parentWidget() == central &&
               !widget->getWidgetTitle()->isHidden();
    };
    const struct {
        const char* what;
        std::function<void(QDialog&)> end;
        const char* heard;
    } cases[] = {
        {"no", [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("m_btnNo"))->click(); },
         "onBecomePresenterDenied 2 Deny"},
        // The asker withdraws while the question is open: it ends without an answer.
        {"withdrawn", [&](QDialog&) { other->session.cancelBecomePresenterRequest(); }, nullptr},
        {"yes", [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("m_btnYes"))->click(); },
         "onBecomePresenterOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lendThen(c.end);
        const int before = c.heard ? other->listener.count(c.heard) : 0;
        other->session.sendBecomePresenterRequest(own, false);
        if (c.heard) {
            EXPECT_TRUE(serveEventsUntil(
                [&] { return other->listener.count(c.heard) > before; }, 20000));
        }
        EXPECT_TRUE(serveEventsUntil(
            [&] { return !controller->getBecomePresenterRequestDialog() && givenBack(); }, 20000));
    }
    // After the yes the splash shows; the session's end takes it away too.
    ASSERT_TRUE(controller->getConnectionSplash());
    controller->clearSession(false, nullptr, false);
    EXPECT_TRUE(serveEventsUntil([&] { return !controller->getConnectionSplash(); }));
}

TEST_F(Handover, AViewerWhoSaysNoRefusesWithTheReasonAndKeepsViewing) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    answer(false);
    other->session.sendBecomePresenterRequest(own, false);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return other->listener.has("onBecomePresenterDenied 2 Deny"); }, 20000));
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_EQ(controller->getRemoteControlAfterSwitch(), 0);
}

TEST_F(Handover, AWithdrawnRequestClosesTheQuestionWithoutAnAnswer) {
    ASSERT_TRUE(withOther(1));
    controller->setSessionRoleForTests(false, true);
    bool shown = false;
    // The question stays open until the asker withdraws it.
    MessagePrompt::setDialogHook([&](QDialog&) {
        shown = true;
        other->session.cancelBecomePresenterRequest();
    });
    other->session.sendBecomePresenterRequest(own, false);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return shown && !controller->getBecomePresenterRequestDialog(); }, 20000));
    serveEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(other->listener.has("onBecomePresenterOK"));
    EXPECT_FALSE(other->listener.has("onBecomePresenterDenied"));
}

// The in-session messages between the two over the same server: each reaches the other side's
// list, chat or answer through the routing.
TEST_F(Handover, MessagesBetweenParticipantsReachTheOtherSide) {
    ASSERT_TRUE(withOther(0));
    const int bea = other->id();
    auto chat = QSharedPointer<ChatPanel>::create();
    sessionWindow({chat});
    chat->createWidget(MainWindow::Instance()->centralWidget());
    controller->getSessionSettings().getUserFeatures()->setChatEnabled(true);
    const auto send = [&](unsigned char code, const QByteArray& bytes) {
        QByteArray copy = bytes;
        other->session.sendModuleMessage(code, own, reinterpret_cast<unsigned char*>(copy.data()),
                                         copy.size());
    };
    const auto text = [](const QString& value) { return ParticipantMessages::utf16Text(value); };
    send(MM_EMOTION_STATUS_SEND, text(QStringLiteral("%1;2;1").arg(bea)));
    send(MM_AUDIO_STATUS_SEND, text(QStringLiteral("%1;1;0").arg(bea)));
    send(MM_PARTICIPANT_RENAMED, text(QStringLiteral("%1,1,Beatrice").arg(bea)));
    send(MM_CHAT_DATA_SEND,
         ParticipantMessages::numberPayload(own) + text(QStringLiteral("#00ff006[Bea] Hi Ann")));
    send(MM_CHECK_GROUP_CHAT_STATUS, QByteArray());
    // A viewer's word on group chat is not taken.
    send(MM_GROUP_CHAT_DISALLOWED, QByteArray());
    const QSharedPointer<ParticipantInfo> entry = list().getParticipantById(bea);
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return entry->emotionStatus == 2 && entry->audioStatus == 1 &&
                   entry->name == QStringLiteral("Beatrice") && chat->chatWidget() &&
                   chat->chatWidget()->lines().size() == 1;
        },
        20000));
    EXPECT_EQ(chat->chatWidget()->lines().value(0).message, QStringLiteral("Hi Ann"));
    EXPECT_TRUE(other->listener.waitFor(
        QStringLiteral("onModuleMessage %1 %2").arg(own).arg(int(MM_GROUP_CHAT_ALLOWED))));
    EXPECT_TRUE(controller->isGroupChatEnabled());
    // And the other way: the controller's own mood reaches the participant.
    controller->sendEmotionStatusToSelectedParticipant(bea, own, 3, true);
    EXPECT_TRUE(other->listener.waitFor(
        QStringLiteral("onModuleMessage %1 %2").arg(own).arg(int(MM_EMOTION_STATUS_SEND))));
}

} // namespace
