// The names under which every setting is kept in the settings file. The file holds these texts,
// so a text changed here loses what users have stored under the old one; several differ from
// their constant's name on purpose (TELCO_DEFAULT_COUNTRY, SHOW_SPALASH, ...).
#include "config/configurationmanager.h"

using PM = ConfigurationManager::ProfileManagerSettings;
using AC = ConfigurationManager::AccountSettings;
using SC = ConfigurationManager::SchedulerSettings;
using SE = ConfigurationManager::SessionsSettings;
using AP = ConfigurationManager::ApplicationSettings;
using WB = ConfigurationManager::WhiteboardSettings;
using BT = ConfigurationManager::BalloonTooltips;

// SELECTED_PROFILE_ID and DEFAULT_PROFILE_ID are the entries the profile code reads and writes
// inside the "profiles" group, and the mixed-case "_Id" ending is part of each stored name.
const QString PM::GROUP_PROFILES = QStringLiteral("profiles");
// SELECTED_PROFILE and DEFAULT_PROFILE, without the suffix, are entries of their own, distinct
// from the _ID items the profile code uses.
const QString PM::SELECTED_PROFILE = QStringLiteral("selected_profile");
const QString PM::SELECTED_PROFILE_ID = QStringLiteral("selected_profile_Id");
const QString PM::DEFAULT_PROFILE = QStringLiteral("default_profile");
const QString PM::DEFAULT_PROFILE_ID = QStringLiteral("default_profile_Id");

// setSaveAccountInfo(false) removes exactly the three items below from this group.
const QString AC::GROUP_ACCOUNT_INFORMATION = QStringLiteral("ACCOUNT_INFORMATION");
const QString AC::USERNAME = QStringLiteral("username");
// The lower-case "password" here and the upper-case "PASSWORD" of ITEM_AUTO_PASSWORD are different
// texts kept in different groups.
const QString AC::PASSWORD = QStringLiteral("password");
const QString AC::DISPLAY_NAME = QStringLiteral("display_name");

// The scheduler's reminder address is stored in this group under the literal
// "scheduler_remind_email", which has no constant here.
const QString SC::GROUP_SCHEDULER_SETTINGS = QStringLiteral("SCHEDULER_SETTINGS");

const QString SE::GROUP_TODAY_SESSIONS = QStringLiteral("TODAY_SESSIONS");

// Group names and item names are independent texts; the group an item lands in is chosen by the
// call that uses it, as the auto-create and auto-join getters show by passing the same item names
// with different groups.
const QString AP::GROUP_APP_SETTINGS = QStringLiteral("APPLICATION_SETTINGS");
const QString AP::ITEM_DISABLE_AERO_EFFECT = QStringLiteral("DISABLE_AERO_EFFECT");
const QString AP::ITEM_LANGUAGE = QStringLiteral("LANGUAGE");
const QString AP::ITEM_PANELALWAYSONTOP = QStringLiteral("PANEL_ALWAYS_ONTOP");
const QString AP::ITEM_STARTONPCSTARTUP = QStringLiteral("START_ON_PC_STARTUP");
const QString AP::ITEM_SHOWBALLOONHELP = QStringLiteral("SHOW_HELP_BALLOONS");
const QString AP::ITEM_CREATECONNLOG = QStringLiteral("CREATE_CONN_LOG");
const QString AP::ITEM_SAVEDRECLOCATION = QStringLiteral("SAVED_REC_LOCATION");
const QString AP::PRESENTER_SCALE = QStringLiteral("PRESENTER_SCALE");
const QString AP::MINIMIZE_TO_SYSTEM_TRAY = QStringLiteral("MINIMIZE_TO_SYSTEM_TRAY");
const QString AP::ITEM_ALT_SERVER_URL = QStringLiteral("ALT_SERVER_URL");
const QString AP::ITEM_ALT_SERVER_URL2 = QStringLiteral("ALT_SERVER_URL2");
const QString AP::ITEM_TCP_HTTP_URL = QStringLiteral("TCP_HTTP_URL");
const QString AP::ITEM_NEW_HTTP_CONNECTION_DELAY = QStringLiteral("NEW_HTTP_CONNECTION_DELAY");
const QString AP::ITEM_HIDE_WALLPAPER = QStringLiteral("HIDE_WALLPAPER");
const QString AP::ITEM_SHOW_PARTICIPANTS = QStringLiteral("SHOW_PARTICIPANTS");
const QString AP::ITEM_USE_PREFERRED_SESSION_KEY = QStringLiteral("USE_PREFERRED_SESSION_KEY");
const QString AP::ITEM_PREFERRED_SESSION_KEY = QStringLiteral("PREFERRED_SESSION_KEY");
const QString AP::ITEM_USE_SESSION_PASSWORD = QStringLiteral("USE_SESSION_PASSWORD");
const QString AP::ITEM_SESSION_PASSWORD = QStringLiteral("SESSION_PASSWORD");
const QString AP::ITEM_SAVE_PASSWORDS = QStringLiteral("SAVE_PASSWORDS");
const QString AP::ITEM_SHOW_SPALSH = QStringLiteral("SHOW_SPALASH");
// This item shares its text "AUTO_CREATE_SESSION" with GROUP_AUTO_CREATE_SETTINGS; one is used as
// an item name and the other as a group name, so changing one text does not move the other.
const QString AP::ITEM_AUTO_CREATE_SESSION = QStringLiteral("AUTO_CREATE_SESSION");
const QString AP::ITEM_SESSION_GROUP = QStringLiteral("SESSION_GROUP");
// getSaveAccountInfo reads this item with a default of true.
const QString AP::ITEM_SAVE_ACCOUNT_INFO = QStringLiteral("SAVE_ACCOUNT_INFO");
// The stored texts of these two differ from their constants' names, while the waiting-lounge and
// logo items keep their constants' names as text.
const QString AP::TTS_WELCOME_SCREEN = QStringLiteral("WELCOME_SCREEN_TIME_TO_SHOW");
const QString AP::PFN_WELCOME_SCREEN = QStringLiteral("WELCOME_SCREEN_IMAGE_FILE");
const QString AP::PFN_WAITING_LOUNGE = QStringLiteral("PFN_WAITING_LOUNGE");
const QString AP::PFN_COMPANY_LOGO = QStringLiteral("PFN_COMPANY_LOGO");
const QString AP::URL_WELCOME_SCREEN = QStringLiteral("URL_WELCOME_SCREEN");
const QString AP::URL_WAITING_LOUNGE = QStringLiteral("URL_WAITING_LOUNGE");
const QString AP::URL_COMPANY_LOGO = QStringLiteral("URL_COMPANY_LOGO");
const QString AP::AUTO_INSTALL_SERVICE = QStringLiteral("AUTO_INSTALL_SERVICE");
// Read with the translated default "SESSION PAUSED" when the file has no entry.
const QString AP::PAUSE_TEXT = QStringLiteral("PAUSE_TEXT");

const QString AP::GROUP_LAST_CONFIG_SETTINGS = QStringLiteral("LAST_CONFIG_SETTINGS");
const QString AP::ITEM_WEB_PROXY_TYPE = QStringLiteral("WEB_PROXY_TYPE");
const QString AP::ITEM_WEB_PROXY_SOURCE = QStringLiteral("WEB_PROXY_SOURCE");
const QString AP::ITEM_WEB_PROXY_HOST = QStringLiteral("WEB_PROXY_HOST");
const QString AP::ITEM_WEB_PROXY_PORT = QStringLiteral("WEB_PROXY_PORT");
const QString AP::ITEM_WEB_PROXY_USERNAME = QStringLiteral("WEB_PROXY_USERNAME");
const QString AP::ITEM_WEB_PROXY_PASSWORD = QStringLiteral("WEB_PROXY_PASSWORD");
const QString AP::ITEM_WEB_PROXY_DOMAIN = QStringLiteral("WEB_PROXY_DOMAIN");
const QString AP::ITEM_WEB_PROXY_SCRIPT = QStringLiteral("WEB_PROXY_SCRIPT");

// The four items below serve both groups, so each of time, key, password and screen name is kept
// once under AUTO_CREATE_SESSION and once under AUTO_JOIN_SESSION.
const QString AP::GROUP_AUTO_CREATE_SETTINGS = QStringLiteral("AUTO_CREATE_SESSION");
const QString AP::GROUP_AUTO_JOIN_SETTINGS = QStringLiteral("AUTO_JOIN_SESSION");
// Read as an integer with default 0; the other three auto items are read as strings with an empty
// default.
const QString AP::ITEM_AUTO_TIME = QStringLiteral("TIME");
const QString AP::ITEM_AUTO_KEY = QStringLiteral("KEY");
const QString AP::ITEM_AUTO_PASSWORD = QStringLiteral("PASSWORD");
const QString AP::ITEM_AUTO_SCREEN_NAME = QStringLiteral("SCREEN_NAME");

const QString AP::GROUP_AUDIO_CONFIG_SETTINGS = QStringLiteral("AUDIO_CONFIG_SETTINGS");
const QString AP::ITEM_AUDIO_CLIENT_IDENTITY = QStringLiteral("AUDIO_CLIENT_IDENTITY");
const QString AP::ITEM_AUDIO_SERVER_ADDRESS = QStringLiteral("AUDIO_SERVER_ADDRESS");
const QString AP::ITEM_AUDIO_DEVICE_PLAYBACK = QStringLiteral("AUDIO_DEVICE_PLAYBACK");
const QString AP::ITEM_AUDIO_DEVICE_CAPTURE = QStringLiteral("AUDIO_DEVICE_CAPTURE");
const QString AP::ITEM_AUDIO_VOLUME_MICROPHONE = QStringLiteral("AUDIO_VOLUME_MICROPHONE");
const QString AP::ITEM_AUDIO_VOLUME_PLAYBACK = QStringLiteral("AUDIO_VOLUME_PLAYBACK");
const QString AP::ITEM_AUDIO_QUALITY_LEVEL = QStringLiteral("AUDIO_QUALITY_LEVEL");
const QString AP::ITEM_AUDIO_VAD_LEVEL = QStringLiteral("AUDIO_VAD_LEVEL");
const QString AP::ITEM_AUDIO_ECHOCAN = QStringLiteral("AUDIO_ECHOCAN");
const QString AP::ITEM_AUDIO_DENOISE = QStringLiteral("AUDIO_DENOISE");
const QString AP::ITEM_TELCO_COUNTRY = QStringLiteral("TELCO_DEFAULT_COUNTRY");

// Holds the whiteboard folder under the literal item name "folder".
const QString WB::GROUP_WHITEBOARD_SETTINGS = QStringLiteral("WHITEBOARD_SETTINGS");

// getBalloonSetting and setBalloonSetting join whatever key they are given with this group name,
// with the default chosen by each caller.
const QString BT::GROUP_BALLOON_TOOLTIPS = QStringLiteral("BALLOON_TOOLTIPS");
const QString BT::ITEM_SHOW_SYSTEM_TRAY = QStringLiteral("SHOW_SYSTEM_TRAY");
const QString BT::ITEM_SHOW_START_SESSION = QStringLiteral("SHOW_START_SESSION");
const QString BT::ITEM_SHOW_JOIN_SESSION = QStringLiteral("SHOW_JOIN_SESSION");
const QString BT::ITEM_SHOW_SESSION_INFO = QStringLiteral("SHOW_SESSION_INFO");
const QString BT::ITEM_SHOW_ACCOUNT_INFO = QStringLiteral("SHOW_ACCOUNT_INFO");
const QString BT::ITEM_SHOW_SCHEDULER = QStringLiteral("SHOW_SCHEDULER");
const QString BT::ITEM_SHOW_PROFILE_MANAGER = QStringLiteral("SHOW_PROFILE_MANAGER");
const QString BT::ITEM_SHOW_WHITEBOARD = QStringLiteral("SHOW_WHITEBOARD");
const QString BT::ITEM_SHOW_APPLICATION_SELECTION = QStringLiteral("SHOW_APPLICATION_SELECTION");
const QString BT::ITEM_SHOW_FILE_TRANSFER = QStringLiteral("SHOW_FILE_TRANSFER");
const QString BT::ITEM_SHOW_REMOTE_KEYBOARD = QStringLiteral("SHOW_REMOTE_KEYBOARD");
const QString BT::ITEM_SHOW_TELCO_SESSION = QStringLiteral("SHOW_TELCO_SESSION");
