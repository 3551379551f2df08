#pragma once

#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "config/sessionsettings.h"
#include "app/controller/aeromanager.h"
#include "app/controller/configurationproxysettings.h"
#include "app/controller/stopperthread.h"
#include "app/controller/webservicereceivers.h"
#include "app/sessionevents/whiteboardimageslot.h"
#include "net/proxy/proxyinfo.h"
#include "presenter/colormanager.h"
#include "presenter/providercommunicator.h"
#include "presenter/remotecontrolinputevent.h"
#include "session/sessioncommunicator.h"
#include "session/sessionrecorder.h"
#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/session/sharedscreen/welcomeinfo.h"
#include "ui/shell/blinkingmanager.h"
#include "ui/shell/traymanager.h"
#include "ui/shell/waitingdialog.h"
#include "viewer/viewercommunicator.h"
#include "viewer/viewerdlg.h"
#include "webservice/commthread.h"
#include "webservice/autoupdate.h"
#include "webservice/commthreadcontroller.h"
#include "webservice/downloadmanager.h"
#include "runtime/array.h"

#include <QColor>
#include <qwindowdefs.h>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QDate>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

struct SettingsServices;
class AccountRegistrationDialog;
class ParticipantInfo;
class BackMonitorDialog;
class CustomEvent;
class PresenterSwitchProgressDialog;
class ParticipantInfo;
class QDialog;
class BalloonEventFilter;
class CommThread;
class DesktopMonitor;
class FileReceive;
class FileSend;
class WaitingDialog;
class WaitingLoungeDialog;
class VideoFrame;
class ParticipantInfo;
namespace platform { class InputInjector; }
struct AutoJoinInfoMap;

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
    WelcomeInfo& getWelcomeInfo() { return welcomeInfo; }
    // The session link is up: relaying, or leaving.
    bool isSessionLinkUp() const;
    WaitingDialog* getWaitingDialog() const { return waitingDialog; }
    BalloonEventFilter* getBalloonEventFilter() const { return balloonEventFilter.data(); }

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
    // The organizer's new session: the curtain's items from the profile, and the welcome screen
    // armed with the downloaded picture.
    void prepareCurtainAndWelcomeScreen();
    // Starts the update check unless one ran already; the settings page clears the flag first.
    void checkForUpdate();
    void clearUpdateCheckDone() { updateCheckDone = false; }
    bool isUpdateCheckDone() const { return updateCheckDone; }
    AutoUpdate& getAutoUpdate() { return autoUpdate; }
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
    // What the controller renews itself on a language change, beside the widgets that set their
    // texts again on their own: the curtain and the tray menu.
    void retranslateOwnParts();
    // The stored language's index, storing the system language's first when needed.
    int getLanguageIndexFromConfig();
    // The operating system's language, else the first English entry, else -1.
    int getLanguageIndex();
    int getCurrentLanguageIndex();
    // The toolkit's own translation of a language code of the tables (its buttons and choosers),
    // as the system keeps it; empty when the system has none for that language.
    static QString toolkitTranslationFile(const QString& code);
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

    // Start parameters and addresses (veskautojoin.cpp).
    // An address handed over by the desktop: stored, and started or joined at once when no
    // session runs.
    void loadURL(const QUrl& url);
    // Arms the controller with the first of the four sources that holds a valid session id: the
    // parameters file, an address argument, the command line, the program's file name.
    void checkForAutoJoin();
    // The same over the given folder of the parameters file, arguments and program path.
    void checkForAutoJoinFrom(const QString& parametersFolder, const QStringList& arguments,
                              const QString& programPath);
    // Whether the settings arm an automatic create or join (a time above 0), keeping the time.
    bool autoCreateSession();
    bool autoJoinSession();
    int getAutoCreateSessionTime() const { return autoCreateParameters.time; }
    int getAutoJoinSessionTime() const { return autoJoinParameters.time; }
    // A host name, or a dotted address of four parts of 0 to 255.
    static bool isPlausibleIPv4(const QString& text);
    bool isAutoCreateArmed() const { return autoCreate; }
    bool isAutoJoinArmed() const { return autoJoin; }
    bool isStartedFromAddress() const { return startedFromAddress; }
    DownloadManager& getDownloadManager() { return downloadManager; }
    // The waiting lounge, null before the initialisation made it.
    // Makes the sign-up dialog, hidden (initialisation does).
    void createAccountRegistrationDialog();
    // The sign-up dialog, made at initialisation; null before.
    QSharedPointer<AccountRegistrationDialog> getAccountRegistrationDialog() const {
        return accountRegistrationDialog;
    }
    QSharedPointer<WaitingLoungeDialog> getWaitingLoungeDialog() const { return waitingLoungeDialog; }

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

    // Session control (veskcontrol.cpp); GUI thread unless said otherwise.
    // Locks an unlocked session and unlocks a locked one; the session toolbar follows.
    void lockSession();
    void onSessionStatusReceived(bool locked);
    // Pauses the shared screen or resumes it; viewers see the pointer where the pause began.
    void pauseSession();
    // Any thread (the presenter's screen thread): a pause answer went to a viewer; the previews
    // get the pause cover on the GUI thread.
    void onPauseResponseSent();
    // Asks the participant to take the presenter role; an unknown id sends nothing.
    void switchPresenter(int participantId);
    void cancelSwitchPresenter();
    // The asked participant can only view: tells the user and forgets the candidate.
    void onSwitchPresenterNotSupported(quint64, quint64);
    void sendSwitchOrganizer(int participantId);
    void startRemoteControl(int participantId);
    void startRemoteControl(QSharedPointer<ParticipantInfo> participant);
    void denyRemoteControl(int viewerId);
    BackMonitorDialog* getBackMonitorDialog() const { return backMonitorDialog.data(); }

    // Recording (veskrecording.cpp); GUI thread unless said otherwise.
    SessionRecorder& getSessionRecorder() { return sessionRecorder; }
    // Into `folder`, else the recorder's folder, else one the user picks; the other participants
    // are told once the recorder has started.
    void startRecorder(const QString& folder);
    void stopRecorder();
    void doRecording();
    // The tray's Recording entry: stops a running recording, else starts at once into the
    // configured recorder folder (never asking for one).
    void toggleRecordingFromTray();
    // Whether the recorder is recording (started, recording or resumed).
    bool isRecording();
    void sendRecordingStartedNotificationToAll();
    void notifyNewcomerThatRecordingIsInProgress(int id);
    bool isRecordingAnnounced() const { return recordingAnnounced.load(); }
    // Session thread: the notices 87 and 88 of another participant; shown on the GUI thread.
    void onRecordingStartedNotification(int senderId, const unsigned char* data, int length);
    void onRecordingInProgressNotification(int senderId, const unsigned char* data, int length);

    // Chat (veskchat.cpp); GUI thread.
    // A received chat text split into its parts; false when it does not have the sender's layout
    // (then `message` is the whole text and the others are empty).
    static bool splitChatText(const QString& text, QString& colour, QString& header,
                              QString& message);
    void onChatText(QString text, int);
    // Tells the participants but `except`.
    void setGroupChatStatus(bool allowed, int except = 0);
    void setGroupChatMenuStatus(bool allowed, bool userCanChange);
    void onGroupChat(bool allowed);
    void clearChatHistory();
    bool isGroupChatEnabled() const { return groupChatEnabled; }
    // The presenter's session settings were received and confirmed in this session.
    bool isSettingsConfirmed() const { return settingsConfirmed.load(); }
    // The controller's side of the in-session panels: their state and operations.
    void installSessionPanelServices();
    // The real file managers go into the session communicator, with the rule of which offers
    // reach the user; before the session thread starts.
    void installFileManagers();
    void installFileTransferServices();
    // Whether an offer from that participant goes on to the views: a session runs and the sender
    // is a listed participant holding the right. Any thread; the views apply the features.
    bool acceptsFileOfferFrom(int sender);
    // Gives the tray its hooks into the controller (vesktray.cpp).
    void installTrayHooks();

    // The user's screen name for joining and renaming.
    QString getScreenName() const;
    void setScreenName(const QString& name);
    QString getDisplayName() const;
    void setDisplayName(const QString& name);
    // Whether the last working connection configuration may be used again untested.
    bool isLastConnectionValid() const { return lastConnectionValid.load(); }
    void setLastConnectionValid(bool valid) { lastConnectionValid.store(valid); }

    // Makes the toolbar button of the panel with that id blink for ms (or stop); an absent panel
    // is ignored.
    void startPanelBtnBlink(int panelId, int ms = 10000);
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
    // The user acted (a start or join, new proxy settings, OK in the failure dialog): a declined
    // proxy credential question may be asked again.
    void forgetDeclinedProxyQuestion();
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

    // The start and join requests to the session worker, and the create's own queued slot.
    void connectSessionWorker();
    // The signal connections of the initialisation's own: the queued panel and session-state
    // slots, the session worker's requests and the blocking connection-failure question. Each is
    // made once, however often this runs.
    void connectInitialisationSignals();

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
    // The exit's leave, on the exit thread before the threads stop: a plain leave (no organizer's
    // question), written by the session thread, its confirmation awaited at most `limitMs`, so
    // the server and the others see the leave at once. Nothing when no session is under way.
    void leaveSessionForExit(int limitMs = 1000);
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
    // Centres the widget on the primary screen's available area, on either axis or both.
    static void centerWidget(QWidget* widget, bool horizontal, bool vertical);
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
    bool isPresenting() const { return presenting.load(); }
    // Test seam: the presenting and viewing flags a create or join would set.
    void setSessionRoleForTests(bool isPresenting, bool isViewing) {
        presenting = isPresenting;
        viewing = isViewing;
    }
    bool isViewing() const { return viewing.load(); }
    int getViewingDirection() const { return viewingDirection.load(); }
    int getPictureQuality() const { return pictureQuality.load(); }
    bool isPresenterAnnouncement() const { return presenterAnnouncement.load(); }
    // This participant created the session in progress / joined it.
    bool isSessionCreator() const { return sessionCreator.load(); }
    bool isJoined() const { return joined.load(); }
    // Whether the presenter's in-session settings should reload their tabs: set at start, when a
    // session is created or ends and when this participant becomes presenter. The answer clears it.
    bool takeSessionSettingsReload() { return sessionSettingsReload.exchange(false); }
    void requestSessionSettingsReload() { sessionSettingsReload = true; }

    // Participant identity, colours and statuses (veskparticipants.cpp). GUI thread.
    ColorManager& getColorManager() { return colorManager; }
    // Makes sure the own entry is listed, with its roles and colour.
    void createAndSetUserInfo();
    // Participant `id`'s colour to every listed participant but the organizer, and to `id`
    // itself only with `includeSubject`.
    void sendParticipantColorToAll(int id, const QColor& color, bool includeSubject);
    void sendParticipantColor(int recipient, int id, const QColor& color);
    // The local user picked a colour for participant `id` (already stored in the colours).
    void updateParticipantColor(const QColor& color, int id);
    void sendColorToOrganizer(const QColor& color);
    QColor getNewViewerDefaultColor(int id);
    // The organizer's handling of a colour request (event 128): the seven bytes of the copy.
    void onNewParticipantColor(quint64 payload, quint64 length);
    void sendEmotionStatusToSelectedParticipant(int recipient, int id, int status, bool change);
    void sendAudioStatusToSelectedParticipant(int recipient, int id, int status, bool change);
    void sendRenameToSelectedParticipant(int recipient, int id, QString name, bool change);
    void sendRemoteStatusToSelectedParticipant(int recipient, int id, bool start);
    // A received status text without its change flag ("id;status"), from `senderId`: applied
    // only when the id it names is its sender's. True when the list was changed.
    bool updateEmotionStatusInParticipantsList(const QString& text, int senderId);
    bool updateAudioStatusInParticipantsList(const QString& text, int senderId);
    // A received rename text ("id,flag,name") from `senderId`: applied when the id is the
    // sender's or the sender is the organizer. Renames the entry, the chat, file-transfer and
    // whiteboard entries and, for the own id, the current screen name. True when applied, with
    // the change flag in `change`.
    bool applyParticipantRename(const QString& text, int senderId, bool& change);
    void renameInChatParticipantsList(int id, QString name);
    void renameInFileTransferParticipantsList(QString oldName, QString newName);
    void renameInWhiteboardParticipantsList(QSharedPointer<ParticipantInfo> participant);
    void renameDisplayName(QString oldName, QString newName);

    // Session settings to and from the organizer (vesksettingsexchange.cpp).
    // The session thread's receipt of 21 or 22 from `senderId`: only the organizer's are taken.
    // 21 is parsed, loaded, applied and confirmed here; 22 is loaded and applied on the GUI
    // thread and confirmed after its load. Settings that do not parse are not confirmed.
    void onSessionSettingsReceived(int senderId, unsigned char code, const unsigned char* data,
                                   int length);
    void onConfirmSessionSettings(int senderId, const unsigned char* data, int length);
    void confirmSessionSettingsReceived();
    void applySessionSettingsForViewer();
    bool isSessionSettingsTimerActive() const;
    int sessionSettingsTimerRemainingMs() const;
    // Test seam: the first and the following resend intervals (6,000 and 60,000 ms).
    void setSessionSettingsIntervalsForTests(int firstMs, int nextMs);
    int firstSessionSettingsInterval() const { return settingsFirstIntervalMs; }
    bool isAccountRegistrationHidden() const { return hideAccountRegistration.load(); }
    bool isCurtainFlagSet(int index) const;

    // Module-message receivers (veskreceivers.cpp): session thread; each posts its event to
    // the controller and returns.
    void onAskForRemoteControl(int senderId, const unsigned char* data, int length);
    void onRemoteControlSetIcon(int senderId, const unsigned char* data, int length);
    void onCallInfo(int senderId, const unsigned char* data, int length);
    void onRemoteKeyboardCombinations(int senderId, const unsigned char* data, int length);
    void onWhiteboardEnabledModuleMessage(int senderId, const unsigned char* data, int length);
    void onWhiteboardDisabledModuleMessage(int senderId, const unsigned char* data, int length);
    void onWhiteboardGObjectSend(int senderId, const unsigned char* data, int length);
    void onWhiteboardPointerNewSend(int senderId, const unsigned char* data, int length);
    // Their handlers (veskwhiteboard.cpp), GUI thread: the presenter let this viewer draw, or
    // withdrew it; a drawing and a new pointer for this presenter's overlay.
    void onWhiteboardEnabled();
    void onWhiteboardDisabled();
    void onWhiteboardGObject(const CustomEvent& event);
    void onWhiteboardPointerNew();
    // The viewer's permission to show the whiteboard goes (the session or the role changed).
    void clearWhiteboardShowFlag();
    // The whiteboard's participants menu is rebuilt from the session's participants.
    void createWhiteboardParticipantList();
    void onParticipantColorSend(int senderId, const unsigned char* data, int length);
    void onCompanyLogoReceived(int senderId, const unsigned char* data, int length);
    void onNewParticipantColorSend(int senderId, const unsigned char* data, int length);
    // GUI thread: plays key combination `number` (event 116); numbers other than 1 to 3 play
    // nothing.
    void playRemoteKeyboardCombination(qint64 number);
    void doRemoteKeyboardAltEsc();
    void doRemoteKeyboardWinE();
    void doRemoteKeyboardCtrlShiftEsc();
    void doRemoteKeyboardCtrlAltDel() {}
    void doRemoteKeyboardAltF4() {}
    // Test seam: the controller's own key player (the desktop's by default).
    void setRemoteKeyboardInjectorForTests(std::unique_ptr<platform::InputInjector> injector);
    void sendCompanyLogo(int recipient);
    // Any thread: posts a `CustomEvent` with the code and the two values to the controller; its
    // handler runs on the GUI thread.
    void postEvent(int code, quint64 first, quint64 second);

    // The voice and telephone conference's module messages from `senderId` (veskvoice.cpp): the
    // receivers of 81, 82, 83, 90 and 92 run on the GUI thread with the event's payload copy;
    // the confirmations 91 and 93 on the thread that delivers module messages.
    void onAudioCommandReceived(int senderId, const unsigned char* data, int length);
    void onAudioRemoteQueryReceived(int senderId, const unsigned char* data, int length);
    void onAudioRemoteResponseReceived(int senderId, const unsigned char* data, int length);
    void onTelcoStartedReceived(int senderId, const unsigned char* data, int length);
    void onTelcoEndedReceived(int senderId, const unsigned char* data, int length);
    void onTelcoStartedConfirmed(int senderId, const unsigned char* data, int length);
    void onTelcoEndedConfirmed(int senderId, const unsigned char* data, int length);

    // In-session events: the routing of module messages (moduledispatch.cpp) posts them, the
    // handlers run on the GUI thread (veskinsessionevents.cpp, veskremotecontrol.cpp,
    // veskhandover.cpp).
    // Any thread: posts event `code` with a copy of the payload and its sender.
    void postPayloadEvent(int code, const unsigned char* data, int length, int senderId);
    // Session thread, presenting: tells the asker whether group chat is allowed (62 or 63).
    void onCheckGroupChatStatus(int senderId, const unsigned char* data, int length);
    // A received mood (65) or audio status (80) text, or a rename (66), applied and shown.
    void onEmotionStatusReceived(int senderId, const QString& text);
    void onAudioStatusReceived(int senderId, const QString& text);
    void onParticipantRenamedReceived(int senderId, const QString& text);
    // Event 114: who holds remote control now, from the presenter's "id;start;m" or "id;stop;m".
    void onRemoteControl(int senderId, const QString& text);
    // Event 106: the address the presenter pushed.
    void onUrlPush(int senderId, const QString& address);
    // Event 29: received session settings were loaded; what depends on them follows.
    void onChangeSessionSettingsLoaded();
    // Event 117: a preview picture for the application selection; the image is taken over.
    void onApplicationSelectionPixmap(quint64 image, quint64);
    // Event 122: a participant's colour from the organizer.
    void onParticipantColor(const unsigned char* data, int length);
    // Event 123: the organizer's company logo, shown in its panel.
    void onCompanyLogo(const unsigned char* data, int length);
    // Remote control (veskremotecontrol.cpp). Event 31: a viewer asks; the user answers.
    void onAskGiveRemoteControl(quint64 participantId, quint64);
    // Event 30: the viewer or the hot key ended remote control.
    void onRemoteControlEnded();
    // The presenter refused this viewer remote control.
    void onRemoteControlRefused();
    QSharedPointer<QDialog> getRemoteControlRequestDialog() const { return remoteControlRequest; }
    // The open remote-control question (if any) ends unanswered and its asker is refused.
    void refuseOpenRemoteControlQuestion();
    // The presenter hand-over (veskhandover.cpp), GUI thread.
    void onRequestBecomePresenter(int askerId, const QString& askerName, bool remoteControl);
    void onCancelBecomePresenterRequest();
    void onBecomePresenterAccepted();
    void onBecomePresenterRefused(int code);
    void onStopPresenterConfirmed();
    void onStartPresenter();
    void onStartPresenterConfirmed();
    void onStartPresenterFailed();
    // The server asks this client to stop presenting: another participant takes the role.
    void onStopPresenterRequested();
    // How long a hand-over may wait for its next step before each side gives it up.
    void setHandOverLimitForTests(int ms) { handOverLimitMs = ms; }
    // The time limit of the latest hand-over reached now, as its timer would reach it.
    void reachHandOverLimitForTests() { onHandOverLimit(handOverRound); }
    // The participant whose request this client accepted, while it waits for the server's start.
    int getBecomingPresenterFor() const { return becomingPresenterFor.load(); }
    // The participant who gets remote control once this client presents (0: none).
    int getRemoteControlAfterSwitch() const { return remoteControlAfterSwitch.load(); }
    bool isSwitchPresenterPending() const { return switchPresenterPending.load(); }
    // Test seam: the creator flag a create or join leaves.
    void setSessionCreatorForTests(bool creator) { sessionCreator = creator; }

    // Voice and telephone conference control (veskvoice.cpp, veskvoicetelco.cpp); GUI thread
    // unless said otherwise.
    // Sets the voice client up and wires its signals; true on success. Called while the voice
    // client is not initialised.
    bool initializeAudioClientLib();
    // Wires the controller to the voice panel and the session information panel; a second call
    // adds nothing.
    void initializeAudioClientUI();
    // Tells the panels whether this participant (the presenter) is the voice-session master.
    void initializeAudioMasterRole();
    // At a change of the presenter role: the voice panel's page on screen, the join page or the
    // tools of a running call, follows the new role (the master's tools go with the role).
    void announceVoiceRole();
    // Forgets the voice credentials (server, password, port, client maximum) / the telephone
    // conference's starter and the voice panel's telephone state.
    void resetCredentialsAudio();
    void resetCredentialsTelco();
    // The voice credentials of the last reply to request 50.
    void setAudioCredentials(const QString& address, const QString& password, int port,
                             int maximum);
    QString getAudioServerAddress() const;
    QString getAudioServerPassword() const;
    int getAudioServerPort() const;
    int getAudioMaxClients() const;
    // The voice help dialog while it is open; the remote-started updates wait while it exists.
    void setAudioHelpDialog(QSharedPointer<QDialog> dialog) { audioHelpDialog = std::move(dialog); }
    QSharedPointer<QDialog> getAudioHelpDialog() const { return audioHelpDialog; }
    // Closes the voice help dialog (rejected), when one is open.
    void rejectAudioFAQDialog();
    // The voice lock: join, leave and end hold it. On the GUI thread it is never waited for:
    // while it is held, `retry` is kept and queued on the GUI thread when the holder releases
    // it, and false comes back. Other threads wait for it. True when taken.
    bool takeVoiceLock(std::function<void()> retry);
    void releaseVoiceLock();
    bool isVoiceLockHeld() const { return voiceLockOwner.load() != nullptr; }
    // The audio messages 81 ("%1;%2;%3"), 82 and 83 ("%1;%2"), booleans as 0 or 1.
    void sendAudioCommandToSelectedParticipant(int recipient, int id, int command, bool change);
    void sendAudioRemoteQueryToSelectedParticipant(int recipient, int id, bool flag);
    void sendAudioRemoteResponseToSelectedParticipant(int recipient, int id, bool started);
    // The participant whose telephone-conference notice came last; -1 for none. Any thread.
    int getTelcoStarterId() const { return telcoStarterId.load(); }
    bool isTelcoStartedTimerActive() const;
    bool isTelcoEndedTimerActive() const;
    // Test seam: the resend interval (5,000 ms) and the delay before a received notice shows the
    // voice panel (11,000 ms).
    void setTelcoIntervalsForTests(int resendMs, int panelDelayMs);
    // Once a session is created or joined: the first requests for the voice and telephone
    // credentials (retry count 0).
    void askConferenceCredentials();

public slots:
    void onaudioSessionMaster();
    // Leave or end the voice conference; see takeVoiceLock for the lock.
    void onAudioSessionLeave();
    void onAudioSessionEnd();
    void onGetAudioInitInfo(int retries);
    void onGetTelcoList(int retries);
    void onAudioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    void onTimerAudioSessionRemoteStartedTrue();
    void onTimerAudioSessionRemoteStartedFalse();
    void onAudioParticipantUpdate(bool isAudioMaster);
    void onAudioMicrofoneCommand(int status);
    void onUpdateAudioOptions();
    void onTelcoStartedResend();
    void onTelcoEndedResend();
    void startTelcoTimer();
    void closeTelcoTimer();
    void showTelcoStartedCalledByTimer();
    // This participant starts the telephone conference / closes its information for everybody.
    void onTelcoSessionInvite();
    void onTelcoSessionEnd();

    // The voice connection (veskvoiceconnection.cpp). The join asked by the voice panel: one at a
    // time, none while connected; a failure shows the help dialog once the voice lock is free.
    void onAudioSessionJoin(QString audioServerAddress, QString audioServerPassword,
                            int audioPortNumber, int audioMaxAllowedParticipants);
    void onTimerAudioSessionJoin();
    void onTimerAudioSessionJoinFromFAQDialog();
    // The voice client's connection states, events and voice blocks. The voice-block slots run on
    // the voice library's threads; the others on the GUI thread.
    void onAUDIOServerDisconnected();
    void onAUDIOServerConnecting();
    void onAUDIOServerConnected();
    void onAUDIOServerConnectionEstablishing();
    void onAUDIOServerConnectionEstablished();
    void onAUDIOClientNewChannelEvent(QString channelName, QString channelParentName);
    void onAUDIOClientNewChannelCreatedEvent(QString channelName, QString channelParentName,
                                             QString invokerName);
    void onAUDIOClientDelChannelEvent(QString channelName, QString invokerName);
    void onAUDIOClientChannelMoveEvent(QString channelName, QString newChannelParentName,
                                       QString invokerName);
    void onAUDIOClientMoveEvent(QString clientName, QString oldChannelName, QString newChannelName,
                                bool localClient);
    void onAUDIOClientMoveMovedEvent(QString clientName, QString oldChannelName,
                                     QString newChannelName, QString moverName, QString moveMessage,
                                     bool localClient);
    void onAUDIOClientKickFromChannelEvent(QString clientName, QString oldChannelName,
                                           QString newChannelName, QString moverName,
                                           QString moveMessage, bool localClient);
    void onAUDIOClientKickFromServerEvent(QString clientName, QString oldChannelName,
                                          QString newChannelName, QString moverName,
                                          QString moveMessage, bool localClient);
    void onAUDIOClientServerStopEvent(QString shutdownMessage);
    void onAUDIOClientTalkStatusChangeEvent(QString clientName, bool talking, int isReceivedWhisper,
                                            bool localClient);
    void onAUDIOClientUpdateChannelEvent(bool localChannel);
    void onAUDIOClientUpdateChannelEditedEvent(bool localChannel);
    void onAUDIOClientSoundDeviceListChangedEvent(int playOrCap);
    void onAUDIOClientEditCapturedVoiceDataEvent(QSharedPointer<QByteArray> AudioBufferCap,
                                                 int size, int channels);
    void onAUDIOClientEditMixedPlaybackVoiceDataEvent(QSharedPointer<QByteArray> AudioBufferSpk,
                                                      int size, int channels);
    // Microphone states from the voice panel to the session information panel, and commands back.
    void onAudioMicrofoneUnmuted();
    void onAudioMicrofoneMuted();
    void onAudioMicrofoneBanned();
    void onAudioMicrofoneSpeaking();
    void onAudioMicrofoneNone();
    void onAudioMicrofoneMute();
    void onAudioMicrofoneUnmute();
    void onAudioMicrofoneBan();
    void onAudioForceExitForAll();
    void onJoinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    // The participant list changed while a telephone conference may run.
    void onUpdateTelcoSessionForNewcomers();
    // Asks the voice master whether its voice conference runs (82).
    void onAudioSessionRemoteQuery();
    void onGetTelcoListOffline(int retries);

public:
    // The plain voice-server password when `received` is the MD5 digest of the configured one,
    // else empty.
    QString CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(QString received);
    // A link to the service's web site on the user's desktop.
    void generateUrlOnDesktop();
    // The main window's X window id; 0 while there is no main window (none is made).
    WId getMainWindowHandle();
    // Test seam: the wait before the channel is joined (100 ms) and before "Try again" joins again
    // (2,000 ms).
    void setAudioDelaysForTests(int joinChannelMs, int retryMs);

public:
    // GUI thread: what the presenter's threads handed over through the presenter listener (a
    // viewer's click to show, a click pointer to hide) goes back to the presenter communicator.
    void onProviderGUIEvent(int code, QSharedPointer<QObject> data);
    void filterScreen(VideoFrame* frame, Array<QRect, int>& rects);
    // The whiteboard drawing, handed between the GUI thread and the capture thread.
    void setWhiteboardImage(const QImage& image);
    void getWhiteboardImage(QImage& image);
    // Screen `screen`'s top-left relative to the desktop's top-left (the bounding rectangle of
    // every screen); false (offset 0, 0) for no such screen.
    bool calcWhiteboardCoordsOffset(int screen, QPoint& offset);
    // The presenter's frame filter (screenfilter.cpp) places the drawing by the capture; the
    // presenter's settings set the picture quality it reduces the colours to.
    DesktopMonitor* getDesktopMonitor() const { return desktopMonitor.data(); }
    void setPictureQuality(int quality) { pictureQuality = quality; }
    // What the in-session settings pages need of the controller (vesksettingsviews.cpp).
    void addInSessionSettingsServices(SettingsServices& services);

    // The session's life cycle on the GUI thread (vesksessionevents.cpp, veskparties.cpp).
    // Any thread: posts an event made by the listeners to the controller.
    void postCustomEvent(CustomEvent* event);
    // Told of each event of the life cycle before its handler runs (GUI thread); for the tests
    // and the driver's account of what happened.
    void setSessionEventObserver(std::function<void(const CustomEvent&)> observer);
    // Asks the session server to take a participant out of the session (32); the tray follows.
    void disconnectViewer(int id);
    void onSessionCreated(const QString& key, int maxSessionTime, int maxSessionIdleTime);
    void onSessionCreateFailed(quint64, quint64);
    void onUnableToCommunicate(quint64, quint64);
    void onViewerJoinSuccess(quint64, quint64);
    void onViewerJoinFailed(quint64, quint64);
    void onJoinCancelled(quint64, quint64);
    void onCancelJoinSession(quint64, quint64);
    void onCancelCreateSession(quint64, quint64);
    // The session waits for its organizer; `sessionXml` is the lookup's session element.
    void onWaitingOrganizer(const QByteArray& sessionXml);
    void onFirstScreenReceived(quint64, quint64);
    void onPresenterInfo(int id, bool flag);
    void onOrganizerInfo(int id, bool flag);
    void onBecomeOrganizer(quint64, quint64);
    // A participant's join notice with the record the listener built; the organizer then tells
    // the newcomer what it has to know (onViewerJoined).
    void onPartyJoined(QSharedPointer<ParticipantInfo> record, bool flag);
    void onViewerJoined(QSharedPointer<ParticipantInfo> newcomer, bool isNew);
    void onPartyLeft(QSharedPointer<ParticipantInfo> record, bool flag);
    // Ends the remote control that went with a participant who left (its giver, the presenter,
    // or its holder) on this program as a stop would: marks, tray, keyboard panel, and this
    // program's own grant or hold.
    void endRemoteControlOfGone(int goneId, bool presenterGone, bool holderGone);
    // This program's own control of the presenter's screen ends: no input goes out, none waits.
    void endViewerRemoteControl();
    // Whether a 68's sender presents now as this program knows it: itself while presenting, else
    // the list's presenter, as the notices handled so far marked it.
    bool fromCurrentPresenter(int senderId) const;
    // The participant the list marks as holding remote control (0: nobody).
    int remoteControlHolder() const;
    // The one place that decides who holds remote control in this program (0: nobody), for
    // every path: the presenter's word (68, with its platform), the presenter notice, the tray's
    // grant and stop, a holder or presenter leaving, the session's end. The list is written,
    // then the views repeat it: rows, Control row and mark, buttons, tray, keyboard panel.
    void setRemoteControlHolder(int holder, const QString* platform = nullptr);
    void onPartyDisconnected(QSharedPointer<ParticipantInfo> record, bool flag);
    void onPartyReconnected(QSharedPointer<ParticipantInfo> record, bool flag);
    void onConnectionLost(quint64, quint64);
    void onSessionReconnected(quint64, quint64);
    void onSessionReconnectFailed(quint64, quint64);
    void onDisconnectedByPresenter(quint64, quint64);
    void onSessionLeft(quint64, quint64);
    void onSessionEnded(quint64, quint64);
    void onSessionExpireInfo(int type, int seconds);
    void onPasswordProtectedSession(quint64, quint64);
    void onAutoJoinSession(quint64, quint64);
    // The user closes the viewer window: the organizer is asked how to leave, anyone else leaves.
    void onConfirmCloseViewer(quint64, quint64);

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
    // True (and logged) while a declined credential question is not to be asked again.
    bool proxyQuestionStillDeclined();
    // Organizer only: every listed participant's colour to one receiver.
    void onResendColourSettings(int ReceiverId);
    // Empties the participant views and the tray's switch-presenter menu.
    void onClearParticipantsList();
    void startSessionSettingsTimer(int millis);
    void onResendSessionSettings();
    // Offers files chosen by the user to the presenter; Alt+F4 through the remote keyboard.
    void onSendFileToPresenter();
    void onSendAltF4();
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
    // The tray's requests to the session worker (vesktray.cpp).
    void connectTrayToSessionWorker();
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
    // Takes the record's session id, password and screen name as the ones to start with.
    void armStartParameters(const AutoJoinInfoMap& record);
    // A session address or id the user gave that holds no valid session: one log line and one
    // tray notice; nothing else changes.
    void reportUnreadableStart(const QString& logLine);
    // A create asked for by an address goes on only when the user says yes.
    bool confirmCreateFromAddress(const QString& key);
    // The download manager's hooks into the web-service queue, the lounge and the logo panel.
    void installDownloadCallbacks();

    // Sends `bytes` as one module message.
    void sendModule(unsigned char code, int recipient, const QByteArray& bytes);
    // Posts a receiver's event to the controller.
    void postToController(QEvent* event);
    // The event switch's two halves: the session's life cycle (vesksessionevents.cpp) and what
    // happens inside a session (veskinsessionevents.cpp); each says whether it took the code.
    bool handleSessionEvent(const CustomEvent& event);
    bool handleInSessionEvent(const CustomEvent& event);
    void playKeys(const std::initializer_list<std::pair<unsigned long, bool>>& first,
                  const std::initializer_list<std::pair<unsigned long, bool>>& second);
    void loadAndApplySessionSettings(const XMLItem& item);

    QSharedPointer<FileReceive> fileReceive;
    QSharedPointer<FileSend> fileSend;
    // Plays the viewers' key combinations; one key at a time, each handed to the desktop at once.
    std::unique_ptr<RemoteControlInputEvent> remoteControlInputEvent =
        std::make_unique<RemoteControlInputEvent>(nullptr,
                                                  RemoteControlInputEvent::Flushing::AfterEachKey);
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
    // Owned by the main window, which may go first at exit while a create or join still holds
    // the busy guard on the worker.
    QPointer<WaitingDialog> waitingDialog;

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

    // The organizer's resend of the session settings, and its two intervals.
    QTimer* sessionSettingsTimer = nullptr;
    int settingsFirstIntervalMs = 6000;
    int settingsNextIntervalMs = 60000;
    // The voice and telephone conference (veskvoice.cpp, veskvoicetelco.cpp).
    void setUpTelcoTimers();
    // Steps 2 to 8 of leaving (end: ending) the voice conference, under the voice lock.
    void exitAudioSession(bool end);
    // The remote-started and action-button signals, unless the voice help dialog is open.
    void relayAudioSessionRemoteStarted(bool started);
    std::mutex voiceMutex;
    // The waiters of the voice lock, and its holder; taken before voiceMutex is tried.
    std::mutex voiceWaitersMutex;
    std::vector<std::function<void()>> voiceWaiters;
    std::atomic<Qt::HANDLE> voiceLockOwner{nullptr};
    QSharedPointer<QDialog> audioHelpDialog;
    mutable std::mutex audioCredentialsMutex;
    QString audioServerAddress;
    QString audioServerPassword;
    int audioServerPort = 0;
    int audioMaxClients = 0;
    std::atomic<int> telcoStarterId{-1};
    // The voice connection (veskvoiceconnection.cpp).
    bool joinAudioServer(const QString& address, const QString& password, int port, int maximum);
    void showAudioHelpDialog();
    void joinAudioChannel(const QString& channel);
    // Closes the sound devices this program opened for the voice conference and has not closed
    // since, whatever the voice panel shows; `who` names the caller in the close errors.
    void closeAudioDevices(const char* who);
    // True when the voice credentials are gone: this participant left or ended the connection a
    // late status report speaks of.
    bool audioConnectionLeft() const;
    // Ends, with the quit it owes, a connection this participant left before it was up: the
    // leave found nothing the library could stop, and the library went on with the log-in.
    void endAudioConnectionLeftEarly();
    void endAudioSessionWhenKicked(bool localClient);
    QString storedAudioDevice(const QString& key);
    int audioChannelMaximum = 0;
    // Counts connections established and lost: a delayed channel join belongs to one connection.
    int audioConnection = 0;
    // Voice connections started: the end a connection reports is stamped with the count as it is
    // emitted, so that one reaching the GUI thread after the next connection was started there is
    // known as the replaced connection's, also while the new one is still being made.
    std::atomic<unsigned> audioConnectionsStarted{0};
    int audioChannelJoinDelayMs = 100;
    // The channel this client created and is to join once the server tells of it; empty when
    // no join waits for a creation.
    QString audioChannelAwaited;
    // The devices opened for the voice conference, here or by the VoIP tools, and not closed
    // since (GUI thread).
    bool audioPlaybackOpen = false;
    bool audioCaptureOpen = false;
    // The quit message ("Leaving" or "Ending") of a leave or end that came while the connection
    // was still being made; empty when no connection owes one (GUI thread).
    QString audioQuitOwed;
    int audioRetryDelayMs = 2000;
    QTimer* telcoStartedTimer = nullptr;
    QTimer* telcoEndedTimer = nullptr;
    int telcoResendIntervalMs = 5000;
    int telcoPanelDelayMs = 11000;
    // The session settings are loaded on the session thread and read by the GUI thread.
    mutable std::mutex sessionSettingsMutex;
    // The whiteboard drawing between the GUI thread and the capture thread.
    WhiteboardImageSlot whiteboardImage;

    // The interface languages.
    Array<TranslationData, int> translations;
    Array<TranslationData, int> customTranslations;
    QTranslator toolkitTranslator;
    QTranslator translator;
    QTranslator customTranslator;
    int currentLanguageIndex = -1;
    std::function<QLocale()> systemLocale = [] { return QLocale::system(); };
    QString languageRoot = QStringLiteral(":/languages/");

    // Session state of the controller.
    // Written by the session worker during a create, read on the GUI thread.
    std::atomic<int> pictureQuality{2};
    // Read on the session thread when a viewer asks for it.
    std::atomic<bool> groupChatEnabled{true};
    // Set once this participant confirmed the presenter's session settings; cleared with the
    // session.
    std::atomic<bool> settingsConfirmed{false};
    // Set once every other participant was told of the recording; the join handling tells
    // newcomers while it is set.
    std::atomic<bool> recordingAnnounced{false};
    std::atomic<bool> viewing{false};
    std::atomic<bool> presenting{false};
    std::atomic<bool> presenterAnnouncement{false};
    std::atomic<int> viewingDirection{0};
    std::atomic<bool> sessionCreator{false};
    std::atomic<bool> joined{false};
    // A create or join runs on the session worker, and for a while (clearing the last session,
    // setting the new one's flags, waiting for the profile list, checking the connection) the
    // session communicator still reads idle, until it is handed the request. Counted from the
    // start's first step until then, so that the handling of an earlier session's end knows that
    // what it finds is the new session's. The lock orders a start's first step against that
    // handling: a start that begins meanwhile begins after it.
    std::mutex sessionStartMutex;
    std::atomic<int> sessionStartsUnderWay{0};
    // Held by createSession, createSessionViewingDirection and joinSession for their whole run.
    class SessionStartUnderWay {
    public:
        explicit SessionStartUnderWay(Vesk& controller) : controller(controller) {
            std::lock_guard<std::mutex> hold(controller.sessionStartMutex);
            ++controller.sessionStartsUnderWay;
        }
        ~SessionStartUnderWay() { --controller.sessionStartsUnderWay; }
        SessionStartUnderWay(const SessionStartUnderWay&) = delete;
        SessionStartUnderWay& operator=(const SessionStartUnderWay&) = delete;

    private:
        Vesk& controller;
    };
    std::atomic<bool> sessionSettingsReload{true};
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
    std::atomic<bool> hideAccountRegistration{false};
    std::atomic<bool> exiting{false};
    bool autoCreate = false;
    bool autoJoin = false;
    bool startedFromAddress = false;
    std::atomic<bool> startParameters{false};
    // The armed create came from an address, so it is asked about first.
    bool autoCreateFromAddress = false;
    DownloadManager downloadManager{configurationManager};
    bool initialized = false;

    // The session's life cycle (vesksessionevents.cpp).
    // What every path out of a session does besides clearSession: communicators detached,
    // capture stopped, parked account restored, recorder stopped, transfers cancelled.
    void leaveSessionState(bool stopRecording);
    // The organizer's question on leaving (end for all, hand the role over, leave, or back): the
    // dialog's result.
    int askOrganizerHowToLeave();
    std::function<void(const CustomEvent&)> sessionEventObserver;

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
    // The user declined the proxy's credential question: further questions are answered empty
    // without asking until the user acts (a start or join, new proxy settings, OK in the
    // connection-failure dialog), so quiet retries never bring the declined question back.
    std::atomic<bool> proxyQuestionDeclined{false};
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

    // In-session: the open remote-control question, the participant to get control after a
    // hand-over, and whether a hand-over this client started is still under way.
    QSharedPointer<QDialog> remoteControlRequest;
    int remoteControlAsker = 0;
    // GUI thread: the presenter the latest notice named, and whether the role has moved since
    // this program came into the session (a notice named another than the first it heard, or
    // this program gave the role up or took it); cleared with the session.
    int namedPresenter = 0;
    bool presenterMovedSinceArrival = false;
    std::atomic<int> remoteControlAfterSwitch{0};
    std::atomic<bool> switchPresenterPending{false};
    std::atomic<int> becomingPresenterFor{0};
    int handOverLimitMs = 30000;
    // Counts hand-overs, so that a time-out armed for one never ends a later one.
    int handOverRound = 0;
    void armHandOverLimit();
    void onHandOverLimit(int round);
    // This client stops presenting and views: the hand-over's asker and a presenter the server
    // asks to stop.
    void stopPresentingForViewing();
    // This client accepted to present but its start will not come: it views again.
    void giveUpBecomingPresenter(const char* why);
    // The yes to a become-presenter question goes out, and the communicators change sides, once
    // the progress dialog is on the screen: their relays' hand-over waits on the GUI thread.
    // `presenterSideDue` is the number of the yes still to be sent, 0 when none is.
    void takePresenterSide(int yes);
    int presenterSideDue = 0;
    int presenterSideYeses = 0;
    // Dispatches an in-session event whose payload is a text.
    bool handleInSessionTextEvent(const CustomEvent& event);
};
