#pragma once

#include "config/userfeatures.h"
#include "ui/shell/panel.h"

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <ctime>
#include <functional>
#include <memory>

class ParticipantInfo;
class QAction;
class TrayManager;

// The program's icon in the desktop's tray. Besides being the icon it keeps the once-a-second
// check: the session's expiry while this participant presents, and the timed automatic connect.
// GUI thread.
class VESKTray : public QSystemTrayIcon {
    Q_OBJECT
public:
    explicit VESKTray(TrayManager& manager);

    // One turn of the once-a-second check (the timer's, or a test's on its own clock).
    void onSecondTick();

signals:
    // Each second while presenting: the seconds left until the session expires, or the expiry
    // value itself while it is zero or negative (no expiry known).
    void checkExpiredTime(time_t secondsLeft);
    // The timed automatic connect (once per run of the program).
    void startSessionKey(QString sessionKey, QString sessionPassword, QString screenName,
                         bool strictKey);
    void joinSessionKey(QString sessionKey, QString sessionPassword, QString screenName);

private:
    void checkExpiry();
    void checkAutomaticConnect();

    TrayManager& manager;
    QTimer secondTimer;
    // The expiry value the marks below belong to, and the marks already noticed.
    time_t markedExpiry = 0;
    int marksShown = 0;
    bool autoConnectDone = false;
};

// The tray icon with its menus, the notices shown from it, the remote-control grant and the
// connection-lost blink. It reaches the controller only through the hooks record that the
// application installs; a missing hook does nothing or answers "no", "none", "0". GUI thread,
// except where a call says otherwise.
class TrayManager : public QObject {
    Q_OBJECT
public:
    struct AutoConnect {
        // Seconds after start-up; 0 or less: not wanted.
        int time = 0;
        QString key;
        QString password;
        QString screenName;
    };

    struct Hooks {
        // ---- State ----
        // 0 no session, 1 presenting, 2 viewing.
        std::function<int()> sessionState;
        // A create or join is under way.
        std::function<bool()> isConnecting;
        std::function<bool()> isWaitingForPresenter;
        // This participant created the session (the presenter-role flag).
        std::function<bool()> isPresenterRole;
        // The organizer's flag and this participant's own id in the session.
        std::function<bool()> isOrganizer;
        std::function<int()> ownParticipantId;
        std::function<UserFeatures()> userFeatures;
        // The current role's feature switches (presenter's while presenting, viewer's while
        // viewing).
        std::function<bool()> notificationsAllowed;
        std::function<bool()> recordingAllowed;
        std::function<bool()> isLocked;
        std::function<bool()> isPaused;
        std::function<bool()> isRecording;
        // The viewer holds remote control of the presenter's screen.
        std::function<bool()> viewerHoldsControl;
        std::function<QString()> sessionKey;
        std::function<QList<QSharedPointer<ParticipantInfo>>()> participants;
        // The panels that may appear in the menus (default: the main window's).
        std::function<QList<QSharedPointer<Panel>>()> panels;
        // The session's expiry as a time_t, 0 when unknown.
        std::function<time_t()> expiryTime;

        // ---- Menu operations ----
        std::function<void()> exit;
        std::function<void()> leaveSession;
        std::function<void()> endSession;
        std::function<void()> lockSession;
        std::function<void()> pauseSession;
        std::function<void()> toggleRecording;
        std::function<void()> toggleBackMonitor;
        std::function<void()> showViewerWindow;
        // The viewer gives control back (window and presenter told).
        std::function<void()> stopViewerRemoteControl;
        // The viewer asks the presenter for control of its screen.
        std::function<void()> requestRemoteControl;
        std::function<void(int participantId)> switchPresenter;
        std::function<void()> cancelSwitchPresenter;

        // ---- Remote control, presenter side ----
        std::function<void(int participantId)> grantRemoteControl;
        std::function<void()> revokeRemoteControl;
        // The holder's mark in the participants list.
        std::function<void(int participantId, bool holds)> setRemoteControlStatus;
        // Tells every participant who holds control now.
        std::function<void(int participantId, bool holds)> sendRemoteControlStatus;

        // ---- The viewer window while the connection is lost ----
        std::function<void(bool on)> setViewerOverlay;
        std::function<void(int phase)> setViewerBlinkPhase;

        // ---- Automatic connect ----
        // Read the configured time and the parameters; true when one is wanted.
        std::function<bool(AutoConnect&)> autoCreateSession;
        std::function<bool(AutoConnect&)> autoJoinSession;
        std::function<void()> markStartedAsAutoCreated;

        // ---- The session toolbar follows the tray's recording and lock states ----
        std::function<void()> passRecordingState;
        std::function<void()> passLockedState;
    };

    // Monotonic milliseconds (start-up, the connection-lost wait) and wall-clock seconds (the
    // expiry); both replaceable by tests.
    struct Clock {
        std::function<qint64()> monotonicMs;
        std::function<time_t()> wallSeconds;
    };

    static constexpr int kConnectionLostDelayMs = 3000;
    static constexpr int kBlinkIntervalMs = 500;

    explicit TrayManager(QObject* parent = nullptr);
    ~TrayManager() override;

    void setHooks(const Hooks& hooks);
    const Hooks& hooks() const { return hook; }
    // Empty members restore the system's clocks.
    void setClock(const Clock& clock);
    qint64 monotonicMs() const;
    time_t wallSeconds() const;
    qint64 msSinceStart() const { return monotonicMs() - startMs; }

    // Kept for the application's first wiring: the exit hook, and whether a session runs.
    void setExitHandler(std::function<void()> handler);
    void setSessionStateSource(std::function<bool()> sessionRunning);

    // Creates the icon and its menus, hidden, and starts the once-a-second check; a second call
    // does nothing.
    void createTrayManager();
    void setTrayVisible(bool visible);
    bool hasTrayIcon() const { return tray != nullptr; }
    QSystemTrayIcon* trayIcon() const { return tray.get(); }
    VESKTray* veskTray() const { return tray.get(); }

    // Any thread. Logs the text and shows it on the GUI thread as a desktop notice, unless it is
    // empty or the current role's features forbid notices.
    void showNotificator(QString text);
    // Any thread: as above, with the text `compose` gives on the GUI thread as the notice is
    // shown, so that a notice asked for before the interface changed its language comes in the
    // new one.
    void showNotificator(std::function<QString()> compose);
    // Any thread: icon and tool tip for the current state, on the GUI thread; stops the
    // connection-lost blink of the icon.
    void setAppropriateIconAndTooltip(bool force);
    QString currentIconName() const { return iconName; }
    // Every picture name the icon takes, each the picture :/images/tray/<name>.png.
    static QStringList pictureNames();
    // The picture on show now: ti_blank in the dark half of the connection-lost blink.
    QString shownIconName() const;
    QString currentToolTip() const;
    // Rebuilds the tray menu for the current state.
    void customizeMenu();
    // The menus, their titles and the tool tip in the language just applied: the tray is no
    // widget, so no language-change event reaches it.
    void retranslate();
    QMenu* currentMenu() const;
    // The main window forward, or hidden when it is shown.
    void onTrayIconClick();
    void onMenuJoinSession();
    void onMenuAccountInformation();
    void onMenuProfileManager();

    // New menus (the caller owns them) holding the actions of the tray's "Switch Presenter" and
    // "Give Control" menus, rebuilt for the current state; each participant action carries the
    // participant id as its data.
    QMenu* getSwitchPresenterMenu();
    QMenu* getRemoteControlMenu();
    // The tray's "Switch Presenter" menu, which the controller empties with the participants.
    QMenu* switchPresenterMenu() const { return switchMenu; }

    // Grants remote control to the participant (the one place that does): log, grant, holder
    // mark, everybody told, menus, icon. Another holder loses control first.
    void startRemoteControl(QSharedPointer<ParticipantInfo> participant);
    // The reverse, for "Disable", the presenter's stop and the stop events; nothing without a
    // holder.
    void stopRemoteControl();
    // Whether a presenter switch waits for its answer.
    bool isSwitchPending() const { return switchPending; }
    // A switch to that participant was asked (from the tray or elsewhere): icon and tool tip
    // show it until it is finished.
    void onSwitchPresenterAsked(const QString& candidate);
    // The answer came, the participant cannot present, or the switch state was cleared.
    void onSwitchPresenterFinished();

    // The connection dropped; three seconds later, if it is still lost, the notice, the viewer
    // window's overlay and the blink begin.
    void onConnectionLost();
    // Reconnected, or the session cleared.
    void onConnectionRestored();
    // The session is over: no switch pending, no connection-lost blink.
    void onSessionCleared();
    bool isConnectionLost() const { return connectionLost; }
    bool isConnectionBlinking() const { return blinkTimer.isActive(); }
    int blinkPhase() const { return phase; }
    // The timers' steps, called by tests on their own clock.
    void checkConnectionLost();
    void blinkStep();

    // The Recording and Lock Session entries show the recorder's and the session's state now.
    void updateRecordingState();
    void updateLockedState();

signals:
    // The icon and tool tip were refreshed (GUI thread).
    void iconAndTooltipRefreshed(bool sessionRunning);
    // A notice passed its checks and went to the desktop (GUI thread).
    void notificatorShown(const QString& text);
    // The desktop had no notification service: the notice went to the icon's balloon.
    void balloonShown(const QString& text);
    // The tray menu's create entry.
    void startSessionUseProfile(bool useProfile);
    void menuRebuilt();

private:
    friend class VESKTray;
    void showOnGuiThread(const QString& text);
    void refreshIconAndTooltip();
    void setIcon(const QString& name);
    int state() const;
    QList<QSharedPointer<ParticipantInfo>> participantList() const;
    QSharedPointer<ParticipantInfo> holder() const;
    QList<QSharedPointer<Panel>> panelList() const;
    // Adds the panel entries and the exit entry.
    void addCommonEntries(QMenu* menu);
    void fillSwitchPresenterMenu();
    void fillRemoteControlMenu();
    QAction* addAction(QMenu* menu, const char* name, const QString& text,
                       std::function<void()> run);
    void togglePanel(const QSharedPointer<Panel>& panel);
    // The entry that withdraws the presenter switch this participant asked for.
    void addCancelSwitchPresenter(QMenu* menu);
    // The ticks of the shown menu's panel entries follow the panels, however they were shown.
    void refreshPanelTicks();
    void setEntryChecked(const char* name, const std::function<bool()>& state);
    std::function<void()> hookCall(std::function<void()> Hooks::*member);

    Hooks hook;
    Clock clock;
    qint64 startMs = 0;
    std::unique_ptr<QMenu> mainMenu;
    std::unique_ptr<QMenu> viewerMenu;
    std::unique_ptr<QMenu> presenterMenu;
    std::unique_ptr<QMenu> waitingMenu;
    // The one menu the tray icon is given, for good: it shows the entries of the state's menu.
    // Qt's D-Bus tray crashes when handed again a menu it had shown before (the menu keeps the
    // remains of its first D-Bus adaptor), so the icon never changes menus.
    std::unique_ptr<QMenu> trayMenu;
    QPointer<QMenu> switchMenu;
    QPointer<QMenu> remoteMenu;
    QMenu* shownMenu = nullptr;
    std::unique_ptr<VESKTray> tray;
    // Notices given before the icon was made: without a notification service the icon's balloon
    // is the only place the user sees them, so they wait for it (GUI thread).
    QStringList heldNotices;
    QString iconName = QStringLiteral("vesk_icon");
    bool switchPending = false;
    // A menu action runs: rebuilding now would delete the action under its own signal.
    bool inAction = false;
    bool rebuildQueued = false;
    QString candidateName;

    bool connectionLost = false;
    qint64 lostAtMs = 0;
    bool iconBlinking = false;
    bool blankShown = false;
    int phase = 0;
    QTimer blinkTimer;
};
