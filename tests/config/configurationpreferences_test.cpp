/*
 * Checks how ConfigurationPreferences fills its in-memory copy of the user's preferences.
 * loadFromConfig and load read application-level values from a ConfigurationManager's settings
 * file. load also takes picture quality and instant screen buildup from the selected profile,
 * which is the standard one when nothing is selected. Setters change only the copy. valuesOf
 * snapshots every getter into a Values record, and expectValues compares that record field by
 * field against an expected one such as kDefaults.
 */
#include "config/configurationpreferences.h"
#include "config/registrationdata.h"
#include "configtestsupport.h"

using AP = ConfigurationManager::ApplicationSettings;

namespace {

// One snapshot of every preference the getters expose, in the order valuesOf fills it, so a single
// aggregate literal can state a whole expected state.
struct Values {
    bool disableAero, onTop, atStartup, balloons, connectionLog, instantBuildup;
    int quality, zoom;
    QString welcomeFile;
    int welcomeTime;
};

Values valuesOf(const ConfigurationPreferences& p) {
    return {p.isDisableAero(),
            p.isPanelAlwaysOnTop(),
            p.isStartProgramAtStartupEnabled(),
            p.isShowBaloonTooltipEnabled(),
            p.canCreateConnectionLog(),
            p.isInstantScreenBuildupEnabled(),
            p.getPictureQuality(),
            p.getZoomPercent(),
            p.getWelcomeScreenFileName(),
            p.getWelcomeScreenTimeToShow()};
}

// Compares field by field rather than as a whole, so a failure names the exact preference that
// differs.
void expectValues(const ConfigurationPreferences& p, const Values& expected) {
    const Values v = valuesOf(p);
    EXPECT_EQ(v.disableAero, expected.disableAero);
    EXPECT_EQ(v.onTop, expected.onTop);
    EXPECT_EQ(v.atStartup, expected.atStartup);
    EXPECT_EQ(v.balloons, expected.balloons);
    EXPECT_EQ(v.connectionLog, expected.connectionLog);
    EXPECT_EQ(v.instantBuildup, expected.instantBuildup);
    EXPECT_EQ(v.quality, expected.quality);
    EXPECT_EQ(v.zoom, expected.zoom);
    EXPECT_EQ(v.welcomeFile, expected.welcomeFile);
    EXPECT_EQ(v.welcomeTime, expected.welcomeTime);
}

// In field order: the four window and startup switches are on, connection log and instant buildup
// are off, picture quality is 3, zoom is 100 percent, and there is no welcome screen file and a
// showing time of 0.
const Values kDefaults = {true, true, true, true, false, false, 3, 100, QString(), 0};

// Writes each application-level setting that load reads, at the opposite of its default, so a test
// can tell a value read from the file from one left at its default. Picture quality and instant
// buildup are absent because they come from a profile.
void storeEverySetting(ConfigurationManager& store) {
    const QString none;
    store.setAppSetting(AP::ITEM_DISABLE_AERO_EFFECT, false, none);
    store.setAppSetting(AP::ITEM_PANELALWAYSONTOP, false, none);
    store.setAppSetting(AP::ITEM_STARTONPCSTARTUP, false, none);
    store.setAppSetting(AP::ITEM_SHOWBALLOONHELP, false, none);
    store.setAppSetting(AP::ITEM_CREATECONNLOG, true, none);
    store.setAppSetting(AP::PRESENTER_SCALE, 75, none);
    store.setAppSetting(AP::PFN_WELCOME_SCREEN, QStringLiteral("/tmp/welcome.png"), none);
    store.setAppSetting(AP::TTS_WELCOME_SCREEN, 12, none);
}

} // namespace

TEST(ConfigurationPreferences, NewAndEmptyFileGiveTheDefaults) {
    TempHome home;
    ConfigurationManager store;
    ConfigurationPreferences preferences;
    expectValues(preferences, kDefaults);
    // Changing two values first shows that loadFromConfig on an empty file puts the defaults back
    // rather than keeping what the object held.
    preferences.setZoomPercent(50);
    preferences.setCreateConnectionLog(true);
    preferences.loadFromConfig(store);
    expectValues(preferences, kDefaults);
}

TEST(ConfigurationPreferences, LoadReadsTheSettingsFileAndTheSelectedProfile) {
    TempHome home;
    ConfigurationManager store;
    storeEverySetting(store);
    // The standard profile gives quality 0 with instant buildup on. The other profile, with id 8,
    // gives quality 4 and leaves instant buildup off, so each load shows which profile was read.
    QSharedPointer<Profile> standard = store.createNewProfile(Profile::getStandardName(), true);
    standard->setPictureQuality(0);
    standard->getProfileConfigurationPreferences()->setInstantScreenBuildupEnabled(true);
    QSharedPointer<Profile> other = store.createNewProfile(QStringLiteral("Other"), false);
    other->setID(8);
    other->setPictureQuality(4);
    // Nothing stored: the standard profile is the selected one.
    ConfigurationPreferences preferences;
    preferences.load(store);
    expectValues(preferences,
                 {false, false, false, false, true, true, 0, 75, "/tmp/welcome.png", 12});

    // Selecting id 8 makes the next load read the second profile, replacing both profile-sourced
    // values while the file-sourced ones stay.
    store.setSelectedProfile(8);
    preferences.load(store);
    EXPECT_FALSE(preferences.isInstantScreenBuildupEnabled());
    EXPECT_EQ(preferences.getPictureQuality(), 4);
}

TEST(ConfigurationPreferences, WithoutASelectedProfileTheTwoProfileValuesStay) {
    TempHome home;
    ConfigurationManager store;
    storeEverySetting(store);
    ConfigurationPreferences preferences;
    preferences.setInstantScreenBuildupEnabled(true);
    preferences.setPictureQuality(1);
    // An empty list has no standard profile, and a stored id that names none finds none either.
    preferences.load(store);
    // Id 42 matches no profile, and profile "A" is not created as the standard one, so this second
    // load also finds no profile.
    store.setSelectedProfile(42);
    store.createNewProfile(QStringLiteral("A"), false);
    preferences.load(store);
    expectValues(preferences,
                 {false, false, false, false, true, true, 1, 75, "/tmp/welcome.png", 12});

    // A null profile leaves both profile-sourced values as they were.
    preferences.loadFromProfile(QSharedPointer<Profile>());
    EXPECT_EQ(preferences.getPictureQuality(), 1);
}

TEST(ConfigurationPreferences, SettersChangeTheCopyUntilTheNextLoad) {
    TempHome home;
    ConfigurationManager store;
    ConfigurationPreferences preferences;
    preferences.setIsDisabledAero(false);
    preferences.setPanelAlwaysOnTop(false);
    preferences.setStartProgramAtStartup(false);
    preferences.setShowBaloonTooltip(false);
    preferences.setCreateConnectionLog(true);
    preferences.setZoomPercent(10);
    // A plain char pointer is taken as UTF-8 text, as the comparison on the following line shows.
    preferences.setWelcomeScreenFileName("/home/u/w\xc3\xa4.png");
    preferences.setWelcomeScreenTimeToShow(5);
    EXPECT_EQ(preferences.getWelcomeScreenFileName(), QStringLiteral("/home/u/w\u00e4.png"));
    preferences.load(store);
    expectValues(preferences, kDefaults);
    // Nothing of the copy reached the file.
    EXPECT_FALSE(store.containsAppSetting(AP::PRESENTER_SCALE, QString()));

    // A null pointer gives an empty name rather than failing.
    preferences.setWelcomeScreenFileName(nullptr);
    EXPECT_TRUE(preferences.getWelcomeScreenFileName().isEmpty());
}

// All five fields are checked in one expression, so a failure does not say which of them was set.
TEST(RegistrationData, StartsEmpty) {
    RegistrationData data;
    EXPECT_TRUE(data.firstName.isEmpty() && data.lastName.isEmpty() && data.email.isEmpty() &&
                data.password.isEmpty() && data.language.isEmpty());
}
