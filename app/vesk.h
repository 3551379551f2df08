#pragma once

#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "config/sessionsettings.h"
#include "app/aeromanager.h"
#include "app/stopperthread.h"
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

#include <QColor>
#include <QDate>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <atomic>
#include <mutex>

class AccountRegistrationDialog;
class BackMonitorDialog;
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
class Vesk : public QObject {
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
    QSharedPointer<CommThread> getCommThread() const { return commThread; }
    BlinkingManager& getBlinkingManager() { return blinkingManager; }
    // The one session of the process.
    SessionCommunicator& getSessionCommunicator() { return sessionCommunicator; }
    ProviderCommunicator& getProviderCommunicator() { return providerCommunicator; }
    ViewerCommunicator& getViewerCommunicator() { return viewerCommunicator; }
    ViewerDlg& getViewerDlg() { return viewerDlg; }
    TrayManager& getTrayManager() { return trayManager; }
    CurtainManager& getCurtainManager() { return curtainManager; }
    WaitingDialog* getWaitingDialog() const { return waitingDialog; }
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
    void checkForUpdate();

    // The quit request: the exit entries of the tray and the main window, and the termination
    // signals.
    void onMenuExit();
    bool isExiting() const { return exiting.load(); }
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

    // Version texts.
    QString getApplicationName() const;
    QString getVersionNumber() const { return versionText; }
    QString getVersion() const { return versionText; }
    QString getBuildVersion() const;
    // The reason of the last failure, stored on a network thread and taken on the GUI thread.
    void setReason(int code, const QString& serverText);
    QString popReason();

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
    void setSessionStateDefaults();

    QSharedPointer<FileReceive> fileReceive;
    QSharedPointer<FileSend> fileSend;
    RemoteControlInputEvent remoteControlInputEvent;
    QSharedPointer<WaitingLoungeDialog> waitingLoungeDialog;
    QString clientId;
    QString versionText;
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
    QSharedPointer<CommThread> commThread;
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

    // Session state of the controller.
    int pictureQuality = 2;
    bool groupChatEnabled = true;
    bool viewing = false;
    bool presenting = false;
    bool presenterAnnouncement = false;
    int viewingDirection = 0;
    bool accountParked = false;
    // Show new applications, hide desktop, taskbar and system, wallpaper, own windows.
    bool curtainFlags[5] = {true, true, true, true, true};
    bool curtainApplied = true;
    bool waitingForPresenter = false;
    bool connectionFailureOnCancel = true;
    int joinStartTime = 0;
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
};
