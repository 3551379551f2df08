// The telephone conference's notices: a received start or end notice is confirmed and shown,
// confirmations mark their sender, and the announcing participant resends each notice to whoever
// has not confirmed it, over the loopback session server to peers of their own. Also the voice
// and telephone credential requests as the web service receives them.
#include "tests/app/moduletap.h"
#include "tests/app/sessionrig.h"

#include "model/telcolist.h"
#include "runtime/text.h"
#include "session/sessioncommands.h"
#include "tests/support/serveevents.h"
#include "tests/voice/ui/voicescheduling.h"
#include "voice/ui/audiosessionpanel.h"

#include <QSignalSpy>

#include <thread>

namespace {

// The voice panel, counting how often it was asked to show itself.
class ShowCountingPanel : public AudioSessionPanel {
public:
    int shows = 0;
    void showPanel() override {
        ++shows;
        AudioSessionPanel::showPanel();
    }
};

class TelcoNotices : public ControllerModules {
protected:
    void SetUp() override {
        ControllerModules::SetUp();
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [] { return true; };
        MainWindow::setHooks(hooks);
        voice = QSharedPointer<ShowCountingPanel>::create();
        MainWindow::Instance()->registerPanel(voice);
        controller->initializeAudioClientUI();
        controller->setTelcoIntervalsForTests(40, 30);
    }
    void TearDown() override {
        voice.clear();
        MainWindow::setHooks({});
        ControllerModules::TearDown();
    }
    // Delivered as the session thread delivers confirmations.
    void confirm(bool start, int sender) {
        std::thread delivery([&] {
            if (start)
                controller->onTelcoStartedConfirmed(sender, nullptr, 0);
            else
                controller->onTelcoEndedConfirmed(sender, nullptr, 0);
        });
        delivery.join();
    }
    QSharedPointer<ShowCountingPanel> voice;
};

TEST_F(TelcoNotices, AStartNoticeIsConfirmedStoredAndShowsAHiddenPanelLater) {
    identity(2, 1);
    auto org = list(1, QStringLiteral("Org"), true, true);
    auto self = list(2, QStringLiteral("Me"));
    org->telcoConfirmed = true;
    self->telcoConfirmed = true;
    QSignalSpy started(controller.data(), &Vesk::telcoSessionRemoteStarted);
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);

    controller->onTelcoStartedReceived(1, nullptr, 0);
    EXPECT_EQ(controller->getTelcoStarterId(), 1);
    const std::vector<SentModule> sent = tap.taken();
    ASSERT_EQ(routes(sent), QStringList({"91>1"}));
    EXPECT_TRUE(sent[0].payload.isEmpty());
    EXPECT_FALSE(org->telcoConfirmed.load());
    EXPECT_FALSE(self->telcoConfirmed.load());
    ASSERT_EQ(started.count(), 1);
    EXPECT_TRUE(started.last().at(0).toBool());
    EXPECT_EQ(buttons.count(), 1);
    EXPECT_TRUE(voice->isTelcoSessionStarted());
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::TelcoInformation);

    // Shown at once with the telephone tools of another participant.
    EXPECT_TRUE(voice->isVisible());
    EXPECT_EQ(voice->shows, 1);
    ASSERT_NE(voice->getTelcoSessionToolsWidget(), nullptr);
    EXPECT_FALSE(voice->getTelcoSessionToolsWidget()->isStarter());
    // Hidden by the user before the delay ends: the delayed show brings it back.
    voice->hidePanel();
    ASSERT_TRUE(serveEventsUntil([&] { return voice->isVisible(); }));
    EXPECT_EQ(voice->shows, 2);
    controller->onTelcoStartedReceived(1, nullptr, 0);
    ASSERT_TRUE(serveEventsUntil([&] { return tap.peek().size() == 1; }));
    // The second notice's delay passes with the panel shown already.
    QSignalSpy idle(controller.data(), &Vesk::updateAudioOptions);
    idle.wait(200);
    EXPECT_EQ(voice->shows, 3);
}

TEST_F(TelcoNotices, AloneTheTelephoneStartAndEndSendNothingButChangeThePanelAndStartTheTimers) {
    identity(1, 1);
    list(1, QStringLiteral("Org"), true, true);
    voice->createWidget(MainWindow::Instance()->centralWidget());
    voice->onTelcoSessionInvite();
    EXPECT_TRUE(tap.taken().empty());
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::TelcoInformation);
    EXPECT_TRUE(controller->isTelcoStartedTimerActive());
    voice->onTelcoSessionEnd();
    EXPECT_TRUE(tap.taken().empty());
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
    EXPECT_EQ(voice->getWidget(), voice->getAudioSessionWidget());
    EXPECT_TRUE(controller->isTelcoEndedTimerActive());
}

TEST_F(TelcoNotices, AnEndNoticeResetsTheStarterAndConfirms) {
    identity(2, 1);
    list(1, QStringLiteral("Org"), true, true);
    list(2, QStringLiteral("Me"));
    controller->onTelcoStartedReceived(1, nullptr, 0);
    tap.taken();
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);

    controller->onTelcoEndedReceived(1, nullptr, 0);
    EXPECT_EQ(controller->getTelcoStarterId(), -1);
    const std::vector<SentModule> sent = tap.taken();
    ASSERT_EQ(routes(sent), QStringList({"93>1"}));
    EXPECT_TRUE(sent[0].payload.isEmpty());
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
    EXPECT_EQ(buttons.count(), 1);
}

TEST_F(TelcoNotices, ConfirmationsMarkTheirSenderAndAnUnlistedOneChangesNothing) {
    identity(1, 1);
    list(1, QStringLiteral("Org"), true, true);
    auto anna = list(2, QStringLiteral("Anna"));
    auto ben = list(3, QStringLiteral("Ben"));
    ben->telcoConfirmed = true;

    confirm(true, 9);
    confirm(false, 9);
    EXPECT_FALSE(anna->telcoConfirmed.load());
    EXPECT_TRUE(ben->telcoConfirmed.load());

    confirm(true, 2);
    confirm(false, 3);
    EXPECT_TRUE(anna->telcoConfirmed.load());
    EXPECT_FALSE(ben->telcoConfirmed.load());
}

TEST_F(TelcoNotices, ResendsGoOnlyToTheAnnouncerAndFollowThePanelsState) {
    identity(1, 1);
    list(1, QStringLiteral("Org"), true, true);
    list(2, QStringLiteral("Anna"));

    // Nobody announced here: the started round sends nothing.
    emit controller->telcoSessionRemoteStarted(true);
    controller->onTelcoStartedResend();
    EXPECT_TRUE(tap.taken().empty());
    EXPECT_FALSE(controller->isTelcoStartedTimerActive());
    // Announced here, but the conference no longer runs.
    voice->onTelcoSessionInvite();
    tap.taken();
    emit controller->telcoSessionRemoteStarted(false);
    controller->onTelcoStartedResend();
    EXPECT_TRUE(tap.taken().empty());
    // The invite's own resend round finds the conference over and stops.
    ASSERT_TRUE(serveEventsUntil([&] { return !controller->isTelcoStartedTimerActive(); }));
    EXPECT_TRUE(tap.taken().empty());
    // While a conference runs, the ended round sends nothing.
    emit controller->telcoSessionRemoteStarted(true);
    ParticipantsManager::participantsManager.getParticipantById(2)->telcoConfirmed = true;
    controller->onTelcoEndedResend();
    EXPECT_TRUE(tap.taken().empty());
    EXPECT_FALSE(controller->isTelcoEndedTimerActive());

    // The timers start only when idle.
    controller->setTelcoIntervalsForTests(60000, 30);
    controller->startTelcoTimer();
    controller->closeTelcoTimer();
    controller->setTelcoIntervalsForTests(1, 30);
    controller->startTelcoTimer();
    controller->closeTelcoTimer();
    EXPECT_TRUE(controller->isTelcoStartedTimerActive());
    EXPECT_TRUE(controller->isTelcoEndedTimerActive());
    QSignalSpy idle(controller.data(), &Vesk::updateAudioOptions);
    idle.wait(100);
    EXPECT_TRUE(controller->isTelcoStartedTimerActive());

    // Forgetting the telephone data forgets who announced it.
    controller->resetCredentialsTelco();
    EXPECT_FALSE(voice->isTelcoStartedHere());
}

// Over the loopback session server: the controller presents, three peers joined.
class TelcoConference : public ControllerSessionRig {
protected:
    void SetUp() override {
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        for (const char* name : {"Anna", "Ben", "Silent"}) {
            Peer* peer = join(QString::fromLatin1(name));
            ASSERT_NE(peer, nullptr) << name;
            joined.push_back(peer);
        }
        voice = QSharedPointer<AudioSessionPanel>::create();
        sessionWindow({voice});
        controller->initializeAudioClientUI();
    }
    void TearDown() override {
        voice.clear();
        ControllerSessionRig::TearDown();
    }
    static int got(Peer* peer, int code) { return int(peer->listener.received(code).size()); }
    // The announcing participant's start from the join page: everybody unconfirmed, a first
    // round.
    void announce() { voice->onTelcoSessionInvite(); }
    // The end from the telephone tools: the notice to everybody, then the ended resends.
    void end() { voice->onTelcoSessionEnd(); }
    // A peer's confirmation as the routing delivers it: on a thread of its own.
    void confirm(bool start, Peer* peer) {
        std::thread delivery([&] {
            if (start)
                controller->onTelcoStartedConfirmed(peer->id(), nullptr, 0);
            else
                controller->onTelcoEndedConfirmed(peer->id(), nullptr, 0);
        });
        delivery.join();
    }
    std::vector<Peer*> joined;
    QSharedPointer<AudioSessionPanel> voice;
};

TEST_F(TelcoConference, TheSilentPeerGetsTheStartAgainUntilItConfirmsAndTheEndLikewise) {
    Peer* anna = joined[0];
    Peer* ben = joined[1];
    Peer* silent = joined[2];
    controller->setTelcoIntervalsForTests(300, 11000);
    announce();
    // Anna and Ben answer the first round; the confirmations come in before the next one, however
    // slowly the notices travel.
    confirm(true, anna);
    confirm(true, ben);
    for (Peer* peer : {anna, ben})
        ASSERT_TRUE(serveEventsUntil([&] { return got(peer, MM_TELCO_STARTED_SEND) == 1; }, 30000));
    ASSERT_TRUE(
        serveEventsUntil([&] { return got(silent, MM_TELCO_STARTED_SEND) >= 3; }, 60000));
    EXPECT_EQ(got(anna, MM_TELCO_STARTED_SEND), 1);
    EXPECT_EQ(got(ben, MM_TELCO_STARTED_SEND), 1);
    EXPECT_TRUE(controller->isTelcoStartedTimerActive());
    confirm(true, silent);
    // The round after the confirmation finds nobody and stops.
    ASSERT_TRUE(serveEventsUntil([&] { return !controller->isTelcoStartedTimerActive(); }, 30000));
    const int silentStarts = got(silent, MM_TELCO_STARTED_SEND);
    for (const auto& message : silent->listener.received(MM_TELCO_STARTED_SEND)) {
        EXPECT_EQ(message.sender, own);
        EXPECT_TRUE(message.payload.isEmpty());
    }

    // The end: to everybody once; again to Ben and the silent one until each confirms, never
    // again to Anna, who confirmed both.
    end();
    confirm(false, anna);
    for (Peer* peer : joined)
        ASSERT_TRUE(serveEventsUntil([&] { return got(peer, MM_TELCO_ENDED_SEND) >= 1; }, 30000));
    ASSERT_TRUE(serveEventsUntil([&] { return got(ben, MM_TELCO_ENDED_SEND) >= 2; }, 60000));
    confirm(false, ben);
    const int benEnds = got(ben, MM_TELCO_ENDED_SEND);
    ASSERT_TRUE(serveEventsUntil([&] { return got(silent, MM_TELCO_ENDED_SEND) >= benEnds + 1; },
                                 60000));
    confirm(false, silent);
    ASSERT_TRUE(serveEventsUntil([&] { return !controller->isTelcoEndedTimerActive(); }, 30000));
    EXPECT_EQ(got(anna, MM_TELCO_ENDED_SEND), 1);
    EXPECT_LE(got(ben, MM_TELCO_ENDED_SEND), benEnds + 1);
    // No start round after the one that found everybody confirmed (one may have been on its way).
    EXPECT_LE(got(silent, MM_TELCO_STARTED_SEND), silentStarts + 1);
    EXPECT_FALSE(controller->isTelcoStartedTimerActive());
    EXPECT_EQ(got(anna, MM_TELCO_STARTED_SEND), 1);
}

TEST_F(TelcoConference, ANewConferenceStopsTheEndResends) {
    Peer* silent = joined[2];
    controller->setTelcoIntervalsForTests(300, 11000);
    for (Peer* peer : joined)
        list().getParticipantById(peer->id())->telcoConfirmed = true;
    end();
    ASSERT_TRUE(serveEventsUntil([&] { return got(silent, MM_TELCO_ENDED_SEND) >= 2; }, 60000));
    // A new conference starts while nobody has confirmed the end: the ended rounds stop at
    // their next turn.
    voice->onTelcoSessionInvite();
    ASSERT_TRUE(serveEventsUntil([&] { return !controller->isTelcoEndedTimerActive(); }, 30000));
    const int ends = got(silent, MM_TELCO_ENDED_SEND);
    QSignalSpy idle(controller.data(), &Vesk::updateAudioOptions);
    idle.wait(900);
    EXPECT_LE(got(silent, MM_TELCO_ENDED_SEND), ends + 1);
    EXPECT_FALSE(controller->isTelcoEndedTimerActive());
}

TEST_F(TelcoConference, TheJoinPagesTelephoneStartTellsEveryOtherAndItsEndBringsTheJoinPageBack) {
    controller->setTelcoIntervalsForTests(60000, 11000);
    for (Peer* peer : joined)
        list().getParticipantById(peer->id())->telcoConfirmed = true;
    voice->createWidget(MainWindow::Instance()->centralWidget());
    AudioSessionWidget* join = voice->getAudioSessionWidget();
    ASSERT_NE(join, nullptr);
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);
    // As the join page's delayed telephone start emits it.
    emit join->telcoSessionInvite();
    for (Peer* peer : joined) {
        EXPECT_FALSE(list().getParticipantById(peer->id())->telcoConfirmed.load()) << peer->name.toStdString();
        ASSERT_TRUE(serveEventsUntil([&] { return got(peer, MM_TELCO_STARTED_SEND) == 1; }, 30000));
    }
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::TelcoInformation);
    ASSERT_NE(voice->getTelcoSessionToolsWidget(), nullptr);
    EXPECT_TRUE(voice->getTelcoSessionToolsWidget()->isStarter());
    EXPECT_TRUE(controller->isTelcoStartedTimerActive());
    EXPECT_GE(buttons.count(), 1);

    // As the tools emit it once the starter said "Yes".
    emit voice->getTelcoSessionToolsWidget()->telcoSessionEnd();
    for (Peer* peer : joined)
        ASSERT_TRUE(serveEventsUntil([&] { return got(peer, MM_TELCO_ENDED_SEND) == 1; }, 30000));
    EXPECT_FALSE(voice->isTelcoStartedHere());
    EXPECT_EQ(voice->getWidgetState(), AudioSessionPanel::JoinState);
    EXPECT_EQ(voice->getWidget(), join);
    EXPECT_TRUE(controller->isTelcoEndedTimerActive());
}

TEST_F(TelcoConference, TheWebServicesCredentialsAndDialInListReachTheJoinPage) {
    voice->createWidget(MainWindow::Instance()->centralWidget());
    AudioSessionWidget* join = voice->getAudioSessionWidget();
    QSignalSpy buttons(join, &AudioSessionWidget::updateActionButtons);
    TelcoList::Instance()->clearTelcoLists();
    controller->askConferenceCredentials();
    ASSERT_TRUE(serveEventsUntil(
        [&] { return !join->getServerAddress().isEmpty() && TelcoList::Instance()->available; },
        30000));
    EXPECT_GT(join->getServerPort(), 0);
    EXPECT_EQ(buttons.count(), 2);
    TelcoList::Instance()->clearTelcoLists();
}

TEST_F(TelcoConference, TheWatchdogRetriesAnUnansweredRequestOnlyWhileTheJoinPageHasNoAddress) {
    auto scheduler = std::make_shared<RecordingScheduler>();
    VoiceScheduler::install(scheduler);
    voice->createWidget(MainWindow::Instance()->centralWidget());
    AudioSessionWidget* join = voice->getAudioSessionWidget();
    QSharedPointer<CommThread> client = controller->getCommThread();
    client->setWatchdogIntervalForTests(30);
    const QString retry = QStringLiteral("onTimerAudioInitInfo");
    // The request waits in the held queue, unanswered, while the watchdog ticks.
    client->setQueueHeld(true);
    controller->onGetAudioInitInfo(0);
    ASSERT_TRUE(serveEventsUntil([&] { return !scheduler->pending(retry).isEmpty(); }, 30000));
    EXPECT_EQ(scheduler->pending(retry).first(), 1500);
    client->setQueueHeld(false);
    ASSERT_TRUE(serveEventsUntil([&] { return !join->getServerAddress().isEmpty(); }, 30000));

    scheduler->drop();
    client->setQueueHeld(true);
    const int ticks = client->watchdogTicks();
    controller->onGetAudioInitInfo(0);
    ASSERT_TRUE(serveEventsUntil([&] { return client->watchdogTicks() > ticks; }, 30000));
    serveEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(scheduler->pending(retry).isEmpty());
    client->setQueueHeld(false);
    VoiceScheduler::install(nullptr);
}

TEST_F(TelcoConference, APeersVoiceQueryIsAnsweredOnlyWhileTheConferenceRuns) {
    Peer* anna = joined[0];
    list().getParticipantById(own)->audioStatus = 1;
    const QByteArray query = utf16(QByteArray::number(anna->id()).append(";1").constData());
    const auto* bytes = reinterpret_cast<const unsigned char*>(query.constData());
    // As the routing hands it over: the sender the server named and the payload.
    controller->onAudioRemoteQueryReceived(anna->id(), bytes, query.size());
    voice->onAudioSessionRemoteStarted(true);
    controller->onAudioRemoteQueryReceived(anna->id(), bytes, query.size());
    ASSERT_TRUE(serveEventsUntil(
        [&] { return got(anna, MM_AUDIO_REMOTE_RESPONSE_SEND) >= 1; }, 30000));
    const auto status = anna->listener.received(MM_AUDIO_STATUS_SEND);
    const auto response = anna->listener.received(MM_AUDIO_REMOTE_RESPONSE_SEND);
    ASSERT_EQ(status.size(), 1u);
    ASSERT_EQ(response.size(), 1u);
    const QByteArray ownText = QByteArray::number(own);
    EXPECT_EQ(status[0].payload, utf16((ownText + ";1;0").constData()));
    EXPECT_EQ(response[0].payload, utf16((ownText + ";1").constData()));
    EXPECT_EQ(response[0].sender, own);
    EXPECT_EQ(got(joined[1], MM_AUDIO_REMOTE_RESPONSE_SEND), 0);
}

TEST_F(TelcoConference, TheCredentialRequestsCarryTheirItems) {
    controller->setScreenName(QStringLiteral("Org"));
    controller->onGetAudioInitInfo(3);
    controller->onGetTelcoList(2);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return catalogue.count("audio") >= 1 && catalogue.count("telco") >= 1; }, 30000));
    const int sessionId = controller->getSessionCommunicator().getSessionID();
    ASSERT_GT(sessionId, 0);
    for (const CatalogueService::Request& request : catalogue.requests()) {
        if (request.cmd == "audio") {
            EXPECT_EQ(request.sub, "credentials");
            // The screen name, in the wire form of texts.
            EXPECT_EQ(Text::decode(QString::fromStdString(request.field("uid"))),
                      QStringLiteral("Org"));
            EXPECT_EQ(request.field("session_id"), std::to_string(sessionId));
            EXPECT_EQ(request.field("application_version_number"), "5.3.0");
            EXPECT_EQ(request.field("retry"), "3");
            // The participant id is not sent.
            for (const std::string& name : request.names())
                EXPECT_EQ(name.find("participant"), std::string::npos) << name;
            EXPECT_NE(request.field("uid"), std::to_string(own));
        } else if (request.cmd == "telco") {
            EXPECT_EQ(request.sub, "credentials");
            EXPECT_EQ(request.field("uid"), std::to_string(own));
            EXPECT_EQ(request.field("session_id"), std::to_string(sessionId));
            EXPECT_EQ(request.field("retry"), "2");
        }
    }
}

} // namespace
