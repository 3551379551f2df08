// The session settings: the organizer resends them, with every colour, to whoever has not
// confirmed; a participant takes them from the organizer alone and confirms only what it read.
#include "tests/app/moduletap.h"
#include "tests/app/quietcurtainlistener.h"

#include "runtime/xmlitem.h"
#include "session/sessioncommands.h"
#include "tests/support/serveevents.h"

#include <QThread>

#include <thread>
#include <utility>
#include <vector>

namespace {

// Counts the modules that match both code and recipient; for example, three rounds to participant
// 3 give 3 for MM_CHANGE_SESSION_SETTINGS.
int countOf(const std::vector<SentModule>& sent, int code, int recipient) {
    int count = 0;
    for (const SentModule& each : sent)
        count += each.code == code && each.recipient == recipient ? 1 : 0;
    return count;
}

QByteArray textOf(const SessionSettings& settings) {
    // Copies exactly text.length bytes, so the payload carries the XML text and no terminator.
    const String text = settings.asXmlItem().generate(-1, true);
    return QByteArray(text.c_str(), text.length);
}

// Settings that differ from the defaults in everything a viewer applies.
SessionSettings organizersSettings() {
    SessionSettings settings;
    // Picture quality 4 is the marker the tests check: a value of 4 after receipt means the
    // settings were taken, and any other value means they were not.
    settings.setPictureQualityValue(4);
    settings.getViewerFeatures()->setPointerIsAllowed(true);
    settings.getProfileConfigurationPreferences()->setInstantScreenBuildupEnabled(true);
    ApplicationSelectionPreferences& selection = *settings.getApplicationSelectionPreferences();
    // These five setters give curtain items 0 to 4 the pattern false, true, false, true, false,
    // which the viewer test expects the curtain to report.
    selection.setShowNewApps(false);
    selection.setDesktopIsVisible(true);
    selection.setTaskbarAndSystemAreVisible(false);
    selection.setWallpaperIsVisible(true);
    selection.setCorvantaIsVisible(false);
    settings.getFreeVersionPreferences()->setHideAccountRegistrationWindow(true);
    return settings;
}

// Adds a receive helper to ControllerModules so that settings arrive from a thread other than the
// test's own.
class SessionSettingsExchange : public ControllerModules {
protected:
    // Delivered as the session thread does.
    void receive(int sender, unsigned char code, const QByteArray& bytes) {
        // The lambda captures by reference, which stays valid because join runs before receive
        // returns. The separate thread lets a test check that GUI work is posted back to the main
        // thread.
        std::thread delivery([&] {
            controller->onSessionSettingsReceived(
                sender, code, reinterpret_cast<const unsigned char*>(bytes.constData()),
                bytes.size());
        });
        delivery.join();
    }
};

// Participant 2 confirms before the timer starts, so participant 3 is the only unconfirmed viewer
// from the first round on.
TEST_F(SessionSettingsExchange, OnlyTheSilentViewerGetsResendsUntilItConfirms) {
    identity(1, 1);
    list(1, QStringLiteral("Org"), true, true);
    list(2, QStringLiteral("Quick"));
    list(3, QStringLiteral("Silent"));
    // Short intervals of 20 and 40 ms keep the resend rounds quick, and the first interval reads
    // back as 20.
    controller->setSessionSettingsIntervalsForTests(20, 40);
    EXPECT_EQ(controller->firstSessionSettingsInterval(), 20);
    controller->onConfirmSessionSettings(2, nullptr, 0);
    controller->startSessionSettingsTimer(controller->firstSessionSettingsInterval());
    ASSERT_TRUE(controller->isSessionSettingsTimerActive());

    // Three rounds, each the settings and every listed colour to the silent viewer alone.
    ASSERT_TRUE(serveEventsUntil(
        [&] { return countOf(tap.peek(), MM_CHANGE_SESSION_SETTINGS, 3) >= 3; }));
    // Each round is four modules to participant 3: the settings, then one colour per listed
    // participant (1, 2 and 3). For example, 3 rounds give 12 modules, 9 of them colours. The loop
    // checks that every group of four starts with the settings.
    std::vector<SentModule> sent = tap.taken();
    const int rounds = countOf(sent, MM_CHANGE_SESSION_SETTINGS, 3);
    EXPECT_EQ(countOf(sent, MM_PARTICIPANT_COLOR, 3), 3 * rounds);
    EXPECT_EQ(int(sent.size()), 4 * rounds);
    for (int i = 0; i < int(sent.size()); i += 4)
        EXPECT_EQ(sent[size_t(i)].code, MM_CHANGE_SESSION_SETTINGS);
    EXPECT_EQ(countOf(sent, MM_CHANGE_SESSION_SETTINGS, 2), 0);

    // Its confirmation ends the cycle: the next round finds nobody and stops.
    controller->onConfirmSessionSettings(3, nullptr, 0);
    // Waits until the round after the confirmation finds nobody left and stops the timer.
    ASSERT_TRUE(serveEventsUntil([&] { return !controller->isSessionSettingsTimerActive(); }));
    sent = tap.taken();
    // A round that was due before the confirmation may still have gone out; none after it.
    EXPECT_LE(countOf(sent, MM_CHANGE_SESSION_SETTINGS, 3), 1);
    // A manual resend once everyone has confirmed sends nothing and does not start the timer
    // again.
    controller->onResendSessionSettings();
    EXPECT_TRUE(tap.taken().empty());
    EXPECT_FALSE(controller->isSessionSettingsTimerActive());
}

TEST_F(SessionSettingsExchange, ASecondJoinDoesNotRestartTheTimer) {
    identity(1, 1);
    controller->startSessionSettingsTimer(60000);
    // If the 1 ms start restarted the running 60000 ms timer, the remaining time would be below
    // 1000.
    controller->startSessionSettingsTimer(1);
    EXPECT_GT(controller->sessionSettingsTimerRemainingMs(), 1000);
}

TEST_F(SessionSettingsExchange, NobodyButTheOrganizerResends) {
    identity(2, 1);
    list(1, QStringLiteral("Org"), true, true);
    list(3, QStringLiteral("Other"));
    // Under identity(2, 1) the resend neither sends anything nor starts the timer.
    controller->onResendSessionSettings();
    EXPECT_TRUE(tap.taken().empty());
    EXPECT_FALSE(controller->isSessionSettingsTimerActive());

    // A sender that is not listed changes nothing; a listed one is marked.
    controller->onConfirmSessionSettings(99, nullptr, 0);
    controller->onConfirmSessionSettings(3, nullptr, 0);
    // The confirmation flag is atomic because confirmations arrive on the session thread.
    EXPECT_TRUE(ParticipantsManager::participantsManager.getParticipantById(3)
                    ->sessionSettingsConfirmed.load());
}

// The item states the curtain reports, in order.
class StateRecorder : public QuietCurtainListener {
public:
    // Keeps (index, shown) pairs in the order in which the curtain reports them.
    void onItemStateChanged(int index, bool shown) override { states.emplace_back(index, shown); }
    std::vector<std::pair<int, bool>> states;
};

TEST_F(SessionSettingsExchange, ViewerLoadsAppliesAndConfirmsTheOrganizersSettings) {
    identity(2, 1);
    controller->setSessionRoleForTests(false, true);
    // This stays null until updateAllowedPanels fires. It then records the thread the slot ran on,
    // for comparison with the GUI thread.
    QThread* allowedPanelsThread = nullptr;
    QObject receiver;
    QObject::connect(controller.data(), &Vesk::updateAllowedPanels, &receiver,
                     [&] { allowedPanelsThread = QThread::currentThread(); });
    CurtainManager& curtain = controller->getCurtainManager();
    curtain.initialize();
    StateRecorder states;
    curtain.addEventListener(&states);

    receive(1, MM_SESSION_SETTINGS, textOf(organizersSettings()));
    const std::vector<SentModule> sent = tap.taken();
    // Exactly one module goes back to sender 1, and its payload is empty.
    ASSERT_EQ(routes(sent), QStringList({"23>1"}));
    EXPECT_TRUE(sent[0].payload.isEmpty());
    EXPECT_EQ(controller->getPictureQuality(), 4);
    EXPECT_TRUE(controller->isAccountRegistrationHidden());
    EXPECT_TRUE(controller->getProviderCommunicator().isViewerPointers());
    // The settings are both applied to the controller and stored as its session settings.
    EXPECT_EQ(controller->getSessionSettings().getPictureQualityValue(), 4);

    // The curtain and the allowed panels follow on the GUI thread.
    ASSERT_TRUE(serveEventsUntil([&] { return allowedPanelsThread != nullptr; }));
    EXPECT_EQ(allowedPanelsThread, QCoreApplication::instance()->thread());
    // These values follow the setter order in organizersSettings.
    const bool shown[] = {false, true, false, true, false};
    ASSERT_EQ(states.states.size(), 5u);
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(states.states[size_t(item)], std::make_pair(item, shown[item]));
        // Show new applications as it is; the others hide what is not shown.
        EXPECT_EQ(controller->isCurtainFlagSet(item), item == 0 ? shown[0] : !shown[item]);
    }
    // The own windows' item answers as set; the others' answers are fixed.
    EXPECT_FALSE(curtain.getItemState(CurtainManager::OwnWindows));
    // Removed before states goes out of scope, because the curtain outlives this listener.
    curtain.removeEventListener(&states);
}

TEST_F(SessionSettingsExchange, SettingsFromAnyoneElseOrUnreadableAreNeitherTakenNorConfirmed) {
    identity(2, 1);
    controller->setSessionRoleForTests(false, true);
    const QByteArray good = textOf(organizersSettings());
    struct Case {
        const char* what;
        int sender;
        QByteArray bytes;
    };
    // For the cut-off case, good.left(indexOf('>') - 1) drops the first '>' and the character
    // before it, which leaves the opening tag unclosed. Each case is sent by a sender other than
    // 1, or as bytes that do not parse as the settings element.
    const std::vector<Case> cases = {
        {"from another participant", 3, good},
        {"from this participant itself", 2, good},
        {"no XML at all", 1, QByteArray("garbage")},
        {"another element", 1, QByteArray("<Other picture_quality=\"4\"/>")},
        {"cut off inside a tag", 1, good.left(good.indexOf('>') - 1)},
        {"empty", 1, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receive(c.sender, MM_SESSION_SETTINGS, c.bytes);
        EXPECT_TRUE(tap.taken().empty());
        // Picture quality never reaches 4 here, because no case may be loaded.
        EXPECT_NE(controller->getSessionSettings().getPictureQualityValue(), 4);
    }
}

TEST_F(SessionSettingsExchange, ChangedSettingsAreConfirmedAfterTheirLoadOnTheGuiThread) {
    identity(2, 1);
    controller->setSessionRoleForTests(false, true);
    // Called directly rather than through receive: the change is only handed over at this point.
    // The textOf temporaries live until the end of the call, so the pointer stays valid.
    controller->onSessionSettingsReceived(
        1, MM_CHANGE_SESSION_SETTINGS,
        reinterpret_cast<const unsigned char*>(textOf(organizersSettings()).constData()),
        textOf(organizersSettings()).size());
    // Handed over: nothing loaded or confirmed yet.
    EXPECT_TRUE(tap.peek().empty());
    EXPECT_NE(controller->getSessionSettings().getPictureQualityValue(), 4);
    // Serving events lets the posted load run; the confirmation is sent only after it.
    ASSERT_TRUE(serveEventsUntil([&] { return !tap.peek().empty(); }));
    EXPECT_EQ(routes(tap.taken()), QStringList({"23>1"}));
    EXPECT_EQ(controller->getSessionSettings().getPictureQualityValue(), 4);
    EXPECT_EQ(controller->getPictureQuality(), 4);

    // Unreadable changes: not confirmed.
    controller->onSessionSettingsReceived(1, MM_CHANGE_SESSION_SETTINGS,
                                          reinterpret_cast<const unsigned char*>("<x"), 2);
    // Two passes give the posted load of the two bytes "<x" a chance to run. It fails, so nothing
    // is confirmed.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tap.taken().empty());
}

TEST_F(SessionSettingsExchange, AnOrganizerOrAPresenterIgnoresApplying) {
    // Captured before the settings are changed, so it is the quality applied before this test.
    const int before = controller->getPictureQuality();
    SessionSettings& settings = controller->getSessionSettings();
    settings.setPictureQualityValue(4);
    settings.getFreeVersionPreferences()->setHideAccountRegistrationWindow(true);

    identity(1, 1);
    controller->setSessionRoleForTests(false, true);
    // The first call runs under identity(1, 1) with role flags (false, true); the second runs
    // under identity(2, 1) with the flags swapped. Neither call may apply the stored quality of 4
    // or hide the registration window.
    controller->applySessionSettingsForViewer();
    identity(2, 1);
    controller->setSessionRoleForTests(true, false);
    controller->applySessionSettingsForViewer();
    EXPECT_EQ(controller->getPictureQuality(), before);
    EXPECT_FALSE(controller->isAccountRegistrationHidden());
}

} // namespace
