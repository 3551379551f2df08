#pragma once

#include <QColor>
#include <QSharedPointer>
#include <QString>
#include <functional>

class ColorManager;
class ParticipantInfo;
class QMenu;
class QObject;
class SessionSettings;
class VESKTray;

// What the in-session panels ask of the controller: its session state, its send and session
// operations. The controller installs one record at its initialisation and empties it when it
// goes; a missing entry answers "no", 0 or "none" and does nothing. GUI thread.
struct SessionPanelsHost {
    // ---- State ----
    // This participant's id in the session (0: none).
    std::function<int()> ownId;
    // The controller's session settings (the features of both roles), or null.
    std::function<SessionSettings*()> sessionSettings;
    std::function<bool()> isPresenterRole;
    std::function<bool()> isViewerRole;
    // The session connection's organizer flag.
    std::function<bool()> isOrganizer;
    // The presenter's session settings were received and confirmed.
    std::function<bool()> settingsConfirmed;
    // Whether participants may chat with each other and not only with the presenter.
    std::function<bool()> groupChatEnabled;
    // Stores that flag only; nothing is sent and no widget is told.
    std::function<void(bool allowed)> storeGroupChatEnabled;
    // The session recorder runs (started, recording or resumed).
    std::function<bool()> isRecording;
    // The presenter's screen sharing is paused.
    std::function<bool()> isPaused;
    std::function<bool()> isSessionLocked;
    // The viewer window scales the shared screen to its size.
    std::function<bool()> isFitMode;
    // Zooms the viewer window: fit, or 1:1 keeping the window point (x, y) in sight (-1: the
    // centre). Nothing before a first screen.
    std::function<void(bool fit, int x, int y)> zoom;
    // The object whose signal zoomChanged(bool) reports every zoom of the viewer window.
    std::function<QObject*()> zoomSource;
    // A participant's colour (assigned at the first request for an id).
    std::function<QColor(int id)> participantColor;
    // The controller's one colour manager.
    std::function<ColorManager*()> colorManager;
    // The participant holding remote control of this presenter's screen (0: none).
    std::function<int()> remoteControlHolderId;
    // The created session's initial viewing direction: 0 show, 1 view, 2 view and control.
    std::function<int()> viewingDirection;
    // The session-login address (empty in this configuration) and the partner's web address.
    std::function<QString()> sessionLoginAddress;
    std::function<QString()> partnerBaseAddress;
    // 0 no session, 1 presenting, 2 viewing.
    std::function<int()> applicationState;
    std::function<bool()> startedAsAutoCreatedSession;
    // New menus, owned by the caller, with the tray's "Switch Presenter" and "Give Control"
    // actions; each participant action carries the participant id as its data.
    std::function<QMenu*()> switchPresenterMenu;
    std::function<QMenu*()> remoteControlMenu;
    // The tray icon whose checkExpiredTime(time_t) counts the session down (null: none yet).
    std::function<VESKTray*()> trayIcon;
    std::function<QString()> sessionKey;
    std::function<QString()> sessionPassword;

    // ---- Operations ----
    // One module message to one participant; the bytes are copied, the caller keeps them.
    std::function<void(unsigned char code, int recipient, const unsigned char* bytes, int length)>
        sendModuleMessage;
    std::function<void()> pauseSession;
    std::function<void()> doRecording;
    std::function<void()> lockSession;
    // Ends the session for everybody.
    std::function<void()> endSession;
    std::function<void()> leaveSession;
    // Hands the session's lock state on to the session toolbar (the tray's refresh).
    std::function<void()> updateLockedState;
    // The participant messages to one recipient: a mood (65), a rename (66), an audio state (80)
    // and an audio command (81), each about participant `id`.
    std::function<void(int recipient, int id, int value)> sendEmotionStatus;
    std::function<void(int recipient, int id, const QString& name)> sendRename;
    std::function<void(int recipient, int id, int value)> sendAudioStatus;
    std::function<void(int recipient, int id, int command)> sendAudioCommand;
    // A local rename told to the controller's other views and its own screen name.
    std::function<void(int id, const QString& name)> renameInChat;
    std::function<void(const QString& oldName, const QString& newName)> renameInFileTransfer;
    std::function<void(QSharedPointer<ParticipantInfo> participant)> renameInWhiteboard;
    std::function<void(const QString& oldName, const QString& newName)> renameDisplayName;
    // A participant's new colour, for the chat and the other participants.
    std::function<void(const QColor& colour, int id)> updateParticipantColor;
    std::function<void(int id)> disconnectViewer;

    static void install(SessionPanelsHost host);
    static const SessionPanelsHost& current();

    // The convenience reads of the entries above, with their defaults.
    static int own();
    static int number(const std::function<int()> SessionPanelsHost::*entry);
    static QString text(const std::function<QString()> SessionPanelsHost::*entry);
    static bool flag(const std::function<bool()> SessionPanelsHost::*entry);
    static SessionSettings* settings();
    static QColor colourOf(int id);
    static void send(unsigned char code, int recipient, const unsigned char* bytes = nullptr,
                     int length = 0);
    static void run(const std::function<void()> SessionPanelsHost::*entry);
};
