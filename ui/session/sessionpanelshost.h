#pragma once

#include <QColor>
#include <functional>

class QObject;
class SessionSettings;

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

    static void install(SessionPanelsHost host);
    static const SessionPanelsHost& current();

    // The convenience reads of the entries above, with their defaults.
    static int own();
    static bool flag(const std::function<bool()> SessionPanelsHost::*entry);
    static SessionSettings* settings();
    static QColor colourOf(int id);
    static void send(unsigned char code, int recipient, const unsigned char* bytes = nullptr,
                     int length = 0);
    static void run(const std::function<void()> SessionPanelsHost::*entry);
};
