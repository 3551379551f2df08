#pragma once

#include "config/permissions.h"
#include "config/profile.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <mutex>

class Panel;
class ProxyInfo;
class QSettings;
class XMLItem;

// The program's settings store: the per-user folders, the settings file "config.ini" and typed
// access to the values in it, plus the named account, proxy, auto-session and small settings.
//
// There is no cached copy of any setting. Every access locks one (non-recursive) mutex, opens the
// file afresh through QSettings in INI format, does one read or write and closes it again, so any
// thread may read and write settings at any time and a change made by hand while the program runs
// is seen at the next access. The mutex is never held across a call to another operation of the
// class, nor across a call into the controller.
//
// Values live under sections of the file: the typed operations work under "APPLICATION_SETTINGS",
// optionally inside a subgroup (written "subgroup\key" in the file). Every setting is named by one
// of the key constants of the nested classes below; readers pass the default.
class ConfigurationManager : public QObject {
    Q_OBJECT
public:
    // Section of the profile choice.
    class ProfileManagerSettings {
    public:
        static const QString GROUP_PROFILES;
        static const QString SELECTED_PROFILE;
        static const QString SELECTED_PROFILE_ID;
        static const QString DEFAULT_PROFILE;
        static const QString DEFAULT_PROFILE_ID;
    };

    // Section of the stored account.
    class AccountSettings {
    public:
        static const QString GROUP_ACCOUNT_INFORMATION;
        static const QString USERNAME;
        static const QString PASSWORD;
        static const QString DISPLAY_NAME;
    };

    class SchedulerSettings {
    public:
        static const QString GROUP_SCHEDULER_SETTINGS;
    };

    class SessionsSettings {
    public:
        static const QString GROUP_TODAY_SESSIONS;
    };

    // The application section, its direct keys, its subgroups and their keys. Some constants name
    // keys no operation reads or writes; they are kept so the vocabulary stays whole.
    class ApplicationSettings {
    public:
        static const QString GROUP_APP_SETTINGS;

        static const QString ITEM_DISABLE_AERO_EFFECT;
        static const QString ITEM_LANGUAGE;
        static const QString ITEM_PANELALWAYSONTOP;
        static const QString ITEM_STARTONPCSTARTUP;
        static const QString ITEM_SHOWBALLOONHELP;
        static const QString ITEM_CREATECONNLOG;
        static const QString ITEM_SAVEDRECLOCATION;
        static const QString PRESENTER_SCALE;
        static const QString MINIMIZE_TO_SYSTEM_TRAY;
        static const QString ITEM_ALT_SERVER_URL;
        static const QString ITEM_ALT_SERVER_URL2;
        static const QString ITEM_TCP_HTTP_URL;
        static const QString ITEM_NEW_HTTP_CONNECTION_DELAY;
        static const QString ITEM_HIDE_WALLPAPER;
        static const QString ITEM_SHOW_PARTICIPANTS;
        static const QString ITEM_USE_PREFERRED_SESSION_KEY;
        static const QString ITEM_PREFERRED_SESSION_KEY;
        static const QString ITEM_USE_SESSION_PASSWORD;
        static const QString ITEM_SESSION_PASSWORD;
        static const QString ITEM_SAVE_PASSWORDS;
        static const QString ITEM_SHOW_SPALSH;
        static const QString ITEM_AUTO_CREATE_SESSION;
        static const QString ITEM_SESSION_GROUP;
        static const QString ITEM_SAVE_ACCOUNT_INFO;
        static const QString TTS_WELCOME_SCREEN;
        static const QString PFN_WELCOME_SCREEN;
        static const QString PFN_WAITING_LOUNGE;
        static const QString PFN_COMPANY_LOGO;
        static const QString URL_WELCOME_SCREEN;
        static const QString URL_WAITING_LOUNGE;
        static const QString URL_COMPANY_LOGO;
        static const QString AUTO_INSTALL_SERVICE;
        static const QString PAUSE_TEXT;

        // The last proxy configuration (subgroup).
        static const QString GROUP_LAST_CONFIG_SETTINGS;
        static const QString ITEM_WEB_PROXY_TYPE;
        static const QString ITEM_WEB_PROXY_SOURCE;
        static const QString ITEM_WEB_PROXY_HOST;
        static const QString ITEM_WEB_PROXY_PORT;
        static const QString ITEM_WEB_PROXY_USERNAME;
        static const QString ITEM_WEB_PROXY_PASSWORD;
        static const QString ITEM_WEB_PROXY_DOMAIN;
        static const QString ITEM_WEB_PROXY_SCRIPT;

        // Automatic create and join (subgroups sharing the four item keys).
        static const QString GROUP_AUTO_CREATE_SETTINGS;
        static const QString GROUP_AUTO_JOIN_SETTINGS;
        static const QString ITEM_AUTO_TIME;
        static const QString ITEM_AUTO_KEY;
        static const QString ITEM_AUTO_PASSWORD;
        static const QString ITEM_AUTO_SCREEN_NAME;

        // Voice and telephone conference (subgroup).
        static const QString GROUP_AUDIO_CONFIG_SETTINGS;
        static const QString ITEM_AUDIO_CLIENT_IDENTITY;
        static const QString ITEM_AUDIO_SERVER_ADDRESS;
        static const QString ITEM_AUDIO_DEVICE_PLAYBACK;
        static const QString ITEM_AUDIO_DEVICE_CAPTURE;
        static const QString ITEM_AUDIO_VOLUME_MICROPHONE;
        static const QString ITEM_AUDIO_VOLUME_PLAYBACK;
        static const QString ITEM_AUDIO_QUALITY_LEVEL;
        static const QString ITEM_AUDIO_VAD_LEVEL;
        static const QString ITEM_AUDIO_ECHOCAN;
        static const QString ITEM_AUDIO_DENOISE;
        static const QString ITEM_TELCO_COUNTRY;
    };

    class WhiteboardSettings {
    public:
        static const QString GROUP_WHITEBOARD_SETTINGS;
    };

    // Section of the help-balloon switches; each key is a boolean, true (the default) while the
    // balloon of that panel may still show.
    class BalloonTooltips {
    public:
        static const QString GROUP_BALLOON_TOOLTIPS;
        static const QString ITEM_SHOW_SYSTEM_TRAY;
        static const QString ITEM_SHOW_START_SESSION;
        static const QString ITEM_SHOW_JOIN_SESSION;
        static const QString ITEM_SHOW_SESSION_INFO;
        static const QString ITEM_SHOW_ACCOUNT_INFO;
        static const QString ITEM_SHOW_SCHEDULER;
        static const QString ITEM_SHOW_PROFILE_MANAGER;
        static const QString ITEM_SHOW_WHITEBOARD;
        static const QString ITEM_SHOW_APPLICATION_SELECTION;
        static const QString ITEM_SHOW_FILE_TRANSFER;
        static const QString ITEM_SHOW_REMOTE_KEYBOARD;
        static const QString ITEM_SHOW_TELCO_SESSION;
    };

    // What the store does to the controller. The controller installs both before it runs
    // `initialize`; until then (and in tools without a controller) they are left out.
    struct ControllerCallbacks {
        // Assigns the controller's screen name.
        std::function<void(const QString&)> setScreenName;
        // Clears the controller's mark that the last working connection configuration still
        // works, so the next connection check runs in full.
        std::function<void()> forgetWorkingConnection;
        // Tells the user, in plain words, of a settings file or folder that fails them: called
        // at most once a run for each kind of trouble, on any thread. What was found before this
        // was installed is told when it is.
        std::function<void(const QString&)> tellUser;
    };

    // The icon of a message box of the profile list.
    enum class MessageIcon { None, Information, Warning };

    // What the profile list does to the web-service client, the main window and the controller.
    // The controller installs them when it is built; a missing one does nothing (a missing
    // prompt answers as if the user cancelled).
    struct ProfileListCallbacks {
        // Requests 10, 11 and 12 of the web-service client; a save sends the profile given.
        std::function<void()> requestLoadProfiles;
        std::function<void(const QSharedPointer<Profile>& profile)> requestSaveProfile;
        std::function<void(int id)> requestDeleteProfile;
        // Calls onProfileListChanged() of every panel of the main window.
        std::function<void()> notifyPanelsProfileListChanged;
        std::function<void()> hideAllPanels;
        // The panel's id in the main window.
        std::function<int(const QSharedPointer<Panel>&)> panelId;
        std::function<void(const QSharedPointer<Panel>&)> showPanel;
        std::function<bool(const QSharedPointer<Panel>&)> isPanelVisible;
        // Puts the account panel's widget into its failed-sign-in state.
        std::function<void(const QSharedPointer<Panel>&)> setSignInFailed;
        // The profile editor, when the main window has it, rebuilds its list.
        std::function<void()> updateProfileManagerList;
        // The controller's handling of a finished profile-list reply.
        std::function<void()> onXMLRead;
        // A modal box over the main window with OK, or with Retry and Cancel when `offerRetry`;
        // true when the user chose Retry.
        std::function<bool(const QString& text, MessageIcon icon, bool offerRetry)> prompt;
    };

    // Builds the folder paths, creates the missing folders (owner only) and, when it is missing,
    // the settings file (owner read and write). Reads nothing from the file.
    ConfigurationManager();
    ~ConfigurationManager() override;

    void setControllerCallbacks(const ControllerCallbacks& callbacks);
    void setProfileListCallbacks(const ProfileListCallbacks& callbacks);
    // What the store reported of its file and folder (the lines it logged, the notices it gave)
    // until the first call, which ends the keeping: the connection log opens only after the
    // settings were first read, and writes these lines first.
    QStringList takeEarlyReports();

    // Hands the key texts of the stored-password form to InternetTools (General-section keys
    // "PasswordsKeyText1" and "PasswordsKeyText2"; without them the program's own texts stay),
    // gives the controller the stored display name and settles the recordings folder. The
    // controller runs it before anything codes a password.
    void initialize();

    const QString& getUserConfigDir() const { return userConfigDir; }
    const QString& getUserDocumentsDir() const { return userDocumentsDir; }
    const QString& getUserFilesDir() const { return userFilesDir; }
    const QString& getServiceDir() const { return serviceDir; }
    const QString& getConnectionsDir() const { return connectionsDir; }
    const QString& getLogDir() const { return logDir; }
    const QString& getBinDir() const { return binDir; }
    const QString& getAudioDir() const { return audioDir; }
    const QString& getRecorderFolder() const { return recorderFolder; }
    const QString& getSettingsFilePath() const { return settingsFilePath; }
    // In memory only; the caller stores SAVED_REC_LOCATION itself.
    void setRecorderFolder(const QString& folder);
    // True when the folder exists afterwards; missing parts are created for the owner only.
    bool createLogFileDir(const QString& path);

    // The user configuration folder for a data location: the last occurrence of the application
    // name is removed (nothing when it is absent), then the product and "API" are added. The
    // location's own separator, left before the removed name, separates the product.
    static QString composeUserConfigDir(const QString& dataLocation, const QString& applicationName,
                                        const QString& product);

    // Typed access under "APPLICATION_SETTINGS". `key` and `subgroup` are key constants, not
    // paths; an empty subgroup means none. An absent key reads as the default; a present value
    // that does not convert reads as Qt's conversion gives it (0, Qt's boolean rules).
    QString getAppSettingString(const QString& key, const QString& defaultValue, QString subgroup);
    int getAppSettingInt(const QString& key, int defaultValue, QString subgroup);
    bool getAppSettingBool(const QString& key, bool defaultValue, QString subgroup);
    bool containsAppSetting(const QString& key, QString subgroup);
    // Each form first passes the key to checkIsKeyProxySetting. Booleans are stored as "true" or
    // "false", integers in decimal.
    void setAppSetting(const QString& key, const QString& value, QString subgroup);
    void setAppSetting(const QString& key, bool value, QString subgroup);
    void setAppSetting(const QString& key, int value, QString subgroup);
    // Stops a text literal from choosing the boolean form.
    void setAppSetting(const QString& key, const char* value, QString subgroup) = delete;

    // A write of any of the eight proxy keys (compared by the key text alone, whatever the
    // subgroup) raises the proxy-settings-changed flag and makes the controller test its
    // connection configuration afresh.
    void checkIsKeyProxySetting(const QString& key);
    bool isFlagIsProxySettingsChanged() const { return flagIsProxySettingsChanged.load(); }

    // Account (section "ACCOUNT_INFORMATION"). While saving is off, the user name and password
    // live in memory only and switching saving off erases the stored account keys.
    bool getSaveAccountInfo();
    void setSaveAccountInfo(bool save);
    QString getAccountUsername();
    void setAccountUsername(const QString& name);
    QString getAccountPassword();
    void setAccountPassword(const QString& password);
    // At most the first 25 characters of the stored name.
    QString getAccountDisplayName();
    // Only while saving is on: stores the whole name and gives it to the controller.
    void setAccountDisplayName(const QString& name);

    // Proxy (subgroup LAST_CONFIG_SETTINGS). Never null.
    QSharedPointer<ProxyInfo> getProxyInfo();
    // A null configuration stores nothing.
    void setProxyInfo(QSharedPointer<ProxyInfo> info);
    // False when the stored source is the script (1) or the user's entry (3).
    bool isProxySourceIsAuto();

    // Automatic create and join; read only, TIME above 0 switches one on.
    int getAutoCreateSessionTime();
    QString getAutoCreateSessionKey();
    QString getAutoCreateSessionPassword();
    QString autoCreateSessionScreenName();
    int getAutoJoinSessionTime();
    QString getAutoJoinSessionKey();
    QString getAutoJoinSessionPassword();
    QString getAutoJoinSessionScreenName();

    QString getPauseText();
    void setPauseText(const QString& text);
    QString getWhiteboardFolder();
    void setWhiteboardFolder(const QString& folder);
    QString getSchedulerRemindEmail();
    void setSchedulerRemindEmail(const QString& email);
    bool getBalloonSetting(const QString& key, bool defaultValue);
    void setBalloonSetting(const QString& key, bool show);
    // The web service's server-lookup address and its mirror; an entry in the file's General
    // section replaces the built-in address.
    QString getAddressOfWebDb();
    QString getAddressOfWebDb2();
    // The service's web host (scheme and host, no path) of the sign-up page and of the update
    // file; entries "AddressOfSignUp" and "AddressOfUpdates" in the General section replace the
    // built-in ones.
    QString getAddressOfSignUp();
    QString getAddressOfUpdates();
    // The join page's host (scheme and host, no path) of the invitations; an entry
    // "AddressOfJoin" in the General section replaces the built-in one.
    QString getAddressOfJoin();
    // The code from which the free account's password is derived; an entry "PartnerAccessCode"
    // in the file's General section replaces the built-in one.
    QString getPartnerAccessCode();
    // The voice servers' password: the entry "AudioServerPassword" of the file's General section;
    // empty without one.
    QString getAudioServerPassword();
    // Starting with the desktop session is not offered here: always true, and setting it does
    // nothing.
    bool getAutorunMode() { return true; }
    void setAutorunMode(bool) {}
    void setHideAutostartRecFlag(bool hide) { hideAutoStartRecFlag.store(hide); }
    bool getHideAutoStartRecFlag() const { return hideAutoStartRecFlag.load(); }

    // The account's profiles as the web service last listed them, standard profiles first, and
    // the account's features from the same reply. Everything below runs on the GUI thread except
    // the reading of profiles: a join on the session worker reads the selected profile, so the
    // list has a lock of its own and is handed out as a copy. The selected and default ids live
    // in the settings file (section "profiles").
    QList<QSharedPointer<Profile>> getProfileList() const;
    const Permissions& getPermissions() const { return permissions; }
    // Test seam: the permissions a profile-list reply would bring.
    void setPermissionsForTests(const Permissions& granted) { permissions = granted; }
    // The last list reply was a success.
    bool isProfileLoaded() const { return profileLoaded.load(); }
    // Any thread: the next wait for the list waits for a reply still to come.
    void markProfileListNotLoaded() { profileLoaded.store(false); }

    // The stored selection; 0 stands for the standard profile of the current list, whose id is
    // returned instead (-1 when the list has none).
    int getSelectedProfileID();
    void setSelectedProfile(int id);
    QSharedPointer<Profile> getSelectedProfile();
    // The stored default, as stored.
    int getDefaultProfileID();
    void setDefaultProfile(int id);
    QSharedPointer<Profile> getDefaultProfile();

    // The first match from the front of the list, or null.
    QSharedPointer<Profile> findProfile(int id) const;
    QSharedPointer<Profile> findStandardProfile() const;
    // -1 when the list has no standard profile.
    int findStandardProfileID() const;
    QSharedPointer<Profile> findProfileByNameAndId(const QString& name, int id) const;

    // Changes of the list in memory only. A new profile has id 0; a standard one goes to the
    // front, any other to the end.
    void insertProfile(const Profile& profile);
    QSharedPointer<Profile> createNewProfile(const QString& name, bool standard);
    // A copy of the profile with that id (or a default profile), renamed, not standard, id 0.
    QSharedPointer<Profile> createNewProfileFromCurrent(const QString& name, int id);
    // Removes every profile with that id.
    void deleteProfileSettings(int id);

    // Requests to the web service; the replies come back through the handlers below.
    void loadProfiles();
    // Sends the first loaded profile with that id; nothing when none is loaded.
    void saveProfile(int id);
    // Sends that profile. One the service does not know yet (id 0) takes the id of the reply
    // that answers this save, even while another loaded profile has id 0 too.
    void saveProfile(const QSharedPointer<Profile>& profile);
    void deleteProfile(int id);

    // Replies to requests 10 (list), 11 (save) and 12 (delete); `id` is the profile id the
    // request carried. Other codes are ignored.
    void onCommThreadResponse(int code, XMLItem& reply, int id);
    // A request that could not be completed (1 no connection, 2 bad response, 3 other).
    void onCommThreadError(int code, XMLItem& reply, int error);

    // A panel shown once the next list reply has been handled, and one shown when that reply
    // reports a failure; null clears the hook.
    void setCallbackPanel(const QSharedPointer<Panel>& panel) { callbackPanel = panel; }
    QSharedPointer<Panel> getCallbackPanel() const { return callbackPanel; }
    void setErrorCallbackPanel(const QSharedPointer<Panel>& panel) { errorCallbackPanel = panel; }

signals:
    void updateActionButtons();

public slots:
    void onClearFlagIsProxySettingsChanged();

private:
    void constructDirs();
    void constructFiles();
    void handOverPasswordsKeyTexts();

    // One access each: lock, open the file, one read, test, write or removal, close, unlock.
    // Each looks at the file as it found it first (checkOpened) and, for a change, at how the
    // change went (checkWritten); what the user must hear goes out after unlocking.
    QVariant readSetting(const QString& path, const QVariant& defaultValue);
    bool containsSetting(const QString& path);
    void writeSetting(const QString& path, const QVariant& value);
    void removeSettings(const QStringList& paths);

    // "section/key", the path QSettings gives a key of a section of the file.
    static QString sectionPath(const QString& section, const QString& key);
    static QString appSettingPath(const QString& key, const QString& subgroup);
    static QString accountPath(const QString& key);

    // The stored proxy source as it stands in the file (any value but script and manual counts as
    // automatic); a file from before the source was kept gives manual for a stored proxy kind.
    int storedProxySource();

    // The in-memory account copy that stands for the file while saving is off.
    QString readAccountText(const QString& key, QString& copy);
    void writeAccountText(const QString& key, const QString& value, QString& copy);

    // Under settingsMutex. A file QSettings could not read whole is copied aside unchanged the
    // first time it is met, before anything can rewrite it; false when the file must not be
    // written (it could not be read, or the copy could not be made). `notice` receives what the
    // user is to be told, if anything.
    bool checkOpened(QSettings& settings, QString& notice);
    // Reads the file's bytes and judges them (`parsed`: QSettings reported no format error);
    // sets an unreadable one aside and keeps only its intact lines (`rewritten` then true).
    // False when the file must not be written.
    bool inspectFile(bool parsed, QString& notice, bool& rewritten);
    // Under settingsMutex: a change that could not be stored means the folder or the file
    // cannot be written.
    void checkWritten(const QSettings& settings, QString& notice);
    // The unwritable folder's notice, the first time only; empty afterwards.
    QString unwritableNotice();
    // Copies the file's bytes beside it, under a name that says why and when; the copy's path,
    // or empty when no copy could be made.
    QString setAsideUnreadableFile(const QByteArray& bytes);
    // Outside settingsMutex: the controller's tellUser, or kept until it is installed.
    void tellUser(const QString& notice);
    // Logs the line as an error and keeps it for the connection log (takeEarlyReports).
    void report(const QString& line);
    void keepEarlyReport(const QString& line);

    ControllerCallbacks callbacks();
    ProfileListCallbacks profileCallbacks();

    void onLoadResponse(const XMLItem& reply);
    void onUpdateResponse(const XMLItem& reply, int id);
    void onDeleteResponse(const XMLItem& reply, int id);
    void notifyProfileListChanged();
    // Shows one of the list's boxes; true when the user chose Retry.
    bool prompt(const QString& text, MessageIcon icon, bool offerRetry);

    QString userConfigDir;
    QString userDocumentsDir;
    QString serviceDir;
    QString logDir;
    QString connectionsDir;
    QString recorderFolder;
    QString userFilesDir;
    QString binDir;
    QString audioDir;
    QString settingsFilePath;

    // Plain std::mutex: the thread checkers see its ordering, which they cannot see in QMutex.
    std::mutex settingsMutex;
    // Under settingsMutex: the digest of the unreadable content last copied aside (the same
    // content is not copied twice), and what the user has been told this run.
    QByteArray setAsideDigest;
    // Size and modification time of the file content last looked at.
    QPair<qint64, qint64> checkedSignature{-1, -1};
    bool checkedWritable = true;
    bool unreadableTold = false;
    bool unwritableTold = false;

    // Guards the account copies and both sets of callbacks; never held with settingsMutex.
    std::mutex memberMutex;
    QString accountUsername;
    QString accountPassword;
    ControllerCallbacks controller;
    ProfileListCallbacks profileListHooks;
    // Notices found before the controller could hear them.
    QStringList untoldNotices;
    // The reports kept until takeEarlyReports; their lock is taken last, under either other one.
    std::mutex reportsMutex;
    QStringList earlyReports;
    bool earlyReportsTaken = false;

    // The profile list's state, used on the GUI thread only.
    QSharedPointer<Panel> callbackPanel;
    QSharedPointer<Panel> errorCallbackPanel;
    QList<QSharedPointer<Profile>> profileList;
    // The saves of profiles the service does not know yet, in the order they were sent; the
    // service answers them in that order. Under profilesMutex.
    QList<QSharedPointer<Profile>> unsavedProfiles;
    // Guards profileList alone; never held across another operation.
    mutable std::mutex profilesMutex;
    Permissions permissions;
    std::atomic<bool> profileLoaded{false};

    std::atomic<bool> hideAutoStartRecFlag{false};
    std::atomic<bool> flagIsProxySettingsChanged{false};
};
