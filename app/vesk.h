#pragma once

#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "config/sessionsettings.h"
#include "app/aeromanager.h"
#include "app/configurationproxysettings.h"
#include "app/stopperthread.h"
#include "app/webservicereceivers.h"
#include "net/proxy/proxyinfo.h"
#include "presenter/colormanager.h"
#include "presenter/providercommunicator.h"
#include "presenter/remotecontrolinputevent.h"
#include "session/sessioncommunicator.h"
#include "session/sessionrecorder.h"
#include "ui/session/curtainmanager.h"
#include "ui/session/welcomeinfo.h"
#include "ui/shell/blinkingmanager.h"
#include "ui/shell/traymanager.h"
#include "viewer/viewercommunicator.h"
#include "viewer/viewerdlg.h"
#include "webservice/commthread.h"
#include "webservice/autoupdate.h"
#include "webservice/commthreadcontroller.h"
#include "runtime/array.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class AccountRegistrationDialog;
class BackMonitorDialog;
class PresenterSwitchProgressDialog;
class ParticipantInfo;
class QDialog;
class QLabel;
class BalloonEventFilter;
class CommThread;
class DesktopMonitor;
class FileReceive;
class FileSend;
class WaitingDialog;
class WaitingLoungeDialog;

// The controller: owns the settings store, the session settings, the local preferences, the
// web-service client, the three communicators with their threads, and the managers and dialogs
// of the program, and connects the lower parts to the main window. One instance, created on
// first use and reached from any thread once it exists; built, initialised and deleted on the
// GUI thread.
class XMLItem;

class Vesk : public QObject, public ICommThreadHost {
    Q_OBJECT
public:
    static QSharedPointer<Vesk> Instance();
    // The controller when it exists, without creating one.
    static QSharedPointer<Vesk> existingInstance();
    // Releases the shared members and the singleton.
    static void Delete();
    ~Vesk() override;

    ConfigurationManager& getConfigurationManager() { return configurationManager; }
    SessionSettings& getSessionSettings() { return sessionSettings; }
    ConfigurationPreferences& getConfigurationPreferences() { return configurationPreferences; }
    QSharedPointer<CommThread> getCommThread() const { return commThreadController.getCommThread(); }
    CommThreadController& getCommThreadController() { return commThreadController; }
    BlinkingManager& getBlinkingManager() { return blinkingManager; }
    // The one session of the process.
    SessionCommunicator& getSessionCommunicator() { return sessionCommunicator; }
    ProviderCommunicator& getProviderCommunicator() { return providerCommunicator; }
    ViewerCommunicator& getViewerCommunicator() { return viewerCommunicator; }
    ViewerDlg& getViewerDlg() { return viewerDlg; }
    TrayManager& getTrayManager() { return trayManager; }
    CurtainManager& getCurtainManager() { return curtainManager; }
    WaitingDialog* getWaitingDialog() const { return waitingDialog; }
    BalloonEventFilter* getBalloonEventFilter() const { return balloonEventFilter.data(); }
    AeroManager& getAeroManager() { return aeroManager; }

    // The second phase of construction, once the main window exists and the event loop runs.
    void initialize();
    bool isInitialized() const { return initialized; }
    // Client identification, wiring and start of the communicators' five threads.
    void initializeCommunicators();
    // How the client names itself to the web service and the session servers: product,
    // version, platform and build date, "Pandello+ 5.3.0 MAC [yymmdd]".
    static QString applicationIdText(const QDate& buildDate);
    // The build-date text: two-digit year, month and day.
    static QString buildDateText(const QDate& buildDate);
    // The date this file was compiled.
    static QDate buildDate();

    // The log file: on at start when the settings ask for it, or switched at run time.
    void initializeLog();
    void createConnectionLog(bool on);
    void createLogParameters();
    void initializeAutoSessionParameters();
    void setPauseText(const QString& text);
    void initializeCurtainManager();
    // Starts the update check unless one ran already; the settings page clears the flag first.
    void checkForUpdate();
    void clearUpdateCheckDone() { updateCheckDone = false; }
    bool isUpdateCheckDone() const { return updateCheckDone; }
    AutoUpdate& getAutoUpdate() { return autoUpdate; }
    URIUpdate& getURIUpdate() { return uriUpdate; }
    // Re-enables the check-for-updates button of the settings page, building the page if needed.
    void enableCheckForUpdates();

    // One offered interface language.
    struct TranslationData {
        QString displayName;
        QString code;
        QString qmFile;
    };
    // The language tables, from the language lists among the resources (vesklanguage.cpp).
    void initializeTranslationData();
    // The tables, and the stored language applied once the event loop runs.
    void initializeLanguages();
    // Applies the language at `index` of the tables; an index outside them changes nothing.
    void setLanguage(int index);
    // The stored language's index, storing the system language's first when needed.
    int getLanguageIndexFromConfig();
    // The operating system's language, else the first English entry, else -1.
    int getLanguageIndex();
    int getCurrentLanguageIndex();
    const Array<TranslationData, int>& getTranslations() const { return translations; }
    const Array<TranslationData, int>& getCustomTranslations() const { return customTranslations; }
    // Test seams: the system locale (QLocale::system() by default) and the folder the lists and
    // translation files are read from (":/languages/" by default).
    void setSystemLocaleForTests(std::function<QLocale()> locale) { systemLocale = std::move(locale); }
    void setLanguageRootForTests(const QString& root) { languageRoot = root; }

    // The quit request: the exit entries of the tray and the main window, and the termination
    // signals.
    void onMenuExit();
    bool isExiting() const override { return exiting.load(); }
    // Asks every communicator thread to stop and waits for each, at most the exit thread's limit,
    // in the exit order; with `logExits` writes the exit lines. False when one did not end.
    bool stopCommunicatorThreads(bool logExits);

    // An address handed over by the desktop (start or join at once).
    void loadURL(const QUrl& url);

    // The key, password and screen name to start a session with.
    void getSessionArguments(QString& key, QString& password, QString& screenName);
    QString getDefaultRecorderFolder();
    // Lets the user pick a recording folder and stores it; empty when cancelled.
    void getNewRecorderFolder(QString& folder);
    void resetAutoActionBools();
    bool hasStartParameters() const { return startParameters.load(); }
    // Set by the start-parameter check.
    void setStartParameters(bool present) { startParameters.store(present); }

    // Version texts.
    QString getApplicationName() const;
    QString getVersionNumber() const { return versionText; }
    QString getVersion() const { return versionText; }
    QString getBuildVersion() const;
    // The reason of the last failure, stored on a network thread and taken on the GUI thread.
    void setReason(int code, const QString& serverText);
    QString popReason();

    // Module messages to one participant (any thread); a negative id is dropped with a log line.
    void sendModuleMessage(unsigned char code, int recipientId, const unsigned char* data,
                           int length);
    void sendModuleMessage(unsigned char code, int recipientId, const XMLItem& item);

    // The user's screen name for joining and renaming.
    QString getScreenName() const;
    void setScreenName(const QString& name);
    QString getDisplayName() const;
    void setDisplayName(const QString& name);
    // Whether the last working connection configuration may be used again untested.
    bool isLastConnectionValid() const { return lastConnectionValid.load(); }
    void setLastConnectionValid(bool valid) { lastConnectionValid.store(valid); }

    // Makes the toolbar button of the panel with that id blink (or stop); an absent panel is
    // ignored.
    void startPanelBtnBlink(int panelId);
    void stopPanelBtnBlink(int panelId);
    // Called after every profile-list reply.
    void onXMLRead();

    // Getting through to the servers (veskconnection.cpp).
    // The proxy connections of the initialisation: the settings for the proxy manager, the
    // credential questions of the web-service client and the proxy validator to this controller.
    void connectProxyHandling();
    // Before a create or join: finds a working configuration (asking the user for proxy
    // settings while none works) and gives the session the lookup addresses.
    void setProxySettingsForCommunicator();
    bool checkProxyConnectionAvailability();
    // Any thread: the last working configuration while it still works, else a detection, one at
    // a time. True with `proxy` filled, or left unset when a connection test is due.
    bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxy, const QString& url);
    bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxy, const QString& url,
                                               ConfigurationsPool::Walk& walk);
    // Any thread: the connection-failure dialog's result (1 OK, 0 Cancel). Off the GUI thread the
    // caller waits for the dialog, also for one that was already open.
    int showConnectionFailureDialog() override;
    void emitClearProxyBlacklists();
    // Joins the probe session through the session worker; nothing calls it.
    void testConnection();
    // The partner password of the free account: the upper-case hex MD5 of the access code.
    QString getPartnerPassword();

    // The account in use (veskaccount.cpp).
    QString getAccountUserName() const;
    QString getAccountPassword() const;
    void setAccount(const QString& userName, const QString& password);
    bool isAccountParked() const;
    bool haveToUseFreeAccount();
    bool hasAccountInformation() const;
    bool canCreateSession() const;
    void getAccountParametersFromConfig();
    void prepareFreeAccount();
    void getValidTempAccount();
    void restoreInvalidAccount();
    void checkOldConfigParameters();
    // Waits, in 100 ms steps and at most 30 s, until a profile list is loaded; runs none of the
    // calling thread's events meanwhile.
    void waitForProfileLoad();
    // The longest wait above; shortened by tests.
    static void setProfileWaitLimit(int ms);
    static int profileWaitLimit();

    // The start and join requests to the session worker, and the create's own queued slot.
    void connectSessionWorker();

    // Creating a session (veskcreate.cpp); the create operations run on the session worker.
    void startSessionStrictKey(QString& sessionKey, QString& sessionPassword, QString& screenName,
                               bool strictKey);
    void createSession(QString& sessionKey, QString& sessionPassword, QString& screenName,
                       bool strictKey);
    void startSessionViewingDirection(QString& sessionKey, QString& sessionPassword,
                                      QString& screenName, int viewDirection);
    void createSessionViewingDirection(QString& sessionKey, QString& sessionPassword,
                                       QString& screenName, bool strictKey, int viewDirection);
    // Joining, leaving and ending (veskjoin.cpp). The join runs on the session worker; leave and
    // end on the GUI thread.
    void joinSessionStrictKey(QString& sessionKey, QString& sessionPassword, QString& screenName);
    void joinSession(QString& sessionKey, QString& sessionPassword, QString& screenName);
    // Prepares the recorder for a session: the key without "-", everything the session sends and
    // receives offered to it.
    void initRecorder(const char* sessionKey);
    void leaveSession();
    // Ends the session for everybody; with `leaveOnly` only leaves.
    void endSession(bool leaveOnly);
    void startWaitingPresenter();
    void stopWaitingPresenter();
    bool isWaitingForPresenter() const { return waitingForPresenter.load(); }
    // The user cancels a join: the cancel runs later on the GUI thread (event 92), without the
    // connection-failure dialog.
    Q_INVOKABLE void sendCancelJoinSession();
    bool isConnectionFailureOnCancel() const { return connectionFailureOnCancel.load(); }
    void setConnectionFailureOnCancel(bool on) { connectionFailureOnCancel = on; }
    // -1 cancels every participant's transfers.
    void cancelAllFileTransfers(int participantId);
    void hideBackMonitor();
    bool isPresenterConnected() const;
    bool isPresenterConnecting() const;
    bool isViewerConnected() const;
    bool isViewerConnecting() const;
    // Seconds since the epoch when the last join was handed to the session.
    qint64 getJoinStartTime() const { return joinStartTime.load(); }
    SessionRecorder& getSessionRecorder() { return sessionRecorder; }
    // The open become-presenter request dialog, set by its request handler.
    void setBecomePresenterRequestDialog(QSharedPointer<QDialog> dialog);
    QSharedPointer<QDialog> getBecomePresenterRequestDialog() const;

    // Panels, splash and windows (veskpanels.cpp); GUI thread.
    // The queued connections of the panel slots, the session worker's included.
    void connectPanelSlots();
    // Draws attention to a panel whose content changed where the user may not see it.
    void signalPanelChange(int panelId);
    void startTaskBarEntryBlinking();
    // How the dock entry is alerted (QApplication::alert by default); for the tests.
    void setAlertForTests(std::function<void(QWidget*, int)> alert);
    void setViewerWindowTitle();
    void setViewerWindowVistaPauseText();
    QSharedPointer<ParticipantInfo> getParticipant(int id);
    void onToggleBackMonitor();
    void showConnectionSplash();
    void hideConnectionSplash();
    QSharedPointer<PresenterSwitchProgressDialog> getConnectionSplash() const;
    void closeHelperDialogs();
    void updateMonitorCheckboxesInApplicationSelection();
    void setIsDisabledAeroEffect(bool disabled);
    // Nothing to do on this platform.
    void hideWallpaper() {}
    void showConnectionOptions() {}
    static void setBoldLabelText(QLabel* label, const QString& text);
    // Centres the widget on the primary screen's available area, on either axis or both.
    static void centerWidget(QWidget* widget, bool horizontal, bool vertical);
    // Where centerWidget puts a frame of `size` now at `current` within `available`.
    static QPoint centeredPosition(const QRect& available, const QSize& size,
                                   const QPoint& current, bool horizontal, bool vertical);
    QSharedPointer<BackMonitorDialog> getBackMonitorDialog() const { return backMonitorDialog; }
    QSharedPointer<WaitingLoungeDialog> getWaitingLoungeDialog() const { return waitingLoungeDialog; }
    // The dialogs the initialisation creates, for the callers that run without it.
    void createSessionDialogs();
    // Any thread: back to the state without a session; a non-empty reason becomes a tray notice.
    void clearSession(bool unused, QString* reason, bool beforeCreateOrJoin);
    void applyPermissionsToSessionSettings();
    void applySessionSettings();
    // Fills an empty display name with the logon name, else "User".
    void updateAccountScreenname();
    void setConferenceCallInfo(const QString& info);
    QString getConferenceCallInfo() const;
    // The key, password and screen name of the session in progress.
    void setCurrentSession(const QString& key, const QString& password, const QString& screenName);
    QString getCurrentSessionKey() const;
    QString getCurrentSessionPassword() const;
    QString getCurrentScreenName() const;
    // Test seam: the two role flags as a create or join leaves them.
    void setRoleFlagsForTests(bool presentingFlag, bool viewingFlag) {
        presenting = presentingFlag;
        viewing = viewingFlag;
    }
    bool isPresenting() const { return presenting.load(); }
    bool isViewing() const { return viewing.load(); }
    int getViewingDirection() const { return viewingDirection.load(); }
    int getPictureQuality() const { return pictureQuality.load(); }
    bool isPresenterAnnouncement() const { return presenterAnnouncement.load(); }
    // This participant created the session in progress / joined it.
    bool isSessionCreator() const { return sessionCreator.load(); }
    bool isJoined() const { return joined.load(); }

    // The web-service client's view of the controller.
    bool findConnection(QSharedPointer<ProxyInfo> configuration, const QString& url,
                        ConfigurationsPool::Walk& walk) override;
    void requestAccount(QString& user, QString& password) override;
    void onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int errorCode) override;
    QString accountInUse() override { return getAccountUserName(); }
    bool usesFreeAccount() override { return haveToUseFreeAccount(); }
    QString currentScreenName() override { return getScreenName(); }
    bool isMainWindowVisible() override;

public slots:
    // Any thread; fills the three buffers (domain only when given) by the credentials copy rule.
    void onAskProxyAuthenticationInfo(QString proxyHost, quint16 proxyPort,
                                      ProxyInfo::ProxyType proxyType, char* username,
                                      int maxUsernameSize, char* password, int maxPasswordSize,
                                      char* domain = nullptr, int maxDomainSize = 0);
    void onProxyAuthenticationFailed();
    void onSaveConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo);
    void onConnectionFailureDialog();
    void onProviderAuthentificationFailed();
    void onConnectionWasWorkingDuringLastRequestTimeout();
    void onServerUnreachable(quint64, quint64);
    // Event 61 on the GUI thread: asks the user for the waiting asker's proxy credentials.
    void onProxyAuthenticationRequired(quint64, quint64);
    // Applies the stored language; reached queued through setDefaultLanguage().
    void onSetDefaultLanguage();
    // Panel pages and hides, reached queued from any thread (veskpanels.cpp).
    void onSetPanelJoinStateConnecting();
    void onSetPanelJoinStateJoinSession();
    void onSetPanelStartSessionLoading();
    void onSetPanelStartSessionStarting();
    void onSetPanelStartStateSetPassword();
    void onSetPanelStartSessionInstantSessions();
    void onPanelJoinHide();
    void onPanelStartHide();
    void onPanelSchedulerHide();
    // After clearSession: the join and start pages, the voice panel, the pending dialogs.
    void onClearSessionPanels(bool beforeCreateOrJoin);
    void onGetTelcoListForWaitingLounge();
    void updateShowWaitingLounge();
    void onTogglePanel();
    // GUI thread: shows the start page's viewing-direction question for a create in waiting.
    void onStartSessionViewingDirectionSetAtSessionStart(QString sessionKey,
                                                         QString sessionPassword,
                                                         QString screenName);

signals:
    void updateAllowedPanels();
    void updateAudioWidgetData();
    void updateAudioChannelData();
    void audioSessionMaster(bool isAudioSessionMaster);
    void audioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    void telcoSessionRemoteStarted(bool isTelcoSessionRemoteStarted);
    void joinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    void joinAudioSessionFromFAQDialog();
    void audioMicrofoneMute();
    void audioMicrofoneUnmute();
    void audioMicrofoneBan();
    void audioParticipantUpdate(bool isAudioMaster);
    void soundDeviceListChanged();
    void audioMicrofoneCommand(int status);
    void audioMicrofoneUnmuted();
    void audioMicrofoneMuted();
    void audioMicrofoneBanned();
    void audioMicrofoneSpeaking();
    void audioMicrofoneNone();
    void audioForceExitForAll();
    void updateAudioOptions();
    void resetAudioCredentials();
    void onURIUpdate();
    void clearProxyBlacklists();
    void setDefaultLanguage();
    void setPanelStartSessionStarting();
    void setPanelStartStateSessionLoading();
    void setPanelJoinStateConnecting();
    void setPanelJoinStateJoinSession();
    void setPanelStartStateInstantSessions();
    void joinPanelHide();
    void startPanelHide();
    void updateActionButtons();
    void startSessionKey(QString sessionKey, QString sessionPassword, QString screenName,
                         bool strictKey = false);
    void startSessionFreeAccount();
    void startSessionViewingDirectionSetAtSessionStart(QString sessionKey, QString sessionPassword,
                                                       QString screenName);
    void joinSessionKey(QString sessionKey, QString sessionPassword, QString screenName);
    void clearSessionPanels(bool beforeCreateOrJoin);
    void clearParticipantsList();
    void connectionFailureDialog();

protected:
    // The event switch on the GUI thread: work handed over by other threads.
    void customEvent(QEvent* event) override;

private:
    // A start or join armed by the settings: when, which session, with what.
    struct AutoSessionParameters {
        int time = 0;
        QString key;
        QString password;
        QString screenName;
    };

    Vesk();
    void installConfigurationCallbacks();
    // Wakes every thread waiting for a credential answer or the failure dialog (at exit).
    void releaseWaiters();
    // The detection lock: true once this thread holds it, false when `waitMs` passed first
    // (a negative wait has no limit).
    bool lockDetection(int waitMs);
    void unlockDetection();
    void setSessionStateDefaults();
    // Runs the widget work on the GUI thread: at once there, queued from elsewhere.
    static void onGuiThread(std::function<void()> work);
    // Queues the work for the GUI thread, also from the GUI thread itself: it runs after the
    // events queued before it, as a queued call would.
    static void postToGuiThread(std::function<void()> work);
    // The GUI thread's turn at the next piece of work queued by postToGuiThread.
    Q_INVOKABLE void runGuiWork();
    // Tells the user a create could not go on.
    void createCannotGoOn(const char* why);

    QSharedPointer<FileReceive> fileReceive;
    QSharedPointer<FileSend> fileSend;
    RemoteControlInputEvent remoteControlInputEvent;
    QSharedPointer<WaitingLoungeDialog> waitingLoungeDialog;
    QString clientId;
    // Known before the communicators start, so an early update answer compares against it.
    QString versionText = QStringLiteral("5.3.0");
    QString buildDateString;
    QString sessionKey;
    QString sessionPassword;
    WelcomeInfo welcomeInfo;
    AutoSessionParameters autoCreateParameters;
    AutoSessionParameters autoJoinParameters;
    QString accountUserName;
    QString accountPassword;
    ColorManager colorManager;
    QColor curtainColor;
    QSharedPointer<DesktopMonitor> desktopMonitor;
    QSharedPointer<AccountRegistrationDialog> accountRegistrationDialog;
    // A child of the main window's central widget; goes with the main window.
    WaitingDialog* waitingDialog = nullptr;

    ConfigurationManager configurationManager;
    SessionSettings sessionSettings;
    ConfigurationPreferences configurationPreferences;
    BlinkingManager blinkingManager;
    ConfigurationProxySettings proxySettings{configurationManager};
    // Where the web-service client's replies go; outlives the client's thread.
    WebServiceReceivers webServiceReceivers{*this};
    CommThreadController commThreadController;
    // Destroyed in the reverse order: the curtain, the recorder and the viewer window first,
    // then the viewer's and the presenter's communicators, the session's last.
    SessionCommunicator sessionCommunicator;
    ProviderCommunicator providerCommunicator;
    ViewerCommunicator viewerCommunicator;
    ViewerDlg viewerDlg;
    SessionRecorder sessionRecorder;
    CurtainManager curtainManager;
    AeroManager aeroManager;
    TrayManager trayManager;
    QSharedPointer<BackMonitorDialog> backMonitorDialog;
    QSharedPointer<BalloonEventFilter> balloonEventFilter;
    StopperThread stopperThread;
    AutoUpdate autoUpdate;
    URIUpdate uriUpdate;

    // The interface languages.
    Array<TranslationData, int> translations;
    Array<TranslationData, int> customTranslations;
    QTranslator translator;
    QTranslator customTranslator;
    int currentLanguageIndex = -1;
    std::function<QLocale()> systemLocale = [] { return QLocale::system(); };
    QString languageRoot = QStringLiteral(":/languages/");

    // Session state of the controller.
    // Written by the session worker during a create, read on the GUI thread.
    std::atomic<int> pictureQuality{2};
    bool groupChatEnabled = true;
    std::atomic<bool> viewing{false};
    std::atomic<bool> presenting{false};
    std::atomic<bool> presenterAnnouncement{false};
    std::atomic<int> viewingDirection{0};
    std::atomic<bool> sessionCreator{false};
    std::atomic<bool> joined{false};
    mutable std::mutex sessionTextMutex;
    QString sessionScreenName;
    QString conferenceCallInfo;
    bool accountParked = false;
    QSharedPointer<PresenterSwitchProgressDialog> presenterSwitchProgressDialog;
    QSharedPointer<QDialog> becomePresenterRequestDialog;
    std::function<void(QWidget*, int)> alertTaskBarEntry;
    // Show new applications, hide desktop, taskbar and system, wallpaper, own windows.
    bool curtainFlags[5] = {true, true, true, true, true};
    bool curtainApplied = true;
    // Work handed to the GUI thread, under a lock of our own: Qt's queue only carries the wake-up,
    // so the hand-over is one a thread checker can follow.
    std::mutex guiWorkMutex;
    std::deque<std::function<void()>> guiWork;
    bool clearSessionPanelsConnected = false;
    std::atomic<bool> waitingForPresenter{false};
    std::atomic<bool> connectionFailureOnCancel{true};
    std::atomic<qint64> joinStartTime{0};
    bool updateCheckDone = false;
    bool hideAccountRegistration = false;
    std::atomic<bool> exiting{false};
    bool autoCreate = false;
    bool autoJoin = false;
    bool startedFromAddress = false;
    std::atomic<bool> startParameters{false};
    bool initialized = false;

    // The screen name and the account's display name.
    mutable std::mutex screenNameMutex;
    QString screenName;
    QString displayName;
    std::mutex reasonMutex;
    QString reason;
    std::atomic<bool> lastConnectionValid{false};

    // The account in use and one parked during a join; read by the web-service thread.
    mutable std::mutex accountMutex;
    QString parkedUserName;
    QString parkedPassword;

    // The one proxy credential question in flight and its answer.
    ProxyInfo proxyCredentials;
    std::mutex proxyCredentialsMutex;
    std::condition_variable proxyCredentialsCondition;
    bool credentialQuestionOpen = false;
    bool credentialAnswerReady = false;
    // One connection detection at a time; the thread running one may enter again.
    std::mutex connectionDetectionMutex;
    std::condition_variable connectionDetectionFree;
    Qt::HANDLE detectionOwner = nullptr;
    int detectionDepth = 0;
    // The connection-failure dialog, open or last closed.
    std::mutex failureDialogMutex;
    std::condition_variable failureDialogClosed;
    bool connectionFailureDialogShown = false;
    int connectionFailureDialogResult = 0;
};
