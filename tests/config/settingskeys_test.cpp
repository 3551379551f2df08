/*
 * Checks that each ConfigurationManager key constant equals the exact text it is stored under.
 * Also checks that items sharing a word but sitting in different groups are kept apart in the
 * settings file.
 */
#include "configtestsupport.h"

#include <QSet>

using CM = ConfigurationManager;

// The file holds these texts: a changed text loses what users have stored under the old one.
TEST(SettingsKeys, EveryConstantHasItsStoredText) {
    struct Key {
        // Held by reference so that its address tells the constants apart, even where two
        // constants share a text.
        const QString& constant;
        const char* text;
    } keys[] = {
        {CM::ProfileManagerSettings::GROUP_PROFILES, "profiles"},
        {CM::ProfileManagerSettings::SELECTED_PROFILE, "selected_profile"},
        {CM::ProfileManagerSettings::SELECTED_PROFILE_ID, "selected_profile_Id"},
        {CM::ProfileManagerSettings::DEFAULT_PROFILE, "default_profile"},
        {CM::ProfileManagerSettings::DEFAULT_PROFILE_ID, "default_profile_Id"},

        {CM::AccountSettings::GROUP_ACCOUNT_INFORMATION, "ACCOUNT_INFORMATION"},
        {CM::AccountSettings::USERNAME, "username"},
        {CM::AccountSettings::PASSWORD, "password"},
        {CM::AccountSettings::DISPLAY_NAME, "display_name"},

        {CM::SchedulerSettings::GROUP_SCHEDULER_SETTINGS, "SCHEDULER_SETTINGS"},
        {CM::SessionsSettings::GROUP_TODAY_SESSIONS, "TODAY_SESSIONS"},

        {CM::ApplicationSettings::GROUP_APP_SETTINGS, "APPLICATION_SETTINGS"},
        {CM::ApplicationSettings::ITEM_DISABLE_AERO_EFFECT, "DISABLE_AERO_EFFECT"},
        {CM::ApplicationSettings::ITEM_LANGUAGE, "LANGUAGE"},
        {CM::ApplicationSettings::ITEM_PANELALWAYSONTOP, "PANEL_ALWAYS_ONTOP"},
        {CM::ApplicationSettings::ITEM_STARTONPCSTARTUP, "START_ON_PC_STARTUP"},
        {CM::ApplicationSettings::ITEM_SHOWBALLOONHELP, "SHOW_HELP_BALLOONS"},
        {CM::ApplicationSettings::ITEM_CREATECONNLOG, "CREATE_CONN_LOG"},
        {CM::ApplicationSettings::ITEM_SAVEDRECLOCATION, "SAVED_REC_LOCATION"},
        {CM::ApplicationSettings::PRESENTER_SCALE, "PRESENTER_SCALE"},
        {CM::ApplicationSettings::MINIMIZE_TO_SYSTEM_TRAY, "MINIMIZE_TO_SYSTEM_TRAY"},
        {CM::ApplicationSettings::ITEM_ALT_SERVER_URL, "ALT_SERVER_URL"},
        {CM::ApplicationSettings::ITEM_ALT_SERVER_URL2, "ALT_SERVER_URL2"},
        {CM::ApplicationSettings::ITEM_TCP_HTTP_URL, "TCP_HTTP_URL"},
        {CM::ApplicationSettings::ITEM_NEW_HTTP_CONNECTION_DELAY, "NEW_HTTP_CONNECTION_DELAY"},
        {CM::ApplicationSettings::ITEM_HIDE_WALLPAPER, "HIDE_WALLPAPER"},
        {CM::ApplicationSettings::ITEM_SHOW_PARTICIPANTS, "SHOW_PARTICIPANTS"},
        {CM::ApplicationSettings::ITEM_USE_PREFERRED_SESSION_KEY, "USE_PREFERRED_SESSION_KEY"},
        {CM::ApplicationSettings::ITEM_PREFERRED_SESSION_KEY, "PREFERRED_SESSION_KEY"},
        {CM::ApplicationSettings::ITEM_USE_SESSION_PASSWORD, "USE_SESSION_PASSWORD"},
        {CM::ApplicationSettings::ITEM_SESSION_PASSWORD, "SESSION_PASSWORD"},
        {CM::ApplicationSettings::ITEM_SAVE_PASSWORDS, "SAVE_PASSWORDS"},
        {CM::ApplicationSettings::ITEM_SHOW_SPALSH, "SHOW_SPALASH"},
        {CM::ApplicationSettings::ITEM_AUTO_CREATE_SESSION, "AUTO_CREATE_SESSION"},
        {CM::ApplicationSettings::ITEM_SESSION_GROUP, "SESSION_GROUP"},
        {CM::ApplicationSettings::ITEM_SAVE_ACCOUNT_INFO, "SAVE_ACCOUNT_INFO"},
        {CM::ApplicationSettings::TTS_WELCOME_SCREEN, "WELCOME_SCREEN_TIME_TO_SHOW"},
        {CM::ApplicationSettings::PFN_WELCOME_SCREEN, "WELCOME_SCREEN_IMAGE_FILE"},
        {CM::ApplicationSettings::PFN_WAITING_LOUNGE, "PFN_WAITING_LOUNGE"},
        {CM::ApplicationSettings::PFN_COMPANY_LOGO, "PFN_COMPANY_LOGO"},
        {CM::ApplicationSettings::URL_WELCOME_SCREEN, "URL_WELCOME_SCREEN"},
        {CM::ApplicationSettings::URL_WAITING_LOUNGE, "URL_WAITING_LOUNGE"},
        {CM::ApplicationSettings::URL_COMPANY_LOGO, "URL_COMPANY_LOGO"},
        {CM::ApplicationSettings::AUTO_INSTALL_SERVICE, "AUTO_INSTALL_SERVICE"},
        {CM::ApplicationSettings::PAUSE_TEXT, "PAUSE_TEXT"},
        {CM::ApplicationSettings::GROUP_LAST_CONFIG_SETTINGS, "LAST_CONFIG_SETTINGS"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_TYPE, "WEB_PROXY_TYPE"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_SOURCE, "WEB_PROXY_SOURCE"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_HOST, "WEB_PROXY_HOST"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_PORT, "WEB_PROXY_PORT"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_USERNAME, "WEB_PROXY_USERNAME"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_PASSWORD, "WEB_PROXY_PASSWORD"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_DOMAIN, "WEB_PROXY_DOMAIN"},
        {CM::ApplicationSettings::ITEM_WEB_PROXY_SCRIPT, "WEB_PROXY_SCRIPT"},
        {CM::ApplicationSettings::GROUP_AUTO_CREATE_SETTINGS, "AUTO_CREATE_SESSION"},
        {CM::ApplicationSettings::GROUP_AUTO_JOIN_SETTINGS, "AUTO_JOIN_SESSION"},
        {CM::ApplicationSettings::ITEM_AUTO_TIME, "TIME"},
        {CM::ApplicationSettings::ITEM_AUTO_KEY, "KEY"},
        {CM::ApplicationSettings::ITEM_AUTO_PASSWORD, "PASSWORD"},
        {CM::ApplicationSettings::ITEM_AUTO_SCREEN_NAME, "SCREEN_NAME"},
        {CM::ApplicationSettings::GROUP_AUDIO_CONFIG_SETTINGS, "AUDIO_CONFIG_SETTINGS"},
        {CM::ApplicationSettings::ITEM_AUDIO_CLIENT_IDENTITY, "AUDIO_CLIENT_IDENTITY"},
        {CM::ApplicationSettings::ITEM_AUDIO_SERVER_ADDRESS, "AUDIO_SERVER_ADDRESS"},
        {CM::ApplicationSettings::ITEM_AUDIO_DEVICE_PLAYBACK, "AUDIO_DEVICE_PLAYBACK"},
        {CM::ApplicationSettings::ITEM_AUDIO_DEVICE_CAPTURE, "AUDIO_DEVICE_CAPTURE"},
        {CM::ApplicationSettings::ITEM_AUDIO_VOLUME_MICROPHONE, "AUDIO_VOLUME_MICROPHONE"},
        {CM::ApplicationSettings::ITEM_AUDIO_VOLUME_PLAYBACK, "AUDIO_VOLUME_PLAYBACK"},
        {CM::ApplicationSettings::ITEM_AUDIO_QUALITY_LEVEL, "AUDIO_QUALITY_LEVEL"},
        {CM::ApplicationSettings::ITEM_AUDIO_VAD_LEVEL, "AUDIO_VAD_LEVEL"},
        {CM::ApplicationSettings::ITEM_AUDIO_ECHOCAN, "AUDIO_ECHOCAN"},
        {CM::ApplicationSettings::ITEM_AUDIO_DENOISE, "AUDIO_DENOISE"},
        {CM::ApplicationSettings::ITEM_TELCO_COUNTRY, "TELCO_DEFAULT_COUNTRY"},

        {CM::WhiteboardSettings::GROUP_WHITEBOARD_SETTINGS, "WHITEBOARD_SETTINGS"},

        {CM::BalloonTooltips::GROUP_BALLOON_TOOLTIPS, "BALLOON_TOOLTIPS"},
        {CM::BalloonTooltips::ITEM_SHOW_SYSTEM_TRAY, "SHOW_SYSTEM_TRAY"},
        {CM::BalloonTooltips::ITEM_SHOW_START_SESSION, "SHOW_START_SESSION"},
        {CM::BalloonTooltips::ITEM_SHOW_JOIN_SESSION, "SHOW_JOIN_SESSION"},
        {CM::BalloonTooltips::ITEM_SHOW_SESSION_INFO, "SHOW_SESSION_INFO"},
        {CM::BalloonTooltips::ITEM_SHOW_ACCOUNT_INFO, "SHOW_ACCOUNT_INFO"},
        {CM::BalloonTooltips::ITEM_SHOW_SCHEDULER, "SHOW_SCHEDULER"},
        {CM::BalloonTooltips::ITEM_SHOW_PROFILE_MANAGER, "SHOW_PROFILE_MANAGER"},
        {CM::BalloonTooltips::ITEM_SHOW_WHITEBOARD, "SHOW_WHITEBOARD"},
        {CM::BalloonTooltips::ITEM_SHOW_APPLICATION_SELECTION, "SHOW_APPLICATION_SELECTION"},
        {CM::BalloonTooltips::ITEM_SHOW_FILE_TRANSFER, "SHOW_FILE_TRANSFER"},
        {CM::BalloonTooltips::ITEM_SHOW_REMOTE_KEYBOARD, "SHOW_REMOTE_KEYBOARD"},
        {CM::BalloonTooltips::ITEM_SHOW_TELCO_SESSION, "SHOW_TELCO_SESSION"},
    };
    // The table holds 86 rows, so a new constant means updating this count and the one below.
    EXPECT_EQ(sizeof keys / sizeof keys[0], 86u);
    // Collects addresses, not texts. A row that repeats a constant shrinks the set below 86, while
    // different constants with the same text, such as ITEM_AUTO_CREATE_SESSION and
    // GROUP_AUTO_CREATE_SETTINGS, are allowed.
    QSet<const QString*> constants;
    for (const Key& key : keys) {
        // QString against QLatin1String compares exactly, letter case included; password and
        // PASSWORD are different texts.
        EXPECT_EQ(key.constant, QLatin1String(key.text));
        constants.insert(&key.constant);
    }
    // Each row names a constant of its own.
    EXPECT_EQ(constants.size(), 86);
}

// ITEM_AUTO_PASSWORD under the auto-create group and the account password both store a password,
// and each must be read back on its own.
TEST(SettingsKeys, SameWordsInDifferentPlacesAreDifferentSettings) {
    using AP = CM::ApplicationSettings;
    TempHome home;
    ConfigurationManager store;
    store.setAppSetting(AP::ITEM_AUTO_PASSWORD, QStringLiteral("session secret"),
                        AP::GROUP_AUTO_CREATE_SETTINGS);
    // Stored and read back as given; the file check below finds the same text.
    store.setAccountPassword(QStringLiteral("digest"));
    EXPECT_EQ(store.getAutoCreateSessionPassword(), "session secret");
    EXPECT_EQ(store.getAccountPassword(), "digest");
    const QByteArray text = fileText(home.settingsFile());
    // The auto-create password is written as a backslash subgroup key, with its space left
    // unquoted.
    EXPECT_TRUE(text.contains("\nAUTO_CREATE_SESSION\\PASSWORD=session secret\n")) << text.data();
    // The account password must be the first entry right after the [ACCOUNT_INFORMATION] header.
    EXPECT_TRUE(text.contains("[ACCOUNT_INFORMATION]\npassword=digest\n")) << text.data();
}
