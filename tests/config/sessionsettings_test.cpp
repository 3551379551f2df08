/*
 * Tests the XML element form of SessionSettings and its parts. The tests cover the compact text of
 * the defaults, round trips through asXmlItem and load, and which elements and attributes load
 * accepts. They also cover the picture quality range, loading account records on their own, and
 * what setProfile copies. changedSettings builds a record that differs from the defaults, and
 * expectChanged checks it. userSwitches lists the fifteen UserFeatures switches as a vector so
 * whole states compare in one assertion.
 */
#include "config/profile.h"
#include "config/sessionsettings.h"
#include "recordtestsupport.h"

namespace {

std::string compactText(const SessionSettings& settings) {
    // Compares records through their one-line text, so spacing in the generated XML does not
    // matter.
    return compact(settings.asXmlItem());
}

// The element of a default record as it travels between participants.
const char kDefaultSettings[] =
    "<SessionSettings picture_quality=\"3\">"
    "<PresenterFeatures FileTransfer=\"yes\" Whiteboard=\"yes\" Recording=\"yes\" "
    "Notifications=\"yes\" Chat=\"yes\"/>"
    "<ViewerFeatures FileTransfer=\"yes\" ParticipantList=\"yes\" Recording=\"yes\" "
    "Notifications=\"yes\" Pointer=\"yes\" RemoteKeys=\"yes\"/>"
    "<ProfileConfigurationPreferences InstantScreenBuildup=\"no\" SessionPassword=\"no\" "
    "AutomaticallyStartRecording=\"no\"/>"
    "<ApplicationSelectionPreferences NewApplicationsAreVisible=\"yes\" DesktopIsVisible=\"yes\" "
    "TaskbarAndSystemAreVisible=\"yes\" WallpaperIsVisible=\"yes\" CorvantaIsVisible=\"yes\"/>"
    "<FreeVersionPreferences HideFreeVersionNotification=\"no\" "
    "HideAccountRegistrationWindow=\"no\"/>"
    "<UserFeatures RemoteControlEnabled=\"no\" SwitchPresenterEnabled=\"no\" PauseEnabled=\"no\" "
    "LockSessionEnabled=\"no\" URLPush=\"no\" StatusSignals=\"no\" FileTransfer=\"no\" "
    "Whiteboard=\"no\" Recording=\"no\" Chat=\"no\" Pointer=\"no\" ApplicationSelection=\"no\" "
    "SessionLoginData=\"no\" VoipConference=\"no\" TelephoneConference=\"no\"/>"
    "</SessionSettings>";

// Every switch of the user features, in the element's order.
std::vector<bool> userSwitches(const UserFeatures& f) {
    // The index order follows the attributes of UserFeatures in kDefaultSettings. Pause is 2, Chat
    // 9, VoipConference 13 and TelephoneConference 14.
    return {f.isRemoteControlEnabled(),
            f.isSwitchPresenterEnabled(),
            f.isPauseEnabled(),
            f.isLockSessionEnabled(),
            f.isURLPushEnabled(),
            f.isStatusSignalsEnabled(),
            f.isFileTransferEnabled(),
            f.isWhiteboardEnabled(),
            f.isRecordingEnabled(),
            f.isChatEnabled(),
            f.isPointerEnabled(),
            f.isApplicationSelectionEnabled(),
            f.isSessionLoginDataEnabled(),
            f.isVoipEnabled(),
            f.isTelcoEnabled()};
}

// A record that differs from the defaults in every member.
SessionSettings changedSettings() {
    SessionSettings settings;
    settings.getPresenterFeatures()->setWhiteboardIsAllowed(false);
    settings.getViewerFeatures()->setRemoteKeysIsAllowed(false);
    settings.getProfileConfigurationPreferences()->setSessionPasswordIsEnabled(true);
    settings.getApplicationSelectionPreferences()->setWallpaperIsVisible(false);
    // Quality 0 differs from the default 3 in kDefaultSettings.
    settings.setPictureQualityValue(0);
    settings.getFreeVersionPreferences()->setHideAccountRegistrationWindow(true);
    // Only switches 2 and 14 are turned on; the rest stay at their default off.
    settings.getUserFeatures()->setPauseEnabled(true);
    settings.getUserFeatures()->setTelcoEnabled(true);
    return settings;
}

void expectChanged(SessionSettings& settings) {
    EXPECT_FALSE(settings.getPresenterFeatures()->isWhiteboardAllowed());
    // Untouched neighbours are checked too, so an attribute applied to the wrong element, such as
    // Chat="no" from <Unknown>, would show up.
    EXPECT_TRUE(settings.getPresenterFeatures()->isChatAllowed());
    EXPECT_FALSE(settings.getViewerFeatures()->isRemoteKeysAllowed());
    EXPECT_TRUE(settings.getViewerFeatures()->isPointerAllowed());
    EXPECT_TRUE(settings.getProfileConfigurationPreferences()->isSessionPasswordEnabled());
    EXPECT_FALSE(settings.getApplicationSelectionPreferences()->isWallpaperVisible());
    EXPECT_EQ(settings.getPictureQualityValue(), 0);
    EXPECT_FALSE(settings.getFreeVersionPreferences()->hideFreeVersionNotification());
    EXPECT_TRUE(settings.getFreeVersionPreferences()->hideAccountRegistrationWindow());
    std::vector<bool> expected(15, false);
    // Pause and TelephoneConference, the two switches changedSettings turns on.
    expected[2] = expected[14] = true;
    EXPECT_EQ(userSwitches(*settings.getUserFeatures()), expected);
}

} // namespace

TEST(SessionSettings, DefaultRecordTravelsAsTheCompactElement) {
    SessionSettings settings;
    EXPECT_EQ(compactText(settings), kDefaultSettings);
}

TEST(SessionSettings, CompactTextRoundTrips) {
    const SessionSettings sent = changedSettings();
    const std::string text = compactText(sent);
    SessionSettings received;
    // The sent text is parsed back into a default record, so every changed value must come from
    // the text.
    received.load(parsed(text.c_str()));
    expectChanged(received);
    EXPECT_EQ(compactText(received), text);
}

// <Unknown> is skipped, so its Chat="no" reaches no record. UserFeatures gets Pause and
// TelephoneConference on, with Extra ignored. PresenterFeatures repeats the changed values. The
// absent children keep what changedSettings gave them.
TEST(SessionSettings, ChildrenInAnyOrderAmongStrangersAndMissingOnesKeepTheirValues) {
    SessionSettings settings = changedSettings();
    settings.load(parsed("<SessionSettings>"
                         "<Unknown Chat=\"no\"/>"
                         "<UserFeatures PauseEnabled=\"yes\" TelephoneConference=\"yes\" "
                         "Extra=\"yes\"/>"
                         "<picture_quality>0</picture_quality>"
                         "<PresenterFeatures Whiteboard=\"no\" FileTransfer=\"yes\" "
                         "Recording=\"yes\" Notifications=\"yes\" Chat=\"yes\"/>"
                         "</SessionSettings>"));
    expectChanged(settings);

    // Elements named in another letter case are strangers too.
    settings.load(parsed("<SessionSettings><userfeatures/><VIEWERFEATURES/></SessionSettings>"));
    expectChanged(settings);
}

TEST(SessionSettings, ElementOfAnotherNameChangesNothing) {
    SessionSettings settings = changedSettings();
    // The root name must match exactly. Here neither picture_quality="4" nor the empty
    // UserFeatures child, which would turn every switch off, is applied.
    settings.load(
        parsed("<sessionSettings picture_quality=\"4\"><UserFeatures/></sessionSettings>"));
    expectChanged(settings);
}

TEST(SessionSettings, UserFeaturesElementSetsItsSwitchesAndNothingElse) {
    SessionSettings settings = changedSettings();
    // YES, True and 1 read as on, and y reads as off. An absent attribute turns its switch off, as
    // Pause and TelephoneConference show. The attribute written as chat still sets Chat.
    settings.load(parsed("<SessionSettings><UserFeatures RemoteControlEnabled=\"YES\" "
                         "chat=\"True\" VoipConference=\"1\" PauseEnabled=\"y\"/>"
                         "</SessionSettings>"));
    std::vector<bool> expected(15, false);
    expected[0] = expected[9] = expected[13] = true;
    EXPECT_EQ(userSwitches(*settings.getUserFeatures()), expected);
    // Every other member as it was.
    SessionSettings reference = changedSettings();
    *reference.getUserFeatures() = *settings.getUserFeatures();
    EXPECT_EQ(compactText(settings), compactText(reference));
}

TEST(SessionSettings, PictureQualityOutsideZeroToFourIsIgnored) {
    const struct {
        const char* value;
        int result;
    } cases[] = {{"7", 2}, {"-1", 2}, {"0", 0}, {"4", 4}, {"abc", 0}};
    for (const auto& c : cases) {
        SessionSettings settings;
        settings.setPictureQualityValue(2);
        const std::string text =
            std::string("<SessionSettings picture_quality=\"") + c.value + "\"/>";
        settings.load(parsed(text.c_str()));
        EXPECT_EQ(settings.getPictureQualityValue(), c.result) << c.value;
    }
}

TEST(SessionSettings, AccountRecordsRoundTripOnTheirOwn) {
    UserFeatures features;
    features.setSwitchPresenterEnabled(true);
    features.setSessionLoginDataEnabled(true);
    features.setStatusSignalsEnabled(true);
    UserFeatures readFeatures;
    // Chat is on before the load and must end off, because the element carries every switch.
    readFeatures.setChatEnabled(true);
    readFeatures.load(features.asXmlItem());
    EXPECT_EQ(userSwitches(readFeatures), userSwitches(features));

    FreeVersionPreferences preferences;
    preferences.setHideFreeVersionNotification(true);
    FreeVersionPreferences readPreferences;
    // Set before the load, and the element's "no" must clear it.
    readPreferences.setHideAccountRegistrationWindow(true);
    readPreferences.load(preferences.asXmlItem());
    EXPECT_TRUE(readPreferences.hideFreeVersionNotification());
    EXPECT_FALSE(readPreferences.hideAccountRegistrationWindow());
    EXPECT_EQ(compact(preferences.asXmlItem()),
              "<FreeVersionPreferences HideFreeVersionNotification=\"yes\" "
              "HideAccountRegistrationWindow=\"no\"/>");

    // A record element of another letter case is not the record.
    readPreferences.load(parsed("<freeVersionPreferences/>"));
    EXPECT_TRUE(readPreferences.hideFreeVersionNotification());
}

TEST(SessionSettings, SetProfileCopiesTheProfileAndLeavesTheAccountRecords) {
    // The profile changes one member in each of quality and its four children, and leaves the rest
    // at their defaults.
    Profile profile;
    profile.setPictureQuality(1);
    profile.getPresenterFeatures()->setRecordingIsAllowed(false);
    profile.getViewerFeatures()->setFileTransferIsAllowed(false);
    profile.getProfileConfigurationPreferences()->setAutomaticallyStartRecordingIsEnabled(true);
    profile.getApplicationSelectionPreferences()->setCorvantaIsVisible(false);

    SessionSettings settings = changedSettings();
    // Each profile child replaces the whole child: the changed Whiteboard, RemoteKeys,
    // SessionPassword and Wallpaper values return to the profile's. The account records
    // FreeVersionPreferences and UserFeatures keep changedSettings' values.
    settings.setProfile(profile);
    EXPECT_EQ(settings.getPictureQualityValue(), 1);
    EXPECT_FALSE(settings.getPresenterFeatures()->isRecordingAllowed());
    EXPECT_TRUE(settings.getPresenterFeatures()->isWhiteboardAllowed());
    EXPECT_FALSE(settings.getViewerFeatures()->isFileTransferAllowed());
    EXPECT_TRUE(settings.getViewerFeatures()->isRemoteKeysAllowed());
    EXPECT_TRUE(
        settings.getProfileConfigurationPreferences()->isAutomaticallyStartRecordingEnabled());
    EXPECT_FALSE(settings.getProfileConfigurationPreferences()->isSessionPasswordEnabled());
    EXPECT_FALSE(settings.getApplicationSelectionPreferences()->isCorvantaVisible());
    EXPECT_TRUE(settings.getApplicationSelectionPreferences()->isWallpaperVisible());
    EXPECT_TRUE(settings.getFreeVersionPreferences()->hideAccountRegistrationWindow());
    std::vector<bool> expected(15, false);
    expected[2] = expected[14] = true;
    EXPECT_EQ(userSwitches(*settings.getUserFeatures()), expected);
}
