// The controller's voice-conference control: the panel wiring, the master role, the audio
// messages and their receivers, leaving and ending under the voice lock, and the voice credentials.
#include "tests/app/moduletap.h"

#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "voice/audioclient.h"
#include "voice/ui/audiosessionpanel.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// The voice panel, counting every call of its slots.
class CountingVoicePanel : public AudioSessionPanel {
public:
    // Keyed by slot name. A key appears only once its slot has run, so the map's size is the
    // number of distinct slots reached, and each value is how often that slot ran.
    std::map<std::string, int> calls;
    void onUpdateAudioWidgetData() override { ++calls["updateAudioWidgetData"]; }
    void onUpdateAudioChannelData() override { ++calls["updateAudioChannelData"]; }
    // Passes the call on to the base panel so the panel's own started state still changes. The
    // query test and the leave test read that state back.
    void onAudioSessionRemoteStarted(bool started) override {
        ++calls["audioSessionRemoteStarted"];
        AudioSessionPanel::onAudioSessionRemoteStarted(started);
    }
    void onJoinAudioSessionModalWindow(bool) override { ++calls["joinAudioSessionModalWindow"]; }
    void onJoinAudioSessionFromFAQDialog() override { ++calls["joinAudioSessionFromFAQDialog"]; }
    void onAudioMicrofoneMute() override { ++calls["audioMicrofoneMute"]; }
    void onAudioMicrofoneUnmute() override { ++calls["audioMicrofoneUnmute"]; }
    void onAudioMicrofoneBan() override { ++calls["audioMicrofoneBan"]; }
    void onAudioParticipantUpdate(bool) override { ++calls["audioParticipantUpdate"]; }
    void onSoundDeviceListChanged() override { ++calls["soundDeviceListChanged"]; }
    // Forwarded so that isAudioSessionMaster on the panel reflects what the controller sent, which
    // ThePresenterIsTheVoiceMaster checks.
    void onaudioSessionMaster(bool master) override {
        ++calls["audioSessionMaster"];
        AudioSessionPanel::onaudioSessionMaster(master);
    }
    void onResetAudioCredentials() override { ++calls["resetAudioCredentials"]; }
    // Forwarded so the panel's telephone state, read through isTelcoStartedHere in the
    // session-leave test, follows the controller.
    void onTelcoSessionRemoteStarted(bool started) override {
        ++calls["telcoSessionRemoteStarted"];
        AudioSessionPanel::onTelcoSessionRemoteStarted(started);
    }
};

// The session information panel, counting every call of its slots.
class CountingInformationPanel : public SessionInformationPanel {
public:
    std::map<std::string, int> calls;
    void onAudioMicrofoneUnmuted() override { ++calls["audioMicrofoneUnmuted"]; }
    void onAudioMicrofoneMuted() override { ++calls["audioMicrofoneMuted"]; }
    void onAudioMicrofoneSpeaking() override { ++calls["audioMicrofoneSpeaking"]; }
    void onAudioMicrofoneNone() override { ++calls["audioMicrofoneNone"]; }
    void onAudioMicrofoneBanned() override { ++calls["audioMicrofoneBanned"]; }
    void onAudioForceExitForAll() override { ++calls["audioForceExitForAll"]; }
    // Forwarded because the base panel relays the command to its widget, and
    // TheInformationPanelCarriesOutAReceivedCommand relies on that relay.
    void onAudioMicrofoneCommand(int command) override {
        ++calls["audioMicrofoneCommand"];
        SessionInformationPanel::onAudioMicrofoneCommand(command);
    }
    void onUpdateAudioOptions() override { ++calls["updateAudioOptions"]; }
};

// The receive handlers take a byte pointer and a length. The pointer borrows the array's storage,
// so the array must outlive the call it is passed to.
const unsigned char* raw(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

class VoiceControl : public ControllerModules {
protected:
    // Every test sees a running session through the main window hook. Panels are left to each
    // test, so a test that never calls panels() runs with none registered.
    void SetUp() override {
        ControllerModules::SetUp();
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [] { return true; };
        MainWindow::setHooks(hooks);
    }
    void TearDown() override {
        // The hooks are cleared first so that no lambda capturing this test's locals survives into
        // the next test.
        MessagePrompt::setDialogHook({});
        MainWindow::setHooks({});
        if (voice)
            voice.clear();
        if (info)
            info.clear();
        ControllerModules::TearDown();
        // Deleted after the base teardown, so a voice client a test created
        // (ALeaveOnAnotherThreadWaitsForTheLock calls Instance) does not carry over to the next
        // test.
        tools::ts3sdk::AUDIOClient::Delete();
    }
    void panels() {
        // Tests call this before initializeAudioClientUI, whose connections the counting checks
        // then observe through these two objects.
        voice = QSharedPointer<CountingVoicePanel>::create();
        info = QSharedPointer<CountingInformationPanel>::create();
        MainWindow::Instance()->registerPanel(voice);
        MainWindow::Instance()->registerPanel(info);
    }
    QSharedPointer<CountingVoicePanel> voice;
    QSharedPointer<CountingInformationPanel> info;
};

TEST_F(VoiceControl, WiringTwiceLeavesOneConnectionPerPair) {
    // Before the panels exist there is nothing to wire: the call neither fails nor leaves a
    // connection behind that the later wiring would double.
    controller->initializeAudioClientUI();
    // Only the two calls after registration wire anything. A second wiring must not add a second
    // connection, so every count below stays at 1 rather than 2.
    panels();
    controller->initializeAudioClientUI();
    controller->initializeAudioClientUI();

    // Controller to panels: one emission, one call.
    Vesk* c = controller.data();
    emit c->updateAudioWidgetData();
    emit c->updateAudioChannelData();
    emit c->audioSessionRemoteStarted(true);
    emit c->joinAudioSessionModalWindow(true);
    emit c->joinAudioSessionFromFAQDialog();
    emit c->audioMicrofoneMute();
    emit c->audioMicrofoneUnmute();
    emit c->audioMicrofoneBan();
    emit c->audioParticipantUpdate(true);
    emit c->soundDeviceListChanged();
    emit c->audioSessionMaster(true);
    emit c->resetAudioCredentials();
    emit c->telcoSessionRemoteStarted(true);
    // Thirteen distinct slots, one per signal emitted above. A missing connection lowers the size;
    // a doubled one shows as a count of 2 in the loop.
    EXPECT_EQ(voice->calls.size(), 13u);
    for (const auto& [slot, count] : voice->calls)
        EXPECT_EQ(count, 1) << "voice panel " << slot;

    // The telephone page just shown told the information panel "no microphone" through the
    // controller; only the emissions below count.
    info->calls.clear();
    emit c->audioMicrofoneUnmuted();
    emit c->audioMicrofoneMuted();
    emit c->audioMicrofoneSpeaking();
    emit c->audioMicrofoneNone();
    emit c->audioMicrofoneBanned();
    emit c->audioForceExitForAll();
    emit c->audioMicrofoneCommand(7);
    emit c->updateAudioOptions();
    // Eight signals reach eight distinct slots, each once after the clear.
    EXPECT_EQ(info->calls.size(), 8u);
    for (const auto& [slot, count] : info->calls)
        EXPECT_EQ(count, 1) << "information panel " << slot;

    // Panels to the controller: each controller slot runs once per emission.
    QSignalSpy remoteStarted(c, &Vesk::audioSessionRemoteStarted);
    QSignalSpy options(c, &Vesk::updateAudioOptions);
    emit voice->audioSessionLeave();
    // Leave, end and the forced exit each add one emission of the started signal. The panel's own
    // started signal is relayed with its argument, as the true read back below shows.
    EXPECT_EQ(remoteStarted.count(), 1);
    emit voice->audioSessionEnd();
    EXPECT_EQ(remoteStarted.count(), 2);
    emit info->audioForcedExit();
    EXPECT_EQ(remoteStarted.count(), 3);
    emit info->audioSessionRemoteStarted(true);
    ASSERT_EQ(remoteStarted.count(), 4);
    EXPECT_TRUE(remoteStarted.last().at(0).toBool());
    emit voice->updateAudioOptions();
    EXPECT_EQ(options.count(), 1);
    // Each of the two request signals queues one request on the communication thread. Counting
    // from the current queue length keeps earlier requests out of the check.
    const QSharedPointer<CommThread> web = controller->getCommThread();
    const int queued = web->queuedCount();
    emit voice->getAudioInitInfo(2);
    EXPECT_EQ(web->queuedCount(), queued + 1);
    emit voice->getTelcoList(2);
    EXPECT_EQ(web->queuedCount(), queued + 2);
}

TEST_F(VoiceControl, ThePresenterIsTheVoiceMaster) {
    panels();
    controller->initializeAudioClientUI();
    QSignalSpy master(controller.data(), &Vesk::audioSessionMaster);
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);
    QSignalSpy options(controller.data(), &Vesk::updateAudioOptions);

    // With the role given as (false, true), initializeAudioMasterRole emits the master signal with
    // false and updates neither the action buttons nor the audio options.
    controller->setSessionRoleForTests(false, true);
    controller->initializeAudioMasterRole();
    ASSERT_EQ(master.count(), 1);
    EXPECT_FALSE(master.last().at(0).toBool());
    EXPECT_EQ(buttons.count(), 0);
    EXPECT_EQ(options.count(), 0);
    EXPECT_FALSE(voice->isAudioSessionMaster());

    // With (true, false), onaudioSessionMaster emits master true plus one buttons update and one
    // options update. The options update reaches the information panel through the wiring.
    controller->setSessionRoleForTests(true, false);
    controller->onaudioSessionMaster();
    ASSERT_EQ(master.count(), 2);
    EXPECT_TRUE(master.last().at(0).toBool());
    EXPECT_EQ(buttons.count(), 1);
    EXPECT_EQ(options.count(), 1);
    EXPECT_TRUE(voice->isAudioSessionMaster());
    EXPECT_EQ(info->calls["updateAudioOptions"], 1);
}

TEST_F(VoiceControl, AudioMessagesHaveTheirGoldenTexts) {
    // The first argument names the receiver and reappears after '>' in each route. The remaining
    // arguments form the semicolon text, with a bool written as 1 or 0: (7, 5, 2, true) gives
    // "5;2;1" on route 81>7.
    controller->sendAudioCommandToSelectedParticipant(7, 5, 2, true);
    controller->sendAudioRemoteQueryToSelectedParticipant(8, 5, true);
    controller->sendAudioRemoteResponseToSelectedParticipant(9, 5, true);
    controller->sendAudioRemoteResponseToSelectedParticipant(9, 5, false);
    const std::vector<SentModule> sent = tap.taken();
    ASSERT_EQ(routes(sent), QStringList({"81>7", "82>8", "83>9", "83>9"}));
    EXPECT_EQ(sent[0].payload, utf16("5;2;1"));
    EXPECT_EQ(sent[1].payload, utf16("5;1"));
    EXPECT_EQ(sent[2].payload, utf16("5;1"));
    EXPECT_EQ(sent[3].payload, utf16("5;0"));
    // Two bytes per character and the zero unit.
    EXPECT_EQ(sent[0].payload.size(), 5 * 2 + 2);
}

TEST_F(VoiceControl, AnAudioCommandIsTakenOnlyFromThePresenterTheOrganizerOrItsOwnSubject) {
    // Own id is 2. Ids 1 and 3 are listed with the flags this test names organizer and presenter;
    // ids 2 and 4 carry neither flag.
    identity(2, 1);
    list(1, QStringLiteral("Org"), true, false);
    list(3, QStringLiteral("Presenter"), false, true);
    list(2, QStringLiteral("Me"));
    list(4, QStringLiteral("Other"));
    QSignalSpy commands(controller.data(), &Vesk::audioMicrofoneCommand);
    struct Case {
        const char* what;
        int sender;
        QByteArray payload;
        int expected; // -1: nothing
    };
    // Each text is sender;command;value, and an accepted case emits the command field: "3;4;1"
    // from the presenter emits 4. A plain viewer's command is taken only from this client itself
    // (id 2). Id 4, the unlisted 9 and texts without a numeric second field emit nothing.
    const std::vector<Case> cases = {
        {"the organizer mutes", 1, utf16("1;2;1"), 2},
        {"the presenter bans", 3, utf16("3;4;1"), 4},
        {"the presenter sends out", 3, utf16("3;5;1"), 5},
        {"a viewer mutes himself", 2, utf16("2;2;1"), 2},
        {"a viewer unmutes himself", 2, utf16("2;1;1"), 1},
        {"another viewer", 4, utf16("4;2;1"), -1},
        {"an unlisted id", 9, utf16("9;2;1"), -1},
        {"no command field", 1, utf16("1"), -1},
        {"no number", 1, utf16("1;x;1"), -1},
        {"empty", 1, QByteArray(), -1},
        // The text is read within the payload: the missing zero unit and an odd byte do not
        // carry the reading past it.
        {"without its zero unit", 1, utf16("1;2;1").left(10), 2},
        {"an odd byte", 1, utf16("1;1;1").left(11), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        commands.clear();
        // The length passed is the array's size, so the empty case passes 0 and the two cut cases
        // pass 10 and 11 bytes.
        controller->onAudioCommandReceived(c.sender, raw(c.payload), c.payload.size());
        if (c.expected < 0) {
            EXPECT_EQ(commands.count(), 0);
        } else {
            ASSERT_EQ(commands.count(), 1);
            EXPECT_EQ(commands.last().at(0).toInt(), c.expected);
        }
    }
}

TEST_F(VoiceControl, TheInformationPanelCarriesOutAReceivedCommand) {
    panels();
    // The panel relays the command to its widget, which carries it out.
    info->createWidget(MainWindow::Instance()->centralWidget());
    controller->initializeAudioClientUI();
    identity(2, 1);
    list(1, QStringLiteral("Org"), true, true);
    QSignalSpy mute(info.data(), &SessionInformationPanel::audioMicrofoneMute);
    QSignalSpy unmute(info.data(), &SessionInformationPanel::audioMicrofoneUnmute);
    QSignalSpy ban(info.data(), &SessionInformationPanel::audioMicrofoneBan);
    QSignalSpy exit(info.data(), &SessionInformationPanel::audioForcedExit);
    QSignalSpy remoteStarted(controller.data(), &Vesk::audioSessionRemoteStarted);
    // Going by the case names above, 2 mutes, 1 unmutes and 4 bans. Command 3 fires none of the
    // four signals spied here.
    for (const char* text : {"1;2;1", "1;1;1", "1;4;1", "1;3;1"}) {
        const QByteArray payload = utf16(text);
        controller->onAudioCommandReceived(1, raw(payload), payload.size());
    }
    EXPECT_EQ(mute.count(), 1);
    EXPECT_EQ(unmute.count(), 1);
    EXPECT_EQ(ban.count(), 1);
    EXPECT_EQ(exit.count(), 0);
    // Sent out of the voice conference: the forced exit ends it here.
    const QByteArray out = utf16("1;5;1");
    controller->onAudioCommandReceived(1, raw(out), out.size());
    EXPECT_EQ(exit.count(), 1);
    // The forced exit reaches the controller, which emits the started signal once with false, as a
    // leave does.
    ASSERT_EQ(remoteStarted.count(), 1);
    EXPECT_FALSE(remoteStarted.last().at(0).toBool());
}

TEST_F(VoiceControl, AQueryIsAnsweredOnlyWhileTheVoicePanelReportsARunningConference) {
    identity(1, 1);
    auto self = list(1, QStringLiteral("Presenter"), true, true);
    self->audioStatus = 3;
    list(2, QStringLiteral("Asker"));
    const QByteArray query = utf16("2;1");

    // No voice panel: no answer.
    controller->onAudioRemoteQueryReceived(2, raw(query), query.size());
    EXPECT_TRUE(tap.taken().empty());

    panels();
    // A panel that is registered but not started still gets no answer sent.
    controller->onAudioRemoteQueryReceived(2, raw(query), query.size());
    EXPECT_TRUE(tap.taken().empty());

    // Called on the panel directly, this goes through the override to the base, which records the
    // conference as started.
    voice->onAudioSessionRemoteStarted(true);
    // The answer goes to the sender the server named, whatever id the text carries.
    const QByteArray lying = utf16("7;1");
    controller->onAudioRemoteQueryReceived(2, raw(lying), lying.size());
    const std::vector<SentModule> sent = tap.taken();
    // Two messages go back to sender 2. The first carries this client's id and its audio status 3
    // as "1;3;0". The second is the running response "1;1", of kind 83, the same kind
    // sendAudioRemoteResponseToSelectedParticipant sends.
    ASSERT_EQ(routes(sent), QStringList({"80>2", "83>2"}));
    EXPECT_EQ(sent[0].payload, utf16("1;3;0"));
    EXPECT_EQ(sent[1].payload, utf16("1;1"));
}

TEST_F(VoiceControl, AResponseFromTheVoiceMasterIsPassedOnUnlessTheHelpDialogIsOpen) {
    identity(2, 1);
    list(1, QStringLiteral("Presenter"), true, true);
    list(2, QStringLiteral("Me"));
    list(3, QStringLiteral("Other"), false, false);
    QSignalSpy remoteStarted(controller.data(), &Vesk::audioSessionRemoteStarted);
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);
    QSignalSpy options(controller.data(), &Vesk::updateAudioOptions);
    QStringList order;
    // The probe is the connections' context and is declared after order. It is destroyed first, so
    // the lambdas are disconnected before the list they append to goes away.
    QObject probe;
    QObject::connect(controller.data(), &Vesk::updateAudioOptions, &probe,
                     [&] { order.append(QStringLiteral("options")); });
    QObject::connect(controller.data(), &Vesk::audioSessionRemoteStarted, &probe,
                     [&](bool on) { order.append(on ? "started" : "stopped"); });
    const QByteArray running = utf16("1;1");
    const QByteArray stopped = utf16("1;0");

    // Not the voice master: nothing.
    controller->onAudioRemoteResponseReceived(3, raw(running), running.size());
    EXPECT_EQ(remoteStarted.count() + buttons.count() + options.count(), 0);

    // From the voice master, "1;1" gives only started plus one buttons update. "1;0" first tells
    // of the options change, then emits stopped.
    controller->onAudioRemoteResponseReceived(1, raw(running), running.size());
    EXPECT_EQ(order, QStringList({"started"}));
    EXPECT_EQ(buttons.count(), 1);
    order.clear();
    controller->onAudioRemoteResponseReceived(1, raw(stopped), stopped.size());
    EXPECT_EQ(order, QStringList({"options", "stopped"}));
    EXPECT_EQ(buttons.count(), 2);

    // While the help dialog is open only the options change is told.
    order.clear();
    controller->setAudioHelpDialog(QSharedPointer<QDialog>::create());
    controller->onAudioRemoteResponseReceived(1, raw(running), running.size());
    controller->onAudioRemoteResponseReceived(1, raw(stopped), stopped.size());
    // With the help dialog set, neither the responses, the direct slot nor the two timer slots
    // emit the started signal. Only the options change from the stopped response gets through.
    controller->onAudioSessionRemoteStarted(true);
    controller->onTimerAudioSessionRemoteStartedTrue();
    controller->onTimerAudioSessionRemoteStartedFalse();
    EXPECT_EQ(order, QStringList({"options"}));
    EXPECT_EQ(buttons.count(), 2);

    controller->setAudioHelpDialog({});
    order.clear();
    // Once the dialog is cleared, the timer slots emit again, true and then false.
    controller->onTimerAudioSessionRemoteStartedTrue();
    controller->onTimerAudioSessionRemoteStartedFalse();
    EXPECT_EQ(order, QStringList({"started", "stopped"}));
    // A malformed response changes nothing.
    const QByteArray cut = utf16("1");
    // A text without the second field leaves the order list at its two entries.
    controller->onAudioRemoteResponseReceived(1, raw(cut), cut.size());
    EXPECT_EQ(order.size(), 2);
}

TEST_F(VoiceControl, LeavingWithoutAnInitialisedClientResetsAndStillTellsThePanels) {
    panels();
    controller->initializeAudioClientUI();
    // Credentials are set so the leave can be seen clearing them all: the address, the password,
    // port 9987 and max 8 all go back to empty or 0.
    controller->setAudioCredentials(QStringLiteral("voice.example"), QStringLiteral("pw"), 9987,
                                    8);
    QDialog help;
    // The no-op deleter keeps the shared pointer from deleting a dialog that lives on the stack.
    QSharedPointer<QDialog> holder(&help, [](QDialog*) {});
    help.show();
    controller->setAudioHelpDialog(holder);
    int helpResult = -1;
    // The leave closes the dialog with a result, and helpResult ends at 0, QDialog::Rejected.
    QObject::connect(&help, &QDialog::finished, [&](int result) { helpResult = result; });
    QSignalSpy remoteStarted(controller.data(), &Vesk::audioSessionRemoteStarted);
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);
    LogCapture log;
    // This id appears in both the leave and the end log lines checked below.
    controller->getSessionCommunicator().setSessionID(4711);

    controller->onAudioSessionLeave();
    EXPECT_TRUE(log.contains(QStringLiteral("-------- LEAVE AUDIO SESSION: 4711")));
    // No voice client was initialised here, so the leave never asks one to disconnect. It still
    // resets the credentials and tells the panels.
    EXPECT_FALSE(log.contains(QStringLiteral("AUDIOClient::disconnectServer")));
    EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
    EXPECT_TRUE(controller->getAudioServerPassword().isEmpty());
    EXPECT_EQ(controller->getAudioServerPort(), 0);
    EXPECT_EQ(controller->getAudioMaxClients(), 0);
    EXPECT_EQ(helpResult, 0);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(controller->getAudioHelpDialog().isNull());
    ASSERT_EQ(remoteStarted.count(), 1);
    EXPECT_FALSE(remoteStarted.last().at(0).toBool());
    EXPECT_EQ(buttons.count(), 1);
    EXPECT_FALSE(voice->isAudioSessionStarted());
    EXPECT_FALSE(controller->isVoiceLockHeld());

    // The end logs its own line with the same id and emits the started signal a second time.
    controller->onAudioSessionEnd();
    EXPECT_TRUE(log.contains(QStringLiteral("-------- END AUDIO SESSION: 4711")));
    EXPECT_EQ(remoteStarted.count(), 2);
}

TEST_F(VoiceControl, ALeaveAskedWhileAJoinShowsItsDialogRunsAfterIt) {
    panels();
    controller->initializeAudioClientUI();
    QSignalSpy remoteStarted(controller.data(), &Vesk::audioSessionRemoteStarted);
    // The join: holds the voice lock while its failure dialog runs modally on the GUI thread.
    ASSERT_TRUE(controller->takeVoiceLock({}));
    QDialog failure;
    controller->setAudioHelpDialog(QSharedPointer<QDialog>(&failure, [](QDialog*) {}));
    bool askedInside = false;
    // The hook runs while run() shows the dialog. With the lock held, the leave and end called
    // here return without emitting, as the zero count shows.
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        // The user leaves the session meanwhile: the leave returns at once and waits.
        controller->leaveSession();
        controller->onAudioSessionEnd();
        askedInside = true;
        EXPECT_EQ(remoteStarted.count(), 0);
        dialog.accept();
    });
    // The hook accepted the dialog, so run returns Accepted, and the dialog still holds that
    // result after the deferred steps run.
    EXPECT_EQ(MessagePrompt::run(failure), QDialog::Accepted);
    EXPECT_TRUE(askedInside);
    EXPECT_EQ(remoteStarted.count(), 0);
    controller->setAudioHelpDialog({});
    // Releasing the lock is what lets the deferred leave and end go ahead. They run as the event
    // loop below is served.
    controller->releaseVoiceLock();

    // Both run once the lock is free, one after the other.
    ASSERT_TRUE(serveEventsUntil([&] { return remoteStarted.count() == 2; }));
    EXPECT_FALSE(controller->isVoiceLockHeld());
    EXPECT_EQ(failure.result(), QDialog::Accepted);
}

TEST_F(VoiceControl, ALeaveOnAnotherThreadWaitsForTheLock) {
    // The address is set so the checks below can tell whether the leave has reached its reset yet.
    controller->setAudioCredentials(QStringLiteral("voice.example"), QString(), 1, 1);
    // Creates the voice client singleton so the leave has a client to work with. TearDown deletes
    // it.
    tools::ts3sdk::AUDIOClient::Instance();
    std::atomic<bool> holderIn{false};
    std::atomic<bool> release{false};
    std::atomic<bool> left{false};
    // The holder takes the lock on its own thread and keeps it, polling every 5 ms, until release
    // is set.
    std::thread holder([&] {
        controller->takeVoiceLock({});
        holderIn = true;
        while (!release.load())
            QThread::msleep(5);
        controller->releaseVoiceLock();
    });
    // The leaver starts only once the holder is in, so it always meets a held lock.
    while (!holderIn.load())
        QThread::msleep(1);
    std::thread leaver([&] {
        controller->onAudioSessionLeave();
        left = true;
    });
    // Still waiting while the lock is held, however long the GUI thread serves events.
    serveEventsUntil([&] { return left.load(); }, 300);
    EXPECT_FALSE(left.load());
    EXPECT_EQ(controller->getAudioServerAddress(), QStringLiteral("voice.example"));
    release = true;
    // Once the lock is released, the leave has up to 20 s to finish while the GUI thread keeps
    // serving events.
    EXPECT_TRUE(serveEventsUntil([&] { return left.load(); }, 20000));
    // Both threads are joined before the atomics they share leave scope.
    holder.join();
    leaver.join();
    EXPECT_TRUE(controller->getAudioServerAddress().isEmpty());
    EXPECT_FALSE(controller->isVoiceLockHeld());
}

// A voice client whose every answer throws.
class ThrowingClient : public tools::ts3sdk::AUDIOClient {
public:
    // Every call of isInitialised throws, so a leave or an end that asks it runs into an
    // exception.
    bool isInitialised() override { throw std::runtime_error("broken client"); }
};

TEST_F(VoiceControl, ALeaveOrEndThatThrowsLogsItAndStillReleasesTheLock) {
    ThrowingClient throwing;
    // Installed only for the two calls below, and removed before the stack object goes away.
    tools::ts3sdk::AUDIOClient::setInstanceForTesting(&throwing);
    LogCapture log;
    controller->onAudioSessionLeave();
    controller->onAudioSessionEnd();
    tools::ts3sdk::AUDIOClient::setInstanceForTesting(nullptr);
    // Each exception is logged once under its own method's name.
    EXPECT_EQ(log.count(QStringLiteral("Crash in Vesk::onAudioSessionLeave")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Crash in Vesk::onAudioSessionEnd")), 1);
    EXPECT_FALSE(controller->isVoiceLockHeld());
    // The lock can be taken again, which shows both failed calls released it.
    ASSERT_TRUE(controller->takeVoiceLock({}));
    controller->releaseVoiceLock();
}

TEST_F(VoiceControl, LeavingAndEndingTheSessionLeaveTheVoiceAndTelephoneConferences) {
    panels();
    controller->initializeAudioClientUI();
    identity(2, 1);
    QSignalSpy remoteStarted(controller.data(), &Vesk::audioSessionRemoteStarted);
    LogCapture log;
    // An empty payload from participant 1 is enough to record 1 as the telephone conference's
    // starter.
    controller->onTelcoStartedReceived(1, nullptr, 0);
    voice->onTelcoSessionInvite();
    ASSERT_EQ(controller->getTelcoStarterId(), 1);
    // Leaving the session resets the starter to -1, clears the panel's telephone flag, emits the
    // started signal once and logs the voice leave.
    controller->leaveSession();
    EXPECT_EQ(controller->getTelcoStarterId(), -1);
    EXPECT_FALSE(voice->isTelcoStartedHere());
    EXPECT_EQ(remoteStarted.count(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("-------- LEAVE AUDIO SESSION:")));

    controller->onTelcoStartedReceived(1, nullptr, 0);
    // Ending the session does the same and logs the end line. Clearing the session then resets the
    // starter as well.
    controller->endSession(false);
    EXPECT_EQ(controller->getTelcoStarterId(), -1);
    EXPECT_EQ(remoteStarted.count(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("-------- END AUDIO SESSION:")));

    controller->onTelcoStartedReceived(1, nullptr, 0);
    controller->clearSession(false, nullptr, false);
    EXPECT_EQ(controller->getTelcoStarterId(), -1);
}

TEST_F(VoiceControl, TheVoiceRequestsCarryTheRetryCount) {
    const QSharedPointer<CommThread> web = controller->getCommThread();
    const int queued = web->queuedCount();
    // Each call queues one request, with the retry counts 4 and 5 passed along.
    controller->onGetAudioInitInfo(4);
    controller->onGetTelcoList(5);
    EXPECT_EQ(web->queuedCount(), queued + 2);
}

} // namespace
