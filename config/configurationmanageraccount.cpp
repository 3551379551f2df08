// The named settings: the stored account, the automatic create and join, and the small settings
// with a fixed place in the file.
#include "config/configurationmanager.h"

#include <QStringList>
#include <mutex>

namespace {

using AP = ConfigurationManager::ApplicationSettings;
using AC = ConfigurationManager::AccountSettings;

// The display name handed to the controller is at most this long.
constexpr int kDisplayNameLength = 25;

// Where the deployment's web service answers the server lookup; an entry in the settings file
// replaces either address.
const char kBuiltInAddressOfWebDb[] = "http://ws1.pandello.example/getServer.aspx";
const char kBuiltInAddressOfWebDb2[] = "http://ws2.pandello.example/getServer.aspx";
// The service's web host for the sign-up page (HTTPS) and the update file (plain HTTP).
const char kBuiltInAddressOfSignUp[] = "https://www.pandello.example";
const char kBuiltInAddressOfUpdates[] = "http://www.pandello.example";
// The host of the join page, where invitations send their guests (HTTPS: the join address carries
// the session password).
const char kBuiltInAddressOfJoin[] = "https://join.pandello.example";
// Nineteen letters and digits; the service operator may give another through the settings.
const char kBuiltInPartnerAccessCode[] = "PND7Q2XK9M4RT6VW3HZ";

} // namespace

// Every account entry lives in the ACCOUNT_INFORMATION group; sectionPath joins that group with
// the key, so USERNAME names the "username" item inside it.
QString ConfigurationManager::accountPath(const QString& key) {
    return sectionPath(AC::GROUP_ACCOUNT_INFORMATION, key);
}

// A missing SAVE_ACCOUNT_INFO entry reads true, so account details go to the file until the user
// turns saving off.
bool ConfigurationManager::getSaveAccountInfo() {
    return readSetting(appSettingPath(AP::ITEM_SAVE_ACCOUNT_INFO, QString()), true).toBool();
}

void ConfigurationManager::setSaveAccountInfo(bool save) {
    // The flag is written first; the in-memory username and password copies survive the removal,
    // but turning saving back on makes the next read return the emptied entry and overwrite the
    // copy with it.
    writeSetting(appSettingPath(AP::ITEM_SAVE_ACCOUNT_INFO, QString()), save);
    // Not saving means not keeping: what an earlier choice stored goes too.
    if (!save)
        removeSettings(
            {accountPath(AC::USERNAME), accountPath(AC::PASSWORD), accountPath(AC::DISPLAY_NAME)});
}

// With saving off the value comes only from copy, the member writeAccountText sets; with saving on
// it is read from the file and also stored into copy, so a later switch to saving off still
// returns the last value read. A missing entry reads as an empty string.
QString ConfigurationManager::readAccountText(const QString& key, QString& copy) {
    if (!getSaveAccountInfo()) {
        std::lock_guard<std::mutex> hold(memberMutex);
        return copy;
    }
    const QString value = readSetting(accountPath(key), QString()).toString();
    std::lock_guard<std::mutex> hold(memberMutex);
    copy = value;
    return value;
}

// The copy changes on every call and the file only while saving is on, so with saving off a value
// lasts only for the running process.
void ConfigurationManager::writeAccountText(const QString& key, const QString& value,
                                            QString& copy) {
    {
        // The inner scope releases memberMutex before getSaveAccountInfo and writeSetting run.
        std::lock_guard<std::mutex> hold(memberMutex);
        copy = value;
    }
    if (getSaveAccountInfo())
        writeSetting(accountPath(key), value);
}

// With saving off this returns only what setAccountUsername gave during this run.
QString ConfigurationManager::getAccountUsername() {
    return readAccountText(AC::USERNAME, accountUsername);
}

void ConfigurationManager::setAccountUsername(const QString& name) {
    writeAccountText(AC::USERNAME, name, accountUsername);
}

// Same rules as the username, kept in accountPassword and under the PASSWORD item.
QString ConfigurationManager::getAccountPassword() {
    return readAccountText(AC::PASSWORD, accountPassword);
}

void ConfigurationManager::setAccountPassword(const QString& password) {
    writeAccountText(AC::PASSWORD, password, accountPassword);
}

// Unlike username and password, the display name has no in-memory copy and is always read from the
// file, then cut: a stored name of 30 characters reads back as its first 25. Once
// setSaveAccountInfo(false) has removed the entry it reads empty.
QString ConfigurationManager::getAccountDisplayName() {
    return readSetting(accountPath(AC::DISPLAY_NAME), QString())
        .toString()
        .left(kDisplayNameLength);
}

void ConfigurationManager::setAccountDisplayName(const QString& name) {
    // With saving off the name is neither stored nor passed to the screen-name hook.
    if (!getSaveAccountInfo())
        return;
    // Stored whole; only what is read back is cut.
    writeSetting(accountPath(AC::DISPLAY_NAME), name);
    // The hook is optional and gets the name uncut, so it may see more than the 25 characters
    // getAccountDisplayName returns.
    if (auto setScreenName = callbacks().setScreenName)
        setScreenName(name);
}

// All four auto-create getters use the AUTO_CREATE_SESSION group; a missing entry reads 0 here and
// an empty string in the three below.
int ConfigurationManager::getAutoCreateSessionTime() {
    return getAppSettingInt(AP::ITEM_AUTO_TIME, 0, AP::GROUP_AUTO_CREATE_SETTINGS);
}

QString ConfigurationManager::getAutoCreateSessionKey() {
    return getAppSettingString(AP::ITEM_AUTO_KEY, QString(), AP::GROUP_AUTO_CREATE_SETTINGS);
}

QString ConfigurationManager::getAutoCreateSessionPassword() {
    return getAppSettingString(AP::ITEM_AUTO_PASSWORD, QString(), AP::GROUP_AUTO_CREATE_SETTINGS);
}

QString ConfigurationManager::autoCreateSessionScreenName() {
    return getAppSettingString(AP::ITEM_AUTO_SCREEN_NAME, QString(),
                               AP::GROUP_AUTO_CREATE_SETTINGS);
}

// These use the same item names as the auto-create getters; only the AUTO_JOIN_SESSION group keeps
// the two sets apart.
int ConfigurationManager::getAutoJoinSessionTime() {
    return getAppSettingInt(AP::ITEM_AUTO_TIME, 0, AP::GROUP_AUTO_JOIN_SETTINGS);
}

QString ConfigurationManager::getAutoJoinSessionKey() {
    return getAppSettingString(AP::ITEM_AUTO_KEY, QString(), AP::GROUP_AUTO_JOIN_SETTINGS);
}

QString ConfigurationManager::getAutoJoinSessionPassword() {
    return getAppSettingString(AP::ITEM_AUTO_PASSWORD, QString(), AP::GROUP_AUTO_JOIN_SETTINGS);
}

QString ConfigurationManager::getAutoJoinSessionScreenName() {
    return getAppSettingString(AP::ITEM_AUTO_SCREEN_NAME, QString(), AP::GROUP_AUTO_JOIN_SETTINGS);
}

QString ConfigurationManager::getPauseText() {
    // The default passes through tr, so an unset pause text follows the interface language, while
    // a stored one is returned as written.
    return getAppSettingString(AP::PAUSE_TEXT, tr("SESSION PAUSED"), QString());
}

void ConfigurationManager::setPauseText(const QString& text) {
    setAppSetting(AP::PAUSE_TEXT, text, QString());
}

// The item name "folder" is a literal here, not a constant from the keys file; an unset folder
// reads empty.
QString ConfigurationManager::getWhiteboardFolder() {
    return readSetting(
               sectionPath(WhiteboardSettings::GROUP_WHITEBOARD_SETTINGS, QStringLiteral("folder")),
               QString())
        .toString();
}

void ConfigurationManager::setWhiteboardFolder(const QString& folder) {
    writeSetting(
        sectionPath(WhiteboardSettings::GROUP_WHITEBOARD_SETTINGS, QStringLiteral("folder")),
        folder);
}

// Like the whiteboard folder, the item name is a literal, and an unset address reads empty.
QString ConfigurationManager::getSchedulerRemindEmail() {
    return readSetting(sectionPath(SchedulerSettings::GROUP_SCHEDULER_SETTINGS,
                                   QStringLiteral("scheduler_remind_email")),
                       QString())
        .toString();
}

void ConfigurationManager::setSchedulerRemindEmail(const QString& email) {
    writeSetting(sectionPath(SchedulerSettings::GROUP_SCHEDULER_SETTINGS,
                             QStringLiteral("scheduler_remind_email")),
                 email);
}

// Both the key and the default come from the caller, so two callers passing different defaults
// read different values for the same unset key.
bool ConfigurationManager::getBalloonSetting(const QString& key, bool defaultValue) {
    return readSetting(sectionPath(BalloonTooltips::GROUP_BALLOON_TOOLTIPS, key), defaultValue)
        .toBool();
}

void ConfigurationManager::setBalloonSetting(const QString& key, bool show) {
    writeSetting(sectionPath(BalloonTooltips::GROUP_BALLOON_TOOLTIPS, key), show);
}

// A top-level entry outside any group; the built-in code applies only while the file lacks it.
QString ConfigurationManager::getPartnerAccessCode() {
    return readSetting(QStringLiteral("PartnerAccessCode"),
                       QString::fromLatin1(kBuiltInPartnerAccessCode))
        .toString();
}

QString ConfigurationManager::getAudioServerPassword() {
    return readSetting(QStringLiteral("AudioServerPassword"), QString()).toString();
}

// Each address getter below reads the top-level entry named after it, such as AddressOfWebDb here,
// and uses its built-in address only when that entry is absent.
QString ConfigurationManager::getAddressOfWebDb() {
    return readSetting(QStringLiteral("AddressOfWebDb"),
                       QString::fromLatin1(kBuiltInAddressOfWebDb))
        .toString();
}

QString ConfigurationManager::getAddressOfWebDb2() {
    return readSetting(QStringLiteral("AddressOfWebDb2"),
                       QString::fromLatin1(kBuiltInAddressOfWebDb2))
        .toString();
}

QString ConfigurationManager::getAddressOfSignUp() {
    return readSetting(QStringLiteral("AddressOfSignUp"),
                       QString::fromLatin1(kBuiltInAddressOfSignUp))
        .toString();
}

QString ConfigurationManager::getAddressOfUpdates() {
    return readSetting(QStringLiteral("AddressOfUpdates"),
                       QString::fromLatin1(kBuiltInAddressOfUpdates))
        .toString();
}

QString ConfigurationManager::getAddressOfJoin() {
    return readSetting(QStringLiteral("AddressOfJoin"), QString::fromLatin1(kBuiltInAddressOfJoin))
        .toString();
}
